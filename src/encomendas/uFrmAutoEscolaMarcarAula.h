// uFrmAutoEscolaMarcarAula.h - the practical-lesson booking screen; its content comes with the orders work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace encomendas {

class TFrmAutoEscolaMarcarAula : public TForm {
public:
    explicit TFrmAutoEscolaMarcarAula(TComponent* AOwner);
    ~TFrmAutoEscolaMarcarAula() override;
};

extern TFrmAutoEscolaMarcarAula* FrmAutoEscolaMarcarAula;

// Creates the lesson-booking screen, shows it modally over the calling form and releases it; true.
bool AutoEscolaMarcarAula_Abrir(TForm* pChamadoPeloForm);

} // namespace encomendas
