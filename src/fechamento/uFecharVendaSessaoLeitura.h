// uFecharVendaSessaoLeitura.h - the full closing's controls and the values it keeps beside them read into the
// sale's session and into the save's and the slips' values at OK. Only values move here: the rules are the
// session's, and what the sales screen behind the closing holds comes in as TFecharVendaTelaVendas.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaSessao.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include <string>
#include <vector>

namespace fechamento {

// What the sales screen behind the closing tells the OK road (read by the closing from that screen).
struct TFecharVendaTelaVendas {
    bool Aberta = false;                     // the sales screen is open behind the closing
    std::string TipoTela;                    // its screen kind, the closing's caller
    std::string PedidoConsignadoDelvolver;   // the consignment returned with this sale, empty when none
};

// The session's header from the controls, the kept values and the station's store.
void FecharVendaSessao_Ler(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                           const TFecharVendaTelaVendas& v, TFecharVendaSessao& s);
// The save's values that are the screen's own (rental, commission, slip number, the loaded order's table and
// date, the discount's user); the writers of the vouchers, the bonus and the card are the form's to add.
void FecharVendaSessao_CabecalhoDaTela(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                       const TFecharVendaTelaVendas& v, TFecharVendaCabecalho& g);
// The local quotation slip's header of the saved order.
TFecharVendaOrcamento FecharVendaSessao_Orcamento(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                                  const std::string& pPedido);

// What the installments window is given before it shows, from the session and the closing's fields.
struct TFecharVendaParcelasEntrada {
    bool Recalcular = false;                 // document, condition or discount changed since the last showing
    std::string Pedido, CodClie, CodCondicao, CondicaoDescricao;
    std::string TipoDocCodigo, TipoDocDescricao;
    int TipoDocTpDoc = 0;
    Currency TotalLiquido;
    Currency CreditoTroca, ConcedidoAuto, Clie01VlConcedido;
    int Cond01Pagto = 1;
    std::array<int, 17> Cond01Int{};
    std::string TipoTela;
    int DocIndice = -1;
    std::string TipoDocTroca_Codigo;
    std::vector<std::string> PickListDocumentos;
    TTiposDoc TiposDoc;
    Currency TotalVlBonusPoProd01;
    bool QtCartaoPodeAlterar = false;
    bool CrediarioPodeVender = true;
    std::string CrediariolistCampoBranco;
};
// The window's values for this showing; the document, condition and discount are kept in e as the last shown.
TFecharVendaParcelasEntrada FecharVendaSessao_ParcelasEntrada(const TFecharVendaControles& c,
                                                              TFecharVendaCamposEstado& e,
                                                              const TFecharVendaSessao& s);

} // namespace fechamento
