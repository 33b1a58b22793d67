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

struct TColunaSel {
    const char* campo;
    const char* titulo;
    int largura;
};

// Widths of the code, grade and barcode columns fit their titles and values.
const TColunaSel cColunas[] = {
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
    for (const TColunaSel& c : cColunas)
        pLista.FieldByName(c.campo).DisplayLabel(c.titulo);
    pLista.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("Codigo").AsString(ds.FieldByName("CodProd").AsString() + ds.FieldByName("Numero").AsString());
    };
}

void ProdConsCodBarraSel_Add(TClientDataSet& pLista, TDataSet& pDataSet)
{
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

TFrmProdConsCodBarraSel::TFrmProdConsCodBarraSel(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProdConsCodBarraSel");
    Caption("Produtos encontrados");
    KeyPreview(true);

    ProdConsCodBarraSel_CriarLista(cdsProduto);

    Moldura.Montar(this, {.Largura = 800, .Altura = 300, .ArrastaSoBotaoEsquerdo = true, .DentroDaTela = true,
                          .NomeBotoes = "PnlConfirmar"});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlConfirmar) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 770, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);
    btnOk = core::Controle_NaTela<TBitBtn>(PnlConfirmar, 600, 3, 90, 31);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnOk->Flat(true);
    btnCancelar = core::Controle_NaTela<TBitBtn>(PnlConfirmar, 700, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Flat(true);
    btnCancelar->Cancel(true);
    LblRegistros = core::Controle_NaTela<TLabel>(PnlConfirmar, 8, 10, 200, 18);
    LblRegistros->Name("LblRegistros");

    TPanel* conteudo = Moldura.CriarConteudo("pnlGrade");
    DBGrid1 = new TDBGrid(conteudo);
    DBGrid1->Parent(conteudo);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    for (const TColunaSel& c : cColunas) {
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, false);
    }
    m_modelo = std::make_unique<TDataSetModel>(&cdsProduto);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid1->OnDblClick = [this](TObject* s) { btnOkClick(s); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject* s) { btnOkClick(s); });

    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmProdConsCodBarraSel::~TFrmProdConsCodBarraSel()
{
    DBGrid1->Modelo(nullptr);
}

void TFrmProdConsCodBarraSel::FormCreate(TObject*)
{
    vHeightMax = Screen->Height() - 2;
    vWidthMax = Screen->Width() - 2;
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

void TFrmProdConsCodBarraSel::FormShow(TObject*)
{
    // The frame's border first, so that the client size set next is the one kept.
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOk});
    ClientHeight(std::min(300, vHeightMax > 0 ? vHeightMax : 300));
    const int largura = core::DBGrid_LarguraColunas(DBGrid1) + 60;
    Width(vWidthMax > 0 ? std::min(largura, vWidthMax) : largura);
    core::FormataTituloGrid(DBGrid1);
    core::CentralizaFormNoMonitor(this);
    ActiveControl(DBGrid1);
}

void TFrmProdConsCodBarraSel::Iniciar()
{
    cdsProduto.EmptyTable();
    LblRegistros->Caption("");
}

void TFrmProdConsCodBarraSel::Add(TDataSet& pDataSet)
{
    ProdConsCodBarraSel_Add(cdsProduto, pDataSet);
}

bool TFrmProdConsCodBarraSel::Seleciona(TForm* pChamadoPeloForm, const std::string& pCodBarra)
{
    if (cdsProduto.IsEmpty())
        return false;
    if (cdsProduto.RecordCount() == 1) {
        cdsProduto.First();
        return true;
    }
    cdsProduto.IndexFieldNames("lkProd01Descr");
    const bool semRepetidos = shell::Empresa_PerfilEntre({"ZQK", "QOJ"});
    std::set<std::string> vistos;
    for (int linha = 1; linha <= cdsProduto.RecordCount();) {
        cdsProduto.RecNo(linha);
        const bool novo = vistos.insert(cdsProduto.FieldByName("Codigo").AsString()).second;
        if (!novo && semRepetidos)
            cdsProduto.Delete();
        else
            ++linha;
    }
    if (!cdsProduto.Locate("Codigo", TValor(pCodBarra), loCaseInsensitive) &&
        !cdsProduto.Locate("CodBarra", TValor(pCodBarra), loCaseInsensitive))
        cdsProduto.Last();
    if (cdsProduto.RecordCount() == 1)
        return true;
    LblRegistros->Caption("Reg. " + core::FormataFloatCasas(0, cdsProduto.RecordCount(), true));
    return core::MostraModal(pChamadoPeloForm, this, true) == mrOk;
}

void TFrmProdConsCodBarraSel::btnOkClick(TObject*)
{
    ModalResult(mrOk);
}

void TFrmProdConsCodBarraSel::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmProdConsCodBarraSel::btnCloseClick(TObject*)
{
    Close();
}

} // namespace cadastros
