// Bandeja.cpp
#include "plataforma/vcl/Bandeja.h"
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QStyle>
#include <QSystemTrayIcon>

TIconeBandeja::TIconeBandeja(TComponent* AOwner) : TComponent(AOwner) {}

// The icon has no Qt parent, so it is deleted here; its connection, which captures this, goes with
// it.
TIconeBandeja::~TIconeBandeja()
{
    Remover();
    delete m_icone;
}

bool TIconeBandeja::Disponivel() { return QSystemTrayIcon::isSystemTrayAvailable(); }

// The first call creates the icon and connects its clicks; later ones reuse it, replace the tip
// and show it again.
void TIconeBandeja::Adicionar(const std::string& pDica)
{
    m_dica = pDica;
    if (!m_icone) {
        m_icone = new QSystemTrayIcon();
        QIcon icone = QApplication::windowIcon();
        if (icone.isNull())
            icone = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
        m_icone->setIcon(icone);
        QObject::connect(m_icone, &QSystemTrayIcon::activated, m_icone,
                         [this](QSystemTrayIcon::ActivationReason r) {
                             if (r == QSystemTrayIcon::DoubleClick && OnDuploClique)
                                 OnDuploClique();
                             else if (r == QSystemTrayIcon::Context && OnMenu) {
                                 // The activated signal carries no position, so the cursor's is
                                 // asked for.
                                 const QPoint p = QCursor::pos();
                                 OnMenu(p.x(), p.y());
                             }
                         });
    }
    m_icone->setToolTip(QString::fromStdString(pDica));
    m_icone->show();
    m_adicionado = true;
}

// Hides the icon but keeps the object for the next Adicionar.
void TIconeBandeja::Remover()
{
    if (m_icone)
        m_icone->hide();
    m_adicionado = false;
}
