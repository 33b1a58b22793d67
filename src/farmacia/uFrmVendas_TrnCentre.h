// uFrmVendas_TrnCentre.h - "TransactionCentre": the cashier picks the card operator and types the card number, NSU
// or CPF, and the extra holder fields the operator asks for. Enter confirms, the close box cancels; one instance,
// made by the program block at start and by the module when it has none.
#pragma once
#include "farmacia/uTrnCentreArquivos.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace farmacia {

class TFrmVendas_TrnCentre : public TForm {
public:
    explicit TFrmVendas_TrnCentre(TComponent* AOwner);
    ~TFrmVendas_TrnCentre() override;

    // In: the module's operators (Operadora, the extra holder fields).
    TClientDataSet* cdsOperadoras = nullptr;

    TPanel *Pnl_IdentificacaoDePortador, *Pnl_DadosComplementaresDePortador_Campo1,
        *Pnl_DadosComplementaresDePortador_Campo2;
    TLabel *LblIdentificacao, *LblOperadora, *LblCartao;
    TDBLookupComboBox* DbCbOperadora;
    TEdit* EdtCartao;
    TLabel *LblCampo1Nome, *LblCampo1Tipo, *LblCampo1Min, *LblCampo1Max;
    TEdit* EdtCampo1;
    TLabel *LblCampo2Nome, *LblCampo2Tipo, *LblCampo2Min, *LblCampo2Max;
    TEdit* EdtCampo2;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void DbCbOperadoraExit(TObject* Sender);
    void DbCbOperadoraKeyPress(TObject* Sender, Char& Key);
    void EdtKeyPress(TObject* Sender, Char& Key);

    // The operator chosen, empty for none.
    std::string Operadora() const;
    // The chosen operator's extra fields shown (or hidden) and the form's height set to the visible panels.
    void OperadoraAplicar();
    // The entries checked: a blank extra field takes the focus, a fault is said and its field takes the focus;
    // all right, the screen closes with OK.
    void Confirmar();

private:
    void OperadorasListar();
    TTrnCentreCampoExtra Campo(int pCampo) const;
};

extern TFrmVendas_TrnCentre* FrmVendas_TrnCentre;

} // namespace farmacia
