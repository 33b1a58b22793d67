// EtiquetaModelosEmbutidos.h - the ready-made EPL2 label models of some company profiles, built in memory each
// time the label screen opens, after the stored models. Their Id is negative (-1, and -2 for a profile's second
// model), so the model editor neither lists, changes nor stores them; they print like stored models.
#pragma once
#include "etiquetas/EtiquetaModelos.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <vector>

namespace etiquetas {

// The built-in models of the installation's company profile (estado::empresa), in chooser order, a date they
// print written into their field text as pDataHoje. None for a profile without them, nor for "ZKX" when the
// company name holds "ZOFRE". Their field texts carry tags already numbered with their label position.
std::vector<TEtiquetaModelo> EtiquetaModelosEmbutidos(TDateTime pDataHoje);

// Whether the label page hides its price choice for the installation's profile ("KQW", "KVQ").
bool EtiquetaModelosEmbutidos_OcultarPreco();

// The built-in models appended to the screen's model lists, after the stored ones.
void EtiquetaModelosEmbutidos_Instalar(TVirtualTable& pModelos, TVirtualTable& pItens, TDateTime pDataHoje);

} // namespace etiquetas
