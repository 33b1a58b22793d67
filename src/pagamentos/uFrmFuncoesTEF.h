// uFrmFuncoesTEF.h - the Cappta TEF client of the stores that use it.
#pragma once
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

namespace pagamentos {

// When the station's store uses the Cappta client, creates and authenticates it; true when done or not used.
// The client is a Windows component that this system cannot load: a store that uses it gets false.
bool Cappta_Iniciar();

// One operation through the Cappta client's screen; a new response owned by the caller. Without the client
// (see Cappta_Iniciar) the response comes back failed.
std::unique_ptr<TTefResp> FuncoesTEF_Executar(TForm* pForm, TFrmFuncoesTEF_Tela pOperacao, int pIContCartao,
                                              Currency pValor, const std::string& pTipoDocDescricao,
                                              const std::string& pCondPagto, const std::string& pParcela,
                                              const std::string& pPedido);

// Confirms or undoes every payment of the Cappta client since the last confirmation or undo; the multi-card
// sequence ends. False when the client did not do it.
bool Cappta_Confirmar(TForm* pForm, TTefResp& pResp);
bool Cappta_Desfazer(TForm* pForm, TTefResp& pResp);

} // namespace pagamentos
