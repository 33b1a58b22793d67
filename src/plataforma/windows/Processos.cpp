// Processos.cpp - outside programs through QProcess, running programs through /proc.
#include "plataforma/windows/Processos.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool ProcTerminaEmExe(const QString& nome)
{
    return nome.endsWith(".exe", Qt::CaseInsensitive);
}

QString ProcSemExe(QString nome)
{
    if (ProcTerminaEmExe(nome))
        nome.chop(4);
    return nome;
}

QString ProcBase(const QString& caminho)
{
    const qsizetype i = caminho.lastIndexOf('/');
    return i < 0 ? caminho : caminho.mid(i + 1);
}

QString ProcLer(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll());
}

} // namespace

std::string Processo_Programa(const std::string& programa)
{
    const QString nome = QString::fromStdString(programa);
    if (nome.isEmpty())
        return programa;
    if (nome.contains('\\') || nome.contains('/') || nome.contains(':')) {
        const std::string real = CaminhoReal(programa);
        if (QFileInfo(QString::fromStdString(real)).isFile() || !ProcTerminaEmExe(nome))
            return real;
        const std::string semExe = CaminhoReal(ProcSemExe(nome).toStdString());
        return QFileInfo(QString::fromStdString(semExe)).isFile() ? semExe : real;
    }
    for (const QString& candidato : {nome, ProcSemExe(nome), ProcSemExe(nome).toLower()}) {
        const QString achado = QStandardPaths::findExecutable(candidato);
        if (!achado.isEmpty())
            return achado.toStdString();
    }
    return programa;
}

ResultadoProcesso Processo_ExecutarEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                           int limiteMs, const std::string& pasta)
{
    QProcess proc;
    proc.setProgram(QString::fromStdString(Processo_Programa(programa)));
    QStringList args;
    for (const auto& a : argumentos)
        args << QString::fromStdString(a);
    proc.setArguments(args);
    if (!pasta.empty())
        proc.setWorkingDirectory(QString::fromStdString(CaminhoReal(pasta)));
    // The program has its own console on Windows: its output is not ours to read, and it gets no input.
    proc.setProcessChannelMode(QProcess::ForwardedChannels);
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.start();
    ResultadoProcesso r;
    if (!proc.waitForStarted(-1))
        return r;
    if (!proc.waitForFinished(limiteMs) && proc.state() != QProcess::NotRunning) {
        proc.kill();
        proc.waitForFinished(-1);
        r.estado = ResultadoProcesso::TempoEsgotado;
        return r;
    }
    if (proc.exitStatus() == QProcess::CrashExit) {
        r.estado = ResultadoProcesso::Caiu;
        return r;
    }
    r.estado = ResultadoProcesso::Terminou;
    r.codigo = proc.exitCode();
    return r;
}

bool Processo_IniciarSolto(const std::string& programa, const std::vector<std::string>& argumentos,
                           const std::string& pasta, long long* pid)
{
    QStringList args;
    for (const auto& a : argumentos)
        args << QString::fromStdString(a);
    qint64 id = 0;
    const bool ok = QProcess::startDetached(QString::fromStdString(Processo_Programa(programa)), args,
                                            pasta.empty() ? QString() : QString::fromStdString(CaminhoReal(pasta)),
                                            &id);
    if (ok && pid)
        *pid = id;
    return ok;
}

std::vector<std::string> Processo_DividirLinha(const std::string& linha)
{
    std::vector<std::string> itens;
    size_t i = 0;
    const size_t n = linha.size();
    auto branco = [&](size_t k) { return linha[k] == ' ' || linha[k] == '\t'; };
    while (i < n && branco(i))
        ++i;
    if (i == n)
        return itens;
    // The program name: no escapes, a quote only opens or closes.
    std::string programa;
    bool aspas = false;
    for (; i < n && (aspas || !branco(i)); ++i) {
        if (linha[i] == '"')
            aspas = !aspas;
        else
            programa += linha[i];
    }
    itens.push_back(programa);
    while (true) {
        while (i < n && branco(i))
            ++i;
        if (i == n)
            break;
        std::string item;
        aspas = false;
        while (i < n && (aspas || !branco(i))) {
            if (linha[i] == '\\') {
                size_t barras = 0;
                while (i < n && linha[i] == '\\') {
                    ++barras;
                    ++i;
                }
                if (i < n && linha[i] == '"') {
                    item.append(barras / 2, '\\');
                    if (barras % 2 == 1) {
                        item += '"';
                        ++i;
                    }
                } else {
                    item.append(barras, '\\');
                }
            } else if (linha[i] == '"') {
                if (aspas && i + 1 < n && linha[i + 1] == '"') {
                    item += '"';
                    i += 2;
                } else {
                    aspas = !aspas;
                    ++i;
                }
            } else {
                item += linha[i++];
            }
        }
        itens.push_back(item);
    }
    return itens;
}

bool Processo_Ativo(const std::string& nomePrograma)
{
    const QString nome = QString::fromStdString(nomePrograma);
    if (nome.isEmpty() || nome.contains('\\') || nome.contains('/'))
        return false;
    const QString alvo = ProcSemExe(nome);
    auto confere = [&](const QString& candidato) {
        return !candidato.isEmpty() && ProcSemExe(candidato).compare(alvo, Qt::CaseInsensitive) == 0;
    };
    const QStringList entradas = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : entradas) {
        bool numero = false;
        pid.toLongLong(&numero);
        if (!numero)
            continue;
        const QString pasta = "/proc/" + pid;
        // A zombie has ended; it only waits for its parent to read its exit code.
        const QString estado = ProcLer(pasta + "/stat");
        const qsizetype fecha = estado.lastIndexOf(')');
        if (fecha < 0 || estado.mid(fecha + 2, 1) == "Z")
            continue;
        // The kernel's name is cut at 15 characters: a name of that length may be the start of a longer one.
        const QString comm = ProcLer(pasta + "/comm").trimmed();
        if (comm.size() < 15 && confere(comm))
            return true;
        const QString linha = ProcLer(pasta + "/cmdline");
        if (confere(ProcBase(linha.left(linha.indexOf(QChar(0))))))
            return true;
        QString exe = QFileInfo(pasta + "/exe").symLinkTarget();
        if (exe.endsWith(" (deleted)"))
            exe.chop(10);
        if (confere(ProcBase(exe)))
            return true;
    }
    return false;
}
