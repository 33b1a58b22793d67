// Subsistemas.cpp
#include "subsistemas/Subsistemas.h"
#include "cadastros/RegistroCadastros.h"
#include "core/bibliotecaForms.h"
#include "encomendas/RegistroEncomendas.h"
#include "estoque/RegistroEstoque.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "farmacia/RegistroFarmacia.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "financeiro/GanchosFinanceiro.h"
#include "fechamento/RegistroFechamento.h"
#include "fidelidade/RegistroFidelidade.h"
#include "vendas/uFrmVendasCancelamento.h"
#include "financeiro/RegistroFinanceiro.h"
#include "fiscal/RegistroFiscal.h"
#include "nfe/RegistroNfe.h"
#include "nfeadm/RegistroNfeadm.h"
#include "pagamentos/RegistroPagamentos.h"
#include "relatorios/RegistroRelatorios.h"
#include "relatorios/uFrmBuscaProd01_Artigo.h"
#include "vendas/GanchosVendas.h"
#include "vendas/RegistroVendas.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "fechamento/ufrmFecharVenda.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include "vendas/ufrmExcluirItemDoCupom.h"

namespace caldrivo {

void Subsistemas_Registrar()
{
    cadastros::Registrar();
    nfe::Registrar();
    pagamentos::Registrar();
    fiscal::Registrar();
    financeiro::Registrar();
    farmacia::Registrar();
    fidelidade::Registrar();
    vendas::Registrar();
    encomendas::Registrar();
    fechamento::Registrar();
    // The cash closing hands the day over to the pharmacy benefit program, which stands beside it.
    financeiro::FechaValores_EPharmaFechamentoDoDia = [](TForm* pForm) {
        if (farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ePharmaExiste()) {
            farmacia::DmEPharmaWeb->IniciarConsulta();
            farmacia::DmEPharmaWeb->FechamentoDoDia(pForm);
        }
    };
    // The sales screen and the orders screen stand side by side: this list joins them.
    vendas::VendasGanchos().EncomendasJux_Destruir = [] {
        if (encomendas::frmEncomendasJux) {
            encomendas::frmEncomendasJux->Release();
            encomendas::frmEncomendasJux = nullptr;
        }
    };
    vendas::VendasGanchos().EncomendasJux_AbrirPedido = [](TForm* pDono, const std::string& pPedido) {
        return encomendas::EncomendasJux_AbrirPedido(pDono, pPedido);
    };
    // The orders screen leaves no full closing screen behind; the sales screen makes it again.
    encomendas::EncomendasJuxGanchos().FecharVendaCriar = [] {
        core::Form_CriarSeNil(fechamento::frmFecharVenda, 3);
        if (fechamento::frmFecharVenda)
            fechamento::frmFecharVenda->vOperador_Tmp = shell::vCodUsr;
    };
    encomendas::EncomendasJuxGanchos().FecharVendaLiberar = [] {
        if (fechamento::frmFecharVenda) {
            fechamento::frmFecharVenda->Release();
            fechamento::frmFecharVenda = nullptr;
        }
    };
    vendas::VendasGanchos().Locacao_ImprimirContrato = &encomendas::Locacao_ImprimirContrato;
    vendas::VendasGanchos().Locacao_ImprimirTermoDeVistoria = &encomendas::Locacao_ImprimirTermoDeVistoria;
    // The item dialogs of the sales subsystem edit the orders screen's list while that screen is up.
    vendas::ExcluirItemDoCupom_TelaDeEncomendas() = [](vendas::TExcluirItemDoCupomTela& t) {
        encomendas::TfrmEncomendasJux* f = encomendas::frmEncomendasJux;
        if (!f || !f->Showing())
            return false;
        t = vendas::TExcluirItemDoCupomTela();
        t.CupomFiscal = &f->Cupom;
        t.Tabelas = &f->Tabelas;
        // Not the sales screen: no campaign of the till and no recovery file of its list.
        t.TelaDeVendas = false;
        t.MostralbTotalDoCupom = [f](Currency pTotalDaQuantidade, Currency pTotalDoCupom) {
            f->MostralbTotalDoCupom(pTotalDoCupom, pTotalDaQuantidade);
        };
        t.PreeecheLabelTotalDescontoProd = [f](Currency pTotDesc) { f->PreeecheLabelTotalDescontoProd(pTotDesc); };
        return true;
    };
    nfeadm::Registrar();
    estoque::Registrar();
    relatorios::Registrar();
    etiquetas::Registrar();
    // The scale-load screen picks its articles with the reports' article picker, which stands beside it.
    etiquetas::BalancaCarga_ArtigosEscolher = [](TForm* pDono, cadastros::TProd01MarcaSelecao& pSelecao) {
        return core::Form_MostrarModalELiberar<relatorios::TFrmBuscaProd01_Artigo>(
                   relatorios::FrmBuscaProd01_Artigo, pDono, core::TModalComo::SobreChamadorSombra, {},
                   [&pSelecao](relatorios::TFrmBuscaProd01_Artigo& f) {
                       pSelecao = {f.getEscreveSelecao(), f.getTipo(), f.getTipoDetalhe(), f.getTipoCodList(),
                                   f.getCodigos()};
                   }) == mrOk;
    };
}

} // namespace caldrivo
