// Mask.h - edits with an input mask, money edits and date edits.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

// An edit with the platform's mask "mask;save literals;blank": 0 digit, 9 optional digit, L letter,
// l optional letter, A letter or digit, a optional, C any character, c optional, # digit or sign, > upper,
// < lower, <> as typed, \ literal; any other character is a literal.
class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(TComponent* AOwner);
    std::string EditMask() const { return m_mascara; }
    void EditMask(const std::string& m);
    // The text with each blank position as a space and, unless the mask saves literals, without the literals.
    using TEdit::Text;
    // The text as shown, literals and blank characters included.
    std::string EditText() const;
    bool IsMasked() const { return !m_mascara.empty(); }
    bool EventoQt(QEvent* e) override;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;

private:
    // An empty mask takes the typing from its first position.
    void CursorNoInicioSeVazio();
    std::string m_mascara;
    std::vector<bool> m_literal;
    bool m_salvaLiterais = true;
    char16_t m_branco = u'_';
};

// A money edit: the value shows with DecimalPlaces decimals, "." between thousands and "," before the
// decimals (Currency::Formatar and Currency::Ler); while focused the text has no thousands separators.
class TCurrencyEdit : public TEdit {
public:
    explicit TCurrencyEdit(TComponent* AOwner);
    // The value of the text (empty is zero); the shown text is rounded half away from zero.
    Currency Value() const;
    void Value(Currency v);
    int DecimalPlaces() const { return m_casas; }
    void DecimalPlaces(int n);
    int AsInteger() const;
    bool EventoQt(QEvent* e) override;

private:
    int m_casas = 2;
};

// A date edit "dd/mm/yyyy"; a blank edit is the date 0.
class TDateEdit : public TMaskEdit {
public:
    explicit TDateEdit(TComponent* AOwner);
    // Throws EConvertError when the text is neither blank nor a real day.
    TDateTime Date() const;
    void Date(TDateTime d);
};
