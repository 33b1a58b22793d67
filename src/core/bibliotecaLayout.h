// bibliotecaLayout.h - the common look of the screens: borderless framed window with rounded corners,
// caption bar, button and menu bars with gradients, content panels. Screens call these routines from their
// show handlers; calling them again on the next show reuses each bar's gradient picture.
#pragma once
#include "plataforma/vcl/vcl.h"
#include <vector>

namespace core {

// Colours of the look (0x00BBGGRR).
constexpr TColor cLayout_CorMoldura = 0x955913;   // window frame, dark blue
constexpr TColor cLayout_CorTitulo = 0xD9CDCC;    // caption bars
constexpr TColor cLayout_CorBarra = 0xD9CDCC;     // end of the button and menu bar gradients
constexpr TColor cLayout_CorGradiente = 0xD9CDCC; // panels with a gradient
constexpr TColor cLayout_CorConteudo = 0xF4F4F4;  // content panels
constexpr TColor cLayout_CorBranca = 0xFFFFFF;    // white panels
// Background of the message dialog's pages.
inline constexpr const char* cLayout_CorFundoHtml = "White";
// Corner ellipse of the rounded window regions.
constexpr int cLayout_RaioCantos = 20;

// The gradient picture behind a bar: made once per panel, found again on the next call.
class TImagemGradiente : public TImage {
public:
    using TImage::TImage;
};

// Borderless framed window; with an inner panel, that panel holds the whole screen. A child window of a
// multiple-document frame is left as it is.
void FormModerno(TForm* form, TPanel* painelInterno = nullptr);
// The same look for a panel inside a panel; cheio gives the full frame colour and a 2-px inset, else the
// frame colour lightened by 30 and a 1-px inset.
void PainelModerno(TPanel* painelExterno, TPanel* painelInterno, bool cheio);
// Rounded corners (window region) on each control; an edit's text is also inset by 5 px.
void ArredondaCantos(const std::vector<TWinControl*>& controles);

// Caption bar: the label shows the form's caption, the buttons stand from the right end leftwards.
void PainelTitulo(TForm* form, TPanel* painelTitulo, TLabel* lblTitulo, const std::vector<TControl*>& botoes);
// Caption bar inside another panel: the label's text stays, the gradient belongs to the outer panel.
void PainelTituloInterno(TPanel* painelExterno, TPanel* painelTitulo, TLabel* lblTitulo,
                         const std::vector<TControl*>& botoes);
// Button bar: the buttons, passed from right to left, stand together at the right; a hidden one takes no room.
void PainelBotoes(TForm* form, TPanel* painelBotoes, const std::vector<TControl*>& botoes);
void PainelBotoesInterno(TPanel* painelExterno, TPanel* painelBotoes, const std::vector<TControl*>& botoes);
// Menu bar: the buttons stand from the left end rightwards.
void PainelMenu(TForm* form, TPanel* painelMenu, const std::vector<TControl*>& botoes);
// No outer bevel, own background in the gradient colour, a white-to-panel-colour gradient behind.
void PainelGradiente(TForm* form, TPanel* painel);
void PainelGradienteInterno(TPanel* painelExterno, TPanel* painel);
// The gradient picture of the panel, owned by the form or by the outer panel, filling the panel behind its
// other controls; a second call on the same panel repaints the picture it made the first time.
TImage* ImagemGradientePainel(TForm* dono, TPanel* painel, TColor corInicial, TColor corFinal, bool centralizado);
TImage* ImagemGradientePainelInterno(TPanel* dono, TPanel* painel, TColor corInicial, TColor corFinal,
                                     bool centralizado);

// Content areas: the panel fills its parent; background light grey or white.
void PainelConteudo(TPanel* painel);
void PaineisCorFundo(const std::vector<TPanel*>& paineis);
void PainelConteudoBranco(TPanel* painel);
void PaineisBrancos(const std::vector<TPanel*>& paineis);

void Panel_Bevels(const std::vector<TPanel*>& paineis, TPanelBevel interno, TPanelBevel externo, TBevelKind tipo);
void Panel_SemBordas(const std::vector<TPanel*>& paineis);
void Panel_BevelOuter(const std::vector<TPanel*>& paineis, TPanelBevel externo);
// Each splitter stays a fixed gap that the user cannot drag.
void DesabilitaSplitters(const std::vector<TSplitter*>& splitters);

} // namespace core
