// uFrmVendas_Clie01PromoCart.h - "Cartão presente": the number and password of a promotion's gift card, checked
// at the closing of a sale and marked redeemed by the saved order. The sales screen owns one; the closing
// screens show it and mark the card inside their save.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace fidelidade {

class TFrmVendas_Clie01PromoCart : public TForm {
public:
    explicit TFrmVendas_Clie01PromoCart(TComponent* AOwner);

    // The sale's gross total, set by the caller before showing.
    Currency vVlVenda;
    // The benefit of the confirmed card.
    Currency vVlDesconto;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlConteudo;
    TLabel* lblPnlCaption;
    TEdit* edtCartao;   // digits, at most 11
    TEdit* edtSenha;    // digits, at most 4, hidden as typed
    TEdit* edtPromoId;  // hidden: the confirmed card's promotion
    TBitBtn *BitBtnOK, *BitBtn1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    // Checks the typed card; mrOk when it may be redeemed, else the refusal and the focus on its field.
    void BitBtnOKClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    // Enter is swallowed: in the password it confirms, elsewhere it moves to the next field.
    void FormKeyPress(TObject* Sender, Char& Key);

    // The confirmed card marked redeemed by pPedido on the business date, only while no order redeemed it.
    // True without writing when no card was confirmed; false with the message when another order took it or
    // the database refused. pIdCampanha and pNumeroCartao name the same card and are not read.
    // Inside the caller's save (pEscopo, its second-stack query on the same transaction): nothing is committed
    // here and the card stays confirmed until Limpar, which the caller runs once the sale is committed, so that
    // a save tried again after a rollback marks it again.
    bool DbSalvar(core::TTransacaoEscopo& pEscopo, const std::string& pPedido, int pIdCampanha,
                  const std::string& pNumeroCartao);
    // The same in the transaction of pQuery (a query of the caller's save).
    bool DbSalvar(TIBCQuery& pQuery, const std::string& pPedido, int pIdCampanha, const std::string& pNumeroCartao);
    // Without a save around it: a transaction of its own on the main second-stack connection, committed with
    // retention; success clears the card.
    bool DbSalvar(const std::string& pPedido, int pIdCampanha, const std::string& pNumeroCartao);
    // Forgets the confirmed card.
    void Limpar();

private:
    bool Marcar(TFDQuery& pQuery, const std::string& pPedido);
};

} // namespace fidelidade
