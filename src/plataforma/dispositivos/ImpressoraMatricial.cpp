// ImpressoraMatricial.cpp
#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include "plataforma/sistema/Cp1252.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr const char* cCups = "cups:";

bool EhFila(const std::string& d) { return d.rfind(cCups, 0) == 0; }

} // namespace

void TImpressoraMatricial::Reiniciar()
{
    m_linha = 1;
    m_coluna = 0;
}

void TImpressoraMatricial::Abrir(const std::string& pDestino)
{
    m_destino = pDestino;
    m_texto.clear();
    if (!EhFila(pDestino)) {
        // Created now, as opening the device would: a destination that cannot be written says so before printing.
        QFile f(QString::fromStdString(pDestino));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EImpressoraMatricial("Erro ao abrir a impressora \"" + pDestino + "\": " + f.errorString().toStdString());
    }
    m_aberta = true;
}

void TImpressoraMatricial::escreve(int pLinha, int pColuna, const std::string&, const std::string& pTexto)
{
    for (; m_linha < pLinha; ++m_linha) {
        m_texto += "\r\n";
        m_coluna = 0;
    }
    if (pColuna > m_coluna) {
        m_texto.append(size_t(pColuna - m_coluna), ' ');
        m_coluna = pColuna;
    }
    const std::string bytes = Utf8ParaCp1252(pTexto);
    m_texto += bytes;
    m_coluna += int(bytes.size());
}

void TImpressoraMatricial::Fechar()
{
    if (!m_aberta)
        return;
    m_aberta = false;
    if (!EhFila(m_destino)) {
        QFile f(QString::fromStdString(m_destino));
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(m_texto.data(), qint64(m_texto.size())) == qint64(m_texto.size()) && f.flush();
        if (!ok)
            throw EImpressoraMatricial("Erro ao gravar na impressora \"" + m_destino + "\": " +
                                       f.errorString().toStdString());
        return;
    }
    const std::string fila = m_destino.substr(std::string(cCups).size());
    const QString lp = QStandardPaths::findExecutable("lp");
    if (fila.empty() || lp.isEmpty())
        throw EImpressoraMatricial("Erro ao abrir a impressora \"" + m_destino + "\": fila de impressão indisponível");
    // The queue's name goes as one argument; the text through standard input, untouched by any filter.
    QProcess p;
    p.start(lp, {"-d", QString::fromStdString(fila), "-o", "raw", "-"});
    const bool ok = p.waitForStarted(10000) && p.write(m_texto.data(), qint64(m_texto.size())) == qint64(m_texto.size());
    p.closeWriteChannel();
    if (!ok || !p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw EImpressoraMatricial("Erro ao gravar na impressora \"" + m_destino + "\": " +
                                   QString::fromLocal8Bit(p.readAllStandardError()).trimmed().toStdString());
}
