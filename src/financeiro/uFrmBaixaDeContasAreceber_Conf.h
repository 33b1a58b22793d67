// uFrmBaixaDeContasAreceber_Conf.h - "Baixa de contas a receber - Baixa": one open installment settled with the
// fine and interest of the customer's group, the amount paid, the payment document, document number and note.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace financeiro {

// The installment as the dialog loads it.
struct TBaixaConfParcela {
    std::string Pedido, Parcela, Loja, TipoDoc, CodClie, Documento, Obs;
    TDateTime Data = 0, Dta_Venci = 0, Dta_Pagto = 0;
    Currency Vl_Devi, Vl_Desc, Vl_Acresc, Vl_Devi_Lig, Vl_Pago;
};
// The installment of order, number and store on the main connection; false when there is none (or the read
// failed, already reported).
bool BaixaConf_Carregar(const std::string& pPedido, const std::string& pParcela, const std::string& pLoja,
                        TBaixaConfParcela& pParcelaLida);

// The fine and monthly interest rates (percent, 4 decimals) of the customer's group; a customer without a group
// has both 0. False when the customer is not registered.
bool BaixaConf_TaxasDoCliente(const std::string& pCodClie, Currency& pMulta, Currency& pMora);
// Whole days from the due date to the payment date; 0 when paid on or before it.
int BaixaConf_DiasAtraso(TDateTime pVencimento, TDateTime pPagamento);
// Fine + interest on the amount due for the days late: exactly 30 days take the monthly rate whole; any other
// count takes the daily rate (monthly / 30 to 4 decimals), the interest per day to 2 decimals times the days.
Currency BaixaConf_Acrescimos(Currency pDevido, int pDias, Currency pMulta, Currency pMora);
// Amount due + additions - discount (both taken positive), to 4 decimals.
Currency BaixaConf_Total(Currency pDevido, Currency pAcrescimos, Currency pDesconto);

// What the confirmation refuses, in the order it looks; Inferior asks whether to go on with a remainder.
enum class TBaixaConfRecusa { Nenhuma, TotalNegativo, InformeValor, PagaMais, Inferior, SemTipoDoc };
TBaixaConfRecusa BaixaConf_Conferir(Currency pTotal, Currency pVlPago, const std::string& pTipoDoc);
// The message of each refusal ("" for none).
std::string BaixaConf_Mensagem(TBaixaConfRecusa pRecusa);

// The payment documents of the combo: code and description, as TIPO_DOC lists them.
struct TBaixaConfTipoDoc {
    std::string Codigo, Descricao;
};
std::vector<TBaixaConfTipoDoc> BaixaConf_TiposDoc();
// TP_DOC of the payment document (0 when not listed).
int BaixaConf_TpDoc(const std::string& pCodigo);

// What the dialog hands to the settlement engine.
struct TBaixaConfPagamento {
    bool FixarCaixaLoja = false;
    TBaixaConfParcela Parcela;
    TDateTime DataPagto = 0;
    Currency Devido, Acrescimos, Descontos, Total, VlPago;
    std::string TipoDoc, NumDoc, Obs;
};
// A fresh settlement key, the cash-desk store (the station's when the store's cash desk is fixed), the amount
// paid (0 for an employee withdrawal) and the engine's settlement of the one installment.
bool BaixaConf_Baixar(TForm* pForm, const TBaixaConfPagamento& pPagamento);

class TFrmBaixaDeContasAreceber_Conf : public TForm {
public:
    explicit TFrmBaixaDeContasAreceber_Conf(TComponent* AOwner);
    ~TFrmBaixaDeContasAreceber_Conf() override;

    bool vFixarCaixaLojaParaBaixar = false;
    std::string vPedido, vParcela, vLoja, vTipoDoc, vCodClie;
    TDateTime vData = 0, vDta_Venci = 0;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlConteudo;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel *pnlDataPagto, *pnlVl_Devi, *pnlTotal, *pnlAtraso;
    TDateEdit* DataPagto;
    TCurrencyEdit *VlrDevido, *Juros, *Descontos, *Total, *VlPago, *Atraso;
    TDBLookupComboBox* Combo_TipoDocumento;
    TEdit *NumDoc, *Obs;
    TBitBtn *btnConfirmar, *btnCancelar;
    // The codes of the combo's items, in their order.
    std::vector<TBaixaConfTipoDoc> ibTipoDoc;

    // The installment into the fields; "Título já baixado!" over the caller and false when already settled.
    bool Carregar(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pParcela,
                  const std::string& pLoja);
    void FormShow(TObject* Sender);
    void CalcularJuros();
    void CalcularTotais();
    void JurosExit(TObject* Sender);
    void DescontosExit(TObject* Sender);
    void btnConfirmarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

private:
    // The refusal's box; the field to correct.
    TWinControl* Recusar(TBaixaConfRecusa pRecusa);
    // The checks and the settlement; the field to go back to, nullptr when settled.
    TWinControl* Confirmar();
    void Habilitar(bool pHabilitar);
    std::string TipoDocEscolhido() const;
    std::vector<TWinControl*> m_ordem;
};

extern TFrmBaixaDeContasAreceber_Conf* FrmBaixaDeContasAreceber_Conf;

// Loads the installment and, when it is open, shows the dialog over the caller with the shade: true when it was
// settled.
bool FrmBaixaConf_Abrir(TForm* pChamadoPeloForm, bool pFixarCaixaLojaParaBaixar, const std::string& pPedido,
                        const std::string& pParcela, const std::string& pLoja);

} // namespace financeiro
