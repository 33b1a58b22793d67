// uPesquisaDeDevolucao.h - the statements of the two searches of the returns screen (recorded returns; sales with
// goods not yet returned) and the check that an order already has a valid fiscal document. Plain routines: the
// dialogs read their controls into a filter and show the answer.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <optional>
#include <string>

namespace estoque {

// ---- recorded returns ("Devoluções")

// The keys, in the order of rgOpcoes.
enum TPesquisaDevolucaoChave { pdPedido = 0, pdCliente = 1 };

struct TPesquisaDevolucaoFiltro {
    int Chave = pdCliente;
    std::string Texto;
    TDateTime Data1 = 0, Data2 = 0;  // the period, for "Cliente" only
    bool SoLoja = false;             // vLojaLogada: only Loja
    std::string Loja;
};

// The returns without installments: by order number (no period) or by the customer's name beginning (the whole
// 60 characters: the name itself) within the period; every value bound.
std::string PesquisaDeDevolucao_Sql(const TPesquisaDevolucaoFiltro& pFiltro, core::TSqlParametros& pParametros);

// ---- sales with goods not yet returned ("Pesquisa de vendas não devolvidas")

// The keys, in the order of cbxOpcoes.
enum TTipo1ParaDevolverChave { t1Pedido = 0, t1Cliente = 1, t1CupomFiscal = 2 };

struct TTipo1ParaDevolverFiltro {
    int Chave = t1Cliente;
    std::string Texto;
    TDateTime Data1 = 0, Data2 = 0;
    bool UmaLoja = true;  // "Selecione uma loja"
    std::string Loja;
    std::string Produto;  // product code and grade, already completed; empty: any product
};

// The sales with installments that still have goods not returned (returns "5" and "7"/"T5" counted). "Pedido"
// with 10 characters is the number, shorter a pattern (a "%" in it stays one, and only then the period counts);
// "Cliente" the name's beginning within the period; "Cupom Fiscal" the text read as a number in six digits.
std::string Tipo1ParaDevolver_Sql(const TTipo1ParaDevolverFiltro& pFiltro, core::TSqlParametros& pParametros);

// The rows of a search statement into its result table (emptied first); false when the query failed (reported,
// the table left empty). The query is closed after it.
bool PesquisaDeDevolucao_Carregar(TIBCQuery& pQuery, const std::string& pSql, const core::TSqlParametros& pParametros,
                                  TVirtualTable& pTabela);

// ---- the fiscal document of an order

// Whether order pPedido has a fiscal document with no cancellation reason; empty when the count could not be
// read (reported). No message.
std::optional<bool> Nota01_TemNotaValida(TIBCQuery& pQuery, const std::string& pPedido);

// What a screen tells when an order already has one (an error box).
inline constexpr const char* cMsgNota01ExisteNota =
    "Violação de chave primária,\r\nJá existe nota para esse pedido, verifique!";

// The same as a yes or no for the screens, which tell cMsgNota01ExisteNota on true: a count that cannot be read
// answers true too, so a second document never goes through. No message.
bool Nota01_ExisteNota(TIBCQuery& pQuery, const std::string& pPedido);

} // namespace estoque
