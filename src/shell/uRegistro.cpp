// uRegistro.cpp
#include "shell/uRegistro.h"

namespace shell {

namespace {

// Lookup shared by the calls below. It uses find, so asking for an unknown name adds no entry, and
// the exception names both the kind and the name. The reference points into the map and lasts
// until the entry is erased.
template <class M>
const typename M::mapped_type& Achar(const M& mapa, const std::string& nome, const char* tipo)
{
    const auto it = mapa.find(nome);
    if (it == mapa.end())
        throw ERegistro("Sem registro: " + std::string(tipo) + " \"" + nome + "\"");
    return it->second;
}

} // namespace

void TRegistro::Acao(const std::string& nome, TAcao acao)
{
    m_acoes[nome] = std::move(acao);
}

void TRegistro::Acao(const std::string& nome, std::function<void(TForm*)> acao)
{
    // Naming TAcao explicitly selects the other overload; the wrapper drops the text.
    Acao(nome, TAcao([acao = std::move(acao)](TForm* dono, const std::string&) { acao(dono); }));
}

void TRegistro::Verificacao(const std::string& nome, TVerificacao verificacao)
{
    m_verificacoes[nome] = std::move(verificacao);
}

void TRegistro::Verificacao(const std::string& nome, std::function<bool(TForm*)> verificacao)
{
    Verificacao(nome, TVerificacao([v = std::move(verificacao)](TForm* dono, const std::string&) { return v(dono); }));
}

void TRegistro::Texto(const std::string& nome, TTexto texto)
{
    m_textos[nome] = std::move(texto);
}

void TRegistro::Residente(const std::string& nome, std::function<void()> criar)
{
    m_residentes[nome] = std::move(criar);
}

void TRegistro::PassoDeInicio(TPassoDeInicio passo)
{
    // The name is copied before passo is moved into the map, so key and Nome stay equal.
    const std::string nome = passo.Nome;
    m_passos[nome] = std::move(passo);
}

// Lets a caller test for an action without risking ERegistro.
bool TRegistro::TemAcao(const std::string& nome) const
{
    return m_acoes.count(nome) > 0;
}

void TRegistro::Executar(const std::string& nome, TForm* dono, const std::string& texto) const
{
    // An action registered as an empty function passes the lookup, and the call then throws
    // std::bad_function_call.
    Achar(m_acoes, nome, "ação")(dono, texto);
}

bool TRegistro::Verificar(const std::string& nome, TForm* dono, const std::string& texto) const
{
    return Achar(m_verificacoes, nome, "verificação")(dono, texto);
}

std::string TRegistro::TextoDe(const std::string& nome, const std::string& texto) const
{
    return Achar(m_textos, nome, "texto")(texto);
}

void TRegistro::ResidenteCriar(const std::string& nome) const
{
    Achar(m_residentes, nome, "residente")();
}

const TPassoDeInicio& TRegistro::Passo(const std::string& nome) const
{
    // Quando and Executar may be unset, so the caller must test them before calling. The reference
    // is invalid after Limpar.
    return Achar(m_passos, nome, "passo de início");
}

void TRegistro::Limpar()
{
    m_acoes.clear();
    m_verificacoes.clear();
    m_textos.clear();
    m_residentes.clear();
    m_passos.clear();
}

TRegistro& Registro()
{
    // Built on the first call, so it is ready however early a subsystem registers.
    static TRegistro registro;
    return registro;
}

} // namespace shell
