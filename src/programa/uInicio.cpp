// uInicio.cpp
#include "programa/uInicio.h"
#include "plataforma/sistema/Excecoes.h"

namespace shell {

namespace {

bool SoONome(const TPassoDeInicio& p)
{
    return !p.Executar && !p.Splash && p.Registro.empty() && !p.Quando;
}

} // namespace

std::vector<TPassoDeInicio> Inicio_Montar(const std::vector<TPassoDeInicio>& tabela, const TRegistro& registro)
{
    std::vector<TPassoDeInicio> r;
    r.reserve(tabela.size());
    for (const TPassoDeInicio& p : tabela)
        r.push_back(SoONome(p) ? registro.Passo(p.Nome) : p);
    return r;
}

bool Inicio_Executar(const std::vector<TPassoDeInicio>& passos, TForm* dono, const TInicioSaidas& saidas,
                     const std::function<void()>& fim)
{
    bool todos = true;
    try {
        for (const TPassoDeInicio& p : passos) {
            if (p.Quando && !p.Quando())
                continue;
            if (p.Splash && saidas.Splash)
                saidas.Splash(*p.Splash);
            if (p.Executar && !p.Executar(dono)) {
                todos = false;
                break;
            }
            if (!p.Registro.empty() && saidas.Registrar)
                saidas.Registrar(p.Registro);
        }
    } catch (const EAbort&) {
        todos = false;
    } catch (...) {
        if (fim)
            fim();
        throw;
    }
    if (fim)
        fim();
    return todos;
}

} // namespace shell
