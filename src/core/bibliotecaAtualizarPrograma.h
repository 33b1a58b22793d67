// bibliotecaAtualizarPrograma.h - the program's own update from a published package.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace core {

// Address of the update package; empty: no update is offered.
extern std::string vVersaoDisponivel;
// The running version is older than the announced one and the address is not empty.
extern bool vVersaoNovaDisponivel;

// Station settings: the package's address and the version it announces ("a.b.c.d").
inline constexpr const char* kAtualizacao_PacoteValor = "Atualizacao_Pacote";
inline constexpr const char* kAtualizacao_VersaoValor = "Atualizacao_Versao";

// Fills vVersaoDisponivel and vVersaoNovaDisponivel from the station settings, against the running
// program's version pVersaoPrograma ("a.b.c.d").
void Atualizacao_LerConfiguracao(const std::string& pVersaoPrograma);
// True when pAnunciada is a later version than pAtual, part by part as numbers ("1.10" after "1.9"; missing
// parts count 0). A text that is not a version is never later.
bool Atualizacao_VersaoMaisNova(const std::string& pAnunciada, const std::string& pAtual);

// The follow-up program runs a shorter update with its own distribution table; the program chooses at start.
enum class TProgramaAtualizacao { Caldrivo, Brivalto };
void Atualizacao_DefinirPrograma(TProgramaAtualizacao pPrograma);
// Base name of the program files for a distribution code in the running program's table; "" for other codes.
std::string Atualizacao_NomeBase(const std::string& pMervanDistribuicao);

// The folder the update works in, with its final separator: the folder of the running executable, or the one
// put in place with Atualizacao_DefinirPastaPrograma ("" brings the executable's folder back).
std::string Atualizacao_PastaPrograma();
void Atualizacao_DefinirPastaPrograma(const std::string& pPasta);

// Downloads the update package, checks its signature, backs up the files it replaces and extracts it over the
// program's folder; true when it was extracted. pAutomatico: no question, wait panel or closing message. Only
// one run works at a time: a run that finds another busy answers false (saying so when not automatic).
bool AtualizarPrograma(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao, bool pAutomatico,
                       bool pPerguntar, int pTentativas);

// Starts one background thread that, when vVersaoNovaDisponivel is set at that moment, runs the silent update
// (3 attempts) and drops its result; true.
bool ThreadWinDownloadAtualizarPrograma(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao);
// Background updates started and not yet ended.
int Atualizacao_ThreadsAtivas();
// On the user-interface thread: serves the background runs' reports until every run has ended. The programs
// call it when their event loop has ended, before their forms go, so that no run is cut off halfway.
void Atualizacao_AguardarSegundoPlano();

// Station setting naming the publisher's PEM public key, and its default.
inline constexpr const char* kAtualizacao_ChavePublicaValor = "Atualizacao_ChavePublica";
inline constexpr const char* kAtualizacao_ChavePublicaPadrao = "C:\\Mervan\\OpenSSL\\atualizacao.pem";
std::string Atualizacao_ChavePublica();

// True when pArquivoAssinatura holds a valid detached signature of pArquivo made with the publisher's key (the
// PEM public key named by the station setting "Atualizacao_ChavePublica"). Otherwise false, with the reason for
// the user in pMotivo. Nothing downloaded replaces or runs anything before this answers true. The signature is
// the raw bytes: RSA (PKCS#1 v1.5) or ECDSA over the SHA-256 of the file, or Ed25519 over the file itself.
bool Atualizacao_AssinaturaValida(const std::string& pArquivo, const std::string& pArquivoAssinatura,
                                  std::string& pMotivo);

} // namespace core
