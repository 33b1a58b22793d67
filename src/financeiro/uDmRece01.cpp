// uDmRece01.cpp
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/SysUtils.h"

namespace financeiro {

TDmRece01* DmRece01 = nullptr;

std::string Rece01Cpl_ModuloParaStr(TRece01Cpl_Modulo pModulo)
{
    switch (pModulo) {
    case rcRenegociar: return "RENEGOCIAR";
    case rcConciliacaoOFX: return "CONCILIACAOOFX";
    case rcTef: return "TEF";
    case rcPix: return "PIX";
    case rcLinkPagto: return "LINKPGTO";
    }
    return {};
}

std::string Rece01Cpl_SqlConsulta(const std::string& pPedido, const std::string& pParcela, TRece01Cpl_Modulo pModulo,
                                  const std::string& pCampo)
{
    std::string sql = "select Pedido, Parcela, Valor\r\nfrom Rece01_Cpl\r\nwhere (Pedido=" + core::Sql_Texto(pPedido) + ")\r\n";
    if (!pParcela.empty())
        sql += "  and (Parcela=" + core::Sql_Texto(pParcela) + ")\r\n";
    sql += "  and (Modulo=" + core::Sql_Texto(Rece01Cpl_ModuloParaStr(pModulo)) + ")\r\n";
    sql += "  and (Campo=" + core::Sql_Texto(UpperCase(pCampo)) + ")\r\n";
    sql += "order by Data desc, Pedido desc, Parcela";
    return sql;
}

TDmRece01::TDmRece01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmRece01");
}

TDmRece01::~TDmRece01()
{
    if (DmRece01 == this)
        DmRece01 = nullptr;
}

} // namespace financeiro
