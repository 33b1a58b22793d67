#include "shell/uPastasSistema.h"

namespace shell {

std::string vPastaRaiz = "C:\\Mervan";
std::string vPastaArquivos;
std::string vPastaColecao;
std::string vPastaColecaoRecebidos;
std::string vPastaLog;
std::string vPastaLogMes;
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

} // namespace shell
