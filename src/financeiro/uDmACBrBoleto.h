// uDmACBrBoleto.h - boleto and bank-file data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TDmACBrBoleto : public TDataModule {
public:
    explicit TDmACBrBoleto(TComponent* AOwner);
    ~TDmACBrBoleto() override;
};

extern TDmACBrBoleto* DmACBrBoleto;

} // namespace financeiro
