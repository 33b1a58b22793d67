#include "nfeadm/MenuNfeAdmPendentes.h"
#include "DocumentosDeTeste.h"
#include "core/bibliotecaDB.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFContigencia.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace MenuNfeAdmPendentes_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

constexpr const char* cSenha = "senha-do-certificado-a1";

// Store 01 with its certificate; two NFC-e of store 01 signed and left pending (orders P1 and P2, numbers 11 and
// 12), an authorised one (P3); the fake tax authority answers the protocol query.
class Pendentes : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        ServicoNFe_LojaComCertificado(certificado->Bytes(), cSenha);
        shell::vCfg_NFCe = true;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = "CSC-DE-TESTE-0123456789";
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        nfeHost.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = nfeHost.get();
        Documento("P1", 11);
        Documento("P2", 12);
        Documento("P3", 13);
        mestre->Escrever("update NOTA01 set XMLDEST = XML, XMLSTATUS = '100 - Autorizado o uso da NF-e' "
                         "where PEDIDO = 'P3'");
        lista = std::make_unique<TMenuNfeAdmLista>(shell::DMMaster->IBServer);
        TMenuNfeAdmPesquisa p;
        p.SF = true;
        std::optional<TMenuNfeAdmRecusa> recusa;
        ASSERT_TRUE(lista->Carregar(p, {}, recusa));
        ASSERT_EQ(lista->CdsNota01.RecordCount(), 3);
        ASSERT_EQ(lista->vSumVlLiquidoContigencia, Soma(false));
    }
    void TearDown() override
    {
        lista.reset();
        nfe::FBibliotecaACBrNFe = nullptr;
        nfeHost.reset();
        certificado.reset();
        nfe::vThread_Nf_ContigenciaLoja.clear();
        ComOsMestres::TearDown();
    }

    void Documento(const std::string& pedido, int numero) { DocumentoPendente_Gravar(*mestre, *nfeHost, pedido, numero); }
    // P1 and P2 pending again, the list read anew.
    void Recomecar()
    {
        mestre->Escrever("update NOTA01 set XMLDEST = null, XMLSTATUS = null where PEDIDO in ('P1', 'P2')");
        mestre->Escrever("delete from NOTA01_STATUS");
        TMenuNfeAdmPesquisa p;
        p.SF = true;
        std::optional<TMenuNfeAdmRecusa> recusa;
        ASSERT_TRUE(lista->Carregar(p, {}, recusa));
    }
    void Marcar(const std::string& pedido)
    {
        ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(pedido)));
        lista->CdsNota01.Edit();
        lista->CdsNota01.FieldByName("Checar").AsBoolean(true);
        lista->CdsNota01.Post();
    }
    // Each row's order, whether it counts as authorised and its status text.
    Lista Linhas()
    {
        Lista r;
        TDataSet& d = lista->CdsNota01;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back(d.FieldByName("Pedido").AsString() + "|" + d.FieldByName("XmlDest_Exist").AsString() + "|" +
                        d.FieldByName("XmlStatus").AsString());
        return r;
    }
    // The values of the rows that count as authorised, or of the pending ones.
    Currency Soma(bool autorizados)
    {
        Currency s;
        TDataSet& d = lista->CdsNota01;
        for (d.First(); !d.Eof(); d.Next())
            if ((d.FieldByName("XmlDest_Exist").AsString() == "S") == autorizados)
                s += d.FieldByName("lkVlLiquido").AsCurrency();
        return s;
    }
    int Consultas()
    {
        int n = 0;
        for (const auto& p : autoridade.Pedidos())
            n += p.caminho == AutoridadeFiscalFalsa::cConsulta;
        return n;
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> nfeHost;
    std::unique_ptr<TMenuNfeAdmLista> lista;
};

TEST_F(Pendentes, ResolverConformeARespostaDaAutoridade)
{
    const struct {
        const char* caso;
        int cStat;  // 0: the connection dropped
        bool parou;
        int consultas, autorizados;
        Lista linhas;
    } casos[] = {
        {"autorizada", 100, false, 2, 2,
         {"P1|S|100 - Autorizado o uso da NF-e", "P2|S|100 - Autorizado o uso da NF-e",
          "P3|S|100 - Autorizado o uso da NF-e"}},
        {"autorizada fora de prazo", 150, false, 2, 2,
         {"P1|S|150 - Autorizado o uso da NF-e, autorizacao fora de prazo",
          "P2|S|150 - Autorizado o uso da NF-e, autorizacao fora de prazo", "P3|S|100 - Autorizado o uso da NF-e"}},
        // No final answer: the first stops the run, nothing changes.
        {"denegada sem protocolo", 110, true, 1, 0, {"P1|N|", "P2|N|", "P3|S|100 - Autorizado o uso da NF-e"}},
        {"irregularidade do emitente", 301, true, 1, 0, {"P1|N|", "P2|N|", "P3|S|100 - Autorizado o uso da NF-e"}},
        // The service calls an unreachable authority resolved: both asked, both still pending, never authorised.
        {"conexão derrubada", 0, false, 2, 0, {"P1|N|", "P2|N|", "P3|S|100 - Autorizado o uso da NF-e"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (&c != &casos[0])
            Recomecar();
        const int antes = Consultas();
        if (c.cStat == 0)
            autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
        else
            autoridade.ResponderConsulta(c.cStat);
        Marcar("P1");
        Marcar("P2");
        Marcar("P3");  // authorised: skipped
        const TMenuNfeAdmResolucao r = MenuNfeAdm_Resolver(nullptr, *nfeHost, shell::DMMaster->IBServer,
                                                           lista->CdsNota01);
        EXPECT_EQ(r.Parou, c.parou);
        EXPECT_EQ(Consultas() - antes, c.consultas);
        EXPECT_EQ(r.Autorizados, c.autorizados);
        EXPECT_EQ(Linhas(), c.linhas);
        // Resolved values move from the contingency total to the NFC-e total.
        EXPECT_EQ(lista->vSumVlLiquidoContigencia, Soma(false));
        EXPECT_EQ(lista->vSumVlLiquido65, Soma(true));
        EXPECT_EQ(mestre->Ler("select count(*) from NOTA01 where XMLDEST is not null"),
                  std::to_string(1 + c.autorizados));
    }
}

TEST_F(Pendentes, PedidoDaConsultaValidaNoEsquema)
{
    autoridade.ResponderConsulta(100);
    Marcar("P2");
    MenuNfeAdm_Resolver(nullptr, *nfeHost, shell::DMMaster->IBServer, lista->CdsNota01);
    const auto pedidos = autoridade.Pedidos();
    ASSERT_EQ(Consultas(), 1);
    for (const auto& p : pedidos)
        if (p.caminho == AutoridadeFiscalFalsa::cConsulta) {
            EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "consSitNFe_v4.00.xsd", AutoridadeFiscalFalsa::Mensagem(p.corpo)),
                      "");
        }
    // The answer stays in the document's status history.
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01 where PEDIDO = 'P2' and XMLDEST is not null"), "1");
}

TEST_F(Pendentes, SemMarcadoPendenteNadaPerguntado)
{
    autoridade.ResponderConsulta(100);
    Marcar("P3");
    const TMenuNfeAdmResolucao r = MenuNfeAdm_Resolver(nullptr, *nfeHost, shell::DMMaster->IBServer, lista->CdsNota01);
    EXPECT_FALSE(r.Parou);
    EXPECT_EQ(r.Consultados, 0);
    EXPECT_TRUE(autoridade.Pedidos().empty());
}

TEST_F(Pendentes, EntregaNaAberturaSoEnfileiraComCertificadoValido)
{
    // Expired: nothing queued, nothing said.
    nfeHost->vCertVencido = true;
    MenuNfeAdm_ContingenciaEntregar(nullptr);
    EXPECT_EQ(nfe::vThread_Nf_ContigenciaLoja, "");
    nfeHost->vCertVencido = false;
    MenuNfeAdm_ContingenciaEntregar(nullptr);
    EXPECT_EQ(nfe::vThread_Nf_ContigenciaLoja, "01");
    // The resend waits on the event loop: nothing reached the authority yet.
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
    autoridade.ResponderConsulta(100);
    autoridade.ResponderStatus(107);
    autoridade.ResponderAutorizacao(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01 where XMLDEST is not null"), "3");
}

// The follow-up program is a script of the test's own program folder that notes every start.
TEST_F(Pendentes, FechamentoReiniciaOAcompanhamento)
{
    const std::string pasta = Temporaria() + "/programa";
    std::filesystem::create_directories(pasta);
    {
        std::ofstream(pasta + "/Brivalto") << "#!/bin/sh\necho iniciado >> \"$(dirname \"$0\")/inicios.txt\"\n";
    }
    std::filesystem::permissions(pasta + "/Brivalto", std::filesystem::perms::owner_all);
    nfe::vAcompanhamento_Pasta = pasta;
    const auto inicios = [&](int esperados) {
        QElapsedTimer limite;
        limite.start();
        int n = 0;
        do {
            std::ifstream f(pasta + "/inicios.txt");
            n = 0;
            for (std::string l; std::getline(f, l);)
                ++n;
            if (n >= esperados)
                break;
            QThread::msleep(20);
        } while (!limite.hasExpired(5000));
        return n;
    };
    nfeHost->vCertVencido = true;
    MenuNfeAdm_ContingenciaReiniciar(nullptr);
    nfeHost->vCertVencido = false;
    shell::vModoPrograma = "Qwk";
    MenuNfeAdm_ContingenciaReiniciar(nullptr);
    shell::vModoPrograma = "7Kd";
    MenuNfeAdm_ContingenciaReiniciar(nullptr);
    EXPECT_EQ(inicios(1), 1);
    nfe::vAcompanhamento_Pasta.clear();
}

} // namespace MenuNfeAdmPendentes_teste
