// uFrmFecharVendaRapido_Gravar.cpp - the quick closing's save: the form's and the sales screen's values handed to
// VendaRapida_Gravar, and its answer put back where the prints after the save read it.
#include "farmacia/uDmFuncional.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>

namespace fechamento {

namespace {

Currency ValorGravar(const TCurrencyEdit* e) { return e ? e->Value() : Currency(); }

// The payment rows not cancelled in "lkIdOrder; NroItem" order, and the document code of the current row; the
// table is left on the row it was on.
std::vector<TVendaRapidaPagamento> PagamentosDaTabela(TVirtualTable& t, std::string& pTpg)
{
    std::vector<TVendaRapidaPagamento> r;
    if (!t.Active())
        return r;
    const int marca = t.RecNo();
    pTpg = t.IsEmpty() ? std::string() : t.FieldByName("lkTipoDocCodigo").AsString();
    for (t.First(); !t.Eof(); t.Next()) {
        TVendaRapidaPagamento p;
        p.NroItem = t.FieldByName("NroItem").AsInteger();
        p.PgtoCodigo = t.FieldByName("PgtoCodigo").AsString();
        p.lkIdOrder = t.FieldByName("lkIdOrder").AsInteger();
        p.lkTipoDocCodigo = t.FieldByName("lkTipoDocCodigo").AsString();
        p.lkTipoDocDescricao = t.FieldByName("lkTipoDocDescricao").AsString();
        p.TpDoc = t.FieldByName("lkTipoDocTpDoc").AsInteger();
        p.TipoCartao = t.FieldByName("lkTipoCartao").AsInteger();
        p.Valor = t.FieldByName("Valor").AsCurrency();
        p.ValorComDesc = t.FieldByName("ValorComDesc").AsCurrency();
        p.QtParcelas = t.FieldByName("QtParcelas").AsInteger();
        p.NSU = t.FieldByName("NSU").AsString();
        p.NrCartao = t.FieldByName("NrCartao").AsString();
        p.Rede = t.FieldByName("Rede").AsString();
        p.CredenciadoraCNPJ = t.FieldByName("CredenciadoraCNPJ").AsString();
        p.TefCupomLoja = t.FieldByName("TefCupomLoja").AsString();
        p.StsCancel = t.FieldByName("StsCancel").AsBoolean();
        if (!p.StsCancel)
            r.push_back(std::move(p));
    }
    if (marca >= 1 && marca <= t.RecordCount())
        t.RecNo(marca);
    std::stable_sort(r.begin(), r.end(), [](const TVendaRapidaPagamento& a, const TVendaRapidaPagamento& b) {
        return a.lkIdOrder != b.lkIdOrder ? a.lkIdOrder < b.lkIdOrder : a.NroItem < b.NroItem;
    });
    return r;
}

} // namespace

// The sales screen's items with what it recorded of each: stock sold beyond, and the discount kind's text.
std::vector<TFecharVendaItem> FecharVendaItens_DaTelaDeVendas()
{
    vendas::TfrmVendas* v = vendas::frmVendas;
    if (!v)
        return {};
    std::vector<TFecharVendaItem> itens = FecharVendaItens_DoCupom(v->Cupom);
    for (int i = 0; i < v->Cupom.Count() && size_t(i) < itens.size(); ++i) {
        TFecharVendaItem& it = itens[size_t(i)];
        const std::string codigo = v->Cupom.Linha(i).Codigo;
        double estoque = 0;
        std::string usr;
        v->Prod01_EstoqueLocate(codigo, estoque, usr);
        try {
            it.CustoEstoque = Currency::DeDouble(estoque);
        } catch (const std::exception&) {
            it.CustoEstoque = Currency();
        }
        it.CodUsr_EstAut = usr;
        VendaRapida_DescontoTipo(v->Tabelas, it.CodProd, it.Numero, it.DescontoTipo, it.DescontoTipoTexto,
                                 it.PromoIni, it.PromoFim);
    }
    return itens;
}

TVendaRapida TFrmFecharVendaRapido::VendaRapida_Dados()
{
    TVendaRapida v;
    v.Pedido = Trim(FPedido);
    v.PedidoIncerto = vPedidoIncerto;
    v.DocumentoDevido = FinalizarRapido_NFCeDevida(FinalizarRapido_Dados());
    v.Consignado = vTmpConsignado;
    v.Operador = vOperador_Tmp;
    v.Area = vTmpArea;
    v.CliePromoId = vCliePromoId;
    v.IdTab = vPedi01IdTab > 0 ? std::to_string(vPedi01IdTab) : std::string();
    v.NumNota = vNumNota;
    v.NumBoleto = Pnl_Boleto->Visible() ? Trim(Edt_NumNota->Text()) : std::string();
    v.TipoTela = pForm_TipoTela;
    v.Pedi01Data = vPedi01Data;
    v.Conv_SomaDesc = vConv_SomaDesc;
    v.TotalVlBonusPoProd01Liquido = vTotalVlBonusPoProd01Liquido;
    v.FidelidadeBonusRecuperado = vFidelidadeBonusRecuperado;
    v.Cond01Pagto = vCond01Pagto;
    v.Cond01Int = vCond01Int;
    v.CodClie = Trim(edCodClie->Text());
    v.ClienteNome = edCliente->Text();
    v.ClieFuncionario = lblClie01_Funcionario->Caption();
    v.Condicao = Trim(CodCondicao->Text());
    v.Vendedor = Trim(CodVendedor->Text());
    v.Frete = ValorGravar(VlFrete);
    v.Desconto = ValorGravar(edDesconto);
    v.CreditoTroca = ValorGravar(edTroca_CreditoDisponivel_Valor);
    v.CreditoTrocaNF = ValorGravar(edTroca_CreditoDisponivelNF_Valor);
    v.DescontoMarketing = ValorGravar(edMarketingDesconto);
    v.Bruto = ValorGravar(TotalBruto);
    v.Liquido = ValorGravar(TotalLiquido);
    v.Troco = ValorGravar(Troco);
    v.VlBonus = ValorGravar(edVlBonus);
    v.PrimeiraCompra = cbPrimeiraCompra->Checked();
    v.ClienteIsento = UpperCase(Trim(Lbl_IE->Caption())) == "ISENTO";
    v.ForaDoEstado = VendaParaForaDoEstado();
    v.Banco = Pedi01Banco();
    if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(this, false))
        v.FuncionalDocumento = farmacia::DmFuncional->DbValue_Documento(0);
    v.Pagamentos = PagamentosDaTabela(cdsFormaPagamento, v.Tpg);
    v.Itens = FecharVendaItens_DaTelaDeVendas();
    const std::string ufLoja = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    const std::string ufCliente = vTmpClie01.UF.empty() ? ufLoja : vTmpClie01.UF;
    v.ItemCfop = [this, ufLoja, ufCliente](const std::string& pCst) {
        return RetornaCfop(vTmpArea, shell::vCfg_POSSUI_IF == "S" ? "-" : "", pCst, ufLoja, ufCliente);
    };
    vendas::TfrmVendas* vendasTela = vendas::frmVendas;
    if (vendasTela && vendasTela->vFormVendasFidelidade)
        v.ProcessaBonusRecibo = [this, f = vendasTela->vFormVendasFidelidade.get()](TIBCQuery& q) {
            return f->ProcessaBonusRecibo(this, q);
        };
    if (vendasTela && !vendasTela->vPedidoConsignadoDelvolver.empty())
        v.ConsignadoConcluirSalvar = [vendasTela](TIBCQuery& q, const std::string& pPedido) {
            auto* d = dynamic_cast<TFrmVendasConsignadoDelvol*>(vendasTela->vConsignadoDelvol);
            return d && d->ConsignadoConcluirSalvar(q, pPedido);
        };
    if (vendasTela && pForm_TipoTela == cTipoTela_VendaFrenteCaixa)
        v.ValesPresente = [this](TIBCTransaction& tr, const std::string& pPedido) {
            return vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Venda(this, pPedido, tr) &&
                   vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Devolve(this, pPedido, tr);
        };
    if (vendasTela && vendasTela->vFrmVendas_Clie01PromoCart && vClie01PromoCart_PromoId != -1)
        v.PromoCartao = [this, c = vendasTela->vFrmVendas_Clie01PromoCart.get()](TIBCQuery& q,
                                                                                const std::string& pPedido) {
            return c->DbSalvar(q, pPedido, vClie01PromoCart_PromoId, vClie01PromoCart_CartNro);
        };
    return v;
}

bool TFrmFecharVendaRapido::GravaVendaRapida()
{
    if (!shell::DMMaster)
        return false;
    TVendaRapida v = VendaRapida_Dados();
    vGravarRece01 = true;
    const TVendaRapidaResultado r = VendaRapida_Gravar(shell::DMMaster->IBCTransaction_Venda, v);
    vPedidoIncerto = r.Incerto ? r.Pedido : std::string();
    if (!r.Gravada)
        return false;
    FPedido = r.Pedido;
    vGravarRece01 = r.GravarRece01;
    // Committed with the sale: the card is let go.
    if (v.PromoCartao)
        vendas::frmVendas->vFrmVendas_Clie01PromoCart->Limpar();
    // The prices as stored, back into the sales screen's list.
    if (vendas::TfrmVendas* tela = vendas::frmVendas)
        for (int i = 0; i < tela->Cupom.Count() && size_t(i) < v.Itens.size(); ++i)
            tela->Cupom.Linha(i).Preco = v.Itens[size_t(i)].Preco;
    if (!vTmpRece01.Active())
        vendas::CupomTabelas_CriarRece01(vTmpRece01);
    vTmpRece01.EmptyDataSet();
    for (const TVendaRapidaResumo& s : r.Resumo) {
        vTmpRece01.Append();
        vTmpRece01.FieldByName("Pedido").AsString(s.Pedido);
        vTmpRece01.FieldByName("Parcela").AsString(s.Parcela);
        vTmpRece01.FieldByName("Dta_Venci").AsDateTime(s.Dta_Venci);
        vTmpRece01.FieldByName("TefNomeBandeiraCartao").AsString(s.TefNomeBandeiraCartao);
        vTmpRece01.FieldByName("TefTipoDaTransacao").AsString(s.TefTipoDaTransacao);
        vTmpRece01.FieldByName("lkTipoDoc_Descricao").AsString(s.lkTipoDoc_Descricao);
        vTmpRece01.FieldByName("Retorno30").AsString(s.Retorno30);
        vTmpRece01.FieldByName("lkCredenciadoraCNPJ").AsString(s.lkCredenciadoraCNPJ);
        vTmpRece01.FieldByName("Vl_Devi").AsCurrency(s.Vl_Devi);
        vTmpRece01.Post();
    }
    if (vendas::frmVendas)
        vendas::frmVendas->lblUltimaVenda->Caption(FPedido);
    return true;
}

} // namespace fechamento
