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

TfrmPesquisaGeral* frmPesquisaGeral = nullptr;

bool PesquisaGeral_Localizar(TDataSet& pDados, const std::string& pCampo, const std::string& pTexto)
{
    if (pTexto.empty() || !pDados.Active() || pDados.IsEmpty() || !pDados.FindField(pCampo))
        return false;
    return pDados.Locate(pCampo, TValor(pTexto), loPartialKey | loCaseInsensitive);
}

TfrmPesquisaGeral::TfrmPesquisaGeral(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPesquisaGeral");
    Caption("Pesquisa");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 520, .Altura = 420, .DentroDaTela = true, .NomeBotoes = "PnlRodape"});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 494, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnCancelar = core::Controle_NaTela<TBitBtn>(PnlRodape, 424, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Flat(true);
    PnlPesquisa = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 520, 36);
    PnlPesquisa->Name("PnlPesquisa");
    PnlPesquisa->Caption("");
    PnlPesquisa->Align(alTop);
    TLabel* rotulo = core::Controle_NaTela<TLabel>(PnlPesquisa, 8, 10, 90, 16);
    rotulo->Caption("Procurar por:");
    edProcura = core::Controle_NaTela<TEdit>(PnlPesquisa, 100, 6, 300, 24);
    edProcura->Name("edProcura");
    edProcura->CharCase(ecUpperCase);
    rotulo->FocusControl(edProcura);
    PnlGrid = Moldura.CriarConteudo("PnlGrid");
    DBGrid1 = new TDBGrid(PnlGrid);
    DBGrid1->Parent(PnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    core::FormataTituloGrid(DBGrid1);
    m_modelo = std::make_unique<TDataSetModel>();
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    for (TPanel* p : {PnlPesquisa, PnlGrid, PnlRodape})
        p->BevelOuter(bvNone);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject*, Char& k) {
        if (DBGrid1->Focused())
            return;
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            Close();
        } else if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            if (DBGrid1->CanFocus())
                DBGrid1->SetFocus();
        }
    };
    edProcura->OnChange = [this](TObject* s) { edProcuraChange(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject* s) { DBGrid1DblClick(s); });
    DBGrid1->OnKeyPress = [this](TObject*, Char& k) {
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            Close();
        }
    };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnClose->OnClick = [this](TObject*) { Close(); };
}

TfrmPesquisaGeral::~TfrmPesquisaGeral()
{
    DBGrid1->Modelo(nullptr);
    if (frmPesquisaGeral == this)
        frmPesquisaGeral = nullptr;
}

void TfrmPesquisaGeral::Pesquisa(TDataSet* pDados, const std::string& pCampoCodigo, const std::string& pCampoDescricao)
{
    DBGrid1->Modelo(nullptr);
    dsPesquisa.DataSet(pDados);
    m_modelo->DataSet(pDados);
    DBGrid1->Columns().Clear();
    core::DBGrid_AdicionaColuna(DBGrid1, pCampoCodigo, "Código", 60, true);
    core::DBGrid_AdicionaColuna(DBGrid1, pCampoDescricao, "Descrição", 430, true);
    DBGrid1->Modelo(m_modelo.get());
    if (pDados && !Navegador.btnPrimeiro)
        Navegador.Montar(PnlRodape, 4, 4, *pDados);
}

void TfrmPesquisaGeral::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {btnCancelar});
    if (PnlPesquisa->Visible() && edProcura->CanFocus())
        edProcura->SetFocus();
    else if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TfrmPesquisaGeral::edProcuraChange(TObject*)
{
    TDataSet* ds = dsPesquisa.DataSet();
    if (ds && DBGrid1->Columns().Count() > 1)
        PesquisaGeral_Localizar(*ds, DBGrid1->Columns().Items(1)->FieldName(), edProcura->Text());
}

void TfrmPesquisaGeral::DBGrid1DblClick(TObject*)
{
    TDataSet* ds = dsPesquisa.DataSet();
    if (ds && ds->Active() && !ds->IsEmpty())
        ModalResult(mrOk);
}

} // namespace cadastros
