/*
 * Checks the brand chooser, from the text it builds for a selection up to the whole dialog. The
 * first test feeds BuscaProd01Marca_Resultado directly; the others work on a demo database with
 * five extra brands. In the dialog a search replaces the visible list, while the ticked brands are
 * kept in a separate dataset in ticking order, and the getters read that selection after OK. The
 * form lives in the global FrmBuscaProd01_Marca, which TearDown deletes.
 */
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace uFrmBuscaProd01_Marca_teste {

using namespace cadastros;

// Builds a selection dataset by hand. Rows are appended in the order given, and that order stands
// for the order of ticking.
void Selecionar(TClientDataSet& t, std::initializer_list<std::tuple<bool, int, const char*>> linhas)
{
    t.CriarComCampos({{"Checar", ftBoolean}, {"COD_MARCA", ftInteger}, {"DESCR", ftString, 50}});
    for (const auto& [checar, codigo, nome] : linhas) {
        t.Append();
        t.FieldByName("Checar").AsBoolean(checar);
        t.FieldByName("COD_MARCA").AsInteger(codigo);
        t.FieldByName("DESCR").AsString(nome);
        t.Post();
    }
}

TEST(BuscaProd01Marca_Resultado, OrdemDaMarcacaoUmaOuVariasMarcas)
{
    TClientDataSet varias;
    Selecionar(varias, {{true, 12, "DOZE"}, {false, 9, "NOVE"}, {true, 4, "QUATRO"}});
    TProd01MarcaSelecao r = BuscaProd01Marca_Resultado(varias);
    // Brand 9 is present but not ticked, so it is left out of all the results.
    EXPECT_EQ(r.Selecao, "COD_MARCA in (12, 4)");  // ticking order, not code order
    EXPECT_EQ(r.Tipo, "VÁRIOS");
    EXPECT_EQ(r.TipoCodList, "12, 4");
    EXPECT_EQ(r.TipoDetalhe, "DOZE, QUATRO");
    EXPECT_EQ(r.Codigos, (std::vector<int>{12, 4}));

    TClientDataSet uma;
    Selecionar(uma, {{true, 7, "ACME, LTDA"}});
    r = BuscaProd01Marca_Resultado(uma);
    // A single brand gives an equality instead of a list, and the type shows the code padded to
    // five digits, 7 as 00007, in place of VÁRIOS.
    EXPECT_EQ(r.Selecao, "COD_MARCA = (7)");
    EXPECT_EQ(r.Tipo, "00007 ACME, LTDA");
    // The detail separates brands with ", ", so a comma within a name would read as a separator.
    // Replacing it leaves two blanks here; the type above keeps the comma.
    EXPECT_EQ(r.TipoDetalhe, "ACME  LTDA");  // the comma made a blank
    EXPECT_EQ(r.Codigos, (std::vector<int>{7}));

    TClientDataSet longa;
    Selecionar(longa, {{true, 1, " CONFECÇÕES REUNIDAS DO VALE DO RIO, FILIAL "}});
    // The outer blanks go first and then the name is cut to 30 characters. Cutting first would
    // count the leading blank and lose the final "O".
    EXPECT_EQ(BuscaProd01Marca_Resultado(longa).TipoDetalhe, "CONFECÇÕES REUNIDAS DO VALE DO");

    TClientDataSet nenhuma;
    Selecionar(nenhuma, {{false, 3, "X"}});
    // With nothing ticked the condition is empty rather than a list without values.
    r = BuscaProd01Marca_Resultado(nenhuma);
    EXPECT_TRUE(r.Selecao.empty());
    EXPECT_TRUE(r.Codigos.empty());
}

const std::string cLonga = "MARCA LONGA " + std::string(38, 'Z');  // the 50 characters of DESCR

// The demo brands 1 MALHARIA BOA VISTA, 2 PASSO FIRME, 3 LATICÍNIOS SERRA AZUL and a few of our own.
class BuscaProd01Marca : public ComOsMestres {
protected:
    // Prepares the demo database once for the suite; brands 1 to 3 come from it.
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Three names start with 50 and differ in the third character, one of them "%" and one
        // "_". Brands 13 and 14 share their first 49 characters and differ in the last, Z against
        // Y.
        const std::vector<std::string> linhas = {"10, '000001', '50% OFF'", "11, '000001', '500 X'",
                                                 "12, '000002', '50_50'", "13, null, '" + cLonga + "'",
                                                 "14, null, '" + cLonga.substr(0, 49) + "Y'"};
        for (const std::string& linha : linhas)
            mestre->Escrever("insert into PROD01_MARCA (COD_MARCA, CODFORN, DESCR) values (" + linha + ")");
    }
    void TearDown() override
    {
        delete FrmBuscaProd01_Marca;
        ComOsMestres::TearDown();
    }

    // Reads the codes in dataset order and leaves the cursor on the first row, so a caller that
    // was on another row loses its place.
    static std::vector<int> Codigos(TDataSet& ds)
    {
        std::vector<int> r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("COD_MARCA").AsInteger());
        ds.First();
        return r;
    }
    // Searches as a user would: picks the key, 0 for code or 1 for name, types the text and
    // presses Enter.
    static void Buscar(TFrmBuscaProd01_Marca& f, int chave, const std::string& texto)
    {
        f.cbxOpcoes->ItemIndex(chave);
        f.edPesquisa->Text(texto);
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
    }
    // Gives the caption of the message strip, or an empty string while the strip is hidden, so ""
    // in a case means that no message is shown.
    static std::string Faixa(TFrmBuscaProd01_Marca& f)
    {
        return f.vMsgScreenDialogs->pnlMsgScreen->Visible() ? f.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    }

    ModalTeste::Escopo escopo;
};

TEST_F(BuscaProd01Marca, TextosDigitadosCasamSoComoTexto)
{
    FrmBuscaProd01_Marca = NovoForm<TFrmBuscaProd01_Marca>(nullptr);
    ModalTeste::Registrar<TFrmBuscaProd01_Marca>([](TFrmBuscaProd01_Marca& f) {
        EXPECT_EQ(f.cbxOpcoes->Text(), "Nome");
        EXPECT_TRUE(f.TrouxeTudo());
        // The opening list is in name order: the three names with 50, then LATICÍNIOS, MALHARIA,
        // the two long names with Y before Z, and PASSO FIRME.
        EXPECT_EQ(Codigos(f.CdsProd01_Marca), (std::vector<int>{10, 11, 12, 3, 1, 14, 13, 2}));
        // The cases share one form and run in order. Names match from their start. Were "%" a
        // wildcard, "50%" would also find brands 11 and 12. The last two cases expect brand 2
        // because the search before them had listed it.
        const struct { int chave; std::string texto; std::vector<int> codigos; const char* faixa; } casos[] = {
            {1, "50%", {10}, ""},           // "%" and "_" match themselves only
            {1, "50_", {12}, ""},
            {1, "MA", {1, 14, 13}, ""},
            {1, "O'B", {}, "Não foi possível encontrar informações para essa consulta!"},
            {0, "2", {2}, ""},  // a refused code below leaves the list as it was
            {0, "", {2}, "Preenchimento de filtro é obrigatório para realização da pesquisa!"},
            {0, "AB", {2}, "Código da marca não é válido!"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            Buscar(f, c.chave, c.texto);
            EXPECT_EQ(Codigos(f.CdsProd01_Marca), c.codigos);
            EXPECT_EQ(Faixa(f), c.faixa);
        }
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(FrmBuscaProd01_Marca->ShowModal(), mrCancel);
    // The refusals appeared in the form's own strip, so no message box was recorded.
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(BuscaProd01Marca, NomeQuePreencheOCampoEComparadoInteiro)
{
    // A text of all 50 characters must equal the name, so just brand 13 is found. With 49
    // characters it is still a beginning and finds both 14 and 13; with 51 it finds nothing.
    const struct { std::string nome; std::vector<int> codigos; } casos[] = {
        {cLonga, {13}}, {cLonga.substr(0, 49), {14, 13}}, {cLonga + "Z", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        ASSERT_TRUE(core::Sql_Abrir(q, BuscaProd01Marca_Sql("select * from prod01_marca", false, 0, c.nome, p), p));
        EXPECT_EQ(Codigos(q), c.codigos);
    }
}

TEST_F(BuscaProd01Marca, MarcasFicamEntreBuscasNaOrdemDaMarcacao)
{
    FrmBuscaProd01_Marca = NovoForm<TFrmBuscaProd01_Marca>(nullptr);
    ModalTeste::Registrar<TFrmBuscaProd01_Marca>([](TFrmBuscaProd01_Marca& f) {
        ModalTeste::Clicar(*f.btnOk);  // nothing ticked: nothing happens
        Buscar(f, 1, "PASSO");
        // Space toggles the current row, which after this search is PASSO FIRME. A double click,
        // used next for MALHARIA, does the same.
        f.DBGrid1->PressionarTecla(' ', {}, ' ');
        EXPECT_EQ(f.CdsProd01_Marca.FieldByName("lk_Checar").AsString(), "X");
        Buscar(f, 1, "MALH");
        f.DBGrid1->OnDblClick(f.DBGrid1);
        Buscar(f, 1, "LAT");  // neither is listed now: both stay chosen
        EXPECT_EQ(Codigos(f.cdsSelProd01Marca), (std::vector<int>{2, 1}));
        Buscar(f, 1, "PASSO");
        EXPECT_TRUE(f.CdsProd01_Marca.FieldByName("Checar").AsBoolean()) << "the tick comes back with the brand";
        Buscar(f, 1, "5");
        f.cbMarcarTodas->Checked(true);
        // Ticking all appends the listed brands 10, 11 and 12 after the two already chosen and
        // does not replace them.
        EXPECT_EQ(Codigos(f.cdsSelProd01Marca), (std::vector<int>{2, 1, 10, 11, 12}));
        f.CdsProd01_Marca.Locate("COD_MARCA", TValor(12));
        f.DBGrid1->OnDblClick(f.DBGrid1);  // unticking one clears "tick all" and keeps the others
        EXPECT_FALSE(f.cbMarcarTodas->Checked());
        EXPECT_EQ(Codigos(f.cdsSelProd01Marca), (std::vector<int>{2, 1, 10, 11}));
        ModalTeste::Clicar(*f.btnOk);
    });
    // The handler above runs inside ShowModal; the getters are read afterwards, while the form
    // still exists.
    ASSERT_EQ(FrmBuscaProd01_Marca->ShowModal(), mrOk);
    TFrmBuscaProd01_Marca& f = *FrmBuscaProd01_Marca;
    EXPECT_EQ(f.getEscreveSelecao(), "COD_MARCA in (2, 1, 10, 11)");
    EXPECT_EQ(f.getTipo(), "VÁRIOS");
    EXPECT_EQ(f.getTipoCodList(), "2, 1, 10, 11");
    EXPECT_EQ(f.getTipoDetalhe(), "PASSO FIRME, MALHARIA BOA VISTA, 50% OFF, 500 X");
    EXPECT_EQ(f.getCodigos(), (std::vector<int>{2, 1, 10, 11}));
}

TEST_F(BuscaProd01Marca, ListaEstreitadaPeloChamadorENomeIncremental)
{
    FrmBuscaProd01_Marca = NovoForm<TFrmBuscaProd01_Marca>(nullptr);
    // The caller's query must be set before ShowModal, as the list is already loaded when the
    // handler runs. The name order still applies to the narrowed list.
    FrmBuscaProd01_Marca->vQry_Inicial = "select * from prod01_marca where CODFORN = '000001'";
    ModalTeste::Registrar<TFrmBuscaProd01_Marca>([](TFrmBuscaProd01_Marca& f) {
        EXPECT_EQ(Codigos(f.CdsProd01_Marca), (std::vector<int>{10, 11, 1}));
        f.edPesquisa->Text("MA");
        // Setting Text alone types nothing; the keystroke "L" completes "MAL" and starts the
        // incremental search, which highlights brand 1 without filtering the list.
        f.edPesquisa->Digitar("L");
        EXPECT_EQ(f.MarcaEmDestaque(), "1");
        EXPECT_EQ(f.CdsProd01_Marca.RecordCount(), 3) << "the whole list stays";
        f.edPesquisa->Text("Z");
        f.edPesquisa->Digitar("Z");
        // No name starts with "ZZ", so no brand is highlighted.
        EXPECT_EQ(f.MarcaEmDestaque(), "");
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_NE(FrmBuscaProd01_Marca->ShowModal(), mrOk);
}

} // namespace uFrmBuscaProd01_Marca_teste
