#include "nfe/uMovi01Calc.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace nfe {

bool Movi01Calc_CstExigeCest(std::string cstComOrigem)
{
    if (cstComOrigem.size() < 2)
        return false;
    static constexpr std::array<std::string_view, 10> kExigem{"10", "30", "60", "70", "90",
                                                              "201", "202", "203", "500", "900"};
    const std::string_view codigo = std::string_view(cstComOrigem).substr(1);
    return std::find(kExigem.begin(), kExigem.end(), codigo) != kExigem.end();
}

} // namespace nfe
