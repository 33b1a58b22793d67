#include "AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>

namespace {

const char* const kChave = "\\Software\\Quintorra\\Mervan";

class Registro : public AmbienteWindows {
protected:
    void EscreverArquivo(const char* texto)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(Configuracao())).absolutePath());
        QFile f(QString::fromStdString(Configuracao()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    std::string ConteudoArquivo()
    {
        QFile f(QString::fromStdString(Configuracao()));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

TEST_F(Registro, OArquivoEmUsoVemDeMervanConfigOuDaPastaDeConfiguracaoDoUsuario)
{
    EXPECT_EQ(Registro_Arquivo(), Configuracao());
    VariavelTemporaria semConfig("MERVAN_CONFIG", nullptr);
    VariavelTemporaria xdg("XDG_CONFIG_HOME", Temporaria().c_str());
    EXPECT_EQ(Registro_Arquivo(), Temporaria() + "/Quintorra/Mervan.conf");
}

TEST_F(Registro, ValoresGravadosVoltamComSeuTipoDepoisDeFecharAChave)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kChave, true));
        reg.WriteString("LOJA", "01");                      // leading zero kept: it is text
        reg.WriteString("Impressora", "HP, LaserJet; sala 2");  // comma and semicolon are INI specials
        reg.WriteString("Arroba", "@Variant(x)");            // QSettings' own type marker
        reg.WriteString("Nome", "Loja São João \"Centro\"");
        reg.WriteString("Vazio", "");
        reg.WriteString("ServidorB", "  srv2 ");                // blanks around are the value's own
        reg.WriteInteger("Caixa_Num", 3);
        reg.WriteInteger("Negativo", -42);
        reg.WriteInteger("Maior", INT_MAX);
        reg.WriteInteger("Menor", INT_MIN);
        reg.WriteBool("NFCe", true);
        reg.WriteBool("SAT", false);
        reg.WriteFloat("Margem", 0.8);
        reg.WriteFloat("Pequeno", 1e-7);
        reg.WriteFloat("Quebrado", -1234.5678);
        reg.CloseKey();
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_EQ(reg.ReadString("LOJA"), "01");
    EXPECT_EQ(reg.ReadString("Impressora"), "HP, LaserJet; sala 2");
    EXPECT_EQ(reg.ReadString("Arroba"), "@Variant(x)");
    EXPECT_EQ(reg.ReadString("Nome"), "Loja São João \"Centro\"");
    EXPECT_TRUE(reg.ValueExists("Vazio"));
    EXPECT_EQ(reg.ReadString("Vazio"), "");
    EXPECT_EQ(reg.ReadString("ServidorB"), "  srv2 ");
    EXPECT_EQ(reg.ReadInteger("Caixa_Num"), 3);
    EXPECT_EQ(reg.ReadInteger("Negativo"), -42);
    EXPECT_EQ(reg.ReadInteger("Maior"), INT_MAX);
    EXPECT_EQ(reg.ReadInteger("Menor"), INT_MIN);
    EXPECT_TRUE(reg.ReadBool("NFCe"));
    EXPECT_FALSE(reg.ReadBool("SAT"));
    EXPECT_EQ(reg.ReadInteger("NFCe"), 1);  // a Boolean is an integer
    EXPECT_EQ(reg.ReadFloat("Margem"), 0.8);
    EXPECT_EQ(reg.ReadFloat("Pequeno"), 1e-7);
    EXPECT_EQ(reg.ReadFloat("Quebrado"), -1234.5678);
}

TEST_F(Registro, ValorAusenteETextoVazioOuErroComONomeDoValor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kChave, true));
    reg.WriteString("Texto", "abc");
    reg.WriteString("Real", "3.5");
    reg.WriteString("Colado", "12abc");
    reg.WriteString("Enorme", "99999999999");
    reg.WriteString("Espacos", " 7 ");
    reg.WriteString("Virgula", "0,8");

    EXPECT_FALSE(reg.ValueExists("Caixa_Num"));
    EXPECT_EQ(reg.ReadString("Caixa_Num"), "");

    const struct { const char* nome; bool inteiro, logico, real; } casos[] = {
        {"Caixa_Num", false, false, false},  // missing
        {"Texto", false, false, false},
        {"Real", false, false, true},        // a real is no integer
        {"Colado", false, false, false},     // digits then garbage
        {"Enorme", false, false, true},      // beyond a 32-bit integer
        {"Espacos", true, true, true},       // blanks around a number are no fault
        {"Virgula", false, false, false},    // the dot is the decimal separator
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto confere = [&](bool aceita, auto ler) {
            if (aceita) {
                EXPECT_NO_THROW(ler());
                return;
            }
            try {
                ler();
                ADD_FAILURE() << "no error";
            } catch (const ERegistryException& e) {
                EXPECT_NE(std::string(e.what()).find(std::string("'") + c.nome + "'"), std::string::npos) << e.what();
            }
        };
        confere(c.inteiro, [&] { return reg.ReadInteger(c.nome); });
        confere(c.logico, [&] { return reg.ReadBool(c.nome); });
        confere(c.real, [&] { return reg.ReadFloat(c.nome); });
    }
    EXPECT_EQ(reg.ReadInteger("Espacos"), 7);
}

TEST_F(Registro, ArquivoEscritoAMaoComNomesEmOutraCaixa)
{
    EscreverArquivo("[General]\n"
                    "loja=02\n"
                    "CAIXA_NUM=4\n"
                    "NFCe=true\n"
                    "POSSUI_IF=N\n"
                    "Impressora=HP, LaserJet\n"
                    "NFCePrint_Windows_MargemDireita=4.0\n"
                    "\n"
                    "[Balanca]\n"
                    "Modelo=2\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_EQ(reg.ReadString("LOJA"), "02");
    EXPECT_EQ(reg.ReadInteger("Caixa_Num"), 4);
    EXPECT_TRUE(reg.ReadBool("nfce"));
    EXPECT_EQ(reg.ReadString("POSSUI_IF"), "N");
    EXPECT_EQ(reg.ReadString("Impressora"), "HP, LaserJet");
    EXPECT_EQ(reg.ReadFloat("NFCePrint_Windows_MargemDireita"), 4.0);
    EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"Balanca"});
    ASSERT_TRUE(reg.OpenKeyReadOnly("BALANCA"));  // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), "Software\\Quintorra\\Mervan\\BALANCA");
    EXPECT_EQ(reg.ReadInteger("modelo"), 2);
}

TEST_F(Registro, GravarNumNomeEmOutraCaixaTrocaOValorExistente)
{
    EscreverArquivo("[General]\nLOJA=01\n");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kChave, false));
        reg.WriteString("loja", "03");
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"LOJA"});
    EXPECT_EQ(reg.ReadString("Loja"), "03");
}

TEST_F(Registro, AChaveDaEstacaoSoExisteComOArquivo)
{
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kChave, false));
    EXPECT_FALSE(reg.OpenKeyReadOnly(kChave));
    EXPECT_FALSE(reg.KeyExists(kChave));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Configuracao())));

    ASSERT_TRUE(reg.OpenKey(kChave, true));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Configuracao())));
    EXPECT_TRUE(reg.KeyExists(kChave));
    EXPECT_FALSE(reg.KeyExists("Sub"));
    reg.CloseKey();
    EXPECT_EQ(reg.CurrentPath(), "");
}

TEST_F(Registro, ChaveSoDeLeituraRecusaGravarEApagar)
{
    EscreverArquivo("[General]\nLOJA=01\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_THROW(reg.WriteString("LOJA", "02"), ERegistryException);
    EXPECT_THROW(reg.WriteInteger("Caixa_Num", 1), ERegistryException);
    EXPECT_FALSE(reg.DeleteValue("LOJA"));
    EXPECT_EQ(reg.ReadString("LOJA"), "01");
    EXPECT_NE(ConteudoArquivo().find("LOJA=01"), std::string::npos);
}

TEST_F(Registro, ApagarValor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kChave, true));
    reg.WriteInteger("IF", 5);
    EXPECT_TRUE(reg.DeleteValue("if"));
    EXPECT_FALSE(reg.ValueExists("IF"));
    EXPECT_FALSE(reg.DeleteValue("IF"));
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_FALSE(reg.ValueExists("IF"));
}

TEST_F(Registro, OutrasChavesDoUsuarioNaoSeMisturamComADaEstacao)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kChave, true));
        reg.WriteString("LOJA", "01");
        reg.CloseKey();
        // With no key open a path without "\\" starts at the root.
        ASSERT_TRUE(reg.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", true));
        reg.WriteInteger("SecureProtocols", 10240);
        ASSERT_TRUE(reg.OpenKey("\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", true));
        reg.WriteInteger("GlobalUserOffline", 0);
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"LOJA"});
    EXPECT_TRUE(reg.GetKeyNames().empty());
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\software\\microsoft\\windows\\currentversion\\internet settings"));
    EXPECT_EQ(reg.ReadInteger("SecureProtocols"), 10240);
    EXPECT_EQ(reg.ReadInteger("GlobalUserOffline"), 0);
    EXPECT_FALSE(reg.ValueExists("LOJA"));
}

TEST_F(Registro, ChaveSemBarraInicialEAbertaDentroDaChaveAberta)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kChave, true));
    ASSERT_TRUE(reg.OpenKey("Tef\\Dial", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Quintorra\\Mervan\\Tef\\Dial");
    reg.WriteInteger("Tentativas", 3);
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKeyReadOnly(kChave));
    EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"Tef"});
    EXPECT_FALSE(reg.ValueExists("Tentativas"));
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\SOFTWARE\\Quintorra\\Mervan\\tef\\dial"));
    EXPECT_EQ(reg.ReadInteger("Tentativas"), 3);
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Quintorra\\Mervan\\Tef\\Outra"));
    EXPECT_EQ(reg.ReadInteger("Tentativas"), 3);  // a failed open keeps the key that was open
}

TEST_F(Registro, NomeDeValorComSeparadorERecusado)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kChave, true));
    EXPECT_THROW(reg.WriteString("Sub/LOJA", "1"), ERegistryException);
    EXPECT_THROW(reg.ReadString("Sub\\LOJA"), ERegistryException);
    EXPECT_TRUE(reg.GetKeyNames().empty());
}

} // namespace

TEST_F(Registro, TextoDaEstacaoAparadoOuOPadrao)
{
    EXPECT_EQ(Registro_EstacaoTexto("Telefone", "padrao"), "padrao") << "no file yet";
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
        reg.WriteString("Telefone", "  (11) 5555-0000 ");
        reg.WriteString("Branco", "   ");
    }
    EXPECT_EQ(Registro_EstacaoTexto("Telefone", "padrao"), "(11) 5555-0000");
    EXPECT_EQ(Registro_EstacaoTexto("telefone", "padrao"), "(11) 5555-0000");
    EXPECT_EQ(Registro_EstacaoTexto("Branco", "padrao"), "padrao");
    EXPECT_EQ(Registro_EstacaoTexto("Falta", "padrao"), "padrao");
}
