// uFrmCadCirculacaoClientes_Pesquisa.cpp
#include "fidelidade/uFrmCadCirculacaoClientes_Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace fidelidade {

// Searches the traffic rows of every store, by a span of days or without one, and hands the chosen
// row back to the caller. The search button turns the controls into a TCirculacaoFiltro,
// TCirculacaoClientes fills m_linhas, and each row is copied into the in-memory cdsCirculacao that
// feeds the grid. The field Linha ties a grid record to its index in m_linhas, so the two must be
// refilled together. Choosing a row copies it to vEscolhido and closes with mrOk.
TFrmCadCirculacaoClientes_Pesquisa::TFrmCadCirculacaoClientes_Pesquisa(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadCirculacaoClientes_Pesquisa");
    Caption("Pesquisa de cadastro de circulação de clientes");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(620);
    ClientHeight(380);

    pnlFiltro = core::Controle_NaTela<TPanel>(this, 0, 0, 620, 56);
    pnlFiltro->Name("pnlFiltro");
    pnlFiltro->Align(alTop);
    pnlFiltro->ShowCaption(false);
    cbFiltroData = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbFiltroData", 8, 4, 160, 20);
    cbFiltroData->Caption("Filtrar por data");
    Data1 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data1", 8, 26, 100, 23);
    Data2 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data2", 116, 26, 100, 23);
    btnPesquisar = core::Controle_Nomeado<TBitBtn>(pnlFiltro, "btnPesquisar", 228, 22, 100, 30);
    btnPesquisar->Caption("&Pesquisar");

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 340, 620, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->ShowCaption(false);
    btnCancelar = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnCancelar", 512, 5, 100, 30);
    btnCancelar->Caption("Cancelar");

    DBGrid1 = new TDBGrid(this);
    DBGrid1->Parent(this);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    cdsCirculacao.Name("cdsCirculacao");
    cdsCirculacao.CriarComCampos({{"LOJA", ftString, 2},
                                  {"DATA", ftDate},
                                  {"NOMEVEND", ftString, 40},
                                  {"QTCLIENTES", ftInteger},
                                  {"lkPresenca", ftString, 10},
                                  {"Linha", ftInteger}});
    cdsCirculacao.FieldByName("DATA").DisplayFormat("dd/mm/yyyy");
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"LOJA", "Loja", 40},
                   {"DATA", "Data", 80},
                   {"NOMEVEND", "Vendedor", 240},
                   {"QTCLIENTES", "Qt.Clientes", 80},
                   {"lkPresenca", "Presença", 90}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsCirculacao);
    DBGrid1->Modelo(m_modelo.get());
    // Moves the dataset's cursor along with the grid's row; Escolher depends on this when it reads
    // Linha from the current record.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    cbFiltroData->OnClick = [this](TObject* s) { cbFiltroDataClick(s); };
    Data1->OnExit = [this](TObject* s) { Data1Exit(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    DBGrid1->OnDblClick = [this](TObject*) { Escolher(); };
}

TFrmCadCirculacaoClientes_Pesquisa::~TFrmCadCirculacaoClientes_Pesquisa()
{
    // The grid is owned by the form and outlives m_modelo, which is destroyed right after this
    // body, so it must let go of the model first.
    DBGrid1->Modelo(nullptr);
}

void TFrmCadCirculacaoClientes_Pesquisa::FormShow(TObject*)
{
    // A form shown again must not carry the choice of its previous showing.
    vEscolhido.reset();
    Data1->Date(shell::vDataHoje);
    Data2->Date(shell::vDataHoje);
    cbFiltroData->Checked(true);
    // Called directly so that the date boxes match the check box whatever the assignment above
    // triggers.
    cbFiltroDataClick(cbFiltroData);
    if (Data1->CanFocus())
        Data1->SetFocus();
}

void TFrmCadCirculacaoClientes_Pesquisa::cbFiltroDataClick(TObject*)
{
    Data1->Enabled(cbFiltroData->Checked());
    Data2->Enabled(cbFiltroData->Checked());
}

namespace {
// Reads a date box and turns text that does not convert into 0, so the comparisons below work with
// a plain value instead of an exception.
TDateTime DataLida(TDateEdit* e)
{
    try {
        return e->Date();
    } catch (const EConvertError&) {
        return 0;
    }
}
} // namespace

// Pulls the end date up when it lies before the start: 10/05 to 03/05 becomes 10/05 to 10/05.
// Data2 has no such handler, so btnPesquisarClick still has to check the order.
void TFrmCadCirculacaoClientes_Pesquisa::Data1Exit(TObject*)
{
    if (DataLida(Data2) < DataLida(Data1))
        Data2->Date(DataLida(Data1));
}

void TFrmCadCirculacaoClientes_Pesquisa::btnPesquisarClick(TObject*)
{
    TCirculacaoFiltro filtro;
    filtro.Filtrar = cbFiltroData->Checked();
    filtro.Inicio = DataLida(Data1);
    filtro.Fim = DataLida(Data2);
    // The order matters only while filtering by date. Equal dates pass and mean a single day.
    if (filtro.Filtrar && filtro.Fim < filtro.Inicio) {
        core::Msg_ErroForm(this, kCirculacaoDataFinal, core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    m_linhas.clear();
    if (shell::DMMaster)
        TCirculacaoClientes(shell::DMMaster->IBServer).Pesquisar(filtro, m_linhas);
    cdsCirculacao.EmptyDataSet();
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const TCirculacao& l = m_linhas[i];
        cdsCirculacao.Append();
        cdsCirculacao.FieldByName("LOJA").AsString(l.Loja);
        cdsCirculacao.FieldByName("DATA").AsDateTime(l.Data);
        cdsCirculacao.FieldByName("NOMEVEND").AsString(l.NomeVend);
        cdsCirculacao.FieldByName("QTCLIENTES").AsInteger(l.QtClientes);
        cdsCirculacao.FieldByName("lkPresenca").AsString(Circulacao_PresencaNome(l.Presenca));
        // The index into m_linhas, through which Escolher gets back the whole row, including Obs
        // and Vendedor that the dataset does not carry.
        cdsCirculacao.FieldByName("Linha").AsInteger(int(i));
        cdsCirculacao.Post();
    }
    cdsCirculacao.First();
    if (m_linhas.empty()) {
        core::Msg_InformacaoForm(this, kCirculacaoSemDados, core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    DBGrid1->Row(0);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// Reached by a double click or by Enter in the grid. Without a current record, or with an index
// outside m_linhas, the form stays open and vEscolhido is untouched.
void TFrmCadCirculacaoClientes_Pesquisa::Escolher()
{
    if (cdsCirculacao.IsEmpty())
        return;
    const int i = cdsCirculacao.FieldByName("Linha").AsInteger();
    if (i < 0 || size_t(i) >= m_linhas.size())
        return;
    vEscolhido = m_linhas[size_t(i)];
    ModalResult(mrOk);
}

// Gives Enter a meaning by focus: in the grid it chooses the row, in Data2 it starts the search,
// elsewhere it acts as Tab.
void TFrmCadCirculacaoClientes_Pesquisa::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Cleared before the action so that the focused control does not handle the same Enter as
    // well.
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    if (ativo == DBGrid1)
        Escolher();
    else if (ativo == Data2)
        btnPesquisarClick(btnPesquisar);
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

} // namespace fidelidade
