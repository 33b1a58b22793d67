#include "core/bibliotecaLayout.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaImagem.h"
#include <QEvent>
#include <QLineEdit>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace core {

namespace {

void CorPropria(TPanel* p, TColor cor)
{
    p->ParentBackground(false);
    p->Color(cor);
}

// Content panels: no bevels, their own background in the colour.
void PaineisDaCor(const std::vector<TPanel*>& paineis, TColor cor)
{
    Panel_SemBordas(paineis);
    for (TPanel* p : paineis)
        if (p)
            CorPropria(p, cor);
}

void CantosArredondados(QWidget* w)
{
    QPainterPath caminho;
    caminho.addRoundedRect(QRectF(w->rect()), cLayout_RaioCantos / 2.0, cLayout_RaioCantos / 2.0);
    w->setMask(QRegion(caminho.toFillPolygon().toPolygon()));
}

const char* const cCantosNoTamanho = "CantosNoTamanho";

// Puts the round mask back at every new size of the control it watches.
class CantosNoTamanho : public QObject {
public:
    explicit CantosNoTamanho(QWidget* w) : QObject(w) { setObjectName(cCantosNoTamanho); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            CantosArredondados(static_cast<QWidget*>(o));
        return false;
    }
};

// The gradient picture this look put into the panel before, if any.
TImagemGradiente* GradienteDoPainel(TPanel* painel)
{
    for (int i = 0; i < painel->ControlCount(); ++i)
        if (auto* g = dynamic_cast<TImagemGradiente*>(painel->Controls(i)))
            return g;
    return nullptr;
}

TImage* Gradiente(TComponent* dono, TPanel* painel, TColor corInicial, TColor corFinal, bool centralizado)
{
    if (!painel)
        return nullptr;
    // A screen applies the look at every show: the bar keeps one picture, repainted.
    TImagemGradiente* img = GradienteDoPainel(painel);
    if (!img) {
        img = new TImagemGradiente(dono);
        img->Parent(painel);
        img->Stretch(true);
        // Decoration only: a press on the bar still reaches the bar (a caption panel drags the window).
        img->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    img->Align(alNone);
    img->SetBounds(0, 0, painel->ClientWidth(), painel->ClientHeight());
    img->Anchors(akLeft | akTop | akRight | akBottom);
    img->SendToBack();
    PintaGradiente(img, corInicial, corFinal, centralizado);
    return img;
}

// A panel in the gradient colour, without outer bevel, over a white-to-that-colour gradient owned by dono.
void BarraGradiente(TComponent* dono, TPanel* painel)
{
    if (!painel)
        return;
    painel->BevelOuter(bvNone);
    CorPropria(painel, cLayout_CorGradiente);
    Gradiente(dono, painel, clWhite, painel->Color(), false);
}

// Buttons chained from a bar's right end stay there when the window is sized later.
void AncoraADireita(TControl* b)
{
    if (b->Align() == alNone)
        b->Anchors(akTop | akRight);
}

void TituloBase(TPanel* painel, TLabel* lbl, const std::vector<TControl*>& botoes)
{
    Panel_SemBordas({painel});
    CorPropria(painel, cLayout_CorTitulo);
    TControl* anterior = nullptr;
    for (TControl* b : botoes) {
        if (!b)
            continue;
        if (auto* s = dynamic_cast<TSpeedButton*>(b))
            s->Flat(true);
        if (!anterior)
            Obj_AlinharNoPai(b, cAlinhar_Fim, cAlinhar_Centro);
        else
            Obj_AlinharAoObj(anterior, b, cAlinhar_Inicio, cAlinhar_Centro);
        AncoraADireita(b);
        anterior = b;
    }
    if (lbl) {
        lbl->AutoSize(false);
        lbl->Left(4);
        lbl->Width(painel->Width() - 8);
        lbl->Anchors(akLeft | akTop | akRight);
    }
}

// Buttons from the right end leftwards; the first one also clears the window's frame.
void BotoesDaDireita(const std::vector<TControl*>& botoes, int borda)
{
    TControl* anterior = nullptr;
    for (TControl* b : botoes) {
        if (!b)
            continue;
        if (!anterior) {
            int esquerda = 0;
            if (Obj_AlinharNoPai(b, cAlinhar_Fim, cAlinhar_Centro) && ObjetoEsquerda(b, esquerda))
                DefineEsquerda(b, esquerda - borda);
        } else {
            Obj_AlinharAoObj(anterior, b, cAlinhar_Inicio, cAlinhar_Centro);
        }
        AncoraADireita(b);
        anterior = b;
    }
}

} // namespace

void FormModerno(TForm* form, TPanel* painelInterno)
{
    if (!form || form->FormStyle() == fsMDIChild)
        return;
    // The window keeps the room of its client area when the border goes.
    form->Height(form->ClientHeight() + 2 * form->BorderWidth());
    form->BorderStyle(bsNone);
    form->BorderWidth(2);
    form->Color(cLayout_CorMoldura);
    if (!painelInterno)
        return;
    const int borda = form->BorderWidth();
    painelInterno->Align(alNone);
    painelInterno->SetBounds(0, 0, form->Width() - 4 * borda, form->Height() - 4 * borda);
    // A dialog that sizes itself afterwards (to fit its grid) keeps the panel filling it.
    painelInterno->Anchors(akLeft | akTop | akRight | akBottom);
    Panel_SemBordas({painelInterno});
    ArredondaCantos({painelInterno, form});
}

void PainelModerno(TPanel* painelExterno, TPanel* painelInterno, bool cheio)
{
    if (!painelExterno)
        return;
    painelExterno->Height(painelExterno->ClientHeight() + 2 * painelExterno->BorderWidth());
    Panel_SemBordas({painelExterno});
    CorPropria(painelExterno, cheio ? cLayout_CorMoldura : Cor_Clareia(cLayout_CorMoldura, 30));
    if (!painelInterno)
        return;
    const int recuo = cheio ? 2 : 1;
    painelInterno->Align(alNone);
    painelInterno->SetBounds(recuo, recuo, painelExterno->Width() - 2 * recuo, painelExterno->Height() - 2 * recuo);
    Panel_SemBordas({painelInterno});
    ArredondaCantos({painelInterno, painelExterno});
}

void ArredondaCantos(const std::vector<TWinControl*>& controles)
{
    for (TWinControl* c : controles) {
        if (!c)
            continue;
        QWidget* w = c->Widget();
        CantosArredondados(w);
        // The corners follow every later size of the control instead of clipping it to this one.
        if (!w->findChild<QObject*>(cCantosNoTamanho, Qt::FindDirectChildrenOnly))
            w->installEventFilter(new CantosNoTamanho(w));
        // A single line keeps its text centred vertically: only the sides are inset.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setTextMargins(5, 0, 5, 0);
        c->Repaint();
    }
}

void PainelTitulo(TForm* form, TPanel* painelTitulo, TLabel* lblTitulo, const std::vector<TControl*>& botoes)
{
    if (!form || !painelTitulo)
        return;
    if (lblTitulo)
        lblTitulo->Caption(form->Caption());
    if (form->FormStyle() == fsMDIChild) {
        painelTitulo->Visible(false);
        return;
    }
    TituloBase(painelTitulo, lblTitulo, botoes);
    ImagemGradientePainel(form, painelTitulo, clWhite, cLayout_CorTitulo, false);
}

void PainelTituloInterno(TPanel* painelExterno, TPanel* painelTitulo, TLabel* lblTitulo,
                         const std::vector<TControl*>& botoes)
{
    if (!painelTitulo)
        return;
    TituloBase(painelTitulo, lblTitulo, botoes);
    ImagemGradientePainelInterno(painelExterno, painelTitulo, clWhite, cLayout_CorTitulo, false);
}

void PainelBotoes(TForm* form, TPanel* painelBotoes, const std::vector<TControl*>& botoes)
{
    if (!form || !painelBotoes)
        return;
    PainelGradiente(form, painelBotoes);
    BotoesDaDireita(botoes, form->BorderWidth());
    ImagemGradientePainel(form, painelBotoes, clWhite, cLayout_CorBarra, false);
}

void PainelBotoesInterno(TPanel* painelExterno, TPanel* painelBotoes, const std::vector<TControl*>& botoes)
{
    if (!painelBotoes)
        return;
    PainelGradienteInterno(painelExterno, painelBotoes);
    BotoesDaDireita(botoes, painelExterno ? painelExterno->BorderWidth() : 0);
    ImagemGradientePainelInterno(painelExterno, painelBotoes, clWhite, cLayout_CorBarra, false);
}

void PainelMenu(TForm* form, TPanel* painelMenu, const std::vector<TControl*>& botoes)
{
    if (!form || !painelMenu)
        return;
    PainelGradiente(form, painelMenu);
    TControl* anterior = nullptr;
    for (TControl* b : botoes) {
        if (!b)
            continue;
        if (!anterior)
            Obj_AlinharNoPai(b, cAlinhar_Inicio, cAlinhar_Centro);
        else
            Obj_AlinharAoObj(anterior, b, cAlinhar_Fim, cAlinhar_Centro);
        anterior = b;
    }
    ImagemGradientePainel(form, painelMenu, clWhite, cLayout_CorBarra, false);
}

void PainelGradiente(TForm* form, TPanel* painel) { BarraGradiente(form, painel); }

void PainelGradienteInterno(TPanel* painelExterno, TPanel* painel) { BarraGradiente(painelExterno, painel); }

TImage* ImagemGradientePainel(TForm* dono, TPanel* painel, TColor corInicial, TColor corFinal, bool centralizado)
{
    return Gradiente(dono, painel, corInicial, corFinal, centralizado);
}

TImage* ImagemGradientePainelInterno(TPanel* dono, TPanel* painel, TColor corInicial, TColor corFinal,
                                     bool centralizado)
{
    return Gradiente(dono, painel, corInicial, corFinal, centralizado);
}

void PainelConteudo(TPanel* painel)
{
    if (painel)
        painel->Align(alClient);
    PaineisCorFundo({painel});
}

void PaineisCorFundo(const std::vector<TPanel*>& paineis) { PaineisDaCor(paineis, cLayout_CorConteudo); }

void PainelConteudoBranco(TPanel* painel)
{
    if (painel)
        painel->Align(alClient);
    PaineisBrancos({painel});
}

void PaineisBrancos(const std::vector<TPanel*>& paineis) { PaineisDaCor(paineis, cLayout_CorBranca); }

void Panel_Bevels(const std::vector<TPanel*>& paineis, TPanelBevel interno, TPanelBevel externo, TBevelKind tipo)
{
    for (TPanel* p : paineis) {
        if (!p)
            continue;
        p->BevelInner(interno);
        p->BevelOuter(externo);
        p->BevelKind(tipo);
    }
}

void Panel_SemBordas(const std::vector<TPanel*>& paineis) { Panel_Bevels(paineis, bvNone, bvNone, bkNone); }

void Panel_BevelOuter(const std::vector<TPanel*>& paineis, TPanelBevel externo)
{
    for (TPanel* p : paineis)
        if (p)
            p->BevelOuter(externo);
}

void DesabilitaSplitters(const std::vector<TSplitter*>& splitters)
{
    for (TSplitter* s : splitters)
        if (s)
            s->Enabled(false);
}

} // namespace core
