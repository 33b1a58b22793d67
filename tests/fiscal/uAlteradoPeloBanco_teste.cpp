/*
 * Checks that data changed directly in the database is told apart from data the program wrote
 * itself. PeloPrograma applies SQL as the program's own work and ForaDoPrograma applies it as an
 * outside change; the tests then ask TAlteradoPeloBanco whether a value, a row or a deletion is
 * marked. The steps of a test share one database and globals such as vEcf_Codigo and vCfg_LOJA, so
 * the order of the writes is part of what a test proves. The last tests cover the store's CNPJ,
 * the stock column name, the marked text field, the fiscal menu and a failing query.
 */
#include "fiscal/uAlteradoPeloBanco.h"
#include "fiscal/MenuFiscalEstoque.h"
#include "fiscal/ArquivosPafDeTeste.h"
#include "fiscal/uFrmMenuFiscal.h"
#include <functional>

namespace uAlteradoPeloBanco_teste {

using namespace fiscal;

class AlteradoPeloBanco : public ArquivosPaf {
protected:
    // One checker serves a whole test, so an answer given before a write must not be kept and
    // repeated after it.
    TAlteradoPeloBanco checar;
    // The day asked of the daily printer checks; dia + 1 serves further down as a day without a
    // mark.
    const TDateTime dia = EncodeDate(2026, 3, 13);
};

// Takes three steps per column: unmarked at the start, still unmarked after the program's own
// update, marked after an outside one. Nothing is undone between cases, so the first check of a
// case also shows that an earlier mark, say on DESCR, does not leak into UN.
TEST_F(AlteradoPeloBanco, SoAMudancaSemUsuarioMarca)
{
    const struct {
        const char* nome;
        // Both statements write the same column with different values, so the outside one is a
        // real change: VENDA goes to 2 by the program, then to 2.5 outside it. Equal values would
        // leave the last step nothing to find.
        std::string sql, fora;
        // The daily checks use the date; the others leave the parameter unnamed. The keys
        // "01t1700" and "p1" are in lower case while the rows hold 01T1700 and P1, so those checks
        // have to ignore case. After the program's step the totalizer rows hold 01T1200, so the
        // search for 01t1700 finds no row and must answer false.
        std::function<bool(TAlteradoPeloBanco&, TDateTime)> checa;
    } casos[] = {
        {"descrição", "update PROD01 set DESCR = 'CANETA' where CODPROD = '00057'", "update PROD01 set DESCR = 'CANETA PRETA' where CODPROD = '00057'",
         [](auto& c, auto) { return c.Prod01AlteradoPeloBanco_Descr("00057"); }},
        {"unidade", "update PROD01 set UN = '2' where CODPROD = '00057'", "update PROD01 set UN = '3' where CODPROD = '00057'",
         [](auto& c, auto) { return c.Prod01AlteradoPeloBanco_Un("00057"); }},
        {"situação tributária", "update PROD01 set SIT_TRIB = 'F' where CODPROD = '00057'", "update PROD01 set SIT_TRIB = 'I' where CODPROD = '00057'",
         [](auto& c, auto) { return c.Prod01AlteradoPeloBanco_Sit_Trib("00057"); }},
        {"alíquota", "update PROD01 set PRODICM = 7 where CODPROD = '00057'", "update PROD01 set PRODICM = 12 where CODPROD = '00057'",
         [](auto& c, auto) { return c.Prod01AlteradoPeloBanco_ProdIcm("00057"); }},
        {"alíquota interna", "update PROD01 set ICMI = 7 where CODPROD = '00057'", "update PROD01 set ICMI = 12 where CODPROD = '00057'",
         [](auto& c, auto) { return c.Prod01AlteradoPeloBanco_IcmI("00057"); }},
        {"preço", "update PROD01 set VENDA = 2 where CODPROD = '00057'", "update PROD01 set VENDA = 2.5 where CODPROD = '00057'",
         [](auto& c, auto) { return c.Prod01AlteradoPeloBanco_Venda("00057"); }},
        {"data do estoque", "update QTDA01 set DTA_ESTOQUE = '2026-03-02' where CODPROD = '00057'", "update QTDA01 set DTA_ESTOQUE = '2026-03-03' where CODPROD = '00057'",
         [](auto& c, auto) { return c.Qtda01AlteradoPeloBanco_Dta_Estoque("00057", "002"); }},
        {"estoque da loja", "update QTDA01 set LOJA1 = -2.5 where CODPROD = '00057'", "update QTDA01 set LOJA1 = 7 where CODPROD = '00057'",
         [](auto& c, auto) { return c.Qtda01AlteradoPeloBanco_Estoque("00057", "002"); }},
        {"tipo do item", "update MOVI01 set TIPO = '2' where PEDIDO = 'P1'", "update MOVI01 set TIPO = '1' where PEDIDO = 'P1'",
         [](auto& c, auto) { return c.Movi01AlteradoPeloBanco_Tipo("P1", "00057", "1", "01", "002"); }},
        {"quantidade do item", "update MOVI01 set QTDADE = 1 where PEDIDO = 'P1'", "update MOVI01 set QTDADE = 3 where PEDIDO = 'P1'",
         [](auto& c, auto) { return c.Movi01AlteradoPeloBanco_Qtdade("P1", "00057", "1", "01", "002"); }},
        {"preço do item", "update MOVI01 set PRECO = 1 where PEDIDO = 'P1'", "update MOVI01 set PRECO = 2 where PEDIDO = 'P1'",
         [](auto& c, auto) { return c.Movi01AlteradoPeloBanco_Preco("P1", "00057", "1", "01", "002"); }},
        {"série da impressora", "update AC_ECF set NUM_FABRICACAO = 'OUTRA' where CODIGO = 1", "update AC_ECF set NUM_FABRICACAO = 'EMULADOR' where CODIGO = 1",
         [](auto& c, auto) { return c.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO"); }},
        {"CRZ", "update AC_ECF_DIA set CRZ = '11'", "update AC_ECF_DIA set CRZ = '12'", [](auto& c, auto d) { return c.Ac_ecf_diaAlteradoPeloBanco_Crz(d); }},
        {"COO do dia", "update AC_ECF_DIA set COO = '121'", "update AC_ECF_DIA set COO = '122'",
         [](auto& c, auto d) { return c.Ac_ecf_diaAlteradoPeloBanco_Coo(d); }},
        {"hora da Z", "update AC_ECF_DIA set HORARED_Z = '2026-03-13 23:00:00'", "update AC_ECF_DIA set HORARED_Z = '2026-03-13 23:30:00'",
         [](auto& c, auto d) { return c.Ac_ecf_diaAlteradoPeloBanco_Horared_z(d); }},
        {"venda bruta", "update AC_ECF_DIA set VENDABRUTADIARIA = 31", "update AC_ECF_DIA set VENDABRUTADIARIA = 32",
         [](auto& c, auto d) { return c.Ac_ecf_diaAlteradoPeloBanco_VendaBrutaDiaria(d); }},
        {"totalizador", "update AC_ECF_DIA_DETALHE set TOTALIZADORPARCIAL = '01T1200'", "update AC_ECF_DIA_DETALHE set TOTALIZADORPARCIAL = '01T1700' where TOTALIZADORPARCIAL = '01T1200'",
         [](auto& c, auto d) { return c.Ac_ecf_dia_detalheAlteradoPeloBanco_TotalizadorParcial("01t1700", d); }},
        {"CCF", "update AC_ECF_PEDI01 set CCF = '41'", "update AC_ECF_PEDI01 set CCF = '42'",
         [](auto& c, auto) { return c.Ac_ecf_pedi01AlteradoPeloBanco_CCF("p1"); }},
        {"valor do cupom", "update AC_ECF_PEDI01 set VALORTOTAL = 31", "update AC_ECF_PEDI01 set VALORTOTAL = 32",
         [](auto& c, auto) { return c.Ac_ecf_pedi01AlteradoPeloBanco_ValorTotal("P1"); }},
        {"cancelado", "update AC_ECF_PEDI01 set CANCELADO = 'S'", "update AC_ECF_PEDI01 set CANCELADO = 'N'",
         [](auto& c, auto) { return c.Ac_ecf_pedi01AlteradoPeloBanco_Cancelado("P1"); }},
        {"CDC", "update AC_ECF_RECE01 set CDC = '000008'", "update AC_ECF_RECE01 set CDC = '000009'",
         [](auto& c, auto) { return c.Ac_ecf_rece01AlteradoPeloBanco_CDC("P1", "001"); }},
        {"emissão da parcela", "update AC_ECF_RECE01 set DATAHORA_EMISSAO = '2026-03-13 10:17:00'", "update AC_ECF_RECE01 set DATAHORA_EMISSAO = '2026-03-13 10:18:00'",
         [](auto& c, auto) { return c.Ac_ecf_rece01AlteradoPeloBanco_DataHora_Emissao("P1", "001"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(c.checa(checar, dia));
        PeloPrograma({c.sql});
        EXPECT_FALSE(c.checa(checar, dia)) << "the program's own change";
        ForaDoPrograma(c.fora);
        EXPECT_TRUE(c.checa(checar, dia));
    }
}

// A mark belongs to one key and one column: the neighbouring product, the other column of the same
// product, the next day and the other printer must stay unmarked.
TEST_F(AlteradoPeloBanco, ChavesDeOutroProdutoDiaOuImpressoraNaoMarcam)
{
    ForaDoPrograma("update PROD01 set DESCR = 'LAPIS' where CODPROD = '00057'");
    ForaDoPrograma("update AC_ECF_DIA set CRZ = '12'");
    ForaDoPrograma("update AC_ECF_PEDI01 set COO = '200'");
    EXPECT_TRUE(checar.Prod01AlteradoPeloBanco_Descr("00057"));
    EXPECT_FALSE(checar.Prod01AlteradoPeloBanco_Descr("00058"));
    EXPECT_FALSE(checar.Prod01AlteradoPeloBanco_Un("00057"));
    EXPECT_FALSE(checar.Ac_ecf_diaAlteradoPeloBanco_Crz(dia + 1));
    EXPECT_TRUE(checar.Ac_ecf_pedi01AlteradoPeloBanco_COO("P1"));
    vEcf_Codigo = 2;  // another station's printer
    // The day and the order are the ones changed above; what differs is the current printer code,
    // which the checks read from the global vEcf_Codigo.
    EXPECT_FALSE(checar.Ac_ecf_diaAlteradoPeloBanco_Crz(dia));
    EXPECT_FALSE(checar.Ac_ecf_pedi01AlteradoPeloBanco_COO("P1"));
}

// An empty product code widens the question to the whole stock table, and an empty number to the
// rows of the given product.
TEST_F(AlteradoPeloBanco, DataDoEstoqueSemProdutoOlhaTodasAsLinhas)
{
    // The second product is added as the program's own work, so the table has two stock rows and
    // still no divergence.
    PeloPrograma({"insert into PROD01 (CODPROD, DESCR) values ('00058', 'LAPIS')",
                  "insert into QTDA01 (CODPROD, NUMERO, DTA_ESTOQUE) values ('00058', '001', '2026-03-01')"});
    TDateTime data = 0;
    // Starts as true so that the false expected below must have been written by the call.
    bool divergente = true;
    ASSERT_TRUE(checar.DataEstoqueComDivergencia(data, divergente));
    EXPECT_FALSE(divergente);
    EXPECT_FALSE(checar.Qtda01AlteradoPeloBanco_Dta_Estoque("", ""));
    ForaDoPrograma("update QTDA01 set DTA_ESTOQUE = '2026-02-20 07:30:00' where CODPROD = '00058'");
    EXPECT_TRUE(checar.Qtda01AlteradoPeloBanco_Dta_Estoque("", ""));
    EXPECT_TRUE(checar.Qtda01AlteradoPeloBanco_Dta_Estoque("00058", ""));
    // The mark of 00058 counts for the empty code but not for 00057, so the wide search must not
    // replace the search by product.
    EXPECT_FALSE(checar.Qtda01AlteradoPeloBanco_Dta_Estoque("00057", ""));
    // The date touched outside the program comes first.
    ASSERT_TRUE(checar.DataEstoqueComDivergencia(data, divergente));
    EXPECT_TRUE(divergente);
    // TDateTime counts days, so 07:30 is 0.3125 and the tolerance of 1e-6 is under a tenth of a
    // second. A date returned without its time would fail.
    EXPECT_NEAR(data, EncodeDate(2026, 2, 20) + EncodeTime(7, 30, 0), 1e-6);
}

// The cases depend on their order: 00090 has to be inserted before the deletes have a row to
// remove. Each check is false just before its own statement, so an insert must not count as a
// delete, nor a product as stock.
TEST_F(AlteradoPeloBanco, IncluidosEApagadosForaDoProgramaMarcamQualquerProduto)
{
    const struct {
        const char* nome;
        const char* sql;
        bool (TAlteradoPeloBanco::*checa)();
    } casos[] = {
        {"produto incluído", "insert into PROD01 (CODPROD, DESCR) values ('00090', 'X')",
         &TAlteradoPeloBanco::Prod01ExisteIncluidoPeloBanco},
        {"estoque incluído", "insert into QTDA01 (CODPROD, NUMERO) values ('00090', '001')",
         &TAlteradoPeloBanco::Qtda01ExisteIncluidoPeloBanco},
        {"estoque apagado", "delete from QTDA01 where CODPROD = '00090'",
         &TAlteradoPeloBanco::Qtda01ExisteApagadoPeloBanco},
        {"produto apagado", "delete from PROD01 where CODPROD = '00090'",
         &TAlteradoPeloBanco::Prod01ExisteApagadoPeloBanco},
    };
    EXPECT_FALSE(checar.ExisteIncluidoOuApagadoPeloBanco());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE((checar.*c.checa)());
        ForaDoPrograma(c.sql);
        // The inner parentheses are required, because a call binds tighter than .* does.
        EXPECT_TRUE((checar.*c.checa)());
    }
    EXPECT_TRUE(checar.ExisteIncluidoOuApagadoPeloBanco());
}

// The printer's CNPJ is compared by its digits with that of the current store. A CNPJ registered
// for another store does not count, and a store without a row in LOJA01 is treated as marked, not
// as unknown.
TEST_F(AlteradoPeloBanco, CnpjDaImpressoraContraODaLoja)
{
    ASSERT_TRUE(core::Sql_Abrir(dm->QryAcEcf, "select * from AC_ECF where CODIGO = 1"));
    ASSERT_TRUE(checar.QryAc_Ecf_Aberta());
    PeloPrograma({"insert into LOJA01 (CODLOJA, CNPJ) values ('02', '99.888.777/0001-66')"});
    const struct {
        const char* nome;
        const char* loja;
        const char* cnpjDaImpressora;
        bool marcado;
    } casos[] = {
        {"loja gravada com pontos, barra e traço", "01", "11222333000181", false},
        {"outro CNPJ", "01", "99888777000166", true},
        {"impressora de outra loja", "02", "11222333000181", true},
        {"loja sem cadastro", "03", "11222333000181", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        shell::vCfg_LOJA = c.loja;
        // The printer row is rewritten after QryAcEcf was opened. The first two cases have the
        // same store and differ in this value alone, so the check has to see the new value and not
        // the one first fetched.
        PeloPrograma({std::string("update AC_ECF set CNPJ_LOJA = '") + c.cnpjDaImpressora + "'"});
        EXPECT_EQ(checar.Ac_ecfAlteradoPeloBanco_Cnpj(), c.marcado);
    }
}

TEST_F(AlteradoPeloBanco, ColunaDoEstoqueEMarcaDoTexto)
{
    const struct {
        const char* loja;
        const char* coluna;
    } lojas[] = {{"01", "LOJA1"}, {"12", "LOJA12"}, {"60", "LOJA60"}, {"61", ""}, {"X'", ""}};
    // The column name takes the store number without its leading zero, so "01" gives LOJA1. 60 is
    // the last accepted store; 61 and text that is not a number give an empty name, which callers
    // must not put into SQL.
    for (const auto& l : lojas) {
        shell::vCfg_LOJA = l.loja;
        EXPECT_EQ(AlteradoPeloBanco_ColunaEstoque(), l.coluna) << l.loja;
    }
    // The filler is a space, or a question mark when marked. Text that would fill the width is cut
    // to leave one filler, so the mark stays visible: ABCDEFG in 6 places keeps 5 letters and
    // gives ABCDE?.
    EXPECT_EQ(PafEcf_CampoMarcado("UN", 6, false), "UN    ");
    EXPECT_EQ(PafEcf_CampoMarcado("UN", 6, true), "UN????");
    EXPECT_EQ(PafEcf_CampoMarcado("ABCDEFG", 6, true), "ABCDE?");
    EXPECT_EQ(PafEcf_CampoMarcado("ABCDEFG", 6, false), "ABCDE ");
}

// The menu form offers the same checks under the same names and must give the same answers: VENDA
// marked, DESCR not.
TEST_F(AlteradoPeloBanco, MenuFiscalTemAsVerificacoes)
{
    std::unique_ptr<TFrmMenuFiscal> menu(NovoForm<TFrmMenuFiscal>(nullptr));
    ForaDoPrograma("update PROD01 set VENDA = 3 where CODPROD = '00057'");
    EXPECT_TRUE(menu->Prod01AlteradoPeloBanco_Venda("00057"));
    EXPECT_FALSE(menu->Prod01AlteradoPeloBanco_Descr("00057"));
}

// A check that cannot run its query must not answer false, which would read as no deletion. It
// shows a message, recorded by gravador, and then raises EAbort.
TEST_F(AlteradoPeloBanco, ConsultaQueFalhaMostraOErroEAborta)
{
    // The trigger goes before the table, so that no trigger is left behind that could still refer
    // to it.
    mestre->EscreverEsquema("drop trigger PROD01_AUDITORIA");
    mestre->EscreverEsquema("drop table AD_PROD01_DELETE");
    EXPECT_THROW(checar.Prod01ExisteApagadoPeloBanco(), EAbort);
    EXPECT_FALSE(gravador.Caixas().empty());
}

} // namespace uAlteradoPeloBanco_teste
