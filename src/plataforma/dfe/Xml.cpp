#include "plataforma/dfe/Xml.h"
#include <cstring>
#include <sstream>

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

std::string Xml_Texto(const pugi::xml_node& pai, const char* local)
{
    return Xml_Filho(pai, local).text().get();
}

namespace {

void Copiar(const pugi::xml_node& de, pugi::xml_node para)
{
    for (pugi::xml_attribute a = de.first_attribute(); a; a = a.next_attribute()) {
        const std::string nome = a.name();
        if (nome != "xmlns" && nome.rfind("xmlns:", 0) != 0)
            para.append_attribute(a.name()) = a.value();
    }
    for (pugi::xml_node f = de.first_child(); f; f = f.next_sibling()) {
        if (f.type() == pugi::node_element)
            Copiar(f, para.append_child(Xml_NomeLocal(f)));
        else if (f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata)
            para.append_child(pugi::node_pcdata).set_value(f.value());
    }
}

} // namespace

std::string Xml_SemPrefixo(const pugi::xml_node& n)
{
    pugi::xml_document d;
    Copiar(n, d.append_child(Xml_NomeLocal(n)));
    std::ostringstream s;
    d.document_element().print(s, "", pugi::format_raw);
    return s.str();
}

std::string Xml_Gravar(const pugi::xml_document& doc)
{
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    return s.str();
}

} // namespace dfe
