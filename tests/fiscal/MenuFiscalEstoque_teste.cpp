// The product-table and stock files: each record field by field (position, width, fill, mark), the files over the
// test database with the stock at the stock date, and the PAF-ECF stock date of the day's first fiscal movement.
#include "fiscal/MenuFiscalEstoque.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/ArquivosPafDeTeste.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "fiscal/GanchosFiscal.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "plataforma/windows/Pastas.h"
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

namespace MenuFiscalEstoque_teste {

using namespace fiscal;

const TPafEcfLoja cLoja{"12.345.678/0001-90", "07.123.456/001-23", "COMERCIO DE ARTIGOS DE PAPELARIA E ESCRITORIO ACME LTDA"};

// The field at position (1 = first) and width of a record.
std::string Campo(const std::string& r, int pos, int largura)
{
    return core::TextoCopia(r, pos, largura);
}

// The lines of a text, CR LF apart.
std::vector<std::string> Linhas(const std::string& t)
{
    std::vector<std::string> r;
    size_t i = 0;
    for (size_t j; (j = t.find("\r\n", i)) != std::string::npos; i = j + 2)
        r.push_back(t.substr(i, j - i));
    r.push_back(t.substr(i));
    return r;
}

struct TCampoEsperado {
    int pos, largura;
    std::string valor;
};

void ConferirCampos(const std::string& registro, int tamanho, const std::vector<TCampoEsperado>& campos)
{
    EXPECT_EQ(core::TextoTamanho(registro), tamanho) << registro;
    for (const auto& c : campos)
        EXPECT_EQ(Campo(registro, c.pos, c.largura), c.valor) << "posição " << c.pos;
}

TEST(RegistrosDoEstoque, CabecalhoETrailer)
{
    ConferirCampos(TabProd_RegistroP1(cLoja, false), 94,
                   {{1, 2, "P1"},
                    {3, 14, "12345678000190"},
                    {17, 14, "0712345600123 "},
                    {31, 14, std::string(14, ' ')},
                    {45, 50, "COMERCIO DE ARTIGOS DE PAPELARIA E ESCRITORIO ACM "}});
    EXPECT_EQ(Campo(TabProd_RegistroP1(cLoja, true), 45, 50), "COMERCIO DE ARTIGOS DE PAPELARIA E ESCRITORIO ACM?");
    // A short CNPJ is filled with zeros in front; a long one keeps its first 14 characters.
    EXPECT_EQ(PafEcf_CampoCnpj("1.234/5"), "00000000012345");
    EXPECT_EQ(PafEcf_CampoCnpj("123456789012345678"), "12345678901234");
    ConferirCampos(TabProd_RegistroP9(cLoja, 48), 36, {{1, 2, "P9"}, {31, 6, "000048"}});
    EXPECT_EQ(Campo(TabProd_RegistroP9(cLoja, 1234567), 31, 7), "1234567");
    ConferirCampos(Estoque_RegistroE9(cLoja, 3), 36, {{1, 2, "E9"}, {3, 14, "12345678000190"}, {31, 6, "000003"}});
}

TEST(RegistrosDoEstoque, P2ProdutoSituacaoAliquotaEPreco)
{
    const struct {
        const char* caso;
        Currency icm, venda;
        TTabProdMarcas marcas;
        const char *situacao, *aliquota, *preco;
    } casos[] = {
        {"isento", Currency(), Currency::DeDouble(1234.5), {}, "I", "0000", "000000123450"},
        {"substituição", Currency::DeDouble(0.01), Currency(10), {}, "F", "0000", "000000001000"},
        {"tributado", Currency(7), Currency::DeDouble(0.99), {}, "T", "0700", "000000000099"},
        {"tributado 18", Currency(18), Currency(1), {}, "T", "1800", "000000000100"},
        {"marcado", Currency(18), Currency(1), {false, false, true, true, true}, "?", "180?", "?????????100"},
        {"isento marcado", Currency(), Currency(1), {false, false, false, true, false}, "I", "000?", "000000000100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string r = TabProd_RegistroP2(cLoja, {"57", "2", "CANETA", "UN", c.icm, c.venda}, c.marcas);
        ConferirCampos(r, 105,
                       {{1, 2, "P2"},
                        {3, 14, "12345678000190"},
                        {17, 14, "00000000057002"},
                        {31, 50, core::CompletaEspacosDireita("CANETA", 50)},
                        {81, 6, "UN    "},
                        {87, 1, "A"},
                        {88, 1, "T"},
                        {89, 1, c.situacao},
                        {90, 4, c.aliquota},
                        {94, 12, c.preco}});
    }
    const std::string marcado = TabProd_RegistroP2(
        cLoja, {"00057", "002", std::string(60, 'D'), "PACOTE", Currency(), Currency()}, {true, true, false, false, false});
    EXPECT_EQ(Campo(marcado, 31, 50), std::string(49, 'D') + "?");
    EXPECT_EQ(Campo(marcado, 81, 6), "PACOT?");
}

TEST(RegistrosDoEstoque, E1EE2)
{
    const TEstoqueEcf ecf{"BE0911", "ECF-IF", "MARCA", "MODELO COM MAIS DE DEZENOVE"};
    const TDateTime data = EncodeDate(2026, 3, 14) + EncodeTime(8, 5, 9);
    ConferirCampos(Estoque_RegistroE1(cLoja, false, ecf, false, data), 176,
                   {{1, 2, "E1"},
                    {3, 14, "12345678000190"},
                    {17, 14, "0712345600123 "},
                    {31, 14, std::string(14, ' ')},
                    {95, 20, "00000000000000BE0911"},
                    {115, 1, " "},
                    {116, 7, "ECF-IF "},
                    {123, 20, core::CompletaEspacosDireita("MARCA", 20)},
                    {143, 20, "MODELO COM MAIS DE  "},
                    {163, 8, "20260314"},
                    {171, 6, "080509"}});
    EXPECT_EQ(Campo(Estoque_RegistroE1(cLoja, false, ecf, true, data), 143, 20), "MODELO COM MAIS DE ?");
    const struct {
        Currency estoque;
        const char *sinal, *quantidade;
    } casos[] = {
        {Currency::DeDouble(-2.5), "-", "000000250"},
        {Currency::DeDouble(3.25), "+", "000000325"},
        {Currency(), "+", "000000000"},
        {Currency(12345678), "+", "1234567800"},  // never cut
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quantidade);
        const std::string r = Estoque_RegistroE2(cLoja, {"57", "2", "CANETA", "UN", c.estoque}, {false, true});
        EXPECT_EQ(Campo(r, 1, 2), "E2");
        EXPECT_EQ(Campo(r, 17, 14), "00000000057002");
        EXPECT_EQ(Campo(r, 81, 6), "UN???\?");
        EXPECT_EQ(Campo(r, 87, 1), c.sinal);
        EXPECT_EQ(Campo(r, 88, 20), c.quantidade);
    }
}

// Store 01 with two variants of a pen and a notebook; stock stamped on 13.03.2026; a sale of 1 and a return of 2
// of the pen's first variant on the 14th.
class ArquivosDoEstoque : public EcfComBanco {
protected:
    void SetUp() override
    {
        EcfComBanco::SetUp();
        mestre->Escrever("update or insert into LOJA01 (CODLOJA, DESCLOJA, RAZAO_SOCIAL, CNPJ, INSCR) values "
                         "('01', 'LOJA', 'ACME LTDA', '12.345.678/0001-90', '0712345600123') matching (CODLOJA)");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, UN, VENDA, PRODICM) values ('00057', 'CANETA', 'U', 1234.5, 18)");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, UN, VENDA, PRODICM) values ('00058', 'BLOCO', 'U', 2, 0)");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1, DTA_ESTOQUE) values ('00057', '001', 10, '2026-03-13 08:00:00')");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1, DTA_ESTOQUE) values ('00057', '002', -2.5, '2026-03-13 08:00:00')");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1, DTA_ESTOQUE) values ('00058', '001', 1, '2026-03-13 08:00:00')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE) values "
                         "('P1', '01', '1', '00057', '001', '2026-03-14', 1)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE) values "
                         "('P2', '01', '5', '00057', '001', '2026-03-14', 2)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE) values "
                         "('P3', '02', '1', '00057', '001', '2026-03-14', 7)");  // another store's
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE) values "
                         "('P0', '01', '1', '00057', '001', '2026-03-11', 9)");  // before the stock date
    }
};;

TEST_F(ArquivosDoEstoque, TabelaDeProdutosEEstoqueNaDataDoEstoque)
{
    std::string tab;
    ASSERT_TRUE(TabProd_Texto(shell::DMMaster->IBServer, {}, tab));
    const auto p = Linhas(tab);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].substr(0, 2), "P1");
    // Ordered by description, code and variant.
    EXPECT_EQ(Campo(p[1], 17, 14), "00000000058001");
    EXPECT_EQ(Campo(p[2], 17, 14), "00000000057001");
    EXPECT_EQ(Campo(p[3], 17, 14), "00000000057002");
    EXPECT_EQ(Campo(p[2], 89, 17), "T1800000000123450");
    EXPECT_EQ(p[4], "P9123456780001900712345600123 000003");

    TDateTime data = 0;
    ASSERT_TRUE(Estoque_DataLer(shell::DMMaster->IBServer, data));
    std::string est;
    ASSERT_TRUE(Estoque_Texto(shell::DMMaster->IBServer, {}, {"EMULADOR", "ECF-IF", "M", "MACH 1"}, data, {}, est));
    const auto e = Linhas(est);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(Campo(e[0], 163, 14), "20260313080000");
    // The moves' own triggers left 10 - 9 - 1 + 2 = 2 in the store; the sale of the 14th added back and its
    // return taken back give the 1 of the stock date, the sale of the 11th staying out.
    EXPECT_EQ(Ler("select LOJA1 from QTDA01 where CODPROD = '00057' and NUMERO = '001'"),
              std::vector<std::string>{"2"});
    EXPECT_EQ(Campo(e[2], 17, 14), "00000000057001");
    EXPECT_EQ(Campo(e[2], 87, 10), "+000000100");
    EXPECT_EQ(Campo(e[3], 87, 10), "-000000250");
    EXPECT_EQ(e[4].substr(30), "000003");

    // Only the chosen variants, bound as keys.
    std::string parcial;
    ASSERT_TRUE(Estoque_Texto(shell::DMMaster->IBServer, {}, {}, data, {{"00057", "002"}, {"00058", "001"}}, parcial));
    const auto pe = Linhas(parcial);
    ASSERT_EQ(pe.size(), 4u);
    EXPECT_EQ(Campo(pe[1], 17, 14), "00000000058001");
    EXPECT_EQ(Campo(pe[2], 17, 14), "00000000057002");
    EXPECT_EQ(pe[3].substr(30), "000002");
}

TEST_F(ArquivosDoEstoque, MarcasPerguntadasPorCampo)
{
    TEstoqueVerificacoes v;
    v.IncluidoOuApagado = [] { return true; };
    // The pen's price and the notebook's tax situation were changed outside the program.
    v.Prod01 = [](const std::string& codprod, const std::string& campo) {
        return (codprod == "00057" && campo == "Venda") || (codprod == "00058" && campo == "Sit_Trib");
    };
    v.Qtda01Estoque = [](const std::string& codprod, const std::string& numero) {
        return codprod == "00057" && numero == "002";
    };
    std::string tab;
    ASSERT_TRUE(TabProd_Texto(shell::DMMaster->IBServer, v, tab));
    const auto p = Linhas(tab);
    EXPECT_EQ(Campo(p[0], 94, 1), "?");
    // A changed field marks the unit too: the first true check of its list decides.
    // An empty unit abbreviation is all mark.
    EXPECT_EQ(Campo(p[1], 81, 6), "??????");
    EXPECT_EQ(Campo(p[1], 89, 1), "?");
    EXPECT_EQ(Campo(p[2], 94, 12), "??????123450");
    std::string est;
    ASSERT_TRUE(Estoque_Texto(shell::DMMaster->IBServer, v, {}, EncodeDate(2026, 3, 13), {}, est));
    const auto e = Linhas(est);
    EXPECT_EQ(Campo(e[2], 81, 6), "      ");  // the price takes no part in E2
    EXPECT_EQ(Campo(e[3], 81, 6), "??????");
}

TEST_F(ArquivosDoEstoque, DataDoEstoqueSoNoPrimeiroMovimentoDoDia)
{
    shell::vCodUsr = 7;
    const auto datas = [&] { return Ler("select distinct DTA_ESTOQUE, COD_USR from QTDA01"); };
    const std::vector<std::string> antes = datas();
    // Outside the homologation nothing is stamped.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('A1', '1', '2026-03-14', '01')");
    EXPECT_TRUE(PafEcf_AtualizaEstoque(nullptr));
    EXPECT_EQ(datas(), antes);
    Homologado(true);
    EXPECT_TRUE(PafEcf_AtualizaEstoque(nullptr));
    const auto depois = datas();
    ASSERT_EQ(depois.size(), 1u);
    EXPECT_NE(depois, antes);
    EXPECT_EQ(depois[0].substr(depois[0].find('|')), "|7");
    // The second movement of the day changes nothing.
    mestre->Escrever("update QTDA01 set DTA_ESTOQUE = '2026-03-01 10:00:00'");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('A2', '=', '2026-03-14', '01')");
    EXPECT_TRUE(PafEcf_AtualizaEstoque(nullptr));
    EXPECT_EQ(Ler("select count(*) from QTDA01 where DTA_ESTOQUE = '2026-03-01 10:00:00'"),
              std::vector<std::string>{"3"});
}

// The menu's files on the station of the PAF-ECF files, the checks of outside changes answering for real.
class MenuEstoque : public ArquivosPaf {
protected:
    std::vector<std::string> Arquivo(const char* pNome)
    {
        std::ifstream in(CaminhoReal(std::string("C:\\Mervan\\Programa\\") + pNome), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return Linhas(ss.str());
    }
};

TEST_F(MenuEstoque, ArquivosAssinadosComAsMarcasDasMudancasDeFora)
{
    ecf.ReducaoZ(EncodeDate(2026, 3, 13) + EncodeTime(22, 0, 0));
    ASSERT_TRUE(core::Sql_Abrir(dm->QryAcEcf, "select * from AC_ECF where CODIGO = 1"));
    for (int i = 0; i < 4; ++i)
        gravador.Responder(core::tmbNao);
    TFrmMenuFiscal f(nullptr);
    f.SpeedButton6Click(nullptr);
    auto p = Arquivo("TabProd.txt");
    ASSERT_EQ(p.size(), 4u);  // P1, P2, P9, EAD
    EXPECT_EQ(Campo(p[0], 94, 1), " ");
    EXPECT_EQ(Campo(p[1], 17, 14), "00000000057002");
    EXPECT_EQ(Campo(p[1], 94, 12), "000000000150");
    EXPECT_EQ(p[3].substr(0, 3), "EAD");
    ForaDoPrograma("update PROD01 set VENDA = 2 where CODPROD = '00057'");
    ForaDoPrograma("insert into PROD01 (CODPROD, DESCR) values ('00090', 'SEM ESTOQUE')");
    f.SpeedButton6Click(nullptr);
    p = Arquivo("TabProd.txt");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(Campo(p[0], 94, 1), "?");
    EXPECT_EQ(Campo(p[1], 94, 12), "?????????200");

    f.RgEstoqueTotOuParc->ItemIndex(1);
    f.vEstoqueProdutos = {{"00057", "002"}};
    f.BtnEstoqueOkClick(nullptr);
    auto e = Arquivo("Estoque.txt");
    ASSERT_EQ(e.size(), 4u);  // E1, E2, E9, EAD
    EXPECT_EQ(Campo(e[0], 143, 20), core::CompletaEspacosDireita("MACH 1", 20));
    EXPECT_EQ(Campo(e[0], 163, 14), "20260301080000");
    EXPECT_EQ(Campo(e[1], 17, 14), "00000000057002");
    EXPECT_EQ(Campo(e[1], 81, 6), core::CompletaEspacosDireita(Campo(e[1], 81, 5), 6));
    EXPECT_EQ(e[2].substr(30), "000001");
    EXPECT_NE(f.Memo1->Lines().Text().find("Q.CODPROD = :CP0"), std::string::npos);
    // The store's stock and the stock date changed outside the program: the unit and the model carry the mark.
    ForaDoPrograma("update QTDA01 set LOJA1 = 7, DTA_ESTOQUE = '2026-03-02 09:00:00'");
    f.BtnEstoqueOkClick(nullptr);
    e = Arquivo("Estoque.txt");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(Campo(e[0], 143, 20), core::CompletaCaractere("MACH 1", "D", "?", 20));
    EXPECT_EQ(Campo(e[0], 163, 14), "20260302090000");
    EXPECT_EQ(Campo(e[1], 86, 1), "?");
}

} // namespace MenuFiscalEstoque_teste
