// FiltroLojaCfop.cpp
#include "cadastros/FiltroLojaCfop.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uFrmBuscaCFOP.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "shell/uAcessoModulo.h"
#include "plataforma/sistema/SysUtils.h"

namespace cadastros {

// Keeps the labels of the store and CFOP filters in step with the code lists Lojas and Cfops.
// LojaDaEstacao sets the station's own store, while the two Escolher methods open a multi-select
// and replace the filter only after a confirmed choice. The Limpar methods empty labels and codes
// together, so that the shown text and the codes to be bound do not drift apart. The caller must
// have assigned the labels first, because they are used without a null test.
void TFiltroLojaCfop::LojaDaEstacao(const std::string& pLoja, const std::vector<TSpeedButton*>& pBotoes)
{
    // Without buttons the access module is not asked at all, as there is nothing to lock.
    const bool travada = !pBotoes.empty() && shell::Acesso_Modulo("ResumodoDiaPorOperador");
    for (TSpeedButton* b : pBotoes)
        b->Enabled(!travada);
    LblLoja->Caption("Loja " + pLoja);
    lbllojas->Caption("LOJA = " + core::Sql_Texto(pLoja));
    // Store "07" becomes number 7, then column "LOJA7" and finally "q.loja7". A code outside 1 to
    // 60 gives no column, and the label stays blank.
    const std::string& coluna = Qtda01_ColunaLoja(Qtda01_NumeroLoja(pLoja));
    lblestoque->Caption(coluna.empty() ? "" : "q." + LowerCase(coluna));
    Lojas = {pLoja};
}

void TFiltroLojaCfop::EscolherLojas(TForm* pChamador)
{
    TLoja01Selecao s;
    if (!BuscaEmpresa_Escolher(pChamador, s))
        return;
    LimparLojas();
    LblLoja->Caption(s.Tipo);
    lbllojas->Caption(s.Selecao);
    lblestoque->Caption(s.Estoque);
    Lojas = s.Codigos;
}

void TFiltroLojaCfop::LimparLojas()
{
    for (TLabel* l : {LblLoja, lbllojas, lblestoque})
        l->Caption("");
    Lojas.clear();
}

void TFiltroLojaCfop::EscolherCfops(TForm* pChamador, const std::string& pPedi01Tipo)
{
    TCfopSelecao s;
    if (!BuscaCFOP_Escolher(pChamador, pPedi01Tipo, s))
        return;
    LimparCfops();
    lblFiltroCfop->Caption(s.Tipo);
    lblGradeDetalhe->Caption(s.TipoDetalhe);
    LblFiltroCfops->Caption(s.Selecao);
    Cfops = s.Codigos;
}

void TFiltroLojaCfop::LimparCfops()
{
    for (TLabel* l : {lblFiltroCfop, lblGradeDetalhe, LblFiltroCfops})
        l->Caption("");
    Cfops.clear();
}

std::tuple<TGroupBox*, TLabel*, TLabel*, TLabel*, TSpeedButton*, TSpeedButton*>
FiltroLojaCfop_CaixaLoja(TWinControl* pPai, int pX, int pY)
{
    auto* caixa = core::Controle_NaTela<TGroupBox>(pPai, pX, pY, 220, 50);
    caixa->Caption("Loja");
    auto* loja = core::Controle_NaTela<TLabel>(caixa, 8, 22, 150, 16);
    loja->Name("LblLoja");
    TLabel* ocultos[2];
    // The loop variable is a reference to the pointer, so the array itself receives the two hidden
    // labels that are returned below.
    for (TLabel*& l : ocultos) {
        l = core::Controle_NaTela<TLabel>(caixa, 8, 22, 10, 16);
        l->Visible(false);
    }
    auto* mais = core::Controle_NaTela<TSpeedButton>(caixa, 162, 16, 26, 26);
    mais->Name("btnFiltroLoja");
    mais->Caption("+");
    auto* apagar = core::Controle_NaTela<TSpeedButton>(caixa, 190, 16, 26, 26);
    apagar->Name("btnFiltroLojaApagar");
    apagar->Caption("x");
    return {caixa, loja, ocultos[0], ocultos[1], mais, apagar};
}

} // namespace cadastros
