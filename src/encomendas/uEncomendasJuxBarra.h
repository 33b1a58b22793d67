// uEncomendasJuxBarra.h - the orders screen's tool bar without widgets (which buttons show, their widths and the
// open button's caption) and the release of a re-opened order's open mark when the screen is reset.
#pragma once
#include "plataforma/dados/ibc.h"
#include <array>
#include <cstddef>
#include <string>

namespace shell {
class TDmPedido;
}

namespace encomendas {

// The tool bar's controls in their left-to-right order.
enum class TBarraItem {
    TbNovo,
    Bevel2,
    TbExcluir,
    btnTabelaPreco,
    TbDevolucao,
    btnBrinde,
    btnUnificarPedido,
    btnDescProd,
    Bevel4,
    TbCancelar,
    BtnAbrirEncomenda,
    btnContratoImprimir,
    btnEncomendaImprimir,
    Bevel1,
    TbCadClie,
    Bevel3,
    btnSair,
};
inline constexpr std::size_t cBarraItens = std::size_t(TBarraItem::btnSair) + 1;

// The width a button takes on every refresh; 0 for a bevel, which keeps its own.
int EncomendasJux_BarraLargura(TBarraItem pItem);

// What the tool bar follows: the settings, the screen kind and the order on screen.
struct TBarraSituacao {
    bool Simplificada = false;     // Venda_HabilitarTelaSimplificada
    bool Reserva = false;          // kind "LocacaoReserva"
    bool TemItens = false;         // the list is not empty
    bool FarmaciaFiscal = false;   // EncomendasJux_FarmaciaFiscal
    bool TabelaDePrecos = false;   // Prod01UsarTabelaDePreco and Prod01UsarTabelaDePrecoNoCabecalho
    bool TrocaPermitida = false;   // EncomendasJux_TrocaPermitida
    bool Restaurante = false;      // store switch FrmRestaurante
    bool ComandaDefinida = false;  // a table tab (trimmed) is set
    bool BalcaoVisivel = false;    // the counter panel is up
    bool DescontoNoItem = false;   // store switch FrenteDeCaixa_DescontoNoItem
    bool EncomendaAbrir = false;   // parameter Encomenda_Abrir
    bool ImprimirPermitido = true; // false in the installations that never print from here
};

struct TBarraEstado {
    std::array<bool, cBarraItens> Visivel{};
    std::string AbrirLegenda;      // "Abrir encomenda" or "Abrir reserva"
    bool PnlLocacaoReserva = false;  // the event dates of the counter panel
    bool Visivel_(TBarraItem i) const { return Visivel[std::size_t(i)]; }
};

// A pharmacy's pre-sale on a fiscal station: no price tables on it.
bool EncomendasJux_FarmaciaFiscal(bool pFrmFarmacia, const std::string& pPossuiIf, bool pNFCe,
                                  const std::string& pTipoTela);
// The installations (company codes) whose screen never offers "Imprimir".
bool EncomendasJux_ImprimirPermitido(const std::string& pEmpresa);
// The merge button: a restaurant store, outside the reservation kind, with items or with a table tab set while the
// counter panel is hidden.
bool EncomendasJux_UnificarVisivel(const TBarraSituacao& pSituacao);
TBarraEstado EncomendasJux_Barra(const TBarraSituacao& pSituacao);

// The attempts of the reset at releasing the open mark before it gives up.
inline constexpr int cMarcaLiberarTentativas = 3;

// Clears the open mark of the re-opened order pPedido without ending the program on a failed write: tried up to
// pTentativas times; after each failure the stored order is read back, so a release whose commit answer was lost
// counts as done. True once the order shows no mark (or no longer exists).
bool EncomendasJux_MarcaLiberar(TIBCConnection& pBanco, shell::TDmPedido& pDmPedido, const std::string& pPedido,
                                int pTentativas = cMarcaLiberarTentativas);

// The message of a reset that gave up releasing pPedido.
std::string EncomendasJux_MarcaLiberarMensagem(const std::string& pPedido);

} // namespace encomendas
