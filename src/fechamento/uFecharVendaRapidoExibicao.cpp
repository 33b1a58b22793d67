// uFecharVendaRapidoExibicao.cpp
#include "fechamento/uFecharVendaRapidoExibicao.h"
#include "core/bibliotecaControles.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFecharVendaRapidoTela.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uVendasCupomTabelas.h"
#include <algorithm>

namespace fechamento {

TFecharVendaRapidoPreparo FecharVendaRapido_PreparoDaEstacao(bool pTefCpf, const std::vector<std::string>& pBandeiras)
{
    TFecharVendaRapidoPreparo p;
    // Without the TEF's QR code the cards are passed on a stand-alone terminal: only cash stays quick.
    p.SoDinheiroRapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido && !shell::vCfg_ACBrTefQRCode;
    p.CrmBonus = shell::vCrmBonusConfigurado;
    p.TefCpf = pTefCpf;
    p.Fidelidade = shell::Acesso_Modulo("frmCadastroDeClientesFidelidade") && !shell::Empresa_Perfil("WQY");
    p.Bandeiras = pBandeiras;
    return p;
}

void FecharVendaRapido_CriacaoLimpar(TFecharVendaRapidoEstado& e)
{
    e.vEmitirNFe = true;
    e.vTimePress_FX.Reiniciar(Now());
    e.vEdCodClieForceFocus = true;
    e.vCliePromoId = e.vCliePromoCampanhaId = e.vClie01PromoCart_PromoId = -1;
    e.vCliePromoCampanhaDesc = {};
    e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = {};
    e.vClie01PromoCart_CartNro.clear();
    e.vGravarRece01 = e.vFecharVendaSemNfe = false;
    e.vCodCondicaoHab = e.vVlFreteHab = true;
    e.vPedi01IdTab = 0;
}

void FecharVendaRapido_TabelasLigar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                    TFecharVendaRapidoGrades& g)
{
    FecharVendaRapido_TabelasCriar(e.cdsFormaPagamento, e.cdsTipoDoc, e.cdsClie01Promo_TipoM);
    vendas::ArqAutoSave_Rece01ReopenCriar(e.cdsRece01Reopen);
    vendas::ArqAutoSave_Rece01ReopenDefinir(&e.cdsRece01Reopen);
    g.Pagamentos = std::make_unique<TDataSetModel>(&e.cdsFormaPagamento);
    c.DBGrid1->Modelo(g.Pagamentos.get());
    g.Campanhas = std::make_unique<TDataSetModel>(&e.cdsClie01Promo_TipoM);
    c.DBGrid2->Modelo(g.Campanhas.get());
}

void FecharVendaRapido_TabelasSoltar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e)
{
    if (vendas::ArqAutoSave_Rece01Reopen() == &e.cdsRece01Reopen)
        vendas::ArqAutoSave_Rece01ReopenDefinir(nullptr);
    c.DBGrid1->Modelo(nullptr);
    c.DBGrid2->Modelo(nullptr);
}

std::vector<std::string> FecharVendaRapido_Bandeiras()
{
    std::vector<std::string> bandeiras;
    if (shell::DmMasterCadGerais) {
        TVirtualTable& b = shell::DmMasterCadGerais->cdsBandeira;
        if (b.Active())
            for (b.First(); !b.Eof(); b.Next())
                bandeiras.push_back(b.FieldByName("Nome").AsString());
    }
    return bandeiras;
}

void FecharVendaRapido_Criacao(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e, bool pTefCpf,
                               bool pTelaVendas)
{
    FecharVendaRapido_CriacaoLimpar(e);
    FecharVendaRapido_Preparar(c, FecharVendaRapido_PreparoDaEstacao(pTefCpf, FecharVendaRapido_Bandeiras()));
    e.cdsTipoDoc.EmptyDataSet();
    if (pTelaVendas) {
        vendas::CupomTabelas_CriarMovi01(e.vTmpMovi01);
        vendas::CupomTabelas_CriarRece01(e.vTmpRece01);
    }
}

void FecharVendaRapido_ExibicaoLimpar(TFecharVendaRapidoControles&, TFecharVendaRapidoEstado& e)
{
    e.vCliePromoId = e.vCliePromoCampanhaId = e.vClie01PromoCart_PromoId = -1;
    e.vCliePromoCampanhaDesc = {};
    e.vClie01PromoCart_CartNro.clear();
    e.vNumDocumentoVenda.clear();
}

void FecharVendaRapido_ExibicaoLiberar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e)
{
    if (!shell::vLojaMod_frmEncomendas)
        e.FPedido.clear();
    c.edCrmBonus_Valor->Value({});
    e.vFidelidadeBonusRecuperado = false;
    if (!shell::vLojaMod_FrenteDeCaixa_DescontoNoItem)
        e.vCodUsuario_Desconto.clear();
}

void FecharVendaRapido_ExibicaoCampos(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                      const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& pPassos)
{
    c.Edt_NumNota->Text(e.vNumNota);
    c.Pnl_Boleto->Visible(Abertura_BoletoVisivel(shell::vPar_Venda_HabilitarTelaSimplificada));

    e.vTmpCartFidel.clear();
    e.vTmpLimCred = e.vTmpVlConcedido = {};
    pPassos.ClienteLimpar(true);
    for (TEdit* x : {c.CodVendedor, c.Vendedor, c.edCodClie, c.edCliente, c.CodCondicao, c.Condicao})
        x->Text("");
    for (TCurrencyEdit* x : {c.TotalBruto, c.edDesconto, c.VlFrete, c.TotalLiquido, c.VrPago, c.Troco, c.edVlBonus})
        x->Value({});
    pPassos.RotuloDesconto();
    e.vDesconto_Old = {};
    c.edMarketingDesconto->Value({});
    pPassos.CrmBonusValorLimpar();

    c.pnlRetornoPelaCampanha->Visible(true);
    pPassos.TipoDocAbrir();

    c.edDesconto->Value(e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto > Currency()
                            ? e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto
                            : pVenda.DescontoPedidos);
    pPassos.RotuloDesconto();
    e.vDesconto_Old = c.edDesconto->Value();
    c.VlFrete->Value(pVenda.FretePedidos);

    if (!pVenda.PlacaVazia) {
        c.edCodClie->Text(pVenda.Cliente);
        c.edCliente->Text(pVenda.Nome);
        c.CodVendedor->Text(pVenda.Vendedor);
        c.Vendedor->Text(pVenda.NomeVendedor);
        e.vedCliente_atual = c.edCliente->Text();
        e.vEdtCodClieOld = c.edCodClie->Text();
    }
}

void FecharVendaRapido_ExibicaoPadroes(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                       const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& pPassos,
                                       bool& pCampanhaHabilitada)
{
    TFecharVendaPadroesEntrada a = Abertura_PadroesDaEstacao();
    a.Vendedor = c.CodVendedor->Text();
    a.Cliente = c.edCodClie->Text();
    a.Condicao = c.CodCondicao->Text();
    if (!pVenda.PlacaVazia) {
        a.PreVendaVendedor = pVenda.Vendedor;
        a.PreVendaCliente = pVenda.Cliente;
        a.PreVendaCondicao = pVenda.Condicao;
    }
    a.ClientePadrao = shell::vCfg_Venda_CliPadrao;
    const TFecharVendaPadroes p = Abertura_Padroes(a);
    c.CodVendedor->Text(p.Vendedor);
    if (!p.Vendedor.empty())
        pPassos.VendedorSair();
    c.CodVendedor->Enabled(Trim(c.CodVendedor->Text()).empty());
    c.btnPesqVend->Enabled(c.CodVendedor->Enabled());
    if (c.edCodClie->Text().empty()) {
        c.edCodClie->Text(p.Cliente);
        e.vEdtCodClieOld = c.edCodClie->Text();
        if (!p.Cliente.empty()) {
            pPassos.ClienteSair();
            pCampanhaHabilitada = c.pnlRetornoPelaCampanha->Enabled();
        }
    }
    if (c.CodCondicao->Text().empty() && !p.Condicao.empty()) {
        c.CodCondicao->Text(p.Condicao);
        pPassos.CondicaoSair();
    }
}

void FecharVendaRapido_ExibicaoCondicao(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                        const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& pPassos)
{
    e.vCodCondicao_Old.clear();
    e.vEdtCodCondicaoOld.clear();
    if (!shell::vLojaMod_frmEncomendas) {
        c.CodCondicao->Text(!pVenda.Condicao.empty() ? pVenda.Condicao : "01");
        if (pPassos.CondicaoExiste && pPassos.CondicaoExiste(e.vTmpArea, c.CodCondicao->Text()))
            pPassos.CondicaoSair();
        else
            c.CodCondicao->Text("");
        e.vCodCondicao_Old = c.CodCondicao->Text();
    }

    e.vPedi01Data = shell::vDataHoje;
    e.vPedi01IsEmpty = true;
    if (!shell::vLojaMod_frmEncomendas && e.pForm_TipoTela != cTipoTela_LocacaoLocacao) {
        e.vCodCondicaoHab = e.vVlFreteHab = true;
        CamposDaVenda_Habilitar(c, e);
    }
}

void FecharVendaRapido_FocoDoPasso(TFecharVendaRapidoControles& c, const TRapidoExibicaoPassos& pPassos)
{
    if (shell::Empresa_Perfil("WQY")) {
        pPassos.TrocoCalcular();
        FecharVendaRapido_Focar(c.edDesconto);
    } else {
        FecharVendaRapido_Focar(c.CodVendedor->Enabled() ? static_cast<TControl*>(c.CodVendedor) : c.CodCondicao);
    }
}

void FecharVendaRapido_CondicaoFixar(TFecharVendaRapidoControles& c, const std::string& pCondicao,
                                     const TRapidoExibicaoPassos& pPassos)
{
    c.CodCondicao->Text(pCondicao);
    pPassos.CondicaoSair();
    c.lblCondicao->Enabled(false);
    c.CodCondicao->Enabled(false);
    c.BtnCondicao->Visible(false);
    if (!shell::vLojaMod_frmEncomendas)
        FecharVendaRapido_Focar(c.CodVendedor);
}

bool FecharVendaRapido_CertificadoDevido(const TFecharVendaRapidoEstado& e)
{
    return e.pForm_TipoTela == cTipoTela_VendaFrenteCaixa &&
           (shell::vCfg_NFCe ||
            (shell::vPar_TpNegAutoEscola && shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)) == "DF"));
}

namespace {

// The state of the last sale emptied, its credits and payments let go.
void ExibicaoDaUltimaLimpar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                            const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& p)
{
    FecharVendaRapido_ExibicaoLimpar(c, e);
    p.CrmBonusCriar();
    e.vFecharVendaSemNfe = false;
    c.pMensagem->Visible(false);
    c.cbCupomPresente->Checked(false);
    p.TefReiniciar();
    p.ClienteHabilitar(true);
    c.TbFidelidade->Visible(shell::Acesso_Modulo("frmCadastroDeClientesFidelidade") &&
                            !(shell::vLojaMod_frmEncomendas && pVenda.PedidosCarregados > 1));
    p.CreditosLimpar();
    FecharVendaRapido_ExibicaoLiberar(c, e);
}

} // namespace

bool FecharVendaRapido_Exibir(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                              const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& p,
                              bool& pCampanhaHabilitada)
{
    pCampanhaHabilitada = c.pnlRetornoPelaCampanha->Enabled();
    ExibicaoDaUltimaLimpar(c, e, pVenda, p);
    if (!p.ItensListar())
        return false;
    p.Aparencia();
    p.CampanhasCarregar();
    e.vTmpArea = "001";
    p.DescontoPorParametro(shell::vPar_FrenteDeCaixa_BloquearDarDesconto);
    if (FecharVendaRapido_CertificadoDevido(e))
        p.CertificadoConferir();

    c.EdtDescontoConv->Value(e.vConv_TDesconto);
    c.EdtSubsidio->Value(e.vConv_TSubsidio);
    c.EdtReembolso->Value(e.vConv_TReenbolso);
    for (TPanel* x : {c.pnlDescontoConv, c.pnlSubsidio, c.pnlReembolso})
        x->Visible(false);
    e.vNFeChave.clear();
    if (shell::DMMaster)
        shell::DMMaster->TestarConecxao();
    FecharVendaRapido_ExibicaoCampos(c, e, pVenda, p);
    FecharVendaRapido_ExibicaoCondicao(c, e, pVenda, p);
    FecharVendaRapido_ExibicaoPadroes(c, e, pVenda, p, pCampanhaHabilitada);

    p.TotaisCalcular();
    if (shell::Empresa_Perfil("WZK") && shell::vLojaMod_frmEncomendas)
        c.edDesconto->Enabled(false);
    FecharVendaRapido_FocoDoPasso(c, p);
    c.pnlRetornoPelaCampanha->Enabled(pCampanhaHabilitada);
    // A sale of a benefit program is paid under the area's condition of several payments, fixed.
    std::string condicaoConvenio;
    if (Abertura_ConvenioDaVenda().Programa != TFecharVendaConvenio::Nenhum && shell::DMMaster &&
        Abertura_CondicaoDoConvenio(shell::DMMaster->Consulta, e.vTmpArea, condicaoConvenio))
        FecharVendaRapido_CondicaoFixar(c, condicaoConvenio, p);
    p.CondicaoUnica();
    FecharVendaRapido_FocoDoPasso(c, p);

    FecharVendaRapido_Focar(c.seValorPago);
    c.spOK->Visible(false);
    p.Repor();
    e.vFrmEncomendas_CalcDesconto = true;
    return true;
}

bool FecharVendaRapido_VendaRetomar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e)
{
    bool existe = false;
    if (!Gravacao_VendaRetomar(e.vPedidoGravado, e.vPedidoGravadoVenda, e.vVendaSerie, shell::vCfg_LOJA, existe))
        return false;
    e.FPedido = e.vPedidoGravado;
    c.spOK->Visible(true);
    return true;
}

void FecharVendaRapido_Focar(TControl* pControle)
{
    auto* w = dynamic_cast<TWinControl*>(pControle);
    if (w && w->CanFocus())
        core::FocaObjeto(pControle, true);
}

void FecharVendaRapido_FocarSelecionado(TEdit* pEdit)
{
    if (pEdit->CanFocus()) {
        core::FocaObjeto(pEdit, true);
        pEdit->SelectAll();
    }
}

void FecharVendaRapido_FocoAplicar(TFecharVendaRapidoControles& c)
{
    for (TEdit* x : {c.CodVendedor, c.edCodClie, c.CodCondicao})
        if (x->Enabled() && Trim(x->Text()).empty()) {
            FecharVendaRapido_Focar(x);
            return;
        }
    if (c.Pnl_Boleto->Visible())
        FecharVendaRapido_Focar(c.Edt_NumNota);
}

void FecharVendaRapido_ProximoControle(TFecharVendaRapidoControles& c, TWinControl* pAtual)
{
    const std::vector<TWinControl*> ordem{c.CodVendedor, c.edCodClie,   c.CodCondicao, c.edDesconto,
                                          c.VlFrete,     c.Edt_NumNota, c.cbTipoDoc,   c.seValorPago};
    const auto i = std::find(ordem.begin(), ordem.end(), pAtual);
    if (i == ordem.end())
        return;
    for (auto j = i + 1; j != ordem.end(); ++j)
        if ((*j)->CanFocus()) {
            FecharVendaRapido_Focar(*j);
            return;
        }
}

namespace {

std::vector<TWinControl*> Cadeia(TFecharVendaRapidoControles& c)
{
    return {c.Edt_NumNota, c.cbTipoDoc, c.seValorPago, c.seQtParcelas, c.cbTefNomeBandeiraCartao,
            c.edtNSU,      c.edtDocumento, c.btGravar};
}

bool Usavel(TWinControl* c) { return c && c->Visible() && c->Enabled(); }

} // namespace

TWinControl* FecharVendaRapido_ProximoDaEntrada(TFecharVendaRapidoControles& c, TWinControl* pAtual)
{
    const std::vector<TWinControl*> cadeia = Cadeia(c);
    std::vector<bool> usaveis;
    for (TWinControl* x : cadeia)
        usaveis.push_back(Usavel(x) && (x != c.Edt_NumNota || c.Pnl_Boleto->Visible()));
    const auto atual = std::find(cadeia.begin(), cadeia.end(), pAtual);
    const int i = FecharVendaRapido_ProximoCampo(usaveis, atual == cadeia.end() ? -1 : int(atual - cadeia.begin()));
    if (i < 0 || cadeia[size_t(i)] == c.btGravar)
        return nullptr;
    return cadeia[size_t(i)];
}

bool FecharVendaRapido_NaEntrada(TFecharVendaRapidoControles& c, TWinControl* pControle)
{
    const std::vector<TWinControl*> cadeia = Cadeia(c);
    return pControle != c.btGravar && std::find(cadeia.begin(), cadeia.end(), pControle) != cadeia.end();
}

TRapidoTecla FecharVendaRapido_TeclaBaixo(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                          TObject* pSender, TWinControl* pAtivo, Word& Key, TShiftState Shift)
{
    const bool grade = pSender == c.DBGrid1 || pSender == c.DBGrid2 || pAtivo == c.DBGrid1 || pAtivo == c.DBGrid2;
    if (Key == VK_DELETE && Shift.Contains(ssCtrl) && grade) {
        Key = 0;
        return rtNenhuma;
    }
    if (Key == VK_F12 || Key == VK_F2 || Key == VK_F4 || Key == VK_F5) {
        const Word k = Key;
        Key = 0;
        if (!e.vTimePress_FX.Pressionar(Now()))
            return rtNenhuma;
        return k == VK_F12 ? rtRestanteSemNFe : k == VK_F2 ? rtDinheiro : k == VK_F4 ? rtDebito : rtCredito;
    }
    if ((Key == VK_UP || Key == VK_DOWN) && pAtivo == c.cbTipoDoc && !c.cbTipoDoc->DroppedDown()) {
        Key == VK_UP ? e.cdsTipoDoc.Prior() : e.cdsTipoDoc.Next();
        Key = 0;
        FecharVendaRapido_TipoDocSelecionar(c, e, e.cdsTipoDoc.FieldByName("Codigo").AsString());
        Pagamento_AtualizarEntrada(c, e);
    }
    return rtNenhuma;
}

namespace {

bool TeclaDigito(Char k) { return k >= u'0' && k <= u'9'; }

} // namespace

TRapidoTecla FecharVendaRapido_TeclaPressionada(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                                TWinControl* pAtivo, Char& Key)
{
    const bool codigo = pAtivo == c.CodVendedor || pAtivo == c.edCodClie || pAtivo == c.CodCondicao;
    if (Key == VK_RETURN) {
        Key = 0;
        if (codigo) {
            // An empty box opens its search; a filled one moves on.
            if (!Trim(static_cast<TEdit*>(pAtivo)->Text()).empty())
                FecharVendaRapido_ProximoControle(c, pAtivo);
            else
                return pAtivo == c.CodVendedor ? rtPesquisaVendedor
                       : pAtivo == c.edCodClie ? rtPesquisaCliente
                                               : rtPesquisaCondicao;
            return rtNenhuma;
        }
        if (FecharVendaRapido_NaEntrada(c, pAtivo))
            return rtEntradaProximo;
        if (pAtivo)
            FecharVendaRapido_ProximoControle(c, pAtivo);
        return rtNenhuma;
    }
    if (codigo) {
        // Digits only.
        if (Key >= 32 && !TeclaDigito(Key))
            Key = 0;
    } else if (pAtivo == c.Edt_NumNota) {
        if (!TeclaDigito(Key) && Key != VK_BACK)
            Key = 0;
    } else if (pAtivo == c.cbTipoDoc) {
        Pagamento_AtualizarEntrada(c, e);
    }
    return rtNenhuma;
}

} // namespace fechamento
