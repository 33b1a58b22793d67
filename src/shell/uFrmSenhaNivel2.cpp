// uFrmSenhaNivel2.cpp
#include "shell/uFrmSenhaNivel2.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace shell {

// Points at the live form, if there is one; the destructor clears it so that no caller keeps a
// freed address.
TfrmSenhaNivel2* frmSenhaNivel2 = nullptr;
int vTentativasNivel2 = 0;

// The checks run from cheapest to dearest, and the retry counter changes only after a wrong
// password for a user who was found. An empty or unknown user costs no retry.
TSenhaNivel2 SenhaNivel2_Conferir(TIBCQuery& q, const std::string& pUsuario, const std::string& pSenha)
{
    const std::string usuario = Trim(pUsuario);
    if (usuario.empty())
        return snVazio;
    int codigo = 0;
    // A code that is no number names no user.
    if (!TryStrToInt(usuario, codigo))
        return snNaoCadastrado;
    const bool achou = core::Sql_Abrir(q,
                                       " select u.Senha from Usuario u\r\n"
                                       " inner join Modulo m on (m.Usuario = u.Codigo)\r\n"
                                       " where (u.Status='A') and (u.Codigo=:CODIGO)\r\n"
                                       "   and (m.Modulo='Nivel2') and (m.Entrar='S')",
                                       {{"CODIGO", TValor(codigo)}}) &&
                       !q.Eof();
    // The stored password is copied out before Close, since the row is gone afterwards and the
    // query is shared with other code.
    const std::string gravada = achou ? q.FieldByName("SENHA").AsString() : std::string();
    q.Close();
    if (!achou)
        return snNaoCadastrado;
    // Tested before the counter, so the right password is still accepted after three wrong ones.
    if (core::SenhaConfere(gravada, pSenha))
        return snAceito;
    // Wrong passwords find the counter at 0, 1 and 2 and raise it to 3; the fourth finds 3, leaves
    // it there and answers snEsgotado.
    if (vTentativasNivel2 < cNivel2_Tentativas) {
        ++vTentativasNivel2;
        return snSenhaInvalida;
    }
    return snEsgotado;
}

TfrmSenhaNivel2::TfrmSenhaNivel2(TComponent* AOwner) : TFrmSenhaDialogo(AOwner, "Senha de acesso", "Usuário:")
{
    Name("frmSenhaNivel2");
    Edit1->MaxLength(5);
    OnShow = [this](TObject* s) { FormShow(s); };
    Edit1->OnKeyPress = [this](TObject* s, Char& k) { Edit1KeyPress(s, k); };
}

TfrmSenhaNivel2::~TfrmSenhaNivel2()
{
    if (frmSenhaNivel2 == this)
        frmSenhaNivel2 = nullptr;
}

void TfrmSenhaNivel2::FormShow(TObject*)
{
    AplicarVisual({pnlConteudo});
    vTentativasNivel2 = 0;
    Edit1->Clear();
    edSenha->Clear();
    Edit1->SetFocus();
}

void TfrmSenhaNivel2::Edit1KeyPress(TObject*, Char& Key)
{
    // Enter moves on to the password; the key is set to null so that the edit does not handle it
    // as well.
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        edSenha->SetFocus();
        return;
    }
    Key = core::TeclaSomenteNumeros(Key, true, false);
}

void TfrmSenhaNivel2::btnOKClick(TObject*)
{
    // Without the data module there is no query to ask, so OK does nothing and the dialog stays
    // open.
    if (!DMMaster)
        return;
    switch (SenhaNivel2_Conferir(DMMaster->Consulta, Edit1->Text(), edSenha->Text())) {
    case snVazio:
        core::Msg_Informacao("Usuário não foi preenchido!", core::cCaixaPadrao);
        Edit1->SetFocus();
        break;
    // Unlike an empty user or a wrong password, this closes the dialog without a retry.
    case snNaoCadastrado:
        core::Msg_Erro("O usuário não está cadastrado ou não está ativo!", {200, 220});
        ModalResult(mrCancel);
        break;
    case snAceito:
        ModalResult(mrOk);
        break;
    case snSenhaInvalida:
        core::Msg_Erro("Acesso Negado!\r\nSenha inválida.", {140, 220});
        edSenha->SetFocus();
        break;
    case snEsgotado:
        core::Msg_Erro("Senha inválida,\r\nNúmero de tentativas esgotado!", {160, 220});
        ModalResult(mrCancel);
        break;
    }
}

} // namespace shell
