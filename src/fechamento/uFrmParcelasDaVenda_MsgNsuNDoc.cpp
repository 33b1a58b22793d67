// uFrmParcelasDaVenda_MsgNsuNDoc.cpp
#include "fechamento/uFrmParcelasDaVenda_MsgNsuNDoc.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include "plataforma/vcl/Teclas.h"

namespace fechamento {

// Reminds the operator which card fields are missing, by a text and by a drawn example where the
// missing ones blink. MsgNsuNDoc_Mostrar creates the form, sets the parcel and the three flags,
// and shows it. FormShow turns them into the message and picks the example page, and Timer1Timer
// blinks the outlines. The flags must therefore be set between construction and showing. This
// global holds the form only while the dialog is in use.
TFrmParcelasDaVenda_MsgNsuNDoc* FrmParcelasDaVenda_MsgNsuNDoc = nullptr;

namespace {

// The pictures of the two places the fields are typed: the grid's columns and the document panel.
void MsgNsuDesenharGrade(TImage* i)
{
    TCanvas& c = i->Canvas();
    c.Brush().Color(clWhite);
    c.FillRect({0, 0, i->Width(), i->Height()});
    // The x of each column is also the base of the outlines the constructor lays over the picture;
    // moving a column here means moving its outlines there.
    const struct { const char* t; int x; } colunas[] = {{"Parcela", 0},   {"Tipo documento", 60}, {"Bandeira", 180},
                                                        {"NSU", 280},      {"Nº Doc", 360},         {"Valor", 440}};
    c.Brush().Color(clBtnFace);
    c.Rectangle(0, 0, i->Width(), 22);
    for (const auto& k : colunas)
        c.TextOut(k.x + 4, 4, k.t);
    // The sample row starts at 22, where the heading ends, and leaves brand and NSU empty, as
    // those are fields to be pointed at.
    c.Brush().Color(clWhite);
    c.Rectangle(0, 22, i->Width(), 44);
    c.TextOut(4, 26, "001");
    c.TextOut(64, 26, "CARTAO CREDITO");
    c.TextOut(444, 26, "100,00");
}

void MsgNsuDesenharPainel(TImage* i)
{
    TCanvas& c = i->Canvas();
    c.Brush().Color(clBtnFace);
    c.FillRect({0, 0, i->Width(), i->Height()});
    const struct { const char* t; int x; } campos[] = {
        {"Tipo de Documento", 0}, {"Bandeira do cartão", 180}, {"NSU", 330}, {"Nº Doc (Cartão)", 430}};
    for (const auto& k : campos) {
        c.TextOut(k.x + 4, 2, k.t);
        // White is set for the box only, then the grey comes back so the next caption is drawn on
        // the panel's colour.
        c.Brush().Color(clWhite);
        c.Rectangle(k.x + 2, 20, k.x + 140, 42);
        c.Brush().Color(clBtnFace);
    }
}

std::vector<TShape*> MsgNsuGuias(TWinControl* pai, int n, int x, int y, int l, int a)
{
    std::vector<TShape*> g;
    for (int k = 0; k < n; ++k) {
        // Each outline grows by one pixel on every side, in cycles of three. From 190, 42 and 100
        // x 22, the third sits at 188, 40 with 104 x 26, and the fourth falls on the first again.
        TShape* s = core::Controle_NaTela<TShape>(pai, x - k % 3, y - k % 3, l + 2 * (k % 3), a + 2 * (k % 3));
        s->Brush().Style(bsClear);
        s->Pen().Color(clMaroon);
        s->Pen().Width(3);
        s->Visible(false);
        g.push_back(s);
    }
    return g;
}

} // namespace

TFrmParcelasDaVenda_MsgNsuNDoc::TFrmParcelasDaVenda_MsgNsuNDoc(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmParcelasDaVenda_MsgNsuNDoc");
    Caption("Mervan");
    Position(poMainFormCenter);
    ClientWidth(806);
    ClientHeight(361);
    KeyPreview(true);
    // The frame has to be mounted before Partes can hand out its panels, and the buttons below are
    // placed on those.
    Moldura.Montar(this, {.Largura = 806, .Altura = 361, .AlturaTitulo = 26, .AlturaBotoes = 38,
                          .LegendaCentralizada = false, .LarguraLegenda = 400, .DentroDaTela = true});
    TPanel* pnlForm;
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    (void)pnlForm;
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 778, 2, 24, 22);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnOk = core::Controle_NaTela<TBitBtn>(PnlRodape, 700, 4, 100, 30);
    btnOk->Name("btnOk");
    btnOk->Caption("Ok");
    PnlPrincipal = Moldura.CriarConteudo("PnlPrincipal");
    PnlPrincipal->ShowCaption(false);
    Image1 = core::Controle_NaTela<TImage>(PnlPrincipal, 8, 8, 48, 48);
    LblMsg = core::Controle_NaTela<TLabel>(PnlPrincipal, 64, 8, 730, 120);
    LblMsg->Name("LblMsg");
    LblMsg->Font().Color(clGray);
    LblMsg->Font().Style(fsBold);
    LblMsg->WordWrap(true);
    // The font's change sized the empty label to nothing; wrapped text keeps the width it is given.
    LblMsg->SetBounds(64, 8, 730, 120);
    Label1 = core::Controle_NaTela<TLabel>(PnlPrincipal, 8, 140, 120, 40);
    Label1->Caption("Exemplo de \r\npreenchimento:");
    Notebook1 = core::Controle_NaTela<TNotebook>(PnlPrincipal, 130, 140, 660, 150);
    Notebook1->Name("Notebook1");
    Notebook1->Pages().Add("DbGrid");
    Notebook1->Pages().Add("pnlNsu");
    Image2 = core::Controle_NaTela<TImage>(Notebook1->Page(0), 10, 20, 520, 50);
    Image3 = core::Controle_NaTela<TImage>(Notebook1->Page(1), 10, 20, 600, 50);
    MsgNsuDesenharGrade(Image2);
    MsgNsuDesenharPainel(Image3);
    // Six outlines on the grid's picture and three on the panel's for the brand, and so on for the others.
    ImgBandeira = MsgNsuGuias(Notebook1->Page(0), 6, 190, 42, 100, 22);
    for (TShape* s : MsgNsuGuias(Notebook1->Page(1), 3, 192, 42, 140, 22))
        ImgBandeira.push_back(s);
    ImgDoc = MsgNsuGuias(Notebook1->Page(0), 5, 370, 42, 80, 22);
    for (TShape* s : MsgNsuGuias(Notebook1->Page(1), 1, 442, 42, 140, 22))
        ImgDoc.push_back(s);
    ImgNsu = MsgNsuGuias(Notebook1->Page(0), 4, 290, 42, 80, 22);
    for (TShape* s : MsgNsuGuias(Notebook1->Page(1), 1, 342, 42, 140, 22))
        ImgNsu.push_back(s);
    Timer1 = new TTimer(this);
    Timer1->Interval(500);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer1Timer(Timer1);  // every outline hidden

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TFrmParcelasDaVenda_MsgNsuNDoc::FormShow(TObject*)
{
    // This work waits for the showing because the constructor runs before the caller has filled in
    // the parcel and the flags.
    Moldura.Aplicar({btnClose}, {btnOk});
    LblMsg->Caption(MsgNsuNDoc_Texto(vParcela, {vFaltaBandeira, vFaltaNDoc, vFaltaNSU}));
    // A parcel name means the fields belong to a grid row, so the grid's example is shown; without
    // one, the document panel's.
    Notebook1->PageIndex(vParcela.empty() ? 1 : 0);
    if (btnOk->CanFocus())
        btnOk->SetFocus();
}

void TFrmParcelasDaVenda_MsgNsuNDoc::FormKeyPress(TObject*, Char& Key)
{
    // KeyPreview brings keys here before the focused control; zeroing the key keeps that control
    // from handling it as well.
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        btnOkClick(btnOk);
    } else if (Key == Char(VK_ESCAPE)) {
        Key = 0;
        btnCloseClick(btnClose);
    }
}

void TFrmParcelasDaVenda_MsgNsuNDoc::btnOkClick(TObject*) { ModalResult(mrOk); }
void TFrmParcelasDaVenda_MsgNsuNDoc::btnCloseClick(TObject*) { ModalResult(mrCancel); }

void TFrmParcelasDaVenda_MsgNsuNDoc::Timer1Timer(TObject*)
{
    // A missing field's outlines go on and off together every tick; the others stay hidden.
    for (auto [grupo, falta] : {std::pair{&ImgBandeira, vFaltaBandeira}, {&ImgDoc, vFaltaNDoc}, {&ImgNsu, vFaltaNSU}}) {
        // The first outline stands for its whole group. With a 500 ms interval a missing field is
        // shown for half a second and hidden for the next; a field that is present gets false at
        // every tick. The groups must not be empty, since front() is read.
        const bool ligar = falta && !grupo->front()->Visible();
        for (TShape* s : *grupo)
            s->Visible(ligar);
    }
}

bool MsgNsuNDoc_Mostrar(TForm* pChamadoPeloForm, const std::string& pParcela, bool pFaltaBandeira, bool pFaltaNDoc,
                        bool pFaltaNSU)
{
    if (!pFaltaBandeira && !pFaltaNDoc && !pFaltaNSU)
        return true;
    core::Form_CriarSeNil(FrmParcelasDaVenda_MsgNsuNDoc, 3);
    // The pointer takes ownership of the form held by the global, so it is freed on leaving.
    std::unique_ptr<TFrmParcelasDaVenda_MsgNsuNDoc> f(FrmParcelasDaVenda_MsgNsuNDoc);
    // Declared after f, so it is destroyed first: the global is cleared before the form is
    // deleted, and the next call creates a new form instead of reusing a dead one.
    struct Limpa {
        ~Limpa() { FrmParcelasDaVenda_MsgNsuNDoc = nullptr; }
    } limpa;
    f->vParcela = pParcela;
    f->vFaltaBandeira = pFaltaBandeira;
    f->vFaltaNDoc = pFaltaNDoc;
    f->vFaltaNSU = pFaltaNSU;
    core::MostraModal(pChamadoPeloForm, f.get(), false);
    // The modal result is not consulted: Ok and Cancel alike answer false, because the fields are
    // still missing.
    return false;
}

} // namespace fechamento
