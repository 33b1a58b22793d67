// uFrmFecharVendaRapido_SAT.cpp - the quick closing's CF-e: the screen's fields and work tables handed to the
// CF-e of uFecharVendaSAT (uFecharVendaDocumento).
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

bool TFrmFecharVendaRapido::SAT_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01,
                                       TIBCQuery& Consulta, std::string& pReciboCompactado,
                                       shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    core::TPerguntasCaixas perguntas(pChamadoPeloForm);
    return FecharVendaRapido_SATGravar(perguntas, m_perguntas, *this, *this, vendas::frmVendas != nullptr, Itens,
                                       pRece01, Consulta, pReciboCompactado, pCpfNaNota);
}

} // namespace fechamento
