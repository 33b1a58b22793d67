// uFBibliotecaEcf.cpp
#include "fiscal/uFBibliotecaEcf.h"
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
            std::string valor = reg.ReadString(kSoftwareHouse_TelefoneValor);
            const auto ini = valor.find_first_not_of(" \t");
            if (ini != std::string::npos)
                return valor.substr(ini, valor.find_last_not_of(" \t") - ini + 1);
        }
    } catch (const std::exception&) {
        // an unreadable settings file leaves the default
    }
    return kSoftwareHouse_TelefonePadrao;
}

} // namespace fiscal
