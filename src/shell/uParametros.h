// uParametros.h - the company's named settings (vPar_ globals) with their defaults; loaded at start-up.
#pragma once
#include <string>

namespace shell {

} // namespace shell
