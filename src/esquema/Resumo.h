// Resumo.h - digests as lower-case hex text.
#pragma once
#include <string>

typedef struct evp_md_st EVP_MD;

namespace esquema {

// The digest of dados in lower-case hex; throws EEsquema when the digest is not available.
std::string Resumo_Hex(const EVP_MD* algoritmo, const std::string& dados);

} // namespace esquema
