// uFrmConverterCat52.h - the Cat52 file conversion "Converter Cat52 para Viva Nota (MA)";
// its content comes with the fiscal-printer work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFrmConverterCat52 : public TForm {
public:
    explicit TFrmConverterCat52(TComponent* AOwner);
    ~TFrmConverterCat52() override;
};

extern TFrmConverterCat52* FrmConverterCat52;

} // namespace fiscal
