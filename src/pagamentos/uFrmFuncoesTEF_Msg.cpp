// uFrmFuncoesTEF_Msg.cpp
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>

namespace pagamentos {

TFrmFuncoesTEF_Msg* FrmFuncoesTEF_Msg = nullptr;

namespace {

const char* const cPaginaBranco = "Branco";
const char* const cPaginaCodigo = "CodigoSeguranca";

} // namespace

TCodigoSegurancaCheck CodigoSeguranca_Conferir(const std::string& pCodigo)
{
    if (pCodigo.empty())
        return TCodigoSegurancaCheck::Vazio;
    if (core::TextoTamanho(pCodigo) < 3)
        return TCodigoSegurancaCheck::Curto;
    return TCodigoSegurancaCheck::Ok;
}

TFrmFuncoesTEF_Msg::TFrmFuncoesTEF_Msg(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFuncoesTEF_Msg");
    Caption("Mensagens diversas para TEF");
    BorderStyle(bsNone);
    Position(poScreenCenter);
    KeyPreview(true);
    SetBounds(0, 0, 360, 170);

    Notebook1 = new TNotebook(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add(cPaginaBranco);
    Notebook1->Pages().Add(cPaginaCodigo);
    TPage* pagina = Notebook1->Page(1);

    pnlCodigoSeguranca = new TPanel(pagina);
    pnlCodigoSeguranca->Name("pnlCodigoSeguranca");
    pnlCodigoSeguranca->Caption("");
    pnlCodigoSeguranca->BevelOuter(bvNone);
    pnlCodigoSeguranca->SetBounds(0, 0, 360, 140);
    imgCodigoSeguranca = new TImage(pnlCodigoSeguranca);
    imgCodigoSeguranca->Name("imgCodigoSeguranca");
    imgCodigoSeguranca->SetBounds(12, 12, 32, 32);
    lblCodigoSegurancaMensagem = new TLabel(pnlCodigoSeguranca);
    lblCodigoSegurancaMensagem->Name("lblCodigoSegurancaMensagem");
    lblCodigoSegurancaMensagem->WordWrap(true);
    lblCodigoSegurancaMensagem->AutoSize(false);
    lblCodigoSegurancaMensagem->SetBounds(56, 12, 290, 40);
    edtCodigoSeguranca = new TEdit(pnlCodigoSeguranca);
    edtCodigoSeguranca->Name("edtCodigoSeguranca");
    edtCodigoSeguranca->MaxLength(3);
    edtCodigoSeguranca->SetBounds(56, 60, 80, 24);
    btnConfirmar = new TBitBtn(pnlCodigoSeguranca);
    btnConfirmar->Name("btnConfirmar");
    btnConfirmar->Caption("Confirmar");
    btnConfirmar->SetBounds(150, 100, 95, 28);
    btnCancelar = new TBitBtn(pnlCodigoSeguranca);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");
    btnCancelar->SetBounds(252, 100, 95, 28);

    edtCodigoSeguranca->OnKeyPress = [](TObject*, Char& k) {
        if (k != core::TECLA_BACKSPACE && k != core::TECLA_ENTER && !(k >= u'0' && k <= u'9'))
            k = core::TECLA_NULA;
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };

    vTela = tTefMsgNda;
    vMensagem.clear();
    Notebook1->ActivePage(cPaginaBranco);
}

TFrmFuncoesTEF_Msg::~TFrmFuncoesTEF_Msg()
{
    core::Senha_Apagar(vResposta);
    if (FrmFuncoesTEF_Msg == this)
        FrmFuncoesTEF_Msg = nullptr;
}

void TFrmFuncoesTEF_Msg::FormShow(TObject*)
{
    if (vTela == tTefMsgNda) {
        ModalResult(mrCancel);
        return;
    }
    core::Senha_Apagar(vResposta);
    lblCodigoSegurancaMensagem->Caption(vMensagem);
    edtCodigoSeguranca->Clear();
    Notebook1->ActivePage(cPaginaCodigo);
    Caption("Código de segurança");
    Width(pnlCodigoSeguranca->Width());
    Height(pnlCodigoSeguranca->Height() + (BorderStyle() == bsNone ? 0 : 30));
    core::CentralizaFormNaTela(this);
    if (edtCodigoSeguranca->CanFocus())
        edtCodigoSeguranca->SetFocus();
}

void TFrmFuncoesTEF_Msg::FormClose(TObject*, TCloseAction&)
{
    vTela = tTefMsgNda;
    vMensagem.clear();
    edtCodigoSeguranca->Clear();
}

void TFrmFuncoesTEF_Msg::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    const bool codigo = Notebook1->ActivePage() == cPaginaCodigo;
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    } else if (Key == VK_RETURN) {
        Key = 0;
        if (!codigo)
            ModalResult(mrOk);
        else if (edtCodigoSeguranca->Focused())
            btnConfirmarClick(this);
        else if (btnConfirmar->Focused() && btnCancelar->CanFocus())
            btnCancelar->SetFocus();
        else if (edtCodigoSeguranca->CanFocus())
            edtCodigoSeguranca->SetFocus();
    }
}

void TFrmFuncoesTEF_Msg::btnConfirmarClick(TObject*)
{
    std::string codigo = edtCodigoSeguranca->Text();
    switch (CodigoSeguranca_Conferir(codigo)) {
    case TCodigoSegurancaCheck::Vazio:
        core::Msg_InformacaoForm(this, "Código de segurança não foi preenchido!", core::cCaixaPadrao);
        return;
    case TCodigoSegurancaCheck::Curto:
        core::Msg_InformacaoForm(this, "Código de segurança tem que ter 3(três) números!", core::cCaixaPadrao);
        core::Senha_Apagar(codigo);
        return;
    case TCodigoSegurancaCheck::Ok:
        break;
    }
    vResposta = codigo;
    core::Senha_Apagar(codigo);
    ModalResult(mrOk);
}

void TFrmFuncoesTEF_Msg::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

bool CodigoSeguranca_Pedir(const std::string& pMensagem, std::string& pCodigo)
{
    bool ok = false;
    core::Form_MostrarModalELiberar<TFrmFuncoesTEF_Msg>(
        FrmFuncoesTEF_Msg, nullptr, core::TModalComo::Proprio,
        [&](TFrmFuncoesTEF_Msg& f) {
            f.vMensagem = pMensagem;
            f.vTela = tTefMsgCrtCodigoSeguranca;
            return true;
        },
        [&](TFrmFuncoesTEF_Msg& f) {
            pCodigo = f.vResposta;
            core::Senha_Apagar(f.vResposta);
            ok = true;
        });
    return ok;
}

} // namespace pagamentos
