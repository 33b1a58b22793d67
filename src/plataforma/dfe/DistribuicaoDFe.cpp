// DistribuicaoDFe.cpp
#include "plataforma/dfe/DistribuicaoDFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/sistema/Base64.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <zlib.h>

namespace dfe {

namespace {

// Builds the XML requests for the national environment's distribution and manifestation services,
// sends them and reads the answers. A query goes from a DistDFeInt builder through
// Distribuicao_Trocar to RetDistDFeInt_Ler, which unpacks each docZip from base64 and then gzip
// into plain XML. The TDocZip methods parse that XML afresh on each call and keep no state between
// calls. Manifesto_Enviar signs the events, sends them in one batch and writes the answers back
// into the caller's own vector. An answer that breaks the layout reaches the caller as
// EServicoNFe.
constexpr const char* cVersaoDist = "1.01";
constexpr const char* cVersaoEvento = "1.00";

// The bytes of a gzip stream; raises ERespostaInvalida for anything else.
std::string Descompactar(const std::string& gz)
{
    // The value initialisation zeroes zalloc, zfree and opaque, which zlib reads during
    // initialisation; null there selects its default allocator.
    z_stream z{};
    // Adding 16 to MAX_WBITS makes zlib accept only a gzip header and check the trailer's
    // checksum; a bare zlib or deflate stream fails at the first inflate.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        throw ERespostaInvalida("Não foi possível descompactar o documento.");
    // The cast is needed because next_in is by default a non-const pointer; inflate only reads
    // from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    z.avail_in = uInt(gz.size());
    std::string r;
    r.reserve(std::min(gz.size() * 4, cDocZipLimiteBytes));  // an XML inflates to about three or four times
    char buf[16384];
    int rc;
    // A full output buffer means zlib may still hold pending bytes, so the loop goes on even with
    // no input left. It stops at the end of the first gzip member.
    do {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        // Empty input also lands here: inflate can make no progress and returns Z_BUF_ERROR. Each
        // throw in the loop must release the zlib state first, as nothing else frees it.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            throw ERespostaInvalida("O documento recebido não está compactado em gzip.");
        }
        r.append(buf, sizeof buf - z.avail_out);
        // Checked after each block, so the text outgrows the limit by at most one 16384-byte
        // buffer before being refused, however strongly the input was compressed.
        if (r.size() > cDocZipLimiteBytes) {
            inflateEnd(&z);
            throw ERespostaInvalida("O documento recebido passa do tamanho permitido.");
        }
    } while (rc != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
    inflateEnd(&z);
    // Leaving the loop with Z_OK means the input ran out before the gzip trailer, so the text in r
    // is only a part of the document.
    if (rc != Z_STREAM_END)
        throw ERespostaInvalida("O documento recebido está incompleto.");
    return r;
}

std::string Base64Ler(const std::string& texto)
{
    std::string bytes;
    if (!Base64DecodificarTolerante(texto, bytes))
        throw ERespostaInvalida("O documento recebido não está em base64.");
    return bytes;
}

// The national environment's address of the service, with the service's own namespace and operation.
TServicoDfe ServicoAN(const TComponenteNFe& pNFe, const char* pChave, const char* pServico)
{
    TServicoDfe s = pNFe.Servico(pChave);
    s.Namespace = ServicoNFe_Namespace(pServico);
    s.Operacao = ServicoNFe_Operacao(pServico);
    return s;
}

// A missing cStat is refused here: every answer of these services carries one.
int CodigoDistribuicao(const pugi::xml_node& pai)
{
    const int c = ServicoNFe_CStat(pai);
    if (c == 0)
        throw ERespostaInvalida("A resposta não traz o cStat.");
    return c;
}

// The request's root with who asks; the kind of query follows.
pugi::xml_node DistDFeInt_Cabecalho(pugi::xml_document& doc, TpcnTipoAmbiente pAmbiente, int pCUFAutor,
                                    const std::string& pCnpj)
{
    pugi::xml_node r = doc.append_child("distDFeInt");
    r.append_attribute("xmlns") = cNamespaceNFe;
    r.append_attribute("versao") = cVersaoDist;
    r.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
    // Zero or a negative state code leaves the element out. The layout is a sequence, so the
    // elements must keep this order, with the query element appended last.
    if (pCUFAutor > 0)
        r.append_child("cUFAutor").text() = std::to_string(pCUFAutor).c_str();
    r.append_child("CNPJ").text() = pCnpj.c_str();
    return r;
}

// One exchange with the distribution service.
TRetDistDFeInt Distribuicao_Trocar(TComponenteNFe& pNFe, const std::string& envio, std::string* pEnvio)
{
    // Filled before the sending, so the caller has the request at hand even when the exchange
    // raises.
    if (pEnvio)
        *pEnvio = envio;
    const std::string resposta = ServicoNFe_Enviar(ServicoAN(pNFe, cServicoDistribuicaoDFeAN, cServicoDistribuicaoDFe), envio);
    // The sending stays outside the try, so its own exceptions pass unchanged. Only layout errors
    // are reworded, including a docZip that fails to unpack.
    try {
        return RetDistDFeInt_Ler(resposta);
    } catch (const ERespostaInvalida& e) {
        throw EServicoNFe(std::string("O serviço NFeDistribuicaoDFe não respondeu no leiaute: ") + e.what());
    }
}

} // namespace

// Takes chNFe when the document has one, otherwise the Id of infNFe. Text that doesn't parse, or
// has neither, gives an empty string.
std::string TDocZip::Chave() const
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Xml.data(), Xml.size()))
        return "";
    if (const pugi::xml_node c = Xml_Procurar(doc, "chNFe"))
        return c.text().get();
    if (const pugi::xml_node inf = Xml_Procurar(doc, "infNFe")) {
        const std::string id = inf.attribute("Id").value();
        // The Id is "NFe" followed by the 44-digit key, 47 characters in all; another length is
        // not taken for a key.
        return id.size() == 47 ? id.substr(3) : "";
    }
    return "";
}

std::string TDocZip::Situacao() const
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Xml.data(), Xml.size()))
        return "";
    const pugi::xml_node c = Xml_Procurar(doc, "cSitNFe");
    return c ? c.text().get() : "";
}

// Reads two roots, the summary resNFe and the full nfeProc. Other roots, and text that doesn't
// parse, return the result as constructed, without an error.
TResumoDFe TDocZip::Resumo() const
{
    TResumoDFe r;
    pugi::xml_document doc;
    if (!doc.load_buffer(Xml.data(), Xml.size()))
        return r;
    const pugi::xml_node raiz = doc.document_element();
    // Works on its own copy: "1234.56" becomes "1234,56" before Currency::Ler, and an error
    // message quotes the comma form.
    const auto valor = [](std::string t) {
        std::replace(t.begin(), t.end(), '.', ',');  // the layout's point is the money text's comma
        try {
            return Currency::Ler(t);
        } catch (const std::exception&) {
            throw ENFe("Valor inválido no XML: " + t);
        }
    };
    if (std::strcmp(Xml_NomeLocal(raiz), "resNFe") == 0) {
        r.chNFe = Xml_Texto(raiz, "chNFe");
        r.CNPJCPF = Xml_Texto(raiz, "CNPJ");
        if (r.CNPJCPF.empty())
            r.CNPJCPF = Xml_Texto(raiz, "CPF");
        r.xNome = Xml_Texto(raiz, "xNome");
        r.IE = Xml_Texto(raiz, "IE");
        r.vNF = valor(Xml_Texto(raiz, "vNF"));
        r.dhRecbto = NFe_DataHoraDoTexto(Xml_Texto(raiz, "dhRecbto"));
        r.cSitNFe = Xml_Texto(raiz, "cSitNFe");
    } else if (std::strcmp(Xml_NomeLocal(raiz), "nfeProc") == 0) {
        r.chNFe = Chave();
        // The fields are read under emit because the recipient's group has elements of the same
        // names, such as CNPJ, xNome and IE.
        const pugi::xml_node emitente = Xml_Procurar(doc, "emit");
        r.CNPJCPF = Xml_Texto(emitente, "CNPJ");
        if (r.CNPJCPF.empty())
            r.CNPJCPF = Xml_Texto(emitente, "CPF");
        r.xNome = Xml_Texto(emitente, "xNome");
        r.IE = Xml_Texto(emitente, "IE");
        r.vNF = valor(Xml_Texto(Xml_Procurar(doc, "ICMSTot"), "vNF"));
        const pugi::xml_node prot = Xml_Procurar(doc, "infProt");
        r.dhRecbto = NFe_DataHoraDoTexto(Xml_Texto(prot, "dhRecbto"));
        const std::string c = Xml_Texto(prot, "cStat");
        // A full document has no cSitNFe, so the protocol's code is mapped to the summary's
        // values: 1 authorised, 2 denied, 3 cancelled. For example, "150" gives "1" and "301"
        // gives "2"; a code outside these lists leaves the field untouched.
        if (c == "100" || c == "150")
            r.cSitNFe = "1";
        else if (c == "110" || c == "205" || c == "301" || c == "302" || c == "303")
            r.cSitNFe = "2";
        else if (c == "101" || c == "151" || c == "155")
            r.cSitNFe = "3";
    }
    return r;
}

std::string DistDFeInt_ConsChNFe_Xml(TpcnTipoAmbiente pAmbiente, int pCUFAutor, const std::string& pCnpj,
                                     const std::string& pChave)
{
    pugi::xml_document doc;
    pugi::xml_node r = DistDFeInt_Cabecalho(doc, pAmbiente, pCUFAutor, pCnpj);
    r.append_child("consChNFe").append_child("chNFe").text() = pChave.c_str();
    return Xml_Gravar(doc);
}

// Pads with zeros on the left to 15 digits: "123" becomes "000000000000123". An empty text passes
// the check and becomes fifteen zeros. The length test also keeps the subtraction below from
// wrapping around.
std::string NSU_Normalizar(const std::string& pUltNSU)
{
    if (pUltNSU.size() > 15 || pUltNSU.find_first_not_of("0123456789") != std::string::npos)
        throw ENFe("O NSU \"" + pUltNSU + "\" não é um número de até 15 dígitos.");
    return std::string(15 - pUltNSU.size(), '0') + pUltNSU;
}

std::string DistDFeInt_DistNSU_Xml(TpcnTipoAmbiente pAmbiente, int pCUFAutor, const std::string& pCnpj,
                                   const std::string& pUltNSU)
{
    const std::string nsu = NSU_Normalizar(pUltNSU);
    pugi::xml_document doc;
    pugi::xml_node r = DistDFeInt_Cabecalho(doc, pAmbiente, pCUFAutor, pCnpj);
    r.append_child("distNSU").append_child("ultNSU").text() = nsu.c_str();
    return Xml_Gravar(doc);
}

TRetDistDFeInt RetDistDFeInt_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = ServicoNFe_Raiz(doc, pXml, "retDistDFeInt");
    TRetDistDFeInt a;
    ServicoNFe_CabecalhoLer(r, a);
    // Must follow the header reading, so that the checked code is the one that stays in the
    // result.
    a.cStat = CodigoDistribuicao(r);  // here a missing code is refused
    a.dhResp = Xml_Texto(r, "dhResp");
    a.ultNSU = Xml_Texto(r, "ultNSU");
    a.maxNSU = Xml_Texto(r, "maxNSU");
    // An answer without the batch is valid and leaves docZip empty; the caller tells the cases
    // apart by cStat.
    if (const pugi::xml_node lote = Xml_Filho(r, "loteDistDFeInt"))
        for (pugi::xml_node d = lote.first_child(); d; d = d.next_sibling()) {
            if (d.type() != pugi::node_element || std::strcmp(Xml_NomeLocal(d), "docZip") != 0)
                continue;
            // The documents keep the order of the answer. One that fails to unpack raises and
            // drops the whole answer, including those already read.
            a.docZip.push_back({d.attribute("NSU").value(), d.attribute("schema").value(),
                                Descompactar(Base64Ler(d.text().get()))});
        }
    return a;
}

// The empty string for other codes is what Manifesto_EventoXml relies on to refuse them.
std::string Manifesto_Descricao(int pTpEvento)
{
    switch (pTpEvento) {
    case 210200: return "Confirmacao da Operacao";
    case 210210: return "Ciencia da Operacao";
    case 210220: return "Desconhecimento da Operacao";
    case 210240: return "Operacao nao Realizada";
    default: return "";
    }
}

std::string Manifesto_EventoXml(TpcnTipoAmbiente pAmbiente, const TManifestoDestinatario& e)
{
    const std::string descricao = Manifesto_Descricao(e.tpEvento);
    if (descricao.empty())
        throw ENFe("O evento " + std::to_string(e.tpEvento) + " não é uma manifestação do destinatário.");
    char seq[8];
    // The Id takes the sequence in two digits, so 1 gives "01", while the nSeqEvento element below
    // carries it unpadded.
    std::snprintf(seq, sizeof seq, "%02d", e.nSeqEvento);
    pugi::xml_document doc;
    pugi::xml_node ev = doc.append_child("evento");
    ev.append_attribute("xmlns") = cNamespaceNFe;
    ev.append_attribute("versao") = cVersaoEvento;
    pugi::xml_node inf = ev.append_child("infEvento");
    // With a 6-digit event code and a 44-digit key the Id has 54 characters: "ID", code, key,
    // sequence. The parts it repeats must match the elements written below.
    inf.append_attribute("Id") = ("ID" + std::to_string(e.tpEvento) + e.chNFe + seq).c_str();
    inf.append_child("cOrgao").text() = std::to_string(e.cOrgao).c_str();
    inf.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
    inf.append_child("CNPJ").text() = e.CNPJ.c_str();
    inf.append_child("chNFe").text() = e.chNFe.c_str();
    // An offset given by the caller wins; otherwise it is derived from the event's own moment, not
    // from the time of sending.
    const std::string fuso = e.FusoHorario.empty() ? NFe_FusoLocal(e.dhEvento) : e.FusoHorario;
    inf.append_child("dhEvento").text() = NFe_DataHora(e.dhEvento, fuso).c_str();
    inf.append_child("tpEvento").text() = std::to_string(e.tpEvento).c_str();
    inf.append_child("nSeqEvento").text() = std::to_string(e.nSeqEvento).c_str();
    inf.append_child("verEvento").text() = cVersaoEvento;
    pugi::xml_node det = inf.append_child("detEvento");
    det.append_attribute("versao") = cVersaoEvento;
    det.append_child("descEvento").text() = descricao.c_str();
    return Xml_Gravar(doc);
}

TRetDistDFeInt DistribuicaoDFe_ConsultarChave(TComponenteNFe& pNFe, int pCUFAutor, const std::string& pCnpj,
                                              const std::string& pChave, std::string* pEnvio)
{
    const std::string envio =
        DistDFeInt_ConsChNFe_Xml(pNFe.Configuracoes.WebServices.Ambiente, pCUFAutor, pCnpj, pChave);
    return Distribuicao_Trocar(pNFe, envio, pEnvio);
}

TRetDistDFeInt DistribuicaoDFe_ConsultarNSU(TComponenteNFe& pNFe, int pCUFAutor, const std::string& pCnpj,
                                            const std::string& pUltNSU, std::string* pEnvio)
{
    const std::string envio =
        DistDFeInt_DistNSU_Xml(pNFe.Configuracoes.WebServices.Ambiente, pCUFAutor, pCnpj, pUltNSU);
    return Distribuicao_Trocar(pNFe, envio, pEnvio);
}

// The result speaks for the batch only. Each event's own outcome is in its Retorno and nProt,
// which the caller must check even when this returns true.
bool Manifesto_Enviar(TComponenteNFe& pNFe, std::vector<TManifestoDestinatario>& pEventos, const std::string& pIdLote,
                      std::string* pEnvio)
{
    const TpcnTipoAmbiente ambiente = pNFe.Configuracoes.WebServices.Ambiente;
    std::vector<std::string> assinados;
    for (TManifestoDestinatario& e : pEventos) {
        // The signed text is kept in the caller's event as well as in the batch. All events are
        // signed before anything is sent, so a signing error sends none.
        e.XMLAssinado = pNFe.Assinador().Assinar(Manifesto_EventoXml(ambiente, e), "infEvento");
        assinados.push_back(e.XMLAssinado);
    }
    const std::string envio = EnvEvento_Xml(pIdLote, assinados);
    if (pEnvio)
        *pEnvio = envio;
    const std::string resposta = ServicoNFe_Enviar(ServicoAN(pNFe, cServicoManifestoAN, "NFeRecepcaoEvento4"), envio);
    pugi::xml_document doc;
    int lote = 0;
    try {
        const pugi::xml_node r = ServicoNFe_Raiz(doc, resposta, "retEnvEvento");
        lote = CodigoDistribuicao(r);
        for (pugi::xml_node n = r.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element || std::strcmp(Xml_NomeLocal(n), "retEvento") != 0)
                continue;
            const pugi::xml_node inf = Xml_Filho(n, "infEvento");
            // Answers are matched to events by key, not by position. An event whose key gets no
            // answer keeps the Retorno and nProt it came with.
            const std::string chave = Xml_Texto(inf, "chNFe");
            for (TManifestoDestinatario& e : pEventos)
                if (e.chNFe == chave) {
                    ServicoNFe_CabecalhoLer(inf, e.Retorno);
                    e.Retorno.dhRecbto = Xml_Texto(inf, "dhRegEvento");
                    e.nProt = Xml_Texto(inf, "nProt");
                }
        }
    } catch (const ERespostaInvalida& e) {
        throw EServicoNFe(std::string("O serviço NFeRecepcaoEvento4 não respondeu no leiaute: ") + e.what());
    }
    // 128 is the code for a processed batch; single events in it may still have been rejected.
    return lote == 128;
}

} // namespace dfe
