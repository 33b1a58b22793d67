// uFrmEncomendasJux_Balcao.cpp - the orders screen's counter panel (seller, customer, event dates), its table tabs
// and their merge, the tool bar and the reset; the form's side of uEncomendasJuxBalcao and uEncomendasJuxBarra.
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/uBibliotecaImagens.h"
#include "encomendas/uEncomendasJuxBalcao.h"
#include "encomendas/uEncomendasJuxBarra.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/ufrmPesquisaDeProdutos.h"
#include <cmath>
#include <memory>
#include <optional>

namespace encomendas {

namespace {

// Either flag is enough: IdentificacaoPedir then opens with the tab panel instead of the seller
// and customer panel.
bool ComandaNaTela() { return shell::vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante; }

void BalcaoFocar(TWinControl* c)
{
    // A control that cannot take the focus now (hidden, its form not shown) is left as it is.
    if (c && c->CanFocus())
        c->SetFocus();
}

// Asks for the "cbGerente" level with the given text. ClienteValidar and PedidoUnificar go on only
// when this returns true.
bool Supervisor(TForm* pForm, const std::string& pTexto)
{
    return shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(pForm, "cbGerente", pTexto, true);
}

// The date of a date edit; nullopt when it holds no digit or no real day.
std::optional<TDateTime> DataDoCampo(TDateEdit* pCampo)
{
    // The text is looked at before Date(), so a blank field, or one showing only separators such
    // as "  /  /    ", returns here without a conversion being tried.
    const std::string texto = pCampo->Text();
    if (texto.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    try {
        const TDateTime d = pCampo->Date();
        // A zero date is treated like a blank field, so callers have a single "no date" case to
        // handle.
        return d == 0 ? std::nullopt : std::optional<TDateTime>(d);
    } catch (const std::exception&) {
        // A text that does not convert, which Date() reports by throwing, ends as nullopt too; the
        // event check then answers with its own message instead of an exception reaching the
        // screen.
        return std::nullopt;
    }
}

} // namespace

// ---- the tool bar

void TfrmEncomendasJux::BotoesAtualizar()
{
    // This method only gathers the situation and applies the result; which item shows is decided
    // in EncomendasJux_Barra. A new condition therefore needs a field in TBarraSituacao, filled
    // here.
    TBarraSituacao s;
    s.Simplificada = shell::vPar_Venda_HabilitarTelaSimplificada;
    s.Reserva = pForm_TipoTela == shell::TipoTela_LocacaoReserva;
    s.TemItens = Cupom.Count() > 0;
    s.FarmaciaFiscal = EncomendasJux_FarmaciaFiscal(shell::vLojaMod_FrmFarmacia, shell::vCfg_POSSUI_IF,
                                                    shell::vCfg_NFCe, pForm_TipoTela);
    s.TabelaDePrecos = shell::vPar_Prod01UsarTabelaDePreco && shell::vPar_Prod01UsarTabelaDePrecoNoCabecalho;
    s.TrocaPermitida =
        EncomendasJux_TrocaPermitida(s.Simplificada, shell::vLojaPar_FrmDevolucaoDeCliente);
    s.Restaurante = shell::vLojaMod_FrmRestaurante;
    s.ComandaDefinida = !Trim(vComanda).empty();
    s.BalcaoVisivel = pnlBalcao->Visible();
    s.DescontoNoItem = shell::vLojaMod_FrenteDeCaixa_DescontoNoItem;
    s.EncomendaAbrir = shell::vPar_Encomenda_Abrir;
    s.ImprimirPermitido = !shell::Empresa_PerfilEntre({"QOV", "JQX", "VX ", "QAVO"});
    const TBarraEstado e = EncomendasJux_Barra(s);
    // Pairs each bar item with its control. A button missing from this table keeps whatever
    // visibility it had, and one missing from the list in BotoesAlinhar is not aligned with the
    // others.
    const std::pair<TBarraItem, TControl*> controles[] = {
        {TBarraItem::TbNovo, TbNovo},
        {TBarraItem::Bevel2, Bevel2},
        {TBarraItem::TbExcluir, TbExcluir},
        {TBarraItem::btnTabelaPreco, btnTabelaPreco},
        {TBarraItem::TbDevolucao, TbDevolucao},
        {TBarraItem::btnBrinde, btnBrinde},
        {TBarraItem::btnUnificarPedido, btnUnificarPedido},
        {TBarraItem::btnDescProd, btnDescProd},
        {TBarraItem::Bevel4, Bevel4},
        {TBarraItem::TbCancelar, TbCancelar},
        {TBarraItem::BtnAbrirEncomenda, BtnAbrirEncomenda},
        {TBarraItem::btnContratoImprimir, btnContratoImprimir},
        {TBarraItem::btnEncomendaImprimir, btnEncomendaImprimir},
        {TBarraItem::Bevel1, Bevel1},
        {TBarraItem::TbCadClie, TbCadClie},
        {TBarraItem::Bevel3, Bevel3},
        {TBarraItem::btnSair, btnSair},
    };
    for (const auto& [item, c] : controles) {
        // A width of 0 means that the item has no width of its own here, so the control keeps its
        // current one.
        if (const int largura = EncomendasJux_BarraLargura(item))
            c->Width(largura);
        c->Visible(e.Visivel_(item));
    }
    BtnAbrirEncomenda->Caption(e.AbrirLegenda);
    PnlLocacaoReserva->Visible(e.PnlLocacaoReserva);
    // Runs after the loop, so the alignment works with the final widths and visibility.
    BotoesAlinhar();
}

void TfrmEncomendasJux::BotoesAlinhar()
{
    core::TBibliotecaImagens::AlinhaProxObjLeftA({TbNovo, Bevel2, TbExcluir, btnTabelaPreco, TbDevolucao, btnBrinde,
                                                  btnUnificarPedido, btnDescProd, Bevel4, TbCancelar,
                                                  BtnAbrirEncomenda, btnContratoImprimir, btnEncomendaImprimir,
                                                  Bevel1, TbCadClie, Bevel3, btnSair});
}

void TfrmEncomendasJux::BtnUnificarPedidoAtualizar()
{
    // Fills only the five fields that matter for the merge button; the others keep their defaults.
    // If EncomendasJux_UnificarVisivel comes to depend on another field, it must be set here as
    // well as in BotoesAtualizar.
    TBarraSituacao s;
    s.Reserva = pForm_TipoTela == shell::TipoTela_LocacaoReserva;
    s.Restaurante = shell::vLojaMod_FrmRestaurante;
    s.TemItens = Cupom.Count() > 0;
    s.ComandaDefinida = !Trim(vComanda).empty();
    s.BalcaoVisivel = pnlBalcao->Visible();
    btnUnificarPedido->Visible(EncomendasJux_UnificarVisivel(s));
    BotoesAlinhar();
}

// ---- the identification of the next order and the reset

void TfrmEncomendasJux::BalcaoPainelMostrar()
{
    pnlBalcao->Visible(true);
    pnlBalcao->BringToFront();
    core::ArredondaCantos({pnlBalcao});
    // Seller and customer start blank, so nothing typed for the previous order carries over to the
    // next one.
    BCodVendedor->Clear();
    BVendedor->Clear();
    BCodClie->Clear();
    BCliente->Clear();
    // Must come after the panel is made visible: BalcaoFocar silently skips a control that cannot
    // take the focus yet.
    BalcaoFocar(BCodVendedor);
}

void TfrmEncomendasJux::IdentificacaoPedir()
{
    lblComanda->Visible(false);
    edProduto->Clear();
    if (ComandaNaTela()) {
        pnlBalcao->Visible(false);
        edtComanda->Clear();
        pnlComanda->Visible(true);
        pnlComanda->BringToFront();
        lblComanda->Caption("");
        lblComanda->Visible(true);
        BalcaoFocar(edtComanda);
        // The seller panel stays hidden on this path. In restaurant mode btnComandaOKClick brings
        // it up once a tab without an open order has been entered.
        return;
    }
    BalcaoPainelMostrar();
}

void TfrmEncomendasJux::TelaLimpar(bool pPedir)
{
    // Empties the order but leaves the panel's seller and customer fields alone. With pPedir true
    // it ends by asking for the next identification, which does clear them when the panel is
    // shown; with false the caller decides what comes next.
    vFrmWebPedirAutorizacao = false;
    TituloAtualizar("");
    if (cdsAmbiente.Active())
        cdsAmbiente.EmptyDataSet();
    // The open mark is released before anything of the order is emptied; a release that keeps failing does not
    // hold the screen (nor end the program): the next terminal to open the order takes the mark over.
    if (!vAbertoPedido.empty() && shell::DMMaster && shell::DmPedido &&
        !EncomendasJux_MarcaLiberar(shell::DMMaster->IBServer, *shell::DmPedido, vAbertoPedido))
        core::Msg_InformacaoForm(this, EncomendasJux_MarcaLiberarMensagem(vAbertoPedido), core::cCaixaPadrao);
    vCodUsr_DescNoItem.clear();
    vDescModif = false;
    bCodProd = false;
    // Keeps the first ten bytes of the caption, the fixed part, and drops what was appended. A
    // shorter caption stays whole, since substr from 0 does not throw.
    lblUltimaVenda->Caption(lblUltimaVenda->Caption().substr(0, 10));
    vUnificarPedido.clear();
    FPedido.clear();
    // Cleared only now because the release above needs the number. From here on an empty
    // vAbertoPedido means that no order is open, which btnComandaOKClick relies on.
    vAbertoPedido.clear();
    vAbertoCodForn.clear();
    vAbertoClie01Nome.clear();
    vAbertoObsp1.clear();
    vAbertoVendedor.clear();
    vAbertoCondicao.clear();
    vAbertoTpg.clear();
    vAbertoEntrEndereco.clear();
    vAbertoEntrContato.clear();
    vAbertoEntrFone.clear();
    vAbertoDta_Proc = vAbertoDta_Producao = 0;
    vAbertoDesconto = vAbertoFrete = vAbertoEntrQtDiaria = vAbertoEntrKm = vAbertoEntrTaxaEntrega = Currency();
    vAbertoCliePromoId = -1;
    vMovi01KiTSeq = 0;
    vMovi01KitList_Ini();
    // This already refreshes the merge button, but while Cupom may still hold the old items. The
    // BotoesAtualizar call at the end settles it with the emptied list.
    ComandaDefinir("");
    QuantidadeDefinir(true, Currency(1));
    // The list and its eight totals.
    Cupom.Limpar();
    TotalDoDescProdMax = Currency();
    if (CupomFiscal)
        core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
    for (TMemDataSet* t : std::initializer_list<TMemDataSet*>{&cdsMovi01, &CdsProd01PromoTmp, &cdsProd01NP, &cdsPagto})
        if (t->Active())
            t->EmptyDataSet();
    // The photo cache is kept for the next order until it grows large.
    if (cdsProd01Foto.Active() && cdsProd01Foto.RecNo() >= 100)
        cdsProd01Foto.EmptyDataSet();
    m_estoques.clear();
    m_pagtoMostrado.clear();
    edProduto->Clear();
    pnlProduto->Caption("");
    for (TLabel* l : {lbTotalPromocaoDesconto, lbTotalDoCupom, Edt_DescProdMax, Edt_DescBc_Usuario})
        if (l)
            l->Caption("");
    EdtDataEventoIni->Clear();
    EdtDataEventoFim->Clear();
    if (ImgProd01_Foto)
        core::LimpaImagem(ImgProd01_Foto);
    if (pPedir)
        IdentificacaoPedir();
    // Comes last because the bar depends on the item count, the tab and whether pnlBalcao is
    // visible, all of which may have changed above.
    BotoesAtualizar();
}

void TfrmEncomendasJux::ComandaDefinir(const std::string& pComanda)
{
    // The tab is stored as given and only the label is adapted: "12" shows as "Comanda 12", a
    // blank tab as nothing. The merge button is refreshed because it depends on whether a tab is
    // set.
    vComanda = pComanda;
    lblComanda->Caption(Trim(pComanda).empty() ? std::string() : "Comanda " + pComanda);
    BtnUnificarPedidoAtualizar();
}

void TfrmEncomendasJux::FormClose(TObject*, TCloseAction&)
{
    // The reset comes before pForm_TipoTela is cleared, since its BotoesAtualizar still reads the
    // screen type. It passes false because a closing screen has no next order to identify.
    TelaLimpar(false);
    pForm_TipoTela.clear();
    pAbrirPedido.clear();
    vendas::PesquisaDeProdutos_Liberar();
    // The hook is optional; without one installed there is nothing to release.
    if (EncomendasJuxGanchos().FecharVendaLiberar)
        EncomendasJuxGanchos().FecharVendaLiberar();
    cdsProd01_PromoLimpar();
}

void TfrmEncomendasJux::ListViewSelecionaUltimo()
{
    if (CupomFiscal && CupomFiscal->ItemsCount() > 0)
        CupomFiscal->RolarAte(CupomFiscal->ItemsCount() - 1);
}

void TfrmEncomendasJux::pnlCodigoDoProdutoClick(TObject*) { BalcaoFocar(edProduto); }

// ---- the seller

void TfrmEncomendasJux::BCodVendedorEnter(TObject*) { lblVendedor->Caption(""); }

void TfrmEncomendasJux::BCodVendedorKeyPress(TObject* Sender, Char& Key)
{
    if (Key != u'\r')
        return;
    Key = 0;
    // A call without a sender counts as coming from BCodVendedor, which matters because
    // VendedorPesquisar resets the order for that origin.
    VendedorPesquisar(Sender ? Sender : BCodVendedor);
}

bool TfrmEncomendasJux::VendedorPesquisar(TObject* pOrigem)
{
    // Stops a second lookup from starting while one is still running, for example when an event
    // fires behind the search dialog or a message.
    if (vfrmPesquisaDeVendedoresAtivos_Aberto)
        return false;
    // The destructor lowers the flag on every way out, exceptions included; a flag left up would
    // block all later lookups.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{vfrmPesquisaDeVendedoresAtivos_Aberto};
    vfrmPesquisaDeVendedoresAtivos_Aberto = true;
    // A seller entered in the field starts a new order, so the old one is emptied, event dates
    // included; the typed code survives and is read below. From the OK button there is no reset,
    // which keeps the dates already typed. In restaurant mode it is skipped because it would drop
    // the tab just set.
    if (pOrigem == BCodVendedor && !shell::vLojaMod_FrmRestaurante)
        TelaLimpar(false);
    // BtnBalcaoOKClick itself calls this method with BtnBalcaoOK as origin. Calling it back from
    // here would run the confirmation inside itself, so both success paths below check this flag.
    const bool doBotao = pOrigem == BtnBalcaoOK;
    std::string codigo = Trim(BCodVendedor->Text());
    if (codigo.empty()) {
        std::string nome;
        if (!cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpVendedor, codigo, nome)) {
            BalcaoFocar(BCodVendedor);
            return false;
        }
        BCodVendedor->Text(codigo);
        BVendedor->Text(nome);
        if (PnlLocacaoReserva->Visible())
            BalcaoFocar(EdtDataEventoIni);
        else if (!doBotao)
            BtnBalcaoOKClick(BCodVendedor);
        return true;
    }
    // The normalised code is written back, so the field shows exactly what is searched for.
    codigo = EncomendasJux_VendedorCodigo(codigo);
    BCodVendedor->Text(codigo);
    using cadastros::frmPesquisaDeVendedoresAtivos;
    core::Form_CriarSeNil(frmPesquisaDeVendedoresAtivos, 3);
    if (!frmPesquisaDeVendedoresAtivos)
        return false;
    if (!frmPesquisaDeVendedoresAtivos->AbrirVend01(codigo)) {
        BVendedor->Clear();
        core::Msg_InformacaoForm(this, "Código não encontrado !", core::cCaixaPadrao);
        // The field is emptied so that the unknown code cannot be confirmed: BtnBalcaoOKClick
        // refuses a blank seller.
        BCodVendedor->Clear();
        BalcaoFocar(BCodVendedor);
        return false;
    }
    BVendedor->Text(Trim(frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores.FieldByName("NomeVend").AsString()));
    // Closed only after the name has been copied out of the current row.
    frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores.Close();
    // Goes to the next thing to fill in: the customer, then the event start. With neither on
    // screen the panel is confirmed at once, unless the OK button is already doing that.
    if (pnlBalcaoClie01->Visible())
        BalcaoFocar(BCodClie);
    else if (PnlLocacaoReserva->Visible())
        BalcaoFocar(EdtDataEventoIni);
    else if (!doBotao)
        BtnBalcaoOKClick(BCodVendedor);
    return true;
}

// ---- the customer

bool TfrmEncomendasJux::ClienteValidar(const std::string& pCodigo)
{
    if (!shell::DMMaster)
        return false;
    // Owns a temporary customer module when the shared one does not exist. It is declared before
    // balcao, which holds a reference to it, so it is destroyed after balcao.
    std::unique_ptr<cadastros::TDMMasterClie01> proprio;
    cadastros::TDMMasterClie01* clientes = cadastros::DMMasterClie01;
    if (!clientes) {
        proprio = std::make_unique<cadastros::TDMMasterClie01>(nullptr);
        clientes = proprio.get();
    }
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_clienteVerificando};
    // Messages and the supervisor box take the focus away from BCodClie. While this flag is up,
    // the field's enter and exit handlers do nothing, so a check cannot start another check or
    // overwrite BCodClie_Old.
    m_clienteVerificando = true;
    TEncomendasJuxBalcao balcao(shell::DMMaster->IBServer, *clientes);
    TBalcaoClienteLido lido;
    // lido is captured by reference, so the callback sees the code as it stands when the question
    // is asked, not as it was when the callback was set.
    balcao.Autorizar = [this, &lido](const std::string& texto) {
        // The code asked about counts as entered: the focus the box takes starts no second check.
        if (BCodClie->Focused())
            BCodClie_Old = lido.Codigo;
        return Supervisor(this, texto);
    };
    // Only Aceito reaches the code after the switch. Mesmo also returns true but leaves code and
    // name untouched, because that code is already the confirmed one.
    switch (balcao.ClienteVerificar(pCodigo, BCodClie_Old, lido)) {
    case TBalcaoCliente::Vazio: return false;
    case TBalcaoCliente::Mesmo: return true;
    case TBalcaoCliente::NaoEncontrado:
        BCodClie->Clear();
        BCliente->Clear();
        core::Msg_InformacaoForm(this, cClienteNaoEncontrado, core::cCaixaPadrao);
        BalcaoFocar(BCodClie);
        return false;
    case TBalcaoCliente::Recusado:
        // Forgets the refused code, which the callback may have stored as entered; otherwise
        // typing it again would look like no change. The focus call below does not store it again,
        // since m_clienteVerificando is still up.
        BCodClie_Old.clear();
        BalcaoFocar(BCodClie);
        BCodClie->SelectAll();
        return false;
    case TBalcaoCliente::Aceito: break;
    }
    // The code that was read replaces the typed one, so the field holds the form used by the
    // lookup.
    BCodClie->Text(lido.Codigo);
    BCliente->Text(lido.Nome);
    // With the cursor still in the field, the accepted code becomes the reference, so leaving the
    // field afterwards does not check it a second time.
    if (BCodClie->Focused())
        BCodClie_Old = BCodClie->Text();
    return true;
}

void TfrmEncomendasJux::BCodClieEnter(TObject*)
{
    // Remembers the code on entry for comparison on exit. Entering with "15" and leaving with "15"
    // checks nothing; leaving with "16" runs ClienteValidar.
    if (!m_clienteVerificando)
        BCodClie_Old = BCodClie->Text();
}

void TfrmEncomendasJux::BCodClieExit(TObject*)
{
    if (m_clienteVerificando)
        return;
    // With the customer panel hidden there is nothing to validate, so a changed text is only
    // forgotten.
    if (BCodClie->Text() != BCodClie_Old && pnlBalcaoClie01->Visible()) {
        if (ClienteValidar(BCodClie->Text()))
            BCodClie_Old.clear();
        return;
    }
    BCodClie_Old.clear();
}

void TfrmEncomendasJux::BCodClieKeyPress(TObject* Sender, Char& Key)
{
    if (Key != u'\r')
        return;
    Key = 0;
    // Enter on a blank field opens the customer search instead of reporting an error.
    if (Trim(BCodClie->Text()).empty()) {
        btnClie01PesquisarClick(btnClie01Pesquisar);
        return;
    }
    if (!ClienteValidar(BCodClie->Text()))
        return;
    // After a valid customer the order of steps is a missing seller, then the event start, then
    // confirming the panel directly.
    if (BCodVendedor->Visible() && Trim(BCodVendedor->Text()).empty())
        BalcaoFocar(BCodVendedor);
    else if (PnlLocacaoReserva->Visible())
        BalcaoFocar(EdtDataEventoIni);
    else if (Sender != BtnBalcaoOK)
        BtnBalcaoOKClick(BCodClie);
}

void TfrmEncomendasJux::btnClie01PesquisarClick(TObject*)
{
    std::string codigo, nome;
    // A cancelled search leaves code and name as they were and only returns the focus.
    if (!cadastros::PesquisaDeClientes_Escolher(this, codigo, nome)) {
        BalcaoFocar(BCodClie);
        return;
    }
    BCodClie->Text(codigo);
    // The chosen customer goes through the same check as a typed one, supervisor question
    // included. The panel is not confirmed here; the user goes on from the code field.
    if (ClienteValidar(codigo))
        BalcaoFocar(BCodClie);
}

// ---- the panel's OK

void TfrmEncomendasJux::BtnBalcaoOKClick(TObject* Sender)
{
    // Checks run in the order seller, customer, event dates, and each failure returns with the
    // panel still open and the focus on the field concerned.
    if (BCodVendedor->Visible() && Trim(BCodVendedor->Text()).empty()) {
        core::Msg_InformacaoForm(this, "Favor informar o Vendedor!", core::cCaixaPadrao);
        BalcaoFocar(BCodVendedor);
        return;
    }
    if (pnlBalcaoClie01->Visible()) {
        if (Trim(BCodClie->Text()).empty()) {
            core::Msg_InformacaoForm(this, "Favor informar o Cliente!", core::cCaixaPadrao);
            BalcaoFocar(BCodClie);
            return;
        }
        // Needed only while the cursor is still in the field with an unchecked code, as leaving it
        // runs BCodClieExit. When Enter has just validated the code, BCodClie_Old matches and the
        // check is skipped.
        if (BCodClie->Focused() && Trim(BCodClie->Text()) != BCodClie_Old && !ClienteValidar(BCodClie->Text()))
            return;
    }
    // A seller typed but not found (the code cleared) keeps the panel: no order goes on without one.
    if (Sender == BtnBalcaoOK) {
        BalcaoFocar(BCodVendedor);
        // Looks the seller up again because the button can be pressed after typing a code without
        // Enter, when the name would still be missing or belong to another code.
        if (!VendedorPesquisar(BtnBalcaoOK))
            return;
    }
    if (PnlLocacaoReserva->Visible()) {
        const TEventoPeriodo p =
            EncomendasJux_EventoVerificar(DataDoCampo(EdtDataEventoIni), DataDoCampo(EdtDataEventoFim),
                                          shell::vDataHoje);
        if (!p.Mensagem.empty()) {
            core::Msg_InformacaoForm(this, p.Mensagem, core::cCaixaPadrao);
            // Any result other than Fim points to the start date.
            TDateEdit* campo = p.Campo == TEventoCampo::Fim ? EdtDataEventoFim : EdtDataEventoIni;
            BalcaoFocar(campo);
            campo->SelectAll();
            return;
        }
        vAbertoEntrQtDiaria = Currency(p.Dias);
        // Dereferencing relies on an empty message meaning that both dates are present and valid.
        // floor drops the time of day: 45292.75 becomes 45292.
        vAbertoDta_Proc = std::floor(double(*DataDoCampo(EdtDataEventoIni)));
        vAbertoDta_Producao = std::floor(double(*DataDoCampo(EdtDataEventoFim)));
    }
    pnlBalcao->Visible(false);
    lblVendedor->Caption(BCodVendedor->Text() + " " + BVendedor->Text());
    FPedido.clear();
    // Must follow the hiding of the panel, since the merge button depends on whether pnlBalcao is
    // visible.
    BtnUnificarPedidoAtualizar();
    ProdutoFocar();
}

// ---- table tabs

void TfrmEncomendasJux::edtComandaKeyPress(TObject*, Char& Key)
{
    if (Key == u'\r') {
        Key = 0;
        btnComandaOKClick(edtComanda);
        return;
    }
    // Zeroing the key discards it, so characters not accepted for a tab do not reach the field.
    if (!EncomendasJux_ComandaTeclaAceita(Key, shell::vLojaMod_FrmRestaurante))
        Key = 0;
}

void TfrmEncomendasJux::btnComandaOKClick(TObject*)
{
    // The disabled button doubles as a lock: Enter in edtComanda calls this method directly, so
    // the click being blocked would not be enough.
    if (!btnComandaOK->Enabled())
        return;
    // Restores the button on every return below; without it, an early exit would leave tab entry
    // locked.
    struct Habilitar {
        TfrmEncomendasJux& f;
        ~Habilitar()
        {
            f.BtnUnificarPedidoAtualizar();
            f.btnComandaOK->Enabled(true);
        }
    } habilitar{*this};
    btnComandaOK->Enabled(false);
    const std::string comanda = EncomendasJux_ComandaNormalizar(edtComanda->Text());
    edtComanda->Text(comanda);
    const int loja = shell::vCfg_LojaNum;
    // The table count is read only for a store number from 1 to LOJAS_MAX, which keeps the index
    // inside the array; any other store counts as 0 tables.
    const int mesas = loja >= 1 && loja <= estado::LOJAS_MAX ? shell::vLojaPar_FrmRestaurante_QtMesas[loja] : 0;
    const std::string limite = EncomendasJux_ComandaLimiteMensagem(comanda, mesas);
    if (!limite.empty()) {
        core::Msg_InformacaoForm(this, limite, core::TCaixa{350, 220});
        BalcaoFocar(edtComanda);
        return;
    }
    if (comanda.empty()) {
        core::Msg_InformacaoForm(this, cComandaVazia, core::cCaixaPadrao);
        BalcaoFocar(edtComanda);
        return;
    }
    if (!shell::DMMaster)
        return;
    m_codBarra.clear();
    // An empty stand-by customer module, because balcao needs a reference even when the shared
    // module does not exist. It must outlive balcao, hence its place before it.
    cadastros::TDMMasterClie01 semClientes(nullptr);
    TEncomendasJuxBalcao balcao(shell::DMMaster->IBServer,
                                cadastros::DMMasterClie01 ? *cadastros::DMMasterClie01 : semClientes);
    TComandaPedido aberto;
    // A tab with an open order loads that order; otherwise the tab is only attached to the new one
    // in the else branch.
    if (balcao.ComandaPedidoLer(shell::vCfg_LOJA, comanda, aberto)) {
        EncomendaAbrir(aberto.Pedido);
        // Not re-opened: the screen is back at the identification it asked for; the tab stays unset.
        if (vAbertoPedido.empty())
            return;
        if (shell::vLojaMod_FrmRestaurante) {
            // The seller fields are filled from the tab's order, so no seller has to be typed
            // again for it.
            BCodVendedor->Text(aberto.Vendedor);
            BVendedor->Text(aberto.VendedorNome);
        }
    } else {
        // The panel is shown before ComandaDefinir, which refreshes the merge button and so takes
        // the panel's visibility into account. Outside restaurant mode no seller is asked for here
        // and the focus goes on to the product.
        if (shell::vLojaMod_FrmRestaurante)
            BalcaoPainelMostrar();
        ComandaDefinir(comanda);
        lblUltimaVenda->Caption("");
    }
    pnlComanda->Visible(false);
    if (!pnlBalcao->Visible())
        ProdutoFocar();
    else if (BCodVendedor->Visible())
        BalcaoFocar(BCodVendedor);
}

// ---- merging another tab's order

bool TfrmEncomendasJux::PedidoUnificar()
{
    // Merging needs restaurant mode, the search form, and an order that has at least an item or a
    // tab.
    if (!shell::vLojaMod_FrmRestaurante || (Cupom.Count() == 0 && Trim(vComanda).empty()) ||
        !vFormPesquisaUnificarPedido)
        return false;
    TPinturaSuspensa pintura(this);
    // One merge can be pending per order; the number is kept until TelaLimpar clears it.
    if (!vUnificarPedido.empty()) {
        core::Msg_InformacaoForm(this, cUnificarSegundo, core::TCaixa{350, 220});
        return false;
    }
    cadastros::TfrmPesquisaDeVendas& pesquisa = *vFormPesquisaUnificarPedido;
    // The search form outlives this call, so the hidden order is reset on every return; otherwise
    // a later search would still leave it out.
    struct Mostrar {
        cadastros::TfrmPesquisaDeVendas& p;
        ~Mostrar() { p.setOcultarPedido(""); }
    } mostrar{pesquisa};
    pesquisa.setChamadoPeloForm(this);
    // The open order is given as the one to hide, so that it is not offered for merging with
    // itself.
    pesquisa.setOcultarPedido(vAbertoPedido);
    // A result left from an earlier search was built with another order hidden, so it is searched
    // again before being shown.
    if (pesquisa.cdsPedi01.Active() && !pesquisa.cdsPedi01.IsEmpty())
        pesquisa.btnPesquisarClick(&pesquisa);
    if (core::MostraModal(this, &pesquisa, true) != mrOk || !pesquisa.cdsPedi01.Active() ||
        pesquisa.cdsPedi01.Eof())
        return false;
    // Number and note are copied out now, so the steps below do not depend on the search dataset
    // staying on this row.
    const std::string pedido = pesquisa.cdsPedi01.FieldByName("PEDIDO").AsString();
    const std::string numNota = pesquisa.cdsPedi01.FieldByName("NUMNOTA").AsString();
    {
        core::Form_CriarSeNil(FrmFecharEncomendasJux, 3);
        if (!FrmFecharEncomendasJux)
            return false;
        // Releases the form at the end of this block, before the supervisor question, and also
        // when a print step fails. The pointer is set to nullptr so that Form_CriarSeNil creates a
        // new form next time.
        struct Liberar {
            ~Liberar()
            {
                if (FrmFecharEncomendasJux) {
                    FrmFecharEncomendasJux->Release();
                    FrmFecharEncomendasJux = nullptr;
                }
            }
        } liberar;
        FrmFecharEncomendasJux->pForm_TipoTela = pForm_TipoTela;
        if (!FrmFecharEncomendasJux->ImprimeCdsAbrir(pedido) || !FrmFecharEncomendasJux->ImprimeEncomendas(pedido))
            return false;
    }
    // Asked after the order has been printed, and before anything of the current order changes, so
    // a refusal leaves the list as it was.
    if (!Supervisor(this, EncomendasJux_UnificarPergunta(numNota, vComanda)))
        return false;
    vUnificarPedido = pedido;
    // Items that did not load leave nothing of that order in the list, nor its number to be merged at the save.
    if (!CarregarListView(pedido)) {
        vUnificarPedido.clear();
        return false;
    }
    if (!TbNovo->Visible())
        BotoesAtualizar();
    return true;
}

} // namespace encomendas
