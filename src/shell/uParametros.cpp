#include "shell/uParametros.h"

namespace shell {

} // namespace shell
