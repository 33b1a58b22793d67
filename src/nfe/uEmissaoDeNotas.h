// uEmissaoDeNotas.h - the note number of an order and its NOTA01 row, given before the order's NF-e is built: the
// rules of "Emissão de notas", without the form. The document roads call them directly; the form is a thin caller.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <string>

namespace nfe {

// The size of the emission's boxes.
inline constexpr core::TCaixa cCaixaEmissao{500, 220};

// The note state of one order, drawn and written on the main data module's connection and sale transaction.
class TEmissaoDeNotas {
public:
    std::string c_numero;  // note number, at least 6 digits with leading zeros
    std::string c_cfop, c_uf, c_codarea;
    std::string c_placa;   // 7 characters, upper case; empty unless the caller sets it
    Currency c_baseicms, t_icms, c_baseicmsST, t_icmsST;
    Currency ValorDoPedido;
    // The message of the last refusal of GravarNota01 (the system's own text), empty after a success.
    std::string vMensagem;

    // The order row in the main data module's Pedi01 (read in the sale transaction); false without it.
    bool AbrirPedi01(const std::string& pPedido);
    // Opens the order and sets c_numero: "000001" in a preview, else the next value of the store's generator
    // "GEN_NOTA" + store, drawn in the sale transaction. A store without such a generator raises Exception.
    void NovoNumero(const std::string& pPedido, bool pPrevia);
    // The generator of the numbering store ("GEN_NOTA01" ...): the store parameter when the switch is on, else
    // the station's store; empty for a store code outside 01..60.
    static std::string GeradorDaLoja();

    enum TResultado { grGravado, grRecusado, grSemCfop };
    // Checks the UFs, sets the CFOP, updates the order and, outside a preview, inserts its NOTA01 row, all in
    // the sale transaction: committed together (with retention) or rolled back together. grRecusado with
    // vMensagem for a refused check or a refused write (a key violation), grSemCfop when no CFOP was found.
    TResultado Gravar(const std::string& pPedido, bool pPrevia);

    // The fallback CFOP of an order whose items carry none, by area code and whether the recipient is in the
    // store's UF.
    static std::string CfopPadrao(const std::string& pCodArea, bool pTemNF, bool pMesmaUF);
};

// Gravar with its messages told through pPerguntas: a refusal tells vMensagem (error, 500 by 220) and answers
// false; a missing CFOP tells "Houve uma falha ao recuperar o CFOP" and abandons the caller's action (EAbort).
bool EmissaoDeNotas_Gravar(core::TPerguntas& pPerguntas, TEmissaoDeNotas& pNotas, const std::string& pPedido,
                           bool pPrevia);

} // namespace nfe
