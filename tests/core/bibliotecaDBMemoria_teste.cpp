/*
 * Checks the dataset helpers on in-memory tables: loading one set into another, cloning, opening,
 * filtering, reading and copying fields, and adding up values. Tabela builds an open table from
 * literals and Linhas reads a whole set back without losing its position, so a test can compare
 * complete contents and cursors. Tests that look at the load time install a test clock before the
 * load and remove it afterwards, because the clock and Vt_TempoCarga are global. The final test
 * takes a database query as its source and expects the same loading rules from it.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBMemoria.h"
#include "plataforma/sistema/Relogio.h"
#include <gtest/gtest.h>

using namespace core;

namespace {

struct Campo {
    const char* nome;
    TFieldType tipo;
    // Zero by default, so that types without a length, such as ftInteger, can leave it out of the
    // braces.
    int tamanho = 0;
};

// An open table with those fields and rows (one value per field, in order).
std::unique_ptr<TVirtualTable> Tabela(std::initializer_list<Campo> campos, std::initializer_list<TValores> linhas = {})
{
    auto t = std::make_unique<TVirtualTable>();
    for (const Campo& c : campos)
        t->AddField(c.nome, c.tipo, c.tamanho);
    // The structure is complete before the table opens; rows can be appended only from here on.
    t->Open();
    for (const TValores& l : linhas) {
        t->Append();
        // Values go in by position, so a row shorter than the field list leaves its last fields
        // unset.
        for (size_t i = 0; i < l.size(); ++i)
            t->Fields(int(i)).Value(l[i]);
        t->Post();
    }
    // Appending leaves the cursor on the last row; the tests expect to start from the first.
    t->First();
    return t;
}

// Field values of every record, in view order.
std::vector<TValores> Linhas(TDataSet& ds)
{
    std::vector<TValores> r;
    // The walk below moves the cursor, so the position is kept and put back. A negative mark means
    // there was no record to return to, as in an empty set.
    const int marca = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TValores l;
        for (int i = 0; i < ds.FieldCount(); ++i)
            l.push_back(ds.Fields(i).Value());
        r.push_back(l);
    }
    if (marca >= 0)
        ds.GotoBookmark(marca);
    return r;
}

} // namespace

TEST(Vt_Carregar, CopiaOsCamposDeMesmoNomeEDevolveAPosicaoDaOrigem)
{
    // The field lists differ on purpose: A exists only in the source, D only in the destination, b
    // and B differ in case, and C goes from float to currency.
    auto origem = Tabela({{"A", ftInteger}, {"b", ftString, 10}, {"C", ftFloat}},
                         {{1, "um", 1.5}, {2, "dois", TValor()}, {3, "tres", 3.5}});
    origem->RecNo(2);
    auto destino = Tabela({{"B", ftString, 10}, {"C", ftCurrency}, {"D", ftInteger}}, {{"velho", 9.0, 9}});
    RelogioDeTeste relogio(EncodeDate(2026, 3, 5));
    Relogio::Definir(&relogio);
    // Each scroll of the source moves the test clock one second, which gives the load a duration
    // that can be measured without waiting.
    origem->AfterScroll = [&](TDataSet&) { relogio.Avancar(EncodeTime(0, 0, 1)); };

    Vt_Carregar(*origem, *destino, true);
    Relogio::Definir(nullptr);
    // The handler holds a reference to relogio, which is destroyed before origem, and the later
    // loads must not move the clock.
    origem->AfterScroll = nullptr;

    // The currency values are written raw, in ten-thousandths: 1.5 is 15000 and 3.5 is 35000. D
    // stays null because the source has no such field, and the row "velho" is gone because the
    // load was asked to clear.
    const std::vector<TValores> esperado = {
        {"um", Currency::DeBruto(15000), TValor()},
        {"dois", TValor(), TValor()},  // a null stays null
        {"tres", Currency::DeBruto(35000), TValor()},
    };
    EXPECT_EQ(Linhas(*destino), esperado);
    EXPECT_EQ(destino->RecNo(), 1);
    EXPECT_EQ(origem->RecNo(), 2);
    EXPECT_GT(Vt_TempoCarga, EncodeTime(0, 0, 3));  // the scrolls of the load took time on this clock

    // Without clearing, records come on top of what is there.
    Vt_Carregar(*origem, *destino, false);
    // Three rows were there and three more come in. The two other loaders then add three each: 6 +
    // 3 + 3 = 12.
    EXPECT_EQ(destino->RecordCount(), 6);
    Vt_CarregarTodos(*origem, *destino, false);
    Vt_CarregarFD(*origem, *destino, false);
    EXPECT_EQ(destino->RecordCount(), 12);
}

TEST(Vt_Carregar, OrigemVaziaDeixaODestinoAbertoVazioEMedeOTempo)
{
    auto origem = Tabela({{"A", ftInteger}});
    auto destino = Tabela({{"A", ftInteger}}, {{5}});
    // The destination is closed before the load, so finding it active afterwards shows that the
    // load opened it, even with no row to copy.
    destino->Close();
    RelogioDeTeste relogio(EncodeDate(2026, 3, 5));
    Relogio::Definir(&relogio);
    // A value no load can produce, so the 0 expected below proves that the time was written for an
    // empty source too.
    Vt_TempoCarga = -1;
    Vt_Carregar(*origem, *destino, true);
    Relogio::Definir(nullptr);
    EXPECT_TRUE(destino->Active());
    EXPECT_TRUE(destino->IsEmpty());
    EXPECT_EQ(Vt_TempoCarga, 0);
}

TEST(Vt_Carregar, FalhaNoMeioPassaAoChamadorEGuardaOJaCopiado)
{
    // The third value cannot become an integer, so the load fails after two good rows and before
    // the fourth.
    auto origem = Tabela({{"A", ftString, 10}}, {{"1"}, {"2"}, {"abc"}, {"4"}});
    origem->RecNo(4);
    auto destino = Tabela({{"A", ftInteger}});
    EXPECT_THROW(Vt_Carregar(*origem, *destino, true), Exception);
    EXPECT_EQ(Linhas(*destino), (std::vector<TValores>{{1}, {2}}));
    // The half-filled third record is dropped rather than left pending, so the caller gets back a
    // table it can go on using.
    EXPECT_EQ(destino->State(), dsBrowse);
    // The source returns to its position on the failure path as well, not just after a complete
    // load.
    EXPECT_EQ(origem->RecNo(), 4);
}

TEST(Vt_CriarComo, EstruturaRegistrosERotulos)
{
    auto origem = Tabela({{"COD", ftInteger}, {"NOME", ftString, 20}}, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"},
                                                                        {5, "e"}, {6, "f"}});
    origem->Fields(1).DisplayLabel("Nome do cliente");
    // Set on the source alone: the copy takes labels and sizes, but not the obligation to fill a
    // field, as the expectation on Required shows.
    origem->Fields(0).Required(true);
    origem->RecNo(5);

    std::unique_ptr<TVirtualTable> copia;
    // The source goes in as a pointer because null is accepted: the last case below gets a table
    // without fields instead of a failure.
    ASSERT_TRUE(Vt_CriarComo(origem.get(), copia, true));
    EXPECT_EQ(Linhas(*copia), Linhas(*origem));
    EXPECT_EQ(origem->RecNo(), 5);
    EXPECT_EQ(copia->Fields(1).DisplayLabel(), "Nome do cliente");
    EXPECT_EQ(copia->Fields(1).Size(), 20);
    EXPECT_FALSE(copia->Fields(0).Required());

    std::unique_ptr<TVirtualTable> vazia;
    ASSERT_TRUE(Vt_CriarComo(origem.get(), vazia, false));
    EXPECT_TRUE(vazia->Active());
    EXPECT_TRUE(vazia->IsEmpty());
    EXPECT_EQ(vazia->FieldCount(), 2);

    std::unique_ptr<TVirtualTable> semOrigem;
    ASSERT_TRUE(Vt_CriarComo(nullptr, semOrigem, true));
    EXPECT_EQ(semOrigem->FieldCount(), 0);
}

TEST(Vt_Abrir, LimparEsvaziaTiraFiltroEOrdem)
{
    auto t = Tabela({{"A", ftInteger}}, {{1}, {2}, {3}});
    // The filter hides the row 1, leaving 2 of 3. It must survive an opening without clearing,
    // while the sort order is dropped in both modes.
    t->Filter("A > 1");
    t->Filtered(true);
    t->IndexFieldNames("A:D");
    Vt_Abrir(*t, false);
    EXPECT_EQ(t->RecordCount(), 2);  // filter kept
    EXPECT_EQ(t->IndexFieldNames(), "");

    Vt_Abrir(*t, true);
    EXPECT_TRUE(t->Active());
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_FALSE(t->Filtered());
    EXPECT_EQ(t->Filter(), "");
    t->Append();
    // Zero would fail the old condition "A > 1", so counting this record proves that the filter no
    // longer applies.
    t->Fields(0).AsInteger(0);
    t->Post();
    EXPECT_EQ(t->RecordCount(), 1);  // nothing hides new records

    TClientDataSet cds;
    cds.AddField("A", ftInteger);
    // The first call opens a closed set; the second finds it open and must keep the record just
    // posted. Clearing is left to the call with true.
    Cds_Abrir(cds, false);
    cds.Append();
    cds.Fields(0).AsInteger(1);
    cds.Post();
    Cds_Abrir(cds, false);
    EXPECT_EQ(cds.RecordCount(), 1);
    Cds_Abrir(cds, true);
    EXPECT_TRUE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
}

TEST(Vt_Filtrar, TextoVazioOuDeBrancosTiraOFiltro)
{
    auto t = Tabela({{"A", ftInteger}}, {{1}, {2}, {3}});
    // The steps run in sequence on one table, so each starts from the filter the previous one
    // left. With rows 1, 2 and 3, "A >= 2" shows two, blanks show three again, and "A = 3" shows
    // one.
    const struct { const char* filtro; int registros; bool filtrado; } passos[] = {
        {"A >= 2", 2, true},
        {"A >= 2", 2, true},  // the same text: nothing to do
        {"   ", 3, false},
        {"A = 3", 1, true},
        {"", 3, false},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.filtro);
        EXPECT_TRUE(Vt_Filtrar(*t, p.filtro));
        EXPECT_EQ(t->RecordCount(), p.registros);
        EXPECT_EQ(t->Filtered(), p.filtrado);
    }
    t->Close();
    // Success is reported although nothing was done, and the text is not stored for a later
    // opening.
    EXPECT_TRUE(Vt_Filtrar(*t, "A = 1"));  // closed: left alone
    EXPECT_EQ(t->Filter(), "");

    TClientDataSet cds;
    cds.AddField("A", ftInteger);
    cds.Open();
    for (int i : {1, 2}) {
        cds.Append();
        cds.Fields(0).AsInteger(i);
        cds.Post();
    }
    EXPECT_TRUE(Cds_Filtrar(cds, "A = 2"));
    EXPECT_EQ(cds.RecordCount(), 1);
    EXPECT_TRUE(Cds_Filtrar(cds, " "));
    EXPECT_EQ(cds.RecordCount(), 2);
}

TEST(Ds_Campo, LeiturasPorNomeSemErroParaCampoQueFalta)
{
    auto t = Tabela({{"Cod", ftInteger}, {"NOME", ftString, 10}, {"VALOR", ftCurrency}},
                    {{7, "sete", Currency::DeBruto(12345)}});
    t->Fields(1).DisplayLabel("Nome");
    // Names match without regard to case: "cod" finds "Cod". A missing field reads as empty text,
    // 0 or a zero amount, so a caller who must tell it from a real zero has to ask Ds_CampoExiste
    // first.
    EXPECT_TRUE(Ds_CampoExiste(*t, "cod"));
    EXPECT_FALSE(Ds_CampoExiste(*t, "FALTA"));
    EXPECT_EQ(Ds_CampoTexto(*t, "nome"), "sete");
    EXPECT_EQ(Ds_CampoTexto(*t, "FALTA"), "");
    EXPECT_EQ(Ds_CampoInteiro(*t, "COD"), 7);
    EXPECT_EQ(Ds_CampoInteiro(*t, "FALTA"), 0);
    EXPECT_EQ(Ds_CampoMoeda(*t, "valor"), Currency::DeBruto(12345));
    EXPECT_EQ(Ds_CampoMoeda(*t, "FALTA"), Currency());
    EXPECT_EQ(Ds_CampoNome(*t, 0), "Cod");
    EXPECT_EQ(Ds_CampoRotulo(*t, 1), "Nome");
    EXPECT_EQ(Ds_CampoTipo(*t, 2), ftCurrency);
}

TEST(Ds_Registro, AcrescentarInserirAtualizarECopiarCampos)
{
    auto origem = Tabela({{"A", ftInteger}, {"B", ftString, 5}}, {{9, "nove"}});
    // B and A stand in the opposite order to the source, so a copy by position instead of by name
    // would put values in the wrong fields.
    auto destino = Tabela({{"B", ftString, 5}, {"A", ftInteger}, {"Z", ftInteger}}, {{"x", 1, 100}, {"y", 2, 200}});

    destino->RecNo(2);
    Ds_RegistroCopiar(*origem, *destino, false);  // inserted, and the cursor on it
    EXPECT_EQ(destino->State(), dsBrowse);
    EXPECT_EQ(destino->FieldByName("B").AsString(), "nove");
    EXPECT_TRUE(destino->FieldByName("Z").IsNull());  // the source lacks it
    Ds_RegistroAcrescentar(*origem, *destino);
    // Two initial rows plus the inserted one make three, so the appended record is the fourth, at
    // index 3 of Linhas.
    EXPECT_EQ(destino->RecNo(), 4);
    EXPECT_EQ(Linhas(*destino)[3], (TValores{"nove", 9, TValor()}));

    destino->First();
    auto fonte = Tabela({{"A", ftInteger}, {"B", ftString, 5}, {"Z", ftInteger}}, {{5, "cinco", 500}});
    // Edits the current record and posts it by itself, unlike the field helpers below, which write
    // into a record the caller has already put in edit mode.
    Vt_RegistroAtualizar(*fonte, *destino);
    EXPECT_EQ(destino->State(), dsBrowse);
    EXPECT_EQ(Linhas(*destino)[0], (TValores{"cinco", 5, 500}));

    destino->Edit();
    // The source record is never posted: the copy reads the pending values 6 and 600.
    fonte->Edit();
    fonte->FieldByName("A").AsInteger(6);
    fonte->FieldByName("Z").AsInteger(600);
    Vt_CamposCopiar(*fonte, *destino, {"A", "z"});
    Vt_CampoSomar(*destino, "A", 10);
    destino->Post();
    // A was copied as 6 and then had 10 added, giving 16. B keeps "cinco" because it was not in
    // the list of fields to copy.
    EXPECT_EQ(Linhas(*destino)[0], (TValores{"cinco", 16, 600}));

    destino->Edit();
    EXPECT_THROW(Ds_CampoCopiar(*origem, *destino, "Z"), EDatabaseError);  // the source lacks it
    EXPECT_THROW(Vt_CampoCopiar(*fonte, *destino, "FALTA"), EDatabaseError);
    destino->Cancel();
}

TEST(Ds_CampoAcumular, SomaPeloTipoDoCampoDeDestino)
{
    auto origem = Tabela({{"F", ftFloat}, {"M", ftCurrency}, {"N", ftBCD, 4}, {"I", ftInteger}, {"S", ftSmallint},
                          {"L", ftLargeint}, {"T", ftString, 5}},
                         {{0.25, Currency::DeBruto(1), Currency::DeBruto(3), 2, 3, 4, "x"}});
    // N starts null and must count as zero, so adding 3 raw units gives 3. In M, 20000 plus 1
    // gives 20001, which shows that the smallest currency unit is not lost in rounding.
    auto destino = Tabela({{"F", ftFloat}, {"M", ftCurrency}, {"N", ftBCD, 4}, {"I", ftInteger}, {"S", ftSmallint},
                           {"L", ftLargeint}, {"T", ftString, 5}},
                          {{1.5, Currency::DeBruto(20000), TValor(), 10, 20, 30, "y"}});
    destino->Edit();
    for (const char* campo : {"F", "M", "N", "I", "S", "L"})
        Ds_CampoAcumular(*origem, *destino, campo);
    destino->Post();
    EXPECT_EQ(Linhas(*destino)[0], (TValores{1.75, Currency::DeBruto(20001), Currency::DeBruto(3), 12, 23, 34, "y"}));

    GravadorMensagens gravador;
    destino->Edit();
    // Text cannot be added up: the user gets an information box, and EAbort stops the caller's
    // action.
    EXPECT_THROW(Ds_CampoAcumular(*origem, *destino, "T"), EAbort);
    destino->Cancel();
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, cmtInformation);
    EXPECT_EQ(gravador.Ultima().texto, "O tipo do campo informado não foi esperado, verifique!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(gravador.Ultima().altura, 220);
}

TEST(VirtualTable_CamposVisiveis, MostraEEsconde)
{
    auto t = Tabela({{"A", ftInteger}, {"B", ftInteger}, {"C", ftInteger}});
    // The flag applies to the named fields only; B, which is not in the list, keeps its
    // visibility.
    VirtualTable_CamposVisiveis(*t, {"a", "C"}, false);
    EXPECT_FALSE(t->Fields(0).Visible());
    EXPECT_TRUE(t->Fields(1).Visible());
    EXPECT_FALSE(t->Fields(2).Visible());
    VirtualTable_CamposVisiveis(*t, {"A"}, true);
    EXPECT_TRUE(t->Fields(0).Visible());
    EXPECT_THROW(VirtualTable_CamposVisiveis(*t, {"FALTA"}, true), EDatabaseError);
}

TEST(Cds_CarregarQuery, ConsultaDoBancoParaOConjuntoCliente)
{
    auto banco = BancoDeTeste::Novo();
    banco->Conexao().ExecSQL("create table T_MEM (A integer, B varchar(10), C numeric(18,4))");
    banco->Conexao().ExecSQL("insert into T_MEM values (1, 'um', 1.5)");
    banco->Conexao().ExecSQL("insert into T_MEM values (2, null, 2.25)");
    TIBCQuery q(banco->Conexao());
    q.SQL("select A, B, C from T_MEM order by A");
    q.Open();
    // Puts the query on its second and last row, the position the load has to give back.
    q.Last();

    // The set is defined but not opened, so the load has to open it. A is left out of its fields
    // and D has no column in the query.
    TClientDataSet cds;
    cds.AddField("B", ftString, 10);
    cds.AddField("C", ftCurrency);
    cds.AddField("D", ftInteger);
    RelogioDeTeste relogio(EncodeDate(2026, 3, 5));
    Relogio::Definir(&relogio);
    Vt_TempoCarga = -1;
    Cds_CarregarQuery(q, cds, true);
    Relogio::Definir(nullptr);
    EXPECT_EQ(Linhas(cds), (std::vector<TValores>{{"um", Currency::DeBruto(15000), TValor()},
                                                   {TValor(), Currency::DeBruto(22500), TValor()}}));
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(Vt_TempoCarga, 0);  // this clock did not move
}
