#include "AmbienteTeste.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using InstanciaUnica = AmbienteWindows;

TEST_F(InstanciaUnica, SegundaCopiaRecusadaEnquantoAPrimeiraSegura)
{
    auto primeira = std::make_unique<TInstanciaUnica>("Caldrivo");
    ASSERT_TRUE(primeira->Adquirir());
    EXPECT_TRUE(primeira->Primeira());
    EXPECT_EQ(primeira->ArquivoTrava(), Raiz() + "/Log/Caldrivo.lock");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(primeira->ArquivoTrava())));

    TInstanciaUnica segunda("Caldrivo");
    EXPECT_FALSE(segunda.Adquirir());
    EXPECT_FALSE(segunda.Primeira());
    EXPECT_EQ(segunda.Recusa(), TInstanciaUnica::TRecusa::OutraCopia);
    EXPECT_FALSE(segunda.Adquirir());  // asking again changes nothing

    TInstanciaUnica outroPrograma("Brivalto");
    EXPECT_TRUE(outroPrograma.Adquirir());

    primeira->Liberar();
    EXPECT_TRUE(segunda.Adquirir());
    segunda.Liberar();

    primeira = std::make_unique<TInstanciaUnica>("Caldrivo");
    ASSERT_TRUE(primeira->Adquirir());
    primeira.reset();  // the lock goes with the object
    EXPECT_TRUE(segunda.Adquirir());
}

TEST_F(InstanciaUnica, CadaRaizTemSuaPropriaCopia)
{
    TInstanciaUnica aqui("Caldrivo");
    ASSERT_TRUE(aqui.Adquirir());
    VariavelTemporaria outra("MERVAN_HOME", (Temporaria() + "/outra").c_str());
    TInstanciaUnica la("Caldrivo");
    EXPECT_TRUE(la.Adquirir());
    EXPECT_NE(la.NomeCanal(), aqui.NomeCanal());
}

// Child side of the next test: takes the lock of its MERVAN_HOME and says what came of it.
TEST(InstanciaUnicaFilho, DizOQueVeioDaTrava)
{
    if (!std::getenv("MERVAN_TESTE_FILHO_TRAVA"))
        GTEST_SKIP() << "only as the child of PastaQueNaoSeGravaNaoEOutraCopia";
    TInstanciaUnica copia("Caldrivo");
    const bool tomada = copia.Adquirir();
    const char* recusa = copia.Recusa() == TInstanciaUnica::TRecusa::OutraCopia    ? "outra copia"
                         : copia.Recusa() == TInstanciaUnica::TRecusa::SemGravacao ? "sem gravacao"
                                                                                    : "nenhuma";
    std::printf("\ntomada=%d recusa=%s pasta=%s\n", tomada, recusa, copia.PastaTrava().c_str());
}

// A lock that cannot be made is no other copy: the folder that could not be written is named.
TEST_F(InstanciaUnica, PastaQueNaoSeGravaNaoEOutraCopia)
{
    namespace fs = std::filesystem;
    // The superuser writes any folder: it runs the child without that power.
    QStringList prefixo;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as root without setpriv: a read-only folder cannot be shown";
        prefixo = {setpriv, "--bounding-set=-dac_override,-dac_read_search", "--"};
    }
    auto filho = [&](const std::string& raiz) {
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("MERVAN_TESTE_FILHO_TRAVA", "1");
        amb.insert("MERVAN_HOME", QString::fromStdString(raiz));
        p.setProcessEnvironment(amb);
        QStringList args = prefixo;
        args << QCoreApplication::applicationFilePath() << "--gtest_filter=InstanciaUnicaFilho.DizOQueVeioDaTrava";
        p.start(args.takeFirst(), args);
        p.waitForFinished(60000);
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        const qsizetype i = saida.indexOf("\ntomada=");
        return i < 0 ? saida.toStdString() : saida.mid(i + 1).section('\n', 0, 0).toStdString();
    };

    const std::string soLeitura = Temporaria() + "/so-leitura";
    fs::create_directories(soLeitura);
    fs::permissions(soLeitura, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string comArquivo = Temporaria() + "/log-e-arquivo";
    fs::create_directories(comArquivo);
    std::ofstream(comArquivo + "/Log") << "not a folder";
    const std::string boa = Temporaria() + "/boa";
    // Bound to its root when made: it holds the lock of boa while the children run.
    const auto viva = [&] {
        VariavelTemporaria aqui("MERVAN_HOME", boa.c_str());
        return std::make_unique<TInstanciaUnica>("Caldrivo");
    }();
    ASSERT_TRUE(viva->Adquirir());
    const struct {
        std::string raiz, visto;
    } casos[] = {
        {soLeitura, "tomada=0 recusa=sem gravacao pasta=" + soLeitura},
        {comArquivo, "tomada=0 recusa=sem gravacao pasta=" + comArquivo + "/Log"},
        {boa, "tomada=0 recusa=outra copia pasta=" + boa + "/Log"},  // held by this live process
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.raiz);
        EXPECT_EQ(filho(c.raiz), c.visto);
    }
    fs::permissions(soLeitura, fs::perms::owner_all);
}

// Runs the event loop until the first copy heard something, or a generous limit passed.
std::vector<std::string> OuvirAvisos(std::vector<std::string>& avisos, size_t quantos)
{
    const QDeadlineTimer limite(10000);
    while (avisos.size() < quantos && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return avisos;
}

TEST_F(InstanciaUnica, SegundaCopiaAvisaAPrimeira)
{
    TInstanciaUnica segunda("Caldrivo");
    EXPECT_FALSE(segunda.AvisarPrimeira("mostrar"));  // nobody listens yet

    TInstanciaUnica primeira("Caldrivo");
    std::vector<std::string> avisos;
    primeira.AoSerChamada([&](const std::string& texto) { avisos.push_back(texto); });
    ASSERT_TRUE(primeira.Adquirir());

    ASSERT_FALSE(segunda.Adquirir());
    EXPECT_TRUE(segunda.AvisarPrimeira("mostrar"));
    EXPECT_EQ(OuvirAvisos(avisos, 1), std::vector<std::string>{"mostrar"});
    EXPECT_TRUE(segunda.AvisarPrimeira());
    EXPECT_EQ(OuvirAvisos(avisos, 2), (std::vector<std::string>{"mostrar", ""}));
}

// Child side of the next test: holds the lock until it is killed.
TEST(InstanciaUnicaFilho, SeguraATravaAteSerMorta)
{
    if (!std::getenv("MERVAN_TESTE_FILHO_INSTANCIA"))
        GTEST_SKIP() << "only as the child of TravaDeCopiaMortaETomada";
    TInstanciaUnica copia("Caldrivo");
    std::printf(copia.Adquirir() ? "\npronto\n" : "\nrecusado\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

TEST_F(InstanciaUnica, TravaDeCopiaMortaETomada)
{
    QProcess filho;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("MERVAN_TESTE_FILHO_INSTANCIA", "1");
    filho.setProcessEnvironment(amb);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=InstanciaUnicaFilho.SeguraATravaAteSerMorta"});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    const QDeadlineTimer limite(60000);
    while (!saida.contains("\npronto\n") && !saida.contains("recusado") && !limite.hasExpired()) {
        filho.waitForReadyRead(500);
        saida += filho.readAll();
    }
    ASSERT_TRUE(saida.contains("\npronto\n")) << saida.toStdString();

    TInstanciaUnica esta("Caldrivo");
    EXPECT_FALSE(esta.Adquirir());  // a live owner in another process keeps it

    filho.kill();
    filho.waitForFinished();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(esta.ArquivoTrava())));  // left behind by the dead copy
    EXPECT_TRUE(esta.Adquirir());

    // The dead copy's socket is gone too: a later copy reaches this one.
    std::vector<std::string> avisos;
    esta.AoSerChamada([&](const std::string& texto) { avisos.push_back(texto); });
    TInstanciaUnica outra("Caldrivo");
    EXPECT_FALSE(outra.Adquirir());
    EXPECT_TRUE(outra.AvisarPrimeira("oi"));
    EXPECT_EQ(OuvirAvisos(avisos, 1), std::vector<std::string>{"oi"});
}

} // namespace
