/*
 * Checks the routines that save, append to, edit and sign text files. The tests write through the
 * routine under test and read the raw bytes back with Ler, so the Windows code page, the line
 * breaks and the signature are compared byte by byte. GravadorMensagens records the message boxes,
 * which lets a test check the wording and also that no box appeared. ArquivoTexto supplies the log
 * folder; Assinatura builds on it with an RSA key whose path the routines find through the
 * registry. Tests that damage or replace that key rely on SetUp writing it again.
 */
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaArquivoTexto.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFile>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace bibliotecaArquivoTexto_teste {

// Returns the bytes as stored, with no decoding. A file that cannot be opened gives a marker, so
// it differs from an empty file.
std::string Ler(const std::string& arquivo)
{
    QFile f(QString::fromStdString(CaminhoReal(arquivo)));
    if (!f.open(QIODevice::ReadOnly))
        return "<ausente>";
    return f.readAll().toStdString();
}

void Gravar(const std::string& arquivo, const std::string& bytes)
{
    QFile f(QString::fromStdString(CaminhoReal(arquivo)));
    // A fatal assertion leaves only this helper; the calling test goes on and fails later on its
    // own checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes reach the disk when f is destroyed on return, so a routine called next sees the
    // full content.
    f.write(bytes.data(), qint64(bytes.size()));
}

bool Existe(const std::string& arquivo)
{
    return QFile::exists(QString::fromStdString(CaminhoReal(arquivo)));
}

class ArquivoTexto : public AmbienteWindows {
protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Log"))); }
    // A test may leave the application marked as terminated, and Application is shared, so the
    // mark is cleared for the next test.
    void TearDown() override { Application->Reiniciar(); }

    const std::string arq = "C:\\Mervan\\Log\\texto.txt";
    // This folder is not created by SetUp, which makes a write here fail.
    const std::string semPasta = "C:\\Mervan\\NaoExiste\\texto.txt";
};

TEST_F(ArquivoTexto, SalvarGravaNaPaginaDoWindowsETrocaOArquivoInteiro)
{
    GravadorMensagens g;
    ASSERT_TRUE(ArquivoTexto_Salvar(arq, "primeira versão, bem mais longa", false));
    // The second text is shorter than the first, so bytes left over from the first would show
    // after "sem fim".
    ASSERT_TRUE(ArquivoTexto_Salvar(arq, "ação €\r\nsem fim", false));
    // In the Windows code page ç, ã and € take one byte each: E7, E3 and 80. No line break is
    // added at the end.
    EXPECT_EQ(Ler(arq), "a\xE7\xE3o \x80\r\nsem fim");
    EXPECT_TRUE(g.Caixas().empty());
    // No temporary file stays beside it.
    EXPECT_EQ(QDir(QString::fromStdString(CaminhoReal("C:\\Mervan\\Log"))).entryList(QDir::Files).size(), 1);
}

TEST_F(ArquivoTexto, SalvarNumaPortaEscreveNelaSemTomarSeuLugar)
{
    // A named pipe stands for a printer port: the text goes through it and the pipe stays a pipe.
    const std::string porta = Temporaria() + "/porta";
    ASSERT_EQ(mkfifo(porta.c_str(), 0600), 0);
    // The read end is opened first and without blocking: a plain open would wait for a writer, and
    // a writer opening the pipe with no reader would wait in turn.
    const int leitor = open(porta.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    GravadorMensagens g;
    EXPECT_TRUE(ArquivoTexto_Salvar(porta, "cupom ç\r\n", false));
    char lido[32] = {};
    const ssize_t n = read(leitor, lido, sizeof lido);
    close(leitor);
    // read returns -1 on failure, which as a size would be enormous; the guard turns it into an
    // empty text that fails the comparison.
    EXPECT_EQ(std::string(lido, n > 0 ? size_t(n) : 0), "cupom \xE7\r\n");
    struct stat st {};
    ASSERT_EQ(stat(porta.c_str(), &st), 0);
    // Saving by renaming a new file over the path would have replaced the pipe with a regular
    // file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(g.Caixas().empty());
}

TEST_F(ArquivoTexto, FalhaAoSalvarMostraOMotivoEPedeFimSoComOSinal)
{
    // The last argument asks for the application to end on failure. Both values must show the same
    // box; they differ only in Terminated.
    for (bool terminar : {false, true}) {
        GravadorMensagens g;
        EXPECT_FALSE(ArquivoTexto_Salvar(semPasta, "x", terminar));
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Ultima().tipo, cmtError);
        // rfind with position 0 tests whether the text begins with the prefix; what comes after it
        // depends on the system.
        EXPECT_EQ(g.Ultima().texto.rfind("Falha ao gravar \"" + semPasta + "\".\r\n\r\n", 0), 0u) << g.Ultima().texto;
        EXPECT_GT(g.Ultima().texto.size(), semPasta.size() + 22);  // a reason follows
        EXPECT_EQ(Application->Terminated(), terminar);
        // Cleared here so the next check of Terminated measures the list routine alone.
        Application->Reiniciar();

        EXPECT_FALSE(ArquivoTexto_SalvarLista(nullptr, semPasta, {"a"}, terminar));
        EXPECT_EQ(g.Ultima().texto.rfind("Aconteceu um erro durante a gravação do texto.\r\n\r\n", 0), 0u);
        EXPECT_EQ(Application->Terminated(), terminar);
        Application->Reiniciar();
    }
}

TEST_F(ArquivoTexto, SalvarListaTerminaCadaLinha)
{
    // The last item gets a line break too, unlike the text given to ArquivoTexto_Salvar. An empty
    // list gives an empty file, not a lone break.
    ASSERT_TRUE(ArquivoTexto_SalvarLista(nullptr, arq, {"um", "dois", "três"}, false));
    EXPECT_EQ(Ler(arq), "um\r\ndois\r\ntr\xEAs\r\n");
    ASSERT_TRUE(ArquivoTexto_SalvarLista(nullptr, arq, {}, false));
    EXPECT_EQ(Ler(arq), "");
}

TEST_F(ArquivoTexto, AdicionarCriaEAcrescentaELevantaOsErros)
{
    // The last argument says whether a line break follows the text. "resposta é" is written
    // without one, so "!" joins it on the same line.
    ASSERT_TRUE(ArquivoTexto_Adicionar(arq, "pedido", true));
    ASSERT_TRUE(ArquivoTexto_Adicionar(arq, "resposta é", false));
    ASSERT_TRUE(ArquivoTexto_Adicionar(arq, "!", true));
    EXPECT_EQ(Ler(arq), "pedido\r\nresposta \xE9!\r\n");
    // Appending reports failure with an exception, where ArquivoTexto_Salvar shows a box and
    // returns false.
    EXPECT_THROW(ArquivoTexto_Adicionar(semPasta, "x", true), Exception);
}

TEST_F(ArquivoTexto, ArquivoFiscalTerminaComUmaSoQuebraDeLinha)
{
    struct Caso {
        std::string texto, gravado;
    };
    // Only a full CR LF counts as a line end: "linha\r\n" stays as it is, while "linha\n" still
    // receives a CR LF after its lone LF. Empty text becomes a single break.
    const Caso casos[] = {
        {"linha", "linha\r\n"},
        {"linha\r\n", "linha\r\n"},
        {"linha\n", "linha\n\r\n"},
        {"", "\r\n"},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(ArquivoTexto_SalvarMsg(arq, c.texto, false));
        EXPECT_EQ(Ler(arq), c.gravado) << c.texto;
    }
}

TEST_F(ArquivoTexto, ArquivoFiscalMensagens)
{
    GravadorMensagens g;
    // The last argument turns the messages on; the calls further down show the same routine with
    // them off.
    ASSERT_TRUE(ArquivoTexto_SalvarMsg(arq, "a", true));
    EXPECT_EQ(g.Ultima().tipo, cmtInformation);
    EXPECT_EQ(g.Ultima().texto, "Aquivo \r\n'" + arq + "'\r\n foi gravado!");

    // The answer No is set beforehand, so the offer to open the file is declined.
    g.Responder(tmbNao);
    // The three flags are, in order, show messages, sign the file, and offer to open it. With the
    // offer on, the last box is the question.
    ASSERT_TRUE(ArquivoFiscal_Salvar(arq, "a", true, false, true));
    EXPECT_EQ(g.Ultima().tipo, cmtConfirmation);
    EXPECT_EQ(g.Ultima().texto, "O arquivo \r\n\"" + arq + "\"\r\n foi criado com sucesso!\r\nDeseja Abri-lo no bloco de notas?");

    // Drops the boxes recorded so far, so the count below belongs to the next call.
    g.Esquecer();
    // With messages on, a failure shows its box and also throws; with them off it throws without a
    // box.
    EXPECT_THROW(ArquivoTexto_SalvarMsg(semPasta, "a", true), Exception);
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().texto, "Aquivo \r\n'" + semPasta + "'\r\n não foi gravado!");
    g.Esquecer();
    EXPECT_THROW(ArquivoTexto_SalvarMsg(semPasta, "a", false), Exception);
    EXPECT_TRUE(g.Caixas().empty());
}

TEST_F(ArquivoTexto, ArquivoCompartilhadoDeUmaTabelaDeLinhas)
{
    TVirtualTable vt;
    vt.AddField("Linha", ftString, 200);
    vt.Open();
    // Adds one row to the table per call; nothing is written to disk until ArquivoTexto_VtGravar.
    for (const char* l : {"E01|um", "E02|dois", "E03|três"})
        ArquivoTexto_VtLinhaAdd(vt, l);

    ASSERT_TRUE(ArquivoTexto_Abrir(arq));
    // The open file is shared state: ArquivoTexto_Abrir sets this pointer, the writing calls
    // depend on it, and ArquivoTexto_Fechar resets it to null.
    EXPECT_NE(FBibliotecaArquivoTexto, nullptr);
    ASSERT_TRUE(ArquivoTexto_VtGravar(vt));
    EXPECT_FALSE(Existe(arq));  // the file takes its name whole, when closed
    ASSERT_TRUE(ArquivoTexto_Fechar());
    EXPECT_EQ(FBibliotecaArquivoTexto, nullptr);
    // The break goes between rows, so three rows have two breaks and the file ends right after the
    // last one.
    EXPECT_EQ(Ler(arq), "E01|um\r\nE02|dois\r\nE03|tr\xEAs");

    GravadorMensagens g;
    // Writing and closing with no file open, and opening in a missing folder, return false with
    // one box each, hence the three boxes.
    EXPECT_FALSE(ArquivoTexto_Escrever("sem arquivo", true));
    EXPECT_FALSE(ArquivoTexto_Fechar());
    EXPECT_FALSE(ArquivoTexto_Abrir(semPasta));
    ASSERT_EQ(g.Caixas().size(), 3u);
    for (const auto& c : g.Caixas())
        EXPECT_EQ(c.texto.rfind("Aconteceu um erro durante a gravação do texto.\r\n\r\n", 0), 0u) << c.texto;
}

TEST_F(ArquivoTexto, EdicoesDeLinhaMantemACodificacao)
{
    struct Caso {
        const char* nome;
        std::string original, acentoGravado;
    };
    // The same four lines in three encodings. The routines take UTF-8 arguments, and an edit must
    // write ê back in the form the file already had.
    const Caso casos[] = {
        {"pagina do windows", "um\r\ndois\r\ntr\xEAs item\r\nquatro", "\xEA"},
        {"utf-8", "um\r\ndois\r\ntr\xC3\xAAs item\r\nquatro", "\xC3\xAA"},
        {"utf-8 com marca", "\xEF\xBB\xBFum\r\ndois\r\ntr\xC3\xAAs item\r\nquatro", "\xC3\xAA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The UTF-8 byte order mark is expected to survive the edits, even after the first line is
        // deleted.
        const std::string marca = c.original.rfind("\xEF\xBB\xBF", 0) == 0 ? "\xEF\xBB\xBF" : "";
        Gravar(arq, c.original);
        int linha = 0;
        EXPECT_TRUE(ArquivoTexto_LocalizarLinha(arq, "ês", linha));
        EXPECT_EQ(linha, 3);
        EXPECT_FALSE(ArquivoTexto_LocalizarLinha(arq, "DOIS", linha));
        EXPECT_EQ(linha, -1);

        ASSERT_TRUE(ArquivoTexto_SubstituirNaLinha(arq, 3, "t", "T"));
        EXPECT_EQ(Ler(arq), marca + "um\r\ndois\r\nTr" + c.acentoGravado + "s iTem\r\nquatro\r\n");
        // Takes out "um"; the next call takes out "quatro", leaving two lines.
        ASSERT_TRUE(ArquivoTexto_ExcluirLinha(arq, 1));
        ASSERT_TRUE(ArquivoTexto_RemoverUltimaLinha(arq));
        EXPECT_EQ(Ler(arq), marca + "dois\r\nTr" + c.acentoGravado + "s iTem\r\n");

        // With two lines left, 3 is past the end; 0 is refused because counting starts at 1.
        EXPECT_THROW(ArquivoTexto_ExcluirLinha(arq, 3), Exception);
        EXPECT_THROW(ArquivoTexto_SubstituirNaLinha(arq, 0, "a", "b"), Exception);
    }
    Gravar(arq, "");
    EXPECT_THROW(ArquivoTexto_RemoverUltimaLinha(arq), Exception);
}

// Signature ---------------------------------------------------------------------------------------------------

EVP_PKEY* NovaChave(int bits)
{
    // The caller owns the key and must release it with EVP_PKEY_free.
    return EVP_RSA_gen(unsigned(bits));
}

std::string Pem(EVP_PKEY* k)
{
    BIO* b = BIO_new(BIO_s_mem());
    // No cipher and no password are given, so the key is written unencrypted and can be read
    // without asking for one.
    PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    // p points into memory owned by the BIO, so the text is copied before BIO_free.
    std::string r(p, size_t(n));
    BIO_free(b);
    return r;
}

// The EAD as an outside checker sees it: RSA over the MD5 of every byte before the EAD line.
bool AssinaturaConfere(EVP_PKEY* k, const std::string& arquivo)
{
    const std::string b = Ler(arquivo);
    // The EAD line has no break after it, so the last CR LF in the file is the one that precedes
    // it.
    const size_t p = b.rfind("\r\n");
    if (p == std::string::npos)
        return false;
    // The signed content includes that CR LF, hence p + 2; the digits start after the three
    // letters EAD, hence p + 5. For "A1|um\r\nEAD..." p is 5, the content is 7 bytes and the
    // digits begin at 10.
    const std::string conteudo = b.substr(0, p + 2), hex = b.substr(p + 5);
    std::string assinatura;
    // Two hexadecimal digits make one signature byte; "0F" becomes 15.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        assinatura += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // OpenSSL can return negative values on errors, so success is compared with 1 and not just
    // tested for nonzero.
    const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_md5(), nullptr, k) == 1
        && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(assinatura.data()), assinatura.size(),
                            reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size())
        == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

// Splits at CR LF and keeps the remainder as the last element, so "a\r\n" gives "a" and "". The
// count therefore also reveals whether the file ends with a break.
std::vector<std::string> Linhas(const std::string& b)
{
    std::vector<std::string> r;
    size_t i = 0;
    for (size_t p; (p = b.find("\r\n", i)) != std::string::npos; i = p + 2)
        r.push_back(b.substr(i, p - i));
    r.push_back(b.substr(i));
    return r;
}

// Extends the text fixture with a private key on disk and the registry value that names it.
class Assinatura : public ArquivoTexto {
protected:
    // One key serves the whole suite, since generating RSA keys is slow; SetUp just writes it out
    // again.
    static void SetUpTestSuite() { s_chave = NovaChave(1024); }
    static void TearDownTestSuite() { EVP_PKEY_free(s_chave); }
    void SetUp() override
    {
        // The override replaces the base version, so the log folder exists only if it is called
        // here.
        ArquivoTexto::SetUp();
        QDir().mkpath(QString::fromStdString(Temporaria() + "/chaves"));
        UsarChave(s_chave);
    }
    // Writes the key to the path in chave and records that path in the registry. Both steps are
    // needed for the signing routines to use k.
    void UsarChave(EVP_PKEY* k)
    {
        Gravar(chave, Pem(k));
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
        reg.WriteString(kArquivoTexto_EadChaveValor, chave);
    }
    static EVP_PKEY* s_chave;
    const std::string chave = Temporaria() + "/chaves/privada.pem";
    const std::string fiscal = "C:\\Mervan\\Log\\NOTA.TXT";
};
EVP_PKEY* Assinatura::s_chave = nullptr;

TEST_F(Assinatura, ChaveDaConfiguracaoComPadraoForaDaPastaDoPrograma)
{
    EXPECT_EQ(ArquivoTexto_EadChave(), chave);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
    // Without the registry value the routine falls back to a fixed path. It returns the name even
    // though no key was put there.
    reg.DeleteValue(kArquivoTexto_EadChaveValor);
    EXPECT_EQ(ArquivoTexto_EadChave(), "C:\\Mervan\\OpenSSL\\chave.pem");
}

TEST_F(Assinatura, ArquivoAssinadoTerminaNaLinhaEadSemQuebra)
{
    GravadorMensagens g;
    // The text has no final break, so the routine must add one before the EAD line can stand
    // alone.
    ASSERT_TRUE(ArquivoFiscal_Salvar(fiscal, "A1|um\r\nA2|ação", false, true, false));
    const std::string b = Ler(fiscal);
    const auto linhas = Linhas(b);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1], "A2|a\xE7\xE3o");
    // A 1024-bit key gives a 128-byte signature, which is 256 hexadecimal digits, plus the three
    // letters EAD.
    EXPECT_EQ(linhas[2].size(), 259u);
    EXPECT_EQ(linhas[2].rfind("EAD", 0), 0u);
    EXPECT_TRUE(ArquivoTexto_LinhaEad(linhas[2]));
    // Checked independently with OpenSSL first, then with the routine's own check, so an error
    // shared by signing and checking would still be noticed.
    EXPECT_TRUE(AssinaturaConfere(s_chave, fiscal));
    EXPECT_TRUE(ArquivoTexto_EadConferir(fiscal));
    EXPECT_TRUE(g.Caixas().empty());

    Gravar(fiscal, "A1|uM\r\nA2|a\xE7\xE3o\r\n" + linhas[2]);  // one letter changed after signing
    EXPECT_FALSE(ArquivoTexto_EadConferir(fiscal));
}

TEST_F(Assinatura, AssinarDeNovoDeixaUmaSoLinhaEad)
{
    ASSERT_TRUE(ArquivoTexto_SalvarMsg(fiscal, "A1|um\r\nA2|dois\r\n", false));
    // A file never signed keeps every line.
    ASSERT_TRUE(ArquivoTexto_AssinarEad(fiscal));
    // The second call must drop the EAD line left by the first and sign the original two lines
    // again; otherwise there would be four lines.
    ASSERT_TRUE(ArquivoTexto_AssinarEad(fiscal));
    const auto linhas = Linhas(Ler(fiscal));
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], "A1|um");
    EXPECT_EQ(linhas[1], "A2|dois");
    EXPECT_TRUE(ArquivoTexto_LinhaEad(linhas[2]));
    EXPECT_TRUE(AssinaturaConfere(s_chave, fiscal));
}

TEST_F(Assinatura, SemQuebraNoFimAEadVemNumaLinhaPropria)
{
    // Written directly because ArquivoTexto_SalvarMsg would add the final break this case needs to
    // be missing.
    Gravar(fiscal, "A1|um");
    ASSERT_TRUE(ArquivoTexto_EadAssinar(fiscal));
    const auto linhas = Linhas(Ler(fiscal));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], "A1|um");
    EXPECT_TRUE(AssinaturaConfere(s_chave, fiscal));
}

TEST_F(Assinatura, SemChaveUsavelOArquivoFicaGravadoSemAssinatura)
{
    EVP_PKEY* grande = NovaChave(2048);
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        std::string inicio;
    };
    // Each case prepares the key file for itself: removed, filled with text, or holding a valid
    // key of 2048 bits where the other tests sign with 1024.
    const Caso casos[] = {
        {"sem arquivo", [&] { QFile::remove(QString::fromStdString(chave)); },
         "O regitro \"" + chave + "\" não foi localizado,\r\nentre em contato com a equipe desenvolvedora!"},
        {"nao e chave", [&] { Gravar(chave, "texto qualquer"); }, "A chave \"" + chave + "\" não pôde ser lida"},
        {"tamanho errado", [&] { UsarChave(grande); }, "A chave \"" + chave + "\" não pôde ser lida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        GravadorMensagens g;
        // The result is false although the text was saved, because signing was requested and
        // failed. The file keeps its content and has no EAD line.
        EXPECT_FALSE(ArquivoFiscal_Salvar(fiscal, "A1|um", true, true, false));
        EXPECT_EQ(Ler(fiscal), "A1|um\r\n");
        // The first box gives the reason for the key failure and the second the general outcome,
        // so their order matters.
        ASSERT_EQ(g.Caixas().size(), 2u);
        EXPECT_EQ(g.Caixas()[0].tipo, cmtError);
        EXPECT_EQ(g.Caixas()[0].texto.rfind(c.inicio, 0), 0u) << g.Caixas()[0].texto;
        EXPECT_EQ(g.Caixas()[1].texto, "Aquivo \r\n'" + fiscal + "'\r\n não foi gravado!");
    }
    // Released after the loop because the last case still uses it.
    EVP_PKEY_free(grande);
}

} // namespace bibliotecaArquivoTexto_teste
