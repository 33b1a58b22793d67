// uFecharVendaRapidoFinalizar.cpp - the finishing of a fully paid quick closing.
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uParametros.h"

namespace fechamento {

// Strictly greater: with 100,00 paid and 100,00 of it by withdrawal no document is due unless the
// withdrawals print NFC-e; with 60,00 by withdrawal one is. Zero payments also give none.
bool FinalizarRapido_DocumentoDevido(Currency pPagamentosTotal, Currency pPagoRetirada, bool pRetiradasPrintNFCe)
{
    return pPagamentosTotal > pPagoRetirada || pRetiradasPrintNFCe;
}

// Only the length is tested, so the number has to come as bare digits: a CPF with its punctuation
// is 14 characters long and would take the CNPJ's answer. An empty number, or one of another
// length, leaves the identification off.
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
    // Runs on each return and on an exception. The switch goes back first, before the two steps
    // that may throw; their exceptions stop here, since one leaving a destructor would end the
    // program.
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
    // Has to stand before the switch is changed below: it keeps the value found on entry, and
    // built later it would give back false instead.
    TFinalizarSaida saida{p, shell::vPar_NaoPermitirDescontoEmPromocao};
    if (d.CreditoTroca > Currency())
        shell::vPar_NaoPermitirDescontoEmPromocao = false;

    // Checked before input is blocked and before the save, so a stop here leaves nothing written.
    if (!p.ValorPagoConferir())
        return frfParado;
    if (!d.CupomPresente)
        p.CupomPresenteZerar();
    // The bonus goes in ahead of the save. Like the payment check, this runs for a sale taken up
    // again too, so it has to bear a second run.
    p.BonusAplicar();

    p.Bloquear(true);
    std::string recibo;
    // A sale saved earlier skips this whole block, so recibo is still empty when it reaches the
    // document step.
    if (!d.Gravada) {
        // Not saved and not known both stop here, before the auto-save is emptied; the session
        // wrapper keeps which of the two it was.
        if (p.Gravar() != TResultadoFechamento::Gravada)
            return frfParado;
        p.AutoSaveLimpar();
        p.StatusLimpar();
        p.Aguarde(true, "");
        // A failure here comes after the save: the result is frfParado, yet the order exists and
        // the caller is told Gravada.
        if (!p.Comprovantes(recibo))
            return frfParado;
    }

    if (FinalizarRapido_DocumentoDevido(d.PagamentosTotal, d.PagoRetirada, d.RetiradasPrintNFCe)) {
        // A saved order's NFC-e comes from the order as saved, with the number it drew: the sales screen's list
        // may have moved since.
        const bool doPedido = FinalizarRapido_DocumentoDoPedido(d);
        if (!d.AutoEscola && (d.NFCe || d.SAT) && !doPedido) {
            p.DocumentoLimpar(d.NFCe);
            p.Aguarde(true, "Preparando tabela virtual de itens");
            if (!p.ItensCopiar())
                return frfParado;
            p.Aguarde(true, "");
        }
        p.PdfLimpar();
        // Not const: the document steps take it by reference and may change it.
        shell::TFrmVenda_CpfNaNota modo = FinalizarRapido_CpfNaNota(d.CnpjCpf, d.PerfilWQY);

        if (d.Consignado) {
            // A consignment gets its own document only: no fiscal one, no bonus closing, no rating message. A
            // consignment it settles was printed with the receipts after the save, once.
            if (!p.Consignacao())
                return frfParado;
        } else {
            // The order of the tests decides. SemNfe wins over the other flags and counts as done,
            // so bonus and rating still run; NFC-e goes before SAT when both are set; with no road
            // chosen it stays true.
            bool feito = true;
            if (d.SemNfe) {
            } else if (!d.EmitirNFe) {
                feito = p.PreVendaDistribuidora();
            } else if (d.AutoEscola) {
                p.Mensagem("Falta programas a tela de fechamento rápida", {500, 220});
                feito = false;
            } else if (d.NFCe) {
                p.Bloquear(true);
                feito = doPedido ? p.DocumentoDevido(recibo, modo) : p.NFCe(recibo, modo);
                p.Bloquear(false);
            } else if (d.SAT) {
                feito = doPedido ? p.DocumentoDevido(recibo, modo) : p.SAT(recibo, modo);
            }
            // The sale is already saved at this point, hence frfAbort and not frfParado. Bonus
            // closing, rating, TefFim and the change message are all skipped.
            if (!feito)
                return frfAbort;
            // The promotion card was marked by the sale's save.
            p.CrmBonusFinalizar();
            p.Avaliacao();
        }
    }

    // Reached also when no document was due, so a sale paid wholly by withdrawal still closes its
    // TEF here.
    if (d.GradeComLinhas)
        p.TefFim();
    if (d.Troco > Currency())
        p.Mensagem("Venda finalizada com troco,\r\nfavor entregue o troco para o cliente!", {350, 220});
    return frfOk;
}

namespace {

// Leaves out the station's kind: callers add NFCe or SAT themselves.
bool DocumentoFiscalDevido(const TFinalizarRapidoDados& d)
{
    return FinalizarRapido_DocumentoDevido(d.PagamentosTotal, d.PagoRetirada, d.RetiradasPrintNFCe) &&
           !d.AutoEscola && !d.Consignado && !d.SemNfe && d.EmitirNFe;
}

} // namespace

bool FinalizarRapido_NFCeDevida(const TFinalizarRapidoDados& d) { return d.NFCe && DocumentoFiscalDevido(d); }

// False until the order is saved, so a first OK builds its document from the copied items and a
// later one from the order.
bool FinalizarRapido_DocumentoDoPedido(const TFinalizarRapidoDados& d)
{
    return d.Gravada && (d.NFCe || d.SAT) && DocumentoFiscalDevido(d);
}

// pTela comes by value: the five fields set here replace whatever the screen put in them, and the
// caller's own copy is untouched.
TFinalizarRapidoDados FinalizarRapido_DaSessao(const TFecharVendaSessao& s, TFinalizarRapidoDados pTela)
{
    pTela.CreditoTroca = s.Cabecalho.CreditoTrocaDesconto;
    pTela.Troco = s.Cabecalho.Troco;
    pTela.CnpjCpf = s.Cabecalho.CnpjCpf;
    pTela.Consignado = s.OK.Consignado;
    pTela.Gravada = s.OK.OKJaClicado;
    return pTela;
}

namespace {

// The screen's steps with the session following the road: the save's answer and where it stands.
class TPassosNaSessao final : public TFinalizarRapidoPassos {
public:
    TPassosNaSessao(TFecharVendaSessao& s, TFinalizarRapidoPassos& p) : s(s), p(p) {}
    // Starts as not saved, so a stop at the payment check reports just that.
    TResultadoFechamento::TEstado Estado = TResultadoFechamento::NaoGravada;

    bool ValorPagoConferir() override
    {
        const bool ok = p.ValorPagoConferir();
        // Moves forward only from fetAberta; a sale taken up at fetPaga is not set back by the
        // repeated check.
        if (ok && s.OK.Etapa == fetAberta)
            s.OK.Etapa = fetValidada;
        return ok;
    }
    void CupomPresenteZerar() override { p.CupomPresenteZerar(); }
    void BonusAplicar() override { p.BonusAplicar(); }
    void Bloquear(bool b) override { p.Bloquear(b); }
    void Aguarde(bool e, const std::string& t) override { p.Aguarde(e, t); }
    TResultadoFechamento::TEstado Gravar() override
    {
        Estado = p.Gravar();
        if (Estado == TResultadoFechamento::Gravada)
            s.OK.Etapa = fetGravada;
        return Estado;
    }
    void AutoSaveLimpar() override { p.AutoSaveLimpar(); }
    void StatusLimpar() override { p.StatusLimpar(); }
    bool Comprovantes(std::string& r) override
    {
        const bool ok = p.Comprovantes(r);
        // Kept even when the step fails, while the stage moves to paid only on success.
        s.OK.Recibo = r;
        if (ok)
            s.OK.Etapa = fetPaga;
        return ok;
    }
    void DocumentoLimpar(bool n) override { p.DocumentoLimpar(n); }
    bool ItensCopiar() override { return p.ItensCopiar(); }
    void PdfLimpar() override { p.PdfLimpar(); }
    bool Consignacao() override { return p.Consignacao(); }
    bool PreVendaDistribuidora() override { return p.PreVendaDistribuidora(); }
    bool NFCe(std::string& r, shell::TFrmVenda_CpfNaNota& m) override { return p.NFCe(r, m); }
    bool DocumentoDevido(std::string& r, shell::TFrmVenda_CpfNaNota& m) override { return p.DocumentoDevido(r, m); }
    bool SAT(std::string& r, shell::TFrmVenda_CpfNaNota& m) override { return p.SAT(r, m); }
    void CrmBonusFinalizar() override { p.CrmBonusFinalizar(); }
    void Avaliacao() override { p.Avaliacao(); }
    void TefFim() override { p.TefFim(); }
    void Mensagem(const std::string& t, core::TCaixa c) override { p.Mensagem(t, c); }

private:
    TFecharVendaSessao& s;
    TFinalizarRapidoPassos& p;
};

} // namespace

TResultadoFechamento FinalizarRapido_Confirmar(TFecharVendaSessao& s, const TFinalizarRapidoDados& d,
                                               TFinalizarRapidoPassos& p)
{
    TPassosNaSessao passos(s, p);
    if (d.Gravada) {
        // Taken up at its document: saved and paid by the earlier OK.
        passos.Estado = TResultadoFechamento::Gravada;
        // Set before the run, because the payment check looks at the stage.
        s.OK.Etapa = fetPaga;
    }
    const TFinalizarRapidoFim fim = FinalizarRapido_Executar(d, passos);
    TResultadoFechamento r;
    r.Estado = passos.Estado;
    // Read after the run, since a first OK's save writes the key during it.
    r.Pedido = s.Cabecalho.Pedido;
    switch (fim) {
    case frfOk:
        s.OK.Etapa = fetConcluida;
        r.Fim = TResultadoFechamento::Fechar;
        // A consignment on an NFC-e station ends as DocumentoNenhum, because DocumentoFiscalDevido
        // refuses it.
        r.Documento = DocumentoFiscalDevido(d) && (d.NFCe || d.SAT) ? TResultadoFechamento::DocumentoEmitido
                                                                    : TResultadoFechamento::DocumentoNenhum;
        break;
    case frfAbort:
        // The stage is not moved to concluded.
        r.Fim = TResultadoFechamento::Abortar;
        r.Documento = TResultadoFechamento::DocumentoDevido;
        break;
    case frfParado:
        // Estado tells the caller whether the sale was saved before the stop; Documento is not
        // set.
        r.Fim = TResultadoFechamento::Ficar;
        break;
    }
    return r;
}

TNFCeVenda DocumentoFiscal_DaSessao(const TFecharVendaSessao& s, Currency pTrocaVlr)
{
    const TFecharVendaSessaoCabecalho& c = s.Cabecalho;
    TNFCeVenda v;
    v.Pedido = c.Pedido;
    v.Loja = c.Loja;
    v.CodClie = c.CodClie;
    v.Vendedor = Trim(c.VendedorNome);
    v.Area = s.OK.Area;
    v.Desconto = c.Desconto;  // negative: a surcharge
    v.CreditoTroca = c.CreditoTrocaDesconto;
    v.MarketingDesconto = c.DescontoMarketing;
    v.Frete = c.Frete;
    v.VrPago = c.VrPago;
    v.Troco = c.Troco;
    v.TotalLiquido = c.Liquido;
    v.TrocaVlr = pTrocaVlr;
    // Exact match once the outer blanks are trimmed: " ISENTO " counts, "isento" does not.
    v.ClienteIsento = Trim(c.ClienteInscr) == "ISENTO";
    return v;
}

} // namespace fechamento
