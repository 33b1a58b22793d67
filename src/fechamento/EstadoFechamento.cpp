// The sale closing subsystem's state: the closing screens and the consignment return.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fechamento/ufrmFecharDevolucao.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFrmParcelasDaVenda_MsgNsuNDoc.h"
#include "fechamento/uFrmVendasClie01Promo.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"

namespace fechamento {

ESTADO_REGISTRAR("fechamento: residentes", FrmFecharVendaRapido, FrmVendasConsignadoDelvol, frmFecharDevolucao,
    frmFecharVenda, frmParcelasDaVenda, FrmParcelasDaVenda_MsgNsuNDoc, FrmVendasClie01Promo);

// What the sale closing keeps between its presses of OK and its openings.
ESTADO_REGISTRAR("fechamento: fechamento de venda", vFecharVenda, vNumDocFiscal, vTrocaNoCupom, CupomItensRegistrados,
    EtapaPagamentoCupom, TefImpressaoCancelada);

// What the registration lends the plain units: the discount prompts and the consignment's settlement.
ESTADO_REGISTRAR("fechamento: ganchos", FecharVenda_AutorizacaoTelas, FecharVenda_ConsignadoConcluirSalvar);
// The sales screen's side of the quick closing's hand-over.
ESTADO_REGISTRAR("fechamento: tela de vendas do fechamento rapido", FecharVendaRapido_TelaDeVendas);
// The sales screen's and the manual sale's side of the full closing's hand-over.
ESTADO_REGISTRAR("fechamento: tela de vendas do fechamento", FecharVenda_TelaDeVendas);

} // namespace fechamento
