// bibliotecaErroTraduz.h - English error texts (database, form library, HTTP, certificate store) turned into
// Portuguese sentences a cashier can read.
#pragma once
#include <functional>
#include <string>

namespace core {

// The support telephone named under a translated SQL error; the fiscal subsystem sets it at start-up. Unset,
// the line "Telefone: " goes out without a number.
extern std::function<std::string()> ErroTraduz_TelefoneSuporte;

// The only entry point: cleans the text, then the first translator that recognises it gives the result;
// an unrecognised text comes back cleaned. Never fails; an empty text comes back empty. Line breaks come back
// as "\r\n", whatever the source used (the engine's own lines are joined by "\n-").
void Erro_Traduzir(const std::string& pErro, std::string& pTraduzido);
std::string Erro_Traduzir(const std::string& pErro);
// The translation without its leading line breaks, as a message box or the wait panel shows it.
std::string Erro_TraduzirAparado(const std::string& pErro);

// Whether the text is the engine's for a server out of reach, a refused link or a link broken in the middle
// of the work: the texts ErroTraduz_ConexaoPerdida recognises (a broken link names no server).
bool ErroTraduz_EhConexaoPerdida(const std::string& pTexto);

// The steps, in the order Erro_Traduzir runs them. Each translator rewrites pTexto and answers true when it
// recognises it, else answers false and leaves it alone.
std::string ErroTraduz_Limpar(const std::string& pTexto);
bool ErroTraduz_ConexaoPerdida(std::string& pTexto);
// The database file that cannot be opened: missing, without permission, not a database (or its header
// damaged), empty or truncated, held by another engine, made by another engine version. The message names the
// file; the engine's own text is the caller's to log.
bool ErroTraduz_ArquivoDoBanco(std::string& pTexto);
bool ErroTraduz_ViolacaoChave(std::string& pTexto);
bool ErroTraduz_ValoresCampo(std::string& pTexto);
bool ErroTraduz_ErroSql(std::string& pTexto);
bool ErroTraduz_Foco(std::string& pTexto);
bool ErroTraduz_Http429(std::string& pTexto);
bool ErroTraduz_CanceladoCertificado(std::string& pTexto);
// A value longer or larger than its column (the engine's truncation and overflow): one sentence with the widths.
bool ErroTraduz_Truncamento(std::string& pTexto);
// A text column's value (a blob) that another station's change took away while the row was read.
bool ErroTraduz_TextoAlterado(std::string& pTexto);
// The system's causes of a failed file or device operation (a full disk, no permission ...) in Portuguese.
bool ErroTraduz_Sistema(std::string& pTexto);
// A transfer that failed in the web library (a server out of reach, not found, silent, a refused or untrusted
// certificate, a link cut): its English sentence becomes the reason in Portuguese; the address that the
// web clients put in front of it ("Sem resposta de <address>: ") stays.
bool ErroTraduz_Transferencia(std::string& pTexto);

// The names of the key-violation message (compared upper-cased; an unknown name comes back unchanged).
std::string ErroTraduz_NomeTabela(const std::string& pTabela);
std::string ErroTraduz_NomeConstraint(const std::string& pConstraint);

} // namespace core
