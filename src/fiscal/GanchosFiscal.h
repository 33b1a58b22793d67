// GanchosFiscal.h - what the core reaches of the fiscal subsystem: the support telephone and the text printer.
#pragma once

namespace fiscal {

// Sets the core's hooks into this subsystem; once at start-up.
void Ganchos_Ligar();

} // namespace fiscal
