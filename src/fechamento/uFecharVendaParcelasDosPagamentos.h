// uFecharVendaParcelasDosPagamentos.h - what the payments of a saved sale ask of the installments window: the
// payments and rows as they stand, the window shown again for the cashier to change them, a row marked or closed,
// the window brought to the front, the documents it offers.
#pragma once
#include "fechamento/uParcelasDaVendaRegras.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

class TFecharVendaParcelasDosPagamentos {
public:
    virtual ~TFecharVendaParcelasDosPagamentos() = default;
    // The payments handed to the card and PIX flow and the rows, as they stand.
    virtual void PagamentosLer(std::vector<TParcelaLinha>& pPagamentos, std::vector<TParcelaLinha>& pParcelas) const = 0;
    // Shown again over pFechamento, the rows as left handed to pRegravar; false: not written.
    virtual bool PagamentosMostrarDeNovo(TForm* pFechamento, Currency pTotalVlBonusPoProd01,
                                         const std::function<bool(const std::vector<TFecharVendaParcela>&)>& pRegravar) = 0;
    // The resume marker on that installment; a paid installment's answer put on the window's rows.
    virtual void ParcelaMarcar(const std::string& pParcela) = 0;
    virtual void PagamentoFechar(const std::string& pParcela, const std::vector<TParcelaLinha>& pLinhas) = 0;
    // Brought to the front when shown (false when hidden); brought to the front in any case.
    virtual bool FrenteSeVisivel() = 0;
    virtual void Frente() = 0;
    // The payment documents of the sale and the exchange document's code.
    virtual const TTiposDoc& PagamentosTiposDoc() const = 0;
    virtual std::string PagamentosTipoDocTroca() const = 0;
};

} // namespace fechamento
