/*
 * Exercises the in-memory datasets, their fields and the TValor conversions through the public
 * interface, comparing record order, counts, cursor position, state and text with literal
 * expectations. Many of the tests load the same four rows with Preencher and then read the view
 * back with Codigos, which turns the visible order into a short string such as "3124".
 * Table-driven cases build a fresh dataset for each entry where one case could disturb the next,
 * while the large Locate test deliberately piles its changes on one table. Tests that need a real
 * query create a BancoLocal, connect, and read it through TIBCQuery. Writes follow one sequence
 * throughout: Append or Edit, assign the fields, then Post or Cancel.
 */
#include "plataforma/dados/memoria.h"
#include "BancoLocal.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// CODIGO, NOME, VALOR, DATA; rows in insertion order.
void Preencher(TMemDataSet& t)
{
    // The definitions must be complete before CreateDataSet, which builds the fields that
    // FieldByName finds below.
    t.FieldDefs().Add("CODIGO", ftInteger);
    t.FieldDefs().Add("NOME", ftString, 10);
    t.FieldDefs().Add("VALOR", ftBCD, 4);
    t.FieldDefs().Add("DATA", ftDate);
    t.CreateDataSet();
    // Amounts are raw units of one ten-thousandth, so 150000 is 15, 25000 is 2.5 and -5000 is
    // -0.5. Codes are out of order, names mix upper and lower case, and records 3 and 4 share day
    // 10, so that sorting, case handling and ties each give a different result. Many expected
    // strings below depend on exactly these rows.
    const struct { int codigo; const char* nome; int64_t valor; int dia; } linhas[] = {
        {3, "Carla", 150000, 10}, {1, "ana", 25000, 12}, {2, "Bruno", -5000, 11}, {4, "bia", 0, 10},
    };
    for (const auto& l : linhas) {
        t.Append();
        t.FieldByName("CODIGO").AsInteger(l.codigo);
        t.FieldByName("NOME").AsString(l.nome);
        t.FieldByName("VALOR").AsCurrency(Currency::DeBruto(l.valor));
        t.FieldByName("DATA").AsDateTime(EncodeDate(2026, 3, l.dia));
        t.Post();
    }
}

// Joins the CODIGO of each record in view order, with no separator, so 1, 2, 4, 10 reads "12410".
// The walk moves the cursor, so the bookmark taken first puts it back and callers can go on from
// the record they were on.
std::string Codigos(TDataSet& t)
{
    std::string r;
    int marca = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next())
        r += t.FieldByName("CODIGO").AsString();
    t.GotoBookmark(marca);
    return r;
}

TEST(TVirtualTable, AcrescentarEditarCancelarExcluir)
{
    TVirtualTable t;
    Preencher(t);
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 4);  // on the last posted record

    ASSERT_TRUE(t.Locate("CODIGO", 1));
    t.Edit();
    t.FieldByName("NOME").AsString("Ana Maria da Silva");  // cut to the field's 10 characters
    EXPECT_EQ(t.State(), dsEdit);
    t.Post();
    // The cut counts the space: "Ana Maria da Silva" keeps its first ten characters, which end in
    // the blank after "Maria".
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Ana Maria ");

    t.Edit();
    t.FieldByName("VALOR").Clear();
    t.Cancel();
    EXPECT_EQ(t.FieldByName("VALOR").AsCurrency().Bruto(), 25000);

    // Cancelling an insertion drops the new record and returns to the one that was current before
    // Append. The Delete further down relies on that: it removes record 1, leaving "324".
    t.Append();
    t.FieldByName("CODIGO").AsInteger(9);
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 4);

    t.Delete();
    EXPECT_EQ(Codigos(t), "324");
    EXPECT_THROW(t.FieldByName("CODIGO").AsInteger(5), EDatabaseError);  // not in edit mode
    EXPECT_THROW(t.FieldByName("NAO_EXISTE"), EDatabaseError);
    // Comparing addresses shows that the name search ignores case and that both calls give the
    // same field object, not a copy.
    EXPECT_EQ(t.FindField("nome"), &t.FieldByName("NOME"));
}

TEST(TVirtualTable, OrdemLocalSegueOsRegistrosNovos)
{
    // The expected strings follow from the rows of Preencher. For "DATA;VALOR", records 4 and 3
    // tie on day 10 and 0 comes before 15, then come day 11 (2) and day 12 (1), giving "4321". For
    // "VALOR:D;CODIGO" the amounts fall 15, 2.5, 0, -0.5, giving "3142". Both spellings of
    // descending, ":D" and the word in any case, apply to the one field they follow.
    const struct { const char* indice; const char* ordem; } casos[] = {
        {"", "3124"},
        {"CODIGO", "1234"},
        {"CODIGO:D", "4321"},
        {"NOME", "2314"},      // bytes: capitals first
        {"NOME:N", "1423"},    // without case
        {"DATA;VALOR", "4321"},  // ties broken by the second field
        {"VALOR:D;CODIGO", "3142"},
        {"CODIGO desc", "4321"},   // the first stack's words
        {"codigo DESC;NOME", "4321"},
        {"DATA Desc;CODIGO desc", "1243"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        TVirtualTable t;
        Preencher(t);
        t.IndexFieldNames(c.indice);
        EXPECT_EQ(Codigos(t), c.ordem);
    }
    TVirtualTable t;
    Preencher(t);
    // With the order set before the insertion, Post has to place the new record by its key: code 0
    // sorts ahead of 1, hence record number 1.
    t.IndexFieldNames("CODIGO");
    t.Append();
    t.FieldByName("CODIGO").AsInteger(0);
    t.Post();
    EXPECT_EQ(t.RecNo(), 1);  // the cursor follows the posted record to its place
    // Last lands on code 4. Turning it into -1 changes the ordering field, so Post moves the
    // record, and the string reads -1, 0, 1, 2, 3 run together.
    t.Last();
    t.Edit();
    t.FieldByName("CODIGO").AsInteger(-1);
    t.Post();
    EXPECT_EQ(Codigos(t), "-10123");  // the last record (4) moved to the front
    EXPECT_THROW(t.IndexFieldNames("NAO_EXISTE"), EDatabaseError);
}

TEST(TVirtualTable, EditarNumLacoVisitaCadaRegistroUmaVez)
{
    // An edit that leaves the order's fields alone keeps the record in place: the loop goes on from there.
    const char* indices[] = {"", "DATA", "NOME:N"};  // none, ties on DATA (3 and 4), a text order
    for (const char* indice : indices) {
        SCOPED_TRACE(indice);
        TVirtualTable t;
        Preencher(t);
        t.IndexFieldNames(indice);
        // Taken before the loop as the reference, since the loop must both visit the records in
        // this order and leave them in it.
        const std::string antes = Codigos(t);
        std::string visitados;
        for (t.First(); !t.Eof(); t.Next()) {
            visitados += t.FieldByName("CODIGO").AsString();
            t.Edit();
            // VALOR is in none of the orders tested, so no record changes place on Post and Next
            // carries on with the following one.
            t.FieldByName("VALOR").AsCurrency(Currency(1));
            t.Post();
        }
        EXPECT_EQ(visitados, antes);
        EXPECT_EQ(Codigos(t), antes);
        // Four records set to 1 add up to 4, which shows that each edit was stored.
        EXPECT_EQ(t.Agregado("SUM", "VALOR").AsCurrency(), Currency(4));
    }
}

TEST(TVirtualTable, IrAUmRegistroGravaAEdicaoEAvisa)
{
    // Both ways of moving share one signature so the loop can treat them alike. The lambdas return
    // void because ASSERT_TRUE may only be used in a function that does.
    const struct { const char* nome; void (*ir)(TDataSet&, int marca); } casos[] = {
        {"RecNo", [](TDataSet& t, int) { t.RecNo(3); }},  // the grid's row pick
        {"GotoBookmark", [](TDataSet& t, int marca) { ASSERT_TRUE(t.GotoBookmark(marca)); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TVirtualTable t;
        Preencher(t);
        // Record 3 in insertion order is CODIGO 2, the target that both moves must reach.
        t.RecNo(3);
        const int marca = t.GetBookmark();
        t.First();
        int rolagens = 0;
        // Attached after First, so that the counter sees just the move under test. Posting the
        // pending edit on the way must not count as a second scroll.
        t.AfterScroll = [&](TDataSet&) { ++rolagens; };
        t.Edit();
        t.FieldByName("NOME").AsString("Editada");
        c.ir(t, marca);
        EXPECT_EQ(t.State(), dsBrowse);
        EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 2);  // the record moved to, not the edit buffer
        EXPECT_EQ(rolagens, 1);
        // Goes back to the record that was being edited: the move posted the new name and did not
        // discard it.
        t.First();
        EXPECT_EQ(t.FieldByName("NOME").AsString(), "Editada");
    }
}

TEST(TVirtualTable, Filtros)
{
    // Results are in insertion order 3, 1, 2, 4. A trailing * matches any ending, so 'B*' finds
    // Bruno, and bia as well once case is ignored; with foNoPartialCompare the star is an ordinary
    // character and nothing matches. upper(NOME) like '%A' takes CARLA, ANA and BIA. The quoted
    // date is read as day/month/year and selects record 1. A filter of blanks lets all records
    // through.
    const struct { const char* filtro; TFilterOptions opcoes; const char* resta; } casos[] = {
        {"CODIGO > 2", 0, "34"},
        {"NOME = 'ana'", 0, "1"},
        {"NOME = 'B*'", 0, "2"},
        {"NOME = 'B*'", foCaseInsensitive, "24"},
        {"NOME = 'B*'", foNoPartialCompare, ""},
        {"upper(NOME) like '%A'", 0, "314"},
        {"VALOR < 0 or DATA = '12/03/2026'", 0, "12"},
        {"not (CODIGO in (1, 2)) and VALOR >= 0", 0, "34"},
        {"VALOR <> 0 and NOME <> 'ana'", 0, "32"},
        {"  ", 0, "3124"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        TVirtualTable t;
        Preencher(t);
        t.FilterOptions(c.opcoes);
        t.Filter(c.filtro);
        t.Filtered(true);
        EXPECT_EQ(Codigos(t), c.resta);
        t.Filtered(false);
        EXPECT_EQ(t.RecordCount(), 4);
    }
    TVirtualTable t;
    Preencher(t);
    // A filter is checked when it is assigned, before Filtered is turned on: an incomplete
    // expression and an unknown field both raise here.
    EXPECT_THROW(t.Filter("CODIGO = "), EDatabaseError);
    EXPECT_THROW(t.Filter("SEM_CAMPO = 1"), EDatabaseError);
    // Codes 1 and 2 pass. The 7 appended next is stored but stays out of view, so the count is 2
    // with the filter on and 5 with it off.
    t.Filter("CODIGO <= 2");
    t.Filtered(true);
    t.Append();
    t.FieldByName("CODIGO").AsInteger(7);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 2);  // a record outside the filter is kept but not shown
    t.Filtered(false);
    EXPECT_EQ(t.RecordCount(), 5);

    // With the text filter emptied, the callback alone decides. It keeps odd codes, so 3, 1, 2, 4,
    // 7 becomes "317".
    t.OnFilterRecord = [](TDataSet& ds) { return ds.FieldByName("CODIGO").AsInteger() % 2 == 1; };
    t.Filter("");
    t.Filtered(true);
    EXPECT_EQ(Codigos(t), "317");
}

TEST(TVirtualTable, Localizar)
{
    // The values pair up with the field names in order, and achado is the CODIGO expected, with 0
    // for no match. For "b" with both options, Bruno and bia qualify and Bruno is reached first.
    // Adding the name to the date picks 4, where the date alone would stop at 3.
    const struct { const char* campos; TValores valores; TLocateOptions opcoes; int achado; } casos[] = {
        {"CODIGO", {2}, 0, 2},
        {"CODIGO", {"2"}, 0, 2},            // text converted to the field's type
        {"NOME", {"ANA"}, 0, 0},
        {"NOME", {"ANA"}, loCaseInsensitive, 1},
        {"NOME", {"Br"}, loPartialKey, 2},
        {"NOME", {"b"}, loPartialKey | loCaseInsensitive, 2},  // first in view order
        {"DATA;NOME", {TValor::Data(EncodeDate(2026, 3, 10)), "bia"}, 0, 4},
        {"VALOR", {Currency::DeBruto(-5000)}, 0, 2},
        {"VALOR", {"abc"}, 0, 0},           // not a number: no match, no error
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campos);
        TVirtualTable t;
        Preencher(t);
        t.First();
        EXPECT_EQ(t.Locate(c.campos, c.valores, c.opcoes), c.achado != 0);
        // A failed search leaves the cursor where it was, on the first record, whose code is 3.
        EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), c.achado ? c.achado : 3);
    }
    TVirtualTable t;
    Preencher(t);
    // Lookup returns the value of the result field from the matching record, or null when there is
    // none.
    EXPECT_EQ(t.Lookup("NOME", {"Bruno"}, "CODIGO").AsInteger(), 2);
    EXPECT_TRUE(t.Lookup("NOME", {"Zeca"}, "CODIGO").IsNull());
    // Two field names with a single value do not pair up, which is an error and not a failed
    // search.
    EXPECT_THROW(t.Locate("CODIGO;NOME", TValores{1}), EDatabaseError);
}

// A table large enough for Locate to keep an index answers, through every kind of change, what a walk of its
// view finds first: duplicated keys, edited keys, removed, filtered and sorted rows, emptied and refilled.
TEST(TVirtualTable, LocalizarSegueAsMudancas)
{
    TVirtualTable t;
    t.FieldDefs().Add("COD", ftString, 5);
    t.FieldDefs().Add("NUM", ftString, 3);
    t.FieldDefs().Add("Q", ftInteger);
    t.CreateDataSet();
    // An empty num leaves NUM unassigned, so the record is stored with a null there and not with
    // an empty text.
    const auto acrescentar = [&t](const std::string& cod, const std::string& num, int q) {
        t.Append();
        t.FieldByName("COD").AsString(cod);
        if (!num.empty())
            t.FieldByName("NUM").AsString(num);
        t.FieldByName("Q").AsInteger(q);
        t.Post();
    };
    // Row i gets COD "P" + i % 40 and NUM i % 3. Since 40 and 3 share no factor, no pair repeats
    // within 100 rows: P7 appears at 7, 47 and 87 with NUM 1, 2 and 0. Duplicate keys therefore
    // come from the later steps.
    const auto encher = [&] {
        for (int i = 0; i < 100; ++i)
            acrescentar("P" + std::to_string(i % 40), std::to_string(i % 3), i);
    };
    // Goes to a record by its Q, which serves as its identity in the steps. Each value passed must
    // still be present and in view when the step runs.
    const auto ir = [&t](int q) {
        ASSERT_TRUE(t.Locate("Q", q));
    };
    encher();
    // Chosen to be touched by the steps or to stay absent: P40 is missing until it is appended,
    // since i % 40 stops at 39; X/8 appears through an edit, X/9 never does, and P5 with an empty
    // text stands for a null NUM.
    const std::vector<std::pair<std::string, std::string>> chaves = {
        {"P0", "0"}, {"P1", "1"}, {"P7", "1"}, {"P7", "2"}, {"P39", "0"}, {"P40", "0"}, {"X", "8"}, {"X", "9"}, {"P5", ""}};
    // Works out the answer by walking the view and comparing fields, then requires Locate to stop
    // at the same record. It runs after each step, so whatever an earlier search prepared has to
    // follow the later changes.
    const auto conferir = [&](const char* passo) {
        SCOPED_TRACE(passo);
        for (const auto& [cod, num] : chaves) {
            SCOPED_TRACE(cod + "/" + num);
            // Q is never negative in this test, so -1 can stand for not found and also ends the
            // loop once a match is stored.
            int esperado = -1;
            for (t.First(); !t.Eof() && esperado < 0; t.Next())
                if (t.FieldByName("COD").AsString() == cod &&
                    (num.empty() ? t.FieldByName("NUM").IsNull() : t.FieldByName("NUM").AsString() == num))
                    esperado = t.FieldByName("Q").AsInteger();
            // The walk ends beyond the match, or at the end of the view, so the cursor is reset
            // before the search.
            t.First();
            const bool achou = t.Locate("COD;NUM", {TValor(cod), num.empty() ? TValor::Null() : TValor(num)});
            EXPECT_EQ(achou ? t.FieldByName("Q").AsInteger() : -1, esperado);
        }
    };
    // Steps build on one another and must run in this order. Row 3 takes the key P7/2 ahead of row
    // 47, so the first match becomes 3; sorting by Q downwards turns it into 47; filtering on Q >
    // 50 hides both. Moving row 0 to X/8 leaves P0/0 without a match, because rows 40 and 80 have
    // NUM 1 and 2.
    const struct {
        const char* passo;
        std::function<void()> mudar;
    } passos[] = {
        {"as appended", [] {}},
        {"appended after the first search", [&] { acrescentar("P40", "0", 100); }},
        {"a key edited to an earlier row's", [&] {
             ir(3);
             t.Edit();
             t.FieldByName("COD").AsString("P7");
             t.FieldByName("NUM").AsString("2");
             t.Post();
         }},
        {"the first row of a key edited away", [&] {
             ir(0);
             t.Edit();
             t.FieldByName("COD").AsString("X");
             t.FieldByName("NUM").AsString("8");
             t.Post();
         }},
        {"a row edited outside the key", [&] {
             ir(1);
             t.Edit();
             t.FieldByName("Q").AsInteger(1000);
             t.Post();
         }},
        {"rows deleted", [&] {
             ir(7);
             t.Delete();
             ir(40);
             t.Delete();
         }},
        {"a null key", [&] { acrescentar("P5", "", 101); }},
        {"sorted down by quantity", [&] { t.IndexFieldNames("Q:D"); }},
        {"a key edited while sorted", [&] {
             ir(39);
             t.Edit();
             t.FieldByName("COD").AsString("P1");
             t.FieldByName("NUM").AsString("1");
             t.Post();
         }},
        {"filtered", [&] {
             t.Filter("Q > 50");
             t.Filtered(true);
         }},
        {"emptied and filled again", [&] {
             // The filter and the order are removed before refilling, so the walk sees the 100 new
             // rows as they were appended and the first expectations hold again.
             t.Filtered(false);
             t.IndexFieldNames("");
             t.EmptyTable();
             encher();
         }},
    };
    for (const auto& p : passos) {
        p.mudar();
        conferir(p.passo);
    }
    // A list of number fields searches as before: by value, a text converted.
    EXPECT_TRUE(t.Locate("Q", TValor("42")));
    // Row 42 has COD "P" + 42 % 40, which is P2.
    EXPECT_EQ(t.FieldByName("COD").AsString(), "P2");
}

TEST(TVirtualTable, CampoObrigatorio)
{
    TVirtualTable t;
    // The last argument makes the field required. The check comes at Post, so the record can be
    // begun and filled in any order.
    t.FieldDefs().Add("CODIGO", ftInteger, 0, true);
    t.FieldDefs().Add("OBS", ftString, 20);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("OBS").AsString("sem código");
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(t.State(), dsInsert);  // still editing: the caller can fill it in
    t.FieldByName("CODIGO").AsInteger(1);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(TVirtualTable, EsvaziarMantemAberta)
{
    TVirtualTable t;
    Preencher(t);
    t.Filter("CODIGO = 1");
    t.Filtered(true);
    t.EmptyTable();
    EXPECT_TRUE(t.Active());
    EXPECT_TRUE(t.IsEmpty());
    // On an empty view the cursor is at both ends at once.
    EXPECT_TRUE(t.Eof() && t.Bof());
    t.Append();
    // Code 1 satisfies the filter set before the emptying, so the new record is in view and
    // counted.
    t.FieldByName("CODIGO").AsInteger(1);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(TVirtualTable, CopiaDeUmaConsultaPorNome)
{
    BancoLocal banco("create table T (A integer, B varchar(10), C numeric(18,4))");
    auto con = banco.Conectar();
    con->ExecSQL("insert into T values (1, 'um', 1.5)");
    con->ExecSQL("insert into T values (2, 'dois', null)");
    con->ExecSQL("insert into T values (3, 'três', 3.25)");
    TIBCQuery q(*con);
    q.SQL("select * from T order by A");
    q.Open();
    // Leaves the query on its second row, so that the check after Assign can tell whether copying
    // moved it.
    q.Next();

    TVirtualTable copia;
    copia.Assign(q);
    EXPECT_EQ(copia.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("A").AsInteger(), 2);  // the source did not move
    EXPECT_EQ(copia.FieldByName("C").DataType(), ftBCD);
    ASSERT_TRUE(copia.Locate("A", 3));
    EXPECT_EQ(copia.FieldByName("B").AsString(), "três");
    // 3.25 in ten-thousandths is 32500, so the numeric(18,4) column arrives with its four places
    // exact.
    EXPECT_EQ(copia.FieldByName("C").AsCurrency().Bruto(), 32500);

    // Target fields drive the load: B and C come, D stays null, A is not there.
    TClientDataSet alvo;
    alvo.FieldDefs().Add("B", ftString, 10);
    alvo.FieldDefs().Add("C", ftFloat);
    alvo.FieldDefs().Add("D", ftInteger);
    alvo.CreateDataSet();
    alvo.AcrescentarDe(q);
    ASSERT_EQ(alvo.RecordCount(), 3);
    alvo.Last();
    EXPECT_EQ(alvo.FieldByName("B").AsString(), "três");
    EXPECT_DOUBLE_EQ(alvo.FieldByName("C").AsFloat(), 3.25);
    EXPECT_TRUE(alvo.FieldByName("D").IsNull());
    alvo.RecNo(2);
    EXPECT_TRUE(alvo.FieldByName("C").IsNull());  // a null stays null

    TFDMemTable mem;
    // Copying with coStructure creates the fields and loads the three rows; coAppend adds three
    // more, making 6. With no option the old rows are replaced, which brings the count back to 3.
    mem.CopyDataSet(q, coStructure);
    mem.CopyDataSet(q, coAppend);
    EXPECT_EQ(mem.RecordCount(), 6);
    mem.CopyDataSet(q, 0);
    EXPECT_EQ(mem.RecordCount(), 3);
}

TEST(TVirtualTable, CargaQueNaoConverteDeixaATabelaComoEstava)
{
    TVirtualTable origem;
    origem.FieldDefs().Add("CODIGO", ftString, 5);
    origem.CreateDataSet();
    for (const char* codigo : {"7", "x", "9"}) {  // the second does not read as a number
        origem.Append();
        origem.FieldByName("CODIGO").AsString(codigo);
        origem.Post();
    }
    TVirtualTable alvo;
    Preencher(alvo);
    // The "7" converts before "x" fails, so a load that stored rows as it went would leave one
    // behind. The load is all or nothing.
    EXPECT_THROW(alvo.AcrescentarDe(origem), EConvertError);
    EXPECT_EQ(Codigos(alvo), "3124");
    alvo.IndexFieldNames("CODIGO");  // a rebuilt view finds no half-loaded records either
    EXPECT_EQ(Codigos(alvo), "1234");
}

TEST(TVirtualTable, Agregados)
{
    TVirtualTable t;
    Preencher(t);
    t.Append();
    t.FieldByName("CODIGO").AsInteger(5);  // VALOR and DATA null: left out
    t.Post();
    // Type and text are both compared, because an average of 3 must come back as a floating-point
    // value and not as an integer. The function name is accepted in either case. COUNT gives 4 for
    // five records, as the null VALOR is not counted, and MIN on names compares bytes, so "Bruno"
    // comes before "ana".
    const struct { const char* funcao; const char* campo; TValor esperado; } casos[] = {
        {"SUM", "VALOR", TValor(Currency::DeBruto(170000))},  // 15 + 2.5 - 0.5 + 0: exact money
        {"sum", "CODIGO", TValor(15)},
        {"COUNT", "VALOR", TValor(4)},
        {"MIN", "NOME", TValor("Bruno")},
        {"MAX", "DATA", TValor::Data(EncodeDate(2026, 3, 12))},
        {"AVG", "CODIGO", TValor(3.0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.funcao);
        TValor v = t.Agregado(c.funcao, c.campo);
        EXPECT_EQ(v.tipo(), c.esperado.tipo());
        EXPECT_EQ(v.AsString(), c.esperado.AsString());
    }
    t.Filter("CODIGO > 3");
    t.Filtered(true);
    // Codes 4 and 5 pass the filter. When nothing passes, as below, SUM is null while COUNT is 0.
    EXPECT_EQ(t.Agregado("SUM", "CODIGO").AsInteger(), 9);  // only the records in view
    t.Filter("CODIGO > 9");
    EXPECT_TRUE(t.Agregado("SUM", "VALOR").IsNull());
    EXPECT_EQ(t.Agregado("COUNT", "VALOR").AsInteger(), 0);
    EXPECT_THROW(t.Agregado("MEDIAN", "VALOR"), EDatabaseError);
}

TEST(TClientDataSet, AlimentadoPorProvedorERelido)
{
    BancoLocal banco("create table T (A integer, B varchar(10))");
    auto con = banco.Conectar();
    con->ExecSQL("insert into T values (1, 'um')");
    TIBCQuery q(*con);
    q.SQL("select * from T order by A");
    TClientDataSet cds;
    cds.ProviderDataSet(&q);
    cds.Open();
    EXPECT_EQ(cds.RecordCount(), 1);
    EXPECT_FALSE(q.Active());  // the provider's query was opened only to read
    cds.Append();
    cds.FieldByName("A").AsInteger(9);  // local rows are editable
    cds.Post();
    con->ExecSQL("insert into T values (2, 'dois')");
    // Refresh reads the provider again and replaces the contents, so the local record 9 is gone
    // and the two database rows remain.
    cds.Refresh();
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_FALSE(cds.Locate("A", 9));

    q.Open();
    q.Last();
    con->ExecSQL("insert into T values (3, 'três')");
    q.Refresh();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.RecNo(), 2);  // back on the same record number
}

TEST(TClientDataSet, ReleProvedorAbertoSemEsvaziarNemMover)
{
    TVirtualTable origem;
    Preencher(origem);
    TClientDataSet cds;
    cds.ProviderDataSet(&origem);
    cds.Open();
    // The provider is moved to record 2 before and after the append, giving a known position that
    // the reread must restore.
    origem.RecNo(2);
    origem.Append();
    origem.FieldByName("CODIGO").AsInteger(5);
    origem.Post();
    origem.RecNo(2);
    cds.Refresh();
    EXPECT_EQ(cds.RecordCount(), 5);
    // All five provider records are read, although its cursor stood on the second when the reread
    // began.
    EXPECT_EQ(Codigos(cds), "31245");
    EXPECT_EQ(origem.RecordCount(), 5);  // an in-memory provider is not emptied by the reread
    EXPECT_EQ(origem.RecNo(), 2);
}

TEST(TClientDataSet, IndiceNomeadoEIndexFieldNamesSeExcluem)
{
    TClientDataSet t;
    Preencher(t);
    t.IndexFieldNames("CODIGO");
    // The name is checked before the order changes, so the refusal leaves the CODIGO order in
    // force.
    EXPECT_THROW(t.IndexName("CODIGO_INV"), EDatabaseError) << "an index not defined";
    EXPECT_EQ(Codigos(t), "1234") << "the order stays";
    t.IndexDefs().Add("CODIGO_INV", "CODIGO", ixDescending);
    EXPECT_EQ(t.IndexDefs().IndexOf("codigo_inv"), 0);
    t.IndexName("CODIGO_INV");
    EXPECT_EQ(t.IndexName(), "CODIGO_INV");
    EXPECT_EQ(t.IndexFieldNames(), "");
    EXPECT_EQ(Codigos(t), "4321");
    // Descending applies to both fields. Days 12 and 11 give 1 and 2; on day 10, without case,
    // Carla is above bia, so 3 comes before 4. Comparing bytes would put the lower-case bia higher
    // and give "1243".
    t.AddIndex("DN", "DATA;NOME", ixDescending | ixCaseInsensitive);
    t.IndexName("DN");
    EXPECT_EQ(Codigos(t), "1234");
    t.IndexFieldNames("CODIGO");
    EXPECT_EQ(t.IndexName(), "") << "setting the fields drops the named index";
    EXPECT_EQ(Codigos(t), "1234");
}

TEST(TValor, ConversoesDeTexto)
{
    // Money drops the trailing zeros of its decimals: 123400 is 12.3400 and prints "12,34". The
    // lowest 64-bit value is included because its positive counterpart does not fit the type. A
    // value with no day part prints as a time alone.
    const struct { TValor v; const char* texto; } casos[] = {
        {TValor(Currency::DeBruto(123400)), "12,34"},
        {TValor(Currency::DeBruto(-1)), "-0,0001"},
        {TValor(Currency(100)), "100"},  // the integer's own zeros stay
        {TValor(Currency()), "0"},
        {TValor(Currency::DeBruto(INT64_MIN)), "-922337203685477,5808"},
        {TValor(0.1), "0,1"},
        {TValor::Data(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)), "14/03/2026 09:05:07"},
        {TValor::Data(EncodeTime(23, 59, 0)), "23:59:00"},
        {TValor(true), "True"},
        {TValor(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.v.AsString(), c.texto);
    }
    // With a comma present the point separates thousands, so "1.234,5" is 12345000 units; a single
    // point alone is the decimal mark. Digits past the fourth place round with halves to the even
    // unit: -0.5 of a unit gives 0 and 1.5 gives 2. Surrounding blanks are ignored.
    const struct { const char* texto; int64_t bruto; } moedas[] = {
        {"12,34", 123400}, {"1.234,5", 12345000}, {"-0.00005", 0}, {"0,00015", 2}, {"-7", -70000},
        {"+1.5", 15000}, {" 922337203685477,5807 ", INT64_MAX}, {"-922337203685477,5808", INT64_MIN},
    };
    for (const auto& m : moedas) {
        SCOPED_TRACE(m.texto);
        EXPECT_EQ(TValor(m.texto).AsCurrency().Bruto(), m.bruto);
    }
    // The first text is one unit above INT64_MAX, although the same digits with a minus sign are
    // accepted above.
    for (const char* fora : {"922337203685477,5808", "1.234.567", "", "1,2,3"}) {  // past the top, ambiguous, empty
        SCOPED_TRACE(fora);
        EXPECT_THROW(TValor(fora).AsCurrency(), EConvertError);
    }
    EXPECT_THROW(TValor("12a").AsInteger(), EConvertError);
    EXPECT_THROW(TValor("x").AsCurrency(), EConvertError);
    const struct { const char* texto; TDateTime data; } datas[] = {
        {"31/12/2025", EncodeDate(2025, 12, 31)},
        {"14/03/2026 09:05", EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 0)},
        {"2026-03-14 09:05:07.5", EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 500)},     // half a second
        {"2026-03-14 09:05:07.1234", EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 123)},  // the server's four places
        {"2026-03-14T09:05:07.050", EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 50)},
    };
    for (const auto& d : datas) {
        SCOPED_TRACE(d.texto);
        // Dates are counted in days, so 1e-9 is under a tenth of a millisecond: a result one
        // millisecond off would fail.
        EXPECT_NEAR(TValor(d.texto).AsDateTime(), d.data, 1e-9);
    }
    // A day the month does not have is refused, not carried over into March.
    EXPECT_THROW(TValor("31/02/2025").AsDateTime(), EConvertError);
}

TEST(TField, MascaraDeExibicaoDosNumeros)
{
    TVirtualTable t;
    Preencher(t);
    t.First();
    t.Edit();
    t.FieldByName("VALOR").AsCurrency(Currency::Ler("1234,5"));
    t.Post();
    // A leading comma in the mask turns on thousands separators, and the zeros after the point fix
    // the number of decimals. Here a half rounds away from zero, so 1234.5 shows as "1235", unlike
    // the rounding to even when money is read from text. Text and date fields ignore a numeric
    // mask, and the part after the semicolon does not affect a positive value.
    const struct { const char *campo, *mascara, *texto; } casos[] = {
        {"VALOR", ",0.00", "1.234,50"}, {"VALOR", "0.00", "1234,50"}, {"VALOR", "0", "1235"},
        {"VALOR", "", "1234,5"},        {"CODIGO", ",0.00", "3,00"},  {"NOME", ",0.00", "Carla"},
        {"DATA", ",0.00", "10/03/2026"},
        // zeros before the point are the least digits of the whole part: codes and item numbers
        {"CODIGO", "000000", "000003"}, {"CODIGO", "000", "003"}, {"VALOR", "000000.00", "001234,50"},
        {"VALOR", "00", "1235"},  // never cut
        {"VALOR", ",0.00;- ,0.00", "1.234,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.mascara);
        TField& f = t.FieldByName(c.campo);
        f.DisplayFormat(c.mascara);
        EXPECT_EQ(f.DisplayText(), c.texto);
        f.DisplayFormat("");
    }
    // A value of the field that is not the current row's, with its sign before the zeros.
    t.FieldByName("CODIGO").DisplayFormat("000000");
    // Texto formats the value it is given with the field's mask. The six zeros count digits
    // without the sign, so -31 becomes a minus and 000031, and a seven-digit number is shown
    // whole.
    EXPECT_EQ(t.FieldByName("CODIGO").Texto(TValor(-31)), "-000031");
    EXPECT_EQ(t.FieldByName("CODIGO").Texto(TValor(1234567)), "1234567");
    t.FieldByName("CODIGO").DisplayFormat(",0");
    EXPECT_EQ(t.FieldByName("CODIGO").Texto(TValor(-1234567)), "-1.234.567");
    // The value's own text stays as it was.
    t.FieldByName("VALOR").DisplayFormat(",0.00");
    EXPECT_EQ(t.FieldByName("VALOR").AsString(), "1234,5");
}

TEST(TField, HoraSemSegundosPelaMascara)
{
    TVirtualTable t;
    t.CriarComCampos({{"Hora", ftTime}});
    t.Append();
    t.FieldByName("Hora").AsDateTime(EncodeTime(8, 5, 30));
    t.Post();
    TField& f = t.FieldByName("Hora");
    EXPECT_EQ(f.DisplayText(), "08:05:30");
    // In this mask nn stands for minutes. It changes DisplayText alone.
    f.DisplayFormat("hh:nn");
    EXPECT_EQ(f.DisplayText(), "08:05");
    EXPECT_EQ(f.AsString(), "08:05:30") << "the value's own text keeps its seconds";
}

}  // namespace

namespace memoria_teste_eventos {

// A row rule that aborts keeps the record as it was: in edit after a refused post, untouched after a refused
// edit or delete; a new record's defaults come from AfterInsert.
TEST(TVirtualTable, EventosDeLinhaQueAbortam)
{
    TVirtualTable t;
    Preencher(t);
    // The rule captures this flag by reference, so clearing it later lets the same pending record
    // through without entering it again.
    bool recusar = true;
    t.BeforePost = [&](TDataSet& d) { if (recusar && d.FieldByName("CODIGO").AsInteger() > 9) Abort(); };
    t.BeforeEdit = [&](TDataSet& d) { if (d.FieldByName("CODIGO").AsInteger() == 1) Abort(); };
    t.BeforeDelete = [&](TDataSet& d) { if (d.FieldByName("CODIGO").AsInteger() == 2) Abort(); };
    // Runs once the new record is open for editing, so a default can be assigned here and is
    // visible right after Append.
    t.AfterInsert = [](TDataSet& d) { d.FieldByName("NOME").AsString("novo"); };

    t.Append();
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "novo");
    t.FieldByName("CODIGO").AsInteger(10);
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(t.State(), dsInsert);  // still in edit, nothing stored
    EXPECT_EQ(t.RecordCount(), 4);
    recusar = false;
    // The refused record kept its contents: code 10 and the default name are still in the buffer,
    // and a second Post stores them.
    t.Post();
    EXPECT_EQ(t.RecordCount(), 5);

    ASSERT_TRUE(t.Locate("CODIGO", TValor(1)));
    // The refusal comes before the state changes, so the dataset is still browsing and there is
    // nothing to cancel.
    EXPECT_THROW(t.Edit(), EAbort);
    EXPECT_EQ(t.State(), dsBrowse);
    ASSERT_TRUE(t.Locate("CODIGO", TValor(2)));
    EXPECT_THROW(t.Delete(), EAbort);
    EXPECT_EQ(t.RecordCount(), 5);
    ASSERT_TRUE(t.Locate("CODIGO", TValor(3)));
    t.Delete();
    // Code 3 passes the delete rule, which refuses just code 2. What remains is 1, 2, 4 and 10.
    EXPECT_EQ(Codigos(t), "12410");
}

} // namespace memoria_teste_eventos
