// bibliotecaTexto.cpp - text utilities counted in characters.
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include <algorithm>

namespace core {

namespace {

// A byte that is not part of valid UTF-8 travels as U+DC80..U+DCFF, so it counts as one character and
// comes back unchanged.
constexpr char32_t kByteSolto = 0xDC00;

std::u32string Decodificar(const std::string& s)
{
    std::u32string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp;
        const std::size_t n = Utf8LerCaractere(s, i, cp);
        if (n == 0) {
            r.push_back(kByteSolto + static_cast<unsigned char>(s[i]));
            ++i;
            continue;
        }
        r.push_back(cp);
        i += n;
    }
    return r;
}

void Codificar(char32_t cp, std::string& r)
{
    if (cp >= kByteSolto + 0x80 && cp <= kByteSolto + 0xFF)
        r.push_back(char(cp - kByteSolto));
    else
        Utf8AcrescentarCaractere(r, cp);
}

std::string Codificar(const std::u32string& s)
{
    std::string r;
    r.reserve(s.size());
    for (char32_t cp : s)
        Codificar(cp, r);
    return r;
}

bool EhBranco(char32_t c) { return c == U' '; }

std::u32string Aparar(const std::u32string& s)
{
    std::size_t ini = 0, fim = s.size();
    while (ini < fim && EhBranco(s[ini]))
        ++ini;
    while (fim > ini && EhBranco(s[fim - 1]))
        --fim;
    return s.substr(ini, fim - ini);
}

char32_t PrimeiroCaractere(const std::string& s)
{
    const std::u32string u = Decodificar(s);
    return u.empty() ? U' ' : u[0];
}

std::u32string JustificaLinhaU(const std::u32string& linha, int largura)
{
    std::size_t recuo = 0;
    while (recuo < linha.size() && EhBranco(linha[recuo]))
        ++recuo;
    const std::u32string brancos = linha.substr(0, recuo);
    std::u32string resto = Aparar(linha.substr(recuo));
    if (resto.find(U' ') == std::u32string::npos)
        return brancos + resto;
    const long alvo = long(largura) - long(recuo);
    if (long(resto.size()) >= alvo)
        return brancos + resto.substr(0, std::size_t(std::max(alvo, 0L)));
    std::size_t n = 1;
    std::size_t de = 0;
    while (long(resto.size()) < alvo) {
        const auto p = resto.find(std::u32string(n, U' '), de);
        if (p == std::u32string::npos) {
            ++n;
            de = 0;
            continue;
        }
        resto.insert(p + 1, 1, U' ');
        de = p + 3;
    }
    return brancos + resto;
}

} // namespace

int TextoTamanho(const std::string& pTexto) { return int(Decodificar(pTexto).size()); }

std::string TextoCopia(const std::string& pTexto, int pInicio, int pQuantidade)
{
    const std::u32string u = Decodificar(pTexto);
    if (pInicio < 1)
        pInicio = 1;
    if (pQuantidade <= 0 || std::size_t(pInicio) > u.size())
        return "";
    return Codificar(u.substr(std::size_t(pInicio - 1), std::size_t(pQuantidade)));
}

std::string CompletaEspacos(const std::string& pTexto, const std::string& pLado, int pLargura)
{
    if (pLado == "D" || pLado == "d") {
        std::u32string u = Decodificar(pTexto);
        const std::size_t largura = std::size_t(std::max(pLargura, 0));
        u.resize(largura, U' ');
        return Codificar(u);
    }
    if (pLado == "E" || pLado == "e") {
        const int tamanho = TextoTamanho(pTexto);
        return tamanho >= pLargura ? pTexto : Espacos(pLargura - tamanho) + pTexto;
    }
    return pTexto;
}

std::string CompletaEspacosDireita(const std::string& pTexto, int pLargura)
{
    return CompletaEspacos(pTexto, "D", pLargura);
}

std::string CompletaEspacosEsquerda(const std::string& pTexto, int pLargura)
{
    return CompletaEspacos(pTexto, "E", pLargura);
}

std::string CompletaCaractere(const std::string& pTexto, const std::string& pLado, const std::string& pCaractere,
                              int pLargura)
{
    const bool esquerda = pLado == "E" || pLado == "e";
    if (!esquerda && pLado != "D" && pLado != "d")
        return pTexto;
    std::u32string u = Decodificar(pTexto);
    const std::size_t largura = std::size_t(std::max(pLargura, 0));
    const char32_t enchimento = PrimeiroCaractere(pCaractere);
    if (esquerda) {
        // Codes too long keep their last characters: the end of a number is what tells it apart.
        if (u.size() > largura)
            u.erase(0, u.size() - largura);
        u.insert(0, largura - u.size(), enchimento);
    } else {
        u.resize(largura, enchimento);
    }
    return Codificar(u);
}

std::string CentralizaTexto(const std::string& pTexto, int pLargura)
{
    std::u32string u = Decodificar(pTexto);
    const std::size_t largura = std::size_t(std::max(pLargura, 0));
    if (u.size() >= largura)
        return pTexto;
    const std::size_t falta = largura - u.size();
    const std::size_t esquerda = (falta + 1) / 2;
    return Codificar(std::u32string(esquerda, U' ') + u + std::u32string(falta - esquerda, U' '));
}

std::string Espacos(int pQuantidade) { return std::string(std::size_t(std::max(pQuantidade, 0)), ' '); }

std::string RepeteTexto(const std::string& pTexto, int pTamanho)
{
    if (pTexto.empty() || pTamanho <= 0)
        return "";
    const int passo = TextoTamanho(pTexto);
    std::string r;
    for (int tamanho = 0; tamanho < pTamanho; tamanho += passo)
        r += pTexto;
    return r;
}

std::string ZerosEsquerda(const std::string& pTexto, int pTamanho)
{
    const int tamanho = TextoTamanho(pTexto);
    return tamanho >= pTamanho ? pTexto : std::string(std::size_t(pTamanho - tamanho), '0') + pTexto;
}

std::string IntParaStrZeros(int64_t pValor, int pTamanho) { return ZerosEsquerda(std::to_string(pValor), pTamanho); }

std::string TiraZerosEsquerda(const std::string& pTexto, bool pTambemNaoDigitos)
{
    const std::u32string u = Aparar(Decodificar(pTexto));
    std::size_t i = 0;
    while (i < u.size() && (u[i] == U'0' || (pTambemNaoDigitos && !(u[i] >= U'1' && u[i] <= U'9'))))
        ++i;
    return Codificar(u.substr(i));
}

std::string SubstituiTexto(const std::string& pTexto, const std::string& pAntigo, const std::string& pNovo)
{
    // Whole UTF-8 characters match only whole characters, so byte search is character search.
    if (pAntigo.empty())
        return pTexto;
    std::string r;
    std::size_t de = 0;
    for (auto p = pTexto.find(pAntigo); p != std::string::npos; p = pTexto.find(pAntigo, de)) {
        r.append(pTexto, de, p - de);
        r += pNovo;
        de = p + pAntigo.size();
    }
    r.append(pTexto, de, std::string::npos);
    return r;
}

std::string SubstituiLista(const std::string& pTexto, const TDynamicStringArray& pLista, const std::string& pNovo)
{
    std::string r = pTexto;
    for (const auto& antigo : pLista)
        r = SubstituiTexto(r, antigo, pNovo);
    return r;
}

bool ContemTexto(const std::string& pTexto, const std::string& pParte)
{
    return !pParte.empty() && pTexto.find(pParte) != std::string::npos;
}

int ContaOcorrencias(const std::string& pParte, const std::string& pTexto)
{
    if (pParte.empty() || pTexto.empty())
        return 0;
    int n = 0;
    for (auto p = pTexto.find(pParte); p != std::string::npos; p = pTexto.find(pParte, p + pParte.size()))
        ++n;
    return n;
}

std::string RemoveAcentos(const std::string& pTexto, bool pJuntarEspacos)
{
    static const struct { std::u32string de; char32_t para; } trocas[] = {
        {U"ç", U'c'}, {U"áàãâä", U'a'}, {U"éèêë", U'e'}, {U"íìîï", U'i'}, {U"óòõôö", U'o'}, {U"úùûü", U'u'},
        {U"Ç", U'C'}, {U"ÁÀÃÂÄ", U'A'}, {U"ÉÈÊË", U'E'}, {U"ÍÌÎÏ", U'I'}, {U"ÓÒÕÔÖ", U'O'}, {U"ÚÙÛÜ", U'U'},
    };
    std::u32string u = Decodificar(pTexto);
    if (pJuntarEspacos) {
        std::u32string junto;
        for (char32_t c : u)
            if (!(c == U' ' && !junto.empty() && junto.back() == U' '))
                junto.push_back(c);
        u.swap(junto);
    }
    for (char32_t& c : u)
        for (const auto& t : trocas)
            if (t.de.find(c) != std::u32string::npos) {
                c = t.para;
                break;
            }
    return Codificar(u);
}

std::string CapitalizaPalavras(const std::string& pTexto)
{
    std::u32string u = Aparar(Decodificar(pTexto));
    for (std::size_t i = 0; i < u.size(); ++i) {
        char32_t& c = u[i];
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        if ((i == 0 || u[i - 1] == U' ') && c >= U'a' && c <= U'z')
            c -= U'a' - U'A';
    }
    return Codificar(u);
}

std::string InverteTexto(const std::string& pTexto)
{
    std::u32string u = Decodificar(pTexto);
    std::reverse(u.begin(), u.end());
    return Codificar(u);
}

bool SomenteNumeros(const std::string& pTexto)
{
    return !pTexto.empty() && std::all_of(pTexto.begin(), pTexto.end(), CaractereDigito);
}

bool CaractereDigito(char pCaractere)
{
    return pCaractere >= '0' && pCaractere <= '9';
}

bool CaractereMaiusculo(char pCaractere)
{
    return pCaractere >= 'A' && pCaractere <= 'Z';
}

std::string QuebraTextoJustificado(const std::string& pTexto, int pLargura)
{
    // A width below one would never move on.
    const std::size_t largura = std::size_t(std::max(pLargura, 1));
    const std::u32string u = Decodificar(pTexto);
    std::u32string r;
    std::size_t ini = 0;  // blanks at the very start stay: they indent the first line
    while (ini < u.size()) {
        if (u.size() - ini < largura + 1) {
            r += u.substr(ini) + U"\r\n";
            break;
        }
        const std::u32string janela = u.substr(ini, largura + 1);
        const auto branco = janela.rfind(U' ');
        std::u32string linha;
        if (branco == std::u32string::npos) {
            linha = janela.substr(0, largura);
            ini += largura;
        } else {
            linha = janela.substr(0, branco);
            ini += branco + 1;
        }
        while (ini < u.size() && EhBranco(u[ini]))
            ++ini;
        r += (ini < u.size() ? JustificaLinhaU(linha, int(largura)) : linha) + U"\r\n";
    }
    return Codificar(r);
}

std::string JustificaLinha(const std::string& pLinha, int pLargura)
{
    return Codificar(JustificaLinhaU(Decodificar(pLinha), pLargura));
}

TValor VariantParaValor(const TValor& pValor, const TValor& pPadrao) { return pValor.IsNull() ? pPadrao : pValor; }

std::string VariantParaTexto(const TValor& pValor, const std::string& pPadrao)
{
    return pValor.IsNull() ? pPadrao : pValor.AsString();
}

int VariantParaInteiro(const TValor& pValor, int pPadrao) { return pValor.IsNull() ? pPadrao : pValor.AsInteger(); }

Currency VariantParaCurrency(const TValor& pValor, Currency pPadrao)
{
    return pValor.IsNull() ? pPadrao : pValor.AsCurrency();
}

std::unique_ptr<std::stringstream> TextoParaStream(const std::string& pTexto)
{
    auto s = std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
    *s << Utf8ParaCp1252(pTexto);
    s->seekg(0, std::ios::end);
    return s;
}

} // namespace core
