// uCupomEntrada.cpp - the line an entry makes, and a recovery-file line as an entry.
#include "vendas/uCupomEntrada.h"
#include "plataforma/sistema/SysUtils.h"

namespace vendas {

// Builds the list's line from an entry, and builds entries from a resolved product or a saved
// recovery line. Whichever way an entry was made, CupomEntrada_Linha turns it into a line, leaving
// Total and DescProdMax for TCupomFiscal::Adicionar to work out. The functions share no state and
// copy field by field, so a new field has to be carried through by hand.
TCupomLinha CupomEntrada_Linha(const TCupomEntrada& e, const std::string& pUnTexto, bool pDescricaoComRefe,
                               const std::string& pAmbiente)
{
    TCupomLinha l;
    l.Codigo = e.Codigo;
    l.DescricaoProduto = e.Descr;
    // DescricaoProduto stays bare and is what CupomLinha_ArqAutoSave prefers, so a reloaded line
    // does not get its reference twice. "AB1" and "Caneta" show as "AB1-Caneta"; a reference of
    // blanks counts as none.
    l.Descricao = pDescricaoComRefe && !Trim(e.Refe).empty() ? e.Refe + "-" + e.Descr : e.Descr;
    l.Un = pUnTexto;
    l.Qtdade = e.Qtdade;
    l.Preco = e.Preco;
    l.Venda = e.Venda;
    l.Promocao = e.Promocao;
    l.Custo = e.Custo;
    // Without the test above zero, an item with neither price nor promotion (0 equal to 0) would
    // be marked.
    l.Pro = e.Preco == e.Promocao && e.Promocao > Currency() ? "X" : "";
    l.Ambiente = pAmbiente;
    l.Ncm = e.Ncm;
    l.Ean = e.Ean;
    l.ProdIcm = e.ProdIcm;
    l.Icmi = e.Icmi;
    l.Cst = e.SitTrib;
    l.IcmReducao = e.IcmReducao;
    l.ConvQt = e.ConvQt;
    l.ConvPmc = e.ConvPmc;
    l.ConvPrecoLiq = e.ConvPrecoLiq;
    l.ConvDescPerc = e.ConvDescPerc;
    l.ConvPrecoARecNaLoja = e.ConvPrecoARecNaLoja;
    l.Refe = e.Refe;
    l.ControlarLote = e.ControlarLote;
    l.IdLote = e.IdLote;
    l.QtdaAtacado = e.QtEmb;
    l.VendaAtacado = e.VendaAtacado;
    l.NcmCest = e.NcmCest;
    l.NcmTaxaFcp = e.NcmTaxaFcp;
    l.Prescritor = e.Prescritor;
    l.Cid = e.Cid;
    l.NNotifMed = e.NNotifMed;
    l.DPrescrMed = e.DPrescrMed;
    l.UsoProlongado = e.UsoProlongado;
    l.DescItemSN = "N";
    l.PedidoTroca = e.PedidoTroca;
    l.DescontoTipo = cadastros::Movi01_DescontoTipoToStr(e.DescontoTipo);
    // The kit's code is the part of Codigo from its tenth character, at most 12 long:
    // "12345678K15" adds ":15". The size test keeps a bare ":" from being added.
    if (e.DescontoTipo == cadastros::tdKit && e.Codigo.size() > 9)
        l.DescontoTipo += ":" + e.Codigo.substr(9, 12);
    l.Artigo = e.Artigo;
    l.DB = e.DB;
    l.ProdPai = e.ProdPai;
    return l;
}

TCupomEntrada CupomEntrada_DoProduto(const TVendasProduto& p)
{
    TCupomEntrada e;
    e.Descr = p.Descr;
    e.Refe = p.Refe;
    e.Un = p.Un;
    e.Ncm = p.Ncm;
    e.NcmCest = p.NcmCest;
    e.Ean = p.Ean;
    e.SitTrib = p.SitTrib;
    e.ProdIcm = p.ProdIcm;
    e.Icmi = p.Icmi;
    e.IcmReducao = p.IcmReducao;
    e.PromoId = p.PromoId;
    e.ControlarLote = p.ControlarLote;
    e.QtEmb = p.QtdaEmb;
    e.VendaAtacado = Currency::DeDouble(p.MdMedio);
    e.NcmTaxaFcp = p.NcmTaxaFcp.ToDouble();
    e.Artigo = p.Artigo;
    e.DB = p.DB;
    e.ProdPai = p.Dtec1;
    e.CodArtigo = p.CodArtigo;
    return e;
}

TCupomEntrada CupomEntrada_DoArquivo(const TArqAutoSaveMovi01& i)
{
    TCupomEntrada e;
    e.DescontoTipo = cadastros::Movi01_StrToDescontoTipo(i.DescontoTipo);
    e.Codigo = i.Codigo;
    e.Descr = i.Descr;
    e.Refe = i.Prod01_Refe;
    e.Un = i.Un;
    e.Ncm = i.Ncm;
    e.NcmCest = i.Prod01NcmCest;
    e.SitTrib = i.Prod01_SitTrib;
    e.ProdIcm = i.Prod01_ProdIcm.ToDouble();
    e.Icmi = i.Prod01_Icmi.ToDouble();
    e.IcmReducao = i.Prod01_IcmReducao.ToDouble();
    e.Qtdade = Currency::DeDouble(i.Qt);
    e.Preco = i.Preco;
    e.Venda = i.Prod01_Venda;
    e.Promocao = i.Prod01_Promocao;
    e.PromoId = 0;
    e.Custo = i.PCusto;
    // This is the fraction that CupomLinha_ArqAutoSave stored from DescProdMaxFracao, not the
    // line's money amount, which is also called DescProdMax.
    e.DescProdMax = i.DescProdMax.ToDouble();
    e.ConvQt = i.ConvQtdade.ToDouble();
    e.ConvPmc = i.ConvPmc.ToDouble();
    e.ConvPrecoLiq = i.ConvPrecoLiq;
    e.ConvPrecoARecNaLoja = i.ConvPrecoARecNaLoja;
    e.ConvDescPerc = i.ConvDescPerc.ToDouble();
    e.ControlarLote = i.Prod01_ControlarLote;
    e.IdLote = i.IdLote;
    e.Prescritor = i.Prescritor;
    e.Cid = i.Cid;
    e.NNotifMed = i.NNotifMed;
    e.DPrescrMed = i.DPrescrMed;
    e.UsoProlongado = i.UsoProlongado;
    e.QtEmb = i.QtEmb;
    e.VendaAtacado = Currency::DeDouble(i.VendaAtacado);
    e.PedidoTroca = i.PedidoTroca;
    e.NcmTaxaFcp = i.Prod01NcmTaxa_Fcp.ToDouble();
    e.SemPromocoes = true;
    e.Artigo = i.Prod01_Artigo;
    e.ProdPai = i.Prod01Pai;
    return e;
}

} // namespace vendas
