// uFrmVendas_Conf.h - the sales check by tag "Placa de conferencia", shown by the main menu;
// its content comes with the sales work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace vendas {

class TfrmVendas_Conf : public TForm {
public:
    explicit TfrmVendas_Conf(TComponent* AOwner);
    ~TfrmVendas_Conf() override;
};

extern TfrmVendas_Conf* frmVendas_Conf;

} // namespace vendas
