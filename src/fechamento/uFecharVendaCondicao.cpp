// uFecharVendaCondicao.cpp
#include "fechamento/uFecharVendaCondicao.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/bibliotecaForms.h"
#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include <memory>

namespace fechamento {

bool Condicao_Pesquisar(TForm* pChamador, TClientDataSet& pCondicoes)
{
    const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaGeral>(
        cadastros::frmPesquisaGeral, pChamador, core::TModalComo::SobreChamadorSombra,
        [&](cadastros::TfrmPesquisaGeral& p) {
            p.Caption("Pesquisa de Condição de Pagto");
            p.Pesquisa(&pCondicoes, "CONDICAO", "DESCR");
            return true;
        });
    return r == mrOk && pCondicoes.Active() && !pCondicoes.IsEmpty();
}

bool Condicao_AcrescimoPerguntar(TForm* pChamador, Currency pBruto, double& pPercentual)
{
    std::unique_ptr<vendas::TFrmVendas_ParcelaPorCond01> calc(NovoForm<vendas::TFrmVendas_ParcelaPorCond01>(pChamador));
    calc->Caption("Calcular acréscimo de juros por condição");
    calc->setChamadoPeloForm(pChamador);
    calc->setVlVenda(pBruto);
    if (core::MostraModal(pChamador, calc.get(), true) != mrOk)
        return false;
    pPercentual = calc->getAcrescimoPerc();
    return true;
}

} // namespace fechamento
