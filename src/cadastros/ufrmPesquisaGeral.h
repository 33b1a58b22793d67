// ufrmPesquisaGeral.h - "Pesquisa": an empty search shell over a dataset of the caller, found by typing and
// confirmed; the caller reads the current row of its own dataset.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include <string>

namespace cadastros {

// The dataset on the first row whose pCampo begins with pTexto, ignoring case; false (the row kept) without one.
bool PesquisaGeral_Localizar(TDataSet& pDados, const std::string& pCampo, const std::string& pTexto);

class TfrmPesquisaGeral : public core::TPesquisa {
public:
    explicit TfrmPesquisaGeral(TComponent* AOwner);
    ~TfrmPesquisaGeral() override;

    // The caller's dataset and the fields of the code and description columns.
    void Pesquisa(TDataSet* pDados, const std::string& pCampoCodigo, const std::string& pCampoDescricao);

    core::TListaPesquisa Lista{*this, nullptr};
    TPanel*& PnlRodape = pnlBotoes;
    TPanel*& PnlPesquisa = pnlPesquisa;
    TEdit*& edProcura = edPesquisa;
    TPanel*& PnlGrid = pnlGrid;

    void FormShow(TObject* Sender);
    void edProcuraChange(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
};

extern TfrmPesquisaGeral* frmPesquisaGeral;

} // namespace cadastros
