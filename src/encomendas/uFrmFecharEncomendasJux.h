// uFrmFecharEncomendasJux.h - "Fechar encomendas balcão": the closing of a counter order or a rental. The orders
// screen hands it the order (its inputs below) and reads back the modal result and vPedido; what the sale's closing
// reads of it is the net total.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace encomendas {

struct TFecharCliente;

// The inputs the orders screen sets before the show.
struct TFecharEncomendasJuxEntrada {
    // The screen kind ("Encomenda", "LocacaoReserva", "LocacaoDevolucao").
    std::string pForm_TipoTela;
    bool vFrmWebPedirAutorizacao = false;
    std::string vCodUsuario_Desconto, vUnificarPedido;
    // The open order being closed; empty (or "-") for a new order. After an OK: the saved order's number.
    std::string vPedido;
    std::string vNumNota;  // the table tab
    std::string vVendedor, vVend01Nome;
    std::string vCodForn, vClie01Nome, vObsp1, vCondicao, vPedi01_Tpg;
    Currency vBrutoBcDesc, vBruto, vDesconto, vFrete;
    TDateTime vDta_Proc = 0, vDta_Producao = 0;
    Currency vEntr_QtDiaria, vEntr_Km, vEntr_Taxa_Entrega;
    std::string vEntr_Endereco, vEntr_Contato, vEntr_Fone;
    int vCliePromoId = -1;
};

class TFrmFecharEncomendasJux : public TForm, public TFecharEncomendasJuxEntrada {
public:
    explicit TFrmFecharEncomendasJux(TComponent* AOwner);
    ~TFrmFecharEncomendasJux() override;

    // The seller of the order.
    void SetVend01(const std::string& pVendedor, const std::string& pVend01Nome);
    // A copy of the rental screen's items.
    void SetMovi01(TDataSet& pCdsMovi01);
    // Loads the stored order pPedido into the print data; false when it could not be read.
    bool ImprimeCdsAbrir(const std::string& pPedido);
    // Prints the order loaded by ImprimeCdsAbrir; false only when the user gave up the print.
    bool ImprimeEncomendas(const std::string& pPedido);

    // The discount the payment condition pCodCondicao gives on the discountable gross (negative: an increase);
    // the discount on screen when the condition could not be read.
    Currency CalcularAumentoCondicao(const std::string& pCodCondicao);
    // The checks before the save, in their order; false with the message shown and the field focused.
    bool ValidarCampos();
    void BrutoComDiariaCalcular();
    void TotalLiquidoCalcular();
    void DescontoPercentualMostrar();
    // Looks the condition code up (an empty code opens the search); false when none was accepted.
    bool CondicaoLocalizar();
    void DescontoBloquear(bool pBloqueado);

    // ---- customer, seller and technical responsible
    void CodVendedorExit(TObject* Sender);
    void CodVendedorKeyPress(TObject* Sender, Char& Key);
    void btnPesqVendClick(TObject* Sender);
    void EdtRespTecnicoExit(TObject* Sender);
    void EdtRespTecnicoKeyPress(TObject* Sender, Char& Key);
    void BtnRespTecnicoClick(TObject* Sender);
    void edCodClieEnter(TObject* Sender);
    void edCodClieExit(TObject* Sender);
    void edCodClieKeyPress(TObject* Sender, Char& Key);
    void btnPesquisarClick(TObject* Sender);
    void Btn_CadastroClienteClick(TObject* Sender);
    bool ClienteLocalizar();
    bool ClienteCadastrar(TObject* Sender, const std::string& pMensagem);
    void ClienteLimpar();

    // ---- the other fields' steps
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edNome2KeyPress(TObject* Sender, Char& Key);
    void CodCondicaoExit(TObject* Sender);
    void CodCondicaoKeyPress(TObject* Sender, Char& Key);
    void BtnCondicaoClick(TObject* Sender);
    void edDescontoEnter(TObject* Sender);
    void edDescontoExit(TObject* Sender);
    void edDescontoKeyPress(TObject* Sender, Char& Key);
    void BtnDescPercParaValorClick(TObject* Sender);
    void VlFreteEnter(TObject* Sender);
    void VlFreteExit(TObject* Sender);
    void VlFreteKeyPress(TObject* Sender, Char& Key);
    void cbxFormaDePagtoKeyPress(TObject* Sender, Char& Key);
    void cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet);
    void EdtEntrKmExit(TObject* Sender);
    void EdtEntrQtDiariaEnter(TObject* Sender);
    void EdtEntrQtDiariaExit(TObject* Sender);
    void EdtEntrFoneEnter(TObject* Sender);
    void EdtEntrFoneExit(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void LblMenuFiscalClick(TObject* Sender);
    void BitBtnCancelarClick(TObject* Sender);

    // ---- controls
    TNotebook* Notebook1;
    TPage* PagePrincipal;
    TPage* PageMessage;
    TPanel* PnlMsg;

    TLabel* lblVendedor;
    TEdit* CodVendedor;
    TEdit* Vendedor;
    TSpeedButton* btnPesqVend;
    TLabel* LblRespTecnico;
    TEdit* EdtRespTecnico;
    TPanel* PnlRespTecnicoNome;
    TEdit* EdtRespTecnicoNome;
    TSpeedButton* BtnRespTecnico;
    TLabel* lblCliente;
    TEdit* edCodClie;
    TEdit* edCliente;
    TSpeedButton* btnPesquisar;
    TSpeedButton* Btn_CadastroCliente;
    TPanel* pnlBotoesCliente;
    TLabel* lblObservacao;
    TEdit* edNome2;
    TLabel* lblCondicao;
    TEdit* CodCondicao;
    TEdit* Condicao;
    TSpeedButton* BtnCondicao;
    TLabel* lblTotalBruto;
    TCurrencyEdit* TotalBruto;
    TCurrencyEdit* TotalBrutoBcDesc;
    TLabel* Lbl_AcrecDesc;
    TCurrencyEdit* edDesconto;
    TSpeedButton* BtnDescPercParaValor;
    TLabel* lblFrete;
    TCurrencyEdit* VlFrete;
    TLabel* lblMarketingDesconto;
    TCurrencyEdit* edMarketingDesconto;
    TPanel* pnlTotalLiquido;
    TLabel* lblTotalLiquido;
    // "Vr Líquido": the net total the installments of a closed order (other than a quote) must reach.
    TCurrencyEdit* TotalLiquido;
    TLabel* lblFormaDePagto;
    TComboBox* cbxFormaDePagto;

    TPanel* PnlLocacaoDatas;
    TLabel* lblEvento;
    TDateEdit* EdtDataEventoIni;
    TLabel* lblEventoAte;
    TDateEdit* EdtDataEventoFim;
    TLabel* lblEntrQtDiaria;
    TCurrencyEdit* EdtEntrQtDiaria;
    TLabel* lblTaxaEntrega;
    TCurrencyEdit* TaxaEntrega;
    TLabel* lblEntrKm;
    TCurrencyEdit* EdtEntrKm;
    TLabel* lblEntrTaxaEntrega;
    TCurrencyEdit* EdtEntrTaxaEntrega;
    TLabel* lblEntrEndereco;
    TEdit* EdtEntrEndereco;
    TLabel* lblEntrContato;
    TEdit* EdtEntrContato;
    TLabel* lblEntrFone;
    TEdit* EdtEntrFone;
    TSpeedButton* SpeedButton1;

    TPanel* pnlRetornoPelaCampanha;
    TLabel* lblCampanha;
    TDBGrid* DBGrid1;
    TLabel* lblCampanhaDesconto;
    TDBText* lkTipoDesc;
    TDBText* lkDesconto;
    TLabel* lblVendaMin;
    TDBText* VlVendaMin;

    TLabel* LblMenuFiscal;
    TBitBtn* spOK;
    TBitBtn* BitBtnCancelar;
    TSpeedButton* btnClose;

    TPanel* PnlPrincipal_Endereco;
    TLabel* Lbl_Cpf;
    TLabel* Lbl_Endereco;
    TLabel* Lbl_Bairro;
    TLabel* Lbl_Cidade;
    TLabel* Lbl_Uf;
    TLabel* Lbl_Cep;
    TLabel* Lbl_Tele;
    TLabel* Lbl_Tele2;
    TLabel* Lbl_Tele3;

    // The marketing channels: Id, Nome, VlVendaMin, Tipo, lkTipoDesc, Desconto, lkDesconto.
    TVirtualTable cdsClie01Promo_TipoM;
    TDataSource* dsClie01Promo_TipoM;
    // The rental screen's items (SetMovi01).
    TVirtualTable CdsMovi01;
    TIBCQuery Qry_Consulta;

    // ---- state
    std::string vPedidoOrigem;  // the rental order being returned
    Currency vBrutoComDiariaMaisTaxas, vBrutoBcDescComDiariaMaisTaxas;
    Currency vOldValorNumerico;
    std::string vEdCodClieOld;
    bool vRespTecnicoObrigatorio = false;
    bool vCond01ComDescontoOcutar = false;
    bool TMP_frmEncomendasBloqDesconto = false;
    std::string vLblAcrecDesc = "Desconto";
    std::string vQryInicialTIPO_DOC;
    // The payment documents listed in cbxFormaDePagto, in its order (code and kind of each entry).
    std::vector<std::string> vFormaDePagtoCodigos;

    // Saving the order
    // OK: the checks, the save and what follows a saved order; the modal result OK only once it is saved.
    void spOKClick();
    // One save with pTentativas automatic attempts and the question after them, then the PIX receipts and the
    // print; false when not saved (the order stays on screen) or when the PIX receipts failed (saved).
    bool PedidoSalvar(TForm* pForm, int pTentativas);
    // The sale-rating request of the saved order; its answer does not change OK's.
    void AvaliacaoPedir();
    // The discount-authorisation e-mail of an order saved as awaiting it; OK ignores the answer.
    bool AutorizacaoDescontoEmail();
    // The print data of the order just saved, from the screen and the orders screen's list.
    void ImprimeCdsPreencher();
    // The compact text ticket of the order in the print data.
    void ImprimeCupom();
    // The A4 report of the order in the print data.
    void ImprimeRelatorio();
    // The kitchen jobs of the tab's new rows; false when the user declined or a job was not taken.
    bool ImprimeComandaArtigos();
    // The driving-school contract of the order just saved; true when printed.
    bool ImprimeContratoAutoEscola(TForm* pChamadoPeloForm, int pQtCopias);
    // The print step the save logged last: "Impresso" or "Erro ao imprimir" (empty: no print was made).
    std::string vImpressaoPasso;
    // End of saving the order

private:
    void Montar();
    void EntradasLimpar();
    void MarketingCarregar();
    void FormasDePagtoCarregar();
    void ClienteMostrar(const TFecharCliente& c);
    void TaxaEntregaCalcular();
    void FocoPrincipal();
    // A seller's or technical responsible's code left: padded, looked up and its name shown, or both cleared.
    void VendedorConferir(TIBCConnection& pBanco, TEdit* pCodigo, TEdit* pNome, bool pTecnico);
    // The table tab's own confirmation, posted by the show.
    void ConfirmarSozinho();
    TPanel* PnlInferior = nullptr;
    bool m_saindoDoCliente = false;
    std::unique_ptr<TDataSetModel> mdClie01Promo_TipoM;
};

// The payment document chosen: the list's entry, or the order's own when the list is hidden or empty.
std::string TipoDocEscolhido(const TFrmFecharEncomendasJux& f);

// The single instance while the screen exists (may be absent).
extern TFrmFecharEncomendasJux* FrmFecharEncomendasJux;

} // namespace encomendas
