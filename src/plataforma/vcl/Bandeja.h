// Bandeja.h - the notification-area icon of a program: added and removed, its tip, a left double click and
// the right button handed to the program. Where the desktop has no notification area (a bare X server) it is
// not available, and the program minimises its window instead of hiding it.
#pragma once
#include "plataforma/vcl/Classes.h"
#include <functional>
#include <string>

class QSystemTrayIcon;

class TIconeBandeja : public TComponent {
public:
    explicit TIconeBandeja(TComponent* AOwner);
    ~TIconeBandeja() override;

    // Whether the desktop shows notification-area icons.
    static bool Disponivel();
    // Adds the icon with the tip (the application's icon); nothing when it is there.
    void Adicionar(const std::string& pDica);
    void Remover();
    bool Adicionado() const { return m_adicionado; }
    std::string Dica() const { return m_dica; }

    // A left double click; the right button with the cursor's screen position.
    std::function<void()> OnDuploClique;
    std::function<void(int X, int Y)> OnMenu;

private:
    QSystemTrayIcon* m_icone = nullptr;
    std::string m_dica;
    bool m_adicionado = false;
};
