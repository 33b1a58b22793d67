/*
 * Checks the PAF-ECF records file from its parts up to the screen that asks for it: the rules on
 * the period, the file name, each record type field by field, the complete file with its EAD line,
 * and the messages shown to the user. The database fixture adds supplies, withdrawals and a
 * long-named product to the base station, and the screen fixture builds on it. Data is changed in
 * two ways, PeloPrograma and ForaDoPrograma, and only the second must leave question marks in
 * place of the fill characters of a record. Statements therefore have to go through the right one.
 */
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"
#include "core/bibliotecaArquivoTexto.h"
#include "fiscal/ArquivosPafDeTeste.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "core/bibliotecaData.h"
#include <QDir>
#include <QFile>
#include <fstream>
#include <sstream>

namespace uFrmMenuFiscal_RegistrosDoPafEcf_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

using TCampo = TCampoPaf;
// In the lists given to it, each pair is a field width and the text expected there. Adding up the
// widths gives the offsets of the substr checks further down: in P2 the description starts at 2 +
// 14 + 14 = 30, the unit at 80 and the rate at 89.
constexpr auto Conferir = ConferirCampos;

// The rules are tried in order and the first broken one gives the message. The case that starts
// after the last Z also starts after its own end, yet it gets the message about the Z. The field
// returned is set for the order of the dates and for the missing product; a date past the Z leaves
// it at rpcNenhum.
TEST(RegistrosDoPafEcf_Conferir, RegrasNaOrdem)
{
    const TDateTime z = EncodeDate(2026, 3, 13);
    const struct {
        const char* nome;
        TDateTime ini, fim;
        bool parcial, produtos;
        const char* mensagem;
        TRegistrosDoPafEcfCampo campo;
    } casos[] = {
        {"aceito", z - 12, z, true, true, "", rpcNenhum},
        {"fim depois da última Z", z - 12, z + 1, false, false,
         "Deverá selecionar uma data menor ou igual a data \"13/03/2026\"!", rpcNenhum},
        {"início depois da última Z", z + 1, z, false, false,
         "Deverá selecionar uma data menor ou igual a data \"13/03/2026\"!", rpcNenhum},
        {"início depois do fim", z, z - 1, false, false, "Data inicial maior que data final.", rpcDataIni},
        {"parcial sem produto", z - 1, z, true, false,
         "Para selecionar estoque parcial é necessário escolher pelo menos um produto!", rpcProdutos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TRegistrosDoPafEcfCampo campo = rpcNenhum;
        EXPECT_EQ(RegistrosDoPafEcf_Conferir(c.ini, c.fim, z, c.parcial, c.produtos, campo), c.mensagem);
        EXPECT_EQ(campo, c.campo);
    }
}

// The serial number takes exactly 14 characters between the code and the date. A longer one keeps
// its last 14, so the 18 of BE0123456789012345 lose "BE01"; a shorter one is filled with zeros on
// the right, so EMULADOR gets six. The date follows as day, month and year.
TEST(RegistrosDoPafEcf_Conferir, NomeDoArquivo)
{
    const TDateTime d = EncodeDate(2026, 3, 13);
    EXPECT_EQ(RegistrosDoPafEcf_NomeArquivo("/p/", "080501", "BE0123456789012345", d),
              "/p/08050123456789012345" "13032026.txt");
    EXPECT_EQ(RegistrosDoPafEcf_NomeArquivo("/p/", "080501", "EMULADOR", d), "/p/080501EMULADOR000000" "13032026.txt");
}

class RegistrosDoPafEcf : public ArquivosPaf {
protected:
    void SetUp() override
    {
        // The base station has to exist first, since these rows are added to its tables.
        ArquivosPaf::SetUp();
        // Inserted as the program's own work, so that the records start without marks. S1 is a
        // supply of 50 under document '03', S2 a withdrawal of 20 with no document, and product
        // 00060 has a description of 52 characters, a zero rate and negative stock.
        PeloPrograma({
            "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('01', 'dinheiro')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('03', 'cartao')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, VL_FATU, TPG) values "
            "('S1', '+', '2026-03-13', '01', '130', 50, '03')",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CCF, GNF, VALORTOTAL, CANCELADO, DENOMINACAO, DATA) "
            "values ('S1', 1, '130', '', '7', 50, 'N', 'CN', '2026-03-13 09:30:00')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, VL_FATU) values "
            "('S2', '-', '2026-03-13', '01', '131', 20)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CCF, GNF, VALORTOTAL, CANCELADO, DENOMINACAO, DATA) "
            "values ('S2', 1, '131', '', '8', 20, 'N', 'CN', '2026-03-13 09:40:00')",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, VENDA) values ('00060', "
            "'DESCRICAO DE UM PRODUTO MUITO LONGA QUE PASSA DOS 49', 0, 3)",
            "insert into QTDA01 (CODPROD, NUMERO, LOJA1, DTA_ESTOQUE) values ('00060', '001', -2.5, "
            "'2026-03-01 08:00:00')",
        });
        // The assertion leaves the setup here if the printer's row cannot be opened, before the
        // record builder is created.
        ASSERT_TRUE(core::Sql_Abrir(dm->QryAcEcf, "select * from AC_ECF where CODIGO = 1"));
        registros = std::make_unique<TRegistrosDoPafEcf>(shell::DMMaster->IBServer, checar);
    }
    // Declared before registros, which is built from it, so it is also destroyed after it.
    TAlteradoPeloBanco checar;
    std::unique_ptr<TRegistrosDoPafEcf> registros;
    // The punctuation is deliberate: the records must carry digits only, as in 11222333000181.
    const TPafEcfLoja loja{"11.222.333/0001-81", "110.042.490.114", "COMERCIO DE TESTE LTDA"};
    const TDateTime inicio = EncodeDate(2026, 3, 1), fim = EncodeDate(2026, 3, 13);
};

// The company name is the field that carries the mark. Its 22 characters leave 28 of fill in a
// width of 50, and that fill turns from spaces into question marks once a row has been inserted
// outside the program. The other fields must stay as they were.
TEST_F(RegistrosDoPafEcf, U1MarcaARazaoSoComIncluidoOuApagadoForaDoPrograma)
{
    const std::vector<TCampo> sem = {{2, "U1"}, {14, "11222333000181"}, {14, "110042490114  "}, {14, std::string(14, ' ')},
                                     {50, "COMERCIO DE TESTE LTDA" + std::string(28, ' ')}};
    Conferir(registros->RegistroU1(loja, checar.ExisteIncluidoOuApagadoPeloBanco()), sem);
    ForaDoPrograma("insert into QTDA01 (CODPROD, NUMERO) values ('00060', '009')");
    std::vector<TCampo> com = sem;
    com.back().esperado = "COMERCIO DE TESTE LTDA" + std::string(28, '?');
    Conferir(registros->RegistroU1(loja, checar.ExisteIncluidoOuApagadoPeloBanco()), com);
}

TEST_F(RegistrosDoPafEcf, A2PorTipoDataEMeio)
{
    // Takes the sale's installment out, so that just the coupons of S1 and S2 are left to be
    // grouped. Their values come out in cents over 12 digits: 50 becomes 000000005000.
    PeloPrograma({"delete from RECE01 where PEDIDO = 'P1'"});
    Linhas a2;
    ASSERT_TRUE(registros->RegistrosA2(inicio, fim, a2));
    ASSERT_EQ(a2.size(), 2u);
    // The supply's coupon under its order's payment document; the withdrawal with no document is "DINHEIRO", the
    // sale's installment has a coupon: document type 1.
    Conferir(a2[0], {{2, "A2"}, {8, "20260313"}, {25, "CARTAO" + std::string(19, ' ')}, {1, "2"}, {12, "000000005000"}});
    Conferir(a2[1], {{2, "A2"}, {8, "20260313"}, {25, "DINHEIRO" + std::string(17, ' ')}, {1, "2"},
                     {12, "000000002000"}});
    // Outside the period: none.
    a2.clear();
    // The list is cleared and the period moved past the last movement; having no rows still counts
    // as success, not as a failure.
    ASSERT_TRUE(registros->RegistrosA2(fim + 1, fim + 2, a2));
    EXPECT_TRUE(a2.empty());
}

TEST_F(RegistrosDoPafEcf, A2DaVendaEMarcaDeAuditoria)
{
    // The sale's installment: its coupon is "RV", so only the installment counts (type 1).
    PeloPrograma({"delete from AC_ECF_PEDI01 where PEDIDO in ('S1', 'S2')"});
    Linhas a2;
    ASSERT_TRUE(registros->RegistrosA2(inicio, fim, a2));
    ASSERT_EQ(a2.size(), 1u);
    Conferir(a2[0], {{2, "A2"}, {8, "20260313"}, {25, "DINHEIRO" + std::string(17, ' ')}, {1, "1"},
                     {12, "000000003000"}});
    // Either change, to the order's discount or to the coupon's total, must mark the line. Each is
    // made first by the program and then outside it, so the origin of the change is the only
    // difference.
    const struct {
        const char* nome;
        const char* sql;
    } mudancas[] = {{"desconto do pedido", "update PEDI01 set DESCONTO = 1 where PEDIDO = 'P1'"},
                    {"total do cupom", "update AC_ECF_PEDI01 set VALORTOTAL = 29 where PEDIDO = 'P1'"}};
    for (const auto& m : mudancas) {
        SCOPED_TRACE(m.nome);
        // Empties the audit tables, so that the outside change made by the previous case does not
        // mark the line in this one.
        mestre->EscreverEsquema("delete from AD_GERAL_TEXTO");
        mestre->EscreverEsquema("delete from AD_AC_ECF_PEDI01_NUMERICO");
        PeloPrograma({m.sql});
        a2.clear();
        ASSERT_TRUE(registros->RegistrosA2(inicio, fim, a2));
        // Offset 10 is the payment name, after the 2 of the type and the 8 of the date.
        EXPECT_EQ(a2[0].substr(10, 25), "DINHEIRO" + std::string(17, ' ')) << "the program's own change";
        // Puts both values back through the program. Without this the same statement would write
        // the value already there, and the outside run would change nothing.
        PeloPrograma({"update PEDI01 set DESCONTO = 0 where PEDIDO = 'P1'",
                      "update AC_ECF_PEDI01 set VALORTOTAL = 30 where PEDIDO = 'P1'"});
        ForaDoPrograma(m.sql);
        a2.clear();
        ASSERT_TRUE(registros->RegistrosA2(inicio, fim, a2));
        EXPECT_EQ(a2[0].substr(10, 25), "DINHEIRO" + std::string(17, '?'));
    }
}

TEST_F(RegistrosDoPafEcf, P2CampoACampoEMarcas)
{
    Linhas p2;
    ASSERT_TRUE(registros->RegistrosP2(loja, p2));
    ASSERT_EQ(p2.size(), 2u);
    // The price of 1.5 is written in cents and the rate of 18 as 1800.
    Conferir(p2[0], {{2, "P2"}, {14, "11222333000181"}, {14, "00000000057002"},
                     {50, "CANETA AZUL" + std::string(39, ' ')}, {6, "      "}, {1, "A"}, {1, "T"}, {1, "T"},
                     {4, "1800"}, {12, "000000000150"}});
    // The text is cut at 50 characters, losing the final "49", and a zero rate gives "I" where the
    // pen has "T".
    Conferir(p2[1], {{2, "P2"}, {14, "11222333000181"}, {14, "00000000060001"},
                     {50, "DESCRICAO DE UM PRODUTO MUITO LONGA QUE PASSA DOS "}, {6, "      "}, {1, "A"}, {1, "T"},
                     {1, "I"}, {4, "0000"}, {12, "000000000300"}});
    ForaDoPrograma("update PROD01 set DESCR = 'CANETA AZUL ESCURO' where CODPROD = '00057'");
    // Changes the other product's price and rate but not its description, so that each group of
    // marks can be told apart.
    ForaDoPrograma("update PROD01 set VENDA = 2.5, PRODICM = 12 where CODPROD = '00060'");
    p2.clear();
    ASSERT_TRUE(registros->RegistrosP2(loja, p2));
    // The description marks its own fill and the unit's; not price nor rate.
    EXPECT_EQ(p2[0].substr(30, 50), "CANETA AZUL ESCURO" + std::string(32, '?'));
    EXPECT_EQ(p2[0].substr(80, 6), "??????");
    EXPECT_EQ(p2[0].substr(89, 16), "1800000000000150");
    // The description fills its 50 characters, so there is no fill to replace and it looks the
    // same with or without a mark. The unit is blank, so it shows the mark in full.
    EXPECT_EQ(p2[1].substr(30, 50), "DESCRICAO DE UM PRODUTO MUITO LONGA QUE PASSA DOS ");
    EXPECT_EQ(p2[1].substr(80, 6), "??????");
    // Read it as 4 + 12 characters. The rate of 12 is "120" with one fill on the right, and the
    // price of 2.5 is "250" with nine fills on the left; digits of the value are never replaced.
    EXPECT_EQ(p2[1].substr(89, 16), "120??????????250");
}

TEST_F(RegistrosDoPafEcf, E2EstoqueNaDataEParcial)
{
    // The same moment as the stock date of product 00060, and earlier than the pen's sale.
    const TDateTime data = EncodeDate(2026, 3, 1) + EncodeTime(8, 0, 0);
    Linhas e2;
    // An empty product list means total stock, so both variants come out. Quantities have two
    // decimals and the sign has a field of its own: -2.5 is "-" and 000000250.
    ASSERT_TRUE(registros->RegistrosE2(loja, data, {}, e2));
    ASSERT_EQ(e2.size(), 2u);
    // The sale of 20 after the stock date (which took the current stock to -15) is added back; the variant
    // without movements keeps its stock.
    Conferir(e2[0], {{2, "E2"}, {14, "11222333000181"}, {14, "00000000057002"},
                     {50, "CANETA AZUL" + std::string(39, ' ')}, {6, "      "}, {1, "+"}, {9, "000000500"}});
    Conferir(e2[1], {{2, "E2"}, {14, "11222333000181"}, {14, "00000000060001"},
                     {50, "DESCRICAO DE UM PRODUTO MUITO LONGA QUE PASSA DOS "}, {6, "      "}, {1, "-"},
                     {9, "000000250"}});
    // A stock date after the sale: the current stock.
    e2.clear();
    ASSERT_TRUE(registros->RegistrosE2(loja, EncodeDate(2026, 3, 14), {}, e2));
    // From offset 86 come the sign and the nine digits; -15 is no longer corrected, as the sale is
    // not after this date.
    EXPECT_EQ(e2[0].substr(86, 10), "-000001500");
    ForaDoPrograma("update QTDA01 set LOJA1 = 6 where CODPROD = '00057'");
    e2.clear();
    // A list with one product and variant limits the result to it. The outside change to its stock
    // shows in the blank unit, while the sign and the quantity stay readable.
    ASSERT_TRUE(registros->RegistrosE2(loja, EncodeDate(2026, 3, 14), {{"00057", "002"}}, e2));
    ASSERT_EQ(e2.size(), 1u);
    EXPECT_EQ(e2[0].substr(16, 14), "00000000057002");
    EXPECT_EQ(e2[0].substr(80, 16), "??????+000000600");
}

TEST_F(RegistrosDoPafEcf, E3ImpressoraEMomento)
{
    const TDateTime data = EncodeDate(2026, 3, 1) + EncodeTime(8, 0, 0);
    // The serial number is filled with zeros on the left up to 20, unlike in the file name, where
    // the zeros go on the right. The last two fields are the day and the hour of the moment passed
    // in.
    const std::vector<TCampo> sem = {{2, "E3"}, {20, "000000000000EMULADOR"}, {1, " "}, {7, "ECF-IF "},
                                     {20, "EMULADORA           "}, {20, "MACH 1              "}, {8, "20260301"},
                                     {6, "080000"}};
    Conferir(registros->RegistroE3(data), sem);
    // An outside change to the stock date of one variant is enough to mark this record, although
    // it describes the printer. Index 5 is the model: 6 characters of text and 14 of fill.
    ForaDoPrograma("update QTDA01 set DTA_ESTOQUE = '2026-03-02' where CODPROD = '00060'");
    std::vector<TCampo> com = sem;
    com[5].esperado = "MACH 1??????????????";
    Conferir(registros->RegistroE3(data), com);
}

TEST_F(RegistrosDoPafEcf, ArquivoComUmEadNaUltimaLinha)
{
    TFBibliotecaEcf_MovimentoPorECF movimento(nullptr);
    // The pointer is global and the form is local. Volta is declared after the form and so is
    // destroyed first, clearing the pointer before the form goes away, even when an assertion
    // leaves the test early.
    FBibliotecaEcf_MovimentoPorECF = &movimento;
    struct Volta {
        ~Volta() { FBibliotecaEcf_MovimentoPorECF = nullptr; }
    } volta;
    std::string arquivo, mensagem;
    ASSERT_TRUE(registros->Gravar(nullptr, inicio, fim, {}, arquivo, mensagem)) << mensagem;
    EXPECT_EQ(arquivo, RegistrosDoPafEcf_NomeArquivo(core::Atualizacao_PastaPrograma(), Ecf_CodigoNacional(),
                                                     NUMSERIE_ECF, fim));
    // Read in binary, so that the line endings arrive as they were written.
    std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const Linhas l = LinhasPaf(ss.str());
    ASSERT_GE(l.size(), 8u);
    std::string tipos;
    int ead = 0;
    for (const auto& x : l) {
        // Two letters per line make the order of the records searchable: "E3 R0" proves that the R
        // records come right after E3. The string also serves as the failure message.
        tipos += x.substr(0, 2) + " ";
        ead += x.compare(0, 3, "EAD") == 0;
    }
    EXPECT_EQ(ead, 1) << tipos;
    EXPECT_EQ(l.back().substr(0, 3), "EAD");
    EXPECT_EQ(l.front().substr(0, 2), "U1");
    EXPECT_NE(tipos.find("E3 R0"), std::string::npos) << tipos;
    // The line before the EAD belongs to the printer's movement, so the signature closes both
    // groups of records.
    EXPECT_EQ(l[l.size() - 2].substr(0, 3), "R07") << tipos;
    EXPECT_TRUE(core::ArquivoTexto_EadConferir(arquivo));
    // The movement file read back is gone.
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal(core::Atualizacao_PastaPrograma())))
                    .entryList({"080501*"}).isEmpty());
}

TEST_F(RegistrosDoPafEcf, SemMovimentoPorEcfNaoGravaNada)
{
    // With a silent printer the movement cannot be obtained, and the whole operation must fail
    // without leaving a text file that holds just the first records.
    ecf.NaoResponder();
    std::string arquivo, mensagem;
    EXPECT_FALSE(registros->Gravar(nullptr, inicio, fim, {}, arquivo, mensagem));
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal(core::Atualizacao_PastaPrograma())))
                    .entryList({"*.txt"}).isEmpty());
}

} // namespace uFrmMenuFiscal_RegistrosDoPafEcf_teste

namespace uFrmMenuFiscal_RegistrosDoPafEcf_teste {

// The screen over the same station, its last reduction that of 14.03.2026.
class TelaRegistrosDoPafEcf : public RegistrosDoPafEcf {
protected:
    void SetUp() override
    {
        RegistrosDoPafEcf::SetUp();
        // Done before the screen is created, because the dates it opens with come from the last
        // reduction.
        ecf.ReducaoZ(EncodeDate(2026, 3, 14) + EncodeTime(22, 0, 0));
        tela.reset(NovoForm<TFrmMenuFiscal_RegistrosDoPafEcf>(nullptr));
        tela->Show();
        // Taken from the global instead of being written out again, so the tests compare the
        // screen with the date the station really holds.
        ultimaZ = vEcf_UltimaZ_DataMovimento;
    }
    std::unique_ptr<TFrmMenuFiscal_RegistrosDoPafEcf> tela;
    TDateTime ultimaZ = 0;
};

TEST_F(TelaRegistrosDoPafEcf, AbreNoMesDaUltimaReducaoComEstoqueTotal)
{
    EXPECT_EQ(tela->EdtDataIni->Date(), core::Data_PrimeiroDiaDoMes(ultimaZ));
    EXPECT_EQ(tela->EdtDataFim->Date(), ultimaZ);
    EXPECT_TRUE(tela->rbEstoqueTotal->Checked());
    EXPECT_FALSE(tela->btnFiltroProd01->Enabled());
    // The product filter follows the kind of stock: it is enabled for partial stock and disabled
    // for total.
    tela->rbEstoqueParcial->Checked(true);
    EXPECT_TRUE(tela->btnFiltroProd01->Enabled());
    tela->vProdutos = {{"00057", "002"}};
    tela->LblProduto->Caption("CANETA AZUL");
    // Going back to total stock must drop the chosen products and their label; otherwise an
    // earlier choice would still limit the file.
    tela->rbEstoqueTotal->Checked(true);
    EXPECT_TRUE(tela->vProdutos.empty());
    EXPECT_EQ(tela->LblProduto->Caption(), "");
}

TEST_F(TelaRegistrosDoPafEcf, OkRecusadoMostraARegraEMantemATela)
{
    // The rules of RegistrosDoPafEcf_Conferir seen through the screen. The partial case relies on
    // no product having been chosen in this test.
    const struct {
        const char* nome;
        TDateTime ini, fim;
        bool parcial;
        std::string mensagem;
    } casos[] = {
        {"fim depois da última Z", ultimaZ - 3, ultimaZ + 1, false,
         "Deverá selecionar uma data menor ou igual a data \"" + core::Data_Texto(ultimaZ) + "\"!"},
        {"início depois do fim", ultimaZ, ultimaZ - 1, false, "Data inicial maior que data final."},
        {"parcial sem produto", ultimaZ - 1, ultimaZ, true,
         "Para selecionar estoque parcial é necessário escolher pelo menos um produto!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->EdtDataIni->Date(c.ini);
        tela->EdtDataFim->Date(c.fim);
        (c.parcial ? tela->rbEstoqueParcial : tela->rbEstoqueTotal)->Checked(true);
        // Counted before the click, so that a refusal is proved to show exactly one message, not
        // several.
        const size_t antes = gravador.Caixas().size();
        tela->btnOKClick(nullptr);
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);
        EXPECT_EQ(gravador.Caixas().back().texto, c.mensagem);
        // The button must be usable again after a refusal, since the user corrects the field and
        // presses it once more.
        EXPECT_TRUE(tela->btnOK->Enabled());
    }
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal(core::Atualizacao_PastaPrograma())))
                    .entryList({"*.txt"}).isEmpty());
}

TEST_F(TelaRegistrosDoPafEcf, OkGravaEAvisa)
{
    TFBibliotecaEcf_MovimentoPorECF movimento(nullptr);
    FBibliotecaEcf_MovimentoPorECF = &movimento;
    struct Volta {
        ~Volta() { FBibliotecaEcf_MovimentoPorECF = nullptr; }
    } volta;
    // Nothing is typed first: the opening dates and total stock are valid as they stand, and the
    // end date, equal to the last reduction, is the one in the file name.
    tela->btnOKClick(nullptr);
    const std::string arquivo = RegistrosDoPafEcf_NomeArquivo(core::Atualizacao_PastaPrograma(),
                                                              Ecf_CodigoNacional(), NUMSERIE_ECF, ultimaZ);
    // Stops the test here if no message was shown, as back() on an empty list is undefined.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().back().texto, "O arquivo \r\n\"" + arquivo + "\"\r\n foi criado com sucesso!");
    EXPECT_TRUE(core::ArquivoTexto_EadConferir(arquivo));
    // The button and its panel must both be enabled again once the file is written.
    EXPECT_TRUE(tela->btnOK->Enabled());
    EXPECT_TRUE(tela->pnlBotoes->Enabled());
}

} // namespace uFrmMenuFiscal_RegistrosDoPafEcf_teste
