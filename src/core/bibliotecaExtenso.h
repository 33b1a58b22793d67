// bibliotecaExtenso.h - amounts in Portuguese words for receipts, promissory notes and vouchers.
// Two spellers with their own wording: receipts rely on the one they use, word for word.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include <array>
#include <string>

namespace core {

// The amount in lower-case words, groups joined by ", " ("dois mil, trezentos e quarenta e cinco"). With
// pMoeda: " real" / " reais" / " de reais" (whole millions and above) after the integer part, " e " and the
// cents with " centavo" / " centavos"; without it the cents follow after ", ". A negative amount ends in
// " negativo"; 0 is "zero". Cents are the fraction rounded to two decimals, ties to even; 0,995 and above
// make one more unit.
std::string ValorPorExtenso(bool pMoeda, Currency pValor);

// The voucher form's speller: writing Numero (an amount text with "," before the decimals) spells it into
// Extenso, every word followed by a blank ("um mil e cinqüenta Reais "). Integer parts of up to six digits
// are spelled; a longer one stands as the number text itself. The currency names can be changed, and
// changing one spells the current number again.
class TExtenso : public TComponent {
public:
    explicit TExtenso(TComponent* AOwner);

    std::string Numero() const { return m_numero; }
    // Throws EConvertError for a text with anything but digits around its "," (a sign, a "."): Numero and
    // Extenso keep what they had.
    void Numero(const std::string& pNumero);
    std::string Moeda() const { return m_moeda; }
    void Moeda(const std::string& pMoeda);
    std::string PluralMoeda() const { return m_pluralMoeda; }
    void PluralMoeda(const std::string& pPluralMoeda);
    std::string Fracao() const { return m_fracao; }
    void Fracao(const std::string& pFracao);
    std::string PluralFracao() const { return m_pluralFracao; }
    void PluralFracao(const std::string& pPluralFracao);
    std::string Extenso() const { return m_extenso; }

    // Words by digit, each with its trailing blank; index 0 is empty.
    std::array<std::string, 10> Unidade;
    std::array<std::string, 10> Dezena;
    std::array<std::string, 10> Centena;

    // The words of one digit, of two digits, of one to three digits and of four to six digits.
    std::string Unidades(const std::string& pDigito) const;
    std::string Dezenas(const std::string& pDigitos) const;
    std::string Centenas(const std::string& pDigitos) const;
    std::string Milhares(const std::string& pDigitos) const;

private:
    void Escrever();
    void TrocarNome(std::string& pNome, const std::string& pNovo);

    std::string m_numero = "0,00";
    std::string m_moeda = "Real";
    std::string m_pluralMoeda = "Reais";
    std::string m_fracao = "centavo";
    std::string m_pluralFracao = "centavos";
    std::string m_extenso;
};

} // namespace core
