// bibliotecaAcbrBalanca.cpp
#include "vendas/bibliotecaAcbrBalanca.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDB.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <cmath>

namespace vendas {

double vBalancaPeso = 0;
std::string vBalancaMsgErro;

namespace {

// The models the setting can choose, in its order from 1; balToledo2180 and those after balLider cannot be.
const TACBrBALModelo cModelos[] = {balFilizola, balToledo,   balToledo2090, balUrano,    balLucasTec,
                                   balMagna,    balDigitron, balMagellan,   balUranoPOP, balLider};

const struct {
    int codigo;
    const char* texto;
} cMsgErro[] = {
    {cBalPesoNadaLido, "TimeOut !\r\nColoque o produto sobre a Balança!"},
    {cBalPesoInstavel, "Peso Instavel ! \r\nTente Nova Leitura"},
    {cBalPesoNegativo, "Peso Negativo !"},
    {cBalPesoSobrepeso, "Sobrepeso !"},
};

void Estado_Limpar()
{
    vBalancaPeso = 0;
    vBalancaMsgErro.clear();
}

} // namespace

TACBrBALModelo Balanca_Modelo(int pModelo)
{
    if (pModelo < 1 || pModelo > int(std::size(cModelos)))
        return balNenhum;
    return cModelos[pModelo - 1];
}

std::string Balanca_MsgErro(double pUltimoPesoLido)
{
    const double codigo = std::trunc(pUltimoPesoLido);
    for (const auto& m : cMsgErro)
        if (codigo == m.codigo)
            return m.texto;
    return "Erro na leitura";
}

void Balanca_Configurar(TACBrBAL& pBalanca)
{
    if (pBalanca.Ativo())
        pBalanca.Desativar();
    pBalanca.Modelo = Balanca_Modelo(shell::vCfg_BalancaModelo);
    // Ordinals out of range are refused by the component when it opens the port.
    pBalanca.Device.HandShake = static_cast<TBalancaHandShake>(shell::vCfg_BalancaHandShake);
    pBalanca.Device.Parity = static_cast<TBalancaParidade>(shell::vCfg_BalancaParity);
    pBalanca.Device.Stop = static_cast<TBalancaParada>(shell::vCfg_BalancaStop);
    pBalanca.Device.Data = shell::vCfg_BalancaData;
    pBalanca.Device.Baud = shell::vCfg_BalancaBaud;
    pBalanca.Device.Porta = shell::vCfg_BalancaPorta;
    pBalanca.MonitorarBalanca = shell::vCfg_BalancaMonitorar;
}

bool Balanca_Ativar(TForm*, TACBrBAL& pBalanca)
{
    Estado_Limpar();
    Balanca_Configurar(pBalanca);
    pBalanca.Ativar();
    return true;
}

bool Balanca_LerPeso(TForm*, TACBrBAL& pBalanca)
{
    Estado_Limpar();
    pBalanca.LePeso(shell::vCfg_BalancaTimeOut);
    vBalancaPeso = pBalanca.UltimoPesoLido();
    if (vBalancaPeso > 0)
        return true;
    vBalancaMsgErro = Balanca_MsgErro(vBalancaPeso);
    return false;
}

void Balanca_Desativar(TForm*, TACBrBAL& pBalanca)
{
    pBalanca.Desativar();
}

bool Prod01_VenderPorPeso(std::unique_ptr<TIBCQuery>& pQuery, const std::string& pCodProd)
{
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, pQuery))
        return false;
    // The code bound as wide as it is: one longer than the column is not found rather than refused.
    core::TSqlParametros parametros;
    const std::string igual = cadastros::Ean_ListaParametros({pCodProd}, "CodProd", parametros);
    if (!core::Sql_Abrir(*pQuery,
                         "select pr.CodProd, pr.VenderPorPeso\r\n"
                         "from Prod01 pr\r\n"
                         "where (pr.CodProd" + igual + ")",
                         parametros))
        return false;
    return !pQuery->IsEmpty() && pQuery->FieldByName("VenderPorPeso").AsString() == "S";
}

} // namespace vendas
