// uFrmFuncoesTEF_Msg.cpp
#include "pagamentos/uFrmFuncoesTEF_Msg.h"

namespace pagamentos {

TFrmFuncoesTEF_Msg* FrmFuncoesTEF_Msg = nullptr;

TFrmFuncoesTEF_Msg::TFrmFuncoesTEF_Msg(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFuncoesTEF_Msg");
    Caption("Mensagens diversas para TEF");
}

TFrmFuncoesTEF_Msg::~TFrmFuncoesTEF_Msg()
{
    if (FrmFuncoesTEF_Msg == this)
        FrmFuncoesTEF_Msg = nullptr;
}

} // namespace pagamentos
