// uFecharVendaRapidoItens.cpp
#include "fechamento/uFecharVendaRapidoItens.h"
#include "core/bibliotecaDB.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "plataforma/sistema/SysUtils.h"

namespace fechamento {

// Two independent helpers of the quick closing: one packs the consignment flag with a date chosen
// by screen type, the other queries an area's conditions and hands one over only if the area
// leaves no choice.
TFecharVendaMovi01 FecharVendaRapido_Movi01(const std::string& pTipoTela, bool pConsignado, TDateTime pPedi01Data,
                                            TDateTime pDataHoje)
{
    TFecharVendaMovi01 m;
    m.Consignado = pConsignado;
    m.DataPedido = pTipoTela == cTipoTela_LocacaoLocacao ? pPedi01Data : pDataHoje;
    return m;
}

// pCondicao is written only on true; a failed open, no rows or two rows all answer false and leave
// the caller's values as they were.
bool Condicao_UnicaDaArea(TIBCQuery& pQuery, const std::string& pArea, TFecharVendaRapidoCondicao& pCondicao)
{
    bool unica = false;
    if (core::Sql_Abrir(pQuery,
                        "\r\n select c1.codarea, c1.condicao, c1.descr \r\n from cond01 c1 where (c1.codarea=:CODAREA)",
                        {{"CODAREA", pArea}}, true)) {
        unica = pQuery.RecordCount() == 1;
        if (unica) {
            pQuery.First();
            pCondicao.Condicao = Trim(pQuery.FieldByName("CONDICAO").AsString());
            pCondicao.Descricao = Trim(pQuery.FieldByName("DESCR").AsString());
        }
    }
    pQuery.Close();
    return unica;
}

} // namespace fechamento
