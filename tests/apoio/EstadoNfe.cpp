// The NF-e layer's state: its service host, the unit-wide certificate and logo state, the message sink and the
// receipt printer's routines, the hooks of an order's NF-e.
#include "EstadoDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeIntegPedido.h"

namespace {

using namespace nfe;

const bool g_nfe = EstadoDeTeste_Guardar("nfe",
    EstadoDeTeste_Copias(FBibliotecaACBrNFe, vCertNumSerie, vCertSubjectName, vLogomarcaLoja, vLogomarcaDanfe,
        vPendentesNFCe, vPendentesNFe, vCertAvisoContador, vNFe_FormaEmisEstacao, vNFe_Brivalto, vNFeMensagens,
        vNFeImpressoraCupom, vThread_Nf_ContigenciaLoja, vNFeIntegGanchos));

} // namespace
