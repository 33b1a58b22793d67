// uFrmLoginDeAcesso.cpp
#include "shell/uFrmLoginDeAcesso.h"
#include "core/bibliotecaControles.h"
#include "shell/uConfiguracaoEstacao.h"

namespace shell {

TfrmLoginDeAcesso* frmLoginDeAcesso = nullptr;

TfrmLoginDeAcesso::TfrmLoginDeAcesso(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmLoginDeAcesso");
    Caption("Login de acesso");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    ClientWidth(420);
    ClientHeight(300);
    Panel2 = core::Controle_NaTela<TPanel>(this, 0, 0, 420, 300);
    edUsuario = core::Controle_NaTela<TEdit>(Panel2, 120, 20, 280, 24);
    edUsuario->MaxLength(35);
    edUsuario->CharCase(ecUpperCase);
    edSenha = core::Controle_NaTela<TEdit>(Panel2, 120, 52, 100, 24);
    edSenha->MaxLength(5);
    edSenha->PasswordChar('*');
    DataHoje = core::Controle_NaTela<TDateEdit>(Panel2, 120, 84, 120, 24);
    lblLoja = core::Controle_NaTela<TLabel>(Panel2, 260, 88, 140, 20);
    lblLoja->Caption(vCfg_LOJA);
    MemoInformacao = core::Controle_NaTela<TMemo>(Panel2, 20, 120, 380, 120);
    MemoInformacao->ReadOnly(true);
    btnOK = core::Controle_NaTela<TBitBtn>(Panel2, 200, 256, 96, 30);
    btnOK->Caption("&Entrar");
    btnOK->Enabled(false);
    btnCancelar = core::Controle_NaTela<TBitBtn>(Panel2, 304, 256, 96, 30);
    btnCancelar->Caption("&Sair");
    btnCancelar->ModalResult(mrCancel);
    btnCancelar->Cancel(true);
}

TfrmLoginDeAcesso::~TfrmLoginDeAcesso()
{
    if (frmLoginDeAcesso == this)
        frmLoginDeAcesso = nullptr;
}

} // namespace shell
