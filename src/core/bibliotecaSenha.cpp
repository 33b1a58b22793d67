#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/windows/Pastas.h"
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// The character at pos, which moves past it; a byte that starts no valid sequence stands for itself.
char32_t CaractereSeguinte(const std::string& texto, size_t& pos)
{
    char32_t c;
    const size_t n = Utf8LerCaractere(texto, pos, c);
    if (n == 0) {
        c = static_cast<unsigned char>(texto[pos]);
        ++pos;
    } else {
        pos += n;
    }
    return c;
}

} // namespace

uint16_t CaractereParaCp1252(char32_t caractere)
{
    unsigned char b;
    return Cp1252ByteDe(caractere, b) ? b : uint16_t(caractere);
}

void EmbaralhaTexto(const std::string& texto, uint16_t chave, std::string& resultado)
{
    std::string bytes;
    size_t pos = 0;
    int32_t i = 0;
    while (pos < texto.size()) {
        const int32_t c = CaractereParaCp1252(CaractereSeguinte(texto, pos));
        const int32_t v = c - int32_t(chave) + i;
        bytes += char(~v & 0xFF);
        ++i;
    }
    resultado = Cp1252ParaUtf8(bytes);
}

// Passwords ----------------------------------------------------------------------------------------------

namespace {

constexpr int kIteracoesMinimas = 1000;
constexpr int kIteracoesMaximas = 10000000;
constexpr size_t kTamanhoSal = 16;
constexpr size_t kTamanhoChave = 32;

std::string Base64SemPreenchimento(const unsigned char* dados, size_t n)
{
    std::string r(4 * ((n + 2) / 3) + 1, '\0');
    const int escritos = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), dados, int(n));
    r.resize(size_t(escritos));
    while (!r.empty() && r.back() == '=')
        r.pop_back();
    return r;
}

// Strict: only the Base64 alphabet, no padding, and the one spelling that Base64SemPreenchimento writes.
bool Base64Ler(const std::string& texto, std::string& bytes)
{
    if (texto.empty() || texto.size() % 4 == 1)
        return false;
    for (unsigned char c : texto)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
            return false;
    std::string preenchido = texto + std::string((4 - texto.size() % 4) % 4, '=');
    bytes.assign(preenchido.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(preenchido.data()), int(preenchido.size()));
    if (n < 0)
        return false;
    bytes.resize(size_t(n) - (preenchido.size() - texto.size()));
    return Base64SemPreenchimento(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == texto;
}

struct SenhaSalgada {
    int iteracoes = 0;
    std::string sal;
    std::string chave;
};

bool SalgadaLer(const std::string& gravada, SenhaSalgada& s)
{
    const std::string prefixo = kSenha_PrefixoSalgada;
    if (!gravada.starts_with(prefixo))
        return false;
    const size_t fimIteracoes = gravada.find('$', prefixo.size());
    if (fimIteracoes == std::string::npos)
        return false;
    const size_t fimSal = gravada.find('$', fimIteracoes + 1);
    if (fimSal == std::string::npos)
        return false;
    const std::string iteracoes = gravada.substr(prefixo.size(), fimIteracoes - prefixo.size());
    if (iteracoes.empty() || iteracoes.size() > 8 || iteracoes[0] == '0')
        return false;
    long valor = 0;
    for (char c : iteracoes) {
        if (c < '0' || c > '9')
            return false;
        valor = valor * 10 + (c - '0');
    }
    if (valor < kIteracoesMinimas || valor > kIteracoesMaximas)
        return false;
    s.iteracoes = int(valor);
    return Base64Ler(gravada.substr(fimIteracoes + 1, fimSal - fimIteracoes - 1), s.sal)
        && Base64Ler(gravada.substr(fimSal + 1), s.chave) && s.chave.size() == kTamanhoChave;
}

bool Pbkdf2(const std::string& senha, const std::string& sal, int iteracoes, unsigned char* chave)
{
    return PKCS5_PBKDF2_HMAC(senha.data(), int(senha.size()), reinterpret_cast<const unsigned char*>(sal.data()),
                             int(sal.size()), iteracoes, EVP_sha256(), int(kTamanhoChave), chave) == 1;
}

} // namespace

std::string SenhaFormatoAntigo(const std::string& pSenha)
{
    return "X" + CompletaEspacosEsquerda(pSenha, 10);
}

namespace {

// 32 hexadecimal digits: a digest, compared only with the digests of what was typed.
bool FormaDigest(const std::string& gravada)
{
    return gravada.size() == 32 && gravada.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// A stored value that stands for no password: empty, or the legacy form or a digest of none.
bool GravadaSemSenha(const std::string& gravada)
{
    const std::string antigaVazia = SenhaFormatoAntigo("");
    return gravada.empty() || gravada == antigaVazia || gravada == Md5Texto("") || gravada == Md5Texto(antigaVazia);
}

} // namespace

bool SenhaConfere(const std::string& pSenhaGravada, const std::string& pSenhaDigitada)
{
    // No password never opens anything, whatever the stored form.
    if (pSenhaDigitada.empty() || GravadaSemSenha(pSenhaGravada))
        return false;
    if (pSenhaGravada.starts_with(kSenha_PrefixoSalgada)) {
        SenhaSalgada s;
        unsigned char chave[kTamanhoChave];
        const bool confere = SalgadaLer(pSenhaGravada, s) && Pbkdf2(pSenhaDigitada, s.sal, s.iteracoes, chave)
            && CRYPTO_memcmp(chave, s.chave.data(), kTamanhoChave) == 0;
        OPENSSL_cleanse(chave, sizeof chave);
        return confere;
    }
    // Typing a stored digest itself is not knowing the password.
    if (FormaDigest(pSenhaGravada))
        return pSenhaGravada == Md5Texto(pSenhaDigitada)
            || pSenhaGravada == Md5Texto(SenhaFormatoAntigo(pSenhaDigitada));
    if (pSenhaGravada == pSenhaDigitada)
        return true;
    return TextoTamanho(pSenhaGravada) == 11 && pSenhaGravada == SenhaFormatoAntigo(pSenhaDigitada);
}

std::string SenhaFormaGravada(const std::string& pSenha)
{
    unsigned char sal[kTamanhoSal];
    if (RAND_bytes(sal, int(sizeof sal)) != 1)
        throw Exception("Não foi possível gerar o sal da senha.");
    unsigned char chave[kTamanhoChave];
    if (!Pbkdf2(pSenha, std::string(reinterpret_cast<char*>(sal), sizeof sal), kSenha_Iteracoes, chave))
        throw Exception("Não foi possível calcular a senha.");
    std::string r = std::string(kSenha_PrefixoSalgada) + std::to_string(kSenha_Iteracoes) + "$"
        + Base64SemPreenchimento(sal, sizeof sal) + "$" + Base64SemPreenchimento(chave, sizeof chave);
    OPENSSL_cleanse(chave, sizeof chave);
    return r;
}

bool SenhaFormaAtual(const std::string& pSenhaGravada)
{
    SenhaSalgada s;
    return SalgadaLer(pSenhaGravada, s);
}

// MD5 ----------------------------------------------------------------------------------------------------

namespace {

constexpr uint32_t Rotaciona(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The sines table and shifts of RFC 1321, round by round.
constexpr uint32_t kSeno[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int kDeslocamento[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void Md5_Bloco(uint32_t estado[4], const uint8_t bloco[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(bloco[4 * i]) | uint32_t(bloco[4 * i + 1]) << 8 | uint32_t(bloco[4 * i + 2]) << 16
            | uint32_t(bloco[4 * i + 3]) << 24;
    uint32_t a = estado[0], b = estado[1], c = estado[2], d = estado[3];
    for (int i = 0; i < 64; ++i) {
        const int rodada = i / 16;
        uint32_t f;
        int k;
        switch (rodada) {
        case 0: f = (b & c) | (~b & d); k = i; break;
        case 1: f = (b & d) | (c & ~d); k = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; k = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); k = (7 * i) % 16; break;
        }
        const uint32_t novo = b + Rotaciona(a + f + x[k] + kSeno[i], kDeslocamento[rodada][i % 4]);
        a = d;
        d = c;
        c = b;
        b = novo;
    }
    estado[0] += a;
    estado[1] += b;
    estado[2] += c;
    estado[3] += d;
    std::memset(x, 0, sizeof x);
}

} // namespace

void Md5_Iniciar(TMd5Contexto& pContexto)
{
    pContexto.estado[0] = 0x67452301;
    pContexto.estado[1] = 0xefcdab89;
    pContexto.estado[2] = 0x98badcfe;
    pContexto.estado[3] = 0x10325476;
    pContexto.contagem[0] = pContexto.contagem[1] = 0;
    std::memset(pContexto.buffer, 0, sizeof pContexto.buffer);
}

void Md5_Atualizar(TMd5Contexto& pContexto, const void* pDados, size_t pQuantidade)
{
    const uint8_t* dados = static_cast<const uint8_t*>(pDados);
    size_t noBuffer = (pContexto.contagem[0] >> 3) & 0x3F;
    const uint64_t bits = (uint64_t(pContexto.contagem[1]) << 32 | pContexto.contagem[0]) + uint64_t(pQuantidade) * 8;
    pContexto.contagem[0] = uint32_t(bits);
    pContexto.contagem[1] = uint32_t(bits >> 32);
    while (pQuantidade > 0) {
        const size_t parte = std::min(pQuantidade, 64 - noBuffer);
        if (noBuffer == 0 && parte == 64) {
            Md5_Bloco(pContexto.estado, dados);
        } else {
            std::memcpy(pContexto.buffer + noBuffer, dados, parte);
            if (noBuffer + parte == 64)
                Md5_Bloco(pContexto.estado, pContexto.buffer);
        }
        noBuffer = (noBuffer + parte) % 64;
        dados += parte;
        pQuantidade -= parte;
    }
}

void Md5_Finalizar(TMd5Contexto& pContexto, TMd5Digest& pDigest)
{
    uint8_t tamanho[8];
    for (int i = 0; i < 4; ++i) {
        tamanho[i] = uint8_t(pContexto.contagem[0] >> (8 * i));
        tamanho[4 + i] = uint8_t(pContexto.contagem[1] >> (8 * i));
    }
    const size_t noBuffer = (pContexto.contagem[0] >> 3) & 0x3F;
    static const uint8_t enchimento[64] = {0x80};
    Md5_Atualizar(pContexto, enchimento, noBuffer < 56 ? 56 - noBuffer : 120 - noBuffer);
    Md5_Atualizar(pContexto, tamanho, 8);
    for (int i = 0; i < 16; ++i)
        pDigest[size_t(i)] = uint8_t(pContexto.estado[i / 4] >> (8 * (i % 4)));
    std::memset(&pContexto, 0, sizeof pContexto);
}

void Md5_DeTexto(const std::string& pTexto, TMd5Digest& pDigest)
{
    const std::string bytes = Utf8ParaCp1252(pTexto);
    TMd5Contexto ctx;
    Md5_Iniciar(ctx);
    Md5_Atualizar(ctx, bytes.data(), bytes.size());
    Md5_Finalizar(ctx, pDigest);
}

void Md5_Arquivo(const std::string& pArquivo, TMd5Digest& pDigest)
{
    TMd5Contexto ctx;
    Md5_Iniciar(ctx);
    const int fd = ::open(CaminhoReal(pArquivo).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
            void* mapa = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapa != MAP_FAILED) {
                Md5_Atualizar(ctx, mapa, size_t(st.st_size));
                ::munmap(mapa, size_t(st.st_size));
            }
        }
        ::close(fd);
    }
    Md5_Finalizar(ctx, pDigest);
}

std::string Md5_ParaHex(const TMd5Digest& pDigest)
{
    static const char digitos[] = "0123456789abcdef";
    std::string r;
    r.reserve(32);
    for (uint8_t b : pDigest) {
        r += digitos[b >> 4];
        r += digitos[b & 0x0F];
    }
    return r;
}

std::string Md5Texto(const std::string& pTexto)
{
    TMd5Digest d;
    Md5_DeTexto(pTexto, d);
    return Md5_ParaHex(d);
}

// CRC-16 -------------------------------------------------------------------------------------------------

uint16_t CalculaCrc16(const std::string& pTexto, uint16_t pPolinomio, uint16_t pInicial)
{
    uint16_t crc = pInicial;
    auto soma = [&](uint32_t codigo) {
        crc = uint16_t(crc ^ ((codigo & 0xFF) << 8));
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ pPolinomio) : uint16_t(crc << 1);
    };
    size_t pos = 0;
    while (pos < pTexto.size()) {
        const char32_t c = CaractereSeguinte(pTexto, pos);
        // A character past 16 bits was two UTF-16 units.
        if (c > 0xFFFF) {
            soma(0xD800 + ((c - 0x10000) >> 10));
            soma(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            soma(c);
        }
    }
    return crc;
}

uint16_t Crc16Pix(const std::string& pTexto)
{
    return CalculaCrc16(pTexto, 0x1021, 0xFFFF);
}

} // namespace core
