// ufrmPesquisaGeral.cpp
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"

namespace cadastros {

// Offers a search window over a dataset that stays with the caller: typing moves that dataset's
// own cursor, and choosing leaves it on the wanted row. Pesquisa must run before the form is
// shown, since it creates the two columns and attaches the dataset. The typed text is looked up in
// the field of the second column.
TfrmPesquisaGeral* frmPesquisaGeral = nullptr;

bool PesquisaGeral_Localizar(TDataSet& pDados, const std::string& pCampo, const std::string& pTexto)
{
    // Each of these cases returns before Locate, so the current row is kept.
    if (pTexto.empty() || !pDados.Active() || pDados.IsEmpty() || !pDados.FindField(pCampo))
        return false;
    // With these options "mar" stops on "Maria".
    return pDados.Locate(pCampo, TValor(pTexto), loPartialKey | loCaseInsensitive);
}

TfrmPesquisaGeral::TfrmPesquisaGeral(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaGeral",
                         .Titulo = "Pesquisa",
                         .Largura = 520,
                         .Altura = 420,
                         .NomeBotoes = "PnlRodape",
                         .NomePesquisa = "PnlPesquisa",
                         .AlturaPesquisa = 36,
                         .LarguraTexto = 300,
                         .NomeTexto = "edProcura",
                         .NomePainelGrade = "PnlGrid",
                         .Ordenar = false,
                         .Navegador = true})
{
    KeyPreview(true);
    TLabel* rotulo = core::Controle_NaTela<TLabel>(PnlPesquisa, 8, 10, 90, 16);
    rotulo->Caption("Procurar por:");
    edProcura->SetBounds(100, 6, 300, 24);
    rotulo->FocusControl(edProcura);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject*, Char& k) {
        // Keys typed in the grid are left to the grid, whose own handler below deals with Escape.
        if (DBGrid1->Focused())
            return;
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            Close();
        } else if (k == core::TECLA_ENTER) {
            // Enter in the text box only moves to the grid; choosing is a separate action through
            // AoEscolher.
            k = core::TECLA_NULA;
            FocarGrade();
        }
    };
    edProcura->OnChange = [this](TObject* s) { edProcuraChange(s); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    DBGrid1->OnKeyPress = [this](TObject*, Char& k) {
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            Close();
        }
    };
}

TfrmPesquisaGeral::~TfrmPesquisaGeral()
{
    if (frmPesquisaGeral == this)
        frmPesquisaGeral = nullptr;
}

// The old columns are cleared so that a second call does not add to them. The order matters:
// edProcuraChange expects the description at position 1.
void TfrmPesquisaGeral::Pesquisa(TDataSet* pDados, const std::string& pCampoCodigo, const std::string& pCampoDescricao)
{
    DBGrid1->Columns().Clear();
    core::DBGrid_AdicionaColuna(DBGrid1, pCampoCodigo, "Código", 60, true);
    core::DBGrid_AdicionaColuna(DBGrid1, pCampoDescricao, "Descrição", 430, true);
    Lista.Mostrar(pDados);
}

void TfrmPesquisaGeral::FormShow(TObject*)
{
    AplicarMoldura();
    if (PnlPesquisa->Visible() && edProcura->CanFocus())
        edProcura->SetFocus();
    else
        FocarGrade();
}

void TfrmPesquisaGeral::edProcuraChange(TObject*)
{
    TDataSet* ds = Lista.Dados();
    // Two columns are required because the search field is read from position 1; before Pesquisa
    // has run, typing does nothing.
    if (ds && DBGrid1->Columns().Count() > 1)
        PesquisaGeral_Localizar(*ds, DBGrid1->Columns().Items(1)->FieldName(), edProcura->Text());
}

void TfrmPesquisaGeral::DBGrid1DblClick(TObject*)
{
    Escolher();
}

} // namespace cadastros
