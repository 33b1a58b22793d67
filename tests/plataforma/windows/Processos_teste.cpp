#include "AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Processos.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

class Processos : public AmbienteWindows {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Raiz()))); }

    QString EmRaiz(const QString& nome) const { return QString::fromStdString(Raiz()) + "/" + nome; }

    void Roteiro(const QString& nome, const QByteArray& corpo)
    {
        QFile f(EmRaiz(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + corpo + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }

    static QByteArray Ler(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Processos, EsperaERetornaOCodigoDeSaida)
{
    Roteiro("texto.txt", "");
    QFile(EmRaiz("texto.txt")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const struct { const char* programa; std::vector<std::string> args; ResultadoProcesso::Estado estado; int codigo; } casos[] = {
        {"/bin/sh", {"-c", "exit 0"}, ResultadoProcesso::Terminou, 0},
        {"/bin/sh", {"-c", "exit 3"}, ResultadoProcesso::Terminou, 3},
        {"/bin/sh", {"-c", "exit 255"}, ResultadoProcesso::Terminou, 255},
        {"/bin/sh", {"-c", "kill -9 $$"}, ResultadoProcesso::Caiu, -1},            // a crash is no exit code
        {"C:\\Mervan\\NaoExiste.exe", {}, ResultadoProcesso::NaoIniciou, -1},
        {"programa-que-nao-existe", {}, ResultadoProcesso::NaoIniciou, -1},
        {"C:\\Mervan\\texto.txt", {}, ResultadoProcesso::NaoIniciou, -1},          // not executable
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa + (c.args.empty() ? std::string() : " " + c.args.back()));
        const ResultadoProcesso r = Processo_ExecutarEsperar(c.programa, c.args);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(r.codigo, c.codigo);
    }
}

TEST_F(Processos, PassadoOLimiteOProcessoEMortoENaoFicaRodando)
{
    // A program of its own name, found by name afterwards: nothing to write first that a loaded machine could
    // leave unwritten when the limit comes. The name is this run's own: another run's copy is not this one.
    const QString nome = QStringLiteral("caldrivo_teste_limite_%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable("sleep"), EmRaiz(nome)));
    const ResultadoProcesso r = Processo_ExecutarEsperar(EmRaiz(nome).toStdString(), {"30"}, 200);
    EXPECT_EQ(r.estado, ResultadoProcesso::TempoEsgotado);
    EXPECT_FALSE(Processo_Ativo(nome.toStdString())) << "still running";
}

TEST_F(Processos, ArgumentosChegamComoEstaoSemShell)
{
    const QString saida = EmRaiz("args.txt");
    const std::vector<std::string> args = {
        "-c", "printf '%s|' \"$@\" > \"$0\"", saida.toStdString(),
        "a b", "$HOME", "*", "\"q\"", "x;rm -rf y", "", "C:\\Mervan\\Log",
    };
    const ResultadoProcesso r = Processo_ExecutarEsperar("/bin/sh", args);
    ASSERT_EQ(r.estado, ResultadoProcesso::Terminou);
    EXPECT_EQ(Ler(saida).toStdString(), "a b|$HOME|*|\"q\"|x;rm -rf y||C:\\Mervan\\Log|");
}

TEST_F(Processos, PastaDeTrabalhoEProgramaComNomeDoWindows)
{
    ASSERT_TRUE(QDir().mkpath(EmRaiz("Log")));
    Roteiro("Brivalto", "pwd > \"$1\"; exit 7");
    const std::string saida = EmRaiz("pwd.txt").toStdString();
    const ResultadoProcesso r = Processo_ExecutarEsperar("c:\\mervan\\BRIVALTO.EXE", {saida}, -1, "C:\\Mervan\\log");
    ASSERT_EQ(r.estado, ResultadoProcesso::Terminou);
    EXPECT_EQ(r.codigo, 7);
    EXPECT_EQ(Ler(QString::fromStdString(saida)).trimmed().toStdString(), Raiz() + "/Log");
}

TEST_F(Processos, ProgramaAchadoPeloNomeDoWindows)
{
    Roteiro("Brivalto", "exit 0");
    Roteiro("Exato.exe", "exit 0");
    const std::string sh = QStandardPaths::findExecutable("sh").toStdString();
    const struct { const char* programa; std::string arquivo; } casos[] = {
        {"C:\\Mervan\\Brivalto.exe", EmRaiz("Brivalto").toStdString()},
        {"c:\\MERVAN\\brivalto.EXE", EmRaiz("Brivalto").toStdString()},
        {"C:\\Mervan\\Brivalto", EmRaiz("Brivalto").toStdString()},
        {"C:\\Mervan\\Exato.exe", EmRaiz("Exato.exe").toStdString()},   // a file really named .exe comes first
        {"C:\\Mervan\\Nada.exe", EmRaiz("Nada.exe").toStdString()},
        {"sh.exe", sh},
        {"SH.EXE", sh},
        {"nada-disso.exe", "nada-disso.exe"},
        {"/bin/sh", "/bin/sh"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        EXPECT_EQ(Processo_Programa(c.programa), c.arquivo);
    }
}

TEST_F(Processos, IniciadoSemEsperarSegueSozinho)
{
    const QString marca = EmRaiz("marca.txt");
    long long pid = 0;
    ASSERT_TRUE(Processo_IniciarSolto("/bin/sh", {"-c", "echo $$ > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"",
                                                  marca.toStdString()}, "", &pid));
    EXPECT_GT(pid, 0);
    const QDeadlineTimer limite(10000);
    while (!QFile::exists(marca) && !limite.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_FALSE(Processo_IniciarSolto("C:\\Mervan\\NaoExiste.exe", {}));
}

TEST(Processo_DividirLinha, RegrasDaLinhaDeComandoDoWindows)
{
    using V = std::vector<std::string>;
    const struct { const char* linha; V itens; } casos[] = {
        {"winrar.exe x \"C:\\a b.rar\" \"C:\\dest\\\"", V{"winrar.exe", "x", "C:\\a b.rar", "C:\\dest\""}},
        {"\"C:\\Program Files\\x.exe\"  a\tb ", V{"C:\\Program Files\\x.exe", "a", "b"}},
        {"p a\\\\\"b c\" d", V{"p", "a\\b c", "d"}},      // 2 backslashes + quote: one backslash, quote opens
        {"p a\\\\\\\"b", V{"p", "a\\\"b"}},                 // 3 backslashes + quote: one backslash, literal quote
        {"p C:\\Mervan\\Log\\", V{"p", "C:\\Mervan\\Log\\"}}, // backslashes not before a quote are literal
        {"p \"\" x", V{"p", "", "x"}},                      // an empty argument
        {"p \"a\"\"b\"", V{"p", "a\"b"}},                   // "" inside quotes
        {"p ab\"c d\"e", V{"p", "abc de"}},
        {"C:\\Mervan\\openssl.exe", V{"C:\\Mervan\\openssl.exe"}},
        {"   ", V{}},
        {"", V{}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(Processo_DividirLinha(c.linha), c.itens);
    }
}

TEST_F(Processos, ProcessoAtivoPeloNomeDoPrograma)
{
    // Longer than the 15 characters the kernel keeps as the process name; this run's own, so that another run
    // at the same time neither finds this one nor is found.
    const std::string base = "caldrivo_teste_" + std::to_string(QCoreApplication::applicationPid());
    const std::string n = base + "_processo";
    const QString nome = QString::fromStdString(n);
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable("sleep"), EmRaiz(nome)));
    QProcess proc;
    proc.start(EmRaiz(nome), {"30"});
    ASSERT_TRUE(proc.waitForStarted());

    const std::string maiusculas = nome.toUpper().toStdString();
    const struct { std::string nome; bool ativo; } casos[] = {
        {n, true},
        {maiusculas + ".EXE", true},
        {maiusculas.substr(0, 1) + n.substr(1) + ".exe", true},
        {EmRaiz(nome).toStdString(), false},                     // a path matches nothing
        {"C:\\Mervan\\" + n + ".exe", false},
        {n.substr(0, 15), false},                                // the kernel's cut name is not the name
        {n + "_2", false},
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Processo_Ativo(c.nome), c.ativo);
    }
    proc.kill();
    proc.waitForFinished();
    EXPECT_FALSE(Processo_Ativo(n));
}

} // namespace
