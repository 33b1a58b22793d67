// uCadRota.cpp
#include "nfeadm/uCadRota.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace nfeadm {

namespace {

// Keeps the cargo routes in three memory tables and in the database. A search fills the route
// table, and the states of each route are then fetched when it becomes current and stay in a
// shared table filtered by route. A choice copies the current route and its states out. A new
// route first gathers its states in a separate temporary table, where they are checked one by one,
// and saving writes route and states in one transaction. The filter on the shared table has to
// follow the current route, so PercursoCarregar must run after each move.
bool RotaExiste(TIBCConnection& pBanco, int pId)
{
    TIBCQuery q(pBanco);
    q.SQL("select 1 from CAD_ROTA where ID = :ID");
    q.ParamByName("ID").AsInteger(pId);
    q.Open();
    return !q.Eof();
}

} // namespace

TCadRotaRegras::TCadRotaRegras(TIBCConnection& pBanco) : m_banco(pBanco)
{
    cdsCadRota.Name("cdsCadRota");
    cdsCadRota.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 30}, {"UfIni", ftString, 2},
                               {"UfFim", ftString, 2}, {"Ativo", ftString, 1}});
    cdsCadRota.FieldByName("UfIni").DisplayLabel("Orig.");
    cdsCadRota.FieldByName("UfFim").DisplayLabel("Dest.");
    cdsCadRotaPer.Name("cdsCadRotaPer");
    cdsCadRotaPer.CriarComCampos({{"IdRota", ftInteger}, {"PerSeq", ftInteger}, {"Uf", ftString, 2}});
    cdsTmpCadRotaPer.Name("cdsTmpCadRotaPer");
    cdsTmpCadRotaPer.CriarComCampos({{"PerSeq", ftInteger}, {"Uf", ftString, 2}});
    // Both state tables carry the same two fields, so they share labels and a two-digit order: 3
    // shows as 03.
    for (TVirtualTable* t : {&cdsCadRotaPer, &cdsTmpCadRotaPer}) {
        t->FieldByName("PerSeq").DisplayLabel("Ordem");
        t->FieldByName("PerSeq").DisplayFormat("00");
        t->FieldByName("Uf").DisplayLabel("UF");
    }
}

std::string TCadRotaRegras::PesquisaRecusa(const std::string& pUfIni, const std::string& pUfFim)
{
    return pUfIni == pUfFim ? cMsgRotaUfsIguais : "";
}

int TCadRotaRegras::Pesquisar(const std::string& pUfIni, const std::string& pUfFim)
{
    cdsCadRota.EmptyTable();
    // The last route's filter is switched off before the states are emptied; PercursoCarregar sets
    // it again for the new current route.
    cdsCadRotaPer.Filtered(false);
    cdsCadRotaPer.EmptyTable();
    TIBCQuery q(m_banco);
    q.SQL("select cr.Id, cr.Nome, cr.UfIni, cr.UfFim, cr.Ativo from Cad_Rota cr "
          "where cr.Ativo = 'A' and cr.UfIni = :UFINI and cr.UfFim = :UFFIM order by cr.Nome, cr.Id");
    q.ParamByName("UFINI").AsString(pUfIni);
    q.ParamByName("UFFIM").AsString(pUfFim);
    q.Open();
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n) {
        cdsCadRota.Append();
        // The same name addresses the query column and the memory field, so the select list and
        // the table's fields must keep matching names.
        for (const char* c : {"Id", "Nome", "UfIni", "UfFim", "Ativo"})
            cdsCadRota.FieldByName(c).Value(q.FieldByName(c).Value());
        cdsCadRota.Post();
    }
    cdsCadRota.First();
    // Called here directly, so the first route has its states even when no screen has hooked the
    // table's scrolling.
    PercursoCarregar();
    return n;
}

bool TCadRotaRegras::PercursoCarregar()
{
    if (cdsCadRota.IsEmpty()) {
        cdsCadRotaPer.Filtered(false);
        return true;
    }
    const TField& id = cdsCadRota.FieldByName("Id");
    // A row without an Id, such as one appended and not yet filled, has no states to look up, and
    // the filter stays as it was.
    if (id.IsNull())
        return false;
    const int rota = id.AsInteger();
    cdsCadRotaPer.Filter("IdRota=" + std::to_string(rota));
    cdsCadRotaPer.Filtered(true);
    // Rows left after filtering mean the route was read before. A route that crosses no state
    // leaves nothing behind and is queried again at each visit.
    if (!cdsCadRotaPer.IsEmpty())
        return true;
    TIBCQuery q(m_banco);
    q.SQL("select crp.IdRota, crp.PerSeq, crp.Uf from Cad_RotaPer crp where crp.IdRota = :ID "
          "order by crp.IdRota, crp.PerSeq");
    q.ParamByName("ID").AsInteger(rota);
    q.Open();
    bool algum = false;
    for (; !q.Eof(); q.Next()) {
        // Rows are appended with the filter on; they stay visible because their IdRota is the one
        // filtered for.
        cdsCadRotaPer.Append();
        for (const char* c : {"IdRota", "PerSeq", "Uf"})
            cdsCadRotaPer.FieldByName(c).Value(q.FieldByName(c).Value());
        cdsCadRotaPer.Post();
        algum = true;
    }
    cdsCadRotaPer.First();
    return algum;
}

bool TCadRotaRegras::Escolher(TRotaEscolhida& pRota)
{
    if (cdsCadRota.IsEmpty())
        return false;
    pRota.Id = cdsCadRota.FieldByName("Id").AsInteger();
    pRota.Nome = cdsCadRota.FieldByName("Nome").AsString();
    pRota.UfIni = cdsCadRota.FieldByName("UfIni").AsString();
    pRota.UfFim = cdsCadRota.FieldByName("UfFim").AsString();
    pRota.Ativo = cdsCadRota.FieldByName("Ativo").AsString() == "A";
    // The caller's list is emptied first, so states of an earlier choice do not mix with these.
    pRota.PercursoUF.clear();
    PercursoCarregar();
    // The walk below moves the cursor of a table that may be on screen, so its position is noted
    // and put back; with no states there is none to restore.
    const int marca = cdsCadRotaPer.RecNo();
    for (cdsCadRotaPer.First(); !cdsCadRotaPer.Eof(); cdsCadRotaPer.Next())
        pRota.PercursoUF.push_back(cdsCadRotaPer.FieldByName("Uf").AsString());
    if (marca > 0)
        cdsCadRotaPer.RecNo(marca);
    return true;
}

std::string TCadRotaRegras::PercursoAdicionar(const std::string& pUf, const std::string& pUfIni,
                                              const std::string& pUfFim)
{
    if (Trim(pUf).empty())
        return cMsgRotaUfVazia;
    if (pUf == pUfIni)
        return cMsgRotaUfOrigem;
    if (pUf == pUfFim)
        return cMsgRotaUfDestino;
    // One pass looks for a repeat and remembers the last order. With 1 and 2 present the new state
    // gets 3, and in an empty list it gets 1.
    int ultima = 0;
    for (cdsTmpCadRotaPer.First(); !cdsTmpCadRotaPer.Eof(); cdsTmpCadRotaPer.Next()) {
        if (cdsTmpCadRotaPer.FieldByName("Uf").AsString() == pUf)
            return cMsgRotaUfRepetida;
        ultima = cdsTmpCadRotaPer.FieldByName("PerSeq").AsInteger();
    }
    cdsTmpCadRotaPer.Append();
    cdsTmpCadRotaPer.FieldByName("PerSeq").AsInteger(ultima + 1);
    cdsTmpCadRotaPer.FieldByName("Uf").AsString(pUf);
    cdsTmpCadRotaPer.Post();
    return "";
}

int TCadRotaRegras::Gravar(const std::string& pNome, const std::string& pUfIni, const std::string& pUfFim)
{
    int id = -1;
    {
        // The inner block ends the transaction before the temporary list is emptied. Each early
        // return or exception leaves that list filled for another attempt.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return -1;
        TIBCQuery& q = t.Query();
        id = int(shell::Db_GeneratorProximo(q, "GEN_CAD_ROTA"));
        q.SQL("update or insert into cad_rota (id, nome, ufini, uffim, ativo) values (:ID, :NOME, :UFINI, :UFFIM, "
              "'A') matching (id)");
        q.ParamByName("ID").AsInteger(id);
        q.ParamByName("NOME").AsString(pNome);
        q.ParamByName("UFINI").AsString(pUfIni);
        q.ParamByName("UFFIM").AsString(pUfFim);
        q.ExecSQL();
        // From here the query holds the state statement, executed once per row with new
        // parameters. With an empty list it does not run, and the route is stored alone.
        q.SQL("update or insert into cad_rotaper (idrota, perseq, uf) values (:IDROTA, :PERSEQ, :UF) "
              "matching (idrota, perseq)");
        for (cdsTmpCadRotaPer.First(); !cdsTmpCadRotaPer.Eof(); cdsTmpCadRotaPer.Next()) {
            q.ParamByName("IDROTA").AsInteger(id);
            q.ParamByName("PERSEQ").AsInteger(cdsTmpCadRotaPer.FieldByName("PerSeq").AsInteger());
            q.ParamByName("UF").AsString(cdsTmpCadRotaPer.FieldByName("Uf").AsString());
            q.ExecSQL();
        }
        // A false answer alone does not prove that nothing was stored, so only a route that cannot
        // be read back counts as failed.
        if (!t.Confirmar() && !RotaExiste(m_banco, id))
            return -1;
    }
    cdsTmpCadRotaPer.EmptyTable();
    return id;
}

} // namespace nfeadm
