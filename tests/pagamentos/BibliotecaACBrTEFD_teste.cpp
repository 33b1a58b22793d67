/*
 * Runs the card payment host from the opening of a sale to its release, against simulated payment
 * managers. Ini opens a numbered sale, AdicionarPagamento sends the request and records the
 * outcome, a sale paid in full is confirmed with the manager, and Fim releases the till or undoes
 * what is pending. The fixtures differ by manager kind: the file-based ones are answered by a fake
 * that reads and writes request files, the others by an emulator plugged into the component.
 * Answers and prompts must be scripted before the call that uses them. The host, configuration,
 * hooks and clock are global, so the fixture sets them up and takes them down around each test.
 */
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/GerenciadorTefFalso.h"
#include "pagamentos/BibliotecaACBrTEFD.MenuTEF.h"
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace pagamentos;
namespace fs = std::filesystem;
using E = TACBrTEFDEmulador;

namespace BibliotecaACBrTEFD_teste {

using Linhas = std::vector<std::string>;

// Amounts are given as text with a decimal comma, so they reach Currency without passing through a
// double.
Currency C(const char* t) { return Currency::Ler(t); }

std::string LerTexto(const std::string& arquivoWindows)
{
    // A missing file reads as empty text, so a check that something is absent needs another that
    // proves the log was written.
    std::ifstream f(CaminhoReal(arquivoWindows), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool Contem(const Linhas& l, const std::string& s)
{
    // Compares whole lines, not parts of them.
    return std::find(l.begin(), l.end(), s) != l.end();
}

// The host on a station with ACBr TEF, the manager of the test; hooks of the screens cleared.
class HostTef : public AmbienteWindows {
protected:
    void Preparar(TACBrTEFDTipo gp)
    {
        // Clock and configuration are set before Criar, which creates nothing when ACBr TEF is
        // turned off. The emulator can be plugged in just after it, once the component exists.
        Relogio::Definir(&relogio);
        shell::vCfg_ACBrTipoTEF = true;
        shell::vCfg_ACBrTefQRCode = gp;
        shell::vCfg_Caixa_Num = 12;
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        TefGanchos() = {};
        ACBrTEFDGanchos() = {};
        TFBibliotecaACBrTEFD::Criar(nullptr);
        ASSERT_NE(FBibliotecaACBrTEFD, nullptr);
        FBibliotecaACBrTEFD->Componente().DefinirAPI(&emu);
    }
    void TearDown() override
    {
        // The host goes first, while the clock, emulator and hooks it may use are still in place.
        // The hooks are then emptied because some tests fill them with lambdas that refer to their
        // own local variables.
        TFBibliotecaACBrTEFD::Destruir();
        TefGanchos() = {};
        ACBrTEFDGanchos() = {};
        Relogio::Definir(nullptr);
    }
    // Looks the global up on each call, so it stays valid after a test destroys and recreates the
    // host. It must not be used while the host is absent.
    TFBibliotecaACBrTEFD& H() { return *FBibliotecaACBrTEFD; }
    std::string Status() { return H().pStatus->Caption(); }
    Linhas Log() { return H().mLog->Lines().Linhas(); }

    // Fixes the name and folder of the component's log: 14 December 2026 at 09:05 gives
    // 261214_0905 under 2026-12.
    RelogioDeTeste relogio{EncodeDate(2026, 12, 14) + EncodeTime(9, 5, 0)};
    E emu;
    GravadorMensagens mensagens;
    ModalTeste::Escopo modal;
};

Linhas RespostaArquivo(const std::string& nsu, const std::string& centavos)
{
    // An approved answer as field and value lines. The amount is in cents without a separator, so
    // "10000" is 100,00. The full card number is there twice so that the masking of the log has
    // something to work on.
    return {"003-000 = " + centavos, "009-000 = 0", "010-000 = REDECARD", "011-000 = 20", "012-000 = " + nsu,
            "027-000 = F" + nsu, "028-000 = 2", "029-001 = \"COMPROVANTE\"", "029-002 = \"4111111111111111\"",
            "600-000 = 01027058000191", "740-000 = 4111111111111111"};
}

class HostTefArquivos : public HostTef {
protected:
    void SetUp() override
    {
        // Attached to the same test clock before the host is created, so the answering side is
        // ready from the start.
        gerenciador.Ligar(relogio);
        Preparar(gpTefDial);
    }
    GerenciadorTefFalso gerenciador{"C:\\TEF_DIAL"};
};

TEST(HostTefDesligado, NadaECriadoEOsOutrosPagamentosPassam)
{
    shell::vCfg_ACBrTipoTEF = false;
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    TFBibliotecaACBrTEFD::Criar(nullptr);
    // With TEF off no host is created, even with the quick closing on. Ini, Fim and Destruir must
    // then do nothing, and a payment of another kind still returns true so that the sale can go
    // on.
    EXPECT_EQ(FBibliotecaACBrTEFD, nullptr);
    TFBibliotecaACBrTEFD::Ini(Currency(10));
    TFBibliotecaACBrTEFD::Fim();
    EXPECT_TRUE(TFBibliotecaACBrTEFD::AdicionarPgtoOutros(Currency(30)));
    TFBibliotecaACBrTEFD::Destruir();
}

TEST_F(HostTefArquivos, IniAbreAVendaNumeradaEntreExecucoesEFimLiberaOCaixa)
{
    // An amount of zero opens no sale and leaves the till free.
    TFBibliotecaACBrTEFD::Ini(Currency(0));
    EXPECT_EQ(Status(), "CAIXA LIVRE");
    TFBibliotecaACBrTEFD::Ini(C("12,34"));
    EXPECT_EQ(Status(), "EM VENDA");
    EXPECT_EQ(H().Venda().ValorInicial(), C("12,34"));
    const int primeira = H().Venda().NumOperacao();
    // The caption pads the number with zeros to six digits.
    EXPECT_EQ(H().lNumOperacao->Caption(), std::string(6 - std::to_string(primeira).size(), '0') +
                                               std::to_string(primeira));
    // Opening again without Fim starts another operation with the next number.
    TFBibliotecaACBrTEFD::Ini(C("12,34"));
    EXPECT_EQ(H().Venda().NumOperacao(), primeira + 1);
    TFBibliotecaACBrTEFD::Fim();  // a sale with nothing paid is cancelled, its button then releases
    EXPECT_EQ(Status(), "CANCELADA");
    EXPECT_FALSE(H().Componente().Inicializado());

    TFBibliotecaACBrTEFD::Destruir();  // the next run
    TFBibliotecaACBrTEFD::Criar(nullptr);
    TFBibliotecaACBrTEFD::Ini(Currency(5));
    // The number went on from the stored file: two sales before the restart, so this third one is
    // the first plus 2.
    EXPECT_EQ(H().Venda().NumOperacao(), primeira + 2);
}

TEST_F(HostTefArquivos, CartaoDeDebitoPagaAVendaConfirmaEImprime)
{
    TFBibliotecaACBrTEFD::Ini(Currency(100));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(RespostaArquivo("4321", "10000")));
    // The card kind "1" answers the question of debit or credit beforehand. The final -1 leaves
    // the number of installments open.
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("100"), -1));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());  // debit card kind: no prompt

    const auto& pedidos = gerenciador.Pedidos();
    ASSERT_GE(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Campo("000-000"), "CRT");
    EXPECT_EQ(pedidos[0].Campo("003-000"), "10000");
    EXPECT_EQ(pedidos[1].Campo("000-000"), "CNF");  // the sale was paid: confirmed at once
    EXPECT_EQ(pedidos[1].Campo("012-000"), "4321");

    EXPECT_TRUE(H().getResp_TemTEF());
    EXPECT_EQ(H().getResp().TipoTransacao, 20);
    EXPECT_EQ(H().getResp().NSU, "4321");
    EXPECT_EQ(Status(), "FINALIZADA");
    ASSERT_EQ(H().Venda().Pagamentos().Count(), 1);
    const TPagamento& pg = *H().Venda().Pagamentos()[0];
    EXPECT_EQ(pg.TipoPagamento(), "04");
    EXPECT_TRUE(pg.Confirmada());
    EXPECT_EQ(pg.RedeCNPJ(), "01027058000191");
    EXPECT_EQ(H().vTmpNroCartao, "4111111111111111");
    // Row 0 is the header, so one payment makes two rows.
    ASSERT_EQ(H().sgPagamentos.size(), 2u);
    EXPECT_EQ(H().sgPagamentos[1],
              (Linhas{"001", "04 - Cartão de Débito", "100,00", "4321", "REDECARD", "Confirmada", "01027058000191"}));

    const Linhas impressao = H().mImpressao->Lines().Linhas();
    ASSERT_FALSE(impressao.empty());
    EXPECT_EQ(impressao[0], " COMPROVANTE DE OPERAÇÃO ");
    EXPECT_TRUE(Contem(impressao, "04 - Cartão de Débito|100,00|REDECARD"));
    const auto zera = std::find(impressao.begin(), impressao.end(), "</zera>");
    // Guards the next line, which reads the element after the one found.
    ASSERT_NE(zera, impressao.end());
    EXPECT_EQ(*(zera + 1), "COMPROVANTE");
    EXPECT_EQ(impressao[impressao.size() - 2], "</pular_linhas>");
    EXPECT_EQ(impressao.back(), "</corte>");

    TFBibliotecaACBrTEFD::Fim();
    EXPECT_EQ(Status(), "CAIXA LIVRE");

    // The component's log of this activation: named after its minute, in the month folder, the station user's
    // alone, card numbers masked.
    const std::string log = "C:\\Mervan\\Log\\2026-12\\ACBrTEF_261214_0905.log";
    ASSERT_TRUE(FileExists(log));
    const std::string texto = LerTexto(log);
    // The masked number must be present and the full one absent: together they show that the card
    // was logged and that it was masked.
    EXPECT_NE(texto.find("411111******1111"), std::string::npos);
    EXPECT_EQ(texto.find("4111111111111111"), std::string::npos);
    const auto perms = fs::status(CaminhoReal(log)).permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(HostTefArquivos, RecusaNaoAcrescentaPagamentoEDevolveAMensagem)
{
    TFBibliotecaACBrTEFD::Ini(Currency(50));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({"009-000 = 5", "030-000 = SALDO INSUFICIENTE"}));
    EXPECT_FALSE(H().AdicionarPagamento(tTefCrt, 4, "1", C("50"), -1));
    EXPECT_EQ(H().getResp().TextoEspecialOperador, "SALDO INSUFICIENTE");
    EXPECT_EQ(H().Venda().Pagamentos().Count(), 0);
    // A refusal leaves the sale open, so another payment can be tried.
    EXPECT_EQ(Status(), "EM PAGAMENTO");
    ASSERT_FALSE(mensagens.Caixas().empty());
    EXPECT_EQ(mensagens.Caixas().back().texto, "SALDO INSUFICIENTE");
}

TEST_F(HostTefArquivos, ChequeEOutroPagamentoQueCompletaAVenda)
{
    TFBibliotecaACBrTEFD::Ini(Currency(80));
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com(RespostaArquivo("3", "5000")));
    ASSERT_TRUE(H().AdicionarPagamento(tTefChq, 2, "", C("50"), -1));
    EXPECT_EQ(gerenciador.Pedidos()[0].Campo("000-000"), "CHQ");
    EXPECT_EQ(H().Venda().Pagamentos()[0]->TipoPagamento(), "02");
    // 50 of 80 is paid, so the cheque waits unconfirmed until the 30 below completes the sale.
    EXPECT_EQ(Status(), "EM PAGAMENTO");
    ASSERT_TRUE(TFBibliotecaACBrTEFD::AdicionarPgtoOutros(Currency(30)));
    // The flag speaks of the last payment, which did not go through the manager, not of the sale
    // as a whole.
    EXPECT_FALSE(H().getResp_TemTEF());
    const TPagamento& outro = *H().Venda().Pagamentos()[1];
    EXPECT_EQ(outro.TipoPagamento(), "99");
    EXPECT_TRUE(outro.Confirmada());
    EXPECT_EQ(Status(), "FINALIZADA");  // paid: the cheque confirmed with it
    EXPECT_TRUE(H().Venda().Pagamentos()[0]->Confirmada());
    EXPECT_EQ(gerenciador.Pedidos().back().Campo("000-000"), "CNF");
}

// Amounts reach the manager to the cent: tenths that do not add up in binary, and a sale so large that a double
// keeps no cents of it.
TEST_F(HostTefArquivos, ValoresDaVendaEDosOutrosPagamentosAoCentavo)
{
    struct Caso {
        const char* venda;
        std::vector<const char*> pagamentos;
    };
    // As doubles, 0.10 + 0.20 gives 0.30000000000000004, and near 900000000000000 the values lie
    // 0.125 apart, so 0.03 would be lost. Either would keep the total from matching the sale
    // exactly.
    for (const Caso& caso : {Caso{"0,30", {"0,10", "0,20"}}, Caso{"900000000000000,03", {"900000000000000,01", "0,02"}}}) {
        SCOPED_TRACE(caso.venda);
        TFBibliotecaACBrTEFD::Ini(C(caso.venda));
        EXPECT_EQ(H().Venda().ValorInicial(), C(caso.venda));
        for (const char* p : caso.pagamentos)
            ASSERT_TRUE(TFBibliotecaACBrTEFD::AdicionarPgtoOutros(C(p)));
        EXPECT_EQ(H().Venda().TotalPago(), C(caso.venda));
        EXPECT_EQ(Status(), "FINALIZADA");
        TFBibliotecaACBrTEFD::Fim();
    }
}

TEST_F(HostTefArquivos, FimComVendaEmPagamentoDesfazOsCartoesPendentes)
{
    TFBibliotecaACBrTEFD::Ini(Currency(100));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(RespostaArquivo("61", "4000")));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("40"), -1));
    // 40 of 100 is paid and still pending, so closing sends the undo request NCN and marks the
    // payment cancelled.
    TFBibliotecaACBrTEFD::Fim();
    EXPECT_EQ(Status(), "CANCELADA");
    EXPECT_EQ(gerenciador.Pedidos().back().Campo("000-000"), "NCN");
    EXPECT_TRUE(H().Venda().Pagamentos()[0]->Cancelada());
    // After a cancelled sale the status stays CANCELADA; opening with zero is what frees the till.
    TFBibliotecaACBrTEFD::Ini(Currency(0));
    EXPECT_EQ(Status(), "CAIXA LIVRE");
}

TEST_F(HostTefArquivos, TefAtivoSemGerenciadorAvisaEFalha)
{
    // Scripts silence for the activation request. The host reports it with a message, a log line
    // and a false result instead of an exception.
    gerenciador.Roteiro("ATV", GerenciadorTefFalso::Nenhuma());
    EXPECT_FALSE(H().TefAtivo(nullptr));
    ASSERT_FALSE(mensagens.Caixas().empty());
    EXPECT_EQ(mensagens.Caixas().back().texto, "Falha ao ativar TEF.");
    EXPECT_TRUE(Contem(Log(), "- btTestarTEFClick: "));
}

TEST_F(HostTefArquivos, DesfazerUmPagamentoEAsRecusasDoDesfazer)
{
    TFBibliotecaACBrTEFD::Ini(Currency(100));
    ASSERT_TRUE(TFBibliotecaACBrTEFD::AdicionarPgtoOutros(Currency(20)));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(RespostaArquivo("11", "3000")));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("30"), -1));
    EXPECT_EQ(H().Venda().Pagamentos()[1]->Confirmada(), false);

    // There are two payments, so index 5 is out of range and is refused by an exception.
    EXPECT_THROW(H().ApagarPagamento(5), Exception);
    ASSERT_TRUE(H().ApagarPagamento(1));  // the card: undone with the manager
    EXPECT_EQ(gerenciador.Pedidos().back().Campo("000-000"), "NCN");
    EXPECT_TRUE(H().Venda().Pagamentos()[1]->Cancelada());
    EXPECT_EQ(H().Componente().RespostasPendentes().Count(), 0);
    // Caught by hand instead of with EXPECT_THROW because the text matters too; ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        H().ApagarPagamento(1);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Pagamento [1] já foi Cancelado");
    }
    ASSERT_TRUE(H().ApagarPagamento(0));  // cash: simply cancelled
    // Both payments remain in the list as cancelled, so the paid total is zero and the sale is
    // still open.
    EXPECT_EQ(H().Venda().TotalPago(), Currency());
    EXPECT_EQ(Status(), "EM PAGAMENTO");
}

TEST_F(HostTefArquivos, ConfirmarECancelarDizemOQueOGerenciadorFez)
{
    TFBibliotecaACBrTEFD::Ini(Currency(100));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(RespostaArquivo("21", "4000")));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("40"), -1));
    // The manager does not answer the confirmation, so TefConfirm returns false and the payment
    // must stay unconfirmed: the record follows what the manager did, not what was asked of it.
    gerenciador.Roteiro("CNF", GerenciadorTefFalso::Nenhuma());
    EXPECT_FALSE(H().TefConfirm(nullptr));
    EXPECT_FALSE(H().Venda().Pagamentos()[0]->Confirmada());
    GerenciadorTefFalso outro{"C:\\TEF_DIAL"};  // a manager that answers again
    outro.Ligar(relogio);
    EXPECT_TRUE(H().TefCancel(nullptr));
    EXPECT_TRUE(H().Venda().Pagamentos()[0]->Cancelada());
    EXPECT_TRUE(H().TefConfirm(nullptr));  // nothing left to confirm
}

TEST_F(HostTefArquivos, TratarExceptionRegistraEPassaAdiante)
{
    std::string passou;
    // The host replaced the handler at its creation; the previous one must still be reached.
    TFBibliotecaACBrTEFD::Destruir();
    // Has to be installed between Destruir and Criar, because the host keeps the handler it finds
    // at creation and passes exceptions on to it.
    Application->OnException = [&](TObject*, const std::exception& e) { passou = e.what(); };
    TFBibliotecaACBrTEFD::Criar(nullptr);
    Application->HandleException(nullptr, EACBrTEFDErro("Falha no cartao 4111111111111111"));
    // The previous handler receives the original text, while the host's log gets the masked
    // number.
    EXPECT_EQ(passou, "Falha no cartao 4111111111111111");
    EXPECT_TRUE(Contem(Log(), "***************EACBrTEFDErro***************"));
    EXPECT_TRUE(Contem(Log(), "Falha no cartao 411111******1111"));
    TFBibliotecaACBrTEFD::Destruir();
    // The handler refers to a local variable of this test, so it is removed before that variable
    // goes away.
    Application->OnException = nullptr;
}

// PayGo: the request fields of the certification.
class HostTefPayGo : public HostTef {
protected:
    void SetUp() override
    {
        gerenciador.Ligar(relogio);
        Preparar(gpPayGo);
    }
    GerenciadorTefFalso gerenciador{"C:\\PAYGO"};
};

TEST_F(HostTefPayGo, CamposDaRequisicaoPorTipoDePagamento)
{
    const struct {
        const char* nome;
        int tpDoc;
        const char* cartao;
        Linhas campos;
    } casos[] = {
        {"carteira digital", 112, "", {"010-000=CERTIF", "749-000=8", "750-000=1"}},
        {"debito", 4, "1", {"730-000=1", "731-000=2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFBibliotecaACBrTEFD::Ini(Currency(10));
        gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(RespostaArquivo("9", "1000")));
        ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, c.tpDoc, c.cartao, C("10"), -1));
        // The loop ends on the last CRT in the list, so this case's request is the one examined
        // even if those of the case before are still there.
        const auto* crt = &gerenciador.Pedidos().front();
        for (const auto& p : gerenciador.Pedidos())
            if (p.Campo("000-000") == "CRT")
                crt = &p;
        // Splits "010-000=CERTIF" into the seven-character field name and the value after the
        // equals sign.
        for (const auto& campo : c.campos)
            EXPECT_EQ(crt->Campo(campo.substr(0, 7)), campo.substr(8)) << campo;
        TFBibliotecaACBrTEFD::Fim();
    }
}

// Client SiTef through the emulator.
class HostTefCliSiTef : public HostTef {
protected:
    // No fake manager on files here: requests go to the emulator that Preparar plugs in.
    void SetUp() override { Preparar(gpCliSiTef); }
};

TEST_F(HostTefCliSiTef, CreditoPerguntadoParcelasRespondidasECamposFixos)
{
    TACBrTEFDResposta aprovada;
    aprovada.NSU = "777";
    aprovada.Rede = "CIELO";
    aprovada.TipoTransacao = 11;
    // Five questions the manager will put during the sale. The first four are answered by the host
    // from what it already knows or from fixed values; the supervisor code is the one that reaches
    // the cashier.
    emu.Roteiro("CRT", E::Aprovada(aprovada, {E::Menu("Selecione Cartao", {"VISA", "MASTER"}),
                                              E::Menu("Selecione a forma de pagamento", {"A vista", "Parcelado"}),
                                              E::Campo("Forneca o numero de parcelas", 1, 2),
                                              E::Campo("Forneca a taxa de servico", 1, 6, tcDouble),
                                              E::Campo("Forneca o codigo do supervisor", 4, 8, tcString)}));
    // The host asks the card kind and the installments before it sends the request. The two
    // handlers for the answer dialog are used in the order they are registered: first the
    // installments, then the supervisor code.
    ModalTeste::Registrar<TFormMenuTEF>([](TFormMenuTEF& f) {
        EXPECT_EQ(f.Titulo(), "Operação com cartão");
        f.ItemSelecionado(1);
        f.ModalResult(mrOk);
    });
    ModalTeste::Registrar<TFormObtemCampo>([](TFormObtemCampo& f) {
        EXPECT_EQ(f.Titulo(), "Digite a quantidade de parcelas");
        f.Resposta("3");
        f.ModalResult(mrOk);
    });
    ModalTeste::Registrar<TFormObtemCampo>([](TFormObtemCampo& f) {
        EXPECT_EQ(f.Titulo(), "Forneca o codigo do supervisor");
        // The manager's text question opens as a hidden entry, which is why its answer must stay
        // out of the logs below.
        EXPECT_TRUE(f.Ocultar());
        f.Resposta("918273");
        f.ModalResult(mrOk);
    });
    TFBibliotecaACBrTEFD::Ini(Currency(90));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "", C("90"), -1));

    const auto& r = emu.Respostas();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].item, 0);                       // the first card, never asked
    EXPECT_EQ(r[1].item, 1);                       // three installments: not "A vista"
    EXPECT_EQ(r[2].resposta, "3");
    EXPECT_TRUE(r[2].digitado);
    EXPECT_EQ(r[3].resposta, "0.00");              // asked by nobody
    EXPECT_EQ(r[4].resposta, "918273");
    EXPECT_EQ(emu.Chamadas().back().operacaoCRT, 3);
    // The scripted answer carried 11 and the host's response holds 10, so the type is not simply
    // copied from the manager.
    EXPECT_EQ(H().getResp().TipoTransacao, 10);
    // The call asked for type 4, but the cashier chose credit in the menu, and the payment is
    // recorded as "03".
    EXPECT_EQ(H().Venda().Pagamentos()[0]->TipoPagamento(), "03");
    // An empty list shows that the three prompts registered above were all opened.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    // Searches the log on the screen; the file is searched further down, after checking that the
    // question itself was written there.
    for (const auto& l : Log())
        EXPECT_EQ(l.find("918273"), std::string::npos) << l;
    const std::string arquivo = LerTexto("C:\\Mervan\\Log\\2026-12\\ACBrTEF_261214_0905.log");
    EXPECT_NE(arquivo.find("Forneca o codigo do supervisor"), std::string::npos);
    EXPECT_EQ(arquivo.find("918273"), std::string::npos);
}

TEST_F(HostTefCliSiTef, ParcelasDesistidasSeguemComoCreditoEParcelasInvalidasVoltamAoMenu)
{
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    TACBrTEFDResposta aprovada;
    aprovada.NSU = "5";
    aprovada.TipoTransacao = 12;
    emu.Roteiro("CRT", E::Aprovada(aprovada, {E::Msg(opmOK, "Numero de Parcelas Invalido"),
                                              E::Menu("Menu do gerenciador", {"Credito"}),
                                              E::Campo("Forneca o numero de parcelas", 1, 2)}));
    // Two menus open here, the host's card kind and the manager's own, so one lasting handler
    // tells them apart by title.
    ModalTeste::RegistrarSempre<TFormMenuTEF>([](TFormMenuTEF& f) {
        f.ItemSelecionado(f.Titulo() == "Operação com cartão" ? 1 : 0);
        f.ModalResult(mrOk);
    });
    ModalTeste::Registrar<TFormObtemCampo>([](TFormObtemCampo& f) { f.ModalResult(mrCancel); });  // given up
    TFBibliotecaACBrTEFD::Ini(Currency(60));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "", C("60"), -1));
    const auto& r = emu.Respostas();
    // Given up: credit with installments not given. Refused number: "1" not typed, back to the manager's menu;
    // the next question is answered "1".
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].resposta, "1");
    EXPECT_FALSE(r[1].digitado);
    // The message about a refused number is answered by going back, not by a typed value. The next
    // answer, at index 2, is the manager's menu, and index 3 is the installments question, now
    // answered as typed.
    EXPECT_TRUE(r[1].voltar);
    EXPECT_EQ(r[3].resposta, "1");
    EXPECT_TRUE(r[3].digitado);
    EXPECT_EQ(emu.Chamadas().back().operacaoCRT, 3);
    EXPECT_EQ(H().Venda().Pagamentos()[0]->TipoPagamento(), "03");
    EXPECT_EQ(H().getResp().TipoTransacao, 10);  // the manager's question made them 1
}

TEST_F(HostTefCliSiTef, ParcelasDesistidasSemPerguntaDoGerenciadorMantemOTipoDele)
{
    TACBrTEFDResposta aprovada;
    aprovada.NSU = "6";
    aprovada.TipoTransacao = 12;
    // Scripted without questions, so nothing settles the installments that the cashier gave up,
    // and the manager's type 12 is kept. In the test above its question turned the same 12 into
    // 10.
    emu.Roteiro("CRT", E::Aprovada(aprovada));
    ModalTeste::Registrar<TFormObtemCampo>([](TFormObtemCampo& f) { f.ModalResult(mrCancel); });
    TFBibliotecaACBrTEFD::Ini(Currency(60));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "2", C("60"), -1));  // credit kind: only the installments
    EXPECT_EQ(H().Venda().Pagamentos()[0]->TipoPagamento(), "03");
    EXPECT_EQ(H().getResp().TipoTransacao, 12);
    EXPECT_EQ(ModalTeste::Mostrados(), (Linhas{"pagamentos::TFormObtemCampo"}));
}

TEST_F(HostTefCliSiTef, FimDuranteAEsperaDoCartaoSoPedeParaParar)
{
    emu.Roteiro("CRT", E::Aprovada({}, {E::Cartao(50)}));
    // Calls Fim on the third pause, while AdicionarPagamento is still waiting further up the
    // stack. Fim may then just ask for the wait to stop; releasing the sale at that point would
    // pull it from under the running call.
    relogio.AoDormir = [&](int pausa) {
        if (pausa == 3)
            TFBibliotecaACBrTEFD::Fim();
    };
    TFBibliotecaACBrTEFD::Ini(Currency(10));
    // The installments and kind are fixed: no prompt.
    EXPECT_FALSE(H().AdicionarPagamento(tTefCrt, 4, "1", C("10"), 0));
    EXPECT_TRUE(Contem(Log(), "  Operação Cancelada Pelo Operador"));
    EXPECT_TRUE(Contem(Log(), "Aguardando Resposta do Pinpad.  Pressione <ESC> para Cancelar"));
    // The interrupted request leaves no payment, and the operator text tells the caller why.
    EXPECT_EQ(H().Venda().Pagamentos().Count(), 0);
    EXPECT_EQ(H().getResp().TextoEspecialOperador, "Operacao Cancelada");
    // Removed so that later pauses do not call Fim again.
    relogio.AoDormir = nullptr;
}

TEST_F(HostTefCliSiTef, AjustesPeloValorAprovado)
{
    // The sale and the request are both 100. Approved at 105: 100 is paid and 5 becomes a
    // surcharge, so the sale is now 105 and still lacks 5. Approved at 95: 5 is missing. With a
    // discount of 5: the sale drops to 95 and is paid. With a withdrawal of 20: 120 is paid,
    // nothing is adjusted, and the 20 shows as change.
    const struct {
        const char* nome;
        double total, saque, desconto;
        const char* pago;
        const char* acrescimo;
        const char* descontoVenda;
        const char* status;
    } casos[] = {
        {"aprovado acima do pedido", 105, 0, 0, "100,00", "5,00", "0,00", "EM PAGAMENTO"},
        {"aprovado abaixo do pedido", 95, 0, 0, "95,00", "0,00", "0,00", "EM PAGAMENTO"},
        {"desconto do gerenciador", 100, 0, 5, "95,00", "0,00", "5,00", "FINALIZADA"},
        {"saque", 120, 20, 0, "120,00", "0,00", "0,00", "FINALIZADA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TACBrTEFDResposta r;
        r.NSU = c.nome;
        r.ValorTotal = c.total;
        r.Saque = c.saque;
        r.Desconto = c.desconto;
        emu.Roteiro("CRT", E::Aprovada(r));
        TFBibliotecaACBrTEFD::Ini(Currency(100));
        ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("100"), -1));
        EXPECT_EQ(H().Venda().Pagamentos()[0]->ValorPago(), C(c.pago));
        EXPECT_EQ(H().Venda().TotalAcrescimo(), C(c.acrescimo));
        EXPECT_EQ(H().Venda().TotalDesconto(), C(c.descontoVenda));
        EXPECT_EQ(Status(), c.status);
        if (c.saque > 0) {
            EXPECT_EQ(H().edTroco->Text(), "20,00");
        }
        TFBibliotecaACBrTEFD::Fim();
    }
}

TEST_F(HostTefCliSiTef, DesfazerPagamentoJaConfirmadoERecusado)
{
    TACBrTEFDResposta r;
    r.NSU = "31";
    r.Rede = "CIELO";
    emu.Roteiro("CRT", E::Aprovada(r));
    TFBibliotecaACBrTEFD::Ini(Currency(50));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("50"), -1));
    // Paid and confirmed: nothing pending to undo any more; mark one pending as confirmed to see the refusal.
    emu.Roteiro("CRT", E::Aprovada(r));
    TFBibliotecaACBrTEFD::Ini(Currency(80));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("50"), -1));
    // Marked by hand: the sale is not fully paid, so the host has confirmed nothing yet, and this
    // is the flag that makes it refuse the undo.
    H().Componente().RespostasPendentes()[0].CNFEnviado = true;
    try {
        H().ApagarPagamento(0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Pagamento TEF [31] já foi Confirmado.\r\nPara cancelar o mesmo, cancele Toda a Operação");
    }
}

TEST_F(HostTefCliSiTef, AdministrativoTomaOReciboDaImpressaoQuandoOGerenciadorNaoDa)
{
    TACBrTEFDResposta r;
    r.NSU = "1";
    // Just the first copy is given, and the second must come out with the same lines.
    r.ImagemComprovante1aVia.Assign({"RELATORIO ADM"});
    emu.Roteiro("ADM", E::Aprovada(r));
    ASSERT_TRUE(H().ADM());
    EXPECT_TRUE(H().getResp_TemTEF());
    EXPECT_EQ(H().getResp().ImagemComprovante1aVia.Linhas(), (Linhas{"RELATORIO ADM"}));
    EXPECT_EQ(H().getResp().ImagemComprovante2aVia.Linhas(), (Linhas{"RELATORIO ADM"}));
    // The till ends free, so the log lines below are what proves that it passed through the
    // operation and the finished state.
    EXPECT_EQ(Status(), "CAIXA LIVRE");
    EXPECT_TRUE(Contem(Log(), "- StatusOperacao: stsOperacaoTEF"));
    EXPECT_TRUE(Contem(Log(), "- StatusOperacao: stsFinalizada"));

    // Without any receipt the function still succeeds, but there is nothing to report and the flag
    // is false.
    emu.Roteiro("ADM", E::Aprovada({}));  // no receipt of its own
    ASSERT_TRUE(H().ADM());
    EXPECT_FALSE(H().getResp_TemTEF());
}

// A binding that fails in the middle of the administrative function.
class APIQueFalha : public TACBrTEFDAPI {
public:
    bool Executar(TACBrTEFD&, TACBrTEFDTipo, const std::string& h, double, TACBrTEFDResposta&) override
    {
        // Fails on this function alone. The other requests succeed, so the activation passes and
        // the error strikes in the middle of the operation.
        if (h == "ADM")
            throw EACBrTEFDErro("Pinpad desconectado");
        return true;
    }
};

TEST_F(HostTefCliSiTef, FalhaNoAdministrativoChegaAoChamadorDepoisDoFim)
{
    APIQueFalha api;
    H().Componente().DefinirAPI(&api);
    // The exception reaches the caller, but the till must be released on the way, or it would stay
    // blocked after a failure.
    EXPECT_THROW(H().ADM(), EACBrTEFDErro);
    EXPECT_EQ(Status(), "CAIXA LIVRE");  // finished, then released by Fim
    EXPECT_FALSE(H().Componente().Inicializado());
    // The failing binding is local to this test, so the emulator is put back before TearDown
    // destroys the host.
    H().Componente().DefinirAPI(&emu);
}

TEST_F(HostTefCliSiTef, MensagensNaTelaDeFechamento)
{
    std::vector<std::string> tela;
    // Pretends that the closing screen is open, so the host sends its messages and the QR code to
    // these hooks.
    TefGanchos().FecharVendaAberto = [] { return true; };
    TefGanchos().FecharVendaMensagem = [&](const std::string& t) { tela.push_back(t); };
    QImage qr;
    ACBrTEFDGanchos().FecharVendaQRCode = [&](const QImage& i) { qr = i; };
    int r = 0;
    H().ACBrTEFD1ExibeMsg(opmExibirMsgOperador, "INSIRA O CARTAO", r);
    // Neither this notice about tearing off the receipt nor the removal after it is passed on, so
    // the screen ends with one message.
    H().ACBrTEFD1ExibeMsg(opmExibirMsgOperador, "Destaque a 1ª Via do comprovante", r);
    H().ACBrTEFD1ExibeMsg(opmRemoverMsgOperador, "", r);
    const double antes = relogio.Agora();
    H().ACBrTEFD1ExibeMsg(opmDestaqueVia, "Destaque a 1ª Via", r);
    // The tear-off notice holds for three seconds of the test clock. Times are counted in days,
    // hence the 86400.
    EXPECT_NEAR((relogio.Agora() - antes) * 86400.0, 3.0, 0.25);
    EXPECT_EQ(tela, (Linhas{"INSIRA O CARTAO"}));  // the last message stays on a closing screen
    H().ACBrTEFD1ExibeQRCode("00020126580014br.gov.bcb.pix");
    EXPECT_FALSE(qr.isNull());
    // While the code is shown the host waits for the customer, and its button changes to cancel
    // that wait.
    EXPECT_EQ(Status(), "TRANSACAO TEF");
    EXPECT_EQ(H().TipoBotaoOperacao(), bopCancelarEsperaTEF);
    H().ACBrTEFD1ExibeQRCode("");
    // An empty text clears the picture, which the hook receives as a null image.
    EXPECT_TRUE(qr.isNull());
}

TEST_F(HostTefCliSiTef, TelaRapidaRecebeUmaLinhaPorPagamento)
{
    TefGanchos().FecharVendaRapidoAberto = [] { return true; };
    std::vector<TACBrTEFDPagamentoLinha> linhas;
    ACBrTEFDGanchos().FecharVendaRapidoPagamento = [&](const TACBrTEFDPagamentoLinha& l) { linhas.push_back(l); };
    TACBrTEFDResposta r;
    r.NSU = "42";
    r.Rede = "CIELO";
    r.NFCeSAT.CNPJCredenciadora = "01027058000191";
    r.GravaInformacao(2021, 0, "411111******1111");
    emu.Roteiro("CRT", E::Aprovada(r));
    TFBibliotecaACBrTEFD::Ini(Currency(100));
    ASSERT_TRUE(TFBibliotecaACBrTEFD::AdicionarPgtoOutros(Currency(40)));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "2", C("60"), 3));
    // The whole list is sent again on each change: one line after the first payment, two after the
    // second, two more after the confirmation. Index 2 is therefore the card before it was
    // confirmed, and the last line is the same card after it.
    ASSERT_EQ(linhas.size(), 1u + 2u + 2u);  // after each payment, and after the confirmation
    const TACBrTEFDPagamentoLinha& cartao = linhas[2];
    EXPECT_EQ(cartao.NroItem, 2);
    EXPECT_EQ(cartao.PgtoCodigo, "03");
    EXPECT_EQ(cartao.PgtoDescricao, "Cartão de Crédito");
    EXPECT_EQ(cartao.QtParcelas, 3);
    // The screen gets the last four digits of the masked number stored in the response.
    EXPECT_EQ(cartao.NrCartao, "1111");
    EXPECT_EQ(cartao.CredenciadoraCNPJ, "01027058000191");
    EXPECT_EQ(cartao.StsDescr, "Pendente");
    EXPECT_EQ(linhas[1].NroItem, 1);
    EXPECT_EQ(linhas[1].StsDescr, "Confirmada");  // not TEF: confirmed at once
    EXPECT_EQ(linhas.back().StsDescr, "Confirmada");
    EXPECT_TRUE(H().sgPagamentos.size() == 1u);  // the host's grid stays empty while the screen is open
}

TEST_F(HostTefCliSiTef, InformacoesDoCupomParaOComponente)
{
    TFBibliotecaACBrTEFD::Ini(Currency(50));
    std::string r;
    H().ACBrTEFD1InfoECF(ineEstadoECF, r);
    // The component is told "V" while the sale is open and "P" once it has been subtotalled.
    EXPECT_EQ(r, "V");
    H().ACBrTEFD1InfoECF(ineSubTotal, r);
    EXPECT_EQ(r, "50");
    int ret = 0;
    H().ACBrTEFD1ComandaECFSubtotaliza(0, ret);
    EXPECT_EQ(ret, 1);
    H().ACBrTEFD1InfoECF(ineEstadoECF, r);
    EXPECT_EQ(r, "P");
}

TEST_F(HostTefCliSiTef, ResetNewFalhoAvisaESegue)
{
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    shell::vCfg_ACBrTefQRCode = gpNenhum;  // a kind the component refuses
    // The refused kind becomes a warning to the operator, not an exception that would stop the
    // caller.
    H().ResetNew(nullptr);
    ASSERT_FALSE(mensagens.Caixas().empty());
    EXPECT_EQ(mensagens.Caixas().back().texto,
              "Não foi inicializado o \"CiTef\",\r\no sistema pode não funcionar corretamente!");
    // The setting is global, so the valid kind is restored.
    shell::vCfg_ACBrTefQRCode = gpCliSiTef;
}

TEST_F(HostTefCliSiTef, GerenciadorRecusadoNaoImpedeACriacao)
{
    // The quick closing turns the component on with manager kind 0 at a station that has none configured.
    TFBibliotecaACBrTEFD::Destruir();
    // SetUp has already created a host, so it is destroyed above before this second preparation
    // with a kind that cannot be activated. The host must exist all the same, and the failure
    // shows up when TefAtivo is called.
    Preparar(gpNenhum);
    EXPECT_FALSE(H().Componente().Inicializado());
    EXPECT_FALSE(H().TefAtivo(nullptr));
    ASSERT_FALSE(mensagens.Caixas().empty());
    EXPECT_EQ(mensagens.Caixas().back().texto, "Falha ao ativar TEF.");
}

TEST_F(HostTefCliSiTef, ConfiguracaoDoClientSiTef)
{
    shell::vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP = "";
    shell::vLojaPar_FrenteDeCaixa_ACBrTef_Registro = "";
    TFBibliotecaACBrTEFD::Ini(Currency(0));
    const TACBrTEFD& t = H().Componente();
    // Built from the till number 12 that Preparar sets, padded to six digits after the prefix.
    EXPECT_EQ(t.TEFCliSiTef.NumeroTerminal, "SE000012");
    // An empty address falls back to the local machine, unlike the store code below, which is
    // passed on empty.
    EXPECT_EQ(t.TEFCliSiTef.EnderecoIP, "localhost");
    EXPECT_EQ(t.TEFCliSiTef.CodigoLoja, "");  // an empty store code still overwrites
    EXPECT_EQ(t.Identificacao.NomeAplicacao, "Mervan");
    EXPECT_EQ(t.TEFCliSiTef.CNPJSoftwareHouse.size(), 14u);
}

// PayGo Web: pending transactions found at start.
class HostTefPayGoWeb : public HostTef {
protected:
    void SetUp() override { Preparar(gpPayGoWeb); }
};

TEST_F(HostTefPayGoWeb, PendenteEConfirmadoQuandoNaoHaComoSaberSeAVendaFoiGravada)
{
    // Closes what the preparation opened, so that the next Ini starts the component again and
    // finds the transaction added in between.
    TFBibliotecaACBrTEFD::Fim();
    TACBrTEFDResposta p;
    p.NSU = "888";
    emu.AdicionarPendente(p);
    TFBibliotecaACBrTEFD::Ini(Currency(10));
    ASSERT_EQ(emu.Resolvidas().size(), 1u);
    // There is no database to consult here, so the pending transaction is confirmed instead of
    // undone.
    EXPECT_EQ(emu.Resolvidas()[0].second, PWCNF_CNF_MANU_AUT);
}

// With the database: a pending transaction that no saved sale holds is undone, the others confirmed.
class HostTefPayGoWebBanco : public HostTef {
protected:
    // The model database is created once for the suite, and each test gets its own MestreDeTeste
    // made from it.
    static void SetUpTestSuite() { modelo = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { modelo.reset(); }
    void SetUp() override
    {
        // The database comes before the host is prepared and, in TearDown, goes after the host is
        // destroyed, so it is there for as long as the host is.
        mestre = std::make_unique<MestreDeTeste>(*modelo, Temporaria() + "/Dados");
        // The NSU is stored with spaces around it, so the search has to ignore them to find 888.
        shell::DMMaster->IBServer.ExecSQL(
            "insert into RECE01 (PEDIDO, PARCELA, RETORNO30) values ('0012345', '001', ' 888 ')");
        Preparar(gpPayGoWeb);
    }
    void TearDown() override
    {
        HostTef::TearDown();
        mestre.reset();
    }
    static inline std::unique_ptr<BancoDeTeste> modelo;
    std::unique_ptr<MestreDeTeste> mestre;
};

TEST_F(HostTefPayGoWebBanco, PendenteSemVendaGravadaEDesfeito)
{
    TFBibliotecaACBrTEFD::Fim();
    // 888 is in the saved sale and is confirmed; 999 is not and is undone. The third, if pasted
    // into the query text, would match the saved row and be confirmed by mistake; compared as a
    // value, it matches nothing.
    for (const char* nsu : {"888", "999", "' or 1=1 --"}) {
        TACBrTEFDResposta p;
        p.NSU = nsu;
        emu.AdicionarPendente(p);
    }
    TFBibliotecaACBrTEFD::Ini(Currency(10));
    ASSERT_EQ(emu.Resolvidas().size(), 3u);
    EXPECT_EQ(emu.Resolvidas()[0], std::make_pair(std::string("888"), PWCNF_CNF_MANU_AUT));
    EXPECT_EQ(emu.Resolvidas()[1], std::make_pair(std::string("999"), PWCNF_REV_MANU_AUT));
    EXPECT_EQ(emu.Resolvidas()[2].second, PWCNF_REV_MANU_AUT);  // a value, never SQL
}

TEST_F(HostTefPayGoWeb, MensagemOkNaoEMostradaMasFicaComoTextoDaRecusa)
{
    emu.Roteiro("CRT", E::Recusada("CARTAO BLOQUEADO"));
    TFBibliotecaACBrTEFD::Ini(Currency(10));
    EXPECT_FALSE(H().AdicionarPagamento(tTefCrt, 4, "1", C("10"), -1));
    EXPECT_EQ(H().getResp().TextoEspecialOperador, "CARTAO BLOQUEADO");
    // The text is kept for the caller to show, so no box opens here, unlike the refusal on the
    // file-based manager.
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_EQ(emu.Chamadas().back().parametros.at(PWINFO_CARDTYPE), "02");
}

TEST_F(HostTefPayGoWeb, MenuComAtalhosNumericos)
{
    emu.Roteiro("CRT", E::Aprovada({}, {E::Menu("Escolha", {"1 - Credito", "2 - Debito"})}));
    ModalTeste::Registrar<TFormMenuTEF>([](TFormMenuTEF& f) {
        // With this manager the menu takes number keys as shortcuts and offers no way back.
        EXPECT_TRUE(f.UsaTeclasDeAtalho());
        EXPECT_FALSE(f.btVoltar->Visible());
        f.ItemSelecionado(1);
        f.ModalResult(mrOk);
    });
    TFBibliotecaACBrTEFD::Ini(Currency(10));
    ASSERT_TRUE(H().AdicionarPagamento(tTefCrt, 4, "1", C("10"), -1));
    // The index chosen in the dialog reaches the manager unchanged.
    EXPECT_EQ(emu.Respostas()[0].item, 1);
}

} // namespace BibliotecaACBrTEFD_teste
