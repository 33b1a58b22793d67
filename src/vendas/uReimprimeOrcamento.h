// uReimprimeOrcamento.h - a saved order printed again as a quote ("ORCAMENTO") on the station's matrix printer, in
// the fixed layout of line and column of the matrix writer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace vendas {

struct TOrcamentoImpresso {
    struct Item {
        std::string CodProd, Numero, Descr, Tipo;
        double Qtdade = 0;
        Currency Preco, Total;
    };
    struct Parcela {
        std::string Parcela, Descricao;
        TDateTime Vencimento = 0;
        Currency Valor;
    };
    std::string Pedido, Empresa, CodClie, Nome, NomeVend;
    std::vector<Item> Itens;        // by description
    std::vector<Parcela> Parcelas;
};

// The order's items (with its customer and seller), its installments and the company name, read through pQuery;
// false when the order has no item row.
bool Orcamento_Carregar(TIBCQuery& pQuery, const std::string& pPedido, TOrcamentoImpresso& pOrcamento);
// Prints the quote from line 1 (the writer reset first), its closing line with the station's fiscal message and the
// business date, and ten lines of paper feed. Returned items (type "5") print with negative quantity and total.
void Orcamento_Imprimir(TImpressoraMatricial& pImpressora, const TOrcamentoImpresso& pOrcamento,
                        const std::string& pMsgIf, TDateTime pData);
// The pieces the closing screen's quote shares: the heading at lines 1 to 8 (company, order, customer, seller and
// the column titles between dash lines), an installment's line (installment, due date, value, document), a value
// of the columns (thousands, two decimals, padded on the left to 10) and the order's installments with their
// document's description, by installment.
void Orcamento_ImprimirCabecalho(TImpressoraMatricial& pImpressora, const std::string& pEmpresa,
                                 const std::string& pPedido, const std::string& pCodClie, const std::string& pNome,
                                 const std::string& pVendedor);
void Orcamento_ImprimirParcela(TImpressoraMatricial& pImpressora, int pLinha,
                               const TOrcamentoImpresso::Parcela& pParcela);
std::string Orcamento_Valor(Currency pValor);
std::vector<TOrcamentoImpresso::Parcela> Orcamento_Parcelas(TIBCQuery& pQuery, const std::string& pPedido);
// The file or queue the station's setting Impressora_PRN names: a bare port name stands for its file in the work
// root's "Portas" folder, "cups:<queue>" for the queue, any other path for itself.
std::string Orcamento_Destino(const std::string& pImpressoraPrn);

} // namespace vendas
