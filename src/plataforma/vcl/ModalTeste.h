// ModalTeste.h - the test hook of ShowModal: a test says, per form class, what the user does when a form
// of that class is shown modally; the form's own handlers run, nothing waits for input.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

// A modal form that the test did not expect, or that its action left open. Not an Exception of the
// program, so that the code under test does not catch it as one of its own.
class EModalTeste : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ModalTeste {
public:
    using Acao = std::function<void(TObject&)>;

    // The next ShowModal of a form of class F (exactly F) runs acao after the form's show handlers; what
    // the action leaves in ModalResult is the answer. One registration per show, used in order. File dialogs
    // (TOpenDialog, TSaveDialog) are answered the same way.
    template <class F>
    static void Registrar(std::function<void(F&)> acao) { Guardar(typeid(F), Envolver<F>(std::move(acao)), false); }
    // Every ShowModal of a form of class F runs acao, until Limpar.
    template <class F>
    static void RegistrarSempre(std::function<void(F&)> acao) { Guardar(typeid(F), Envolver<F>(std::move(acao)), true); }

    // Test mode: on when forced, when a registration exists, or on the offscreen platform. In test mode a
    // form shown modally without a registration throws EModalTeste naming its class instead of waiting.
    static bool Ativo();
    static void Ativar(bool ligado = true);
    // Registrations, history and pending failures cleared; the mode back to automatic.
    static void Limpar();
    // Class names of the forms shown modally since Limpar, in order.
    static std::vector<std::string> Mostrados();
    // Class names of one-shot registrations that no form used.
    static std::vector<std::string> NaoUsados();

    // A click as only a user can make it: throws EModalTeste when the control is hidden or disabled.
    static void Clicar(TControl& c);

    // Clears the hook when a test ends.
    struct Escopo {
        Escopo() { Limpar(); }
        ~Escopo() { Limpar(); }
        Escopo(const Escopo&) = delete;
        Escopo& operator=(const Escopo&) = delete;
    };

    // Layer side.
    static bool Proxima(const std::type_info& t, Acao& acao);
    static void AnotarMostrado(const std::string& classe);
    static void GuardarFalha(std::exception_ptr e);
    static std::exception_ptr TomarFalha();

private:
    template <class F>
    static Acao Envolver(std::function<void(F&)> a)
    {
        return [a = std::move(a)](TObject& f) { a(dynamic_cast<F&>(f)); };
    }
    static void Guardar(const std::type_info& t, Acao acao, bool sempre);
};
