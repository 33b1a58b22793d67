// uListaPresente.cpp
#include "encomendas/uListaPresente.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uFBibliotecaAuditoria.h"
#include <algorithm>
#include <cstdio>

namespace encomendas {

namespace {

constexpr const char* kTabela = "Lista_Evento";
constexpr const char* kTabelaItens = "Lista_Evento_Itens";
// What the remove column shows on each row.
constexpr const char* kExcluir = "X";

// A zero date means no date and goes to the database as null; ListaPresente_Ler turns that null
// back into 0, so both ends must keep the same convention.
TValor Dia(TDateTime d) { return d == 0 ? TValor::Null() : TValor::Data(core::Data_SoData(d)); }

// Pads on the left with zeros up to n characters: "12" with n = 5 gives "00012". A text that is
// already n or longer comes back uncut.
std::string Zeros(const std::string& s, size_t n) { return s.size() >= n ? s : std::string(n - s.size(), '0') + s; }

// The where text that names one item row for the audit. An item has no number of its own, so all
// three columns are needed; the two text values are quoted through Sql_Texto because they are
// written into the text instead of being bound.
std::string ChaveItem(int pId, const std::string& pCodProd, const std::string& pNumero)
{
    return "Id_Lista=" + std::to_string(pId) + " and CodProd=" + core::Sql_Texto(pCodProd) +
           " and Numero=" + core::Sql_Texto(pNumero);
}

std::string Auditado(const TValor& v, TFieldType tipo)
{
    // Starts as the SQL word null, so that is the result if the conversion leaves the text
    // untouched.
    std::string sql = "null";
    shell::Auditoria_VariantParaSql(v, tipo, sql);
    return sql;
}

// Writes the header inside the caller's transaction and logs it. A list with Id 0 gets its number
// here, written into pLista for the items that follow. A null pAnterior logs an inclusion,
// otherwise the fields are logged against the old values. pRecusa is filled only when the new
// number is already taken; other failures return false without a text.
bool CabecalhoGravar(core::TTransacaoEscopo& t, TListaEvento& pLista, const TListaEvento* pAnterior,
                     std::string* pRecusa)
{
    TIBCQuery& q = t.Query();
    if (pLista.Id == 0) {
        int64_t id = 0;
        try {
            id = shell::Db_GeneratorProximo(q, "Gen_Lista_Evento");
        } catch (const std::exception&) {
            return false;  // told by the read
        }
        // The new number is checked first because the write below is an update-or-insert matched
        // on Id: with a number already in use it would overwrite that other list instead of
        // failing.
        if (!core::Sql_Abrir(q, "select id from Lista_Evento where (id=:ID)", {{"ID", TValor(id)}}))
            return false;
        const bool usado = !q.Eof();
        q.Close();
        if (usado) {
            if (pRecusa)
                *pRecusa = "Já existe uma \"Lista de presente\" com o código '" + std::to_string(id) +
                           "',\r\ntente novamente!";
            return false;
        }
        pLista.Id = static_cast<int>(id);
    }
    core::TSqlComando c;
    c.Campo("Id", TValor(pLista.Id))
        .Campo("Data", Dia(pLista.Data))
        .Campo("Nome", TValor(pLista.Nome))
        .Campo("Local_Evento", TValor(pLista.Local_Evento))
        .Campo("Tamanho", TValor(pLista.Tamanho));
    if (!c.Executar(q, core::TSqlOperacao::UpdateOrInsert, kTabela, "Id", false))
        return false;
    const std::string chave = "Id=" + std::to_string(pLista.Id);
    if (!pAnterior)
        return shell::Auditoria_Inclusao(q, kTabela, chave);
    const TListaEvento& a = *pAnterior;
    const auto mudou = [&](const char* campo, const TValor& antes, const TValor& agora, TFieldType tipo) {
        return shell::Auditoria_Alteracao(q, kTabela, chave, campo, Auditado(antes, tipo), Auditado(agora, tipo));
    };
    // Each field is handed over with its old and new value without being compared here. The chain
    // stops at the first audit that fails, and that false makes the whole save fail.
    return mudou("Id", TValor(a.Id), TValor(pLista.Id), ftInteger) &&
           mudou("Data", Dia(a.Data), Dia(pLista.Data), ftDate) &&
           mudou("Nome", TValor(a.Nome), TValor(pLista.Nome), ftString) &&
           mudou("Local_Evento", TValor(a.Local_Evento), TValor(pLista.Local_Evento), ftString) &&
           mudou("Tamanho", TValor(a.Tamanho), TValor(pLista.Tamanho), ftString);
}

// Writes one item according to its lkState. "D" deletes the row and logs the exclusion; the other
// states write the three key columns, which are all that is stored, since the description, colour
// and price in memory are copies from the product tables.
bool ItemGravar(TIBCQuery& q, int pId, const std::string& pEstado, const std::string& pCodProd,
                const std::string& pNumero)
{
    const std::string chave = ChaveItem(pId, pCodProd, pNumero);
    if (pEstado == "D") {
        return core::Sql_Executar(q,
                                  "delete from Lista_Evento_Itens\r\n"
                                  "where (Id_Lista=:ID_LISTA)\r\n"
                                  "  and (CodProd=:CODPROD) and (Numero=:NUMERO)",
                                  {{"ID_LISTA", TValor(pId)}, {"CODPROD", TValor(pCodProd)}, {"NUMERO", TValor(pNumero)}},
                                  false, false) &&
               shell::Auditoria_Exclusao(q, kTabelaItens, chave, "", "null", "null");
    }
    core::TSqlComando c;
    c.Campo("Id_Lista", TValor(pId)).Campo("CodProd", TValor(pCodProd)).Campo("Numero", TValor(pNumero));
    if (!c.Executar(q, core::TSqlOperacao::UpdateOrInsert, kTabelaItens, "Id_Lista,CodProd,Numero", false))
        return false;
    // Only "I" is logged as an inclusion. A "U" row was marked for deletion and put back before a
    // save, so for the audit nothing was added.
    return pEstado != "I" || shell::Auditoria_Inclusao(q, kTabelaItens, chave);
}

// Fills the product from the query's current row. With pGradeUnica the only number offered is
// "001", whatever the query listed; otherwise the comma list is split, trimmed and stripped of
// empty parts, so "001, 002," gives "001" and "002".
void ProdutoCopiar(TIBCQuery& q, TListaProduto& p, bool pGradeUnica)
{
    p.CodProd = q.FieldByName("CODPROD").AsString();
    p.Descr = q.FieldByName("DESCR").AsString();
    p.Refe = q.FieldByName("REFE").AsString();
    p.Cor = q.FieldByName("LKPROD01COR").AsString();
    p.Venda = q.FieldByName("VENDA").AsFloat();
    p.Numeros.clear();
    if (pGradeUnica) {
        p.Numeros.push_back("001");
        return;
    }
    core::TDynamicStringArray numeros;
    core::ArraySeparaTexto(numeros, ",", q.FieldByName("LKLISTNUMERO").AsString());
    for (const std::string& n : numeros)
        if (!Trim(n).empty())
            p.Numeros.push_back(Trim(n));
}

} // namespace

// Shows the number with at least six digits: 42 becomes "000042", while 1234567 keeps its seven.
// The buffer has room for any 32-bit value with its sign.
std::string ListaPresente_Codigo(int pId)
{
    char t[16];
    std::snprintf(t, sizeof t, "%06d", pId);
    return t;
}

// Defines and opens the in-memory item table, which the other item functions expect to be open.
// lkState carries what the next save must do: "B" is as stored, "I" is new, "D" is to be deleted,
// "U" was marked "D" and then added again. The lengths of CodProd and Numero, 5 and 3, match the
// zero padding used by the search.
void ListaPresente_ItensCriar(TVirtualTable& pItens)
{
    TFieldDefs& d = pItens.FieldDefs();
    d.Add("lkState", ftString, 1);
    d.Add("BtnExcluir", ftString, 10);
    d.Add("Id_Lista", ftInteger);
    d.Add("CodProd", ftString, 5);
    d.Add("Numero", ftString, 3);
    d.Add("lkProd01Descr", ftString, 200);
    d.Add("lkProd01Refe", ftString, 40);
    d.Add("lkProd01Cor", ftString, 80);
    d.Add("lkProd01Venda", ftFloat);
    pItens.Open();
}

// Shows the rows of one list, or of any list while the number is still 0. Rows marked "D" are
// hidden and not removed, because the save still has to find them to delete them from the
// database.
void ListaPresente_ItensMostrar(TVirtualTable& pItens, int pIdLista)
{
    const std::string lista = pIdLista == 0 ? "(1=1)" : "(Id_Lista=" + std::to_string(pIdLista) + ")";
    pItens.Filter(lista + "and (lkState in ('I', 'U', 'B'))");
    pItens.Filtered(true);
}

// The result only says whether the query ran: a list that does not exist returns true with pAchado
// false and leaves pLista as it was.
bool ListaPresente_Ler(TIBCConnection& pConexao, int pId, TListaEvento& pLista, bool& pAchado)
{
    pAchado = false;
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, "select Id, Nome, Data, Local_Evento, Tamanho from Lista_Evento where Id=:ID",
                         {{"ID", TValor(pId)}}))
        return false;
    if (!q.Eof()) {
        pAchado = true;
        pLista.Id = q.FieldByName("ID").AsInteger();
        pLista.Nome = q.FieldByName("NOME").AsString();
        pLista.Data = q.FieldByName("DATA").IsNull() ? 0 : q.FieldByName("DATA").AsDateTime();
        pLista.Local_Evento = q.FieldByName("LOCAL_EVENTO").AsString();
        pLista.Tamanho = q.FieldByName("TAMANHO").AsString();
    }
    q.Close();
    return true;
}

bool ListaPresente_ItensLer(TIBCConnection& pConexao, int pId, TVirtualTable& pItens)
{
    // The filter comes off so that the table is emptied and filled as a whole; both exits put it
    // back through ListaPresente_ItensMostrar. If the query fails the table therefore stays empty
    // but correctly filtered.
    pItens.Filtered(false);
    pItens.EmptyTable();
    TIBCQuery q(pConexao);
    // The left joins keep an item whose product or colour row is not there; it then shows with
    // blank details and can still be removed.
    if (!core::Sql_Abrir(q,
                         "select i.Id_Lista, i.CodProd, i.Numero, p.Descr, p.Refe, p.Venda, pC.Nome_Cor\r\n"
                         "from Lista_Evento_Itens i\r\n"
                         "     left join Prod01 p on (p.CodProd=i.CodProd)\r\n"
                         "     left join Prod01_Cor pC on (pC.Cod_Cor=p.Cod_Cor)\r\n"
                         "where (i.Id_Lista=:ID)\r\n"
                         "order by i.CodProd, i.Numero",
                         {{"ID", TValor(pId)}}, true)) {
        ListaPresente_ItensMostrar(pItens, pId);
        return false;
    }
    for (; !q.Eof(); q.Next()) {
        pItens.Append();
        pItens.FieldByName("lkState").AsString("B");
        pItens.FieldByName("BtnExcluir").AsString(kExcluir);
        pItens.FieldByName("Id_Lista").AsInteger(q.FieldByName("ID_LISTA").AsInteger());
        pItens.FieldByName("CodProd").AsString(q.FieldByName("CODPROD").AsString());
        pItens.FieldByName("Numero").AsString(q.FieldByName("NUMERO").AsString());
        pItens.FieldByName("lkProd01Descr").AsString(q.FieldByName("DESCR").AsString());
        pItens.FieldByName("lkProd01Refe").AsString(q.FieldByName("REFE").AsString());
        pItens.FieldByName("lkProd01Cor").AsString(q.FieldByName("NOME_COR").AsString());
        pItens.FieldByName("lkProd01Venda").AsFloat(q.FieldByName("VENDA").AsFloat());
        pItens.Post();
    }
    q.Close();
    ListaPresente_ItensMostrar(pItens, pId);
    pItens.First();
    return true;
}

// Looks the text up in three steps: as a product code when it has up to 8 characters, then as a
// barcode in Devi01, then as a barcode in Qtda01. Only NaoAchado moves on to the next step; a hit
// or a failed query ends the search at once, so a database error is not reported as an unknown
// product.
TListaBusca ListaPresente_ProdutoPesquisar(TIBCConnection& pConexao, const std::string& pTexto, bool pGradeUnica,
                                           TListaProduto& pProduto)
{
    pProduto = {};
    const std::string texto = Trim(pTexto);
    if (texto.empty())
        return TListaBusca::NaoAchado;
    // Grouping gives one row per product, with its numbers gathered into a comma list. The
    // conditions are applied before the grouping, so a search for one number or barcode lists only
    // the matching numbers. The inner join leaves out products with no row in Qtda01.
    const std::string base = "select p.CodProd, p.Descr, p.Refe, p.Venda,\r\n"
                             "       pC.Nome_Cor as lkProd01Cor,\r\n"
                             "       list(q.Numero, ',') as lkListNumero\r\n"
                             "from Prod01 p \r\n"
                             "     inner join Qtda01 q on (p.CodProd=q.CodProd)\r\n"
                             "     left  join Prod01_Cor pC on (pC.Cod_Cor=p.Cod_Cor)\r\n"
                             "where (1=1)\r\n"
                             "   and not(p.CodProd in ( 'VALES' ) )\r\n";
    const std::string fim = "group by p.CodProd, p.Descr, p.Refe, pC.Nome_Cor, p.Venda\r\norder by p.CodProd";
    TIBCQuery q(pConexao);
    // Runs the query with one condition inserted between the where and the group by, so the
    // condition must begin with "and". Only the first row is used: if several products match, the
    // lowest CodProd wins.
    const auto tentar = [&](const std::string& condicao, const core::TSqlParametros& p) {
        if (!core::Sql_Abrir(q, base + condicao + fim, p))
            return TListaBusca::Falhou;
        if (q.Eof()) {
            q.Close();
            return TListaBusca::NaoAchado;
        }
        ProdutoCopiar(q, pProduto, pGradeUnica);
        q.Close();
        return TListaBusca::Achado;
    };
    if (texto.size() <= 8) {
        std::string codigo = texto, grade;
        // Up to 5 characters are a product code alone: "123" becomes "00123". With 6 to 8 the last
        // three are the number: "1234502" is padded to "01234502", which gives code "01234" and
        // number "502".
        if (texto.size() > 5) {
            const std::string s = Zeros(texto, 8);
            codigo = s.substr(0, 5);
            grade = s.substr(5, 3);
        } else {
            codigo = Zeros(texto, 5);
        }
        core::TSqlParametros p{{"CODPROD", TValor(codigo)}};
        std::string cond = "  and (p.codprod =:CODPROD)\r\n";
        if (!grade.empty()) {
            cond += "   and (q.Numero=:NUMERO)\r\n";
            p.push_back({"NUMERO", TValor(grade)});
        }
        const TListaBusca r = tentar(cond, p);
        if (r != TListaBusca::NaoAchado)
            return r;
    }
    core::TDynamicStringArray barras;
    // One scanned text may stand for several barcodes; when the conversion yields none there is
    // nothing left to look up.
    cadastros::TDmMasterProd01Qtda01::EanConvertParaConsA(texto, barras);
    if (barras.empty())
        return TListaBusca::NaoAchado;
    core::TSqlParametros p;
    std::string lista;
    // Each barcode gets its own parameter, so two of them give ":B0, :B1" with B0 and B1 bound.
    // Both queries below use the same names and can share p.
    for (size_t i = 0; i < barras.size(); ++i) {
        const std::string nome = "B" + std::to_string(i);
        lista += (i ? ", :" : ":") + nome;
        p.push_back({nome, TValor(barras[i])});
    }
    const std::string op = barras.size() > 1 ? " in " : " = ";
    // Here the barcode is looked for in Devi01.Defeito, and the row is tied to the product by
    // CodProd and to the number by Codclie. This comes before the ordinary barcode, so a match
    // here takes precedence.
    const TListaBusca r = tentar("  and exists (select d.defeito from Devi01 d\r\n"
                                 "              where (d.Defeito" + op + "(" + lista +
                                     ")) and (d.CodProd=q.CodProd) and (d.Codclie=q.Numero))\r\n",
                                 p);
    if (r != TListaBusca::NaoAchado)
        return r;
    return tentar("  and (q.CodBarra" + op + "(" + lista + "))\r\n", p);
}

// Returns the number in its stored three-digit form, or an empty text when the product does not
// have it: "2" becomes "002". Use the returned text, not the typed one, since
// ListaPresente_ItemIncluir compares and stores the number exactly as given.
std::string ListaPresente_NumeroConferir(const TListaProduto& pProduto, const std::string& pNumero)
{
    const std::string n = Zeros(Trim(pNumero), 3);
    return std::find(pProduto.Numeros.begin(), pProduto.Numeros.end(), n) != pProduto.Numeros.end() ? n : "";
}

// Adds the product to the in-memory list only; the database is written by ListaPresente_Gravar.
// Returns an empty text on success, otherwise the message to show. pIdLista must be the value the
// rows carry, which is 0 until the list is first saved.
std::string ListaPresente_ItemIncluir(TVirtualTable& pItens, int pIdLista, const TListaProduto& pProduto,
                                      const std::string& pNumero)
{
    if (Trim(pProduto.CodProd).empty())
        return "O \"Código\" Não foi preenchido!";
    if (Trim(pNumero).empty())
        return "O \"Numero\" Não foi preenchido!";
    const std::string filtro = pItens.Filter();
    const bool filtrado = pItens.Filtered();
    // With the filter on, a row marked "D" could not be found, and adding the same item again
    // would create a second row with the same key.
    pItens.Filtered(false);
    std::string recusa;
    if (pItens.Locate("Id_Lista;CodProd;Numero", TValores{TValor(pIdLista), TValor(pProduto.CodProd), TValor(pNumero)})) {
        if (pItens.FieldByName("lkState").AsString() == "D") {
            pItens.Edit();
            // The row is still in the database, so it is revived instead of appended. "U" makes
            // the save write it again without logging an inclusion.
            pItens.FieldByName("lkState").AsString("U");
            pItens.Post();
        } else {
            recusa = "Não foi possível incluir esse pedido já existe na lista abaixo!";
        }
    } else {
        pItens.Append();
        pItens.FieldByName("lkState").AsString("I");
        pItens.FieldByName("BtnExcluir").AsString(kExcluir);
        pItens.FieldByName("Id_Lista").AsInteger(pIdLista);
        pItens.FieldByName("CodProd").AsString(pProduto.CodProd);
        pItens.FieldByName("Numero").AsString(pNumero);
        pItens.FieldByName("lkProd01Descr").AsString(pProduto.Descr);
        pItens.FieldByName("lkProd01Refe").AsString(pProduto.Refe);
        pItens.FieldByName("lkProd01Cor").AsString(pProduto.Cor);
        pItens.FieldByName("lkProd01Venda").AsFloat(pProduto.Venda);
        pItens.Post();
    }
    // The caller's filter is restored whether the item was added or refused.
    pItens.Filter(filtro);
    pItens.Filtered(filtrado);
    return recusa;
}

// Acts on the current row. An "I" row was never stored, so it simply goes away; any other is
// marked "D", which the filter hides and the next save deletes.
void ListaPresente_ItemExcluir(TVirtualTable& pItens)
{
    if (pItens.IsEmpty())
        return;
    if (pItens.FieldByName("lkState").AsString() == "I") {
        pItens.Delete();
        return;
    }
    pItens.Edit();
    pItens.FieldByName("lkState").AsString("D");
    pItens.Post();
}

// Saves the header and the changed items in one transaction. The work is done on a copy, and
// pLista and the row marks change only after the commit, so after a false the caller still holds
// the edited data and can save again.
bool ListaPresente_Gravar(TIBCConnection& pConexao, TListaEvento& pLista, const TListaEvento* pAnterior,
                          TVirtualTable& pItens, std::string* pRecusa)
{
    TListaEvento lista = pLista;
    // The rows still carry the old number after CabecalhoGravar has given a new list its own, so
    // they have to be matched by the old one.
    const int idAntes = pLista.Id;
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada() || !CabecalhoGravar(t, lista, pAnterior, pRecusa))
        return false;
    // The items to write: those of this list (every row while the list had no Id) that changed.
    struct Item {
        std::string estado, codProd, numero;
    };
    // The changed rows are collected before any is written, so the table's filter is already back
    // in place if a write fails and the function returns.
    std::vector<Item> itens;
    const std::string filtro = pItens.Filter();
    const bool filtrado = pItens.Filtered();
    // The rows marked "D" are hidden by the filter and would otherwise never be deleted from the
    // database.
    pItens.Filtered(false);
    for (pItens.First(); !pItens.Eof(); pItens.Next()) {
        const std::string estado = pItens.FieldByName("lkState").AsString();
        if ((idAntes == 0 || pItens.FieldByName("Id_Lista").AsInteger() == idAntes) &&
            (estado == "I" || estado == "U" || estado == "D"))
            itens.push_back({estado, pItens.FieldByName("CodProd").AsString(), pItens.FieldByName("Numero").AsString()});
    }
    pItens.Filter(filtro);
    pItens.Filtered(filtrado);
    for (const Item& i : itens)
        if (!ItemGravar(t.Query(), lista.Id, i.estado, i.codProd, i.numero))
            return false;
    if (!t.Confirmar()) {
        // A lost commit answer: the header as saved says whether it went in.
        TListaEvento lido;
        bool achado = false;
        if (!ListaPresente_Ler(pConexao, lista.Id, lido, achado) || !achado || lido.Nome != lista.Nome ||
            lido.Local_Evento != lista.Local_Evento || lido.Tamanho != lista.Tamanho)
            return false;
    }
    // From here on the save counts as done, and the rows are brought in line with the database:
    // "D" rows leave, the others become "B" under the final number. The filter is off so that the
    // hidden rows are reached.
    pItens.Filtered(false);
    pItens.First();
    while (!pItens.Eof()) {
        const std::string estado = pItens.FieldByName("lkState").AsString();
        const bool desta = idAntes == 0 || pItens.FieldByName("Id_Lista").AsInteger() == idAntes;
        if (desta && estado == "D") {
            pItens.Delete();
            // Deleting already puts the cursor on the following row; a Next here would skip it.
            continue;
        }
        if (desta) {
            pItens.Edit();
            pItens.FieldByName("lkState").AsString("B");
            pItens.FieldByName("Id_Lista").AsInteger(lista.Id);
            pItens.Post();
        }
        pItens.Next();
    }
    // Hands the number of a new list back to the caller, and the filter is then set to that number
    // in place of 0.
    pLista = lista;
    ListaPresente_ItensMostrar(pItens, lista.Id);
    return true;
}

// Defines and opens the result table of the search. The lengths 50 and 100 of Nome and
// Local_Evento are the same limits that ListaPresente_Pesquisar tests its text against.
void ListaPresente_PesquisaCriar(TVirtualTable& pLista)
{
    TFieldDefs& d = pLista.FieldDefs();
    d.Add("Id", ftInteger);
    d.Add("Nome", ftString, 50);
    d.Add("Data", ftDate);
    d.Add("Local_Evento", ftString, 100);
    d.Add("Tamanho", ftString, 20);
    pLista.Open();
}

// Each condition is added together with its parameter, so the SQL and the list stay in step. The
// table is emptied first: after a failed query it holds no rows from an earlier search.
bool ListaPresente_Pesquisar(TIBCConnection& pConexao, const TListaFiltro& pFiltro, TVirtualTable& pLista)
{
    pLista.EmptyTable();
    core::TSqlParametros p;
    std::string sql = "select le.Id, le.Nome, le.Data, le.Local_Evento, le.Tamanho\r\n"
                      "from Lista_Evento le\r\n"
                      "where (1=1)\r\n";
    if (pFiltro.ComData) {
        // DATA1 serves all three kinds and DATA2 only the range, whose two ends are both included.
        // A date of 0 becomes null, and a comparison with null matches no list.
        p.push_back({"DATA1", Dia(pFiltro.Data1)});
        switch (pFiltro.Tipo) {
        case lfEntre:
            sql += " and (le.Data between :DATA1 and :DATA2) \r\n";
            p.push_back({"DATA2", Dia(pFiltro.Data2)});
            break;
        case lfIgual: sql += " and (le.Data = :DATA1) \r\n"; break;
        case lfAPartir: sql += " and (le.Data >= :DATA1) \r\n"; break;
        }
    }
    const std::string texto = Trim(pFiltro.Texto);
    if (!texto.empty()) {
        if (pFiltro.Chave == lcCodigo) {
            // The code is a number: a text that is none matches no list.
            sql += " and (le.Id=:ID)";
            p.push_back({"ID", TValor(core::StrParaInteiroPadrao(texto, -1))});
        } else {
            const char* coluna = pFiltro.Chave == lcNome ? "le.Nome" : "le.Local_Evento";
            const size_t maximo = pFiltro.Chave == lcNome ? 50 : 100;
            // A shorter text matches by its beginning: "Ana" searches for "Ana%". One that already
            // fills the column is compared for equality, since the "%" would make it longer than
            // the column, 51 characters against 50 for a name.
            if (texto.size() >= maximo) {
                sql += std::string(" and (") + coluna + "=:TEXTO)";
                p.push_back({"TEXTO", TValor(texto)});
            } else {
                sql += std::string(" and (") + coluna + " like :TEXTO)";
                p.push_back({"TEXTO", TValor(texto + "%")});
            }
        }
    }
    // Needs no leading blank, because every text before it ends in a line break or a closing
    // parenthesis.
    sql += "order by le.Nome, le.Id";
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, sql, p, true))
        return false;
    for (; !q.Eof(); q.Next()) {
        pLista.Append();
        pLista.FieldByName("Id").AsInteger(q.FieldByName("ID").AsInteger());
        pLista.FieldByName("Nome").AsString(q.FieldByName("NOME").AsString());
        // A list without a date leaves the field null, so it is not shown with the zero date.
        if (!q.FieldByName("DATA").IsNull())
            pLista.FieldByName("Data").AsDateTime(q.FieldByName("DATA").AsDateTime());
        pLista.FieldByName("Local_Evento").AsString(q.FieldByName("LOCAL_EVENTO").AsString());
        pLista.FieldByName("Tamanho").AsString(q.FieldByName("TAMANHO").AsString());
        pLista.Post();
    }
    q.Close();
    pLista.First();
    return true;
}

} // namespace encomendas
