// uFrmProd01Avisos.cpp
#include "shell/uFrmProd01Avisos.h"

namespace shell {

TFrmProd01Avisos::TFrmProd01Avisos(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProd01Avisos");
}

void TFrmProd01Avisos::Abrir(TForm*, TFrmProd01Avisos_Modo)
{
}

} // namespace shell
