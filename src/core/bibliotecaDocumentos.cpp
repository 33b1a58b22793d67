// bibliotecaDocumentos.cpp - CPF, CNPJ, state registrations and access keys.
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

namespace core {

namespace {

int Valor(char c) { return c - '0'; }  // the letters of a CNPJ count as their code minus 48 too

bool TodosIguais(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [&s](char c) { return c == s[0]; });
}

// Weights 2, 3 ... pMaximo from the right over the first pQtde characters, starting again at 2 after pMaximo.
int SomaPesos(const std::string& s, size_t pQtde, int pMaximo)
{
    int soma = 0, peso = 2;
    for (size_t i = pQtde; i-- > 0;) {
        soma += Valor(s[i]) * peso;
        peso = peso == pMaximo ? 2 : peso + 1;
    }
    return soma;
}

int SomaLista(const std::string& s, std::initializer_list<int> pPesos)
{
    int soma = 0;
    size_t i = 0;
    for (int p : pPesos)
        soma += Valor(s[i++]) * p;
    return soma;
}

// The usual modulo-11 digit: 0 when the remainder is 0 or 1, else 11 minus it.
int Modulo11(int pSoma)
{
    const int r = pSoma % 11;
    return r < 2 ? 0 : 11 - r;
}

// 11 minus the remainder, 10 and 11 counted from 0 (Rondônia, Pernambuco's old numbers).
int Modulo11Menos10(int pSoma)
{
    const int d = 11 - pSoma % 11;
    return d >= 10 ? d - 10 : d;
}

// Ten times the sum modulo 11, 10 counted as 0 (Alagoas, Rio Grande do Norte).
int Modulo11Vezes10(int pSoma)
{
    return pSoma * 10 % 11 % 10;
}

bool Confere(const std::string& s, size_t pPosicao, int pDigito)
{
    return Valor(s[pPosicao]) == pDigito;
}

bool ComecaCom(const std::string& s, std::initializer_list<const char*> pInicios)
{
    for (const char* i : pInicios)
        if (s.rfind(i, 0) == 0)
            return true;
    return false;
}

int Numero(const std::string& s, size_t pQtde)
{
    return StrToInt(s.substr(0, pQtde));
}

void MensagemDocumento(TForm* pForm, const std::string& pTexto)
{
    // The check may run from a background screen of the registration: the box must come up in front.
    if (Application) {
        Application->BringToFront();
        Application->ProcessMessages();
    }
    Msg_InformacaoForm(pForm, pTexto, cCaixaEstreita);
}

// ---- the per-state rules, each on the number stripped to its characters

// Acre and Distrito Federal: two modulo-11 digits over 11 and 12 digits.
bool DoisDigitosCiclo9(const std::string& n)
{
    return Confere(n, 11, Modulo11(SomaPesos(n, 11, 9))) && Confere(n, 12, Modulo11(SomaPesos(n, 12, 9)));
}

bool IE_AC(const std::string& n) { return n.size() == 13 && ComecaCom(n, {"01"}) && DoisDigitosCiclo9(n); }
bool IE_DF(const std::string& n) { return n.size() == 13 && ComecaCom(n, {"07"}) && DoisDigitosCiclo9(n); }

// The common case: 9 digits, one modulo-11 digit with the weights 9 to 2.
bool NoveDigitos(const std::string& n) { return n.size() == 9 && Confere(n, 8, Modulo11(SomaPesos(n, 8, 9))); }

bool IE_AL(const std::string& n)
{
    // 24, the kind of company (0 normal, 3 rural producer, 5 substitute, 7 and 8 micro-companies).
    return n.size() == 9 && ComecaCom(n, {"24"}) && std::string("03578").find(n[2]) != std::string::npos &&
           Confere(n, 8, Modulo11Vezes10(SomaPesos(n, 8, 9)));
}

bool IE_AP(const std::string& n)
{
    if (n.size() != 9 || !ComecaCom(n, {"03"}))
        return false;
    // The constant added to the sum and the digit for a remainder of 0 depend on the number's range.
    const int numero = Numero(n, 8);
    int p = 0, d = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        d = 1;
    }
    int dv = 11 - (p + SomaPesos(n, 8, 9)) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = d;
    return Confere(n, 8, dv);
}

bool IE_AM(const std::string& n)
{
    if (n.size() != 9)
        return false;
    const int soma = SomaPesos(n, 8, 9);
    return Confere(n, 8, soma < 11 ? 11 - soma : Modulo11(soma));
}

bool IE_BA(const std::string& n)
{
    if (n.size() != 8 && n.size() != 9)
        return false;
    // Modulo 10 or 11 by the first digit of the old 8-digit numbers, by the second of the 9-digit ones. The
    // second check digit comes first and takes part in the first.
    const size_t base = n.size() - 2;
    const char escolha = n.size() == 8 ? n[0] : n[1];
    const bool onze = escolha == '6' || escolha == '7' || escolha == '9';
    auto digito = [onze](int soma) { return onze ? Modulo11(soma) : (10 - soma % 10) % 10; };
    const int d2 = digito(SomaPesos(n, base, 9));
    const std::string comD2 = n.substr(0, base) + char('0' + d2);
    const int d1 = digito(SomaPesos(comD2, base + 1, 9));
    return Confere(n, base, d1) && Confere(n, base + 1, d2);
}

bool IE_GO(const std::string& n)
{
    if (n.size() != 9 || !(ComecaCom(n, {"10", "11", "15"}) || (n[0] == '2' && CaractereDigito(n[1]))))
        return false;
    const int numero = Numero(n, 8);
    if (numero == 11094402)  // issued with either digit
        return n[8] == '0' || n[8] == '1';
    const int r = SomaPesos(n, 8, 9) % 11;
    int dv = 11 - r;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return Confere(n, 8, dv);
}

bool IE_MA(const std::string& n) { return ComecaCom(n, {"12"}) && NoveDigitos(n); }
bool IE_MS(const std::string& n) { return ComecaCom(n, {"28", "50"}) && NoveDigitos(n); }
bool IE_PA(const std::string& n) { return ComecaCom(n, {"15"}) && NoveDigitos(n); }

bool IE_MT(const std::string& n)
{
    // 11 digits; the older numbers written with fewer take zeros in front.
    if (n.size() < 9 || n.size() > 11)
        return false;
    const std::string m = std::string(11 - n.size(), '0') + n;
    return Confere(m, 10, Modulo11(SomaPesos(m, 10, 9)));
}

bool IE_MG(const std::string& n)
{
    if (n.size() != 13)
        return false;
    // First digit: a 0 after the city code, weights 1 and 2 alternating, the digits of the products added,
    // the distance to the next ten.
    const std::string t = n.substr(0, 3) + "0" + n.substr(3, 8);
    int soma = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const int produto = Valor(t[i]) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    const int d1 = (10 - soma % 10) % 10;
    return Confere(n, 11, d1) && Confere(n, 12, Modulo11(SomaPesos(n, 12, 11)));
}

bool IE_PR(const std::string& n)
{
    return n.size() == 10 && Confere(n, 8, Modulo11(SomaPesos(n, 8, 7))) &&
           Confere(n, 9, Modulo11(SomaPesos(n, 9, 7)));
}

bool IE_PE(const std::string& n)
{
    if (n.size() == 9)
        return Confere(n, 7, Modulo11(SomaPesos(n, 7, 9))) && Confere(n, 8, Modulo11(SomaPesos(n, 8, 9)));
    if (n.size() == 14)  // the numbers issued before the 9-digit ones
        return Confere(n, 13, Modulo11Menos10(SomaLista(n, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})));
    return false;
}

bool IE_RJ(const std::string& n) { return n.size() == 8 && Confere(n, 7, Modulo11(SomaPesos(n, 7, 7))); }

bool IE_RN(const std::string& n)
{
    if ((n.size() != 9 && n.size() != 10) || !ComecaCom(n, {"20"}))
        return false;
    const size_t base = n.size() - 1;
    return Confere(n, base, Modulo11Vezes10(SomaPesos(n, base, 10)));
}

bool IE_RS(const std::string& n) { return n.size() == 10 && Confere(n, 9, Modulo11(SomaPesos(n, 9, 9))); }

bool IE_RO(const std::string& n)
{
    if (n.size() == 14)
        return Confere(n, 13, Modulo11Menos10(SomaPesos(n, 13, 9)));
    if (n.size() == 9)  // before 2000: city code, then five digits and the check digit over them
        return Confere(n, 8, Modulo11Menos10(SomaPesos(n.substr(3), 5, 9)));
    return false;
}

bool IE_RR(const std::string& n)
{
    return n.size() == 9 && ComecaCom(n, {"24"}) && Confere(n, 8, SomaLista(n, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

bool IE_SP(const std::string& n)
{
    auto primeiro = [](const std::string& s) { return SomaLista(s, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10; };
    if (!n.empty() && n[0] == 'P') {  // rural producer: P, 8 digits, the check digit, 3 digits
        const std::string d = n.substr(1);
        return d.size() == 12 && Confere(d, 8, primeiro(d));
    }
    return n.size() == 12 && Confere(n, 8, primeiro(n)) && Confere(n, 11, SomaPesos(n, 11, 10) % 11 % 10);
}

bool IE_TO(const std::string& n)
{
    if (n.size() == 9)
        return NoveDigitos(n);
    if (n.size() != 11)
        return false;
    // The old numbers carry the kind of company in digits 3 and 4, left out of the check.
    const std::string tipo = n.substr(2, 2);
    if (tipo != "01" && tipo != "02" && tipo != "03" && tipo != "99")
        return false;
    const std::string base = n.substr(0, 2) + n.substr(4, 6);
    return Confere(n, 10, Modulo11(SomaPesos(base, 8, 9)));
}

struct RegraIE {
    bool (*valida)(const std::string&);
    std::vector<const char*> mascaras;  // "9" takes the next character
};

const std::map<std::string, RegraIE>& Regras()
{
    static const std::map<std::string, RegraIE> regras = {
        {"AC", {IE_AC, {"99.999.999/999-99"}}},
        {"AL", {IE_AL, {"999999999"}}},
        {"AM", {IE_AM, {"99.999.999-9"}}},
        {"AP", {IE_AP, {"999999999"}}},
        {"BA", {IE_BA, {"999999-99", "9999999-99"}}},
        {"CE", {NoveDigitos, {"99999999-9"}}},
        {"DF", {IE_DF, {"99999999999-99"}}},
        {"ES", {NoveDigitos, {"999.999.99-9"}}},
        {"GO", {IE_GO, {"99.999.999-9"}}},
        {"MA", {IE_MA, {"99999999-9"}}},
        {"MG", {IE_MG, {"999.999.999/9999"}}},
        {"MS", {IE_MS, {"99999999-9"}}},
        {"MT", {IE_MT, {"9999999999-9"}}},
        {"PA", {IE_PA, {"99-999999-9"}}},
        {"PB", {NoveDigitos, {"99999999-9"}}},
        {"PE", {IE_PE, {"9999999-99", "99.9.999.9999999-9"}}},
        {"PI", {NoveDigitos, {"999999999"}}},
        {"PR", {IE_PR, {"99999999-99"}}},
        {"RJ", {IE_RJ, {"99.999.99-9"}}},
        {"RN", {IE_RN, {"99.999.999-9", "99.9.999.999-9"}}},
        {"RO", {IE_RO, {"999.99999-9", "9999999999999-9"}}},
        {"RR", {IE_RR, {"99999999-9"}}},
        {"RS", {IE_RS, {"999/9999999"}}},
        {"SC", {NoveDigitos, {"999.999.999"}}},
        {"SE", {NoveDigitos, {"99999999-9"}}},
        {"SP", {IE_SP, {"999.999.999.999"}}},
        {"TO", {IE_TO, {"99999999-9", "99.99.999999-9"}}},
    };
    return regras;
}

const RegraIE* RegraDe(const std::string& pUF)
{
    const auto it = Regras().find(UpperCase(Trim(pUF)));
    return it == Regras().end() ? nullptr : &it->second;
}

// The number laid over the mask whose digit count is its length; unchanged when none fits.
std::string Mascarar(const std::string& pNumero, const std::vector<const char*>& pMascaras)
{
    for (const std::string m : pMascaras) {
        if (size_t(std::count(m.begin(), m.end(), '9')) != pNumero.size())
            continue;
        std::string r;
        size_t i = 0;
        for (char c : m)
            r += c == '9' ? pNumero[i++] : c;
        return r;
    }
    return pNumero;
}

// The separators a state registration may be written with.
std::string SemSeparadoresIE(const std::string& pIE)
{
    return SubstituiLista(pIE, {".", "/", "\\", "-", " "}, "");
}

} // namespace

// ---- CNPJ and CPF

std::string LimpaCnpj(const std::string& pCnpj) { return SubstituiLista(pCnpj, {".", "/", "-", " "}, ""); }
std::string LimpaCpf(const std::string& pCpf) { return SubstituiLista(pCpf, {".", "-", " "}, ""); }
std::string LimpaCnpjCpf(const std::string& pNumero) { return LimpaCpf(LimpaCnpj(pNumero)); }

std::string FormataCnpj(const std::string& pCnpj)
{
    const std::string c = LimpaCnpj(pCnpj);
    if (c.empty())
        return c;
    return TextoCopia(c, 1, 2) + "." + TextoCopia(c, 3, 3) + "." + TextoCopia(c, 6, 3) + "/" + TextoCopia(c, 9, 4) +
           "-" + TextoCopia(c, 13, 2);
}

std::string FormataCpf(const std::string& pCpf)
{
    const std::string c = LimpaCpf(pCpf);
    if (c.empty())
        return c;
    return TextoCopia(c, 1, 3) + "." + TextoCopia(c, 4, 3) + "." + TextoCopia(c, 7, 3) + "-" + TextoCopia(c, 10, 2);
}

std::string FormataCnpjCpf(const std::string& pNumero)
{
    const std::string n = LimpaCnpjCpf(pNumero);
    if (TextoTamanho(n) == 14)
        return FormataCnpj(n);
    if (TextoTamanho(n) == 11)
        return FormataCpf(n);
    return n;
}

bool MesmaRaizCnpj(const std::string& pCnpj1, const std::string& pCnpj2)
{
    return LimpaCnpj(pCnpj1).substr(0, 8) == LimpaCnpj(pCnpj2).substr(0, 8);
}

bool CnpjValido(TForm* pForm, const std::string& pCnpj, bool pMostrar)
{
    if (pCnpj.empty())
        return true;
    const std::string c = LimpaCnpj(pCnpj);
    bool valido = c.size() >= 14;
    if (valido) {
        const std::string n = c.substr(0, 14);
        // Since July 2026 the root and the establishment may hold capital letters; the check digits never.
        valido = std::all_of(n.begin(), n.begin() + 12,
                             [](char ch) { return CaractereDigito(ch) || CaractereMaiusculo(ch); }) &&
                 CaractereDigito(n[12]) && CaractereDigito(n[13]) && !TodosIguais(n) &&
                 Confere(n, 12, Modulo11(SomaPesos(n, 12, 9))) && Confere(n, 13, Modulo11(SomaPesos(n, 13, 9)));
    }
    if (!valido && pMostrar)
        MensagemDocumento(pForm, "O CNPJ \"" + FormataCnpj(c) + "\" é inválido !");
    return valido;
}

bool CpfValido(TForm* pForm, const std::string& pCpf, bool pMostrar)
{
    if (pCpf.empty())
        return true;
    const std::string c = LimpaCpf(pCpf);
    bool valido = c.size() >= 11;
    if (valido) {
        const std::string n = c.substr(0, 11);
        valido = SomenteNumeros(n) && !TodosIguais(n) && Confere(n, 9, Modulo11(SomaPesos(n, 9, 11))) &&
                 Confere(n, 10, Modulo11(SomaPesos(n, 10, 11)));
    }
    if (!valido && pMostrar)
        MensagemDocumento(pForm, "O CPF \"" + FormataCpf(pCpf) + "\" é inválido !");
    return valido;
}

bool CnpjCpfValido(TForm* pForm, const std::string& pNumero, bool pMostrar)
{
    const std::string n = LimpaCnpjCpf(pNumero);
    if (n.size() == 14)
        return CnpjValido(pForm, n, pMostrar);
    if (n.size() == 11)
        return CpfValido(pForm, n, pMostrar);
    if (pMostrar)
        MensagemDocumento(pForm, "O numero \"" + pNumero + "\" não é um Cnpj ou Cpf válido!");
    return false;
}

// ---- state registration (IE)

std::string ValidadorIE_Formatar(const std::string& pIE, const std::string& pUF)
{
    const RegraIE* regra = RegraDe(pUF);
    const std::string n = SemSeparadoresIE(pIE);
    if (!regra)
        return pIE;
    if (UpperCase(Trim(pUF)) == "SP" && !n.empty() && n[0] == 'P') {
        const std::string resto = n.substr(1);
        const std::string m = Mascarar(resto, {"99999999.9/999"});
        return m == resto ? pIE : "P-" + m;
    }
    const std::string m = Mascarar(n, regra->mascaras);
    return m == n ? pIE : m;
}

bool ValidadorIE_Validar(const std::string& pIE, const std::string& pUF)
{
    const RegraIE* regra = RegraDe(pUF);
    const std::string n = SemSeparadoresIE(pIE);
    if (!regra || n.empty())
        return false;
    const bool rural = UpperCase(Trim(pUF)) == "SP" && n[0] == 'P';
    if (!SomenteNumeros(rural ? n.substr(1) : n))
        return false;
    return regra->valida(n);
}

std::string LimpaInscricaoEstadual(const std::string& pIE, const std::string& /*pUF*/)
{
    // The states' formats only add separators: formatting and stripping again gives the same number.
    return SemSeparadoresIE(pIE);
}

bool InscricaoEstadualValida(const std::string& pIE, const std::string& pUF)
{
    if (pIE == "ISENTO")
        return true;
    return ValidadorIE_Validar(LimpaInscricaoEstadual(pIE, pUF), pUF);
}

namespace {

// The field holds something other than digits: in practice "ISENTO".
bool CampoIsento(TDBEdit* pEdit)
{
    const std::string t = pEdit->Text();
    return !t.empty() && !SomenteNumeros(t);
}

} // namespace

bool TeclaInscricaoEstadualKeyDown(TDBEdit* pEdit, Word& pTecla)
{
    if ((pTecla == VK_BACK || pTecla == VK_DELETE) && CampoIsento(pEdit)) {
        pEdit->Text("");
        pTecla = 0;
        return false;
    }
    return true;
}

bool TeclaInscricaoEstadualKeyPress(TDBEdit* pEdit, Char& pTecla)
{
    const bool digito = pTecla >= u'0' && pTecla <= u'9';
    if (CampoIsento(pEdit) && (digito || pTecla == TECLA_BACKSPACE)) {
        pTecla = TECLA_NULA;
        return false;
    }
    if (TeclaNumericaValida(pTecla, true, false))
        return true;
    if (pTecla == u'I' || pTecla == u'i') {
        pEdit->Text("ISENTO");
        pEdit->SelectAll();
    }
    pTecla = TECLA_NULA;
    return false;
}

// ---- access key

bool ChaveAcessoValida(TForm* pForm, const std::string& pChave, bool pMostrar, bool pObrigatorio)
{
    const std::string chave = Trim(pChave);
    if (chave.empty() && !pObrigatorio)
        return true;
    std::string msg;
    if (!SomenteNumeros(chave)) {
        msg = "A chave informada não é válida,\r\na chave só pode conter números!";
    } else if (chave.size() != 44) {
        msg = "A chave informada não é válida,\r\nnão possui 44 números!";
    } else {
        // The 44th digit has weight 0: the sum runs over the first 43.
        const int soma = SomaPesos(chave, 43, 9);
        if (soma == 0 || !Confere(chave, 43, Modulo11(soma)))
            msg = "A chave informada não é válida!";
    }
    if (msg.empty())
        return true;
    if (pMostrar)
        Msg_ErroForm(pForm, msg, cCaixaPadrao);
    return false;
}

} // namespace core
