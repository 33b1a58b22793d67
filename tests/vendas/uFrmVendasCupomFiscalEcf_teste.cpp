/*
 * Drives the opening of a fiscal coupon, the cancelling of one left open and the cash drawer
 * against an emulated fiscal printer, then checks what was sent, asked and stored. A test first
 * sets the station configuration and queues printer failures and user answers, then calls the
 * sales function, and last reads the command log, the recorded message boxes or the database. The
 * mark cupomAberto goes into the coupon calls and comes back changed by them. Configuration and
 * hooks are globals shared with the code under test, so the fixture prepares them before each
 * test.
 */
#include "vendas/uFrmVendasCupomFiscalEcf.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "vendas/GanchosVendas.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace vendas;
using Nomes = std::vector<std::string>;

const char* const kNaoResponde = "Impressora não responde. Tentar novamente?";

// The sales screen of store 01 on 14.03.2026 on a fiscal-printer station in TEF homologation.
class CupomFiscalEcf : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base fixture comes first. The hooks are then saved before one is replaced, so that
        // TearDown can put back the real set.
        ComOsMestres::SetUp();
        ganchos = VendasGanchos();
        // The lambda reads the member when it is called, so a test can switch homologation at any
        // point by assigning homologado.
        VendasGanchos().TefHomologado = [this] { return homologado; };
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
    }
    void TearDown() override
    {
        // The replaced hook holds a pointer to this fixture and would dangle after the test if it
        // stayed in the global set.
        VendasGanchos() = ganchos;
        ComOsMestres::TearDown();
    }
    // The printer holds coupon 7 of order P7 open, as a stop left it.
    void CupomDeixadoAberto()
    {
        // The order and its fiscal record both carry number 000007, which has to match the coupon
        // the emulator opens below. That is how the tests can tell that the right sale was
        // cancelled.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA) values ('P7', '1', '000007', '14.03.2026', "
                         "'01')");
        mestre->Escrever("insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values ('P7', "
                         "1, '000007', 'N', 'RV')");
        // With the counter at 6 the next coupon becomes 7. The log is emptied afterwards so that
        // later checks see just the commands of the call under test.
        ecf.COO(6);
        ecf.AbreCupom("", "", "");
        ecf.EsquecerComandos();
    }

    TVendasGanchos ganchos;
    bool homologado = true;
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    TForm tela{nullptr};
    // Passed to the coupon functions, which set it on opening and clear it on cancelling. When a
    // call fails it keeps the value it had on entry.
    bool cupomAberto = false;
};

TEST_F(CupomFiscalEcf, SemImpressoraOuSemHomologacaoNadaAImpressora)
{
    // The first two rows have no fiscal printer, since only "S" counts as having one. The third
    // has a printer but lacks homologation. Opening must succeed in all three without touching the
    // printer.
    const struct {
        const char* caso;
        const char* possuiIf;
        bool homologado;
    } casos[] = {{"sem impressora", "N", true}, {"sem valor", "", true}, {"sem homologação", "S", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_POSSUI_IF = c.possuiIf;
        homologado = c.homologado;
        cupomAberto = false;
        EXPECT_TRUE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
        EXPECT_FALSE(cupomAberto);
        // The row with "S" is left out because cancelling does not depend on homologation: it
        // would talk to the printer and spoil the empty log expected below.
        if (std::string(c.possuiIf) != "S") {
            cupomAberto = true;
            EXPECT_TRUE(CupomFiscal_CancelarAberto(&tela, cupomAberto));
            shell::vCfg_POSSUI_GAVETA = true;
            Gaveta_Abrir(&tela);
        }
    }
    // Checked once after the loop, so a single command or message box from any row fails the test.
    EXPECT_TRUE(ecf.Comandos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CupomFiscalEcf, AbreOCupomEMarcaACaixa)
{
    ASSERT_TRUE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_TRUE(cupomAberto);
    EXPECT_TRUE(ecf.CupomAberto());
    // Check of the printer, open-coupon test, clock, coupon without customer.
    EXPECT_EQ(ecf.Nomes(), (Nomes{"PoucoPapel", "Estado", "TestaPodeAbrirCupom", "DataHora", "AbreCupom"}));
    EXPECT_EQ(ecf.Comandos().back().argumentos, (Nomes{"", "", ""}));
    // Already open: nothing more is sent.
    ecf.EsquecerComandos();
    // The mark from the first call is still true, so this call succeeds at once and even the paper
    // check is skipped.
    EXPECT_TRUE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_TRUE(ecf.Comandos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CupomFiscalEcf, CupomDeixadoAbertoECanceladoAntesComSuaVenda)
{
    CupomDeixadoAberto();
    ASSERT_TRUE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_TRUE(cupomAberto);
    // The counter runs 6, then 7 for the abandoned coupon, then 8. Cancelling uses up no number of
    // its own here.
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(ecf.COO(), 8);  // the new coupon
    // Compared with a plain opening, NumCupom and CancelaCupom come in after the open-coupon test
    // and before the clock. The new coupon must wait until the old one is gone.
    EXPECT_EQ(ecf.Nomes(), (Nomes{"PoucoPapel", "Estado", "TestaPodeAbrirCupom", "NumCupom", "CancelaCupom", "DataHora",
                                  "AbreCupom"}));
    // In the sale transaction, committed, with the user's code.
    EXPECT_EQ(mestre->Ler("select p.TIPO, a.CANCELADO, a.COD_USR from PEDI01 p join AC_ECF_PEDI01 a on a.PEDIDO = "
                          "p.PEDIDO where p.PEDIDO = 'P7'"),
              "Z|S|5");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CupomFiscalEcf, ImpressoraQueNaoAbrePerguntaERepete)
{
    // Sim, and the printer opens it.
    ecf.Falhar("AbreCupom", kImpressoraFiscal_NaoEmLinha);
    // Answers are queued before the call because the question comes up inside it. The failure set
    // above strikes once, so the second AbreCupom succeeds.
    gravador.Responder(core::tmbSim);
    ASSERT_TRUE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_TRUE(cupomAberto);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, kNaoResponde);
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_EQ(gravador.Ultima().altura, 220);

    // Sim, then Não: given up, the mark stays off.
    ecf.Reiniciar();
    // The first part left the mark set, and with it set the call would return true without trying
    // the printer.
    cupomAberto = false;
    gravador.Esquecer();
    // A count of -1 makes every AbreCupom fail. The first failure is answered Sim and the second
    // Não, which gives two questions and two attempts.
    ecf.Falhar("AbreCupom", kImpressoraFiscal_NaoEmLinha, -1);
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    EXPECT_FALSE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_FALSE(cupomAberto);
    EXPECT_EQ(gravador.Textos(), (Nomes{kNaoResponde, kNaoResponde}));
    const Nomes nomes = ecf.Nomes();
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "AbreCupom"), 2);

    // The next try first asks about that last failure; Sim reads the printer anew. Out of paper the printer takes
    // the command but prints nothing: asked as well.
    ecf.Reiniciar();
    gravador.Esquecer();
    ecf.Falhar("AbreCupom", kImpressoraFiscal_FimDePapel);
    // Sim goes to the question about the earlier failure, Não to the one raised by the lack of
    // paper.
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    EXPECT_FALSE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_EQ(gravador.Textos(), (Nomes{"Impressora Desligada ou Desconectada\r\nTenta novamente?", kNaoResponde}));
}

TEST_F(CupomFiscalEcf, ImpressoraComFaltaNaConferenciaNaoAbre)
{
    ecf.Papel(TPapelFiscal::Pouco);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto));
    EXPECT_EQ(gravador.Textos(), Nomes{"Pouco Papel.\r\r\nTenta novamente?"});
    // Não at the first check ends the call: neither the state nor the open-coupon test is asked
    // for.
    EXPECT_EQ(ecf.Nomes(), Nomes{"PoucoPapel"});
    EXPECT_FALSE(cupomAberto);
}

TEST_F(CupomFiscalEcf, CancelamentoQueFalhaAvisaEAbandona)
{
    CupomDeixadoAberto();
    ecf.Falhar("CancelaCupom", "Erro retornado pela impressora: Cancelamento não permitido");
    // A refused cancellation leaves by exception instead of returning false, so the caller cannot
    // go on with a sale while coupon 7 is still open.
    EXPECT_THROW(CupomFiscal_AbrirNaImpressora(&tela, cupomAberto), EAbort);
    EXPECT_FALSE(cupomAberto);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro durante o cancelamento da venda!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().largura, 500);
    const Nomes nomes = ecf.Nomes();
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "AbreCupom"), 0);
    // The order keeps type 1, so database and printer still agree that the sale stands.
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P7'"), "1");

    // The reset of the screen gives up the same way.
    gravador.Esquecer();
    // The failure set earlier was used up by the first cancellation and has to be set again.
    ecf.Falhar("CancelaCupom", "Erro retornado pela impressora: Cancelamento não permitido");
    cupomAberto = true;
    EXPECT_THROW(CupomFiscal_CancelarAberto(&tela, cupomAberto), EAbort);
    // The coupon is still open on the printer, so the mark must stay true.
    EXPECT_TRUE(cupomAberto);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro durante o cancelamento da venda!");
}

TEST_F(CupomFiscalEcf, CancelarAbertoNaReinicializacao)
{
    // Nothing open: the mark is cleared.
    cupomAberto = true;
    ASSERT_TRUE(CupomFiscal_CancelarAberto(&tela, cupomAberto));
    EXPECT_FALSE(cupomAberto);
    // The printer is asked whether a coupon is open even though the mark says so. With none found,
    // no CancelaCupom follows.
    EXPECT_EQ(ecf.Nomes(), (Nomes{"PoucoPapel", "Estado", "TestaPodeAbrirCupom"}));

    // A coupon left open is cancelled with its sale; homologation plays no part.
    homologado = false;
    CupomDeixadoAberto();
    cupomAberto = true;
    ASSERT_TRUE(CupomFiscal_CancelarAberto(&tela, cupomAberto));
    EXPECT_FALSE(cupomAberto);
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P7'"), "Z");
    EXPECT_TRUE(gravador.Caixas().empty());

    // Not answering: Sim reads again and goes on once it answers; Não gives up with the mark as it was.
    ecf.Falhar("PoucoPapel", kImpressoraFiscal_NaoEmLinha);
    // The failure hits the first command of the check and strikes once, so a single Sim is enough
    // to finish and clear the mark.
    cupomAberto = true;
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(CupomFiscal_CancelarAberto(&tela, cupomAberto));
    EXPECT_FALSE(cupomAberto);
    EXPECT_EQ(gravador.Textos(), Nomes{kNaoResponde});

    // From here the printer stays silent, so just Não can end the questions. The mark stays true
    // because nothing is known about the coupon.
    ecf.NaoResponder();
    cupomAberto = true;
    gravador.Esquecer();
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(CupomFiscal_CancelarAberto(&tela, cupomAberto));
    EXPECT_TRUE(cupomAberto);
    EXPECT_EQ(gravador.Textos(), Nomes{kNaoResponde});
}

TEST_F(CupomFiscalEcf, GavetaSoComAConfiguracaoDaEstacao)
{
    // Both settings are needed: a printer without a drawer and a drawer without a printer must
    // each send nothing.
    const struct {
        const char* possuiIf;
        bool gaveta;
        Nomes enviado;
    } casos[] = {
        {"S", true, {"GavetaAberta", "AbreGaveta"}},
        {"S", false, {}},
        {"N", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.possuiIf) + (c.gaveta ? " com gaveta" : " sem gaveta"));
        // Besides the log this closes the drawer. Without it the second row would find the drawer
        // still open from the first.
        ecf.Reiniciar();
        shell::vCfg_POSSUI_IF = c.possuiIf;
        shell::vCfg_POSSUI_GAVETA = c.gaveta;
        Gaveta_Abrir(&tela);
        EXPECT_EQ(ecf.Nomes(), c.enviado);
        EXPECT_EQ(ecf.GavetaAbertaAgora(), !c.enviado.empty());
    }
    // Already open: only its state is read.
    shell::vCfg_POSSUI_IF = "S";
    // The last row left the drawer setting on and the drawer closed, so this call opens it and the
    // next one finds it open.
    Gaveta_Abrir(&tela);
    ecf.EsquecerComandos();
    Gaveta_Abrir(&tela);
    EXPECT_EQ(ecf.Nomes(), Nomes{"GavetaAberta"});
}

} // namespace
