// ufrmFecharVenda_Recibos.cpp - the closing screen's payment receipts of the saved sale: its fields and the
// installments screen's totals handed to uFecharVendaRecibos.
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "shell/uSessao.h"

namespace fechamento {

bool TfrmFecharVenda::FidelidadeBonusUsado_Salvar(TIBCQuery& pQuery, const std::string&)
{
    if (!vFidelidadeBonusRecuperado)
        return true;
    fidelidade::TfrmVendasFidelidade* f = FidelidadeDaVenda();
    return !f || f->ProcessaBonusRecibo(this, pQuery);
}

bool TfrmFecharVenda::ECF_CupomFidelidadeBonusUsado(TForm* pChamadoPeloForm)
{
    if (!vFidelidadeBonusRecuperado)
        return true;
    fidelidade::TfrmVendasFidelidade* f = FidelidadeDaVenda();
    return !f || f->ImprimirRecibo(pChamadoPeloForm ? pChamadoPeloForm : this);
}

bool TfrmFecharVenda::ECF_CupomVale(TForm* pChamadoPeloForm, const std::string& NUMEROCUPON)
{
    const TReciboVenda v =
        ReciboVenda_Montar(FPedido, NUMEROCUPON, edCodClie->Text(), edCliente->Text(), vTmpClie01.CnpjCpf());
    return ECF_CupomVale_Imprimir(pChamadoPeloForm ? pChamadoPeloForm : this, v, TotTipoDoc_DaVenda(),
                                  TotTipoDocQt_DaVenda());
}

bool TfrmFecharVenda::ECF_CupomVlConcedido(TForm* pChamadoPeloForm, const std::string& NUMEROCUPON)
{
    const TReciboVenda v = ReciboVenda_Montar(FPedido, NUMEROCUPON, edCodClie->Text(), edCliente->Text(),
                                              vTmpClie01.CnpjCpf(), shell::vDataHoje);
    return ECF_CupomVlConcedido_Imprimir(pChamadoPeloForm ? pChamadoPeloForm : this, v, TotTipoDoc_DaVenda(),
                                         TotTipoDocQt_DaVenda());
}

bool TfrmFecharVenda::ECF_CupomCrediario(TForm* pChamadoPeloForm)
{
    core::TPerguntasCaixas perguntas(pChamadoPeloForm ? pChamadoPeloForm : this);
    return Recibos_Crediario(pChamadoPeloForm ? pChamadoPeloForm : this, perguntas, FPedido,
                             Recibos_TpDocDevido(TotTipoDoc_DaVenda(), TotTipoDocQt_DaVenda(), "13"));
}

bool TfrmFecharVenda::ECF_GerarBoleto(TForm* pChamadoPeloForm)
{
    return Recibos_Boleto(pChamadoPeloForm ? pChamadoPeloForm : this, FPedido, TotTipoDoc_DaVenda());
}

} // namespace fechamento
