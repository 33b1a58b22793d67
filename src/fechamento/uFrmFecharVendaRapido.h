// uFrmFecharVendaRapido.h - the quick closing screen, made in place of the full one when the store closes sales
// quickly. Its payments and saving come with the quick closing work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fechamento {

class TFrmFecharVendaRapido : public TForm {
public:
    explicit TFrmFecharVendaRapido(TComponent* AOwner);
    ~TFrmFecharVendaRapido() override;

    std::string pForm_TipoTela;
    int vOperador_Tmp = 0;
};

extern TFrmFecharVendaRapido* FrmFecharVendaRapido;

} // namespace fechamento
