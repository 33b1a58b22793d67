// Estacao.h - the station settings that point the programs at a demo database on this machine.
#pragma once
#include <string>
#include <vector>

// The port of 127.0.0.1 that the demo station's tax authority listens on unless told otherwise.
inline constexpr int kPortaAutoridadeDemo = 17443;
// The demo PIX service's port (tools/pix-demo), which make run starts beside the program.
inline constexpr int kPortaPixDemo = 17444;

struct EstacaoDemo {
    // An NFC-e station of the homologation environment whose services are the demo authority's, whose TEF is the
    // file-exchange manager's emulator; false: no fiscal document, no TEF.
    bool nfce = false;
    // A station whose coupons go to the fiscal printer (the emulator of the work root, a model the layer drives,
    // on its port): no NFC-e, no TEF, as nfce false.
    bool impressoraFiscal = false;
    std::string autoridade{};  // the authority's base address; empty: https://127.0.0.1:kPortaAutoridadeDemo
    std::string certificadoAutoridade{};  // its certificate (PEM); empty: <root>/Autoridade/autoridade.pem
};

// Writes to the station configuration (the registry stand-in, Registro_Arquivo())
// the values that open <pasta>/MERVAN.GDB through the embedded engine, plus
// the values the loader requires. Values already there are kept. Answers the names written.
std::vector<std::string> Estacao_GravarPadrao(const std::string& pasta, const std::string& loja,
                                              const EstacaoDemo& demo = {});

// The authority's certificate file that a station written with demo trusts.
std::string Estacao_CertificadoAutoridade(const EstacaoDemo& demo);
