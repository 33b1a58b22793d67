// uDialogosDaVenda.h - the searches and the quick registration a sale's screen opens for one answer: each is made
// when missing, shown over the screen and read back; the screen's own fields are the caller's.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "shell/uDmMasterCadGerais.h"
#include <string>

namespace cadastros {

// The active sellers' search of the kind over pDono: true with the chosen one's code and name, trimmed.
bool PesquisaDeVendedoresAtivos_Escolher(TForm* pDono, shell::TVend01TipoVend pTipo, std::string& pCodigo,
                                         std::string& pNome);

// The customers' search over pDono by name, without its active-only box, its key as it was again on every way
// out: true with the chosen customer's code and name.
bool PesquisaDeClientes_Escolher(TForm* pDono, std::string& pCodigo, std::string& pNome);

// The quick registration over pDono of the customer pArgumento of the field pCampo, pMensagem on top and no CPF
// lookup on the web; released on every way out. True when confirmed, with the customer's code and name and
// whether it was registered now (pNovo: its first purchase).
bool CadCliente_ResumidoConsultar(TForm* pDono, const std::string& pMensagem, const std::string& pCampo,
                                  const std::string& pArgumento, std::string& pCodigo, std::string& pNome,
                                  bool& pNovo);

} // namespace cadastros
