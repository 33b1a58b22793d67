// uFrmSelVendas_Pontuacao.cpp
#include "fidelidade/uFrmSelVendas_Pontuacao.h"

namespace fidelidade {

TFrmSelVendas_Pontuacao* FrmSelVendas_Pontuacao = nullptr;

TFrmSelVendas_Pontuacao::TFrmSelVendas_Pontuacao(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSelVendas_Pontuacao");
    Caption("Relatório de pontuação de cliente");
    Position(poScreenCenter);
}

TFrmSelVendas_Pontuacao::~TFrmSelVendas_Pontuacao()
{
    if (FrmSelVendas_Pontuacao == this)
        FrmSelVendas_Pontuacao = nullptr;
}

} // namespace fidelidade
