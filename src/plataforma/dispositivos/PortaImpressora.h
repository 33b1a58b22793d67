// PortaImpressora.h - where a thermal printer's bytes go: a network printer ("TCP:host[:port]", port 9100 when
// absent), a serial device ("/dev/ttyS0", "/dev/ttyUSB0": the baud rate set), another device file
// ("/dev/usb/lp0") or a plain file, to which each print is added. A Windows path is made real.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <memory>
#include <string>

// A job a printer or its port did not take; the text names it and the reason.
class EImpressoraRecibo : public Exception {
public:
    using Exception::Exception;
};

class TPortaImpressora {
public:
    virtual ~TPortaImpressora() = default;
    // All the bytes, or EImpressoraRecibo with the reason.
    virtual void Escrever(const std::string& pBytes) = 0;
};

// Opens the port; EImpressoraRecibo names the port and the reason when it cannot be opened.
std::unique_ptr<TPortaImpressora> PortaImpressora_Abrir(const std::string& pPorta, int pBaud);

// A printer as a Windows station names it. "TCP:…", a path of this machine and a Windows path (a drive letter
// and ":", "\\server\share\…") are opened as above; a bare device name ("LPT1", "COM2:", "PRN") stands for
// the file of that name in "C:\Mervan\Portas"; any other name is a raw queue of the system's print service
// (CUPS), each Escrever one job handed to "lp". EImpressoraRecibo names the printer and the reason.
std::unique_ptr<TPortaImpressora> PortaImpressora_AbrirPorNome(const std::string& pNome, int pBaud);
// The port a device name stands for ("C:\Mervan\Portas\LPT1"), or the name itself when it is a path, a
// network printer or a queue.
std::string PortaImpressora_Dispositivo(const std::string& pNome);
// One raw job of the print service's queue pFila: the queue's name as one argument to "lp", the bytes on its
// standard input, untouched by any filter. "" when the job was taken, else the reason.
inline constexpr const char* kPortaImpressoraSemFila = "fila de impressão indisponível";
std::string PortaImpressora_FilaEnviar(const std::string& pFila, const std::string& pBytes);
