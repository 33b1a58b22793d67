// uFecharVendaRecibosDaVenda.h - the full closing's payment receipts of its saved sale: the customer's fields of
// the screen and the installments window's totals handed to the receipts' routines of uFecharVendaRecibos. The
// OK road and the payments both print through it; the screen's fields are read when a receipt prints.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fechamento {

class TFecharVendaRecibosDaVenda {
public:
    // pDono owns the boxes; pPedido is the sale's order, read when a receipt prints (the save gives it).
    TFecharVendaRecibosDaVenda(TForm* pDono, const TFecharVendaControles& pControles,
                               const TFecharVendaCamposEstado& pEstado, const std::string& pPedido)
        : m_dono(pDono), m_controles(pControles), m_estado(pEstado), m_pedido(pPedido)
    {
    }
    // A receipt not due prints nothing and answers true.
    // Employee withdrawal (TP_DOC 5), with the coupon's COO when given: true when printed.
    bool ECF_CupomVale(const std::string& NUMEROCUPON = "") const;
    // Granted credit (TP_DOC 11): true when printed.
    bool ECF_CupomVlConcedido(const std::string& NUMEROCUPON = "") const;
    // Store-credit documents (TP_DOC 13): true when printed.
    bool ECF_CupomCrediario() const;
    // The boletos (TP_DOC 6 or 15): the boleto routine's answer; true when none is due.
    bool ECF_GerarBoleto() const;
    // The loyalty bonus slip of the sale under the coupon pCoo; its printing failures were told, the sale goes on.
    void BonusImprimir(const std::string& pCoo, Currency pBonusPorProdutoLiquido, Currency pTotalLiquido) const;

private:
    TForm* m_dono;
    const TFecharVendaControles& m_controles;
    const TFecharVendaCamposEstado& m_estado;
    const std::string& m_pedido;
};

} // namespace fechamento
