#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"
#include "fiscal/ArquivosPafDeTeste.h"

namespace bibliotecaEcf_VendasPorPeriodo_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;
using TCampo = TCampoPaf;

Currency C(double v) { return Currency::DeDouble(v); }

TEST(Conv5795_Campos, CodigoDaAliquotaValoresEIcms)
{
    const struct {
        double aliquota;
        const char* codigo;
    } aliquotas[] = {{0, "I   "}, {1, "F   "}, {17, "1700"}, {7.5, "0750"}, {0.5, "0050"}, {12.349, "1234"}};
    for (const auto& c : aliquotas)
        EXPECT_EQ(Conv5795_CodigoAliquota(C(c.aliquota)), c.codigo) << c.aliquota;
    // integer parts, never rounded up; numeric fields are never cut
    EXPECT_EQ(Conv5795_Centavos(C(1.999), 6), "000199");
    EXPECT_EQ(Conv5795_Milesimos(C(2.5005), 6), "002500");
    EXPECT_EQ(Conv5795_Num(" 1234567 ", 3), "1234567");
    EXPECT_EQ(Conv5795_Alfa("ABCDEF", 4), "ABCD");
    EXPECT_EQ(Conv5795_Alfa("AB", 4), "AB  ");
    EXPECT_EQ(Conv5795_IcmsCentavos(C(10.99), C(17)), 186);
    EXPECT_EQ(Conv5795_IcmsCentavos(C(31.5), C(18)), 567);
    EXPECT_EQ(Conv5795_IcmsCentavos(C(5), C(0)), 0);
}

class Conv5795 : public ArquivosPaf {
protected:
    void SetUp() override
    {
        ArquivosPaf::SetUp();
        shell::vCfg_ALIQUOTA = 0;
        PeloPrograma({
            "update LOJA01 set CIDADE = 'SAO PAULO', UF = 'SP', TELEFONE = '1130000000', ENDERECO = 'RUA DAS FLORES', "
            "NUMERO = 'S/N', BAIRRO = 'CENTRO', CEP = '01001000' where CODLOJA = '01'",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, ICMI) values ('00060', 'BORRACHA', 0, 0)",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, ICMI) values ('00061', 'REGUA', 1, 1)",
            // the coupon 118 of the fixture gets two more items; 119 on the same printer and day
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '1', '00060', '001', 2, 0.75)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '1', '00061', '001', 1, 2)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P2', '1', '2026-03-13', '01', '119', "
            "0.015)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P2', '01', '1', '00057', '002', 1, 1.5)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P2', 1, '119', 'N', 'RV')",
            // a second printer of the store that sold on the same day
            "insert into AC_ECF (CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, LOJA, CNPJ_LOJA, IE_LOJA) "
            "values "
            "(2, 'OUTRA', 'MACH 2', 'SEGUNDA', 2, 'ECF-IF', '01', '11222333000181', '110042490114')",
            "insert into AC_ECF_DIA (CODIGO, DATAMOV, CRZ, CRO, GT_FIN) values (2, '2026-03-13', '5', '1234', 50.5)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P3', '1', '2026-03-13', '01', '200', 3)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P3', '01', '1', '00060', '001', 4, 0.75)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P3', 2, '200', 'N', 'RV')",
            // not fiscal sales: no coupon number, another kind of order, another store
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P4', '1', '2026-03-13', '01', '', 9)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P5', 'Z', '2026-03-13', '01', '120', 9)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P6', '1', '2026-03-13', '02', '121', 9)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P4', '01', '1', '00057', '002', 9, 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P5', '01', '1', '00057', '002', 9, 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P6', '02', '1', '00057', '002', 9, 1)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P4', 1, '0', 'N', 'RV')",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P5', 1, '120', 'N', 'RV')",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P6', 1, '121', 'N', 'RV')",
        });
        host = std::make_unique<TFBibliotecaEcf_VendasPorPeriodo>(nullptr);
    }
    Linhas Gerar(TDateTime pInicio, TDateTime pFim)
    {
        const std::string texto = host->Conv5795(pInicio, pFim);
        EXPECT_NE(texto.substr(texto.size() - 2), "\r\n");
        Linhas l = LinhasPaf(texto);
        for (const std::string& s : l)
            EXPECT_EQ(s.size(), 126u) << s;
        return l;
    }
    std::unique_ptr<TFBibliotecaEcf_VendasPorPeriodo> host;
};

const std::string kCnpj = "11222333000181", kIe = "110042490114  ";

TEST_F(Conv5795, Registros10E11DaLoja)
{
    const Linhas l = Gerar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    ConferirCampos(l[0], {{2, "10"},
                          {14, kCnpj},
                          {14, kIe},
                          {35, "COMERCIO DE TESTE LTDA             "},
                          {30, "SAO PAULO                     "},
                          {2, "SP"},
                          {10, "1130000000"},
                          {8, "20260301"},
                          {8, "20260331"},
                          {3, "331"}});
    ConferirCampos(l[1], {{2, "11"},
                          {34, "RUA DAS FLORES                    "},
                          {5, "00000"},
                          {22, std::string(22, ' ')},
                          {15, "CENTRO         "},
                          {8, "01001000"},
                          {28, "COMERCIO DE TESTE LTDA      "},
                          {12, "001130000000"}});
    EXPECT_EQ(host->Conv5795_Tp10_CnpjLoja, kCnpj);
    EXPECT_EQ(host->Conv5795_Tp10_IeLoja, kIe);
}

TEST_F(Conv5795, PeriodoSemVendasFiscaisDaTresRegistros)
{
    const Linhas l = Gerar(EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, 2) + l[1].substr(0, 2), "1011");
    ConferirCampos(l[2], {{2, "90"}, {14, kCnpj}, {14, kIe}, {10, "9900000003"}, {85, std::string(85, ' ')}, {1, "1"}});
    EXPECT_EQ(host->Conv5795_Tp60_Qt, 0);
    EXPECT_EQ(host->Conv5795_Tp75_Qt, 0);
}

TEST_F(Conv5795, CadaImpressoraDoDiaComAsSuasVendas)
{
    const Linhas l = Gerar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    Linhas tipos;
    for (const std::string& s : l)
        tipos.push_back(s.substr(0, s.compare(0, 2, "60") == 0 ? 3 : 2));
    EXPECT_EQ(tipos, Linhas({"10", "11", "60M", "60A", "60A", "60A", "60D", "60D", "60D", "60I", "60I", "60I", "60I",
                             "60M", "60A", "60D", "60I", "60R", "60R", "60R", "75", "75", "75", "90"}));
    ASSERT_EQ(l.size(), 24u);
    const std::string dia = "20260313", serie1 = "000000000000EMULADOR", serie2 = "0000000000000SEGUNDA";

    // the gross 30.015 of the day in cents: 3001.5, ties to even
    ConferirCampos(l[2], {{3, "60M"},
                          {8, dia},
                          {20, serie1},
                          {3, "001"},
                          {2, "2D"},
                          {6, "000118"},
                          {6, "000119"},
                          {6, "000010"},
                          {3, "001"},
                          {16, "0000000000003002"},
                          {16, "0000000000100000"},
                          {37, std::string(37, ' ')}});
    const struct {
        size_t linha;
        const char *aliquota, *valor;
    } a[] = {{3, "I   ", "000000000150"}, {4, "F   ", "000000000200"}, {5, "1800", "000000003150"}};
    for (const auto& c : a)
        ConferirCampos(l[c.linha],
                       {{3, "60A"}, {8, dia}, {20, serie1}, {4, c.aliquota}, {12, c.valor}, {79, std::string(79, ' ')}});
    const struct {
        size_t linha;
        const char *codigo, *quantidade, *valor, *aliquota, *icms;
    } d[] = {{6, "00057002      ", "0000000021000", "0000000000003150", "1800", "0000000000567"},
             {7, "00060001      ", "0000000002000", "0000000000000150", "I   ", "0000000000000"},
             {8, "00061001      ", "0000000001000", "0000000000000200", "F   ", "0000000000002"}};
    for (const auto& c : d)
        ConferirCampos(l[c.linha], {{3, "60D"},
                                    {8, dia},
                                    {20, serie1},
                                    {14, c.codigo},
                                    {13, c.quantidade},
                                    {16, c.valor},
                                    {16, c.valor},
                                    {4, c.aliquota},
                                    {13, c.icms},
                                    {19, std::string(19, ' ')}});
    // items numbered within each coupon
    const struct {
        size_t linha;
        const char *nf, *item, *codigo, *quantidade, *valor, *base, *aliquota, *icms;
    } i[] = {{9, "000118", "001", "00057002      ", "0000000020000", "0000000003000", "000000003000", "1800",
              "000000000540"},
             {10, "000118", "002", "00060001      ", "0000000002000", "0000000000150", "000000000150", "I   ",
              "000000000000"},
             {11, "000118", "003", "00061001      ", "0000000001000", "0000000000200", "000000000200", "F   ",
              "000000000002"},
             {12, "000119", "001", "00057002      ", "0000000001000", "0000000000150", "000000000150", "1800",
              "000000000027"}};
    for (const auto& c : i)
        ConferirCampos(l[c.linha], {{3, "60I"},
                                    {8, dia},
                                    {20, serie1},
                                    {2, "2D"},
                                    {6, c.nf},
                                    {3, c.item},
                                    {14, c.codigo},
                                    {13, c.quantidade},
                                    {13, c.valor},
                                    {12, c.base},
                                    {4, c.aliquota},
                                    {12, c.icms},
                                    {16, std::string(16, ' ')}});

    // the second printer: its CRO of four digits by its last three, and only its own coupon
    ConferirCampos(l[13], {{3, "60M"},
                           {8, dia},
                           {20, serie2},
                           {3, "001"},
                           {2, "2D"},
                           {6, "000200"},
                           {6, "000200"},
                           {6, "000005"},
                           {3, "234"},
                           {16, "0000000000000300"},
                           {16, "0000000000005050"},
                           {37, std::string(37, ' ')}});
    EXPECT_EQ(l[14].substr(0, 47), "60A" + dia + serie2 + "I   " + "000000000300");
    EXPECT_EQ(l[15].substr(0, 90), "60D" + dia + serie2 + "00060001      " + "0000000004000" + "0000000000000300" +
                                       "0000000000000300");
    EXPECT_EQ(l[16].substr(0, 42), "60I" + dia + serie2 + "2D" + "000200" + "001");

    const struct {
        size_t linha;
        const char *codigo, *quantidade, *valor, *aliquota;
    } r[] = {{17, "00057002      ", "0000000021000", "0000000000003150", "1800"},
             {18, "00060001      ", "0000000006000", "0000000000000450", "I   "},
             {19, "00061001      ", "0000000001000", "0000000000000200", "F   "}};
    for (const auto& c : r)
        ConferirCampos(l[c.linha], {{3, "60R"},
                                    {6, "032026"},
                                    {14, c.codigo},
                                    {13, c.quantidade},
                                    {16, c.valor},
                                    {16, c.valor},
                                    {4, c.aliquota},
                                    {54, std::string(54, ' ')}});

    const struct {
        size_t linha;
        const char *codigo, *descricao, *aliquota;
    } p[] = {{20, "00057002      ", "CANETA AZUL", "1800"},
             {21, "00060001      ", "BORRACHA", "0000"},
             {22, "00061001      ", "REGUA", "0000"}};
    for (const auto& c : p)
        ConferirCampos(l[c.linha], {{2, "75"},
                                    {8, "20260301"},
                                    {8, "20260331"},
                                    {14, c.codigo},
                                    {8, std::string(8, ' ')},
                                    {53, Conv5795_Alfa(c.descricao, 53)},
                                    {6, "UN    "},
                                    {5, "00000"},
                                    {4, c.aliquota},
                                    {5, "00000"},
                                    {13, std::string(13, '0')}});

    ConferirCampos(l[23], {{2, "90"},
                           {14, kCnpj},
                           {14, kIe},
                           {10, "6000000018"},
                           {10, "7500000003"},
                           {10, "9900000024"},
                           {65, std::string(65, ' ')},
                           {1, "1"}});
}

TEST_F(Conv5795, AliquotaInterestadualComAChaveDaEstacao)
{
    PeloPrograma({"update PROD01 set ICMI = 12 where CODPROD = '00057'"});
    shell::vCfg_ALIQUOTA = 1;
    const Linhas l = Gerar(EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 13));
    ASSERT_GT(l.size(), 6u);
    EXPECT_EQ(l[5].substr(31, 4), "1200");
    EXPECT_EQ(l[6].substr(90, 4) + l[6].substr(94, 13), "1200" "0000000000378");
}

} // namespace bibliotecaEcf_VendasPorPeriodo_teste
