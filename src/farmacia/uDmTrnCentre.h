// uDmTrnCentre.h - benefit program data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TDmTrnCentre : public TDataModule {
public:
    explicit TDmTrnCentre(TComponent* AOwner);
    ~TDmTrnCentre() override;

    // Annuls a benefit-program transaction left pending (its answer file left behind); true when nothing was
    // pending or it was annulled, false when the sales screen must not open. The program's exchange files
    // come with the pharmacy work: until then nothing is pending.
    bool AnularPendencia(TForm* pForm, TIBCQuery& pQuery);
};

extern TDmTrnCentre* DmTrnCentre;

} // namespace farmacia
