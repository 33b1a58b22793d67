// uFrmSelProdutosMaisVendidos.h - the best sellers by supplier; its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TFrmSelProdutosMaisVendidos : public TForm {
public:
    explicit TFrmSelProdutosMaisVendidos(TComponent* AOwner);
    ~TFrmSelProdutosMaisVendidos() override;

    // Set by the caller (the main menu leaves it off).
    bool vRel_MaisVendSemNF = false;
};

extern TFrmSelProdutosMaisVendidos* FrmSelProdutosMaisVendidos;

} // namespace relatorios
