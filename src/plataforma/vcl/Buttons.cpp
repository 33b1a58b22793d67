/*
 * Puts picture buttons over the toolkit's push and tool buttons and keeps one tool button of a
 * group down. The checked flag of the Qt widget is the record of the down state; m_grupo decides
 * whether it can be used at all. A user's click and a click by code both pass through
 * TSpeedButton::Click, which settles the group through Down before TControl::Click runs.
 */
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Ponte.h"
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

using namespace vcl_interno;

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner)
{
    IconeSegueFigura(m_figura, static_cast<QPushButton*>(Widget()), &m_glifos);
}

void TBitBtn::NumGlyphs(int n)
{
    // Counts below 1 become 1. The picture itself has not changed, but its AoMudar is called to
    // announce the new count.
    m_glifos = std::max(1, n);
    if (m_figura.AoMudar)
        m_figura.AoMudar();
}

void TBitBtn::Flat(bool v)
{
    m_plano = v;
    static_cast<QPushButton*>(Widget())->setFlat(v);
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner, new Q<QToolButton>())
{
    m_cliqueProprio = true;
    auto* b = static_cast<QToolButton*>(Widget());
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    IconeSegueFigura(m_figura, b, &m_glifos);
    QObject::connect(b, &QToolButton::clicked, Contexto(), [this] { EntradaDeEvento(this, [this] { Click(); }); });
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::NumGlyphs(int n)
{
    m_glifos = std::max(1, n);
    if (m_figura.AoMudar)
        m_figura.AoMudar();
}

void TSpeedButton::Flat(bool v)
{
    m_plano = v;
    static_cast<QToolButton*>(Widget())->setAutoRaise(v);
}

void TSpeedButton::GroupIndex(int g)
{
    m_grupo = g;
    static_cast<QToolButton*>(Widget())->setCheckable(g > 0);
}

bool TSpeedButton::Down() const { return static_cast<QToolButton*>(Widget())->isChecked(); }

// Has no effect outside a group. Raising a button leaves the others alone; lowering one raises the
// group's others under the same Parent, so equal numbers under different parents are separate
// groups.
void TSpeedButton::Down(bool v)
{
    if (m_grupo <= 0)
        return;
    static_cast<QToolButton*>(Widget())->setChecked(v);
    if (!v || !Parent())
        return;
    // One button of the group down at a time.
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* o = dynamic_cast<TSpeedButton*>(Parent()->Controls(i)); o && o != this && o->m_grupo == m_grupo)
            static_cast<QToolButton*>(o->Widget())->setChecked(false);
}

void TSpeedButton::Click()
{
    // Pressing the button that is already down makes the toolkit raise it; with AllowAllUp false
    // it is put down again here, so the group keeps one down.
    if (m_grupo > 0) {
        auto* b = static_cast<QToolButton*>(Widget());
        // The toolkit has already toggled a real click; a click by code goes down as well.
        if (!b->isChecked() && !m_todosAcima)
            b->setChecked(true);
        Down(b->isChecked());
    }
    TControl::Click();
}

int TSpeedButton::LarguraIdeal() const { return Widget()->sizeHint().width(); }

std::string TSpeedButton::TextoVcl() const { return SS(static_cast<QToolButton*>(Widget())->text()); }
void TSpeedButton::DefinirTextoVcl(const std::string& s) { static_cast<QToolButton*>(Widget())->setText(QS(s)); }
