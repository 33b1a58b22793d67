// LeitorPdf.h - just enough of a PDF reader for the tests: is the file a PDF, how many pages, and the text
// shown on them (glyphs mapped back through the fonts' ToUnicode tables).
#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <string>
#include <vector>
#include <zlib.h>

class LeitorPdf {
public:
    explicit LeitorPdf(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(arquivo));
        if (f.open(QIODevice::ReadOnly))
            m_bruto = f.readAll().toStdString();
        LerFluxos();
        for (const std::string& s : m_fluxos)
            if (s.find("beginbfchar") != std::string::npos || s.find("beginbfrange") != std::string::npos)
                LerCMap(s);
    }

    bool Valido() const
    {
        return m_bruto.rfind("%PDF-", 0) == 0 && m_bruto.find("%%EOF", m_bruto.size() > 64 ? m_bruto.size() - 64 : 0)
            != std::string::npos;
    }

    // Page objects ("/Type /Page", not the "/Pages" tree).
    int Paginas() const
    {
        static const QRegularExpression re("/Type\\s*/Page(?![a-zA-Z])");
        return int(QString::fromLatin1(m_bruto.data(), int(m_bruto.size())).count(re));
    }

    // Text of every content stream, the strings of one text object joined, one line per text object.
    std::string Texto() const
    {
        static const QRegularExpression texto("BT(.*?)ET", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression hex("<([0-9A-Fa-f]+)>");
        std::string saida;
        for (const std::string& s : m_fluxos) {
            const QString q = QString::fromLatin1(s.data(), int(s.size()));
            for (auto bloco = texto.globalMatch(q); bloco.hasNext();) {
                const QString corpo = bloco.next().captured(1);
                for (auto h = hex.globalMatch(corpo); h.hasNext();) {
                    const QString digitos = h.next().captured(1);
                    for (int i = 0; i + 4 <= digitos.size(); i += 4) {
                        const unsigned glifo = digitos.mid(i, 4).toUInt(nullptr, 16);
                        auto it = m_glifos.find(glifo);
                        if (it != m_glifos.end())
                            saida += QString(QChar(char16_t(it->second))).toStdString();
                    }
                }
                saida += "\n";
            }
        }
        return saida;
    }

private:
    void LerFluxos()
    {
        size_t pos = 0;
        while ((pos = m_bruto.find("stream", pos)) != std::string::npos) {
            if (pos >= 3 && m_bruto.compare(pos - 3, 3, "end") == 0) {
                pos += 6;
                continue;
            }
            size_t inicio = pos + 6;
            if (m_bruto.compare(inicio, 2, "\r\n") == 0)
                inicio += 2;
            else if (inicio < m_bruto.size() && m_bruto[inicio] == '\n')
                ++inicio;
            const size_t fim = m_bruto.find("endstream", inicio);
            if (fim == std::string::npos)
                break;
            const size_t dic = m_bruto.rfind("<<", pos);
            const bool comprimido = dic != std::string::npos
                && m_bruto.substr(dic, pos - dic).find("FlateDecode") != std::string::npos;
            const std::string dados = m_bruto.substr(inicio, fim - inicio);
            m_fluxos.push_back(comprimido ? Inflar(dados) : dados);
            pos = fim + 9;
        }
    }

    static std::string Inflar(const std::string& dados)
    {
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return "";
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
        z.avail_in = uInt(dados.size());
        std::string saida;
        char buffer[16384];
        int r = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            r = inflate(&z, Z_NO_FLUSH);
            saida.append(buffer, sizeof buffer - z.avail_out);
        } while (r == Z_OK);
        inflateEnd(&z);
        return saida;
    }

    void LerCMap(const std::string& s)
    {
        const QString q = QString::fromLatin1(s.data(), int(s.size()));
        static const QRegularExpression par("<([0-9A-Fa-f]{4})>\\s*<([0-9A-Fa-f]{4,8})>(?!\\s*<)");
        static const QRegularExpression faixa("<([0-9A-Fa-f]{4})>\\s*<([0-9A-Fa-f]{4})>\\s*<([0-9A-Fa-f]{4})>");
        static const QRegularExpression blocoChar("beginbfchar(.*?)endbfchar", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression blocoFaixa("beginbfrange(.*?)endbfrange", QRegularExpression::DotMatchesEverythingOption);
        for (auto b = blocoChar.globalMatch(q); b.hasNext();) {
            const QString corpo = b.next().captured(1);
            for (auto m = par.globalMatch(corpo); m.hasNext();) {
                const auto p = m.next();
                m_glifos[p.captured(1).toUInt(nullptr, 16)] = p.captured(2).left(4).toUInt(nullptr, 16);
            }
        }
        static const QRegularExpression lista("<([0-9A-Fa-f]{4})>\\s*<([0-9A-Fa-f]{4})>\\s*\\[([^\\]]*)\\]");
        static const QRegularExpression item("<([0-9A-Fa-f]{4,8})>");
        for (auto b = blocoFaixa.globalMatch(q); b.hasNext();) {
            const QString corpo = b.next().captured(1);
            for (auto m = faixa.globalMatch(corpo); m.hasNext();) {
                const auto p = m.next();
                const unsigned de = p.captured(1).toUInt(nullptr, 16), ate = p.captured(2).toUInt(nullptr, 16);
                const unsigned u = p.captured(3).toUInt(nullptr, 16);
                for (unsigned g = de; g <= ate; ++g)
                    m_glifos[g] = u + (g - de);
            }
            // A range may list each code's character instead.
            for (auto m = lista.globalMatch(corpo); m.hasNext();) {
                const auto p = m.next();
                unsigned g = p.captured(1).toUInt(nullptr, 16);
                const QString itens = p.captured(3);
                for (auto i = item.globalMatch(itens); i.hasNext(); ++g) {
                    const unsigned u = i.next().captured(1).left(4).toUInt(nullptr, 16);
                    // The writer maps the blank to a tab.
                    m_glifos[g] = u == 9 ? 32 : u;
                }
            }
        }
    }

    std::string m_bruto;
    std::vector<std::string> m_fluxos;
    std::map<unsigned, unsigned> m_glifos;
};
