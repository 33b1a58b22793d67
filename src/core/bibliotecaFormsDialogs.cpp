#include "core/bibliotecaFormsDialogs.h"
#include "core/biblioteca.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include <QPointer>
#include <QWidget>

namespace core {

TfrmAguarde* frmAguarde = nullptr;

namespace {
// The window and control that had the keyboard when the wait panel came up. The panel takes the keyboard and no
// window manager gives it back when it goes, so the closing hands it back (weak: either may be gone by then).
QPointer<QWidget> vAguardeJanela, vAguardeControle;

void Aguarde_GuardarFoco()
{
    TForm* f = Screen->ActiveForm();
    if (!f || f == frmAguarde)
        return;
    vAguardeJanela = f->Widget();
    TWinControl* c = f->ActiveControl();
    vAguardeControle = c ? c->Widget() : nullptr;
}

void Aguarde_DevolverFoco()
{
    auto* f = vAguardeJanela ? dynamic_cast<TForm*>(TControl::DoWidget(vAguardeJanela)) : nullptr;
    auto* c = vAguardeControle ? dynamic_cast<TWinControl*>(TControl::DoWidget(vAguardeControle)) : nullptr;
    vAguardeJanela = nullptr;
    vAguardeControle = nullptr;
    if (!f || !f->Showing() || !f->Enabled())
        return;
    f->SetFocus();
    if (c && c->CanFocus())
        c->SetFocus();
}
} // namespace

// ---- busy indicator

TAnimacaoAguarde::TAnimacaoAguarde(TComponent* AOwner) : TProgressBar(AOwner)
{
    Min(0);
    Max(1);
    Position(0);
}

void TAnimacaoAguarde::Active(bool v)
{
    if (v == m_ativa)
        return;
    m_ativa = v;
    // A bar without a range runs on its own; a range of one at 0 stands still and empty.
    Min(0);
    Max(v ? 0 : 1);
    Position(0);
}

// ---- wait panel

TfrmAguarde::TfrmAguarde(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmAguarde");
    Caption("Informação");
    BorderStyle(bsNone);
    AlphaBlend(true);
    Position(poDesktopCenter);

    // A wait panel has nothing to press and is not dragged.
    Moldura.Montar(this, {.Largura = 386, .Altura = 186, .AlturaTitulo = 24, .BarraDeBotoes = false,
                          .LegendaCentralizada = false, .LarguraLegenda = 300, .Arrasta = false});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, std::ignore) = Moldura.Partes();
    lblPnlCaption->Caption("Informação");
    lblPnlCaption->SetBounds(4, 4, 300, 16);

    pnlMSG = Moldura.CriarConteudo("pnlMSG");
    pnlMSG->ParentBackground(false);
    pnlMSG->Color(clWhite);
    pnlMSG->Font().Name("Arial");
    pnlMSG->Font().Color(clNavy);
    pnlMSG->Font().Style(fsBold);

    Image1 = new TImage(pnlMSG);
    Image1->Name("Image1");
    Image1->SetBounds(16, 12, 32, 32);

    LblAgruardeProcessando = new TLabel(pnlMSG);
    LblAgruardeProcessando->Name("LblAgruardeProcessando");
    LblAgruardeProcessando->Caption("Aguarde. Processando...");
    LblAgruardeProcessando->SetBounds(56, 20, 300, 16);

    Notebook1 = new TNotebook(pnlMSG);
    Notebook1->Name("Notebook1");
    Notebook1->SetBounds(16, 56, 352, 40);
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("BarraDeProgresso");
    Animate1 = new TAnimacaoAguarde(Notebook1->Page(0));
    Animate1->Name("Animate1");
    Animate1->Align(alClient);
    Gauge1 = new TGauge(Notebook1->Page(1));
    Gauge1->Name("Gauge1");
    Gauge1->Align(alClient);

    LblMensagem = new TLabel(pnlMSG);
    LblMensagem->Name("LblMensagem");
    LblMensagem->AutoSize(false);
    LblMensagem->Alignment(taCenter);
    LblMensagem->WordWrap(true);
    LblMensagem->Align(alBottom);
    LblMensagem->Height(48);

    Timer1 = new TTimer(this);
    Timer1->Name("Timer1");
    Timer1->Enabled(false);
    Timer1->Interval(100);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TfrmAguarde::FormCreate(TObject*)
{
    Panel_SemBordas({pnlMSG});
}

void TfrmAguarde::FormShow(TObject*)
{
    Moldura.Aplicar({}, {});
    PainelConteudoBranco(pnlMSG);
    // The progress page has no use for it: it runs again when the page comes back.
    Animate1->Active(Notebook1->ActivePage() == "Principal");
    Animate1->Visible(true);
}

void TfrmAguarde::Timer1Timer(TObject*)
{
}

void Aguarde_Exibir(bool exibir, const std::string& texto, int posicao, int maximo)
{
    if (Interface_ForaDaThread())
        return Interface_Executar([&] { Aguarde_Exibir(exibir, texto, posicao, maximo); });
    Form_CriarSeNil(frmAguarde, 3);
    if (!exibir) {
        Cursor_Espera(false);
        frmAguarde->Animate1->Active(false);
        if (frmAguarde->Visible()) {
            frmAguarde->Close();
            Aguarde_DevolverFoco();
        }
        return;
    }
    Cursor_Espera(true);
    if (posicao < 0) {
        frmAguarde->Notebook1->ActivePage("Principal");
        frmAguarde->Animate1->Active(true);
    } else {
        frmAguarde->Animate1->Active(false);
        frmAguarde->Notebook1->ActivePage("BarraDeProgresso");
        frmAguarde->Gauge1->MaxValue(maximo);
        frmAguarde->Gauge1->Progress(posicao);
    }
    frmAguarde->LblMensagem->Caption(texto);
    if (!frmAguarde->Showing()) {
        Aguarde_GuardarFoco();
        frmAguarde->Show();
    }
    frmAguarde->Repaint();
    frmAguarde->BringToFront();
    Application->ProcessMessages();
}

void Aguarde_Mensagem(const std::string& texto, int posicao, int maximo)
{
    Aguarde_Exibir(true, texto, posicao, maximo);
}

bool Aguarde_Aberto()
{
    return frmAguarde && frmAguarde->Visible();
}

// ---- message strip

TMsgScreenDialogs::TMsgScreenDialogs(TWinControl* pMsgParentFrom, TMsgScreenDialogsDlgAlign pAlign)
    : TComponent(pMsgParentFrom), m_pai(pMsgParentFrom)
{
    // The strip belongs to this component (freed with it) and sits in the parent.
    pnlMsgScreen = new TPanel(this);
    pnlMsgScreen->Visible(false);
    pnlMsgScreen->Parent(pMsgParentFrom);
    pnlMsgScreen->BevelOuter(bvNone);
    pnlMsgScreen->BevelInner(bvNone);
    pnlMsgScreen->ParentBackground(false);
    pnlMsgScreen->Align(pAlign == MsgDlgATop ? alTop : alBottom);

    pnlMsgScreen_Shape = new TShape(pnlMsgScreen);
    pnlMsgScreen_Shape->SetBounds(2, 2, 100, 20);

    lbllMsgScreen = new TLabel(pnlMsgScreen);
    lbllMsgScreen->AutoSize(false);
    lbllMsgScreen->Alignment(taCenter);
    lbllMsgScreen->WordWrap(true);
    lbllMsgScreen->Transparent(true);
    lbllMsgScreen->SetBounds(8, 5, 90, 13);

    btnMsgScreenClose = new TSpeedButton(pnlMsgScreen);
    btnMsgScreenClose->Flat(true);
    btnMsgScreenClose->Caption("X");
    btnMsgScreenClose->Font().Style(fsBold);
    btnMsgScreenClose->SetBounds(0, 2, 20, 20);
    btnMsgScreenClose->OnClick = [this](TObject*) { Close(); };
}

TMsgScreenDialogs::~TMsgScreenDialogs() = default;

void TMsgScreenDialogs::Show(TMsgScreenDialogsDlgType pDlgType, const std::string& pMsg)
{
    // The line breaks as the label draws them: "\r\n" one, any other "\n" or "\r" one each.
    int linhas = 0;
    for (size_t i = 0; i < pMsg.size(); ++i)
        if (pMsg[i] == '\n' || pMsg[i] == '\r') {
            ++linhas;
            if (pMsg[i] == '\r' && i + 1 < pMsg.size() && pMsg[i + 1] == '\n')
                ++i;
        }
    TColor cor = clBlack;
    switch (pDlgType) {
    case msddtError: cor = clRed; break;
    case msddtWarning: cor = clGreen; break;
    case msddtInformation: cor = clBlue; break;
    }
    pnlMsgScreen_Shape->Brush().Color(TColor(0xB3FFFF));
    pnlMsgScreen_Shape->Pen().Color(cor);
    lbllMsgScreen->Font().Color(cor);
    btnMsgScreenClose->Font().Color(cor);

    lbllMsgScreen->Caption(pMsg);
    lbllMsgScreen->Height(linhas * 13 + 13);
    pnlMsgScreen->Height(lbllMsgScreen->Height() + 12);

    const int largura = m_pai->ClientWidth();
    pnlMsgScreen_Shape->SetBounds(2, 2, largura - 4, pnlMsgScreen->Height() - 4);
    btnMsgScreenClose->SetBounds(largura - 2 - btnMsgScreenClose->Width(), 2, btnMsgScreenClose->Width(),
                                 btnMsgScreenClose->Height());
    lbllMsgScreen->SetBounds(8, 5, pnlMsgScreen_Shape->Width() - 10, lbllMsgScreen->Height());
    pnlMsgScreen->Visible(true);
}

void TMsgScreenDialogs::Close()
{
    if (!pnlMsgScreen->Visible())
        return;
    pnlMsgScreen->Visible(false);
    lbllMsgScreen->Caption("");
}

} // namespace core
