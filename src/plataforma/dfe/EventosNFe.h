// EventosNFe.h - the events of a document (cancellation 110111, correction letter 110110) signed and sent as one lot
// to the event service (NFeRecepcaoEvento4), and the voiding of a range of numbers (NFeInutilizacao4): their
// messages, the reading of their answers and the exchange, on the component's configuration and certificate.
#pragma once
#include "plataforma/dfe/ComponenteNFe.h"
#include <string>
#include <vector>

namespace dfe {

inline constexpr const char* cServicoRecepcaoEvento = "NFeRecepcaoEvento4";
inline constexpr const char* cServicoInutilizacao = "NFeInutilizacao4";
inline constexpr int cEventoCancelamento = 110111;
inline constexpr int cEventoCartaCorrecao = 110110;

// The answer to one event; XML is its retEvento element as it came (without prefixes).
struct TRetEvento : TRetornoNFe {
    std::string cOrgao, chNFe, xEvento, dhRegEvento, nProt;
    int tpEvento = 0;
    int nSeqEvento = 0;
    std::string XML;
};

// The lot's answer: 128 when its events were processed, each with its own answer.
struct TRetEnvEvento : TRetornoNFe {
    std::string idLote, cOrgao;
    std::vector<TRetEvento> retEvento;
};

// The evento element of an event, unsigned. Raises ENFe for a field the layout cannot take: a key that is not 44
// digits, a justification or a correction shorter than 15 characters or longer than 255 (1000 for a correction),
// a kind other than the two above.
std::string Evento_Xml(const TInfEvento& pEvento, TpcnTipoAmbiente pAmbiente);
// The envEvento of the signed evento elements.
std::string EnvEvento_Xml(const std::string& pIdLote, const std::vector<std::string>& pEventos);
// Raises ERespostaInvalida for a text that is not a retEnvEvento.
TRetEnvEvento RetEnvEvento_Ler(const std::string& pXml);
// The procEventoNFe of a signed event and its retEvento.
std::string ProcEventoNFe_Xml(const std::string& pEventoAssinado, const std::string& pRetEvento);
// The schema file of an event kind's lot.
std::string Evento_Esquema(int pTpEvento);

// A range of numbers to void and the answer.
struct TInutNFe {
    TpcnTipoAmbiente tpAmb = taHomologacao;
    int cUF = 0;
    int ano = 0;  // two digits
    std::string CNPJ;
    int mod = 55;
    int serie = 0;
    int nNFIni = 0, nNFFin = 0;
    std::string xJust;
};
struct TRetInutNFe : TRetornoNFe {
    std::string ano, CNPJ, mod, serie, nNFIni, nNFFin, nProt;
};
// The inutNFe, unsigned; raises ENFe for a field the layout cannot take (a justification out of 15 to 255
// characters, a range that runs backwards, numbers out of 1 to 999999999).
std::string InutNFe_Xml(const TInutNFe& pInut);
TRetInutNFe RetInutNFe_Ler(const std::string& pXml);

// Sends the component's events (EventoNFe) as lot idLote: each signed with the certificate, the lot checked
// against the schema of its kind (Geral.ValidarEsquema with a schema folder), each event's Retorno and
// XMLAssinado filled. True when the lot was processed (128). Raises EServicoNFe when the service did not answer,
// and the signing and layout errors.
class TNFeEnvEvento : public TRetEnvEvento {
public:
    explicit TNFeEnvEvento(TComponenteNFe& pDono) : m_dono(pDono) {}
    std::string idLote = "1";
    bool Executar();
    // The procEventoNFe of event i (signed event and its answer); empty without an answer to it.
    std::string ProcEvento(int i) const;
    std::string EnvioWS, RetWS;

private:
    TComponenteNFe& m_dono;
};

// Voids the range: signed, checked against the schema as above and sent. True when the service answered in its
// layout (cStat 102 voided, or another code); raises as above.
class TNFeInutilizacao : public TRetInutNFe {
public:
    explicit TNFeInutilizacao(TComponenteNFe& pDono) : m_dono(pDono) {}
    std::string CNPJ, Justificativa;
    int Ano = 0, Modelo = 55, Serie = 0, NumeroInicial = 0, NumeroFinal = 0;
    bool Executar();
    std::string EnvioWS, RetWS;
    // The signed inutNFe and its answer as the procInutNFe; empty before an answer.
    std::string XML;

private:
    TComponenteNFe& m_dono;
};

} // namespace dfe
