// uDMMasterClie01.h - customer data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace cadastros {

class TDMMasterClie01 : public TDataModule {
public:
    explicit TDMMasterClie01(TComponent* AOwner);
    ~TDMMasterClie01() override;

    // The dependant kinds the start-up fills once; the list comes with the customer screens.
    void PreencheTableTipoDep();
};

extern TDMMasterClie01* DMMasterClie01;

} // namespace cadastros
