#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ImpressoraMatricial_teste {

const std::string SI = "\x0F";
const std::string ESC_SO = "\x1B\x0E";
const std::string CRLF = "\r\n";

std::string Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One printout, call after call: the bytes each call adds and the column the head ends on.
TEST(TImpressoraMatricial, escreveMoveOCarroComBrancosEQuebrasDeLinha)
{
    const struct { int linha, coluna; const char* msg; const char* tipo; std::string bytes; int fim; } casos[] = {
        // the first line of a printout starts with a line end; column 0 needs no blank
        {1, 0, "ABC", "N", SI + " " + CRLF + SI + "ABC", 4},
        // column 5: two blanks after "ABC", so the text starts at character 5
        {1, 5, "X", "N", SI + " " + SI + " " + SI + "X", 7},
        // a column behind the head writes right after the text before it
        {1, 2, "Y", "N", SI + "Y", 8},
        // any mode but "N" is double width
        {1, 8, "W", "E", SI + " " + ESC_SO + "W", 10},
        // two lines down, each end with its blank; column 1 takes one blank
        {3, 1, "Z", "N", SI + " " + CRLF + SI + " " + CRLF + SI + " " + SI + "Z", 3},
        // the Windows code page: one byte, one column
        {3, 3, "AÇÃO", "N", SI + " " + SI + "A\xC7\xC3O", 8},
        // an empty text still sends its code
        {3, 0, "", "N", SI, 8},
    };
    TImpressoraMatricial prn;
    std::string esperado;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.linha) + "/" + std::to_string(c.coluna) + " " + c.msg);
        prn.escreve(c.linha, c.coluna, c.msg, c.tipo);
        esperado += c.bytes;
        EXPECT_EQ(prn.Texto(), esperado);
        EXPECT_EQ(prn.Linha(), c.linha);
        EXPECT_EQ(prn.Coluna(), c.fim);
    }
}

TEST(TImpressoraMatricial, ArquivoRecebeCadaTextoEUmNovoTrabalhoRecomecaDoInicio)
{
    QTemporaryDir pasta;
    const std::string arquivo = pasta.path().toStdString() + "/prn";
    TImpressoraMatricial prn;
    prn.Abrir(arquivo);
    prn.escreve(1, 0, "PRIMEIRO", "N");
    // written and flushed at once, before the job ends
    EXPECT_EQ(Ler(arquivo), SI + " " + CRLF + SI + "PRIMEIRO");
    prn.escreve(2, 2, "FIM", "N");
    prn.Fechar();
    EXPECT_EQ(Ler(arquivo), prn.Texto());

    prn.Abrir(arquivo);
    EXPECT_EQ(Ler(arquivo), "");
    prn.escreve(1, 0, "OUTRO", "N");
    prn.Fechar();
    EXPECT_EQ(Ler(arquivo), SI + " " + CRLF + SI + "OUTRO");
}

TEST(TImpressoraMatricial, ImpressoraQueNaoAbreOuNaoRecebeDizQual)
{
    TImpressoraMatricial prn;
    try {
        prn.Abrir("/nao-existe/prn");
        FAIL() << "opened";
    } catch (const EImpressoraMatricial& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao abrir a impressora \"/nao-existe/prn\": ", 0), 0u) << e.what();
    }
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // A device that takes no byte: the first text fails, and the job is over.
    prn.Abrir("/dev/full");
    try {
        prn.escreve(1, 0, "ORCAMENTO", "N");
        FAIL() << "written";
    } catch (const EImpressoraMatricial& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao gravar na impressora \"/dev/full\": ", 0), 0u) << e.what();
    }
    EXPECT_NO_THROW(prn.Fechar());
}

} // namespace ImpressoraMatricial_teste
