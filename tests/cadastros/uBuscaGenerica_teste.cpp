/*
 * Tests a checklist form that callers adapt with their own query and a TBuscaGenericaAjuste. The
 * pure functions are checked first, for the texts made from ticked items and the search by
 * description; then the form is filled from LOJA01_GRUPO, items are ticked, and the resulting
 * codes are bound in a second query on LOJA01. The form outlives its closing, so results are read
 * after ShowModal and the same form can be shown again.
 */
#include "cadastros/uBuscaGenerica.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

TEST(BuscaGenerica_Resultado, TextosDosAjustesDosChamadores)
{
    // The first value says whether codes are text: numbers go bare into the condition
    // (COD_GRUPOLOJA=1), text goes quoted after the prefix (P.LOJA='01'). The last value names the
    // stock columns, so "01" and "02" give "LOJA1+LOJA2"; where it is empty, the codes themselves
    // fill Referencia, as in "1+3" or "'0007'".
    const TBuscaGenericaAjuste grupos{false, 2, "", "COD_GRUPOLOJA", ""};
    const TBuscaGenericaAjuste lojas{true, 2, "P.", "LOJA", "LOJA"};
    const TBuscaGenericaAjuste vendedores{true, 4, "p0.", "VENDEDOR", ""};
    const struct {
        const char* caso;
        TBuscaGenericaAjuste ajuste;
        std::vector<TBuscaGenericaItem> itens;
        const char *selecao, *tipo, *descricoes, *referencia;
    } casos[] = {
        {"grupos numéricos", grupos, {{"1", "Centro", true}, {"2", "Sul", false}, {"3", "norte ", true}},
         "COD_GRUPOLOJA=1 or COD_GRUPOLOJA=3", "VÁRIOS", "CENTRO, NORTE", "1+3"},
        {"lojas por texto, colunas fixas de estoque", lojas, {{"01", "Matriz", true}, {"02", "Filial", true}},
         "P.LOJA='01' or P.LOJA='02'", "VÁRIOS", "MATRIZ, FILIAL", "LOJA1+LOJA2"},
        // A store code that is no store number adds no stock column; a quote stays inside its literal.
        {"código fora das colunas", lojas, {{"X'", "Deposito", true}}, "P.LOJA='X'''", "X'  DEPOSITO", "DEPOSITO", ""},
        {"um vendedor", vendedores, {{"0007", "Ana", true}}, "p0.VENDEDOR='0007'", "0007  ANA", "ANA", "'0007'"},
        // A numeric code that the query gave as something else never reaches the condition as text.
        {"número que não é número", grupos, {{"1 or 1=1", "X", true}}, "COD_GRUPOLOJA=0", "1 or 1=1  X", "X", "0"},
        // OK with nothing ticked is accepted and answers empty texts.
        {"nada marcado", lojas, {{"01", "Matriz", false}}, "", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TBuscaGenericaSelecao r = BuscaGenerica_Resultado(c.ajuste, c.itens);
        EXPECT_EQ(r.Selecao, c.selecao);
        EXPECT_EQ(r.Tipo, c.tipo);
        EXPECT_EQ(r.Descricoes, c.descricoes);
        EXPECT_EQ(r.Referencia, c.referencia);
    }
    // The width of 2 applies to numeric codes: "1" is shown as "01", followed by two blanks and
    // the description in capitals.
    EXPECT_EQ(BuscaGenerica_Texto(grupos, {"1", "Centro"}), "01  CENTRO");
    EXPECT_EQ(BuscaGenerica_Texto(lojas, {"1", "Centro"}), "1  CENTRO");  // text codes are never padded
}

TEST(BuscaGenerica_Localizar, PrefixoDaDescricaoDepoisDoCodigo)
{
    // The match starts after the code and its blanks and ignores case. The first hit wins, so
    // "nor" stops at index 1 although NORDESTE also fits, and "NORD" is needed to reach index 2.
    // Blank text answers -1 instead of matching the first line.
    const TBuscaGenericaAjuste a{false, 2, "", "COD_GRUPOLOJA", ""};
    const Lista textos = {"01  CENTRO", "02  NORTE", "03  NORDESTE"};
    EXPECT_EQ(BuscaGenerica_Localizar(a, textos, "nor"), 1);
    EXPECT_EQ(BuscaGenerica_Localizar(a, textos, "NORD"), 2);
    EXPECT_EQ(BuscaGenerica_Localizar(a, textos, "sul"), -1);
    EXPECT_EQ(BuscaGenerica_Localizar(a, textos, "  "), -1);
}

class BuscaGenericaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* linha : {"1, 'Centro'", "2, 'Sul'", "3, 'Norte'"})
            mestre->Escrever(std::string("insert into LOJA01_GRUPO (COD_GRUPOLOJA, NOME_GRUPOLOJA) values (") + linha +
                             ")");
        // One store per group, so the group codes that reach the last query can be read straight
        // from the stores it returns.
        for (const char* linha : {"'01', 'MATRIZ', 1", "'02', 'CENTRO', 2", "'03', 'NORTE', 3"})
            mestre->Escrever(std::string("insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values (") + linha + ")");
    }
    void TearDown() override
    {
        delete FrmBuscaGenerica;
        ComOsMestres::TearDown();
    }
    ModalTeste::Escopo escopo;
};

TEST_F(BuscaGenericaBanco, GruposMarcadosDaoOsCodigosQueOChamadorLiga)
{
    FrmBuscaGenerica = NovoForm<TFrmBuscaGenerica>(nullptr);
    TFrmBuscaGenerica& f = *FrmBuscaGenerica;
    // The caller's query sets the order of the list: by name, Centro, Norte and Sul get indexes 0,
    // 1 and 2, although their codes are 1, 3 and 2.
    f.ibConsulta.SQL(" select GL.COD_GRUPOLOJA, GL.NOME_GRUPOLOJA  from LOJA01_GRUPO GL  order by GL.NOME_GRUPOLOJA ");
    f.TipoCodigoString(false);
    f.TamanhoCodigo(2);
    f.Tabela("");
    f.Campo("COD_GRUPOLOJA");
    f.btnSelecionaTodos->Visible(false);
    Lista itens;
    std::string status;
    ModalTeste::Registrar<TFrmBuscaGenerica>([&](TFrmBuscaGenerica& d) {
        for (int i = 0; i < d.rxList->Count(); ++i)
            itens.push_back(d.rxList->Items()[i]);
        status = d.StatusBar1->Panels(0)->Text();
        d.EdNome->Text("nor");
        Char k = '\r';
        d.EdNome->OnKeyPress(d.EdNome, k);
        EXPECT_EQ(d.rxList->ItemIndex(), 1);
        d.rxList->Checked(0, true);  // Centro
        d.rxList->Checked(1, true);  // Norte
        ModalTeste::Clicar(*d.btnOk);
    });
    ASSERT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(itens, (Lista{"01  CENTRO", "03  NORTE", "02  SUL"}));
    EXPECT_EQ(status, "Registro(s) 3");
    // The terms are joined by "or" without outer parentheses, so a caller that adds another
    // condition with "and" has to supply them.
    EXPECT_EQ(f.EscreveSelecao(), "COD_GRUPOLOJA=1 or COD_GRUPOLOJA=3");
    EXPECT_EQ(f.Tipo(), "VÁRIOS");
    // Codes come back as the query gave them, without the zero shown in the list, ready to be
    // bound.
    EXPECT_EQ(f.Codigos(), (Lista{"1", "3"}));
    EXPECT_TRUE(f.btnSelecionaTodos->Visible());  // shown again when it closes

    core::TSqlParametros p;
    // Condicao fills p while the text is being built, so the statement has to be complete before
    // the query is opened. Groups 1 and 3 lead to stores 01 and 03.
    const std::string sql = "select CODLOJA from LOJA01 where " +
                            BuscaGenerica_Condicao("COD_GRUPOLOJA", f.Ajuste(), f.Codigos(), p) + " order by CODLOJA";
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, sql, p, true));
    Lista lojas;
    for (; !q.Eof(); q.Next())
        lojas.push_back(q.FieldByName("CODLOJA").AsString());
    EXPECT_EQ(lojas, (Lista{"01", "03"}));

    // Kept between uses: a second show with nothing ticked answers empty texts.
    ModalTeste::Registrar<TFrmBuscaGenerica>([](TFrmBuscaGenerica& d) {
        // Showing the form again starts with the ticks cleared, and its OK replaces the earlier
        // result rather than adding to it.
        EXPECT_FALSE(d.rxList->Checked(0));
        ModalTeste::Clicar(*d.btnOk);
    });
    ASSERT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.EscreveSelecao(), "");
    EXPECT_EQ(f.Tipo(), "");
    EXPECT_TRUE(f.Codigos().empty());
}

} // namespace
