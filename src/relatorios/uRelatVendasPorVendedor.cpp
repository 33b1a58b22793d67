// uRelatVendasPorVendedor.cpp
#include "relatorios/uRelatVendasPorVendedor.h"

namespace relatorios {

TRelatVendasPorVendedor* RelatVendasPorVendedor = nullptr;

TValor RelatVendasPorVendedor_PercDesc(Currency, Currency) { return {}; }
std::string RelatVendasPorVendedor_TipoDocDescCompl(const std::string&, const std::string&) { return {}; }
TColor RelatVendasPorVendedor_CorDaVenda(const TCorVendaEntrada&) { return clBlack; }
TColor RelatVendasPorVendedor_CorDoItem(const std::string&) { return clBlack; }
std::string RelatVendasPorVendedor_SqlTotais(TDateTime, TDateTime, const std::vector<int>&,
                                             const std::vector<std::string>&, const std::string&,
                                             const std::vector<std::string>&, core::TSqlParametros&)
{
    return {};
}

TRelatVendasPorVendedor::TRelatVendasPorVendedor(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatVendasPorVendedor");
}

TRelatVendasPorVendedor::~TRelatVendasPorVendedor()
{
    if (RelatVendasPorVendedor == this)
        RelatVendasPorVendedor = nullptr;
}

void TRelatVendasPorVendedor::FormCreate() {}
bool TRelatVendasPorVendedor::AbrirQVendasPorVendedor(const std::string&, const core::TSqlParametros&) { return false; }
bool TRelatVendasPorVendedor::AbrirTbDetalhes() { return false; }
bool TRelatVendasPorVendedor::AbrirQVendasPorVendedor_Totais(TDateTime, TDateTime, const std::vector<int>&,
                                                             const std::vector<std::string>&, const std::string&,
                                                             const std::vector<std::string>&)
{
    return false;
}
void TRelatVendasPorVendedor::MontarVendas() {}
void TRelatVendasPorVendedor::MontarTotais() {}

} // namespace relatorios
