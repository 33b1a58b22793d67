// Balanca.h - the scale component: a serial port (termios) and, behind one driver interface, the wire
// protocol of the scale model.
//
// Each model talks its maker's protocol, so a model reads only once a driver is set for it (DefinirDriver);
// a model without one is refused by Ativar with a clear message. The one driver here is the emulator's
// (TBalancaDriverEmulador), with a line protocol of our own:
//
//   request  ENQ (0x05), one byte, sent after the input waiting on the port is thrown away
//   answer   one line ending in CR (0x0D), a LF after it ignored:
//              "P<kg>"  a stable weight in kilograms, "." before the decimals ("P0.7325")
//              "I"      unstable weight
//              "N"      negative weight
//              "S"      overweight
//              "E"      the scale could not weigh
//   no whole answer within the time-out: nothing was read.
//
// Readings (LePeso, UltimoPesoLido): the weight when above 0, otherwise a status code (cBalPeso...).
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Models in the component's order. balToledo2180 stands between balToledo2090 and balUrano.
enum TACBrBALModelo {
    balNenhum, balFilizola, balToledo, balToledo2090, balToledo2180, balUrano, balLucasTec, balMagna,
    balDigitron, balMagellan, balUranoPOP, balLider
};

// The whole-number part of a reading that is no weight.
constexpr int cBalPesoNadaLido = 0;     // nothing came within the time-out
constexpr int cBalPesoInstavel = -1;
constexpr int cBalPesoNegativo = -2;
constexpr int cBalPesoSobrepeso = -10;
constexpr int cBalPesoErroLeitura = -9; // the scale's own error, an answer not understood, a port that failed

// Ordinals as the station settings keep them.
enum class TBalancaParidade { pNone, pOdd, pEven, pMark, pSpace };
// 1.5 stop bits go out as the port's long stop (CSTOPB), which a UART sends as 1.5 with 5 data bits.
enum class TBalancaParada { s1, s1eMeio, s2 };
// DTR/DSR: DTR and RTS stay raised as the port opens them; the system has no DSR flow control, so the
// scale's DSR line is not waited for.
enum class TBalancaHandShake { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };

// A failure of the component: configuration, port, a model without a driver, a reading while inactive.
class EBalanca : public Exception {
public:
    using Exception::Exception;
};

// The serial settings of the scale's port.
struct TBalancaDispositivo {
    std::string Porta;      // "/dev/ttyS0", "/dev/ttyUSB0" ...
    int Baud = 9600;
    int Data = 8;           // 5 to 8
    TBalancaParidade Parity = TBalancaParidade::pNone;
    TBalancaParada Stop = TBalancaParada::s1;
    TBalancaHandShake HandShake = TBalancaHandShake::hsNenhum;
};

// The open port: raw, non-blocking, every wait bounded.
class TBalancaPorta {
public:
    TBalancaPorta();
    ~TBalancaPorta();
    TBalancaPorta(const TBalancaPorta&) = delete;
    TBalancaPorta& operator=(const TBalancaPorta&) = delete;

    // Opens and sets up the port; EBalanca for a missing or unusable port or a setting it cannot take.
    void Abrir(const TBalancaDispositivo& pDispositivo);
    void Fechar();
    bool Aberta() const { return m_fd >= 0; }

    // Throws away what arrived and was not read.
    void LimparEntrada();
    // False when the bytes could not all go out within pTimeoutMs.
    bool Escrever(const std::string& pBytes, int pTimeoutMs);
    // Reads up to and including pTerminador, waiting at most pTimeoutMs in all (the port's own wait, not the
    // program clock: the answer comes from the device while it runs), at most pMaximo bytes. False, with what
    // came in pLido, on a time-out, a port error, a line too long or Interromper.
    bool LerAte(char pTerminador, int pTimeoutMs, size_t pMaximo, std::string& pLido);
    // Ends a LerAte waiting in another thread.
    void Interromper();

private:
    int m_fd = -1;
    int m_aviso[2] = {-1, -1};  // self-pipe that wakes a waiting read
};

// The protocol of one model on the open port.
class TBalancaDriver {
public:
    virtual ~TBalancaDriver() = default;
    // One reading: the weight in kilograms when above 0, otherwise a status code.
    virtual double LePeso(TBalancaPorta& pPorta, int pTimeoutMs) = 0;
};

class TBalancaDriverEmulador : public TBalancaDriver {
public:
    static constexpr char cPedido = '\x05';
    static constexpr char cFimResposta = '\r';
    double LePeso(TBalancaPorta& pPorta, int pTimeoutMs) override;
    // The reading an answer line (without CR) stands for.
    static double LerResposta(const std::string& pLinha);
};

using TBalancaFabricaDriver = std::function<std::unique_ptr<TBalancaDriver>()>;

class TACBrBAL {
public:
    TACBrBAL();
    ~TACBrBAL();  // deactivates
    TACBrBAL(const TACBrBAL&) = delete;
    TACBrBAL& operator=(const TACBrBAL&) = delete;

    // Read at Ativar.
    TACBrBALModelo Modelo = balNenhum;
    TBalancaDispositivo Device;
    // Continuous monitoring: while active a reader of its own keeps asking the scale, and LePeso waits for the
    // first reading asked for after the call.
    bool MonitorarBalanca = false;

    // Opens the port for the model's driver; EBalanca for no model, a model without a driver, or a port that
    // cannot be opened or set up. Active already: nothing.
    void Ativar();
    void Desativar();
    bool Ativo() const { return m_porta.Aberta(); }

    // One reading within pTimeoutMs, also kept in UltimoPesoLido; EBalanca when not active.
    double LePeso(int pTimeoutMs = 3000);
    double UltimoPesoLido() const { return m_ultimoPeso; }

    // The driver factory of a model (an empty one takes the driver away); the previous one is returned.
    static TBalancaFabricaDriver DefinirDriver(TACBrBALModelo pModelo, TBalancaFabricaDriver pFabrica);
    static bool TemDriver(TACBrBALModelo pModelo);
    // "Urano" for balUrano; "" for balNenhum.
    static std::string NomeModelo(TACBrBALModelo pModelo);

private:
    void Monitorar();

    TBalancaPorta m_porta;
    std::unique_ptr<TBalancaDriver> m_driver;
    double m_ultimoPeso = 0;

    // Monitoring: readings numbered by their request.
    std::thread m_monitor;
    std::mutex m_trava;
    std::condition_variable m_aviso;
    bool m_parar = false;
    long m_pedidos = 0;          // requests sent by the reader
    long m_pedidoLido = 0;       // request of the last reading kept
    double m_pesoMonitor = 0;
};
