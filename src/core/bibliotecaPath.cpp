#include "core/bibliotecaPath.h"
