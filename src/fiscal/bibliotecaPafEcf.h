// bibliotecaPafEcf.h - the PAF-ECF identification of the station that the main form shows at login.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

extern std::string vPafEcf_NomePrograma;
extern std::string vPafEcf_Executavel;
extern std::string vPafEcf_ExecutavelMd5;
extern std::string vPafEcf_ListaArquivos;
extern std::string vPafEcf_ListaArquivosMd5;

// The registration data in memory: the certification report number, and the printer installed (model, serial,
// grand total in cents) that the fiscal-printer checks compare with and adopt when empty.
extern std::string NR_LAUDO, MODELO_ECF, NUMSERIE_ECF, GT_ECF;
// The digest of the executables' list, printed in the fiscal coupon's footer.
extern std::string Md5_TodosExe;
// The installation date and time of the printer's basic software, as the registration data keep them.
extern TDateTime DtInstSB;
extern std::string HoraInstSB;
// The report number built into the program.
inline constexpr const char* cPafEcf_NrLaudo = "0000000000";

// Loads the identification values; true when they could be loaded. On a fiscal-printer station whose printer is
// not yet identified in this run, the printer's model, serial and grand total are adopted as installed and the
// printer identified (Ecf_Identificar). The registration file and the digests come with the PAF-ECF work: until
// then only the names are known.
bool PafEcf_Inicializar(TForm* pForm, bool pHomologado);
// Reads the registration file back into memory; true. The registration file comes with the PAF-ECF work: until
// then the report number is the built-in one and the installed printer stays as held in memory.
bool PafEcf_ArqRegistroLer(bool pRecriarLista, const std::string& pArquivo);
// Refreshes the registration after a fiscal-printer operation; the registration file comes with the PAF-ECF work,
// until then there is nothing to refresh and the answer is true.
bool PafEcf_ArqRegistroAtualizar();
// The registration read again with the installed grand total emptied, so that the next grand-total check adopts the
// printer's, and written back (PafEcf_ArqRegistroAtualizar); true.
bool PafEcf_ArqRegistroRecarregar();

} // namespace fiscal
