// uFrmValesRecibo.h - the receipt an employee signs for an advance: its texts, the choice between the page report
// and the printed slip, and the slip's printing on the receipt printer or the fiscal printer.
#pragma once
#include "core/bibliotecaExtenso.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace financeiro {

// What the receipt prints of the chosen advance.
struct TValeRecibo {
    Currency Valor;
    TDateTime Data = 0;
    std::string Nome;
};

// "R$ 1.234,56 (UM MIL ... )": the amount in words of the speller, in capitals.
std::string ValesRecibo_ValorTexto(core::TExtenso& pExtenso, Currency pValor);
// The sentence the employee signs.
std::string ValesRecibo_Declaracao(core::TExtenso& pExtenso, const TValeRecibo& pVale);
// The page report's text for the store's city and the business date.
std::string ValesRecibo_TextoRelatorio(core::TExtenso& pExtenso, const TValeRecibo& pVale, const std::string& pCidade,
                                       TDateTime pDataHoje);
// The page report when the station has no receipt printer kind or the compact prints are off.
bool ValesRecibo_UsaRelatorio();
// The slip's lines for a width (pCabecalho: the header lines already made).
std::vector<std::string> ValesRecibo_Linhas(core::TExtenso& pExtenso, const TValeRecibo& pVale,
                                            std::vector<std::string> pCabecalho, int pLargura);
// The slip: NFC-e or SAT station on the receipt printer (3 attempts), fiscal-printer station as a management report,
// any other nothing. False when nothing was printed.
bool ValesRecibo_Imprimir(TForm* pForm, core::TExtenso& pExtenso, const TValeRecibo& pVale);

} // namespace financeiro
