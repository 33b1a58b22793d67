// uFrmWebConsCnpjCpf.h - company-register lookup host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace cadastros {

class TFrmWebConsCnpjCpf : public TForm {
public:
    explicit TFrmWebConsCnpjCpf(TComponent* AOwner);
    ~TFrmWebConsCnpjCpf() override;
};

extern TFrmWebConsCnpjCpf* FrmWebConsCnpjCpf;

} // namespace cadastros
