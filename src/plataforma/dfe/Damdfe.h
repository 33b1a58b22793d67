// Damdfe.h - the printed forms of a cargo manifest: the DAMDFE (an A4 page, portrait or landscape, the key as a
// Code 128-C barcode, the documents carried running onto further pages) and the print of one of its events, as
// report pages.
#pragma once
#include "plataforma/dfe/ComponenteMDFe.h"
#include "plataforma/relatorios/QRPagina.h"
#include <string>

namespace dfe {

struct TDamdfeOpcoes {
    std::string Logo;       // picture file of the issuer; empty: none
    bool Paisagem = false;  // the landscape layout
};

TQRDocumento Damdfe_Documento(const TMDFe& m, const TDamdfeOpcoes& op);
// The event of the manifest with its answer (kind, sequence, protocol, registration time, the event's own fields).
TQRDocumento Damdfe_EventoDocumento(const TMDFe& m, const TEventoMDFe& e, const TRetEventoMDFe& r,
                                    const TDamdfeOpcoes& op);

} // namespace dfe
