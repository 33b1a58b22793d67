// The sales screen's state: its form and dialogs, the recovery files' waiting flags, the orders loaded into the
// sale, and the hooks the levels above set.
#include "EstadoDeTeste.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/ufrmOrcamentosAbertos.h"

namespace {

using namespace vendas;

const bool g_vendas = EstadoDeTeste_Guardar("vendas",
    EstadoDeTeste_Copias(frmVendas, frmOrcamentosAbertos,
        vArqAutoSave_PreVendaPendente, vArqAutoSave_FrenteDeCaixaPendente, vPedidosCarregados,
        vPedidosCarregadosDesconto, vPedidosCarregadosFrete, VendasGanchos(), VendasFechamento(), vVetorCondicoes));

const bool g_vendaManual = EstadoDeTeste_Guardar("vendas_venda_manual",
    EstadoDeTeste_Copias(FrmVendaManual, VendaManualGanchos()));

} // namespace
