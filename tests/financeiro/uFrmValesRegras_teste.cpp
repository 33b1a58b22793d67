/*
 * Checks the rules for salary advances at three levels: functions that need no more than global
 * settings, saves and deletions on a test database, and a run against a server whose connection is
 * cut right after a commit. In the database tests one helper builds an entry, another completes it
 * with instalments, customer and document, and a third saves it in the fixture's transaction; the
 * rows are then read back by SQL and compared as text. Parameters, station settings, the company
 * profile and today's date are globals, so a test sets them before it calls a rule.
 */
#include "financeiro/uFrmValesRegras.h"
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaData.h"
#include "estado/EmpresaPerfil.h"
#include "NoServidorDeTeste.h"
#include "ValesDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace financeiro;

namespace {

// Both limits belong to the allowed range, and the message is filled exactly when the day is
// refused.
TEST(Vales_DiaPermitido, DiasDoMesDoServidor)
{
    shell::vPar_FrmVales_LimitarValesEntreDias = true;
    shell::vPar_FrmVales_LimitarValesEntreDiasIni = 5;
    shell::vPar_FrmVales_LimitarValesEntreDiasFim = 10;
    // One day on each side of both limits: with 5 to 10, days 5 and 10 pass, while 4 and 11 are
    // refused.
    const struct { int dia; bool permitido; } casos[] = {{4, false}, {5, true}, {10, true}, {11, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia);
        std::string msg;
        EXPECT_EQ(Vales_DiaPermitido(EncodeDate(2026, 3, c.dia), msg), c.permitido);
        // The string is new in each round, so a text left by a refused day cannot make the next
        // one look wrong.
        EXPECT_EQ(msg.empty(), c.permitido);
    }
    std::string msg;
    Vales_DiaPermitido(EncodeDate(2026, 3, 4), msg);
    EXPECT_EQ(msg, "Não é permitido fazer vale (Adiantamento salário) hoje(04/03/2026),\r\n"
                   "deverá ser realizado entre os dias '5' até '10'!");
    // With the switch off, the range is ignored and the same 4 March passes. Just the result is
    // checked here, because msg still comes from the refusal above.
    shell::vPar_FrmVales_LimitarValesEntreDias = false;
    EXPECT_TRUE(Vales_DiaPermitido(EncodeDate(2026, 3, 4), msg));
}

// The profile chooses the rule. Without one, the due date is the same day of the next month, or
// that month's last day if it is shorter; with KWX it is day 5 of the next month, whatever today
// is, so 14 March gives 5 April.
TEST(Vales_VencimentoPadrao, UmMesDepoisOuDia5ParaKWX)
{
    const struct { const char* perfil; TDateTime hoje, venci; } casos[] = {
        {"", EncodeDate(2026, 3, 14), EncodeDate(2026, 4, 14)},
        {"", EncodeDate(2026, 1, 31), EncodeDate(2026, 2, 28)},   // no 31st in February
        {"", EncodeDate(2026, 12, 15), EncodeDate(2027, 1, 15)},  // over the year
        {"KWX", EncodeDate(2026, 3, 14), EncodeDate(2026, 4, 5)},
        {"KWX", EncodeDate(2026, 12, 31), EncodeDate(2027, 1, 5)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::Data_Texto(c.hoje) + " " + c.perfil);
        // The function takes no arguments: profile and date reach it through these two globals,
        // which must be set before the call.
        estado::empresa.vEmpresaIni = c.perfil;
        shell::vDataHoje = c.hoje;
        EXPECT_EQ(Vales_VencimentoPadrao(), c.venci);
    }
}

TEST(Vales_Textos, PedidoObsEParcelas)
{
    // Six digits are a minimum, not a cut: 57 is padded to 000057, while 1234567 keeps its seven
    // digits. Instalments are found through this text, so a change in its format would separate
    // them from their advance.
    EXPECT_EQ(Vales_PedidoRece01(57), "VALE000057");
    EXPECT_EQ(Vales_PedidoRece01(30007), "VALE030007");
    EXPECT_EQ(Vales_PedidoRece01(1234567), "VALE1234567");
    // The two digits and the dash in front are removed; a note without them comes back unchanged.
    EXPECT_EQ(Vales_ObsSemTipo("01-AÇÃO O'BRIEN"), "AÇÃO O'BRIEN");
    EXPECT_EQ(Vales_ObsSemTipo("SEM PREFIXO"), "SEM PREFIXO");

    Currency v;
    std::string msg;
    // A zero instalment is refused with a message, and v is not looked at in that case.
    EXPECT_FALSE(Vales_ParcelaValor(Currency(), v, msg));
    EXPECT_EQ(msg, "Valor da parcela tem que ser maior que  0(zero)!");
    // The raw value carries four decimals, and the rule rounds to cents: 12.3456 becomes 12.35,
    // which is 123500 raw.
    ASSERT_TRUE(Vales_ParcelaValor(Currency::DeBruto(123456), v, msg));  // 12,3456
    EXPECT_EQ(v, Currency::DeBruto(123500));

    // Months in the order they first appear, each with its own sum.
    const std::vector<TValeParcela> parcelas = {
        {0, EncodeDate(2026, 5, 20), Currency(30)},
        {0, EncodeDate(2026, 4, 2), Currency(10)},
        {0, EncodeDate(2026, 5, 1), Currency(5)},
    };
    // Each month is keyed by its first day, so 20 May with 30 and 1 May with 5 meet under 1 May as
    // 35, even though an April instalment stands between them.
    const auto meses = Vales_ParcelasPorMes(parcelas);
    ASSERT_EQ(meses.size(), 2u);
    EXPECT_EQ(meses[0], std::make_pair(EncodeDate(2026, 5, 1), Currency(35)));
    EXPECT_EQ(meses[1], std::make_pair(EncodeDate(2026, 4, 1), Currency(10)));
}

// The last argument decides whether the receivables line appears. The available amount is an
// argument of its own, so the caller has to pass a figure that fits the others.
TEST(Vales_MensagemLimite, CincoLinhasOuQuatroComLimitesSeparados)
{
    // The figures agree with each other: 1500 - 200 - 300 leaves 1000, and the request is 1000.01,
    // one cent too much. Raw 10000100 is that 1000.01.
    EXPECT_EQ(Vales_MensagemLimite(Currency(1500), Currency(200), Currency::DeBruto(3000000), Currency::DeBruto(10000100),
                                   Currency::DeBruto(10000000), false),
              "Valor de vale requerido não está disponível para o mês. \r\n\r\n"
              " -limite para vales ..............:     1.500,00\r\n"
              " -Contas a receber do mês    :       200,00\r\n"
              " -adiantamento(vales) do mês :       300,00\r\n"
              "\r\n"
              " -vale requisitado ...............:     1.000,01\r\n"
              " -vales disponível ...............:     1.000,00\r\n");
    // With separate limits the receivables line is dropped, and the sum is just 500 - 100 = 400
    // against a request of 401.
    EXPECT_EQ(Vales_MensagemLimite(Currency(500), Currency(), Currency(100), Currency(401), Currency(400), true),
              "Valor de vale requerido não está disponível para o mês. \r\n\r\n"
              " -limite para vales ..............:       500,00\r\n"
              " -adiantamento(vales) do mês :       100,00\r\n"
              "\r\n"
              " -vale requisitado ...............:       401,00\r\n"
              " -vales disponível ...............:       400,00\r\n");
}

// Sellers: 0001 ANA (customer 000001, limit 1000), 0002 BETO without a customer, 0003 CAIO whose seller and
// customer rows are both inactive. Advance document 05 (kind 5, active) and an inactive 06 of the same kind.
class ValesBanco : public ComOsMestres {
protected:
    // Loads the rows that the tests of this suite share. The base runs first because modelo, which
    // it is asked for right after, belongs to it. Tests that count all rows of VALES need that
    // table to start empty, so no advance may be added here.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // A seller is tied to a customer through the CPF. ANA's customer row gives the normal
        // limit of 1000, and her PERLOJAVEN of 300 is the figure used when limits are separate.
        // The two documents of kind 5 differ in ATIVO, so a lookup that ignored that column could
        // return the wrong one.
        for (const char* sql : {
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (5, 'CAIXA', '1', 'A') "
                 "matching (CODIGO)",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, LOJAVEND, PERLOJAVEN) values "
                 "('0001', 'ANA', '11111111111', 'A', '01', 300)",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, LOJAVEND) values "
                 "('0002', 'BETO', '22222222222', 'A', '01')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, LOJAVEND) values "
                 "('0003', 'CAIO', '33333333333', 'I', '01')",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, CEP, FRETEPORCONTA, SIGLA, LIMITE) values "
                 "('000001', 'ANA', '11111111111', '01001000', '0', 'A', 1000)",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, CEP, FRETEPORCONTA, SIGLA, LIMITE) values "
                 "('000003', 'CAIO', '33333333333', '01001000', '0', 'I', 1000)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values "
                 "('06', 'VALE ANTIGO', 5, 'I') matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values "
                 "('05', 'VALE(RETIRADAS)', 5, 'A') matching (CODIGO)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    // The order matters: the base comes first, since the transaction is created on the connection
    // held by DMMaster. The assertion is fatal, so the test body is not run without a transaction.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Vales_SessaoDeTeste();
        ASSERT_TRUE(core::Sql_TransacaoCriar(shell::DMMaster->IBServer, TransVale));
    }
    // The transaction goes before the base's teardown, as it was created on a connection that the
    // base sets up.
    void TearDown() override
    {
        TransVale.reset();
        ComOsMestres::TearDown();
    }

    // Builds an entry that passes the plain checks when seller and value are good; customer,
    // document and instalments stay empty. The note has accents, an apostrophe and punctuation,
    // which would show up in the stored text if SQL handling altered them. Operator 5 and user 9
    // differ on purpose, so a test can tell which of them reached a column.
    TValeEntrada Entrada(const std::string& vendedor, Currency valor, TDateTime data = EncodeDate(2026, 3, 10))
    {
        TValeEntrada e;
        e.Data = data;
        e.Vendedor = vendedor;
        e.Valor = valor;
        e.Obs = "AÇÃO O'BRIEN @ ;:!";
        e.Operador = 5;
        e.CodUsuario = 9;
        return e;
    }
    // With instalments: the customer and document found for the seller.
    TValeEntrada ComParcelas(const std::string& vendedor, std::vector<TValeParcela> parcelas)
    {
        // The value starts at zero and grows with the instalments, because the save refuses an
        // entry whose value differs from their sum.
        TValeEntrada e = Entrada(vendedor, Currency());
        for (TValeParcela& p : parcelas) {
            p.Data = e.Data;
            e.Valor += p.Vl_Devi;
        }
        e.Parcelas = std::move(parcelas);
        TValeRecusa r;
        // This check is also the lookup: it writes the customer and document it finds into the
        // entry being built. It runs after the instalments have been moved in and the value is
        // complete.
        EXPECT_TRUE(Vales_ValidarGeracaoParcelas(shell::DMMaster->IBServer, e, e.CodClie, e.TipoDoc, r)) << r.Mensagem;
        return e;
    }
    // Saves an entry that is expected to be accepted and returns its new code. The expectation is
    // not fatal, so a failed save still returns; callers that go on to use the code assert that it
    // is above zero.
    int64_t Gravar(const TValeEntrada& e)
    {
        int64_t codigo = 0;
        TValeRecusa r;
        EXPECT_TRUE(Vales_Gravar(nullptr, *TransVale, e, codigo, r)) << r.Mensagem;
        return codigo;
    }
    // Each row comes back as one string with its columns joined by '|', and dates as
    // day/month/year.
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    // One transaction serves a whole test, across several saves and also after a refused one.
    std::unique_ptr<TIBCTransaction> TransVale;
};

// Each row breaks a single rule, and the refusal has to name the field at fault as well as give
// the message. A seller made of a blank counts as missing, and 15 March is the first day after the
// session's today.
TEST_F(ValesBanco, ChecagensSemParcelasEmOrdem)
{
    const struct {
        const char* nome;
        TValeEntrada entrada;
        const char* mensagem;
        TValeCampo campo;
    } casos[] = {
        {"data futura", Entrada("0001", Currency(10), EncodeDate(2026, 3, 15)),
         "Não é possível cadastrar para uma data futura!", TValeCampo::Data},
        {"sem vendedor", Entrada(" ", Currency(10)), "Informe o vendedor!", TValeCampo::Vendedor},
        {"valor zero", Entrada("0001", Currency()), "Informe o valor maior que 0(zero)!", TValeCampo::Valor},
        {"valor negativo", Entrada("0001", Currency(-1)), "Informe o valor maior que 0(zero)!", TValeCampo::Valor},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TValeRecusa r;
        EXPECT_FALSE(Vales_Validar(nullptr, c.entrada, r));
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(r.Campo, c.campo);
    }
}

// The ceiling is inclusive: a request equal to what is left passes, and one cent more is refused.
TEST_F(ValesBanco, TetoDoMesIgualPassaUmCentavoAMaisRecusa)
{
    // 1000 of limit, 250 already advanced this month (type 01), 100 of another type and 50 of last month not counted.
    for (const char* sql : {
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(-1, '01', 5, '0001', '2026-03-02', 250, '01-X')",
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(-2, '01', 5, '0001', '2026-03-03', 100, '02-X')",
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(-3, '01', 5, '0001', '2026-02-27', 50, '01-X')",
         })
        mestre->Escrever(sql);
    TValeRecusa r;
    // 1000 - 250 leaves 750. If the other type or last month were counted as well, this request
    // would be refused.
    EXPECT_TRUE(Vales_Validar(nullptr, Entrada("0001", Currency(750)), r)) << r.Mensagem;
    // Raw 7500100 is 750.01, the smallest amount above what is left.
    EXPECT_FALSE(Vales_Validar(nullptr, Entrada("0001", Currency::DeBruto(7500100)), r));
    EXPECT_EQ(r.Campo, TValeCampo::Valor);
    EXPECT_EQ(r.Mensagem, Vales_MensagemLimite(Currency(1000), Currency(), Currency(250), Currency::DeBruto(7500100),
                                               Currency(750), false));

    // Separate limits: the seller's own figure, no receivables line.
    shell::vPar_FrmVales_UsarLimitesSeparados = true;
    // The seller's 300 now replaces the customer's 1000: 300 - 250 leaves 50, so 51 is refused.
    EXPECT_FALSE(Vales_Validar(nullptr, Entrada("0001", Currency(51)), r));
    EXPECT_EQ(r.Mensagem, Vales_MensagemLimite(Currency(300), Currency(), Currency(250), Currency(51), Currency(50),
                                               true));
    // Switched off again so that the two cases below depend on their own setting alone.
    shell::vPar_FrmVales_UsarLimitesSeparados = false;

    // Profile KZQ and monthly customer limits do without the ceiling.
    estado::empresa.vEmpresaIni = "KZQ";
    // 5000 is far above the limit of 1000, so it can pass here only if the ceiling is skipped.
    EXPECT_TRUE(Vales_Validar(nullptr, Entrada("0001", Currency(5000)), r));
    estado::empresa.vEmpresaIni = "";
    // The profile has just been cleared, which leaves this parameter as the one reason for the
    // next request to pass.
    shell::vPar_Clie01_LimitePorMes = true;
    EXPECT_TRUE(Vales_Validar(nullptr, Entrada("0001", Currency(5000)), r));
}

TEST_F(ValesBanco, TetoSemClienteOuDesativadoRecusa)
{
    TValeRecusa r;
    // No customer with the seller's CPF: the ceiling's own message, and no second one.
    EXPECT_FALSE(Vales_Validar(nullptr, Entrada("0002", Currency(1)), r));
    // A refusal can come with an empty message: the text was already shown in a box, and a caller
    // that displayed r.Mensagem regardless would show a second, blank one.
    EXPECT_EQ(r.Mensagem, "");
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi encontrado cadastro de limite de credito\r\npara esse vendedor no cadastro de clentes.");
    // Both records inactive: no figures, so nothing is available.
    EXPECT_FALSE(Vales_Validar(nullptr, Entrada("0003", Currency(1)), r));
    // CAIO's customer row does hold a limit of 1000, but being inactive it counts as zero, so even
    // a request of 1 is too much.
    EXPECT_EQ(r.Mensagem, Vales_MensagemLimite(Currency(), Currency(), Currency(), Currency(1), Currency(), false));
}

// The window takes in both ends: today and 90 days back are accepted, 91 days back and tomorrow
// are not. A seller without a customer fails even on a good date, since instalments are stored
// under a customer.
TEST_F(ValesBanco, GeracaoDeParcelasJanelaDe90DiasClienteEDocumento)
{
    const TDateTime hoje = shell::vDataHoje;
    const struct {
        const char* vendedor;
        TDateTime data;
        const char* mensagem;
    } casos[] = {
        {"0001", hoje - 90, ""},
        {"0001", hoje, ""},
        {"0001", hoje - 91, "Não pode lançar vale com data inferior a 90 dias!"},
        {"0001", hoje + 1, "Não pode lançar vale com data futuro!"},
        {"0002", hoje, "Não é possível gerar parcela,\r\nvendedor deverá está associado a um cliente!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::Data_Texto(c.data) + " " + c.vendedor);
        std::string clie, doc;
        TValeRecusa r;
        // The expected result is derived from the table: a row with an empty message is one that
        // must be accepted.
        EXPECT_EQ(Vales_ValidarGeracaoParcelas(shell::DMMaster->IBServer, Entrada(c.vendedor, Currency(1), c.data),
                                               clie, doc, r),
                  std::string(c.mensagem).empty());
        EXPECT_EQ(r.Mensagem, c.mensagem);
        // Customer and document are compared just for accepted rows, the ones that promise them.
        if (r.Mensagem.empty()) {
            EXPECT_EQ(clie, "000001");
            EXPECT_EQ(doc, "05") << "the active document of kind 5";
        }
    }
    // With 05 switched off, both documents of kind 5 are inactive. Date and customer are still
    // good, so the missing document is what remains to be refused.
    mestre->Escrever("update TIPO_DOC set ATIVO = 'I' where CODIGO = '05'");
    std::string clie, doc;
    TValeRecusa r;
    EXPECT_FALSE(Vales_ValidarGeracaoParcelas(shell::DMMaster->IBServer, Entrada("0001", Currency(1)), clie, doc, r));
    EXPECT_EQ(r.Mensagem, "Não é possível gerar parcela,\r\ndeverá cadastrar o documento \"vale(retiradas)\"!");
}

// A save without instalments writes the advance and its audit row, and leaves RECE01 alone.
TEST_F(ValesBanco, GravaValeComAuditoriaSemParcelas)
{
    const int64_t codigo = Gravar(Entrada("0001", Currency(100)));
    ASSERT_GT(codigo, 0);
    // The entry's note has no type, so the "01-" in the stored text was added by the save.
    EXPECT_EQ(Linhas("select LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS from VALES where COD_VALE = " +
                     std::to_string(codigo)),
              (std::vector<std::string>{"01|5|0001|10/03/2026|100|01-AÇÃO O'BRIEN @ ;:!"}));
    // The audit row names the record by key and value and carries the operator as the field
    // written.
    EXPECT_EQ(Linhas("select OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_NOVO from AD_GERAL_TEXTO "
                     "where NOME_TABELA = 'VALES'"),
              (std::vector<std::string>{"I|VALES|COD_VALE='" + std::to_string(codigo) + "'|OPERADOR|5"}));
    EXPECT_TRUE(Linhas("select PEDIDO from RECE01 where PEDIDO starting with 'VALE'").empty());

    // A note of more than 57 characters keeps 57.
    TValeEntrada longa = Entrada("0001", Currency(1));
    // Lower case on purpose: the stored note is in capitals. The 57 characters kept and the three
    // of "01-" make 60 in all.
    longa.Obs = std::string(60, 'x');
    const int64_t outro = Gravar(longa);
    EXPECT_EQ(Linhas("select OBS from VALES where COD_VALE = " + std::to_string(outro)),
              (std::vector<std::string>{"01-" + std::string(57, 'X')}));
}

// With both flags on, the store number times 10000 is added to the generator's value, so store 03
// starts from 30000.
TEST_F(ValesBanco, EstacaoOffLineComServidorLocalSomaLojaX10000)
{
    shell::vCfg_UsaBancoOffLine = true;
    shell::vCfg_LOCAL_SERVER = true;
    shell::vCfg_LOJA = "03";
    // An increment of zero reads the generator without moving it, so the save that follows takes
    // the next value.
    const int64_t gerador = std::stoll(Banco_Ler(mestre->Arquivo(), "select gen_id(GEN_VALES, 0) from RDB$DATABASE"));
    EXPECT_EQ(Gravar(Entrada("0001", Currency(10))), 30000 + gerador + 1);
    // Off-line without a local server: the generator alone.
    shell::vCfg_LOCAL_SERVER = false;
    // The second save gets the second value after the reading. The first one used up one step as
    // well, and its store offset was added outside the generator.
    EXPECT_EQ(Gravar(Entrada("0001", Currency(10))), gerador + 2);
}

// The ceiling is applied to each due month by itself, not to the advance as a whole.
TEST_F(ValesBanco, ParcelasGravadasPorMesCadaUmComSeuTeto)
{
    shell::vPar_FrmVales_GerarParcRece01 = true;
    // April already holds 700 of open advance instalments; May nothing.
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, DTA_VENCI, VL_DEVI) values "
                     "('VALE999999', '001', '01', '000001', '05', '2026-04-20', 700)");
    // April reaches 700 + 300 = 1000, exactly the limit, and May has 900. The advance totals 1200,
    // so it would be refused if the months were added together.
    TValeEntrada e = ComParcelas("0001", {{0, EncodeDate(2026, 4, 14), Currency(300)},
                                          {0, EncodeDate(2026, 5, 14), Currency(900)}});
    const int64_t codigo = Gravar(e);
    ASSERT_GT(codigo, 0);
    const std::string pedido = Vales_PedidoRece01(codigo);
    // Instalments are numbered from 001 in the order given. USUARIO_INCL holds the authorising
    // user 9, not operator 5.
    EXPECT_EQ(Linhas("select PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, BANCO, DATA, DTA_VENCI, VL_DEVI, VL_DEVI_LIG, "
                     "OBS, USUARIO_INCL from RECE01 where PEDIDO = '" + pedido + "' order by PARCELA"),
              (std::vector<std::string>{
                  pedido + "|001|01|000001|05|001|10/03/2026|14/04/2026|300|300|VALE DE FUNCIONÁRIO|9",
                  pedido + "|002|01|000001|05|001|10/03/2026|14/05/2026|900|900|VALE DE FUNCIONÁRIO|9"}));

    // April now holds 1000: one cent more there is refused with April's figures, though May has room.
    TValeEntrada abril = ComParcelas("0001", {{0, EncodeDate(2026, 5, 2), Currency(50)},
                                              {0, EncodeDate(2026, 4, 30), Currency::DeBruto(100)}});
    int64_t outro = 0;
    TValeRecusa r;
    // The May part comes first and fits, yet the whole entry is refused because of April, where
    // 1000 - 1000 leaves nothing for 0.01.
    EXPECT_FALSE(Vales_Gravar(nullptr, *TransVale, abril, outro, r));
    EXPECT_EQ(r.Mensagem, Vales_MensagemLimite(Currency(1000), Currency(), Currency(1000), Currency::DeBruto(100),
                                               Currency(), false));
    // The one row is the first advance; the refused entry left none, not even for the month that
    // had room.
    EXPECT_EQ(Linhas("select count(*) from VALES"), (std::vector<std::string>{"1"}));
}

TEST_F(ValesBanco, TotalDasParcelasDiferenteNadaGrava)
{
    shell::vPar_FrmVales_GerarParcRece01 = true;
    TValeEntrada e = ComParcelas("0001", {{0, EncodeDate(2026, 4, 14), Currency(100)}});
    // The helper made value and instalments agree; this single cent, raw 100, breaks the match.
    e.Valor += Currency::DeBruto(100);
    int64_t codigo = 0;
    TValeRecusa r;
    EXPECT_FALSE(Vales_Gravar(nullptr, *TransVale, e, codigo, r));
    EXPECT_EQ(r.Mensagem, "\"Valor total das parcelas\" não é igual ao \"valor do vale\"!");
    EXPECT_EQ(r.Campo, TValeCampo::Parcelas);
    // The difference has to be found without leaving an advance behind.
    EXPECT_EQ(Linhas("select count(*) from VALES"), (std::vector<std::string>{"0"}));
}

// An advance and its instalments are saved together or not at all, even when the failure comes
// from the database after part of them has been written.
TEST_F(ValesBanco, ParcelaRecusadaDesfazOVale)
{
    shell::vPar_FrmVales_GerarParcRece01 = true;
    // Works out the code the next save will get, reading the generator without moving it, so that
    // a clashing row can be planted beforehand.
    const int64_t proximo =
        std::stoll(Banco_Ler(mestre->Arquivo(), "select gen_id(GEN_VALES, 0) from RDB$DATABASE")) + 1;
    // Someone already holds the second instalment's key.
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, VL_DEVI, VL_PAGO) values ('" +
                     Vales_PedidoRece01(proximo) + "', '002', '01', 1, 1)");
    // The first instalment has a free key; the second runs into the planted 002.
    TValeEntrada e = ComParcelas("0001", {{0, EncodeDate(2026, 4, 14), Currency(10)},
                                          {0, EncodeDate(2026, 5, 14), Currency(10)}});
    int64_t codigo = 0;
    TValeRecusa r;
    EXPECT_FALSE(Vales_Gravar(nullptr, *TransVale, e, codigo, r));
    EXPECT_FALSE(gravador.Caixas().empty()) << "the key violation is shown";
    EXPECT_EQ(Linhas("select count(*) from VALES"), (std::vector<std::string>{"0"}));
    // The planted row alone remains, so the new 001 was undone along with the advance and its
    // audit row.
    EXPECT_EQ(Linhas("select PARCELA from RECE01 where PEDIDO = '" + Vales_PedidoRece01(proximo) + "'"),
              (std::vector<std::string>{"002"}));
    EXPECT_EQ(Linhas("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'VALES'"),
              (std::vector<std::string>{"0"}));
    // The transaction goes on: the next save lands.
    EXPECT_GT(Gravar(ComParcelas("0001", {{0, EncodeDate(2026, 4, 14), Currency(10)}})), 0);
}

TEST_F(ValesBanco, ExcluirRecusaComParcelaBaixadaSenaoLevaAsParcelas)
{
    shell::vPar_FrmVales_GerarParcRece01 = true;
    const int64_t baixado = Gravar(ComParcelas("0001", {{0, EncodeDate(2026, 4, 14), Currency(10)},
                                                        {0, EncodeDate(2026, 5, 14), Currency(10)}}));
    const int64_t aberto = Gravar(ComParcelas("0001", {{0, EncodeDate(2026, 4, 14), Currency(20)}}));
    // Just one of the two instalments is paid, which is enough to keep the whole advance from
    // being deleted.
    mestre->Escrever("update RECE01 set VL_PAGO = 10 where PEDIDO = '" + Vales_PedidoRece01(baixado) +
                     "' and PARCELA = '002'");
    std::string msg;
    EXPECT_FALSE(Vales_Excluir(*TransVale, baixado, msg));
    EXPECT_EQ(msg, "Esse vale já possui contas baixadas, verifique!");
    // The unpaid instalment is still there too: a refusal must not take away part of the set.
    EXPECT_EQ(Linhas("select count(*) from RECE01 where PEDIDO = '" + Vales_PedidoRece01(baixado) + "'"),
              (std::vector<std::string>{"2"}));

    ASSERT_TRUE(Vales_Excluir(*TransVale, aberto, msg)) << msg;
    EXPECT_EQ(Linhas("select COD_VALE from VALES order by COD_VALE"),
              (std::vector<std::string>{std::to_string(baixado)}));
    EXPECT_TRUE(Linhas("select PARCELA from RECE01 where PEDIDO = '" + Vales_PedidoRece01(aberto) + "'").empty());
    // A deletion is audited by its key alone; field name, old value and new value stay null.
    EXPECT_EQ(Linhas("select OPERACAO, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO from AD_GERAL_TEXTO "
                     "where NOME_TABELA = 'VALES' and OPERACAO = 'D'"),
              (std::vector<std::string>{"D|COD_VALE='" + std::to_string(aberto) + "'|<null>|<null>|<null>"}));
}

TEST_F(ValesBanco, ListaPorPeriodoLojaVendedorETipo)
{
    for (const char* sql : {
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(1, '01', 5, '0001', '2026-03-02', 10, '01-A')",
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(2, '02', 5, '0001', '2026-03-02', 20, '01-B')",
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(3, '01', 5, '0002', '2026-03-03', 30, 'SEM TIPO')",
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(4, '01', 5, '0001', '2026-03-03', 40, '02-HORA')",
             "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
             "(5, '01', 5, '0001', '2026-03-05', 50, '01-FORA')",
         })
        mestre->Escrever(sql);
    // Runs the list's SQL for a filter and returns the codes found, each followed by a blank.
    // Statement and parameters are filled by the same call and have to be used as a pair.
    const auto codigos = [&](const TValesFiltro& f) {
        core::TSqlParametros p;
        const std::string sql = Vales_SqlLista(f, p);
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, sql, p, true));
        std::string r;
        for (; !q.Eof(); q.Next())
            r += q.FieldByName("COD_VALE").AsString() + " ";
        return r;
    };
    // The period starts on the day of the first rows, which are included, and ends before row 5,
    // dated 5 March.
    const TDateTime d1 = EncodeDate(2026, 3, 2), d2 = EncodeDate(2026, 3, 4);
    EXPECT_EQ(codigos({d1, d2, {"01"}, {}}), "1 3 ") << "a note without a prefix is type 01";
    // Row 2 joins once its store is chosen. Row 3 drops out by seller, and row 4 stays out by its
    // type 02.
    EXPECT_EQ(codigos({d1, d2, {"01", "02"}, {"0001"}}), "1 2 ");
    // An empty list means different things: no stores finds nothing, while no sellers, as in the
    // first case, leaves sellers unfiltered.
    EXPECT_EQ(codigos({d1, d2, {}, {}}), "") << "no store chosen";
}

} // namespace

namespace {

// The commit's answer dropped on its way back (a relay in front of the test server): the save and the deletion read
// the advance back by its code and answer what landed, once.
class ValesNoServidor : public FinanceiroNoServidor {
protected:
    // A skip in the base returns from the base's function alone, so it has to be tested here
    // before more is prepared.
    void SetUp() override
    {
        FinanceiroNoServidor::SetUp();
        if (IsSkipped())
            return;
        Vales_SessaoDeTeste();
        estado::empresa.vEmpresaIni = "KZQ";  // no ceiling: the save needs no main data module
    }
};

// Save and deletion must still report success when the server did the work but its answer was
// lost.
TEST_F(ValesNoServidor, CommitSemRespostaResolvidoPelaLeituraDoVale)
{
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // The code under test connects through the relay, so cutting it hits that connection.
    banco->LigarPor(c, proxy.Servidor());
    std::unique_ptr<TIBCTransaction> transVale;
    ASSERT_TRUE(core::Sql_TransacaoCriar(c, transVale));

    // The condition turns true once the new row can be seen, so the cut falls after the work has
    // landed and not before.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from VALES") != "0"; });
    TValeEntrada e;
    e.Data = EncodeDate(2026, 3, 10);
    e.Vendedor = "0001";
    e.Valor = Currency(10);
    e.Operador = 5;
    int64_t codigo = 0;
    TValeRecusa r;
    EXPECT_TRUE(Vales_Gravar(nullptr, *transVale, e, codigo, r)) << ::testing::PrintToString(gravador.Textos());
    // Makes sure that the connection was really cut; without this the test could pass on an
    // undisturbed commit.
    EXPECT_EQ(proxy.Cortes(), 1);
    // One row and not two: the advance was not simply saved again after the loss.
    EXPECT_EQ(Ler("select count(*) from VALES"), "1");

    // The opposite condition for the deletion: cut as soon as the row is gone.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from VALES") == "0"; });
    std::string msg;
    // The same transaction object is used after the first cut, so it has to be fit for work again
    // by then.
    EXPECT_TRUE(Vales_Excluir(*transVale, codigo, msg)) << ::testing::PrintToString(gravador.Textos());
    // The relay counts from its creation, hence two: one cut for the save, one for the deletion.
    EXPECT_EQ(proxy.Cortes(), 2);
    EXPECT_EQ(Ler("select count(*) from VALES"), "0");
    // The transaction is released before the connection it was created on is closed.
    transVale.reset();
    c.Disconnect();
}

} // namespace
