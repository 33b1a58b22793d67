// uCat52Importar.cpp
#include "fiscal/uCat52Importar.h"
#include "fiscal/bibliotecaEcf.h"

namespace fiscal {

std::atomic<bool> vCat52_Importando{false};

void Thread_Cat52ImportarTodos()
{
    Ecf_PastaFiscal(4);
}

} // namespace fiscal
