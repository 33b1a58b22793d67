// uFrmMenuMDFeAdm.h - MDF-e administration; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfeadm {

class TFrmMenuMDFeAdm : public TForm {
public:
    explicit TFrmMenuMDFeAdm(TComponent* AOwner);
    ~TFrmMenuMDFeAdm() override;
};

extern TFrmMenuMDFeAdm* FrmMenuMDFeAdm;

} // namespace nfeadm
