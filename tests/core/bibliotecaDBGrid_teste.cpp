/*
 * Tests the shared helpers for data grids, control grids and list views: row and font colours,
 * column lookup and editability, key handling, sorting by title, cell painting, placing a control
 * over a cell and the watermark. The main fixture builds a three-record virtual table, links it to
 * a five-column grid through a model on a form, and each test drives the helpers and then reads
 * back the dataset state, the selected column and the key that was passed in. Colour roles and the
 * logo come from a global image repository, so a test that needs them creates it first on its own
 * stack. Message boxes, the clock and the database are replaced or recorded by test support
 * classes, which lets calls that would wait for a person run to the end.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/vcl.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace core;

// The image repository as the program block makes it: the colour roles and the watermark logo.
class ComRepositorio {
public:
    // The pointer is global, so keep one instance alive at a time and declare it before the first
    // call that asks for a role colour or the logo.
    ComRepositorio() { BibliotecaImagens = NovoForm<TBibliotecaImagens>(nullptr); }
    ~ComRepositorio()
    {
        // Deleting and then clearing the global keeps a later test from reaching a repository that
        // is already gone.
        delete BibliotecaImagens;
        BibliotecaImagens = nullptr;
    }
};

TEST(DBGrid_CorLinhaSelecionada, TabelaNaOrdemComQueda)
{
    // Must come before the next line, because the title colours are looked up by role at run time
    // and go into the table below.
    ComRepositorio repositorio;
    const TColor titulo = CorFundoPapel("Titulo"), tituloSel = CorFundoPapel("TituloSel");
    // If both title colours were equal, the title row of the table could not tell a highlighted
    // result from an unchanged one, so the test stops here.
    ASSERT_NE(titulo, tituloSel);
    // TColor holds blue, green, red from the high byte down. Listed backgrounds have a fixed
    // highlight, and the rest lose 90 (0x5A) per channel: 0x7F9FBF gives 7F-5A=25, 9F-5A=45,
    // BF-5A=65, so 0x254565. In 0x204060 the first two channels would go below zero and stay at 0,
    // and 60-5A leaves 06. White is the one background tried here with both focus values.
    const struct { TColor fundo; bool foco; TColor realce; } casos[] = {
        {clWhite, true, TColor(0x954A00)},
        {clWhite, false, TColor(0xA76D3A)},  // the unfocused grid's white row
        {clYellow, true, clOlive},
        {clLime, false, clGreen},
        {clRed, true, clMaroon},
        {clSilver, true, clGray},
        {titulo, true, tituloSel},
        {TColor(0xFFF1CC), true, TColor(0xA56D3A)},
        {TColor(0xFFFBF1), false, TColor(0xA56D3A)},
        {TColor(0xB0E9EC), true, TColor(0x2EC7C2)},
        {TColor(0xC0DCC0), true, TColor(0x549854)},
        {TColor(0xDFDFFF), true, TColor(0x8484FF)},
        {TColor(0x5959FF), true, TColor(0x3333FF)},
        {clWindow, true, clActiveCaption},       // the system colour, not its value
        {TColor(0x7F9FBF), true, TColor(0x254565)},  // any other: 90 darker in each channel
        {TColor(0x204060), true, TColor(0x000006)},  // channels stop at 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::hex << c.fundo << " foco " << c.foco);
        EXPECT_EQ(DBGrid_CorLinhaSelecionada(c.fundo, c.foco), c.realce);
    }
}

TEST(DBGrid_CorFonteContraste, CoresConhecidasEClareada)
{
    // A listed colour wins over the arithmetic: clGreen (0x008000) plus 200 per channel would give
    // 0xC8FFC8, but the table expects 0x80FF80. For 0x102030 the sum applies, 10+C8=D8, 20+C8=E8
    // and 30+C8=F8.
    const struct { TColor fonte, contraste; } casos[] = {
        {clBlack, clWhite}, {clMaroon, clRed}, {clGreen, TColor(0x80FF80)}, {clYellow, clOlive},
        {TColor(0x102030), TColor(0xD8E8F8)},  // 200 lighter in each channel
        {clBlue, TColor(0xFFC8C8)},            // channels stop at 255
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::hex << c.fonte);
        EXPECT_EQ(DBGrid_CorFonteContraste(c.fonte), c.contraste);
    }
}

TEST(DBGrid_ColunaDeBotao, BotoesECaixaDeChecagem)
{
    // Button columns are recognised by the prefix "btn" in either case, with nothing required
    // after it, while the check box column needs the whole name "lk_Checar".
    for (const char* campo : {"BtnExcluir", "btnx", "BTN", "lk_Checar", "LK_CHECAR"})
        EXPECT_TRUE(DBGrid_ColunaDeBotao(campo)) << campo;
    // "Bt" is too short for the prefix, "xBtn" has it in the wrong place and "lk_Checar2" goes
    // past the full name; an empty field name is no button either.
    for (const char* campo : {"Bt", "NOME", "xBtn", "lk_Checar2", ""})
        EXPECT_FALSE(DBGrid_ColunaDeBotao(campo)) << campo;
}

// Items being edited: CODIGO read-only, NOME and QTDE editable, a delete button, OBS read-only last.
class Grade : public testing::Test {
protected:
    // Column indexes used throughout the tests follow the order of the calls below: 0 CODIGO, 1
    // NOME, 2 QTDE, 3 BtnExcluir, 4 OBS. Adding or moving a column changes nearly every expected
    // index.
    void SetUp() override
    {
        t.FieldDefs().Add("CODIGO", ftInteger);
        t.FieldDefs().Add("NOME", ftString, 20);
        t.FieldDefs().Add("QTDE", ftInteger);
        t.FieldDefs().Add("BtnExcluir", ftString, 1);
        t.FieldDefs().Add("OBS", ftString, 20);
        t.CreateDataSet();
        // The names are deliberately out of alphabetical order, so ascending, descending and
        // insertion order all differ in the sorting tests.
        for (const char* nome : {"Bia", "Caio", "Ana"}) {
            t.Append();
            t.FieldByName("CODIGO").AsInteger(t.RecordCount() + 1);
            t.FieldByName("NOME").AsString(nome);
            t.Post();
        }
        // Leaves the cursor on record 1; after the loop it would still be on the record posted
        // last.
        t.First();
        form.SetBounds(0, 0, 500, 200);
        grade = new TDBGrid(&form);
        grade->Name("dbgItens");
        grade->SetBounds(10, 20, 460, 150);
        grade->Modelo(&m);
        // The last argument makes the column read-only, and the number before it is the width.
        DBGrid_AdicionaColuna(grade, "CODIGO", "Código", 50, true);
        DBGrid_AdicionaColuna(grade, "NOME", "Nome", 120, false);
        DBGrid_AdicionaColuna(grade, "QTDE", "Qtde", 60, false);
        DBGrid_AdicionaColuna(grade, "BtnExcluir", "", 20, false);
        DBGrid_AdicionaColuna(grade, "OBS", "Obs.", 100, true);
    }
    // Sends Enter through the key handler and checks that it was consumed: the call returns true
    // and the key is set to 0, so the grid has nothing left to act on.
    void Enter(bool podeIncluir)
    {
        Word k = VK_RETURN;
        EXPECT_TRUE(DBGrid_TeclaEnter(grade, k, {}, podeIncluir));
        EXPECT_EQ(k, 0);
    }
    // Declaration order matters: the model takes the address of the table, so the table has to be
    // built first and, as members are destroyed in reverse, it outlives both the model and the
    // form that owns the grid.
    TVirtualTable t;
    TDataSetModel m{&t};
    TForm form{nullptr};
    TDBGrid* grade = nullptr;
};

TEST_F(Grade, ColunasPeloCampoSemCaixa)
{
    // Field names match without regard to case, and a missing one gives -1 instead of an error.
    EXPECT_EQ(DBGrid_IndiceColuna(grade, "qtde"), 2);
    EXPECT_EQ(DBGrid_IndiceColuna(grade, "FALTA"), -1);
    // 50 + 120 + 60 + 20 + 100 = 350; hiding OBS further down takes its 100 off and leaves 250.
    EXPECT_EQ(DBGrid_LarguraColunas(grade), 350);
    EXPECT_TRUE(DBGrid_MostraColuna(grade, "obs", false));
    EXPECT_FALSE(DBGrid_ColunaVisivel(grade, "OBS"));
    EXPECT_FALSE(DBGrid_MostraColuna(grade, "FALTA", false));
    EXPECT_EQ(DBGrid_LarguraColunas(grade), 250) << "hidden columns do not count";
    // An unknown name in the list is skipped and the ones after it are still set, unlike the
    // editable-columns call, which stops there.
    DBGrid_DefineLarguraColunas(grade, {"NOME", "FALTA", "QTDE"}, 80);
    EXPECT_EQ(DBGrid_LarguraColuna(grade, "NOME"), 80);
    EXPECT_EQ(DBGrid_LarguraColuna(grade, "QTDE"), 80);
    // Reading a width has no value to stand for "no such column", so it throws where the other
    // helpers return false or -1.
    EXPECT_THROW(DBGrid_LarguraColuna(grade, "FALTA"), std::out_of_range);
    EXPECT_TRUE(DBGrid_TituloColuna(grade, "nome", "Cliente"));
    EXPECT_EQ(grade->Columns()[1]->Title().Caption(), "Cliente");
    // Removing a missing column does nothing, so the count drops from 5 to 4 through the second
    // call alone.
    DBGrid_RemoveColuna(grade, "FALTA");
    DBGrid_RemoveColuna(grade, "qtde");
    EXPECT_EQ(grade->Columns().Count(), 4);
    EXPECT_EQ(DBGrid_IndiceColuna(grade, "QTDE"), -1);
}

TEST_F(Grade, ColunasEditaveisParamNaPrimeiraFalha)
{
    ComRepositorio repositorio;
    // Fields are handled in list order and the first unknown one ends the call with false. Earlier
    // changes are not rolled back: NOME is already read-only and recoloured, QTDE after it keeps
    // its state.
    EXPECT_FALSE(DBGrid_ColunasEditaveis(grade, {"NOME", "FALTA", "QTDE"}, false, true));
    EXPECT_TRUE(grade->Columns()[1]->ReadOnly());
    EXPECT_EQ(grade->Columns()[1]->Color(), CorFundoPapel("CampoConsulta"));
    EXPECT_EQ(grade->Columns()[1]->Font().Color(), CorFontePapel("CampoConsulta"));
    EXPECT_FALSE(grade->Columns()[2]->ReadOnly()) << "the field after the failure is untouched";
    EXPECT_EQ(grade->Columns()[2]->Color(), clWindow);
    // An empty list has nothing that can fail, so it counts as success.
    EXPECT_TRUE(DBGrid_ColunasEditaveis(grade, {}, false, true));
    EXPECT_TRUE(DBGrid_ColunasEditaveis(grade, {"CODIGO", "obs"}, true, true));
    EXPECT_FALSE(grade->Columns()[0]->ReadOnly());
    EXPECT_EQ(grade->Columns()[4]->Color(), CorFundoPapel("CampoNormal"));
    // The last argument decides whether colours follow the new state; with false NOME becomes
    // editable but keeps the read-only colour it got above.
    EXPECT_TRUE(DBGrid_ColunaEditavel(grade, "NOME", true, false));
    EXPECT_EQ(grade->Columns()[1]->Color(), CorFundoPapel("CampoConsulta")) << "colours left as they were";
    // Valid indexes run from 0 to 4, so 5 is just past the end and -1 just before the start; both
    // return false.
    EXPECT_FALSE(DBGrid_ColunaEditavelIndice(grade, 5, true, false));
    EXPECT_FALSE(DBGrid_CorColunaPapel(grade, -1, "CampoNormal"));
}

TEST_F(Grade, SelecionaColunaPulaSoLeitura)
{
    const struct { const char* campo; int coluna; } casos[] = {
        {"FALTA", 1},   // no column: the first editable from the left
        {"codigo", 1},  // read-only moves right
        {"QTDE", 2},
        {"OBS", 4},     // read-only but the last
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // Starts each case from column 3, which is none of the expected results, so a call that
        // moves nothing is caught.
        grade->SelectedIndex(3);
        EXPECT_TRUE(DBGrid_SelecionaColuna(grade, c.campo));
        EXPECT_EQ(grade->SelectedIndex(), c.coluna);
    }
    grade->SelectedIndex(0);
    // Entering the read-only CODIGO at 0 moves on to NOME at 1.
    DBGrid_AoEntrarColuna(grade);
    EXPECT_EQ(grade->SelectedIndex(), 1);
    grade->SelectedIndex(4);
    DBGrid_AoClicarCelula(grade);
    EXPECT_EQ(grade->SelectedIndex(), 1) << "a click on the read-only last column goes back to the first";
    grade->SelectedIndex(2);
    DBGrid_AoClicarCelula(grade);
    EXPECT_EQ(grade->SelectedIndex(), 2);
}

TEST_F(Grade, ProximaEAnteriorColunaEditavel)
{
    grade->SelectedIndex(1);
    // The return value tells whether an editable column was found, not whether the selection
    // moved. From 2 the search passes the button at 3, ends on the read-only last column at 4 and
    // returns false although the selection changed.
    EXPECT_TRUE(DBGrid_ProximaColunaEditavel(grade));
    EXPECT_EQ(grade->SelectedIndex(), 2);
    EXPECT_FALSE(DBGrid_ProximaColunaEditavel(grade)) << "past the button column only the read-only last";
    EXPECT_EQ(grade->SelectedIndex(), 4);
    EXPECT_FALSE(DBGrid_ProximaColunaEditavel(grade));
    EXPECT_EQ(grade->SelectedIndex(), 4) << "nothing moves from the last";
    // Going back mirrors it: from 4 the button at 3 is passed over and 2 is selected. Past NOME
    // there is just read-only CODIGO, so the selection ends at 0 and the result is false.
    EXPECT_TRUE(DBGrid_ColunaEditavelAnterior(grade));
    EXPECT_EQ(grade->SelectedIndex(), 2);
    EXPECT_TRUE(DBGrid_ColunaEditavelAnterior(grade));
    EXPECT_EQ(grade->SelectedIndex(), 1);
    EXPECT_FALSE(DBGrid_ColunaEditavelAnterior(grade));
    EXPECT_EQ(grade->SelectedIndex(), 0);
    EXPECT_FALSE(DBGrid_ColunaEditavelAnterior(grade));
}

TEST_F(Grade, EnterNaUltimaColunaDoUltimoRegistro)
{
    // Both passes leave the last record in edit state with the selection on the last column, so
    // Enter has to post first and then choose between appending and staying.
    for (bool podeIncluir : {true, false}) {
        SCOPED_TRACE(podeIncluir);
        t.Last();
        t.Edit();
        t.FieldByName("QTDE").AsInteger(7);
        grade->SelectedIndex(4);
        Enter(podeIncluir);
        EXPECT_EQ(grade->SelectedIndex(), 0);
        if (podeIncluir) {
            EXPECT_EQ(t.State(), dsInsert) << "a new record at the end";
            // Drops the empty new record, so the count below is 3 and the next pass starts from
            // browse state.
            t.Cancel();
        } else {
            EXPECT_EQ(t.State(), dsBrowse);
            EXPECT_EQ(t.RecNo(), 3) << "the record stays";
        }
        t.Last();
        EXPECT_EQ(t.FieldByName("QTDE").AsInteger(), 7) << "the edit was posted";
        EXPECT_EQ(t.RecordCount(), 3);
    }
}

TEST_F(Grade, EnterComAsDemaisSoLeituraComoNaUltima)
{
    t.First();
    grade->SelectedIndex(1);
    // From NOME the next editable column is QTDE, so the first Enter changes the column but not
    // the record.
    Enter(false);
    EXPECT_EQ(grade->SelectedIndex(), 2);
    EXPECT_EQ(t.RecNo(), 1);
    Enter(false);
    // RecNo counts from 1 and the grid's Row from 0, so record 2 is row 1.
    EXPECT_EQ(t.RecNo(), 2) << "button and read-only columns left: next record";
    EXPECT_EQ(grade->Row(), 1) << "the grid follows";
    EXPECT_EQ(grade->SelectedIndex(), 0);
}

TEST_F(Grade, SetaEsquerdaAteAEditavelMaisProxima)
{
    // The same handler also treats the left arrow. Unlike the previous-editable search it does
    // accept the button column, so from 4 it stops at 3.
    Word k = VK_LEFT;
    grade->SelectedIndex(4);
    DBGrid_TeclaEnter(grade, k, {}, false);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(grade->SelectedIndex(), 3) << "the button column is editable and visible";
    k = VK_LEFT;
    grade->SelectedIndex(1);
    DBGrid_TeclaEnter(grade, k, {}, false);
    // The arrow is consumed even when there is no column to go to, so the grid cannot step onto
    // read-only CODIGO by itself.
    EXPECT_EQ(k, 0);
    EXPECT_EQ(grade->SelectedIndex(), 1) << "none on the left: nothing moves";
    // With NOME hidden, the left of QTDE holds a hidden column and a read-only one, so the
    // selection stays at 2.
    DBGrid_MostraColuna(grade, "NOME", false);
    k = VK_LEFT;
    grade->SelectedIndex(2);
    DBGrid_TeclaEnter(grade, k, {}, false);
    EXPECT_EQ(grade->SelectedIndex(), 2) << "a hidden column is passed over";
    // In edit state the handler leaves the key untouched, which is why it still holds VK_LEFT
    // afterwards.
    t.Edit();
    k = VK_LEFT;
    DBGrid_TeclaEnter(grade, k, {}, false);
    EXPECT_EQ(k, VK_LEFT) << "while editing the arrow moves in the cell";
    k = VK_DOWN;
    DBGrid_TeclaEnter(grade, k, {}, false);
    EXPECT_EQ(k, VK_DOWN);
}

// Typing in a cell edits the record; Enter takes the typed value along before it posts and moves on.
TEST_F(Grade, DigitadoNaCelulaEnterGravaEscCancela)
{
    // Wires the handler as a form would, so the keys below travel through real widget events
    // instead of a direct call.
    grade->OnKeyDown = [this](TObject*, Word& k, TShiftState s) { DBGrid_TeclaEnter(grade, k, s, false); };
    form.Show();
    grade->SetFocus();
    auto tecla = [](QWidget* w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    t.First();
    grade->SelectedIndex(1);
    // The editor widget is fetched right after this, so edit mode has to be on first.
    grade->EditorMode(true);
    auto* editor = qobject_cast<QLineEdit*>(grade->Editor());
    ASSERT_NE(editor, nullptr);
    editor->setText("Bea");
    // The first Enter goes to the cell editor: its text reaches the field, the editor closes and
    // the selection moves to QTDE, but the record stays in edit state, not yet posted.
    tecla(editor, Qt::Key_Return);
    EXPECT_FALSE(grade->EditorMode());
    EXPECT_EQ(grade->SelectedIndex(), 2);
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Bea");
    // The editor is closed now, so the second Enter goes to the grid itself. No editable column is
    // left on the row, so the record is posted and the cursor moves to record 2.
    tecla(grade->Widget(), Qt::Key_Return);
    EXPECT_EQ(t.State(), dsBrowse) << "the rest read-only: posted and on to the next record";
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(grade->Celula(0, 1), "Bea");

    t.Edit();
    t.FieldByName("NOME").AsString("Cris");
    // Escape cancels the pending edit, so the field returns to the stored "Caio".
    tecla(grade->Widget(), Qt::Key_Escape);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Caio");

    // A record that cannot be posted keeps the grid on it, with the error shown.
    std::string erro;
    // The failed post surfaces in the application's exception handler, not as a throw from the row
    // change. The lambda holds a reference to a local, so it is removed again before the test
    // ends.
    Application->OnException = [&](TObject*, const std::exception& e) { erro = e.what(); };
    t.FieldByName("NOME").Required(true);
    t.Edit();
    t.FieldByName("NOME").Clear();
    // Moving to the third row forces a post of record 2, which fails because a required field is
    // empty; both dataset and grid then remain where they were.
    grade->Row(2);
    Application->OnException = nullptr;
    EXPECT_EQ(erro, "Field 'NOME' must have a value");
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(grade->Row(), 1);
}

// Title clicks on NOME: "Bia", "Caio", "Ana" in insertion order.
std::string Nomes(TDataSet& ds, const char* campo = "NOME")
{
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r += ds.FieldByName(campo).AsString() + " ";
    ds.First();
    return r;
}

TEST_F(Grade, TituloAlternaDescendenteEAscendente)
{
    TColumn* nome = grade->Columns()[1];
    // Each row is one click: the index expected on the table, then the names in that order. The
    // first click on a fresh column sorts descending, and later ones alternate.
    const char* esperado[][2] = {{"NOME desc", "Caio Bia Ana "}, {"NOME", "Ana Bia Caio "}, {"NOME desc", "Caio Bia Ana "}};
    for (const auto& e : esperado) {
        // Starts away from the first record, so RecNo 1 afterwards shows that the sort moved the
        // cursor.
        t.Last();
        EXPECT_TRUE(DBGrid_OrdenaPelaColuna(grade, nome));
        EXPECT_EQ(t.IndexFieldNames(), e[0]);
        EXPECT_EQ(t.RecNo(), 1) << "back on the first record";
        EXPECT_EQ(Nomes(t), e[1]);
    }
    // The call reports success for a button column yet leaves the previous order in place.
    EXPECT_TRUE(DBGrid_OrdenaPelaColuna(grade, grade->Columns()[3]));
    EXPECT_EQ(t.IndexFieldNames(), "NOME desc") << "a button column sorts nothing";
}

TEST(DBGrid_OrdenaPelaColuna, ClientDataSetComIndiceInvertido)
{
    TClientDataSet c;
    c.FieldDefs().Add("Nome", ftString, 20);
    c.CreateDataSet();
    for (const char* n : {"Bia", "Caio", "Ana"}) {
        c.Append();
        c.FieldByName("Nome").AsString(n);
        c.Post();
    }
    TDataSetModel m(&c);
    TForm form(nullptr);
    auto* grade = new TDBGrid(&form);
    grade->Modelo(&m);
    TColumn* col = grade->Columns().Add();
    col->FieldName("Nome");
    // This dataset starts ascending through its field list, then goes descending through a named
    // index built from the upper-cased field name, "Nome" giving "NOME_INV". Setting one of the
    // two properties clears the other, so each step checks both.
    const struct { const char* campos; const char* indice; const char* nomes; } passos[] = {
        {"Nome", "", "Ana Bia Caio "}, {"", "NOME_INV", "Caio Bia Ana "}, {"Nome", "", "Ana Bia Caio "},
        {"", "NOME_INV", "Caio Bia Ana "},  // the index made once is used again
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.nomes);
        c.Last();
        EXPECT_TRUE(DBGrid_OrdenaPelaColuna(grade, col));
        EXPECT_EQ(c.IndexFieldNames(), p.campos);
        EXPECT_EQ(c.IndexName(), p.indice);
        EXPECT_EQ(c.RecNo(), 1);
        EXPECT_EQ(Nomes(c, "Nome"), p.nomes);
    }
    // Two of the four clicks asked for descending order, yet one index definition exists, because
    // the second reuses the first.
    ASSERT_EQ(c.IndexDefs().Count(), 1);
    EXPECT_EQ(c.IndexDefs().Items(0).Options, TIndexOptions(ixDescending));
    EXPECT_EQ(c.IndexDefs().Items(0).Fields, "Nome");
}

TEST(DBGrid_OrdenaPelaColuna, OutroDataSetAvisaComONomeDaGrade)
{
    ModalTeste::Escopo escopo;
    // A dataset type the sort does not handle: it shows a message naming the grid, returns false
    // and leaves the order alone.
    TFDMemTable f;
    f.FieldDefs().Add("NOME", ftString, 20);
    f.CreateDataSet();
    TDataSetModel m(&f);
    TForm form(nullptr);
    auto* grade = new TDBGrid(&form);
    grade->Name("dbgOutro");
    grade->Modelo(&m);
    TColumn* col = grade->Columns().Add();
    col->FieldName("NOME");
    std::string texto;
    // The answer has to be registered before the call, since the box opens inside it and the call
    // returns once it is answered.
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        texto = c.Mensagem();
        c.Responder(IDOK);
    });
    EXPECT_FALSE(DBGrid_OrdenaPelaColuna(grade, col));
    EXPECT_EQ(texto, "Ver programação para o componete \"dbgOutro\" !!!");
    EXPECT_EQ(f.IndexFieldNames(), "");
}

class OrdenaConsulta : public testing::Test {
protected:
    // The database is created once for the whole suite and released after its last test, so tests
    // here share one connection.
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(OrdenaConsulta, TresCliquesDescendenteAscendenteDescendente)
{
    TIBCQuery q(banco->Conexao());
    // Three one-row selects give 2, 3, 1 with no order clause, which is neither ascending nor
    // descending, so each click produces a visible change.
    q.SQL("select 2 as N from rdb$database union all select 3 from rdb$database "
          "union all select 1 from rdb$database");
    q.Open();
    TDataSetModel m(&q);
    TForm form(nullptr);
    auto* grade = new TDBGrid(&form);
    grade->Modelo(&m);
    TColumn* col = grade->Columns().Add();
    col->FieldName("N");
    const char* ordens[] = {"3 2 1 ", "1 2 3 ", "3 2 1 "};
    for (const char* o : ordens) {
        q.Last();
        EXPECT_TRUE(DBGrid_OrdenaPelaColuna(grade, col));
        EXPECT_EQ(q.RecNo(), 1);
        EXPECT_EQ(Nomes(q, "N"), o);
    }
}

TEST_F(Grade, ObjNoDbGridSobreACelulaOuAviso)
{
    form.Show();
    // Record 2 is shown in grid row 1, which is the row passed to CellRect below.
    t.RecNo(2);
    grade->SelectedIndex(2);
    auto* data = new TDBDateEdit(&form);
    DBGrid_ObjNoDbGrid(grade, "QTDE", data);
    // The cell rectangle is relative to the grid while the date control sits on the form, so the
    // grid's own position is added, plus 2 pixels each way. The width is the 60 of the QTDE column
    // plus 2.
    const TRect r = grade->CellRect(2, 1);
    EXPECT_EQ(data->Left(), grade->Left() + r.Left + 2);
    EXPECT_EQ(data->Top(), grade->Top() + r.Top + 2);
    EXPECT_EQ(data->Width(), 62);
    EXPECT_EQ(data->Height(), grade->DefaultRowHeight());
    EXPECT_TRUE(data->Visible());

    GravadorMensagens gravador;
    auto* edit = new TEdit(&form);
    edit->SetBounds(1, 2, 30, 20);
    // A plain edit is not a supported control type: the call reports an error and must leave its
    // bounds as set two lines above.
    DBGrid_ObjNoDbGrid(grade, "QTDE", edit);
    const auto& caixa = gravador.Ultima();
    EXPECT_EQ(caixa.tipo, cmtError);
    EXPECT_EQ(caixa.texto, "Erro na função \"DBGrid_ObjNoDbGrid\",\r\nObjeto não programado!");
    EXPECT_EQ(edit->Left(), 1) << "placed nowhere";
    EXPECT_EQ(edit->Top(), 2);
}

// The current row in the highlight of its colour; buttons always black on white.
TEST_F(Grade, PintaCelulaRealcaALinhaAtual)
{
    // A second control that can take the focus, needed to see the grid unfocused.
    auto* outro = new TEdit(&form);
    outro->SetBounds(0, 175, 50, 20);
    // With default drawing off, the handler below does the cell painting, so the sampled pixels
    // come from the function under test.
    grade->DefaultDrawing(false);
    // Captured by reference, so changing it later affects the next repaint without assigning the
    // handler again.
    bool soFocado = false;
    grade->OnDrawColumnCell = [&](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState s) {
        DBGrid_PintaCelula(grade, r, col, c, s, soFocado, col == 2 ? clYellow : clWhite, clBlack);
    };
    form.Show();
    t.RecNo(2);
    // Each call renders the grid again and reads a pixel two in from the cell's bottom right
    // corner, where the background shows instead of the text.
    auto cor = [&](int coluna, int row) {
        const QImage img = grade->Widget()->grab().toImage();
        const TRect r = grade->CellRect(coluna, row);
        return img.pixelColor(r.Right - 2, r.Bottom - 2);
    };
    grade->SetFocus();
    ASSERT_TRUE(grade->Focused());
    // The highlight for focused white is TColor 0x954A00; with blue in the high byte that is red
    // 00, green 4A, blue 95. The unfocused 0xA76D3A reads as 3A, 6D, A7 in the same way.
    EXPECT_EQ(cor(1, 1), QColor(0x00, 0x4A, 0x95)) << "white row of a focused grid";
    EXPECT_EQ(cor(2, 1), QColor(0x80, 0x80, 0x00)) << "yellow becomes olive";
    EXPECT_EQ(cor(3, 1), QColor(0xFF, 0xFF, 0xFF)) << "button column";
    EXPECT_EQ(cor(1, 0), QColor(0xFF, 0xFF, 0xFF)) << "another row";
    outro->SetFocus();
    ASSERT_FALSE(grade->Focused());
    EXPECT_EQ(cor(1, 1), QColor(0x3A, 0x6D, 0xA7)) << "white row of an unfocused grid";
    soFocado = true;
    EXPECT_EQ(cor(1, 1), QColor(0xFF, 0xFF, 0xFF)) << "only while focused";
}

// Records the keys a widget receives.
class Teclas : public QObject {
public:
    std::vector<std::string> vistas;

protected:
    // Adds "+" for a press and "-" for a release, then the key name. Returning false lets the
    // event go on to the widget, so watching does not change what happens.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            vistas.push_back(std::string(e->type() == QEvent::KeyPress ? "+" : "-") +
                             (k->key() == Qt::Key_Alt ? "Alt" : k->key() == Qt::Key_Up ? "Up" : "?"));
        }
        return false;
    }
};

TEST(DBGrid_AbreListaDaColuna, AltSetaParaCimaNoEditorDaColuna)
{
    QStandardItemModel modelo(2, 2);
    modelo.setHorizontalHeaderLabels({"UNIDADE", "QTDE"});
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 150);
    auto* grade = new TDBGrid(&form);
    grade->SetBounds(0, 0, 280, 120);
    grade->Modelo(&modelo);
    DBGrid_AdicionaColuna(grade, "UNIDADE", "Un.", 60, false);
    DBGrid_AdicionaColuna(grade, "QTDE", "Qtde", 60, false);
    form.Show();
    grade->SelectedIndex(1);
    // With QTDE selected, asking for UNIDADE still returns true but opens no editor.
    EXPECT_TRUE(DBGrid_AbreListaDaColuna(grade, "UNIDADE"));
    EXPECT_FALSE(grade->EditorMode()) << "another column is selected";

    // Replaces the global clock, so the pause inside the call is recorded instead of waited for.
    RelogioDeTeste relogio(EncodeDate(2026, 1, 5));
    Relogio::Definir(&relogio);
    grade->SelectedIndex(0);
    Teclas teclas;
    std::vector<std::string> naPausa;
    // Copies the keys seen so far at the moment of the pause, which separates the presses sent
    // before it from the releases sent after it.
    relogio.AoDormir = [&](int) { naPausa = teclas.vistas; };
    // The editor opens inside the call: watch every widget made under the grid from then on.
    struct Observador : QObject {
        Teclas* t;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::ChildAdded)
                if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
                    w->installEventFilter(t);
            return QObject::eventFilter(o, e);
        }
    } observador;
    observador.t = &teclas;
    auto* vista = static_cast<QTableView*>(grade->Widget());
    // Item views create cell editors as children of the viewport, so the viewport is where the new
    // widget is announced, and the key filter is attached to it there.
    vista->viewport()->installEventFilter(&observador);
    EXPECT_TRUE(DBGrid_AbreListaDaColuna(grade, "unidade"));
    // The test clock is a local object, so the global pointer is reset before it goes out of
    // scope.
    Relogio::Definir(nullptr);
    EXPECT_TRUE(grade->EditorMode());
    EXPECT_EQ(naPausa, (std::vector<std::string>{"+Alt", "+Up"}));
    EXPECT_EQ(relogio.Dormido(), 100);
    // Alt goes down first and up last, so the arrow is both pressed and released while Alt is
    // held.
    EXPECT_EQ(teclas.vistas, (std::vector<std::string>{"+Alt", "+Up", "-Up", "-Alt"}));
}

class CtrlGrid : public testing::Test {
protected:
    void SetUp() override
    {
        t.FieldDefs().Add("NOME", ftString, 20);
        t.CreateDataSet();
        for (const char* nome : {"Ana", "Bia"}) {
            t.Append();
            t.FieldByName("NOME").AsString(nome);
            t.Post();
        }
        fonte.DataSet(&t);
        grade = new TDBCtrlGrid(&form);
        grade->DataSource(&fonte);
        // The three edits stand one below another at tops 5, 30 and 55.
        for (int i = 0; i < 3; ++i) {
            edits[i] = new TEdit(grade);
            edits[i]->SetBounds(5, 5 + 25 * i, 100, 21);
        }
        // Tab order by position in the list, not by creation.
        edits[2]->TabOrder(0);
        edits[0]->TabOrder(1);
        edits[1]->TabOrder(2);
    }
    TVirtualTable t;
    TForm form{nullptr};
    TDataSource fonte{nullptr};
    TDBCtrlGrid* grade = nullptr;
    TEdit* edits[3] = {};
};

TEST_F(CtrlGrid, TeclasConsumidas)
{
    // Two records exist, so registro 2 is the last one. "passa" is both the return value and
    // whether the key keeps its code; a consumed key comes back as 0. The record must not change
    // in any case, since the function here just lets keys through or stops them.
    const struct { Word tecla; TShiftState shift; int registro; bool passa; } casos[] = {
        {VK_DOWN, {}, 2, false},  // on the last record
        {VK_RIGHT, {}, 2, false},
        {VK_DOWN, {}, 1, true},
        {VK_RIGHT, {}, 1, true},
        {VK_TAB, {}, 1, false},
        {VK_DELETE, ssCtrl, 1, false},
        {VK_DELETE, ssCtrl | ssShift, 1, true},  // Ctrl alone only
        {VK_UP, {}, 2, true},
        {VK_RETURN, {}, 1, true},  // Enter without Enter moves
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tecla << " on " << c.registro);
        t.RecNo(c.registro);
        Word k = c.tecla;
        EXPECT_EQ(DBCtrlGrid_Tecla(grade, false, false, k, c.shift), c.passa);
        EXPECT_EQ(k, c.passa ? c.tecla : 0);
        EXPECT_EQ(t.RecNo(), c.registro);
    }
}

TEST_F(CtrlGrid, EnterPassaAoProximoControleEDepoisAoRegistro)
{
    form.Show();
    t.First();
    edits[0]->SetFocus();
    Word k = VK_RETURN;
    // The return value is false because the key was consumed, even though the focus did move.
    EXPECT_FALSE(DBCtrlGrid_Tecla(grade, true, true, k, {}));
    EXPECT_EQ(k, 0);
    EXPECT_EQ(form.ActiveControl(), edits[1]) << "tab order 1, then 2";
    EXPECT_FALSE(DBCtrlGrid_ProximoControle(grade, false, false)) << "last in tab order, record not moved";
    EXPECT_EQ(t.RecNo(), 1);
    // From the last control in tab order the record advances and the focus returns to the first in
    // that order, edits[2].
    EXPECT_FALSE(DBCtrlGrid_ProximoControle(grade, true, true));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(form.ActiveControl(), edits[2]) << "tab order 0 on the next record";
    // The focus goes back to the last control before each call, because the record advances from
    // there and not from an earlier control.
    edits[1]->SetFocus();
    DBCtrlGrid_ProximoControle(grade, false, true);
    EXPECT_EQ(t.State(), dsBrowse) << "at the end without may append";
    EXPECT_EQ(t.RecordCount(), 2);
    edits[1]->SetFocus();
    DBCtrlGrid_ProximoControle(grade, true, true);
    EXPECT_EQ(t.State(), dsInsert) << "at the end with may append";
    // With edits[1] hidden, edits[0] has no visible control after it and so becomes the last one.
    edits[1]->Visible(false);
    edits[0]->SetFocus();
    EXPECT_FALSE(DBCtrlGrid_ProximoControle(grade, false, false)) << "a hidden control is passed over";
}

class MarcaDagua : public AmbienteWindows {};

TEST_F(MarcaDagua, LadrilhadaOuCentradaSemDeixarArquivos)
{
    ComRepositorio repositorio;
    GravadorMensagens gravador;
    // Windows paths are mapped to real ones through CaminhoReal; mkpath also succeeds when the
    // folder is already there.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))));
    TForm form(nullptr);
    auto* lv = new TListView(&form);
    lv->SetBounds(0, 0, 300, 200);
    lv->Columns().Add()->Width(120);
    lv->Columns().Add()->Width(80);
    EXPECT_EQ(ListView_LarguraColunas(lv), 200);
    const QImage logo = BibliotecaImagens->img_pnl_logotipo_MarcaDagua->Picture().Graphic();
    // Without a logo the size comparisons below would mean nothing, so the test stops here.
    ASSERT_FALSE(logo.isNull());

    ListView_MarcaDagua(&form, lv, true, 0, 0);
    ASSERT_NE(lv->Brush().Bitmap(), nullptr);
    EXPECT_EQ(lv->Brush().Bitmap()->Width(), logo.width()) << "the logo itself, repeated";
    EXPECT_EQ(lv->Brush().Bitmap()->Height(), logo.height());

    // Centred mode makes one bitmap of the list's size plus the two extra amounts: 300+20=320 wide
    // and 200+10=210 high, with white around the logo.
    ListView_MarcaDagua(&form, lv, false, 20, 10);
    ASSERT_NE(lv->Brush().Bitmap(), nullptr);
    EXPECT_EQ(lv->Brush().Bitmap()->Width(), 320);
    EXPECT_EQ(lv->Brush().Bitmap()->Height(), 210);
    const QImage fundo = lv->Brush().Bitmap()->Imagem();
    EXPECT_EQ(fundo.pixelColor(0, 0), QColor(Qt::white)) << "outside the centred logo";
    // Neither call may open a message box or leave a file in the temporary folder.
    EXPECT_TRUE(gravador.Caixas().empty());
    const QDir temp(QString::fromStdString(CaminhoReal(Pasta_LogTemp())));
    EXPECT_TRUE(temp.entryList(QDir::Files).isEmpty()) << temp.entryList(QDir::Files).join(",").toStdString();
}

} // namespace
