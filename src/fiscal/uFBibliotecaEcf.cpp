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

bool TFBibliotecaEcf::Ecf_CartaoValePresente(TForm*, TIBCQuery&, const std::string&)
{
    return true;
}

TFBibliotecaEcf::~TFBibliotecaEcf()
{
    if (FBibliotecaEcf == this)
        FBibliotecaEcf = nullptr;
}

std::string SoftwareHouse_Telefone()
{
    return Registro_EstacaoTexto(kSoftwareHouse_TelefoneValor, kSoftwareHouse_TelefonePadrao);
}

std::string SoftwareHouse_Cnpj() { return Registro_EstacaoTexto(kSoftwareHouse_CnpjValor, ""); }
std::string SoftwareHouse_RespTecContato() { return Registro_EstacaoTexto(kSoftwareHouse_RespTecContatoValor, ""); }
std::string SoftwareHouse_Email() { return Registro_EstacaoTexto(kSoftwareHouse_EmailValor, ""); }

} // namespace fiscal
