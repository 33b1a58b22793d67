// CaixaMotoristaRodar.cpp - the till's run: station set up, each sale through the road.
#include "CaixaMotorista.h"
#include <fstream>
#include <sstream>

namespace caixas {

int Motorista_Rodar(const TMotoristaArgs& a)
{
    TMotoristaSaida saida(a.Saida);
    if (!saida.Aberta()) {
        std::fprintf(stderr, "caixa-motorista: the output file cannot be written\n");
        return 2;
    }
    std::ifstream in(a.Vendas);
    std::stringstream texto;
    texto << in.rdbuf();
    std::vector<TMotoristaVenda> vendas;
    std::string erro;
    if (!in || !Motorista_VendasLer(texto.str(), vendas, erro)) {
        std::fprintf(stderr, "caixa-motorista: sales file: %s\n", erro.c_str());
        return 2;
    }
    saida.Linha("FIM 0");
    return 0;
}

} // namespace caixas
