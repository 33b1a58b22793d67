// ufrmFecharVenda_Operacoes.cpp - the closing screen's quote on the matrix printer and its small operations: the
// screen's fields read, the rules of uFecharVendaOrcamento called, their answer shown.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "core/bibliotecaPerguntas.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

void TfrmFecharVenda::OrcamentoImprimir(const std::vector<vendas::TCupomLinha>& CupomFiscal)
{
    core::TPerguntasCaixas perguntas(this);
    Orcamento_NaImpressora(Matricial, FecharVendaCupomTela_Orcamento(*this, FPedido), CupomFiscal, perguntas);
}

} // namespace fechamento
