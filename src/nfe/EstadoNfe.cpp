// The NF-e layer's state: its service host and resident modules and forms, the unit-wide certificate and logo
// state, the message sink and the receipt printer's routines, the tax rates held, the hooks of an order's NF-e.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "nfe/uDmNota.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "nfe/uMovi01Calc.h"
#include "nfe/uNFeConversoes.h"
#include "nfe/uNFContigencia.h"
#include "nfe/uNFeIntegPedido.h"
#include "nfe/uOlhoNoImposto.h"
#include "nfe/ufrmCancelaNotas.h"
#include "nfe/ufrmEmissaoDeNotas.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"

namespace nfe {

ESTADO_REGISTRAR("nfe", FBibliotecaACBrNFe, vCertNumSerie, vCertSubjectName, vLogomarcaLoja, vLogomarcaDanfe,
    vPendentesNFCe, vPendentesNFe, vCertAvisoContador, vNFe_FormaEmisEstacao, vNFe_Brivalto, vNFeMensagens,
    vNFeImpressoraCupom, vThread_Nf_ContigenciaLoja, vNFeIntegGanchos, vNFeConv_CredenciadoraAvisada,
    vNFeCancelamentoCompletar);

ESTADO_REGISTRAR("nfe: residentes", DmNota, FBibliotecaMovDeOlhoNoImposto, vOlhoNoImposto, frmCancelaNotas,
    frmEmissaoDeNotas, frmPedidosDeVenda_NFe_Integracao);

ESTADO_REGISTRAR("nfe: valores", vAcompanhamento_Pasta, Movi01Calc_Aliquotas);

} // namespace nfe
