// ufrmVendas_Conf_ZUV.h - the goods check "Conferência de Mercadorias": a dialog that its caller fills line by line
// (the open coupon of the sales screen, a saved order of the goods-check list) and in which every article is
// scanned against the quantities sold. It reports completion through its modal result (OK: all scanned).
#pragma once
#include "core/bibliotecaMoldura.h"
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendas_Conf.h"
#include <memory>
#include <string>

namespace vendas {

class TfrmVendas_Conf_ZUV : public TForm {
public:
    explicit TfrmVendas_Conf_ZUV(TComponent* AOwner);
    ~TfrmVendas_Conf_ZUV() override;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlProduto, *pnlGrade;
    TLabel *lblPnlCaption, *lblNota;
    TSpeedButton* btnClose;
    TButton *btn_voltar, *Btn_Limpar;
    TEdit* edProduto;
    TDBGrid* DBGrid1;

    TClientDataSet cdsConsultaMovi01;
    TConferencia Conferencia{cdsConsultaMovi01, true};
    TForm* vChamadoPeloForm = nullptr;
    bool vPrecoShow = false;
    void setChamadoPeloForm(TForm* pForm) { vChamadoPeloForm = pForm; }
    void setPrecoShow(bool pMostrar) { vPrecoShow = pMostrar; }

    // One line of the check: the item code of 8 characters (product code and grade), a quantity of 0 or less
    // being a returned line.
    bool AdicionaItemConferencia(const std::string& pCODPROD_NUM, const std::string& pDESCR, Currency pPreco,
                                 double pQTDADE);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormPaint(TObject* Sender);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btn_voltarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Btn_LimparClick(TObject* Sender);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmVendas_Conf_ZUV* frmVendas_Conf_ZUV;

// The goods check of the open coupon over the sales screen; "Não há itens lançados no cupom!" when it is empty.
// The modal result of the check; mrNone when it was not shown.
int frmVendas_Conf_ZUV_Abrir(TForm* pChamadoPeloForm, const TCupomFiscal& pCupom);

// The goods check as the cash desk's sales conference fills and shows it (its factory hook).
std::unique_ptr<financeiro::IConferenciaDeMercadorias> frmVendas_Conf_ZUV_Conferencia(TComponent* pDono);

} // namespace vendas
