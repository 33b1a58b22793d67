// bibliotecaPafEcf.cpp
#include "fiscal/bibliotecaPafEcf.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace fiscal {

std::string vPafEcf_NomePrograma;
std::string vPafEcf_Executavel;
std::string vPafEcf_ExecutavelMd5;
std::string vPafEcf_ListaArquivos;
std::string vPafEcf_ListaArquivosMd5;
std::string NR_LAUDO, MODELO_ECF, NUMSERIE_ECF, GT_ECF;
TDateTime DtInstSB = 0;
std::string HoraInstSB;

bool PafEcf_Inicializar(TForm*, bool)
{
    vPafEcf_NomePrograma = "Caldrivo";
    vPafEcf_Executavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    MODELO_ECF.clear();
    NUMSERIE_ECF.clear();
    GT_ECF.clear();
    return PafEcf_ArqRegistroLer(false, vPafEcf_NomePrograma + ".ECF");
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

} // namespace fiscal
