#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace {

class Edicoes : public testing::Test {
protected:
    void SetUp() override
    {
        form.reset(new TForm(nullptr));
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

TEST_F(Edicoes, MascaraDaPlataformaTextoEExibicao)
{
    const struct {
        const char* mascara;
        const char* definido;
        const char* digitado;
        const char* texto;
        const char* exibido;
    } casos[] = {
        {"99/99/9999;1;_", "12/03/2025", "", "12/03/2025", "12/03/2025"},
        {"99/99/9999;1;_", "", "1203", "12/03/    ", "12/03/____"},          // blanks read as spaces
        {"99999-999;0;_", "01310100", "", "01310100", "01310-100"},        // literals not saved
        {"99999-999;0;_", "", "", "        ", "_____-___"},
        {"(99)99999-9999;1; ", "", "11987654321", "(11)98765-4321", "(11)98765-4321"},
        {">LLL-0A00;1;_", "", "abc1d23", "ABC-1D23", "ABC-1D23"},          // a plate, upper-cased
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.definido + c.digitado);
        auto* e = new TMaskEdit(form.get());
        e->EditMask(c.mascara);
        e->SetFocus();
        if (*c.definido)
            e->Text(c.definido);
        e->Digitar(c.digitado);
        EXPECT_EQ(e->Text(), c.texto);
        EXPECT_EQ(e->EditText(), c.exibido);
        delete e;
    }
}

TEST_F(Edicoes, CampoDeDinheiroMostraComMilharesForaDoFoco)
{
    auto* v = new TCurrencyEdit(form.get());
    auto* outro = new TEdit(form.get());
    v->Value(Currency::DeBruto(12345050));  // 1234.505
    EXPECT_EQ(v->Text(), "1.234,51");
    EXPECT_EQ(v->Value().Bruto(), 12345100) << "the value is what the field shows";
    v->SetFocus();
    EXPECT_EQ(v->Text(), "1234,51");
    v->SelectAll();
    v->Digitar("9,999");
    outro->SetFocus();
    EXPECT_EQ(v->Text(), "10,00");
    v->DecimalPlaces(0);
    EXPECT_EQ(v->Text(), "10");
    EXPECT_EQ(v->AsInteger(), 10);
}

TEST_F(Edicoes, CampoDeDinheiroTrocaOValorPeloQueSeDigitaAoChegar)
{
    auto* v = new TCurrencyEdit(form.get());
    auto* outro = new TEdit(form.get());
    outro->SetFocus();
    v->SetFocus();
    v->Digitar("25");
    outro->SetFocus();
    EXPECT_EQ(v->Text(), "25,00") << "not 0,0025";
}

TEST_F(Edicoes, CampoDeDataVazioValeZeroEDataInexistenteFalha)
{
    auto* d = new TDateEdit(form.get());
    EXPECT_EQ(d->Date(), 0);
    d->Date(EncodeDate(2026, 2, 5));
    EXPECT_EQ(d->Text(), "05/02/2026");
    EXPECT_EQ(d->Date(), EncodeDate(2026, 2, 5));
    for (const char* ruim : {"31/02/2026", "12/03/20"}) {
        SCOPED_TRACE(ruim);
        d->Text(ruim);
        EXPECT_THROW(d->Date(), EConvertError);
    }
    d->Date(0);
    EXPECT_EQ(d->Date(), 0);
}

TEST_F(Edicoes, OnChangeDoCampoPorCodigoEPorDigitacao)
{
    auto* e = new TEdit(form.get());
    std::vector<std::string> vistos;
    e->OnChange = [&](TObject*) { vistos.push_back(e->Text()); };
    e->Text("a");
    e->Text("a");  // the same text changes nothing
    e->CharCase(ecUpperCase);
    e->SetFocus();
    e->Digitar("b");
    e->MaxLength(2);
    e->Digitar("c");
    EXPECT_EQ(vistos, (std::vector<std::string>{"a", "A", "AB"}));
    EXPECT_EQ(e->Text(), "AB");
}

// The length holds back keys only: a longer text set by the program stays whole and can be shortened from the keys,
// not lengthened; the currency edit keeps both its rule and the length.
TEST_F(Edicoes, MaxLengthSeguraTeclasNaoOTextoDoPrograma)
{
    auto* e = new TEdit(form.get());
    e->MaxLength(3);
    e->Text("ABCDEF");
    EXPECT_EQ(e->Text(), "ABCDEF");
    e->SetFocus();
    e->SelStart(6);
    e->Digitar("G");
    EXPECT_EQ(e->Text(), "ABCDEF");
    QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(e->Widget(), &apagar);
    EXPECT_EQ(e->Text(), "ABCDE");
    e->Text("");
    e->Digitar("xyzw");
    EXPECT_EQ(e->Text(), "xyz");
    EXPECT_EQ(e->MaxLength(), 3);

    auto* v = new TCurrencyEdit(form.get());
    v->MaxLength(5);
    v->Text("");
    v->SetFocus();
    v->Digitar("12a3,456");
    EXPECT_EQ(v->Text(), "123,4");
}

// Keys reach an edit as they reach a line edit of the toolkit: each leaves the same text, cursor and selection and
// tells of the same edits, typed, moved over, selected, undone and redone, up to the length, and in a read-only edit.
TEST_F(Edicoes, TeclasNoCampoComoNumCampoDoToolkit)
{
    auto* e = new TEdit(form.get());
    auto* q = static_cast<QLineEdit*>(e->Widget());
    QLineEdit referencia(form->Widget());
    referencia.show();
    int editadas = 0, editadasNaReferencia = 0;
    QObject::connect(q, &QLineEdit::textEdited, [&] { ++editadas; });
    QObject::connect(&referencia, &QLineEdit::textEdited, [&] { ++editadasNaReferencia; });
    const Qt::KeyboardModifiers nada = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                                teclado = Qt::KeypadModifier;
    const struct {
        int tecla;
        Qt::KeyboardModifiers modificadores;
        const char* texto;
    } teclas[] = {
        {Qt::Key_A, nada, "a"},
        {Qt::Key_B, shift, "B"},
        {Qt::Key_5, teclado, "5"},
        {Qt::Key_6, shift | teclado, "6"},
        {Qt::Key_Space, nada, " "},
        {Qt::Key_Ccedilla, nada, "ç"},
        {Qt::Key_Left, nada, ""},
        {Qt::Key_Left, shift, ""},
        {Qt::Key_C, nada, "c"},
        {Qt::Key_Home, nada, ""},
        {Qt::Key_D, shift, "D"},
        {Qt::Key_Z, ctrl, "\x1a"},
        {Qt::Key_Z, ctrl, "\x1a"},
        {Qt::Key_Z, ctrl | shift, "\x1a"},
        {Qt::Key_A, ctrl, "\x01"},
        {Qt::Key_E, nada, "e"},
        {Qt::Key_Backspace, nada, "\b"},
        {Qt::Key_F, nada, "f"},
    };
    const auto teclar = [&](QWidget* w, int tecla, Qt::KeyboardModifiers m, const QString& t) {
        QKeyEvent press(QEvent::KeyPress, tecla, m, t);
        QApplication::sendEvent(w, &press);
        QKeyEvent solta(QEvent::KeyRelease, tecla, m, t);
        QApplication::sendEvent(w, &solta);
    };
    const auto comparar = [&](const std::string& passo) {
        SCOPED_TRACE(passo);
        EXPECT_EQ(q->text(), referencia.text());
        EXPECT_EQ(q->cursorPosition(), referencia.cursorPosition());
        EXPECT_EQ(q->selectedText(), referencia.selectedText());
        EXPECT_EQ(editadas, editadasNaReferencia);
    };
    for (const auto& k : teclas) {
        for (QWidget* w : {static_cast<QWidget*>(q), static_cast<QWidget*>(&referencia)})
            teclar(w, k.tecla, k.modificadores, QString::fromUtf8(k.texto));
        comparar("key " + QKeySequence(k.tecla | int(k.modificadores)).toString().toStdString());
    }
    e->MaxLength(q->text().size() + 1);
    referencia.setMaxLength(referencia.text().size() + 1);
    e->ReadOnly(true);
    referencia.setReadOnly(true);
    for (QWidget* w : {static_cast<QWidget*>(q), static_cast<QWidget*>(&referencia)})
        teclar(w, Qt::Key_X, nada, "x");
    comparar("read-only");
    e->ReadOnly(false);
    referencia.setReadOnly(false);
    for (const char* c : {"x", "y"})
        for (QWidget* w : {static_cast<QWidget*>(q), static_cast<QWidget*>(&referencia)})
            teclar(w, Qt::Key_X, nada, c);
    comparar("length");
    EXPECT_GT(editadas, 10);
}

// An edit's background and frame, drawn once and copied after, are the pixels the application's style draws, in
// each look of the edit.
TEST_F(Edicoes, FundoEMolduraDoCampoComoOsDoEstilo)
{
    auto* e = new TEdit(form.get());
    e->SetBounds(10, 10, 150, 24);
    e->Text("7891234567895");
    new TEdit(form.get());
    auto* q = static_cast<QLineEdit*>(e->Widget());
    const auto comparar = [&](const char* aparencia) {
        SCOPED_TRACE(aparencia);
        const QImage primeira = q->grab().toImage();
        const QImage copiada = q->grab().toImage();
        QStyle* proprio = q->style();
        q->setStyle(QApplication::style());
        const QImage doEstilo = q->grab().toImage();
        q->setStyle(proprio);
        EXPECT_EQ(primeira, doEstilo);
        EXPECT_EQ(copiada, doEstilo);
    };
    comparar("plain");
    e->SetFocus();
    comparar("focused");
    e->Color(clYellow);
    comparar("coloured");
    e->Enabled(false);
    comparar("disabled");
}

TEST_F(Edicoes, ComboListaEIndice)
{
    auto* c = new TComboBox(form.get());
    int mudancas = 0;
    c->OnChange = [&](TObject*) { ++mudancas; };
    c->Items().Add("Dinheiro");
    c->Items().Add("Cartão");
    c->Items().Add("PIX");
    EXPECT_EQ(c->ItemIndex(), -1);
    c->ItemIndex(1);
    EXPECT_EQ(c->Text(), "Cartão");
    c->Style(csDropDownList);
    c->Text("pix");
    EXPECT_EQ(c->ItemIndex(), 2);
    c->Text("Cheque");
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(mudancas, 0) << "choices by code fire no OnChange";
    c->ItemIndex(1);
    c->Items().Add("Cheque");
    EXPECT_EQ(c->ItemIndex(), 1) << "an item added keeps the choice";
    EXPECT_EQ(c->Text(), "Cartão");
    c->Items().Delete(1);
    EXPECT_EQ(c->ItemIndex(), -1) << "the chosen item is gone";
    c->Items().Insert(1, "Cartão");
    const struct { const char* texto; int indice; } procuras[] = {
        {"CARTÃO", 1}, {"cartão", 1}, {"dinheiro", 0}, {"CARTAO", -1}, {"PIX ", -1},
    };
    for (const auto& p : procuras) {
        SCOPED_TRACE(p.texto);
        EXPECT_EQ(c->Items().IndexOf(p.texto), p.indice);
    }
    c->Items().Clear();
    EXPECT_EQ(c->Items().Count(), 0);
}

TEST_F(Edicoes, ListasGuardamMarcasEItemAtualAoMudarOsItens)
{
    auto* l = new TCheckListBox(form.get());
    auto marcas = [&] {
        std::string r;
        for (int i = 0; i < l->Count(); ++i)
            r += l->Items()[i] + (l->Checked(i) ? "+ " : "- ");
        return r;
    };
    l->Items().Add("A");
    l->Checked(0, true);
    l->Items().Add("B");
    l->Items().Add("C");
    l->Checked(2, true);
    l->ItemIndex(1);
    const struct {
        std::function<void()> mudanca;
        const char* marcas;
        int atual;
    } passos[] = {
        {[&] { l->Items().Add("D"); }, "A+ B- C+ D- ", 1},
        {[&] { l->Items().Insert(1, "X"); }, "A+ X- B- C+ D- ", 2},
        {[&] { l->Items().Delete(0); }, "X- B- C+ D- ", 1},
        {[&] { l->Items().Strings(1, "Y"); }, "X- Y- C+ D- ", -1},  // the current item was replaced
        {[&] { l->Items().Clear(); }, "", -1},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.marcas);
        p.mudanca();
        EXPECT_EQ(marcas(), p.marcas);
        EXPECT_EQ(l->ItemIndex(), p.atual);
    }
}

TEST_F(Edicoes, MemoLinhasETexto)
{
    auto* m = new TMemo(form.get());
    m->Lines().Add("primeira");
    m->Lines().Add("segunda");
    EXPECT_EQ(m->Text(), "primeira\r\nsegunda");
    EXPECT_EQ(m->Lines().Text(), "primeira\r\nsegunda\r\n");
    m->SetFocus();
    m->Digitar("!");
    ASSERT_EQ(m->Lines().Count(), 2);
    m->Text("a\r\nb\r\nc");
    EXPECT_EQ(m->Lines()[2], "c");
    m->Lines().Delete(0);
    EXPECT_EQ(m->Text(), "b\r\nc");
}

TEST_F(Edicoes, CaixaDeMarcarDisparaOnClickSoNaMudanca)
{
    auto* c = new TCheckBox(form.get());
    int cliques = 0;
    c->OnClick = [&](TObject*) { ++cliques; };
    c->Checked(true);
    c->Checked(true);
    c->Checked(false);
    EXPECT_EQ(cliques, 2);
    c->AllowGrayed(true);
    c->State(cbGrayed);
    EXPECT_EQ(c->State(), cbGrayed);
    EXPECT_FALSE(c->Checked());
}

TEST_F(Edicoes, RotuloTextoSimplesQuebraEAutoTamanho)
{
    auto* l = new TLabel(form.get());
    l->Caption("<Html>não é página</Html>");
    EXPECT_EQ(static_cast<QLabel*>(l->Widget())->textFormat(), Qt::PlainText);
    const int curto = (l->Caption("Curto"), l->Width());
    l->Caption("Um texto bem mais comprido");
    EXPECT_GT(l->Width(), curto);
    l->AutoSize(false);
    l->Width(60);
    l->WordWrap(true);
    l->AutoSize(true);
    EXPECT_EQ(l->Width(), 60) << "a wrapping label keeps its width and grows down";
    EXPECT_GT(l->Height(), static_cast<QLabel*>(l->Widget())->fontMetrics().height());
}

} // namespace
