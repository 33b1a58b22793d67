// uFrmTransferenciaDeProdutosImpostos.h - the tax defaults of a transfer item and its tax values: the tax code
// (CST or CSOSN) of the origin store's regime, the CFOP of the document's nature and the two states, the ICMS
// rate, and the bases computed at the add. No widget, no read: the screen gathers the facts and shows the answer.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <functional>
#include <string>

namespace estoque {

// What the tax code of an item is decided from.
struct TTransfCstFatos {
    std::string Loja;           // origin store
    int RegimeOrigem = 0;       // 1: Simples Nacional
    bool ReducaoBase = false;   // the origin store keeps the reduced-base code "20"
    bool MesmoEstado = true;
    bool PerfilZKX = false;
    bool EmpresaZOFRE = false;  // the company name contains ZOFRE
    Currency AliqIcmsCampo;     // the ICMS rate field as it stands
    // The order data module's conversions (CST to CSOSN for the store, and back).
    std::function<std::string(const std::string& pCst, const std::string& pLoja)> CstToCsosn, CsosnToCst;
};

// The item's tax code from the product's code T.
std::string TransferenciaImpostos_CalcularCst(const std::string& T, const TTransfCstFatos& f);

// The CFOP of the item: the base is the number of the first four characters of the nature key OBSP1 (5152 when
// they are no number); a base outside the table gives an empty text.
std::string TransferenciaImpostos_CalcularCfop(const std::string& pCst, const std::string& pNatureza,
                                               const std::string& pUfOrigem, const std::string& pUfDestino);

// The ICMS rate proposed: profile WZK 17.00 through IcmsNovo in one state and 7.00 between two; otherwise the
// internal (one state) or interstate rate of the product through IcmsNovo.
Currency TransferenciaImpostos_AliqIcms(bool pPerfilWZK, bool pMesmoEstado, Currency pProdIcm, Currency pIcmi,
                                        const std::function<Currency(Currency)>& pIcmsNovo);

// A nature key of a return: its first four characters are "5209" or "5202".
bool TransferenciaImpostos_NaturezaDevolucao(const std::string& pNatureza);

// What the tax values of one item row are computed from.
struct TTransfImpostosEntrada {
    std::string Cst, Cfop, UfDestino, RegimeDestino;
    bool MesmoEstado = true;
    Currency Preco, AliqIcms, RedBc, MvaSt;
    double Quantidade = 0;  // the quantity of the row the values go to
};

// The tax columns of an item row; the ones not listed stay 0.
struct TTransfImpostos {
    Currency VL_BC, ALIQ_ICMS, VL_ICMS, ALIQ_IPI, VL_IPI, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST, VL_BC_PIS_COFINS,
        ALIQ_PIS, VL_PIS, ALIQ_COFINS, VL_COFINS, ALIQ_OUTROS;
};
TTransfImpostos TransferenciaImpostos_Valores(const TTransfImpostosEntrada& e);

} // namespace estoque
