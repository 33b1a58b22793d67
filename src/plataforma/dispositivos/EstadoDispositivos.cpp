// The devices' state: the fiscal printer and the receipt printer in use, and what their emulators hold (commands
// and jobs received, faults scripted, paper, coupon and drawer).
#include "plataforma/sistema/EstadoRegistrado.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// The fiscal printer's emulator of a test run keeps its state file apart: test programs run side by side under
// one work root, and none may find the printer another one left.
struct TArquivoDoEmuladorDeTeste {
    std::filesystem::path arquivo = std::filesystem::temp_directory_path() /
                                    ("mervan-ecf-emulador-" + std::to_string(getpid()) + ".txt");
    TArquivoDoEmuladorDeTeste()
    {
        Apagar();  // one left by a run that ended abruptly under the same process number
        ImpressoraFiscal_EmuladorArquivoPadrao(arquivo.string());
    }
    void Apagar() const
    {
        std::error_code ec;
        std::filesystem::remove(arquivo, ec);
        std::filesystem::remove(arquivo.string() + ".novo", ec);
    }
};
const TArquivoDoEmuladorDeTeste g_arquivoDoEmuladorDeTeste;

// The printer in use (none set: the emulator) and a copy of the emulator.
template <class Impressora, class Emulador>
TGuardaDeEstado Impressora_Guarda(Impressora& (*atual)(), void (*definir)(Impressora*), Emulador& (*emulador)())
{
    return [=] {
        Impressora* emUso = &atual();
        return [=, copia = emulador()] {
            emulador() = copia;
            definir(emUso == &emulador() ? nullptr : emUso);
        };
    };
}

} // namespace

ESTADO_REGISTRAR_GUARDA("dispositivos: impressora fiscal", "ImpressoraFiscal_Atual, ImpressoraFiscal_Emulador",
    Impressora_Guarda(&ImpressoraFiscal_Atual, &ImpressoraFiscal_Definir, &ImpressoraFiscal_Emulador));

ESTADO_REGISTRAR_GUARDA("dispositivos: impressora de recibos", "ImpressoraRecibo_Atual, ImpressoraRecibo_Emulador",
    Impressora_Guarda(&ImpressoraRecibo_Atual, &ImpressoraRecibo_Definir, &ImpressoraRecibo_Emulador));

// The test run's state file goes when each test ends (the run leaves without static destructors): what the
// emulator holds is in memory and is written again at its next change.
ESTADO_REGISTRAR_GUARDA("dispositivos: arquivo do emulador fiscal", "ImpressoraFiscal_EmuladorArquivoPadrao",
    TGuardaDeEstado([] { return [] { g_arquivoDoEmuladorDeTeste.Apagar(); }; }));

// The port printer holds only an open port between Ativar and Desativar: closed when a test ends.
ESTADO_REGISTRAR_GUARDA("dispositivos: impressora de recibos na porta", "ImpressoraRecibo_Porta",
    TGuardaDeEstado([] { return [] { ImpressoraRecibo_Porta().Desativar(); }; }));
