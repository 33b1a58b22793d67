/*
 * Runs the FTP client against a fake server on the local machine and checks both ends: what the
 * caller gets (bytes, listings, exception types) and which commands the server recorded. A test
 * registers files on the server, points the client at its port with FtpApontar, connects and then
 * transfers. Failures come in two types: EFtpResposta for a refusal, which carries a reply code,
 * and ESemResposta when there is no usable session or host.
 */
#include "plataforma/web/Ftp.h"
#include "plataforma/web/ServidorFtpFalso.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace web;

namespace {

// A file that cannot be opened gives a marker text instead of "", so a missing file is not
// mistaken for an empty one.
std::string FtpLer(const std::string& arquivo)
{
    QFile f(QString::fromStdString(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        return "<não existe>";
    return f.readAll().toStdString();
}

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper but not the
// test that called it.
void FtpGravar(const std::string& arquivo, const std::string& bytes)
{
    QFile f(QString::fromStdString(arquivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

// True when some recorded command starts with prefixo; rfind with position 0 compares at the start
// of the line only, so "LIST" inside a file name does not count.
bool FtpEnviou(const ServidorFtpFalso& s, const std::string& prefixo)
{
    const auto c = s.Comandos();
    return std::any_of(c.begin(), c.end(), [&](const std::string& l) { return l.rfind(prefixo, 0) == 0; });
}

void FtpApontar(ClienteFtp& c, const ServidorFtpFalso& s, const std::string& senha = "segredo")
{
    c.Host = "127.0.0.1";
    c.Port = s.Porta();
    c.Username = "ftp";
    c.Password = senha;
}

} // namespace

TEST(ClienteFtp, UmLoginServeDownloadsEListaPelaMesmaConexao)
{
    ServidorFtpFalso servidor;
    // The length is given because the literal has a NUL as its third byte; without it the string
    // would stop at "MZ".
    const std::string binario("MZ\0\x90\r\n\x1a fim", 11);  // no text-mode translation of the bytes
    servidor.Arquivo("Update.Mervan.exe", binario);
    servidor.Arquivo("Caldrivo.sfx.exe", "pacote", "07-04-2026");
    servidor.Arquivo("nome com espaço.rar", "r");
    QTemporaryDir pasta;
    ClienteFtp cliente;
    FtpApontar(cliente, servidor);

    EXPECT_FALSE(cliente.Connected());
    cliente.Connect();
    EXPECT_TRUE(cliente.Connected());
    cliente.Get("Update.Mervan.exe", pasta.filePath("a.exe").toStdString());
    cliente.Get("nome com espaço.rar", pasta.filePath("b.rar").toStdString());
    EXPECT_EQ(FtpLer(pasta.filePath("a.exe").toStdString()), binario);
    EXPECT_EQ(FtpLer(pasta.filePath("b.rar").toStdString()), "r");
    const std::string lista = cliente.List("Caldrivo.sfx.exe");  // line ends as the library leaves them
    // The 6 is the size of "pacote", and the date is the one registered with the file. The line
    // end is cut off before comparing.
    EXPECT_EQ(lista.substr(0, lista.find_first_of("\r\n")), "07-04-2026  10:30AM  6 Caldrivo.sfx.exe");
    // Two downloads and a listing after one Connect leave the login count at one, which shows the
    // session was reused.
    EXPECT_EQ(servidor.Logins(), 1);
    // Names of the home folder: the session never changes folder.
    EXPECT_FALSE(FtpEnviou(servidor, "CWD"));
    EXPECT_TRUE(FtpEnviou(servidor, "RETR nome com espaço.rar"));

}

TEST(ClienteFtp, DesconectarEncerraASessao)
{
    QTemporaryDir pasta;
    ServidorFtpFalso servidor;
    servidor.Arquivo("x", "x");
    ClienteFtp cliente;
    FtpApontar(cliente, servidor);
    cliente.Connect();
    cliente.Disconnect();
    EXPECT_FALSE(cliente.Connected());
    EXPECT_EQ(servidor.Comandos().back(), "QUIT");
    // Get does not reconnect by itself: after Disconnect it fails until Connect is called again.
    EXPECT_THROW(cliente.Get("x", pasta.filePath("x").toStdString()), ESemResposta);
    cliente.Connect();  // a new session after the old one
    // The server counts logins over its whole life, so the second session brings the total to two.
    EXPECT_EQ(servidor.Logins(), 2);
}

TEST(ClienteFtp, LoginRecusadoNaoConectaENaoMostraASenha)
{
    ServidorFtpFalso servidor("ftp", "certa");
    ClienteFtp cliente;
    FtpApontar(cliente, servidor, "Errada#77");
    try {
        cliente.Connect();
        // FAIL leaves the test at once, so the checks after the try block run only if the
        // exception came.
        FAIL() << "sem exceção";
    } catch (const EFtpResposta& e) {
        EXPECT_EQ(e.Codigo(), 530);
        EXPECT_EQ(std::string(e.what()).find("Errada#77"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(cliente.Connected());
    // The password went as the PASS command, never in an address.
    EXPECT_TRUE(FtpEnviou(servidor, "PASS Errada#77"));
}

TEST(ClienteFtp, ServidorAusenteOuSemNomeESemResposta)
{
    int porta;
    {
        // This server exists just to obtain a port number; it is destroyed at the end of the
        // block, so nothing answers there when the client connects.
        ServidorFtpFalso fechado;
        porta = fechado.Porta();
    }
    ClienteFtp cliente;
    cliente.Host = "127.0.0.1";
    cliente.Port = porta;
    cliente.Username = "ftp";
    cliente.Password = "segredo";
    EXPECT_THROW(cliente.Connect(), ESemResposta);
    EXPECT_FALSE(cliente.Connected());
    cliente.Host = "";
    EXPECT_THROW(cliente.Connect(), ESemResposta);
    // A host that carries a path is refused with the same exception type as an absent server.
    cliente.Host = "127.0.0.1/../x";
    EXPECT_THROW(cliente.Connect(), ESemResposta);
}

TEST(ClienteFtp, TransferenciaRecusadaNaoDeixaArquivoNemEstragaOAnterior)
{
    ServidorFtpFalso servidor;
    servidor.Arquivo("zebra.exe", "novo");
    // The server has this file but refuses to send it, while falta.rar below is not registered at
    // all; both refusals must reach the caller as EFtpResposta.
    servidor.RecusarTransferencia("zebra.exe");
    QTemporaryDir pasta;
    const std::string existente = pasta.filePath("zebra.exe").toStdString();
    FtpGravar(existente, "antigo");
    ClienteFtp cliente;
    FtpApontar(cliente, servidor);
    cliente.Connect();

    try {
        cliente.Get("zebra.exe", existente);
        FAIL() << "sem exceção";
    } catch (const EFtpResposta& e) {
        EXPECT_EQ(e.Codigo(), 550);
    }
    EXPECT_THROW(cliente.Get("falta.rar", pasta.filePath("falta.rar").toStdString()), EFtpResposta);
    EXPECT_EQ(FtpLer(existente), "antigo");
    // The folder listing would also reveal a partial or temporary file left behind by either
    // failed download.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"zebra.exe"});
    // The session goes on after a refusal.
    servidor.Arquivo("ok.rar", "ok");
    cliente.Get("ok.rar", pasta.filePath("ok.rar").toStdString());
    EXPECT_EQ(FtpLer(pasta.filePath("ok.rar").toStdString()), "ok");
}

TEST(ClienteFtp, NomeQueMudaDePastaOuAcrescentaComandoERecusadoSemEnviar)
{
    ServidorFtpFalso servidor;
    QTemporaryDir pasta;
    ClienteFtp cliente;
    FtpApontar(cliente, servidor);
    cliente.Connect();
    // Parent folder, both kinds of slash, a line break that would begin a second command, and the
    // empty name. Get and List refuse them with EFtpResposta although the server is never asked,
    // as the checks after the loop show.
    for (const std::string nome : {"../senhas", "sub/arq", "sub\\arq", "a\r\nDELE b", ""}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(cliente.Get(nome, pasta.filePath("x").toStdString()), EFtpResposta);
        EXPECT_THROW(cliente.List(nome), EFtpResposta);
    }
    EXPECT_FALSE(FtpEnviou(servidor, "RETR"));
    EXPECT_FALSE(FtpEnviou(servidor, "DELE"));
    EXPECT_FALSE(FtpEnviou(servidor, "LIST"));
}
