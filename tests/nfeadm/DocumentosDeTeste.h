// DocumentosDeTeste.h - store 01 with its certificate and the station's NF-e services on the fake tax authority,
// the NF-e service host made, and signed documents stored as the closing stores them; the administration
// screen's list read from them.
#pragma once
#include "core/bibliotecaDB.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An NFC-e of store 01 for the order prepared, built, signed and stored as the closing stores it before sending.
inline void DocumentoPendente_Gravar(MestreDeTeste& mestre, nfe::TFBibliotecaACBrNFe& host, const std::string& pedido,
                                     int numero)
{
    mestre.Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('" + pedido + "', '1', '01')");
    nfe::TAcbr_NFe h(nullptr);
    ASSERT_TRUE(host.NF_Ini(nullptr, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, "01",
                            nfe::docNFCe, true, true));
    dfe::TNFe n = NotaDeTeste_NFCe(1);
    n.ide.nNF = numero;
    n.ide.cNF = 10000000 + numero;
    h.fACBrNFe->NotasFiscais.Add().NFe = n;
    std::unique_ptr<TIBCTransaction> tr;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_TransacaoCriar(shell::DMMaster->IBServer, tr);
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q, tr.get());
    ASSERT_TRUE(host.Xml_DbPedidoAtualizar(*h.fACBrNFe, *q, *tr, pedido, "5102", 1, nfe::tpXml, false));
}

class DocumentosNaAutoridade : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado =
            std::make_unique<CertificadoA1Falso>(Temporaria(), "senha-do-certificado-a1", "12345678000195", 90L * 86400, true);
        ServicoNFe_LojaComCertificado(certificado->Bytes(), "senha-do-certificado-a1");
        shell::vCfg_NFCe = true;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = "CSC-DE-TESTE-0123456789";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        nfeHost.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = nfeHost.get();
    }
    void TearDown() override
    {
        lista.reset();
        nfe::FBibliotecaACBrNFe = nullptr;
        nfeHost.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // An NFC-e of the order built, signed and stored (pending) as the closing stores it before sending, the
    // order keeping its key.
    void Documento(const std::string& pedido, int numero)
    {
        DocumentoPendente_Gravar(*mestre, *nfeHost, pedido, numero);
        mestre->Escrever("update PEDI01 p set NFE_CHAVE = (select CHAVE from NOTA01 n where n.PEDIDO = p.PEDIDO) "
                         "where PEDIDO = '" + pedido + "'");
    }
    void Autorizar(const std::string& pedido)
    {
        mestre->Escrever("update NOTA01 set XMLDEST = XML, XMLSTATUS = '100 - Autorizado o uso da NF-e' "
                         "where PEDIDO = '" + pedido + "'");
    }
    // Every document of the store, read into the screen's list.
    void Listar()
    {
        if (!lista)
            lista = std::make_unique<nfeadm::TMenuNfeAdmLista>(shell::DMMaster->IBServer);
        nfeadm::TMenuNfeAdmPesquisa p;
        p.SF = true;
        std::optional<nfeadm::TMenuNfeAdmRecusa> recusa;
        ASSERT_TRUE(lista->Carregar(p, {}, recusa));
    }
    void Marcar(TDataSet& d, const std::string& pedido)
    {
        ASSERT_TRUE(d.Locate("Pedido", TValor(pedido)));
        d.Edit();
        d.FieldByName("Checar").AsBoolean(true);
        d.Post();
    }
    // The messages that went to a service, as sent.
    std::vector<std::string> Mensagens(const std::string& caminho)
    {
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            if (p.caminho == caminho)
                r.push_back(AutoridadeFiscalFalsa::Mensagem(p.corpo));
        return r;
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> nfeHost;
    std::unique_ptr<nfeadm::TMenuNfeAdmLista> lista;
};
