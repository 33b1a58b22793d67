#include "plataforma/vcl/vcl.h"
#include <gtest/gtest.h>
#include <memory>
#if __has_include(<QTest>)
#include <QTest>
#define MERVAN_COM_QTEST 1
#endif

namespace {

TEST(DialogoDeArquivo, FiltroDaPlataformaViraODoToolkit)
{
    const struct {
        const char* vcl;
        const char* qt;
    } casos[] = {
        {"Textos|*.txt", "Textos (*.txt)"},
        {"Planilhas|*.xls;*.xlsx|Todos|*.*", "Planilhas (*.xls *.xlsx);;Todos (*.*)"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vcl);
        EXPECT_EQ(TOpenDialog::FiltroDoToolkit(c.vcl), c.qt);
    }
}

TEST(DialogoDeArquivo, RespondidoPeloTesteConfirmandoOuCancelando)
{
    ModalTeste::Escopo escopo;
    TSaveDialog d(nullptr);
    d.FileName("/tmp/x/relatorio.csv");
    ModalTeste::Registrar<TSaveDialog>([](TSaveDialog& s) {
        EXPECT_EQ(s.FileName(), "/tmp/x/relatorio.csv");
        s.FileName("/tmp/y/novo.csv");
        s.Confirmar();
    });
    ModalTeste::Registrar<TSaveDialog>([](TSaveDialog&) {});
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(d.FileName(), "/tmp/y/novo.csv");
    EXPECT_FALSE(d.Execute());
    TOpenDialog abrir(nullptr);
    EXPECT_THROW(abrir.Execute(), EModalTeste) << "a save answer does not answer an open dialog";
}

TEST(CaixaDeEntrada, OkDevolveOTextoECancelarMantemOValor)
{
    ModalTeste::Escopo escopo;
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
        EXPECT_EQ(c.Caption(), "Email");
        EXPECT_EQ(c.lblPrompt->Caption(), "Digite:");
        EXPECT_EQ(c.edtValor->Text(), "antes");
        c.Responder("depois");
    });
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
        c.edtValor->Text("digitado e cancelado");
        c.Cancelar();
    });
    std::string v = "antes";
    EXPECT_TRUE(InputQuery("Email", "Digite:", v));
    EXPECT_EQ(v, "depois");
    EXPECT_FALSE(InputQuery("Email", "Digite:", v));
    EXPECT_EQ(v, "depois");
}

#ifdef MERVAN_COM_QTEST
TEST(BloqueioDeEntrada, TeclasDoUsuarioNaoChegamEAsDoCodigoSim)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* e = new TEdit(f.get());
    f->Show();
    e->SetFocus();
    QTest::keyClicks(e->Widget(), "ab");
    EXPECT_EQ(e->Text(), "ab");
    Application->BloquearEntrada(true);
    Application->BloquearEntrada(true);
    EXPECT_TRUE(Application->EntradaBloqueada());
    QTest::keyClicks(e->Widget(), "cd");
    EXPECT_EQ(e->Text(), "ab");
    e->Digitar("z");  // events sent by code still arrive
    EXPECT_EQ(e->Text(), "abz");
    Application->BloquearEntrada(false);
    QTest::keyClicks(e->Widget(), "e");
    EXPECT_EQ(e->Text(), "abze");
}

TEST(TeclasReais, AtalhoDoBotaoEEnterNoCampoComoOUsuarioDigita)
{
    // Real key events pass the toolkit's shortcut map: Alt+S reaches the button at once.
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* e = new TEdit(f.get());
    auto* sim = new TButton(f.get());
    sim->Caption("&Sim");
    auto* ok = new TButton(f.get());
    ok->Caption("OK");
    ok->Default(true);
    std::string cliques;
    sim->OnClick = [&](TObject*) { cliques += "S"; };
    ok->OnClick = [&](TObject*) { cliques += "O"; };
    f->Show();
    e->SetFocus();
    QTest::keyClick(e->Widget(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(e->Widget(), Qt::Key_Return);
    EXPECT_EQ(cliques, "SO");
}
#endif

} // namespace
