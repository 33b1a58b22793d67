// uFecharVendaSAT.h - the fiscal document of a saved till sale on a SAT station: the CF-e filled in the SAT holder
// from the sale's items, installments and closing fields, sent in the sale transaction (the holder stores it in the
// order and NOTA01 and prints the extract), its PDF written and the tax authority's answer shown.
#pragma once
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "core/bibliotecaPerguntas.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "shell/uDmPedido.h"
#include <string>
#include <vector>

namespace fechamento {

// The rows of the installments window's table (NOMETIPODOC, VALOR, VENCIMENTO).
std::vector<TNFCeParcela> SATParcelas_DaTabela(TDataSet& pRece01);

// The sale-level figures of the CF-e.
struct TSATFiguras {
    Currency TotalItens;  // sold lines: quantity x net price, lines of quantity 0 or less too
    Currency Desconto;    // the positive discounts (and the returned lines with the exchange in the discount)
    Currency Outros;      // a surcharge (a negative discount) and the freight
    Currency Troco;       // the change, 0 unless positive
};
TSATFiguras SAT_Figuras(const TNFCeVenda& pVenda, const std::vector<TNFCeItem>& pItens);

// The line's CSOSN (pSimples) or CST, without origin, as the CF-e takes it: a CSOSN other than 102, 300, 500 and
// 900 is 102; a CST 10 is 60, a CST 20 without a company customer (pComCnpj) is 00, any other untaxed code 00.
std::string SAT_ItemCst(const std::string& pSitTrib, bool pIsento, const std::string& pLoja, bool pSimples,
                        bool pComCnpj);

// The CF-e's recipient: the customer's name, its CNPJ digits, else its CPF digits when pVenda.CpfIncluir says so.
struct TSATDestinatario {
    std::string Nome, Documento;
    bool Empresa = false;  // the customer has a CNPJ
};
// Reads the typed customer on pConsulta (a customer without a known UF or city is read too; none: all empty).
// False when the query failed.
bool SAT_DestinatarioCarregar(TIBCQuery& pConsulta, const TNFCeVenda& pVenda, TSATDestinatario& pDest);

// Fills the holder's CF-e for the sale: recipient, items with their shares of the discount and other charges and
// their taxes, the approximate-tax total, the payments (the change on the first cash row) and the additional text.
// False when the customer could not be read (the CF-e then has no recipient, items or payments).
// The customer is read on pConsulta (the main query when null).
bool SAT_Montar(fiscal::TAcbr_Sat& pSat, const TNFCeVenda& pVenda, const std::vector<TNFCeItem>& pItens,
                const std::vector<TNFCeParcela>& pParcelas, TIBCQuery* pConsulta = nullptr);

// What the road needs of the closing and gives back.
struct TSATEmissao {
    TNFCeVenda Venda;  // Venda.CpfIncluir is set by the road
    std::vector<TNFCeItem> Itens;
    std::vector<TNFCeParcela> Parcelas;
    TNFCePergunta Perguntar;  // the CPF question (the core confirmation box when unset)
    TIBCQuery* Consulta = nullptr;  // the customer's query (the main query when null)
    // Given back.
    std::string ArqDFePdf;
};

// The CF-e of the saved sale; true once the unit accepted it (whatever the store in the database then did). A
// CF-e that could not be filled, that the unit refused or whose sending raised answers false: no extract PDF, the
// unit's message and the tax authority's shown (errors through pPerguntas).
bool FecharVendaSAT_Gravar(core::TPerguntas& pPerguntas, TSATEmissao& pEmissao, std::string& pReciboCompactado,
                           shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace fechamento
