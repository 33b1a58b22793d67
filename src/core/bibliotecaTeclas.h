// bibliotecaTeclas.h - key filters of the edit fields that take numbers: only digits, the editing keys and,
// where decimals are allowed, the decimal separator reach the field. The null character drops the key.
#pragma once
#include "plataforma/vcl/Classes.h"

class TDBEdit;
class TDBComboBox;
class TEdit;
class TCurrencyEdit;

namespace core {

inline constexpr Char TECLA_NULA = 0;
inline constexpr Char TECLA_BACKSPACE = 8;
inline constexpr Char TECLA_ENTER = 13;

// The character to use: a digit, Backspace or Enter (with pEdicao), the decimal separator (with pDecimais: a
// typed "," or "." becomes SeparadorDecimal); anything else TECLA_NULA. The field's text is not looked at, so
// a second separator gets through.
Char TeclaSomenteNumeros(Char pTecla, bool pEdicao, bool pDecimais);
// The same test as an answer; with pDecimais a typed "," or "." is first turned into the separator in pTecla.
bool TeclaNumericaValida(Char& pTecla, bool pEdicao, bool pDecimais);

// The filters of one field's key press: digits, Backspace and Enter pass; with pDecimais a "," or "." becomes
// SeparadorDecimal, or TECLA_NULA (silently) when the field's text already holds the separator; anything else
// TECLA_NULA. A missing control counts as an empty field.
Char TeclaNumericaTDBEdit(const TDBEdit* pObj, Char pTecla, bool pDecimais);
Char TeclaNumericaTDBComboBox(const TDBComboBox* pObj, Char pTecla, bool pDecimais);
Char TeclaNumericaTEdit(const TEdit* pObj, Char pTecla, bool pDecimais);
Char TeclaNumericaTCurrencyEdit(const TCurrencyEdit* pObj, Char pTecla, bool pDecimais);

} // namespace core
