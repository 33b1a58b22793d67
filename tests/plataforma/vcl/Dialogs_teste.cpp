#include "plataforma/vcl/vcl.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFileDialog>
#include <QLabel>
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
        {"Arquivo PDF (*.pdf)|*.pdf|Arquivo texto (*.txt)|*.txt", "Arquivo PDF (*.pdf);;Arquivo texto (*.txt)"},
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

// The dialog the user sees: the toolkit's own texts in Portuguese (the translations the distribution installs,
// loaded at start) and the folder of the work root where the file belongs, never the folder the program was
// started from.
TEST(DialogoDeArquivo, EmPortuguesNaPastaDaRaizDeTrabalho)
{
    const std::string raiz = RaizMervan();
    ASSERT_FALSE(raiz.empty());
    QDir().mkpath(QString::fromStdString(raiz + "/Log"));
    QDir().mkpath(QString::fromStdString(raiz + "/Relatorios"));
    Application->Initialize();
    ASSERT_TRUE(Application->Traduzido()) << "the toolkit's Brazilian Portuguese translations are not installed";

    TSaveDialog d(nullptr);
    d.Title("Salvar relatório");
    d.Filter("Arquivo PDF (*.pdf)|*.pdf|Arquivo texto (*.txt)|*.txt");
    d.FilterIndex(2);
    const struct {
        std::string pasta, arquivo, esperada;
    } casos[] = {
        {"", "relatorio.pdf", raiz},
        {CaminhoWindows(QDir::currentPath().toStdString()), "", raiz},
        {"C:\\Mervan\\Relatorios", "", raiz + "/Relatorios"},
        {"", "C:\\Mervan\\Log\\erros.txt", raiz + "/Log"},
        // A folder not made yet: the nearest one that is, never above the work root.
        {"C:\\Mervan\\Relatorios\\2026\\12", "", raiz + "/Relatorios"},
        {"D:\\Nada\\Aqui", "", raiz},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta + " | " + c.arquivo);
        d.InitialDir(c.pasta);
        d.FileName(c.arquivo);
        EXPECT_EQ(d.PastaInicial(), c.esperada);
        const std::unique_ptr<QFileDialog> q = d.DialogoDoToolkit(nullptr);
        EXPECT_EQ(q->directory().absolutePath().toStdString(), c.esperada);
    }
    const std::unique_ptr<QFileDialog> q = d.DialogoDoToolkit(nullptr);
    EXPECT_EQ(q->windowTitle(), "Salvar relatório");
    EXPECT_EQ(q->selectedNameFilter().toStdString(), "Arquivo texto (*.txt)");
    // The toolkit's own words, as the dialog shows them.
    EXPECT_EQ(q->labelText(QFileDialog::LookIn).toStdString(), "Procurar em:");
    EXPECT_EQ(q->labelText(QFileDialog::Reject).toStdString(), "Cancelar");
    const QLabel* nome = q->findChild<QLabel*>("fileNameLabel");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text().toStdString(), "&Nome do arquivo:");
}

} // namespace
