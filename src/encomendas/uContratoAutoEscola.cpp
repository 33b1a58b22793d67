// uContratoAutoEscola.cpp
#include "encomendas/uContratoAutoEscola.h"
#include "core/Biblioteca.Microsoft.Word.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExtenso.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmPedido.h"
#include <initializer_list>
#include <utility>

namespace encomendas {

namespace {

// One row of the item table.
struct TLinhaItem {
    // Code and number are empty on the row that stands for a kit itself.
    std::string CodProd, Numero, Descr;
    double Qtdade = 0;
    // Unit value and line total; both are zero on a kit's own row, so it adds nothing to the
    // table's total.
    Currency Vl, TotVl;
};

// An empty cell still fills its line with the marker, so the gap is visible in the column.
std::string OuVazioContrato(const std::string& pTexto)
{
    return pTexto.empty() ? std::string(cContratoAutoEscolaVazio) : pTexto;
}

std::string ValorContrato(Currency pValor)
{
    return core::FormataCurrCasas(2, pValor, true);
}

// Zero quantities and values of the item table are the empty marker.
std::string ValorOuVazio(Currency pValor)
{
    return pValor == Currency() ? std::string(cContratoAutoEscolaVazio) : ValorContrato(pValor);
}

std::string QtdadeOuVazio(double pQtdade)
{
    // Only an exact zero becomes the marker; fractions are printed.
    return pQtdade == 0 ? std::string(cContratoAutoEscolaVazio) : core::FloatParaTexto(pQtdade);
}

// The rows of a column joined by carriage returns.
struct TColunaContrato {
    std::string texto;
    // A flag of its own, and not a test for empty text, because a first row without text is still
    // a row and the next one needs its separator. Rows "A" and "B" give "A\rB".
    bool primeira = true;
    void Mais(const std::string& pLinha)
    {
        if (!primeira)
            texto += '\r';
        texto += pLinha;
        primeira = false;
    }
};

// The columns are only borrowed through the pointers and must outlive the call.
void AdicionaColunas(core::TDynamicStringArray& pTags,
                     std::initializer_list<std::pair<const char*, const TColunaContrato*>> pColunas)
{
    for (const auto& [tag, coluna] : pColunas)
        core::Word_AdicionaTag(pTags, tag, coluna->texto);
}

// Stops the whole contract with an exception, so it is not printed with a part left out. On
// success the query stays open on its first row and the caller closes it. pOque brings its own
// article, as in "as parcelas".
void LerContrato(TIBCQuery& q, const std::string& pSql, const core::TSqlParametros& pParametros, const char* pOque)
{
    if (!core::Sql_Abrir(q, pSql, pParametros, true))
        throw Exception(std::string("Não foi possível ler ") + pOque + " do contrato.");
}

std::vector<TLinhaItem> LinhasDosItens(TIBCQuery& q, const std::vector<TContratoAutoEscolaItem>& pItens)
{
    std::vector<TLinhaItem> r;
    for (const TContratoAutoEscolaItem& item : pItens) {
        LerContrato(q,
            "select r.CODCOMP, r.NUMCOMP, p.DESCR, p.UN, r.QTDADE, r.CUSTO "
            "from REC_ITENS r left join PROD01 p on p.CODPROD = r.CODCOMP "
            "where r.CODPROD = :CODPROD and r.NUMERO = :NUMERO "
            "order by p.DESCR, r.CODCOMP, r.NUMCOMP",
            {{"CODPROD", item.CodProd}, {"NUMERO", item.Numero}}, "a composição dos produtos");
        // No components means a plain product, which carries its own price: 2 at 35.50 make 71.00.
        if (q.Eof()) {
            r.push_back({item.CodProd, item.Numero, item.Descr, item.Qtdade, item.Preco,
                         core::MultiplicaCurr(item.Preco, item.Qtdade, 4)});
            q.Close();
            continue;
        }
        // The kit itself: its description and quantity only; its components carry the values.
        r.push_back({"", "", item.Descr, item.Qtdade, Currency(), Currency()});
        for (; !q.Eof(); q.Next()) {
            // The stored quantity is per kit, so it is multiplied by the kits sold: 3 per kit and
            // 2 kits give 6, and at 5.00 each the row totals 30.00.
            const double qtdade = q.FieldByName("QTDADE").AsFloat() * item.Qtdade;
            const Currency custo = q.FieldByName("CUSTO").AsCurrency();
            // The leading blanks indent the component beneath its kit in the description column.
            r.push_back({q.FieldByName("CODCOMP").AsString(), q.FieldByName("NUMCOMP").AsString(),
                         "      " + q.FieldByName("DESCR").AsString(), qtdade, custo,
                         core::MultiplicaCurr(custo, qtdade, 4)});
        }
        q.Close();
    }
    return r;
}

void TagsDosItens(core::TDynamicStringArray& pTags, TIBCQuery& q, Currency pTotalLiquido,
                  const std::vector<TContratoAutoEscolaItem>& pItens)
{
    // Six separate texts form the table, so each row has to add one entry to every column; leaving
    // one out would shift the later lines of that column against the others.
    TColunaContrato cod, num, descr, qtdade, vl, totVl;
    Currency total;
    for (const TLinhaItem& l : LinhasDosItens(q, pItens)) {
        cod.Mais(OuVazioContrato(l.CodProd));
        num.Mais(OuVazioContrato(l.Numero));
        descr.Mais(OuVazioContrato(l.Descr));
        qtdade.Mais(QtdadeOuVazio(l.Qtdade));
        vl.Mais(ValorOuVazio(l.Vl));
        totVl.Mais(ValorOuVazio(l.TotVl));
        // For kits this sums the components' cost values, not the kit's price on the order, so the
        // total can differ from the net amount passed in.
        total += l.TotVl;
    }
    AdicionaColunas(pTags, {{"<CD.CodProd>", &cod},
                            {"<CD.Numero>", &num},
                            {"<CD.Prod01.Descr>", &descr},
                            {"<CD.Qtdade>", &qtdade},
                            {"<CD.Vl>", &vl},
                            {"<CD.TotVl>", &totVl}});

    std::string legendas, valores;
    // With a total of 1000.00 and a net amount of 900.00 the captions Total, Desconto and Vr
    // Líquido stand beside 1000.00, 100.00 and 900.00; both texts need the same number of lines to
    // stay level. A net amount equal to or above the total leaves only the first line.
    if (total != Currency()) {
        legendas = "Total";
        valores = ValorContrato(total);
        if (pTotalLiquido < total) {
            legendas += "\r\nDesconto\r\nVr Líquido";
            valores += "\r\n" + ValorContrato(total - pTotalLiquido) + "\r\n" + ValorContrato(pTotalLiquido);
        }
    }
    // Both tags are added even when the total is zero, then with empty text.
    core::Word_AdicionaTag(pTags, "<CD.SomaTotVlCaption>", legendas);
    core::Word_AdicionaTag(pTags, "<CD.SomaTotVl>", valores);
}

void TagsDasParcelas(core::TDynamicStringArray& pTags, TIBCQuery& q, const std::string& pPedido)
{
    // An installment whose document kind is gone still belongs to the contract.
    LerContrato(q,
        "select r.PARCELA, r.LOJA, r.DTA_VENCI, t.DESCRICAO, t.TP_DOC, r.VL_DEVI, r.VL_DESC, r.VL_ACRESC, "
        "r.VL_DEVI_LIG, r.VL_PAGO "
        "from RECE01 r left join TIPO_DOC t on t.CODIGO = r.TIPODOC "
        "where r.PEDIDO = :PEDIDO order by r.PARCELA",
        {{"PEDIDO", pPedido}}, "as parcelas");
    // One text per column again, each getting one entry per installment; an order without
    // installments gives ten empty texts.
    TColunaContrato parcela, venci, loja, descricao, tpDoc, devi, desc, acresc, deviLig, pago;
    for (; !q.Eof(); q.Next()) {
        parcela.Mais(OuVazioContrato(q.FieldByName("PARCELA").AsString()));
        // A missing due date is tested before the conversion, so it becomes the marker and not a
        // formatted date.
        venci.Mais(OuVazioContrato(q.FieldByName("DTA_VENCI").IsNull()
                               ? std::string()
                               : core::Data_Texto(q.FieldByName("DTA_VENCI").AsDateTime())));
        loja.Mais(OuVazioContrato(q.FieldByName("LOJA").AsString()));
        descricao.Mais(OuVazioContrato(q.FieldByName("DESCRICAO").AsString()));
        // The kind is null when the join finds no document type, and the data module may not
        // exist; either case gives the marker before the module is used.
        tpDoc.Mais(OuVazioContrato(q.FieldByName("TP_DOC").IsNull() || !shell::DmPedido
                               ? std::string()
                               : shell::DmPedido->TipoDoc_TpDocParaDescr(q.FieldByName("TP_DOC").AsInteger())));
        // Amounts are printed even when zero, unlike the item table, where zero becomes the
        // marker.
        devi.Mais(ValorContrato(q.FieldByName("VL_DEVI").AsCurrency()));
        desc.Mais(ValorContrato(q.FieldByName("VL_DESC").AsCurrency()));
        acresc.Mais(ValorContrato(q.FieldByName("VL_ACRESC").AsCurrency()));
        deviLig.Mais(ValorContrato(q.FieldByName("VL_DEVI_LIG").AsCurrency()));
        pago.Mais(ValorContrato(q.FieldByName("VL_PAGO").AsCurrency()));
    }
    q.Close();
    AdicionaColunas(pTags, {{"<Rece01.Parcela>", &parcela},
                            {"<Rece01.Dta_Venci>", &venci},
                            {"<Rece01.Loja>", &loja},
                            {"<Rece01.Tipo_Doc.Descricao>", &descricao},
                            {"<Rece01.Tipo_Doc.Tp_DocNome>", &tpDoc},
                            {"<Rece01.Vl_Devi>", &devi},
                            {"<Rece01.Vl_Desc>", &desc},
                            {"<Rece01.Vl_Acresc>", &acresc},
                            {"<Rece01.Vl_Devi_Lig>", &deviLig},
                            {"<Rece01.Vl_Pago>", &pago}});
}

} // namespace

std::vector<TContratoAutoEscolaItem> ContratoAutoEscola_Itens(TDataSet& pCdsMovi01)
{
    std::vector<TContratoAutoEscolaItem> r;
    // A closed dataset gives an empty list, not an error.
    if (!pCdsMovi01.Active())
        return r;
    // Walks the caller's own dataset and leaves it at the end, so the current record is not kept.
    for (pCdsMovi01.First(); !pCdsMovi01.Eof(); pCdsMovi01.Next())
        r.push_back({pCdsMovi01.FieldByName("CodProd").AsString(), pCdsMovi01.FieldByName("Numero").AsString(),
                     pCdsMovi01.FieldByName("lkProd01_Descr").AsString(), pCdsMovi01.FieldByName("Qtdade").AsFloat(),
                     pCdsMovi01.FieldByName("Preco").AsCurrency()});
    return r;
}

std::string ContratoAutoEscola_Resumo(const std::vector<TContratoAutoEscolaItem>& pItens)
{
    std::string r;
    for (size_t i = 0; i < pItens.size(); ++i) {
        if (i > 0)
            r += i + 1 == pItens.size() ? " e " : ", ";
        if (pItens[i].Qtdade > 1)
            r += core::FloatParaTexto(pItens[i].Qtdade) + " ";
        r += pItens[i].Descr;
    }
    return r;
}

std::string ContratoAutoEscola_Endereco(const TContratoAutoEscolaCliente& c)
{
    std::string r = c.Endereco;
    // A blank district is left out together with its separator; city and state are written in any
    // case.
    if (!Trim(c.Bairro).empty())
        r += " " + c.Bairro;
    r += " " + c.Cidade + "-" + c.Uf;
    // The test is on the cleaned postal code, so the "CEP" label does not appear without a number
    // after it.
    const std::string cep = core::LimpaCep(c.Cep);
    if (!cep.empty())
        r += " CEP " + core::FormataCep(cep);
    return r;
}

// Collects the tags for ContratoAutoEscola_Imprimir. The one query serves items and installments
// in turn, which works because each step closes it when done. A failed read throws, and then no
// tags are returned.
core::TDynamicStringArray ContratoAutoEscola_Tags(TIBCQuery& pQuery, const std::string& pCodLoja,
                                                  const std::string& pPedido,
                                                  const TContratoAutoEscolaCliente& pCliente,
                                                  Currency pTotalLiquido,
                                                  const std::vector<TContratoAutoEscolaItem>& pItens)
{
    core::TDynamicStringArray tags;
    core::Word_AdicionaTagsLoja(tags, pCodLoja);
    core::Word_AdicionaTag(tags, "<PEDI01.PEDIDO>", pPedido);
    core::Word_AdicionaTag(tags, "<Clie01.NOME>", pCliente.Nome);
    core::Word_AdicionaTag(tags, "<Clie01.CPF>", pCliente.Cpf);
    core::Word_AdicionaTag(tags, "<Clie01.ENDERECO>", ContratoAutoEscola_Endereco(pCliente));
    core::Word_AdicionaTag(tags, "<PEDI01.VALOR>", ValorContrato(pTotalLiquido));
    core::Word_AdicionaTag(tags, "<PEDI01.VALOREXTENSO>", core::ValorPorExtenso(true, pTotalLiquido));
    core::Word_AdicionaTag(tags, "<MOVI01.ListResumo>", ContratoAutoEscola_Resumo(pItens));
    TagsDosItens(tags, pQuery, pTotalLiquido, pItens);
    TagsDasParcelas(tags, pQuery, pPedido);
    return tags;
}

void ContratoAutoEscola_Imprimir(TForm* pChamadoPeloForm, int pQtCopias, const core::TDynamicStringArray& pTags,
                                 const std::string& pModelo)
{
    core::TDovrWord word;
    // Set before the replacement, because the column texts carry carriage returns between their
    // rows.
    word.vCrNovoParagrafo = true;
    word.Open(core::tAdd, pModelo);
    // The tags are replaced after the model is opened and before printing, so the paper shows
    // values and not placeholders.
    word.ReplaceTagToValue(pTags);
    word.DocPrint(pChamadoPeloForm, pQtCopias);
}

} // namespace encomendas
