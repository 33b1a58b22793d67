// ComponenteMDFe.h - the MDF-e component of a store: its configuration (the NF-e component's: certificate, web
// services, folders, emission type), its list of manifests (add, clear, load from XML, generate, sign, validate,
// save), the synchronous reception of a manifest (MDFe -> retMDFe) and the event reception (cancellation, closing,
// driver inclusion: eventoMDFe -> retEventoMDFe), each keeping the last answer.
#pragma once
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/MDFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include <deque>
#include <string>
#include <vector>

namespace dfe {

inline constexpr const char* cServicoMDFeRecepcaoSinc = "MDFeRecepcaoSinc";
inline constexpr const char* cServicoMDFeRecepcaoEvento = "MDFeRecepcaoEvento";

// The component's event kinds, at the positions its list gives them; the layout's tpEvento by
// TipoEventoMDFe_Codigo.
enum TTipoEventoMDFe { teNaoMapeado = 0, teCancelamento = 2, teEncerramento = 7, teInclusaoCondutor = 9 };
// 110111, 110112, 110114; 0 for a kind the layout of this program does not send.
int TipoEventoMDFe_Codigo(TTipoEventoMDFe pTipo);

using TConfiguracoesMDFe = TConfiguracoesNFe;

class TComponenteMDFe;

class TManifesto {
public:
    TMDFe MDFe;
    std::string XMLOriginal;   // the MDFe element as generated, unsigned
    std::string XMLAssinado;   // signed, as sent
    std::string XMLProcessado; // the mdfeProc once authorised
    std::string NomeArq;
    bool Carregada = false;    // loaded from an XML: signing keeps its bytes

    // The mdfeProc when there is one, else the signed, else the generated element.
    std::string XML() const;
    bool Confirmado() const { return MDFe.procMDFe.cStat == 100; }
};

class TManifestos {
public:
    explicit TManifestos(TComponenteMDFe& pDono) : m_dono(pDono) {}
    TManifesto& Add();
    void Clear() { m_lista.clear(); }
    int Count() const { return int(m_lista.size()); }
    TManifesto& operator[](int i) { return m_lista.at(size_t(i)); }
    const TManifesto& operator[](int i) const { return m_lista.at(size_t(i)); }
    TManifesto& Items(int i) { return m_lista.at(size_t(i)); }

    // Appends the manifest of an MDFe or mdfeProc text, its signed bytes kept; raises ENFe for a text that is
    // neither.
    bool LoadFromString(const std::string& pXml);
    // Writes XMLOriginal of each manifest anew from its model.
    void GerarMDFe();
    // Signs each manifest (generating those not loaded); raises ECertificado, EAssinatura, ENFe.
    void Assinar();
    // Each signed (or generated) manifest and its road modal against the schemas; raises ENFe with the findings.
    void Validar();
    bool VerificarAssinatura(std::string& pMotivo) const;
    // Saves each manifest's XML() in Arquivos.PathSalvar as the key + "-mdfe.xml" ("-procMDFe.xml").
    bool GravarXML();

private:
    TComponenteMDFe& m_dono;
    std::deque<TManifesto> m_lista;
};

struct TDetEventoMDFe {
    std::string nProt;
    std::string xJust;        // cancellation
    TDateTime dtEnc = 0;      // closing: the day, state and municipality
    int cUF = 0, cMun = 0;
    std::string xNome, CPF;   // driver inclusion
};

struct TEventoMDFe {
    std::string chMDFe;
    std::string CNPJCPF;
    TDateTime dhEvento = 0;
    TTipoEventoMDFe tpEvento = teNaoMapeado;
    int nSeqEvento = 1;
    TDetEventoMDFe detEvento;
    std::string XMLAssinado;
};

// The answer to an event; XML is its retEventoMDFe as it came (without prefixes).
struct TRetEventoMDFe : TRetornoNFe {
    std::string cOrgao, chMDFe, xEvento, dhRegEvento, nProt;
    int tpEvento = 0, nSeqEvento = 0;
    std::string XML;
};

// The synchronous reception's answer.
struct TRetMDFe : TRetornoNFe {
    bool ComProtocolo = false;
    TProtMDFe protMDFe;
    std::string XMLProt;  // the protMDFe element, without prefixes
};

class TEventosMDFe {
public:
    std::vector<TEventoMDFe> Evento;
    std::vector<TRetEventoMDFe> Retorno;  // of the last sending, one per event
    TEventoMDFe& Add() { return Evento.emplace_back(); }
    void Clear() { Evento.clear(); Retorno.clear(); }
    int Count() const { return int(Evento.size()); }
};

// The eventoMDFe of an event, unsigned. Raises ENFe for a field the layout cannot take (a key that is not 44
// digits, a justification out of 15 to 255 characters, a protocol that is not 15 digits, a kind not sent here).
std::string EventoMDFe_Xml(const TEventoMDFe& pEvento, TpcnTipoAmbiente pAmbiente);
// The detEvento's own element (evCancMDFe, evEncMDFe, evIncCondutorMDFe) of an eventoMDFe text, with its namespace,
// for its schema; and that schema's file.
std::string EventoMDFe_Detalhe(const std::string& pEvento);
std::string EventoMDFe_Esquema(int pTpEvento);
// Raise ERespostaInvalida for a text that is not the answer named.
TRetEventoMDFe RetEventoMDFe_Ler(const std::string& pXml);
TRetMDFe RetMDFe_Ler(const std::string& pXml);
// The procEventoMDFe of a signed event and its answer.
std::string ProcEventoMDFe_Xml(const std::string& pEventoAssinado, const std::string& pRetEvento);
// gzip and base64 of a text, as the synchronous reception takes the manifest.
std::string MDFe_Compactar(const std::string& pTexto);

class TComponenteMDFe {
public:
    TComponenteMDFe() = default;
    TComponenteMDFe(const TComponenteMDFe&) = delete;
    TComponenteMDFe& operator=(const TComponenteMDFe&) = delete;
    virtual ~TComponenteMDFe() = default;

    TConfiguracoesMDFe Configuracoes;
    TManifestos Manifestos{*this};
    TEventosMDFe EventoMDFe;

    // Signs and validates the first manifest and sends it to the synchronous reception (pLote is not used by it).
    // The protocol goes to the manifest; an authorised one (100) keeps its mdfeProc. True when authorised.
    // Raises EServicoNFe when the service did not answer, and the signing and schema errors.
    bool Enviar(const std::string& pLote);
    TRetMDFe Retorno;

    // Signs, validates and sends each event (the lot's id is not part of the 3.00 message); their answers go to
    // EventoMDFe.Retorno. True when every event was registered (135, 136) or its manifest's answer was one of
    // 101, 132. Raises as Enviar.
    bool EnviarEvento(const std::string& pLote);

    std::string EnvioWS, RetWS;

    // The signer of the configured certificate (shared with the NF-e component's, loaded once per certificate).
    const TAssinador& Assinador();
    // The exchange settings of an MDF-e service; raises EServicoNFe without its address.
    TServicoDfe Servico(const std::string& pServico);
    // Checks the text against a schema file of Arquivos.PathSchemas when Geral.ValidarEsquema; raises ENFe.
    void Validar(const std::string& pEsquema, const std::string& pXml) const;

private:
    TComponenteNFe m_nfe;  // its signer and exchange settings, on this component's configuration
};

} // namespace dfe
