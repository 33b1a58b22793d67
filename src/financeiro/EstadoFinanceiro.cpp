// The receivables and cash subsystem's state: its resident modules (receivables, boletos) and its forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "financeiro/GanchosFinanceiro.h"
#include "financeiro/uDmACBrBoleto.h"
#include "financeiro/uDmRece01.h"
#include "financeiro/uFrmBaixaDeContasAreceber.h"
#include "financeiro/uFrmBaixaDeContasAreceber_Conf.h"
#include "financeiro/uFrmCadDeposito.h"
#include "financeiro/uFrmCorrigeContas.h"
#include "financeiro/uFrmDespesasLoja.h"
#include "financeiro/uFrmFechaDiaTessio.h"
#include "financeiro/uFrmFechaValores.h"
#include "financeiro/uFrmFechaValoresRegras.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "financeiro/uFrmVales.h"
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "financeiro/uFrmPesquisaDeContasAreceber.h"
#include "financeiro/uFrmVendas_Crediario.h"
#include "financeiro/uRelatFechaValores.h"
#include "financeiro/uPesquisaPlano.h"
#include "financeiro/ufrmPesquisaDeCadDeposito.h"
#include "financeiro/ufrmPesquisaDeContasApagar.h"

namespace financeiro {

// Hands the subsystem's global variables to ESTADO_REGISTRAR in two labelled groups, at namespace
// scope, so no function here has to be called. The first group names the data modules and forms,
// together with ConfZuv_NovoDialogo; the second names the replaceable hooks. The variables
// themselves are defined elsewhere and only listed here.
ESTADO_REGISTRAR("financeiro: residentes", DmACBrBoleto, DmRece01, frmBaixaDeContasAreceber,
    FrmBaixaDeContasAreceber_Conf, FrmCadDeposito, FrmCorrigeContas, FrmDespesasLoja, FrmFechaDiaTessio, FrmFechaValores,
    frmFundoDeCaixa, frmVales, frmVendas_ConfZuv, ConfZuv_NovoDialogo, frmVendas_Crediario, FrmConsultaPlano,
    frmPesquisaDeCadDeposito, frmPesquisaDeContasApagar, frmPesquisaDeContasAreceber, RelatFechaValores);

// These hold functions, not windows. FechaValores_EPharmaFechamentoDoDia starts empty, while
// vFechaValoresAutorizar, vFechaValoresFecharDia, vBoletoTela and vContasVencidasGerenteAutorizar
// are given their functions where they are defined.
ESTADO_REGISTRAR("financeiro: ganchos", FechaValores_EPharmaFechamentoDoDia, vFechaValoresAutorizar,
                 vFechaValoresFecharDia, vBoletoTela, vContasVencidasGerenteAutorizar);

} // namespace financeiro
