// WebServECommerce.cpp
#include "fidelidade/WebServECommerce.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"

namespace fidelidade {

std::vector<std::string> ECommerce_ProdutosDoPedido(const std::string& pPedido)
{
    std::vector<std::string> produtos;
    if (!shell::DMMaster)
        return produtos;
    TIBCQuery& q = shell::DMMaster->Consulta;
    if (!core::Sql_Abrir(q,
                         "select m.CODPROD from MOVI01 m where m.PEDIDO = :PEDIDO and exists (select 1 from "
                         "ECOMMERCE_PROD01 e where e.CODPROD = m.CODPROD) group by m.CODPROD",
                         {{"PEDIDO", pPedido}}))
        return produtos;
    for (; !q.Eof(); q.Next())
        produtos.push_back(q.FieldByName("CODPROD").AsString());
    q.Close();
    return produtos;
}

bool ECommerce_AtualizarEstoqueDoPedido(TForm*, const std::string& pPedido, int)
{
    if (!shell::vPar_ECommerce || Trim(pPedido).empty())
        return true;
    return ECommerce_ProdutosDoPedido(pPedido).empty();
}

} // namespace fidelidade
