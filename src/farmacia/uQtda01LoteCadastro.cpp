// uQtda01LoteCadastro.cpp
#include "farmacia/uQtda01LoteCadastro.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include <cmath>

namespace farmacia {

namespace {

// Saves a product's pharmacy data together with one of its lots, and reads the stores and lots
// that such an entry needs. Qtda01Lote_CadastroGravar runs the save in one transaction: product
// data, then the lot row, then, if the stock was changed, a count line in the store's document of
// the day. The lot's stock is never written directly; it changes through that line in Movi01. The
// document is shared by the store's stations, so it is looked up first and created when missing,
// with a new lookup if another station was quicker.
constexpr const char* kObsDocumento = "Alimentado pelo Cad. Produtos";
// The engine's codes of a unique key refused, and the key of one count document per store and day.
constexpr int64_t kChaveUnica = 335544665;
constexpr int64_t kIndiceUnico = 335544349;
constexpr const char* kChaveDocumento = "UK_PEDI01_2";
// Another station's document of the day may still be open when ours is refused: a few rounds, then the failure.
constexpr int kTentativasDocumento = 5;

TValor Dia(TDateTime d) { return d == 0 ? TValor::Null() : TValor::Data(core::Data_SoData(d)); }

bool DocumentoLer(TIBCQuery& q, const std::string& pLoja, TDateTime pDia, std::string& pPedido, bool& pAchado)
{
    // The return value tells whether the query ran, and pAchado whether a document exists. "None
    // yet" is therefore true with pAchado false, and pPedido is then left as it was.
    pAchado = false;
    // The day must be set: a DataHoje of 0 is bound as null, and a comparison with null matches no
    // row.
    if (!core::Sql_Abrir(q,
                         "select p.Pedido from Pedi01 p\r\n"
                         "where (p.Data=:DATA) and (p.Loja=:LOJA) and (p.Tipo=:TIPO)",
                         {{"DATA", Dia(pDia)}, {"LOJA", TValor(pLoja)}, {"TIPO", TValor("A")}}))
        return false;
    if (!q.Eof()) {
        pAchado = true;
        pPedido = q.FieldByName("PEDIDO").AsString();
    }
    q.Close();
    return true;
}

enum class TCriacao { Criado, JaExiste, Falhou };

TCriacao DocumentoCriar(core::TTransacaoEscopo& t, const std::string& pLoja, const TQtda01LoteSessao& pSessao,
                        std::string& pPedido)
{
    // The number is taken before the insert, so a refused insert leaves pPedido with a number that
    // has no document; the next lookup or attempt replaces it.
    if (!core::Pedido_GerarNumero(pPedido, &t.Transacao()))
        return TCriacao::Falhou;
    TIBCQuery& q = t.Query();
    q.Close();
    q.SQL("Insert Into Pedi01 (Pedido, Loja, Tipo, Data, Obs, Operador)\r\n"
          "Values(:PEDIDO, :LOJA, :TIPO, :DATA, :OBS, :OPERADOR)");
    q.ParamByName("PEDIDO").Value(TValor(pPedido));
    q.ParamByName("LOJA").Value(TValor(pLoja));
    q.ParamByName("TIPO").Value(TValor("A"));
    q.ParamByName("DATA").Value(Dia(pSessao.DataHoje));
    q.ParamByName("OBS").Value(TValor(kObsDocumento));
    q.ParamByName("OPERADOR").Value(TValor(std::to_string(pSessao.CodUsr)));
    // Only a refusal by the document key counts as JaExiste. Both the error code and the key's
    // name must match, so a duplicate on some other key is reported as a real failure.
    try {
        q.ExecSQL();
    } catch (const EDatabaseError& e) {
        // Another station created the store's document of the day first: the line goes into that one.
        if ((e.ErrorCode() == kChaveUnica || e.ErrorCode() == kIndiceUnico) &&
            UpperCase(e.what()).find(kChaveDocumento) != std::string::npos)
            return TCriacao::JaExiste;
        core::Msg_Erro(core::Erro_Traduzir(e.what()), core::cCaixaPadrao);
        return TCriacao::Falhou;
    }
    return TCriacao::Criado;
}

// The day's document of the store, found or created; pNovo when created by this save.
bool DocumentoDoDia(core::TTransacaoEscopo& t, const std::string& pLoja, const TQtda01LoteSessao& pSessao,
                    std::string& pPedido, bool& pNovo)
{
    pNovo = false;
    // Each round looks first and inserts only if nothing was found. JaExiste leads back to the
    // lookup, which can then find the other station's document.
    for (int i = 0; i < kTentativasDocumento; ++i) {
        bool achado = false;
        if (!DocumentoLer(t.Query(), pLoja, pSessao.DataHoje, pPedido, achado))
            return false;
        if (achado)
            return true;
        // The callback, when set, runs between the lookup that found nothing and the insert, once
        // in every such round.
        if (pSessao.AntesDeCriarDocumento)
            pSessao.AntesDeCriarDocumento();
        switch (DocumentoCriar(t, pLoja, pSessao, pPedido)) {
        case TCriacao::Criado:
            pNovo = true;
            return true;
        case TCriacao::Falhou:
            return false;
        case TCriacao::JaExiste:
            break;
        }
    }
    core::Msg_Erro("Não foi possível gravar o documento de balanço do dia, tente novamente!", core::cCaixaPadrao);
    return false;
}

bool LinhaDoLoteGravar(core::TTransacaoEscopo& t, const std::string& pCodProd, const std::string& pNumero,
                       const TQtda01LoteCadastro& pLote, const TQtda01LoteSessao& pSessao, std::string& pPedido)
{
    // A document created by this save has no lines yet, so the delete below is skipped for it.
    bool novo = false;
    if (!DocumentoDoDia(t, pLote.Loja, pSessao, pPedido, novo))
        return false;
    TIBCQuery& q = t.Query();
    // Text that is no number becomes -1 here, in the lot row and in GravadoConfere alike, so all
    // three use the same Id.
    const int idLote = core::StrParaInteiroPadrao(pLote.IdLote, -1);
    // The lot's earlier line of the day goes first; the database takes it back out of the lot's stock.
    if (!novo && !core::Sql_Executar(q,
                                     "delete from Movi01\r\n"
                                     "Where (Pedido=:PEDIDO) and (Loja=:LOJA)\r\n"
                                     "  and (CodProd=:CODPROD) and (Numero=:NUMERO) and (IdLote=:IDLOTE)",
                                     {{"PEDIDO", TValor(pPedido)},
                                      {"LOJA", TValor(pLote.Loja)},
                                      {"CODPROD", TValor(pCodProd)},
                                      {"NUMERO", TValor(pNumero)},
                                      {"IDLOTE", TValor(idLote)}},
                                     false, false))
        return false;
    // The stock is read after the delete, so it no longer includes the earlier count of the day.
    // With 10 in stock, a first count of 12 wrote a line of +2; a second count of 15 removes it,
    // reads 10 and writes +5. Read before the delete, it would be 12 and the line +3, leaving 13.
    if (!core::Sql_Abrir(q,
                         "select ql.Estoque, pr.Venda, pr.Custo\r\n"
                         "from Qtda01Lote ql \r\n"
                         "     inner join Prod01 pr on (pr.Codprod=ql.Codprod)\r\n"
                         "where (ql.CodProd=:CODPROD) and (ql.Numero=:NUMERO)\r\n"
                         "  and (ql.Loja=:LOJA) and (ql.Id=:IDLOTE)",
                         {{"CODPROD", TValor(pCodProd)},
                          {"NUMERO", TValor(pNumero)},
                          {"LOJA", TValor(pLote.Loja)},
                          {"IDLOTE", TValor(idLote)}}))
        return false;
    // If the lot is not found, the stock before counts as 0 and the prices stay null, not zero.
    const double antes = q.Eof() ? 0 : q.FieldByName("ESTOQUE").AsFloat();
    const TValor venda = q.Eof() ? TValor::Null() : q.FieldByName("VENDA").Value();
    const TValor custo = q.Eof() ? TValor::Null() : q.FieldByName("CUSTO").Value();
    q.Close();
    // Custo holds the lot's stock before the change, a quantity, as the count lines always did.
    return core::Sql_Executar(q,
                              "insert into movi01 \r\n"
                              "       (Pedido, PedidoOrigem, Loja, Tipo, Dta_Ped, CodProd, Numero, IdLote, Qtdade, "
                              "QtdadeSol, Custo, Preco, PCusto, Preco_Bruto, Desconto, CodUsr_Update)\r\n"
                              "values (:PEDIDO, :PEDIDOORIGEM, :LOJA, :TIPO, :DTA_PED, :CODPROD, :NUMERO, :IDLOTE, "
                              ":QTDADE, :QTDADESOL, :CUSTO, :PRECO, :PCUSTO, :PRECO_BRUTO, :DESCONTO, :CODUSR_UPDATE)",
                              {{"PEDIDO", TValor(pPedido)},
                               {"PEDIDOORIGEM", TValor("")},
                               {"LOJA", TValor(pLote.Loja)},
                               {"TIPO", TValor("@")},
                               {"DTA_PED", Dia(pSessao.DataHoje)},
                               {"CODPROD", TValor(pCodProd)},
                               {"NUMERO", TValor(pNumero)},
                               {"IDLOTE", TValor(idLote)},
                               {"QTDADE", TValor(pLote.Estoque - antes)},
                               {"QTDADESOL", TValor(pLote.Estoque)},
                               {"CUSTO", TValor(antes)},
                               {"PRECO", venda},
                               {"PCUSTO", custo},
                               {"PRECO_BRUTO", venda},
                               {"DESCONTO", TValor(0)},
                               {"CODUSR_UPDATE", TValor(pSessao.CodUsr)}},
                              false, false);
}

// Doubles are compared with a tolerance, because 0.1 + 0.2 and 0.3 differ in their last bits and
// would otherwise count as a change. Without ComEstoque the stock is never treated as changed.
bool EstoqueMudou(const TQtda01LoteCadastro& l) { return l.ComEstoque && std::fabs(l.Estoque - l.EstoqueOld) > 1e-9; }

// A commit whose answer was lost: the lot row and its line of the day as this save wrote them.
bool GravadoConfere(TIBCConnection& pConexao, const TQtda01LoteCadastro& pLote, const std::string& pPedido,
                    const TQtda01LoteSessao& pSessao)
{
    // The check uses a query of its own on the connection, not the one of the transaction whose
    // commit failed.
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q,
                         "select count(*) from Qtda01Lote ql where (ql.Id=:ID) and (ql.nLote=:NLOTE) and "
                         "(ql.Loja=:LOJA) and (ql.Cod_Usr=:COD_USR)",
                         {{"ID", TValor(core::StrParaInteiroPadrao(pLote.IdLote, -1))},
                          {"NLOTE", TValor(pLote.nLote)},
                          {"LOJA", TValor(pLote.Loja)},
                          {"COD_USR", TValor(pSessao.CodUsr)}}) ||
        q.Fields(0).AsInteger() != 1)
        return false;
    q.Close();
    // With the stock unchanged no line was written and pPedido is empty, so the lot row alone
    // decides.
    if (!EstoqueMudou(pLote))
        return true;
    // Exactly one line is expected, since the save removes the lot's earlier line of the day
    // before it adds the new one.
    return core::Sql_Abrir(q,
                           "select count(*) from Movi01 m where (m.Pedido=:PEDIDO) and (m.Tipo='@') and "
                           "(m.IdLote=:IDLOTE) and (m.QtdadeSol=:QTDADESOL)",
                           {{"PEDIDO", TValor(pPedido)},
                            {"IDLOTE", TValor(core::StrParaInteiroPadrao(pLote.IdLote, -1))},
                            {"QTDADESOL", TValor(pLote.Estoque)}}) &&
           q.Fields(0).AsInteger() == 1;
}

} // namespace

void Qtda01Lote_LojasLer(TIBCConnection* pConexao, TVirtualTable& pLojas)
{
    // Emptied before anything can fail, so without a connection or after a failed read the list is
    // empty and not out of date.
    pLojas.EmptyTable();
    if (!pConexao || !pConexao->Connected())
        return;
    TIBCQuery q(*pConexao);
    if (!core::Sql_Abrir(q, "select CODLOJA, DESCLOJA from LOJA01 order by CODLOJA", {}, true))
        return;
    for (; !q.Eof(); q.Next()) {
        pLojas.Append();
        pLojas.FieldByName("CODLOJA").Value(q.FieldByName("CODLOJA").Value());
        pLojas.FieldByName("DESCLOJA").Value(q.FieldByName("DESCLOJA").Value());
        pLojas.Post();
    }
    q.Close();
}

bool Qtda01Lote_LoteLocalizar(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                              const std::string& pLoja, const std::string& pnLote, TQtda01LoteEscolhido& pLote)
{
    // The result is reset first, so a caller that gets false does not keep the data of another
    // lot. False covers both a failed read and a lot that does not exist.
    pLote = {};
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q,
                         "select ql.Id, dFab, dVal, Estoque from Qtda01Lote ql \r\n"
                         "where (ql.Loja=:LOJA) and (ql.nlote=:NLOTE)\r\n"
                         "  and (ql.CodProd=:CODPROD) and (ql.Numero=:NUMERO)",
                         {{"LOJA", TValor(pLoja)},
                          {"NLOTE", TValor(pnLote)},
                          {"CODPROD", TValor(pCodProd)},
                          {"NUMERO", TValor(pNumero)}}) ||
        q.Eof())
        return false;
    pLote.IdLote = q.FieldByName("ID").AsString();
    pLote.Loja = pLoja;
    pLote.nLote = pnLote;
    // A null date is read as 0, the reverse of what Dia does when the lot is saved.
    pLote.dFab = q.FieldByName("DFAB").IsNull() ? 0 : q.FieldByName("DFAB").AsDateTime();
    pLote.dVal = q.FieldByName("DVAL").IsNull() ? 0 : q.FieldByName("DVAL").AsDateTime();
    pLote.Estoque = q.FieldByName("ESTOQUE").AsFloat();
    return true;
}

bool Qtda01Lote_CadastroGravar(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                               const TQtda01LoteFarmacia& pNovos, const TQtda01LoteFarmacia& pCarregados,
                               TQtda01LoteCadastro& pLote, const TQtda01LoteSessao& pSessao)
{
    // The work is done on a copy, and pLote is replaced at the very end. After a failure the
    // caller still has the entry as it was, without an Id that never reached the database.
    TQtda01LoteCadastro lote = pLote;
    // An Id of "0" means a lot not saved yet, the same as an empty one, and gets a new number
    // below.
    if (Trim(lote.IdLote) == "0")
        lote.IdLote.clear();
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return false;
    // The product data is saved even when no lot was typed; an empty nLote skips just the lot and
    // its count line.
    if (!Qtda01Lote_Prod01FarmaciaGravar(t.Query(), pCodProd, pNovos, pCarregados, true))
        return false;
    std::string pedido;
    if (!lote.nLote.empty()) {
        // A new lot takes its Id from the generator before the insert, because the count line and
        // the check after the commit both need it.
        if (lote.IdLote.empty()) {
            try {
                lote.IdLote = std::to_string(shell::Db_GeneratorProximo(t.Query(), "GEN_QTDA01LOTE_ID"));
            } catch (const std::exception&) {
                return false; // told by the read
            }
        }
        core::TSqlComando c;
        c.Campo("Id", TValor(core::StrParaInteiroPadrao(lote.IdLote, -1)))
            .Campo("CodProd", TValor(pCodProd))
            .Campo("Numero", TValor(pNumero))
            .Campo("Loja", TValor(lote.Loja))
            .Campo("NLote", TValor(lote.nLote))
            .Campo("DFab", Dia(lote.dFab))
            .Campo("DVal", Dia(lote.dVal))
            .Campo("Cod_Usr", TValor(pSessao.CodUsr));
        // One statement serves new and existing lots, matched by Id. Estoque is left out of the
        // columns on purpose of order: the count line below carries the stock change.
        if (!c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "Qtda01Lote", "Id", false))
            return false;
        // The lot row must be written first, as LinhaDoLoteGravar reads the stock from it, for a
        // new lot as well.
        if (EstoqueMudou(lote) && !LinhaDoLoteGravar(t, pCodProd, pNumero, lote, pSessao, pedido))
            return false;
    }
    // A failed commit may still have reached the database. With a lot the rows are checked, and
    // finding them as written counts as success; without one there is no row to check, so the save
    // is reported as failed.
    if (!t.Confirmar() && (lote.nLote.empty() || !GravadoConfere(pConexao, lote, pedido, pSessao)))
        return false;
    // The caller gets the Id given to a new lot, so saving the same entry again updates that lot
    // and does not add another.
    pLote = lote;
    return true;
}

} // namespace farmacia
