// uFrmFuncoesTEF.h - the Cappta TEF client of the stores that use it.
#pragma once

namespace pagamentos {

// When the station's store uses the Cappta client, creates and authenticates it; true when done or not used.
// The client is a Windows component that this system cannot load: a store that uses it gets false.
bool Cappta_Iniciar();

} // namespace pagamentos
