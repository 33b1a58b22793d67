// GanchosFinanceiro.h - what the services reach of the bank-files subsystem: the store accounts' web-service files.
#pragma once
#include <functional>

class TForm;

namespace financeiro {

// The pharmacy benefit program's day closing after a cash closing (its consultation lists emptied and its file
// sent when the client program is there), set by the subsystems' list, which joins this subsystem to pharmacy.
extern std::function<void(TForm* pChamadoPeloForm)> FechaValores_EPharmaFechamentoDoDia;

// Sets the services' hooks into this subsystem; once at start-up.
void Ganchos_Ligar();

} // namespace financeiro
