// uDmRece01.cpp
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"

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

bool Rece01Cpl_SqlSalvar(bool pUpdateOrInsert, const std::string& pPedido, const std::string& pParcela,
                         TRece01Cpl_Sql& pSql, const std::string& pValor, const std::string& pCampo,
                         TRece01Cpl_Modulo pModulo)
{
    pSql = TRece01Cpl_Sql{};
    const std::string modulo = Rece01Cpl_ModuloParaStr(pModulo);
    if (modulo.empty())
        return false;
    core::TSqlComando c;
    c.Campo("Pedido", TValor(pPedido));
    c.Campo("Parcela", TValor(pParcela));
    c.Campo("Modulo", TValor(modulo));
    c.Campo("Campo", TValor(UpperCase(pCampo)));
    c.Campo("Valor", TValor(core::TextoCopia(pValor, 1, 999)));
    c.Campo("Cod_Usr", TValor(shell::vCodUsr));
    c.Montar(pUpdateOrInsert ? core::TSqlOperacao::UpdateOrInsert : core::TSqlOperacao::Insert, "Rece01_Cpl", pSql.Sql,
             "Pedido,Parcela,Modulo,Campo");
    pSql.Parametros = c.Parametros();
    return true;
}

bool Rece01Cpl_Executar(TIBCQuery& pQuery, const TRece01Cpl_Sql& pSql)
{
    return !pSql.Sql.empty() && core::Sql_Executar(pQuery, pSql.Sql, pSql.Parametros, false, false);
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
