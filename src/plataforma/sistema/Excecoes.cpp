/*
 * Ends the current operation by throwing the silent EAbort exception.
 */
#include "plataforma/sistema/Excecoes.h"

void Abort()
{
    throw EAbort();
}
