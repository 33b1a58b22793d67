// uDmEPharmaWeb.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's screen and exchange files come with the pharmacy work: until then a query is an answer row put in
// CdsConsulta (ConsultaFeita), and a sale without one passes every step at once.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TDmEPharmaWeb : public TDmConvenioPreAuto {
public:
    explicit TDmEPharmaWeb(TComponent* AOwner);
    ~TDmEPharmaWeb() override;

    // Whether the ePharma client's exchange folder exists (station setting "EPharma_Pasta", under the work root
    // "C:\Mervan\ePharma" unless set); without it the button and the administration entry stay hidden.
    bool ePharmaExiste() const;
    // The exchange folder (Windows path).
    static std::string Pasta();
    // The day-closing exchange with the client program; false, nothing sent, while the client program is absent.
    bool FechamentoDoDia(TForm* pChamadoPeloForm);
    // The administration functions of the plug-in; without it, the user is told so.
    void Adm_Abrir(TForm* pChamadoPeloForm);
};

extern TDmEPharmaWeb* DmEPharmaWeb;

} // namespace farmacia
