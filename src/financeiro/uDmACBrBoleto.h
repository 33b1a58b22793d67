// uDmACBrBoleto.h - boleto and bank-file data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace financeiro {

class TDmACBrBoleto : public TDataModule {
public:
    explicit TDmACBrBoleto(TComponent* AOwner);
    ~TDmACBrBoleto() override;
};

extern TDmACBrBoleto* DmACBrBoleto;

// Saves a store account's bank web-service certificate (pTipo 0) or private key (1) from its blob to the
// file CedenteWs_NomeArquivo names; an earlier file of that name goes first. pArquivo gets the name only when
// the whole blob was written (empty for a null blob or a failed write).
void GravaArquivoCedenteWS(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo);

} // namespace financeiro
