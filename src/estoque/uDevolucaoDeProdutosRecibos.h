// uDevolucaoDeProdutosRecibos.h - what a customer return prints besides its NF-e: the credit or analysis
// receipt (its credit rows written again first, so the value is the latest total) and the exchange declaration
// the customer signs, on the receipt printer or as a management report of the fiscal printer. No widget: the
// return screen reads its fields and list, calls these and shows what they answer.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.h"
#include "estoque/uDevolucaoDeProdutos.h"
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace estoque {

inline constexpr const char* kDevSalvarPrimeiro = "Você deve primeiro salvar o pedido !";

// One returned row of the screen's list.
struct TComprovanteTrocaItem {
    std::string CodProd, Numero, Descricao;
    Currency Preco;
    double Qtdade = 0;
};

// What the exchange declaration prints.
struct TComprovanteTroca {
    std::string Loja, Pedido, Nf;
    TDevolucaoCliente Cliente;
    std::vector<TComprovanteTrocaItem> Itens;
    TDateTime Data = 0, Hora = 0;  // the business date and the time of the print
};

// The rows of the list (CodProd, Numero, Descricao, Qtdade, Preco) with a returned quantity, first to last.
std::vector<TComprovanteTrocaItem> DevolucaoRecibos_ItensDaLista(TDataSet& pLista);
// The same rows as the receipt routines take them: numbered from 1, of the return pPedido, type "5". False when
// an item could not be added (the list is then incomplete and must not be printed).
bool DevolucaoRecibos_ListaMovi01(TDataSet& pLista, const std::string& pPedido, cadastros::TListaMovi01& pItens);

// Sum of Preco x |Qtdade| (four decimals) and of |Qtdade|.
Currency ComprovanteTroca_ValorTotal(const TComprovanteTroca& pDeclaracao);
double ComprovanteTroca_Volumes(const TComprovanteTroca& pDeclaracao);
// The declaration's lines at pColunas for the station (POSSUI_IF "N": the receipt-printer layout).
std::vector<std::string> ComprovanteTroca_Linhas(TForm* pForm, const TComprovanteTroca& pDeclaracao, int pColunas);
// Built and printed once: on the receipt printer on an NFC-e or SAT station, else as a management report. Nothing
// is printed, and the answer is true, when exchanges go as a sale's discount without the store asking for the
// declaration. False when the print failed (the printer routine told the user).
bool ImprimeComprovanteTroca(TForm* pForm, const TComprovanteTroca& pDeclaracao);

// What "Recibo de credito" came to.
enum class TReciboCreditoResultado {
    Impresso,    // built (printed when the station prints receipts)
    Recusado,    // the final consumer: the receipt routine told the user
    NaoGravado,  // the credit rows could not be written: nothing printed
    SemLista,    // the item list could not be built: nothing printed
    SemOpcao     // neither credit nor analysis chosen
};

class TDevolucaoDeProdutosRecibos {
public:
    explicit TDevolucaoDeProdutosRecibos(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // GravaCreditoTroca as one step of pTransacao, committed with retention. A lost commit answer is settled by
    // reading the rows back by the return's number. False when the rows are not as pCab asks.
    bool GravarCredito(TIBCTransaction& pTransacao, const TDevolucaoDocumento& pCab);
    // The credit and analysis rows are stored as pCab asks: each present with the total while its flag is on,
    // absent while off (pSabido false when the database could not be asked).
    bool CreditoConfere(const TDevolucaoDocumento& pCab, bool& pSabido);

    // "Recibo de credito": the rows written again unless the analysis was answered (pRespondida), then the
    // analysis receipt (with the reason pObs) or the credit receipt of the customer pClienteNome for the
    // return's total.
    TReciboCreditoResultado ReciboCredito(TForm* pForm, TIBCTransaction& pTransacao, const TDevolucaoDocumento& pCab,
                                          bool pRespondida, const std::string& pClienteNome,
                                          const std::string& pObs, TDataSet& pLista);

    // The declaration of the return: its store, NF and customer read, the returned rows of pLista, the business
    // date pData and the time now. False when the return is not found.
    bool LerComprovante(const std::string& pPedido, TDataSet& pLista, TDateTime pData, TComprovanteTroca& pDeclaracao);

private:
    TIBCConnection& m_banco;
};

} // namespace estoque
