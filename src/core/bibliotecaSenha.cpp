#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/windows/Pastas.h"
#include <algorithm>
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
    return Base64DecodificarSemPreenchimento(gravada.substr(fimIteracoes + 1, fimSal - fimIteracoes - 1), s.sal)
        && Base64DecodificarSemPreenchimento(gravada.substr(fimSal + 1), s.chave) && s.chave.size() == kTamanhoChave;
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

void Senha_Apagar(std::string& pSegredo)
{
    if (!pSegredo.empty())
        OPENSSL_cleanse(pSegredo.data(), pSegredo.size());
    pSegredo.clear();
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
        + Base64CodificarSemPreenchimento({reinterpret_cast<char*>(sal), sizeof sal}) + "$"
        + Base64CodificarSemPreenchimento({reinterpret_cast<char*>(chave), sizeof chave});
    OPENSSL_cleanse(chave, sizeof chave);
    return r;
}

bool SenhaFormaAtual(const std::string& pSenhaGravada)
{
    SenhaSalgada s;
    return SalgadaLer(pSenhaGravada, s);
}

// MD5 ----------------------------------------------------------------------------------------------------

TMd5Contexto::~TMd5Contexto() { EVP_MD_CTX_free(evp); }

void Md5_Iniciar(TMd5Contexto& pContexto)
{
    if (!pContexto.evp)
        pContexto.evp = EVP_MD_CTX_new();
    if (!pContexto.evp || EVP_DigestInit_ex(pContexto.evp, EVP_md5(), nullptr) != 1)
        throw Exception("Não foi possível iniciar o cálculo do MD5.");
}

void Md5_Atualizar(TMd5Contexto& pContexto, const void* pDados, size_t pQuantidade)
{
    if (pContexto.evp && pQuantidade > 0)
        EVP_DigestUpdate(pContexto.evp, pDados, pQuantidade);
}

void Md5_Finalizar(TMd5Contexto& pContexto, TMd5Digest& pDigest)
{
    unsigned int n = 0;
    if (!pContexto.evp || EVP_DigestFinal_ex(pContexto.evp, pDigest.data(), &n) != 1 || n != pDigest.size())
        pDigest.fill(0);
    EVP_MD_CTX_free(pContexto.evp);
    pContexto.evp = nullptr;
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

// One byte into the CRC: no reflection.
static void Crc16Somar(uint16_t& pCrc, uint8_t pByte, uint16_t pPolinomio)
{
    pCrc = uint16_t(pCrc ^ (uint16_t(pByte) << 8));
    for (int i = 0; i < 8; ++i)
        pCrc = (pCrc & 0x8000) ? uint16_t((pCrc << 1) ^ pPolinomio) : uint16_t(pCrc << 1);
}

uint16_t CalculaCrc16(const std::string& pTexto, uint16_t pPolinomio, uint16_t pInicial)
{
    uint16_t crc = pInicial;
    auto soma = [&](uint32_t codigo) { Crc16Somar(crc, uint8_t(codigo & 0xFF), pPolinomio); };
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

uint16_t CalculaCrc16Bytes(const std::string& pBytes, uint16_t pPolinomio, uint16_t pInicial)
{
    uint16_t crc = pInicial;
    for (const char b : pBytes)
        Crc16Somar(crc, uint8_t(b), pPolinomio);
    return crc;
}

uint16_t Crc16Pix(const std::string& pTexto)
{
    return CalculaCrc16Bytes(pTexto, 0x1021, 0xFFFF);
}

} // namespace core
