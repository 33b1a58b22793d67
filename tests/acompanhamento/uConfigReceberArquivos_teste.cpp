// The settings file in the work root: defaults without it, each key read over the value held, written whole.
#include "acompanhamento/uConfigReceberArquivos.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace acompanhamento {
namespace {

class ConfigReceberArquivos : public AmbienteWindows {
protected:
    static std::string Ler()
    {
        std::ifstream f(CaminhoReal(cArquivoConfiguracao), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Escrever(const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(CaminhoReal(cArquivoConfiguracao)).parent_path());
        std::ofstream(CaminhoReal(cArquivoConfiguracao), std::ios::binary) << bytes;
    }
};

TEST_F(ConfigReceberArquivos, SemArquivoOsPadroesEGravarCriaAsQuatroChaves)
{
    TConfigReceberArquivos c;
    c.Ler();
    EXPECT_TRUE(c.Ativado);
    EXPECT_FALSE(c.IniPrg);
    EXPECT_EQ(c.Path, "");
    EXPECT_EQ(Hora_Texto(c.Intervalo), "01:00:00");
    ASSERT_TRUE(c.Gravar());
    EXPECT_EQ(Ler(), "[ReceberArquivos]\r\nAtivado=1\r\nIniPrg=0\r\nPath=\r\nIntervalo=01:00:00\r\n");
}

// A missing key or an unreadable value keeps what was held; at start-up that is unticked, empty, 00:00:00.
TEST_F(ConfigReceberArquivos, ChaveAusenteOuIlegivelMantemOValor)
{
    Escrever("[ReceberArquivos]\r\nAtivado=1\r\n");
    TConfigReceberArquivos c;
    c.Ler();
    EXPECT_TRUE(c.Ativado);
    EXPECT_FALSE(c.IniPrg);
    EXPECT_EQ(c.Path, "");
    EXPECT_EQ(Hora_Texto(c.Intervalo), "00:00:00");

    TConfigReceberArquivos h{true, true, "antes", EncodeTime(0, 45, 0)};
    Escrever("[Outra]\nPath=errado\n[receberarquivos]\nativado = 0\nIniPrg=sim\nIntervalo=25:00:00\nPath=  D:\\x  \n");
    h.Ler();
    EXPECT_FALSE(h.Ativado);
    EXPECT_TRUE(h.IniPrg);
    EXPECT_EQ(h.Path, "D:\\x");
    EXPECT_EQ(Hora_Texto(h.Intervalo), "00:45:00");
    Escrever("[ReceberArquivos]\nIntervalo=2:05\n");
    h.Ler();
    EXPECT_EQ(Hora_Texto(h.Intervalo), "02:05:00");
}

// A folder with the code page's accents goes to the file in it and comes back the same; a text that cannot is
// told apart before anything is written.
TEST_F(ConfigReceberArquivos, PastaComAcentosIdaEVolta)
{
    const std::string pasta = "C:\\Importação\\joão@loja";
    TConfigReceberArquivos c{false, true, pasta, EncodeTime(0, 10, 30)};
    ASSERT_TRUE(Config_TextoGravavel(pasta));
    ASSERT_TRUE(c.Gravar());
    EXPECT_NE(Ler().find(Utf8ParaCp1252("Path=" + pasta + "\r\n")), std::string::npos);
    TConfigReceberArquivos lido;
    lido.Ler();
    EXPECT_FALSE(lido.Ativado);
    EXPECT_TRUE(lido.IniPrg);
    EXPECT_EQ(lido.Path, pasta);
    EXPECT_EQ(Hora_Texto(lido.Intervalo), "00:10:30");
    EXPECT_FALSE(Config_TextoGravavel("C:\\日本"));
    EXPECT_FALSE(Config_TextoGravavel("C:\\a\r\nAtivado=0"));
}

} // namespace
} // namespace acompanhamento
