// uNFeIntegTextos.cpp
#include "nfe/uNFeIntegTextos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <utility>

namespace nfe {

using namespace shell;

namespace {

// In this order; the entities of the old table are left to the XML writer.
const std::pair<const char*, const char*> cTrocas[] = {
    {"Ç", "C"}, {"Á", "A"}, {"À", "A"}, {"Ã", "A"}, {"Â", "A"}, {"Ä", "A"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"},
    {"Ë", "E"}, {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ó", "O"}, {"Ò", "O"}, {"Õ", "O"}, {"Ô", "O"},
    {"Ö", "O"}, {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"/", " "}, {"{", ""},  {"}", ""},  {"[", ""},
    {"]", ""},  {"¬", ""},  {"|", ""},  {"\\", ""}, {"!", ""},  {"º", ""},  {"°", ""},  {"ª", ""},  {"@", ""},
    {"%", ""},  {"¨", ""},  {"*", ""},  {"(", ""},  {")", ""},  {"-", ""},  {"_", ""},  {"+", ""},  {"=", ""},
    {"?", ""},
};

// From the 1-based position on.
std::string Desde(const std::string& t, size_t pos) { return t.size() >= pos ? t.substr(pos - 1) : ""; }

// Exact, case-sensitive match of the whole text: "5102 " with a trailing blank is not found, and
// an empty list gives false.
bool EmTextos(const std::string& v, std::initializer_list<const char*> lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* c) { return v == c; });
}

// The fixed names are tried first, and the order matters because "5949" appears in two tests.
// Otherwise the CFOP's own name is used from its 6th character on, so "5102 VENDA" would give
// "VENDA"; a name shorter than that gives an empty text, and a null one gives "DEVOLUCAO".
std::string NatOpDevolucaoFornecedor(const std::string& pCfop, const TNFeIntegNatOpDados& d)
{
    if (EmTextos(pCfop, {"5949", "6949"}) && Empresa_Perfil("QOX"))
        return "OUTRAS SAIDAS";
    if (EmTextos(pCfop, {"5102", "6102"}))
        return "VENDA DE MERCADORIA";
    if (EmTextos(pCfop, {"5912", "6912"}))
        return "REMESSA DE MERCADORIA OU BEM PARA DEMONSTRACAO";
    // The order's CPF field is compared here with the marker "MUDEND", not with a document number.
    // Only "5949" gets this far; "6949" goes on to the CFOP's name.
    if (pCfop == "5949" && Empresa_Perfil("KQX") && d.PedidoCpf == UpperCase("MudEnd"))
        return "MUDANÇA DE ENDEREÇO";
    // The table's name is the code, a blank and the description.
    return d.NomeCfop ? Desde(*d.NomeCfop, 6) : "DEVOLUCAO";
}

// Works out a default from the parameter, the total and the order's NF, then lets the area code
// override it.
std::string NatOpSaida(const std::string& pTipo, const std::string& pCodArea, const TNFeIntegNatOpDados& d)
{
    std::string r;
    // The parameter wins over the total. Without it, a zero total means a bonus, and a nonzero one
    // is a sale unless the order already has an NF number. An empty or non-numeric PedidoNf counts
    // as 0, and kind "7" skips that test.
    if (vPar_TpNegAutoEscola)
        r = "PRESTAÇÃO DE SERVIÇO";
    else if (d.c_bruto != Currency())
        r = pTipo != "7" && core::StrParaInteiroPadrao(d.PedidoNf, 0) != 0
                ? "LANCAMENTO EFETUADO EM DECORRENCIA EMISSAO EM ECF"
                : "VENDA";
    else
        r = "BONIFICACAO";
    static const std::pair<const char*, const char*> cAreas[] = {
        {"999", "DEVOLUCAO"},
        {"998", "BONIFICACAO"},
        {"997", "REMESSA DE MERCADORIA PARA CONSERTO OU REPARO"},
        {"995", "BAIXA DE ESTOQUE POR PERDA, ROUBO OU DETERIORACAO"},
        {"994", "TROCA"},
        {"993", "VENDA DO ATIVO IMOBILIZADO"},
        {"992", "RETORNO DE MERCADORIA PARA CONSERTO OU REPARO"},
        {"991", "REMESSA DE MERCADORIA OU BEM REMETIDO PARA DEMONSTRAÇÃO"},
        {"990", "RECLAS.MERCADORIA DECOR.DE FORMAÇÃO DE KIT OU DESAGREGAÇÃO"},
        {"989", "VENDA EFETUADA FORA DO ESTABELECIMENTO"},
        {"988", "VENDA DE MERCADORIA EMITIDA EM CONSIGNACAO"},
        {"987", "REMESSA EM GARANTIA"},
        {"986", "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {"984", "TRANSFERENCIA DE PRODUCAO DO ESTABELECIMENTO"},
        {"983", "INDUSTRIALIZACAO EFETUADA PARA OUTRA EMPRESA"},
    };
    // The || binds before the ?:, so either condition alone selects the remittance text. This code
    // is kept out of the table because its text depends on the recipient and the company profile.
    if (pCodArea == "996")
        return d.DestinatarioComCpf || Empresa_Perfil("KQZ") ? "REMESSA PARA VENDA FORA DO ESTABELECIMENTO"
                                                             : "CONSIGNACAO";
    for (const auto& [area, texto] : cAreas)
        if (pCodArea == area)
            return texto;
    // Reached by an area code absent from the table, such as an empty one or "985".
    return r;
}

// The referenced document's model is tested before the area code, so with model "59" and CFOP
// "1202" an area of "996" has no effect.
std::string NatOpRetorno(const std::string& pCfop, const std::string& pCodArea, const TNFeIntegNatOpDados& d)
{
    if (d.ModeloPrimeiraRef == "59" && EmTextos(pCfop, {"1202", "2202"}))
        return "DEVOLUCAO DE VENDA";
    if (pCodArea == "996")
        return d.DestinatarioComCpf || Empresa_Perfil("KQZ")
                   ? "RETORNO DE REMESSA PARA VENDA FORA DO ESTABELECIMENTO"
                   : "CONSIGNACAO";
    if (pCodArea == "991")
        return "RETORNO DE MERCADORIA OU BEM REMETIDO PARA DEMONSTRAÇÃO";
    return "Devolução de Venda";
}

} // namespace

std::string NFeInteg_TextoNormalizar(const std::string& pTexto)
{
    std::string r = pTexto;
    // Each pair runs over the result of the previous ones. "/" becomes a blank, so the words
    // around it stay apart, while the other signs vanish: "A/B-C" turns into "A BC".
    for (const auto& [de, para] : cTrocas)
        r = core::SubstituiTexto(r, de, para);
    return core::SubstituiTexto(r, "&amp;", "&");
}

// "D" trims the right end and "E" the left, in either letter case and any order; without them the
// text comes back unchanged.
std::string NFeInteg_TextoAparar(const std::string& pTexto, const std::string& pLados)
{
    const std::string lados = UpperCase(pLados);
    std::string r = pTexto;
    if (lados.find('D') != std::string::npos)
        r = TrimRight(r);
    if (lados.find('E') != std::string::npos)
        r = TrimLeft(r);
    return r;
}

std::string NFeInteg_TextoLimpo(const std::string& pTexto)
{
    // Trimming comes last because the replacements can leave blanks at the ends: "(ABC )/" becomes
    // "ABC  " and then "ABC".
    return NFeInteg_TextoAparar(NFeInteg_TextoNormalizar(pTexto), "DE");
}

// Chooses by order kind first and by CFOP within it. Kind "7" is split by CFOP between the
// outgoing and the return names; with another CFOP it falls through to the operation kind tests.
std::string NFeInteg_NaturezaOperacao(const std::string& pTipo, const std::string& pCfop, const std::string& pCodArea,
                                      const TNFeIntegNatOpDados& pDados)
{
    if (pTipo == "2") {
        if (EmTextos(pCfop, {"2202", "1202", "2209", "1209"}))
            return "DEVOLUCAO";
        if (EmTextos(pCfop, {"1914", "2914"}))
            return "RETORNO DE MERCADORIA";
        return "COMPRA";
    }
    if (pTipo == "6" || pTipo == "n")
        return NatOpDevolucaoFornecedor(pCfop, pDados);
    if (pTipo == "1" || pTipo == "B" || (pTipo == "7" && EmTextos(pCfop, {"5904", "6904"})))
        return NatOpSaida(pTipo, pCodArea, pDados);
    if (pTipo == "5" || (pTipo == "7" && EmTextos(pCfop, {"1904", "2904"})))
        return NatOpRetorno(pCfop, pCodArea, pDados);
    if (pTipo == "3") {
        const std::string obs = Trim(pDados.PedidoObsp1);
        // The 5th character must be a hyphen for the note to supply the name: "5152-REMESSA" gives
        // "REMESSA", and a note without it gives the fixed text.
        return obs.size() >= 5 && obs[4] == '-' ? Desde(obs, 6) : "Transferencia";
    }
    if (pDados.TipoOpr == TTipoK)
        return "Remessa de merc. ou bem para demonstração, mostruário";
    if (pDados.TipoOpr == TTipoK_Dev)
        return "Retorno de merc. ou bem remetido para demonst. mostru.";
    // A kind that matched nothing above yields an empty name, which the caller has to expect.
    return "";
}

} // namespace nfe
