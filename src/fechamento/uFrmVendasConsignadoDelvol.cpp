// uFrmVendasConsignadoDelvol.cpp
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "core/bibliotecaDB.h"

namespace fechamento {

TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol = nullptr;

TFrmVendasConsignadoDelvol::TFrmVendasConsignadoDelvol(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasConsignadoDelvol");
    Caption("Devolver consignado");
    Position(poScreenCenter);
    KeyPreview(true);
    cdsPedi01.CriarComCampos({{"Pedido", ftString, 10},
                              {"CodForn", ftString, 10},
                              {"lkClie01_Nome", ftString, 60},
                              {"Vendedor", ftString, 10},
                              {"lkVend01Nome", ftString, 60}});
    cdsMovi01Vender.CriarComCampos({{"Pedido", ftString, 10},
                                    {"lkCodigo", ftString, 8},
                                    {"CodProd", ftString, 5},
                                    {"Numero", ftString, 3},
                                    {"QtdadeSol", ftFloat}});
}

TFrmVendasConsignadoDelvol::~TFrmVendasConsignadoDelvol()
{
    if (FrmVendasConsignadoDelvol == this)
        FrmVendasConsignadoDelvol = nullptr;
}

void TFrmVendasConsignadoDelvol::ConsignadoConcluirFim() {}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirSalvar(TIBCQuery& pQuery, const std::string& pPedido)
{
    (void)pPedido;
    if (vPedido.empty())
        return true;
    // Settled by this sale: no longer an open consignment of the customer.
    return core::Sql_Executar(pQuery, "update PEDI01 set CODACES='F' where PEDIDO=:PEDIDO",
                              {{"PEDIDO", vPedido}}, true, true);
}

} // namespace fechamento
