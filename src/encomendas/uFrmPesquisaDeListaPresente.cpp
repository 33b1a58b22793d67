// uFrmPesquisaDeListaPresente.cpp
#include "encomendas/uFrmPesquisaDeListaPresente.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace encomendas {

// Builds the gift-list search on the common search form and keeps its memory table filled from the
// database. The constructor creates the table, the row of date controls and the events; Pesquisar
// takes a snapshot of the screen through Filtro, checks it and loads cdsPesquisa by way of
// ListaGrade. That table is shared by the typing locator, PesquisarDeNovo and IdEscolhido, which
// all work on its current row.
TFrmPesquisaDeListaPresente::TFrmPesquisaDeListaPresente(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmPesquisaDeListaPresente",
                         .Titulo = "Pesquisa de Lista de presente",
                         .Largura = 640,
                         .Altura = 460,
                         .AlturaPesquisa = 80,
                         .Chaves = {{"Código", 10}, {"Nome", 50}, {"Local do evento", 100}},
                         .ChaveInicial = 1,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"Id", "Código", 60},
                                     {"Nome", "Nome", 260},
                                     {"Data", "Data", 80},
                                     {"Local_Evento", "Local do evento", 200}},
                         .Faixa = true,
                         .Navegador = true,
                         .Ok = "&Ok"})
{
    // Creates the fields, so it must come before the format below looks one up. The format shows
    // Id 42 as 000042.
    ListaPresente_PesquisaCriar(cdsPesquisa);
    cdsPesquisa.FieldByName("Id").DisplayFormat("000000");
    cbFiltroData = core::Controle_NaTela<TCheckBox>(pnlPesquisa, 8, 52, 110, 20);
    cbFiltroData->Name("cbFiltroData");
    cbFiltroData->Caption("Filtro de Data");
    cbFiltroData->Checked(true);
    cbxTipoData = core::Controle_NaTela<TComboBox>(pnlPesquisa, 122, 50, 100, 22);
    cbxTipoData->Name("cbxTipoData");
    cbxTipoData->Style(csDropDownList);
    // Filtro casts the item index to TListaFiltroData, so the order of these texts must follow
    // that enum.
    for (const char* t : {"entre", "igual a ", "apartir de "})
        cbxTipoData->Items().Add(t);
    cbxTipoData->ItemIndex(0);
    cbxTipoData->OnChange = [this](TObject*) { cbxTipoDataChange(); };
    edtData1 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 228, 50, 92, 22);
    edtData1->Name("edtData1");
    edtData1->OnExit = [this](TObject*) { edtData1Exit(); };
    lblAte = core::Controle_RotuloNomeado(pnlPesquisa, "lblAte", "até", 326, 53, 24, 18);
    edtData2 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 354, 50, 92, 22);
    edtData2->Name("edtData2");
    // From the first day of the month before the business date to the last of the third month after it.
    const TDateTime hoje = shell::vDataHoje != 0 ? shell::vDataHoje : Date();
    // With 15 May as the date, the range runs from 1 April to 31 August.
    edtData1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(1, hoje)));
    edtData2->Date(core::Data_UltimoDiaDoMes(core::Data_SomarMeses(3, hoje)));
    AoPesquisar = [this] { Pesquisar(); };
    AoDigitar = [this](Char&) {
        // Typing places the list on the first row of that code, or of a name beginning with the text.
        const std::string texto = Trim(edPesquisa->Text());
        if (texto.empty() || cdsPesquisa.IsEmpty())
            return;
        // Text that is no number becomes -1, so the locate runs without an error. When searching
        // by place, typing does not move the list.
        if (Chave() == lcCodigo)
            cdsPesquisa.Locate("Id", TValor(core::StrParaInteiroPadrao(texto, -1)));
        else if (Chave() == lcNome)
            cdsPesquisa.Locate("Nome", TValor(texto), loPartialKey);
    };
    OnShow = [this](TObject*) { FormShow(); };
}

TFrmPesquisaDeListaPresente::~TFrmPesquisaDeListaPresente() = default;

void TFrmPesquisaDeListaPresente::FormShow()
{
    AplicarMoldura();
    FocarTexto();
}

void TFrmPesquisaDeListaPresente::cbxTipoDataChange()
{
    const bool entre = cbxTipoData->ItemIndex() == lfEntre;
    lblAte->Visible(entre);
    edtData2->Visible(entre);
}

void TFrmPesquisaDeListaPresente::edtData1Exit()
{
    try {
        // Pulls the end date up to the start: 20 May to 10 May becomes 20 May to 20 May. A hidden
        // end date is left alone.
        if (edtData2->Visible() && edtData1->Date() > edtData2->Date())
            edtData2->Date(edtData1->Date());
    } catch (const std::exception&) {
        // An unreadable date is told at the search.
    }
}

TListaFiltro TFrmPesquisaDeListaPresente::Filtro() const
{
    TListaFiltro f;
    // The keys listed in the constructor must keep the order of TListaChave for this cast to hold.
    f.Chave = static_cast<TListaChave>(Chave());
    f.Texto = edPesquisa->Text();
    f.ComData = cbFiltroData->Checked();
    // An index of -1, nothing selected, counts as the first type.
    f.Tipo = static_cast<TListaFiltroData>(std::max(0, cbxTipoData->ItemIndex()));
    try {
        f.Data1 = edtData1->Date();
        f.Data2 = edtData2->Date();
    } catch (const std::exception&) {
        // One unreadable date resets both, so no half-read range goes out.
        f.Data1 = f.Data2 = 0;
    }
    return f;
}

bool TFrmPesquisaDeListaPresente::Pesquisar()
{
    const TListaFiltro f = Filtro();
    // Only the "entre" type uses two dates, so only there is the range checked.
    if (f.ComData && f.Tipo == lfEntre && !core::Data_IntervaloValido(true, f.Data1, f.Data2))
        return false;
    // A search by code needs text; by name or place an empty text goes through.
    if (f.Chave == lcCodigo && !TextoPreenchido())
        return false;
    if (!ListaGrade.Preencher([&](TDataSet&) {
            return ListaPresente_Pesquisar(shell::DMMaster->IBServer, f, cdsPesquisa);
        }))
        return false;
    // Set once the query has run, even if it found no rows; a refused or failed search leaves it
    // as it was.
    m_pesquisou = true;
    DBGrid1->Enabled(!cdsPesquisa.IsEmpty());
    return Listou();
}

// Reads the filter as it stands on screen now and skips the checks that Pesquisar makes on dates
// and text.
void TFrmPesquisaDeListaPresente::PesquisarDeNovo()
{
    const int linha = cdsPesquisa.IsEmpty() ? 0 : cdsPesquisa.RecNo();
    if (!ListaGrade.Preencher([&](TDataSet&) {
            return ListaPresente_Pesquisar(shell::DMMaster->IBServer, Filtro(), cdsPesquisa);
        }))
        return;
    DBGrid1->Enabled(!cdsPesquisa.IsEmpty());
    // Row numbers start at 1, so zero means there was no row to return to. If row 7 was current
    // and 6 remain, the cursor goes to row 6.
    if (linha > 0 && !cdsPesquisa.IsEmpty())
        cdsPesquisa.RecNo(std::min(linha, cdsPesquisa.RecordCount()));
}

int TFrmPesquisaDeListaPresente::IdEscolhido()
{
    return cdsPesquisa.IsEmpty() ? 0 : cdsPesquisa.FieldByName("Id").AsInteger();
}

} // namespace encomendas
