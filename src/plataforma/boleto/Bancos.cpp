// Bancos.cpp
#include "plataforma/boleto/Bancos.h"

namespace boleto {

namespace {

// Turns a bank, an account and an own number into the printed own number and the barcode's free
// field. A table gives each bank its code, its own-number width and whether a layout exists;
// ExigirProgramado stops the others before a field is read. Campo then brings the inputs to fixed
// widths, the digit functions work on those padded strings, and a switch joins the pieces in the
// bank's order. Widths matter throughout: the pieces of each free field must add up to 25 digits.
// Bad input ends in ELayoutBoleto.
struct TLinha {
    TTipoCobranca tipo;
    const char* numero;
    int tamanhoNossoNum;
    bool programado;
};

// Banks whose own layout could not be checked here keep their code and are never drawn.
constexpr TLinha cBancos[] = {
    {cobNenhum, "", 10, false},
    {cobBancoDoBrasilAPI, "001", 10, true},
    {cobBancoDoNordeste, "004", 7, false},
    {cobSantander, "033", 12, true},
    {cobBRB, "070", 6, false},
    {cobBancoInter, "077", 10, false},
    {cobCaixaEconomica, "104", 15, true},
    {cobBradesco, "237", 11, true},
    {cobItau, "341", 8, true},
    {cobHSBC, "399", 10, false},
    {cobBancoSafra, "422", 8, false},
    {cobSicred, "748", 5, false},
    {cobBancoob, "756", 7, true},
};

const TLinha& Linha(TTipoCobranca t)
{
    for (const auto& l : cBancos)
        if (l.tipo == t)
            return l;
    // A type without a row gets the first one, which has an empty code and no layout, so cobNenhum
    // must stay at the top of the table.
    return cBancos[0];
}

std::string Campo(const std::string& nome, const std::string& valor, size_t tamanho)
{
    // Spaces are dropped anywhere in the value, but other punctuation is refused below.
    std::string v;
    for (char c : valor)
        if (c != ' ')
            v += c;
    if (v.find_first_not_of("0123456789") != std::string::npos)
        throw ELayoutBoleto("O campo " + nome + " do boleto deve ter só dígitos: '" + valor + "'");
    // Leading zeros do not count against the width: "000123" for 5 digits becomes "123" and then
    // "00123". An empty or all-zero value passes and comes back as all zeros.
    const size_t primeiro = v.find_first_not_of('0');
    const std::string significativo = primeiro == std::string::npos ? std::string() : v.substr(primeiro);
    if (significativo.size() > tamanho)
        throw ELayoutBoleto("O campo " + nome + " do boleto tem mais de " + std::to_string(tamanho) +
                            " dígitos: '" + valor + "'");
    return std::string(tamanho - significativo.size(), '0') + significativo;
}

// Remainder of the weighted sum 2..9 from the right; 11 minus it, 0 when that passes 9.
int Mod11Ate9(const std::string& d)
{
    // A remainder of 3 gives 8; remainders 0 and 1 give 11 and 10, which do not fit one digit and
    // become 0.
    const int dv = 11 - SomaModulo11(d) % 11;
    return dv > 9 ? 0 : dv;
}

std::string DigitoBradesco(const std::string& carteira, const std::string& nn)
{
    const int r = SomaModulo11(carteira + nn, 7) % 11;
    if (r == 0)
        return "0";
    // Here 11 - 1 would be 10, two characters, so the letter P stands in its place. A remainder of
    // 4 gives "7".
    if (r == 1)
        return "P";
    return std::to_string(11 - r);
}

// Itaú's wallets whose own-number digit leaves agency and account out.
bool ItauCarteiraEspecial(const std::string& c)
{
    return c == "126" || c == "131" || c == "146" || c == "150" || c == "168";
}

std::string DigitoItau(const TContaBoleto& c, const std::string& carteira, const std::string& nn)
{
    // The usual base is 4 + 5 + 3 + 8 = 20 digits; for the special wallets it is just wallet and
    // own number, 11 digits. Both callers pass these already padded.
    const std::string base = ItauCarteiraEspecial(carteira)
                                 ? carteira + nn
                                 : Campo("Agência", c.Agencia, 4) + Campo("Conta", c.Conta, 5) + carteira + nn;
    return std::to_string(Modulo10(base));
}

std::string DigitoSantander(const std::string& nn)
{
    // Remainders 0 and 1 both give 0; 2 gives 9 and 10 gives 1.
    const int r = SomaModulo11(nn) % 11;
    return std::to_string(r <= 1 ? 0 : 11 - r);
}

// Agency, client code on 10 digits and own number weighted 3, 1, 9, 7 from the left.
std::string DigitoSicoob(const TContaBoleto& c, const std::string& nn)
{
    // 4 + 10 + 7 = 21 digits. Campo lets only digits through, which makes the subtraction of '0'
    // below valid. A base starting 1234 adds 1*3 + 2*1 + 3*9 + 4*7 = 60 to the sum.
    const std::string base = Campo("Agência", c.Agencia, 4) + Campo("Cedente", c.CodigoCedente, 10) + nn;
    static constexpr int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (size_t i = 0; i < base.size(); ++i)
        soma += (base[i] - '0') * pesos[i % 4];
    const int r = soma % 11;
    return std::to_string(r <= 1 ? 0 : 11 - r);
}

// Caixa's 17-digit own number: "1" registered wallet, "4" issued by the beneficiary, then 15 digits.
std::string NossoNumeroCaixa(const std::string& nn)
{
    // The number must already be padded to 15 digits, because Banco_CampoLivre cuts the result by
    // fixed positions.
    return "14" + nn;
}

} // namespace

std::string Banco_Numero(TTipoCobranca pTipo)
{
    return Linha(pTipo).numero;
}

int Banco_TamanhoMaximoNossoNum(TTipoCobranca pTipo)
{
    return Linha(pTipo).tamanhoNossoNum;
}

bool Banco_Programado(TTipoCobranca pTipo)
{
    return Linha(pTipo).programado;
}

namespace {

void ExigirProgramado(TTipoCobranca t)
{
    // Runs before the fields are checked, so a bank without layout is reported as such and not as
    // a bad field.
    if (!Banco_Programado(t))
        throw ELayoutBoleto("O Banco '" + Banco_Numero(t) + "' não programado!");
}

} // namespace

std::string Banco_NossoNumeroImpresso(TTipoCobranca pTipo, const TContaBoleto& pConta, const std::string& pNossoNumero)
{
    ExigirProgramado(pTipo);
    const std::string nn = Campo("Nosso Número", pNossoNumero, size_t(Banco_TamanhoMaximoNossoNum(pTipo)));
    switch (pTipo) {
    case cobBancoDoBrasilAPI:
        // With a 7-digit agreement the own number is the agreement and the sequence, without check digit.
        return Campo("Convênio", pConta.Convenio, 7) + nn;
    case cobSantander:
        return nn + "-" + DigitoSantander(nn);
    case cobCaixaEconomica: {
        // The check digit covers all 17 digits, the leading "14" included.
        const std::string n17 = NossoNumeroCaixa(nn);
        return n17 + "-" + std::to_string(Mod11Ate9(n17));
    }
    case cobBradesco: {
        // The padded wallet is used both in print and in the digit, so wallet "9" counts as "09"
        // in both.
        const std::string carteira = Campo("Carteira", pConta.Carteira, 2);
        return carteira + "/" + nn + "-" + DigitoBradesco(carteira, nn);
    }
    case cobItau: {
        const std::string carteira = Campo("Carteira", pConta.Carteira, 3);
        return carteira + "/" + nn + "-" + DigitoItau(pConta, carteira, nn);
    }
    case cobBancoob:
        return nn + "-" + DigitoSicoob(pConta, nn);
    default:
        throw ELayoutBoleto("O Banco '" + Banco_Numero(pTipo) + "' não programado!");
    }
}

std::string Banco_CampoLivre(TTipoCobranca pTipo, const TContaBoleto& pConta, const std::string& pNossoNumero)
{
    ExigirProgramado(pTipo);
    const std::string nn = Campo("Nosso Número", pNossoNumero, size_t(Banco_TamanhoMaximoNossoNum(pTipo)));
    switch (pTipo) {
    case cobBancoDoBrasilAPI:
        // 6 + 7 + 10 + 2 = 25 digits.
        return "000000" + Campo("Convênio", pConta.Convenio, 7) + nn + Campo("Carteira", pConta.Carteira, 2);
    // 1 + 7 + 12 + 1 + 1 + 3 = 25 digits.
    case cobSantander:
        // "9", beneficiary code, own number with its digit, IOF "0" (not an insurer), wallet.
        return "9" + Campo("Cedente", pConta.CodigoCedente, 7) + nn + DigitoSantander(nn) + "0" +
               Campo("Carteira", pConta.Carteira, 3);
    case cobCaixaEconomica: {
        const std::string cedente = Campo("Cedente", pConta.CodigoCedente, 6);
        const std::string n17 = NossoNumeroCaixa(nn);
        // The own number is cut in three with the digits of "14" between the parts:
        // 123456789012345 becomes 123, 1, 456, 4, 789012345. With the beneficiary code and its
        // digit that makes 24 digits, and the closing digit, taken over all of them, is the 25th.
        const std::string l = cedente + std::to_string(Mod11Ate9(cedente)) + n17.substr(2, 3) + n17.substr(0, 1) +
                              n17.substr(5, 3) + n17.substr(1, 1) + n17.substr(8, 9);
        return l + std::to_string(Mod11Ate9(l));
    }
    case cobBradesco:
        // 4 + 2 + 11 + 7 + 1 = 25 digits.
        return Campo("Agência", pConta.Agencia, 4) + Campo("Carteira", pConta.Carteira, 2) + nn +
               Campo("Conta", pConta.Conta, 7) + "0";
    case cobItau: {
        const std::string carteira = Campo("Carteira", pConta.Carteira, 3);
        const std::string agencia = Campo("Agência", pConta.Agencia, 4), conta = Campo("Conta", pConta.Conta, 5);
        // 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25 digits. The second check digit covers agency and account
        // alone.
        return carteira + nn + DigitoItau(pConta, carteira, nn) + agencia + conta +
               std::to_string(Modulo10(agencia + conta)) + "000";
    }
    // 1 + 4 + 2 + 7 + 7 + 1 + 3 = 25 digits. The client code has 7 places here but 10 inside
    // DigitoSicoob, so an 8-digit code can be printed with the own number yet raises here.
    case cobBancoob:
        // Wallet, cooperative, modality, client, own number with its digit, instalment "001".
        return Campo("Carteira", pConta.Carteira, 1) + Campo("Agência", pConta.Agencia, 4) +
               Campo("Modalidade", pConta.Modalidade, 2) + Campo("Cedente", pConta.CodigoCedente, 7) + nn +
               DigitoSicoob(pConta, nn) + "001";
    default:
        throw ELayoutBoleto("O Banco '" + Banco_Numero(pTipo) + "' não programado!");
    }
}

} // namespace boleto
