// uFrmEtiquetaDeGondolas.h - the shelf-label screen "Etiqueta de Gondolas 40 colunas": one product grade looked
// up, its colour text editable, and its 80 x 70 mm labels printed on the default printer (EtiquetaGondola.h).
#pragma once
#include "etiquetas/EtiquetaGondola.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace etiquetas {

class TfrmEtiquetaDeGondolas : public TForm {
public:
    explicit TfrmEtiquetaDeGondolas(TComponent* AOwner);
    ~TfrmEtiquetaDeGondolas() override;

    TEdit *c_codprod, *c_descr, *c_titulo, *edNumero, *c_refe, *mquant;
    TBitBtn *btnImprimir, *btnSair;
    // The embedded label report.
    TEtiquetaGondolaRelatorio Relatorio;

    void FormShow(TObject* Sender);
    void c_codprodKeyPress(TObject* Sender, Char& Key);
    void c_tituloKeyPress(TObject* Sender, Char& Key);
    void edNumeroKeyPress(TObject* Sender, Char& Key);
    void edNumeroExit(TObject* Sender);
    void mquantKeyPress(TObject* Sender, Char& Key);
    void btnImprimirClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void LimparEdits();
    // The lookup of a padded product code; pNumero, when given, is the grade chosen in the consultation.
    void Localizar(const std::string& pCodigo, const std::string& pNumero = "");

private:
    void Focar(TWinControl* pControle);
    void Proximo();
};

extern TfrmEtiquetaDeGondolas* frmEtiquetaDeGondolas;

} // namespace etiquetas
