// uFrmSenhaNivel2.cpp
#include "shell/uFrmSenhaNivel2.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include <limits>

namespace shell {

TfrmSenhaNivel2* frmSenhaNivel2 = nullptr;
int vTentativasNivel2 = 0;

TSenhaNivel2 SenhaNivel2_Conferir(TIBCQuery& q, const std::string& pUsuario, const std::string& pSenha)
{
    const std::string usuario = Trim(pUsuario);
    if (usuario.empty())
        return snVazio;
    int64_t codigo = 0;
    // A code that is no number names no user.
    if (!TryStrToInt64(usuario, codigo) || codigo < std::numeric_limits<int>::min() ||
        codigo > std::numeric_limits<int>::max())
        return snNaoCadastrado;
    const bool achou = core::Sql_Abrir(q,
                                       " select u.Senha from Usuario u\r\n"
                                       " inner join Modulo m on (m.Usuario = u.Codigo)\r\n"
                                       " where (u.Status='A') and (u.Codigo=:CODIGO)\r\n"
                                       "   and (m.Modulo='Nivel2') and (m.Entrar='S')",
                                       {{"CODIGO", TValor(static_cast<int>(codigo))}}) &&
                       !q.Eof();
    const std::string gravada = achou ? q.FieldByName("SENHA").AsString() : std::string();
    q.Close();
    if (!achou)
        return snNaoCadastrado;
    if (core::SenhaConfere(gravada, pSenha))
        return snAceito;
    if (vTentativasNivel2 < cNivel2_Tentativas) {
        ++vTentativasNivel2;
        return snSenhaInvalida;
    }
    return snEsgotado;
}

TfrmSenhaNivel2::TfrmSenhaNivel2(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSenhaNivel2");
    Caption("Senha de acesso");
    Position(poScreenCenter);
    ClientWidth(320);
    ClientHeight(170);

    pnlForm = core::Controle_NaTela<TPanel>(this, 0, 0, 320, 170);
    pnlForm->Align(alClient);
    pnlForm->Caption("");
    pnlCaption = core::Controle_NaTela<TPanel>(pnlForm, 0, 0, 320, 25);
    pnlCaption->Align(alTop);
    pnlCaption->Caption("");
    lblPnlCaption = new TLabel(pnlCaption);
    lblPnlCaption->Parent(pnlCaption);
    lblPnlCaption->Align(alClient);
    lblPnlCaption->Alignment(taCenter);
    lblPnlCaption->Layout(tlCenter);

    pnlBotoes = core::Controle_NaTela<TPanel>(pnlForm, 0, 133, 320, 37);
    pnlBotoes->Align(alBottom);
    pnlBotoes->Caption("");
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 136, 3, 82, 31);
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 222, 3, 82, 31);
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    pnlConteudo = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 320, 108);
    pnlConteudo->Align(alClient);
    pnlConteudo->Caption("");
    lblUsuario = core::Controle_NaTela<TLabel>(pnlConteudo, 60, 24, 80, 20);
    lblUsuario->Caption("Usuário:");
    Edit1 = core::Controle_NaTela<TEdit>(pnlConteudo, 150, 20, 100, 24);
    Edit1->MaxLength(5);
    lblSenha = core::Controle_NaTela<TLabel>(pnlConteudo, 60, 60, 80, 20);
    lblSenha->Caption("Senha:");
    edSenha = core::Controle_NaTela<TEdit>(pnlConteudo, 150, 56, 100, 24);
    edSenha->MaxLength(5);
    edSenha->PasswordChar('#');

    // The picture of the image repository comes with the repository.
    OnShow = [this](TObject* s) { FormShow(s); };
    pnlCaption->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { MoverPeloMouse(); };
    lblPnlCaption->OnMouseDown = pnlCaption->OnMouseDown;
    Edit1->OnKeyPress = [this](TObject* s, Char& k) { Edit1KeyPress(s, k); };
    edSenha->OnKeyPress = [this](TObject* s, Char& k) { edSenhaKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TfrmSenhaNivel2::~TfrmSenhaNivel2()
{
    if (frmSenhaNivel2 == this)
        frmSenhaNivel2 = nullptr;
}

void TfrmSenhaNivel2::FormShow(TObject*)
{
    core::FormModerno(this, pnlForm);
    core::PainelTitulo(this, pnlCaption, lblPnlCaption, {});
    core::PainelBotoes(this, pnlBotoes, {btnCancelar, btnOK});
    core::PainelConteudoBranco(pnlConteudo);
    vTentativasNivel2 = 0;
    Edit1->Clear();
    edSenha->Clear();
    Edit1->SetFocus();
}

void TfrmSenhaNivel2::Edit1KeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        edSenha->SetFocus();
        return;
    }
    Key = core::TeclaSomenteNumeros(Key, true, false);
}

void TfrmSenhaNivel2::edSenhaKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnOKClick(btnOK);
}

void TfrmSenhaNivel2::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmSenhaNivel2::btnOKClick(TObject*)
{
    if (!DMMaster)
        return;
    switch (SenhaNivel2_Conferir(DMMaster->Consulta, Edit1->Text(), edSenha->Text())) {
    case snVazio:
        core::Msg_Informacao("Usuário não foi preenchido!", 500, 220);
        Edit1->SetFocus();
        break;
    case snNaoCadastrado:
        core::Msg_Erro("O usuário não está cadastrado ou não está ativo!", 200, 220);
        ModalResult(mrCancel);
        break;
    case snAceito:
        ModalResult(mrOk);
        break;
    case snSenhaInvalida:
        core::Msg_Erro("Acesso Negado!\r\nSenha inválida.", 140, 220);
        edSenha->SetFocus();
        break;
    case snEsgotado:
        core::Msg_Erro("Senha inválida,\r\nNúmero de tentativas esgotado!", 160, 220);
        ModalResult(mrCancel);
        break;
    }
}

} // namespace shell
