/*
 * Carries a store's NF-e and NFC-e documents from model or loaded XML through key, totals,
 * signature and schema check to the web services, and files the protocols that come back. The
 * document list and each service object hold a reference to the component that owns them and read
 * its configuration at the moment of the call, so a changed setting counts from the next call on.
 * TComponenteNFe::Enviar runs the whole path: sign what is unsigned, check, send the lot and, for
 * a receipt, query the result. Protocols are matched to documents by access key, not by position.
 * Loaded schemas are shared by the whole process under a lock, while loaded signers are cached per
 * thread.
 */
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/sistema/Relogio.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <mutex>
#include <openssl/sha.h>

namespace dfe {

namespace {

// A file that cannot be opened gives an empty string rather than an error; callers test for
// existence or emptiness themselves.
std::string LerArquivo(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The NFe element without its signature: the bytes a new signature covers.
std::string SemAssinatura(const std::string& nfe)
{
    // Cuts from the opening of the signature through its closing tag, whose 12 characters are the
    // f + 12 below. All other bytes stay as they came, and a text without both tags is returned
    // whole.
    const size_t i = nfe.find("<Signature");
    const size_t f = nfe.find("</Signature>");
    if (i == std::string::npos || f == std::string::npos)
        return nfe;
    return nfe.substr(0, i) + nfe.substr(f + 12);
}

// A loaded schema, kept for the run: parsing the layout's schemas costs more than a validation.
class Esquemas {
public:
    // The function's static is built on first use, once even with several threads calling, so
    // every validation shares one cache.
    static Esquemas& Um()
    {
        static Esquemas e;
        return e;
    }
    // Empty when valid; otherwise the findings, one a line.
    std::string Validar(const std::string& arquivo, const std::string& xml)
    {
        // The lock is held through the whole validation, not just the map lookup, so validations
        // run one at a time in the process.
        std::lock_guard<std::mutex> l(m_trava);
        // Indexing inserts a null entry for a file not seen before; the null is what tells that
        // the schema still has to be parsed.
        xmlSchemaPtr& s = m_esquemas[arquivo];
        if (!s) {
            xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(arquivo.c_str());
            s = p ? xmlSchemaParse(p) : nullptr;
            xmlSchemaFreeParserCtxt(p);
            if (!s) {
                // The null entry is taken out again before raising, so a later call tries the file
                // afresh and the map holds loaded schemas only.
                m_esquemas.erase(arquivo);
                throw ENFe("O schema " + arquivo + " não pôde ser lido.");
            }
        }
        // NONET keeps the parser from fetching anything over the network, and the other two flags
        // keep libxml2 from printing its errors; a malformed text shows up as a null document.
        xmlDocPtr doc = xmlReadMemory(xml.data(), int(xml.size()), nullptr, "UTF-8",
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!doc)
            return "O documento não é um XML válido.";
        std::string achados;
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(s);
        // libxml2 takes a plain function pointer, so the lambda captures nothing and reaches
        // achados through the context pointer. It runs once per finding, during
        // xmlSchemaValidateDoc.
        xmlSchemaSetValidStructuredErrors(
            v,
            [](void* destino, xmlErrorPtr e) {
                auto* a = static_cast<std::string*>(destino);
                std::string m = e->message ? e->message : "";
                // libxml2 ends its messages with a line break; it is stripped so that findings
                // join with exactly one between them.
                while (!m.empty() && (m.back() == '\n' || m.back() == '\r'))
                    m.pop_back();
                *a += (a->empty() ? "" : "\n") + m;
            },
            &achados);
        const int rc = xmlSchemaValidateDoc(v, doc);
        xmlSchemaFreeValidCtxt(v);
        xmlFreeDoc(doc);
        // Callers read an empty text as valid, so a failure that produced no message must still
        // return one.
        if (rc != 0 && achados.empty())
            achados = "O documento não confere com o schema.";
        return achados;
    }

private:
    // Runs at program exit, when the static is destroyed; until then a validation context may
    // point into any of these schemas.
    ~Esquemas()
    {
        for (auto& [k, s] : m_esquemas)
            xmlSchemaFree(s);
    }
    std::mutex m_trava;
    std::map<std::string, xmlSchemaPtr> m_esquemas;
};

// Two lowercase digits per byte, high half first: the byte 0xAF gives "af".
std::string Hex(const unsigned char* d, size_t n)
{
    static const char* h = "0123456789abcdef";
    std::string r;
    for (size_t i = 0; i < n; ++i) {
        r += h[d[i] >> 4];
        r += h[d[i] & 15];
    }
    return r;
}

// The protocols of an answer go to the documents of their keys.
void Protocolos(TNotasFiscais& notas, const std::vector<TProtNFe>& prots)
{
    // Every document with the key takes the whole protocol, refusals included, so a document's
    // cStat has to be read before it is taken as authorised. A protocol whose key is not in the
    // list is passed over.
    for (const TProtNFe& p : prots)
        for (int i = 0; i < notas.Count(); ++i)
            if (NFe_Chave(notas[i].NFe) == p.chNFe)
                notas[i].NFe.procNFe = p;
}

// Seconds as text to milliseconds: "3" gives 3000. Empty, non-numeric or out-of-range text gives
// 0, so a strange average time in an answer does not break the sending.
int Milissegundos(const std::string& tMed)
{
    try {
        return tMed.empty() ? 0 : std::stoi(tMed) * 1000;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// ------------------------------------------------------------------ documents

std::string TNotaFiscal::XMLProcessado() const
{
    // The nfeProc needs both halves, the signed document and its protocol. It is put together on
    // each call, so it follows whatever the two fields hold at that moment.
    if (NFe.procNFe.XML.empty() || XMLAssinado.empty())
        return "";
    return NFe_ProcXml(XMLAssinado, NFe.procNFe.XML);
}

std::string TNotaFiscal::XML() const
{
    if (const std::string proc = XMLProcessado(); !proc.empty())
        return proc;
    return XMLAssinado.empty() ? XMLOriginal : XMLAssinado;
}

bool TNotaFiscal::Confirmada() const
{
    return NFe.procNFe.cStat == 100 || NFe.procNFe.cStat == 150;
}

TNotaFiscal& TNotasFiscais::Add()
{
    // The configuration is copied into the document here: a model, environment, state or emission
    // type changed afterwards does not reach documents already added.
    const TConfiguracoesNFe& c = m_dono.Configuracoes;
    TNotaFiscal& n = m_notas.emplace_back();
    n.NFe.ide.modelo = c.Geral.ModeloDF;
    n.NFe.ide.tpAmb = c.WebServices.Ambiente;
    n.NFe.ide.tpEmis = c.Geral.FormaEmissao;
    n.NFe.ide.cUF = UF_Codigo(c.WebServices.UF);
    n.NFe.ide.tpImp = c.Geral.ModeloDF == moNFCe ? tiNFCe : tiRetrato;
    return n;
}

void TNotasFiscais::Clear()
{
    m_notas.clear();
}

bool TNotasFiscais::LoadFromString(const std::string& pXml)
{
    // Built aside and appended last, so a text that fails to parse raises with the list unchanged.
    TNotaFiscal n;
    n.NFe = NFe_LerXml(pXml);
    const std::string elemento = NFe_ElementoNFe(pXml);
    // The loaded bytes without their signature are what Assinar signs again; the signed element is
    // kept apart in XMLAssinado only when the text brought a signature.
    n.XMLOriginal = SemAssinatura(elemento);
    if (elemento.find("<Signature") != std::string::npos)
        n.XMLAssinado = elemento;
    n.Carregada = true;
    m_notas.push_back(std::move(n));
    return true;
}

bool TNotasFiscais::LoadFromFile(const std::string& pArquivo)
{
    if (!std::filesystem::exists(pArquivo))
        throw ENFe("O arquivo " + pArquivo + " não foi encontrado.");
    LoadFromString(LerArquivo(pArquivo));
    // Relies on LoadFromString appending at the end: the last document is the one just read.
    m_notas.back().NomeArq = pArquivo;
    return true;
}

void TNotasFiscais::Gerar(TNotaFiscal& n)
{
    // The steps depend on each other: the supplement is emptied so no earlier QR code is written,
    // then totals, then the key, and the QR code takes both of these. Everything is written to
    // XMLOriginal last.
    TNFe& nfe = n.NFe;
    nfe.infNFeSupl = {};
    // The QR code carries vNF: the totals first.
    NFe_Totalizar(nfe);
    NFe_GerarChave(nfe);
    if (nfe.ide.modelo == moNFCe) {
        const TConfiguracoesNFe& c = m_dono.Configuracoes;
        if (c.Geral.IdCSC.empty() || c.Geral.CSC.empty())
            throw ENFe("O identificador e o CSC da NFC-e não foram informados.");
        // The "65/" prefix makes Endereco look under the NFC-e model whatever model the component
        // is configured for; a missing address raises before anything is signed.
        const std::string qr = m_dono.Endereco("65/QRCode"), url = m_dono.Endereco("65/URLChave");
        std::string digVal;
        if (nfe.ide.tpEmis == teOffLine) {
            // Off line the code carries the digest of the signed document: signed once without it.
            digVal = Assinatura_DigestValue(m_dono.Assinador().Assinar(NFe_GerarXml(nfe)));
        }
        nfe.infNFeSupl.qrCode = NFCe_QrCode(qr, NFe_Chave(nfe), nfe.ide.tpAmb, nfe.ide.tpEmis, nfe.ide.dhEmi,
                                            nfe.total.ICMSTot.vNF, digVal, c.Geral.IdCSC, c.Geral.CSC);
        nfe.infNFeSupl.urlChave = url;
    }
    n.XMLOriginal = NFe_GerarXml(nfe);
    // The former signature covered the former bytes, so it goes. Clearing Carregada makes the next
    // Assinar write the document from the model again.
    n.XMLAssinado.clear();
    n.Carregada = false;
}

void TNotasFiscais::GerarNFe()
{
    // Loaded documents are rewritten too: after this call their loaded bytes and signature are
    // replaced by what the model gives.
    for (TNotaFiscal& n : m_notas)
        Gerar(n);
}

void TNotasFiscais::Assinar()
{
    for (TNotaFiscal& n : m_notas) {
        // A document not loaded from XML is generated anew even if GerarNFe has just run, so
        // changes made to the model since then enter the signature. A loaded one keeps its bytes,
        // and changes to its model are not signed.
        if (!n.Carregada || n.XMLOriginal.empty())
            Gerar(n);
        n.XMLAssinado = m_dono.Assinador().Assinar(n.XMLOriginal);
    }
    if (m_dono.Configuracoes.Geral.Salvar)
        GravarXML();
}

void TNotasFiscais::ValidarTotais()
{
    std::string achados;
    for (TNotaFiscal& n : m_notas) {
        // Alertas is overwritten for each document, so a corrected one loses its old findings. The
        // loop goes through the whole list before raising, and one error reports every document.
        n.Alertas = NFe_TotaisConferir(n.NFe);
        if (!n.Alertas.empty())
            achados += (achados.empty() ? "" : "\n") + n.Alertas;
    }
    if (!achados.empty())
        throw ENFe("Falha na validação dos dados da nota:\n" + achados);
}

void TNotasFiscais::Validar()
{
    // Totals come first and raise on their own, so the schema check is reached with Alertas empty
    // and can reuse the field.
    ValidarTotais();
    std::string achados;
    const std::string pasta = m_dono.Configuracoes.Arquivos.PathSchemas;
    if (pasta.empty())
        throw ENFe("A pasta dos schemas da NF-e não foi configurada.");
    for (TNotaFiscal& n : m_notas) {
        // The signed text is preferred because it is the one that gets sent; the generated one
        // stands in when nothing is signed yet.
        n.Alertas =
            Esquemas::Um().Validar(pasta + "/nfe_v4.00.xsd", n.XMLAssinado.empty() ? n.XMLOriginal : n.XMLAssinado);
        if (!n.Alertas.empty())
            achados += (achados.empty() ? "" : "\n") + n.Alertas;
    }
    if (!achados.empty())
        throw ENFe("Falha na validação dos dados da nota:\n" + achados);
}

bool TNotasFiscais::VerificarAssinatura(std::string& pMotivo) const
{
    // Stops at the first document that is unsigned or does not verify, with its reason in pMotivo;
    // an empty list returns true.
    pMotivo.clear();
    for (const TNotaFiscal& n : m_notas) {
        if (n.XMLAssinado.empty()) {
            pMotivo = "A nota " + std::to_string(n.NFe.ide.nNF) + " não está assinada.";
            return false;
        }
        if (!Assinatura_Verificar(n.XMLAssinado, pMotivo))
            return false;
    }
    return true;
}

bool TNotasFiscais::GravarXML(const std::string& pPasta)
{
    const std::string pasta = pPasta.empty() ? m_dono.Configuracoes.Arquivos.PathSalvar : pPasta;
    if (pasta.empty())
        return false;
    std::error_code ec;
    // An error here is not examined: if the folder is really missing, opening the file below fails
    // and the result turns false.
    std::filesystem::create_directories(pasta, ec);
    bool tudo = true;
    for (TNotaFiscal& n : m_notas) {
        const std::string chave = NFe_Chave(n.NFe);
        // A document without a key has no file name. It is skipped and makes the result false, but
        // the others are still saved.
        if (chave.empty()) {
            tudo = false;
            continue;
        }
        // The suffix follows the content XML() will give, so a document saved once signed and
        // again once it has a protocol leaves two files: the key with "-nfe.xml" and with
        // "-procNFe.xml".
        const bool proc = !n.XMLProcessado().empty();
        const std::string arquivo = pasta + "/" + chave + (proc ? "-procNFe.xml" : "-nfe.xml");
        // Written whole under another name and then renamed: no half file takes the document's name.
        const std::string temp = arquivo + ".tmp";
        {
            // The inner block closes the stream before the rename. The flush also catches a file
            // that could not be opened, since the stream is then already in a failed state.
            std::ofstream f(temp, std::ios::binary | std::ios::trunc);
            f << n.XML();
            if (!f.flush()) {
                tudo = false;
                continue;
            }
        }
        std::filesystem::rename(temp, arquivo, ec);
        if (ec) {
            std::filesystem::remove(temp, ec);
            tudo = false;
            continue;
        }
        n.NomeArq = arquivo;
    }
    return tudo;
}

// Uses the same cache as TNotasFiscais::Validar, so a schema loaded by either is ready for the
// other.
std::string Esquema_Validar(const std::string& pArquivo, const std::string& pXml)
{
    return Esquemas::Um().Validar(pArquivo, pXml);
}

// ------------------------------------------------------------------ web services

bool TNFeStatusServico::Executar()
{
    const TConfiguracoesNFe& c = m_dono.Configuracoes;
    EnvioWS = ConsStatServ_Xml(c.WebServices.Ambiente, UF_Codigo(c.WebServices.UF));
    RetWS = ServicoNFe_Enviar(m_dono.Servico(cServicoStatus), EnvioWS);
    // Assigns the base part of this object, so the parsed fields are read directly from the
    // service. RetWS is stored before the parsing and keeps the raw text if that raises.
    static_cast<TRetConsStatServ&>(*this) = RetConsStatServ_Ler(RetWS);
    return true;
}

bool TNFeRetRecepcao::Executar()
{
    const TConfiguracoesNFe::TWebServices& w = m_dono.Configuracoes.WebServices;
    // Resolved once for all the attempts; a missing address raises before the first query.
    const TServicoDfe servico = m_dono.Servico(cServicoRetAutorizacao);
    EnvioWS = ConsReciNFe_Xml(w.Ambiente, Recibo);
    const int tentativas = w.Tentativas > 0 ? w.Tentativas : 5;
    for (int i = 0; i < tentativas; ++i) {
        // No wait comes before the first query: that one belongs to TNFeEnvio::Executar. With 5
        // attempts and an interval of 1000 ms, a lot that stays in process costs at most 4 waits,
        // 4 seconds, besides the exchanges.
        if (i > 0 && w.IntervaloTentativas > 0)
            Sleep(w.IntervaloTentativas);
        RetWS = ServicoNFe_Enviar(servico, EnvioWS);
        static_cast<TRetConsReciNFe&>(*this) = RetConsReciNFe_Ler(RetWS);
        if (cStat == 104) {
            Protocolos(m_dono.NotasFiscais, protNFe);
            if (m_dono.Configuracoes.Geral.Salvar)
                m_dono.NotasFiscais.GravarXML();
            return true;
        }
        if (cStat != 105)
            return false;  // the lot was not found or was refused
    }
    // Attempts used up with the lot still in process: cStat stays 105, which tells this from a
    // refusal, and Recibo is kept, so Executar can be called again.
    return false;
}

bool TNFeEnvio::Executar()
{
    TNotasFiscais& notas = m_dono.NotasFiscais;
    const TConfiguracoesNFe::TWebServices& w = m_dono.Configuracoes.WebServices;
    std::vector<std::string> nfes;
    for (int i = 0; i < notas.Count(); ++i) {
        // The whole list is checked before anything is sent: one unsigned document stops the lot.
        if (notas[i].XMLAssinado.empty())
            throw ENFe("A nota " + std::to_string(notas[i].NFe.ide.nNF) + " não está assinada.");
        nfes.push_back(notas[i].XMLAssinado);
    }
    if (nfes.empty())
        throw ENFe("Nenhuma nota foi carregada para o envio.");
    if (Sincrono && nfes.size() > 1)
        throw ENFe("O envio síncrono leva uma nota só por lote.");
    EnvioWS = EnviNFe_Xml(Lote, Sincrono, nfes);
    RetWS = ServicoNFe_Enviar(m_dono.Servico(cServicoAutorizacao), EnvioWS);
    static_cast<TRetEnviNFe&>(*this) = RetEnviNFe_Ler(RetWS);
    // 104 says that the lot was processed, not that its documents were authorised; that is in each
    // document's own protocol.
    if (cStat == 104) {
        Protocolos(notas, protNFe);
        if (m_dono.Configuracoes.Geral.Salvar)
            notas.GravarXML();
        return true;
    }
    if (cStat != 103)
        return false;
    // Asynchronous: the result is asked for with the receipt.
    int espera = w.AguardarConsultaRet;
    // The longer of the configured wait and the service's average time: with 1000 ms configured
    // and a tMed of "3", the wait is 3000 ms.
    if (w.AjustaAguardaConsultaRet)
        espera = std::max(espera, Milissegundos(tMed));
    if (espera > 0)
        Sleep(espera);
    // From here the answer is in WebServices.Retorno; this object keeps the receipt's own, with
    // cStat 103.
    m_dono.WebServices.Retorno.Recibo = nRec;
    return m_dono.WebServices.Retorno.Executar();
}

bool TNFeConsulta::Executar()
{
    TNotasFiscais& notas = m_dono.NotasFiscais;
    std::string chave = NFeChave;
    // Without a key given, the first document of the list is queried; with an empty list the key
    // stays empty and the length test below raises.
    if (chave.empty() && notas.Count() > 0)
        chave = NFe_Chave(notas[0].NFe);
    if (chave.size() != 44)
        throw ENFe("A chave de acesso a consultar não é válida: " + chave);
    EnvioWS = ConsSitNFe_Xml(m_dono.Configuracoes.WebServices.Ambiente, chave);
    RetWS = ServicoNFe_Enviar(m_dono.Servico(cServicoConsultaProtocolo), EnvioWS);
    static_cast<TRetConsSitNFe&>(*this) = RetConsSitNFe_Ler(RetWS);
    Protocolo = !nProtEvento.empty() ? nProtEvento : protNFe.nProt;
    // Guards the documents from an answer without a protocol, which would otherwise be offered to
    // them as an empty one.
    if (ComProtNFe)
        Protocolos(notas, {protNFe});
    // True means that an answer was read, whatever its cStat.
    return true;
}

// ------------------------------------------------------------------ component

TComponenteNFe::TComponenteNFe() = default;
TComponenteNFe::~TComponenteNFe() = default;

bool TComponenteNFe::Enviar(const std::string& pLote, bool, bool pSincrono, bool)
{
    // One unsigned document is enough to have Assinar sign the entire list, those already signed
    // included; hence the break after it.
    for (int i = 0; i < NotasFiscais.Count(); ++i)
        if (NotasFiscais[i].XMLAssinado.empty()) {
            NotasFiscais.Assinar();
            break;
        }
    // The totals are checked on both branches, as Validar begins with them. The folder is tested
    // here because Validar raises without one, while sending goes on without the schema check.
    if (Configuracoes.Geral.ValidarEsquema && !Configuracoes.Arquivos.PathSchemas.empty())
        NotasFiscais.Validar();
    else
        NotasFiscais.ValidarTotais();
    WebServices.Enviar.Lote = pLote;
    WebServices.Enviar.Sincrono = pSincrono;
    return WebServices.Enviar.Executar();
}

bool TComponenteNFe::Consultar(const std::string& pChave)
{
    // Set even when empty, so a key left from an earlier query is not asked for again.
    WebServices.Consulta.NFeChave = pChave;
    return WebServices.Consulta.Executar();
}

TCertificadoA1 TComponenteNFe::Certificado() const
{
    // The bytes win over the file when both are set, the same order as in Assinador and Servico.
    // Each call reads the certificate again.
    const TConfiguracoesNFe::TCertificados& c = Configuracoes.Certificados;
    if (!c.DadosPFX.empty())
        return Certificado_LerDados(c.DadosPFX, c.Senha);
    if (!c.ArquivoPFX.empty())
        return Certificado_Ler(c.ArquivoPFX, c.Senha);
    throw ECertificado("O certificado da loja não foi configurado.");
}

TDateTime TComponenteNFe::CertificadoVencimento() const
{
    // The expiry is given in the machine's local time zone; struct tm counts years from 1900 and
    // months from 0, hence the two additions.
    const std::time_t t = Certificado().ValidoAte;
    struct tm local {};
    localtime_r(&t, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

namespace {

// A certificate's signer and dates, read once per thread: reading a PKCS#12 derives its keys from the password,
// most of a document's signature, and the road makes a component per document. Per thread, so no key is ever
// shared by two signatures at once.
struct TAssinadorLido {
    std::shared_ptr<const TAssinador> assinador;
    std::string numeroSerie;
    std::time_t validoDe = 0, validoAte = 0;
};

TAssinadorLido AssinadorLer(const std::string& pDe, const std::string& pPfx, const std::string& pSenha)
{
    thread_local std::map<std::string, TAssinadorLido> lidos;  // by the digest of certificate and password
    // The copy returned shares the same signer through its shared_ptr; nothing is read or derived
    // again.
    if (const auto i = lidos.find(pDe); i != lidos.end())
        return i->second;
    TAssinadorLido r;
    r.assinador = std::make_shared<const TAssinador>(pPfx, pSenha);
    const TCertificadoA1 dados = Certificado_LerDados(pPfx, pSenha);
    r.numeroSerie = dados.NumeroSerie;
    r.validoDe = dados.ValidoDe;
    r.validoAte = dados.ValidoAte;
    // Clearing drops only the cache's share: a component still holding one of these signers keeps
    // it alive through its own shared_ptr.
    if (lidos.size() >= 16)
        lidos.clear();  // a few stores' certificates at most; a renewed one leaves the old behind
    lidos[pDe] = r;
    return r;
}

} // namespace

const TAssinador& TComponenteNFe::Assinador()
{
    const TConfiguracoesNFe::TCertificados& c = Configuracoes.Certificados;
    // A certificate file is read on every call, so a file replaced under the same name changes the
    // digest and is loaded without a restart.
    const std::string pfx = !c.DadosPFX.empty() ? c.DadosPFX : c.ArquivoPFX.empty() ? "" : LerArquivo(c.ArquivoPFX);
    if (pfx.empty())
        throw ECertificado("O certificado da loja não foi configurado.");
    // Which certificate and password the signer holds, as a digest: neither is kept in the clear here.
    const std::string dados = pfx + std::string(1, '\0') + c.Senha;
    unsigned char sha[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), sha);
    const std::string de = Hex(sha, sizeof sha);
    if (!m_assinador || de != m_assinadorDe) {
        const TAssinadorLido lido = AssinadorLer(de, pfx, c.Senha);
        m_assinador = lido.assinador;
        m_assinadorDe = de;
        Configuracoes.Certificados.NumeroSerie = lido.numeroSerie;
        m_validoDe = lido.validoDe;
        m_validoAte = lido.validoAte;
    }
    // Checked on every call and not only when loading, because a certificate may expire while the
    // signer is kept. The instant of m_validoAte itself already counts as expired.
    if (c.VerificarValidade) {
        const std::time_t agora = std::time(nullptr);
        if (agora < m_validoDe)
            throw ECertificado("O certificado ainda não é válido.");
        if (agora >= m_validoAte)
            throw ECertificado("O certificado está vencido.");
    }
    // The reference is to the signer m_assinador holds; a later call that finds another
    // certificate replaces it, so take the signer anew for each use instead of storing it.
    return *m_assinador;
}

std::string TComponenteNFe::Endereco(const std::string& pChave) const
{
    // Tries keys from the most to the least specific. For "65/QRCode" under teSVCRS:
    // "SVCRS/65/QRCode", "SVCRS/QRCode", "65/QRCode", "QRCode"; under normal emission just the
    // last two. A prefix in the key takes the place of the configured model.
    const auto& e = Configuracoes.WebServices.Enderecos;
    const std::string modelo = ModeloDF_Texto(Configuracoes.Geral.ModeloDF);
    std::string servico = pChave, prefixo;
    if (const size_t barra = pChave.find('/'); barra != std::string::npos) {
        prefixo = pChave.substr(0, barra);
        servico = pChave.substr(barra + 1);
    }
    std::vector<std::string> chaves;
    const TpcnTipoEmissao tp = Configuracoes.Geral.FormaEmissao;
    const std::string svc = tp == teSVCAN ? "SVCAN" : tp == teSVCRS ? "SVCRS" : "";
    const std::string m = prefixo.empty() ? modelo : prefixo;
    if (!svc.empty())
        chaves.push_back(svc + "/" + m + "/" + servico), chaves.push_back(svc + "/" + servico);
    chaves.push_back(m + "/" + servico);
    chaves.push_back(servico);
    for (const std::string& k : chaves)
        if (auto i = e.find(k); i != e.end() && !i->second.empty())
            return i->second;
    throw EServicoNFe("O endereço do serviço " + servico + " (" + ModeloDF_Descricao(Configuracoes.Geral.ModeloDF) +
                      ", UF " + Configuracoes.WebServices.UF + ", " +
                      (Configuracoes.WebServices.Ambiente == taProducao ? "produção" : "homologação") +
                      ") não foi configurado.");
}

TServicoDfe TComponenteNFe::Servico(const std::string& pServico) const
{
    const TConfiguracoesNFe::TWebServices& w = Configuracoes.WebServices;
    const TConfiguracoesNFe::TCertificados& c = Configuracoes.Certificados;
    TServicoDfe s;
    // Comes first among the settings that can fail: a service without an address raises here.
    s.Endereco = Endereco(pServico);
    s.Namespace = ServicoNFe_Namespace(pServico);
    s.Operacao = ServicoNFe_Operacao(pServico);
    s.Certificado.Dados = c.DadosPFX;
    // The file is passed on only when there are no bytes, so the exchange gets one source for the
    // certificate.
    s.Certificado.Arquivo = c.DadosPFX.empty() ? c.ArquivoPFX : "";
    s.Certificado.Senha = c.Senha;
    s.CertificadosCA = w.CertificadosCA;
    // Zero or a negative limit becomes 15000 ms, so neither can be used to ask for no limit.
    s.TempoMs = w.TimeOut > 0 ? w.TimeOut : 15000;
    s.TlsMinimo = w.SSLType == tlsTLSv1_3 ? 13 : 12;
    if (!w.ProxyHost.empty()) {
        // The port is optional: host "proxy" with port "3128" gives "proxy:3128", and without a
        // port just "proxy". User and password are passed on only when a proxy host is set.
        s.Proxy = w.ProxyHost + (w.ProxyPort.empty() ? "" : ":" + w.ProxyPort);
        s.ProxyUsuario = w.ProxyUser;
        s.ProxySenha = w.ProxyPass;
    }
    return s;
}

} // namespace dfe
