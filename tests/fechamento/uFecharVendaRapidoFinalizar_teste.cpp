// The quick closing's finishing without the screen: the steps in their order for each kind of station and sale,
// where it stops, mrOk and mrAbort, and what is given back on every way out.
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

using namespace fechamento;

namespace uFecharVendaRapidoFinalizar_teste {

// Reads an amount written with a decimal comma, such as "19,99".
Currency M(const char* t) { return Currency::Ler(t); }

// Each step writes its name; a step named in `falha` answers false.
class Passos : public TFinalizarRapidoPassos {
public:
    // Holds the steps in call order; the tests compare it as a whole, so an extra, missing or
    // swapped step fails.
    std::vector<std::string> log;
    // Compared with the full logged text, so it must match a step's name exactly; empty lets them
    // all succeed.
    std::string falha;
    // Above zero while the screen is locked; the tests expect zero after every run.
    int bloqueios = 0;
    bool aguardeAberto = false;
    // The promotion switch as it stood during the save, which cannot be seen afterwards because it
    // is restored by then.
    bool naoPermitirNaGravacao = true;
    // The CPF mode that reached the NFC-e or SAT step.
    shell::TFrmVenda_CpfNaNota modo = shell::VCpfNaNotaPerguntar;

    // The save step's key and answer when it is not refused (the screen writes the key into the session).
    TFecharVendaSessao* sessao = nullptr;
    TResultadoFechamento::TEstado gravacao = TResultadoFechamento::Gravada;

    // Logs before it answers, so a refused step is still the last entry of the log. Steps that
    // return nothing ignore the answer, so naming one of them in falha has no effect.
    bool Passo(const std::string& n)
    {
        log.push_back(n);
        return n != falha;
    }
    bool ValorPagoConferir() override { return Passo("ValorPago"); }
    void CupomPresenteZerar() override { Passo("PresenteZerar"); }
    void BonusAplicar() override { Passo("Bonus"); }
    // Locking adds one but unlocking goes straight to zero, so one unlock undoes several locks.
    void Bloquear(bool b) override { bloqueios = b ? bloqueios + 1 : 0; }
    void Aguarde(bool e, const std::string& t) override
    {
        aguardeAberto = e;
        // Only opening with a text is logged. Closing just changes the flag, which the tests check
        // at the end.
        if (e && !t.empty())
            Passo("Aguarde:" + t);
    }
    TResultadoFechamento::TEstado Gravar() override
    {
        naoPermitirNaGravacao = shell::vPar_NaoPermitirDescontoEmPromocao;
        // The screen must already be locked here, or a second OK could start while the sale is
        // being saved.
        EXPECT_GT(bloqueios, 0);
        // A refused save returns before the order number is written, so the session keeps none.
        if (!Passo("Gravar"))
            return TResultadoFechamento::NaoGravada;
        // Written for an uncertain save too: the number is known even when the commit's answer is
        // not.
        if (sessao)
            sessao->Cabecalho.Pedido = "150010007";
        return gravacao;
    }
    void AutoSaveLimpar() override { Passo("AutoSave"); }
    void StatusLimpar() override { Passo("Status"); }
    bool Comprovantes(std::string& r) override
    {
        // Filled even when the step fails. The NFC-e and SAT steps check that this same text is
        // handed on to them.
        r = "RECIBO";
        return Passo("Comprovantes");
    }
    // The flag shows in the logged name, so the lists can tell whether the number is cleared along
    // with the document.
    void DocumentoLimpar(bool n) override { Passo(n ? "DocLimpar+numero" : "DocLimpar"); }
    bool ItensCopiar() override { return Passo("Itens"); }
    void PdfLimpar() override { Passo("Pdf"); }
    bool Consignacao() override { return Passo("Consignacao"); }
    bool PreVendaDistribuidora() override { return Passo("PreVenda"); }
    bool NFCe(std::string& r, shell::TFrmVenda_CpfNaNota& m) override
    {
        EXPECT_EQ(r, "RECIBO");
        EXPECT_GT(bloqueios, 0);
        modo = m;
        return Passo("NFCe");
    }
    bool DocumentoDevido(std::string&, shell::TFrmVenda_CpfNaNota&) override
    {
        // Issuing from a saved order needs the lock as well. The receipt text is not checked,
        // since a resumed sale has not printed receipts in this run.
        EXPECT_GT(bloqueios, 0);
        return Passo("DocumentoDevido");
    }
    bool SAT(std::string& r, shell::TFrmVenda_CpfNaNota& m) override
    {
        EXPECT_EQ(r, "RECIBO");
        modo = m;
        return Passo("SAT");
    }
    void CrmBonusFinalizar() override { Passo("Crm"); }
    void Avaliacao() override { Passo("Avaliacao"); }
    void TefFim() override { Passo("TefFim"); }
    void Mensagem(const std::string& t, core::TCaixa c) override
    {
        // The box width is part of the entry, so a changed size fails the comparison too.
        Passo("Msg:" + t + ":" + std::to_string(c.Largura));
    }
};

using L = std::vector<std::string>;
// The steps a new sale takes before the kind of station matters. Resumed sales and early stops do
// not get this far or skip part of it.
const L kInicio{"ValorPago", "PresenteZerar", "Bonus", "Gravar", "AutoSave", "Status", "Comprovantes"};

L Com(L a, const L& b)
{
    // The first list is a copy, so constants such as kInicio stay unchanged for the next case.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The plain sale the cases start from: 20 paid, with payment rows, no change, no fiscal document.
// Each case alters only what it is about.
TFinalizarRapidoDados Dinheiro()
{
    TFinalizarRapidoDados d;
    d.PagamentosTotal = M("20");
    d.GradeComLinhas = true;
    return d;
}

class FinalizarRapido : public ::testing::Test {
protected:
    // The switch is a program-wide global; it is kept here and put back in TearDown so one test
    // cannot affect the next.
    void SetUp() override { antes = shell::vPar_NaoPermitirDescontoEmPromocao; }
    void TearDown() override { shell::vPar_NaoPermitirDescontoEmPromocao = antes; }
    bool antes = false;
};

TEST_F(FinalizarRapido, PassosEFimPorEstacaoEVenda)
{
    const std::string troco = "Msg:Venda finalizada com troco,\r\nfavor entregue o troco para o cliente!:350";
    // The NFC-e and SAT roads share the item copy and differ in the clearing: only the NFC-e one
    // also clears the number.
    const L nfce{"DocLimpar+numero", "Aguarde:Preparando tabela virtual de itens", "Itens", "Pdf", "NFCe"};
    const L sat{"DocLimpar", "Aguarde:Preparando tabela virtual de itens", "Itens", "Pdf", "SAT"};
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*ajustar)(TFinalizarRapidoDados&);
        std::string falha;
        TFinalizarRapidoFim fim;
        L passos;  // after kInicio unless it stops before
    };
    // An expected list shows where the road ends. A refused document gives frfAbort and skips
    // bonus, rating, card ending and change message, while a failed item copy gives frfParado. In
    // the withdrawal cases 20 of 20 leaves no document to issue, but 19,99 of 20 leaves one
    // centavo and brings the whole NFC-e road back.
    const Caso casos[] = {
        {"demo, exact", [](TFinalizarRapidoDados&) {}, "", frfOk, {"Pdf", "Crm", "Avaliacao", "TefFim"}},
        {"change of 0.01", [](TFinalizarRapidoDados& d) { d.Troco = M("0,01"); }, "", frfOk,
         {"Pdf", "Crm", "Avaliacao", "TefFim", troco}},
        {"no payment rows", [](TFinalizarRapidoDados& d) { d.GradeComLinhas = false; }, "", frfOk,
         {"Pdf", "Crm", "Avaliacao"}},
        {"gift receipt kept", [](TFinalizarRapidoDados& d) { d.CupomPresente = true; }, "", frfOk,
         {"Pdf", "Crm", "Avaliacao", "TefFim"}},
        {"nfce issued", [](TFinalizarRapidoDados& d) { d.NFCe = true; }, "", frfOk,
         Com(nfce, {"Crm", "Avaliacao", "TefFim"})},
        {"nfce refused", [](TFinalizarRapidoDados& d) { d.NFCe = true; d.Troco = M("5"); }, "NFCe", frfAbort, nfce},
        {"item copy fails", [](TFinalizarRapidoDados& d) { d.NFCe = true; }, "Itens", frfParado,
         {"DocLimpar+numero", "Aguarde:Preparando tabela virtual de itens", "Itens"}},
        {"sat issued", [](TFinalizarRapidoDados& d) { d.SAT = true; }, "", frfOk,
         Com(sat, {"Crm", "Avaliacao", "TefFim"})},
        {"sat refused", [](TFinalizarRapidoDados& d) { d.SAT = true; }, "SAT", frfAbort, sat},
        {"driving school", [](TFinalizarRapidoDados& d) { d.AutoEscola = true; d.NFCe = true; }, "", frfAbort,
         {"Pdf", "Msg:Falta programas a tela de fechamento rápida:500"}},
        // The settlement it closes printed with the receipts, not again here.
        {"consignment", [](TFinalizarRapidoDados& d) { d.Consignado = true; d.NFCe = true; }, "", frfOk,
         {"DocLimpar+numero", "Aguarde:Preparando tabela virtual de itens", "Itens", "Pdf", "Consignacao", "TefFim"}},
        {"consignment document fails", [](TFinalizarRapidoDados& d) { d.Consignado = true; }, "Consignacao",
         frfParado, {"Pdf", "Consignacao"}},
        {"closed without document", [](TFinalizarRapidoDados& d) { d.SemNfe = true; d.NFCe = true; }, "", frfOk,
         {"DocLimpar+numero", "Aguarde:Preparando tabela virtual de itens", "Itens", "Pdf", "Crm", "Avaliacao",
          "TefFim"}},
        {"kind 999: pre-sale slip", [](TFinalizarRapidoDados& d) { d.EmitirNFe = false; d.NFCe = true; }, "",
         frfOk,
         {"DocLimpar+numero", "Aguarde:Preparando tabela virtual de itens", "Itens", "Pdf", "PreVenda", "Crm",
          "Avaliacao", "TefFim"}},
        {"pre-sale slip fails", [](TFinalizarRapidoDados& d) { d.EmitirNFe = false; }, "PreVenda", frfAbort,
         {"Pdf", "PreVenda"}},
        {"all by employee withdrawal", [](TFinalizarRapidoDados& d) { d.PagoRetirada = M("20"); d.NFCe = true; },
         "", frfOk, {"TefFim"}},
        {"withdrawal printed as nfce",
         [](TFinalizarRapidoDados& d) { d.PagoRetirada = M("20"); d.NFCe = true; d.RetiradasPrintNFCe = true; }, "",
         frfOk, Com(nfce, {"Crm", "Avaliacao", "TefFim"})},
        {"one centavo besides the withdrawal",
         [](TFinalizarRapidoDados& d) { d.PagoRetirada = M("19,99"); d.NFCe = true; }, "", frfOk,
         Com(nfce, {"Crm", "Avaliacao", "TefFim"})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFinalizarRapidoDados d = Dinheiro();
        c.ajustar(d);
        Passos p;
        p.falha = c.falha;
        EXPECT_EQ(FinalizarRapido_Executar(d, p), c.fim);
        L esperado = Com(kInicio, c.passos);
        // A sale with a gift receipt must not have it reset, so that one step is taken out of the
        // common beginning.
        if (d.CupomPresente)
            esperado.erase(std::find(esperado.begin(), esperado.end(), "PresenteZerar"));
        EXPECT_EQ(p.log, esperado);
        // Also after a refusal or a stop: a lock left on would leave the user with a dead screen.
        EXPECT_EQ(p.bloqueios, 0);
        EXPECT_FALSE(p.aguardeAberto);
    }
}

// An order saved by an earlier OK whose document did not come out: nothing saved, printed or charged again; the
// NFC-e or CF-e comes from the saved order.
TEST_F(FinalizarRapido, VendaJaGravadaRetomaNoDocumento)
{
    // Save, autosave, status and receipts are missing from this beginning on purpose: they belong
    // to the earlier OK.
    const L antes{"ValorPago", "PresenteZerar", "Bonus"};
    // For the NFC-e and CF-e cases DocumentoDevido takes the place of the item copy and the
    // station's own step. The pre-sale slip has no such replacement and goes through the item copy
    // again.
    const struct {
        const char* nome;
        void (*ajustar)(TFinalizarRapidoDados&);
        std::string falha;
        TFinalizarRapidoFim fim;
        L passos;
    } casos[] = {
        {"nfce of the order", [](TFinalizarRapidoDados& d) { d.NFCe = true; }, "", frfOk,
         {"Pdf", "DocumentoDevido", "Crm", "Avaliacao", "TefFim"}},
        {"nfce fails again", [](TFinalizarRapidoDados& d) { d.NFCe = true; }, "DocumentoDevido", frfAbort,
         {"Pdf", "DocumentoDevido"}},
        // a SAT station's CF-e from the order too, never the sales screen's list again
        {"cf-e of the order", [](TFinalizarRapidoDados& d) { d.SAT = true; }, "", frfOk,
         {"Pdf", "DocumentoDevido", "Crm", "Avaliacao", "TefFim"}},
        {"pre-sale slip again", [](TFinalizarRapidoDados& d) { d.EmitirNFe = false; d.NFCe = true; }, "", frfOk,
         {"DocLimpar+numero", "Aguarde:Preparando tabela virtual de itens", "Itens", "Pdf", "PreVenda", "Crm",
          "Avaliacao", "TefFim"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFinalizarRapidoDados d = Dinheiro();
        // The one difference from a new sale; the station settings are applied on top of it.
        d.Gravada = true;
        c.ajustar(d);
        Passos p;
        p.falha = c.falha;
        EXPECT_EQ(FinalizarRapido_Executar(d, p), c.fim);
        EXPECT_EQ(p.log, Com(antes, c.passos));
        EXPECT_EQ(p.bloqueios, 0);
    }
}

TEST_F(FinalizarRapido, ParadasAntesDoDocumento)
{
    // Each of these steps ends the run at once, and its own name is the last one logged.
    const struct {
        const char* falha;
        L passos;
    } casos[] = {
        {"ValorPago", {"ValorPago"}},
        {"Gravar", {"ValorPago", "PresenteZerar", "Bonus", "Gravar"}},
        {"Comprovantes", kInicio},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.falha);
        Passos p;
        p.falha = c.falha;
        TFinalizarRapidoDados d = Dinheiro();
        // Change is due here, so a change message in the log would show that the run went on after
        // its stop.
        d.Troco = M("3");
        EXPECT_EQ(FinalizarRapido_Executar(d, p), frfParado);
        EXPECT_EQ(p.log, c.passos);
        EXPECT_EQ(p.bloqueios, 0);
        EXPECT_FALSE(p.aguardeAberto);
    }
}

// The promotion-discount switch is off while an exchange credit finishes the sale, and back however it ends,
// also when a step throws.
TEST_F(FinalizarRapido, DescontoEmPromocaoDevolvidoEmTodaSaida)
{
    // The three ways out: a completed sale, a refused save and a refused document.
    for (const char* falha : {"", "Gravar", "NFCe"}) {
        SCOPED_TRACE(falha);
        shell::vPar_NaoPermitirDescontoEmPromocao = true;
        Passos p;
        p.falha = falha;
        TFinalizarRapidoDados d = Dinheiro();
        d.NFCe = true;
        // Any run with an exchange credit above zero, as here with 7, is expected to switch the
        // rule off for its duration.
        d.CreditoTroca = M("7");
        FinalizarRapido_Executar(d, p);
        // Taken inside the save, this proves the switch was really off at that moment and not
        // merely unchanged at the end.
        EXPECT_FALSE(p.naoPermitirNaGravacao);
        EXPECT_TRUE(shell::vPar_NaoPermitirDescontoEmPromocao);
    }
    Passos p;
    FinalizarRapido_Executar(Dinheiro(), p);
    // Without an exchange credit the switch must still be on during the save.
    EXPECT_TRUE(p.naoPermitirNaGravacao);

    // Throws from the save, when the lock is held and the switch is off, so both have to be undone
    // while the exception passes through.
    struct Lanca : Passos {
        TResultadoFechamento::TEstado Gravar() override { throw std::runtime_error("falha"); }
    } l;
    TFinalizarRapidoDados d = Dinheiro();
    d.CreditoTroca = M("7");
    EXPECT_THROW(FinalizarRapido_Executar(d, l), std::runtime_error);
    EXPECT_TRUE(shell::vPar_NaoPermitirDescontoEmPromocao);
    // The lock is released on the way out of the exception as well.
    EXPECT_EQ(l.bloqueios, 0);
}

// The session follows the road and the end is the closing's one result: a stop before the save leaves it unsaved,
// a lost commit answer is neither saved nor refused, a refused document leaves it saved with its document owed.
TEST_F(FinalizarRapido, SessaoSegueOCaminhoEOResultadoDizOFim)
{
    using R = TResultadoFechamento;
    // Etapa tells how far each sale got: short payment stays at fetAberta, a refused or uncertain
    // save at fetValidada, failed receipts at fetGravada, a refused NFC-e at fetPaga, and a
    // finished sale at fetConcluida.
    const struct {
        const char* nome;
        bool gravada, nfce;
        const char* falha;
        R::TEstado gravacao;
        R::TEstado estado;
        R::TFim fim;
        R::TDocumento documento;
        TFecharVendaEtapa etapa;
        const char* pedido;
    } casos[] = {
        {"cash, no document", false, false, "", R::Gravada, R::Gravada, R::Fechar, R::DocumentoNenhum, fetConcluida,
         "150010007"},
        {"nfce issued", false, true, "", R::Gravada, R::Gravada, R::Fechar, R::DocumentoEmitido, fetConcluida,
         "150010007"},
        {"nfce refused", false, true, "NFCe", R::Gravada, R::Gravada, R::Abortar, R::DocumentoDevido, fetPaga,
         "150010007"},
        {"paid short", false, false, "ValorPago", R::Gravada, R::NaoGravada, R::Ficar, R::DocumentoNenhum,
         fetAberta, ""},
        {"save refused", false, false, "Gravar", R::Gravada, R::NaoGravada, R::Ficar, R::DocumentoNenhum,
         fetValidada, ""},
        {"commit answer lost", false, false, "", R::Incerta, R::Incerta, R::Ficar, R::DocumentoNenhum, fetValidada,
         "150010007"},
        {"receipts failed", false, false, "Comprovantes", R::Gravada, R::Gravada, R::Ficar, R::DocumentoNenhum,
         fetGravada, "150010007"},
        {"taken up at its nfce", true, true, "", R::Gravada, R::Gravada, R::Fechar, R::DocumentoEmitido,
         fetConcluida, "150010003"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFecharVendaSessao s;
        // A resumed sale is recognised from the session, so the order number and the clicked flag
        // are both set before the data is drawn from it.
        s.Cabecalho.Pedido = c.gravada ? "150010003" : "";
        s.OK.OKJaClicado = c.gravada;
        // Takes the session's state over into the data; a sale with an order there must come out
        // as already saved.
        TFinalizarRapidoDados d = FinalizarRapido_DaSessao(s, Dinheiro());
        d.NFCe = c.nfce;
        Passos p;
        p.falha = c.falha;
        // Lets the save step write its order number into the same session that the result is read
        // from.
        p.sessao = &s;
        p.gravacao = c.gravacao;
        const R r = FinalizarRapido_Confirmar(s, d, p);
        EXPECT_EQ(r.Estado, c.estado);
        EXPECT_EQ(r.Fim, c.fim);
        EXPECT_EQ(r.Documento, c.documento);
        // After a lost commit answer the number is still reported, so the order can be looked up.
        EXPECT_EQ(r.Pedido, c.pedido);
        EXPECT_EQ(s.OK.Etapa, c.etapa);
        // saved once, never again when taken up
        const bool salva = !c.gravada && std::string(c.falha) != "ValorPago";
        // A resumed sale must not save at all, and a short payment stops before saving. A refused
        // save counts as one, because the step was tried.
        EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "Gravar"), salva ? 1 : 0);
    }
}

TEST_F(FinalizarRapido, IdentificacaoDoClienteNoDocumento)
{
    const struct {
        const char* cnpjCpf;
        bool wqy;
        shell::TFrmVenda_CpfNaNota modo;
    } casos[] = {
        {"12345678909", false, shell::VCpfNaNotaPerguntar}, {"12345678909", true, shell::VCpfNaNotaSim},
        {"11222333000181", false, shell::VCpfNaNotaSim},   {"11222333000181", true, shell::VCpfNaNotaSim},
        {"", false, shell::VCpfNaNotaNao},                 {"1234567890", true, shell::VCpfNaNotaNao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cnpjCpf) + (c.wqy ? " WQY" : ""));
        // Eleven digits are a CPF: the user is asked, except under the WQY profile, where it goes
        // on directly. Fourteen digits go on without asking, and an empty or ten-digit value never
        // does.
        EXPECT_EQ(FinalizarRapido_CpfNaNota(c.cnpjCpf, c.wqy), c.modo);
        Passos p;
        TFinalizarRapidoDados d = Dinheiro();
        d.NFCe = true;
        d.CnpjCpf = c.cnpjCpf;
        d.PerfilWQY = c.wqy;
        FinalizarRapido_Executar(d, p);
        // The finishing run has to pass on the same mode the rule gave, so the document step does
        // not decide it anew.
        EXPECT_EQ(p.modo, c.modo);
    }
}

TEST_F(FinalizarRapido, ValorPagoEDocumentoDevido)
{
    EXPECT_TRUE(FinalizarRapido_ValorPagoSuficiente(M("20"), M("20")));
    EXPECT_TRUE(FinalizarRapido_ValorPagoSuficiente(M("20,01"), M("20")));
    // One centavo short is already too little; paying more is fine, as the excess is change.
    EXPECT_FALSE(FinalizarRapido_ValorPagoSuficiente(M("19,99"), M("20")));
    // A sale paid wholly by withdrawal owes no document unless the station prints withdrawals;
    // 20,01 against 20 leaves a centavo paid otherwise and owes one.
    EXPECT_FALSE(FinalizarRapido_DocumentoDevido(M("20"), M("20"), false));
    EXPECT_TRUE(FinalizarRapido_DocumentoDevido(M("20"), M("20"), true));
    EXPECT_TRUE(FinalizarRapido_DocumentoDevido(M("20,01"), M("20"), false));
    EXPECT_TRUE(FinalizarRapido_DocumentoDevido(M("20"), Currency(), false));
}

} // namespace uFecharVendaRapidoFinalizar_teste
