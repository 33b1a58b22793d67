/*
 * Builds and runs the program's message dialog and produces the HTML pages it can show. Mensagem
 * picks the standard buttons of a kind and hands over to MensagemPersonal, which creates a form
 * for one message, resets its buttons, applies the kind, checks the required buttons, places the
 * text and waits for an answer. The order matters, because the check reads the kind and the button
 * visibility set just before it. A click becomes a modal result, which is turned back into a
 * button value for the caller. When the shared hooks are filled, they replace the wait for the
 * user and the system box.
 */
#include "core/uFrmMensagens.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <memory>

namespace core {

namespace {

// Parallel to the button list in ResetarBotoes, which walks both with one index; a new button
// needs its caption at the same place here.
const char* const kCaptionsPadrao[] = {"&Sim", "&Não", "&OK", "&Cancelar", "&Abortar"};

// Takes the icon from the running Qt style, so a QApplication must exist before the form is built.
// The result is a 48 x 48 request scaled later by the stretched image control.
QImage Figura(QStyle::StandardPixmap p)
{
    return QApplication::style()->standardIcon(p).pixmap(48, 48).toImage();
}

// The buttons a kind of message must show: its standard set.
TDynamicMyButtons BotoesDoTipo(TDovrMsgDlgType tipo)
{
    // Both confirmations need a yes and a no; the other kinds, an unknown value included, need
    // only OK. Mensagem shows this set and VerificarObrigatorios demands it, so a standard message
    // passes that check by construction.
    if (tipo == cmtDeleteConfirmation || tipo == cmtConfirmation)
        return {tmbNao, tmbSim};
    return {tmbOk};
}

} // namespace

TGanchoMensagens& GanchoMensagens()
{
    // Created at the first call and shared from then on. The reference lets a hook set in one
    // place take effect for each later message.
    static TGanchoMensagens g;
    return g;
}

int CaixaDoSistema(const std::string& texto, const std::string& titulo, int flags)
{
    // An empty std::function tests false, so without a hook the call falls through to the real
    // box.
    if (auto& g = GanchoMensagens().CaixaDoSistema)
        return g(texto, titulo, flags);
    return MessageBox(texto, titulo, flags);
}

TfrmMensagens::TfrmMensagens(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmMensagens");
    BorderStyle(bsDialog);
    BorderWidth(2);
    Position(poScreenCenter);

    Moldura.Montar(this, {.Largura = 465, .Altura = 177, .LegendaNegrito = true, .DentroDaTela = true});
    // Fills the four pointers in the order Partes gives them. It must come before the buttons and
    // panels below, which are created on pnlBotoes and pnlForm.
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    // Buttons are 82 wide and start 84 apart (10, 94, 178, 262, 346), which leaves 2 between
    // neighbours: the first ends at 92 and the next starts at 94.
    auto botao = [this](const char* nome, int esquerda) {
        auto* b = new TBitBtn(pnlBotoes);
        b->Name(nome);
        b->SetBounds(esquerda, 3, 82, 31);
        return b;
    };
    btnSim = botao("btnSim", 10);
    btnNao = botao("btnNao", 94);
    btnOK = botao("btnOK", 178);
    btnCancel = botao("btnCancel", 262);
    btnAbort = botao("btnAbort", 346);
    btnSim->OnClick = [this](TObject* s) { btnSimClick(s); };
    btnNao->OnClick = [this](TObject* s) { btnNaoClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancel->OnClick = [this](TObject* s) { btnCancelClick(s); };
    btnAbort->OnClick = [this](TObject* s) { btnAbortClick(s); };

    pnlIcones = new TPanel(pnlForm);
    pnlIcones->Name("pnlIcones");
    pnlIcones->Align(alLeft);
    pnlIcones->Width(60);
    pnlIcones->Caption("");
    auto imagem = [this](const char* nome, QStyle::StandardPixmap p) {
        auto* i = new TImage(pnlIcones);
        i->Name(nome);
        i->Proportional(true);
        i->Stretch(true);
        i->Transparent(true);
        i->Picture().Assign(Figura(p));
        return i;
    };
    imgDeletar = imagem("imgDeletar", QStyle::SP_TrashIcon);
    imgQuestao = imagem("imgQuestao", QStyle::SP_MessageBoxQuestion);
    imgCuidado = imagem("imgCuidado", QStyle::SP_MessageBoxWarning);
    imgInformacao = imagem("imgInformacao", QStyle::SP_MessageBoxInformation);
    imgErro = imagem("imgErro", QStyle::SP_MessageBoxCritical);

    pnlMensagem = Moldura.CriarConteudo("pnlMensagem");
    Splitter1 = new TSplitter(pnlMensagem);
    Splitter1->Name("Splitter1");
    Splitter1->Align(alLeft);
    Splitter1->Width(15);
    Splitter2 = new TSplitter(pnlMensagem);
    Splitter2->Name("Splitter2");
    Splitter2->Align(alRight);
    Splitter2->Width(15);
    lblMensagem = new TLabel(pnlMensagem);
    lblMensagem->Name("lblMensagem");
    lblMensagem->AutoSize(false);
    lblMensagem->Align(alClient);
    // Messages are shown as written: an "&" of the data is no accelerator.
    lblMensagem->ShowAccelChar(false);
    WebBrowser1 = new TWebBrowser(pnlMensagem);
    WebBrowser1->Name("WebBrowser1");

    // Assigned last, when the controls these handlers use have been created.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

// Starts with the icons and buttons hidden, so AplicarTipo only has to turn on what the message
// needs.
void TfrmMensagens::FormCreate(TObject*)
{
    lblMensagem->Layout(tlCenter);
    lblMensagem->WordWrap(true);
    for (TImage* i : {imgDeletar, imgQuestao, imgCuidado, imgInformacao, imgErro}) {
        i->Visible(false);
        i->Left(10);
        // The icon is a square that follows the panel: a panel 60 wide gives 46 x 46.
        i->Width(pnlIcones->Width() - 14);
        i->Height(i->Width());
    }
    // Fixed margins beside the text, not bars to drag.
    DesabilitaSplitters({Splitter1, Splitter2});
    for (TButton* b : {btnSim, btnNao, btnOK, btnCancel, btnAbort})
        b->Visible(false);
}

void TfrmMensagens::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnAbort, btnCancel, btnOK, btnNao, btnSim});
    PaineisBrancos({pnlIcones});
    PainelConteudoBranco(pnlMensagem);
    // Centred here and not in FormCreate, because the panel's height depends on the size
    // MensagemPersonal gives the form after creating it. A panel 120 high with an icon of 46 puts
    // Top at 60 - 23 = 37.
    for (TImage* i : {imgDeletar, imgQuestao, imgCuidado, imgInformacao, imgErro})
        i->Top(pnlIcones->Height() / 2 - i->Height() / 2);
    // The default may name no button (nullptr) or one this message does not show; the focus is
    // then left where it is.
    TButton* b = Botao(vDefaultButton);
    if (b && b->Visible() && b->CanFocus())
        b->SetFocus();
}

// Each click only sets the modal result, which ends the wait; RespostaDoResultado holds the
// reverse mapping and has to change together with these five.
void TfrmMensagens::btnSimClick(TObject*) { ModalResult(mrYes); }
void TfrmMensagens::btnNaoClick(TObject*) { ModalResult(mrNo); }
void TfrmMensagens::btnOKClick(TObject*) { ModalResult(mrOk); }
void TfrmMensagens::btnCancelClick(TObject*) { ModalResult(mrCancel); }
void TfrmMensagens::btnAbortClick(TObject*) { ModalResult(mrAbort); }

void TfrmMensagens::FormMoved(TObject*) { Moldura.DentroDaTela(); }

TButton* TfrmMensagens::Botao(TMyButtons b) const
{
    switch (b) {
    case tmbSim: return btnSim;
    case tmbNao: return btnNao;
    case tmbOk: return btnOK;
    case tmbCancel: return btnCancel;
    case tmbAbort: return btnAbort;
    default: return nullptr;
    }
}

std::vector<TButton*> TfrmMensagens::BotoesVisiveis() const
{
    std::vector<TButton*> r;
    for (TButton* b : {btnSim, btnNao, btnOK, btnCancel, btnAbort})
        if (b->Visible())
            r.push_back(b);
    // Sorted by position because the order on screen may differ from the order of the list above.
    std::stable_sort(r.begin(), r.end(), [](TButton* a, TButton* b) { return a->Left() < b->Left(); });
    return r;
}

TMyButtons TfrmMensagens::RespostaDoResultado(TModalResult r)
{
    switch (r) {
    case mrYes: return tmbSim;
    case mrNo: return tmbNao;
    case mrOk: return tmbOk;
    case mrCancel: return tmbCancel;
    case mrAbort: return tmbAbort;
    // Reached by mrNone and by results no button here sets. MensagemPersonal turns mrNone into
    // mrCancel on the hook's path before asking.
    default: return tmbNaoDefinido;
    }
}

const char* TfrmMensagens::TituloDoTipo(TDovrMsgDlgType tipo)
{
    switch (tipo) {
    case cmtDeleteConfirmation:
    case cmtConfirmation: return "Confirmação";
    case cmtWarning: return "Advertência";
    case cmtInformation: return "Informação";
    case cmtError: return "Erro";
    default: return "";
    }
}

bool TfrmMensagens::EhTextoHtml(const std::string& texto)
{
    // Only the exact six characters count after trimming: "  <Html>..." becomes "<HTML>" and
    // matches, while a shorter or empty text simply compares unequal. The pages built by TextoHtml
    // and TextoHtmlDetal start with "<Html>" and so are recognised.
    return UpperCase(Trim(texto).substr(0, 6)) == "<HTML>";
}

// Runs before AplicarTipo, which replaces captions and shows buttons on top of this state; the
// other way round its work would be lost.
void TfrmMensagens::ResetarBotoes()
{
    int i = 0;
    for (TButton* b : {btnSim, btnNao, btnOK, btnCancel, btnAbort}) {
        b->Caption(kCaptionsPadrao[i++]);
        b->Visible(false);
    }
}

void TfrmMensagens::AplicarTipo(TDovrMsgDlgType tipo, const TDynamicMyButtons& botoes,
                                const TDynamicStringArray& legendas)
{
    m_tipo = tipo;
    // The information icon is also the fallback for an unknown kind.
    TImage* figura = imgInformacao;
    switch (tipo) {
    case cmtDeleteConfirmation: figura = imgDeletar; break;
    case cmtConfirmation: figura = imgQuestao; break;
    case cmtWarning: figura = imgCuidado; break;
    case cmtError: figura = imgErro; break;
    default: break;
    }
    // No other icon is hidden here: the method counts on a fresh form whose icons FormCreate has
    // hidden, so it is applied once per form.
    figura->Visible(true);
    for (size_t i = 0; i < botoes.size(); ++i) {
        TButton* b = Botao(botoes[i]);
        // An entry without a button is skipped, but its index still counts, so the captions after
        // it stay paired with their own buttons.
        if (!b)
            continue;
        // A shorter caption list keeps the default captions of the buttons it does not reach.
        if (i < legendas.size() && !Trim(legendas[i]).empty())
            b->Caption(legendas[i]);
        b->Visible(true);
    }
}

void TfrmMensagens::VerificarObrigatorios()
{
    // Reads m_tipo and the visibility left by AplicarTipo. The buttons cannot be null here, since
    // BotoesDoTipo answers only tmbSim, tmbNao and tmbOk.
    for (TMyButtons r : BotoesDoTipo(m_tipo)) {
        TButton* b = Botao(r);
        if (b->Visible())
            continue;
        // A programming slip of the caller: meant to be loud, and the program ends.
        CaixaDoSistema("O botão '" + b->Caption() + "' é obrigatorio para a mensagem selecionada!", "Erro",
                       MB_OK | MB_ICONWARNING);
        Application->Terminate();
        // Leaves by an exception, so MensagemPersonal never reaches the point of showing the
        // dialog, and its unique_ptr frees the form.
        Abort();
    }
}

void TfrmMensagens::PrepararAreaDaMensagem(const std::string& texto)
{
    m_texto = texto;
    WebBrowser1->Top(WebBrowser1->Top() - 1000);
    // Both viewers are unaligned and hidden first, so that just the chosen one is then aligned to
    // fill the client area.
    WebBrowser1->Align(alNone);
    WebBrowser1->Visible(false);
    lblMensagem->Align(alNone);
    lblMensagem->Visible(false);
    Splitter2->Visible(false);
    m_html = EhTextoHtml(texto);
    if (!m_html) {
        lblMensagem->Caption(texto);
        lblMensagem->Align(alClient);
        lblMensagem->Visible(true);
        // The right margin belongs to plain text; an HTML page uses the width up to the panel's
        // edge.
        Splitter2->Visible(true);
        return;
    }
    if (WebBrowser1->Html().empty())
        WebBrowser1->Navigate("about:blank");
    WebBrowser1->Html(texto);
    WebBrowser1->Align(alClient);
    WebBrowser1->Visible(true);
}

bool TfrmMensagens::Mensagem(TDovrMsgDlgType pDlgType, const std::string& Texto, TMyButtons pDefaultButton,
                             TCaixa pCaixa)
{
    const TDynamicMyButtons botoes = BotoesDoTipo(pDlgType);
    // A list of empty captions, one per button, keeps the default captions.
    const TMyButtons r = MensagemPersonal(pDlgType, Texto, pDefaultButton, botoes,
                                          TDynamicStringArray(botoes.size()), pCaixa);
    // Closing the dialog comes back as tmbCancel and so counts as false, for an information
    // message too.
    return r == tmbSim || r == tmbOk;
}

TMyButtons TfrmMensagens::MensagemPersonal(TDovrMsgDlgType pDlgType, const std::string& Texto,
                                           TMyButtons pDefaultButton, const TDynamicMyButtons& pBotoes,
                                           const TDynamicStringArray& pBtnCaption, TCaixa pCaixa)
{
    // Created without an owner component, so the unique_ptr is the one owner and frees the form on
    // a normal return as well as on an exception.
    std::unique_ptr<TfrmMensagens> f(NovoForm<TfrmMensagens>(nullptr));
    // The caller's size is a wish with a floor of 250 x 170: 200 x 300 becomes 250 x 300.
    f->Width(std::max(pCaixa.Largura, 250));
    f->Height(std::max(pCaixa.Altura, 170));
    f->ResetarBotoes();
    f->AplicarTipo(pDlgType, pBotoes, pBtnCaption);
    f->VerificarObrigatorios();
    f->vDefaultButton = pDefaultButton;
    f->Caption(TituloDoTipo(pDlgType));
    f->PrepararAreaDaMensagem(Texto);

    TModalResult r;
    if (auto& gancho = GanchoMensagens().Dialogo) {
        f->Show();
        gancho(*f);
        // A hook that sets no result stands for a dialog closed without a button.
        r = f->ModalResult() == mrNone ? mrCancel : f->ModalResult();
        f->Hide();
    } else {
        r = f->ShowModal();
    }
    return RespostaDoResultado(r);
}

// Common start of both pages. It leaves the html and body tags open, and each caller adds the
// closing ones.
static std::string InicioDaPagina()
{
    return std::string("<Html>\r\n"
           "<head>\r\n"
           " <meta charset=\"utf-8\">\r\n"
           "<title></title>\r\n"
           "<style>\r\n"
           "html\r\n"
           "{\r\n"
           " position:fixed;\r\n"
           " overflow:hidden;\r\n"
           " -ms-overflow-style: none;\r\n"
           "    border:0px;\r\n"
           "    background-color:") +
           cLayout_CorFundoHtml +
           "\r\n"
           " }</style>\r\n"
           " </head>\r\n"
           "  <body>\r\n";
}

std::string TfrmMensagens::TextoHtml(const std::string& TextoConteudoDoBbody)
{
    return InicioDaPagina() + TextoConteudoDoBbody + "\r\n  </body>\r\n</Html>";
}

std::string TfrmMensagens::TextoHtmlDetal(const std::string& pBodyMsgResumido, const std::string& pBodyMsgDetalhado)
{
    // The link toggles the element with id "detalhe", so the id in the script and the one on the
    // div must stay equal. The div starts hidden, and "return false" stops the link from
    // navigating to "#". Both texts are inserted as they stand, so markup in them takes effect.
    return InicioDaPagina() +
           "    <font color=#4682B4>\r\n" + pBodyMsgResumido + "\r\n"
           "    </font>\r\n"
           "<br>\r\n"
           "<br>\r\n"
           "    <font color=#000000>\r\n"
           "<a href=\"#\" onclick=\"var d = document.getElementById('detalhe'); "
           "d.style.display = (d.style.display == 'none') ? '' : 'none'; return false;\">\r\n"
           "clique aqui para detalhar\r\n"
           "</a>\r\n"
           "<div id=\"detalhe\" style=\"display:none\">" + pBodyMsgDetalhado + "</div>    </font>\r\n"
           "  </body>\r\n"
           "</Html>";
}

std::string TfrmMensagens::TextoParaHtml(const std::string& texto)
{
    std::string r;
    r.reserve(texto.size());
    // One pass over the input, so the "&" of an entity just written is not escaped again: "a<b"
    // gives "a&lt;b".
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&#39;"; break;
        case '\r':
            // A CR followed by LF is one line break: the LF is skipped, so "a\r\nb" gives "a<br>b"
            // and not two breaks. A lone CR or LF also gives one.
            if (i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
            r += "<br>";
            break;
        case '\n': r += "<br>"; break;
        default: r += c; break;
        }
    }
    return r;
}

// With a limit of 768, a height of 800 gives 668, while 500 stays 500.
int TfrmMensagens::HeigthtScreen(int pHeigtht, int pMaxHeigtht) { return std::min(pHeigtht, pMaxHeigtht - 100); }

} // namespace core
