/*
 * Checks how a customer's instalments become loyalty bonuses and how a redemption spends them. The
 * first tests call the pure calculations; the others use a real database and follow one path: load
 * the counting instalments, add up the balance, work out the bonuses, consume them in the loaded
 * list, then write the touched rows in a transaction. Fidelidade_Consumir changes the list in
 * memory and returns the indexes to write, so the list and those indexes must be passed on
 * together. The balance is reloaded whenever the database may differ from that list.
 */
#include "fidelidade/uFidelidadeResgate.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaTransacao.h"
#include "financeiro/uDmRece01.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFidelidadeResgate_teste {

// Reads amounts with a decimal comma, as in "1499,99".
Currency M(const char* t) { return Currency::Ler(t); }

// By default 1500.00 of purchases earn a bonus worth 30.00. Per product the bonus value is made
// equal to the threshold and porBonus is ignored, which is why those cases pass an empty text. The
// months of the window are left at the type's default.
TFidelidadePrograma Programa(const char* vndPorBonus = "1500", const char* porBonus = "30", bool porProduto = false)
{
    TFidelidadePrograma p;
    p.VlVndPorBonus = M(vndPorBonus);
    p.VlPorBonus = porProduto ? p.VlVndPorBonus : M(porBonus);
    p.PorProduto = porProduto;
    return p;
}

// The count is the smaller of two whole divisions, balance by threshold and sale by bonus value.
// With 4600 and a sale of 50 that is min(4600 / 1500, 50 / 30) = min(3, 1) = 1. A sale total of 0
// stands for being outside a sale and sets no limit; a threshold of 0 gives no bonus.
TEST(Fidelidade_QtBonus, ForaENaVenda)
{
    const struct {
        const char *saldo, *totalProd, *vndPorBonus, *porBonus;
        bool porProduto;
        int qt;
        // The missing amount is the threshold less the balance, so -10 gives 1500 + 10 = 1510.00.
        // It does not depend on the sale: a balance of 4600 with a sale of 29.99 earns nothing,
        // yet there is no message.
        const char* faltam;
    } casos[] = {
        {"4600", "0", "1500", "30", false, 3, ""},                              // outside a sale: balance alone
        {"1499,99", "0", "1500", "30", false, 0, "Faltam '0,01' para ganhar bônus!"},
        {"1500", "0", "1500", "30", false, 1, ""},                              // exactly one threshold
        {"4600", "50", "1500", "30", false, 1, ""},                             // by value: min(3, 50 / 30)
        {"4600", "29,99", "1500", "30", false, 0, ""},                          // sale below one bonus's value
        {"1600", "3000", "1500", "30", false, 1, ""},                           // the balance limits
        {"250", "180", "100", "", true, 1, ""},                                 // per product: min(250, 180) / 100
        {"99,99", "180", "100", "", true, 0, "Faltam '0,01' para ganhar bônus!"},
        {"250", "1000", "100", "", true, 2, ""},
        {"4600", "0", "0", "30", false, 0, ""},                                 // no threshold: no bonus
        {"-10", "0", "1500", "30", false, 0, "Faltam '1.510,00' para ganhar bônus!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.saldo) + " " + c.totalProd + " " + c.vndPorBonus);
        const TFidelidadePrograma p = Programa(c.vndPorBonus, c.porBonus, c.porProduto);
        EXPECT_EQ(Fidelidade_QtBonus(M(c.saldo), M(c.totalProd), p), c.qt);
        EXPECT_EQ(Fidelidade_MensagemFaltam(M(c.saldo), p), c.faltam);
    }
}

// The result is the refusal text itself, and an empty text means that the customer is accepted.
// With the parameter on, any one of card, CNPJ, CPF or mobile phone is enough.
TEST(Fidelidade_ClienteRecusado, IdentificacaoDoCliente)
{
    const std::string cartao = "Cadastre o \"Cartão Fidelidade\" para o cliente pontuar!";
    const std::string qualquer =
        "O cliente dever ter \"Cartão Fidelidade\", \"CNPJ\" ou \"CPF\" ou \"Tel.Celular\" para o cliente pontuar!";
    const struct {
        const char *doc, *cgc, *cpf, *tele;
        bool cnpjCpf;
        std::string recusa;
    } casos[] = {
        {"C1", "", "", "", false, ""},
        {"", "", "12345678909", "", false, cartao},  // without the parameter only the card identifies
        {"", "", "12345678909", "", true, ""},
        {"", "12.345.678/0001-90", "", "", true, ""},
        {"", "", "", "62999990000", true, ""},
        {"", "", "", "", true, qualquer},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        TFidelidadeCliente cli;
        cli.DocClie = c.doc;
        cli.Cgc = c.cgc;
        cli.Cpf = c.cpf;
        cli.Tele = c.tele;
        EXPECT_EQ(Fidelidade_ClienteRecusado(cli, c.cnpjCpf), c.recusa);
    }
}

// Sales of a customer on a real database: which instalments count and how a redemption consumes them.
class ResgateBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // The apostrophe is doubled for SQL and has to come back as a single one when the customer
        // is read.
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, DOCCLIE, CPF, FRETEPORCONTA) values "
                         "('000010', 'ANA O''BRIEN', 'C10', '12345678909', 'N')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000011', 'OUTRA', 'N')");
    }
    // The instalments are joined to their order, so a sale needs this row for them to count. The
    // default type is one that counts; the tests use "8" for one that does not.
    void Venda(const std::string& pedido, const char* tipo = "1")
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO) values ('" + pedido + "', '" + tipo + "')");
    }
    // The two amounts go into the SQL unquoted, so they take a decimal point and can be the word
    // null. DEVI_REAL holds what is already used of VL_DEVI, and both null and 0 mean nothing
    // used.
    void Parcela(const std::string& pedido, const std::string& parcela, const std::string& data, const char* devi,
                 const char* deviReal, const char* cliente = "000010")
    {
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, "
                         "DEVI_REAL) values ('" + pedido + "', '" + parcela + "', '01', '13', '" + cliente + "', '" +
                         data + "', '" + data + "', " + devi + ", " + deviReal + ")");
    }
    // Two instalments with 4600.00 of balance, the older one first.
    void Saldo4600()
    {
        // The newer sale is inserted first, so a list starting with the January instalment got its
        // order from the loading and not from the insertion.
        Venda("0100000002");
        Parcela("0100000002", "001", "2026-03-01", "600", "0");
        Venda("0100000001");
        Parcela("0100000001", "001", "2026-01-10", "4000", "null");
    }
    // Nulls are replaced by -1 and 2000-01-01, so an untouched row can be told from one written
    // with 0. For example, "001|4000|-1|2000-01-01" is an instalment no redemption has written to.
    std::vector<std::string> Rece01(const std::string& pedido)
    {
        return Banco_Linhas(mestre->Arquivo(),
                            "select PARCELA, VL_DEVI, coalesce(DEVI_REAL, -1), coalesce(VENCI_REAL, '2000-01-01') "
                            "from RECE01 where PEDIDO = '" + pedido + "' order by PARCELA");
    }
    // Gives order/instalment, value, used amount and usable balance, as in "0100000005/001 50,00
    // 20,00 30,00" for 50.00 with 20.00 used.
    static std::vector<std::string> Resumo(const std::vector<TFidelidadeParcela>& l)
    {
        std::vector<std::string> r;
        for (const TFidelidadeParcela& p : l)
            r.push_back(p.Pedido + "/" + p.Parcela + " " + p.Vl_Devi.Formatar(2) + " " + p.Devi_Real.Formatar(2) +
                        " " + p.Bonus.Formatar(2));
        return r;
    }
    // Reads the database anew on each call, from the first day of the program's window up to the
    // business date. A list that was already consumed keeps its changed values, so checks on the
    // stored balance go through here.
    std::vector<TFidelidadeParcela> Carregar(const TFidelidadePrograma& p)
    {
        return Fidelidade_CarregarParcelas(shell::DMMaster->IBServer, "000010",
                                           Fidelidade_InicioJanela(p, shell::vDataHoje), shell::vDataHoje, p);
    }
};

// One row for each reason to count or not. The window is six months and includes its first day:
// for 14/03/2026 it starts on 14/09/2025.
TEST_F(ResgateBanco, ParcelasQueContam)
{
    Saldo4600();
    Venda("0100000003");
    Parcela("0100000003", "001", "2026-03-14", "100", "0");       // today: per product not yet
    Parcela("0100000003", "002", "2026-03-14", "100", "100");     // nothing left
    Venda("0100000004");
    Parcela("0100000004", "001", "2025-09-13", "700", "0");       // one day before the window
    Venda("0100000005");
    Parcela("0100000005", "001", "2025-09-14", "50", "20");       // the window's first day
    Venda("0100000006", "8");
    Parcela("0100000006", "001", "2026-02-01", "900", "0");       // not a finished sale
    Venda("0100000007");
    Parcela("0100000007", "001", "2026-02-01", "300", "0", "000011");  // another customer
    Parcela("0100000008", "001", "2026-02-01", "300", "0");       // no order at all

    TFidelidadePrograma porValor = Programa();
    EXPECT_EQ(Resumo(Carregar(porValor)),
              (std::vector<std::string>{"0100000005/001 50,00 20,00 30,00", "0100000001/001 4.000,00 0,00 4.000,00",
                                        "0100000002/001 600,00 0,00 600,00", "0100000003/001 100,00 0,00 100,00"}));
    // The one difference from the list by value is today's instalment, which a program per product
    // leaves out.
    TFidelidadePrograma porProduto = Programa("1500", "", true);
    EXPECT_EQ(Resumo(Carregar(porProduto)),
              (std::vector<std::string>{"0100000005/001 50,00 20,00 30,00", "0100000001/001 4.000,00 0,00 4.000,00",
                                        "0100000002/001 600,00 0,00 600,00"}));
    const auto lista = Carregar(porValor);
    // 30 + 4000 + 600 + 100; the 20.00 already used of the oldest instalment is not counted.
    EXPECT_EQ(Fidelidade_Saldo(lista), M("4730"));
    // The oldest counting date plus the months.
    EXPECT_EQ(Fidelidade_DataExpira(lista, EncodeDate(2026, 3, 14), porValor), EncodeDate(2026, 3, 14));
    // With no counting instalment there is no expiry date, shown as 0.
    EXPECT_EQ(Fidelidade_DataExpira({}, EncodeDate(2026, 3, 14), porValor), 0);
    const auto cliente = Fidelidade_LerCliente(shell::DMMaster->IBServer, "000010");
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->Nome, "ANA O'BRIEN");
    EXPECT_EQ(cliente->lkCpfCnpj(), "12345678909");
    // The quotes in the code do not end the SQL literal: the whole text is compared as a code, and
    // no customer has it.
    EXPECT_FALSE(Fidelidade_LerCliente(shell::DMMaster->IBServer, "99' or '1'='1"));
}

TEST_F(ResgateBanco, TresBonusConsomem4500DasMaisAntigas)
{
    Saldo4600();
    const TFidelidadePrograma p = Programa();
    auto lista = Carregar(p);
    ASSERT_EQ(Fidelidade_QtBonus(Fidelidade_Saldo(lista), Currency(), p), 3);
    // Three bonuses cost 3 x 1500 = 4500. The January instalment gives its whole 4000 and the
    // March one the remaining 500, so both indexes are returned and 100 is left.
    const auto tocadas = Fidelidade_Consumir(lista, 3, p.VlVndPorBonus, shell::vDataHoje);
    EXPECT_EQ(tocadas, (std::vector<size_t>{0, 1}));
    {
        // Nothing stays in the database without Confirmar; a scope that ends unconfirmed rolls its
        // work back.
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        ASSERT_TRUE(Fidelidade_GravarConsumo(t.Query(), lista, tocadas, true));
        ASSERT_TRUE(t.Confirmar());
    }
    // A touched row also gets the business date in VENCI_REAL, even when part of its balance
    // remains, as in the row below.
    EXPECT_EQ(Rece01("0100000001"), std::vector<std::string>{"001|4000|4000|2026-03-14"});
    EXPECT_EQ(Rece01("0100000002"), std::vector<std::string>{"001|600|500|2026-03-14"});
    // Compares the stored rows with the consumed list, which tells a redemption that was committed
    // from one that was undone.
    EXPECT_TRUE(Fidelidade_ConsumoGravado(shell::DMMaster->IBServer, lista, tocadas));
    EXPECT_EQ(Fidelidade_Saldo(Carregar(p)), M("100"));
    // The amounts go out as strings without trailing decimals, 4000 and not 4000,00.
    EXPECT_EQ(Fidelidade_ConsumoJson(lista, tocadas).dump(),
              R"([{"PEDIDO":"0100000001","PARCELA":"001","DEVI_REAL":"4000"},)"
              R"({"PEDIDO":"0100000002","PARCELA":"001","DEVI_REAL":"500"}])");
}

TEST_F(ResgateBanco, DesfeitoComAVendaOSaldoFica)
{
    Saldo4600();
    const TFidelidadePrograma p = Programa();
    auto lista = Carregar(p);
    // One bonus takes 1500 from the January instalment in memory at once, before anything is
    // written.
    const auto tocadas = Fidelidade_Consumir(lista, 1, p.VlVndPorBonus, shell::vDataHoje);
    {
        core::TTransacaoEscopo venda(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        // The redemption joins the sale's transaction and commits nothing of its own.
        core::TTransacaoEscopo resgate(shell::DMMaster->IBCTransaction_Venda);
        // The inner scope finds the transaction already open, so its Confirmar below returns true
        // but leaves the outcome to the outer scope.
        EXPECT_FALSE(resgate.Propria());
        ASSERT_TRUE(Fidelidade_GravarConsumo(resgate.Query(), lista, tocadas, false));
        EXPECT_TRUE(resgate.Confirmar());
    }  // the sale failed: rolled back
    EXPECT_EQ(Rece01("0100000001"), std::vector<std::string>{"001|4000|-1|2000-01-01"});
    // The rollback does not reach the list, which still shows 1500 as used; the stored row no
    // longer agrees with it.
    EXPECT_FALSE(Fidelidade_ConsumoGravado(shell::DMMaster->IBServer, lista, tocadas));
    EXPECT_EQ(Fidelidade_Saldo(Carregar(p)), M("4600"));
}

TEST_F(ResgateBanco, DuasEstacoesNaoGastamOMesmoSaldo)
{
    Saldo4600();
    const TFidelidadePrograma p = Programa();
    // Both lists are read before either is written, so each starts from the full 4600.
    auto estacao1 = Carregar(p);
    auto estacao2 = Carregar(p);
    // Station one wants 4500 from two rows and station two 1500 from the first, so they compete
    // for the January instalment.
    const auto tocadas1 = Fidelidade_Consumir(estacao1, 3, p.VlVndPorBonus, shell::vDataHoje);
    const auto tocadas2 = Fidelidade_Consumir(estacao2, 1, p.VlVndPorBonus, shell::vDataHoje);
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        ASSERT_TRUE(Fidelidade_GravarConsumo(t.Query(), estacao2, tocadas2, true));
        ASSERT_TRUE(t.Confirmar());
    }
    // The first station still has the old balance on its screen: its first write finds the row changed.
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        // The write checks that the row still holds the used amount that was read. Station two has
        // changed it to 1500, so an exception is raised instead of 4000 being written over it.
        EXPECT_THROW(Fidelidade_GravarConsumo(t.Query(), estacao1, tocadas1, true), EFidelidadeResgate);
    }
    EXPECT_EQ(Rece01("0100000001"), std::vector<std::string>{"001|4000|1500|2026-03-14"});
    EXPECT_EQ(Rece01("0100000002"), std::vector<std::string>{"001|600|0|2000-01-01"});

    // Changed after a first row was written: the whole redemption is rolled back.
    auto lista = Carregar(p);
    // With 1500 already used, the January instalment has 2500 left. Two bonuses cost 3000, so 500
    // comes from the March one and two rows must be written.
    const auto tocadas = Fidelidade_Consumir(lista, 2, p.VlVndPorBonus, shell::vDataHoje);
    // The scenario needs two rows: the first write has to succeed and the second to fail.
    ASSERT_EQ(tocadas.size(), 2u);
    mestre->Escrever("update RECE01 set DEVI_REAL = 10 where PEDIDO = '0100000002'");
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        EXPECT_THROW(Fidelidade_GravarConsumo(t.Query(), lista, tocadas, true), EFidelidadeResgate);
    }
    // The first row had gone to 4000 inside the transaction and is back at 1500.
    EXPECT_EQ(Rece01("0100000001"), std::vector<std::string>{"001|4000|1500|2026-03-14"});
    EXPECT_EQ(Rece01("0100000002"), std::vector<std::string>{"001|600|10|2000-01-01"});
}

TEST_F(ResgateBanco, PontoFechadoGastaASobra)
{
    // With PontoFechado each instalment counts for whole bonuses alone. The remainder is added to
    // its used amount on loading: 150.00 at a threshold of 100 counts as 100.00 with 50.00 used.
    TFidelidadePrograma p = Programa("100", "10");
    p.PontoFechado = true;
    Venda("0100000001");
    Parcela("0100000001", "001", "2026-02-01", "150", "0");
    Parcela("0100000001", "002", "2026-02-02", "150", "null");
    Venda("0100000002");
    Parcela("0100000002", "001", "2026-02-03", "90", "0");        // no whole bonus: dropped
    // 250 - 20 = 230 gives 200 usable, and the other 30 raises the used amount from 20 to 50.
    Parcela("0100000002", "002", "2026-02-04", "250", "20");      // 230 of balance: two whole bonuses
    auto lista = Carregar(p);
    EXPECT_EQ(Resumo(lista), (std::vector<std::string>{"0100000001/001 150,00 50,00 100,00",
                                                        "0100000001/002 150,00 50,00 100,00",
                                                        "0100000002/002 250,00 50,00 200,00"}));
    // 100 + 100 + 200 = 400 makes 4 bonuses. Added up without closing each instalment, the
    // balances would be 620 and make 6.
    EXPECT_EQ(Fidelidade_QtBonus(Fidelidade_Saldo(lista), Currency(), p), 4);
    const auto tocadas = Fidelidade_Consumir(lista, 1, p.VlVndPorBonus, shell::vDataHoje);
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        // Writes just the touched instalment. The second one shows 50.00 used in the loaded list,
        // but its row keeps the null.
        ASSERT_TRUE(Fidelidade_GravarConsumo(t.Query(), lista, tocadas, true));
        ASSERT_TRUE(t.Confirmar());
    }
    // The leftover 50.00 of the first instalment goes with its bonus.
    EXPECT_EQ(Rece01("0100000001"), (std::vector<std::string>{"001|150|150|2026-03-14", "002|150|-1|2000-01-01"}));
}

TEST_F(ResgateBanco, FalhaNaVendaNaoEncerraOPrograma)
{
    Saldo4600();
    // The exception has to exist before the trigger that raises it. From then on every update of
    // RECE01 fails, while reading and inserting still work.
    mestre->EscreverEsquema("create exception E_RECE01_TRAVADA 'parcela travada'");
    mestre->EscreverEsquema("create trigger RECE01_TRAVA for RECE01 before update as begin "
                            "exception E_RECE01_TRAVADA; end");
    const TFidelidadePrograma p = Programa();
    auto lista = Carregar(p);
    const auto tocadas = Fidelidade_Consumir(lista, 1, p.VlVndPorBonus, shell::vDataHoje);
    core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
    // Starts as true so that the false checked below can come from nowhere but the call.
    bool ok = true;
    // With false as the last argument, a failed update is reported in a message box and by the
    // result, with no exception, so the caller can undo the sale.
    EXPECT_NO_THROW(ok = Fidelidade_GravarConsumo(t.Query(), lista, tocadas, false));
    EXPECT_FALSE(ok);
    // Stops the test when no box was shown, because back() on an empty list is undefined.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Caixas().back().texto.find("Não foi possível executar uma query"), std::string::npos);
    EXPECT_FALSE(Application->Terminated());
}

// The settlement writes DEVI_REAL as additions less discounts: a partial payment after a redemption gives the
// instalment back the balance the redemption had taken, and the remainder instalment counts in full.
TEST_F(ResgateBanco, BaixaParcialDepoisDoResgate)
{
    // The settlement needs these document types. The statement replaces a row with the same code,
    // so it works whether or not they are already there.
    for (const char* doc : {"'01', 'DINHEIRO', 1", "'13', 'CREDIARIO', 13"})
        mestre->Escrever(std::string("update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values (") +
                         doc + ", 'A') matching (CODIGO)");
    Saldo4600();
    const TFidelidadePrograma p = Programa();
    auto lista = Carregar(p);
    const auto tocadas = Fidelidade_Consumir(lista, 3, p.VlVndPorBonus, shell::vDataHoje);
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        ASSERT_TRUE(Fidelidade_GravarConsumo(t.Query(), lista, tocadas, true));
        ASSERT_TRUE(t.Confirmar());
    }
    // The balance before the payment: the January instalment is used up and the March one has 600
    // - 500 left.
    ASSERT_EQ(Fidelidade_Saldo(Carregar(p)), M("100"));
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    // The form is passed as owner of the boxes and as caller of the settlement, so it must outlive
    // both.
    core::TPerguntasCaixas perguntas(chamador.get());
    // 200.00 of 600.00 paid with 10.00 of interest.
    ASSERT_TRUE(financeiro::Rece01_BaixarParcela(perguntas, chamador.get(), false, "0100000002", "001", "01", "000010",
                                                 EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 1), M("600"), M("10"),
                                                 Currency(), M("610"), "13", "", "", "7000000001", "01",
                                                 EncodeDate(2026, 3, 14), M("210")));
    EXPECT_EQ(Rece01("0100000002"),
              (std::vector<std::string>{"001|200|10|2026-03-14", "002|400|-1|2000-01-01"}));
    // 190.00 left on the settled instalment and the remainder's 400.00.
    EXPECT_EQ(Resumo(Carregar(p)), (std::vector<std::string>{"0100000002/001 200,00 10,00 190,00",
                                                              "0100000002/002 400,00 0,00 400,00"}));
    // 190 + 400, against 100 before the payment. The January instalment is still fully used and
    // adds nothing.
    EXPECT_EQ(Fidelidade_Saldo(Carregar(p)), M("590"));
}

} // namespace uFidelidadeResgate_teste
