// uNFContigencia.h - the contingency handling of the fiscal documents, started at the main form's first
// activation and stopped at its close.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfe {

// Starts the follow-up program when the station issues NFC-e and it does not run yet. The follow-up program's
// start comes with the NF-e issuing work; until then nothing is started.
void NFContigencia_Iniciar(TForm* pForm);
// Stops a running contingency thread and, with pAguardar, waits for it; none runs in process.
void NFContigencia_Finalizar(TForm* pForm, bool pAguardar);
// Asks the in-process contingency thread to stop and waits for it; none runs in process yet.
void NFContigencia_Parar(TForm* pForm);
// Takes contingency handling up again after a sale unless the store's certificate is missing or expired; the
// resending belongs to the follow-up program meanwhile.
void NFContigencia_Reiniciar(TForm* pForm);

} // namespace nfe
