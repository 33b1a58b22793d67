// ufrmFecharVenda_Operacoes.cpp - the closing screen's quote on the matrix printer and its small operations: the
// screen's fields read, the rules of uFecharVendaOrcamento called, their answer shown.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uReimprimeOrcamento.h"

namespace fechamento {

void TfrmFecharVenda::escreve(int linha, int coluna, const std::string& msg, const std::string& tipo)
{
    Matricial.escreve(linha, coluna, msg, tipo);
}

void TfrmFecharVenda::OrcamentoImprimir(const std::vector<vendas::TCupomLinha>& CupomFiscal)
{
    if (!shell::DMMaster)
        return;
    TOrcamentoMatricial o;
    o.Empresa = shell::vEmpresa;
    o.Pedido = FPedido;
    o.ClienteCodigo = edCodClie->Text();
    o.ClienteNome = edCliente->Text();
    o.Vendedor = Vendedor->Text();
    o.MsgIf = shell::vCfg_MSG_IF;
    o.Usuario = shell::vNomeUsr;
    o.Data = shell::vDataHoje;
    TClientDataSet& condicoes = shell::DMMaster->cdsCOND01;
    o.CondicaoPromocao = condicoes.Active() && !condicoes.IsEmpty() &&
                         condicoes.FieldByName("PROMOCAO").AsString() == "S";
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return;
    // The order is saved: a printer that fails ends the printout only.
    try {
        Matricial.Abrir(vendas::Orcamento_Destino(shell::vCfg_Impressora_PRN));
        fechamento::OrcamentoImprimir(Matricial, *q, o, CupomFiscal);
        Matricial.Fechar();
    } catch (const EImpressoraMatricial& e) {
        Matricial.Fechar();
        core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
    }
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
    if (!shell::DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(shell::DMMaster->IBServer, q) || !fechamento::TemChequeDevolvido(*q, CodClie))
        return false;
    Application->ProcessMessages();
    core::Msg_InformacaoForm(this, "Atenção - Cliente com cheque devolvido - Venda Bloqueada !", {500, 220});
    return true;
}

} // namespace fechamento
