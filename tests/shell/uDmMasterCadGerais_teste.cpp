/*
 * Compares the lists, lookups and message boxes of TDmMasterCadGerais, and the cache-file
 * functions, with exact expected rows and texts. One fixture fills the fixed lists without a
 * database; another seeds tables through mestre and lets the module read them back. Message boxes
 * are captured in gravador, so a test counts them before and after a call and reads the last one.
 * Globals and profile settings such as vCfg_LOJA, vPar_TpNegAutoEscola and principal.vEmpresaIni
 * shape the lists, so a test sets them first and then fills again. Several tests run their cases
 * in sequence on the same table, which also shows that old rows do not stay behind.
 */
#include "MestreDeTeste.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBMemoria.h"
#include "plataforma/windows/Pastas.h"
#include "PrincipalDosServicos.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <functional>
#include <algorithm>
#include <vector>

using namespace shell;
namespace fs = std::filesystem;

namespace {

// The values of a field in the table's order.
std::vector<std::string> Coluna(TDataSet& t, const std::string& campo)
{
    // An empty table gives an empty vector, which compares equal to {} in the expected values. A
    // null comes out as an empty text here, so a test that must tell null from empty asks IsNull
    // on the field, as the cache test does.
    std::vector<std::string> v;
    const int i = t.FieldByName(campo).Index();
    for (int r = 0; r < t.RecordCount(); ++r)
        v.push_back(t.ValorNaLinha(r, i).AsString());
    return v;
}

// The parent folders are created first because an ofstream does not create them and would fail
// without a word. Opening replaces any earlier content, binary mode keeps line ends byte for byte,
// and the temporary stream closes at the end of the statement, so the file is complete when the
// function returns.
void Gravar(const std::string& arquivo, const std::string& texto)
{
    fs::create_directories(fs::path(arquivo).parent_path());
    std::ofstream(arquivo, std::ios::binary) << texto;
}

// Returns the whole file in memory. Binary mode matters because the damage cases cut the text by
// byte position. A file that cannot be opened gives an empty string instead of an error, so a
// caller that needs the content must know that the file exists.
std::string Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The lists without a database.
class CadGerais : public AmbienteWindows {
protected:
    // The flag is a global that the vehicle type test turns on, so it is put back before each
    // test; otherwise the result would depend on the order in which tests run.
    void SetUp() override { vPar_TpNegAutoEscola = false; }
    // Members are built in this order and destroyed in reverse, so the recorder and principal
    // exist during the whole life of dm.
    GravadorMensagens gravador;
    PrincipalDosServicos principal;
    TDmMasterCadGerais dm{nullptr};
};

// The lists over a test database, with the station's store "01" and a working date in March 2026.
class CadGeraisBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base must run first: the statements below write through mestre, which this class
        // does not create itself.
        ComOsMestres::SetUp();
        vCfg_LOJA = "01";
        // The month of this date shows up in the name of the cache folder, which the state and
        // city test expects to contain "2026-03".
        vDataHoje = EncodeDate(2026, 3, 14);
        // Both tables are emptied so that the expected lists hold just the rows inserted here,
        // plus the foreign state and city that the module adds itself.
        mestre->Escrever("delete from CAD_CIDADE");
        mestre->Escrever("delete from CAD_UF");
        mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('52', 'GOIAS', 'GO')");
        mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'SAO PAULO', 'SP')");
        mestre->Escrever("insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) "
                         "values ('5208707', '52', 'GOIANIA')");
        mestre->Escrever("insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) "
                         "values ('3550308', '35', 'SAO PAULO')");
    }
    // The folder is taken from the global at each call, so the result follows the month folder in
    // force at that moment. CaminhoReal turns the path built with a backslash into the one that fs
    // and the streams can open.
    std::string Cache(const char* nome) const { return CaminhoReal(core::vPastaOffline_Mes + "\\" + nome); }

    PrincipalDosServicos principal;
    TDmMasterCadGerais dm{nullptr};
};

} // namespace

// ---------------------------------------------------------------- fixed lists and the locate family

TEST_F(CadGerais, ListasFixasEOTipoDeVeiculoPeloNegocio)
{
    dm.PreencheTableTipoCambio();
    dm.PreencheTableTipoCarroceria();
    dm.PreencheTableRegimeTributario();
    dm.PreencheTableVend01Cargo();
    dm.PreencheTablePaises();
    EXPECT_EQ(Coluna(dm.cdsCambio, "Nome"), (std::vector<std::string>{"Manual", "Automatico"}));
    EXPECT_EQ(Coluna(dm.cdsTipoCarroceria, "Nome"),
              (std::vector<std::string>{"Não aplicável", "Aberta", "Fechada", "Graneleira", "PortaContainer", "Sider"}));
    EXPECT_EQ(Coluna(dm.CdsRegimeTributario, "Descricao"),
              (std::vector<std::string>{"1 SIMPLES NACIONAL", "2 EXCESSO", "3 REGIME NORMAL"}));
    // The positions come in descending order, 10 to 1, and the comparison is of text in row order,
    // so a sorted list would fail here.
    EXPECT_EQ(Coluna(dm.cdsVendCargo, "Id"),
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(Coluna(dm.CdsPais, "CodPais"),
              (std::vector<std::string>{"1058", "1600", "1872", "2496", "6289", "2453"}));

    // SetUp turned the flag off, so this fill gives the long list of seven kinds.
    dm.PreencheTableTipoVeiculo();
    EXPECT_EQ(Coluna(dm.cdsTipoVeiculo, "TVeiculo"), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(dm.PreencheTableTipoVeiculoDeFiltroLocaliza(1, false));
    // A successful locate leaves the table on the row found, which is why the name can be read
    // straight from the current row.
    EXPECT_EQ(dm.cdsTipoVeiculo.FieldByName("Nome").AsString(), "Truck");

    vPar_TpNegAutoEscola = true;
    // The list must be filled again after the flag changes; the three names expected next come
    // from this second fill.
    dm.PreencheTableTipoVeiculo();
    EXPECT_EQ(Coluna(dm.cdsTipoVeiculo, "Nome"), (std::vector<std::string>{"Moto", "Carro", "Onibus"}));
    // Code 1 was Truck a moment ago and is now absent, so whether a code is valid depends on the
    // list last filled.
    EXPECT_FALSE(dm.PreencheTableTipoVeiculoDeFiltroLocaliza(1, false));

    // A second fill gives the same rows, not twice as many.
    dm.PreencheTableTipoCambio();
    EXPECT_EQ(dm.cdsCambio.RecordCount(), 2);
}

// Runs each locate method twice on the same code, first quietly and then with the message flag.
// The answer must be the same both times, and a box may appear just for a failed search that asked
// for one.
TEST_F(CadGerais, LocalizarAchaOuAvisaSoQuandoPedido)
{
    dm.PreencheTableTipoCambio();
    dm.PreencheTableTipoVeiculo();
    dm.PreencheTableTipoCarroceria();
    dm.PreencheTableCfop();
    dm.PreencheTableNatOper();
    dm.PreencheTableVend01Cargo();
    struct Caso {
        const char* nome;
        // Takes the message flag and gives back whether the code was found. The wrapper hides that
        // the locate methods take their arguments in different orders.
        std::function<bool(bool)> localizar;
        bool achou;
        // This text and the two fields after it are compared for failed searches; for a code that
        // is found the loop goes on before reading them, so their values there have no effect.
        const char* mensagem;
        core::TDovrMsgDlgType tipo;
        int largura;
    };
    // The codes sit on the borders of the lists: with six body types numbered from 0, code 5 is
    // the last one found and 6 the first one missing. The position lookup returns a text instead
    // of a bool, so its case counts an empty text as not found.
    const Caso casos[] = {
        {"câmbio 1", [&](bool m) { return dm.PreencheTableCambioDeFiltroLocaliza(1, m); }, true, "", core::cmtError, 0},
        {"câmbio 5", [&](bool m) { return dm.PreencheTableCambioDeFiltroLocaliza(5, m); }, false,
         "Câmbio não encontrado!", core::cmtError, 500},
        {"veículo 9", [&](bool m) { return dm.PreencheTableTipoVeiculoDeFiltroLocaliza(9, m); }, false,
         "Tipo Veículo não encontrado!", core::cmtError, 500},
        {"carroceria 5", [&](bool m) { return dm.PreencheTableTipoCarroceriaDeFiltroLocaliza(5, m); }, true, "",
         core::cmtError, 0},
        {"carroceria 6", [&](bool m) { return dm.PreencheTableTipoCarroceriaDeFiltroLocaliza(6, m); }, false,
         "Tipo Carroceria não encontrado!", core::cmtError, 500},
        {"cfop 5405", [&](bool m) { return dm.PreencheTableCfopDeFiltroLocaliza(nullptr, m, "5405"); }, true, "",
         core::cmtError, 0},
        {"cfop 5403", [&](bool m) { return dm.PreencheTableCfopDeFiltroLocaliza(nullptr, m, "5403"); }, false,
         "CFOP não foi encontrado ou não válido para essa operação!", core::cmtError, 500},
        {"natureza 5209", [&](bool m) { return dm.PreencheTableNatOperDeFiltroLocaliza(m, 5209); }, true, "",
         core::cmtError, 0},
        {"natureza 5101", [&](bool m) { return dm.PreencheTableNatOperDeFiltroLocaliza(m, 5101); }, false,
         "Naturaza de operação não foi encontrado ou não válido para essa operação!", core::cmtError, 500},
        {"cargo 11",
         [&](bool m) { return !dm.PreencheTableVend01CargoLocaliza(nullptr, m, 11).empty(); }, false,
         "Cargo não é válido!", core::cmtInformation, 500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Boxes pile up over the cases, so each case compares with the count at its own start
        // instead of with zero.
        const size_t antes = gravador.Caixas().size();
        EXPECT_EQ(c.localizar(false), c.achou);
        EXPECT_EQ(gravador.Caixas().size(), antes) << "no box without the flag";
        EXPECT_EQ(c.localizar(true), c.achou);
        if (c.achou) {
            EXPECT_EQ(gravador.Caixas().size(), antes);
            continue;
        }
        // Stops the test when no box was added, because Ultima would then describe a box from an
        // earlier case.
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().tipo, c.tipo);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
    }
    EXPECT_EQ(dm.PreencheTableVend01CargoLocaliza(nullptr, false, 8), "RCA");

    // In the caller's table: it stands on the row found.
    TVirtualTable destino;
    // Copies just the outside codes of kind "2", so 2915 is there and its inside counterpart 1915
    // is not, although the full list has both.
    dm.PreencheTableCfopDeFiltro(destino, false, "2");
    ASSERT_TRUE(dm.PreencheTableCfopDeFiltroLocaliza(nullptr, destino, false, "2915"));
    EXPECT_EQ(destino.FieldByName("CodCfop").AsString(), "2915");
    EXPECT_FALSE(dm.PreencheTableCfopDeFiltroLocaliza(nullptr, destino, false, "1915")) << "inside code, outside list";
}

// ---------------------------------------------------------------- CFOP and natures

TEST_F(CadGerais, CfopsComOsTextosDaTabelaOficialCortadosEm50)
{
    dm.PreencheTableCfop();
    // The limit of 50 counts characters, code and space included, with an accented letter as one.
    // For 1202, "1202 " takes 5 and the text up to "OU" takes 45.
    const struct {
        const char* cfop;
        const char* nome;
    } casos[] = {
        {"1202", "1202 DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA OU"},
        {"2120", "2120 COMPRA PARA INDUSTRIALIZAÇÃO, EM VENDA À ORDE"},
        {"1915", "1915 ENTRADA DE MERCADORIA OU BEM RECEBIDO PARA CO"},
        {"5405", "5405 VENDA DE MERCADORIA SUJEITA AO REGIME DE SUBS"},
        {"5413", "5413 DEVOLUÇÃO DE MERCADORIA DESTINADA AO USO OU C"},
        {"2303", "2303 AQUISICAO DE SERVICO DE COMUNICACAO POR ESTAB"},
        {"1401", "1401 COMPRA PARA INDUSTRIALIZAÇÃO OU PRODUÇÃO RURA"},
        {"1415", "1415 RETORNO DE MERCADORIA ADQUIRIDA OU RECEBIDA D"},  // cut to 50 characters
        {"5102", "5102 VENDA PARA DENTRO DO ESTADO"},                     // the first of its code: sales
        {"5913", "5913 RETORNO DE MERCADORIA OU BEM RECEBIDO PARA DE"},
        {"6913", "6913 RETORNO DE MERCADORIA OU BEM RECEBIDO PARA DE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cfop);
        // The name below is read from the current row, so a failed locate must stop the test;
        // going on would compare the name of some other code.
        ASSERT_TRUE(dm.PreencheTableCfopDeFiltroLocaliza(nullptr, false, c.cfop));
        EXPECT_EQ(dm.CdsCfop.FieldByName("NomeCfop").AsString(), c.nome);
    }

    // Purchases inside the state, in the list's order; 2101 has no inside code.
    TVirtualTable compras;
    // The flag chooses inside (true) or outside (false) the state, and the text is the kind: "1"
    // for sales, "2" for purchases.
    dm.PreencheTableCfopDeFiltro(compras, true, "2");
    const std::vector<std::string> codigos = Coluna(compras, "CodCfop");
    ASSERT_FALSE(codigos.empty());
    // First and last code pin the order of the copy without listing it in full.
    EXPECT_EQ(codigos.front(), "1102");
    EXPECT_EQ(codigos.back(), "1949");
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "2101"), 0);
    for (const std::string& t : Coluna(compras, "Tipo"))
        EXPECT_EQ(t, "2");
    // A second filter empties the target first.
    dm.PreencheTableCfopDeFiltro(compras, false, "1");
    // The target still held the inside purchases from before. The exact list shows that none of
    // them is left and that no inside code slipped in.
    EXPECT_EQ(Coluna(compras, "CodCfop"), (std::vector<std::string>{"6102", "6109", "6404", "6551", "6916", "6917"}));

    // The profile "WJQ" splits the demonstration return.
    principal.vEmpresaIni = "WJQ";
    dm.PreencheTableCfop();
    TVirtualTable fora;
    dm.PreencheTableCfopDeFiltro(fora, false, "6");
    ASSERT_TRUE(dm.PreencheTableCfopDeFiltroLocaliza(nullptr, fora, false, "6913"));
    EXPECT_EQ(fora.FieldByName("NomeCfop").AsString(), "6913 RETORNO DE REMESSA DE MOSTRUARIO");
}

TEST_F(CadGerais, NaturezasPeloTipoDoPedidoEDaNatureza)
{
    // Each case joins a profile, a kind of order and a kind of nature. With kind "3", profile
    // "QOJ" adds one code to each group: 5151 to the transfers and 5101 to the sales. Kind "/"
    // leaves a single code per group, and an unknown kind such as "9" gives an empty list.
    const struct {
        const char* perfil;
        const char* tipo;
        TNatTipo natTipo;
        std::vector<std::string> ids;
    } casos[] = {
        {"", "3", NtTransf, {"5152", "5209"}},
        {"QOJ", "3", NtTransf, {"5151", "5152", "5209"}},
        {"", "3", NtVenda, {"5102", "5202", "5912", "5913"}},
        {"QOJ", "3", NtVenda, {"5101", "5102", "5202", "5912", "5913"}},
        {"", "/", NtVenda, {"5102"}},
        {"", "/", NtTransf, {"5152"}},
        {"", "3", NtCompra, {}},
        {"", "9", NtVenda, {}},
        {"", "3' or '1'='1", NtVenda, {}},  // a quote in the kind stays inside the filter's text
    };
    // Shared by the cases on purpose: the purchase case expects no rows right after a case that
    // left 5152 in the table, so the copy must empty its target even when nothing matches.
    TVirtualTable destino;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + c.tipo);
        principal.vEmpresaIni = c.perfil;
        // The set of natures depends on the profile, so it is filled again for each case.
        dm.PreencheTableNatOper();
        // The full count is taken before the copy, to check below that the source list comes back
        // whole.
        const int todas = dm.cdsNatOper.RecordCount();
        dm.PreencheTableNatOperDeFiltro(destino, c.tipo, c.natTipo);
        EXPECT_EQ(Coluna(destino, "Id"), c.ids);
        // The copy may filter the source and detach its controls while it runs, but it must undo
        // that. A filter left on would hide rows from the next caller, and a disabled data source
        // would leave the bound controls without data.
        EXPECT_FALSE(dm.cdsNatOper.Filtered());
        EXPECT_EQ(dm.cdsNatOper.RecordCount(), todas);
        EXPECT_TRUE(dm.dsNatOper.Enabled());
        EXPECT_FALSE(dm.cdsNatOper.ControlsDisabled());
    }

    principal.vEmpresaIni = "QOJ";
    dm.PreencheTableNatOper();
    ASSERT_TRUE(dm.PreencheTableNatOperDeFiltroLocaliza(false, 5102));
    // Under this profile the name carries the code in brackets; with the empty profile further
    // down, the name of 5202 is expected without it.
    EXPECT_EQ(dm.cdsNatOper.FieldByName("Nome").AsString(), "VENDA [5102]");
    EXPECT_EQ(dm.cdsNatOper.FieldByName("lkIdNome").AsString(), "5102-VENDA");
    EXPECT_EQ(dm.cdsNatOper.FieldByName("Order").AsInteger(), 2);
    principal.vEmpresaIni = "";
    dm.PreencheTableNatOper();
    ASSERT_TRUE(dm.PreencheTableNatOperDeFiltroLocaliza(false, 5202));
    EXPECT_EQ(dm.cdsNatOper.FieldByName("Nome").AsString(), "DEVOLUÇÃO DE VENDA");
}

TEST_F(CadGerais, ListaDeCfopsEmHtml)
{
    dm.PreencheTableCfop();
    TVirtualTable destino;
    // The table shown holds just inside sales, so every row of the HTML must say "Dentro" and a
    // single "Fora" cell would mean that the wrong rows were copied.
    dm.PreencheTableCfopDeFiltro(destino, true, "1");
    dm.PreencheTableCfopListShow(nullptr, destino);
    const auto& caixa = gravador.Ultima();
    EXPECT_TRUE(caixa.html);
    EXPECT_EQ(caixa.tipo, core::cmtInformation);
    EXPECT_NE(caixa.texto.find("Lista de CFOPs:"), std::string::npos);
    EXPECT_NE(caixa.texto.find("<td>Dentro</td><td>1</td><td>5405</td>"), std::string::npos);
    EXPECT_EQ(caixa.texto.find("<td>Fora</td>"), std::string::npos);

    TVirtualTable vazia;
    // No code has kind "9", so the target ends up empty; the list display must then return without
    // opening a box.
    dm.PreencheTableCfopDeFiltro(vazia, true, "9");
    const size_t antes = gravador.Caixas().size();
    dm.PreencheTableCfopListShow(nullptr, vazia);
    EXPECT_EQ(gravador.Caixas().size(), antes) << "nothing to show";
}

// ---------------------------------------------------------------- conversions

TEST(CadGeraisConversoes, TiposDeVendedorCargosEChaves)
{
    using M = TDmMasterCadGerais;
    // Matching is exact and by case: "I" is an instructor, while "i", like an empty or unknown
    // text, falls back to the seller. The fallback is silent, so a mistyped code reads as a
    // seller.
    const struct {
        const char* texto;
        TVend01TipoVend tipo;
        const char* nome;
    } tipos[] = {{"V", tpVendedor, "Vendedor"},
                 {"I", tpInstrutor, "Instrutor"},
                 {"RT", tpResponsavelTecnico, "Responsável técnico"},
                 {"", tpVendedor, "Vendedor"},
                 {"X", tpVendedor, "Vendedor"},
                 {"i", tpVendedor, "Vendedor"}};
    for (const auto& c : tipos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(M::StrToVend01TipoVend(c.texto), c.tipo);
        EXPECT_EQ(M::StrToVend01TipoVendNome(c.texto), c.nome);
        EXPECT_EQ(M::Vend01TipoVendToNome(c.tipo), c.nome);
    }
    EXPECT_EQ(M::Vend01TipoVendToStr(tpVendedor), "V");
    EXPECT_EQ(M::Vend01TipoVendToStr(tpInstrutor), "I");
    EXPECT_EQ(M::Vend01TipoVendToStr(tpResponsavelTecnico), "RT");

    // Numbers outside 1 to 7 become tcVendedor. This includes 8 and 10, which are valid ids in the
    // position list, so the conversion loses which of them was stored.
    const struct {
        int numero;
        TVend01Cargo cargo;
    } cargos[] = {{1, tcGestor}, {2, tcGerente}, {3, tcSubGerente}, {4, tcEstoquista}, {5, tcAdministrativo},
                  {6, tcCaixa},  {7, tcVendedor}, {8, tcVendedor},  {10, tcVendedor}, {0, tcVendedor},
                  {-1, tcVendedor}};
    for (const auto& c : cargos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(M::IntToVend01Cargo(c.numero), c.cargo);
        // The way back holds just for 1 to 7. For 8 it would not: 8 becomes tcVendedor and
        // tcVendedor goes back to 7.
        if (c.numero >= 1 && c.numero <= 7) {
            EXPECT_EQ(M::Vend01CargoToInt(c.cargo), c.numero);
        }
    }

    // The whole code must match: "12020" begins with 1202 and is still refused, as are an empty
    // text and the neighbour 1201.
    for (const char* cfop : {"1202", "2202"})
        EXPECT_TRUE(M::Cfop_Devolucao(cfop)) << cfop;
    for (const char* cfop : {"5202", "1201", "", "12020"})
        EXPECT_FALSE(M::Cfop_Devolucao(cfop)) << cfop;
    // The two groups must not overlap, so each id is asked of both functions.
    for (int id : {5101, 5102, 5202, 5912, 5913}) {
        EXPECT_TRUE(M::NatOper_Venda(id)) << id;
        EXPECT_FALSE(M::NatOper_Transferencia(id)) << id;
    }
    for (int id : {5151, 5152, 5209}) {
        EXPECT_TRUE(M::NatOper_Transferencia(id)) << id;
        EXPECT_FALSE(M::NatOper_Venda(id)) << id;
    }
    // The parts are joined with "|" in the order given and stay text, so the leading zero of store
    // "01" is kept.
    EXPECT_EQ(M::Paga01_CadFoto_ValorChave("1260731", "2", "01"), "1260731|2|01");
}

TEST_F(CadGerais, CodigoIbgeDaCidade)
{
    // The lookup searches the loaded table, so the rows go straight into CdsCidade and no database
    // is needed.
    core::Cds_Abrir(dm.CdsCidade, true);
    for (const auto& [codigo, uf, nome] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"5208707", "52", "GOIANIA"}, {"3550308", "35", "SAO PAULO"}, {"5201405", "52", "APARECIDA DE GOIANIA"}}) {
        dm.CdsCidade.Append();
        dm.CdsCidade.FieldByName("MUNICIPIO_COD_IBGE").AsString(codigo);
        dm.CdsCidade.FieldByName("UF_COD_IBGE").AsString(uf);
        dm.CdsCidade.FieldByName("NOME_MUNICIPIO").AsString(nome);
        dm.CdsCidade.Post();
    }
    // State and full name must both match. The accent in "GOIÂNIA" is ignored, but case is not, so
    // "goiania" finds nothing. "APARECIDA" is just the start of a stored name and also gives an
    // empty code, as does the right city under the wrong state.
    const struct {
        const char* uf;
        const char* nome;
        const char* codigo;
    } casos[] = {{"52", "GOIÂNIA", "5208707"}, {"52", "GOIANIA", "5208707"}, {"35", "SAO PAULO", "3550308"},
                 {"35", "GOIANIA", ""},        {"52", "goiania", ""},        {"52", "APARECIDA", ""},
                 {"52", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.nome);
        EXPECT_EQ(dm.CidadeNomeToCodigoIbge(c.uf, c.nome), c.codigo);
    }
}

// ---------------------------------------------------------------- card brands

TEST_F(CadGerais, BandeirasDoArquivoDaInstalacao)
{
    const std::string arquivo = CaminhoReal(cArquivoBandeira);
    EXPECT_EQ(arquivo, Raiz() + "/Mervan.Bandeira.xml");
    // Each child element of the root counts as a brand whatever its tag, so "Outra" is listed too.
    // A damaged file gives no brand at all, even though its first element is complete. A name of
    // 90 letters is cut to 80.
    const struct {
        const char* nome;
        // An absent value means that no file is written, which is a different case from an empty
        // text, where the file exists with no bytes.
        std::optional<std::string> xml;  // none: no file
        std::vector<std::string> bandeiras;
    } casos[] = {
        {"sem arquivo", std::nullopt, {}},
        {"lista", "<?xml version=\"1.0\"?><XML><Bandeira>CARTAO A</Bandeira><Bandeira>CARTAO B</Bandeira>"
                  "<Outra>CARTAO C</Outra></XML>", {"CARTAO A", "CARTAO B", "CARTAO C"}},
        {"danificado", "<XML><Bandeira>CARTAO A</Bandeira><Bandeira>CART", {}},
        {"vazio", "", {}},
        {"nome longo", "<XML><Bandeira>" + std::string(90, 'A') + "</Bandeira></XML>", {std::string(80, 'A')}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the file of the case before; fs::remove just returns false when there is none,
        // as on the first pass.
        fs::remove(arquivo);
        if (c.xml)
            Gravar(arquivo, *c.xml);
        // The result is true in all the cases, even with a missing or damaged file, so it does not
        // tell whether brands were loaded. The damaged case runs after a list of three and expects
        // an empty table, so a failed read must clear the old rows.
        EXPECT_TRUE(dm.XmlBandeira_Ler(nullptr));
        EXPECT_EQ(Coluna(dm.cdsBandeira, "Nome"), c.bandeiras);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

// ---------------------------------------------------------------- cache files

// A folder of the test's own: test programs of other work trees may run at the same time.
class CadGeraisCache : public AmbienteWindows {};

// Saves three rows, loads them into a second table, and then damages the file in several ways.
// Loading is all or nothing: a file that is not complete and consistent returns false and leaves
// no rows.
TEST_F(CadGeraisCache, IdaEVoltaEArquivoDanificadoNaoCarregaNada)
{
    const std::string pasta = Temporaria() + "/cache";
    const std::string arquivo = pasta + "/CdsUF.Off";
    TClientDataSet origem;
    origem.FieldDefs().Add("UF_COD_IBGE", ftString, 2);
    origem.FieldDefs().Add("NOME_ESTADO", ftString, 30);
    origem.FieldDefs().Add("UF", ftString, 2);
    origem.CreateDataSet();
    // The second row holds a tab, a backslash and a line break inside one value, the very
    // characters that separate fields and rows in the file, so saving must escape them. The third
    // has a null name.
    for (const auto& [c, n, u] : std::vector<std::tuple<TValor, TValor, TValor>>{
             {"52", "GOIÁS", "GO"}, {"35", "A\tB\\n\r\nC", "SP"}, {"99", TValor(), "EX"}}) {
        origem.Append();
        origem.Fields(0).Value(c);
        origem.Fields(1).Value(n);
        origem.Fields(2).Value(u);
        origem.Post();
    }
    ASSERT_TRUE(CacheTabela_Salvar(origem, arquivo));
    // A neighbour with the ".tmp" ending must not stay behind after a successful save.
    EXPECT_FALSE(fs::exists(arquivo + ".tmp"));

    TClientDataSet destino;
    // The target declares the same fields in the same order; a file with other field names is
    // refused, as the case "outros campos" shows.
    destino.FieldDefs().Add("UF_COD_IBGE", ftString, 2);
    destino.FieldDefs().Add("NOME_ESTADO", ftString, 30);
    destino.FieldDefs().Add("UF", ftString, 2);
    destino.CreateDataSet();
    ASSERT_TRUE(CacheTabela_Carregar(destino, arquivo));
    EXPECT_EQ(Coluna(destino, "NOME_ESTADO"), (std::vector<std::string>{"GOIÁS", "A\tB\\n\r\nC", ""}));
    destino.Last();
    // The row of code 99 must come back as null and not as an empty text, a difference that the
    // column comparison above cannot show.
    EXPECT_TRUE(destino.FieldByName("NOME_ESTADO").IsNull());

    const std::string inteiro = Ler(arquivo);
    // The end line "#fim" carries the row count. Dropping the row of 35 leaves two rows under an
    // end line written for three, and "#fim 7" claims more rows than there are; both look well
    // formed and are caught just by the count. The other cases lose the end, change the fields or
    // hold no table at all.
    const struct {
        const char* nome;
        std::string texto;
    } danificados[] = {
        {"cortado", inteiro.substr(0, inteiro.size() - 8)},
        {"sem o fim", inteiro.substr(0, inteiro.rfind("#fim"))},
        {"contagem errada", inteiro.substr(0, inteiro.rfind("#fim")) + "#fim 7\n"},
        {"linha a menos", inteiro.substr(0, inteiro.find("35\t")) + inteiro.substr(inteiro.find("99\t"))},
        {"outros campos", "MervanTabela 1\nA\tB\tC\n#fim 0\n"},
        {"lixo", "\x01\x02 nada"},
        {"vazio", ""},
    };
    for (const auto& d : danificados) {
        SCOPED_TRACE(d.nome);
        Gravar(arquivo, d.texto);
        // Emptied before each load, so any row found afterwards was put there by the load that
        // failed.
        destino.EmptyDataSet();
        EXPECT_FALSE(CacheTabela_Carregar(destino, arquivo));
        EXPECT_TRUE(destino.IsEmpty());
    }
    fs::remove_all(pasta);
    EXPECT_FALSE(CacheTabela_Carregar(destino, arquivo)) << "no file";
}

TEST_F(CadGeraisBanco, EstadosECidadesDoArquivoDoMesOuDoBanco)
{
    // One call does the whole chain: it adds the foreign state and city, reads both tables and
    // writes the month's two files. The checks below look at each of these results.
    dm.PreencheTableUf_Cidade();
    EXPECT_TRUE(gravador.Caixas().empty());
    ASSERT_FALSE(core::vPastaOffline_Mes.empty());
    EXPECT_NE(core::vPastaOffline_Mes.find("2026-03"), std::string::npos);
    // The foreign state and city come with the countries, before the read.
    EXPECT_EQ(Coluna(dm.CdsUF, "UF"), (std::vector<std::string>{"EX", "GO", "SP"}));
    // The cities are expected in order of their code, though Goiânia was inserted before São
    // Paulo.
    EXPECT_EQ(Coluna(dm.CdsCidade, "MUNICIPIO_COD_IBGE"), (std::vector<std::string>{"3550308", "5208707", "9999999"}));
    ASSERT_TRUE(fs::exists(Cache(cArquivoCdsUF)));
    ASSERT_TRUE(fs::exists(Cache(cArquivoCdsCidade)));
    // The name lookup works on the table just loaded, with no step in between.
    EXPECT_EQ(dm.CidadeNomeToCodigoIbge("52", "GOIÂNIA"), "5208707");
    EXPECT_EQ(dm.CdsPais.RecordCount(), 6);

    // Within the month the files answer: a state added since is not read.
    mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('31', 'MINAS GERAIS', 'MG')");
    dm.PreencheTableUf_Cidade();
    EXPECT_EQ(Coluna(dm.CdsUF, "UF"), (std::vector<std::string>{"EX", "GO", "SP"}));

    // An empty or damaged file is read again from the database and written anew.
    for (const std::string& texto : {std::string(), Ler(Cache(cArquivoCdsUF)).substr(0, 40)}) {
        SCOPED_TRACE(texto);
        Gravar(Cache(cArquivoCdsUF), texto);
        dm.PreencheTableUf_Cidade();
        // "MG" appears now, which shows that the rows came from the database and not from the
        // file.
        EXPECT_EQ(Coluna(dm.CdsUF, "UF"), (std::vector<std::string>{"EX", "GO", "MG", "SP"}));
        // A fresh table reads the file back, to show that the rewritten cache is valid by itself
        // and holds the four states.
        TClientDataSet relida;
        relida.FieldDefs().Add("UF_COD_IBGE", ftString, 2);
        relida.FieldDefs().Add("NOME_ESTADO", ftString, 30);
        relida.FieldDefs().Add("UF", ftString, 2);
        relida.CreateDataSet();
        ASSERT_TRUE(CacheTabela_Carregar(relida, Cache(cArquivoCdsUF)));
        EXPECT_EQ(relida.RecordCount(), 4);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CadGeraisBanco, EstadoECidadeDoExteriorGarantidosUmaVez)
{
    // One already there stays as it is.
    mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('99', 'FORA DO PAIS', 'EX')");
    // Called twice on purpose: a count of 1 below shows that the second call adds nothing.
    dm.PreencheTablePaises();
    dm.PreencheTablePaises();
    // The count rules out a duplicate and the name shows that the existing row was not overwritten
    // with the module's own text.
    EXPECT_EQ(mestre->Ler("select count(*), max(NOME_ESTADO) from CAD_UF where UF_COD_IBGE = '99'"), "1|FORA DO PAIS");
    // The city was not there before, so here the module's own row is expected, tied to state 99.
    EXPECT_EQ(mestre->Ler("select count(*), max(NOME_MUNICIPIO), max(UF_COD_IBGE) from CAD_CIDADE "
                          "where MUNICIPIO_COD_IBGE = '9999999'"),
              "1|EXTERIOR|99");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CadGeraisBanco, FalhaNaLeituraAvisaESegue)
{
    // Points just the city query at a table that does not exist, so the states can still be read
    // and the failure comes halfway through.
    dm.vQryInicial_Cad_Cidade = "select c.municipio_cod_ibge, c.uf_cod_ibge, c.nome_municipio from CAD_CIDADE_NAO c";
    dm.PreencheTableUf_Cidade();
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível carregar algumas informações de cidades/ufs,\n\rseu banco de dados pode não estar "
              "atualizado, o sistema pode\n\rfuncionar de maneira incorreta, informe a equipe de suporte!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_FALSE(dm.CdsUF.IsEmpty()) << "the states were read before the failure";
    EXPECT_TRUE(dm.CdsCidade.IsEmpty());
    // No file may be left by the failed read: within the month the files answer before the
    // database, so a bad one could hide the cities after the cause is gone.
    EXPECT_FALSE(fs::exists(Cache(cArquivoCdsCidade)));
}

// ---------------------------------------------------------------- acquirers, openers, plate, accounts

TEST_F(CadGeraisBanco, AdquirentesComTaxasDaLoja)
{
    EXPECT_FALSE(dm.cdsAdquirente_Preenche());
    // The ids run against the alphabet, BETA before ALFA, so the expected result shows an order by
    // name and not by id.
    mestre->Escrever("insert into CAD_ADQUIRENTE (ID, NOME) values (1, 'BETA')");
    mestre->Escrever("insert into CAD_ADQUIRENTE (ID, NOME) values (2, 'ALFA')");
    mestre->Escrever("insert into CAD_ADQUIRENTE (ID, NOME) values (3, 'SEM TAXA')");
    mestre->Escrever("insert into CAD_ADQUIRENTE (ID, NOME) values (4, 'OUTRA LOJA')");
    // These rows tie acquirers 1 to 3 to store 01 and acquirer 4 to store 02.
    mestre->Escrever("insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (1, 1, '01')");
    mestre->Escrever("insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (2, 2, '01')");
    mestre->Escrever("insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (3, 3, '01')");
    mestre->Escrever("insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (4, 4, '02')");
    for (int taxa : {1, 2, 4})
        mestre->Escrever("insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE) values (" + std::to_string(taxa) +
                         ", " + std::to_string(taxa) + ")");
    // Rate 5 belongs to acquirer 3, unlike the rates above, whose number equals the acquirer's.
    mestre->Escrever("insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE) values (5, 3)");
    // Two brands of one rate list the acquirer once; the rate of acquirer 3 has brands only for store 02.
    mestre->Escrever("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'BANDEIRA A')");
    mestre->Escrever("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'BANDEIRA B')");
    mestre->Escrever("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (2, '01', 'BANDEIRA A')");
    mestre->Escrever("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (5, '02', 'BANDEIRA A')");
    mestre->Escrever("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (4, '02', 'BANDEIRA A')");
    // For store 01, acquirers 1 and 2 have the store link, a rate and a brand. Acquirer 3 has the
    // link and a rate but brands just for 02, and acquirer 4 belongs wholly to 02, so two names
    // remain.
    ASSERT_TRUE(dm.cdsAdquirente_Preenche());
    EXPECT_EQ(Coluna(dm.cdsAdquirente, "Nome"), (std::vector<std::string>{"ALFA", "BETA"}));
    // The table must stand on its first row after the fill.
    EXPECT_EQ(dm.cdsAdquirente.RecNo(), 1);
    // The store's text, quotes included, is compared as one value. No store has that name, so the
    // call returns false and the two earlier names are gone from the table.
    vCfg_LOJA = "02' or '1'='1";
    EXPECT_FALSE(dm.cdsAdquirente_Preenche());
    EXPECT_TRUE(dm.cdsAdquirente.IsEmpty());
}

TEST_F(CadGeraisBanco, AbridoresComPorcentoOuCodigo)
{
    mestre->Escrever("delete from COND01");
    mestre->Escrever("delete from AREA01");
    mestre->Escrever("delete from TIPO_DOC");
    // Areas, and the conditions below, are inserted out of order so that the expected lists depend
    // on sorting and not on insertion.
    mestre->Escrever("insert into AREA01 (CODAREA, LOCAL) values ('002', 'NORTE')");
    mestre->Escrever("insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR) values ('001', '02', 'A PRAZO')");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR) values ('001', '01', 'A VISTA')");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR) values ('002', '01', 'A VISTA')");
    // Codes 9 and 10 tell number order from text order: the full list is expected as 1, 9, 10,
    // while sorting as text would give 1, 10, 9.
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, VER_VENDA, VER_COMPRA) values ('10', 'PIX', 'S', 'N')");
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, VER_VENDA, VER_COMPRA) values ('9', 'BOLETO', 'N', 'S')");
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, VER_VENDA, VER_COMPRA) values ('1', 'DINHEIRO', 'S', 'S')");

    // Declared before the cases because each case keeps a reference to one of these tables and its
    // lambda fills the same one.
    TVirtualTable areas, condicoes, documentos;
    // "%", a blank and an empty code all mean no restriction, while any other text is an exact
    // code. Conditions sort by area and then by code: 001/01, 001/02, 002/01 gives A VISTA, A
    // PRAZO, A VISTA. Purchase documents list DINHEIRO (1) before BOLETO (9), so they follow the
    // code and not the name. Document 10 exists but is not for purchases, so it counts as not
    // found.
    const struct {
        const char* nome;
        std::function<bool(bool)> abrir;
        TVirtualTable& destino;
        const char* campo;
        std::vector<std::string> valores;
        const char* mensagem;
        int largura;
    } casos[] = {
        {"áreas %", [&](bool m) { return dm.Area01Abrir(nullptr, areas, "%", m); }, areas, "CODAREA", {"001", "002"}, "", 0},
        {"áreas em branco", [&](bool m) { return dm.Area01Abrir(nullptr, areas, " ", m); }, areas, "LOCAL",
         {"CENTRO", "NORTE"}, "", 0},
        {"área 002", [&](bool m) { return dm.Area01Abrir(nullptr, areas, "002", m); }, areas, "LOCAL", {"NORTE"}, "", 0},
        {"área 009", [&](bool m) { return dm.Area01Abrir(nullptr, areas, "009", m); }, areas, "CODAREA", {},
         "Código da Área não encontrado !", 500},
        {"área com aspa", [&](bool m) { return dm.Area01Abrir(nullptr, areas, "0'1", m); }, areas, "CODAREA", {},
         "Código da Área não encontrado !", 500},
        {"condições %", [&](bool m) { return dm.Cond01Abrir(nullptr, condicoes, "%", "%", m); }, condicoes, "DESCR",
         {"A VISTA", "A PRAZO", "A VISTA"}, "", 0},
        {"condições da área", [&](bool m) { return dm.Cond01Abrir(nullptr, condicoes, "001", "", m); }, condicoes, "CONDICAO",
         {"01", "02"}, "", 0},
        {"condição 01", [&](bool m) { return dm.Cond01Abrir(nullptr, condicoes, "%", "01", m); }, condicoes, "CODAREA",
         {"001", "002"}, "", 0},
        {"condição 03", [&](bool m) { return dm.Cond01Abrir(nullptr, condicoes, "001", "03", m); }, condicoes, "CODAREA", {},
         "Código de condição não encontrado !", 350},
        {"documentos", [&](bool m) { return dm.TipoDocAbrir(nullptr, documentos, "%", tdVerAmbos, m); }, documentos, "CODIGO",
         {"1", "9", "10"}, "", 0},
        {"documentos de venda", [&](bool m) { return dm.TipoDocAbrir(nullptr, documentos, "", tdVerVenda, m); }, documentos,
         "DESCRICAO", {"DINHEIRO", "PIX"}, "", 0},
        {"documentos de compra", [&](bool m) { return dm.TipoDocAbrir(nullptr, documentos, "", tdVerCompra, m); }, documentos,
         "DESCRICAO", {"DINHEIRO", "BOLETO"}, "", 0},
        {"documento 10 de compra", [&](bool m) { return dm.TipoDocAbrir(nullptr, documentos, "10", tdVerCompra, m); }, documentos,
         "CODIGO", {}, "Tipos de documento não encontrado !", 350},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const size_t antes = gravador.Caixas().size();
        // The expected answer is derived from the rows: an empty list of values means that the
        // code is not found.
        const bool achou = !c.valores.empty();
        EXPECT_EQ(c.abrir(false), achou);
        EXPECT_EQ(gravador.Caixas().size(), antes);
        EXPECT_EQ(c.abrir(true), achou);
        if (achou) {
            // Checked after the second opening, so exact values also show that opening twice does
            // not double the rows.
            EXPECT_EQ(Coluna(c.destino, c.campo), c.valores);
            EXPECT_EQ(gravador.Caixas().size(), antes);
        } else {
            // The target must be empty after a failed search, even when an earlier case had left
            // rows in it.
            EXPECT_TRUE(c.destino.IsEmpty());
            ASSERT_EQ(gravador.Caixas().size(), antes + 1);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
            EXPECT_EQ(gravador.Ultima().largura, c.largura);
        }
    }
    // The module's own copy target takes the table's columns.
    ASSERT_TRUE(dm.Area01Abrir(nullptr, dm.cdsArea01, "001", false));
    EXPECT_EQ(dm.cdsArea01.FieldByName("LOCAL").AsString(), "CENTRO");
}

TEST_F(CadGeraisBanco, VeiculoPelaPlaca)
{
    mestre->Escrever("insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA) "
                     "values ('ABC1D23', '52', '12345678901', 8500, '2', 3)");
    // The plate is stored without a hyphen, so the search must drop it from the text typed.
    ASSERT_TRUE(dm.setCadVeiculo_Pesquisar(nullptr, "ABC-1D23"));
    EXPECT_EQ(dm.cdsCad_Veiculo.RecordCount(), 1);
    EXPECT_EQ(dm.cdsCad_Veiculo.FieldByName("Placa").AsString(), "ABC1D23");
    // The vehicle row holds just the state code 52; "GO" comes from the state row that the fixture
    // inserted.
    EXPECT_EQ(dm.cdsCad_Veiculo.FieldByName("Uf").AsString(), "GO");
    EXPECT_EQ(dm.cdsCad_Veiculo.FieldByName("Tara").AsInteger(), 8500);
    EXPECT_EQ(dm.cdsCad_Veiculo.FieldByName("TVeiculo").AsInteger(), 2);
    EXPECT_EQ(dm.cdsCad_Veiculo.FieldByName("TCarroceria").AsInteger(), 3);
    EXPECT_TRUE(gravador.Caixas().empty());

    EXPECT_FALSE(dm.setCadVeiculo_Pesquisar(nullptr, "XYZ 9876"));
    // The vehicle found before must not stay in the table after a failed search.
    EXPECT_TRUE(dm.cdsCad_Veiculo.IsEmpty());
    EXPECT_EQ(gravador.Ultima().texto, "Veículo não encontrado,\r\nverifique a placa!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);

    const size_t antes = gravador.Caixas().size();
    EXPECT_FALSE(dm.setCadVeiculo_Pesquisar(nullptr, "AB12"));
    // Exactly one box is expected: a plate refused for its form must not add the message for a
    // vehicle not found.
    ASSERT_EQ(gravador.Caixas().size(), antes + 1) << "the plate routine's own message";
    EXPECT_NE(gravador.Ultima().texto, "Veículo não encontrado,\r\nverifique a placa!");
}

TEST_F(CadGeraisBanco, PlanoDeContasPeloCodigoReduzido)
{
    mestre->Escrever("delete from PLANOCONTA");
    mestre->Escrever("insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) "
                     "values (17, '3.1.02', 'ALUGUEL', 'A', 'DESPESA', 1, 0, 2)");
    // A blank code is accepted without a search and keeps its spaces, but the description is
    // cleared. "017" is searched as the number 17 and comes back as "17". A code that is unknown
    // or not a number returns false and clears both texts.
    const struct {
        const char* codigo;
        bool achou;
        const char* codigoDepois;
        const char* descricao;
    } casos[] = {{"", true, "", ""},
                 {"  ", true, "  ", ""},
                 {"17", true, "17", "ALUGUEL"},
                 {"017", true, "17", "ALUGUEL"},
                 {"18", false, "", ""},
                 {"1x", false, "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const size_t antes = gravador.Caixas().size();
        // Both texts are read and changed by the call. The description starts with a value that no
        // case expects, so a call that left it untouched would fail the comparison.
        std::string codigo = c.codigo, descricao = "antes";
        EXPECT_EQ(dm.PlanoContas_Consulta(nullptr, codigo, descricao), c.achou);
        EXPECT_EQ(codigo, c.codigoDepois);
        EXPECT_EQ(descricao, c.descricao);
        if (c.achou) {
            EXPECT_EQ(gravador.Caixas().size(), antes);
        } else {
            ASSERT_EQ(gravador.Caixas().size(), antes + 1);
            EXPECT_EQ(gravador.Ultima().texto, "\"Plano de Contas\" não cadastrado!");
            EXPECT_EQ(gravador.Ultima().largura, 350);
        }
    }

    TPlanoConta conta;
    // The struct version searches by fReduzida, here given as text and further down as a number.
    conta.fReduzida = TValor("17");
    ASSERT_TRUE(dm.PlanoContas_ConsultaC(nullptr, conta));
    EXPECT_EQ(conta.fCodigo, "3.1.02");
    EXPECT_EQ(conta.fDescricao, "ALUGUEL");
    EXPECT_EQ(conta.fLoja.AsInteger(), 2);
    TPlanoConta outra;
    outra.fReduzida = TValor(99);
    outra.fCodigo = "9.9";
    EXPECT_FALSE(dm.PlanoContas_ConsultaC(nullptr, outra));
    // A failed search clears the code that the caller had put in the struct.
    EXPECT_TRUE(outra.fCodigo.empty());
    TPlanoConta vazia;
    vazia.fCodigo = "fica";
    // With no reduced code set there is nothing to search: the call succeeds and leaves fCodigo as
    // it was.
    EXPECT_TRUE(dm.PlanoContas_ConsultaC(nullptr, vazia));
    EXPECT_EQ(vazia.fCodigo, "fica");
}
