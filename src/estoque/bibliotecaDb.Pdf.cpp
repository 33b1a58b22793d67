// bibliotecaDb.Pdf.cpp
#include "estoque/bibliotecaDb.Pdf.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/windows/Pastas.h"
#include <fstream>
#include <iterator>

namespace estoque {

// Moves whole files between disk and a blob field as raw bytes and opens an owner's rows through
// the core routine. Loading and saving touch just the field and the file; posting the row is left
// to the caller.
bool CadFoto_Abrir(TIBCQuery& pQuery, const std::string& pTabela, const std::string& pValorChave)
{
    return core::Cad_Foto_Abrir(pQuery, pTabela, pValorChave);
}

bool CadFoto_CarregarArquivo(TField& pCampo, const std::string& pArquivo)
{
    // Binary mode matters: Windows text mode would alter line ends.
    std::ifstream f(CaminhoReal(pArquivo), std::ios::binary);
    if (!f)
        throw Exception("Não foi possível abrir o arquivo \"" + pArquivo + "\".");
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad())
        throw Exception("Não foi possível ler o arquivo \"" + pArquivo + "\".");
    // Reached after a complete read, so a failure leaves the field unchanged.
    pCampo.AsBytes(bytes);
    return true;
}

bool CadFoto_SalvarArquivo(TField& pCampo, const std::string& pArquivo)
{
    core::Arquivo_GravarInteiro(pArquivo, pCampo.AsBytes());
    return true;
}

} // namespace estoque
