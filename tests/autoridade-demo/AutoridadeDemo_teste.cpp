// The demo tax authority as make run starts it: the real program on a free port of 127.0.0.1, asked by the NF-e
// and MDF-e components with a certificate made as the demo database's are.
#include "esquema/FiscalDemo.h"
#include "apoio/FonteDeTeste.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteMDFe.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/DistribuicaoDFe.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include "plataforma/dfe/ManifestoDeTeste.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/sistema/DataHora.h"
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace dfe;

// Goes both to the certificate maker and to the components' Certificados.Senha. The two must agree
// or the PFX cannot be opened.
const char* const cSenha = "segredo-teste-autoridade-demo";

// A file that is missing or still empty reads as an empty string, not as an error. The wait for
// the port in SetUpTestSuite depends on that.
std::string Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Made on the first call and kept for the whole run, so both fixtures sign with the same
// certificate. Its CNPJ has to be the issuer's in the test documents, or the authority answers
// 213.
const std::string& PfxDaLoja()
{
    static const std::string pfx = esquema::FiscalDemo_Certificado("LOJA DE TESTE LTDA", "12345678000195", cSenha);
    return pfx;
}

// The program started once for the suite; it stops with SIGTERM at the end.
class AutoridadeDemo : public testing::Test {
protected:
    // Google Test calls this once for each suite that inherits it, so the NF-e tests and the MDF-e
    // tests get a program, a folder and a port of their own. Within one suite the program keeps
    // what earlier tests sent to it.
    static void SetUpTestSuite()
    {
        s_pasta = new QTemporaryDir;
        s_processo = new QProcess;
        s_processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Its log, as make run keeps it.
        s_processo->setStandardOutputFile(s_pasta->filePath("autoridade.log"));
        // Port 0 lets the system choose a free one. The program writes its choice to the file
        // "porta", the only way the tests learn it.
        s_processo->start(AUTORIDADE_DEMO_EXE, {"--porta", "0", "--arquivo-porta", s_pasta->filePath("porta"),
                                                "--certificado", s_pasta->filePath("autoridade.pem")});
        // The port file appears some time after the start, so it is polled every 20 ms, for 20
        // seconds at most.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Ler(s_pasta->filePath("porta").toStdString()).empty() && std::chrono::steady_clock::now() < limite &&
               s_processo->state() != QProcess::NotRunning)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // With no port written, atoi of the empty text gives 0, and the first test stops on that
        // value with a clear message.
        s_porta = std::atoi(Ler(s_pasta->filePath("porta").toStdString()).c_str());
    }
    static void TearDownTestSuite()
    {
        // The program is stopped and waited for before the folder goes, because its log, port file
        // and certificate are in there and QTemporaryDir removes them when deleted.
        s_processo->terminate();
        s_processo->waitForFinished(10000);
        delete s_processo;
        delete s_pasta;
    }

    AutoridadeDemo()
    {
        // Google Test builds a new fixture for each test, so a test may change this configuration,
        // as the one with another company's certificate does, without touching the next one.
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
                              cServicoRecepcaoEvento, cServicoInutilizacao})
            c.WebServices.Enderecos[s] = base + s + ".asmx";
        // The distribution and manifestation services answer under /an/, apart from the state's
        // services under /ws/, so the loop above cannot set them.
        c.WebServices.Enderecos[cServicoDistribuicaoDFeAN] =
            "https://127.0.0.1:" + std::to_string(s_porta) + "/an/NFeDistribuicaoDFe.asmx";
        c.WebServices.Enderecos[cServicoManifestoAN] =
            "https://127.0.0.1:" + std::to_string(s_porta) + "/an/NFeRecepcaoEvento4.asmx";
        c.WebServices.Enderecos["65/QRCode"] = "https://127.0.0.1/nfce/qrcode";
        c.WebServices.Enderecos["65/URLChave"] = "https://127.0.0.1/nfce/consulta";
    }

    // A signed NFC-e of the store, as the till sends it, changed by mudar before signing.
    std::string Assinada(int nNF, const std::function<void(TNFe&)>& mudar = nullptr)
    {
        // The new document is left as the only one in the list;
        // TextosForaDosCaracteresDoLeiauteRecusados later reads its key at index 0. Any reference
        // to an earlier element is invalid after this call.
        nfe.NotasFiscais.Clear();
        TNotaFiscal& n = nfe.NotasFiscais.Add();
        n.NFe = NotaDeTeste_NFCe(2);
        n.NFe.ide.nNF = nNF;
        if (mudar)
            mudar(n.NFe);
        // Has to come after mudar: the signature covers the content, so a later change would be
        // refused with 297.
        nfe.NotasFiscais.Assinar();
        return n.XMLAssinado;
    }
    TRetEnviNFe EnviarLote(const std::string& nfeAssinada, bool sincrono = true)
    {
        // Posts the given text as it is, without the component's own send, so that tests can
        // deliver documents altered after signing. A synchronous lot brings its protocols in this
        // answer; an asynchronous one brings only the receipt nRec.
        return RetEnviNFe_Ler(
            ServicoNFe_Enviar(nfe.Servico(cServicoAutorizacao), EnviNFe_Xml("1", sincrono, {nfeAssinada})));
    }

    // Static because they outlive each test's fixture object. AutoridadeDemoMDFe uses these same
    // variables, filled again for its own suite.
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
    // 104 speaks for the lot and 100 for the document in it. Both are checked because a lot is 104
    // even when its document is refused, as the 297 cases of the next test show.
    EXPECT_EQ(nfe.WebServices.Enviar.cStat, 104);
    EXPECT_EQ(n.cStat(), 100) << n.xMotivo();
    EXPECT_EQ(n.nProt().size(), 15u);
    EXPECT_TRUE(n.Confirmada());
    // Copied now because Assinada, further down, clears the list that n refers into.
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
    // The receipt carries no protocol; the lot's result is fetched by its number in a second
    // request.
    const TRetConsReciNFe lote = RetConsReciNFe_Ler(ServicoNFe_Enviar(
        nfe.Servico(cServicoRetAutorizacao), ConsReciNFe_Xml(taHomologacao, recibo.nRec)));
    EXPECT_EQ(lote.cStat, 104);
    ASSERT_EQ(lote.protNFe.size(), 1u);
    EXPECT_EQ(lote.protNFe[0].cStat, 100);
    EXPECT_NE(lote.protNFe[0].nProt, protocolo);

    // Keeps 40 digits from the middle of the real key and sets new ends: 2 + 40 + 2 = 44, the
    // right length, but a document that was never sent.
    nfe.WebServices.Consulta.NFeChave = "35" + chave.substr(2, 40) + "99";
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 217) << "a key never authorised";
}

TEST_F(AutoridadeDemo, RecusaAssinaturaErradaErroDeEsquemaEOutroAmbiente)
{
    // Only altered copies of this document are sent, never the document itself. The query at the
    // end of the test relies on that.
    const std::string certa = Assinada(201);
    // Changes the first occurrence only, in a copy. When the text is not there the check fails and
    // the document comes back unchanged, so a case cannot pass by having altered nothing.
    const auto trocar = [](std::string xml, const std::string& de, const std::string& para) {
        const size_t i = xml.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return i == std::string::npos ? xml : xml.replace(i, de.size(), para);
    };
    // A cStatNota of 0 means that the lot is refused as a whole and no document in it gets a
    // protocol.
    struct Caso {
        const char* nome;
        std::string nfe;
        int cStatLote, cStatNota;
    };
    // The order of the authority's checks shows here. Every replacement also breaks the signature,
    // yet the schema case expects 225 and the production case 252 rather than 297, so layout and
    // environment are looked at before the signature.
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
        // An assertion that stops the test, since the lines below index the first element.
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].cStat, c.cStatNota) << r.protNFe[0].xMotivo;
        EXPECT_EQ(r.protNFe[0].nProt, "");
    }

    // Another company's certificate on the store's document.
    nfe.Configuracoes.Certificados.DadosPFX =
        esquema::FiscalDemo_Certificado("OUTRA EMPRESA LTDA", "99888777000166", cSenha);
    // This signature matches its content, but it was made with the certificate of CNPJ
    // 99888777000166 while the document names the store as issuer. That alone gives 213.
    const TRetEnviNFe r = EnviarLote(Assinada(203));
    ASSERT_EQ(r.protNFe.size(), 1u);
    EXPECT_EQ(r.protNFe[0].cStat, 213);

    // The refused documents were never authorised.
    nfe.WebServices.Consulta.NFeChave = AutoridadeFiscalFalsa::Campo(certa, "Id");
    // The four altered copies still carry the Id of certa, because only other text was replaced,
    // so one query answers for all of them.
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 217);
}

// What the log says about one document, the lines that name it.
std::vector<std::string> LinhasDe(const std::string& log, const std::string& chave)
{
    // Keeps the log's own order, which the caller uses to tell the requests apart by index. A line
    // that names the text twice still counts once.
    std::vector<std::string> r;
    std::istringstream s(log);
    for (std::string l; std::getline(s, l);)
        if (l.find(chave) != std::string::npos)
            r.push_back(l);
    return r;
}

TEST_F(AutoridadeDemo, OLogTemUmaLinhaPorPedido)
{
    const std::string log = s_pasta->filePath("autoridade.log").toStdString();
    const std::string assinada = Assinada(301);
    const std::string chave = AutoridadeFiscalFalsa::Campo(assinada, "Id");
    EnviarLote(assinada);
    nfe.WebServices.Consulta.NFeChave = chave;
    // The order of the requests in this test is the order of the lines expected below:
    // authorisation, query, event.
    nfe.WebServices.Consulta.Executar();
    // A cancellation and a voiding, as the till sends them.
    TServicoDfe evento = nfe.Servico(cServicoStatus);
    // The status service lends its connection settings; only the address and the namespace change
    // to those of the event service.
    evento.Endereco = "https://127.0.0.1:" + std::to_string(s_porta) + "/ws/NFeRecepcaoEvento4.asmx";
    evento.Namespace = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4";
    // Written by hand with just the fields the log line repeats: lot 9, type 110111, the
    // description and the key. The answer is not looked at, since this test is about the log.
    ServicoNFe_Enviar(evento, "<envEvento versao=\"1.00\"><idLote>9</idLote><evento><infEvento><chNFe>" + chave +
                                  "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento>"
                                  "<descEvento>Cancelamento</descEvento></detEvento></infEvento></evento></envEvento>");
    TServicoDfe inutilizacao = evento;
    inutilizacao.Endereco = "https://127.0.0.1:" + std::to_string(s_porta) + "/ws/NFeInutilizacao4.asmx";
    inutilizacao.Namespace = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeInutilizacao4";
    // A voiding names no document key, so LinhasDe does not find it by chave. Series 7 and numbers
    // 401 to 403 are what identify its line below.
    ServicoNFe_Enviar(inutilizacao, "<inutNFe versao=\"4.00\"><infInut><mod>65</mod><serie>7</serie>"
                                    "<nNFIni>401</nNFIni><nNFFin>403</nNFFin></infInut></inutNFe>");

    // Each line is on the log before its answer reaches the till.
    const std::string texto = Ler(log);
    // Three lines, not four: the voiding is on the log too, but without the key.
    const std::vector<std::string> linhas = LinhasDe(texto, chave);
    ASSERT_EQ(linhas.size(), 3u) << texto;
    const std::regex hora("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ");
    for (const std::string& l : linhas)
        EXPECT_TRUE(std::regex_search(l, hora)) << l;
    // One line holds the whole exchange: the service, the lot and its mode, the lot's answer, then
    // each document's answer. The key is in it twice.
    EXPECT_NE(linhas[0].find(" NFeAutorizacao4 lote 1 (síncrono) NFe " + chave + ": 104 Lote processado; NFe " + chave +
                             ": 100 Autorizado o uso da NF-e"),
              std::string::npos) << linhas[0];
    EXPECT_NE(linhas[1].find(" NFeConsultaProtocolo4 NFe " + chave + ": 100 "), std::string::npos) << linhas[1];
    EXPECT_NE(linhas[2].find(" NFeRecepcaoEvento4 lote 9 evento 110111 (Cancelamento) NFe " + chave + ": "),
              std::string::npos) << linhas[2];
    EXPECT_EQ(LinhasDe(texto, " NFeInutilizacao4 modelo 65 série 7 números 401 a 403: ").size(), 1u) << texto;
}

// What the writers fold the authority refuses as a real one does: a text out of the layout's characters fails the
// lot of documents (225) and the event's or the voiding's message (215); the folded ones go through.
TEST_F(AutoridadeDemo, TextosForaDosCaracteresDoLeiauteRecusados)
{
    const std::string certa = Assinada(301);
    const size_t i = certa.find("<xProd>");
    ASSERT_NE(i, std::string::npos);
    std::string travessao = certa;
    // Seven is the length of "<xProd>", so the text lands at the start of the product name. The
    // edit breaks the signature as well, and 225 instead of 297 shows that the schema is checked
    // first.
    travessao.insert(i + 7, "CAF\u00C9 \u2013 ");
    EXPECT_EQ(EnviarLote(travessao).cStat, 225);
    std::string brancoNoFim = certa;
    // A blank before the closing tag is enough to break the layout. The position found in certa
    // holds for the copy, which is still identical to it.
    brancoNoFim.insert(certa.find("</xProd>"), " ");
    EXPECT_EQ(EnviarLote(brancoNoFim).cStat, 225);

    TInfEvento canc;
    canc.chNFe = NFe_Chave(nfe.NotasFiscais[0].NFe);
    canc.tpEvento = cEventoCancelamento;
    canc.nProt = "135260000000042";
    canc.xJust = "CLIENTE \u2013 DESISTIU DA COMPRA";
    const std::string evento = Evento_Xml(canc, taHomologacao);
    // Evento_Xml has already turned the long dash into a plain hyphen. Without this check the 135
    // below would not show that the folded text is what was sent.
    ASSERT_NE(evento.find("CLIENTE - DESISTIU"), std::string::npos);
    const auto enviarEvento = [&](const std::string& xml) {
        return RetEnvEvento_Ler(ServicoNFe_Enviar(nfe.Servico(cServicoRecepcaoEvento), EnvEvento_Xml("1", {xml})));
    };
    const TRetEnvEvento dobrado = enviarEvento(evento);
    EXPECT_EQ(dobrado.cStat, 128);
    ASSERT_EQ(dobrado.retEvento.size(), 1u);
    EXPECT_EQ(dobrado.retEvento[0].cStat, 135);
    std::string cru = evento;
    // Undoes the folding: "CLIENTE -" is 7 + 1 + 1 = 9 bytes, and the long dash takes the hyphen's
    // place.
    cru.replace(cru.find("CLIENTE - DESISTIU"), 9, "CLIENTE \u2013");
    const TRetEnvEvento recusado = enviarEvento(cru);
    EXPECT_EQ(recusado.cStat, 215);
    EXPECT_EQ(recusado.xMotivo, "Rejeicao: Falha no schema XML");
    // The message is refused as a whole, so there is no answer for a single event, unlike a
    // refusal with its own cStat in retEvento.
    EXPECT_TRUE(recusado.retEvento.empty());

    TInutNFe inut;
    inut.cUF = 35;
    inut.ano = 26;
    inut.CNPJ = "12345678000195";
    inut.mod = 65;
    inut.serie = 1;
    // First and last are the same, so the range voids the single number 900.
    inut.nNFIni = inut.nNFFin = 900;
    inut.xJust = "NUMERO PULADO \u2026 FALHA";
    const std::string voiding = InutNFe_Xml(inut);
    const auto inutilizar = [&](const std::string& xml) {
        return RetInutNFe_Ler(ServicoNFe_Enviar(nfe.Servico(cServicoInutilizacao), xml));
    };
    EXPECT_EQ(inutilizar(voiding).cStat, 102);
    std::string inutCru = voiding;
    // InutNFe_Xml writes the ellipsis as three dots, and this puts the single character back. If
    // the writer stopped folding, find would give npos and replace would throw, failing the test.
    inutCru.replace(inutCru.find("..."), 3, "\u2026");
    EXPECT_EQ(inutilizar(inutCru).cStat, 215);
}

// The payment rules a real authority applies beyond the schema, refused with its code and text: payments below the
// total to the cent (865), a card group said integrated without its acquirer's CNPJ (392).
TEST_F(AutoridadeDemo, RecusaPagamentosAbaixoDoTotalECartaoIntegradoSemCredenciadora)
{
    // The second payment of the test document, which must therefore have at least two. The return
    // type is spelled out because a plain lambda would return a copy and the changes would be
    // lost.
    const auto cartao = [](TNFe& n) -> TDetPag& { return n.pag.detPag[1]; };
    // The unchanged document pays its total exactly, so one cent decides. What counts is payments
    // less change: 0,01 less on the card or 0,01 more in change both leave it short and give 865,
    // while 0,01 too much is accepted.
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
    // Each case takes a number of its own, 301 to 305, so none is taken for the resend of another.
    int nNF = 301;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetEnviNFe r = EnviarLote(Assinada(nNF++, c.mudar));
        EXPECT_EQ(r.cStat, 104) << r.xMotivo;
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].cStat, c.cStat);
        EXPECT_EQ(r.protNFe[0].xMotivo, c.motivo);
        // Compares two conditions at once: the protocol is empty exactly when the code is not 100.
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
    // Builds the event anew on each call, with the same key, type and sequence number 1, which
    // makes the second one a duplicate. Executar is expected to be true both times: it reports the
    // exchange, while acceptance is in the cStat returned here. Zero stands for an answer without
    // any event.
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
    // The cancellation has a protocol of its own; the query must not give back the authorisation's
    // in its place.
    EXPECT_EQ(nfe.WebServices.Consulta.nProtEvento.size(), 15u);
    EXPECT_NE(nfe.WebServices.Consulta.nProtEvento, n.nProt());
    // A second cancellation of the same document is a duplicate.
    EXPECT_EQ(cancelar(), 573);
}

// Store 01's supplier document: there from the start, for store 01 only, whole, signed and valid; its key in the
// file beside the port's; the recipient's acknowledgement registered once.
TEST_F(AutoridadeDemo, DistribuiANotaDoFornecedorSoParaALoja01)
{
    // Takes the 44 digits of the key and drops whatever follows, such as a line end. A missing or
    // short file gives a shorter text, which Chave_Valida then refuses.
    const std::string chave = Ler(s_pasta->filePath("chave-fornecedor").toStdString()).substr(0, 44);
    ASSERT_TRUE(Chave_Valida(chave)) << chave;
    EXPECT_NE(Ler(s_pasta->filePath("autoridade.log").toStdString()).find("store 01 (CNPJ 11222333000181): " + chave),
              std::string::npos);
    const std::string loja01 = "11222333000181", esquemas = Teste_PastaDoFonte() + "/tests/fakes/esquemas/nfe-4.00";

    // An empty number asks from the beginning, so this returns everything held for the store.
    const TRetDistDFeInt todos = DistribuicaoDFe_ConsultarNSU(nfe, 35, loja01, "");
    EXPECT_EQ(todos.cStat, 138);
    ASSERT_EQ(todos.docZip.size(), 1u);
    const TDocZip& doc = todos.docZip[0];
    ASSERT_TRUE(doc.NFeCompleta()) << doc.schema;
    EXPECT_EQ(doc.Chave(), chave);
    // Esquema_Validar returns the error text, so empty means valid.
    EXPECT_EQ(Esquema_Validar(esquemas + "/procNFe_v4.00.xsd", doc.Xml), "");
    std::string motivo;
    // The distributed file wraps the document together with its protocol. The signature belongs to
    // the inner NFe element, which is taken out before it is checked.
    EXPECT_TRUE(Assinatura_Verificar(NFe_ElementoNFe(doc.Xml), motivo)) << motivo;
    const TNFe nota = NFe_LerXml(doc.Xml);
    EXPECT_EQ(nota.Emit.CNPJ, "33444555000172");
    EXPECT_EQ(nota.dest.CNPJ, loja01);
    EXPECT_EQ(nota.procNFe.cStat, 100);
    std::vector<std::string> eans;
    Currency itens;
    for (const TDetItem& d : nota.det) {
        eans.push_back(d.prod.cEAN);
        itens += d.prod.vProd;
    }
    EXPECT_EQ(eans, (std::vector<std::string>{"7891000000106", "7891000000113", "7891000000120"}));
    EXPECT_EQ(nota.total.ICMSTot.vNF, itens);
    // Asking again from the last number received finds nothing new, which is how a caller knows it
    // has reached the end.
    EXPECT_EQ(DistribuicaoDFe_ConsultarNSU(nfe, 35, loja01, todos.ultNSU).cStat, 137) << "nothing after the last";

    const TRetDistDFeInt porChave = DistribuicaoDFe_ConsultarChave(nfe, 35, loja01, chave);
    ASSERT_EQ(porChave.docZip.size(), 1u);
    EXPECT_EQ(porChave.docZip[0].Xml, doc.Xml);
    // Another store gets nothing of it, by number or by key.
    EXPECT_TRUE(DistribuicaoDFe_ConsultarNSU(nfe, 35, "11222333000262", "").docZip.empty());
    EXPECT_TRUE(DistribuicaoDFe_ConsultarChave(nfe, 35, "11222333000262", chave).docZip.empty());
    nfe.WebServices.Consulta.NFeChave = chave;
    EXPECT_TRUE(nfe.WebServices.Consulta.Executar());
    EXPECT_EQ(nfe.WebServices.Consulta.cStat, 100);

    // Manifesto_Enviar writes the answer into the elements of the vector, so the event is returned
    // after the call with Retorno and nProt filled. As with cancelling, true is expected even for
    // the duplicate.
    const auto ciencia = [&] {
        std::vector<TManifestoDestinatario> eventos(1);
        eventos[0].CNPJ = loja01;
        eventos[0].chNFe = chave;
        eventos[0].dhEvento = Now();
        eventos[0].tpEvento = cEventoCienciaOperacao;
        EXPECT_TRUE(Manifesto_Enviar(nfe, eventos, "2"));
        return eventos[0];
    };
    const TManifestoDestinatario primeira = ciencia();
    EXPECT_EQ(primeira.Retorno.cStat, 135);
    EXPECT_EQ(primeira.nProt.size(), 15u);
    EXPECT_EQ(ciencia().Retorno.cStat, 573) << "a second acknowledgement of the key is a duplicate";
}

// A manifest checked as a document is, authorised once, closed or cancelled once, its status answered.
class AutoridadeDemoMDFe : public AutoridadeDemo {
protected:
    AutoridadeDemoMDFe()
    {
        // The base constructor has already set up nfe; the manifest component has a separate
        // configuration, so certificate, environment and addresses are given again.
        TConfiguracoesMDFe& c = mdfe.Configuracoes;
        c.Certificados.DadosPFX = PfxDaLoja();
        c.Certificados.Senha = cSenha;
        c.WebServices.UF = "SP";
        c.WebServices.Ambiente = taHomologacao;
        c.WebServices.CertificadosCA = s_pasta->filePath("autoridade.pem").toStdString();
        c.WebServices.TimeOut = 10000;
        for (const char* s : {cServicoMDFeRecepcaoSinc, cServicoMDFeRecepcaoEvento})
            c.WebServices.Enderecos[s] = "https://127.0.0.1:" + std::to_string(s_porta) + "/ws/" + s + ".asmx";
        c.Arquivos.PathSchemas = Teste_PastaDoFonte() + "/tests/fakes/esquemas/mdfe-3.00";
    }
    // A signed manifest of number n; mudar changes it before signing.
    TManifesto& Novo(int n, const std::function<void(TMDFe&)>& mudar = nullptr)
    {
        // Each call drops the previous manifest, so a reference from an earlier call must not be
        // used afterwards.
        mdfe.Manifestos.Clear();
        TManifesto& m = mdfe.Manifestos.Add();
        ManifestoDeTeste_Preencher(m.MDFe, ChavesNFeDeTeste(2));
        m.MDFe.ide.nMDF = n;
        m.MDFe.ide.dhEmi = Now();
        if (mudar)
            mudar(m.MDFe);
        // Novo does not sign. mdfe.Enviar signs when needed, or a test calls Manifestos.Assinar
        // first in order to alter the signed text.
        return m;
    }
    int Evento(const std::string& chave, TTipoEventoMDFe tipo)
    {
        // Fills the fields of both kinds of event, whichever is asked for: the reason serves a
        // cancellation; the date, state and city serve a closing.
        mdfe.EventoMDFe.Clear();
        TEventoMDFe& e = mdfe.EventoMDFe.Add();
        e.chMDFe = chave;
        e.CNPJCPF = "12345678000195";
        e.dhEvento = Now();
        e.tpEvento = tipo;
        // A fixed number, not the protocol the manifest received. The 135 expected for these
        // events means that the demo authority does not compare the two.
        e.detEvento.nProt = "935260000000001";
        e.detEvento.xJust = "CARGA NAO SAIU DO DEPOSITO";
        e.detEvento.dtEnc = Date();
        e.detEvento.cUF = 33;
        e.detEvento.cMun = 3304557;
        mdfe.EnviarEvento("1");
        return mdfe.EventoMDFe.Retorno.empty() ? 0 : mdfe.EventoMDFe.Retorno[0].cStat;
    }
    // The status query as the back office sends it.
    int Situacao(const std::string& chave)
    {
        // Starts from the event service's settings and replaces the address and the name of the
        // result element, since the query is a service of its own.
        TServicoDfe s = mdfe.Servico(cServicoMDFeRecepcaoEvento);
        s.Endereco = "https://127.0.0.1:" + std::to_string(s_porta) + "/ws/MDFeConsulta.asmx";
        s.ElementoResultado = "mdfeConsultaMDFResult";
        const std::string r = ServicoNFe_Enviar(
            s, "<consSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
               "<xServ>CONSULTAR</xServ><chMDFe>" + chave + "</chMDFe></consSitMDFe>");
        return std::atoi(AutoridadeFiscalFalsa::Campo(r, "cStat").c_str());
    }

    TComponenteMDFe mdfe;
};

TEST_F(AutoridadeDemoMDFe, AutorizaEncerraECancelaUmaVez)
{
    TManifesto& m = Novo(501);
    ASSERT_TRUE(mdfe.Enviar("1")) << mdfe.Retorno.cStat << " " << mdfe.Retorno.xMotivo;
    EXPECT_EQ(mdfe.Retorno.cStat, 104);
    // Both are copied because Novo(502) below empties the list that m refers into.
    const std::string chave = MDFe_Chave(m.MDFe), protocolo = m.MDFe.procMDFe.nProt;
    EXPECT_EQ(protocolo.size(), 15u);
    EXPECT_EQ(Situacao(chave), 100);
    // A resend after a lost answer gets the same protocol.
    ASSERT_TRUE(mdfe.Enviar("1"));
    EXPECT_EQ(mdfe.Manifestos[0].MDFe.procMDFe.nProt, protocolo);

    // Closing is final: the status turns to 132, a second closing gets 631 and a cancellation 609.
    // The order matters, as each answer depends on the events before it.
    EXPECT_EQ(Evento(chave, teEncerramento), 135);
    EXPECT_EQ(mdfe.EventoMDFe.Retorno[0].nProt.size(), 15u);
    EXPECT_EQ(Situacao(chave), 132);
    EXPECT_EQ(Evento(chave, teEncerramento), 631) << "closed twice";
    EXPECT_EQ(Evento(chave, teCancelamento), 609) << "a closed manifest is not cancelled";

    const std::string outra = MDFe_Chave(Novo(502).MDFe);
    ASSERT_TRUE(mdfe.Enviar("2"));
    EXPECT_EQ(Evento(outra, teCancelamento), 135);
    EXPECT_EQ(Situacao(outra), 101);
    // After a cancellation both kinds of event get the same 218, unlike the two separate codes for
    // a closed manifest.
    EXPECT_EQ(Evento(outra, teEncerramento), 218);
    EXPECT_EQ(Evento(outra, teCancelamento), 218);

    // Built but never sent, so the authority has no record of its key.
    const std::string nunca = MDFe_Chave(Novo(503).MDFe);
    EXPECT_EQ(Evento(nunca, teEncerramento), 217);
    EXPECT_EQ(Situacao(nunca), 217);
}

TEST_F(AutoridadeDemoMDFe, RecusaAssinaturaErradaEEmitenteDeOutroCertificado)
{
    // Issued in another company's name with the store's certificate.
    Novo(511, [](TMDFe& m) { m.Emit.CNPJCPF = "11222333000181"; });
    // The issuer was changed before signing, so the signature matches its content; only the CNPJ
    // differs from the certificate's.
    EXPECT_FALSE(mdfe.Enviar("1"));
    EXPECT_EQ(mdfe.Retorno.cStat, 213);

    // Changed after signing.
    TManifesto& m = Novo(512);
    // Signed here so that there is a text to alter. Enviar then sends this XMLAssinado instead of
    // signing again, otherwise the change would be lost.
    mdfe.Manifestos.Assinar();
    const size_t i = m.XMLAssinado.find("LOJA DE TESTE LTDA");
    ASSERT_NE(i, std::string::npos);
    // Same length, "LOJA" to "LOJO", so the layout stays valid and only the digest fails.
    m.XMLAssinado.replace(i, 4, "LOJO");
    EXPECT_FALSE(mdfe.Enviar("1"));
    EXPECT_EQ(mdfe.Retorno.cStat, 297);
    EXPECT_EQ(Situacao(MDFe_Chave(m.MDFe)), 217) << "nothing refused is kept";
}

} // namespace
