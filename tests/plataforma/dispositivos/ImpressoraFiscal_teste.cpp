#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include <gtest/gtest.h>

namespace {

using Nomes = std::vector<std::string>;

class Emulador : public testing::Test {
protected:
    // The message the printer raised for the call; empty when it ran.
    template <class F>
    static std::string Recusa(F&& f)
    {
        try {
            f();
        } catch (const EImpressoraFiscal& e) {
            return e.Message();
        }
        return {};
    }

    TImpressoraFiscalEmuladorEscopo escopo;
    TImpressoraFiscalEmulador& ecf = *escopo;
};

TEST_F(Emulador, CupomAbreUmaVezECancelaSoOAbertoOuOUltimo)
{
    ecf.COO(41);
    ecf.AbreCupom("123.456.789-09", "MARIA", "RUA A, 1");
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(ecf.NumCupom(), 42);
    EXPECT_EQ(ecf.Comandos().front(), (TComandoFiscal{"AbreCupom", {"123.456.789-09", "MARIA", "RUA A, 1"}}));
    // A second coupon while one is open, or the test before it, is refused with the printer's own words.
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), kImpressoraFiscal_CupomAberto);
    EXPECT_EQ(Recusa([&] { ecf.TestaPodeAbrirCupom(); }), kImpressoraFiscal_CupomAberto);
    EXPECT_EQ(ecf.NumCupom(), 42);

    ecf.CancelaCupom();
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(ecf.CupomCancelado(), 42);
    EXPECT_EQ(Recusa([&] { ecf.TestaPodeAbrirCupom(); }), "");
    // Nothing left to cancel: the last coupon already was.
    EXPECT_NE(Recusa([&] { ecf.CancelaCupom(); }), "");

    // A report after a coupon is the last document: the coupon before it can no longer be cancelled.
    ecf.AbreCupom("", "", "");
    ecf.CancelaCupom();
    ecf.AbreCupom("", "", "");
    ecf.CupomAberto(false);  // closed by the sale
    ecf.AbreRelatorioGerencial(1);
    ecf.FechaRelatorio();
    EXPECT_NE(Recusa([&] { ecf.CancelaCupom(); }), "");
    EXPECT_EQ(ecf.CupomCancelado(), 43);
    EXPECT_EQ(ecf.Nomes(), (Nomes{"AbreCupom", "NumCupom", "AbreCupom", "TestaPodeAbrirCupom", "NumCupom",
                                  "CancelaCupom", "TestaPodeAbrirCupom", "CancelaCupom", "AbreCupom", "CancelaCupom",
                                  "AbreCupom", "AbreRelatorioGerencial", "FechaRelatorio", "CancelaCupom"}));
}

TEST_F(Emulador, PapelNasLeiturasENosDocumentos)
{
    const struct {
        TPapelFiscal papel;
        bool pouco;
        const char* recusa;
    } casos[] = {
        {TPapelFiscal::Normal, false, ""},
        {TPapelFiscal::Pouco, true, ""},  // little paper still prints
        {TPapelFiscal::Fim, false, kImpressoraFiscal_FimDePapel},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.papel));
        ecf.Reiniciar();
        ecf.Papel(c.papel);
        bool pouco = false;
        EXPECT_EQ(Recusa([&] { pouco = ecf.PoucoPapel(); }), c.recusa);
        EXPECT_EQ(pouco, c.pouco);
        EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), c.recusa);
        EXPECT_EQ(ecf.CupomAberto(), std::string(c.recusa).empty());
        EXPECT_EQ(ecf.COO(), std::string(c.recusa).empty() ? 1 : 0);
    }
}

TEST_F(Emulador, FalhasRoteirizadasPorComandoEPorVezes)
{
    ecf.Falhar("AbreCupom", "Erro retornado pela impressora: X", 2);
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "Erro retornado pela impressora: X");
    EXPECT_EQ(Recusa([&] { ecf.PoucoPapel(); }), "");  // other commands are not touched
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "Erro retornado pela impressora: X");
    EXPECT_FALSE(ecf.CupomAberto());  // a refused command changes nothing
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "");
    EXPECT_TRUE(ecf.CupomAberto());

    // Not answering: every command and reading, until it answers again; all were received.
    ecf.EsquecerComandos();
    ecf.NaoResponder();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Recusa([&] { ecf.GavetaAberta(); }), kImpressoraFiscal_NaoEmLinha);
    EXPECT_EQ(Recusa([&] { ecf.CancelaCupom(); }), kImpressoraFiscal_NaoEmLinha);
    EXPECT_TRUE(ecf.CupomAberto());
    ecf.Responder();
    EXPECT_EQ(Recusa([&] { ecf.CancelaCupom(); }), "");
    EXPECT_EQ(ecf.Nomes(), (Nomes{"GavetaAberta", "GavetaAberta", "GavetaAberta", "CancelaCupom", "CancelaCupom"}));

    // A fault for any command is used by the next one, whichever it is.
    ecf.Falhar("", "Y");
    EXPECT_EQ(Recusa([&] { ecf.NumCupom(); }), "Y");
    EXPECT_EQ(Recusa([&] { ecf.NumCupom(); }), "");
}

TEST_F(Emulador, GavetaERelatorio)
{
    EXPECT_FALSE(ecf.GavetaAberta());
    ecf.AbreGaveta();
    EXPECT_TRUE(ecf.GavetaAberta());
    ecf.FecharGaveta();
    EXPECT_FALSE(ecf.GavetaAbertaAgora());

    EXPECT_NE(Recusa([&] { ecf.LinhaRelatorioGerencial("sem relatorio", 1); }), "");
    ecf.AbreRelatorioGerencial(1);
    ecf.LinhaRelatorioGerencial("LINHA 1", 1);
    ecf.LinhaRelatorioGerencial("LINHA 2", 1);
    ecf.FechaRelatorio();
    ecf.FechaRelatorio();  // none open: nothing happens
    EXPECT_EQ(ecf.Relatorio(), (Nomes{"LINHA 1", "LINHA 2"}));
    EXPECT_EQ(ecf.COO(), 1);
    EXPECT_EQ(ecf.Comandos()[5], (TComandoFiscal{"LinhaRelatorioGerencial", {"LINHA 1", "1"}}));
    ecf.DefinirDataHora(46000.5);
    EXPECT_DOUBLE_EQ(ecf.DataHora(), 46000.5);
}

// Another printer of the process in place of the emulator.
class Outra : public TImpressoraFiscalEmulador {};

TEST(ImpressoraFiscal_Atual, EmuladorSalvoOutraDefinidaEEscopoReinicia)
{
    Outra outra;
    {
        TImpressoraFiscalEmuladorEscopo escopo;
        EXPECT_EQ(&ImpressoraFiscal_Atual(), &ImpressoraFiscal_Emulador());
        ImpressoraFiscal_Definir(&outra);
        EXPECT_EQ(&ImpressoraFiscal_Atual(), &outra);
        ImpressoraFiscal_Emulador().AbreCupom("", "", "");
        ImpressoraFiscal_Definir(nullptr);
        EXPECT_EQ(&ImpressoraFiscal_Atual(), &ImpressoraFiscal_Emulador());
        ImpressoraFiscal_Definir(&outra);
    }
    // The scope's end: the emulator again, just switched on.
    EXPECT_EQ(&ImpressoraFiscal_Atual(), &ImpressoraFiscal_Emulador());
    EXPECT_FALSE(ImpressoraFiscal_Emulador().CupomAberto());
    EXPECT_TRUE(ImpressoraFiscal_Emulador().Comandos().empty());
}

} // namespace
