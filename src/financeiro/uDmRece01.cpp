// uDmRece01.cpp
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/DataHora.h"
#include "shell/uConfiguracaoEstacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "core/biblioteca.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaTransacao.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace financeiro {

// Settles and reverses receivable instalments, warns about a customer's overdue accounts, keeps
// extra values per instalment in Rece01_Cpl and prints payment receipts. A settlement checks its
// table first, then closes the marked rows of Rece01, inserts remainders and adds a cash row to
// Pedi01 in one transaction; receipts are printed after the commit. A reversal reopens the rows
// and books counter-entries in MBco01, which it finds through the settlement key. An early return
// from either one lets the transaction scope roll back what was done. The overloads without a
// connection work on shell::DMMaster and answer false when it does not exist.
TDmRece01* DmRece01 = nullptr;

// These texts are stored in the Modulo column and compared on reading, so changing one would cut
// off the rows already saved under it. A value outside the listed cases gives an empty text, which
// Rece01Cpl_SqlSalvar takes as a refusal.
std::string Rece01Cpl_ModuloParaStr(TRece01Cpl_Modulo pModulo)
{
    switch (pModulo) {
    case rcRenegociar: return "RENEGOCIAR";
    case rcConciliacaoOFX: return "CONCILIACAOOFX";
    case rcTef: return "TEF";
    case rcPix: return "PIX";
    case rcLinkPagto: return "LINKPGTO";
    }
    return {};
}

// Without pParcela the query covers all instalments of the order, and the newest row comes first.
// The values are built into the text through Sql_Texto, so the result has no parameters left to
// bind.
std::string Rece01Cpl_SqlConsulta(const std::string& pPedido, const std::string& pParcela, TRece01Cpl_Modulo pModulo,
                                  const std::string& pCampo)
{
    std::string sql = "select Pedido, Parcela, Valor\r\nfrom Rece01_Cpl\r\nwhere (Pedido=" + core::Sql_Texto(pPedido) + ")\r\n";
    if (!pParcela.empty())
        sql += "  and (Parcela=" + core::Sql_Texto(pParcela) + ")\r\n";
    sql += "  and (Modulo=" + core::Sql_Texto(Rece01Cpl_ModuloParaStr(pModulo)) + ")\r\n";
    // The field name is put in upper case here and in Rece01Cpl_SqlSalvar; both sides must keep
    // doing so or saved values would no longer be found.
    sql += "  and (Campo=" + core::Sql_Texto(UpperCase(pCampo)) + ")\r\n";
    sql += "order by Data desc, Pedido desc, Parcela";
    return sql;
}

// Returns the statement without running it. An empty result means the module has no text, and
// Rece01Cpl_Executar answers false for it without reaching the database.
std::string Rece01Cpl_SqlSalvar(bool pUpsert, const std::string& pPedido, const std::string& pParcela,
                                TRece01Cpl_Modulo pModulo, const std::string& pCampo, const std::string& pValor)
{
    const std::string modulo = Rece01Cpl_ModuloParaStr(pModulo);
    if (modulo.empty())
        return {};
    // A builder of its own: the callers may be half-way through a statement of the global one.
    core::TSqlComando c;
    c.CampoSql("Pedido", core::Sql_Texto(pPedido));
    c.CampoSql("Parcela", core::Sql_Texto(pParcela));
    c.CampoSql("Modulo", core::Sql_Texto(modulo));
    c.CampoSql("Campo", core::Sql_Texto(UpperCase(pCampo)));
    // The stored value is limited to 999 characters; the rest of a longer text is dropped without
    // notice to the caller.
    c.CampoSql("Valor", core::Sql_Texto(core::TextoCopia(pValor, 1, 999)));
    c.CampoSql("Cod_Usr", core::Sql_Numero(shell::vCodUsr));
    std::string sql;
    // The four listed columns are the key that decides between update and insert: saving the same
    // order, instalment, module and field again with pUpsert replaces Valor instead of adding a
    // row.
    c.Montar(pUpsert ? core::TSqlOperacao::UpdateOrInsert : core::TSqlOperacao::Insert, "Rece01_Cpl", sql,
             "Pedido,Parcela,Modulo,Campo");
    return sql;
}

bool Rece01Cpl_Executar(TIBCQuery& pQuery, const std::string& pSql)
{
    return !pSql.empty() && core::Sql_Executar(pQuery, pSql, false, false);
}

namespace {

// One cell of the overdue list: header cells "th", the others "td".
std::string VencidasCelula(const char* pTag, int pLargura, bool pDireita, const std::string& pValor)
{
    // pValor goes into the page as markup, which lets the footer pass "&nbsp;". Text read from the
    // database must therefore go through TextoParaHtml before it gets here.
    return std::string("    <") + pTag + " WIDTH=" + std::to_string(pLargura) + (pDireita ? " align=right>" : ">") +
           pValor + "</" + pTag + ">\r\n";
}

// Header, body and footer rows share the two tables below, matched by position, so the six columns
// line up in the whole list. A new column needs an entry in both tables and a value in each of the
// three callers.
std::string VencidasLinha(const char* pTag, const std::string (&pValores)[6])
{
    static const int larguras[6] = {10, 80, 70, 70, 120, 80};
    static const bool direita[6] = {true, false, true, true, false, true};
    std::string l = "  <tr>\r\n";
    for (int i = 0; i < 6; ++i)
        l += VencidasCelula(pTag, larguras[i], direita[i], pValores[i]);
    return l + "  </tr>\r\n";
}

} // namespace

// Splits the parameter at semicolons and drops blank pieces, so " 01; ;02" gives "01" and "02". An
// empty result switches the overdue check off in ClienteComContasVencidas.
core::TDynamicStringArray ContasVencidas_TiposDoc(const std::string& pParametro)
{
    core::TDynamicStringArray pedacos, tipos;
    core::ArraySeparaTexto(pedacos, ";", pParametro);
    for (const std::string& p : pedacos)
        if (!Trim(p).empty())
            tipos.push_back(Trim(p));
    return tipos;
}

// Builds the query and fills pParametros to match it, so both must be passed on together.
// pTiposDoc must hold at least one code, because an empty list would produce "in ()", which is not
// valid SQL.
std::string ContasVencidas_Sql(const core::TDynamicStringArray& pTiposDoc, const std::string& pCodClie,
                               TDateTime pHoje, core::TSqlParametros& pParametros)
{
    pParametros.clear();
    std::string lista;
    // Each code gets its own parameter, numbered from 1: two codes give ":TIPODOC_1, :TIPODOC_2"
    // in the text and two entries of the same names in pParametros.
    for (size_t i = 0; i < pTiposDoc.size(); ++i) {
        const std::string nome = "TIPODOC_" + std::to_string(i + 1);
        lista += (i ? ", :" : ":") + nome;
        pParametros.emplace_back(nome, TValor(pTiposDoc[i]));
    }
    // The time of day is cut off because the query compares with "<": an instalment due today is
    // not overdue yet, one due yesterday is.
    pParametros.emplace_back("HOJE", TValor::Data(std::floor(pHoje)));
    pParametros.emplace_back("CODCLIE", TValor(pCodClie));
    return "select r.Pedido, r.Data, r.Dta_Venci, r.CodClie,\r\n"
           "       r.TipoDoc, td.Descricao as lkTipoDoc_Nome,\r\n"
           "       r.Vl_Devi, r.Vl_Desc, r.Vl_Acresc, r.Vl_Devi_Lig\r\n"
           "from Rece01 r\r\n"
           "     Inner Join Tipo_Doc td on (r.TipoDoc=td.Codigo)\r\n"
           "where (r.Dta_Pagto is null)\r\n"
           "  and ( coalesce(r.Vl_Devi_Lig,0)>0)\r\n"
           "  and ( coalesce(r.Vl_Pago,0)=0)\r\n"
           "  and (r.Dta_Venci < :HOJE)\r\n"
           "  and (r.TipoDoc in (" + lista + ") )\r\n"
           "  and (r.CodClie=:CODCLIE)\r\n"
           "order by r.Dta_Venci, r.Data, r.Pedido, td.Descricao";
}

// Numbers the rows from 1 in the order received and sums Valor for the footer. An account without
// a date gets an empty cell, while the due date is printed as it comes, since the query returns
// only rows that have one.
std::string ContasVencidas_Html(const std::vector<TContaVencida>& pContas)
{
    const std::string nbsp = "&nbsp;";
    std::string h = "    <font color=#4682B4>\r\nExistem contas a receber vencida(s),<br>Verifique!<br><br>\r\n"
                    "    </font>\r\n    </p>\r\n"
                    "<Table border=1 cellspacing=0 cellpadding=2 bordercolor=\"#4682B4\">\r\n"
                    "<thead BGCOLOR=#4682B4 style='color:white; font-size: 12px'>\r\n";
    h += VencidasLinha("th", {"...", "Pedido", "Data", "Venc.", "Documento", "Valor"});
    h += "</thead>\r\n\r\n<tbody  BGCOLOR=white style='color:#4682B4; font-size: 12px'>\r\n";
    Currency total;
    int n = 0;
    for (const TContaVencida& c : pContas) {
        total += c.Valor;
        // Stored texts are data, never markup of the page.
        h += VencidasLinha("td", {std::to_string(++n), core::TfrmMensagens::TextoParaHtml(c.Pedido),
                                  c.Data > 0 ? core::Data_Texto(c.Data) : "", core::Data_Texto(c.Vencimento),
                                  core::TfrmMensagens::TextoParaHtml(c.Documento),
                                  core::FormataCurrCasas(2, c.Valor, true)});
    }
    h += "</tbody>\r\n\r\n<tfoot BGCOLOR=#4682B4 style='color:white; font-size: 12px'>\r\n";
    h += VencidasLinha("td", {nbsp, "Total", nbsp, nbsp, nbsp, core::FormataCurrCasas(2, total, true)});
    return h + "</tfoot>\r\n</Table>\r\n";
}

// The box grows by 21 for each account until the height reaches its fixed limit: 3 accounts give
// 209 + 63 = 272, 19 give 608, and from 20 on it stays at 650.
core::TCaixa ContasVencidas_Caixa(int pLinhas)
{
    return {650, pLinhas < 20 ? 209 + 21 * pLinhas : 650};
}

// True means the sale should stop: the customer has overdue accounts and nobody authorised going
// on. No configured document types, no database module, a failed read and an empty result all
// answer false.
bool ClienteComContasVencidas(core::TPerguntas& pPerguntas, const std::string& pCodClie)
{
    const core::TDynamicStringArray tipos = ContasVencidas_TiposDoc(shell::vPar_VendaVencidaMostrar_TipoDoc);
    if (tipos.empty() || !shell::DmMasterFireDAC)
        return false;
    core::TSqlParametros parametros;
    const std::string sql = ContasVencidas_Sql(tipos, pCodClie, shell::vDataHoje, parametros);
    std::vector<TContaVencida> contas;
    {
        // The query lives in its own block so that it is released before the message below waits
        // for the user; the rows have been copied into contas by then.
        core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
        // A failed read has been reported by the SQL routine and leaves the customer accepted.
        if (!core::SqlFD_Abrir(*q, sql, parametros, false, true))
            return false;
        for (; !q->Eof(); q->Next())
            contas.push_back({q->FieldByName("Pedido").AsString(), q->FieldByName("Data").AsDateTime(),
                              q->FieldByName("Dta_Venci").AsDateTime(), q->FieldByName("lkTipoDoc_Nome").AsString(),
                              q->FieldByName("Vl_Devi_Lig").AsCurrency()});
    }
    if (contas.empty())
        return false;
    pPerguntas.Informacao(core::TfrmMensagens::TextoHtml(ContasVencidas_Html(contas)),
                          ContasVencidas_Caixa(static_cast<int>(contas.size())));
    // The message alone does not let the customer through. Without an authorisation function
    // installed the answer is true, and with one it is true unless the function grants permission.
    return !vContasVencidasGerenteAutorizar ||
           !vContasVencidasGerenteAutorizar(
               "Deseja continuar mesmo com\r\ncontas a receber vencida(s).\r\n\r\nApenas o gerente tem autorização!");
}

// ---------------------------------------------------------------- settlement and reversal

namespace {

constexpr core::TCaixa kCaixaMotor{500, 220};

void Informar(core::TPerguntas& pPerguntas, const std::string& pTexto)
{
    pPerguntas.Informacao(pTexto, kCaixaMotor);
}

// Zero stands for "no date" in TDateTime and must reach the database as null, since kSqlBaixa and
// kSqlEstorno tell open from settled by testing Dta_Pagto for null. Other dates lose their time of
// day.
TValor DataOuNull(TDateTime pData)
{
    return pData == 0 ? TValor::Null() : TValor::Data(std::floor(pData));
}

// TP_DOC by CODIGO of every payment document; a code not listed is kind 0.
bool TiposDoc_Ler(TIBCConnection& pConexao, std::map<std::string, int>& pTipos)
{
    pTipos.clear();
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, "select Codigo, Tp_Doc from Tipo_Doc", true, true))
        return false;
    for (; !q.Eof(); q.Next())
        pTipos[Trim(q.Fields(0).AsString())] = q.Fields(1).IsNull() ? 0 : q.Fields(1).AsInteger();
    return true;
}

// Trims the code just as TiposDoc_Ler trims the map's keys, so a code padded with blanks still
// finds its kind. Unknown codes and codes with a null kind both come out as 0, which none of the
// special cases for 1, 5 or 13 match.
int TipoDoc_Tipo(const std::map<std::string, int>& pTipos, const std::string& pCodigo)
{
    const auto i = pTipos.find(Trim(pCodigo));
    return i == pTipos.end() ? 0 : i->second;
}

std::string Parcela_Texto(const std::string& pPedido, const std::string& pParcela)
{
    return "\"" + pPedido + " " + pParcela + "\"";
}

// The engine's own transaction on the connection, with its query: a step ended with retention, so that every
// way out but the commit rolls it back and leaves the link as it was.
struct TMotorTransacao {
    std::unique_ptr<TIBCTransaction> Transacao;
    std::unique_ptr<core::TTransacaoEscopo> Escopo;

    // Must have answered true before Query or Executar is called, because Escopo is created here
    // and both go through it. The scope is built on the transaction, so the transaction has to
    // come first.
    bool Iniciar(TIBCConnection& pConexao)
    {
        if (!core::Sql_TransacaoCriar(pConexao, Transacao))
            return false;
        Escopo = std::make_unique<core::TTransacaoEscopo>(*Transacao, core::Retendo);
        return Escopo->Iniciada();
    }
    TIBCQuery& Query() { return Escopo->Query(); }
    // Statements of the engine end the program on a general failure (after the scope has rolled back).
    bool Executar(const std::string& pSql, const core::TSqlParametros& pParametros)
    {
        return core::Sql_Executar(Query(), pSql, pParametros, false, true);
    }
    // One row changed, or false.
    bool ExecutarUma(const std::string& pSql, const core::TSqlParametros& pParametros)
    {
        // A statement that runs but touches no row also gives false. Callers tell the two cases
        // apart by core::Sql_UltimoErro: when it is empty, no error was reported and the row was
        // simply not in the expected state.
        return Executar(pSql, pParametros) && Query().RowsAffected() == 1;
    }
    ~TMotorTransacao()
    {
        // Escopo holds a reference to the transaction, so it has to go first; releasing Transacao
        // before it would leave the rollback working on a destroyed object.
        Escopo.reset();  // rolls back what was not confirmed
        Transacao.reset();
    }
};

// Incerta is kept apart from NaoGravada because the work may already be in the database. Reporting
// it as a plain failure would invite the user to settle or reverse the same instalments again.
enum class TConfirmacao { Gravada, NaoGravada, Incerta };

// Commits; a lost answer is reported as uncertain, any other failure has rolled the work back.
TConfirmacao Confirmar(TMotorTransacao& pT, std::string& pErro)
{
    try {
        pT.Escopo->Confirmar();
        return TConfirmacao::Gravada;
    } catch (const EDatabaseError& e) {
        pErro = core::Erro_Traduzir(e.what());
        return e.ResultadoIncerto() ? TConfirmacao::Incerta : TConfirmacao::NaoGravada;
    }
}

// After a lost commit answer: reads the rows back by their keys on the connection (reconnected when needed).
// Answers through pAchou; false when the database could not be asked.
bool Conferir(TIBCConnection& pConexao, const std::string& pSql, const core::TSqlParametros& pParametros,
              bool& pAchou)
{
    // The check uses a query of its own on the connection, not the one of the engine's
    // transaction, whose commit is the thing in doubt. pSql must return a count in its first
    // column; pAchou is true when it is above zero.
    try {
        if (!pConexao.Connected())
            pConexao.Connect();
        TIBCQuery q(pConexao);
        q.SQL(pSql);
        for (const auto& [nome, valor] : pParametros)
            q.ParamByName(nome).Value(valor);
        q.Open();
        pAchou = !q.Eof() && q.Fields(0).AsInteger() > 0;
        return true;
    } catch (const EAbort&) {
        // EAbort is passed on instead of being turned into "could not ask". This handler must stay
        // ahead of the general one, since handlers are tried in order.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// The last condition makes the update touch nothing when the instalment is already settled, and
// ExecutarUma turns that into a refusal. Retorno20 receives the settlement key, which the check
// after a lost commit answer searches for.
constexpr const char* kSqlBaixa =
    "update Rece01 set Banco     =:BANCO, DTA_VENCI =:DTA_VENCI, Dta_Pagto =:DTA_PAGTO, Documento =:DOCUMENTO"
    ", Obs       =:OBS, TipoDoc   =:TIPODOC, Vl_Devi   =:VL_DEVI, Vl_Desc   =:VL_DESC, Vl_Acresc =:VL_ACRESC"
    ", Vl_Pago   =:VL_PAGO, Devi_Real =:DEVI_REAL, Usuario_Bx=:USUARIO_BX, PedNovo   =:PEDNOVO"
    ", Retorno20 =:RETORNO20\r\n"
    "where (Pedido=:PEDIDO) and (Parcela=:PARCELA) and (Loja=:LOJA) and (Dta_Pagto is null)";

// The remainder row names neither Dta_Pagto nor Vl_Pago, because this part of the debt has not
// been paid. It can later be settled like another instalment.
constexpr const char* kSqlDiferenca =
    "insert into Rece01 (PEDIDO, PARCELA, DTA_VENCI, VL_DEVI, CODCLIE, DATA, LOJA, TIPODOC, DOCUMENTO, OBS)\r\n"
    "values (:PEDIDO, :PARCELA, :DTA_VENCI, :VL_DEVI, :CODCLIE, :DATA, :LOJA, :TIPODOC, :DOCUMENTO, :OBS)";

constexpr const char* kSqlCaixa =
    "insert into Pedi01\r\n"
    "       (Pedido, Tipo, Tpg, Data, Dta_Fatu, Loja, Operador, Vl_Fatu, Cpf, Obs)\r\n"
    "values (:PEDIDO, '+', :TPG, :DATA, :DTA_FATU, :LOJA, :OPERADOR, :VL_FATU, :CPF, :OBS)";

// The mirror of kSqlBaixa: it requires a filled Dta_Pagto and clears the payment date, the amount
// and the key. Vl_Devi is not restored, so after a partial payment the reopened row keeps its
// reduced amount beside the remainder row.
constexpr const char* kSqlEstorno =
    "update Rece01 set dta_pagto=Null, vl_pago=0, Retorno20=Null, usuario_bx=:USUARIO_BX\r\n"
    "where (Pedido=:PEDIDO) and (Parcela=:PARCELA) and (Loja=:LOJA) and (Dta_Pagto is not null)";

// Looks for the credit booked under the settlement key. Entries whose text starts with ESTORNO are
// left out, the same prefix that Rece01_Estornar gives to its counter-entries.
constexpr const char* kSqlMovimentoEstornado =
    "select Data, Conta, Hist from MBco01 where (Trim(substring(Hist from 1 for 7))<>'ESTORNO')   and "
    "DebCred='C' and Chave=:CHAVE";

constexpr const char* kSqlContraLancamento =
    "INSERT INTO MBco01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE)\r\n"
    "            VALUES (:CONTA, :DATA, :DOC, :HIST, :VALOR, 'D', :CHAVE)";

// The next instalment number of the order for a remainder row: Proxima_Parcela + 1 in three digits, "000"
// without an answer. False when the read failed.
bool Parcela_Proxima(TMotorTransacao& pT, const std::string& pPedido, std::string& pParcela)
{
    // This is the transaction's shared query, so it is closed once the number is read and before
    // the insert runs on it. An answer of 3 becomes "004".
    TIBCQuery& q = pT.Query();
    if (!core::Sql_Abrir(q, " select Valor from Proxima_Parcela(:PEDIDO,'R') ", {{"PEDIDO", pPedido}}, true, true))
        return false;
    pParcela = q.Eof() ? "000" : core::IntParaStrZeros(q.Fields(0).AsInteger() + 1, 3);
    q.Close();
    return true;
}

// One entry per settlement key. Instalments settled together share a key, so their amounts add up
// to a single counter-entry instead of one per instalment.
struct TTotalEstorno {
    std::string Chave;
    TDateTime Data = 0;
    std::string Conta;
    std::string Hist;
    Currency Valor;
};

// Retorno20 wins whenever it is present, even with an empty text; pedido_autoriza is used only
// when there is none.
std::string Estorno_Chave(const TRece01Estorno& r)
{
    return r.Retorno20 ? *r.Retorno20 : r.pedido_autoriza;
}

} // namespace

// A paid amount of zero means that nothing different was entered, so the whole Vl_Devi_Lig counts
// as received. A payment of exactly zero therefore cannot be expressed.
Currency Rece01Baixa_Recebido(const TRece01Baixa& r)
{
    return r.Vl_Pago != Currency() ? r.Vl_Pago : r.Vl_Devi_Lig;
}

// With 100 owed and 60 paid the remainder is 40. Paying 100, 120 or leaving the amount at zero
// gives no remainder, so the result is never negative for a higher payment.
Currency Rece01Baixa_Diferenca(const TRece01Baixa& r)
{
    const Currency recebido = Rece01Baixa_Recebido(r);
    return recebido < r.Vl_Devi_Lig ? r.Vl_Devi_Lig - recebido : Currency();
}

bool Rece01_Baixar(TIBCConnection& pConexao, core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm,
                   TRece01BaixaTabela& pTabela, bool pImprimirRecibos, const std::string& pChaveBaixa,
                   const std::string& pLojaCaixa, TDateTime pDataPagto, Currency pValorPago)
{
    // A table without a marked row would settle nothing and answer done.
    if (std::none_of(pTabela.begin(), pTabela.end(), [](const TRece01Baixa& r) { return r.Marcar; })) {
        Informar(pPerguntas, "É necessário selecionar a(s) conta(s) a ser(em) baixada(s),\r\nverifique!");
        return false;
    }
    if (Trim(pChaveBaixa).empty()) {
        Informar(pPerguntas, "É necessário preenchimento do campo \"Autorizar pagamento\"!");
        return false;
    }
    std::map<std::string, int> tipos;
    if (!TiposDoc_Ler(pConexao, tipos))
        return false;
    Currency total;
    // Rows of document kind 5 are not counted in the total that limits pValorPago, though they are
    // settled like the others below.
    for (const TRece01Baixa& r : pTabela)
        if (r.Marcar && TipoDoc_Tipo(tipos, r.TipoDoc) != 5)
            total += r.Vl_Devi_Lig;
    // Only an amount above the total is refused; a lower one passes. What each instalment keeps
    // owing comes from its own Vl_Pago, not from pValorPago.
    if (pValorPago > core::ArredondaCurr(total, 2)) {
        Informar(pPerguntas,
                 "O valor pago não confere com o valor das contas a serem recebidas,\r\nVerifique!");
        return false;
    }
    // The columns' widths: a longer value would be refused by the database half-way through the settlement.
    for (const TRece01Baixa& r : pTabela) {
        // Unmarked rows are neither checked nor settled, so a too long text in one of them does
        // not block the others.
        if (!r.Marcar)
            continue;
        // A negative amount would leave more owed than the instalment was.
        if (r.Vl_Pago < Currency()) {
            Informar(pPerguntas, "O valor pago da parcela " + Parcela_Texto(r.Pedido, r.Parcela) +
                                           " não pode ser negativo,\r\nVerifique!");
            return false;
        }
        if (core::TextoTamanho(r.Documento) > 6 || core::TextoTamanho(r.Obs) > 60) {
            Informar(pPerguntas, "O documento (até 6 caracteres) ou a observação (até 60) da parcela " +
                                           Parcela_Texto(r.Pedido, r.Parcela) + " é longo demais,\r\nVerifique!");
            return false;
        }
    }

    // From here to the commit, each return destroys t and undoes the rows settled so far, so the
    // table is settled completely or not at all. The checks above come first to avoid starting
    // work that would be refused.
    TMotorTransacao t;
    if (!t.Iniciar(pConexao))
        return false;
    const std::string usuario = std::to_string(shell::vCodUsr);
    const TRece01Baixa* ultima = &pTabela.back();
    Currency crediario;
    for (const TRece01Baixa& r : pTabela) {
        if (!r.Marcar)
            continue;
        const Currency recebido = Rece01Baixa_Recebido(r);
        const Currency diferenca = Rece01Baixa_Diferenca(r);
        // Only an instalment still open, and exactly that one: another station may have settled it meanwhile.
        if (!t.ExecutarUma(kSqlBaixa, {{"BANCO", TValor("01")},
                                       {"DTA_VENCI", DataOuNull(r.Dta_Venci)},
                                       {"DTA_PAGTO", DataOuNull(pDataPagto)},
                                       {"DOCUMENTO", TValor(r.Documento)},
                                       {"OBS", TValor(r.Obs)},
                                       {"TIPODOC", TValor(r.TipoDoc)},
                                       {"VL_DEVI", TValor(r.Vl_Devi_Lig - r.Vl_Acresc + r.Vl_Desc - diferenca)},
                                       {"VL_DESC", TValor(r.Vl_Desc)},
                                       {"VL_ACRESC", TValor(r.Vl_Acresc)},
                                       {"VL_PAGO", TValor(recebido)},
                                       {"DEVI_REAL", TValor(r.Vl_Acresc - r.Vl_Desc)},
                                       {"USUARIO_BX", TValor(shell::vCodUsr)},
                                       {"PEDNOVO", TValor(usuario)},
                                       {"RETORNO20", TValor(pChaveBaixa)},
                                       {"PEDIDO", TValor(r.Pedido)},
                                       {"PARCELA", TValor(r.Parcela)},
                                       {"LOJA", TValor(r.Loja)}})) {
            // An empty Sql_UltimoErro means the update ran without an error but did not change
            // exactly one row, hence the message about the instalment's state. In both cases the
            // rows settled before this one are rolled back.
            if (core::Sql_UltimoErro.empty())
                Informar(pPerguntas, "A parcela " + Parcela_Texto(r.Pedido, r.Parcela) +
                                               " não está em aberto (já baixada ou não encontrada),\r\nVerifique!");
            return false;
        }
        // The unpaid part becomes a new open instalment. With 100 owed including a surcharge of 5,
        // and 60 paid, the update above stores VL_DEVI = 100 - 5 + 0 - 40 = 55, which plus the
        // surcharge equals the 60 received; the new row carries the other 40 with the same due
        // date and customer.
        if (diferenca != Currency()) {
            std::string parcela;
            if (!Parcela_Proxima(t, r.Pedido, parcela) ||
                !t.Executar(kSqlDiferenca, {{"PEDIDO", TValor(r.Pedido)},
                                            {"PARCELA", TValor(parcela)},
                                            {"DTA_VENCI", DataOuNull(r.Dta_Venci)},
                                            {"VL_DEVI", TValor(diferenca)},
                                            {"CODCLIE", TValor(r.CodClie)},
                                            {"DATA", DataOuNull(r.Data)},
                                            {"LOJA", TValor(r.Loja)},
                                            {"TIPODOC", TValor(r.TipoDoc)},
                                            {"DOCUMENTO", TValor(r.Documento)},
                                            {"OBS", TValor(UpperCase("Diferenca da parcela " + r.Parcela))}}))
                return false;
        }
        // Only document kind 13 feeds the cash row below, and with the amount received, not the
        // amount owed: a remainder does not count.
        if (TipoDoc_Tipo(tipos, r.TipoDoc) == 13)
            crediario += recebido;
    }

    TIBCQuery& q = t.Query();
    // The code of the active document of kind 1 is looked up in each settlement, even when no cash
    // row follows. If there is none, the whole settlement is given up before the commit.
    if (!core::Sql_Abrir(q, "select td.Codigo from Tipo_Doc td\r\nwhere (td.Ativo='A') and (td.Tp_Doc='1')", true,
                         true))
        return false;
    if (q.Eof()) {
        Informar(pPerguntas,
                 "Não foi possível concluir a baixa,\r\né necessário cadastrar o documento dinheiro!");
        return false;
    }
    // Copied before the query is closed, because the same query object goes on to run the insert
    // below.
    const std::string dinheiro = q.Fields(0).AsString();
    q.Close();
    std::string pedidoCaixa;
    // One cash row covers all kind 13 rows of the table. Its order number is generated with the
    // engine's transaction, the same one that inserts the row.
    if (crediario > Currency()) {
        if (!core::Pedido_GerarNumero(pedidoCaixa, t.Transacao.get()))
            return false;
        // Only the last eight characters of this text are used, and they go into the Cpf column.
        // The text must have at least eight, or the start position for substr would wrap round and
        // throw.
        const std::string momento = core::Data_TextoComHora(Now());
        if (!t.Executar(kSqlCaixa, {{"PEDIDO", TValor(pedidoCaixa)},
                                    {"TPG", TValor(dinheiro)},
                                    {"DATA", DataOuNull(shell::vDataHoje)},
                                    {"DTA_FATU", DataOuNull(shell::vDataHoje)},
                                    {"LOJA", TValor(Trim(pLojaCaixa).empty() ? shell::vCfg_LOJA : pLojaCaixa)},
                                    {"OPERADOR", TValor(usuario)},
                                    {"VL_FATU", TValor(crediario)},
                                    {"CPF", TValor(momento.substr(momento.size() - 8))},
                                    {"OBS", TValor(UpperCase("Contrato:") + ultima->Pedido + " " +
                                                   UpperCase("Parcela:") + ultima->Parcela)}}))
            return false;
    }

    std::string erro;
    switch (Confirmar(t, erro)) {
    case TConfirmacao::Gravada:
        break;
    case TConfirmacao::NaoGravada:
        Informar(pPerguntas, "Não foi possível concluir a baixa,\r\n" + erro);
        return false;
    case TConfirmacao::Incerta: {
        // Asked, not guessed: every marked row carries the key only if the commit landed.
        bool gravada = false;
        // The key is searched in settled rows only. Not being able to ask and finding nothing are
        // different answers: the first tells the user to check the instalments, the second says
        // the settlement failed.
        if (!Conferir(pConexao, "select count(*) from Rece01 where (Retorno20=:CHAVE) and (Dta_Pagto is not null)",
                      {{"CHAVE", TValor(pChaveBaixa)}}, gravada)) {
            Informar(pPerguntas, "Não foi possível confirmar se a baixa foi gravada,\r\n"
                                       "confira as parcelas antes de baixá-las de novo!\r\n" + erro);
            return false;
        }
        if (!gravada) {
            Informar(pPerguntas, "Não foi possível concluir a baixa,\r\n" + erro);
            return false;
        }
        break;
    }
    }
    // The transaction is finished before printing starts, so a slow printer does not keep it open.
    // The scope goes first because it refers to the transaction.
    t.Escopo.reset();
    t.Transacao.reset();

    // The settlement is already stored at this point, so a receipt that fails is only reported and
    // the result stays true. The loop goes on with the remaining receipts.
    if (pImprimirRecibos)
        for (const TRece01Baixa& r : pTabela)
            if (r.Marcar &&
                !Rece01_ImprimirComprovante(pChamadoPeloForm, r.Pedido, r.Parcela, r.Loja, r.CodClie, r.Dta_Venci,
                                            pDataPagto, r.Vl_Devi, r.Vl_Desc, r.Vl_Acresc,
                                            Rece01Baixa_Recebido(r), r.Obs))
                Informar(pPerguntas, "Recibo \"" + r.Pedido + " " + r.Parcela + "\" não foi impresso!");
    return true;
}

bool Rece01_Baixar(core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm, TRece01BaixaTabela& pTabela,
                   bool pImprimirRecibos,
                   const std::string& pChaveBaixa, const std::string& pLojaCaixa, TDateTime pDataPagto,
                   Currency pValorPago)
{
    if (!shell::DMMaster)
        return false;
    return Rece01_Baixar(shell::DMMaster->IBServer, pPerguntas, pChamadoPeloForm, pTabela, pImprimirRecibos,
                         pChaveBaixa, pLojaCaixa, pDataPagto, pValorPago);
}

// Wraps a single instalment in a one-row table. pValorPago serves twice, as the row's paid amount
// and as the total to check: with 100 owed, 60 leaves a remainder of 40, 0 settles the full 100
// and 120 is refused by the total check.
bool Rece01_BaixarParcela(core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm, bool pImprimirRecibos,
                          const std::string& pPedido, const std::string& pParcela, const std::string& pLoja,
                          const std::string& pCodClie, TDateTime pData, TDateTime pDta_Venci, Currency pVl_Devi,
                          Currency pVl_Acresc, Currency pVl_Desc, Currency pVl_Devi_Lig, const std::string& pTipoDoc,
                          const std::string& pDocumento, const std::string& pObs, const std::string& pChaveBaixa,
                          const std::string& pLojaCaixa, TDateTime pDataPagto, Currency pValorPago)
{
    TRece01BaixaTabela tabela(1);
    TRece01Baixa& r = tabela.front();
    r.Marcar = true;
    r.Pedido = pPedido;
    r.Parcela = pParcela;
    r.Loja = pLoja;
    r.Data = pData;
    r.Dta_Venci = pDta_Venci;
    r.CodClie = pCodClie;
    r.TipoDoc = pTipoDoc;
    r.Vl_Devi = pVl_Devi;
    r.Vl_Acresc = pVl_Acresc;
    r.Vl_Desc = pVl_Desc;
    r.Vl_Devi_Lig = pVl_Devi_Lig;
    r.Vl_Pago = pValorPago;
    r.Documento = pDocumento;
    r.Obs = pObs;
    return Rece01_Baixar(pPerguntas, pChamadoPeloForm, tabela, pImprimirRecibos, pChaveBaixa, pLojaCaixa,
                         pDataPagto, pValorPago);
}

// Reopens the marked instalments and then books one debit per settlement key, all in one
// transaction. A single marked row with a paid amount is enough to start; a marked row that turns
// out to be open makes the whole reversal fail.
bool Rece01_Estornar(TIBCConnection& pConexao, core::TPerguntas& pPerguntas, TRece01EstornoTabela& pTabela)
{
    bool algumaPaga = false;
    for (const TRece01Estorno& r : pTabela)
        algumaPaga = algumaPaga || (r.Marcar && r.Vl_Pago != Currency());
    if (!algumaPaga) {
        Informar(pPerguntas, "Foi(ram) selecionada(s) conta(s) em aberto,\r\nVerifique!");
        return false;
    }
    std::map<std::string, int> tipos;
    if (!TiposDoc_Ler(pConexao, tipos))
        return false;

    TMotorTransacao t;
    if (!t.Iniciar(pConexao))
        return false;
    std::vector<TTotalEstorno> totais;
    for (const TRece01Estorno& r : pTabela) {
        if (!r.Marcar)
            continue;
        // The key comes from the caller's table and not from the database, where the update below
        // sets Retorno20 to null.
        const std::string chave = Estorno_Chave(r);
        // Only an instalment still settled: two stations cannot reverse it twice.
        if (!t.ExecutarUma(kSqlEstorno, {{"USUARIO_BX", TValor(shell::vCodUsr)},
                                         {"PEDIDO", TValor(r.Pedido)},
                                         {"PARCELA", TValor(r.Parcela)},
                                         {"LOJA", TValor(r.Loja)}})) {
            if (core::Sql_UltimoErro.empty())
                Informar(pPerguntas, "A parcela " + Parcela_Texto(r.Pedido, r.Parcela) +
                                               " não está baixada (já estornada ou não encontrada),\r\nVerifique!");
            return false;
        }
        // Kind 5 instalments are reopened like the others, but they add nothing to the bank
        // counter-entry.
        if (TipoDoc_Tipo(tipos, r.TipoDoc) == 5)
            continue;
        // The bank movement is read only for the first instalment of a key; later ones just add
        // their amount. Two instalments of 50 and 70 under one key end as a single debit of 120.
        auto total = std::find_if(totais.begin(), totais.end(), [&](const TTotalEstorno& e) { return e.Chave == chave; });
        if (total == totais.end()) {
            TTotalEstorno novo;
            novo.Chave = chave;
            novo.Data = shell::vDataHoje;
            TIBCQuery& q = t.Query();
            if (!core::Sql_Abrir(q, kSqlMovimentoEstornado, {{"CHAVE", TValor(chave)}}, true, true))
                return false;
            if (!q.Eof()) {
                novo.Data = q.FieldByName("Data").AsDateTime();
                novo.Conta = q.FieldByName("Conta").AsString();
                novo.Hist = q.FieldByName("Hist").AsString();
            }
            // The shared query must be free again, because the next turn of the loop runs its
            // update on it.
            q.Close();
            totais.push_back(novo);
            // push_back may move the vector's contents and invalidates the end iterator found
            // above, so the position is taken again.
            total = totais.end() - 1;
        }
        total->Valor += r.Vl_Pago;
    }
    const std::string usuario = std::to_string(shell::vCodUsr);
    for (const TTotalEstorno& e : totais) {
        // Without an account no bank credit was found for the key, or it names none, and there is
        // nothing to counter. The instalments are still reopened.
        if (Trim(e.Conta).empty())
            continue;
        // The debit takes the account and date of the original credit and keeps its key. "ESTORNO
        // DE " uses 11 of the 60 characters allowed for the text, which leaves 49 for the original
        // one.
        if (!t.Executar(kSqlContraLancamento, {{"CONTA", TValor(e.Conta)},
                                               {"DATA", DataOuNull(e.Data)},
                                               {"DOC", TValor(usuario)},
                                               {"HIST", TValor(core::TextoCopia("ESTORNO DE " + e.Hist, 1, 60))},
                                               {"VALOR", TValor(e.Valor)},
                                               {"CHAVE", TValor(e.Chave)}}))
            return false;
    }

    std::string erro;
    switch (Confirmar(t, erro)) {
    case TConfirmacao::Gravada:
        return true;
    case TConfirmacao::NaoGravada:
        Informar(pPerguntas, "Não foi possível concluir o estorno,\r\n" + erro);
        return false;
    case TConfirmacao::Incerta:
        break;
    }
    // Asked, not guessed: the reversal landed when its instalments are open again.
    bool aberta = true;
    for (const TRece01Estorno& r : pTabela) {
        if (!r.Marcar)
            continue;
        bool achou = false;
        // Each marked instalment is asked for by its own keys, since the settlement key no longer
        // exists on the rows once the reversal is stored.
        if (!Conferir(pConexao,
                      "select count(*) from Rece01 where (Pedido=:PEDIDO) and (Parcela=:PARCELA) and (Loja=:LOJA) "
                      "and (Dta_Pagto is null)",
                      {{"PEDIDO", TValor(r.Pedido)}, {"PARCELA", TValor(r.Parcela)}, {"LOJA", TValor(r.Loja)}},
                      achou)) {
            Informar(pPerguntas, "Não foi possível confirmar se o estorno foi gravado,\r\n"
                                       "confira as parcelas antes de estorná-las de novo!\r\n" + erro);
            return false;
        }
        // One instalment still settled is enough to report failure. As the changes share one
        // transaction, they are stored together or not at all.
        aberta = aberta && achou;
    }
    if (!aberta)
        Informar(pPerguntas, "Não foi possível concluir o estorno,\r\n" + erro);
    return aberta;
}

bool Rece01_Estornar(core::TPerguntas& pPerguntas, TRece01EstornoTabela& pTabela)
{
    if (!shell::DMMaster)
        return false;
    return Rece01_Estornar(shell::DMMaster->IBServer, pPerguntas, pTabela);
}

// Wraps a single instalment in a one-row table. The key is handed over in pedido_autoriza and
// Retorno20 is left unset, so Estorno_Chave falls back to it.
bool Rece01_EstornarParcela(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pParcela,
                            const std::string& pLoja, const std::string& pTipoDoc, TDateTime pDta_Pagto,
                            Currency pVl_Pago, const std::string& pChaveBaixa)
{
    TRece01EstornoTabela tabela(1);
    TRece01Estorno& r = tabela.front();
    r.Marcar = true;
    r.Pedido = pPedido;
    r.Parcela = pParcela;
    r.Loja = pLoja;
    r.TipoDoc = pTipoDoc;
    r.Dta_Pagto = pDta_Pagto;
    r.Vl_Pago = pVl_Pago;
    r.pedido_autoriza = pChaveBaixa;
    return Rece01_Estornar(pPerguntas, tabela);
}

TDmRece01::TDmRece01(TComponent* AOwner) : TDataModule(AOwner), dsRece01(this), dsRece01_Boleto(this)
{
    Name("DmRece01");
    QryRece01.Name("QryRece01");
    QryRece01_Boleto.Name("QryRece01_Boleto");
    QryGeral.Name("QryGeral");
    dsRece01.Name("dsRece01");
    dsRece01_Boleto.Name("dsRece01_Boleto");
    // The three queries share the sales transaction of DMMaster and do not commit by themselves.
    // Without DMMaster they are created with no connection, so the module can exist but its
    // queries cannot be opened yet.
    for (TIBCQuery* q : {&QryRece01, &QryRece01_Boleto, &QryGeral}) {
        if (shell::DMMaster) {
            q->Connection(&shell::DMMaster->IBServer);
            q->Transaction(&shell::DMMaster->IBCTransaction_Venda);
        }
        q->AutoCommit(false);
    }
    // The "where (1=1)" at the end lets conditions be appended as further "and" terms without
    // checking whether one is already there. The boleto query ends the same way.
    QryRece01.SQL("select r.*, td.Descricao as LkTipo_Doc_Descricao\r\n"
                  "from Rece01 r\r\n"
                  "     left join Tipo_Doc td on (td.Codigo=r.TipoDoc)\r\n"
                  "where (1=1)");
    QryRece01_Boleto.SQL("select b.Pedido, b.Parcela, b.IdConta, b.NossoNumero, b.SeuNumero, b.CodigoBarras,\r\n"
                         "       b.LinhaDigitavel, b.Pix\r\n"
                         "from Rece01_Boleto b\r\n"
                         "where (1=1)");
    dsRece01.DataSet(&QryRece01);
    dsRece01_Boleto.DataSet(&QryRece01_Boleto);
    // Has to come after the SQL texts are set, because it copies them as the starting point of the
    // queries.
    DataModuleCreate();
}

void TDmRece01::DataModuleCreate()
{
    vQryInicial_Rece01 = QryRece01.SQL();
    vQryInicial_Rece01_Boleto = QryRece01_Boleto.SQL();
}

TDmRece01::~TDmRece01()
{
    // The global is cleared only when it points to this object, so destroying another instance
    // does not take away the one in use.
    if (DmRece01 == this)
        DmRece01 = nullptr;
}

// ---- Payment receipt and settlement confirmation

namespace {

// A label cut or padded to 9 letters and ": ", bold; no label is 11 blanks.
std::string ComprovanteRotulo(const std::string& pRotulo)
{
    if (pRotulo.empty())
        return core::Espacos(11);
    // The text is padded before it is made bold, so the nine letters are counted on the plain
    // label. "Data pagto" has ten and loses its last letter on paper.
    return fiscal::ImpTexto_Negrito(core::CompletaEspacosDireita(pRotulo, 9) + ": ");
}

// Label 1 + value 1 (10 wide) + two blanks + label 2 + value 2 (8 wide); values already aligned by their kind.
std::string ComprovanteLinha(const std::string& pRotulo1, const std::string& pValor1, const std::string& pRotulo2,
                             const std::string& pValor2)
{
    // The fixed widths add up to 42 printed columns: 11 + 10 + 2 + 11 + 8. An amount too long for
    // its place makes the line wider.
    return ComprovanteRotulo(pRotulo1) + pValor1 + "  " + ComprovanteRotulo(pRotulo2) + pValor2;
}

// Texts and dates left-aligned and cut; amounts right-aligned, a longer one whole.
std::string ComprovanteTexto(const std::string& pTexto, int pLargura)
{
    return core::CompletaEspacosDireita(pTexto, pLargura);
}

std::string ComprovanteValor(Currency pValor, int pLargura)
{
    // Padding on the left lines up the decimals of the amounts printed under each other.
    return core::CompletaEspacosEsquerda(core::FormataCurrCasas(2, pValor, true), pLargura);
}

std::string ComprovanteAAMMDD(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    return core::IntParaStrZeros(d.ano % 100, 2) + core::IntParaStrZeros(d.mes, 2) + core::IntParaStrZeros(d.dia, 2);
}

} // namespace

std::string Rece01_ComprovanteAutenticacao(const TRece01Comprovante& c)
{
    // Bruto holds the amount in ten-thousandths, so dividing by 100 gives whole cents. Rounding
    // first matters, as the integer division would otherwise cut off the third and fourth
    // decimals: 123.45 becomes 12345 and is printed as "012345".
    const int64_t centavos = core::ArredondaCurr(c.Pago, 2).Bruto() / 100;
    return "autenticação " + ComprovanteAAMMDD(c.Vencimento) + ComprovanteAAMMDD(c.Pagamento) +
           core::IntParaStrZeros(centavos, 6) + c.Pedido + c.Parcela;
}

// Returns the lines without printing them, so the same receipt can go to either printer. The
// discount and surcharge lines appear only when their amount is not zero.
std::vector<std::string> Rece01_ComprovanteLinhas(TForm* pForm, const TRece01Comprovante& c, int pLargura)
{
    std::vector<std::string> l;
    fiscal::ImpTexto_CabecalhoRecibo(pForm, "Comprovante de pagamento", "", pLargura, l);
    l.push_back(ComprovanteLinha("Contrato", ComprovanteTexto(c.Pedido, 10), "Parcela", ComprovanteTexto(c.Parcela, 8)));
    l.push_back(ComprovanteLinha("Vencimento", ComprovanteTexto(core::Data_Texto(c.Vencimento), 10), "Vlr.devido",
                                 ComprovanteValor(c.Devido, 8)));
    if (c.Desconto != Currency())
        l.push_back(ComprovanteLinha("", core::Espacos(10), "Desconto", ComprovanteValor(c.Desconto, 8)));
    if (c.Acrescimo != Currency())
        l.push_back(ComprovanteLinha("", core::Espacos(10), "Acréscimo", ComprovanteValor(c.Acrescimo, 8)));
    l.push_back(ComprovanteLinha("Data pagto", ComprovanteTexto(core::Data_Texto(c.Pagamento), 10), "Vlr.pago",
                                 ComprovanteValor(c.Pago, 8)));
    l.push_back("");
    l.push_back(fiscal::ImpTexto_Centralizar("Nome Atendente", pLargura));
    l.push_back(fiscal::ImpTexto_Centralizar("________________________", pLargura));
    l.push_back("");
    l.push_back(fiscal::ImpTexto_Centralizar(" Nome Gerente\t      Visto Gerente", pLargura));
    l.push_back(fiscal::ImpTexto_Centralizar("______________      _____________", pLargura));
    l.push_back("");
    l.push_back(Rece01_ComprovanteAutenticacao(c));
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    return l;
}

bool Rece01_ImprimirComprovante(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pParcela,
                                const std::string& pLoja, const std::string&, TDateTime pDta_Venci, TDateTime pDta_Pagto,
                                Currency pVl_Devi, Currency pVl_Desc, Currency pVl_Acresc, Currency pVl_Pago,
                                const std::string&)
{
    const int largura = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
    // The values are matched to the fields of TRece01Comprovante by position. The four amounts
    // have the same type, so swapping two of them would compile and print wrong figures.
    const std::vector<std::string> linhas = Rece01_ComprovanteLinhas(
        pChamadoPeloForm, {pPedido, pParcela, pDta_Venci, pDta_Pagto, pVl_Devi, pVl_Desc, pVl_Acresc, pVl_Pago},
        largura);
    // A receipt the printer did not take is told to the caller, whichever printer it was.
    if (shell::vCfg_NFePrint_Drive != 0)
        return fiscal::NFCePrint_ImprimirLista(pChamadoPeloForm, pLoja, linhas, 1);
    // The fiscal printer is used only when no NFe print driver is chosen, since the test above
    // returns first.
    if (shell::vCfg_POSSUI_IF == "S")
        return fiscal::Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, 1);
    // With neither printer configured nothing is printed and the answer is still true, so
    // Rece01_Baixar does not report a missing receipt.
    return true;
}

} // namespace financeiro
