// uFrmPesquisaDeListaPresente.h - the search of gift lists "Pesquisa de Lista de presente": by code, name or
// place, within a date filter; Ok leaves the list on the chosen row.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "encomendas/uListaPresente.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Mask.h"

namespace encomendas {

class TFrmPesquisaDeListaPresente : public core::TPesquisa {
public:
    explicit TFrmPesquisaDeListaPresente(TComponent* AOwner);
    ~TFrmPesquisaDeListaPresente() override;

    TVirtualTable cdsPesquisa;
    core::TListaPesquisa ListaGrade{*this, cdsPesquisa};

    TCheckBox* cbFiltroData = nullptr;
    TComboBox* cbxTipoData = nullptr;
    TDateEdit *edtData1 = nullptr, *edtData2 = nullptr;
    TLabel* lblAte = nullptr;

    // The filter as the screen holds it.
    TListaFiltro Filtro() const;
    // Runs the search; true when it listed rows.
    bool Pesquisar();
    // The last search again (after a save elsewhere), the list back on the same row or the last one.
    void PesquisarDeNovo();
    // The chosen list's Id; 0 when none.
    int IdEscolhido();
    bool TemResultado() const { return m_pesquisou; }

    void FormShow();
    void cbxTipoDataChange();
    void edtData1Exit();

private:
    bool m_pesquisou = false;
};

} // namespace encomendas
