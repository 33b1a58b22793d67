// bibliotecaACBrMDFe.h - the MDF-e service: the routines with which the MDF-e screens configure the MDF-e component
// for a store, fill a manifest from the process-wide work state, send its events and record them in Nota01_Hist,
// and the check of a plate still on an open manifest. User-interface thread only; the work state is one per
// process, one manifest or event at a time.
//
// The station's addresses of the services are "NFeWebServ_MDFeRecepcaoSinc", "NFeWebServ_MDFeRecepcaoEvento" and
// "NFeWebServ_MDFe_QRCode" (the manifest's QR code). The store's certificate is read from its record in memory;
// without one, the certificate of the store's serial number is the file "<serial>.pfx" in the folder
// "Certificados" of the work root. The certificate and proxy passwords go to the component only.
#pragma once
#include "plataforma/dfe/ComponenteMDFe.h"
#include "plataforma/dfe/Damdfe.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace nfeadm {

class TACBrMDFe;

// The DAMDFE report of the component: the manifest's and its events' prints, shown, printed or written as PDF.
class TACBrMDFeDAMDFeRL {
public:
    TACBrMDFe* ACBrMDFe = nullptr;
    std::string PathPDF;           // the folder of the PDF files
    std::string Logo;              // the store's logo file; empty: none
    bool ExpandeLogoMarca = false;
    bool MostraPreview = true;
    dfe::TpcnTipoImpressao TipoDAMDFe = dfe::tiRetrato;
    std::string Impressora;        // the system printer; empty: the default one

    TQRDocumento Documento(const dfe::TMDFe& pMDFe) const;
    TQRDocumento DocumentoEvento(const dfe::TMDFe& pMDFe, const dfe::TEventoMDFe& pEvento,
                                 const dfe::TRetEventoMDFe& pRetorno) const;
    // The preview (MostraPreview) or the printer.
    void ImprimirDAMDFE(const dfe::TMDFe& pMDFe);
    // The PDF in PathPDF named by the key and "-mdfe.pdf" ("-evento-<tpEvento>-<seq>.pdf" for an event); the
    // file's path, empty when none was written.
    std::string ImprimirDAMDFEPDF(const dfe::TMDFe& pMDFe);
    std::string ImprimirEVENTOPDF(const dfe::TMDFe& pMDFe, const dfe::TEventoMDFe& pEvento,
                                  const dfe::TRetEventoMDFe& pRetorno);

private:
    std::string Pdf(const TQRDocumento& pDoc, const std::string& pNome) const;
    dfe::TDamdfeOpcoes Opcoes() const;
};

// The MDF-e component with the DAMDFE it prints through.
class TACBrMDFe : public dfe::TComponenteMDFe {
public:
    TACBrMDFeDAMDFeRL* DAMDFE = nullptr;
};

// ---------------------------------------------------------------- the work state

extern std::string vMDFe_Numero;
extern std::string vMDFe_Modelo;
extern int vMDFe_Serie;
extern TDateTime vMDFe_DhEmi;
extern TDateTime vMDFe_DataFim;
extern int vMDFe_QtCTe;
extern int vMDFe_QtNFe;
extern std::string vMDFe_Motorista;
extern std::vector<std::string> vMDFe_Percurso;  // UF codes in order
extern dfe::TRodoMDFe vMDFe_Rodo;
extern std::string vMDFe_Justificativa;
extern std::string vMDFe_CondutorNome, vMDFe_CondutorCpf;
extern std::string vMDFe_Xml;
extern std::string vMDFe_XmlDest;
// The last event answer as the history keeps it ("135 - Evento registrado ..."), for the caller to show when the
// event was not accepted; its code.
extern std::string vMDFe_XmlStatus;
extern int vMDFe_CStat;

// The certificate the last set-up selected is NF-e issuing's own: nfe::vCertNumSerie and nfe::vCertSubjectName.

// ---------------------------------------------------------------- the routines

// Status codes of an MDF-e row of Nota01_Hist.
inline constexpr int cMDFeSalvo = 1, cMDFeEnviado = 2, cMDFeCancelado = 3, cMDFeInclusaoCondutor = 4,
                     cMDFeEncerrado = 9;

bool MDFe_Ini(TForm* pForm, TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe, int pModo, const std::string& pLoja);
void MDFe_Configurar(TACBrMDFe& pMDFe, const std::string& pLoja);
// 0 production (NFeWebServ_TpAmb 0), 1 homologation: the positions of dfe::TpcnTipoAmbiente.
int MDFe_TpAmb();
// The certificate file of a serial number in the work root's certificate folder (Windows path); only the
// serial's letters and digits name it.
std::string MDFe_CertificadoArquivo(const std::string& pNumeroSerie);

void MDFe_IdeCarregar(dfe::TIdeMDFe& pIde, dfe::TTipoEmitenteMDFe pTpEmit, dfe::TModalMDFe pModal,
                      const std::string& pUFFim, const std::string& pLoja);
// Raises dfe::ENFe when the store's COD_CIDA is not a number.
void MDFe_EmitCarregar(dfe::TEmitMDFe& pEmit, const std::string& pLoja);
void MDFe_PercursoCarregar(std::vector<std::string>& pInfPercurso);
void MDFe_RodoCarregar(dfe::TRodoMDFe& pRodo);
void MDFe_NFeAdicionar(std::vector<dfe::TInfNFeMDFe>& pInfNFe, const std::string& pChave,
                       const std::string& pSegCodBarra);

void MDFe_EventoMontar(TACBrMDFe& pMDFe, dfe::TTipoEventoMDFe pTipo, const std::string& pLoja);
// Sends the built event and records it. Accepted (101, 132, 135): cancellation and closing change the manifest's
// row, a driver inclusion adds a row (its id handed back in pId); true. Any other answer changes no status and adds
// no row: the manifest's XmlStatus takes code and reason (vMDFe_XmlStatus), false. A manifest row that is missing
// for a driver inclusion: the message, false, nothing sent. The component's errors pass, nothing recorded.
bool MDFe_EventoEnviar(TForm* pForm, TACBrMDFe& pMDFe, int& pId);
int MDFe_EventoNSeq(dfe::TTipoEventoMDFe pTipo);
std::string MDFe_NSeqDescricao(int pNSeq);
bool MDFe_PlacaPendente(TForm* pForm, const std::string& pPlaca, bool pMostrar);

// ---------------------------------------------------------------- the status of a manifest by its key

// The status query of the authority (consSitMDFe 3.00), at the station's address "NFeWebServ_MDFeConsulta".
inline constexpr const char* cServicoMDFeConsulta = "MDFeConsulta";

struct TMDFeSituacao {
    int cStat = 0;             // of the answer: 100 authorised, 101 cancelled, 132 closed, 217 unknown ...
    std::string xMotivo;
    bool Autorizado = false;   // the answer carries the manifest's protocol of authorisation (its cStat 100)
    dfe::TProtMDFe protMDFe;
    std::string XMLProt;       // the protMDFe element as it came, without prefixes
    std::string RetWS;         // the answer as it came
};

// Asks the authority for the status of the manifest of a 44-digit key, the component configured for the store
// (MDFe_Ini or MDFe_Configurar). The request is checked against consSitMDFe_v3.00.xsd of the schema folder.
// Raises dfe::ENFe for a key that is not 44 digits or a request off the schema, dfe::EServicoNFe when the service
// has no address, did not answer or did not answer in its layout.
TMDFeSituacao MDFe_ConsultarChave(TACBrMDFe& pMDFe, const std::string& pChave);

enum class TMDFeConsultaResultado {
    NaoEnviado,    // the row is not a status-2 manifest waiting for an answer (nothing asked)
    Autorizado,    // authorised: its protocol now stored, XmlDest and Xml the mdfeProc; keep the manifest
    NaoAutorizado  // the authority does not hold it authorised: it may be deleted or take a new number
};

// For the manifest row pId of Nota01_Hist (TIPO 'MDFe'): a row at status 2 with its signed Xml but no XmlDest (a
// send without an answer) is asked for by its key. Authorised: Xml and XmlDest take the mdfeProc and XmlStatus
// "100 - <reason>", in one transaction, the row read back when the commit's answer is lost. Any row with XmlDest is
// Autorizado without asking; status 1 or no Xml is NaoEnviado. The component configured by the caller; its errors
// (no answer, no address) pass, nothing written. pSituacao, when given, receives the answer.
TMDFeConsultaResultado MDFe_ConsultarGravar(TACBrMDFe& pMDFe, int pId, TMDFeSituacao* pSituacao = nullptr);

} // namespace nfeadm
