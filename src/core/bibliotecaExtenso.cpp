#include "core/bibliotecaExtenso.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include <cstdint>

namespace core {

namespace {

const char* const kUnidades[] = {"um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez",
                                 "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete",
                                 "dezoito", "dezenove"};
const char* const kDezenas[] = {"vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta",
                                "noventa"};
const char* const kCentenas[] = {"cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos",
                                 "setecentos", "oitocentos", "novecentos"};
// Index 0 is the units group, which has no name.
const char* const kGrupoSingular[] = {"", "mil", "milhão", "bilhão", "trilhão"};
const char* const kGrupoPlural[] = {"", "mil", "milhões", "bilhões", "trilhões"};

// 1 to 99: "vinte e um", "dezenove".
std::string AteNoventaENove(int n)
{
    if (n < 20)
        return kUnidades[n - 1];
    std::string w = kDezenas[n / 10 - 2];
    if (n % 10 != 0)
        w += std::string(" e ") + kUnidades[n % 10 - 1];
    return w;
}

// One group of three digits; empty for 0.
std::string Grupo(int n)
{
    if (n == 100)
        return "cem";
    std::string w;
    if (n / 100 != 0)
        w = kCentenas[n / 100 - 1];
    if (n % 100 != 0)
        w += (w.empty() ? "" : " e ") + AteNoventaENove(n % 100);
    return w;
}

int ValorDoDigito(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

} // namespace

std::string ValorPorExtenso(bool pMoeda, Currency pValor)
{
    const bool negativo = pValor < Currency();
    // Unsigned so that the most negative amount has an absolute value too.
    const uint64_t bruto = negativo ? uint64_t(0) - uint64_t(pValor.Bruto()) : uint64_t(pValor.Bruto());
    uint64_t inteiro = bruto / uint64_t(Currency::Escala);
    const uint64_t resto = bruto % uint64_t(Currency::Escala);
    uint64_t centavos = resto / 100;
    if (resto % 100 > 50 || (resto % 100 == 50 && centavos % 2 == 1))
        ++centavos;
    if (centavos == 100) {  // 0,995 and above: one more unit, never "cem centavos"
        ++inteiro;
        centavos = 0;
    }
    if (inteiro == 0 && centavos == 0)
        return "zero";

    std::string texto;
    bool singular = false, plural = false;
    for (int g = 0; inteiro != 0; ++g, inteiro /= 1000) {
        const int n = int(inteiro % 1000);
        if (n != 0) {
            std::string w = Grupo(n);
            if (n == 1 && g == 0)
                singular = true;
            else if (g > 0)
                w += std::string(" ") + (n == 1 ? kGrupoSingular[g] : kGrupoPlural[g]);
            texto = texto.empty() ? w : w + ", " + texto;
        }
        if (g <= 1 && !texto.empty())
            plural = true;
    }
    if (pMoeda && !texto.empty())
        texto += singular ? " real" : plural ? " reais" : " de reais";

    if (centavos != 0) {
        if (!texto.empty())
            texto += pMoeda ? " e " : ", ";
        texto += AteNoventaENove(int(centavos));
        if (pMoeda)
            texto += centavos == 1 ? " centavo" : " centavos";
    }
    if (negativo)
        texto += " negativo";
    return texto;
}

// ---- TExtenso

TExtenso::TExtenso(TComponent* AOwner)
    : TComponent(AOwner),
      Unidade{"", "um ", "dois ", "três ", "quatro ", "cinco ", "seis ", "sete ", "oito ", "nove "},
      Dezena{"", "dez ", "vinte ", "trinta ", "quarenta ", "cinqüenta ", "sessenta ", "setenta ", "oitenta ",
             "noventa "},
      Centena{"", "cem ", "duzentos ", "trezentos ", "quatrocentos ", "quinhentos ", "seiscentos ", "setecentos ",
              "oitocentos ", "novecentos "}
{
}

void TExtenso::Numero(const std::string& pNumero)
{
    std::string n = pNumero;
    const size_t virgula = n.find(',');
    if (virgula == std::string::npos)
        n += ",00";
    else if (n.size() - virgula - 1 > 2)
        n.resize(virgula + 3);
    else
        while (n.size() - virgula - 1 < 2)
            n += "0";
    const size_t v = n.find(',');
    const std::string inteiro = n.substr(0, v);
    if ((!inteiro.empty() && !SomenteNumeros(inteiro)) || !SomenteNumeros(n.substr(v + 1)))
        throw EConvertError("'" + pNumero + "' não é um valor válido");
    m_numero = n;
    Escrever();
}

void TExtenso::Moeda(const std::string& pMoeda)
{
    TrocarNome(m_moeda, pMoeda);
}

void TExtenso::PluralMoeda(const std::string& pPluralMoeda)
{
    TrocarNome(m_pluralMoeda, pPluralMoeda);
}

void TExtenso::Fracao(const std::string& pFracao)
{
    TrocarNome(m_fracao, pFracao);
}

void TExtenso::PluralFracao(const std::string& pPluralFracao)
{
    TrocarNome(m_pluralFracao, pPluralFracao);
}

void TExtenso::TrocarNome(std::string& pNome, const std::string& pNovo)
{
    pNome = pNovo;
    Escrever();
}

void TExtenso::Escrever()
{
    if (m_numero == "0,00") {
        m_extenso.clear();
        return;
    }
    const size_t v = m_numero.find(',');
    const std::string inteiro = m_numero.substr(0, v);
    const std::string centavos = m_numero.substr(v + 1);
    std::string texto;
    if (inteiro.size() >= 1 && inteiro.size() <= 3)
        texto = Centenas(inteiro);
    else if (inteiro.size() >= 4 && inteiro.size() <= 6)
        texto = Milhares(inteiro);
    else
        texto = m_numero;  // beyond the speller's reach: the figures stand in for the words
    const std::string valor = TiraZerosEsquerda(inteiro);
    const bool inteiroZero = valor.empty();
    texto += (inteiroZero || valor == "1" ? m_moeda : m_pluralMoeda) + " ";
    if (centavos != "00") {
        const std::string fracao = centavos == "01" ? "um " + m_fracao : Centenas(centavos) + m_pluralFracao;
        texto = inteiroZero ? fracao : texto + "e " + fracao;
    }
    m_extenso = texto;
}

std::string TExtenso::Unidades(const std::string& pDigito) const
{
    return pDigito.empty() ? "" : Unidade[size_t(ValorDoDigito(pDigito[0]))];
}

std::string TExtenso::Dezenas(const std::string& pDigitos) const
{
    static const char* const kDez[] = {"dez ", "onze ", "doze ", "treze ", "quatorze ", "quinze ", "dezesseis ",
                                       "dezessete ", "dezoito ", "dezenove "};
    if (pDigitos.size() != 2)
        return "";
    const int d = ValorDoDigito(pDigitos[0]), u = ValorDoDigito(pDigitos[1]);
    if (d == 1)
        return kDez[u];
    if (u == 0)
        return Dezena[size_t(d)];
    if (d == 0)
        return Unidade[size_t(u)];
    return Dezena[size_t(d)] + "e " + Unidade[size_t(u)];
}

std::string TExtenso::Centenas(const std::string& pDigitos) const
{
    switch (pDigitos.size()) {
    case 1:
        return Unidades(pDigitos);
    case 2:
        return Dezenas(pDigitos);
    case 3: {
        const int c = ValorDoDigito(pDigitos[0]);
        const std::string dezenas = pDigitos.substr(1);
        if (dezenas == "00")
            return Centena[size_t(c)];
        if (c == 1)
            return "cento e " + Dezenas(dezenas);
        return Centena[size_t(c)] + "e " + Dezenas(dezenas);
    }
    default:
        return "";
    }
}

std::string TExtenso::Milhares(const std::string& pDigitos) const
{
    if (pDigitos.size() < 4 || pDigitos.size() > 6)
        return "";
    const std::string milhares = pDigitos.substr(0, pDigitos.size() - 3);
    const std::string centenas = pDigitos.substr(pDigitos.size() - 3);
    if (milhares.find_first_not_of('0') == std::string::npos)
        return Centenas(centenas);
    return Centenas(milhares) + "mil " + Centenas(centenas);
}

} // namespace core
