// uFrmFuncoesTEF.h - the Cappta TEF client of the stores that use it: its start-up (authentication and
// configuration), the screen on which the cashier chooses debit or credit or runs the administrative functions
// (reprint, cancellation, summary by card brand), the loop that drives the client's iterations, and the
// confirmation or undo of the payments.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/windows/ClienteCappta.h"
#include <memory>
#include <string>
#include <vector>

namespace pagamentos {

// ---- The link with the client, for the whole run.

extern std::unique_ptr<IClienteCappta> vCapptaCliente;
extern std::string vCapptaChave;  // kept in memory only: never logged nor written anywhere
extern std::string vCapptaCnpj;
extern int vCapptaPdv;
extern bool vCapptaMultiCartoesIniciado;
// Cards announced when a multi-card sequence starts; the sale closing sets 9 for a Cappta store, 0 otherwise.
extern int vCapptaQtMaxCartoes;

// Station settings of the authentication: the keys (32 hexadecimal characters) kept scrambled as the database
// password is, the fixed CNPJ of the test environment in clear.
inline constexpr const char* kCfg_CapptaChave = "Cappta_ChaveAutenticacao";
inline constexpr const char* kCfg_CapptaChaveTeste = "Cappta_ChaveAutenticacaoTeste";
inline constexpr const char* kCfg_CapptaCnpjTeste = "Cappta_CnpjTeste";

// When the station's store uses the Cappta client, creates, authenticates and configures it; true when done or
// not used. A client that cannot be created, or an authentication that fails or raises, gives false.
bool Cappta_Iniciar();
// Authenticates vCapptaCliente with the key and CNPJ of the environment and the station's number; false (after
// the client's reason) when refused. Raises what the client raises.
bool Cappta_Autenticar();
// The message of an authentication result; empty for 0 (authenticated) and for codes the client does not name.
std::string Cappta_AutenticacaoMensagem(int pCodigo);
// The client is released (the program's end).
void Cappta_Finalizar();

// One operation through the Cappta client's screen; a new response owned by the caller. Without the client
// (see Cappta_Iniciar) the response comes back failed.
std::unique_ptr<TTefResp> FuncoesTEF_Executar(TForm* pForm, TFrmFuncoesTEF_Tela pOperacao, int pIContCartao,
                                              Currency pValor, const std::string& pTipoDocDescricao,
                                              const std::string& pCondPagto, const std::string& pParcela,
                                              const std::string& pPedido);

// Confirms or undoes every payment of the Cappta client since the last confirmation or undo; the multi-card
// sequence ends. False when the client did not do it.
bool Cappta_Confirmar(TForm* pForm, TTefResp& pResp);
bool Cappta_Desfazer(TForm* pForm, TTefResp& pResp);

// ---- Rules of the screen, without widgets.

// A control number as the client takes it: decimal, left-padded with "0" to 11 (a longer one unchanged);
// EConvertError for a text that is no number.
std::string Cappta_NumeroControle(const std::string& pTexto);
// The refusal as shown: "Código: <code>", the reason, and for code 48 the advice to restart the client.
std::string Cappta_RecusaTexto(int pCodigo, const std::string& pMotivo);
// A question's text without the client's "CAPPTA CARTOES \r\n" heads.
std::string Cappta_PerguntaTexto(const std::string& pTexto);
// The question of a transaction list with each transaction's data.
std::string Cappta_ListaTexto(const IRequisicaoParametroListaTransacoes& pLista);
// The approval into the response: message, card digits, acquirer, brand, control number, NSU, installments and
// the receipt.
void Cappta_PreencherAprovacao(TTefResp& pResp, const IRespostaOperacaoAprovada& pAprovacao);
// Installments of a payment condition among the area's conditions loaded in the main data module; 99 when not
// found.
int Cappta_Cond01Parcelas(const std::string& pCondicao);

struct TCapptaResumoLinha {
    std::string Bandeira;
    int Quantidade = 0;
    Currency Total;
};
// The card installments (payment documents of TP_DOC 4) of the store dated on the day, by card brand.
std::vector<TCapptaResumoLinha> Cappta_ResumoLer(TIBCConnection& pConexao, const std::string& pLoja,
                                                 TDateTime pData);
// The summary receipt of those rows, pLargura columns wide, with a fiscal printer's short header or the store's.
std::string Cappta_ResumoTexto(TForm* pForm, const std::vector<TCapptaResumoLinha>& pLinhas, TDateTime pData,
                               int pLargura, bool pImpressoraFiscal);

// ---- The screen.

class TFrmFuncoesTEF : public TForm {
public:
    explicit TFrmFuncoesTEF(TComponent* AOwner);
    ~TFrmFuncoesTEF() override;

    TTefResp* vTefResp = nullptr;  // the caller's response, filled here
    std::string vCond01Condicao;

    core::TMoldura Moldura;
    TPanel *pnlTitulo, *pnlTituloMsg, *pnlMsgDoMervan, *pnlTituloRod, *pnlMsgDoCappta;
    TLabel *lblTitulo, *lblSubTitulo;
    TNotebook *Notebook1, *Notebook2, *Notebook3;
    // "MenuADM"
    TBitBtn *btnAdmReimpressao, *btnAdmCancelamento, *btnAdmResumo, *btnAdmSair;
    // "Reimpressao"
    TLabel* lblReimpUltimo;
    TRadioButton *rbReimpUltimoSim, *rbReimpUltimoNao;
    TLabel* lblReimpNumeroControle;
    TEdit* edtReimpNumeroControle;
    TRadioGroup* rgReimpVia;
    TBitBtn *btnReimpressao, *btnReimpSair;
    // "Cancelamento"
    TLabel *lblCancSenha, *lblCancNumeroControle;
    TEdit *edtCancSenha, *edtCancNumeroControle;
    TBitBtn *btnCancConfirmar, *btnCancSair;
    // "Db Resumo"
    TLabel* lblResumoData;
    TDateEdit* edtResumoData;
    TBitBtn *btnResumoConfirmar, *btnResumoSair;
    // "MenuCartao"
    TBitBtn *btnDebito, *btnCredito, *btnCartaoSair;
    // "CartaoCrédito"
    TLabel *lblParcelas, *lblTipoParcelamento;
    TSpinEdit* edtParcelas;
    TComboBox* cbTipoParcelamento;
    TBitBtn *btnCreditoConfirmar, *btnCreditoSair;

    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    void btnDebitoClick(TObject* Sender);
    void btnCreditoConfirmarClick(TObject* Sender);
    void btnCreditoSairClick(TObject* Sender);
    void btnReimpressaoClick(TObject* Sender);
    void btnCancConfirmarClick(TObject* Sender);
    void btnResumoConfirmarClick(TObject* Sender);

    // Shows the page (a notebook page's name) with its layout; the notebook pages of the other level follow.
    void Pagina(const std::string& pPagina);
    std::string PaginaAtual() const;

    // Drives the client's iterations of the operation just started; true when it ended approved.
    bool ExecutarIteracoes();

private:
    void MultiCartoesIniciar();
    void MensagemCappta(const std::string& pTexto);
    void ResponderParametro(const std::string& pTexto);
    void ResponderLista(const IRequisicaoParametroListaTransacoes& pLista);
    void Enviar(const std::string& pResposta);
    void BotoesAdm(bool pHabilitar);
    bool m_recusada = false;
    int m_maxParcelas = 1;
};

extern TFrmFuncoesTEF* FrmFuncoesTEF;

} // namespace pagamentos
