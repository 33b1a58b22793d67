// uFrmFecharVendaRapido_Documentos.cpp - stand-ins of the quick closing's NFC-e, CF-e and CRM bonus closing: no
// document is issued, so the finishing answers mrAbort on a station that issues one.
#include "fechamento/uFrmFecharVendaRapido.h"

namespace fechamento {

bool TFrmFecharVendaRapido::NFCe_Gravar(TForm*, TMemDataSet&, TMemDataSet&, TIBCQuery*, int, std::string&,
                                        shell::TFrmVenda_CpfNaNota&)
{
    return false;
}

bool TFrmFecharVendaRapido::SAT_Gravar(TForm*, TMemDataSet&, TMemDataSet&, TIBCQuery*, std::string&,
                                       shell::TFrmVenda_CpfNaNota&)
{
    return false;
}

void TFrmFecharVendaRapido::CrmBonus_FinalizarCompra() {}

} // namespace fechamento
