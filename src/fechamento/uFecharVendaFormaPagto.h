// uFecharVendaFormaPagto.h - the payment document of a stored order changed from the full closing's box: whether
// it may change, the change written, and what the screen shows then. No widget, no box.
#pragma once
#include "plataforma/dados/ibc.h"
#include <functional>
#include <string>

namespace fechamento {

extern const char* const cFormaPagtoSemAutorizacao;
extern const char* const cFormaPagtoNaoEncontrada;

struct TFormaPagtoMudanca {
    enum TAcao {
        Mantida,         // nothing to change: the order holds no document yet, or the same was chosen
        SemAutorizacao,  // refused: its box, then the box back on the order's document
        Indisponivel,    // no pre-sale order to write: a silent stop
        Gravada,         // written: the chosen document is the order's now
        NaoEncontrada,   // no document of that description: its box, nothing written
        Falhou           // not written: the box back on the order's document, the database's message raised
    } Acao = Mantida;
    std::string Texto;  // the box's text, or the database's message of Falhou (may be empty)
};

// pAtual the document the order holds, pEscolhido the box's. The supervisor is asked (pAutorizar) only when the
// change is one and the station does not waive the password (pSenhaDispensada); pBanco is null when the store
// keeps no pre-sale orders or the sales screen is closed.
TFormaPagtoMudanca FormaPagto_Mudar(const std::string& pAtual, const std::string& pEscolhido, bool pSenhaDispensada,
                                    const std::function<bool()>& pAutorizar, TIBCConnection* pBanco,
                                    const std::string& pPedido);

} // namespace fechamento
