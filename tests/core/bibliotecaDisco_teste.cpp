#include "core/bibliotecaDisco.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace core;
namespace fs = std::filesystem;

namespace {

class Disco : public AmbienteWindows {
protected:
    void SetUp() override { Relogio::Definir(&relogio); }
    void TearDown() override { Relogio::Definir(nullptr); }
    static bool Pasta(const std::string& p) { return fs::is_directory(CaminhoReal(p)); }

    RelogioDeTeste relogio{EncodeDate(2026, 7, 3)};
    GravadorMensagens mensagens;
    ModalTeste::Escopo modal;
};

} // namespace

TEST_F(Disco, CriarNivelANivel)
{
    const struct {
        const char *caminho, *criada;
    } casos[] = {
        {"C:\\Mervan\\Log\\2026\\07\\", "C:\\Mervan\\Log\\2026\\07"},
        {"D:\\Dados\\Loja", "D:\\Dados\\Loja"},
        {"\\Temp\\x", "C:\\Temp\\x"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_TRUE(Pasta_Criar(c.caminho, true, true, 5));
        EXPECT_TRUE(Pasta(c.criada));
    }
    EXPECT_EQ(relogio.Dormido(), 0);
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Disco, CriarNaRedePassaPeloServidor)
{
    // The share exists; the server level is never made nor reported.
    fs::create_directories(CaminhoReal("\\\\srv\\dados"));
    EXPECT_TRUE(Pasta_Criar("\\\\srv\\dados\\Mervan\\Log", true, true, 5));
    EXPECT_TRUE(Pasta("\\\\srv\\dados\\Mervan\\Log"));
    EXPECT_TRUE(mensagens.Caixas().empty());
    // A share that is not there cannot take folders.
    EXPECT_FALSE(Pasta_Criar("\\\\outro\\dados\\Mervan", true, false, 2));
    EXPECT_FALSE(Pasta("\\\\outro"));
    EXPECT_EQ(mensagens.Textos().size(), 1u);
}

TEST_F(Disco, CriarDeUmaVezPrecisaDoPai)
{
    EXPECT_TRUE(Pasta_Criar("C:\\Mervan", false, false, 5));
    EXPECT_TRUE(Pasta_Criar("C:\\Mervan\\Log", false, false, 5));
    EXPECT_TRUE(Pasta("C:\\Mervan\\Log"));
    EXPECT_TRUE(mensagens.Caixas().empty());

    // Retried 100 ms apart as the retries allow, then the error box.
    EXPECT_FALSE(Pasta_Criar("C:\\Mervan\\A\\B", false, false, 3));
    EXPECT_FALSE(Pasta("C:\\Mervan\\A"));
    EXPECT_EQ(relogio.Dormido(), 300);
    const auto& caixa = mensagens.Ultima();
    EXPECT_EQ(caixa.tipo, cmtError);
    EXPECT_EQ(caixa.texto.rfind("Não foi possível criar a pasta \"C:\\Mervan\\A\\B\"!", 0), 0u) << caixa.texto;
    EXPECT_EQ(caixa.texto.find(RaizMervan()), std::string::npos) << "the real path stays inside the program";
    EXPECT_FALSE(Application->Terminated());

    // With the terminate flag the program is told to end after the box.
    EXPECT_FALSE(Pasta_Criar("C:\\Mervan\\A\\B", false, true, 0));
    EXPECT_TRUE(Application->Terminated());
    Application->Reiniciar();
}

TEST_F(Disco, CriarNivelExistente)
{
    EXPECT_TRUE(Pasta_CriarNivel("C:\\Mervan\\"));
    EXPECT_TRUE(Pasta_CriarNivel("C:\\Mervan"));
    EXPECT_FALSE(Pasta_CriarNivel("C:\\Mervan\\X\\Y"));
}

TEST_F(Disco, SelecionarPasta)
{
    std::string titulo;
    bool novaPasta = false;
    ModalTeste::Registrar<TFolderDialog>([&](TFolderDialog& d) {
        titulo = d.Title();
        novaPasta = d.NewFolderButton();
        d.Folder("C:\\Mervan\\Exportar");
        d.Confirmar();
    });
    std::string pasta = "  C:\\Antes ";
    EXPECT_TRUE(Pasta_Selecionar(pasta, true, "Pasta dos XML"));
    EXPECT_EQ(pasta, "C:\\Mervan\\Exportar\\");
    EXPECT_EQ(titulo, "Pasta dos XML\r\nSelecione uma pasta");
    EXPECT_TRUE(novaPasta);

    // An item without a folder path keeps the text, trimmed.
    ModalTeste::Registrar<TFolderDialog>([&](TFolderDialog& d) {
        titulo = d.Title();
        d.Folder("");
        d.Confirmar();
    });
    pasta = "  C:\\Antes ";
    EXPECT_TRUE(Pasta_Selecionar(pasta, false));
    EXPECT_EQ(pasta, "C:\\Antes");
    EXPECT_EQ(titulo, "Selecione uma pasta");

    ModalTeste::Registrar<TFolderDialog>([](TFolderDialog&) {});  // cancelled
    pasta = " C:\\Antes";
    EXPECT_FALSE(Pasta_Selecionar(pasta, false));
    EXPECT_EQ(pasta, " C:\\Antes");
}
