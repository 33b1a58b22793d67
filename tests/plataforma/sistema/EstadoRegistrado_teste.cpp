#include "plataforma/sistema/EstadoRegistrado.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace estado_registrado_teste {

extern int vNumero;
extern std::string vTexto;
std::vector<int>& Lista();
// Defined nowhere: a global of a unit this program does not link.
extern int vDeOutraUnidade;

ESTADO_REGISTRAR("teste: registrado", vNumero, vTexto, Lista, vDeOutraUnidade);

int vNumero = 1;
std::string vTexto = "antes";
std::vector<int>& Lista()
{
    static std::vector<int> lista{1};
    return lista;
}

} // namespace estado_registrado_teste

namespace {

using namespace estado_registrado_teste;

const TParteDeEstado& Parte(const std::string& nome)
{
    const auto& partes = EstadoRegistrado_Partes();
    const auto p = std::find_if(partes.begin(), partes.end(), [&](const TParteDeEstado& x) { return x.nome == nome; });
    EXPECT_NE(p, partes.end()) << nome;
    return *p;
}

// The names as the line writes them; the variables and what the accessor answers come back; the global of a unit
// not linked is left out, and linking this program did not need it.
TEST(EstadoRegistrado, CopiasVoltamEOGlobalDeUnidadeNaoLigadaFicaDeFora)
{
    const TParteDeEstado& parte = Parte("teste: registrado");
    EXPECT_EQ(parte.cobertos, (std::vector<std::string>{"vNumero", "vTexto", "Lista", "vDeOutraUnidade"}));
    EXPECT_NE(parte.arquivo.find("EstadoRegistrado_teste.cpp"), std::string::npos);
    EXPECT_EQ(&vDeOutraUnidade, nullptr);

    const auto restaurar = parte.guarda();
    ASSERT_TRUE(restaurar);
    vNumero = 2;
    vTexto = "depois";
    Lista().push_back(2);
    restaurar();
    EXPECT_EQ(vNumero, 1);
    EXPECT_EQ(vTexto, "antes");
    EXPECT_EQ(Lista(), std::vector<int>{1});
}

} // namespace
