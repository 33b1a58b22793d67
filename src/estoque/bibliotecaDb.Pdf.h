// bibliotecaDb.Pdf.h - files kept whole in CAD_FOTO rows (a supplier's PDF): the rows of an owner opened through
// the core's picture routine, a file's bytes into a blob field and a blob field's bytes back into a file, byte for
// byte. File names are Windows paths, opened through CaminhoReal.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace estoque {

// pQuery on every row of the owner kind (upper-cased) and key, ordered by ID, all rows fetched.
bool CadFoto_Abrir(TIBCQuery& pQuery, const std::string& pTabela, const std::string& pValorChave);
// The file's bytes into the field. A file that cannot be read raises Exception with its name.
bool CadFoto_CarregarArquivo(TField& pCampo, const std::string& pArquivo);
// The field's bytes as the whole file, or no file: a write that fails raises and leaves an older file as it was.
bool CadFoto_SalvarArquivo(TField& pCampo, const std::string& pArquivo);

} // namespace estoque
