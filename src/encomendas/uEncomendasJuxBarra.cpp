// uEncomendasJuxBarra.cpp
#include "encomendas/uEncomendasJuxBarra.h"
#include "core/bibliotecaDB.h"
#include "encomendas/uEncomendasJuxPedido.h"
#include "shell/uDmPedido.h"
#include <memory>

namespace encomendas {

// The default branch covers the four bevels, so a 0 means that the control's present width is to
// be left alone and not that it should be set to 0.
int EncomendasJux_BarraLargura(TBarraItem pItem)
{
    switch (pItem) {
    case TBarraItem::TbNovo: return 72;
    case TBarraItem::TbExcluir: return 73;
    case TBarraItem::btnTabelaPreco: return 110;
    case TBarraItem::TbDevolucao: return 72;
    case TBarraItem::btnBrinde: return 74;
    case TBarraItem::btnUnificarPedido: return 127;
    case TBarraItem::btnDescProd: return 72;
    case TBarraItem::TbCancelar: return 72;
    case TBarraItem::BtnAbrirEncomenda: return 100;
    case TBarraItem::btnContratoImprimir: return 72;
    case TBarraItem::btnEncomendaImprimir: return 60;
    case TBarraItem::TbCadClie: return 72;
    case TBarraItem::btnSair: return 66;
    default: return 0;
    }
}

bool EncomendasJux_FarmaciaFiscal(bool pFrmFarmacia, const std::string& pPossuiIf, bool pNFCe,
                                  const std::string& pTipoTela)
{
    return pFrmFarmacia && (pPossuiIf == "S" || pNFCe) && pTipoTela == shell::TipoTela_Encomenda;
}

// The codes are compared exactly, and the blank that ends "VX " is part of the code: pEmpresa has
// to arrive untrimmed for that entry to match.
bool EncomendasJux_ImprimirPermitido(const std::string& pEmpresa)
{
    for (const char* codigo : {"QOV", "JQX", "VX ", "QAVO"})
        if (pEmpresa == codigo)
            return false;
    return true;
}

bool EncomendasJux_UnificarVisivel(const TBarraSituacao& s)
{
    return !s.Reserva && s.Restaurante && (s.TemItens || (s.ComandaDefinida && !s.BalcaoVisivel));
}

// Follows from the situation alone, with nothing remembered between calls. With the default
// situation the bar shows TbCancelar, btnEncomendaImprimir, TbCadClie and btnSair with Bevel1 and
// Bevel3; once TemItens is set, the first two give way to TbNovo and TbExcluir.
TBarraEstado EncomendasJux_Barra(const TBarraSituacao& s)
{
    TBarraEstado e;
    auto v = [&e](TBarraItem i, bool visivel) { e.Visivel[std::size_t(i)] = visivel; };
    using I = TBarraItem;
    v(I::TbNovo, s.TemItens);
    v(I::TbExcluir, s.TemItens);
    v(I::btnBrinde, s.TemItens && !s.Reserva);
    v(I::btnTabelaPreco, s.TabelaDePrecos && !s.FarmaciaFiscal && !s.Simplificada);
    v(I::TbDevolucao, s.TrocaPermitida && !s.Reserva);
    v(I::btnUnificarPedido, EncomendasJux_UnificarVisivel(s));
    v(I::btnDescProd, !s.Simplificada && s.DescontoNoItem && s.TemItens);
    v(I::TbCancelar, !s.Simplificada && !s.TemItens);
    v(I::BtnAbrirEncomenda, !s.TemItens && s.EncomendaAbrir);
    v(I::btnEncomendaImprimir, !s.TemItens && s.ImprimirPermitido);
    v(I::btnContratoImprimir, s.Reserva);
    v(I::TbCadClie, true);
    v(I::Bevel3, true);
    v(I::btnSair, true);
    e.PnlLocacaoReserva = s.Reserva;
    e.AbrirLegenda = s.Reserva ? "Abrir reserva" : "Abrir encomenda";
    // The bevels are derived from the buttons already decided above. Every entry starts as false,
    // so moving these lines before the buttons they read would hide the bevels.
    v(I::Bevel2, e.Visivel_(I::TbNovo));
    v(I::Bevel4, e.Visivel_(I::TbExcluir) || e.Visivel_(I::btnTabelaPreco) || e.Visivel_(I::btnBrinde) ||
                     e.Visivel_(I::TbDevolucao) || e.Visivel_(I::btnDescProd));
    v(I::Bevel1, e.Visivel_(I::TbCancelar) || e.Visivel_(I::BtnAbrirEncomenda) ||
                     e.Visivel_(I::btnContratoImprimir) || e.Visivel_(I::btnEncomendaImprimir));
    return e;
}

// Each attempt is a write followed, unless it reports success, by a read of the stored mark. With
// 3 attempts there are at most 3 writes and 3 reads, one straight after the other. A pTentativas
// of 0 or less returns false without touching the order.
bool EncomendasJux_MarcaLiberar(TIBCConnection& pBanco, shell::TDmPedido& pDmPedido, const std::string& pPedido,
                                int pTentativas)
{
    TEncomendasJuxPedido pedidos(pBanco, pDmPedido);
    for (int i = 0; i < pTentativas; ++i) {
        try {
            if (pedidos.Marcar(pPedido, false, false))
                return true;
        } catch (const std::exception&) {
            // A lost link abandons the write with an abort: the read below tells whether it landed.
        }
        // The mark as stored: a read that fails counts as still marked.
        std::unique_ptr<TIBCQuery> q;
        // The read has its own try block, so that an exception here uses up one attempt instead of
        // leaving the function. The query is created anew in each round and freed at its end.
        try {
            if (core::Sql_QueryCriar(pBanco, q) &&
                core::Sql_Abrir(*q, " select desc2 from pedi01 where pedido=:PEDIDO", {{"PEDIDO", pPedido}}, true) &&
                (q->Eof() || q->FieldByName("desc2").IsNull()))
                return true;
        } catch (const std::exception&) {
            // Unread: tried again.
        }
    }
    return false;
}

std::string EncomendasJux_MarcaLiberarMensagem(const std::string& pPedido)
{
    return "Não foi possível liberar o pedido " + pPedido +
           " para os outros terminais.\r\nEle será liberado quando for aberto novamente.";
}

} // namespace encomendas
