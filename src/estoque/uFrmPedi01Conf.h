// uFrmPedi01Conf.h - the goods conference "Conferência de Mercadorias" of orders by barcode; the dialog itself
// comes with the conference work: until then opening it tells the user so and answers false.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace estoque {

// The kind of conference; TpNda is "not set".
enum TFrmPedi01Conf_Tipo { Tp1, Tp2, Tp3, Tp3Confirma, Tp3ImportarPreTransf, Tp3ConfirmaPreTransf, Tp4, Tp5, Tp6, Tp9,
                           TpNda };

// The orders the last conference saved (the transfer an import created comes first).
extern std::vector<std::string> vPedi01Conf_PedidosGravados;

// Opens the conference of the order in the kind over the calling form; true when it ended with its OK.
bool Pedi01Conf_AbrirPedido(TForm* pChamadoPeloForm, const std::string& pPedido, TFrmPedi01Conf_Tipo pTipo);

} // namespace estoque
