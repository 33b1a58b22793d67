// uDevolucaoDeProdutosSalvar.h - the save and the delete of a customer return: the header, the item rows
// written again when the header changed, the credit and analysis rows and the seller's commission as one step,
// or nothing; the delete (total 0, then the header) likewise. No widget: the return screen reads its fields and
// shows what these answer.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>

namespace estoque {

// The return header as the screen holds it and the save writes it.
struct TDevolucaoDocumento {
    std::string Pedido;        // empty until the first save
    std::string Tipo = "5";    // "7" with OBSP4 "T5" when the sale is of TIPO "7"
    TDateTime Data = 0;
    std::string Loja, Operador, Obs, PedidoOrigem, CodForn, Condicao, Vendedor, CodArea, ObsP4;
    double PComissao = 0, VComissao = 0, VlFatu = 0;
    int Pagtos = 0;
    Currency Bruto;
    bool CriarCredito = false;            // "Criar credito"
    bool CriarEnvioParaAnalise = false;   // "Enviar produto para análise"
    // Read with the sale, not written: its TIPO and area, which the save copies.
    std::string VendaTipo, VendaCodArea;
};

// The credit ("CreditoDisponivel") and analysis ("EnvioParaAnalise") rows of the return in the caller's step:
// each written with the total while its flag is on, deleted while it is off. False when a statement failed (the
// SQL routine reported it); the caller's scope rolls back.
bool GravaCreditoTroca(core::TTransacaoEscopo& pEscopo, const std::string& pPedido, bool pCriarCredito,
                       bool pCriarEnvioParaAnalise, Currency pBruto);

// GravaCreditoTroca for pCab as one step of pTransacao, committed with retention. A lost commit answer is settled by
// reading the rows back (CreditoTroca_Confere); true when the rows are as pCab asks. A failure raises.
bool CreditoTroca_Gravar(TIBCConnection& pBanco, TIBCTransaction& pTransacao, const TDevolucaoDocumento& pCab);
// The credit and analysis rows are stored as pCab asks: each present with the total while its flag is on, absent
// while off, read on a link of its own (pSabido false when the database could not be asked).
bool CreditoTroca_Confere(TIBCConnection& pBanco, const TDevolucaoDocumento& pCab, bool& pSabido);

class TDevolucaoDeProdutosSalvar {
public:
    explicit TDevolucaoDeProdutosSalvar(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The item rows written again with the header's current data, in the save's step (set by the items page).
    std::function<bool(core::TTransacaoEscopo&, const TDevolucaoDocumento&)> RegravarItens;

    // Saves pCab as one step of pTransacao: a number drawn when it has none, the header inserted (pInserindo)
    // or updated by its number, the items written again when pRegravarItens, the credit rows and the
    // commission (BRUTO x PCOMISSAO / 100). A lost commit answer is settled by reading the header back by its
    // number. False when nothing was saved; pCab keeps its number and commission only when saved.
    bool Gravar(TIBCTransaction& pTransacao, TDevolucaoDocumento& pCab, bool pInserindo, bool pRegravarItens);

    // BRUTO 0, then the header deleted, as one step. False when nothing was deleted.
    bool Excluir(TIBCTransaction& pTransacao, const std::string& pPedido);

    // The header is stored (pSabido false when the database could not be asked).
    bool CabecalhoExiste(const std::string& pPedido, bool& pSabido);
    // The header is stored as this save wrote it (read back by its number after a lost answer).
    bool Gravado(const TDevolucaoDocumento& pCab, bool& pSabido);

private:
    // The count "N" of the statement is above 0, read on a transaction of its own.
    bool Contar(const std::string& pSql, const core::TSqlParametros& pParametros, bool& pSabido);
    TIBCConnection& m_banco;
};

} // namespace estoque
