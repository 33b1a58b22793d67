// bibliotecaPafEcf.h - the PAF-ECF identification of the program and the registration data of the station: the
// registration file "Caldrivo.ECF" in the program's folder and the signed list of the program's executables.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <string>
#include <vector>

namespace fiscal {

// The identification: application name, executable, version and requirements version.
extern std::string vPafEcf_Nome, vPafEcf_Executavel, vPafEcf_Versao, vPafEcf_VersaoER;
// The signing key's modulus and exponent, 256 hexadecimal digits each, read from the installation's key.
extern std::string vPafEcf_ChaveA, vPafEcf_ChaveB;
// The key of the scrambled values of the registration file.
extern uint16_t vPafEcf_ChaveEmbaralhar;
// The registration file: the program's folder and "Caldrivo.ECF".
extern std::string vPafEcf_ArqRegistro;
// The other executables of the program's folder and their digests (at most cPafEcf_DemaisArqMax).
inline constexpr int cPafEcf_DemaisArqMax = 1000;
extern std::vector<std::string> vPafEcf_DemaisArqNome, vPafEcf_DemaisArqMd5;

// The registration data in memory, under the file's key names: the certification report number, the digest of
// the program's executable, the executables list (name and digest; Md5_TodosExe is printed in the coupon's
// footer), and the printer installed (model, serial, grand total in cents) that the fiscal-printer checks compare
// with and adopt when empty.
extern std::string NR_LAUDO, MD5, Md5_TodosExe, ECF_ArqListaMD5_Nome, ECF_ArqListaMD5_MD5;
extern std::string MODELO_ECF, NUMSERIE_ECF, GT_ECF;
// The installation date and time of the printer's basic software.
extern TDateTime DtInstSB;
extern std::string HoraInstSB;

// Station settings of the report number and the scrambling key, with their defaults.
inline constexpr const char* kPafEcf_NrLaudoValor = "PafEcf_NrLaudo";
inline constexpr const char* cPafEcf_NrLaudo = "0000000000";
inline constexpr const char* kPafEcf_ChaveEmbaralharValor = "PafEcf_ChaveEmbaralhar";
// Its low byte keeps the scrambled letters and digits out of the control characters, which an INI line cannot hold.
inline constexpr uint16_t cPafEcf_ChaveEmbaralhar = 0x5A14;
// File names in the program's folder.
inline constexpr const char* cPafEcf_ArqRegistroNome = "Caldrivo.ECF";
inline constexpr const char* cPafEcf_ArqListaNome = "MervanAnexoX.TXT";

// The program's folder (final separator), where both files live; another folder when one was put in place with
// PafEcf_DefinirPasta ("" brings the program's folder back).
std::string PafEcf_Pasta();
void PafEcf_DefinirPasta(const std::string& pPasta);
// The folder put in place, "" for none.
const std::string& PafEcf_PastaDefinida();

// Loads the PAF-ECF data: the identification, the registration file (written when missing), the list of
// executables (rebuilt with pRecriarLista), on a fiscal-printer station the printer checked against the
// registration and identified; then the file is written and a cancellation left pending is finished. False when
// the file cannot be written, has empty fields or is missing, or the printer does not match (the file then left as
// it was).
bool PafEcf_Inicializar(TForm* pForm, bool pRecriarLista);
// Reads the registration file into memory (a key missing keeps the value in memory); the list of executables is
// built when asked or when MD5 is empty. True.
bool PafEcf_ArqRegistroLer(bool pRecriarLista, const std::string& pArquivo);
// Writes every key from memory; a failure asks "Deseja tentar novamente?": Não ends the program (silent abort).
bool PafEcf_ArqRegistroGravar(const std::string& pArquivo);
// The registration read again with the installed grand total emptied and written back; true.
bool PafEcf_ArqRegistroRecarregar();
// After a fiscal sale: reloaded, the printer's grand total adopted (Ecf_ConferirGT) and written; true.
bool PafEcf_ArqRegistroAtualizar();
// Builds the list of executables (N1, N2, one N3 per executable, N9), writes it signed and answers its digest;
// MD5 takes the program's own digest. The list's digests are taken only from a list that was written: otherwise
// ECF_ArqListaMD5_MD5 and pMd5 are empty. Without a usable signing key nothing is written and the list's digest
// stays as it was.
void GeraListaMd5PafEcf(std::string& pMd5);
// The list's text (without the EAD line) for the program's folder; pProprioMd5 gets the program's own digest.
std::string PafEcf_ListaTexto(const std::string& pPasta, std::string& pProprioMd5);

} // namespace fiscal
