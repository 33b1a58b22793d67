// uFrmVendas_TrnCentre.cpp
#include "farmacia/uFrmVendas_TrnCentre.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/SysUtils.h"

namespace farmacia {

// Identifies a card holder: an operator from a list, a card number, NSU or CPF, and up to two
// extra fields that the operator's record describes. cdsOperadoras must be set and open before the
// form is shown, because FormShow fills the list from it and OperadoraAplicar looks the chosen
// operator up in it. OperadoraAplicar copies the rules of each extra field into captions, and
// Campo reads them back from there when Confirmar checks the entries. The form moves the cursor of
// that dataset and does not put it back.
TFrmVendas_TrnCentre* FrmVendas_TrnCentre = nullptr;

namespace {

constexpr int cAlturaIdentificacao = 112, cAlturaCampo = 52, cLargura = 420;

TPanel* Painel(TWinControl* pai, const char* nome, int altura)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, 0, 0, cLargura, altura);
    // Panels aligned to the top stack under each other, so a hidden one leaves no gap and its
    // position of 0, 0 does not matter.
    p->Align(alTop);
    p->Caption("");
    return p;
}

} // namespace

TFrmVendas_TrnCentre::TFrmVendas_TrnCentre(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_TrnCentre");
    Caption("TransactionCentre");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    ClientWidth(cLargura);

    Pnl_IdentificacaoDePortador = Painel(this, "Pnl_IdentificacaoDePortador", cAlturaIdentificacao);
    LblIdentificacao = core::Controle_Rotulo(Pnl_IdentificacaoDePortador, "Identificação de Portador", 8, 4, 300);
    LblOperadora = core::Controle_Rotulo(Pnl_IdentificacaoDePortador, "Operadora", 8, 26, 200);
    DbCbOperadora = core::Controle_Nomeado<TDBLookupComboBox>(Pnl_IdentificacaoDePortador, "DbCbOperadora", 8, 44,
                                                              200, 24);
    DbCbOperadora->Style(csDropDownList);
    DbCbOperadora->KeyField("Operadora");
    DbCbOperadora->ListField("Operadora");
    LblCartao =
        core::Controle_Rotulo(Pnl_IdentificacaoDePortador, "Digite Nr. Cartão, NSU ou CPF:", 216, 26, 196);
    EdtCartao = core::Controle_Nomeado<TEdit>(Pnl_IdentificacaoDePortador, "EdtCartao", 216, 44, 196, 24);

    // Builds one extra-field panel and returns its controls through the reference parameters, so
    // both fields get the same layout and differ in their names alone.
    const auto campo = [this](const char* painel, const char* nome, const char* edt, const char* tipo,
                              const char* min, const char* max, TPanel*& p, TLabel*& lNome, TEdit*& e,
                              TLabel*& lTipo, TLabel*& lMin, TLabel*& lMax) {
        p = Painel(this, painel, cAlturaCampo);
        lNome = core::Controle_Rotulo(p, "Nome do Campo", 8, 4, 300);
        lNome->Name(nome);
        e = core::Controle_Nomeado<TEdit>(p, edt, 8, 22, 404, 24);
        // These three labels are storage, not display: they stay hidden and carry the field's type
        // and limits from OperadoraAplicar.
        lTipo = core::Controle_Rotulo(p, "", 0, 0, 10);
        lTipo->Name(tipo);
        lMin = core::Controle_Rotulo(p, "", 0, 0, 10);
        lMin->Name(min);
        lMax = core::Controle_Rotulo(p, "", 0, 0, 10);
        lMax->Name(max);
        for (TLabel* l : {lTipo, lMin, lMax})
            l->Visible(false);
    };
    campo("Pnl_DadosComplementaresDePortador_Campo1", "LblCampo1Nome", "EdtCampo1", "LblCampo1Tipo", "LblCampo1Min",
          "LblCampo1Max", Pnl_DadosComplementaresDePortador_Campo1, LblCampo1Nome, EdtCampo1, LblCampo1Tipo,
          LblCampo1Min, LblCampo1Max);
    campo("Pnl_DadosComplementaresDePortador_Campo2", "LblCampo2Nome", "EdtCampo2", "LblCampo2Tipo", "LblCampo2Min",
          "LblCampo2Max", Pnl_DadosComplementaresDePortador_Campo2, LblCampo2Nome, EdtCampo2, LblCampo2Tipo,
          LblCampo2Min, LblCampo2Max);
    DbCbOperadora->TabOrder(0);
    EdtCartao->TabOrder(1);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    DbCbOperadora->OnExit = [this](TObject* s) { DbCbOperadoraExit(s); };
    DbCbOperadora->OnKeyPress = [this](TObject* s, Char& k) { DbCbOperadoraKeyPress(s, k); };
    // The three edits share one handler, so Enter in any of them tries to confirm the whole form.
    for (TEdit* e : {EdtCartao, EdtCampo1, EdtCampo2})
        e->OnKeyPress = [this](TObject* s, Char& k) { EdtKeyPress(s, k); };
}

TFrmVendas_TrnCentre::~TFrmVendas_TrnCentre()
{
    if (FrmVendas_TrnCentre == this)
        FrmVendas_TrnCentre = nullptr;
}

void TFrmVendas_TrnCentre::FormCreate(TObject*)
{
    // The entries are cleared here and not in FormShow, so a form shown again still has the text
    // typed before.
    EdtCartao->Clear();
    EdtCampo1->Clear();
    EdtCampo2->Clear();
}

void TFrmVendas_TrnCentre::FormShow(TObject*)
{
    Pnl_IdentificacaoDePortador->Enabled(true);
    // Both extra panels start hidden, and OperadoraAplicar brings back those that the kept
    // operator asks for.
    Pnl_DadosComplementaresDePortador_Campo1->Visible(false);
    Pnl_DadosComplementaresDePortador_Campo2->Visible(false);
    // The list must be filled before OperadoraAplicar, which takes the operator from the selected
    // item.
    OperadorasListar();
    OperadoraAplicar();
    if (DbCbOperadora->CanFocus())
        DbCbOperadora->SetFocus();
}

void TFrmVendas_TrnCentre::OperadorasListar()
{
    // The chosen name is remembered before the items are cleared, so that a refill can select it
    // again even if its position changed.
    const std::string antes = Operadora();
    DbCbOperadora->Items().Clear();
    int escolhida = -1;
    if (cdsOperadoras && cdsOperadoras->Active())
        for (cdsOperadoras->First(); !cdsOperadoras->Eof(); cdsOperadoras->Next()) {
            const std::string nome = cdsOperadoras->FieldByName("Operadora").AsString();
            if (nome == antes)
                escolhida = DbCbOperadora->Items().Count();
            DbCbOperadora->Items().Add(nome);
        }
    // Stays -1, no selection, when the earlier operator is gone or the dataset is missing or
    // closed.
    DbCbOperadora->ItemIndex(escolhida);
}

std::string TFrmVendas_TrnCentre::Operadora() const
{
    const int i = DbCbOperadora->ItemIndex();
    // The index is checked at both ends, so no selection gives an empty name and not a read
    // outside the list.
    return i >= 0 && i < DbCbOperadora->Items().Count() ? DbCbOperadora->Items()[i] : std::string();
}

void TFrmVendas_TrnCentre::OperadoraAplicar()
{
    // Works in three steps: find the operator's record, set up each extra field from it, then fit
    // the form's height to the panels left visible.
    const std::string operadora = Operadora();
    bool achada = false;
    if (!operadora.empty() && cdsOperadoras && cdsOperadoras->Active())
        achada = cdsOperadoras->Locate("Operadora", {TValor(operadora)}, 0);
    struct TPartes {
        TPanel* p;
        TLabel *nome, *tipo, *min, *max;
        TEdit* e;
        const char* n;
    } partes[] = {{Pnl_DadosComplementaresDePortador_Campo1, LblCampo1Nome, LblCampo1Tipo, LblCampo1Min,
                   LblCampo1Max, EdtCampo1, "1"},
                  {Pnl_DadosComplementaresDePortador_Campo2, LblCampo2Nome, LblCampo2Tipo, LblCampo2Min,
                   LblCampo2Max, EdtCampo2, "2"}};
    // Both fields go through the same steps; n builds the column names, so "1" reads
    // Tipo1CampoPortador, Minimo1CampoPortador and so on.
    for (const TPartes& c : partes) {
        const std::string n = c.n;
        // An empty type means that the operator does not use the field. With no record found both
        // types are empty, and the dataset is not read at all.
        const std::string tipo = achada ? Trim(cdsOperadoras->FieldByName("Tipo" + n + "CampoPortador").AsString())
                                        : std::string();
        c.p->Visible(!tipo.empty());
        // A field not in use keeps its old caption, limits and text; Campo passes the panel's
        // visibility along with them.
        if (tipo.empty())
            continue;
        const int min = cdsOperadoras->FieldByName("Minimo" + n + "CampoPortador").AsInteger();
        const int max = cdsOperadoras->FieldByName("Maximo" + n + "CampoPortador").AsInteger();
        c.nome->Caption(Trim(cdsOperadoras->FieldByName("Nome" + n + "CampoPortador").AsString()));
        c.e->MaxLength(max);
        c.tipo->Caption(tipo);
        // The limits are stored as text and turned back by Campo: 6 becomes "6" here and 6 again
        // there.
        c.min->Caption(IntToStr(min));
        c.max->Caption(IntToStr(max));
    }
    // The height starts at 33 and adds the visible panels: 33 + 112 = 145 with no extra field, 197
    // with one of 52, and 249 with both.
    int altura = 33;
    for (TPanel* p : {Pnl_IdentificacaoDePortador, Pnl_DadosComplementaresDePortador_Campo1,
                      Pnl_DadosComplementaresDePortador_Campo2})
        if (p->Visible())
            altura += p->Height();
    Height(altura);
    // A name that is listed but no longer found in the dataset is deselected, so it cannot be
    // confirmed later.
    if (!operadora.empty() && !achada) {
        DbCbOperadora->ItemIndex(-1);
        if (DbCbOperadora->CanFocus())
            DbCbOperadora->SetFocus();
    }
}

void TFrmVendas_TrnCentre::DbCbOperadoraExit(TObject*)
{
    OperadoraAplicar();
}

void TFrmVendas_TrnCentre::DbCbOperadoraKeyPress(TObject*, Char& Key)
{
    if (Key != u'\r')
        return;
    Key = 0;
    // Applied before the focus moves, so the extra fields are already in place when the cashier
    // reaches the card number.
    OperadoraAplicar();
    if (EdtCartao->CanFocus())
        EdtCartao->SetFocus();
}

void TFrmVendas_TrnCentre::EdtKeyPress(TObject*, Char& Key)
{
    if (Key != u'\r')
        return;
    Key = 0;
    Confirmar();
}

TTrnCentreCampoExtra TFrmVendas_TrnCentre::Campo(int pCampo) const
{
    // Any value other than 1 means the second field; Confirmar passes 1 and 2.
    TPanel* p = pCampo == 1 ? Pnl_DadosComplementaresDePortador_Campo1 : Pnl_DadosComplementaresDePortador_Campo2;
    TLabel* nome = pCampo == 1 ? LblCampo1Nome : LblCampo2Nome;
    TLabel* min = pCampo == 1 ? LblCampo1Min : LblCampo2Min;
    TLabel* max = pCampo == 1 ? LblCampo1Max : LblCampo2Max;
    TEdit* e = pCampo == 1 ? EdtCampo1 : EdtCampo2;
    // StrToIntDef turns a limit label that is still blank, as before any operator was applied,
    // into 0.
    return {p->Visible(), nome->Caption(), StrToIntDef(min->Caption(), 0), StrToIntDef(max->Caption(), 0),
            e->Text()};
}

void TFrmVendas_TrnCentre::Confirmar()
{
    // The rules live in TrnCentre_PortadorConferir; this method gathers the entries and turns the
    // answer into a message and a focus.
    const TTrnCentrePortadorConferencia c =
        TrnCentre_PortadorConferir(Operadora(), EdtCartao->Text(), Campo(1), Campo(2));
    TWinControl* foco = nullptr;
    switch (c.Falta) {
    case TTrnCentrePortadorFalta::Nenhuma:
        ModalResult(mrOk);
        return;
    case TTrnCentrePortadorFalta::Operadora: foco = DbCbOperadora; break;
    case TTrnCentrePortadorFalta::Cartao: foco = EdtCartao; break;
    case TTrnCentrePortadorFalta::CampoExtraVazio:
    // Both faults of an extra field lead to its edit, and c.Campo tells which one: 1 for
    // EdtCampo1, otherwise EdtCampo2.
    case TTrnCentrePortadorFalta::CampoExtraTamanho: foco = c.Campo == 1 ? EdtCampo1 : EdtCampo2; break;
    }
    // A fault may come without text, in which case the focus alone shows the cashier what is still
    // to be filled in.
    if (!c.Mensagem.empty())
        core::Msg_InformacaoForm(this, c.Mensagem, core::cCaixaPadrao);
    // The focus is set after the message, so it is in the right edit once the box has closed.
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

} // namespace farmacia
