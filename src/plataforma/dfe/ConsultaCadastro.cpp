/*
 * Builds the XML query for a taxpayer register, sends it and turns the answer into plain strings.
 * ConsCad_Xml and RetConsCad_Ler only convert between values and XML, without any network use.
 * ConsultaCadastro_Enviar joins transport and reading around a request the caller has already
 * built, so a query takes two calls: first ConsCad_Xml, then ConsultaCadastro_Enviar with its
 * result.
 */
#include "plataforma/dfe/ConsultaCadastro.h"
#include "plataforma/dfe/Xml.h"
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

std::string ConsCad_Xml(const std::string& pUf, const std::string& pDocumento, bool pCnpj)
{
    pugi::xml_document doc;
    pugi::xml_node raiz = doc.append_child("ConsCad");
    raiz.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/nfe";
    raiz.append_attribute("versao") = "2.00";
    pugi::xml_node inf = raiz.append_child("infCons");
    inf.append_child("xServ").text() = "CONS-CAD";
    inf.append_child("UF").text() = pUf.c_str();
    inf.append_child(pCnpj ? "CNPJ" : "CPF").text() = pDocumento.c_str();
    return Xml_Gravar(doc);
}

TRetConsCad RetConsCad_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(pXml.data(), pXml.size()))
        throw ERespostaInvalida("A resposta da consulta cadastro não é um XML válido.");
    const pugi::xml_node ret = doc.document_element();
    const pugi::xml_node inf = Xml_Filho(ret, "infCons");
    // The root is compared by its local name, so a namespace prefix does not matter. A retConsCad
    // without an infCons is refused too.
    if (std::strcmp(Xml_NomeLocal(ret), "retConsCad") != 0 || !inf)
        throw ERespostaInvalida("A resposta não é de uma consulta cadastro.");
    TRetConsCad r;
    r.verAplic = Xml_Texto(inf, "verAplic");
    r.cStat = Xml_Texto(inf, "cStat");
    r.xMotivo = Xml_Texto(inf, "xMotivo");
    r.UF = Xml_Texto(inf, "UF");
    for (pugi::xml_node n = inf.first_child(); n; n = n.next_sibling()) {
        // Whitespace, comments and other elements between the entries are passed over. Without any
        // infCad the list stays empty, while cStat and xMotivo still carry the outcome.
        if (n.type() != pugi::node_element || std::strcmp(Xml_NomeLocal(n), "infCad") != 0)
            continue;
        TInfCad c;
        c.IE = Xml_Texto(n, "IE");
        c.CNPJ = Xml_Texto(n, "CNPJ");
        c.CPF = Xml_Texto(n, "CPF");
        c.UF = Xml_Texto(n, "UF");
        c.cSit = Xml_Texto(n, "cSit");
        c.xNome = Xml_Texto(n, "xNome");
        c.xFant = Xml_Texto(n, "xFant");
        const pugi::xml_node e = Xml_Filho(n, "ender");
        c.xLgr = Xml_Texto(e, "xLgr");
        c.nro = Xml_Texto(e, "nro");
        c.xCpl = Xml_Texto(e, "xCpl");
        c.xBairro = Xml_Texto(e, "xBairro");
        c.cMun = Xml_Texto(e, "cMun");
        c.xMun = Xml_Texto(e, "xMun");
        c.CEP = Xml_Texto(e, "CEP");
        r.infCad.push_back(std::move(c));
    }
    return r;
}

TRetConsCad ConsultaCadastro_Enviar(const TServicoDfe& pServico, const std::string& pXmlConsulta,
                                    std::string& pXmlRetorno)
{
    // Stored before it is read, so the caller keeps the raw answer when RetConsCad_Ler raises.
    pXmlRetorno = Soap12_Enviar(pServico, pXmlConsulta);
    return RetConsCad_Ler(pXmlRetorno);
}

} // namespace dfe
