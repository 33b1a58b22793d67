// AssinaturaDireta.h - the NF-e signature made by the bare signature library on a document's bytes: the same
// template as the component's (C14N, RSA-SHA1, SHA-1, the certificate in KeyInfo) over infNFe (or another
// layout's element and namespace: infMDFe), with a key loaded once by the caller.
#pragma once
#include "plataforma/dfe/NFe.h"
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <stdexcept>
#include <string>

// The bare library's signature of the same bytes; with copiar, on a copy of the key made for it.
inline std::string AssinarDireto(const std::string& xml, xmlSecKeyPtr chave, bool copiar = true,
                                 const char* elemento = "infNFe", const char* ns = dfe::cNamespaceNFe)
{
    xmlDocPtr doc = xmlReadMemory(xml.data(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    xmlNodePtr inf = xmlSecFindChild(raiz, BAD_CAST elemento, BAD_CAST ns);
    xmlAttrPtr id = xmlHasProp(inf, BAD_CAST "Id");
    xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
    xmlAddID(nullptr, doc, valor, id);
    const std::string uri = std::string("#") + reinterpret_cast<const char*>(valor);
    xmlFree(valor);
    xmlNodePtr assinatura =
        xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    xmlAddChild(raiz, assinatura);
    xmlNodePtr ref =
        xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr, BAD_CAST uri.c_str(), nullptr);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlSecTmplX509DataAddCertificate(
        xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr)));
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = copiar ? xmlSecKeyDuplicate(chave) : chave;
    if (xmlSecDSigCtxSign(ctx, assinatura) < 0)
        throw std::runtime_error("a assinatura direta falhou");
    if (!copiar)
        ctx->signKey = nullptr;
    xmlSecDSigCtxDestroy(ctx);
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr s = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveDoc(s, doc);
    xmlSaveClose(s);
    std::string r(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    xmlFreeDoc(doc);
    return r;
}

// The Signature element of a signed text; empty without one.
inline std::string Assinatura(const std::string& xml)
{
    const size_t i = xml.find("<Signature "), f = xml.find("</Signature>");
    return i == std::string::npos || f == std::string::npos ? "" : xml.substr(i, f + 12 - i);
}

