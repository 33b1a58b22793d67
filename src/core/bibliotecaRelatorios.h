// bibliotecaRelatorios.h - the common opening of report previews, two placement rules of report controls, a
// Code 39 barcode in a report image, and the store header and printing of plain-text receipts.
#pragma once
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include <functional>
#include <string>

namespace core {

// The main form's shared preview controller; the main form sets it at its creation. Unset or answering null:
// as without a main form.
extern std::function<TQRPreviewController*()> Relatorio_ControladorDaPrevia;
// The text printer of the fiscal subsystem, which sets both at start-up: the file that stands for a printer
// port, and the printer page that shows or prints a text (pNoDriver: through the report page, else through the
// memo page). Unset: ImpTexto_Imprimir prints nothing.
extern std::function<std::string(const std::string& pPorta)> ImpTexto_Porta;
extern std::function<void(const std::string& pTexto, bool pPreview, bool pNoDriver)> ImpTexto_Pagina;

// With pUsarControlador the main form's shared controller gets the preview settings (PDF proposed on saving,
// zoom to the page width, maximised, no thumbnails, no search and no minimise button) and is attached to the
// report, whose own save format becomes PDF too; without it (or without a main form) the controller is detached
// and the report's own settings are the same but for the window, which opens at left 0 and top 20.
void QuickRep_ConfigurarPreview(TQuickRep& pRelatorio, bool pUsarControlador);
// QuickRep_ConfigurarPreview with the controller, then the report's modal preview.
void QuickRep_VisualizarModal(TQuickRep& pRelatorio);
// The composite previewed with the settings of pRelatorio (configured without the controller).
void QuickRep_VisualizarComposto(TQRCompositeReport& pComposto, TQuickRep& pRelatorio);
// The text as Code 39 bars filling a new picture of the image's size.
void QuickRep_CodBarra39(const std::string& pTexto, TQRImage& pImagem);
// The shape spans the band: left 0, the band's width.
void QuickRep_ShapeLarguraDaBanda(TQRCustomBand& pBanda, TQRShape& pShape);
// The next control goes below the previous one: the previous top plus, when it is enabled, its height. Both must
// be labels, data texts or expressions; another kind gets an error box naming the argument (a previous control
// then counts as top 1, a next control stays where it is).
void QrAlinhaProxObjTop(TObject* pObjAnterior, TObject* pObjProximo);
// A label of a report's band at x, y with the text; a width above 0 fixes its size.
TQRLabel* QuickRep_Rotulo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, const std::string& pTexto,
                          int pLargura = 0, TAlignment pAlinhamento = taLeftJustify);
// A field of the dataset in a report's band at x (2 below the band's top), of a fixed width.
TQRDBText* QuickRep_Campo(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                          const char* pCampo, TAlignment pAlinhamento = taLeftJustify);

// The store header that begins receipts: the trade or company name, the phone, the address lines.
void ImpTexto_CabecalhoLoja(const std::string& pLoja, std::string& pTexto);
// Prints the text pCopias times (a line break between copies) on the station's text printer, as the
// installation prints text: straight to the port, through the report page, or through the memo page.
void ImpTexto_Imprimir(const std::string& pTexto, bool pPreview, int pCopias);

} // namespace core
