// uCorrigeContasGravar.cpp
#include "financeiro/uCorrigeContasGravar.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/DataHora.h"
#include <algorithm>
#include <cstdio>

namespace financeiro {

// Reads the numbers of the instalments already settled for the sale, then looks each one up on the
// screen by ParcelaGravada, the number it is stored under, since PARCELA may have been edited. The
// first conflict in PARCELA order fills pRecusa and ends the check. An instalment stored as 002
// and renumbered to 003 is still found, and is refused with both numbers in the message.
bool CorrigeContas_RecebidasConferir(TIBCQuery& q, const TCorrigeContas& pConta, TCorrigeRecusa& pRecusa)
{
    if (!core::Sql_Abrir(q, "select PARCELA from RECE01 where (PEDIDO=:PEDIDO) and (coalesce(VL_PAGO, 0) <> 0)"
                            " order by PARCELA",
                         {{"PEDIDO", pConta.CSPEDI01.PEDIDO}}, true))
        return false;
    std::vector<std::string> recebidas;
    for (; !q.Eof(); q.Next())
        recebidas.push_back(q.FieldByName("PARCELA").AsString());
    // The numbers are already copied, so q is closed and free again whichever way the check ends.
    q.Close();
    for (const std::string& n : recebidas) {
        const auto p = std::find_if(pConta.csContasReceber.begin(), pConta.csContasReceber.end(),
                                    [&](const TCorrigeParcela& r) { return r.ParcelaGravada == n; });
        // This test comes first because the later ones read through p.
        if (p == pConta.csContasReceber.end())
            pRecusa = {"A parcela " + n + " já foi recebida e não pode ser apagada, verifique!", 500, 220,
                       TCorrigeCampo::Parcelas};
        else if (!p->Paga())
            pRecusa = {"A parcela " + n + " foi recebida depois que a venda foi carregada, carregue a venda de novo!",
                       500, 220, TCorrigeCampo::Parcelas};
        else if (p->PARCELA != n)
            pRecusa = {"A parcela " + n + " já foi recebida e não pode mudar de número (agora " + p->PARCELA +
                           "), verifique!",
                       500, 220, TCorrigeCampo::Parcelas};
        else
            continue;
        return false;
    }
    return true;
}

bool CorrigeContas_PesquisaAtualizar(TClientDataSet& pLista, const TCorrigeContas& pConta)
{
    const TCorrigeCabecalho& c = pConta.CSPEDI01;
    // An order number is required before the search, and nothing is edited until the row has been
    // found.
    if (pLista.IsEmpty() || c.PEDIDO.empty() || !pLista.Locate("Pedido", TValor(c.PEDIDO)))
        return false;
    const auto vendedor = std::find_if(pConta.cdsVendedor.begin(), pConta.cdsVendedor.end(),
                                       [&](const TCorrigeVendedor& v) { return v.Vendedor == c.VENDEDOR; });
    const THoraPartes h = DecodeTime(c.Hora);
    char hora[16];
    // Two digits for each part: 9 h 5 min 7 s becomes 09:05:07.
    std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    pLista.Edit();
    pLista.FieldByName("DATA").AsDateTime(c.DATA);
    pLista.FieldByName("HORA").AsString(std::string(hora));
    pLista.FieldByName("DESCONTO").AsCurrency(c.DESCONTO);
    pLista.FieldByName("LIGUIDO").AsCurrency(pConta.TotalPedido);
    pLista.FieldByName("VENDEDOR").AsString(c.VENDEDOR);
    // A seller missing from cdsVendedor blanks the name, so the previous seller's name does not
    // stay beside the new code.
    pLista.FieldByName("lkVend01Nome").AsString(vendedor != pConta.cdsVendedor.end() ? vendedor->NomeVend : "");
    pLista.FieldByName("CODFORN").AsString(c.CodFornNew);
    pLista.FieldByName("NOME").AsString(c.lkClie01_NomeNew);
    pLista.FieldByName("NUMNOTA").AsString(c.NUMNOTA);
    pLista.FieldByName("CONDICAO").AsString(c.CONDICAO);
    pLista.FieldByName("TPG").AsString(c.TPG);
    pLista.Post();
    return true;
}

} // namespace financeiro
