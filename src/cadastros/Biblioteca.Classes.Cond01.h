// Biblioteca.Classes.Cond01.h - one row of the payment-condition table COND01, as stored; the closing screens
// interpret the values.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.Variaveis.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include <array>
#include <string>

namespace cadastros {

class TCond01 {
public:
    // Copies the dataset's current row; false, nothing changed, when it is empty. A missing column raises the
    // dataset's field-not-found error.
    bool Preenche(TDataSet& pCds);
    // The payment kind of fPagto and the first installment's days.
    TCond01_PagtoTipo fPagtoTipo() const;

    std::string fCodArea;
    std::string fCondicao;
    std::string fDescr;
    int fPagto = 0;              // installments; 99 marks a condition of the multiple kind
    std::array<int, 17> fInt{};  // days to installments 1 to 16 (element 0 unused)
    double fPorc = 0;
    std::string fPromocao;
    double fPrimeira = 0;
    std::string fMarcao;
    double fPercentual = 0;
    double fApartirDe = 0;
    double fPorcAtac = 0;
    Currency fPerc_Comis{};
};

} // namespace cadastros
