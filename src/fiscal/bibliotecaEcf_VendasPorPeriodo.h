// bibliotecaEcf_VendasPorPeriodo.h - fiscal-printer report host; one instance, made by the program block at start
// and kept to the end. Builds the sales-of-the-period texts of the station's store.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>

class TIBCQuery;

namespace fiscal {

// Fields of the fixed-width magnetic file: the text filled with blanks and cut to the width; the trimmed text
// with zeros in front, never cut; the integer part of the value in cents and in thousandths.
std::string Conv5795_Alfa(const std::string& pTexto, int pLargura);
std::string Conv5795_Num(const std::string& pTexto, int pLargura);
std::string Conv5795_Centavos(Currency pValor, int pLargura);
std::string Conv5795_Milesimos(Currency pValor, int pLargura);
// The rate code of the sales records: the rate x 100 in four digits; "I" for 0 and "F" for 1, then blanks.
std::string Conv5795_CodigoAliquota(Currency pAliquota);
// The ICMS in cents: the integer part of the value times the rate.
int64_t Conv5795_IcmsCentavos(Currency pValor, Currency pAliquota);

class TFBibliotecaEcf_VendasPorPeriodo : public TForm {
public:
    explicit TFBibliotecaEcf_VendasPorPeriodo(TComponent* AOwner);
    ~TFBibliotecaEcf_VendasPorPeriodo() override;

    // The magnetic file of the period, records 10, 11, 60 (M, A, D, I, R), 75 and 90 joined by CR LF, without a
    // final line break. A failing query ends it with its exception and no text.
    std::string Conv5795(TDateTime pDt_Ini, TDateTime pDt_Fim);

    std::string Conv5795_Tp10_CnpjLoja, Conv5795_Tp10_IeLoja;
    int Conv5795_Tp60_Qt = 0, Conv5795_Tp75_Qt = 0;

private:
    std::string Conv5795_Tp10e11(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Conv5795_Tp60(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Conv5795_Tp75(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Conv5795_Tp90();
};

extern TFBibliotecaEcf_VendasPorPeriodo* FBibliotecaEcf_VendasPorPeriodo;

} // namespace fiscal
