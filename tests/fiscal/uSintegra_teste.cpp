/*
 * Checks the Sintegra export at three levels: single records built from fixed data, whole files
 * generated from a database, and the form that starts the generation. The record tests need no
 * database and share one helper that cuts a line at one-based positions. The file tests share a
 * fixture that rewrites the company row, sets the output folder to a Windows-style path and opens
 * a second connection to the database the test master writes to. A test that wants sales adds them
 * through that master before it generates.
 */
#include "fiscal/uSintegra.h"
#include "esquema/Esquema.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uPastasSistema.h"
#include <QFile>
#include <fstream>
#include <gtest/gtest.h>

namespace uSintegra_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// pos counts from 1, and esperado must hold the padding as well, since the comparison is exact
// over largura bytes.
struct Campo {
    size_t pos, largura;
    std::string esperado;
};

void ConferirCampos(const std::string& linha, const std::vector<Campo>& campos)
{
    EXPECT_EQ(linha.size(), 126u) << linha;
    for (const Campo& c : campos)
        EXPECT_EQ(linha.substr(c.pos - 1, c.largura), c.esperado) << "position " << c.pos << " of " << linha;
}

// The punctuation is there to be removed: the record tests expect the CNPJ, registration, postcode
// and phones as bare digits and the city as SAO PAULOSP. The two phones differ in their last
// digit, so a swap between records 10 and 11 would show.
const TSintegraEmpresa kEmpresa{"11.222.333/0001-81", "110.042.490.114", "LOJAS DEMONSTRACAO LTDA", "SAO PAULO-SP",
                                "SP",  "(11) 3000-0001", "RUA DAS FLORES DO JARDIM BOTANICO, BLOCO B", "100",
                                "CENTRO", "01001-000", "MARIA", "(11) 3000-0000"};

TEST(Sintegra, Registros10E11CampoACampo)
{
    // The last argument is a zero-based index that is written one higher in column 126, so 2 gives
    // 3.
    ConferirCampos(Sintegra_Registro10(kEmpresa, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), 2),
                   {{1, 2, "10"},
                    {3, 14, "11222333000181"},
                    {17, 14, "110042490114  "},
                    {31, 35, "LOJAS DEMONSTRACAO LTDA            "},
                    {66, 30, "SAO PAULOSP                   "},
                    {96, 2, "SP"},
                    {98, 10, "1130000001"},
                    {108, 8, "20260301"},
                    {116, 8, "20260331"},
                    {124, 1, "3"},
                    {125, 1, "3"},
                    {126, 1, "3"}});
    // an address of 41 characters: its first 34, then the rest
    ConferirCampos(Sintegra_Registro11(kEmpresa), {{1, 2, "11"},
                                                   {3, 34, "RUA DAS FLORES DO JARDIM BOTANICO,"},
                                                   {37, 5, "00100"},
                                                   {42, 22, "BLOCO B               "},
                                                   {64, 15, "CENTRO         "},
                                                   {79, 8, "01001000"},
                                                   {87, 28, "MARIA                       "},
                                                   {115, 12, "001130000000"}});
}

TEST(Sintegra, Registro50CampoACampo)
{
    // Values that need converting: the 11-digit CPF is zero-filled to 14, the empty registration
    // becomes ISENTO and the CFOP loses its dot.
    TSintegraNota n{"123.456.789-09", "", "RJ", "57", "6.102", EncodeDate(2026, 3, 5), Currency::DeDouble(1234.56),
                    Currency::DeDouble(1000), Currency::DeDouble(120), Currency::DeDouble(12)};
    // Amounts are written in cents with no separator, so 1234.56 becomes 0000000123456; the rate
    // keeps two decimals, so 12 becomes 1200.
    ConferirCampos(Sintegra_Registro50(n), {{1, 2, "50"},
                                            {3, 14, "00012345678909"},
                                            {17, 14, "ISENTO        "},
                                            {31, 8, "20260305"},
                                            {39, 2, "RJ"},
                                            {41, 2, "01"},
                                            {43, 3, "001"},
                                            {46, 6, "000057"},
                                            {52, 4, "6102"},
                                            {56, 1, "T"},
                                            {57, 13, "0000000123456"},
                                            {70, 13, "0000000100000"},
                                            {83, 13, "0000000012000"},
                                            {96, 13, "0000000000000"},
                                            {109, 13, "0000000000000"},
                                            {122, 4, "1200"},
                                            {126, 1, "N"}});
}

TEST(Sintegra, Registro90FechaComOsTotais)
{
    // The 99 total counts the whole file: 2 records of type 50 plus the records 10, 11 and 90 make
    // 5.
    ConferirCampos(Sintegra_Registro90(kEmpresa, 2),
                   {{1, 2, "90"}, {3, 14, "11222333000181"}, {17, 14, "110042490114  "}, {31, 10, "5000000002"},
                    {41, 10, "9900000005"}, {51, 75, std::string(75, ' ')}, {126, 1, "1"}});
    // With no type 50 record its total is left out, and the 99 total moves from column 41 to 31
    // with a count of 3.
    ConferirCampos(Sintegra_Registro90(kEmpresa, 0), {{31, 10, "9900000003"}, {41, 10, "          "}});
}

class SintegraBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vPastaSintegra = "C:\\sintegra";
        mestre->Escrever("delete from PARAM01");
        // The accent matters to the 127-byte check on the first line: a letter written as two
        // bytes but padded as one would make that line a byte longer.
        mestre->Escrever("insert into PARAM01 (EMPRESA, CNPJ, INSC_EST, UF, CIDADE, ENDERECO, NUMERO) values "
                         "('ACME', '11222333000181', '110042490114', 'SP', 'SÃO PAULO', 'RUA A', '1')");
        esquema::Banco_Conectar(conexao, mestre->Arquivo(), {"SYSDBA", ""});
    }
    void TearDown() override
    {
        // Closed first, so that the base class tears down with no connection of this fixture still
        // open on the database.
        conexao.Disconnect();
        ComOsMestres::TearDown();
    }
    // Adds one sale of 100 to a client of the given state. The arguments go into the SQL text as
    // they are, so they must hold no quote; pedido also serves as the note's number.
    void Nota(const std::string& pedido, const std::string& uf, const std::string& data)
    {
        // One client per state: a second sale to RJ finds CRJ by its code and updates it instead
        // of inserting a duplicate.
        mestre->Escrever("update or insert into CLIE01 (CODCLIE, FRETEPORCONTA, CGC, INSCR, UF) values ('C" + uf +
                         "', 'N', '11222333000181', '', '" + uf + "') matching (CODCLIE)");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, CODFORN) values ('" + pedido + "', '1', 'C" + uf + "')");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, CFOP, DATA, VR_VENDA, BASEICMS, ICMS) values ('" +
                         pedido + "', '" + pedido + "', '5102', '" + data + "', 100, 100, 18)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO) values ('" + pedido +
                         "', '01', '1', 'P0001', '001')");
    }
    TIBCConnection conexao;
};

TEST_F(SintegraBanco, PeriodoSemDocumentosDaTresLinhasEAAliquotaSegueAUf)
{
    const TDateTime inicio = EncodeDate(2026, 3, 1), fim = EncodeDate(2026, 3, 31);
    std::string arquivo;
    // Starts at a value no count can have, so the later 0 proves that the generation set it.
    int total50 = -1;
    Sintegra_Gerar(conexao, inicio, fim, 0, arquivo, total50);
    EXPECT_EQ(arquivo, "C:\\sintegra\\arq-20260301 - 20260331.txt");
    EXPECT_EQ(total50, 0);
    // Binary mode keeps the CR, and getline drops only the LF, so each string is the record plus
    // one byte.
    auto ler = [&] {
        std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
        Linhas r;
        for (std::string l; std::getline(f, l);)
            r.push_back(l);
        return r;
    };
    Linhas l = ler();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, 2) + l[1].substr(0, 2) + l[2].substr(0, 2), "101190");
    EXPECT_EQ(l[0].size(), 127u) << "126 characters and the CR";

    // The two rates differ so that the output tells which was used. The notes carry an ICMS of 18
    // on 100 for both states, so the 12 expected for RJ can only come from here.
    mestre->Escrever("insert into PROD01 (CODPROD, PRODICM, ICMI) values ('P0001', 18, 12)");
    Nota("000001", "SP", "2026-03-02");
    // The last day of the period counts; the note one day later must stay out, which leaves 2.
    Nota("000002", "RJ", "2026-03-31");
    Nota("000003", "RJ", "2026-04-01");
    // Same period, same file name: five lines afterwards also show that the file is replaced, as
    // appending to the first three would give eight.
    Sintegra_Gerar(conexao, inicio, fim, 0, arquivo, total50);
    EXPECT_EQ(total50, 2);
    l = ler();
    ASSERT_EQ(l.size(), 5u);
    // Index 121 is column 122, the rate. Sorting keeps the check free of the order in which the
    // notes come out.
    std::vector<std::string> aliquotas{l[2].substr(121, 4), l[3].substr(121, 4)};
    std::sort(aliquotas.begin(), aliquotas.end());
    EXPECT_EQ(aliquotas, Linhas({"1200", "1800"})) << "interstate for RJ, internal for SP";
    EXPECT_EQ(l[4].substr(30, 20), "50000000029900000005");
}

} // namespace uSintegra_teste

#include "fiscal/uFrmSintegra.h"

namespace uSintegra_teste {

// No sale is added, so the form must show the three lines of an empty period. Index 3 must reach
// the record as 4, and a successful run must raise no message box.
TEST_F(SintegraBanco, TelaGeraOArquivoDoPeriodoEFinalidade)
{
    std::unique_ptr<TFrmSintegra> f(NovoForm<TFrmSintegra>(nullptr));
    f->FormCreate(nullptr);
    EXPECT_EQ(f->rgFinalidade->ItemIndex(), 0);
    EXPECT_EQ(f->rgFinalidade->Items().Count(), 4);
    f->Data1->Date(EncodeDate(2026, 3, 1));
    f->Data2->Date(EncodeDate(2026, 3, 31));
    f->rgFinalidade->ItemIndex(3);
    ASSERT_EQ(f->rgFinalidade->ItemIndex(), 3);
    f->btnGerarArquivoClick(nullptr);
    EXPECT_EQ(f->ArquivoGerado, "C:\\sintegra\\arq-20260301 - 20260331.txt");
    ASSERT_EQ(f->vArquivo->Count(), 3);
    EXPECT_EQ(f->vArquivo->Strings(0).back(), '4') << "Desfazimento";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(CaminhoReal(f->ArquivoGerado))));
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace uSintegra_teste
