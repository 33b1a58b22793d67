#include "esquema/Script.h"
#include <algorithm>
#include <cctype>
#include <sstream>

namespace esquema {

namespace {

bool EhDeIdentificador(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::vector<std::string> PrimeirasPalavras(const std::string& s, size_t quantas)
{
    std::vector<std::string> palavras;
    std::istringstream in(s);
    std::string p;
    while (palavras.size() < quantas && in >> p) {
        std::transform(p.begin(), p.end(), p.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        palavras.push_back(p);
    }
    return palavras;
}

std::string SemEspacosNasPontas(const std::string& s)
{
    const auto ini = s.find_first_not_of(" \t\r\n");
    if (ini == std::string::npos)
        return {};
    const auto fim = s.find_last_not_of(" \t\r\n");
    return s.substr(ini, fim - ini + 1);
}

// isql settings that only change the client's display or behaviour.
bool EhComandoDoCliente(const std::string& texto)
{
    const auto p = PrimeirasPalavras(texto, 3);
    if (p.empty())
        return false;
    if (p[0] == "COMMIT" || p[0] == "ROLLBACK")
        return p.size() == 1 || p[1] == "WORK" || p[1] == "RETAIN";
    if (p[0] != "SET" || p.size() < 2)
        return false;
    static const char* const ajustes[] = {"NAMES", "AUTODDL", "AUTO", "ECHO", "LIST", "BAIL", "HEADING",
                                          "COUNT", "STATS", "PLAN", "PLANONLY", "WARNINGS", "WNG",
                                          "BLOBDISPLAY", "BLOB", "TIME", "ROWCOUNT", "WIDTH", "SQLDA_DISPLAY",
                                          "EXPLAIN", "KEEP_TRAN_PARAMS", "MAXROWS", "PER_TABLE_STATS"};
    if (p[1] == "SQL")
        return p.size() > 2 && p[2] == "DIALECT";
    return std::find(std::begin(ajustes), std::end(ajustes), p[1]) != std::end(ajustes);
}

char FechoDoQ(char abre)
{
    switch (abre) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '<': return '>';
    default: return abre;
    }
}

class Divisor {
public:
    explicit Divisor(const std::string& t) : m_t(t) {}

    std::vector<Comando> Dividir()
    {
        std::vector<Comando> saida;
        size_t inicio = std::string::npos;
        size_t i = 0;
        while (i < m_t.size()) {
            const char c = m_t[i];
            if (c == '-' && Proximo(i) == '-') {
                const auto fim = m_t.find('\n', i);
                i = fim == std::string::npos ? m_t.size() : fim + 1;
                continue;
            }
            if (c == '/' && Proximo(i) == '*') {
                const auto fim = m_t.find("*/", i + 2);
                if (fim == std::string::npos)
                    Falha("comment not closed", i);
                i = fim + 2;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            if (inicio == std::string::npos && m_t.compare(i, m_term.size(), m_term) != 0)
                inicio = i;
            if (m_t.compare(i, m_term.size(), m_term) == 0) {
                if (inicio != std::string::npos)
                    Fechar(saida, inicio, i);
                inicio = std::string::npos;
                i += m_term.size();
                continue;
            }
            if (c == '\'' || c == '"') {
                i = FimDaCitacao(i, c);
                continue;
            }
            if ((c == 'q' || c == 'Q') && Proximo(i) == '\'' && (i == 0 || !EhDeIdentificador(m_t[i - 1]))) {
                i = FimDoQ(i);
                continue;
            }
            ++i;
        }
        if (inicio != std::string::npos)
            Falha("statement without the terminator '" + m_term + "'", inicio);
        return saida;
    }

private:
    char Proximo(size_t i) const { return i + 1 < m_t.size() ? m_t[i + 1] : '\0'; }

    int Linha(size_t pos) const
    {
        return 1 + static_cast<int>(std::count(m_t.begin(), m_t.begin() + static_cast<long>(pos), '\n'));
    }

    [[noreturn]] void Falha(const std::string& oque, size_t pos) const
    {
        throw EEsquema(oque + " at line " + std::to_string(Linha(pos)));
    }

    size_t FimDaCitacao(size_t i, char aspa) const
    {
        for (size_t j = i + 1; j < m_t.size(); ++j) {
            if (m_t[j] != aspa)
                continue;
            if (j + 1 < m_t.size() && m_t[j + 1] == aspa) {
                ++j;  // doubled quote inside the text
                continue;
            }
            return j + 1;
        }
        Falha(aspa == '\'' ? "string not closed" : "quoted name not closed", i);
    }

    size_t FimDoQ(size_t i) const
    {
        if (i + 2 >= m_t.size())
            Falha("string not closed", i);
        const char fecho = FechoDoQ(m_t[i + 2]);
        for (size_t j = i + 3; j + 1 < m_t.size(); ++j)
            if (m_t[j] == fecho && m_t[j + 1] == '\'')
                return j + 2;
        Falha("string not closed", i);
    }

    void Fechar(std::vector<Comando>& saida, size_t inicio, size_t fim)
    {
        std::string texto = SemEspacosNasPontas(m_t.substr(inicio, fim - inicio));
        const auto p = PrimeirasPalavras(texto, 2);
        if (p.size() >= 2 && p[0] == "SET" && p[1] == "TERM") {
            std::string novo = SemEspacosNasPontas(texto.substr(texto.find_first_of("Tt", 3) + 4));
            if (novo.empty() || novo.find_first_of(" \t\r\n") != std::string::npos)
                Falha("SET TERM needs one terminator", inicio);
            m_term = novo;
            return;
        }
        if (EhComandoDoCliente(texto))
            return;
        saida.push_back({std::move(texto), Linha(inicio), static_cast<int>(saida.size()) + 1});
    }

    const std::string& m_t;
    std::string m_term = ";";
};

} // namespace

std::vector<Comando> Script_Dividir(const std::string& texto)
{
    return Divisor(texto).Dividir();
}

} // namespace esquema
