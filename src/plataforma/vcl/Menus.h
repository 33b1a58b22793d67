// Menus.h - main menus, pop-up menus and their items.
#pragma once
#include "plataforma/vcl/Controls.h"
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// A shortcut as the platform encodes it: the key code with 0x2000 for Shift, 0x4000 Ctrl, 0x8000 Alt.
using TShortCut = int;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCut(Word Key, TShiftState Shift = {});

// An entry of a menu; with entries of its own it opens a submenu. The caption "-" is a separator line.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    std::string Caption() const { return m_legenda; }
    void Caption(const std::string& s);
    bool Enabled() const;
    void Enabled(bool v);
    bool Visible() const;
    void Visible(bool v);
    bool Checked() const;
    void Checked(bool v);
    TShortCut ShortCut() const { return m_atalho; }
    void ShortCut(TShortCut s);
    std::string Hint() const { return m_dica; }
    void Hint(const std::string& s) { m_dica = s; }

    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    int Count() const { return int(m_itens.size()); }
    TMenuItem* Items(int i) const { return m_itens.at(size_t(i)); }
    TMenuItem* Parent() const { return m_pai; }
    bool IsLine() const { return m_legenda == "-"; }

    // As the user picks the entry: OnClick through the event dispatch.
    void Click();
    TNotifyEvent OnClick;

    QAction* Acao() const { return m_acao; }
    // Layer side: told when entries are added or removed (the menu bar follows its root).
    std::function<void()> AoMudarItens;

private:
    QMenu* Submenu();
    TMenuItem* m_pai = nullptr;
    std::vector<TMenuItem*> m_itens;
    std::string m_legenda, m_dica;
    TShortCut m_atalho = 0;
    QAction* m_acao;
    QMenu* m_submenu = nullptr;
};

// The menu bar of a form (TForm::Menu); its Items are the entries of the bar.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    TMenuItem& Items() { return m_raiz; }
    QMenuBar* Barra() const { return m_barra; }

private:
    TMenuItem m_raiz;
    QPointer<QMenuBar> m_barra;  // the form's widget may free the bar first
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    TMenuItem& Items() { return m_raiz; }
    // Opens the menu at a point of the screen; the control it was opened for is PopupComponent.
    void Popup(int X, int Y);
    TComponent* PopupComponent() const { return m_componente; }
    void PopupComponent(TComponent* c) { m_componente = c; }
    TNotifyEvent OnPopup;

private:
    TMenuItem m_raiz;
    TComponent* m_componente = nullptr;
};
