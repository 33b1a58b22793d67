// uFrmWebConsCnpjCpf.cpp
#include "cadastros/uFrmWebConsCnpjCpf.h"

namespace cadastros {

// Holds the lookup form's global pointer and lifetime: the constructor only names the form, and
// the destructor clears the pointer if it still refers to that instance.
TFrmWebConsCnpjCpf* FrmWebConsCnpjCpf = nullptr;

TFrmWebConsCnpjCpf::TFrmWebConsCnpjCpf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmWebConsCnpjCpf");
    Caption("Consulta CNPJ/CPF (Receita Fazenda)");
}

TFrmWebConsCnpjCpf::~TFrmWebConsCnpjCpf()
{
    if (FrmWebConsCnpjCpf == this)
        FrmWebConsCnpjCpf = nullptr;
}

} // namespace cadastros
