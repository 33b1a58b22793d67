// bibliotecaControles.h - position, size, visibility, focus and placement of any control, by its kind.
// Each routine knows its own list of control kinds; any other kind gets an error box naming the control
// and a false result, so that a screen built with a new kind is caught the first time it runs.
#pragma once
#include "plataforma/vcl/vcl.h"
#include <QImage>
#include <string>
#include <vector>

namespace core {

// A control of a screen's design, made on its parent (which owns it) at that place and size.
template <class C>
C* Controle_NaTela(TWinControl* pai, int esquerda, int topo, int largura, int altura)
{
    C* c = new C(pai);
    c->Parent(pai);
    c->SetBounds(esquerda, topo, largura, altura);
    return c;
}

// A named control of a screen's design (a button, a check box, a list).
template <class C>
C* Controle_Nomeado(TWinControl* pai, const char* nome, int esquerda, int topo, int largura, int altura)
{
    C* c = Controle_NaTela<C>(pai, esquerda, topo, largura, altura);
    c->Name(nome);
    return c;
}

// A named box of a screen's design; a read-only one also leaves the tab order.
template <class C>
C* Controle_Caixa(TWinControl* pai, const char* nome, int esquerda, int topo, int largura, int altura,
                  bool soLeitura = false)
{
    C* c = Controle_NaTela<C>(pai, esquerda, topo, largura, altura);
    c->Name(nome);
    if (soLeitura) {
        c->ReadOnly(true);
        c->TabStop(false);
    }
    return c;
}

// A named, captioned button of a screen's design (28 high).
inline TBitBtn* Controle_Botao(TWinControl* pai, const char* nome, const char* legenda, int esquerda, int topo,
                               int largura = 90)
{
    auto* b = Controle_Nomeado<TBitBtn>(pai, nome, esquerda, topo, largura, 28);
    b->Caption(legenda);
    return b;
}

// A label of a screen's design (18 high).
inline TLabel* Controle_Rotulo(TWinControl* pai, const char* texto, int esquerda, int topo, int largura = 90)
{
    auto* l = Controle_NaTela<TLabel>(pai, esquerda, topo, largura, 18);
    l->Caption(texto);
    return l;
}

// A named label of a screen's design, at its own height.
inline TLabel* Controle_RotuloNomeado(TWinControl* pai, const char* nome, const std::string& texto, int esquerda,
                                      int topo, int largura, int altura = 17)
{
    auto* l = Controle_Nomeado<TLabel>(pai, nome, esquerda, topo, largura, altura);
    l->Caption(texto);
    return l;
}

// A flat, named button of a screen's menu bar.
inline TSpeedButton* Controle_BotaoMenu(TWinControl* pai, const char* nome, const char* legenda, int esquerda,
                                        int topo, int largura, int altura)
{
    auto* b = Controle_Nomeado<TSpeedButton>(pai, nome, esquerda, topo, largura, altura);
    b->Caption(legenda);
    b->Flat(true);
    return b;
}

// Set one property; false (after the box) for a kind not handled.
bool DefineTopo(TControl* obj, int topo);
bool DefineEsquerda(TControl* obj, int esquerda);
bool DefineLargura(TControl* obj, int largura);

// Read one property into the out value; false (after the box) for a kind not handled.
bool ObjetoVisivel(TControl* obj, bool& visivel);
bool Obj_Habilitado(TControl* obj, bool& habilitado);
bool ObjetoTopo(TControl* obj, int& topo);
bool ObjetoEsquerda(TControl* obj, int& esquerda);
bool ObjetoPai(TControl* obj, TWinControl*& pai);
bool ObjetoAltura(TControl* obj, int& altura);
bool ObjetoLargura(TControl* obj, int& largura);
// The name of any component; always true.
bool NomeDoObjeto(TComponent* obj, std::string& nome);

// Draws the picture at x, y on the control: an image control keeps it in its picture.
bool DesenhaNoObjeto(TControl* obj, int x, int y, const QImage& grafico);

// List routines: true for an empty list and when every control was handled; they stop at the first
// control they cannot handle (what was done before stays done).
bool AlinhaObjetos(const std::vector<TControl*>& objetos, TAlign alinhamento);
bool DefineTopoObjetos(const std::vector<TControl*>& objetos, int topo);
// left := left + delta; a control whose left cannot be read is skipped.
bool DeslocaEsquerdaObjetos(const std::vector<TControl*>& objetos, int delta);
bool VisivelObjetos(const std::vector<TControl*>& objetos, bool visivel);
bool TransparenteObjetos(const std::vector<TControl*>& objetos, bool transparente);

// Puts the focus on the control and, with selecionarTudo, selects its content. Labels, bevels, data
// texts and speed buttons cannot take the focus: false without a box.
bool FocaObjeto(TControl* obj, bool selecionarTudo);
// Enter as Tab in a dialog: the focus to the first control after the focused one in ordem (from the start when
// none of them has it, round to the start at the end) that can take it; false when none can.
bool FocaProximoObjeto(const std::vector<TWinControl*>& ordem);

// Placement codes. Horizontal: 0 start (left, or before the reference), 1 end (right, or after),
// 2 centred. Vertical: 0 top (or above), 1 bottom (or below), 2 centred. Any other keeps the coordinate.
constexpr int cAlinhar_Inicio = 0, cAlinhar_Fim = 1, cAlinhar_Centro = 2;

// Places obj relative to ref: inside it when ref is obj's parent (margins 3 left and right, 2 top,
// 3 bottom), else beside it 2 px apart; beside a hidden ref obj takes ref's place. False, with nothing
// moved, when a property of either cannot be read.
bool Obj_AlinharAoObj(TControl* ref, TControl* obj, int horizontal, int vertical);
// Obj_AlinharAoObj with the control's parent as the reference.
bool Obj_AlinharNoPai(TControl* obj, int horizontal, int vertical);
// Each control placed relative to the one before it in the list.
bool Obj_AlinharLista(const std::vector<TControl*>& objetos, int horizontal, int vertical);

// The data source and the field name of a data-aware control; nullptr and "" for any other control.
TDataSource* DbObj_DataSource(TControl* obj);
std::string DbObj_DataField(TControl* obj);

} // namespace core
