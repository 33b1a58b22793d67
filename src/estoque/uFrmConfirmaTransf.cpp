// uFrmConfirmaTransf.cpp
#include "estoque/uFrmConfirmaTransf.h"

namespace estoque {

bool ConfirmaTransf_Abrir(TForm*, bool)
{
    return false;
}

} // namespace estoque
