/*
 * Builds, signs, validates and sends MDF-e manifests and their events, and reads the answers. A
 * manifest moves from its model to XMLOriginal, then XMLAssinado and, once confirmed,
 * XMLProcessado; Enviar drives these steps and joins the signed text with the protocol received.
 * EnviarEvento takes each event through a similar path and gathers the answers in Retorno. Signing
 * and service setup go through the inner m_nfe component, which gets the current configuration
 * before each use. Failures in the data or the schemas raise exceptions, while a refusal by the
 * service comes back as false with its status kept.
 */
#include "plataforma/dfe/ComponenteMDFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/dfe/Xml.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <openssl/evp.h>
#include <pugixml.hpp>
#include <sstream>
#include <zlib.h>

namespace dfe {

namespace {

constexpr const char* cEsquemaMDFe = "mdfe_v3.00.xsd";
constexpr const char* cEsquemaRodo = "mdfeModalRodoviario_v3.00.xsd";
constexpr const char* cEsquemaEvento = "eventoMDFe_v3.00.xsd";

// The test for empty is needed because find_first_not_of gives npos for an empty text too.
bool SoDigitosEvMdfe(const std::string& t)
{
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// 0 marks a type without support here; EventoMDFe_Xml refuses it. A new type needs its code here,
// its schema in EventoMDFe_Esquema and its own branch in EventoMDFe_Xml.
int TipoEventoMDFe_Codigo(TTipoEventoMDFe pTipo)
{
    switch (pTipo) {
    case teCancelamento: return 110111;
    case teEncerramento: return 110112;
    case teInclusaoCondutor: return 110114;
    default: return 0;
    }
}

// ---------------------------------------------------------------- manifests

std::string TManifesto::XML() const
{
    // The most complete form wins: with the protocol, then signed, then as generated.
    if (!XMLProcessado.empty())
        return XMLProcessado;
    return !XMLAssinado.empty() ? XMLAssinado : XMLOriginal;
}

namespace {

// The manifest written from its model, with its QR code when the station has the consultation's address.
void Gerar(const TConfiguracoesMDFe& c, TManifesto& m)
{
    m.MDFe.Id.clear();
    // The QR text must be set before MDFe_GerarXml, which writes the model out. It is the
    // configured address followed by the key and the environment; without an address the model's
    // value is left as it is.
    if (const auto i = c.WebServices.Enderecos.find("MDFe/QRCode"); i != c.WebServices.Enderecos.end())
        m.MDFe.qrCodMDFe = i->second + "?chMDFe=" + MDFe_Chave(m.MDFe) + "&tpAmb=" + TipoAmbiente_Texto(m.MDFe.ide.tpAmb);
    m.XMLOriginal = MDFe_GerarXml(m.MDFe);
    m.MDFe.Id = "MDFe" + MDFe_Chave(m.MDFe);
    // A signature or protocol belongs to the text it was made for, so new text drops both and
    // XML() falls back to XMLOriginal.
    m.XMLAssinado.clear();
    m.XMLProcessado.clear();
    m.Carregada = false;
}

} // namespace

TManifesto& TManifestos::Add()
{
    TManifesto& m = m_lista.emplace_back();
    const TConfiguracoesMDFe& c = m_dono.Configuracoes;
    // These fields are filled once, when the manifest is added; a later change of the
    // configuration does not reach it.
    m.MDFe.ide.tpAmb = c.WebServices.Ambiente;
    m.MDFe.ide.tpEmis = c.Geral.FormaEmissao;
    m.MDFe.ide.cUF = UF_Codigo(c.WebServices.UF);
    return m;
}

bool TManifestos::LoadFromString(const std::string& pXml)
{
    // The manifest is filled apart and joins the list last, so a text that raises while being read
    // leaves the list untouched. Failure shows as an exception, as the result is true whenever the
    // method returns.
    TManifesto m;
    m.MDFe = MDFe_LerXml(pXml);
    m.XMLAssinado = MDFe_ElementoMDFe(pXml);
    m.XMLOriginal = m.XMLAssinado;
    // Only a text that carries a protocol with status 100 is kept whole as the processed document.
    if (m.MDFe.procMDFe.cStat == 100)
        m.XMLProcessado = pXml;
    // This flag makes Assinar sign the text as loaded instead of writing it again from the model.
    m.Carregada = true;
    m_lista.push_back(std::move(m));
    return true;
}

void TManifestos::GerarMDFe()
{
    // Loaded manifests are rewritten from the model as well, and lose their signature, protocol
    // and loaded mark.
    for (TManifesto& m : m_lista)
        Gerar(m_dono.Configuracoes, m);
}

void TManifestos::Assinar()
{
    for (TManifesto& m : m_lista) {
        // A manifest that was not loaded is generated again at each signing, so changes made to
        // the model since the last one get into the signed text.
        if (!m.Carregada || m.XMLOriginal.empty())
            Gerar(m_dono.Configuracoes, m);
        m.XMLAssinado = m_dono.Assinador().Assinar(m.XMLOriginal, "infMDFe");
    }
    if (m_dono.Configuracoes.Geral.Salvar)
        GravarXML();
}

void TManifestos::Validar()
{
    // The first document that fails raises and ends the loop, so the manifests after it are not
    // checked.
    for (const TManifesto& m : m_lista) {
        // The road modal rides as "any" in the manifest's schema: it has a schema of its own.
        m_dono.Validar(cEsquemaRodo, MDFe_RodoXml(m.MDFe));
        m_dono.Validar(cEsquemaMDFe, m.XMLAssinado.empty() ? m.XMLOriginal : m.XMLAssinado);
    }
}

bool TManifestos::VerificarAssinatura(std::string& pMotivo) const
{
    // Stops at the first signature that fails, with its reason in pMotivo; an empty list gives
    // true.
    for (const TManifesto& m : m_lista)
        if (!Assinatura_Verificar(m.XMLAssinado, pMotivo))
            return false;
    return true;
}

bool TManifestos::GravarXML()
{
    const std::string pasta = m_dono.Configuracoes.Arquivos.PathSalvar;
    if (pasta.empty())
        return false;
    std::error_code ec;
    // The error code keeps a failure here from throwing; a missing folder then shows when the file
    // cannot be written.
    std::filesystem::create_directories(pasta, ec);
    for (TManifesto& m : m_lista) {
        // The suffix tells the two forms apart, so the document with its protocol does not
        // overwrite the signed one of the same key.
        m.NomeArq = pasta + "/" + MDFe_Chave(m.MDFe) + (m.XMLProcessado.empty() ? "-mdfe.xml" : "-procMDFe.xml");
        std::ofstream f(m.NomeArq, std::ios::binary);
        f << m.XML();
        // Files written before the failing one stay on disk.
        if (!f.good())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- events

std::string EventoMDFe_Esquema(int pTpEvento)
{
    // Names the schema of the event's own detail, checked apart from the event's envelope. The
    // cases must follow the codes of TipoEventoMDFe_Codigo.
    switch (pTpEvento) {
    case 110111: return "evCancMDFe_v3.00.xsd";
    case 110112: return "evEncMDFe_v3.00.xsd";
    case 110114: return "evIncCondutorMDFe_v3.00.xsd";
    default: return "";
    }
}

std::string EventoMDFe_Xml(const TEventoMDFe& e, TpcnTipoAmbiente pAmbiente)
{
    // All the checks up to the protocol come before any XML is built; the substr calls below rely
    // on the 44 digits confirmed here.
    if (e.chMDFe.size() != 44 || !SoDigitosEvMdfe(e.chMDFe))
        throw ENFe("A chave de acesso do MDF-e não é válida: " + e.chMDFe);
    const int tp = TipoEventoMDFe_Codigo(e.tpEvento);
    if (tp == 0)
        throw ENFe("Tipo de evento de MDF-e não suportado: " + std::to_string(int(e.tpEvento)));
    if (e.nSeqEvento < 1 || e.nSeqEvento > 99)
        throw ENFe("O número de sequência do evento deve ser de 1 a 99: " + std::to_string(e.nSeqEvento));
    // With no author given, the issuer's CNPJ is taken from the key, where it fills the 14 digits
    // after the first 6 (state, year and month).
    const std::string doc = DFe_Digitos(e.CNPJCPF.empty() ? e.chMDFe.substr(6, 14) : e.CNPJCPF);
    if (doc.size() != 14 && doc.size() != 11)
        throw ENFe("O CNPJ do autor do evento não é válido: " + e.CNPJCPF);
    const TDetEventoMDFe& d = e.detEvento;
    // Including a driver is the one type that goes without the manifest's protocol.
    if (e.tpEvento != teInclusaoCondutor && (d.nProt.size() != 15 || !SoDigitosEvMdfe(d.nProt)))
        throw ENFe("O protocolo de autorização do MDF-e não é válido: " + d.nProt);

    pugi::xml_document x;
    pugi::xml_node ev = x.append_child("eventoMDFe");
    ev.append_attribute("xmlns") = cNamespaceMDFe;
    ev.append_attribute("versao") = cVersaoMDFe;
    pugi::xml_node inf = ev.append_child("infEvento");
    // For a cancellation with sequence 1 the Id is "ID", 110111, the key and "01": 2 + 6 + 44 + 2
    // = 54 characters. The sequence is padded here but not in nSeqEvento.
    inf.append_attribute("Id") = ("ID" + std::to_string(tp) + e.chMDFe + DFe_Zeros(e.nSeqEvento, 2)).c_str();
    inf.append_child("cOrgao").text() = e.chMDFe.substr(0, 2).c_str();
    inf.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
    inf.append_child(doc.size() == 14 ? "CNPJ" : "CPF").text() = doc.c_str();
    inf.append_child("chMDFe").text() = e.chMDFe.c_str();
    // One instant serves the whole event: a closing without a date of its own takes its day from
    // dh, so the two cannot fall on different sides of midnight.
    const TDateTime dh = e.dhEvento != 0 ? e.dhEvento : Now();
    inf.append_child("dhEvento").text() = NFe_DataHora(dh, NFe_FusoLocal(dh)).c_str();
    inf.append_child("tpEvento").text() = std::to_string(tp).c_str();
    inf.append_child("nSeqEvento").text() = std::to_string(e.nSeqEvento).c_str();
    pugi::xml_node det = inf.append_child("detEvento");
    det.append_attribute("versaoEvento") = cVersaoMDFe;
    if (e.tpEvento == teCancelamento) {
        // The length is measured after DFe_TextoDoLayout, since that is the text which goes into
        // the XML.
        const std::string just = DFe_TextoDoLayout(d.xJust);
        if (DFe_Caracteres(just) < 15 || DFe_Caracteres(just) > 255)
            throw ENFe("O texto da justificativa deve ter de 15 a 255 caracteres (tem " +
                       std::to_string(DFe_Caracteres(just)) + ").");
        pugi::xml_node c = det.append_child("evCancMDFe");
        c.append_child("descEvento").text() = "Cancelamento";
        c.append_child("nProt").text() = d.nProt.c_str();
        c.append_child("xJust").text() = just.c_str();
    } else if (e.tpEvento == teEncerramento) {
        pugi::xml_node c = det.append_child("evEncMDFe");
        c.append_child("descEvento").text() = "Encerramento";
        c.append_child("nProt").text() = d.nProt.c_str();
        c.append_child("dtEnc").text() = NFe_Data(d.dtEnc != 0 ? d.dtEnc : dh).c_str();
        c.append_child("cUF").text() = DFe_Zeros(d.cUF, 2).c_str();
        c.append_child("cMun").text() = DFe_Zeros(d.cMun, 7).c_str();
    } else {
        // Only teInclusaoCondutor can get here, as a type without a code was refused above.
        pugi::xml_node c = det.append_child("evIncCondutorMDFe");
        c.append_child("descEvento").text() = "Inclusao Condutor";
        pugi::xml_node cond = c.append_child("condutor");
        cond.append_child("xNome").text() = DFe_TextoDoLayout(d.xNome).c_str();
        cond.append_child("CPF").text() = DFe_Digitos(d.CPF).c_str();
    }
    return Xml_Gravar(x);
}

std::string EventoMDFe_Detalhe(const std::string& pEvento)
{
    pugi::xml_document x;
    if (!x.load_buffer(pEvento.data(), pEvento.size()))
        return "";
    const pugi::xml_node det = Xml_Procurar(x, "detEvento");
    // Text such as line breaks may come before the element, so the search goes on to the first
    // real element. A null node passes through these calls harmlessly and ends in the empty
    // result.
    pugi::xml_node proprio = det.first_child();
    while (proprio && proprio.type() != pugi::node_element)
        proprio = proprio.next_sibling();
    if (!proprio)
        return "";
    pugi::xml_document d;
    pugi::xml_node c = d.append_copy(proprio);
    // Inside the event the element inherits its namespace from eventoMDFe. Copied alone it would
    // lose it and no longer match its schema.
    c.prepend_attribute("xmlns") = cNamespaceMDFe;
    return Xml_Gravar(d);
}

TRetEventoMDFe RetEventoMDFe_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = ServicoNFe_Raiz(doc, pXml, "retEventoMDFe");
    const pugi::xml_node inf = Xml_Filho(r, "infEvento");
    TRetEventoMDFe a;
    ServicoNFe_CabecalhoLer(inf, a);
    a.cOrgao = Xml_Texto(inf, "cOrgao");
    a.chMDFe = Xml_Texto(inf, "chMDFe");
    a.xEvento = Xml_Texto(inf, "xEvento");
    a.dhRegEvento = Xml_Texto(inf, "dhRegEvento");
    a.nProt = Xml_Texto(inf, "nProt");
    a.tpEvento = DFe_Inteiro(Xml_Texto(inf, "tpEvento"));
    a.nSeqEvento = DFe_Inteiro(Xml_Texto(inf, "nSeqEvento"));
    // Kept on its own in the history: in the layout's namespace.
    a.XML = Xml_SemPrefixo(r);
    // The insertion point is right after the element's name, 14 characters in, which requires the
    // text to begin with that very tag, with no declaration or prefix before it.
    a.XML.insert(std::strlen("<retEventoMDFe"), std::string(" xmlns=\"") + cNamespaceMDFe + "\"");
    return a;
}

TRetMDFe RetMDFe_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = ServicoNFe_Raiz(doc, pXml, "retMDFe");
    TRetMDFe a;
    ServicoNFe_CabecalhoLer(r, a);
    // An answer without a protocol is a normal outcome: ComProtocolo tells Enviar to use the
    // status of the answer's header instead.
    if (const pugi::xml_node prot = Xml_Filho(r, "protMDFe")) {
        try {
            a.protMDFe = MDFe_ProtocoloLer(prot);
        } catch (const ENFe& e) {
            // The bad data came from the service, so the error is raised as an invalid answer and
            // not as a fault of the manifest.
            throw ERespostaInvalida(e.what());
        }
        a.ComProtocolo = true;
        a.XMLProt = Xml_SemPrefixo(prot);
    }
    return a;
}

std::string ProcEventoMDFe_Xml(const std::string& pEventoAssinado, const std::string& pRetEvento)
{
    // The parts are joined as text, which leaves the signed event unaltered. Neither may carry an
    // XML declaration, which is not allowed inside an element.
    return std::string("<procEventoMDFe xmlns=\"") + cNamespaceMDFe + "\" versao=\"" + cVersaoMDFe + "\">" +
           pEventoAssinado + pRetEvento + "</procEventoMDFe>";
}

std::string MDFe_Compactar(const std::string& pTexto)
{
    z_stream z{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own
    // format.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ENFe("O MDF-e não pôde ser compactado.");
    // deflateBound gives the worst case, so a single deflate call with Z_FINISH can take the whole
    // text.
    std::string gz(deflateBound(&z, uLong(pTexto.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pTexto.data()));
    z.avail_in = uInt(pTexto.size());
    z.next_out = reinterpret_cast<Bytef*>(gz.data());
    z.avail_out = uInt(gz.size());
    const int rc = deflate(&z, Z_FINISH);
    gz.resize(z.total_out);
    // The stream is released before the result is tested, so the throw below does not leak it.
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw ENFe("O MDF-e não pôde ser compactado.");
    // Base64 takes 4 characters for each 3 bytes begun, and EVP_EncodeBlock adds a final zero: 100
    // bytes need 4 * 34 + 1 = 137. It returns 136, without the zero, and the resize cuts the text
    // there.
    std::string b64(4 * ((gz.size() + 2) / 3) + 1, '\0');
    b64.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                      reinterpret_cast<const unsigned char*>(gz.data()), int(gz.size()))));
    return b64;
}

// ---------------------------------------------------------------- the component

const TAssinador& TComponenteMDFe::Assinador()
{
    // The certificate settings go to m_nfe before it is asked for the signer, and the serial
    // number it then holds is copied back. The reference returned comes from m_nfe.
    m_nfe.Configuracoes.Certificados = Configuracoes.Certificados;
    const TAssinador& a = m_nfe.Assinador();
    Configuracoes.Certificados.NumeroSerie = m_nfe.Configuracoes.Certificados.NumeroSerie;
    return a;
}

TServicoDfe TComponenteMDFe::Servico(const std::string& pServico)
{
    const auto& w = Configuracoes.WebServices;
    const auto i = w.Enderecos.find(pServico);
    // An address left empty counts as not configured.
    const bool tem = i != w.Enderecos.end() && !i->second.empty();
    if (!tem)
        throw EServicoNFe("O endereço do serviço " + pServico + " (MDF-e, UF " + w.UF + ", " +
                          (w.Ambiente == taProducao ? "produção" : "homologação") + ") não foi configurado.");
    // The whole configuration is copied first because m_nfe.Servico prepares the request; the
    // fields set after it replace the names with those of the MDF-e services.
    m_nfe.Configuracoes = Configuracoes;
    TServicoDfe s = m_nfe.Servico(pServico);
    s.Namespace = "http://www.portalfiscal.inf.br/mdfe/wsdl/" + pServico;
    // Every service other than the event one gets the reception names, so a service with another
    // operation needs its own case here.
    const bool evento = pServico == cServicoMDFeRecepcaoEvento;
    s.Operacao = evento ? "mdfeRecepcaoEvento" : "mdfeRecepcao";
    s.ElementoDados = "mdfeDadosMsg";
    s.ElementoResultado = evento ? "mdfeRecepcaoEventoResult" : "mdfeRecepcaoResult";
    s.Cabecalho = "<mdfeCabecMsg xmlns=\"" + s.Namespace + "\"><cUF>" + DFe_Zeros(UF_Codigo(w.UF), 2) +
                  "</cUF><versaoDados>" + cVersaoMDFe + "</versaoDados></mdfeCabecMsg>";
    return s;
}

void TComponenteMDFe::Validar(const std::string& pEsquema, const std::string& pXml) const
{
    const auto& cfg = Configuracoes;
    // Validation is optional: with it switched off or no schema folder set, the message passes
    // unchecked.
    if (!cfg.Geral.ValidarEsquema || cfg.Arquivos.PathSchemas.empty())
        return;
    const std::string achados = Esquema_Validar(cfg.Arquivos.PathSchemas + "/" + pEsquema, pXml);
    if (!achados.empty())
        throw ENFe("A mensagem não confere com o schema " + pEsquema + ":\n" + achados);
}

// Sends the first manifest of the list only, although signing and validation go over all of them,
// so an invalid second one also stops the sending.
bool TComponenteMDFe::Enviar(const std::string&)
{
    if (Manifestos.Count() == 0)
        throw ENFe("Nenhum MDF-e foi informado para o envio.");
    TManifesto& m = Manifestos[0];
    if (m.XMLAssinado.empty())
        Manifestos.Assinar();
    Manifestos.Validar();
    // EnvioWS keeps the readable signed text; what travels is its compressed form.
    EnvioWS = m.XMLAssinado;
    RetWS = ServicoNFe_Enviar(Servico(cServicoMDFeRecepcaoSinc), MDFe_Compactar(EnvioWS));
    Retorno = RetMDFe_Ler(RetWS);
    // The protocol of an earlier attempt is replaced even when none came. The header's status and
    // reason then take its place, so the caller finds a refusal in procMDFe too.
    m.MDFe.procMDFe = Retorno.ComProtocolo ? Retorno.protMDFe : TProtMDFe{};
    if (!Retorno.ComProtocolo) {
        m.MDFe.procMDFe.cStat = Retorno.cStat;
        m.MDFe.procMDFe.xMotivo = Retorno.xMotivo;
    }
    // Without confirmation this is emptied, and XML() gives the signed text again.
    m.XMLProcessado = m.Confirmado() ? MDFe_ProcXml(m.XMLAssinado, Retorno.XMLProt) : "";
    if (Configuracoes.Geral.Salvar)
        Manifestos.GravarXML();
    return m.Confirmado();
}

bool TComponenteMDFe::EnviarEvento(const std::string&)
{
    if (EventoMDFe.Count() == 0)
        throw ENFe("Nenhum evento foi informado para o envio.");
    // Answers follow the order of the events. If one raises, those already received stay in
    // Retorno.
    EventoMDFe.Retorno.clear();
    bool todos = true;
    for (TEventoMDFe& e : EventoMDFe.Evento) {
        // Each call builds and signs the event anew, whatever XMLAssinado held.
        e.XMLAssinado = Assinador().Assinar(EventoMDFe_Xml(e, Configuracoes.WebServices.Ambiente), "infEvento");
        Validar(cEsquemaEvento, e.XMLAssinado);
        Validar(EventoMDFe_Esquema(TipoEventoMDFe_Codigo(e.tpEvento)), EventoMDFe_Detalhe(e.XMLAssinado));
        EnvioWS = e.XMLAssinado;
        RetWS = ServicoNFe_Enviar(Servico(cServicoMDFeRecepcaoEvento), EnvioWS);
        const TRetEventoMDFe r = RetEventoMDFe_Ler(RetWS);
        // A refused event does not stop the next ones: statuses 135, 999, 135 leave three answers
        // and a false result.
        todos = todos && (r.cStat == 101 || r.cStat == 132 || r.cStat == 135 || r.cStat == 136);
        EventoMDFe.Retorno.push_back(r);
    }
    return todos;
}

} // namespace dfe
