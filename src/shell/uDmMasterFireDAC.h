// uDmMasterFireDAC.h - second database stack and the login registration; one instance, made by the program
// block at start and kept to the end.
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
    TFDGUIxWaitCursor FDGUIxWaitCursorPrincipal;
    // Kept for symmetry; nothing opens or configures it.
    TFDConnection ConexaoSecundaria;
    TFDGUIxWaitCursor FDGUIxWaitCursorSecundaria;

    // Without the station configuration: error box, the program ends and the connect is abandoned (EAbort).
    // Otherwise the station's connection record, database file name appended to its folder.
    void ConexaoPrincipalBeforeConnect(MotorConexao& Sender);
    void ConexaoSecundariaBeforeConnect(MotorConexao& Sender);
};

extern TDmMasterFireDAC* DmMasterFireDAC;

// Registers this login on DmMasterFireDAC->ConexaoPrincipal; true when an id came back.
bool Login_RegistrarMac();
// Asks the database for the id of this login (station, address, program, store, user) and keeps it in
// vIdMacLogin; -1 when no row comes back or the call fails. Silent: a failure goes to the SQL error log only.
void Login_IdMacLogin(TFDConnection& pConexao);

} // namespace shell
