// uFrmConfirmaTransf.h - the transfer-control screen "Controle de transferências.": the transfers still open
// for a store. Opened by the main menu and by the notice board.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace estoque {

class TFrmConfirmaTransf : public TForm {
public:
    explicit TFrmConfirmaTransf(TComponent* AOwner);
    ~TFrmConfirmaTransf() override;

    // Opened from the notice board: the station's store, no lot fields. Set by the caller before the show.
    bool pAviso = false;

    void FormShow(TObject* Sender);

    TLabel* lblLoja;
    TEdit* edLoja;
    TLabel* lblLote;
    TEdit* edLote;
};

extern TFrmConfirmaTransf* FrmConfirmaTransf;

// Whether the transfer control may open now: the business date is the server's date, and a user held to one
// store (the right "ResumodoDiaPorOperador" with a store of their own) is at that store's station.
bool ConfirmaTransf_Permitido(TDateTime dataHoje, TDateTime dataServidor, bool soLojaPropria,
                              const std::string& lojaUsuario, const std::string& lojaEstacao);

// Shows the transfer-control screen over the calling form; true when it was shown. pAviso: opened from the
// notice board, on the station's store, without the lot fields.
bool ConfirmaTransf_Abrir(TForm* pChamadoPeloForm, bool pAviso);

} // namespace estoque
