// LigacoesCaldrivo.h - what the subsystems read of Caldrivo's main form, which only the program block sees both
// of: set once the subsystems are registered. The tests of the registered program call it as the program does.
#pragma once

namespace caldrivo {

void FormPrincipal_Ligar();

} // namespace caldrivo
