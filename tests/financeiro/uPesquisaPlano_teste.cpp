/*
 * Checks the search over the chart of accounts in two ways: by calling the query function directly
 * with a filter, and by driving the dialog through key presses. Both tests read the same four
 * rows, which SetUp writes through the master object inherited from the base fixture. The dialog's
 * steps are registered as a handler first and run only while ShowModal has the form open.
 */
#include "financeiro/uPesquisaPlano.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace uPesquisaPlano_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// A 40-character description and its 39-character start inside another one; a deleted entry and a revenue.
class PesquisaPlano : public ComOsMestres {
protected:
    static constexpr const char* k40 = "DESPESAS COM MANUTENCAO DE EQUIPAMENTOS.";
    void SetUp() override
    {
        ComOsMestres::SetUp();
        const std::string d40 = k40;
        // A braced list in a range-for needs one element type. The first two entries are already
        // std::string because d40 is one, so the plain literals are wrapped to match.
        for (const std::string& sql : {
                 "insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO, EXCLUIDO) values (1, '3.1.01', '" + d40 +
                     "', 'DESPESA', 0)",
                 "insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO, EXCLUIDO) values (2, '3.1.02', 'X" +
                     d40.substr(0, 39) + "', 'DESPESA', 0)",
                 std::string("insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO, EXCLUIDO) values (3, '3.1.03', "
                             "'ÁGUA D''ÁGUA', 'DESPESA', 1)"),
                 std::string("insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO, EXCLUIDO) values (4, '4.1.01', "
                             "'VENDAS DE ÁGUA', 'RECEITA', 0)")})
            mestre->Escrever(sql);
    }
    // Returns the codes in the order the search delivered them, so the expected lists check
    // sorting as well as content. A failed search is reported but does not stop the test.
    Linhas Reduzidas(const TPlanoContaFiltro& f)
    {
        std::vector<TPlanoContaLinha> linhas;
        EXPECT_TRUE(PlanoConta_Pesquisar(shell::DMMaster->IBServer, f, linhas));
        Linhas r;
        for (const auto& l : linhas)
            r.push_back(std::to_string(l.Reduzida));
        return r;
    }
    ModalTeste::Escopo modal;
};

TEST_F(PesquisaPlano, TextoInteiroIgualdadeCurtoEmQualquerParteEExcluidosFora)
{
    const std::string d40 = k40;
    // Without text the rows come by description: DESPESAS, VENDAS, XDESPESAS, hence 1, 4, 2. A
    // leading Á sorts after V, hence 4 before 3.
    const struct {
        const char* caso;
        std::string texto;
        bool despesa, receita, excluidos;
        Linhas reduzidas;
    } casos[] = {
        {"40 caracteres: igual", d40, true, true, false, {"1"}},
        {"39 caracteres: dentro", d40.substr(0, 39), true, true, false, {"1", "2"}},
        {"vazio: todas menos excluídas", "", true, true, false, {"1", "4", "2"}},
        {"com excluídas", "ÁGUA", true, true, true, {"4", "3"}},
        {"só despesas", "ÁGUA", true, false, true, {"3"}},
        {"nenhum tipo", "", false, false, true, {}},
        {"aspas", "D'ÁGUA", true, true, true, {"3"}},
        {"espaços em volta", "  VENDAS  ", true, true, false, {"4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TPlanoContaFiltro f;
        f.Texto = c.texto;
        f.Despesa = c.despesa;
        f.Receita = c.receita;
        f.MostrarExcluido = c.excluidos;
        EXPECT_EQ(Reduzidas(f), c.reduzidas);
    }
}

TEST_F(PesquisaPlano, DialogoListaEscolheENaoFechaSemLinhas)
{
    std::unique_ptr<TFrmConsultaPlano> f(NovoForm<TFrmConsultaPlano>(nullptr));
    f->setTipo({pctDespesa});
    EXPECT_TRUE(f->vTipoDespesa);
    EXPECT_FALSE(f->vTipoReceita);
    ModalTeste::Registrar<TFrmConsultaPlano>([](TFrmConsultaPlano& d) {
        d.Procura->Text("nada disso");
        d.Procura->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(d.cdsPlanoContas.RecordCount(), 0);
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(d.ModalResult(), mrNone);  // no row: stays open
        d.Procura->Text("ÁGUA");
        d.Procura->PressionarTecla(VK_RETURN, {}, Char(13));
        ASSERT_EQ(d.cdsPlanoContas.RecordCount(), 0);  // the revenue is not asked for, the expense is deleted
        // The text ÁGUA is still in the box, so only the added revenue type can bring in row 4.
        d.setTipo({pctDespesa, pctReceita});
        d.Procura->PressionarTecla(VK_RETURN, {}, Char(13));
        ASSERT_EQ(d.cdsPlanoContas.RecordCount(), 1);
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(d.ModalResult(), mrOk);
    });
    // ShowModal runs the registered steps and returns after Enter on the grid. The form object
    // outlives the closing, so its dataset still stands on the chosen row.
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->cdsPlanoContas.FieldByName("Reduzida").AsInteger(), 4);
    EXPECT_EQ(f->cdsPlanoContas.FieldByName("Descricao").AsString(), "VENDAS DE ÁGUA");
}

} // namespace uPesquisaPlano_teste
