// TransferenciaDireta.h - what the transfer benchmarks share: the item entry the item writer takes for a product
// of size 001 moved from store 01 to store 02 at 10.00, and the bare statements of its write (the MOVI01 row
// insert with the columns the writer fills, with or without the lot id).
#pragma once
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

// The two stores of the transfers, both of SP.
inline void TransferenciaDireta_Lojas(TIBCConnection& c)
{
    for (const char* sql : {
             "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')",
             "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'SP')",
         })
        c.ExecSQL(sql);
}

// A derived table "n" of the numbers i from 0 below pAte (at most 10,000), for inserts of generated rows.
inline std::string TransferenciaDireta_Numeros(int pAte)
{
    std::string d = "(select 0 x from rdb$database";
    for (int i = 1; i <= 9; ++i)
        d += " union all select " + std::to_string(i) + " from rdb$database";
    d += ")";
    const std::string i = "a.x + 10 * b.x + 100 * e.x + 1000 * g.x";
    return "(select " + i + " i from " + d + " a, " + d + " b, " + d + " e, " + d + " g where " + i + " < " +
           std::to_string(pAte) + ") n";
}

// A bound text parameter of the bare statements.
inline std::string TransferenciaDireta_Texto(int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; }

// The insert of one MOVI01 row: order, store, kind, product, size, CST, CFOP, the date of 14.03.2026, then 21 values
// and, with pLote, the lot id.
inline std::string TransferenciaDireta_SqlInserir(bool pLote)
{
    const auto v = TransferenciaDireta_Texto;
    std::string valores;
    for (int n : {10, 2, 1, 5, 3, 4, 5})
        valores += (valores.empty() ? "" : ", ") + v(n);
    valores += ", null, null, date '2026-03-14'";
    for (int i = 0; i < 21; ++i)
        valores += ", " + v(20);
    if (pLote)
        valores += ", cast(? as integer)";
    return "insert into MOVI01 (Pedido, Loja, Tipo, CodProd, Numero, CST, Cfop, PedidoOrigem, CodUsr_EstAut, Dta_Ped, "
           "Qtdade, QtdadeSol, Preco, PCusto, Preco_Bruto, Desconto, Custo, VL_BC, VL_BC_ICMS_ST, VL_BC_PIS_COFINS, "
           "Aliq_Icms, Aliq_St, Aliq_Ipi, ALIQ_PIS, ALIQ_COFINS, VL_ICMS, VL_ICMS_ST, VL_IPI, VL_PIS, VL_COFINS, "
           "Aliq_Outros" + std::string(pLote ? ", IDLOTE" : "") + ") values (" + valores + ")";
}

// The entry of the product in the order, store 01 to 02 (both of SP), stock e.Estoque to be set by the caller.
inline estoque::TTransfItemEntrada TransferenciaDireta_Item(const std::string& pPedido, const std::string& pCodProd,
                                                            const std::string& pDescricao, double pEstoque)
{
    estoque::TTransfItemEntrada e;
    e.Pedido = pPedido;
    e.Tipo = "3";
    e.LojaOrigem = "01";
    e.LojaDestino = "02";
    e.Data = EncodeDate(2026, 3, 14);
    e.GravarTipo4 = true;
    e.BancoCabecalho = "5";
    e.CodUsr = 5;
    e.CodProd = pCodProd;
    e.Numero = "001";
    e.Descricao = pDescricao;
    e.Preco = Currency(10);
    e.Impostos.Cst = "000";
    e.Impostos.Cfop = "5152";
    e.Impostos.UfDestino = "SP";
    e.Impostos.Preco = e.Preco;
    e.Impostos.AliqIcms = Currency(18);
    e.Estoque = pEstoque;
    return e;
}
