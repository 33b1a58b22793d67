/*
 * Checks the fixed-width text that the host builds for one fiscal printer over a period, first its
 * field helpers, then the lines, then the signed file written by RelMoviECF. SetUp lays more rows
 * over those of ArquivosPaf, opens printer 1 and makes the host; the fixture tests then change
 * rows or settings and ask for the text again. Rows written through PeloPrograma leave the model
 * in a line filled with blanks, while a change through ForaDoPrograma fills it with question marks
 * in the lines that depend on the row. Several tests therefore look only at the model column.
 */
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/ArquivosPafDeTeste.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include <QFile>
#include <fstream>
#include <sstream>

namespace bibliotecaEcf_MovimentoPorECF_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

using TCampo = TCampoPaf;
constexpr auto Conferir = ConferirCampos;
constexpr auto Partir = LinhasPaf;

TEST(MovimentoPorECF_Campos, TotalizadorDaAliquota)
{
    // Each code is seven characters wide. A rate of 0 gives In, 0.01 gives Fn, and the tested
    // rates between 0.02 and 6.99 give Nn. From 7 on the code is 00T and the rate in hundredths on
    // four digits, with further decimals cut: 18.009 becomes 1800, the same as 18.
    const struct {
        const char* aliquota;
        const char* totalizador;
    } casos[] = {{"0", "In     "},   {"0.01", "Fn     "}, {"0.02", "Nn     "}, {"6.99", "Nn     "},
                 {"7", "00T0700"},   {"17", "00T1700"},   {"18", "00T1800"},   {"18.009", "00T1800"}};
    for (const auto& c : casos)
        EXPECT_EQ(MovimentoPorECF_Totalizador(Currency::DeDouble(std::stod(c.aliquota))), c.totalizador) << c.aliquota;
}

TEST(MovimentoPorECF_Campos, CentavosModeloENome)
{
    // The amount comes out in cents without rounding to a whole number, so 0.125 keeps its
    // fraction as 12.5 and the text may hold a decimal point.
    EXPECT_EQ(MovimentoPorECF_Centavos(Currency::DeDouble(30)), "3000");
    EXPECT_EQ(MovimentoPorECF_Centavos(Currency::DeDouble(2.5)), "250");
    EXPECT_EQ(MovimentoPorECF_Centavos(Currency::DeDouble(0.125)), "12.5");
    EXPECT_EQ(MovimentoPorECF_Centavos(Currency()), "0");
    // The model fills 20 places, and the last one belongs to the filler. MODELO DE VINTE CHAR has
    // exactly 20 characters, so its final R gives way to a blank or a question mark; without that,
    // a name of full width could not show the mark.
    EXPECT_EQ(MovimentoPorECF_Modelo("MODELO1234", true), "MODELO1234??????????");
    EXPECT_EQ(MovimentoPorECF_Modelo("MODELO1234", false), "MODELO1234          ");
    EXPECT_EQ(MovimentoPorECF_Modelo("MODELO DE VINTE CHAR", false), "MODELO DE VINTE CHA ");
    EXPECT_EQ(MovimentoPorECF_Modelo("MODELO DE VINTE CHAR", true), "MODELO DE VINTE CHA?");
    // The name joins 080501, the last 14 characters of the serial and a date. When start and end
    // fall on one day, that day is used and the hour does not count, as d13 + 0.5 shows; with two
    // different days the date is that of hoje, 20 March.
    const TDateTime d13 = EncodeDate(2026, 3, 13), d14 = EncodeDate(2026, 3, 14), hoje = EncodeDate(2026, 3, 20);
    EXPECT_EQ(MovimentoPorECF_NomeArquivo("/p/", "000000000000EMULADOR", d13, d13 + 0.5, hoje),
              "/p/080501000000EMULADOR13032026.txt");
    EXPECT_EQ(MovimentoPorECF_NomeArquivo("/p/", "000000000000EMULADOR", d13, d14, hoje),
              "/p/080501000000EMULADOR20032026.txt");
}

// Fixture for printer 1 over three days. The base rows already hold sale P1 and the printer day of
// 13 March; the rows added here bring in the special cases and the rows that must stay out of the
// text.
class MovimentoPorECF : public ArquivosPaf {
protected:
    void SetUp() override
    {
        // The base goes first, because the statements below update and extend its sale P1.
        ArquivosPaf::SetUp();
        // The empty CRZ on 12 March, the second printer and store 02 test what is left out. P1
        // gets a DESCONTO of -2.5, so its R04 line reads 27.50 plus 2.50 gives 30.00. The item of
        // TIPO 2 is a cancelled one. S1, Z1 and G1 are told apart by the TIPO of PEDI01, and their
        // CPF column holds a time, which R06 prints for S1 and G1: 11:40 becomes 114000. P2 gets
        // no AC_ECF_PEDI01 row here.
        PeloPrograma({
            "insert into AC_ECF_DIA (CODIGO, DATAMOV, CRZ) values (1, '2026-03-12', '')",
            "insert into AC_ECF_DIA (CODIGO, DATAMOV, DATARED_Z, HORARED_Z, CRZ, COO, CRO, VENDABRUTADIARIA) "
            "values (1, '2026-03-14', '2026-03-14', '2026-03-14 21:30:05', '11', '140', '1', 40)",
            "insert into AC_ECF_DIA_DETALHE (CODIGO, DATAMOV, TOTALIZADORPARCIAL, VALORACUMULADO) values "
            "(1, '2026-03-14', '01T1800', 40.5)",
            // Another station's printer on the same days.
            "insert into AC_ECF (CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, CNPJ_LOJA, IE_LOJA) "
            "values (2, 'OUTRA', 'X', 'SERIE2', 2, 'ECF-IF', '11222333000181', '1')",
            "insert into AC_ECF_DIA (CODIGO, DATAMOV, CRZ, COO, CRO) values (2, '2026-03-13', '99', '9', '9')",
            "insert into AC_ECF_DIA_DETALHE (CODIGO, DATAMOV, TOTALIZADORPARCIAL, VALORACUMULADO) values "
            "(2, '2026-03-13', 'In', 1)",
            "insert into CLIE01 (CODCLIE, NOME, CPF, CGC, FRETEPORCONTA) values ('000001', 'MARIA DA SILVA', '', "
            "'12345678000195', 'N')",
            "update PEDI01 set CODFORN = '000001', DESCONTO = -2.5 where PEDIDO = 'P1'",
            "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('01', 'dinheiro')",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, ICMI) values ('00058', 'LAPIS', 0.01, 0.01)",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, ICMI) values ('00059', 'BORRACHA', 0, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '1', '00058', '001', 1, 2)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '2', '00059', '001', 2.5, 0.99)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF) values ('P2', '1', '2026-03-14', '01', '119')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P2', '01', '1', '00058', '001', 1, 2)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, VL_FATU, CPF) values "
            "('S1', '+', '2026-03-13', '01', '130', 50, '09:30')",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CCF, GNF, VALORTOTAL, CANCELADO, DENOMINACAO) "
            "values ('S1', 1, '130', '', '7', 50, 'N', 'CN')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, VL_FATU, CPF) values "
            "('Z1', 'Z', '2026-03-13', '01', '131', 20, '09:40')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, OBS, CPF) values "
            "('G1', '=', '2026-03-13', '01', '132', 'MEIOS DE PAGTO', '11:40')",
            // Another store's sale.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF) values ('P9', '1', '2026-03-13', '02', '500')",
        });
        // Puts the row of printer 1 in the shared query; the lines expected below are for that
        // printer alone. A failed ASSERT in SetUp keeps the test body from running, so no test
        // meets a null host.
        ASSERT_TRUE(core::Sql_Abrir(dm->QryAcEcf, "select * from AC_ECF where CODIGO = 1"));
        host.reset(NovoForm<TFBibliotecaEcf_MovimentoPorECF>(nullptr));
    }
    // Builds the text for the three days anew on each call, so changes made after SetUp show up in
    // it.
    Linhas Texto() { return Partir(host->Texto(inicio, fim)); }
    // Keeps the lines whose first three characters equal t, in the order of the text, so index 0
    // is the first line of that type.
    Linhas Tipo(const Linhas& l, const std::string& t)
    {
        Linhas r;
        for (const auto& x : l)
            if (x.compare(0, 3, t) == 0)
                r.push_back(x);
        return r;
    }
    // The serial is EMULADOR filled with zeros on the left up to 20 characters. The model is MACH
    // 1 filled on the right up to 20, with blanks in an unchanged line and question marks in a
    // marked one.
    static inline const std::string serie = "000000000000EMULADOR", modelo = "MACH 1              ",
                                    marcado = "MACH 1??????????????";
    const TDateTime inicio = EncodeDate(2026, 3, 12), fim = EncodeDate(2026, 3, 14);
    std::unique_ptr<TFBibliotecaEcf_MovimentoPorECF> host;
};

TEST_F(MovimentoPorECF, RegistrosCampoACampo)
{
    const Linhas l = Texto();
    Linhas tipos;
    for (const auto& x : l)
        tipos.push_back(x.substr(0, 3));
    // Lines come grouped by type, not by day or sale. P1 alone gives an R04 line, while R05 has
    // the three items of P1 and the one of P2.
    EXPECT_EQ(tipos, (Linhas{"R01", "R02", "R02", "R03", "R03", "R04", "R05", "R05", "R05", "R05", "R06", "R06",
                             "R06", "R07", "R07"}));
    ASSERT_EQ(l.size(), tipos.size());
    // Each pair is the width and the text of one field, from left to right. A field added before
    // the model also moves the offsets 51 and 24 that the later tests use to cut it out.
    Conferir(l[0], {{3, "R01"}, {20, serie}, {1, " "}, {7, "ECF-IF "}, {20, "EMULADORA           "}, {20, modelo},
                    {10, "0001.00.01"}, {8, "20100609"}, {6, "085001"}, {3, "001"}, {14, "11222333000181"},
                    {14, "  110042490114"},
                    {14, core::CompletaEspacos(core::LimpaCnpj(SoftwareHouse_Cnpj()), "D", 14)},
                    {14, std::string(14, '0')}, {14, std::string(14, '0')},
                    {40, core::CompletaEspacos(SoftwareHouse_RazaoSocial(), "D", 40)},
                    {40, core::CompletaEspacos(vPafEcf_Nome, "D", 40)}, {10, "1.2.3.0   "},
                    {32, core::CompletaEspacos(MD5, "D", 32)}, {8, "20260312"}, {8, "20260314"}, {4, "2223"}});
    // The day without CRZ gives no line; the other printer's day none either.
    Conferir(l[1], {{3, "R02"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000010"}, {6, "000120"},
                    {6, "000001"}, {8, "20260313"}, {8, "20260313"}, {6, "220000"}, {14, "00000000003000"}, {1, "N"}});
    // Follows the row of 14 March from SetUp: CRZ 11, COO 140 and CRO 1 are filled with zeros to
    // six digits, 21:30:05 loses its colons, and the gross 40 becomes 4000 cents on 14 digits.
    Conferir(l[2], {{3, "R02"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000011"}, {6, "000140"},
                    {6, "000001"}, {8, "20260314"}, {8, "20260314"}, {6, "213005"}, {14, "00000000004000"}, {1, "N"}});
    // Each totalizer line carries the CRZ of its own day.
    Conferir(l[3], {{3, "R03"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000010"}, {7, "01T1800"},
                    {13, "0000000003000"}});
    // 40.5 becomes 4050 cents on 13 digits, one digit fewer than the amount in R02.
    Conferir(l[4], {{3, "R03"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000011"}, {7, "01T1800"},
                    {13, "0000000004050"}});
    // A discount of -2.50 is a surcharge.
    Conferir(l[5], {{3, "R04"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000000"}, {6, "000118"},
                    {8, "20260313"}, {14, "00000000002750"}, {13, "0000000000000"}, {1, "V"},
                    {13, "0000000000250"}, {1, "V"}, {14, "00000000003000"}, {1, "N"}, {13, std::string(13, '0')},
                    {1, " "}, {40, core::CompletaEspacos("MARIA DA SILVA", "D", 40)}, {14, "12345678000195"}});
    // The seven fields that close an R05 line are the same for the four items, so they are kept
    // once.
    const std::vector<TCampo> fimR05 = {{7, "0000000"}, {13, std::string(13, '0')}, {13, std::string(13, '0')},
                                        {1, "T"}, {1, "T"}, {1, "3"}, {1, "2"}};
    // Builds the fields of one R05 line from the nine that differ. The arguments must arrive at
    // their full width, apart from descr, which is filled to 100 here.
    auto r05 = [&](const std::string& nf, const std::string& item, const std::string& codigo,
                   const std::string& descr, const std::string& qtd, const std::string& preco,
                   const std::string& total, const std::string& totalizador, const std::string& cancelado) {
        std::vector<TCampo> c = {{3, "R05"},
                                 {20, serie},
                                 {1, " "},
                                 {20, modelo},
                                 {2, "01"},
                                 {6, "000000"},
                                 {6, nf},
                                 {3, item},
                                 {14, codigo},
                                 {100, core::CompletaEspacos(descr, "D", 100)},
                                 {7, qtd},
                                 {3, "UN "},
                                 {8, preco},
                                 {8, "00000000"},
                                 {8, "00000000"},
                                 {14, total},
                                 {7, totalizador},
                                 {1, cancelado}};
        c.insert(c.end(), fimR05.begin(), fimR05.end());
        return c;
    };
    // The product code is CODPROD followed by NUMERO, 00057 and 002. The quantity 20 has three
    // decimals (0020000) and the price 1.50 has two (00000150), which gives a total of 30.00.
    Conferir(l[6], r05("000118", "001", "00057002      ", "CANETA AZUL", "0020000", "00000150", "00000000003000",
                       "00T1800", "N"));
    // The PRODICM of 0.01 selects the totalizer Fn.
    Conferir(l[7], r05("000118", "002", "00058001      ", "LAPIS", "0001000", "00000200", "00000000000200",
                       "Fn     ", "N"));
    // 2.5 times 0.99 is 2.475, and the total is cut to 2.47, not rounded to 2.48. TIPO 2 turns the
    // flag to S, but the item stays in the text and keeps its number.
    Conferir(l[8], r05("000118", "003", "00059001      ", "BORRACHA", "0002500", "00000099", "00000000000247",
                       "In     ", "S"));
    // P2 is another coupon, so its item number begins again at 001.
    Conferir(l[9], r05("000119", "001", "00058001      ", "LAPIS", "0001000", "00000200", "00000000000200",
                       "Fn     ", "N"));
    // The management report, the card receipt of P1's installment and the supply; never the cancelled sale Z1.
    Conferir(l[10], {{3, "R06"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000132"}, {6, "000000"},
                     {6, "000000"}, {4, "0000"}, {0, ""}, {8, "20260313"}, {6, "114000"}});
    // CC fills the two-character denomination. In the report line before it that field has no
    // width at all, so that line is two characters shorter and its date starts two places earlier.
    Conferir(l[11], {{3, "R06"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000119"}, {6, "000005"},
                     {6, "000000"}, {4, "0007"}, {2, "CC"}, {8, "20260313"}, {6, "101600"}});
    // The supply S1 takes GNF 7 and CN from its AC_ECF_PEDI01 row, and the hour from the 09:30 in
    // its CPF column.
    Conferir(l[12], {{3, "R06"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000130"}, {6, "000007"},
                     {6, "000000"}, {4, "0000"}, {2, "CN"}, {8, "20260313"}, {6, "093000"}});
    // The description stored as dinheiro is printed in capitals and filled to 15 characters; 30.00
    // becomes 3000 cents.
    Conferir(l[13], {{3, "R07"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000119"}, {6, "000000"},
                     {6, "000005"}, {15, "DINHEIRO       "}, {13, "0000000003000"}, {1, "N"}, {13, std::string(13, '0')}});
    // A supply prints the word Suprimento where a payment has its description, with the 50 as 5000
    // cents.
    Conferir(l[14], {{3, "R07"}, {20, serie}, {1, " "}, {20, modelo}, {2, "01"}, {6, "000130"}, {6, "000000"},
                     {6, "000007"}, {15, "Suprimento     "}, {13, "0000000005000"}, {1, "N"}, {13, std::string(13, '0')}});
}

TEST_F(MovimentoPorECF, MudancasForaDoProgramaMarcamSoSuasLinhas)
{
    // Changing the CRZ of the day marks its R02 line and its R03 line as well: R03 prints the CRZ
    // of that day, so it is marked although its own detail row is untouched.
    ForaDoPrograma("update AC_ECF_DIA set CRZ = '12' where CODIGO = 1 and DATAMOV = '2026-03-14'");
    // Only the LAPIS item of P1 changes. P2 sells the same product, and its line r05[3] must stay
    // unmarked.
    ForaDoPrograma("update MOVI01 set PRECO = 2.1 where PEDIDO = 'P1' and CODPROD = '00058'");
    // The receipts stand behind both the CC line of R06 and the DINHEIRO line of R07, so one
    // change marks the two, while the lines of the supply stay plain.
    ForaDoPrograma("update AC_ECF_RECE01 set GNF = '6'");
    const Linhas l = Texto();
    // In these types the model starts at 24, after 3 characters of type, 20 of serial and 1 blank.
    auto modeloDe = [](const std::string& linha) { return linha.substr(24, 20); };
    const Linhas r02 = Tipo(l, "R02"), r03 = Tipo(l, "R03"), r05 = Tipo(l, "R05"), r06 = Tipo(l, "R06"),
                 r07 = Tipo(l, "R07");
    // In R01 the model comes later, at 3 + 20 + 1 + 7 + 20 = 51. It is unmarked because the AC_ECF
    // row was not changed.
    EXPECT_EQ(Tipo(l, "R01")[0].substr(51, 20), modelo);
    ASSERT_EQ(r02.size(), 2u);
    EXPECT_EQ(modeloDe(r02[0]), modelo);
    EXPECT_EQ(modeloDe(r02[1]), marcado);
    ASSERT_EQ(r03.size(), 2u);
    EXPECT_EQ(modeloDe(r03[0]), modelo);
    EXPECT_EQ(modeloDe(r03[1]), marcado);
    ASSERT_EQ(r05.size(), 4u);
    EXPECT_EQ((Linhas{modeloDe(r05[0]), modeloDe(r05[1]), modeloDe(r05[2]), modeloDe(r05[3])}),
              (Linhas{modelo, marcado, modelo, modelo}));
    ASSERT_EQ(r06.size(), 3u);
    EXPECT_EQ((Linhas{modeloDe(r06[0]), modeloDe(r06[1]), modeloDe(r06[2])}), (Linhas{modelo, marcado, modelo}));
    ASSERT_EQ(r07.size(), 2u);
    EXPECT_EQ(modeloDe(r07[0]), marcado);
    EXPECT_EQ(modeloDe(r07[1]), modelo);
}

TEST_F(MovimentoPorECF, SerieDaImpressoraAlteradaMarcaTodasAsLinhas)
{
    // The printer's own row stands behind the whole text, so a change in it marks each line and
    // not just R01.
    ForaDoPrograma("update AC_ECF set NUM_FABRICACAO = 'EMULADOR2' where CODIGO = 1");
    for (const auto& linha : Texto())
        EXPECT_EQ(linha.substr(linha.compare(0, 3, "R01") == 0 ? 51 : 24, 20), marcado) << linha.substr(0, 3);
}

TEST_F(MovimentoPorECF, ModeloInstaladoDiferenteMarcaR01ER02)
{
    // No row changes here: only the installed model differs from the MACH 1 in the database. That
    // marks R01 and R02, while R04 stays plain.
    MODELO_ECF = "MACH 2";
    const Linhas l = Texto();
    EXPECT_EQ(Tipo(l, "R01")[0].substr(51, 20), marcado);
    EXPECT_EQ(Tipo(l, "R02")[0].substr(24, 20), marcado);
    EXPECT_EQ(Tipo(l, "R04")[0].substr(24, 20), modelo);
}

TEST_F(MovimentoPorECF, PeriodoSemDiaNemVendas)
{
    // With no printer day and no sale the text is still not empty, as the R01 line remains.
    const Linhas l = Partir(host->Texto(EncodeDate(2026, 4, 1), EncodeDate(2026, 4, 2)));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].substr(0, 3), "R01");
}

TEST_F(MovimentoPorECF, NfQueNaoENumeroNaoGeraArquivo)
{
    // The change goes through PeloPrograma, so the run fails on the NF itself: A1 cannot become
    // the six-digit number the lines print.
    PeloPrograma({"update PEDI01 set NF = 'A1' where PEDIDO = 'P2'"});
    // The leftover name gives the check below something to detect: a failed run must clear it, or
    // a caller would take the earlier file for the new one.
    host->vNomeDoArquivo = "antigo.txt";
    EXPECT_ANY_THROW(host->RelMoviECF(nullptr, inicio, fim, true));
    // The shared query must be closed even though an exception left the method half way.
    EXPECT_FALSE(shell::DMMaster->Consulta.Active());
    EXPECT_EQ(host->vNomeDoArquivo, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(
        CaminhoReal(core::Atualizacao_PastaPrograma() + "080501000000EMULADOR14032026.txt"))));
}

TEST_F(MovimentoPorECF, ArquivoGravadoEAssinado)
{
    host->vNomeDoArquivo = "antigo.txt";
    // Start and end are the same day, so the file name carries 13032026 whatever today is.
    host->RelMoviECF(nullptr, EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 13), false);
    ASSERT_EQ(vEcf_Retorno, 1);
    const std::string nome = core::Atualizacao_PastaPrograma() + "080501000000EMULADOR13032026.txt";
    EXPECT_EQ(host->vNomeDoArquivo, nome);
    // Binary mode leaves the line ends as they were written.
    std::ifstream f(CaminhoReal(nome), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const Linhas l = Partir(ss.str());
    // The checks below index from the end, so the test stops here when there are too few lines.
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l.front().substr(0, 3), "R01");
    // EAD must be the last line, right after the final R07, and the check of the whole file
    // further down must accept it.
    EXPECT_EQ(l.back().substr(0, 3), "EAD");
    EXPECT_EQ(l[l.size() - 2].substr(0, 3), "R07");
    EXPECT_TRUE(core::ArquivoTexto_EadConferir(nome));
    EXPECT_FALSE(shell::DMMaster->Consulta.Active());
}

TEST_F(MovimentoPorECF, ImpressoraQueNaoRespondeNaoGravaEAvisa)
{
    // From here on the printer gives no answer. The run then ends with a result other than 1, no
    // file and an empty name, but without an exception.
    ecf.NaoResponder();
    host->vNomeDoArquivo = "antigo.txt";
    host->RelMoviECF(nullptr, EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 13), true);
    EXPECT_NE(vEcf_Retorno, 1);
    EXPECT_EQ(host->vNomeDoArquivo, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(
        CaminhoReal(core::Atualizacao_PastaPrograma() + "080501000000EMULADOR13032026.txt"))));
    // Calling back() on an empty list is undefined, so this has to be an ASSERT.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Caixas().back().texto.find("não foi gerado"), std::string::npos);
    // Without messages, silent.
    const size_t caixas = gravador.Caixas().size();
    // The last argument switches the messages: the same failure adds no box when it is false.
    host->RelMoviECF(nullptr, EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 13), false);
    EXPECT_EQ(gravador.Caixas().size(), caixas);
}

} // namespace bibliotecaEcf_MovimentoPorECF_teste
