// PortaImpressora.h - where a thermal printer's bytes go: a network printer ("TCP:host[:port]", port 9100 when
// absent), a serial device ("/dev/ttyS0", "/dev/ttyUSB0": the baud rate set), another device file
// ("/dev/usb/lp0") or a plain file, to which each print is added. A Windows path is made real.
#pragma once
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include <memory>
#include <string>

class TPortaImpressora {
public:
    virtual ~TPortaImpressora() = default;
    // All the bytes, or EImpressoraRecibo with the reason.
    virtual void Escrever(const std::string& pBytes) = 0;
};

// Opens the port; EImpressoraRecibo names the port and the reason when it cannot be opened.
std::unique_ptr<TPortaImpressora> PortaImpressora_Abrir(const std::string& pPorta, int pBaud);
