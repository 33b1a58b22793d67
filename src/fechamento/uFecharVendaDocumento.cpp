// uFecharVendaDocumento.cpp
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "fechamento/uFecharVendaRapidoCfop.h"
#include <algorithm>
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"

namespace fechamento {

TNFCeVenda FecharVenda_DocumentoVenda(const TFecharVendaControles& c, const TFecharVendaSessao& pSessao,
                                      const TFecharVendaDocumentoCampos& pCampos)
{
    TNFCeVenda v;
    FecharVendaLeitura_Documento(c, pCampos.Acrescimo, v);
    v.Pedido = pSessao.Cabecalho.Pedido;
    v.Loja = shell::vCfg_LOJA;
    v.Area = pSessao.OK.Area;
    v.CreditoTroca = pCampos.CreditoTroca;
    // The returned items listed on the closing (or by the sales screen through the list's routines).
    v.TrocaVlr = pCampos.TrocaVlr;
    // What the customer's IE caption shows.
    v.ClienteIsento = UpperCase(Trim(pCampos.Inscricao)) == "ISENTO";
    return v;
}

TNFCeEmissao FecharVendaNFCe_Emissao(bool pNFe, const std::string& pNumNota, TDataSet& pItens, TDataSet& pRece01,
                                     const std::vector<Currency>* pPrecosGravados, TNFCeVenda pVenda)
{
    TNFCeEmissao e;
    e.NFe = pNFe;
    e.NumNota = pNumNota;
    e.Itens = NFCeItens_DaTabela(pItens);
    e.Parcelas = NFCeParcelas_DaTabela(pRece01);
    if (pPrecosGravados && pPrecosGravados->size() == e.Itens.size())
        for (size_t i = 0; i < e.Itens.size(); ++i)
            e.Itens[i].PrecoGravado = (*pPrecosGravados)[i];
    e.Venda = std::move(pVenda);
    return e;
}

void FecharVendaNFCe_Respostas(const TNFCeEmissao& e, std::string& pNumDocumento, std::string& pArqDFePdf,
                               std::string& pNFeChave)
{
    if (!e.Numero.empty() && !e.NFe)
        pNumDocumento = e.Numero;
    pArqDFePdf = e.ArqDFePdf;
    pNFeChave = e.NFeChave;
}

TSATEmissao FecharVendaSAT_Emissao(TNFCeVenda pVenda, TDataSet& pItens, std::vector<TNFCeParcela> pParcelas,
                                   TIBCQuery* pConsulta)
{
    TSATEmissao e;
    e.Venda = std::move(pVenda);
    e.Itens = NFCeItens_DaTabela(pItens);
    e.Parcelas = std::move(pParcelas);
    e.Consulta = pConsulta;
    return e;
}

bool FecharVendaSAT_Destinatario(TIBCQuery& pConsulta, TNFCeVenda pVenda, const std::string& pCodClie,
                                 std::string& pNome, std::string& pDocumento, bool& pEmpresa)
{
    pVenda.CodClie = Trim(pCodClie);
    TSATDestinatario d;
    const bool r = SAT_DestinatarioCarregar(pConsulta, pVenda, d);
    pNome = d.Nome;
    pDocumento = d.Documento;
    pEmpresa = d.Empresa;
    return r;
}

TNFCeRapidoVenda FecharVendaRapido_DocumentoVenda(TNFCeVenda pVenda, const std::string& pTextoOlhoImposto,
                                                  const vendas::TCupomTotais* pTotais)
{
    TNFCeRapidoVenda r;
    r.Venda = std::move(pVenda);
    r.Venda.TextoOlhoImposto = pTextoOlhoImposto;
    if (pTotais) {
        r.TotalDaQtLnSoNormal = pTotais->TotalDaQtLnSoNormal;
        r.TotalDaQtLnSoPromo = pTotais->TotalDaQtLnSoPromo;
        r.TotalDaQtLnBrinde = pTotais->TotalDaQtLnBrinde;
        r.TotalDoCupomSoNormal = pTotais->TotalDoCupomSoNormal;
        r.TotalDoCupom = pTotais->TotalDoCupom;
    }
    return r;
}

std::string FecharVenda_OlhoImpostoTexto(nfe::TOlhoNoImposto* pOlho, const std::string& pPedido, TDataSet* pPedidos)
{
    std::string texto;
    const std::string uf = shell::vLoja01_UF.at(size_t(std::clamp(shell::vCfg_LojaNum, 0, 60)));
    if (pOlho) {
        if (!pPedidos)
            pOlho->OlhoImposto_PedidoTexto(pPedido, uf, true, texto);
        else
            pOlho->OlhoImposto_PedidosTexto(*pPedidos, uf, true, texto);
    }
    return texto;
}

TNFCeVenda FecharVendaRapido_SATVenda(TNFCeVenda pVenda, const std::string& pRecibo, core::TPerguntas& pPerguntas,
                                      shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    pVenda.ReciboCompactado = pRecibo;
    pVenda.CpfIncluir = [&pPerguntas, &pCpfNaNota](const std::string& pCpf, Currency pTotal) {
        return CpfNaNota(pPerguntas, pCpf, pCpfNaNota, pTotal);
    };
    return pVenda;
}

bool FecharVendaRapido_SATGravar(core::TPerguntas& pPerguntas, core::TPerguntas& pPerguntasCpf, TNFCeVenda pVenda,
                                 TDataSet& pItens, TDataSet& pRece01, TIBCQuery& pConsulta,
                                 std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota,
                                 std::string& pArqDFePdf)
{
    pArqDFePdf.clear();
    TSATEmissao e = FecharVendaSAT_Emissao(std::move(pVenda), pItens, NFCeParcelas_DaTabela(pRece01), &pConsulta);
    e.Perguntar = CpfNaNota_Pergunta(pPerguntasCpf);
    const bool r = FecharVendaSAT_Gravar(pPerguntas, e, pReciboCompactado, pCpfNaNota);
    pArqDFePdf = e.ArqDFePdf;
    return r;
}

} // namespace fechamento
