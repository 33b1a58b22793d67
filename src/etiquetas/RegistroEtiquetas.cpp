// RegistroEtiquetas.cpp
#include "etiquetas/RegistroEtiquetas.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "etiquetas/EtiquetasAntigas.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "etiquetas/uFrmEtiquetaDeGondolas.h"
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "shell/uRegistro.h"

namespace etiquetas {

void EtiquetaCliente_Abrir(TForm* pDono, const std::string& pCodClie)
{
    core::Form_MostrarModalELiberar<TFrmEtiquetaDeCodigoDeBarras_Novo>(
        FrmEtiquetaDeCodigoDeBarras_Novo, pDono, core::TModalComo::SobreChamador,
        [&pCodClie](TFrmEtiquetaDeCodigoDeBarras_Novo& f) {
            if (pCodClie.empty()) {
                f.PageControl1->ActivePageIndex(0);
                return true;
            }
            f.edtCodClie->Text(pCodClie);
            Char enter = core::TECLA_ENTER;
            f.edtCodClieKeyPress(f.edtCodClie, enter);
            f.edtClie01Qt->Text("1");
            f.BtnClie01AdicionarClick(f.BtnClie01Adicionar);
            return true;
        });
}

void Registrar()
{
    using core::TModalComo;
    shell::TRegistro& r = shell::Registro();
    // The new label screen, but for the profiles that keep the old one.
    r.Acao("EtiquetasdeCdigodeBarras1", [](TForm* dono) {
        if (cadastros::Etiqueta_UsaTelaNova())
            core::Form_MostrarModalELiberar(FrmEtiquetaDeCodigoDeBarras_Novo, dono, TModalComo::Proprio);
        else
            core::Form_MostrarModalELiberar(frmEtiquetaDeCodigoDeBarras, dono, TModalComo::Proprio);
    });
    r.Acao("Imp40colunas1",
           [](TForm* dono) { core::Form_MostrarModalELiberar(frmEtiquetaDeGondolas, dono, TModalComo::Proprio); });
    r.Acao("MenuCargaBalanca", [](TForm* dono) { TFrmProd01BalancaCarga::Abrir(dono); });
    cadastros::CadCliente_Etiqueta = &EtiquetaCliente_Abrir;
    // The older screen's printer-language layouts.
    EtiquetaAntiga_Layout = &EtiquetasAntigas_Layout;
}

} // namespace etiquetas
