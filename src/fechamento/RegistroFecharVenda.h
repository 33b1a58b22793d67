// RegistroFecharVenda.h - the sales screen's and the manual sale's side of the full closing's hand-over, set at the
// closing's registration.
#pragma once

namespace fechamento {

void FecharVenda_TelaDeVendasLigar();

} // namespace fechamento
