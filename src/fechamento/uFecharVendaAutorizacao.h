// uFecharVendaAutorizacao.h - how a closing screen asks for a discount authorisation: the level prompt of a
// module, the manager's prompt, the users' discount values and the level-2 password, each over the screen, which
// waits disabled while one is open.
#pragma once
#include "fechamento/uFecharVendaTotais.h"
#include "plataforma/vcl/Controls.h"
#include <functional>
#include <string>

namespace fechamento {

// The prompts themselves are screens of a library above; the closing's registration sets them. Each opens over
// pSobre (the screen that asks) and is true when granted; pUsuario then names who authorised.
struct TFecharVendaAutorizacaoTelas {
    std::function<bool(TWinControl* pSobre, const std::string& pDireito, const std::string& pTexto,
                       std::string& pUsuario)> VerificaAcesso;
    std::function<bool(TWinControl* pSobre, const std::string& pTexto, std::string& pUsuario)> VerificaGerente;
    std::function<bool(TWinControl* pSobre)> SenhaNivel2;
};
TFecharVendaAutorizacaoTelas& FecharVenda_AutorizacaoTelas();

// pEsperando(true) before a prompt opens over pSobre, pEsperando(false) after it closed. A prompt not set refuses.
TFecharVendaAutorizador FecharVenda_Autorizador(TWinControl* pSobre, const std::function<void(bool)>& pEsperando);

} // namespace fechamento
