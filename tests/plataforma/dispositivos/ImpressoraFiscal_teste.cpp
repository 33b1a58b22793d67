#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Nomes = std::vector<std::string>;

class Emulador : public testing::Test {
protected:
    // The message the printer raised for the call; empty when it ran.
    template <class F>
    static std::string Recusa(F&& f)
    {
        try {
            f();
        } catch (const EImpressoraFiscal& e) {
            return e.Message();
        }
        return {};
    }

    TImpressoraFiscalEmuladorEscopo escopo;
    TImpressoraFiscalEmulador& ecf = *escopo;
};

TEST_F(Emulador, CupomAbreUmaVezECancelaSoOAbertoOuOUltimo)
{
    ecf.COO(41);
    ecf.AbreCupom("123.456.789-09", "MARIA", "RUA A, 1");
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(ecf.NumCupom(), 42);
    EXPECT_EQ(ecf.Comandos().front(), (TComandoFiscal{"AbreCupom", {"123.456.789-09", "MARIA", "RUA A, 1"}}));
    // A second coupon while one is open, or the test before it, is refused with the printer's own words.
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), kImpressoraFiscal_CupomAberto);
    EXPECT_EQ(Recusa([&] { ecf.TestaPodeAbrirCupom(); }), kImpressoraFiscal_CupomAberto);
    EXPECT_EQ(ecf.NumCupom(), 42);

    ecf.CancelaCupom();
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(ecf.CupomCancelado(), 42);
    EXPECT_EQ(Recusa([&] { ecf.TestaPodeAbrirCupom(); }), "");
    // Nothing left to cancel: the last coupon already was.
    EXPECT_NE(Recusa([&] { ecf.CancelaCupom(); }), "");

    // A report after a coupon is the last document: the coupon before it can no longer be cancelled.
    ecf.AbreCupom("", "", "");
    ecf.CancelaCupom();
    ecf.AbreCupom("", "", "");
    ecf.CupomAberto(false);  // closed by the sale
    ecf.AbreRelatorioGerencial(1);
    ecf.FechaRelatorio();
    EXPECT_NE(Recusa([&] { ecf.CancelaCupom(); }), "");
    EXPECT_EQ(ecf.CupomCancelado(), 43);
    EXPECT_EQ(ecf.Nomes(), (Nomes{"AbreCupom", "NumCupom", "AbreCupom", "TestaPodeAbrirCupom", "NumCupom",
                                  "CancelaCupom", "TestaPodeAbrirCupom", "CancelaCupom", "AbreCupom", "CancelaCupom",
                                  "AbreCupom", "AbreRelatorioGerencial", "FechaRelatorio", "CancelaCupom"}));
}

TEST_F(Emulador, PapelNasLeiturasENosDocumentos)
{
    const struct {
        TPapelFiscal papel;
        bool pouco;
        const char* recusa;
    } casos[] = {
        {TPapelFiscal::Normal, false, ""},
        {TPapelFiscal::Pouco, true, ""},  // little paper still prints
        {TPapelFiscal::Fim, false, kImpressoraFiscal_FimDePapel},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.papel));
        ecf.Reiniciar();
        ecf.Papel(c.papel);
        bool pouco = false;
        EXPECT_EQ(Recusa([&] { pouco = ecf.PoucoPapel(); }), c.recusa);
        EXPECT_EQ(pouco, c.pouco);
        EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), c.recusa);
        EXPECT_EQ(ecf.CupomAberto(), std::string(c.recusa).empty());
        EXPECT_EQ(ecf.COO(), std::string(c.recusa).empty() ? 1 : 0);
    }
}

TEST_F(Emulador, FalhasRoteirizadasPorComandoEPorVezes)
{
    ecf.Falhar("AbreCupom", "Erro retornado pela impressora: X", 2);
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "Erro retornado pela impressora: X");
    EXPECT_EQ(Recusa([&] { ecf.PoucoPapel(); }), "");  // other commands are not touched
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "Erro retornado pela impressora: X");
    EXPECT_FALSE(ecf.CupomAberto());  // a refused command changes nothing
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "");
    EXPECT_TRUE(ecf.CupomAberto());

    // Not answering: every command and reading, until it answers again; all were received.
    ecf.EsquecerComandos();
    ecf.NaoResponder();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Recusa([&] { ecf.GavetaAberta(); }), kImpressoraFiscal_NaoEmLinha);
    EXPECT_EQ(Recusa([&] { ecf.CancelaCupom(); }), kImpressoraFiscal_NaoEmLinha);
    EXPECT_TRUE(ecf.CupomAberto());
    ecf.Responder();
    EXPECT_EQ(Recusa([&] { ecf.CancelaCupom(); }), "");
    EXPECT_EQ(ecf.Nomes(), (Nomes{"GavetaAberta", "GavetaAberta", "GavetaAberta", "CancelaCupom", "CancelaCupom"}));

    // A fault for any command is used by the next one, whichever it is.
    ecf.Falhar("", "Y");
    EXPECT_EQ(Recusa([&] { ecf.NumCupom(); }), "Y");
    EXPECT_EQ(Recusa([&] { ecf.NumCupom(); }), "");
}

TEST_F(Emulador, FalhaDepoisDeAlgunsComandosEAvisoDePapelRegistrado)
{
    // A printer that stops in the middle of a receipt: two lines print, the third is refused, the fourth prints.
    ecf.AbreRelatorioGerencial(1);
    ecf.Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_NaoEmLinha, 1, 2);
    EXPECT_EQ(Recusa([&] { ecf.PoucoPapel(); }), "");
    for (const char* esperado : {"", "", kImpressoraFiscal_NaoEmLinha, ""})
        EXPECT_EQ(Recusa([&] { ecf.LinhaRelatorioGerencial("L", 1); }), esperado);
    EXPECT_EQ(ecf.Relatorio().size(), 3u);
    // The low-paper warning is a setting of the component: recorded, never refused.
    ecf.NaoResponder();
    ecf.MsgPoucoPapel(1);
    ecf.Responder();
    EXPECT_EQ(ecf.Config().MsgPoucoPapel, 1);
    EXPECT_EQ(ecf.Comandos().back(), (TComandoFiscal{"MsgPoucoPapel", {"1"}}));
}

TEST_F(Emulador, GavetaERelatorio)
{
    EXPECT_FALSE(ecf.GavetaAberta());
    ecf.AbreGaveta();
    EXPECT_TRUE(ecf.GavetaAberta());
    ecf.FecharGaveta();
    EXPECT_FALSE(ecf.GavetaAbertaAgora());

    EXPECT_NE(Recusa([&] { ecf.LinhaRelatorioGerencial("sem relatorio", 1); }), "");
    ecf.AbreRelatorioGerencial(1);
    ecf.LinhaRelatorioGerencial("LINHA 1", 1);
    ecf.LinhaRelatorioGerencial("LINHA 2", 1);
    ecf.FechaRelatorio();
    ecf.FechaRelatorio();  // none open: nothing happens
    EXPECT_EQ(ecf.Relatorio(), (Nomes{"LINHA 1", "LINHA 2"}));
    EXPECT_EQ(ecf.COO(), 1);
    EXPECT_EQ(ecf.Comandos()[5], (TComandoFiscal{"LinhaRelatorioGerencial", {"LINHA 1", "1"}}));
    ecf.DefinirDataHora(46000.5);
    EXPECT_DOUBLE_EQ(ecf.DataHora(), 46000.5);
}

// A moment of March 2026 on the printer's clock.
TDateTime Dia(int pDia, int pHora, int pMinuto = 0)
{
    return EncodeDate(2026, 3, pDia) + EncodeTime(pHora, pMinuto, 0);
}

TEST_F(Emulador, ReligadaEncontraAMesmaImpressora)
{
    ecf.DefinirDataHora(Dia(14, 10));
    ecf.Proprietario("33444555000172", "110042490114");
    ecf.FormasPagamento({{"01", "DINHEIRO", false}, {"05", "PIX", true}});
    ecf.AbreCupom("", "", "");
    ecf.VendeItem("00001001", "CANETA", "01", "2,000", "1,50", "0,00", "UN");
    ecf.Religar();  // the program ends with the coupon open and starts again
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(ecf.NumCupom(), 1);
    EXPECT_EQ(ecf.NumCCF(), "000001");
    EXPECT_DOUBLE_EQ(ecf.GrandeTotal(), 3.00);
    EXPECT_DOUBLE_EQ(ecf.DataMovimento(), EncodeDate(2026, 3, 14));
    EXPECT_EQ(ecf.CNPJ(), "33444555000172");
    EXPECT_EQ(ecf.CarregaFormasPagamento().size(), 2u);
    ASSERT_EQ(ecf.CuponsDoDia().size(), 1u);
    EXPECT_EQ(ecf.CuponsDoDia()[0].Itens.at(0).Descricao, "CANETA");
    // The coupon is finished after the restart; the day is closed and the next run finds the Z.
    ecf.SubtotalizaCupom("-0,50", "");
    ecf.EfetuaPagamento("05", "2,50", "", true);
    ecf.FechaCupom("");
    ecf.ReducaoZ(Dia(14, 22));
    ecf.Religar();
    ASSERT_EQ(ecf.Reducoes().size(), 1u);
    const TDadosReducaoZ z = ecf.DadosUltimaReducaoZ();
    EXPECT_EQ(z.CRZ, 1);
    EXPECT_EQ(z.COO, 2);
    EXPECT_DOUBLE_EQ(z.DataMovimento, EncodeDate(2026, 3, 14));
    EXPECT_DOUBLE_EQ(z.VendaBruta, 3.00);
    EXPECT_EQ(z.ICMS.at(0), (TTotalizadorFiscal{"01T1800", 3.00}));
    EXPECT_EQ(ecf.Reducoes()[0].Meios, (std::vector<std::pair<std::string, int64_t>>{{"PIX", 250}}));
    EXPECT_DOUBLE_EQ(ecf.DataMovimento(), 0);
    EXPECT_DOUBLE_EQ(ecf.DataHoraUltimaReducaoZ(), Dia(14, 22));

    // A fresh printer starts a fresh state file: restarting it finds nothing of the old one.
    ecf.Reiniciar();
    ecf.Religar();
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(ecf.NumCupom(), 0);
    EXPECT_TRUE(ecf.Reducoes().empty());
    EXPECT_EQ(ecf.CNPJ(), "11222333000181");  // the owner of its installation
}

TEST_F(Emulador, DiaFiscalZPendenteEZDoDia)
{
    // The day of 14/03 runs into the 15th until 02:00; then it needs its Z.
    ecf.DefinirDataHora(Dia(14, 9));
    ecf.LeituraX();
    const struct {
        TDateTime agora;
        const char* recusa;
    } casos[] = {
        {Dia(15, 1, 30), ""},
        {Dia(15, 2, 0), "Erro retornado pela impressora: Redução Z pendente"},
        {Dia(16, 0, 10), "Erro retornado pela impressora: Redução Z pendente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        ecf.DefinirDataHora(c.agora);
        EXPECT_EQ(Recusa([&] { ecf.AbreRelatorioGerencial(1); }), c.recusa);
        ecf.FechaRelatorio();
    }
    EXPECT_EQ(ecf.Estado(), TEstadoEcf::RequerZ);
    // A pending Z is printed by the error-state correction when it may; the day of the 15th opens afterwards.
    ecf.CorrigeEstadoErro(true);
    EXPECT_EQ(ecf.Reducoes().back().DataMovimento, EncodeDate(2026, 3, 14));
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "");
    ecf.CancelaCupom();
    ecf.ReducaoZ(Dia(16, 0, 20));
    // After the Z of its day the printer refuses documents until its date moves on.
    EXPECT_EQ(ecf.Reducoes().back().DataMovimento, EncodeDate(2026, 3, 16));
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "Erro retornado pela impressora: Redução Z do dia já emitida");
    EXPECT_EQ(ecf.Estado(), TEstadoEcf::Bloqueada);
    ecf.DefinirDataHora(Dia(17, 8));
    EXPECT_EQ(Recusa([&] { ecf.AbreCupom("", "", ""); }), "");
}

TEST_F(Emulador, RecusasNasPalavrasDaImpressora)
{
    ecf.ComprovantesNaoFiscais({{"01", "-SANGRIA", false}, {"03", "+NUMERARIO", false}});
    const std::string naoCadastrado = "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"SUPRIMENTO\"";
    EXPECT_EQ(Recusa([&] { ecf.Suprimento("10,00", "", "SUPRIMENTO", "DINHEIRO"); }), naoCadastrado);
    EXPECT_EQ(Recusa([&] { ecf.Suprimento("10,00", "", "NUMERARIO", "DINHEIRO"); }), "");
    EXPECT_EQ(Recusa([&] { ecf.Sangria("5,00", "", "SANGRIA", "VALE"); }), "Forma de Pagamento: \"VALE\" inválida");
    EXPECT_EQ(Recusa([&] { ecf.Sangria("5,00", "", "sangria", "dinheiro"); }), "");
    EXPECT_EQ(ecf.NumGNF(), "000002");

    ecf.AbreCupom("", "", "");
    ecf.VendeItem("1", "A", "FF", "1,000", "9,99", "0,00", "UN");
    ecf.SubtotalizaCupom("0,00", "");
    EXPECT_EQ(Recusa([&] { ecf.EfetuaPagamento("99", "9,99", "", false); }), "Forma de Pagamento: 99 inválida");
    ecf.EfetuaPagamento("03", "9,99", "", true);
    ecf.FechaCupom("");
    // A linked receipt goes under an index that allows it; its counter and the COO move on.
    EXPECT_EQ(Recusa([&] { ecf.AbreCupomVinculado("000003", "01", "9,99"); }),
              "Erro retornado pela impressora: Forma de pagamento não permite vinculado");
    ecf.AbreCupomVinculado("000003", "03", "9,99");
    ecf.LinhaCupomVinculado("VIA CLIENTE");
    ecf.FechaRelatorio();
    EXPECT_EQ(ecf.Relatorio(), Nomes{"VIA CLIENTE"});
    EXPECT_EQ(ecf.NumCDC(), "0001");
    EXPECT_EQ(ecf.NumCupom(), 4);
    EXPECT_EQ(Recusa([&] { ecf.LinhaCupomVinculado("fechado"); }),
              "Erro retornado pela impressora: Comprovante vinculado não está aberto");
}

// A field of a fixed-width record, by its 1-based positions.
std::string Pos(const std::string& pLinha, int pDe, int pAte)
{
    return pLinha.size() >= size_t(pAte) ? pLinha.substr(pDe - 1, pAte - pDe + 1) : "";
}

TEST_F(Emulador, Cat52DeCadaReducaoComOsRegistrosDaImportacao)
{
    QTemporaryDir pasta;
    ecf.Proprietario("11222333000181", "ISENTO");
    ecf.DefinirDataHora(Dia(14, 10));
    ecf.AbreCupom("", "", "");
    ecf.VendeItem("00001001", "CANETA AZUL", "01", "2,000", "1,50", "0,10", "UN");
    ecf.VendeItem("7891234567895", "CADERNO", "FF", "1,000", "10,00", "0,00", "UN");
    ecf.SubtotalizaCupom("1,00", "");
    ecf.EfetuaPagamento("01", "13,90", "", false);
    ecf.FechaCupom("");
    ecf.ReducaoZ(Dia(14, 23));
    ecf.DefinirDataHora(Dia(20, 10));
    ecf.ReducaoZ(Dia(20, 10));  // a day without sales, out of the period

    ecf.PafMF_GerarCAT52(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 15), pasta.path().toStdString());
    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos, QStringList{"CAT52_EMULADOR_20260314.txt"});
    std::ifstream f(std::filesystem::path(pasta.path().toStdString()) / "CAT52_EMULADOR_20260314.txt");
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);) {
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), '\r');
        linhas.push_back(l.substr(0, l.size() - 1));
    }
    ASSERT_EQ(linhas.size(), 7u);
    EXPECT_EQ(Pos(linhas[0], 1, 3), "E01");
    EXPECT_EQ(Pos(linhas[0], 97, 98), "01");
    EXPECT_EQ(Pos(linhas[0], 99, 112), "11222333000181");
    EXPECT_EQ(Pos(linhas[1], 4, 23), "EMULADOR            ");
    EXPECT_EQ(Pos(linhas[1], 253, 270), "000000000000001290");  // the grand total of items, in cents
    const std::string& e12 = linhas[2];
    EXPECT_EQ(Pos(e12, 1, 3) + Pos(e12, 47, 52) + Pos(e12, 53, 58) + Pos(e12, 59, 64) + Pos(e12, 65, 72),
              "E12000001000002000001" "20260314");
    EXPECT_EQ(Pos(e12, 87, 100), "00000000001290");
    const std::string& e14 = linhas[3];
    EXPECT_EQ(Pos(e14, 53, 58), "000001");
    EXPECT_EQ(Pos(e14, 67, 80), "00000000001290");
    EXPECT_EQ(Pos(e14, 81, 93), "0000000000000");
    EXPECT_EQ(Pos(e14, 95, 107), "0000000000100");
    EXPECT_EQ(Pos(e14, 123, 123), "N");
    const std::string& e15 = linhas[4];
    EXPECT_EQ(Pos(e15, 1, 3) + Pos(e15, 47, 52) + Pos(e15, 59, 61), "E15000001001");
    EXPECT_EQ(Pos(e15, 62, 75), "00001001      ");
    EXPECT_EQ(Trim(Pos(e15, 76, 175)), "CANETA AZUL");
    EXPECT_EQ(Pos(e15, 176, 182), "0002000");
    EXPECT_EQ(Pos(e15, 186, 193), "00000150");
    EXPECT_EQ(Pos(e15, 194, 201), "00000010");
    EXPECT_EQ(Pos(e15, 224, 230), "01T1800");
    EXPECT_EQ(Pos(linhas[5], 224, 230), "F1     ");
    const std::string& e18 = linhas[6];
    EXPECT_EQ(Pos(e18, 1, 3) + Pos(e18, 47, 52), "E18000001");
    EXPECT_EQ(Pos(e18, 53, 67), "DINHEIRO       ");
    EXPECT_EQ(Pos(e18, 68, 80), "0000000001390");
}

TEST_F(Emulador, LeiturasDaMemoriaEmArquivoPorFaixa)
{
    QTemporaryDir pasta;
    for (int dia = 10; dia <= 12; ++dia) {
        ecf.DefinirDataHora(Dia(dia, 10));
        ecf.AbreCupom("", "", "");
        ecf.VendeItem("1", "A", "01", "1,000", "1,00", "0,00", "UN");
        ecf.SubtotalizaCupom("0,00", "");
        ecf.EfetuaPagamento("01", "1,00", "", false);
        ecf.FechaCupom("");
        ecf.ReducaoZ(Dia(dia, 22));
    }
    const auto ler = [&](const std::string& nome) {
        std::ifstream f(std::filesystem::path(pasta.path().toStdString()) / nome);
        std::vector<std::string> linhas;
        for (std::string l; std::getline(f, l);)
            linhas.push_back(l.substr(0, 10));
        return linhas;
    };
    const std::string raiz = pasta.path().toStdString() + "/";
    ecf.PafMF_LMFC_Espelho(TFaixaFiscal::PorCrz(2, 3), raiz + "crz.txt");
    EXPECT_EQ(ler("crz.txt"), (Nomes{"LMFC EMULA", "CRZ 0002 C", "CRZ 0003 C"}));
    ecf.PafMF_LMFS_Espelho(TFaixaFiscal::PorDatas(Dia(10, 0), Dia(10, 0)), raiz + "datas.txt");
    EXPECT_EQ(ler("datas.txt"), (Nomes{"LMFS EMULA", "CRZ 0001 C"}));
    // The memory files in the Ato COTEPE/ICMS 17/04 records: by COO the reductions holding coupons of the range,
    // with those coupons (COO 1, 3 and 5: each Z takes one); the fiscal memory holds the days only.
    const auto registros = [&](const std::string& nome) {
        std::vector<std::string> r;
        for (const std::string& l : ler(nome))
            r.push_back(l.substr(0, 3));
        return r;
    };
    ecf.ArquivoMFD_DLL(TFaixaFiscal::PorCoo(2, 5), raiz + "coo.txt", TFinalidadeMFD::MFD);
    EXPECT_EQ(registros("coo.txt"), (Nomes{"E01", "E02", "E12", "E13", "E14", "E15", "E18", "E12", "E13", "E14",
                                           "E15", "E18"}));
    std::vector<std::string> coo;
    {
        std::ifstream f(std::filesystem::path(raiz) / "coo.txt");
        for (std::string l; std::getline(f, l);)
            if (l.rfind("E14", 0) == 0)
                coo.push_back(l.substr(52, 6));
            else if (l.rfind("E13", 0) == 0)
                coo.push_back(l.substr(52, 20));
    }
    EXPECT_EQ(coo, (Nomes{"01T18000000000000100", "000003", "01T18000000000000100", "000005"}));
    EXPECT_EQ(ecf.Comandos().back(), (TComandoFiscal{"ArquivoMFD_DLL", {raiz + "coo.txt", "MFD"}}));
    ecf.ArquivoMFD_DLL(TFaixaFiscal::PorDatas(Dia(11, 0), Dia(12, 0)), raiz + "mf.txt", TFinalidadeMFD::MF);
    EXPECT_EQ(registros("mf.txt"), (Nomes{"E01", "E02", "E12", "E13", "E12", "E13"}));
    ecf.PafMF_LMFC_Cotepe1704(TFaixaFiscal::PorCrz(1, 1), raiz + "cotepe.txt");
    EXPECT_EQ(registros("cotepe.txt"), (Nomes{"E01", "E02", "E12", "E13"}));
}

// Another printer of the process in place of the emulator.
class Outra : public TImpressoraFiscalEmulador {};

TEST(ImpressoraFiscal_Atual, EmuladorSalvoOutraDefinidaEEscopoReinicia)
{
    Outra outra;
    {
        TImpressoraFiscalEmuladorEscopo escopo;
        EXPECT_EQ(&ImpressoraFiscal_Atual(), &ImpressoraFiscal_Emulador());
        ImpressoraFiscal_Definir(&outra);
        EXPECT_EQ(&ImpressoraFiscal_Atual(), &outra);
        ImpressoraFiscal_Emulador().AbreCupom("", "", "");
        ImpressoraFiscal_Definir(nullptr);
        EXPECT_EQ(&ImpressoraFiscal_Atual(), &ImpressoraFiscal_Emulador());
        ImpressoraFiscal_Definir(&outra);
    }
    // The scope's end: the emulator again, just switched on.
    EXPECT_EQ(&ImpressoraFiscal_Atual(), &ImpressoraFiscal_Emulador());
    EXPECT_FALSE(ImpressoraFiscal_Emulador().CupomAberto());
    EXPECT_TRUE(ImpressoraFiscal_Emulador().Comandos().empty());
}

} // namespace
