// ufrmPesquisaGeral.h - "Pesquisa": an empty search shell over a dataset of the caller, found by typing and
// confirmed; the caller reads the current row of its own dataset.
#pragma once
#include "cadastros/PainelPesquisaProdutos.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace cadastros {

// The dataset on the first row whose pCampo begins with pTexto, ignoring case; false (the row kept) without one.
bool PesquisaGeral_Localizar(TDataSet& pDados, const std::string& pCampo, const std::string& pTexto);

class TfrmPesquisaGeral : public TForm {
public:
    explicit TfrmPesquisaGeral(TComponent* AOwner);
    ~TfrmPesquisaGeral() override;

    // The caller's dataset and the fields of the code and description columns.
    void Pesquisa(TDataSet* pDados, const std::string& pCampoCodigo, const std::string& pCampoDescricao);

    TDataSource dsPesquisa{nullptr};
    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* PnlRodape;
    TBitBtn* btnCancelar;
    TNavegador Navegador;
    TPanel* PnlPesquisa;
    TEdit* edProcura;
    TPanel* PnlGrid;
    TDBGrid* DBGrid1;

    void FormShow(TObject* Sender);
    void edProcuraChange(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmPesquisaGeral* frmPesquisaGeral;

} // namespace cadastros
