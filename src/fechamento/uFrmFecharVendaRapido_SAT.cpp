// uFrmFecharVendaRapido_SAT.cpp - the quick closing's CF-e: the screen's fields and work tables handed to the
// CF-e of uFecharVendaSAT.
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaSAT.h"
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
    vArqDFePdf.clear();
    TSATEmissao e;
    e.Venda = SatVendaDaTela(*this, pReciboCompactado, pCpfNaNota);
    e.Itens = NFCeItens_DaTabela(Itens);
    e.Parcelas = NFCeParcelas_DaTabela(pRece01);
    e.Consulta = &Consulta;
    e.Perguntar = CpfNaNota_Pergunta(m_perguntas);
    core::TPerguntasCaixas perguntas(pChamadoPeloForm);
    const bool r = FecharVendaSAT_Gravar(perguntas, e, pReciboCompactado, pCpfNaNota);
    vArqDFePdf = e.ArqDFePdf;
    return r;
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
    TNFCeVenda v = SatVendaDaTela(*this, std::string(), pCpfNaNota);
    v.CodClie = Trim(pCodClie);
    TSATDestinatario d;
    const bool r = fechamento::SAT_DestinatarioCarregar(Consulta, v, d);
    pNome = d.Nome;
    pDocumento = d.Documento;
    pEmpresa = d.Empresa;
    return r;
}

} // namespace fechamento
