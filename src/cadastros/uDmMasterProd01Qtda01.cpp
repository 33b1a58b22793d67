// uDmMasterProd01Qtda01.cpp
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include <algorithm>

namespace cadastros {

TDmMasterProd01Qtda01* DmMasterProd01Qtda01 = nullptr;

TDmMasterProd01Qtda01::TDmMasterProd01Qtda01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterProd01Qtda01");
}

TDmMasterProd01Qtda01::~TDmMasterProd01Qtda01()
{
    if (DmMasterProd01Qtda01 == this)
        DmMasterProd01Qtda01 = nullptr;
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_Un()
{
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_UnFarm()
{
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_Receituario()
{
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_UsoMedicamento()
{
}

void TDmMasterProd01Qtda01::AbrircdsProd01_Conselho()
{
}

void TDmMasterProd01Qtda01::AbrircdsProd01_ClasseTerapeutica()
{
}

void TDmMasterProd01Qtda01::AbrircdsProd01_UsoProlongado()
{
}

bool Etiqueta_UsaTelaNova()
{
    for (const char* perfil :
         {"QZX", "QEZ", "KWQ", "XW ", "XW.", "VQZ", "ZGQ", "-JX", "GKQ", "ZWJ", "QUV", "QGX", "XHQ"})
        if (shell::Empresa_Perfil(perfil))
            return false;
    if (shell::Empresa_Perfil("ZKX") && shell::vEmpresa.find("ZOFRE") != std::string::npos)
        return false;
    return !shell::vEmpresa.starts_with("ZIVRA");
}

// ---- barcode lookups

namespace {

const char* const cSqlQtda01CodBarra = "select q.CodProd, q.Numero, q.CodBarra, 1 as QtEmb\r\n"
                                       "from Qtda01 q\r\n"
                                       "where q.CodBarra";
const char* const cSqlDevi01CodBarra = "select d.CodProd, d.CodClie as Numero, d.Defeito as CodBarra, d.QtEmb\r\n"
                                       "from Devi01 d\r\n"
                                       "where d.Defeito";

// Opened with at least one row.
bool AbrirComLinhas(TIBCQuery& pQuery, const std::string& pSql, const core::TSqlParametros& pParametros)
{
    return core::Sql_Abrir(pQuery, pSql, pParametros) && !pQuery.IsEmpty();
}

} // namespace

void TDmMasterProd01Qtda01::EanConvertParaConsA(const std::string& pCodBarra,
                                                core::TDynamicStringArray& pRetornoCodBarra)
{
    pRetornoCodBarra.clear();
    if (pCodBarra.empty())
        return;
    const size_t n = pCodBarra.size();
    if (shell::Empresa_Perfil("WJQ")) {
        if (n == 14) {
            pRetornoCodBarra = {pCodBarra.substr(0, 8), pCodBarra};
            return;
        }
        if (n == 12) {
            pRetornoCodBarra = {pCodBarra.substr(0, 8), pCodBarra.substr(0, 7), pCodBarra};
            return;
        }
        if (n == 10) {
            pRetornoCodBarra = {pCodBarra.substr(0, 6), pCodBarra};
            return;
        }
    }
    if (n == 16)
        pRetornoCodBarra.push_back(pCodBarra.substr(8, 6));
    else if (n == 15 || n >= 17)
        pRetornoCodBarra.push_back(pCodBarra.substr(2, 12));
    else if (shell::Empresa_Perfil("KWZ") && n == 12 && !pCodBarra.starts_with("00"))
        pRetornoCodBarra.push_back("0" + pCodBarra.substr(0, 11));
    else if (n == 11 && shell::vEmpresa.starts_with("ZK"))
        pRetornoCodBarra.push_back(pCodBarra.substr(0, 6));
    else
        pRetornoCodBarra.push_back(pCodBarra);
}

std::string TDmMasterProd01Qtda01::EanConvertParaConsArrayToSql(const core::TDynamicStringArray& pListCodBarra)
{
    std::string sql;
    for (const std::string& c : pListCodBarra)
        sql += (sql.empty() ? "" : ", ") + core::Sql_Texto(c);
    return sql;
}

void TDmMasterProd01Qtda01::EanConvertParaConsToSql(const std::string& pCodBarra, std::string& pRetornoCodBarra,
                                                    int& pRetornoCodBarraQt)
{
    core::TDynamicStringArray formas;
    EanConvertParaConsA(pCodBarra, formas);
    pRetornoCodBarraQt = int(formas.size());
    pRetornoCodBarra = EanConvertParaConsArrayToSql(formas);
}

bool TDmMasterProd01Qtda01::CdsCodBarraLocate(TDataSet& pCdsLista, const std::string& pCodigo)
{
    const size_t n = pCodigo.size();
    if (n < 8 && !(n == 6 && shell::vEmpresa.starts_with("XW")))
        return false;
    core::TDynamicStringArray formas;
    if (shell::Empresa_Perfil("ZK "))
        formas = Ean_FormasEncurtadas(pCodigo);
    else
        EanConvertParaConsA(pCodigo, formas);
    for (const std::string& forma : formas) {
        if (pCdsLista.Locate("CODBARRA", TValor(forma))) {
            vCodProd = pCdsLista.FieldByName("CodProd").AsString();
            vNumero = pCdsLista.FieldByName("Numero").AsString();
            return true;
        }
    }
    return false;
}

bool TDmMasterProd01Qtda01::ConsultaCodigoBarras(TIBCQuery& pQuery, const std::string& pCodigo, bool pBarras)
{
    const size_t n = pCodigo.size();
    const bool consulta = (pBarras && n == 8) || n > 8 || (n == 6 && shell::vEmpresa.starts_with("XW")) ||
                          (n == 6 && shell::Empresa_Perfil("WGX")) || (n < 8 && shell::Empresa_Perfil("QAX"));
    if (!consulta || pCodigo.empty())
        return false;
    bool achou = false;
    if (!shell::Empresa_Perfil("ZK ")) {
        core::TDynamicStringArray formas;
        EanConvertParaConsA(pCodigo, formas);
        core::TSqlParametros parametros;
        const std::string lista = Ean_ListaParametros(formas, "C", parametros);
        achou = AbrirComLinhas(pQuery, cSqlQtda01CodBarra + lista, parametros) ||
                AbrirComLinhas(pQuery, cSqlDevi01CodBarra + lista, parametros);
    } else {
        for (const std::string& forma : Ean_FormasEncurtadas(pCodigo)) {
            core::TSqlParametros parametros;
            const std::string igual = Ean_ListaParametros({forma}, "C", parametros);
            achou = AbrirComLinhas(pQuery, cSqlQtda01CodBarra + igual, parametros) ||
                    AbrirComLinhas(pQuery, cSqlDevi01CodBarra + igual, parametros);
            if (achou)
                break;
        }
    }
    if (achou) {
        pQuery.First();
        vCodProd = pQuery.FieldByName("CodProd").AsString();
        vNumero = pQuery.FieldByName("Numero").AsString();
    }
    return achou;
}

std::string Ean_RemoveZerosEsquerda(const std::string& pCodigo)
{
    int numero;
    if (TryStrToInt(pCodigo, numero))
        return pCodigo;
    return core::TiraZerosEsquerda(pCodigo);
}

core::TDynamicStringArray Ean_FormasEncurtadas(const std::string& pCodigo)
{
    core::TDynamicStringArray formas{pCodigo};
    for (std::string c = pCodigo; c.size() > 10;) {
        c.pop_back();
        formas.push_back(c);
    }
    return formas;
}

std::string Ean_ListaParametros(const core::TDynamicStringArray& pLista, const std::string& pPrefixo,
                                core::TSqlParametros& pParametros)
{
    // As wide as the longest code: a code longer than the column is not found rather than refused.
    size_t largura = 1;
    for (const std::string& c : pLista)
        largura = std::max(largura, c.size());
    const std::string tipo = " as varchar(" + std::to_string(largura) + "))";
    std::string nomes;
    for (size_t i = 0; i < pLista.size(); ++i) {
        const std::string nome = pPrefixo + std::to_string(i);
        nomes += (i ? ", cast(:" : "cast(:") + nome + tipo;
        pParametros.emplace_back(nome, TValor(pLista[i]));
    }
    return (pLista.size() == 1 ? " = (" : " in (") + nomes + ")";
}

} // namespace cadastros
