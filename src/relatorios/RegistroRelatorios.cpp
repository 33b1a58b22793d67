// RegistroRelatorios.cpp
#include "relatorios/RegistroRelatorios.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/Forms.h"
#include "relatorios/uFrmBuscaFornecedores.h"
#include "relatorios/uFrmFechaCaixa.h"
#include "relatorios/uFrmMapaDeVendas.h"
#include "relatorios/uFrmSelProdutosMaisVendidos.h"
#include "relatorios/uFrmSelVend01LimiteSaldo.h"
#include "relatorios/uFrmSelecaoDeData.h"
#include "relatorios/uFrmSelecionaDataELoja.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "relatorios/uRelatFechaCaixa.h"
#include "relatorios/uRelatTotaisMapaDeVendasMarvi.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "shell/uAcessoModulo.h"
#include "shell/uRegistro.h"

namespace relatorios {

void Registrar()
{
    using core::TModalComo;
    shell::TRegistro& r = shell::Registro();
    r.Residente("frmBuscaClientes", [] { Application->CreateForm(frmBuscaClientes); });
    r.Residente("RelatFechaCaixa", [] { Application->CreateForm(RelatFechaCaixa); });
    r.Residente("FrmBuscaFornecedores", [] { Application->CreateForm(FrmBuscaFornecedores); });

    r.Acao("mnuVendasCanceladas", [](TForm* dono) { SelecaoDeData_Abrir(dono, rsRelCanceladas); });
    r.Acao("otaisporloja1", [](TForm* dono) { SelecaoDeData_Abrir(dono, rsTotalizadoCaixa); });
    // The menu entry is the day summary's; a caller may name another kind.
    r.Acao("Resumododiaporoperador1", [](TForm* dono, const std::string& tipo) {
        core::Form_MostrarModalELiberar<TfrmSelecionaDataELoja>(
            frmSelecionaDataELoja, dono, TModalComo::SobreChamadorSombra, [&tipo](TfrmSelecionaDataELoja& t) {
                t.vRelatorioCaixaTipo = tipo.empty() ? kResumoDoDiaTipo : tipo;
                return true;
            });
    });
    r.Acao("MensalNormal1", [](TForm* dono) {
        core::Form_MostrarModalELiberar<TfrmSellVendaPeriodoNormal>(frmSellVendaPeriodoNormal, dono,
                                                                    TModalComo::Proprio,
                                                                    [](TfrmSellVendaPeriodoNormal& t) {
                                                                        t.vNomeRelatorio = rmNormal;
                                                                        return true;
                                                                    });
    });
    // The screen is made first and released unseen without the right.
    r.Acao("itemMenuRelatorioDoCaixa", [](TForm* dono) {
        core::Form_MostrarModalELiberar<TfrmFechaCaixa>(
            frmFechaCaixa, dono, TModalComo::Proprio,
            [](TfrmFechaCaixa&) { return shell::Acesso_ModuloMsg("frmFechaCaixa"); });
    });
    // The sales map screen's quota kind.
    MapaDeVendas_GerarCotas = MapaCotas_Gerar;
    r.Acao("MapadeVendasStotais1",
           [](TForm* dono) { core::Form_MostrarModalELiberar(frmMapaDeVendas, dono, TModalComo::Proprio); });
    r.Acao("Menu_LimitesSaldosDeVendedores", [](TForm* dono) {
        core::Form_MostrarModalELiberar(FrmSelVend01LimiteSaldo, dono, TModalComo::Proprio);
    });
    r.Acao("produtosmaisvendidosporfornecedor1", [](TForm* dono) {
        core::Form_MostrarModalELiberar<TFrmSelProdutosMaisVendidos>(FrmSelProdutosMaisVendidos, dono,
                                                                     TModalComo::Proprio,
                                                                     [](TFrmSelProdutosMaisVendidos& t) {
                                                                         t.vRel_MaisVendSemNF = false;
                                                                         return true;
                                                                     });
    });
}

} // namespace relatorios
