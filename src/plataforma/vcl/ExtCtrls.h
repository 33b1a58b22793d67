// ExtCtrls.h - panels, splitters, images, timers, bevels, shapes, radio groups and notebooks.
#pragma once
#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

class QTimer;

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A container with bevels and a centred caption; its bevels take room from the aligned children.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    TPanelBevel BevelOuter() const { return m_externo; }
    void BevelOuter(TPanelBevel b);
    TPanelBevel BevelInner() const { return m_interno; }
    void BevelInner(TPanelBevel b);
    int BevelWidth() const { return m_larguraBevel; }
    void BevelWidth(int v);
    TBevelKind BevelKind() const { return m_tipoBevel; }
    void BevelKind(TBevelKind k);
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a);
    TVerticalAlignment VerticalAlignment() const { return m_vertical; }
    void VerticalAlignment(TVerticalAlignment a);
    bool ShowCaption() const { return m_mostraTitulo; }
    void ShowCaption(bool v);
    // Off: the panel draws its own background in Color (on: the parent's shows through).
    bool ParentBackground() const { return m_fundoPai; }
    void ParentBackground(bool v);

protected:
    void DefinirTextoVcl(const std::string& s) override;
    TRect AreaDeAlinhamentoVcl() const override;
    void AplicarCorVcl() override;
    void PintarVcl(QPainter& p) override;

private:
    int Bevels() const;
    TPanelBevel m_externo = bvRaised, m_interno = bvNone;
    int m_larguraBevel = 1;
    TBevelKind m_tipoBevel = bkNone;
    TAlignment m_alinhamento = taCenter;
    TVerticalAlignment m_vertical = taVerticalCenter;
    bool m_mostraTitulo = true, m_fundoPai = false;
};

// A bar between aligned controls that resizes the one before it; disabled it is a fixed gap.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* AOwner);
    int MinSize() const { return m_minimo; }
    void MinSize(int v) { m_minimo = v; }
    void Enabled(bool v) override;
    using TControl::Enabled;
    TNotifyEvent OnMoved;
    bool EventoQt(QEvent* e) override;

private:
    TControl* Vizinho() const;
    int m_minimo = 30;
    bool m_arrastando = false;
    int m_inicio = 0, m_tamanhoInicial = 0;
    TControl* m_vizinho = nullptr;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    TPicture& Picture() { return m_figura; }
    bool Stretch() const { return m_esticar; }
    void Stretch(bool v) { m_esticar = v; Invalidate(); }
    bool Proportional() const { return m_proporcional; }
    void Proportional(bool v) { m_proporcional = v; Invalidate(); }
    bool Center() const { return m_centro; }
    void Center(bool v) { m_centro = v; Invalidate(); }
    // On: a bitmap's colour of its bottom-left pixel lets the background show through.
    bool Transparent() const { return m_transparente; }
    void Transparent(bool v);
    bool AutoSize() const { return m_autoTamanho; }
    void AutoSize(bool v);
    // Where the picture is drawn inside the control, by Stretch, Proportional and Center.
    TRect AreaDaFigura() const;
    // The canvas of the picture's bitmap (another graphic becomes a bitmap); an empty picture first becomes a
    // white bitmap of the control's size.
    TCanvas& Canvas();
    // The frame shown of an animating GIF (0 otherwise).
    int QuadroAtual() const { return m_quadro; }

protected:
    void PintarVcl(QPainter& p) override;

private:
    // A GIF with Animate on and more than one frame steps through them every AnimationSpeed milliseconds.
    void AjustarAnimacao();
    TPicture m_figura;
    QTimer* m_animacao = nullptr;
    int m_quadro = 0;
    bool m_esticar = false, m_proporcional = false, m_centro = false, m_transparente = false, m_autoTamanho = false;
};

// OnTimer every Interval milliseconds while Enabled, through the event loop.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    bool Enabled() const { return m_ligado; }
    void Enabled(bool v);
    int Interval() const { return m_intervalo; }
    void Interval(int ms);
    TNotifyEvent OnTimer;

private:
    void Ajustar();
    QTimer* m_timer;
    bool m_ligado = true;
    int m_intervalo = 1000;
};

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* AOwner);
    TBevelShape Shape() const { return m_forma; }
    void Shape(TBevelShape s) { m_forma = s; Invalidate(); }
    TBevelStyle Style() const { return m_estilo; }
    void Style(TBevelStyle s) { m_estilo = s; Invalidate(); }

protected:
    void PintarVcl(QPainter& p) override;

private:
    TBevelShape m_forma = bsBox;
    TBevelStyle m_estilo = bsLowered;
};

class TShape : public TControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return m_forma; }
    void Shape(TShapeType s) { m_forma = s; Invalidate(); }
    TBrush& Brush() { return m_pincel; }
    TPen& Pen() { return m_caneta; }

protected:
    void PintarVcl(QPainter& p) override;

private:
    TShapeType m_forma = stRectangle;
    TBrush m_pincel;
    TPen m_caneta;
};

// A group of radio buttons, one per item; choosing one (also by ItemIndex) fires OnClick.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    TStrings& Items() { return m_itens; }
    int ItemIndex() const { return m_indice; }
    void ItemIndex(int i);
    int Columns() const { return m_colunas; }
    void Columns(int n);
    // One item enabled or not (a disabled one cannot be chosen by the user); items are enabled when made.
    void HabilitarItem(int i, bool v);
    bool ItemHabilitado(int i) const;

protected:
    void TamanhoMudouVcl() override;

private:
    void Recriar();
    void Dispor();
    void Marcar();
    void EscolhidoPeloUsuario(int n);
    TStrings m_itens;
    std::vector<QWidget*> m_botoes;
    int m_indice = -1;
    int m_colunas = 1;
    std::vector<bool> m_desabilitados;
};

class TNotebook;

// A page of a notebook: the parent of the page's controls.
class TPage : public TWinControl {
public:
    TPage(TNotebook* dono, const std::string& nome);

protected:
    std::string TextoVcl() const override { return m_titulo; }
    void DefinirTextoVcl(const std::string& s) override { m_titulo = s; }
    // The notebook shows one page at a time.
    void AplicarVisivelVcl() override {}

private:
    std::string m_titulo;
};

// Pages on top of each other, one shown; pages are made from the texts of Pages.
class TNotebook : public TWinControl {
public:
    explicit TNotebook(TComponent* AOwner);
    TStrings& Pages() { return m_paginas; }
    int PageIndex() const;
    void PageIndex(int i);
    // The page by its text; setting an unknown text changes nothing.
    std::string ActivePage() const;
    void ActivePage(const std::string& nome);
    TPage* Page(int i) const { return m_objetos.at(size_t(i)); }
    TNotifyEvent OnPageChanged;

protected:
    void InserirFilhoVcl(TControl* c) override;
    void RemoverFilhoVcl(TControl* c) override;
    void TamanhoMudouVcl() override;

private:
    void Sincronizar();
    TStrings m_paginas;
    std::vector<TPage*> m_objetos;
};

enum TSysLinkType { sltURL, sltID };
using TSysLinkEvent = std::function<void(TObject* Sender, const std::string& Link, TSysLinkType LinkType)>;

// A label whose caption marks links as <a href="address">text</a>; the rest of the caption is plain text. A
// click on a link gives OnLinkClick its address exactly as written in the caption (no entity decoding).
class TLinkLabel : public TControl {
public:
    explicit TLinkLabel(TComponent* AOwner);
    // The addresses of the caption's links, in order.
    const std::vector<std::string>& Links() const { return m_links; }
    // The user activates the link of that position (the widget's own click comes here too).
    void ClicarLink(int indice);
    TSysLinkEvent OnLinkClick;

protected:
    void DefinirTextoVcl(const std::string& s) override;

private:
    std::vector<std::string> m_links;
};
