// uFrmFecharVendaRapido_SAT.cpp - the quick closing's CF-e: the screen's fields and work tables handed to the
// CF-e of uFecharVendaSAT.
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"

namespace fechamento {

namespace {

// The screen's fields with the receipts' text; the CPF question is the screen's own, its answer kept in
// pCpfNaNota.
TNFCeVenda SatVendaDaTela(TFrmFecharVendaRapido& f, const std::string& pRecibo,
                          shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    TNFCeVenda v = f.DocumentoFiscal_Venda();
    v.ReciboCompactado = pRecibo;
    v.CpfIncluir = [&f, &pCpfNaNota](const std::string& pCpf, Currency pTotal) {
        return f.CpfNaNota(&f, pCpf, pCpfNaNota, pTotal);
    };
    return v;
}

} // namespace

TNFCeVenda TFrmFecharVendaRapido::DocumentoFiscal_Venda() { return DocumentoFiscal_DaSessao(Sessao_Ler(), vTroca_Vlr); }

bool TFrmFecharVendaRapido::SAT_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01,
                                       TIBCQuery& Consulta, std::string& pReciboCompactado,
                                       shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    core::TPerguntasCaixas perguntas(pChamadoPeloForm);
    return FecharVendaRapido_SATGravar(perguntas, m_perguntas, SatVendaDaTela(*this, pReciboCompactado, pCpfNaNota),
                                       Itens, pRece01, Consulta, pReciboCompactado, pCpfNaNota, vArqDFePdf);
}

bool TFrmFecharVendaRapido::SAT_Montar(TForm*, fiscal::TAcbr_Sat& pSat, TMemDataSet& Itens,
                                       TMemDataSet& pRece01, TIBCQuery& Consulta, std::string& pReciboCompactado,
                                       shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    return fechamento::SAT_Montar(pSat, SatVendaDaTela(*this, pReciboCompactado, pCpfNaNota),
                                  NFCeItens_DaTabela(Itens), NFCeParcelas_DaTabela(pRece01), &Consulta);
}

bool TFrmFecharVendaRapido::SAT_DestinatarioCarregar(TIBCQuery& Consulta, const std::string& pCodClie,
                                                     std::string& pNome, std::string& pDocumento, bool& pEmpresa,
                                                     shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    return FecharVendaSAT_Destinatario(Consulta, SatVendaDaTela(*this, std::string(), pCpfNaNota), pCodClie, pNome,
                                       pDocumento, pEmpresa);
}

} // namespace fechamento
