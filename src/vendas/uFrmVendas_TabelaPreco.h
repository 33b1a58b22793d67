// uFrmVendas_TabelaPreco.h - "Tabela de Preços": the cashier picks one of the active price tables and every item
// already in the sale's list takes that table's price; "Tabela não selecionada" takes the table off again.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uCupomFiscal.h"
#include <map>
#include <memory>
#include <string>

namespace vendas {

// The id of the choice that takes the table off.
inline constexpr int cTabelaPrecoNenhuma = -1;

// The distinct product codes of the list (the first five characters of each item code, compared without case), in
// the list's order, and the same as a text of quoted codes separated by ", ".
void TabelaPreco_ListaCodProd(const TCupomFiscal& pCupom, core::TDynamicStringArray& pCodProds, std::string& pTexto);
// The active prices of the table for those products (none given: all of it), by product code, read on the newer
// connection. False when the read failed (already reported).
bool TabelaPreco_Precos(int pIdTab, const core::TDynamicStringArray& pCodProds, std::map<std::string, Currency>& pPrecos);
// Every item whose unit price is not 0 takes the table's price of its product ("Pro" cleared); a product the table
// lacks goes back to its promotion price when above 0 ("Pro" "X"), else to its list price. Unit price and total
// (quantity x price to four decimals) are written with two decimals; the caller recomputes its totals.
void TabelaPreco_Aplicar(TCupomFiscal& pCupom, const std::map<std::string, Currency>& pPrecos);

class TFrmVendas_TabelaPreco : public TForm {
public:
    explicit TFrmVendas_TabelaPreco(TComponent* AOwner);
    ~TFrmVendas_TabelaPreco() override;

    // In: the caller's list, edited on OK.
    TCupomFiscal* vCupomFiscal = nullptr;
    // In: the id of the table in use, empty for none; out: the id chosen, empty for none.
    std::string vPedi01IdTab;
    // Out: the chosen table's name as the list shows it, empty for none.
    std::string vPedi01IdTab_Nome;
    // The tables offered (Id, Nome, Ativo, CodUsr), from the show to the close.
    std::unique_ptr<TClientDataSet> vCdsProd01_TabPreco;
    std::unique_ptr<TDataSource> vDsProd01_TabPreco;
    core::TDynamicStringArray vTmpListCodProd;
    std::string vStrListCodProd;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *PnlRodape, *pnlConteudo;
    TLabel *lblPnlCaption, *lblTabela;
    TSpeedButton* btnClose;
    TDBLookupComboBox* dbPedi01_IdTab;
    TBitBtn *btnOk, *btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOkClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    // The id of the row the combo shows; false with none chosen.
    bool IdEscolhido(int& pId) const;

private:
    void Tabelas_Carregar();
    std::vector<int> m_ids;  // the combo's rows
};

extern TFrmVendas_TabelaPreco* FrmVendas_TabelaPreco;

// Shows the dialog over pForm for pCupom with the table in use pIdTab (0 or less for none): true when confirmed, the
// list re-priced and pIdTab, pNome the table chosen (0 and empty for none).
bool TabelaPreco_Abrir(TForm* pForm, TCupomFiscal& pCupom, int& pIdTab, std::string& pNome);

class TfrmVendas;
// The sales screen's "Tabela de Preços": a sale of one order only; confirmed, the screen keeps the table, shows it
// in its title, recomputes its totals and payment and sets the pending quantity back to 1.
void TabelaPreco_DaVenda(TfrmVendas& pVendas);

} // namespace vendas
