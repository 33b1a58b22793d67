// ufrmMotivoCancelamento.h - "Motivo Cancelamento": who asks for a sale's cancellation, the RG, the telephone
// and the reason. Made once into its global by the cancellation and kept; the caller chooses whether Cancel is
// offered, shows it modally and, after OK, reads the four fields.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "fiscal/uMotivoCancelamento.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

namespace fiscal {

class TfrmMotivoCancelamento : public TForm {
public:
    explicit TfrmMotivoCancelamento(TComponent* AOwner);
    ~TfrmMotivoCancelamento() override;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TPanel* pnlPrincipal;
    TLabel* lblSolicitante;
    TEdit* edtSolicitante;  // upper case, 40 characters
    TLabel* lblRg;
    TEdit* edtrg;  // upper case, 30 characters
    TLabel* lblTelefone;
    TMaskEdit* MaskEdit1;  // "(99)9999-9999"
    TLabel* lblMotivo;
    TEdit* edtmotivo;  // upper case, 40 characters
    TSpeedButton* btnOK;
    TSpeedButton* btnCancelar;  // the caller may hide it: the dialog is then left through OK only

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void pnlCaptionMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // The four fields as typed.
    TMotivoCancelamento Resposta() const;

private:
    TWinControl* Campo(TMotivoCancelamentoCampo pCampo) const;
};

extern TfrmMotivoCancelamento* frmMotivoCancelamento;

} // namespace fiscal
