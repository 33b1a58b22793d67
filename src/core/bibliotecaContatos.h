// bibliotecaContatos.h - phones, CEP, vehicle plates, names, streets and districts of the customer,
// supplier, store and vehicle records: their formats and their checks with the registration screens' messages.
// The checks take a show flag: with it the message is an information box on the given form (or the form of the
// given control), without it they stay silent. Screens that gather several problems read the last message
// from vTelefoneUltimaMensagem or vNomeUltimaMensagem.
#pragma once
#include <string>

class TForm;
class TControl;

namespace core {

// The message of the last ValidaTelefone or ValidaTelefoneDDD call; empty when it found no problem.
extern std::string vTelefoneUltimaMensagem;
// The message of the last NomeValido call; empty when it found no problem.
extern std::string vNomeUltimaMensagem;

// The city found by the last CepGeral call: the CEP as the caller passed it, the state, the city's IBGE code,
// the state's part of it (its first two digits) and the city's name; empty and 0 when none was found.
struct TCepGeral {
    std::string Cep;
    std::string Uf;
    int IbgeCidade = 0;
    int IbgeUf = 0;
    std::string Cidade;
};
extern TCepGeral vCepGeral;

// Kinds of phone ValidaTelefone expects.
inline constexpr int TELEFONE_FIXO = 0;
inline constexpr int TELEFONE_CELULAR = 1;
inline constexpr int TELEFONE_0800 = 2;
inline constexpr int TELEFONE_QUALQUER = 3;  // decided by the number itself

// ---- phones

// The phone without "(", ")", "-" and blanks, in every case. With pAvisar, a non-empty result of fewer than 6
// or more than 14 characters is also told in an error box.
std::string LimpaTelefone(const std::string& pTelefone, bool pAvisar);
// The cleaned phone grouped by its length: "9999 9999", "99999 9999", "(99) 9999 9999", "(99) 99999 9999",
// "0800 9999999"; any other length stays as cleaned. Without pParenteses the parentheses are left out.
std::string FormataTelefoneOpcoes(const std::string& pTelefone, bool pParenteses, bool pAvisar);
std::string FormataTelefone(const std::string& pTelefone, bool pAvisar);
// A phone with its area code: 10 or 11 digits.
bool ValidaTelefoneDDD(TForm* pForm, const std::string& pTelefone, bool pObrigatorio, bool pMostrar);
// A phone of the kind asked (TELEFONE_FIXO ...), with its area code; pCampo names the field in the message
// ("telefone" when empty).
bool ValidaTelefone(TForm* pForm, const std::string& pTelefone, const std::string& pCampo, bool pObrigatorio,
                    bool pMostrar, int pTipo);

// ---- CEP

// The CEP without ".", "-" and blanks.
std::string LimpaCep(const std::string& pCep);
// "99.999-999" from the cleaned CEP; an empty CEP stays empty.
std::string FormataCep(const std::string& pCep);
// Exactly 8 digits, or empty when not required.
bool CepValido(TControl* pControle, const std::string& pCep, bool pObrigatorio, bool pMostrar);
// True when the CEP is one of a city that has a single CEP; vCepGeral gets that city (cleared otherwise).
bool CepGeral(TForm* pForm, const std::string& pCep, bool pMostrar);

// ---- vehicle plates

// Seven characters, "-" and blanks aside: "XXX9999" or the Mercosul "XXX9X99", capitals only.
bool PlacaValida(TForm* pForm, const std::string& pPlaca, bool pObrigatorio, bool pMostrar);
// The plate without "-" and blanks when valid (or empty), else the empty text.
std::string LimpaPlaca(TForm* pForm, const std::string& pPlaca, bool pMostrar);
// The cleaned plate shown as "XXX 9999" / "XXX 9X99"; the empty text for an invalid plate.
std::string FormataPlaca(TForm* pForm, const std::string& pPlaca, bool pMostrar);

// ---- names and addresses

// At least 3 characters after trimming, or empty when not required.
bool NomeValido(TForm* pForm, const std::string& pNome, bool pObrigatorio, bool pMostrar);
// At least 2 characters after trimming, or empty when not required.
bool LogradouroValido(TControl* pControle, const std::string& pLogradouro, bool pObrigatorio, bool pMostrar);
bool BairroValido(TControl* pControle, const std::string& pBairro, bool pObrigatorio, bool pMostrar);

} // namespace core
