// The orders subsystem's state: its forms, the discount and freight of the orders loaded, and the hooks the
// subsystems list sets.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "encomendas/uFrmAutoEscolaMarcarAula_ImprimirHorario.h"
#include "encomendas/uFrmCadListaPresente.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "encomendas/uFrmFecharEncomendasJux_Relatorio.h"
#include "encomendas/uFrmRelListaPresente.h"
#include "encomendas/uFrmVendasGeral.h"

namespace encomendas {

// Three of these, frmEncomendasJux, FrmCadListaPresente and FrmVendasGeral, are the variables the
// menu actions in RegistroEncomendas.cpp pass when they open their screens.
ESTADO_REGISTRAR("encomendas: residentes", FrmAutoEscolaMarcarAula, FrmCadListaPresente, frmEncomendasJux,
    FrmEncomendasJux_RelLocacao, FrmFecharEncomendasJux, FrmFecharEncomendasJux_Parcela, FrmVendasGeral);

// Kept as a group of its own, apart from the form variables above, as are the two report forms
// that follow.
ESTADO_REGISTRAR("encomendas: horários das aulas", FrmAutoEscolaMarcarAula_Imprimir);
ESTADO_REGISTRAR("encomendas: lista de presente", FrmRelListaPresente);
ESTADO_REGISTRAR("encomendas: relatório do pedido", FrmFecharEncomendasJux_Relatorio);

// Plain values rather than forms: the discount and freight of the loaded orders, together with
// vComanda.
ESTADO_REGISTRAR("encomendas: valores", vPedidosDesconto, vPedidosFrete, vComanda);

// The hooks object is registered whole, under one name.
ESTADO_REGISTRAR("encomendas: ganchos", EncomendasJuxGanchos);

} // namespace encomendas
