#include "apoio/FonteDeTeste.h"
#include "apoio/LogsSqlDeTeste.h"
#include "plataforma/dispositivos/ACBrCargaBal.h"
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> CargaBalArquivos(const fs::path& pasta)
{
    std::vector<std::string> nomes;
    if (fs::exists(pasta))
        for (const auto& e : fs::directory_iterator(pasta))
            nomes.push_back(e.path().filename().string());
    return nomes;
}

template <class F>
std::string CargaBalErroDe(F acao)
{
    try {
        acao();
    } catch (const ECargaBal& e) {
        return e.what();
    }
    return "";
}

class CargaBalPasta : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        pasta = fs::path(temp.path().toStdString()) / "BalancaCarga";
        TACBrCargaBalItem& a = bal.Produtos.New();
        a.Tipo = tpvPeso;
        a.Codigo = 12;
        a.Descricao = "PÃO 12 KG 10";
        a.ValorVenda = Currency::DeBruto(123400);
        a.Validade = 5;
        a.Setor = {1, "GERAL"};
        TACBrCargaBalItem& b = bal.Produtos.New();
        b.Tipo = tpvUnidade;
        b.Codigo = 345;
        b.Descricao = "QUEIJO MINAS FRESCAL ÇAPATEIRO ESPECIAL DA CASA";
        b.ValorVenda = Currency::DeBruto(99950);  // 9,995: half a cent up
        b.Setor = {7, "FRIOS"};
    }
    QTemporaryDir temp;
    fs::path pasta;
    TACBrCargaBal bal;
};

TEST(CargaBalModelos, NomesNaOrdemDoComponenteESoUmComLeiaute)
{
    const std::vector<std::string> nomes = {"modFilizola",   "modToledo",         "modUrano",
                                            "modUranoS",     "modToledoMGV5",     "modToledoMGV6",
                                            "modToledoMGV7", "modUranoURF32",     "modRamuza",
                                            "modToledoMGV5Ver1", "modTriunfoRdc429"};
    ASSERT_EQ(int(nomes.size()), cCargaBalModelos);
    for (int m = 0; m < cCargaBalModelos; ++m) {
        EXPECT_EQ(CargaBal_NomeModelo(m), nomes[size_t(m)]);
        EXPECT_EQ(CargaBal_ModeloTemLeiaute(m), m == modToledoMGV7) << nomes[size_t(m)];
    }
    EXPECT_EQ(CargaBal_NomeModelo(cCargaBalModelos), "");
    EXPECT_EQ(CargaBal_NomeModelo(-1), "");
}

TEST_F(CargaBalPasta, Mgv7GravaOArquivoDeItensComoOLeiaute)
{
    bal.Modelo = modToledoMGV7;
    std::vector<std::string> progresso;
    bal.OnProgresso = [&](const std::string& m, int pos, int total) {
        progresso.push_back(m + " " + std::to_string(pos) + "/" + std::to_string(total));
    };
    bal.GerarArquivos(pasta.string());
    EXPECT_EQ(LerArquivoDeTeste(pasta / "ITENSMGV.TXT"),
              LerArquivoDeTeste(fs::path(Teste_PastaDoFonte()) / "tests/plataforma/dispositivos/dados/ITENSMGV.TXT"));
    EXPECT_EQ(CargaBalArquivos(pasta), std::vector<std::string>{"ITENSMGV.TXT"}) << "no temporary file is left behind";
    EXPECT_EQ(progresso, (std::vector<std::string>{"ITENSMGV.TXT - produto 12 1/2", "ITENSMGV.TXT - produto 345 2/2",
                                                   "ITENSMGV.TXT 1/1"}));
}

TEST_F(CargaBalPasta, RegistroMgv7TrocaOQueQuebrariaOArquivo)
{
    // A line break or a "|" in a description would split the record or shift its lists.
    TACBrCargaBalItem it;
    it.Codigo = 1;
    it.Setor.Codigo = 1;
    it.Descricao = "A|B\r\nC\tD";
    const std::string r = CargaBal_RegistroMGV7(it);
    EXPECT_EQ(r.substr(18, 25), std::string("A B  C D") + std::string(17, ' '));
    EXPECT_EQ(r.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(r.size(), 280u);
}

TEST_F(CargaBalPasta, ModeloSemLeiauteERecusadoSemGravarNada)
{
    for (int m = 0; m < cCargaBalModelos; ++m) {
        if (m == modToledoMGV7)
            continue;
        SCOPED_TRACE(CargaBal_NomeModelo(m));
        bal.Modelo = TACBrCargaBalModelo(m);
        const std::string erro = CargaBalErroDe([&] { bal.GerarArquivos(pasta.string()); });
        EXPECT_NE(erro.find("\"" + CargaBal_NomeModelo(m) + "\""), std::string::npos) << erro;
        EXPECT_FALSE(fs::exists(pasta)) << "a refused model touches no folder";
    }
    EXPECT_EQ(bal.Produtos.Count(), 2) << "the products stay for another model";
}

TEST_F(CargaBalPasta, FalhaDeGravacaoOuItemQueNaoCabeDeixaOArquivoAnterior)
{
    bal.Modelo = modToledoMGV7;
    bal.GerarArquivos(pasta.string());
    const std::string anterior = LerArquivoDeTeste(pasta / "ITENSMGV.TXT");
    ASSERT_FALSE(anterior.empty());

    struct Caso {
        const char* nome;
        std::function<void(TACBrCargaBalItem&)> mudar;
        const char* erro;
    };
    const Caso casos[] = {
        {"price above 9999,99", [](TACBrCargaBalItem& i) { i.ValorVenda = Currency(10000); }, "ValorVenda"},
        {"negative price", [](TACBrCargaBalItem& i) { i.ValorVenda = Currency(-1); }, "ValorVenda"},
        {"shelf life above 990 days", [](TACBrCargaBalItem& i) { i.Validade = 991; }, "990"},
        {"seven-digit code", [](TACBrCargaBalItem& i) { i.Codigo = 1000000; }, "Codigo"},
        {"shelf life in months", [](TACBrCargaBalItem& i) { i.Validade = 2; i.TipoValidade = tpvMeses; }, "dias"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TACBrCargaBal outra;
        outra.Modelo = modToledoMGV7;
        outra.Produtos.New() = bal.Produtos[0];
        c.mudar(outra.Produtos.New() = bal.Produtos[1]);
        const std::string erro = CargaBalErroDe([&] { outra.GerarArquivos(pasta.string()); });
        EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
        EXPECT_EQ(LerArquivoDeTeste(pasta / "ITENSMGV.TXT"), anterior);
    }

    // The temporary file cannot be made: the last load's file stays whole.
    fs::create_directory(pasta / "ITENSMGV.TXT.tmp");
    bal.Produtos.New().Codigo = 99;
    const std::string erro = CargaBalErroDe([&] { bal.GerarArquivos(pasta.string()); });
    EXPECT_NE(erro.find("Não foi possível gravar o arquivo \"ITENSMGV.TXT\""), std::string::npos) << erro;
    EXPECT_EQ(LerArquivoDeTeste(pasta / "ITENSMGV.TXT"), anterior);

    // A folder that cannot be made.
    std::ofstream(pasta.parent_path() / "arquivo") << "x";
    EXPECT_NE(CargaBalErroDe([&] { bal.GerarArquivos((pasta.parent_path() / "arquivo" / "sub").string()); })
                  .find("Não foi possível criar o diretório"),
              std::string::npos);
    EXPECT_NE(CargaBalErroDe([&] { bal.GerarArquivos("  "); }).find("Informe o diretório"), std::string::npos);
}

} // namespace
