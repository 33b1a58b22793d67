// uFrmTransferenciaDeProdutos.h - the product-transfer screen; its content comes with the stock work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include <string>

namespace estoque {

class TfrmTransferenciaDeProdutos : public TForm {
public:
    explicit TfrmTransferenciaDeProdutos(TComponent* AOwner);
    ~TfrmTransferenciaDeProdutos() override;

    // The kind of transfer, set by Abrir.
    shell::TFrmTransferenciaDeProdutos_Modulo vModulo = shell::ModTransf;

    // Opens the screen in the module modally over the calling form with the shade; for ModTransf nothing opens
    // while the business date is not the server's date (with its message). True when it closed with OK.
    static bool Abrir(TForm* pChamadoPeloForm, shell::TFrmTransferenciaDeProdutos_Modulo pModulo);
};

extern TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos;

// The PEDI01.TIPO of a module's documents: ModTransf "3", ModPreTransf and ModPreTransfImport "/".
std::string TfrmTransferenciaDeProdutos_ModuloToTipo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo);

} // namespace estoque
