// PainelPesquisaProdutos.cpp
#include "cadastros/PainelPesquisaProdutos.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/bibliotecaControles.h"
#include "core/uBibliotecaImagens.h"

namespace cadastros {

// Builds the brand filter and the stock switch that the product searches place on the search
// dialog. PesquisaMontar works out the position and calls Montar, which creates the controls and
// remembers the caller's form. EscolherMarcas opens the brand multi-select over that form, so
// Montar has to run first. The labels and m_codigos change together, since the searches filter by
// the codes while the user sees the text.
void TProd01MarcaFiltro::Montar(TWinControl* pPai, int pEsquerda, int pTopo, TForm* pChamador)
{
    m_chamador = pChamador;
    PnlProd01_Marca = core::Controle_NaTela<TPanel>(pPai, pEsquerda, pTopo, 250, 52);
    PnlProd01_Marca->Name("PnlProd01_Marca");
    PnlProd01_Marca->Caption("");
    PnlProd01_Marca->BevelOuter(bvNone);
    lblMarca = core::Controle_NaTela<TLabel>(PnlProd01_Marca, 4, 4, 60, 16);
    lblMarca->Caption("Marca");
    lblProd01_Marca = core::Controle_NaTela<TLabel>(PnlProd01_Marca, 4, 26, 180, 16);
    lblProd01_Marca->Name("lblProd01_Marca");
    lblProd01_Marca->Caption("");
    lblProd01_Marca->Font().Color(clGray);
    lblProd01_Marcas = core::Controle_NaTela<TLabel>(PnlProd01_Marca, 4, 40, 10, 10);
    lblProd01_Marcas->Name("lblProd01_Marcas");
    lblProd01_Marcas->Caption("");
    lblProd01_Marcas->Visible(false);
    btn_FiltroProd01Marca = core::Controle_NaTela<TSpeedButton>(PnlProd01_Marca, 190, 20, 26, 26);
    btn_FiltroProd01Marca->Name("btn_FiltroProd01Marca");
    btn_FiltroProd01Marca->Hint("Selecionar vários Grupos");
    btn_FiltroProd01MarcaApagar = core::Controle_NaTela<TSpeedButton>(PnlProd01_Marca, 218, 20, 26, 26);
    btn_FiltroProd01MarcaApagar->Name("btn_FiltroProd01MarcaApagar");
    btn_FiltroProd01MarcaApagar->Hint("Limpa Filtro");
    for (TSpeedButton* b : {btn_FiltroProd01Marca, btn_FiltroProd01MarcaApagar}) {
        b->Flat(true);
        b->ShowHint(true);
    }
    // The icons are optional: without the image library the two buttons still work and keep their
    // hints.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btn_FiltroProd01Marca,
                                                                core::TDovrNameImagem::FiltroConsAdd);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btn_FiltroProd01MarcaApagar,
                                                                core::TDovrNameImagem::FiltroConsLimpar);
    }
}

void TProd01MarcaFiltro::EscolherMarcas()
{
    TProd01MarcaEscolha escolha;
    // A cancelled dialog leaves the previous labels and codes in force.
    if (!BuscaProd01Marca_Escolher(m_chamador, escolha))
        return;
    lblProd01_Marcas->Caption(escolha.Selecao);
    lblProd01_Marca->Caption(escolha.Tipo);
    // The list is moved out of the local choice, which is not used afterwards. The codes replace
    // the old ones and are not added to them.
    m_codigos = std::move(escolha.Codigos);
}

void TProd01MarcaFiltro::LimparMarcas()
{
    lblProd01_Marca->Caption("");
    lblProd01_Marcas->Caption("");
    m_codigos.clear();
}

void TPainelPesquisaProdutos::PesquisaMontar(core::TPesquisa& pPesquisa, const char* pSemEstoque)
{
    // The dialog's own controls must already exist and be placed, because the filter starts 8
    // pixels right of the search button and the check box lines up with the search text.
    const int x = pPesquisa.edPesquisa->Left();
    Montar(pPesquisa.pnlPesquisa, pPesquisa.btnPesquisar->Left() + pPesquisa.btnPesquisar->Width() + 8, 2, &pPesquisa);
    // Under the search text: the form is only as wide as its grids' columns.
    Check_SemEstoq = core::Controle_NaTela<TCheckBox>(pPesquisa.pnlPesquisa, x, 52, 360, 20);
    Check_SemEstoq->Name("Check_SemEstoq");
    Check_SemEstoq->Caption(pSemEstoque);
    // The box starts ticked, so a search begins with the option described by pSemEstoque switched
    // on.
    Check_SemEstoq->Checked(true);
}

} // namespace cadastros
