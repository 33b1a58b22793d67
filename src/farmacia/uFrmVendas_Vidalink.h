// uFrmVendas_Vidalink.h - "Vidalink": the cashier types the pre-authorisation number (digits only, Enter confirms)
// and the module queries it. One instance, made by the program block at start and by the module when it has none.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace farmacia {

class TFrmVendas_Vidalink : public TForm {
public:
    explicit TFrmVendas_Vidalink(TComponent* AOwner);
    ~TFrmVendas_Vidalink() override;

    TLabel *LblVidalink, *LblPreAutorizacao;
    TEdit* EdtNumAuroricacao;
    TPanel* PnlImagem;
    TBitBtn *BtnOk, *BtnCancelar;

    void FormShow(TObject* Sender);
    void EdtNumAuroricacaoKeyPress(TObject* Sender, Char& Key);
    // The number checked: said and kept in the edit when empty or not only digits, else the screen closes with OK.
    void BtnOkClick(TObject* Sender);

    // The number confirmed, without spaces.
    const std::string& Numero() const { return m_numero; }

private:
    std::string m_numero;
};

extern TFrmVendas_Vidalink* FrmVendas_Vidalink;

} // namespace farmacia
