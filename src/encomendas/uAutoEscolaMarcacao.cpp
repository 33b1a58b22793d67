// uAutoEscolaMarcacao.cpp
#include "encomendas/uAutoEscolaMarcacao.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <memory>

namespace encomendas {

namespace {

// Works out what can be done with a lesson slot and writes the outcome, or a practical exam's row,
// in one transaction. A lesson goes from AulaOperacoes_Oferecidas to AulaSlot_Aplicar and on to
// AulaMarcacao_Gravar, where SlotEscrever puts the test for a concurrent change into the update's
// own where clause, so test and write are one statement. The number of rows hit, and the
// duplicate-key flag after an insert, tell a changed slot from a failed write. When a commit is
// not confirmed, both writers read the row back by its key before answering Falhou.
const char* const cSlotAlterado =
    "Esse horário foi alterado em outra estação enquanto estava aberto, nada foi gravado!\r\n"
    "Atualize a agenda e tente novamente.";

// For the columns outside the slot's key: a text of blanks only is stored as null, " 12 " as "12".
// That is why the conditions in SlotEscrever wrap these columns in coalesce.
TValor TextoOuNulo(const std::string& s)
{
    const std::string t = Trim(s);
    return t.empty() ? TValor::Null() : TValor(core::Sql_TextoDoBanco(t));
}
// For key and comparison values: a blank text stays "" and does not become null, because in SQL "=
// null" is not true for a row and the condition would match nothing.
TValor Texto(const std::string& s)
{
    return TValor(core::Sql_TextoDoBanco(Trim(s)));
}

// Shared by the update, the insert and the read, so the names have to match the markers in
// cOndeSlot.
void ChaveSlot(const TAulaSlot& s, core::TSqlParametros& p)
{
    p.push_back({"VENDEDOR", Texto(s.Vendedor)});
    p.push_back({"DATA", TValor::Data(s.Data)});
    p.push_back({"AULA", TValor(s.Aula)});
}
const char* const cOndeSlot = " where VENDEDOR = :VENDEDOR and DATA = :DATA and AULA = :AULA";

// Serves both the update and the insert; a column added here needs its marker in both statements,
// and its read in SlotLer and its test in MesmoConteudo.
void ValoresSlot(const TAulaSlot& s, core::TSqlParametros& p)
{
    p.push_back({"HORA", TextoOuNulo(s.Hora)});
    p.push_back({"PLACA", TextoOuNulo(s.Placa)});
    p.push_back({"PEDIDO", TextoOuNulo(s.Pedido)});
    p.push_back({"CODCLIE", TextoOuNulo(s.CodClie)});
    p.push_back({"CODPROD", TextoOuNulo(s.CodProd)});
    p.push_back({"NUMERO", TextoOuNulo(s.Numero)});
    p.push_back({"OBS", TextoOuNulo(s.Obs)});
    p.push_back({"COD_USR", TValor(s.Cod_Usr)});
}
const char* const cUpdateSlot =
    "update CAD_VEICULOAGENDA set HORA = :HORA, PLACA = :PLACA, PEDIDO = :PEDIDO, CODCLIE = :CODCLIE, "
    "CODPROD = :CODPROD, NUMERO = :NUMERO, OBS = :OBS, COD_USR = :COD_USR";

// The slot's stored columns, "" for null; false when there is no row.
bool SlotLer(TIBCQuery& q, const TAulaSlot& pChave, TAulaSlot& pLido)
{
    core::TSqlParametros p;
    ChaveSlot(pChave, p);
    // A failed read must not look like "no row", since SlotEscrever answers a missing row with an
    // insert. The EAbort ends up in AulaMarcacao_Gravar, which turns it into a result.
    if (!core::Sql_Abrir(q, std::string("select HORA, PLACA, PEDIDO, CODCLIE, CODPROD, NUMERO, OBS, COD_USR "
                                        "from CAD_VEICULOAGENDA") + cOndeSlot,
                         p, true))
        throw EAbort();
    if (q.Eof())
        return false;
    // The key is taken over from pChave because the select does not fetch it; without a row pLido
    // stays as it was.
    pLido = pChave;
    pLido.Hora = Trim(q.FieldByName("HORA").AsString());
    pLido.Placa = Trim(q.FieldByName("PLACA").AsString());
    pLido.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
    pLido.CodClie = Trim(q.FieldByName("CODCLIE").AsString());
    pLido.CodProd = Trim(q.FieldByName("CODPROD").AsString());
    pLido.Numero = Trim(q.FieldByName("NUMERO").AsString());
    pLido.Obs = Trim(q.FieldByName("OBS").AsString());
    pLido.Cod_Usr = q.FieldByName("COD_USR").AsInteger();
    return true;
}

// Both sides go through the same trim and conversion as the written values, so outer blanks are no
// difference. The key is not compared: the row was found by it.
bool MesmoConteudo(const TAulaSlot& a, const TAulaSlot& b)
{
    auto t = [](const std::string& s) { return core::Sql_TextoDoBanco(Trim(s)); };
    return t(a.Hora) == t(b.Hora) && t(a.Placa) == t(b.Placa) && t(a.Pedido) == t(b.Pedido) &&
           t(a.CodClie) == t(b.CodClie) && t(a.CodProd) == t(b.CodProd) && t(a.Numero) == t(b.Numero) &&
           t(a.Obs) == t(b.Obs) && a.Cod_Usr == b.Cod_Usr;
}

TMarcacaoResposta Resposta(TMarcacaoResultado r, std::string m = {})
{
    return {r, std::move(m)};
}

// The booking's statements inside t: Alterada when the stored slot no longer holds what the dialog showed.
TMarcacaoResultado SlotEscrever(TIBCQuery& q, TAulaOperacao pOperacao, const TAulaSlot& pMostrado,
                                const TAulaSlot& pGravar)
{
    // The new values and the key both come from pGravar; pMostrado only supplies the W_ conditions
    // of Desmarcar.
    core::TSqlParametros p;
    ValoresSlot(pGravar, p);
    ChaveSlot(pGravar, p);
    std::string sql = std::string(cUpdateSlot) + cOndeSlot;
    if (pOperacao == TAulaOperacao::Desmarcar) {
        // Only the booking shown: the same student, order, item and observation.
        sql += " and coalesce(CODCLIE, '') = :W_CODCLIE and coalesce(PEDIDO, '') = :W_PEDIDO"
               " and coalesce(CODPROD, '') = :W_CODPROD and coalesce(NUMERO, '') = :W_NUMERO"
               " and trim(coalesce(OBS, '')) = :W_OBS";
        // The W_ names keep the old values apart from the new ones of the same columns: cancelling
        // student 123 sets CODCLIE to null where CODCLIE is still '123'.
        p.push_back({"W_CODCLIE", Texto(pMostrado.CodClie)});
        p.push_back({"W_PEDIDO", Texto(pMostrado.Pedido)});
        p.push_back({"W_CODPROD", Texto(pMostrado.CodProd)});
        p.push_back({"W_NUMERO", Texto(pMostrado.Numero)});
        p.push_back({"W_OBS", Texto(pMostrado.Obs)});
    } else {
        // Marcar and Não haverá aula only on a slot still free.
        sql += " and coalesce(CODCLIE, '') = '' and trim(coalesce(OBS, '')) = ''";
    }
    if (!core::Sql_Executar(q, sql, p, false, false))
        return TMarcacaoResultado::Falhou;
    // The where clause holds the full key, so a hit means this very slot was written. No hit is
    // not an error yet: the content may differ or the row may not exist.
    if (q.RowsAffected() > 0)
        return TMarcacaoResultado::Gravada;
    TAulaSlot lido;
    // Desmarcar needs an existing booking, so no hit already means a change. For the other
    // operations the read by key alone decides: a row that exists was no longer free, a missing
    // one may still be inserted.
    if (pOperacao == TAulaOperacao::Desmarcar || SlotLer(q, pGravar, lido))
        return TMarcacaoResultado::Alterada;
    // A slot of the weekly times that was never written: its row is made now; another station making it at the
    // same moment makes this one a duplicate key.
    core::TSqlParametros pi;
    ChaveSlot(pGravar, pi);
    ValoresSlot(pGravar, pi);
    if (core::Sql_Executar(q,
                           "insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, PEDIDO, CODCLIE, "
                           "CODPROD, NUMERO, OBS, COD_USR) values (:VENDEDOR, :DATA, :AULA, :HORA, :PLACA, :PEDIDO, "
                           ":CODCLIE, :CODPROD, :NUMERO, :OBS, :COD_USR)",
                           pi, false, false))
        return TMarcacaoResultado::Gravada;
    // The flag is read right after the failed insert, before another statement runs. A duplicate
    // key means the other station won the slot, which the user should see as a change and not as a
    // failure.
    return core::Sql_ChaveDuplicada ? TMarcacaoResultado::Alterada : TMarcacaoResultado::Falhou;
}

} // namespace

// A slot marked as having no lesson carries just its observation and therefore counts as taken.
// SlotEscrever repeats this rule in SQL for the stored row, so the two have to change together.
bool AulaSlot_Livre(const TAulaSlot& pSlot)
{
    return Trim(pSlot.CodClie).empty() && Trim(pSlot.Obs).empty();
}

TAulaOperacoes AulaOperacoes_Oferecidas(const TAulaSlot& pSlot, bool pItemComSaldo)
{
    TAulaOperacoes o;
    const bool livre = AulaSlot_Livre(pSlot);
    // A free slot with lessons left offers Marcar and NaoHaveraAula and starts on Marcar; a free
    // slot without them offers NaoHaveraAula alone; a taken slot offers Desmarcar alone, whatever
    // the balance.
    o.Marcar = pItemComSaldo && livre;
    o.NaoHaveraAula = livre;
    o.Desmarcar = !o.Marcar && !livre;
    o.Inicial = o.Marcar          ? TAulaOperacao::Marcar
                : o.Desmarcar     ? TAulaOperacao::Desmarcar
                : o.NaoHaveraAula ? TAulaOperacao::NaoHaveraAula
                                  : TAulaOperacao::Nenhuma;
    return o;
}

TAulaSlot AulaSlot_Aplicar(const TAulaSlot& pSlot, TAulaOperacao pOperacao, int pCodUsr)
{
    TAulaSlot s = pSlot;
    s.Obs = Trim(s.Obs);
    // Marcar clears nothing: the caller has already put student, order, item and plate into pSlot.
    // Key and time stay untouched in every case, because the write finds the row by that key.
    if (pOperacao == TAulaOperacao::Desmarcar || pOperacao == TAulaOperacao::NaoHaveraAula) {
        s.CodClie.clear();
        s.Pedido.clear();
        s.CodProd.clear();
        s.Numero.clear();
        s.Placa.clear();
    }
    // NaoHaveraAula keeps the observation, since that text is what makes the slot count as taken
    // afterwards.
    if (pOperacao == TAulaOperacao::Desmarcar)
        s.Obs.clear();
    s.Cod_Usr = pCodUsr;
    return s;
}

TMarcacaoResposta AulaMarcacao_Gravar(TIBCConnection& pConexao, TAulaOperacao pOperacao, const TAulaSlot& pMostrado,
                                      const TAulaSlot& pGravar)
{
    if (pOperacao == TAulaOperacao::Nenhuma)
        return Resposta(TMarcacaoResultado::Falhou);
    try {
        // The scope lives inside the try block, so it has ended before the read-back below starts.
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada())
            return Resposta(TMarcacaoResultado::Falhou);
        const TMarcacaoResultado r = SlotEscrever(t.Query(), pOperacao, pMostrado, pGravar);
        if (r == TMarcacaoResultado::Alterada)
            return Resposta(r, cSlotAlterado);
        if (r != TMarcacaoResultado::Gravada)
            return Resposta(r);
        // A refused confirmation does not return here; control drops out of the block to the
        // read-back.
        if (t.Confirmar())
            return Resposta(TMarcacaoResultado::Gravada);
    } catch (const EAbort&) {
        return Resposta(TMarcacaoResultado::Falhou);
    }
    // The commit's answer may have been lost: the slot read back by its key says whether it landed.
    try {
        std::unique_ptr<TIBCQuery> q;
        TAulaSlot lido;
        // The user code is part of the comparison, so a row left by another user's write does not
        // pass for this one.
        if (core::Sql_QueryCriar(pConexao, q) && SlotLer(*q, pGravar, lido) && MesmoConteudo(lido, pGravar))
            return Resposta(TMarcacaoResultado::Gravada);
    } catch (const EAbort&) {
    }
    return Resposta(TMarcacaoResultado::Falhou);
}

TMarcacaoResposta ExameMarcacao_Gravar(TIBCConnection& pConexao, TAulaOperacao pOperacao,
                                       const TExameMarcacao& pExame)
{
    // NaoHaveraAula applies to lesson slots only and is turned away before a transaction starts.
    if (pOperacao != TAulaOperacao::Marcar && pOperacao != TAulaOperacao::Desmarcar)
        return Resposta(TMarcacaoResultado::Falhou);
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return Resposta(TMarcacaoResultado::Falhou);
    bool executou;
    if (pOperacao == TAulaOperacao::Marcar) {
        core::TSqlComando c;
        c.Campo("CodClie", TextoOuNulo(pExame.CodClie))
            .Campo("Pedido", TextoOuNulo(pExame.Pedido))
            .Campo("CodProd", TextoOuNulo(pExame.CodProd))
            .Campo("Numero", TextoOuNulo(pExame.Numero))
            .Campo("TVeiculo", TValor(std::to_string(pExame.TVeiculo)))
            .Campo("Data", TValor::Data(pExame.Data))
            .Campo("Hora", TextoOuNulo(pExame.Hora))
            .Campo("Obs", TextoOuNulo(pExame.Obs))
            .Campo("Cod_Usr", TValor(pExame.Cod_Usr));
        // The column list is the match key: booking the same student, order, product and number
        // again updates the existing row, so a new date replaces the old one.
        executou = c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "Clie01AutoEscolaExame",
                              "CodClie,Pedido,CodProd,Numero", false);
    } else {
        // The number of deleted rows is not consulted: an exam that is already gone still answers
        // Gravada, as the wanted state is reached.
        executou = core::Sql_Executar(t.Query(),
                                      "delete from Clie01AutoEscolaExame\r\nwhere (CodClie=:CODCLIE) and "
                                      "(Pedido=:PEDIDO)\r\n  and (CodProd=:CODPROD) and (Numero=:NUMERO)",
                                      {{"CODCLIE", Texto(pExame.CodClie)},
                                       {"PEDIDO", Texto(pExame.Pedido)},
                                       {"CODPROD", Texto(pExame.CodProd)},
                                       {"NUMERO", Texto(pExame.Numero)}},
                                      false, false);
    }
    if (!executou)
        return Resposta(TMarcacaoResultado::Falhou);
    if (t.Confirmar())
        return Resposta(TMarcacaoResultado::Gravada);
    // The commit's answer may have been lost: the exam's row read back by its key says whether it landed.
    try {
        std::unique_ptr<TIBCQuery> q;
        if (core::Sql_QueryCriar(pConexao, q) &&
            core::Sql_Abrir(*q, "select DATA, HORA from Clie01AutoEscolaExame where CodClie = :CODCLIE and "
                                "Pedido = :PEDIDO and CodProd = :CODPROD and Numero = :NUMERO",
                            {{"CODCLIE", Texto(pExame.CodClie)},
                             {"PEDIDO", Texto(pExame.Pedido)},
                             {"CODPROD", Texto(pExame.CodProd)},
                             {"NUMERO", Texto(pExame.Numero)}},
                            true)) {
            // After Desmarcar the missing row is the proof, after Marcar a row with the wanted
            // date and time. If 10:00 was asked for and the row says 09:00, the answer stays
            // Falhou.
            const bool gravado = pOperacao == TAulaOperacao::Desmarcar
                                     ? q->Eof()
                                     : !q->Eof() && q->FieldByName("DATA").AsDateTime() == pExame.Data &&
                                           Trim(q->FieldByName("HORA").AsString()) == Trim(pExame.Hora);
            if (gravado)
                return Resposta(TMarcacaoResultado::Gravada);
        }
    } catch (const EAbort&) {
    }
    return Resposta(TMarcacaoResultado::Falhou);
}

} // namespace encomendas
