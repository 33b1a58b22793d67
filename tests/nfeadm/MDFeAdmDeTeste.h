// MDFeAdmDeTeste.h - store 01 of SP with its certificate, the station's MDF-e services on the fake authority, and
// manifests built from the work state and stored in Nota01_Hist at the status a test needs.
#pragma once
#include "apoio/FonteDeTeste.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "core/bibliotecaDB.h"
#include "fakes/AutoridadeMDFeFalsa.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <memory>
#include <string>

// Store 01 of SP as the manifests take it, the station's MDF-e settings, and its three MDF-e services on the fake
// authority (the certificate of ServicoNFe_LojaComCertificado is the caller's).
inline void MDFeDeTeste_LojaEEstacao(AutoridadeMDFeFalsa& autoridade)
{
    shell::vLoja01_COD_UF[1] = "35";
    shell::vLoja01_COD_CIDA[1] = "3550308";
    shell::vLoja01_CIDADE[1] = "SÃO PAULO";
    shell::vLoja01_RAZAO_SOCIAL[1] = "LOJA DE TESTE LTDA";
    shell::vLoja01_INSCR[1] = "111.222.333.444";
    shell::vLoja01_ENDERECO[1] = "RUA DAS FLORES";
    shell::vLoja01_NUMERO[1] = "100";
    shell::vLoja01_BAIRRO[1] = "CENTRO";
    shell::vLoja01_CEP[1] = "01001000";
    shell::vLoja01_TELEFONE[1] = "(11)3333-4444";
    shell::vLoja01_EMAIL[1] = "loja@teste.com.br;fiscal@teste.com.br";
    shell::vLoja01_NfeCert_NumSerie[1].clear();
    shell::vCfg_NFeWebServ_TpAmb = 1;
    shell::vCfg_NFeGeral_FormaEmis = 0;
    shell::vCfg_NFeGeral_Salvar = false;
    shell::vCfg_NFeGeral_TpDanfe = 0;
    shell::vCfg_NFeGeral_PathSalvar_2 = "C:\\Mervan\\XmlMDFe";
    shell::vCfg_PastaSchemasMDFe = Teste_PastaDoFonte() + "/tests/fakes/esquemas/mdfe-3.00";
    shell::vCfg_ProxyHost.clear();
    shell::vCfg_ProxySenha = "senha-do-proxy";
    CadastroEstadual_Configurar("Web_CertificadosCA", autoridade.Certificado());
    CadastroEstadual_Configurar("NFeWebServ_MDFeRecepcaoSinc", autoridade.Url(AutoridadeMDFeFalsa::cRecepcao));
    CadastroEstadual_Configurar("NFeWebServ_MDFeRecepcaoEvento", autoridade.Url(AutoridadeMDFeFalsa::cEvento));
    CadastroEstadual_Configurar("NFeWebServ_MDFeConsulta", autoridade.Url(AutoridadeMDFeFalsa::cConsulta));
}

class MDFeAdmDeTeste : public ComOsMestres {
protected:
    static constexpr const char* cSenhaCertificado = "senha-do-certificado-mdfe-adm";

    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado =
            std::make_unique<CertificadoA1Falso>(Temporaria(), cSenhaCertificado, "12345678000195", 90L * 86400, true);
        ServicoNFe_LojaComCertificado(certificado->Bytes(), cSenhaCertificado);
        MDFeDeTeste_LojaEEstacao(autoridade);
        autoridade.ResponderRecepcao(100);
        autoridade.ResponderEvento(135);
        autoridade.ResponderConsulta(100);
    }
    void TearDown() override
    {
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // A manifest of one NF-e for RJ from the work state, signed: the component's first.
    void Montar(const std::string& numero)
    {
        ASSERT_TRUE(nfeadm::MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
        nfeadm::vMDFe_Numero = numero;
        nfeadm::vMDFe_Modelo = "58";
        nfeadm::vMDFe_Serie = 1;
        nfeadm::vMDFe_DhEmi = Now();
        nfeadm::vMDFe_Rodo.veicTracao.placa = "ABC1D23";
        nfeadm::vMDFe_Rodo.veicTracao.RENAVAM = "12345678901";
        nfeadm::vMDFe_Rodo.veicTracao.tara = 8000;
        nfeadm::vMDFe_Rodo.veicTracao.tpRod = 3;
        nfeadm::vMDFe_Rodo.veicTracao.tpCar = 2;
        nfeadm::vMDFe_Rodo.veicTracao.UF = "SP";
        nfeadm::vMDFe_Rodo.veicTracao.condutor = {{"JOSÉ DA SILVA", "12345678909"}};
        dfe::TMDFe& m = mdfe.Manifestos.Add().MDFe;
        nfeadm::MDFe_IdeCarregar(m.ide, dfe::teTranspCargaPropria, dfe::moRodoviario, "RJ", "01");
        nfeadm::MDFe_EmitCarregar(m.Emit, "01");
        nfeadm::MDFe_RodoCarregar(m.rodo);
        m.infMunDescarga.push_back({3304557, "RIO DE JANEIRO", {}});
        nfeadm::MDFe_NFeAdicionar(m.infMunDescarga[0].infNFe, "35261212345678000195550010000000011000000011", "");
        m.tot.qNFe = nfeadm::vMDFe_QtNFe;
        m.tot.vCarga = Currency(1500);
        m.tot.qCarga = 320;
        mdfe.Manifestos.Assinar();
    }

    enum class Como { Salvo, SemResposta, Autorizado };
    // A manifest stored as the assembly leaves it: saved only (status 1, no XML), signed and sent without an
    // answer (status 2, no XmlDest), or authorised (status 2, the mdfeProc in Xml and XmlDest); with one order
    // line; its history id.
    int Gravar(Como como, const std::string& numero = "000042", const std::string& loja = "01",
               TDateTime data = EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0))
    {
        std::string xml, dest;
        if (como != Como::Salvo) {
            Montar(numero);
            if (como == Como::Autorizado) {
                EXPECT_TRUE(mdfe.Enviar("1"));
            }
            xml = mdfe.Manifestos[0].XML();
            if (como == Como::Autorizado)
                dest = xml;
        }
        const int id = int(shell::DMMaster->GeneratorValue("GEN_NOTA01_HIST", 1));
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Executar(
            q,
            "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMERO, MODELO, SERIE, NSEQ, XML, XMLDEST) "
            "values (:ID, 'MDFe', :LOJA, :DATA, :NUMERO, '58', '1', :NSEQ, :XML, :DEST)",
            {{"ID", TValor(id)}, {"LOJA", TValor(loja)}, {"DATA", TValor::Data(data)}, {"NUMERO", TValor(numero)},
             {"NSEQ", TValor(como == Como::Salvo ? 1 : 2)},
             {"XML", xml.empty() ? TValor() : TValor::Binario(xml)},
             {"DEST", dest.empty() ? TValor() : TValor::Binario(dest)}},
            false, false));
        mestre->Escrever("insert into NOTA01_HIST_LN (IDHIST, PEDIDO, NUMERO) values (" + std::to_string(id) +
                         ", 'P" + numero + "', '11')");
        return id;
    }
    std::string Linha(int id, const std::string& colunas)
    {
        return mestre->Ler("select " + colunas + " from NOTA01_HIST where ID = " + std::to_string(id));
    }

    AutoridadeMDFeFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    nfeadm::TACBrMDFe mdfe;
    nfeadm::TACBrMDFeDAMDFeRL damdfe;
};
