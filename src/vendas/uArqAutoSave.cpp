// uArqAutoSave.cpp
#include "vendas/uArqAutoSave.h"

namespace vendas {

bool vArqAutoSave_PreVendaExiste = false;
bool vArqAutoSave_VendaExiste = false;

void ArqAutoSave_VerificarArquivos()
{
    vArqAutoSave_PreVendaExiste = false;
    vArqAutoSave_VendaExiste = false;
}

} // namespace vendas
