// uConfirmaTransfRegras.h - what the transfer-control screen decides without a widget: the statements of its two
// lists and their items, the colours of how much of a transfer arrived, the reception row of an item received
// whole or counted, and the refusal of a user held to another store.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Graphics.h"
#include "shell/uDmPedido.h"
#include <string>

namespace estoque {

// The two pages: transfers still to receive ("Em Aberto") and those received ("Baixada(s)").
enum TConfirmaTransfModo { ctAberto = 0, ctBaixado = 1 };

// What a list is searched by: structured values, bound into the statement.
struct TConfirmaTransfFiltro {
    TConfirmaTransfModo Modo = ctAberto;
    TDateTime Data1 = 0, Data2 = 0;  // open: from Data1 on (0 = any date); received: Data1 to Data2
    std::string LojaOrigem;          // empty: every store
    std::string LojaDestino;
    std::string Pedido;              // the order field's text; empty: any
    bool PorControle = false;        // the field holds the control number, not the order
};

// The list's statement on PEDI01 p: transfers with at least one row "3", to the destination store; the open ones
// also carry lkMovi01QtdadeT3 and lkMovi01QtdadeT4 (received, each product and size at most what was sent).
std::string ConfirmaTransf_SqlLista(const TConfirmaTransfFiltro& pFiltro, core::TSqlParametros& pParametros);

// The items of one transfer (:PEDIDO): its rows "3" for the open page, "4" for the received one, with the product's
// description and reference, by product and size; the open ones with QtdadeT4, what arrived of that product and size.
std::string ConfirmaTransf_SqlItens(TConfirmaTransfModo pModo);

// The refusal of a user held to the store of USUARIO.LOJA at a station of another store.
std::string ConfirmaTransf_MsgOutraLoja(const std::string& pLojaUsuario, const std::string& pLojaEstacao);

// The cell colour of what arrived against what was sent ("Pendente" white, "Parcial", "Atendido"); white in the
// whole-transfer mode.
TColor ConfirmaTransf_Cor(bool pPorItem, double pRecebido, double pEnviado);

// An item's value for a part of its quantity: value / quantity x part, to 2 decimals; 0 for an item without
// quantity.
double ConfirmaTransf_Proporcional(double pValor, double pQtdadeItem, double pQtdadeParte);

// The row "4" of an item "3" received at the destination store: entry CFOP, the working date, the destination's
// stock before it in Custo, the destination lot; no item number, origin order, price table, promotion nor
// discount kind.
shell::TMovi01Item ConfirmaTransf_LinhaEntrada(const shell::TMovi01Item& pSaida, const std::string& pLojaDestino,
                                               TDateTime pDataHoje, double pEstoqueDestino,
                                               const std::string& pIdLoteDestino);
// The same for a counted part of it: the quantities are the count, the bases and the other charges prorated, the
// tax values recomputed from the prorated bases and the item's rates.
shell::TMovi01Item ConfirmaTransf_LinhaConferida(const shell::TMovi01Item& pSaida, double pQtdadeConf,
                                                 const std::string& pLojaDestino, TDateTime pDataHoje,
                                                 double pEstoqueDestino, const std::string& pIdLoteDestino);

} // namespace estoque
