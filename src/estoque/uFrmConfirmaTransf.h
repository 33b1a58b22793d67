// uFrmConfirmaTransf.h - the transfer-control screen "Controle de transferências.".
#pragma once
#include "plataforma/vcl/Forms.h"

namespace estoque {

// Shows the transfer-control screen over the calling form; true when it was shown. pAviso: opened from the
// notice board, on the station's store, without the lot fields.
bool ConfirmaTransf_Abrir(TForm* pChamadoPeloForm, bool pAviso);

} // namespace estoque
