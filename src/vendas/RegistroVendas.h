// RegistroVendas.h - what the sales subsystem hands to the program layer at start (shell::Registro()).
#pragma once
#include "cadastros/uFrmConsultaPedidos.h"

namespace vendas {

// The gift receipt of an order consulted in the registers subsystem (its hook): the items offered, the quantities
// chosen, then printed; the list is reset and the dialog destroyed in any case.
void CupomPresenteDoPedido(TForm* pDono, const cadastros::TConsultaPedidosPresente& pPresente);

// Registers its menu actions, resident screens and the check of the auto-saved sales.
void Registrar();

} // namespace vendas
