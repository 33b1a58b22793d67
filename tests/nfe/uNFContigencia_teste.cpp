#include "nfe/uNFContigencia.h"
#include "apoio/GravadorMensagens.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace nfe;
namespace fs = std::filesystem;

std::string LerTudo(const std::string& arquivo)
{
    std::ifstream f(arquivo);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Executavel(const std::string& arquivo, const std::string& texto)
{
    fs::create_directories(fs::path(arquivo).parent_path());
    std::ofstream(arquivo) << texto;
    fs::permissions(arquivo, fs::perms::owner_all);
}

// A program folder with a follow-up program that leaves a mark of each start beside it.
class Acompanhamento : public AmbienteWindows {
protected:
    void SetUp() override
    {
        pasta = Temporaria() + "/programas";
        Executavel(pasta + "/Brivalto", "#!/bin/sh\necho iniciado >> \"$(dirname \"$0\")/inicios.txt\"\n");
        vAcompanhamento_Pasta = pasta;
        nfce = shell::vCfg_NFCe;
        shell::vCfg_NFCe = true;
    }
    void TearDown() override
    {
        vAcompanhamento_Pasta.clear();
        shell::vCfg_NFCe = nfce;
    }
    // The starts seen, once the programs started have had their time to write (a started copy is waited for).
    int Inicios(int esperados)
    {
        const QDeadlineTimer limite(10000);
        while (esperados > 0 && Contar() < esperados && !limite.hasExpired())
            QThread::msleep(20);
        return Contar();
    }
    int Contar()
    {
        std::istringstream s(LerTudo(pasta + "/inicios.txt"));
        int n = 0;
        for (std::string l; std::getline(s, l);)
            n += l == "iniciado";
        return n;
    }
    std::string pasta;
    bool nfce = false;
};

TEST_F(Acompanhamento, IniciadoDaPastaDoProgramaSemEsperar)
{
    EXPECT_TRUE(Acompanhamento_Executar(nullptr));
    EXPECT_EQ(Inicios(1), 1);
    // Every hook starts it; the program here holds no lock, so each start is a new copy.
    NFContigencia_Iniciar(nullptr);
    NFContigencia_Reiniciar(nullptr);
    EXPECT_EQ(Inicios(3), 3);
    // These two never start anything.
    NFContigencia_Parar(nullptr);
    NFContigencia_Finalizar(nullptr, true);
    EXPECT_EQ(Contar(), 3);
}

TEST_F(Acompanhamento, NadaSemNFCeRodandoOuSemOPrograma)
{
    shell::vCfg_NFCe = false;
    EXPECT_FALSE(Acompanhamento_Executar(nullptr));
    NFContigencia_Iniciar(nullptr);
    shell::vCfg_NFCe = true;
    {
        // A running copy holds its single-instance lock in the work root.
        TInstanciaUnica rodando(cAcompanhamentoPrograma);
        ASSERT_TRUE(rodando.Adquirir());
        for (int i = 0; i < 10; ++i)
            NFContigencia_Reiniciar(nullptr);
        EXPECT_FALSE(Acompanhamento_Executar(nullptr));
    }
    // The work root holds data, not programs: a copy there is not started.
    fs::create_directories(Raiz());
    fs::rename(pasta + "/Brivalto", Raiz() + "/Brivalto");
    EXPECT_FALSE(Acompanhamento_Executar(nullptr));
    EXPECT_EQ(Inicios(0), 0);
}

// A generator in the work root's Mod folder that writes each argument it got on a line and ends with the code
// of the file "codigo" beside it.
class ModuloExterno : public AmbienteWindows {
protected:
    void SetUp() override
    {
        mod = Raiz() + "/Mod";
        Executavel(mod + "/GeraSpedFiscal",
                   "#!/bin/sh\nd=\"$(dirname \"$0\")\"\n: > \"$d/argumentos.txt\"\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/argumentos.txt\"; done\n"
                   "exit $(cat \"$d/codigo\" 2>/dev/null || echo 0)\n");
        conexao.Server("srv");
        conexao.Database("D:\\Dados\\MERVAN.FDB");
        conexao.Username("SYSDBA");
        conexao.Password("senha\" \"--outra");
        loja = shell::vCfg_LOJA;
        usuario = shell::vCodUsr;
        perfil = estado::empresa.vEmpresaIni;
        shell::vCfg_LOJA = "03";
        shell::vCodUsr = 7;
        estado::empresa.vEmpresaIni = "QOX";
    }
    void TearDown() override
    {
        shell::vCfg_LOJA = loja;
        shell::vCodUsr = usuario;
        estado::empresa.vEmpresaIni = perfil;
    }
    std::vector<std::string> Argumentos()
    {
        std::vector<std::string> r;
        std::istringstream s(LerTudo(mod + "/argumentos.txt"));
        for (std::string l; std::getline(s, l);)
            r.push_back(l);
        return r;
    }
    std::string mod, loja, perfil;
    int usuario = 0;
    TIBCConnection conexao;
    GravadorMensagens gravador;
    TForm principal{nullptr};
    core::TPerguntasCaixas caixas{&principal};
};

TEST_F(ModuloExterno, DezValoresComoArgumentosSemShell)
{
    const std::string parametros = "DataIni=01/03/2026;DataFim=31/03/2026;Loja=03;Arquivo=/tmp/a b\";rm -rf x ";
    EXPECT_TRUE(ModuloExterno_Executar(caixas, &principal, conexao, "GeraSpedFiscal.exe", 12, parametros, 0));
    EXPECT_EQ(Argumentos(), (std::vector<std::string>{"srv", "D:\\Dados", "SYSDBA", "senha\" \"--outra", "7Kd", "QOX",
                                                       "03", "7", "12", parametros}));
    EXPECT_TRUE(principal.Enabled());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ModuloExterno, FalhasDizemErroEReabilitamAJanela)
{
    std::ofstream(mod + "/codigo") << "1";
    EXPECT_FALSE(ModuloExterno_Executar(caixas, &principal, conexao, "GeraSpedFiscal.exe", 12, "", 0));
    EXPECT_TRUE(principal.Enabled());
    EXPECT_FALSE(ModuloExterno_Executar(caixas, &principal, conexao, "GeraSintegra.exe", 12, "", 0));
    // A name with a folder stays inside the generators' folder.
    Executavel(Temporaria() + "/fora/GeraFora", "#!/bin/sh\nexit 0\n");
    EXPECT_FALSE(ModuloExterno_Executar(caixas, &principal, conexao, "../../fora/GeraFora", 12, "", 0));
    EXPECT_TRUE(principal.Enabled());
    EXPECT_FALSE(ModuloExterno_ExecutarComando(caixas, "  ", {}, 0));
    ASSERT_EQ(gravador.Caixas().size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gravador.Caixas()[size_t(i)].texto, "Erro ao executar o programa.");
    EXPECT_EQ(gravador.Caixas()[3].texto, "Erro ao executar,\r\né necessário informar o programa a ser aberto!");
    // The password reaches the generator only: no box, no log of the program carries it.
    for (const auto& c : gravador.Caixas())
        EXPECT_EQ(c.texto.find("senha"), std::string::npos);
}

} // namespace
