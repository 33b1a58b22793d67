// Controls.h - the control and windowed-control bases: geometry in pixels, Align layout, visibility,
// colours, fonts, focus, mouse and key events.
#pragma once
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/vcl/Teclas.h"
#include <string>
#include <vector>

class QWidget;
class QEvent;
class QObject;
class QPainter;
class TWinControl;
class TForm;
class TPopupMenu;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
    mrNo = 7, mrClose = 8, mrHelp = 9, mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
    crSizeNWSE = -8, crSizeWE = -9, crHourGlass = -11, crNo = -12, crHSplit = -14, crVSplit = -15,
    crSQLWait = -17, crHandPoint = -21, crSizeAll = -22;

class TControl : public TComponent {
public:
    ~TControl() override;

    using TComponent::Name;
    // The widget carries the name too: what the display walk's probe reports of the screen.
    void Name(const std::string& nome) override;

    TWinControl* Parent() const { return m_pai; }
    void Parent(TWinControl* p);
    // The form that holds the control (the control itself for a form); nullptr when none.
    TForm* FormPai() const;

    int Left() const;
    void Left(int v);
    int Top() const;
    void Top(int v);
    int Width() const;
    void Width(int v);
    int Height() const;
    void Height(int v);
    virtual void SetBounds(int l, int t, int w, int h);
    // The area inside the borders, in the control's own coordinates (the origin of its children).
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    void ClientWidth(int v) { Width(Width() - ClientWidth() + v); }
    void ClientHeight(int v) { Height(Height() - ClientHeight() + v); }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    TRect BoundsRect() const { return {Left(), Top(), Left() + Width(), Top() + Height()}; }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return m_align; }
    void Align(TAlign a);
    // The sides that keep their distance to the parent's when it is resized (left and top by default);
    // the distances are those of the moment the anchors or the bounds were last set.
    TAnchors Anchors() const { return m_ancoras; }
    void Anchors(TAnchors a);

    // Visible and Enabled are the control's own flags, as set; a hidden parent does not change them.
    bool Visible() const { return m_visivel; }
    void Visible(bool v);
    void Show() { Visible(true); }
    void Hide() { Visible(false); }
    // Visible here and in every parent up to a shown window.
    bool Showing() const;
    bool Enabled() const { return m_habilitado; }
    virtual void Enabled(bool v);

    TColor Color() const { return m_cor; }
    virtual void Color(TColor c);
    // On: the control takes its parent's Color at once; setting Color turns it off.
    bool ParentColor() const { return m_corPai; }
    void ParentColor(bool v);
    TFont& Font() { return m_fonte; }
    const TFont& Font() const { return m_fonte; }
    // On by default: the control takes its parent's font until its own font is changed.
    bool ParentFont() const { return m_fontePai; }
    void ParentFont(bool v);
    std::string Hint() const { return m_dica; }
    void Hint(const std::string& s);
    bool ShowHint() const { return m_mostraDica; }
    void ShowHint(bool v);
    TCursor Cursor() const { return m_cursor; }
    void Cursor(TCursor c);
    // The menu that a right click opens on the control.
    TPopupMenu* PopupMenu() const { return m_popup; }
    void PopupMenu(TPopupMenu* p) { m_popup = p; }

    // Caption and Text are one value, as on the platform; edits keep their contents there.
    std::string Caption() const { return TextoVcl(); }
    void Caption(const std::string& s) { DefinirTextoVcl(s); }
    std::string Text() const { return TextoVcl(); }
    void Text(const std::string& s) { DefinirTextoVcl(s); }

    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();

    // The click: the control's action (a button's modal result), then OnClick, through the event dispatch
    // (see DispararEvento). As on the platform it also runs on a hidden or disabled control; a test that
    // plays the user clicks with ModalTeste::Clicar, which refuses those.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    // The widget behind the control: for the layer itself, routines that draw, and tests.
    QWidget* Widget() const { return m_w; }
    // The control that a widget belongs to (the widget itself or its nearest parent of a control).
    static TControl* DoWidget(QWidget* w);

    // Layer side: the widget's events come here first; true when the event was consumed.
    virtual bool EventoQt(QEvent* e);

protected:
    // w becomes the control's widget; a windowed owner becomes the parent.
    TControl(TComponent* AOwner, QWidget* w, bool donoEhPai = true);
    // Context of the signal connections: they end with the control.
    QObject* Contexto() const { return m_contexto; }
    virtual std::string TextoVcl() const { return m_texto; }
    virtual void DefinirTextoVcl(const std::string& s) { m_texto = s; }
    // Background paint and font are applied here; controls that paint themselves override PintarVcl.
    virtual void AplicarCorVcl();
    virtual void AplicarFonteVcl();
    // The Visible flag changed: show or hide the widget.
    virtual void AplicarVisivelVcl();
    virtual void PintarVcl(QPainter&) {}
    // Delivers the event to the widget's own class.
    bool EventoBase(QEvent* e);
    // Fires OnResize and lays out the children when the size changed.
    virtual void TamanhoMudouVcl();
    // Offset of the client origin inside the widget.
    virtual TPoint OrigemClienteVcl() const { return {0, 0}; }
    // Controls whose widget reports clicks itself (buttons, check boxes) do not click on mouse release.
    bool m_cliqueProprio = false;

private:
    friend class TWinControl;
    QWidget* m_w;
    QObject* m_contexto;
    TWinControl* m_pai = nullptr;
    TAlign m_align = alNone;
    TAnchors m_ancoras = akLeft | akTop;
    int m_distDireita = 0, m_distBaixo = 0;
    void GuardarDistancias();
    bool m_visivel = true;
    bool m_habilitado = true;
    TColor m_cor = clBtnFace;
    bool m_corPai = false;
    TFont m_fonte;
    std::string m_dica;
    bool m_mostraDica = false;
    TCursor m_cursor = crDefault;
    TPopupMenu* m_popup = nullptr;
    std::string m_texto;
    int m_ultLarg = -1, m_ultAlt = -1;
    bool m_fontePai = true;
    bool m_copiandoFonte = false;
    bool m_pressionado = false;
    void FonteDoPai();
};

// A control that holds others, takes the focus and gets key events.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return int(m_filhos.size()); }
    TControl* Controls(int i) const { return m_filhos.at(size_t(i)); }
    bool ContainsControl(const TControl* c) const;

    // Width of the border inside the outer edge; the client area and the children sit inside it.
    int BorderWidth() const { return m_borda; }
    void BorderWidth(int v);
    int ClientWidth() const override;
    int ClientHeight() const override;
    using TControl::ClientWidth;
    using TControl::ClientHeight;

    int TabOrder() const;
    void TabOrder(int v);
    bool TabStop() const { return m_tabStop; }
    void TabStop(bool v);

    // Throws EInvalidOperation when the control or one of its parents is hidden or disabled.
    virtual void SetFocus();
    bool CanFocus() const;
    bool Focused() const;

    // Lays the aligned children out again (the layer does it whenever sizes, alignments or visibility change).
    void Realign();
    void DisableAlign() { ++m_semAlinhar; }
    void EnableAlign();

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // Tests: a key pressed and released on this control, delivered through the widget like a typed key
    // (the form's key preview, OnKeyDown, OnKeyPress, the widget's own handling, OnKeyUp).
    void PressionarTecla(Word Key, TShiftState Shift = {}, Char c = 0);
    // Tests: each character of the UTF-8 text typed into the control.
    void Digitar(const std::string& texto);

    bool EventoQt(QEvent* e) override;

protected:
    TWinControl(TComponent* AOwner, QWidget* w, bool donoEhPai = true);
    // Where the children's widgets go (a page, a scroll area's viewport ...).
    virtual QWidget* WidgetClienteVcl() const;
    // The area the aligned children share, in client coordinates (panels leave room for their bevels).
    virtual TRect AreaDeAlinhamentoVcl() const { return ClientRect(); }
    virtual void InserirFilhoVcl(TControl* c);
    virtual void RemoverFilhoVcl(TControl* c);
    // A child's bounds or visibility changed; an aligned child makes the parent lay out again.
    virtual void FilhoMudouVcl(TControl* c);
    void TamanhoMudouVcl() override;
    TPoint OrigemClienteVcl() const override { return {m_borda, m_borda}; }
    // Paints the background in Color (containers).
    void PreencherFundo();
    // A key the control handles itself before the widget (a button clicks on Enter); true when used.
    virtual bool TeclaPropriaVcl(Word) { return false; }
    // A key that no control used, offered to the window (a form's default and cancel buttons).
    virtual bool TeclaNaoUsadaVcl(Word, TShiftState) { return false; }
    bool m_destruindo = false;

private:
    friend class TControl;
    bool TratarTecla(QEvent* e);
    void AplicarOrdemTab();
    std::vector<TControl*> m_filhos;
    std::vector<TWinControl*> m_ordemTab;
    int m_borda = 0;
    bool m_tabStop = true;
    bool m_alinhando = false;
    int m_semAlinhar = 0;
};

// The text as shown: a single "&" marks the next character as the accelerator and is not shown, "&&" shows one "&".
std::string TextoSemAcelerador(const std::string& caption);
// The accelerator of a caption in upper case ("&Sim" gives 'S'); 0 when there is none.
Char TeclaAceleradora(const std::string& caption);
