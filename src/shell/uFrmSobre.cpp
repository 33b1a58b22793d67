// uFrmSobre.cpp
#include "shell/uFrmSobre.h"

namespace shell {

TfrmSobre* frmSobre = nullptr;

TfrmSobre::TfrmSobre(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSobre");
    Caption("Sobre...");
    Position(poScreenCenter);
}

TfrmSobre::~TfrmSobre()
{
    // A form that is not the current global leaves the pointer alone when destroyed.
    if (frmSobre == this)
        frmSobre = nullptr;
}

} // namespace shell
