// uFrmVendasPercParaValor.h - "Perc. para valor": a percentage of a base amount turned into a value (discounts of
// items, of the closing screens and of the order closing).
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace vendas {

// The percentage of the base, to two decimals.
Currency PercParaValor_Calcular(Currency pPercentual, Currency pBase);
// The percentage the value is of the base, to two decimals; 0 for a value of 0.
Currency PercParaValor_Percentual(Currency pValor, Currency pBase);
// The message for a percentage typed, empty when it is accepted (above 0 and below 100).
std::string PercParaValor_Recusa(Currency pPercentual);

class TFrmVendasPercParaValor : public TForm {
public:
    explicit TFrmVendasPercParaValor(TComponent* AOwner);
    ~TFrmVendasPercParaValor() override;

    Currency vBaseCalculo, vVlrDescOld, vPercDescOld, vPercentual;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TPanel* pnlConteudo;
    TCurrencyEdit* edDesconto;
    TLabel* lblPerc;
    TBitBtn* TbGravar;
    TBitBtn* TbCancelar;

    void FormShow(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void edDescontoKeyPress(TObject* Sender, Char& Key);
};

extern TFrmVendasPercParaValor* FrmVendasPercParaValor;

// Shows the dialog over pForm for the value pValor of the base pBase (pCaption, when given, as its caption):
// true when confirmed, pValor then the percentage's value when the percentage was changed; false for Cancel.
bool PercParaValor_Abrir(TForm* pForm, double& pValor, const std::string& pCaption, double pBase);

} // namespace vendas
