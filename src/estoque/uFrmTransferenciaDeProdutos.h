// uFrmTransferenciaDeProdutos.h - the product-transfer screen; its content comes with the stock work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"

namespace estoque {

class TfrmTransferenciaDeProdutos : public TForm {
public:
    explicit TfrmTransferenciaDeProdutos(TComponent* AOwner);
    ~TfrmTransferenciaDeProdutos() override;

    // The kind of transfer, set by the caller.
    shell::TFrmTransferenciaDeProdutos_Modulo pModulo = shell::ModTransf;

    // Opens the screen in the module modally over the calling form; nothing opens while the business date is
    // not the server's date. True when it was shown.
    static bool Abrir(TForm* pChamadoPeloForm, shell::TFrmTransferenciaDeProdutos_Modulo pModulo);
};

extern TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos;

} // namespace estoque
