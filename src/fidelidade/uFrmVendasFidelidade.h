// uFrmVendasFidelidade.h - "Premiação por Fidelidade": a customer's loyalty balance and the redemption of its
// bonuses, as prizes outside a sale or as a discount inside one. The rules live in uFidelidadeResgate.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "fidelidade/uFidelidadeResgate.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fidelidade {

class TfrmVendasFidelidade : public TForm {
public:
    explicit TfrmVendasFidelidade(TComponent* AOwner);
    ~TfrmVendasFidelidade() override;

    // Set by the caller before showing: the customer and the sale's gross (a closing screen), and whether the
    // redemption may be confirmed.
    std::string vpCodClie;
    Currency vpTotalProd;
    bool vPermiteConfirmar = true;
    // After mrOk inside a sale: the value of the redeemed bonus to discount from the sale.
    Currency vpDesconto;

    // Consumes "Qt. bonus" thresholds of balance from the loaded instalments, oldest first, writing through
    // pQuery (the caller's transaction; nothing committed here), or sending them to the service on an off-line
    // station. False after its message when a write failed; the caller rolls back.
    bool ProcessaBonusRecibo(TForm* pChamadoPeloForm, TIBCQuery& pQuery);
    // The prize or discount receipt of the loaded customer and the current values; true when printed.
    bool ImprimirRecibo(TForm* pChamadoPeloForm);

    // Loads the customer (empty: the screen stays empty).
    void CarregarCliente(const std::string& pCodClie);
    // A closing screen's bonus asked: the customer and the sale's gross set, the redemption confirmable, shown
    // over pDono with its shade; true when confirmed (vpDesconto then holds the bonus).
    bool FechamentoBonusPedir(TForm* pDono, const std::string& pCodClie, Currency pTotalProd);
    // The bonuses the loaded balance gives (the count box's maximum).
    int QtDisponivel() const { return vQtDisponivel; }
    const std::vector<TFidelidadeParcela>& Parcelas() const { return vParcelas; }

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlCliente, *pnlGrid, *pnlTotais, *pnlPrograma;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TBitBtn *BtnConfirmar, *BtnCancelar, *BtnPesquisar, *BtnRecibo, *BtnSair;
    TEdit *edtCodClie, *edtNome, *edtDocClie, *edtCpfCnpj, *edtTele, *edtDtaExpira;
    TLabel *lblTDeviReal, *lblTVlDiferenca;
    TCurrencyEdit *edtTVlDevi, *edtTDeviReal, *edtTVlDiferenca;
    TCurrencyEdit *edVl_VndPorBonus, *edVl_por_Bonus, *edVl_dos_Bonus;
    TSpinEdit* edQt_dos_Bonus;
    TDBGrid* DBGrid1;
    TClientDataSet cdsClie01, cdsRece01;
    TDataSource* dsRece01;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void BtnConfirmarClick(TObject* Sender);
    void BtnCancelarClick(TObject* Sender);
    void BtnPesquisarClick(TObject* Sender);
    void BtnSairClick(TObject* Sender);
    void edQt_dos_BonusChange(TObject* Sender);

private:
    void Limpar();
    void MostrarParcelas();
    void AjustarBotoes();
    bool CarregarDoServico(const TFidelidadeCliente& pCliente, TDateTime pInicio);
    // The count to redeem: N, or for the profile WQY what the operator types (nothing when cancelled).
    std::optional<int> QtParaResgatar(int pDisponivel);
    bool ResgatarForaDaVenda();

    TFidelidadePrograma vPrograma;
    std::optional<TFidelidadeCliente> vCliente;
    std::vector<TFidelidadeParcela> vParcelas;
    std::vector<size_t> vTocadas;  // the instalments the last consumption wrote
    int vQtDisponivel = 0;
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmVendasFidelidade* frmVendasFidelidade;

} // namespace fidelidade
