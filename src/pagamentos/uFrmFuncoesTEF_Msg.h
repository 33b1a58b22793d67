// uFrmFuncoesTEF_Msg.h - TEF message screen; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace pagamentos {

class TFrmFuncoesTEF_Msg : public TForm {
public:
    explicit TFrmFuncoesTEF_Msg(TComponent* AOwner);
    ~TFrmFuncoesTEF_Msg() override;
};

extern TFrmFuncoesTEF_Msg* FrmFuncoesTEF_Msg;

} // namespace pagamentos
