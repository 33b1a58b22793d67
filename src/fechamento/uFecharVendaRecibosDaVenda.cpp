// uFecharVendaRecibosDaVenda.cpp - the full closing's payment receipts of its saved sale (see the header).
#include "fechamento/uFecharVendaRecibosDaVenda.h"
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "shell/uSessao.h"

namespace fechamento {

// Each method gathers what one receipt needs at the moment it prints and returns or drops the
// answer of the routine that does the printing. The order number comes through m_pedido, the
// customer's code and name from the screen's edits, the tax number from the closing's state and
// the amounts from the totals per document type. Nothing is cached, so the sale must be saved and
// the screen alive when a receipt is asked for.
bool TFecharVendaRecibosDaVenda::ECF_CupomVale(const std::string& NUMEROCUPON) const
{
    const TReciboVenda v = ReciboVenda_Montar(m_pedido, NUMEROCUPON, m_controles.edCodClie->Text(),
                                              m_controles.edCliente->Text(), m_estado.vTmpClie01.CnpjCpf());
    return ECF_CupomVale_Imprimir(m_dono, v, TotTipoDoc_DaVenda(), TotTipoDocQt_DaVenda());
}

bool TFecharVendaRecibosDaVenda::ECF_CupomVlConcedido(const std::string& NUMEROCUPON) const
{
    // The granted credit carries today's session date as an extra argument, which the withdrawal
    // receipt leaves out.
    const TReciboVenda v = ReciboVenda_Montar(m_pedido, NUMEROCUPON, m_controles.edCodClie->Text(),
                                              m_controles.edCliente->Text(), m_estado.vTmpClie01.CnpjCpf(),
                                              shell::vDataHoje);
    return ECF_CupomVlConcedido_Imprimir(m_dono, v, TotTipoDoc_DaVenda(), TotTipoDocQt_DaVenda());
}

bool TFecharVendaRecibosDaVenda::ECF_CupomCrediario() const
{
    // The question box is a local: it lasts just for this call.
    core::TPerguntasCaixas perguntas(m_dono);
    return Recibos_Crediario(m_dono, perguntas, m_pedido,
                             Recibos_TpDocDevido(TotTipoDoc_DaVenda(), TotTipoDocQt_DaVenda(), "13"));
}

bool TFecharVendaRecibosDaVenda::ECF_GerarBoleto() const
{
    // Only the amounts per type are handed over here, not the document counts.
    return Recibos_Boleto(m_dono, m_pedido, TotTipoDoc_DaVenda());
}

void TFecharVendaRecibosDaVenda::BonusImprimir(const std::string& pCoo, Currency pBonusPorProdutoLiquido,
                                               Currency pTotalLiquido) const
{
    // Nothing comes back to the caller, so a slip that did not print cannot stop the closing.
    fidelidade::Fidelidade_ImprimirBonus(m_dono, m_pedido, pCoo, m_controles.edCliente->Text(),
                                         m_estado.vTmpClie01.CnpjCpf(), m_controles.lblClie01_Funcionario->Caption(),
                                         pBonusPorProdutoLiquido, pTotalLiquido);
}

} // namespace fechamento
