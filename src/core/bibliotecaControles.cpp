/*
 * Sorts controls into kinds and acts on one only when its kind is in the set the routine was
 * given. TipoDe finds the kind, a 64-bit mask such as cPadrao or cPosicao says which kinds may
 * pass, and Definir joins the two for the single-property routines. Placement is built on those:
 * Obj_AlinharAoObj reads ten values, works out a new corner and writes it back, and
 * Obj_AlinharNoPai and Obj_AlinharLista both go through it. The masks are compile-time constants
 * and nothing is kept between calls, so the state lies in the controls themselves.
 */
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/vcl/FileCtrl.h"
#include <QPainter>
#include <cstdint>

namespace core {

namespace {

// The kinds of control the routines tell apart; the most derived class decides.
enum class TipoControle : int {
    // Each value serves as a bit number in TiposDeControle, so at most 64 kinds fit; the 31 here
    // take bits 0 to 30.
    Form, Painel, GroupBox, RadioGroup, Notebook, PageControl, Bevel, Shape, Label, Edit, SpinEdit, Memo,
    ComboBox, CheckBox, SpeedButton, BitBtn, Button, Image, DBGrid, ListBox, CheckListBox, CurrencyEdit, DateEdit,
    DBText, DBEdit, DBComboBox, DBLookupComboBox, DBDateEdit, DBMemo, FileListBox, Outro
};

// The first cast that succeeds decides, so the result depends on the order of the lines. A class
// without a line of its own gets the kind of the first base that matches, and with it that base's
// place in the sets.
TipoControle TipoDe(TControl* c)
{
    // Null becomes Outro, which TemTipo refuses, so the routines that test the kind first never
    // dereference a null control.
    if (!c)
        return TipoControle::Outro;
    // Subclasses before their bases.
    if (dynamic_cast<TForm*>(c)) return TipoControle::Form;
    if (dynamic_cast<TRadioGroup*>(c)) return TipoControle::RadioGroup;
    if (dynamic_cast<TGroupBox*>(c)) return TipoControle::GroupBox;
    if (dynamic_cast<TPanel*>(c)) return TipoControle::Painel;
    if (dynamic_cast<TNotebook*>(c)) return TipoControle::Notebook;
    if (dynamic_cast<TPageControl*>(c)) return TipoControle::PageControl;
    if (dynamic_cast<TBevel*>(c)) return TipoControle::Bevel;
    if (dynamic_cast<TShape*>(c)) return TipoControle::Shape;
    if (dynamic_cast<TDBText*>(c)) return TipoControle::DBText;
    if (dynamic_cast<TLabel*>(c)) return TipoControle::Label;
    if (dynamic_cast<TDBDateEdit*>(c)) return TipoControle::DBDateEdit;
    if (dynamic_cast<TDateEdit*>(c)) return TipoControle::DateEdit;
    if (dynamic_cast<TCurrencyEdit*>(c)) return TipoControle::CurrencyEdit;
    if (dynamic_cast<TDBEdit*>(c)) return TipoControle::DBEdit;
    if (dynamic_cast<TEdit*>(c)) return TipoControle::Edit;
    if (dynamic_cast<TSpinEdit*>(c)) return TipoControle::SpinEdit;
    if (dynamic_cast<TDBMemo*>(c)) return TipoControle::DBMemo;
    if (dynamic_cast<TMemo*>(c)) return TipoControle::Memo;
    if (dynamic_cast<TDBLookupComboBox*>(c)) return TipoControle::DBLookupComboBox;
    if (dynamic_cast<TDBComboBox*>(c)) return TipoControle::DBComboBox;
    if (dynamic_cast<TComboBox*>(c)) return TipoControle::ComboBox;
    if (dynamic_cast<TCheckBox*>(c)) return TipoControle::CheckBox;
    if (dynamic_cast<TSpeedButton*>(c)) return TipoControle::SpeedButton;
    if (dynamic_cast<TBitBtn*>(c)) return TipoControle::BitBtn;
    if (dynamic_cast<TButton*>(c)) return TipoControle::Button;
    if (dynamic_cast<TImage*>(c)) return TipoControle::Image;
    if (dynamic_cast<TDBGrid*>(c)) return TipoControle::DBGrid;
    if (dynamic_cast<TCheckListBox*>(c)) return TipoControle::CheckListBox;
    if (dynamic_cast<TFileListBox*>(c)) return TipoControle::FileListBox;
    if (dynamic_cast<TListBox*>(c)) return TipoControle::ListBox;
    return TipoControle::Outro;
}

using TiposDeControle = std::uint64_t;

// One bit per kind: Form (0) and Painel (1) give 1 | 2 = 3, Edit (9) gives 512. The 1 is widened
// to 64 bits before the shift, as a plain int would overflow from bit 31 on.
constexpr TiposDeControle ConjTipos(std::initializer_list<TipoControle> ts)
{
    TiposDeControle r = 0;
    for (TipoControle t : ts)
        r |= TiposDeControle(1) << int(t);
    return r;
}

// Outro is refused even if a set were to hold its bit, so an unknown or null control cannot slip
// through.
constexpr bool TemTipo(TiposDeControle conj, TipoControle t) { return t != TipoControle::Outro && (conj & (TiposDeControle(1) << int(t))) != 0; }

// The standard kinds: what can be placed, shown and enabled. The layer's plain push button counts with the
// bitmap button: the dialogs' bars are made of both.
constexpr TiposDeControle cPadrao = ConjTipos({TipoControle::Form, TipoControle::Painel, TipoControle::GroupBox, TipoControle::RadioGroup, TipoControle::Notebook,
                                TipoControle::Bevel, TipoControle::ComboBox, TipoControle::CheckBox, TipoControle::Label, TipoControle::Edit,
                                TipoControle::SpinEdit, TipoControle::CurrencyEdit, TipoControle::DateEdit, TipoControle::DBText, TipoControle::DBEdit,
                                TipoControle::DBComboBox, TipoControle::DBLookupComboBox, TipoControle::DBDateEdit, TipoControle::DBMemo,
                                TipoControle::SpeedButton, TipoControle::BitBtn, TipoControle::Button});
// A shape's state, place and size can be read, but it is not in cPadrao, the set that the Define
// routines test.
constexpr TiposDeControle cComForma = cPadrao | ConjTipos({TipoControle::Shape});
// Position and parent are not read from a data-aware edit.
constexpr TiposDeControle cPosicao = cComForma & ~ConjTipos({TipoControle::DBEdit});
// Holds all of cPosicao, so a control whose place can be read also has a readable size; grids,
// images and lists have a readable size only.
constexpr TiposDeControle cTamanho =
    cPosicao | ConjTipos({TipoControle::DBGrid, TipoControle::Image, TipoControle::ListBox, TipoControle::CheckListBox, TipoControle::FileListBox});
constexpr TiposDeControle cDesenho = ConjTipos({TipoControle::Image});
constexpr TiposDeControle cAlinhamento = ConjTipos({TipoControle::Form, TipoControle::Painel, TipoControle::PageControl, TipoControle::GroupBox, TipoControle::Notebook,
                                     TipoControle::Label, TipoControle::Memo, TipoControle::DBMemo, TipoControle::DBGrid, TipoControle::Image,
                                     TipoControle::ListBox, TipoControle::CheckListBox, TipoControle::FileListBox});
constexpr TiposDeControle cTransparente = ConjTipos({TipoControle::Label, TipoControle::DBText, TipoControle::Image});
// Tested before cFoco in FocaObjeto: these kinds are turned down quietly, while a kind in neither
// set gets the error box.
constexpr TiposDeControle cSemFoco = ConjTipos({TipoControle::Bevel, TipoControle::Label, TipoControle::DBText, TipoControle::SpeedButton});
// FocaObjeto casts these to TWinControl without a check, so a kind added here must derive from it.
constexpr TiposDeControle cFoco = ConjTipos({TipoControle::Form, TipoControle::Painel, TipoControle::GroupBox, TipoControle::RadioGroup, TipoControle::Notebook,
                              TipoControle::ComboBox, TipoControle::CheckBox, TipoControle::Edit, TipoControle::SpinEdit, TipoControle::CurrencyEdit,
                              TipoControle::DateEdit, TipoControle::DBComboBox, TipoControle::DBLookupComboBox, TipoControle::DBDateEdit,
                              TipoControle::DBMemo, TipoControle::BitBtn, TipoControle::Button});
constexpr TiposDeControle cSelecionaTexto = ConjTipos({TipoControle::Edit, TipoControle::SpinEdit, TipoControle::Memo, TipoControle::DBMemo, TipoControle::CurrencyEdit,
                                       TipoControle::DateEdit, TipoControle::DBDateEdit, TipoControle::ComboBox});
// Kinds that take the focus but have no text to select; FocaObjeto consults this set only when a
// selection was asked for.
constexpr TiposDeControle cFocoSemSelecao = ConjTipos({TipoControle::Form, TipoControle::Painel, TipoControle::GroupBox, TipoControle::RadioGroup,
                                        TipoControle::Notebook, TipoControle::CheckBox, TipoControle::BitBtn, TipoControle::Button});

// A null control gives '' so that the error box can still be built.
std::string NomeEntreAspas(TControl* c) { return "'" + (c ? c->Name() : std::string()) + "'"; }

// The result is false in all cases, so a caller can show the box and fail in one return statement.
bool NaoProgramado(TControl* c, const std::string& acao)
{
    Msg_Erro("Não foi possível " + acao + " o objeto " + NomeEntreAspas(c) + " pois não foi programado!", cCaixaPadrao);
    return false;
}

bool NaoAlinhado(TControl* c) { return NaoProgramado(c, "alinhar"); }

// The action for a control of one of the kinds, else the alignment box.
template <class F>
bool Definir(TControl* obj, TiposDeControle tipos, F acao)
{
    // The test comes before the action, so on a refused kind the control is not touched and a
    // reader's out value keeps what the caller had put in it.
    if (!TemTipo(tipos, TipoDe(obj)))
        return NaoAlinhado(obj);
    acao();
    return true;
}

} // namespace

// The three setters share cPadrao, which takes a DBMemo but not a plain Memo, and leaves out page
// controls, shapes, images, grids and lists.
bool DefineTopo(TControl* obj, int topo)
{
    return Definir(obj, cPadrao, [&] { obj->Top(topo); });
}

bool DefineEsquerda(TControl* obj, int esquerda)
{
    return Definir(obj, cPadrao, [&] { obj->Left(esquerda); });
}

bool DefineLargura(TControl* obj, int largura)
{
    return Definir(obj, cPadrao, [&] { obj->Width(largura); });
}

// Uses cComForma, so a DBEdit can be asked for its visibility although cPosicao refuses its
// position.
bool ObjetoVisivel(TControl* obj, bool& visivel)
{
    return Definir(obj, cComForma, [&] { visivel = obj->Visible(); });
}

bool Obj_Habilitado(TControl* obj, bool& habilitado)
{
    return Definir(obj, cComForma, [&] { habilitado = obj->Enabled(); });
}

bool ObjetoTopo(TControl* obj, int& topo)
{
    return Definir(obj, cPosicao, [&] { topo = obj->Top(); });
}

bool ObjetoEsquerda(TControl* obj, int& esquerda)
{
    return Definir(obj, cPosicao, [&] { esquerda = obj->Left(); });
}

// A control without a parent still counts as handled: the result is true and pai is null, so
// callers must look at pai as well.
bool ObjetoPai(TControl* obj, TWinControl*& pai)
{
    return Definir(obj, cPosicao, [&] { pai = obj->Parent(); });
}

bool ObjetoAltura(TControl* obj, int& altura)
{
    return Definir(obj, cTamanho, [&] { altura = obj->Height(); });
}

bool ObjetoLargura(TControl* obj, int& largura)
{
    return Definir(obj, cTamanho, [&] { largura = obj->Width(); });
}

// Takes a TComponent and tests no kind; null gives an empty name.
bool NomeDoObjeto(TComponent* obj, std::string& nome)
{
    nome = obj ? obj->Name() : std::string();
    return true;
}

bool DesenhaNoObjeto(TControl* obj, int x, int y, const QImage& grafico)
{
    if (!TemTipo(cDesenho, TipoDe(obj)))
        return NaoProgramado(obj, "usar Canvas.Draw para");
    // The unchecked cast holds because cDesenho contains Image alone, and TipoDe returns Image
    // only after a successful cast to TImage.
    auto* img = static_cast<TImage*>(obj);
    QImage quadro = img->Picture().Graphic();
    if (quadro.isNull()) {
        // An image without a picture gets a white one of the control's size. The floor of 1
        // matters because an image with a zero side is null and cannot be painted on.
        quadro = QImage(std::max(1, img->Width()), std::max(1, img->Height()), QImage::Format_ARGB32);
        quadro.fill(Qt::white);
    } else {
        // QPainter cannot draw on an indexed-colour image, so the copy is brought to 32 bits
        // first. It keeps the old picture's size, and what falls outside is clipped.
        quadro = quadro.convertToFormat(QImage::Format_ARGB32);
    }
    {
        // The inner block ends the painter before the image is handed over; the drawing must be
        // finished before quadro is used again.
        QPainter p(&quadro);
        p.drawImage(x, y, grafico);
    }
    img->Picture().Assign(quadro);
    return true;
}

bool AlinhaObjetos(const std::vector<TControl*>& objetos, TAlign alinhamento)
{
    for (TControl* c : objetos) {
        // Each control is tested just before it is changed, so a refused one in third place leaves
        // the first two aligned and the rest untouched.
        if (!TemTipo(cAlinhamento, TipoDe(c)))
            return NaoAlinhado(c);
        c->Align(alinhamento);
    }
    return true;
}

bool DefineTopoObjetos(const std::vector<TControl*>& objetos, int topo)
{
    for (TControl* c : objetos)
        if (!DefineTopo(c, topo))
            return false;
    return true;
}

bool DeslocaEsquerdaObjetos(const std::vector<TControl*>& objetos, int delta)
{
    // Remembers that a control was skipped, so the result is false even when the others moved.
    bool ok = true;
    for (TControl* c : objetos) {
        int esquerda = 0;
        // An unreadable left is passed over, after its box, but a left that can be read and not
        // set ends the loop below. With delta -10 a control at 40 goes to 30.
        if (!ObjetoEsquerda(c, esquerda)) {
            ok = false;
            continue;
        }
        if (!DefineEsquerda(c, esquerda + delta))
            return false;
    }
    return ok;
}

bool VisivelObjetos(const std::vector<TControl*>& objetos, bool visivel)
{
    for (TControl* c : objetos) {
        if (!TemTipo(cComForma, TipoDe(c)))
            return NaoAlinhado(c);
        c->Visible(visivel);
    }
    return true;
}

bool TransparenteObjetos(const std::vector<TControl*>& objetos, bool transparente)
{
    for (TControl* c : objetos) {
        switch (TipoDe(c)) {
        case TipoControle::Label:
        case TipoControle::DBText:
            // One cast serves both kinds, so TDBText has to remain a TLabel for this branch to
            // hold.
            static_cast<TLabel*>(c)->Transparent(transparente);
            break;
        case TipoControle::Image:
            static_cast<TImage*>(c)->Transparent(transparente);
            break;
        default:
            return NaoProgramado(c, "deixar transparente");
        }
    }
    return true;
}

bool FocaProximoObjeto(const std::vector<TWinControl*>& ordem)
{
    const size_t n = ordem.size();
    // The value n means that no control in the list has the focus; null entries are allowed and
    // passed over.
    size_t atual = n;
    for (size_t i = 0; i < n; ++i)
        if (ordem[i] && ordem[i]->Focused())
            atual = i;
    // With n = 4 and the focus on 2 the order tried is 3, 0, 1, 2; with no focus it is 0, 1, 2, 3.
    // The focused control comes last, so it may get the focus again and the result is still true.
    // An empty list never enters the loop, which keeps the % n from dividing by zero.
    for (size_t passo = 1; passo <= n; ++passo) {
        TWinControl* c = ordem[(atual == n ? passo - 1 : atual + passo) % n];
        if (c && c->CanFocus()) {
            c->SetFocus();
            return true;
        }
    }
    return false;
}

bool FocaObjeto(TControl* obj, bool selecionarTudo)
{
    const TipoControle t = TipoDe(obj);
    if (TemTipo(cSemFoco, t))
        return false;
    if (!TemTipo(cFoco, t))
        return NaoProgramado(obj, "\"SetFocus\"");
    // The focus moves before any selection is considered, so a false from the lines below does not
    // mean that it stayed where it was.
    static_cast<TWinControl*>(obj)->SetFocus();
    if (!selecionarTudo)
        return true;
    // Kinds are grouped by the class that offers SelectAll; the derived edits and combo boxes rely
    // on the casts to their bases.
    if (TemTipo(cSelecionaTexto, t)) {
        if (auto* e = dynamic_cast<TEdit*>(obj))
            e->SelectAll();
        else if (auto* s = dynamic_cast<TSpinEdit*>(obj))
            s->SelectAll();
        else if (auto* m = dynamic_cast<TMemo*>(obj))
            m->SelectAll();
        else if (auto* cb = dynamic_cast<TComboBox*>(obj))
            cb->SelectAll();
        return true;
    }
    if (TemTipo(cFocoSemSelecao, t))
        return false;
    return NaoAlinhado(obj);
}

bool Obj_AlinharAoObj(TControl* ref, TControl* obj, int horizontal, int vertical)
{
    bool refVisivel = false;
    int hR = 0, wR = 0, tR = 0, lR = 0, hC = 0, wC = 0, tC = 0, lC = 0;
    TWinControl* paiC = nullptr;
    // Everything is read before anything is written. The chain stops at the first failure, so one
    // box appears and obj stays where it was.
    if (!ObjetoVisivel(ref, refVisivel) || !ObjetoAltura(ref, hR) || !ObjetoLargura(ref, wR) ||
        !ObjetoTopo(ref, tR) || !ObjetoEsquerda(ref, lR) || !ObjetoAltura(obj, hC) || !ObjetoLargura(obj, wC) ||
        !ObjetoTopo(obj, tC) || !ObjetoEsquerda(obj, lC) || !ObjetoPai(obj, paiC))
        return false;
    // Inside its parent, obj is placed from the parent's own corner, so lR and tR play no part;
    // beside a sibling both share one origin and they are added.
    const bool dentro = paiC != nullptr && paiC == ref;

    int topo = tC;
    if (dentro) {
        switch (vertical) {
        case 0: topo = 2; break;
        // For a parent 100 high and a control 20 high, code 1 gives 100 - 20 - 3 = 77 and code 2
        // gives 50 - 10 = 40.
        case 1: topo = hR - hC - 3; break;
        case 2: topo = hR / 2 - hC / 2; break;
        }
    } else if (!refVisivel) {
        // The vertical code is not looked at beside a hidden reference: obj takes its top.
        topo = tR;
    } else {
        switch (vertical) {
        // Above: the reference's own height is taken, as the screens were laid out with it.
        case 0: topo = tR - hR - 2; break;
        case 1: topo = tR + hR + 2; break;
        case 2: topo = tR + hR / 2 - hC / 2; break;
        }
    }

    int esquerda = lC;
    if (dentro) {
        switch (horizontal) {
        case 0: esquerda = 3; break;
        case 1: esquerda = wR - wC - 3; break;
        case 2: esquerda = wR / 2 - wC / 2; break;
        }
    } else if (!refVisivel) {
        // A hidden neighbour gives its place up: right edges together.
        switch (horizontal) {
        // With lR = 100, wR = 80 and wC = 60 the left is 120, so both end at 180. Code 1 lines up
        // the left edges, and centring leaves obj's left alone.
        case 0: esquerda = lR + wR - wC; break;
        case 1: esquerda = lR; break;
        }
    } else {
        switch (horizontal) {
        // With the same numbers the codes give 100 - 60 - 2 = 38, 100 + 80 + 2 = 182 and 100 + 40
        // - 30 = 110. Halves are integer divisions, so odd sizes lose a pixel's fraction.
        case 0: esquerda = lR - wC - 2; break;
        case 1: esquerda = lR + wR + 2; break;
        case 2: esquerda = lR + wR / 2 - wC / 2; break;
        }
    }

    DefineTopo(obj, topo);
    return DefineEsquerda(obj, esquerda);
}

bool Obj_AlinharNoPai(TControl* obj, int horizontal, int vertical)
{
    TWinControl* pai = nullptr;
    if (!ObjetoPai(obj, pai))
        return false;
    // With a null parent the first read in Obj_AlinharAoObj fails, so the box shows an empty name
    // and the result is false.
    return Obj_AlinharAoObj(pai, obj, horizontal, vertical);
}

bool Obj_AlinharLista(const std::vector<TControl*>& objetos, int horizontal, int vertical)
{
    bool ok = true;
    // Starts at 1 because the first control is the anchor and does not move. Each step reads the
    // place its neighbour has just been given: from left 10, visible siblings 50 wide with
    // horizontal 1 go to 62 and then 114.
    for (size_t i = 1; i < objetos.size(); ++i)
        ok = Obj_AlinharAoObj(objetos[i - 1], objetos[i], horizontal, vertical) && ok;
    return ok;
}

TDataSource* DbObj_DataSource(TControl* obj)
{
    // Asks for the data-aware interface instead of a kind, so no set needs extending for a new
    // data control; a null obj casts to null and gives the empty answer.
    auto* d = dynamic_cast<TControleDeDados*>(obj);
    return d ? d->DataSource() : nullptr;
}

std::string DbObj_DataField(TControl* obj)
{
    auto* d = dynamic_cast<TControleDeDados*>(obj);
    return d ? d->DataField() : std::string();
}

} // namespace core
