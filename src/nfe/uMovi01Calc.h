// uMovi01Calc.h - tax rules of one sale item: stateless, item by item.
//
// Codes with origin ("060", "0102") are looked at from their second character. Store codes index the per-store
// settings (regime, real profit, ICMS out of the PIS/COFINS base). The rates themselves are rows of
// TRIBUTO_ALIQUOTA, each in force from its start date: the rows in force on the business date (vDataHoje) are
// used; the table is read from the main connection on first use (or by Movi01Calc_AliquotasCarregar).
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <string>
#include <vector>

class TForm;
class TIBCConnection;

namespace nfe {

// CFOP kinds of Movi01Calc_CfopTipo.
inline constexpr int cCfopVenda = 0;
inline constexpr int cCfopCompra = 1;
inline constexpr int cCfopImportacao = 2;
inline constexpr int cCfopDevolucao = 3;
inline constexpr int cCfopOutros = 5;

// 0 sale, 1 purchase, 2 import (first digit "3"), 3 customer return, 5 anything else.
int Movi01Calc_CfopTipo(std::string pCfop);
// NCM of the monophasic PIS/COFINS list.
bool Movi01Calc_NcmMonofasico(std::string pNcm);
// The PIS (COFINS) CST of the store's regime and the CFOP kind, two digits; also in pCst.
std::string Movi01Calc_PisCst(std::string pLoja, std::string pNcm, std::string pCfop, std::string& pCst);
std::string Movi01Calc_CofinsCst(std::string pLoja, std::string pNcm, std::string pCfop, std::string& pCst);

// True when the code after the origin digit needs a CEST ("060", "0500" ...).
bool Movi01Calc_CstExigeCest(std::string cstComOrigem);
// False when the CST needs a CEST and the CEST is blank ("Não foi encontrado o código CEST para o produto!" over
// pForm through the NF-e layer's messages when pShowMsg).
bool Movi01Calc_CestConferir(TForm* pForm, std::string pCst, std::string pCest, bool pShowMsg);

// The internal ICMS rate of the UF (letters in any case).
double Movi01Calc_AliqIcmsInterna(std::string pUf);
// ST margin of the NCM for the UF from PROD01_NCMMVA (local: the recipient is in the store's UF): the local or
// the interstate column, 0 without a row; an empty NCM or UF gives 33.00 (local) or 41.01 without a read. A
// failed read (already shown by the SQL routines) abandons the caller's action (EAbort).
Currency Movi01Calc_MvaNcmUf(TIBCConnection& pConexao, bool pLocal, std::string pNcm, std::string pUf);
// 70.59 for CSOSN 202 sold inside the UF to a Simples Nacional recipient (regime "1"); otherwise 0.
Currency Movi01Calc_MvaCsosn202(std::string pRegimeDestinatario, bool pLocal, std::string pCst);

// ICMS-ST base of codes 10 and 202 (0 for the others), with the order's discount ratio applied.
Currency Movi01Calc_IcmsStBase(std::string pCst, Currency pPreco, double pQtde, Currency pMvaEspecial, Currency pMva,
                               Currency pDescontoPedido, Currency pBrutoPedido);
// Reduced over full rate to four decimals for CST 20; 0 for the others.
Currency Movi01Calc_IcmsFatorReducao(std::string pCst, Currency pAliqReduzida, Currency pAliqCheia);
// The layout's pRedBC of a base factor: the share of the base taken off, in percent to four decimals, so that
// vBC = vProd x (1 - pRedBC / 100) (0.6667 gives 33.33); 0 without a factor.
double Movi01Calc_IcmsReducaoPercentual(double pFator);
// ICMS base: 0 for the codes without base, price x quantity (x factor for CST 20), then the order's discount ratio.
Currency Movi01Calc_IcmsBase(std::string pCst, Currency pBrutoPedido, Currency pDescontoPedido, Currency pFator,
                             Currency pPreco, double pQtde);
// The same base less the deduction (rounded to cents when there is one); codes without base stay 0.
Currency Movi01Calc_IcmsBaseDeduzida(std::string pCst, Currency pPreco, double pQtde, Currency pFator,
                                     Currency pDeducao);

// PIS/COFINS base: only stores of the normal regime with non-monophasic goods have one.
Currency Movi01Calc_PisCofinsBase(std::string pLoja, std::string pNcm, std::string pCfop, Currency pBrutoPedido,
                                  Currency pDescontoPedido, Currency pPreco, double pQtde, Currency pVlIcms);
// Rates in percent of the normal regime by CFOP kind and real profit; 0 otherwise.
Currency Movi01Calc_PisAliquota(std::string pLoja, std::string pNcm, std::string pCfop);
Currency Movi01Calc_CofinsAliquota(std::string pLoja, std::string pNcm, std::string pCfop);
// base x rate / 100 to cents; 0 for a monophasic NCM.
Currency Movi01Calc_PisValor(std::string pNcm, std::string pCfop, Currency pAliquota, Currency pBase);
Currency Movi01Calc_CofinsValor(std::string pNcm, std::string pCfop, Currency pAliquota, Currency pBase);

// ---- the dated rates

// A rate row of TRIBUTO_ALIQUOTA.
struct TTributoAliquota {
    std::string Tributo;  // ICMS_INTERNA, PIS, COFINS, BASE_IMPORTACAO
    std::string Caso;     // the UF, VENDA, VENDA_REAL ...; '' for the default
    TDateTime VigenciaInicio = 0;
    double Valor = 0;
};

// A rate that has no row in force on the business date: the item cannot be taxed.
class EMovi01CalcAliquota : public Exception {
public:
    using Exception::Exception;
};

// Reads every row of TRIBUTO_ALIQUOTA in place of those held; false (the rows held kept) when the read failed.
bool Movi01Calc_AliquotasCarregar(TIBCConnection& pConexao);
// The rows held (read on first use); the test and start-up seam.
std::vector<TTributoAliquota>& Movi01Calc_Aliquotas();
// The value of the tax and case in force on the day: the row of the latest start not after the day; with
// pCasoPadrao, the default case "" when the case has none; a day 0 (no business date yet) is today. Throws EMovi01CalcAliquota when nothing is in force.
double Movi01Calc_AliquotaVigente(const std::string& pTributo, const std::string& pCaso, TDateTime pDia,
                                  bool pCasoPadrao = false);

} // namespace nfe
