// The devices' state: the fiscal printer and the receipt printer in use, and what their emulators hold (commands
// and jobs received, faults scripted, paper, coupon and drawer).
#include "plataforma/sistema/EstadoRegistrado.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"

ESTADO_REGISTRAR_GUARDA("dispositivos: impressora fiscal", "ImpressoraFiscal_Atual, ImpressoraFiscal_Emulador", [] {
    TImpressoraFiscalEmulador& emulador = ImpressoraFiscal_Emulador();
    TImpressoraFiscal* atual = &ImpressoraFiscal_Atual();
    return [atual = atual == &emulador ? nullptr : atual, copia = emulador] {
        ImpressoraFiscal_Emulador() = copia;
        ImpressoraFiscal_Definir(atual);
    };
});

ESTADO_REGISTRAR_GUARDA("dispositivos: impressora de recibos", "ImpressoraRecibo_Atual, ImpressoraRecibo_Emulador", [] {
    TImpressoraReciboEmulador& emulador = ImpressoraRecibo_Emulador();
    TImpressoraRecibo* atual = &ImpressoraRecibo_Atual();
    return [atual = atual == &emulador ? nullptr : atual, copia = emulador] {
        ImpressoraRecibo_Emulador() = copia;
        ImpressoraRecibo_Definir(atual);
    };
});
