#include "AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFile>

namespace {

using Pastas = AmbienteWindows;

TEST_F(Pastas, CaminhosDoWindowsViramCaminhosSobARaiz)
{
    const std::string R = Raiz();
    const struct { const char* windows; std::string real; } casos[] = {
        {"C:\\Mervan\\Log\\a.txt", R + "/Log/a.txt"},
        {"c:\\mervan\\XML\\", R + "/XML/"},               // prefix in any case, final separator kept
        {"C:\\Mervan", R},
        {"C:\\MERVAN\\", R + "/"},
        {"C:/Mervan/Log/a.txt", R + "/Log/a.txt"},         // forward slashes
        {"C:\\Mervan\\\\Log\\\\\\a.txt", R + "/Log/a.txt"}, // doubled separators
        {"C:\\Mervan\\Log\\.\\a.txt", R + "/Log/a.txt"},
        {"C:\\Mervan\\Log\\..\\XML\\n.xml", R + "/XML/n.xml"},
        {"\\Mervan\\Log\\a", R + "/Log/a"},                // root of the current drive
        {"C:\\MervanX\\a", R + "/C/MervanX/a"},            // only the whole folder name Mervan is the root
        {"C:\\TEF_DIAL\\req\\intpos.001", R + "/C/TEF_DIAL/req/intpos.001"},
        {"d:\\dados\\x", R + "/D/dados/x"},
        {"\\Temp\\a", R + "/C/Temp/a"},
        {"C:", R + "/C"},
        {"C:\\", R + "/C/"},
        {"C:\\sintegra", R + "/C/sintegra"},
        {"\\\\srv\\dados\\Mervan\\Log", R + "/UNC/srv/dados/Mervan/Log"},
        // ".." never leaves the root: it stops at the drive or share, as Windows does at "C:\"
        {"C:\\Mervan\\..\\..\\etc\\passwd", R + "/C/etc/passwd"},
        {"C:\\Mervan\\Log\\..\\..\\..\\..\\x", R + "/C/x"},
        {"C:/../../../etc", R + "/C/etc"},
        {"\\\\srv\\..\\..\\x", R + "/UNC/x"},
        {"\\..\\..\\Mervan\\Log", R + "/Log"},
        // already real or relative
        {"/tmp/x.txt", "/tmp/x.txt"},
        {"Log\\a.txt", "Log/a.txt"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(CaminhoReal(c.windows), c.real);
    }
}

TEST_F(Pastas, NiveisExistentesSaoAchadosSemDiferencaDeCaixa)
{
    const QString R = QString::fromStdString(Raiz());
    ASSERT_TRUE(QDir().mkpath(R + "/Log/Temp"));
    ASSERT_TRUE(QDir().mkpath(R + "/C/Tef_Dial"));
    ASSERT_TRUE(QDir().mkpath(R + "/Arquivos/NFe"));
    ASSERT_TRUE(QDir().mkpath(R + "/Arquivos/nfe"));
    const struct { const char* windows; QString real; } casos[] = {
        {"C:\\Mervan\\LOG\\temp\\x.txt", R + "/Log/Temp/x.txt"},
        {"C:\\TEF_DIAL\\Resp\\", R + "/C/Tef_Dial/Resp/"},   // same folder whichever spelling the caller uses
        {"c:\\tef_dial", R + "/C/Tef_Dial"},
        {"C:\\Mervan\\Arquivos\\nfe", R + "/Arquivos/nfe"},  // an exact match wins
        {"C:\\Mervan\\Arquivos\\NFe", R + "/Arquivos/NFe"},
        {"C:\\Mervan\\Novo\\LOG", R + "/Novo/LOG"},          // below a missing level the name stays as given
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(QString::fromStdString(CaminhoReal(c.windows)), c.real);
    }
}

TEST_F(Pastas, ArquivoEPastaComoOWindowsResponde)
{
    const QString R = QString::fromStdString(Raiz());
    ASSERT_TRUE(QDir().mkpath(R + "/C/Tef_Dial/Resp"));
    QFile f(R + "/C/Tef_Dial/Resp/IntPos.001");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct { const char* caminho; bool arquivo, pasta; } casos[] = {
        {"C:\\TEF_DIAL\\RESP\\INTPOS.001", true, false},  // any spelling of an existing file
        {"C:\\TEF_DIAL\\RESP", false, true},              // a folder is not a file
        {"C:\\TEF_DIAL\\RESP\\INTPOS.002", false, false},
        {"", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(FileExists(c.caminho), c.arquivo);
        EXPECT_EQ(DirectoryExists(c.caminho), c.pasta);
    }
}

TEST_F(Pastas, VoltaParaOCaminhoDoWindows)
{
    const std::string R = Raiz();
    const struct { std::string real; std::string windows; } casos[] = {
        {R, "C:\\Mervan"},
        {R + "/", "C:\\Mervan\\"},
        {R + "/Log/a.txt", "C:\\Mervan\\Log\\a.txt"},
        {R + "/XML/", "C:\\Mervan\\XML\\"},
        {R + "/C/TEF_DIAL/req", "C:\\TEF_DIAL\\req"},
        {R + "/D", "D:\\"},
        {R + "/UNC/srv/dados", "\\\\srv\\dados"},
        {R + "/Log/../XML/n.xml", "C:\\Mervan\\XML\\n.xml"},
        {R + "x/a", R + "x/a"},  // a sibling of the root is outside it
        {"/etc/passwd", "/etc/passwd"},
        {"rel/a", "rel/a"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.real);
        EXPECT_EQ(CaminhoWindows(c.real), c.windows);
        EXPECT_EQ(QDir::cleanPath(QString::fromStdString(CaminhoReal(CaminhoWindows(c.real)))),
                  QDir::cleanPath(QString::fromStdString(c.real)));
    }
}

TEST_F(Pastas, RaizVemDeMervanHomeDepoisDaConfiguracaoDepoisDaPastaDoUsuario)
{
    const std::string t = Temporaria();
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
        reg.WriteString("PastaTrabalho", t + "/estacao/");
    }
    EXPECT_EQ(RaizMervan(), Raiz());  // MERVAN_HOME first
    {
        VariavelTemporaria home("MERVAN_HOME", (t + "/outra//raiz/").c_str());
        EXPECT_EQ(RaizMervan(), t + "/outra/raiz");
        EXPECT_EQ(CaminhoReal("C:\\Mervan\\Log"), t + "/outra/raiz/Log");
    }
    VariavelTemporaria semHome("MERVAN_HOME", nullptr);
    EXPECT_EQ(RaizMervan(), t + "/estacao");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", false));
        reg.WriteString("PastaTrabalho", "   ");
    }
    VariavelTemporaria dados("XDG_DATA_HOME", (t + "/dados").c_str());
    EXPECT_EQ(RaizMervan(), t + "/dados/Quintorra/Mervan");
    VariavelTemporaria semConfig("MERVAN_CONFIG", (t + "/nao-existe.conf").c_str());
    EXPECT_EQ(RaizMervan(), t + "/dados/Quintorra/Mervan");
}

TEST_F(Pastas, MervanHomeRelativoFicaAbsoluto)
{
    VariavelTemporaria home("MERVAN_HOME", "raiz-relativa");
    EXPECT_EQ(RaizMervan(), QDir::current().absoluteFilePath("raiz-relativa").toStdString());
}

} // namespace
