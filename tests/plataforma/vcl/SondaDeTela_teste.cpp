// What the screen probe writes of the program: a typed password never, a box's text always.
#include "plataforma/vcl/SondaDeTela.h"
#include "plataforma/vcl/vcl.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The probe's file once it holds linha (it is rewritten twenty times a second); what it holds otherwise.
std::string EsperarLinha(const QString& arquivo, const std::string& linha)
{
    std::string texto;
    const QDeadlineTimer limite(5000);
    while (!limite.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly))
            texto = f.readAll().toStdString();
        if (texto.find(linha + "\n") != std::string::npos)
            break;
    }
    return texto;
}

TEST(SondaDeTela, SenhaMascaradaComoNaTelaEORotuloDaCaixa)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("sonda");
    qputenv("MERVAN_SONDA_TELA", arquivo.toUtf8());
    SondaDeTela_Iniciar();

    auto form = std::make_unique<TForm>(nullptr);
    form->Show();
    auto* senha = new TEdit(form.get());
    senha->Parent(form.get());
    senha->PasswordChar('*');
    senha->SetFocus();
    senha->Text("s3cr3t");
    form->Widget()->activateWindow();
    const QString mascara = static_cast<QLineEdit*>(senha->Widget())->displayText();
    ASSERT_EQ(mascara.size(), 6);

    const std::string visto = EsperarLinha(arquivo, "mascarado=1");
    EXPECT_NE(visto.find("texto=" + mascara.toStdString() + "\n"), std::string::npos) << visto;
    EXPECT_EQ(visto.find("s3cr3t"), std::string::npos) << visto;

    // A plain field shows what it holds, without the mark.
    auto* nome = new TEdit(form.get());
    nome->Parent(form.get());
    nome->SetFocus();
    nome->Text("GERENTE");
    const std::string simples = EsperarLinha(arquivo, "texto=GERENTE");
    EXPECT_NE(simples.find("texto=GERENTE\n"), std::string::npos) << simples;
    EXPECT_EQ(simples.find("mascarado="), std::string::npos) << simples;

    // A modal box: each of its labels, its lines joined.
    QDialog caixa(form->Widget());
    caixa.setWindowTitle("Erro");
    auto* layout = new QVBoxLayout(&caixa);
    layout->addWidget(new QLabel("O arquivo não existe.\nVerifique a pasta."));
    caixa.setModal(true);
    caixa.show();
    caixa.activateWindow();
    const std::string modal = EsperarLinha(arquivo, "rotulo=O arquivo não existe. Verifique a pasta.");
    EXPECT_NE(modal.find("modal=Erro\n"), std::string::npos) << modal;
    EXPECT_NE(modal.find("rotulo=O arquivo não existe. Verifique a pasta.\n"), std::string::npos) << modal;
    caixa.hide();
    // Without the variable the probe stops at its next tick: a later start writes to its own file.
    qunsetenv("MERVAN_SONDA_TELA");
    const QDeadlineTimer parada(500);
    while (!parada.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace
