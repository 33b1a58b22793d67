// The failing random source below is only reachable through the older interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <regex>

using namespace core;
namespace fs = std::filesystem;

namespace {

const std::string kMd5DoVazio = "d41d8cd98f00b204e9800998ecf8427e";

// The reference digest of the bytes, from OpenSSL.
std::string Md5OpenSsl(const std::string& bytes)
{
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), d, &n, EVP_md5(), nullptr);
    TMd5Digest r{};
    std::copy(d, d + 16, r.begin());
    return Md5_ParaHex(r);
}

// Bytes of every value, so block and word boundaries see more than one letter.
std::string Bytes(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char((i * 37 + 11) & 0xFF);
    return s;
}

// A salted value written by hand with any count, salt and key.
std::string Salgada(const std::string& senha, int iteracoes, const std::string& sal)
{
    unsigned char chave[32];
    PKCS5_PBKDF2_HMAC(senha.data(), int(senha.size()), reinterpret_cast<const unsigned char*>(sal.data()),
                      int(sal.size()), iteracoes, EVP_sha256(), 32, chave);
    auto b64 = [](const unsigned char* d, size_t n) {
        std::string r(4 * ((n + 2) / 3) + 1, '\0');
        r.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), d, int(n))));
        while (!r.empty() && r.back() == '=')
            r.pop_back();
        return r;
    };
    return "$pbkdf2-sha256$" + std::to_string(iteracoes) + "$"
        + b64(reinterpret_cast<const unsigned char*>(sal.data()), sal.size()) + "$" + b64(chave, 32);
}

} // namespace

TEST(CaractereParaCp1252, OsDoCodigo128a159TomamSeuCodigoOsDemaisOProprio)
{
    const struct { char32_t c; uint16_t codigo; } casos[] = {
        {U'€', 0x80}, {U'‚', 0x82}, {U'…', 0x85}, {U'Š', 0x8A}, {U'Œ', 0x8C}, {U'Ž', 0x8E},
        {U'‘', 0x91}, {U'”', 0x94}, {U'™', 0x99}, {U'ž', 0x9E}, {U'Ÿ', 0x9F},
        {U'A', 0x41}, {U'ç', 0xE7}, {U'ÿ', 0xFF},
        {U'ā', 0x101},   // outside the code page: its own code
        {U'\x81', 0x81}, // unassigned in the code page: itself
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.c));
        EXPECT_EQ(CaractereParaCp1252(c.c), c.codigo);
    }
}

TEST(EmbaralhaTexto, CadaCaractereInvertidoDepoisDeTirarAChaveESomarAPosicao)
{
    std::string r;
    // 'A' (65) - 0 + 0 = 65, inverted 0xBE; the second adds its position: 66, inverted 0xBD.
    EmbaralhaTexto("AA", 0, r);
    EXPECT_EQ(r, "¾½");
    // 'a' (97) - 100 = -3, inverted 2: a control character of one byte.
    EmbaralhaTexto("a", 100, r);
    EXPECT_EQ(r, "\x02");
    // '~' (126) - 1 = 125 -> 0x82, a byte that Windows-1252 reads as the low quote.
    EmbaralhaTexto("~", 1, r);
    EXPECT_EQ(r, "‚");
    EmbaralhaTexto("", 44, r);
    EXPECT_EQ(r, "");
    // Bytes that start no valid sequence stand for themselves, one character each.
    EmbaralhaTexto("\xF8\x80\x80", 0, r);
    EXPECT_EQ(r, Cp1252ParaUtf8("\x07\x7E\x7D"));
}

TEST(EmbaralhaTexto, DuasVezesComAMesmaChaveDevolveOTexto)
{
    const struct { const char* texto; uint16_t chave; } casos[] = {
        {"segredo", 44},
        {"Pão de açúcar €12,50 – “ok”", 37},  // code-page characters above 127
        {"p@lmgrove", 0},
        {"x", 65535},
        {"0123456789abcdefghijklmnopqrstuvwxyz", 300},  // positions past a byte
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string embaralhado, claro;
        EmbaralhaTexto(c.texto, c.chave, embaralhado);
        EXPECT_NE(embaralhado, c.texto);
        EXPECT_EQ(TextoTamanho(embaralhado), TextoTamanho(c.texto));
        EmbaralhaTexto(embaralhado, c.chave, claro);
        EXPECT_EQ(claro, c.texto);
    }
}

TEST(SenhaFormatoAntigo, XEASenhaAlinhadaADireitaEmDez)
{
    EXPECT_EQ(SenhaFormatoAntigo("12345"), "X     12345");
    EXPECT_EQ(SenhaFormatoAntigo("0123456789"), "X0123456789");
    EXPECT_EQ(SenhaFormatoAntigo("0123456789a"), "X0123456789a");  // never cut
    EXPECT_EQ(SenhaFormatoAntigo(""), "X          ");
    EXPECT_EQ(SenhaFormatoAntigo("ação"), "X      ação");  // characters, not bytes
}

TEST(SenhaConfere, AsTresFormasGravadasDasInstalacoes)
{
    const std::string md5Antiga1234 = Md5OpenSsl("X      1234");
    const struct { std::string gravada, digitada; bool confere; const char* caso; } casos[] = {
        {"Abc12", "Abc12", true, "plain"},
        {"Abc12", "abc12", false, "case differs"},
        {"Abc12", "Abc12 ", false, "no blank is trimmed"},
        {"", "", false, "empty stored, empty typed"},
        {"", "x", false, "empty stored"},
        {"X      1234", "1234", true, "legacy"},
        {"X      1234", "      1234", true, "legacy cannot tell leading blanks"},
        {"X      1234", "1234 ", false, "legacy with a trailing blank"},
        {"X0123456789", "0123456789", true, "ten characters fill the legacy form"},
        {"X      ação", "ação", true, "legacy counts characters"},
        {Md5OpenSsl("senha"), "senha", true, "MD5 of the password"},
        {md5Antiga1234, "1234", true, "MD5 of the legacy form"},
        {md5Antiga1234, "      1234", true, "MD5 of the legacy form, leading blanks"},
        {Md5OpenSsl("X0123456789a"), "0123456789a", true, "MD5 of an 11-character legacy form"},
        {"0123456789a", "0123456789a", true, "11 characters in plain form"},
        {"X0123456789a", "0123456789a", false, "the legacy form of 11 characters is 12 long: never stored"},
        {Md5OpenSsl("1234").substr(0, 31), "1234", false, "31 hex digits are no digest"},
        {Md5OpenSsl("\xE7\xE3o"), "ção", true, "digests of accents over Windows-1252"},
        {Md5OpenSsl("X" + std::string(7, ' ') + "\x80\xE9\xE7"), "€éç", true, "legacy digest with accents"},
        {Md5OpenSsl("\xC3\xA7\xC3\xA3o"), "ção", false, "not over the UTF-8 bytes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(SenhaConfere(c.gravada, c.digitada), c.confere);
    }
    // The digest in upper-case hexadecimal does not match.
    std::string maiusculas = md5Antiga1234;
    for (char& ch : maiusculas)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    ASSERT_NE(maiusculas, md5Antiga1234);
    EXPECT_FALSE(SenhaConfere(maiusculas, "1234"));
}

TEST(SenhaConfere, SemSenhaOuComODigestNaoEntra)
{
    const std::string md5 = Md5OpenSsl("1234");
    const std::string antigaVazia = "X" + std::string(10, ' ');
    const struct { std::string gravada, digitada; const char* caso; } casos[] = {
        {"1234", "", "empty typed, plain stored"},
        {"X      1234", "", "empty typed, legacy stored"},
        {md5, "", "empty typed, digest stored"},
        {SenhaFormaGravada("1234"), "", "empty typed, salted stored"},
        {"", "", "both empty"},
        {antigaVazia, "", "legacy form of no password"},
        {antigaVazia, "   ", "blanks on the legacy form of no password"},
        {kMd5DoVazio, "", "digest of no password"},
        {Md5OpenSsl(antigaVazia), "    ", "digest of the legacy form of no password"},
        {md5, md5, "the digest typed as the password"},
        {Md5OpenSsl("X      1234"), Md5OpenSsl("X      1234"), "the legacy digest typed as the password"},
        {"D41D8CD98F00B204E9800998ECF8427E", "D41D8CD98F00B204E9800998ECF8427E", "upper-case digest typed"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_FALSE(SenhaConfere(c.gravada, c.digitada));
    }
    // The rows installations carry keep working.
    EXPECT_TRUE(SenhaConfere(md5, "1234"));
    EXPECT_TRUE(SenhaConfere("0123456789abcdefghijklmnopqrstuv", "0123456789abcdefghijklmnopqrstuv"))
        << "32 characters that are no digest are a plain password";
}

TEST(SenhaFormaGravada, SalgadaLentaEConferida)
{
    const std::string a = SenhaFormaGravada("Pão 12");
    const std::string b = SenhaFormaGravada("Pão 12");
    const std::regex forma(R"(\$pbkdf2-sha256\$310000\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})");
    EXPECT_TRUE(std::regex_match(a, forma)) << a;
    EXPECT_LE(a.size(), 128u) << "fits the stored column";
    EXPECT_NE(a, b) << "each value draws its own salt";
    EXPECT_TRUE(SenhaConfere(a, "Pão 12"));
    EXPECT_TRUE(SenhaConfere(b, "Pão 12"));
    EXPECT_FALSE(SenhaConfere(a, "pão 12"));
    EXPECT_FALSE(SenhaConfere(a, "Pão 12 "));
    EXPECT_FALSE(SenhaConfere(a, a)) << "a salted value is never compared as plain text";
    EXPECT_TRUE(SenhaFormaAtual(a));
    EXPECT_FALSE(SenhaConfere(SenhaFormaGravada(""), "")) << "no password opens nothing";
    // Characters outside the code page are not folded into "?".
    EXPECT_FALSE(SenhaConfere(SenhaFormaGravada("āb"), "?b"));
}

TEST(SenhaConfere, SalgadaLeAsIteracoesDoValorERecusaValoresMalFormados)
{
    const std::string sal = "0123456789abcdef";
    const std::string mil = Salgada("segredo", 1000, sal);
    EXPECT_TRUE(SenhaConfere(mil, "segredo")) << "the count comes from the stored value";
    EXPECT_TRUE(SenhaFormaAtual(mil));
    EXPECT_FALSE(SenhaConfere(mil, "Segredo"));

    const std::string base = Salgada("segredo", 1000, sal);
    const size_t s1 = base.find('$', 15), s2 = base.find('$', s1 + 1);
    const std::string salB64 = base.substr(s1 + 1, s2 - s1 - 1), chaveB64 = base.substr(s2 + 1);
    const struct { std::string gravada; const char* caso; } casos[] = {
        {Salgada("segredo", 999, sal), "count below 1000"},
        {Salgada("segredo", 1000, sal).replace(15, 4, "01000"), "count with a leading zero"},
        {"$pbkdf2-sha256$10000001$" + salB64 + "$" + chaveB64, "count above 10^7"},
        {"$pbkdf2-sha256$-1000$" + salB64 + "$" + chaveB64, "signed count"},
        {"$pbkdf2-sha256$1e3$" + salB64 + "$" + chaveB64, "count not in digits"},
        {"$pbkdf2-sha256$$" + salB64 + "$" + chaveB64, "no count"},
        {"$pbkdf2-sha256$1000$" + salB64, "no key"},
        {"$pbkdf2-sha256$1000$$" + chaveB64, "no salt"},
        {"$pbkdf2-sha256$1000$" + salB64 + "$" + chaveB64.substr(0, 42), "key cut short"},
        {"$pbkdf2-sha256$1000$" + salB64 + "$" + chaveB64 + "=", "key with padding"},
        {"$pbkdf2-sha256$1000$" + salB64 + "$" + chaveB64 + "$x", "one field too many"},
        {"$pbkdf2-sha256$1000$" + salB64 + "!$" + chaveB64, "salt outside Base64"},
        {"$pbkdf2-sha256$1000$" + salB64 + "$" + chaveB64 + "AAAA", "key too long"},
        {"$pbkdf2-sha256$", "prefix alone"},
        {"$pbkdf2-sha1$1000$" + salB64 + "$" + chaveB64, "another algorithm"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_FALSE(SenhaConfere(c.gravada, "segredo"));
        EXPECT_FALSE(SenhaFormaAtual(c.gravada));
    }
    // A value that only looks salted is not matched by typing it.
    EXPECT_FALSE(SenhaConfere("$pbkdf2-sha256$", "$pbkdf2-sha256$"));
    // The forms earlier installations carry are always upgraded.
    for (const std::string& velha : {std::string("1234"), std::string("X      1234"), Md5OpenSsl("1234"), std::string()})
        EXPECT_FALSE(SenhaFormaAtual(velha)) << velha;
}

TEST(Md5, IgualAoDaOpenSslEmCadaTamanho)
{
    for (size_t n : {0u, 1u, 3u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 127u, 128u, 129u, 1000u, 4096u}) {
        SCOPED_TRACE(n);
        const std::string dados = Bytes(n);
        const std::string esperado = Md5OpenSsl(dados);
        // Whole, and fed in uneven pieces that cross the buffer's edge.
        TMd5Contexto ctx;
        TMd5Digest d;
        Md5_Iniciar(ctx);
        Md5_Atualizar(ctx, dados.data(), dados.size());
        Md5_Finalizar(ctx, d);
        EXPECT_EQ(Md5_ParaHex(d), esperado);
        Md5_Iniciar(ctx);
        for (size_t i = 0, passo = 1; i < n; i += passo, passo = passo * 3 % 71 + 1)
            Md5_Atualizar(ctx, dados.data() + i, std::min(passo, n - i));
        Md5_Finalizar(ctx, d);
        EXPECT_EQ(Md5_ParaHex(d), esperado);
    }
    // Vectors of RFC 1321 itself.
    EXPECT_EQ(Md5Texto(""), kMd5DoVazio);
    EXPECT_EQ(Md5Texto("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Texto("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Md5, FinalizarLimpaOContextoETextosVaoEmWindows1252)
{
    TMd5Contexto ctx;
    Md5_Iniciar(ctx);
    Md5_Atualizar(ctx, "abc", 3);
    TMd5Digest d;
    Md5_Finalizar(ctx, d);
    const TMd5Contexto zerado{};
    EXPECT_EQ(std::memcmp(&ctx, &zerado, sizeof ctx), 0);

    Md5_DeTexto("€ção", d);
    EXPECT_EQ(Md5_ParaHex(d), Md5OpenSsl("\x80\xE7\xE3o"));
    // Bytes that are no UTF-8 are taken as code-page bytes already.
    EXPECT_EQ(Md5Texto("\xE7\xE3o"), Md5OpenSsl("\xE7\xE3o"));
}

class Md5Arquivo : public AmbienteWindows {
protected:
    static void Gravar(const std::string& arquivo, const std::string& conteudo)
    {
        const fs::path p = CaminhoReal(arquivo);
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << conteudo;
    }
    static std::string Hex(const std::string& arquivo)
    {
        TMd5Digest d;
        d.fill(0xAA);
        Md5_Arquivo(arquivo, d);
        return Md5_ParaHex(d);
    }
};

TEST_F(Md5Arquivo, OsBytesDoArquivoOuODigestDeNada)
{
    for (size_t n : {1u, 55u, 56u, 63u, 64u, 65u, 200000u}) {
        SCOPED_TRACE(n);
        const std::string dados = Bytes(n);
        Gravar("C:\\Mervan\\Exe\\programa.bin", dados);
        EXPECT_EQ(Hex("C:\\Mervan\\Exe\\programa.bin"), Md5OpenSsl(dados));
    }
    Gravar("C:\\Mervan\\vazio.txt", "");
    EXPECT_EQ(Hex("C:\\Mervan\\vazio.txt"), kMd5DoVazio);
    EXPECT_EQ(Hex("C:\\Mervan\\nenhum.bin"), kMd5DoVazio);
    EXPECT_EQ(Hex("C:\\Mervan\\Exe"), kMd5DoVazio) << "a folder";
}

TEST(Crc16, CcittFalseSemReflexao)
{
    EXPECT_EQ(Crc16Pix(""), 0xFFFF);
    EXPECT_EQ(Crc16Pix("123456789"), 0x29B1);               // the CRC-16/CCITT-FALSE check value
    EXPECT_EQ(CalculaCrc16("123456789", 0x1021, 0), 0x31C3);  // XMODEM: another initial value
    EXPECT_EQ(CalculaCrc16("123456789", 0x8005, 0), 0xFEE8);  // another polynomial (UMTS)
    // CalculaCrc16 takes each character's code, low 8 bits: é is 0xE9 whatever its UTF-8 bytes, ā (0x101)
    // counts as 0x01.
    EXPECT_EQ(CalculaCrc16("é", 0x1021, 0xFFFF), CalculaCrc16("\xE9", 0x1021, 0xFFFF));
    EXPECT_EQ(CalculaCrc16("ā", 0x1021, 0xFFFF), CalculaCrc16("\x01", 0x1021, 0xFFFF));
    EXPECT_EQ(CalculaCrc16("€", 0x1021, 0xFFFF), CalculaCrc16("\xAC", 0x1021, 0xFFFF));  // U+20AC, not its byte
    // The PIX one takes the bytes: é is C3 A9.
    EXPECT_EQ(Crc16Pix("é"), CalculaCrc16Bytes("\xC3\xA9", 0x1021, 0xFFFF));
    EXPECT_NE(Crc16Pix("é"), Crc16Pix("\xE9"));
    EXPECT_EQ(CalculaCrc16Bytes("123456789", 0x1021, 0), 0x31C3);
}

TEST(SenhaFormaGravada, SemFonteAleatoriaNaoGravaNada)
{
    // A random source that always fails, put back at the end.
    static RAND_METHOD falha{};
    falha.bytes = [](unsigned char*, int) { return 0; };
    falha.status = [] { return 0; };
    const RAND_METHOD* antes = RAND_get_rand_method();
    ASSERT_EQ(RAND_set_rand_method(&falha), 1);
    std::string gravada = "nada";
    EXPECT_THROW(gravada = SenhaFormaGravada("1234"), Exception);
    RAND_set_rand_method(antes);
    EXPECT_EQ(gravada, "nada");
    EXPECT_TRUE(SenhaFormaAtual(SenhaFormaGravada("1234")));
}
