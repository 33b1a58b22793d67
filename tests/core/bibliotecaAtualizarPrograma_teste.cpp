/*
 * Runs the program's updater against a fake web server, a test clock, recorded message boxes and a
 * Windows-like folder tree, so that a whole update can be followed. Helpers make keys, signatures
 * and zip packages; the tests publish them, start an update from the menu or in the background,
 * and compare the folder, messages, pauses and requests. A good run downloads package and
 * signature, checks them, sets the old files aside and extracts; a failed extraction puts the old
 * files back. The updater keeps its settings in globals, so the fixtures restore them after each
 * test.
 */
#include "core/bibliotecaAtualizarPrograma.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <map>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

using namespace core;
namespace fs = std::filesystem;

namespace {

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The key generator takes variable arguments whose types must match exactly: RSA reads its bit
// count as a size_t, hence the cast, EC reads a curve name, and the remaining kinds used here,
// ED25519 and ED448, take none. A failed generation gives an empty pointer; otherwise the returned
// pointer owns the key.
Chave NovaChave(const char* tipo)
{
    EVP_PKEY* k = nullptr;
    if (std::string(tipo) == "RSA")
        k = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048));
    else if (std::string(tipo) == "EC")
        k = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    else
        k = EVP_PKEY_Q_keygen(nullptr, nullptr, tipo);
    return Chave(k, &EVP_PKEY_free);
}

// The memory BIO keeps ownership of the bytes p points to, so the text is copied into r before the
// BIO is freed.
std::string PemPublica(EVP_PKEY* k)
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(b, k);
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    std::string r(p, size_t(n));
    BIO_free(b);
    return r;
}

// The publisher's side: SHA-256 for RSA and ECDSA, the message itself for Ed25519.
std::string Assinar(EVP_PKEY* k, const std::string& conteudo)
{
    // Ed25519 takes no separate digest in OpenSSL and signs only in one call, so the digest is
    // null for it and EVP_DigestSign is used instead of the update and final pair.
    const EVP_MD* md = EVP_PKEY_is_a(k, "ED25519") ? nullptr : EVP_sha256();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t n = 0;
    const auto* dados = reinterpret_cast<const unsigned char*>(conteudo.data());
    EVP_DigestSignInit(ctx, nullptr, md, nullptr, k);
    // With a null buffer this call only reports the largest size the signature can have; the
    // second call does the signing.
    EVP_DigestSign(ctx, nullptr, &n, dados, conteudo.size());
    std::string r(n, '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(r.data()), &n, dados, conteudo.size());
    // An ECDSA signature is DER-encoded and its length varies, so it can be shorter than the size
    // reported first. Without the trim, zero bytes would trail the signature.
    r.resize(n);
    EVP_MD_CTX_free(ctx);
    return r;
}

// Takes a Windows path, creates the folders missing above it and replaces any earlier content. The
// stream is a temporary, so the file is closed by the end of the statement and the updater can
// read it at once.
void Gravar(const std::string& arquivo, const std::string& conteudo)
{
    const fs::path p = CaminhoReal(arquivo);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << conteudo;
}

// A file that does not exist reads as empty text, so a test that cares about existence has to look
// at Pasta() or fs::exists.
std::string Ler(const std::string& arquivo)
{
    std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes one value under the station's registry key, where the updater looks for its settings. A
// failed assertion here leaves only this helper, not the test that called it.
void Configurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
}

class AssinaturaDoPacote : public AmbienteWindows {
protected:
    const std::string pacote = "C:\\Mervan\\Pacote\\Caldrivo.zip";
    // Built from pacote, which therefore has to stay declared before it: members are initialised
    // in the order of their declaration.
    const std::string assinatura = pacote + ".sig";
    // Begins like a zip but is not one. The signature covers plain bytes, so the check must accept
    // it without opening an archive.
    const std::string conteudo = std::string("PK\x03\x04", 4) + " conteúdo do pacote";
};

} // namespace

TEST_F(AssinaturaDoPacote, AceitaRsaEcdsaEEd25519DoPublicador)
{
    for (const char* tipo : {"RSA", "EC", "ED25519"}) {
        SCOPED_TRACE(tipo);
        const Chave k = NovaChave(tipo);
        ASSERT_TRUE(k);
        Gravar(kAtualizacao_ChavePublicaPadrao, PemPublica(k.get()));  // the default place of the key
        Gravar(pacote, conteudo);
        Gravar(assinatura, Assinar(k.get(), conteudo));
        // Starts with old text because a successful check has to clear the reason, not just leave
        // it alone.
        std::string motivo = "velho";
        EXPECT_TRUE(Atualizacao_AssinaturaValida(pacote, assinatura, motivo));
        EXPECT_EQ(motivo, "");

        // One byte changed in the package, or a signature of another key: refused.
        Gravar(pacote, conteudo + "x");
        EXPECT_FALSE(Atualizacao_AssinaturaValida(pacote, assinatura, motivo));
        EXPECT_EQ(motivo, "A assinatura do pacote \"" + pacote +
                              "\" não confere: o pacote não é do publicador ou foi alterado!");
        // The package is put back as it was, so that the wrong signer is the only thing left to
        // refuse. The temporary key on the next line lives until the whole statement ends, long
        // enough for Assinar to use it.
        Gravar(pacote, conteudo);
        Gravar(assinatura, Assinar(NovaChave(tipo).get(), conteudo));
        EXPECT_FALSE(Atualizacao_AssinaturaValida(pacote, assinatura, motivo));
    }
}

// Each step spoils one thing and keeps the rest valid, so the message must name exactly that one:
// key missing, unreadable or of another kind, signature missing or empty, package missing. The key
// at the default place would verify this signature, so the first refusal also shows that a
// configured path is not quietly replaced by the default.
TEST_F(AssinaturaDoPacote, SemChaveOuSemAssinaturaNadaConfere)
{
    const Chave k = NovaChave("ED25519");
    const std::string outraChave = Temporaria() + "/chaves/publicador.pem";
    Configurar(kAtualizacao_ChavePublicaValor, outraChave);
    EXPECT_EQ(Atualizacao_ChavePublica(), outraChave);
    Gravar(pacote, conteudo);
    Gravar(assinatura, Assinar(k.get(), conteudo));
    // The key of the default place is not the one the setting names.
    Gravar(kAtualizacao_ChavePublicaPadrao, PemPublica(k.get()));

    // Runs a check that must fail and returns its reason, from a fresh string each time so that no
    // earlier message can be mistaken for the new one.
    const auto motivo = [&](const std::string& arquivo, const std::string& sig) {
        std::string m;
        EXPECT_FALSE(Atualizacao_AssinaturaValida(arquivo, sig, m));
        return m;
    };
    EXPECT_EQ(motivo(pacote, assinatura), "A chave pública do publicador \"" + outraChave + "\" não foi encontrada!");

    Gravar(outraChave, "-----BEGIN PUBLIC KEY-----\nlixo\n-----END PUBLIC KEY-----\n");
    EXPECT_EQ(motivo(pacote, assinatura), "A chave pública do publicador \"" + outraChave + "\" não pôde ser lida!");

    // A key of a kind not accepted.
    Gravar(outraChave, PemPublica(NovaChave("ED448").get()));
    EXPECT_EQ(motivo(pacote, assinatura),
              "A chave pública do publicador \"" + outraChave + "\" não é RSA, ECDSA ou Ed25519!");

    Gravar(outraChave, PemPublica(k.get()));
    EXPECT_EQ(motivo(pacote, pacote + ".nenhuma"),
              "A assinatura \"" + pacote + ".nenhuma\" do pacote não foi encontrada!");
    // A signature file without content is reported with the same words as one that does not exist.
    Gravar(assinatura, "");
    EXPECT_EQ(motivo(pacote, assinatura), "A assinatura \"" + assinatura + "\" do pacote não foi encontrada!");
    Gravar(assinatura, Assinar(k.get(), conteudo));
    EXPECT_EQ(motivo("C:\\Mervan\\nenhum.zip", assinatura), "O pacote \"C:\\Mervan\\nenhum.zip\" não pôde ser lido!");
}

TEST(Atualizacao_Versao, AnunciadaMaisNovaParteAParte)
{
    const struct {
        const char *anunciada, *atual;
        bool maisNova;
    } casos[] = {
        {"1.0.0.1", "1.0.0.0", true},
        {"1.10.0.0", "1.9.0.0", true},   // numbers, not texts
        {"1.9.0.0", "1.10.0.0", false},
        {"1.0.0.0", "1.0.0.0", false},
        {"2", "1.9.9.9", true},          // missing parts count 0
        {"1.0", "1.0.0.0", false},
        {"", "1.0.0.0", false},          // nothing announced
        {"1.0.x.0", "1.0.0.0", false},   // not a version
        {"1..1", "1.0.0.0", false},
        {"1.0.0.1", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.anunciada) + " / " + c.atual);
        EXPECT_EQ(Atualizacao_VersaoMaisNova(c.anunciada, c.atual), c.maisNova);
    }
}

class AtualizacaoConfiguracao : public AmbienteWindows {
protected:
    // Atualizacao_LerConfiguracao leaves its result in these two globals. They outlive the
    // fixture, so without the reset a later test would start with this one's package address.
    void TearDown() override
    {
        vVersaoDisponivel.clear();
        vVersaoNovaDisponivel = false;
    }
};

TEST_F(AtualizacaoConfiguracao, EnderecoEVersaoDaEstacao)
{
    Atualizacao_LerConfiguracao("1.2.3.4");
    EXPECT_EQ(vVersaoDisponivel, "");
    EXPECT_FALSE(vVersaoNovaDisponivel);

    Configurar(kAtualizacao_VersaoValor, "1.2.3.5");
    Atualizacao_LerConfiguracao("1.2.3.4");
    EXPECT_FALSE(vVersaoNovaDisponivel);  // a version without an address offers nothing

    Configurar(kAtualizacao_PacoteValor, "http://atualiza.exemplo/Caldrivo.zip");
    Atualizacao_LerConfiguracao("1.2.3.4");
    EXPECT_EQ(vVersaoDisponivel, "http://atualiza.exemplo/Caldrivo.zip");
    EXPECT_TRUE(vVersaoNovaDisponivel);
    Atualizacao_LerConfiguracao("1.2.3.5");
    EXPECT_FALSE(vVersaoNovaDisponivel);
    EXPECT_EQ(vVersaoDisponivel, "http://atualiza.exemplo/Caldrivo.zip");  // the menu entry stays offered
}

TEST(Atualizacao_NomeBase, TabelaDeCadaPrograma)
{
    // The name depends on the code and on the program selected: "Xuth01" has a name only under
    // Brivalto. Codes are compared with their case, so "7kd" is unknown although "7Kd" is not, and
    // an unknown code gives an empty name.
    const struct {
        const char* codigo;
        const char *caldrivo, *brivalto;
    } casos[] = {
        {"Pdv", "Mervan.PDV", "Mervan.PDV"},
        {"7Kd", "Caldrivo", "Caldrivo"},
        {"Xuth01", "", "XUTH01"},
        {"Brivalto", "", "BRIVALTO"},
        {"7kd", "", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Atualizacao_NomeBase(c.codigo), c.caldrivo);
        Atualizacao_DefinirPrograma(TProgramaAtualizacao::Brivalto);
        EXPECT_EQ(Atualizacao_NomeBase(c.codigo), c.brivalto);
        // The selection is global. The next row checks its first column without selecting
        // anything, so it relies on Caldrivo being back in place.
        Atualizacao_DefinirPrograma(TProgramaAtualizacao::Caldrivo);
    }
}

namespace {

struct Entrada {
    std::string nome, conteudo;
    zip_uint32_t modo = 0;  // Unix mode kept in the external attributes; 0: none
    bool guardada = false;  // stored, not compressed
};

// A change of one byte in the middle of the entry's data: the package reads, the entry fails its check.
void Estragar(std::string& zip, const std::string& nome)
{
    // The first occurrence of the name is in the entry's local header, where the two bytes before
    // it hold the length of the extra field, low byte first. Name and extra field are followed by
    // the data. For "Leiame.TXT" without an extra field the data starts at p + 10 and the byte
    // changed is p + 1010. The entry must be stored and longer than 1000 bytes; 5000 equal letters
    // would compress to far less and the change would land elsewhere.
    const size_t p = zip.find(nome);
    ASSERT_NE(p, std::string::npos);
    const size_t extra = size_t(uint8_t(zip[p - 2])) | size_t(uint8_t(zip[p - 1])) << 8;
    zip[p + nome.size() + extra + 1000] ^= 0x55;
}

// Holds everything a full update needs: a signing key whose public half is installed, a server to
// publish on, a clock that reports each pause, and a recorder for message boxes. A test usually
// calls InstalarAntigo and Publicar, runs the update, and then compares Pasta() with the expected
// folder.
class Atualizacao : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        // The updater's pauses go through this clock, which gives the tests a fixed point at each
        // step to record the panel or to interfere. A test that sets its own hook replaces this
        // one and has to call AnotarPausa itself if it reads pausas.
        relogio.AoDormir = [this](int) { AnotarPausa(); };
        Atualizacao_DefinirPastaPrograma(pasta);
        fs::create_directories(CaminhoReal(pasta));
        Gravar(kAtualizacao_ChavePublicaPadrao, PemPublica(chave.get()));
        // Set directly instead of through the registry, so vVersaoNovaDisponivel stays false until
        // a test raises it.
        vVersaoDisponivel = servidor.Url(kPacote);
    }
    void TearDown() override
    {
        // Has to come first: a background run still working would use the clock, the server and
        // the globals that are taken away below.
        EsperarSegundoPlano();
        Relogio::Definir(nullptr);
        Atualizacao_DefinirPastaPrograma("");
        Atualizacao_DefinirPrograma(TProgramaAtualizacao::Caldrivo);
        vVersaoDisponivel.clear();
        vVersaoNovaDisponivel = false;
        Aguarde_Exibir(false);
    }

    // Each pause as "what the wait panel showed|milliseconds" ("" when it was hidden or not ours to read).
    void AnotarPausa()
    {
        // The background run pauses on its own thread, so the list and the running total are
        // guarded together.
        std::lock_guard<std::mutex> l(m_trava);
        const long long dormido = relogio.Dormido();
        std::string painel;
        // The panel belongs to the interface thread, so from any other thread it is not touched
        // and the text stays empty.
        if (!Interface_ForaDaThread() && frmAguarde && frmAguarde->Showing())
            painel = frmAguarde->LblMensagem->Caption();
        // Dormido() is a running total, so a pause is the difference from the previous reading:
        // totals of 30, 30 and 1030 are noted as 30, 0 and 1000.
        pausas.push_back(painel + "|" + std::to_string(dormido - m_dormidoAntes));
        m_dormidoAntes = dormido;
    }

    std::string Compactar(const std::vector<Entrada>& entradas)
    {
        const std::string arquivo = Temporaria() + "/publicado.zip";
        int erro = 0;
        // The same file is used for each package, so it is truncated; otherwise entries of the
        // previous package would remain in the new one.
        zip_t* z = zip_open(arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
        EXPECT_TRUE(z);
        // libzip does not copy the buffers and reads them only in zip_close, so the loop goes by
        // reference: the contents of a copied entry would be gone by then.
        for (const Entrada& e : entradas) {
            const zip_int64_t i = zip_file_add(
                z, e.nome.c_str(), zip_source_buffer(z, e.conteudo.data(), e.conteudo.size(), 0), ZIP_FL_ENC_UTF_8);
            // Unix keeps the mode in the upper 16 bits of the external attributes, which is how
            // 0100755 marks an executable file and 0120777 a symbolic link.
            if (e.modo)
                zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, e.modo << 16);
            if (e.guardada)
                zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        }
        EXPECT_EQ(zip_close(z), 0);
        // The archive is written to disk by zip_close, so it can be read back only after it.
        return Ler(arquivo);
    }
    // The package and its signature on the fake server; no key: no signature.
    void Publicar(const std::string& zip, EVP_PKEY* k)
    {
        // Without a key only the package's answer is set; a signature published earlier stays on
        // the server unless the test replaces it.
        servidor.Responder(kPacote, {200, zip});
        if (k)
            servidor.Responder(std::string(kPacote) + ".sig", {200, Assinar(k, zip)});
    }
    std::string PacoteNovo()
    {
        return Compactar({{"Caldrivo.exe", "programa novo", 0100755}, {"Leiame.TXT", "leia-me novo"}});
    }
    void InstalarAntigo()
    {
        // Outro.dll is in no package, so it must come through each update untouched. Backups of an
        // earlier run are not removed here.
        Gravar(pasta + "Caldrivo.exe", "programa antigo");
        Gravar(pasta + "Leiame.TXT", "leia-me antigo");
        Gravar(pasta + "Outro.dll", "fora do pacote");
    }
    // Every file of the program's folder with its content.
    std::map<std::string, std::string> Pasta() const
    {
        // Comparing the complete folder also catches what should not be there, such as a forgotten
        // download, signature or backup.
        std::map<std::string, std::string> r;
        const fs::path raiz = CaminhoReal(pasta);
        for (const auto& e : fs::recursive_directory_iterator(raiz))
            if (e.is_regular_file())
                r[fs::relative(e.path(), raiz).generic_string()] = Ler(e.path().string());
        return r;
    }
    // Must match what InstalarAntigo writes; the tests of refused and failed updates compare the
    // folder with it.
    const std::map<std::string, std::string> kAntigo{
        {"Caldrivo.exe", "programa antigo"}, {"Leiame.TXT", "leia-me antigo"}, {"Outro.dll", "fora do pacote"}};

    int PedidosDoPacote() const
    {
        int n = 0;
        // Only the exact path counts, not the one ending in ".sig", so the result is the number of
        // times the package was asked for.
        for (const std::string& p : servidor.Pedidos())
            n += p == kPacote;
        return n;
    }
    // The user-interface thread keeps serving the background run's reports until it ends.
    static void EsperarSegundoPlano() { Atualizacao_AguardarSegundoPlano(); }

    static constexpr const char* kPacote = "/atualizacao/Caldrivo.zip";
    const std::string pasta = "C:\\Mervan\\Programa\\";
    PrincipalDoPrograma principal;  // the wait panel is never the main form
    TForm* form = &principal.principal;
    // A fixed start makes the name of the dated download predictable: 09:05:02 becomes the 090502
    // at its end.
    RelogioDeTeste relogio{EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 2)};
    ServidorHttpFalso servidor;
    GravadorMensagens mensagens;
    const Chave chave = NovaChave("ED25519");
    std::vector<std::string> pausas;

private:
    std::mutex m_trava;
    long long m_dormidoAntes = 0;
};

// A file that not even the administrator can delete: the immutable flag, or else a folder without write rights.
class Indelevel {
public:
    Indelevel(const std::string& arquivo, const std::string& pasta)
        : m_arquivo(CaminhoReal(arquivo)), m_pasta(CaminhoReal(pasta))
    {
        // The immutable flag stops root too, but needs a privilege and a file system that supports
        // it. Taking write rights from the folder stops deletion for ordinary users only, since
        // root ignores permission bits, so it is not tried for root and Ok() stays false.
        if (Imutavel(true))
            m_imutavel = m_ok = true;
        else if (::geteuid() != 0)
            m_ok = ::chmod(m_pasta.c_str(), 0555) == 0;
    }
    ~Indelevel()
    {
        // Undoes just what the constructor managed to do; a file left immutable could not be
        // deleted with the rest of the test's folder.
        if (m_imutavel)
            Imutavel(false);
        else if (m_ok)
            ::chmod(m_pasta.c_str(), 0755);
    }
    bool Ok() const { return m_ok; }

private:
    bool Imutavel(bool ligar)
    {
        const int fd = ::open(m_arquivo.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        // The current flags are read first and one bit is changed in them, so that the file's
        // other attributes survive the write.
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = ligar ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    std::string m_arquivo, m_pasta;
    bool m_ok = false, m_imutavel = false;
};

} // namespace

TEST_F(Atualizacao, UsuarioDizNaoNadaEBaixado)
{
    InstalarAntigo();
    Publicar(PacoteNovo(), chave.get());
    mensagens.Responder(tmbNao);
    // As the tests show, the two flags mean an automatic run and a question beforehand, and the
    // last number is how many more runs may follow a failed extraction. The answer is taken before
    // the server is contacted.
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, true, 3));
    EXPECT_EQ(mensagens.Ultima().texto, "Deseja atualizar o programa?");
    EXPECT_EQ(mensagens.Ultima().largura, 400);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
    EXPECT_TRUE(servidor.Pedidos().empty());
    EXPECT_EQ(Pasta(), kAntigo);
}

TEST_F(Atualizacao, PacoteBomSubstituiEGuardaOsBackups)
{
    InstalarAntigo();
    Publicar(PacoteNovo(), chave.get());
    mensagens.Responder(tmbSim);
    // The folder during the pause after the download: the download file carries the run's date and time.
    std::vector<std::string> aposDownload;
    // Looks into the folder at the one moment when the download exists under its dated name. The
    // signature is not there yet: it is fetched after this pause.
    relogio.AoDormir = [&](int) {
        AnotarPausa();
        if (pausas.back() == "Atualização do sistema [download]|1000")
            for (const auto& arquivo : Pasta())
                aposDownload.push_back(arquivo.first);
    };
    EXPECT_TRUE(AtualizarPrograma(form, "7Kd", false, true, 3));
    EXPECT_EQ(aposDownload, (std::vector<std::string>{"Caldrivo.Download 26-03-07 090502", "Caldrivo.exe",
                                                      "Leiame.TXT", "Outro.dll"}));

    EXPECT_EQ(Pasta(), (std::map<std::string, std::string>{
                           {"Caldrivo.exe", "programa novo"},
                           {"Caldrivo_Backup.exe", "programa antigo"},
                           {"Leiame.TXT", "leia-me novo"},
                           {"Leiame_Backup.txt", "leia-me antigo"},  // extension lower-cased
                           {"Outro.dll", "fora do pacote"},
                       }));
    // The program keeps its right to run.
    EXPECT_NE(fs::status(CaminhoReal(pasta + "Caldrivo.exe")).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(servidor.Pedidos(), (std::vector<std::string>{kPacote, std::string(kPacote) + ".sig"}));
    EXPECT_EQ(pausas, (std::vector<std::string>{
                          "Atualização do sistema [iniciando]|30",
                          "Atualização do sistema [download]|0",
                          "Atualização do sistema [download]|1000",
                          "Atualização do sistema [download concluido]|0",
                          "Atualização do sistema [preparando]|200",
                          "Atualização do sistema [preparando para descompactar]|1000",
                          "Atualização do sistema [finalizando]|200",
                      }));
    EXPECT_FALSE(frmAguarde->Showing());
    EXPECT_EQ(mensagens.Textos(), (std::vector<std::string>{
                                      "Deseja atualizar o programa?",
                                      "É necessário reiniciar o sistema para que as atualizações tenha efeito!",
                                  }));
    EXPECT_EQ(mensagens.Ultima().largura, 500);

    // The next update replaces the backups of the last one.
    Publicar(Compactar({{"Caldrivo.exe", "programa mais novo"}}), chave.get());
    // An automatic run without the question. The package holds the program alone, so only the
    // program's backup moves on one version, from "programa antigo" to "programa novo".
    EXPECT_TRUE(AtualizarPrograma(form, "7Kd", true, false, 3));
    EXPECT_EQ(Ler(pasta + "Caldrivo.exe"), "programa mais novo");
    EXPECT_EQ(Ler(pasta + "Caldrivo_Backup.exe"), "programa novo");
}

TEST_F(Atualizacao, SemAssinaturaValidaAPastaFicaIntacta)
{
    const std::string zip = PacoteNovo();
    std::string alterado = zip;
    alterado[alterado.size() / 2] ^= 1;
    const struct {
        const char* caso;
        std::function<void()> publicar;
        std::string motivo;  // its beginning: the check is made on the dated download, before it is the package
    } casos[] = {
        {"sem assinatura", [&] { Publicar(zip, nullptr); },
         "A assinatura do pacote não pôde ser baixada de \"" + servidor.Url(kPacote) + ".sig\"!"},
        {"outra chave", [&] { Publicar(zip, NovaChave("ED25519").get()); },
         "A assinatura do pacote \"" + pasta + "Caldrivo.Download 26-03-07 "},
        {"pacote alterado",
         [&] {
             // Publicar signs the intact zip and offers both; the package alone is then exchanged
             // for the altered one, so the signature is genuine but belongs to other bytes.
             Publicar(zip, chave.get());
             servidor.Responder(kPacote, {200, alterado});
         },
         "A assinatura do pacote \"" + pasta + "Caldrivo.Download 26-03-07 "},
    };
    InstalarAntigo();
    for (const auto& c : casos) {
        for (const bool automatico : {false, true}) {
            SCOPED_TRACE(std::string(c.caso) + (automatico ? " automático" : " pelo menu"));
            // The first case publishes no signature, and the one from the previous case would
            // still be served, so it is withdrawn before each run.
            servidor.Responder(std::string(kPacote) + ".sig", {404, ""});
            c.publicar();
            mensagens.Esquecer();
            EXPECT_FALSE(AtualizarPrograma(form, "7Kd", automatico, false, 3));
            EXPECT_EQ(Pasta(), kAntigo);  // package and signature are gone, nothing was moved
            // Both kinds of run discard the package, but only the one from the menu tells the
            // user; the automatic one just returns false.
            if (automatico)
                EXPECT_TRUE(mensagens.Caixas().empty());
            else {
                ASSERT_EQ(mensagens.Caixas().size(), 1u);
                const std::string texto = mensagens.Ultima().texto;
                EXPECT_EQ(texto.rfind("O pacote de atualização não tem uma assinatura válida e foi descartado!\r\n" +
                                          c.motivo,
                                      0),
                          0u)
                    << texto;
                // A reason ending in a space was cut before the time in the download's name, so
                // the rest of the sentence is checked here. The missing signature has its complete
                // reason in the table.
                if (c.motivo.ends_with(" ")) {
                    EXPECT_TRUE(texto.ends_with("\" não confere: o pacote não é do publicador ou foi alterado!"))
                        << texto;
                }
            }
        }
    }

    // Without the publisher's key nothing is accepted either.
    fs::remove(CaminhoReal(kAtualizacao_ChavePublicaPadrao));
    Publicar(zip, chave.get());
    mensagens.Esquecer();
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, false, 3));
    EXPECT_EQ(Pasta(), kAntigo);
    EXPECT_EQ(mensagens.Ultima().texto, "O pacote de atualização não tem uma assinatura válida e foi descartado!\r\n"
                                        "A chave pública do publicador \"C:\\Mervan\\OpenSSL\\atualizacao.pem\" não foi "
                                        "encontrada!");
}

TEST_F(Atualizacao, DownloadRecusadoNaoDeixaNada)
{
    InstalarAntigo();
    // Neither a failed download nor an empty address shows a message, unlike a refused signature;
    // the caller learns of it only from the result.
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, false, 3));  // the server has no package
    vVersaoDisponivel.clear();
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, false, 3));  // no address
    EXPECT_EQ(Pasta(), kAntigo);
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_FALSE(frmAguarde->Showing());
}

TEST_F(Atualizacao, PacoteComVinculoOuVazioERecusadoAntesDeMoverArquivos)
{
    InstalarAntigo();
    // The entry's mode makes it a symbolic link with its content as the target. The package is
    // properly signed, so the refusal has to come from looking at the entries, and it must come
    // before the old files are set aside.
    Publicar(Compactar({{"Caldrivo.exe", "programa novo"}, {"Leiame.TXT", "/etc/passwd", 0120777}}), chave.get());
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, false, 3));
    EXPECT_EQ(Pasta(), kAntigo);
    EXPECT_EQ(mensagens.Ultima().texto, "O pacote de atualização foi recusado!\r\nO arquivo compactado \"" + pasta +
                                            "Caldrivo.zip\" contém um vínculo não permitido: Leiame.TXT");

    // An end record of 4 + 18 = 22 bytes and nothing else is a well-formed zip without entries. It
    // opens without error, so emptiness has to be tested for itself.
    Publicar(std::string("PK\x05\x06", 4) + std::string(18, '\0'), chave.get());
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, false, 3));
    EXPECT_EQ(Pasta(), kAntigo);
    EXPECT_EQ(mensagens.Ultima().texto, "O arquivo \"" + pasta + "Caldrivo.zip\" compactado não possui conteúdo!");
}

TEST_F(Atualizacao, ErroAoDescompactarDevolveOsAntigosETentaDeNovo)
{
    InstalarAntigo();
    // The program goes in whole, the text file fails its check after being read to the end.
    std::string estragado = Compactar({{"Caldrivo.exe", "programa novo"},
                                       {"Leiame.TXT", std::string(5000, 'n'), 0, true},
                                       {"Novo.txt", "sem versão antiga"}});
    Estragar(estragado, "Leiame.TXT");
    // Signed after the damage, so the signature matches and the run gets as far as extracting.
    // Signing first would have it refused earlier, without any retry.
    Publicar(estragado, chave.get());
    mensagens.Responder(tmbSim);
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, true, 3));

    EXPECT_EQ(PedidosDoPacote(), 4);  // the first run and three more, each downloading again
    EXPECT_EQ(Pasta(), kAntigo);      // no half-new file, no package left
    std::vector<std::string> passos;
    // Keeps the extraction steps of all four runs: four preparations, three announcements of a
    // retry and one final error make the 8 expected below.
    for (const std::string& p : pausas)
        if (p.find("descompactar") != std::string::npos)
            passos.push_back(p);
    ASSERT_EQ(passos.size(), 8u);
    // The last step shows the extraction's error under its own line.
    EXPECT_EQ(passos.back().rfind("Atualização do sistema [não foi possível descompactar\r\nCRC error]|500", 0), 0u)
        << passos.back();
    passos.back() = "último";
    EXPECT_EQ(passos, (std::vector<std::string>{
                          "Atualização do sistema [preparando para descompactar]|1000",
                          "Atualização do sistema [Falha no descompactar arquivo, tentando novamente...]|500",
                          "Atualização do sistema [preparando para descompactar]|1000",
                          "Atualização do sistema [Falha no descompactar arquivo, tentando novamente...]|500",
                          "Atualização do sistema [preparando para descompactar]|1000",
                          "Atualização do sistema [Falha no descompactar arquivo, tentando novamente...]|500",
                          "Atualização do sistema [preparando para descompactar]|1000",
                          "último",
                      }));
    // The retries run inside the same call and do not ask again.
    EXPECT_EQ(mensagens.Textos(), (std::vector<std::string>{"Deseja atualizar o programa?"}));  // asked once
    EXPECT_FALSE(frmAguarde->Showing());
}

TEST_F(Atualizacao, NovaTentativaBemSucedidaGuardaOsAntigosComoBackup)
{
    InstalarAntigo();
    std::string estragado =
        Compactar({{"Caldrivo.exe", "programa novo"}, {"Leiame.TXT", std::string(5000, 'n'), 0, true}});
    Estragar(estragado, "Leiame.TXT");
    Publicar(estragado, chave.get());
    // The publisher mends the package while the first run waits to try again.
    relogio.AoDormir = [&](int) {
        AnotarPausa();
        // The retry downloads afresh instead of reusing its file, so a package mended during this
        // pause is the one the second run extracts.
        if (pausas.back().find("tentando novamente") != std::string::npos)
            Publicar(PacoteNovo(), chave.get());
    };
    EXPECT_TRUE(AtualizarPrograma(form, "7Kd", false, false, 1));
    EXPECT_EQ(PedidosDoPacote(), 2);
    // The backups hold the original files. The first run had already extracted a new program, so
    // the old one must be put back before the second run sets it aside, or the backup would
    // contain "programa novo".
    EXPECT_EQ(Pasta(), (std::map<std::string, std::string>{
                           {"Caldrivo.exe", "programa novo"},
                           {"Caldrivo_Backup.exe", "programa antigo"},
                           {"Leiame.TXT", "leia-me novo"},
                           {"Leiame_Backup.txt", "leia-me antigo"},
                           {"Outro.dll", "fora do pacote"},
                       }));
}

TEST_F(Atualizacao, BackupAntigoIndelevelParaAntesDoDownload)
{
    InstalarAntigo();
    Gravar(pasta + "Caldrivo_Backup.exe", "backup de outra época");
    Publicar(PacoteNovo(), chave.get());
    {
        // The block limits the lock to the update itself: it is lifted before the checks below and
        // also when the test is skipped.
        const Indelevel trava(pasta + "Caldrivo_Backup.exe", pasta);
        if (!trava.Ok())
            GTEST_SKIP() << "este sistema não deixa tornar um arquivo indelével";
        EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, false, 3));
    }
    // The old backup has to go before a new one can take its name, and this is tried before the
    // download, so a run that cannot succeed fetches nothing.
    EXPECT_TRUE(servidor.Pedidos().empty());
    EXPECT_EQ(mensagens.Ultima().texto, "Não foi possível apagar o arquivo \"" + pasta + "Caldrivo_Backup.exe\"!");
    EXPECT_EQ(Ler(pasta + "Caldrivo.exe"), "programa antigo");
    EXPECT_FALSE(frmAguarde->Showing());
}

TEST_F(Atualizacao, SegundoPlanoSilenciosoSoComVersaoNova)
{
    InstalarAntigo();
    Publicar(PacoteNovo(), chave.get());
    // The result is true even though nothing is done, so only the server's requests and the folder
    // tell whether an update took place.
    EXPECT_TRUE(ThreadWinDownloadAtualizarPrograma(form, "7Kd"));  // no newer version flagged
    EsperarSegundoPlano();
    EXPECT_TRUE(servidor.Pedidos().empty());

    vVersaoNovaDisponivel = true;
    EXPECT_TRUE(ThreadWinDownloadAtualizarPrograma(form, "7Kd"));
    EsperarSegundoPlano();
    EXPECT_EQ(Ler(pasta + "Caldrivo.exe"), "programa novo");
    EXPECT_EQ(Ler(pasta + "Leiame_Backup.txt"), "leia-me antigo");
    EXPECT_TRUE(mensagens.Caixas().empty());
    for (const std::string& p : pausas)
        EXPECT_EQ(p.front(), '|');  // only the pauses, never the wait panel
}

TEST_F(Atualizacao, AvisoDoSegundoPlanoPassaPelaThreadDaInterface)
{
    InstalarAntigo();
    Publicar(std::string("PK\x05\x06", 4) + std::string(18, '\0'), chave.get());
    bool naInterface = false;
    // The hook runs on whichever thread shows the box, and that thread is compared with the
    // application's own.
    mensagens.AoExibir([&](const GravadorMensagens::Caixa&) {
        naInterface = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    vVersaoNovaDisponivel = true;
    ThreadWinDownloadAtualizarPrograma(form, "7Kd");
    // The box is shown while this thread serves the background run, so the message and naInterface
    // can be read only after the wait. An empty package is reported even by a run that shows no
    // panel.
    EsperarSegundoPlano();
    EXPECT_EQ(mensagens.Textos(),
              (std::vector<std::string>{"O arquivo \"" + pasta + "Caldrivo.zip\" compactado não possui conteúdo!"}));
    EXPECT_TRUE(naInterface);
    EXPECT_EQ(Pasta(), kAntigo);
}

TEST_F(Atualizacao, UmaExecucaoDeCadaVez)
{
    InstalarAntigo();
    Publicar(PacoteNovo(), chave.get());
    vVersaoNovaDisponivel = true;

    // The background run holds its first pause while the user asks from the menu.
    std::promise<void> emPausa, seguir;
    std::shared_future<void> liberado = seguir.get_future().share();
    std::atomic<bool> primeira{true};
    relogio.AoDormir = [&](int) {
        // Only the first pause off the interface thread may block. The interface thread is the one
        // that releases the wait, so it would lock itself up here, and setting the promise a
        // second time would throw.
        if (Interface_ForaDaThread() && primeira.exchange(false)) {
            emPausa.set_value();
            liberado.wait();
        }
    };
    ThreadWinDownloadAtualizarPrograma(form, "7Kd");
    emPausa.get_future().wait();
    EXPECT_FALSE(AtualizarPrograma(form, "7Kd", false, true, 3));  // busy: not even the question
    EXPECT_EQ(mensagens.Textos(), (std::vector<std::string>{
                                      "A atualização do sistema já está em andamento, aguarde o seu término!"}));
    seguir.set_value();
    // The background run must end before the hook is replaced, and before the promises it uses go
    // out of scope.
    EsperarSegundoPlano();
    EXPECT_EQ(Ler(pasta + "Caldrivo.exe"), "programa novo");
    EXPECT_EQ(PedidosDoPacote(), 1);

    // While the menu run works, the background run skips.
    InstalarAntigo();
    mensagens.Esquecer();
    relogio.AoDormir = [&, n = 0](int) mutable {
        // At its first pause the menu run starts a background run and waits for it to end. That
        // works only because the second run gives up at once; if it waited its turn, both would
        // stand still.
        if (++n == 1) {
            ThreadWinDownloadAtualizarPrograma(form, "7Kd");
            while (Atualizacao_ThreadsAtivas() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    mensagens.Responder(tmbSim);
    EXPECT_TRUE(AtualizarPrograma(form, "7Kd", false, true, 3));
    // One download from the background run above and one from this menu run; the skipped run adds
    // none.
    EXPECT_EQ(PedidosDoPacote(), 2);
    EXPECT_EQ(mensagens.Textos().size(), 2u);  // the question and the restart, nothing from the skipped run
}

TEST_F(Atualizacao, BrivaltoSoGuardaOProgramaENaoPergunta)
{
    Atualizacao_DefinirPrograma(TProgramaAtualizacao::Brivalto);
    // Brivalto's package has its own path, so the answers are set directly instead of through
    // Publicar, which is tied to kPacote.
    vVersaoDisponivel = servidor.Url("/atualizacao/BRIVALTO.zip");
    Gravar(pasta + "BRIVALTO.exe", "programa antigo");
    Gravar(pasta + "Leiame.TXT", "leia-me antigo");
    const std::string zip = Compactar({{"BRIVALTO.exe", "programa novo"}, {"Leiame.TXT", "leia-me novo"}});
    servidor.Responder("/atualizacao/BRIVALTO.zip", {200, zip});
    servidor.Responder("/atualizacao/BRIVALTO.zip.sig", {200, Assinar(chave.get(), zip)});
    // The question is requested but not shown for this program, and neither are the panel and the
    // restart message. Leiame.TXT is overwritten without a backup.
    EXPECT_TRUE(AtualizarPrograma(form, "Brivalto", false, true, 3));
    EXPECT_EQ(Pasta(), (std::map<std::string, std::string>{
                           {"BRIVALTO.exe", "programa novo"},
                           {"BRIVALTO_Backup.exe", "programa antigo"},
                           {"Leiame.TXT", "leia-me novo"},
                       }));
    EXPECT_TRUE(mensagens.Caixas().empty());
    for (const std::string& p : pausas)
        EXPECT_EQ(p.front(), '|');

    // A package without the program does not leave the folder without it.
    fs::remove(CaminhoReal(pasta + "BRIVALTO_Backup.exe"));
    const std::string soLeiame = Compactar({{"Leiame.TXT", "leia-me mais novo"}});
    servidor.Responder("/atualizacao/BRIVALTO.zip", {200, soLeiame});
    servidor.Responder("/atualizacao/BRIVALTO.zip.sig", {200, Assinar(chave.get(), soLeiame)});
    // The program is set aside before extraction and the package brings no other, so the old one
    // returns to its name and the run still counts as successful.
    EXPECT_TRUE(AtualizarPrograma(form, "Brivalto", true, false, 3));
    EXPECT_EQ(Pasta(), (std::map<std::string, std::string>{
                           {"BRIVALTO.exe", "programa novo"},
                           {"Leiame.TXT", "leia-me mais novo"},
                       }));

    // A failed extraction puts the program back.
    std::string estragado = Compactar({{"BRIVALTO.exe", std::string(5000, 'n'), 0, true}});
    Estragar(estragado, "BRIVALTO.exe");
    servidor.Responder("/atualizacao/BRIVALTO.zip", {200, estragado});
    servidor.Responder("/atualizacao/BRIVALTO.zip.sig", {200, Assinar(chave.get(), estragado)});
    EXPECT_FALSE(AtualizarPrograma(form, "Brivalto", true, false, 3));
    EXPECT_EQ(Ler(pasta + "BRIVALTO.exe"), "programa novo");
    // The package file is removed after a failure too, not only after a successful extraction.
    EXPECT_FALSE(fs::exists(CaminhoReal(pasta + "BRIVALTO.zip")));
}
