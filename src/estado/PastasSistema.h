// PastasSistema.h - the work folders of the station, as Windows paths under "C:\Mervan" (the work root).
// The services' folder routine fills them and creates the folders once per run, at the main form's creation;
// until then they hold their fixed texts where they have one and are empty otherwise.
#pragma once
#include <string>

namespace estado {

struct TPastasSistema {
    std::string vPastaRaiz = "C:\\Mervan";
    std::string vPastaArquivos;
    std::string vPastaColecao;
    std::string vPastaColecaoRecebidos;
    std::string vPastaLog;
    std::string vPastaLogMes;  // the month the program started in: a run past the month keeps it
    std::string vPastaEnviar;
    std::string vPastaRecebidos;
    std::string vPastaProcessados;
    std::string vPastaEnviados;
    std::string vPastaSintegra;
    std::string vPastaSat;
    std::string vPastaSatXml;
    std::string vPastaSatPdf;
    std::string vPastaNFe;
    std::string vPastaNFeXml;
    std::string vPastaNFeXmlDownload;
    std::string vPastaNFePdf;
    std::string vPastaSchemas;
};
extern TPastasSistema pastas;

} // namespace estado
