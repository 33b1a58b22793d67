// EsquemasNFe.h - a text checked against one of the public NF-e schemas kept in tests/fakes/esquemas (copies of
// the tax authorities' files), with xmllint.
#pragma once
#include "apoio/FonteDeTeste.h"
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Empty when the XML is valid by the schema (a file name of tests/fakes/esquemas/nfe-4.00, or of the layout's folder
// given: "mdfe-3.00"); otherwise xmllint's findings. pasta is a temporary folder of the test.
inline std::string EsquemaNFe_Validar(const std::string& pasta, const std::string& esquema, const std::string& xml,
                                      const std::string& leiaute = "nfe-4.00")
{
    const std::string arquivo = pasta + "/validar.xml", saida = pasta + "/validar.txt";
    std::ofstream(arquivo, std::ios::binary) << xml;
    const std::string xsd = Teste_PastaDoFonte() + "/tests/fakes/esquemas/" + leiaute + "/" + esquema;
    const int rc = std::system(("xmllint --noout --schema '" + xsd + "' '" + arquivo + "' > '" + saida + "' 2>&1").c_str());
    if (rc == 0)
        return "";
    std::ifstream f(saida);
    std::stringstream s;
    s << f.rdbuf();
    return s.str().empty() ? "xmllint falhou" : s.str();
}
