/*
 * Drives the data grid over two kinds of source: a plain item model and a dataset seen through
 * TDataSetModel. The tests set columns, rows and handlers on the grid, then read the result
 * through its own calls, through the QTableView behind it, or from the pixels it paints. Over a
 * dataset the current record is shared state, so a move on either side must appear on the other.
 * Tests that paint, take keys or open an editor show the form first.
 */
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

class Grade : public testing::Test {
protected:
    // Three rows of three text columns, shown by a grid that fills a 400 x 200 form. No columns
    // are added to the grid, so a test starts with those of the model.
    void SetUp() override
    {
        modelo.setColumnCount(3);
        modelo.setHorizontalHeaderLabels({"CODIGO", "DESCRICAO", "PRECO"});
        const char* linhas[][3] = {{"1", "Arroz", "25,90"}, {"2", "Feijão", "8,50"}, {"3", "Café", "17,00"}};
        for (auto& l : linhas) {
            QList<QStandardItem*> itens;
            for (const char* c : l)
                itens << new QStandardItem(QString::fromUtf8(c));
            modelo.appendRow(itens);
        }
        form.reset(new TForm(nullptr));
        form->SetBounds(0, 0, 400, 200);
        grade = new TDBGrid(form.get());
        grade->Align(alClient);
        grade->Modelo(&modelo);
    }
    // Declared before the form, so it is destroyed after it: the grid, owned by the form, goes
    // while its model still exists.
    QStandardItemModel modelo;
    std::unique_ptr<TForm> form;
    TDBGrid* grade = nullptr;
};

TEST_F(Grade, ModeloLiberadoAntesDaGradeADeixaVazia)
{
    auto* outro = new QStandardItemModel(2, 1);
    outro->setItem(1, 0, new QStandardItem("segunda"));
    grade->Modelo(outro);
    grade->Row(1);
    EXPECT_EQ(grade->Celula(1, 0), "segunda");
    // The grid does not own its model but must notice its end: the pointer becomes null, the count
    // 0 and the current row -1. The repaint below proves that painting does not reach for the
    // freed model, and a new model brings the rows back.
    delete outro;
    EXPECT_EQ(grade->Modelo(), nullptr);
    EXPECT_EQ(grade->RowCount(), 0);
    EXPECT_EQ(grade->Row(), -1);
    form->Show();
    grade->Widget()->repaint();
    grade->Modelo(&modelo);
    EXPECT_EQ(grade->RowCount(), 3);
    EXPECT_EQ(grade->Celula(2, 1), "Café");
}

TEST_F(Grade, SemColunasMostraTodasDoModelo)
{
    ASSERT_EQ(grade->RowCount(), 3);
    EXPECT_EQ(grade->Celula(1, 1), "Feijão");
    EXPECT_EQ(grade->Celula(2, 2), "17,00");
    EXPECT_EQ(grade->Row(), 0);
}

TEST_F(Grade, ColunasPeloNomeDoCampoEmQualquerOrdem)
{
    auto* preco = grade->Columns().Add();
    preco->FieldName("preco");  // letter case is not significant
    preco->Title().Caption("Preço");
    preco->Alignment(taRightJustify);
    auto* desc = grade->Columns().Add();
    desc->FieldName("DESCRICAO");
    // ESTOQUE is not among the model's headers. The column still takes its place in the grid, with
    // -1 as its model column and empty text, so the columns after it would not shift.
    auto* falta = grade->Columns().Add();
    falta->FieldName("ESTOQUE");
    auto* v = static_cast<QTableView*>(grade->Widget());
    ASSERT_EQ(v->model()->columnCount(), 3);
    EXPECT_EQ(grade->Celula(0, 0), "25,90");
    EXPECT_EQ(grade->Celula(0, 1), "Arroz");
    EXPECT_EQ(grade->Celula(0, 2), "") << "a field the model lacks shows empty";
    EXPECT_EQ(grade->ColunaDoModelo(2), -1);
    EXPECT_EQ(v->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Preço");
    EXPECT_EQ(v->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "DESCRICAO") << "title defaults to the field";
    // The role holds horizontal and vertical flags together, so the horizontal one is masked out
    // before comparing.
    EXPECT_EQ(v->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(grade->Columns().IndexOf("Descricao"), 1);

    desc->Width(120);
    falta->Visible(false);
    EXPECT_EQ(v->columnWidth(1), 120);
    EXPECT_TRUE(v->isColumnHidden(2));
    preco->ReadOnly(true);
    EXPECT_FALSE(v->model()->flags(v->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(v->model()->flags(v->model()->index(0, 1)) & Qt::ItemIsEditable);
    // Removing the price column moves the others down one: DESCRICAO becomes column 0. With two
    // left the valid indexes are 0 and 1, so 2 is the first one past the end, and a failed removal
    // must leave the count at 2.
    grade->Columns().Delete(0);
    EXPECT_EQ(grade->Celula(0, 0), "Arroz");
    for (int fora : {-1, 2}) {
        SCOPED_TRACE(fora);
        EXPECT_THROW(grade->Columns().Delete(fora), std::out_of_range);
    }
    EXPECT_EQ(grade->Columns().Count(), 2);
}

TEST_F(Grade, LinhaAtualEColunaSelecionadaAcompanhamOModelo)
{
    std::vector<int> linhas;
    // The handler is set when row 0 is already current, and the list still begins with 0. Row(2)
    // adds the 2; the refused Row(7) and the two column changes add nothing, which gives {0, 2}.
    grade->AoMudarLinha = [&](int r) { linhas.push_back(r); };
    form->Show();
    grade->Row(2);
    grade->SelectedIndex(1);
    EXPECT_EQ(grade->Row(), 2);
    EXPECT_EQ(grade->SelectedIndex(), 1);
    grade->Row(7);
    EXPECT_EQ(grade->Row(), 2) << "a row out of range changes nothing";
    grade->SelectedIndex(2);
    EXPECT_EQ(linhas, (std::vector<int>{0, 2})) << "a new column on the same row is no row change";
    modelo.insertRow(0, {new QStandardItem("0"), new QStandardItem("Sal"), new QStandardItem("2,00")});
    EXPECT_EQ(grade->RowCount(), 4);
    EXPECT_EQ(grade->Celula(0, 1), "Sal");
    // All four rows go, the inserted one included, and with no row left the current row is -1.
    modelo.removeRows(0, 4);
    EXPECT_EQ(grade->Row(), -1);
}

TEST_F(Grade, TeclasEDuploCliqueVaoAosHandlersDaGrade)
{
    form->Show();
    std::vector<Word> teclas;
    // The key is passed by reference, and setting it to 0 marks it as handled, so the grid does
    // nothing more with it. Return ends here; the down arrow is left as it came and moves the row
    // from 0 to 1.
    grade->OnKeyDown = [&](TObject*, Word& k, TShiftState) {
        teclas.push_back(k);
        if (k == VK_RETURN)
            k = 0;
    };
    grade->SetFocus();
    grade->PressionarTecla(VK_RETURN);
    grade->PressionarTecla(VK_DOWN);
    EXPECT_EQ(teclas, (std::vector<Word>{VK_RETURN, VK_DOWN}));
    EXPECT_EQ(grade->Row(), 1) << "an arrow the handler left moves the row";
}

TEST_F(Grade, CoresDaCelulaPeloHandlerComOEstadoDaLinha)
{
    std::vector<int> selecionadas;
    grade->OnCoresCelula = [&](TObject*, int row, TColumn*, TGridDrawState estado, TColor& fundo, TColor&) {
        if (estado & gdSelected) {
            selecionadas.push_back(row);
            // TColor keeps red in the low byte: 0x954A00 is blue 95, green 4A, red 00, which
            // QColor writes as (00, 4A, 95).
            fundo = TColor(0x954A00);
        } else if (row == 2) {
            fundo = clYellow;
        }
    };
    // With row selection the selected state reaches all the cells of the current row, not just the
    // current cell, so columns 0 and 2 of row 1 are both expected in the handler's colour.
    grade->Options(grade->Options() | dgRowSelect);
    form->Show();
    grade->Row(1);
    const QImage img = grade->Widget()->grab().toImage();
    auto cor = [&](int coluna, int row) {
        const TRect r = grade->CellRect(coluna, row);
        // Sampled 3 pixels in from the right edge at half height, to read the background and not
        // the text at the left or the cell's border.
        return img.pixelColor(r.Right - 3, (r.Top + r.Bottom) / 2);
    };
    EXPECT_EQ(cor(2, 1), QColor(0x00, 0x4A, 0x95)) << "the whole current row with a row-select grid";
    EXPECT_EQ(cor(0, 1), QColor(0x00, 0x4A, 0x95));
    EXPECT_EQ(cor(1, 2), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(cor(1, 0), QColor(0xFF, 0xFF, 0xFF));
    // Without this check the loop below would pass even if the handler had never seen a selected
    // cell.
    ASSERT_FALSE(selecionadas.empty());
    for (int r : selecionadas)
        EXPECT_EQ(r, 1);
}

} // namespace

namespace {

// A grid over a dataset binds its columns by field name, not by the caption the field shows.
TEST(GradeSobreDataSet, ColunasPeloNomeDoCampo)
{
    TVirtualTable t;
    t.FieldDefs().Add("CODIGO", ftInteger);
    t.FieldDefs().Add("NOME", ftString, 30);
    t.CreateDataSet();
    // The label differs from the field name on purpose: a column bound by the caption shown would
    // not find "nome".
    t.FieldByName("NOME").DisplayLabel("Nome do cliente");
    for (const char* nome : {"Ana", "João"}) {
        t.Append();
        t.FieldByName("CODIGO").AsInteger(int(t.RecordCount()) + 1);
        t.FieldByName("NOME").AsString(nome);
        t.Post();
    }
    TDataSetModel m(&t);
    TForm form(nullptr);
    auto* grade = new TDBGrid(&form);
    auto* coluna = grade->Columns().Add();
    // The column is named before the grid has a model, so the binding to the field has to be made
    // when the model arrives.
    coluna->FieldName("nome");
    grade->Modelo(&m);
    EXPECT_EQ(grade->Celula(1, 0), "João");
}

} // namespace

namespace {

class GradeDeDataSet : public testing::Test {
protected:
    void SetUp() override
    {
        t.FieldDefs().Add("CODIGO", ftInteger);
        t.FieldDefs().Add("NOME", ftString, 30);
        t.CreateDataSet();
        for (const char* nome : {"Ana", "Bia", "Caio"}) {
            t.Append();
            t.FieldByName("CODIGO").AsInteger(int(t.RecordCount()) + 1);
            t.FieldByName("NOME").AsString(nome);
            t.Post();
        }
        form.SetBounds(0, 0, 300, 160);
        grade = new TDBGrid(&form);
        grade->Align(alClient);
        grade->Modelo(&m);
    }
    TVirtualTable t;
    // Built on the table above and used by the form's grid below. Members are destroyed in reverse
    // order, so the form goes first, then the model, then the table; changing the order would
    // leave one of them pointing at something already gone.
    TDataSetModel m{&t};
    TForm form{nullptr};
    TDBGrid* grade = nullptr;
};

TEST_F(GradeDeDataSet, GradeEDataSetSeguemOMesmoRegistro)
{
    EXPECT_EQ(grade->DataSet(), &t);
    t.Last();
    EXPECT_EQ(grade->Row(), 2) << "the dataset moved: the grid follows";
    grade->Row(0);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Ana") << "the grid moved: the dataset follows";
    t.Append();
    t.FieldByName("NOME").AsString("Davi");
    t.Post();
    EXPECT_EQ(grade->Row(), 3);
    grade->SelectedIndex(1);
    // Descending by name gives Davi, Caio, Bia, Ana. Davi, the record just posted, moves from row
    // 3 to row 0 and stays current.
    t.IndexFieldNames("NOME:D");
    EXPECT_EQ(grade->Row(), 0) << "a new order: the record that was current";
    EXPECT_EQ(grade->SelectedIndex(), 1) << "the column stays";
    QStandardItemModel outro(1, 1);
    grade->Modelo(&outro);
    EXPECT_EQ(grade->DataSet(), nullptr) << "a model of no dataset";
}

TEST_F(GradeDeDataSet, DesenhoDaCelulaNaTelaDaGrade)
{
    std::vector<int> linhas;
    // With default drawing off, what a cell shows is left to the handler, which sets the canvas
    // colours and then asks for the usual drawing with them. The brush must be set before that
    // call, since it gives the background.
    grade->DefaultDrawing(false);
    grade->OnDrawColumnCell = [&](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState) {
        linhas.push_back(grade->LinhaDesenhada());
        // LinhaDesenhada tells which row is being painted, as the handler receives only the
        // column; row 1 is made yellow and the rest white.
        grade->Canvas().Brush().Color(grade->LinhaDesenhada() == 1 ? clYellow : clWhite);
        grade->Canvas().Font().Color(clBlack);
        grade->DefaultDrawColumnCell(r, col, c, 0);
    };
    form.Show();
    const QImage img = grade->Widget()->grab().toImage();
    const TRect r = grade->CellRect(0, 1);
    EXPECT_EQ(img.pixelColor(r.Right - 3, r.Bottom - 3), QColor(0xFF, 0xFF, 0x00));
    const TRect r0 = grade->CellRect(0, 0);
    EXPECT_EQ(img.pixelColor(r0.Right - 3, r0.Bottom - 3), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), 2), linhas.end());
    EXPECT_EQ(grade->LinhaDesenhada(), -1) << "outside drawing";
}

// A grid that edits nothing, over a dataset written again with as many rows, shows the new values and the current
// record, painting only the cells whose text changed, its screen what the grid painted anew shows; written again
// with another number of rows, it has them.
TEST_F(GradeDeDataSet, GradeSoDeLeituraMostraODataSetReescrito)
{
    grade->ReadOnly(true);
    form.Show();
    auto* v = static_cast<QTableView*>(grade->Widget());
    // Rewrites the table with the controls disabled, so the grid sees one change at the end and
    // not one per record. First and Next leave the second record current before the controls are
    // enabled, which is why row 1 is expected. Events are then processed so that pending updates
    // and paints are done before the checks.
    const auto reescrever = [&](std::initializer_list<const char*> nomes) {
        t.DisableControls();
        t.EmptyTable();
        for (const char* nome : nomes) {
            t.Append();
            // The code depends on the record count alone, so two rewrites with the same number of
            // names give the same codes. From the first to the second, then, the one cell that
            // differs is Eva, now Evaristo.
            t.FieldByName("CODIGO").AsInteger(int(t.RecordCount()) + 10);
            t.FieldByName("NOME").AsString(nome);
            t.Post();
        }
        t.First();
        t.Next();
        t.EnableControls();
        QApplication::processEvents();
    };
    reescrever({"Davi", "Eva", "Fábio"});
    EXPECT_EQ(grade->Celula(0, 1), "Davi");
    EXPECT_EQ(grade->Celula(2, 1), "Fábio");
    EXPECT_EQ(grade->Row(), 1) << "the dataset's current record";
    EXPECT_EQ(v->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    QWidget* janela = v->window();
    // Compares what is on the screen with a fresh painting of the same window. A cell that changed
    // without being repainted would show its old text in the first image and the new one in the
    // second. Both are converted to one format so that the comparison is of pixels alone.
    const auto telaComoPintadaDeNovo = [&](const char* passo) {
        const QImage tela =
            janela->screen()->grabWindow(janela->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(tela, janela->grab().toImage().convertToFormat(QImage::Format_RGB32)) << passo;
    };
    telaComoPintadaDeNovo("the screen as painted anew");
    // Written again with one value changed, the grid paints that cell alone.
    struct Pintado : QObject {
        // The union of the areas of all paint events seen while the filter is installed.
        QRegion regiao;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                regiao += static_cast<QPaintEvent*>(e)->region();
            // False lets the event go on to the viewport, so watching does not stop the painting.
            return false;
        }
    } pintado;
    // A table view paints its cells on the viewport, so the filter goes there and not on the view.
    // It is removed right after the rewrite, before later paints could add to the region.
    v->viewport()->installEventFilter(&pintado);
    reescrever({"Davi", "Evaristo", "Fábio"});
    v->viewport()->removeEventFilter(&pintado);
    EXPECT_EQ(grade->Celula(1, 1), "Evaristo");
    EXPECT_FALSE(pintado.regiao.isEmpty());
    EXPECT_EQ(pintado.regiao.boundingRect(), v->visualRect(v->model()->index(1, 1)));
    telaComoPintadaDeNovo("one value changed");
    // Three rows become four and then one: the row header must follow the count in both
    // directions, not just the cells.
    reescrever({"Gil", "Hugo", "Ivo", "Júlia"});
    EXPECT_EQ(grade->RowCount(), 4);
    EXPECT_EQ(v->verticalHeader()->count(), 4);
    EXPECT_EQ(grade->Celula(3, 1), "Júlia");
    reescrever({"Lia"});
    EXPECT_EQ(v->verticalHeader()->count(), 1);
    EXPECT_EQ(grade->Celula(0, 1), "Lia");
}

// A cell painted from the picture kept of it is the cell painted directly: a painter that fills the text's
// background (with the cell's own colour, changing no pixel) is one the picture is not copied to.
TEST_F(GradeDeDataSet, CelulaCopiadaIgualAPintadaDireto)
{
    form.Show();
    auto* v = static_cast<QTableView*>(grade->Widget());
    for (const int linha : {0, 2}) {
        SCOPED_TRACE("row " + std::to_string(linha));
        const QModelIndex i = v->model()->index(linha, 1);
        QStyleOptionViewItem o;
        o.initFrom(v);
        // The cell is painted at the origin of a pixmap of its own size, so the images compared
        // hold that cell and nothing else.
        o.rect = QRect(QPoint(0, 0), v->visualRect(i).size());
        o.font = v->font();
        o.fontMetrics = v->fontMetrics();
        // Focus is taken out of the state so that no focus mark depends on which widget has the
        // keyboard.
        o.state &= ~QStyle::State_HasFocus;
        const auto pintar = [&](bool direto, QColor fundo) {
            QPixmap p(o.rect.size());
            p.fill(Qt::white);
            QPainter q(&p);
            if (direto) {
                q.setBackgroundMode(Qt::OpaqueMode);
                q.setBackground(fundo);
            }
            v->itemDelegate()->paint(&q, o, i);
            q.end();
            return p.toImage();
        };
        // The first pass also supplies the cell's background, read from its corner pixel. Giving
        // that colour to the direct pass makes its opaque text background invisible, so any
        // difference left comes from the copying.
        const QImage primeira = pintar(false, {});
        const QColor fundo = primeira.pixelColor(0, 0);
        const QImage direta = pintar(true, fundo);
        EXPECT_EQ(primeira, direta);
        EXPECT_EQ(pintar(false, {}), direta) << "copied again";
        // Ink in the cell: its text was painted.
        bool tinta = false;
        // Stops at the first pixel that is not background. Two blank cells would be equal too, and
        // this rules that out.
        for (int y = 0; y < direta.height() && !tinta; ++y)
            for (int x = 0; x < direta.width() && !tinta; ++x)
                tinta = direta.pixelColor(x, y) != fundo;
        EXPECT_TRUE(tinta);
    }
}

TEST_F(GradeDeDataSet, TeclasDoEditorPassamPeloOnKeyDown)
{
    QStandardItemModel editavel(2, 2);
    grade->Modelo(&editavel);
    std::vector<Word> teclas;
    grade->OnKeyDown = [&](TObject*, Word& k, TShiftState) {
        teclas.push_back(k);
        if (k == VK_RETURN)
            k = 0;
    };
    form.Show();
    grade->SetFocus();
    grade->EditorMode(true);
    ASSERT_TRUE(grade->EditorMode());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the editor, the widget that has the keyboard while a cell is edited. The
    // grid's handler must still see the key before the editor acts on it.
    QApplication::sendEvent(grade->Editor(), &enter);
    EXPECT_EQ(teclas, std::vector<Word>{VK_RETURN});
    EXPECT_TRUE(grade->EditorMode()) << "the key the handler took does not close the editor";
    grade->EditorMode(false);
    EXPECT_FALSE(grade->EditorMode());
}

} // namespace

namespace {

// An amount typed into a money cell with the program's decimal comma, whatever the station's language.
TEST(GradeDeValores, ValorDigitadoComVirgulaDecimal)
{
    TVirtualTable t;
    t.FieldDefs().Add("VALOR", ftCurrency);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("VALOR").AsCurrency(Currency());
    t.Post();
    TDataSetModel m(&t);
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 160);
    auto* grade = new TDBGrid(&form);
    grade->Align(alClient);
    // Replaces the whole set of options, leaving just editing and titles on.
    grade->Options(dgEditing | dgTitles);
    grade->Modelo(&m);
    form.Show();
    grade->SetFocus();
    grade->EditorMode(true);
    ASSERT_NE(grade->Editor(), nullptr);
    const std::pair<int, const char*> teclas[] = {
        {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_Comma, ","}, {Qt::Key_5, "5"}, {Qt::Key_0, "0"}};
    for (const auto& [tecla, texto] : teclas) {
        // The event carries the text as well as the key, since the text is what an edit field
        // inserts.
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(grade->Editor(), &e);
    }
    // Leaving edit mode writes the typed text to the field, so it must come before the value is
    // read.
    grade->EditorMode(false);
    // The raw value counts ten-thousandths: 12,50 is 12.5 x 10000 = 125000. Taking the comma for a
    // thousands separator would give 1250 and a raw value a hundred times larger.
    EXPECT_EQ(t.FieldByName("VALOR").AsCurrency(), Currency::DeBruto(125000));
}

} // namespace
