// uFrmFecharVendaRapido_Gravar.cpp - the quick closing's save: the form's and the sales screen's values handed to
// VendaRapida_Gravar, and its answer put back where the prints after the save read it.
#include "farmacia/uDmFuncional.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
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

// The sales screen's items with what it recorded of each: stock sold beyond, and the discount kind's text.
std::vector<TFecharVendaItem> FecharVendaItens_DaTelaDeVendas()
{
    vendas::TfrmVendas* v = vendas::frmVendas;
    if (!v)
        return {};
    return FecharVendaItens_DaTela(v->Cupom, v->Tabelas, [v](const std::string& pCodigo, double& pEstoque,
                                                             std::string& pUsr) {
        v->Prod01_EstoqueLocate(pCodigo, pEstoque, pUsr);
    });
}

bool TFrmFecharVendaRapido::GravaVendaRapida()
{
    if (!shell::DMMaster)
        return false;
    TVendaRapida v = FecharVendaRapido_VendaDados(*this, *this, vendas::frmVendas != nullptr);
    v.ForaDoEstado = VendaParaForaDoEstado();
    v.Banco = Pedi01Banco();
    if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(this, false))
        v.FuncionalDocumento = farmacia::DmFuncional->DbValue_Documento(0);
    v.Itens = FecharVendaItens_DaTelaDeVendas();
    // The sales screen's own steps inside the save.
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
    vGravarRece01 = true;
    const TVendaRapidaResultado r = VendaRapida_Gravar(shell::DMMaster->IBCTransaction_Venda, v);
    if (!r.Mensagem.empty())
        m_perguntas.Erro(r.Mensagem, {500, 220});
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
    VendaRapida_ResumoTabela(vTmpRece01, r.Resumo);
    if (vendas::frmVendas)
        vendas::frmVendas->lblUltimaVenda->Caption(FPedido);
    return true;
}

} // namespace fechamento
