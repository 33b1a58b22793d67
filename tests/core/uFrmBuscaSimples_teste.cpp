/*
 * Checks the simple search at three depths: the split of a code and name into two results, the run
 * of a statement with the typed text, and the dialog that joins both. The split is tested with
 * plain values; the other tests share one database opened for their suite. The dialog test shows a
 * single form four times, and its results carry over from one showing to the next, so its blocks
 * depend on their order. A handler is registered before the ShowModal it answers.
 */
#include "apoio/BancoDeTeste.h"
#include "core/uFrmBuscaSimples.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

// The rows are literals, so the expected lists depend on no table. C is text and sorts as text:
// 01, 02, 12345, 7. CONTAINING looks for the text anywhere in N, and an empty text matches all
// four rows.
const char* const SQL_BUSCA =
    "select C, N from (select cast('01' as varchar(10)) C, cast('ALFA' as varchar(60)) N from rdb$database"
    " union all select '12345', 'BETA LTDA' from rdb$database"
    " union all select '7', 'O''BRIEN' from rdb$database"
    " union all select '02', 'GAMA ALFA' from rdb$database)"
    " where N containing :TEXTO order by C";

// Retorno is the first four characters of the code, two blanks and the name in a row: "7" and
// "O'BRIEN" make "7  O'BRIEN", which gives "7  O". Retorno2 starts after the code's real length
// plus two, so a code of five characters does not shift it. The 30-character cut does not trim:
// "DISTRIBUIDORA DE MEDICAMENTOS " keeps its last blank as the 30th.
TEST(BuscaSimples_Retornos, CodigoDeQuatroCaracteresENomeAposOsDoisBrancos)
{
    const struct {
        const char* codigo;
        const char* nome;
        const char* retorno;
        const char* retorno2;
    } casos[] = {
        {"01", "ALFA", "01  ", "ALFA"},                 // a 2-long code: Retorno2 starts at the name, not inside it
        {"12345", "BETA LTDA", "1234", "BETA LTDA"},    // a longer code gives only its first 4 in Retorno
        {"7", "O'BRIEN", "7  O", "O'BRIEN"},
        {"ÇÃ01", "AÇÃO", "ÇÃ01", "AÇÃO"},               // characters, not bytes
        {"0001", "DISTRIBUIDORA DE MEDICAMENTOS DO CENTRO OESTE", "0001",
         "DISTRIBUIDORA DE MEDICAMENTOS "},             // a long name: its first 30 characters
        {"01", "AÇÚCAR E CAFÉ DISTRIBUIÇÃO LTDA ME", "01  ", "AÇÚCAR E CAFÉ DISTRIBUIÇÃO LTD"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::string r, r2;
        BuscaSimples_Retornos({c.codigo, c.nome}, r, r2);
        EXPECT_EQ(r, c.retorno);
        EXPECT_EQ(r2, c.retorno2);
    }
}

class BuscaSimples : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }

    // Reduces the rows to their shown texts, so one comparison covers content, order and count.
    static std::vector<std::string> Textos(const std::vector<TBuscaSimplesLinha>& linhas)
    {
        std::vector<std::string> r;
        for (const auto& l : linhas)
            r.push_back(l.Texto());
        return r;
    }

    // Null until SetUpTestSuite runs. The tests only select from it, so none of them changes what
    // the next one finds.
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// One query object serves all the cases, so a search must also work on a query that an earlier
// search has used.
TEST_F(BuscaSimples, TextoSoComoValorDoPrimeiroParametro)
{
    TIBCQuery q(banco->Conexao());
    const struct {
        const char* texto;
        std::vector<std::string> linhas;
    } casos[] = {
        {"ALFA", {"01  ALFA", "02  GAMA ALFA"}},
        {"'", {"7  O'BRIEN"}},                  // a quote is a character to look for
        {"' or 1=1 --", {}},                    // and never part of the statement
        {"", {"01  ALFA", "02  GAMA ALFA", "12345  BETA LTDA", "7  O'BRIEN"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Textos(BuscaSimples_Pesquisar(q, SQL_BUSCA, false, c.texto)), c.linhas);
    }
}

// With true as third argument the text is left out: "ignorado" filters nothing and the single row
// comes back. With false the statement needs a parameter to take the text, and one without it
// raises EDatabaseError.
TEST_F(BuscaSimples, SemClausulaNaoPassaOTextoEErrosChegamAoChamador)
{
    TIBCQuery q(banco->Conexao());
    const std::string semParametro = "select cast('9' as varchar(5)), cast('UNICO' as varchar(10)) from rdb$database";
    EXPECT_EQ(Textos(BuscaSimples_Pesquisar(q, semParametro, true, "ignorado")), (std::vector<std::string>{"9  UNICO"}));
    EXPECT_THROW(BuscaSimples_Pesquisar(q, semParametro, false, "x"), EDatabaseError);
    EXPECT_ANY_THROW(BuscaSimples_Pesquisar(q, "select X from TABELA_QUE_NAO_EXISTE", true, ""));
}

TEST_F(BuscaSimples, DialogoPesquisaMarcaEDevolveOPrimeiroMarcado)
{
    ModalTeste::Escopo escopo;
    std::unique_ptr<TFrmBuscaSimples> f(NovoForm<TFrmBuscaSimples>(nullptr));
    EXPECT_EQ(f->Caption(), "Busca");
    EXPECT_EQ(f->Width(), 513);
    EXPECT_EQ(f->Height(), 356);
    EXPECT_EQ(f->SpeedButton1->Hint(), "Marca Todos");
    EXPECT_EQ(f->SpeedButton2->Hint(), "Desmarca Todos");
    f->ibqGenerico.Connection(&banco->Conexao());
    f->SqlPadrao(SQL_BUSCA);

    // ShowModal returns only once the form is closed, so the typing, the checks and the closing
    // click all belong in this handler.
    ModalTeste::Registrar<TFrmBuscaSimples>([](TFrmBuscaSimples& b) {
        // "A" occurs in ALFA, GAMA ALFA and BETA LTDA but not in O'BRIEN, hence three rows.
        b.EdNome->Text("A");
        b.EdNome->PressionarTecla(VK_RETURN);
        ASSERT_EQ(b.rxList->Count(), 3);
        EXPECT_EQ(b.rxList->Items().Strings(0), "01  ALFA");
        EXPECT_EQ(b.rxList->Items().Strings(2), "12345  BETA LTDA");
        // Row 2 is checked before row 1, yet the result below is "02  ": list order decides, not
        // the order of checking.
        b.rxList->Checked(2, true);
        b.rxList->Checked(1, true);
        ModalTeste::Clicar(*b.btnOk);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->Retorno(), "02  ");
    EXPECT_EQ(f->Retorno2(), "GAMA ALFA");
    EXPECT_FALSE(f->ibqGenerico.Active()) << "a consulta fecha com o diálogo";

    // Nothing checked: the results stay.
    ModalTeste::Registrar<TFrmBuscaSimples>([](TFrmBuscaSimples& b) {
        b.EdNome->Text("BRIEN");
        b.EdNome->PressionarTecla(VK_RETURN);
        ASSERT_EQ(b.rxList->Count(), 1);
        ModalTeste::Clicar(*b.btnOk);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->Retorno(), "02  ");
    EXPECT_EQ(f->Retorno2(), "GAMA ALFA");

    // Mark all, unmark all, then a double click checks its row and confirms.
    ModalTeste::Registrar<TFrmBuscaSimples>([](TFrmBuscaSimples& b) {
        b.EdNome->Text("");
        b.EdNome->PressionarTecla(VK_RETURN);
        ASSERT_EQ(b.rxList->Count(), 4);
        ModalTeste::Clicar(*b.SpeedButton1);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(b.rxList->Checked(i));
        ModalTeste::Clicar(*b.SpeedButton2);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(b.rxList->Checked(i));
        // The event is called directly and no mouse selects a row, so the index must be set first.
        // Row 2 is 12345, which gives "1234".
        b.rxList->ItemIndex(2);
        b.rxList->OnDblClick(b.rxList);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->Retorno(), "1234");
    EXPECT_EQ(f->Retorno2(), "BETA LTDA");

    ModalTeste::Registrar<TFrmBuscaSimples>([](TFrmBuscaSimples& b) {
        b.EdNome->PressionarTecla(VK_RETURN);
        // With a row checked, the unchanged results below come from the cancel and not from an
        // empty choice.
        b.rxList->Checked(0, true);
        ModalTeste::Clicar(*b.btnCancelar);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(f->Retorno(), "1234") << "cancelar não muda os resultados";
}

} // namespace
