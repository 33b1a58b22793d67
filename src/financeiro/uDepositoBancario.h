// uDepositoBancario.h - the store's bank deposits in MOV_CONTAS: cash in one row "001", cheques one row each,
// all under one deposit number drawn from the day's order counter; loading, saving and deleting a deposit with
// its audit rows, the lists the deposit screen offers, the checks before a save and the deposits' search.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <optional>
#include <string>
#include <vector>

namespace financeiro {

// A cheque of a cheque deposit, in its order on the screen.
struct TDepositoCheque {
    int Seq = 0;
    std::string Parcela;  // "001", "002", ...
    std::string Cheque;
    Currency Valor;
    int Cod_Usr = 0;
    std::string ChequeOld;
    Currency ValorOld;
    bool DbExit = false;  // stored in MOV_CONTAS
};

// The deposit as the screen holds it; the ...Old fields keep it as it was stored (or first posted).
struct TDeposito {
    std::string Pedido;  // empty until the first save
    std::string ParcelaIni, ParcelaFim;
    TDateTime Data = 0;
    std::string Tipo = "C";
    std::string Historico;  // the envelope number
    Currency Valor;
    std::optional<int> Conta;  // LOJA01_CC.ID
    std::string Loja, LkLoja01_DescLoja;
    std::string TipoDoc;
    int Cod_Usr = 0;
    std::optional<TDateTime> Data_Conciliado;

    std::string PedidoOld;
    TDateTime DataOld = 0;
    std::string HistoricoOld;
    Currency ValorOld;
    std::optional<int> ContaOld;
    std::string LojaOld, TipoDocOld;
    int Cod_UsrOld = 0;

    std::vector<TDepositoCheque> Cheques;

    // The header's post: while PedidoOld is empty the current values become the copies.
    void Postar();
    bool Conciliado() const { return Data_Conciliado.has_value(); }
};

// The lists of the screen.
struct TDepositoUsuario {
    int Codigo = 0;
    std::string Nome, Loja, Status;
};
struct TDepositoConta {
    int Id = 0;
    std::string Loja, Banco, Agencia, Agencia_dig, Conta, Conta_Dig, Ativo;
    std::string LkContaDescricao;
};
struct TDepositoDocumento {
    std::string Codigo, Descricao;
    int TpDoc = 0;  // 1 cash, 2 cheque
};

// The account as the list shows it: the bank's name, then " (Ag.agency-digit,  CC.account-digit)".
std::string Deposito_ContaDescricao(const TDepositoConta& pConta);
// TP_DOC of the document among the deposit documents; 0 when it is none of them.
int Deposito_TpDoc(const std::vector<TDepositoDocumento>& pDocumentos, const std::string& pCodigo);

// The field a refusal sends the focus back to.
enum class TDepositoCampo { Nenhum, Historico, Valor, Conta, Loja, TipoDoc, Cheque, ValorCheque };
struct TDepositoRecusa {
    std::string Mensagem;
    TDepositoCampo Campo = TDepositoCampo::Nenhum;
};

// The problems before a save, one "* " line each, under the heading; the field of the first one.
std::optional<TDepositoRecusa> Deposito_Validar(const TDeposito& pDeposito, int pTpDoc);
// The cheques' total.
Currency Deposito_SomaCheques(const TDeposito& pDeposito);
// A cheque typed into the entry row: refused when its number is empty or its amount zero; otherwise appended as
// the next parcel with the amount's absolute value, not stored, and the header's parcels follow.
std::optional<TDepositoRecusa> Deposito_ChequeAdicionar(TDeposito& pDeposito, const std::string& pCheque,
                                                        Currency pValor, int pCodUsr);
// The cheque at pIndice taken off, the others numbered "001", "002", ... again in their order.
void Deposito_ChequeExcluir(TDeposito& pDeposito, std::size_t pIndice);
// The parcels as the screen shows them: "001 / 003" for a cheque deposit, "001" for any other.
std::string Deposito_Parcelas(TDeposito& pDeposito, int pTpDoc);

// A row of the deposits' search: one deposit with its total and its number of rows.
struct TDepositoLinha {
    std::string Pedido, Loja, Historico;
    TDateTime Data = 0;
    Currency Valor;
    int Qt = 0;
};

// The search keys: 0 "Pedido" (10), 1 "Nª Envelope" (70).
enum TDepositoChave { dcPedido = 0, dcEnvelope = 1 };

class TDepositoRegras {
public:
    // Works on the main data module: its connection, the sale transaction and its statement query executa.
    TDepositoRegras();
    // On a connection, the transaction the saves run in and a statement query inside it.
    TDepositoRegras(TIBCConnection& pConexao, TIBCTransaction& pTransacao, TIBCQuery& pExecuta);

    bool UsuarioAbrir(std::vector<TDepositoUsuario>& pUsuarios);
    bool Loja01_CcAbrir(std::vector<TDepositoConta>& pContas);
    // The active documents of kind 1 or 2 of the main data module's list (opened again when closed).
    bool TipoDoc_CcAbrir(std::vector<TDepositoDocumento>& pDocumentos);

    // The deposit of the number into pDeposito (cleared first); false without rows.
    bool DepositoAbrir(const std::string& pPedido, const std::vector<TDepositoDocumento>& pDocumentos,
                       TDeposito& pDeposito);

    // One save of the screen: a step of the sale transaction around DepositoGravar, committed with retention
    // or rolled back. A new deposit that did not land loses the number it drew (drawn again at the next save).
    // A lost commit answer is resolved by reading the deposit back.
    bool Gravar(TDeposito& pDeposito, bool pNovo, const std::vector<TDepositoDocumento>& pDocumentos);
    // Inside the caller's transaction, through pQuery: the number, the header's audit rows, one row per cheque
    // (or "001" for cash) and the deposit's other rows removed. False ends the save; the caller rolls back.
    bool DepositoGravar(TIBCQuery& pQuery, TDeposito& pDeposito, bool pNovo,
                        const std::vector<TDepositoDocumento>& pDocumentos);
    bool MovContasGravar(TIBCQuery& pQuery, const TDeposito& pDeposito, const std::string& pParcela,
                         const std::optional<std::string>& pCheque, Currency pValor);
    bool DepositoAuditar(TIBCQuery& pQuery, const TDeposito& pDeposito, bool pNovo);
    bool ChequeAuditar(TIBCQuery& pQuery, const TDeposito& pDeposito, const TDepositoCheque& pCheque, bool pNovo);
    bool DepositoExclusaoAuditar(TIBCQuery& pQuery, const TDeposito& pDeposito);

    // The deposit's rows deleted with their audit rows, in a step of the sale transaction.
    bool Excluir(const TDeposito& pDeposito);
    // Why the last Gravar or Excluir was refused at its commit, for the screen to show; empty otherwise (the
    // statements' own refusals are reported where they run).
    std::string vErroConfirmar;

    // The deposits whose key column starts with the text (a text as long as the key is the whole value); an
    // empty text lists all; oldest date first, then by number.
    bool DepositoPesquisar(int pChave, const std::string& pTexto, std::vector<TDepositoLinha>& pLinhas);

private:
    TIBCConnection* m_conexao = nullptr;
    TIBCTransaction* m_transacao = nullptr;
    TIBCQuery* m_executa = nullptr;
    // The rows of the number as "parcel|cheque|amount|date|envelope|store|account|document|operator".
    bool Linhas(const std::string& pPedido, std::vector<std::string>& pLinhas);
    std::vector<std::string> LinhasEsperadas(const TDeposito& pDeposito, int pTpDoc) const;
};

} // namespace financeiro
