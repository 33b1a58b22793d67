// uFrmConverterCat52.cpp
#include "fiscal/uFrmConverterCat52.h"

namespace fiscal {

TFrmConverterCat52* FrmConverterCat52 = nullptr;

TFrmConverterCat52::TFrmConverterCat52(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmConverterCat52");
    Caption("Converter Cat52 para Viva Nota (MA)");
    Position(poScreenCenter);
}

TFrmConverterCat52::~TFrmConverterCat52()
{
    if (FrmConverterCat52 == this)
        FrmConverterCat52 = nullptr;
}

} // namespace fiscal
