// uDepositoBancario.cpp
#include "financeiro/uDepositoBancario.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "financeiro/bibliotecaConsultas.h"
#include "financeiro/uDmACBrBoleto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uFBibliotecaAuditoria.h"
#include <cstdlib>

namespace financeiro {

namespace {

// Keeps bank deposits as rows of Mov_Contas that share one Pedido: one row per cheque, numbered
// from 001, or a single row 001 for other kinds. The Deposito_ functions check and renumber a
// TDeposito in memory; TDepositoRegras loads, saves, deletes and searches the rows. A save writes
// the rows, the audit entries and the removal of surplus rows in one transaction. The audit
// compares the current fields with the Old ones, which Postar fills. When the answer to a commit
// is lost, the rows are read again to learn the outcome.
constexpr const char* kTabela = "Mov_Contas";
// The kind that gives a deposit its cheque rows; other kinds, including the 0 of an unknown code,
// are handled as a single row.
constexpr int kTpDocCheque = 2;

// The zeros keep the text order of Parcela equal to the numeric one: 2 gives 002, which sorts
// before 010.
std::string Parcela3(std::size_t n)
{
    return core::IntParaStrZeros(static_cast<int>(n), 3);
}

// Names the deposit in the audit entries; ChequeAuditar and DepositoExclusaoAuditar add the
// instalment to it for a single cheque.
std::string Chave(const TDeposito& d)
{
    return "Pedido=" + core::Sql_Texto(d.Pedido);
}

std::string ChaveCheque(const TDeposito& d, const std::string& parcela)
{
    return Chave(d) + " and Parcela=" + core::Sql_Texto(parcela);
}

// A deposit without an account is audited as the word null, so setting or clearing the account
// shows up as a change.
std::string ContaSql(const std::optional<int>& c)
{
    return c ? core::Sql_Numero(*c) : std::string("null");
}

std::string ValorTexto(Currency v)
{
    return core::Sql_Numero(v);
}

} // namespace

// ---- the header and its cheques

void TDeposito::Postar()
{
    // Only the first call takes the picture of the stored values. Later calls leave it alone,
    // otherwise the audit would compare the edited fields with themselves. To take a new picture
    // PedidoOld must be cleared first, as Gravar does after a successful save.
    if (!PedidoOld.empty())
        return;
    PedidoOld = Pedido;
    DataOld = Data;
    HistoricoOld = Historico;
    ValorOld = Valor;
    ContaOld = Conta;
    LojaOld = Loja;
    TipoDocOld = TipoDoc;
    Cod_UsrOld = Cod_Usr;
}

std::string Deposito_ContaDescricao(const TDepositoConta& c)
{
    std::string banco;
    Banco_NomePorCodigo(Trim(c.Banco), banco);
    return banco + " (" + "Ag." + c.Agencia + "-" + c.Agencia_dig + ",  " + "CC." + c.Conta + "-" + c.Conta_Dig + ")";
}

// A code missing from the list gives 0, which the callers treat as a deposit without cheques. The
// list passed in must therefore include the deposit's own document kind, or DepositoAbrir would
// load the total but no cheques.
int Deposito_TpDoc(const std::vector<TDepositoDocumento>& pDocumentos, const std::string& pCodigo)
{
    for (const TDepositoDocumento& d : pDocumentos)
        if (d.Codigo == pCodigo)
            return d.TpDoc;
    return 0;
}

// Zero when there are no cheques, so Deposito_Validar also refuses a cheque deposit with a
// positive value and an empty list.
Currency Deposito_SomaCheques(const TDeposito& d)
{
    Currency soma;
    for (const TDepositoCheque& c : d.Cheques)
        soma += c.Valor;
    return soma;
}

std::optional<TDepositoRecusa> Deposito_Validar(const TDeposito& d, int pTpDoc)
{
    // All problems are gathered into one message instead of stopping at the first, and the field
    // of the first one is returned with it. The order of the tests therefore decides which field
    // that is.
    std::vector<std::pair<std::string, TDepositoCampo>> problemas;
    if (Trim(d.Historico).empty())
        problemas.push_back({"* Nª Envelope", TDepositoCampo::Historico});
    if (d.Valor <= Currency())
        problemas.push_back({"* Valor Depositado", TDepositoCampo::Valor});
    if (!d.Conta)
        problemas.push_back({"* Conta Depositada", TDepositoCampo::Conta});
    if (Trim(d.Loja).empty())
        problemas.push_back({"* Loja", TDepositoCampo::Loja});
    if (Trim(d.TipoDoc).empty())
        problemas.push_back({"* Tipo de depósito", TDepositoCampo::TipoDoc});
    // Money holds four decimals: equal amounts are equal to the fourth.
    if (pTpDoc == kTpDocCheque && d.Valor != Deposito_SomaCheques(d))
        problemas.push_back({"* \"Valor depositado\" está diferente a soma dos cheques", TDepositoCampo::Valor});
    if (problemas.empty())
        return std::nullopt;
    std::string texto = "Falta(m) preencher o(s) campo(s) ou preenchimento(s) incorreto(s):\r\n";
    for (std::size_t i = 0; i < problemas.size(); ++i)
        texto += (i ? "\r\n" : "") + problemas[i].first;
    return TDepositoRecusa{texto, problemas.front().second};
}

// Both refusals come before d is touched, so a refused cheque leaves the deposit as it was.
std::optional<TDepositoRecusa> Deposito_ChequeAdicionar(TDeposito& d, const std::string& pCheque, Currency pValor,
                                                        int pCodUsr)
{
    const std::string cheque = Trim(pCheque);
    if (cheque.empty())
        return TDepositoRecusa{"O \"Nº do cheque\" tem que ser preenchido!", TDepositoCampo::Cheque};
    if (pValor == Currency())
        return TDepositoRecusa{"Não é possível depositar cheque com valor zero!", TDepositoCampo::ValorCheque};
    TDepositoCheque c;
    // Numbered by count: after two cheques the next is 3, stored as 003. This only avoids
    // duplicates because Deposito_ChequeExcluir closes the gaps.
    c.Seq = static_cast<int>(d.Cheques.size()) + 1;
    c.Parcela = Parcela3(d.Cheques.size() + 1);
    c.Cheque = cheque;
    // A negative amount is taken as its positive value: -50 is added as 50.
    c.Valor = pValor < Currency() ? -pValor : pValor;
    c.Cod_Usr = pCodUsr;
    d.Cheques.push_back(c);
    d.ParcelaIni = "001";
    d.ParcelaFim = c.Parcela;
    return std::nullopt;
}

// The remaining cheques are renumbered so that numbers stay continuous. Taking the first of three
// off turns 002 and 003 into 001 and 002; the next save overwrites those two rows, and
// DepositoGravar deletes the row 003 left over. An index outside the list changes nothing.
void Deposito_ChequeExcluir(TDeposito& d, std::size_t pIndice)
{
    if (pIndice >= d.Cheques.size())
        return;
    d.Cheques.erase(d.Cheques.begin() + static_cast<std::ptrdiff_t>(pIndice));
    for (std::size_t i = 0; i < d.Cheques.size(); ++i) {
        d.Cheques[i].Seq = static_cast<int>(i) + 1;
        d.Cheques[i].Parcela = Parcela3(i + 1);
    }
    // An empty list has no range, so both ends are blanked.
    d.ParcelaIni = d.Cheques.empty() ? "" : "001";
    d.ParcelaFim = d.Cheques.empty() ? "" : d.Cheques.back().Parcela;
}

std::string Deposito_Parcelas(TDeposito& d, int pTpDoc)
{
    if (pTpDoc == kTpDocCheque)
        return d.ParcelaIni + " / " + d.ParcelaFim;
    d.ParcelaIni = "001";
    return d.ParcelaIni;
}

// ---- the rows

TDepositoRegras::TDepositoRegras()
{
    // The three pointers are set together, so the methods that test m_transacao need no separate
    // test of m_executa.
    if (shell::DMMaster) {
        m_conexao = &shell::DMMaster->IBServer;
        m_transacao = &shell::DMMaster->IBCTransaction_Venda;
        m_executa = &shell::DMMaster->executa;
    }
}

// Only the addresses are kept; the three objects belong to the caller and must outlive this one.
TDepositoRegras::TDepositoRegras(TIBCConnection& pConexao, TIBCTransaction& pTransacao, TIBCQuery& pExecuta)
    : m_conexao(&pConexao), m_transacao(&pTransacao), m_executa(&pExecuta)
{
}

// An empty table gives the same false as a failed read, so a true result guarantees at least one
// user.
bool TDepositoRegras::UsuarioAbrir(std::vector<TDepositoUsuario>& pUsuarios)
{
    pUsuarios.clear();
    if (!m_conexao)
        return false;
    return Consulta_Linhas(*m_conexao,
                           "select Codigo, Nome, Loja, Status from Usuario order by Nome, Codigo", {},
                           [&](TIBCQuery& q) {
                               pUsuarios.push_back({q.FieldByName("CODIGO").AsInteger(),
                                                    q.FieldByName("NOME").AsString(), q.FieldByName("LOJA").AsString(),
                                                    q.FieldByName("STATUS").AsString()});
                           }) &&
           !pUsuarios.empty();
}

bool TDepositoRegras::Loja01_CcAbrir(std::vector<TDepositoConta>& pContas)
{
    pContas.clear();
    if (!m_conexao)
        return false;
    // The coalesce matters: comparing a null Banco with CL gives unknown in SQL and would drop the
    // account, whereas the empty text lets it through.
    return Consulta_Linhas(*m_conexao,
                           "select Id, Loja, Banco, Agencia, Agencia_dig, Conta, Conta_Dig, Ativo from Loja01_Cc "
                           "where (Ativo = 'S') and (coalesce(Banco, '') <> 'CL') order by Id",
                           {},
                           [&](TIBCQuery& q) {
                               TDepositoConta c;
                               c.Id = q.FieldByName("ID").AsInteger();
                               c.Loja = q.FieldByName("LOJA").AsString();
                               c.Banco = q.FieldByName("BANCO").AsString();
                               c.Agencia = q.FieldByName("AGENCIA").AsString();
                               c.Agencia_dig = q.FieldByName("AGENCIA_DIG").AsString();
                               c.Conta = q.FieldByName("CONTA").AsString();
                               c.Conta_Dig = q.FieldByName("CONTA_DIG").AsString();
                               c.Ativo = q.FieldByName("ATIVO").AsString();
                               // The description is built last because it is put together from the
                               // bank, branch and account fields read just above.
                               c.LkContaDescricao = Deposito_ContaDescricao(c);
                               pContas.push_back(c);
                           }) &&
           !pContas.empty();
}

bool TDepositoRegras::TipoDoc_CcAbrir(std::vector<TDepositoDocumento>& pDocumentos)
{
    pDocumentos.clear();
    if (!shell::DMMaster)
        return false;
    TClientDataSet& cds = shell::DMMaster->cdsTipo_Doc;
    // The document kinds come from the dataset shared through DMMaster, opened here when needed.
    // It is tested again afterwards because the opening may not have succeeded.
    if (!cds.Active())
        shell::DMMaster->cdsTipo_DocAbrir();
    if (!cds.Active())
        return false;
    // Other code uses this same dataset, so its current row is remembered and put back after the
    // scan; 0 stands for an empty dataset, which has no row to return to.
    const int linha = cds.IsEmpty() ? 0 : cds.RecNo();
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const int tp = cds.FieldByName("TP_DOC").AsInteger();
        // Only active kinds with TP_DOC 1 or 2 can be chosen for a deposit.
        if (Trim(cds.FieldByName("ATIVO").AsString()) != "A" || (tp != 1 && tp != kTpDocCheque))
            continue;
        pDocumentos.push_back({Trim(cds.FieldByName("CODIGO").AsString()), cds.FieldByName("DESCRICAO").AsString(), tp});
    }
    if (linha > 0)
        cds.RecNo(linha);
    return !pDocumentos.empty();
}

bool TDepositoRegras::DepositoAbrir(const std::string& pPedido, const std::vector<TDepositoDocumento>& pDocumentos,
                                    TDeposito& pDeposito)
{
    const std::string pedido = pPedido;  // may be pDeposito's own number
    // Cleared before anything is read, so a failed load or an unknown number leaves a blank
    // deposit and not the previous one.
    pDeposito = TDeposito{};
    if (!m_conexao)
        return false;
    // Filled apart and copied to pDeposito only at the end, so a read that breaks off halfway does
    // not hand over a partial deposit.
    TDeposito d;
    bool primeiro = true;
    int tpDoc = 0;
    const bool ok = Consulta_Linhas(
        *m_conexao,
        "select mc.Pedido, mc.Parcela, mc.Data, mc.Historico, mc.Loja, l.DescLoja as lkLoja01_DescLoja, mc.Conta, "
        "mc.TipoDoc, mc.cheque, mc.Valor, mc.Data_Conciliado, mc.Cod_Usr from Mov_Contas mc inner join Loja01 l on "
        "(l.CodLoja = mc.Loja) where mc.Pedido = :PEDIDO order by mc.Pedido, mc.Parcela",
        {{"PEDIDO", TValor(pedido)}}, [&](TIBCQuery& q) {
            const std::string parcela = q.FieldByName("PARCELA").AsString();
            // The header data is repeated on the rows of a deposit, so it is taken once, from the
            // lowest Parcela.
            if (primeiro) {
                primeiro = false;
                d.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
                d.ParcelaIni = parcela;
                d.Data = q.FieldByName("DATA").AsDateTime();
                d.Historico = q.FieldByName("HISTORICO").AsString();
                if (!q.FieldByName("CONTA").IsNull())
                    d.Conta = q.FieldByName("CONTA").AsInteger();
                d.Loja = q.FieldByName("LOJA").AsString();
                d.LkLoja01_DescLoja = q.FieldByName("LKLOJA01_DESCLOJA").AsString();
                d.TipoDoc = Trim(q.FieldByName("TIPODOC").AsString());
                if (!q.FieldByName("DATA_CONCILIADO").IsNull())
                    d.Data_Conciliado = q.FieldByName("DATA_CONCILIADO").AsDateTime();
                d.Cod_Usr = q.FieldByName("COD_USR").AsInteger();
                tpDoc = Deposito_TpDoc(pDocumentos, d.TipoDoc);
            }
            // Runs for each row, so the last one read leaves its number here, and the value adds
            // up. Cheques of 60 and 40 give a range of 001 to 002 and a deposit of 100.
            d.ParcelaFim = parcela;
            d.Valor += q.FieldByName("VALOR").AsCurrency();
            if (tpDoc == kTpDocCheque) {
                TDepositoCheque c;
                c.Seq = static_cast<int>(d.Cheques.size()) + 1;
                c.Parcela = parcela;
                c.Cheque = q.FieldByName("CHEQUE").AsString();
                c.Valor = q.FieldByName("VALOR").AsCurrency();
                c.Cod_Usr = q.FieldByName("COD_USR").AsInteger();
                // The values as stored are kept beside the editable ones, and DbExit marks the
                // cheque as already in the table, which keeps ChequeAuditar from logging it as
                // added.
                c.ChequeOld = c.Cheque;
                c.ValorOld = c.Valor;
                c.DbExit = true;
                d.Cheques.push_back(c);
            }
        });
    // Still true when no row came back, meaning the number does not exist.
    if (!ok || primeiro)
        return false;
    d.PedidoOld.clear();
    d.Postar();
    pDeposito = d;
    return true;
}

// Writes one row, updating it when Pedido and Parcela already exist and inserting it otherwise, so
// new and changed deposits take the same path. The header fields are written again on each row,
// which keeps the rows of a deposit alike. The time is removed from the date, and a missing or
// empty cheque number is stored as null.
bool TDepositoRegras::MovContasGravar(TIBCQuery& pQuery, const TDeposito& d, const std::string& pParcela,
                                      const std::optional<std::string>& pCheque, Currency pValor)
{
    core::TSqlComando c;
    c.Campo("Pedido", TValor(d.Pedido))
        .Campo("Parcela", TValor(pParcela))
        .Campo("Data", TValor::Data(core::Data_SoData(d.Data)))
        .Campo("Tipo", TValor(std::string("C")))
        .Campo("Historico", TValor(d.Historico))
        .Campo("Loja", TValor(d.Loja))
        .Campo("Conta", d.Conta ? TValor(*d.Conta) : TValor::Null())
        .Campo("TipoDoc", TValor(d.TipoDoc))
        .Campo("Valor", TValor(pValor))
        .Campo("Cheque", pCheque && !pCheque->empty() ? TValor(*pCheque) : TValor::Null())
        .Campo("Cod_Usr", TValor(d.Cod_Usr));
    return c.Executar(pQuery, core::TSqlOperacao::UpdateOrInsert, kTabela, "Pedido,Parcela");
}

// A new deposit gets a single inclusion entry. For a changed one, old and new values are turned
// into SQL text, compared, and logged only where they differ: going from 100 to 120 with nothing
// else touched gives one entry, for Valor. It relies on Postar having filled the Old fields.
bool TDepositoRegras::DepositoAuditar(TIBCQuery& pQuery, const TDeposito& d, bool pNovo)
{
    const std::string chave = Chave(d);
    if (pNovo)
        return shell::Auditoria_InclusaoCampo(pQuery, kTabela, chave, "Operador", core::Sql_Numero(d.Cod_Usr));
    const struct {
        const char* campo;
        std::string antes, agora;
    } campos[] = {
        {"Data", core::Sql_Data(d.DataOld), core::Sql_Data(d.Data)},
        {"Historico", core::Sql_Texto(d.HistoricoOld), core::Sql_Texto(d.Historico)},
        {"Valor", ValorTexto(d.ValorOld), ValorTexto(d.Valor)},
        {"Conta", ContaSql(d.ContaOld), ContaSql(d.Conta)},
        {"Loja", core::Sql_Texto(d.LojaOld), core::Sql_Texto(d.Loja)},
        {"TipoDoc", core::Sql_Texto(d.TipoDocOld), core::Sql_Texto(d.TipoDoc)},
        {"Cod_Usr", core::Sql_Numero(d.Cod_UsrOld), core::Sql_Numero(d.Cod_Usr)},
    };
    // A failed audit entry stops the loop and makes the whole save fail, so a change is not kept
    // without its trail.
    for (const auto& c : campos)
        if (c.antes != c.agora && !shell::Auditoria_Alteracao(pQuery, kTabela, chave, c.campo, c.antes, c.agora))
            return false;
    return true;
}

// Logs only cheques added to an existing deposit. Those of a new deposit are covered by its
// inclusion entry, and DbExit marks the ones already stored. The old values are given as empty
// text and zero, since the cheque had none.
bool TDepositoRegras::ChequeAuditar(TIBCQuery& pQuery, const TDeposito& d, const TDepositoCheque& c, bool pNovo)
{
    if (pNovo || c.DbExit)
        return true;
    const std::string chave = ChaveCheque(d, c.Parcela);
    return shell::Auditoria_Alteracao(pQuery, kTabela, chave, "Cheque", core::Sql_Texto(""), core::Sql_Texto(c.Cheque)) &&
           shell::Auditoria_Alteracao(pQuery, kTabela, chave, "Valor", core::Sql_Numero(Currency()),
                                      ValorTexto(c.Valor));
}

// One entry for the deposit and one for each cheque held in memory; a deposit without cheques gets
// only the first.
bool TDepositoRegras::DepositoExclusaoAuditar(TIBCQuery& pQuery, const TDeposito& d)
{
    if (!shell::Auditoria_Exclusao(pQuery, kTabela, Chave(d), "null", "null", "null"))
        return false;
    for (const TDepositoCheque& c : d.Cheques)
        if (!shell::Auditoria_Exclusao(pQuery, kTabela, ChaveCheque(d, c.Parcela), "null", "null", "null"))
            return false;
    return true;
}

// Runs inside the transaction that Gravar opened and does not commit. It changes d along the way,
// with its number, Old fields and DbExit marks, so the caller must undo those changes if the save
// fails.
bool TDepositoRegras::DepositoGravar(TIBCQuery& pQuery, TDeposito& d, bool pNovo,
                                     const std::vector<TDepositoDocumento>& pDocumentos)
{
    // A number is drawn only for a deposit that has none, and in the same transaction as the rows.
    if (d.Pedido.empty() && !core::Pedido_GerarNumero(d.Pedido, pQuery.Transaction()))
        return false;
    // Must follow the number, because PedidoOld copies it. On a loaded deposit this does nothing
    // and the Old values from the load remain for the audit.
    d.Postar();
    if (!DepositoAuditar(pQuery, d, pNovo))
        return false;
    const int tpDoc = Deposito_TpDoc(pDocumentos, d.TipoDoc);
    // Collects each number written, so that the delete below can spare exactly those rows.
    std::vector<std::string> mantidas;
    if (tpDoc == kTpDocCheque) {
        for (const TDepositoCheque& c : d.Cheques) {
            if (!MovContasGravar(pQuery, d, c.Parcela, c.Cheque, c.Valor) || !ChequeAuditar(pQuery, d, c, pNovo))
                return false;
            mantidas.push_back(c.Parcela);
        }
    } else {
        if (!MovContasGravar(pQuery, d, "001", std::nullopt, d.Valor))
            return false;
        mantidas.push_back("001");
    }
    // The deposit's other rows: the cheques taken off, or all but "001" of a deposit turned into cash.
    core::TSqlParametros par{{"PEDIDO", TValor(d.Pedido)}};
    // Builds one named parameter per kept row: two cheques give :P0, :P1. The list needs at least
    // one name, so a cheque deposit must have passed Deposito_Validar, whose sum test refuses one
    // without cheques.
    std::string lista;
    for (std::size_t i = 0; i < mantidas.size(); ++i) {
        const std::string nome = "P" + std::to_string(i);
        lista += (i ? ", :" : ":") + nome;
        par.push_back({nome, TValor(mantidas[i])});
    }
    if (!core::Sql_Executar(pQuery,
                            "delete from Mov_Contas mc where (mc.Pedido = :PEDIDO)\r\n  and not (mc.Parcela in (" +
                                lista + ") )",
                            par, false, true))
        return false;
    // The rows are now written, so a later save in the same session does not log these cheques as
    // added again.
    for (TDepositoCheque& c : d.Cheques)
        c.DbExit = true;
    return true;
}

bool TDepositoRegras::Linhas(const std::string& pPedido, std::vector<std::string>& pLinhas)
{
    pLinhas.clear();
    if (!m_conexao)
        return false;
    return Consulta_Linhas(*m_conexao,
                           "select Parcela, coalesce(Cheque, '-') as CHEQUE, Valor, Data, Historico, Loja, "
                           "coalesce(Conta, -1) as CONTA, TipoDoc, Cod_Usr from Mov_Contas where Pedido = :PEDIDO "
                           "order by Parcela",
                           {{"PEDIDO", TValor(pPedido)}}, [&](TIBCQuery& q) {
                               pLinhas.push_back(q.FieldByName("PARCELA").AsString() + "|" +
                                                 q.FieldByName("CHEQUE").AsString() + "|" +
                                                 ValorTexto(q.FieldByName("VALOR").AsCurrency()) + "|" +
                                                 core::Sql_Data(q.FieldByName("DATA").AsDateTime()) + "|" +
                                                 q.FieldByName("HISTORICO").AsString() + "|" +
                                                 Trim(q.FieldByName("LOJA").AsString()) + "|" +
                                                 q.FieldByName("CONTA").AsString() + "|" +
                                                 Trim(q.FieldByName("TIPODOC").AsString()) + "|" +
                                                 q.FieldByName("COD_USR").AsString());
                           });
}

// The rows a save should have left, in the format of Linhas and in Parcela order. A deposit
// without cheques gives one line beginning 001|-| and then its value.
std::vector<std::string> TDepositoRegras::LinhasEsperadas(const TDeposito& d, int pTpDoc) const
{
    const std::string resto = "|" + core::Sql_Data(d.Data) + "|" + d.Historico + "|" + Trim(d.Loja) + "|" +
                              std::to_string(d.Conta.value_or(-1)) + "|" + d.TipoDoc + "|" +
                              std::to_string(d.Cod_Usr);
    std::vector<std::string> r;
    if (pTpDoc == kTpDocCheque) {
        for (const TDepositoCheque& c : d.Cheques)
            r.push_back(c.Parcela + "|" + (c.Cheque.empty() ? "-" : c.Cheque) + "|" + ValorTexto(c.Valor) + resto);
    } else {
        r.push_back("001|-|" + ValorTexto(d.Valor) + resto);
    }
    return r;
}

bool TDepositoRegras::Gravar(TDeposito& pDeposito, bool pNovo, const std::vector<TDepositoDocumento>& pDocumentos)
{
    // Cleared on entry, so text found here afterwards belongs to this save. It is filled only when
    // the commit raised an error and the save was not confirmed; the other failures leave it
    // empty.
    vErroConfirmar.clear();
    if (!m_transacao)
        return false;
    // A save that does not land leaves the screen as it was typed; a new deposit draws its number again.
    struct Volta {
        // The copy is taken before DepositoGravar changes anything, and the destructor puts it
        // back on every exit where gravado is still false, early returns and exceptions included.
        TDeposito& d;
        TDeposito antes;
        bool gravado = false;
        ~Volta()
        {
            if (!gravado)
                d = antes;
        }
    } volta{pDeposito, pDeposito};
    {
        core::TTransacaoEscopo t(*m_transacao, core::Retendo);
        if (!t.Iniciada() || !DepositoGravar(*m_executa, pDeposito, pNovo, pDocumentos))
            return false;
        try {
            volta.gravado = t.Confirmar();
        } catch (const EDatabaseError& e) {
            // A lost commit answer: the deposit's rows say whether it landed.
            std::vector<std::string> lidas;
            // Only an uncertain outcome is checked against the table. The save counts as done if
            // the rows can be read and match line by line; a failed read or one difference counts
            // as not saved.
            if (e.ResultadoIncerto())
                volta.gravado = Linhas(pDeposito.Pedido, lidas) &&
                                lidas == LinhasEsperadas(pDeposito, Deposito_TpDoc(pDocumentos, pDeposito.TipoDoc));
            if (!volta.gravado)
                vErroConfirmar = e.Message();
        }
    }
    if (volta.gravado) {
        // What was saved is the deposit as stored from now on.
        pDeposito.PedidoOld.clear();
        // Takes effect because PedidoOld was cleared just before; the next save is then audited
        // against the values stored now, not those first loaded.
        pDeposito.Postar();
        for (TDepositoCheque& c : pDeposito.Cheques) {
            c.ChequeOld = c.Cheque;
            c.ValorOld = c.Valor;
        }
    }
    return volta.gravado;
}

bool TDepositoRegras::Excluir(const TDeposito& pDeposito)
{
    vErroConfirmar.clear();
    // Without a number there is nothing stored to delete.
    if (!m_transacao || pDeposito.Pedido.empty())
        return false;
    TIBCQuery& q = *m_executa;
    core::TTransacaoEscopo t(*m_transacao, core::Retendo);
    if (!t.Iniciada())
        return false;
    // Rows and audit entries share the transaction, so a failure in either leaves the commit
    // unreached. All rows of the number go, while the cheque entries come from the list held in
    // pDeposito.
    if (!core::Sql_Executar(q, "delete from Mov_Contas mc where (mc.Pedido = :PEDIDO)",
                            {{"PEDIDO", TValor(pDeposito.Pedido)}}, false, true) ||
        !DepositoExclusaoAuditar(q, pDeposito))
        return false;
    try {
        return t.Confirmar();
    } catch (const EDatabaseError& e) {
        std::vector<std::string> lidas;
        // After an uncertain commit, finding no rows for the number proves the deletion landed.
        // Rows still present, or a failed read, are reported as an error.
        if (e.ResultadoIncerto() && Linhas(pDeposito.Pedido, lidas) && lidas.empty())
            return true;
        vErroConfirmar = e.Message();
        return false;
    }
}

bool TDepositoRegras::DepositoPesquisar(int pChave, const std::string& pTexto, std::vector<TDepositoLinha>& pLinhas)
{
    pLinhas.clear();
    if (!m_conexao)
        return false;
    // Any key other than dcPedido searches by Historico. The column name comes from these two
    // constants and the typed text goes in as a parameter.
    const bool porPedido = pChave == dcPedido;
    const std::string coluna = porPedido ? "mc.Pedido" : "mc.Historico";
    const int largura = porPedido ? 10 : 70;
    core::TSqlParametros par;
    std::string condicao;
    // A text shorter than the key is the start of the value; a longer one is cut to the key's length.
    if (core::TextoTamanho(pTexto) < largura) {
        condicao = " and (" + coluna + " like :TEXTO)";
        par.push_back({"TEXTO", TValor(pTexto + "%")});
    } else {
        condicao = " and (" + coluna + " = :TEXTO)";
        par.push_back({"TEXTO", TValor(core::TextoCopia(pTexto, 1, largura))});
    }
    // Grouping folds the cheque rows of a deposit into one line: cheques of 60 and 40 show as 100
    // with Qt 2. It works because the grouped header fields are the same on those rows. Unlike the
    // list loaders above, there is no test for an empty result here, so finding nothing is not
    // turned into a failure.
    return Consulta_Linhas(*m_conexao,
                           "select mc.Pedido, mc.Loja, mc.Data, mc.Historico, sum(mc.Valor) as Valor, count(*) as Qt "
                           "from Mov_Contas mc where (1=1)" +
                               condicao +
                               " group by mc.Pedido, mc.Data, mc.Tipo, mc.Historico, mc.Loja order by mc.Data, "
                               "mc.Pedido",
                           par, [&](TIBCQuery& q) {
                               TDepositoLinha l;
                               l.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
                               l.Loja = q.FieldByName("LOJA").AsString();
                               l.Data = q.FieldByName("DATA").AsDateTime();
                               l.Historico = q.FieldByName("HISTORICO").AsString();
                               l.Valor = q.FieldByName("VALOR").AsCurrency();
                               l.Qt = q.FieldByName("QT").AsInteger();
                               pLinhas.push_back(l);
                           });
}

} // namespace financeiro
