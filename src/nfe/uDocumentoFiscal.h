// uDocumentoFiscal.h - the fiscal document of a saved sale, by the sale's key (store, order) on one connection:
// built, signed, sent and stored as separate calls, and what the NOTA01 row keeps of it. No form, no box: the
// callers (the closings, the order road, the resend, the follow-up program) show what it answers.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/SysUtils.h"
#include <string>

namespace nfe {

// Which stored XML is meant: the signed XML as sent (Xml) or the XML with the authorisation protocol (XmlDest).
enum TNFeTipoXml { tpXml, tpXmlDest };

// The authority did not answer (refused, timed out, no address, TLS): the document stays stored for the resend.
class ESemComunicacao : public Exception {
public:
    using Exception::Exception;
};

// The sale's key, one name all the way to the NOTA01 row.
struct TChaveVenda {
    std::string Loja;
    std::string Pedido;
};

// What NOTA01 (and the order's totals) keep of a document.
struct TNota01Documento {
    std::string Numero, Modelo, Chave;
    TDateTime Data = 0, Hora = 0;
    Currency BaseIcms, Icms, BaseSt, IcmsSt, VrVenda;
    std::string Xml;       // signed XML as sent
    std::string XmlDest;   // XML with the authorisation protocol; empty for a refused one
    int CStat = 0;         // the last answer's code; 0 without one
    std::string XMotivo;
    std::string XmlStatus; // code, " - " and reason, at most 120 characters
};

// The figures of the component's first document (signed first when it is not yet); a pXml or pXmlDest already
// kept for it stays as it is. A cancellation takes the query's answer as the status.
TNota01Documento Nota01_DoDocumento(dfe::TComponenteNFe& pNFe, const std::string& pXml = "",
                                    const std::string& pXmlDest = "");
// The document's status row, when its last answer is one the history keeps (not none, not a cancellation).
bool Nota01_StatusGravar(TIBCQuery& q, const std::string& pPedido, const TNota01Documento& d);
// The document's row, its status row and the order's totals, in q's transaction (joined, never ended here).
bool Nota01_DocumentoGravar(TIBCQuery& q, const std::string& pPedido, const std::string& pCfop,
                            const TNota01Documento& d, TNFeTipoXml pXml);
// Whether the row as d would write it is there: how a lost commit answer is settled.
bool Nota01_DocumentoGravado(TIBCConnection& pConexao, const std::string& pPedido, const TNota01Documento& d,
                             TNFeTipoXml pXml);

// One document of one sale on a configured component (certificate, services, folders).
class TDocumentoFiscal {
public:
    TDocumentoFiscal(TIBCConnection& pConexao, TChaveVenda pChave, dfe::TComponenteNFe& pNFe);

    const TChaveVenda& Chave() const { return m_chave; }
    // The document as the store last knew it (after Guardar or Enviar).
    const TNota01Documento& Nota() const { return m_nota; }

    // The built document on the component, alone; its XML is written from the model when it is signed.
    void Montar(dfe::TNFe pNFe);
    // Signed with the store's certificate (ECertificado, EAssinatura, ENFe through).
    void Assinar();
    // Sent as lot pLote (pSincrono: the authorisation in the same call): true when authorised, false when the
    // authority answered no (its code in Nota()). ESemComunicacao when it did not answer; the schema's and the
    // totals' refusals (ENFe) through.
    bool Enviar(const std::string& pLote, bool pSincrono = false);
    // The last send's lot was processed: its answer is the document's protocol, not the lot's.
    bool Processado() const { return m_processado; }
    // The row (pXml: the signed XML, or the authorised one), its status and the order's totals committed in
    // pTransacao's scope together with what is pending in it; a lost answer is read back by the key.
    bool Guardar(TIBCTransaction& pTransacao, const std::string& pCfop, TNFeTipoXml pXml);

private:
    TIBCConnection& m_conexao;
    TChaveVenda m_chave;
    dfe::TComponenteNFe& m_nfe;
    TNota01Documento m_nota;
    bool m_processado = false;
};

} // namespace nfe
