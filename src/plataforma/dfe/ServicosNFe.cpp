/*
 * Builds the NF-e request messages, sends them over SOAP and turns the answers into plain
 * structures. A caller takes a message from one of the _Xml functions, passes it to
 * ServicoNFe_Enviar with the settings of the service, and gives the returned text to the matching
 * _Ler function. Each reader parses into a document of its own, checks the root's name, fills the
 * common header fields and then reads its own. No state is kept between calls. Failures of the
 * exchange surface as EServicoNFe, unreadable answers as ERespostaInvalida from the readers.
 */
#include "plataforma/dfe/ServicosNFe.h"
#include "plataforma/dfe/Xml.h"
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

int ServicoNFe_CStat(const pugi::xml_node& pai)
{
    const std::string t = Xml_Texto(pai, "cStat");
    // A missing or empty cStat is no error here, so a reader can still return the other fields of
    // the answer.
    if (t.empty())
        return 0;
    // At most four digits reach stoi, which can then neither overflow nor throw: "100" gives 100,
    // while "10a", "-1" and "10000" are refused.
    if (t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos)
        throw ERespostaInvalida("A resposta traz um cStat inválido: " + t);
    return std::stoi(t);
}

// The node returned is only a handle into doc, so the caller must keep doc alive while it reads
// from the node. Loading discards whatever doc held before.
pugi::xml_node ServicoNFe_Raiz(pugi::xml_document& doc, const std::string& xml, const char* nome)
{
    if (!doc.load_buffer(xml.data(), xml.size()))
        throw ERespostaInvalida(std::string("A resposta não é um XML válido (") + nome + ").");
    const pugi::xml_node r = doc.document_element();
    if (std::strcmp(Xml_NomeLocal(r), nome) != 0)
        throw ERespostaInvalida(std::string("A resposta não é ") + nome + ": " + Xml_NomeLocal(r));
    return r;
}

void ServicoNFe_CabecalhoLer(const pugi::xml_node& r, TRetornoNFe& a)
{
    a.tpAmb = Xml_Texto(r, "tpAmb");
    a.verAplic = Xml_Texto(r, "verAplic");
    a.cStat = ServicoNFe_CStat(r);
    a.xMotivo = Xml_Texto(r, "xMotivo");
    a.cUF = Xml_Texto(r, "cUF");
    a.dhRecbto = Xml_Texto(r, "dhRecbto");
}

namespace {

constexpr auto Codigo = ServicoNFe_CStat;
constexpr auto CabecalhoLer = ServicoNFe_CabecalhoLer;
constexpr auto Raiz = ServicoNFe_Raiz;

TProtNFe ProtLer(const pugi::xml_node& n)
{
    // ENFe is translated so that a bad protocol reaches the caller of a reader as the same
    // exception type as any other malformed answer.
    try {
        return NFe_ProtocoloLer(n);
    } catch (const ENFe& e) {
        throw ERespostaInvalida(e.what());
    }
}

std::vector<TProtNFe> ProtsLer(const pugi::xml_node& r)
{
    std::vector<TProtNFe> l;
    // Only direct children count, in document order; text and comments between them are passed
    // over by the node type. An answer without protNFe gives an empty vector.
    for (pugi::xml_node n = r.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && std::strcmp(Xml_NomeLocal(n), "protNFe") == 0)
            l.push_back(ProtLer(n));
    return l;
}

std::string Mensagem(const char* raiz, const std::function<void(pugi::xml_node)>& corpo)
{
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child(raiz);
    r.append_attribute("xmlns") = cNamespaceNFe;
    r.append_attribute("versao") = cVersaoNFe;
    // The children appended here inherit the root's default namespace and are written in the order
    // they are appended. The call ends before Mensagem returns, which is why the callers' lambdas
    // can capture their parameters by reference.
    corpo(r);
    return Xml_Gravar(doc);
}

} // namespace

std::string ServicoNFe_Namespace(const std::string& pServico)
{
    return "http://www.portalfiscal.inf.br/nfe/wsdl/" + pServico;
}

std::string ServicoNFe_Operacao(const std::string& pServico)
{
    // Names are compared whole and with their case. An unknown service falls through to an empty
    // text, not to an exception.
    if (pServico == cServicoStatus)
        return "nfeStatusServicoNF";
    if (pServico == cServicoAutorizacao)
        return "nfeAutorizacaoLote";
    if (pServico == cServicoRetAutorizacao)
        return "nfeRetAutorizacaoLote";
    if (pServico == cServicoConsultaProtocolo)
        return "nfeConsultaNF";
    if (pServico == "NFeRecepcaoEvento4")
        return "nfeRecepcaoEvento";
    if (pServico == "NFeDistribuicaoDFe")
        return "nfeDistDFeInteresse";
    if (pServico == "NFeInutilizacao4")
        return "nfeInutilizacaoNF";
    return "";
}

std::string ConsStatServ_Xml(TpcnTipoAmbiente pAmbiente, int pCUF)
{
    return Mensagem("consStatServ", [&](pugi::xml_node r) {
        // The temporary string lives until the end of the statement, and pugixml has copied its
        // characters by then.
        r.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
        r.append_child("cUF").text() = pCUF;
        r.append_child("xServ").text() = "STATUS";
    });
}

std::string EnviNFe_Xml(const std::string& pIdLote, bool pSincrono, const std::vector<std::string>& pNFes)
{
    std::string lote;
    // Anything but digits is dropped before the length is checked, so "12-3" becomes "123". What
    // remains is digits alone and needs no escaping in the XML below.
    for (const char c : pIdLote)
        if (c >= '0' && c <= '9')
            lote += c;
    if (lote.empty() || lote.size() > 15)
        throw ENFe("O número do lote deve ter de 1 a 15 dígitos: " + pIdLote);
    // The lot is joined as text because a pass through an XML tree could rewrite the signed
    // elements, and a changed byte may break their signatures.
    std::string r = std::string("<enviNFe xmlns=\"") + cNamespaceNFe + "\" versao=\"" + cVersaoNFe + "\"><idLote>" +
                    lote + "</idLote><indSinc>" + (pSincrono ? "1" : "0") + "</indSinc>";
    for (const std::string& n : pNFes) {
        const std::string e = NFe_ElementoNFe(n);
        if (e.empty())
            throw ENFe("Um documento do lote não é uma NF-e.");
        r += e;
    }
    return r + "</enviNFe>";
}

std::string ConsReciNFe_Xml(TpcnTipoAmbiente pAmbiente, const std::string& pNRec)
{
    return Mensagem("consReciNFe", [&](pugi::xml_node r) {
        r.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
        r.append_child("nRec").text() = pNRec.c_str();
    });
}

std::string ConsSitNFe_Xml(TpcnTipoAmbiente pAmbiente, const std::string& pChave)
{
    return Mensagem("consSitNFe", [&](pugi::xml_node r) {
        r.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
        r.append_child("xServ").text() = "CONSULTAR";
        r.append_child("chNFe").text() = pChave.c_str();
    });
}

TRetConsStatServ RetConsStatServ_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = Raiz(doc, pXml, "retConsStatServ");
    TRetConsStatServ a;
    CabecalhoLer(r, a);
    a.tMed = Xml_Texto(r, "tMed");
    a.dhRetorno = Xml_Texto(r, "dhRetorno");
    a.xObs = Xml_Texto(r, "xObs");
    return a;
}

TRetEnviNFe RetEnviNFe_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = Raiz(doc, pXml, "retEnviNFe");
    TRetEnviNFe a;
    CabecalhoLer(r, a);
    const pugi::xml_node rec = Xml_Filho(r, "infRec");
    a.nRec = Xml_Texto(rec, "nRec");
    a.tMed = Xml_Texto(rec, "tMed");
    a.protNFe = ProtsLer(r);
    return a;
}

TRetConsReciNFe RetConsReciNFe_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = Raiz(doc, pXml, "retConsReciNFe");
    TRetConsReciNFe a;
    CabecalhoLer(r, a);
    a.nRec = Xml_Texto(r, "nRec");
    a.cMsg = Xml_Texto(r, "cMsg");
    a.xMsg = Xml_Texto(r, "xMsg");
    a.protNFe = ProtsLer(r);
    return a;
}

TRetConsSitNFe RetConsSitNFe_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = Raiz(doc, pXml, "retConsSitNFe");
    TRetConsSitNFe a;
    CabecalhoLer(r, a);
    a.chNFe = Xml_Texto(r, "chNFe");
    if (const pugi::xml_node p = Xml_Filho(r, "protNFe")) {
        // The flag tells an answer without a protocol from one whose protocol has blank fields;
        // without it protNFe keeps its defaults.
        a.ComProtNFe = true;
        a.protNFe = ProtLer(p);
    }
    for (pugi::xml_node n = r.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        const char* nome = Xml_NomeLocal(n);
        if (std::strcmp(nome, "procEventoNFe") == 0) {
            // Every event is kept, whatever its status; only nProtEvento below is selective.
            a.procEventoNFe.push_back(Xml_SemPrefixo(n));
            const pugi::xml_node inf = Xml_Filho(Xml_Filho(n, "retEvento"), "infEvento");
            const std::string c = Xml_Texto(inf, "cStat");
            // An event must have one of these codes and a protocol number to count. Each match
            // overwrites the one before, so with two accepted events the number of the second in
            // document order remains.
            if ((c == "135" || c == "136" || c == "155") && !Xml_Texto(inf, "nProt").empty())
                a.nProtEvento = Xml_Texto(inf, "nProt");
        } else if (std::strcmp(nome, "retCancNFe") == 0) {
            // This form of cancellation writes the same field as the events, so whichever comes
            // later in the answer prevails.
            const std::string p = Xml_Texto(Xml_Filho(n, "infCanc"), "nProt");
            if (!p.empty())
                a.nProtEvento = p;
        }
    }
    return a;
}

std::string ServicoNFe_Enviar(const TServicoDfe& pServico, const std::string& pXml)
{
    // The name for the messages is what follows the last slash, such as "NFeStatusServico4".
    // Without a slash rfind gives npos, npos + 1 wraps to 0 and the whole text is used.
    const std::string nome = pServico.Namespace.substr(pServico.Namespace.rfind('/') + 1);
    try {
        // The handler for Exception must stay last: ERespostaInvalida derives from it and would
        // otherwise lose its own wording.
        return Soap12_Enviar(pServico, pXml);
    } catch (const web::EHttpStatus& e) {
        throw EServicoNFe("O serviço " + nome + " respondeu com erro: " + e.what());
    } catch (const ERespostaInvalida& e) {
        throw EServicoNFe("O serviço " + nome + " não respondeu no leiaute: " + e.what());
    } catch (const Exception& e) {
        throw EServicoNFe("Falha na comunicação com o serviço " + nome + ": " + e.what());
    }
}

} // namespace dfe
