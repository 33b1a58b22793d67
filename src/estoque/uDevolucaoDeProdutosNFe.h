// uDevolucaoDeProdutosNFe.h - the NF-e of a customer return without the screen: the ICMS code of each returned
// item and its write, the layout questions, the credit rows settled before the issue, and the issue itself in its
// order (the customer's registration, the note number and the NOTA01 row, then the document built, signed, sent
// and stored by the NF-e routines). Questions and refusals go through the caller's TPerguntas.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "estoque/uDevolucaoDeProdutosItens.h"
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "plataforma/dados/ibc.h"
#include <string>

class TForm;

namespace estoque {

inline constexpr const char* cMsgDevNFeSemPedidoOrigem = "É necessário preencher o pedido de origem!";
inline constexpr const char* cMsgDevNFeImpressao = "Qual tipo de impressão que deseja?";
inline constexpr core::TCaixa cCaixaDevNFeImpressao{400, 220};

// What the ICMS code of a returned item depends on besides the product's tax situation.
struct TDevolucaoNFeCstFatos {
    std::string Loja;                     // the return's store
    std::string UfLoja, UfCliente;        // the two states
    std::string GrupoCliente, CnpjCliente;
};

class TDevolucaoDeProdutosNFe {
public:
    // pBanco: the main connection; pVenda: the screen's long-lived sale transaction, whose steps retain.
    TDevolucaoDeProdutosNFe(TIBCConnection& pBanco, TIBCTransaction& pVenda) : m_banco(pBanco), m_venda(pVenda) {}

    // The ICMS code of a returned item: a CSOSN for a Simples Nacional store; with the store's base reduction
    // only a taxed "x00" becomes "x20" (codes with ST, exemption or no taxation keep theirs), without it "x20"
    // becomes "x00"; then the customer's state and kind settle the code as the sale's NF-e does.
    static std::string CstDoItem(const std::string& pSitTrib, const TDevolucaoNFeCstFatos& pFatos);

    // Every list row's Cst set to CstDoItem of its Sit_Trib, and each stored MOVI01 row of the return given its
    // code, in one transaction: the list follows only after the commit, with its position kept. False when the
    // write failed (reported by the SQL routine; the rows and the list stay as they were).
    bool CalculaCstDosItens(TDevolucaoDeProdutosItens& pItens, const TDevolucaoDocumento& pCab,
                            const TDevolucaoNFeCstFatos& pFatos);

    // The layout of the DANFE that the issue prints: without a receipt printer kind the plain confirmation
    // "Deseja gerar nota fiscal?" (A4); otherwise "Com&pactada", "&A4" or "&Cancelar". False: issue nothing.
    static bool EscolheImpressaoNFe(core::TPerguntas& pPerguntas, bool& pCompactada);
    // The same question for a reprint; without a receipt printer kind nothing is asked (A4).
    static bool EscolheImpressaoDanfe(core::TPerguntas& pPerguntas, bool& pCompactada);

    // The return already has a fiscal document without a cancellation reason, or the count cannot be read.
    bool ExisteNota(const std::string& pPedido);

    // The credit and analysis rows of the return written as the header holds them (GravaCreditoTroca), as one
    // step of the sale transaction committed with retention. A lost commit answer is settled by reading the rows
    // back; another failure is told through pPerguntas. False when nothing landed.
    bool ConfirmaCreditoTroca(core::TPerguntas& pPerguntas, const TDevolucaoDocumento& pCab);

    // The customer's registration accepted (its own list of what is missing), the store's next note number
    // drawn and the return's NOTA01 row written (a refusal told through pPerguntas), then the NF-e built, signed,
    // sent, stored and printed over pForm in the layout chosen. False at the first step that refused; what was
    // written before it stays for the administration to resend or cancel, never numbered again.
    static bool Emitir(core::TPerguntas& pPerguntas, TForm* pForm, const std::string& pPedido,
                       const std::string& pLoja, const std::string& pCliente, bool pCompactada);

private:
    TIBCConnection& m_banco;
    TIBCTransaction& m_venda;
};

} // namespace estoque
