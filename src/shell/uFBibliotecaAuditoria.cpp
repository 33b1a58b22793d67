// uFBibliotecaAuditoria.cpp
#include "shell/uFBibliotecaAuditoria.h"

namespace shell {

TFBibliotecaAuditoria* FBibliotecaAuditoria = nullptr;

TFBibliotecaAuditoria::TFBibliotecaAuditoria(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaAuditoria");
}

TFBibliotecaAuditoria::~TFBibliotecaAuditoria()
{
    if (FBibliotecaAuditoria == this)
        FBibliotecaAuditoria = nullptr;
}

} // namespace shell
