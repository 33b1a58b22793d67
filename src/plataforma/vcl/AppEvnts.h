// AppEvnts.h - a component that hands the application's events to a form: every exception that no handler
// caught (OnException) and the messages of the queue before they are dispatched (OnMessage).
#pragma once
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <functional>

class QObject;

// Message codes presented to OnMessage.
constexpr std::uint32_t WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_MOUSEWHEEL = 0x020A, WM_MOUSEHWHEEL = 0x020E;

// A message of the queue: for the wheel, the signed delta in the high word of wParam and the screen position
// in lParam (x low word, y high word); for a key, its virtual key in wParam.
struct TMsg {
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// Handled true swallows the message; a wheel message changed into WM_KEYDOWN reaches the focused control (or
// the one under the wheel when none has focus) as a press and release of that key, the wheel itself
// swallowed.
using TMessageEvent = std::function<void(TMsg& Msg, bool& Handled)>;

class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    // Takes Application->OnException while the component lives (the newest one alive answers); unset, the
    // application's default report.
    TExceptionEvent OnException;
    // Only the mouse wheel is presented.
    TMessageEvent OnMessage;

private:
    QObject* m_filtro = nullptr;
};
