/*
 * Covers the choice of several stores in three parts: the texts derived from the ticked rows, the
 * modal search form over LOJA01, and the condition with bound codes that a caller adds to its own
 * query. Steps on the form are registered as a callback before the form is shown, because showing
 * it blocks until it closes. The global FrmBuscaEmpresas holds the form: some tests create it
 * themselves, while BuscaEmpresa_Escolher creates its own and leaves the global null.
 */
#include "cadastros/uBuscaEmpresa.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Creates the three columns that BuscaEmpresa_Resultado is tested with and posts one record per
// row. It takes an initializer_list, so the table test below, whose rows are vectors, repeats the
// loop instead of calling it.
void Preencher(TClientDataSet& t, std::initializer_list<std::tuple<bool, const char*, const char*>> linhas)
{
    t.CriarComCampos({{"Checar", ftBoolean}, {"CODLOJA", ftString, 2}, {"DESCLOJA", ftString, 40}});
    for (const auto& [checar, codigo, nome] : linhas) {
        t.Append();
        t.FieldByName("Checar").AsBoolean(checar);
        t.FieldByName("CODLOJA").AsString(codigo);
        t.FieldByName("DESCLOJA").AsString(nome);
        t.Post();
    }
}

TEST(BuscaEmpresa_Resultado, TextosDaSelecaoEColunasDeEstoque)
{
    // One ticked store gives an equality and "code name" as the type; two or more give an IN list
    // and "VÁRIOS". Codes keep their zeros in the condition but lose them in the stock columns:
    // "12" and "01" give "q.loja12+q.loja1". The detail text separates names with commas, so a
    // comma inside a name becomes a blank there, and "A, B" turns into "A  B" with two blanks,
    // while the type keeps the comma.
    const struct {
        const char* caso;
        std::vector<std::tuple<bool, const char*, const char*>> linhas;
        const char *selecao, *tipo, *codList, *detalhe, *estoque;
        Lista codigos;
    } casos[] = {
        {"uma loja", {{false, "01", "MATRIZ"}, {true, "03", "CENTRO"}}, "LOJA = '03'", "03 CENTRO", "03", "CENTRO",
         "q.loja3", {"03"}},
        {"duas lojas, na ordem da lista", {{true, "12", "SUL"}, {true, "01", "MATRIZ"}}, "LOJA in ('12', '01')",
         "VÁRIOS", "12, 01", "SUL, MATRIZ", "q.loja12+q.loja1", {"12", "01"}},
        {"vírgula do nome vira branco", {{true, "05", "A, B"}}, "LOJA = '05'", "05 A, B", "05", "A  B", "q.loja5",
         {"05"}},
        // Only stores 1 … 60 have a stock column; any other code adds none to the sum.
        {"código fora das colunas", {{true, "XX", "DEPOSITO"}, {true, "61", "NOVA"}, {true, "60", "ULTIMA"}},
         "LOJA in ('XX', '61', '60')", "VÁRIOS", "XX, 61, 60", "DEPOSITO, NOVA, ULTIMA", "q.loja60",
         {"XX", "61", "60"}},
        {"aspas no código ficam num literal", {{true, "A'", "X"}}, "LOJA = 'A'''", "A' X", "A'", "X", "", {"A'"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TClientDataSet t;
        t.CriarComCampos({{"Checar", ftBoolean}, {"CODLOJA", ftString, 2}, {"DESCLOJA", ftString, 40}});
        for (const auto& [checar, codigo, nome] : c.linhas) {
            t.Append();
            t.FieldByName("Checar").AsBoolean(checar);
            t.FieldByName("CODLOJA").AsString(codigo);
            t.FieldByName("DESCLOJA").AsString(nome);
            t.Post();
        }
        const TLoja01Selecao r = BuscaEmpresa_Resultado(t);
        EXPECT_EQ(r.Selecao, c.selecao);
        EXPECT_EQ(r.Tipo, c.tipo);
        EXPECT_EQ(r.TipoCodList, c.codList);
        EXPECT_EQ(r.TipoDetalhe, c.detalhe);
        EXPECT_EQ(r.Estoque, c.estoque);
        EXPECT_EQ(r.Codigos, c.codigos);
    }
    // With no row ticked the condition is empty rather than an IN with an empty list, which SQL
    // would reject.
    TClientDataSet nada;
    Preencher(nada, {{false, "01", "A"}});
    const TLoja01Selecao r = BuscaEmpresa_Resultado(nada);
    EXPECT_TRUE(r.Selecao.empty());
    EXPECT_TRUE(r.Estoque.empty());
}

// Stores 01 MATRIZ, 07 CENTRO, 12 "BAIRRO, SUL", 03 "D'AVILA 50%", an inactive 20 and a long name.
class BuscaEmpresaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The rows are pasted into the statement as literals, hence the doubled quote in D''AVILA;
        // the stored name has a single one.
        for (const char* linha : {"'01', 'MATRIZ', 'S'", "'07', 'CENTRO', 'S'", "'12', 'BAIRRO, SUL', 'S'",
                                  "'03', 'D''AVILA 50%', 'S'", "'20', 'FECHADA', 'N'",
                                  "'08', 'LOJA DO SHOPPING CENTRAL', 'S'", "'09', 'LOJA DO SHOPPING CENTRAL NORTE', 'S'"})
            mestre->Escrever(std::string("insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values (") + linha + ")");
    }
    void TearDown() override
    {
        // The form goes before the master tables it reads. Deleting a null pointer does nothing,
        // so tests that leave no form behind need no special case.
        delete FrmBuscaEmpresas;
        ComOsMestres::TearDown();
    }

    // Reads the codes in list order and leaves the cursor on the first record, so a test has to
    // locate its record after calling this, not before.
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("CODLOJA").AsString());
        ds.First();
        return r;
    }
    // The search runs on Enter, so option and text must be set first. The enum value is used
    // directly as the combo index, so the two orders have to agree.
    static void Buscar(TFrmBuscaEmpresas& f, TBuscaEmpresaChave chave, const std::string& texto)
    {
        f.cbxOpcoes->ItemIndex(chave);
        f.edPesquisa->Text(texto);
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
    }
    // The caption counts only while the panel is visible; otherwise a text left by an earlier
    // search could be taken for the current one.
    static std::string Faixa(TFrmBuscaEmpresas& f)
    {
        return f.vMsgScreenDialogs->pnlMsgScreen->Visible() ? f.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    }

    ModalTeste::Escopo escopo;
};

TEST_F(BuscaEmpresaBanco, CodigoNomeETextosDigitadosSoComoValores)
{
    FrmBuscaEmpresas = NovoForm<TFrmBuscaEmpresas>(nullptr);
    ModalTeste::Registrar<TFrmBuscaEmpresas>([](TFrmBuscaEmpresas& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Selecão de Várias Empresas");
        EXPECT_EQ(f.cbxOpcoes->Text(), "Nome");
        EXPECT_TRUE(f.TrouxeTudo());
        EXPECT_FALSE(f.gbAtiva->Visible());
        EXPECT_EQ(Codigos(f.cdsForn01), (Lista{"12", "07", "03", "08", "09", "01"}));  // active ones, by name
        // The cases run one after another on the same open form, so each also shows that the
        // previous message was cleared. A code is rewritten to six digits: "7" becomes "000007"
        // and finds "07" by value, "AB" becomes "000000" and finds nothing, and seven digits are
        // refused and left as typed. A "%" typed in a name is no wildcard: "D'AVILA %" does not
        // find "D'AVILA 50%".
        const struct { TBuscaEmpresaChave chave; std::string texto; Lista codigos; const char* faixa; const char* campo; } casos[] = {
            {beCodigo, "7", {"07"}, "", "000007"},  // a number against the two-character code
            {beCodigo, "007", {"07"}, "", "000007"},
            {beCodigo, "AB", {}, "Não foi possível encontrar informações para essa consulta!", "000000"},
            {beCodigo, "", {}, "O campo de pesquisa não foi preenchido.", ""},
            {beCodigo, "1234567", {}, "O Campo de pesquisa possui mais \r\nque 6 digitos, verifique!", "1234567"},
            {beNome, "D'A", {"03"}, "", "D'A"},  // quote and "%" reach the statement only as values
            {beNome, "D'AVILA 50%", {"03"}, "", "D'AVILA 50%"},
            {beNome, "D'AVILA %", {}, "Não foi possível encontrar informações para essa consulta!", "D'AVILA %"},
            {beNome, "LOJA DO", {"08", "09"}, "", "LOJA DO"},
            // From 20 characters on the name is compared whole.
            {beNome, "LOJA DO SHOPPING CENTRAL", {"08"}, "", "LOJA DO SHOPPING CENTRAL"},
            {beNome, "FECH", {}, "Não foi possível encontrar informações para essa consulta!", "FECH"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            Buscar(f, c.chave, c.texto);
            // The two refusals, an empty code and one that is too long, are judged by message and
            // field only; their empty code list is no expectation about the grid. The messages
            // differ in the case of "campo", so both tests are needed.
            if (std::string(c.faixa) != "O campo de pesquisa não foi preenchido." &&
                std::string(c.faixa).rfind("O Campo", 0) != 0) {
                EXPECT_EQ(Codigos(f.cdsForn01), c.codigos);
            }
            EXPECT_EQ(Faixa(f), c.faixa);
            EXPECT_EQ(f.edPesquisa->Text(), c.campo);
        }
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(FrmBuscaEmpresas->ShowModal(), mrCancel);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(BuscaEmpresaBanco, InativasPuladasEGrupoDoChamador)
{
    // Without mostrarInativo the boxes are hidden and their ticks ignored, so the first case lists
    // active stores only. Skipped codes are left out even when the boxes would admit them: 20 is
    // missing although inactive stores are asked for. The caller's group is SQL text that narrows
    // the list further, and the order stays by name, so "01" and "12" come back as 12, 01.
    const struct {
        const char* caso;
        bool mostrarInativo, ativo, inativo;
        Lista pular;
        std::string grupo;
        Lista codigos;
    } casos[] = {
        {"sem as caixas: só ativas, mesmo marcando Inativo", false, false, true, {}, "", {"12", "07", "03", "08", "09", "01"}},
        {"só inativas", true, false, true, {}, "", {"20"}},
        {"nenhuma caixa: as duas", true, false, false, {}, "", {"12", "07", "03", "20", "08", "09", "01"}},
        {"puladas nunca aparecem", true, true, true, {"07", "20", "D'"}, "", {"12", "03", "08", "09", "01"}},
        {"grupo do chamador", false, true, false, {}, "CODLOJA in ('01', '12')", {"12", "01"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FrmBuscaEmpresas = NovoForm<TFrmBuscaEmpresas>(nullptr);
        // These are set before the form is shown; its callback finds the group of boxes already
        // visible or hidden to match.
        FrmBuscaEmpresas->SetFiltro_MostrarInativo(c.mostrarInativo);
        FrmBuscaEmpresas->setLojaPular(c.pular);
        FrmBuscaEmpresas->SetFiltro_Loja01Grupo(c.grupo);
        Lista vistos;
        ModalTeste::Registrar<TFrmBuscaEmpresas>([&](TFrmBuscaEmpresas& f) {
            EXPECT_EQ(f.gbAtiva->Visible(), c.mostrarInativo);
            f.cbAtivaS->Checked(c.ativo);
            f.cbAtivaN->Checked(c.inativo);
            // An empty name is a valid search that lists every store the filters admit, unlike an
            // empty code.
            Buscar(f, beNome, "");
            // Searching with neither box ticked ticks both, so the screen agrees with the list,
            // which then holds active and inactive stores.
            if (c.mostrarInativo && !c.ativo && !c.inativo) {
                EXPECT_TRUE(f.cbAtivaS->Checked());
                EXPECT_TRUE(f.cbAtivaN->Checked());
            }
            vistos = Codigos(f.cdsForn01);
            ModalTeste::Clicar(*f.btnClose);
        });
        FrmBuscaEmpresas->ShowModal();
        EXPECT_EQ(vistos, c.codigos);
        // TearDown deletes the same global again after the last case, so the form's destruction
        // has to leave it null.
        delete FrmBuscaEmpresas;
    }
}

TEST_F(BuscaEmpresaBanco, MarcarTodasDesmarcarUmaEConfirmar)
{
    TLoja01Selecao escolha;
    ModalTeste::Registrar<TFrmBuscaEmpresas>([](TFrmBuscaEmpresas& f) {
        ModalTeste::Clicar(*f.btnOk);  // nothing ticked: stays open
        Buscar(f, beNome, "LOJA DO");
        f.cbMarcarTodas->Checked(true);
        f.cdsForn01.Locate("CODLOJA", TValor("09"));
        f.DBGrid1->OnDblClick(f.DBGrid1);  // unticking one clears "tick all" and keeps the others
        EXPECT_FALSE(f.cbMarcarTodas->Checked());
        // The new search reloads the list and drops earlier ticks: 08 was still ticked here, yet
        // the final choice holds only 12 and 07.
        Buscar(f, beNome, "");
        f.cdsForn01.Locate("CODLOJA", TValor("12"));
        // The space bar ticks the current record just as a double click does.
        f.DBGrid1->PressionarTecla(' ', {}, ' ');
        f.cdsForn01.Locate("CODLOJA", TValor("07"));
        f.DBGrid1->OnDblClick(f.DBGrid1);
        EXPECT_EQ(f.cdsForn01.FieldByName("lk_Checar").AsString(), "X");
        ModalTeste::Clicar(*f.btnOk);
    });
    ASSERT_TRUE(BuscaEmpresa_Escolher(nullptr, escolha));
    EXPECT_EQ(FrmBuscaEmpresas, nullptr);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Nenhum registro foi selecionado!");
    EXPECT_EQ(escolha.Selecao, "LOJA in ('12', '07')");
    EXPECT_EQ(escolha.Tipo, "VÁRIOS");
    EXPECT_EQ(escolha.TipoCodList, "12, 07");
    EXPECT_EQ(escolha.TipoDetalhe, "BAIRRO  SUL, CENTRO");
    EXPECT_EQ(escolha.Estoque, "q.loja12+q.loja7");
    EXPECT_EQ(escolha.Codigos, (Lista{"12", "07"}));

    // Cancelled: false, the former choice untouched.
    ModalTeste::Registrar<TFrmBuscaEmpresas>([](TFrmBuscaEmpresas& f) { ModalTeste::Clicar(*f.btnCancelar); });
    EXPECT_FALSE(BuscaEmpresa_Escolher(nullptr, escolha));
    EXPECT_EQ(escolha.Codigos, (Lista{"12", "07"}));
    EXPECT_EQ(FrmBuscaEmpresas, nullptr);
}

TEST_F(BuscaEmpresaBanco, CodigosLigadosNoInDoChamador)
{
    // Store 01 gets an order as well, though no case asks for it, so a condition that let
    // everything through would return A3 and fail.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('A1', '1', '2026-03-10', '07')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('A2', '1', '2026-03-10', '12')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('A3', '1', '2026-03-10', '01')");
    const struct { Lista codigos; const char* condicao; Lista pedidos; } casos[] = {
        {{"07"}, "p.Loja = :LOJA0", {"A1"}},
        {{"12", "07"}, "p.Loja in (:LOJA0, :LOJA1)", {"A1", "A2"}},
        {{"7'"}, "p.Loja = :LOJA0", {}},  // a quote is a value, never text of the statement
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicao);
        // A fresh set for each case, because the parameter names start again at LOJA0.
        core::TSqlParametros p;
        // This call both returns the text and fills p with the codes, so it must come before the
        // query is opened with p.
        const std::string condicao = BuscaEmpresa_Condicao("p.Loja", c.codigos, p);
        EXPECT_EQ(condicao, c.condicao);
        TIBCQuery q(shell::DMMaster->IBServer);
        ASSERT_TRUE(core::Sql_Abrir(q, "select p.Pedido from Pedi01 p where " + condicao + " order by p.Pedido", p))
            << (gravador.Caixas().empty() ? "" : gravador.Caixas().back().texto);
        Lista pedidos;
        for (; !q.Eof(); q.Next())
            pedidos.push_back(q.FieldByName("Pedido").AsString());
        EXPECT_EQ(pedidos, c.pedidos);
    }
    core::TSqlParametros p;
    // No codes means no condition at all, not one that matches nothing; a caller must not put the
    // empty text after "where".
    EXPECT_EQ(BuscaEmpresa_Condicao("p.Loja", {}, p), "");
    EXPECT_TRUE(p.empty());
}

} // namespace
