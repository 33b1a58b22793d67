// PainelPesquisaProdutos.h - what the product searches show alike on top of the search dialog: the brand filter
// panel and the stock switch.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <vector>

namespace cadastros {

// "Marca", the chosen brands as text (grey), the hidden condition text and the buttons "Selecionar vários Grupos"
// (the brand multi-select) and "Limpa Filtro". The codes are what the searches filter by.
class TProd01MarcaFiltro {
public:
    void Montar(TWinControl* pPai, int pEsquerda, int pTopo, TForm* pChamador);
    // The multi-select over the caller; a confirmed choice replaces the filter.
    void EscolherMarcas();
    void LimparMarcas();
    const std::vector<int>& Codigos() const { return m_codigos; }

    TPanel* PnlProd01_Marca = nullptr;
    TLabel* lblMarca = nullptr;
    TLabel* lblProd01_Marca = nullptr;
    TLabel* lblProd01_Marcas = nullptr;
    TSpeedButton* btn_FiltroProd01Marca = nullptr;
    TSpeedButton* btn_FiltroProd01MarcaApagar = nullptr;

private:
    TForm* m_chamador = nullptr;
    std::vector<int> m_codigos;
};

// Beside the search of a product search (its panel with labelled key and text and "&Pesquisar"): the brand filter
// right of the button and the stock switch, checked, under the text. The forms take it as a base, so its controls
// are theirs by the same names.
struct TPainelPesquisaProdutos : TProd01MarcaFiltro {
    void PesquisaMontar(core::TPesquisa& pPesquisa, const char* pSemEstoque);
    TCheckBox* Check_SemEstoq = nullptr;
};

} // namespace cadastros
