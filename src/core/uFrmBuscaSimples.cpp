// uFrmBuscaSimples.cpp
#include "core/uFrmBuscaSimples.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"

namespace core {

// The destructor puts this back to null when it still points to the form being destroyed, so a
// test of the pointer tells whether the instance is alive.
TFrmBuscaSimples* FrmBuscaSimples = nullptr;

std::vector<TBuscaSimplesLinha> BuscaSimples_Pesquisar(TIBCQuery& pQuery, const std::string& pSql, bool pSemClausula,
                                                       const std::string& pTexto)
{
    // The same query object serves one search after another, so it is closed before its statement
    // is replaced.
    pQuery.Close();
    pQuery.SQL(pSql);
    if (!pSemClausula) {
        if (pQuery.ParamCount() == 0)
            throw EDatabaseError("A consulta da busca não tem parâmetro para o texto digitado");
        // The text only ever travels as the value of the first parameter.
        pQuery.Params().Items(0).AsString(pTexto);
    }
    pQuery.Open();
    std::vector<TBuscaSimplesLinha> r;
    // A statement that answers a single column is accepted: the name stays empty and the row's
    // text is the code followed by two blanks.
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next())
        r.push_back({pQuery.Fields(0).AsString(), pQuery.FieldCount() > 1 ? pQuery.Fields(1).AsString() : ""});
    return r;
}

void BuscaSimples_Retornos(const TBuscaSimplesLinha& pLinha, std::string& pRetorno, std::string& pRetorno2)
{
    // Counted on the joined text, not on the code alone: code "0012" gives "0012", while code "12"
    // with name "ANA" makes "12  ANA" and gives "12" plus the two blanks.
    pRetorno = TextoCopia(pLinha.Texto(), 1, 4);
    // 30 characters from the name's start, whatever the code's length (a fixed offset cut codes other than 2
    // long).
    pRetorno2 = TextoCopia(pLinha.nome, 1, 30);
}

TFrmBuscaSimples::TFrmBuscaSimples(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmBuscaSimples");
    Caption("Busca");
    Position(poDesktopCenter);
    Width(513);
    Height(356);

    Label1 = Controle_NaTela<TLabel>(this, 8, 8, 200, 16);
    Label1->Caption("Seleção de Registros");
    SpeedButton1 = Controle_NaTela<TSpeedButton>(this, 440, 4, 25, 25);
    SpeedButton1->Hint("Marca Todos");
    SpeedButton1->ShowHint(true);
    SpeedButton2 = Controle_NaTela<TSpeedButton>(this, 470, 4, 25, 25);
    SpeedButton2->Hint("Desmarca Todos");
    SpeedButton2->ShowHint(true);
    EdNome = Controle_NaTela<TEdit>(this, 8, 32, 487, 24);
    rxList = Controle_NaTela<TCheckListBox>(this, 8, 62, 487, 214);
    btnOk = Controle_NaTela<TBitBtn>(this, 334, 284, 75, 28);
    btnOk->Caption("&OK");
    btnCancelar = Controle_NaTela<TBitBtn>(this, 420, 284, 75, 28);
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);
    ActiveControl(EdNome);

    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    EdNome->OnKeyPress = [this](TObject* s, Char& k) { EdNomeKeyPress(s, k); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    rxList->OnDblClick = [this](TObject* s) { rxListDblClick(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TFrmBuscaSimples::~TFrmBuscaSimples()
{
    // Another instance may have taken the global pointer meanwhile; only the one it points to may
    // clear it.
    if (FrmBuscaSimples == this)
        FrmBuscaSimples = nullptr;
}

void TFrmBuscaSimples::MarcarTodos(bool marcado)
{
    for (int i = 0; i < rxList->Count(); ++i)
        rxList->Checked(i, marcado);
}

void TFrmBuscaSimples::SpeedButton1Click(TObject*)
{
    MarcarTodos(true);
}

void TFrmBuscaSimples::SpeedButton2Click(TObject*)
{
    MarcarTodos(false);
}

void TFrmBuscaSimples::EdNomeKeyPress(TObject*, Char& Key)
{
    if (Key != TECLA_ENTER)
        return;
    // The key is consumed here, so Enter starts the search and is not handled further by the edit
    // box.
    Key = TECLA_NULA;
    // The connection is looked up at the first search rather than in the constructor, so a caller
    // can set its own beforehand and it is kept.
    if (!ibqGenerico.Connection())
        if (TIBCConnection* principal = Db_ConexaoPrincipal ? Db_ConexaoPrincipal() : nullptr)
            ibqGenerico.Connection(principal);
    // If the search raises, neither m_linhas nor the list has been touched, so the two still match
    // index by index, which btnOkClick depends on.
    m_linhas = BuscaSimples_Pesquisar(ibqGenerico, v_sql, v_clausula, EdNome->Text());
    rxList->Items().BeginUpdate();
    rxList->Clear();
    for (const auto& l : m_linhas)
        rxList->Items().Add(l.Texto());
    rxList->Items().EndUpdate();
    if (rxList->CanFocus())
        rxList->SetFocus();
}

void TFrmBuscaSimples::btnOkClick(TObject*)
{
    // Index i addresses the list and m_linhas alike; the second bound keeps the access inside the
    // vector. The topmost checked row wins and later ones are ignored.
    for (int i = 0; i < rxList->Count() && size_t(i) < m_linhas.size(); ++i)
        if (rxList->Checked(i)) {
            BuscaSimples_Retornos(m_linhas[size_t(i)], v_retorno, v_retorno2);
            break;
        }
    // ModalResult ends a ShowModal; a form shown without it has to be closed directly.
    if (Modal())
        ModalResult(mrOk);
    else
        Close();
}

void TFrmBuscaSimples::rxListDblClick(TObject* Sender)
{
    // ItemIndex is -1 when no row is selected, and then nothing is checked. The double-click adds
    // a check without clearing others, so an earlier checked row still comes first in btnOkClick.
    const int i = rxList->ItemIndex();
    if (i >= 0)
        rxList->Checked(i, true);
    btnOkClick(Sender);
}

void TFrmBuscaSimples::FormClose(TObject*, TCloseAction&)
{
    ibqGenerico.Close();
}

} // namespace core
