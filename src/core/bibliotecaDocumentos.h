// bibliotecaDocumentos.h - the Brazilian document numbers of customers, suppliers, stores and fiscal
// documents: CPF (11 digits), CNPJ (14 characters: since July 2026 the first 12 may be capital letters A-Z,
// the two check digits stay numeric), the state registration (IE) with its per-state rules, and the 44-digit
// access key of an NF-e or NFC-e. Formats for display, stripped forms for storage, and the checks with the
// registration screens' messages (shown only when the show flag asks).
#pragma once
#include "plataforma/vcl/Classes.h"
#include <string>

class TForm;
class TDBEdit;

namespace core {

// ---- CNPJ and CPF

// Without ".", "/", "-" and blanks (letters of an alphanumeric CNPJ stay).
std::string LimpaCnpj(const std::string& pCnpj);
// Without ".", "-" and blanks.
std::string LimpaCpf(const std::string& pCpf);
std::string LimpaCnpjCpf(const std::string& pNumero);
// "99.999.999/9999-99" from LimpaCnpj; an empty number stays empty.
std::string FormataCnpj(const std::string& pCnpj);
// "999.999.999-99" from LimpaCpf; an empty number stays empty.
std::string FormataCpf(const std::string& pCpf);
// FormataCnpj for 14 characters, FormataCpf for 11, else the stripped number.
std::string FormataCnpjCpf(const std::string& pNumero);
// The same company: equal roots (first 8 characters).
bool MesmaRaizCnpj(const std::string& pCnpj1, const std::string& pCnpj2);

// The check digits of a CNPJ (empty: valid). A character that cannot stand where it stands makes it
// invalid. With pMostrar the problem is told on pForm.
bool CnpjValido(TForm* pForm, const std::string& pCnpj, bool pMostrar);
// The check digits of a CPF (empty: valid); letters make it invalid.
bool CpfValido(TForm* pForm, const std::string& pCpf, bool pMostrar);
// CnpjValido or CpfValido by the stripped length (14 or 11); any other length, the empty text too, is refused.
bool CnpjCpfValido(TForm* pForm, const std::string& pNumero, bool pMostrar);

// ---- state registration (IE)

// The state's own format of the number, or the number unchanged when it does not have a length the state
// uses. SP rural producers keep their leading "P".
std::string ValidadorIE_Formatar(const std::string& pIE, const std::string& pUF);
// The state's rules (length, fixed digits, check digits) on the number without separators; false for an
// unknown state.
bool ValidadorIE_Validar(const std::string& pIE, const std::string& pUF);

// Without ".", "/", "\", "-" and blanks, for any state (its format adds nothing else).
std::string LimpaInscricaoEstadual(const std::string& pIE, const std::string& pUF);
// Exactly "ISENTO" (exempt), or a number the state's rules accept.
bool InscricaoEstadualValida(const std::string& pIE, const std::string& pUF);

// Key filters of an IE field, which holds digits or "ISENTO": on "ISENTO" Backspace and Delete empty the field
// (the key is consumed, the answer false); a typed "i" writes "ISENTO" selected; digits, Backspace and Enter
// pass on a field of digits; anything else is consumed.
bool TeclaInscricaoEstadualKeyDown(TDBEdit* pEdit, Word& pTecla);
bool TeclaInscricaoEstadualKeyPress(TDBEdit* pEdit, Char& pTecla);

// ---- access key

// 44 digits whose last is the mod-11 check digit of the other 43 (blank: valid when not required).
bool ChaveAcessoValida(TForm* pForm, const std::string& pChave, bool pMostrar, bool pObrigatorio);

} // namespace core
