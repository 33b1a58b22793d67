// FiltroLojaCfop.cpp
#include "cadastros/FiltroLojaCfop.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uFrmBuscaCFOP.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/SysUtils.h"

namespace cadastros {

void TFiltroLojaCfop::LojaDaEstacao(const std::string& pLoja)
{
    LblLoja->Caption("Loja " + pLoja);
    lbllojas->Caption("LOJA = " + core::Sql_Texto(pLoja));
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

} // namespace cadastros
