// uFrmVenda_EPharmaWeb.h - benefit program screen; made by its module when an operation needs it and freed when it ends.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TFrmVenda_EPharmaWeb : public TForm {
public:
    explicit TFrmVenda_EPharmaWeb(TComponent* AOwner);
    ~TFrmVenda_EPharmaWeb() override;
};

extern TFrmVenda_EPharmaWeb* FrmVenda_EPharmaWeb;

} // namespace farmacia
