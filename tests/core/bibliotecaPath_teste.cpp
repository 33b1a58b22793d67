#include "core/bibliotecaPath.h"
#include "apoio/GravadorMensagens.h"
#include "estado/LojaParametros.h"
#include "estado/PastasSistema.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace core;
namespace fs = std::filesystem;

namespace {

class Path : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        cnpjs = estado::loja.vLoja01_CNPJ;
        estado::loja.vLoja01_CNPJ[1] = "";
        estado::loja.vLoja01_CNPJ[2] = "12345678000199";
        estado::loja.vLoja01_CNPJ[3] = "12.345.678/0001-99";
        estado::loja.vLoja01_CNPJ[60] = "99888777000166";
    }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        estado::loja.vLoja01_CNPJ = cnpjs;
    }

    RelogioDeTeste relogio{EncodeDate(2026, 7, 3) + EncodeTime(9, 0, 0)};
    GravadorMensagens mensagens;
    decltype(estado::loja.vLoja01_CNPJ) cnpjs;
};

} // namespace

TEST_F(Path, PastaDoSistemaPorTipo)
{
    const struct {
        int tipo;
        const char *loja, *pasta;
    } casos[] = {
        {1, "1", "C:\\Mervan\\Arquivos"},
        {2, "1", "C:\\Mervan\\Arquivos\\Balancos\\2026\\07\\SemCNPJ"},
        {2, "2", "C:\\Mervan\\Arquivos\\Balancos\\2026\\07\\12345678000199"},
        // a CNPJ kept with its punctuation is one folder of its digits
        {2, "3", "C:\\Mervan\\Arquivos\\Balancos\\2026\\07\\12345678000199"},
        {3, "1", "C:\\Mervan\\Arquivos\\BalancaCarga"},
        {4, "1", "C:\\Mervan\\Arquivos\\FrenteDeCaixa"},
        {5, "1", "C:\\Mervan\\Arquivos\\PagFor\\2026\\07"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        std::string pasta;
        PastaDoSistema(c.tipo, c.loja, pasta);
        EXPECT_EQ(pasta, c.pasta);
        EXPECT_TRUE(fs::is_directory(CaminhoReal(pasta)));
    }
    std::string pasta;
    PastaDoSistema(0, "1", pasta);
    EXPECT_EQ(pasta, "C:\\Mervan");
    PastaDoSistema(6, "1", pasta);
    EXPECT_EQ(pasta, "");
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Path, CnpjDaLoja)
{
    const struct {
        const char *loja, *cnpj;
    } casos[] = {
        {"", ""},
        {"1", "SemCNPJ"},
        {"2", "12345678000199"},
        {"02", "12345678000199"},
        {"3", "12.345.678/0001-99"},  // as kept
        {"60", "99888777000166"},
        {"61", "SemCNPJ"},
        {"0", "SemCNPJ"},
        {"A", "SemCNPJ"},
        {"99999999999", "SemCNPJ"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.loja);
        std::string cnpj = "antes";
        PastaDoSistema_LojaCnpj(c.loja, cnpj);
        EXPECT_EQ(cnpj, c.cnpj);
    }
}

TEST_F(Path, ArquivoDoCedenteWs)
{
    const struct {
        int tipo;
        const char* loja;
        int conta;
        const char* arquivo;
    } casos[] = {
        {1, "2", 4521, "C:\\Mervan\\CedWs2_004521_12345678000199.Key"},
        {0, "2", 4521, "C:\\Mervan\\CedWs2_004521_12345678000199.Crt"},
        {7, "2", 1234567, "C:\\Mervan\\CedWs2_1234567_12345678000199.NoPrg"},
        // the CNPJ's "/" never makes a folder of the file name
        {1, "3", 12, "C:\\Mervan\\CedWs3_000012_12345678000199.Key"},
        {0, "1", 4521, "C:\\Mervan\\CedWs1_004521_SemCNPJ.Crt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        std::string arquivo;
        CedenteWs_NomeArquivo(c.tipo, c.loja, c.conta, arquivo);
        EXPECT_EQ(arquivo, c.arquivo);
    }
}
