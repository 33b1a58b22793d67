// uFrmFecharVendaRapido_SAT.cpp - the quick closing's CF-e: the screen's fields and work tables handed to the
// CF-e of uFecharVendaSAT.
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

TNFCeVenda TFrmFecharVendaRapido::DocumentoFiscal_Venda()
{
    return DocumentoFiscal_DaSessao(FecharVendaRapido_SessaoLer(*this, *this, vendas::frmVendas != nullptr), vTroca_Vlr);
}

bool TFrmFecharVendaRapido::SAT_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01,
                                       TIBCQuery& Consulta, std::string& pReciboCompactado,
                                       shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    core::TPerguntasCaixas perguntas(pChamadoPeloForm);
    return FecharVendaRapido_SATGravar(
        perguntas, m_perguntas,
        FecharVendaRapido_SATVenda(DocumentoFiscal_Venda(), pReciboCompactado, m_perguntas, pCpfNaNota), Itens, pRece01,
        Consulta, pReciboCompactado, pCpfNaNota, vArqDFePdf);
}

bool TFrmFecharVendaRapido::SAT_Montar(TForm*, fiscal::TAcbr_Sat& pSat, TMemDataSet& Itens, TMemDataSet& pRece01,
                                       TIBCQuery& Consulta, std::string& pReciboCompactado,
                                       shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    return fechamento::SAT_Montar(
        pSat, FecharVendaRapido_SATVenda(DocumentoFiscal_Venda(), pReciboCompactado, m_perguntas, pCpfNaNota),
        NFCeItens_DaTabela(Itens), NFCeParcelas_DaTabela(pRece01), &Consulta);
}

bool TFrmFecharVendaRapido::SAT_DestinatarioCarregar(TIBCQuery& Consulta, const std::string& pCodClie,
                                                     std::string& pNome, std::string& pDocumento, bool& pEmpresa,
                                                     shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    return FecharVendaSAT_Destinatario(Consulta,
                                       FecharVendaRapido_SATVenda(DocumentoFiscal_Venda(), "", m_perguntas, pCpfNaNota),
                                       pCodClie, pNome, pDocumento, pEmpresa);
}

} // namespace fechamento
