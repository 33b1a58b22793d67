/*
 * Checks how returns sent for analysis are listed, answered, reversed, revalued and printed, first
 * through the functions on the connection and then through the screen. The state of a return lives
 * in PEDI01_CPL rows: ENVIOPARAANALISE marks it as sent, ENVIOPARAANALISERESPOSTA holds the answer
 * and CREDITODISPONIVEL the credit an answer may create. A reversal renames the answer and credit
 * rows instead of deleting them, which puts the order back among the waiting ones and keeps the
 * history. The tests therefore compare the complement rows before and after each step, along with
 * the list and the customer's credit.
 */
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoConf.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoDados.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace estoque;
using Linhas = std::vector<std::string>;

// Returns of customer 000002 sent for analysis: 0100000001 (store 01, gross -150,00, product 00001, waiting) and
// 0100000002 (store 02, gross 80,00, product 00002, answered "RP"); 0100000003 of the walk-in customer (store 01,
// waiting); 0100000004 (store 01) was never sent, 0100000005 went in January, outside the period.
class AnaliseRetorno : public ComOsMestres {
protected:
    // The gross amounts have mixed signs on purpose, -150 and 80, so that the tests can show that
    // the credit is positive either way. The product VALES is there to be refused by the product
    // lookup.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        // A fixed today that is also the last day of the period used by Periodo.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql : {
                 "insert into LOJA01 (CODLOJA, DESCLOJA, UF) values ('01', 'CENTRO', 'SP')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, UF) values ('02', 'BAIRRO', 'SP')",
                 "insert into PROD01_COR (COD_COR, NOME_COR) values (3, 'AZUL')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, COD_COR) values ('00001', 'LIQUIDIFICADOR', 'L-1', 3)",
                 "insert into PROD01 (CODPROD, DESCR) values ('00002', 'SECADOR')",
                 "insert into PROD01 (CODPROD, DESCR) values ('VALES', 'VALE')",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, TELE, UF, FRETEPORCONTA) values "
                 "('000002', 'MARIA', '12345678909', '1133334444', 'SP', '0')",
                 "insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000001', 'CONSUMIDOR FINAL', 'SP', '0')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, BRUTO, OBS) values "
                 "('0100000001', '5', '2026-03-10', '01', '000002', -150, 'NAO LIGA')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('0100000001', '01', '5', '00001', '001', 1, 150)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, BRUTO) values "
                 "('0100000002', '5', '2026-03-11', '02', '000002', 80)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('0100000002', '02', '5', '00002', '002', 1, 80)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, BRUTO) values "
                 "('0100000003', '5', '2026-03-12', '01', '000001', 30)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, BRUTO) values "
                 "('0100000004', '5', '2026-03-12', '01', '000002', 20)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, BRUTO) values "
                 "('0100000005', '5', '2026-01-05', '01', '000002', 40)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                 "('0100000001', 'TROCA', 'ENVIOPARAANALISE', '-150.00')",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                 "('0100000002', 'TROCA', 'ENVIOPARAANALISE', '80.00')",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values "
                 "('0100000002', 'TROCA', 'ENVIOPARAANALISERESPOSTA', 'RP', 4)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                 "('0100000003', 'TROCA', 'ENVIOPARAANALISE', '30.00')",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                 "('0100000005', 'TROCA', 'ENVIOPARAANALISE', '40.00')",
             })
            mestre->Escrever(sql);
    }

    TFDConnection& Conexao() { return core::SqlFD_ConexaoPrincipal(); }

    // Gives one "order|answer" entry per row in query order. A waiting return has no answer and
    // ends at the bar, as in "0100000001|". If the query does not open, the list comes back empty.
    Linhas Pedidos(const TAnaliseRetornoFiltro& f)
    {
        core::TSqlParametros p;
        const std::string sql = AnaliseRetorno_Sql(f, p);
        core::TSqlFDQueryLocal q(Conexao());
        Linhas r;
        if (!core::SqlFD_Abrir(*q, sql, p, true))
            return r;
        for (; !q->Eof(); q->Next())
            r.push_back(Trim(q->FieldByName("Pedido").AsString()) + "|" +
                        Trim(q->FieldByName("lkRespValor").AsString()));
        q->Close();
        return r;
    }
    // Covers 1 to 14 March, which leaves out order 0100000005 of 5 January, and asks for waiting
    // returns unless told otherwise.
    static TAnaliseRetornoFiltro Periodo(bool respondido = false)
    {
        TAnaliseRetornoFiltro f;
        f.Data1 = EncodeDate(2026, 3, 1);
        f.Data2 = EncodeDate(2026, 3, 14);
        f.Respondido = respondido;
        return f;
    }
    // Reads the complement rows as "CAMPO|VALOR|COD_USR", with <null> where no user is recorded.
    // Sorting by CAMPO keeps the comparison independent of the order in which rows were written.
    Linhas Complementos(const std::string& pedido)
    {
        return Banco_Linhas(mestre->Arquivo(), "select CAMPO, VALOR, COD_USR from PEDI01_CPL where PEDIDO = '" +
                                                   pedido + "' order by CAMPO");
    }
    // The customer's available exchange credit as the sales screen reads it.
    std::string Credito()
    {
        // The cast drops the decimals, so a credit of 150.00 reads "150", and the coalesce turns
        // no rows at all into "0".
        return mestre->Ler("select cast(coalesce(sum(Valor), 0) as integer) from (" +
                           shell::Pedi01Cpl_SqlCreditoTroca("000002", true, "") + ")");
    }
};

// Waiting and answered returns are two separate lists, selected by Respondido. Order 0100000004
// appears in neither, because it has no ENVIOPARAANALISE row.
TEST_F(AnaliseRetorno, ListaPorEstadoPeriodoLojaEProduto)
{
    struct Caso {
        const char* nome;
        // Changes a fresh Periodo filter, so each case states just its difference from "waiting,
        // March, all stores".
        std::function<void(TAnaliseRetornoFiltro&)> mudar;
        Linhas esperado;
    } casos[] = {
        {"aguardando, todas as lojas", [](auto&) {}, {"0100000001|", "0100000003|"}},
        {"respondidos", [](auto& f) { f.Respondido = true; }, {"0100000002|RP"}},
        {"loja 01", [](auto& f) { f.Lojas = {"01"}; }, {"0100000001|", "0100000003|"}},
        {"loja 02 respondidos", [](auto& f) { f.Lojas = {"02"}, f.Respondido = true; }, {"0100000002|RP"}},
        {"loja 02 aguardando", [](auto& f) { f.Lojas = {"02"}; }, {}},
        {"duas lojas", [](auto& f) { f.Lojas = {"01", "02"}, f.Respondido = true; }, {"0100000002|RP"}},
        {"com o produto", [](auto& f) { f.CodProd = "00001"; }, {"0100000001|"}},
        {"produto que nao foi devolvido", [](auto& f) { f.CodProd = "00002"; }, {}},
        {"janeiro", [](auto& f) { f.Data1 = EncodeDate(2026, 1, 1), f.Data2 = EncodeDate(2026, 1, 31); },
         {"0100000005|"}},
        // Typed or chosen values are bound: a store code written as SQL is only a code no store has.
        {"loja hostil", [](auto& f) { f.Lojas = {"01' or '1'='1"}; }, {}},
        {"produto hostil", [](auto& f) { f.CodProd = "' or 1=1 --"; }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TAnaliseRetornoFiltro f = Periodo();
        c.mudar(f);
        EXPECT_EQ(Pedidos(f), c.esperado);
    }
    // Without stores the text must not contain "Loja" anywhere, so an alias spelled that way would
    // also break this check. With two stores each one gets its own bound parameter, numbered from
    // zero.
    core::TSqlParametros p;
    const std::string sql = AnaliseRetorno_Sql(Periodo(), p);
    EXPECT_EQ(sql.find("Loja"), std::string::npos) << "no store condition without stores";
    TAnaliseRetornoFiltro duas = Periodo();
    duas.Lojas = {"01", "02"};
    EXPECT_NE(AnaliseRetorno_Sql(duas, p).find("p.Loja in (:LOJA0, :LOJA1)"), std::string::npos);
}

// Covers the lookups around the list: the items of an order with description and colour name, the
// product typed in the filter, and the store name.
TEST_F(AnaliseRetorno, ItensEProduto)
{
    core::TSqlFDQueryLocal q(Conexao());
    // Order 0100000001 has one item, product 00001, whose colour code 3 leads to AZUL.
    ASSERT_TRUE(core::SqlFD_Abrir(*q, AnaliseRetorno_SqlItens(), {{"PEDIDO", TValor("0100000001")}}, true));
    EXPECT_EQ(Trim(q->FieldByName("lkProd01Descr").AsString()), "LIQUIDIFICADOR");
    EXPECT_EQ(Trim(q->FieldByName("lkProd01CorNome").AsString()), "AZUL");
    q->Close();
    std::string d;
    EXPECT_TRUE(AnaliseRetorno_Produto(Conexao(), "00002", d));
    EXPECT_EQ(d, "SECADOR");
    // VALES does exist in PROD01, so the refusal is by code; 99999 on the next line fails because
    // there is no such product.
    EXPECT_FALSE(AnaliseRetorno_Produto(Conexao(), "VALES", d)) << "the gift voucher never qualifies";
    EXPECT_FALSE(AnaliseRetorno_Produto(Conexao(), "99999", d));
    EXPECT_EQ(AnaliseRetorno_LojaDescricao(Conexao(), "02"), "BAIRRO");
}

// These rules need no database, so the test uses no fixture.
TEST(AnaliseRetornoRegras, RespostaDasOpcoes)
{
    struct Caso {
        // The flags stand for returned, repaired, not repaired and credit, in that order. Returned
        // needs one of the two that follow it, while credit stands alone. An incomplete choice
        // gives no code but a message and the name of the control that should receive the focus.
        TAnaliseEscolha e;
        std::string codigo, mensagem, foco;
    } casos[] = {
        {{true, true, false, false}, "RP", "", ""},
        {{true, false, true, false}, "SR", "", ""},
        {{false, false, false, true}, "CD", "", ""},
        {{false, false, false, false}, "", cMsgAnaliseSemOpcao, "rbTipoRetornoProdutoDevolvido"},
        {{true, false, false, false}, "", cMsgAnaliseSemSubOpcao, "rbTipoRetornoProdutoDevolvidoReparado"},
    };
    for (const Caso& c : casos) {
        const TAnaliseResposta r = AnaliseRetorno_Resposta(c.e);
        EXPECT_EQ(r.Codigo, c.codigo);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(r.Foco, c.foco);
    }
    // A typed value becomes negative whatever its sign, with the dot as thousands separator. Extra
    // decimals are cut, not rounded: "20,559" gives -20.55. Text that is not a number gives zero,
    // which AnaliseRetorno_AlterarValor answers with SemValor.
    const std::pair<const char*, double> valores[] = {
        {"150,00", -150}, {"-150,00", -150}, {"20,559", -20.55}, {"1.234,5", -1234.5}, {"abc", 0}, {"", 0}};
    for (const auto& [texto, valor] : valores)
        EXPECT_EQ(AnaliseRetorno_ValorDigitado(texto), Currency::DeDouble(valor)) << texto;
    // The credit is the gross amount without its sign, so -150 and 150 would both give the
    // customer 150.
    EXPECT_EQ(AnaliseRetorno_CreditoDoPedido(Currency::DeDouble(-150)), Currency::DeDouble(150));
    EXPECT_EQ(AnaliseRetorno_CreditoDoPedido(Currency::DeDouble(80)), Currency::DeDouble(80));
    EXPECT_EQ(AnaliseRetorno_Cor("RP"), TColor(0xD5FFAA));
    EXPECT_EQ(AnaliseRetorno_Cor("SR"), TColor(0x8080FF));
    EXPECT_EQ(AnaliseRetorno_Cor("CD"), TColor(0xB9FFFF));
    // A waiting row has an empty answer and stays white.
    EXPECT_EQ(AnaliseRetorno_Cor(""), clWhite);
}

// An "SR" answer writes the answer row alone; "CD" also writes the credit row.
TEST_F(AnaliseRetorno, ConfirmacaoSemReparoEComCredito)
{
    // Order 0100000004 starts without a sending row; this one brings it into the analysis, and it
    // then shows up in the answered list below.
    mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                     "('0100000004', 'TROCA', 'ENVIOPARAANALISE', '20.00')");
    ASSERT_TRUE(AnaliseRetorno_Confirmar(Conexao(), "0100000004", Currency::DeDouble(20), "SR"));
    // The last part of each entry is the user. The sending row was inserted without one, while the
    // answer carries user 5, which Confirmar records without receiving it as an argument.
    EXPECT_EQ(Complementos("0100000004"), (Linhas{"ENVIOPARAANALISE|20.00|<null>", "ENVIOPARAANALISERESPOSTA|SR|5"}));
    // A gross amount stored negative still gives the customer the credit, never takes it away.
    ASSERT_TRUE(AnaliseRetorno_Confirmar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD"));
    EXPECT_EQ(Complementos("0100000001"), (Linhas{"CREDITODISPONIVEL|150.00|5", "ENVIOPARAANALISE|-150.00|<null>",
                                                   "ENVIOPARAANALISERESPOSTA|CD|5"}));
    EXPECT_EQ(Credito(), "150");
    // Both orders answered here join 0100000002, which the fixture had already answered.
    EXPECT_EQ(Pedidos(Periodo(true)), (Linhas{"0100000001|CD", "0100000002|RP", "0100000004|SR"}));
}

// A "CD" answer can be reversed just while the customer still holds the whole credit. The test
// goes through three attempts: partly used, whole again, and already reversed.
TEST_F(AnaliseRetorno, EstornoDoCreditoSoQuandoNaoFoiUsado)
{
    ASSERT_TRUE(AnaliseRetorno_Confirmar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD"));
    // Part of the credit spent on a sale: 100,00 left, the reversal of 150,00 refused and nothing changed.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, BRUTO) values "
                     "('0100000009', '1', '2026-03-13', '01', '000002', 50)");
    // Using 50.00 of the 150.00 leaves 100.00, less than the reversal has to take back.
    mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                     "('0100000009', 'TROCA', 'CREDITOUTILIZADO', '50.00')");
    // Taken after the answer, so the comparison shows that the refused reversal left both the
    // answer and the credit rows alone.
    const Linhas antes = Complementos("0100000001");
    TAnaliseEstorno e = AnaliseRetorno_Estornar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD", 7);
    EXPECT_FALSE(e.Estornado);
    EXPECT_EQ(e.Mensagem, cMsgAnaliseCreditoUsado);
    EXPECT_EQ(Complementos("0100000001"), antes);
    // The sale's use undone: the whole credit is there again and the reversal keeps both rows under new names.
    mestre->Escrever("delete from PEDI01_CPL where PEDIDO = '0100000009'");
    e = AnaliseRetorno_Estornar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD", 7);
    EXPECT_TRUE(e.Estornado) << e.Mensagem;
    // The answer and credit rows get the suffix ESTORNO and the user who reversed, 7, in place of
    // the one who answered. The ENVIOPARAANALISE row stays as it was, which is what keeps the
    // order in the analysis.
    EXPECT_EQ(Complementos("0100000001"), (Linhas{"CREDITODISPONIVELESTORNO|150.00|7", "ENVIOPARAANALISE|-150.00|<null>",
                                                   "ENVIOPARAANALISERESPOSTAESTORNO|CD|7"}));
    // Under its new name the row no longer counts as available credit, even though its value is
    // still 150.00.
    EXPECT_EQ(Credito(), "0");
    EXPECT_EQ(Pedidos(Periodo()), (Linhas{"0100000001|", "0100000003|"})) << "waiting again";
    // The same answer cannot be undone twice.
    e = AnaliseRetorno_Estornar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD", 7);
    EXPECT_FALSE(e.Estornado);
    // The first reversal renamed the answer row, so there is no current answer left to find.
    EXPECT_EQ(e.Mensagem, cMsgAnaliseSemResposta);
}

// Three rounds of answer and reversal on one order must leave three answer rows side by side, none
// overwritten.
TEST_F(AnaliseRetorno, SegundoEstornoGuardaOsAnteriores)
{
    const Currency bruto = Currency::DeDouble(-150);
    for (const char* resposta : {"CD", "RP", "CD"}) {
        ASSERT_TRUE(AnaliseRetorno_Confirmar(Conexao(), "0100000001", bruto, resposta));
        ASSERT_TRUE(AnaliseRetorno_Estornar(Conexao(), "0100000001", bruto, resposta, 7).Estornado) << resposta;
    }
    // The first reversal has no number and later ones get 2 and 3. The credit takes the number of
    // its own round: "RP" in round 2 created no credit, so the credit names go from no number
    // straight to 3. That keeps each credit paired with its answer.
    EXPECT_EQ(Complementos("0100000001"),
              (Linhas{"CREDITODISPONIVELESTORNO|150.00|7", "CREDITODISPONIVELESTORNO3|150.00|7",
                      "ENVIOPARAANALISE|-150.00|<null>", "ENVIOPARAANALISERESPOSTAESTORNO|CD|7",
                      "ENVIOPARAANALISERESPOSTAESTORNO2|RP|7", "ENVIOPARAANALISERESPOSTAESTORNO3|CD|7"}));
}

// Covers reversals that skip the credit check, codes outside the known three, and a credit that
// cannot be checked.
TEST_F(AnaliseRetorno, EstornoSemChecagemDeCreditoOuComCodigoInvalido)
{
    // "RP" and "SR" need no credit, whatever the customer holds.
    TAnaliseEstorno e = AnaliseRetorno_Estornar(Conexao(), "0100000002", Currency::DeDouble(80), "RP", -1);
    EXPECT_TRUE(e.Estornado) << e.Mensagem;
    EXPECT_EQ(Complementos("0100000002"), (Linhas{"ENVIOPARAANALISE|80.00|<null>", "ENVIOPARAANALISERESPOSTAESTORNO|RP|-1"}));
    // Codes are case sensitive, so "rp" is invalid. Order 0100000001 has no answer here, yet the
    // message is about the code, which shows that the code is checked before the answer is looked
    // up.
    for (const char* codigo : {"", "XX", "rp"}) {
        e = AnaliseRetorno_Estornar(Conexao(), "0100000001", Currency::DeDouble(-150), codigo, 7);
        EXPECT_FALSE(e.Estornado);
        EXPECT_EQ(e.Mensagem, cMsgAnaliseRespostaInvalida) << codigo;
    }
    // A credit whose order has no customer cannot be checked, so it is not undone.
    ASSERT_TRUE(AnaliseRetorno_Confirmar(Conexao(), "0100000004", Currency::DeDouble(20), "CD"));
    // The credit belongs to the customer in CODFORN; with that empty there is no balance to
    // compare with the 20.00.
    mestre->Escrever("update PEDI01 set CODFORN = null where PEDIDO = '0100000004'");
    e = AnaliseRetorno_Estornar(Conexao(), "0100000004", Currency::DeDouble(20), "CD", 7);
    EXPECT_FALSE(e.Estornado);
    EXPECT_EQ(e.Mensagem, cMsgAnaliseSemCliente);
}

// The new value goes to two places in two formats: the order's amounts with four decimals and the
// complement's text with a dot and two decimals.
TEST_F(AnaliseRetorno, ValorAlteradoNegativoNoPedidoENoComplemento)
{
    EXPECT_EQ(AnaliseRetorno_AlterarValor(Conexao(), "0100000001", Currency()), TAnaliseValor::SemValor);
    // "120,559" passes through the typed-value rule and arrives as -120.55.
    ASSERT_EQ(AnaliseRetorno_AlterarValor(Conexao(), "0100000001", AnaliseRetorno_ValorDigitado("120,559")),
              TAnaliseValor::Gravado);
    // BRUTO and DESCONTO are both set to the new value.
    EXPECT_EQ(mestre->Ler("select BRUTO || '|' || DESCONTO from PEDI01 where PEDIDO = '0100000001'"),
              "-120.5500|-120.5500");
    EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100000001' and CAMPO = 'ENVIOPARAANALISE'"),
              "-120.55");
    EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100000002' and CAMPO = 'ENVIOPARAANALISE'"),
              "80.00") << "other orders untouched";
}

// Confirmation, value change and reversal each write more than one row, and a failure on a later
// write must undo the earlier ones. A trigger on PEDI01_CPL causes that failure at a chosen point.
TEST_F(AnaliseRetorno, FalhaDesfazAGravacaoInteira)
{
    mestre->EscreverEsquema("create exception E_ANALISE 'recusado'");
    // The trigger lets the answer row through and stops the credit rows, so the failure comes in
    // the middle of the operation. The '-9' test stops a new value of -99.00 without being met by
    // the existing -150.00.
    mestre->EscreverEsquema(
        "create trigger T_ANALISE_TESTE for PEDI01_CPL before insert or update as begin "
        "if (new.CAMPO in ('CREDITODISPONIVEL', 'CREDITODISPONIVELESTORNO') or "
        "(new.CAMPO = 'ENVIOPARAANALISE' and new.VALOR starting with '-9')) then exception E_ANALISE; end");
    const Linhas antes = Complementos("0100000001");
    // The answer row ran first; the credit's failure takes it back too.
    EXPECT_FALSE(AnaliseRetorno_Confirmar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD"));
    EXPECT_EQ(Complementos("0100000001"), antes);
    // The order's new value ran first; the complement's failure takes it back too.
    EXPECT_EQ(AnaliseRetorno_AlterarValor(Conexao(), "0100000001", Currency::DeDouble(-99)),
              TAnaliseValor::NaoGravado);
    // The gross amount is in PEDI01, which the trigger does not watch, so the old value here can
    // come just from undoing the whole operation.
    EXPECT_EQ(mestre->Ler("select BRUTO || '' from PEDI01 where PEDIDO = '0100000001'"), "-150.0000");
    EXPECT_EQ(Complementos("0100000001"), antes);
    // A credit reversal whose second rename fails keeps the answer as it was.
    mestre->EscreverEsquema("alter trigger T_ANALISE_TESTE inactive");
    // With the trigger off the "CD" answer can write its credit. The trigger is switched on again
    // before the reversal, which then fails on renaming that credit.
    ASSERT_TRUE(AnaliseRetorno_Confirmar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD"));
    mestre->EscreverEsquema("alter trigger T_ANALISE_TESTE active");
    // This starting point already holds the answer and the credit, unlike the earlier snapshot of
    // the waiting order.
    const Linhas respondido = Complementos("0100000001");
    EXPECT_FALSE(AnaliseRetorno_Estornar(Conexao(), "0100000001", Currency::DeDouble(-150), "CD", 7).Estornado);
    EXPECT_EQ(Complementos("0100000001"), respondido);
}

// The screen over the same data: the confirm column shown only when asked, the answer dialog driven through the
// modal hook, the reversal under the supervisor's grant, the value change under the authorisation code.
class TelaAnaliseRetorno : public AnaliseRetorno {
protected:
    // The form is created directly and not through Abrir, so the global pointer is set by hand
    // here.
    void SetUp() override
    {
        AnaliseRetorno::SetUp();
        form.reset(NovoForm<TFrmProdEnvioaAnalise_Retorno>(nullptr));
        FrmProdEnvioaAnalise_Retorno = form.get();
        form->Show();
        form->Data1->Date(EncodeDate(2026, 3, 1));
        // Clears the store filter so that all stores are listed; the print test needs order
        // 0100000002 of store 02 while the station is store 01.
        form->btn_FiltroLojaApagarClick(nullptr);
    }
    // The form goes before the base fixture is taken down. Left to the member's destructor, it
    // would be destroyed after TearDown had finished.
    void TearDown() override
    {
        form.reset();
        AnaliseRetorno::TearDown();
    }
    // Selects the order and clicks the column.
    void Clicar(const std::string& pedido, const char* coluna)
    {
        // Moves the dataset to the order first, because the click handler works on the current
        // row. A failed ASSERT here ends Clicar, not the calling test.
        ASSERT_TRUE(form->cdsPedi01Enivio.Locate("Pedido", TValor(pedido)));
        // The column is found by its name, so the tests do not depend on the order of the grid's
        // columns.
        TColumn* c = form->DBGrid1->Columns().Items(core::DBGrid_IndiceColuna(form->DBGrid1, coluna));
        form->DBGrid1CellClick(c);
    }
    // Reads the current row, which after Clicar is the order that was clicked.
    std::string Resposta() { return Trim(form->cdsPedi01Enivio.FieldByName("lkRespValor").AsString()); }

    ModalTeste::Escopo modais;
    std::unique_ptr<TFrmProdEnvioaAnalise_Retorno> form;
};

// One column serves both directions: on a waiting row it opens the answer dialog, and on an
// answered row it asks for the supervisor's grant to reverse.
TEST_F(TelaAnaliseRetorno, ConfirmaEEstornaPeloDialogo)
{
    form->btnOKClick(nullptr);
    ASSERT_EQ(form->vTela, TcdRelGrid);
    EXPECT_EQ(form->Caption(), "Produto Enviado para análise > Retorno [Aguardando resposta]");
    // The confirm column is shown here, and the answer date column is hidden because the waiting
    // list has no answers.
    EXPECT_TRUE(core::DBGrid_ColunaVisivel(form->DBGrid1, "BtnInfRetorno"));
    EXPECT_FALSE(core::DBGrid_ColunaVisivel(form->DBGrid1, "lkRespData"));
    // The items follow the current order: product 00001 and grade 001 are shown joined as one
    // code.
    EXPECT_EQ(form->cdsMovi01.FieldByName("lkCodigo").AsString(), "00001001");
    EXPECT_EQ(form->cdsPedi01Enivio.FieldByName("lkClie01CpfCnpj").AsString(), "123.456.789-09");

    // The walk-in customer's return is refused before the dialog opens.
    Clicar("0100000003", "BtnInfRetorno");
    // Customer 000001 is the walk-in customer, CONSUMIDOR FINAL; the refusal is a message, and the
    // next line confirms that no dialog was shown.
    EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnaliseConsumidorFinal});
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    // Forgetting the recorded messages lets each later comparison expect just the message of its
    // own step.
    gravador.Esquecer();

    // Registered before the click, since the click itself runs the dialog to its end.
    ModalTeste::Registrar<TFrmProdEnvioaAnalise_RetornoConf>([&](TFrmProdEnvioaAnalise_RetornoConf& f) {
        EXPECT_EQ(f.vPedido, "0100000001");
        EXPECT_TRUE(f.rbTipoRetornoProdutoDevolvido->Checked());
        EXPECT_TRUE(f.rbTipoRetornoProdutoDevolvidoReparado->Checked());
        // The dialog opens with "returned, repaired" chosen; picking the credit disables the group
        // with the repaired choice.
        f.rbTipoRetornoCriarCredito->Checked(true);
        EXPECT_FALSE(f.gbTipoRetornoProdutoDevolvido->Enabled());
        ModalTeste::Clicar(*f.btnOk);
    });
    Clicar("0100000001", "BtnInfRetorno");
    EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnaliseConfirmado});
    EXPECT_EQ(Resposta(), "CD");
    // The order's gross is -150.00, and the credit is written as a positive 150.00.
    EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100000001' and CAMPO = 'CREDITODISPONIVEL'"),
              "150.00");
    gravador.Esquecer();

    // The supervisor refuses: nothing changes.
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) { s.ModalResult(mrCancel); });
    // The row is answered by now, so this click goes to the reversal. The refusal adds no message:
    // the list checked after the granted reversal holds one text.
    Clicar("0100000001", "BtnInfRetorno");
    EXPECT_EQ(Resposta(), "CD");
    // Granted by user 7, who is the one recorded.
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
            EXPECT_EQ(s.Lbl_Modulo->Caption(), "ProdEnviadoParaAnalise_RetornoEstorno");
            // The user who grants it is passed on to the reversal and ends up in COD_USR, in place
            // of the one who gave the answer.
            s.V_Usuario = "7";
            s.ModalResult(mrOk);
        });
    Clicar("0100000001", "BtnInfRetorno");
    EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnaliseEstornado});
    EXPECT_EQ(Resposta(), "");
    EXPECT_EQ(mestre->Ler("select COD_USR from PEDI01_CPL where PEDIDO = '0100000001' and "
                          "CAMPO = 'ENVIOPARAANALISERESPOSTAESTORNO'"),
              "7");
    // Fails if a registered hook was left over, that is, if an expected dialog did not open.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

// With both choices cleared, OK shows the message and the result stays mrNone, so the dialog
// remains open for another choice.
TEST_F(TelaAnaliseRetorno, DialogoRecusaSemOpcaoEFicaAberto)
{
    form->btnOKClick(nullptr);
    ModalTeste::Registrar<TFrmProdEnvioaAnalise_RetornoConf>([&](TFrmProdEnvioaAnalise_RetornoConf& f) {
        f.rbTipoRetornoProdutoDevolvido->Checked(false);
        f.rbTipoRetornoCriarCredito->Checked(false);
        ModalTeste::Clicar(*f.btnOk);
        EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnaliseSemOpcao});
        EXPECT_EQ(f.ModalResult(), mrNone);
        // The hook has to close the dialog itself, because the refused OK did not.
        f.ModalResult(mrCancel);
    });
    Clicar("0100000001", "BtnInfRetorno");
    EXPECT_EQ(Resposta(), "");
    // Cancelling leaves the sending row alone, without an answer or a credit.
    EXPECT_EQ(Complementos("0100000001"), Linhas{"ENVIOPARAANALISE|-150.00|<null>"});
}

// Goes through the filter's refusals in turn: a period that starts after its end, a product that
// does not exist, and a valid filter without rows. Each refused search stays on the filter page.
TEST_F(TelaAnaliseRetorno, FiltroRecusaPeriodoEProdutoInexistente)
{
    // 20 March lies after the end of the period, 14 March.
    form->Data1->Date(EncodeDate(2026, 3, 20));
    form->btnOKClick(nullptr);
    EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnalisePeriodo});
    EXPECT_EQ(form->vTela, TcdFiltro);
    gravador.Esquecer();
    form->Data1->Date(EncodeDate(2026, 3, 1));
    // The typed code is padded to five digits, so the message speaks of 00009. The exit then
    // reports false and empties the field.
    form->edCodProd->Text("9");
    EXPECT_FALSE(form->edCodProdExit(nullptr));
    EXPECT_EQ(gravador.Textos(), Linhas{"O produto de código '00009' não existe,\r\nverifique!"});
    EXPECT_EQ(form->edCodProd->Text(), "");
    gravador.Esquecer();
    form->edCodProd->Text("2");
    EXPECT_TRUE(form->edCodProdExit(nullptr));
    EXPECT_EQ(form->edtProd->Text(), "SECADOR");
    // Product 00002 was returned in 0100000002 alone, which is already answered, so the waiting
    // list is empty.
    form->btnOKClick(nullptr);
    EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnaliseSemDados});
    EXPECT_EQ(form->vTela, TcdFiltro);
}

// The value change goes through two dialogs: the authorisation code first and, once it is
// accepted, the box for the value.
TEST_F(TelaAnaliseRetorno, ValorSoComCodigoDeAutorizacao)
{
    form->btnOKClick(nullptr);
    ModalTeste::Registrar<nfeadm::TFrmSenhaInputQuery>([](nfeadm::TFrmSenhaInputQuery& f) { f.ModalResult(mrCancel); });
    form->Menu_Alterar_ValorClick(nullptr);
    // Giving up at the code ends the change quietly: no message and no value box.
    EXPECT_TRUE(gravador.Textos().empty());
    ModalTeste::Registrar<nfeadm::TFrmSenhaInputQuery>([](nfeadm::TFrmSenhaInputQuery& f) {
        f.edtDigSenha->Text(nfeadm::cCodigoAutorizacaoAdmPadrao);
        ModalTeste::Clicar(*f.btnOK);
    });
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
        // The box offers the amount without its sign, although the order holds -150.00.
        EXPECT_EQ(c.ValorInicial(), "150,00");
        // Cut to two decimals and made negative, this is stored as -99.99; rounding would have
        // given 100.00.
        c.Responder("99,999");
    });
    form->Menu_Alterar_ValorClick(nullptr);
    EXPECT_EQ(gravador.Textos(), Linhas{cMsgAnaliseValorSalvo});
    // The row in the list shows the new value too, without another search.
    EXPECT_EQ(form->cdsPedi01Enivio.FieldByName("Bruto").AsCurrency(), Currency::DeDouble(-99.99));
    EXPECT_EQ(mestre->Ler("select BRUTO || '' from PEDI01 where PEDIDO = '0100000001'"), "-99.9900");
}

// Printing works from a column of the answered list and covers the order's current item with its
// answer.
TEST_F(TelaAnaliseRetorno, ImprimeSoORespondidoComSuaResposta)
{
    // A second item on order 0100000002 makes it possible to tell the current item from the whole
    // order.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                     "('0100000002', '02', '5', '00001', '001', 2, 10)");
    // A waiting row's print column is the usual cell move: no preview.
    form->btnOKClick(nullptr);
    Clicar("0100000001", "BtnImprimir");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    form->btnRelGridSairClick(nullptr);
    // The print needs an answer, so the filter is switched to answered returns before searching
    // again.
    form->rbResp_Respondido->Checked(true);
    form->btnOKClick(nullptr);
    EXPECT_TRUE(core::DBGrid_ColunaVisivel(form->DBGrid1, "lkRespData"));
    ASSERT_EQ(form->cdsMovi01.RecordCount(), 2);
    form->cdsMovi01.First();
    std::string texto;
    // The report's text is copied while the preview is open, because the checks run after it has
    // closed.
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        texto = p.Documento().Texto();
        p.btnFechar->Click();
    });
    Clicar("0100000002", "BtnImprimir");
    // Answer "RP" is printed as "Reparado".
    for (const char* parte : {"Retorno do produto enviado para análise", "Pedido: 0100000002", "Cliente: MARIA",
                              "Valor: 80,00", "Reparado", "Assinatura"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << " in " << texto;
    // Only the current item is printed.
    const std::string primeiro = Trim(form->cdsMovi01.FieldByName("lkProd01Descr").AsString());
    // The item order is not assumed: the other description is worked out from the one the dataset
    // is on.
    const std::string outro = primeiro == "SECADOR" ? "LIQUIDIFICADOR" : "SECADOR";
    EXPECT_NE(texto.find(primeiro), std::string::npos);
    EXPECT_EQ(texto.find(outro), std::string::npos);
}

// Uses the data fixture and not the screen fixture, because Abrir creates, shows and releases the
// form itself. Its second argument ends up in vInfRetorno, and false hides the confirm column.
TEST_F(AnaliseRetorno, DoMenuSemColunaDeConfirmacao)
{
    ModalTeste::Escopo modais;
    // Set inside the hook, so the checks in there cannot be skipped unnoticed if the screen does
    // not open.
    bool mostrado = false;
    ModalTeste::Registrar<TFrmProdEnvioaAnalise_Retorno>([&](TFrmProdEnvioaAnalise_Retorno& f) {
        mostrado = true;
        EXPECT_FALSE(f.vInfRetorno);
        f.Data1->Date(EncodeDate(2026, 3, 1));
        f.btnOKClick(nullptr);
        EXPECT_EQ(f.vTela, TcdRelGrid);
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid1, "BtnInfRetorno"));
        // Closing the list goes back to the filter; closing the filter closes the screen.
        bool pode = true;
        f.FormCloseQuery(nullptr, pode);
        EXPECT_FALSE(pode);
        EXPECT_EQ(f.vTela, TcdFiltro);
        // The assignment resets the flag to true and passes the same variable by reference, so the
        // handler starts from "may close" again after the first call had set it to false.
        f.FormCloseQuery(nullptr, pode = true);
        EXPECT_TRUE(pode);
        // FormCloseQuery was called directly and closes nothing, so the result is set here to end
        // the modal run.
        f.ModalResult(mrCancel);
    });
    TFrmProdEnvioaAnalise_Retorno::Abrir(nullptr, false);
    EXPECT_TRUE(mostrado);
    // After Abrir the global no longer points to the released form.
    EXPECT_EQ(FrmProdEnvioaAnalise_Retorno, nullptr);
}

} // namespace
