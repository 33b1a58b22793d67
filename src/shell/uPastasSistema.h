// uPastasSistema.h - the work folders of the station, as Windows paths under "C:\Mervan".
// The folder builder that fills and creates them comes with the start-up; until then they hold their
// fixed texts where they have one and are empty otherwise.
#pragma once
#include <string>

namespace shell {

extern std::string vPastaRaiz;
extern std::string vPastaArquivos;
extern std::string vPastaColecao;
extern std::string vPastaColecaoRecebidos;
extern std::string vPastaLog;
extern std::string vPastaLogMes;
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

} // namespace shell
