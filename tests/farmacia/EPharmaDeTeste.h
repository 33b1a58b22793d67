// EPharmaDeTeste.h - the ePharma module of a station of store 01 with its real counters (the fiscal data module on
// a fresh database), for the tests that send the plug-in a request.
#pragma once
#include "farmacia/uDmEPharmaWeb.h"
#include "fiscal/uDmEcf.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <memory>

class EPharmaDeTeste : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
    }
    void TearDown() override
    {
        relogio.AoDormir = nullptr;
        fiscal::DmEcf = nullptr;
        ecf.reset();
        Application->Reiniciar();
        ComOsMestres::TearDown();
    }
    std::unique_ptr<fiscal::TDmEcf> ecf;
    farmacia::TDmEPharmaWeb epharma{nullptr};
};
