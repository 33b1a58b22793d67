#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/RelogioLocal.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>

using namespace core;

namespace {

class Windows : public AmbienteWindows {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan")))); }

    // A program of the work root that writes its arguments, one a line, beside itself and exits with $1.
    void Roteiro(const std::string& nome)
    {
        QFile f(QString::fromStdString(CaminhoReal("C:\\Mervan\\" + nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\nexit \"${1:-0}\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<nenhum>";
    }
};

} // namespace

TEST(Url_Codificar, PorcentoEmUtf8ComQuebrasDeLinha)
{
    const struct { const char* texto; const char* codificado; } casos[] = {
        {"%20", "%2520"},                                  // the sign itself first, never encoded twice
        {"R$ 1.234,50", "R%24%201.234%2C50"},
        {"ação", "a%C3%A7%C3%A3o"},                        // UTF-8 bytes, what the browser reads
        {"linha1\r\nlinha2\nfim", "linha1%0D%0Alinha2%0Afim"},  // line breaks kept whole
        {"Az09-._~", "Az09-._~"},                          // unreserved characters stay
        {"a&b=c?d/e#f+g", "a%26b%3Dc%3Fd%2Fe%23f%2Bg"},
        {"€", "%E2%82%AC"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Url_Codificar(c.texto), c.codificado);
    }
}

TEST(Url_NomeArquivo, UltimoSegmento)
{
    const struct { const char* texto; const char* nome; } casos[] = {
        {"https://srv.com.br/pasta/arquivo.pdf", "arquivo.pdf"},
        {"download.php?id=relatorio.exe", "relatorio.exe"},
        {"C:\\temp\\a.txt", "a.txt"},
        {"semSeparador.txt", "semSeparador.txt"},
        {"http://srv/pasta/", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Url_NomeArquivo(c.texto), c.nome);
    }
}

TEST(Sql_OuNull, NullOuLiteral)
{
    EXPECT_EQ(Sql_TextoOuNull("", ""), "null");
    EXPECT_EQ(Sql_TextoOuNull("D'Ávila", ""), "'D''Ávila'");
    EXPECT_EQ(Sql_TextoOuNull("-", "-"), "null");
    EXPECT_EQ(Sql_TextoOuNull("", "-"), "''");
    EXPECT_EQ(Sql_TextoOuNull("C:\\x\n'", ""), "'C:\\x\n'''");  // backslash and line break stand as they are
    EXPECT_EQ(Sql_NumeroOuNull(-1), "null");
    EXPECT_EQ(Sql_NumeroOuNull(0), "0");
    EXPECT_EQ(Sql_NumeroOuNull(-2.5), "-2.5");
    EXPECT_EQ(Sql_NumeroOuNull(1000000.5), "1000000.5");  // no thousands separator
}

TEST(IIf, ValorEscolhidoNoTipoComum)
{
    EXPECT_EQ(IIf(true, std::string("sim"), "não"), "sim");
    EXPECT_EQ(IIf(false, std::string("sim"), "não"), "não");
    static_assert(std::is_same_v<decltype(IIf(true, 1, 2.5)), double>);
    EXPECT_EQ(IIf(false, 1, 2.5), 2.5);
    const std::string a = "a";
    EXPECT_EQ(IIf(true, a, a + "b"), "a");
    EXPECT_EQ(a, "a");  // a copy: the caller's value stays
}

TEST(Windows_VersaoNomeDe, NomePorPlataformaEVersao)
{
    const struct { int plataforma, maior, menor; unsigned build; const char* sp; const char* nome; } casos[] = {
        {2, 10, 0, 19045, "", "Windows 10 (Build 19045)"},  // no blank before ")"
        {2, 6, 1, 7601, "Service Pack 1", "Windows 7 (Build 7601 Service Pack 1)"},
        {2, 5, 2, 3790, "", "Windows XP 64-Bit Edition (Build 3790)"},
        {2, 6, 4, 1, "", "Windows (6.4) (Build 1)"},
        {2, 4, 0, 1381, "", "WindowsNT (Build 1381)"},
        {2, 11, 0, 0, "", ""},
        {2, 10, 1, 0, "", ""},
        {1, 4, 10, 0x040A0000u + 2222u, "", "Windows98 (Build 2222)"},  // only the low 16 bits
        {1, 4, 0, 950, "", "Windows95 (Build 950)"},
        {3, 1, 0, 99, "", "Windows"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Windows_VersaoNomeDe(c.plataforma, c.maior, c.menor, c.build, c.sp), c.nome);
    }
    EXPECT_NE(Windows_VersaoNome().find(" (Build "), std::string::npos);
}

TEST(Windows_MemoriaFisica, UnidadesEQuantidades)
{
    const double gb = 3.0 * 1024 * 1024 * 1024;
    EXPECT_EQ(Windows_MemoriaNaUnidade(gb, 3), 3.0);
    EXPECT_EQ(Windows_MemoriaNaUnidade(gb, 2), 3.0 * 1024);
    EXPECT_EQ(Windows_MemoriaNaUnidade(gb, 1), 3.0 * 1024 * 1024);
    EXPECT_EQ(Windows_MemoriaNaUnidade(gb, 0), gb);
    EXPECT_EQ(Windows_MemoriaNaUnidade(gb, 7), gb);  // unknown unit: bytes

    const double total = Windows_MemoriaFisica(0, 0), livre = Windows_MemoriaFisica(1, 0);
    EXPECT_GT(total, 0);
    EXPECT_GT(livre, 0);
    EXPECT_LE(livre, total);
    EXPECT_DOUBLE_EQ(Windows_MemoriaFisica(0, 2), std::floor(total / 1024) / 1024);
}

TEST(Rede, EnderecoDaEstacaoEMac)
{
    const struct { const char* lido; const char* mac; } casos[] = {
        {"00:1a:2b:3c:4d:5e", "00-1A-2B-3C-4D-5E"},
        {"00-1A-2B-3C-4D-5E", "00-1A-2B-3C-4D-5E"},
        {"00:00:00:00:00:00", ""},  // no adapter behind it
        {"00:1a:2b:3c:4d", ""},
        {"", ""},
        {"zz:1a:2b:3c:4d:5e", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lido);
        EXPECT_EQ(Rede_FormatarMac(c.lido), c.mac);
    }
    const std::string mac = Rede_EnderecoMac();
    EXPECT_TRUE(mac.empty() || mac.size() == 17) << mac;

    for (const char* vazio : {"", "0.0.0.0"}) {
        vRede_IpLocal = vazio;
        EXPECT_EQ(Rede_IpLocal(), "?");
    }
    vRede_IpLocal = "192.168.0.10";
    EXPECT_EQ(Rede_IpLocal(), "192.168.0.10");
    Rede_LerIpLocal();
    EXPECT_NE(vRede_IpLocal, "127.0.0.1");
    vRede_IpLocal.clear();
}

TEST(Windows_AjustarData, DiaNovoComAHoraAtual)
{
    RelogioDeTeste relogio(EncodeDate(2026, 3, 10) + EncodeTime(14, 20, 0));
    Relogio::Definir(&relogio);
    TDateTime pedido = 0;
    bool permitido = true;
    RelogioLocal_DefinirAjustador([&](TDateTime m) { pedido = m; return permitido; });

    EXPECT_TRUE(Windows_AjustarData(EncodeDate(2026, 3, 15) + EncodeTime(8, 0, 0)));
    EXPECT_NEAR(pedido, EncodeDate(2026, 3, 15) + EncodeTime(14, 20, 0), 1e-9);
    permitido = false;  // an account that may not set the clock
    EXPECT_FALSE(Windows_AjustarData(EncodeDate(2026, 3, 16)));

    RelogioLocal_DefinirAjustador({});
    Relogio::Definir(nullptr);
}

TEST_F(Windows, ExecutarEsperarDevolveOCodigoDeSaida)
{
    Roteiro("sai.sh");
    EXPECT_EQ(Windows_ExecutarEsperar("\"C:\\Mervan\\sai.sh\" 7 \"dois tres\" ; rm", SW_SHOWNORMAL), 7);
    EXPECT_EQ(Ler("C:\\Mervan\\args.txt"), "7\ndois tres\n;\nrm\n");  // no shell: ";" is only an argument
    EXPECT_EQ(Windows_ExecutarEsperar("C:\\Mervan\\sai.sh 0", SW_HIDE), 0);
    EXPECT_EQ(Windows_ExecutarEsperar("C:\\Mervan\\naoexiste.exe", SW_SHOWNORMAL), -1);
    EXPECT_EQ(Windows_ExecutarEsperar("", SW_SHOWNORMAL), -1);
    EXPECT_EQ(Windows_ExecutarEsperar("C:\\Mervan\\sai.sh 0 " + std::string(500, 'x'), SW_SHOWNORMAL), -1);
    // Counted in characters: 300 accented letters are well inside the limit, though twice as many bytes.
    std::string acentos;
    for (int i = 0; i < 300; ++i)
        acentos += "ç";
    EXPECT_EQ(Windows_ExecutarEsperar("C:\\Mervan\\sai.sh 0 " + acentos, SW_SHOWNORMAL), 0);
    EXPECT_EQ(Ler("C:\\Mervan\\args.txt"), "0\n" + acentos + "\n");
}

TEST_F(Windows, ShellExecutarEsperarComParametrosEPasta)
{
    Roteiro("sai.sh");
    EXPECT_TRUE(Windows_ShellExecutarEsperar("C:\\Mervan\\sai.sh", "3 \"um dois\"", "C:\\Mervan", SW_SHOWNORMAL));
    EXPECT_EQ(Ler("C:\\Mervan\\args.txt"), "3\num dois\n");
    EXPECT_TRUE(Windows_ShellExecutarEsperar("C:\\Mervan\\sai.sh", "", "", SW_SHOWNORMAL));
    EXPECT_EQ(Ler("C:\\Mervan\\args.txt"), "");
    EXPECT_FALSE(Windows_ShellExecutarEsperar("C:\\Mervan\\naoexiste.exe", "", "", SW_SHOWNORMAL));
    EXPECT_FALSE(Windows_ShellExecutarEsperar("", "", "", SW_SHOWNORMAL));
}

TEST_F(Windows, ShellExecutarAbreDocumentoPeloAplicativoPadrao)
{
    // The desktop's opener, replaced by one that notes what it was asked to open.
    const std::string bin = Temporaria() + "/bin";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bin)));
    QFile f(QString::fromStdString(bin + "/xdg-open"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\necho \"$@\" > \"" + Raiz() + "/aberto.txt\"\n").c_str());
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    const std::string path = bin + ":" + std::getenv("PATH");
    VariavelTemporaria caminho("PATH", path.c_str());

    QFile doc(QString::fromStdString(CaminhoReal("C:\\Mervan\\Relatorio.pdf")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    EXPECT_TRUE(Windows_ShellExecutarEsperar("C:\\Mervan\\Relatorio.pdf", "", "", SW_SHOWNORMAL));
    EXPECT_EQ(Ler("C:\\Mervan\\aberto.txt"), CaminhoReal("C:\\Mervan\\Relatorio.pdf") + "\n");
}

TEST(Windows_ProcessoAtivo, PeloNomeDoProgramaSemPasta)
{
    const std::string eu = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    std::string maiusculas = eu;
    for (char& c : maiusculas)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Windows_ProcessoAtivo(eu));
    EXPECT_TRUE(Windows_ProcessoAtivo(maiusculas + ".EXE"));
    EXPECT_FALSE(Windows_ProcessoAtivo(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_FALSE(Windows_ProcessoAtivo("programa_que_nao_roda_aqui"));
}

TEST_F(Windows, PastaLogTempCriada)
{
    EXPECT_EQ(Pasta_LogTemp(), "C:\\Mervan\\Log\\Temp\\");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(CaminhoReal("C:\\Mervan\\Log\\Temp"))).isDir());
    EXPECT_FALSE(Windows_AjustarInternet());
}

TEST_F(Windows, DownloadsParaArquivo)
{
    ServidorHttpFalso servidor;
    servidor.Responder("/atualiza/Caldrivo.zip", {200, std::string("PK\0\3conteudo", 12)});
    servidor.Responder("/quebrado", {500, "erro do servidor"});
    const std::string destino = "C:\\Mervan\\Log\\Temp\\Caldrivo.zip";
    Pasta_LogTemp();

    EXPECT_TRUE(Http_BaixarArquivo(servidor.Url("/atualiza/Caldrivo.zip"), destino));
    EXPECT_EQ(Ler(destino), std::string("PK\0\3conteudo", 12));
    QFile::remove(QString::fromStdString(CaminhoReal(destino)));
    EXPECT_TRUE(Url_BaixarArquivo(servidor.Url("/atualiza/Caldrivo.zip"), destino));
    EXPECT_EQ(Ler(destino), std::string("PK\0\3conteudo", 12));

    // A failed download leaves the file that was there.
    EXPECT_THROW(Http_BaixarArquivo(servidor.Url("/quebrado"), destino), web::EHttpStatus);
    EXPECT_FALSE(Url_BaixarArquivo(servidor.Url("/quebrado"), destino));
    EXPECT_FALSE(Url_BaixarArquivo(servidor.Url("/faltando.zip"), destino));
    EXPECT_EQ(Ler(destino), std::string("PK\0\3conteudo", 12));

    // The file cannot be written: the folder does not exist.
    EXPECT_THROW(Http_BaixarArquivo(servidor.Url("/atualiza/Caldrivo.zip"), "C:\\Mervan\\Nao\\Existe\\x.zip"),
                 Exception);
    EXPECT_FALSE(Url_BaixarArquivo(servidor.Url("/atualiza/Caldrivo.zip"), "C:\\Mervan\\Nao\\Existe\\x.zip"));
}

TEST_F(Windows, ImpressoraPadraoLidaUmaVezPelaRodada)
{
    // The print system's answer, from a stand-in that says what a test file holds.
    const std::string bin = Temporaria() + "/bin";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bin)));
    const std::string resposta = Temporaria() + "/resposta.txt";
    QFile f(QString::fromStdString(bin + "/lpstat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\ncat \"" + resposta + "\"\n").c_str());
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    auto responder = [&](const char* texto) {
        QFile r(QString::fromStdString(resposta));
        ASSERT_TRUE(r.open(QIODevice::WriteOnly | QIODevice::Truncate));
        r.write(texto);
    };
    const std::string path = bin + ":" + std::getenv("PATH");
    VariavelTemporaria caminho("PATH", path.c_str());

    responder("system default destination: Caixa_Balcão\n");
    EXPECT_EQ(Impressora_Padrao(), "Caixa_Balcão");
    responder("system default destination: Outra\n");
    EXPECT_EQ(Impressora_Padrao(), "Caixa_Balcão");  // kept for the rest of the run
}
