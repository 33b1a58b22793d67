#include "plataforma/dfe/Xml.h"
#include <cstring>

namespace dfe {

const char* Xml_NomeLocal(const pugi::xml_node& n)
{
    const char* nome = n.name();
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

pugi::xml_node Xml_Filho(const pugi::xml_node& pai, const char* local)
{
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && std::strcmp(Xml_NomeLocal(n), local) == 0)
            return n;
    return {};
}

pugi::xml_node Xml_Procurar(const pugi::xml_node& raiz, const char* local)
{
    return raiz.find_node([local](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::strcmp(Xml_NomeLocal(n), local) == 0;
    });
}

} // namespace dfe
