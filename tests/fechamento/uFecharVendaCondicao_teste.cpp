// uFecharVendaCondicao_teste.cpp - the condition code left by the cashier and the pick both closings share.
#include "fechamento/uFecharVendaCondicao.h"
#include "VendaDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>
#include <string>

using namespace fechamento;

TEST(Condicao_CodigoSaida, MesmaLimparOuEscolherComZeros)
{
    const struct { const char* texto; const char* anterior; TCondicaoCodigo::TAcao acao; const char* codigo; } casos[] = {
        {" 01 ", "01", TCondicaoCodigo::Mesma, ""},      // spaces typed around the accepted code
        {"", "", TCondicaoCodigo::Mesma, ""},            // nothing before, nothing now: no search opened
        {"  ", "01", TCondicaoCodigo::Limpar, ""},       // cleared
        {"1", "", TCondicaoCodigo::Escolher, "01"},      // padded to the column
        {"7", "07", TCondicaoCodigo::Escolher, "07"},    // the padded code is the pick's to keep
        {"123", "", TCondicaoCodigo::Escolher, "123"},   // longer than the column: left for the pick to refuse
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + "|" + c.anterior);
        const TCondicaoCodigo r = Condicao_CodigoSaida(c.texto, c.anterior);
        EXPECT_EQ(r.Acao, c.acao);
        EXPECT_EQ(r.Codigo, c.codigo);
    }
}

class CondicaoEscolha : public VendaDeTeste::Venda {
protected:
    static void SetUpTestSuite()
    {
        VendaDeTeste::Venda::SetUpTestSuite();
        modelo->Conexao().ExecSQL("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PRIMEIRA, PERCENTUAL) "
                                  "values ('001', '09', 'MULTIPLA', 99, 0, 5, 2.5)");
    }
    TCondicaoEscolha Escolher(const std::string& codigo, const std::string& anterior = "", bool promocao = false)
    {
        return Condicao_Escolher({"001", codigo, codigo, anterior, promocao}, shell::DMMaster->cdsCOND01,
                                 [&](const std::string& a, const std::string& c) {
                                     ++aberturas;
                                     return Condicao_Abrir(a, c);
                                 },
                                 dialogos);
    }
    int aberturas = 0;
    TCondicaoDialogos dialogos;
};

TEST_F(CondicaoEscolha, CodigoConhecidoDesconhecidoOuMantido)
{
    TCondicaoEscolha r = Escolher("01");
    ASSERT_EQ(r.Resultado, TCondicaoEscolha::Escolhida);
    EXPECT_EQ(r.Cond.fDescr, "A VISTA");
    EXPECT_FALSE(r.AcrescimoDevido);
    EXPECT_EQ(Escolher("02").Resultado, TCondicaoEscolha::NaoEncontrada);
    // A code longer than the column never reaches the database.
    aberturas = 0;
    EXPECT_EQ(Escolher("123").Resultado, TCondicaoEscolha::NaoEncontrada);
    EXPECT_EQ(aberturas, 0);
    // The condition already accepted is kept as it is.
    EXPECT_EQ(Escolher("01", "01").Resultado, TCondicaoEscolha::Mantida);
    EXPECT_EQ(aberturas, 0);
}

TEST_F(CondicaoEscolha, SemCodigoPesquisaEDesistirNaoEscolhe)
{
    int pesquisas = 0;
    dialogos.Pesquisar = [&](TClientDataSet&) { return ++pesquisas, false; };
    EXPECT_EQ(Escolher("").Resultado, TCondicaoEscolha::Desistiu);
    EXPECT_EQ(pesquisas, 1);
    dialogos.Pesquisar = [&](TClientDataSet& c) { return c.Locate("CONDICAO", TValor("09")); };
    const TCondicaoEscolha r = Escolher("");
    ASSERT_EQ(r.Resultado, TCondicaoEscolha::Escolhida);
    EXPECT_EQ(r.Cond.fCondicao, "09");
}

TEST_F(CondicaoEscolha, AcrescimoDaMultiplaSoNaPromocaoEComSuaResposta)
{
    EXPECT_FALSE(Escolher("09").AcrescimoDevido);
    TCondicaoEscolha r = Escolher("09", "", true);
    ASSERT_TRUE(r.AcrescimoDevido);
    EXPECT_DOUBLE_EQ(r.Percentual, 2.5);
    // Cancelled: the condition's own surcharge stays; confirmed: the calculator's.
    dialogos.AcrescimoPerguntar = [](Currency, double&) { return false; };
    EXPECT_FALSE(Condicao_AcrescimoConfirmar(r, Currency::Ler("100"), dialogos));
    EXPECT_DOUBLE_EQ(r.Percentual, 2.5);
    dialogos.AcrescimoPerguntar = [](Currency b, double& p) { return p = b == Currency::Ler("100") ? 4 : 0, true; };
    EXPECT_TRUE(Condicao_AcrescimoConfirmar(r, Currency::Ler("100"), dialogos));
    EXPECT_DOUBLE_EQ(r.Percentual, 4);
}
