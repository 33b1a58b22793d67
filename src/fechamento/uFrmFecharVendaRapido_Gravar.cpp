// uFrmFecharVendaRapido_Gravar.cpp - the quick closing's save: the form's values handed to the plain save with the
// sales screen's steps (uFecharVendaRapidoTelaDeVendas).
#include "farmacia/uDmFuncional.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

bool TFrmFecharVendaRapido::GravaVendaRapida()
{
    TVendaRapida v = FecharVendaRapido_VendaDados(*this, *this, vendas::frmVendas != nullptr);
    v.ForaDoEstado = VendaParaForaDoEstado();
    v.Banco = Pedi01Banco();
    if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(this, false))
        v.FuncionalDocumento = farmacia::DmFuncional->DbValue_Documento(0);
    return FecharVendaRapido_Gravar(*this, m_perguntas, std::move(v));
}

} // namespace fechamento
