// uCodigoAutorizacao.h - the authorisation codes that guard the administrative operations. Two station settings
// keep them, each as the salted digest of the code in capitals, never the code itself; a station without the
// setting takes the default code, the same on every installation, until a new code is set with
// "mervan-db codigo-autorizacao".
#pragma once
#include <string>

namespace nfeadm {

enum class TTipoCodigoAutorizacao {
    Adm,     // CodigoAutorizacaoAdm: four letters and three digits
    Padrao,  // CodigoAutorizacaoPadrao: three letters and eight digits, for a caller that names no code
};

inline constexpr const char* cCodigoAutorizacaoAdmPadrao = "ADMZ517";
inline constexpr const char* cCodigoAutorizacaoPadraoPadrao = "AUT48215903";

// The code a prompt expects: its digest and its length in characters (the edit takes two more).
struct TCodigoAutorizacao {
    std::string Resumo;
    int Tamanho = 0;
};

// The settings' name ("CodigoAutorizacaoAdm"), the code's length and its default.
const char* CodigoAutorizacao_Configuracao(TTipoCodigoAutorizacao pTipo);
int CodigoAutorizacao_Tamanho(TTipoCodigoAutorizacao pTipo);

// The station's code of the kind: the digest of the setting, or of the default code when the setting is empty.
TCodigoAutorizacao CodigoAutorizacao_DaEstacao(TTipoCodigoAutorizacao pTipo);
inline TCodigoAutorizacao CodigoAutorizacaoAdm() { return CodigoAutorizacao_DaEstacao(TTipoCodigoAutorizacao::Adm); }
inline TCodigoAutorizacao CodigoAutorizacaoPadrao()
{
    return CodigoAutorizacao_DaEstacao(TTipoCodigoAutorizacao::Padrao);
}

// The code in the kind's format (letters of either case, then digits).
bool CodigoAutorizacao_FormatoValido(TTipoCodigoAutorizacao pTipo, const std::string& pCodigo);
// The value the setting keeps for a code: the salted digest of the code with a to z in capitals.
std::string CodigoAutorizacao_Resumo(const std::string& pCodigo);
// The typed text, a to z in capitals and nothing trimmed, is the expected code (compared in constant time).
bool CodigoAutorizacao_Confere(const TCodigoAutorizacao& pEsperado, const std::string& pDigitado);

} // namespace nfeadm
