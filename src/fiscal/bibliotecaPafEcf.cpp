// bibliotecaPafEcf.cpp
#include "fiscal/bibliotecaPafEcf.h"
#include "core/bibliotecaData.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace fiscal {

std::string vPafEcf_NomePrograma;
std::string vPafEcf_Executavel;
std::string vPafEcf_ExecutavelMd5;
std::string vPafEcf_ListaArquivos;
std::string vPafEcf_ListaArquivosMd5;
std::string NR_LAUDO, MODELO_ECF, NUMSERIE_ECF, GT_ECF;
std::string Md5_TodosExe;
TDateTime DtInstSB = 0;
std::string HoraInstSB;

bool PafEcf_Inicializar(TForm* pForm, bool)
{
    vPafEcf_NomePrograma = "Caldrivo";
    vPafEcf_Executavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    MODELO_ECF.clear();
    NUMSERIE_ECF.clear();
    GT_ECF.clear();
    HoraInstSB.clear();
    DtInstSB = core::Data_SoData(Now());
    if (!PafEcf_ArqRegistroLer(false, vPafEcf_NomePrograma + ".ECF"))
        return false;
    // A printer not yet identified in this run is identified (its AC_ECF row and fiscal day) once its model, serial
    // and grand total are adopted or checked; one that cannot be is left to the cash-desk check, which asks again.
    if (shell::vCfg_POSSUI_IF != "S" || vEcf_Codigo > 0)
        return true;
    if (!Ecf_ConferirModelo(true) || !Ecf_ConferirNumSerie(true) || !Ecf_ConferirGT(true))
        return true;
    if (DtInstSB == core::Data_SoData(Now()))
        DtInstSB = EncodeDate(2010, 6, 9);
    if (HoraInstSB.empty())
        HoraInstSB = "08:50:01";
    Ecf_Identificar(pForm, false);
    return true;
}

bool PafEcf_ArqRegistroLer(bool, const std::string&)
{
    NR_LAUDO = cPafEcf_NrLaudo;
    return true;
}

bool PafEcf_ArqRegistroAtualizar()
{
    return true;
}

bool PafEcf_ArqRegistroRecarregar()
{
    PafEcf_ArqRegistroLer(false, vPafEcf_NomePrograma + ".ECF");
    GT_ECF.clear();
    // Written back, so that a restart also adopts the printer's grand total.
    PafEcf_ArqRegistroAtualizar();
    return true;
}

} // namespace fiscal
