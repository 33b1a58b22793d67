// uFrmVendas_Botoes.cpp - the sales screen's tool-bar buttons, pop-up entries and small dialogs: price
// confirmation, product search, goods check, benefit programs, quantity buttons and the screens they open.
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "financeiro/uFrmDespesasLoja.h"
#include "financeiro/uFrmVales.h"
#include "financeiro/uFrmVendas_Crediario.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uRegistro.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmConfirmaPreco.h"
#include "vendas/uFrmEncomendasJux_DescItem.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendas_TabelaPreco.h"
#include "vendas/ufrmPesquisaDeProdutos.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"
#include <memory>

namespace vendas {

// ---- price confirmation, promotion steps, quantity

bool TfrmVendas::ConfirmaPreco(TFrmVendasOperacaoTipo, Currency& pPreco)
{
    // The dialog takes its value only once it is painted.
    core::Form_MostrarModalELiberar<TfrmConfirmaPreco>(
        frmConfirmaPreco, this, core::TModalComo::SobreChamador,
        [&pPreco](TfrmConfirmaPreco& f) {
            Sleep(50);
            f.edConfirmaPreco->Value(pPreco);
            Sleep(50);
            return true;
        },
        [&pPreco](TfrmConfirmaPreco& f) { pPreco = f.edConfirmaPreco->Value(); });
    return true;
}

void TfrmVendas::cdsProd01_PromoDescFilterDefault()
{
    Promocoes.cdsProd01_PromoDescFilterDefault();
}

void TfrmVendas::Quantidade_Definir(bool pLimpar, Currency pQuantidade)
{
    Quantidade = pQuantidade;
    vQuantidadeDigitada = false;
    lblQt->Caption("X " + core::CurrParaTexto(pQuantidade));
    const bool menos = pQuantidade > Currency(1);
    btnQtUpdateMenos->Enabled(menos);
    shpQtUpdateMenos->Brush().Color(menos ? RGB(255, 62, 62) : RGB(255, 213, 213));
    shpQtUpdateMenos->Pen().Color(shpQtUpdateMenos->Brush().Color());
    if (pLimpar)
        edProduto->Clear();
}

void TfrmVendas::Quantidade_Botao(char pBotao)
{
    if (pBotao == '+')
        Quantidade_Definir(false, Quantidade + Currency(1));
    else if (pBotao == '-' && Quantidade != Currency(1))
        Quantidade_Definir(false, std::max(Currency(1), Quantidade - Currency(1)));
}

void TfrmVendas::btnQtUpdateMaisClick(TObject*) { Quantidade_Botao('+'); }

void TfrmVendas::btnQtUpdateMenosClick(TObject*) { Quantidade_Botao('-'); }

// ---- product search and goods check

void TfrmVendas::BtnConsultaClick(TObject*)
{
    std::string codigo;
    if (PesquisaDeProdutos_Escolher(this, codigo)) {
        edProduto->Text(codigo);
        Repaint();
    }
    // Back in the code field, where Enter adds the chosen product.
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TfrmVendas::BtnConferirClick(TObject*)
{
    struct Reabilitar {
        TSpeedButton* b;
        ~Reabilitar() { b->Enabled(true); }
    } reabilitar{BtnConferir};
    BtnConferir->Enabled(false);
    if (Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Não há itens lançados no cupom!", core::cCaixaPadrao);
        return;
    }
    CupomFiscal_Agrupar(true);
    frmVendas_Conf_ZUV_Abrir(this, Cupom);
}

// ---- benefit programs

void TfrmVendas::Convenio_PreAutorizar(bool pConsultaFeita, const std::function<bool(TDataSet&)>& pAbrir,
                                       shell::TFrmVenda_Convenio pConvenio, bool (TfrmVendas::*pImportar)())
{
    if (!Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Já existe produtos cadastrados para essa venda!", core::cCaixaPadrao);
        return;
    }
    if (pConsultaFeita)
        return;
    if (shell::DMMaster && pAbrir && pAbrir(shell::DMMaster->Consulta)) {
        ConvSelecionado = pConvenio;
        if ((this->*pImportar)())
            ControlaBotoes(true);
    }
    core::TrazJanelaParaFrente(this);
    pnOperador->Visible(false);
    pnCodigoBarra->Visible(false);
    edProduto->Enabled(true);
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TfrmVendas::SpeedButton1Click(TObject*)
{
    farmacia::TDmTrnCentre* dm = farmacia::DmTrnCentre;
    Convenio_PreAutorizar(dm && dm->ConsultaFeita(this, false),
                          [this, dm](TDataSet& q) { return dm && dm->AbrirPreAuto(this, q); }, shell::cFarmTrnCentre,
                          &TfrmVendas::ConvTrnCentre_Importar);
}

void TfrmVendas::SpeedButton2Click(TObject*)
{
    farmacia::TDmFuncional* dm = farmacia::DmFuncional;
    Convenio_PreAutorizar(dm && dm->ConsultaFeita(this, false),
                          [this, dm](TDataSet& q) { return dm && dm->AbrirPreAuto(this, q); }, shell::cFarmFuncional,
                          &TfrmVendas::ConvFuncional_Importar);
}

void TfrmVendas::btnEPharmaClick(TObject*)
{
    farmacia::TDmEPharmaWeb* dm = farmacia::DmEPharmaWeb;
    Convenio_PreAutorizar(dm && dm->ConsultaFeita(this, false),
                          [this, dm](TDataSet& q) { return dm && dm->AbrirPreAuto(this, q); },
                          shell::cFarmEPharmaWeb, &TfrmVendas::ConvEPharma_Importar);
}

void TfrmVendas::btnConvVidalinkClick(TObject*)
{
    if (Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Não existe produtos cadastrados para essa venda!", core::cCaixaPadrao);
        return;
    }
    if (!farmacia::DmVidaLink || !shell::DMMaster || !farmacia::DmVidaLink->AbrirConsulta(this, shell::DMMaster->Consulta))
        return;
    ConvSelecionado = shell::cFarmVidalink;
    CupomFiscal_Agrupar(false);
    if (!Convenio_AplicarAutorizacao())
        return;
    ControlaBotoes(true);
    TbNovoClick(TbNovo);
}

// ---- item discount and price table

void TfrmVendas::btnDescProdClick(TObject*) { DescItem_DaVenda(*this); }

void TfrmVendas::btnTabelaPrecoClick(TObject*) { TabelaPreco_DaVenda(*this); }

// ---- the screens the bar opens

void TfrmVendas::BtnValesClick(TObject*) { financeiro::TfrmVales::Abrir(this); }

void TfrmVendas::BtnDespesaLojaClick(TObject*) { financeiro::TFrmDespesasLoja::Abrir(this); }

void TfrmVendas::BtnCrediarioClick(TObject*) { financeiro::Crediario_Abrir(this); }

void TfrmVendas::TbFidelidadeClick(TObject*)
{
    // The screen puts it back to true when it closes: set again for every show.
    vFormVendasFidelidade->vPermiteConfirmar = shell::Empresa_Perfil("WQY");
    core::MostraModal(this, vFormVendasFidelidade.get(), false);
}

// A new customer in the quick registration; the sale goes on without it.
void TfrmVendas::TbCadClieClick(TObject*)
{
    if (!shell::Acesso_Modulo("frmCadastroDeCliente")) {
        core::Msg_InformacaoForm(this, "Seu usuário não tem acesso ao \"cadastro de cliente\".", core::cCaixaPadrao);
        return;
    }
    using cadastros::FrmVenda_CadCliente_Resumido;
    core::Form_CriarSeNil(FrmVenda_CadCliente_Resumido, 3);
    if (!FrmVenda_CadCliente_Resumido)
        return;
    struct Liberar {
        ~Liberar()
        {
            FrmVenda_CadCliente_Resumido->Release();
            FrmVenda_CadCliente_Resumido = nullptr;
        }
    } liberar;
    FrmVenda_CadCliente_Resumido->ConsultaCliente(this, "CODCLIE", "-1", true);
    // The cashier goes on scanning.
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TfrmVendas::btnCupomPresenteClick(TObject*)
{
    core::Form_MostrarModalELiberar(cadastros::frmConsultaPedidos, this, core::TModalComo::SobreChamadorSombra);
}

bool TfrmVendas::Locacao_PedidoEscolher(std::string& pPedido)
{
    std::string pedido;
    const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeVendas>(
        cadastros::frmPesquisaDeVendas, this, core::TModalComo::SobreChamadorSombra,
        [this](cadastros::TfrmPesquisaDeVendas& f) {
            f.Caption("Pesquisa de Vendas");
            f.vVerTodasLojas = false;
            f.setChamadoPeloForm(this);
            return true;
        },
        [&pedido](cadastros::TfrmPesquisaDeVendas& f) {
            if (f.cdsPedi01.Active() && !f.cdsPedi01.IsEmpty())
                pedido = Trim(f.cdsPedi01.FieldByName("PEDIDO").AsString());
        });
    if (r != mrOk || pedido.empty())
        return false;
    // A sale in progress keeps its own order: its items are written there.
    if (Cupom.Vazio())
        FPedido = pedido;
    pPedido = pedido;
    return true;
}

void TfrmVendas::BtnLocacaoTermoVistoriaClick(TObject*)
{
    std::string pedido;
    if (Locacao_PedidoEscolher(pedido))
        Ganchos_Locacao_ImprimirTermoDeVistoria(pedido, true);
}

void TfrmVendas::BtnLocacaoContratoClick(TObject*)
{
    std::string pedido;
    if (Locacao_PedidoEscolher(pedido))
        Ganchos_Locacao_ImprimirContrato(pedido);
}

void TfrmVendas::LblMenuFiscalClick(TObject*)
{
    if (shell::Registro().TemAcao("MenuFiscal"))
        shell::Registro().Executar("MenuFiscal", this);
}

void TfrmVendas::AdministrativoTEF1Click(TObject*)
{
    // The payment subsystem's administrative function, as the main menu opens it.
    if (shell::Registro().TemAcao("Administrativa1"))
        shell::Registro().Executar("Administrativa1", this);
    core::TrazJanelaParaFrente(this);
}

void TfrmVendas::Estornacupomvinculado1Click(TObject*)
{
    if (!fiscal::Ecf_EstornarCupomVinculado())
        core::Msg_InformacaoForm(this, fiscal::vEcf_UltimoErro, core::cCaixaPadrao);
}

void TfrmVendas::Cancelarpedido1Click(TObject* Sender) { TbCancelarClick(Sender); }

} // namespace vendas
