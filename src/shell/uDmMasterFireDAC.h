// uDmMasterFireDAC.h - second database stack and audit; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/vcl/Forms.h"

namespace shell {

class TDmMasterFireDAC : public TDataModule {
public:
    explicit TDmMasterFireDAC(TComponent* AOwner);
    ~TDmMasterFireDAC() override;

    // The second stack's connection of all newer code; its parameters come from the station before each connect.
    TFDConnection ConexaoPrincipal;
    // Kept for symmetry; nothing opens or configures it.
    TFDConnection ConexaoSecundaria;
};

extern TDmMasterFireDAC* DmMasterFireDAC;

// Registers the login of this station on the second database stack and keeps its id in vIdMacLogin; true when
// registered. The second stack comes with this module's own work: until then the id stays unregistered.
bool Login_RegistrarMac();

} // namespace shell
