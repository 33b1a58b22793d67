// bibliotecaMoldura.h - the frame of the program's dialogs, and the named sizes of the message boxes.
//
// A frame is the whole screen in one panel (optional), a caption bar on top whose label shows the form's
// caption and that drags the window, a button bar at the bottom and a content area filling what they leave.
// A new dialog starts from it:
//
//     Moldura.Montar(this, {.Largura = 360, .Altura = 170});
//     std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
//     ... the form's own controls in Moldura.CriarConteudo() and Moldura.Botoes ...
//     // in the show handler:
//     Moldura.Aplicar({}, {btnCancelar, btnOK});
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <tuple>
#include <vector>

namespace core {

// Outer size of a message box in pixels.
struct TCaixa {
    int Largura;
    int Altura;
};
// The sizes the boxes are shown in; another size is written as {width, height}.
inline constexpr TCaixa cCaixaPadrao{500, 220};
inline constexpr TCaixa cCaixaMedia{400, 220};
inline constexpr TCaixa cCaixaEstreita{350, 220};
inline constexpr TCaixa cCaixaPequena{300, 220};

// How a frame is built. Largura and Altura are the form's client size (0 leaves it as it is).
struct TMolduraMedidas {
    int Largura = 0;
    int Altura = 0;
    int AlturaTitulo = 25;
    int AlturaBotoes = 37;
    // Without it the frame is the caption bar alone (Botoes stays nullptr).
    bool BarraDeBotoes = true;
    // The screen inside one panel, the parent of the bars and the content; else the bars sit on the form.
    bool PainelDoForm = true;
    // The caption label fills the bar and centres the caption; else it stands at 8, 6 at the left.
    bool LegendaCentralizada = true;
    int LarguraLegenda = 0;  // a label that does not fill the bar: its width (centred: from 4, the bar's height)
    bool LegendaNegrito = false;
    // The caption bar drags the window; a screen that fills the desktop or a wait panel stays where it is.
    bool Arrasta = true;
    // Only the left mouse button drags the window by the caption bar.
    bool ArrastaSoBotaoEsquerdo = false;
    // After every move the window is put back inside the screen.
    bool DentroDaTela = false;
    const char* NomeTitulo = "pnlCaption";
    const char* NomeLegenda = "lblPnlCaption";
    const char* NomeBotoes = "pnlBotoes";
};

class TMoldura {
public:
    // Builds the panel of the form, the caption bar and the button bar, in that order (tab order), and the drag.
    // A form that shows its own colours on the bars sets them after this.
    void Montar(TForm* pForm, const TMolduraMedidas& pMedidas);
    // The content panel filling what the bars leave; made at this call, after what the form made before it.
    TPanel* CriarConteudo(const char* pNome);

    // The look, from the show handler: the framed window, then the bars (Barras).
    void Aplicar(const std::vector<TControl*>& pBotoesTitulo, const std::vector<TControl*>& pBotoesRodape);
    // The caption bar with its buttons from the right end leftwards, the button bar with its buttons (passed
    // from right to left) together at the right.
    void Barras(const std::vector<TControl*>& pBotoesTitulo, const std::vector<TControl*>& pBotoesRodape);
    // Painel, Titulo, Legenda, Botoes: for std::tie into the form's own members.
    std::tuple<TPanel*, TPanel*, TLabel*, TPanel*> Partes() const { return {Painel, Titulo, Legenda, Botoes}; }
    // Puts the window back inside the screen; the move that makes is not handled again.
    void DentroDaTela();

    TForm* Form = nullptr;
    TPanel* Painel = nullptr;   // nullptr without PainelDoForm
    TPanel* Titulo = nullptr;
    TLabel* Legenda = nullptr;
    TPanel* Botoes = nullptr;

private:
    bool m_movendo = false;
};

} // namespace core
