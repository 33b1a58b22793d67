// The readings, the last Z's data, the memory files and the pre-sales left open, on the printer emulator.
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaWindows.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <QDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <filesystem>
#include <fstream>

namespace FuncoesImpressoraFiscal_Leituras_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// Reads the raw bytes, in binary mode so that the CR LF pairs and the Windows-1252 letters reach
// the tests as written. A file that cannot be opened gives an empty string, not an exception, so
// it shows up as a wrong line count.
std::string LerArquivo(const std::string& pWindows)
{
    std::ifstream f(CaminhoReal(pWindows), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Splits at CR LF; a lone LF stays inside its line. Text after the last separator is a line of its
// own when it is not empty: "a\r\nb\r\n" gives two lines, "a\r\n\r\n" gives "a" and "", and empty
// text gives none.
Linhas LinhasCrLf(const std::string& b)
{
    Linhas r;
    size_t i = 0;
    for (size_t p; (p = b.find("\r\n", i)) != std::string::npos; i = p + 2)
        r.push_back(b.substr(i, p - i));
    if (i < b.size())
        r.push_back(b.substr(i));
    return r;
}

// The station with the printer's rates 18 % and 7 %.
class Leituras : public EcfComBanco {
protected:
    void SetUp() override
    {
        EcfComBanco::SetUp();
        ecf.Aliquotas({{"01", "T", 18.0}, {"02", "T", 7.0}});
    }
    // A coupon of 3.00 under the 18 % rate, and the day's Z printed at 22:00.
    void DiaFechado(int pDia = 14)
    {
        ecf.DefinirDataHora(EncodeDate(2026, 3, pDia) + EncodeTime(10, 0, 0));
        ecf.AbreCupom("", "", "");
        ecf.VendeItem("00001001", "CANETA", "01", "2,000", "1,50", "0,00", "UN");
        ecf.SubtotalizaCupom("0,00", "");
        ecf.EfetuaPagamento("01", "3,00", "", false);
        ecf.FechaCupom("");
        ecf.ReducaoZ(EncodeDate(2026, 3, pDia) + EncodeTime(22, 0, 0));
        // Drops the commands of the sale and of the Z, so that a test counts just those of the
        // function it calls.
        ecf.EsquecerComandos();
    }
};

// A rate becomes four digits without a separator, in hundredths of a percent: 7.5 gives "0750".
// The "S" of the third does not change the format.
TEST_F(Leituras, AliquotasEmQuatroDigitosNaOrdemDaImpressora)
{
    ecf.Aliquotas({{"01", "T", 18.0}, {"02", "T", 7.5}, {"03", "S", 5.0}});
    ASSERT_EQ(Ecf_Aliquotas(), 1);
    EXPECT_EQ(vEcf_Aliquotas[0], "1800");
    EXPECT_EQ(vEcf_Aliquotas[1], "0750");
    EXPECT_EQ(vEcf_Aliquotas[2], "0500");
    for (int i = 3; i < cEcf_UltimaZ_MaxTotalizadores; ++i)
        EXPECT_EQ(vEcf_Aliquotas[i], "") << i;
}

// The Z takes a COO of its own, so after a single coupon it carries 000002.
TEST_F(Leituras, DadosDaUltimaReducaoComVendaBrutaEGTNoArquivoDe28Linhas)
{
    DiaFechado();
    ASSERT_EQ(Ecf_DadosUltimaReducao(nullptr), 1);
    EXPECT_EQ(vEcf_UltimaZ_DataMovimento, EncodeDate(2026, 3, 14));
    EXPECT_EQ(vEcf_UltimaZ_CRZ, "0001");
    EXPECT_EQ(vEcf_UltimaZ_COO, "000002");
    EXPECT_EQ(vEcf_UltimaZ_CRO, "0001");
    // Filled from the printer's data of its last Z, as the fiscal day's row and the file read them.
    EXPECT_EQ(vEcf_UltimaZ_VendaBruta, Currency::DeDouble(3.0));
    EXPECT_EQ(vEcf_UltimaZ_GTFinal, Currency::DeDouble(3.0));
    EXPECT_EQ(vEcf_UltimaZ_Totalizadores.Quantidade, 2);
    // The file is in Windows-1252 and the literals here are UTF-8, so "Redução" would not match
    // without the conversion.
    const Linhas l = LinhasCrLf(Cp1252ParaUtf8(LerArquivo(kEcf_ArqDadosUltimaReducao)));
    ASSERT_EQ(l.size(), 28u);
    // Eight headed lines, then one line for a rate: its four digits and the amount in cents, so
    // 3.00 under 18 % is "1800 300". The 7 % rate is listed too, though it sold nothing.
    EXPECT_EQ(Linhas(l.begin(), l.begin() + 10),
              (Linhas{"Data do movimento: 14/03/2026", "Data Redução Z ..: 14/03/2026", "Hora Redução Z ..: 22:00",
                      "CRZ .............: 0001", "COO .............: 000002", "CRO .............: 0001",
                      "Venda B. Diaria..: 3,00", "GT Fin...........: 3,00", "1800 300", "0700 0"}));
    for (size_t i = 10; i < l.size(); ++i)
        EXPECT_EQ(l[i], " ") << i;
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Homologado picks the folder and, for "c", the command too; the type "c" or "s" picks LMFC or
// LMFS in both the command and the file's name.
TEST_F(Leituras, LeiturasDaMemoriaEmArquivoPelaPastaEPeloLeiaute)
{
    // Two closed days give the memory two Zs, while the cases ask for 1 to 10: the range may run
    // past the last Z, and the name carries the numbers asked for.
    DiaFechado(13);
    DiaFechado(14);
    const struct {
        bool homologado;
        const char* tipo;
        const char* comando;
        const char* arquivo;
    } casos[] = {
        {true, "c", "PafMF_LMFC_Cotepe1704", "C:\\Mervan\\Programa\\LMFCEMULADOR_1_10.txt"},
        {false, "c", "PafMF_LMFC_Espelho", "C:\\Mervan\\ArquivosFiscais\\LMF\\LMFCEMULADOR_1_10.txt"},
        {false, "s", "PafMF_LMFS_Espelho", "C:\\Mervan\\ArquivosFiscais\\LMF\\LMFSEMULADOR_1_10.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Homologado(c.homologado);
        gravador.Esquecer();
        ecf.EsquecerComandos();
        EXPECT_EQ(Ecf_LMFArquivoPorCrz(nullptr, "1", "10", false, c.tipo), 1);
        EXPECT_EQ(EcfVezes(ecf, c.comando), 1);
        EXPECT_TRUE(FileExists(c.arquivo));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, std::string("O arquivo \r\n\"") + c.arquivo + "\"\r\n foi criado com sucesso!");
    }
    // By dates, "ddmmyyyy" in the name; refused by the printer: no file, no box.
    Homologado(false);
    gravador.Esquecer();
    ecf.Falhar("PafMF_LMFS_Espelho", "Erro retornado pela impressora: memória", 1);
    EXPECT_NE(Ecf_LMFArquivoPorData(nullptr, "s", false, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31)), 1);
    EXPECT_FALSE(FileExists("C:\\Mervan\\ArquivosFiscais\\LMF\\LMFSEMULADOR_01032026_31032026.txt"));
    EXPECT_EQ(Ecf_LMFImprimirPorCrz("0001", "0002", "c"), 1);
    EXPECT_EQ(EcfArgumentos(ecf, "PafMF_LMFC_Impressao").back(), (Linhas{"1", "0", "0", "1", "2"}));
}

// The texts in ddmmyyyy become day numbers for the printer, whole dates with no time of day, while
// the file's name keeps them as typed.
TEST_F(Leituras, EspelhoDaMfdDeUmMesPorDuasDatasAMeiaNoite)
{
    DiaFechado();
    EXPECT_EQ(Ecf_EspelhoMFD(nullptr, "d", "01032026", "31032026"), 1);
    const auto a = EcfArgumentos(ecf, "EspelhoMFD_DLL");
    ASSERT_EQ(a.size(), 1u);
    // The printer writes in the temporary folder and the file turns up under ArqMf afterwards, so
    // the path given to the command is not the one told to the user.
    EXPECT_EQ(a[0][0], core::Pasta_LogTemp() + "EspelhodaMFD-PAF_EMULADOR_01032026_31032026.txt");
    EXPECT_EQ(Linhas(a[0].begin() + 1, a[0].begin() + 4),
              (Linhas{"0", std::to_string(int(EncodeDate(2026, 3, 1))), std::to_string(int(EncodeDate(2026, 3, 31)))}));
    const std::string alvo = "C:\\Mervan\\ArquivosFiscais\\ArqMf\\EspelhodaMFD-PAF_EMULADOR_01032026_31032026.txt";
    EXPECT_TRUE(FileExists(alvo));
    EXPECT_EQ(gravador.Ultima().texto, "O arquivo \r\n\"" + alvo + "\"\r\n foi criado com sucesso!");
    // By COO.
    EXPECT_EQ(Ecf_EspelhoMFD(nullptr, "r", "000001", "000002"), 1);
    // The second argument tells the kind of range: "0" for dates, "2" for COO.
    EXPECT_EQ(EcfArgumentos(ecf, "EspelhoMFD_DLL").back()[1], "2");
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\ArqMf\\EspelhodaMFD-PAF_EMULADOR_000001_000002.txt"));
}

// By dates, type 1 goes to the ArqMf sub-folder and the other types straight to ArquivosFiscais.
// Types 1 and 2 add the records E14 and E15 to the four that types 0 and 3 begin with.
TEST_F(Leituras, ArquivosDaMemoriaAssinadosPeloTipoEPelaPasta)
{
    DiaFechado();
    const TDateTime ini = EncodeDate(2026, 3, 1), fim = EncodeDate(2026, 3, 31);
    const struct {
        int tipo;
        const char* arquivo;
        const char* primeiro;  // the first records' types
    } casos[] = {
        {0, "C:\\Mervan\\ArquivosFiscais\\ArqMF-PAF_EMULADOR_01032026_31032026.txt", "E01E02E12E13"},
        {1, "C:\\Mervan\\ArquivosFiscais\\ArqMf\\ArqMFD-PAF_EMULADOR_01032026_31032026.txt", "E01E02E12E13E14E15"},
        {2, "C:\\Mervan\\ArquivosFiscais\\ArqTDM-PAF_EMULADOR_01032026_31032026.txt", "E01E02E12E13E14E15"},
        {3, "C:\\Mervan\\ArquivosFiscais\\ArqRZ-PAF_EMULADOR_01032026_31032026.txt", "E01E02E12E13"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        gravador.Esquecer();
        EXPECT_TRUE(Ecf_ArquivoMFPorData(nullptr, c.tipo, false, false, ini, fim));
        ASSERT_TRUE(FileExists(c.arquivo));
        EXPECT_TRUE(core::ArquivoTexto_EadConferir(c.arquivo));
        std::string tipos;
        // Takes the first three characters of a line until the expected length is reached:
        // "E01E02E12E13" is 12 characters, so four lines are read and the later ones passed over.
        for (const std::string& l : LinhasCrLf(LerArquivo(c.arquivo)))
            if (tipos.size() < std::string(c.primeiro).size())
                tipos += l.substr(0, 3);
        EXPECT_EQ(tipos, c.primeiro);
        EXPECT_EQ(gravador.Ultima().texto, std::string("O arquivo \r\n\"") + c.arquivo + "\"\r\n foi criado com sucesso!");
    }
    // By COO always in the sub-folder.
    EXPECT_TRUE(Ecf_ArquivoMFPorCoo(nullptr, "000001", "000002", false, false, 0));
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\ArqMf\\ArqMF-PAF_EMULADOR_000001_000002.txt"));
    // Kind 4: refused before the printer is asked.
    gravador.Esquecer();
    ecf.EsquecerComandos();
    EXPECT_FALSE(Ecf_ArquivoMFPorData(nullptr, 4, false, false, ini, fim));
    EXPECT_EQ(EcfVezes(ecf, "ArquivoMFD_DLL"), 0);
    EXPECT_EQ(gravador.Textos(), (Linhas{"1- Função ECF_ArqMFD\r\nFunção não suportada pelo modelo de ECF utilizado"}));
}

TEST_F(Leituras, ArquivoSemAssinaturaOuRecusadoNaoChegaAoSeuLugar)
{
    DiaFechado();
    const TDateTime ini = EncodeDate(2026, 3, 1), fim = EncodeDate(2026, 3, 31);
    const std::string alvo = "C:\\Mervan\\ArquivosFiscais\\ArqMF-PAF_EMULADOR_01032026_31032026.txt";
    // The failure holds for one call: the same request passes further down.
    ecf.Falhar("ArquivoMFD_DLL", "Erro retornado pela impressora: memória", 1);
    EXPECT_FALSE(Ecf_ArquivoMFPorData(nullptr, 0, false, false, ini, fim));
    EXPECT_FALSE(FileExists(alvo));
    // The key gone: the signature fails, and the file of an earlier request is gone too.
    ASSERT_TRUE(Ecf_ArquivoMFPorData(nullptr, 0, false, false, ini, fim));
    // Without its key file the signing cannot work, and the target still holds the file from the
    // good request above. It must go, or the old file would be taken for the answer to the new
    // request.
    std::filesystem::remove(CaminhoReal(ChaveEadDeTeste::kArquivo));
    gravador.Esquecer();
    EXPECT_FALSE(Ecf_ArquivoMFPorData(nullptr, 0, false, false, ini, fim));
    EXPECT_FALSE(FileExists(alvo));
    for (const std::string& t : gravador.Textos())
        EXPECT_EQ(t.find("foi criado com sucesso"), std::string::npos) << t;
}

// Pre-sales of the store up to the 13th: B1 (13th, an item returned "T5"), B2 (12th), B3 of another store and B4
// of the 14th; the coupon each gets is printed by the closing screens through the hook, here a coupon of its
// amount opened and closed on the emulator.
class PreVendas : public Leituras {
protected:
    void SetUp() override
    {
        Leituras::SetUp();
        // Inserts an order of 10 less 1 of discount, so its coupon is of 9.00, with one item. The
        // day is joined to '2026-03-' unpadded, so it needs two digits.
        const auto pedido = [&](const char* p, const char* loja, int dia) {
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, BRUTO, DESCONTO) values ('") +
                             p + "', 'B', '" + loja + "', '2026-03-" + std::to_string(dia) + "', 10, 1)");
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                                         "values ('") + p + "', '" + loja + "', 'B', '00001', '001', 1, 10)");
        };
        pedido("B1", "01", 13);
        pedido("B2", "01", 12);
        pedido("B3", "02", 12);
        pedido("B4", "01", 14);
        // The returned item does not change B1's header, and the hook still gets 9,00: the amount
        // comes from PEDI01, not from the sum of the items.
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PEDIDOORIGEM) "
                         "values ('B1', '01', 'B', '00002', '001', 1, 5, 'T5')");
        ecf.DefinirDataHora(EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0));
        // Notes the order and its amount, then runs a whole coupon of that amount, so that there
        // is a closed coupon for the function to cancel. Returning true reports it as printed.
        vFiscalGanchos.PreVendaCupomImprimir = [this](TForm*, const std::string& pPedido, Currency pValor) {
            impressos.push_back(pPedido + " " + core::FormataCurrCasas(2, pValor));
            ecf.AbreCupom("", "", "");
            ecf.VendeItem("00001", "ITEM", "01", "1,000", core::FormataCurrCasas(2, pValor), "0,00", "UN");
            ecf.SubtotalizaCupom("0,00", "");
            ecf.EfetuaPagamento("01", core::FormataCurrCasas(2, pValor), "", false);
            ecf.FechaCupom("");
            return true;
        };
    }
    Linhas impressos;
};

TEST_F(PreVendas, ViramVendasComCupomImpressoECancelado)
{
    // The given date is included: B1 of the 13th is taken, B4 of the 14th is left.
    EXPECT_TRUE(Ecf_PreVendasPendentesFinalizar(nullptr, EncodeDate(2026, 3, 13)));
    // Oldest first: B2 of the 12th comes before B1, though it was inserted later.
    EXPECT_EQ(impressos, (Linhas{"B2 9,00", "B1 9,00"}));
    EXPECT_EQ(Ler("select PEDIDO, TIPO, OBSP2 from PEDI01 order by PEDIDO"),
              (Linhas{"B1|1|Venda=Versão 7Kd.Exc1.2.3.0", "B2|1|Venda=Versão 7Kd.Exc1.2.3.0", "B3|B|<null>",
                      "B4|B|<null>"}));
    // Items follow their order from type B to 1, but the one with a PEDIDOORIGEM becomes 5.
    EXPECT_EQ(Ler("select PEDIDO, CODPROD, TIPO from MOVI01 where PEDIDO in ('B1', 'B2') order by PEDIDO, CODPROD"),
              (Linhas{"B1|00001|1", "B1|00002|5", "B2|00001|1"}));
    // Both coupons cancelled in the printer.
    ASSERT_EQ(ecf.Reducoes().size(), 0u);
    int cancelados = 0;
    for (const TCupomEmulado& c : ecf.CuponsDoDia())
        cancelados += c.Cancelado;
    EXPECT_EQ(cancelados, 2);
}

TEST_F(PreVendas, SemPreVendaOuComImpressoraDeRestauranteNenhumCupom)
{
    // The 11th lies before the oldest pre-sale, so there is nothing to do, which counts as
    // success.
    EXPECT_TRUE(Ecf_PreVendasPendentesFinalizar(nullptr, EncodeDate(2026, 3, 11)));
    EXPECT_TRUE(impressos.empty());
    EXPECT_EQ(Ler("select count(*) from PEDI01 where TIPO = 'B'"), Linhas{"4"});
    // With the restaurant printer set, B1 and B2 still leave type B, as the last query shows, but
    // the hook is not called and no coupon reaches the printer.
    shell::vCfg_IMPRESSORA_RESTAURANTE = true;
    EXPECT_TRUE(Ecf_PreVendasPendentesFinalizar(nullptr, EncodeDate(2026, 3, 13)));
    EXPECT_TRUE(impressos.empty());
    EXPECT_TRUE(ecf.CuponsDoDia().empty());
    EXPECT_EQ(Ler("select PEDIDO from PEDI01 where TIPO = 'B' order by PEDIDO"), (Linhas{"B3", "B4"}));
}

} // namespace FuncoesImpressoraFiscal_Leituras_teste
