/*
 * Drives confirmation, cancellation, the manager check and the administrative function against a
 * fake manager that exchanges files in a real folder. Time moves by the test clock: when the code
 * under test pauses, the clock's callback lets the fake serve requests, runs the test's own hook
 * and notes the wait panel's text. Tests steer the outcome with scripted replies, by switching the
 * fake off and by queueing the operator's answers, then compare the requests taken, the texts
 * shown and the files left behind. Station settings and print hooks are globals, so they have to
 * be reset or restored around a test. The last two tests work without the fixture.
 */
#include "pagamentos/bibliotecaTEF.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fakes/GerenciadorTefFalso.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace pagamentos;
namespace fs = std::filesystem;

namespace {

using Linhas = std::vector<std::string>;

// A file-exchange station with the fake manager on a real folder of the work root; the manager answers on
// the test clock's pauses while it is on. The wait panel's texts are noted as they change.
class TefLiquidacao : public AmbienteWindows {
protected:
    // The hooks are global, so they are copied before being cleared and the destructor puts the
    // copy back. Tests install lambdas that refer to their own locals; left in place, such a hook
    // would be called by a later test after those locals are gone.
    TefLiquidacao() : ganchos(TefGanchos()) { TefGanchos() = {}; }
    ~TefLiquidacao() override { TefGanchos() = ganchos; }

    void SetUp() override
    {
        Relogio::Definir(&relogio);
        fs::create_directories(CaminhoReal("C:\\Mervan"));
        // Settings outlive a test, so all those that choose a path are set again here: type 0
        // exchanges files under C:\Tef_Dial, the component is off and no printer is on. A test
        // that needs another path changes the setting after this.
        shell::vCfg_TIPO_TEF = 0;
        shell::vCfg_ACBrTipoTEF = false;
        shell::vCfg_LojaNum = 1;
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_COPIAS_TEF = 1;
        shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = false;
        form.reset(NovoForm<TForm>(nullptr));
        tef = new TTefDedicado(form.get());
        tef->DiretorioDeTrabalho("C:\\Mervan");
        // The order matters: the pause is counted first, so a hook sees the current number; the
        // fake serves next, so the hook already sees a request taken in this same pause; the panel
        // is read last.
        relogio.AoDormir = [this](int) {
            ++pausas;
            if (ligado)
                gerenciador.Atender();
            if (AoPausar)
                AoPausar();
            if (core::frmAguarde && core::frmAguarde->Showing()) {
                const std::string t = core::frmAguarde->LblMensagem->Caption();
                // Only a change of text is stored, so a wait of hundreds of pauses leaves one
                // entry. Two waits in a row with the same text also leave one.
                if (esperas.empty() || esperas.back() != t)
                    esperas.push_back(t);
            }
        };
    }
    void TearDown() override
    {
        // The callback captures the fixture and the global clock points at its member, so both are
        // detached before the fixture is destroyed.
        relogio.AoDormir = nullptr;
        Relogio::Definir(nullptr);
    }

    // The sale's copy of card n's response.
    static void CopiaDoCartao(int n, const Linhas& linhas)
    {
        // Card 2, for instance, goes to IntPos2.001. The ordinal given to Resposta must match,
        // because the response built there holds only ordinal and operation, and the network, NSU
        // and finalization fields of the request have to come from this copy.
        fs::create_directories(CaminhoReal("C:\\Mervan\\RespT"));
        GerenciadorTefFalso::Escrever("C:\\Mervan\\RespT\\IntPos" + std::to_string(n) + ".001", linhas);
    }
    static std::unique_ptr<TTefResp> Resposta(int ordinal, TFrmFuncoesTEF_Tela op = tTefCrt)
    {
        auto r = std::make_unique<TTefResp>();
        r->setIContCartao(ordinal);
        r->setOperacao(op);
        return r;
    }
    // Taken by the manager, never acknowledged.
    static GerenciadorTefFalso::Resposta SemConfirmar() { return {true, false, {}, {}}; }
    // Lists the operation of the requests the manager took, in order. Comparing the whole list
    // therefore also proves that nothing extra was sent.
    std::vector<std::string> Operacoes() const
    {
        std::vector<std::string> ops;
        for (const auto& p : gerenciador.Pedidos())
            ops.push_back(p.Campo("000-000"));
        return ops;
    }
    static bool Existe(const std::string& w) { return FileExists(w); }

    TTefGanchos ganchos;
    PrincipalDoPrograma principal;
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
    GerenciadorTefFalso gerenciador;
    GravadorMensagens gravador;
    // While false, the clock still advances and the hook still runs, but the fake takes no
    // request, as if the manager were closed.
    bool ligado = true;
    int pausas = 0;
    std::function<void()> AoPausar;
    std::vector<std::string> esperas;
    std::unique_ptr<TForm> form;
    TTefDedicado* tef = nullptr;
};

// Identification 7 differs on purpose from the ordinal 1 that the confirmation must carry, so
// copying the field by mistake would show. The value is in cents: 1050 is reported as R$ 10,50.
const Linhas kCartao1 = {"000-000 = CRT", "001-000 = 7",     "002-000 = 55",         "003-000 = 1050",
                         "010-000 = REDE X", "012-000 = 998877", "027-000 = FIN123", "028-000 = 1",
                         "029-001 = \"VIA\""};

TEST_F(TefLiquidacao, ConfirmacaoNaPrimeiraSoMostraOPainel)
{
    CopiaDoCartao(1, kCartao1);
    auto r = Resposta(1);
    EXPECT_TRUE(Tef_Confirmar(form.get(), *r, tef));
    EXPECT_EQ(esperas, Linhas{"Confirmando a transação"});
    EXPECT_TRUE(gravador.Textos().empty());
    ASSERT_EQ(gerenciador.Pedidos().size(), 1u);
    const auto& p = gerenciador.Pedidos()[0];
    EXPECT_EQ(p.Campo("000-000"), "CNF");
    EXPECT_EQ(p.Campo("001-000"), "1");  // the card's ordinal
    EXPECT_EQ(p.Campo("002-000"), "55");
    EXPECT_EQ(p.Campo("010-000"), "REDE X");
    EXPECT_EQ(p.Campo("027-000"), "FIN123");
    EXPECT_FALSE(core::frmAguarde->Showing());
}

TEST_F(TefLiquidacao, ConfirmacaoNaTerceiraMostraOsReenvios)
{
    CopiaDoCartao(2, kCartao1);
    // The two scripted replies are used up by the first two requests and the third gets the fake's
    // normal acknowledgement. The panel counts resends, not sends, so the third request shows
    // "[reenviar 2]". Up to here the operator is asked nothing.
    gerenciador.Roteiro("CNF", SemConfirmar());
    gerenciador.Roteiro("CNF", SemConfirmar());
    auto r = Resposta(2);
    EXPECT_TRUE(Tef_Confirmar(form.get(), *r, tef));
    EXPECT_EQ(esperas, (Linhas{"Confirmando a transação", "Confirmando a transação [reenviar 1]",
                               "Confirmando a transação [reenviar 2]"}));
    EXPECT_EQ(Operacoes(), (Linhas{"CNF", "CNF", "CNF"}));
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(TefLiquidacao, AvisoDeUmPedidoAnteriorNaoPassaPorEste)
{
    CopiaDoCartao(1, kCartao1);
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\RESP\\IntPos.Sts", {});  // left by card 1's confirmation
    // The first request goes unacknowledged so that the old file is the only thing that could pass
    // for an answer. If it were accepted, one request would be enough; two show that it was
    // discarded.
    gerenciador.Roteiro("CNF", SemConfirmar());
    auto r = Resposta(1);
    EXPECT_TRUE(Tef_Confirmar(form.get(), *r, tef));
    EXPECT_EQ(gerenciador.Pedidos().size(), 2u);  // the first send was not acknowledged: sent again
}

TEST_F(TefLiquidacao, DesistenciaGuardaOPedidoQueOAdministrativoReenviaPrimeiro)
{
    CopiaDoCartao(1, kCartao1);
    ligado = false;
    // Three sends without an answer lead to the question. Yes brings one more send, shown as
    // "[reenviar 3]", and the question again; No ends it with the notice to settle by hand.
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    auto r = Resposta(1);
    EXPECT_FALSE(Tef_Confirmar(form.get(), *r, tef));  // the operator gave up: not confirmed
    const std::string pergunta =
        "A operadora não confirmou a transação como efetuada,\n\rDeseja reenviar o pedido de confirmação?";
    EXPECT_EQ(gravador.Textos(),
              (Linhas{pergunta, pergunta,
                      "Não foi reenviado a confirmação, deverá fazer manualmente junto a operadora!"}));
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    EXPECT_EQ(gravador.Caixas()[2].largura, 500);
    EXPECT_EQ(esperas.back(), "Confirmando a transação [reenviar 3]");
    // The request must leave REQ, where a manager started later would look for it, and be kept one
    // folder up, from where the administrative function can resend it.
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));
    ASSERT_TRUE(Existe("C:\\Tef_Dial\\IntPos.001"));
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Tef_Dial\\IntPos.001").at(0), "000-000 = CNF");

    // The manager is back: the administrative function resends the kept request before anything else.
    gravador.Esquecer();
    ligado = true;
    // A reply with 028-000 = 0 has no receipt lines, so the administrative operation itself ends
    // without printing and the test can look at the order of the first three requests.
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com({"028-000 = 0", "030-000 = Operacao cancelada"}));
    Tef_MenuAdministrativo(form.get());
    const Linhas ops = Operacoes();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0], "CNF");
    EXPECT_EQ(ops[1], "ATV");
    EXPECT_EQ(ops[2], "ADM");
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\IntPos.001"));
}

TEST_F(TefLiquidacao, CancelamentoComRelatorioOuConfirmadoNaSegundaEspera)
{
    CopiaDoCartao(1, kCartao1);
    auto r = Resposta(1);
    EXPECT_TRUE(Tef_Cancelar(form.get(), *r, tef));
    EXPECT_EQ(esperas, Linhas{"Cancelando a transação"});
    EXPECT_EQ(gravador.Textos(),
              Linhas{"Cancelada a Transação:\rRede  : REDE X\rNSU   : 998877\rValor : R$ 10,50"});
    EXPECT_EQ(gerenciador.Pedidos().at(0).Campo("000-000"), "NCN");

    // Acknowledged only in the second 8-second wait: undone, no report, no second request.
    gravador.Esquecer();
    // Without clearing, the entry left by the first cancellation would satisfy the last check even
    // if the panel showed nothing this time.
    esperas.clear();
    gerenciador.Roteiro("NCN", SemConfirmar());
    const size_t antes = gerenciador.Pedidos().size();
    int tomadoNa = 0;
    // Zero can mark "not taken yet" because the pause counter is already at least 1 when this
    // runs. The acknowledgement is written 900 pauses after the request was taken, which has to
    // fall after the first wait ends and before the second does; if the length of a pause changes,
    // this number must change with it.
    AoPausar = [&] {
        if (!tomadoNa && gerenciador.Pedidos().size() > antes)
            tomadoNa = pausas;
        if (tomadoNa && pausas == tomadoNa + 900)
            GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\RESP\\IntPos.Sts", {});
    };
    EXPECT_TRUE(Tef_Cancelar(form.get(), *r, tef));
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_EQ(gerenciador.Pedidos().size(), antes + 1);
    EXPECT_EQ(esperas, Linhas{"Cancelando a transação"});
}

TEST_F(TefLiquidacao, CancelamentoRecusadoGuardaOPedido)
{
    // The value is not a number and the NSU is absent, yet the request must still be kept when the
    // cancellation goes unanswered and the operator declines to resend.
    CopiaDoCartao(1, {"003-000 = abc", "010-000 = REDE X"});
    ligado = false;
    gravador.Responder(core::tmbNao);
    auto r = Resposta(1);
    EXPECT_FALSE(Tef_Cancelar(form.get(), *r, tef));
    EXPECT_EQ(gravador.Textos(),
              (Linhas{"A operadora não cancelou a transação,\n\rDeseja reenviar o pedido de Cancelamento?",
                      "Não foi reenviado o cancelamento,\r\ndeverá fazer manualmente junto a operadora!"}));
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\IntPos.001"));
}

TEST_F(TefLiquidacao, VerificacaoSemGerenciadorPeloTipoDaEstacao)
{
    // Station type 1 exchanges files under C:\CLIENT, so its request folder has to exist for that
    // row. Type 2 fails as well but shows no message, hence the null.
    fs::create_directories(CaminhoReal("C:\\CLIENT\\REQ"));
    const struct {
        int tipo;
        const char* mensagem;
    } casos[] = {{0, "Gerênciador padrão não está ativo.\r\nFavor ativá-lo"},
                 {1, "Client SiTef não está ativo.\r\nFavor ativá-lo"},
                 {2, nullptr}};
    ligado = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        shell::vCfg_TIPO_TEF = c.tipo;
        gravador.Esquecer();
        // Clock and pause count run on from row to row, so only the differences count: 18 pauses
        // of 500 ms make 9000 ms.
        const long long antes = relogio.Dormido();
        const int pausasAntes = relogio.Pausas();
        EXPECT_FALSE(VerificarGerenciadorTefAtivo(form.get(), true, "9"));
        EXPECT_EQ(relogio.Dormido() - antes, 18 * 500);  // one before writing, 17 waiting
        EXPECT_EQ(relogio.Pausas() - pausasAntes, 18);
        EXPECT_EQ(gravador.Textos(), c.mensagem ? Linhas{c.mensagem} : Linhas{});
        // After the time runs out the unanswered request must be withdrawn, or a manager started
        // later would find a stale check. The form must be usable again even though the check
        // failed.
        EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));
        EXPECT_FALSE(Existe("C:\\CLIENT\\REQ\\IntPos.001"));
        EXPECT_TRUE(form->Enabled());
    }
    // Without messages nothing is shown.
    shell::vCfg_TIPO_TEF = 0;
    gravador.Esquecer();
    EXPECT_FALSE(VerificarGerenciadorTefAtivo(form.get(), false, "9"));
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(TefLiquidacao, VerificacaoComGerenciadorLimpaOsArquivos)
{
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\REQ\\intpos.Tmp", {"velho"});
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\RESP\\IntPos.Sts", {});  // an old acknowledgement
    EXPECT_TRUE(Tef_GerenciadorAtivo(form.get(), tef, true));
    ASSERT_EQ(gerenciador.Pedidos().size(), 1u);
    EXPECT_EQ(gerenciador.Pedidos()[0].linhas, (Linhas{"000-000 = ATV", "001-000 = 1", "999-999 = 0"}));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.Sts"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\intpos.Tmp"));
    // Every check takes a new identification.
    EXPECT_TRUE(Tef_VerificarGerenciador(form.get(), tef, true));
    EXPECT_EQ(gerenciador.Pedidos()[1].Campo("001-000"), "2");
    // The component and the Cappta client answer for themselves.
    shell::vCfg_ACBrTipoTEF = true;
    EXPECT_TRUE(Tef_GerenciadorAtivo(form.get(), tef, true));
    EXPECT_FALSE(Tef_VerificarGerenciador(form.get(), tef, true));  // no host: not active
    EXPECT_EQ(gerenciador.Pedidos().size(), 2u);
}

TEST_F(TefLiquidacao, ContadorComLixoApagado)
{
    // The first line alone decides: "7" followed by rubbish is kept, while an empty line, a letter
    // or a minus sign gets the file deleted.
    const struct {
        const char* conteudo;
        bool fica;
    } casos[] = {{"12", true}, {"x1", false}, {"", false}, {"-1", false}, {"7\r\nlixo", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conteudo);
        // Written again for each row, since the row before may have deleted it.
        GerenciadorTefFalso::Escrever("C:\\Mervan\\NSU.tef", {c.conteudo});
        Tef_NsuArquivoConferir();
        EXPECT_EQ(Existe("C:\\Mervan\\NSU.tef"), c.fica);
    }
}

// ---- The administrative function.

const Linhas kAdm = {"010-000 = REDE X", "012-000 = 445566", "027-000 = ADM01", "003-000 = 2500",
                     "028-000 = 2",      "029-001 = \"RELATORIO\"", "029-002 = \"FIM\""};

// Answering No to the receipt question prints again and Yes confirms, so the two entries in
// impressos are two rounds of printing. The two copies of the setting travel as an argument within
// each call. The lines arrive without the quotes they have in the response, and the manager is
// checked before the administrative request and again before the confirmation.
TEST_F(TefLiquidacao, AdministrativoImprimeAtePerguntarSimEConfirma)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_COPIAS_TEF = 2;
    std::vector<Linhas> impressos;
    TefGanchos().NFCePrint_Imprimir = [&](TForm*, const std::string&, const Linhas& l, int tentativas, bool,
                                          int copias) {
        EXPECT_EQ(tentativas, 3);
        EXPECT_EQ(copias, 2);
        impressos.push_back(l);
        return true;
    };
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com(kAdm));
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    Tef_MenuAdministrativo(form.get());

    EXPECT_EQ(impressos, (std::vector<Linhas>{{"RELATORIO", "FIM"}, {"RELATORIO", "FIM"}}));
    EXPECT_EQ(gravador.Textos(), (Linhas{"Foi impresso comprovante?", "Foi impresso comprovante?"}));
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "ADM", "ATV", "CNF"}));
    const auto& cnf = gerenciador.Pedidos().back();
    EXPECT_EQ(cnf.Campo("027-000"), "ADM01");
    EXPECT_EQ(cnf.Campo("012-000"), "445566");
    // Request 1 is the ADM one. The confirmation repeats its NSU and finalization but not its
    // identification. Once it is acknowledged, the response, the transaction log and the kept
    // request must all be gone, or a later call would find them pending.
    EXPECT_NE(cnf.Campo("001-000"), gerenciador.Pedidos()[1].Campo("001-000"));  // a new identification
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\IntPos.001"));
}

// Where boxes only go to the log nobody can answer the receipt question: printed once and confirmed.
TEST_F(TefLiquidacao, AdministrativoComCaixasSoNoLogImprimeUmaVezEConfirma)
{
    shell::vCfg_NFCe = true;
    int impressos = 0;
    TefGanchos().NFCePrint_Imprimir = [&](TForm*, const std::string&, const Linhas&, int, bool, int) {
        ++impressos;
        return true;
    };
    Linhas log;
    core::Mensagens_DestinoLog([&](const std::string&, const std::string& texto) { log.push_back(texto); });
    // Gives the messages back to their usual destination however the test ends. Declared after
    // log, it is destroyed before it, so the callback never writes to a list that no longer
    // exists.
    struct Dialogo {
        ~Dialogo() { core::Mensagens_DestinoLog(nullptr); }
    } dialogo;
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com(kAdm));
    Tef_MenuAdministrativo(form.get());
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(log, Linhas{"Foi impresso comprovante?"});
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "ADM", "ATV", "CNF"}));
}

TEST_F(TefLiquidacao, AdministrativoComFalhaNaImpressoraFiscalDesfaz)
{
    // A failure on the fiscal printer undoes the transaction with NCN and reports it; 2500 cents
    // appear as R$ 25,00.
    shell::vCfg_POSSUI_IF = "S";
    TefGanchos().Ecf_RelatorioGerencialImprimir = [](TForm*, const Linhas&, int) { return false; };
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com(kAdm));
    Tef_MenuAdministrativo(form.get());
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "ADM", "ATV", "NCN"}));
    EXPECT_EQ(gravador.Textos(), Linhas{"Cancelada a Transação:\rRede  : REDE X\rNSU   : 445566\rValor : R$ 25,00"});
}

TEST_F(TefLiquidacao, AdministrativoComImpressaoRecusadaTermina)
{
    // Unlike a failure on the fiscal printer, a refusal by this print hook sends neither CNF nor
    // NCN, but the response file is still removed.
    shell::vCfg_NFCe = true;
    TefGanchos().NFCePrint_Imprimir = [](TForm*, const std::string&, const Linhas&, int, bool, int) { return false; };
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com(kAdm));
    Tef_MenuAdministrativo(form.get());
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "ADM"}));  // not settled
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
}

TEST_F(TefLiquidacao, AdministrativoSemFinalizacaoNemNsuNaoConfirma)
{
    // The reply has a receipt line but neither 012-000 nor 027-000, so there is nothing to
    // identify the transaction by and no settlement is sent.
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com({"028-000 = 1", "029-001 = \"X\""}));
    const long long antes = relogio.Dormido();
    Tef_MenuAdministrativo(form.get());
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "ADM"}));
    EXPECT_LT(relogio.Dormido() - antes, 8000 + 10 * 1000);  // no 8-second wait for a request never sent
}

TEST_F(TefLiquidacao, AdministrativoSemPastaOuComPedidoNaoAceitoTerminaCalado)
{
    shell::vCfg_TIPO_TEF = 1;  // "C:\CLIENT" is not there
    Tef_MenuAdministrativo(form.get());
    EXPECT_TRUE(gerenciador.Pedidos().empty());
    EXPECT_TRUE(gravador.Textos().empty());

    shell::vCfg_TIPO_TEF = 0;
    ligado = false;
    // Written by hand in place of an abandoned confirmation. With the fake off it cannot be
    // delivered, so the function stops with the message and leaves the file for the next attempt.
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\IntPos.001", {"000-000 = CNF", "001-000 = 3"});
    Tef_MenuAdministrativo(form.get());
    EXPECT_EQ(gravador.Textos(), Linhas{"Erro de Comunicação - Client SiTef. Favor Ativá-lo"});
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\IntPos.001"));  // still kept
}

TEST_F(TefLiquidacao, LiquidacaoRepeteAVerificacaoAteOGerenciadorResponder)
{
    // For the administrative operation the confirmation takes its fields from the response in
    // RESP, not from a card's copy; that is why A1 must reappear in 027-000.
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\RESP\\IntPos.001", {"000-000 = ADM", "001-000 = 1", "027-000 = A1"});
    ligado = false;
    int avisos = 0;
    // Two checks fail and show a box each; the second box switches the fake on and the third check
    // succeeds. Only one ATV is listed because the failed ones were withdrawn before the fake
    // could take them.
    gravador.AoExibir([&](const GravadorMensagens::Caixa&) {
        if (++avisos == 2)
            ligado = true;  // the cashier started the manager
    });
    auto r = Resposta(0, tTefAdm);
    EXPECT_TRUE(Tef_AdmFinalizarTransacao(form.get(), *tef, *r));
    EXPECT_EQ(gravador.Textos(), (Linhas{"Gerênciador padrão não está ativo.\r\nFavor ativá-lo",
                                         "Gerênciador padrão não está ativo.\r\nFavor ativá-lo"}));
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CNF"}));
    EXPECT_EQ(gerenciador.Pedidos().back().Campo("027-000"), "A1");

    auto crt = Resposta(1, tTefCrt);
    EXPECT_FALSE(Tef_AdmFinalizarTransacao(form.get(), *tef, *crt));  // only the administrative operation
}

TEST_F(TefLiquidacao, ComponenteConfirmaPeloHospedeiro)
{
    // Both calls go to the host instead of the files. The fixture cleared its hooks, so both must
    // return false and leave no request.
    shell::vCfg_ACBrTipoTEF = true;
    auto r = Resposta(1);
    EXPECT_FALSE(Tef_Confirmar(form.get(), *r, tef));  // no host: nothing confirmed
    EXPECT_FALSE(Tef_Cancelar(form.get(), *r, tef));
    EXPECT_TRUE(gerenciador.Pedidos().empty());
}

TEST(Tef_CartaoTipo, CodigosDescricoesELista)
{
    // The match is exact, so "cv" gives empty results just like an unknown type. CV and CP share
    // code 10, so the code alone does not tell them apart.
    const struct {
        const char* tipo;
        const char* codigo;
        const char* descricao;
    } casos[] = {{"CV", "10", "Cart A Vista"}, {"CP", "10", "Cart Parcelado"}, {"D", "0", "Cart Debito"},
                 {"X", "", ""},                {"", "", ""},                   {"cv", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(Tef_CartaoTipoCodigo(c.tipo), c.codigo);
        EXPECT_EQ(Tef_CartaoTipoDescricao(c.tipo), c.descricao);
    }
    TStrings l;
    // The old entry proves that the list is replaced, not extended. With true, an empty choice
    // comes last.
    l.Add("velho");
    Tef_CartaoTipoLista(false, l);
    EXPECT_EQ(l.Linhas(), (Linhas{"CV", "CP", "D"}));
    Tef_CartaoTipoLista(true, l);
    EXPECT_EQ(l.Linhas(), (Linhas{"CV", "CP", "D", ""}));
}

TEST(Tef_CpfDoPinPad, SoComOCliSiTefDoComponente)
{
    // Without the fixture, the globals are saved here and restored at the end. The checks in
    // between must stay EXPECT: a failing ASSERT would leave the function early and skip the
    // restore.
    const TTefGanchos antes = TefGanchos();
    const bool acbr = shell::vCfg_ACBrTipoTEF;
    const int gp = shell::vCfg_ACBrTefQRCode;
    TefGanchos() = {};
    shell::vCfg_ACBrTefQRCode = 4;
    std::string lido = "12345678909";
    std::vector<int> tipos;
    TefGanchos().ObtemDadoPinPadDiretoEx = [&](int tipo, const std::string& chave, const std::string& id,
                                                std::string& dado) {
        tipos.push_back(tipo);
        EXPECT_EQ(chave, "");
        EXPECT_EQ(id, "");
        dado = lido;
        return !lido.empty();
    };
    // Starts with rubbish to show that the result is cleared even when the pin pad is not used.
    // True with an empty text means it was not asked, true with digits means it was read, and
    // false means the reading failed.
    std::string cpf = "x";
    shell::vCfg_ACBrTipoTEF = false;
    EXPECT_FALSE(Tef_UsaCliSiTef());
    EXPECT_TRUE(Tef_CpfDoPinPad(cpf));
    EXPECT_EQ(cpf, "");
    shell::vCfg_ACBrTipoTEF = true;
    EXPECT_TRUE(Tef_UsaCliSiTef());
    EXPECT_TRUE(Tef_CpfDoPinPad(cpf));
    EXPECT_EQ(cpf, "12345678909");
    // A single entry proves that the earlier call, with the component off, never reached the hook.
    EXPECT_EQ(tipos, std::vector<int>{1});
    lido.clear();
    EXPECT_FALSE(Tef_CpfDoPinPad(cpf));
    EXPECT_EQ(cpf, "");
    // The component being on is not enough: with 18 in place of 4 the pin pad is skipped and the
    // call succeeds, although lido is still empty and the hook would have failed.
    shell::vCfg_ACBrTefQRCode = 18;  // another manager of the component
    EXPECT_FALSE(Tef_UsaCliSiTef());
    EXPECT_TRUE(Tef_CpfDoPinPad(cpf));
    TefGanchos() = antes;
    shell::vCfg_ACBrTipoTEF = acbr;
    shell::vCfg_ACBrTefQRCode = gp;
}

} // namespace
