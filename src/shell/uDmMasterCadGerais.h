// uDmMasterCadGerais.h - general lookup lists; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TDmMasterCadGerais : public TDataModule {
public:
    explicit TDmMasterCadGerais(TComponent* AOwner);
    ~TDmMasterCadGerais() override;

    // Lookup lists the start-up fills once; the lists themselves come with the lookup data module.
    void PreencheTableTipoCambio();
    void PreencheTableTipoVeiculo();
    void PreencheTableTipoCarroceria();
    void XmlBandeira_Ler();
    void cdsAdquirente_Preenche();
    void PreencheTableUf_Cidade();
    void PreencheTableCfop();
    void PreencheTableNatOper();
};

extern TDmMasterCadGerais* DmMasterCadGerais;

} // namespace shell
