// uFecharVendaCupomItens.cpp
#include "fechamento/uFecharVendaCupomItens.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "shell/uDMMaster.h"
#include "vendas/uVendasCupomTabelas.h"

namespace fechamento {

bool VenderItens(TForm* pForm, const vendas::TCupomFiscal* pCupom, TMemDataSet& pTmpMovi01, const std::string& pPedido,
                 Currency& pTrocaNoCupom)
{
    pTrocaNoCupom = Currency();
    if (!pCupom)
        return false;
    // The payments and the closing text read the sale's items in the coupon tables' layout.
    pTmpMovi01.EmptyDataSet();
    vendas::CupomTabelas_Movi01DoCupom(*pCupom, pTmpMovi01, pPedido);
    core::TPerguntasCaixas perguntas(pForm);
    return FecharVendaCupom_VenderItens(pForm, perguntas, shell::DMMaster->executa, pCupom->Linhas(),
                                        FecharVendaCupomTela_Venda(), pTrocaNoCupom);
}

} // namespace fechamento
