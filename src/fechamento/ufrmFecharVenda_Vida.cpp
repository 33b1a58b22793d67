// ufrmFecharVenda_Vida.cpp - the closing screen made once, closed after each sale and destroyed with its creator.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCamposPassos.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaRecibosDaVenda.h"
#include "fechamento/uFecharVendaVida.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaForms.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uNFContigencia.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// The close of a cancelled pre-sale closing over the sales screen, the installments screen and this screen's
// dialogs.
void PreVendaFechar(TfrmFecharVenda& f, int pResultado)
{
    TFecharVendaPreVendaGanchos h;
    h.PedidoExiste = [] { return shell::DMMaster && FecharVenda_PedidoExiste(shell::DMMaster->executa); };
    h.ApenasUmPedido = [] { return FecharVenda_ApenasUmPedido().value_or(false); };
    h.ParcelasPreparar = [&f](bool pRecalcular) {
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->FechamentoPreparar(pRecalcular, true, f.vTotalVlBonusPoProd01Liquido);
    };
    h.ParcelasRefazer = [] {
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->RefazerSemMostrar();
    };
    h.Cabecalho = [&f] { return f.Cabecalho(true, true); };
    h.Parcelas = [] {
        return frmParcelasDaVenda ? frmParcelasDaVenda->Parcelas() : std::vector<TFecharVendaParcela>{};
    };
    h.CupomPresenteImprimir = [&f] {
        if (f.frmCupomPresente)
            f.frmCupomPresente->Imprimir(&f, f.FPedido, f.edCodClie->Text(), f.edCliente->Text(), f.CodVendedor->Text(),
                                         f.Vendedor->Text());
    };
    h.BoletosGerar = [&f] { TFecharVendaRecibosDaVenda(&f, f, f, f.FPedido).ECF_GerarBoleto(); };
    TIBCTransaction* transacao = shell::DMMaster ? &shell::DMMaster->IBCTransaction_Venda : nullptr;
    f.Passos().PreVendaFechar(h, f.FPedido, transacao, pResultado, f.vBtnOKClicou);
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
    m_fidelidadeCriada = Vida_FormResidenteCriar(fidelidade::frmVendasFidelidade);
    vFecharVenda.PagtoTipo = cadastros::cptOutro;
    m_parcelasCriadas = Vida_FormResidenteCriar(frmParcelasDaVenda);
    vQryInicialTIPO_DOC = Vida_TipoDocSqlInicial();
    vBtnOKClicou = false;
    // Freight is a field of the fiscal documents the station issues itself.
    LayoutCamposAjustar(*this, Vida_FreteVisivel(shell::vCfg_NFCe, shell::vCfg_SAT));
    DicasDosBotoes(*this, shell::vCrmBonusConfigurado);
    Btn_CadastroCliente->Visible(shell::Acesso_Modulo("frmCadastroDeCliente"));
    Valores().Cliente_Limpar(false);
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

void TfrmFecharVenda::FormClose(TObject*)
{
    const int resultado = ModalResult();
    const std::optional<bool> apenasUm = FecharVenda_ApenasUmPedido();
    if (apenasUm && Vida_PreVendaNoFechamento(resultado, shell::vLojaMod_frmEncomendas, true, *apenasUm))
        PreVendaFechar(*this, resultado);
    Vida_TipoDocRestaurar(vQryInicialTIPO_DOC);
    Valores().Cliente_Limpar(false);
    vBtnOKClicou = false;
    // The next showing types its codes afresh: none counts as already looked up.
    FecharVenda_EstadoFechar(*this);
    // Hidden by the close query: the field that had the keyboard does not run its exit at the next showing.
    FocoEsquecer();
    CrmBonus.CrmBonus_Liberar();
    if (shell::vCfg_NFCe && pForm_TipoTela == cTipoTela_VendaFrenteCaixa)
        nfe::NFContigencia_Reiniciar(this);
}

void TfrmFecharVenda::FormDestroy(TObject*)
{
    vFormPesquisaVend01.reset();
    vFormPesquisaRespTec.reset();
    frmCupomPresente.reset();
    Vida_FormResidenteDestruir(fidelidade::frmVendasFidelidade, m_fidelidadeCriada);
    Vida_FormResidenteDestruir(frmParcelasDaVenda, m_parcelasCriadas);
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
