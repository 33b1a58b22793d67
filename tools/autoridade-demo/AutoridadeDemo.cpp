#include "AutoridadeDemo.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <openssl/x509.h>
#include <pugixml.hpp>

namespace {

using Pedido = AutoridadeFiscalFalsa::Pedido;
using Resposta = AutoridadeFiscalFalsa::Resposta;

const char* const cVerAplic = "DEMO_NFE_PL009_V4";

// This machine's time with its offset, as the stations on it stamp their documents.
std::string Agora()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char s[40];
    std::strftime(s, sizeof s, "%Y-%m-%dT%H:%M:%S", &tm);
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

// The NFe elements of a lot, as sent.
std::vector<std::string> Documentos(const std::string& lote)
{
    std::vector<std::string> docs;
    for (size_t i = 0; (i = lote.find("<NFe", i)) != std::string::npos;) {
        const char depois = i + 4 < lote.size() ? lote[i + 4] : '\0';
        if (depois != ' ' && depois != '>') {
            i += 4;
            continue;
        }
        const size_t f = lote.find("</NFe>", i);
        if (f == std::string::npos)
            break;
        docs.push_back(lote.substr(i, f + 6 - i));
        i = f + 6;
    }
    return docs;
}

// The CNPJ at the end of the common name of the certificate a signature carries ("NAME:CNPJ"), empty when none.
std::string CnpjDoCertificado(const std::string& nfe)
{
    std::string b64 = Texto(nfe, "X509Certificate");
    std::erase_if(b64, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    if (b64.empty())
        return "";
    std::string der(b64.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                                  reinterpret_cast<const unsigned char*>(b64.data()), int(b64.size()));
    if (n <= 0)
        return "";
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
    X509* cert = d2i_X509(nullptr, &p, n);
    if (!cert)
        return "";
    char cn[512] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn - 1);
    X509_free(cert);
    const std::string nome = cn;
    const size_t dois = nome.rfind(':');
    return dois == std::string::npos ? "" : nome.substr(dois + 1);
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
    for (const pugi::xml_node& d : pag.children("detPag")) {
        const pugi::xml_node card = d.child("card");
        if (card && std::string(card.child_value("tpIntegra")) == "1" &&
            (std::string(card.child_value("CNPJ")).empty() || std::string(card.child_value("cAut")).empty()))
            return {392, "Rejeicao: Nao informados os dados da operacao de pagamento por cartao de credito / debito"};
    }
    const std::string fin = inf.child("ide").child_value("finNFe");
    if (fin == "3" || fin == "4" || inf.select_node("pag/detPag[tPag='90']"))
        return {100, ""};
    long long pago = -Centavos(pag.child_value("vTroco"));
    for (const pugi::xml_node& d : pag.children("detPag"))
        pago += Centavos(d.child_value("vPag"));
    if (pago < Centavos(inf.child("total").child("ICMSTot").child_value("vNF")))
        return {865, "Rejeicao: Total dos pagamentos menor que o total da nota"};
    return {100, ""};
}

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
    if (!std::filesystem::exists(m_esquemaLote))
        throw std::runtime_error("no lot schema " + m_esquemaLote);
    // A number of its own at each start: protocols of an earlier run are not given again.
    m_numero = (static_cast<long long>(std::time(nullptr)) % 100000) * 10000;
    m_servidor.ResponderStatus(107);
    m_servidor.Atender(AutoridadeFiscalFalsa::cAutorizacao, [this](const Pedido& p) { return Autorizar(p); });
    m_servidor.Atender(AutoridadeFiscalFalsa::cRetAutorizacao, [this](const Pedido& p) { return RetornoDoLote(p); });
    m_servidor.Atender(AutoridadeFiscalFalsa::cConsulta, [this](const Pedido& p) { return Consultar(p); });
    m_servidor.Atender(AutoridadeFiscalFalsa::cEvento, [this](const Pedido& p) { return Evento(p); });
    m_servidor.ResponderInutilizacao(102);
    m_servidor.Responder(404, "servico desconhecido");
}

AutoridadeDemo::Exame AutoridadeDemo::Examinar(const std::string& nfe)
{
    if (Texto(nfe, "tpAmb") != "2")
        return {252, ""};
    std::string porque;
    if (!dfe::Assinatura_Verificar(nfe, porque))
        return {297, ""};
    const std::string emitente = Texto(nfe.substr(std::min(nfe.find("<emit>"), nfe.size())), "CNPJ");
    const std::string titular = CnpjDoCertificado(nfe);
    if (emitente.size() != 14 || titular.size() != 14 || emitente.compare(0, 8, titular, 0, 8) != 0)
        return {213, ""};
    return Pagamentos(nfe);
}

std::string AutoridadeDemo::Protocolo(const std::string& chave, const Exame& e, const std::string& digVal)
{
    const bool autorizada = e.cStat == 100;
    std::string nProt;
    if (autorizada) {
        char s[32];
        std::snprintf(s, sizeof s, "135%02d%010lld", int((std::time(nullptr) / 31557600 + 70) % 100), ++m_numero);
        nProt = s;
    }
    return std::string("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>") + cVerAplic +
           "</verAplic><chNFe>" + chave + "</chNFe><dhRecbto>" + Agora() + "</dhRecbto>" +
           (autorizada ? "<nProt>" + nProt + "</nProt>" : "") +
           (digVal.empty() ? "" : "<digVal>" + digVal + "</digVal>") + "<cStat>" + std::to_string(e.cStat) +
           "</cStat><xMotivo>" + (e.motivo.empty() ? AutoridadeFiscalFalsa::Motivo(e.cStat) : e.motivo) +
           "</xMotivo></infProt></protNFe>";
}

Resposta AutoridadeDemo::Autorizar(const Pedido& p)
{
    const std::string lote = AutoridadeFiscalFalsa::Mensagem(p.corpo);
    const std::string cUF = Texto(lote, "cUF");
    const std::string abre = "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">";
    auto recusa = [&](int cStat) {
        return Resposta{200, AutoridadeFiscalFalsa::Envelope("NFeAutorizacao4",
                                                             abre + Cabecalho(cStat, cUF) + "</retEnviNFe>")};
    };
    std::string achados;
    try {
        achados = dfe::Esquema_Validar(m_esquemaLote, lote);
    } catch (const std::exception& e) {
        achados = e.what();
    }
    const std::vector<std::string> docs = Documentos(lote);
    if (!achados.empty() || docs.empty())
        return recusa(225);

    std::string protocolos;
    {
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
            if (e.cStat == 100)
                m_autorizadas[chave] = prot;
            protocolos += prot;
        }
    }
    if (Texto(lote, "indSinc") == "1")
        return Resposta{200, AutoridadeFiscalFalsa::Envelope("NFeAutorizacao4",
                                                             abre + Cabecalho(104, cUF) + protocolos + "</retEnviNFe>")};
    std::string recibo;
    {
        std::lock_guard<std::mutex> l(m_trava);
        char s[32];
        std::snprintf(s, sizeof s, "%s1%011lld", cUF.empty() ? "35" : cUF.c_str(), ++m_numero);
        recibo = s;
        m_lotes[recibo] = protocolos;
    }
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeAutorizacao4", abre + Cabecalho(103, cUF) + "<infRec><nRec>" + recibo +
                                                    "</nRec><tMed>1</tMed></infRec></retEnviNFe>")};
}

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
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeRetAutorizacao4",
                             "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
                             "</tpAmb><verAplic>" + std::string(cVerAplic) + "</verAplic><nRec>" + recibo + "</nRec>" +
                                 cabecalho.substr(cabecalho.find("<cStat>")) + protocolos + "</retConsReciNFe>")};
}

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
            char s[32];
            const int ano = static_cast<int>((std::time(nullptr) / 31557600 + 70) % 100);
            std::snprintf(s, sizeof s, "135%02d%010lld", ano, ++m_numero);
            nProt = s;
        }
    }
    const std::string retEvento =
        std::string("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>") + cVerAplic +
        "</verAplic><cOrgao>" + (chave.size() == 44 ? chave.substr(0, 2) : "35") + "</cOrgao><cStat>" +
        std::to_string(cStat) + "</cStat><xMotivo>" + AutoridadeFiscalFalsa::MotivoEvento(cStat) + "</xMotivo><chNFe>" +
        chave + "</chNFe><tpEvento>" + tpEvento + "</tpEvento><xEvento>" + Texto(msg, "descEvento") +
        "</xEvento><nSeqEvento>" + Texto(msg, "nSeqEvento") + "</nSeqEvento><dhRegEvento>" + Agora() +
        "</dhRegEvento>" + (nProt.empty() ? "" : "<nProt>" + nProt + "</nProt>") + "</infEvento></retEvento>";
    if (cancelamento && cStat == 135) {
        std::lock_guard<std::mutex> l(m_trava);
        m_canceladas[chave] = retEvento;
    }
    return Resposta{200, AutoridadeFiscalFalsa::Envelope(
                             "NFeRecepcaoEvento4",
                             "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>" +
                                 Texto(msg, "idLote") + "</idLote><tpAmb>2</tpAmb><verAplic>" + cVerAplic +
                                 "</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>" +
                                 AutoridadeFiscalFalsa::MotivoEvento(128) + "</xMotivo>" + retEvento +
                                 "</retEnvEvento>")};
}
