#include "financeiro/uDmRece01.h"
#include "core/bibliotecaTexto.h"
#include "shell/MestreDeTeste.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>
#include <memory>

using namespace financeiro;

namespace uDmRece01_teste {

std::string Parametro(const TRece01Cpl_Sql& s, const std::string& nome)
{
    for (const auto& [n, v] : s.Parametros)
        if (n == nome)
            return v.AsString();
    ADD_FAILURE() << "no parameter " << nome << " in " << s.Sql;
    return {};
}

TEST(Rece01Cpl_SqlSalvar, InsertOuUpdateOrInsertComOsValoresLigados)
{
    shell::vCodUsr = 7;
    const struct { bool upsert; TRece01Cpl_Modulo modulo; const char* inicio; const char* moduloTexto; } casos[] = {
        {false, rcPix, "INSERT INTO Rece01_Cpl", "PIX"},
        {true, rcTef, "update or insert into Rece01_Cpl", "TEF"},
        {false, rcLinkPagto, "INSERT INTO Rece01_Cpl", "LINKPGTO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.moduloTexto);
        TRece01Cpl_Sql s;
        ASSERT_TRUE(Rece01Cpl_SqlSalvar(c.upsert, "0100000001", "002", s, "O'Brien; drop", "cupom", c.modulo));
        EXPECT_EQ(s.Sql.rfind(c.inicio, 0), 0u) << s.Sql;
        // The matching list is the table's key, so a second write of the same field replaces the first.
        EXPECT_EQ(s.Sql.find("Matching (Pedido,Parcela,Modulo,Campo)") != std::string::npos, c.upsert) << s.Sql;
        EXPECT_EQ(s.Sql.find("O'Brien"), std::string::npos) << "values are bound, never in the text";
        EXPECT_EQ(Parametro(s, "PEDIDO"), "0100000001");
        EXPECT_EQ(Parametro(s, "PARCELA"), "002");
        EXPECT_EQ(Parametro(s, "MODULO"), c.moduloTexto);
        EXPECT_EQ(Parametro(s, "CAMPO"), "CUPOM");
        EXPECT_EQ(Parametro(s, "VALOR"), "O'Brien; drop");
        EXPECT_EQ(Parametro(s, "COD_USR"), "7");
    }
    TRece01Cpl_Sql s{"x", {}};
    EXPECT_FALSE(Rece01Cpl_SqlSalvar(false, "1", "001", s, "v", "Cupom", static_cast<TRece01Cpl_Modulo>(99)));
    EXPECT_TRUE(s.Sql.empty());
}

TEST(Rece01Cpl_SqlSalvar, ValorCortadoEm999Caracteres)
{
    std::string longo;
    for (int i = 0; i < 1200; ++i)
        longo += "ç";
    TRece01Cpl_Sql s;
    ASSERT_TRUE(Rece01Cpl_SqlSalvar(false, "1", "001", s, longo, "Cupom", rcTef));
    // Characters, not bytes: a cut in the middle of a letter would not reach the database.
    EXPECT_EQ(core::TextoTamanho(Parametro(s, "VALOR")), 999);
}

class Rece01CplBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;

    static std::vector<std::string> Linhas(TIBCTransaction& tr)
    {
        TIBCQuery q(tr);
        q.SQL("select PEDIDO, PARCELA, MODULO, CAMPO, VALOR, COD_USR from RECE01_CPL order by PARCELA");
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) {
            std::string l;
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
    TRece01Cpl_Sql s;
    ASSERT_TRUE(Rece01Cpl_SqlSalvar(false, "0100000001", "001", s, "Ação O'Brien @ ;:!", "Cupom", rcPix));
    ASSERT_TRUE(Rece01Cpl_Executar(q, s));
    EXPECT_EQ(Linhas(tr), (std::vector<std::string>{"0100000001|001|PIX|CUPOM|Ação O'Brien @ ;:!|3"}));

    // A second plain insert of the same key is refused and reported as a failed write.
    EXPECT_FALSE(Rece01Cpl_Executar(q, s));
    ASSERT_TRUE(Rece01Cpl_SqlSalvar(true, "0100000001", "001", s, "segunda via", "cupom", rcPix));
    ASSERT_TRUE(Rece01Cpl_Executar(q, s));
    ASSERT_TRUE(Rece01Cpl_SqlSalvar(true, "0100000001", "002", s, "outra", "cupom", rcPix));
    ASSERT_TRUE(Rece01Cpl_Executar(q, s));
    EXPECT_EQ(Linhas(tr), (std::vector<std::string>{"0100000001|001|PIX|CUPOM|segunda via|3",
                                                    "0100000001|002|PIX|CUPOM|outra|3"}));

    // Nothing was committed on the way: the caller's rollback leaves no row.
    tr.Rollback();
    auto outra = banco->Transacao();
    EXPECT_TRUE(Linhas(outra).empty());
}

TEST(ContasVencidas, TiposDocECaixa)
{
    const struct { const char* parametro; core::TDynamicStringArray tipos; } tipos[] = {
        {" 03 ; ;07 ", {"03", "07"}},
        {"05", {"05"}},
        {"", {}},
        {" ; ", {}},
    };
    for (const auto& c : tipos)
        EXPECT_EQ(ContasVencidas_TiposDoc(c.parametro), c.tipos) << "'" << c.parametro << "'";
    const struct { int linhas, altura; } caixas[] = {{1, 230}, {3, 272}, {19, 608}, {20, 650}, {45, 650}};
    for (const auto& c : caixas) {
        EXPECT_EQ(ContasVencidas_Caixa(c.linhas).Largura, 650);
        EXPECT_EQ(ContasVencidas_Caixa(c.linhas).Altura, c.altura) << c.linhas << " rows";
    }
}

TEST(ContasVencidas, HtmlNumeraESomaAsLinhas)
{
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
    EXPECT_NE(h.find("<td WIDTH=120>CHEQUE &lt;script&gt;&amp;&quot;O&#39;B&quot;</td>"), std::string::npos) << h;
    EXPECT_NE(h.find("<td WIDTH=80>01&lt;b&gt;0001</td>"), std::string::npos) << h;
    EXPECT_EQ(h.find("<script>"), std::string::npos);
}

TEST(ContasVencidas, CadaCodigoUmParametro)
{
    core::TSqlParametros p;
    const std::string sql = ContasVencidas_Sql({"03", "0'7) or (1=1"}, "000010", EncodeDate(2026, 3, 14), p);
    EXPECT_NE(sql.find("(r.TipoDoc in (:TIPODOC_1, :TIPODOC_2) )"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("0'7"), std::string::npos) << "codes are bound, never in the text";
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
    ModalTeste::Escopo modal;
};

TEST_F(ContasVencidasBanco, SoVencidasDosDocumentosListadosEOGerenteDecide)
{
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    shell::vPar_VendaVencidaMostrar_TipoDoc = " 03 ; ;07 ";
    const struct { int resposta; bool bloqueia; } casos[] = {{mrCancel, true}, {mrOk, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        gravador.Esquecer();
        std::string modulo;
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [&](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& f) {
                modulo = f.Lbl_Modulo->Caption();
                f.ModalResult(c.resposta);
            });
        EXPECT_EQ(ClienteComContasVencidas(chamador.get(), "000010"), c.bloqueia);
        EXPECT_EQ(modulo, "cbGerente");
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        const auto& caixa = gravador.Ultima();
        EXPECT_TRUE(caixa.html);
        EXPECT_EQ(caixa.altura, 230) << "one row listed";
        EXPECT_NE(caixa.texto.find("0100000001"), std::string::npos);
        for (const char* fora : {"0100000002", "0100000003", "0100000004", "0100000005"})
            EXPECT_EQ(caixa.texto.find(fora), std::string::npos) << fora;
    }
}

TEST_F(ContasVencidasBanco, SemParametroOuSemVencidasNadaPergunta)
{
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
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
        EXPECT_FALSE(ClienteComContasVencidas(chamador.get(), c.cliente));
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
}

} // namespace uDmRece01_teste
