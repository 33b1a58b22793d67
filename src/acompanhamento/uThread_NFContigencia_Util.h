// uThread_NFContigencia_Util.h - starting and stopping the follow-up program's resend thread, each called with the
// main form on the user-interface thread.
#pragma once
#include "acompanhamento/uThread_NFContigencia.h"
#include "plataforma/vcl/Forms.h"

namespace acompanhamento {

// The one thread, or null.
extern TThread_NFContigencia* vThread_NFContigencia;

class TFrmAtualVud;

// What the thread reaches of the main form, its data modules and the office connection.
TNFContigenciaPrograma NFContigencia_DoFormulario(TFrmAtualVud& pForm);

// When the station issues NFC-e or the store sends NF-e here: the thread made, kept and started; called with the
// main form, the thread reaches it (NFContigencia_DoFormulario), else what NFContigencia_Programa holds.
void NFContigencia_Iniciar(TForm* pForm);
// Nothing with an expired or unknown certificate or a thread at work (tPlay); another thread is finished first;
// then NFContigencia_Iniciar.
void NFContigencia_Reiniciar(TForm* pForm);
// A thread neither ending nor ended is asked to end and finished.
void NFContigencia_Parar(TForm* pForm);
// The thread asked to end, waited for (the calls it queued to this thread served meanwhile), destroyed and cleared.
void NFContigencia_Finalizar(TForm* pForm);
// A thread at work (tPlay) starts its next cycle now instead of after its pause.
void NFContigencia_Acordar();

} // namespace acompanhamento
