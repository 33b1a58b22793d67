// uEmpresaPerfil.cpp
#include "shell/uEmpresaPerfil.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"

namespace shell {

// Reads company data into shared state: the lowest area code for the caller, and one store's
// feature switches into the references that alias estado::empresa. Nearly every switch is its own
// Acesso_ModuloLoja lookup by name and store; one also depends on the station's database mode and
// one is the inverse of another. A new load overwrites the former store's values in place, so it
// has to run again whenever the store changes.
bool Area_Primeira(TIBCQuery& consulta, std::string& area)
{
    // Cleared before the query, so a failed read and an empty table both leave an empty text; only
    // the return value tells them apart.
    area.clear();
    // Ordered: the first row of an unordered read is whichever the engine meets first.
    if (!core::Sql_Abrir(consulta, "select a.CODAREA from AREA01 a order by a.CODAREA"))
        return false;
    if (!consulta.Eof())
        area = consulta.FieldByName("CODAREA").AsString();
    consulta.Close();
    return true;
}

void LojaMod_Carregar(const std::string& loja)
{
    vLojaMod_UtilizarNFe = Acesso_ModuloLoja("UtilizarNFe", loja);
    vLojaMod_UtilizarNFe_Acbr = Acesso_ModuloLoja("UtilizarNFe_Acbr", loja);
    vLojaMod_Prod01UsarPrecoAtacado = Acesso_ModuloLoja("Prod01UsarPrecoAtacado", loja);
    vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado =
        Acesso_ModuloLoja("Prod01UsarPrecoAtacadoSoParaFardoFechado", loja);
    // With vCfg_UsaBancoOffLine true and vCfg_LOCAL_SERVER false the result is false without
    // asking for the module.
    vLojaMod_frmEncomendas =
        (!vCfg_UsaBancoOffLine || vCfg_LOCAL_SERVER) && Acesso_ModuloLoja("frmEncomendas", loja);
    vLojaMod_PARAM_DESC_PROD_MAX = Acesso_ModuloLoja("PARAM_DESC_PROD_MAX", loja);
    vLojaMod_PARAM_DESC_USUARIO_MAX = Acesso_ModuloLoja("PARAM_DESC_USUARIO_MAX", loja);
    vLojaMod_FrenteDeCaixa_DescontoNoItem = Acesso_ModuloLoja("FrenteDeCaixa_DescontoNoItem", loja);
    // Taken from the line above and must stay after it, or it would mirror the previous store's
    // setting.
    vLojaMod_SemDescontoNoItem = !vLojaMod_FrenteDeCaixa_DescontoNoItem;
    vLojaMod_frmEncomendasFechaInfParc = Acesso_ModuloLoja("frmEncomendasFechaInfParc", loja);
    vLojaMod_frmEncomendasBloqDesconto = Acesso_ModuloLoja("frmEncomendasBloqDesconto", loja);
    vLojaMod_frmEncomendasDigitaMaisProdVenda = Acesso_ModuloLoja("frmEncomendasDigitaMaisProdVenda", loja);
    vLojaMod_FrenteDeCaixaImportarCompras = Acesso_ModuloLoja("FrenteDeCaixaImportarCompras", loja);
    vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = Acesso_ModuloLoja("FrenteDeCaixaImprimirCodBarraDoPedido", loja);
    vLojaMod_FrmRevistaria = Acesso_ModuloLoja("FrmRevistaria", loja);
    vLojaMod_FrmFarmacia = Acesso_ModuloLoja("FrmFarmacia", loja);
    vLojaMod_FrmRestaurante = Acesso_ModuloLoja("FrmRestaurante", loja);
    vLojaMod_FrmIndustria = Acesso_ModuloLoja("FrmIndustria", loja);
}

} // namespace shell
