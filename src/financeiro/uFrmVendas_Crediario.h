// uFrmVendas_Crediario.h - "Crediário": a customer's store-credit sales with instalments still to pay, searched by
// the customer's CPF; the start of their payment and of the reprint of their documents.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace financeiro {

class TfrmVendas_Crediario : public TForm {
public:
    explicit TfrmVendas_Crediario(TComponent* AOwner);
    ~TfrmVendas_Crediario() override;

    TPanel *pnlTopo, *pnlBotoes;
    TLabel* lblCPF;
    TEdit* edtCPF;
    TSpeedButton *btnPesquisar, *btnSair;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
};

extern TfrmVendas_Crediario* frmVendas_Crediario;

// Opens the screen modally with the shade over the calling form, for a search; true only when it closed with mrOk.
bool Crediario_Abrir(TForm* pChamadoPeloForm);

} // namespace financeiro
