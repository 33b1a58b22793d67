// uFrmProdEnvioaAnalise_RetornoConf.cpp
#include "estoque/uFrmProdEnvioaAnalise_RetornoConf.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoDados.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"

namespace estoque {

// Asks how the maker settled a product sent to analysis and records the answer, or undoes a
// recorded one without showing itself. The caller fills vPedido and vPedi01Bruto, plus vRespValor
// for a reversal. On the dialog path FormShow resets the choice, the radio handler keeps the inner
// options consistent, and btnOkClick has AnaliseRetorno_Resposta turn the four radios into a code
// before AnaliseRetorno_Confirmar writes it. RetornoEstorno takes the other path: it obtains an
// authorisation first and then calls AnaliseRetorno_Estornar. Both paths end in mrOk after a
// successful write.
TFrmProdEnvioaAnalise_RetornoConf* FrmProdEnvioaAnalise_RetornoConf = nullptr;

TFrmProdEnvioaAnalise_RetornoConf::TFrmProdEnvioaAnalise_RetornoConf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProdEnvioaAnalise_RetornoConf");
    Caption("Confirmação de retorno");
    Position(poScreenCenter);
    KeyPreview(true);
    // The frame has to be assembled before Partes hands out its panels, and those panels are the
    // parents of the controls created below.
    Moldura.Montar(this, {.Largura = 360, .Altura = 200, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 334, 1, 23, 23);
    btnClose->Caption("X");
    btnOk = core::Controle_Botao(pnlBotoes, "btnOk", "&OK", 166, 4, 90);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 264, 4, 90);
    pnlPrincipal = Moldura.CriarConteudo("pnlPrincipal");
    rbTipoRetornoProdutoDevolvido =
        core::Controle_Nomeado<TRadioButton>(pnlPrincipal, "rbTipoRetornoProdutoDevolvido", 16, 10, 200, 22);
    rbTipoRetornoProdutoDevolvido->Caption("Produto devolvido ");
    gbTipoRetornoProdutoDevolvido =
        core::Controle_Nomeado<TGroupBox>(pnlPrincipal, "gbTipoRetornoProdutoDevolvido", 34, 34, 300, 56);
    gbTipoRetornoProdutoDevolvido->Caption("");
    // The inner pair has the group box as its parent, so the two form a radio group of their own.
    // Checking one of them leaves the outer choice between returned product and credit as it was.
    rbTipoRetornoProdutoDevolvidoReparado = core::Controle_Nomeado<TRadioButton>(
        gbTipoRetornoProdutoDevolvido, "rbTipoRetornoProdutoDevolvidoReparado", 12, 18, 120, 22);
    rbTipoRetornoProdutoDevolvidoReparado->Caption("Reparado");
    rbTipoRetornoProdutoDevolvidoSemReparo = core::Controle_Nomeado<TRadioButton>(
        gbTipoRetornoProdutoDevolvido, "rbTipoRetornoProdutoDevolvidoSemReparo", 150, 18, 120, 22);
    rbTipoRetornoProdutoDevolvidoSemReparo->Caption("Sem reparo");
    rbTipoRetornoCriarCredito =
        core::Controle_Nomeado<TRadioButton>(pnlPrincipal, "rbTipoRetornoCriarCredito", 16, 100, 200, 22);
    rbTipoRetornoCriarCredito->Caption("Criar Crédito");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    // The four radios share one handler, because it derives the whole state from what is checked
    // and ignores the sender.
    for (TRadioButton* rb : {rbTipoRetornoProdutoDevolvido, rbTipoRetornoCriarCredito,
                             rbTipoRetornoProdutoDevolvidoReparado, rbTipoRetornoProdutoDevolvidoSemReparo})
        rb->OnClick = [this](TObject* s) { rbTipoRetornoClick(s); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    // The caption's X takes the same route as Cancelar, so closing there also ends in mrCancel.
    btnClose->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmProdEnvioaAnalise_RetornoConf::~TFrmProdEnvioaAnalise_RetornoConf()
{
    // Clears the global pointer just when it refers to this instance, so destroying a second
    // instance leaves the pointer to another one intact.
    if (FrmProdEnvioaAnalise_RetornoConf == this)
        FrmProdEnvioaAnalise_RetornoConf = nullptr;
}

void TFrmProdEnvioaAnalise_RetornoConf::FormCreate(TObject*)
{
    if (pnlForm)
        pnlForm->BevelOuter(bvNone);
    // The icons are optional: without the image library the buttons keep their captions alone.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    rbTipoRetornoProdutoDevolvido->Hint("O produto devolvido para ser repassado o cliente");
    rbTipoRetornoProdutoDevolvidoReparado->Hint("Produto foi reparado ou substituído");
    rbTipoRetornoProdutoDevolvidoSemReparo->Hint("O produto teve mau uso por isso não poderá\r\nser reparado");
    rbTipoRetornoCriarCredito->Hint("Será concedido credito ao cliente ao invés\r\nde devolver o produto");
    for (TRadioButton* rb : {rbTipoRetornoProdutoDevolvido, rbTipoRetornoCriarCredito,
                             rbTipoRetornoProdutoDevolvidoReparado, rbTipoRetornoProdutoDevolvidoSemReparo})
        rb->ShowHint(true);
}

void TFrmProdEnvioaAnalise_RetornoConf::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOk});
    core::PainelConteudo(pnlPrincipal);
    // Each showing starts on the returned product. The inner pair is not reset, so a choice made
    // in an earlier showing of the same instance is kept.
    rbTipoRetornoProdutoDevolvido->Checked(true);
    // Called directly so that the group box is enabled and an inner option is chosen even if
    // setting Checked raised no click, for example because the radio was already checked.
    rbTipoRetornoClick(rbTipoRetornoProdutoDevolvido);
    if (rbTipoRetornoProdutoDevolvido->CanFocus())
        rbTipoRetornoProdutoDevolvido->SetFocus();
}

void TFrmProdEnvioaAnalise_RetornoConf::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        // Zeroing the key consumes Escape, so the focused control does not handle it as well. The
        // form sees the key first because the constructor turned KeyPreview on.
        Key = 0;
        btnCancelarClick(btnCancelar);
    }
}

void TFrmProdEnvioaAnalise_RetornoConf::rbTipoRetornoClick(TObject*)
{
    // With credit chosen, the group box and its two options are disabled but keep their check
    // marks. Returning to the returned product therefore brings back the previous inner choice.
    const bool devolvido = rbTipoRetornoProdutoDevolvido->Checked();
    for (TWinControl* c : std::initializer_list<TWinControl*>{gbTipoRetornoProdutoDevolvido,
                                                              rbTipoRetornoProdutoDevolvidoReparado,
                                                              rbTipoRetornoProdutoDevolvidoSemReparo})
        c->Enabled(devolvido);
    // Reparado is the default when neither inner option is checked. This runs for the credit
    // choice too, so after the first showing one inner option is checked.
    if (!rbTipoRetornoProdutoDevolvidoReparado->Checked() && !rbTipoRetornoProdutoDevolvidoSemReparo->Checked())
        rbTipoRetornoProdutoDevolvidoReparado->Checked(true);
}

void TFrmProdEnvioaAnalise_RetornoConf::btnOkClick(TObject*)
{
    // The radios are passed in the order of the fields of TAnaliseEscolha: returned product,
    // repaired, not repaired, credit. Swapping two of them would still compile and would record
    // another answer.
    const TAnaliseResposta r = AnaliseRetorno_Resposta({rbTipoRetornoProdutoDevolvido->Checked(),
                                                        rbTipoRetornoProdutoDevolvidoReparado->Checked(),
                                                        rbTipoRetornoProdutoDevolvidoSemReparo->Checked(),
                                                        rbTipoRetornoCriarCredito->Checked()});
    // A message means the choice was refused: it is shown, the focus goes to the radio named in
    // Foco, and the dialog stays open with nothing written.
    if (!r.Mensagem.empty()) {
        TRadioButton* foco = r.Foco == "rbTipoRetornoProdutoDevolvido" ? rbTipoRetornoProdutoDevolvido
                                                                         : rbTipoRetornoProdutoDevolvidoReparado;
        core::Msg_Informacao(r.Mensagem, core::cCaixaPadrao);
        if (foco->CanFocus())
            foco->SetFocus();
        return;
    }
    // The form is disabled during the write so that a second click on OK cannot start another one.
    // It is enabled again before either message, which leaves the user able to retry after a
    // failure.
    Enabled(false);
    bool gravado = false;
    {
        // The inner block ends the wait cursor before a message box appears.
        core::TCursorEspera cursor;
        gravado = AnaliseRetorno_Confirmar(core::SqlFD_ConexaoPrincipal(), vPedido, vPedi01Bruto, r.Codigo);
    }
    Enabled(true);
    if (!gravado) {
        core::Msg_Erro(cMsgAnaliseConfirmarFalhou, core::cCaixaPadrao);
        return;
    }
    // The caller's code changes only after the write succeeded. A failed attempt or a cancelled
    // dialog leaves vRespValor as it was.
    vRespValor = r.Codigo;
    core::Msg_Informacao(cMsgAnaliseConfirmado, core::cCaixaMedia);
    ModalResult(mrOk);
}

void TFrmProdEnvioaAnalise_RetornoConf::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

bool TFrmProdEnvioaAnalise_RetornoConf::RetornoEstorno(TForm* pChamadoPeloForm)
{
    // Access is asked for before anything is read or written, and a refusal returns false without
    // a further message from here.
    if (!shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            pChamadoPeloForm, "ProdEnviadoParaAnalise_RetornoEstorno", cAnaliseEstornoPergunta, true))
        return false;
    // The authorising user is taken from the password form and goes into the reversed rows. A
    // missing form or a text that is not a number gives -1; " 12 " gives 12 after the trim.
    const int autorizou = shell::frmCadastroDeSenhaDeNivelPersonalizado
                              ? StrToIntDef(Trim(shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario), -1)
                              : -1;
    Enabled(false);
    TAnaliseEstorno e;
    {
        core::TCursorEspera cursor;
        // vRespValor must hold the answer currently recorded, since AnaliseRetorno_Estornar
        // refuses a code that differs from the stored one.
        e = AnaliseRetorno_Estornar(core::SqlFD_ConexaoPrincipal(), vPedido, vPedi01Bruto, vRespValor, autorizou);
    }
    Enabled(true);
    if (!e.Estornado) {
        // Messages go over the calling form because this dialog is not on screen during a
        // reversal.
        core::Msg_ErroForm(pChamadoPeloForm, e.Mensagem, core::cCaixaPadrao);
        return false;
    }
    core::Msg_InformacaoForm(pChamadoPeloForm, cMsgAnaliseEstornado, core::cCaixaMedia);
    ModalResult(mrOk);
    return true;
}

} // namespace estoque
