// uFrmProdConsCodBarraSel.cpp
#include "cadastros/uFrmProdConsCodBarraSel.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaNumeros.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uEmpresaPerfil.h"
#include <algorithm>
#include <set>

namespace cadastros {

namespace {

// Widths of the code, grade and barcode columns fit their titles and values.
const std::vector<core::TPesquisaColuna> cColunas = {
    {"CodProd", "Código", 50},
    {"Numero", "Núm.", 36},
    {"lkProd01Descr", "Produto", 225},
    {"lkProd01Refe", "Referência", 103},
    {"lkProd01MarcaDescr", "Marca", 110},
    {"lkProd01ColecaoDescr", "Coleção", 130},
    {"CodBarra", "Cod.Barras", 110},
    {"QtEmb", "Qt.Emb.", 48},
};

} // namespace

// Gives the list its fields in memory, so it can be filled before the form is shown. Codigo holds
// 8 characters: 5 of CodProd and 3 of Numero.
void ProdConsCodBarraSel_CriarLista(TClientDataSet& pLista)
{
    pLista.CriarComCampos({{"Codigo", ftString, 8},
                           {"CodProd", ftString, 5},
                           {"Numero", ftString, 3},
                           {"lkProd01Descr", ftString, 200},
                           {"lkProd01Refe", ftString, 60},
                           {"lkProd01MarcaDescr", ftString, 80},
                           {"lkProd01ColecaoDescr", ftString, 80},
                           {"CodBarra", ftString, 20},
                           {"QtEmb", ftInteger}});
    // Each column of the grid must name a field created above, as the titles are set through it.
    for (const core::TPesquisaColuna& c : cColunas)
        pLista.FieldByName(c.Campo).DisplayLabel(c.Titulo);
    // Codigo is derived at every post, so whoever fills the list sets only its two parts: "01234"
    // and "002" give "01234002".
    pLista.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("Codigo").AsString(ds.FieldByName("CodProd").AsString() + ds.FieldByName("Numero").AsString());
    };
}

// Appends to what the list already holds, so several results can be gathered. pDataSet must have
// all eight fields under these names, and is left at its end.
void ProdConsCodBarraSel_Add(TClientDataSet& pLista, TDataSet& pDataSet)
{
    // Keeps a bound grid from redrawing for every row.
    pLista.DisableControls();
    for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next()) {
        pLista.Append();
        for (const char* campo : {"CodProd", "Numero", "lkProd01Descr", "lkProd01Refe", "lkProd01MarcaDescr",
                                  "lkProd01ColecaoDescr", "CodBarra", "QtEmb"})
            pLista.FieldByName(campo).Value(pDataSet.FieldByName(campo).Value());
        pLista.Post();
    }
    pLista.EnableControls();
}

TFrmProdConsCodBarraSel::TFrmProdConsCodBarraSel(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmProdConsCodBarraSel",
                         .Titulo = "Produtos encontrados",
                         .Largura = 800,
                         .Altura = 300,
                         .Posicao = poDesigned,
                         .ArrastaSoBotaoEsquerdo = true,
                         .NomeBotoes = "PnlConfirmar",
                         .NomePainelGrade = "pnlGrade",
                         .Colunas = cColunas,
                         .Ok = "&OK"})
{
    KeyPreview(true);
    ProdConsCodBarraSel_CriarLista(cdsProduto);
    LblRegistros = core::Controle_NaTela<TLabel>(PnlConfirmar, 8, 10, 200, 18);
    LblRegistros->Name("LblRegistros");

    // Seleciona takes mrOk as the sign that a row was chosen.
    AoEscolher = [this] { ModalResult(mrOk); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TFrmProdConsCodBarraSel::FormCreate(TObject*)
{
    vHeightMax = Screen->Height() - 2;
    vWidthMax = Screen->Width() - 2;
}

void TFrmProdConsCodBarraSel::FormShow(TObject*)
{
    // The frame's border first, so that the client size set next is the one kept.
    AplicarMoldura();
    // The height is 300 unless the screen is lower: a screen of 250 gives 248.
    ClientHeight(std::min(300, vHeightMax > 0 ? vHeightMax : 300));
    // Columns adding up to 812 ask for 872; a screen 800 wide limits that to 798.
    const int largura = core::DBGrid_LarguraColunas(DBGrid1) + 60;
    Width(vWidthMax > 0 ? std::min(largura, vWidthMax) : largura);
    core::CentralizaFormNoMonitor(this);
    ActiveControl(DBGrid1);
}

// Has to come before the first Add of a new search, or the earlier rows stay in the list.
void TFrmProdConsCodBarraSel::Iniciar()
{
    cdsProduto.EmptyTable();
    LblRegistros->Caption("");
}

void TFrmProdConsCodBarraSel::Add(TDataSet& pDataSet)
{
    ProdConsCodBarraSel_Add(cdsProduto, pDataSet);
}

// On true the chosen product is the current record of cdsProduto, for the caller to read. False
// means an empty list or a window left without choosing.
bool TFrmProdConsCodBarraSel::Seleciona(TForm* pChamadoPeloForm, const std::string& pCodBarra)
{
    if (cdsProduto.IsEmpty())
        return false;
    if (cdsProduto.RecordCount() == 1) {
        cdsProduto.First();
        return true;
    }
    // This order also decides which of several repeated rows is met first and kept.
    cdsProduto.IndexFieldNames("lkProd01Descr");
    const bool semRepetidos = shell::Empresa_PerfilEntre({"ZQK", "QOJ"});
    std::set<std::string> vistos;
    for (int linha = 1; linha <= cdsProduto.RecordCount();) {
        cdsProduto.RecNo(linha);
        // Rows repeat when product and grade match, even if their barcodes differ. Outside these
        // profiles they all stay.
        const bool novo = vistos.insert(cdsProduto.FieldByName("Codigo").AsString()).second;
        if (!novo && semRepetidos)
            cdsProduto.Delete();
        else
            ++linha;
    }
    // The text is tried as a product code first, then as a barcode; if neither is found the last
    // row becomes current.
    if (!cdsProduto.Locate("Codigo", TValor(pCodBarra), loCaseInsensitive) &&
        !cdsProduto.Locate("CodBarra", TValor(pCodBarra), loCaseInsensitive))
        cdsProduto.Last();
    // Removing repeats may leave a single row, already current by now, so there is nothing to ask.
    if (cdsProduto.RecordCount() == 1)
        return true;
    LblRegistros->Caption("Reg. " + core::FormataFloatCasas(0, cdsProduto.RecordCount(), true));
    return core::MostraModal(pChamadoPeloForm, this, true) == mrOk;
}

} // namespace cadastros
