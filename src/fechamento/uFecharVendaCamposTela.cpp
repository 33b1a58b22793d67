// uFecharVendaCamposTela.cpp
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaCamposMontar.h"
#include "fechamento/uFecharVendaCodigos.h"
#include "fechamento/uFecharVendaCondicaoEscolhida.h"
#include "fechamento/uFecharVendaSessao.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <initializer_list>
#include <utility>

namespace fechamento {

// Carries values between the closing screen's controls, the kept state in TFecharVendaCamposEstado
// and the lookups of seller, technician and condition. FecharVenda_EstadoCriar sets the starting
// state; showing a condition or a registered customer then records it as the last one applied,
// FecharVenda_CondicaoPedido hands the last condition back as Anterior, and
// FecharVenda_EstadoFechar forgets both codes. Some values also pass through globals: the database
// connection of shell::DMMaster, shop parameters of shell, and vFecharVenda, which receives the
// payment kind.
const char* const cVendedorNaoEncontrado = "\"Vendedor\" não encontrado !";
const char* const cRespTecnicoNaoEncontrado = "\"Responsável técnico\" não encontrado !";

bool FecharVenda_VendedorSair(TFecharVendaControles& c, Currency& pComissao)
{
    if (Trim(c.CodVendedor->Text()).empty()) {
        c.Vendedor->Text("");
        return true;
    }
    // Without the data module there is nothing to look up in, so the exit is accepted and the
    // fields stay as typed.
    if (!shell::DMMaster)
        return true;
    std::string codigo = c.CodVendedor->Text(), nome;
    const bool achou = Vendedor_Localizar(shell::DMMaster->IBServer, codigo, nome, pComissao);
    // The lookup can rewrite the code it is given, so it goes back into the field on a miss as
    // well as on a hit.
    c.CodVendedor->Text(codigo);
    c.Vendedor->Text(achou ? nome : std::string());
    return achou;
}

bool FecharVenda_RespTecnicoSair(TFecharVendaControles& c)
{
    // Shared ending of the accepted exits. It reads the field again instead of trusting an earlier
    // test, because the code may have been rewritten by the lookup in between.
    const auto fim = [&c] {
        if (Trim(c.EdtRespTecnico->Text()).empty())
            c.EdtRespTecnicoNome->Text("");
        return true;
    };
    // A technician's code typed while the seller's field is blank is accepted without a lookup,
    // and the name beside it stays as it was.
    if (Trim(c.EdtRespTecnico->Text()).empty() || Trim(c.CodVendedor->Text()).empty() || !shell::DMMaster)
        return fim();
    std::string codigo = c.EdtRespTecnico->Text(), nome;
    const bool achou = RespTecnico_Localizar(shell::DMMaster->IBServer, codigo, nome);
    c.EdtRespTecnico->Text(codigo);
    if (!achou)
        return false;
    c.EdtRespTecnicoNome->Text(nome);
    return fim();
}

void FecharVenda_CamposMontar(TFecharVendaControles& c)
{
    // The controls passed with an asterisk are dereferenced here, so they must already exist, and
    // Btn_CadastroCliente must already have a parent. Those passed without one are the controls
    // this call makes.
    FecharVendaCampos_Montar({*c.GroupBox1, *c.Btn_CadastroCliente->Parent(), *c.EdtRespTecnico, *c.edCodClie,
                              *c.Edt_NumNota, c.BtnRespTecnico, c.TbFidelidade, c.btnTefObtemCpf, c.edVlBonus,
                              c.lblClie01VlConcedido, c.edtClie01VlConcedido});
}

void DicasDosBotoes(TFecharVendaControles& c, bool pCrmBonus)
{
    FecharVenda_DicasDosBotoes({*c.btnPesquisarVendedor, *c.btnPesquisar, *c.BtnCondicao, *c.Btn_CadastroCliente,
                                *c.btnGiverConsultaSaldo},
                               pCrmBonus);
}

void LayoutCamposAjustar(TFecharVendaControles& c, bool pFrete)
{
    // The fiscal document's exchange credit takes the place of the plain one (never both shown).
    c.pnlTrocaNFValor->SetBounds(c.pnlTrocaValor->Left(), c.pnlTrocaValor->Top(), c.pnlTrocaValor->Width(),
                                 c.pnlTrocaNFValor->Height());
    // Ties each panel to the field it is sized around; a new credit panel needs its pair here to
    // be adjusted by the loop below.
    const std::pair<TPanel*, TControl*> paineis[] = {
        {c.pnlTrocaDisponivel, c.edTroca_CreditoDisponivel_ValorMax},
        {c.pnlTrocaValor, c.edTroca_CreditoDisponivel_Valor},
        {c.pnlTrocaNFValor, c.edTroca_CreditoDisponivelNF_Valor},
        {c.pnlVlConcedidoDisponivel, c.edVlConcedidoDisponivel_ValorMax},
        {c.pnlVlConcedidoValor, c.edVlConcedidoDisponivel_Valor}};
    for (const auto& [painel, campo] : paineis)
        core::EstadoCampoNoPainelAjusta(painel, campo, false, false, 0);
    for (TControl* e : std::initializer_list<TControl*>{c.Vendedor, c.EdtRespTecnicoNome, c.edCliente, c.Condicao,
                                                        c.TotalBruto, c.edMarketingDesconto, c.TotalLiquido, c.Troco,
                                                        c.edtClie01VlConcedido, c.edCampanhaVlVendaMin,
                                                        c.edCampanhaDesconto, c.edVlBonus})
        core::EstadoCampo(e, false, 0);
    c.lblFrete->Visible(pFrete);
    c.VlFrete->Visible(pFrete);
}

void FecharVenda_EstadoCriar(TFecharVendaCamposEstado& e)
{
    e.vCliePromoCampanhaId = -1;
    e.vCliePromoCampanhaDesc = {};
    e.vClie01PromoCart_PromoId = -1;
    e.vClie01PromoCart_CartNro.clear();
    e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = {};
    e.vLblAcrecDesc = "Desconto";
    e.vTmpCond01 = cadastros::TCond01();
    e.vEdtCodClieOld.clear();
    e.vEdtCodCondicaoOld.clear();
    e.vCond01Percentual = 0;
    e.vCond01Pagto = 0;
    // An id of -1 stands for no campaign. FecharVenda_Pedi01Fechamento copies this value unchanged
    // into the order's header, so a sale without a chosen campaign carries -1 there.
    e.vCliePromoId = -1;
    e.vConv_TDesconto = e.vConv_TPrecoClienteAVista = e.vConv_TPrecoClienteAReceber = e.vConv_TSubsidio =
        e.vConv_TReenbolso = {};
}

// Resets less than FecharVenda_EstadoCriar does: the campaign ids, the promotion card and the
// agreement totals keep their values through a close.
void FecharVenda_EstadoFechar(TFecharVendaCamposEstado& e)
{
    e.vFidelidadeBonusRecuperado = false;
    e.vEdtCodClieOld.clear();
    e.vEdtCodCondicaoOld.clear();
    e.vTmpCond01 = cadastros::TCond01();
}

TPedi01Fechamento FecharVenda_Pedi01Fechamento(const TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                               const std::string& pPedido)
{
    TVirtualTable& campanhas = e.cdsClie01Promo_TipoM;
    // Writes to the kept state as well as reading it: the id comes from the row the campaign list
    // stands on. With the panel disabled, or the list closed or empty, the id kept earlier goes
    // into the header instead.
    if (c.pnlRetornoPelaCampanha->Enabled() && campanhas.Active() && !campanhas.IsEmpty())
        e.vCliePromoId = campanhas.FieldByName("Id").AsInteger();
    TPedi01Fechamento p;
    p.Pedido = pPedido;
    p.CodClie = c.edCodClie->Text();
    p.Desconto = c.edDesconto->Value();
    p.CreditoTroca = c.edTroca_CreditoDisponivel_Valor->Value();
    p.MarketingDesconto = c.edMarketingDesconto->Value();
    p.Frete = c.VlFrete->Value();
    p.PrimeiraCompra = c.cbPrimeiraCompra->Checked();
    p.CliePromoId = e.vCliePromoId;
    return p;
}

TCondicaoPedido FecharVenda_CondicaoPedido(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                           const std::string& pArea, const std::string& pCondicao)
{
    TCondicaoPedido p;
    p.Area = pArea.empty() ? "001" : pArea;
    p.Codigo = pCondicao;
    // The code asked for and the one in the field travel separately, since a search can ask for a
    // condition that has not been shown yet.
    p.Atual = c.CodCondicao->Text();
    p.Anterior = e.vEdtCodCondicaoOld;
    p.PromocaoMultipla = shell::vLojaPar_VendaCond01Promocao;
    return p;
}

void FecharVenda_CondicaoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, const TCondicaoEscolha& r,
                                 std::array<int, 16>& pDias)
{
    c.CodCondicao->Text(r.Cond.fCondicao);
    c.Condicao->Text(r.Cond.fDescr);
    // The braces fill a structure by position, so these values must stay in the order its members
    // are declared.
    Condicao_Guardar(r, {e.vTmpCond01, e.vCond01Percentual, e.vCond01Pagto, pDias, e.vEdtCodCondicaoOld,
                         shell::vCond01_PercDescontoMax});
    vFecharVenda.PagtoTipo = r.Cond.fPagtoTipo();
}

void FecharVenda_ClienteCadastradoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                          const std::string& pCodigo, const std::string& pNome)
{
    c.edCodClie->Text(pCodigo);
    c.edCliente->Text(pNome);
    // Read back from the controls instead of from the parameters, so that the kept values equal
    // what the fields really hold.
    e.vedCliente_atual = c.edCliente->Text();
    e.vEdtCodClieOld = c.edCodClie->Text();
}

TFecharVendaPodeFechar FecharVenda_PodeFechar(TFecharVendaControles& c, int pModalResult, const std::string& pArea,
                                              std::function<bool()> pValidarCampos,
                                              std::function<bool()> pClienteLocalizar)
{
    TFecharVendaPodeFecharConsulta q;
    q.ValidarCampos = std::move(pValidarCampos);
    q.ClienteLocalizar = std::move(pClienteLocalizar);
    // The lambda holds pArea by reference, which is sound because q is used and dropped before
    // this function returns.
    q.CondicaoLer = [&pArea](const std::string& pCodigo, std::string& pDescricao) {
        return Vida_CondicaoDescricao(pArea, pCodigo, pDescricao);
    };
    const TFecharVendaPodeFechar r = FechamentoPodeFechar(pModalResult, shell::vLojaMod_frmEncomendas,
                                                          c.CodCondicao->Text(), c.Condicao->Text(), q);
    // The rule may answer with a different code from the one shown; the field is written just in
    // that case, so an unchanged code causes no assignment.
    if (c.CodCondicao->Text() != r.Condicao)
        c.CodCondicao->Text(r.Condicao);
    return r;
}

bool FecharVenda_ContasRecalcular(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e)
{
    // Compares three pairs of old and current values and changes none of them. The old ones must
    // be renewed elsewhere once the installments are shown, or the same difference is reported
    // again at the next call.
    return Vida_ContasRecalcular(e.vFormaDePagtoIndex_Old, c.cbxFormaDePagto->ItemIndex(), e.vCodCondicao_Old,
                                 c.CodCondicao->Text(), e.vDesconto_Old, c.edDesconto->Value());
}

void FecharVenda_CamposBotoesMostrar(TFecharVendaControles& c, bool pRespTecnico, bool pFidelidade, bool pCpfPinPad)
{
    c.BtnRespTecnico->Visible(pRespTecnico);
    c.TbFidelidade->Visible(pFidelidade);
    c.btnTefObtemCpf->Visible(pCpfPinPad);
}

void FecharVenda_PagamentosLer(const TFecharVendaControles& c, TFecharVendaPagamentosDados& d)
{
    // Fills three members and leaves the rest of d as the caller set them.
    d.CondPagto = c.CodCondicao->Text();
    d.TotalLiquido = c.TotalLiquido->Value();
    d.Troco = c.Troco->Value();
}

} // namespace fechamento
