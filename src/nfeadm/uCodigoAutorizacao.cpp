// uCodigoAutorizacao.cpp
#include "nfeadm/uCodigoAutorizacao.h"
#include "core/bibliotecaSenha.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include <algorithm>
#include <cctype>

namespace nfeadm {

namespace {

// Describes each kind of authorisation code by one row, holding its setting name, default and
// counts of letters and digits, from which the other functions derive lengths and format checks.
// The expected code is a digest taken from the station's setting, or from the default when that is
// blank. Typed text is put in capitals, as the code was before its digest was made, and then
// compared with it.
struct TFormato {
    const char* configuracao;
    const char* padrao;
    int letras, digitos;
};

const TFormato& Formato(TTipoCodigoAutorizacao pTipo)
{
    // The rows are static, so the returned reference stays valid. Lengths follow from them: 4 + 3
    // = 7 for Adm and 3 + 8 = 11 for the other.
    static const TFormato adm{"CodigoAutorizacaoAdm", cCodigoAutorizacaoAdmPadrao, 4, 3};
    static const TFormato padrao{"CodigoAutorizacaoPadrao", cCodigoAutorizacaoPadraoPadrao, 3, 8};
    return pTipo == TTipoCodigoAutorizacao::Adm ? adm : padrao;
}

// The default's digest once per run: the setting is empty on most stations.
const std::string& ResumoDoPadrao(TTipoCodigoAutorizacao pTipo)
{
    static const std::string adm = CodigoAutorizacao_Resumo(cCodigoAutorizacaoAdmPadrao);
    static const std::string padrao = CodigoAutorizacao_Resumo(cCodigoAutorizacaoPadraoPadrao);
    return pTipo == TTipoCodigoAutorizacao::Adm ? adm : padrao;
}

} // namespace

const char* CodigoAutorizacao_Configuracao(TTipoCodigoAutorizacao pTipo)
{
    return Formato(pTipo).configuracao;
}

int CodigoAutorizacao_Tamanho(TTipoCodigoAutorizacao pTipo)
{
    return Formato(pTipo).letras + Formato(pTipo).digitos;
}

TCodigoAutorizacao CodigoAutorizacao_DaEstacao(TTipoCodigoAutorizacao pTipo)
{
    const std::string& gravado = pTipo == TTipoCodigoAutorizacao::Adm ? shell::vCfg_CodigoAutorizacaoAdm
                                                                       : shell::vCfg_CodigoAutorizacaoPadrao;
    // A setting of spaces only counts as blank. One that is filled but malformed is not replaced
    // by the default; CodigoAutorizacao_Confere then refuses it.
    return {Trim(gravado).empty() ? ResumoDoPadrao(pTipo) : Trim(gravado), CodigoAutorizacao_Tamanho(pTipo)};
}

bool CodigoAutorizacao_FormatoValido(TTipoCodigoAutorizacao pTipo, const std::string& pCodigo)
{
    const TFormato& f = Formato(pTipo);
    // The length is checked first because the ranges below step f.letras characters into the text.
    // For Adm, "abcd123" passes, while "abc1234" fails on its fourth character.
    if (pCodigo.size() != size_t(f.letras + f.digitos))
        return false;
    const auto letra = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digito = [](unsigned char c) { return c >= '0' && c <= '9'; };
    return std::all_of(pCodigo.begin(), pCodigo.begin() + f.letras, letra) &&
           std::all_of(pCodigo.begin() + f.letras, pCodigo.end(), digito);
}

std::string CodigoAutorizacao_Resumo(const std::string& pCodigo)
{
    // Capitals here and in CodigoAutorizacao_Confere must stay in step, or a correctly typed code
    // would no longer match.
    return core::SenhaFormaGravada(UpperCase(pCodigo));
}

bool CodigoAutorizacao_Confere(const TCodigoAutorizacao& pEsperado, const std::string& pDigitado)
{
    // Only the salted form is a code: a setting written by hand in clear opens nothing.
    if (!pEsperado.Resumo.starts_with(core::kSenha_PrefixoSalgada))
        return false;
    // A separate copy in capitals is made, so it is this copy that Senha_Apagar receives, after
    // the result has been taken.
    std::string maiusculo = UpperCase(pDigitado);
    const bool confere = core::SenhaConfere(pEsperado.Resumo, maiusculo);
    core::Senha_Apagar(maiusculo);
    return confere;
}

} // namespace nfeadm
