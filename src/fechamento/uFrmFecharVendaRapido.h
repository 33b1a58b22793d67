// uFrmFecharVendaRapido.h - the quick closing screen, made in place of the full one when the store closes sales
// quickly. Its payment rows mirror themselves into the sale's recovery file; the rest of its payments and saving
// come with the quick closing work.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaTotais.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uDmPedido.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendasCupomPresente.h"
#include <memory>
#include <string>

namespace fechamento {

class TFrmFecharVendaRapido : public TForm {
public:
    explicit TFrmFecharVendaRapido(TComponent* AOwner);
    ~TFrmFecharVendaRapido() override;

    std::string pForm_TipoTela;
    int vOperador_Tmp = 0;
    // The recovery file of the sale; set by the caller.
    vendas::TFrenteDeCaixa_ArqAutoSave_File vArqAutoSave = vendas::tFileFrenteDeCaixa;
    // Set by the sales screen with the sale: its total, who authorised the item discounts, the price table, the
    // order, the tab and the campaign discount.
    Currency TotalCupomTmp;
    std::string vCodUsuario_Desconto, FPedido, vNumNota;
    int vPedi01IdTab = 0;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    // Customer and condition: read back when the closing is left unfinished.
    TEdit *edCodClie, *CodCondicao;

    // One row per payment taken, posted by whoever takes the payment.
    TVirtualTable cdsFormaPagamento;
    // The payments of an interrupted sale, read back from its recovery file before the screen is shown.
    TVirtualTable cdsRece01Reopen;

    // Every post of a payment row: the cancelled amount, and the row's recovery line.
    void cdsFormaPagamentoBeforePost(TDataSet& DataSet);
    // Once the sale is saved, its recovery file is emptied.
    void VendaSalva_ArqAutoSaveLimpar();

    // TEF
    // The operator's message of the TEF: its label, its panel and the message area around it.
    TPanel* pMensagem = nullptr;
    TPanel* pMensagemOperador = nullptr;
    TLabel* lMensagemOperador = nullptr;

    // Card on the cash desk's terminal (payment document kind 121): its payment dialog, and once the payment was
    // approved or confirmed a payment row numbered pNroItem with the intent's id as NSU. True when taken.
    bool FormaPagamento_MaquinaCartao(int pNroItem, const std::string& pTipoDoc, const std::string& pNomeCliente,
                                      Currency pValor, int pQtParcelas);

    // ---- item list, CFOP and buyer rules, totals, discount and freight
    // Controls and fields of the screen these read (made by the layout; those it lacks are made here).
    TEdit* Condicao = nullptr;
    TEdit* seValorPago = nullptr;
    TCurrencyEdit *TotalBruto = nullptr, *edDesconto = nullptr, *VlFrete = nullptr, *TotalLiquido = nullptr;
    TLabel* Lbl_AcrecDesc = nullptr;
    TSpeedButton* BtnDescPercParaValor = nullptr;
    TCurrencyEdit *edTroca_CreditoDisponivel_Valor = nullptr, *edTroca_CreditoDisponivelNF_Valor = nullptr,
        *edMarketingDesconto = nullptr, *edVlConcedidoDisponivel_ValorMax = nullptr,
        *edVlConcedidoDisponivel_Valor = nullptr, *edCrmBonus_Valor = nullptr, *TotalBrutoBcDesc = nullptr,
        *edTroca_CreditoDisponivel_ValorMax = nullptr;
    TPanel* pnlRetornoPelaCampanha = nullptr;
    TCurrencyEdit *VrPago = nullptr, *Troco = nullptr;
    TCheckBox* cbCupomPresente = nullptr;
    bool vFrmEncomendas_CalcDesconto = false;
    int vCliePromoCampanhaId = -1;
    Currency vCliePromoCampanhaDesc;
    Currency vOldValorNumerico;
    double vCond01Percentual = 0;
    Currency TotalDoDescUsuarioMax;
    Currency vTotalVlBonusPoProd01, vTotalVlBonusPoProd01Liquido;
    TFecharVendaCliente vTmpClie01;
    bool vFidelidadeBonusRecuperado = false;
    std::string vLblAcrecDesc = "Desconto";
    Currency vConv_SomaDesc, vConv_TDesconto;
    Currency vBrutoComDiariaMaisTaxas;
    Currency vTotalLiquidoCredAbat;
    TDateTime vPedi01Data = 0;
    std::string vTmpArea = "001";
    bool vTmpConsignado = false;
    void CodCondicaoExit(TObject* Sender);

    // The sale's items, rebuilt at every show from the sales screen's list, with the gift-receipt list and the
    // exchange list of the returned items. The return closing calls it for its exchange list.
    TVirtualTable cdsMovi01;
    std::unique_ptr<vendas::TFrmVendasCupomPresente> vFormVendasCupomPresente;
    TFecharVendaTroca Troca;
    Currency& vTroca_Vlr = Troca.vTroca_Vlr;
    Currency& vTroca_Qt_Volumes = Troca.vTroca_Qt_Volumes;
    std::string& vTroca_Lista = Troca.vTroca_Lista;
    bool Movi01List(TForm* pChamadoPeloForm);
    void TrocaLista_Ini();
    void TrocaLista_AddTitulo(TForm* pChamadoPeloForm);
    void TrocaLista_AddItem(TForm* pChamadoPeloForm, const std::string& pCodigo, Currency pTotal, Currency pPreco,
                            double pQtdade, const std::string& pDescr);
    void cbCupomPresenteClick(TObject* Sender);
    // An area with exactly one condition fixes it.
    void Condicao_UnicaDaArea();
    // The gross of a quote or rental: the total handed over.
    Currency Locacao_TotalBruto(const std::string& pCondicao);

    // The buyer and the fiscal operation.
    bool NFCeGravar_NFePrint();
    bool VendaParaForaDoEstado();
    std::string Pedi01Banco();
    std::string RetornaCfop(const std::string& pArea, const std::string& pMarcaEcf, const std::string& pCst,
                            const std::string& pUFLoja, const std::string& pUFCliente);
    bool CpfNaNota(TWinControl* pDono, const std::string& pCnpjCpf, shell::TFrmVenda_CpfNaNota& pModo,
                   Currency pValor);

    // Totals.
    void TotalBrutoCalcular();
    void TotaisCalcular();
    void TrocoCalcular();
    void Cond01Aplicar();
    Currency DescontoPelaCondicao(const std::string& pCodCondicao);
    void LblAcrecDescAtualizar();
    void DescontoHabilitar(bool pHabilitar);
    void DescontoHabilitarPorParametro(bool pBloqueado);
    void edDescontoEnter(TObject* Sender);
    void edDescontoExit(TObject* Sender);
    void edDescontoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edDescontoKeyPress(TObject* Sender, Char& Key);
    void BtnDescPercParaValorClick(TObject* Sender);
    void VlFreteEnter(TObject* Sender);
    void VlFreteExit(TObject* Sender);
    // The tests of a raised discount: its value, then the one ceiling the store's switches choose.
    bool DescontoConferir();
    bool DescontoProdMaxConferir();
    bool DescontoUsuarioMaxConferir();
    bool DescontoCondicaoMaxConferir();

private:
    void TefCriar();
    // The totals' controls the layout lacks, and their events.
    void TotaisCriar();
    TFecharVendaDescontoEntrada DescontoEntrada();
    TFecharVendaAutorizador DescontoAutorizador();
    void DescontoResposta(const TFecharVendaDescontoResposta& r);
    using TDescontoTeto = bool (*)(const TFecharVendaDescontoEntrada&, const TFecharVendaAutorizador&,
                                   TFecharVendaDescontoResposta&);
    bool DescontoTetoConferir(TDescontoTeto pTeto, bool pSoComDesconto);
    bool m_autorizando = false;  // a prompt is open over the screen: the box's exit is not the cashier's
};

extern TFrmFecharVendaRapido* FrmFecharVendaRapido;

// The recovery line of the payment row where the table stands.
vendas::TArqAutoSaveRece01 FormaPagamento_Rece01(TDataSet& pTabela);

} // namespace fechamento
