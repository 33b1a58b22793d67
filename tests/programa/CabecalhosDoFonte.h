// CabecalhosDoFonte.h - what the headers of src/ declare at namespace scope that a program can change: the
// mutable extern variables, the inline variables (the services' names for the fields of the records), the
// accessors (a function of no arguments that answers a reference), and the std::function members of the
// structures they hold. Read from the text, as this code base writes it: a declaration starts at the first column
// and names one thing per line or a list; class members are indented.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

enum class TGlobalTipo { Variavel, Apelido, Acesso };

struct TGlobalDoFonte {
    TGlobalTipo tipo;
    std::string pasta;      // the library's folder under src: "vendas", "plataforma/vcl"
    std::string cabecalho;  // under src: "vendas/uFrmVendas.h"
    std::string nome;       // "frmVendas", "VendasGanchos"
    std::string tipoBase;   // the declared type without its template arguments: "std::function", "TVendasGanchos"
    std::string alvo;       // an alias: what it refers to, "estado::sessao.vCodUsr"
};

namespace cabecalhos_do_fonte {

inline std::string Aparado(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The text without comments; the lines stay where they were.
inline std::string SemComentarios(const std::string& t)
{
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '"') {  // a literal is copied whole: "//" inside it is no comment
            const size_t fim = t.find('"', i + 1);
            r += t.substr(i, fim == std::string::npos ? std::string::npos : fim - i + 1);
            i = fim == std::string::npos ? t.size() : fim;
        } else if (t.compare(i, 2, "//") == 0) {
            i = t.find('\n', i);
            if (i == std::string::npos)
                break;
            r += '\n';
        } else if (t.compare(i, 2, "/*") == 0) {
            const size_t fim = t.find("*/", i + 2);
            for (size_t j = i; j < std::min(fim, t.size()); ++j)
                if (t[j] == '\n')
                    r += '\n';
            i = fim == std::string::npos ? t.size() : fim + 1;
        } else {
            r += t[i];
        }
    }
    return r;
}

// "std::function<void(int)> A, B" -> "std::function A, B": template arguments out, and what brackets hold.
inline std::string SemArgumentos(const std::string& s)
{
    std::string r;
    int angulos = 0, parenteses = 0;
    for (char c : s) {
        if (c == '<' && parenteses == 0)
            ++angulos;
        else if (c == '>' && parenteses == 0 && angulos > 0)
            --angulos;
        else if (c == '(' && angulos == 0) {
            if (parenteses++ == 0)
                r += "()";
        } else if (c == ')' && angulos == 0)
            --parenteses;
        else if (angulos == 0 && parenteses == 0)
            r += c;
    }
    return r;
}

inline bool Identificador(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The last identifier of a piece ("TForm* frmX", "vLista[3]", "v = 1" -> frmX, vLista, v).
inline std::string UltimoNome(std::string s)
{
    s = s.substr(0, s.find('='));
    s = s.substr(0, s.find('['));
    s = Aparado(s);
    size_t i = s.size();
    while (i > 0 && Identificador(s[i - 1]))
        --i;
    return s.substr(i);
}

// The first identifier, qualified ("const std::string x" is const; "core::TDynamicStringArray v" -> core::...).
inline std::string PrimeiroTipo(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && (Identificador(s[i]) || s[i] == ':'))
        ++i;
    return s.substr(0, i);
}

// The statements that start on the first column, each whole: up to ';', or up to '{' for a body (left out).
inline std::vector<std::string> DeclaracoesDeTopo(const std::string& texto)
{
    std::vector<std::string> r;
    std::istringstream linhas(texto);
    std::string linha, atual;
    bool dentro = false;
    while (std::getline(linhas, linha)) {
        if (!dentro) {
            if (linha.empty() || !(Identificador(linha[0]) || linha[0] == ':'))
                continue;
            const std::string rotulo = Aparado(linha);
            if (rotulo == "public:" || rotulo == "protected:" || rotulo == "private:")
                continue;  // a class's members follow, indented
            dentro = true;
            atual.clear();
        }
        atual += linha + "\n";
        const size_t fim = atual.find_first_of(";{");
        if (fim != std::string::npos) {
            if (atual[fim] == ';')
                r.push_back(Aparado(atual.substr(0, fim + 1)));
            dentro = false;
        }
    }
    return r;
}

inline std::string PastaDe(const std::string& relativo)
{
    const size_t barra = relativo.find('/');
    if (relativo.compare(0, 11, "plataforma/") == 0)
        return relativo.substr(0, relativo.find('/', 11));
    return relativo.substr(0, barra);
}

} // namespace cabecalhos_do_fonte

// Every header under raiz/src, by its path under src.
inline std::map<std::string, std::string> Cabecalhos_Textos(const std::filesystem::path& raiz)
{
    std::map<std::string, std::string> r;
    const std::filesystem::path src = raiz / "src";
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        if (!e.is_regular_file() || e.path().extension() != ".h")
            continue;
        std::ifstream f(e.path());
        std::stringstream s;
        s << f.rdbuf();
        r[std::filesystem::relative(e.path(), src).generic_string()] = cabecalhos_do_fonte::SemComentarios(s.str());
    }
    return r;
}

// The mutable globals the headers declare (constants and functions that answer values left out).
inline std::vector<TGlobalDoFonte> Cabecalhos_Globais(const std::map<std::string, std::string>& textos)
{
    using namespace cabecalhos_do_fonte;
    std::vector<TGlobalDoFonte> r;
    for (const auto& [cabecalho, texto] : textos) {
        const std::string pasta = PastaDe(cabecalho);
        for (const std::string& d : DeclaracoesDeTopo(texto)) {
            const std::string corpo = Aparado(d.substr(0, d.size() - 1));
            if (corpo.rfind("extern ", 0) == 0) {
                const std::string resto = Aparado(corpo.substr(7));
                if (resto.rfind("\"C\"", 0) == 0 || resto.rfind("template", 0) == 0)
                    continue;
                const std::string simples = SemArgumentos(resto);
                if (simples.rfind("const ", 0) == 0 || simples.rfind("constexpr ", 0) == 0 ||
                    simples.find("* const") != std::string::npos || simples.find("()") != std::string::npos)
                    continue;  // constants; a function declared extern
                std::stringstream partes(simples);
                std::string parte;
                while (std::getline(partes, parte, ','))
                    r.push_back(
                        {TGlobalTipo::Variavel, pasta, cabecalho, UltimoNome(parte), PrimeiroTipo(simples), ""});
            } else if (corpo.rfind("inline ", 0) == 0) {
                const std::string resto = Aparado(corpo.substr(7));
                if (resto.rfind("const", 0) == 0)
                    continue;  // const and constexpr
                const size_t igual = resto.find('=');
                const std::string cabeca = SemArgumentos(resto.substr(0, igual));
                if (cabeca.find("()") != std::string::npos)
                    continue;  // a function
                const bool referencia = cabeca.find('&') != std::string::npos;
                r.push_back({referencia ? TGlobalTipo::Apelido : TGlobalTipo::Variavel, pasta, cabecalho,
                             UltimoNome(cabeca), PrimeiroTipo(cabeca),
                             referencia && igual != std::string::npos ? Aparado(resto.substr(igual + 1)) : ""});
            } else {
                // "T& Nome();": a function of no arguments that answers a reference to something it keeps.
                if (corpo.size() < 3 || corpo.compare(corpo.size() - 2, 2, "()") != 0 ||
                    corpo.rfind("const ", 0) == 0 || corpo.rfind("static ", 0) == 0 ||
                    corpo.rfind("using ", 0) == 0 || corpo.rfind("typedef ", 0) == 0)
                    continue;
                const std::string antes = Aparado(corpo.substr(0, corpo.size() - 2));
                const std::string nome = UltimoNome(antes);
                const std::string tipo = Aparado(antes.substr(0, antes.size() - nome.size()));
                if (nome.empty() || tipo.empty() || tipo.back() != '&')
                    continue;
                r.push_back({TGlobalTipo::Acesso, pasta, cabecalho, nome, PrimeiroTipo(SemArgumentos(tipo)), ""});
            }
        }
    }
    return r;
}

// The std::function members of each structure of the headers ("struct TX {" on the first column).
inline std::map<std::string, std::vector<std::string>> Cabecalhos_MembrosFuncao(
    const std::map<std::string, std::string>& textos)
{
    using namespace cabecalhos_do_fonte;
    std::map<std::string, std::vector<std::string>> r;
    for (const auto& [cabecalho, texto] : textos) {
        for (size_t p = texto.find("\nstruct "); p != std::string::npos; p = texto.find("\nstruct ", p + 1)) {
            const size_t abre = texto.find_first_of("{;", p + 1);
            if (abre == std::string::npos || texto[abre] != '{')
                continue;
            const std::string nome = PrimeiroTipo(Aparado(texto.substr(p + 8, abre - p - 8)));
            const size_t fecha = texto.find("\n};", abre);
            const std::string corpo = texto.substr(abre + 1, fecha - abre - 1);
            // Members at the structure's own depth, one statement each.
            std::string atual;
            int nivel = 0;
            for (char c : corpo) {
                if (c == '{')
                    ++nivel;
                else if (c == '}')
                    --nivel;
                else if (c == ';' && nivel == 0) {
                    const std::string membro = SemArgumentos(Aparado(atual));
                    if (membro.rfind("std::function", 0) == 0 && membro.find("()") == std::string::npos) {
                        std::stringstream partes(membro.substr(13));
                        std::string parte;
                        while (std::getline(partes, parte, ','))
                            r[nome].push_back(UltimoNome(parte));
                    }
                    atual.clear();
                    continue;
                }
                if (nivel == 0)
                    atual += c;
            }
        }
    }
    return r;
}

// The aliases of std::function that the headers give ("using TAcao = std::function<...>;").
inline std::set<std::string> Cabecalhos_NomesDeFuncao(const std::map<std::string, std::string>& textos)
{
    using namespace cabecalhos_do_fonte;
    std::set<std::string> r{"std::function"};
    for (const auto& [cabecalho, texto] : textos)
        for (const std::string& d : DeclaracoesDeTopo(texto))
            if (d.rfind("using ", 0) == 0 && d.find('=') != std::string::npos &&
                Aparado(d.substr(d.find('=') + 1)).rfind("std::function", 0) == 0)
                r.insert(Aparado(d.substr(6, d.find('=') - 6)));
    return r;
}

// The source folder the tests run from (MERVAN_SOURCE_DIR, which CTest gives every test program).
inline std::filesystem::path Cabecalhos_Raiz()
{
    const char* raiz = std::getenv("MERVAN_SOURCE_DIR");
    return raiz ? std::filesystem::path(raiz) : std::filesystem::path();
}
