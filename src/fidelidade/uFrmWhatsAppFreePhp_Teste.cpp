// uFrmWhatsAppFreePhp_Teste.cpp
#include "fidelidade/uFrmWhatsAppFreePhp_Teste.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fidelidade/WebServ.WhatsApp.Free.Php.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>

namespace fidelidade {

// Builds by hand a modal test screen for the WhatsApp session and sends. The constructor creates
// the controls and wires each handler, FormCreate sets icons, positions and the empty starting
// state, and the buttons call the WhatsApp routines. Answers arrive through the client's
// vJsonRetorno pointer, which AbrirDoPainel turns to this screen's memo while it is open and gives
// back to the panel's memo afterwards. This global holds the instance only for that time:
// AbrirDoPainel deletes the form and sets the pointer to null again.
TFrmWhatsAppFreePhp_Teste* FrmWhatsAppFreePhp_Teste = nullptr;

namespace {

// Fixed 200 x 16 labels, each placed 16 pixels above its field: "Telefone" at y 6 goes with the
// edit at y 22.
TLabel* Rotulo(TWinControl* pai, const char* nome, const char* texto, int x, int y)
{
    TLabel* l = core::Controle_Nomeado<TLabel>(pai, nome, x, y, 200, 16);
    l->Caption(texto);
    return l;
}

} // namespace

TFrmWhatsAppFreePhp_Teste::TFrmWhatsAppFreePhp_Teste(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmWhatsAppFreePhp_Teste");
    Caption("Teste do WhatsApp");
    Position(poDesktopCenter);
    // The frame has to be mounted before Partes and CriarConteudo are used: the panels they return
    // are the parents of the controls created below.
    Moldura.Montar(this, {.Largura = 443, .Altura = 402, .DentroDaTela = true, .NomeBotoes = "PnlRodape"});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");
    Pnl_Menu = core::Controle_Nomeado<TPanel>(pnlForm, "Pnl_Menu", 0, 25, 443, 40);
    Pnl_Menu->Align(alTop);
    Pnl_Menu->Caption("");
    PnlPrincipal = Moldura.CriarConteudo("PnlPrincipal");

    SpeedButton1 = core::Controle_Nomeado<TSpeedButton>(Pnl_Menu, "SpeedButton1", 0, 2, 90, 36);
    SpeedButton1->Caption("Conectar");
    // Created at x 0 like SpeedButton1; FormCreate moves this button and SpeedButton4 to their
    // places.
    SpeedButton2 = core::Controle_Nomeado<TSpeedButton>(Pnl_Menu, "SpeedButton2", 0, 2, 110, 36);
    SpeedButton2->Caption("Gerar QrCode");
    SpeedButton4 = core::Controle_Nomeado<TSpeedButton>(Pnl_Menu, "SpeedButton4", 0, 2, 110, 36);
    SpeedButton4->Caption("Desconectar");
    SbSair = core::Controle_Nomeado<TSpeedButton>(Pnl_Menu, "SbSair", 370, 2, 70, 36);
    SbSair->Caption("&Sair");

    lblTelefone = Rotulo(PnlPrincipal, "lblTelefone", "Telefone", 8, 6);
    edtTelefone = core::Controle_Nomeado<TEdit>(PnlPrincipal, "edtTelefone", 8, 22, 200, 24);
    lblMensagem = Rotulo(PnlPrincipal, "lblMensagem", "Mensagem", 8, 50);
    edtMensagem = core::Controle_Nomeado<TMemo>(PnlPrincipal, "edtMensagem", 8, 66, 425, 80);
    lblNomeArq = Rotulo(PnlPrincipal, "lblNomeArq", "Arquivo", 8, 150);
    pnlNomeArq = core::Controle_Nomeado<TPanel>(PnlPrincipal, "pnlNomeArq", 8, 166, 365, 24);
    pnlNomeArq->Caption("");
    // The edit's parent is pnlNomeArq, not PnlPrincipal, so that disabling that panel blocks
    // typing here without touching the two file buttons.
    edtNomeArq = core::Controle_Nomeado<TEdit>(pnlNomeArq, "edtNomeArq", 0, 0, 365, 24);
    edtNomeArq->TextHint("Informe um arquivo");
    // The file row fits the 425 pixels of the memos: the panel ends at 8 + 365 = 373, this button
    // covers 376 to 402 and the clear button 405 to 431.
    btnAbrirArquivo = core::Controle_Nomeado<TSpeedButton>(PnlPrincipal, "btnAbrirArquivo", 376, 166, 26, 24);
    btnAbrirArquivoLimpar = core::Controle_Nomeado<TSpeedButton>(PnlPrincipal, "btnAbrirArquivoLimpar", 405, 166, 26,
                                                                 24);
    btnAbrirArquivoLimpar->Hint("Limpa Filtro");
    btnAbrirArquivoLimpar->ShowHint(true);
    lblJsonRetorno = Rotulo(PnlPrincipal, "lblJsonRetorno", "Retorno", 8, 194);
    edtJsonRetorno = core::Controle_Nomeado<TMemo>(PnlPrincipal, "edtJsonRetorno", 8, 210, 425, 84);

    SpeedButton3 = core::Controle_Nomeado<TSpeedButton>(PnlRodape, "SpeedButton3", 0, 3, 150, 31);
    SpeedButton3->Caption("Enviar mensagem");

    edtNomeArq->OnChange = [this](TObject* s) { edtNomeArqChange(s); };
    btnAbrirArquivo->OnClick = [this](TObject* s) { btnAbrirArquivoClick(s); };
    btnAbrirArquivoLimpar->OnClick = [this](TObject* s) { btnAbrirArquivoLimparClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    // The X of the caption and the "Sair" button share one handler, so both ways out end the modal
    // loop alike.
    btnClose->OnClick = [this](TObject* s) { SbSairClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TFrmWhatsAppFreePhp_Teste::FormCreate(TObject*)
{
    using core::TDovrNameImagem;
    // Without the image library the buttons keep their captions and the screen still works.
    if (core::BibliotecaImagens) {
        const std::pair<TSpeedButton*, TDovrNameImagem> icones[] = {
            {btnAbrirArquivo, TDovrNameImagem::ABRIR_ARQUIVO}, {btnAbrirArquivoLimpar, TDovrNameImagem::FiltroConsLimpar},
            {SpeedButton1, TDovrNameImagem::WhatsApp},        {SpeedButton2, TDovrNameImagem::QrCode},
            {SpeedButton4, TDovrNameImagem::WhatsAppInativo}, {SbSair, TDovrNameImagem::SAIR},
            {SpeedButton3, TDovrNameImagem::REL_OK}};
        for (const auto& [botao, imagem] : icones)
            core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(botao, imagem);
    }
    for (TSpeedButton* b : {btnAbrirArquivo, btnAbrirArquivoLimpar, SpeedButton1, SpeedButton2, SpeedButton4, SbSair,
                            SpeedButton3})
        b->Flat(true);
    // The session buttons from the left.
    SpeedButton2->Left(SpeedButton1->Left() + SpeedButton1->Width());
    // Chained from the left, so SpeedButton2 has to be placed first: with the constructor's widths
    // they stand at 0, 0 + 90 = 90 and 90 + 110 = 200. A change of one width moves the buttons
    // after it.
    SpeedButton4->Left(SpeedButton2->Left() + SpeedButton2->Width());
    edtJsonRetorno->ReadOnly(true);
    // The edit fills its panel, whatever size the panel has by now.
    edtNomeArq->SetBounds(0, 0, pnlNomeArq->Width(), pnlNomeArq->Height());
    // A file is chosen through the dialog only.
    pnlNomeArq->Enabled(false);
    edtTelefone->Text("");
    edtMensagem->Clear();
    edtNomeArq->Text("");
    edtJsonRetorno->Clear();
    // Called directly because setting an already empty text need not raise OnChange; the clear
    // button would then start enabled.
    edtNomeArqChange(edtNomeArq);
}

void TFrmWhatsAppFreePhp_Teste::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    // The close button and the send button go to the frame in separate lists, so a new button has
    // to be put in the right one.
    Moldura.Aplicar({btnClose}, {SpeedButton3});
    // SetFocus on a control that cannot take the focus raises an exception in the VCL, hence the
    // test here and in the other handlers.
    if (edtTelefone->CanFocus())
        edtTelefone->SetFocus();
}

void TFrmWhatsAppFreePhp_Teste::edtNomeArqChange(TObject*)
{
    // Blanks alone count as no file, the same test SpeedButton3Click uses to choose between the
    // two sends.
    btnAbrirArquivoLimpar->Enabled(!Trim(edtNomeArq->Text()).empty());
}

void TFrmWhatsAppFreePhp_Teste::btnAbrirArquivoClick(TObject*)
{
    TOpenDialog d(this);
    d.Filter("Arquivo PDF (*.pdf)|*.pdf|Arquivo Bitmap (*.bmp)|*.bmp|Arquivo PNG (*.png)|*.png|"
             "Arquivo JPEG (*.jpg|*.jpg;*.jpeg");
    // The index counts from 1, so the dialog opens on the PDF entry.
    d.FilterIndex(1);
    // Qt gives the current folder with forward slashes; it goes through CaminhoWindows before the
    // dialog gets it.
    d.InitialDir(CaminhoWindows(QDir::currentPath().toStdString()));
    // A cancelled dialog leaves the file chosen earlier in place.
    if (d.Execute())
        edtNomeArq->Text(d.FileName());
    if (edtTelefone->CanFocus())
        edtTelefone->SetFocus();
}

// Emptying the text raises edtNomeArqChange, which disables this button again.
void TFrmWhatsAppFreePhp_Teste::btnAbrirArquivoLimparClick(TObject*) { edtNomeArq->Text(""); }

void TFrmWhatsAppFreePhp_Teste::SpeedButton1Click(TObject*) { WhatsApp_Conectar(); }
void TFrmWhatsAppFreePhp_Teste::SpeedButton2Click(TObject*) { WhatsApp_GerarQrCode(); }
void TFrmWhatsAppFreePhp_Teste::SpeedButton4Click(TObject*) { WhatsApp_Desconectar(); }

// Checks the phone first, then the text, and stops at the first one missing, so a single message
// appears per click. Trim serves the tests only: " 123 " passes and is handed on with its blanks.
// A file name selects the send with attachment, otherwise the text goes alone.
void TFrmWhatsAppFreePhp_Teste::SpeedButton3Click(TObject*)
{
    // A blank phone or text would go nowhere without a word: said, and the field takes the focus.
    if (Trim(edtTelefone->Text()).empty()) {
        core::Msg_InformacaoEFocar(edtTelefone, "Telefone não foi informado", {500, 220});
        return;
    }
    if (Trim(edtMensagem->Text()).empty()) {
        core::Msg_Informacao("Mensagem não foi informada", {500, 220});
        if (edtMensagem->CanFocus())
            edtMensagem->SetFocus();
        return;
    }
    if (!Trim(edtNomeArq->Text()).empty())
        WhatsApp_EnviarMsgComArquivo(edtTelefone->Text(), edtMensagem->Text(), edtNomeArq->Text());
    else
        WhatsApp_EnviarMensagem(edtTelefone->Text(), edtMensagem->Text());
}

// Close ends the ShowModal in AbrirDoPainel, which then deletes the form; nothing here may free
// it.
void TFrmWhatsAppFreePhp_Teste::SbSairClick(TObject*) { Close(); }

// Lends the client's answer box to this screen for one modal run. Returns only after the operator
// closes the screen.
void TFrmWhatsAppFreePhp_Teste::AbrirDoPainel()
{
    core::Form_CriarSeNil(FrmWhatsAppFreePhp_Teste, 3);
    if (!FrmWhatsAppFreePhp_Teste)
        return;
    const TWhatsAppPainel& painel = WhatsApp_Painel();
    // The way back sits in a destructor so that it also runs when ShowModal leaves by an
    // exception. The order matters: the answers are copied and the client is pointed at the
    // panel's memo while the form still exists, and only then is the form deleted. Deleting first
    // would leave vJsonRetorno pointing at a freed memo.
    struct Volta {
        const TWhatsAppPainel& painel;
        ~Volta()
        {
            if (painel.Retorno)
                painel.Retorno->Lines().Assign(FrmWhatsAppFreePhp_Teste->edtJsonRetorno->Lines().Linhas());
            // The client is asked for again, since it may have gone while the screen was open. A
            // panel without a memo gives it a null vJsonRetorno.
            if (TWhatsAppFreePhp* cliente = WhatsApp_Cliente())
                cliente->vJsonRetorno = painel.Retorno;
            delete FrmWhatsAppFreePhp_Teste;
            FrmWhatsAppFreePhp_Teste = nullptr;
        }
    } volta{painel};
    // The panel's lines move here instead of being copied: its memo stays empty during the run and
    // receives the whole of this memo at the end, so earlier answers are not doubled.
    if (painel.Retorno) {
        FrmWhatsAppFreePhp_Teste->edtJsonRetorno->Lines().Assign(painel.Retorno->Lines().Linhas());
        painel.Retorno->Lines().Clear();
    }
    // Has to come before ShowModal, or answers to requests made on this screen would go to the
    // panel's memo.
    if (TWhatsAppFreePhp* cliente = WhatsApp_Cliente())
        cliente->vJsonRetorno = FrmWhatsAppFreePhp_Teste->edtJsonRetorno;
    FrmWhatsAppFreePhp_Teste->ShowModal();
}

} // namespace fidelidade
