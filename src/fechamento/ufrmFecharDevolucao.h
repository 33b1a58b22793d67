// ufrmFecharDevolucao.h - the return closing "Devolução" of a coupon whose total is not positive. Its saving
// comes with the closing work; until then it closes with Cancel.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fechamento {

class TfrmFecharDevolucao : public TForm {
public:
    explicit TfrmFecharDevolucao(TComponent* AOwner);
    ~TfrmFecharDevolucao() override;

    std::string FPedido;
};

extern TfrmFecharDevolucao* frmFecharDevolucao;

} // namespace fechamento
