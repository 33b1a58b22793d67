#include "core/bibliotecaArquivos.h"
