/*
 * Exercises the order module against a real database file: code and name lookups, tax code and
 * rate conversions, item writes, and order confirmation, marking and searching. Most tests insert
 * rows through the fixture, call the module through its own components, and then read the file
 * back as text rows, so they check what was stored as well as what was returned. Store states,
 * substitution flags, business date and profile are globals that the module reads while it works,
 * so a test sets them before the call they affect. Message boxes are captured by a recorder, which
 * lets a test require one exact message or none. Many tests walk a table of cases and print the
 * case's inputs on failure.
 */
#include "MestreDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/dados/memoria.h"
#include "PrincipalDosServicos.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace shell;

namespace uDmPedido_teste {

// The order module over a copy of a fresh database, with three stores: 01 in SP, 02 in BA selling under tax
// substitution, 03 without a state; business date 14.03.2026.
class Pedido : public ComOsMestres {
protected:
    // The base set-up runs first because the assignments after it must have the last word on the
    // shared globals. The form is created at the end, when states, flags and date are already in
    // place.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        vLoja01_UF[1] = "SP";
        vLoja01_UF[2] = "BA";
        vLoja01_UF[3] = "";
        // The whole array is cleared before one entry is switched on, so a flag left by another
        // test cannot turn a further store into one with substitution. The index is the store
        // number: store "02" reads entry 2.
        vLojaPar_FrmVenda_SubTrib.fill(false);
        vLojaPar_FrmVenda_SubTrib[2] = true;
        // Expected rows depend on this fixed day: the controlled-medicine rows below carry
        // 14/03/2026 in DATA though no case passes that column. It also lies after 2016, which
        // matters to the rate tests that do not set a date of their own.
        vDataHoje = EncodeDate(2026, 3, 14);
        dm.reset(NovoForm<TDmPedido>(nullptr));
    }
    // Reverse order of SetUp: the form goes away while what the base class prepared still exists.
    void TearDown() override
    {
        dm.reset();
        ComOsMestres::TearDown();
    }

    // Reads by file name, outside the transactions a test holds open, so it shows committed data
    // and not a caller's pending work. Columns are joined with "|", a null reads "<null>", dates
    // read dd/mm/yyyy and decimals use a comma without trailing zeros, as in "10,5".
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    std::unique_ptr<TDmPedido> dm;
    PrincipalDosServicos principal;
};

// ---------------------------------------------------------------- names and fixed lists

TEST_F(Pedido, TiposDePedidoEDeDocumentoTemSeusNomes)
{
    // An unknown code gives an empty text, not an error. "11" checks that the whole code is
    // compared: matching on its first character would give the name of "1".
    const struct { const char* tipo; const char* rotulo; } tipos[] = {
        {"1", "S. Venda"}, {"6", "S. Devolução"}, {"n", "Nota de Ajuste"},
        {"N", ""},  // the comparison is exact
        {"K", "Op. consignado"}, {"Q", "S. Devolução(Cancelada)"}, {"", ""}, {"11", ""},
    };
    for (const auto& c : tipos)
        EXPECT_EQ(dm->TipoParaDescr(c.tipo), c.rotulo) << c.tipo;

    // The codes 11 and -1 have no name and give an empty text, so a caller may pass a code outside
    // the list.
    const struct { int codigo; const char* nome; } documentos[] = {
        {0, "OUTROS DOCUMENTOS"}, {3, "CARTÃO POS"}, {5, "RETIRADAS (VALE FUNCIONÁRIO)"},
        {10, "CONV. FUNCIONAL"}, {11, ""}, {-1, ""},
    };
    for (const auto& c : documentos)
        EXPECT_EQ(dm->TipoDoc_TpDocParaDescr(c.codigo), c.nome) << c.codigo;

    EXPECT_EQ(dm->EcToStr(ecTelevendas), "TEL");
    EXPECT_EQ(dm->EcToStr(ecBalcao), "BAL");
    EXPECT_EQ(dm->EcToStr(ecNDA), "");
}

// A successful search leaves the table on the row it found, which is why the name can be read
// straight after it. Id -1 is a real row with an empty name, so an empty name does not mean that
// the search failed; the returned value tells the two apart.
TEST_F(Pedido, MotivosDePerdaSaoPreenchidosQuandoFaltamELocalizadosPeloId)
{
    // Never filled yet: the first search fills them.
    EXPECT_TRUE(dm->LocalizaCdsSngpcItem_MotivoPerda(7));
    EXPECT_EQ(dm->cdsSngpcItem_MotivoPerda.FieldByName("Nome").AsString(), "Perda de exclusão da portaria 344");
    EXPECT_EQ(dm->cdsSngpcItem_MotivoPerda.RecordCount(), 11);
    EXPECT_TRUE(dm->LocalizaCdsSngpcItem_MotivoPerda(-1));
    EXPECT_EQ(dm->cdsSngpcItem_MotivoPerda.FieldByName("Nome").AsString(), "");
    EXPECT_FALSE(dm->LocalizaCdsSngpcItem_MotivoPerda(11));

    // Filled twice: still one row per reason.
    dm->AbrirCdsSngpcItem_MotivoPerda();
    dm->AbrirCdsSngpcItem_MotivoPerda();
    EXPECT_EQ(dm->cdsSngpcItem_MotivoPerda.RecordCount(), 11);
}

// The first call prepares the columns and rows, so "velho" can be appended to a table already in
// use. The second call must drop that row and not add to it: three rows are expected, where
// appending would give seven. The rows are compared in table order, so the order is checked too.
TEST_F(Pedido, CanaisDoPedidoMSubstituemOQueATabelaTinha)
{
    TVirtualTable obs;
    dm->Pedi01TipoM_Obs(obs);
    obs.Append();
    obs.FieldByName("Obs").AsString("velho");
    obs.Post();
    dm->Pedi01TipoM_Obs(obs);
    std::vector<std::string> linhas;
    for (obs.First(); !obs.Eof(); obs.Next())
        linhas.push_back(obs.FieldByName("Obs").AsString() + "|" + obs.FieldByName("ObsLabel").AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"estrada|Estrada", "online|Online", "showroom|Showroom"}));
}

TEST_F(Pedido, TabelasDaTelaCompletamCnpjCpfECodigoAoGravar)
{
    // The CNPJ wins when both are given, and the CPF is the fallback. The blank case matters
    // because a test for an empty string alone would copy two spaces into lkPart_CnpjCpf.
    const struct { const char* cgc; const char* cpf; const char* esperado; } casos[] = {
        {"12.345.678/0001-90", "12345678901", "12.345.678/0001-90"},
        {"", "12345678901", "12345678901"},
        {"  ", "12345678901", "12345678901"},  // a blank CNPJ is none
    };
    for (const auto& c : casos) {
        dm->cdsPedi01.Append();
        dm->cdsPedi01.FieldByName("lkPart_Cgc").AsString(c.cgc);
        dm->cdsPedi01.FieldByName("lkPart_CPF").AsString(c.cpf);
        // The combined column is filled while the row is being posted; the test never assigns it
        // and reads it only afterwards.
        dm->cdsPedi01.Post();
        EXPECT_EQ(dm->cdsPedi01.FieldByName("lkPart_CnpjCpf").AsString(), c.esperado);
    }
    // The item code is the product code followed by the number, zeros kept: "00123" and "002" give
    // "00123002".
    dm->cdsMovi01.Append();
    dm->cdsMovi01.FieldByName("CodProd").AsString("00123");
    dm->cdsMovi01.FieldByName("Numero").AsString("002");
    dm->cdsMovi01.Post();
    EXPECT_EQ(dm->cdsMovi01.FieldByName("lkCodigo").AsString(), "00123002");
}

// ---------------------------------------------------------------- tax codes

TEST_F(Pedido, CstParaCsosnPeloRegimeIsencaoESubstituicaoDaLoja)
{
    // The first digit is carried over and the rest is translated: "220" under regime "1" keeps 2
    // and becomes "2102". Exemption or regime "1" turns a "101" ending into "102". Inputs may have
    // three or four characters. A "60" ending depends on the store: "060" gives "0101" in store
    // 01, which has no substitution, while "260" gives "2500" in store 02.
    const struct { const char* perfil; const char* cst; bool isento; const char* loja; const char* regime;
                   const char* csosn; } casos[] = {
        {"", "000", false, "01", "3", "0101"},
        {"", "000", true, "01", "3", "0102"},
        {"", "220", false, "01", "1", "2102"},   // buyer in the Simples Nacional
        {"", "0101", false, "01", "3", "0101"},
        {"", "041", false, "01", "3", "0102"},
        {"", "151", false, "01", "3", "1102"},
        {"", "010", false, "01", "3", "0201"},
        {"", "270", false, "01", "3", "2201"},
        {"", "030", false, "01", "3", "0202"},
        {"", "060", false, "01", "3", "0101"},   // without substitution: as "00"
        {"", "060", false, "01", "1", "0102"},
        {"", "260", false, "02", "3", "2500"},
        {"", "0500", false, "02", "3", "0500"},
        {"", "0500", true, "01", "3", "0102"},
        {"", "0900", true, "01", "3", "0102"},
        {"", "090", false, "01", "3", "0900"},
        {"", "0103", false, "01", "3", "0103"},  // unknown situations come back as they are
        {"", "", false, "01", "3", ""},
        {"", "0", false, "01", "3", "0"},
        {"", "060", false, "99", "3", "0101"},   // a store without settings sells without substitution
        // Profile ZQV in a store with substitution: the taxed results become "500".
        {"ZQV", "000", false, "02", "3", "0500"},
        {"ZQV", "040", false, "02", "3", "0500"},
        {"ZQV", "010", false, "02", "3", "0201"},
        {"ZQV", "000", false, "01", "3", "0101"},
    };
    for (const auto& c : casos) {
        // Set for every row, the empty profile included, because the conversion reads it from this
        // shared object. For ZQV, "000" gives "0500" in store 02 but "0101" in store 01, so
        // profile and store flag must both hold.
        principal.vEmpresaIni = c.perfil;
        EXPECT_EQ(dm->CstToCsosn(c.cst, c.isento, c.loja, c.regime), c.csosn)
            << c.perfil << " " << c.cst << " " << c.isento << " " << c.loja << " " << c.regime;
    }
}

// The way back loses detail: "0101" and "0102" both end as "000", so converting there and back
// need not return the starting code. "0500" again depends on the store, giving "060" in 02 and
// "000" in 01. A code without a translation, such as "0400", comes back whole with its four
// characters.
TEST_F(Pedido, CsosnParaCstPelaSubstituicaoDaLoja)
{
    const struct { const char* csosn; const char* loja; const char* cst; } casos[] = {
        {"0102", "01", "000"}, {"0101", "01", "000"}, {"1103", "01", "100"}, {"000", "01", "000"},
        {"0201", "01", "010"}, {"010", "01", "010"},  {"0202", "01", "030"}, {"0500", "01", "000"},
        {"0500", "02", "060"}, {"060", "02", "060"},  {"060", "01", "000"},  {"0900", "01", "090"},
        {"0400", "01", "0400"}, {"", "01", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dm->CsosnToCst(c.csosn, c.loja), c.cst) << c.csosn << " " << c.loja;
}

TEST_F(Pedido, Icms17Passa18A2016NoDFMAESP)
{
    // Stores 4 and 5 exist for this test alone; the fixture fills entries 1 to 3. BA and the store
    // without a state serve as the cases where 17 must stay.
    vLoja01_UF[4] = "DF";
    vLoja01_UF[5] = "MA";
    // The match is on exactly 17. Currency holds four decimals, so the raw value 170001 is 17.0001
    // and must come back untouched, as must 12.
    const struct { const char* loja; int ano; Currency taxa; Currency nova; } casos[] = {
        {"01", 2015, Currency(17), Currency(17)},
        {"01", 2016, Currency(17), Currency(18)},
        {"04", 2026, Currency(17), Currency(18)},
        {"05", 2026, Currency(17), Currency(18)},
        {"02", 2026, Currency(17), Currency(17)},
        {"03", 2026, Currency(17), Currency(17)},
        {"01", 2026, Currency::DeBruto(170001), Currency::DeBruto(170001)},
        {"01", 2026, Currency(12), Currency(12)},
    };
    for (const auto& c : casos) {
        // January 1st is used on purpose: for 2016 it is the first day on which 17 becomes 18, so
        // a comparison that left out that day would fail here.
        vDataHoje = EncodeDate(c.ano, 1, 1);
        EXPECT_EQ(dm->IcmsNovo(c.loja, "30049099", c.taxa), c.nova) << c.loja << " " << c.ano;
    }
}

TEST_F(Pedido, IcmsParaOutroEstadoVemDaTabelaInterestadual)
{
    // The store gives the origin and the second argument the destination: SP to RJ turns 18 into
    // 12, SP to BA turns it into 7. Item rates of 12 and 4 are kept even where the table holds 7.
    // For the store's own state the rule of the previous test applies, so 17 in SP becomes 18 at
    // the 2026 date. State codes are matched with their case, so "ba" finds nothing.
    const struct { const char* loja; const char* destino; Currency taxa; Currency nova; } casos[] = {
        {"01", "BA", Currency(18), Currency(7)},
        {"01", "RJ", Currency(18), Currency(12)},
        {"01", "ES", Currency(18), Currency(7)},
        {"01", "SP", Currency(18), Currency(18)},
        {"01", "SP", Currency(17), Currency(18)},   // own state: the rate of the store's state
        {"01", "BA", Currency(12), Currency(12)},
        {"01", "BA", Currency(4), Currency(4)},     // imported goods
        {"02", "SP", Currency(18), Currency(12)},
        {"02", "BA", Currency(17), Currency(17)},
        // No interstate rate for a state outside the table: the item keeps its own.
        {"01", "", Currency(18), Currency(18)},
        {"01", "EX", Currency(18), Currency(18)},
        {"01", "ba", Currency(18), Currency(18)},
        {"03", "BA", Currency(18), Currency(18)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dm->IcmsNovoDF(c.loja, c.destino, "30049099", c.taxa), c.nova) << c.loja << " " << c.destino;
}

TEST_F(Pedido, TabelaInterestadualSegueAResolucaoEmTodasAsCelulas)
{
    const std::vector<std::string> ufs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                          "PB", "PR", "PE", "PI", "RN", "RS", "RJ", "RO", "RR", "SC", "SP", "SE", "TO"};
    // The origins that sell at 7 to the rest of the country. ES is left out, so SP to ES gives 7
    // and ES to SP gives 12.
    const auto sul = [](const std::string& uf) {
        return uf == "SP" || uf == "RJ" || uf == "MG" || uf == "PR" || uf == "SC" || uf == "RS";
    };
    vDataHoje = EncodeDate(2015, 1, 1);
    for (const std::string& origem : ufs) {
        // The method takes a store code, not a state, so store 01 is moved to every origin in
        // turn. The item rate of 19 equals neither table value, which makes an unchanged rate easy
        // to tell from a looked-up one: MG to BA gives 7, BA to MG 12, BA to BA 19.
        vLoja01_UF[1] = origem;
        for (const std::string& destino : ufs) {
            const Currency esperado = origem == destino ? Currency(19)
                                      : sul(origem) && !sul(destino) ? Currency(7)
                                                                     : Currency(12);
            EXPECT_EQ(dm->IcmsNovoDF("01", destino, "", Currency(19)), esperado) << origem << " -> " << destino;
        }
    }
}

// ---------------------------------------------------------------- item writers

TMovi01Item Item(const std::string& tipo = "1")
{
    // The smallest item the writers accept, with order, store, product and number filled. Fields
    // not set here keep their defaults, and the tests expect the optional columns among them to be
    // stored as null.
    TMovi01Item i;
    i.Pedido = "P1";
    i.Loja = "01";
    i.Tipo = tipo;
    i.NroItem = 1;
    i.CodProd = "00123";
    i.Numero = "002";
    i.Dta_Ped = EncodeDate(2026, 3, 14);
    i.Qtdade = Currency(2);
    i.Preco = Currency::DeBruto(105000);  // 10.50
    // The IPI rate (5) and the IPI value (3) differ on purpose: the number found in the IPI column
    // then shows which of the two the writer used.
    i.Aliq_Ipi = Currency(5);
    i.IPI = Currency(3);
    i.Aliq_Outros = Currency(1);
    return i;
}

// Expected rows list their values in this column order, so a change here changes every row
// compared against it. The trailing space lets a test append its own "where" or "order by".
constexpr const char* kColunasItem =
    "select TIPO, NROITEM, CODPROD, NUMERO, PEDIDOORIGEM, CODUSR_ESTAUT, AMBIENTE, CST, IDLOTE, IPI, IDTAB, "
    "PROMOINI, DESCONTOTIPO, PRECO, ALIQ_OUTROS from MOVI01 ";

TEST_F(Pedido, GravarIncluiNosTresComponentesComNuloEColunasOpcionais)
{
    TIBCSQL comando(DMMaster->IBServer);
    core::TSqlFDQueryLocal fd(DmMasterFireDAC->ConexaoPrincipal);
    // The writer has to work through three kinds of component, so each takes one of the first
    // kinds of item. The item numbers rise from 1 to 5 so that reading by NROITEM gives the rows
    // back in case order.
    const struct { TDataSet* componente; const char* tipo; int nro; } casos[] = {
        {&DMMaster->Consulta, "1", 1}, {&comando, "B", 2}, {&*fd, "7", 3},
        {&DMMaster->Consulta, "6", 4},  // returns: the IPI column takes the IPI rate
        {&DMMaster->Consulta, "3", 5},  // transfers: no IPI column
    };
    for (const auto& c : casos) {
        TMovi01Item i = Item(c.tipo);
        i.NroItem = c.nro;
        EXPECT_TRUE(Movi01_Gravar(*c.componente, dsInsert, i)) << c.tipo;
    }
    EXPECT_EQ(Linhas(std::string(kColunasItem) + "order by NROITEM"),
              (std::vector<std::string>{
                  "1|1|00123|002|<null>|<null>|<null>|<null>|<null>|3|<null>|<null>|<null>|10,5|1",
                  "B|2|00123|002|<null>|<null>|<null>|<null>|<null>|3|<null>|<null>|<null>|10,5|1",
                  "7|3|00123|002|<null>|<null>|<null>|<null>|<null>|3|<null>|<null>|<null>|10,5|1",
                  "6|4|00123|002|<null>|<null>|<null>|<null>|<null>|5|<null>|<null>|<null>|10,5|1",
                  "3|5|00123|002|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|10,5|1",
              }));

    // Every optional column given; a quote travels as a value.
    TMovi01Item i = Item();
    // The same item object is reused from here on, so optional values set now are still present in
    // the later writes. That is what gives the insert form below something to ignore.
    i.NroItem = 6;
    i.PedidoOrigem = "T'5";
    i.CodUsr_EstAut = "7";
    i.Ambiente = "Sala";
    i.CST = "0102";
    i.IdTab = 4;
    i.PromoIni = EncodeDate(2026, 3, 1);
    i.DescontoTipo = "P";
    EXPECT_TRUE(Movi01_Gravar(DMMaster->Consulta, dsInsert, i));
    EXPECT_EQ(Linhas(std::string(kColunasItem) + "where NROITEM = 6"),
              std::vector<std::string>{"1|6|00123|002|T'5|7|Sala|0102|<null>|3|4|01/03/2026|P|10,5|1"});

    // The insert form takes no other rate, IPI value nor price table.
    i.NroItem = 7;
    // The item still carries IPI 3, price table 4 and other rate 1. Reading back 0, null and 0
    // therefore shows that this form does not pass them on.
    EXPECT_TRUE(Movi01_Incluir(*fd, i));
    EXPECT_EQ(Linhas("select IPI, IDTAB, ALIQ_OUTROS from MOVI01 where NROITEM = 7"),
              std::vector<std::string>{"0|<null>|0"});

    // A character the code page lacks is kept as "?", as a literal kept it; dates keep their day.
    i.NroItem = 8;
    i.Ambiente = "Sala 😀";
    // Late hours are chosen so that rounding would show: 23:30 is about 0.98 of a day and would
    // move the 14th to the 15th, and 18:00 on 31/03 would become 01/04. The time has to be cut
    // off, not rounded.
    i.Dta_Ped = EncodeDate(2026, 3, 14) + EncodeTime(23, 30, 0);
    i.PromoFim = EncodeDate(2026, 3, 31) + EncodeTime(18, 0, 0);
    for (TDataSet* componente : {static_cast<TDataSet*>(&DMMaster->Consulta), static_cast<TDataSet*>(&*fd)}) {
        EXPECT_TRUE(Movi01_Gravar(*componente, dsInsert, i));
        EXPECT_EQ(Linhas("select AMBIENTE, DTA_PED, PROMOFIM from MOVI01 where NROITEM = " +
                         std::to_string(i.NroItem)),
                  std::vector<std::string>{"Sala ?|14/03/2026|31/03/2026"});
        // Gives the second component a row of its own; with the same number the query would return
        // two rows and the comparison would fail.
        ++i.NroItem;
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Pedido, GravarAlteraSoOItemDoNumeroEmCadaComponente)
{
    // The two rows agree in order, store, type, product and number, so NROITEM alone tells them
    // apart. An update without it in the condition would change both.
    for (int nro : {1, 2})
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO) values "
                         "('P1', '01', '1', " + std::to_string(nro) + ", '00123', '002', 1)");
    TIBCSQL comando(DMMaster->IBServer);
    core::TSqlFDQueryLocal fd(DmMasterFireDAC->ConexaoPrincipal);
    int preco = 20;
    for (TDataSet* componente : {static_cast<TDataSet*>(&DMMaster->Consulta), static_cast<TDataSet*>(&comando),
                                 static_cast<TDataSet*>(&*fd)}) {
        TMovi01Item i = Item();
        i.NroItem = 2;
        // Every component writes a new price (21, 22, 23). A component that did nothing would
        // leave the previous one's price and fail, where a constant price would hide it.
        i.Preco = Currency(++preco);
        EXPECT_TRUE(Movi01_Gravar(*componente, dsEdit, i));
        EXPECT_EQ(Linhas("select NROITEM, PRECO from MOVI01 order by NROITEM"),
                  (std::vector<std::string>{"1|1", "2|" + std::to_string(preco)}));
    }
}

TEST_F(Pedido, GravarRecusaSemGravarNada)
{
    // A row that must survive unchanged. The refused writes carry price 99, so an update that
    // slipped through would show in the final check against "1|1".
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO) values "
                     "('P1', '01', '1', 1, '00123', '002', 1)");
    // A dataset that holds rows but is none of the components the writer can run SQL through. Its
    // name is set because the message quotes it.
    TVirtualTable outro;
    outro.Name("vtItens");
    // Every refusal must give False and one exact message. A lot has to be a whole number, so
    // "12a" and "1.5" are refused, and a prescription date has to exist and be in day/month/year
    // order, which rules out 31/02/2026 and 2026-03-01.
    const struct { const char* caso; TDataSet* componente; TDataSetState estado; int nro; const char* lote;
                   const char* receita; const char* mensagem; } casos[] = {
        {"estado", &DMMaster->Consulta, dsBrowse, 1, "", "", "O \"State\" informado não é válido!"},
        {"componente", &outro, dsInsert, 2, "", "", "Não foi possível executar o SQL no componente 'vtItens'!"},
        // Without a number the update would reach every row of the order and product.
        {"sem numero", &DMMaster->Consulta, dsEdit, 0, "", "",
         "O \"NroItem\" do item não foi informado: o item não foi alterado!"},
        {"lote", &DMMaster->Consulta, dsInsert, 2, "12a", "",
         "O \"IdLote\" informado (12a) não é válido: o item não foi gravado!"},
        {"lote decimal", &DMMaster->Consulta, dsInsert, 2, "1.5", "",
         "O \"IdLote\" informado (1.5) não é válido: o item não foi gravado!"},
        {"receita", &DMMaster->Consulta, dsInsert, 2, "12", "31/02/2026",
         "A data da prescrição informada (31/02/2026) não é válida: o item não foi gravado!"},
        {"receita invertida", &DMMaster->Consulta, dsInsert, 2, "12", "2026-03-01",
         "A data da prescrição informada (2026-03-01) não é válida: o item não foi gravado!"},
    };
    for (const auto& c : casos) {
        // Clears the recorded boxes so that the exact comparison below sees this case's message
        // and not those of the cases before it.
        gravador.Esquecer();
        TMovi01Item i = Item();
        i.NroItem = c.nro;
        i.Preco = Currency(99);
        i.IdLote = c.lote;
        i.DPrescrMed = c.receita;
        EXPECT_FALSE(Movi01_Gravar(*c.componente, c.estado, i)) << c.caso;
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem}) << c.caso;
    }
    EXPECT_FALSE(Movi01_InserirBasico(outro, "P1", "", "", "00123", "002", "01", "1", 0, {}, {}, {}, {}, {}, {}, {}, ""));
    // The basic insert takes fewer components than Movi01_Gravar: a FireDAC query, accepted there,
    // is refused here with the message for an unsupported component.
    core::TSqlFDQueryLocal fd(DmMasterFireDAC->ConexaoPrincipal);
    fd->Name("qryFD");
    EXPECT_FALSE(Movi01_InserirBasico(*fd, "P1", "", "", "00123", "002", "01", "1", 0, {}, {}, {}, {}, {}, {}, {}, ""));
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível executar o SQL no componente 'qryFD'!");

    // The bad lot and date cases asked for an insert, so finding the first row alone shows that
    // these values are checked before the item is written, not after. The second query makes sure
    // that no controlled-medicine row was left behind either.
    EXPECT_EQ(Linhas("select NROITEM, PRECO from MOVI01"), std::vector<std::string>{"1|1"});
    EXPECT_TRUE(Linhas("select PEDIDO from REM_SNGPCITEM").empty());
}

TEST_F(Pedido, LoteGravaAReceitaComOuSemData)
{
    TIBCSQL comando(DMMaster->IBServer);
    core::TSqlFDQueryLocal fd(DmMasterFireDAC->ConexaoPrincipal);
    // A null expected row means that nothing may be written to REM_SNGPCITEM; the lot decides
    // this, since the first case has a prescription date but no lot. The lot is trimmed (" 13 " is
    // stored as 13), and a date mask with nothing typed in it counts as no date and not as an
    // invalid one.
    const struct { TDataSet* componente; const char* codprod; const char* lote; const char* receita;
                   const char* linha; } casos[] = {
        {&DMMaster->Consulta, "00001", "", "05/03/2026", nullptr},  // no lot, no controlled-medicine row
        {&comando, "00002", "12", "", "00002|12|<null>|<null>|<null>|<null>|14/03/2026|5"},
        {&*fd, "00003", " 13 ", "  /  /    ", "00003|13|<null>|<null>|<null>|<null>|14/03/2026|5"},
        {&DMMaster->Consulta, "00004", "14", "05/03/2026", "00004|14|05/03/2026|CID1|<null>|S|14/03/2026|5"},
    };
    for (const auto& c : casos) {
        TMovi01Item i = Item();
        i.CodProd = c.codprod;
        i.IdLote = c.lote;
        i.DPrescrMed = c.receita;
        // The remaining prescription fields go with the cases that have a date. The first of these
        // must still leave no row, because it has no lot.
        if (std::string(c.receita) == "05/03/2026") {
            i.Cid = "CID1";
            i.UsoProlongado = "S";
            i.NNotifMed = "  ";  // blank: not written
        }
        EXPECT_TRUE(Movi01_Gravar(*c.componente, dsInsert, i)) << c.codprod;
        const auto linhas = Linhas("select CODPROD, IDLOTE, DPRESCRMED, CID, NNOTIFMED, USOPROLONGADO, DATA, COD_USR "
                                   "from REM_SNGPCITEM "
                                   "where CODPROD = '" + std::string(c.codprod) + "'");
        if (c.linha)
            EXPECT_EQ(linhas, std::vector<std::string>{c.linha});
        else
            EXPECT_TRUE(linhas.empty());
    }
    EXPECT_EQ(Linhas("select CODPROD, IDLOTE from MOVI01 order by CODPROD"),
              (std::vector<std::string>{"00001|<null>", "00002|12", "00003|13", "00004|14"}));

    // The same lot written again updates its row.
    TMovi01Item i = Item();
    // The lot row for this product already exists from the loop above. Three edits with new dates
    // must leave one row holding the latest date; a second insert would make the query return two
    // rows.
    i.CodProd = "00004";
    i.IdLote = "14";
    const struct { TDataSet* componente; const char* receita; } novas[] = {
        {&DMMaster->Consulta, "06/03/2026"}, {&comando, "07/03/2026"}, {&*fd, "08/03/2026"}};
    for (const auto& n : novas) {
        i.DPrescrMed = n.receita;
        EXPECT_TRUE(Movi01_Gravar(*n.componente, dsEdit, i)) << n.receita;
        EXPECT_EQ(Linhas("select DPRESCRMED from REM_SNGPCITEM where CODPROD = '00004'"),
                  std::vector<std::string>{n.receita});
    }
}

TEST_F(Pedido, ProdutoPaiDoPerfilWQYSaiPorTransferencia)
{
    // For this profile a sale with a parent product writes three rows under the same item number:
    // the sale itself, a type 3 row for the parent with number "001", and a type 4 row for the
    // product sold. A four-character parent code, another item type or another profile leaves the
    // single row.
    const struct { const char* perfil; const char* tipo; const char* pai; std::vector<std::string> linhas; } casos[] = {
        {"WQY", "1", "00099", {"1|7|00123|002", "3|7|00099|001", "4|7|00123|002"}},
        {"WQY", "1", "0009", {"1|7|00123|002"}},   // a parent code has five characters
        {"WQY", "B", "00099", {"B|7|00123|002"}},  // only sales
        {"", "1", "00099", {"1|7|00123|002"}},
    };
    for (const auto& c : casos) {
        mestre->Escrever("delete from MOVI01");
        principal.vEmpresaIni = c.perfil;
        TMovi01Item i = Item(c.tipo);
        i.NroItem = 7;
        i.ProdPai = c.pai;
        EXPECT_TRUE(Movi01_Gravar(DMMaster->Consulta, dsInsert, i)) << c.perfil << c.tipo << c.pai;
        EXPECT_EQ(Linhas("select TIPO, NROITEM, CODPROD, NUMERO from MOVI01 order by TIPO"), c.linhas)
            << c.perfil << c.tipo << c.pai;

        // The basic insert is checked against the same cases, so the rows of the full write have
        // to go first.
        mestre->Escrever("delete from MOVI01");
        EXPECT_TRUE(Movi01_InserirBasico(DMMaster->Consulta, "P1", "", "", "00123", "002", "01", c.tipo,
                                         EncodeDate(2026, 3, 14), Currency(1), {}, {}, {}, {}, {}, {}, c.pai));
        // The basic insert stores no item number, so the expected rows are derived by replacing
        // it: "1|7|00123|002" keeps "1|", takes "<null>", and continues from position 3 with
        // "|00123|002". This works because type and number are one character each.
        std::vector<std::string> basicos;
        for (const std::string& l : c.linhas)
            basicos.push_back(l.substr(0, 2) + "<null>" + l.substr(3));
        EXPECT_EQ(Linhas("select TIPO, NROITEM, CODPROD, NUMERO from MOVI01 order by TIPO"), basicos)
            << c.perfil << c.tipo << c.pai;
    }
}

// The two writers treat a missing origin differently, and a query that tests for null will tell
// their rows apart. In "00001||<null>" the nothing between the bars is an empty text, while the
// environment beside it is null; the full writer stores null for both. An amount left out of the
// basic insert is stored as 0, as PRECO in the second row shows.
TEST_F(Pedido, OrigemVaziaEhTextoVazioNoBasicoENuloNoCompleto)
{
    TIBCSQL comando(DMMaster->IBServer);
    EXPECT_TRUE(Movi01_InserirBasico(comando, "P1", "", "", "00001", "001", "01", "1", EncodeDate(2026, 3, 14),
                                     Currency(2), Currency(2), Currency(3), {}, Currency(3), {}, {}, ""));
    EXPECT_TRUE(Movi01_InserirBasico(DMMaster->Consulta, "P1", "P0", "Sala", "00002", "001", "01", "1",
                                     EncodeDate(2026, 3, 14), Currency(2), {}, {}, {}, {}, {}, {}, ""));
    TMovi01Item i = Item();
    i.CodProd = "00003";
    EXPECT_TRUE(Movi01_Gravar(DMMaster->Consulta, dsInsert, i));
    EXPECT_EQ(Linhas("select CODPROD, PEDIDOORIGEM, AMBIENTE, DTA_PED, QTDADE, PRECO from MOVI01 order by CODPROD"),
              (std::vector<std::string>{"00001||<null>|14/03/2026|2|3", "00002|P0|Sala|14/03/2026|2|0",
                                        "00003|<null>|<null>|14/03/2026|2|10,5"}));
}

// ---------------------------------------------------------------- orders

TEST_F(Pedido, ConfirmacaoDaPreVendaNaTransacaoDoChamador)
{
    // Items of type B become type 1, except the one whose origin was T5, which becomes type 5;
    // type J is not touched. The second case replaces the origin of the converted items, yet the
    // third one still ends as 5, so the type has to be decided from the old origin. Empty
    // arguments leave the header alone: customer 000001 stays, and origin and invoice remain null.
    const struct { const char* origem; const char* nf; const char* cliente; std::vector<std::string> itens;
                   const char* cabecalho; } casos[] = {
        {"", "", "", {"1|<null>", "1|X", "5|T5", "J|<null>"}, "1|<null>|<null>|000001"},
        {"O'1", "123", "000777", {"1|O'1", "1|O'1", "5|O'1", "J|<null>"}, "1|O'1|123|000777"},
    };
    for (const auto& c : casos) {
        // The first case is committed, so its rows would otherwise mix with those of the second.
        mestre->Escrever("delete from MOVI01");
        mestre->Escrever("delete from PEDI01");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, CODFORN) values ('P1', 'B', '000001')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PEDIDOORIGEM) values "
                         "('P1', '01', 'B', 1, '00001', '001', null)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PEDIDOORIGEM) values "
                         "('P1', '01', 'B', 2, '00001', '001', 'X')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PEDIDOORIGEM) values "
                         "('P1', '01', 'B', 3, '00001', '001', 'T5')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PEDIDOORIGEM) values "
                         "('P1', '01', 'J', 4, '00001', '001', null)");
        // The query is bound to this transaction, so the statements of the confirmation run inside
        // it. Until the commit, the outside reader still finds the header as B.
        TIBCTransaction tr(DMMaster->IBServer);
        TIBCQuery q(tr);
        ASSERT_TRUE(dm->Pedi01ConfEncomenda(q, "P1", c.origem, c.nf, c.cliente));
        // Nothing committed: the caller decides.
        EXPECT_EQ(Linhas("select TIPO from PEDI01"), std::vector<std::string>{"B"});
        tr.Commit();
        EXPECT_EQ(Linhas("select TIPO, PEDIDOORIGEM from MOVI01 order by NROITEM"), c.itens);
        EXPECT_EQ(Linhas("select TIPO, PEDIDOORIGEM, NF, CODFORN from PEDI01"), std::vector<std::string>{c.cabecalho});
        EXPECT_EQ(Linhas("select OBSP2 from PEDI01"), std::vector<std::string>{"Venda=Versão 7Kd.Cfm1.2.3.0"});
    }
}

TEST_F(Pedido, ConfirmacaoParaNoPrimeiroComandoQueFalha)
{
    // Provokes a failure halfway. The order already has item 1 of type 1, so turning the B item
    // numbered 1 into type 1 would repeat the key (P1, 1, 1) and the database refuses the
    // statement.
    mestre->EscreverEsquema("alter table MOVI01 add constraint UK_MOVI01_TESTE unique (PEDIDO, TIPO, NROITEM)");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO) values ('P1', 'B')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO) values "
                     "('P1', '01', '1', 1, '00001', '001')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO) values "
                     "('P1', '01', 'B', 1, '00002', '001')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PEDIDOORIGEM) values "
                     "('P1', '01', 'B', 2, '00003', '001', 'T5')");
    TIBCTransaction tr(DMMaster->IBServer);
    TIBCQuery q(tr);
    EXPECT_FALSE(dm->Pedi01ConfEncomenda(q, "P1", "", "", ""));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    // Seen from the caller's transaction: the later statements never ran.
    q.SQL("select TIPO from MOVI01 where NROITEM = 2 union all select TIPO from PEDI01");
    // Read with the caller's own query because an outside reader would show B in either case,
    // nothing having been committed. Item 2 would have become 5 and the header 1. "union all" is
    // needed: a plain union would merge the two equal values into one row.
    q.Open();
    std::vector<std::string> tipos;
    for (; !q.Eof(); q.Next())
        tipos.push_back(q.Fields(0).AsString());
    EXPECT_EQ(tipos, (std::vector<std::string>{"B", "B"}));
    tr.Rollback();
}

// Marking an order as open is stored at once, apart from the caller's transaction. The uncommitted
// P2 is the probe: if the mark committed the caller's work, P2 would appear in the outside read,
// and if it shared the caller's transaction, the rollback would take the mark away. Clearing the
// mark writes null, and an order that does not exist counts as not open, without a message.
TEST_F(Pedido, MarcaDeAbertoNaoMexeNaTransacaoDoChamador)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO) values ('P1', '2')");
    TIBCTransaction tr(DMMaster->IBServer);
    TIBCQuery q(tr);
    q.SQL("insert into PEDI01 (PEDIDO, TIPO) values ('P2', '2')");
    q.ExecSQL();

    EXPECT_TRUE(dm->Pedi01VendaAbrir(q, tr, "P1", true));
    EXPECT_EQ(Linhas("select PEDIDO, DESC2 from PEDI01"), std::vector<std::string>{"P1|1"});
    EXPECT_TRUE(tr.Active());  // the caller's pending work is still its own
    EXPECT_TRUE(dm->VerificaPedi01VendaAberta(DMMaster->Consulta, "P1"));

    tr.Rollback();
    EXPECT_EQ(Linhas("select PEDIDO, DESC2 from PEDI01"), std::vector<std::string>{"P1|1"});

    TIBCTransaction tr2(DMMaster->IBServer);
    TIBCQuery q2(tr2);
    EXPECT_TRUE(dm->Pedi01VendaAbrir(q2, tr2, "P1", false));
    EXPECT_EQ(Linhas("select PEDIDO, DESC2 from PEDI01"), std::vector<std::string>{"P1|<null>"});
    EXPECT_FALSE(dm->VerificaPedi01VendaAberta(DMMaster->Consulta, "P1"));
    EXPECT_FALSE(dm->VerificaPedi01VendaAberta(DMMaster->Consulta, "P9"));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The counterpart of the previous test: here the caller has already changed the order's row in its
// own transaction. The call still returns True, but the outside reader sees the mark only once the
// caller commits, together with the caller's own change; a rollback would lose both.
TEST_F(Pedido, MarcaDeUmPedidoQueOChamadorJaAlterouVaiComOTrabalhoDele)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO) values ('P1', '2')");
    TIBCTransaction tr(DMMaster->IBServer);
    TIBCQuery q(tr);
    q.SQL("update PEDI01 set OBSP1 = 'salvo' where PEDIDO = 'P1'");
    q.ExecSQL();

    // Its own row lock would make a separate write fail: the mark waits for the caller's commit.
    EXPECT_TRUE(dm->Pedi01VendaAbrir(q, tr, "P1", true));
    EXPECT_EQ(Linhas("select DESC2, OBSP1 from PEDI01"), std::vector<std::string>{"<null>|<null>"});
    tr.Commit();
    EXPECT_EQ(Linhas("select DESC2, OBSP1 from PEDI01"), std::vector<std::string>{"1|salvo"});
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(LogsSql().empty());  // the row found held is an answer, not a failure
}

TEST_F(Pedido, ExistenciaEDatasDeContagemVizinhas)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('P1', 'B', '01', '14.03.2026')");
    for (const char* linha : {"'A1', 'A', '01', '01.03.2026'", "'A2', 'A', '01', '10.03.2026'",
                              "'A3', 'A', '01', '20.03.2026'", "'A4', 'A', '02', '05.03.2026'"})
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values (") + linha + ")");

    TIBCQuery& q = DMMaster->Consulta;
    EXPECT_TRUE(dm->ExitePedi01(q, "P1"));
    // The text is compared as one value and names no order. Joined into the statement, its quotes
    // would end the literal and the condition would hold for every row.
    EXPECT_FALSE(dm->ExitePedi01(q, "P1' or '1'='1"));
    EXPECT_TRUE(dm->ExitePedi01Tipo(q, "P1", "B"));
    EXPECT_FALSE(dm->ExitePedi01Tipo(q, "P1", "1"));

    // A date outside the data that stands for "not assigned". The method leaves an output as it
    // was when there is no count on that side, so callers have to give both a starting value.
    const TDateTime nada = EncodeDate(1999, 1, 1);
    // A count on the day itself is the previous one, and the next must be later: for 10/03 the
    // answer is 10/03 and 20/03. The added 0.75 is 18:00 and must not change that. The type B
    // order of 14/03 is there to be skipped; otherwise it would be the next date. One side found
    // is enough for True.
    const struct { const char* loja; TDateTime dia; bool achou; TDateTime anterior, posterior; } casos[] = {
        {"01", EncodeDate(2026, 3, 10), true, EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20)},
        {"01", EncodeDate(2026, 3, 10) + 0.75, true, EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20)},
        {"01", EncodeDate(2026, 3, 25), true, EncodeDate(2026, 3, 20), nada},
        {"01", EncodeDate(2026, 2, 1), true, nada, EncodeDate(2026, 3, 1)},
        {"03", EncodeDate(2026, 3, 10), false, nada, nada},
    };
    for (const auto& c : casos) {
        TDateTime anterior = nada, posterior = nada;
        EXPECT_EQ(dm->Pedi01TpAProxData(c.loja, c.dia, anterior, posterior), c.achou) << c.loja << " " << c.dia;
        EXPECT_EQ(anterior, c.anterior) << c.dia;
        EXPECT_EQ(posterior, c.posterior) << c.dia;
    }
}

TEST_F(Pedido, UltimoItemEUltimoCancelado)
{
    // For P1 the last item is the highest number among the sale kinds 1, B and 7, and the last
    // cancelled one is the lowest among J and Z, so -5 and not -1. An order without items gives 0
    // for both and still succeeds.
    const struct { const char* pedido; const char* itens; int ultimo, cancelado; } casos[] = {
        {"P1", "('1',1),('B',3),('7',2),('J',-1),('Z',-2),('Z',-5)", 3, -5},
        {"P2", "('1',-1),('3',4)", 0, 0},  // a sale item below zero, a cancelled one above it: none
        {"P3", "", 0, 0},
    };
    for (const auto& c : casos) {
        std::string itens = c.itens;
        // Cuts the list into single inserts. For "('B',3)" the part between the brackets is 'B',3:
        // its first three characters are the quoted type, and the number starts at position 4,
        // after the comma. Types must therefore be one character long. An empty list skips the
        // loop.
        for (size_t p = itens.find('('); p != std::string::npos; p = itens.find('(', p + 1)) {
            const size_t fim = itens.find(')', p);
            const std::string par = itens.substr(p + 1, fim - p - 1);
            mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO) values ('" +
                             std::string(c.pedido) + "', '01', " + par.substr(0, 3) + ", " + par.substr(4) +
                             ", '00001', '001')");
        }
        // Starts from 99 so that a result of 0 has to come from the method and not from the
        // initial value.
        int ultimo = 99, cancelado = 99;
        EXPECT_TRUE(dm->Movi01_NroItemUltimo(nullptr, c.pedido, TTipo1, ultimo, cancelado)) << c.pedido;
        EXPECT_EQ(ultimo, c.ultimo) << c.pedido;
        EXPECT_EQ(cancelado, c.cancelado) << c.pedido;
    }
    int ultimo = 99, cancelado = 99;
    // An operation the method does not handle is refused with a message, and the output checked
    // keeps its 99.
    EXPECT_FALSE(dm->Movi01_NroItemUltimo(nullptr, "P1", TTipo2, ultimo, cancelado));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Operação não foi informada!"});
    EXPECT_EQ(ultimo, 99);
}

TEST_F(Pedido, CondicoesDePagamentoPorAreaMarcaEPromocao)
{
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, MARCAO, PROMOCAO) values "
                     "('001', '01', 'A vista', null, null)");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, MARCAO, PROMOCAO) values "
                     "('001', '02', 'Promo', 'N', 'S')");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, MARCAO, PROMOCAO) values "
                     "('002', '01', 'Outra area', 'S', 'N')");
    // Blank area and condition mean no filter, whether empty or a space. For kinds 1 and 2 the
    // shop's promotion setting chooses the side: off leaves out 001/02, on returns it alone, and a
    // null PROMOCAO counts as not promotional. The cash desk flag drops the row whose MARCAO is N
    // but keeps the null one. Rows come ordered by condition and then by area, hence 002/01 before
    // 001/02.
    const struct { const char* area; const char* condicao; const char* tipo; bool caixa; bool promocao;
                   std::vector<std::string> achadas; } casos[] = {
        {"", "", "7", false, true, {"001/01", "002/01", "001/02"}},  // kind 7: no promotion filter
        {"001", "", "7", false, false, {"001/01", "001/02"}},
        {"001", "02", "", false, false, {"001/02"}},
        {" ", " ", "", true, false, {"001/01", "002/01"}},
        {"", "", "1", false, false, {"001/01", "002/01"}},
        {"", "", "2", false, true, {"001/02"}},
        {"0'1", "", "", false, false, {}},
    };
    core::TSqlFDQueryLocal fd(DmMasterFireDAC->ConexaoPrincipal);
    for (const auto& c : casos) {
        vLojaPar_VendaCond01Promocao = c.promocao;
        TIBCQuery& q = DMMaster->Consulta;
        // Both versions return whether something was found and leave their dataset open on the
        // rows, which are read below. The same expectations apply to both, so a change to the
        // filter in one has to be made in the other.
        EXPECT_EQ(Cond01_Consultar(q, c.area, c.condicao, c.tipo, c.caixa), !c.achadas.empty()) << c.area << c.tipo;
        EXPECT_EQ(Cond01_ConsultarFD(*fd, c.area, c.condicao, c.tipo, c.caixa), !c.achadas.empty()) << c.area << c.tipo;
        for (TDataSet* ds : {static_cast<TDataSet*>(&q), static_cast<TDataSet*>(&*fd)}) {
            std::vector<std::string> achadas;
            for (ds->First(); !ds->Eof(); ds->Next())
                achadas.push_back(ds->FieldByName("CODAREA").AsString() + "/" + ds->FieldByName("CONDICAO").AsString());
            EXPECT_EQ(achadas, c.achadas) << c.area << c.tipo;
        }
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Pedido, PerfilWQYNasQuatroPerguntas)
{
    // WQX differs in the last letter alone, which shows that the whole profile name is compared.
    // The first question is the negated one, so it is the one that answers True for the empty
    // profile.
    for (const char* perfil : {"WQY", "WQX", ""}) {
        principal.vEmpresaIni = perfil;
        const bool wqy = std::string(perfil) == "WQY";
        EXPECT_EQ(FrenteDeCaixa_NaoPerfilWQY(), !wqy);
        EXPECT_EQ(FecharVenda_PerfilWQY(), wqy);
        EXPECT_EQ(EncomendasDescItem_PerfilWQY(), wqy);
        EXPECT_EQ(Movi01_PerfilWQY(), wqy);
    }
}

} // namespace uDmPedido_teste
