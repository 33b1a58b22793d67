// uPastasSistema.h - the work folders of the station, as Windows paths under "C:\Mervan" (the work root,
// see Pastas.h). Pastas_Criar fills them and creates the folders once per run, at the main form's creation;
// until then they hold their fixed texts where they have one and are empty otherwise.
#pragma once
#include "estado/PastasSistema.h"
#include <string>

namespace shell {

inline std::string& vPastaRaiz = estado::pastas.vPastaRaiz;
inline std::string& vPastaArquivos = estado::pastas.vPastaArquivos;
inline std::string& vPastaColecao = estado::pastas.vPastaColecao;
inline std::string& vPastaColecaoRecebidos = estado::pastas.vPastaColecaoRecebidos;
inline std::string& vPastaLog = estado::pastas.vPastaLog;
inline std::string& vPastaLogMes = estado::pastas.vPastaLogMes;
inline std::string& vPastaEnviar = estado::pastas.vPastaEnviar;
inline std::string& vPastaRecebidos = estado::pastas.vPastaRecebidos;
inline std::string& vPastaProcessados = estado::pastas.vPastaProcessados;
inline std::string& vPastaEnviados = estado::pastas.vPastaEnviados;
inline std::string& vPastaSintegra = estado::pastas.vPastaSintegra;
inline std::string& vPastaSat = estado::pastas.vPastaSat;
inline std::string& vPastaSatXml = estado::pastas.vPastaSatXml;
inline std::string& vPastaSatPdf = estado::pastas.vPastaSatPdf;
inline std::string& vPastaNFe = estado::pastas.vPastaNFe;
inline std::string& vPastaNFeXml = estado::pastas.vPastaNFeXml;
inline std::string& vPastaNFeXmlDownload = estado::pastas.vPastaNFeXmlDownload;
inline std::string& vPastaNFePdf = estado::pastas.vPastaNFePdf;
inline std::string& vPastaSchemas = estado::pastas.vPastaSchemas;

// Builds every folder global (the month folder from today's date) and creates the folders in that order;
// a folder that cannot be made is reported by the folder routine and the next one is tried.
void Pastas_Criar();
// The follow-up program's share: the root and the chain down to the NF-e download folder.
void Pastas_CriarAcompanhamento();

} // namespace shell
