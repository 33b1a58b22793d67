// ufrmPesquisa.cpp
#include "cadastros/ufrmPesquisa.h"
#include "core/bibliotecaDBGrid.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace cadastros {

// Runs a search over a table and columns that the caller supplies as text, and shows the result in
// a two-column grid. The setters split the caller's lists, FormShow turns them into grid columns
// and search keys, and Pesquisar has PesquisaSQL_Montar build the statement and its value before
// it opens Consulta. The position of the chosen key also picks the column searched, so Indices and
// Campos must follow the same order. The lists must be set before the form is shown, because
// FormShow reads them at that point.
TfrmPesquisaSQL* frmPesquisaSQL = nullptr;

namespace {

constexpr int cTamanhoCodForn = 6;

bool EhCodForn(const std::string& pCampo)
{
    return SameText(pCampo, "CODFORN");
}

} // namespace

std::vector<std::string> PesquisaSQL_Lista(const std::string& pTexto)
{
    std::vector<std::string> itens;
    std::string::size_type inicio = 0;
    // Two separators in a row give an empty item, so the items after it keep their positions, by
    // which the lists are matched.
    for (auto fim = pTexto.find(';'); fim != std::string::npos; fim = pTexto.find(';', inicio)) {
        itens.push_back(pTexto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return itens;
}

TPesquisaSQLBusca PesquisaSQL_Montar(const std::string& pTabela, const std::vector<std::string>& pCampos,
                                     const std::string& pCampo, const std::string& pTexto, int pTamanhoMaximo)
{
    TPesquisaSQLBusca b;
    const bool codForn = EhCodForn(pCampo);
    // "42" in CODFORN becomes "000042"; an empty text is left empty instead of turning into a code
    // of zeros.
    b.texto = codForn && !pTexto.empty() ? core::ZerosEsquerda(pTexto, cTamanhoCodForn) : pTexto;
    std::string colunas;
    for (size_t i = 0; i < pCampos.size(); ++i)
        colunas += pCampos[i] + (i + 1 < pCampos.size() ? "," : "") + "\r\n";
    b.sql = "SELECT \r\n" + colunas + "  FROM " + pTabela + " WHERE " + pCampo + " LIKE :chave\r\n ORDER BY " + pCampo;
    // With a limit of 40, "SIL" in NOME searches for "SIL%", while a text of 40 characters goes
    // without the wildcard. A padded code is already whole, so it gets none either.
    b.chave = core::TextoTamanho(b.texto) == pTamanhoMaximo || codForn ? b.texto : b.texto + "%";
    return b;
}

TfrmPesquisaSQL::TfrmPesquisaSQL(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaSQL",
                         .Titulo = "Pesquisa",
                         .Largura = 638,
                         .Altura = 461,
                         .AlturaPesquisa = 56,
                         .ChavesDoChamador = true,
                         .RotuloChaves = "Chave de procura:",
                         .RotuloTexto = "Procurar por:",
                         .LarguraChaves = 180,
                         .LarguraTexto = 434,
                         .NomeTexto = "edProcura",
                         .NomeGrade = "Gride",
                         .NomePainelGrade = "pnlGride",
                         .Colunas = {{"", "", 92}, {"", "", 474}},
                         .Ordenar = false})
{
    KeyPreview(true);
    Consulta.Name("Consulta");
    mmSql = core::Controle_NaTela<TMemo>(pnlPesquisa, 0, 0, 10, 10);
    mmSql->Name("mmSql");
    mmSql->Visible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] { Pesquisar(); };
    // Any position other than 0, including -1 for no selection, takes the second limit. Pesquisar
    // passes this same limit on to decide about the "%".
    AoMudarChave = [this] { edProcura->MaxLength(cbxOpcoes->ItemIndex() == 0 ? FTamCampo1 : FTamCampo2); };
    // mrOk needs an open result with at least one row, since the caller then reads the current row
    // of Consulta.
    AoEscolher = [this] { ModalResult(Consulta.Active() && !Consulta.IsEmpty() ? mrOk : mrCancel); };
}

TfrmPesquisaSQL::~TfrmPesquisaSQL()
{
    // Another instance may have taken the global since; destroying this one must not clear that
    // pointer.
    if (frmPesquisaSQL == this)
        frmPesquisaSQL = nullptr;
}

void TfrmPesquisaSQL::Campos(const std::string& s)
{
    FCampos = s;
    ListaDeCampos = PesquisaSQL_Lista(s);
}

void TfrmPesquisaSQL::Indices(const std::string& s)
{
    FIndices = s;
    ListaDeIndices = PesquisaSQL_Lista(s);
}

void TfrmPesquisaSQL::Titulos(const std::string& s)
{
    FTitulos = s;
    ListaDeTitulos = PesquisaSQL_Lista(s);
}

void TfrmPesquisaSQL::FormCreate(TObject*)
{
    core::Panel_BevelOuter({pnlForm, pnlCaption}, bvNone);
}

void TfrmPesquisaSQL::FormShow(TObject*)
{
    AplicarMoldura();
    Consulta.Close();
    // The form can be shown again with other lists: without this, the keys added below would pile
    // up on the earlier ones.
    cbxOpcoes->Clear();
    edProcura->Clear();
    // Two columns: the first two items of Campos under the first two of Titulos.
    for (int i = 0; i < Gride->Columns().Count(); ++i) {
        TColumn* col = Gride->Columns()[i];
        const size_t n = size_t(i);
        col->FieldName(n < ListaDeCampos.size() ? ListaDeCampos[n] : "");
        col->Title().Caption(n < ListaDeTitulos.size() ? ListaDeTitulos[n] : "");
        col->Visible(n < ListaDeCampos.size());
    }
    for (const std::string& indice : ListaDeIndices)
        cbxOpcoes->Items().Add(indice);
    // A default outside the keys just added, such as 3 when there are two, is ignored.
    if (FIndiceDefault >= 0 && FIndiceDefault < cbxOpcoes->Items().Count())
        cbxOpcoes->ItemIndex(FIndiceDefault);
    MudarChave();
}

void TfrmPesquisaSQL::Pesquisar()
{
    const int indice = cbxOpcoes->ItemIndex();
    // Guards the access to ListaDeCampos below: with no key selected, or more keys than columns,
    // nothing is searched.
    if (indice < 0 || size_t(indice) >= ListaDeCampos.size())
        return;
    const TPesquisaSQLBusca busca = PesquisaSQL_Montar(FTabela, ListaDeCampos, ListaDeCampos[size_t(indice)],
                                                       edProcura->Text(), edProcura->MaxLength());
    edProcura->Text(busca.texto);
    mmSql->Text(busca.sql);
    // A connection set earlier is kept.
    if (!Consulta.Connection() && shell::DMMaster)
        Consulta.Connection(&shell::DMMaster->IBServer);
    // Declared outside the block so that the wait cursor is gone before the message for an empty
    // result appears.
    bool aberta = false;
    {
        core::TCursorEspera espera;  // also when the search fails
        aberta = core::Sql_Abrir(Consulta, busca.sql, {{"chave", TValor(busca.chave)}}, false, true);
    }
    if (!aberta) {
        // The failure was shown by the SQL routine.
        FocarTexto();
        return;
    }
    if (!Consulta.IsEmpty()) {
        FocarGrade();
        return;
    }
    core::Msg_Erro("Não foi possível encontrar informações para essa pesquisa!", core::cCaixaPadrao);
    FocarTexto();
}

} // namespace cadastros
