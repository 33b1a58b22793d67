// uFBibliotecaEcf_MovimentoPorECF.h - fiscal-printer report host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFBibliotecaEcf_MovimentoPorECF : public TForm {
public:
    explicit TFBibliotecaEcf_MovimentoPorECF(TComponent* AOwner);
    ~TFBibliotecaEcf_MovimentoPorECF() override;
    // The movement-by-ECF file of the period, its final message with pMensagem. Not built yet: nothing is
    // written, true.
    bool RelMoviECF(TForm* pForm, TDateTime pDataInicial, TDateTime pDataFinal, bool pMensagem);
};

extern TFBibliotecaEcf_MovimentoPorECF* FBibliotecaEcf_MovimentoPorECF;

} // namespace fiscal
