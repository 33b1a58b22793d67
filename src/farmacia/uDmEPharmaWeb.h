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

    // Whether the ePharma plug-in is installed at this station: it is not (the plug-in does not exist here), so
    // its button and administration entry stay hidden.
    bool ePharmaExiste() const;
    // The administration functions of the plug-in; without it, the user is told so.
    void Adm_Abrir(TForm* pChamadoPeloForm);
};

extern TDmEPharmaWeb* DmEPharmaWeb;

} // namespace farmacia
