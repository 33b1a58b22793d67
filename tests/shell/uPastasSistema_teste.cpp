#include "apoio/GravadorMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uPastasSistema.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool EhPasta(const std::string& caminho)
{
    return QFileInfo(QString::fromStdString(CaminhoReal(caminho))).isDir();
}

class PastasSistema : public AmbienteWindows {
protected:
    void TearDown() override { Relogio::Definir(nullptr); }
};

TEST_F(PastasSistema, CadaPastaCriadaSobARaizComOMesDoInicio)
{
    RelogioDeTeste relogio(EncodeDate(2026, 1, 31) + EncodeTime(23, 59, 0));
    Relogio::Definir(&relogio);
    shell::Pastas_Criar();

    const struct { const std::string& global; const char* pasta; } casos[] = {
        {shell::vPastaRaiz, "C:\\Mervan"},
        {shell::vPastaArquivos, "C:\\Mervan\\Arquivos"},
        {shell::vPastaColecao, "C:\\Mervan\\Arquivos\\NovaColecaoTessio"},
        {shell::vPastaColecaoRecebidos, "C:\\Mervan\\Arquivos\\NovaColecaoTessio\\Recebidos"},
        {shell::vPastaLog, "C:\\Mervan\\Log"},
        {shell::vPastaLogMes, "C:\\Mervan\\Log\\2026-01"},  // month padded to two digits
        {shell::vPastaEnviar, "C:\\Mervan\\Enviar"},
        {shell::vPastaRecebidos, "C:\\Mervan\\Recebidos"},
        {shell::vPastaProcessados, "C:\\Mervan\\Processados"},
        {shell::vPastaEnviados, "C:\\Mervan\\Enviados"},
        {shell::vPastaSintegra, "C:\\sintegra"},  // outside the work folder, under the root's drive C
        {shell::vPastaSat, "C:\\Mervan\\Arquivos\\SAT"},
        {shell::vPastaSatXml, "C:\\Mervan\\Arquivos\\SAT\\Xml"},
        {shell::vPastaSatPdf, "C:\\Mervan\\Arquivos\\SAT\\Pdf"},
        {shell::vPastaNFe, "C:\\Mervan\\Arquivos\\NFe"},
        {shell::vPastaNFeXml, "C:\\Mervan\\Arquivos\\NFe\\Xml"},
        {shell::vPastaNFeXmlDownload, "C:\\Mervan\\Arquivos\\NFe\\Xml\\Download"},
        {shell::vPastaNFePdf, "C:\\Mervan\\Arquivos\\NFe\\Pdf"},
        {shell::vPastaSchemas, "C:\\Mervan\\Schemas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        EXPECT_EQ(c.global, c.pasta);
        EXPECT_TRUE(EhPasta(c.global));
    }
    EXPECT_EQ(CaminhoReal(shell::vPastaRaiz), Raiz());

    // A run that goes past the end of the month keeps the month it started in.
    relogio.Avancar(1);
    EXPECT_EQ(shell::vPastaLogMes, "C:\\Mervan\\Log\\2026-01");
}

TEST_F(PastasSistema, RaizSobPastasQueAindaNaoExistem)
{
    // A first start of a new user: the data folder above the default root is not there yet.
    VariavelTemporaria home("MERVAN_HOME", (Raiz() + "/usuario/.local/share/Mervan").c_str());
    GravadorMensagens gravador;
    shell::Pastas_Criar();
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(EhPasta(shell::vPastaLogMes));
    EXPECT_EQ(CaminhoReal(shell::vPastaRaiz), Raiz() + "/usuario/.local/share/Mervan");
}

TEST_F(PastasSistema, UmaPastaQueNaoSeCriaNaoImpedeAsSeguintes)
{
    // A file where the SAT folder should be: that folder and those below it cannot be made, the rest can.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Raiz() + "/Arquivos")));
    QFile arquivo(QString::fromStdString(Raiz() + "/Arquivos/SAT"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    GravadorMensagens gravador;
    shell::Pastas_Criar();
    // Each folder that could not be made is told once; the program goes on.
    EXPECT_EQ(gravador.Caixas().size(), 3u);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_FALSE(EhPasta(shell::vPastaSatXml));
    EXPECT_TRUE(EhPasta(shell::vPastaNFeXmlDownload));
    EXPECT_TRUE(EhPasta(shell::vPastaSchemas));
}

} // namespace
