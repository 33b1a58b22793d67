// uFrmFecharVendaRapido_Comprovantes.cpp - what the quick closing prints once the sale is saved: the store copies of
// the payments' receipts (the customer copies gathered for the fiscal document), then the sale's printouts.
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaRapidoComprovantes.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// Prefers the loyalty form held by the sales screen and falls back to the global one. The pointer
// is borrowed, so the caller must not delete it, and it can be null when neither exists.
fidelidade::TfrmVendasFidelidade* RapidoFidelidade()
{
    if (vendas::frmVendas && vendas::frmVendas->vFormVendasFidelidade)
        return vendas::frmVendas->vFormVendasFidelidade.get();
    return fidelidade::frmVendasFidelidade;
}

} // namespace

// Supplies the printing steps as callbacks and leaves the walk over the payment rows to
// FecharVendaRapido_TefComprovantes, which also fills pCupomCliente and pQt. The parent form is
// used as received, with no fallback to this screen; ComprovantesImprimir settles that before
// calling.
bool TFrmFecharVendaRapido::TefComprovantesImprimir(TForm* pChamadoPeloForm, std::string& pCupomCliente, int& pQt)
{
    TRapidoComprovantesSaida s;
    s.Imprimir = [pChamadoPeloForm](const std::string& pTexto, int pCopias) {
        return fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, {pTexto}, 3, true, pCopias);
    };
    s.SemDocumentoEletronico = [pChamadoPeloForm] {
        core::Msg_InformacaoForm(pChamadoPeloForm, "O TEF é para usuário  que utiliza NFCe/NFe!", {500, 220});
    };
    // FPedido is read when the callback runs, so it must already hold the number of the saved
    // sale.
    s.CupomPix = [this](const std::string& pNroItem, const std::string& pTexto) {
        return pagamentos::TFrmVendas_PixAuto::getCupomComprovanteDePagtoText_Replace(FPedido, pNroItem, pTexto);
    };
    s.Separador = [pChamadoPeloForm] {
        const int w = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
        // The width of the dashed line depends on the printer: with no Windows printer name set,
        // it is the condensed column count worked out from w; with one set, it is a fixed 80 and w
        // plays no part.
        return fiscal::ImpTexto_Tracejado(fiscal::NFCePrint_ImpressoraWindows().empty()
                                              ? fiscal::NFCePrint_ColunasCondensado(pChamadoPeloForm, w)
                                              : 80);
    };
    s.AguardeFechar = [] { core::Aguarde_Exibir(false); };
    return FecharVendaRapido_TefComprovantes(cdsFormaPagamento, s, pCupomCliente, pQt);
}

// Runs after the sale was stored, since the receipts take FPedido, the document number and the
// totals per document kind from the form's state. Two steps decide the answer, the gift card on
// the fiscal printer and the loyalty redemption receipt; the results of the other printouts are
// not looked at, so one that fails does not hold back the next.
bool TFrmFecharVendaRapido::ComprovantesImprimir(TForm* pChamadoPeloForm, std::string& pCupomCliente)
{
    // Settled once here because the steps below receive dono, and some of them use their parent
    // form without a null check of their own.
    TForm* dono = pChamadoPeloForm ? pChamadoPeloForm : this;
    vTefSomaDesconto = Currency();
    // A store copy that did not print stops the copies, not the printouts of the sale.
    int qt = 0;
    TefComprovantesImprimir(dono, pCupomCliente, qt);
    Repaint();

    ValeFuncionario_Imprimir(dono, FPedido, shell::vCfg_LOJA, edCliente->Text(), vTmpClie01.CnpjCpf(), "",
                             vTotTipoDoc_TpDoc, vTotTipoDoc_TpDocQt, vTotTipoDoc_TpDocVl, vTotTipoDoc_TpDocQtTotal,
                             vTotTipoDoc_TpDocVlTotal, FecharVendaRapido_Cupom());
    ECF_CupomDevolucaoConsignadoImprimir(dono);
    ECF_CupomTroca(dono, vNumDocumentoVenda, vTroca_Vlr);
    ECF_CupomVlConcedido(dono, vNumDocumentoVenda);
    ECF_CupomCrediario(dono);

    // Without DMMaster the test stops at its first half and printing goes on. A failure here ends
    // the method, so the loyalty bonus, the gift receipts, the vouchers sold and the redemption
    // receipt below are not printed.
    if (shell::DMMaster && !fiscal::BibliotecaEcf()->Ecf_CartaoValePresente(dono, shell::DMMaster->Consulta, FPedido))
        return false;
    // Depends on vGravarRece01, which the save sets, so this must not be moved ahead of
    // GravaVendaRapida.
    if (vGravarRece01)
        fidelidade::Fidelidade_ImprimirBonus(dono, FPedido, vNumDocumentoVenda, edCliente->Text(),
                                             vTmpClie01.CnpjCpf(), lblClie01_Funcionario->Caption(),
                                             vTotalVlBonusPoProd01Liquido, TotalLiquido->Value());
    if (vFormVendasCupomPresente)
        vFormVendasCupomPresente->Imprimir(dono, FPedido, edCodClie->Text(), edCliente->Text(), CodVendedor->Text(),
                                           Vendedor->Text());
    // The vouchers sold were recorded with the sale; now that it is committed they print.
    Recibos_ValesPresente(dono, FPedido, FecharVendaRapido_Cupom());

    BringToFront();
    Screen->Cursor(crDefault);
    // Comes last because its result becomes the answer of the whole method; by then the other
    // printouts have had their turn.
    return ECF_CupomFidelidadeBonusUsado(dono);
}

// Gathers the sale's identification from the screen into one record, then passes it with the
// document kinds and their quantities; the values per kind are not needed here.
bool TFrmFecharVendaRapido::ECF_CupomVlConcedido(TForm* pChamadoPeloForm, const std::string& NUMEROCUPON)
{
    const TReciboVenda v = ReciboVenda_Montar(FPedido, NUMEROCUPON, edCodClie->Text(), edCliente->Text(),
                                              vTmpClie01.CnpjCpf(), shell::vDataHoje);
    return ECF_CupomVlConcedido_Imprimir(pChamadoPeloForm ? pChamadoPeloForm : this, v, vTotTipoDoc_TpDoc,
                                         vTotTipoDoc_TpDocQt);
}

bool TFrmFecharVendaRapido::ECF_CupomCrediario(TForm* pChamadoPeloForm)
{
    // Looks up the total of document kind "13" among this sale's payments; the comparison is
    // strict, so 0.00 gives false and 0.01 gives true. Recibos_Crediario is called either way and
    // receives the result as a flag.
    const bool devido = TpDocTotais_Valor(vTotTipoDoc_TpDoc, vTotTipoDoc_TpDocVl, "13") > Currency();
    core::TPerguntasCaixas perguntas(pChamadoPeloForm ? pChamadoPeloForm : this);
    return Recibos_Crediario(pChamadoPeloForm ? pChamadoPeloForm : this, perguntas, FPedido, devido);
}

bool TFrmFecharVendaRapido::ECF_CupomFidelidadeBonusUsado(TForm* pChamadoPeloForm)
{
    // No redeemed bonus means nothing to print, and that has to count as success because
    // ComprovantesImprimir returns this value as its own.
    if (!vFidelidadeBonusRecuperado)
        return true;
    fidelidade::TfrmVendasFidelidade* f = RapidoFidelidade();
    // A missing loyalty form also answers true; false comes only from an ImprimirRecibo that ran
    // and failed.
    return !f || f->ImprimirRecibo(pChamadoPeloForm ? pChamadoPeloForm : this);
}

} // namespace fechamento
