// PortaImpressora.cpp
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QFileInfo>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Opens the place where printer bytes go and writes them there: a network printer, a device, a
// plain file or a print queue. PortaImpressora_AbrirPorNome sorts a configured name into a path or
// a queue, and PortaImpressora_Abrir turns a path into an open descriptor. Sockets, devices and
// files share one writer that owns the descriptor, while a queue hands each text to "lp". Failures
// to open or write reach the caller as EImpressoraRecibo, except in PortaImpressora_FilaEnviar,
// which returns the reason as text.
constexpr int kEsperaConexaoMs = 3000, kEsperaEnvioMs = 10000;

// Reads errno, so it must be called before another system call can overwrite it.
std::string ErroDaPorta() { return std::strerror(errno); }

// Takes over an open descriptor and closes it when destroyed; nobody else may close it.
class TDescritorDePorta : public TPortaImpressora {
public:
    TDescritorDePorta(int fd, std::string nome) : m_fd(fd), m_nome(std::move(nome)) {}
    ~TDescritorDePorta() override { ::close(m_fd); }
    void Escrever(const std::string& pBytes) override
    {
        size_t feito = 0;
        while (feito < pBytes.size()) {
            // A write may take only part: if 600 of 1000 bytes go, the next round starts at 600
            // with 400 left.
            const ssize_t n = ::write(m_fd, pBytes.data() + feito, pBytes.size() - feito);
            if (n > 0) {
                feito += size_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // Reached on sockets and devices, which are opened non-blocking. The wait starts anew
            // at each stall, so a slow printer that keeps taking bytes may need longer than the
            // limit for the whole job.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // A printer that takes no bytes for this long is off or out of paper.
                pollfd p{m_fd, POLLOUT, 0};
                if (::poll(&p, 1, kEsperaEnvioMs) > 0)
                    continue;
                throw EImpressoraRecibo("A impressora em \"" + m_nome + "\" não recebeu os dados.");
            }
            throw EImpressoraRecibo("Erro ao enviar para a impressora em \"" + m_nome + "\": " + ErroDaPorta());
        }
    }

private:
    int m_fd;
    std::string m_nome;
};

// An unlisted rate falls back to 9600 without an error.
speed_t BaudDaPorta(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
    }
}

// Expects the four-character prefix already checked by the caller. "TCP:caixa:9101" gives host
// "caixa" and port "9101"; "TCP:caixa" keeps port 9100.
std::unique_ptr<TPortaImpressora> PortaTcp(const std::string& pPorta)
{
    std::string host = pPorta.substr(4), porta = "9100";
    if (const size_t p = host.rfind(':'); p != std::string::npos) {
        porta = host.substr(p + 1);
        host.resize(p);
    }
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (::getaddrinfo(host.c_str(), porta.c_str(), &dica, &lista) != 0 || !lista)
        throw EImpressoraRecibo("Impressora não encontrada em \"" + pPorta + "\".");
    int fd = -1;
    // Tries the addresses in turn until one connects. The wait applies to each of them, so three
    // silent addresses can take 9 seconds.
    for (addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
        // Non-blocking, so that connect returns at once and the wait can be limited by poll. The
        // socket stays that way for the writes.
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0)
            break;
        pollfd p{fd, POLLOUT, 0};
        int erro = 0;
        socklen_t tam = sizeof erro;
        // A socket also turns writable when the connection fails, so SO_ERROR must be read to tell
        // the two apart.
        if (errno == EINPROGRESS && ::poll(&p, 1, kEsperaConexaoMs) > 0 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tam) == 0 && erro == 0)
            break;
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(lista);
    if (fd < 0)
        throw EImpressoraRecibo("Não foi possível conectar à impressora em \"" + pPorta + "\".");
    return std::make_unique<TDescritorDePorta>(fd, pPorta);
}

// A raw queue of the print service: each text one job.
class TPortaImpressoraFila : public TPortaImpressora {
public:
    explicit TPortaImpressoraFila(std::string fila) : m_fila(std::move(fila)) {}
    void Escrever(const std::string& pBytes) override
    {
        // Each call is a print job of its own, so a receipt must come in one text to stay in one
        // piece.
        const std::string erro = PortaImpressora_FilaEnviar(m_fila, pBytes);
        if (erro == kPortaImpressoraSemFila)
            throw EImpressoraRecibo("Erro ao abrir a impressora \"" + m_fila + "\": " + erro);
        if (!erro.empty())
            throw EImpressoraRecibo("Erro ao gravar na impressora \"" + m_fila + "\": " + erro);
    }

private:
    std::string m_fila;
};

// The "TCP:" prefix counts only with something after it, and only all in capitals or all in small
// letters. A drive is known by the colon in second place, so "LPT1:" is not a path.
bool PortaImpressora_EhCaminho(const std::string& n)
{
    return (n.size() > 4 && (n.compare(0, 4, "TCP:") == 0 || n.compare(0, 4, "tcp:") == 0)) ||
           (n.size() >= 2 && n[1] == ':') || n.rfind("/", 0) == 0 || n.rfind("\\", 0) == 0;
}

} // namespace

// Returns an empty string when "lp" accepted the job, else the reason.
std::string PortaImpressora_FilaEnviar(const std::string& pFila, const std::string& pBytes)
{
    const QString lp = QStandardPaths::findExecutable("lp");
    if (pFila.empty() || lp.isEmpty())
        return kPortaImpressoraSemFila;
    QProcess p;
    // "raw" has the queue pass the bytes on unfiltered, and the final "-" makes "lp" read them
    // from its standard input.
    p.start(lp, {"-d", QString::fromStdString(pFila), "-o", "raw", "-"});
    const bool ok = p.waitForStarted(10000) && p.write(pBytes.data(), qint64(pBytes.size())) == qint64(pBytes.size());
    // Marks the end of the input; without it "lp" would go on waiting for more and the wait below
    // would run out.
    p.closeWriteChannel();
    if (ok && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return "";
    const std::string motivo = QString::fromLocal8Bit(p.readAllStandardError()).trimmed().toStdString();
    return motivo.empty() ? "a fila não aceitou o trabalho" : motivo;
}

// "lpt1:" loses its colon, is put in capitals and becomes the LPT1 entry of the ports folder.
// "COM12" is a device too, but "COM100" is not; a name that does not match comes back unchanged,
// its colon included.
std::string PortaImpressora_Dispositivo(const std::string& pNome)
{
    std::string nome = pNome;
    if (!nome.empty() && nome.back() == ':')
        nome.pop_back();
    static const QRegularExpression dispositivo("^(LPT[1-9]|COM[1-9][0-9]?|PRN)$",
                                                QRegularExpression::CaseInsensitiveOption);
    if (PortaImpressora_EhCaminho(pNome) || !dispositivo.match(QString::fromStdString(nome)).hasMatch())
        return pNome;
    for (char& c : nome)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return "C:\\Mervan\\Portas\\" + nome;
}

std::unique_ptr<TPortaImpressora> PortaImpressora_AbrirPorNome(const std::string& pNome, int pBaud)
{
    if (pNome.empty())
        throw EImpressoraRecibo("Porta da impressora não configurada.");
    const std::string porta = PortaImpressora_Dispositivo(pNome);
    // A changed name means that a device was recognised. What is neither device nor path is taken
    // as a queue, and there the baud rate plays no part.
    if (porta != pNome || PortaImpressora_EhCaminho(pNome))
        return PortaImpressora_Abrir(porta, pBaud);
    return std::make_unique<TPortaImpressoraFila>(pNome);
}

std::unique_ptr<TPortaImpressora> PortaImpressora_Abrir(const std::string& pPorta, int pBaud)
{
    if (pPorta.size() > 4 && (pPorta.compare(0, 4, "TCP:") == 0 || pPorta.compare(0, 4, "tcp:") == 0))
        return PortaTcp(pPorta);
    if (pPorta.empty())
        throw EImpressoraRecibo("Porta da impressora não configurada.");
    const std::string caminho = CaminhoReal(pPorta);
    // Decided on the translated path, so a Windows name that leads to a device under /dev/ is
    // treated as one.
    const bool dispositivo = caminho.rfind("/dev/", 0) == 0;
    // A file standing for the printer holds every receipt printed: the store's user's alone.
    if (!dispositivo)
        Pastas_CriarSoDoDono(QFileInfo(QString::fromStdString(caminho)).absolutePath().toStdString());
    // A device is opened non-blocking, so that a serial line without a carrier does not hold up
    // the open, and it never becomes the controlling terminal. A file is created if needed and
    // appended to, so earlier receipts stay.
    const int fd = ::open(caminho.c_str(),
                          dispositivo ? (O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)
                                      : (O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC),
                          0600);
    if (fd < 0)
        throw EImpressoraRecibo("Erro ao abrir a porta \"" + pPorta + "\": " + ErroDaPorta());
    struct stat st{};
    // The mode given to open applies only to a file it creates; this also narrows one that was
    // already there.
    if (!dispositivo && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    termios t{};
    // tcgetattr fails on a device that is not a terminal, and the serial settings are then
    // skipped.
    if (dispositivo && ::tcgetattr(fd, &t) == 0) {
        // A serial printer: raw bytes at the station's baud rate.
        ::cfmakeraw(&t);
        ::cfsetspeed(&t, BaudDaPorta(pBaud));
        // CLOCAL ignores the modem control lines, so a printer cabled without them still works.
        t.c_cflag |= CLOCAL | CREAD;
        ::tcsetattr(fd, TCSANOW, &t);
    }
    return std::make_unique<TDescritorDePorta>(fd, pPorta);
}
