// bibliotecaPath.h - the program's work folders by kind, and the files of a store's bank web-service
// certificate and key.
#pragma once
#include <string>

namespace core {

// 0 root (not created), 1 Arquivos, 2 Balancos\yyyy\mm\<CNPJ>, 3 BalancaCarga, 4 FrenteDeCaixa,
// 5 PagFor\yyyy\mm; created level by level before being returned. Other kinds: empty.
void PastaDoSistema(int pTipo, const std::string& pLoja, std::string& pPasta);
// The store's CNPJ as kept in vLoja01_CNPJ; "SemCNPJ" when it has none or the code is not a store number;
// empty for an empty code.
void PastaDoSistema_LojaCnpj(const std::string& pLoja, std::string& pCnpj);
// The CNPJ as a single folder or file-name level: its digits only, so that a CNPJ kept with "/" or "\" never
// changes the path; an empty or all-digit text as it is, "SemCNPJ" when it has no digit.
std::string CnpjNoCaminho(const std::string& cnpj);
// "<root>\CedWs<store>_<account, 6 digits>_<CNPJ digits>.<Crt|Key|NoPrg>" for kind 0, 1 or other.
void CedenteWs_NomeArquivo(int pTipo, const std::string& pLoja, int pConta, std::string& pArquivo);

} // namespace core
