// EtiquetasArgox.h - the older barcode-label screen's layouts in the record format of the "Argox" printers
// (PPLA / DPL) and its one ZPL layout. Texts of CR LF lines like those of EtiquetasEPL.h.
#pragma once
#include "etiquetas/EtiquetasEPL.h"
#include "plataforma/dados/fd.h"
#include <string>

namespace etiquetas {

// STX (byte 2) followed by L: starts a label format.
std::string EtiquetaArgox_Inicio();
// A record: its 15-character header, then the data, which loses its line breaks.
std::string EtiquetaArgox_Registro(const std::string& pCabecalho, const std::string& pDado);

// The Argox group's layout is chosen by the company: the KWQ layout, the ZIVRA one (name beginning "ZIVRA" or
// profile "VQZ") or the general one. Read from EmpresaPerfil.h.
enum class TEtiquetaArgoxLayout { Geral, Zivra, KWQ };
TEtiquetaArgoxLayout EtiquetaArgox_Layout();
// ZIVRA and VQZ print three across, so the quantity given becomes a third, rounded up.
bool EtiquetaArgox_PorTerco();

// The whole ImprimeArgox stream: start, the chosen layout, the Q line from d.Quantidade (a third for ZIVRA /
// VQZ) and "E". KWQ prints the 5-character code in its bars, the others code-and-grade.
std::string EtiquetaArgox_Imprime(const TEtiquetaAntigaDados& d);

// The three layouts alone, without start, Q nor E.
std::string EtiquetaArgox_Geral(const TEtiquetaAntigaDados& d);
std::string EtiquetaArgox_Zivra(const TEtiquetaAntigaDados& d);
std::string EtiquetaArgox_KWQ(const TEtiquetaAntigaDados& d);

// One ZWJ format (start to "E"); the print writes it N times.
std::string EtiquetaArgox_ZWJ(const TEtiquetaAntigaDados& d);

// The supplier's name of the product (the first 5 characters of code-and-grade), "" without one. Throws
// EDatabaseError when the query cannot be run.
std::string EtiquetaZPL_Fornecedor(TFDConnection& pConexao, const std::string& pCodigoEGrade);
// One "XW " label in ZPL (field data loses "^", "~" and line breaks, which would start commands), with the supplier's name read for it; the print writes it N times. Under "Não Imprime
// Preço" the promotional price is printed, as the layout has always done.
std::string EtiquetaZPL_XW(const TEtiquetaAntigaDados& d, const std::string& pFornecedor);

} // namespace etiquetas
