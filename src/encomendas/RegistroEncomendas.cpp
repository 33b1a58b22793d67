// RegistroEncomendas.cpp
#include "encomendas/RegistroEncomendas.h"
#include "core/bibliotecaForms.h"
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "encomendas/uFrmCadListaPresente.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmVendasGeral.h"
#include "shell/uRegistro.h"

namespace encomendas {

// Adds four actions to the shared registry. The two registered with a text receive the screen kind
// when they run; the other two get just the calling form.
void Registrar()
{
    using core::TModalComo;
    // A reference, so the actions land in the shared registry itself.
    shell::TRegistro& r = shell::Registro();
    // texto: the screen kind (pre-sale order or rental reservation).
    r.Acao("EncomendasJux", [](TForm* dono, const std::string& tipoTela) {
        // The inner lambda holds tipoTela by reference, so it may run only while this handler is
        // still active.
        core::Form_MostrarModalELiberar<TfrmEncomendasJux>(frmEncomendasJux, dono, TModalComo::Proprio,
                                                           [&](TfrmEncomendasJux& f) {
                                                               // The screen kind reaches the form through this
                                                               // field, since the form is created inside the call
                                                               // and is not at hand before it.
                                                               f.pForm_TipoTela = tipoTela;
                                                               return true;
                                                           });
    });
    // texto: the screen kind (rental hand-over or return).
    r.Acao("VendasGeral", [](TForm* dono, const std::string& tipoTela) {
        core::Form_MostrarModalELiberar<TFrmVendasGeral>(FrmVendasGeral, dono, TModalComo::Proprio,
                                                         [&](TFrmVendasGeral& f) {
                                                             f.pForm_TipoTela = tipoTela;
                                                             return true;
                                                         });
    });
    r.Acao("ListadePresente1", [](TForm* dono) {
        core::Form_MostrarModalELiberar(FrmCadListaPresente, dono, TModalComo::SobreChamadorSombra);
    });
    // This screen has its own opening function, so the action only passes the caller on.
    r.Acao("MarcarAulasPraticas1", [](TForm* dono) { AutoEscolaMarcarAula_Abrir(dono); });
}

} // namespace encomendas
