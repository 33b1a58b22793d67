// uFrmVendas_Clie01PromoCart.h - "Cartão presente": the campaign and the card number of a promotion card, typed at
// the closing of a sale. The sales screen owns one; the closing screens show it.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"

namespace fidelidade {

class TFrmVendas_Clie01PromoCart : public TForm {
public:
    explicit TFrmVendas_Clie01PromoCart(TComponent* AOwner);

    // The sale's gross total, set by the caller before showing.
    Currency vVlVenda;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlConteudo;
    TLabel* lblPnlCaption;
    TEdit *edtPromoId, *edtCartao;
    TBitBtn *btnOk, *btnCancelar;

    void FormShow(TObject* Sender);
    // mrOk with what was typed.
    void btnOkClick(TObject* Sender);
    // The confirmed card marked redeemed by pPedido on the business date, in the transaction of pQuery (the sale's
    // save, which commits or rolls it back with the sale). True without writing when no card was confirmed;
    // false when the database refused it (shown by the SQL routines). The card is the one of the edits;
    // pIdCampanha and pNumeroCartao name the same card.
    // The card stays confirmed until Limpar, which the caller runs once the sale is committed: a save tried again
    // after a rollback marks it again.
    bool DbSalvar(TIBCQuery& pQuery, const std::string& pPedido, int pIdCampanha, const std::string& pNumeroCartao);
    void Limpar();
};

} // namespace fidelidade
