/*
 * Checks a lookup of payment document types at three levels: the SQL text built from the filters,
 * the rows the form's query returns, and the modal dialog driven by keys and clicks. The fixture
 * writes seven TIPO_DOC rows and creates one form in a global pointer, which the fixture tests
 * share with TearDown. Tests set the visibility flags on the form first and then call
 * AbrirTipo_Doc or ShowModal, so the flags shape the query that follows. Message boxes are read
 * back through gravador.
 */
#include "cadastros/uFrmPesquisaDeTipo_Doc.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// The typed value must travel as a parameter and not inside the SQL text, so the quote in "O'B"
// needs no escaping. The value is wrapped in percent signs, and "%O'B%" has 5 characters, which is
// the width in the expected cast. The sale and purchase conditions share one pair of parentheses,
// which keeps their "or" apart from the conditions joined by "and".
TEST(PesquisaDeTipoDoc_Sql, FiltrosEValoresComoParametros)
{
    core::TSqlParametros p;
    const char* inicial = "select *\r\nfrom TIPO_DOC\r\nwhere (1=1)";
    EXPECT_EQ(PesquisaDeTipoDoc_Sql(inicial, false, true, true, "descricao", "O'B", p),
              std::string(inicial) + "\r\nand (Ver_Venda='S'  or Ver_Compra='S' )\r\n and (Ativo='A') "
                                     "\r\n and (DESCRICAO like cast(:DESCRICAO as varchar(5) character set UTF8))"
                                     "\r\n order by DESCRICAO, CODIGO ");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].second.AsString(), "%O'B%");
    // Emptied so that the last check speaks for the second call alone.
    p.clear();
    // With inactive documents allowed and both visibility flags off, only the ordering is added to
    // the base text.
    EXPECT_EQ(PesquisaDeTipoDoc_Sql("X", true, false, false, "TP_DOC", "1", p), "X\r\n order by DESCRICAO, CODIGO ");
    EXPECT_TRUE(p.empty()) << "another field filters nothing";
}

// Payment documents, one of them with a code that is no number.
class PesquisaDeTipoDoc : public ComOsMestres {
protected:
    // The base fixture comes first because the inserts go through its mestre. The codes mix '01',
    // '7' and 'AB' to exercise numeric and text matching. CREDIARIO is active but visible in
    // neither sales nor purchases, so it appears only when both flags are off.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // CODIGO, DESCRICAO, ATIVO, VER_VENDA, VER_COMPRA, TP_DOC, LIMITE_CREDITO
        for (const char* linha : {"'01', 'DINHEIRO', 'A', 'S', 'N', 1, 'N'", "'03', 'CHEQUE', 'A', 'S', 'S', 2, 'S'",
                                  "'05', 'BOLETO', 'I', 'S', 'S', 15, 'S'", "'AB', 'VALE', 'A', 'N', 'S', 5, 'N'",
                                  "'7', 'CARTAO', 'A', 'S', null, 3, 'N'", "'10', 'CREDIARIO', 'A', 'N', 'N', 13, 'S'",
                                  "'08', 'CONVERSÇÃO', 'I', 'N', 'N', 0, 'N'"})
            mestre->Escrever(std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, ATIVO, VER_VENDA, VER_COMPRA, "
                                         "TP_DOC, LIMITE_CREDITO) values (") + linha + ")");
        FrmPesquisaDeTipo_Doc = NovoForm<TFrmPesquisaDeTipo_Doc>(nullptr);
    }
    void TearDown() override
    {
        delete FrmPesquisaDeTipo_Doc;
        ComOsMestres::TearDown();
    }

    // Collects the codes in dataset order and goes back to the first row, so that later field
    // reads do not start from the end. An empty dataset gives an empty list.
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("CODIGO").AsString());
        ds.First();
        return r;
    }

    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaDeTipoDoc, CodigoNumericoDescricaoAtivosEVisibilidade)
{
    // Each case sets all three flags, so none depends on the one before. With every flag on, "O"
    // matches five descriptions, but CREDIARIO and CONVERSÇÃO have 'N' for both sale and purchase
    // and drop out. BOLETO, CARTAO and DINHEIRO remain, sorted by description: 05, 7, 01.
    const struct {
        bool inativo, venda, compra;
        const char* campo;
        const char* valor;
        Lista codigos;
    } casos[] = {
        {false, false, false, "CODIGO", "3", {"03"}},  // compared as numbers
        {false, false, false, "codigo", "03", {"03"}},
        {false, false, false, "CODIGO", "07", {"7"}},
        {false, false, false, "CODIGO", " 10 ", {"10"}},
        {false, false, false, "CODIGO", "AB", {"AB"}},  // a code that is no number, as text
        {false, false, false, "CODIGO", "0", {}},       // not "AB" cast to nothing
        {false, false, false, "CODIGO", "5", {}},       // inactive
        {true, false, false, "CODIGO", "5", {"05"}},
        {false, false, false, "CODIGO", "", {"7", "03", "10", "01", "AB"}},  // by description
        {false, true, false, "CODIGO", "", {"7", "03", "01"}},
        {false, false, true, "CODIGO", "", {"03", "AB"}},
        {false, true, true, "", "", {"7", "03", "01", "AB"}},
        {true, true, true, "DESCRICAO", "O", {"05", "7", "01"}},
        {false, false, false, "DESCRICAO", "EQ", {"03"}},
        {false, false, false, "DESCRICAO", "D'O", {}},  // a quote is harmless
        {true, false, false, "DESCRICAO", "ÇÃO", {"08"}},
        {false, false, false, "DESCRICAO", "DINHEIRO EM ESPECIE", {}},  // longer than the column
        {false, false, false, "CODIGO", "ABC", {}},
        {false, false, false, "TP_DOC", "1", {"7", "03", "10", "01", "AB"}},
    };
    TFrmPesquisaDeTipo_Doc& f = *FrmPesquisaDeTipo_Doc;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " '" << c.valor << "' " << c.inativo << c.venda << c.compra);
        f.SetVerInativo(c.inativo);
        f.SetVer_Venda(c.venda);
        f.SetVer_Compra(c.compra);
        EXPECT_EQ(f.AbrirTipo_Doc(c.campo, c.valor, false), !c.codigos.empty());
        EXPECT_EQ(Codigos(f.TIPO_DOC), c.codigos);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(PesquisaDeTipoDoc, ConferenciaDoCodigoDigitado)
{
    TFrmPesquisaDeTipo_Doc& f = *FrmPesquisaDeTipo_Doc;
    ASSERT_TRUE(f.AbrirTipo_Doc("CODIGO", "3", true));
    EXPECT_EQ(f.TIPO_DOC.FieldByName("DESCRICAO").AsString(), "CHEQUE");
    EXPECT_EQ(f.TIPO_DOC.FieldByName("TP_DOC").AsInteger(), 2);
    EXPECT_EQ(f.TIPO_DOC.FieldByName("LIMITE_CREDITO").AsString(), "S");

    // The third argument asks for a message when nothing is found. The later call passes false, so
    // the box count must stay at 1.
    EXPECT_FALSE(f.AbrirTipo_Doc("CODIGO", "99", true));
    const auto& caixa = gravador.Ultima();
    EXPECT_EQ(caixa.texto, "Tipo de documento não encontrado ou não ativo");
    EXPECT_EQ(caixa.largura, 500);
    EXPECT_EQ(caixa.altura, 220);
    EXPECT_FALSE(f.AbrirTipo_Doc("CODIGO", "AB'", false));
    EXPECT_EQ(gravador.Caixas().size(), 1u) << "no message unless asked";
}

TEST_F(PesquisaDeTipoDoc, DialogoPesquisaEscolheEFechaSemOsFiltros)
{
    TFrmPesquisaDeTipo_Doc& f = *FrmPesquisaDeTipo_Doc;
    f.SetVerInativo(false);
    f.SetVer_Venda(true);
    // Registered before ShowModal, because the handler has to act while the dialog is open and
    // ShowModal has not yet returned.
    ModalTeste::Registrar<TFrmPesquisaDeTipo_Doc>([](TFrmPesquisaDeTipo_Doc& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Descrição");
        EXPECT_TRUE(d.edPesquisa->Focused());
        d.edPesquisa->Text("VALE");  // not seen in sales
        d.edPesquisa->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(d.edPesquisa->Focused());
        d.DBGrid1->OnDblClick(d.DBGrid1);  // an empty list confirms nothing

        // Index 0 searches by code, so "3" finds '03'. A search with rows moves the focus to the
        // grid, where Enter confirms the current row.
        d.cbxOpcoes->ItemIndex(0);
        d.edPesquisa->Text("3");
        ModalTeste::Clicar(*d.btnPesquisar);
        EXPECT_TRUE(d.DBGrid1->Focused());
        d.DBGrid1->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.TIPO_DOC.FieldByName("CODIGO").AsString(), "03");

    // The close put the flags back: inactive documents are hidden again, the purchase-only ones seen.
    EXPECT_FALSE(f.AbrirTipo_Doc("CODIGO", "5", false));
    // 'AB' has VER_VENDA 'N', so it would stay hidden if the sales flag set above were still on.
    EXPECT_TRUE(f.AbrirTipo_Doc("CODIGO", "AB", false));

    ModalTeste::Registrar<TFrmPesquisaDeTipo_Doc>(
        [](TFrmPesquisaDeTipo_Doc& d) { ModalTeste::Clicar(*d.btnCancelar); });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
