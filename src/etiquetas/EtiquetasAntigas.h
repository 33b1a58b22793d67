// EtiquetasAntigas.h - the bytes of each printer-language layout of the older barcode-label screen, with its
// repetitions and the reads it needs, in the printer's Windows-1252: what the screen's layout hook answers.
#pragma once
#include "etiquetas/EtiquetaAntigaDados.h"
#include "plataforma/dados/fd.h"
#include <string>

namespace etiquetas {

// The layout's whole bytes, reading colour, stock rows and supplier through pConexao; "" when nothing prints.
// Throws EDatabaseError when a read cannot be run, and Exception for a layout written once per label asked for
// more than 9999 labels.
std::string EtiquetasAntigas_Montar(TFDConnection& pConexao, TEtiquetaAntigaLayout pLayout,
                                    const TEtiquetaAntigaDados& d);
// The same on the main data module's connection: the function set as EtiquetaAntiga_Layout.
std::string EtiquetasAntigas_Layout(TEtiquetaAntigaLayout pLayout, const TEtiquetaAntigaDados& d);

} // namespace etiquetas
