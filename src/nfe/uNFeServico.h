// uNFeServico.h - the NF-e and NFC-e service: a store's NF-e component configured (certificate, web services,
// folders, DANFE settings), a document prepared, sent and its result recorded in NOTA01, NOTA01_STATUS and PEDI01;
// printed, mailed, cancelled, voided and resent from contingency. No form: the caller hands it its screen.
//
// Every message goes through one message sink (NFeMensagens_Definir): the dialogs of the core library in the
// sales program, the log in the follow-up program. The store's certificate password, the CSC and the proxy
// password are never shown or logged; the certificate is read from the store's record in memory, no file.
//
// Station settings of this layer beside the registry values of the configuration: "Web_CertificadosCA" (the PEM
// file of the authorities trusted for HTTPS; empty: the system's), "NFeGeral_PathSchemas" (the folder of the
// layout's schema files) and "NFeWebServ_" + a service key with "_" for "/" ("NFeAutorizacao4",
// "65_NFeAutorizacao4", "65_QRCode" ...) for an address of the tax authority's services.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "nfe/uNFeConversoes.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Mail.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nfe/uDocumentoFiscal.h"

namespace nfe {

// Full DANFE on a page, or the simplified DANFE on a receipt or label printer.
enum TNFeImpressao { NFePrintA4, NFePrintSimplificado };

// The layout version of the documents.
inline constexpr const char* cNFeVersaoDF = "4.00";

// ---------------------------------------------------------------- message sink

class TNFeMensagens {
public:
    virtual ~TNFeMensagens() = default;
    // Boxes over the calling form (disabled while shown); pForm may be null.
    virtual void Informacao(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa) = 0;
    virtual void Erro(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa) = 0;
    virtual bool Confirmacao(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa) = 0;
    // The wait window with the text; Aguarde_Fechar closes it.
    virtual void Aguarde(const std::string& pTexto) = 0;
    virtual void Aguarde_Fechar() = 0;
};

// The sink of the layer (vNFeMensagens); null brings the dialogs back.
extern std::shared_ptr<TNFeMensagens> vNFeMensagens;
void NFeMensagens_Definir(std::shared_ptr<TNFeMensagens> pMensagens);
TNFeMensagens& NFeMensagens();

// The follow-up program runs the layer with its own save folder, never prints and holds the certificate password
// and CSC of the station's store for any store it configures; it says so at start.
extern bool vNFe_Brivalto;

// ---------------------------------------------------------------- components

// The receipt printer the DANFCe goes to; its model is the station's NFePrint_Drive (0 none).
class TACBrPosPrinter {
public:
    int Modelo = 0;
};

class TACBrNFe;

// What a DANFE report takes from the host; printing comes with the printing work.
class TACBrNFeDANFE {
public:
    explicit TACBrNFeDANFE(const char* pNome) : Nome(pNome) {}
    const char* Nome;                      // which of the holder's reports
    TACBrNFe* ACBrNFe = nullptr;           // the component it prints
    TACBrPosPrinter* PosPrinter = nullptr; // ESC/POS DANFCe: the printer
    dfe::TpcnTipoImpressao TipoDANFE = dfe::tiRetrato;
    std::string Logo;
    bool ImprimeDescAcrescItem = false; // additional product information inside the description
    bool MostraPreview = true;
    bool ImprimeEmUmaLinha = false;
    // Number formats: integer formats for the decimals, then the decimals of the unit value and of the quantity.
    bool CasasDecimaisFormatoInteiro = false;
    int CasasDecimais_vUnCom = 2;
    int CasasDecimais_qCom = 2;
    std::string PathPDF;    // the folder of the PDF files
    std::string MarcaDagua; // the picture file behind the page (a preview); empty: none
    bool Etiqueta = false;  // the NF-e in the label layout
    int Escala = 100;
    std::string Impressora; // the system printer; empty: the default one
    // The receipt-roll DANFCe: margins in millimetres, logo and QR code beside the text, the system's credit line.
    double MargemSuperior = 0.8, MargemInferior = 0.8, MargemDireita = 4, MargemEsquerda = 0.5;
    bool ImprimeLogoLateral = false;
    bool ImprimeQRCodeLateral = false;
    std::string Sistema;
    std::string vTroco; // the change printed by the DANFCe ("5,00"); empty: none

    // The receipt-roll DANFCe of the holder (DanfeNFCeForte).
    bool Rolo() const;
    // The document's pages as this report draws them.
    TQRDocumento Documento(const dfe::TNFe& pNFe) const;
    // The preview (MostraPreview) or the printer.
    void ImprimirDANFE(const dfe::TNFe& pNFe);
    // The PDF of the document in PathPDF, named by its key and "-nfe.pdf"; the file's path, empty when none was
    // written.
    std::string ImprimirDANFEPDF(const dfe::TNFe& pNFe);
};

// The NF-e component with the DANFE it prints through and its mail component.
class TACBrNFe : public dfe::TComponenteNFe {
public:
    TACBrNFeDANFE* DANFE = nullptr;
    web::TACBrMail* MAIL = nullptr;
};

// The components of one operation, created in this order and freed with the holder.
class TAcbr_NFe : public TComponent {
public:
    explicit TAcbr_NFe(TComponent* AOwner);
    ~TAcbr_NFe() override;

    // The NF-e component's DANFE for a document kind: the NFC-e's roll (with an ESC/POS printer) or A4 DANFCe,
    // the page DANFE for any other kind.
    void DanfeToA4(TTpDOCe pTipDoc);

    TACBrNFe* fACBrNFe = nullptr;
    TACBrNFeDANFE* fDANFe = nullptr;
    TACBrPosPrinter* fPrinter = nullptr;
    TACBrNFeDANFE* fDanfeNFCe = nullptr;
    TACBrNFeDANFE* fDanfeNFCeA4 = nullptr;
    TACBrNFeDANFE* fDanfeNFCeForte = nullptr;
    web::TACBrMail* fACBrMail = nullptr;
};

// ---------------------------------------------------------------- unit-wide state

extern std::string vCertNumSerie;    // serial of the certificate last configured
extern std::string vCertSubjectName; // its subject
extern std::string vLogomarcaLoja;   // the store logo file
extern std::string vLogomarcaDanfe;  // the logo of the receipt-roll DANFCe
extern int vPendentesNFCe;           // pending contingency documents; -1 until counted
extern int vPendentesNFe;
extern int vCertAvisoContador; // 0 to 9: the near-expiry warning shows when it is 0
// The station's emission type while a failed status service keeps the emission in contingency; -1 otherwise.
extern int vNFe_FormaEmisEstacao;

// The wait before a lot's result query or between attempts, as the station keeps it: 0 for none or less, a value
// below 1000 in seconds, a larger one in milliseconds; and the attempts, 5 for none.
int NFe_TempoMs(int pValor);
int NFe_Tentativas(int pValor);

// The authority refused the document itself: the protocol's codes 201 to 635 but the duplicate (204), which the
// protocol query settles. A refused document is not sent again: the user corrects it or its number is voided.
bool NFe_StatusRecusado(int pCStat);
// The lot's answer that refuses the document it carries: the schema failed (215, 225).
bool NFe_LoteRecusado(int pCStat);

// The store's certificate (PKCS#12) bytes from LOJA01, empty without one; read anew on every call.
void Loja01_CertificadoArquivo(const std::string& pLoja, std::string& pPfx);

// ---------------------------------------------------------------- the calling screen

// What the service needs of the screen that calls it: disabled while it works, and the owner of its boxes (through
// the layer's sink). A null screen is none: the boxes then belong to the active window.
class TNFeTela {
public:
    virtual ~TNFeTela() = default;
    virtual void Habilitar(bool pHabilitada) = 0;
    virtual void Informacao(const std::string& pTexto, core::TCaixa pCaixa) = 0;
    virtual void Erro(const std::string& pTexto, core::TCaixa pCaixa) = 0;
    virtual bool Confirmacao(const std::string& pTexto, core::TCaixa pCaixa) = 0;
    // The recipient's address asked of the user; false when none was given.
    virtual bool EmailPedir(std::string& pEmail) = 0;
    // The screen the receipt printer's routines of the fiscal subsystem are given (vNFeImpressoraCupom).
    virtual TForm* Dono() const = 0;
};

// A screen of the program as the service reaches it; the form side makes one of its own window.
class TNFeTelaForm final : public TNFeTela {
public:
    explicit TNFeTelaForm(TForm* pForm) : m_form(pForm) {}
    void Habilitar(bool pHabilitada) override;
    void Informacao(const std::string& pTexto, core::TCaixa pCaixa) override;
    void Erro(const std::string& pTexto, core::TCaixa pCaixa) override;
    bool Confirmacao(const std::string& pTexto, core::TCaixa pCaixa) override;
    bool EmailPedir(std::string& pEmail) override;
    TForm* Dono() const override { return m_form; }

private:
    TForm* m_form;
};

// ---------------------------------------------------------------- the service

// The send, resolve, print, cancel, mail and contingency roads of NF-e and NFC-e, on the components of one
// operation (TAcbr_NFe). Plain: the caller hands it its screen (TNFeTela) and the connection's queries; the
// program's one service is the host (NFeServico), and the resend makes one of its own.
class TNFeServico {
public:
    TNFeServico();
    virtual ~TNFeServico() = default;
    TNFeServico(const TNFeServico&) = delete;
    TNFeServico& operator=(const TNFeServico&) = delete;

    bool parResolver55 = true; // contingency detection considers NF-e
    bool parResolver65 = true; // and NFC-e
    bool vCertProxDeVencerMostrouMsg = false;
    std::string vNF_CancelaMsg;
    bool vNF_Processando = false;
    int vNF_ContigenciaQt = 0, vNF_ContigenciaQtNFCe = 0, vNF_ContigenciaQtNFe = 0;
    std::string vNumNota;
    std::string vModelo;
    std::string vChaveNFe;
    TDateTime vData = 0, vHora = 0;
    Currency vBc, vIcms, vBc_St, vIcms_St, vNf;
    std::string vXml;     // signed XML as sent
    std::string vXmlDest; // XML with the authorisation protocol
    int vXmlCStat = 0;    // last status code; -1 after an exception
    std::string vXmlXMotivo;
    std::string vXmlStatus; // code, " - " and reason, at most 120 characters
    bool vThread_NF_Processando = false;
    bool vCertVencido = false;
    bool vNF_Consulta_Autorizado = false;
    bool vNF_Consulta_Cancelado = false; // the last protocol query answered cancelled (101, 151)

    // ---- configuration

    // Configures the component for the store; true when it is usable.
    bool LerConfiguracao(TACBrNFe& pACBrNFe, const std::string& pLoja, bool pCertDataVencValida,
                         bool pCertAceitarSemPreencher, bool pMostrarErro, int pQtTentativas);
    // The store's certificate loads, is not expired and belongs to the store's CNPJ root.
    bool CertificadoConferido(TNFeTela* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro);
    bool ValidaCnpj(TNFeTela* pChamadoPeloForm, const std::string& pLojaCnpj, const std::string& pCertCnpj,
                    bool pMostrarErro);
    void NFe_CertificadoConfigurar(TACBrNFe& pACBrNFe, const std::string& pLoja);
    bool Loja01_CertificadoConferir(TNFeTela* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro);
    void NFe_ConfigurarSSL(TACBrNFe& pACBrNFe);
    void ConfigMascara(TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe, TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe,
                       TACBrNFeDANFE* pDanfeNFCeForte);
    bool NF_LogomarcaPreparar(const std::string& pLoja);
    // Prepares the component for a new document of the kind (docLimpar: only clears); the configuration's result.
    bool NF_Ini(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe, TACBrPosPrinter*& pPrinter,
                TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte, const std::string& pLoja, TTpDOCe pTipDoc,
                bool pCertificadoValidar, bool pImprimirLogo);
    // The tax authority's status service answers; three failures put the emission in contingency, an answer
    // brings back the station's emission type.
    bool StatusServico(const std::string& pLoja, bool pShowMsg);
    std::string NfeEanValue(const std::string& pEan);

    // ---- sending and recording

    bool Enviar(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe, TACBrPosPrinter* pPrinter,
                TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte, TIBCQuery& pQuery,
                TIBCTransaction& pTransaction, const std::string& pPedido, const std::string& pLoja, int pTipo,
                const std::string& ALote, bool Imprimir, bool Sincrono, bool pShowMsg, bool pShowAguarde,
                TNFeImpressao pImpressao);
    bool Enviar_ImprimirNFCe(TNFeTela* pChamadoPeloForm);
    bool Xml_RecuperaCampos(TACBrNFe& pACBrNFe);
    // The document's figures above as NOTA01 keeps them, and set from them.
    TNota01Documento Nota() const;
    void NotaDefinir(const TNota01Documento& pNota);
    bool Xml_DbStatusAtualizar(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pPedido);
    bool Xml_DbNota01Status_PodeAtualizar() const;
    bool Xml_DbNota01Status_AtualizarQ(TIBCQuery& pQuery, const std::string& pPedido);
    bool Xml_DbNota01Status_Atualizar(const std::string& pPedido);
    // A refusal (vXmlCStat, vXmlXMotivo, vXmlStatus) kept on the document: its NOTA01 row's status, which takes it
    // out of the pending list, and its status row; through pQuery, committed by its owner.
    bool Xml_DbRecusaGravar(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero);
    // Stores the document's state in NOTA01, NOTA01_STATUS and PEDI01, all or nothing, and commits pTransaction
    // (with retention when it was the caller's, active); pQuery is the caller's query of that transaction.
    bool Xml_DbPedidoAtualizar(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                               const std::string& pPedido, const std::string& pCfop, int pTipo, TNFeTipoXml pXmlGravar,
                               bool pPreviaSimula);
    // After a store whose commit answer was lost: whether the document's row holds what was written.
    bool Xml_DbPedidoGravado(TIBCConnection* pConexao, const std::string& pPedido, TNFeTipoXml pXmlGravar) const;
    bool NF_Consulta(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pPedido, bool pShowAguarde);
    bool NF_CancelaResolver(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery,
                            const std::string& pPedido, const std::string& pNumNota, const std::string& pJustificativa,
                            const std::string& pXmlOrigem, bool pShowMsg, bool pShowAguarde);

    // ---- cancellation, correction letter and number voiding

    // Cancels at the tax authority the authorised document stored for the order and number (NOTA01.XmlDest),
    // with the document's cNF as lot: the registered event (135, 155) is committed at once as a "CA" row of
    // Nota01_Hist and the document is cancelled; the status query's 101 or 151 then goes to NOTA01 on pQuery, or
    // the event's status when the query does not say so yet. An event whose answer was lost, or that the
    // authority has already (573), counts only when the query answers cancelled (its "CA" row is then kept too).
    // Marking the order and NOTA01.Motivo is the caller's. vNF_CancelaMsg says the authority's answer or why it
    // failed.
    bool NF_Cancela(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja, const std::string& pPedido,
                    const std::string& pNumNota, const std::string& pJustificativa, bool pShowMsg, bool pShowAguarde);
    // A registered cancellation event of the order and number is stored, or a protocol query found the document
    // cancelled (status 101 or 151): a marking may follow it again; vNF_CancelaMsg then holds its status.
    bool NF_CanceladaNaAutoridade(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumNota);
    // Sends the correction text of an NF-e as the next sequence of its letters and stores the "CC" row;
    // commits or rolls back pTransaction with retention. An exception of the component passes after the
    // rollback.
    bool NF_CartaCorrecao(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                          const std::string& pLoja, const std::string& pPedido, const std::string& pNumNota,
                          const std::string& pCorrecao, bool pShowMsg);
    // Voids the numbers pNumeroInicial to pNumeroFinal of the year, model and series and stores the "IN" row;
    // refused when a NOTA01 row of the range holds document XML or the range was voided before.
    bool NF_InutilizarNumero(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                             TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte,
                             TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pLoja,
                             const std::string& pAno, const std::string& pModelo, const std::string& pSerie,
                             int pNumeroInicial, int pNumeroFinal, const std::string& pJustificativa, bool pShowMsg);

    // ---- printing and files

    // Prints the loaded document: an NFC-e's DANFCe on the receipt printer, an NF-e's DANFE (or its simplified
    // DANFE) when authorised or as a watermarked preview (pPrevia). pMostrar shows the DANFE's preview and the
    // refusal. A failing print is tried again 1 s later up to pQtTentativas, then at the user's word.
    void NF_Imprimir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe, TACBrPosPrinter* pPrinter,
                     TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte, const std::string& pLoja, bool pMostrar,
                     bool pPrevia, TNFeImpressao pImpressao, int pQtTentativas);
    // The simplified DANFE: the label layout, the system receipt printer, or the receipt text (NFePrint.Txt in
    // the log folder) on the receipt printer.
    void NF_ImprimirSimplificado(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pLoja);
    // Reprints the stored document of the order and number; false when none was printed.
    bool NF_ImprimirDoPedido(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pPedido,
                             const std::string& pLoja, const std::string& pNF, TNFeImpressao pImpressao,
                             bool pEtiqueta);
    // Resends the store's pending documents, then reprints (on a label printer for the second).
    bool NFeImprimirDanfe(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                          const std::string& pPedido, const std::string& pNF, const std::string& pChaveNF,
                          TNFeImpressao pImpressao);
    bool NFeImprimirDanfeEtiqueta(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                  const std::string& pPedido, const std::string& pNF, const std::string& pChaveNF,
                                  TNFeImpressao pImpressao);
    // The loaded document's PDF in pPasta (the NF-e PDF folder when blank); pArquivo its path, empty when no file
    // was written.
    void NF_PdfGerar(TACBrNFe& pACBrNFe, const std::string& pPasta, std::string& pArquivo);
    // The loaded document's XML as "<number, 9 digits>-NFe.Xml" ("-NFCe.Xml") in pPasta (the save folder when
    // blank); vXmlArquivoSalvo its path. False, and vXmlArquivoSalvo empty, when the file was not written.
    bool NF_XmlSalvarArquivo(TACBrNFe& pACBrNFe, const std::string& pPasta);
    std::string vXmlArquivoSalvo;

    // ---- e-mail of documents
    //
    // The account is the company's (NfeEmail_Smtp, _Porta, _Usuario, _Senha, _Ssl of the parameter dataset); the
    // password is never shown or logged. With SSL "S" the connection is TLS and the server's certificate is
    // verified (the authorities of "Web_CertificadosCA", else the system's). The signature's footer comes from
    // the station settings "Email_RodapeImagem", "Email_RodapeEndereco" (its link), "Email_RodapeTexto",
    // "Email_RodapeContato" and "Email_RodapeLink" (the address and the link default to "Site_Endereco"). pCMail
    // null: the component's mail (pNFe.MAIL), else one of the call's own.

    // Subject and body of the document loaded in pNFe, sent to pTo (the document's recipient when blank), with
    // the store's e-mail addresses as copies when asked. True also when nothing was sent for lack of an SMTP
    // host or a recipient; vEmailEnviado says whether a message went.
    bool EnviarEmail_NFeNFCe(TNFeTela* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail,
                             const std::string& pLoja, const std::string& pTo,
                             const std::vector<std::string>& pAnexosExtras, bool pEnviaOEvento,
                             bool pEnviaCopiaParaLoja);
    // The HTML message with the store's signature, sent with the document's XML and PDF (the PDF always, whatever
    // pEnviaPDF says; the file stays in the NF-e PDF folder), or with the document's events and the extra
    // attachments (pEnviaOEvento). pCC: copies, ";" between addresses. A failure is shown over the calling form
    // and gives false; true when the server took the message.
    bool EnviarEmail(TNFeTela* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail, const std::string& pLoja,
                     const std::string& pSmtpHost, int pSmtpPort, const std::string& pSmtpUser,
                     const std::string& pSmtpPasswd, const std::string& pTo, const std::string& pAssunto,
                     const std::string& pMensagem, bool pSSL, const std::vector<std::string>& pAnexosExtras,
                     bool pEnviaPDF, bool pEnviaOEvento, const std::string& pCC);
    // Resends the store's pending documents, asks for an address and e-mails the stored document of the order
    // and number; "Foi enviado um email!" only after a send. pChaveNF and pImpressao have no effect.
    bool NFeEnviarEmail_NFeNFCe(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                const std::string& pPedido, const std::string& pNF, const std::string& pChaveNF,
                                TNFeImpressao pImpressao);
    bool vEmailEnviado = false; // the last EnviarEmail_NFeNFCe sent a message

    // ---- contingency

    // Opens the documents of the station's store left signed and never authorised (NOTA01 with Xml and without
    // XmlDest, neither cancelled nor refused, of the last 15 days of the business date) on pQuery, at its first
    // row, and counts them by model; pNFCe_CaixaNum > 0 keeps the NFC-e of that cash desk only (every NF-e stays).
    // True when any is pending.
    bool NF_ContigenciaExiste(TIBCQuery& pQuery, bool pThread, int pNFCe_CaixaNum);
    // Resolves and resends every pending document of the store; true when the run went through (or none was
    // pending). Runs on a clone of pConnection. Null components are made for the run and released after it. A
    // document issued off line (tpEmis 9) goes as it was signed: its DANFCe is with the customer already.
    bool NF_ContigenciaEnviar(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                              TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte,
                              TIBCConnection& pConnection, const std::string& pLoja, bool pShowMsg, bool pShowAguarde);
    // Brings the loaded document in line with the registers (recipient's IE, product code, GTIN, NCM, CEST, the
    // NFC-e's CFOP) and re-dates an NFC-e older than 3 minutes or changed. Reads through pQuery (the main
    // connection when null). True; the model is changed, not the XML.
    bool NF_XmlCorrigir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pPedido, bool pShowMsg,
                        TIBCQuery* pQuery = nullptr);
    // Fills PEDI01.Nfe_Chave from the authorised XML of the last month's orders that lack it.
    bool NF_Pedi01SemChaveNFe_Corrigir(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                       TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                       TACBrNFeDANFE*& pDanfeNFCeForte, TIBCConnection& pConnection,
                                       const std::string& pLoja, bool pShowMsg, int pNFCe_CaixaNum);

    // ---- a document by its access key alone (no screen calls these)

    // The status query of the key as an NF-e or NFC-e (docLimpar: refused with a box); vXmlStatus gets the answer's
    // code and reason. True when the answer is 100. A service that did not answer raises dfe::EServicoNFe.
    bool NF_ConsultaPelaChave(TACBrNFe& pACBrNFe, TTpDOCe pTipDoc, const std::string& pChave);
    // The query on a component of the store (the key's model decides the kind); pXmlStatus the status text. True
    // when the query was made.
    bool NF_ConsultaPelaChaveRes(TNFeTela* pChamadoPeloForm, const std::string& pLoja, const std::string& pNfeChave,
                                 std::string& pXmlStatus, bool pShowErro);
    // A supplier's document issued to the store, downloaded by the national distribution into the download folder
    // "20YY\MM\<key>-NFe.xml"; when only a summary comes, it is kept as "-NFe_Event.xml", the operation is
    // confirmed as recipient and the download is tried again up to pQtTentativas times, 500 ms apart. True when the
    // document's file exists afterwards; pFileXmlDownload its path. A key that is not 44 digits with its check
    // digit names no file.
    bool NF_XmlDownload(TNFeTela* pChamadoPeloForm, const std::string& pLoja, const std::string& pNfeChave,
                        std::string& pFileXmlDownload, bool pShowErro, int pQtTentativas);

protected:
    // The unit-wide counts anew: a fresh service starts them again.
    void Iniciar();

private:
    // The store has a certificate (file or serial); otherwise its message with pShowErro.
    bool ChaveCertificadoDaLoja(TNFeTela* pChamadoPeloForm, const std::string& pLoja, bool pShowErro);
    // Reads the certificate's expiry (an expired one is told and the work goes on); false after a reading failure.
    bool ChaveVencimentoConferir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, bool pShowErro);
    // Store's password and CSC, of the station's store in the follow-up program.
    static int IndiceParametros(const std::string& pLoja);
    // Resolves after a failed send; prints when resolved.
    bool EnviarResolver(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                        TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                        TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pPedido,
                        const std::string& pLoja, const std::string& pNumero, const std::string& pXmlAssinado,
                        TNFeImpressao pImpressao);
    // An NFC-e that could not reach the authority becomes an off-line one (tpEmis 9, same number, new key),
    // stored signed in place of the first; the station issues off line until the status service answers again.
    // False when the loaded document is not a normal NFC-e or was not stored.
    bool NF_OffLineEntrar(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                          const std::string& pPedido);
    // The store's certificate checked and its pending documents resent before a reprint.
    bool ReenviarAntesDeImprimir(TNFeTela* pChamadoPeloForm, const std::string& pLoja);
    void EnviarImprimir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                        TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                        const std::string& pLoja, TNFeImpressao pImpressao);
    // Inside NF_Cancela: its caller completes the cancellation, a query of its own never does.
    bool m_cancelando = false;
};

// The program's one service: the host made at start (null before it and after it).
TNFeServico* NFeServico();

// While it lives, the layer's own reads and writes on this thread (the store's certificate, the registers of a
// correction, a status write) go to pConexao instead of the main connection: a background thread's clone.
class TNFeConexaoDaThread {
public:
    explicit TNFeConexaoDaThread(TIBCConnection& pConexao);
    ~TNFeConexaoDaThread();
    TNFeConexaoDaThread(const TNFeConexaoDaThread&) = delete;
    TNFeConexaoDaThread& operator=(const TNFeConexaoDaThread&) = delete;

private:
    TIBCConnection* m_antes;
};

// Contingency detection on model 55 only while it lives; back to both models on every way out.
struct TNFeResolver55 {
    TNFeResolver55()
    {
        if (TNFeServico* servico = NFeServico()) {
            servico->parResolver55 = true;
            servico->parResolver65 = false;
        }
    }
    ~TNFeResolver55()
    {
        if (TNFeServico* servico = NFeServico())
            servico->parResolver55 = servico->parResolver65 = true;
    }
    TNFeResolver55(const TNFeResolver55&) = delete;
    TNFeResolver55& operator=(const TNFeResolver55&) = delete;
};

// The CFOP of an NFC-e item corrected for a resend: by the order's area code, the "0"-prefixed tax code and the
// states of origin and destination (the same state gives the 5xxx column).
std::string NF_CfopContingencia(const std::string& pCodArea, const std::string& pCst, const std::string& pUFOrigem,
                                const std::string& pUFDestino);

// Queues the resend of the store's pending documents onto the user-interface event loop and returns at once;
// nothing when the station issues no NFC-e and the store no NF-e here, or a resend runs.
void Thread_Nf_ContigenciaEnviar(const std::string& pLoja);
// The queued resend: a host and components of its own, no messages, then the key repair.
void TmpThread_Nf_ContigenciaEnviar();
// The store of the queued resend.
extern std::string vThread_Nf_ContigenciaLoja;

// The receipt printer as this layer reaches it: the fiscal subsystem puts its routines here at start. Unset, the
// lines go as they are to the current receipt printer, 48 columns, in the receipts' markup.
struct TNFeImpressoraCupom {
    std::function<int(TForm*, int)> Colunas, ColunasNegrito;
    std::function<std::string(const std::string&)> Negrito, Condensado;
    std::function<std::string(const std::string&, int)> Centralizar;
    // The store's receipt header; pEscPos: the standard header of an ESC/POS printer, else the store's lines.
    std::function<std::string(TForm*, const std::string& pLoja, int pLargura, bool pEscPos)> Cabecalho;
    // The system printer that takes receipts; empty for a thermal printer.
    std::function<std::string()> ImpressoraWindows;
    // One print of the lines; a failure raises.
    std::function<void(TForm*, const std::string& pLoja, const std::vector<std::string>& pLinhas)> Imprimir;
};
extern TNFeImpressoraCupom vNFeImpressoraCupom;

// A document a protocol query found cancelled at the tax authority (101, 151).
struct TNFeCanceladaNaAutoridade {
    std::string Pedido, Numero, Modelo, Serie;
    std::string Status;    // the query's code and reason
    std::string XmlEvento; // the registered cancellation event the query returned, when it did
};
// The sales layer sets it at its registration: the sale of the document cancelled here, whole, with its note and
// history, inside pQuery's running transaction or in one of its own; nothing when it is cancelled already. Unset,
// a query changes no sale.
using TNFeCancelamentoCompletar = std::function<bool(TIBCQuery& pQuery, const TNFeCanceladaNaAutoridade& pNota)>;
extern TNFeCancelamentoCompletar vNFeCancelamentoCompletar;
// The document's "CA" history row of the store, with the query's status and event, unless it has one: on pQuery.
bool Nota01_CancelamentoHistGravar(TIBCQuery& pQuery, const std::string& pLoja, const TNFeCanceladaNaAutoridade& pNota);

// The simplified DANFE's receipt text of the document for the store, lines joined by "\r\n".
std::string NF_SimplificadoTexto(TNFeTela* pChamadoPeloForm, const dfe::TNFe& pNFe, const std::string& pLoja);

} // namespace nfe
