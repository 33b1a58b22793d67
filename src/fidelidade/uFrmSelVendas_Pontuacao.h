// uFrmSelVendas_Pontuacao.h - the screen "Relatório de pontuação de cliente", shown by the main menu; its content comes with the loyalty work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fidelidade {

class TFrmSelVendas_Pontuacao : public TForm {
public:
    explicit TFrmSelVendas_Pontuacao(TComponent* AOwner);
    ~TFrmSelVendas_Pontuacao() override;
};

extern TFrmSelVendas_Pontuacao* FrmSelVendas_Pontuacao;

} // namespace fidelidade
