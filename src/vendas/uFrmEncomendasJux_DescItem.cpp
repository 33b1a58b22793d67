// uFrmEncomendasJux_DescItem.cpp
#include "vendas/uFrmEncomendasJux_DescItem.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uValidaDesconto.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uFrmWebAutorizacao.h"
#include <algorithm>
#include <vector>

namespace vendas {

// Lets the user discount the items of a coupon, row by row or as one total spread over the rows,
// and writes the new prices back. The rules class loads the coupon into an in-memory table whose
// BeforePost handler turns the edited column into the unit discount "Desc", checks it, and derives
// price and totals from it. The form routes grid and keyboard events into that same post and
// supplies callbacks for messages, focus and totals. Both sides share vColuna (the column being
// edited), vFonteLigada (checks and display on or off) and the vOld values of the current row. The
// order is load, edit or spread, then Gravar; the coupon is untouched until Gravar has succeeded.
TFrmEncomendasJux_DescItem* FrmEncomendasJux_DescItem = nullptr;

namespace {

const char* const kMsgNegativo = "Não é possível colocar um desconto negativo!";

double F(TDataSet& d, const char* c) { return d.FieldByName(c).AsFloat(); }
Currency C(TDataSet& d, const char* c) { return d.FieldByName(c).AsCurrency(); }
Currency Moeda(double v) { return Currency::DeDouble(v); }
// Prices keep at most 10 decimals: what lies beyond is the noise of the floating subtraction.
double Limpo(double v) { return core::Arredonda(v, 10); }

bool Atacado() { return shell::vLojaMod_Prod01UsarPrecoAtacado; }

// The editable cells of the grid, by field.
const char* const kCampoDesc = "lkDescSemPromo";
const char* const kCampoTotal = "TotalPreco";

} // namespace

// ---------------------------------------------------------------- rules

TEncomendasJuxDescItemRegras::TEncomendasJuxDescItemRegras()
{
    // The table lives in memory and its rows are the working copy of the coupon. "Desc" is the
    // discount per unit, and the net price, the row totals and the remaining discount columns are
    // recomputed from it on each post.
    cdsMovi01.Name("cdsMovi01");
    cdsMovi01.CriarComCampos({{"BtnDesconto", ftString, 10},
                              {"lkSeqListView", ftInteger},
                              {"Codigo", ftString, 18},
                              {"lkProd01_Descr", ftString, 80},
                              {"lkProd01_Refe", ftString, 40},
                              {"lkProd01_UnDesc", ftString, 40},
                              {"PrecoBruto", ftCurrency},
                              {"lkProd01_Promocao", ftCurrency},
                              {"lkProd01_PromDesc", ftCurrency},
                              {"lkDescSemPromo", ftCurrency},
                              {"lkDescSemPromoPerc", ftFloat},
                              {"Desc", ftFloat},
                              {"Preco", ftFloat},
                              {"lkPreco", ftString, 15},
                              {"Qtdade", ftFloat},
                              {"TotalPrecoBruto", ftCurrency},
                              {"TotalDesc", ftCurrency},
                              {kCampoTotal, ftCurrency},
                              {"Pro", ftBoolean},
                              {"DescProdMax", ftCurrency},
                              {"AtacadoQtda", ftFloat},
                              {"AtacadoVenda", ftFloat},
                              {"AtacadoTotalVenda", ftFloat}});
    const struct { const char* campo; const char* rotulo; const char* formato; } rotulos[] = {
        {"BtnDesconto", " ", ""},
        {"Codigo", "Código", ""},
        {"lkProd01_Descr", "Descrição", ""},
        {"lkProd01_Refe", "Referência", ""},
        {"lkProd01_UnDesc", "Un", ""},
        {"PrecoBruto", "R$ Bruto", ",0.00"},
        {"lkProd01_Promocao", "R$ Promo.", ",0.00"},
        {"lkProd01_PromDesc", "Desc.Prom.", ",0.00"},
        {"lkDescSemPromo", "Desc.", "0.0000"},
        {"lkDescSemPromoPerc", "Desc. %", ",0.00 %"},
        {"Desc", "D.Acum.", ""},
        {"Preco", "R$ liquido", ""},
        {"lkPreco", "R$ liquido", ""},
        {"Qtdade", "Qt.", ""},
        {kCampoTotal, "Total", ",0.00"},
        {"AtacadoQtda", "Qt.Emb.", ",0"},
        {"AtacadoVenda", "P.Un.Fard", ""},
        {"AtacadoTotalVenda", "R$ fardo", ""},
    };
    for (const auto& r : rotulos) {
        cdsMovi01.FieldByName(r.campo).DisplayLabel(r.rotulo);
        // An empty format means the field keeps its default display.
        if (*r.formato)
            cdsMovi01.FieldByName(r.campo).DisplayFormat(r.formato);
    }
    // Each Post on this table goes through AntesDePostar, whether it comes from the load, the
    // spreading or a typed cell, so the derived columns and Totais stay in step with the rows.
    // Code that writes to a row must post it for its totals to count.
    cdsMovi01.BeforePost = [this](TDataSet& d) { AntesDePostar(d); };
}

// Tells whether the current row may not be discounted: the setting forbids discounts on
// promotional items and the row is one.
bool TEncomendasJuxDescItemRegras::Travada() const
{
    auto& d = const_cast<TVirtualTable&>(cdsMovi01);
    // An empty table has no row to read "Pro" from. The dsInsert test comes first because Carregar
    // asks about a row that is still being inserted, possibly the first one.
    return shell::vPar_NaoPermitirDescontoEmPromocao && (d.State() == dsInsert || !d.IsEmpty()) &&
           d.FieldByName("Pro").AsBoolean();
}

// Same rule as Travada for a given row, read without moving the cursor, which is what painting
// needs.
bool TEncomendasJuxDescItemRegras::TravadaNaLinha(int pLinha) const
{
    auto& d = const_cast<TVirtualTable&>(cdsMovi01);
    return shell::vPar_NaoPermitirDescontoEmPromocao &&
           d.ValorNaLinha(pLinha, d.FieldByName("Pro").Index()).AsBoolean();
}

// Replaces the table content with one row per coupon line and rebuilds Totais from zero. The rows
// are numbered by their position in pItens, and Gravar finds them by that number, so the coupon
// must keep its order and its lines between the two calls.
void TEncomendasJuxDescItemRegras::Carregar(const TCupomFiscal& pItens)
{
    const bool ligada = vFonteLigada;
    // Existing discounts are loaded, not granted. With the flag on, each inserted row with a
    // discount would count as an increase from zero and be sent to Validar.
    vFonteLigada = false;
    vColuna.clear();
    // Reset before the first Post, because inserted rows add themselves to these sums.
    Totais = TDescItemTotais();
    TVirtualTable& d = cdsMovi01;
    d.EmptyTable();
    for (int i = 0; i < pItens.Count(); ++i) {
        const TCupomLinha& l = pItens.Linha(i);
        d.Append();
        d.FieldByName("lkSeqListView").AsInteger(i);
        d.FieldByName("Codigo").AsString(l.Codigo);
        d.FieldByName("lkProd01_Descr").AsString(l.Descricao);
        d.FieldByName("lkProd01_UnDesc").AsString(l.Un);
        d.FieldByName("Qtdade").AsFloat(l.Qtdade.ToDouble());
        d.FieldByName("PrecoBruto").AsCurrency(l.Venda);
        // Without a promotion the gross price takes its place, so the promotional discount (gross
        // minus promotion) comes out as zero instead of the whole price.
        d.FieldByName("lkProd01_Promocao").AsCurrency(l.Promocao == Currency() ? l.Venda : l.Promocao);
        d.FieldByName("Preco").AsFloat(l.Preco.ToDouble());
        d.FieldByName("Desc").AsFloat((l.Venda - l.Preco).ToDouble());
        d.FieldByName("Pro").AsBoolean(l.Pro == "X");
        d.FieldByName("DescProdMax").AsCurrency(l.DescProdMax);
        // A locked row's limit is what it already has.
        if (Travada())
            d.FieldByName("DescProdMax").AsCurrency(l.Venda - l.Preco);
        if (Atacado()) {
            d.FieldByName("AtacadoQtda").AsFloat(l.QtdaAtacado);
            d.FieldByName("AtacadoVenda").AsFloat(l.VendaAtacado.ToDouble());
            d.FieldByName("AtacadoTotalVenda").AsFloat(Limpo(l.VendaAtacado.ToDouble() * l.QtdaAtacado));
        }
        d.Post();
    }
    vFonteLigada = ligada;
    d.First();
    // The rows were posted while loading, so the comparison values are taken again from the first
    // row, where the cursor now stands.
    AnotarAntigos();
}

// Records the current row's values before an edit. PelaColuna compares with them to see whether a
// cell really changed, and Antigos_Restaurar puts them back after a refusal, so this must run
// whenever the current row changes.
void TEncomendasJuxDescItemRegras::AnotarAntigos()
{
    TVirtualTable& d = cdsMovi01;
    if (d.IsEmpty())
        return;
    vOldAtacadoTotalVenda = F(d, "AtacadoTotalVenda");
    vOldDesc = F(d, "Desc");
    vOldPreco = F(d, "Preco");
    vOldTotalPreco = C(d, kCampoTotal).ToDouble();
    vOldDescSemPromo = C(d, kCampoDesc).ToDouble();
}

// Derives net price and row totals from "PrecoBruto", "Desc" and "Qtdade"; whatever stood in the
// derived fields is overwritten. Gross 10.00, discount 1.50 and quantity 3 give a price of 8.50,
// totals of 30.00 and 25.50, and a total discount of 4.50.
void TEncomendasJuxDescItemRegras::Linha_Recalcular(TDataSet& d)
{
    const double bruto = C(d, "PrecoBruto").ToDouble();
    const double qt = F(d, "Qtdade");
    // Limpo must come before the cut. In floating point 0.3 - 0.1 is 0.19999999999999998, which
    // cut to two places would be 0.19; rounded to 10 places first it is 0.2.
    const double preco = core::TruncaPelasCasas(Limpo(bruto - F(d, "Desc")));
    d.FieldByName("Preco").AsFloat(preco);
    d.FieldByName("lkPreco").AsString(core::FormataPelasCasas(preco));
    const Currency totalBruto = Moeda(core::MultiplicaArredondando(2, qt, bruto));
    const Currency total = Moeda(core::MultiplicaArredondando(2, qt, preco));
    d.FieldByName("TotalPrecoBruto").AsCurrency(totalBruto);
    d.FieldByName(kCampoTotal).AsCurrency(total);
    // Taken as the difference of the two rounded totals, so gross minus discount gives exactly the
    // net total; multiplying the discount by the quantity could differ by a cent.
    d.FieldByName("TotalDesc").AsCurrency(totalBruto - total);
}

// The amount a percentage typed for the row applies to: the promotional price if the row has a
// promotional discount, otherwise the gross price. Linha_Descontos picks its base the same way, so
// the percentage typed and the one displayed refer to the same price.
double TEncomendasJuxDescItemRegras::BaseDoPercentual() const
{
    auto& d = const_cast<TVirtualTable&>(cdsMovi01);
    return C(d, "lkProd01_PromDesc") != Currency() ? C(d, "lkProd01_Promocao").ToDouble()
                                                   : C(d, "PrecoBruto").ToDouble();
}

// Splits "Desc" into the promotional part and what was given on top of it. With gross 10.00,
// promotion 8.00 and "Desc" 3.00, the promotional part is 2.00 and the rest 1.00, and the
// percentage is worked out on 8.00, not 10.00.
void TEncomendasJuxDescItemRegras::Linha_Descontos(TDataSet& d)
{
    const Currency promDesc = C(d, "PrecoBruto") - C(d, "lkProd01_Promocao");
    d.FieldByName("lkProd01_PromDesc").AsCurrency(promDesc);
    const Currency semPromo = Moeda(F(d, "Desc")) - promDesc;
    d.FieldByName(kCampoDesc).AsCurrency(semPromo);
    const double base = promDesc != Currency() ? C(d, "lkProd01_Promocao").ToDouble() : C(d, "PrecoBruto").ToDouble();
    d.FieldByName("lkDescSemPromoPerc")
        .AsFloat(semPromo == Currency() ? 0 : core::PercentualDe(true, base, semPromo.ToDouble()));
}

// Finds a unit price with a limited number of decimals that comes closest to pTotal when
// multiplied by the quantity. At two decimals, a total of 20.00 for 3 units gives 6.66 (19.98) or
// 6.67 (20.01); the second is nearer and is returned, with a text in pAviso. pAviso stays empty
// when the cut price hits the total exactly. pQtdade must not be zero.
double TEncomendasJuxDescItemRegras::PrecoFinito(double pTotal, double pQtdade, double pPrecoBruto,
                                                  std::string& pAviso)
{
    pAviso.clear();
    const double unitario = pTotal / pQtdade;
    const double truncado = core::TruncaPelasCasas(unitario);
    const double arredondado = core::ArredondaPelasCasas(unitario);
    const Currency alvo = Moeda(pTotal);
    const Currency pelo_truncado = Moeda(truncado * pQtdade);
    // Compared as Currency, so floating-point noise in the product does not count as a miss.
    if (pelo_truncado == alvo)
        return truncado;
    const Currency pelo_arredondado = Moeda(arredondado * pQtdade);
    const auto distancia = [&](Currency v) { return v > alvo ? v - alvo : alvo - v; };
    // On a tie the cut price wins: 10.00 for 3 units gives 3.33 either way.
    const double escolhido = distancia(pelo_arredondado) < distancia(pelo_truncado) ? arredondado : truncado;
    pAviso = "O desconto concedido de \"" + core::FloatParaTexto(pPrecoBruto - unitario) +
             "\" possui dizima," + "\r\n" + "foi necessário arredondar para \"" +
             core::FloatParaTexto(Limpo(pPrecoBruto - escolhido)) + "\"!";
    return escolhido;
}

// Turns a typed row total into the discount per unit that yields it. The total itself may shift
// afterwards, since Linha_Recalcular multiplies the finite price back: 20.00 for 3 units becomes
// 20.01 at two decimals.
void TEncomendasJuxDescItemRegras::PeloTotal(TDataSet& d)
{
    const double qt = F(d, "Qtdade");
    // With no quantity there is no unit price to derive; "Desc" stays as it was.
    if (qt == 0)
        return;
    std::string aviso;
    const double bruto = C(d, "PrecoBruto").ToDouble();
    const double unitario = PrecoFinito(C(d, kCampoTotal).ToDouble(), qt, bruto, aviso);
    d.FieldByName("Desc").AsFloat(Limpo(bruto - unitario));
    if (!aviso.empty() && Avisar)
        Avisar(aviso);
}

// Translates the cell just edited, named by vColuna, into "Desc", from which the rest of the row
// is computed. A cell equal to its vOld value changes nothing. With vColuna empty, as during load
// and spreading, it returns without touching the row.
void TEncomendasJuxDescItemRegras::PelaColuna(TDataSet& d)
{
    if (d.State() != dsEdit)
        return;
    if (vColuna == "AtacadoTotalVenda") {
        const double fardo = F(d, "AtacadoTotalVenda");
        const double qtEmb = F(d, "AtacadoQtda");
        // A pack price of 60.00 for 12 units sets the unit price to 5.00. If the row has 24 units,
        // that is 2 packs, the row total becomes 120.00 and the discount follows from it. With
        // fewer units than one pack, just the pack's unit price changes and the row total is kept.
        if (fardo != vOldAtacadoTotalVenda && qtEmb != 0) {
            d.FieldByName("AtacadoVenda").AsFloat(core::TruncaPelasCasas(fardo / qtEmb));
            const double fardos = F(d, "Qtdade") / qtEmb;
            if (fardos >= 1) {
                d.FieldByName(kCampoTotal).AsCurrency(Moeda(fardo * fardos));
                PeloTotal(d);
            }
        }
    } else if (vColuna == kCampoDesc) {
        // The cell holds the discount beyond the promotion, so the promotional part is added back:
        // 2.00 of promotion plus 1.00 typed gives a "Desc" of 3.00.
        if (C(d, kCampoDesc).ToDouble() != vOldDescSemPromo)
            d.FieldByName("Desc").AsFloat((C(d, "lkProd01_PromDesc") + C(d, kCampoDesc)).ToDouble());
    } else if (vColuna == "Preco") {
        if (F(d, "Preco") != vOldPreco)
            d.FieldByName("Desc").AsFloat(Limpo(C(d, "PrecoBruto").ToDouble() - F(d, "Preco")));
    } else if (vColuna == kCampoTotal) {
        if (C(d, kCampoTotal).ToDouble() != vOldTotalPreco)
            PeloTotal(d);
    } else {
        return;
    }
    // AntesDePostar can call this method twice for one post. With the total noted here, the second
    // call finds the "TotalPreco" cell unchanged and does not run PeloTotal, or its warning,
    // again.
    vOldTotalPreco = C(d, kCampoTotal).ToDouble();
}

// Undoes a refused edit from the vOld values and puts the focus back on a cell. "Desc" is restored
// in each branch because AntesDePostar runs Linha_Recalcular next, and that rebuilds price and
// totals from it.
void TEncomendasJuxDescItemRegras::Antigos_Restaurar(TDataSet& d)
{
    std::string campo = vColuna;
    if (vColuna == kCampoDesc) {
        d.FieldByName(kCampoDesc).AsCurrency(Moeda(vOldDescSemPromo));
        d.FieldByName("Desc").AsFloat((C(d, "lkProd01_PromDesc") + Moeda(vOldDescSemPromo)).ToDouble());
    } else if (vColuna == "Preco") {
        d.FieldByName("Desc").AsFloat(vOldDesc);
        d.FieldByName("Preco").AsFloat(vOldPreco);
    } else if (vColuna == kCampoTotal) {
        d.FieldByName("Desc").AsFloat(vOldDesc);
        d.FieldByName("Preco").AsFloat(vOldPreco);
        d.FieldByName(kCampoTotal).AsCurrency(Moeda(vOldTotalPreco));
    } else {
        d.FieldByName("Desc").AsFloat(vOldDesc);
        if (vColuna != "Desc")
            campo = "Desc";
    }
    if (Focar)
        Focar(campo);
}

// Submits a discount to the shared check and returns true if it may stand. On a refusal it either
// asks for an authorization or shows the reason. A granted request leaves vFrmWebPedirAutorizacao
// on, and from then on the callers skip this check, so the user is not asked again for later rows.
bool TEncomendasJuxDescItemRegras::Validar(Currency pTotal, Currency pDesconto, Currency pLimite)
{
    if (shell::ValidaDesconto(Form, vCodUsrDesc, false, pTotal, pDesconto, pLimite))
        return true;
    // The warning strip is closed first so that it does not stay up beside the refusal message.
    if (FaixaFechar)
        FaixaFechar();
    // On the orders screen a refusal can become a request that waits for the office's answer.
    if (paramForm_TipoTela == shell::TipoTela_Encomenda && shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro &&
        shell::vDescontoNegado)
        vFrmWebPedirAutorizacao =
            PedirAutorizacao && PedirAutorizacao("Deseja pedir autorização?", shell::vDescontoUltimaMensagem);
    else if (!shell::vDescontoUltimaMensagem.empty() && Informar)
        Informar(shell::vDescontoUltimaMensagem);
    return vFrmWebPedirAutorizacao;
}

// Keeps Totais current without rescanning the table: an inserted row adds its full amounts, an
// edited row adds its change. Raising "Desc" from 1.00 to 1.50 on 4 units adds 2.00 to the
// discount sum of its group. The old amounts must be those from before the edit, and promotional
// rows are summed apart from the others.
void TEncomendasJuxDescItemRegras::Totais_Acumular(TDataSet& d, bool pInsercao, double pDescAntigo,
                                                   Currency pTotalBrutoAntigo, Currency pTotalDescAntigo)
{
    TDescItemTotais& t = Totais;
    const bool promocao = d.FieldByName("Pro").AsBoolean();
    const double qt = F(d, "Qtdade");
    const double desc = F(d, "Desc");
    const Currency totalBruto = C(d, "TotalPrecoBruto"), totalDesc = C(d, "TotalDesc");
    if (pInsercao) {
        const Currency bruto = Moeda(C(d, "PrecoBruto").ToDouble() * qt);
        const Currency descontos = Moeda(desc * qt);
        const Currency maximo = C(d, "DescProdMax");
        (promocao ? t.vTBrutoPromo : t.vTotalBrutoSemPromo) += bruto;
        (promocao ? t.vTDescComPromo : t.vTotalDescontoSemPromo) += descontos;
        t.vTotalBruto += totalBruto;
        t.vTotalDesconto += totalDesc;
        if (promocao)
            t.vTotalDescPromocao += descontos;
        else
            t.vTotalDescProdMaxSemPromo += maximo;
        t.vTotalDescProdMax += maximo;
        Mostrar();
        return;
    }
    (promocao ? t.vTDescComPromo : t.vTotalDescontoSemPromo) += Moeda(qt * (desc - pDescAntigo));
    t.vTotalBruto += totalBruto - pTotalBrutoAntigo;
    t.vTotalDesconto += totalDesc - pTotalDescAntigo;
    // While the flag is off many rows are posted in a row, and the display is refreshed once at
    // the end instead of at each post.
    if (vFonteLigada)
        Mostrar();
}

void TEncomendasJuxDescItemRegras::Mostrar()
{
    if (TotaisMostrar)
        TotaisMostrar();
}

// The single gate for row changes. It reads the old values, turns the edited column into "Desc",
// checks an increase, then recomputes the row and the totals. The order matters: the check needs
// the final "Desc", Totais_Acumular needs the totals from Linha_Recalcular, and a refusal must
// leave before Totais is touched.
void TEncomendasJuxDescItemRegras::AntesDePostar(TDataSet& d)
{
    const bool insercao = d.State() == dsInsert;
    // An inserted row has no earlier values, so it counts from zero.
    const double descAntigo = insercao ? 0 : d.FieldByName("Desc").OldValue().AsFloat();
    const Currency totalBrutoAntigo = insercao ? Currency() : d.FieldByName("TotalPrecoBruto").OldValue().AsCurrency();
    const Currency totalDescAntigo = insercao ? Currency() : d.FieldByName("TotalDesc").OldValue().AsCurrency();
    if (!insercao) {
        const double desc = F(d, "Desc");
        // A "Desc" that was written directly, as the spreading does, is cut to the allowed
        // decimals and kept. Otherwise the edit was made in another column and has to be
        // converted.
        if (desc != descAntigo)
            d.FieldByName("Desc").AsFloat(core::TruncaPelasCasas(desc));
        else
            PelaColuna(d);
    }
    const double desc = F(d, "Desc");
    // Only increases are checked, and not while loading or spreading (the total was checked as a whole).
    if (vFonteLigada && desc > descAntigo && !vFrmWebPedirAutorizacao &&
        !Validar(C(d, "PrecoBruto"), Moeda(desc), C(d, "DescProdMax"))) {
        // The old values go back into the row before EAbort stops the Post. The row stays in edit
        // state, and Totais still matches what was posted before.
        Antigos_Restaurar(d);
        Linha_Recalcular(d);
        throw EAbort();
    }
    if (!insercao)
        PelaColuna(d);
    Linha_Recalcular(d);
    Totais_Acumular(d, insercao, descAntigo, totalBrutoAntigo, totalDescAntigo);
    Linha_Descontos(d);
}

// Applies a discount beyond the promotion to the current row as if it had been typed in that
// column. Empty tables and locked rows are left alone. A refusal leaves as EAbort from Post, which
// the caller has to catch.
void TEncomendasJuxDescItemRegras::DescSemPromo_Aplicar(double pValor)
{
    TVirtualTable& d = cdsMovi01;
    if (d.IsEmpty() || Travada())
        return;
    if (d.State() != dsEdit)
        d.Edit();
    // Must be set before Post: without the column name PelaColuna would ignore the new value and
    // Linha_Descontos would overwrite it from the old "Desc".
    vColuna = kCampoDesc;
    d.FieldByName(kCampoDesc).AsCurrency(Moeda(pValor));
    d.Post();
}

// Decides whether a total discount may be spread, rounding pTotal to cents in place so that the
// caller shows and spreads the same amount. An unchanged total is accepted without a check, and so
// is a non-negative one once an authorization was granted. Otherwise the total is checked against
// the gross and the summed limits of the non-promotional rows.
TDescItemTotal TEncomendasJuxDescItemRegras::TotalDesconto_Verificar(Currency& pTotal)
{
    pTotal = Moeda(core::Arredonda(pTotal.ToDouble(), 2));
    if (pTotal == Totais.vTotalDescontoSemPromo)
        return TDescItemTotal::Aceito;
    if (pTotal < Currency())
        return TDescItemTotal::Negativo;
    if (vFrmWebPedirAutorizacao)
        return TDescItemTotal::Aceito;
    return Validar(Totais.vTotalBrutoSemPromo, pTotal, Totais.vTotalDescProdMaxSemPromo) ? TDescItemTotal::Aceito
                                                                                          : TDescItemTotal::Recusado;
}

// Spreads pTotal over the rows as discounts per unit. R holds the money still to be placed: the
// first pass gives proportional shares, the later ones hand out leftover cents. Three rows of one
// unit at 10.00 sharing 10.00 get 3.33 each; the 0.01 left goes to the first, which ends at 3.34.
// The total should have passed TotalDesconto_Verificar, as the posts made here are not checked one
// by one.
void TEncomendasJuxDescItemRegras::TotalDesconto_Ratear(Currency pTotal)
{
    TVirtualTable& d = cdsMovi01;
    if (d.IsEmpty())
        return;
    // Puts cursor, column, flag and comparison values back on any exit, exceptions included. The
    // filter is removed before the bookmark is used, so the row cannot be hidden from it, and
    // AnotarAntigos comes last because it reads the row the cursor has returned to.
    struct Final {
        TEncomendasJuxDescItemRegras& r;
        bool ligada;
        std::string coluna;
        int marca;
        ~Final()
        {
            r.Mostrar();
            r.cdsMovi01.Filtered(false);
            r.cdsMovi01.Filter("");
            if (marca >= 0)
                r.cdsMovi01.GotoBookmark(marca);
            r.vColuna = coluna;
            r.vFonteLigada = ligada;
            r.AnotarAntigos();
        }
    } final{*this, vFonteLigada, vColuna, d.GetBookmark()};
    // A half-typed row is dropped; callers that want to keep it must post it beforehand.
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Cancel();
    vFonteLigada = false;
    // With no column named, a post takes "Desc" exactly as given and PelaColuna stays out of it.
    vColuna.clear();

    // Visited by identity: a post may move a row when the grid is sorted by a column it changes.
    std::vector<int> marcas;
    for (d.First(); !d.Eof(); d.Next())
        marcas.push_back(d.GetBookmark());
    const size_t n = marcas.size();
    // Marks rows that still have room under their own limit after the first pass; the last loop
    // runs only if there is at least one.
    std::vector<bool> folga(n, false);

    Currency R = pTotal;
    const auto postar = [&](double pDesc) {
        d.Edit();
        d.FieldByName("Desc").AsFloat(pDesc);
        d.Post();
    };
    // A cent per unit that amounts to something in money, and what it takes from the rest.
    const auto centavos = [&](double qt) { return Moeda(0.01 * qt); };

    // Pass 1: each row its share of the total by gross value, cut to cents, per unit cut to cents, within its
    // limit. Worked exactly: cutting each step to cents gives what cutting once at the end would.
    const Currency um(1);
    for (size_t i = 0; i < n; ++i) {
        d.GotoBookmark(marcas[i]);
        const double qt = F(d, "Qtdade");
        if (qt == 0)
            continue;
        if (Travada()) {
            // A locked row keeps its discount, and that money counts as part of the total, so the
            // other rows share what remains. R may go below zero here; the rows that follow then
            // get zero.
            R -= core::MultiplicaCurr(Moeda(F(d, "Desc")), qt, 4);
            continue;
        }
        const Currency quantidade = Moeda(qt);
        // "DescProdMax" is divided by the quantity here, giving the limit per unit: 5.00 over 4
        // units is 1.25 each.
        const Currency maxU = core::ProporcaoCurr(C(d, "DescProdMax"), um, quantidade, 2);
        const Currency parte =
            core::ProporcaoCurr(C(d, "PrecoBruto") * quantidade, pTotal, Totais.vTotalBruto, 2, true);
        Currency u = core::ProporcaoCurr(parte, um, quantidade, 2, true);
        // Once the rest is used up the rows that follow lose their former discount instead of keeping it.
        u = std::min(u, std::max(core::ProporcaoCurr(R, um, quantidade, 2, true), Currency()));
        // A limit of zero means no cap in this pass. The cap is also lifted when the total exceeds
        // the summed limits of the non-promotional rows, since it could not be placed within them.
        if (maxU > Currency()) {
            if (Totais.vTotalDescProdMaxSemPromo >= pTotal && u > maxU)
                u = maxU;
            folga[i] = maxU > u;
        }
        // Subtracts what the row really takes, not its ideal share, so the money lost in the cuts
        // stays in R for the later passes.
        R -= core::MultiplicaCurr(u, qt, 4);
        postar(u.ToDouble());
    }

    // Later passes: a cent per unit to the non-promotional rows while the rest lasts.
    bool deuCentavo = true;
    // Goes round the rows until R is used up or a full round places nothing. A cent per unit costs
    // 0.03 on a row of 3, so with 0.02 left that row is passed over, and a remainder no row can
    // absorb stays unplaced.
    while (R != Currency() && deuCentavo) {
        deuCentavo = false;
        for (size_t i = 0; i < n && R != Currency(); ++i) {
            d.GotoBookmark(marcas[i]);
            const double qt = F(d, "Qtdade");
            if (qt == 0 || R <= Currency() || d.FieldByName("Pro").AsBoolean())
                continue;
            const Currency cent = centavos(qt);
            // A very small quantity can make the cent worth zero money; giving it would never
            // lower R and the loop would not end. The row total must exceed the cent so that
            // something is left to pay.
            if (cent > Currency() && R.ToDouble() / qt > 0 && C(d, kCampoTotal) > cent && R >= cent) {
                R -= cent;
                postar(Limpo(F(d, "Desc") + 0.01));
                deuCentavo = true;
            }
        }
    }

    // Rows still under their limit take the cents that are left, one per unit at a time.
    const auto comFolga = [&] { return std::find(folga.begin(), folga.end(), true) != folga.end(); };
    while (comFolga() && R != Currency()) {
        // The marks are rebuilt in each round: a row that takes a cent is marked again only if it
        // could take another, which decides whether a further round is worthwhile.
        std::fill(folga.begin(), folga.end(), false);
        bool deu = false;
        for (size_t i = 0; i < n; ++i) {
            d.GotoBookmark(marcas[i]);
            const double qt = F(d, "Qtdade");
            if (qt == 0 || R <= Currency() || d.FieldByName("Pro").AsBoolean())
                continue;
            const double maxU = core::Arredonda(C(d, "DescProdMax").ToDouble() / qt, 2);
            const Currency cent = centavos(qt);
            if (maxU > 0 && maxU > F(d, "Desc") && cent > Currency() && R.ToDouble() / qt > 0 && R >= cent) {
                R -= cent;
                postar(Limpo(F(d, "Desc") + 0.01));
                deu = true;
                folga[i] = R.ToDouble() / qt > 0 && C(d, kCampoTotal) > cent && R >= cent;
            }
        }
        // Without this exit, a round that placed nothing would rely on the marks alone to end the
        // loop.
        if (!deu)
            break;
    }
}

// Writes changed prices back to the coupon and, on the orders screen, to the stored order. All
// changes are collected first, then the order is rewritten, and pItens is touched last, so a false
// return or an exception leaves the coupon as it was. With no price changed it returns true and
// does not set pDescModif.
bool TEncomendasJuxDescItemRegras::Gravar(TCupomFiscal& pItens, TFrmVendasPreVenda* pPreVenda,
                                          const std::string& pPedido, bool& pDescModif)
{
    struct TMudanca {
        int linha;
        std::vector<std::pair<int, std::string>> colunas;
        Currency qtdade, precoNovo;
    };
    std::vector<TMudanca> mudancas;
    TVirtualTable& d = cdsMovi01;
    // A cell still being edited is posted first, with the usual check, so EAbort can leave from
    // here.
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
    for (int i = 0; i < pItens.Count(); ++i) {
        if (!d.Locate("lkSeqListView", TValor(i)))
            continue;
        const TCupomLinha& l = pItens.Linha(i);
        const double preco = F(d, "Preco");
        // Compared as Currency, the type the coupon holds, so rows whose price did not change are
        // not rewritten.
        if (Moeda(preco) == l.Preco)
            continue;
        TMudanca m{i, {}, Moeda(F(d, "Qtdade")), Currency()};
        m.colunas.push_back({ccDescItemSN, F(d, "Desc") != 0 ? "S" : "N"});
        const std::string vlUni = core::FormataPelasCasas(preco);
        m.colunas.push_back({ccVlUni, vlUni});
        m.colunas.push_back({ccVlTotal, core::FormataFloatCasas(2, core::MultiplicaArredondando(2, preco, F(d, "Qtdade")))});
        TCupomLinha nova = l;
        // The text is applied to a copy of the line and the price read back from it, so the order
        // receives the same price the coupon will hold after formatting.
        CupomLinha_DefinirTexto(nova, ccVlUni, vlUni);
        m.precoNovo = nova.Preco;
        if (l.VlBonusPorProd01 != Currency() && CalcVlBonusPorProd01) {
            Currency p = nova.Preco;
            m.colunas.push_back({ccVlBonusPorProd01, core::CurrParaTexto(CalcVlBonusPorProd01(l.Qtdade, p, l.Venda))});
        }
        m.colunas.push_back({ccDescontoTipo, cadastros::Movi01_DescontoTipoToStr(cadastros::tdDescontoPorItem)});
        if (Atacado()) {
            m.colunas.push_back({ccQtdaAtacado, core::FloatParaTexto(F(d, "AtacadoQtda"))});
            m.colunas.push_back({ccVendaAtacado, core::FormataPelasCasas(F(d, "AtacadoVenda"))});
        }
        mudancas.push_back(std::move(m));
    }
    if (mudancas.empty())
        return true;

    // Every changed item of the order in one transaction: none is rewritten unless all are.
    if (pPreVenda && shell::vLojaMod_frmEncomendas) {
        TPreVendaTransacao transacao(*pPreVenda);
        if (!transacao.Iniciada())
            return false;
        for (const TMudanca& m : mudancas) {
            const TCupomLinha& l = pItens.Linha(m.linha);
            cadastros::TMovi01_DescontoTipo tipo = cadastros::tdDescontoPorItem;
            std::string lote = l.IdLote, prescritor = l.Prescritor, cid = l.Cid, notif = l.NNotifMed,
                        data = l.DPrescrMed, uso = l.UsoProlongado, troca = l.PedidoTroca, pai = l.ProdPai;
            // The item is first given back at its old price with a negative quantity, then sold
            // again at the new one: 2 units going from 10.00 to 9.00 are recorded as -2 at 10.00
            // and +2 at 9.00.
            if (!pPreVenda->AdicionaFisicamente(tipo, fDevolver, pPedido, l.Codigo, -m.qtdade, l.Custo, l.Preco,
                                                l.Venda, Currency(), "N", lote, prescritor, cid, notif, data, uso,
                                                troca, pai))
                return false;
            tipo = cadastros::tdDescontoPorItem;
            if (!pPreVenda->AdicionaFisicamente(tipo, fVender, pPedido, l.Codigo, m.qtdade, l.Custo, m.precoNovo,
                                                l.Venda, Currency(), "N", lote, prescritor, cid, notif, data, uso,
                                                troca, pai))
                return false;
        }
        // Reached only when both records of each changed item were accepted.
        transacao.Confirmar(pPedido);
    }

    for (const TMudanca& m : mudancas)
        for (const auto& [coluna, texto] : m.colunas)
            pItens.DefinirTexto(m.linha, coluna, texto);
    pDescModif = true;
    return true;
}

// ---------------------------------------------------------------- form

TFrmEncomendasJux_DescItem::TFrmEncomendasJux_DescItem(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmEncomendasJux_DescItem");
    Caption("Desconto de produtos");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 900, .Altura = 480, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 0, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);

    pnlTotais = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 900, 40);
    pnlTotais->Name("pnlTotais");
    pnlTotais->Align(alTop);
    pnlTotais->ShowCaption(false);
    const auto rotulo = [](TWinControl* pai, const char* nome, const char* texto, int x, int y, int w) {
        return core::Controle_RotuloNomeado(pai, nome, texto, x, y, w, 16);
    };
    const auto valor = [](TWinControl* pai, const char* nome, int x, int y) {
        TCurrencyEdit* e = core::Controle_NaTela<TCurrencyEdit>(pai, x, y, 100, 24);
        e->Name(nome);
        e->Alignment(taRightJustify);
        e->DecimalPlaces(2);
        return e;
    };
    lblTotalBruto2 = rotulo(pnlTotais, "lblTotalBruto2", "Total bruto", 8, 12, 70);
    edtTotalBruto2 = valor(pnlTotais, "edtTotalBruto2", 80, 8);
    lblTotalDesconto2 = rotulo(pnlTotais, "lblTotalDesconto2", "Desconto", 196, 12, 60);
    BtnDescPercParaValor = core::Controle_NaTela<TSpeedButton>(pnlTotais, 258, 8, 24, 24);
    BtnDescPercParaValor->Name("BtnDescPercParaValor");
    BtnDescPercParaValor->Caption("%");
    BtnDescPercParaValor->Hint("Converter % para valor");
    BtnDescPercParaValor->ShowHint(true);
    edtTotalDesconto2 = valor(pnlTotais, "edtTotalDesconto2", 284, 8);
    BtnSanlarDescTotalToUnitario = core::Controle_NaTela<TSpeedButton>(pnlTotais, 386, 8, 60, 24);
    BtnSanlarDescTotalToUnitario->Name("BtnSanlarDescTotalToUnitario");
    BtnSanlarDescTotalToUnitario->Caption("Ratear");
    lblTotalLiquido2 = rotulo(pnlTotais, "lblTotalLiquido2", "Total líquido", 462, 12, 80);
    edtTotalLiquido2 = valor(pnlTotais, "edtTotalLiquido2", 546, 8);

    pnlRodape = core::Controle_NaTela<TPanel>(pnlForm, 0, 400, 900, 30);
    pnlRodape->Name("pnlRodape");
    pnlRodape->Align(alBottom);
    pnlRodape->ShowCaption(false);
    Edt_DescProdMax = rotulo(pnlRodape, "Edt_DescProdMax", "", 8, 7, 200);
    lblTLiqGeral2 = rotulo(pnlRodape, "lblTLiqGeral2", "Total", 650, 7, 40);
    edtTLiqGeral2 = valor(pnlRodape, "edtTLiqGeral2", 692, 3);
    edtTLiqGeral2->Anchors(akTop | akRight);
    lblTLiqGeral2->Anchors(akTop | akRight);

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    DBGrid1 = core::Controle_NaTela<TDBGrid>(pnlGrid, 0, 0, 900, 300);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    const struct { const char* campo; int largura; } colunas[] = {
        {"BtnDesconto", 24},  {"Codigo", 84},         {"lkProd01_Descr", 300},   {"lkProd01_UnDesc", 30},
        {"AtacadoQtda", 50},  {"AtacadoVenda", 60},   {"AtacadoTotalVenda", 60}, {"PrecoBruto", 60},
        {"lkProd01_Promocao", 60}, {"lkProd01_PromDesc", 60}, {"lkDescSemPromo", 55}, {"lkDescSemPromoPerc", 55},
        {"Desc", 55},         {"lkPreco", 60},        {"Preco", 60},             {"Qtdade", 50},
        {"Pro", 30},          {kCampoTotal, 65},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, cdsMovi01.FieldByName(c.campo).DisplayLabel(), c.largura,
                                    false);
    m_modelo = std::make_unique<TDataSetModel>(&cdsMovi01);
    DBGrid1->Modelo(m_modelo.get());
    // Row numbers start at 0 here while RecNo starts at 1, hence the + 1. Leaving a row in edit
    // posts it first; if the post is refused the cursor does not move, so the user stays on the
    // row to correct it.
    DBGrid1->AoMudarLinha = [this](int linha) {
        if (cdsMovi01.State() == dsEdit && cdsMovi01.RecNo() != linha + 1 && !LinhaPostar())
            return;
        m_modelo->IrParaLinha(linha);
    };

    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 0, 3, 90, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 0, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");

    // The rules know nothing of the grid or the dialogs. They reach the screen through these
    // callbacks, which test the strip for null because it is created only in FormCreate.
    Regras.Form = this;
    Regras.Informar = [this](const std::string& t) { core::Msg_InformacaoForm(this, t, core::cCaixaPadrao); };
    Regras.Avisar = [this](const std::string& t) {
        if (vMsgScreenDialogs)
            vMsgScreenDialogs->Show(core::msddtWarning, t);
    };
    Regras.FaixaFechar = [this] {
        if (vMsgScreenDialogs)
            vMsgScreenDialogs->Close();
    };
    Regras.PedirAutorizacao = [this](const std::string& pergunta, const std::string& mensagem) {
        return FrmWebAutorizacao_Abrir(this, pergunta, mensagem);
    };
    Regras.Focar = [this](const std::string& campo) {
        const int i = core::DBGrid_IndiceColuna(DBGrid1, campo);
        // A hidden or read-only column is not selected; the focus then stays where it is.
        if (i >= 0 && DBGrid1->Columns()[i]->Visible() && !DBGrid1->Columns()[i]->ReadOnly())
            DBGrid1->SelectedIndex(i);
    };
    Regras.TotaisMostrar = [this] { Totais_Mostrar(); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    cdsMovi01.AfterScroll = [this](TDataSet& d) { cdsMovi01AfterScroll(d); };
    DBGrid1->OnEnter = [this](TObject* s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
    DBGrid1->OnColEnter = [this](TObject* s) { DBGrid1ColEnter(s); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    BtnDescPercParaValor->OnClick = [this](TObject* s) { BtnDescPercParaValorClick(s); };
    BtnSanlarDescTotalToUnitario->OnClick = [this](TObject* s) { BtnSanlarDescTotalToUnitarioClick(s); };
    edtTotalDesconto2->OnEnter = [this](TObject* s) { edtTotalDesconto2Enter(s); };
    edtTotalDesconto2->OnExit = [this](TObject* s) { edtTotalDesconto2Exit(s); };
    edtTotalDesconto2->OnKeyPress = [this](TObject* s, Char& k) { edtTotalDesconto2KeyPress(s, k); };
}

TFrmEncomendasJux_DescItem::~TFrmEncomendasJux_DescItem()
{
    // m_modelo is destroyed together with the form's members, so the grid must let go of it first
    // or it would keep a pointer to a dead model.
    DBGrid1->Modelo(nullptr);
    if (FrmEncomendasJux_DescItem == this)
        FrmEncomendasJux_DescItem = nullptr;
}

// Sets up what depends on the settings: which columns can be edited or seen, the icons and the
// message strip. The general column lists are applied first and the calls for single columns
// afterwards, so "Preco", read-only in the first list, can be opened again further down.
void TFrmEncomendasJux_DescItem::FormCreate(TObject*)
{
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);
    Regras.vOldTotalDesconto2 = Regras.vOldAtacadoTotalVenda = Regras.vOldDescSemPromo = Regras.vOldDesc =
        Regras.vOldPreco = Regras.vOldTotalPreco = 0;
    Regras.Totais = TDescItemTotais();
    core::DBGrid_ColunasEditaveis(DBGrid1,
                                  {"Codigo", "lkProd01_Descr", "lkProd01_UnDesc", "PrecoBruto", "lkProd01_PromDesc",
                                   "lkDescSemPromoPerc", "Desc", "Preco", "Qtdade", "Pro"},
                                  false, true);
    core::DBGrid_ColunasEditaveis(DBGrid1, {kCampoDesc, kCampoTotal}, true, true);
    core::DBGrid_ColunaEditavel(DBGrid1, "BtnDesconto", false, false);
    core::DBGrid_ColunaEditavel(DBGrid1, "lkPreco", false, true);
    const bool atacado = Atacado();
    for (const char* campo : {"AtacadoQtda", "AtacadoVenda", "AtacadoTotalVenda"})
        core::DBGrid_MostraColuna(DBGrid1, campo, atacado);
    core::DBGrid_ColunasEditaveis(DBGrid1, {"AtacadoQtda", "AtacadoVenda"}, false, true);
    core::DBGrid_ColunaEditavel(DBGrid1, "AtacadoTotalVenda", true, true);
    core::DBGrid_MostraColuna(DBGrid1, "lkProd01_Promocao", false);
    // One company types the net price itself; the others see it as text.
    const bool liquidoDigitado = shell::Empresa_Perfil("WQY");
    core::DBGrid_ColunaEditavel(DBGrid1, "Preco", liquidoDigitado, true);
    core::DBGrid_MostraColuna(DBGrid1, "Preco", liquidoDigitado);
    core::DBGrid_MostraColuna(DBGrid1, "lkPreco", !liquidoDigitado);
    Edt_DescProdMax->Visible(shell::vLojaMod_PARAM_DESC_PROD_MAX);
    // These amounts are results; of the totals, just edtTotalDesconto2 takes input.
    for (TCurrencyEdit* e : {edtTotalBruto2, edtTotalLiquido2, edtTLiqGeral2}) {
        e->Enabled(false);
        e->ReadOnly(true);
    }
    core::PaineisCorFundo({pnlTotais, pnlGrid, pnlRodape});
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(BtnDescPercParaValor,
                                                                core::TDovrNameImagem::DescontoPercParaValor);
    }
}

// Fits columns and window to the screen and shows the first row's data. Screens from 1025 to 1439
// pixels wide keep the column widths given in the constructor.
void TFrmEncomendasJux_DescItem::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    const int larguraTela = Screen->Width();
    if (larguraTela <= 1024) {
        core::DBGrid_DefineLarguraColuna(DBGrid1, "Codigo", 51);
        core::DBGrid_DefineLarguraColuna(DBGrid1, "lkProd01_Descr", 300);
    } else if (larguraTela > 1439) {
        core::DBGrid_DefineLarguraColuna(DBGrid1, "Codigo", 110);
        core::DBGrid_DefineLarguraColuna(DBGrid1, "lkProd01_Descr", 395);
        core::DBGrid_DefineLarguraColuna(DBGrid1, "AtacadoQtda", 50);
        core::DBGrid_DefineLarguraColunas(DBGrid1, {"AtacadoVenda", "AtacadoTotalVenda", "PrecoBruto",
                                                    "lkProd01_Promocao", "lkProd01_PromDesc", "lkPreco", "Preco"},
                                          60);
        core::DBGrid_DefineLarguraColunas(DBGrid1, {kCampoDesc, "lkDescSemPromoPerc", "Desc"}, 55);
        core::DBGrid_DefineLarguraColuna(DBGrid1, "Qtdade", 50);
        core::DBGrid_DefineLarguraColuna(DBGrid1, kCampoTotal, 65);
    }
    vHeightMax = Screen->Height() - 60;
    // On a screen 1024 wide the window may take 1018 pixels, on one 1366 wide 1346. The real width
    // is that of the columns plus 60, up to this maximum.
    vWidthMax = larguraTela - (larguraTela <= 1024 ? 6 : 20);
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
    Height(vHeightMax);
    Left((Screen->Width() - Width()) / 2);
    Top((Screen->Height() - Height()) / 2);
    Totais_Mostrar();
    // Called by hand so that the limit caption and the comparison values match the current row
    // from the start, without waiting for a scroll.
    cdsMovi01AfterScroll(cdsMovi01);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmEncomendasJux_DescItem::FormClose(TObject*, TCloseAction&)
{
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
}

// Switches the rules flag and the dataset's controls together. While off, posts are neither
// checked nor displayed, which suits loading and spreading; each call with false needs a matching
// call with true.
void TFrmEncomendasJux_DescItem::dsMovi01Enabled(bool pLigado)
{
    Regras.vFonteLigada = pLigado;
    if (pLigado)
        cdsMovi01.EnableControls();
    else
        cdsMovi01.DisableControls();
}

void TFrmEncomendasJux_DescItem::Totais_Mostrar()
{
    const TDescItemTotais& t = Regras.Totais;
    edtTotalBruto2->Value(t.vTotalBruto);
    // While the user is in this edit its text is left alone, or a refresh would wipe out a total
    // being typed.
    if (!edtTotalDesconto2->Focused())
        edtTotalDesconto2->Value(t.vTotalDesconto);
    edtTotalLiquido2->Value(t.vTotalBruto - t.vTotalDesconto);
    edtTLiqGeral2->Value(edtTotalLiquido2->Value());
}

// Posts the row being edited and returns false if it was refused, in which case the row stays in
// edit. With nothing pending it returns true. Callers that would move, sort, spread or close use
// the result to stop.
bool TFrmEncomendasJux_DescItem::LinhaPostar()
{
    if (cdsMovi01.State() != dsEdit && cdsMovi01.State() != dsInsert)
        return true;
    // The focus put back on a refused cell must not post the row again from inside its own check.
    if (m_postando)
        return false;
    m_postando = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_postando};
    TColumn* c = DBGrid1->SelectedColumn();
    // m_colunaAtual is preferred because, when the grid changes column, SelectedColumn is already
    // the new one while the edit was made in the one just left.
    Regras.vColuna = m_colunaAtual.empty() && c ? c->FieldName() : m_colunaAtual;
    try {
        cdsMovi01.Post();
    } catch (const EAbort&) {
        return false;
    }
    return true;
}

// Runs when the current row changes: closes the old warning, shows the row's limit and notes its
// values for the next edit.
void TFrmEncomendasJux_DescItem::cdsMovi01AfterScroll(TDataSet&)
{
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
    if (cdsMovi01.IsEmpty())
        return;
    Currency maximo = cdsMovi01.FieldByName("DescProdMax").AsCurrency();
    // For this company profile the caption shows half the limit, so 5.00 appears as 2.50. The
    // check still uses the full "DescProdMax".
    if (shell::Empresa_Perfil("ZKX"))
        maximo = Currency::DeDouble(core::Arredonda(maximo.ToDouble() / 2, 2));
    Edt_DescProdMax->Caption("Versão " + IntToStr(DecodeDate(Date()).ano) + " " +
                             core::FormataCurrCasas(2, maximo, true));
    Regras.AnotarAntigos();
}

void TFrmEncomendasJux_DescItem::DBGrid1Enter(TObject*)
{
    // Inside the grid Enter and Esc belong to DBGrid1KeyDown; with the preview on, FormKeyPress
    // would take them as well.
    KeyPreview(false);
    core::DBGrid_SelecionaPrimeiraColuna(DBGrid1);
    TColumn* c = DBGrid1->SelectedColumn();
    m_colunaAtual = c ? c->FieldName() : std::string();
    Regras.AnotarAntigos();
}

void TFrmEncomendasJux_DescItem::DBGrid1Exit(TObject*)
{
    if (cdsMovi01.State() == dsEdit) {
        TColumn* c = DBGrid1->SelectedColumn();
        if (c && c->FieldName() == kCampoTotal)
            core::DBGrid_ColunaEditavelAnterior(DBGrid1);
        // A refused row pulls the focus back, so the user cannot leave the grid with an unaccepted
        // discount pending.
        if (!LinhaPostar() && DBGrid1->CanFocus())
            DBGrid1->SetFocus();
    }
    KeyPreview(true);
}

void TFrmEncomendasJux_DescItem::DBGrid1ColEnter(TObject*)
{
    // The column left recomputes its row and posts it.
    if (cdsMovi01.State() == dsEdit)
        LinhaPostar();
    // The post above must come before m_colunaAtual is changed, because LinhaPostar uses it to
    // know which column was edited.
    core::DBGrid_AoEntrarColuna(DBGrid1);
    TColumn* c = DBGrid1->SelectedColumn();
    m_colunaAtual = c ? c->FieldName() : std::string();
    // Still in edit here, the row has not been posted, so the new column's present value becomes
    // the one its own edit is compared with.
    if (cdsMovi01.State() == dsEdit && c) {
        if (m_colunaAtual == kCampoDesc)
            Regras.vOldDescSemPromo = cdsMovi01.FieldByName(kCampoDesc).AsCurrency().ToDouble();
        else if (m_colunaAtual == kCampoTotal)
            Regras.vOldTotalPreco = cdsMovi01.FieldByName(kCampoTotal).AsCurrency().ToDouble();
        else if (m_colunaAtual == "Preco")
            Regras.vOldPreco = cdsMovi01.FieldByName("Preco").AsFloat();
        else if (m_colunaAtual == "AtacadoTotalVenda")
            Regras.vOldAtacadoTotalVenda = cdsMovi01.FieldByName("AtacadoTotalVenda").AsFloat();
    }
}

// Opens the percentage dialog for the current row and applies the amount it returns. Any pending
// edit is posted first, so the dialog starts from the row's accepted discount. A result of zero is
// ignored, so this path cannot clear a discount.
void TFrmEncomendasJux_DescItem::PercentualDaLinha()
{
    if (cdsMovi01.IsEmpty() || Regras.Travada())
        return;
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
    if (!LinhaPostar())
        return;
    double valor = cdsMovi01.FieldByName(kCampoDesc).AsCurrency().ToDouble();
    if (PercParaValor_Abrir(this, valor, "", Regras.BaseDoPercentual()) && valor != 0) {
        try {
            // On a refusal the rules have already reported it and restored the row, so the EAbort
            // is simply absorbed.
            Regras.DescSemPromo_Aplicar(valor);
        } catch (const EAbort&) {
        }
    }
    core::DBGrid_SelecionaColuna(DBGrid1, kCampoDesc);
    m_colunaAtual = kCampoDesc;
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmEncomendasJux_DescItem::DBGrid1CellClick(TColumn* Column)
{
    if (Column && Column->FieldName() == "BtnDesconto") {
        core::DBGrid_SelecionaColuna(DBGrid1, kCampoDesc);
        PercentualDaLinha();
        return;
    }
    core::DBGrid_AoClicarCelula(DBGrid1);
}

void TFrmEncomendasJux_DescItem::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Enter is left out so that a warning raised by posting the row is not closed by the same key;
    // the next other key closes it.
    if (Key != VK_RETURN && vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
    if (Key == VK_ESCAPE) {
        Key = 0;
        btnCancelarClick(this);
        return;
    }
    // On a locked row only Enter and the vertical arrows pass, enough to move through the list.
    if (Regras.Travada() && Key != VK_RETURN && Key != VK_UP && Key != VK_DOWN) {
        Key = 0;
        return;
    }
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;  // rows are never deleted
        return;
    }
    if (Key == VK_UP || Key == VK_DOWN) {
        // The arrows are blocked during an edit, so a row is finished with Enter and its check,
        // and Down is blocked on the last row so that it does not go past the end.
        if (cdsMovi01.State() == dsEdit || (Key == VK_DOWN && cdsMovi01.RecNo() >= cdsMovi01.RecordCount()))
            Key = 0;
        return;
    }
    TColumn* c = DBGrid1->SelectedColumn();
    const std::string campo = c ? c->FieldName() : std::string();
    if (campo == "BtnDesconto") {
        if (Key == VK_RETURN)
            PercentualDaLinha();
        // In the button column Left still moves away; other keys are swallowed, as the cell has
        // nothing to type into.
        if (Key != VK_LEFT)
            Key = 0;
        return;
    }
    if (Key != VK_RETURN)
        return;
    // The total is handled apart: Enter posts the row and steps back to the previous editable
    // column instead of moving on.
    if (campo == kCampoTotal && cdsMovi01.State() == dsEdit) {
        Key = 0;
        LinhaPostar();
        core::DBGrid_ColunaEditavelAnterior(DBGrid1);
        return;
    }
    if (cdsMovi01.State() == dsEdit && !LinhaPostar()) {
        Key = 0;
        return;
    }
    core::DBGrid_TeclaEnter(DBGrid1, Key, Shift, false);
}

void TFrmEncomendasJux_DescItem::DBGrid1KeyPress(TObject*, Char& Key)
{
    // KeyDown does not stop typed characters, which arrive here separately, so locked rows need
    // this second barrier.
    if (Regras.Travada() && Key != core::TECLA_ENTER)
        Key = core::TECLA_NULA;
}

void TFrmEncomendasJux_DescItem::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State)
{
    // The row being painted is usually not the current one, so its values are read by row number;
    // moving the cursor here would fire the scroll handler during painting.
    const int linha = DBGrid1->LinhaDesenhada();
    if (linha < 0 || !Column)
        return;
    const bool promocao = cdsMovi01.ValorNaLinha(linha, cdsMovi01.FieldByName("Pro").Index()).AsBoolean();
    const bool editavel = !Column->ReadOnly();
    TColor fundo, fonte;
    if (promocao) {
        const TColor rosa = TColor(0x8080FF);
        const auto escurecer = [](TColor c) {
            // Takes 30 from each colour channel and stops at 0, so 255 becomes 225 and 128 becomes
            // 98. Read-only cells of promotional rows thus look darker than the editable ones.
            const auto canal = [&](int s) { return std::max(0, int((c >> s) & 0xFF) - 30) << s; };
            return TColor(canal(0) | canal(8) | canal(16));
        };
        fundo = editavel ? rosa : escurecer(rosa);
        fonte = editavel ? clBlack : clWhite;
    } else {
        const char* papel = editavel ? "CampoNormal" : "CampoConsulta";
        fundo = core::CorFundoPapel(papel);
        fonte = core::CorFontePapel(papel);
    }
    core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, fundo, fonte);
    // The promotion mark as the coupon list writes it.
    if (Column->FieldName() == "Pro") {
        TCanvas& c = DBGrid1->Canvas();
        c.FillRect(Rect);
        if (promocao)
            c.TextOut(Rect.Left + 2, Rect.Top + 2, "X");
    }
    if (Column->FieldName() == "BtnDesconto" && core::BibliotecaImagens)
        core::DBGrid_DesenhaImagemEstado(
            DBGrid1, Rect, !Regras.TravadaNaLinha(linha),
            core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::DescontoPercParaValor),
            core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::DescontoPercParaValorInativo));
}

void TFrmEncomendasJux_DescItem::DBGrid1TitleClick(TColumn* Column)
{
    // A pending row is posted before sorting, since the sort would move it; if it is refused the
    // order stays as it is.
    if (!LinhaPostar())
        return;
    core::DBGrid_OrdenaPelaColuna(DBGrid1, Column);
}

void TFrmEncomendasJux_DescItem::FormKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        if (edtTotalDesconto2->Focused())
            TotalDesconto_Aplicar();
    } else if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        btnCancelarClick(this);
    }
}

// Checks the typed total and spreads it, returning true if it was applied. The pending row is
// posted first because the check relies on Totais. The grid is disabled meanwhile and comes back
// on each exit through the local destructor.
bool TFrmEncomendasJux_DescItem::TotalDesconto_Aplicar()
{
    Currency total = edtTotalDesconto2->Value();
    DBGrid1->Enabled(false);
    struct Religar {
        TDBGrid* g;
        ~Religar() { g->Enabled(true); }
    } religar{DBGrid1};
    if (!LinhaPostar())
        return false;
    const TDescItemTotal r = Regras.TotalDesconto_Verificar(total);
    edtTotalDesconto2->Value(total);
    if (r != TDescItemTotal::Aceito) {
        // Only the negative case needs a message here; for a refused total Validar has already
        // dealt with the user.
        if (r == TDescItemTotal::Negativo)
            core::Msg_InformacaoForm(this, kMsgNegativo, core::cCaixaPadrao);
        if (edtTotalDesconto2->CanFocus())
            edtTotalDesconto2->SetFocus();
        return false;
    }
    dsMovi01Enabled(false);
    // Destroyed before the grid is enabled again, so controls and checks are back on by the time
    // the user can type.
    struct Ligar {
        TFrmEncomendasJux_DescItem& f;
        ~Ligar() { f.dsMovi01Enabled(true); }
    } ligar{*this};
    Regras.TotalDesconto_Ratear(total);
    // Noted as the accepted value, so leaving the edit or pressing OK does not spread the same
    // total again.
    Regras.vOldTotalDesconto2 = total.ToDouble();
    return true;
}

void TFrmEncomendasJux_DescItem::BtnSanlarDescTotalToUnitarioClick(TObject*)
{
    TotalDesconto_Aplicar();
    Totais_Mostrar();
}

void TFrmEncomendasJux_DescItem::BtnDescPercParaValorClick(TObject*)
{
    double valor = edtTotalDesconto2->Value().ToDouble();
    // The percentage applies to the gross total of all rows. Cancelling the dialog or getting zero
    // leaves the discount as it was.
    if (!PercParaValor_Abrir(this, valor, "", edtTotalBruto2->Value().ToDouble()) || valor == 0)
        return;
    edtTotalDesconto2->Value(Currency::DeDouble(valor));
    edtTotalLiquido2->Value(edtTotalBruto2->Value() - edtTotalDesconto2->Value());
    TotalDesconto_Aplicar();
    Totais_Mostrar();
}

void TFrmEncomendasJux_DescItem::edtTotalDesconto2Enter(TObject*)
{
    Regras.vOldTotalDesconto2 = edtTotalDesconto2->Value().ToDouble();
}

void TFrmEncomendasJux_DescItem::edtTotalDesconto2Exit(TObject*)
{
    const Currency novo = edtTotalDesconto2->Value();
    if (novo.ToDouble() == Regras.vOldTotalDesconto2)
        return;
    // A total that does not exceed the current non-promotional discount just refreshes the net
    // amounts here; the rows are not changed. A higher one is checked and spread at once.
    if (Regras.Totais.vTotalDescontoSemPromo >= novo) {
        edtTotalLiquido2->Value(edtTotalBruto2->Value() - novo);
        edtTLiqGeral2->Value(edtTotalLiquido2->Value());
        return;
    }
    TotalDesconto_Aplicar();
    Totais_Mostrar();
}

void TFrmEncomendasJux_DescItem::edtTotalDesconto2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    TotalDesconto_Aplicar();
    Totais_Mostrar();
}

// Settles what is still pending before closing: a row in edit is posted, or a total typed but not
// yet applied is spread. If either is refused the window stays open.
void TFrmEncomendasJux_DescItem::btnOKClick(TObject*)
{
    if (cdsMovi01.State() == dsEdit) {
        if (!LinhaPostar())
            return;
    } else if (edtTotalDesconto2->Focused() && edtTotalDesconto2->Value().ToDouble() != Regras.vOldTotalDesconto2) {
        if (!TotalDesconto_Aplicar())
            return;
    }
    ModalResult(mrOk);
}

void TFrmEncomendasJux_DescItem::btnCancelarClick(TObject*)
{
    // Cancelled, not posted, so closing this way does not trigger a discount check.
    if (cdsMovi01.State() == dsEdit || cdsMovi01.State() == dsInsert)
        cdsMovi01.Cancel();
    ModalResult(mrCancel);
}

void TFrmEncomendasJux_DescItem::btnCloseClick(TObject*)
{
    btnCancelarClick(this);
}

// ---------------------------------------------------------------- openings

bool FrmEncomendasJuxDescItem_Abrir(TForm* pForm, TCupomFiscal& pItens, const std::string& pForm_TipoTela,
                                    std::string& pCodUsrDesc, bool& pDescModif, bool& pFrmWebPedirAutorizacao)
{
    // Loading happens with the dataset switched off, and it is switched on again before the user
    // can edit. An authorization granted earlier is handed in, so it keeps holding in this window.
    const auto preparar = [&](TFrmEncomendasJux_DescItem& f) {
        f.paramForm_TipoTela = pForm_TipoTela;
        f.vFrmWebPedirAutorizacao = pFrmWebPedirAutorizacao;
        f.dsMovi01Enabled(false);
        f.Regras.Carregar(pItens);
        f.dsMovi01Enabled(true);
        return true;
    };
    bool gravou = false;
    // The confirmed prices written back, all items or none.
    const auto ler = [&](TFrmEncomendasJux_DescItem& f) {
        TfrmVendas* vendas = frmVendas;
        // Without a sales form there is no bonus calculation and no stored order to rewrite;
        // Gravar then changes only the coupon.
        if (vendas)
            f.Regras.CalcVlBonusPorProd01 = [vendas](Currency q, Currency& p, Currency v) {
                return vendas->CalcVlBonusPorProd01(q, p, v);
            };
        try {
            if (!f.Regras.Gravar(pItens, vendas ? &vendas->PreVenda : nullptr,
                                 vendas ? vendas->lblUltimaVenda->Caption() : std::string(), pDescModif))
                return;
        } catch (const EPreVendaGravar& e) {
            core::Msg_ErroForm(pForm, e.what(), core::cCaixaPadrao);
            return;
        } catch (const EAbort&) {
            // The database layer has shown its own message; nothing was written.
            return;
        }
        // Handed back only after a successful write, so on failure the caller keeps its own user
        // code and authorization state.
        pCodUsrDesc = f.vCodUsrDesc;
        pFrmWebPedirAutorizacao = f.vFrmWebPedirAutorizacao;
        gravou = true;
    };
    core::Form_MostrarModalELiberar<TFrmEncomendasJux_DescItem>(
        FrmEncomendasJux_DescItem, pForm, core::TModalComo::SobreChamadorSombra, preparar, ler);
    // Also true when the user confirmed without changing any price; pDescModif tells whether
    // something was changed.
    return gravou;
}

// Opens the discount window from the sales screen. It stops early if no single order is selected
// or the coupon is empty, and refreshes the sale only after the window has written its prices.
void DescItem_DaVenda(TfrmVendas& pVendas)
{
    pVendas.pnCodigoBarra->Visible(false);
    if (!pVendas.CdsPedi01SelApenasUmPedido(true))
        return;
    if (pVendas.Cupom.Vazio()) {
        core::Msg_InformacaoForm(&pVendas, "Não há itens registrado!", core::cCaixaPadrao);
        pVendas.Enabled(true);
        TWinControl* campo = pVendas.pnOperador->Visible()     ? static_cast<TWinControl*>(pVendas.edOperador)
                             : pVendas.pnCodigoBarra->Visible() ? static_cast<TWinControl*>(pVendas.edcodigoBarra)
                                                                : static_cast<TWinControl*>(pVendas.edProduto);
        if (campo->CanFocus())
            campo->SetFocus();
        return;
    }
    // Grouping has to happen before the window opens, since the rows there refer to coupon lines
    // by position.
    if (!shell::vPar_Venda_SepararEmAmbientes)
        pVendas.CupomFiscal_Agrupar(true);
    if (!FrmEncomendasJuxDescItem_Abrir(&pVendas, pVendas.Cupom, shell::TipoTela_VendaFrenteCaixa,
                                        pVendas.vCodUsr_DescNoItem, pVendas.vDescModif,
                                        pVendas.vFrmWebPedirAutorizacao))
        return;
    // The item prices may have changed, so totals come first and the payment data after them.
    pVendas.Totais_Recalcular();
    pVendas.AtualizaFormaDePagto();
    pVendas.Quantidade_Definir(Currency(1));
}

} // namespace vendas
