// ufrmFecharVenda.h - the sale-closing screen "Fechamento de venda"; the sales screen fills its fields and shows
// it. Its OK road and saving come with the closing work; until then it closes with Cancel.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fechamento {

class TfrmFecharVenda : public TForm {
public:
    explicit TfrmFecharVenda(TComponent* AOwner);
    ~TfrmFecharVenda() override;

    std::string pForm_TipoTela, vNF, FPedido;
    int vOperador_Tmp = 0;
    Currency TotalCupomTmp;
};

extern TfrmFecharVenda* frmFecharVenda;

} // namespace fechamento
