// uFrmFuncoesTEF.cpp
#include "pagamentos/uFrmFuncoesTEF.h"
#include "shell/uLojaParametros.h"

namespace pagamentos {

bool Cappta_Iniciar()
{
    return !shell::Loja_TefApiCappta();
}

void Tef_MenuAdministrativo(TForm*)
{
}

} // namespace pagamentos
