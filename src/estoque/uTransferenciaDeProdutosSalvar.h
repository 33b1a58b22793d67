// uTransferenciaDeProdutosSalvar.h - the save of a transfer's header and its cancellation: the header checks, the
// control number (its duplicate question and its copy into the item rows) and one step that writes the header,
// the carrier row and the item rows' control number together, or cancels the document. No widget: the transfer
// screen reads its fields, asks the user and shows what these answer.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>

namespace estoque {

inline constexpr const char* kTransfSemNatureza = "O Campo 'Natureza da operação' é de preenchimento obrigatório!";
inline constexpr const char* kTransfObsObrigatoria = "O campo de observações é obrigatório!";
inline constexpr const char* kTransfDataFutura = "Não é possível realizar essa operação em data futura.";
inline constexpr const char* kTransfLojasIguais = "A loja Destino não pode ser igual a loja Origem !";
inline constexpr const char* kTransfLojaComItens = "Não é possível alterar a loja - existe(m) item(s) lançado(s)";
inline constexpr const char* kTransfNotaExiste =
    "Já existe nota fiscal para esse pedido,\r\nDeseja apagar esse pedido assim mesmo?";
inline constexpr const char* kTransfSemPedido = "Você deve primeiro selecionar um pedido !";
inline constexpr const char* kTransfApenasGerente = "Apenas o gerente tem autorização!";

// What the header checks read, as the screen holds the header.
struct TTransfValidacao {
    bool ModTransf = false;
    bool NaturezaVazia = false;  // no nature chosen
    bool PerfilKWX = false;
    bool Inserindo = false;
    std::string Pedido, Loja, Condicao, Obs;
    std::string LojaAntiga, CondicaoAntiga;  // the stored values while editing
    std::string DataTexto;                   // the date as shown, "" or a mask when none
    TDateTime Data = 0, Hoje = 0;
};

// A refusal: the text to show and the header column whose control takes the focus; empty text: passed.
struct TTransfRecusa {
    std::string Mensagem, Campo;
    explicit operator bool() const { return !Mensagem.empty(); }
};

// The control number of a station that numbers by the order: the order number read as a number (leading zeros
// dropped), 0 when it is none.
double TransferenciaSalvar_PontualDoPedido(const std::string& pPedido);

// The duplicate question for the document that already has the number.
std::string TransferenciaSalvar_MsgPontualUsado(const std::string& pPedido, TDateTime pData);

// The question before a document is cancelled from the toolbar, and its supervisor text for "Nivel1" when the
// document is of another store (pOutraLoja) or day.
std::string TransferenciaSalvar_MsgExcluir(const std::string& pPedido);
std::string TransferenciaSalvar_MsgNivel1(const std::string& pPedido, bool pOutraLoja);
// The question when a saved document has no items.
std::string TransferenciaSalvar_MsgSemItens(const std::string& pPedido);

// One save of the header: its columns as written, the carrier writer of the same step and the control number
// for the item rows of an existing document.
struct TTransfGravar {
    std::string Pedido;
    bool Inserindo = false;
    bool PontualNosItens = false;  // an existing transfer: its items' QTDADESOL take Pontual
    double Pontual = 0;
    core::TSqlParametros Colunas;  // every written column of PEDI01 but PEDIDO
    // The carrier row written in the step's transaction; false when it failed (it says why).
    std::function<bool(TIBCTransaction&)> Transportadora;
};

class TTransferenciaDeProdutosSalvar {
public:
    explicit TTransferenciaDeProdutosSalvar(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The checks after the focused field's own exit check, stopping at the first refusal; a store changed on a
    // document with rows into the destination is refused (asked in the database).
    TTransfRecusa ValidarCabecalho(const TTransfValidacao& pCab);

    // Another document of the kind with this control number: true with its number and date.
    bool PontualUsado(const std::string& pTipo, double pPontual, const std::string& pPedido,
                      std::string& pOutroPedido, TDateTime& pOutraData);

    // The header (inserted or updated), the carrier row and, for an existing transfer, the control number in its
    // item rows, as one step of pTransacao (the transaction that holds the header's lock while it is edited):
    // all of it or nothing. A commit whose answer was lost is settled by reading the header back. False when
    // nothing was saved (the SQL routines reported why); the program never ends on a failing statement.
    bool Gravar(TIBCTransaction& pTransacao, const TTransfGravar& pGravar);
    // The same writes inside the caller's transaction (the query's), which commits them with its own work.
    bool Escrever(TIBCQuery& pQuery, const TTransfGravar& pGravar);

    // The document's kind pTipo turned into its cancelled form, as one step of pTransacao; its items are left as
    // they are. False when nothing changed (the transaction could not start, or the statement or commit failed).
    bool Cancelar(TIBCTransaction& pTransacao, const std::string& pPedido, const std::string& pTipo);

    // Read back after a lost answer: the header as this save wrote it; the document in its cancelled kind.
    // pSabido false when the database could not be asked.
    bool CabecalhoGravado(const TTransfGravar& pGravar, bool& pSabido);
    bool Cancelado(const std::string& pPedido, const std::string& pTipoCancelado, bool& pSabido);

private:
    TIBCConnection& m_banco;
};

} // namespace estoque
