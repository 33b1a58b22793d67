// bibliotecaDisco.h - choosing a folder and creating a folder path level by level; TfrmBibliotecaDisco is
// their host form, created at start-up.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace core {

class TfrmBibliotecaDisco : public TForm {
public:
    explicit TfrmBibliotecaDisco(TComponent* AOwner);
};
extern TfrmBibliotecaDisco* frmBibliotecaDisco;

// The folder picker ("Selecione uma pasta", below pTituloExtra and a line break when given); with
// pNovaPasta it offers to create a folder. A picked folder goes into pPasta with a final backslash; an item
// without a folder path leaves pPasta trimmed. Cancel: false, pPasta unchanged.
bool Pasta_Selecionar(std::string& pPasta, bool pNovaPasta, const std::string& pTituloExtra = "");

// Creates the path: level by level from the left (network "\\" and drive passed over, the server level of a
// network path never created, a level that cannot be made passed over), or in one step. True when the
// folder exists at the end; else, after pTentativas retries 100 ms apart, an error box (500 by 220) and,
// with pTerminar, the program is told to end.
bool Pasta_Criar(const std::string& pCaminho, bool pNivelANivel, bool pTerminar, int pTentativas);
// Creates the path (final backslash ignored) unless it exists; true when it exists at the end.
bool Pasta_CriarNivel(const std::string& pCaminho);
// Creates the path unless the folder exists; a folder made here is for the station's user alone (and its group
// with pGrupo), one that exists keeps its rights, as its owner may be another program. The folder's path.
std::string Pasta_CriarSoDoDono(const std::string& pPasta, bool pGrupo = false);

} // namespace core
