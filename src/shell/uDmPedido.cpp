// uDmPedido.cpp
#include "shell/uDmPedido.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uLojaParametros.h"

namespace shell {

TDmPedido* DmPedido = nullptr;

TDmPedido::TDmPedido(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmPedido");
}

TDmPedido::~TDmPedido()
{
    if (DmPedido == this)
        DmPedido = nullptr;
}

void TDmPedido::AbrirCdsSngpcItem_MotivoPerda()
{
}

bool Cond01_Consultar(TIBCQuery& pQuery, const std::string& pCodArea, const std::string& pCondicao,
                      const std::string& pPedi01Tipo, bool pMostrarNaFrenteDeCaixa)
{
    std::string sql = "select c.*\r\nfrom COND01 c\r\nwhere (1=1)\r\n";
    core::TSqlParametros parametros;
    if (!Trim(pCodArea).empty()) {
        sql += "  and (c.CodArea=:CODAREA)\r\n";
        parametros.push_back({"CODAREA", pCodArea});
    }
    if (!Trim(pCondicao).empty()) {
        sql += "  and (c.Condicao=:CONDICAO)\r\n";
        parametros.push_back({"CONDICAO", pCondicao});
    }
    if (pMostrarNaFrenteDeCaixa)
        sql += "  and (coalesce(c.Marcao, 'S') ='S')\r\n";
    if (pPedi01Tipo == "1" || pPedi01Tipo == "2") {
        sql += "  and (coalesce(c.Promocao, 'N')=:PROMOCAO)\r\n";
        parametros.push_back({"PROMOCAO", vLojaPar_VendaCond01Promocao ? "S" : "N"});
    }
    sql += "order by Descr, CodArea, Condicao";
    return core::Sql_Abrir(pQuery, sql, parametros, true) && !pQuery.IsEmpty();
}

} // namespace shell
