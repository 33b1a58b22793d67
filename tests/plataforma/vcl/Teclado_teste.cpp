#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#if __has_include(<QTest>)
#include <QTest>
#define MERVAN_COM_QTEST 1
#endif

namespace {

// Every printable character of the Windows code page, in UTF-8; comEspacos false: without the blanks.
std::string CaracteresDaPagina(bool comEspacos)
{
    std::string r;
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;  // DEL and the five bytes the code page leaves undefined
        if (!comEspacos && (b == 0x20 || b == 0xA0 || b == 0xAD))
            continue;  // blanks and the soft hyphen, which a mask position does not take
        r += Cp1252ParaUtf8(std::string(1, char(b)));
    }
    return r;
}

#ifdef MERVAN_COM_QTEST
// Real (spontaneous) key events carrying their text, as the window system's keyboard makes them: the key code of
// a Latin-1 character is its capital, other characters come with no known key.
void Teclar(QWidget* w, const std::string& texto)
{
    for (const QChar ch : QString::fromStdString(texto)) {
        const char16_t m = ch.toUpper().unicode();
        const auto tecla = m < 0x100 ? Qt::Key(m) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, tecla, QString(ch), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

class Teclado : public testing::Test {
protected:
    void SetUp() override
    {
        form.reset(new TForm(nullptr));
        form->SetBounds(0, 0, 600, 300);
    }
    std::unique_ptr<TForm> form;
};

TEST_F(Teclado, TodoCaractereDaPaginaChegaAoCampoAoMascaradoEACelula)
{
    const std::string todos = CaracteresDaPagina(true);
    auto* e = new TEdit(form.get());
    e->MaxLength(0);
    std::string teclasVistas;
    e->OnKeyPress = [&](TObject*, Char&) { teclasVistas += "."; };
    form->Show();
    e->SetFocus();
    Teclar(e->Widget(), todos);
    EXPECT_EQ(e->Text(), todos);
    EXPECT_EQ(teclasVistas.size(), QString::fromStdString(todos).size()) << "each character passes OnKeyPress";

    const std::string semBrancos = CaracteresDaPagina(false);
    auto* m = new TMaskEdit(form.get());
    m->EditMask(std::string(QString::fromStdString(semBrancos).size(), 'c') + ";1; ");
    m->SetFocus();
    Teclar(m->Widget(), semBrancos);
    EXPECT_EQ(m->Text(), semBrancos);
    delete e;
    delete m;

    TVirtualTable t;
    t.FieldDefs().Add("NOME", ftString, 400);
    t.CreateDataSet();
    t.Append();
    t.Post();
    TDataSetModel modelo(&t);
    auto* grade = new TDBGrid(form.get());
    grade->Align(alClient);
    grade->Modelo(&modelo);
    grade->SetFocus();
    grade->EditorMode(true);
    ASSERT_TRUE(grade->Editor());
    Teclar(grade->Editor(), todos);
    grade->EditorMode(false);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), todos);
}

TEST_F(Teclado, MascaraVaziaFocadaRecebeOsDigitosDoInicio)
{
    form->Show();
    auto* outro = new TEdit(form.get());
    auto* m = new TMaskEdit(form.get());
    m->EditMask("!\\(99\\)9999-9999;1;_");
    outro->SetFocus();
    QApplication::processEvents();
    // Emptied by the program, then reached by the program: the caret was left after the blanks.
    m->Text("");
    m->SetFocus();
    QApplication::processEvents();
    Teclar(m->Widget(), "1133334444");
    EXPECT_EQ(m->Text(), "(11)3333-4444");
}

TEST_F(Teclado, OnKeyDownVeOCodigoDaTeclaDoTecladoBrasileiro)
{
    auto* e = new TEdit(form.get());
    Word visto = 0;
    e->OnKeyDown = [&](TObject*, Word& k, TShiftState) { visto = k; };
    form->Show();
    e->SetFocus();
    const struct {
        const char* c;
        Word vk;
    } casos[] = {
        {"a", 'A'}, {"Z", 'Z'}, {"7", '7'}, {"@", '2'}, {"!", '1'}, {"(", '9'}, {"%", '5'},
        {"ç", 0xBA}, {"Ç", 0xBA}, {"'", 0xC0}, {"\"", 0xC0}, {";", 0xBF}, {":", 0xBF}, {"/", 0xC1},
        {"?", 0xC1}, {"-", 0xBD}, {"=", 0xBB}, {",", 0xBC}, {".", 0xBE}, {"[", 0xDD}, {"]", 0xDC},
        {"~", 0xDE}, {"\\", 0xE2}, {"á", 'A'}, {"Õ", 'O'}, {"ü", 'U'}, {"€", 'E'}, {"§", 0xBB},
        {"²", '2'}, {"º", 0xDC}, {"ª", 0xDD}, {"°", 0xC1}, {"‰", 0xE7}, {"ß", 0xE7}, {" ", VK_SPACE},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.c);
        visto = 0;
        Teclar(e->Widget(), c.c);
        EXPECT_EQ(visto, c.vk);
    }
    // A dead key types nothing by itself and is not lost: its code reaches the handler.
    e->Clear();
    visto = 0;
    QTest::sendKeyEvent(QTest::Click, e->Widget(), Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
    EXPECT_EQ(visto, 0xDB);
    QTest::sendKeyEvent(QTest::Click, e->Widget(), Qt::Key_AltGr, QString(), Qt::NoModifier);
    EXPECT_EQ(visto, VK_MENU);
    Teclar(e->Widget(), "é");
    EXPECT_EQ(e->Text(), "é");
}

TEST_F(Teclado, TeclaQueOHandlerZeraNaoChega)
{
    auto* e = new TEdit(form.get());
    e->OnKeyDown = [](TObject*, Word& k, TShiftState) {
        if (k == 0xC0)  // the quote key
            k = 0;
    };
    form->Show();
    e->SetFocus();
    Teclar(e->Widget(), "O'Brien");
    EXPECT_EQ(e->Text(), "OBrien");
}
#endif

} // namespace
