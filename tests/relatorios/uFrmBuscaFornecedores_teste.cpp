/*
 * Checks the supplier search dialog, in which rows are ticked and the choice is read after it
 * closes. Each test registers a handler that plays the user and then calls ShowModal, which runs
 * it. The choice comes back as SQL text, as a short description and as codes. One form serves
 * several showings within a test, through the global pointer that the fixture creates and deletes.
 */
#include "FiltrosDeTeste.h"
#include "relatorios/uFrmBuscaFornecedores.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace uFrmBuscaFornecedores_teste {

using namespace relatorios;
using Lista = std::vector<std::string>;

// The suppliers by name: 000001 ALFA CONFECÇÕES, 000002 BETA CALÇADOS, 000003 BETA TÊXTIL, 000004 O'BRIEN & FILHOS.
class BuscaFornecedores : public ComFiltros {
protected:
    void SetUp() override
    {
        ComFiltros::SetUp();
        FrmBuscaFornecedores = NovoForm<TFrmBuscaFornecedores>(nullptr);
    }
    void TearDown() override
    {
        delete FrmBuscaFornecedores;
        ComFiltros::TearDown();
    }
    // Rows count from 1. The space key toggles the tick of the current row, so naming a row twice
    // would untick it.
    static void Marcar(TBuscaMarcavel& f, const std::vector<int>& linhas)
    {
        for (int l : linhas) {
            f.cdsLista.RecNo(l);
            f.rxList->PressionarTecla(' ', {}, ' ');
        }
    }
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("CODIGO").AsString());
        // Goes back to the first row, so reading the codes does not leave the grid at its end.
        ds.First();
        return r;
    }
};

TEST_F(BuscaFornecedores, CondicaoTextoECodigosDosMarcados)
{
    // The ticks are made in the order 4, 1 but come back in list order. One supplier is described
    // by code and name, several by VÁRIOS, and none by empty text.
    const struct { std::vector<int> linhas; const char* selecao; const char* tipo; Lista codigos; } casos[] = {
        {{}, "", "", {}},
        {{3}, " F.CodForn = '000003'", "000003  BETA TÊXTIL", {"000003"}},
        {{4, 1}, " F.CodForn = '000001' or F.CodForn = '000004'", "VÁRIOS", {"000001", "000004"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.selecao);
        // Has to be registered before ShowModal, which does not return until the handler closes
        // the dialog.
        ModalTeste::Registrar<TFrmBuscaFornecedores>([&](TFrmBuscaFornecedores& f) {
            EXPECT_EQ(Codigos(f.cdsLista), (Lista{"000001", "000002", "000003", "000004"}));
            Marcar(f, c.linhas);
            ModalTeste::Clicar(*f.btnOk);
        });
        // Confirmed or not the dialog ends by closing: the caller reads it after every showing.
        EXPECT_EQ(FrmBuscaFornecedores->ShowModal(), mrCancel);
        EXPECT_EQ(FrmBuscaFornecedores->EscreveSelecao(), c.selecao);
        EXPECT_EQ(FrmBuscaFornecedores->SelecaoCliente(), c.selecao);
        EXPECT_EQ(FrmBuscaFornecedores->Tipo(), c.tipo);
        EXPECT_EQ(FrmBuscaFornecedores->Codigos(), c.codigos);
    }

    // The codes bound on the report's own column find the supplier's products.
    core::TSqlParametros p;
    const std::string condicao = BuscaFornecedores_Condicao("p.CodForn", {"000001", "000002"}, p);
    EXPECT_EQ(condicao, "p.CodForn in (:FORN0, :FORN1)");
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, "select count(*) from PROD01 p where " + condicao, p));
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
}

TEST_F(BuscaFornecedores, NomeDigitadoSoDestacaEMarcarTodos)
{
    ModalTeste::Registrar<TFrmBuscaFornecedores>([](TFrmBuscaFornecedores& f) {
        // The text is trimmed, ignores letter case and matches only the start of a name: "beta"
        // stops at the first of two, and "  BETA T " reaches row 3. The order matters: ZZZ and
        // TÊXTIL find nothing and stay on row 4, where O'B had stopped.
        const struct { const char* texto; int linha; } casos[] = {
            {"beta", 2}, {"  BETA T ", 3}, {"O'B", 4}, {"ZZZ", 4}, {"TÊXTIL", 4}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            f.EdNome->Text(c.texto);
            f.EdNome->PressionarTecla(VK_RETURN, {}, '\r');
            EXPECT_EQ(f.cdsLista.RecNo(), c.linha);
        }
        // All four suppliers get ticked, because the typed name only moves the cursor and does not
        // shorten the list.
        ModalTeste::Clicar(*f.btnMarcaTodos);
        ModalTeste::Clicar(*f.btnOk);
    });
    FrmBuscaFornecedores->ShowModal();
    EXPECT_EQ(FrmBuscaFornecedores->Codigos(), (Lista{"000001", "000002", "000003", "000004"}));

    ModalTeste::Registrar<TFrmBuscaFornecedores>([](TFrmBuscaFornecedores& f) {
        EXPECT_EQ(f.cdsLista.FieldByName("lk_Checar").AsString(), "") << "every showing starts unticked";
        ModalTeste::Clicar(*f.btnMarcaTodos);
        ModalTeste::Clicar(*f.btnDesmarcaTodos);
        ModalTeste::Clicar(*f.btnOk);
    });
    FrmBuscaFornecedores->ShowModal();
    EXPECT_TRUE(FrmBuscaFornecedores->Codigos().empty());
}

TEST_F(BuscaFornecedores, CancelarNumNovoNadaDevolveEListaDoChamador)
{
    // The caller may replace the query before showing the dialog, and the list then holds only
    // what that query returns.
    FrmBuscaFornecedores->ibqFornecedor.SQL("select CODFORN, NOME from FORN01 where NOME starting with 'BETA' "
                                            "order by NOME");
    ModalTeste::Registrar<TFrmBuscaFornecedores>([](TFrmBuscaFornecedores& f) {
        EXPECT_EQ(Codigos(f.cdsLista), (Lista{"000002", "000003"}));
        // A row is ticked before cancelling, so the empty results below show that the tick was
        // discarded.
        Marcar(f, {1});
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(FrmBuscaFornecedores->ShowModal(), mrCancel);
    EXPECT_EQ(FrmBuscaFornecedores->EscreveSelecao(), "");
    EXPECT_EQ(FrmBuscaFornecedores->Tipo(), "");
    EXPECT_TRUE(FrmBuscaFornecedores->Codigos().empty());
    EXPECT_FALSE(FrmBuscaFornecedores->ibqFornecedor.Active()) << "closing closes the query";
}

} // namespace uFrmBuscaFornecedores_teste
