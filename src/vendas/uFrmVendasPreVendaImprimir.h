// uFrmVendasPreVendaImprimir.h - the goods-check ticket of the pre-sale ("Ficha de conferência"): the items of the
// sale with the order, ticket, customer and totals, laid out at the receipt printer's width, and its print.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace vendas {

// The ticket's normal, expanded and condensed widths in characters.
struct TPreVendaImprimirLarguras {
    int Normal = 40, Expandido = 40, Condensado = 40;
};
// The receipt printer's widths (48 without one) on an NFC-e or SAT station or for the profile ZQK; else 40.
TPreVendaImprimirLarguras PreVendaImprimir_Larguras(TForm* pForm);

// The widths of the item columns: code, description, quantity, unit price, total.
struct TPreVendaImprimirColunas {
    int Codigo = 0, Descricao = 0, Qtdade = 0, Preco = 0, Total = 0;
};
// pMaiorQtdade is the longest quantity text of the items; the description takes what the normal width leaves.
TPreVendaImprimirColunas PreVendaImprimir_Colunas(int pLargura, bool pGradeUnica, int pMaiorQtdade);

struct TPreVendaImprimirItem {
    std::string Codigo, Descricao, Un;
    Currency Qtdade, Preco, Total;
};

struct TPreVendaImprimirFicha {
    std::string Pedido, Comanda, Cliente;
    // In the order they are printed, empty ones left out.
    std::vector<std::string> Telefones;
    Currency Pago, Desconto;
    TDateTime Data = 0;  // the business date
    std::vector<TPreVendaImprimirItem> Itens;
};

// The item's quantity as printed: three decimals for "KG", else its shortest text.
std::string PreVendaImprimir_Qtdade(const TPreVendaImprimirItem& pItem);
// The phones formatted, joined by "/" and without blanks.
std::string PreVendaImprimir_Telefones(const std::vector<std::string>& pTelefones);
// The ticket's lines in the receipts' markup, at the widths given.
std::vector<std::string> PreVendaImprimir_Linhas(TForm* pForm, const TPreVendaImprimirFicha& pFicha,
                                                 const TPreVendaImprimirLarguras& pLarguras);
// The receipt printer (NFC-e or SAT station, profile ZQK, mark "QOJ YIQ"): one copy in up to 3 attempts, printed
// again until the operator says it came out. Else a management report of the fiscal printer. False when a print
// failed.
bool PreVendaImprimir_Enviar(TForm* pForm, const std::vector<std::string>& pLinhas);

} // namespace vendas
