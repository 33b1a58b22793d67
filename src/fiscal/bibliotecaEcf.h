// bibliotecaEcf.h - fiscal-printer service host; one instance, made by the program block at start and kept
// to the end. Also the installation's support telephone shown in the fiscal identifications.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

class TIBCQuery;

namespace fiscal {

class TFBibliotecaEcf : public TForm {
public:
    explicit TFBibliotecaEcf(TComponent* AOwner);
    ~TFBibliotecaEcf() override;

    // The management-report lines of the next report: emptied before a new one.
    std::vector<std::string> Ecf_RG_Linhas;
    bool Ecf_RG_Ini()
    {
        Ecf_RG_Linhas.clear();
        return true;
    }

    // The gift-voucher slip of the order's gift-card items. For now no slip is printed: true, as for an order
    // without such items.
    bool Ecf_CartaoValePresente(TForm* pChamadoPeloForm, TIBCQuery& pIBCQuery, const std::string& pPedido);
};

extern TFBibliotecaEcf* FBibliotecaEcf;

// The text of vEcf_Retorno, shown as an error over the form when asked and not empty.
std::string Ecf_RetornoTexto(TForm* pForm, bool pMostrar);
// The texts of the status bits set, one per line, each ending in a carriage return; the bits are cleared. With
// pTestarPoucoPapel the printer is asked for little paper; "Cupom Aberto." only with pInformarCupomAberto.
std::string Ecf_StatusTexto(bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto);
// The result and status texts joined; empty passes. A failure keeps its text in vEcf_UltimoErro and shows it as
// information when asked.
bool Ecf_RetornoConferir(TForm* pForm, bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto);

} // namespace fiscal
