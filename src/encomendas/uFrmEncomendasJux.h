// uFrmEncomendasJux.h - the orders and rental-reservation screen "Encomendas": a pre-sale or a rental reservation
// typed item by item and handed to the order closing screen, which saves it. Its rules live in uEncomendasJuxPedido
// (the stored order: open mark, re-opening, cancelling) and uEncomendasJuxRegras; the item list in the section below.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "encomendas/uEncomendasJuxEntrada.h"
#include "encomendas/uEncomendasJuxRegras.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uCupomEntrada.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasFechar.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uFrmVendasProduto.h"
#include "vendas/uFrmVendasPromocoes.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace cadastros {
class TfrmPesquisaDeVendas;
class TProdConsCodBarra;
}

namespace encomendas {

class TfrmEncomendasJux;
struct TEncomendaCabecalho;

// What the screen reaches of the subsystems above it; the program's list of subsystems sets it. Unset, the
// screen has none of it.
struct TEncomendasJuxGanchos {
    // The shared full closing screen of the sale: made when missing with its operator (the logged-in user) at
    // the show, freed when the screen closes.
    std::function<void()> FecharVendaCriar;
    std::function<void()> FecharVendaLiberar;
};
TEncomendasJuxGanchos& EncomendasJuxGanchos();

// The table tab of the order on screen.
extern std::string vComanda;

class TfrmEncomendasJux : public TForm {
public:
    explicit TfrmEncomendasJux(TComponent* AOwner);
    ~TfrmEncomendasJux() override;

    // The screen kind, set by the caller before the show ("Encomenda", "LocacaoReserva").
    std::string pForm_TipoTela;
    // The order to re-open at the show (empty: a new order); set when that order was closed with OK.
    std::string pAbrirPedido;
    bool pAbrirDescModif = false;
    // The kind's title word, the order being opened or printed, and the header of the re-opened order
    // (vAbertoPedido empty for a new order).
    std::string vTela_Nome, FPedido;
    std::string vAbertoPedido, vAbertoCodForn, vAbertoClie01Nome, vAbertoObsp1, vAbertoVendedor, vAbertoCondicao,
        vAbertoTpg, vAbertoEntrEndereco, vAbertoEntrContato, vAbertoEntrFone;
    TDateTime vAbertoDta_Proc = 0, vAbertoDta_Producao = 0;
    Currency vAbertoDesconto, vAbertoFrete;  // the discount carries the freight
    Currency vAbertoEntrQtDiaria, vAbertoEntrKm, vAbertoEntrTaxaEntrega;
    int vAbertoCliePromoId = -1;
    // The order merged into this one (restaurant stores).
    std::string vUnificarPedido;
    // Return mode and gift mode for the next item; the product field's colours saved at creation.
    bool pF5Press = false, pF6Press = false;
    TColor pEdProdutoColor = clWindow, pEdProdutoColorFont = clWindowText;
    // Who authorised the last item discount, a discount changed, an authorisation request accepted: they travel
    // from one opening of the discount dialog to the next until the screen's reset.
    std::string vCodUsr_DescNoItem;
    bool vDescModif = false;
    bool vFrmWebPedirAutorizacao = false;
    // The items were typed on the screen by product code: the closing's installments are made again from the
    // condition, not loaded from the order.
    bool bCodProd = false;
    // Sum of the items' maximum discounts (PARAM_DESC_PROD_MAX of each row); the quick closing writes it back
    // rounded to cents.
    Currency TotalDoDescProdMax;
    // The open-order search and, in a restaurant store, the merge search; owned by the screen.
    cadastros::TfrmPesquisaDeVendas* vFormPesquisaAbrirEncomendas = nullptr;
    cadastros::TfrmPesquisaDeVendas* vFormPesquisaUnificarPedido = nullptr;
    // The payment conditions of the front till (pagto, PERCENTUAL, PROMOCAO, DESCR).
    TClientDataSet cdsCOND01;

    // Caption bar, tool bar, product panel.
    TPanel *pnlCaption, *Panel7;
    TLabel* lblPnlCaption;
    TSpeedButton *btnClose, *TbNovo, *TbExcluir, *btnTabelaPreco, *TbDevolucao, *btnBrinde, *btnUnificarPedido,
        *btnDescProd, *TbCancelar, *BtnAbrirEncomenda, *btnContratoImprimir, *btnEncomendaImprimir, *TbCadClie,
        *btnSair, *BtnConsulta;
    TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4;
    TImage* imgLogo;
    TPanel *pnlCodigoDoProduto, *pnlProduto;
    TLabel *lblUltimaVenda, *Lbl_Placa, *lblVendedor, *LblMenuFiscal;
    // The counter panel (seller, customer, event dates) and the table-tab panel.
    TPanel *pnlBalcao, *pnlBalcaoClie01, *PnlLocacaoReserva, *pnlComanda;
    TEdit *BCodVendedor, *BVendedor, *BCodClie, *BCliente, *edtComanda;
    TSpeedButton* btnClie01Pesquisar;
    TDateEdit *EdtDataEventoIni, *EdtDataEventoFim;
    TButton *BtnBalcaoOK, *btnComandaOK;
    TLabel* lblComanda;
    // The customer code when the field was entered or last accepted.
    std::string BCodClie_Old;

    // Item list and totals
    // The order on screen: the list CupomFiscal shows the coupon model Cupom (one column map with the sales
    // screen); the totals are the model's.
    vendas::TCupomFiscal Cupom;
    TListView* CupomFiscal = nullptr;
    // The per-product and promotion tables in the one layout of the sales dialogs that edit the list.
    vendas::TFrmVendasTabelas Tabelas;
    TVirtualTable &cdsMovi01 = Tabelas.cdsMovi01, &CdsProd01PromoTmp = Tabelas.CdsProd01PromoTmp,
                  &cdsProd01_Promo = Tabelas.cdsProd01_Promo, &cdsProd01_PromoDesc = Tabelas.cdsProd01_PromoDesc,
                  &cdsProd01NP = Tabelas.cdsProd01NP;
    TClientDataSet cdsAmbiente;
    TVirtualTable cdsProd01Foto;
    TClientDataSet cdsPagto;
    Currency& TotalDoCupom = Cupom.Totais.TotalDoCupom;
    Currency& TotalDaQuantidade = Cupom.Totais.TotalDaQuantidade;
    Currency& TotalDoCupomNormal = Cupom.Totais.TotalDoCupomNormal;
    Currency& TotalDoCupomPromocao = Cupom.Totais.TotalDoCupomPromocao;
    Currency& TotalDoCupomSoNormal = Cupom.Totais.TotalDoCupomSoNormal;
    Currency& TotalDoCupomSoPromocao = Cupom.Totais.TotalDoCupomSoPromocao;
    Currency& TotalDoDescPorPromo = Cupom.Totais.TotalDoDescPorPromo;
    TLabel *lbTotalDoCupom = nullptr, *lbTotalPromocaoDesconto = nullptr, *Edt_DescProdMax = nullptr,
           *Edt_DescBc_Usuario = nullptr, *lblQt = nullptr, *LblTitleEncomenda = nullptr;
    TImage* ImgProd01_Foto = nullptr;
    TSpeedButton *btnQtUpdateMais = nullptr, *btnQtUpdateMenos = nullptr;
    TShape* shpQtUpdateMenos = nullptr;
    // The product field and its panel's text, made with the item entry's panel; nullptr until then.
    TEdit* edProduto = nullptr;
    TLabel* lblProduto = nullptr;
    // The multiplier of the next item.
    Currency Quantidade = Currency(1);
    // The ambient of the items being entered, and the price table chosen (0: none).
    std::string vAmbienteSelecionado;
    int vPedi01IdTab = 0;
    std::string vPedi01IdTab_Nome;
    // The product fields the loading of an order sets for each item, as the item entry reads them.
    std::string vProd01_Codigo, vProd01_Descr, vProd01_Refe, vProd01_Un, vProd01_ControlarLote, vProd01_RegistroMS,
        vProd01_FarmRec, vProd01_FarmUso;
    double vProd01_Estoque = 0, vProd01_QtdaEmb = 0;
    Currency vProd01_MdMedio, vProd01_Promocao;
    TDateTime ldtINIPROM = 0, ldtFIMPROM = 0;
    // The rest of the product being entered: rental stock, sale price, price-table price, cost, quantity-tier
    // promotion (-1: the store's price row governs), largest discount as a fraction, article, DB and parent texts.
    Currency lcEstoqueLocacaoLoja, lcVENDA, vTabPreco, lcCUSTO;
    int vProd01_PromoId = -1;
    double lcDescProdMax = 0;
    std::string vProd01_Artigo1, vProd01_DB1, vProd01_Dtec1_1;

    // Item entry
    // Reads the product of the resolved key (or of the field's text as a barcode) and adds it, or its kit's
    // components; pTipo 0 sold, 1 exchange. True when something was added.
    bool PesquisarProduto(TForm* pChamadoPeloForm, cadastros::TProdConsCodBarra& pProd, int pTipo);
    // Adds the product being entered as one item, after its checks; nothing half-added on a refusal.
    void AdicionarItem(cadastros::TProdConsCodBarra& pProd, int pTipo, const std::string& pLoja,
                       const std::string& pNumero, const std::string& pCodProd);
    // The lot and prescription of a lot-controlled product; false when the lot screen was cancelled.
    bool Qtda01LotePesquisa(const std::string& pCodProd, const std::string& pNumero, std::string& pUsoProlongado,
                            std::string& pDPrescrMed, std::string& pNNotifMed, std::string& pCid,
                            std::string& pPrescritor, std::string& pIdLote, const std::string& pControlarLote);
    // A scale barcode of the store's layout sets the quantity; a price label answers its price.
    Currency ValorPrecoDoPeso(const std::string& pCodBarra, Currency pPrecoUnitario);
    double ProcuraGridQtProdPedido(const std::string& pCodProd, const std::string& pNumero) const;
    double CupomFiscal_VerQtdades(const std::string& pCodigo) const;
    static std::string Prod01_EstoqueCodigo(const std::string& pCodigo) { return pCodigo.substr(0, 8); }
    void Prod01_EstoqueUsr(const std::string& pCodigo, const std::string& pUsuario);
    void vT5IgualT1_List_Ini();
    void vT5IgualT1_List_Add(const std::string& pCodigo, const std::string& pDescr);
    void TbExcluirxClick(TObject* Sender);
    void btnUnificarPedidoClick(TObject* Sender);
    // Adds the entry to the first row of its key (while the TEF homologation box is ticked or the store sells at
    // wholesale prices); false when there is none and the entry goes on.
    bool ItemLinhaExistenteSomar(int pTipo, Currency pPreco, cadastros::TMovi01_DescontoTipo& pDescontoTipo);
    // Prices and totals of the item being entered.
    Currency Prod01_PrecoBase();
    Currency Prod01_PrecoPromocao();
    Currency PrecoPromocaoAplicar(cadastros::TMovi01_DescontoTipo& pTipo, Currency pPromocao, Currency pPreco);
    Currency Prod01_PrecoAtacado(cadastros::TMovi01_DescontoTipo& pTipo, Currency pPreco, Currency pQtdade);
    // The tier's percentage (or fixed price) the quantity reaches in a quantity-tier promotion in force, 0 without.
    Currency PromoDescPercentual(int pPromoId, Currency pQtdade);
    // The quantity added to its promotion and every row of that promotion re-priced at the tier reached.
    bool PromocaoPorQuantidadeAplicar(const std::string& pTipoTela, int pPromoId, Currency pQtdade);
    void TotaisItemSomar(const vendas::TCupomLinha& pLinha, double pDescProdMaxFracao);
    // The components of a kit product entered as items of their own; false when the product is entered as one item,
    // or when the kit was abandoned (a stock question refused: KitAbandonado, nothing entered).
    bool KitExpandir(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                     const std::string& pUn, cadastros::TProdConsCodBarra& pProd, int pTipo);
    bool KitAbandonado() const { return m_kitAbandonado; }
    void vMovi01KitList_Ini();
    void vMovi01KitList_Add(const vendas::TKitItem& pItem);
    // The components of the kit being expanded, and the kits expanded in the order on screen.
    std::vector<vendas::TKitItem> vMovi01KitList;
    int vMovi01KiTSeq = 0;
    // "Tabela de Preços": the table chosen re-prices the list.
    void btnTabelaPrecoClick(TObject* Sender);
    // The table tab's merge of a restaurant store: another tab's open order, printed and authorised by a
    // supervisor, appended to the list; true when merged.
    bool PedidoUnificar();
    // The query of the product search: by code and grade, the store's prices and, in the reservation kind, the
    // event period of the counter panel.
    TEncomendaProdutoBusca ProdutoBusca() const;

    // Appends the items of the open order Pedido; false, with nothing of it left in the list, when they could not
    // be read.
    bool CarregarListView(const std::string& Pedido);
    // Joins the rows of equal item key (the list sorted by its first column).
    void OrganizaQtdades();
    // The returned-equals-sold message of the last join; true when it showed one.
    bool vT5IgualT1_List_Msg();
    void MostralbTotalDoCupom(Currency pTotalDoCupom, Currency pTotalDaQuantidade);
    void PreeecheLabelTotalDescontoProd(Currency pTotDesc);
    // The price confirmation dialog; OK takes the typed price.
    void ConfirmaPreco(Currency& Preco);
    // False, after saying why, when the multiplier is above the store's limit.
    bool VerificaQuantidade();
    void QuantidadeDefinir(bool pLimparProduto, Currency pQuantidade);
    // "+", "-" or "=" (shown again).
    void QuantidadeAjustar(const std::string& pOperacao);
    void TituloAtualizar(const std::string& pAmbiente);
    // The product's photo (from the cache, else read with q); "-1" clears it.
    void Prod01_FotoMostrar(TIBCQuery& q, const std::string& pCodProd);
    // The row of an item: a line of the list and its share of the totals.
    void CupomFiscal_AddListView(vendas::TCupomEntrada& pEntrada, bool pDoPedido);
    // The stock seen of an item key and who let it be sold beyond it.
    void Prod01_EstoqueAdd(const std::string& pCodigo, const std::string& pUsuario, double pEstoque);
    bool Prod01_EstoqueLocate(const std::string& pCodigo, double& pEstoque, std::string& pUsuario) const;
    // The quantity listed under a quantity-tier promotion, and a dated promotion met.
    void CdsProd01PromoTmp_Somar(int pPromoId, Currency pQtdade);
    void cdsProd01NP_Registrar(const std::string& pCodProd, Currency pPromocao, TDateTime pIni, TDateTime pFim);
    void cdsProd01_PromoLimpar();
    void CupomFiscalCustomDrawItem(TObject* Sender, int Item, TColor& Fundo, TColor& Fonte);
    void cdsMovi01BeforePost(TDataSet& DataSet);
    void cdsProd01_PromoAfterPost(TDataSet& DataSet);
    void cdsProd01_PromoAfterDelete(TDataSet& DataSet);
    void cdsProd01_PromoAfterScroll(TDataSet& DataSet);
    void btnQtUpdateMaisClick(TObject* Sender);
    void btnQtUpdateMenosClick(TObject* Sender);
    // Makes the list's controls and datasets (called once by the constructor).
    void ListaCriar();

    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Re-opens the open pre-sale order pPedido (empty: the one chosen in the open-order search): its open mark
    // taken over, its header into the vAberto fields, its items into the list and the order marked open on this
    // screen. Another kind of order, or none, leaves the screen on a new order.
    void EncomendaAbrir(const std::string& pPedido);
    // Back to a new order, the identification asked when pPedir: the open mark of a re-opened order released.
    void TelaLimpar(bool pPedir = false);
    // Asks who the next order is for (the counter panel, or the table tab on a scale station or in a restaurant).
    void IdentificacaoPedir();
    void BalcaoPainelMostrar();
    // The tool bar's buttons for the kind and the list, then laid out.
    void BotoesAtualizar();
    // The visible tool bar controls packed left to right in their fixed order.
    void BotoesAlinhar();
    void BtnUnificarPedidoAtualizar();
    // The table tab of the order on screen.
    void ComandaDefinir(const std::string& pComanda);
    // The customer check of the counter panel: an active customer, one with overdue receivables only with a
    // supervisor's authorisation; false, the code focused, otherwise.
    bool ClienteValidar(const std::string& pCodigo);
    // Brings the list's last row into view.
    void ListViewSelecionaUltimo();
    // Clicks on the list, the product panel and the tool bar give the product field the focus.
    void pnlCodigoDoProdutoClick(TObject* Sender);
    // The totals recomputed from the rows and shown; the payment preview refreshed.
    void TotaisRecalcular();
    void AtualizaFormaDePagto();

    void TbNovoClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbDevolucaoClick(TObject* Sender);
    void btnBrindeClick(TObject* Sender);
    void btnDescProdClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void BtnAbrirEncomendaClick(TObject* Sender);
    void btnEncomendaImprimirClick(TObject* Sender);
    void btnContratoImprimirClick(TObject* Sender);
    void TbCadClieClick(TObject* Sender);
    void BtnConsultaClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void LblMenuFiscalClick(TObject* Sender);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void BCodVendedorEnter(TObject* Sender);
    void BCodVendedorKeyPress(TObject* Sender, Char& Key);
    void BCodClieEnter(TObject* Sender);
    void BCodClieExit(TObject* Sender);
    void BCodClieKeyPress(TObject* Sender, Char& Key);
    void btnClie01PesquisarClick(TObject* Sender);
    void BtnBalcaoOKClick(TObject* Sender);
    // The table tab typed ("Ok" of its panel, or Enter in its field).
    void btnComandaOKClick(TObject* Sender);
    void edtComandaKeyPress(TObject* Sender, Char& Key);

private:
    void CabecalhoMostrar(const TEncomendaCabecalho& pCabecalho);
    // The product field's mode for the next item, and its colours.
    void ModoDefinir(TEncomendasJuxModo pModo);
    // The seller typed (or chosen) into the counter panel; pOrigem: the control whose key asked (the seller
    // field, the panel's OK). False when no seller was found or chosen.
    bool VendedorPesquisar(TObject* pOrigem);
    // The product typed into the product field.
    void ProdutoEntrar();
    // The product fields taken from what the search read.
    void ProdutoCamposDefinir(const TEncomendaProduto& pProduto);
    // The item was read from a scale barcode (the lookup's answer for the item being entered).
    bool m_codBalanca = false;
    std::string m_codBarra;
    // The order search of the print and contract actions, shown over the screen; false when nothing was chosen.
    bool PedidoPesquisar(std::string& pPedido, bool pExcluir);
    void ProdutoFocar();
    core::TMoldura Moldura;
    // A seller lookup is running (its dialog may be up): no second one.
    bool vfrmPesquisaDeVendedoresAtivos_Aberto = false;
    // A customer check is running: the focus its boxes move starts no second one.
    bool m_clienteVerificando = false;
    // Item list and totals: the stock list of the item keys (stock, user).
    std::map<std::string, std::pair<double, std::string>> m_estoques;
    vendas::TCupomVisto m_cupomVisto;
    void ProdutoLimpar();
    // Shows the rows of Cupom that changed.
    void CupomMostrar();
    // Prices and promotions: the sales screen's quantity-tier routines over this screen's tables, made at first use;
    // the payment preview's rows last written; a kit given up at its stock question.
    vendas::TFrmVendasPromocoes& Promocoes();
    std::unique_ptr<vendas::TVendasPromocoesValores> m_promocoesCampos;
    std::unique_ptr<vendas::TFrmVendasPromocoes> m_promocoes;
    std::vector<vendas::TPagtoLinha> m_pagtoMostrado;
    bool m_kitAbandonado = false;
};

extern TfrmEncomendasJux* frmEncomendasJux;

// The sums of the discount (with the freight) and of the freight of the orders re-opened since the last show.
extern Currency vPedidosDesconto, vPedidosFrete;

// The screen ("Encomenda") made into frmEncomendasJux when missing and shown modally over pDono on the order
// pPedido; answers pAbrirDescModif. The caller frees it.
bool EncomendasJux_AbrirPedido(TForm* pDono, const std::string& pPedido);

} // namespace encomendas
