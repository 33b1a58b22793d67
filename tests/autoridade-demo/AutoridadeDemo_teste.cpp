// The demo tax authority as make run starts it: the real program on a free port of 127.0.0.1, asked by the NF-e
// component with a certificate made as the demo database's are.
#include "esquema/FiscalDemo.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/sistema/DataHora.h"
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace dfe;

const char* const cSenha = "segredo-teste-autoridade-demo";

std::string Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

const std::string& PfxDaLoja()
{
    static const std::string pfx = esquema::FiscalDemo_Certificado("LOJA DE TESTE LTDA", "12345678000195", cSenha);
    return pfx;
}

// The program started once for the suite; it stops with SIGTERM at the end.
class AutoridadeDemo : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pasta = new QTemporaryDir;
        s_processo = new QProcess;
        s_processo->setProcessChannelMode(QProcess::ForwardedChannels);
        s_processo->start(AUTORIDADE_DEMO_EXE, {"--porta", "0", "--arquivo-porta", s_pasta->filePath("porta"),
                                                "--certificado", s_pasta->filePath("autoridade.pem")});
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Ler(s_pasta->filePath("porta").toStdString()).empty() && std::chrono::steady_clock::now() < limite &&
               s_processo->state() != QProcess::NotRunning)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        s_porta = std::atoi(Ler(s_pasta->filePath("porta").toStdString()).c_str());
    }
    static void TearDownTestSuite()
    {
        s_processo->terminate();
        s_processo->waitForFinished(10000);
        delete s_processo;
        delete s_pasta;
    }

    AutoridadeDemo()
    {
        TConfiguracoesNFe& c = nfe.Configuracoes;
        c.Certificados.DadosPFX = PfxDaLoja();
        c.Certificados.Senha = cSenha;
        c.Geral.ModeloDF = moNFCe;
        c.Geral.IdCSC = "000001";
        c.Geral.CSC = "segredo-teste-csc-demo";
        c.WebServices.UF = "SP";
        c.WebServices.Ambiente = taHomologacao;
        c.WebServices.CertificadosCA = s_pasta->filePath("autoridade.pem").toStdString();
        c.WebServices.TimeOut = 10000;
        const std::string base = "https://127.0.0.1:" + std::to_string(s_porta) + "/ws/";
        for (const char* s : {cServicoStatus, cServicoAutorizacao, cServicoRetAutorizacao, cServicoConsultaProtocolo,
                              cServicoRecepcaoEvento})
            c.WebServices.Enderecos[s] = base + s + ".asmx";
        c.WebServices.Enderecos["65/QRCode"] = "https://127.0.0.1/nfce/qrcode";
        c.WebServices.Enderecos["65/URLChave"] = "https://127.0.0.1/nfce/consulta";
    }

    // A signed NFC-e of the store, as the till sends it, changed by mudar before signing.
    std::string Assinada(int nNF, const std::function<void(TNFe&)>& mudar = nullptr)
    {
        nfe.NotasFiscais.Clear();
        TNotaFiscal& n = nfe.NotasFiscais.Add();
        n.NFe = NotaDeTeste_NFCe(2);
        n.NFe.ide.nNF = nNF;
        if (mudar)
            mudar(n.NFe);
        nfe.NotasFiscais.Assinar();
        return n.XMLAssinado;
    }
    TRetEnviNFe EnviarLote(const std::string& nfeAssinada, bool sincrono = true)
    {
        return RetEnviNFe_Ler(
            ServicoNFe_Enviar(nfe.Servico(cServicoAutorizacao), EnviNFe_Xml("1", sincrono, {nfeAssinada})));
    }

    static inline QTemporaryDir* s_pasta = nullptr;
    static inline QProcess* s_processo = nullptr;
    static inline int s_porta = 0;
    TComponenteNFe nfe;
};

TEST_F(AutoridadeDemo, AutorizaADaLojaEAConsultaDevolveOProtocolo)
{
    ASSERT_GT(s_porta, 0) << "the program wrote no port";
    EXPECT_TRUE(nfe.WebServices.StatusServico.Executar());
    EXPECT_EQ(nfe.WebServices.StatusServico.cStat, 107);
    EXPECT_EQ(nfe.WebServices.StatusServico.tpAmb, "2");

    // Through the component's own send, as the till does.
    nfe.NotasFiscais.Clear();
    TNotaFiscal& n = nfe.NotasFiscais.Add();
    n.NFe = NotaDeTeste_NFCe(2);
    n.NFe.ide.nNF = 101;
    ASSERT_TRUE(nfe.Enviar("1", false, true));
    EXPECT_EQ(nfe.WebServices.Enviar.cStat, 104);
    EXPECT_EQ(n.cStat(), 100) << n.xMotivo();
    EXPECT_EQ(n.nProt().size(), 15u);
    EXPECT_TRUE(n.Confirmada());
    const std::string chave = NFe_Chave(n.NFe), protocolo = n.nProt();

    // The resend of a key: the protocol query answers it, and a second send of the same document gets the same one.
    nfe.WebServices.Consulta.NFeChave = chave;
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 100);
    EXPECT_EQ(nfe.WebServices.Consulta.Protocolo, protocolo);
    const TRetEnviNFe outraVez = EnviarLote(n.XMLAssinado);
    ASSERT_EQ(outraVez.protNFe.size(), 1u);
    EXPECT_EQ(outraVez.protNFe[0].nProt, protocolo);

    // An asynchronous lot: a receipt, then its protocols by the receipt.
    const TRetEnviNFe recibo = EnviarLote(Assinada(102), false);
    EXPECT_EQ(recibo.cStat, 103);
    const TRetConsReciNFe lote = RetConsReciNFe_Ler(ServicoNFe_Enviar(
        nfe.Servico(cServicoRetAutorizacao), ConsReciNFe_Xml(taHomologacao, recibo.nRec)));
    EXPECT_EQ(lote.cStat, 104);
    ASSERT_EQ(lote.protNFe.size(), 1u);
    EXPECT_EQ(lote.protNFe[0].cStat, 100);
    EXPECT_NE(lote.protNFe[0].nProt, protocolo);

    nfe.WebServices.Consulta.NFeChave = "35" + chave.substr(2, 40) + "99";
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 217) << "a key never authorised";
}

TEST_F(AutoridadeDemo, RecusaAssinaturaErradaErroDeEsquemaEOutroAmbiente)
{
    const std::string certa = Assinada(201);
    const auto trocar = [](std::string xml, const std::string& de, const std::string& para) {
        const size_t i = xml.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return i == std::string::npos ? xml : xml.replace(i, de.size(), para);
    };
    struct Caso {
        const char* nome;
        std::string nfe;
        int cStatLote, cStatNota;
    };
    const Caso casos[] = {
        // A byte changed after signing: the digest no longer matches.
        {"altered after signing", trocar(certa, "<nNF>201</nNF>", "<nNF>202</nNF>"), 104, 297},
        // A signature whose value is not the key's.
        {"signature value", trocar(certa, "<SignatureValue>", "<SignatureValue>AAAA"), 104, 297},
        // Not the layout: the whole lot is refused.
        {"schema", trocar(certa, "<nNF>201</nNF>", "<nNF>DUZENTOS</nNF>"), 225, 0},
        {"production", trocar(certa, "<tpAmb>2</tpAmb>", "<tpAmb>1</tpAmb>"), 104, 252},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetEnviNFe r = EnviarLote(c.nfe);
        EXPECT_EQ(r.cStat, c.cStatLote) << r.xMotivo;
        if (c.cStatNota == 0) {
            EXPECT_TRUE(r.protNFe.empty());
            continue;
        }
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].cStat, c.cStatNota) << r.protNFe[0].xMotivo;
        EXPECT_EQ(r.protNFe[0].nProt, "");
    }

    // Another company's certificate on the store's document.
    nfe.Configuracoes.Certificados.DadosPFX =
        esquema::FiscalDemo_Certificado("OUTRA EMPRESA LTDA", "99888777000166", cSenha);
    const TRetEnviNFe r = EnviarLote(Assinada(203));
    ASSERT_EQ(r.protNFe.size(), 1u);
    EXPECT_EQ(r.protNFe[0].cStat, 213);

    // The refused documents were never authorised.
    nfe.WebServices.Consulta.NFeChave = AutoridadeFiscalFalsa::Campo(certa, "Id");
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 217);
}

// The payment rules a real authority applies beyond the schema, refused with its code and text: payments below the
// total to the cent (865), a card group said integrated without its acquirer's CNPJ (392).
TEST_F(AutoridadeDemo, RecusaPagamentosAbaixoDoTotalECartaoIntegradoSemCredenciadora)
{
    const auto cartao = [](TNFe& n) -> TDetPag& { return n.pag.detPag[1]; };
    const struct {
        const char* nome;
        std::function<void(TNFe&)> mudar;
        int cStat;
        const char* motivo;
    } casos[] = {
        {"a cent short", [&](TNFe& n) { cartao(n).vPag -= Currency::Ler("0,01"); }, 865,
         "Rejeicao: Total dos pagamentos menor que o total da nota"},
        {"the change taken for a payment", [&](TNFe& n) { n.pag.vTroco += Currency::Ler("0,01"); }, 865,
         "Rejeicao: Total dos pagamentos menor que o total da nota"},
        {"integrated without acquirer", [&](TNFe& n) { cartao(n).tpIntegra = tiPagIntegrado; }, 392,
         "Rejeicao: Nao informados os dados da operacao de pagamento por cartao de credito / debito"},
        {"integrated with acquirer and authorisation",
         [&](TNFe& n) {
             cartao(n).tpIntegra = tiPagIntegrado;
             cartao(n).CNPJ = "01027058000191";
         },
         100, "Autorizado o uso da NF-e"},
        {"not integrated, a cent over with no change", [&](TNFe& n) { cartao(n).vPag += Currency::Ler("0,01"); }, 100,
         "Autorizado o uso da NF-e"},
    };
    int nNF = 301;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetEnviNFe r = EnviarLote(Assinada(nNF++, c.mudar));
        EXPECT_EQ(r.cStat, 104) << r.xMotivo;
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].cStat, c.cStat);
        EXPECT_EQ(r.protNFe[0].xMotivo, c.motivo);
        EXPECT_EQ(r.protNFe[0].nProt.empty(), c.cStat != 100);
    }
}

TEST_F(AutoridadeDemo, CancelamentoRegistradoUmaVezEAConsultaOConfirma)
{
    nfe.NotasFiscais.Clear();
    TNotaFiscal& n = nfe.NotasFiscais.Add();
    n.NFe = NotaDeTeste_NFCe(2);
    n.NFe.ide.nNF = 301;
    ASSERT_TRUE(nfe.Enviar("1", false, true));
    ASSERT_EQ(n.cStat(), 100) << n.xMotivo();
    const std::string chave = NFe_Chave(n.NFe);
    const auto cancelar = [&] {
        nfe.EventoNFe.Clear();
        TInfEvento& ev = nfe.EventoNFe.Add();
        ev.chNFe = chave;
        ev.tpEvento = cEventoCancelamento;
        ev.nSeqEvento = 1;
        ev.dhEvento = Now();
        ev.nProt = n.nProt();
        ev.xJust = "CLIENTE DESISTIU DA COMPRA";
        TNFeEnvEvento envio(nfe);
        envio.idLote = "1";
        EXPECT_TRUE(envio.Executar());
        return envio.retEvento.empty() ? 0 : envio.retEvento[0].cStat;
    };
    EXPECT_EQ(cancelar(), 135);
    // The query of a cancelled document says so, with the cancellation's protocol.
    nfe.WebServices.Consulta.NFeChave = chave;
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 101);
    EXPECT_EQ(nfe.WebServices.Consulta.nProtEvento.size(), 15u);
    EXPECT_NE(nfe.WebServices.Consulta.nProtEvento, n.nProt());
    // A second cancellation of the same document is a duplicate.
    EXPECT_EQ(cancelar(), 573);
}

} // namespace
