// bibliotecaForms.h - screens created on demand into their globals, shown modally over their caller, and
// placed on the screen.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <initializer_list>
#include <vector>

namespace core {

// Pause between two attempts to create a screen.
constexpr int cForm_PausaTentativaMs = 200;

namespace detalhe {
// Runs criar until atribuido answers true, retrying a failed creation up to tentativas more times after a
// pause each; when every attempt failed, the system error box and a silent abort (EAbort).
void Form_CriarComTentativas(const std::function<void()>& criar, const std::function<bool()>& atribuido,
                             int tentativas);
} // namespace detalhe

// Creates a form of class F through the application object into form, unless it already holds one. A
// failing creation is retried (callers pass 3: four attempts in all); when it keeps failing the user sees
// "Ocorreu um erro na criação de uma tela..." and the caller's action ends silently, form left empty.
template <class F>
void Form_CriarSeNil(F*& form, int tentativas)
{
    detalhe::Form_CriarComTentativas([&form] { Application->CreateForm(form); },
                                     [&form] { return form != nullptr; }, tentativas);
}

// True when the variable holds a form.
template <class F>
bool Obj_Atribuido(F* const& form)
{
    return form != nullptr;
}

// Shows form modally over the caller (disabled meanwhile), over a faint dark shade of the whole screen with
// sombra; returns the shown form's modal result. The caller is enabled again and the shade gone also when
// the form fails.
int MostraModal(TForm* chamador, TForm* form, bool sombra);

// How a screen is shown: its own modal show, or over the calling form (MostraModal) with or without the shade.
enum class TModalComo { Proprio, SobreChamador, SobreChamadorSombra };

// Creates the screen into its global (Form_CriarSeNil, 3 retries), lets preparar set its fields (false: the
// screen is released unseen), shows it modally as asked, lets ler take its results when it closed with mrOk,
// then releases it and clears its global, also when the screen raised. The modal result; mrNone when it was
// not shown.
template <class F>
int Form_MostrarModalELiberar(F*& form, TForm* chamador, TModalComo como,
                              const std::function<bool(F&)>& preparar = {},
                              const std::function<void(F&)>& ler = {})
{
    Form_CriarSeNil(form, 3);
    if (!form)
        return mrNone;
    struct Liberar {
        F*& f;
        ~Liberar()
        {
            if (f) {
                f->Release();
                f = nullptr;
            }
        }
    } liberar{form};
    if (preparar && !preparar(*form))
        return mrNone;
    const int r = como == TModalComo::Proprio ? form->ShowModal()
                                              : MostraModal(chamador, form, como == TModalComo::SobreChamadorSombra);
    if (r == mrOk && ler && form)
        ler(*form);
    return r;
}

void FormVisivel(TForm* form, bool visivel);
// Processes pending window messages, then brings the window to the foreground.
void TrazJanelaParaFrente(TForm* janela);
// Brings the control to the front of its siblings when it is visible and enabled.
void TrazControleParaFrente(TControl* controle);
// Moves the form back inside the screen: left and top at least 0, then the right and bottom edges pulled
// in (a form wider than the screen ends with a negative left).
void FormDentroDaTela(TForm* form);
void CentralizaFormNaTela(TForm* form);
// Centres the form in the work area of the monitor that shows it.
void CentralizaFormNoMonitor(TForm* form);
void CentralizaFormSobreForm(TForm* referencia, TForm* form);
// Centres the control inside the container (container coordinates).
void CentralizaControle(TWinControl* container, TControl* controle);
void CentralizaEditNoPainel(TWinControl* painel, TControl* edit);

// The controls (buttons, the screen itself) disabled while a run goes on and enabled again, in the same order,
// however the run ends.
class TControlesDesligados {
public:
    explicit TControlesDesligados(std::initializer_list<TControl*> pControles);
    ~TControlesDesligados();
    TControlesDesligados(const TControlesDesligados&) = delete;
    TControlesDesligados& operator=(const TControlesDesligados&) = delete;

private:
    std::vector<TControl*> m_controles;
};

} // namespace core
