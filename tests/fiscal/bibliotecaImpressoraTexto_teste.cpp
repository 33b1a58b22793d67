#include "fiscal/bibliotecaImpressoraTexto.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include <QDir>
#include <QFile>
#include <memory>

using namespace fiscal;

namespace {

class ImpressoraTexto : public AmbienteWindows {
protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))); }
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }
    GravadorMensagens mensagens;
};

TEST_F(ImpressoraTexto, PortaSemCaminhoViraArquivoDeDispositivoNaRaiz)
{
    const struct { const char *porta, *arquivo; } casos[] = {
        {"LPT1", "C:\\Mervan\\Portas\\LPT1"},
        {"COM2:", "C:\\Mervan\\Portas\\COM2"},
        {"C:\\Mervan\\saida.txt", "C:\\Mervan\\saida.txt"},
        {"/dev/usb/lp0", "/dev/usb/lp0"},
        {"\\\\servidor\\termica", "\\\\servidor\\termica"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ImpressoraTexto_Porta(c.porta), c.arquivo) << c.porta;
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal("C:\\Mervan\\Portas"))).exists());
}

TEST_F(ImpressoraTexto, ImprimirReescreveAPortaComOTextoDoMemoNaPaginaDoWindows)
{
    shell::vCfg_Porta_ImpressoraLocal = "LPT1";
    std::unique_ptr<TFBibliotecaImpressoraTexto> f(NovoForm<TFBibliotecaImpressoraTexto>(nullptr));
    f->MemoTexto->Lines().Text("um texto bem mais longo que o segundo\r\n");
    f->btnImprimirExtratoClick(nullptr);
    f->MemoTexto->Lines().Text("Promoção\r\nfim");
    f->btnImprimirExtratoClick(nullptr);
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "Promo\xE7\xE3o\r\nfim\r\n");
}

TEST_F(ImpressoraTexto, PortaQueNaoAbreLevantaOErro)
{
    shell::vCfg_Porta_ImpressoraLocal = "C:\\Mervan\\NaoExiste\\LPT9";
    std::unique_ptr<TFBibliotecaImpressoraTexto> f(NovoForm<TFBibliotecaImpressoraTexto>(nullptr));
    f->MemoTexto->Lines().Text("x");
    try {
        f->btnImprimirExtratoClick(nullptr);
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao abrir a porta \"C:\\Mervan\\NaoExiste\\LPT9\"", 0), 0u)
            << e.what();
    }
}

// ---------------------------------------------------------------- receipt texts

// A station of the receipt printer given: pDrive the thermal model (0 none), pWindows the printer of the system.
void Estacao(int pDrive, const char* pWindows, bool pNFCe, const char* pPossuiIf)
{
    shell::vCfg_NFePrint_Drive = pDrive;
    shell::vCfg_NFCePrint_Windows = pWindows;
    shell::vCfg_NFCe = pNFCe;
    shell::vCfg_SAT = false;
    shell::vCfg_POSSUI_IF = pPossuiIf;
}

TEST(ImpTexto, CentralizarPorTipoDeEstacao)
{
    Estacao(3, "", true, "N");  // thermal printer of an NFC-e station: the printer centres
    EXPECT_EQ(ImpTexto_Centralizar("ABC", 48), "<ce>ABC</ce>");
    Estacao(0, "", false, "S");  // fiscal-printer station: blanks
    EXPECT_EQ(ImpTexto_Centralizar("ABC", 48), std::string(23, ' ') + "ABC" + std::string(22, ' '));
    // A word longer than the width is cut hard into lines centred one by one.
    const std::string longo(100, 'x');
    EXPECT_EQ(ImpTexto_Centralizar(longo, 48), std::string(48, 'x') + "\r\n" + std::string(48, 'x') + "\r\n" +
                                                   std::string(22, ' ') + "xxxx" + std::string(22, ' '));
    EXPECT_EQ(ImpTexto_Centralizar("UM DOIS", 4), " UM \r\nDOIS");  // cut after the blank, which stays
}

TEST(ImpTexto, NegritoSoComMarcacao)
{
    Estacao(0, "", false, "S");
    shell::vCfg_NFCePrint_Windows = "";
    EXPECT_EQ(ImpTexto_Negrito("Total"), "Total");
    Estacao(3, "", true, "N");
    EXPECT_EQ(ImpTexto_Negrito("Total"), "<N>Total</N>");
    EXPECT_EQ(ImpTexto_Negrito("Total", true), "<N>   Total   </N>");
    EXPECT_EQ(ImpTexto_Negrito("<ce>Total</ce>", true), "<N><ce>Total</ce></N>");
    EXPECT_EQ(ImpTexto_QuebrarLinhas("um dois tres", 5).find("\r\n", 9), std::string::npos);
}

TEST(NFCePrint, ColunasPeloTipoDeImpressora)
{
    const struct {
        int drive;
        const char* windows;
        int normal, expandido;
    } casos[] = {{3, "", 48, 24}, {3, "Termica80", 40, 31}, {0, "Laser", 90, 78}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.normal);
        Estacao(c.drive, c.windows, true, "N");
        EXPECT_EQ(NFCePrint_Colunas(nullptr, 42), c.normal);
        EXPECT_EQ(NFCePrint_ColunasExpandido(nullptr, 42), c.expandido);
    }
}

TEST(NFCePrint, ColunasCondensadasPeloTipoDeImpressora)
{
    const struct {
        int drive;
        const char* windows;
        int condensado;
    } casos[] = {{3, "", 57}, {1, "Termica80", 53}, {3, "Termica80", 51}, {0, "Laser", 113}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condensado);
        Estacao(c.drive, c.windows, true, "N");
        EXPECT_EQ(NFCePrint_ColunasCondensado(nullptr, 42), c.condensado);
    }
    Estacao(0, "", false, "S");
    shell::vCfg_NFCePrint_Windows = "";
    EXPECT_EQ(NFCePrint_ColunasCondensado(nullptr, 42), 42);  // no receipt printer: the caller's width
}

TEST(ImpTexto, CodBarraDoPedidoSoComALojaLigada)
{
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
    Estacao(3, "", true, "N");
    EXPECT_EQ(ImpTexto_CodBarraDoPedido("0100001", 48, true), "");
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = true;
    // The thermal printer draws the barcode and writes the number under it.
    EXPECT_EQ(ImpTexto_CodBarraDoPedido("0100001", 48, true),
              "<ce></ce> <code39>0100001</code39> </ae></ce><ce><ce>0100001</ce></ce>\r\n");
    // A printer of the system only writes the number.
    Estacao(3, "Termica80", true, "N");
    EXPECT_EQ(ImpTexto_CodBarraDoPedido("0100001", 40, false), ImpTexto_Centralizar("0100001", 40));
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
}

} // namespace
