/*
 * Checks the search for returns to the supplier at two levels: the SQL built from a filter, run
 * directly against the test database, and the modal form that lists, totals and picks a return.
 * The fixture writes rows that differ in type, store, date and invoice, so a filter is judged by
 * which order numbers come back and in what sequence. The form is driven by a handler registered
 * before ShowModal, whose last action closes the form. Both tests depend on the date and store
 * fixed in the fixture.
 */
#include "cadastros/ufrmPesquisaDeDevolucoesFabrica.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Returns of store 01: 101 of 10.03 with invoice 004567 (CFOP 5202, IPI and other values on its items), 102 of
// 01.02 without invoice, 103 of 01.03 with an empty invoice number, 104 of 05.03 whose invoice was cancelled;
// 105 an adjustment note, 106 a return of store 02.
class DevolucoesFabrica : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The form derives its default period from this date: with 14.03.2026 the start is
        // 01.11.2025, the first day of the month four months back. Another date here breaks the
        // expected Data1 and the rows found.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // BANCO holds the CFOP, and only 101 has one. Its two item rows carry IPI 1 + 2 = 3 and
        // other values 2 + 0 = 2, which the form's total per return must add up over the items.
        const char* sqls[] = {
            "insert into USUARIO (CODIGO, NOME) values (5, 'ANA')",
            "insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'SAO PAULO', 'SP')",
            "insert into FORN01 (CODFORN, NOME, CGC, COD_UF) values ('000001', 'ACME', '12345678000199', '35')",
            "insert into FORN01 (CODFORN, NOME, CGC) values ('000002', 'BETA', '12345')",
            "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA')",
            "insert into QTDA01 (CODPROD, NUMERO) values ('00001', '001')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BANCO, VL_FATU, FRETE, DESCONTO) values "
            "('0000000101', '6', '2026-03-10', '01', '000001', '5', '5202', 100, 10, 5)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, VL_FATU) values "
            "('0000000102', '6', '2026-02-01', '01', '000002', '5', 50)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, VL_FATU) values "
            "('0000000103', '6', '2026-03-01', '01', '000001', '5', 30)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, VL_FATU) values "
            "('0000000104', '6', '2026-03-05', '01', '000001', '5', 20)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, VL_FATU) values "
            "('0000000105', 'n', '2026-03-05', '01', '000001', '5', 7)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, VL_FATU) values "
            "('0000000106', '6', '2026-03-06', '02', '000001', '5', 9)",
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0000000101', '004567', '55')",
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0000000103', '', '55')",
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO, MOTIVO) values ('0000000104', '000010', '55', 'ERRO')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, VL_IPI, ALIQ_OUTROS) values "
            "('0000000101', '01', '6', '00001', '001', 1, 1, 2)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, VL_IPI, ALIQ_OUTROS) values "
            "('0000000101', '01', '6', '00001', '002', 1, 2, 0)",
        };
        for (const char* s : sqls)
            mestre->Escrever(s);
    }
    void TearDown() override
    {
        // The form goes before the base takes down what it set up. Deleting a null pointer does
        // nothing, so a test that opened no form can end here too.
        delete frmPesquisaDeDevolucoesFabrica;
        ComOsMestres::TearDown();
    }
    // Same period and store as the form proposes on the fixed date, so a case only states what it
    // changes.
    static TDevolucoesFabricaFiltro Filtro()
    {
        TDevolucoesFabricaFiltro f;
        f.Data1 = EncodeDate(2025, 11, 1);
        f.Data2 = EncodeDate(2026, 3, 14);
        f.Lojas = {"01"};
        return f;
    }
    // Runs the statement and returns the last three digits of the orders in query order: substr(7)
    // turns 0000000101 into 101. The sequence is part of what is compared.
    Lista Pedidos(const TDevolucoesFabricaFiltro& f)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, DevolucoesFabrica_Sql(f, p), p, true));
        Lista r;
        // A statement that fails to open is reported by the EXPECT_TRUE above; q.Active() then
        // keeps the loop from reading a closed query, and the list comes back empty.
        for (; q.Active() && !q.Eof(); q.Next())
            r.push_back(q.FieldByName("PEDIDO").AsString().substr(7));
        return r;
    }
    ModalTeste::Escopo escopo;
};

// With no adjustment the list runs by date, newest first: 10.03, 05.03, 01.03, 01.02. Note 105 is
// left out by its type and 106 by its store. Typed text is a prefix for the supplier and for an
// incomplete order number, while an invoice number is padded, 4567 becoming 004567.
TEST_F(DevolucoesFabrica, FiltrosComValoresLigados)
{
    using F = TDevolucoesFabricaFiltro;
    // An invoice row with an empty number counts as no invoice, so 103 falls in with 102, while a
    // cancelled one still counts as an invoice, so 104 stays with 101. The start date is
    // inclusive: from 05.03 on, 104 is found. The NF-e case is empty although three invoices have
    // model 55, so the model alone does not qualify. The "_" and the quotes must match as plain
    // characters; read as a wildcard, "_ETA" would find BETA.
    const struct { const char* caso; std::function<void(F&)> ajuste; Lista pedidos; } casos[] = {
        {"loja da estação, quatro meses", [](F&) {}, {"101", "104", "103", "102"}},
        {"nota preenchida à esquerda", [](F& f) { f.Opcao = dfNota; f.Texto = "4567"; }, {"101"}},
        {"pedido inteiro", [](F& f) { f.Texto = "0000000101"; }, {"101"}},
        {"pedido como prefixo", [](F& f) { f.Texto = "00000001"; }, {"101", "104", "103", "102"}},
        {"fornecedor", [](F& f) { f.Opcao = dfFornecedor; f.Texto = "BE"; }, {"102"}},
        {"curinga digitado", [](F& f) { f.Opcao = dfFornecedor; f.Texto = "_ETA"; }, {}},
        {"a partir de", [](F& f) { f.Intervalo = dfAPartirDe; f.Data1 = EncodeDate(2026, 3, 5); }, {"101", "104"}},
        {"igual a", [](F& f) { f.Intervalo = dfIgualA; f.Data1 = EncodeDate(2026, 3, 1); }, {"103"}},
        // "com" and "sem" apart make the whole list together.
        {"só sem nota", [](F& f) { f.NfCom = false; }, {"103", "102"}},
        {"só com nota", [](F& f) { f.NfSem = false; }, {"101", "104"}},
        {"nem com nem sem vale sem", [](F& f) { f.NfCom = f.NfSem = false; }, {"103", "102"}},
        {"faixa de notas", [](F& f) { f.NotaIni = "4000"; f.NotaFim = "5000"; }, {"101"}},
        {"CFOP", [](F& f) { f.Cfops = {"5202"}; }, {"101"}},
        {"outra loja", [](F& f) { f.Lojas = {"02"}; }, {"106"}},
        {"notas de ajuste", [](F& f) { f.Tipo = DevolucoesFabrica_Tipo(ModNotaSemBaixaEstoque); }, {"105"}},
        {"fornecedor do chamador", [](F& f) { f.CodForn = "000002"; }, {"102"}},
        {"só NF-e", [](F& f) { f.MostrarSoNFe = true; }, {}},
        {"loja com aspas", [](F& f) { f.Loja = "01' or '1'='1"; }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new filter for every case, so that no adjustment leaks into the next one.
        F f = Filtro();
        c.ajuste(f);
        EXPECT_EQ(Pedidos(f), c.pedidos);
    }
    F f = Filtro();
    // One day after Data2, 14.03.2026. The period is refused only while its end is in use: with
    // "from this date on" the same dates pass.
    f.Data1 = EncodeDate(2026, 3, 15);
    EXPECT_EQ(DevolucoesFabrica_Validar(f), "Data inicial maior que data final.");
    f.Intervalo = dfAPartirDe;
    EXPECT_EQ(DevolucoesFabrica_Validar(f), "");
}

TEST_F(DevolucoesFabrica, TotalDasLinhasEDevolucaoComNotaCanceladaRecusada)
{
    frmPesquisaDeDevolucoesFabrica = NovoForm<TfrmPesquisaDeDevolucoesFabrica>(nullptr);
    // The handler runs while the form is modal, so it has to be registered before ShowModal is
    // called.
    ModalTeste::Registrar<TfrmPesquisaDeDevolucoesFabrica>([&](TfrmPesquisaDeDevolucoesFabrica& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa de devoluções para fábrica");
        EXPECT_EQ(f.cbxOpcoes->Text(), "Pedido");
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2025, 11, 1));
        // Enter on an empty text searches by period and store alone, which gives the four returns
        // of store 01.
        f.Procura->Text("");
        Char k = '\r';
        f.Procura->OnKeyPress(f.Procura, k);
        EXPECT_EQ(f.cdsPedi01.RecordCount(), 4);
        // The sum of VL_FATU, 100 + 50 + 30 + 20. Freight, taxes and discount are not in it,
        // unlike lkVlTotal of a single row.
        EXPECT_DOUBLE_EQ(f.Total(), 200);
        EXPECT_EQ(f.edtSumVlFatu->Text(), "200,00");
        EXPECT_EQ(f.LblRegistros->Caption(), "Qt. Registros 4");
        ASSERT_TRUE(f.cdsPedi01.Locate("Pedido", TValor(std::string("0000000101"))));
        EXPECT_DOUBLE_EQ(f.cdsPedi01.FieldByName("lkVlTotal").AsFloat(), 110);  // 100 + 10 + 3 + 2 - 5
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkForn01Cnpj").AsString(), "12.345.678/0001-99");
        // The state comes from the supplier's COD_UF 35, looked up in CAD_UF.
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkForn01UF").AsString(), "SP");
        ASSERT_TRUE(f.cdsPedi01.Locate("Pedido", TValor(std::string("0000000102"))));
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkForn01Cnpj").AsString(), "12345");  // neither CNPJ nor CPF
        // The invoice of 104 has a MOTIVO, which marks it as cancelled. The double click must then
        // leave ModalResult alone, so the form stays open and the user can pick another row.
        ASSERT_TRUE(f.cdsPedi01.Locate("Pedido", TValor(std::string("0000000104"))));
        f.DBGrid1DblClick(f.DBGrid1);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível abrir esse pedido,\r\nele está com a NF \"000010\" cancelada!");
        // "apartir de" hides the end of the period.
        f.cbFiltroDataIntevaloTipo->ItemIndex(dfAPartirDe);
        f.LayoutFiltros();
        EXPECT_FALSE(f.Data2->Visible());
        // Changing the period type did not search again, so 101 is still in the list. Its double
        // click is accepted and ends the modal loop with mrOk.
        ASSERT_TRUE(f.cdsPedi01.Locate("Pedido", TValor(std::string("0000000101"))));
        f.DBGrid1DblClick(f.DBGrid1);
    });
    ASSERT_EQ(frmPesquisaDeDevolucoesFabrica->ShowModal(), mrOk);
    // The caller reads the choice from the dataset's current row, so closing the form must neither
    // move nor empty it.
    EXPECT_EQ(frmPesquisaDeDevolucoesFabrica->cdsPedi01.FieldByName("Pedido").AsString(), "0000000101");

    // Shown again in the second mode: the last search runs again with its own statement.
    frmPesquisaDeDevolucoesFabrica->setModulo(ModNotaSemBaixaEstoque);
    ModalTeste::Registrar<TfrmPesquisaDeDevolucoesFabrica>([](TfrmPesquisaDeDevolucoesFabrica& f) {
        // The caption follows the new mode, while the four rows are those of the search made
        // before.
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa notas de Ajuste");
        EXPECT_EQ(f.cdsPedi01.RecordCount(), 4);
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(frmPesquisaDeDevolucoesFabrica->ShowModal(), mrCancel);
}

} // namespace
