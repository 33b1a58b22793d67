// ufrmPesquisaDeDevolucao.cpp
#include "estoque/ufrmPesquisaDeDevolucao.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

// Searches recorded returns by order number or by customer name and ends with mrOk when a row is
// chosen, which leaves that row current in cdsPedi01. The controls are gathered by Filtro,
// PesquisaDeDevolucao_Sql turns them into a statement, and the rows are copied from the query of
// shell::DMMaster into cdsPedi01, so the query is closed again before the user browses. The form
// is reused between showings: FormShow sets the filters afresh only when the list holds no rows,
// and FormClose drops vLojaLogada, which has to be set again before the next showing.
TfrmPesquisaDeDevolucao::TfrmPesquisaDeDevolucao(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeDevolucao",
                         .Titulo = "Devoluções",
                         .Largura = 700,
                         .Altura = 480,
                         .AlturaPesquisa = 112,
                         .RotuloTexto = "Procurar",
                         .LarguraTexto = 420,
                         .NomeTexto = "Procura",
                         .Pesquisar = "Buscar",
                         .Colunas = {{"Pedido", "Pedido", 80},
                                     {"NumNota", "Nota", 70},
                                     {"Data", "Data Dev.", 75},
                                     {"Loja", "Loja", 35},
                                     {"Nome", "Cliente", 250},
                                     {"Valor", "Vl. Bruto", 80},
                                     {"PedidoOrigem", "Ped. venda", 80}},
                         .Navegador = true,
                         .Cancelar = "&Sair",
                         .NomeCancelar = "btnSair",
                         .IconeCancelar = core::TDovrNameImagem::SAIR})
{
    btnBuscar->Name("btnBuscar");
    btnSair->ModalResult(mrCancel);
    cdsPedi01.Name("cdsPedi01");
    // The grid columns given to the base class are bound to these field names and RetirarDaLista
    // locates by Pedido, so a renamed field has to change in those places too.
    cdsPedi01.CriarComCampos({{"Pedido", ftString, 10},
                              {"Loja", ftString, 2},
                              {"Data", ftDateTime},
                              {"NumNota", ftString, 10},
                              {"Nome", ftString, 60},
                              {"Valor", ftCurrency},
                              {"PedidoOrigem", ftString, 10}});
    cdsPedi01.FieldByName("Data").DisplayLabel("Data Dev.");
    cdsPedi01.FieldByName("NumNota").DisplayLabel("Nota");
    cdsPedi01.FieldByName("Nome").DisplayLabel("Cliente");
    cdsPedi01.FieldByName("Valor").DisplayLabel("Vl. Bruto");
    cdsPedi01.FieldByName("Valor").DisplayFormat(",0.00");
    cdsPedi01.FieldByName("PedidoOrigem").DisplayLabel("Ped. venda");

    rgOpcoes = core::Controle_Nomeado<TRadioGroup>(pnlPesquisa, "rgOpcoes", 8, 52, 180, 52);
    rgOpcoes->Caption("Procurar por:");
    rgOpcoes->Columns(2);
    rgOpcoes->Items().Add("Pedido");
    rgOpcoes->Items().Add("Cliente");
    // Set before OnClick is assigned further down: rgOpcoesClick uses PnlFiltroPeriodo, which does
    // not exist yet at this point.
    rgOpcoes->ItemIndex(pdCliente);
    PnlFiltroPeriodo = core::Controle_Nomeado<TPanel>(pnlPesquisa, "PnlFiltroPeriodo", 196, 52, 260, 52);
    core::Controle_Rotulo(PnlFiltroPeriodo, "Período de :", 4, 4, 80);
    Data1 = core::Controle_Caixa<TDateEdit>(PnlFiltroPeriodo, "Data1", 4, 22, 96, 24);
    core::Controle_Rotulo(PnlFiltroPeriodo, " até ", 104, 26, 30);
    Data2 = core::Controle_Caixa<TDateEdit>(PnlFiltroPeriodo, "Data2", 136, 22, 96, 24);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // Dragged by its caption bar, the dialog stays inside the screen.
    OnMove = [this](TObject*) { core::FormDentroDaTela(this); };
    AoPesquisar = [this] { btnBuscarClick(btnBuscar); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    // The helper's callback brings no key, so an Enter is made up here to pass the test in
    // DBGrid1KeyPress; clearing it there touches only this local copy.
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject*) {
        Char k = core::TECLA_ENTER;
        DBGrid1KeyPress(DBGrid1, k);
    });
    rgOpcoes->OnClick = [this](TObject* s) { rgOpcoesClick(s); };
    Data1->OnKeyPress = [this](TObject* s, Char& k) { Data1KeyPress(s, k); };
    Data2->OnKeyPress = [this](TObject* s, Char& k) { Data2KeyPress(s, k); };
}

TfrmPesquisaDeDevolucao::~TfrmPesquisaDeDevolucao() = default;

void TfrmPesquisaDeDevolucao::FormCreate(TObject*)
{
    vLojaLogada = false;
    for (TPanel* p : {pnlForm, pnlPesquisa, pnlGrid, PnlFiltroPeriodo})
        if (p)
            p->BevelOuter(bvNone);
    for (TSpeedButton* b : {Navegador.btnPrimeiro, Navegador.btnAnterior, Navegador.btnProximo, Navegador.btnUltimo})
        if (b)
            b->Flat(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnBuscar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }
}

void TfrmPesquisaDeDevolucao::FormShow(TObject*)
{
    // The rows of an earlier showing stay with their filters.
    if (cdsPedi01.Active() && !cdsPedi01.IsEmpty())
        return;
    // The form takes the screen height less 20, and the width of its columns plus 60 up to the
    // screen limit. Columns adding up to 670 on a screen 1024 wide give a width of 730 and a left
    // edge of 147.
    vHeightMax = Screen->Height() - 20;
    vWidthMax = Screen->Width() - 2;
    Height(vHeightMax);
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
    Left((Screen->Width() - Width()) / 2);
    Top((Screen->Height() - Height()) / 2);
    AplicarMoldura();
    core::PaineisCorFundo({pnlPesquisa, pnlGrid});
    // The default period runs from the first day of the month four months back up to the current
    // date: on 15 June it starts on 1 February.
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(4, shell::vDataHoje)));
    Data2->Date(shell::vDataHoje);
    rgOpcoes->ItemIndex(pdCliente);
    // Called directly so that the text, its length limit and the period panel are reset even when
    // the index was already pdCliente.
    rgOpcoesClick(rgOpcoes);
    Lista.Preencher([](TDataSet& d) {
        static_cast<TVirtualTable&>(d).EmptyTable();
        return true;
    });
}

void TfrmPesquisaDeDevolucao::FormClose(TObject*, TCloseAction&)
{
    vLojaLogada = false;
}

// Changing the kind of search drops the typed text, since a name makes no sense as an order
// number. The limits 60 and 10 are the sizes of Nome and Pedido in cdsPedi01. The hidden panel
// keeps its dates, and Filtro goes on reading them.
void TfrmPesquisaDeDevolucao::rgOpcoesClick(TObject*)
{
    const bool cliente = rgOpcoes->ItemIndex() == pdCliente;
    Procura->Clear();
    Procura->MaxLength(cliente ? 60 : 10);
    PnlFiltroPeriodo->Visible(cliente);
    FocarTexto();
}

// Any index other than pdPedido, also -1 for no choice, counts as a search by customer. Reading a
// date box can raise EConvertError, which btnBuscarClick catches.
TPesquisaDevolucaoFiltro TfrmPesquisaDeDevolucao::Filtro() const
{
    TPesquisaDevolucaoFiltro f;
    f.Chave = rgOpcoes->ItemIndex() == pdPedido ? pdPedido : pdCliente;
    f.Texto = Procura->Text();
    f.Data1 = Data1->Date();
    f.Data2 = Data2->Date();
    f.SoLoja = vLojaLogada;
    f.Loja = shell::vCfg_LOJA;
    return f;
}

void TfrmPesquisaDeDevolucao::btnBuscarClick(TObject*)
{
    // Emptied before anything is checked, so a refused or failed search never leaves the rows of
    // the previous one beside the new filters.
    Lista.Preencher([](TDataSet& d) {
        static_cast<TVirtualTable&>(d).EmptyTable();
        return true;
    });
    TPesquisaDevolucaoFiltro f;
    try {
        f = Filtro();
    } catch (const EConvertError&) {
        core::Msg_Informacao("Data inválida!", core::cCaixaPadrao);
        // The focus goes to the first date whichever of the two could not be read.
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    if (!core::Data_IntervaloValido(true, f.Data1, f.Data2)) {
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    core::TSqlParametros p;
    const std::string sql = PesquisaDeDevolucao_Sql(f, p);
    if (!shell::DMMaster)
        return;
    TIBCQuery& q = shell::DMMaster->Consulta;
    const bool abriu = Lista.Preencher([&](TDataSet&) {
        // Closes the query on every way out of the lambda, be it a failed opening, an exception
        // while loading or the normal end, because the query belongs to DMMaster and outlives this
        // search.
        struct Fechar {
            TIBCQuery& q;
            ~Fechar() { q.Close(); }
        } fechar{q};
        if (!core::Sql_Abrir(q, sql, p, true))
            return false;
        core::Vt_Carregar(q, cdsPedi01, true);
        return true;
    });
    // Without rows the focus stays out of the grid, so the user can correct the filter.
    if (abriu && !cdsPedi01.IsEmpty())
        FocarGrade();
}

void TfrmPesquisaDeDevolucao::Data1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // The key is cleared so that the edit control does not process the Enter as well.
    Key = core::TECLA_NULA;
    if (Data2->CanFocus())
        Data2->SetFocus();
}

// Enter in the last field of the period starts the search, as the button does.
void TfrmPesquisaDeDevolucao::Data2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnBuscarClick(btnBuscar);
}

void TfrmPesquisaDeDevolucao::DBGrid1DblClick(TObject*)
{
    // Also on an empty list: the caller finds no row and opens nothing.
    ModalResult(mrOk);
}

void TfrmPesquisaDeDevolucao::DBGrid1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    ModalResult(mrOk);
}

// Removes the row from memory only. A list never opened is left alone, and an order that is not
// among the rows changes nothing but still counts as success for Preencher.
void TfrmPesquisaDeDevolucao::RetirarDaLista(const std::string& pPedido)
{
    if (!cdsPedi01.Active())
        return;
    Lista.Preencher([&](TDataSet& d) {
        if (d.Locate("Pedido", TValor(pPedido)))
            d.Delete();
        return true;
    });
}

} // namespace estoque
