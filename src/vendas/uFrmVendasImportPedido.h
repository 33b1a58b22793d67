// uFrmVendasImportPedido.h - "Importação de Compra": the items of a goods receipt, of which the cashier chooses
// which, and how many of each up to the quantity bought, go into the sale. The caller reads cdsMovi01 (rows with
// Qtdade above 0). One instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace vendas {

// The refusal of a quantity to sell against the quantity bought, in the system's words; empty when it may stand.
std::string VendasImportPedido_Validar(double pQtdade, double pQtdadeCmp);
// The items (MOVI01 type "2") of the purchase into pItens (as TFrmVendasImportPedido::cdsMovi01 holds them);
// false without items.
bool VendasImportPedido_Carregar(TIBCConnection& pConexao, const std::string& pPedido, TDataSet& pItens);

// A row to add to the sale: product, grade, the 8-character code (lkCodigo), description and reference.
struct TItemImportado {
    std::string CodProd, Numero, Codigo, Descr, Refe;
    double Qtdade = 0;
};
// The rows of the dialog's table whose chosen quantity is above zero ("Qtdade>0").
std::vector<TItemImportado> VendasImportPedido_Itens(TDataSet& pItens);

class TFrmVendasImportPedido : public TForm {
public:
    explicit TFrmVendasImportPedido(TComponent* AOwner);
    ~TFrmVendasImportPedido() override;

    // Loads the purchase's items and shows the dialog over the caller; true when it closed with OK.
    bool Abrir(TForm* pChamadoPeloForm, const std::string& pPedido);

    TClientDataSet cdsMovi01;
    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;
    TPanel* pnlGrid;
    TDBGrid* DBGrid1;
    TCheckBox* cbMarcarTodas;
    TPanel* pnlTotal;
    TEdit* TotalQtdadeCmp;
    TEdit* TotalQtdade;

    // The marking of the current row turned (double click, space).
    void Alternar();
    void cbMarcarTodasClick(TObject* Sender);
    // The quantity to sell of the current row; false (with its message) when refused.
    bool DefinirQuantidade(double pQtdade);
    void btnOKClick(TObject* Sender);
    double TotalComprado() const { return vTotalQtdadeCmp; }
    double TotalVendido() const { return vTotalQtdade; }

private:
    void cdsMovi01BeforePost(TDataSet& DataSet);
    bool Gravar();
    void MostrarTotais();

    double vTotalQtdadeCmp = 0, vTotalQtdade = 0;
    bool vMarcandoTodas = false;
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmVendasImportPedido* FrmVendasImportPedido;

// "Imp. Compra": an entry chosen in the goods-receipt search (destroyed after), then its items in the dialog;
// the rows to add to the sale, none when either was cancelled.
std::vector<TItemImportado> VendasImportPedido_Escolher(TForm* pChamador);

} // namespace vendas
