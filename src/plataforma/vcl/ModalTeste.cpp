/*
 * Keeps the scripted answers for modal forms in state shared by the whole process: registrations,
 * the names of the forms shown, one pending failure and the forced mode. Proxima hands out the
 * action for a form's class, and Limpar resets everything between tests.
 */
#include "plataforma/vcl/ModalTeste.h"
#include <QGuiApplication>
#include <QWidget>

namespace {
struct RegistroModal {
    std::type_index tipo;
    std::string nome;
    ModalTeste::Acao acao;
    bool sempre;
};
std::vector<RegistroModal> g_registros;
std::vector<std::string> g_mostrados;
std::exception_ptr g_falha;
int g_forcado = -1;  // -1 automatic, 0 off, 1 on
} // namespace

void ModalTeste::Guardar(const std::type_info& t, Acao acao, bool sempre)
{
    g_registros.push_back({std::type_index(t), NomeDeClasse(t), std::move(acao), sempre});
}

bool ModalTeste::Ativo()
{
    // A forced mode wins over both the registrations and the platform.
    if (g_forcado >= 0)
        return g_forcado == 1;
    if (!g_registros.empty())
        return true;
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void ModalTeste::Ativar(bool ligado) { g_forcado = ligado ? 1 : 0; }

void ModalTeste::Limpar()
{
    g_registros.clear();
    g_mostrados.clear();
    g_falha = nullptr;
    g_forcado = -1;
}

std::vector<std::string> ModalTeste::Mostrados() { return g_mostrados; }

std::vector<std::string> ModalTeste::NaoUsados()
{
    std::vector<std::string> r;
    for (const auto& g : g_registros)
        if (!g.sempre)
            r.push_back(g.nome);
    return r;
}

bool ModalTeste::Proxima(const std::type_info& t, Acao& acao)
{
    // The first match in registration order wins, so a permanent registration hides one-shot ones
    // added after it for the same class.
    for (auto it = g_registros.begin(); it != g_registros.end(); ++it) {
        if (it->tipo != std::type_index(t))
            continue;
        // Copied before the erase, which destroys the entry and invalidates the iterator.
        acao = it->acao;
        if (!it->sempre)
            g_registros.erase(it);
        return true;
    }
    return false;
}

void ModalTeste::AnotarMostrado(const std::string& classe) { g_mostrados.push_back(classe); }

void ModalTeste::GuardarFalha(std::exception_ptr e)
{
    // The first failure is kept until TomarFalha takes it; later ones are dropped.
    if (!g_falha)
        g_falha = e;
}

std::exception_ptr ModalTeste::TomarFalha()
{
    auto e = g_falha;
    g_falha = nullptr;
    return e;
}

void ModalTeste::Clicar(TControl& c)
{
    // The widget is asked too, because Qt also reports it disabled when a parent widget is.
    if (!c.Showing() || !c.Enabled() || !c.Widget()->isEnabled())
        throw EModalTeste("O controle " + (c.Name().empty() ? c.ClassName() : c.Name()) + " \"" + c.Caption() +
                          "\" não está visível e habilitado para o clique");
    c.Click();
}
