// uFrmSobre.cpp
#include "programa/uFrmSobre.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmMensagens.h"
#include <vector>

namespace shell {

// The destructor sets this back to null, so code that keeps the form through this pointer can test
// it before use.
TfrmSobre* frmSobre = nullptr;

namespace {

using TLinha = std::vector<std::string>;

// Column widths in pixels, by position: 200 for the row label and 150 for each of the two value
// columns, 500 in all. A heading may have at most three columns, because LinhaDoCabecalho reads
// one width per column and does not check the index.
const int cLarguras[] = {200, 150, 150};

// The text goes into the page as it stands, here and in the row builders below, so a "<" or "&"
// meant to be read as text has to arrive already written as HTML.
std::string Titulo(const std::string& titulo)
{
    return "<Br>\r\n    <font size=\"4\" color=#4682B4>\r\n    <b>" + titulo + "</b><Br>" + "\r\n" + "    </font>" +
           "\r\n";
}

std::string LinhaDoCabecalho(const TLinha& colunas)
{
    std::string r = "            <tr BGCOLOR=#4682B4 style='color:white'>\r\n";
    // Only the heading cells carry a width; the body cells have none and follow the heading's
    // columns.
    for (size_t i = 0; i < colunas.size(); ++i)
        r += "      <th WIDTH=" + std::to_string(cLarguras[i]) + ">" + colunas[i] + "</th>" + "\r\n";
    return r + "\r\n" + "            </tr>" + "\r\n";
}

std::string LinhaDoCorpo(const TLinha& celulas)
{
    std::string r = "            <tr>\r\n";
    // The first cell is the row's label and keeps the default left alignment; the cells after it
    // are values and are centred under their headings.
    for (size_t i = 0; i < celulas.size(); ++i)
        r += std::string("      <td") + (i > 0 ? " align=center" : "") + ">" + celulas[i] + "</td>" + "\r\n";
    return r + "\r\n" + "            </tr>" + "\r\n";
}

// The last table of the page closes its body without the blank the others keep.
std::string Tabela(const TLinha& cabecalho, const std::vector<TLinha>& linhas, bool ultima)
{
    // The table is built as one string: the heading row first, then one row per entry of linhas in
    // the order given. Nothing compares the cell counts, so each row must bring as many cells as
    // the heading; the callers here pass three and three. An empty linhas gives a table with its
    // heading alone.
    std::string r = "  <Table align=\"center\" border=1 cellspacing=0 cellpadding=1 bordercolor=\"#4682B4\">";
    r += "\r\n";
    r += "    <thead>";
    r += "\r\n";
    r += LinhaDoCabecalho(cabecalho);
    r += "    </thead>";
    r += "\r\n";
    r += "    <tbody BGCOLOR=white style='color:#4682B4'>";
    r += "\r\n";
    for (const TLinha& l : linhas)
        r += LinhaDoCorpo(l);
    r += ultima ? "    </tbody>" : "    </tbody >";
    r += "\r\n";
    r += "  </Table>";
    r += "\r\n";
    return r;
}

TPanel* Painel(TWinControl* pai, const char* nome, TAlign alinhamento, int esquerda, int topo, int largura,
               int altura)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, esquerda, topo, largura, altura);
    p->Align(alinhamento);
    p->Caption("");
    return p;
}

// Both amounts of the memory text pass through here, so they share the same decimals and unit.
std::string Gb(double valor)
{
    return core::FormataFloatCasas(2, valor, true) + " GB";
}

} // namespace

std::string Sobre_PaginaRequisitos()
{
    // The client and server tables share this heading; the connection table has its own, with
    // "Ambiente" in the first column.
    const TLinha requisito = {"Requisito", "Mínimo", "Recomendado"};
    // The page is only a body: it opens with a font tag and has no html or head element. FormShow
    // hands it to TextoHtml, which has to supply the rest before the browser gets it.
    std::string r = "<font color=#4682B4>\r\nO sistema Mervan utiliza a plataforma Windows,<Br>\r\n";
    r += Titulo("Cliente");
    r += Tabela(requisito,
                {{"Memória Ram", "4 GB", "8 GB ou superior"}, {"Processador", "I3/similar", "I5/similar ou superior"}},
                false);
    r += Titulo("Servidor");
    r += Tabela(requisito,
                {{"Memória Ram", "8 GB", "16 GB ou superior"},
                 {"Processador", "Processador I5/similar", "I7/similar) ou superior"},
                 {"Banco de dados Firebird", "2.1", "2.5 ou susperior"}},
                false);
    r += "  Obs: Para melhor aproveitamento de do sistema recomendados que o servidor seja usado exclusivamente para "
         "o Banco de dados / sistema Mervan.<Br>";
    r += "\r\n";
    r += Titulo("Conexão com internet exigida para quem utiliza servidor externo</b>");
    r += Tabela({"Ambiente", "Mínimo", "Recomendado"}, {{"Cliente", "20 mb", "40 mb"}, {"Servidor", "50 mb", "100 mb"}},
                true);
    r += "  Obs: Caso a empresa utilize outros recursos que demande banda de internet, será necessário aumentar a "
         "banda de internet para que sempre tenha banda de internet recomendada para o sistema.<Br>";
    r += "\r\n";
    return r;
}

std::string Sobre_MemoriaTexto(double pTotalGb, double pLivreGb)
{
    return Gb(pTotalGb) + " disponível: " + Gb(pLivreGb);
}

TfrmSobre::TfrmSobre(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSobre");
    Caption("Sobre...");
    BorderStyle(bsDialog);
    BorderWidth(2);
    Position(poScreenCenter);

    Moldura.Montar(this, {.Largura = 620, .Altura = 560, .LarguraLegenda = 580, .LegendaNegrito = true,
                          .DentroDaTela = true, .NomeBotoes = "PnlRodape"});
    // Partes gives the frame's parts in a fixed order, and the four members on the left must keep
    // that order. This has to follow Montar and come before the buttons, which take pnlCaption and
    // PnlRodape as parents.
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    btnFechar = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnFechar", 594, 1, 23, 23);
    btnFechar->Caption("X");
    btnOK = core::Controle_Nomeado<TBitBtn>(PnlRodape, "btnOK", 530, 3, 82, 31);
    btnOK->Caption("&OK");

    pnlPrincipal = Moldura.CriarConteudo("pnlPrincipal");
    // The three bands stack without a gap: the top one covers 0 to 130, the page 130 to 458 (130 +
    // 328) and the bottom one 458 to 498. A change to one height has to be carried to the others.
    pnlMsgCab = Painel(pnlPrincipal, "pnlMsgCab", alTop, 0, 0, 620, 130);
    Image3 = core::Controle_Nomeado<TImage>(pnlMsgCab, "Image3", 8, 8, 114, 114);
    img_logotipo_quintorra = core::Controle_Nomeado<TImage>(pnlMsgCab, "img_logotipo_quintorra", 376, 4, 236, 119);
    for (TImage* i : {Image3, img_logotipo_quintorra}) {
        i->Proportional(true);
        i->Stretch(true);
    }
    // The name over its shadow, two pixels down and right.
    lblNomeSsitemaSombra = core::Controle_Nomeado<TLabel>(pnlMsgCab, "lblNomeSsitemaSombra", 132, 10, 240, 36);
    // Created after the shadow, so it is painted over it. Both labels are transparent, otherwise
    // the front one would blank out the part of the shadow behind it. They need the same size,
    // font and caption to line up.
    lblNomeSsitema = core::Controle_Nomeado<TLabel>(pnlMsgCab, "lblNomeSsitema", 130, 8, 240, 36);
    for (TLabel* l : {lblNomeSsitemaSombra, lblNomeSsitema}) {
        l->Transparent(true);
        TFont& f = l->Font();
        f.Size(20);
        f.Style(f.Style() | fsBold);
    }
    lblNomeSsitemaSombra->Font().Color(clSilver);
    lblNomeSsitema->Font().Color(RGB(70, 130, 180));
    OS = core::Controle_Nomeado<TLabel>(pnlMsgCab, "OS", 130, 54, 240, 18);
    lblMemoria = core::Controle_Nomeado<TLabel>(pnlMsgCab, "lblMemoria", 130, 78, 240, 18);
    lblMemoria->Caption("Memória avaliada pelo SO");
    PhysMem = core::Controle_Nomeado<TLabel>(pnlMsgCab, "PhysMem", 130, 98, 240, 18);

    pnlMsgRod = Painel(pnlPrincipal, "pnlMsgRod", alBottom, 0, 458, 620, 40);
    MemoInformacao = core::Controle_Nomeado<TMemo>(pnlMsgRod, "MemoInformacao", 4, 4, 612, 32);
    pnlMsgHtml = Painel(pnlPrincipal, "pnlMsgHtml", alNone, 0, 130, 620, 328);
    WebBrowser1 = core::Controle_Nomeado<TWebBrowser>(pnlMsgHtml, "WebBrowser1", 0, 0, 620, 328);

    // The events are connected last, when the controls their handlers use already exist. The
    // lambdas hold this, which is valid as long as the form and its controls live.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnFechar->OnClick = [this](TObject* s) { btnFecharClick(s); };
    Image3->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Image3MouseDown(s, b, sh, x, y);
    };
}

TfrmSobre::~TfrmSobre()
{
    // Only the form that the global points to clears it; destroying another instance leaves the
    // pointer alone.
    if (frmSobre == this)
        frmSobre = nullptr;
}

void TfrmSobre::FormCreate(TObject*)
{
    OS->Caption(core::Windows_VersaoNome());
    // The first argument chooses the amount: 0 for the total and 1 for what is free, in the order
    // Sobre_MemoriaTexto expects them.
    PhysMem->Caption(Sobre_MemoriaTexto(core::Windows_MemoriaFisica(0, 3), core::Windows_MemoriaFisica(1, 3)));
    lblNomeSsitema->Caption("Caldrivo");
    lblNomeSsitemaSombra->Caption("Caldrivo");
    // The list type is spelled out because the pointers have different classes and the compiler
    // could not deduce a common one. With alClient the page panel takes the space left between the
    // top and bottom bands, in place of the fixed 328 pixels from the constructor.
    for (TControl* c : std::initializer_list<TControl*>{pnlPrincipal, pnlMsgHtml, WebBrowser1})
        c->Align(alClient);
    core::Panel_BevelOuter({pnlMsgCab, pnlMsgHtml, pnlMsgRod}, bvNone);
    for (TPanel* p : {pnlMsgCab, pnlMsgHtml, pnlMsgRod})
        p->Color(clWhite);
    MemoInformacao->Visible(false);
    btnOK->Flat(true);
    // Without the image library the pictures and the button's icon stay empty and the form still
    // opens.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoTImage(img_logotipo_quintorra, core::TDovrNameImagem::LOGOTIPO);
        // The design's own picture of this corner is not in the repository: its About icon stands there.
        core::BibliotecaImagens->ImageDinamicoTImage(Image3, core::TDovrNameImagem::MENU_SOBRE);
    }
}

void TfrmSobre::FormShow(TObject*)
{
    Moldura.Aplicar({btnFechar}, {btnOK});
    // A view with no page yet is sent to a blank one first, so that there is a document to receive
    // the text. The requirements page is then set at each show.
    if (WebBrowser1->Html().empty())
        WebBrowser1->Navigate("about:blank");
    WebBrowser1->Html(core::TfrmMensagens::TextoHtml(Sobre_PaginaRequisitos()));
}

void TfrmSobre::btnOKClick(TObject*)
{
    // Setting the result ends the modal loop with mrOk, while the X button goes through Close,
    // which a modal form answers with mrCancel.
    ModalResult(mrOk);
}

void TfrmSobre::btnFecharClick(TObject*)
{
    Close();
}

void TfrmSobre::Image3MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    // The mouse button and the position are not looked at, so a press anywhere on the picture
    // starts the move.
    MoverPeloMouse();
}

void TfrmSobre::FormMoved(TObject*)
{
    Moldura.DentroDaTela();
}

} // namespace shell
