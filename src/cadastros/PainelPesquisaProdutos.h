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

// First, prior, next and last of pDados, flat, from pEsquerda in the panel.
struct TNavegador {
    void Montar(TWinControl* pPai, int pEsquerda, int pTopo, TDataSet& pDados);
    TSpeedButton* btnPrimeiro = nullptr;
    TSpeedButton* btnAnterior = nullptr;
    TSpeedButton* btnProximo = nullptr;
    TSpeedButton* btnUltimo = nullptr;
};

} // namespace cadastros
