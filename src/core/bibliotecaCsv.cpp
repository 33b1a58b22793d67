// bibliotecaCsv.cpp
#include "core/bibliotecaCsv.h"

namespace core {

bool WhatsApp_AbreConversa(const std::string&, const std::string&)
{
    return false;
}

} // namespace core
