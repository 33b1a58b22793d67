// ufrmFecharVenda_Vida.cpp - the closing screen made once, closed after each sale and destroyed with its creator.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaVida.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uNFContigencia.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// The order, installments and customer of a cancelled pre-sale closing brought up to date; false when not.
bool PreVendaAtualizar(TfrmFecharVenda& f)
{
    vendas::TfrmVendas& v = *vendas::frmVendas;
    TPreVendaAtualizacao a;
    a.PedidoExiste = !f.FPedido.empty() && shell::DMMaster && v.PreVenda.ExitePedi01All(shell::DMMaster->executa);
    if (frmParcelasDaVenda)
        frmParcelasDaVenda->FechamentoPreparar(FecharVenda_ContasRecalcular(f, f), true, f.vTotalVlBonusPoProd01Liquido);
    if (f.ActiveControl() == f.CodCondicao)
        f.CodCondicaoExit(f.CodCondicao);
    // Shown and closed at once: the installments rebuild their rows without waiting for the cashier.
    if (frmParcelasDaVenda)
        frmParcelasDaVenda->RefazerSemMostrar();
    if (!shell::DMMaster)
        return false;
    a.Pedido = FecharVenda_Pedi01Fechamento(f, f, f.FPedido);
    a.ApenasUmPedido = v.CdsPedi01SelApenasUmPedido(false);
    if (a.PedidoExiste && a.ApenasUmPedido) {
        a.Cabecalho = f.Cabecalho(true, true);
        if (frmParcelasDaVenda)
            a.Parcelas = frmParcelasDaVenda->Parcelas();
    }
    return FecharVenda_PreVendaAtualizar(shell::DMMaster->IBCTransaction_Venda, a) == pvaGravada;
}

} // namespace

void TfrmFecharVenda::FormCreate(TObject*)
{
    FecharVenda_EstadoCriar(*this);
    pnlEdCrmBonus_Valor->Visible(false);
    vRespTecnicoObrigatorio = shell::Empresa_Perfil("QOV");
    cadastros::PesquisaDeVendedoresAtivos_Criar(vFormPesquisaVend01, shell::tpVendedor);
    if (vRespTecnicoObrigatorio && !vFormPesquisaRespTec)
        cadastros::PesquisaDeVendedoresAtivos_Criar(vFormPesquisaRespTec, shell::tpResponsavelTecnico);
    if (!frmCupomPresente)
        frmCupomPresente.reset(NovoForm<vendas::TFrmVendasCupomPresente>(nullptr));
    vArqDFePdf.clear();
    m_fidelidadeCriada = !fidelidade::frmVendasFidelidade;
    core::Form_CriarSeNil(fidelidade::frmVendasFidelidade, 3);
    vFecharVenda.PagtoTipo = cadastros::cptOutro;
    m_parcelasCriadas = !frmParcelasDaVenda;
    core::Form_CriarSeNil(frmParcelasDaVenda, 3);
    vQryInicialTIPO_DOC = Vida_TipoDocSqlInicial();
    vBtnOKClicou = false;
    // Freight is a field of the fiscal documents the station issues itself.
    LayoutCamposAjustar(*this, Vida_FreteVisivel(shell::vCfg_NFCe, shell::vCfg_SAT));
    DicasDosBotoes(*this, shell::vCrmBonusConfigurado);
    Btn_CadastroCliente->Visible(shell::Acesso_Modulo("frmCadastroDeCliente"));
    Cliente_Limpar(false);
    FecharVenda_RespTecnicoMostrar(*this, vRespTecnicoObrigatorio);
    Notebook1->PageIndex(0);
    btnGiverConsultaSaldo->Visible(shell::vCrmBonusConfigurado);
}

void TfrmFecharVenda::FormCloseQuery(TObject*, bool& CanClose)
{
    if (!Passos().PodeFechar(ModalResult(), vTmpArea, [this] { return ValidarCampos(this); })) {
        CanClose = false;
        return;
    }
    vFrmEncomendas_CalcDesconto = false;
    core::FormVisivel(this, false);
}

bool TfrmFecharVenda::Pedi01FechamentoGravar(TIBCQuery& executa)
{
    return !shell::vLojaMod_frmEncomendas || fechamento::Pedi01FechamentoGravar(
                                               executa, FecharVenda_Pedi01Fechamento(*this, *this, FPedido), false);
}

void TfrmFecharVenda::FormClose(TObject*)
{
    const int resultado = ModalResult();
    if (vendas::frmVendas &&
        Vida_PreVendaNoFechamento(resultado, shell::vLojaMod_frmEncomendas, true,
                                  vendas::frmVendas->CdsPedi01SelApenasUmPedido(false))) {
        // A failed update ends the pre-sale work; the clean-up below still runs.
        const bool atualizada = vBtnOKClicou || PreVendaAtualizar(*this);
        if (atualizada && Vida_MotivoCancelamentoLiberar(shell::Empresa_Perfil("ZKX"), shell::vEmpresa, resultado, vBtnOKClicou))
            fiscal::vMotivoCancelamento_PermitirCancelar = true;
        if (atualizada && frmCupomPresente)
            frmCupomPresente->Imprimir(this, FPedido, edCodClie->Text(), edCliente->Text(), CodVendedor->Text(),
                                       Vendedor->Text());
        if (atualizada)
            ECF_GerarBoleto(this);
    }
    Vida_TipoDocRestaurar(vQryInicialTIPO_DOC);
    Cliente_Limpar(false);
    vBtnOKClicou = false;
    // The next showing types its codes afresh: none counts as already looked up.
    FecharVenda_EstadoFechar(*this);
    // Hidden by the close query: the field that had the keyboard does not run its exit at the next showing.
    FocoEsquecer();
    CrmBonus_Liberar();
    if (shell::vCfg_NFCe && pForm_TipoTela == cTipoTela_VendaFrenteCaixa)
        nfe::NFContigencia_Reiniciar(this);
}

void TfrmFecharVenda::FormDestroy(TObject*)
{
    vFormPesquisaVend01.reset();
    vFormPesquisaRespTec.reset();
    frmCupomPresente.reset();
    // Only what this screen made: another owner may hold the globals.
    if (m_fidelidadeCriada) {
        delete fidelidade::frmVendasFidelidade;
        fidelidade::frmVendasFidelidade = nullptr;
    }
    if (m_parcelasCriadas) {
        delete frmParcelasDaVenda;
        frmParcelasDaVenda = nullptr;
    }
}

void TfrmFecharVenda::FormPaint(TObject*)
{
    // Not over a dialog shown on top of the screen.
    TForm* topo = TForm::ModalDoTopo();
    if ((!topo || topo == this) && Screen->ActiveForm() != this)
        core::TrazControleParaFrente(this);
}

void TfrmFecharVenda::FormActivate(TObject*)
{
    // Shown again, the kept screen stands over the shade made for this showing.
    if (TForm::ModalDoTopo() == this)
        core::TrazControleParaFrente(this);
}

} // namespace fechamento
