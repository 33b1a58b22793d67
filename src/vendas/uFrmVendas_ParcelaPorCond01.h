// uFrmVendas_ParcelaPorCond01.h - "Calcular acréscimo de juros por condição": the value of a sale split over
// several payment conditions, each part with its condition's surcharge; the rest is cash.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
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

namespace vendas {

// A condition offered for a part.
struct TParcelaPorCond01_Condicao {
    std::string CodArea, Condicao, Descr;
    double Percentual = 0;
};

// One part of the sale.
struct TParcelaPorCond01_Linha {
    std::string CodArea, Condicao, Descr;
    double Percentual = 0;
    Currency VlBruto, VlAcrescimo, VlLiquido;
};

// The conditions of the area "001" shown on the sales screen, of the store's promotion kind, ordered by
// description; the multiple condition (PAGTO 99) is never a part. Read on the second database stack.
std::vector<TParcelaPorCond01_Condicao> ParcelaPorCond01_Condicoes();

// The sums of the parts and what they leave to cash; no widget.
class TParcelaPorCond01 {
public:
    void Zerar();
    void Condicoes(std::vector<TParcelaPorCond01_Condicao> pCondicoes) { m_condicoes = std::move(pCondicoes); }
    const std::vector<TParcelaPorCond01_Condicao>& Condicoes() const { return m_condicoes; }
    void VlVenda(Currency pVlVenda) { m_vlVenda = pVlVenda; }
    Currency VlVenda() const { return m_vlVenda; }

    // The part takes the condition of its description (letter case ignored, the first one) and its surcharge,
    // rounded to the money unit; the sums grow by it, or by its change from pAnterior when it was edited.
    void Postar(TParcelaPorCond01_Linha& pLinha, const TParcelaPorCond01_Linha* pAnterior);
    // The sums lose the part.
    void Excluir(const TParcelaPorCond01_Linha& pLinha);

    Currency SomaBruto() const { return m_bruto; }
    Currency SomaAcrescimo() const { return m_acrescimo; }
    Currency SomaLiquido() const { return m_liquido; }
    // The part of the sale the parts do not cover; 0 when they cover it all.
    Currency Dinheiro() const;
    Currency Total() const { return m_bruto + Dinheiro(); }
    // The parts still leave some of the sale to split.
    bool FaltaParcelar() const { return m_bruto < Venda(); }

    // The message for a typed part's value, empty when it is accepted.
    std::string ValorRecusado(Currency pVlBruto) const;
    // False with the message when the parts exceed the sale; else the surcharge and its percentage of the
    // sale (0 for a sale of 0).
    bool Confirmar(std::string& pMensagem, Currency& pAcrescimo, double& pAcrescimoPerc) const;

private:
    Currency Venda() const { return m_vlVenda; }
    std::vector<TParcelaPorCond01_Condicao> m_condicoes;
    Currency m_vlVenda;
    Currency m_bruto, m_acrescimo, m_liquido;
};

class TFrmVendas_ParcelaPorCond01 : public TForm {
public:
    explicit TFrmVendas_ParcelaPorCond01(TComponent* AOwner);
    ~TFrmVendas_ParcelaPorCond01() override;

    void setVlVenda(Currency v) { vVlVenda = v; }
    void setChamadoPeloForm(TForm* f) { vChamadoPeloForm = f; }
    Currency getAcrescimo() const { return vAcrescimo; }
    double getAcrescimoPerc() const { return vAcrescimoPerc; }

    TClientDataSet cdsParcPorCond;
    // The dialog's frame: caption bar (dragged, kept inside the screen) and button bar.
    core::TMoldura Moldura;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlGrid;
    TDBGrid* DBGrid1;
    TComboBox* cbxCond01Descr;  // the description column's pick list
    TPanel* pnlRodape;
    TLabel* lblParcelamento;
    TEdit* edtParcPorCondVlBruto;
    TEdit* edtParcPorCondVlAcrescimo;
    TEdit* edtParcPorCondVlLiquido;
    TLabel* lblVlDinheiro;
    TEdit* edtVlDinheiro;
    TLabel* lblVlVenda;
    TEdit* edtVlVenda;
    TLabel* lblVlParcTotal;
    TEdit* edtVlParcTotal;
    TPanel* pnlBotoes;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void cdsParcPorCondBeforePost(TDataSet& DataSet);
    void cdsParcPorCondBeforeDelete();
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1ColEnter(TObject* Sender);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void cbxCond01DescrSelect(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    // Enter on the value column: the part posted and checked; true when it was taken.
    bool VlBrutoConfirmar();
    // The part being edited posted, if any.
    void PostarSeEditando();

private:
    Currency vVlVenda;
    Currency vAcrescimo;
    double vAcrescimoPerc = 0;
    TForm* vChamadoPeloForm = nullptr;
    int vHeightMax = 0, vWidthMax = 0;
    TParcelaPorCond01 m_regras;
    std::unique_ptr<TDataSetModel> m_modelo;
    TParcelaPorCond01_Linha LinhaAtual() const;
    void Totais();
    void DescricaoEscolher();
};

extern TFrmVendas_ParcelaPorCond01* FrmVendas_ParcelaPorCond01;

} // namespace vendas
