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

// Until the component comes with the host's own work nothing is activated, confirmed or cancelled.
void TFBibliotecaACBrTEFD::Ini(double) {}
void TFBibliotecaACBrTEFD::Fim() {}
bool TFBibliotecaACBrTEFD::AdicionarPgtoOutros(double) { return true; }
bool TFBibliotecaACBrTEFD::TefAtivo(TForm*) { return false; }
bool TFBibliotecaACBrTEFD::TefConfirm(TForm*) { return false; }
bool TFBibliotecaACBrTEFD::TefCancel(TForm*) { return false; }
void TFBibliotecaACBrTEFD::ResetNew(TForm*) {}

} // namespace pagamentos
