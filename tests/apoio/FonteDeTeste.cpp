#include "apoio/FonteDeTeste.h"
#include <cstdlib>

std::string Teste_PastaDoFonte()
{
    if (const char* s = std::getenv("MERVAN_SOURCE_DIR"); s && *s)
        return s;
    return MERVAN_FONTE_DOS_TESTES;
}
