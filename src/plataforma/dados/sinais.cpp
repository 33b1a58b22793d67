/*
 * The first call registers a callback that vetoes signal-driven engine shutdown; later calls
 * return that first result without registering again.
 */
#include "plataforma/dados/sinais.h"
#include <ibase.h>

namespace {
int VetaFimPorSinal(const int motivo, const int, void*)
{
    return motivo == fb_shutrsn_signal ? 1 : 0;
}
} // namespace

bool Motor_SinaisAoPrograma()
{
    static const bool feito = [] {
        ISC_STATUS_ARRAY st{};
        return fb_shutdown_callback(st, VetaFimPorSinal, fb_shut_confirmation, nullptr) == 0;
    }();
    return feito;
}
