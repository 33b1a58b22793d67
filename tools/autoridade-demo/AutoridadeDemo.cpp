/*
 * Plays the tax authority for a demonstration: it installs handlers on a local server for NF-e and
 * MDF-e requests and answers them with the XML a real service would send. A handler takes the
 * message out of the request, runs the checks that apply to its service and puts the outcome in
 * cStat, so refusals too travel as HTTP 200. What is authorised, cancelled or registered stays in
 * maps that later queries and events read, which is how a document sent through one service is
 * known to another. Those maps and the running number m_numero are shared by the handlers and
 * guarded by m_trava. The constructor also issues one supplier document and publishes it for a
 * store to find.
 */
#include "AutoridadeDemo.h"
#include "NotaDoFornecedor.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/NFe.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <openssl/x509.h>
#include <pugixml.hpp>
#include <random>

namespace {

using Pedido = AutoridadeFiscalFalsa::Pedido;
using Resposta = AutoridadeFiscalFalsa::Resposta;
using MDFe = AutoridadeMDFeFalsa;

const char* const cVerAplic = "DEMO_NFE_PL009_V4";

// This machine's time with its offset, as the stations on it stamp their documents.
std::string Agora()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char s[40];
    std::strftime(s, sizeof s, "%Y-%m-%dT%H:%M:%S", &tm);
    // The sign is written apart from the size of the offset, so the size is taken as absolute:
    // -12600 seconds gives 210 minutes and the text -03:30.
    const long minutos = std::labs(tm.tm_gmtoff) / 60;
    char fuso[16];
    std::snprintf(fuso, sizeof fuso, "%c%02d:%02d", tm.tm_gmtoff < 0 ? '-' : '+', int(minutos / 60 % 100),
                  int(minutos % 60));
    return std::string(s) + fuso;
}

// The text of the first element nome, empty without one.
std::string Texto(const std::string& xml, const std::string& nome)
{
    return AutoridadeFiscalFalsa::Campo(xml, nome);
}

// The elements nome of a message ("NFe" of a lot, "evento" of an event lot), as sent.
std::vector<std::string> Elementos(const std::string& lote, const std::string& nome)
{
    std::vector<std::string> docs;
    const std::string abre = "<" + nome, fecha = "</" + nome + ">";
    for (size_t i = 0; (i = lote.find(abre, i)) != std::string::npos;) {
        // The character after the name tells the element from others whose names merely begin
        // alike: for NFe, "<NFe>" and "<NFe xmlns" match while "<NFeX>" is passed over.
        const char depois = i + abre.size() < lote.size() ? lote[i + abre.size()] : '\0';
        if (depois != ' ' && depois != '>') {
            i += abre.size();
            continue;
        }
        const size_t f = lote.find(fecha, i);
        if (f == std::string::npos)
            break;
        docs.push_back(lote.substr(i, f + fecha.size() - i));
        i = f + fecha.size();
    }
    return docs;
}

// The CNPJ at the end of the common name of the certificate a signature carries ("NAME:CNPJ"), empty when none.
std::string CnpjDoCertificado(const std::string& nfe)
{
    std::string b64 = Texto(nfe, "X509Certificate");
    // The base64 text may be broken into lines inside the XML, and EVP_DecodeBlock accepts no
    // blanks within its groups of four characters.
    std::erase_if(b64, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    if (b64.empty())
        return "";
    // Four characters decode to three bytes, so a buffer as long as the text has room to spare.
    // EVP_DecodeBlock counts padding as zero bytes in n; d2i_X509 takes its length from the DER
    // itself, so the extra bytes do no harm.
    std::string der(b64.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                                  reinterpret_cast<const unsigned char*>(b64.data()), int(b64.size()));
    if (n <= 0)
        return "";
    // d2i_X509 moves the pointer it is given, hence a separate variable and not the buffer's own
    // address.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
    X509* cert = d2i_X509(nullptr, &p, n);
    if (!cert)
        return "";
    char cn[512] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn - 1);
    X509_free(cert);
    const std::string nome = cn;
    // The last colon counts, so a name that holds one itself still yields the part after the final
    // one: "A:B:123" gives "123".
    const size_t dois = nome.rfind(':');
    return dois == std::string::npos ? "" : nome.substr(dois + 1);
}

// Every text and attribute of the data groups named grupo holds the layout's characters only (U+0020 to U+00FF,
// no blank at either end), as the authorities' schemas demand of each field; false also for a message that is no
// XML.
bool TextosNoLeiaute(const std::string& xml, const char* grupo)
{
    // Parsing first means entities are judged as the characters they stand for: &#8211; becomes
    // the bytes E2 80 93 and is refused. The default options also drop text nodes made of blanks
    // alone, so indentation between elements is not taken for a field with blanks at its ends. A
    // message without the group passes, as there is nothing in it to judge.
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    const auto conforme = [](const char* t) {
        const std::string texto = t;
        if (texto.empty())
            return true;
        if (texto.front() == ' ' || texto.back() == ' ')
            return false;
        // Walks the bytes of the UTF-8 text: a letter such as É is C3 89 and passes as a pair,
        // while a tab or a line break, being below 0x20, fails.
        for (size_t i = 0; i < texto.size(); ++i) {
            const auto b = static_cast<unsigned char>(texto[i]);
            if (b >= 0x20 && b <= 0x7F)
                continue;
            // Two bytes of UTF-8 reach U+00FF at most: C2 and C3 lead the Latin-1 letters and signs.
            if ((b != 0xC2 && b != 0xC3) || i + 1 >= texto.size() ||
                (static_cast<unsigned char>(texto[i + 1]) & 0xC0) != 0x80)
                return false;
            // Steps over the second byte of the pair, which would be refused if it were looked at
            // alone.
            ++i;
        }
        return true;
    };
    bool ok = true;
    // local-name() ignores namespace prefixes, and descendant-or-self brings in the group's own
    // attributes along with those of the elements below it.
    for (const pugi::xpath_node& g : doc.select_nodes(
             (std::string("//*[local-name()='") + grupo + "']//descendant-or-self::*").c_str())) {
        const pugi::xml_node n = g.node();
        for (pugi::xml_attribute a = n.first_attribute(); a && ok; a = a.next_attribute())
            ok = conforme(a.value());
        for (pugi::xml_node f = n.first_child(); f && ok; f = f.next_sibling())
            if (f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata)
                ok = conforme(f.value());
        if (!ok)
            return false;
    }
    return true;
}

// A money text of the document in cents.
long long Centavos(const char* texto)
{
    return std::llround(std::strtod(texto, nullptr) * 100);
}

// The payment rules of the authority beyond the schema: 865, the payments less the change below the document's
// total (not on adjustment or return documents, nor with a payment of no value, tPag 90); 392, a card payment
// said integrated without the acquirer's CNPJ or the authorisation. cStat 100 when both hold.
AutoridadeDemo::Exame Pagamentos(const std::string& nfe)
{
    pugi::xml_document doc;
    if (!doc.load_string(nfe.c_str()))
        return {100, ""};
    const pugi::xml_node inf = doc.select_node("//infNFe").node();
    const pugi::xml_node pag = inf.child("pag");
    // The card rule comes before the exemptions below, so it also holds for adjustment and return
    // documents.
    for (const pugi::xml_node& d : pag.children("detPag")) {
        const pugi::xml_node card = d.child("card");
        if (card && std::string(card.child_value("tpIntegra")) == "1" &&
            (std::string(card.child_value("CNPJ")).empty() || std::string(card.child_value("cAut")).empty()))
            return {392, "Rejeicao: Nao informados os dados da operacao de pagamento por cartao de credito / debito"};
    }
    const std::string fin = inf.child("ide").child_value("finNFe");
    if (fin == "3" || fin == "4" || inf.select_node("pag/detPag[tPag='90']"))
        return {100, ""};
    // Starts from the change as a negative sum. Payments of 50.00 and 60.00 with change of 10.00
    // give -1000 + 5000 + 6000 = 10000, enough for a total of 100.00; change of 10.01 would leave
    // 9999 and bring 865.
    long long pago = -Centavos(pag.child_value("vTroco"));
    for (const pugi::xml_node& d : pag.children("detPag"))
        pago += Centavos(d.child_value("vPag"));
    if (pago < Centavos(inf.child("total").child("ICMSTot").child_value("vNF")))
        return {865, "Rejeicao: Total dos pagamentos menor que o total da nota"};
    return {100, ""};
}

// Builds the opening fields shared by the NF-e answers. Without a text of its own the reason is
// looked up from cStat, and a request that names no state is answered as 35.
std::string Cabecalho(int cStat, const std::string& cUF, const std::string& motivo = "")
{
    return std::string("<tpAmb>2</tpAmb><verAplic>") + cVerAplic + "</verAplic><cStat>" + std::to_string(cStat) +
           "</cStat><xMotivo>" + (motivo.empty() ? AutoridadeFiscalFalsa::Motivo(cStat) : motivo) +
           "</xMotivo><cUF>" + (cUF.empty() ? "35" : cUF) + "</cUF><dhRecbto>" + Agora() + "</dhRecbto>";
}

} // namespace

AutoridadeDemo::AutoridadeDemo(int porta, const std::string& esquemas)
    : m_esquemaLote(esquemas + "/enviNFe_v4.00.xsd"), m_servidor(porta, false)
{
    // The lot schema is required, so a wrong path stops the start instead of turning each lot into
    // a refusal later.
    if (!std::filesystem::exists(m_esquemaLote))
        throw std::runtime_error("no lot schema " + m_esquemaLote);
    // A number of its own at each start: protocols of an earlier run are not given again.
    m_numero = (static_cast<long long>(std::time(nullptr)) % 100000) * 10000;
    m_servidor.ResponderStatus(107);
    m_servidor.Atender(AutoridadeFiscalFalsa::cAutorizacao, [this](const Pedido& p) { return Autorizar(p); });
    m_servidor.Atender(AutoridadeFiscalFalsa::cRetAutorizacao, [this](const Pedido& p) { return RetornoDoLote(p); });
    m_servidor.Atender(AutoridadeFiscalFalsa::cConsulta, [this](const Pedido& p) { return Consultar(p); });
    // Events and voiding with a text out of the layout's characters are refused as the authorities refuse a
    // message out of its schema (215).
    m_servidor.ResponderEvento(135, 215);
    const AutoridadeFiscalFalsa::Atendente eventoRecusado = m_servidor.Atendimento(AutoridadeFiscalFalsa::cEvento);
    m_servidor.Atender(AutoridadeFiscalFalsa::cEvento, [this, eventoRecusado](const Pedido& p) {
        return TextosNoLeiaute(AutoridadeFiscalFalsa::Mensagem(p.corpo), "infEvento") ? Evento(p) : eventoRecusado(p);
    });
    // The national environment: each store's documents by number and by key, and the recipient's events.
    m_servidor.ResponderDistribuicaoNSU();
    m_servidor.Atender(AutoridadeFiscalFalsa::cManifesto, [this](const Pedido& p) { return Manifestacao(p); });
    // The MDF-e services.
    if (const std::string xsd = esquemas + "/../mdfe-3.00/mdfe_v3.00.xsd"; std::filesystem::exists(xsd))
        m_esquemaMDFe = xsd;
    m_servidor.Atender(MDFe::cRecepcao, [this](const Pedido& p) { return MDFeRecepcao(p); });
    m_servidor.Atender(MDFe::cEvento, [this](const Pedido& p) { return MDFeEvento(p); });
    m_servidor.Atender(MDFe::cConsulta, [this](const Pedido& p) { return MDFeConsulta(p); });
    // The same service is set up twice on purpose, first to refuse with 215 and then to accept
    // with 102, and each handler is fetched before the next call replaces it. The final handler
    // holds copies of both and picks one by the message's texts.
    m_servidor.ResponderInutilizacao(215, AutoridadeFiscalFalsa::Motivo(215));
    const AutoridadeFiscalFalsa::Atendente inutilizacaoRecusada =
        m_servidor.Atendimento(AutoridadeFiscalFalsa::cInutilizacao);
    m_servidor.ResponderInutilizacao(102);
    const AutoridadeFiscalFalsa::Atendente inutilizacao = m_servidor.Atendimento(AutoridadeFiscalFalsa::cInutilizacao);
    m_servidor.Atender(AutoridadeFiscalFalsa::cInutilizacao, [=](const Pedido& p) {
        return TextosNoLeiaute(AutoridadeFiscalFalsa::Mensagem(p.corpo), "infInut") ? inutilizacao(p)
                                                                                    : inutilizacaoRecusada(p);
    });
    m_servidor.Responder(404, "servico desconhecido");
    // Comes after the server is set up, since it publishes through it. An exception from here
    // leaves the constructor, so no object exists without the supplier's document.
    PublicarDoFornecedor(esquemas);
}

// Takes the document through the same Examinar that incoming ones face, then records it as
// authorised, so that Consultar knows its key, and publishes it with its protocol to the
// recipient's CNPJ.
void AutoridadeDemo::PublicarDoFornecedor(const std::string& esquemas)
{
    // The supplier's own certificate, made for this run and kept in memory: the document's signature is checked
    // against the certificate it carries.
    std::random_device sorteio;
    // One password for both uses: the certificate is made with it and the component below needs it
    // to open the same bytes.
    const std::string senha = std::to_string(sorteio()) + std::to_string(sorteio());
    const CertificadoA1Falso certificado(std::filesystem::temp_directory_path().string(), senha, cCnpjFornecedorDemo,
                                         86400L * 3650, true);
    dfe::TComponenteNFe nfe;
    nfe.Configuracoes.Certificados.DadosPFX = certificado.Bytes();
    nfe.Configuracoes.Certificados.Senha = senha;
    nfe.Configuracoes.Geral.ModeloDF = dfe::moNFe;
    nfe.Configuracoes.Arquivos.PathSchemas = esquemas;
    dfe::TNotaFiscal& n = nfe.NotasFiscais.Add();
    // Issued this morning, or an hour ago when the day is younger.
    const TDateTime agora = Now();
    // TDateTime counts in days, so 8.0 / 24 is 08:00. At 14:00 the document is dated 08:00; at
    // 08:30 it is dated 07:30. The two cases meet at 09:00, so the issue time is at least an hour
    // in the past.
    const TDateTime manha = Date() + 8.0 / 24;
    n.NFe = NotaDoFornecedor_Montar(agora > manha + 1.0 / 24 ? manha : agora - 1.0 / 24);
    // Signing goes before validation because the layout requires the Signature element in the
    // document.
    nfe.NotasFiscais.Assinar();
    try {
        nfe.NotasFiscais.Validar();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the supplier's document is not valid: ") + e.what());
    }
    const std::string assinada = n.XMLAssinado;
    if (const Exame e = Examinar(assinada); e.cStat != 100)
        throw std::runtime_error("the supplier's document is refused: " + std::to_string(e.cStat));
    m_chaveFornecedor = dfe::NFe_Chave(n.NFe);
    std::string prot;
    {
        // Protocolo draws a number and so needs the lock, as does the map. The block ends before
        // the publishing call, which runs without it.
        std::lock_guard<std::mutex> l(m_trava);
        prot = Protocolo(m_chaveFornecedor, {100, ""}, dfe::Assinatura_DigestValue(assinada));
        m_autorizadas[m_chaveFornecedor] = prot;
    }
    m_servidor.DistribuicaoPublicar("procNFe_v4.00.xsd", dfe::NFe_ProcXml(assinada, prot), cCnpjLoja01Demo);
}

// The caller must hold m_trava: the function changes m_numero and does not lock by itself, and a
// std::mutex may not be locked twice by one thread. The result is the prefix, a two-digit year and
// ten digits of the counter. The year comes from average years of 31557600 seconds since 1970:
// 1750000000 / 31557600 is 55, plus 70 is 125, and the remainder by 100 gives 25.
std::string AutoridadeDemo::NumeroDeProtocolo(const char* prefixo)
{
    char s[32];
    std::snprintf(s, sizeof s, "%s%02d%010lld", prefixo, int((std::time(nullptr) / 31557600 + 70) % 100),
                  ++m_numero);
    return s;
}

// Checks run in a fixed order and the first that fails decides the code: environment, signature,
// issuer against certificate, then payments. An empty reason tells Protocolo to use the standard
// text for the code.
AutoridadeDemo::Exame AutoridadeDemo::Examinar(const std::string& nfe)
{
    if (Texto(nfe, "tpAmb") != "2")
        return {252, ""};
    std::string porque;
    if (!dfe::Assinatura_Verificar(nfe, porque))
        return {297, ""};
    // The search starts at the issuer's group, so the first CNPJ found is not one from elsewhere
    // in the document. Without that group find gives npos; min turns it into the length, substr
    // yields an empty text instead of throwing, and the size test below answers 213.
    const std::string emitente = Texto(nfe.substr(std::min(nfe.find("<emit>"), nfe.size())), "CNPJ");
    const std::string titular = CnpjDoCertificado(nfe);
    // Just the first eight digits have to agree. They name the company, while the next four name
    // the branch, so a branch may sign with the head office's certificate.
    if (emitente.size() != 14 || titular.size() != 14 || emitente.compare(0, 8, titular, 0, 8) != 0)
        return {213, ""};
    return Pagamentos(nfe);
}

// To be called with m_trava held, since an authorised result draws a number. A refused document
// uses none and its answer has no nProt. The finished text is what gets stored, so a resend
// receives the original number and time.
std::string AutoridadeDemo::Protocolo(const std::string& chave, const Exame& e, const std::string& digVal)
{
    const bool autorizada = e.cStat == 100;
    const std::string nProt = autorizada ? NumeroDeProtocolo("135") : "";
    return std::string("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>") + cVerAplic +
           "</verAplic><chNFe>" + chave + "</chNFe><dhRecbto>" + Agora() + "</dhRecbto>" +
           (autorizada ? "<nProt>" + nProt + "</nProt>" : "") +
           (digVal.empty() ? "" : "<digVal>" + digVal + "</digVal>") + "<cStat>" + std::to_string(e.cStat) +
           "</cStat><xMotivo>" + (e.motivo.empty() ? AutoridadeFiscalFalsa::Motivo(e.cStat) : e.motivo) +
           "</xMotivo></infProt></protNFe>";
}

// Faults of the lot as a whole are answered with one cStat and no protocols. Once the lot passes,
// each document has its own protNFe, and a refused one does not stop the others.
Resposta AutoridadeDemo::Autorizar(const Pedido& p)
{
    const std::string lote = AutoridadeFiscalFalsa::Mensagem(p.corpo);
    const std::string cUF = Texto(lote, "cUF");
    const std::string abre = "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">";
    auto recusa = [&](int cStat) {
        return Resposta{200, AutoridadeFiscalFalsa::Envelope("NFeAutorizacao4",
                                                             abre + Cabecalho(cStat, cUF) + "</retEnviNFe>")};
    };
    // A text out of the layout's characters fails the lot's schema, whatever the validator makes of it.
    if (!TextosNoLeiaute(lote, "infNFe"))
        return recusa(225);
    // Findings and exceptions of the validator end up in the same text, so a message it cannot
    // even read is refused with 225 like one that breaks the schema.
    std::string achados;
    try {
        achados = dfe::Esquema_Validar(m_esquemaLote, lote);
    } catch (const std::exception& e) {
        achados = e.what();
    }
    const std::vector<std::string> docs = Elementos(lote, "NFe");
    if (!achados.empty() || docs.empty())
        return recusa(225);

    std::string protocolos;
    {
        // Held for the whole loop, so the lookup, the new number and the entry in the map form one
        // step, and two copies of a document sent at the same moment cannot get different
        // protocols.
        std::lock_guard<std::mutex> l(m_trava);
        for (const std::string& nfe : docs) {
            const std::string chave = AutoridadeFiscalFalsa::Campo(nfe, "Id");
            const Exame e = Examinar(nfe);
            // A document authorised before gets its protocol again: a resend after a lost answer.
            if (auto i = m_autorizadas.find(chave); i != m_autorizadas.end() && e.cStat == 100) {
                protocolos += i->second;
                continue;
            }
            const std::string prot = Protocolo(chave, e, dfe::Assinatura_DigestValue(nfe));
            // Refused documents leave no entry, so a corrected one with the same key can still be
            // authorised.
            if (e.cStat == 100)
                m_autorizadas[chave] = prot;
            protocolos += prot;
        }
    }
    // With indSinc 1 the protocols go back at once under 104. Otherwise the answer is 103 with a
    // receipt, and RetornoDoLote hands over the same protocols later; the examination is already
    // done by then.
    if (Texto(lote, "indSinc") == "1")
        return Resposta{200, AutoridadeFiscalFalsa::Envelope("NFeAutorizacao4",
                                                             abre + Cabecalho(104, cUF) + protocolos + "</retEnviNFe>")};
    std::string recibo;
    {
        std::lock_guard<std::mutex> l(m_trava);
        char s[32];
        // Receipts share the counter with the protocols. With state 35 and number 123450001 the
        // receipt is 35100123450001.
        std::snprintf(s, sizeof s, "%s1%011lld", cUF.empty() ? "35" : cUF.c_str(), ++m_numero);
        recibo = s;
        m_lotes[recibo] = protocolos;
    }
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeAutorizacao4", abre + Cabecalho(103, cUF) + "<infRec><nRec>" + recibo +
                                                    "</nRec><tMed>1</tMed></infRec></retEnviNFe>")};
}

// Lots are looked up and not removed, so asking again with the same receipt gives the same answer.
Resposta AutoridadeDemo::RetornoDoLote(const Pedido& p)
{
    const std::string recibo = Texto(p.corpo, "nRec");
    std::string protocolos;
    bool achado = false;
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (auto i = m_lotes.find(recibo); i != m_lotes.end()) {
            protocolos = i->second;
            achado = true;
        }
    }
    // 248: no lot of that receipt.
    const std::string cabecalho = achado ? Cabecalho(104, "35") : Cabecalho(248, "35", "Rejeicao: UF do Recibo difere da UF do Web Service");
    // The receipt stands between verAplic and cStat in this message, so the opening fields are
    // written out here and Cabecalho's text is used from its cStat onward.
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeRetAutorizacao4",
                             "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
                             "</tpAmb><verAplic>" + std::string(cVerAplic) + "</verAplic><nRec>" + recibo + "</nRec>" +
                                 cabecalho.substr(cabecalho.find("<cStat>")) + protocolos + "</retConsReciNFe>")};
}

// Joins what Autorizar and Evento have recorded for the key, and is therefore the place where a
// cancellation becomes visible on an authorised document.
Resposta AutoridadeDemo::Consultar(const Pedido& p)
{
    const std::string chave = Texto(p.corpo, "chNFe");
    std::string prot;
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (auto i = m_autorizadas.find(chave); i != m_autorizadas.end())
            prot = i->second;
    }
    std::string cancelamento;
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (auto i = m_canceladas.find(chave); i != m_canceladas.end())
            cancelamento = i->second;
    }
    // An unknown key gives 217 whatever else is recorded, an authorised one 100, and one with a
    // stored cancellation 101. The cancellation event goes into the answer in the last case alone.
    const int cStat = prot.empty() ? 217 : cancelamento.empty() ? 100 : 101;
    const std::string eventos =
        cStat == 101 ? "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"/>" + cancelamento + "</procEventoNFe>"
                     : "";
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeConsultaProtocolo4",
                             "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                                 Cabecalho(cStat, chave.size() == 44 ? chave.substr(0, 2) : "35") + "<chNFe>" + chave +
                                 "</chNFe>" + prot + eventos + "</retConsSitNFe>")};
}

// Cancellations (110111) are remembered by key, so a second one is answered 573 and gets no
// protocol number. Other event types leave no record and receive a new number each time they come.
Resposta AutoridadeDemo::Evento(const Pedido& p)
{
    const std::string msg = AutoridadeFiscalFalsa::Mensagem(p.corpo);
    const std::string chave = Texto(msg, "chNFe");
    const std::string tpEvento = Texto(msg, "tpEvento");
    const bool cancelamento = tpEvento == "110111";
    int cStat = 135;
    std::string nProt;
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (cancelamento && m_canceladas.count(chave)) {
            cStat = 573;
        } else {
            nProt = NumeroDeProtocolo("135");
        }
    }
    const std::string retEvento =
        std::string("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>") + cVerAplic +
        "</verAplic><cOrgao>" + (chave.size() == 44 ? chave.substr(0, 2) : "35") + "</cOrgao><cStat>" +
        std::to_string(cStat) + "</cStat><xMotivo>" + AutoridadeFiscalFalsa::MotivoEvento(cStat) + "</xMotivo><chNFe>" +
        chave + "</chNFe><tpEvento>" + tpEvento + "</tpEvento><xEvento>" + Texto(msg, "descEvento") +
        "</xEvento><nSeqEvento>" + Texto(msg, "nSeqEvento") + "</nSeqEvento><dhRegEvento>" + Agora() +
        "</dhRegEvento>" + (nProt.empty() ? "" : "<nProt>" + nProt + "</nProt>") + "</infEvento></retEvento>";
    // The complete retEvento is kept, not a mere flag, because Consultar repeats it inside
    // procEventoNFe.
    if (cancelamento && cStat == 135) {
        std::lock_guard<std::mutex> l(m_trava);
        m_canceladas[chave] = retEvento;
    }
    // Two results travel here: 128 says that the lot was processed, while the event's own outcome
    // is the cStat inside retEvento.
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeRecepcaoEvento4",
                             "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>" +
                                 Texto(msg, "idLote") + "</idLote><tpAmb>2</tpAmb><verAplic>" + cVerAplic +
                                 "</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>" +
                                 AutoridadeFiscalFalsa::MotivoEvento(128) + "</xMotivo>" + retEvento +
                                 "</retEnvEvento>")};
}

// Unlike Evento, this takes a lot of several events and judges them one by one, so a bad signature
// or a duplicate affects its own retEvento and the rest go on.
Resposta AutoridadeDemo::Manifestacao(const Pedido& p)
{
    const std::string msg = AutoridadeFiscalFalsa::Mensagem(p.corpo);
    std::string eventos;
    for (const std::string& ev : Elementos(msg, "evento")) {
        const std::string chave = Texto(ev, "chNFe"), tipo = Texto(ev, "tpEvento");
        std::string porque;
        int cStat = 135;
        std::string nProt;
        if (!dfe::Assinatura_Verificar(ev, porque)) {
            cStat = 297;
        } else {
            std::lock_guard<std::mutex> l(m_trava);
            // One event of each type for a key: a second is a duplicate.
            std::string& registrado = m_manifestos[chave + "/" + tipo];
            if (!registrado.empty())
                cStat = 573;
            else
                registrado = nProt = NumeroDeProtocolo("891");
        }
        eventos += std::string("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>") + cVerAplic +
                   "</verAplic><cOrgao>91</cOrgao><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
                   AutoridadeFiscalFalsa::MotivoEvento(cStat) + "</xMotivo><chNFe>" + chave + "</chNFe><tpEvento>" +
                   tipo + "</tpEvento><xEvento>" + Texto(ev, "descEvento") + "</xEvento><nSeqEvento>" +
                   Texto(ev, "nSeqEvento") + "</nSeqEvento><dhRegEvento>" + Agora() + "</dhRegEvento>" +
                   (nProt.empty() ? "" : "<nProt>" + nProt + "</nProt>") + "</infEvento></retEvento>";
    }
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeRecepcaoEvento4",
                             "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>" +
                                 Texto(msg, "idLote") + "</idLote><tpAmb>2</tpAmb><verAplic>" + cVerAplic +
                                 "</verAplic><cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>" +
                                 AutoridadeFiscalFalsa::MotivoEvento(128) + "</xMotivo>" + eventos +
                                 "</retEnvEvento>")};
}

// The manifest arrives compressed and is unpacked before anything reads it. One document comes per
// request, and the answer is given at once with no receipt to ask for later.
Resposta AutoridadeDemo::MDFeRecepcao(const Pedido& p)
{
    const std::string mdfe = MDFe::Descompactar(MDFe::Mensagem(p.corpo));
    const std::string chave = MDFe::Chave(mdfe);
    auto resposta = [](const std::string& ret) {
        return Resposta{200, MDFe::Envelope("MDFeRecepcaoSinc", "mdfeRecepcaoResult", ret)};
    };
    // A placeholder finding: without a key there is nothing to validate, and a text that is not
    // empty skips the schema step and leads straight to 215.
    std::string achados = chave.empty() ? "no manifest" : "";
    if (achados.empty() && !m_esquemaMDFe.empty()) {
        try {
            achados = dfe::Esquema_Validar(m_esquemaMDFe, mdfe);
        } catch (const std::exception& e) {
            achados = e.what();
        }
    }
    if (!achados.empty() || !TextosNoLeiaute(mdfe, "infMDFe"))
        return resposta(MDFe::RetMDFe(215));
    // The document's own checks: environment, signature, the issuer's CNPJ against the certificate's.
    const Exame e = [&]() -> Exame {
        // The same codes and the same order as in Examinar, without the payment rules, which
        // belong to the NF-e.
        if (Texto(mdfe, "tpAmb") != "2")
            return {252, ""};
        std::string porque;
        if (!dfe::Assinatura_Verificar(mdfe, porque))
            return {297, ""};
        const std::string emitente = Texto(mdfe.substr(std::min(mdfe.find("<emit>"), mdfe.size())), "CNPJ");
        const std::string titular = CnpjDoCertificado(mdfe);
        if (emitente.size() != 14 || titular.size() != 14 || emitente.compare(0, 8, titular, 0, 8) != 0)
            return {213, ""};
        return {100, ""};
    }();
    if (e.cStat != 100)
        return resposta(MDFe::RetMDFe(e.cStat));
    std::string prot;
    {
        std::lock_guard<std::mutex> l(m_trava);
        // A manifest authorised before gets its protocol again: a resend after a lost answer.
        ManifestoMDFe& m = m_mdfe[chave];
        if (m.protMDFe.empty())
            m.protMDFe = MDFe::ProtMDFe(chave, NumeroDeProtocolo("935"), dfe::Assinatura_DigestValue(mdfe), Agora());
        prot = m.protMDFe;
    }
    return resposta(MDFe::RetMDFe(104, prot));
}

// Texts and signature are tested before the lock is taken, as they need no shared state. What
// follows depends on the manifest's earlier events and has to be decided and recorded under one
// lock.
Resposta AutoridadeDemo::MDFeEvento(const Pedido& p)
{
    const std::string ev = MDFe::Mensagem(p.corpo);
    const std::string chave = Texto(ev, "chMDFe"), tipo = Texto(ev, "tpEvento");
    int cStat = 135;
    std::string nProt, porque;
    if (!TextosNoLeiaute(ev, "infEvento")) {
        cStat = 215;
    } else if (!dfe::Assinatura_Verificar(ev, porque)) {
        cStat = 297;
    } else {
        std::lock_guard<std::mutex> l(m_trava);
        const auto m = m_mdfe.find(chave);
        const bool cancelado = m != m_mdfe.end() && m->second.eventos.count("110111");
        const bool encerrado = m != m_mdfe.end() && m->second.eventos.count("110112");
        // The order sets which answer wins. An unknown key gives 217 and a cancelled manifest 218
        // for any further event. After a closure (110112), a second closure gives 631 and any
        // other event 609, so a closed manifest can no longer be cancelled.
        if (m == m_mdfe.end())
            cStat = 217;
        else if (cancelado)
            cStat = 218;
        else if (encerrado && tipo == "110112")
            cStat = 631;
        else if (encerrado)
            cStat = 609;
        else {
            nProt = NumeroDeProtocolo("935");
            // Cancellation and closure alone change the state and are kept. Other types are given
            // a number but leave no trace, so they may be repeated.
            if (tipo == "110111" || tipo == "110112")
                m->second.eventos[tipo] = nProt;
        }
    }
    return Resposta{200, MDFe::Envelope("MDFeRecepcaoEvento", "mdfeRecepcaoEventoResult",
                                        MDFe::RetEventoMDFe(ev, cStat, MDFe::Motivo(cStat), nProt, Agora()))};
}

Resposta AutoridadeDemo::MDFeConsulta(const Pedido& p)
{
    const std::string chave = Texto(MDFe::Mensagem(p.corpo), "chMDFe");
    int cStat = 217;
    std::string prot;
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (const auto m = m_mdfe.find(chave); m != m_mdfe.end()) {
            prot = m->second.protMDFe;
            // Cancelled gives 101, closed 132, otherwise 100. MDFeEvento accepts no event after a
            // cancellation and no cancellation after a closure, so the two are not found together.
            cStat = m->second.eventos.count("110111") ? 101 : m->second.eventos.count("110112") ? 132 : 100;
        }
    }
    return Resposta{200, MDFe::Envelope("MDFeConsulta", "mdfeConsultaMDFResult",
                                        MDFe::RetConsSitMDFe(cStat, MDFe::Motivo(cStat), prot))};
}
