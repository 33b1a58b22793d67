// LeitorPdf.h - just enough of a PDF reader for the tests: is the file a PDF, how many pages, and the text
// shown on them (glyphs mapped back through each font's ToUnicode table).
#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cctype>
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
        for (size_t i = 0; i < m_fluxos.size(); ++i)
            if (m_fluxos[i].find("beginbfchar") != std::string::npos ||
                m_fluxos[i].find("beginbfrange") != std::string::npos) {
                LerCMap(m_fluxos[i], m_glifos);
                LerCMap(m_fluxos[i], m_glifosDoObjeto[m_objetos[i]]);
            }
        LerFontes();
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

    // Text of every content stream, the strings of one text object joined, one line per text object. Each
    // string is read through the table of the font chosen before it ("/F7 12 Tf"); a font without one of its own
    // reads through all the tables together.
    std::string Texto() const
    {
        static const QRegularExpression texto("BT(.*?)ET", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression passo("/([A-Za-z0-9_.+-]+)\\s+[-0-9.]+\\s+Tf|<([0-9A-Fa-f]+)>");
        std::string saida;
        const std::map<unsigned, unsigned>* tabela = &m_glifos;
        for (const std::string& s : m_fluxos) {
            const QString q = QString::fromLatin1(s.data(), int(s.size()));
            for (auto bloco = texto.globalMatch(q); bloco.hasNext();) {
                const QString corpo = bloco.next().captured(1);
                for (auto h = passo.globalMatch(corpo); h.hasNext();) {
                    const auto m = h.next();
                    if (!m.captured(1).isEmpty()) {
                        tabela = &TabelaDaFonte(m.captured(1).toStdString());
                        continue;
                    }
                    const QString digitos = m.captured(2);
                    for (int i = 0; i + 4 <= digitos.size(); i += 4) {
                        const unsigned glifo = digitos.mid(i, 4).toUInt(nullptr, 16);
                        auto it = tabela->find(glifo);
                        if (it != tabela->end())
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
            m_objetos.push_back(NumeroDoObjeto(dic == std::string::npos ? pos : dic));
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

    // The number of the object "N 0 obj" that holds the position; 0 when none does.
    unsigned NumeroDoObjeto(size_t pPos) const
    {
        const size_t obj = m_bruto.rfind(" 0 obj", pPos);
        if (obj == std::string::npos)
            return 0;
        size_t i = obj;
        while (i > 0 && std::isdigit(static_cast<unsigned char>(m_bruto[i - 1])))
            --i;
        return i < obj ? unsigned(std::stoul(m_bruto.substr(i, obj - i))) : 0;
    }

    // Font objects and their ToUnicode streams; the resource names ("/F7 7 0 R") of the fonts.
    void LerFontes()
    {
        const QString q = QString::fromLatin1(m_bruto.data(), int(m_bruto.size()));
        static const QRegularExpression objeto("(\\d+) 0 obj(.*?)endobj", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression unicode("/ToUnicode\\s+(\\d+)\\s+0\\s+R");
        for (auto o = objeto.globalMatch(q); o.hasNext();) {
            const auto m = o.next();
            const auto u = unicode.match(m.captured(2));
            if (m.captured(2).contains("/Font") && u.hasMatch())
                m_cmapDaFonte[m.captured(1).toUInt()] = u.captured(1).toUInt();
        }
        static const QRegularExpression nome("/([A-Za-z0-9_.+-]+)\\s+(\\d+)\\s+0\\s+R");
        for (auto n = nome.globalMatch(q); n.hasNext();) {
            const auto m = n.next();
            if (m_cmapDaFonte.count(m.captured(2).toUInt()))
                m_fonteDoNome[m.captured(1).toStdString()] = m.captured(2).toUInt();
        }
    }

    const std::map<unsigned, unsigned>& TabelaDaFonte(const std::string& pNome) const
    {
        const auto f = m_fonteDoNome.find(pNome);
        if (f == m_fonteDoNome.end())
            return m_glifos;
        const auto c = m_glifosDoObjeto.find(m_cmapDaFonte.at(f->second));
        return c == m_glifosDoObjeto.end() ? m_glifos : c->second;
    }

    static void LerCMap(const std::string& s, std::map<unsigned, unsigned>& pGlifos)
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
                pGlifos[p.captured(1).toUInt(nullptr, 16)] = p.captured(2).left(4).toUInt(nullptr, 16);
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
                    pGlifos[g] = u + (g - de);
            }
            // A range may list each code's character instead.
            for (auto m = lista.globalMatch(corpo); m.hasNext();) {
                const auto p = m.next();
                unsigned g = p.captured(1).toUInt(nullptr, 16);
                const QString itens = p.captured(3);
                for (auto i = item.globalMatch(itens); i.hasNext(); ++g) {
                    const unsigned u = i.next().captured(1).left(4).toUInt(nullptr, 16);
                    // The writer maps the blank to a tab.
                    pGlifos[g] = u == 9 ? 32 : u;
                }
            }
        }
    }

    std::string m_bruto;
    std::vector<std::string> m_fluxos;
    std::vector<unsigned> m_objetos;  // the object number of each stream
    std::map<unsigned, unsigned> m_glifos;  // every table together
    std::map<unsigned, std::map<unsigned, unsigned>> m_glifosDoObjeto;
    std::map<unsigned, unsigned> m_cmapDaFonte;  // font object -> its ToUnicode stream
    std::map<std::string, unsigned> m_fonteDoNome;
};
