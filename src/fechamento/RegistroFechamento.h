// RegistroFechamento.h - the closing subsystem hands the sales screen its closing screens.
#pragma once

namespace fechamento {

void Registrar();

} // namespace fechamento
