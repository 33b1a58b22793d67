#include "plataforma/dispositivos/ACBrTEFD.h"
#include "fakes/GerenciadorTefFalso.h"
#include "plataforma/dispositivos/ACBrTEFDArquivos.h"
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using Linhas = std::vector<std::string>;

// The NSU goes into two fields, 012-000 as given and 027-000 behind "FIN", so "123" also yields
// "FIN123", which the confirmation must send back. The amount is text in cents: "1050" stands for
// 10.50.
Linhas Aprovada(const std::string& nsu, const std::string& valorCentavos)
{
    return {"003-000 = " + valorCentavos, "009-000 = 0", "010-000 = REDECARD", "011-000 = 10", "012-000 = " + nsu,
            "027-000 = FIN" + nsu, "028-000 = 2", "029-001 = \"VIA UNICA\"", "029-002 = \"CARTAO 5555\"",
            "030-000 = APROVADA", "600-000 = 01027058000191", "740-000 = 555566******1234"};
}

// The order in SetUp matters: the clock comes first, then the manager that uses it, then the
// callbacks, and Inicializar last, because initialising can itself undo old sales and show
// messages.
class ACBrTEFDArquivos : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        gerenciador.Ligar(relogio);
        tef.OnExibeMsg = [this](TACBrTEFDOperacaoMensagem op, const std::string& m, int&) {
            mensagens.push_back({op, m});
        };
        tef.AoCriarArquivo = [this](const std::string& a) { protegidos.push_back(a); };
        tef.Inicializar(gpTefDial);
    }
    // The global clock points at a member of this fixture, so it is reset before that member is
    // destroyed.
    void TearDown() override { Relogio::Definir(nullptr); }

    // Declared before the manager that receives it in Ligar, so it is destroyed after it.
    RelogioDeTeste relogio{EncodeDate(2026, 12, 14) + EncodeTime(9, 5, 0)};
    GerenciadorTefFalso gerenciador{"C:\\TEF_DIAL"};
    TACBrTEFD tef{nullptr};
    std::vector<std::pair<TACBrTEFDOperacaoMensagem, std::string>> mensagens;
    std::vector<std::string> protegidos;
};

TEST_F(ACBrTEFDArquivos, CartaoAprovadoFicaPendenteComCopiaEConfirmacaoLevaRedeNsuEFinalizacao)
{
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(Aprovada("123", "1050")));
    // This hook runs before the request is closed, so the field it writes travels with the CRT and
    // is found in 730-000 below.
    tef.OnAntesFinalizarRequisicao = [](TACBrTEFDReq& r) { r.GravaInformacao(730, 0, "1"); };
    ASSERT_TRUE(tef.CRT(10.50, "01"));

    const auto& pedido = gerenciador.Pedidos().back();
    EXPECT_EQ(pedido.Campo("000-000"), "CRT");
    EXPECT_EQ(pedido.Campo("003-000"), "1050");
    EXPECT_EQ(pedido.Campo("730-000"), "1");
    ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
    const TACBrTEFDResposta& r = tef.RespostasPendentes()[0];
    EXPECT_EQ(r.NSU, "123");
    EXPECT_EQ(r.Rede, "REDECARD");
    EXPECT_DOUBLE_EQ(r.ValorTotal, 10.50);
    EXPECT_TRUE(r.Credito);
    EXPECT_EQ(r.NFCeSAT.CNPJCredenciadora, "01027058000191");
    // The masked card arrives in 740-000 but is read back under 2021. The receipt lines checked
    // next have lost the quotes they carried in 029-001 and 029-002.
    EXPECT_EQ(r.LeInformacao(2021), "555566******1234");
    EXPECT_EQ(r.ImagemComprovante1aVia.Linhas(), (Linhas{"VIA UNICA", "CARTAO 5555"}));
    ASSERT_TRUE(FileExists(r.ArqBackup));
    EXPECT_NE(std::find(protegidos.begin(), protegidos.end(), r.ArqBackup), protegidos.end());
    // Copied because r refers into the pending list, which the confirmation empties.
    const std::string backup = r.ArqBackup;

    int confirmadas = 0;
    // The callback runs while the list is still filled: it counts 1 here, yet Count() is 0 once
    // the call returns.
    tef.OnDepoisConfirmarTransacoes = [&](TACBrTEFDRespostasPendentes& p) { confirmadas = p.Count(); };
    EXPECT_TRUE(tef.ConfirmarTransacoesPendentes());
    const auto& cnf = gerenciador.Pedidos().back();
    EXPECT_EQ(cnf.Campo("000-000"), "CNF");
    EXPECT_EQ(cnf.Campo("010-000"), "REDECARD");
    EXPECT_EQ(cnf.Campo("012-000"), "123");
    EXPECT_EQ(cnf.Campo("027-000"), "FIN123");
    EXPECT_EQ(confirmadas, 1);
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
    EXPECT_FALSE(FileExists(backup));
}

TEST_F(ACBrTEFDArquivos, RecusaMostraAMensagemDoGerenciadorESemRespostaDaConfirmacaoFicaPendente)
{
    // A 009-000 other than 0 declines the sale: CRT returns false, shows the text of 030-000 and
    // leaves nothing pending.
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({"009-000 = 5", "030-000 = CARTAO VENCIDO"}));
    EXPECT_FALSE(tef.CRT(10, "01"));
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), std::make_pair(opmOK, std::string("CARTAO VENCIDO")));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);

    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(Aprovada("7", "1000")));
    ASSERT_TRUE(tef.CRT(10, "01"));
    // The CNF gets no reaction at all, so the sale cannot count as confirmed and has to survive
    // the failed call.
    gerenciador.Roteiro("CNF", GerenciadorTefFalso::Nenhuma());
    const double antes = relogio.Agora();
    EXPECT_FALSE(tef.ConfirmarTransacoesPendentes());
    EXPECT_EQ(tef.RespostasPendentes().Count(), 1);  // kept for the next attempt
    // Agora counts in days, hence the factor 86400 for seconds. This is an upper bound only.
    EXPECT_LE((relogio.Agora() - antes) * 86400.0, 8.0);  // the acknowledgement wait is EsperaSTS
}

TEST_F(ACBrTEFDArquivos, OperadorInterrompeAEsperaDaResposta)
{
    // The manager acknowledges the request but never sends the result, which keeps CRT in its
    // waiting loop.
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::SoConfirmacao());
    int voltas = 0;
    // Calls one to four leave parar false and the fifth sets it. A loop that ignored it would call
    // again, and voltas would pass 5.
    tef.OnAguardaResp = [&](const std::string&, int, bool& parar) { parar = ++voltas == 5; };
    EXPECT_FALSE(tef.CRT(10, "01"));
    EXPECT_EQ(voltas, 5);
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
}

TEST_F(ACBrTEFDArquivos, GerenciadorInativoRecusaOAtivo)
{
    gerenciador.Roteiro("ATV", GerenciadorTefFalso::Nenhuma());
    // An unanswered ATV raises an exception, unlike a declined CRT, which returns false.
    EXPECT_THROW(tef.ATV(), EACBrTEFDErro);
}

TEST_F(ACBrTEFDArquivos, PendenteDeUmaExecucaoAnteriorEDesfeitaAoInicializar)
{
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(Aprovada("99", "2000")));
    ASSERT_TRUE(tef.CRT(20, "01"));
    const std::string backup = tef.RespostasPendentes()[0].ArqBackup;

    // The second object knows nothing of the sale in memory, so it must find it through the backup
    // file that tef left on disk.
    TACBrTEFD outro(nullptr);  // the next run
    std::vector<std::string> avisos;
    // Attached before Inicializar, since the notice of the undone sale is raised during that call.
    outro.OnExibeMsg = [&](TACBrTEFDOperacaoMensagem, const std::string& m, int&) { avisos.push_back(m); };
    outro.Inicializar(gpTefDial);
    const auto& ncn = gerenciador.Pedidos().back();
    EXPECT_EQ(ncn.Campo("000-000"), "NCN");
    EXPECT_EQ(ncn.Campo("012-000"), "99");
    EXPECT_FALSE(FileExists(backup));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("NSU: 99"), std::string::npos);
}

TEST_F(ACBrTEFDArquivos, CancelarDesfazSoOsNaoConfirmados)
{
    // Scripts for the same command queue up: the first CRT takes NSU 1 and the second NSU 2.
    // Neither is confirmed, so both are undone, in the order they were made.
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(Aprovada("1", "1000")));
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(Aprovada("2", "500")));
    ASSERT_TRUE(tef.CRT(10, "01"));
    ASSERT_TRUE(tef.CRT(5, "01"));
    std::vector<std::string> canceladas;
    tef.OnDepoisCancelarTransacoes = [&](TACBrTEFDRespostasPendentes& p) {
        for (int i = 0; i < p.Count(); ++i)
            canceladas.push_back(p[i].NSU);
    };
    EXPECT_TRUE(tef.CancelarTransacoesPendentes());
    EXPECT_EQ(canceladas, (Linhas{"1", "2"}));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
}

class ACBrTEFDArquivosTabela : public AmbienteWindows {};

TEST_F(ACBrTEFDArquivosTabela, CadaGerenciadorDeArquivosTemSuasPastas)
{
    TACBrTEFDArquivosGP a;
    ASSERT_TRUE(ACBrTEFD_ArquivosDoGP(gpPayGo, a));
    EXPECT_EQ(a.Requisicao, "C:\\PAYGO\\req\\intpos.001");
    ASSERT_TRUE(ACBrTEFD_ArquivosDoGP(gpGoodCard, a));
    EXPECT_EQ(a.Status, "C:\\good\\getstat.dat");
    ASSERT_TRUE(ACBrTEFD_ArquivosDoGP(gpTicketCar, a));
    EXPECT_EQ(a.Status, "C:\\TCS\\RX\\INTTCS.RET");
    // False marks a manager that has no exchange folders; these are reached by other means.
    EXPECT_FALSE(ACBrTEFD_ArquivosDoGP(gpCliSiTef, a));
    EXPECT_FALSE(ACBrTEFD_ArquivosDoGP(gpCappta, a));
    TACBrTEFD tef(nullptr);
    // The refused call leaves the object usable: the next line initialises it with another
    // manager.
    EXPECT_THROW(tef.Inicializar(gpNenhum), EACBrTEFDErro);
    tef.Inicializar(gpCappta);  // a local service: the library binding
    EXPECT_TRUE(tef.Inicializado());
}

// The emulator is declared before tef and so outlives it, and DefinirAPI runs before each test
// picks its manager with Inicializar.
class ACBrTEFDEmuladorTeste : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        tef.DefinirAPI(&emu);
    }
    void TearDown() override { Relogio::Definir(nullptr); }
    RelogioDeTeste relogio{EncodeDate(2026, 12, 14)};
    TACBrTEFDEmulador emu;
    TACBrTEFD tef{nullptr};
};

TEST_F(ACBrTEFDEmuladorTeste, VoltarAoMenuRepeteDoPrimeiroMenuECampoNaoDigitadoCancela)
{
    using E = TACBrTEFDEmulador;
    TACBrTEFDResposta aprovada;
    aprovada.NSU = "55";
    aprovada.Rede = "CIELO";
    // The approval comes only after both prompts, the menu and then the field, have been answered.
    emu.Roteiro("CRT", E::Aprovada(aprovada, {E::Menu("Forma", {"Debito", "Credito"}),
                                              E::Campo("Forneca o numero de parcelas", 1, 2, tcString)}));
    int campos = 0;
    tef.TEFCliSiTef.OnExibeMenu = [](const std::string&, const std::vector<std::string>&, int& i, bool&) { i = 1; };
    tef.TEFCliSiTef.OnObtemCampo = [&](const std::string&, int, int, int, TACBrTEFDCliSiTefTipoCampo, std::string& r,
                                       bool& d, bool& v) {
        // On the first call v is true and d false, so the flow returns to the menu. On the second
        // v is false and d true, and "3" is accepted.
        v = ++campos == 1;  // first time back to the menu
        d = !v;
        r = "3";
    };
    tef.Inicializar(gpCliSiTef);
    tef.TEFCliSiTef.OperacaoCRT = 3;
    ASSERT_TRUE(tef.CRT(30, "01"));
    EXPECT_EQ(campos, 2);
    ASSERT_EQ(emu.Respostas().size(), 4u);  // menu, field (back), menu, field
    EXPECT_EQ(emu.Chamadas().back().operacaoCRT, 3);
    // The scripted answer sets no amount, so the 30 can only come from the CRT call.
    EXPECT_DOUBLE_EQ(tef.RespostasPendentes()[0].ValorTotal, 30);

    emu.Roteiro("CRT", E::Aprovada(aprovada, {E::Campo("Senha", 4, 4, tcStringMask)}));
    // Neither typed nor back means the operator gave up: the sale is cancelled, and the one still
    // pending is the earlier sale.
    tef.TEFCliSiTef.OnObtemCampo = [](const std::string&, int, int, int, TACBrTEFDCliSiTefTipoCampo, std::string&,
                                      bool& d, bool&) { d = false; };
    EXPECT_FALSE(tef.CRT(30, "01"));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 1);
}

TEST_F(ACBrTEFDEmuladorTeste, EsperaDoCartaoBloqueiaOTecladoEParaQuandoPedido)
{
    using E = TACBrTEFDEmulador;
    emu.Roteiro("CRT", E::Aprovada({}, {E::Cartao(10)}));
    std::vector<bool> bloqueios;
    tef.OnBloqueiaMouseTeclado = [&](bool b, bool&) { bloqueios.push_back(b); };
    int voltas = 0;
    // The third turn asks to stop, which ends the card wait and makes CRT return false.
    tef.OnAguardaResp = [&](const std::string& arq, int, bool& parar) {
        EXPECT_EQ(arq, "23");
        parar = ++voltas == 3;
    };
    tef.Inicializar(gpVeSPague);
    EXPECT_FALSE(tef.CRT(10, "01"));
    EXPECT_EQ(voltas, 3);
    // One block and one release: an interrupted wait must still give the keyboard back.
    EXPECT_EQ(bloqueios, (std::vector<bool>{true, false}));
}

TEST_F(ACBrTEFDEmuladorTeste, PendentesDoPayGoWebSaoAvaliadosPeloPrograma)
{
    TACBrTEFDResposta p;
    p.NSU = "777";
    // Queued before Inicializar, because that call looks for pending sales and asks the handler
    // about each. The status it stores in s is the one the emulator receives.
    emu.AdicionarPendente(p);
    tef.TEFPayGoWeb.OnAvaliarTransacaoPendente = [](int& s, const std::string&, const TACBrTEFDResposta&) {
        s = PWCNF_REV_MANU_AUT;
    };
    tef.Inicializar(gpPayGoWeb);
    ASSERT_EQ(emu.Resolvidas().size(), 1u);
    EXPECT_EQ(emu.Resolvidas()[0], std::make_pair(std::string("777"), PWCNF_REV_MANU_AUT));
}

TEST_F(ACBrTEFDEmuladorTeste, LeituraDiretaDoPinPadSoComOClientSiTef)
{
    // One value is queued. The refusal under gpPayGoWeb does not use it up, the first reading
    // under gpCliSiTef takes it, and the second finds none.
    emu.DadoPinPad("12345678909");
    // A non-empty start value shows that a refused reading clears the output.
    std::string dado = "antigo";
    tef.Inicializar(gpPayGoWeb);
    EXPECT_FALSE(tef.ObtemDadoPinPadDiretoEx(1, "", "", dado));
    EXPECT_EQ(dado, "");
    tef.Inicializar(gpCliSiTef);
    EXPECT_TRUE(tef.ObtemDadoPinPadDiretoEx(1, "", "", dado));
    EXPECT_EQ(dado, "12345678909");
    EXPECT_FALSE(tef.ObtemDadoPinPadDiretoEx(1, "", "", dado)) << "the customer typed nothing";
}

// No DefinirAPI here, so no emulator stands in for the library.
class ACBrTEFDEmuladorDesligado : public AmbienteWindows {};

TEST_F(ACBrTEFDEmuladorDesligado, SemBibliotecaOAtivoFalhaEATransacaoERecusada)
{
    TACBrTEFD tef(nullptr);
    std::string msg;
    tef.OnExibeMsg = [&](TACBrTEFDOperacaoMensagem, const std::string& m, int&) { msg = m; };
    // Initialising succeeds without the library. The lack shows on first use: ATV throws, while
    // CRT returns false and shows a message.
    tef.Inicializar(gpCliSiTef);
    EXPECT_THROW(tef.ATV(), EACBrTEFDErro);
    EXPECT_FALSE(tef.CRT(10, "01"));
    EXPECT_EQ(msg, "Gerenciador TEF não disponível nesta estação");
}

} // namespace
