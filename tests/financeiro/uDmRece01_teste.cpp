/*
 * Follows the instalments in RECE01 from several sides: extra values saved for them in Rece01_Cpl,
 * the check that holds back a customer with overdue accounts, and the engine that settles and
 * reverses instalments. Tests of the text builders need no database, while the fixtures write
 * rows, call the code and read the rows back. Many engine tests compare a snapshot of the tables
 * before a call with one after it, so a refusal or failure must leave no trace. The last part
 * loses a commit's answer on the way and needs a real server.
 */
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaPerguntas.h"
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "shell/MestreDeTeste.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>
#include <memory>

using namespace financeiro;

namespace uDmRece01_teste {

TEST(Rece01Cpl_SqlSalvar, InsertOuUpdateOrInsertComOsValoresComoLiterais)
{
    // The user code is a global that the statement builder reads, so it is set before the first
    // call.
    shell::vCodUsr = 7;
    const struct { bool upsert; TRece01Cpl_Modulo modulo; const char* inicio; const char* moduloTexto; } casos[] = {
        {false, rcPix, "INSERT INTO Rece01_Cpl", "'PIX'"},
        {true, rcTef, "update or insert into Rece01_Cpl", "'TEF'"},
        {false, rcLinkPagto, "INSERT INTO Rece01_Cpl", "'LINKPGTO'"},
        {false, rcConciliacaoOFX, "INSERT INTO Rece01_Cpl", "'CONCILIACAOOFX'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.moduloTexto);
        // The value carries a quote and a semicolon: the quote must come out doubled and the
        // semicolon must stay inside the literal. The field is given as cupom and expected as
        // CUPOM.
        const std::string s = Rece01Cpl_SqlSalvar(c.upsert, "0100000001", "002", c.modulo, "cupom", "O'Brien; drop");
        // Searching backwards from position 0 can match just at the start, so this tests the
        // prefix of the statement.
        EXPECT_EQ(s.rfind(c.inicio, 0), 0u) << s;
        // The matching list is the table's key, so a second write of the same field replaces the first.
        EXPECT_EQ(s.find("Matching (Pedido,Parcela,Modulo,Campo)") != std::string::npos, c.upsert) << s;
        for (const std::string parte : {std::string("'O''Brien; drop'"), std::string("'0100000001'"),
                                        std::string("'002'"), std::string("'CUPOM'"), std::string(c.moduloTexto)})
            EXPECT_NE(s.find(parte), std::string::npos) << parte << " in " << s;
        EXPECT_NE(s.find(",7"), std::string::npos) << "the user as a number: " << s;
    }
    // A module outside the enumeration has no text to store, so the builder returns an empty
    // statement, which Rece01Cpl_Executar refuses to run.
    EXPECT_EQ(Rece01Cpl_SqlSalvar(false, "1", "001", static_cast<TRece01Cpl_Modulo>(99), "Cupom", "v"), "");
}

// One database is created for the whole suite and shared by its tests. Each test therefore works
// in its own transaction and rolls it back, so the next one starts with an empty table.
class Rece01CplBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;

    // Returns each row as one text with the columns joined by a bar. It reads in the transaction
    // it is given, which is how a test sees rows that have not been committed.
    static std::vector<std::string> Linhas(TIBCTransaction& tr)
    {
        TIBCQuery q(tr);
        q.SQL("select PEDIDO, PARCELA, MODULO, CAMPO, VALOR, COD_USR from RECE01_CPL order by PARCELA");
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) {
            std::string l;
            // The separator goes before every column but the first, so a row neither starts nor
            // ends with a bar.
            for (int i = 0; i < q.FieldCount(); ++i)
                l += (i ? "|" : "") + q.Fields(i).AsString();
            r.push_back(l);
        }
        return r;
    }
};

TEST_F(Rece01CplBanco, GravaNaTransacaoDoChamadorEUpdateOrInsertSubstitui)
{
    GravadorMensagens gravador;
    shell::vCodUsr = 3;
    auto tr = banco->Transacao();
    TIBCQuery q(tr);
    // The colon and the semicolon belong to the value: they must not be read as a parameter or as
    // the end of the statement.
    const std::string s = Rece01Cpl_SqlSalvar(false, "0100000001", "001", rcPix, "Cupom", "Ação O'Brien @ ;:!");
    ASSERT_TRUE(Rece01Cpl_Executar(q, s));
    EXPECT_EQ(Linhas(tr), (std::vector<std::string>{"0100000001|001|PIX|CUPOM|Ação O'Brien @ ;:!|3"}));

    // A second plain insert of the same key is refused and reported as a failed write.
    EXPECT_FALSE(Rece01Cpl_Executar(q, s));
    ASSERT_TRUE(Rece01Cpl_Executar(q, Rece01Cpl_SqlSalvar(true, "0100000001", "001", rcPix, "cupom", "segunda via")));
    ASSERT_TRUE(Rece01Cpl_Executar(q, Rece01Cpl_SqlSalvar(true, "0100000001", "002", rcPix, "cupom", "outra")));
    // Instalment 001 was replaced because the whole key matched. Instalment 002 differs in one key
    // column, so the same kind of statement inserted a new row.
    EXPECT_EQ(Linhas(tr), (std::vector<std::string>{"0100000001|001|PIX|CUPOM|segunda via|3",
                                                    "0100000001|002|PIX|CUPOM|outra|3"}));
    // An empty statement, such as the builder gives for an unknown module, is answered with false.
    EXPECT_FALSE(Rece01Cpl_Executar(q, ""));

    // Nothing was committed on the way: the caller's rollback leaves no row.
    tr.Rollback();
    // A new transaction is needed to see what remains once the first has been rolled back.
    auto outra = banco->Transacao();
    EXPECT_TRUE(Linhas(outra).empty());
}

// Whatever the value, the statement carries it as a correct literal: what the query reads back is what was given
// (cut to 999 characters, not bytes), found under the upper-cased field.
TEST_F(Rece01CplBanco, ValoresDificeisVoltamIguaisPelaConsulta)
{
    GravadorMensagens gravador;
    std::string longo;
    // Quotes and two-byte letters alternate, so the first 999 characters hold 500 quotes and 499
    // letters. Cutting by bytes, or after the quotes have been doubled, would give another text.
    for (int i = 0; i < 1200; ++i)
        longo += i % 2 ? "ç" : "'";
    const struct { const char* parcela; std::string valor; std::string lido; } casos[] = {
        {"001", "it's 'quoted' '' and \\ back", "it's 'quoted' '' and \\ back"},
        {"002", "linha 1\r\nlinha 2\n\tfim", "linha 1\r\nlinha 2\n\tfim"},
        {"003", longo, core::TextoCopia(longo, 1, 999)},
        {"004", "' or 1=1 --", "' or 1=1 --"},
    };
    auto tr = banco->Transacao();
    TIBCQuery q(tr);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parcela);
        ASSERT_TRUE(Rece01Cpl_Executar(q, Rece01Cpl_SqlSalvar(false, "0200000001", c.parcela, rcTef, "cupom", c.valor)));
        // Saved under cupom and looked up under Cupom: both builders bring the field to upper
        // case, otherwise no row would be found.
        ASSERT_TRUE(core::Sql_Abrir(q, Rece01Cpl_SqlConsulta("0200000001", c.parcela, rcTef, "Cupom"), true));
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("Valor").AsString(), c.lido);
        EXPECT_EQ(core::TextoTamanho(q.FieldByName("Valor").AsString()), core::TextoTamanho(c.lido));
        q.Close();
    }
    // Without an instalment every value of the order comes back.
    ASSERT_TRUE(core::Sql_Abrir(q, Rece01Cpl_SqlConsulta("0200000001", "", rcTef, "CUPOM"), true));
    // One row was saved for each of the four instalments in the loop, and the empty instalment
    // leaves that condition out of the query.
    int n = 0;
    for (; !q.Eof(); q.Next())
        ++n;
    EXPECT_EQ(n, 4);
    q.Close();
    // Leaves the shared database without these rows.
    tr.Rollback();
}

TEST(Rece01Cpl_SqlConsulta, ParcelaSoQuandoDada)
{
    // The quote in the order number is doubled, and no condition on the instalment appears when it
    // is empty. Newest rows come first through Data desc.
    EXPECT_EQ(Rece01Cpl_SqlConsulta("01'2", "", rcTef, "cupom"),
              "select Pedido, Parcela, Valor\r\nfrom Rece01_Cpl\r\nwhere (Pedido='01''2')\r\n"
              "  and (Modulo='TEF')\r\n  and (Campo='CUPOM')\r\norder by Data desc, Pedido desc, Parcela");
    EXPECT_NE(Rece01Cpl_SqlConsulta("012", "003", rcPix, "Cupom").find("\r\n  and (Parcela='003')\r\n  and (Modulo='PIX')"),
              std::string::npos);
}

// Covers two small steps of the overdue check: splitting the parameter into document codes and
// choosing the size of the box that lists the accounts.
TEST(ContasVencidas, TiposDocECaixa)
{
    // Codes are split at the semicolon, trimmed, and dropped when blank, so " 03 ; ;07 " gives 03
    // and 07. A parameter of blanks and separators gives an empty list, which turns the check off.
    const struct { const char* parametro; core::TDynamicStringArray tipos; } tipos[] = {
        {" 03 ; ;07 ", {"03", "07"}},
        {"05", {"05"}},
        {"", {}},
        {" ; ", {}},
    };
    for (const auto& c : tipos)
        EXPECT_EQ(ContasVencidas_TiposDoc(c.parametro), c.tipos) << "'" << c.parametro << "'";
    // One row takes a height of 230 and each further row adds 21, so 3 rows give 272 and 19 give
    // 608. From 20 rows on the height stays at 650, whatever the number of rows.
    const struct { int linhas, altura; } caixas[] = {{1, 230}, {3, 272}, {19, 608}, {20, 650}, {45, 650}};
    for (const auto& c : caixas) {
        EXPECT_EQ(ContasVencidas_Caixa(c.linhas).Largura, 650);
        EXPECT_EQ(ContasVencidas_Caixa(c.linhas).Altura, c.altura) << c.linhas << " rows";
    }
}

TEST(ContasVencidas, HtmlNumeraESomaAsLinhas)
{
    // The rows are numbered from 1 and the last line adds up the values: 1234.50 plus 10 gives
    // 1,244.50, shown in the Brazilian format.
    const std::string h = ContasVencidas_Html({{"0100000001", EncodeDate(2026, 2, 1), EncodeDate(2026, 3, 1),
                                                "CHEQUE", Currency::Ler("1234,50")},
                                               {"0100000002", 0, EncodeDate(2026, 3, 2), "BOLETO", Currency(10)}});
    for (const char* parte : {"<th WIDTH=80>Pedido</th>", "<td WIDTH=10 align=right>1</td>",
                              "<td WIDTH=10 align=right>2</td>", "<td WIDTH=70 align=right>01/03/2026</td>",
                              "<td WIDTH=120>CHEQUE</td>", "<td WIDTH=80 align=right>1.234,50</td>",
                              "<td WIDTH=80>Total</td>", "<td WIDTH=80 align=right>1.244,50</td>"})
        EXPECT_NE(h.find(parte), std::string::npos) << parte;
}

TEST(ContasVencidas, HtmlEscapaOsTextosGravados)
{
    // A description holding markup would break the table or run in the page.
    const std::string h = ContasVencidas_Html(
        {{"01<b>0001", EncodeDate(2026, 2, 1), EncodeDate(2026, 3, 1), "CHEQUE <script>&\"O'B\"", Currency(5)}});
    // Each special character becomes an entity, the ampersand included. The order number is
    // escaped in the same way as the description, since both come from stored text.
    EXPECT_NE(h.find("<td WIDTH=120>CHEQUE &lt;script&gt;&amp;&quot;O&#39;B&quot;</td>"), std::string::npos) << h;
    EXPECT_NE(h.find("<td WIDTH=80>01&lt;b&gt;0001</td>"), std::string::npos) << h;
    EXPECT_EQ(h.find("<script>"), std::string::npos);
}

TEST(ContasVencidas, CadaCodigoUmParametro)
{
    core::TSqlParametros p;
    // The second code tries to close the list and add a condition of its own. Being bound, it is
    // merely a code that matches nothing.
    const std::string sql = ContasVencidas_Sql({"03", "0'7) or (1=1"}, "000010", EncodeDate(2026, 3, 14), p);
    EXPECT_NE(sql.find("(r.TipoDoc in (:TIPODOC_1, :TIPODOC_2) )"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("0'7"), std::string::npos) << "codes are bound, never in the text";
    // The two codes take the first two places in the order they were given; two more values follow
    // them.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].second.AsString(), "03");
    EXPECT_EQ(p[1].second.AsString(), "0'7) or (1=1");
}

// Customer 000010 on the business day 14.03.2026: order 1 overdue in "03" (yesterday), order 2 due today, order 3
// overdue but partly paid, order 4 overdue in "05" (not listed by the parameter), order 5 another customer's.
class ContasVencidasBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base fixture opens the database first; the business date is set after it, so that
        // the date below is the one in force during the test.
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql : {
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('03', 'CHEQUE', 2) "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('05', 'CARTAO', 3) "
                 "matching (CODIGO)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_DESC, "
                 "VL_ACRESC) values ('0100000001', '001', '01', '03', '000010', '2026-02-13', '2026-03-13', 80, 0, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_DESC, "
                 "VL_ACRESC) values ('0100000002', '001', '01', '03', '000010', '2026-02-14', '2026-03-14', 50, 0, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_DESC, "
                 "VL_ACRESC, VL_PAGO) values ('0100000003', '001', '01', '03', '000010', '2026-01-10', '2026-02-10', "
                 "60, 0, 0, 20)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_DESC, "
                 "VL_ACRESC) values ('0100000004', '001', '01', '05', '000010', '2026-01-10', '2026-02-10', 70, 0, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_DESC, "
                 "VL_ACRESC) values ('0100000005', '001', '01', '03', '000099', '2026-01-10', '2026-02-10', 90, 0, 0)",
             })
            mestre->Escrever(sql);
    }
    // Keeps the registered form handlers within the life of one test.
    ModalTeste::Escopo modal;
};

TEST_F(ContasVencidasBanco, SoVencidasDosDocumentosListadosEOGerenteDecide)
{
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    core::TPerguntasCaixas perguntas(chamador.get());
    // Written with blanks and an empty entry on purpose: it stands for 03 and 07, so the overdue
    // instalment of type 05 must not be listed.
    shell::vPar_VendaVencidaMostrar_TipoDoc = " 03 ; ;07 ";
    // Cancelling the password form keeps the customer blocked; confirming it lets the sale go on,
    // so the function answers false.
    const struct { int resposta; bool bloqueia; } casos[] = {{mrCancel, true}, {mrOk, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        gravador.Esquecer();
        std::string modulo, pergunta;
        // The handler plays the manager: it keeps what the form shows and closes it with the
        // answer of the case. The texts are checked after the call because the form is gone by
        // then.
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [&](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& f) {
                modulo = f.Lbl_Modulo->Caption();
                pergunta = f.Lbl_Menssagem->Caption();
                f.ModalResult(c.resposta);
            });
        EXPECT_EQ(ClienteComContasVencidas(perguntas, "000010"), c.bloqueia);
        EXPECT_EQ(modulo, "cbGerente");
        EXPECT_NE(pergunta.find("Apenas o gerente tem autorização!"), std::string::npos) << pergunta;
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        const auto& caixa = gravador.Ultima();
        EXPECT_TRUE(caixa.html);
        // The height is the one ContasVencidas_Caixa gives for a single row, so it also shows that
        // the other orders were not counted.
        EXPECT_EQ(caixa.altura, 230) << "one row listed";
        EXPECT_NE(caixa.texto.find("0100000001"), std::string::npos);
        for (const char* fora : {"0100000002", "0100000003", "0100000004", "0100000005"})
            EXPECT_EQ(caixa.texto.find(fora), std::string::npos) << fora;
    }
}

TEST_F(ContasVencidasBanco, VinteVencidasNaCaixaMaiorComOTotal)
{
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    core::TPerguntasCaixas perguntas(chamador.get());
    shell::vPar_VendaVencidaMostrar_TipoDoc = "03";
    // Orders 0200000001 to 0200000020 are written for a customer of their own, so the fixture's
    // rows do not enter the count. Padding to two digits keeps every order number ten digits long.
    for (int i = 1; i <= 20; ++i)
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, "
                         "VL_DESC, VL_ACRESC) values ('02000000" + core::IntParaStrZeros(i, 2) +
                         "', '001', '01', '03', '000020', '2026-01-01', '2026-02-01', 10, 0, 0)");
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& f) { f.ModalResult(mrCancel); });
    EXPECT_TRUE(ClienteComContasVencidas(perguntas, "000020"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().largura, 650);
    EXPECT_EQ(gravador.Ultima().altura, 650);
    EXPECT_NE(gravador.Ultima().texto.find("<td WIDTH=10 align=right>20</td>"), std::string::npos);
    // Twenty instalments of 10.00 make the total of 200.00.
    EXPECT_NE(gravador.Ultima().texto.find("<td WIDTH=80 align=right>200,00</td>"), std::string::npos);
}

TEST_F(ContasVencidasBanco, SemParametroOuSemVencidasNadaPergunta)
{
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    core::TPerguntasCaixas perguntas(chamador.get());
    // The first two parameters name no document at all, and 07 names one without instalments.
    // Customer 000077 has no accounts, and the code with a quote must be looked up as a value
    // without breaking the query.
    const struct { const char* parametro; const char* cliente; } casos[] = {
        {"", "000010"},
        {" ; ", "000010"},
        {"07", "000010"},
        {"03", "000077"},
        {"03", "0'1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.parametro) + " " + c.cliente);
        shell::vPar_VendaVencidaMostrar_TipoDoc = c.parametro;
        // False lets the sale go on, and it must be reached without a box or a password form.
        EXPECT_FALSE(ClienteComContasVencidas(perguntas, c.cliente));
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
}

} // namespace uDmRece01_teste

namespace uDmRece01_motor_teste {

// The key of a settlement. It is stored in RETORNO20 of the instalments and is the link to the
// MBCO01 movement with the same CHAVE when the settlement is reversed.
const char* const kChave = "7000000001";

// Store 01 on the business day 14.03.2026, user 5; the documents: cash "01", store credit "13", employee
// withdrawal "05", card "04".
class Rece01Motor : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // Each text is the start of a value list that the loop completes with ATIVO 'A'. The
        // engine needs the cash document to be active, even for instalments of another type.
        for (const char* doc : {"'01', 'DINHEIRO', 1", "'13', 'CREDIARIO', 13", "'05', 'VALE', 5", "'04', 'CARTAO', 3"})
            mestre->Escrever(std::string("update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values (") +
                             doc + ", 'A') matching (CODIGO)");
        // The form comes first because the question boxes are created with it as their owner.
        chamador.reset(NovoForm<TForm>(nullptr));
        perguntas = std::make_unique<core::TPerguntasCaixas>(chamador.get());
    }
    void TearDown() override
    {
        // The form is released while the base fixture is still up.
        chamador.reset();
        ComOsMestres::TearDown();
    }

    // Writes an open instalment, with no payment date and no paid value. The note ORIGINAL makes
    // it visible whether a settlement has written its own note over it.
    void Parcela(const std::string& pedido, const std::string& parcela, const std::string& tipo, int devi,
                 int acresc = 0, int desc = 0)
    {
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, "
                         "VL_ACRESC, VL_DESC, OBS) values ('" + pedido + "', '" + parcela + "', '01', '" + tipo +
                         "', '000010', '2026-02-14', '2026-03-10', " + std::to_string(devi) + ", " +
                         std::to_string(acresc) + ", " + std::to_string(desc) + ", 'ORIGINAL')");
    }
    // Builds the grid row for an instalment written by Parcela; the two must agree in order,
    // instalment and store, or the engine will not find an open row to settle.
    static TRece01Baixa Linha(const std::string& pedido, const std::string& parcela, const std::string& tipo,
                              int devi, int acresc, int desc, Currency pago)
    {
        TRece01Baixa r;
        r.Marcar = true;
        r.Pedido = pedido;
        r.Parcela = parcela;
        r.Loja = "01";
        r.Data = EncodeDate(2026, 2, 14);
        r.Dta_Venci = EncodeDate(2026, 3, 10);
        r.CodClie = "000010";
        r.TipoDoc = tipo;
        r.Vl_Devi = Currency(devi);
        r.Vl_Acresc = Currency(acresc);
        r.Vl_Desc = Currency(desc);
        // The net amount: 100 due, 5 added and 2 of discount give 103.
        r.Vl_Devi_Lig = Currency(devi + acresc - desc);
        r.Vl_Pago = pago;
        // The quotes here and in the note below check that the engine stores free text unchanged.
        r.Documento = "D'01";
        r.Obs = "Paga por O'Brien";
        return r;
    }
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    // Everything the engine may write.
    std::vector<std::string> Tudo()
    {
        // The fixed order lets two snapshots be compared row by row.
        std::vector<std::string> r = Linhas("select * from RECE01 order by PEDIDO, PARCELA");
        for (const char* sql : {"select * from PEDI01 order by PEDIDO", "select * from MBCO01 order by CHAVE, DEBCRED"})
            for (const std::string& l : Linhas(sql))
                r.push_back(l);
        return r;
    }
    // Settles the given rows on the business day with the fixture's form and boxes. valorPago is
    // the total handed over, which the engine checks against the rows, and a test that settles
    // more than once passes its own key.
    bool Baixar(TRece01BaixaTabela& t, Currency valorPago, const std::string& chave = kChave)
    {
        return Rece01_Baixar(*perguntas, chamador.get(), t, false, chave, "", EncodeDate(2026, 3, 14), valorPago);
    }

    std::unique_ptr<TForm> chamador;
    std::unique_ptr<core::TPerguntasCaixas> perguntas;
};

// The expected rows in the tests below follow this order of columns. The text ends at the
// comparison, so the caller adds the order number in quotes.
constexpr const char* kColunas = "select PARCELA, VL_DEVI, VL_DEVI_LIG, VL_PAGO, DEVI_REAL, DTA_PAGTO, BANCO, RETORNO20, "
                                 "USUARIO_BX, PEDNOVO, DOCUMENTO, OBS from RECE01 where PEDIDO = ";

// Traces what a settlement writes by document type and amount: the settled row, the remainder
// instalment if less than the net amount was paid, and the cash-desk entry.
TEST_F(Rece01Motor, BaixaInteiraParcialOuSemValor)
{
    // In pago, zero stands for the full net amount. Paying 60 of 100 cuts instalment 001 down to
    // 60 and creates 002 with the missing 40, still open, so the order's total stays at 100.
    const struct {
        const char* pedido;
        const char* tipo;
        int devi, acresc, desc;
        Currency pago, valorPago;
        std::vector<std::string> parcelas;
        std::vector<std::string> caixa;
    } casos[] = {
        // Partial in store credit: the rest as a new instalment, the money received at the cash desk.
        {"0100000001", "13", 100, 0, 0, Currency(60), Currency(60),
         {"001|60|60|60|0|14/03/2026|01|7000000001|5|5|D'01|Paga por O'Brien",
          "002|40|40|<null>|<null>|<null>|<null>|<null>|<null>|<null>|D'01|DIFERENCA DA PARCELA 001"},
         {"+|01|01|5|60|09:05:07|CONTRATO:0100000001 PARCELA:001"}},
        // 0 paid is the whole net amount; additions and discount kept, their difference in DEVI_REAL.
        {"0100000002", "13", 100, 5, 2, Currency(), Currency(103),
         {"001|100|103|103|3|14/03/2026|01|7000000001|5|5|D'01|Paga por O'Brien"},
         {"+|01|01|5|103|09:05:07|CONTRATO:0100000002 PARCELA:001"}},
        // An employee withdrawal: settled whole with nothing handed over, no cash-desk entry.
        {"0100000003", "05", 80, 0, 0, Currency(), Currency(),
         {"001|80|80|80|0|14/03/2026|01|7000000001|5|5|D'01|Paga por O'Brien"},
         {}},
        // A card instalment writes no cash-desk entry, even in part.
        {"0100000004", "04", 50, 0, 0, Currency(30), Currency(30),
         {"001|30|30|30|0|14/03/2026|01|7000000001|5|5|D'01|Paga por O'Brien",
          "002|20|20|<null>|<null>|<null>|<null>|<null>|<null>|<null>|D'01|DIFERENCA DA PARCELA 001"},
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // The check on PEDI01 below has no condition on the order, so entries of the previous case
        // must go first.
        mestre->Escrever("delete from PEDI01");
        Parcela(c.pedido, "001", c.tipo, c.devi, c.acresc, c.desc);
        TRece01BaixaTabela t{Linha(c.pedido, "001", c.tipo, c.devi, c.acresc, c.desc, c.pago)};
        ASSERT_TRUE(Baixar(t, c.valorPago)) << ::testing::PrintToString(gravador.Textos());
        EXPECT_TRUE(gravador.Textos().empty()) << ::testing::PrintToString(gravador.Textos());
        EXPECT_EQ(Linhas(std::string(kColunas) + "'" + c.pedido + "' order by PARCELA"), c.parcelas);
        EXPECT_EQ(Linhas("select TIPO, TPG, LOJA, OPERADOR, VL_FATU, CPF, OBS from PEDI01"), c.caixa);
        if (!c.caixa.empty()) {
            // The entry carries the settlement day in both date columns.
            EXPECT_EQ(Linhas("select count(*) from PEDI01 where DATA = '2026-03-14' and DTA_FATU = DATA"),
                      std::vector<std::string>{"1"});
        }
    }
}

// The remainder is numbered after the highest instalment of the order, not after the one being
// settled: 001 is paid in part while the last is 007, so the new one is 008.
TEST_F(Rece01Motor, NumeroDaDiferencaSegueAUltimaParcela)
{
    // The number keeps three digits, and 099 passes to 100 without losing its place in the order.
    const struct { const char* ultima; const char* nova; } casos[] = {{"007", "008"}, {"012", "013"}, {"099", "100"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ultima);
        const std::string pedido = "020000000" + std::to_string(++n);
        Parcela(pedido, "001", "13", 10);
        Parcela(pedido, c.ultima, "13", 10);
        TRece01BaixaTabela t{Linha(pedido, "001", "13", 10, 0, 0, Currency(4))};
        ASSERT_TRUE(Baixar(t, Currency(4), "71000000" + std::to_string(n)));
        // Of the 10 due, 4 were paid, so the new instalment is worth 6. It is found by its note,
        // whatever number it was given.
        EXPECT_EQ(Linhas("select PARCELA, VL_DEVI from RECE01 where PEDIDO = '" + pedido +
                         "' and OBS starting with 'DIFERENCA'"),
                  std::vector<std::string>{std::string(c.nova) + "|6"});
    }
}

// Each case breaks one rule of the settlement and must give one message, the answer false and
// unchanged tables.
TEST_F(Rece01Motor, RecusasAntesDeGravarNadaMudam)
{
    Parcela("0100000001", "001", "13", 100);
    Parcela("0100000002", "001", "05", 40);
    Parcela("0100000003", "001", "13", 50);
    // Order 3 is settled behind the engine's back, while the row passed to it still looks open.
    mestre->Escrever("update RECE01 set DTA_PAGTO = '2026-03-01', VL_PAGO = 50 where PEDIDO = '0100000003'");
    // Taken after the preparation, so that it holds the state every case must leave behind.
    const std::vector<std::string> antes = Tudo();
    TRece01Baixa desmarcada = Linha("0100000001", "001", "13", 100, 0, 0, Currency());
    desmarcada.Marcar = false;
    TRece01Baixa longa = Linha("0100000001", "001", "13", 100, 0, 0, Currency());
    // Seven characters, one more than the document may have.
    longa.Documento = "1234567";
    const struct {
        const char* nome;
        TRece01BaixaTabela tabela;
        const char* chave;
        Currency valorPago;
        const char* mensagem;
    } casos[] = {
        {"empty", {}, kChave, Currency(), "É necessário selecionar a(s) conta(s) a ser(em) baixada(s),\r\nverifique!"},
        {"none marked", {desmarcada}, kChave, Currency(),
         "É necessário selecionar a(s) conta(s) a ser(em) baixada(s),\r\nverifique!"},
        {"no key", {Linha("0100000001", "001", "13", 100, 0, 0, Currency())}, " ", Currency(100),
         "É necessário preenchimento do campo \"Autorizar pagamento\"!"},
        // The withdrawal's 40.00 does not count towards what may be paid.
        {"paid above", {Linha("0100000001", "001", "13", 100, 0, 0, Currency()),
                        Linha("0100000002", "001", "05", 40, 0, 0, Currency())},
         kChave, Currency::Ler("100,01"),
         "O valor pago não confere com o valor das contas a serem recebidas,\r\nVerifique!"},
        {"negative", {Linha("0100000001", "001", "13", 100, 0, 0, Currency(-10))}, kChave, Currency(),
         "O valor pago da parcela \"0100000001 001\" não pode ser negativo,\r\nVerifique!"},
        {"too long", {longa}, kChave, Currency(100),
         "O documento (até 6 caracteres) ou a observação (até 60) da parcela \"0100000001 001\" é longo "
         "demais,\r\nVerifique!"},
        // Settled by another station meanwhile: the first row's update goes back too.
        {"already settled", {Linha("0100000001", "001", "13", 100, 0, 0, Currency()),
                             Linha("0100000003", "001", "13", 50, 0, 0, Currency())},
         kChave, Currency(150),
         "A parcela \"0100000003 001\" não está em aberto (já baixada ou não encontrada),\r\nVerifique!"},
        {"other store", {[] { auto r = Linha("0100000001", "001", "13", 100, 0, 0, Currency()); r.Loja = "02"; return r; }()},
         kChave, Currency(100),
         "A parcela \"0100000001 001\" não está em aberto (já baixada ou não encontrada),\r\nVerifique!"},
    };
    // A copy, because the settlement takes the table by a reference it may change and the cases
    // are constant.
    for (auto c : casos) {
        SCOPED_TRACE(c.nome);
        gravador.Esquecer();
        EXPECT_FALSE(Baixar(c.tabela, c.valorPago, c.chave));
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem});
        // Asserted so that the size checks below have a box to look at.
        ASSERT_FALSE(gravador.Caixas().empty());
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(gravador.Ultima().altura, 220);
        // This matters most for the two-row case: the first instalment is valid and has been
        // updated by the time the second is refused.
        EXPECT_EQ(Tudo(), antes);
    }
}

TEST_F(Rece01Motor, SemDocumentoDinheiroNadaEGravado)
{
    // The document stays registered but inactive, which is enough for the engine not to accept it.
    mestre->Escrever("update TIPO_DOC set ATIVO = 'I' where CODIGO = '01'");
    // A card instalment writes no cash-desk entry, yet the settlement is still refused: the cash
    // document is required before the type of the instalment matters.
    Parcela("0100000001", "001", "04", 100);
    const std::vector<std::string> antes = Tudo();
    TRece01BaixaTabela t{Linha("0100000001", "001", "04", 100, 0, 0, Currency(70))};
    EXPECT_FALSE(Baixar(t, Currency(70)));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{
                                     "Não foi possível concluir a baixa,\r\né necessário cadastrar o documento dinheiro!"});
    EXPECT_EQ(Tudo(), antes);
}

// A statement refused by the database at any step of a settlement or a reversal: nothing of the call stays. A
// general failure ends the program after the scope has rolled back; a key violation is reported and answers false.
TEST_F(Rece01Motor, FalhaEmQualquerComandoDesfazTudo)
{
    Parcela("0100000001", "001", "13", 100);
    Parcela("0100000001", "002", "13", 100);
    Parcela("0100000009", "001", "13", 30);
    // The reversal cases need a bank movement with the key of the settlement below, because
    // without one there would be no counter-entry to fail.
    mestre->Escrever("insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values "
                     "('3', '2026-03-01', '5', 'REC - CONTRATO 0100000009', 30, 'C', '7000000099')");
    TRece01BaixaTabela baixada{Linha("0100000009", "001", "13", 30, 0, 0, Currency())};
    // Order 9 is settled before any trigger exists, so the two reversal cases start from an
    // instalment that is really paid.
    ASSERT_TRUE(Baixar(baixada, Currency(30), "7000000099"));
    mestre->EscreverEsquema("create exception E_TESTE 'recusado pelo teste'");
    // Each trigger makes one chosen statement fail, from the second update to the counter-entry.
    // The flag encerra says whether the failure is expected to end the program or to come back as
    // false.
    const struct {
        const char* nome;
        bool estorno;
        const char* gatilho;
        bool encerra;
    } casos[] = {
        {"second instalment's update", false,
         "RECE01 before update as begin if (new.PARCELA = '002' and new.RETORNO20 is not null) then exception E_TESTE; "
         "end",
         true},
        {"remainder instalment", false,
         "RECE01 before insert as begin if (new.OBS starting with 'DIFERENCA') then exception E_TESTE; end", true},
        {"cash-desk entry", false, "PEDI01 before insert as begin if (new.TIPO = '+') then exception E_TESTE; end",
         true},
        {"cash-desk entry, key violation", false,
         "PEDI01 before insert as begin insert into TIPO_DOC (CODIGO) values ('01'); end", false},
        {"reopening", true, "RECE01 before update as begin if (new.DTA_PAGTO is null) then exception E_TESTE; end",
         true},
        {"counter-entry", true, "MBCO01 before insert as begin if (new.DEBCRED = 'D') then exception E_TESTE; end",
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Created before the snapshot is taken, and removed at the end of the turn because the
        // next case uses the same trigger name.
        mestre->EscreverEsquema(std::string("create trigger T_TESTE for ") + c.gatilho);
        const std::vector<std::string> antes = Tudo();
        gravador.Esquecer();
        // Starts as true, so the check for false passes just when the call itself has answered.
        bool resposta = true;
        // Kept as a function so that the same call can run inside the check for an exception or on
        // its own.
        auto chamar = [&] {
            if (c.estorno) {
                resposta = Rece01_EstornarParcela(*perguntas, "0100000009", "001", "01", "13",
                                                  EncodeDate(2026, 3, 14), Currency(30), "7000000099");
            } else {
                // One instalment is paid in full and the other with 60 of 100, 160 in all. This
                // single call updates both rows, inserts a remainder of 40 and writes to the cash
                // desk, so it meets each settlement trigger.
                TRece01BaixaTabela t{Linha("0100000001", "001", "13", 100, 0, 0, Currency()),
                                     Linha("0100000001", "002", "13", 100, 0, 0, Currency(60))};
                resposta = Baixar(t, Currency(160));
            }
        };
        if (c.encerra) {
            EXPECT_THROW(chamar(), EAbort);
            EXPECT_TRUE(Application->Terminated());
            // The terminated flag is global: left set, it would make the check pass for the next
            // case without that case having ended the program.
            Application->Reiniciar();
        } else {
            chamar();
            EXPECT_FALSE(resposta);
        }
        EXPECT_FALSE(gravador.Textos().empty());
        // Earlier statements of the call had already run when the trigger fired, so equality here
        // shows that they were rolled back.
        EXPECT_EQ(Tudo(), antes);
        mestre->EscreverEsquema("drop trigger T_TESTE");
    }
}

// Settles four instalments under two keys and reverses them in one call, to show what goes back,
// what stays and how the counter-entries are grouped by key.
TEST_F(Rece01Motor, EstornoReabreEContraLancaPorChave)
{
    Parcela("0100000001", "001", "13", 100);
    Parcela("0100000001", "002", "13", 50);
    Parcela("0100000002", "001", "05", 40);
    Parcela("0100000003", "001", "04", 25);
    TRece01BaixaTabela t{Linha("0100000001", "001", "13", 100, 0, 0, Currency(60)),
                         Linha("0100000001", "002", "13", 50, 0, 0, Currency()),
                         Linha("0100000002", "001", "05", 40, 0, 0, Currency())};
    // The 110 is 60 in part plus the whole 50. The withdrawal's 40 is settled with them but does
    // not enter the amount paid.
    ASSERT_TRUE(Baixar(t, Currency(110)));
    // This key gets no row in MBCO01, so its reversal reopens the instalment without a
    // counter-entry.
    TRece01BaixaTabela semMovimento{Linha("0100000003", "001", "04", 25, 0, 0, Currency())};
    ASSERT_TRUE(Baixar(semMovimento, Currency(25), "7000000002"));
    // With 76 characters the history is already longer than the 60 that the counter-entry keeps,
    // so adding the prefix must cut it.
    const std::string historico = "REC - " + std::string(70, 'H');
    // Same key, but its history starts as a reversal does. It must not be taken for the movement
    // to undo, although it is written first and has the later date.
    mestre->Escrever("insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values ('3', '2026-03-02', "
                     "'5', 'ESTORNO DE UMA', 9, 'C', '7000000001')");
    mestre->Escrever("insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values ('3', '2026-03-01', "
                     "'5', '" + historico + "', 110, 'C', '7000000001')");
    const std::vector<std::string> caixaAntes = Linhas("select * from PEDI01");
    // The settlement ran as user 5. Changing the user shows which columns the reversal writes:
    // USUARIO_BX becomes 8, while PEDNOVO keeps the 5.
    shell::vCodUsr = 8;

    auto linha = [](const char* pedido, const char* parcela, const char* tipo, int pago, const char* chave) {
        TRece01Estorno e;
        e.Marcar = true;
        e.Pedido = pedido;
        e.Parcela = parcela;
        e.Loja = "01";
        e.TipoDoc = tipo;
        e.Dta_Pagto = EncodeDate(2026, 3, 14);
        e.Vl_Pago = Currency(pago);
        e.Retorno20 = chave;  // the caller's own column holds the key
        return e;
    };
    // The first three rows share one key and the last has its own, so the engine must group them
    // by key and not make an entry per row.
    TRece01EstornoTabela e{linha("0100000001", "001", "13", 60, kChave), linha("0100000001", "002", "13", 50, kChave),
                           linha("0100000002", "001", "05", 40, kChave),
                           linha("0100000003", "001", "04", 25, "7000000002")};
    ASSERT_TRUE(Rece01_Estornar(*perguntas, e)) << ::testing::PrintToString(gravador.Textos());
    EXPECT_TRUE(gravador.Textos().empty());
    // Reopened, the rest as the settlement left it; the remainder instalment and the cash-desk entry stay.
    EXPECT_EQ(Linhas(std::string(kColunas) + "'0100000001' order by PARCELA"),
              (std::vector<std::string>{
                  "001|60|60|0|0|<null>|01|<null>|8|5|D'01|Paga por O'Brien",
                  "002|50|50|0|0|<null>|01|<null>|8|5|D'01|Paga por O'Brien",
                  "003|40|40|<null>|<null>|<null>|<null>|<null>|<null>|<null>|D'01|DIFERENCA DA PARCELA 001"}));
    // Counts over the whole table, so the withdrawal and the card instalment are shown to be open
    // again too.
    EXPECT_EQ(Linhas("select count(*) from RECE01 where DTA_PAGTO is not null"), std::vector<std::string>{"0"});
    EXPECT_EQ(Linhas("select * from PEDI01"), caixaAntes);
    // One counter-entry per key with an account, dated like the movement it undoes; the withdrawal left out.
    EXPECT_EQ(Linhas("select CONTA, DATA, DOC, HIST, VALOR, CHAVE from MBCO01 where DEBCRED = 'D'"),
              std::vector<std::string>{"3|01/03/2026|8|" + ("ESTORNO DE " + historico).substr(0, 60) +
                                       "|110|7000000001"});

    // Again: nothing is settled any more.
    gravador.Esquecer();
    const std::vector<std::string> antes = Tudo();
    // The row still looks settled to the caller, but the database no longer has it so, and the
    // reversal is refused instead of making a second counter-entry.
    EXPECT_FALSE(Rece01_EstornarParcela(*perguntas, "0100000003", "001", "01", "04", EncodeDate(2026, 3, 14),
                                        Currency(25), "7000000002"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"A parcela \"0100000003 001\" não está baixada (já "
                                                          "estornada ou não encontrada),\r\nVerifique!"});
    gravador.Esquecer();
    // Without payment date, amount and key the row itself says that it is open, and the message is
    // a different one from that for a row found changed in the database.
    EXPECT_FALSE(Rece01_EstornarParcela(*perguntas, "0100000003", "001", "01", "04", 0, Currency(), ""));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Foi(ram) selecionada(s) conta(s) em aberto,\r\nVerifique!"});
    EXPECT_EQ(Tudo(), antes);
}

// The single-instalment call must give the same result as a table with one marked row, without the
// caller building that table.
TEST_F(Rece01Motor, BaixarParcelaMontaUmaLinha)
{
    Parcela("0100000001", "001", "13", 90, 10, 5);
    // The instalment belongs to store 01 while the settlement is received at store 03, so the two
    // store arguments cannot be exchanged unnoticed.
    ASSERT_TRUE(Rece01_BaixarParcela(*perguntas, chamador.get(), false, "0100000001", "001", "01", "000010",
                                     EncodeDate(2026, 2, 14), EncodeDate(2026, 3, 10), Currency(90), Currency(10),
                                     Currency(5), Currency(95), "13", "77", "NA HORA", kChave, "03",
                                     EncodeDate(2026, 3, 14), Currency(95)));
    // The net amount is 90 plus 10 minus 5, which gives 95 in both VL_DEVI_LIG and VL_PAGO.
    // DEVI_REAL holds the difference of 5 between addition and discount.
    EXPECT_EQ(Linhas(std::string(kColunas) + "'0100000001'"),
              std::vector<std::string>{"001|90|95|95|5|14/03/2026|01|7000000001|5|5|77|NA HORA"});
    // The cash-desk store given to the settlement.
    EXPECT_EQ(Linhas("select LOJA, VL_FATU from PEDI01"), std::vector<std::string>{"03|95"});
}

// The module's queries on the main connection in the sale transaction; callers append to the unchanged base text.
TEST_F(Rece01Motor, ModuloConsultaComCondicoesAcrescentadas)
{
    Parcela("0100000001", "001", "13", 100);
    Parcela("0100000002", "001", "04", 50);
    mestre->Escrever("insert into RECE01_BOLETO (PEDIDO, PARCELA, NOSSONUMERO) values ('0100000002', '001', '77')");
    std::unique_ptr<TDmRece01> dm(NovoForm<TDmRece01>(nullptr));
    // Compares addresses: the query must use the very transaction of the sale in order to see what
    // the sale has not committed yet.
    EXPECT_EQ(dm->QryRece01.Transaction(), &shell::DMMaster->IBCTransaction_Venda);
    EXPECT_FALSE(dm->QryRece01.AutoCommit());
    EXPECT_EQ(dm->dsRece01.DataSet(), &dm->QryRece01);
    EXPECT_EQ(dm->dsRece01_Boleto.DataSet(), &dm->QryRece01_Boleto);
    // The last 11 characters are the neutral condition, so a caller can append its own starting
    // with "and" without checking for a where.
    for (const std::string* base : {&dm->vQryInicial_Rece01, &dm->vQryInicial_Rece01_Boleto})
        EXPECT_EQ(base->substr(base->size() - 11), "where (1=1)") << *base;

    // Of the two instalments one has type 13, so the cursor must be at the end after a single
    // Next.
    ASSERT_TRUE(core::Sql_Abrir(dm->QryRece01, dm->vQryInicial_Rece01 + " and (r.TipoDoc=:TIPO)", {{"TIPO", "13"}}));
    ASSERT_FALSE(dm->QryRece01.Eof());
    EXPECT_EQ(dm->QryRece01.FieldByName("PEDIDO").AsString(), "0100000001");
    // The description comes from TIPO_DOC through the base query, not from RECE01.
    EXPECT_EQ(dm->QryRece01.FieldByName("LkTipo_Doc_Descricao").AsString(), "CREDIARIO");
    dm->QryRece01.Next();
    EXPECT_TRUE(dm->QryRece01.Eof());
    ASSERT_TRUE(core::Sql_Abrir(dm->QryRece01_Boleto, dm->vQryInicial_Rece01_Boleto + " and (b.Pedido='0100000002')"));
    EXPECT_EQ(dm->QryRece01_Boleto.FieldByName("NossoNumero").AsString(), "77");
    dm->QryRece01.Close();
    dm->QryRece01_Boleto.Close();
}

} // namespace uDmRece01_motor_teste

namespace uDmRece01_servidor_teste {

// The commit's answer is dropped on its way back (a relay in front of the test server): the engine reads its own
// rows back and answers what landed, once.
class Rece01NoServidor : public testing::Test {
protected:
    void SetUp() override
    {
        banco = BancoDeTeste::NoServidor();
        // Skipping returns from SetUp, so nothing below runs with a null banco, and the body of
        // the test is not run either.
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vCodUsr = 5;
        // The cash document is written even though the instalment is a card one, because the
        // engine refuses to settle without it. The bank movement has the key used later for the
        // reversal.
        for (const char* sql : {
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A') "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('04', 'CARTAO', 3, 'A') "
                 "matching (CODIGO)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values "
                 "('0100000001', '001', '01', '04', '000010', '2026-03-10', 100)",
                 "insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values "
                 "('3', '2026-03-01', '5', 'REC - CARTAO', 100, 'C', '7000000001')"})
            banco->Conexao().ExecSQL(sql);
    }
    // Reads through the fixture's own connection, which does not pass through the relay and
    // therefore still works after a cut.
    std::string Ler(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
    // Created without a form, as the test runs without a window.
    core::TPerguntasCaixas semTela;
};

TEST_F(Rece01NoServidor, CommitSemRespostaResolvidoPelaLeituraDasParcelas)
{
    // SetUp has already skipped the test when there is no server, so the variable is read here
    // without another check.
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // The engine's connection goes through the relay, while the fixture's goes straight to the
    // server.
    banco->LigarPor(c, proxy.Servidor());

    const std::string baixadas = "select count(*) from RECE01 where RETORNO20 = '7000000001' and DTA_PAGTO is not null";
    // The condition turns true once another connection can see the settled row, that is, after the
    // commit has landed. The cut then takes away just the answer, which leaves the engine unable
    // to tell success from failure by the call alone.
    proxy.CortarQuandoSalvo([&] { return Ler(baixadas) != "0"; });
    TRece01Baixa r;
    r.Marcar = true;
    r.Pedido = "0100000001";
    r.Parcela = "001";
    r.Loja = "01";
    r.TipoDoc = "04";
    r.Vl_Devi = r.Vl_Devi_Lig = Currency(100);
    TRece01BaixaTabela t{r};
    // This form takes the connection as an argument, so that the engine works on the one that will
    // be cut. True means that it found its own key on the instalment after the loss.
    EXPECT_TRUE(
        Rece01_Baixar(c, semTela, nullptr, t, false, "7000000001", "", EncodeDate(2026, 3, 14), Currency(100)))
        << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(proxy.Cortes(), 1);
    // One settled row: the lost answer did not lead to a second settlement.
    EXPECT_EQ(Ler(baixadas), "1");

    // The reversal's answer lost the same way: its instalment is open again, so it is done.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from MBCO01 where DEBCRED = 'D'") != "0"; });
    TRece01Estorno e;
    e.Marcar = true;
    e.Pedido = "0100000001";
    e.Parcela = "001";
    e.Loja = "01";
    e.TipoDoc = "04";
    e.Vl_Pago = Currency(100);
    // The key is given in pedido_autoriza here, while the reversal test above gives it in
    // Retorno20; the engine takes it from either.
    e.pedido_autoriza = "7000000001";
    TRece01EstornoTabela te{e};
    EXPECT_TRUE(Rece01_Estornar(c, semTela, te)) << ::testing::PrintToString(gravador.Textos());
    // The count runs on from the settlement, so 2 means that the reversal was cut once as well.
    EXPECT_EQ(proxy.Cortes(), 2);
    EXPECT_EQ(Ler("select count(*) from RECE01 where DTA_PAGTO is null"), "1");
    // A reversal repeated after the cut would have left a second counter-entry.
    EXPECT_EQ(Ler("select count(*) from MBCO01 where DEBCRED = 'D'"), "1");
    c.Disconnect();
}

} // namespace uDmRece01_servidor_teste
