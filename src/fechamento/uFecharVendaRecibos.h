// uFecharVendaRecibos.h - the payment receipts of a saved sale that both closing screens print: the employee
// withdrawal ("VALE PARA FUNCIONARIOS"), the granted credit ("CREDITO CONCEDIDO") and the payment link, and the
// documents of store credit, boleto and loyalty handed to their own routines. Lines in the receipts' markup, built
// here without widgets; printed on the receipt printer of an NFC-e or SAT station, else as a management report of
// the fiscal printer.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "vendas/uCupomFiscal.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace vendas {
class TCupomFiscal;
}

namespace fechamento {

// ---- what the receipts read

// One employee-withdrawal installment of the order.
struct TReciboValeParcela {
    std::string Documento;  // the payment document's description
    std::string Parcela;
    TDateTime Data = 0, Vencimento = 0;
    Currency Valor;
};
// The granted credit of the order by payment document.
struct TReciboConcedido {
    std::string Documento;
    int Parcelas = 0;
    Currency Valor;
};
// The sale as the receipts show it.
struct TReciboVenda {
    std::string Pedido, Coo;           // Coo may be empty: no "C.O.O." line
    std::string ClienteCodigo, ClienteNome, CnpjCpf;
    TDateTime DataCompra = 0;          // the granted credit's purchase date (the business day)
};

TReciboVenda ReciboVenda_Montar(const std::string& pPedido, const std::string& pCoo, const std::string& pClienteCodigo,
                                const std::string& pClienteNome, const std::string& pCnpjCpf, TDateTime pDataCompra = 0);

// The order's employee-withdrawal installments (TP_DOC 5) by document description and installment; on the
// second database stack with pSegundaPilha. False when the read failed (told by the SQL routines).
bool Recibos_ValeParcelas(const std::string& pPedido, bool pSegundaPilha, std::vector<TReciboValeParcela>& pParcelas);
// The order's granted credit (TP_DOC 11) by document, and the customer's available balance (0 when none).
bool Recibos_Concedido(const std::string& pPedido, const std::string& pCodClie, std::vector<TReciboConcedido>& pResumo,
                       Currency& pSaldo);

// ---- the lines

// Receipt width of the station: 48 without a receipt printer.
int Recibos_Largura();
// The width of the label of a two-column line: 37, less while the value's 10 do not fit, never below 15.
int Recibos_LarguraRotulo(int pLargura);
// Label and a blank cut or padded to the label width, then the value right-aligned in 10.
std::string Recibos_DuasColunas(const std::string& pRotulo, const std::string& pValor, int pLargura);
// The quick closing's item line: code (5), unit (2), quantity (6), unit price (8), total (10).
std::string Recibos_ItemColunas(const std::string& pCodigo, const std::string& pUn, const std::string& pQt,
                                const std::string& pUnitario, const std::string& pTotal);

// The full closing's employee-withdrawal receipts, one per installment, 40 dashes between them.
std::vector<std::string> ValeFuncionario_LinhasFechamento(const TReciboVenda& pVenda,
                                                          const std::vector<TReciboValeParcela>& pParcelas,
                                                          int pLargura);
// The quick closing's: the common header always, a dash line of the width between them, the sale's items (the
// coupon, when given) and the signature line filled to the width.
std::vector<std::string> ValeFuncionario_LinhasRapido(const std::string& pLoja,
                                                      const TReciboVenda& pVenda,
                                                      const std::vector<TReciboValeParcela>& pParcelas,
                                                      const vendas::TCupomFiscal* pItens, int pLargura);
std::vector<std::string> VlConcedido_Linhas(const TReciboVenda& pVenda,
                                            const std::vector<TReciboConcedido>& pResumo, Currency pSaldo,
                                            int pLargura);

// One copy on the station's channel: receipt printer with NFC-e or SAT, else the fiscal printer's report.
bool Recibos_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas);

// ---- the receipts (a receipt not due prints nothing and tells nothing)

// The totals per document kind hold the kind with a count above zero.
bool Recibos_TpDocDevido(const std::vector<std::string>& pTpDoc, const std::vector<int>& pTpDocQt,
                         const std::string& pKind);

// The full closing's employee withdrawal: false when not due, without installments or not printed.
bool ECF_CupomVale_Imprimir(TForm* pChamadoPeloForm, const TReciboVenda& pVenda,
                            const std::vector<std::string>& pTpDoc, const std::vector<int>& pTpDocQt);
// The quick closing's: true when printed or not due; false without installments or when not printed. The items
// come from the sales screen's coupon (pItens) when it is open.
bool ValeFuncionario_Imprimir(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pLoja,
                              const std::string& pFuncionario, const std::string& pCnpjCpf, const std::string& pCoo,
                              std::vector<std::string>& pTpDoc, std::vector<int>& pTpDocQt,
                              std::vector<Currency>& pTpDocVl, int& pTpDocQtTotal, Currency& pTpDocVlTotal,
                              const vendas::TCupomFiscal* pItens = nullptr);
// The granted credit: true when printed; false when not due, with nothing granted or not printed.
bool ECF_CupomVlConcedido_Imprimir(TForm* pChamadoPeloForm, const TReciboVenda& pVenda,
                                   const std::vector<std::string>& pTpDoc, const std::vector<int>& pTpDocQt);
// The payment-link receipt of a link document (TP_DOC 101 to 104) into pTexto, its "<pPedido>" and "<pParcela>"
// left for the print; other documents leave pTexto alone. False, told through pPerguntas, when the document is not
// registered.
bool TipoDoc_LinkComprovante(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas, const std::string& pLoja, const std::string& pPedido,
                             const std::string& pParcela, const std::string& pTipoDoc, Currency pValor,
                             std::string& pTexto);
// The store-credit documents when due (pDevido), else false. A printout that fails (no printer) is told and
// answers false: the sale, saved already, goes on to its document.
bool Recibos_Crediario(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas, const std::string& pPedido, bool pDevido);
// The gift vouchers sold on the sales screen's coupon (pCupom: none when that screen is closed), printed once the
// sale is committed; true with none.
bool Recibos_ValesPresente(TForm* pChamadoPeloForm, const std::string& pPedido, const vendas::TCupomFiscal* pCupom);
// The order's boletos when the kinds hold 6 or 15 (the operator picks the account); true when none is due.
bool Recibos_Boleto(TForm* pChamadoPeloForm, const std::string& pPedido, const std::vector<std::string>& pTpDoc);

} // namespace fechamento
