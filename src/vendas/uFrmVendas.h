// uFrmVendas.h - the sales screen "Frente de Caixa": the till's form, its start, reset and states. The open sale is
// the coupon model (uCupomFiscal); the list on the screen shows it.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uDmPedido.h"
#include "vendas/uCupomEntrada.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasFechar.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uFrmVendasPromocoes.h"
#include "vendas/uFrmVendasProduto.h"
#include "vendas/uVendasBotoes.h"
#include "vendas/uVendasConvenios.h"
#include "vendas/uVendasCupomTabelas.h"
#include "vendas/uVendasTela.h"
#include <memory>
#include <string>
#include <vector>

namespace cadastros {
class TfrmPesquisaDeVendas;
}
namespace fidelidade {
class TfrmVendasFidelidade;
class TFrmVendas_Clie01PromoCart;
}

namespace vendas {

// The item being entered, from its lookup to its rows: what AdicionaItem decides and hands to the merge and the
// row writers.
struct TVendasEntrada {
    TFrmVendasOperacaoTipo Operacao = fVender;
    bool CodBalanca = false;
    cadastros::TMovi01_DescontoTipo Tipo = cadastros::tdSemDesc;
    std::string CodigoEntrada, Codigo;
    Currency Preco, Bruto, Custo, Promocao, DescProdMax;
    std::string IdLote, Prescritor, Cid, NNotifMed, DPrescrMed, UsoProlongado, PedidoTroca;
};

// One value per payment condition of the screen, sized when the screen loads its conditions.
extern std::vector<Currency> vVetorCondicoes;

// The screen's controls are its tela (uVendasTela); the handlers are the form's.
class TfrmVendas : public TForm, public TVendasTela {
public:
    explicit TfrmVendas(TComponent* AOwner);
    ~TfrmVendas() override;

    // The open sale.
    TCupomFiscal Cupom;
    TClientDataSet cdsPagto, cdsCOND01;
    TVirtualTable cdsProd01Foto, cdsCupomPedi01, cdsCupomMovi01, cdsCupomRece01, cdsCupomRece01CplTEF, CdsTmpMovi01;
    TFrmVendasTabelas Tabelas;
    TVirtualTable &cdsMovi01, &cdsProd01NP, &CdsProd01PromoTmp, &cdsProd01_Promo, &cdsProd01_PromoDesc, &cdsPedi01Sel;
    TQPlaca QPlaca;
    TFrmVendasPreVenda PreVenda{Tabelas, QPlaca};
    // The order of the open pre-sale: the pre-sale side keeps it.
    std::string& FPedido = PreVenda.FPedido;

    // Screen state.
    std::string pForm_TipoTela = "VendaFrenteCaixa";
    // Run mode "Consignado": the screen opens straight into the consignment return.
    bool vModoConsignado = false;
    std::string vDefaultCaption, vGrid_Nome, vloja;
    bool pF5Press = false, pF6Press = false;
    TColor pEdProdutoColor = clWindow, pEdProdutoColorFont = clWindowText;
    bool vFormDescricaoComRefe = false;
    int vPedi01IdTab = 0;
    std::string vPedi01IdTab_Nome;
    bool vDescModif = false, vEncomenda_DescModif = false, vFrmWebPedirAutorizacao = false;
    std::string PedidoEspecial, vCodUsr_DescNoItem, vOrcamentoUltimo;
    shell::TFrmVenda_Convenio ConvSelecionado = shell::cNDA;
    // The benefit programs' parts of the coupon lines, under the program chosen.
    TVendasConvenios Convenios{Cupom, CdsTmpMovi01, ConvSelecionado};
    // The type-"X" campaign entry remembered for the sale.
    cadastros::TMovi01_DescontoTipo vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo = cadastros::tdSemDesc;
    std::string vFrenteDeCaixaDescCampEmProm_TipoX_Produto;
    int vFrenteDeCaixaDescCampEmProm_TipoX_Id = -1;
    Currency vFrenteDeCaixaDescCampEmProm_TipoX_Desconto;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    // The gift vouchers of the sale: those taken back (order "|" sequence, and their values, negative) and the last
    // sequence sold.
    std::vector<std::string> vValePresenteVirtual_DevolverNr;
    std::vector<Currency> vValePresenteVirtual_DevolverValor;
    std::string vValePresenteVirtual_VenderNumeroUltimo;
    // Purchase import, consigned return, gift vouchers and the pending-documents message.
    // The consignment being returned in this sale, and the screen's consignment-return dialog (made with the
    // screen, owned by the application, released when the screen closes).
    std::string vPedidoConsignadoDelvolver;
    // Which sale the screen holds: counted up at each new one, so a closing knows a sale it saw before.
    int vVendaSerie = 0;
    TForm* vConsignadoDelvol = nullptr;
    void ConsignadoDelvol_Criar();
    void ConsignadoDelvol_Liberar();
    // The store's documents pending from contingency, counted once on an NFC-e station (every cash desk).
    void PendenciasNFCe_Contar();
    // True, or on a fiscal-printer station with the TEF homologation switch and no open coupon, the opening of
    // the fiscal coupon.
    bool CupomAbrirVerificar();
    void BtnImportaCompraClick(TObject* Sender);
    // The consignment-return dialog over the screen; confirmed with an order, its customer and seller go to the
    // header copy and each kept item is typed into the product field (quantity "*", code Enter).
    void btnDevolverConsignadoClick(TObject* Sender);
    void btnValePresenteVirtualClick(TObject* Sender);
    // The pending-documents text from the counts; the timer's tick shows it blinking, or hides its panel.
    void MsgNFCe_Atualizar();
    void TimerMsgNFCeTimer(TObject* Sender);
    int vKitSequencia = 0;
    Currency Quantidade = Currency(1);
    // The multiplier was typed before "*" (a weight, for a product sold by weight); cleared with every new one.
    bool vQuantidadeDigitada = false;
    // Last photo shown; "-1" for none.
    std::string vProd01FotoAtual = "-1";

    // Start, reset and states.
    // The screen's life: made with its own dialogs, brought forward when painted, laid out when resized; leaving
    // is asked first (grouped orders, a sale on the quick closing), closing releases what the showing made.
    void FormCreate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    // "&Sair": closes with mrClose.
    void btnSairClick(TObject* Sender);
    // "Tamanho da tela" (hidden): the screen's and the list's sizes.
    void Button1Click(TObject* Sender);
    // Dropping the open sale: a logged-in user who has "EXCLUIR" on "frmVendas" confirms pPergunta (250 by 220);
    // any other user needs a supervisor holding that right, prompted with pAutorizacao.
    bool Acesso_ExcluirConfirmar(const std::string& pPergunta, const std::string& pAutorizacao);
    // The dialogs the screen owns from its creation to its destruction.
    std::unique_ptr<fidelidade::TfrmVendasFidelidade> vFormVendasFidelidade;
    std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart> vFrmVendas_Clie01PromoCart;
    std::unique_ptr<cadastros::TfrmPesquisaDeVendas> vFormF8PesquisaDeVendas;
    void FormShow(TObject* Sender);
    void Inicializar(TForm* pChamadoPeloForm, bool pDevolverConsignado_Auto, bool pVendaConcluida);
    void Inicializar_Conv();
    void ControlaBotoes(bool Ativo);
    void TituloAtualizar();
    void Tela_Organizar();
    void ModoDevolucao_Definir(bool pLigar);
    void ModoBrinde_Definir(bool pLigar);
    void MostraMensagemDaTela(TForm* pForm, const std::string& pTipoTela, const std::string& pLoja);
    bool FecharDevolucao_Executar();
    void TbAutenticarClick(TObject* Sender);
    void TbCadClieClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void btnBrindeClick(TObject* Sender);
    // "Atualizar": every grouped order loaded again, in a new sale with the same operator.
    void btnPreVendaAtualizarClick(TObject* Sender);
    void TbDevolucaoClick(TObject* Sender);
    // The multiplier to 4 decimals, shown in lblQt; pLimpar empties the product field.
    void Quantidade_Definir(bool pLimpar, Currency pQuantidade);
    void Quantidade_Definir(Currency pQuantidade) { Quantidade_Definir(true, pQuantidade); }
    // "+" adds 1, "-" takes 1 away down to 1.
    void Quantidade_Botao(char pBotao);

    // The coupon list.
    // Adds the entry's row: a lot asked for when the product needs one, the totals, the order's table and, unless the
    // row carries its price, the promotions; the entry gets back the kind, the price and the lot data.
    bool CupomFiscal_AddListView(TCupomEntrada& pEntrada);
    void cdsMovi01_Alimenta(const std::string& pOp, const std::string& pCodProd, const std::string& pNumero,
                            const std::string& pProd01Descr, const std::string& pProd01Refe, int pProd01PromoId,
                            Currency pPreco, Currency pPCusto, Currency pVenda, Currency pProd01DescProdMax,
                            Currency pProd01Promocao, Currency pQtdade, const std::string& pCod_Artigo);
    void Totais_Recalcular();
    void MostralbTotalDoCupom(Currency pTotalDaQuantidade, Currency pTotalDoCupom);
    void PreeecheLabelTotalDescontoProd(Currency pTotDesc);
    void ListViewSelecionaUltimo();
    void CupomFiscal_Agrupar(bool pSelecionarUltimo);
    Currency CalcVlBonusPorProd01(Currency pQtdade, Currency& pPreco, Currency pVenda);
    // The open sale's total quantity and the total of its items not on promotion.
    Currency TotalDaQuantidade() const { return Cupom.Totais.TotalDaQuantidade; }
    Currency TotalDoCupomSoNormal() const { return Cupom.Totais.TotalDoCupomSoNormal; }
    bool T5IgualT1_Mostrar();
    // Loads a saved order's items into the list; true when every item reached it. pAlterar marks the order as
    // open on this till.
    bool CarregarListView(const std::string& pPedido, bool pAlterar);
    // The list's handlers: a click on a column's title sorts the list (and the recovery file's lines follow it),
    // the comparison of two rows by the sort column, and a row's colours.
    void CupomFiscalColumnClick(TObject* Sender, TListColumn* Column);
    int CupomFiscalCompare(int pLinha1, int pLinha2);
    void CupomFiscalCustomDrawItem(TObject* Sender, int Item, TColor& Fundo, TColor& Fonte);
    void ConsultaQPlaca(const std::string& pPedido);
    // The item rules of the screen's other share: lot and prescription, quantity promotions, campaigns, photo.
    // The lot screen for a product sold by lot ("S") without a lot yet; false when the cashier cancelled it.
    bool LoteEReceitaObter(const std::string& pCodProd, const std::string& pNumero,
                           const std::string& pControlarLote, std::string& pUsoProlongado, std::string& pDPrescrMed,
                           std::string& pNNotifMed, std::string& pCid, std::string& pPrescritor,
                           std::string& pIdLote);
    // The whole-coupon promotion pass for the line's product and grade; true when it ran or was skipped.
    bool CupomPromocoesAplicar(cadastros::TMovi01_DescontoTipo& pDescontoTipo, const std::string& pCodProd,
                               Currency pQtdade, int pPromoId, const std::string& pNumero);
    // The stepped promotion of one id after a quantity change; false stops the addition.
    bool PromocaoEscalonadaAplicar(cadastros::TMovi01_DescontoTipo& pDescontoTipo, int pPromoId, Currency pQtdade);
    // The product's photo from prod01_foto, kept in cdsProd01Foto; "-1" shows none.
    void Prod01FotoMostrar(const std::string& pCodProd);
    // The quantity of an item counted in its stepped promotion's running total.
    void PromocaoQtdeAcumular(int pPromoId, Currency pQtdade);
    Currency PromocaoDescPercObter(int pPromoId, Currency pQtdade);
    // The store's campaign in promotion, loaded when the screen is made.
    void DescCampEmPromCarregar();
    void cdsProd01_PromoDescFilterDefault();
    void cdsProd01_PromoLimpar();

    // The screen's keys (F7: quote reprint) and the quote reprint on the matrix printer Impressora_PRN.
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void ReimprimeOrcamento();

    // Product entry: the product field's keys, a code resolved into the product, its stock and kit.
    void edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    bool PesquisarProduto(TForm* pChamadoPeloForm, cadastros::TProdConsCodBarra& pProd, TFrmVendasOperacaoTipo pTipo);
    // Adds the item held in the product fields: its price, scale label, lot, gift or return, merged into its row or
    // as new rows (whole packs and the rest), each recorded for the pre-sale order. False when nothing was added.
    bool AdicionaItem(cadastros::TProdConsCodBarra& pProd, TFrmVendasOperacaoTipo pTipo);
    Currency PrecoBase();
    Currency DescProdMaxPermitido();
    Currency PrecoPromocao(const std::string& pCodProd);
    void Prod01NP_Registrar(const std::string& pCodProd, TDateTime pIni, TDateTime pFim, Currency pPromocao);
    Currency PrecoPromocaoAplicar(cadastros::TMovi01_DescontoTipo& pTipo, Currency pPromocao, Currency pPreco);
    // The scale label's effect on the pending quantity; false (with the message shown) when it cannot be read.
    bool CodBalancaDecodificar(const std::string& pEtiqueta, Currency pPrecoUnitario, Currency& pResultado);
    Currency PrecoAtacado(bool pCodBalanca, cadastros::TMovi01_DescontoTipo& pTipo, Currency pPreco,
                          Currency pQtdade);
    TVendasAtacadoDivisao AtacadoDividir(const TVendasEntrada& pEntrada, int pLinhasDoItem, Currency pQtdeDaLinha,
                                         Currency pQtdade);
    // Merges the entry into the row of its code where the store works that way.
    enum TItemAgrupado { iaNao, iaAgrupado, iaFalhou };
    TItemAgrupado ItemAgrupar(TVendasEntrada& pEntrada);
    void LinhaParaCdsMovi01(const std::string& pOp, const TCupomLinha& pLinha);
    // The price typed by the cashier where the station confirms prices; false when the entry stops.
    bool ConfirmaPreco(TFrmVendasOperacaoTipo pTipo, Currency& pPreco);
    // A returned item with Venda_F5Pedido: its lot, then the earlier sale it comes from, whose order the code
    // carries (":T=") and whose net price it takes; false when the cashier gave up (the field cleared).
    bool TrocaDaVenda_Escolher(std::string& pCodigo, Currency pQtdade, Currency& pPreco, std::string& pIdLote,
                               std::string& pPrescritor, std::string& pCid, std::string& pNNotifMed,
                               std::string& pDPrescrMed, std::string& pUsoProlongado, std::string& pPedidoTroca);
    std::string RetornaCst(const std::string& pProd01Sit_Trib, bool pIsento);
    void Prod01_EstoqueLocate(const std::string& pCodigo, double& pEstoque, std::string& pUsr);
    void Prod01_EstoqueAdicionar(const std::string& pCodigo, const std::string& pUsr, double pEstoque);
    void Prod01_EstoqueUsuario(const std::string& pCodigo, const std::string& pUsr);
    void Movi01KitListIni();
    bool Movi01KitListAdd(const std::string& pKitCodComp, const std::string& vKitNumComp,
                          const std::string& vKitProd01Descr, const std::string& vKitProd01Refe,
                          const std::string& vKitProd01Un, Currency pKitCusto, double pKitQtdade,
                          Currency pProd01_CustoUn, Currency pProd01_VendaUn, Currency pProd01_PromocaoUn);

    // The product of the item being entered.
    TVendasProduto Produto;
    double vDevi01_QtEmb = 1;
    // The stock of each item code when entered and who let it be sold beyond it.
    TProd01EstoqueLista vListProd01Est;
    // The components of the kit being entered.
    std::vector<TKitItem> vMovi01KitList;
    int vMovi01KiTQt = 0;
    int& vMovi01KiTSeq = vKitSequencia;

    // Benefit programs.
    void Convenios_IniciarVenda();
    // Records one part of a line in the program sale (authorised) and in CdsTmpMovi01; false when the program's
    // data module refused it.
    bool ConvItem_Adicionar(bool pAutorizado, const TCupomLinha& pLinha, Currency pQtdade, Currency pPreco,
                            Currency pPmc, Currency pPrecoClienteAVista, Currency pPrecoClienteAReceber,
                            Currency pSubsidio, Currency pReembolso, Currency pPercDescontoReposicao,
                            Currency pPercComissaoVidalinkReposicao, Currency pDesconto, const std::string& pEan,
                            const std::string& pUn);
    bool Convenio_AplicarAutorizacao();
    bool ConvItens_NaoAutorizadosVerificar();
    bool ConvTrnCentre_Importar();
    bool ConvFuncional_Importar();
    bool ConvEPharma_Importar();
    void MenuEPharmaAdmClick(TObject* Sender);
    int vProd01_PromoId_ULtimo = -1;
    std::vector<int> vProd01_PromoId_List;
    // The store's campaign in promotion: its type, and whether it gives the cheapest item ("N", "P", "T").
    std::string vFrenteDeCaixaDescCampEmProm_Tipo;
    bool vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem = false;
    // The promotion rules of the sale, over the screen's tables, the coupon and the fields above.
    TFrmVendasPromocoes Promocoes{Tabelas, Cupom,
                                  TVendasPromocoesCampos{vProd01_PromoId_ULtimo, vProd01_PromoId_List,
                                                         vFrenteDeCaixaDescCampEmProm_Tipo,
                                                         vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem,
                                                         vFrenteDeCaixaDescCampEmProm_Tipo_Desconto,
                                                         vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo,
                                                         vFrenteDeCaixaDescCampEmProm_TipoX_Produto,
                                                         vFrenteDeCaixaDescCampEmProm_TipoX_Id,
                                                         vFrenteDeCaixaDescCampEmProm_TipoX_Desconto}};
    TVirtualTable& cdsFrenteDeCaixaDescCampEmProm = Promocoes.cdsFrenteDeCaixaDescCampEmProm;
    TVirtualTable& cdsFrenteDeCaixaDescCampEmPromDesc = Tabelas.cdsFrenteDeCaixaDescCampEmPromDesc;

    // Coupon tables for the closing screens and the reprint.
    bool cdsCupomMovi01_ListViewToCds(TForm* pChamadoPeloForm, TCupomFiscal& pItensOrigem, TMemDataSet& pCdsDestino,
                                      const std::string& pPedido);
    bool cdsCupomRece01_ListViewToCds(TForm* pChamadoPeloForm, TMemDataSet& pCdsOrigem, TMemDataSet& pCdsDestino,
                                      const std::string& pPedido);
    bool cdsCupomMovi01_Abrir(TForm* pChamadoPeloForm, TMemDataSet& pCdsMovi01, const std::string& pPedido);
    bool cdsCupomRece01_Abrir(TForm* pChamadoPeloForm, TMemDataSet& pCdsRece01, const std::string& pPedido);
    bool cdsCupomRece01CplTEF_Abrir(TForm* pChamadoPeloForm, TMemDataSet& pCdsRece01CplTEF, const std::string& pPedido);

    // Pre-sale.
    bool AdicionaFisicamente(cadastros::TMovi01_DescontoTipo& pDescontoTipo, TFrmVendasOperacaoTipo pTipoVD,
                             const std::string& pPedido, const std::string& pCodProd, Currency pQtda,
                             Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto,
                             Currency pPercentualPromocao, const std::string& pPromocao, std::string& pIdLote,
                             std::string& pPrescritor, std::string& pCid, std::string& pNNotifMed,
                             std::string& pDPrescrMed, std::string& pUsoProlongado, std::string& pPedidoTroca,
                             std::string& pProd01_Dtec1);
    void Operador_Preparar(bool pLimparOperador);
    void CodigoBarra_PainelMostrar();
    void Comanda_Mostrar(const std::string& pComanda);
    bool Encomenda_Carregar(TForm* pChamadoPeloForm, std::string& pPedido, bool pVerificarAberto,
                            bool pResolverComanda);
    bool Encomenda_PesquisarECarregar(TForm* pChamadoPeloForm, const std::string& pPedido);
    bool Pedi01Sel_LiberarTodos();
    // True without pre-sale, or while the sale is made of one order at most; else false, with the flag after the box.
    bool CdsPedi01SelApenasUmPedido(bool pMostrarMsg);
    void edcodigoBarraKeyPress(TObject* Sender, Char& Key);
    void edOperadorEnter(TObject* Sender);
    void edOperadorKeyPress(TObject* Sender, Char& Key);
    // The code in edOperador names a user who may work in this store; sets sLNomeOperador. pQuery is closed.
    bool Pesquisar_Operador(TIBCQuery& pQuery, bool pMostrarErro);
    std::string sLNomeOperador;
    // "Agrupar-F3": the order recall panel for one more order.
    void BtnEncomendaClick(TObject* Sender);
    // "Alterar": the selected grouped order opened on the orders screen.
    void btnPreVendaAlterarClick(TObject* Sender);
    // "Imprimir": the goods-check ticket of the sale (of an order searched, for the profile WQY).
    void btnPreVendaImprimirClick(TObject* Sender);
    // F4: the open quotes of the business date; the one chosen is loaded into the sale.
    void Orcamentos();
    // The goods-check ticket of the coupon list; true when printed.
    bool PreVendaImprimir_Distribuidora(TForm* pChamadoPeloForm, const std::string& pPedido, Currency pPago,
                                        Currency pDesconto, const std::string& pFone3, const std::string& pFone2,
                                        const std::string& pFone1, const std::string& pNome);
    // The observation of the quote brought in by F4.
    std::string vOrcamentoObs;

    // "&Fechar-F10": hands the sale to the closing screen and, by its answer, starts a new sale, goes on with this
    // one or discards it.
    void TbNovoClick(TObject* Sender);
    // The TRN Centre program's settlement of a sale queried under it (trAcertado when none was made): trFalhou
    // when the printer's counter could not be read (the sale as it was) or the program did not effect the sale
    // (the sale given up, a part effected annulled); trSemItens when the answer left no line.
    TTrnCentreResultado ConvTrnCentre_Efetivar();
    // A new sale after the closing: the order forgotten, the screen reset and enabled, the next operator asked;
    // pAnularTrnCentre also annuls a TRN Centre transaction left pending.
    void Fechamento_NovaVenda(bool pAnularTrnCentre);
    // The recovery file of the open sale.
    TFrenteDeCaixa_ArqAutoSave_File vArqAutoSave = tFileFrenteDeCaixa;

    // The payment conditions of the sale's total.
    void AtualizaFormaDePagto();
    // Zeroes the values of the payment conditions.
    void SetarVetor();

    // Taking back and reprinting: items removed, a returned item entered, the return closed, a saved sale or the
    // printer's last coupon cancelled, F8 reprint; the product search of "..." and the panels' clicks.
    void TbExcluirClick(TObject* Sender);
    void TbFecharDevolucaoClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void Cancelacupom1Click(TObject* Sender);
    void ImprimeCupomFiscal(TForm* pChamadoPeloForm);
    void BtnConsultaClick(TObject* Sender);
    void pnlCodigoDoProdutoClick(TObject* Sender);
    void pnlCaptionMouseDown(TObject* Sender);
    // The tool-bar buttons, pop-up entries and small dialogs: goods check, benefit programs, item discount, price
    // table, quantity buttons and the screens of the other subsystems.
    void BtnConferirClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void btnEPharmaClick(TObject* Sender);
    void btnConvVidalinkClick(TObject* Sender);
    void btnDescProdClick(TObject* Sender);
    void btnTabelaPrecoClick(TObject* Sender);
    void btnQtUpdateMaisClick(TObject* Sender);
    void btnQtUpdateMenosClick(TObject* Sender);
    void BtnValesClick(TObject* Sender);
    void BtnDespesaLojaClick(TObject* Sender);
    void BtnCrediarioClick(TObject* Sender);
    void TbFidelidadeClick(TObject* Sender);
    void btnCupomPresenteClick(TObject* Sender);
    void BtnLocacaoTermoVistoriaClick(TObject* Sender);
    void BtnLocacaoContratoClick(TObject* Sender);
    void LblMenuFiscalClick(TObject* Sender);
    void AdministrativoTEF1Click(TObject* Sender);
    void Estornacupomvinculado1Click(TObject* Sender);
    void Cancelarpedido1Click(TObject* Sender);
    // The sales search of the rental prints: the chosen order, which becomes the screen's while no sale is in
    // progress; false when none was chosen.
    bool Locacao_PedidoEscolher(std::string& pPedido);
    // A program queried before the items: only on an empty list, once per sale; its import when the
    // pre-authorisation opened.
    void Convenio_PreAutorizar(bool pConsultaFeita, const std::function<bool(TDataSet&)>& pAbrir,
                               shell::TFrmVenda_Convenio pConvenio, bool (TfrmVendas::*pImportar)());

private:
    // A row of the entry in the list and its movement; false when either refused it.
    bool Entrada_LinhaAdicionar(TVendasEntrada& e, const std::string& pCodigo, Currency pQtdade, Currency pPreco,
                                Currency pBruto);
    bool Entrada_Gravar(TVendasEntrada& e, const std::string& pCodigo, Currency pQtdade, Currency pPreco,
                        Currency pBruto);
    // The recovery file after a change of the lines: added lines appended, any other change rewrites its items.
    void ArqAutoSave_Acompanhar(const TCupomMudanca& pMudanca);
    bool Pedi01Sel_Adicionar(const std::string& pPedido);
    bool Produto_Carregar(const TVendasProdutoLinha& pLinha, bool pCodBalanca);
    bool Kit_Adicionar(cadastros::TProdConsCodBarra& pProd, TFrmVendasOperacaoTipo pTipo);
    bool CartaoPresente_Verificar(TFrmVendasOperacaoTipo pTipo);
    bool Estoque_Consistir(TFrmVendasOperacaoTipo pTipo);
    void edProduto_Enter();
    // One import of a program's authorised items; pFuncional leaves out the figures that program lacks.
    bool Convenio_Importar(TDataSet& pItens, bool pConsultaFeita, bool pFuncional);
    // The handlers of the tela's controls.
    void ControlesLigar();
    // While the screen is shown it holds the second stack's connection open: every barcode lookup reads through
    // it, and with no user holding it each lookup attached to the database and prepared its statements anew.
    void ConexaoFD_Manter(bool pManter);
    TFDConnection* m_conexaoFD = nullptr;
    // The list view and the recovery file after a change of the lines.
    void CupomMostrar();
    // The code column as wide as the longest code, the description taking the rest of the list's width.
    void CupomColunasAjustar();
    int CupomLarguraDoCodigo(const TCupomLinha& l) const;
    void AplicarVisual();
    TCupomVisto m_cupomVisto;
    // The recovery file follows the lines as last written to it (ArqAutoSave_Sincronizar); while an item is being
    // added and priced (m_arquivoAdiado > 0) it waits.
    void ArqAutoSave_Sincronizar();
    TCupomVisto m_arquivoVisto;
    int m_arquivoAdiado = 0;
    // The rows of the payment-condition grid as last written.
    std::vector<TPagtoLinha> m_pagtoMostrado;
    std::unique_ptr<TDataSetModel> m_modeloPagto, m_modeloPedi01Sel;
    // The row the list was last scrolled to, with the lines' clock then.
    std::pair<int, uint64_t> m_roladoAte{-1, 0};
    bool m_criando = true;
    bool m_organizando = false;
};

extern TfrmVendas* frmVendas;
// The observation of the quote last loaded on the sales screen, for the screens that take the sale over.
extern std::string vOrcamentoAbertoObs;

} // namespace vendas
