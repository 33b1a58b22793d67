// uCancelamentoComprovante.h - the non-fiscal receipt of a cancelled sale that no fiscal document of its own
// records: the order, the customer, the operator, the reason, the items and totals, the requester and three
// signatures. Built from the order's rows before the cancellation changes them, printed after its commit.
#pragma once
#include "fiscal/uMotivoCancelamento.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fiscal {

// Widths in characters of the receipt line and its columns.
struct TCancelamentoLeiaute {
    int Linha = 60, Codigo = 8, Referencia = 0, Quantidade = 5, Unitario = 10, Total = 10;
    int Descricao() const { return Linha - Codigo - Referencia - Quantidade - Unitario - Total - 2; }
};

// The layout of the station's receipt printing (an ESC/POS driver set or not) and the company profile.
TCancelamentoLeiaute Cancelamento_ComprovanteLeiaute(TForm* pForm);

// One line of the item columns: code, description, reference (only in a layout that has the column, after a
// blank), then quantity, unit price and total aligned on the right. A quantity wider than its column takes
// the room from the description.
std::string Cancelamento_ComprovanteColunas(const TCancelamentoLeiaute& pLeiaute, const std::string& pCodigo,
                                            const std::string& pDescricao, const std::string& pReferencia,
                                            const std::string& pQuantidade, const std::string& pUnitario,
                                            const std::string& pTotal);

// The order header the cancellation loads.
struct TCancelamentoPedido {
    std::string Pedido, Nf, PedidoImp, Tipo, CodForn, Nome, Loja;
    TDateTime Data = 0;
    Currency Bruto, Desconto;
};

// The receipt: the text that goes to a text or ESC/POS printer, and its lines for a fiscal printer's report.
struct TCancelamentoComprovante {
    std::string Texto;
    std::vector<std::string> Linhas;
};

// Adds a line: after a line break unless the text so far is blank, and to the line list.
void Cancelamento_ComprovanteLinha(TCancelamentoComprovante& pComprovante, const std::string& pLinha);

// Builds the receipt of pPedido from its items still of type "B", "1" or "5" (read on pQuery, in its
// transaction) and the reason dialog's answer. Without an ESC/POS driver the text also carries the printer's
// control characters and the station's COPIAS_ORCAMENTO copies (none: an empty text); the line list does not.
// False, the receipt left empty, when the items could not be read (already reported).
bool Cancelamento_ComprovanteMontar(TForm* pForm, TIBCQuery& pQuery, const TCancelamentoPedido& pPedido,
                                    const TMotivoCancelamento& pMotivo, TCancelamentoComprovante& pComprovante);

// Prints a built receipt, unless its text is blank: as a management report on the station's fiscal printer, on
// the ESC/POS receipt printer, or on the local text printer (shown first in a preview in most profiles). A port
// that cannot be written is told in an error box; nothing is raised to the cancellation, already committed.
void Cancelamento_ComprovanteImprimir(TForm* pForm, const TCancelamentoComprovante& pComprovante);

} // namespace fiscal
