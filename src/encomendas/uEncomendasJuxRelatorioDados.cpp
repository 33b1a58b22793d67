// uEncomendasJuxRelatorioDados.cpp
#include "encomendas/uEncomendasJuxRelatorioDados.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <tuple>

namespace encomendas {

namespace {

// Gathers what the order report prints. RelatorioEncomenda_Ler is the entry: it takes the header
// and the items from two data sets, adds up the item totals and reads the installments by query.
// The Calcular methods derive the display texts and line totals once the raw fields are filled.
// RelatorioEncomenda_MostrarAmbiente and RelatorioEncomenda_Totais then work on that result,
// steered by the same TRelatorioOpcoes, so one set of options should serve the whole report.
std::string ValorDoTotal(Currency v) { return core::FormataCurrCasas(2, v, true); }

// A text of the record, or empty when the data set has no such field.
std::string TextoDoCampo(TDataSet& ds, const char* pCampo)
{
    TField* f = ds.FindField(pCampo);
    return f ? f->AsString() : std::string();
}

// A field the data set does not have counts as zero, so such a data set still yields a report.
Currency MoedaDoCampo(TDataSet& ds, const char* pCampo)
{
    TField* f = ds.FindField(pCampo);
    return f ? f->AsCurrency() : Currency();
}

} // namespace

void TRelatorioCabecalho::setCdsPedi01_Clie01(const std::string& pCodClie, const std::string& pClie01_Nome,
                                              const std::string& pClie01_CnpjCpf)
{
    CodForn = pCodClie;
    Clie01_Nome = Trim(pClie01_Nome);
    Clie01_CnpjCpf = core::FormataCnpjCpf(pClie01_CnpjCpf);
}

void TRelatorioCabecalho::setCdsPedi01_Clie01End(const std::string& pClie01_Ende, const std::string& pClie01_Bairro,
                                                 const std::string& pClie01_Cep, const std::string& pClie01_Uf,
                                                 const std::string& pClie01_Cidade)
{
    Clie01_Ende = pClie01_Ende;
    Clie01_Bairro = pClie01_Bairro;
    Clie01_Cep = core::FormataCep(pClie01_Cep);
    Clie01_Uf = pClie01_Uf;
    Clie01_Cida = pClie01_Cidade;
}

void TRelatorioCabecalho::setCdsPedi01_RespTecnico(const std::string& pVendedor, const std::string& pVend01_NomeVend)
{
    Transp = pVendedor;
    Vend01Resp_NomeVend = pVend01_NomeVend;
}

void TRelatorioCabecalho::setCdsPedi01_Vendedor(const std::string& pVendedor, const std::string& pVend01_NomeVend)
{
    Vendedor = pVendedor;
    Vend01_NomeVend = pVend01_NomeVend;
}

void TRelatorioCabecalho::setCdsPedi01_Condicao(const std::string& pCondicao, const std::string& pCond01_Descr)
{
    Condicao = pCondicao;
    Cond01_Descr = pCond01_Descr;
}

// Reads the fields the setters fill, so it has to run after them and again after any change. "Rua
// A 10", "Centro", "01000-000", "Santos" and "SP" give "Rua A 10 Centro - 01000-000 Santos-SP".
void TRelatorioCabecalho::Calcular()
{
    lkClie01_Telefones = Trim(Clie01_Tele).empty() ? std::string() : core::FormataTelefone(Clie01_Tele, false);
    // street district - 99.999-999 city-UF, the empty parts left out
    std::string ende;
    // The space goes in only between two parts, so a missing street leaves no leading blank.
    const auto juntar = [&ende](const std::string& pParte) {
        if (pParte.empty())
            return;
        if (!ende.empty())
            ende += " ";
        ende += pParte;
    };
    juntar(Trim(Clie01_Ende));
    juntar(Trim(Clie01_Bairro));
    if (!Trim(Clie01_Cep).empty())
        juntar("- " + Trim(Clie01_Cep));
    const std::string cidade = Trim(Clie01_Cida), uf = Trim(Clie01_Uf);
    // The hyphen needs both parts; with one of them empty the sum is just the other, and with both
    // empty juntar drops it.
    juntar(!cidade.empty() && !uf.empty() ? cidade + "-" + uf : cidade + uf);
    lkClie01_Endereco = ende;
    lkVend01_Vendedor = Vendedor + " - " + Vend01_NomeVend;
    lkCond01_Condicao = Condicao + " - " + Cond01_Descr;
}

// Quantity 3 at a gross 10.00 and a net 9.50 gives 30.00, 28.50 and a discount of 1.50. The
// discount is the difference of the two rounded totals, so the three figures of a line agree.
void TRelatorioItem::Calcular()
{
    lkCodigo = CodProd + Numero;
    Preco_BrutoTotal = Currency::DeDouble(core::MultiplicaArredondando(2, Qtdade, Preco_Bruto.ToDouble()));
    PrecoTotal = Currency::DeDouble(core::MultiplicaArredondando(2, Qtdade, Preco.ToDouble()));
    DescTotal = Preco_BrutoTotal - PrecoTotal;
}

// Takes the global parameters and the company profile into one value, so the functions below get
// their choices as an argument. The photo needs its parameter on and also a company outside the
// named profile.
TRelatorioOpcoes RelatorioEncomenda_Opcoes()
{
    TRelatorioOpcoes o;
    o.PrecoLiquido = shell::Empresa_Marca("QOJ YIQ");
    o.MostrarFoto = shell::vPar_Prod01CadastrarFoto && !shell::Empresa_Perfil("QAVO");
    o.SepararAmbientes = shell::vPar_Venda_SepararEmAmbientes;
    o.AmbientePorEmpresa = shell::Empresa_PerfilEntre({"QOV", "JQX"});
    o.RespTecnico = shell::Empresa_Perfil("QOV");
    o.DescontoNoItem = shell::vLojaMod_FrenteDeCaixa_DescontoNoItem;
    return o;
}

std::string RelatorioEncomenda_Unidade(const std::string& pUn)
{
    auto* dm = cadastros::DmMasterProd01Qtda01;
    if (!dm || Trim(pUn).empty() || !dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return {};
    // Read from the record the lookup above has just located, so the two calls must stay together.
    return dm->CdsProd01_UNDESCR().AsString();
}

// Calcular comes last because it builds on what the setters stored. The net total is worked out
// here: Bruto 100 and Desconto 15 give 85.
TRelatorioCabecalho RelatorioEncomenda_Cabecalho(TDataSet& pCdsPedi01)
{
    TDataSet& p = pCdsPedi01;
    TRelatorioCabecalho c;
    c.Pedido = TextoDoCampo(p, "Pedido");
    if (TField* f = p.FindField("Data"))
        c.Data = f->AsDateTime();
    c.Cpf = TextoDoCampo(p, "Cpf");
    c.setCdsPedi01_Clie01(TextoDoCampo(p, "CodForn"), TextoDoCampo(p, "lkPart_Nome"), TextoDoCampo(p, "lkPart_CnpjCpf"));
    c.setCdsPedi01_Clie01End(TextoDoCampo(p, "lkPart_Ende"), TextoDoCampo(p, "lkPart_Bairro"), TextoDoCampo(p, "lkPart_Cep"),
                             TextoDoCampo(p, "lkPart_UF"), TextoDoCampo(p, "lkPart_Cidade"));
    c.Clie01_Tele = TextoDoCampo(p, "lkPart_Tele");
    c.Obsp1 = TextoDoCampo(p, "Obsp1");
    c.setCdsPedi01_RespTecnico(TextoDoCampo(p, "Transp"), TextoDoCampo(p, "lkRespTecnico_Nome"));
    c.setCdsPedi01_Vendedor(TextoDoCampo(p, "Vendedor"), TextoDoCampo(p, "lkVend01_NomeVend"));
    c.setCdsPedi01_Condicao(TextoDoCampo(p, "Condicao"), TextoDoCampo(p, "lkCond01_Descr"));
    c.Bruto = MoedaDoCampo(p, "Bruto");
    c.Desconto = MoedaDoCampo(p, "Desconto");
    c.TotalLiquido = c.Bruto - c.Desconto;
    c.Calcular();
    return c;
}

// Walks the caller's data set, so its current record changes. A closed one gives an empty list,
// and an unset pUnidade or pFoto leaves its field empty.
std::vector<TRelatorioItem> RelatorioEncomenda_Itens(TDataSet& pCdsMovi01, bool pPorAmbiente,
                                                     const TRelatorioBusca& pUnidade, const TRelatorioBusca& pFoto)
{
    std::vector<TRelatorioItem> r;
    TDataSet& m = pCdsMovi01;
    if (!m.Active())
        return r;
    for (m.First(); !m.Eof(); m.Next()) {
        TRelatorioItem i;
        i.Pedido = TextoDoCampo(m, "Pedido");
        i.Ambiente = TextoDoCampo(m, "Ambiente");
        i.CodProd = TextoDoCampo(m, "CodProd");
        i.Numero = TextoDoCampo(m, "Numero");
        i.lkProd01_Descr = TextoDoCampo(m, "lkProd01_Descr");
        i.lkProd01_Refe = TextoDoCampo(m, "lkProd01_Refe");
        i.lkProd01Un = pUnidade ? pUnidade(TextoDoCampo(m, "lkProd01_Un")) : std::string();
        if (TField* f = m.FindField("Qtdade"))
            i.Qtdade = f->AsFloat();
        i.Preco_Bruto = MoedaDoCampo(m, "Preco_Bruto");
        i.Preco = MoedaDoCampo(m, "Preco");
        // The lookup key comes from CodProd without Numero, so items that differ only in Numero
        // share a photo.
        if (pFoto)
            i.lkProd01Foto_Foto = pFoto(core::TextoCopia(i.CodProd, 1, 5));
        i.Calcular();
        r.push_back(std::move(i));
    }
    // The loop ended past the last record; this puts the data set back on its first one.
    m.First();
    // The keys compare as text, so "10" sorts before "9". Items with equal keys keep the order of
    // the data set, because the sort is stable.
    std::stable_sort(r.begin(), r.end(), [pPorAmbiente](const TRelatorioItem& a, const TRelatorioItem& b) {
        if (pPorAmbiente)
            return std::tie(a.Ambiente, a.CodProd, a.Numero) < std::tie(b.Ambiente, b.CodProd, b.Numero);
        return std::tie(a.CodProd, a.Numero) < std::tie(b.CodProd, b.Numero);
    });
    return r;
}

bool RelatorioEncomenda_Parcelas(TIBCQuery& pQuery, const std::string& pPedido,
                                 std::vector<TRelatorioParcela>& pParcelas)
{
    // Cleared before the query runs, so a failed read returns false with an empty list, not with
    // another order's installments.
    pParcelas.clear();
    // A document type missing from its table still leaves the installment on the report.
    if (!core::Sql_Abrir(pQuery,
                         "select r.PEDIDO, r.PARCELA, r.DTA_VENCI, r.TIPODOC, t.DESCRICAO, r.VL_DEVI "
                         "from RECE01 r left join TIPO_DOC t on t.CODIGO = r.TIPODOC "
                         "where r.PEDIDO = :PEDIDO order by r.PEDIDO, r.PARCELA",
                         {{"PEDIDO", pPedido}}, true))
        return false;
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
        TRelatorioParcela p;
        p.Pedido = pQuery.FieldByName("PEDIDO").AsString();
        p.Parcela = pQuery.FieldByName("PARCELA").AsString();
        p.Dta_Venci = pQuery.FieldByName("DTA_VENCI").AsDateTime();
        p.TipoDoc = pQuery.FieldByName("TIPODOC").AsString();
        p.lkTipoDoc_Descricao = pQuery.FieldByName("DESCRICAO").AsString();
        p.Vl_Devi = pQuery.FieldByName("VL_DEVI").AsCurrency();
        pParcelas.push_back(std::move(p));
    }
    // The query belongs to the caller, who gets it back closed after a successful read.
    pQuery.Close();
    return true;
}

// Parts that cannot be read stay empty instead of stopping the report: a closed pCdsPedi01 leaves
// the default header, whose empty number also skips the installments.
TRelatorioEncomenda RelatorioEncomenda_Ler(TIBCQuery& pQuery, TDataSet& pCdsPedi01, TDataSet& pCdsMovi01,
                                           const TRelatorioOpcoes& pOpcoes, const TRelatorioBusca& pUnidade,
                                           const TRelatorioBusca& pFoto)
{
    TRelatorioEncomenda d;
    if (pCdsPedi01.Active()) {
        pCdsPedi01.First();
        d.Cabecalho = RelatorioEncomenda_Cabecalho(pCdsPedi01);
    }
    // Sorting by Ambiente follows AmbientePorEmpresa alone. Passing an empty lookup is what turns
    // the photos off.
    d.Itens = RelatorioEncomenda_Itens(pCdsMovi01, pOpcoes.AmbientePorEmpresa, pUnidade,
                                       pOpcoes.MostrarFoto ? pFoto : TRelatorioBusca());
    // Sums the line totals already rounded, so the result matches the printed lines added up.
    for (const TRelatorioItem& i : d.Itens) {
        d.SomaBrutoTotal += i.Preco_BrutoTotal;
        d.SomaDescTotal += i.DescTotal;
    }
    if (!d.Cabecalho.Pedido.empty())
        RelatorioEncomenda_Parcelas(pQuery, d.Cabecalho.Pedido, d.Parcelas);
    return d;
}

// Compares neighbours only, so it counts on items sorted by Ambiente, which the AmbientePorEmpresa
// test ensures for a list from RelatorioEncomenda_Ler.
bool RelatorioEncomenda_MostrarAmbiente(const std::vector<TRelatorioItem>& pItens, size_t i,
                                        const TRelatorioOpcoes& pOpcoes)
{
    if (!pOpcoes.SepararAmbientes || !pOpcoes.AmbientePorEmpresa || i >= pItens.size())
        return false;
    // Items in A, A, B show the heading at 0 and 2.
    return i == 0 || pItens[i].Ambiente != pItens[i - 1].Ambiente;
}

// The number of rows depends on the options: with PrecoLiquido, DescontoNoItem and a zero order
// discount only TOTAL is left; with neither option there are five. TOTAL is the header's Bruto,
// not a sum of the items. The labels are padded to one length so that the colons line up.
std::vector<TRelatorioTotal> RelatorioEncomenda_Totais(const TRelatorioEncomenda& pDados,
                                                       const TRelatorioOpcoes& pOpcoes)
{
    std::vector<TRelatorioTotal> r;
    if (!pOpcoes.PrecoLiquido) {
        r.push_back({"TOTAL BRUTO        :", ValorDoTotal(pDados.SomaBrutoTotal)});
        r.push_back({"DESCONTO PRODUTO   :", ValorDoTotal(pDados.SomaDescTotal)});
    }
    r.push_back({"TOTAL              :", ValorDoTotal(pDados.Cabecalho.Bruto)});
    // With discounts given on the items an order without its own discount shows no order total of its own.
    if (!(pOpcoes.DescontoNoItem && pDados.Cabecalho.Desconto == Currency())) {
        r.push_back({"DESCONTO           :", ValorDoTotal(pDados.Cabecalho.Desconto)});
        r.push_back({"TOTAL DO ORCAMENTO :", ValorDoTotal(pDados.Cabecalho.TotalLiquido)});
    }
    return r;
}

} // namespace encomendas
