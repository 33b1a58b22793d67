// bibliotecaSenha.h - stored passwords (the forms installations carry and the salted form the program writes),
// MD5 digests, CRC-16 and the program's own reversible text scrambler.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;

namespace core {

// The code of one character in Windows-1252: the 27 characters that code page puts at 128..159 give that
// code; any other character gives its own code.
uint16_t CaractereParaCp1252(char32_t caractere);

// Scrambles texto (UTF-8) with chave: one byte per character, each read back through Windows-1252 into the
// UTF-8 result, so the result has as many characters as texto. The same call with the same key unscrambles.
void EmbaralhaTexto(const std::string& texto, uint16_t chave, std::string& resultado);

// Texts are the program's UTF-8; digests of a password are taken over its Windows-1252 bytes, as the stored
// digests of every earlier installation were.

// The typed password matches the stored value: plain, legacy (11), MD5 of either (32), or the salted form.
// A stored value in the salted form is checked in that form only; 32 hexadecimal digits only as a digest of
// what was typed. An empty typed password, or a stored value that stands for none (empty, the legacy form or a
// digest of no password), never matches.
bool SenhaConfere(const std::string& pSenhaGravada, const std::string& pSenhaDigitada);
// The salted, slow form every password the program writes is stored in:
// "$pbkdf2-sha256$<iterations>$<salt>$<key>", salt and key in Base64 without padding, PBKDF2-HMAC-SHA256 over
// the password's UTF-8 bytes. Throws Exception when no random salt can be drawn.
std::string SenhaFormaGravada(const std::string& pSenha);
// The stored value is already in the salted form (nothing to upgrade).
bool SenhaFormaAtual(const std::string& pSenhaGravada);

inline constexpr const char* kSenha_PrefixoSalgada = "$pbkdf2-sha256$";
inline constexpr int kSenha_Iteracoes = 310000;

// A secret typed or read for one call (a code, a password), wiped in memory once handed over, and emptied.
void Senha_Apagar(std::string& pSegredo);

// "X" and the password right-aligned in 10 characters; a longer password is taken whole.
std::string SenhaFormatoAntigo(const std::string& pSenha);

// MD5 digests, on OpenSSL's digest.
using TMd5Digest = std::array<uint8_t, 16>;
// A digest being taken: made by Md5_Iniciar, freed by Md5_Finalizar (or when the context goes).
struct TMd5Contexto {
    TMd5Contexto() = default;
    TMd5Contexto(const TMd5Contexto&) = delete;
    TMd5Contexto& operator=(const TMd5Contexto&) = delete;
    ~TMd5Contexto();
    evp_md_ctx_st* evp = nullptr;
};

void Md5_Iniciar(TMd5Contexto& pContexto);
void Md5_Atualizar(TMd5Contexto& pContexto, const void* pDados, size_t pQuantidade);
// Writes the digest and frees the context.
void Md5_Finalizar(TMd5Contexto& pContexto, TMd5Digest& pDigest);
// The digest of the text's Windows-1252 bytes.
void Md5_DeTexto(const std::string& pTexto, TMd5Digest& pDigest);
// The digest of the file's bytes (a Windows path); a file that cannot be read gives the digest of no input.
void Md5_Arquivo(const std::string& pArquivo, TMd5Digest& pDigest);
// 32 lower-case hexadecimal digits.
std::string Md5_ParaHex(const TMd5Digest& pDigest);
// Md5_ParaHex of Md5_DeTexto.
std::string Md5Texto(const std::string& pTexto);

// CRC-16 over the low 8 bits of each character's code (UTF-16 units): no reflection, no final XOR.
uint16_t CalculaCrc16(const std::string& pTexto, uint16_t pPolinomio, uint16_t pInicial);
// The same CRC over the text's bytes as they stand.
uint16_t CalculaCrc16Bytes(const std::string& pBytes, uint16_t pPolinomio, uint16_t pInicial);
// CRC-16/CCITT-FALSE (polynomial $1021, initial $FFFF) over the bytes of a PIX copy-and-paste payload, which its
// readers check byte by byte.
uint16_t Crc16Pix(const std::string& pTexto);

} // namespace core
