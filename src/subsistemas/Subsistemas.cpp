// Subsistemas.cpp
#include "subsistemas/Subsistemas.h"
#include "cadastros/RegistroCadastros.h"
#include "encomendas/RegistroEncomendas.h"
#include "estoque/RegistroEstoque.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "farmacia/RegistroFarmacia.h"
#include "fechamento/RegistroFechamento.h"
#include "fidelidade/RegistroFidelidade.h"
#include "financeiro/RegistroFinanceiro.h"
#include "fiscal/RegistroFiscal.h"
#include "nfe/RegistroNfe.h"
#include "nfeadm/RegistroNfeadm.h"
#include "pagamentos/RegistroPagamentos.h"
#include "relatorios/RegistroRelatorios.h"
#include "vendas/GanchosVendas.h"
#include "vendas/RegistroVendas.h"
#include "encomendas/uFrmEncomendasJux.h"

namespace caldrivo {

void Subsistemas_Registrar()
{
    cadastros::Registrar();
    nfe::Registrar();
    pagamentos::Registrar();
    fiscal::Registrar();
    financeiro::Registrar();
    farmacia::Registrar();
    fidelidade::Registrar();
    vendas::Registrar();
    encomendas::Registrar();
    fechamento::Registrar();
    // The sales screen and the orders screen stand side by side: this list joins them.
    vendas::VendasGanchos().EncomendasJux_Destruir = [] {
        if (encomendas::frmEncomendasJux) {
            encomendas::frmEncomendasJux->Release();
            encomendas::frmEncomendasJux = nullptr;
        }
    };
    nfeadm::Registrar();
    estoque::Registrar();
    relatorios::Registrar();
    etiquetas::Registrar();
}

} // namespace caldrivo
