// uFrmVales.h - "Vales": the employee advances of a period, booked with or without receivable instalments,
// deleted and printed as receipts; opened only through an authorisation.
#pragma once
#include "core/bibliotecaExtenso.h"
#include "core/bibliotecaFormsDialogs.h"
#include "financeiro/uFrmValesRecibo.h"
#include "financeiro/uFrmValesRegras.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace cadastros {
class TFrmBuscaVend01;
}

namespace financeiro {

enum TValesDbState { vdsBrowse, vdsInsert };

class TfrmVales : public TForm {
public:
    explicit TfrmVales(TComponent* AOwner);
    ~TfrmVales() override;

    // Asks the authorisation of "frmVales"; with it shows the screen modally over the calling form with the shade,
    // for the user who authorised, then frees it.
    static void Abrir(TForm* pChamadoPeloForm);

    int pCodUsuario = -1;   // who authorised the opening
    int pTipoVale = 0;
    std::string vObsTipo = kValesObsTipo;
    TValesDbState vVales_DbState = vdsBrowse;

    // The advances screen's own transaction: the list and every save and deletion.
    std::unique_ptr<TIBCTransaction> TransVale;
    TClientDataSet dstVales;         // the derived table's columns, Nome and lkObs
    TClientDataSet CdsRece01DoVale;  // Pedido, Parcela, Loja, CodClie, TipoDoc, Data, Dta_Venci, Vl_Devi
    TClientDataSet cdsUsuario;       // CODIGO, NOME
    Currency vCdsRece01DoVale_SumVl_Devi;
    std::string vCodClie, vTipoDoc;  // found for the instalments

    // Filters: stores and sellers as codes, with their labels.
    std::vector<std::string> vLojas, vVendedores;

    TPanel *pnlFiltro, *pnlBotoes, *pnlEntrada, *pnlParcelas, *pnlLista;
    TDateEdit *Data1, *Data2;
    TLabel *lblLoja, *lblVendedor, *lblVendedorDetalhe, *lblTotalParcelas, *lblTituloEntrada;
    TBitBtn *btnSelecionar, *btnSair, *BtnLoja, *BtnApagarLoja, *btnFiltroVend01, *btnFiltroVend01Apagar;
    TBitBtn *btnIncluir, *btnExcluir, *BtnImprimirRecibo;
    TBitBtn *btnGravar, *btnGravarComRece01, *btnCancelar, *BtnGerarParcelas, *BtnRece01Excluir, *btnPesquisaVend01;
    TDateEdit* EdtData;
    TEdit *edtCodVendedor, *edtNomeVend, *EdtObs;
    TCurrencyEdit* EdtValor;
    TComboBox* DbUsuario;
    TDBGrid *DBGrid1, *DBGridRece01;
    core::TMsgScreenDialogs* vMsgScreenDialogs;
    cadastros::TFrmBuscaVend01* FrmBuscaVend01;
    core::TExtenso* Extenso1;
    // The receipt page: company name in the header, the receipt text in one stretching label.
    TQuickRep* QuickRep1;
    TQRBand *PageHeaderBand1, *DetailBand1;
    TQRLabel *QRLblEmpresa, *QRLblRecibo;

    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnSelecionarClick(TObject* Sender);
    void BtnLojaClick(TObject* Sender);
    void BtnApagarLojaClick(TObject* Sender);
    void btnFiltroVend01Click(TObject* Sender);
    void btnFiltroVend01ApagarClick(TObject* Sender);
    void btnIncluirClick(TObject* Sender);
    void btnExcluirClick(TObject* Sender);
    void btnGravarClick(TObject* Sender);
    void btnGravarComRece01Click(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void BtnGerarParcelasClick(TObject* Sender);
    void BtnRece01ExcluirClick(TObject* Sender);
    void btnPesquisaVend01Click(TObject* Sender);
    void edtCodVendedorExit(TObject* Sender);
    void BtnImprimirReciboClick(TObject* Sender);

    // The list for the period and filters; false with the strip's message.
    bool Vales_Abrir();
    // 0: a new advance.
    void Vales_Modo(int pModo);
    // What the entry panel holds.
    TValeEntrada Vales_Entrada() const;
    // A new instalment row with the codes, the advance date and the default due date.
    void CdsRece01DoVale_Novo(Currency pValor);
    // The instalments through the receipt: the page report or the printed slip.
    void Vales_ReciboRelatorio();
    void Vales_ReciboTexto();

private:
    TValeRecibo ValeSelecionado();
    void Browse();
    // The list, period, filters and browsing buttons; the entry's fields.
    void NavegacaoHabilitar(bool pHabilitar);
    void EntradaHabilitar(bool pHabilitar);
    void Focar(TValeCampo pCampo);
    void MostrarTotal();
    bool GerarParcelas();
    void Gravar();
    std::unique_ptr<TDataSetModel> m_modeloLista, m_modeloParcelas;
    Currency m_valorAntes;
};

extern TfrmVales* frmVales;

} // namespace financeiro
