// uDmMasterCadGerais.cpp
#include "shell/uDmMasterCadGerais.h"

namespace shell {

TDmMasterCadGerais* DmMasterCadGerais = nullptr;

TDmMasterCadGerais::TDmMasterCadGerais(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterCadGerais");
}

TDmMasterCadGerais::~TDmMasterCadGerais()
{
    if (DmMasterCadGerais == this)
        DmMasterCadGerais = nullptr;
}

void TDmMasterCadGerais::PreencheTableTipoCambio()
{
}

void TDmMasterCadGerais::PreencheTableTipoVeiculo()
{
}

void TDmMasterCadGerais::PreencheTableTipoCarroceria()
{
}

void TDmMasterCadGerais::XmlBandeira_Ler()
{
}

void TDmMasterCadGerais::cdsAdquirente_Preenche()
{
}

void TDmMasterCadGerais::PreencheTableUf_Cidade()
{
}

void TDmMasterCadGerais::PreencheTableCfop()
{
}

void TDmMasterCadGerais::PreencheTableNatOper()
{
}

} // namespace shell
