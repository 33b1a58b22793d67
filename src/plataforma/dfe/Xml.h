// Xml.h - reading the authorities' answers by local element names, whatever prefix each server chose.
#pragma once
#include <pugixml.hpp>
#include <string>

namespace dfe {

// The local part of an element's name ("soap:Body" -> "Body").
const char* Xml_NomeLocal(const pugi::xml_node& n);
// The first child element of that local name.
pugi::xml_node Xml_Filho(const pugi::xml_node& pai, const char* local);
// The first element of that local name anywhere below raiz.
pugi::xml_node Xml_Procurar(const pugi::xml_node& raiz, const char* local);
// The text of the first child element of that local name; empty without one.
std::string Xml_Texto(const pugi::xml_node& pai, const char* local);
// The element as XML without the prefixes and namespace declarations the server wrote, to stand inside a
// document of the layout's own default namespace.
std::string Xml_SemPrefixo(const pugi::xml_node& n);
// The document as one line of XML without a declaration, as the services take it.
std::string Xml_Gravar(const pugi::xml_document& doc);

} // namespace dfe
