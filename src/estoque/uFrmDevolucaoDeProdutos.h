// uFrmDevolucaoDeProdutos.h - the returns screen "Devolução de produtos"; its content comes with the stock work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace estoque {

class TfrmDevolucaoDeProdutos : public TForm {
public:
    explicit TfrmDevolucaoDeProdutos(TComponent* AOwner);
    ~TfrmDevolucaoDeProdutos() override;
};

extern TfrmDevolucaoDeProdutos* frmDevolucaoDeProdutos;

} // namespace estoque
