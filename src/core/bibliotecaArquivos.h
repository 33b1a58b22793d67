// bibliotecaArquivos.h - parts of file names; copying, moving and deleting with bounded retries; ZIP
// archives; file lists; Base64 data URIs. Paths are Windows texts, made real at each file-system call.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

class TForm;
class TFileListBox;

namespace core {

// Retries every 100 ms (500 ms for the counted deletes) end after this many attempts, a few seconds.
constexpr int ARQUIVO_TENTATIVAS_MAX = 50;

// File names: text work only, the file need not exist.
// The extension without its dot, lower-cased (a-z only); empty when there is none.
void Arquivo_Extensao(const std::string& pArquivo, std::string& pExtensao);
// The name without its extension and dot, folder kept; the name itself when it has none.
void Arquivo_SemExtensao(const std::string& pArquivo, std::string& pSemExtensao);
// The part after the last folder separator.
void Arquivo_Nome(const std::string& pCaminho, std::string& pNome);
// The folder part, without its final backslash.
void Arquivo_Pasta(const std::string& pCaminho, std::string& pPasta);
// Date part and time part of the file's last-write time (local); false and zeros when it cannot be read.
bool Arquivo_DataHora(const std::string& pArquivo, TDateTime& pData, TDateTime& pHora);

// Copy, move and delete never raise: they answer whether the wanted end state was reached.
// Copies while the target does not exist (an existing target is never overwritten and counts as success);
// with pTentar a new attempt every 100 ms, until the source is gone or ARQUIVO_TENTATIVAS_MAX attempts were
// made. True when the target exists at the end.
bool Arquivo_CopiarTentar(const std::string& pOrigem, const std::string& pDestino, bool pTentar);
bool Arquivo_Copiar(const std::string& pOrigem, const std::string& pDestino);
// Copies, overwriting, until the target's last-write moment is not earlier than the moment the call began.
bool Arquivo_CopiarAtualizado(const std::string& pOrigem, const std::string& pDestino, bool pTentar);
// Moves while the target does not exist; the plain forms retry.
bool Arquivo_MoverTentar(const std::string& pOrigem, const std::string& pDestino, bool pTentar);
bool Arquivo_Mover(const std::string& pOrigem, const std::string& pDestino);
bool Arquivo_MoverAnsiTentar(const std::string& pOrigem, const std::string& pDestino, bool pTentar);
bool Arquivo_MoverAnsi(const std::string& pOrigem, const std::string& pDestino);
// A file of the program's own (card data, a sale): read and write for the station's user alone, and for its
// group with pGrupo (a peer that shares the folder must read it). Nothing when the file cannot be changed.
void Arquivo_SoDoDono(const std::string& pArquivo, bool pGrupo = false);
// Deletes; with pInsistir retries every 100 ms, telling the user in the wait panel from the 10th attempt, and
// after ARQUIVO_TENTATIVAS_MAX attempts gives up with an information box. True when the file does not exist
// at the end (also when it never existed).
bool Arquivo_Apagar(const std::string& pArquivo, bool pInsistir);
// Up to pTentativas single deletes 500 ms apart; an information box when the file stays.
bool Arquivo_ApagarTentativas(const std::string& pArquivo, int pTentativas);
// Deletes, without asking, the files of the folder matching the mask that were last written more than a day
// before the program clock's now (temporary copies the user is done with).
void Arquivo_ApagarAntigos(const std::string& pPasta, const std::string& pMascara);
// Copies the folder's files that match the mask (Arquivo_Copiar) into the target folder; false at the
// first copy that fails. No matching file raises Exception "Não foi encontrado Arquivos para copiar".
bool Arquivo_CopiarPasta(TForm* pDono, const std::string& pPastaOrigem, const std::string& pPastaDestino,
                         const std::string& pMascara);
// Points the list box at the folder with the mask, refreshes it and selects its first entry.
bool Arquivo_ListarNaCaixa(TFileListBox& pCaixa, const std::string& pPasta, const std::string& pMascara);

// Archives (ZIP). Errors of the ZIP reader raise Exception. An archive with an entry named ".." or absolute, or
// with a symbolic link, is refused before anything is written; each file is written whole or not at all.
bool Zip_Extrair(const std::string& pArquivoZip, const std::string& pPasta);
// The checks of Zip_Extrair without extracting: raises the same Exception for an unreadable or refused archive.
void Zip_Verificar(const std::string& pArquivoZip);
// Empties the list and appends every entry name; an archive without entries, or one that cannot be read:
// information box (owned by pDono when given) and false.
bool Zip_ListarArquivos(TForm* pDono, const std::string& pArquivoZip, TDynamicStringArray& pLista);
// Format 0 ZIP, 1 the archives Arquivo_CompactarRar makes (also ZIP); other formats: box and false.
bool Arquivo_Descompactar(int pFormato, const std::string& pArquivo, const std::string& pPastaDestino);
// Packs a file, a folder (with its subfolders) or a folder mask ("C:\x\*.*") into the archive.
bool Arquivo_CompactarRar(const std::string& pArquivo, const std::string& pArquivos);

// Data URIs: the prefix of an extension ("pdf" -> "data:application/pdf;base64,"), empty for others.
std::string Arquivo_DataUriPrefixo(const std::string& pExtensao);
// The file in Base64 behind its prefix; empty for a missing, empty or unreadable file.
void Arquivo_DataUri(const std::string& pArquivo, std::string& pTexto);

} // namespace core
