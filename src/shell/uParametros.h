// uParametros.h - the company's named settings (vPar_ globals) with their defaults; loaded at start-up.
#pragma once
#include <string>

namespace shell {

extern bool vPar_DesabilitarValidacaoDeEAN;  // typed barcodes are not checked, only cleared of blanks

} // namespace shell
