// ufrmFecharVenda_Declaracoes.cpp - the closing screen's declarations: the consigned sale's and the customer
// return's, from the screen's fields; built and printed by uFecharVendaDeclaracoes.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

bool TfrmFecharVenda::ECF_CupomConsignado(TForm* pChamadoPeloForm)
{
    TConsignadoDeclaracao d;
    d.Colunas = dcFechamento;
    d.Cliente = Declaracao_Cliente(edCliente->Text(), vTmpClie01);
    if (vendas::frmVendas)
        d.Itens = ConsignadoDeclaracao_ItensDoCupom(vendas::frmVendas->Cupom.Linhas());
    d.Desconto = edDesconto->Value();
    d.Liquido = TotalLiquido->Value();
    d.Pedido = FPedido;
    d.Vendedor = Vendedor->Text();
    return ConsignadoDeclaracao_Emitir(pChamadoPeloForm, d, edCodClie->Text());
}

bool TfrmFecharVenda::ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom, Currency pTroca_Vlr)
{
    TTrocaDeclaracao d;
    d.Cliente = Declaracao_Cliente(edCliente->Text(), vTmpClie01);
    d.Pedido = FPedido;
    d.NumeroCupom = pNumeroCupom;
    d.Valor = pTroca_Vlr;
    d.Troca = &Troca;
    d.Data = shell::vDataHoje;
    d.Hora = Now();
    return TrocaDeclaracao_Emitir(pChamadoPeloForm, d);
}

} // namespace fechamento
