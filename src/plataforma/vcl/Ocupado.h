// Ocupado.h - a control busy with what its last key started: keys typed meanwhile wait and reach it afterwards, in
// the order they came.
#pragma once
#include "plataforma/vcl/Controls.h"
#include <QPointer>

class QWidget;

// While one lives, the control is busy. It stays enabled and keeps the focus (a disabled control would hand the
// keyboard to the next control of its window), and every key that reaches its window meanwhile - typed into the
// control or into any other control of that window - waits instead of being handled. Once the last busy scope of
// the window has ended and no modal form covers it, the waiting keys reach the control one by one, in order, each
// as if typed there (the form's key preview, OnKeyDown, OnKeyPress, the control's own handling, a button's
// accelerator); a key that starts a new busy scope holds the ones behind it, and keys that come while some still
// wait queue behind them. A control that can no longer take keys (hidden or disabled) when its turn comes leaves
// the rest to the window's focused control; a window that is gone drops them. Scopes nest. The station's input
// block still swallows what is typed while it is on.
class TOcupado {
public:
    explicit TOcupado(TWinControl* controle);
    ~TOcupado();
    TOcupado(const TOcupado&) = delete;
    TOcupado& operator=(const TOcupado&) = delete;

    // Keys waiting for the window of the control.
    static int TeclasEsperando(const TWinControl* controle);

private:
    QPointer<QWidget> m_janela;
};

namespace vcl_interno {
// A modal form closed: keys that wait under it go on.
void Ocupado_Retomar();
} // namespace vcl_interno
