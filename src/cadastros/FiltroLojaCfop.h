// FiltroLojaCfop.h - the store and CFOP filter boxes that the purchase searches share: the labels of each box
// (display, condition text, detail) and the chosen codes, from which the search binds its IN lists.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <tuple>
#include <vector>

class TForm;

namespace cadastros {

struct TFiltroLojaCfop {
    TLabel *LblLoja = nullptr, *lbllojas = nullptr, *lblestoque = nullptr;
    TLabel *lblFiltroCfop = nullptr, *lblGradeDetalhe = nullptr, *LblFiltroCfops = nullptr;
    std::vector<std::string> Lojas, Cfops;

    // The station's store: "Loja " + store, "LOJA = " + the quoted store, its stock column; pBotoes (the box's
    // "+" and "x") stay off for a user of the module "ResumodoDiaPorOperador", who keeps the station's store.
    void LojaDaEstacao(const std::string& pLoja, const std::vector<TSpeedButton*>& pBotoes = {});
    // The multi-store selection over pChamador; on OK the box takes its results.
    void EscolherLojas(TForm* pChamador);
    void LimparLojas();
    // The CFOP multi-select of the order type over pChamador; on OK the box takes its results.
    void EscolherCfops(TForm* pChamador, const std::string& pPedi01Tipo);
    void LimparCfops();
};

// The "Loja" box at pX, pY of pPai: the group box, the shown choice, the hidden condition and stock column, and
// the "+" and "x" buttons.
std::tuple<TGroupBox*, TLabel*, TLabel*, TLabel*, TSpeedButton*, TSpeedButton*>
FiltroLojaCfop_CaixaLoja(TWinControl* pPai, int pX, int pY);

} // namespace cadastros
