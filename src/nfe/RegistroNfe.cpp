// RegistroNfe.cpp
#include "nfe/RegistroNfe.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "nfe/uDmNota.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "nfe/uNFContigencia.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uRegistro.h"

namespace nfe {

// Hands the NF-e layer's start-up work to the program's registry: creators for its resident
// objects, a start step and two actions found by name. Those are passed as lambdas, while the
// message sink and the DANFE hook take effect during the call itself.
void Registrar()
{
    shell::TRegistro& r = shell::Registro();
    // The sales program shows the NF-e layer's messages in the program's dialogs.
    NFeMensagens_Definir(NFeMensagens_Dialogos());
    r.Residente("DmNota", [] { Application->CreateForm(DmNota); });
    r.Residente("frmPedidosDeVenda_NFe_Integracao", [] { Application->CreateForm(frmPedidosDeVenda_NFe_Integracao); });
    r.Residente("FBibliotecaMovDeOlhoNoImposto", [] { Application->CreateForm(FBibliotecaMovDeOlhoNoImposto); });
    r.Residente("FBibliotecaACBrNFe", [] { Application->CreateForm(FBibliotecaACBrNFe); });
    // Gives the search of incoming orders in cadastros its print routine; it is a plain
    // assignment, so a later one would replace it.
    cadastros::PesquisaDePedidosDeEntrada_ImprimirDanfe = &NF_ImprimirXml;

    // The step reports true once the load returns; only an exception keeps it from doing so.
    r.PassoDeInicio({"Trib.Aprox.", "Carregando tributos aproximados.", "Trib.Aprox.", {}, [](TForm*) {
                         OlhoImposto_NcmTaxaCarregar();
                         return true;
                     }});

    r.Acao("NFContigencia_Iniciar", [](TForm* dono) { NFContigencia_Iniciar(dono); });
    // The end waits for a contingency send still running.
    r.Acao("NFContigencia_Finalizar", [](TForm* dono) { NFContigencia_Finalizar(dono, true); });
}

} // namespace nfe
