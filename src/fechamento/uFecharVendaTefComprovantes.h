// uFecharVendaTefComprovantes.h - the receipts of the approved TEF answers of a saved sale: on an NFC-e or SAT
// station on the receipt printer, on a fiscal-printer station inside the coupon's linked receipt (a management
// report once a linked receipt failed and the cashier retried), in blocks of lines that never cross into the store
// copy, with a paper feed before it so that the customer copy can be torn off, in the station's copies. The
// compacted receipts are gathered for the fiscal document.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fechamento {

// The printing of the TEF receipts was given up: the payments undo the answers and the coupon is cancelled.
extern bool TefImpressaoCancelada;

// Blocks of at most this many lines (plus the blank lines after them) go to the printer in one command.
inline constexpr int cComprovanteTef_LinhasPorBloco = 13;
inline constexpr const char* kComprovanteTef_NaoImprimiu = "Não foi possível imprimir o comprovante fiscal!";

// The lines of one receipt and the block being built from them.
struct TComprovanteTefBloco {
    std::vector<std::string> Linhas;
    int Indice = 0;              // the current line
    std::string Bloco;
    bool MostrarVersao = true;   // the program version follows the last line
    std::string Versao;
    int Ultima() const { return int(Linhas.size()) - 1; }
};
// The line after the current one starts the store copy; false on the last line.
bool ProximaLinhaViaLoja(const TComprovanteTefBloco& p);
// The next line appended to the block, after the printer's line break (the version after the last line).
void LinhaSeguinteAcrescentar(TComprovanteTefBloco& p);
// The block from the current line: up to 13 lines, stopping before the store copy, then the blank lines after.
void BlocoDeLinhasMontar(TComprovanteTefBloco& p);

// A line of "-" across the condensed receipt line: it parts the compacted receipts.
std::string ComprovanteTef_Separador();

// The printer's status (when any), two line breaks and "Impressora não responde. Tentar novamente?"; No sets
// TefImpressaoCancelada and answers false. pForm comes to the front before and after.
bool ImpressoraNaoRespondePerguntar(TForm* pForm, core::TPerguntas& pPerguntas, const std::string& pStatus);
// The paper fed as one line of the open document (management report or linked receipt); the result check, which
// offers a retry.
bool PapelAvancar(TForm* pForm, bool pUsaRelatorioGerencial);

// What the receipts need of the sale.
struct TFecharVendaTefVenda {
    std::string Pedido;
    std::string NumeroCupom;        // COO of the coupon the linked receipts belong to
    bool PafEcfHomologado = false;  // each printed receipt recorded with the printer's counters
};
// Every answer in list order; true when all were handled (a give-up of one leaves TefImpressaoCancelada set and
// goes on), false when it stopped early: a linked receipt not opened, the receipt printer failing. The wait window
// is closed and the printer's low-paper warning put back however it ends. pForm owns the printer's dialogs,
// pPerguntas asks and tells the cashier.
bool FecharVendaTef_ComprovantesImprimir(TForm* pForm, core::TPerguntas& pPerguntas, const pagamentos::TListaTefResp& pLista,
                                         const TFecharVendaTefVenda& pVenda, bool& pUsaRelatorioGerencial,
                                         std::string& pReciboCompactado);

} // namespace fechamento
