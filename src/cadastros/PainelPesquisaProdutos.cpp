// PainelPesquisaProdutos.cpp
#include "cadastros/PainelPesquisaProdutos.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/bibliotecaControles.h"
#include "core/uBibliotecaImagens.h"

namespace cadastros {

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
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btn_FiltroProd01Marca,
                                                                core::TDovrNameImagem::FiltroConsAdd);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btn_FiltroProd01MarcaApagar,
                                                                core::TDovrNameImagem::FiltroConsLimpar);
    }
}

void TProd01MarcaFiltro::Escolher()
{
    TProd01MarcaEscolha escolha;
    if (!BuscaProd01Marca_Escolher(m_chamador, escolha))
        return;
    lblProd01_Marcas->Caption(escolha.Selecao);
    lblProd01_Marca->Caption(escolha.Tipo);
    m_codigos = std::move(escolha.Codigos);
}

void TProd01MarcaFiltro::Limpar()
{
    lblProd01_Marca->Caption("");
    lblProd01_Marcas->Caption("");
    m_codigos.clear();
}

void TPainelPesquisaProdutos::PesquisaMontar(TWinControl* pPai, int pLargura, const std::vector<const char*>& pChaves,
                                             const TTextos& pTextos, TForm* pChamador)
{
    PnlPesquisa = core::Controle_NaTela<TPanel>(pPai, 0, 25, pLargura, 76);
    PnlPesquisa->Name("PnlPesquisa");
    PnlPesquisa->Caption("");
    PnlPesquisa->Align(alTop);
    lblOpcoes = core::Controle_NaTela<TLabel>(PnlPesquisa, 8, 6, pTextos.LarguraChave, 16);
    lblOpcoes->Caption(pTextos.Chave);
    cbxOpcoes = core::Controle_NaTela<TComboBox>(PnlPesquisa, 8, 24, pTextos.LarguraChave, 24);
    cbxOpcoes->Name("cbxOpcoes");
    cbxOpcoes->Style(csDropDownList);
    for (const char* o : pChaves)
        cbxOpcoes->Items().Add(o);
    lblOpcoes->FocusControl(cbxOpcoes);
    const int x = 16 + pTextos.LarguraChave;
    lblPesquisa = core::Controle_NaTela<TLabel>(PnlPesquisa, x, 6, 150, 16);
    lblPesquisa->Caption(pTextos.Texto);
    edPesquisa = core::Controle_NaTela<TEdit>(PnlPesquisa, x, 24, 250, 24);
    edPesquisa->Name("edPesquisa");
    edPesquisa->CharCase(ecUpperCase);
    lblPesquisa->FocusControl(edPesquisa);
    btnPesquisar = core::Controle_NaTela<TBitBtn>(PnlPesquisa, x + 256, 20, 100, 31);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("&Pesquisar");
    btnPesquisar->Flat(true);
    Montar(PnlPesquisa, x + 364, 2, pChamador);
    // Under the search text: the form is only as wide as its grids' columns.
    Check_SemEstoq = core::Controle_NaTela<TCheckBox>(PnlPesquisa, x, 52, 360, 20);
    Check_SemEstoq->Name("Check_SemEstoq");
    Check_SemEstoq->Caption(pTextos.SemEstoque);
    Check_SemEstoq->Checked(true);
    PnlPesquisa->BevelOuter(bvNone);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisar, core::TDovrNameImagem::PESQUISAR);
}

void TNavegador::Montar(TWinControl* pPai, int pEsquerda, int pTopo, TDataSet& pDados)
{
    const struct { TSpeedButton** b; const char* nome; const char* legenda; void (TDataSet::*mover)(); } botoes[] = {
        {&btnPrimeiro, "btnPrimeiro", "|<", &TDataSet::First}, {&btnAnterior, "btnAnterior", "<", &TDataSet::Prior},
        {&btnProximo, "btnProximo", ">", &TDataSet::Next}, {&btnUltimo, "btnUltimo", ">|", &TDataSet::Last}};
    int x = pEsquerda;
    for (const auto& n : botoes) {
        *n.b = core::Controle_NaTela<TSpeedButton>(pPai, x, pTopo, 28, 25);
        (*n.b)->Name(n.nome);
        (*n.b)->Caption(n.legenda);
        (*n.b)->Flat(true);
        (*n.b)->OnClick = [&pDados, mover = n.mover](TObject*) {
            if (pDados.Active())
                (pDados.*mover)();
        };
        x += 30;
    }
}

} // namespace cadastros
