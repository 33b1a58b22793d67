// RegistroFecharVendaRapido.h - the sales screen's side of the quick closing's hand-over, set at the closing's
// registration.
#pragma once

namespace fechamento {

void FecharVendaRapido_TelaDeVendasLigar();

} // namespace fechamento
