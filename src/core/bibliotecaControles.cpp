#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/vcl/FileCtrl.h"
#include <QPainter>
#include <cstdint>

namespace core {

namespace {

// The kinds of control the routines tell apart; the most derived class decides.
enum class Tipo : int {
    Form, Painel, GroupBox, RadioGroup, Notebook, PageControl, Bevel, Shape, Label, Edit, SpinEdit, Memo,
    ComboBox, CheckBox, SpeedButton, BitBtn, Button, Image, DBGrid, ListBox, CheckListBox, CurrencyEdit, DateEdit,
    DBText, DBEdit, DBComboBox, DBLookupComboBox, DBDateEdit, DBMemo, FileListBox, Outro
};

Tipo TipoDe(TControl* c)
{
    if (!c)
        return Tipo::Outro;
    // Subclasses before their bases.
    if (dynamic_cast<TForm*>(c)) return Tipo::Form;
    if (dynamic_cast<TRadioGroup*>(c)) return Tipo::RadioGroup;
    if (dynamic_cast<TGroupBox*>(c)) return Tipo::GroupBox;
    if (dynamic_cast<TPanel*>(c)) return Tipo::Painel;
    if (dynamic_cast<TNotebook*>(c)) return Tipo::Notebook;
    if (dynamic_cast<TPageControl*>(c)) return Tipo::PageControl;
    if (dynamic_cast<TBevel*>(c)) return Tipo::Bevel;
    if (dynamic_cast<TShape*>(c)) return Tipo::Shape;
    if (dynamic_cast<TDBText*>(c)) return Tipo::DBText;
    if (dynamic_cast<TLabel*>(c)) return Tipo::Label;
    if (dynamic_cast<TDBDateEdit*>(c)) return Tipo::DBDateEdit;
    if (dynamic_cast<TDateEdit*>(c)) return Tipo::DateEdit;
    if (dynamic_cast<TCurrencyEdit*>(c)) return Tipo::CurrencyEdit;
    if (dynamic_cast<TDBEdit*>(c)) return Tipo::DBEdit;
    if (dynamic_cast<TEdit*>(c)) return Tipo::Edit;
    if (dynamic_cast<TSpinEdit*>(c)) return Tipo::SpinEdit;
    if (dynamic_cast<TDBMemo*>(c)) return Tipo::DBMemo;
    if (dynamic_cast<TMemo*>(c)) return Tipo::Memo;
    if (dynamic_cast<TDBLookupComboBox*>(c)) return Tipo::DBLookupComboBox;
    if (dynamic_cast<TDBComboBox*>(c)) return Tipo::DBComboBox;
    if (dynamic_cast<TComboBox*>(c)) return Tipo::ComboBox;
    if (dynamic_cast<TCheckBox*>(c)) return Tipo::CheckBox;
    if (dynamic_cast<TSpeedButton*>(c)) return Tipo::SpeedButton;
    if (dynamic_cast<TBitBtn*>(c)) return Tipo::BitBtn;
    if (dynamic_cast<TButton*>(c)) return Tipo::Button;
    if (dynamic_cast<TImage*>(c)) return Tipo::Image;
    if (dynamic_cast<TDBGrid*>(c)) return Tipo::DBGrid;
    if (dynamic_cast<TCheckListBox*>(c)) return Tipo::CheckListBox;
    if (dynamic_cast<TFileListBox*>(c)) return Tipo::FileListBox;
    if (dynamic_cast<TListBox*>(c)) return Tipo::ListBox;
    return Tipo::Outro;
}

using Tipos = std::uint64_t;

constexpr Tipos Conj(std::initializer_list<Tipo> ts)
{
    Tipos r = 0;
    for (Tipo t : ts)
        r |= Tipos(1) << int(t);
    return r;
}

constexpr bool Contem(Tipos conj, Tipo t) { return t != Tipo::Outro && (conj & (Tipos(1) << int(t))) != 0; }

// The standard kinds: what can be placed, shown and enabled. The layer's plain push button counts with the
// bitmap button: the dialogs' bars are made of both.
constexpr Tipos cPadrao = Conj({Tipo::Form, Tipo::Painel, Tipo::GroupBox, Tipo::RadioGroup, Tipo::Notebook,
                                Tipo::Bevel, Tipo::ComboBox, Tipo::CheckBox, Tipo::Label, Tipo::Edit,
                                Tipo::SpinEdit, Tipo::CurrencyEdit, Tipo::DateEdit, Tipo::DBText, Tipo::DBEdit,
                                Tipo::DBComboBox, Tipo::DBLookupComboBox, Tipo::DBDateEdit, Tipo::DBMemo,
                                Tipo::SpeedButton, Tipo::BitBtn, Tipo::Button});
constexpr Tipos cComForma = cPadrao | Conj({Tipo::Shape});
// Position and parent are not read from a data-aware edit.
constexpr Tipos cPosicao = cComForma & ~Conj({Tipo::DBEdit});
constexpr Tipos cTamanho =
    cPosicao | Conj({Tipo::DBGrid, Tipo::Image, Tipo::ListBox, Tipo::CheckListBox, Tipo::FileListBox});
constexpr Tipos cDesenho = Conj({Tipo::Image});
constexpr Tipos cAlinhamento = Conj({Tipo::Form, Tipo::Painel, Tipo::PageControl, Tipo::GroupBox, Tipo::Notebook,
                                     Tipo::Label, Tipo::Memo, Tipo::DBMemo, Tipo::DBGrid, Tipo::Image,
                                     Tipo::ListBox, Tipo::CheckListBox, Tipo::FileListBox});
constexpr Tipos cTransparente = Conj({Tipo::Label, Tipo::DBText, Tipo::Image});
constexpr Tipos cSemFoco = Conj({Tipo::Bevel, Tipo::Label, Tipo::DBText, Tipo::SpeedButton});
constexpr Tipos cFoco = Conj({Tipo::Form, Tipo::Painel, Tipo::GroupBox, Tipo::RadioGroup, Tipo::Notebook,
                              Tipo::ComboBox, Tipo::CheckBox, Tipo::Edit, Tipo::SpinEdit, Tipo::CurrencyEdit,
                              Tipo::DateEdit, Tipo::DBComboBox, Tipo::DBLookupComboBox, Tipo::DBDateEdit,
                              Tipo::DBMemo, Tipo::BitBtn, Tipo::Button});
constexpr Tipos cSelecionaTexto = Conj({Tipo::Edit, Tipo::SpinEdit, Tipo::Memo, Tipo::DBMemo, Tipo::CurrencyEdit,
                                       Tipo::DateEdit, Tipo::DBDateEdit, Tipo::ComboBox});
constexpr Tipos cFocoSemSelecao = Conj({Tipo::Form, Tipo::Painel, Tipo::GroupBox, Tipo::RadioGroup,
                                        Tipo::Notebook, Tipo::CheckBox, Tipo::BitBtn, Tipo::Button});

std::string NomeEntreAspas(TControl* c) { return "'" + (c ? c->Name() : std::string()) + "'"; }

bool NaoProgramado(TControl* c, const std::string& acao)
{
    Msg_Erro("Não foi possível " + acao + " o objeto " + NomeEntreAspas(c) + " pois não foi programado!", 500, 220);
    return false;
}

bool NaoAlinhado(TControl* c) { return NaoProgramado(c, "alinhar"); }

} // namespace

bool DefineTopo(TControl* obj, int topo)
{
    if (!Contem(cPadrao, TipoDe(obj)))
        return NaoAlinhado(obj);
    obj->Top(topo);
    return true;
}

bool DefineEsquerda(TControl* obj, int esquerda)
{
    if (!Contem(cPadrao, TipoDe(obj)))
        return NaoAlinhado(obj);
    obj->Left(esquerda);
    return true;
}

bool DefineLargura(TControl* obj, int largura)
{
    if (!Contem(cPadrao, TipoDe(obj)))
        return NaoAlinhado(obj);
    obj->Width(largura);
    return true;
}

bool ObjetoVisivel(TControl* obj, bool& visivel)
{
    if (!Contem(cComForma, TipoDe(obj)))
        return NaoAlinhado(obj);
    visivel = obj->Visible();
    return true;
}

bool Obj_Habilitado(TControl* obj, bool& habilitado)
{
    if (!Contem(cComForma, TipoDe(obj)))
        return NaoAlinhado(obj);
    habilitado = obj->Enabled();
    return true;
}

bool ObjetoTopo(TControl* obj, int& topo)
{
    if (!Contem(cPosicao, TipoDe(obj)))
        return NaoAlinhado(obj);
    topo = obj->Top();
    return true;
}

bool ObjetoEsquerda(TControl* obj, int& esquerda)
{
    if (!Contem(cPosicao, TipoDe(obj)))
        return NaoAlinhado(obj);
    esquerda = obj->Left();
    return true;
}

bool ObjetoPai(TControl* obj, TWinControl*& pai)
{
    if (!Contem(cPosicao, TipoDe(obj)))
        return NaoAlinhado(obj);
    pai = obj->Parent();
    return true;
}

bool ObjetoAltura(TControl* obj, int& altura)
{
    if (!Contem(cTamanho, TipoDe(obj)))
        return NaoAlinhado(obj);
    altura = obj->Height();
    return true;
}

bool ObjetoLargura(TControl* obj, int& largura)
{
    if (!Contem(cTamanho, TipoDe(obj)))
        return NaoAlinhado(obj);
    largura = obj->Width();
    return true;
}

bool NomeDoObjeto(TComponent* obj, std::string& nome)
{
    nome = obj ? obj->Name() : std::string();
    return true;
}

bool DesenhaNoObjeto(TControl* obj, int x, int y, const QImage& grafico)
{
    if (!Contem(cDesenho, TipoDe(obj)))
        return NaoProgramado(obj, "usar Canvas.Draw para");
    auto* img = static_cast<TImage*>(obj);
    QImage quadro = img->Picture().Graphic();
    if (quadro.isNull()) {
        quadro = QImage(std::max(1, img->Width()), std::max(1, img->Height()), QImage::Format_ARGB32);
        quadro.fill(Qt::white);
    } else {
        quadro = quadro.convertToFormat(QImage::Format_ARGB32);
    }
    {
        QPainter p(&quadro);
        p.drawImage(x, y, grafico);
    }
    img->Picture().Assign(quadro);
    return true;
}

bool AlinhaObjetos(const std::vector<TControl*>& objetos, TAlign alinhamento)
{
    for (TControl* c : objetos) {
        if (!Contem(cAlinhamento, TipoDe(c)))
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
    bool ok = true;
    for (TControl* c : objetos) {
        int esquerda = 0;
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
        if (!Contem(cComForma, TipoDe(c)))
            return NaoAlinhado(c);
        c->Visible(visivel);
    }
    return true;
}

bool TransparenteObjetos(const std::vector<TControl*>& objetos, bool transparente)
{
    for (TControl* c : objetos) {
        switch (TipoDe(c)) {
        case Tipo::Label:
        case Tipo::DBText:
            static_cast<TLabel*>(c)->Transparent(transparente);
            break;
        case Tipo::Image:
            static_cast<TImage*>(c)->Transparent(transparente);
            break;
        default:
            return NaoProgramado(c, "deixar transparente");
        }
    }
    return true;
}

bool FocaObjeto(TControl* obj, bool selecionarTudo)
{
    const Tipo t = TipoDe(obj);
    if (Contem(cSemFoco, t))
        return false;
    if (!Contem(cFoco, t))
        return NaoProgramado(obj, "\"SetFocus\"");
    static_cast<TWinControl*>(obj)->SetFocus();
    if (!selecionarTudo)
        return true;
    if (Contem(cSelecionaTexto, t)) {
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
    if (Contem(cFocoSemSelecao, t))
        return false;
    return NaoAlinhado(obj);
}

bool Obj_AlinharAoObj(TControl* ref, TControl* obj, int horizontal, int vertical)
{
    bool refVisivel = false;
    int hR = 0, wR = 0, tR = 0, lR = 0, hC = 0, wC = 0, tC = 0, lC = 0;
    TWinControl* paiC = nullptr;
    if (!ObjetoVisivel(ref, refVisivel) || !ObjetoAltura(ref, hR) || !ObjetoLargura(ref, wR) ||
        !ObjetoTopo(ref, tR) || !ObjetoEsquerda(ref, lR) || !ObjetoAltura(obj, hC) || !ObjetoLargura(obj, wC) ||
        !ObjetoTopo(obj, tC) || !ObjetoEsquerda(obj, lC) || !ObjetoPai(obj, paiC))
        return false;
    const bool dentro = paiC != nullptr && paiC == ref;

    int topo = tC;
    if (dentro) {
        switch (vertical) {
        case 0: topo = 2; break;
        case 1: topo = hR - hC - 3; break;
        case 2: topo = hR / 2 - hC / 2; break;
        }
    } else if (!refVisivel) {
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
        case 0: esquerda = lR + wR - wC; break;
        case 1: esquerda = lR; break;
        }
    } else {
        switch (horizontal) {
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
    return Obj_AlinharAoObj(pai, obj, horizontal, vertical);
}

bool Obj_AlinharLista(const std::vector<TControl*>& objetos, int horizontal, int vertical)
{
    bool ok = true;
    for (size_t i = 1; i < objetos.size(); ++i)
        ok = Obj_AlinharAoObj(objetos[i - 1], objetos[i], horizontal, vertical) && ok;
    return ok;
}

TDataSource* DbObj_DataSource(TControl* obj)
{
    auto* d = dynamic_cast<TControleDeDados*>(obj);
    return d ? d->DataSource() : nullptr;
}

std::string DbObj_DataField(TControl* obj)
{
    auto* d = dynamic_cast<TControleDeDados*>(obj);
    return d ? d->DataField() : std::string();
}

} // namespace core
