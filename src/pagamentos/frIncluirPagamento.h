// frIncluirPagamento.h - "Incluir Pagamento": a payment code of the TEF sale and its value, typed in cents.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace pagamentos {

class TFormIncluirPagamento : public TForm {
public:
    explicit TFormIncluirPagamento(TComponent* AOwner);

    // The chosen code ("01" ... "99"); empty when none is chosen.
    std::string TipoPagamento() const;
    Currency Valor() const;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TPanel* pnlConteudo;
    TLabel* lTipoPagamento;
    TComboBox* cbTipoPagamento;
    TLabel* lValor;
    TEdit* edValor;
    TButton* btGravar;
    TButton* btCancelar;

    void FormShow(TObject* Sender);
    void edValorKeyPress(TObject* Sender, Char& Key);
    void edValorChange(TObject* Sender);

private:
    bool fFormatando = false;
};

} // namespace pagamentos
