// uFBibliotecaEcf.cpp
#include "fiscal/uFBibliotecaEcf.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"

namespace fiscal {

TFBibliotecaEcf* FBibliotecaEcf = nullptr;

TFBibliotecaEcf::TFBibliotecaEcf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf");
}

TFBibliotecaEcf::~TFBibliotecaEcf()
{
    if (FBibliotecaEcf == this)
        FBibliotecaEcf = nullptr;
}

std::string SoftwareHouse_Telefone()
{
    try {
        TRegistry reg;
        if (reg.OpenKeyReadOnly("\\Software\\Quintorra\\Mervan") && reg.ValueExists(kSoftwareHouse_TelefoneValor)) {
            const std::string valor = Trim(reg.ReadString(kSoftwareHouse_TelefoneValor));
            if (!valor.empty())
                return valor;
        }
    } catch (const std::exception&) {
        // an unreadable settings file leaves the default
    }
    return kSoftwareHouse_TelefonePadrao;
}

} // namespace fiscal
