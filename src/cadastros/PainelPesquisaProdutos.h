// PainelPesquisaProdutos.h - the pieces both product searches show alike: the brand filter panel and the
// navigator buttons of the result list.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <vector>

namespace cadastros {

// "Marca", the chosen brands as text (grey), the hidden condition text and the buttons "Selecionar vários Grupos"
// (the brand multi-select) and "Limpa Filtro". The codes are what the searches filter by.
class TProd01MarcaFiltro {
public:
    void Montar(TWinControl* pPai, int pEsquerda, int pTopo, TForm* pChamador);
    // The multi-select over the caller; a confirmed choice replaces the filter.
    void Escolher();
    void Limpar();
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

// The search panel of the product searches (top of pPai): the key combo with its caption, the upper-case search
// text, "&Pesquisar", the brand filter beside them and the stock switch, checked, under the text.
// The forms take it as a base, so its controls are theirs by the same names.
struct TPainelPesquisaProdutos : TProd01MarcaFiltro {
    struct TTextos {
        const char* Chave;       // caption of the key combo
        const char* Texto;       // caption of the search text
        const char* SemEstoque;  // caption of the stock switch
        int LarguraChave;
    };
    void PesquisaMontar(TWinControl* pPai, int pLargura, const std::vector<const char*>& pChaves,
                        const TTextos& pTextos, TForm* pChamador);

    TPanel* PnlPesquisa = nullptr;
    TLabel* lblOpcoes = nullptr;
    TComboBox* cbxOpcoes = nullptr;
    TLabel* lblPesquisa = nullptr;
    TEdit* edPesquisa = nullptr;
    TBitBtn* btnPesquisar = nullptr;
    TCheckBox* Check_SemEstoq = nullptr;
};

// First, prior, next and last of pDados, flat, from pEsquerda in the panel.
struct TNavegador {
    void Montar(TWinControl* pPai, int pEsquerda, int pTopo, TDataSet& pDados);
    TSpeedButton* btnPrimeiro = nullptr;
    TSpeedButton* btnAnterior = nullptr;
    TSpeedButton* btnProximo = nullptr;
    TSpeedButton* btnUltimo = nullptr;
};

} // namespace cadastros
