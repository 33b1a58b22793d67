/*
 * Tests how a configured printer port becomes a file path, and how the print button writes the
 * memo's text to it. CaminhoReal turns the Windows paths into real ones, so Ler can read back the
 * bytes that a click produced. The click takes its port from the shared
 * vCfg_Porta_ImpressoraLocal, so each printing test sets that first.
 */
#include "fiscal/uFBibliotecaImpressoraTexto.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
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
    // A bare device name loses its colon and goes under Portas (COM2: becomes Portas\COM2); a name
    // that already holds a path passes unchanged.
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
    // Longer than the second text on purpose: leftovers of it would show if the port file were not
    // truncated.
    f->MemoTexto->Lines().Text("um texto bem mais longo que o segundo\r\n");
    f->btnImprimirExtratoClick(nullptr);
    f->MemoTexto->Lines().Text("Promoção\r\nfim");
    f->btnImprimirExtratoClick(nullptr);
    // ç and ã are one byte each here, E7 and E3, not the two of UTF-8, and the last line also ends
    // in CR LF.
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
        // rfind with position 0 matches only at the start, so whatever follows the port name in
        // the message is free.
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao abrir a porta \"C:\\Mervan\\NaoExiste\\LPT9\"", 0), 0u)
            << e.what();
    }
}

} // namespace
