// uFrmSintegra.h - "Sintegra": the Sintegra file of a period.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace fiscal {

// Keeps the period dialog's controls together with the result of its last generation. The
// constructor sets the control pointers, and the destructor deletes none of them.
class TFrmSintegra : public TForm {
public:
    explicit TFrmSintegra(TComponent* AOwner);
    ~TFrmSintegra() override;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnGerarArquivoClick(TObject* Sender);

    core::TMoldura Moldura;
    TPanel *pnlForm = nullptr, *pnlCaption = nullptr, *pnlRodape = nullptr, *pnlConteudo = nullptr;
    TLabel *lblPnlCaption = nullptr, *lblPeriodo = nullptr, *lblAte = nullptr;
    TDateEdit *Data1 = nullptr, *Data2 = nullptr;
    TRadioGroup* rgFinalidade = nullptr;
    TSpeedButton* btnGerarArquivo = nullptr;

    // Exists from FormCreate to FormClose and holds the lines of the last file generated.
    std::unique_ptr<TStrings> vArquivo;
    int iTotal50 = 0;
    // Changes only once the period's lines were read; a failing read leaves the previous name.
    std::string ArquivoGerado;
};

extern TFrmSintegra* FrmSintegra;

} // namespace fiscal
