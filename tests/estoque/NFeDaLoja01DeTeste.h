// NFeDaLoja01DeTeste.h - store 01 (São Paulo, Simples Nacional) issuing NF-e at its station: its A1 certificate in
// the store register, the authority on loopback, the NF-e service host in place, DANFEs as PDF files of the test,
// the operator ANA (user 5). The issuing screens' tests of this program derive from it.
#pragma once
#include "estado/Sessao.h"
#include "estoque/RegistroEstoque.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "nfe/PedidoNFeDeTeste.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uSessao.h"
#include <memory>
#include <optional>
#include <string>

namespace estoque_teste {

class NFeDaLoja01 : public nfe_teste::ItensNFe {
protected:
    static constexpr const char* cSenha = "senha-do-certificado-a1";

    // Before the fixture's own rows and switches.
    void Loja01_Preparar()
    {
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_UF[2] = "BA";
        dm.emplace();
        shell::vLojaPar_NFeCert_Senha[1] = cSenha;
        shell::vLojaMod_UtilizarNFe = true;
        shell::vDataServidor = shell::vDataHoje;
        shell::vNomeUsr = "ANA";
        estado::sessao.V_OPERADOR = 5;
        estoque::Ganchos_Definir();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        {
            TIBCQuery q(banco);
            q.SQL("update LOJA01 set NFECERT_ARQUIVO = :PFX where CODLOJA = '01'");
            q.ParamByName("PFX").Value(TValor::Binario(certificado->Bytes()));
            q.ExecSQL();
        }
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        host.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        hostAntes = nfe::FBibliotecaACBrNFe;
        nfe::FBibliotecaACBrNFe = host.get();
        QR_ImpressaoDesviar(Temporaria() + "/impressoes");
    }
    void Loja01_Desfazer()
    {
        QR_ImpressaoDesviar("");
        nfe::FBibliotecaACBrNFe = hostAntes;
        host.reset();
        certificado.reset();
        dm.reset();
    }

    ModalTeste::Escopo modal;
    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> host;
    nfe::TFBibliotecaACBrNFe* hostAntes = nullptr;
    std::optional<nfe_teste::DmPedidoDeTeste> dm;
};

} // namespace estoque_teste
