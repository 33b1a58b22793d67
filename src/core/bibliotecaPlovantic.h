// bibliotecaPlovantic.h - print jobs for the print-queue agent: XML files it picks up from its "\Pendente"
// folder. A job is written under a temporary name and renamed, so the agent never reads half a file.
#pragma once
#include <string>
#include <vector>

class TComponent;

namespace core {

// The agent's folders: 0 the base folder, 1 "\Pendente" (jobs to print), 2 "\Impresso", 3 "\Erro"; any other
// kind the base folder. The folder is created when missing.
void Plovantic_Pasta(int pTipo, std::string& pPasta);

// Writes the job document: <Print><Impressao><Titulo>title</Titulo><Texto>lines</Texto></Impressao></Print>,
// every line followed by a carriage return and line feed. False when the file cannot be written.
bool Plovantic_GravarXml(const std::string& pArquivo, const std::string& pTitulo,
                         const std::vector<std::string>& pLinhas, TComponent* pDono);

// Queues one job as "<queue>[<document>].xml" in "\Pendente", replacing an unprinted job of the same queue
// and document (a reprint is printed once). Separators and ".." in the queue or document become "_". False
// when the job could not be written or the old one not removed; nothing is shown.
bool Plovantic_EnviaImpressao(TComponent* pDono, const std::string& pFila, const std::string& pDocumento,
                              const std::vector<std::string>& pLinhas, const std::string& pTitulo);

} // namespace core
