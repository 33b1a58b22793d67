// RegistroCadastros.cpp
#include "cadastros/RegistroCadastros.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmCalendario.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/uFrmWebConsCnpjCpf.h"
#include "cadastros/ufrmConsultaVendas.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uAcessoModulo.h"
#include "shell/uRegistro.h"

namespace cadastros {

namespace {

// Announces to the shell registry what this subsystem offers: menu actions, resident modules and
// start-up steps. Registrar only stores callbacks, and the modules and forms are touched when the
// registry runs them. The callbacks read the global pointers at that moment, so a module created
// after the registration is still found. ListaDeProdutos builds the steps that open the product
// module's lookup lists, which differ only in name, splash text and the method called.
const std::string kVirtuais = "Carregando informações virtuais ";

// Handed over as a function and not as a value, because at registration the module may not exist
// yet.
bool ComProdutos()
{
    return DmMasterProd01Qtda01 != nullptr;
}

// A lookup list of the product module, loaded only when the module exists.
shell::TPassoDeInicio ListaDeProdutos(const char* nome, std::string splash, void (TDmMasterProd01Qtda01::*abrir)(),
                                      bool soComOModulo)
{
    shell::TPassoDeInicio p;
    p.Nome = nome;
    p.Splash = std::move(splash);
    // With soComOModulo false the step carries no condition of its own, and only the test inside
    // Executar keeps it from using a null module.
    if (soComOModulo)
        p.Quando = ComProdutos;
    // The member pointer is captured by value, as the parameter is gone by the time the step runs.
    // The step answers true even when the module is absent and nothing was opened.
    p.Executar = [abrir](TForm*) {
        if (DmMasterProd01Qtda01)
            (DmMasterProd01Qtda01->*abrir)();
        return true;
    };
    return p;
}

} // namespace

void Registrar()
{
    using core::TModalComo;
    shell::TRegistro& r = shell::Registro();
    r.Acao("Consultapedidos1", [](TForm* dono) {
        core::Form_MostrarModalELiberar(frmConsultaPedidos, dono, TModalComo::SobreChamadorSombra);
    });
    r.Acao("ConsultaVendas1", [](TForm* dono) {
        // The access check stands before the form is shown, so a refused user gets no dialog; the
        // order consultation above has no such check here.
        if (shell::Acesso_ModuloMsg("frmConsultaVendas"))
            core::Form_MostrarModalELiberar(frmConsultaVendas, dono, TModalComo::SobreChamadorSombra);
    });
    r.Acao("MenuCalendario",
           [](TForm* dono) { core::Form_MostrarModalELiberar(frmCalendario, dono, TModalComo::Proprio); });

    r.Residente("DMMasterClie01", [] { Application->CreateForm(DMMasterClie01); });
    r.Residente("DmMasterProd01Qtda01", [] { Application->CreateForm(DmMasterProd01Qtda01); });
    r.Residente("FrmWebConsCnpjCpf", [] { Application->CreateForm(FrmWebConsCnpjCpf); });

    using P = TDmMasterProd01Qtda01;
    // The units and the pharmacy units pass false and the five lists after them pass true, so only
    // those five get the ComProdutos condition.
    r.PassoDeInicio(ListaDeProdutos("Prod01_Un", kVirtuais + "[.....    ]", &P::AbrirCdsProd01_Un, false));
    r.PassoDeInicio(ListaDeProdutos("Prod01_UnFarm", kVirtuais + "[......   ]", &P::AbrirCdsProd01_UnFarm, false));
    r.PassoDeInicio(
        ListaDeProdutos("Prod01_Receituario", kVirtuais + "[......       ]", &P::AbrirCdsProd01_Receituario, true));
    r.PassoDeInicio(ListaDeProdutos("Prod01_UsoMedicamento", kVirtuais + "[.......      ]",
                                    &P::AbrirCdsProd01_UsoMedicamento, true));
    r.PassoDeInicio(
        ListaDeProdutos("Prod01_Conselho", kVirtuais + "[..........   ]", &P::AbrircdsProd01_Conselho, true));
    r.PassoDeInicio(ListaDeProdutos("Prod01_ClasseTerapeutica", kVirtuais + "[...........  ]",
                                    &P::AbrircdsProd01_ClasseTerapeutica, true));
    r.PassoDeInicio(ListaDeProdutos("Prod01_UsoProlongado", kVirtuais + "[............ ]",
                                    &P::AbrircdsProd01_UsoProlongado, true));
    shell::TPassoDeInicio dependentes;
    dependentes.Nome = "Clie01_TipoDep";
    dependentes.Splash = "Carregando informações virtuais-Tipo de Dependênte.";
    // The dependant kinds belong to the customer module and not to the product module, so this
    // step is built by hand with its own null test.
    dependentes.Executar = [](TForm*) {
        if (DMMasterClie01)
            DMMasterClie01->PreencheTableTipoDep();
        return true;
    };
    r.PassoDeInicio(std::move(dependentes));
}

} // namespace cadastros
