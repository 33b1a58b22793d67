// uFrmSenhaInputQuery.cpp
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"

namespace nfeadm {

TFrmSenhaInputQuery* FrmSenhaInputQuery = nullptr;

TFrmSenhaInputQuery::TFrmSenhaInputQuery(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSenhaInputQuery");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 330, .Altura = 150, .LegendaNegrito = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnOK = core::Controle_Nomeado<TSpeedButton>(pnlBotoes, "btnOK", 140, 3, 90, 31);
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_Nomeado<TSpeedButton>(pnlBotoes, "btnCancelar", 236, 3, 90, 31);
    btnCancelar->Caption("&Cancelar");
    PnlSenha = Moldura.CriarConteudo("PnlSenha");
    pnlSenhaMsg = core::Controle_Nomeado<TPanel>(PnlSenha, "pnlSenhaMsg", 0, 0, 330, 24);
    pnlSenhaMsg->Align(alBottom);
    pnlSenhaMsg->Caption("");
    imgLoginSenhaInt = core::Controle_Nomeado<TImage>(PnlSenha, "imgLoginSenhaInt", 8, 8, 48, 48);
    lblDigSenha = core::Controle_Nomeado<TLabel>(PnlSenha, "lblDigSenha", 66, 10, 230, 18);
    lblDigSenha->AutoSize(true);
    lblDigSenha->Caption("Digite a senha aqui");
    edtDigSenha = core::Controle_Nomeado<TEdit>(PnlSenha, "edtDigSenha", 66, 32, 200, 24);
    edtDigSenha->PasswordChar('*');

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    // The frame's caption bar and its label drag the window (pnlCaptionMouseDown).
}

TFrmSenhaInputQuery::~TFrmSenhaInputQuery()
{
    FormDestroy(this);
    if (FrmSenhaInputQuery == this)
        FrmSenhaInputQuery = nullptr;
}

void TFrmSenhaInputQuery::FormCreate(TObject*)
{
    edtDigSenha->Text("");
    vSenhaDeAcesso = {};
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlSenhaMsg, core::MsgDlgATop);
    core::Panel_SemBordas({pnlSenhaMsg});
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgLoginSenhaInt, core::TDovrNameImagem::LoginSenhaInt);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    for (TSpeedButton* b : {btnOK, btnCancelar})
        b->Flat(true);
}

void TFrmSenhaInputQuery::FormShow(TObject*)
{
    // A long prompt widens the dialog.
    Width(lblDigSenha->Left() + lblDigSenha->Width() + 30);
    edtDigSenha->MaxLength(vSenhaDeAcesso.Tamanho + 2);
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({}, {btnCancelar, btnOK});
    core::PainelConteudoBranco(PnlSenha);
    vMsgScreenDialogs->Close();
    if (edtDigSenha->CanFocus())
        edtDigSenha->SetFocus();
}

void TFrmSenhaInputQuery::FormKeyPress(TObject* Sender, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        if (edtDigSenha->Focused())
            btnOKClick(Sender);
        else
            core::FocaProximoObjeto({edtDigSenha});
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = core::TECLA_NULA;
        btnCancelarClick(Sender);
        return;
    }
    vMsgScreenDialogs->Close();
}

void TFrmSenhaInputQuery::FormClose(TObject*, TCloseAction&)
{
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
}

void TFrmSenhaInputQuery::FormDestroy(TObject*)
{
    delete vMsgScreenDialogs;
    vMsgScreenDialogs = nullptr;
    vSenhaDeAcesso = {};
}

void TFrmSenhaInputQuery::btnOKClick(TObject*)
{
    vMsgScreenDialogs->Close();
    std::string digitado = edtDigSenha->Text();
    const char* recusa = nullptr;
    if (Trim(digitado).empty())
        recusa = cMsgSenhaEmBranco;
    else if (!CodigoAutorizacao_Confere(vSenhaDeAcesso, digitado))
        recusa = cMsgSenhaIncorreta;
    core::Senha_Apagar(digitado);
    if (!recusa) {
        ModalResult(mrOk);
        return;
    }
    vMsgScreenDialogs->Show(core::msddtError, recusa);
    edtDigSenha->Text("");
    if (edtDigSenha->CanFocus())
        edtDigSenha->SetFocus();
}

void TFrmSenhaInputQuery::btnCancelarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    ModalResult(mrCancel);
}

void TFrmSenhaInputQuery::pnlCaptionMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    MoverPeloMouse();
}

bool PedeCodigoAutorizacao(TForm* pOwner, std::string pTitulo, std::string pPrompt, TCodigoAutorizacao pEsperado)
{
    if (Trim(pEsperado.Resumo).empty())
        pEsperado = CodigoAutorizacaoPadrao();
    return core::Form_MostrarModalELiberar<TFrmSenhaInputQuery>(
               FrmSenhaInputQuery, pOwner, core::TModalComo::SobreChamadorSombra,
               [&](TFrmSenhaInputQuery& f) {
                   f.Caption(pTitulo);
                   f.lblDigSenha->Caption(pPrompt);
                   f.vSenhaDeAcesso = pEsperado;
                   return true;
               }) == mrOk;
}

} // namespace nfeadm
