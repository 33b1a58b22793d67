// uFrmVendasProduto.h - what the product field of the sales screen resolves a code into: the product row of the
// store, the stock column the store reads, the prices of a kit's components, the per-item stock list and the
// multiplier's rule. No widget here: the screen reads its field, calls these and shows the answer.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace vendas {

// The day of pDia lies within the days of pIni and pFim (times left out).
bool Vendas_DiaEntre(TDateTime pDia, TDateTime pIni, TDateTime pFim);

// The stock column of a store, "LOJA1" ... "LOJA60", from the fixed list; empty for a store outside it.
std::string Vendas_ColunaEstoque(int pLoja);

// What the product query reads for one product and grade. Nulls read as 0, empty texts or false.
struct TVendasProdutoLinha {
    std::string CodProd, Numero, CodBarra, ControlarLote, Dtec1, Dtec2, Dtece, Descr, Refe, Un, Ncm, Sit_Trib;
    std::string VenderPorPeso;  // "S": sold by weight
    double ProdIcm = 0, Icmi = 0, Icm_Recucao = 0;
    TDateTime IniProm = 0, FimProm = 0;
    Currency Desconto, Promocao, Venda, Custo;
    double QtdaEmb = 0, MDMedio = 0, Estoque = 0;
    std::string RegistroMS, FarmRec, FarmUso;  // decimal texts, empty when Null
    std::string Cod_Artigo, lkProd01Ncm_Cest, lkProd01Artigo_Descr;
    Currency lkProd01NcmTaxa_Fcp;
    Currency tblVenda, tblPromocao;
    bool tblPromoIdNulo = true, tblPromocaoNula = true;
    int tblPromoId = -1;
    TDateTime tblPromocaoIni = 0, tblPromocaoFim = 0;
    int PromoId = -1;  // the product's campaign valid on the day, -1 without one
    Currency lkTabPreco;
};

// The where of the product query: a product sold at the till (not inactive, not erased, not the voucher product).
struct TVendasProdutoFiltro {
    std::string CodProd, Numero;
    int Loja = 1;             // store number: its stock column
    std::string LojaCodigo;   // the store's two-digit code: its own prices
    std::string UF;           // the store's state: the FCP rate of the NCM
    TDateTime Dia = 0;        // campaign and FCP rate valid on this day
    int IdTab = 0;            // the screen's price table, 0 without one
};

enum TVendasProdutoResultado { prAchou, prNaoAchou, prFalhou };
// The product row on the main connection; prFalhou after the SQL routines showed the failure (or for a store
// without a stock column).
TVendasProdutoResultado Vendas_ProdutoConsultar(TIBCQuery& q, const TVendasProdutoFiltro& pFiltro,
                                                TVendasProdutoLinha& pLinha);

// The product the field resolved, kept by the screen until the next one: its texts and tax data, stock, the sale
// price (the store's own when it has one), the price table's price, cost, promotion and its days, largest discount
// as a percentage, wholesale pack and price, lot control and the pharmacy's data.
struct TVendasProduto {
    std::string Codigo, Descr, Refe, Un, Ncm, NcmCest, Ean, SitTrib;
    double Estoque = 0;
    TDateTime IniProm = 0, FimProm = 0;
    double ProdIcm = 0, Icmi = 0, IcmReducao = 0;
    Currency Promocao, Venda, TabPreco, Custo, DescProdMax;
    double QtdaEmb = 1, MdMedio = 0;
    Currency NcmTaxaFcp;
    int PromoId = -1;
    std::string ControlarLote, Artigo, DB, Dtec1, CodArtigo, RegistroMS, FarmRec, FarmUso;
};

// The promotion an item takes when entered: the campaign id (-1 none) and the promotion price with its days.
struct TVendasPromocao {
    int PromoId = -1;
    Currency Promocao;
    TDateTime Ini = 0, Fim = 0;
};
// From the store's prices when it has a promotion valid on pHoje or its own price, else from the product; a gift
// takes none. A promotion price outside its days is 0.
TVendasPromocao Vendas_PromocaoDoItem(const TVendasProdutoLinha& pLinha, TDateTime pHoje, bool pBrinde);

// The product of the item being entered from its row: codes, taxes, stock, the store's price or its own, the
// promotion of pHoje (none for a gift), cost and largest discount; the pack fields are Vendas_EmbalagemAplicar's.
TVendasProduto Vendas_ProdutoDaLinha(const TVendasProdutoLinha& pLinha, TDateTime pHoje, bool pBrinde);
// The pack rule: a scale label or a store without wholesale prices (or a product without packs) sells units, the
// packs scanned (pQtEmb) multiplying the quantity except on a label; else the product keeps its pack and
// wholesale price. Answers the quantity; pQtEmb is 1 when the item sells units.
Currency Vendas_EmbalagemAplicar(TVendasProduto& pProduto, const TVendasProdutoLinha& pLinha, bool pCodBalanca,
                                 bool pUsarPrecoAtacado, Currency pQuantidade, double& pQtEmb);

// A component of the kit being entered, with its prices per unit.
struct TKitItem {
    std::string CodComp, NumComp, Descr, Refe, Un;
    Currency Custo;
    double Qtdade = 0;
    Currency CustoUn, VendaUn, PromocaoUn;
};
// The component as the product of the item being entered: its code carries the kit's code (8 characters) and the
// kit's sequence in the sale ("k" code ";" 3 digits), its description the kit's in brackets; sold by the unit,
// without lot, article, barcode, pharmacy data or price-table price.
void Kit_ProdutoDoItem(TVendasProduto& pProduto, const TKitItem& pItem, const std::string& pKitCodigo,
                       const std::string& pKitDescr, int pSequencia);

// A component of a kit as its composition lists it.
struct TKitComponente {
    std::string CodComp, NumComp, Descr, Refe, Un, Cod_Artigo;
    Currency Custo;        // the component product's cost
    Currency Percentual;   // its share of the kit's price, in percent
    double Qtdade = 0;
};
// The composition of the kit product and grade (kind "K"), ordered by component, read through the second stack;
// false when the read failed (the SQL routines told why).
bool Kit_Componentes(const std::string& pCodProd, const std::string& pNumero, std::vector<TKitComponente>& pItens);

// Unit prices of each component: its share of the kit's sale price (the last one takes what the others left) and
// of the kit's promotion price (no remainder rule; 0 without a promotion), each divided by the component's
// quantity and brought to pCasas decimals.
struct TKitPrecoComponente {
    Currency VendaUn, PromocaoUn;
};
std::vector<TKitPrecoComponente> Kit_Precos(Currency pVenda, Currency pPromocao, const std::vector<TKitComponente>& pItens,
                                            int pCasas);

// The stock read for each item code when it was entered and who let it be sold beyond it.
struct TProd01EstoqueLista {
    std::vector<std::string> vListProd01Est_Codigo;
    std::vector<double> vListProd01Est_Estoque;
    std::vector<std::string> vListProd01Est_Usr;

    void Limpar();
    // Records the code's stock (the first 8 characters) once; a later entry of it keeps the first.
    void Adicionar(const std::string& pCodigo, const std::string& pUsr, double pEstoque);
    void Usuario(const std::string& pCodigo, const std::string& pUsr);
    // 0 and empty when the code is not in the list.
    void Locate(const std::string& pCodigo, double& pEstoque, std::string& pUsr) const;
};

// The store's scale-label layout: a label of 13 characters beginning with "2" carries the value at ValorIni (from 1),
// ValorTam digits long; mode 1 a weight with ValorDecimais decimals, mode 2 a price in cents.
struct TVendasEtiquetaBalanca {
    int ValorTipo = 2, ValorIni = 6, ValorTam = 7, ValorDecimais = 2;
};
TVendasEtiquetaBalanca Vendas_EtiquetaBalanca();
enum TVendasBalancaLeitura {
    blNaoEtiqueta,  // not a scale label: the result is 0, the quantity untouched
    blLida,
    blSemPreco      // a price label for a product without unit price: nothing can be weighed from it
};
// What a scale label makes of the pending quantity: a weight becomes it (0,001 keeps it), a price divided by the
// unit price becomes it, both to 4 decimals. pResultado is the unit price for a weight, the label's price for a
// price.
TVendasBalancaLeitura Vendas_CodBalancaDecodificar(const std::string& pEtiqueta, const TVendasEtiquetaBalanca& pEtq,
                                                   Currency pPrecoUnitario, Currency& pQuantidade,
                                                   Currency& pResultado);

// The wholesale price of an entry: the price unchanged for a scale label, without wholesale prices or below the
// pack size; else the wholesale price (to pCasas decimals) when it is above 0 and below the price, which makes the
// kind "A".
struct TVendasAtacado {
    bool Usar = false;          // the store sells at wholesale prices
    bool SoFardoFechado = false;  // only whole packs get them
    double QtdaEmb = 0;         // pack size
    double MdMedio = 0;         // wholesale unit price
};
Currency Vendas_PrecoAtacado(const TVendasAtacado& pAtacado, bool pCodBalanca, int pCasas, Currency pPreco,
                             Currency pQuantidade, cadastros::TMovi01_DescontoTipo& pTipo);

// How an entry's quantity splits into the wholesale part (whole packs) and the rest.
struct TVendasAtacadoDivisao {
    bool Atacado = false;
    Currency Primeira, Resto;
};
// Whole packs only with both wholesale switches, for an entry that is not a scale label, whose code is plain
// (8 characters) or "f"-marked, of at least one pack; a product without pack size never splits. A return below
// the row's quantity, of an item on more than one row, takes the row's quantity as its first part.
TVendasAtacadoDivisao Vendas_AtacadoDividir(const TVendasAtacado& pAtacado, bool pCodBalanca,
                                            const std::string& pCodigo, bool pDevolucao, int pLinhasDoItem,
                                            Currency pQtdeDaLinha, Currency pQuantidade);

// The product's tax situation in the store's regime: a CSOSN for the simple regime (1), else a CST.
std::string Vendas_RetornaCst(const std::string& pProd01Sit_Trib, bool pIsento);

// A multiplier of at least 1, or of a fraction above 0 with the station's fractional quantities.
bool Vendas_QuantidadeAceita(Currency pQuantidade, bool pFracionada);

// The text typed before "*" as a quantity: the decimal comma (grams of a weighed unit, 0,350), with dots as
// thousands' marks when there is a comma; a lone dot is the cashier's decimal point (the keypad's), never a
// thousands' mark that would make 0.350 into 350. At most four decimals. False for anything else.
bool Vendas_QuantidadeLer(const std::string& pTexto, Currency& pQuantidade);

// What a scanned product does with the multiplier typed before it.
enum TVendasQuantidadeDoItem {
    vqAceita,            // the quantity goes to the item
    vqFracaoRecusada,    // a fraction for a product not sold by weight, without the station's fractional quantities
    vqPesoNaoInformado,  // a product sold by weight, no scale and no weight typed: never 1 KG unasked
};
// pPorPeso: the product is sold by weight; pDigitada: the multiplier was typed; pBalanca: the station has a scale;
// pEtiqueta: the code is a scale label, which brings its own weight.
TVendasQuantidadeDoItem Vendas_QuantidadeDoItem(Currency pQuantidade, bool pDigitada, bool pPorPeso, bool pFracionada,
                                                bool pBalanca, bool pEtiqueta);
// Asked for the weight of a product sold by weight on a station without a scale.
inline constexpr const char* kVendasPesoNaoInformado =
    "Produto vendido por peso: informe o peso antes do código,\r\npor exemplo 0,350* e o código.";

// A gift card (a description starting "CARTAO") is sold while its stock total is 1 or more and taken back while it
// is 0 or less: the refusal's text otherwise; empty when it may go, and for any other product. pCodigo is the item
// code (product and grade).
std::string Vendas_CartaoPresenteRecusa(TIBCQuery& q, const std::string& pDescr, const std::string& pCodigo,
                                        bool pDevolucao);

// The product's photo as stored (the bytes of an image file), empty without one.
std::string Vendas_ProdutoFoto(TIBCQuery& q, const std::string& pCodProd);

} // namespace vendas
