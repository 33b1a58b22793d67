/*
 * Runs the finance-company consultation against a scripted TEF manager and a fake fiscal printer,
 * then checks the requests sent, the printer commands, the messages and the files left on disk.
 * Each test queues the manager's answer with Roteiro before it calls Executar, because the whole
 * exchange happens inside that call. An approved CRT ends in CNF once the receipt is printed, or
 * in NCN when the operator gives up on the printer. The station settings in shell are globals that
 * some tests overwrite directly.
 */
#include "pagamentos/uFrmFininvest.h"
#include "ConsultaTefDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"

using namespace pagamentos;

namespace {

constexpr auto kFininvest = TTefConsultaTipo::Fininvest;

// A SiTef station: its client in "C:\CLIENT".
class Fininvest : public ConsultaTef {
protected:
    Fininvest() : ConsultaTef(1, "C:\\CLIENT") {}
};

// An approved answer as the manager writes it. The value is in cents, so 10,50 is 1050, and
// 028-000 gives the number of receipt lines, here 029-001 and 029-002. The quotes belong to the
// file format and are not printed.
const std::vector<std::string> kAutorizado = {"003-000 = 1050", "010-000 = FININVEST", "012-000 = 555",
                                              "028-000 = 2", "029-001 = \"FININVEST\"", "029-002 = \"APROVADO\""};

TEST_F(Fininvest, PedidoDeFinanceiraSemVerificacaoDoGerenciadorEConfirmado)
{
    const struct {
        int modelo;
        Linhas comandos;
    } casos[] = {
        // only model 0 closes an open report first
        {0, {"FechaRelatorio", "AbreRelatorioGerencial", "LinhaRelatorioGerencial", "LinhaRelatorioGerencial",
             "FechaRelatorio"}},
        {1, {"AbreRelatorioGerencial", "LinhaRelatorioGerencial", "LinhaRelatorioGerencial", "FechaRelatorio"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        shell::vCfg_IF = c.modelo;
        ecf->Reiniciar();
        // The manager keeps its requests from one turn of the loop to the next, so this count
        // marks where the present CRT and CNF begin.
        const size_t antes = gerenciador.Pedidos().size();
        gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(kAutorizado));
        Executar(kFininvest, Currency::Ler("10,50"));

        ASSERT_EQ(gerenciador.Pedidos().size(), antes + 2);
        const auto& fin = gerenciador.Pedidos()[antes];
        EXPECT_EQ(fin.Campo("000-000"), "CRT");
        EXPECT_TRUE(fin.Tem("501-001"));  // the finance company's field
        EXPECT_EQ(fin.Campo("003-000"), "1050");
        const auto& cnf = gerenciador.Pedidos()[antes + 1];
        EXPECT_EQ(cnf.Campo("000-000"), "CNF");
        // The confirmation repeats the identifier of the CRT, which ties the two requests
        // together.
        EXPECT_EQ(cnf.Campo("001-000"), fin.Campo("001-000"));
        EXPECT_EQ(ecf->Nomes(), c.comandos);
        EXPECT_EQ(ecf->Relatorio(), (Linhas{"FININVEST", "APROVADO"}));
    }
    EXPECT_EQ(conferencias, 0);  // no check before the lines
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    EXPECT_FALSE(Existe("C:\\CLIENT\\RESP\\IntPos.001"));
    // One close for each of the two models.
    EXPECT_EQ(fechado, 2);
}

TEST_F(Fininvest, SoNumaEstacaoDoClientSiTef)
{
    // "C:\CLIENT" is there, but the station's requests go to another manager.
    for (int tipo : {0, 2}) {
        SCOPED_TRACE(tipo);
        shell::vCfg_TIPO_TEF = tipo;
        Executar(kFininvest, Currency::Ler("10,50"));
    }
    // The type is right from here on but the folder is gone. Together with the loop above this
    // shows that both conditions are needed before a request goes out.
    std::filesystem::remove_all(CaminhoReal("C:\\CLIENT"));
    shell::vCfg_TIPO_TEF = 1;
    Executar(kFininvest, Currency::Ler("10,50"));
    EXPECT_TRUE(gerenciador.Pedidos().empty());
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(Fininvest, ClientSiTefCaladoMostraErroEApagaOPedido)
{
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Nenhuma());
    Executar(kFininvest, Currency::Ler("10,50"));
    EXPECT_EQ(gravador.Textos(), Linhas{"Erro de Comunicação - Client SiTef. Favor Ativá-lo"});
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_FALSE(Existe("C:\\CLIENT\\REQ\\IntPos.001"));
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    // The form stays open after the error, unlike after an approval.
    EXPECT_EQ(fechado, 0);
}

TEST_F(Fininvest, LinhaQueFalhaNaoDesisteComAvisoEDesfazSemRelatorio)
{
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(kAutorizado));
    ecf->Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_NaoEmLinha);
    // A single Não ends the retries: the question is asked once, then the transaction is undone.
    gravador.Responder(core::tmbNao);
    Executar(kFininvest, Currency::Ler("10,50"));
    EXPECT_EQ(gravador.Textos(), (Linhas{"Impressora não responde. Tentar novamente?",
                                         "Transação não efetuada. Favor reter o Cupom."}));
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    EXPECT_EQ(gravador.Caixas()[1].largura, 500);
    EXPECT_EQ(Operacoes(), (Linhas{"CRT", "NCN"}));
    // 555 is field 012-000 of the approval; sent back, it names the transaction to undo.
    EXPECT_EQ(Pedido("NCN").Campo("012-000"), "555");
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
}

TEST_F(Fininvest, SimImprimeDeNovoNumRelatorioNovo)
{
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(kAutorizado));
    // The hook gets the running number of the line about to be printed, so the failure hits
    // APROVADO after FININVEST has already gone through.
    AntesDaLinha = [this](int n) {
        if (n == 2)
            ecf->Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_NaoEmLinha);
    };
    gravador.Responder(core::tmbSim);
    Executar(kFininvest, Currency::Ler("10,50"));
    EXPECT_EQ(gravador.Textos(), Linhas{"Impressora não responde. Tentar novamente?"});
    EXPECT_EQ(ecf->Relatorio(), (Linhas{"FININVEST", "APROVADO"}));
    // Two attempts in the first report and two in the new one, since the retry starts again from
    // the first line.
    EXPECT_EQ(linhasTentadas, 4);
    EXPECT_EQ(Operacoes(), (Linhas{"CRT", "CNF"}));
}

TEST_F(Fininvest, TelaDeConfirmar)
{
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Recusa("NAO AUTORIZADO"));
    ModalTeste::Escopo modal;
    // Abrir blocks while the form is up, so the handler that plays the operator has to be
    // registered before it.
    ModalTeste::Registrar<TfrmFininvest>([](TfrmFininvest& f) {
        EXPECT_EQ(f.lblTitulo->Caption(), "Fininvest");
        EXPECT_EQ(f.btnConsultar->Caption(), "Confirmar");
        f.edValor->Text("99,90");
        ModalTeste::Clicar(*f.btnConsultar);
        EXPECT_EQ(f.edValor->Value(), Currency());  // cleared by the refusal
    });
    TfrmFininvest::Abrir(&principal.principal);
    EXPECT_EQ(frmFininvest, nullptr);
    EXPECT_EQ(gravador.Textos(), Linhas{"NAO AUTORIZADO"});
    EXPECT_EQ(Pedido("CRT").Campo("003-000"), "9990");
    // Proves that the handler ran; without this, a form that never opened would skip the checks
    // inside it unnoticed.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

} // namespace
