/*
 * Builds the work-folder paths and the certificate file names under the root kept in
 * estado::pastas. A store code is first turned into its CNPJ text, and CnpjNoCaminho then cuts
 * that text down to one path level. Folder paths of the created kinds end in Pasta_Criar, while
 * file names are only put together. The root and the CNPJ table are global state read at each
 * call, and results come back through the reference parameters.
 */
#include "core/bibliotecaPath.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaTexto.h"
#include "estado/LojaParametros.h"
#include "estado/PastasSistema.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"

namespace core {

std::string CnpjNoCaminho(const std::string& cnpj)
{
    // "12.345.678/0001-90" becomes "12345678000190". An empty CNPJ stays empty, so kind 2 without
    // a store code ends in the month's folder and a backslash.
    if (cnpj.empty() || SomenteNumeros(cnpj))
        return cnpj;
    std::string digitos;
    for (char c : cnpj)
        if (c >= '0' && c <= '9')
            digitos += c;
    return digitos.empty() ? "SemCNPJ" : digitos;
}

namespace {

std::string AnoMes()
{
    const TDataPartes d = DecodeDate(Date());
    return IntParaStrZeros(d.ano, 4) + "\\" + IntParaStrZeros(d.mes, 2);
}

} // namespace

void PastaDoSistema(int pTipo, const std::string& pLoja, std::string& pPasta)
{
    const std::string raiz = estado::pastas.vPastaRaiz;
    const std::string arquivos = raiz + "\\Arquivos";
    switch (pTipo) {
    case 0:
        pPasta = raiz;
        // Returns instead of breaking, so Pasta_Criar below is skipped.
        return;
    case 1:
        pPasta = arquivos;
        break;
    case 2: {
        std::string cnpj;
        PastaDoSistema_LojaCnpj(pLoja, cnpj);
        pPasta = arquivos + "\\Balancos\\" + AnoMes() + "\\" + CnpjNoCaminho(cnpj);
        break;
    }
    case 3:
        pPasta = arquivos + "\\BalancaCarga";
        break;
    case 4:
        pPasta = arquivos + "\\FrenteDeCaixa";
        break;
    case 5:
        pPasta = arquivos + "\\PagFor\\" + AnoMes();
        break;
    default:
        pPasta.clear();
        return;
    }
    Pasta_Criar(pPasta, true, true, 5);
}

void PastaDoSistema_LojaCnpj(const std::string& pLoja, std::string& pCnpj)
{
    if (pLoja.empty()) {
        pCnpj.clear();
        return;
    }
    // A code that is no store number (outside 1 to 60 included) has no CNPJ.
    const int loja = SomenteNumeros(pLoja) && pLoja.size() <= 4 ? StrToIntDef(pLoja, 0) : 0;
    // The table is indexed by the store number itself: "07" reads entry 7, while 0 stands for a
    // code that was refused.
    const std::string cnpj = loja >= 1 && loja <= estado::LOJAS_MAX ? estado::loja.vLoja01_CNPJ[size_t(loja)] : "";
    pCnpj = cnpj.find_first_not_of(' ') == std::string::npos ? "SemCNPJ" : cnpj;
}

void CedenteWs_NomeArquivo(int pTipo, const std::string& pLoja, int pConta, std::string& pArquivo)
{
    std::string cnpj;
    PastaDoSistema_LojaCnpj(pLoja, cnpj);
    const char* final = pTipo == 0 ? "Crt" : pTipo == 1 ? "Key" : "NoPrg";
    // The store code goes in as given and the account is padded: store "3", account 42 and kind 0
    // give "CedWs3_000042_", the digits and ".Crt".
    pArquivo = estado::pastas.vPastaRaiz + "\\CedWs" + pLoja + "_" + IntParaStrZeros(pConta, 6) + "_" + CnpjNoCaminho(cnpj) +
               "." + final;
}

} // namespace core
