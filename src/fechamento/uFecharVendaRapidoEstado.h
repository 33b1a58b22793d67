// uFecharVendaRapidoEstado.h - what the quick closing holds of the sale between its events: the values the sales
// screen hands in, the state of one showing, the payment rows and the documents offered. The screen inherits it, as
// it inherits its controls, so the plain units of its payments, its preparation and its documents work on it with no
// form in hand.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaRapidoTela.h"
#include "fidelidade/WebServ.CrmBonus.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uArqAutoSave.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace fechamento {

struct TFecharVendaRapidoEstado {
    // ---- handed in by the sales screen before each showing
    std::string pForm_TipoTela;
    int vOperador_Tmp = 0;
    // The recovery file of the sale.
    vendas::TFrenteDeCaixa_ArqAutoSave_File vArqAutoSave = vendas::tFileFrenteDeCaixa;
    // The sale total, who authorised the item discounts, the price table, the order, the ticket and the campaign
    // discount.
    Currency TotalCupomTmp;
    // The gross of a quote or rental: the total handed over.
    Currency Locacao_TotalBruto(const std::string&) const { return TotalCupomTmp; }
    std::string vCodUsuario_Desconto, FPedido, vNumNota;
    // The order an OK saved whose document did not come out (mrAbort): the next showing takes it up with its
    // payments as they were, at the document, while the order exists by its key.
    std::string vPedidoGravado;
    // The sales screen's sale of this showing, and the one vPedidoGravado belongs to.
    int vVendaSerie = 0, vPedidoGravadoVenda = 0;
    int vPedi01IdTab = 0;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;

    // ---- state of the instance and of one showing
    TTeclasRapidasGuarda vTimePress_FX;
    bool vEdCodClieForceFocus = true;
    bool vEmitirNFe = true;
    bool Troca_CreditoDisponivelPesq = false;
    bool vFecharVendaSemNfe = false;
    bool vCodCondicaoHab = true, vVlFreteHab = true;
    bool vFrmEncomendas_CalcDesconto = false;
    cadastros::TCond01 vTmpCond01;
    TVirtualTable vTmpMovi01, vTmpRece01;
    std::string vArqDFePdf, vNFeChave;
    int vCliePromoCampanhaId = -1;
    Currency vCliePromoCampanhaDesc;
    std::string vEdtCodClieOld, vEdtCodCondicaoOld, vedCliente_atual, vCodCondicao_Old;
    Currency vDesconto_Old, vOldValorNumerico;
    double vCond01Percentual = 0;
    int vCond01Pagto = 0;
    std::array<int, 16> vCond01Int{};
    std::string sTipoDoc;
    std::string vPix_TxId, vPix_CupomComprovanteDePagtoText;
    bool vCrediarioPodeVender = true;
    std::string vCrediariolistCampoBranco;
    Currency TotalDoDescUsuarioMax;
    std::string vTmpCartFidel;
    Currency vTmpLimCred, vTmpVlConcedido;
    Currency vTotalVlBonusPoProd01, vTotalVlBonusPoProd01Liquido;
    TFecharVendaCliente vTmpClie01;
    double vVlConcedidoDisponivel_ValorAuto = 0;
    bool vFidelidadeBonusRecuperado = false;
    bool vGravarRece01 = false;
    std::string vLblAcrecDesc = "Desconto";
    Currency vTefSomaDesconto;
    Currency vConv_SomaDesc, vConv_TDesconto, vConv_TPrecoClienteAVista, vConv_TPrecoClienteAReceber,
        vConv_TSubsidio, vConv_TReenbolso;
    Currency vBrutoComDiariaMaisTaxas;
    std::string vTipoDocTrocaCodigo;
    Currency vTotalLiquidoCredAbat;
    TDateTime vPedi01Data = 0;
    bool vPedi01IsEmpty = true;
    std::string vTmpArea = "001";
    int vCliePromoId = -1;
    int vClie01PromoCart_PromoId = -1;
    std::string vClie01PromoCart_CartNro;
    bool vTmpConsignado = false;
    std::string vMsgECF_MovDeOlhoNoImposto;
    // Payment totals per document kind.
    std::vector<std::string> vTotTipoDoc_TpDoc;
    std::vector<int> vTotTipoDoc_TpDocQt;
    std::vector<Currency> vTotTipoDoc_TpDocVl;
    int vTotTipoDoc_TpDocQtTotal = 0;
    Currency vTotTipoDoc_TpDocVlTotal;


    // One row per payment taken, posted by whoever takes the payment.
    TVirtualTable cdsFormaPagamento;
    // The payments of an interrupted sale, read back from its recovery file before the screen is shown.
    TVirtualTable cdsRece01Reopen;
    // The payment documents offered.
    TVirtualTable cdsTipoDoc;
    // The marketing campaigns the operator may credit.
    TVirtualTable cdsClie01Promo_TipoM;

    // The order of an OK whose commit answer was lost and could not be read back yet.
    std::string vPedidoIncerto;
    // The sale's fiscal document number kept by the closing: the fiscal printer's COO or the NFC-e's number.
    std::string vNumDocumentoVenda;
    // The exchange list of the returned items.
    TFecharVendaTroca Troca;
    Currency& vTroca_Vlr = Troca.vTroca_Vlr;
    Currency& vTroca_Qt_Volumes = Troca.vTroca_Qt_Volumes;
    std::string& vTroca_Lista = Troca.vTroca_Lista;

    // cbTipoDoc's items' codes.
    std::vector<std::string> m_tipoDocCodigos;
    // The payment being added, as its check left it.
    bool m_pagamentoEmCurso = false;
    std::string m_conferirACBrPagId, m_conferirCodigo, m_conferirLimite;
    int m_conferirTpDoc = 0;
    Currency m_conferirValor;

    // ---- the header fields'
    // A customer lookup or the registration runs.
    bool m_clienteOcupado = false;
    // The CRM bonus service of the showing; none when the store does not use CRM bonus.
    std::unique_ptr<fidelidade::TWsCrmBonusApi> vCrmBonus;
    // A manager's prompt of the discount is open over the screen: the box's exit is not the cashier's.
    bool m_descontoAutorizando = false;
};

} // namespace fechamento
