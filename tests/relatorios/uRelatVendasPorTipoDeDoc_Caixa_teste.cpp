#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "core/bibliotecaDB.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "shell/uDMMaster.h"
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// The cash desk of 14 March 2026 in two stores: floats, supplies and withdrawals, vouchers, receivables settled,
// deposits, customer returns and expenses, with rows of another day, store or operator beside them.
class CaixaDoDia : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into VEND01 (VENDEDOR, NOMEVEND, LOJAVEND) values ('0001', 'JOAO', '01')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, LOJAVEND) values ('0002', 'ANA', '02')",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'MARIA', 'D')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CAMISA', 'REF-1')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00002', 'MEIA', 'REF-2')",
            // Floats: the float of the day, what it reserves for the next and what the previous closing left.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, BRUTO, RETIRADAS, PEDIDOORIGEM) "
            "values ('G1', 'G', '14.03.2026', '01', '5', 100, 80, 40, 'Fechado')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) "
            "values ('G2', 'G', '14.03.2026', '02', '6', 60)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) "
            "values ('G3', 'G', '13.03.2026', '01', '5', 999)",
            // Supplies and withdrawals.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, OBS) "
            "values ('S1', '+', '14.03.2026', '01', '5', 50, 'TROCO')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, OBS) "
            "values ('S2', '-', '14.03.2026', '01', '5', 30, 'BANCO')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) "
            "values ('S3', '-', '14.03.2026', '02', '6', 15)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) "
            "values ('S4', '-', '15.03.2026', '01', '5', 999)",
            // Vouchers.
            "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) "
            "values (1, '01', 5, '0001', '14.03.2026', 10, '01-ADIANTAMENTO')",
            "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) "
            "values (2, '02', 6, '0002', '14.03.2026', 7, '02-LANCHE')",
            "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR) "
            "values (3, '01', 5, '0001', '12.03.2026', 999)",
            // Receivables settled on the day: of an older sale, of the day's own sale (left out), another day.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('A1', '1', '01.03.2026', '01', '5')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, "
            "VL_PAGO, USUARIO_BX) values ('A1', '002', '01', '02', '000001', '01.03.2026', '01.04.2026', "
            "'14.03.2026', 70, 70, 5)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('A2', '1', '14.03.2026', '01', '5')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, "
            "VL_PAGO, USUARIO_BX) values ('A2', '001', '01', '02', '000001', '14.03.2026', '14.03.2026', "
            "'14.03.2026', 33, 33, 5)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, "
            "VL_PAGO, USUARIO_BX) values ('A1', '003', '01', '02', '000001', '01.03.2026', '01.05.2026', "
            "'15.03.2026', 999, 999, 5)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, "
            "VL_PAGO, USUARIO_BX) values ('A3', '001', '02', '02', '000001', '01.03.2026', '14.03.2026', "
            "'14.03.2026', 12, 12, 6)",
            // Deposits: cash (kind 1) and cheque, two rows of one envelope summed, another day.
            "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, COD_USR) "
            "values ('D1', '001', '14.03.2026', 'C', 'ENV 10', '01', 1, '01', 150, 5)",
            "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, COD_USR) "
            "values ('D1', '002', '14.03.2026', 'C', 'ENV 10', '01', 1, '01', 50, 5)",
            "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, COD_USR) "
            "values ('D2', '001', '14.03.2026', 'C', 'ENV 11', '01', 1, '02', 45, 5)",
            "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, COD_USR) "
            "values ('D3', '001', '14.03.2026', 'C', 'ENV 12', '02', 2, '02', 8, 6)",
            "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, COD_USR) "
            "values ('D4', '001', '16.03.2026', 'C', 'ENV 13', '01', 1, '01', 999, 5)",
            // Customer returns: paid back in cash, with its items; one paid back through installments.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VENDEDOR, CODFORN, BRUTO, DESCONTO, OBS, "
            "PEDIDOORIGEM) values ('R1', '5', '14.03.2026', '01', '5', '0001', '000001', 60, 10, 'DEFEITO', 'A1')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('R1', '01', '5', '00001', '001', 2, 20)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('R1', '01', '5', '00002', '002', 1, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('R1', '01', '1', '00002', '002', 9, 99)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, BRUTO) "
            "values ('R2', '5', '14.03.2026', '01', '5', 80)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI) "
            "values ('R2', '001', '01', '06', '14.04.2026', -80)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, BRUTO) "
            "values ('R3', '5', '14.03.2026', '02', '6', 25)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('R3', '02', '5', '00002', '001', 1, 25)",
            // The cash sale of the day and an expense paid at the cash desk.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('V1', '1', '14.03.2026', '01', '5')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI) "
            "values ('V1', '001', '01', '01', '14.03.2026', 500)",
            "insert into FORN01 (CODFORN, NOME) values ('000001', 'LANCHE')",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('E1', '001', '01', 'D', 'L', '14.03.2026', '000001', 5, 20)",
        });
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
        shell::vPar_RelFechamentoSomarRece01Pago = false;
        rel.reset(NovoForm<TRelatVendasPorTipoDeDoc>(nullptr));
        ASSERT_TRUE(core::Sql_QueryCriar(shell::DMMaster->IBServer, trabalho));
    }

    void TearDown() override
    {
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
        rel.reset();
        trabalho.reset();
        ComRelatorios::TearDown();
    }

    struct TFiltro {
        std::vector<int> grupos;
        std::vector<std::string> lojas;
        std::string oper;
    };
    static TDateTime Dia() { return EncodeDate(2026, 3, 14); }

    // Every cash opener for the day and the filter; their answers in opening order.
    std::vector<bool> AbrirTudo(const TFiltro& f = {})
    {
        return {rel->AbrirQryFundoDeCaixa(Dia(), Dia(), f.grupos, f.lojas, f.oper),
                rel->AbrirQrySangriaSuprimento(Dia(), Dia(), f.grupos, f.lojas, f.oper),
                rel->AbrirQryVales(Dia(), Dia(), f.grupos, f.lojas, f.oper),
                rel->AbrirRece01_Recebido(*trabalho, Dia(), Dia(), f.grupos, f.lojas, f.oper),
                rel->AbrirDeposito(*trabalho, Dia(), Dia(), f.grupos, f.lojas, f.oper),
                rel->AbrirDevolucaoCliente(*trabalho, Dia(), Dia(), f.grupos, f.lojas, f.oper)};
    }

    static std::vector<std::string> Linhas(TDataSet& ds, std::initializer_list<const char*> campos)
    {
        std::vector<std::string> r;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string l;
            for (const char* c : campos) {
                TField& f = ds.FieldByName(c);
                const bool numero = f.DataType() == ftCurrency || f.DataType() == ftFloat || f.DataType() == ftBCD ||
                                    f.DataType() == ftFMTBcd;
                l += (l.empty() ? "" : "|") + (numero ? f.AsCurrency().Formatar(2, false) : f.AsString());
            }
            r.push_back(l);
        }
        return r;
    }
    // The same, sorted: rows the statement orders only by store and operator (or date and store).
    static std::vector<std::string> Ordenadas(TDataSet& ds, std::initializer_list<const char*> campos)
    {
        std::vector<std::string> r = Linhas(ds, campos);
        std::sort(r.begin(), r.end());
        return r;
    }
    static std::string T(Currency v) { return v.Formatar(2, false); }

    std::string Totais()
    {
        return T(rel->vGetTotalFundoCaixa) + " " + T(rel->vGetTotalFundoCaixaTransp) + " " +
               T(rel->vGetTotalSuprimento) + " " + T(rel->vGetTotalSangria) + " " + T(rel->vGetTotalVales) + " " +
               T(rel->vGetTotalRece01_Recebido) + " " + T(rel->vGetTotalDepositoDnh) + " " +
               T(rel->vGetTotalDepositoChq) + " " + T(rel->vGetTotalDeposito);
    }

    std::unique_ptr<TRelatVendasPorTipoDeDoc> rel;
    std::unique_ptr<TIBCQuery> trabalho;
};

TEST_F(CaixaDoDia, EachPageListsTheDaysRowsAndKeepsItsTotals)
{
    EXPECT_EQ(AbrirTudo(), (std::vector<bool>{true, true, true, true, true, true}));
    // float, reserved, supplies, withdrawals, vouchers, received, cash deposits, other deposits, all deposits
    EXPECT_EQ(Totais(), "160,00 40,00 50,00 45,00 17,00 82,00 200,00 53,00 253,00");
    EXPECT_EQ(Linhas(rel->QFundoDeCaixa, {"LOJA", "lkOperadorComCodigo", "VL_FATU", "BRUTO", "RETIRADAS",
                                          "PEDIDOORIGEM"}),
              (std::vector<std::string>{"01|5-GERENTE|100,00|80,00|40,00|Fechado", "02|6-ANA|60,00|0,00|0,00|"}));
    EXPECT_EQ(Ordenadas(rel->QSangria, {"LOJA", "lkTipo", "lkOperadorComCodigo", "Valor", "lkValor", "OBS"}),
              (std::vector<std::string>{"01|Sangria|5-GERENTE|30,00|-30,00|BANCO",
                                        "01|Suprimento|5-GERENTE|50,00|50,00|TROCO",
                                        "02|Sangria|6-ANA|15,00|-15,00|"}));
    EXPECT_EQ(Linhas(rel->QVales, {"COD_VALE", "LOJA", "LK_NOMEVEND", "VALOR"}),
              (std::vector<std::string>{"1|01|JOAO|10,00", "2|02|ANA|7,00"}));
    // The installment settled on the day of its own sale is not a receivable received.
    EXPECT_EQ(Linhas(rel->CdsRece01_Recebido, {"Pedido", "Parcela", "Loja", "LkClie01_Nome", "Vl_Pago",
                                               "LkUsuario_Bx_Nome"}),
              (std::vector<std::string>{"A1|002|01|MARIA|70,00|GERENTE", "A3|001|02|MARIA|12,00|ANA"}));
    EXPECT_EQ(Ordenadas(rel->CdsDeposito, {"Pedido", "Loja", "lkTipoDoc_Descricao", "lkTipoDoc_TpDoc", "Valor",
                                        "Historico", "lkUsuario_Nome"}),
              (std::vector<std::string>{"D1|01|DINHEIRO|1|200,00|ENV 10|GERENTE",
                                        "D2|01|CHEQUE|2|45,00|ENV 11|GERENTE", "D3|02|CHEQUE|2|8,00|ENV 12|ANA"}));
    // The return paid back through installments is no customer return; the items wait for vMovi01Mostrar.
    EXPECT_EQ(Linhas(rel->CdsPedi01_Tipo5, {"Pedido", "PedidoOrigem", "Loja", "VlDevolucao", "Obs",
                                            "lkVend01_NomeVend", "lkClie01_Nome", "lkUsuario_Nome"}),
              (std::vector<std::string>{"R1|A1|01|50,00|DEFEITO|JOAO|MARIA|GERENTE", "R3||02|25,00||||ANA"}));
    EXPECT_EQ(rel->CdsMovi01_Tipo5.RecordCount(), 0);
    rel->vMovi01Mostrar = true;
    ASSERT_TRUE(rel->AbrirDevolucaoCliente(*trabalho, Dia(), Dia(), {}, {}, ""));
    EXPECT_EQ(Linhas(rel->CdsMovi01_Tipo5, {"Pedido", "CodProd", "Numero", "lkProd01_Refe", "lkProd01_Descr",
                                            "Preco", "Qtdade", "Total"}),
              (std::vector<std::string>{"R1|00001|001|REF-1|CAMISA|20,00|2,00|40,00",
                                        "R1|00002|002|REF-2|MEIA|10,00|1,00|10,00",
                                        "R3|00002|001|REF-2|MEIA|25,00|1,00|25,00"}));
}

TEST_F(CaixaDoDia, TheFiltersBindStoresGroupsAndOperator)
{
    const struct {
        TFiltro filtro;
        const char* totais;
    } casos[] = {
        {{{}, {"01"}, ""}, "100,00 40,00 50,00 30,00 10,00 70,00 200,00 45,00 245,00"},
        {{{2}, {}, ""}, "60,00 0,00 0,00 15,00 7,00 12,00 0,00 8,00 8,00"},
        {{{2}, {"01"}, ""}, "100,00 40,00 50,00 30,00 10,00 70,00 200,00 45,00 245,00"},  // stores win
        {{{}, {}, "6"}, "60,00 0,00 0,00 15,00 7,00 12,00 0,00 8,00 8,00"},
        {{{}, {"01", "02"}, "5"}, "100,00 40,00 50,00 30,00 10,00 70,00 200,00 45,00 245,00"},
        {{{}, {}, "5' or '1'='1"}, "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00"},
    };
    for (const auto& c : casos) {
        AbrirTudo(c.filtro);
        EXPECT_EQ(Totais(), c.totais) << c.filtro.oper;
    }
    // Nothing on the day: every opener answers false with its totals at zero, also after a day with rows.
    EXPECT_EQ(AbrirTudo({{}, {"02"}, "5"}), (std::vector<bool>(6, false)));
    EXPECT_EQ(Totais(), "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00");
    EXPECT_EQ(rel->CdsPedi01_Tipo5.RecordCount(), 0);
}

TEST_F(CaixaDoDia, AFailedStatementAnswersFalseWithItsTotalAtZero)
{
    AbrirTudo();
    rel->vQryInicial_Vales = "select c.VALOR from NAO_EXISTE c";
    EXPECT_FALSE(rel->AbrirQryVales(Dia(), Dia(), {}, {}, ""));
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(rel->vGetTotalVales, Currency());
}

// ---------------------------------------------------------------- the cash balance

Currency R(const char* v) { return Currency::Ler(v); }

TSaldoCaixaEntrada DiaDoExemplo()
{
    TSaldoCaixaEntrada e;
    e.FundoCaixa = R("100");
    e.VndDnh = R("500");
    e.Suprimento = R("50");
    e.Sangria = R("30");
    e.DepositoDnh = R("200");
    e.Despesas = R("20");
    e.Vales = R("10");
    e.Vendas = R("900");
    e.VndCart = R("150");
    e.VndPos = R("50");
    e.DepositoChq = R("40");
    e.FundoCaixaTransp = R("25");
    e.Rece01_Recebido = R("70");
    return e;
}

TEST(SaldoCaixa, ComputesTheCashInHandAndTheTotal)
{
    const struct {
        const char* caso;
        void (*ajuste)(TSaldoCaixaEntrada&);
        const char *dinheiro, *semFundo, *outros, *total;
    } casos[] = {
        {"plain day", [](TSaldoCaixaEntrada&) {}, "390,00", "390,00", "160,00", "750,00"},
        {"reserve for the next day", [](TSaldoCaixaEntrada& e) { e.ReservarFundoDiaSeguinte = true; },
         "365,00", "365,00", "160,00", "725,00"},
        {"reserve without the float lines",
         [](TSaldoCaixaEntrada& e) {
             e.ReservarFundoDiaSeguinte = true;
             e.MostrarFundoDeCaixa = false;
         },
         "390,00", "390,00", "160,00", "750,00"},
        {"ZUV/QUV deduct the float once more", [](TSaldoCaixaEntrada& e) { e.EmpresaDeduzFundo = true; },
         "390,00", "290,00", "160,00", "650,00"},
        {"ZUV/QUV with the reserve: no second deduction",
         [](TSaldoCaixaEntrada& e) {
             e.EmpresaDeduzFundo = true;
             e.ReservarFundoDiaSeguinte = true;
         },
         "365,00", "365,00", "160,00", "725,00"},
        {"receivables received count", [](TSaldoCaixaEntrada& e) { e.SomarRece01Pago = true; }, "390,00",
         "390,00", "160,00", "820,00"},
    };
    for (const auto& c : casos) {
        TSaldoCaixaEntrada e = DiaDoExemplo();
        c.ajuste(e);
        const TSaldoCaixa s = RelatVendasPorTipoDeDoc_SaldoCaixa(e);
        EXPECT_EQ(s.Dinheiro.Formatar(2, false), c.dinheiro) << c.caso;
        EXPECT_EQ(s.DinheiroSemFundo.Formatar(2, false), c.semFundo) << c.caso;
        EXPECT_EQ(s.Outros.Formatar(2, false), c.outros) << c.caso;
        EXPECT_EQ(s.TotalEmCaixa.Formatar(2, false), c.total) << c.caso;
    }
}

TEST(SaldoCaixa, PrintsTheLinesThatShowAndLeavesOutZeroSuppliesAndWithdrawals)
{
    EXPECT_EQ(RelatVendasPorTipoDeDoc_LinhaSaldo("(=) Dinheiro em caixa", R("1234,5")),
              "(=) Dinheiro em caixa.........:  1.234,50");
    EXPECT_EQ(RelatVendasPorTipoDeDoc_LinhaSaldo("(+) Um texto muito maior que trinta caracteres", R("-3")),
              "(+) Um texto muito maior que t:     -3,00");

    TSaldoCaixaEntrada e = DiaDoExemplo();
    TSaldoCaixa s = RelatVendasPorTipoDeDoc_SaldoCaixa(e);
    EXPECT_EQ(s.Coluna1, "(-) Despesas..................:     20,00\n"
                         "(-) Vales.....................:     10,00\n"
                         "(+) Fundo de Caixa............:    100,00\n"
                         "(+) Suprimento................:     50,00\n"
                         "(-) Sangria...................:     30,00\n"
                         "(+) Vendas em dinheiro........:    500,00\n"
                         "(-) Depositos em dinheiro.....:    200,00\n"
                         "(=) Dinheiro em caixa.........:    390,00");
    EXPECT_EQ(s.Coluna2, "(-) Depositos em cheque.......:     40,00\n"
                         "(+) Vendas outro documentos...:    160,00\n\n"
                         "(+) Vendas com cartão(TEF+POS):    200,00\n\n"
                         "(=) Total em caixa............:    750,00");

    // Zero supplies and withdrawals leave their lines out; zero expenses and vouchers still print.
    e.Suprimento = e.Sangria = e.Despesas = e.Vales = Currency();
    e.ReservarFundoDiaSeguinte = true;
    e.SomarRece01Pago = true;
    s = RelatVendasPorTipoDeDoc_SaldoCaixa(e);
    EXPECT_EQ(s.Coluna1, "(-) Despesas..................:      0,00\n"
                         "(-) Vales.....................:      0,00\n"
                         "(+) Fundo de Caixa............:    100,00\n"
                         "(+) Vendas em dinheiro........:    500,00\n"
                         "(-) Fundo de Caixa (Fech.hoje):     25,00\n"
                         "(-) Depositos em dinheiro.....:    200,00\n"
                         "(=) Dinheiro em caixa.........:    375,00");
    EXPECT_NE(s.Coluna2.find("(+) Contas Recebidas..........:     70,00\n\n(=) Total em caixa"), std::string::npos);

    // The float lines only while the report shows them; the extra line of ZUV/QUV only without the reserve.
    e = DiaDoExemplo();
    e.EmpresaDeduzFundo = true;
    s = RelatVendasPorTipoDeDoc_SaldoCaixa(e);
    EXPECT_NE(s.Coluna1.find("(=) Dinheiro em caixa.........:    390,00\n"
                             "(=) Dinheiro-(Fundo de caixa).:    290,00"),
              std::string::npos);
    e.MostrarFundoDeCaixa = false;
    s = RelatVendasPorTipoDeDoc_SaldoCaixa(e);
    EXPECT_EQ(s.Coluna1.find("Fundo de"), std::string::npos);
    EXPECT_EQ(s.Coluna1.find("Dinheiro-"), std::string::npos);
}

TEST_F(CaixaDoDia, TheBalanceReadsTheOpenersTotalsAndTheExpenses)
{
    // Store 01, operator 5: the day of the example.
    const TFiltro f{{}, {"01"}, "5"};
    AbrirTudo(f);
    ASSERT_TRUE(rel->AbrirQryResumo_Old(Dia(), Dia(), f.lojas, f.oper, {}));
    std::unique_ptr<TRelatResumoDiarioDespesas> despesas(NovoForm<TRelatResumoDiarioDespesas>(nullptr));
    ASSERT_TRUE(despesas->AbrirQry(Dia(), Dia(), {}, f.lojas, f.oper));
    rel->vRelatDespesas = despesas.get();

    TSaldoCaixaEntrada e = rel->SaldoCaixaEntrada();
    EXPECT_EQ(T(e.Despesas), "20,00");
    EXPECT_EQ(T(e.VndDnh), "500,00");
    shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
    estado::empresa.vEmpresaIni = "QUV";
    EXPECT_TRUE(rel->SaldoCaixaEntrada().EmpresaDeduzFundo);
    estado::empresa.vEmpresaIni = "LOJ";
    EXPECT_EQ(RelatVendasPorTipoDeDoc_SaldoCaixa(rel->SaldoCaixaEntrada()).Dinheiro, R("390"));
}

TEST_F(CaixaDoDia, EachCashPagePrintsItsTitleAndTotal)
{
    rel->vMovi01Mostrar = true;
    AbrirTudo();
    ASSERT_TRUE(rel->AbrirQryResumo_Old(Dia(), Dia(), {"01"}, "5", {}));
    std::unique_ptr<TRelatResumoDiarioDespesas> despesas(NovoForm<TRelatResumoDiarioDespesas>(nullptr));
    despesas->AbrirQry(Dia(), Dia(), {}, {"01"}, "5");
    rel->vRelatDespesas = despesas.get();
    shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = true;
    const struct {
        TQuickRep* relatorio;
        std::vector<std::string> textos;
        std::vector<std::string> ausentes;
    } paginas[] = {
        {rel->QrFundoDeCaixa, {"FUNDO DE CAIXA", "Fech.Anterior", "Fech.hoje", "5-GERENTE", "Total GERAL", "160,00",
                               "80,00"}, {}},
        {rel->QrSangria, {"Suprimento / Sangria", "Suprimento", "TROCO", "Total GERAL", "5,00"}, {}},
        {rel->QuickRepVales, {"VALES", "JOAO", "Total GERAL", "17,00"}, {}},
        {rel->QuickRepRece01_Recebido, {"Contas recebidas", "MARIA", "Total GERAL", "82,00"}, {}},
        {rel->QuickRep5, {"Depositos", "DINHEIRO", "ENV 11", "Total GERAL", "253,00"}, {}},
        {rel->QuickRep6, {"Devolução de vendas", "DEFEITO", "14/03/26", "CAMISA", "REF-1", "Total GERAL", "75,00"},
         {}},
        // Store 01's totals came from the sales opener and the expenses; the float and the rest from all stores.
        {rel->QuickRepVlLiguido, {"Totais:", "(-) Despesas", "(-) Fundo de Caixa (Fech.hoje)", "(=) Total em caixa"},
         {}},
    };
    for (const auto& p : paginas) {
        const std::string arquivo = Temporaria() + "/" + p.relatorio->Name() + ".pdf";
        p.relatorio->ExportToPDF(arquivo);
        const LeitorPdf pdf(arquivo);
        ASSERT_TRUE(pdf.Valido()) << arquivo;
        const std::string texto = pdf.Texto();
        for (const std::string& t : p.textos)
            EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    }

    // Without the reserve and for another company the previous and today's closing columns stay off.
    shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
    const std::string arquivo = Temporaria() + "/fundo.pdf";
    rel->QrFundoDeCaixa->ExportToPDF(arquivo);
    const std::string texto = LeitorPdf(arquivo).Texto();
    EXPECT_EQ(texto.find("Fech.Anterior"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Fech.hoje"), std::string::npos) << texto;
    estado::empresa.vEmpresaIni = "KZQ";
    rel->QrFundoDeCaixa->ExportToPDF(arquivo);
    EXPECT_NE(LeitorPdf(arquivo).Texto().find("Fech.Anterior"), std::string::npos);
}

TEST_F(CaixaDoDia, TheCashBalanceOfTheExampleDayPrints390)
{
    // Only store 01 and operator 5: float 100, supply 50, withdrawal 30, cash deposit 200, voucher 10, cash sales
    // 500, expenses 20.
    const TFiltro f{{}, {"01"}, "5"};
    AbrirTudo(f);
    rel->AbrirQryResumo_Old(Dia(), Dia(), f.lojas, f.oper, {});
    std::unique_ptr<TRelatResumoDiarioDespesas> despesas(NovoForm<TRelatResumoDiarioDespesas>(nullptr));
    despesas->AbrirQry(Dia(), Dia(), {}, f.lojas, f.oper);
    rel->vRelatDespesas = despesas.get();
    const std::string arquivo = Temporaria() + "/saldo.pdf";
    rel->QuickRepVlLiguido->ExportToPDF(arquivo);
    const std::string texto = LeitorPdf(arquivo).Texto();
    EXPECT_NE(texto.find("(=) Dinheiro em caixa"), std::string::npos) << texto;
    EXPECT_NE(texto.find("390,00"), std::string::npos) << texto;
}

} // namespace
