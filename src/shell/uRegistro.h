// uRegistro.h - what the subsystems hand to the program layer at start: the actions behind the main menu's
// entries and the few other calls the main form makes of them, the checks its rules ask of them, the resident
// objects the program block creates and the steps of the start-up, each under a name. The program layer asks
// for them by name and includes none of their headers; a name nobody registered is an error (ERegistro).
//
// Each subsystem registers its part from <namespace>::Registrar(); the program block calls those, lowest
// level first, before it starts. A name registered again takes the new entry and keeps its place.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

class TForm;

namespace shell {

// A name asked for that nobody registered.
class ERegistro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An action of a subsystem: the screen it opens over dono with its fields set. texto is what the caller
// passes (a screen kind, a caption); empty for most.
using TAcao = std::function<void(TForm* dono, const std::string& texto)>;
// A check of a subsystem; false: what asked for it does not go ahead.
using TVerificacao = std::function<bool(TForm* dono, const std::string& texto)>;
// A text a subsystem makes from what the caller passes.
using TTexto = std::function<std::string(const std::string& texto)>;

// One step of the start-up: its splash text is shown first (none: the splash keeps its text), then the step
// runs, then its line goes to the step log (empty: no line).
struct TPassoDeInicio {
    std::string Nome;
    std::optional<std::string> Splash;
    std::string Registro;
    // Unset: always. False: the step is passed over, its splash text and log line too.
    std::function<bool()> Quando;
    // False: the start-up stops here, not ready for use. Unset: the step only shows and logs.
    std::function<bool(TForm* dono)> Executar;
};

class TRegistro {
public:
    void Acao(const std::string& nome, TAcao acao);
    // For the actions that take no text.
    void Acao(const std::string& nome, std::function<void(TForm* dono)> acao);
    void Verificacao(const std::string& nome, TVerificacao verificacao);
    void Verificacao(const std::string& nome, std::function<bool(TForm* dono)> verificacao);
    void Texto(const std::string& nome, TTexto texto);
    // A resident object of the program block: criar makes it, owned by Application.
    void Residente(const std::string& nome, std::function<void()> criar);
    // A start-up step, under passo.Nome.
    void PassoDeInicio(TPassoDeInicio passo);

    bool TemAcao(const std::string& nome) const;
    void Executar(const std::string& nome, TForm* dono, const std::string& texto = {}) const;
    bool Verificar(const std::string& nome, TForm* dono, const std::string& texto = {}) const;
    std::string TextoDe(const std::string& nome, const std::string& texto = {}) const;
    void ResidenteCriar(const std::string& nome) const;
    const TPassoDeInicio& Passo(const std::string& nome) const;

    // Forgets everything registered.
    void Limpar();

private:
    std::map<std::string, TAcao> m_acoes;
    std::map<std::string, TVerificacao> m_verificacoes;
    std::map<std::string, TTexto> m_textos;
    std::map<std::string, std::function<void()>> m_residentes;
    std::map<std::string, TPassoDeInicio> m_passos;
};

// The registry of the program.
TRegistro& Registro();

} // namespace shell
