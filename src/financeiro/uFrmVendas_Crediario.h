// uFrmVendas_Crediario.h - "Crediário": a customer's store-credit sales with instalments still to pay, searched by
// the customer's CPF; the start of their payment and of the reprint of their documents.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "financeiro/uCrediarioImpressos.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace financeiro {

// The statement of the credit sales with unpaid store-credit instalments, filtered by pCampo ("Cpf", "Pedido",
// compared without regard to case; any other field finds nothing), the value bound as :VALOR.
std::string Crediario_SqlVendas(const std::string& pCampo);
// The strip's error for an empty search value; empty when the value can be searched.
std::string Crediario_MsgSemFiltro(const std::string& pCampo);

// The four tables of the screen, made with their fields (no database link).
void Crediario_CriarTabelas(TClientDataSet& pPedi01, TClientDataSet& pMovi01, TClientDataSet& pRece01,
                            TClientDataSet& pRece01Pend);
// The order's items in pMovi01, filtered to it; rows already there for the order are used. None: the information
// box "Não foi possível encontrar vendas a crediário pendente!" and false.
bool Crediario_CarregarItens(TForm* pChamadoPeloForm, const std::string& pPedido, TClientDataSet& pMovi01);
// The order's store-credit instalments in pRece01, the unpaid ones also in pRece01Pend, both filtered to it;
// rows already in pRece01 for the order are used. None: "Não foi possível encontrar parcelas para essa vendas!"
// and false.
bool Crediario_CarregarParcelas(TForm* pChamadoPeloForm, const std::string& pPedido, TClientDataSet& pRece01,
                                TClientDataSet& pRece01Pend);
// The customer's open store credit: VL_DEVI_LIG of the unpaid store-credit instalments; 0 without any.
Currency Crediario_CreditoEmAberto(const std::string& pCodClie);

class TfrmVendas_Crediario : public TForm {
public:
    explicit TfrmVendas_Crediario(TComponent* AOwner);
    ~TfrmVendas_Crediario() override;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlConteudo;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel *pnlTopo, *pnlGrid, *pnlDetalhe;
    TLabel* lblCPF;
    TEdit* edtCPF;
    TSpeedButton *btnPesquisar, *btnSair, *btnPagamentos, *btnContrato, *btnCarne, *btnCupom, *btnSaldoEmAberto;
    TDBGrid* DBGrid1;
    core::TMsgScreenDialogs* vMsgScreenDialogs;
    // The read-only detail of the current sale, by caption ("Pedido", "Nome", ...), and the matrix of
    // instalments: rows "Quantidade" and "Valor", columns pending, paid and total.
    std::vector<std::pair<std::string, TEdit*>> vDetalhe;
    TEdit* vMatriz[2][3];
    int vHeightMax = 0, vWidthMax = 0;

    // One row per credit sale found; the items, all store-credit instalments and the unpaid ones of the sales
    // whose documents were asked for.
    TClientDataSet cdsPedi01, cdsMovi01, cdsRece01, cdsRece01Pend;
    // The carnet, on the page that is never shown.
    std::unique_ptr<TQrCarneCrediario> QrCarne;

    // Fills the list for a search by pCampo with pValorPesq; false with the strip's error or (pMostrarMensagem)
    // its warning when nothing was found.
    bool Pedi01Pesquisa(TForm* pChamadoPeloForm, const std::string& pCampo, const std::string& pValorPesq,
                        bool pMostrarMensagem);

    // The documents of the current sale. The two receipts ignore both flags.
    bool ImprimeSaldoEmAberto(TForm* pChamadoPeloForm, bool pReportPreview, bool pMostrarMensagem);
    bool ImprimeCupom(TForm* pChamadoPeloForm, bool pReportPreview, bool pMostrarMensagem);
    bool ImprimeCarneCrediario(TForm* pChamadoPeloForm, bool pReportPreview, bool pMostrarMensagem);
    bool ImprimeContratoCrediario(TForm* pChamadoPeloForm, int pQtCopias);

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnPesquisarClick(TObject* Sender);
    void btnPagamentosClick(TObject* Sender);

private:
    void MostrarDetalhe();
    void BotoesDeImpressao(bool pVisiveis);
    TCrediarioVenda VendaAtual() const;
    std::unique_ptr<TDataSetModel> m_modelo;
    bool m_mostrada = false;
};

extern TfrmVendas_Crediario* frmVendas_Crediario;

// Opens the screen modally with the shade over the calling form, for a search; true only when it closed with mrOk.
bool Crediario_Abrir(TForm* pChamadoPeloForm);
// The documents of a new credit sale, through the screen made hidden and freed in every case: with an empty
// order, "Informe o numero de pedido para ser possível imprimir o Carnê/Contrato!" and false; an order that is
// not a credit sale with unpaid instalments prints nothing and answers true; otherwise the contract (2 copies),
// then the carnet, then the receipt, each only after the one before, true when all three were printed.
bool Crediario_ImprimirDocumentos(TForm* pChamadoPeloForm, const std::string& pPedido);

} // namespace financeiro
