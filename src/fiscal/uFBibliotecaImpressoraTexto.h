// uFBibliotecaImpressoraTexto.h - text printer host; one instance, made by the program block at start and kept to the end.
// Page "TextDOS": the memo whose text goes to the station's text-printer port; page "TextWin": an A4 report whose
// title band holds a stretching memo, for the same text through the printer driver.
#pragma once
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace fiscal {

class TFBibliotecaImpressoraTexto : public TForm {
public:
    explicit TFBibliotecaImpressoraTexto(TComponent* AOwner);
    ~TFBibliotecaImpressoraTexto() override;

    TNotebook* Notebook1;
    TMemo* MemoTexto;
    TPanel* pnlBotoes;
    TButton* btnImprimirExtrato;
    TQuickRep* QuickRep1;
    TQRBand* TitleBand1;
    TQRMemo* QRMemoTexto;

    void FormCreate(TObject* Sender);
    // Writes the whole text of MemoTexto to the port Porta_ImpressoraLocal (rewriting it) and closes the form.
    // A port that cannot be written raises Exception with the reason.
    void btnImprimirExtratoClick(TObject* Sender);
};

extern TFBibliotecaImpressoraTexto* FBibliotecaImpressoraTexto;

// The file a printer port is written as. A bare device name ("LPT1", "COM2:", "PRN") stands for a device file of
// that name in "C:\Mervan\Portas" (created when missing); any path is itself.
std::string ImpressoraTexto_Porta(const std::string& pPorta);

} // namespace fiscal
