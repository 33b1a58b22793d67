// uFrmTransferenciaDeProdutos.cpp
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"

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
    if (pModulo == shell::ModTransf && !core::Data_ConfereServidor(true))
        return false;
    return core::Form_MostrarModalELiberar<TfrmTransferenciaDeProdutos>(
               frmTransferenciaDeProdutos, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
               [pModulo](TfrmTransferenciaDeProdutos& f) {
                   f.vModulo = pModulo;
                   return true;
               }) == mrOk;
}

} // namespace estoque

namespace estoque {

std::string TfrmTransferenciaDeProdutos_ModuloToTipo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo)
{
    return pModulo == shell::ModTransf ? "3" : "/";
}

} // namespace estoque
