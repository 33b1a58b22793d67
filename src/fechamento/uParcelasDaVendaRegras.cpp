// uParcelasDaVendaRegras.cpp
#include "fechamento/uParcelasDaVendaRegras.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "financeiro/uDmRece01.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "pagamentos/bibliotecaTEF.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fechamento {

namespace {

// Turns a sale's total into installment rows, lets them be split, checked and renumbered, and
// writes them to RECE01. A payment condition or a benefit program produces the rows; they are then
// verified against the sale value, optionally rearranged for a card payment, and saved by
// Rece01_Gravar, which decides what is already paid and books confirmed PIX money in MBco01.
// Three-digit installment numbers tie a row to its complements, so code that renumbers rows also
// has to carry the old numbers along. The database functions report failure by returning false and
// leave commit and rollback to the owner of the transaction.
std::string ParcValorAlinhado(Currency v)
{
    // Padding to ten characters lines up the three amounts of the mismatch message in
    // Parcelas_Verificar.
    return core::CompletaEspacosEsquerda(core::FormataCurrCasas(2, v, true), 10);
}

} // namespace

// The number is kept to three digits so that numbers compared as text sort like integers: 2
// becomes "002" and stays before "010". The remainder means 1000 comes out as "000".
std::string Parcela_Numero(int n)
{
    return core::IntParaStrZeros(n % 1000, 3);
}

// ---------------------------------------------------------------- payment documents

const TTipoDocItem* TTiposDoc::PorDescricao(const std::string& pDescricao) const
{
    // Both sides are trimmed and compared without regard to case. A blank description returns null
    // before the search, so it can't match an entry whose own description is blank.
    const std::string d = Trim(pDescricao);
    if (d.empty())
        return nullptr;
    for (const TTipoDocItem& i : m_itens)
        if (SameText(Trim(i.Descricao), d))
            return &i;
    return nullptr;
}

// Codes are trimmed but, unlike descriptions, compared with case. The first match in list order
// wins, and the pointer refers into m_itens, so it lasts only as long as that list is unchanged.
const TTipoDocItem* TTiposDoc::PorCodigo(const std::string& pCodigo) const
{
    for (const TTipoDocItem& i : m_itens)
        if (Trim(i.Codigo) == Trim(pCodigo))
            return &i;
    return nullptr;
}

// Several documents may share one type number; the order of m_itens decides which of them is
// returned.
const TTipoDocItem* TTiposDoc::PrimeiroDoTipo(int pTpDoc) const
{
    for (const TTipoDocItem& i : m_itens)
        if (i.TpDoc == pTpDoc)
            return &i;
    return nullptr;
}

std::string TTiposDoc::Codigo(const std::string& d) const
{
    const TTipoDocItem* i = PorDescricao(d);
    // An unknown description falls back to code "1" instead of failing, so a caller that must
    // detect an unknown document has to use PorDescricao.
    return i ? i->Codigo : "1";
}

int TTiposDoc::TpDoc(const std::string& d) const
{
    const TTipoDocItem* i = PorDescricao(d);
    return i ? i->TpDoc : 0;
}

int TTiposDoc::Cartao(const std::string& d) const
{
    const TTipoDocItem* i = PorDescricao(d);
    // -1 marks an unknown document and is distinct from 0, the value TipoDoc_LevaDadosDeCartao
    // takes as carrying no card data.
    return i ? i->Cartao : -1;
}

std::vector<std::string> TTiposDoc::Lista(const std::string& pAtual) const
{
    // Card documents are offered only when the row has no document yet or already has a card one.
    // A row that holds another document gets the list without cards.
    const bool todos = Trim(pAtual).empty() || TipoDoc_EhCartao(pAtual);
    std::vector<std::string> l;
    for (const TTipoDocItem& i : m_itens)
        if (todos || !TipoDoc_EhCartao(i.Descricao))
            l.push_back(i.Descricao);
    return l;
}

bool TipoDoc_EhCartao(const std::string& pDescricao)
{
    // Only the start of the text is tested and it is not trimmed, so "Cartão crédito" matches
    // while the same text after a leading space does not.
    return UpperCase(pDescricao).rfind("CART", 0) == 0;
}

// Any one of the signs is enough: the type number, a nonzero Cartao or the description. Type 112
// therefore counts here as well as in TpDoc_EhPix.
bool TipoDoc_LevaDadosDeCartao(const TTipoDocItem& pDoc)
{
    return pDoc.TpDoc == 3 || pDoc.TpDoc == 4 || pDoc.TpDoc == 112 || pDoc.Cartao != 0 ||
           TipoDoc_EhCartao(pDoc.Descricao);
}

// Drops the leading run of digits and hyphens, so "01-DINHEIRO" becomes "DINHEIRO". Digits further
// on are kept, and a text made only of digits and hyphens comes back empty.
std::string TipoDoc_SemPrefixo(const std::string& d)
{
    size_t i = 0;
    // The cast to unsigned char is needed because isdigit is undefined for negative values, which
    // accented letters can give where char is signed.
    while (i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-'))
        ++i;
    return d.substr(i);
}

// ---------------------------------------------------------------- rights of a row

bool TpDoc_EhPix(int t)
{
    return t == 110 || t == 111 || t == 112;
}

bool Parcela_VencimentoEditavel(int t)
{
    // Type 1 and the PIX types keep their due date; Rece01_Quitacao stores type 1 as paid today
    // whatever date the row carries.
    return t != 1 && !TpDoc_EhPix(t);
}

bool Parcela_CartaoEditavel(int t, int pTipoTef, bool pMultipla)
{
    // Card fields open only under a multiple condition. Type 4 additionally needs pTipoTef 2, the
    // same pairing that Cartao_Faltas uses to demand the data.
    return pMultipla && (t == 3 || (t == 4 && pTipoTef == 2));
}

std::string TefTipoDaTransacao_De(const std::string& pTipoTransacao, int pQtParcela)
{
    const std::string t = Trim(pTipoTransacao);
    // A blank type gives an empty kind, not "D", so later steps can still tell that no transaction
    // was informed.
    if (t.empty())
        return {};
    // The manager's credit transactions are the types 10 to 19; the rest are debit.
    const int codigo = StrToIntDef(t, -1);
    // Type "10" gives "CP" with three installments and "CV" with one. A text that is not a number
    // becomes -1, falls outside the range and ends as "D".
    if (codigo >= 10 && codigo <= 19)
        return pQtParcela > 1 ? "CP" : "CV";
    return "D";
}

// ---------------------------------------------------------------- rows made

TValoresDaVenda Parcelas_Valores(Currency pLiquido, Currency pCredito, bool pEncomendasAberta, bool pOrcamento,
                                 Currency pLiquidoEncomenda)
{
    // Outside an open order the two amounts pass through untouched. With one, the credit is
    // returned as zero so that no credit row is made: a quote of 80 net and 20 credit yields a
    // total of 100, and otherwise pLiquidoEncomenda replaces the net value.
    if (!pEncomendasAberta)
        return {pLiquido, pCredito};
    return {pOrcamento ? pLiquido + pCredito : pLiquidoEncomenda, Currency()};
}

// Splits Total into shares first and then builds the rows, putting the exchange credit in front as
// an extra row. The credit is not taken out of Total here, so the rows add up to Total plus
// Credito when that row is made.
std::vector<TParcelaGerada> Parcelas_DaCondicao(const TGeracaoEntrada& e)
{
    const Currency total = e.Total, credito = e.Credito;
    // A condition outside 1 to 16 is treated as a single installment, which also keeps the later
    // index into Int within its bounds.
    int n = e.Pagto < 1 || e.Pagto > 16 ? 1 : e.Pagto;
    std::vector<Currency> partes;
    // A granted amount overrides the condition's number of installments. With a total of 100 and
    // 30 granted the shares are 30 and 70; if the grant equals the total there is one share.
    const bool concedido = e.ConcedidoAuto > Currency();
    if (concedido) {
        if (total == e.ConcedidoAuto)
            partes = {e.ConcedidoAuto};
        else
            partes = {e.ConcedidoAuto, total - e.ConcedidoAuto};
        n = int(partes.size());
    } else {
        // Each share to whole cents but capped by what is left, so no installment goes negative (0.11 in 16).
        Currency restante = total;
        partes = core::Valor_Ratear(total, std::vector<Currency>(size_t(n), Currency(1)), Currency(n),
                                    core::TRateioResto::NoUltimo, [&](size_t i, Currency bruta) {
                                        // The last share is left as it arrives because it absorbs
                                        // the rounding difference. In 0.11 over 16, each raw share
                                        // rounds to 0.01, eleven of them use up the total, and the
                                        // cap turns the next four into zero.
                                        Currency p = i + 1 == size_t(n) ? bruta : core::ArredondaCurr(bruta, 2);
                                        if (i + 1 < size_t(n))
                                            p = std::max(Currency(), std::min(p, restante));
                                        restante -= p;
                                        return p;
                                    });
    }
    // The credit row needs a nonzero total as well, so a sale whose total is zero gets no separate
    // credit row.
    const bool comCredito = credito > Currency() && total != Currency();
    std::vector<TParcelaGerada> linhas;
    const int total_n = n + (comCredito ? 1 : 0);
    for (int i = 1; i <= total_n; ++i) {
        TParcelaGerada g;
        g.Parcela = Parcela_Numero(i);
        if (comCredito && i == 1) {
            g.Obs = "CRED. POR DEVOLUÇÃO";  // the note in upper case
            g.Codigo = e.CodigoTroca;
            // The credit falls due today, with the time of day cut off.
            g.Vencimento = std::floor(e.Hoje);
            g.Valor = credito;
        } else {
            // The credit row takes number "001" but has no share, so row i uses share i - 1. With
            // a credit and two shares, rows 2 and 3 use shares 1 and 2.
            const int k = comCredito ? i - 1 : i;  // the share's place
            g.Codigo = e.CodigoDoc;
            // Int is indexed from 1, so the first share uses Int[1] as its days from today and
            // element 0 is not read here.
            g.Vencimento = std::floor(e.Hoje) + e.Int[size_t(std::min(k, 16))];
            g.Valor = partes[size_t(k - 1)];
            // The first share is locked only when it holds the granted amount and no credit row
            // precedes it.
            g.Travada = !comCredito && concedido && i == 1;
        }
        linhas.push_back(std::move(g));
    }
    return linhas;
}

// -1 means that the program has no document type, so the caller must test for it before looking
// one up with PrimeiroDoTipo.
int Beneficio_TpDoc(TProgramaBeneficio p)
{
    switch (p) {
    case TProgramaBeneficio::Vidalink: return 7;
    case TProgramaBeneficio::TrnCentre: return 9;
    case TProgramaBeneficio::Funcional: return 10;
    case TProgramaBeneficio::EPharma: return 14;
    default: return -1;
    }
}

// The text becomes the note of the program's row. Only the first program includes its
// authorization number; the others give a fixed name, and an unlisted one gives an empty note.
std::string Beneficio_Obs(const TBeneficio& b)
{
    switch (b.Programa) {
    case TProgramaBeneficio::Vidalink: return "VIDALINK AUTORIZACAO: " + b.Autorizacao;
    case TProgramaBeneficio::TrnCentre: return "TrnCentre";
    case TProgramaBeneficio::Funcional: return "Funcional";
    case TProgramaBeneficio::EPharma: return "ePharma";
    default: return {};
    }
}

// Makes at most two rows. With a total of 100 and a benefit of 30, "001" is 70 in cash due today
// and "002" is 30 for the program, due in one month and locked.
std::vector<TParcelaGerada> Parcelas_DoBeneficio(Currency pTotal, const TBeneficio& b, TDateTime pHoje,
                                                 const std::string& pCodigoDinheiro,
                                                 const std::string& pCodigoPrograma)
{
    std::vector<TParcelaGerada> l;
    // When the benefit covers the whole total no cash row is made, and the program's row becomes
    // "001" because the number comes from the size of the list.
    const Currency dinheiro = pTotal - b.Valor;
    if (dinheiro > Currency())
        l.push_back({Parcela_Numero(int(l.size()) + 1), pCodigoDinheiro, "", dinheiro, std::floor(pHoje), false});
    if (b.Valor > Currency())
        // The program's share is the program's to pay: the cashier neither changes nor deletes it.
        l.push_back({Parcela_Numero(int(l.size()) + 1), pCodigoPrograma, Beneficio_Obs(b), b.Valor,
                     core::Data_SomarMeses(1, std::floor(pHoje)), true});
    return l;
}

// Replaces one row by pQt rows in the same place. Splitting "002" into three gives "002", "003"
// and "004", and the former "003" becomes "005".
void Parcela_Dividir(std::vector<TParcelaLinha>& pLinhas, size_t pIndice, int pQt, TDateTime pHoje)
{
    // One installment or an index past the end leaves the list unchanged.
    if (pQt <= 1 || pIndice >= pLinhas.size())
        return;
    // This has to be a copy, since the original element is erased before the new rows are
    // inserted.
    const TParcelaLinha base = pLinhas[pIndice];
    const int numero = StrToIntDef(base.Parcela, 1);
    // The rows after it move up by the installments added.
    for (size_t j = pIndice + 1; j < pLinhas.size(); ++j)
        pLinhas[j].Parcela = Parcela_Numero(StrToIntDef(pLinhas[j].Parcela, 0) + pQt - 1);
    // Equal parts in whole cents; the last row takes what is left, so 100 in three gives 33.33,
    // 33.33 and 33.34.
    const Currency parte = core::ProporcaoCurr(base.Valor, Currency(1), Currency(pQt), 2, true);
    // Type 4 restarts one month from today whatever the row said; other types keep the row's own
    // due date for the first part.
    const TDateTime inicio = base.TpDoc == 4 ? core::Data_SomarMeses(1, std::floor(pHoje)) : base.Vencimento;
    Currency resto = base.Valor;
    std::vector<TParcelaLinha> novas;
    for (int i = 1; i <= pQt; ++i) {
        TParcelaLinha l = base;
        l.Parcela = Parcela_Numero(numero + i - 1);
        l.Valor = i == pQt ? resto : parte;
        resto -= l.Valor;
        // Each date is counted from the first one, not from the previous row, so an adjustment for
        // a short month is not carried into the later months.
        l.Vencimento = core::Data_SomarMeses(i - 1, inicio);
        // Each new row stands for a single installment, otherwise Rece01_TefParcelas would split
        // it again by the old count.
        l.QtParcela = 1;
        if (i > 1)
            l.Id = 0;  // a new row: the caller gives it an identity
        novas.push_back(std::move(l));
    }
    pLinhas.erase(pLinhas.begin() + std::ptrdiff_t(pIndice));
    // After the erase, pIndice is the position of the following row or the end, so the parts land
    // exactly where the original stood.
    pLinhas.insert(pLinhas.begin() + std::ptrdiff_t(pIndice), novas.begin(), novas.end());
}

// ---------------------------------------------------------------- per-document totals

void TTotTipoDoc::Limpar()
{
    TpDoc.clear();
    Qt.clear();
    Vl.clear();
    QtTotal = 0;
    VlTotal = Currency();
}

// Adds to or takes from the entry of one document type and keeps the grand totals equal to the sum
// of the entries. An entry that falls to zero stays in the list.
void TTotTipoDoc::Somar(char pSinal, const std::string& pTpDoc, Currency pValor, int pQt)
{
    // The sign is checked before anything changes, so a wrong one throws with the totals intact.
    if (pSinal != '+' && pSinal != '-')
        throw EParcelas("Parametro incorreto,\r\n“Sinal” somente poderá ser \"-\" ou \"+\"!");
    const int s = pSinal == '+' ? 1 : -1;
    for (size_t i = 0; i < TpDoc.size(); ++i)
        if (SameText(TpDoc[i], pTpDoc)) {
            Qt[i] += s * pQt;
            Vl[i] += s > 0 ? pValor : -pValor;
            QtTotal += s * pQt;
            VlTotal += s > 0 ? pValor : -pValor;
            return;
        }
    // Taking from a type that was never added is ignored, which keeps the grand totals in step
    // with the entries.
    if (s < 0)
        return;
    TpDoc.push_back(pTpDoc);
    Qt.push_back(pQt);
    Vl.push_back(pValor);
    QtTotal += pQt;
    VlTotal += pValor;
}

Currency TTotTipoDoc::ValorDe(const std::string& pTpDoc) const
{
    for (size_t i = 0; i < TpDoc.size(); ++i)
        if (SameText(TpDoc[i], pTpDoc))
            return Vl[i];
    // A type with no entry is worth zero, the same result as an entry whose value has been taken
    // back.
    return {};
}

// Checks the new amount together with what was already entered. With 80 entered, 30 new and a
// maximum of 100, the message shows 110 and pCorrigido becomes 20. Within the maximum pCorrigido
// is not written, so it may be read only when a message is returned.
std::optional<std::string> Concedido_Conferir(Currency pJaLancado, Currency pNovo, Currency pMaximo,
                                              Currency& pCorrigido)
{
    const Currency lancado = pJaLancado + pNovo;
    if (lancado <= pMaximo)
        return std::nullopt;
    pCorrigido = pMaximo - pJaLancado;
    return "Foi digitado o total de '" + core::FormataCurrCasas(2, lancado, true) + "'\r\n o máximo para esse " +
           "dodumento é de '" + core::FormataCurrCasas(2, pMaximo, true) + "'";
}

// ---------------------------------------------------------------- checks

std::optional<std::string> Parcelas_Verificar(const std::vector<TParcelaLinha>& pLinhas,
                                             const TVerificacaoEntrada& e)
{
    // The checks run row by row and stop at the first problem; the sum is compared only after the
    // rows have passed.
    Currency soma;
    const std::string dia = Trim(e.DiaParcela);
    for (const TParcelaLinha& l : pLinhas) {
        if (Trim(l.NomeTipoDoc).empty())
            return std::string("Informe o tipo de documento");
        // The limit of days applies only when one is configured and the condition is not multiple.
        if (!dia.empty() && !e.CondicaoMultipla) {
            const int limite = StrToIntDef(dia, 0);
            // Whole days are compared from the row's DtPagto. With a limit of 30, a due date 30
            // days later passes and one 31 days later is refused.
            if (std::floor(l.Vencimento) - std::floor(l.DtPagto) > limite) {
                char t[16];
                std::snprintf(t, sizeof t, "%02d", limite);
                return "O vencimento alterado não pode passar de " + std::string(t) + " dias ";
            }
        }
        soma += l.Valor;
    }
    // The difference is positive when the installments exceed the sale. Rounding it to cents keeps
    // a smaller fraction from blocking the sale.
    const Currency diferenca = core::ArredondaCurr(soma - e.ValorVenda, 2);
    if (diferenca == Currency())
        return std::nullopt;
    return "O total das parcelas não confere com o valor da venda !\r Valor venda .: " +
           ParcValorAlinhado(e.ValorVenda) + "\r" + " Valor parcela : " + ParcValorAlinhado(soma) + "\r" +
           " Diferença ....: " + ParcValorAlinhado(diferenca);
}

std::optional<std::string> Parcelas_Homologacao(const std::vector<TParcelaLinha>& pLinhas)
{
    int dinheiro = 0, cheque = 0, cartao = 0;
    for (const TParcelaLinha& l : pLinhas) {
        // Documents are recognized by how their names begin, not by type number, and a name
        // outside the three prefixes is not counted.
        const std::string d = UpperCase(l.NomeTipoDoc);
        if (d.rfind("DINHEIRO", 0) == 0)
            ++dinheiro;
        else if (d.rfind("CHEQ", 0) == 0)
            ++cheque;
        else if (d.rfind("CART", 0) == 0)
            ++cartao;
    }
    // This comes first so that a mixed sale gets the message about the mixture. Past this point at
    // most one of the two counts is above zero.
    if (cheque > 0 && cartao > 0)
        return std::string("Não é possível \"Cartão\" e \"Cheque\" na mesma venda!");
    if (dinheiro >= 2)
        return std::string("Não é possível mais de um \"Dinheiro\" na mesma venda!");
    if (cheque < 2 && cartao < 2)
        return std::nullopt;
    if (cartao >= 2 && cheque < 2)
        return std::string("Não é possível mais de um \"Cartão\" na mesma venda!");
    return std::string("Não é possível mais de um \"Cheque\" na mesma venda!");
}

// The four-character group is the first part of the sort key in Parcelas_Renumerar, so its text
// order is the order of the rows: exchange credit, type 1, type 110, the rest, then cards.
std::optional<std::string> Parcela_Grupo(const TTiposDoc& pDocs, const std::string& pDescricao,
                                         const std::string& pCodigoTroca)
{
    const TTipoDocItem* d = pDocs.PorDescricao(pDescricao);
    // An unknown document has no group; Parcelas_Renumerar then keeps the row next to the one
    // before it.
    if (!d)
        return std::nullopt;
    // The exchange credit is tested by code before the type number, so it comes first whatever its
    // type is. A blank exchange code disables the test.
    if (!Trim(pCodigoTroca).empty() && Trim(d->Codigo) == Trim(pCodigoTroca))
        return std::string("0000");
    switch (d->TpDoc) {
    case 1: return std::string("0001");
    case 110: return std::string("0002");
    case 0: case 2: case 3: case 5: case 6: case 111: case 112: return std::string("0003");
    case 4: return std::string("0008");
    // A type not listed above is placed by its description, so one whose name begins like a card
    // joins the card group.
    default: return std::string(TipoDoc_EhCartao(d->Descricao) ? "0008" : "0003");
    }
}

// Sorts by document group and then by old number, and numbers the result from "001". A card row
// "001" and a cash row "002" come back as cash "001" and card "002". The input is not changed.
std::vector<TParcelaLinha> Parcelas_Renumerar(const std::vector<TParcelaLinha>& pLinhas, const TTiposDoc& pDocs,
                                              const std::string& pCodigoTroca, std::vector<std::string>* pAntigas)
{
    // Each row keeps its own identity through the sort: one of an unknown document takes the key of the row
    // before it but stays that row.
    std::vector<std::pair<std::string, size_t>> chaves;
    // Starts empty, so unknown documents at the very top of the list sort before the known ones.
    std::string anterior;
    for (size_t i = 0; i < pLinhas.size(); ++i) {
        const std::optional<std::string> g = Parcela_Grupo(pDocs, pLinhas[i].NomeTipoDoc, pCodigoTroca);
        // Group and number form one text: type 1 with "002" gives "0001002". The fixed widths are
        // what make the text comparison follow the numbers.
        const std::string chave = g ? *g + pLinhas[i].Parcela : anterior;
        chaves.push_back({chave, i});
        anterior = chave;
    }
    // The sort must be stable because a row of an unknown document has the same key as its
    // predecessor and has to stay behind it.
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TParcelaLinha> r;
    if (pAntigas)
        pAntigas->clear();
    for (size_t k = 0; k < chaves.size(); ++k) {
        TParcelaLinha l = pLinhas[chaves[k].second];
        // Position k of pAntigas holds the former number of the row now at k, which lets the
        // caller move data stored under the old number.
        if (pAntigas)
            pAntigas->push_back(l.Parcela);
        l.Parcela = Parcela_Numero(int(k) + 1);
        r.push_back(std::move(l));
    }
    return r;
}

// Adds up the rows that use the customer's credit limit, in total and per month of the due date.
// It also changes the caller's rows, because due dates of today or earlier are moved.
TLimiteCredito Parcelas_LimiteCredito(std::vector<TParcelaLinha>& pLinhas,
                                      const std::function<bool(const std::string&)>& pUsaLimite, TDateTime pHoje)
{
    TLimiteCredito r;
    const TDateTime hoje = std::floor(pHoje);
    for (TParcelaLinha& l : pLinhas) {
        if (!l.Habilitado || !pUsaLimite(l.Codigo))
            continue;
        // With several qualifying codes the last one remains in the result, while Total covers
        // them together.
        r.Codigo = l.Codigo;
        r.Total += l.Valor;
        // A row without a due date, or due today or earlier, is moved to tomorrow before its month
        // is taken, so on the last day of a month it counts in the next one.
        if (l.Vencimento == 0 || std::floor(l.Vencimento) <= hoje)
            l.Vencimento = hoje + 1;
        const TDataPartes p = DecodeDate(l.Vencimento);
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%04d", p.mes, p.ano);
        // Months are told apart by month and year together, and they stay in the order in which
        // the rows first mention them.
        auto it = std::find_if(r.Meses.begin(), r.Meses.end(), [&](const TLimiteMes& x) { return x.MesAno == t; });
        if (it == r.Meses.end()) {
            r.Meses.push_back({t, core::Data_PrimeiroDiaDoMes(l.Vencimento), Currency(), 0});
            // The push_back may move the vector's storage, so the iterator has to be taken again
            // before it is used below.
            it = r.Meses.end() - 1;
        }
        it->Valor += l.Valor;
        ++it->QtParcelas;
    }
    return r;
}

TFaltaCartao Cartao_Faltas(const TCartaoEntrada& e, const TTipoDocItem* pDoc, const std::string& pNsu,
                           const std::string& pNDoc, const std::string& pBandeira)
{
    TFaltaCartao f;
    // Nothing is demanded when the data is not mandatory, the document is unknown or the sale is
    // not at the front counter; the result then has no flag set.
    if (!e.Obrigatorio || !pDoc || !e.FrenteDeCaixa)
        return f;
    if (!(pDoc->TpDoc == 3 || (pDoc->TpDoc == 4 && e.TipoTef == 2)))
        return f;
    f.Bandeira = Trim(pBandeira).empty();
    // The document number counts as missing unless its length is exactly four, so blank and partly
    // typed numbers are reported alike.
    f.NDoc = core::TextoTamanho(pNDoc) != 4;
    f.Nsu = Trim(pNsu).empty();
    return f;
}

std::string MsgNsuNDoc_Texto(const std::string& pParcela, const TFaltaCartao& f)
{
    // An empty text tells the caller that nothing is missing, so no message needs to be shown.
    if (!f.Alguma())
        return {};
    std::string itens;
    // The separator goes before each line except the first, so any combination of the three flags
    // reads without blank lines.
    auto linha = [&](const char* t) { itens += (itens.empty() ? "" : "\r\n") + std::string(t); };
    if (f.Bandeira)
        linha("A \"Bandeira do cartão\" deve ser preenchida");
    if (f.NDoc)
        linha("O \"Nº Doc\" deve ser preenchido com os quatro dígitos");
    if (f.Nsu)
        linha("O \"NSU\" deve ser preenchido ");
    return "A parcela \"" + pParcela + "\" falta informar:\r\n\r\n" + itens + "\r\npara a conciliação!";
}

// ---------------------------------------------------------------- handed back

std::vector<TParcelaLinha> Parcelas_ParaPagamento(const std::vector<TParcelaLinha>& pLinhas, bool pCondicaoMultipla,
                                                  const std::string& pCodigoTroca)
{
    // Under a multiple condition each row is paid separately, so the list goes back whole, locked
    // rows included.
    if (pCondicaoMultipla)
        return pLinhas;
    std::vector<TParcelaLinha> r;
    for (const TParcelaLinha& l : pLinhas) {
        // Already settled: the exchange credit and the locked rows (granted credit, paid by card).
        if (!l.Habilitado || (!Trim(pCodigoTroca).empty() && Trim(l.Codigo) == Trim(pCodigoTroca)))
            continue;
        // Otherwise the rows are joined into one per order. Rows of 30 and 70 of the same order
        // become one of 100 that carries the other data of the second.
        auto it = std::find_if(r.begin(), r.end(), [&](const TParcelaLinha& x) { return x.Pedido == l.Pedido; });
        if (it == r.end()) {
            TParcelaLinha n = l;
            n.VlDesc = n.VlTroco = Currency();
            r.push_back(std::move(n));
            continue;
        }
        // The sum is taken before the later row overwrites the entry, since the assignment
        // replaces its value too.
        const Currency soma = it->Valor + l.Valor;
        *it = l;
        it->Valor = soma;
        // Discount and change are cleared again because the assignment brought in those of the
        // later row.
        it->VlDesc = it->VlTroco = Currency();
    }
    return r;
}


// ---------------------------------------------------------------- database

bool Rece01Pix_CupomGravar(TIBCTransaction& pTransacao, const std::string& pPedido, const std::string& pParcela,
                           const std::string& pCupom)
{
    core::TTransacaoEscopo t(pTransacao);
    // The payment's scope commits it.
    return t.Iniciada() && Rece01CplModulo_Salvar(t.Query(), pPedido, pParcela, financeiro::rcPix, "Cupom", pCupom);
}

bool Rece01CplModulo_Salvar(TIBCQuery& q, const std::string& pPedido, const std::string& pParcela,
                            financeiro::TRece01Cpl_Modulo pModulo, const std::string& pCampo,
                            const std::string& pValor)
{
    // Complements are stored through this one call, both when they arise and when Rece01_Gravar
    // writes them again with the installments.
    return financeiro::Rece01Cpl_Executar(q, financeiro::Rece01Cpl_SqlSalvar(true, pPedido, pParcela, pModulo,
                                                                             pCampo, pValor));
}

bool Rece01CplModulo_Add(TIBCQuery& q, std::vector<TRece01Complemento>& pComplementos, const std::string& pPedido,
                         const std::string& pParcela, financeiro::TRece01Cpl_Modulo pModulo,
                         const std::string& pCampo, const std::string& pValor)
{
    // The complement goes into memory before the save, and stays there if the save fails. Both
    // numbers start equal; Rece01_TefParcelas later changes only the current one.
    pComplementos.push_back({pParcela, pParcela, pModulo, pCampo, pValor});
    return Rece01CplModulo_Salvar(q, pPedido, pParcela, pModulo, pCampo, pValor);
}

bool Rece01Cpl_TefCupom_Add(TIBCQuery& q, std::vector<TRece01Complemento>& pComplementos,
                            const std::string& pPedido, const std::string& pParcela,
                            const std::vector<std::string>& pValor)
{
    // No receipt lines is a success, and neither the list nor the table gets an entry.
    if (pValor.empty())
        return true;
    std::string texto;
    for (const std::string& l : pValor) {
        if (!texto.empty())
            texto += "\r\n";
        // Only the right side is trimmed, so the leading spaces that align a receipt survive.
        // Blank lines before the first text add nothing, while those after it are kept.
        texto += TrimRight(l);
    }
    return Rece01CplModulo_Add(q, pComplementos, pPedido, pParcela, financeiro::rcTef, "Cupom", texto);
}

std::string Adquirente_Padrao(int pTpDoc, const std::string& pAtual, const std::vector<std::string>& pLista)
{
    // Type 3 takes the first acquirer of the list when none is chosen, type 4 keeps what it has
    // even if blank, and any other type loses the acquirer.
    if (pTpDoc == 3)
        return Trim(pAtual).empty() && !pLista.empty() ? pLista.front() : pAtual;
    return pTpDoc == 4 ? pAtual : std::string();
}

// The result is the plain sum of the rows, locked ones included; the sale value is not subtracted
// here.
Currency CalculaSobra(const std::vector<TParcelaLinha>& pLinhas)
{
    Currency soma;
    for (const TParcelaLinha& l : pLinhas)
        soma += l.Valor;
    return soma;
}

std::vector<TParcelaGravada> Rece01_DoPedido(TIBCQuery& q, const std::string& pPedido)
{
    std::vector<TParcelaGravada> r;
    // A failed read returns an empty list, which the caller can't tell from an order without
    // installments.
    if (!core::Sql_Abrir(q, "Select * From Pesquisa_Rece01 where pedido = :PEDIDO", {{"PEDIDO", pPedido}}, true,
                         true))
        return r;
    for (; !q.Eof(); q.Next()) {
        TParcelaGravada p;
        p.Parcela = Trim(q.FieldByName("PARCELA").AsString());
        // The view's document name may start with a numeric prefix; without it the name can be
        // compared with the descriptions in TTiposDoc.
        p.NomeTipoDoc = TipoDoc_SemPrefixo(Trim(q.FieldByName("NOMETIPODOC").AsString()));
        p.Valor = q.FieldByName("VALOR").AsCurrency();
        p.Vencimento = q.FieldByName("VENCIMENTO").AsDateTime();
        r.push_back(std::move(p));
    }
    q.Close();
    return r;
}

// Removes the installments and their history. If the first delete fails the second is not tried,
// and a failure of the second leaves the first done until the caller rolls back.
bool ExcluiRece01DoPedido(TIBCQuery& q, const std::string& pPedido, bool pFecharNoErro)
{
    const core::TSqlParametros p{{"PEDIDO", pPedido}};
    return core::Sql_Executar(q, "delete from Rece01 where pedido=:PEDIDO", p, true, pFecharNoErro) &&
           core::Sql_Executar(q, "delete from Historico_Rece01 where pedido=:PEDIDO", p, true, pFecharNoErro);
}

bool Parcelas_ExcluirDoPedido(TIBCTransaction& pTransacao, const std::string& pPedido)
{
    core::TTransacaoEscopo t(pTransacao);
    if (!t.Iniciada())
        return false;
    const bool ok = ExcluiRece01DoPedido(t.Query(), pPedido, false);
    t.Query().Close();
    // Never committed here: joined, the closing's save stores it; alone, it is rolled back as the scope ends and
    // the save deletes the rows again.
    return ok;
}

bool Pedi01_CondicaoGravar(TIBCTransaction& pTransacao, const std::string& pPedido, const std::string& pCondicao)
{
    core::TTransacaoEscopo t(pTransacao);
    if (!t.Iniciada())
        return false;
    // Only the condition is written here; Rece01_Cabecalho later writes it again together with
    // TPG.
    const bool ok = core::Sql_Executar(t.Query(), "update pedi01 set condicao=:CONDICAO where Pedido=:PEDIDO",
                                       {{"CONDICAO", pCondicao}, {"PEDIDO", pPedido}}, true, false);
    return ok;  // stored by the save that owns the transaction
}


// ---------------------------------------------------------------- installments written

namespace {

TValor DiaParcela(TDateTime d)
{
    // Cutting the time of day lets dates be matched by equality, as the delete in Grava_MBco01
    // does.
    return TValor::Data(std::floor(d));
}

bool ComecaComPix(const std::string& descricao)
{
    return UpperCase(Trim(descricao)).rfind("PIX", 0) == 0;
}

} // namespace

// ---------------------------------------------------------------- rules

std::vector<TFecharVendaParcela> ParcelasDaCondicao(Currency pTotal, int pPagto,
                                                    const std::array<int, 17>& pInt, TDateTime pHoje,
                                                    const std::string& pCodigo, const std::string& pNomeTipoDoc,
                                                    int pTpDoc)
{
    TGeracaoEntrada e;
    e.Total = pTotal;
    e.Pagto = pPagto;
    e.Int = pInt;
    e.Hoje = pHoje;
    e.CodigoDoc = pCodigo;
    std::vector<TFecharVendaParcela> parcelas;
    for (const TParcelaGerada& g : Parcelas_DaCondicao(e)) {
        TFecharVendaParcela p;
        p.Parcela = g.Parcela;
        p.Codigo = g.Codigo;
        p.NomeTipoDoc = pNomeTipoDoc;
        p.TpDoc = pTpDoc;
        p.Valor = g.Valor;
        p.Vencimento = g.Vencimento;
        parcelas.push_back(std::move(p));
    }
    return parcelas;
}

// Decides whether a row is stored as paid, with which due date, and whether the money belongs in
// the bank move. Retorno20 is filled only in the last case, and Grava_Rece01Linha relies on that.
TRece01Quitacao Rece01_Quitacao(const TFecharVendaParcela& p, TDateTime pHoje, const std::string& pPedido,
                                const std::string& pPixConta)
{
    TRece01Quitacao q;
    const TDateTime hoje = std::floor(pHoje);
    const bool venceHoje = std::floor(p.Vencimento) == hoje;
    // Paid on the spot: type 1, type 2 when due today, and type 0 unless its name begins with PIX.
    // A type 2 row due tomorrow falls through and stays open.
    if (p.TpDoc == 1 || (venceHoje && p.TpDoc == 2) || (p.TpDoc == 0 && !ComecaComPix(p.NomeTipoDoc))) {
        q.Pago = true;
        q.Vencimento = hoje;
        return q;
    }
    // Types 110 and 111 need Retorno30 as proof of payment; without it they stay open. Type 112 is
    // taken as paid by its type alone.
    if (((p.TpDoc == 110 || p.TpDoc == 111) && !Trim(p.Retorno30).empty()) || p.TpDoc == 112) {
        // The PIX was confirmed by its service: the money is the store's, with or without an account to book it
        // on; only the bank move needs the account.
        q.Vencimento = hoje;
        q.Pago = true;
        if (!Trim(pPixConta).empty())
            q.Retorno20 = pPedido;
        return q;
    }
    // The remaining rows stay open under their own due date, which can also be today.
    q.Vencimento = std::floor(p.Vencimento);
    return q;
}

// ---------------------------------------------------------------- writer

namespace {


// The parameter names must match those filled in Grava_Rece01Linha. VL_PAGO and DTA_PAGTO receive
// null for an open row, which keeps it apart from one paid with zero.
const char* const kRece01Insert =
    "insert into RECE01 (Pedido, Parcela, Loja, BANCO, CodClie, TIPODOC, TipoDoc_TpDoc, TefNomeAdquirente,"
    " TefNomeBandeiraCartao, TefTipoDaTransacao, TefNumeroControle, Documento, Retorno30, DATA, VL_DEVI, Vl_Desc,"
    " VL_PAGO, DTA_PAGTO, DTA_VENCI, retorno20, OBS, Devi_Real, Usuario_Incl) values (:PEDIDO, :PARCELA, :LOJA,"
    " :BANCO, :CODCLIE, :TIPODOC, :TPDOC, :ADQ, :BANDEIRA, :KIND, :CONTROLE, :DOCUMENTO, :RETORNO30, :DATA, :VALOR,"
    " :DESCONTO, :PAGO, :DTPAGTO, :VENCI, :RETORNO20, :OBS, :DEVIREAL, :USUARIO)";

// pOk separates a failed read, which stops the save, from an empty PARAM01, which gives an empty
// account and lets it go on.
std::string Rece01_Conta(TIBCQuery& q, bool& pOk)
{
    pOk = core::Sql_Abrir(q, "select first 1 CONTA from PARAM01", false, true);
    if (!pOk)
        return {};
    const std::string conta = q.Eof() ? std::string() : q.FieldByName("CONTA").AsString();
    q.Close();
    return conta;
}

bool Rece01_Cabecalho(TIBCQuery& q, const TRece01Venda& v, const std::string& pPedido)
{
    return core::Sql_Executar(q, "update pedi01 set Condicao=:CONDICAO, TPG=:TPG where pedido=:PEDIDO",
                              {{"CONDICAO", v.Condicao}, {"TPG", v.TipoDoc}, {"PEDIDO", pPedido}}, true,
                              v.FecharNoErro);
}

// The code and the text of the transaction kind are set together so that the row in memory agrees
// with what was stored.
void Rece01_MarcarTipo(TParcelaLinha& l, const std::string& pTipo)
{
    l.TipoTransacao = pagamentos::Tef_CartaoTipoCodigo(pTipo);
    l.TefTipoDaTransacao = pTipo;
}

} // namespace

// Returns one kind per row in the same order, without changing the rows. A kind already present is
// kept; a missing one is deduced only for type 3 rows that have both Documento and Retorno30.
std::vector<std::string> Rece01_TiposDeTransacao(const std::vector<TParcelaLinha>& pLinhas, TDateTime pHoje)
{
    auto contada = [](const TParcelaLinha& l) {
        return l.TpDoc == 3 && !Trim(l.Documento).empty() && !Trim(l.Retorno30).empty();
    };
    auto chave = [](const TParcelaLinha& l) {
        return l.NomeTipoDoc + "|" + l.TefNomeAdquirente + "|" + l.TefNomeBandeiraCartao + "|" + l.Documento + "|" +
               l.Retorno30;
    };
    std::map<std::string, int> contagem;
    // The counting needs its own pass: the first installment of a purchase can be recognized as
    // such only after its later ones have been seen.
    for (const TParcelaLinha& l : pLinhas)
        if (contada(l))
            ++contagem[chave(l)];
    std::vector<std::string> tipos;
    for (const TParcelaLinha& l : pLinhas) {
        if (!contada(l) || !Trim(l.TefTipoDaTransacao).empty())
            tipos.push_back(l.TefTipoDaTransacao);
        else if (contagem[chave(l)] > 1)
            tipos.push_back("CP");
        else
            tipos.push_back(std::floor(pHoje) + 2 >= std::floor(l.Vencimento) ? "D" : "CV");
    }
    return tipos;
}

// Shares each row among the grouped orders; the result is indexed by row and then by order.
// Rece01Resto must hold each order's net value on entry and is used up here. With orders of 60 and
// 40 and two rows of 50, the first row gives 30 and 20, and the last gives what remains, 30 and
// 20.
std::vector<std::vector<Currency>> Rece01_RepartirAgrupado(const std::vector<TParcelaLinha>& pLinhas,
                                                          std::vector<TRece01PedidoAgrupado>& pPedidos,
                                                          Currency pTotalLiquido, Currency pCreditoTroca)
{
    const Currency base = pTotalLiquido + pCreditoTroca;
    std::vector<std::vector<Currency>> partes;
    for (size_t i = 0; i < pLinhas.size(); ++i) {
        const bool ultimaLinha = i + 1 == pLinhas.size();
        Currency resto = pLinhas[i].Valor;
        std::vector<Currency> linha;
        for (size_t j = 0; j < pPedidos.size(); ++j) {
            Currency parte;
            // The last row takes each order's remainder instead of a percentage, so that each
            // order closes to the cent.
            if (ultimaLinha)
                parte = pPedidos[j].Rece01Resto;
            else if (j + 1 < pPedidos.size()) {
                // The percentage is held to four decimals, and the last order gets the rest of the
                // row, so the parts of the row add up to its value.
                const Currency percentual = core::ProporcaoCurr(Currency(100), pPedidos[j].ValorLiguido, base, 4);
                parte = core::ProporcaoCurr(pLinhas[i].Valor, percentual, Currency(100), 2, true);
            } else
                parte = resto;
            resto -= parte;
            pPedidos[j].Rece01Resto -= parte;
            linha.push_back(parte);
        }
        partes.push_back(std::move(linha));
    }
    return partes;
}

Currency Rece01_BonusDaParcela(Currency pValor, Currency pBonus, Currency pTotalLiquido)
{
    // The bonus is spread in proportion to the value: a row of 50 in a sale of 200 with a bonus of
    // 10 gets 2.50, calculated to four decimals.
    return core::ProporcaoCurr(pValor, pBonus, pTotalLiquido, 4);
}

// Replaces the order's credit in the bank account by deleting and inserting. Since the new value
// takes the place of the old one, the caller must pass the accumulated amount, not just the latest
// receipt.
bool Grava_MBco01(TIBCQuery& q, const std::string& pConta, const std::string& pHistorico, Currency pValor,
                  TDateTime pData, const std::string& pPedido)
{
    // Zero writes nothing and also leaves an existing move as it is.
    if (pValor == Currency())
        return true;
    // The delete finds the former move by this text, so both statements must use the same
    // upper-case form.
    const std::string hist = UpperCase("REC - " + pHistorico);
    const TValor data = DiaParcela(pData);
    return core::Sql_Executar(q,
                              "delete from MBco01 where CONTA=:CONTA and DATA=:DATA and HIST=:HIST and DEBCRED='C'"
                              " and CHAVE=:CHAVE",
                              {{"CONTA", pConta}, {"DATA", data}, {"HIST", hist}, {"CHAVE", pPedido}}, true, false) &&
           core::Sql_Executar(q,
                              "insert into MBco01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values (:CONTA,"
                              " :DATA, :DOC, :HIST, :VALOR, 'C', :CHAVE)",
                              {{"CONTA", pConta},
                               {"DATA", data},
                               {"DOC", std::to_string(shell::vCodUsr)},
                               {"HIST", hist},
                               {"VALOR", pValor},
                               {"CHAVE", pPedido}},
                              true, false);
}

bool Grava_Rece01Linha(TIBCQuery& q, const TRece01Venda& v, const std::string& pPedido, const std::string& pCodClie,
                       const std::string& pConta, const TParcelaLinha& p, const std::string& pTipoDaTransacao,
                       Currency pDeviReal, Currency pDesconto, Currency& pMBco01Valor)
{
    const TDateTime hoje = shell::vDataHoje;
    const std::string pix = shell::vLojaPar_PixApiCC;
    // The settlement is decided once, so the paid value, the payment date, the due date and the
    // bank move below agree.
    const TRece01Quitacao quit = Rece01_Quitacao(p, hoje, pPedido, pix);
    const core::TSqlParametros valores{
        {"PEDIDO", pPedido},
        {"PARCELA", p.Parcela},
        {"LOJA", shell::vCfg_LOJA},
        {"BANCO", pConta},
        {"CODCLIE", pCodClie},
        {"TIPODOC", p.Codigo},
        {"TPDOC", p.TpDoc},
        {"ADQ", p.TefNomeAdquirente},
        {"BANDEIRA", UpperCase(p.TefNomeBandeiraCartao)},
        {"KIND", UpperCase(pTipoDaTransacao)},
        {"CONTROLE", p.TefNumeroControle},
        {"DOCUMENTO", p.Documento},
        {"RETORNO30", p.Retorno30},
        {"DATA", DiaParcela(hoje)},
        {"VALOR", p.Valor},
        {"DESCONTO", pDesconto},
        {"PAGO", quit.Pago ? TValor(p.Valor) : TValor::Null()},
        {"DTPAGTO", quit.Pago ? DiaParcela(hoje) : TValor::Null()},
        {"VENCI", DiaParcela(quit.Vencimento)},
        {"RETORNO20", quit.Retorno20.empty() ? TValor::Null() : TValor(quit.Retorno20)},
        {"OBS", p.Obs},
        {"DEVIREAL", pDeviReal},
        {"USUARIO", v.Operador != 0 ? v.Operador : shell::vCodUsr}};
    if (!core::Sql_Executar(q, kRece01Insert, valores, true, v.FecharNoErro))
        return false;
    // A PIX paid into the store's account: the order's bank move holds its receipts so far.
    if (!quit.Pago || quit.Retorno20.empty())
        return true;
    // The running sum belongs to the caller. Two PIX rows of 30 and 20 write a move of 30 and then
    // replace it with one of 50.
    pMBco01Valor += p.Valor;
    return Grava_MBco01(q, pix, "Venda CX. " + UpperCase(pPedido), pMBco01Valor, hoje, pPedido);
}

// Writes header, installments and bank moves in the caller's transaction. Old rows go before new
// ones are inserted, so saving the same order again does not duplicate them. A false result can
// leave part of the work done, so the caller must roll back.
bool Rece01_Gravar(TIBCQuery& q, const TRece01Venda& v, std::vector<TParcelaLinha>& pLinhas)
{
    bool ok = false;
    const std::string conta = Rece01_Conta(q, ok);
    if (!ok || !Rece01_Cabecalho(q, v, v.Pedido))
        return false;
    // The kinds are worked out before the loop because Rece01_MarcarTipo fills in the rows, and
    // the amounts written must not depend on which rows were already marked.
    const std::vector<std::string> tipos = Rece01_TiposDeTransacao(pLinhas, shell::vDataHoje);

    if (v.Agrupados.size() > 1) {
        // A working copy: the split uses up Rece01Resto, and the sale's own list must keep its
        // values.
        std::vector<TRece01PedidoAgrupado> pedidos = v.Agrupados;
        for (TRece01PedidoAgrupado& a : pedidos) {
            // A grouped order's old installments must go, or they would stay beside the new ones.
            if (!ExcluiRece01DoPedido(q, a.Pedido, v.FecharNoErro))
                return false;
            // The split expects the remainder to start at the order's net value, whatever the
            // selection brought.
            a.Rece01Resto = a.ValorLiguido;
        }
        for (const TRece01PedidoAgrupado& a : pedidos)
            if (!Rece01_Cabecalho(q, v, a.Pedido))
                return false;
        const auto partes = Rece01_RepartirAgrupado(pLinhas, pedidos, v.TotalLiquido, v.CreditoTrocaNF);
        // Each order's bank move holds only its own PIX receipts.
        std::vector<Currency> mbco(pedidos.size());
        for (size_t i = 0; i < pLinhas.size(); ++i) {
            for (size_t j = 0; j < pedidos.size(); ++j) {
                // Each order receives its own copy of the row, with the same number and card data
                // and only its share of the value.
                TParcelaLinha parte = pLinhas[i];
                parte.Valor = partes[i][j];
                bool ganha = false;
                const Currency devi = fidelidade::Fidelidade_CalculaBonus(
                    ganha, v.ClienteNome, v.ClieFuncionario,
                    Rece01_BonusDaParcela(parte.Valor, v.TotalVlBonusPoProd01, v.TotalLiquido), parte.Valor);
                if (!Grava_Rece01Linha(q, v, pedidos[j].Pedido, pedidos[j].CodForn, conta, parte, tipos[i], devi,
                                       Currency(), mbco[j]))
                    return false;
            }
            // The row is marked after its parts have been written for the grouped orders, so a
            // failure leaves it as it was.
            Rece01_MarcarTipo(pLinhas[i], tipos[i]);
        }
        return true;
    }

    if (!ExcluiRece01DoPedido(q, v.Pedido, v.FecharNoErro))
        return false;
    // One running sum for the whole order, since its PIX rows share a single bank move.
    Currency mbco;
    for (size_t i = 0; i < pLinhas.size(); ++i) {
        const TParcelaLinha& p = pLinhas[i];
        bool ganha = false;
        const Currency devi = fidelidade::Fidelidade_CalculaBonus(
            ganha, v.ClienteNome, v.ClieFuncionario,
            Rece01_BonusDaParcela(p.Valor, v.TotalVlBonusPoProd01, v.TotalLiquido), p.Valor);
        if (!Grava_Rece01Linha(q, v, v.Pedido, v.CodClie, conta, p, tipos[i], devi, Currency(), mbco))
            return false;
        Rece01_MarcarTipo(pLinhas[i], tipos[i]);
    }
    // The complements again, under their current installments; the card flow stored them already.
    for (const TRece01Complemento& c : v.Complementos) {
        if (!Rece01CplModulo_Salvar(q, v.Pedido, c.Parcela, c.Modulo, c.Campo, c.Valor))
            return false;
    }
    return true;
}

// Rebuilds the rows after a card payment: those already settled come first, then the card rows
// split into their installments, numbered again from "001". The complements in v are moved to the
// new numbers, so this must run before Rece01_Gravar.
void Rece01_TefParcelas(TRece01Venda& v, std::vector<TParcelaLinha>& pLinhas, const std::string& pCodigoTroca)
{
    const TDateTime hoje = std::floor(shell::vDataHoje);
    // Open rows are those the card paid. Under a multiple condition that is every row; otherwise
    // locked rows and the exchange credit are left out.
    auto aberta = [&](const TParcelaLinha& l) {
        return v.CondicaoMultipla ||
               (l.Habilitado && !(!Trim(pCodigoTroca).empty() && Trim(l.Codigo) == Trim(pCodigoTroca)));
    };
    std::vector<TParcelaLinha> mantidas, cartao;
    for (const TParcelaLinha& l : pLinhas)
        (aberta(l) ? cartao : mantidas).push_back(l);
    if (!v.CondicaoMultipla && !cartao.empty()) {
        // One card payment: the sum of the open rows with the card data of its last row.
        TParcelaLinha soma = cartao.back();
        // The joined row keeps the first open row's number, which is the old number used to find
        // its complements below.
        soma.Parcela = cartao.front().Parcela;
        soma.Valor = Currency();
        for (const TParcelaLinha& l : cartao)
            soma.Valor += l.Valor;
        cartao = {soma};
    }
    std::vector<TParcelaLinha> novas;
    int numero = 0;
    // The search uses ParcelaIni, which stays unchanged. With "001" moving to "002" and "002" to
    // "003", a complement moved in the first step is not caught by the second.
    auto mover = [&](const std::string& pAntiga, const std::string& pNova, bool pSoTef) {
        if (pAntiga == pNova)
            return;
        for (TRece01Complemento& c : v.Complementos)
            if (c.ParcelaIni == pAntiga && (!pSoTef || c.Modulo == financeiro::rcTef))
                c.Parcela = pNova;
    };
    for (TParcelaLinha l : mantidas) {
        const std::string nova = Parcela_Numero(++numero);
        mover(l.Parcela, nova, true);
        l.Parcela = nova;
        novas.push_back(std::move(l));
    }
    for (const TParcelaLinha& base : cartao) {
        // A missing or zero count means one installment, which also avoids dividing by zero in the
        // split.
        const int n = std::max(1, base.QtParcela);
        const auto valores = core::Valor_Ratear(base.Valor, std::vector<Currency>(size_t(n), Currency(1)),
                                                Currency(n), core::TRateioResto::NoUltimo,
                                                [](size_t, Currency c) { return core::ProporcaoCurr(c, Currency(1), Currency(1), 2); });
        const std::string tipo = Trim(base.TefTipoDaTransacao);
        // Without a kind the row's own date is kept. Kinds beginning with C start one month from
        // today, and others fall due tomorrow.
        TDateTime vence = tipo.empty() ? std::floor(base.Vencimento)
                          : tipo[0] == 'C' ? core::Data_SomarMeses(1, hoje)
                                           : hoje + 1;
        // The complements follow the first installment of the purchase. It runs before numero
        // advances, hence the + 1.
        mover(base.Parcela, Parcela_Numero(numero + 1), true);
        for (int i = 0; i < n; ++i) {
            TParcelaLinha l = base;
            l.Parcela = Parcela_Numero(++numero);
            l.Valor = valores[size_t(i)];
            l.Vencimento = vence;
            l.QtParcela = 1;
            // Later installments are 30 days apart, not one calendar month.
            vence += 30;
            novas.push_back(std::move(l));
        }
    }
    pLinhas = std::move(novas);
}

// Copies the selected orders into plain records so that the save does not depend on the dataset's
// position. A closed dataset gives an empty list, which Rece01_Gravar treats as a sale of a single
// order.
std::vector<TRece01PedidoAgrupado> Rece01_PedidosAgrupados(TDataSet& pPedi01Sel)
{
    std::vector<TRece01PedidoAgrupado> r;
    if (!pPedi01Sel.Active())
        return r;
    const int marca = pPedi01Sel.RecNo();
    for (pPedi01Sel.First(); !pPedi01Sel.Eof(); pPedi01Sel.Next())
        r.push_back({pPedi01Sel.FieldByName("Pedido").AsString(), pPedi01Sel.FieldByName("CodForn").AsString(),
                     pPedi01Sel.FieldByName("ValorLiguido").AsCurrency(),
                     pPedi01Sel.FieldByName("Rece01Resto").AsCurrency()});
    // The loop leaves the dataset at its end, so the former record is selected again; with no
    // current record there is nothing to restore.
    if (marca > 0)
        pPedi01Sel.RecNo(marca);
    return r;
}

} // namespace fechamento
