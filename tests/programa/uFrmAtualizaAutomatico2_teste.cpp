/*
 * Checks the FTP update download from start to end. Most tests stock a fake server and the program
 * folder, call FtpAtualizacao_Baixar and then look at the disk, the message boxes, the signature
 * checks and the programs started. The path they pin down is: back up the executables the file
 * replaces, fetch the file and its ".sig" into the download folder under a waiting name, check the
 * signature, and only then move the file into the program folder. An installer is also started,
 * and the routine then leaves by EAbort with the application terminated. The fixture's hooks
 * record checks and starts; setting a hook to nullptr brings back the real one.
 */
#include "AtualizacaoDeTeste.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace shell;

namespace {

// Downloads from the update server into the program folder; the clock stands at 15.03.2026 09:05:07.
class FtpAtualizacao : public AmbienteAtualizacao {
protected:
    // Looks in the fake server's command log for both login lines; their order is not checked.
    bool PassouSenha() const
    {
        // The list is held in c because both ends of each search must come from the same
        // container.
        const auto c = servidor.Comandos();
        return std::find(c.begin(), c.end(), "PASS segredo") != c.end()
            && std::find(c.begin(), c.end(), "USER ftp") != c.end();
    }
};

// A publisher's key pair made for the test: the public half as PEM, the private half signs.
class Publicador {
public:
    // Writes the public half into a memory BIO and returns the text, ready to be saved as the key
    // file the configuration points to.
    std::string Publica() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> b(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(b.get(), m_chave.get());
        char* p = nullptr;
        // p points into the BIO's own buffer, which has no terminating zero to rely on. The string
        // is therefore built with the length n, and it copies the bytes before b frees them.
        const long n = BIO_get_mem_data(b.get(), &p);
        return std::string(p, size_t(n));
    }
    // Returns the raw signature bytes over the whole content, which is what the tests serve as the
    // ".sig" file.
    std::string Assinar(const std::string& conteudo) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        const auto* dados = reinterpret_cast<const unsigned char*>(conteudo.data());
        size_t n = 0;
        // The digest argument stays null because Ed25519 does its own hashing and takes the
        // message in one call; naming a digest here would make the call fail.
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_chave.get());
        // With a null output buffer this call only reports the size needed, 64 bytes for Ed25519;
        // the next one signs into a string of that size.
        EVP_DigestSign(ctx.get(), nullptr, &n, dados, conteudo.size());
        std::string assinatura(n, '\0');
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &n, dados, conteudo.size());
        // The second call writes the real length back to n, so the string is cut to what was
        // produced.
        assinatura.resize(n);
        return assinatura;
    }

private:
    // Each object generates its own key, so two Publicador objects have different keys. The tests
    // that sign with "outro" depend on that to get a well-formed signature that must be refused.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_chave{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                &EVP_PKEY_free};
};

// Pins the table that says which executables a download replaces, and so which ones are backed up
// first. Matching ignores case, and a name outside the table gives an empty list.
TEST(FtpAtualizacao_Tabela, ExecutaveisPorArquivoSemDiferencaDeCaixaENomeDoBackup)
{
    using V = std::vector<std::string>;
    const struct { const char* arquivo; V executaveis; } casos[] = {
        {"Update.Mervan.exe", {"Mervan.PDV.exe", "Caldrivo.exe", "MervanConfig.exe"}},
        {"UPDATE.mervan.EXE", {"Mervan.PDV.exe", "Caldrivo.exe", "MervanConfig.exe"}},
        {"caldrivo.SFX.exe", {"Caldrivo.exe"}},
        {"Mervan.PDV.sfx.exe", {"Mervan.PDV.exe"}},
        {"mervanconfig.exe", {"MervanConfig.exe"}},
        {"Caldrivo.exe", {}},  // only its package replaces it
        {"SelecionaIP.rar", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_EQ(FtpAtualizacao_Executaveis(c.arquivo), c.executaveis);
    }
    // The moment goes into the name down to the second, with dashes in place of the colons Windows
    // does not allow, and the last letter of the extension becomes "_": 3:04:05 on 2 January 2026
    // gives "2026-01-02 03-04-05 - Caldrivo.ex_".
    const TDateTime momento = EncodeDate(2026, 1, 2) + EncodeTime(3, 4, 5);
    EXPECT_EQ(FtpAtualizacao_NomeBackup("Caldrivo.exe", momento), "2026-01-02 03-04-05 - Caldrivo.ex_");
    EXPECT_EQ(FtpAtualizacao_PastaBackup("C:\\Mervan\\"), "C:\\Mervan\\Log\\Versão");
    // A folder outside the work root keeps its own separator.
    EXPECT_EQ(FtpAtualizacao_PastaBackup("/opt/caldrivo/"), "/opt/caldrivo/Log/Versão");
}

// The full good path for a self-extracting package: one backup, a signed file put in place and
// nothing started.
TEST_F(FtpAtualizacao, PacoteDoProgramaCopiaSoOSeuExecutavelEBaixaNaPastaDoPrograma)
{
    // The length 9 is given because the content has a zero after "MZ"; without it the string would
    // end at two bytes. Comparing all 9 later shows that the transfer is binary.
    servidor.Arquivo("caldrivo.SFX.exe", std::string("MZ\0pacote", 9));
    servidor.Arquivo("caldrivo.SFX.exe.sig", "assinatura");
    AtualizacaoGravar(std::string(kPasta) + "Caldrivo.exe", "versao antiga");
    // This second program is present but is not in the package's table entry, so the backup list
    // below must not show it.
    AtualizacaoGravar(std::string(kPasta) + "Mervan.PDV.exe", "pdv");
    // A download already there stays until the signed one replaces it; a stale wait file is deleted first.
    AtualizacaoGravar(std::string(kPasta) + "caldrivo.SFX.exe", "download anterior");
    AtualizacaoGravar(Atualizacao_ArquivoBaixando(kPasta, "caldrivo.SFX.exe"), "interrompido");

    // The wait panel's text at each pause: the earlier download's second, then the one after the transfer.
    std::vector<std::string> painel;
    // Reads the panel at each sleep of the test clock, the only moments when the test can see it
    // while the routine is still running.
    relogio.AoDormir = [&](int) { painel.push_back(core::frmAguarde->LblMensagem->Caption()); };

    // Starts with a value that must be replaced, so a result left untouched would show.
    std::string local = "lixo";
    EXPECT_TRUE(FtpAtualizacao_Baixar("caldrivo.SFX.exe", local));
    EXPECT_EQ(painel, (std::vector<std::string>{"Download \"caldrivo.SFX.exe\" ...",
                                                "Download \"caldrivo.SFX.exe\" .....",
                                                "Download \"caldrivo.SFX.exe\" ....."}));

    EXPECT_EQ(local, std::string(kPasta) + "caldrivo.SFX.exe");
    EXPECT_EQ(AtualizacaoLer(local), std::string("MZ\0pacote", 9));
    EXPECT_EQ(Backups(), std::vector<std::string>{"2026-03-15 09-05-07 - Caldrivo.ex_"});
    // The backup holds the bytes from before the download, so the copy was made from the old
    // executable.
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Log\\Versão\\2026-03-15 09-05-07 - Caldrivo.ex_"), "versao antiga");
    EXPECT_TRUE(PassouSenha());
    // The name alone, from the account's home folder.
    const auto comandos = servidor.Comandos();
    EXPECT_TRUE(std::none_of(comandos.begin(), comandos.end(),
                             [](const std::string& c) { return c.rfind("CWD", 0) == 0; }));
    // The order counts too: the package is fetched first and its signature second.
    EXPECT_EQ(servidor.Enviados(), (std::vector<std::string>{"caldrivo.SFX.exe", "caldrivo.SFX.exe.sig"}));
    EXPECT_TRUE(mensagens.Caixas().empty());
    // The self-extracting package is checked while it waits, and only the installer is run.
    ASSERT_EQ(conferidos.size(), 1u);
    EXPECT_EQ(conferidos[0].arquivo, std::string(kPasta) + "Log\\Download\\caldrivo.SFX.exe.baixando");
    EXPECT_EQ(conferidos[0].bytesArquivo, std::string("MZ\0pacote", 9));
    EXPECT_TRUE(iniciados.empty());
    EXPECT_FALSE(Application->Terminated());
    // The panel closes and the form goes.
    EXPECT_EQ(FrmAtualizaAutomatico2, nullptr);
    ASSERT_NE(core::frmAguarde, nullptr);
    EXPECT_FALSE(core::frmAguarde->Visible());
}

// A file outside the table goes through with no backup, although an executable lies in the folder.
// The server has no ".sig" for it either, and the download still returns true.
TEST_F(FtpAtualizacao, ArquivoForaDaTabelaNaoCopiaNada)
{
    servidor.Arquivo("SelecionaIP.rar", "rar");
    AtualizacaoGravar(std::string(kPasta) + "Caldrivo.exe", "programa");
    std::string local;
    EXPECT_TRUE(FtpAtualizacao_Baixar("SelecionaIP.rar", local));
    EXPECT_EQ(AtualizacaoLer(local), "rar");
    EXPECT_TRUE(Backups().empty());
}

// The installer replaces three executables, so the two present are backed up. After a good check
// it is started from the program folder, not from the download folder.
TEST_F(FtpAtualizacao, InstaladorAssinadoCopiaOsTresIniciaEEncerra)
{
    servidor.Arquivo("Update.Mervan.exe", "instalador");
    servidor.Arquivo("Update.Mervan.exe.sig", "assinatura");
    AtualizacaoGravar(std::string(kPasta) + "Caldrivo.exe", "caldrivo");
    AtualizacaoGravar(std::string(kPasta) + "Mervan.PDV.exe", "pdv");
    // MervanConfig.exe is missing on this station: passed over.

    std::string local;
    // The start ends the routine by EAbort instead of a return value, so a caller does not go on
    // working while the installer replaces its files.
    EXPECT_THROW(FtpAtualizacao_Baixar("Update.Mervan.exe", local), EAbort);

    // The backups are expected in name order, which is not the order of the table entry.
    EXPECT_EQ(Backups(), (std::vector<std::string>{"2026-03-15 09-05-07 - Caldrivo.ex_",
                                                       "2026-03-15 09-05-07 - Mervan.PDV.ex_"}));
    ASSERT_EQ(conferidos.size(), 1u);
    EXPECT_EQ(conferidos[0].arquivo, std::string(kPasta) + "Log\\Download\\Update.Mervan.exe.baixando");
    // The signature waits beside the installer under the same waiting name plus ".sig"; the check
    // receives both paths.
    EXPECT_EQ(conferidos[0].assinatura, std::string(kPasta) + "Log\\Download\\Update.Mervan.exe.baixando.sig");
    EXPECT_EQ(conferidos[0].bytesArquivo, "instalador");
    EXPECT_EQ(conferidos[0].bytesAssinatura, "assinatura");
    ASSERT_EQ(iniciados.size(), 1u);
    EXPECT_EQ(iniciados[0].programa, std::string(kPasta) + "Update.Mervan.exe");
    EXPECT_EQ(iniciados[0].pasta, kPasta);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_EQ(FrmAtualizaAutomatico2, nullptr);
    EXPECT_FALSE(core::frmAguarde->Visible());
}

// A refused installer must leave nothing behind: no file in the program folder, no waiting file,
// no start and no end of the program, just one error box.
TEST_F(FtpAtualizacao, InstaladorSemAssinaturaValidaEApagadoENaoRoda)
{
    const struct { const char* caso; bool comAssinatura; } casos[] = {
        {"assinatura que não confere", true},
        {"sem assinatura no servidor", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A server per case, so the second case does not find the ".sig" that the first one
        // published.
        ServidorFtpFalso proprio("ftp", "segredo");
        ApontarServidor(proprio);
        proprio.Arquivo("Update.Mervan.exe", "instalador adulterado");
        if (c.comAssinatura)
            proprio.Arquivo("Update.Mervan.exe.sig", "assinatura de outro");
        assinaturaValida = false;
        motivoRecusa = "A assinatura não confere com a chave do publicador.";
        mensagens.Esquecer();
        iniciados.clear();

        // The failure must empty this value, so that a caller cannot take an old path for a fresh
        // download.
        std::string local = "x";
        EXPECT_FALSE(FtpAtualizacao_Baixar("Update.Mervan.exe", local));

        EXPECT_EQ(local, "");
        EXPECT_TRUE(iniciados.empty());
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Update.Mervan.exe"), "<não existe>");
        EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Update.Mervan.exe.sig"), "<não existe>");
        EXPECT_EQ(AtualizacaoLer(Atualizacao_ArquivoBaixando(kPasta, "Update.Mervan.exe")), "<não existe>");
        ASSERT_EQ(mensagens.Caixas().size(), 1u);
        EXPECT_EQ(mensagens.Ultima().tipo, core::cmtError);
        EXPECT_NE(mensagens.Ultima().texto.find("não tem uma assinatura válida"), std::string::npos);
        // The reason given by the check is shown to the user, also in the case where the server
        // has no signature.
        EXPECT_NE(mensagens.Ultima().texto.find(motivoRecusa), std::string::npos);
    }
}

// Uses real keys, the real check and a real process start: first a signature by the wrong key,
// then the right one over the same installer.
TEST_F(FtpAtualizacao, InstaladorConferidoComAChaveDoPublicadorERodadoDeVerdade)
{
    const Publicador publicador, outro;
    const std::string chave = "C:\\Mervan\\Chaves\\publicador.pem";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Chaves"))));
    AtualizacaoGravar(chave, publicador.Publica());
    AtualizacaoConfig("Atualizacao_ChavePublica", chave);
    // The real check and the real start; the check notes whether the file could already be run.
    std::vector<bool> executavelNaConferencia;
    // Wraps the real check instead of replacing it. The execute permission has to be read here,
    // since a good file has been moved and made executable by the time the download ends.
    vAtualizacao_ConferirAssinatura = [&](const std::string& a, const std::string& s, std::string& motivo) {
        executavelNaConferencia.push_back(QFileInfo(QString::fromStdString(CaminhoReal(a))).isExecutable());
        return core::Atualizacao_AssinaturaValida(a, s, motivo);
    };
    vAtualizacao_IniciarPrograma = nullptr;
    // A script that exits at once, so it can really be started without changing anything on the
    // machine.
    const std::string instalador = "#!/bin/sh\nexit 0\n";
    const std::string local = std::string(kPasta) + "Update.Mervan.exe";
    servidor.Arquivo("Update.Mervan.exe", instalador);

    // Signed with another key: deleted, not run.
    servidor.Arquivo("Update.Mervan.exe.sig", outro.Assinar(instalador));
    std::string baixado;
    EXPECT_FALSE(FtpAtualizacao_Baixar("Update.Mervan.exe", baixado));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(AtualizacaoLer(local), "<não existe>");
    ASSERT_EQ(mensagens.Caixas().size(), 1u);
    EXPECT_NE(mensagens.Ultima().texto.find("não tem uma assinatura válida"), std::string::npos);

    // The publisher's signature: it may run only now, it starts and the program ends.
    servidor.Arquivo("Update.Mervan.exe.sig", publicador.Assinar(instalador));
    mensagens.Esquecer();
    EXPECT_THROW(FtpAtualizacao_Baixar("Update.Mervan.exe", baixado), EAbort);
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(AtualizacaoLer(local), instalador);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(CaminhoReal(local))).isExecutable());
    // One entry for each of the two downloads, both false: the file gets its execute permission
    // only after the check has accepted it.
    EXPECT_EQ(executavelNaConferencia, (std::vector<bool>{false, false}));
}

// The signature is accepted but the start fails. The routine then returns false with a message
// instead of throwing EAbort, and the program stays open.
TEST_F(FtpAtualizacao, InstaladorQueNaoIniciaAvisaENaoEncerra)
{
    servidor.Arquivo("Update.Mervan.exe", "instalador");
    servidor.Arquivo("Update.Mervan.exe.sig", "assinatura");
    iniciar = false;
    std::string local;
    EXPECT_FALSE(FtpAtualizacao_Baixar("Update.Mervan.exe", local));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(mensagens.Ultima().texto, "Não foi possível executar o instalador \"C:\\Mervan\\Programa\\Update.Mervan.exe\"!");
}

// Backup names carry no milliseconds, so 09:05:07.000 and 09:05:07.400 give the same name. The
// copy already there must win, because it holds the older program.
TEST_F(FtpAtualizacao, SegundoDownloadNoMesmoSegundoNaoSobrescreveOBackup)
{
    servidor.Arquivo("Caldrivo.sfx.exe", "pacote");
    servidor.Arquivo("Caldrivo.sfx.exe.sig", "assinatura");
    AtualizacaoGravar(std::string(kPasta) + "Caldrivo.exe", "primeira");
    std::string local;
    ASSERT_TRUE(FtpAtualizacao_Baixar("Caldrivo.sfx.exe", local));
    // Stands for the program that the first package installed; its text must not reach the backup.
    AtualizacaoGravar(std::string(kPasta) + "Caldrivo.exe", "segunda");
    // The second within the same second: 09:05:07.400.
    RelogioDeTeste mesmoSegundo{EncodeDate(2026, 3, 15) + EncodeTime(9, 5, 7, 400)};
    Relogio::Definir(&mesmoSegundo);
    ASSERT_TRUE(FtpAtualizacao_Baixar("Caldrivo.sfx.exe", local));
    EXPECT_EQ(Backups(), std::vector<std::string>{"2026-03-15 09-05-07 - Caldrivo.ex_"});
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Log\\Versão\\2026-03-15 09-05-07 - Caldrivo.ex_"), "primeira");
}

// The backup is made before the transfer begins, so it exists even when the server refuses the
// file. The tool itself must also still be in place, since it gives way only to a complete, signed
// download.
TEST_F(FtpAtualizacao, FerramentaDeConfiguracaoCopiadaAntesDeApagadaFicaNoBackupSeODownloadFalha)
{
    servidor.Arquivo("MervanConfig.exe", "nova");
    servidor.RecusarTransferencia("MervanConfig.exe");
    AtualizacaoGravar(std::string(kPasta) + "MervanConfig.exe", "ferramenta antiga");
    std::string local;
    EXPECT_FALSE(FtpAtualizacao_Baixar("MervanConfig.exe", local));
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "MervanConfig.exe"), "ferramenta antiga");
    EXPECT_EQ(Backups(), std::vector<std::string>{"2026-03-15 09-05-07 - MervanConfig.ex_"});
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Log\\Versão\\2026-03-15 09-05-07 - MervanConfig.ex_"),
              "ferramenta antiga");
}

// The configuration tool is downloaded under its own name, straight over the installed one. The
// same download is run with an accepted and a refused signature, and the last column tells which
// content must remain.
TEST_F(FtpAtualizacao, FerramentaDeConfiguracaoSoESubstituidaComAssinatura)
{
    const struct { const char* caso; bool valida; const char* fica; } casos[] = {
        {"assinada pelo publicador", true, "nova"},
        {"assinatura que não confere", false, "ferramenta antiga"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        servidor.Arquivo("MervanConfig.exe", "nova");
        servidor.Arquivo("MervanConfig.exe.sig", "assinatura");
        AtualizacaoGravar(std::string(kPasta) + "MervanConfig.exe", "ferramenta antiga");
        assinaturaValida = c.valida;
        mensagens.Esquecer();
        // Cleared so that the count of one below belongs to this case alone.
        conferidos.clear();

        std::string local;
        EXPECT_EQ(FtpAtualizacao_Baixar("MervanConfig.exe", local), c.valida);

        ASSERT_EQ(conferidos.size(), 1u);
        EXPECT_EQ(conferidos[0].bytesArquivo, "nova");
        EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "MervanConfig.exe"), c.fica);
        EXPECT_EQ(local.empty(), !c.valida);
        EXPECT_EQ(mensagens.Caixas().size(), c.valida ? 0u : 1u);
        // Removes the backup folder so the second case starts without the first one's copy.
        QDir(QString::fromStdString(CaminhoReal(std::string(kPasta) + "Log\\Versão"))).removeRecursively();
    }
}

// With a key pair made here and the real check: only the publisher's signature puts a file of code in its place.
class FtpAtualizacaoComChave : public FtpAtualizacao {
protected:
    // The base prepares the environment first; the key file, its configuration entry and the
    // change of hook are then laid over it. If the folder cannot be made, the fatal assertion
    // keeps the test body from running.
    void SetUp() override
    {
        FtpAtualizacao::SetUp();
        const std::string chave = "C:\\Mervan\\Chaves\\publicador.pem";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Chaves"))));
        AtualizacaoGravar(chave, publicador.Publica());
        AtualizacaoConfig("Atualizacao_ChavePublica", chave);
        vAtualizacao_ConferirAssinatura = nullptr;
    }
    // Files waiting in the download folder.
    static QStringList Esperando()
    {
        // Only plain files are listed, sorted by name; a folder that does not exist gives an empty
        // list, the same as an empty one.
        return QDir(QString::fromStdString(CaminhoReal(std::string(kPasta) + "Log\\Download"))).entryList(QDir::Files);
    }
    // Both pairs are made anew for each test, as the fixture is built again every time.
    const Publicador publicador, outro;
};

// Runs 3 files through 4 signature cases, 12 downloads in all. A good signature replaces the file;
// any other case keeps the earlier one and shows one error box.
TEST_F(FtpAtualizacaoComChave, ValidaAusenteOuErradaParaCadaArquivoDeCodigo)
{
    const std::string novo = "codigo novo";
    // The number picks what is published as ".sig": 0 nothing, 1 the publisher's signature, 2 one
    // by the other key, 3 the publisher's signature over different content. Case 3 shows that the
    // right key is not enough when the bytes differ.
    const struct { const char* caso; int assinatura; bool entra; } casos[] = {
        {"assinada pelo publicador", 1, true},
        {"sem assinatura", 0, false},
        {"assinada com outra chave", 2, false},
        {"assinatura de outro conteúdo", 3, false},
    };
    for (const char* arquivo : {"MervanConfig.exe", "Caldrivo.sfx.exe", "Mervan.PDV.sfx.exe"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(arquivo) + ": " + c.caso);
            // A new server for each round; a ".sig" kept from the round before would spoil the
            // case that has none.
            ServidorFtpFalso proprio("ftp", "segredo");
            ApontarServidor(proprio);
            proprio.Arquivo(arquivo, novo);
            if (c.assinatura == 1)
                proprio.Arquivo(std::string(arquivo) + ".sig", publicador.Assinar(novo));
            else if (c.assinatura == 2)
                proprio.Arquivo(std::string(arquivo) + ".sig", outro.Assinar(novo));
            else if (c.assinatura == 3)
                proprio.Arquivo(std::string(arquivo) + ".sig", publicador.Assinar("outro"));
            const std::string destino = std::string(kPasta) + arquivo;
            // Gives each round a file to lose, whatever the round before left there.
            AtualizacaoGravar(destino, "versão anterior");
            mensagens.Esquecer();

            std::string local;
            EXPECT_EQ(FtpAtualizacao_Baixar(arquivo, local), c.entra);
            EXPECT_EQ(AtualizacaoLer(destino), c.entra ? novo : "versão anterior");
            EXPECT_EQ(local, c.entra ? destino : "");
            // The waiting files must be gone in both outcomes: moved or deleted when accepted,
            // deleted when refused.
            EXPECT_EQ(Esperando(), QStringList{});
            EXPECT_EQ(AtualizacaoLer(destino + ".sig"), "<não existe>");
            if (c.entra) {
                EXPECT_TRUE(mensagens.Caixas().empty());
            } else {
                ASSERT_EQ(mensagens.Caixas().size(), 1u);
                EXPECT_EQ(mensagens.Ultima().tipo, core::cmtError);
                EXPECT_NE(mensagens.Ultima().texto.find("O arquivo \"" + std::string(arquivo) +
                                                        "\" não tem uma assinatura válida: foi apagado e a versão "
                                                        "anterior foi mantida."),
                          std::string::npos)
                    << mensagens.Ultima().texto;
            }
        }
    }
}

// Killed between the download and the rename: what the folder holds at that moment is what a kill leaves. The
// check stands for the kill: it looks at the folder and ends the run by an exception, so no cleanup of the
// routine runs. The folder keeps the old tool, nothing unsigned lies under a program's name, and the next run
// cleans up and goes through.
TEST_F(FtpAtualizacaoComChave, MortoEntreODownloadEATrocaDeixaAVersaoAnterior)
{
    const std::string destino = std::string(kPasta) + "MervanConfig.exe";
    AtualizacaoGravar(destino, "ferramenta antiga");
    servidor.Arquivo("MervanConfig.exe", "ferramenta nova");
    servidor.Arquivo("MervanConfig.exe.sig", publicador.Assinar("ferramenta nova"));
    // Used twice, during the check and after the exception has left the routine. The same result
    // both times proves that unwinding did not touch the folder.
    auto pastaNoMomento = [&] {
        EXPECT_EQ(AtualizacaoLer(destino), "ferramenta antiga");
        // Lists files only, so the log folder does not count. The old tool must be the single file
        // here.
        EXPECT_EQ(QDir(QString::fromStdString(CaminhoReal(kPasta))).entryList(QDir::Files),
                  QStringList{"MervanConfig.exe"});
        EXPECT_EQ(Esperando(), (QStringList{"MervanConfig.exe.baixando", "MervanConfig.exe.baixando.sig"}));
    };
    int conferencias = 0;
    vAtualizacao_ConferirAssinatura = [&](const std::string&, const std::string&, std::string&) -> bool {
        ++conferencias;
        pastaNoMomento();
        throw Exception("processo encerrado entre o download e a troca");
    };
    std::string local;
    // The exception must come out of the routine; if it were turned into a box and a false result,
    // the cleanup for a normal failure could run and hide what a kill leaves.
    EXPECT_THROW(FtpAtualizacao_Baixar("MervanConfig.exe", local), Exception);
    EXPECT_EQ(conferencias, 1);
    pastaNoMomento();

    vAtualizacao_ConferirAssinatura = nullptr;
    // Runs over the two leftover files with the real check, and must replace them and finish
    // without a message.
    EXPECT_TRUE(FtpAtualizacao_Baixar("MervanConfig.exe", local));
    EXPECT_EQ(AtualizacaoLer(destino), "ferramenta nova");
    EXPECT_EQ(Esperando(), QStringList{});
    EXPECT_TRUE(mensagens.Caixas().empty());
}

// Whatever stops the transfer, the user gets the same single error box and the caller gets false.
TEST_F(FtpAtualizacao, SemConexaoOuTransferenciaRecusadaCaixaDeErroEFalso)
{
    const std::string erro = "Não foi possível receber a nova versão,\r\ntente mais tarde";
    AtualizacaoGravar(std::string(kPasta) + "Caldrivo.exe", "programa");

    // Refused transfer: the backups already made stay, no file is left.
    servidor.Arquivo("Caldrivo.sfx.exe", "pacote");
    servidor.RecusarTransferencia("Caldrivo.sfx.exe");
    std::string local = "x";
    EXPECT_FALSE(FtpAtualizacao_Baixar("Caldrivo.sfx.exe", local));
    EXPECT_EQ(local, "");
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{erro});
    EXPECT_EQ(mensagens.Ultima().tipo, core::cmtError);
    EXPECT_EQ(mensagens.Ultima().largura, 500);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
    // One backup remains, made before the server refused the package.
    EXPECT_EQ(Backups().size(), 1u);
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Caldrivo.sfx.exe"), "<não existe>");

    // A file the server does not have.
    mensagens.Esquecer();
    EXPECT_FALSE(FtpAtualizacao_Baixar("Nada.rar", local));
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{erro});

    // Wrong password and no server: no connection.
    AtualizacaoConfig(kFtpAtualizacao_Senha, AtualizacaoSenhaEmbaralhada("errada"));
    mensagens.Esquecer();
    EXPECT_FALSE(FtpAtualizacao_Baixar("SelecionaIP.rar", local));
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{erro});
    AtualizacaoConfig(kFtpAtualizacao_Servidor, "");
    mensagens.Esquecer();
    EXPECT_FALSE(FtpAtualizacao_Baixar("SelecionaIP.rar", local));
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{erro});
    // The form is destroyed after failures as well, not just after a good download.
    EXPECT_EQ(FrmAtualizaAutomatico2, nullptr);
}

// The server lists the date as month-day-year and the form returns year, month, day: "07-04-2026"
// is 4 July and becomes "20260704". With no connection or no matching file the answer is
// "19990101", a date older than any package here.
TEST_F(FtpAtualizacao, DataDoPacoteNoServidor)
{
    servidor.Arquivo("Caldrivo.sfx.exe", "pacote", "07-04-2026");
    core::Form_CriarSeNil(FrmAtualizaAutomatico2, 3);
    ASSERT_NE(FrmAtualizaAutomatico2, nullptr);
    EXPECT_EQ(FrmAtualizaAutomatico2->FTPRetornaStrDataDaAtualizacao("Caldrivo"), "19990101");  // not connected
    ASSERT_TRUE(FrmAtualizaAutomatico2->FTPConectar());
    // The program's name without an extension is enough to find "Caldrivo.sfx.exe".
    EXPECT_EQ(FrmAtualizaAutomatico2->FTPRetornaStrDataDaAtualizacao("Caldrivo"), "20260704");
    EXPECT_EQ(FrmAtualizaAutomatico2->FTPRetornaStrDataDaAtualizacao("Brivalto"), "19990101");  // nothing listed
    // Deleting the form must also clear the global pointer, or a later Form_CriarSeNil would take
    // the dead form for a live one.
    delete FrmAtualizaAutomatico2;
    EXPECT_EQ(FrmAtualizaAutomatico2, nullptr);
}

} // namespace
