/*
 * Signs one element of an XML document with the RSA key of a PKCS#12 file, and checks the
 * signature a document carries. The signer loads key and certificate once; each signing parses the
 * text, puts a signature template beside the target, lets xmlsec fill it in and serialises the
 * tree. Verification takes the key from the signature's own certificate. Both register Id
 * attributes before xmlsec resolves references, and report failures through a per-thread text
 * filled by the xmlsec callback.
 */
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/Certificado.h"
#include <cstring>
#include <mutex>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace dfe {

namespace {

// Erro writes it only while it is empty, so each operation clears it first; otherwise an older
// failure would be reported.
thread_local std::string tErro;

// xmlsec reports a failure at its origin and again in the callers on the way out, so the first
// report is kept. Null or empty parts are skipped: "f", null, "a", "m" gives "f a m".
void Erro(const char*, int, const char* func, const char* objeto, const char* assunto, int, const char* msg)
{
    if (!tErro.empty())
        return;
    for (const char* t : {func, objeto, assunto, msg})
        if (t && *t)
            tErro += (tErro.empty() ? "" : " ") + std::string(t);
}

// Owns the tree: nodes linked into it are freed with it, on exceptions too. A failed parse leaves
// doc null, which users must test.
struct Documento {
    xmlDocPtr doc = nullptr;
    explicit Documento(const std::string& xml)
    {
        doc = xmlReadMemory(xml.data(), int(xml.size()), nullptr, "UTF-8",
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    }
    ~Documento() { xmlFreeDoc(doc); }
};

struct Contexto {
    xmlSecDSigCtxPtr ctx;
    bool chaveEmprestada = false;  // signKey belongs to the signer: not destroyed with the context
    explicit Contexto(xmlSecKeysMngrPtr mngr = nullptr) : ctx(xmlSecDSigCtxCreate(mngr)) {}
    ~Contexto()
    {
        if (ctx && chaveEmprestada)
            ctx->signKey = nullptr;
        xmlSecDSigCtxDestroy(ctx);
    }
};

// Compares the local name only, so a namespace or prefix makes no difference.
bool LocalIgual(xmlNodePtr n, const char* nome)
{
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0;
}

// Searches depth first over n, its later siblings and their descendants, so the first match in
// document order wins.
xmlNodePtr Procurar(xmlNodePtr n, const char* nome)
{
    for (; n; n = n->next) {
        if (LocalIgual(n, nome))
            return n;
        if (xmlNodePtr f = Procurar(n->children, nome))
            return f;
    }
    return nullptr;
}

// Every Id attribute becomes an XML ID, so "#Id" references resolve within the document only.
void RegistrarIds(xmlDocPtr doc, xmlNodePtr n)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (xmlAttrPtr a = xmlHasProp(n, BAD_CAST "Id")) {
            xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
            if (v && !xmlGetID(doc, v))
                xmlAddID(nullptr, doc, v, a);
            xmlFree(v);
        }
        RegistrarIds(doc, n->children);
    }
}

std::string Texto(xmlDocPtr doc)
{
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr s = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveDoc(s, doc);
    // Closing flushes the output into the buffer, so it must come before the content is read.
    xmlSaveClose(s);
    std::string r(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r'))
        r.pop_back();
    return r;
}

} // namespace

void Assinatura_Iniciar()
{
    static std::once_flag uma;
    // If the block throws, the flag stays unset and the next call tries again.
    std::call_once(uma, [] {
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw EAssinatura("A biblioteca de assinaturas não pôde ser iniciada.");
        xmlSecErrorsSetCallback(Erro);
        // No line breaks between the tags nor inside the base64 values: the authorities refuse them.
        xmlSecBase64SetDefaultLineSize(1 << 24);
        xmlSecSetDefaultLineFeed(BAD_CAST "");
    });
}

struct TAssinador::Dados {
    xmlSecKeyPtr chave = nullptr;
    ~Dados() { xmlSecKeyDestroy(chave); }
};

TAssinador::TAssinador(const std::string& pPfx, const std::string& pSenha) : m(std::make_unique<Dados>())
{
    Assinatura_Iniciar();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pPfx.data());
    std::unique_ptr<PKCS12, void (*)(PKCS12*)> p12(d2i_PKCS12(nullptr, &p, long(pPfx.size())), PKCS12_free);
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    const bool lido = p12 && PKCS12_parse(p12.get(), pSenha.c_str(), &chave, &cert, nullptr) == 1 && chave && cert;
    ERR_clear_error();
    // Both handles get owners before the first throw, so a rejected file or key type leaks
    // neither.
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> k(chave, EVP_PKEY_free);
    std::unique_ptr<X509, void (*)(X509*)> c(cert, X509_free);
    if (!lido)
        throw ECertificado("O certificado não pôde ser lido: arquivo inválido ou senha incorreta.");
    if (EVP_PKEY_base_id(chave) != EVP_PKEY_RSA)
        throw ECertificado("A chave do certificado não é RSA: não assina documentos fiscais.");
    // Only the holder's certificate goes in KeyInfo, as the layout takes one X509Certificate.
    xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(k.get());
    if (!valor)
        throw EAssinatura("A chave do certificado não pôde ser usada.");
    // The key data now owns the EVP_PKEY; leaving it in k too would free it twice.
    k.release();
    m->chave = xmlSecKeyCreate();
    if (!m->chave || xmlSecKeySetValue(m->chave, valor) < 0) {
        xmlSecKeyDataDestroy(valor);
        throw EAssinatura("A chave do certificado não pôde ser usada.");
    }
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    // Each adopt call takes ownership of the certificate it gets, and c still frees the original,
    // hence two duplicates.
    X509* dono = X509_dup(cert);
    X509* lista = X509_dup(cert);
    if (!x509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, dono) < 0 ||
        xmlSecOpenSSLKeyDataX509AdoptCert(x509, lista) < 0 || xmlSecKeyAdoptData(m->chave, x509) < 0) {
        if (x509)
            xmlSecKeyDataDestroy(x509);
        throw EAssinatura("O certificado não pôde ser usado na assinatura.");
    }
}

TAssinador::~TAssinador() = default;

// Returns the whole document, without XML declaration, the signature being the last child of the
// target's parent. The first element named pElemento is signed; an Id of "A1" gives the reference
// "#A1". Without the element or its Id, EAssinatura is thrown.
std::string TAssinador::Assinar(const std::string& pXml, const std::string& pElemento) const
{
    tErro.clear();
    Documento d(pXml);
    if (!d.doc)
        throw EAssinatura("O documento a assinar não é um XML válido.");
    xmlNodePtr alvo = Procurar(xmlDocGetRootElement(d.doc), pElemento.c_str());
    xmlChar* id = alvo ? xmlGetProp(alvo, BAD_CAST "Id") : nullptr;
    if (!id) {
        throw EAssinatura("O documento não tem o elemento " + pElemento + " com Id a assinar.");
    }
    const std::string uri = std::string("#") + reinterpret_cast<const char*>(id);
    xmlFree(id);
    RegistrarIds(d.doc, xmlDocGetRootElement(d.doc));
    xmlNodePtr pai = alvo->parent;
    // Signatures already beside the target are removed, so signing again replaces instead of
    // adding. The next sibling is read before the node is freed.
    for (xmlNodePtr n = pai->children; n;) {
        xmlNodePtr proximo = n->next;
        if (LocalIgual(n, "Signature")) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        }
        n = proximo;
    }
    xmlNodePtr assinatura =
        xmlSecTmplSignatureCreate(d.doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    if (!assinatura)
        throw EAssinatura("A assinatura não pôde ser montada.");
    xmlAddChild(pai, assinatura);
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                     BAD_CAST uri.c_str(), nullptr);
    xmlNodePtr info = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
    xmlNodePtr x509 = info ? xmlSecTmplKeyInfoAddX509Data(info) : nullptr;
    // Transforms apply in the order added: the signature is left out, then the rest is
    // canonicalised into the bytes to digest. The empty certificate node is filled from the key
    // while signing.
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId) || !x509 ||
        !xmlSecTmplX509DataAddCertificate(x509))
        throw EAssinatura("A assinatura não pôde ser montada.");
    Contexto c;
    // The signer's own key, only read by the signature: no copy per document.
    c.ctx->signKey = m->chave;
    c.chaveEmprestada = true;
    c.ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    // Writes digest, signature value and certificate into the template nodes, so the tree
    // serialised below is already the signed one.
    if (xmlSecDSigCtxSign(c.ctx, assinatura) < 0)
        throw EAssinatura("O documento não pôde ser assinado" + (tErro.empty() ? "." : ": " + tErro));
    return Texto(d.doc);
}

// Bad input is answered with false and a reason in pMotivo, which stays empty on success; a failed
// library start throws EAssinatura instead.
bool Assinatura_Verificar(const std::string& pXml, std::string& pMotivo)
{
    Assinatura_Iniciar();
    tErro.clear();
    pMotivo.clear();
    Documento d(pXml);
    if (!d.doc) {
        pMotivo = "O documento não é um XML válido.";
        return false;
    }
    xmlNodePtr raiz = xmlDocGetRootElement(d.doc);
    xmlNodePtr assinatura = xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs);
    if (!assinatura) {
        pMotivo = "O documento não está assinado.";
        return false;
    }
    // The reference must be an element beside the signature: a signature of some other part proves nothing.
    xmlNodePtr ref = xmlSecFindNode(assinatura, xmlSecNodeReference, xmlSecDSigNs);
    xmlChar* uri = ref ? xmlGetProp(ref, BAD_CAST "URI") : nullptr;
    bool irmao = false;
    // Compares the text after "#": URI "#A1" needs a sibling element with Id "A1". An empty or
    // missing URI leaves irmao false.
    if (uri && uri[0] == '#')
        for (xmlNodePtr n = assinatura->parent->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE || n == assinatura)
                continue;
            xmlChar* id = xmlGetProp(n, BAD_CAST "Id");
            irmao = irmao || (id && xmlStrEqual(id, uri + 1));
            xmlFree(id);
        }
    xmlFree(uri);
    if (!irmao) {
        pMotivo = "A assinatura não se refere ao documento assinado.";
        return false;
    }
    RegistrarIds(d.doc, raiz);
    // Declared before the context so that it is destroyed after it.
    std::unique_ptr<xmlSecKeysMngr, void (*)(xmlSecKeysMngrPtr)> mngr(xmlSecKeysMngrCreate(), xmlSecKeysMngrDestroy);
    if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr.get()) < 0) {
        pMotivo = "A verificação não pôde ser iniciada.";
        return false;
    }
    Contexto c(mngr.get());
    // The key is the certificate the signature carries; whose certificate it is, the caller checks.
    c.ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    c.ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    // A negative result means the check could not be carried out; a digest or signature mismatch
    // returns normally and shows in the status tested below.
    if (xmlSecDSigCtxVerify(c.ctx, assinatura) < 0) {
        pMotivo = "A assinatura não pôde ser verificada" + (tErro.empty() ? "." : ": " + tErro);
        return false;
    }
    if (c.ctx->status != xmlSecDSigStatusSucceeded) {
        pMotivo = "A assinatura não confere com o documento.";
        return false;
    }
    return true;
}

// Scans the text without parsing it or checking the signature. The searched text has 12
// characters: with the element at the very start and the value "abc=", i is 1, inicio 13 and fim
// 17. No match, or no "<" after it, gives an empty string.
std::string Assinatura_DigestValue(const std::string& pXml)
{
    const size_t i = pXml.find("DigestValue>");
    if (i == std::string::npos)
        return "";
    const size_t inicio = i + 12, fim = pXml.find('<', inicio);
    return fim == std::string::npos ? "" : pXml.substr(inicio, fim - inicio);
}

} // namespace dfe
