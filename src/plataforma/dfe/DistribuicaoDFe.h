// DistribuicaoDFe.h - the national environment's services for documents issued to the store: the DF-e distribution
// by access key (NFeDistribuicaoDFe, distDFeInt 1.01, its documents gzip-compressed in base64) and the recipient
// manifest (envEvento of the event 210200 "Confirmação da Operação" and its relatives, organ 91, signed).
#pragma once
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace dfe {

inline constexpr const char* cServicoDistribuicaoDFe = "NFeDistribuicaoDFe";
// The national environment's addresses: "AN/NFeDistribuicaoDFe", "AN/NFeRecepcaoEvento4" (or the plain service).
inline constexpr const char* cServicoDistribuicaoDFeAN = "AN/NFeDistribuicaoDFe";
inline constexpr const char* cServicoManifestoAN = "AN/NFeRecepcaoEvento4";
inline constexpr int cOrgaoAmbienteNacional = 91;
inline constexpr int cEventoConfirmacaoOperacao = 210200;
inline constexpr int cEventoCienciaOperacao = 210210;
// The most a document of an answer may hold once inflated: an answer is untrusted, and a few bytes of gzip can
// claim gigabytes.
inline constexpr size_t cDocZipLimiteBytes = size_t(16) << 20;

// What the store is told of a document: from its summary (resNFe) or from the full document (nfeProc: the
// issuer, the total and the protocol).
struct TResumoDFe {
    std::string chNFe, CNPJCPF, xNome, IE;
    Currency vNF;
    TDateTime dhRecbto = 0;
    std::string cSitNFe;  // "1" authorised, "2" denied, "3" cancelled; empty when not told
};

// One document of a distribution answer, decompressed.
struct TDocZip {
    std::string NSU, schema;  // schema: "procNFe_v4.00.xsd", "resNFe_v1.01.xsd", "resEvento_v1.01.xsd" ...
    std::string Xml;
    // The complete processed NF-e (nfeProc) rather than a summary or an event.
    bool NFeCompleta() const { return schema.rfind("procNFe", 0) == 0; }
    // The document's key: chNFe of a summary or event, or the Id of the NF-e.
    std::string Chave() const;
    // cSitNFe of a summary (1 authorised, 2 denied, 3 cancelled); empty otherwise.
    std::string Situacao() const;
    // The summary of a resNFe or an nfeProc (for an nfeProc its situation from the protocol's cStat); empty for
    // any other record. Raises ENFe for a date or value that is none.
    TResumoDFe Resumo() const;
};

struct TRetDistDFeInt : TRetornoNFe {
    std::string dhResp, ultNSU, maxNSU;
    std::vector<TDocZip> docZip;
};

// The request for one key; the answer (ERespostaInvalida for a text that is not one, or a docZip that is no gzip).
std::string DistDFeInt_ConsChNFe_Xml(TpcnTipoAmbiente pAmbiente, int pCUFAutor, const std::string& pCnpj,
                                     const std::string& pChave);
TRetDistDFeInt RetDistDFeInt_Ler(const std::string& pXml);

// ---- the distribution of what came after a number: the documents of the store after pUltNSU (empty: from the
// start), at most 50 an answer, with the service's own last number (ultNSU) to ask from next time.

// pUltNSU padded to its 15 digits ("" and "0" are "000000000000000"); raises ENFe for anything but up to 15
// digits, as it comes from rows that an answer filled.
std::string NSU_Normalizar(const std::string& pUltNSU);
std::string DistDFeInt_DistNSU_Xml(TpcnTipoAmbiente pAmbiente, int pCUFAutor, const std::string& pCnpj,
                                   const std::string& pUltNSU);
TRetDistDFeInt DistribuicaoDFe_ConsultarNSU(TComponenteNFe& pNFe, int pCUFAutor, const std::string& pCnpj,
                                            const std::string& pUltNSU, std::string* pEnvio = nullptr);

// A recipient's manifest event before and after it is sent.
struct TManifestoDestinatario {
    int cOrgao = cOrgaoAmbienteNacional;
    std::string CNPJ, chNFe;
    TDateTime dhEvento = 0;
    std::string FusoHorario;  // "-03:00"; empty: the computer's
    int tpEvento = cEventoConfirmacaoOperacao;
    int nSeqEvento = 1;
    std::string XMLAssinado;  // the evento element as signed
    TRetornoNFe Retorno;      // the event's own answer (135 registered ...)
    std::string nProt;
};

// The event's description in the layout ("Confirmacao da Operacao" for 210200); empty for a type of no manifest.
std::string Manifesto_Descricao(int pTpEvento);
// The unsigned evento element; raises ENFe for a type of no manifest.
std::string Manifesto_EventoXml(TpcnTipoAmbiente pAmbiente, const TManifestoDestinatario& pEvento);

// The two exchanges on the component's configuration (certificate, addresses, TLS). Each keeps what it sent in
// pEnvio when given. Raise EServicoNFe when the service did not answer in its layout.
TRetDistDFeInt DistribuicaoDFe_ConsultarChave(TComponenteNFe& pNFe, int pCUFAutor, const std::string& pCnpj,
                                              const std::string& pChave, std::string* pEnvio = nullptr);
// Signs and sends the events as lot pIdLote; each event takes its answer. True when the lot was processed (128).
bool Manifesto_Enviar(TComponenteNFe& pNFe, std::vector<TManifestoDestinatario>& pEventos, const std::string& pIdLote,
                      std::string* pEnvio = nullptr);

} // namespace dfe
