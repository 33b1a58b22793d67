// bibliotecaEcf_VendasPorPeriodo.h - fiscal-printer report host; one instance, made by the program block at start
// and kept to the end. Builds the sales-of-the-period texts of the station's store.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <array>
#include <string>
#include <vector>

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

// Amounts of the bookkeeping file: two decimals (half away from zero), a comma, no thousands separator.
std::string Ato0908_Valor(Currency pValor);
// A line with a rate and a CST is taxed when the rate is 1 or more and the CST's characters 2-3 are not
// 30, 40, 41, 50 or 60.
bool Ato0908_Tributado(Currency pAliquota, const std::string& pSitTrib);
// The item's net value: its total less its share of the order's discount (none when the gross is 0).
Currency Ato0908_ValorLiquido(Currency pTotal, Currency pDesconto, Currency pBruto);

// The accountant of register 0100, and the CPF of 0000 for a store without CNPJ: read from the station's settings
// "Ato0908_ContadorNome", "Ato0908_ContadorCpf" … "Ato0908_ContadorTelefone" and "Ato0908_Cpf", empty unless set.
struct TAto0908Contador {
    std::string nome, cpf, crc, cnpj, cep, endereco, numero, complemento, bairro, telefone;
};

class TFBibliotecaEcf_VendasPorPeriodo : public TForm {
public:
    explicit TFBibliotecaEcf_VendasPorPeriodo(TComponent* AOwner);
    ~TFBibliotecaEcf_VendasPorPeriodo() override;

    // The magnetic file of the period, records 10, 11, 60 (M, A, D, I, R), 75 and 90 joined by CR LF, without a
    // final line break. A failing query ends it with its exception and no text.
    std::string Conv5795(TDateTime pDt_Ini, TDateTime pDt_Fim);

    // The bookkeeping file of the period (blocks 0, C, D, E, G, H, 1 and 9), each line ending in CR LF. A failing
    // query ends it with its exception and no text.
    std::string Ato0908(TDateTime pDt_Ini, TDateTime pDt_Fim);

    TAto0908Contador Ato0908_Contador;
    std::string Ato0908_Cpf;
    int Ato0908_cCountI = 0;
    std::array<std::string, 100> Ato0908_cBlc_LIN;
    std::array<int, 100> Ato0908_cQTD_LIN{};
    double Ato0908_SomaVL_ICMS = 0;

    std::string Conv5795_Tp10_CnpjLoja, Conv5795_Tp10_IeLoja;
    int Conv5795_Tp60_Qt = 0, Conv5795_Tp75_Qt = 0;

private:
    void Ato0908_Registrar(const std::string& pCodigo);
    // The line |code|fields|, counted for its code.
    std::string Ato0908_Linha(const std::string& pCodigo, const std::vector<std::string>& pCampos);
    std::string Ato0908_Bloco0(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_BlocoC(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_BlocoD(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_BlocoE(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_BlocoG(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_BlocoH(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_Bloco1(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Ato0908_Bloco9(TDateTime pDt_Ini, TDateTime pDt_Fim);
    // The closing pair of an empty block: |X001|1| and |X990|2|.
    std::string Ato0908_BlocoVazio(const std::string& pBloco);
    std::string m_ufLoja;

    std::string Conv5795_Tp10e11(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Conv5795_Tp60(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Conv5795_Tp75(TDateTime pDt_Ini, TDateTime pDt_Fim);
    std::string Conv5795_Tp90();
};

extern TFBibliotecaEcf_VendasPorPeriodo* FBibliotecaEcf_VendasPorPeriodo;

} // namespace fiscal
