// uNFeConversoes.h - conversions between the program's own codes and those of the NF-e component: the access key
// and model of a loaded document, the document kind, tax code texts, card brand and payment form of an
// installment, and the service item. No state of its own.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace nfe {

// docLimpar stands for no document kind.
enum TTpDOCe { docNFe, docNFCe, docLimpar };

// Characters 21 and 22 of an access key (its model); empty when the key is shorter.
std::string NFeConv_ChaveModelo(const std::string& pChave);
// "65" docNFCe, "55" docNFe, anything else docLimpar.
TTpDOCe NFeConv_ModeloParaTpDOCe(const std::string& pModelo);
// "NFe", "NFCe", otherwise "documento".
std::string NFeConv_TpDOCeNome(TTpDOCe pTipDoc);

// True when the installation is a driving school, or the item type is "09" (services) in a store of "DF".
bool NFeConv_ItemServico(const std::string& pTipoItem, const std::string& pUF);

// True when the flag is set and the computer's date is before the date.
bool NFeConv_AntesDe(bool pFlag, TDateTime pData);

} // namespace nfe
