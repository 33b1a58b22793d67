#include "plataforma/dados/filtro.h"
#include <QString>
#include <cctype>

// Expression tree: comparisons, logic, functions, fields and constants.
struct TDataSet::NoFiltro {
    enum Tipo { Campo, Constante, E, Ou, Nao, Comparacao, EhNulo, Como, Em, Funcao } tipo = Constante;
    int campo = -1;
    TValor valor;
    std::string op;  // comparison operator or function name
    std::vector<std::shared_ptr<NoFiltro>> filhos;
    bool semCaixa = false, parcial = true;
};

namespace {

using No = TDataSet::NoFiltro;
using PNo = std::shared_ptr<No>;

struct Token {
    enum Tipo { Fim, Nome, Texto, Numero, Simbolo } tipo = Fim;
    std::string s;
};

class Analisador {
public:
    Analisador(TDataSet& ds, const std::string& t, TFilterOptions o) : m_ds(ds), m_t(t), m_opcoes(o) { Avancar(); }

    PNo Tudo()
    {
        PNo n = Ou();
        if (m_tok.tipo != Token::Fim)
            Erro("unexpected '" + m_tok.s + "'");
        return n;
    }

private:
    [[noreturn]] void Erro(const std::string& m) { throw EDatabaseError("Filter expression: " + m + " in \"" + m_t + "\""); }

    static std::string Maiusc(std::string s)
    {
        for (auto& c : s)
            c = char(std::toupper((unsigned char)c));
        return s;
    }

    void Avancar()
    {
        while (m_i < m_t.size() && std::isspace((unsigned char)m_t[m_i]))
            ++m_i;
        m_tok = Token();
        if (m_i >= m_t.size())
            return;
        char c = m_t[m_i];
        if (c == '\'') {
            std::string v;
            ++m_i;
            for (;;) {
                if (m_i >= m_t.size())
                    Erro("unterminated text");
                if (m_t[m_i] == '\'') {
                    if (m_i + 1 < m_t.size() && m_t[m_i + 1] == '\'') {
                        v += '\'';
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    break;
                }
                v += m_t[m_i++];
            }
            m_tok = {Token::Texto, v};
        } else if (c == '[' || c == '"') {
            char fecha = c == '[' ? ']' : '"';
            size_t f = m_t.find(fecha, m_i + 1);
            if (f == std::string::npos)
                Erro("unterminated name");
            m_tok = {Token::Nome, m_t.substr(m_i + 1, f - m_i - 1)};
            m_i = f + 1;
        } else if (std::isdigit((unsigned char)c) || (c == '.' && m_i + 1 < m_t.size() && std::isdigit((unsigned char)m_t[m_i + 1]))) {
            size_t f = m_i;
            while (f < m_t.size() && (std::isdigit((unsigned char)m_t[f]) || m_t[f] == '.'))
                ++f;
            m_tok = {Token::Numero, m_t.substr(m_i, f - m_i)};
            m_i = f;
        } else if (std::isalpha((unsigned char)c) || c == '_' || (unsigned char)c >= 0x80) {
            size_t f = m_i;
            while (f < m_t.size() && (std::isalnum((unsigned char)m_t[f]) || m_t[f] == '_' || m_t[f] == '$' || (unsigned char)m_t[f] >= 0x80))
                ++f;
            m_tok = {Token::Nome, m_t.substr(m_i, f - m_i)};
            m_i = f;
        } else {
            static const char* duplos[] = {"<>", "<=", ">=", "!="};
            for (const char* d : duplos)
                if (m_t.compare(m_i, 2, d) == 0) {
                    m_tok = {Token::Simbolo, d};
                    m_i += 2;
                    return;
                }
            m_tok = {Token::Simbolo, std::string(1, c)};
            ++m_i;
        }
    }

    bool Palavra(const char* p) const { return m_tok.tipo == Token::Nome && Maiusc(m_tok.s) == p; }
    bool Simbolo(const char* p) const { return m_tok.tipo == Token::Simbolo && m_tok.s == p; }

    PNo Novo(No::Tipo t, std::vector<PNo> f = {})
    {
        auto n = std::make_shared<No>();
        n->tipo = t;
        n->filhos = std::move(f);
        n->semCaixa = m_opcoes & foCaseInsensitive;
        n->parcial = !(m_opcoes & foNoPartialCompare);
        return n;
    }

    PNo Ou()
    {
        PNo n = E();
        while (Palavra("OR")) {
            Avancar();
            n = Novo(No::Ou, {n, E()});
        }
        return n;
    }

    PNo E()
    {
        PNo n = Nao();
        while (Palavra("AND")) {
            Avancar();
            n = Novo(No::E, {n, Nao()});
        }
        return n;
    }

    PNo Nao()
    {
        if (Palavra("NOT")) {
            Avancar();
            return Novo(No::Nao, {Nao()});
        }
        return Comparacao();
    }

    PNo Comparacao()
    {
        PNo a = Termo();
        if (Palavra("IS")) {
            Avancar();
            bool nao = false;
            if (Palavra("NOT")) {
                nao = true;
                Avancar();
            }
            if (!Palavra("NULL"))
                Erro("NULL expected");
            Avancar();
            PNo n = Novo(No::EhNulo, {a});
            return nao ? Novo(No::Nao, {n}) : n;
        }
        bool nao = false;
        if (Palavra("NOT")) {
            nao = true;
            Avancar();
        }
        if (Palavra("LIKE")) {
            Avancar();
            PNo n = Novo(No::Como, {a, Termo()});
            if (Palavra("ESCAPE")) {
                Avancar();
                if (m_tok.tipo != Token::Texto || QString::fromStdString(m_tok.s).size() != 1)
                    Erro("one character expected after ESCAPE");
                n->filhos.push_back(Termo());
            }
            return nao ? Novo(No::Nao, {n}) : n;
        }
        if (Palavra("IN")) {
            Avancar();
            if (!Simbolo("("))
                Erro("( expected");
            Avancar();
            PNo n = Novo(No::Em, {a});
            for (;;) {
                n->filhos.push_back(Termo());
                if (Simbolo(",")) {
                    Avancar();
                    continue;
                }
                break;
            }
            if (!Simbolo(")"))
                Erro(") expected");
            Avancar();
            return nao ? Novo(No::Nao, {n}) : n;
        }
        if (nao)
            Erro("LIKE or IN expected after NOT");
        static const char* ops[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
        for (const char* op : ops)
            if (Simbolo(op)) {
                Avancar();
                PNo n = Novo(No::Comparacao, {a, Termo()});
                n->op = std::string(op) == "!=" ? "<>" : op;
                return n;
            }
        return a;  // a lone boolean field
    }

    PNo Termo()
    {
        if (Simbolo("(")) {
            Avancar();
            PNo n = Ou();
            if (!Simbolo(")"))
                Erro(") expected");
            Avancar();
            return n;
        }
        if (Simbolo("-")) {
            Avancar();
            if (m_tok.tipo != Token::Numero)
                Erro("number expected");
            m_tok.s = "-" + m_tok.s;
        }
        if (m_tok.tipo == Token::Texto) {
            PNo n = Novo(No::Constante);
            n->valor = TValor(m_tok.s);
            Avancar();
            return n;
        }
        if (m_tok.tipo == Token::Numero) {
            PNo n = Novo(No::Constante);
            if (m_tok.s.find('.') != std::string::npos)
                n->valor = TValor(std::stod(m_tok.s));
            else
                n->valor = TValor((long long)std::stoll(m_tok.s));
            Avancar();
            return n;
        }
        if (m_tok.tipo == Token::Nome) {
            std::string nome = m_tok.s, maiusc = Maiusc(nome);
            Avancar();
            if (maiusc == "NULL") {
                return Novo(No::Constante);
            }
            if (maiusc == "TRUE" || maiusc == "FALSE") {
                PNo n = Novo(No::Constante);
                n->valor = TValor(maiusc == "TRUE");
                return n;
            }
            if (Simbolo("(") && (maiusc == "UPPER" || maiusc == "LOWER" || maiusc == "TRIM")) {
                Avancar();
                PNo n = Novo(No::Funcao, {Ou()});
                n->op = maiusc;
                if (!Simbolo(")"))
                    Erro(") expected");
                Avancar();
                return n;
            }
            TField* f = m_ds.FindField(nome);
            if (!f)
                Erro("field '" + nome + "' not found");
            PNo n = Novo(No::Campo);
            n->campo = f->Index();
            return n;
        }
        Erro(m_tok.tipo == Token::Fim ? "unexpected end" : "unexpected '" + m_tok.s + "'");
    }

    TDataSet& m_ds;
    std::string m_t;
    TFilterOptions m_opcoes;
    size_t m_i = 0;
    Token m_tok;
};

TValor Valor(const No& n, const std::vector<TValor>& l);

bool Verdade(const No& n, const std::vector<TValor>& l)
{
    switch (n.tipo) {
    case No::E: return Verdade(*n.filhos[0], l) && Verdade(*n.filhos[1], l);
    case No::Ou: return Verdade(*n.filhos[0], l) || Verdade(*n.filhos[1], l);
    case No::Nao: return !Verdade(*n.filhos[0], l);
    case No::EhNulo: return Valor(*n.filhos[0], l).IsNull();
    case No::Comparacao: {
        TValor a = Valor(*n.filhos[0], l), b = Valor(*n.filhos[1], l);
        if (a.IsNull() || b.IsNull())
            return false;
        if (a.tipo() == TValor::DataHora && b.tipo() == TValor::Texto) {
            try {
                b = b.Para(ftDateTime);
            } catch (const EConvertError&) {
                return false;
            }
        }
        // 'abc*' compares the start of the text only.
        if ((n.op == "=" || n.op == "<>") && n.parcial && b.tipo() == TValor::Texto && !b.AsString().empty() &&
            b.AsString().back() == '*') {
            std::string p = b.AsString();
            p.pop_back();
            std::string s = a.AsString();
            bool igual = s.size() >= p.size() && TValor::Comparar(TValor(s.substr(0, p.size())), TValor(p), n.semCaixa) == 0;
            return n.op == "=" ? igual : !igual;
        }
        int c = TValor::Comparar(a, b, n.semCaixa);
        if (n.op == "=") return c == 0;
        if (n.op == "<>") return c != 0;
        if (n.op == "<") return c < 0;
        if (n.op == ">") return c > 0;
        if (n.op == "<=") return c <= 0;
        return c >= 0;
    }
    case No::Como: {
        TValor a = Valor(*n.filhos[0], l), b = Valor(*n.filhos[1], l);
        if (a.IsNull() || b.IsNull())
            return false;
        QString s = QString::fromStdString(a.AsString()), p = QString::fromStdString(b.AsString());
        if (n.semCaixa) {
            s = s.toUpper();
            p = p.toUpper();
        }
        // LIKE by characters: "%" and "*" any run, "_" any one character; after the ESCAPE character the next one
        // stands for itself.
        QChar escape;
        bool comEscape = false;
        if (n.filhos.size() > 2) {
            escape = QString::fromStdString(Valor(*n.filhos[2], l).AsString()).front();
            comEscape = true;
        }
        std::function<bool(int, int)> casa = [&](int i, int j) -> bool {
            while (j < p.size()) {
                bool literal = false;
                if (comEscape && p[j] == escape && j + 1 < p.size()) {
                    ++j;
                    literal = true;
                }
                if (!literal && (p[j] == '%' || p[j] == '*')) {
                    while (j + 1 < p.size() && (p[j + 1] == '%' || p[j + 1] == '*'))
                        ++j;
                    for (int k = i; k <= s.size(); ++k)
                        if (casa(k, j + 1))
                            return true;
                    return false;
                }
                if (i >= s.size() || ((literal || p[j] != '_') && p[j] != s[i]))
                    return false;
                ++i;
                ++j;
            }
            return i == s.size();
        };
        return casa(0, 0);
    }
    case No::Em: {
        TValor a = Valor(*n.filhos[0], l);
        if (a.IsNull())
            return false;
        for (size_t i = 1; i < n.filhos.size(); ++i)
            if (TValor::Comparar(a, Valor(*n.filhos[i], l), n.semCaixa) == 0)
                return true;
        return false;
    }
    default: {
        TValor v = Valor(n, l);
        try {
            return v.AsBoolean();
        } catch (const EConvertError&) {
            return false;
        }
    }
    }
}

TValor Valor(const No& n, const std::vector<TValor>& l)
{
    switch (n.tipo) {
    case No::Campo: return l[size_t(n.campo)];
    case No::Constante: return n.valor;
    case No::Funcao: {
        TValor v = Valor(*n.filhos[0], l);
        if (v.IsNull())
            return v;
        QString s = QString::fromStdString(v.AsString());
        if (n.op == "UPPER")
            s = s.toUpper();
        else if (n.op == "LOWER")
            s = s.toLower();
        else
            s = s.trimmed();
        return TValor(s.toStdString());
    }
    default: return TValor(Verdade(n, l));
    }
}

}  // namespace

std::shared_ptr<TDataSet::NoFiltro> TDataSetFiltro::Compilar(TDataSet& ds, const std::string& expressao,
                                                             TFilterOptions opcoes)
{
    Analisador a(ds, expressao, opcoes);
    return a.Tudo();
}

bool TDataSetFiltro::Avaliar(const TDataSet::NoFiltro& f, const std::vector<TValor>& linha)
{
    return Verdade(f, linha);
}
