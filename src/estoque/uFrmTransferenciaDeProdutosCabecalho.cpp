// uFrmTransferenciaDeProdutosCabecalho.cpp
#include "estoque/uFrmTransferenciaDeProdutosCabecalho.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"

namespace estoque {

// The result starts with every flag false and depends on the facts alone, so the screen can call
// this again after any change.
TTransfCampos TransferenciaCabecalho_Campos(const TTransfCamposFatos& f)
{
    TTransfCampos c;
    c.Principal = f.Editando;
    c.BotoesLoja = f.Editando;
    // One item in the list is enough to lock the origin, even on a new document, while the
    // destination stays open until goods are received there.
    c.Origem = !f.OrigemTravada && f.Editando && !f.TemItens;
    c.Destino = f.Editando && !f.Recebido;
    c.Natureza = f.Editando && f.Insercao;
    c.PedidoOrigemVisivel = f.Devolucao;
    // The source order stays visible on a return but closes once filled, and its search button
    // closes with it.
    c.PedidoOrigemEditavel = f.Editando && f.Devolucao && f.PedidoOrigemVazio;
    c.BtnPesquisaPedidos = c.PedidoOrigemVisivel && c.PedidoOrigemEditavel;
    c.VolumeQt = f.Editando;
    // With no volumes the detail is both closed and hidden, so the quantity, open during any edit,
    // is what brings it back.
    c.VolumeDetalhe = f.Editando && f.TemVolumes;
    c.VolumeVisivel = f.TemVolumes;
    c.Transportador = f.Editando;
    c.NFeVisivel = f.ModTransf && !Trim(f.ChaveNFe).empty();
    c.PedidoLoteVisivel = !Trim(f.PedidoLote).empty();
    return c;
}

bool TransferenciaCabecalho_OrigemTravada(const std::string& pEmpresa, bool pDireitoResumoDoDia)
{
    // A match at position 0 only, with case respected: "JUX SUL" locks the origin, "LOJA JUX" does
    // not.
    for (const char* p : {"JUX", "WZK", "QEZO", "ZWJ"})
        if (pEmpresa.rfind(p, 0) == 0)
            return true;
    return pDireitoResumoDoDia;
}

// Only pPedido is trimmed here, so the caller passes pTexto already trimmed. The document's own
// number is tested before the length, so it gets its own message even when short.
std::string TransferenciaCabecalho_PedidoOrigemRecusa(const std::string& pTexto, const std::string& pPedido)
{
    if (!pTexto.empty() && pTexto == Trim(pPedido))
        return "Não é possível preencher o \"Pedido de origem\"\r\ncom o mesmo numero do pedido aberto!";
    if (pTexto.size() >= 2 && pTexto.size() <= 9)
        return "O pedido tem que possuir 10 caracteres!";
    return "";
}

bool TransferenciaCabecalho_PedidoOrigemLocalizar(TIBCConnection& pBanco, const std::string& pPedido,
                                                  const std::string& pTipo, TPedidoOrigem& pOrigem)
{
    // Cleared before the read, so a failure or an empty result leaves nothing of an earlier order.
    // True with Achou false means that no order qualified.
    pOrigem = {};
    TIBCQuery q(pBanco);
    // The inner sum groups earlier returns by source order, product and size, and coalesce counts
    // a line never returned as 0. A line of 5 with 3 returned leaves 2 and qualifies the order;
    // with 5 returned it leaves 0. One open line is enough.
    const bool lido = core::Sql_Abrir(
        q,
        "select p.Pedido, p.Nf, p.PedidoImp, p.Nfe_Chave, p.Condicao, p.CodForn, p.Bruto, p.Desconto \r\n"
        "from Pedi01 p \r\n"
        "where (p.pedido=:PEDIDO)\r\n"
        "  and (p.Tipo in (:TIPOPEDIDO))\r\n"
        "  and exists (select m.pedido \r\n"
        "              from Movi01 m\r\n"
        "                   left join (select p2.PedidoOrigem, m2.CodProd, m2.Numero, sum(m2.Qtdade) as Qtdade\r\n"
        "                              from Pedi01 p2 inner join Movi01 m2 on m2.Pedido=p2.Pedido\r\n"
        "                              where (p2.Tipo=:TIPOORIGEM)\r\n"
        "                              group by p2.PedidoOrigem, m2.CodProd, m2.Numero) mv2\r\n"
        "                              on (mv2.PedidoOrigem=m.Pedido) and (mv2.CodProd=m.CodProd) and "
        "(mv2.Numero=m.Numero) \r\n"
        "              where (m.pedido=p.pedido) and ((m.Qtdade-coalesce(mv2.Qtdade, 0))>0) )\r\n",
        {{"PEDIDO", TValor(pPedido)}, {"TIPOPEDIDO", TValor(pTipo)}, {"TIPOORIGEM", TValor(pTipo)}});
    if (!lido)
        return false;
    if (!q.Eof()) {
        pOrigem.Achou = true;
        pOrigem.Pedido = q.FieldByName("Pedido").AsString();
        pOrigem.PedidoImp = Trim(q.FieldByName("PedidoImp").AsString());
        pOrigem.NfeChave = Trim(q.FieldByName("Nfe_Chave").AsString());
    }
    q.Close();
    return true;
}

bool TransferenciaCabecalho_VolumeEnterGrava(TCampoVolume pCampo, const std::string& pQuantidade,
                                             bool pPesoBrutoDisponivel, bool pPesoLiquidoDisponivel)
{
    // True saves, false moves on. A blank or non-numeric quantity counts as 0 and saves, since the
    // detail fields are closed without volumes; "3" moves on. The description and gross weight
    // save only when no later weight field is available.
    switch (pCampo) {
    case cvQuantidade:
        return StrToIntDef(Trim(pQuantidade), 0) == 0;
    case cvDescricao:
        return !pPesoBrutoDisponivel && !pPesoLiquidoDisponivel;
    case cvPesoBruto:
        return !pPesoLiquidoDisponivel;
    case cvPesoLiquido:
        return true;
    }
    return false;
}

} // namespace estoque
