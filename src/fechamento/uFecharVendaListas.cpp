// uFecharVendaListas.cpp
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <cmath>
#include <fstream>

namespace fechamento {

namespace {

// Left(s + blanks, n) and Right(blanks + s, n) of the list's columns.
std::string ListaEsquerda(const std::string& s, int n) { return core::CompletaCaractere(s, "D", " ", n); }
std::string ListaDireita(const std::string& s, int n) { return core::CompletaCaractere(s, "E", " ", n); }

// Returned lines carry negative amounts, while the exchange list shows and sums them as positive.
Currency ListaAbsoluto(Currency c) { return c < Currency() ? -c : c; }

} // namespace

// Resets the sums and the text together, since the three describe the same items. The printer
// settings are arguments, so a caller can restart a list by passing its own current ones.
void TrocaLista_Ini(TFecharVendaTroca& pTroca, bool pImpressoraFiscal, int pLargura)
{
    pTroca.vTroca_Vlr = Currency();
    pTroca.vTroca_Qt_Volumes = Currency();
    pTroca.vTroca_Lista.clear();
    pTroca.ImpressoraFiscal = pImpressoraFiscal;
    pTroca.Largura = pLargura;
}

void TrocaLista_AddTitulo(TFecharVendaTroca& pTroca)
{
    // The emptiness test lets the caller ask for the title before every returned item. It goes
    // through TrocaLista_AddLinha, so it shares the columns of the items and leaves the sums
    // alone.
    if (pTroca.vTroca_Lista.empty())
        TrocaLista_AddLinha(pTroca, "Código", "Total", "Qtd", "Dsc", "Unit", "Produto");
}

void TrocaLista_AddItem(TFecharVendaTroca& pTroca, const std::string& pCodigo, Currency pTotal, double pQtdade,
                        const std::string& pDescr)
{
    const Currency total = ListaAbsoluto(pTotal);
    const double qtdade = std::fabs(pQtdade);
    // A line of no quantity has no unit price (rather than a division by zero).
    const Currency unitario =
        qtdade == 0 ? Currency() : ListaAbsoluto(core::TruncaCurr(Currency::DeDouble(total.ToDouble() / qtdade), 2));
    TrocaLista_AddLinha(pTroca, pCodigo, total.Formatar(2, false), core::FloatParaTexto(qtdade), "0,00",
                        unitario.Formatar(2, false), pDescr);
    pTroca.vTroca_Qt_Volumes += Currency::DeDouble(qtdade);
    // The sum takes the line's total, not unit price times quantity, which in the example of 3 for
    // 10,00 would lose a cent (9,99).
    pTroca.vTroca_Vlr += total;
}

void TrocaLista_AddLinha(TFecharVendaTroca& pTroca, const std::string& pCodigo, const std::string& pTotal,
                         const std::string& pQtdade, const std::string& pDesconto, const std::string& pUnitario,
                         const std::string& pDescr)
{
    std::string linha;
    // One item takes two printed lines here, the code and description above the figures, so the
    // separator inside the text does not mark a new item.
    if (pTroca.ImpressoraFiscal) {
        linha = ListaEsquerda(pCodigo, 8) + " " + ListaEsquerda(pDescr, 20) + "\n" + " " + ListaDireita(pUnitario, 5) +
                " " + ListaDireita(pDesconto, 4) + ListaDireita(pQtdade, 3) + " " + ListaDireita(pTotal, 7);
    } else {
        // The 26 is the sum of the other columns, 8 + 6 + 4 + 8. A width of 48 keeps the
        // description at 21, as 47 fits; a width of 42 shrinks it to 16. It stops at 15, so the
        // line is 41 wide even on narrower paper.
        int descricao = 21;
        while (descricao + 26 > pTroca.Largura && descricao > 15)
            --descricao;
        // This layout has no discount column, so pDesconto is not printed. The blank before each
        // text counts in its column's width.
        linha = ListaEsquerda(pCodigo, 8) + ListaEsquerda(" " + pDescr, descricao) + ListaDireita(" " + pUnitario, 6) +
                ListaDireita(" " + pQtdade, 4) + ListaDireita(" " + pTotal, 8);
    }
    // The separator goes before each later line, so the list never ends with an empty one.
    if (!pTroca.vTroca_Lista.empty())
        pTroca.vTroca_Lista += "\n";
    pTroca.vTroca_Lista += linha;
}

void Movi01List_Criar(TMemDataSet& pCds)
{
    // Movi01List_Preencher finds these fields by name, so a renamed field has to change in both
    // places. CodProd and Numero hold the two parts of a single item code, 5 and 3 characters.
    pCds.CriarComCampos({{"CodProd", ftString, 5},         {"Numero", ftString, 3},
                         {"Ambiente", ftString, 50},       {"IdLote", ftInteger},
                         {"lkProd01_Descr", ftString, 80}, {"Qtdade", ftFloat},
                         {"Preco", ftCurrency},            {"PrecoTotal", ftCurrency},
                         {"Desconto", ftCurrency},         {"Preco_Bruto", ftCurrency},
                         {"PCusto", ftCurrency},           {"PromocaoPerc", ftCurrency},
                         {"Cst", ftString, 4},             {"Aliq_Icms", ftCurrency},
                         {"lkProd01_ProdIcm", ftFloat},    {"lkProd01_IcmI", ftFloat},
                         {"Cfop", ftString, 5},            {"Tipo", ftString, 1},
                         {"PedidoOrigem", ftString, 15},   {"Dta_Ped", ftDate},
                         {"VlBonusPoProd01", ftCurrency}});
}

Currency Movi01List_Preencher(const std::vector<vendas::TCupomLinha>& pLinhas, const TFecharVendaMovi01& pVenda,
                              TMemDataSet& pCds, TFecharVendaTroca& pTroca,
                              const std::function<void(const vendas::TCupomLinha&)>& pPresente)
{
    pCds.EmptyDataSet();
    // The printer settings are passed back to themselves: the previous sums and lines go, the
    // layout stays. Without this, a second fill would count the returned items twice.
    TrocaLista_Ini(pTroca, pTroca.ImpressoraFiscal, pTroca.Largura);
    Currency bonus;
    for (const vendas::TCupomLinha& l : pLinhas) {
        // The agreement's discount is the difference of its two prices, and it is added back to
        // get the price before discount. With 20,00 and 15,00 and a line sold at 15,00, the
        // discount is 5,00 and Preco becomes 20,00. When both are equal the line's price is merely
        // rounded.
        const Currency desconto = Currency::DeDouble(l.ConvPmc) - l.ConvPrecoLiq;
        const Currency preco = core::ArredondaCurr(desconto != Currency() ? l.Preco + desconto : l.Preco, 2);
        const Currency vlBonus = l.VlBonusPorProd01;
        const bool devolvido = l.Qtdade <= Currency();
        pCds.Append();
        // An item code of "12345678" is split into "12345" and "678".
        pCds.FieldByName("CodProd").AsString(core::TextoCopia(l.Codigo, 1, 5));
        pCds.FieldByName("Numero").AsString(core::TextoCopia(l.Codigo, 6, 3));
        pCds.FieldByName("Ambiente").AsString(l.Ambiente);
        // A line without a lot leaves the field unset, which differs from lot 0; a lot text that
        // is no number is stored as 0.
        if (!l.IdLote.empty())
            pCds.FieldByName("IdLote").AsInteger(StrToIntDef(Trim(l.IdLote), 0));
        pCds.FieldByName("lkProd01_Descr").AsString(l.Descricao);
        pCds.FieldByName("Qtdade").AsFloat(l.Qtdade.ToDouble());
        pCds.FieldByName("Preco").AsCurrency(preco);
        pCds.FieldByName("PrecoTotal").AsCurrency(l.Total);
        pCds.FieldByName("Desconto").AsCurrency(desconto);
        pCds.FieldByName("Preco_Bruto").AsCurrency(l.Venda);
        pCds.FieldByName("PCusto").AsCurrency(l.Custo);
        pCds.FieldByName("PromocaoPerc").AsCurrency(l.Promocao);
        pCds.FieldByName("Cst").AsString(l.Cst);
        pCds.FieldByName("Aliq_Icms").AsCurrency(Currency());
        pCds.FieldByName("lkProd01_ProdIcm").AsFloat(l.ProdIcm);
        pCds.FieldByName("lkProd01_IcmI").AsFloat(l.Icmi);
        pCds.FieldByName("Cfop").AsString("");
        // The return is tested first, so a returned line of a consigned sale is of kind "5", not
        // "K".
        pCds.FieldByName("Tipo").AsString(devolvido ? "5" : pVenda.Consignado ? "K" : "1");
        pCds.FieldByName("PedidoOrigem").AsString(devolvido ? "T5" : "");
        pCds.FieldByName("Dta_Ped").AsDateTime(pVenda.DataPedido);
        pCds.FieldByName("VlBonusPoProd01").AsCurrency(vlBonus);
        pCds.Post();
        // Added up in full and truncated once at the end: two lines of 0,005 give 0,01, where
        // truncating each would give 0. Returned lines are added as well.
        bonus += vlBonus;
        // The callback may be empty, and it is called after the row has been posted.
        if (pPresente)
            pPresente(l);
        if (devolvido) {
            TrocaLista_AddTitulo(pTroca);
            TrocaLista_AddItem(pTroca, l.Codigo, l.Total, l.Qtdade.ToDouble(), l.Descricao);
        }
    }
    return core::TruncaCurr(bonus, 2);
}

bool Movi01List_PrecisaFormaTroca(const std::string& pPossuiIf, const std::string& pTipoTela,
                                  bool pTrocaNoDesconto, const TFecharVendaTroca& pTroca)
{
    // The value is a sum of amounts without sign, so two returns cannot cancel out to zero. It has
    // to be read after Movi01List_Preencher has filled the list for this sale.
    return pPossuiIf == "S" && pTipoTela == "VendaFrenteCaixa" && !pTrocaNoDesconto &&
           pTroca.vTroca_Vlr != Currency();
}

TFecharVendaMovi01 Movi01List_Venda(bool pConsignado, const std::string& pTipoTela, TDateTime pDataPedido,
                                    TDateTime pHoje)
{
    TFecharVendaMovi01 m;
    m.Consignado = pConsignado;
    // Both dates are passed in, so the choice depends on the screen type alone and no clock is
    // read here.
    m.DataPedido = pTipoTela == cTipoTela_LocacaoLocacao ? pDataPedido : pHoje;
    return m;
}

std::string Orcamento_Texto(const TFecharVendaOrcamento& o, const std::vector<vendas::TCupomLinha>& pItens)
{
    const std::string fim = "\r\n", tracos(60, '-'), esc(1, '\x1b'), si(1, '\x0f'), gs(1, '\x1d');
    const auto valor = [](Currency c) { return c.Formatar(2, true); };
    const std::string cliente = "CLIENTE ..: " + o.ClienteCodigo + "-" + o.ClienteNome;
    const std::string vendedor = "VENDEDOR .: " + o.VendedorCodigo + "-" + o.VendedorNome;
    // The zero byte is added as a string of length 1, because an appended "\0" literal would end
    // at once and add nothing. The finished sequence is used in both halves of the slip.
    const std::string barras = gs + "h" + "2" + gs + "w" + '\x02' + gs + "H" + '\x02' + gs + "f" + std::string(1, '\0') +
                               gs + "k" + "I" + '\x0b' + o.Pedido + fim;
    // A date with no fraction has no time of day and is printed alone; one ending in ,5 is noon
    // and is printed with its hour.
    const std::string data = std::floor(o.Data) == o.Data ? core::Data_Texto(o.Data) : core::Data_TextoComHora(o.Data);
    std::string t;
    t += esc + "M" + si + o.Empresa + fim;
    t += tracos + fim;
    t += "ORCAMENTO : " + o.Pedido + "- Data: " + data + fim;
    t += cliente + fim + vendedor + fim;
    t += std::string(32, ' ') + "DESCONTO           : " + valor(o.Desconto) + fim;
    t += std::string(32, ' ') + "TOTAL DO ORCAMENTO : " + valor(o.TotalLiquido) + fim;
    t += barras;
    t += "NÃO É VALIDO COMO DOCUMENTO FISCAL" + fim;
    t += tracos + fim + o.Empresa + fim + tracos + fim;
    t += "ORCAMENTO : " + o.Pedido + fim + cliente + fim + vendedor + fim + tracos + fim;
    t += "CODIGO     DESCRICAO              QUANT.    UNIT.  VL.TOTAL" + fim + tracos + fim;
    for (const vendas::TCupomLinha& l : pItens) {
        // The line's total is worked out from the unit price chosen here and not taken from the
        // coupon line, so the two columns agree: 2 at 3,50 print 7,00.
        const Currency unitario = o.PrecoDaLista ? l.Preco : l.Promocao;
        const auto direita = [](const std::string& s, int n) { return ListaDireita(std::string(8, ' ') + s, n); };
        t += core::TextoCopia(l.Codigo, 1, 5) + "   " + ListaEsquerda(l.Descricao, 26) +
             direita(l.Qtdade.Formatar(0, true), 5) + direita(unitario.Formatar(2, true), 10) +
             direita((l.Qtdade * unitario).Formatar(2, true), 10) + fim;
    }
    t += tracos + fim;
    t += std::string(33, ' ') + "DESCONTO           : " + valor(o.Desconto) + fim;
    t += std::string(33, ' ') + "TOTAL DO ORCAMENTO : " + valor(o.TotalLiquido) + fim;
    t += barras;
    t += "NÃO É VALIDO COMO DOCUMENTO FISCAL" + fim;
    t += o.Versao + fim;
    t += fim + fim + fim + fim;
    // Converted once, over the whole slip. The printer commands are bytes below 128, which are the
    // same in both encodings, so they can be mixed with the text beforehand.
    return Utf8ParaCp1252(t);
}

void Orcamento_ImprimirLocal(const std::string& pPorta, const TFecharVendaOrcamento& pOrcamento,
                             const std::vector<vendas::TCupomLinha>& pItens)
{
    // Tested before the port is opened, because opening truncates the target and would already
    // touch it.
    if (pItens.empty())
        return;
    // Binary mode keeps Windows from expanding the line feed of each CR LF into another pair and
    // from altering the command bytes.
    std::ofstream f(CaminhoReal(pPorta), std::ios::binary | std::ios::trunc);
    if (!f)
        throw Exception("Erro ao abrir a porta \"" + pPorta + "\"");
    const std::string bytes = Orcamento_Texto(pOrcamento, pItens);
    // Written by length, since the slip contains a zero byte at which a C string would end.
    f.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a write that fails late shows in the stream's state; testing
    // before the close could miss it.
    f.close();
    if (!f)
        throw Exception("Erro ao gravar na porta \"" + pPorta + "\"");
}

} // namespace fechamento
