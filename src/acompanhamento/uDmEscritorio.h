// uDmEscritorio.h - the follow-up program's office data module: its one database connection (every other user
// of the program works on it or on a clone of it) and the payment-document types loaded at start.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/vcl/Forms.h"

namespace acompanhamento {

inline constexpr const char* cMsgErroDadosConexao = "Ocorreu um erro ao recuperar dados para conexão!";

class TDmEscritorio : public TDataModule {
public:
    explicit TDmEscritorio(TComponent* AOwner);
    ~TDmEscritorio() override;

    TFDConnection ConexaoPrincipal;
    TFDGUIxWaitCursor FDGUIxWaitCursor1;

    // Connection test (connect, disconnect; throws when the database cannot be reached), TDmMaster, the
    // payment-document types.
    void DataModuleCreate(TObject* Sender);
    // Without the station configuration: error box, the program ends and the connect is abandoned (EAbort).
    // Otherwise the station's connection record.
    void ConexaoPrincipalBeforeConnect(MotorConexao& Sender);
};

extern TDmEscritorio* DmEscritorio;

// TIPO_DOC into TDmMaster's cdsTipo_Doc: cash, TEF card, POS card, cheque, then the others, each by code.
void TipoDoc_Carregar(TFDConnection& pConexao);

} // namespace acompanhamento
