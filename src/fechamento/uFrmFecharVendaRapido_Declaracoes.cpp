// uFrmFecharVendaRapido_Declaracoes.cpp - the quick closing's declarations, from its fields; built and printed by
// uFecharVendaDeclaracoes.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

bool TFrmFecharVendaRapido::ECF_CupomConsignado(TForm* pChamadoPeloForm)
{
    TConsignadoDeclaracao d;
    d.Colunas = dcRapido;
    d.Cliente = Declaracao_Cliente(edCliente->Text(), vTmpClie01);
    if (vendas::frmVendas)
        d.Itens = ConsignadoDeclaracao_ItensDoCupom(vendas::frmVendas->Cupom.Linhas());
    d.Desconto = edDesconto->Value();
    d.Liquido = TotalLiquido->Value();
    d.Pedido = FPedido;
    d.Vendedor = Vendedor->Text();
    return ConsignadoDeclaracao_Emitir(pChamadoPeloForm, d, edCodClie->Text());
}

bool TFrmFecharVendaRapido::ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm)
{
    return ConsignadoDevolucao_ImprimirDaVenda(pChamadoPeloForm);
}

bool TFrmFecharVendaRapido::ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom,
                                           Currency pTroca_Vlr)
{
    TTrocaDeclaracao d;
    // The quick closing names the customer by his record, not by the name box.
    d.Cliente = Declaracao_Cliente(vTmpClie01.Nome, vTmpClie01);
    d.Pedido = FPedido;
    d.NumeroCupom = pNumeroCupom;
    d.Valor = pTroca_Vlr;
    d.Troca = &Troca;
    d.Data = shell::vDataHoje;
    d.Hora = Now();
    return TrocaDeclaracao_Emitir(pChamadoPeloForm, d);
}

} // namespace fechamento
