// Febraban.cpp
#include "plataforma/boleto/Febraban.h"
#include <cmath>

namespace boleto {

namespace {

bool SoDigitos(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::string Zeros(int64_t v, size_t tamanho)
{
    std::string s = std::to_string(v);
    return s.size() >= tamanho ? s : std::string(tamanho - s.size(), '0') + s;
}

} // namespace

// Adding the two digits of a product keeps every term between 0 and 9. For "19" the 9 gives 18, so
// 1 + 8 = 9, and the 1 gives 1; the sum of 10 leads to digit 0 because the outer % 10 turns a
// result of 10 into 0.
int Modulo10(const std::string& digitos)
{
    int soma = 0, peso = 2;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        const int p = (*it - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

int SomaModulo11(const std::string& digitos, int pPesoMaximo)
{
    int soma = 0, peso = 2;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        // With the default limit, ten digits take the weights 2 to 9 and then 2 and 3 again. The
        // input must hold digits only; callers check that first.
        soma += (*it - '0') * peso;
        peso = peso == pPesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

int DigitoGeralCodigoBarras(const std::string& digitos43)
{
    // Remainders 0 and 1 give 11 and 10, which do not fit in one position and become 1; remainder
    // 4 gives 7.
    const int dv = 11 - SomaModulo11(digitos43) % 11;
    return (dv == 0 || dv == 10 || dv == 11) ? 1 : dv;
}

int FatorVencimento(TDateTime pVencimento)
{
    if (pVencimento == 0)
        return 0;
    // The floor drops the time of day, so a due date at 18:00 counts as the same day as midnight.
    const int dias = int(std::floor(pVencimento) - EncodeDate(1997, 10, 7));
    if (dias < 1000)
        throw ELayoutBoleto("Vencimento anterior a 03/07/2000 não cabe no código de barras!");
    if (dias <= 9999)
        return dias;
    // Day 10000 gives 1000, day 18999 gives 9999 and day 19000 gives 1000 again, so the factor
    // keeps four digits.
    return (dias - 10000) % 9000 + 1000;
}

std::string CodigoBarras(const std::string& pBanco, int pFator, int64_t pCentavos, const std::string& pCampoLivre)
{
    if (pBanco.size() != 3 || !SoDigitos(pBanco))
        throw ELayoutBoleto("Código do banco inválido para o código de barras: '" + pBanco + "'");
    if (pCampoLivre.size() != 25 || !SoDigitos(pCampoLivre))
        throw ELayoutBoleto("Campo livre do boleto deve ter 25 dígitos!");
    if (pCentavos < 0 || pCentavos > 9999999999LL)
        throw ELayoutBoleto("Valor do boleto não cabe no código de barras!");
    if (pFator < 0 || pFator > 9999)
        throw ELayoutBoleto("Fator de vencimento inválido!");
    // The 43 digits without the check digit: 3 + 1 + 4 + 10 + 25. Zeros pads but never cuts, so
    // the range checks above are what guarantee this length; the digit then goes in at index 4.
    const std::string sem = pBanco + "9" + Zeros(pFator, 4) + Zeros(pCentavos, 10) + pCampoLivre;
    return sem.substr(0, 4) + std::to_string(DigitoGeralCodigoBarras(sem)) + sem.substr(4);
}

bool CodigoBarrasConfere(const std::string& pCodigoBarras)
{
    if (pCodigoBarras.size() != 44 || !SoDigitos(pCodigoBarras))
        return false;
    const std::string sem = pCodigoBarras.substr(0, 4) + pCodigoBarras.substr(5);
    return pCodigoBarras[4] - '0' == DigitoGeralCodigoBarras(sem);
}

std::string LinhaDigitavel(const std::string& pCodigoBarras)
{
    if (!CodigoBarrasConfere(pCodigoBarras))
        throw ELayoutBoleto("Código de barras inválido!");
    // The free field starts at 19, after bank, currency, check digit, factor and value.
    const std::string livre = pCodigoBarras.substr(19, 25);
    const std::string c1 = pCodigoBarras.substr(0, 4) + livre.substr(0, 5);
    const std::string c2 = livre.substr(5, 10);
    const std::string c3 = livre.substr(15, 10);
    return c1 + std::to_string(Modulo10(c1)) + c2 + std::to_string(Modulo10(c2)) + c3 +
           std::to_string(Modulo10(c3)) + pCodigoBarras.substr(4, 1) + pCodigoBarras.substr(5, 14);
}

std::string LinhaDigitavelFormatada(const std::string& pLinha)
{
    if (pLinha.size() != 47)
        return pLinha;
    return pLinha.substr(0, 5) + "." + pLinha.substr(5, 5) + " " + pLinha.substr(10, 5) + "." + pLinha.substr(15, 6) +
           " " + pLinha.substr(21, 5) + "." + pLinha.substr(26, 6) + " " + pLinha.substr(32, 1) + " " +
           pLinha.substr(33);
}

std::string CodigoBarrasDaLinha(const std::string& pLinha)
{
    if (pLinha.size() != 47 || !SoDigitos(pLinha))
        return {};
    // The fields start at 0, 10 and 21, with their own check digits at 9, 20 and 31.
    const std::string c1 = pLinha.substr(0, 9), c2 = pLinha.substr(10, 10), c3 = pLinha.substr(21, 10);
    if (Modulo10(c1) != pLinha[9] - '0' || Modulo10(c2) != pLinha[20] - '0' || Modulo10(c3) != pLinha[31] - '0')
        return {};
    // Undoes the order of LinhaDigitavel. The three modulo-10 digits do not cover factor and
    // value, so the general digit is verified on the rebuilt barcode as well.
    const std::string cb = c1.substr(0, 4) + pLinha.substr(32, 1) + pLinha.substr(33, 14) + c1.substr(4) + c2 + c3;
    return CodigoBarrasConfere(cb) ? cb : std::string();
}

} // namespace boleto
