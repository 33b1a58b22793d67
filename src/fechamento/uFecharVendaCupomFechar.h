// uFecharVendaCupomFechar.h - the end of a fiscal-printer coupon once the payments of its sale are taken: the
// subtotal with the sale's discount or increase, then one payment per installment, the last one followed by the
// exchange credit and the closing with its footer. Every step looks at the printer first and lets the cashier try
// again over pForm ("Impressora não responde. Tentar novamente?").
#pragma once
#include "plataforma/sistema/Currency.h"
#include "core/bibliotecaPerguntas.h"
#include <string>

namespace fechamento {

// The coupon's items were registered by the closing that opened it; the payment under way is "I" an intermediate
// one or "F" the last, which closes the coupon.
extern bool CupomItensRegistrados;
extern std::string EtapaPagamentoCupom;

// What the coupon's subtotal reads of the sale.
struct TFecharVendaCupomDesconto {
    Currency Desconto;            // the discount edit; negative: an increase
    Currency TefSomaDesconto;     // the TEF discounts of the sale
    Currency ConvenioSomaDesc;    // the benefit-agreement discounts
    Currency TrocaNoCupom;        // the returned items printed in the coupon (0 or negative)
    bool TrocaNoDesconto = false; // the station gives exchanges as a discount
    bool TrnCentreConsultada = false;  // a TRN Centre benefit query was made for the sale
};
// The station's part of the subtotal: the exchange-as-discount switch and whether a benefit query was made.
TFecharVendaCupomDesconto FecharVendaCupom_DescontoDaEstacao();
// The amount of the subtotal, to the cent (half to even), never negative.
Currency DescontoDoCupomCalcular(const TFecharVendaCupomDesconto& p);
// "D" a discount, "A" an increase.
std::string DescontoOuAcrescimo(const TFecharVendaCupomDesconto& p);

// The paper state until the printer answers (No gives false), then the subtotal. A refused subtotal is accepted
// at once when the coupon's items were not registered here; otherwise the cashier is asked over the printer's
// texts, Yes accepting it without sending it again.
bool FecharVendaCupom_Subtotalizar(core::TPerguntas& pPerguntas, const TFecharVendaCupomDesconto& pDesconto,
                                   bool pItensRegistrados);

// What the coupon's footer is made of.
struct TFecharVendaCupomRodape {
    bool EcfAtivo = false;          // the printer was switched on by the program
    std::string Md5;                // digest of the executables list
    bool PafEcfHomologado = false;  // the main form's certification switch
    std::string Pedido, Vendedor;
    std::string OlhoNoImposto;      // the tax-transparency message
    std::string ObsEcf, MsgIf;      // the store's observation, else the station's message
    std::string SoftwareHouse, Telefone;
    int Colunas = 48;               // receipt line width
};
// The footer's parts the station and the store give (the printer switch, the digest, the certification switch,
// the store's observation, the station's message, the software house and the receipt width).
TFecharVendaCupomRodape FecharVendaCupom_RodapeDaEstacao();
// pResultado := pTexto, a line break of the printer when pTexto is not empty, and pLinha.
void RodapeLinhaAcrescentar(const std::string& pTexto, const std::string& pLinha, std::string& pResultado);
std::string RodapeMontar(const TFecharVendaCupomRodape& p);

// One payment of the coupon.
struct TFecharVendaCupomPagamento {
    std::string Forma;       // the printer's payment description
    Currency Valor;
    bool Ultimo = false;     // the last payment: exchange credit and closing follow
    bool TrocaNoDesconto = false;
    Currency TrocaValor;     // exchange credit used in the sale, paid as "TROCA" when not a discount
    std::string Rodape;      // the closing's footer
};
// The printer looked at until it answers (No gives false), the payment (and on the last one "TROCA" and the
// closing; a command the printer refuses stops the ones after it), then the printer's texts: none gives true,
// otherwise the cashier's answer to the question (nothing is sent again).
bool FecharVendaCupom_Pagar(core::TPerguntas& pPerguntas, const TFecharVendaCupomPagamento& p);

} // namespace fechamento
