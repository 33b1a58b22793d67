#include "plataforma/dfe/Danfe.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace Danfe_teste {

// The text of a receipt line without its tags.
std::string SemTags(const std::string& linha) { return std::regex_replace(linha, std::regex("</?[a-zA-Z]+>"), ""); }

size_t Caracteres(const std::string& t)
{
    size_t n = 0;
    for (unsigned char c : t)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace Danfe_teste

using namespace Danfe_teste;

// The additional information: ";" (how the layout's field carries a line break) and a line break start a line; a
// long piece is cut at its blanks to the width, no word broken unless it is longer than the width.
TEST(Danfce_Linhas, InformacaoAdicionalEmLinhasComPalavrasInteiras)
{
    dfe::TNFe n = NotaDeTeste_NFCe(1);
    const std::string longa(60, 'X');
    n.infAdic.infCpl = "PV 0112345;Vendedor: 1 - JOÃO;Valor aproximado dos tributos: R$ 1,23 Federal, R$ 2,34 "
                       "Estadual e R$ 0,00 Municipal. Fonte: IBPT;;Obrigado pela preferência, volte sempre\r\n" +
                       longa + "\r\n" + std::string(57, '-');
    const int colunas = 48;
    const std::vector<std::string> linhas = dfe::Danfce_Linhas(n, {}, colunas);
    size_t inicio = 0;
    while (inicio < linhas.size() && SemTags(linhas[inicio]) != "PV 0112345")
        ++inicio;
    ASSERT_LT(inicio, linhas.size()) << "no line of its own for the first piece";
    std::vector<std::string> fim;
    for (size_t i = inicio; i < linhas.size(); ++i)
        fim.push_back(SemTags(linhas[i]));
    const std::vector<std::string> esperadas = {
        "PV 0112345",
        "Vendedor: 1 - JOÃO",
        "Valor aproximado dos tributos: R$ 1,23 Federal,",
        "R$ 2,34 Estadual e R$ 0,00 Municipal. Fonte:",
        "IBPT",
        "Obrigado pela preferência, volte sempre",
        longa.substr(0, 48),
        longa.substr(48),
        std::string(48, '-'),
    };
    ASSERT_GE(fim.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(fim[i], esperadas[i]) << i;
    for (const std::string& l : fim)
        EXPECT_LE(Caracteres(l), size_t(colunas)) << l;
}
