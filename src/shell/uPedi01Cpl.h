// uPedi01Cpl.h - the order complements of Pedi01_Cpl: one text value per order, module and field (change
// given, exchange credit, gift-voucher value, analysis answer, simulated discount ...). Module and field
// names are stored upper-cased; numbers are stored with "." as decimal separator.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <string>

namespace shell {

enum TPedi01Cpl_Modulo : int {
    pcVenda_NFeComDescontoSimulado,
    pcVenda_ePharmaWeb,
    pcTroca,
    pcEtapasDeProducaoObs,
    pcValePresenteValor,
    pcDesmembracaoEvetivada,
    pcCrmBonus,
    pcGeral
};

// The module's stored name, upper-cased ("TROCA"); "" for a value outside the enumeration.
std::string Pedi01Cpl_ModuloToStr(TPedi01Cpl_Modulo pModulo);
// "RP" Reparado, "SR" Sem reparo, "CD" Crédito gerado; "" for any other code.
std::string Pedi01Cpl_TrocaStatusToStr(const std::string& pStatus);
// A money value as it is stored: 2 decimals and "." ("12.50", "-3.00"), the form the credit query reads.
std::string Pedi01Cpl_ValorTexto(Currency pValor);
// A money value read back as it is stored ("." the decimal separator, blanks around it allowed); EConvertError for
// any other text.
Currency Pedi01Cpl_ValorDoTexto(const std::string& pTexto);

// The exchange credit of the sales, customer returns and consignments: with pTotais one row per customer
// (CodForn, UltDisponivel, UltUtilizado, Valor = credits created minus credits used) for balances above 0;
// without, one row per complement (Pedido, CodClie, Campo, signed Valor). A blank customer code gives every
// customer. Every line begins with pPrefixo, which also ends the text.
std::string Pedi01Cpl_SqlCreditoTroca(const std::string& pCodClie, bool pTotais, const std::string& pPrefixo);

// The newest value of the order's field (on DmMasterFireDAC->ConexaoPrincipal); false, pValor empty, when
// there is none or the read failed (the error box has been shown).
bool Pedi01Cpl_ValorLer(const std::string& pPedido, TPedi01Cpl_Modulo pModulo, const std::string& pCampo,
                        std::string& pValor);

// The delete of the order's field.
std::string Pedi01Cpl_SqlExcluir(const std::string& pPedido, TPedi01Cpl_Modulo pModulo, const std::string& pCampo);
// The write of one row (Pedido, Modulo, Campo, Valor, Cod_Usr = vCodUsr): an update or insert, or a plain
// insert. The update or insert always matches order, module and field, the table's key: matching module and
// field alone would let one order's value replace another's, so pCasarPedido no longer changes it.
std::string Pedi01Cpl_SqlGravar(bool pUpdateOrInsert, bool pCasarPedido, const std::string& pPedido,
                                TPedi01Cpl_Modulo pModulo, const std::string& pCampo, const std::string& pValor);
// Pedi01Cpl_SqlGravar run and committed in a transaction of its own on DmMasterFireDAC->ConexaoPrincipal;
// false after a rollback (the execute routine has shown and logged the error). A connection or transaction
// that cannot start passes its exception to the caller.
bool Pedi01Cpl_Gravar(bool pUpdateOrInsert, bool pCasarPedido, const std::string& pPedido, TPedi01Cpl_Modulo pModulo,
                      const std::string& pCampo, const std::string& pValor);

} // namespace shell
