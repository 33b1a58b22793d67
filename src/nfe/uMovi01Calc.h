// uMovi01Calc.h - tax rules of one sale item: stateless, item by item.
#pragma once
#include <string>

namespace nfe {

// True when the code after the origin digit needs a CEST ("060", "0500" ...).
bool Movi01Calc_CstExigeCest(std::string cstComOrigem);

} // namespace nfe
