// uFecharVendaRapidoFinalizar.cpp - the finishing of a fully paid quick closing.
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "shell/uParametros.h"

namespace fechamento {

bool FinalizarRapido_DocumentoDevido(Currency pPagamentosTotal, Currency pPagoRetirada, bool pRetiradasPrintNFCe)
{
    return pPagamentosTotal > pPagoRetirada || pRetiradasPrintNFCe;
}

shell::TFrmVenda_CpfNaNota FinalizarRapido_CpfNaNota(const std::string& pCnpjCpf, bool pPerfilWQY)
{
    if (pCnpjCpf.size() == 11)
        return pPerfilWQY ? shell::VCpfNaNotaSim : shell::VCpfNaNotaPerguntar;
    if (pCnpjCpf.size() == 14)
        return shell::VCpfNaNotaSim;
    return shell::VCpfNaNotaNao;
}

bool FinalizarRapido_ValorPagoSuficiente(Currency pVrPago, Currency pTotalLiquido)
{
    return pVrPago >= pTotalLiquido;
}

namespace {

// Every way out: the promotion-discount switch as it was, input free, the wait panel closed.
struct TFinalizarSaida {
    TFinalizarRapidoPassos& p;
    bool naoPermitir;
    ~TFinalizarSaida()
    {
        shell::vPar_NaoPermitirDescontoEmPromocao = naoPermitir;
        try {
            p.Bloquear(false);
            p.Aguarde(false, "");
        } catch (...) {
        }
    }
};

} // namespace

TFinalizarRapidoFim FinalizarRapido_Executar(const TFinalizarRapidoDados& d, TFinalizarRapidoPassos& p)
{
    TFinalizarSaida saida{p, shell::vPar_NaoPermitirDescontoEmPromocao};
    if (d.CreditoTroca > Currency())
        shell::vPar_NaoPermitirDescontoEmPromocao = false;

    if (!p.ValorPagoConferir())
        return frfParado;
    if (!d.CupomPresente)
        p.CupomPresenteZerar();
    p.BonusAplicar();

    p.Bloquear(true);
    std::string recibo;
    if (!d.Gravada) {
        if (!p.Gravar())
            return frfParado;
        p.AutoSaveLimpar();
        p.StatusLimpar();
        p.Aguarde(true, "");
        if (!p.Comprovantes(recibo))
            return frfParado;
    }

    if (FinalizarRapido_DocumentoDevido(d.PagamentosTotal, d.PagoRetirada, d.RetiradasPrintNFCe)) {
        // A saved order's NFC-e comes from the order as saved, with the number it drew: the sales screen's list
        // may have moved since.
        const bool doPedido = d.Gravada && FinalizarRapido_NFCeDevida(d);
        if (!d.AutoEscola && (d.NFCe || d.SAT) && !doPedido) {
            p.DocumentoLimpar(d.NFCe);
            p.Aguarde(true, "Preparando tabela virtual de itens");
            if (!p.ItensCopiar())
                return frfParado;
            p.Aguarde(true, "");
        }
        p.PdfLimpar();
        shell::TFrmVenda_CpfNaNota modo = FinalizarRapido_CpfNaNota(d.CnpjCpf, d.PerfilWQY);

        if (d.Consignado) {
            // A consignment gets its own document only: no fiscal one, no bonus closing, no rating message. A
            // consignment it settles was printed with the receipts after the save, once.
            if (!p.Consignacao())
                return frfParado;
        } else {
            bool feito = true;
            if (d.SemNfe) {
            } else if (!d.EmitirNFe) {
                feito = p.PreVendaDistribuidora();
            } else if (d.AutoEscola) {
                p.Mensagem("Falta programas a tela de fechamento rápida", {500, 220});
                feito = false;
            } else if (d.NFCe) {
                p.Bloquear(true);
                feito = doPedido ? p.NFCeDevido(recibo, modo) : p.NFCe(recibo, modo);
                p.Bloquear(false);
            } else if (d.SAT) {
                feito = p.SAT(recibo, modo);
            }
            if (!feito)
                return frfAbort;
            // The promotion card was marked by the sale's save.
            p.CrmBonusFinalizar();
            p.Avaliacao();
        }
    }

    if (d.GradeComLinhas)
        p.TefFim();
    if (d.Troco > Currency())
        p.Mensagem("Venda finalizada com troco,\r\nfavor entregue o troco para o cliente!", {350, 220});
    return frfOk;
}

bool FinalizarRapido_NFCeDevida(const TFinalizarRapidoDados& d)
{
    return FinalizarRapido_DocumentoDevido(d.PagamentosTotal, d.PagoRetirada, d.RetiradasPrintNFCe) && d.NFCe &&
           !d.AutoEscola && !d.Consignado && !d.SemNfe && d.EmitirNFe;
}

} // namespace fechamento
