// ufrmFecharVenda_Tef.cpp - the closing screen's TEF receipts and the closing of its fiscal-printer coupon: the
// screen's fields read by uFecharVendaCupomTela and handed to uFecharVendaTefComprovantes and uFecharVendaCupomFechar.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "core/bibliotecaPerguntas.h"

namespace fechamento {

bool TfrmFecharVenda::ComprovantesTefImprimir(const pagamentos::TListaTefResp& pLista, std::string& pReciboCompactado)
{
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaTef_ComprovantesImprimir(this, perguntas, pLista, FecharVendaCupomTela_Tef(FPedido, vNumDocFiscal),
                                               UsaRelatorioGerencial, pReciboCompactado);
}

bool TfrmFecharVenda::IniciaFechaCupom(TForm*)
{
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaCupom_Subtotalizar(
        perguntas, FecharVendaCupomTela_Desconto(*this, *this, vTefSomaDesconto, vTrocaNoCupom), CupomItensRegistrados);
}

bool TfrmFecharVenda::FechaCupomNovo(TForm*, const std::string& sForma, Currency sValor)
{
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaCupom_Pagar(perguntas,
                                  FecharVendaCupomTela_Pagamento(*this, *this, FPedido, sForma, sValor, vTroca_Vlr));
}

} // namespace fechamento
