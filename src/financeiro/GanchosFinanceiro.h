// GanchosFinanceiro.h - what the services reach of the bank-files subsystem: the store accounts' web-service files.
#pragma once

namespace financeiro {

// Sets the services' hooks into this subsystem; once at start-up.
void Ganchos_Ligar();

} // namespace financeiro
