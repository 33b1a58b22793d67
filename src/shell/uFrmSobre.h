// uFrmSobre.h - the About form "Sobre..." of the tool-bar button;
// the system requirements it lists come with the main form's look.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TfrmSobre : public TForm {
public:
    explicit TfrmSobre(TComponent* AOwner);
    ~TfrmSobre() override;
};

extern TfrmSobre* frmSobre;

} // namespace shell
