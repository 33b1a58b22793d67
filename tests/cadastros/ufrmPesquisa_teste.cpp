/*
 * Checks the search form for suppliers at two levels. The plain tests feed the list splitter and
 * the SQL builder tables of cases, with no form or database. The fixture tests fill a supplier
 * table, configure one form and drive it while it is shown modally: a handler registered
 * beforehand types, presses Enter and reads the grid, and the test then checks the modal result
 * and the message boxes recorded. The form outlives each show, so its query can still be read
 * after it closes.
 */
#include "cadastros/ufrmPesquisa.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// An item exists only once its ";" is read: "A;;B;" gives A, an empty item and B, while "NOME"
// alone gives nothing.
TEST(PesquisaSQL_Lista, SoItensTerminadosPorPontoEVirgula)
{
    const struct { const char* texto; Lista itens; } casos[] = {
        {"CODFORN;NOME;", {"CODFORN", "NOME"}},
        {"CODFORN;NOME", {"CODFORN"}},        // no final ";": the last name is no item
        {"Código;Fornecedor;", {"Código", "Fornecedor"}},
        {"A;;B;", {"A", "", "B"}},
        {"", {}},
        {"NOME", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(PesquisaSQL_Lista(c.texto), c.itens);
    }
}

TEST(PesquisaSQL_Montar, CodigoDoFornecedorCompletoSemCuringa)
{
    // textoBuscado is the text after padding and chave the value bound to :chave. The "%" is added
    // only while the text is shorter than maximo: SILVA, 5 of 35, becomes "SILVA%", but ABC, 3 of
    // 3, stays exact.
    const struct {
        const char* campo;
        const char* texto;
        int maximo;
        const char* textoBuscado;
        const char* chave;
    } casos[] = {
        {"CODFORN", "12", 6, "000012", "000012"},   // padded, and never followed by "%"
        {"codforn", "7", 0, "000007", "000007"},    // the column in any case
        {"CODFORN", "", 6, "", ""},                 // nothing to pad
        {"NOME", "SILVA", 35, "SILVA", "SILVA%"},
        {"NOME", "ABC", 3, "ABC", "ABC"},           // a text filling the edit is taken whole
        {"NOME", "AÇÃ", 3, "AÇÃ", "AÇÃ"},           // counted in characters
        {"NOME", "D'AVILA", 35, "D'AVILA", "D'AVILA%"},
    };
    const Lista campos{"CODFORN", "NOME"};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        const TPesquisaSQLBusca b = PesquisaSQL_Montar("forn01", campos, c.campo, c.texto, c.maximo);
        EXPECT_EQ(b.texto, c.textoBuscado);
        EXPECT_EQ(b.chave, c.chave);
        // An empty string is found at position 0 of any text, so the empty case looks for a
        // control character instead; otherwise it would fail on every SQL.
        EXPECT_EQ(b.sql.find(c.texto[0] ? c.texto : "\x01"), std::string::npos) << "typed text only as :chave";
    }
    // The whole statement is compared, line breaks included, so a change of layout alone fails
    // here.
    EXPECT_EQ(PesquisaSQL_Montar("forn01", campos, "NOME", "X", 35).sql,
              "SELECT \r\nCODFORN,\r\nNOME\r\n  FROM forn01 WHERE NOME LIKE :chave\r\n ORDER BY NOME");
}

// The store-expenses screen's supplier search over a copy of a fresh database.
class PesquisaSQL : public ComOsMestres {
protected:
    // The base SetUp comes first because the inserts go through mestre. Three of the five
    // suppliers pass the form's filter; 000014 fails on SIGLA and 000015 on L03.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* linha : {"'000012', 'SILVA E FILHOS', 'D', null", "'000120', 'SILVEIRA LTDA', 'D', 0",
                                  "'000013', 'D''AVILA COMERCIO', 'D', null", "'000014', 'SILVANO INATIVO', 'I', null",
                                  "'000015', 'SILVESTRE BLOQUEADO', 'D', 1"})
            mestre->Escrever(std::string("insert into FORN01 (CODFORN, NOME, SIGLA, L03) values (") + linha + ")");
        frmPesquisaSQL = NovoForm<TfrmPesquisaSQL>(nullptr);
        frmPesquisaSQL->Caption("Pesquisa - Fornecedor");
        // The table may be a subselect in parentheses. The coalesce lets a null L03 count as 0, so
        // 000012 (null) and 000120 (0) both stay in.
        frmPesquisaSQL->Tabela("(select * from forn01 where (sigla='D') and (coalesce(L03,0)=0) )");
        frmPesquisaSQL->Campos("CODFORN;NOME;");
        frmPesquisaSQL->Indices("Código;Fornecedor;");
        frmPesquisaSQL->Titulos("Código;Fornecedor;");
        frmPesquisaSQL->TamCampo1(6);
        frmPesquisaSQL->TamCampo2(35);
        // Counted from zero: 1 preselects Fornecedor, hence the NOME column and the limit of 35.
        frmPesquisaSQL->IndiceDefault(1);
    }
    void TearDown() override
    {
        // Reverse of SetUp: the form goes before the base fixture is torn down.
        delete frmPesquisaSQL;
        ComOsMestres::TearDown();
    }

    static void Procurar(TfrmPesquisaSQL& f, const std::string& texto)
    {
        f.edProcura->Text(texto);
        f.edProcura->PressionarTecla(VK_RETURN);
    }
    // Walks the whole result in query order, then returns to the first row, so a choice made in
    // the grid afterwards takes that row.
    static Lista Codigos(TfrmPesquisaSQL& f)
    {
        Lista r;
        for (f.Consulta.First(); !f.Consulta.Eof(); f.Consulta.Next())
            r.push_back(f.Consulta.FieldByName("CODFORN").AsString());
        f.Consulta.First();
        return r;
    }

    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaSQL, PorNomeOuCodigoEEscolhaPelaGrade)
{
    // Registered before the form is shown, since the show blocks until the form closes and the
    // checks have to run inside it.
    ModalTeste::Registrar<TfrmPesquisaSQL>([](TfrmPesquisaSQL& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa - Fornecedor");
        ASSERT_EQ(f.cbxOpcoes->Items().Count(), 2);
        EXPECT_EQ(f.cbxOpcoes->ItemIndex(), 1);
        EXPECT_EQ(f.edProcura->MaxLength(), 35);
        EXPECT_EQ(f.Gride->Columns()[0]->FieldName(), "CODFORN");
        EXPECT_EQ(f.Gride->Columns()[1]->Title().Caption(), "Fornecedor");

        f.edProcura->Digitar("sil");
        EXPECT_EQ(f.edProcura->Text(), "SIL");
        f.edProcura->PressionarTecla(VK_RETURN);
        // "SIL%" matches four names in the table; the filter in Tabela removes two, and ORDER BY
        // NOME puts SILVA before SILVEIRA.
        EXPECT_EQ(Codigos(f), (Lista{"000012", "000120"})) << "inactive and blocked suppliers left out";
        EXPECT_TRUE(f.Gride->Focused());
        EXPECT_NE(f.mmSql->Text().find("LIKE :chave"), std::string::npos);

        Procurar(f, "D'AVILA");
        EXPECT_EQ(Codigos(f), (Lista{"000013"})) << "a quote is only a character to look for";
        // Bound as a parameter, this is just a name nobody has. The search comes back empty and
        // raises the one message box expected at the end of the test.
        Procurar(f, "' OR 1=1 --");
        EXPECT_TRUE(f.Consulta.IsEmpty());

        f.cbxOpcoes->ItemIndex(0);
        // Setting ItemIndex from code does not fire OnChange, so the handler is called by hand; it
        // is what switches the limit from 35 to 6.
        f.cbxOpcoes->OnChange(f.cbxOpcoes);
        EXPECT_EQ(f.edProcura->MaxLength(), 6);
        // "12" is padded to "000012", which fills all six places, so the key carries no "%".
        Procurar(f, "12");
        EXPECT_EQ(f.edProcura->Text(), "000012");
        EXPECT_EQ(Codigos(f), (Lista{"000012"})) << "000120 is not a prefix match";

        // Enter on the grid confirms the current row and closes the form with mrOk.
        f.Gride->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(core::MostraModal(&principal.principal, frmPesquisaSQL, true), mrOk);
    EXPECT_EQ(frmPesquisaSQL->Consulta.FieldByName("CODFORN").AsString(), "000012");
    // Exactly one box: the searches that found rows must not have raised any.
    EXPECT_EQ(gravador.Textos(), (Lista{"Não foi possível encontrar informações para essa pesquisa!"}));
}

TEST_F(PesquisaSQL, SemResultadoAvisaEFicaNaProcura)
{
    ModalTeste::Registrar<TfrmPesquisaSQL>([](TfrmPesquisaSQL& f) {
        Procurar(f, "XYZ");
        EXPECT_TRUE(f.edProcura->Focused());
        f.Gride->OnDblClick(f.Gride);  // an empty grid confirms nothing
    });
    // mrCancel also proves the double click did nothing, since a confirmed row would have given
    // mrOk.
    EXPECT_EQ(frmPesquisaSQL->ShowModal(), mrCancel);
    const auto& caixa = gravador.Ultima();
    EXPECT_EQ(caixa.tipo, core::cmtError);
    EXPECT_EQ(caixa.texto, "Não foi possível encontrar informações para essa pesquisa!");
    EXPECT_EQ(caixa.largura, 500);
    EXPECT_EQ(caixa.altura, 220);

    // Same form object shown a second time: the "XYZ" and the open query of the first show must be
    // gone.
    ModalTeste::Registrar<TfrmPesquisaSQL>([](TfrmPesquisaSQL& f) {
        EXPECT_TRUE(f.edProcura->Text().empty()) << "a new show starts clean";
        EXPECT_FALSE(f.Consulta.Active());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(frmPesquisaSQL->ShowModal(), mrCancel);
}

TEST_F(PesquisaSQL, CamposSemPontoEVirgulaFinalSoOPrimeiro)
{
    // Replaces the list from SetUp. Indices still has two entries, so the combo offers a second
    // key with no column behind it.
    frmPesquisaSQL->Campos("CODFORN;NOME");
    EXPECT_EQ(frmPesquisaSQL->ListaDeCampos, (Lista{"CODFORN"}));
    ModalTeste::Registrar<TfrmPesquisaSQL>([](TfrmPesquisaSQL& f) {
        EXPECT_FALSE(f.Gride->Columns()[1]->Visible());
        f.cbxOpcoes->ItemIndex(0);
        f.cbxOpcoes->OnChange(f.cbxOpcoes);
        Procurar(f, "13");
        EXPECT_EQ(f.Consulta.FieldCount(), 1);
        EXPECT_EQ(Codigos(f), (Lista{"000013"}));
        f.cbxOpcoes->ItemIndex(1);  // a key without a column searches nothing
        f.cbxOpcoes->OnChange(f.cbxOpcoes);
        Procurar(f, "SILVA");
        // Still the result of the search before: had "SILVA" been searched, 000012 would be here.
        EXPECT_EQ(Codigos(f), (Lista{"000013"}));
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_EQ(frmPesquisaSQL->ShowModal(), mrCancel);
    // The skipped search is silent too; it must not show the box for an empty result.
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
