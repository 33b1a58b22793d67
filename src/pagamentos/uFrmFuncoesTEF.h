// uFrmFuncoesTEF.h - the Cappta TEF client of the stores that use it.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace pagamentos {

// When the station's store uses the Cappta client, creates and authenticates it; true when done or not used.
// The client is a Windows component that this system cannot load: a store that uses it gets false.
bool Cappta_Iniciar();

// The administrative function of the station's TEF kind, with its own messages. The TEF managers' menus come
// with the payments work: until then it does nothing.
void Tef_MenuAdministrativo(TForm* pForm);

} // namespace pagamentos
