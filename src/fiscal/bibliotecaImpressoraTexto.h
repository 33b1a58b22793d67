// bibliotecaImpressoraTexto.h - text printer host; one instance, made by the program block at start and kept to the end.
// Page "TextDOS": the memo whose text goes to the station's text-printer port; page "TextWin": an A4 report whose
// title band holds a stretching memo, for the same text through the printer driver.
#pragma once
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace nfe {
class TACBrNFe;
class TAcbr_NFe;
}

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

// ---- Receipt texts: lines in the receipts' markup ("<N>" bold, "<e>" expanded, "<ce>" centred, "</zera>" ...),
// with "\r\n" between the lines of one text. Widths count characters.

// The program's line at the foot of every receipt, the DANFCe and the SAT extract.
std::string RodapeSistema();

// The station's receipt printer takes the markup: a thermal-printer model is set, or a printer of the system.
bool ImpTexto_UsaTags();
// Opening + text + closing; with pPad three blanks on each side inside bold, expanded and condensed tags, unless
// the text already begins with a block tag.
std::string ImpTexto_TagAplicar(const std::string& pAbre, const std::string& pTexto, const std::string& pFecha,
                                bool pPad);
// The text between "<N>" and "</N>" when the printer takes the markup, else unchanged; with pPad three blanks on
// each side inside the tags, unless the text already begins with a block tag.
std::string ImpTexto_Negrito(const std::string& pTexto, bool pPad = false);
std::string ImpTexto_Expandido(const std::string& pTexto);
std::string ImpTexto_Condensado(const std::string& pTexto);
// Centred in the width: padded with blanks on a printer of the system or a fiscal-printer station, otherwise
// between "<ce>" and "</ce>". A longer text is cut at its blanks into lines centred one by one.
std::string ImpTexto_Centralizar(const std::string& pTexto, int pLargura);
// Justified lines of at most the width, without a line break at the end.
std::string ImpTexto_QuebrarLinhas(const std::string& pTexto, int pLargura);
// "-" repeated to the width.
std::string ImpTexto_Tracejado(int pLargura);
// The usual receipt header: company name, the store block (unless omitted), date and time, a dashed line and,
// when given, the title (bold, expanded) and the subtitle with another dashed line.
void ImpTexto_Cabecalho(TForm* pForm, const std::string& pLoja, const std::string& pTitulo, std::string& pTexto,
                        bool pSemLoja, bool pLinhaApos, int pLargura, const std::string& pSubTitulo);
// A slip's head: on a fiscal-printer station (POSSUI_IF not "N") the title centred and a line of one blank,
// elsewhere the usual header of the station's store with the title and subtitle.
void ImpTexto_CabecalhoRecibo(TForm* pForm, const std::string& pTitulo, const std::string& pSubTitulo, int pLargura,
                              std::vector<std::string>& pLinhas);
// The usual receipt footer: dashed line, the system's line and the program's version.
std::string ImpTexto_Rodape(int pLargura, bool pLinhaApos);
// The order's number as a centred Code 39 barcode with the number under it (only the number on a printer of the
// system), pQuebra adding a line break; empty unless the store prints it (FrenteDeCaixaImprimirCodBarraDoPedido)
// and, on a thermal printer, one is configured.
std::string ImpTexto_CodBarraDoPedido(const std::string& pPedido, int pLargura, bool pQuebra);

// ---- The receipt printer.

// The name of the system printer that takes receipts: the station's setting; none for a thermal printer; otherwise
// the default printer.
std::string NFCePrint_ImpressoraWindows();
// Characters per line: 48 on a thermal printer, 40 on a thermal printer of the system, 90 on a page printer;
// pPadrao on a station without receipt printer.
int NFCePrint_Colunas(TForm* pForm, int pPadrao);
int NFCePrint_ColunasExpandido(TForm* pForm, int pPadrao);
// Characters per condensed line: 57 on a thermal printer, 51 or 53 on a thermal printer of the system, 113 on a
// page printer; pPadrao on a station without receipt printer.
int NFCePrint_ColunasCondensado(TForm* pForm, int pPadrao);
// The thermal printer's model for the station's NFePrint_Drive; 0 says "Impressora não foi implementada ou não
// selecionada!" and gives the text model.
TACBrPosPrinterModelo NFCePrint_Modelo(TForm* pForm);
// The margins of printing on a receipt printer of the system, millimetres.
double NFCePrint_MargemSuperior();
double NFCePrint_MargemInferior();
double NFCePrint_MargemDireita();
double NFCePrint_MargemEsquerda();

// The thermal printer of one print, set from the station (model, port, baud, columns, code page, lines fed
// between receipts, cut, drawer signal).
void NFCePrint_Configurar(TForm* pForm, TACBrPosPrinter& pPosPrinter);
// The lines on the receipt printer, pCopias times; a failure is tried again after 1 s up to pTentativas, then the
// user is asked whether to try again. True when printed; false with no copies or when the user gives up.
bool NFCePrint_Imprimir(TForm* pForm, const std::string& pLoja, const std::vector<std::string>& pLinhas,
                        int pTentativas, bool pCorteTef, int pCopias);
bool NFCePrint_ImprimirLista(TForm* pForm, const std::string& pLoja, const std::vector<std::string>& pLinhas,
                             int pCopias);
bool NFCePrint_ImprimirTexto(TForm* pForm, const std::string& pLoja, const std::string& pTexto, int pCopias);
// The lines on the printer of the system, every text line bold; false (told) without a printer.
bool NFCePrint_ImprimirWindows(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias);
// The first TEF slip line of the list followed two lines further down by text gets a feed and a partial cut.
void NFCePrint_CorteParcialTef(std::vector<std::string>& pLista);
// The printer's status, read up to pLeituras times; empty on a printer of the system. All reads failing raise
// Exception with the translated error.
TPosPrinterStatus NFCePrint_StatusLer(TACBrPosPrinter& pPosPrinter, int pLeituras);
// Waits while the printer says it is printing, at most 11 s and the 3 s notice.
void NFCePrint_AguardarImpressao(TACBrPosPrinter& pPosPrinter);
// Each copy: the reset, the stored logo, the list in blocks of 100 lines; four empty lines and the cut are added to
// the list first.
void NFCePrint_ImprimirCopias(std::vector<std::string>& pLista, int pCopias, TACBrPosPrinter& pPosPrinter);
// The temporary component set of one print or one document, without owner: the NF-e component with the roll's
// ESC/POS DANFCe attached, the A4 and the 80 mm DANFCe and the thermal printer.
std::unique_ptr<nfe::TAcbr_NFe> NFCePrint_ComponentesCriar();
// The set freed and its reference cleared.
void NFCePrint_ComponentesLiberar(std::unique_ptr<nfe::TAcbr_NFe>& pComponentes);
// Loads the XML into the component: false (told) without a document or for a document that is no NFC-e.
bool NFCePrint_CarregarXml(TForm* pForm, nfe::TACBrNFe& pACBrNFe, const std::string& pXml);
// The DANFCe of the NFC-e XML with its QR code, pTroco its change when positive; 3 attempts.
bool NFCePrint_ImprimirDanfe(TForm* pForm, const std::string& pLoja, const std::string& pXml, Currency pTroco);
bool NFCePrint_ImprimirDanfeTentar(TForm* pForm, const std::string& pLoja, const std::string& pXml,
                                   int pTentativas, Currency pTroco);
// Opens the cash drawer on the station's thermal printer when the station has one (POSSUI_GAVETA).
void NFCePrint_AbrirGaveta(TForm* pForm, const std::string& pLoja);
void NFCePrint_AbrirGavetaPosPrinter(TForm* pForm, TACBrPosPrinter& pPosPrinter);

// The file a printer port is written as. A bare device name ("LPT1", "COM2:", "PRN") stands for a device file of
// that name in "C:\Mervan\Portas" (created when missing); any path is itself.
std::string ImpressoraTexto_Porta(const std::string& pPorta);

} // namespace fiscal
