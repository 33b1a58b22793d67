// bibliotecaAtualizarPrograma.h - the program's own update from a published package.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace core {

// Address of the update package; empty: no update is offered.
extern std::string vVersaoDisponivel;
// The running version is older than the announced one and the address is not empty.
extern bool vVersaoNovaDisponivel;

// Downloads the update package and extracts it over the program's folder; true when it was extracted. The
// download and extraction come with the update work: until then nothing is fetched and the answer is false.
bool AtualizarPrograma(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao, bool pAutomatico,
                       bool pPerguntar, int pTentativas);

// Starts the silent background update when a newer version is flagged; true. Where the announcement comes from
// is not settled yet: nothing is flagged and no thread starts.
bool ThreadWinDownloadAtualizarPrograma(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao);

// True when pArquivoAssinatura holds a valid detached signature of pArquivo made with the publisher's key (the
// PEM public key named by the station setting "Atualizacao_ChavePublica"). Otherwise false, with the reason for
// the user in pMotivo. Nothing downloaded replaces or runs anything before this answers true.
bool Atualizacao_AssinaturaValida(const std::string& pArquivo, const std::string& pArquivoAssinatura,
                                  std::string& pMotivo);

} // namespace core
