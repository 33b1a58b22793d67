#include "core/bibliotecaDisco.h"

namespace core {

TfrmBibliotecaDisco* frmBibliotecaDisco = nullptr;

TfrmBibliotecaDisco::TfrmBibliotecaDisco(TComponent* AOwner) : TForm(AOwner) { Caption("frmBibliotecaDisco"); }

} // namespace core
