// InstanciaUnica.cpp - QLockFile in the work root plus a QLocalServer.
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include <QCryptographicHash>
#include <filesystem>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

std::string InstanciaCanal(const std::string& nome)
{
    // Socket paths are short: the root goes in as a digest.
    const QByteArray raiz = QByteArray::fromStdString(RaizMervan());
    const QString resumo = QCryptographicHash::hash(raiz, QCryptographicHash::Sha256).toHex().left(16);
    return ("mervan-" + resumo + "-" + QString::fromStdString(nome).toLower()).toStdString();
}

} // namespace

TInstanciaUnica::TInstanciaUnica(std::string nomePrograma)
    : m_arquivoTrava(CaminhoReal("C:\\Mervan\\Log\\" + nomePrograma + ".lock")),
      m_nomeCanal(InstanciaCanal(nomePrograma))
{
}

TInstanciaUnica::~TInstanciaUnica()
{
    Liberar();
}

bool TInstanciaUnica::Adquirir()
{
    if (m_primeira)
        return true;
    const QString arquivo = QString::fromStdString(ArquivoTrava());
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    auto trava = std::make_unique<QLockFile>(arquivo);
    // A running first copy keeps its lock however long it runs; only a dead owner makes it stale.
    trava->setStaleLockTime(0);
    if (!trava->tryLock(0)) {
        // Only a lock that a live copy holds is another copy; any other failure is the folder's.
        m_recusa = trava->error() == QLockFile::LockFailedError ? TRecusa::OutraCopia : TRecusa::SemGravacao;
        return false;
    }
    m_recusa = TRecusa::Nenhuma;
    m_trava = std::move(trava);
    m_primeira = true;

    const QString canal = QString::fromStdString(NomeCanal());
    QLocalServer::removeServer(canal);  // a socket left by a copy that died
    m_canal = std::make_unique<QLocalServer>();
    m_canal->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_canal.get(), &QLocalServer::newConnection, m_canal.get(), [this] {
        while (QLocalSocket* s = m_canal->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, [this, s] {
                const std::string texto = s->readAll().toStdString();
                s->deleteLater();
                if (m_aviso)
                    m_aviso(texto);
            });
            if (s->state() != QLocalSocket::ConnectedState) {
                // Already gone: what it sent is buffered.
                const std::string texto = s->readAll().toStdString();
                s->deleteLater();
                if (m_aviso)
                    m_aviso(texto);
            }
        }
    });
    // Without the socket the lock still guarantees one copy; later copies just cannot knock.
    m_canal->listen(canal);
    return true;
}

std::string TInstanciaUnica::PastaTrava() const
{
    // The lock's folder, or the nearest folder above it that exists: the one that could not be written.
    std::filesystem::path pasta = std::filesystem::path(m_arquivoTrava).parent_path();
    std::error_code e;
    while (!std::filesystem::exists(pasta, e) && pasta.has_parent_path() && pasta.parent_path() != pasta)
        pasta = pasta.parent_path();
    return pasta.string();
}

void TInstanciaUnica::Liberar()
{
    m_canal.reset();
    if (m_trava)
        m_trava->unlock();
    m_trava.reset();
    m_primeira = false;
}

bool TInstanciaUnica::AvisarPrimeira(const std::string& mensagem)
{
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(NomeCanal()));
    if (!s.waitForConnected(2000))
        return false;
    s.write(QByteArray::fromStdString(mensagem));
    const bool enviado = s.waitForBytesWritten(2000) || s.bytesToWrite() == 0;
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState)
        s.waitForDisconnected(2000);
    return enviado;
}
