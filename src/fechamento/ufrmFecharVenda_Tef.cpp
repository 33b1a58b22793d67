// ufrmFecharVenda_Tef.cpp - the closing screen's TEF receipts and the closing of its fiscal-printer coupon: the
// screen's fields read and handed to uFecharVendaTefComprovantes and uFecharVendaCupomFechar.
#include "fechamento/ufrmFecharVenda.h"

namespace fechamento {

bool CupomItensRegistrados = false;
std::string EtapaPagamentoCupom = "I";
bool TefImpressaoCancelada = false;

bool TfrmFecharVenda::ComprovantesTefImprimir(const pagamentos::TListaTefResp&, std::string&)
{
    return true;
}

bool TfrmFecharVenda::IniciaFechaCupom(TForm*)
{
    return true;
}

bool TfrmFecharVenda::FechaCupomNovo(TForm*, const std::string&, Currency)
{
    return true;
}

} // namespace fechamento
