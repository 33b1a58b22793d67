/*
 * Checks how rows of PARAM01_MODULO become the shell's vPar_ globals. The split of one MODULO text
 * is tested by itself; the other tests write rows to a test database, run the loader on it and
 * read the globals it left. Those globals outlive a load and a test, so an expected value has to
 * come from the latest load, its defaults included. The table is emptied before each test but not
 * between two loads of one test, so a test that wants a new set of rows deletes the old ones
 * itself.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "PrincipalDosServicos.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace shell;

namespace {

using TLinhas = std::vector<std::pair<std::string, std::string>>;  // MODULO, ENTRAR

class Param01ModuloCarregar : public AmbienteWindows {
protected:
    // One database serves the whole suite, so rows and schema changes stay until something undoes
    // them.
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        // These three globals feed the loader: the company name is the default of
        // vPar_NomeFantasia, and the two flags together switch off vPar_UsarCadVales. They are set
        // again here because a test may change them.
        vEmpresa = "ACME COMERCIO";
        vCfg_UsaBancoOffLine = false;
        vCfg_LOCAL_SERVER = false;
        banco->Conexao().ExecSQL("delete from PARAM01_MODULO");
    }
    // Adds the rows to those already in the table and then loads all of them. An empty list adds
    // nothing, so it reloads what is there.
    void Carregar(const TLinhas& linhas, bool homologacao = false)
    {
        TIBCQuery q(banco->Conexao());
        for (const auto& [modulo, entrar] : linhas) {
            q.SQL("insert into PARAM01_MODULO (MODULO, ENTRAR) values (:MODULO, :ENTRAR)");
            q.ParamByName("MODULO").AsString(modulo);
            q.ParamByName("ENTRAR").AsString(entrar);
            q.ExecSQL();
        }
        Param01Modulo_Carregar(banco->Conexao(), homologacao);
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    // The fixture object is built anew for each test, so no message box recorded in one test
    // counts in the next.
    GravadorMensagens gravador;
    PrincipalDosServicos principal;
};

} // namespace

// A text without an opening bracket is a name as a whole. One with a bracket needs a "|" to yield
// a name, and what stands between the first "|" and the closing bracket is the value, further bars
// included.
TEST(Param01Modulo_Separar, NomeEValorDaLinha)
{
    const struct { const char* modulo; const char* nome; const char* valor; } casos[] = {
        {"Venda_TipoComissao", "Venda_TipoComissao", ""},       // plain: the whole field, no value
        {"[Venda_TipoComissao|2]", "Venda_TipoComissao", "2"},
        {"[NomeFantasia|Loja|Centro]", "NomeFantasia", "Loja|Centro"},  // only the first "|" splits
        {"[Venda_PedidoConfirmacaoEmail|]", "Venda_PedidoConfirmacaoEmail", ""},
        {"[Fidelidade]", "", ""},                                // no "|": names nothing
        {"[", "", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modulo);
        const TParam01Modulo_Linha l = Param01Modulo_Separar(c.modulo);
        EXPECT_EQ(l.Nome, c.nome);
        EXPECT_EQ(l.Valor, c.valor);
    }
}

TEST_F(Param01ModuloCarregar, TabelaVaziaDeixaOsPadroes)
{
    // Values a row changed in an earlier load go back to their defaults.
    Carregar({{"[Venda_TipoComissao|7]", "S"}, {"Clie01_ConfInf", "N"}});
    // Proves that the row was applied; otherwise the 3 expected below could simply be a default
    // that never changed.
    ASSERT_EQ(vPar_Venda_TipoComissao, 7);
    // Needed because the next call only adds rows: with the old ones still there, the 7 would be
    // loaded again.
    banco->Conexao().ExecSQL("delete from PARAM01_MODULO");
    Carregar({});

    EXPECT_EQ(vPar_Venda_TipoComissao, 3);
    EXPECT_EQ(vPar_Venda_ValePresente_VlMin, Currency(15));
    EXPECT_EQ(vPar_Venda_ValePresente_VlMAx, Currency(1000));
    EXPECT_EQ(vPar_Venda_ValePresente_ValQtDias, 30);
    EXPECT_EQ(vPar_Fidelidade_VlPorBonus, Currency(30));
    EXPECT_EQ(vPar_Fidelidade_VlVndPorBonus, Currency(1500));
    EXPECT_EQ(vPar_Fidelidade_ValQtMeses, 6);
    EXPECT_TRUE(vPar_GRADE_CONS_LOJAS);  // forced while GRADE_UNICA is off
    EXPECT_TRUE(vPar_Clie01_ConfInf);
    EXPECT_TRUE(vPar_Prod01AlteraPrecoRecent);
    EXPECT_TRUE(vPar_NaoCalcularCustoNoPedCompra);
    EXPECT_TRUE(vPar_FrmFechaValores_PedirSenhaDoGerente);
    EXPECT_FALSE(vPar_Fidelidade);
    EXPECT_FALSE(vPar_DesabilitarValidacaoDeEAN);
    EXPECT_EQ(vPar_NomeFantasia, "ACME COMERCIO");  // the company name
    EXPECT_EQ(vPar_Qtda01EstoqueQtCasas, 2);
    EXPECT_TRUE(vConsignacaoAtiva);
    EXPECT_TRUE(vRelResumoComFreteETroca);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Param01ModuloCarregar, FlagSoComSMaiusculoEValoresDaParteEntreColchetes)
{
    Carregar({
        {"Venda_Duplicar", "S"},
        {"Fidelidade", "s"},                          // lower case is off
        {"Clie01_ConfInf", ""},                       // default true, any other content is off
        {"[GRADE_UNICA|x]", "S"},                     // a bracketed flag takes ENTRAR too
        {"[GRADE_CONS_LOJAS|]", "N"},
        {"[NomeFantasia|Loja do Centro]", "N"},       // values ignore ENTRAR
        {"[Venda_TipoComissao|2]", ""},
        {"[Venda_ValePresente_VlMin|1.234,56]", ""},  // thousands separator dropped
        {"[Venda_ValePresente_ValQtDias|1.000,9]", ""},  // cut at the decimal separator
        {"[Fidelidade_ValQtMeses|doze]", ""},         // not a number
        {"[Fidelidade_VlPorBonus|trinta]", ""},
        {"[Usuario_SenhaExpirarQtMeses|3]", ""},
        {"[servidor_http|http://192.0.2.1:8080/api]", ""},
        {"Desconhecido", "S"},                        // other names are ignored
        {"venda_f5pedido", "S"},                      // names are compared with their case
    });

    EXPECT_TRUE(vPar_Venda_Duplicar);
    EXPECT_FALSE(vPar_Fidelidade);
    // The default is true, so false shows that a row with an empty ENTRAR is applied and not
    // skipped.
    EXPECT_FALSE(vPar_Clie01_ConfInf);
    EXPECT_TRUE(vPar_GRADE_UNICA);
    // GRADE_UNICA is on in this load, so the N of the row stands; with it off, the forced value
    // would win.
    EXPECT_FALSE(vPar_GRADE_CONS_LOJAS);  // no longer forced
    EXPECT_EQ(vPar_NomeFantasia, "Loja do Centro");
    EXPECT_EQ(vPar_Venda_TipoComissao, 2);
    // The raw number counts ten-thousandths: "1.234,56" becomes 1234.56, and times 10000 that is
    // 12345600.
    EXPECT_EQ(vPar_Venda_ValePresente_VlMin, Currency::DeBruto(12345600));
    // The dot is dropped and the text cut at the comma, so "1.000,9" gives 1000; rounding would
    // give 1001.
    EXPECT_EQ(vPar_Venda_ValePresente_ValQtDias, 1000);
    // Zero and not the default 6: a row that names the parameter replaces the default even when
    // its text is no number. The money value below goes from 30 to zero in the same way.
    EXPECT_EQ(vPar_Fidelidade_ValQtMeses, 0);
    EXPECT_EQ(vPar_Fidelidade_VlPorBonus, Currency());
    EXPECT_EQ(vPar_Usuario_SenhaExpirarQtMeses, 3);
    EXPECT_EQ(vPar_servidor_http, "http://192.0.2.1:8080/api");
    EXPECT_FALSE(vPar_Venda_F5Pedido);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Param01ModuloCarregar, LinhaSimplesDeUmValorDaZeroEUltimaLinhaVence)
{
    Carregar({{"Venda_TipoComissao", "S"}});  // no value part
    // The default is 3, so 0 shows that the plain row was taken, with its empty value read as
    // zero.
    EXPECT_EQ(vPar_Venda_TipoComissao, 0);

    // Same name twice: the later of the rows read wins (PRIMARY KEY-free table, read in insertion order). Only a
    // table nothing was ever deleted from keeps that order: deleted rows leave room that later rows may take.
    banco = BancoDeTeste::Novo();
    Carregar({{"[Venda_ValeDiaVencto|5]", ""}, {"[Venda_ValeDiaVencto|9]", ""}});
    EXPECT_EQ(vPar_Venda_ValeDiaVencto, 9);
}

TEST_F(Param01ModuloCarregar, QuatroNomesSoNaFormaSimples)
{
    // The load runs with homologacao on, so Prod01ConsultaHomologa stays false because of the
    // brackets and not because of that argument.
    Carregar({{"[CONF_TRANSF|1]", "S"}, {"[ConfTransf_PorItem|1]", "S"}, {"[PreTransferencia|1]", "S"},
              {"[Prod01ConsultaHomologa|1]", "S"}},
             true);
    EXPECT_FALSE(vPar_CONF_TRANSF);
    EXPECT_FALSE(vPar_ConfTransf_PorItem);
    EXPECT_FALSE(vPar_PreTransferencia);
    EXPECT_FALSE(vPar_Prod01ConsultaHomologa);

    banco->Conexao().ExecSQL("delete from PARAM01_MODULO");
    Carregar({{"CONF_TRANSF", "S"}, {"ConfTransf_PorItem", "S"}, {"PreTransferencia", "S"},
              {"Prod01ConsultaHomologa", "S"}},
             true);
    EXPECT_TRUE(vPar_CONF_TRANSF);
    EXPECT_TRUE(vPar_ConfTransf_PorItem);
    EXPECT_TRUE(vPar_PreTransferencia);
    EXPECT_TRUE(vPar_Prod01ConsultaHomologa);
}

TEST_F(Param01ModuloCarregar, ConsultaHomologaSoComACaixaDeHomologacao)
{
    // The same plain row gives true when the argument is true, as the test above shows; here only
    // the argument differs.
    Carregar({{"Prod01ConsultaHomologa", "S"}}, false);
    EXPECT_FALSE(vPar_Prod01ConsultaHomologa);
}

TEST_F(Param01ModuloCarregar, ValoresForcadosDepoisDasLinhas)
{
    Carregar({
        {"ParticConsultaCnpjCpfNaReceita", "N"},
        {"Prod01Refe_CriarPorComp", "S"},            // switched off: no list
        {"TpNegAutoEscola", "S"},
        {"Venda_AguardarConfirmacaoPrecoMenorQueCadastro", "S"},
        {"[Venda_NFeComDescontoSimuladoPor|2]", ""},
    });
    // True in spite of the N in its row: the loader sets this one after the rows are read.
    EXPECT_TRUE(vPar_ParticConsultaCnpjCpfNaReceita);
    EXPECT_FALSE(vPar_Prod01Refe_CriarPorComp);
    // No row names vPar_VendaComNFe or the flag checked next; both are derived from other rows.
    // The second load lacks those rows, and there vPar_VendaComNFe is false again.
    EXPECT_TRUE(vPar_VendaComNFe);
    EXPECT_TRUE(vPar_Venda_AguardarConfirmacaoPrecoMenor);
    // The number in the row ends up as a flag: 2 gives false here and 1 gives true in the second
    // load.
    EXPECT_FALSE(vPar_Venda_NFeComDescontoSimuladoPor);

    banco->Conexao().ExecSQL("delete from PARAM01_MODULO");
    Carregar({{"Prod01Refe_CriarPorComp", "S"}, {"[Prod01Refe_CriarPorCompList|COR;TAM]", ""},
              {"[Venda_NFeComDescontoSimuladoPor|1]", ""}});
    EXPECT_TRUE(vPar_Prod01Refe_CriarPorComp);
    EXPECT_TRUE(vPar_Venda_NFeComDescontoSimuladoPor);
    EXPECT_FALSE(vPar_VendaComNFe);
}

TEST_F(Param01ModuloCarregar, ValoresDoPerfilDaEmpresa)
{
    // The table is empty, so whatever differs from the usual defaults comes from the profile
    // alone.
    principal.vEmpresaIni = "ZUV";
    Carregar({});
    EXPECT_TRUE(vPar_Fidelidade);  // the profile's default, a row can still turn it off
    EXPECT_FALSE(vEmpresaValidaTpDoc13);
    Carregar({{"Fidelidade", "N"}});
    EXPECT_FALSE(vPar_Fidelidade);

    banco->Conexao().ExecSQL("delete from PARAM01_MODULO");
    principal.vEmpresaIni = "GXQ";
    Carregar({{"Venda_AguardarConfirmacaoPrecoMenorQueCadastro", "S"}});
    // With this profile the row sets the flag of its own name. Without it, the same row sets
    // vPar_Venda_AguardarConfirmacaoPrecoMenor instead, as the forced values test shows.
    EXPECT_TRUE(vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro);
    EXPECT_FALSE(vPar_Venda_AguardarConfirmacaoPrecoMenor);

    const struct { const char* perfil; bool tpDoc13, obsTransf, freteETroca; } casos[] = {
        {"KZQ", true, false, true}, {"YQZ", true, false, true}, {"KWX", false, true, true},
        {"XZK", false, false, false}, {"ABC", false, false, true},
    };
    // The row of the load above stays in the table for each case, so the differences come from the
    // profile. The order also shows that a value set for one profile is cleared for the next:
    // tpDoc13 is true for YQZ and false for KWX.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        principal.vEmpresaIni = c.perfil;
        Carregar({});
        EXPECT_EQ(vEmpresaValidaTpDoc13, c.tpDoc13);
        EXPECT_EQ(vTransfObsObrigatoria, c.obsTransf);
        EXPECT_EQ(vRelResumoComFreteETroca, c.freteETroca);
    }
}

TEST_F(Param01ModuloCarregar, EstacaoOffLineNoBancoLocalSemCadastroDeVales)
{
    const TLinhas vales = {{"UsarCadVales", "S"}};
    // Both flags must be on for the row to be overruled; the second load below turns off just one
    // of them and the row counts again.
    vCfg_UsaBancoOffLine = true;
    vCfg_LOCAL_SERVER = true;
    Carregar(vales);
    EXPECT_FALSE(vPar_UsarCadVales);

    // Off-line mode on the head office's database keeps the row's value.
    banco->Conexao().ExecSQL("delete from PARAM01_MODULO");
    vCfg_LOCAL_SERVER = false;
    Carregar(vales);
    EXPECT_TRUE(vPar_UsarCadVales);
}

TEST_F(Param01ModuloCarregar, TabelaQueNaoAbreMostraAMensagemEFicaNosPadroes)
{
    Carregar({{"[Venda_TipoComissao|8]", ""}});
    ASSERT_EQ(vPar_Venda_TipoComissao, 8);
    // With the column renamed, the loader's query cannot open, although the row with the 8 is
    // still in the table.
    banco->Conexao().ExecSQL("alter table PARAM01_MODULO alter column ENTRAR to ENTRAR_X");
    Param01Modulo_Carregar(banco->Conexao(), false);
    // Put back before the checks, because a failed ASSERT leaves the test at once and the suite's
    // database would keep the renamed column.
    banco->Conexao().ExecSQL("alter table PARAM01_MODULO alter column ENTRAR_X to ENTRAR");

    // The row says 8 and the last load left 8, so 3 shows that the defaults are set before the
    // table is read.
    EXPECT_EQ(vPar_Venda_TipoComissao, 3);
    EXPECT_FALSE(vPar_GRADE_CONS_LOJAS);  // forced only after the last row
    // Stops here when nothing was recorded, since the checks below need a last message to look at.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível carregar algumas informações de parametros,\n\r"
              "seu banco de dados pode não estar atualizado, o sistema pode\n\r"
              "funcionar de maneira incorreta, informe a equipe de suporte!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
}
