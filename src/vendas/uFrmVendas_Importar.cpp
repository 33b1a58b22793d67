// uFrmVendas_Importar.cpp - items brought into the sale from elsewhere: a purchase entry ("Imp. Compra"), the goods
// a customer keeps of a consignment ("Devolver consignado") and gift vouchers ("Vale presente"); and the blinking
// message of the documents left pending from contingency.
#include "vendas/uFrmVendas.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendasCupomFiscalEcf.h"
#include "vendas/uFrmVendasImportPedido.h"

namespace vendas {

using estado::estacao;

namespace {

// The dark red of the pending message's second phase.
constexpr TColor cMsgNFCeEscuro = RGB(113, 0, 0);

void Focar(TEdit* pCampo)
{
    if (pCampo->CanFocus())
        pCampo->SetFocus();
}

} // namespace

// ---- the consignment-return dialog of the screen

void TfrmVendas::ConsignadoDelvol_Criar()
{
    if (!vConsignadoDelvol && VendasFechamento().ConsignadoCriar)
        vConsignadoDelvol = VendasFechamento().ConsignadoCriar();
}

void TfrmVendas::ConsignadoDelvol_Liberar()
{
    if (!vConsignadoDelvol)
        return;
    vConsignadoDelvol->Release();
    vConsignadoDelvol = nullptr;
}

void TfrmVendas::btnDevolverConsignadoClick(TObject*)
{
    // Shown again after a close: the dialog is made anew.
    ConsignadoDelvol_Criar();
    if (!vConsignadoDelvol || !VendasFechamento().ConsignadoAbrir)
        return;
    TVendasConsignadoDevolucao d;
    if (!VendasFechamento().ConsignadoAbrir(vConsignadoDelvol, this, d))
        return;
    Focar(edProduto);
    vPedidoConsignadoDelvolver = d.Pedido;
    if (d.Pedido.empty())
        return;
    QPlaca.vQplacaIsEmpty = false;
    QPlaca.vQPlacaCODFORN = d.CodForn;
    QPlaca.vQPlacaNOME = d.Clie01Nome;
    QPlaca.vQPlacaVENDEDOR = d.Vendedor;
    QPlaca.vQPlacaNOMEVEND = d.Vend01Nome;
    // The cashier's own keys: the quantity and "*", then the code and Enter.
    for (const TVendasConsignadoItem& i : d.Itens) {
        edProduto->Text(core::FloatParaTexto(i.QtdadeSol));
        Char k = u'*';
        edProdutoKeyPress(edProduto, k);
        edProduto->Text(i.lkCodigo);
        k = VK_RETURN;
        edProdutoKeyPress(edProduto, k);
    }
}

// ---- purchase import

bool TfrmVendas::CupomAbrirVerificar()
{
    bool aberto = cbCupomAberto->Checked();
    const bool ok = CupomFiscal_AbrirNaImpressora(this, aberto);
    cbCupomAberto->Checked(aberto);
    return ok;
}

void TfrmVendas::BtnImportaCompraClick(TObject*)
{
    const std::vector<TItemImportado> itens = VendasImportPedido_Escolher(this);
    if (itens.empty())
        return;
    Focar(edProduto);
    struct Fim {
        TfrmVendas& f;
        ~Fim()
        {
            core::Aguarde_Exibir(false);
            Focar(f.edProduto);
        }
    } fim{*this};
    const std::string texto = "Importando entrada de produtos";
    core::Aguarde_Mensagem(texto);
    try {
        if (!CupomAbrirVerificar())
            return;
        const std::string total = core::CompletaEspacosEsquerda(IntToStr(int(itens.size())), 4);
        for (size_t n = 0; n < itens.size(); ++n) {
            const TItemImportado& i = itens[n];
            core::Aguarde_Mensagem(texto + " [" + core::CompletaEspacosEsquerda(IntToStr(int(n + 1)), 4) + "/" +
                                   total + "]");
            cadastros::TProdConsCodBarra prod;
            prod.CodBarra(i.Codigo);
            prod.Codigo(i.Codigo);
            prod.CodBalanca(false);
            prod.Prod01().CodProd(i.CodProd);
            prod.Prod01().Descr(i.Descr);
            prod.Prod01().Refe(i.Refe);
            prod.QtEmb(1);
            vDevi01_QtEmb = 1;
            Quantidade_Definir(true, Currency::DeDouble(i.Qtdade));
            edProduto->Text(i.Codigo);
            // The first item refused ends the import: those before it stay in the sale.
            if (!PesquisarProduto(this, prod, fVender))
                return;
        }
    } catch (const EAbort&) {
    }
}

// ---- gift vouchers

void TfrmVendas::btnValePresenteVirtualClick(TObject*) { ValePresente_DaVenda(*this); }

// ---- documents pending from contingency

void TfrmVendas::PendenciasNFCe_Contar()
{
    if (!estacao.vCfg_NFCe || !nfe::FBibliotecaACBrNFe || !shell::DMMaster)
        return;
    TIBCQuery q(shell::DMMaster->IBServer);
    nfe::FBibliotecaACBrNFe->NF_ContigenciaExiste(q, false, -1);
}

void TfrmVendas::MsgNFCe_Atualizar()
{
    if (!estacao.vCfg_NFCe || pForm_TipoTela != shell::TipoTela_VendaFrenteCaixa)
        return;
    const bool soNFe = shell::vLoja01_UF.at(size_t(estacao.vCfg_LojaNum)) == "DF" && shell::vPar_TpNegAutoEscola;
    LblMsgNFCe->Caption(Vendas_MsgNFCeTexto(nfe::vPendentesNFe, nfe::vPendentesNFCe, soNFe));
}

void TfrmVendas::TimerMsgNFCeTimer(TObject*)
{
    MsgNFCe_Atualizar();
    if (LblMsgNFCe->Caption().empty()) {
        pnlMsgNFCe->Visible(false);
        return;
    }
    pnlMsgNFCe->Visible(true);
    LblMsgNFCe->Font().Color(LblMsgNFCe->Font().Color() == clRed ? cMsgNFCeEscuro : clRed);
}

} // namespace vendas
