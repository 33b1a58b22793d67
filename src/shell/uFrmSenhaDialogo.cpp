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
    Moldura.Montar(this, {.Largura = 360, .Altura = 170});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 176, 3, 82, 31);
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 262, 3, 82, 31);
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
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

    edSenha->OnKeyPress = [this](TObject* s, Char& k) { edSenhaKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

void TFrmSenhaDialogo::AplicarVisual(const std::vector<TPanel*>& pBrancos)
{
    Moldura.Aplicar({}, {btnCancelar, btnOK});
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
