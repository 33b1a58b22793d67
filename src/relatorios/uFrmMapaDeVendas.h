// uFrmMapaDeVendas.h - the salesmen's sales map "Mapa de vendas" (it reads vRelatorioTipo);
// its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TfrmMapaDeVendas : public TForm {
public:
    explicit TfrmMapaDeVendas(TComponent* AOwner);
    ~TfrmMapaDeVendas() override;
};

extern TfrmMapaDeVendas* frmMapaDeVendas;

} // namespace relatorios
