// uFrmTransferenciaDeProdutos.cpp
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "core/bibliotecaForms.h"
#include "shell/uSessao.h"
#include <cmath>

namespace estoque {

TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos = nullptr;

TfrmTransferenciaDeProdutos::TfrmTransferenciaDeProdutos(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmTransferenciaDeProdutos");
    Caption("Transferência de produtos");
    Position(poScreenCenter);
}

TfrmTransferenciaDeProdutos::~TfrmTransferenciaDeProdutos()
{
    if (frmTransferenciaDeProdutos == this)
        frmTransferenciaDeProdutos = nullptr;
}

bool TfrmTransferenciaDeProdutos::Abrir(TForm* pChamadoPeloForm, shell::TFrmTransferenciaDeProdutos_Modulo pModulo)
{
    // Transfers move stock on the server's day only.
    if (std::floor(shell::vDataHoje) != std::floor(shell::vDataServidor))
        return false;
    core::Form_MostrarModalELiberar<TfrmTransferenciaDeProdutos>(frmTransferenciaDeProdutos, pChamadoPeloForm,
                                                                 core::TModalComo::SobreChamador,
                                                                 [pModulo](TfrmTransferenciaDeProdutos& f) {
                                                                     f.pModulo = pModulo;
                                                                     return true;
                                                                 });
    return true;
}

} // namespace estoque
