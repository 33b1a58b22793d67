/*
 * Tests the cheque consultation from the amount typed to its confirmation, its undoing or a
 * transaction left pending. The fixture supplies a fake manager, a fake fiscal printer, recorded
 * message boxes and counters for the screen's callbacks. A test scripts the answer to CHQ and any
 * failure first, calls Executar, and compares the requests in order with the printed lines and the
 * files left behind. A consultation that prints normally goes ATV, CHQ, the report, ATV, CNF;
 * giving up the printing puts NCN in place of CNF.
 */
#include "pagamentos/uFrmConsultaCheque.h"
#include "ConsultaTefDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"

using namespace pagamentos;

namespace {

constexpr auto kCheque = TTefConsultaTipo::Cheque;

class ConsultaCheque : public ConsultaTef {
protected:
    // Kind 0 and its exchange folder, where amounts travel in cents.
    ConsultaCheque() : ConsultaTef(0, "C:\\Tef_Dial") {}
};

// Two receipt lines and an NSU in 012-000. The NSU matters: the confirmation repeats it, and
// without one there is nothing to undo.
const std::vector<std::string> kAprovado = {"003-000 = 1050", "010-000 = REDE X", "012-000 = 123456",
                                            "028-000 = 2", "029-001 = \"CHEQUE OK\"", "029-002 = \"FIM\""};

TEST_F(ConsultaCheque, ValorEmCentavosReciboNasCopiasEConfirmacaoDoMesmoId)
{
    // Two copies of two lines make four printed lines in one report, with one printer check for
    // each.
    shell::vCfg_COPIAS_TEF = 2;
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(kAprovado));
    Executar(kCheque, Currency::Ler("10,50"));

    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CHQ", "ATV", "CNF"}));
    const auto& chq = Pedido("CHQ");
    EXPECT_EQ(chq.Campo("003-000"), "1050");
    EXPECT_EQ(Pedido("CNF").Campo("001-000"), chq.Campo("001-000"));  // the transaction's own id
    EXPECT_EQ(Pedido("CNF").Campo("012-000"), "123456");
    EXPECT_EQ(ecf->Relatorio(), (Linhas{"CHEQUE OK", "FIM", "CHEQUE OK", "FIM"}));
    EXPECT_EQ(ecf->Nomes(), (Linhas{"FechaRelatorio", "AbreRelatorioGerencial", "LinhaRelatorioGerencial",
                                    "LinhaRelatorioGerencial", "LinhaRelatorioGerencial", "LinhaRelatorioGerencial",
                                    "FechaRelatorio"}));
    EXPECT_EQ(conferencias, 4);  // the printer checked before every line
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\IntPos.001"));
    EXPECT_EQ(fechado, 1);
}

TEST_F(ConsultaCheque, SemPastaOuValorNaoPositivoNadaVaiAoGerenciador)
{
    // The folder is checked before the amount, so the first two rows end without a message. The
    // two bad amounts give a message and bring the focus back to the field.
    const struct {
        int tipo;
        const char* valor;
        const char* mensagem;
    } casos[] = {{2, "10,00", nullptr},  // a station without this TEF: not even the amount is checked
                 {1, "10,00", nullptr},  // "C:\CLIENT" is not there
                 {0, "0", "O valor deve ser maior que zero!"},
                 {0, "-5,00", "O valor deve ser maior que zero!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " tipo " + std::to_string(c.tipo));
        shell::vCfg_TIPO_TEF = c.tipo;
        gravador.Esquecer();
        focado = 0;
        Executar(kCheque, Currency::Ler(c.valor));
        EXPECT_EQ(gravador.Textos(), c.mensagem ? Linhas{c.mensagem} : Linhas{});
        if (c.mensagem) {
            EXPECT_EQ(gravador.Ultima().largura, 500);
        }
        EXPECT_EQ(focado, c.mensagem ? 1 : 0);
    }
    EXPECT_TRUE(gerenciador.Pedidos().empty());
    EXPECT_EQ(fechado, 0);
}

TEST_F(ConsultaCheque, MensagemSemReciboTerminaSemConfirmarNemDesfazer)
{
    // A message without a receipt ends the consultation: nothing was printed, so neither CNF nor
    // NCN follows, and the marker and response are removed.
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Recusa("CHEQUE COM RESTRICAO"));
    Executar(kCheque, Currency::Ler("80,00"));
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CHQ"}));
    ASSERT_EQ(gravador.Textos(), Linhas{"CHEQUE COM RESTRICAO"});
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtWarning);
    EXPECT_TRUE(ecf->Comandos().empty());
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
    EXPECT_EQ(limpo, 1);
    EXPECT_EQ(fechado, 1);

    // Neither message nor receipt: the screen stays for another amount.
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com({"028-000 = 0"}));
    Executar(kCheque, Currency::Ler("80,00"));
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CHQ", "ATV", "CHQ"}));
    // The counters run on from the first consultation, so one box and fechado at 1 mean that the
    // second neither showed a message nor closed the screen.
    EXPECT_EQ(gravador.Textos().size(), 1u);
    EXPECT_EQ(focado, 1);
    EXPECT_EQ(fechado, 1);
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
}

TEST_F(ConsultaCheque, MensagemComReciboVaiParaAJanelaDoTefQueFechaNoFim)
{
    std::vector<std::string> resposta = kAprovado;
    resposta.push_back("030-000 = Consulta aprovada");
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(resposta));
    bool janelaNaImpressao = false;
    // The window is hidden again by the time Executar returns, so its state has to be taken while
    // a line is being printed.
    AntesDaLinha = [&](int) {
        janelaNaImpressao = frmMensagemTEF && frmMensagemTEF->Showing() &&
                            frmMensagemTEF->LblMSG->Caption() == "Consulta aprovada";
    };
    Executar(kCheque, Currency::Ler("10,50"));
    EXPECT_TRUE(janelaNaImpressao);
    // The window is hidden at the end but not freed, so the global pointer remains set.
    ASSERT_NE(frmMensagemTEF, nullptr);
    EXPECT_FALSE(frmMensagemTEF->Showing());
    EXPECT_EQ(Operacoes().back(), "CNF");
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(ConsultaCheque, ImpressaoDesistidaDesfazEMostraSoOQueARespostaTraz)
{
    // The report lists just the fields the answer had. Amounts follow the folder's kind: 1050 is
    // R$ 10,50 in cents, but R$ 1.050,00 when taken as it is. Without an NSU neither the NCN nor
    // the report comes, though the manager is still checked once more.
    const struct {
        int tipo;
        Linhas resposta;
        const char* relatorio;  // nullptr: nothing to undo
    } casos[] = {
        {0, {"003-000 = 1050", "010-000 = REDE X", "012-000 = 77"},
         "Cancelada a Transação:\rRede  : REDE X\rNSU   : 77\rValor : R$ 10,50"},
        {0, {"012-000 = 77"}, "Cancelada a Transação:\rNSU   : 77"},
        {0, {"003-000 = 1050", "012-000 = 77"}, "Cancelada a Transação:\rNSU   : 77\rValor : R$ 10,50"},
        // "C:\CLIENT" gives the amount as it is
        {1, {"003-000 = 1050", "010-000 = REDE X", "012-000 = 77"},
         "Cancelada a Transação:\rRede  : REDE X\rNSU   : 77\rValor : R$ 1.050,00"},
        {0, {"003-000 = 1050", "010-000 = REDE X"}, nullptr},
    };
    GerenciadorTefFalso cliente("C:\\CLIENT");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.relatorio ? c.relatorio : "sem NSU");
        shell::vCfg_TIPO_TEF = c.tipo;
        GerenciadorTefFalso& g = c.tipo == 1 ? cliente : gerenciador;
        // Each row's waits serve the manager of its own folder, so the other one can't answer in
        // its place.
        relogio.AoDormir = [&g](int) { g.Atender(); };
        // The fakes keep their requests from row to row; counting from here leaves just those of
        // this row.
        const size_t antes = g.Pedidos().size();
        Linhas resposta = c.resposta;
        resposta.insert(resposta.end(), {"028-000 = 1", "029-001 = \"CHEQUE OK\""});
        g.Roteiro("CHQ", GerenciadorTefFalso::Com(resposta));
        ecf->Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_NaoEmLinha);
        gravador.Esquecer();
        // Answers "no" to trying again, which turns the single failed line into an undone
        // transaction.
        gravador.Responder(core::tmbNao);
        Executar(kCheque, Currency::Ler("10,50"));

        const std::string pergunta = std::string(kImpressoraFiscal_NaoEmLinha) +
                                     "\r\r\n\r\nImpressora não responde. Tentar novamente?";
        Linhas textos = {pergunta};
        if (c.relatorio)
            textos.push_back(c.relatorio);
        EXPECT_EQ(gravador.Textos(), textos);
        EXPECT_EQ(gravador.Caixas()[0].largura, 400);
        Linhas ops;
        for (size_t i = antes; i < g.Pedidos().size(); ++i)
            ops.push_back(g.Pedidos()[i].Campo("000-000"));
        EXPECT_EQ(ops, c.relatorio ? (Linhas{"ATV", "CHQ", "ATV", "NCN"}) : (Linhas{"ATV", "CHQ", "ATV"}));
        EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    }
}

TEST_F(ConsultaCheque, SimVerificaOGerenciadorReabreERecomecaDaPrimeiraLinha)
{
    shell::vCfg_COPIAS_TEF = 2;
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(kAprovado));
    AntesDaLinha = [this](int n) {
        if (n == 3) {  // the first line of the second copy; then the report will not close at the first try
            ecf->Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_NaoEmLinha);
            ecf->Falhar("FechaRelatorio", kImpressoraFiscal_NaoEmLinha);
        }
    };
    // Two answers are needed: one for the failed line, one for the report that won't close when it
    // is opened anew.
    gravador.Responder(core::tmbSim).Responder(core::tmbSim);
    Executar(kCheque, Currency::Ler("10,50"));

    const std::string pergunta = std::string(kImpressoraFiscal_NaoEmLinha) +
                                 "\r\r\n\r\nImpressora não responde. Tentar novamente?";
    EXPECT_EQ(gravador.Textos(), (Linhas{pergunta, pergunta}));
    // After CHQ the manager is checked once for each "yes" and once more before the CNF, which
    // makes three ATV in a row.
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CHQ", "ATV", "ATV", "ATV", "CNF"}));
    EXPECT_EQ(ecf->Relatorio(), (Linhas{"CHEQUE OK", "FIM", "CHEQUE OK", "FIM"}));  // from the start, in a new report
    // The first run tried three lines, the third failing; the second run starts over and prints
    // all four.
    EXPECT_EQ(linhasTentadas, 3 + 4);
    EXPECT_EQ(fechado, 1);
}

TEST_F(ConsultaCheque, ConferenciaDaImpressoraFalhaFechaATelaETransacaoFicaPendente)
{
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(kAprovado));
    int vez = 0;
    // The first check passes and the second fails, so one of the two lines gets printed. This
    // failure asks no question and sends neither CNF nor NCN.
    Conferir = [&] { return ++vez < 2; };
    Executar(kCheque, Currency::Ler("10,50"));
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CHQ"}));
    EXPECT_EQ(ecf->Relatorio(), Linhas{"CHEQUE OK"});
    EXPECT_EQ(fechado, 1);
    // The start-up recovery finds it.
    ASSERT_TRUE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    // The marker holds -1, as no sale is involved, and the count of 2 receipt lines.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Mervan\\LogTransacaoTEF.tef"), (Linhas{"-1", "2"}));
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
}

TEST_F(ConsultaCheque, GerenciadorParadoRepeteAVerificacaoAteResponder)
{
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com({"028-000 = 0"}));
    ligado = false;
    int avisos = 0;
    // The manager starts to answer at the second box, so the third check succeeds. The fake
    // recorded a single ATV, as it took none while it was off.
    gravador.AoExibir([&](const GravadorMensagens::Caixa&) {
        if (++avisos == 2)
            ligado = true;  // the cashier started the manager
    });
    Executar(kCheque, Currency::Ler("10,00"));
    EXPECT_EQ(gravador.Textos(), (Linhas{"Gerênciador padrão não está ativo.\r\nFavor ativá-lo",
                                         "Gerênciador padrão não está ativo.\r\nFavor ativá-lo"}));
    EXPECT_EQ(Operacoes(), (Linhas{"ATV", "CHQ"}));
}

TEST_F(ConsultaCheque, PedidoGuardadoVaiPrimeiroOuTerminaComErro)
{
    // A request kept in the exchange root is an earlier one not yet delivered. It has to go before
    // anything new: with the manager off the consultation ends there, and with it on the order is
    // CNF, ATV, CHQ.
    const Linhas guardado = {"000-000 = CNF", "001-000 = 3", "999-999 = 0"};
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\IntPos.001", guardado);
    ligado = false;
    Executar(kCheque, Currency::Ler("10,00"));
    EXPECT_EQ(gravador.Textos(), Linhas{"Erro de Comunicação - Client SiTef. Favor Ativá-lo"});
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\IntPos.001"));  // still kept
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));

    ligado = true;
    gravador.Esquecer();
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com({"028-000 = 0"}));
    Executar(kCheque, Currency::Ler("10,00"));
    EXPECT_EQ(Operacoes(), (Linhas{"CNF", "ATV", "CHQ"}));
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\IntPos.001"));
}

TEST_F(ConsultaCheque, ConfirmacaoSemAvisoFicaGuardadaParaReenvio)
{
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(kAprovado));
    // The manager doesn't react to the confirmation at all. The request is taken out of REQ and
    // kept in the root for the next time, and the marker goes, as the outcome is already decided.
    gerenciador.Roteiro("CNF", GerenciadorTefFalso::Nenhuma());
    Executar(kCheque, Currency::Ler("10,50"));
    ASSERT_TRUE(Existe("C:\\Tef_Dial\\IntPos.001"));
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Tef_Dial\\IntPos.001").at(0), "000-000 = CNF");
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
}

TEST_F(ConsultaCheque, TelaUsaOClienteDoPrincipalEFechaNoFim)
{
    shell::vCfg_COPIAS_TEF = 1;
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(kAprovado));
    ModalTeste::Escopo modal;
    bool desenho = false;
    // Registered before Abrir, because opening the form blocks until it closes and this function
    // acts as the user meanwhile.
    ModalTeste::Registrar<TfrmConsultaCheque>([&](TfrmConsultaCheque& f) {
        desenho = f.lblTitulo->Caption() == "Consultar Cheque" && f.btnConsultar->Caption() == "Consultar" &&
                  f.btnSair->Caption() == "Sair" && f.lblValor->Caption() == "Valor" &&
                  f.ActiveControl() == f.edValor;
        f.edValor->Text("10,50");
        // The key is passed by reference, and a value of 0 afterwards means that the field has
        // consumed the Enter.
        Char enter = '\r';
        f.edValorKeyPress(f.edValor, enter);
        EXPECT_EQ(enter, Char(0));
        ModalTeste::Clicar(*f.btnConsultar);
    });
    TfrmConsultaCheque::Abrir(&principal.principal);
    EXPECT_TRUE(desenho);
    EXPECT_EQ(frmConsultaCheque, nullptr);  // released
    EXPECT_EQ(Pedido("CHQ").Campo("003-000"), "1050");
    EXPECT_EQ(Operacoes().back(), "CNF");
    // A handler still listed here would mean that the form was never opened and its checks never
    // ran.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    // The main form's own client did the work.
    EXPECT_NE(principal.principal.FindComponent("TefDedicado"), nullptr);

    // "Sair" closes without a request.
    ModalTeste::Registrar<TfrmConsultaCheque>([](TfrmConsultaCheque& f) { ModalTeste::Clicar(*f.btnSair); });
    const size_t antes = gerenciador.Pedidos().size();
    TfrmConsultaCheque::Abrir(&principal.principal);
    EXPECT_EQ(gerenciador.Pedidos().size(), antes);
}

} // namespace
