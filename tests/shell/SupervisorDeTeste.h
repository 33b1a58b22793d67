// SupervisorDeTeste.h - the supervisor's answer to the next authorisation request of the screens.
#pragma once
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include <string>

// What the request asked: its module key and explanation.
struct TPedidoDeSupervisor {
    std::string modulo, texto;
};

// A code and password typed and OK pressed, or (empty code) the request cancelled; the request is kept in pPedido.
inline void Supervisor_Responder(TPedidoDeSupervisor& pPedido, const std::string& pCodigo, const std::string& pSenha)
{
    using TAutorizacao = shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    ModalTeste::Registrar<TAutorizacao>([&pPedido, pCodigo, pSenha](TAutorizacao& f) {
        pPedido.modulo = f.Lbl_Modulo->Caption();
        pPedido.texto = f.Lbl_Menssagem->Caption();
        if (pCodigo.empty()) {
            f.ModalResult(mrCancel);
            return;
        }
        f.Edit1->Text(pCodigo);
        f.edSenha->Text(pSenha);
        ModalTeste::Clicar(*f.btnOK);
    });
}
