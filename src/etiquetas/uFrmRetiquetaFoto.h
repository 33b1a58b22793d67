// uFrmRetiquetaFoto.h - "Impressao de Etiquetas", the photo labels: one 96.3 x 40 mm page per row of the product
// table, each with the product's photo when its file is there. The older barcode-label screen fills the table
// and previews the report; printing and exporting happen from the preview.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace etiquetas {

// Whether a product code may name a photo file: letters, digits, "-" and "_" only, so no folder, drive or
// parent step can ride in on it.
bool EtiquetaFoto_CodigoSeguro(const std::string& pCodigo);
// The photo folder: the station setting "Pasta_FotosEtiqueta", else "fotos" under the work root (Windows path).
std::string EtiquetaFoto_Pasta();
// The photo file of a product code (Windows path, "<folder>\<code>.jpg"); empty when the trimmed code is not
// a plain file-name token.
std::string EtiquetaFoto_Arquivo(const std::string& pCodigo);

class TFrmRetiquetaFoto : public TForm {
public:
    explicit TFrmRetiquetaFoto(TComponent* AOwner);
    ~TFrmRetiquetaFoto() override;

    // One row per label: CODPROD, DESCRICAO, REFERENCIA, TAMANHO, BARRAS, COR, FOTO (Windows path).
    TVirtualTable vtProdutos;

    TQuickRep* QuickRep1;
    TQRBand* DetailBand1;
    TQRShape* QRShape1;
    TQRDBText *QRDBTextDescricao1, *QRDBTextDescricao2, *QRDBTextReferencia, *QRDBTextTamanho, *QRDBTextCor,
        *QRDBTextBarras;
    TQRImage* QRImageFoto;

    // Before each label: the photo loaded from FOTO when that file exists, else the picture left out.
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};

extern TFrmRetiquetaFoto* FrmRetiquetaFoto;

} // namespace etiquetas
