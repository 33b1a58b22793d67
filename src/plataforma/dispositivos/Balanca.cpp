// Balanca.cpp
#include "plataforma/dispositivos/Balanca.h"
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using RelogioBalanca = std::chrono::steady_clock;

// Time for one answer of the reader of the monitoring, and its pause between two requests.
constexpr int cMonitorRespostaMs = 1000;
constexpr auto cMonitorPausa = std::chrono::milliseconds(50);
// Longest answer line a driver takes.
constexpr size_t cRespostaMaxima = 64;

std::map<TACBrBALModelo, TBalancaFabricaDriver>& Drivers()
{
    static std::map<TACBrBALModelo, TBalancaFabricaDriver> drivers;
    return drivers;
}

// The reasons a cashier can act on in the program's words; the system's text (in its locale) for the rest.
std::string ErroDoSistema(int erro)
{
    switch (erro) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return "porta inexistente";
    case EACCES:
    case EPERM: return "sem permissão de acesso";
    case EBUSY: return "porta em uso";
    }
    return std::strerror(erro);
}

speed_t Velocidade(int baud)
{
    static const std::map<int, speed_t> velocidades = {
        {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
        {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
        {115200, B115200}, {230400, B230400},
    };
    const auto v = velocidades.find(baud);
    if (v == velocidades.end())
        throw EBalanca("Velocidade da porta da balança inválida: " + std::to_string(baud) + ".");
    return v->second;
}

tcflag_t BitsDeDados(int data)
{
    switch (data) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    }
    throw EBalanca("Bits de dados da porta da balança inválidos: " + std::to_string(data) + ".");
}

tcflag_t Paridade(TBalancaParidade p)
{
    switch (p) {
    case TBalancaParidade::pNone: return 0;
    case TBalancaParidade::pOdd: return PARENB | PARODD;
    case TBalancaParidade::pEven: return PARENB;
    case TBalancaParidade::pMark: return PARENB | CMSPAR | PARODD;
    case TBalancaParidade::pSpace: return PARENB | CMSPAR;
    }
    throw EBalanca("Paridade da porta da balança inválida: " + std::to_string(int(p)) + ".");
}

tcflag_t Parada(TBalancaParada s)
{
    switch (s) {
    case TBalancaParada::s1: return 0;
    case TBalancaParada::s1eMeio:
    case TBalancaParada::s2: return CSTOPB;
    }
    throw EBalanca("Bits de parada da porta da balança inválidos: " + std::to_string(int(s)) + ".");
}

void ControleDeFluxo(TBalancaHandShake h, termios& t)
{
    switch (h) {
    case TBalancaHandShake::hsNenhum:
    case TBalancaHandShake::hsDTR_DSR: return;
    case TBalancaHandShake::hsXON_XOFF: t.c_iflag |= IXON | IXOFF; return;
    case TBalancaHandShake::hsRTS_CTS: t.c_cflag |= CRTSCTS; return;
    }
    throw EBalanca("Controle de fluxo da porta da balança inválido: " + std::to_string(int(h)) + ".");
}

int Restante(RelogioBalanca::time_point limite)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(limite - RelogioBalanca::now()).count();
    return ms > 0 ? int(ms) : 0;
}

} // namespace

// ---- port

TBalancaPorta::TBalancaPorta() = default;

TBalancaPorta::~TBalancaPorta()
{
    Fechar();
}

void TBalancaPorta::Abrir(const TBalancaDispositivo& d)
{
    Fechar();
    if (d.Porta.empty())
        throw EBalanca("Porta da balança não informada.");
    // Settings first: a bad one is reported before the port is touched.
    termios t{};
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | BitsDeDados(d.Data) | Paridade(d.Parity) | Parada(d.Stop);
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (d.Parity != TBalancaParidade::pNone)
        t.c_iflag |= INPCK;
    ControleDeFluxo(d.HandShake, t);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    const speed_t velocidade = Velocidade(d.Baud);
    cfsetispeed(&t, velocidade);
    cfsetospeed(&t, velocidade);

    const int fd = ::open(d.Porta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EBalanca("Não foi possível abrir a porta da balança \"" + d.Porta + "\" (" + ErroDoSistema(errno) +
                       ").");
    if (!::isatty(fd)) {
        ::close(fd);
        throw EBalanca("\"" + d.Porta + "\" não é uma porta serial.");
    }
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int erro = errno;
        ::close(fd);
        throw EBalanca("Não foi possível configurar a porta da balança \"" + d.Porta + "\" (" +
                       ErroDoSistema(erro) + ").");
    }
    if (::pipe2(m_aviso, O_NONBLOCK | O_CLOEXEC) != 0) {
        const int erro = errno;
        ::close(fd);
        throw EBalanca("Não foi possível abrir a porta da balança \"" + d.Porta + "\" (" + ErroDoSistema(erro) +
                       ").");
    }
    ::tcflush(fd, TCIOFLUSH);
    m_fd = fd;
}

void TBalancaPorta::Fechar()
{
    for (int* fd : {&m_fd, &m_aviso[0], &m_aviso[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void TBalancaPorta::LimparEntrada()
{
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIFLUSH);
}

bool TBalancaPorta::Escrever(const std::string& pBytes, int pTimeoutMs)
{
    if (m_fd < 0)
        return false;
    const auto limite = RelogioBalanca::now() + std::chrono::milliseconds(pTimeoutMs);
    size_t enviados = 0;
    while (enviados < pBytes.size()) {
        const ssize_t n = ::write(m_fd, pBytes.data() + enviados, pBytes.size() - enviados);
        if (n > 0) {
            enviados += size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, Restante(limite)) <= 0 && Restante(limite) == 0)
            return false;
    }
    return true;
}

bool TBalancaPorta::LerAte(char pTerminador, int pTimeoutMs, size_t pMaximo, std::string& pLido)
{
    pLido.clear();
    if (m_fd < 0)
        return false;
    const auto limite = RelogioBalanca::now() + std::chrono::milliseconds(pTimeoutMs > 0 ? pTimeoutMs : 0);
    for (;;) {
        char c;
        const ssize_t n = ::read(m_fd, &c, 1);
        if (n == 1) {
            pLido += c;
            if (c == pTerminador)
                return true;
            if (pLido.size() >= pMaximo)
                return false;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        const int espera = Restante(limite);
        if (espera == 0)
            return false;
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_aviso[0], POLLIN, 0}};
        const int r = ::poll(p, 2, espera);
        if (r < 0 && errno != EINTR)
            return false;
        if (p[1].revents)
            return false;
        if (p[0].revents & (POLLERR | POLLNVAL))
            return false;
    }
}

void TBalancaPorta::Interromper()
{
    if (m_aviso[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_aviso[1], &c, 1);
    }
}

// ---- the emulator's driver

double TBalancaDriverEmulador::LerResposta(const std::string& pLinha)
{
    if (pLinha == "I")
        return cBalPesoInstavel;
    if (pLinha == "N")
        return cBalPesoNegativo;
    if (pLinha == "S")
        return cBalPesoSobrepeso;
    if (pLinha.size() < 2 || pLinha[0] != 'P')
        return cBalPesoErroLeitura;
    double peso = 0;
    const char* fim = pLinha.data() + pLinha.size();
    const auto [p, erro] = std::from_chars(pLinha.data() + 1, fim, peso, std::chars_format::fixed);
    if (erro != std::errc() || p != fim)
        return cBalPesoErroLeitura;
    return peso < 0 ? cBalPesoNegativo : peso;
}

double TBalancaDriverEmulador::LePeso(TBalancaPorta& pPorta, int pTimeoutMs)
{
    const auto limite = RelogioBalanca::now() + std::chrono::milliseconds(pTimeoutMs > 0 ? pTimeoutMs : 0);
    pPorta.LimparEntrada();
    if (!pPorta.Escrever(std::string(1, cPedido), pTimeoutMs))
        return cBalPesoErroLeitura;
    std::string linha;
    while (pPorta.LerAte(cFimResposta, Restante(limite), cRespostaMaxima, linha)) {
        linha.pop_back();
        if (!linha.empty() && linha.front() == '\n')  // the LF of an earlier answer
            linha.erase(0, 1);
        if (!linha.empty())
            return LerResposta(linha);
    }
    return linha.size() >= cRespostaMaxima ? cBalPesoErroLeitura : cBalPesoNadaLido;
}

// ---- component

TACBrBAL::TACBrBAL() = default;

TACBrBAL::~TACBrBAL()
{
    Desativar();
}

TBalancaFabricaDriver TACBrBAL::DefinirDriver(TACBrBALModelo pModelo, TBalancaFabricaDriver pFabrica)
{
    auto& drivers = Drivers();
    TBalancaFabricaDriver antes;
    if (const auto d = drivers.find(pModelo); d != drivers.end()) {
        antes = std::move(d->second);
        drivers.erase(d);
    }
    if (pFabrica)
        drivers[pModelo] = std::move(pFabrica);
    return antes;
}

bool TACBrBAL::TemDriver(TACBrBALModelo pModelo)
{
    return Drivers().count(pModelo) > 0;
}

std::string TACBrBAL::NomeModelo(TACBrBALModelo pModelo)
{
    static const char* const nomes[] = {"",      "Filizola", "Toledo",   "Toledo2090", "Toledo2180", "Urano",
                                        "LucasTec", "Magna", "Digitron", "Magellan",   "UranoPOP",   "Lider"};
    const int i = int(pModelo);
    return i >= 0 && i < int(std::size(nomes)) ? nomes[i] : std::to_string(i);
}

void TACBrBAL::Ativar()
{
    if (Ativo())
        return;
    if (Modelo == balNenhum)
        throw EBalanca("Modelo de balança não definido.");
    const auto d = Drivers().find(Modelo);
    if (d == Drivers().end())
        throw EBalanca("Não há driver para a balança modelo " + NomeModelo(Modelo) + ".");
    std::unique_ptr<TBalancaDriver> driver = d->second();
    m_porta.Abrir(Device);
    m_driver = std::move(driver);
    m_ultimoPeso = 0;
    if (MonitorarBalanca) {
        m_parar = false;
        m_pedidos = m_pedidoLido = 0;
        m_monitor = std::thread([this] { Monitorar(); });
    }
}

void TACBrBAL::Desativar()
{
    if (m_monitor.joinable()) {
        {
            std::lock_guard<std::mutex> t(m_trava);
            m_parar = true;
        }
        m_aviso.notify_all();
        m_porta.Interromper();
        m_monitor.join();
    }
    m_porta.Fechar();
    m_driver.reset();
}

void TACBrBAL::Monitorar()
{
    std::unique_lock<std::mutex> t(m_trava);
    while (!m_parar) {
        const long pedido = ++m_pedidos;
        t.unlock();
        const double peso = m_driver->LePeso(m_porta, cMonitorRespostaMs);
        t.lock();
        if (m_parar)
            break;
        if (peso != cBalPesoNadaLido) {
            m_pesoMonitor = peso;
            m_pedidoLido = pedido;
            m_aviso.notify_all();
        }
        m_aviso.wait_for(t, cMonitorPausa, [this] { return m_parar; });
    }
}

double TACBrBAL::LePeso(int pTimeoutMs)
{
    if (!Ativo())
        throw EBalanca("A balança não está ativa.");
    if (!m_monitor.joinable()) {
        m_ultimoPeso = m_driver->LePeso(m_porta, pTimeoutMs);
        return m_ultimoPeso;
    }
    // A reading of a request sent after this call: never one the scale gave before it.
    std::unique_lock<std::mutex> t(m_trava);
    const long desde = m_pedidos;
    const bool lido = m_aviso.wait_for(t, std::chrono::milliseconds(pTimeoutMs > 0 ? pTimeoutMs : 0),
                                       [&] { return m_pedidoLido > desde; });
    m_ultimoPeso = lido ? m_pesoMonitor : cBalPesoNadaLido;
    return m_ultimoPeso;
}
