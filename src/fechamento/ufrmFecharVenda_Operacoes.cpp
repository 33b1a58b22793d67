// ufrmFecharVenda_Operacoes.cpp - the closing screen's quote on the matrix printer and its small operations: the
// screen's fields read, the rules of uFecharVendaOrcamento called, their answer shown.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "core/bibliotecaMensagens.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "shell/uDMMaster.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"

namespace fechamento {

void TfrmFecharVenda::escreve(int linha, int coluna, const std::string& msg, const std::string& tipo)
{
    Matricial.escreve(linha, coluna, msg, tipo);
}

void TfrmFecharVenda::OrcamentoImprimir(const std::vector<vendas::TCupomLinha>& CupomFiscal)
{
    if (!shell::DMMaster)
        return;
    std::string erro;
    if (!Orcamento_NaImpressora(Matricial, shell::DMMaster->IBServer, FecharVendaCupomTela_Orcamento(*this, FPedido),
                                CupomFiscal, erro) &&
        !erro.empty())
        core::Msg_ErroForm(this, erro, core::cCaixaPadrao);
}

Currency TfrmFecharVenda::RetornaValorCondicao()
{
    const TClientDataSet* condicoes = shell::DMMaster ? &shell::DMMaster->cdsCOND01 : nullptr;
    return fechamento::RetornaValorCondicao(encomendas::frmEncomendasJux != nullptr, vendas::vVetorCondicoes,
                                            condicoes && condicoes->Active() ? condicoes->RecNo() : 0);
}

void TfrmFecharVenda::FecharEncomenda()
{
    encomendas::vPedidosDesconto = encomendas::vPedidosFrete = Currency();
    vendas::vPedidosCarregadosDesconto = vendas::vPedidosCarregadosFrete = Currency();
    // A failure was shown where it happened and left every order open; the sale itself is saved.
    if (shell::DMMaster)
        fechamento::FecharEncomenda(shell::DMMaster->IBServer, vendas::vPedidosCarregados);
}

void TfrmFecharVenda::ControlaValidade(const std::string& CodProd, double Qtde)
{
    if (shell::DMMaster)
        fechamento::ControlaValidade(shell::DMMaster->IBServer, CodProd, Qtde);
}

bool TfrmFecharVenda::TemChequeDevolvido(const std::string& CodClie)
{
    if (!shell::DMMaster || !fechamento::TemChequeDevolvido(shell::DMMaster->IBServer, CodClie))
        return false;
    Application->ProcessMessages();
    core::Msg_InformacaoForm(this, "Atenção - Cliente com cheque devolvido - Venda Bloqueada !", {500, 220});
    return true;
}

} // namespace fechamento
