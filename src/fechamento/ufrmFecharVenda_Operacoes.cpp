// ufrmFecharVenda_Operacoes.cpp - the closing screen's quote on the matrix printer and its small operations: the
// screen's fields read, the rules of uFecharVendaOrcamento called, their answer shown.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "core/bibliotecaPerguntas.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "shell/uDMMaster.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"

namespace fechamento {

void TfrmFecharVenda::OrcamentoImprimir(const std::vector<vendas::TCupomLinha>& CupomFiscal)
{
    core::TPerguntasCaixas perguntas(this);
    Orcamento_NaImpressora(Matricial, FecharVendaCupomTela_Orcamento(*this, FPedido), CupomFiscal, perguntas);
}

void TfrmFecharVenda::FecharEncomenda()
{
    encomendas::vPedidosDesconto = encomendas::vPedidosFrete = Currency();
    vendas::vPedidosCarregadosDesconto = vendas::vPedidosCarregadosFrete = Currency();
    // A failure was shown where it happened and left every order open; the sale itself is saved.
    if (shell::DMMaster)
        fechamento::FecharEncomenda(shell::DMMaster->IBServer, vendas::vPedidosCarregados);
}

} // namespace fechamento
