/*
 * Builds menus as trees of items, each wrapping one QAction that holds its enabled, visible and
 * checked state and reports the user's pick to Click. A parent lists its entries without owning
 * them. Both menu classes hold a root item: the main menu refills its bar through AoMudarItens
 * whenever the root's direct entries change, while the pop-up menu opens the root's own submenu.
 */
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/Ponte.h"
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

using namespace vcl_interno;

TShortCut ShortCut(Word Key, TShiftState Shift)
{
    // Ctrl+S is 0x53 | 0x4000 = 0x4053; the setter of TMenuItem takes the same number apart again.
    return Key | (Shift.Contains(ssShift) ? scShift : 0) | (Shift.Contains(ssCtrl) ? scCtrl : 0) |
           (Shift.Contains(ssAlt) ? scAlt : 0);
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), m_acao(new QAction)
{
    QObject::connect(m_acao, &QAction::triggered, m_acao, [this] { EntradaDeEvento(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem()
{
    // Entries outlive their parent; without this their own destructors would call Remove on a
    // freed item.
    for (TMenuItem* i : m_itens)
        i->m_pai = nullptr;
    // Must precede the deletes, since Remove still hands m_acao to the parent's submenu.
    if (m_pai)
        m_pai->Remove(this);
    delete m_submenu;
    delete m_acao;
}

void TMenuItem::Caption(const std::string& s)
{
    m_legenda = s;
    // A separator is only its line: the style would draw a text beside it.
    m_acao->setSeparator(s == "-");
    m_acao->setText(s == "-" ? QString() : QS(s));
}

bool TMenuItem::Enabled() const { return m_acao->isEnabled(); }
void TMenuItem::Enabled(bool v) { m_acao->setEnabled(v); }
bool TMenuItem::Visible() const { return m_acao->isVisible(); }
void TMenuItem::Visible(bool v) { m_acao->setVisible(v); }
bool TMenuItem::Checked() const { return m_acao->isChecked(); }

void TMenuItem::Checked(bool v)
{
    // A QAction that is not checkable ignores setChecked.
    m_acao->setCheckable(true);
    m_acao->setChecked(v);
}

void TMenuItem::ShortCut(TShortCut s)
{
    m_atalho = s;
    if (!s) {
        m_acao->setShortcut(QKeySequence());
        return;
    }
    int k = QtDeVk(Word(s & 0xFF));
    if (s & scShift) k |= Qt::SHIFT;
    if (s & scCtrl) k |= Qt::CTRL;
    if (s & scAlt) k |= Qt::ALT;
    m_acao->setShortcut(QKeySequence(k));
    m_acao->setShortcutContext(Qt::WindowShortcut);
}

QMenu* TMenuItem::Submenu()
{
    // Made on first use, so an item without entries stays a plain action.
    if (!m_submenu) {
        m_submenu = new QMenu;
        m_acao->setMenu(m_submenu);
    }
    return m_submenu;
}

void TMenuItem::Add(TMenuItem* item)
{
    // An entry has one parent at a time; adding it again to the same parent moves it to the end.
    if (item->m_pai)
        item->m_pai->Remove(item);
    item->m_pai = this;
    m_itens.push_back(item);
    Submenu()->addAction(item->m_acao);
    if (AoMudarItens)
        AoMudarItens();
}

void TMenuItem::Remove(TMenuItem* item)
{
    m_itens.erase(std::remove(m_itens.begin(), m_itens.end(), item), m_itens.end());
    if (m_submenu)
        m_submenu->removeAction(item->m_acao);
    item->m_pai = nullptr;
    if (AoMudarItens)
        AoMudarItens();
}

void TMenuItem::Click()
{
    // A disabled entry does nothing, also when clicked by code.
    if (!Enabled())
        return;
    DispararEvento(this, [this] { if (OnClick) OnClick(this); });
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), m_raiz(nullptr), m_barra(new QMenuBar)
{
    m_barra->setNativeMenuBar(false);
    // The bar shows the root's entries.
    m_raiz.AoMudarItens = [this] {
        // The QPointer is null once the bar has been freed, here or by its parent widget.
        if (!m_barra)
            return;
        m_barra->clear();
        for (int i = 0; i < m_raiz.Count(); ++i)
            m_barra->addAction(m_raiz.Items(i)->Acao());
    };
}

TMainMenu::~TMainMenu()
{
    delete m_barra;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), m_raiz(nullptr) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int X, int Y)
{
    // Runs before the count is tested, so the handler can still fill an empty menu.
    if (OnPopup)
        DispararEvento(this, [this] { if (OnPopup) OnPopup(this); });
    if (m_raiz.Count() == 0)
        return;
    // The submenu exists here because a non-empty root has been through Add, which creates it.
    m_raiz.Acao()->menu()->popup(QPoint(X, Y));
}
