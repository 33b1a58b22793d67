// uFrmConfirmaPreco.h - "Confirma Preço": the cashier types the price of an item; it must not be zero.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace vendas {

// The message for a price typed, empty when it is accepted.
std::string ConfirmaPreco_Recusa(Currency pPreco);

class TfrmConfirmaPreco : public TForm {
public:
    explicit TfrmConfirmaPreco(TComponent* AOwner);
    ~TfrmConfirmaPreco() override;

    TLabel* lblPreco;
    TCurrencyEdit* edConfirmaPreco;

    void FormShow(TObject* Sender);
    void edConfirmaPrecoKeyPress(TObject* Sender, Char& Key);
};

extern TfrmConfirmaPreco* frmConfirmaPreco;

} // namespace vendas
