// bibliotecaACBrSAT.h - the SAT unit of a station that issues its sales' fiscal documents as CF-e: one holder per
// task, made with the store, one operation, then destroyed. A sale: Inicializar (OpVenda), SetPedido, the caller
// fills fSat->CFe (payments through TpDocToPagtocMP and PagtoAdd), VendaEnviar; the answer goes to PEDI01 and
// NOTA01 in the caller's transaction. Also the cancellation, the extract printed or exported (XML, PDF) and the
// unit's service functions.
//
// The activation code and the application's signature (SAT_CodAtivacao, SAT_SwHAssinatura) are given to the unit
// only: the log "MervanSAT.log" masks them and no message carries them.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dispositivos/Sat.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

class TACBrPosPrinter;

namespace fiscal {

enum TSatOperacao { OpVenda, OpCancel, OpConsulta, OpConfig };

// The unit's log file and its folder.
inline constexpr const char* kSat_PastaLog = "C:\\Mervan\\Log";
inline constexpr const char* kSat_ArquivoLog = "C:\\Mervan\\Log\\MervanSAT.log";

class TAcbr_Sat : public TComponent {
public:
    TAcbr_Sat(TComponent* AOwner, const std::string& pLoja);
    ~TAcbr_Sat() override;

    TSatOperacao fOperacao = OpConsulta;
    bool fErro = false;
    int fNumSessao = 0;
    std::string fPedido;
    std::string fChave;  // the key without "CFe"
    int fNumNota = 0;    // cNF
    int fnCFe = 0;
    int fModelo = 59;
    TDateTime fData = 0, fHora = 0;
    int fCodRetorno = 0, fCodErro = 0;
    std::string fMsgRetorno;
    int fCodSefaz = 0;
    std::string fMsgSefaz;
    std::string fXml, fXmlDest;
    std::string fXmlStatus;  // at most 120 characters
    TACBrSAT* fSat = nullptr;
    TACBrSATExtratoESCPOS* fSATExtratoESCPOS = nullptr;
    TACBrPosPrinter* fPosPrinter = nullptr;
    TACBrSATExtratoFortes* fSATExtratoFortes = nullptr;

    bool Erro() const { return fErro; }
    const std::string& MsgRetorno() const { return fMsgRetorno; }
    const std::string& Pedido() const { return fPedido; }
    void SetPedido(const std::string& pPedido) { fPedido = pPedido; }

    // Resets the holder for the operation; a sale gets the store's configuration again and a new empty CF-e.
    bool Inicializar(TForm* pChamadoPeloForm, TSatOperacao pOperacao, const std::string& pLoja);

    // The unit's service functions. A refusal (or a unit that cannot be reached) always shows its message and
    // answers false; a success shows the answer only with pShowMsg.
    bool ConsultarStatusOperacional(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg);
    bool ConsultarSAT(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg);
    bool ConsultarNumeroSessao(TForm* pChamadoPeloForm, const std::string& pLoja, int cNumeroDeSessao, bool pShowMsg);
    bool AtualizarSoftwareSAT(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg);
    bool ConfigurarInterfaceDeRede(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg);
    bool ExtrairLogs(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg);

    // The payment kind of a document (TP_DOC) due on that date: cards within 10 days of the working date are debit.
    dfe::TpcnCodigoMP TpDocToPagtocMP(int pTp_Doc, TDateTime pDtaVenci) const;
    void PagtoAdd(dfe::TpcnCodigoMP pDocumento, Currency pValor);

    // Sends the CF-e; accepted, it is stored in the order and NOTA01 (in pQuery's transaction) and, as the NF-e
    // layer's print question says, printed. A refusal answers false without a message (Erro, MsgRetorno).
    bool VendaEnviar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, bool Imprimir, bool pShowMsg, bool pShowAguarde,
                     bool pAbrirGaveta);
    // Cancels the order's CF-e stored in NOTA01 (the unit's last sale); accepted, the cancellation is stored.
    bool Cancela(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja, const std::string& pPedido,
                 const std::string& pNumNota, const std::string& pJustificativa, bool pShowMsg, bool pShowAguarde);
    // The extract of the operation's document; a failure asks whether to try again.
    bool ImprimirDoc(TForm* pChamadoPeloForm, bool pShowAguarde, bool pSegundaVia);
    bool ExportarXml(TForm* pChamadoPeloForm, const std::string& pXmlText, const std::string& pPathXml,
                     std::string& vArqSalvo, bool pShowMsg, bool pShowAguarde);
    // The extract as PDF in pPathPdf, for the CF-e now in the holder only (pXmlText must be its XML).
    bool ExportarPdf(TForm* pChamadoPeloForm, const std::string& pXmlText, const std::string& pPathPdf,
                     std::string& vArqSalvo, bool pShowMsg, bool pShowAguarde);
    // The tax authority's code and message of the last answer, when it carries them.
    void RespSefaz(TForm* pChamadoPeloForm);
    void ConfigImpressao(TForm* pChamadoPeloForm);
    void ConfiguraRedeSAT();

    // The file ExtrairLogs would write now ("MervanSAT_yymmdd_hhmm.log" in the month folder of the log folder).
    static std::string ArquivoDeLogsExtraidos(TDateTime pMomento);

private:
    void ConfigurarLoja(const std::string& pLoja);
    void RespostaLer();
    bool Nota01Gravar(TIBCQuery& pQuery, const std::string& pCfop, int pXml);
    bool XmlArmazenadoCarregar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, std::string& pArquivo);
    void CodigoDeAtivacaoObter(std::string& Value);
    void AssinaturaACObter(std::string& Value);
    void LogGravar(const std::string& ALogLine, bool& Tratado);
    // Inicializar, the unit's command, the answer read; false (shown, Erro) when the unit could not be asked.
    bool Comandar(TForm* pChamadoPeloForm, TSatOperacao pOperacao, const std::string& pLoja,
                  const std::function<void()>& pComando);
    // A service command, its answer read and judged by the success code.
    bool Servico(TForm* pChamadoPeloForm, TSatOperacao pOperacao, const std::string& pLoja, bool pShowMsg,
                 int pSucesso, const std::function<void()>& pComando);
    // The text with the station's secrets masked.
    static std::string SemSegredos(const std::string& pTexto);

    std::string fLoja;
};

// Whether the store's SAT unit is in operation, asked before a SAT sale (its refusals are shown); true on a
// station without SAT.
bool Sat_StatusOperacionalOk(TForm* pForm, const std::string& pLoja);

} // namespace fiscal
