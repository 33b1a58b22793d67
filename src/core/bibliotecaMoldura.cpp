#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"

namespace core {

namespace {

TPanel* Barra(TWinControl* pai, const char* nome, TAlign alinhamento, int largura, int altura)
{
    TPanel* p = Controle_NaTela<TPanel>(pai, 0, 0, largura, altura);
    p->Name(nome);
    p->Align(alinhamento);
    p->Caption("");
    return p;
}

} // namespace

void TMoldura::Montar(TForm* pForm, const TMolduraMedidas& pMedidas)
{
    Form = pForm;
    const int largura = pMedidas.Largura;
    if (largura > 0)
        pForm->ClientWidth(largura);
    if (pMedidas.Altura > 0)
        pForm->ClientHeight(pMedidas.Altura);
    TWinControl* pai = pForm;
    if (pMedidas.PainelDoForm) {
        Painel = Barra(pForm, "pnlForm", alClient, largura, pMedidas.Altura);
        pai = Painel;
    }
    Titulo = Barra(pai, pMedidas.NomeTitulo, alTop, largura, pMedidas.AlturaTitulo);
    const int larguraLegenda = pMedidas.LarguraLegenda;
    if (pMedidas.LegendaCentralizada) {
        Legenda = Controle_NaTela<TLabel>(Titulo, 4, 0, larguraLegenda, pMedidas.AlturaTitulo);
        if (larguraLegenda <= 0)
            Legenda->Align(alClient);
        Legenda->Alignment(taCenter);
        Legenda->Layout(tlCenter);
    } else {
        Legenda = Controle_NaTela<TLabel>(Titulo, 8, 6, larguraLegenda, 18);
    }
    Legenda->Name(pMedidas.NomeLegenda);
    if (pMedidas.LegendaNegrito) {
        TFont& fonte = Legenda->Font();
        fonte.Style(fonte.Style() | fsBold);
    }
    if (pMedidas.BarraDeBotoes)
        Botoes = Barra(pai, pMedidas.NomeBotoes, alBottom, largura, pMedidas.AlturaBotoes);

    if (pMedidas.DentroDaTela)
        pForm->OnMove = [this](TObject*) { DentroDaTela(); };
    if (!pMedidas.Arrasta)
        return;
    const bool soEsquerdo = pMedidas.ArrastaSoBotaoEsquerdo;
    Titulo->OnMouseDown = [pForm, soEsquerdo](TObject*, TMouseButton b, TShiftState, int, int) {
        if (!soEsquerdo || b == mbLeft)
            pForm->MoverPeloMouse();
    };
    Legenda->OnMouseDown = Titulo->OnMouseDown;
}

TPanel* TMoldura::CriarConteudo(const char* pNome)
{
    TWinControl* pai = Painel ? static_cast<TWinControl*>(Painel) : Form;
    return Barra(pai, pNome, alClient, 0, 0);
}

void TMoldura::Aplicar(const std::vector<TControl*>& pBotoesTitulo, const std::vector<TControl*>& pBotoesRodape)
{
    FormModerno(Form, Painel);
    Barras(pBotoesTitulo, pBotoesRodape);
}

void TMoldura::Barras(const std::vector<TControl*>& pBotoesTitulo, const std::vector<TControl*>& pBotoesRodape)
{
    PainelTitulo(Form, Titulo, Legenda, pBotoesTitulo);
    PainelBotoes(Form, Botoes, pBotoesRodape);
}

void TMoldura::DentroDaTela()
{
    // Putting it back moves it again.
    if (m_movendo)
        return;
    m_movendo = true;
    FormDentroDaTela(Form);
    m_movendo = false;
}

} // namespace core
