// The demo station's settings: the NFC-e station gets every service of the demo authority, the national
// distribution and the MDF-e ones included, and the MDF-e schemas where the program checks manifests.
#include "esquema/Estacao.h"
#include "plataforma/windows/Registro.h"
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The station file and the work root of the test, put back as they were at its end.
class EstacaoDaTeste {
public:
    EstacaoDaTeste() { Trocar(); }
    ~EstacaoDaTeste()
    {
        for (auto& [nome, valor] : m_antes)
            valor.empty() ? unsetenv(nome.c_str()) : setenv(nome.c_str(), valor.c_str(), 1);
    }
    std::string Ler(const std::string& nome)
    {
        TRegistry reg;
        return reg.OpenKeyReadOnly("\\Software\\Quintorra\\Mervan") && reg.ValueExists(nome) ? reg.ReadString(nome)
                                                                                           : "<nenhum>";
    }
    // Another station in a root of its own.
    void Trocar()
    {
        m_pastas.emplace_back(std::make_unique<QTemporaryDir>());
        raiz = m_pastas.back()->path().toStdString();
        for (const char* nome : {"MERVAN_CONFIG", "MERVAN_HOME"})
            if (!m_antes.count(nome))
                m_antes[nome] = std::getenv(nome) ? std::getenv(nome) : "";
        setenv("MERVAN_CONFIG", (raiz + "/Mervan.conf").c_str(), 1);
        setenv("MERVAN_HOME", raiz.c_str(), 1);
    }
    std::string raiz;

private:
    std::map<std::string, std::string> m_antes;
    std::vector<std::unique_ptr<QTemporaryDir>> m_pastas;
};

} // namespace

TEST(Estacao, DemoTemOsServicosDaAutoridadeEOsEsquemasDoMDFe)
{
    EstacaoDaTeste e;
    EstacaoDemo demo;
    demo.nfce = true;
    demo.autoridade = "https://127.0.0.1:4321";
    Estacao_GravarPadrao(e.raiz + "/Dados", "01", demo);
    const struct {
        const char* nome;
        const char* endereco;
    } casos[] = {
        {"NFeWebServ_AN_NFeDistribuicaoDFe", "/an/NFeDistribuicaoDFe.asmx"},
        {"NFeWebServ_AN_NFeRecepcaoEvento4", "/an/NFeRecepcaoEvento4.asmx"},
        {"NFeWebServ_MDFeRecepcaoSinc", "/ws/MDFeRecepcaoSinc.asmx"},
        {"NFeWebServ_MDFeRecepcaoEvento", "/ws/MDFeRecepcaoEvento.asmx"},
        {"NFeWebServ_MDFeConsulta", "/ws/MDFeConsulta.asmx"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(e.Ler(c.nome), demo.autoridade + c.endereco) << c.nome;
    const fs::path mdfe = fs::path(e.raiz) / "Schemas" / "MDFe";
    for (const char* xsd : {"mdfe_v3.00.xsd", "mdfeModalRodoviario_v3.00.xsd", "eventoMDFe_v3.00.xsd",
                            "evEncMDFe_v3.00.xsd", "evCancMDFe_v3.00.xsd", "consSitMDFe_v3.00.xsd"})
        EXPECT_TRUE(fs::exists(mdfe / xsd)) << xsd;

    // A schema file already there is kept, as a setting already there is.
    const fs::path proprio = mdfe / "mdfe_v3.00.xsd";
    fs::resize_file(proprio, 10);
    Estacao_GravarPadrao(e.raiz + "/Dados", "01", demo);
    EXPECT_EQ(fs::file_size(proprio), 10u);

    // A station without fiscal documents points at no authority.
    e.Trocar();
    Estacao_GravarPadrao(e.raiz + "/Dados", "01", {});
    EXPECT_EQ(e.Ler("NFeWebServ_MDFeRecepcaoSinc"), "<nenhum>");
    EXPECT_EQ(e.Ler("NFeWebServ_AN_NFeDistribuicaoDFe"), "<nenhum>");
    EXPECT_FALSE(fs::exists(fs::path(e.raiz) / "Schemas" / "MDFe" / "mdfe_v3.00.xsd"));
}
