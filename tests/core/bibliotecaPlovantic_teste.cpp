#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaPlovantic.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFile>
#include <pugixml.hpp>

using namespace core;

namespace {

class Plovantic : public AmbienteWindows {
protected:
    PrincipalDoPrograma principal;
    void SetUp() override { Relogio::Definir(&relogio); }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        Aguarde_Exibir(false);
    }
    static QStringList Arquivos(const std::string& pasta)
    {
        return QDir(QString::fromStdString(CaminhoReal(pasta))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 5) + EncodeTime(14, 15, 0)};
    GravadorMensagens mensagens;
    ModalTeste::Escopo modal;
    const std::string pendente = "C:\\Mervan\\Plovantic\\Pendente";
};

TEST_F(Plovantic, TrabalhoGravadoNaPendenteComTextoEscapadoESemTemporario)
{
    ASSERT_TRUE(Plovantic_EnviaImpressao(nullptr, "COZINHA", "000457 2026-03-05 141500",
                                         {"1 X-Burger < sem cebola", "2 Suco & gelo"}, "Mesa 12"));
    EXPECT_EQ(Arquivos(pendente), QStringList{"COZINHA[000457 2026-03-05 141500].xml"});
    const std::string bruto = Ler(pendente + "\\COZINHA[000457 2026-03-05 141500].xml");
    EXPECT_NE(bruto.find("&lt; sem cebola"), std::string::npos) << bruto;
    EXPECT_NE(bruto.find("Suco &amp; gelo"), std::string::npos) << bruto;

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(bruto.c_str(), pugi::parse_default & ~pugi::parse_eol));
    const pugi::xml_node impressao = doc.child("Print").child("Impressao");
    ASSERT_TRUE(impressao);
    EXPECT_STREQ(impressao.first_child().name(), "Titulo");
    EXPECT_STREQ(impressao.child_value("Titulo"), "Mesa 12");
    EXPECT_STREQ(impressao.child_value("Texto"), "1 X-Burger < sem cebola\r\n2 Suco & gelo\r\n");
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Plovantic, MesmaFilaEDocumentoSubstituiOTrabalhoNaoImpresso)
{
    ASSERT_TRUE(Plovantic_EnviaImpressao(nullptr, "BAR", "10", {"primeira"}, "T"));
    ASSERT_TRUE(Plovantic_EnviaImpressao(nullptr, "BAR", "10", {"segunda"}, "T"));
    ASSERT_TRUE(Plovantic_EnviaImpressao(nullptr, "BAR", "11", {"outra"}, "T"));
    EXPECT_EQ(Arquivos(pendente), (QStringList{"BAR[10].xml", "BAR[11].xml"}));
    const std::string bruto = Ler(pendente + "\\BAR[10].xml");
    EXPECT_NE(bruto.find("segunda"), std::string::npos);
    EXPECT_EQ(bruto.find("primeira"), std::string::npos);
}

TEST_F(Plovantic, NomesVindosDosDadosNaoSaemDaPasta)
{
    ASSERT_TRUE(Plovantic_EnviaImpressao(nullptr, "..\\..\\COZ", "1/../2", {"x"}, "T"));
    const QStringList nomes = Arquivos(pendente);
    ASSERT_EQ(nomes.size(), 1);
    EXPECT_FALSE(nomes[0].contains("..")) << nomes[0].toStdString();
    EXPECT_EQ(Arquivos("C:\\Mervan\\Plovantic"), (QStringList{"Pendente"}));
}

TEST_F(Plovantic, PastasPorTipoCriadasAoPedir)
{
    const struct { int tipo; const char* pasta; } casos[] = {
        {0, "c:\\Mervan\\Plovantic"},
        {1, "c:\\Mervan\\Plovantic\\Pendente"},
        {2, "c:\\Mervan\\Plovantic\\Impresso"},
        {3, "c:\\Mervan\\Plovantic\\Erro"},
        {9, "c:\\Mervan\\Plovantic"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        std::string pasta;
        Plovantic_Pasta(c.tipo, pasta);
        EXPECT_EQ(pasta, c.pasta);
        EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal(pasta))).exists());
    }
}

TEST_F(Plovantic, TrabalhoQueNaoPodeTomarOLugarDoAntigoFalhaSemDeixarTemporario)
{
    // A folder in the way of the final name: neither deleted nor replaced by a file.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal(pendente + "\\BAR[7].xml\\dentro"))));
    EXPECT_FALSE(Plovantic_EnviaImpressao(nullptr, "BAR", "7", {"x"}, "T"));
    EXPECT_EQ(Arquivos(pendente), QStringList{"BAR[7].xml"});
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal(pendente + "\\BAR[7].xml\\dentro"))).exists());
}

} // namespace
