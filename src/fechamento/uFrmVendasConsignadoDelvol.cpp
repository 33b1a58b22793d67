// uFrmVendasConsignadoDelvol.cpp
#include "fechamento/uFrmVendasConsignadoDelvol.h"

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

} // namespace fechamento
