// EtiquetaImprimirTela.h - the print buttons of the label page: their checks, the print through the chosen model
// or on A4 sheets, and the question that empties the list once the labels came out right.
#pragma once

namespace etiquetas {

class TFrmEtiquetaDeCodigoDeBarras_Novo;

// "&Imprimir": the list through the chosen model to the station's label printer.
void EtiquetaImprimirTela_Imprimir(TFrmEtiquetaDeCodigoDeBarras_Novo& pTela);
// "A4 Im&primir": the list on A4 sheets in the report preview.
void EtiquetaImprimirTela_ImprimirA4(TFrmEtiquetaDeCodigoDeBarras_Novo& pTela);

} // namespace etiquetas
