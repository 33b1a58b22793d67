// Json.h - reading the members of a service's JSON answer.
#pragma once
#include <optional>
#include <string>

namespace web {

// A member read as text: a string as it is, a number or a Boolean as written; nothing when it is missing,
// null, an object or an array.
template <class TJson>
std::optional<std::string> Json_Texto(const TJson& pObjeto, const char* pMembro)
{
    const auto it = pObjeto.find(pMembro);
    if (it == pObjeto.end() || !(it->is_string() || it->is_number() || it->is_boolean()))
        return std::nullopt;
    return it->is_string() ? it->template get<std::string>() : it->dump();
}

} // namespace web
