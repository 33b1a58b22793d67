// uFrmSenhaN.cpp
#include "acompanhamento/uFrmSenhaN.h"

namespace acompanhamento {

TFrmSenhaN* FrmSenhaN = nullptr;

bool SenhaSaida_Confere(const std::string& pDigitado)
{
    return nfeadm::CodigoAutorizacao_Confere(nfeadm::CodigoAutorizacaoAdm(), pDigitado);
}

TFrmSenhaN::TFrmSenhaN(TComponent* AOwner) : TForm(AOwner) { Name("FrmSenhaN"); }

TFrmSenhaN::~TFrmSenhaN()
{
    if (FrmSenhaN == this)
        FrmSenhaN = nullptr;
}

void TFrmSenhaN::FormCreate(TObject*) {}
void TFrmSenhaN::FormShow(TObject*) {}
void TFrmSenhaN::FormKeyPress(TObject*, Char&) {}
void TFrmSenhaN::btnOKClick(TObject*) {}
void TFrmSenhaN::btnCancelarClick(TObject*) {}

} // namespace acompanhamento
