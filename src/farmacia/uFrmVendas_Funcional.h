// uFrmVendas_Funcional.h - "Funcional": the cashier types the authorisation number the program's client gave
// (digits only); Enter confirms, the close box cancels. Made by its module when an operation needs it and freed
// when it ends.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"

namespace farmacia {

class TFrmVendas_Funcional : public TForm {
public:
    explicit TFrmVendas_Funcional(TComponent* AOwner);
    ~TFrmVendas_Funcional() override;

    TLabel* LblAutorizacao;
    TEdit* EdtAutorizacao;

    void FormShow(TObject* Sender);
    // Enter: an empty number is said and the edit keeps the focus; otherwise the screen closes with OK.
    void EdtAutorizacaoKeyPress(TObject* Sender, Char& Key);

    // The number confirmed.
    int getAutorizacao() const { return parAutorizacao; }

private:
    int parAutorizacao = 0;
};

extern TFrmVendas_Funcional* FrmVendas_Funcional;

} // namespace farmacia
