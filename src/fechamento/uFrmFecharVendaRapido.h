// uFrmFecharVendaRapido.h - the quick closing screen, made in place of the full one when the store closes sales
// quickly. Its payment rows mirror themselves into the sale's recovery file; the rest of its payments and saving
// come with the quick closing work.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uArqAutoSave.h"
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

private:
    void TefCriar();
};

extern TFrmFecharVendaRapido* FrmFecharVendaRapido;

// The recovery line of the payment row where the table stands.
vendas::TArqAutoSaveRece01 FormaPagamento_Rece01(TDataSet& pTabela);

} // namespace fechamento
