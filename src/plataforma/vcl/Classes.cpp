/*
 * Holds the base of the component tree and a string list that can mirror a control. A component
 * registers with its owner when built, leaves it when destroyed, and destroys what it owns.
 * TStrings keeps its lines in m_linhas: Ler lets AoLer refresh them before a read or a single-line
 * edit, and Mudou reports changes through AoMudar.
 */
#include "plataforma/vcl/Classes.h"
#include <QString>
#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string TObject::ClassName() const { return NomeDeClasse(typeid(*this)); }

std::string NomeDeClasse(const std::type_info& t)
{
    const char* bruto = t.name();
    int estado = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free; when it fails the raw name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(bruto, nullptr, nullptr, &estado), std::free);
    return estado == 0 && nome ? std::string(nome.get()) : std::string(bruto);
}

TComponent::TComponent(TComponent* AOwner) : m_dono(AOwner)
{
    if (m_dono)
        m_dono->m_componentes.push_back(this);
}

// Newest first. The loop ends because each destructor takes its component off this list.
void TComponent::DestroyComponents()
{
    while (!m_componentes.empty())
        delete m_componentes.back();
}

// Runs after the derived destructors, so owned components go when the owner is already only a
// TComponent.
TComponent::~TComponent()
{
    DestroyComponents();
    if (m_dono) {
        auto& v = m_dono->m_componentes;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

namespace {
std::string MinusculasAscii(std::string s)
{
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}
} // namespace

// Looks only at directly owned components; of equal names the first registered wins.
TComponent* TComponent::FindComponent(const std::string& nome) const
{
    const std::string alvo = MinusculasAscii(nome);
    for (auto* c : m_componentes)
        if (MinusculasAscii(c->Name()) == alvo)
            return c;
    return nullptr;
}

void TStrings::Ler() const
{
    if (AoLer && !m_avisando)
        AoLer(m_linhas);
}

void TStrings::Mudou()
{
    if (m_atualizando != 0 || !AoMudar)
        return;
    // While the control takes the new list, the list is not read back from it.
    struct Aviso {
        bool& b;
        // Clears the flag even when AoMudar throws; left set, it would stop Ler from reading the
        // control.
        ~Aviso() { b = false; }
    } aviso{m_avisando = true};
    AoMudar();
}

// Only the outermost of nested calls notifies, whether or not a line changed; a surplus call is
// ignored.
void TStrings::EndUpdate()
{
    if (m_atualizando > 0 && --m_atualizando == 0)
        Mudou();
}

int TStrings::Count() const
{
    Ler();
    return int(m_linhas.size());
}

std::string TStrings::Strings(int i) const
{
    Ler();
    if (i < 0 || size_t(i) >= m_linhas.size())
        throw Exception("Índice da lista fora dos limites (" + std::to_string(i) + ")");
    return m_linhas[size_t(i)];
}

void TStrings::Strings(int i, const std::string& s)
{
    Ler();
    if (i < 0 || size_t(i) >= m_linhas.size())
        throw Exception("Índice da lista fora dos limites (" + std::to_string(i) + ")");
    m_linhas[size_t(i)] = s;
    Mudou();
}

int TStrings::Add(const std::string& s)
{
    Ler();
    m_linhas.push_back(s);
    Mudou();
    return int(m_linhas.size()) - 1;
}

void TStrings::Insert(int i, const std::string& s)
{
    Ler();
    // i equal to the size is allowed and appends.
    if (i < 0 || size_t(i) > m_linhas.size())
        throw Exception("Índice da lista fora dos limites (" + std::to_string(i) + ")");
    m_linhas.insert(m_linhas.begin() + i, s);
    Mudou();
}

void TStrings::Delete(int i)
{
    Ler();
    if (i < 0 || size_t(i) >= m_linhas.size())
        throw Exception("Índice da lista fora dos limites (" + std::to_string(i) + ")");
    m_linhas.erase(m_linhas.begin() + i);
    Mudou();
}

void TStrings::Clear()
{
    // No Ler first: the old lines are dropped anyway.
    m_linhas.clear();
    Mudou();
}

int TStrings::IndexOf(const std::string& s) const
{
    Ler();
    // Accented letters too: "CARTÃO" is "Cartão".
    const QString alvo = QString::fromStdString(s);
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (QString::fromStdString(m_linhas[i]).compare(alvo, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

std::string TStrings::Text() const
{
    Ler();
    std::string r;
    // The last line gets a break too; lines without breaks inside come back unchanged when the
    // result is set as Text.
    for (const auto& l : m_linhas)
        r += l + "\r\n";
    return r;
}

// Takes CR, LF and CRLF each as one break: "a\r\n\nb" gives "a", an empty line and "b".
void TStrings::Text(const std::string& s)
{
    m_linhas.clear();
    std::string linha;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r' || c == '\n') {
            m_linhas.push_back(linha);
            linha.clear();
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            linha += c;
        }
    }
    // A final break adds no empty line.
    if (!linha.empty())
        m_linhas.push_back(linha);
    Mudou();
}

void TStrings::Assign(const std::vector<std::string>& linhas)
{
    m_linhas = linhas;
    Mudou();
}

std::vector<std::string> TStrings::Linhas() const
{
    Ler();
    return m_linhas;
}
