// uFrmVendas_PreVenda.cpp - the sales screen's pre-sale buttons: grouping one more order, altering a grouped order
// on the orders screen, reloading the grouped orders, the day's quotes and the goods-check ticket.
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVendaImprimir.h"
#include "vendas/ufrmOrcamentosAbertos.h"

namespace vendas {

// Handles the pre-sale buttons of the sales screen, which work on the grouped orders in
// cdsPedi01Sel and the items in Cupom. Reloading and printing rebuild the screen through
// Inicializar, so what must survive is copied before that call. Altering an order and printing
// switch controls off while another screen is open, and a local object's destructor switches them
// back on at whichever return is taken. Printing ends in PreVendaImprimir_Distribuidora, which
// takes its items from Cupom, so the sale has to be loaded there first.
void TfrmVendas::BtnEncomendaClick(TObject*)
{
    if (pForm_TipoTela == shell::TipoTela_LocacaoLocacao && !Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Já existe uma operação pendente aberta!", core::cCaixaPadrao);
        return;
    }
    // The operator is asked first.
    if (pnOperador->Visible())
        return;
    // A discount changed on an order that is not grouped blocks the grouping; the flag is only
    // read here.
    if (vDescModif) {
        core::Msg_InformacaoForm(this, "Não é possível agrupar venda,\r\nfoi alterado o desconto em pedido não agrupado!",
                                 core::cCaixaPadrao);
        return;
    }
    CodigoBarra_PainelMostrar();
}

void TfrmVendas::btnPreVendaAlterarClick(TObject*)
{
    // The quick closing screen is not touched by the orders screen: there is nothing to keep.
    const bool rapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
    TVendasFechamento& fechamento = VendasFechamento();
    Enabled(false);
    // Taken before the orders screen opens, because the operator chosen on the full closing screen
    // goes away with it. The hook may be unset, and then 0 is kept.
    const int operador = !rapido && fechamento.OperadorAtual ? fechamento.OperadorAtual(false) : 0;
    // The destructor does the closing work, so it runs on each return below, including the one
    // where no order is selected.
    struct Final {
        TfrmVendas& f;
        bool rapido;
        int operador;
        ~Final()
        {
            Ganchos_EncomendasJux_Destruir();
            // The orders screen frees the full closing screen when it closes.
            TVendasFechamento& v = VendasFechamento();
            // The order of the tests matters: each hook is checked before it is called, and the
            // operator is put back only if the screen was missing and has just been created again.
            if (!rapido && v.Existe && !v.Existe(false) && v.Criar && v.Criar(false) && v.OperadorDefinir)
                v.OperadorDefinir(false, operador);
            // Before the focus calls, since a disabled form cannot take the focus.
            f.Enabled(true);
            f.BringToFront();
            // SetFocus on the control that already has the focus changes nothing in the VCL, so
            // the focus goes to CupomFiscal first and then really enters the grid again.
            if (f.DBGrdEncomendaAgrupar->Focused() && f.CupomFiscal->CanFocus())
                f.CupomFiscal->SetFocus();
            if (f.DBGrdEncomendaAgrupar->CanFocus())
                f.DBGrdEncomendaAgrupar->SetFocus();
        }
    } final{*this, rapido, operador};
    if (!cdsPedi01Sel.Active() || cdsPedi01Sel.IsEmpty())
        return;
    const std::string pedido = cdsPedi01Sel.FieldByName("Pedido").AsString();
    // The flag is raised only when the orders screen returns true; otherwise it keeps its earlier
    // value.
    if (!pedido.empty() && Ganchos_EncomendasJux_AbrirPedido(this, pedido))
        vEncomenda_DescModif = true;
}

void TfrmVendas::btnPreVendaAtualizarClick(TObject*)
{
    std::string selecionado;
    std::vector<std::string> pedidos;
    if (cdsPedi01Sel.Active() && !cdsPedi01Sel.IsEmpty()) {
        // Read before the loop, which moves the cursor to the end. With orders 10, 11 and 12 and
        // the cursor on 11, all three are reloaded in that order and the cursor returns to 11.
        selecionado = cdsPedi01Sel.FieldByName("Pedido").AsString();
        for (cdsPedi01Sel.First(); !cdsPedi01Sel.Eof(); cdsPedi01Sel.Next())
            pedidos.push_back(cdsPedi01Sel.FieldByName("Pedido").AsString());
    }
    const std::string operador = edOperador->Text();
    const std::string rotulo = lblOperador->Caption();
    // The operator's text and label are saved above and written back below, so the reload does not
    // make the user identify the operator again.
    Inicializar(this, false, false);
    edOperador->Text(operador);
    lblOperador->Caption(rotulo);
    // Order numbers, not tickets: nothing to resolve.
    for (std::string pedido : pedidos)
        Encomenda_Carregar(this, pedido, true, false);
    if (!cdsPedi01Sel.Active())
        return;
    // The selected order may not have come back, in which case the cursor goes to the first one.
    if (selecionado.empty() || !cdsPedi01Sel.Locate("Pedido", TValor(selecionado)))
        cdsPedi01Sel.First();
}

void TfrmVendas::Orcamentos()
{
    std::string pedido;
    // Any result other than Novo leaves the current sale and the last quote as they are.
    if (OrcamentosAbertos_Escolher(this, vOrcamentoUltimo, pedido) != TOrcamentoEscolha::Novo)
        return;
    // Read while the list is still on the chosen quote. It is stored only after CarregarListView,
    // so the load cannot overwrite it.
    const std::string obs =
        frmOrcamentosAbertos ? frmOrcamentosAbertos->QOrcamentos.FieldByName("OBS").AsString() : std::string();
    vOrcamentoUltimo = pedido;
    CarregarListView(pedido, true);
    vOrcamentoObs = obs;
    vOrcamentoAbertoObs = obs;
}

void TfrmVendas::btnPreVendaImprimirClick(TObject*)
{
    const bool wqy = shell::Empresa_Perfil("WQY");
    // With the WQY profile the items come from a sale searched for below, so an empty sale is no
    // obstacle there.
    if (!wqy && Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Não há itens lançados!", core::cCaixaPadrao);
        return;
    }
    // Enables the button again on each way out, including when the customer search is cancelled.
    struct Habilitar {
        TSpeedButton* b;
        ~Habilitar() { b->Enabled(true); }
    } habilitar{btnPreVendaImprimir};
    btnPreVendaImprimir->Enabled(false);

    if (!wqy) {
        cadastros::TPesquisaDeClientesOpcoes opcoes;
        opcoes.OcultarSoAtivos = false;
        cadastros::TPesquisaDeClientesEscolha c;
        if (!cadastros::PesquisaDeClientes_Escolher(this, opcoes, c))
            return;
        // The chosen customer also stays on the screen's own data, not just on the ticket.
        QPlaca.vQPlacaCODFORN = c.Codigo;
        QPlaca.vQPlacaNOME = c.Nome;
        // The open sale is printed with paid amount and discount at zero. The phones go in as 3,
        // 2, 1, the order of the parameters.
        PreVendaImprimir_Distribuidora(this, FPedido, Currency(), Currency(), c.Telefone3, c.Telefone2, c.Telefone,
                                       c.Nome);
        return;
    }

    // The search reads its screen type from a shared variable, so the earlier value is put back as
    // soon as the search closes, before its result is used.
    const std::string tipoTela = shell::vPesquisa_TipoTela;
    // Created without an owner and held by the unique_ptr, so the form outlives its modal showing
    // and its dataset can still be read below.
    std::unique_ptr<cadastros::TfrmPesquisaDeVendas> pesquisa(NovoForm<cadastros::TfrmPesquisaDeVendas>(nullptr));
    cadastros::TfrmPesquisaDeVendas& p = *pesquisa;
    p.setPedi01TipoH(shell::vLojaMod_frmEncomendas && shell::Empresa_Perfil("QOX"));
    p.setMultiSelect(true);
    p.Caption("Pesquisa de Vendas");
    p.vVerTodasLojas = false;
    p.setChamadoPeloForm(this);
    shell::vPesquisa_TipoTela = shell::TipoTela_Venda;
    const int resultado = core::MostraModal(this, &p, true);
    shell::vPesquisa_TipoTela = tipoTela;
    if (resultado == mrOk && p.cdsPedi01.Active() && !p.cdsPedi01.IsEmpty()) {
        const std::string pedido = p.cdsPedi01.FieldByName("PEDIDO").AsString();
        // Loads the chosen sale into Cupom, from which the ticket takes its items; if the load
        // fails nothing is printed.
        if (CarregarListView(pedido, false))
            PreVendaImprimir_Distribuidora(this, pedido, p.cdsPedi01.FieldByName("LIGUIDO").AsCurrency(),
                                           p.cdsPedi01.FieldByName("DESCONTO").AsCurrency(), "", "", "",
                                           p.cdsPedi01.FieldByName("NOME").AsString());
    }
    // Runs after a cancelled search too, so with this profile the button leaves the screen
    // initialized again.
    Inicializar(this, false, false);
}

bool TfrmVendas::PreVendaImprimir_Distribuidora(TForm* pChamadoPeloForm, const std::string& pPedido, Currency pPago,
                                                Currency pDesconto, const std::string& pFone3,
                                                const std::string& pFone2, const std::string& pFone1,
                                                const std::string& pNome)
{
    TPreVendaImprimirFicha ficha;
    ficha.Pedido = pPedido;
    ficha.Comanda = PreVenda.vQPlacaComanda;
    ficha.Cliente = pNome;
    // Put back in the order 1, 2, 3, though the parameters arrive reversed.
    ficha.Telefones = {pFone1, pFone2, pFone3};
    ficha.Pago = pPago;
    ficha.Desconto = pDesconto;
    ficha.Data = shell::vDataHoje;
    for (const TCupomLinha& l : Cupom.Linhas())
        ficha.Itens.push_back({l.Codigo, l.Descricao, l.Un, l.Qtdade, l.Preco, l.Total});
    // The widths are worked out first, as the lines are laid out to them, and the finished lines
    // are then sent. The result is that of the sending.
    return PreVendaImprimir_Enviar(pChamadoPeloForm, PreVendaImprimir_Linhas(pChamadoPeloForm, ficha,
                                                                             PreVendaImprimir_Larguras(pChamadoPeloForm)));
}

} // namespace vendas
