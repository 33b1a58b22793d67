// uFrmVendas_Conf.cpp
#include "vendas/uFrmVendas_Conf.h"

namespace vendas {

TfrmVendas_Conf* frmVendas_Conf = nullptr;

TfrmVendas_Conf::TfrmVendas_Conf(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_Conf");
    Caption("Placa de conferencia");
    Position(poScreenCenter);
}

TfrmVendas_Conf::~TfrmVendas_Conf()
{
    if (frmVendas_Conf == this)
        frmVendas_Conf = nullptr;
}

} // namespace vendas
