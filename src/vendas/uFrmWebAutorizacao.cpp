// uFrmWebAutorizacao.cpp
#include "vendas/uFrmWebAutorizacao.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include <random>

namespace vendas {

// Makes the cashier copy a random six-character code before a request counts as confirmed, and
// returns only whether that happened. FrmWebAutorizacao_Abrir replaces the global instance, fills
// in the texts and shows the form modally. FormShow draws the code and starts the blinking, and
// each change of the edit decides whether OK is enabled. The global pointer is cleared again when
// the call ends.
TFrmWebAutorizacao* FrmWebAutorizacao = nullptr;

// Two draws make each character, the first choosing the kind and the second the value: 3 then 7
// gives "7", 4 then 2 gives "C". Four of the nine first draws are odd, so letters are a little
// more frequent.
std::string WebAutorizacao_Codigo(const std::function<int(int)>& pSorteio)
{
    std::string codigo;
    for (int i = 0; i < 6; ++i) {
        // Upper bounds excluded: neither "9" nor "Z" is ever drawn.
        if (pSorteio(9) % 2 != 0)
            codigo += char('0' + pSorteio(9));
        else
            codigo += char('A' + pSorteio(25));
    }
    return codigo;
}

TFrmWebAutorizacao::TFrmWebAutorizacao(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmWebAutorizacao");
    Caption("Pedido de autorização");
    Position(poScreenCenter);
    ClientWidth(355);
    ClientHeight(192);

    LblPedidoAutoricacao = new TLabel(this);
    LblPedidoAutoricacao->Parent(this);
    LblPedidoAutoricacao->Name("LblPedidoAutoricacao");
    LblPedidoAutoricacao->SetBounds(8, 8, 339, 28);
    LblPedidoAutoricacao->Font().Style({fsBold});
    LblPedidoAutoricacao->Font().Size(16);  // 21 pixels
    LblMsgErro = new TLabel(this);
    LblMsgErro->Parent(this);
    LblMsgErro->Name("LblMsgErro");
    LblMsgErro->SetBounds(8, 40, 339, 60);
    LblMsgErro->WordWrap(true);
    LblMsgErro->AutoSize(false);

    pnlCaptcha = new TPanel(this);
    pnlCaptcha->Parent(this);
    pnlCaptcha->Name("pnlCaptcha");
    pnlCaptcha->SetBounds(8, 104, 339, 40);
    pnlCaptcha->ShowCaption(false);
    LblDigite = new TLabel(pnlCaptcha);
    LblDigite->Parent(pnlCaptcha);
    LblDigite->Name("LblDigite");
    LblDigite->Caption("Digite o texto ao lado ");
    LblDigite->SetBounds(6, 12, 140, 16);
    LblDigite->Font().Color(clNavy);
    LblCaptcha = new TLabel(pnlCaptcha);
    LblCaptcha->Parent(pnlCaptcha);
    LblCaptcha->Name("LblCaptcha");
    LblCaptcha->SetBounds(150, 8, 90, 24);
    LblCaptcha->Font().Style({fsBold});
    LblCaptcha->Font().Size(14);
    edtCaptcha = new TEdit(pnlCaptcha);
    edtCaptcha->Parent(pnlCaptcha);
    edtCaptcha->Name("edtCaptcha");
    edtCaptcha->SetBounds(246, 8, 86, 24);
    // The code has capitals only and is compared exactly, so typed letters are raised to upper
    // case; the limit of 6 matches its length.
    edtCaptcha->CharCase(ecUpperCase);
    edtCaptcha->MaxLength(6);

    btnOK = new TBitBtn(this);
    btnOK->Parent(this);
    btnOK->Name("btnOK");
    btnOK->Caption("OK");
    btnOK->SetBounds(176, 154, 80, 30);
    // The button's modal result closes the form, so OK needs no click handler and its enabled
    // state is the whole check.
    btnOK->ModalResult(mrOk);
    btnCancelar = new TBitBtn(this);
    btnCancelar->Parent(this);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");
    btnCancelar->SetBounds(264, 154, 80, 30);
    btnCancelar->ModalResult(mrCancel);
    btnCancelar->Cancel(true);

    Timer1 = new TTimer(this);
    Timer1->Enabled(false);
    Timer1->Interval(1000);

    OnShow = [this](TObject* s) { FormShow(s); };
    edtCaptcha->OnChange = [this](TObject* s) { edtCaptchaChange(s); };
    edtCaptcha->OnKeyPress = [this](TObject* s, Char& k) { edtCaptchaKeyPress(s, k); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

TFrmWebAutorizacao::~TFrmWebAutorizacao()
{
    // Release frees a VCL form later, when the global may already point to the next instance; that
    // pointer must survive.
    if (FrmWebAutorizacao == this)
        FrmWebAutorizacao = nullptr;
}

void TFrmWebAutorizacao::FormShow(TObject*)
{
    static std::mt19937 gerador{std::random_device{}()};
    // uniform_int_distribution includes both ends, hence n - 1: for 9 it draws 0 to 8.
    LblCaptcha->Caption(WebAutorizacao_Codigo([](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gerador); }));
    edtCaptcha->Clear();
    // Disabled explicitly, because clearing an edit that is already empty need not raise OnChange.
    btnOK->Enabled(false);
    if (edtCaptcha->CanFocus())
        edtCaptcha->SetFocus();
    Timer1->Enabled(true);
}

void TFrmWebAutorizacao::edtCaptchaChange(TObject*)
{
    btnOK->Enabled(edtCaptcha->Text() == LblCaptcha->Caption());
}

void TFrmWebAutorizacao::edtCaptchaKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Enter is consumed even while the code does not match; it presses OK only when the button is
    // enabled.
    Key = core::TECLA_NULA;
    if (btnOK->Enabled())
        btnOK->Click();
}

void TFrmWebAutorizacao::Timer1Timer(TObject*)
{
    LblDigite->Font().Color(LblDigite->Font().Color() == clNavy ? clBlue : clNavy);
}

bool FrmWebAutorizacao_Abrir(TForm* pForm, const std::string& pPergunta, const std::string& pMensagem)
{
    // The instance made at start-up goes with the first request.
    if (FrmWebAutorizacao) {
        FrmWebAutorizacao->Release();
        FrmWebAutorizacao = nullptr;
    }
    // Creates a form only when the pointer is null, which is why the old instance was dropped
    // above.
    core::Form_CriarSeNil(FrmWebAutorizacao, 3);
    if (!FrmWebAutorizacao)
        return false;
    // Cleans up on every way out, an exception included, and after the modal result has been read.
    // The timer is stopped first since a released form may live on for a moment.
    struct Liberar {
        ~Liberar()
        {
            if (FrmWebAutorizacao) {
                FrmWebAutorizacao->Timer1->Enabled(false);
                FrmWebAutorizacao->Release();
                FrmWebAutorizacao = nullptr;
            }
        }
    } liberar;
    FrmWebAutorizacao->LblPedidoAutoricacao->Caption(pPergunta);
    FrmWebAutorizacao->LblMsgErro->Caption(pMensagem);
    return core::MostraModal(pForm, FrmWebAutorizacao, false) == mrOk;
}

} // namespace vendas
