// BibliotecaACBrTEFD.cpp
#include "pagamentos/BibliotecaACBrTEFD.h"

namespace pagamentos {

TFBibliotecaACBrTEFD* FBibliotecaACBrTEFD = nullptr;

TFBibliotecaACBrTEFD::TFBibliotecaACBrTEFD(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaACBrTEFD");
    vResp_Ini();
}

TFBibliotecaACBrTEFD::~TFBibliotecaACBrTEFD()
{
    if (FBibliotecaACBrTEFD == this)
        FBibliotecaACBrTEFD = nullptr;
}

void TFBibliotecaACBrTEFD::Criar(TForm* pChamador)
{
    if (!FBibliotecaACBrTEFD)
        FBibliotecaACBrTEFD = NovoForm<TFBibliotecaACBrTEFD>(pChamador);
}

void TFBibliotecaACBrTEFD::Destruir()
{
    delete FBibliotecaACBrTEFD;
}

void TFBibliotecaACBrTEFD::vResp_Ini()
{
    vResp = std::make_unique<TACBrTEFDResp>();
    vResp_TemTEF = false;
    vResp_MsgInf.clear();
}

// The component and its managers come with the TEF host's own work: until then nothing is accepted, and the
// response says so as a refusal does.
bool TFBibliotecaACBrTEFD::ADM()
{
    vResp_Ini();
    vResp->TextoEspecialOperador = "Erro";
    return false;
}

bool TFBibliotecaACBrTEFD::AdicionarPagamento(TFrmFuncoesTEF_Tela, int, const std::string&, Currency, int)
{
    vResp_Ini();
    vResp->TextoEspecialOperador = "Erro";
    return false;
}

} // namespace pagamentos
