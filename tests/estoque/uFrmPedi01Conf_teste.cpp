/*
 * Drives the counting of an order's goods and checks what ends up in the database. Screen tests
 * register a handler that plays the user, then call Pedi01Conf_AbrirPedido, which shows
 * TFrmPedi01Conf modally and runs it. Codes entered in edProduto are counted in a
 * TPedi01ConfRegras, and BtnOk stores the result, as rows of MOVI01_CONF or as a new transfer,
 * depending on the operation type. Other tests skip the screen and call Pedi01Conf_Carregar,
 * Contar and Pedi01Conf_Gravar in that order. Answers to questions are given to gravador before
 * the action that asks them.
 */
#include "apoio/ProxyDeTeste.h"
#include "estoque/uFrmCadastroDeProdutos_CodBarRelacional.h"
#include "estoque/uFrmPedi01Conf.h"
#include "estoque/uPedi01ConfDados.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Each of the two orders holds 3 of product 00001 and 2 of 00002, so a full count is 5. The
// expected totals and differences in the tests that open 01T0000091 rest on these numbers.
class Pedi01Conf : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        // The base runs first because the inserts below go through its mestre. The parameter is
        // global, so its value is kept here before a test changes it.
        ComOsMestresDaDemo::SetUp();
        confAntes = shell::vPar_CONF_TRANSF;
        // A transfer of two products out of store 01 into 02, waiting for its conference.
        for (const char* p : {"01T0000091", "01T0000092"}) {
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR) values ('") +
                             p + "', '3', current_date, '01', '02', '5')");
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                         "QTDADE, PRECO) values ('") + p + "', '01', '3', 1, '00001', '001', current_date, 3, 1)");
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                         "QTDADE, PRECO) values ('") + p + "', '01', '3', 2, '00002', '001', current_date, 2, 1)");
        }
    }
    void TearDown() override
    {
        // Without this a test that sets the parameter would decide how transfers are imported in
        // the tests that run after it.
        shell::vPar_CONF_TRANSF = confAntes;
        ComOsMestresDaDemo::TearDown();
    }
    // The scanner types into the product field: each code ends with Enter.
    static void Bipar(TFrmPedi01Conf& f, const std::string& codigo)
    {
        f.edProduto->Digitar(codigo);
        f.edProduto->PressionarTecla(VK_RETURN, {}, '\r');
    }
    // Reads the stored counts back from the database rather than from the screen. Columns are
    // joined with "|" and a null shows as "<null>", so "00001|001|3|<null>|2|5|<null>" is 2 units
    // of 00001 counted by user 5, with no lot and no item number.
    std::vector<std::string> Conf(const char* pedido)
    {
        return Banco_Linhas(mestre->Arquivo(),
                            std::string("select CODPROD, NUMERO, TIPO, IDLOTE, QTDADE, COD_USR, NROITEM from MOVI01_CONF "
                                        "where PEDIDO = '") + pedido + "' order by CODPROD");
    }
    ModalTeste::Escopo modal;
    bool confAntes = false;
};

// Traces one count by hand: 00001 goes to 2 in one entry, while 00002 goes 0, 1, 0, 1, 0 through
// the two ways of subtracting. The total is therefore 2 of the 5 ordered, which makes BtnOk ask
// before it stores.
TEST_F(Pedi01Conf, TransferenciaContadaPorCodigoDeBarrasEGuardadaERetomada)
{
    ModalTeste::Registrar<TFrmPedi01Conf>([this](TFrmPedi01Conf& f) {
        // The quantity and the code are separate entries: "2*" only sets how many units the next
        // code counts.
        f.edProduto->Digitar("2*");
        Bipar(f, "7891000000014");
        f.edProduto->Digitar("@ç'-");  // not part of any code: dropped
        EXPECT_EQ(f.edProduto->Text(), "");
        Bipar(f, "7890000000000");  // unknown: told, and kept in the field to be mended
        EXPECT_EQ(gravador.Ultima().texto, "Codigo de Barras não foi encontrado");
        EXPECT_EQ(f.edProduto->Text(), "7890000000000");
        // The rejected code is still in the field, so it has to be emptied or the next code would
        // be typed after it.
        f.edProduto->Text("");
        Bipar(f, "00002001");
        // With the field empty F5 only switches to subtracting. The mode lasts for one code: after
        // the next entry the flag and the yellow are both gone.
        f.edProduto->PressionarTecla(VK_F5);
        EXPECT_TRUE(f.Regras().pF5Press);
        EXPECT_EQ(f.edProduto->Color(), clYellow);
        Bipar(f, "00002001");  // subtract: back to 0
        EXPECT_FALSE(f.Regras().pF5Press);
        EXPECT_NE(f.edProduto->Color(), clYellow);
        f.edProduto->Digitar("AB*");  // no number: the next code counts one
        Bipar(f, "00002001");
        f.edProduto->Digitar("00002001");
        f.edProduto->PressionarTecla(VK_F5);  // with a code in the field F5 subtracts it at once
        EXPECT_FALSE(f.Regras().pF5Press);
        EXPECT_EQ(f.edProduto->Text(), "");
        EXPECT_EQ(f.edTotQtdadeConf->Text(), "2,00");
        // The answer has to be in place before the click, since the question comes up while the
        // click is still being handled.
        gravador.Responder(core::tmbSim);  // counted lower, go on anyway
        ModalTeste::Clicar(*f.BtnOk);
    });
    EXPECT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", Tp3));
    EXPECT_EQ(vPedi01Conf_PedidosGravados, std::vector<std::string>{"01T0000091"});
    // Product 00002 ended at 0 and still gets a row. For this type a zero count is stored, unlike
    // the Tp1 case further down, where an uncounted product leaves none.
    EXPECT_EQ(Conf("01T0000091"),
              (std::vector<std::string>{"00001|001|3|<null>|2|5|<null>", "00002|001|3|<null>|0|5|<null>"}));
    EXPECT_EQ(gravador.Textos().back(), "Verificação foi concluída!");

    // Resumed: the stored counts come back; half a unit is stored to the even whole number.
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf& f) {
        // Starting from the stored 2, the entry below adds 0.5 and gives 2.5. Half to even stores
        // 2; rounding half up would have stored 3 and failed the last check.
        EXPECT_DOUBLE_EQ(f.Regras().TotalQtdadeConf(), 2);
        f.edProduto->Digitar("0,5*");
        Bipar(f, "00001001");
        ModalTeste::Clicar(*f.BtnOk);
    });
    // The count is still below the order, so the question returns. The handler above does not
    // answer it, so the answer is set before the screen opens.
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", Tp3));
    EXPECT_EQ(Conf("01T0000091").front(), "00001|001|3|<null>|2|5|<null>");
}

// Several orders saved together form one unit: if one is refused, none may keep its counts.
TEST_F(Pedi01Conf, VariosPedidosSoGravamQuandoTodosGravam)
{
    mestre->EscreverEsquema("create exception E_CONF_TESTE 'recusado'");
    // Only the second order is refused. The first one's rows are accepted by the database, so
    // their absence afterwards shows a rollback and not a save that never began.
    mestre->EscreverEsquema("create trigger T_CONF_TESTE for MOVI01_CONF before insert as begin "
                            "if (new.PEDIDO = '01T0000092') then exception E_CONF_TESTE; end");
    TIBCConnection& c = shell::DMMaster->IBServer;
    TPedi01ConfRegras r;
    r.vTipoConf = Tp3;
    ASSERT_TRUE(Pedi01Conf_Carregar(c, {"01T0000091", "01T0000092"}, r));
    r.Contar("00001001", {}, {});
    TPedi01ConfSessao s;
    s.CodUsr = 5;
    s.DataHoje = shell::vDataHoje;
    EXPECT_FALSE(Pedi01Conf_Gravar(c, {"01T0000091", "01T0000092"}, r, s).Gravado);
    EXPECT_TRUE(Conf("01T0000091").empty()) << "the first order rolled back with the second";
    EXPECT_TRUE(Conf("01T0000092").empty());
}

// An import offers what earlier transfers have not yet taken from the pre-transfer. They are found
// by PEDIDOORIGEM, which names the order their lines came from.
TEST_F(Pedi01Conf, ImportacaoDaPreTransferenciaOfereceSoORestante)
{
    // With this parameter on, the import writes just the outgoing lines of type 3. The lot test
    // below turns it off and gets incoming lines of type 4 as well.
    shell::vPar_CONF_TRANSF = true;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OBS) values "
                     "('01P0000001', '/', current_date, '01', '02', 'Vitrine')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO) values "
                     "('01P0000001', '01', '/', 1, '00001', '001', current_date, 4, 2)");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO) values "
                     "('01P0000001', '01', '/', 2, '00002', '001', current_date, 2, 3)");
    // Half of the first product already went in an earlier transfer.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PEDIDOORIGEM) "
                     "values ('01T0000091', '01', '3', 3, '00001', '001', current_date, 2, '01P0000001')");
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf& f) {
        // 00001 has 4 less the 2 already taken, and 00002 has its 2 untouched: 2 + 2 = 4.
        EXPECT_DOUBLE_EQ(f.Regras().TotalQtdade(), 4);
        f.edProduto->Digitar("2*");
        Bipar(f, "00001001");
        ModalTeste::Clicar(*f.BtnOk);
    });
    // The second product left uncounted is no difference: it stays pending, nothing asked.
    ASSERT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01P0000001", Tp3ImportarPreTransf));
    // Must be an ASSERT: front() on an empty vector is undefined, so the test has to stop here if
    // nothing was saved.
    ASSERT_EQ(vPedi01Conf_PedidosGravados.size(), 1u);
    const std::string novo = vPedi01Conf_PedidosGravados.front();
    // The new header takes the stores and the OBS text of the pre-transfer, but has type 3 instead
    // of "/".
    EXPECT_EQ(mestre->Ler("select TIPO, LOJA, CONDICAO, OBS, OPERADOR, CPF, OBSP2, PONTUAL from PEDI01 "
                          "where PEDIDO = '" + novo + "'"),
              "3|01|02|Vitrine|5|09:05|Transf=Versão 7Kd1.2.3.0|0");
    // The query does not filter by type or store, so a line for the uncounted 00002 or an incoming
    // line at store 02 would also fail it. The price 2 is that of the pre-transfer's line.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select NROITEM, TIPO, CODPROD, QTDADE, PEDIDOORIGEM, PRECO from MOVI01 "
                                              "where PEDIDO = '" + novo + "'"),
              std::vector<std::string>{"1|3|00001|2|01P0000001|2"});
    EXPECT_EQ(gravador.Textos().back(), "Importação foi concluído com sucesso!");
}

// Lots of product 00001 at the origin store 01 and their copies at the destination 02.
class Pedi01ConfLotes : public Pedi01Conf {
protected:
    // The same lot has a different ID in each store: L1 is 101 at store 01 and 201 at store 02, L2
    // is 102 and 202. Matching between stores can therefore only go by NLOTE, not by ID.
    void SetUp() override
    {
        Pedi01Conf::SetUp();
        for (const char* l : {"101, '01', 'L1'", "102, '01', 'L2'", "201, '02', 'L1'", "202, '02', 'L2'"})
            mestre->Escrever(std::string("insert into QTDA01LOTE (ID, LOJA, NLOTE, CODPROD, NUMERO, ESTOQUE) values (") +
                             l + ", '00001', '001', 100)");
    }
    // Adds one line of product 00001. The lot goes into the SQL without quotes, so the text "null"
    // gives a line with no lot. Without origem, PEDIDOORIGEM is null too and the line does not
    // count against any pre-transfer.
    void Item(const char* pedido, const char* loja, const char* tipo, int nro, const char* lote, int qt,
              const char* origem = nullptr)
    {
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                     "QTDADE, PRECO, IDLOTE, PEDIDOORIGEM) values ('") +
                         pedido + "', '" + loja + "', '" + tipo + "', " + std::to_string(nro) + ", '00001', '001', "
                         "current_date, " + std::to_string(qt) + ", 1, " + lote + ", " +
                         (origem ? "'" + std::string(origem) + "'" : "null") + ")");
    }
    // Loads the order afresh on each call and shows what is left to count as
    // "product/lot=quantity", so a test can call it before and after adding movements.
    std::vector<std::string> Linhas(TFrmPedi01Conf_Tipo tipo, const char* pedido)
    {
        TPedi01ConfRegras r;
        r.vTipoConf = tipo;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(Pedi01Conf_Carregar(shell::DMMaster->IBServer, {pedido}, r));
        std::vector<std::string> v;
        TDataSet& d = r.cdsMovi01Conf;
        for (d.First(); !d.Eof(); d.Next())
            v.push_back(d.FieldByName("CodProd").AsString() + "/" + d.FieldByName("IdLote").AsString() + "=" +
                        d.FieldByName("Qtdade").AsString());
        return v;
    }
};

// What store 02 has already received comes off the line of the same lot number, although the lot
// IDs differ.
TEST_F(Pedi01ConfLotes, ConfirmacaoDescontaOLoteRecebidoPeloNumeroDoLote)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values "
                     "('01T0000093', '3', current_date, '01', '02')");
    Item("01T0000093", "01", "3", 1, "101", 5);
    Item("01T0000093", "01", "3", 2, "102", 3);
    EXPECT_EQ(Linhas(Tp3Confirma, "01T0000093"), (std::vector<std::string>{"00001/101=5", "00001/102=3"}));
    // The destination received lot L1 whole and one unit of L2, each on its own lot.
    Item("01T0000093", "02", "4", 1, "201", 5);
    Item("01T0000093", "02", "4", 2, "202", 1);
    // L1 has 5 - 5 = 0 left and its line is no longer offered; L2 has 3 - 1 = 2. Taking the 6
    // received units in line order would give the same result here, so the lots are what the rows
    // above spell out.
    EXPECT_EQ(Linhas(Tp3Confirma, "01T0000093"), std::vector<std::string>{"00001/102=2"});
}

TEST_F(Pedi01ConfLotes, ImportacaoSemConfirmacaoEntraNoLoteDoDestino)
{
    // With no later confirmation the import must also enter the goods at the destination, which is
    // why the save below writes two lines for one counted product.
    shell::vPar_CONF_TRANSF = false;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values "
                     "('01P0000002', '/', current_date, '01', '02')");
    Item("01P0000002", "01", "/", 1, "101", 4);
    Item("01P0000002", "01", "/", 2, "102", 4);
    // An earlier transfer took 3 of lot L1 and 2 more of the product without a lot: those come off the product's
    // lines in order.
    Item("01T0000091", "01", "3", 3, "101", 3, "01P0000002");
    // Items 1 and 2 of this order come from the fixture, so these are 3 and 4.
    Item("01T0000091", "01", "3", 4, "null", 2, "01P0000002");
    // L1 first loses its own 3 and keeps 1. The 2 units without a lot then take that 1 and one
    // more from L2, so L1 disappears and L2 has 4 - 1 = 3.
    EXPECT_EQ(Linhas(Tp3ImportarPreTransf, "01P0000002"), std::vector<std::string>{"00001/102=3"});

    TPedi01ConfRegras r;
    r.vTipoConf = Tp3ImportarPreTransf;
    ASSERT_TRUE(Pedi01Conf_Carregar(shell::DMMaster->IBServer, {"01P0000002"}, r));
    r.QuantidadeDefinir("3");
    r.Contar("00001001", {}, {});
    TPedi01ConfSessao s;
    s.CodUsr = 5;
    s.DataHoje = shell::vDataHoje;
    const TPedi01ConfGravacao g = Pedi01Conf_Gravar(shell::DMMaster->IBServer, {"01P0000002"}, r, s);
    ASSERT_TRUE(g.Gravado);
    ASSERT_EQ(g.Pedidos.size(), 1u);
    // Both lines share item number 1 and differ by type: 3 units leave lot 102 at store 01 and
    // enter lot 202, the same L2, at store 02. TIPO in the order by keeps the pair in a fixed
    // sequence.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select NROITEM, LOJA, TIPO, IDLOTE, QTDADE from MOVI01 where PEDIDO = '" +
                                                  g.Pedidos.front() + "' order by NROITEM, TIPO"),
              (std::vector<std::string>{"1|01|3|102|3", "1|02|4|202|3"}));
}

// Saving again must not sign another user's count: a line whose quantity did not change keeps its
// user and date.
TEST_F(Pedi01Conf, Tp1GuardaSoOContadoEMantemQuemContouOInalterado)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('01V0000001', '1', current_date, '01')");
    for (const char* i : {"1, '00001'", "2, '00002'", "3, '00003'"})
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                     "QTDADE, PRECO) values ('01V0000001', '01', '1', ") + i + ", '001', current_date, 2, 1)");
    // An earlier count by user 7. The session below saves as user 5, so the two can be told apart
    // in the result.
    mestre->Escrever("insert into MOVI01_CONF (PEDIDO, TIPO, CODPROD, NUMERO, DATA, QTDADE, COD_USR) values "
                     "('01V0000001', '1', '00001', '001', '2026-03-01', 2, 7)");
    TPedi01ConfRegras r;
    r.vTipoConf = Tp1;
    ASSERT_TRUE(Pedi01Conf_Carregar(shell::DMMaster->IBServer, {"01V0000001"}, r));
    r.Contar("00002001", {}, {});
    TPedi01ConfSessao s;
    s.CodUsr = 5;
    s.DataHoje = shell::vDataHoje;
    ASSERT_TRUE(Pedi01Conf_Gravar(shell::DMMaster->IBServer, {"01V0000001"}, r, s).Gravado);
    // 00001 still belongs to user 7, 00002 has the 1 unit counted now by user 5, and 00003, never
    // counted, has no row.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select CODPROD, QTDADE, COD_USR, DATA from MOVI01_CONF "
                                              "where PEDIDO = '01V0000001' order by CODPROD"),
              (std::vector<std::string>{"00001|2|7|01/03/2026", "00002|1|5|14/03/2026"}));
}

// Counts can also be typed into the grid's dataset. A negative one is refused at Post, and leaving
// without finishing needs a yes and stores nothing.
TEST_F(Pedi01Conf, QtConferidoNegativoNaGradeESairSemConcluir)
{
    ModalTeste::Registrar<TFrmPedi01Conf>([this](TFrmPedi01Conf& f) {
        TDataSet& d = f.cdsMovi01Conf();
        d.First();
        d.Edit();
        d.FieldByName("QtdadeConf").AsFloat(1);
        d.Post();
        EXPECT_EQ(f.edTotQtdadeConf->Text(), "1,00");
        // The difference is what was ordered less what was counted: 5 - 1 = 4.
        EXPECT_EQ(f.edTotDiferenca->Text(), "4,00");
        d.Edit();
        d.FieldByName("QtdadeConf").AsFloat(-1);
        // The message is shown first and EAbort then stops the Post, so the row stays in edit with
        // the bad value until Cancel drops it.
        EXPECT_THROW(d.Post(), EAbort);
        EXPECT_EQ(d.State(), dsEdit);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível  \"Qt. Conferido\" abaixo de zero!");
        EXPECT_EQ(gravador.Ultima().largura, 350);
        d.Cancel();
        // A no must leave ModalResult at mrNone, since any other value would close a modal form.
        // The yes that follows closes it, and the opening call answers false.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.BtnCancelar);
        EXPECT_EQ(f.ModalResult(), mrNone) << "stays open";
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.BtnCancelar);
    });
    EXPECT_FALSE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", Tp3));
    EXPECT_EQ(gravador.Textos().back(), "Deseja sair sem concluir!");
    EXPECT_TRUE(Conf("01T0000091").empty());
}

// An incoming order can be counted by a code registered for the product in DEVI01, not only by its
// own codes.
TEST_F(Pedi01Conf, EntradaContadaPeloCodigoRelacionadoEAbreOsRelacionados)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('01E0000001', '2', current_date, '01')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO) "
                     "values ('01E0000001', '01', '2', 1, '00001', '001', current_date, 6, 1)");
    mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00001', '001', '999000111222', 6)");
    // The second screen opens from inside the first one's handler, so its own handler has to be
    // registered beforehand. It closes itself, otherwise the grid click would not return.
    ModalTeste::Registrar<TFrmCadastroDeProdutos_CodBarRelacional>([](TFrmCadastroDeProdutos_CodBarRelacional& r) {
        EXPECT_EQ(r.vCodProd + r.vNumero, "00001001");
        r.ModalResult(mrCancel);
    });
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf& f) {
        f.edProduto->Digitar("6*");
        Bipar(f, "999000111222");
        // The typed 6 counts as 6 units; it is not multiplied again by the QTEMB of 6, which would
        // give 36.
        EXPECT_EQ(f.edTotQtdadeConf->Text(), "6,00");
        // Calls the cell event directly and finds the column by name, so the test does not depend
        // on the order of the columns.
        f.DBGrid1CellClick(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("BtnCodBarraRelAdd")]);
        EXPECT_TRUE(f.DBGrid1->Enabled());
        ModalTeste::Clicar(*f.BtnOk);
    });
    EXPECT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01E0000001", Tp2));
    EXPECT_EQ(ModalTeste::Mostrados(), (std::vector<std::string>{"estoque::TFrmPedi01Conf",
                                                                 "estoque::TFrmCadastroDeProdutos_CodBarRelacional"}));
    EXPECT_EQ(Conf("01E0000001"), std::vector<std::string>{"00001|001|2|<null>|6|5|<null>"});
}

// This type compares and stores nothing. Unlike the transfer above, a lower count is not offered
// as a question: the screen stays open until the count matches.
TEST_F(Pedi01Conf, PreTransferenciaConferidaSoFechaComOContadoIgual)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values "
                     "('01P0000003', '/', current_date, '01', '02')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO) values "
                     "('01P0000003', '01', '/', 1, '00001', '001', current_date, 2, 1)");
    ModalTeste::Registrar<TFrmPedi01Conf>([this](TFrmPedi01Conf& f) {
        Bipar(f, "00001001");
        ModalTeste::Clicar(*f.BtnOk);  // one of two: a difference, no question
        EXPECT_EQ(gravador.Ultima().texto, "A quantidade conferida,\r\nesta diferente da quantidade do pedido!");
        EXPECT_EQ(f.ModalResult(), mrNone);
        Bipar(f, "00001001");
        ModalTeste::Clicar(*f.BtnOk);
        EXPECT_EQ(f.getConfQtdadeConf(), std::vector<double>{2});
        EXPECT_EQ(f.getConfQtNaoConfimada(), 0);
    });
    EXPECT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01P0000003", Tp3ConfirmaPreTransf));
    // The call answers true because the count matched, yet it lists no saved order. A caller
    // cannot take true to mean that something was written.
    EXPECT_TRUE(vPedi01Conf_PedidosGravados.empty());
    EXPECT_TRUE(Conf("01P0000003").empty()) << "a check only";
}

// The first two refusals come before any screen, so no handler is registered for them. The third
// order does not exist, which only shows once its items are loaded.
TEST_F(Pedi01Conf, AberturaRecusadaSemPedidoTipoOuItens)
{
    EXPECT_FALSE(Pedi01Conf_Abrir(nullptr, {}, Tp3));
    EXPECT_FALSE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", TpNda));
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf&) {});  // closes itself: nothing to count
    EXPECT_FALSE(Pedi01Conf_AbrirPedido(nullptr, "01T0000099", Tp3));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"O numero do pedido não foi preenchido!",
                                                           "Tipo de operação a ser confirmada não foi preenchido "
                                                           "corretamente!",
                                                           "Não foi encontrados itens para o pedido!"}));
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class Pedi01ConfNoServidor : public testing::Test {
protected:
    // GTEST_SKIP here also keeps the test body from running, so the body can use banco without
    // checking it for null.
    void SetUp() override
    {
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    }
    // Reads through the test's own connection, not the one that saves. It sees rows only once they
    // are committed, which makes it a sign that the commit reached the server.
    std::string Contados()
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from MOVI01_CONF where PEDIDO in ('01T0000081', '01T0000082')");
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
};

// The connection drops after the server has committed but before the answer arrives. The save has
// to find out from the stored counts that it succeeded.
TEST_F(Pedi01ConfNoServidor, CommitSemRespostaResolvidoPelaLeituraDasContagens)
{
    TPedi01ConfRegras r;
    r.vTipoConf = Tp3;
    for (const char* p : {"01T0000081", "01T0000082"}) {
        TPedi01ConfLinha l;
        l.Pedido = p;
        l.Tipo = "3";
        l.CodProd = "00001";
        l.Numero = "001";
        l.Qtdade = 2;
        l.QtdadeConf = 2;
        r.LinhaAcrescentar(l);
    }
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    // Each order has one line, so a count of 2 means that both were committed. Cutting any earlier
    // would test a save that really failed.
    proxy.CortarQuandoSalvo([this] { return Contados() == "2"; });
    TPedi01ConfSessao s;
    s.CodUsr = 5;
    s.DataHoje = EncodeDate(2026, 3, 14);
    const TPedi01ConfGravacao g = Pedi01Conf_Gravar(c, {"01T0000081", "01T0000082"}, r, s);
    EXPECT_TRUE(g.Gravado) << "landed: answered stored";
    EXPECT_EQ(g.Pedidos, (std::vector<std::string>{"01T0000081", "01T0000082"}));
    // Shows that the cut took place; without it an ordinary commit would pass the checks above.
    EXPECT_EQ(proxy.Cortes(), 1);
    // Still 2: the counts were not written a second time after the lost answer.
    EXPECT_EQ(Contados(), "2");
    c.Disconnect();
}

} // namespace
