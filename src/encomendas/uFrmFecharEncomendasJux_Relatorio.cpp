// uFrmFecharEncomendasJux_Relatorio.cpp
#include "encomendas/uFrmFecharEncomendasJux_Relatorio.h"
#include "core/bibliotecaMensagens.h"
#include "encomendas/uFrmFecharEncomendasJux.h"

namespace encomendas {

TFrmFecharEncomendasJux_Relatorio* FrmFecharEncomendasJux_Relatorio = nullptr;

TFrmFecharEncomendasJux_Relatorio::TFrmFecharEncomendasJux_Relatorio(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux_Relatorio");
}

TFrmFecharEncomendasJux_Relatorio::~TFrmFecharEncomendasJux_Relatorio()
{
    if (FrmFecharEncomendasJux_Relatorio == this)
        FrmFecharEncomendasJux_Relatorio = nullptr;
}

void TFrmFecharEncomendasJux::ImprimeRelatorio()
{
    // The report's pages come with the report itself; the caller empties the print data.
    core::Msg_EmConstrucao();
}

} // namespace encomendas
