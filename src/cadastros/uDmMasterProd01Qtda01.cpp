// uDmMasterProd01Qtda01.cpp
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "shell/uEmpresaPerfil.h"

namespace cadastros {

TDmMasterProd01Qtda01* DmMasterProd01Qtda01 = nullptr;

TDmMasterProd01Qtda01::TDmMasterProd01Qtda01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterProd01Qtda01");
}

TDmMasterProd01Qtda01::~TDmMasterProd01Qtda01()
{
    if (DmMasterProd01Qtda01 == this)
        DmMasterProd01Qtda01 = nullptr;
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_Un()
{
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_UnFarm()
{
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_Receituario()
{
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_UsoMedicamento()
{
}

void TDmMasterProd01Qtda01::AbrircdsProd01_Conselho()
{
}

void TDmMasterProd01Qtda01::AbrircdsProd01_ClasseTerapeutica()
{
}

void TDmMasterProd01Qtda01::AbrircdsProd01_UsoProlongado()
{
}

bool Etiqueta_UsaTelaNova()
{
    for (const char* perfil :
         {"QZX", "QEZ", "KWQ", "XW ", "XW.", "VQZ", "ZGQ", "-JX", "GKQ", "ZWJ", "QUV", "QGX", "XHQ"})
        if (shell::Empresa_Perfil(perfil))
            return false;
    if (shell::Empresa_Perfil("ZKX") && shell::vEmpresa.find("ZOFRE") != std::string::npos)
        return false;
    return !shell::vEmpresa.starts_with("ZIVRA");
}

} // namespace cadastros
