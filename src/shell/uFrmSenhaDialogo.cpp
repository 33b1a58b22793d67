// uFrmSenhaDialogo.cpp
#include "shell/uFrmSenhaDialogo.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"

namespace shell {

TFrmSenhaDialogo::TFrmSenhaDialogo(TComponent* AOwner, const std::string& pCaption, const std::string& pRotuloUsuario)
    : TForm(AOwner)
{
    Caption(pCaption);
    Position(poScreenCenter);
    ClientWidth(360);
    ClientHeight(170);

    pnlForm = core::Controle_NaTela<TPanel>(this, 0, 0, 360, 170);
    pnlForm->Align(alClient);
    pnlForm->Caption("");
    pnlCaption = core::Controle_NaTela<TPanel>(pnlForm, 0, 0, 360, 25);
    pnlCaption->Align(alTop);
    pnlCaption->Caption("");
    lblPnlCaption = new TLabel(pnlCaption);
    lblPnlCaption->Parent(pnlCaption);
    lblPnlCaption->Align(alClient);
    lblPnlCaption->Alignment(taCenter);
    lblPnlCaption->Layout(tlCenter);

    pnlBotoes = core::Controle_NaTela<TPanel>(pnlForm, 0, 133, 360, 37);
    pnlBotoes->Align(alBottom);
    pnlBotoes->Caption("");
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 176, 3, 82, 31);
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 262, 3, 82, 31);
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    pnlConteudo = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 360, 108);
    pnlConteudo->Align(alClient);
    pnlConteudo->Caption("");
    imgSenha = core::Controle_NaTela<TImage>(pnlConteudo, 4, 22, 64, 64);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoTImage(imgSenha, core::TDovrNameImagem::LoginSenhaInt);
    lblUsuario = core::Controle_NaTela<TLabel>(pnlConteudo, 70, 24, 80, 20);
    lblUsuario->Caption(pRotuloUsuario);
    Edit1 = core::Controle_NaTela<TEdit>(pnlConteudo, 160, 20, 110, 24);
    lblSenha = core::Controle_NaTela<TLabel>(pnlConteudo, 70, 60, 80, 20);
    lblSenha->Caption("Senha:");
    edSenha = core::Controle_NaTela<TEdit>(pnlConteudo, 160, 56, 110, 24);
    edSenha->MaxLength(5);
    edSenha->PasswordChar('#');

    pnlCaption->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { MoverPeloMouse(); };
    lblPnlCaption->OnMouseDown = pnlCaption->OnMouseDown;
    edSenha->OnKeyPress = [this](TObject* s, Char& k) { edSenhaKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

void TFrmSenhaDialogo::AplicarVisual(const std::vector<TPanel*>& pBrancos)
{
    core::FormModerno(this, pnlForm);
    core::PainelTitulo(this, pnlCaption, lblPnlCaption, {});
    core::PainelBotoes(this, pnlBotoes, {btnCancelar, btnOK});
    core::PaineisBrancos(pBrancos);
}

void TFrmSenhaDialogo::edSenhaKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnOKClick(btnOK);
}

void TFrmSenhaDialogo::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

} // namespace shell
