// ComponenteNFe.h - the NF-e component of a store: its configuration (certificate, web services, environment and
// state, TLS, folders, emission type), its list of documents (add, clear, load from XML, generate, sign,
// validate) and its web services (status, sending a lot, result of a lot, protocol query by key), each keeping the
// last answer.
#pragma once
#include "plataforma/dfe/Certificado.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dfe {

class TAssinador;

enum TTipoTLS { tlsTLSv1_2, tlsTLSv1_3 };

struct TConfiguracoesNFe {
    struct TCertificados {
        // The PKCS#12 as bytes (the store's record), or a file when the bytes are empty.
        std::string DadosPFX;
        std::string ArquivoPFX;
        std::string Senha;        // secret: never logged or shown
        std::string NumeroSerie;  // read back from the certificate once it is loaded
        bool VerificarValidade = true;  // signing refuses a certificate out of its validity
    } Certificados;

    struct TGeral {
        TpcnModeloDF ModeloDF = moNFe;
        std::string VersaoDF = cVersaoNFe;
        TpcnTipoEmissao FormaEmissao = teNormal;
        bool Salvar = false;        // documents are saved in Arquivos.PathSalvar once signed and once answered
        std::string IdCSC;          // NFC-e: the CSC's identifier ("000001")
        std::string CSC;            // NFC-e: the CSC itself, secret
        std::string VersaoQRCode = "2.00";
        // Enviar and the events' sending check each message against the schema of Arquivos.PathSchemas; signing
        // checks nothing, and NotasFiscais.Validar checks whatever this says.
        bool ValidarEsquema = true;
    } Geral;

    struct TWebServices {
        std::string UF = "SP";
        TpcnTipoAmbiente Ambiente = taHomologacao;
        bool Visualizar = false;
        std::string ProxyHost, ProxyPort, ProxyUser;
        std::string ProxyPass;  // secret
        int TimeOut = 15000;    // ms, each exchange
        TTipoTLS SSLType = tlsTLSv1_2;
        std::string CertificadosCA;  // PEM file of the authorities trusted for HTTPS; empty: the system's
        bool AjustaAguardaConsultaRet = false;
        int AguardarConsultaRet = 0;  // ms before the first result query of an asynchronous lot
        int Tentativas = 5;           // result queries of a lot
        int IntervaloTentativas = 0;  // ms between them
        // Addresses by service: "65/NFeAutorizacao4" for one model, "NFeAutorizacao4" for both; "65/QRCode" and
        // "65/URLChave" are the NFC-e consultation addresses. A key of the emission type ("SVCAN/", "SVCRS/")
        // comes first in contingency.
        std::map<std::string, std::string> Enderecos;
    } WebServices;

    struct TArquivos {
        std::string PathSalvar;
        std::string PathSchemas;  // the folder of the layout's schema files (nfe_v4.00.xsd ...)
    } Arquivos;
};

class TComponenteNFe;

class TNotaFiscal {
public:
    TNFe NFe;
    std::string XMLOriginal;  // the NFe element as generated, unsigned
    std::string XMLAssinado;  // the NFe element signed, as sent
    std::string NomeArq;      // the file it was last saved to
    std::string Alertas;      // the schema's findings of the last validation
    // Loaded from an XML: signing keeps the loaded bytes (re-signs them) instead of writing them anew from the model.
    bool Carregada = false;

    // The document's XML: with its protocol (nfeProc) once it has one, else the signed NFe, else the generated.
    std::string XML() const;
    // The nfeProc; empty without a protocol.
    std::string XMLProcessado() const;
    // Authorised: the protocol's cStat 100 or 150.
    bool Confirmada() const;

    // The protocol's answer.
    int cStat() const { return NFe.procNFe.cStat; }
    std::string xMotivo() const { return NFe.procNFe.xMotivo; }
    std::string nProt() const { return NFe.procNFe.nProt; }
    std::string dhRecbto() const { return NFe.procNFe.dhRecbto; }
};

class TNotasFiscais {
public:
    explicit TNotasFiscais(TComponenteNFe& pDono) : m_dono(pDono) {}

    // A new document at the end, its ide filled from the configuration (model, environment, emission type, state).
    TNotaFiscal& Add();
    void Clear();
    int Count() const { return int(m_notas.size()); }
    TNotaFiscal& operator[](int i) { return m_notas.at(size_t(i)); }
    const TNotaFiscal& operator[](int i) const { return m_notas.at(size_t(i)); }
    TNotaFiscal& Items(int i) { return m_notas.at(size_t(i)); }

    // Appends the document of an NFe or nfeProc text, keeping the signed bytes; raises ENFe for a text that is
    // neither. True when loaded.
    bool LoadFromString(const std::string& pXml);
    bool LoadFromFile(const std::string& pArquivo);

    // Writes XMLOriginal of each document anew from its model (key made, NFC-e QR code filled).
    void GerarNFe();
    // Signs each document with the configured certificate, generating those not loaded from an XML. Raises
    // ECertificado, EAssinatura, ENFe.
    void Assinar();
    // Checks each document's totals against its items: the authority refuses totals that are not the items'
    // sums whatever the schema says. Raises ENFe with the findings, a total naming itself and both figures.
    void ValidarTotais();
    // ValidarTotais, then each signed (or generated) document against the schema; raises ENFe with the findings.
    void Validar();
    // Verifies each signed document's signature; false with the reason.
    bool VerificarAssinatura(std::string& pMotivo) const;
    // Saves each document's XML() in Arquivos.PathSalvar as the key + "-nfe.xml" (or "-procNFe.xml"; the folder is
    // made when missing). False when a file cannot be written.
    bool GravarXML(const std::string& pPasta = "");

private:
    void Gerar(TNotaFiscal& n);

    TComponenteNFe& m_dono;
    std::deque<TNotaFiscal> m_notas;  // a document added leaves the others where they are
};

// Each service keeps its last exchange: the message sent (EnvioWS), the answer (RetWS) and its fields.
class TNFeStatusServico : public TRetConsStatServ {
public:
    explicit TNFeStatusServico(TComponenteNFe& pDono) : m_dono(pDono) {}
    // True when the service answered (cStat 107 in operation, or another code); raises EServicoNFe otherwise.
    bool Executar();
    std::string EnvioWS, RetWS;

private:
    TComponenteNFe& m_dono;
};

class TNFeRetRecepcao : public TRetConsReciNFe {
public:
    explicit TNFeRetRecepcao(TComponenteNFe& pDono) : m_dono(pDono) {}
    std::string Recibo;
    // Queries the lot of Recibo up to Tentativas times (AguardarConsultaRet before the first,
    // IntervaloTentativas between them) while it is in process (105); the protocols go to the documents of the
    // list. True when the lot was processed (104).
    bool Executar();
    std::string EnvioWS, RetWS;

private:
    TComponenteNFe& m_dono;
};

class TNFeEnvio : public TRetEnviNFe {
public:
    explicit TNFeEnvio(TComponenteNFe& pDono) : m_dono(pDono) {}
    std::string Lote;
    bool Sincrono = false;
    // Sends the list's signed documents as one lot. Synchronous: the protocols come in the answer (104).
    // Asynchronous: a receipt (103) is followed by the result queries. The protocols go to the documents of the
    // list. True when the lot was processed; false for a lot refused or still in process.
    bool Executar();
    std::string EnvioWS, RetWS;
    std::string Recibo() const { return nRec; }

private:
    TComponenteNFe& m_dono;
};

class TNFeConsulta : public TRetConsSitNFe {
public:
    explicit TNFeConsulta(TComponenteNFe& pDono) : m_dono(pDono) {}
    std::string NFeChave;
    // The protocol number of the answer: of the latest event when there is one (a cancellation), else of the
    // document's authorisation.
    std::string Protocolo;
    // Queries the key; a document of the list with that key takes the protocol. True when the service answered.
    bool Executar();
    std::string EnvioWS, RetWS;

private:
    TComponenteNFe& m_dono;
};

class TWebServicesNFe {
public:
    explicit TWebServicesNFe(TComponenteNFe& pDono)
        : StatusServico(pDono), Enviar(pDono), Retorno(pDono), Consulta(pDono) {}
    TNFeStatusServico StatusServico;
    TNFeEnvio Enviar;
    TNFeRetRecepcao Retorno;
    TNFeConsulta Consulta;
};

// An event of a document (cancellation, correction letter ...): its fields and, once signed, its XML. The event
// services build on it; here the list is kept and cleared with the documents.
struct TInfEvento {
    std::string chNFe;
    std::string CNPJ;  // the author's; empty: the issuer's of the key
    int tpEvento = 0;  // 110111 cancellation, 110110 correction letter ...
    int nSeqEvento = 1;
    TDateTime dhEvento = 0;
    std::string nProt, xJust, xCorrecao;
    std::string XMLAssinado;
    TRetornoNFe Retorno;
};

class TEventosNFe {
public:
    std::vector<TInfEvento> Evento;
    TInfEvento& Add() { return Evento.emplace_back(); }
    void Clear() { Evento.clear(); }
    int Count() const { return int(Evento.size()); }
};

class TComponenteNFe {
public:
    TComponenteNFe();
    ~TComponenteNFe();
    TComponenteNFe(const TComponenteNFe&) = delete;
    TComponenteNFe& operator=(const TComponenteNFe&) = delete;

    TConfiguracoesNFe Configuracoes;
    TNotasFiscais NotasFiscais{*this};
    TWebServicesNFe WebServices{*this};
    TEventosNFe EventoNFe;

    // Signs, checks the totals, validates (Geral.ValidarEsquema) and sends the list as lot pLote (pImprimir and
    // pZipado are not used here). True when the lot was processed; each document then holds its protocol (cStat 100, 539 ...).
    // Raises EServicoNFe when a service did not answer, and the signing and schema errors.
    bool Enviar(const std::string& pLote, bool pImprimir = false, bool pSincrono = false, bool pZipado = false);
    // The protocol query of the first document of the list (or of the key given).
    bool Consultar(const std::string& pChave = "");

    // The configured certificate, read (ECertificado when it cannot be); the expiry as a date-time.
    TCertificadoA1 Certificado() const;
    TDateTime CertificadoVencimento() const;
    // The signer of the configured certificate, loaded on first use and kept while the certificate is the same
    // (shared by the components of the process: a component made per document does not read the key again);
    // with VerificarValidade an expired certificate or one not yet valid raises ECertificado.
    const TAssinador& Assinador();

    // The service's exchange settings (address, certificate, TLS, time limit); raises EServicoNFe without an
    // address for the service.
    TServicoDfe Servico(const std::string& pServico) const;
    std::string Endereco(const std::string& pChave) const;

private:
    std::shared_ptr<const TAssinador> m_assinador;
    std::string m_assinadorDe;  // digest of the certificate the signer was loaded from
    std::time_t m_validoDe = 0, m_validoAte = 0;
};

// Empty when the XML is valid by the schema file; otherwise the findings, one a line. Raises ENFe when the schema
// cannot be read. Schemas are loaded once per run.
std::string Esquema_Validar(const std::string& pArquivo, const std::string& pXml);

} // namespace dfe
