// uPastasSistema.h - the work folders of the station, as Windows paths under "C:\Mervan" (the work root,
// see Pastas.h). Pastas_Criar fills them and creates the folders once per run, at the main form's creation;
// until then they hold their fixed texts where they have one and are empty otherwise.
#pragma once
#include <string>

namespace shell {

extern std::string vPastaRaiz;
extern std::string vPastaArquivos;
extern std::string vPastaColecao;
extern std::string vPastaColecaoRecebidos;
extern std::string vPastaLog;
extern std::string vPastaLogMes;        // the month the program started in: a run past the month keeps it
extern std::string vPastaEnviar;
extern std::string vPastaRecebidos;
extern std::string vPastaProcessados;
extern std::string vPastaEnviados;
extern std::string vPastaSintegra;
extern std::string vPastaSat;
extern std::string vPastaSatXml;
extern std::string vPastaSatPdf;
extern std::string vPastaNFe;
extern std::string vPastaNFeXml;
extern std::string vPastaNFeXmlDownload;
extern std::string vPastaNFePdf;
extern std::string vPastaSchemas;

// Builds every folder global (the month folder from today's date) and creates the folders in that order;
// a folder that cannot be made is reported by the folder routine and the next one is tried.
void Pastas_Criar();
// The follow-up program's share: the root and the chain down to the NF-e download folder.
void Pastas_CriarAcompanhamento();

} // namespace shell
