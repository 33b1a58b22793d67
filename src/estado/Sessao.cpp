#include "estado/Sessao.h"

namespace estado {

TSessao sessao;

} // namespace estado
