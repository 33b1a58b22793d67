// The fiscal subsystem's state: the fiscal printer layer's answer state, the PAF-ECF identification, the
// coupon-cancellation choices, and its resident modules, libraries and forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uCat52Importar.h"
#include "fiscal/uCat52VivaNota.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/uFrmConverterCat52.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "fiscal/ufrmMotivoCancelamento.h"
#include "fiscal/uFrmAbreDiaFiscal.h"
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"
#include "fiscal/uFrmMenuFiscal_VivaNota.h"
#include "fiscal/ufrmFuncoesImpressoraFiscal_CAT32.h"
#include "fiscal/uFrmBuscaProdutoCodprodNumero.h"
#include "fiscal/uFrmSintegra.h"

namespace fiscal {

// Lists the fiscal subsystem's global variables in named groups, handing each group to
// ESTADO_REGISTRAR under a text label. The groups follow the work: printer answers and readings,
// record statements, program hooks, PAF-ECF identification, coupon cancellation, and the resident
// modules and forms. The variables themselves are declared by the included headers; nothing is
// computed here. One flag differs, as it is linked weakly and belongs also to a thread, so it goes
// through a hand-written guard instead of a plain list.
ESTADO_REGISTRAR("fiscal: impressora fiscal", vEcf_Retorno, vEcf_ACK, vEcf_ST1, vEcf_ST2, vEcf_UltimoErro, Ecf_MostrarErro,
    vEcf_FimDePapel, vEcf_PoucoPapel, vEcf_CupomAberto, vEcf_Data, vEcf_Hora, vEcf_CupomData, vEcf_CupomHora, vEcf_COO,
    vEcf_PedidoDoCoo, vEcf_Codigo, vEcf_Modelo, vEcf_NumSerie, vEcf_GT, vEcf_NumEcf, vEcf_Cnpj, vEcf_IE,
    vEcf_NumVersao, vEcf_DataMovimento, vEcf_DataUltimaZ, vEcf_HoraUltimaZ, vEcf_UltimaZ_DataMovimento, vEcf_CCF,
    vEcf_GNF, vEcf_GRG, vEcf_CDC, vEcf_UltimaZ_CRZ, vEcf_UltimaZ_COO, vEcf_UltimaZ_CRO, vEcf_UltimaZ_VendaBruta,
    vEcf_UltimaZ_GTFinal, vEcf_UltimaZ_Totalizadores, vEcf_VendaBruta, vEcf_Aliquotas);

ESTADO_REGISTRAR("fiscal: registros da impressora", vSqlAcEcf, vSqlAcEcfDia, vSqlAcEcfDiaDetalhe, vSqlAcEcfPedi01,
    vSqlAcEcfRece01, vGeraSeq_Recusas);

ESTADO_REGISTRAR("fiscal: ganchos do programa", vFiscalGanchos);

// These are settings and message texts of the printer library, kept apart from the printer's last
// answers in the first group.
ESTADO_REGISTRAR("fiscal: biblioteca da impressora fiscal", vEcf_Ativo, vEcf_MsgPoucoPapel, vCat52_ConversaoMsg,
    vCat52_CnpjLoja01);

// The CAT52 import's flag, shared with its thread.
ESTADO_FRACO(vCat52_Importando)
ESTADO_REGISTRAR_GUARDA("fiscal: importacao do Cat52", "vCat52_Importando", []() -> std::function<void()> {
    // A weak symbol that no linked module defines has a null address. Testing the address first
    // keeps the load below from reading through it; the empty function returned then means there
    // is nothing to put back.
    if (!&vCat52_Importando)
        return {};
    // The flag's present value is copied into the closure, and calling the closure later writes
    // that copy back. Capturing the variable itself would only restore whatever it held at that
    // later moment.
    return [antes = vCat52_Importando.load()] { vCat52_Importando = antes; };
});

ESTADO_REGISTRAR("fiscal: PAF-ECF", vPafEcf_Nome, vPafEcf_Executavel, vPafEcf_Versao, vPafEcf_VersaoER,
    vPafEcf_ChaveA, vPafEcf_ChaveB, vPafEcf_ChaveEmbaralhar, vPafEcf_ArqRegistro, vPafEcf_DemaisArqNome,
    vPafEcf_DemaisArqMd5, MD5, ECF_ArqListaMD5_Nome, ECF_ArqListaMD5_MD5, NR_LAUDO, MODELO_ECF, NUMSERIE_ECF, GT_ECF, Md5_TodosExe,
    DtInstSB, HoraInstSB);

ESTADO_REGISTRAR("fiscal: cancelamento", vMotivoCancelamento_PermitirCancelar, vCancelarPedi01Coo,
    vCancelarPedi01Pedido, vCancelarPedi01Cod_Usr, vCancelarPedi01Arquivo);

// These are the pointers to the subsystem's modules and forms, not the objects they point to.
ESTADO_REGISTRAR("fiscal: residentes", DmEcf, FBibliotecaEcf, FBibliotecaEcf_MovimentoPorECF,
    FBibliotecaEcf_VendasPorPeriodo, FBibliotecaImpressoraTexto, FrmConverterCat52, FrmMenuFiscal,
    FrmMenuFiscal_RegistrosDoPafEcf, FrmSangriaFiscal, frmMotivoCancelamento, frmIntervaloDeDatasCRZ,
    frmFuncoesImpressoraFiscal_CAT32, FrmMenuFiscal_VivaNota, FrmAbreDiaFiscal, FrmBuscaProdutoCodprodNumero,
    FrmSintegra);

} // namespace fiscal
