// uFrmVenda_EPharmaWeb.cpp
#include "farmacia/uFrmVenda_EPharmaWeb.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uEPharmaArquivos.h"
#include "plataforma/vcl/Teclas.h"

namespace farmacia {

// Serves two jobs on one form, chosen by setTela: typing a pre-authorisation number, or starting
// the price list and the day closing in the ePharma module. The constructor builds the controls of
// both modes once; setTela then switches the caption, the page and the visible buttons. The mode
// must be set before the form is shown, because FormShow reads vTelaSel to lay out the buttons and
// pick the first focus. btnOKClick stores an accepted number before it sets mrOk, so the caller
// reads it once the form has closed.
TFrmVenda_EPharmaWeb* FrmVenda_EPharmaWeb = nullptr;

namespace {

constexpr int cLarguraEPharma = 440, cAlturaEPharma = 150;

TBitBtn* BotaoEPharma(TPanel* pBarra, const char* pNome, const char* pTexto, int pLargura)
{
    TBitBtn* b = core::Controle_Nomeado<TBitBtn>(pBarra, pNome, 0, 3, pLargura, 31);
    b->Caption(pTexto);
    b->Flat(true);
    return b;
}

} // namespace

TFrmVenda_EPharmaWeb::TFrmVenda_EPharmaWeb(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVenda_EPharmaWeb");
    Caption("ePharma");
    Position(poScreenCenter);
    // With KeyPreview the form's OnKeyPress sees a key before the focused control does, so Enter
    // and Escape are handled in one place, FormKeyPress, whichever control has the focus.
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = cLarguraEPharma, .Altura = cAlturaEPharma, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, cLarguraEPharma - 26, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);

    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    Notebook1 = new TNotebook(conteudo);
    Notebook1->Parent(conteudo);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("ADM");
    Notebook1->Pages().Add("Consulta04");
    TLabel* adm = core::Controle_Rotulo(Notebook1->Page(0), "Funções administrativas do ePharma", 16, 24, 400);
    adm->Name("lblAdm");
    lblAutorizacao = core::Controle_Rotulo(Notebook1->Page(1), "Pré-Autorização nº:", 16, 14, 200);
    lblAutorizacao->Name("lblAutorizacao");
    EdtNumAuroricacao = core::Controle_Nomeado<TEdit>(Notebook1->Page(1), "EdtNumAuroricacao", 16, 34, 200, 24);
    // Twelve digits go past a 32-bit integer, which is why the number is kept as int64_t.
    EdtNumAuroricacao->MaxLength(12);
    lblAutorizacao->FocusControl(EdtNumAuroricacao);

    btnTabelaDePrecosEnviar = BotaoEPharma(pnlBotoes, "btnTabelaDePrecosEnviar", "Enviar a tabela de preços", 170);
    btnFechamentoEnviar = BotaoEPharma(pnlBotoes, "btnFechamentoEnviar", "Fechamento ", 100);
    btnAdmSair = BotaoEPharma(pnlBotoes, "btnAdmSair", "&Sair", 90);
    btnOK = BotaoEPharma(pnlBotoes, "btnOK", "&OK", 90);
    btnCancelar = BotaoEPharma(pnlBotoes, "btnCancelar", "&Cancelar", 90);
    for (TPanel* p : {pnlForm, pnlCaption, pnlBotoes, conteudo})
        p->BevelOuter(bvNone);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    // Enter is left out of the digit filter, since it is a command for FormKeyPress and not text
    // for the edit.
    EdtNumAuroricacao->OnKeyPress = [this](TObject*, Char& k) {
        if (k != core::TECLA_ENTER)
            k = core::TeclaNumericaTEdit(EdtNumAuroricacao, k, false);
    };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnAdmSair->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnClose->OnClick = [this](TObject*) { Close(); };
    btnTabelaDePrecosEnviar->OnClick = [this](TObject* s) { btnTabelaDePrecosEnviarClick(s); };
    btnFechamentoEnviar->OnClick = [this](TObject* s) { btnFechamentoEnviarClick(s); };
    // Runs last because setTela touches the label, the notebook and all five buttons, which must
    // exist by then. It also replaces the initial docNda with a real mode.
    setTela(teConsulta04);
}

TFrmVenda_EPharmaWeb::~TFrmVenda_EPharmaWeb()
{
    // The global is cleared only when it points at this instance, so freeing a second form does
    // not lose the first.
    if (FrmVenda_EPharmaWeb == this)
        FrmVenda_EPharmaWeb = nullptr;
}

void TFrmVenda_EPharmaWeb::setTela(TFrmVenda_EPharmaWeb_Tela pTela)
{
    vTelaSel = pTela;
    // Any mode other than teADM, docNda included, is treated as the query mode here and in
    // FormShow.
    const bool adm = pTela == teADM;
    Caption(adm ? "ePharma [Administrativo]" : "ePharma [Recupera autorização]");
    lblPnlCaption->Caption(Caption());
    Notebook1->ActivePage(adm ? "ADM" : "Consulta04");
    for (TBitBtn* b : {btnTabelaDePrecosEnviar, btnFechamentoEnviar, btnAdmSair})
        b->Visible(adm);
    for (TBitBtn* b : {btnOK, btnCancelar})
        b->Visible(!adm);
}

void TFrmVenda_EPharmaWeb::FormShow(TObject*)
{
    if (vTelaSel == teADM) {
        // The frame receives just the buttons of the current mode, so a mode changed while the
        // form is open would need this call again.
        Moldura.Aplicar({btnClose}, {btnTabelaDePrecosEnviar, btnFechamentoEnviar, btnAdmSair});
        core::FocaObjeto(btnTabelaDePrecosEnviar, false);
        return;
    }
    Moldura.Aplicar({btnClose}, {btnOK, btnCancelar});
    // The number of an earlier showing is wiped from the edit; parAutorizacao keeps its value
    // until the next OK.
    EdtNumAuroricacao->Clear();
    core::FocaObjeto(EdtNumAuroricacao, false);
}

void TFrmVenda_EPharmaWeb::FormKeyPress(TObject*, Char& Key)
{
    if (Key == VK_ESCAPE) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
        return;
    }
    if (Key != core::TECLA_ENTER)
        return;
    // Enter is consumed before it acts, so the control with the focus does not handle it a second
    // time.
    Key = core::TECLA_NULA;
    // In the number edit Enter confirms at once; elsewhere it moves the focus along the controls
    // of the current mode.
    if (ActiveControl() == EdtNumAuroricacao) {
        btnOKClick(btnOK);
        return;
    }
    const bool adm = vTelaSel == teADM;
    core::FocaProximoObjeto(adm ? std::vector<TWinControl*>{btnTabelaDePrecosEnviar, btnFechamentoEnviar, btnAdmSair}
                                : std::vector<TWinControl*>{EdtNumAuroricacao, btnOK, btnCancelar});
}

void TFrmVenda_EPharmaWeb::btnOKClick(TObject*)
{
    std::string autorizacao;
    const bool valida = EPharma_AutorizacaoConferir(EdtNumAuroricacao->Text(), autorizacao);
    // The checked text goes back into the edit even when it was refused, so the cashier sees what
    // was actually judged.
    EdtNumAuroricacao->Text(autorizacao);
    if (!valida) {
        core::Msg_InformacaoForm(this, "Nº Autorização deverá ser informado!", core::cCaixaPadrao);
        core::FocaObjeto(EdtNumAuroricacao, true);
        return;
    }
    // Text and number are both kept because leading zeros survive only in the text: "000123" gives
    // 123 as a number.
    vAutorizacaoTexto = autorizacao;
    parAutorizacao = std::stoll(autorizacao);
    ModalResult(mrOk);
}

TDmEPharmaWeb* TFrmVenda_EPharmaWeb::ModuloAtual() const
{
    // A module set in Modulo wins over the global one. The result can still be null, so both
    // callers test it.
    return Modulo ? Modulo : DmEPharmaWeb;
}

void TFrmVenda_EPharmaWeb::btnTabelaDePrecosEnviarClick(TObject*)
{
    TDmEPharmaWeb* dm = ModuloAtual();
    // Without a module the && stops before the call and the outcome is told as a failure.
    const bool gravada = dm && dm->TabelaDePrecos_Gerar(this, false);
    core::Msg_InformacaoForm(this,
                             gravada ? "A tabela de preços foi gravada com sucesso!"
                                     : "Houve falha na gravação da tabela de preços!",
                             core::cCaixaPadrao);
}

void TFrmVenda_EPharmaWeb::btnFechamentoEnviarClick(TObject*)
{
    TDmEPharmaWeb* dm = ModuloAtual();
    // Success alone is announced here; without a module, or on a false result, the handler ends
    // with no message.
    if (dm && dm->FechamentoDoDia(this))
        core::Msg_InformacaoForm(this, "O fechamento foi concluído com sucesso!", core::cCaixaEstreita);
}

} // namespace farmacia
