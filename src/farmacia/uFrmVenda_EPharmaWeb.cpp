// uFrmVenda_EPharmaWeb.cpp
#include "farmacia/uFrmVenda_EPharmaWeb.h"

namespace farmacia {

TFrmVenda_EPharmaWeb* FrmVenda_EPharmaWeb = nullptr;

TFrmVenda_EPharmaWeb::TFrmVenda_EPharmaWeb(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVenda_EPharmaWeb");
    Caption("ePharma");
}

TFrmVenda_EPharmaWeb::~TFrmVenda_EPharmaWeb()
{
    if (FrmVenda_EPharmaWeb == this)
        FrmVenda_EPharmaWeb = nullptr;
}

} // namespace farmacia
