// uRelatFechaCaixa.h - cash report host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TRelatFechaCaixa : public TForm {
public:
    explicit TRelatFechaCaixa(TComponent* AOwner);
    ~TRelatFechaCaixa() override;
};

extern TRelatFechaCaixa* RelatFechaCaixa;

} // namespace relatorios
