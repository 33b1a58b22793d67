// uCupomFiscal.h - the open sale of the sales screen: its coupon lines, typed, and their totals. The screen's
// 42-column list is a view of it; every reader of a column number goes through the column map below.
//
// How to use: the sales screen holds one TCupomFiscal (TfrmVendas::Cupom). A row enters as a TCupomEntrada
// (uCupomEntrada.h) through the screen's CupomFiscal_AddListView, which makes its line and calls Adicionar; the
// totals follow each Adicionar and Excluir, and Totais_Recalcular sets them again after lines were edited in place
// through Linha(i) or DefinirTexto. Read the lines typed (Linhas, Linha), or by column as the list shows them
// (Texto with a TCupomColuna). Agrupar merges the rows of one item (pre-sale), T5IgualT1 keeps what it dropped;
// Limpar ends the sale. AoMudar hears of every change: the screen hands the lines to a TCupomVisto and shows and
// saves (recovery file) only the rows that changed. No widget and no database here.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Graphics.h"
#include "vendas/uArqAutoSave.h"
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vendas {

// The columns of the coupon list by position (column 0 is the caption).
enum TCupomColuna : int {
    ccCodigo, ccDescricao, ccUn, ccQt, ccVlUni, ccVlTotal, ccVenda, ccPromocao, ccCusto, ccPro, ccDescProdMax,
    ccAmbiente, ccNcm, ccEan, ccProdIcm, ccIcmi, ccCst, ccIcmReducao, ccConvQt, ccConvPmc, ccConvPrecoLiq,
    ccConvDescPerc, ccConvPrecoARecNaLoja, ccRefe, ccControlarLote, ccIdLote, ccVlBonusPorProd01, ccQtdaAtacado,
    ccVendaAtacado, ccNcmCest, ccNcmTaxaFcp, ccPrescritor, ccCid, ccNNotifMed, ccDPrescrMed, ccUsoProlongado,
    ccDescItemSN, ccPedidoTroca, ccDescontoTipo, ccArtigo, ccDB, ccProdPai,
    ccQuantidadeDeColunas
};

struct TCupomColunaDef {
    const char* Titulo;
    int Largura;  // 0: hidden
};
// Titles and widths of the 42 columns, as the list shows them at creation.
const TCupomColunaDef& CupomColuna(int pColuna);

// One line of the coupon. Amounts are money; the columns written with two decimals keep two.
struct TCupomLinha {
    std::string Codigo, Descricao, Un;
    Currency Qtdade, Preco, Total, Venda, Promocao, Custo;
    std::string Pro;
    Currency DescProdMax;
    std::string Ambiente, Ncm, Ean;
    double ProdIcm = 0, Icmi = 0;
    std::string Cst;
    double IcmReducao = 0, ConvQt = 0, ConvPmc = 0;
    Currency ConvPrecoLiq;
    double ConvDescPerc = 0;
    Currency ConvPrecoARecNaLoja;
    std::string Refe, ControlarLote, IdLote;
    Currency VlBonusPorProd01;
    double QtdaAtacado = 0;
    Currency VendaAtacado;
    std::string NcmCest;
    double NcmTaxaFcp = 0;
    std::string Prescritor, Cid, NNotifMed, DPrescrMed, UsoProlongado, DescItemSN = "N", PedidoTroca, DescontoTipo,
        Artigo, DB, ProdPai;
    // Not columns: the product's largest discount as a fraction and its description without the reference that
    // column 1 may carry, which the recovery line keeps.
    double DescProdMaxFracao = 0;
    std::string DescricaoProduto;

    bool operator==(const TCupomLinha&) const = default;

    // Product code (first 5 characters of the item code) and grade (the next 3).
    std::string CodProd() const { return Codigo.substr(0, 5); }
    std::string Numero() const { return Codigo.size() > 5 ? Codigo.substr(5, 3) : std::string(); }
};

// A column's text in the station's number format: quantity as money text (up to 4 decimals), unit and wholesale
// prices with their own decimals, columns 5 to 8 and 10 with 2 decimals, the other numbers as their shortest text.
std::string CupomLinha_Texto(const TCupomLinha& pLinha, int pColuna);
// The 42 texts of a line, in column order.
std::vector<std::string> CupomLinha_Textos(const TCupomLinha& pLinha);
// Sets a column from its text, as the dialogs that edit the list by column write it; a number column reads 0 from a
// text that is not a number. Columns of two decimals keep two.
void CupomLinha_DefinirTexto(TCupomLinha& pLinha, int pColuna, const std::string& pTexto);

struct TCupomTotais {
    Currency TotalDaQuantidade, TotalDoCupom, TotalDoCupomPromocao, TotalDoCupomNormal, TotalDoDescPorPromo,
        TotalDoCupomSoPromocao, TotalDoCupomSoNormal, TotalDoDescProdMax;
    int TotalDaQtLnSoPromo = 0, TotalDaQtLnSoNormal = 0, TotalDaQtLnBrinde = 0;
    Currency Conv_TotalDoCupom, Conv_TDesconto, Conv_TPrecoClienteAVista, Conv_TPrecoClienteAReceber, Conv_TSubsidio,
        Conv_TReenbolso;
};

// Where a merged line takes its price and promotion mark from.
enum class TCupomAgrupar { PrimeiroPreco, DaUltima };

// A line the merge dropped: returned as much as sold.
struct TCupomRemovido {
    std::string Codigo, Descricao;
};

class TCupomFiscal {
public:
    int Count() const { return int(m_linhas.size()); }
    bool Vazio() const { return m_linhas.empty(); }
    // A line to change in place: it counts as changed from now, so change it before the next change is told.
    TCupomLinha& Linha(int i)
    {
        TCupomLinha& l = m_linhas.at(size_t(i));
        m_toques[size_t(i)] = ++m_relogio;
        return l;
    }
    const TCupomLinha& Linha(int i) const { return m_linhas.at(size_t(i)); }
    const std::vector<TCupomLinha>& Linhas() const { return m_linhas; }

    // Column access by number, for the readers that address the list by column.
    std::string Texto(int pLinha, int pColuna) const { return CupomLinha_Texto(Linha(pLinha), pColuna); }
    void DefinirTexto(int pLinha, int pColuna, const std::string& pTexto);

    // Appends the line and adds it to the totals: its total is quantity x price to 2 decimals, the list-price total
    // likewise, and pDescProdMaxFracao the product's largest discount as a fraction.
    void Adicionar(TCupomLinha pLinha, double pDescProdMaxFracao);
    void Excluir(int pLinha);
    // Empties the lines and zeroes every total.
    void Limpar();
    // What the lines of one item (product and grade: the first 8 characters of pCodigo) add up to.
    Currency QuantidadeDoItem(const std::string& pCodigo) const;
    // The lines of the entry's item: of its product and grade when pSimples (a plain code), else of its code; and
    // in pAchada the first line of its very code that takes it in (a return any, a sale one outside a benefit
    // program), -1 when none.
    int LinhasDoItem(const std::string& pCodigo, bool pSimples, bool pDevolucao, int& pAchada) const;
    // Takes the lines, totals and removed lines of pOutro (a dialog's working copy); AoMudar stays and is told.
    void Substituir(const TCupomFiscal& pOutro);

    // Recomputes column 5 and every total from the lines. pPrecoNormal picks the list price against which promotion
    // and normal totals are counted (the list price, or the cost on the rental-reservation screen); nullptr counts
    // none of them. Answers the quantity per item code (product and grade, 8 characters).
    std::map<std::string, Currency> Totais_Recalcular(const std::function<Currency(const TCupomLinha&)>* pPrecoNormal);
    // The same recalculation, counting again only the lines changed since the last one (all of them after a
    // removal, sort, merge or a change of pPrecoNormal or of the store's rounding): the items whose quantity may
    // have changed, with it (0 for an item left without lines), or Todos when every item is to be read again
    // through QuantidadeRecalculada.
    struct TRecalculo {
        bool Todos = true;
        std::vector<std::pair<std::string, Currency>> Itens;
    };
    TRecalculo Recalcular(const std::function<Currency(const TCupomLinha&)>* pPrecoNormal);
    // The quantity of an item code (8 characters) as last recalculated; 0 for one without lines.
    Currency QuantidadeRecalculada(const std::string& pItem) const;

    // Change stamps: the clock moves at every line added or taken to change, and the stamp of the last removal,
    // sort, merge or replacement, after which every line counts as changed.
    uint64_t Relogio() const { return m_relogio; }
    uint64_t Toque(int i) const { return m_toques.at(size_t(i)); }
    uint64_t Estrutura() const { return m_estrutura; }

    // Merges consecutive lines of one caption (the list sorted by caption first); lines of "VALES" stay apart, and a
    // group whose quantity comes to 0 is dropped into T5IgualT1. The list's quantity and total follow. The merged
    // line's price is the group's first price that is not 0 and its promotion mark the first line's, or with
    // DaUltima (the orders screen) both the last line's.
    void Agrupar(TCupomAgrupar pComo = TCupomAgrupar::PrimeiroPreco);

    TCupomTotais Totais;
    // The lines the merge removed since the last clearing.
    std::vector<TCupomRemovido> T5IgualT1;

    // Sorts the lines by the text of a column (the caption for column 0), case-insensitively and character by
    // character, numbers as text; equal texts keep their order. Answers, for each new position, the former
    // position from 1.
    std::vector<int> Ordenar(int pColuna, bool pDescendente);

    // The rows as the list view shows them.
    std::vector<std::vector<std::string>> Textos() const;

    // Told after every change of the lines.
    std::function<void()> AoMudar;

private:
    // A line's share of the totals with what it was counted from: a recalculation rounds again only the lines that
    // changed since, and a scan recalculating the sale rounds one line, not every line of it.
    struct TParcela {
        // Arredondada: the store rounded the products (else truncated them) when the line was counted.
        bool Contada = false, Arredondada = false;
        Currency Qtdade, Preco, Normal;
        double ConvQt = 0, ConvPmc = 0;
        Currency ConvPrecoLiq, ConvPrecoARecNaLoja;
        Currency Total, TotalNormal, ConvDesconto, ConvSubsidio;
        // What the line added to the sums, and under which item with which quantity.
        bool Somada = false;
        TCupomTotais Soma;
        std::string Item;
        Currency QtItem;
    };
    static const TParcela& Parcela(TParcela& p, const TCupomLinha& l, Currency pNormal);
    void Contar(size_t i, const std::function<Currency(const TCupomLinha&)>* pPrecoNormal);
    void Descontar(size_t i);
    void Estruturar();

    void Mudou();
    std::vector<TCupomLinha> m_linhas;
    std::vector<uint64_t> m_toques;
    uint64_t m_relogio = 0, m_estrutura = 0;
    std::vector<TParcela> m_parcelas;
    // The sums of the lines' shares and the quantity and line count per item, as of the last recalculation.
    TCupomTotais m_soma;
    std::unordered_map<std::string, std::pair<Currency, int>> m_porItem;
    uint64_t m_recalculado = 0;
    bool m_recalculadoValido = false, m_recalculadoArredonda = false;
    const std::function<Currency(const TCupomLinha&)>* m_recalculadoNormal = nullptr;
    std::vector<std::string> m_itensMudados;
};

// The list's comparison of two texts of the sort column: below, equal or above 0.
int Cupom_CompararTextos(const std::string& a, const std::string& b);

// The sort column and direction of the coupon list, kept for the run of the program.
struct TCupomOrdem {
    int Coluna = 0;
    bool Descendente = false;
};
extern TCupomOrdem vCupomFiscal_Ordem;
// A click on a column's title: the same column turns the direction, another one sorts ascending by itself.
void CupomOrdem_Clicar(TCupomOrdem& pOrdem, int pColuna);

// The row's colours in the list: red with white text at promotion price, else grey and white by row index.
struct TCupomCores {
    TColor Fundo, Fonte;
};
TCupomCores Cupom_CoresDaLinha(const TCupomLinha& pLinha, int pIndice);

// The recovery-file item of a line, with the values the line holds now.
TArqAutoSaveMovi01 CupomLinha_ArqAutoSave(const TCupomLinha& pLinha);

// What changed in the lines since they were last seen, for what shows them (the list view, the recovery file):
// the positions whose line is new or differs, how many lines there were, and whether the only change is lines
// added at the end.
struct TCupomMudanca {
    std::vector<int> Linhas;
    int Antes = 0, Depois = 0;
    bool SoAcrescimo = true;
    bool Nenhuma() const { return Linhas.empty() && Antes == Depois; }
};
// The lines as last shown: compared line by line, so that a scan shows and writes one line, not the whole sale.
class TCupomVisto {
public:
    // Takes the lines and answers what changed since the last call.
    TCupomMudanca Acompanhar(const std::vector<TCupomLinha>& pLinhas);
    // The same for the coupon's lines, comparing only those its stamps mark as changed since the last call.
    TCupomMudanca Acompanhar(const TCupomFiscal& pCupom);

private:
    std::vector<TCupomLinha> m_vistas;
    const TCupomFiscal* m_cupom = nullptr;
    uint64_t m_relogio = 0;
};

// The reference price of a line against which the promotion and normal totals count on a screen kind: the list
// price on the till, order and quote screens, the cost on the rental-reservation screen; nullptr (none) elsewhere.
const std::function<Currency(const TCupomLinha&)>* Cupom_PrecoNormal(const std::string& pTipoTela);

// The line total (quantity x price to 2 decimals, truncated or rounded by the store's mode).
Currency Cupom_TotalDaLinha(Currency pQtdade, Currency pPreco);

// The totals label: "Total: " + count, quantity and amount in their fixed widths.
std::string Cupom_TextoTotal(int pRegistros, Currency pQuantidade, Currency pTotal);
// "Você economizou "..."" when positive, else empty.
std::string Cupom_TextoEconomia(Currency pTotalDoDescPorPromo);
// "Bc.D. "..."" when positive, else empty.
std::string Cupom_TextoDescBc(Currency pTotalDoCupomSoNormal);
// "Versão " + year + the maximum-discount total.
std::string Cupom_TextoDescProdMax(int pAno, Currency pTotalDoDescProdMax);
// The removed-lines message (HTML) and its height; codes and descriptions escaped.
std::string Cupom_RemovidosHtml(const std::vector<TCupomRemovido>& pRemovidos, bool pVendaComLinhas);
int Cupom_RemovidosAltura(int pLinhas);

} // namespace vendas
