// uFrmVendasConsignadoDelvol.cpp
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLegenda.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTransacao.h"
#include "core/uBibliotecaImagens.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "vendas/ufrmPesquisaDeProdutos.h"
#include "core/bibliotecaMoldura.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "vendas/uCupomFiscal.h"

namespace fechamento {

// Runs a two-page screen where a consignment is found and its goods are taken back. A search fills
// cdsPedi01, and moving through that list loads the items of the current order into cdsMovi01,
// which both item grids share. On the second page marks, typed quantities and product codes all
// end up in QtdadeDevolvido, and the table's BeforePost keeps the six running sums. Confirming
// sets vPedido and then either builds the list of items still to be sold and closes with mrOk, or,
// when everything came back, settles in its own transaction. Settlement goes in the order save,
// print, finish, since finishing empties vPedido and the tables the other steps read.
TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol = nullptr;

namespace {

// A panel of the screen's layout, without caption.
TPanel* Painel(TWinControl* pai, const char* nome, TAlign alinhamento, int esquerda, int topo, int largura, int altura)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, esquerda, topo, largura, altura);
    p->Align(alinhamento);
    p->Caption("");
    return p;
}

// The item columns of the loaded consignment and of the items the customer keeps.
void Movi01Campos(TVirtualTable& t)
{
    // One definition serves both cdsMovi01 and cdsMovi01Vender, so a column added here appears in
    // the two tables at once.
    t.CriarComCampos({{"Pedido", ftString, 10},
                      {"NroItem", ftInteger},
                      {"Tipo", ftString, 1},
                      {"Dta_Ped", ftDate},
                      {"lkCodigo", ftString, 8},
                      {"CodProd", ftString, 5},
                      {"Numero", ftString, 3},
                      {"lkProd01_Descr", ftString, 80},
                      {"lkProd01_Refe", ftString, 30},
                      {"lkProd01_Un", ftString, 3},
                      {"Preco", ftCurrency},
                      {"Qtdade", ftFloat},
                      {"Total", ftCurrency},
                      {"Checar", ftBoolean},
                      {"lk_Checar", ftString, 1},
                      {"QtdadeDevolvido", ftFloat},
                      {"TotalDevolvido", ftCurrency},
                      {"QtdadeSol", ftFloat},
                      {"TotalSol", ftCurrency},
                      {"ConsQtdadeDevolvido", ftFloat},
                      {"ConsQtdadeSol", ftFloat}});
}

} // namespace

// The order of construction matters: tables first, then controls, then models and starting values,
// and the control events last. Values set before the events are attached do not run their
// handlers, so FormShow applies the effects of the filter controls by calling those handlers
// itself.
TFrmVendasConsignadoDelvol::TFrmVendasConsignadoDelvol(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasConsignadoDelvol");
    Caption("Devolver consignado");
    Position(poScreenCenter);
    KeyPreview(true);
    cdsPedi01.CriarComCampos({{"lkConfStatusLeg", ftString, 1},
                              {"QtNota", ftInteger},
                              {"Pedido", ftString, 10},
                              {"Loja", ftString, 2},
                              {"Data", ftDate},
                              {"Tipo", ftString, 1},
                              {"CodAces", ftString, 3},
                              {"lkStatus", ftString, 30},
                              {"Vendedor", ftString, 4},
                              {"lkVend01Nome", ftString, 60},
                              {"CodForn", ftString, 6},
                              {"lkClie01_Nome", ftString, 80},
                              {"lkClie01_CnpjCpf", ftString, 20},
                              {"Bruto", ftCurrency},
                              {"Desconto", ftCurrency},
                              {"Liquido", ftCurrency},
                              {"lkClie01_Ende", ftString, 80},
                              {"lkClie01_Bairro", ftString, 60},
                              {"lkClie01_Cidade", ftString, 60},
                              {"lkClie01_UF", ftString, 2},
                              {"lkClie01_Tele", ftString, 40}});
    Movi01Campos(cdsMovi01);
    Movi01Campos(cdsMovi01Vender);
    cdsListCodBarra.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"CodBarra", ftString, 18}});
    Moldura.Montar(this, {.Largura = 980, .Altura = 600, .BarraDeBotoes = false, .DentroDaTela = true});
    TPanel* moldura = nullptr;
    TPanel* semBotoes = nullptr;
    std::tie(moldura, pnlCaption, lblPnlCaption, semBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 950, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    Notebook1 = new TNotebook(conteudo);
    Notebook1->Parent(conteudo);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Pesquisa");
    Notebook1->Pages().Add("Consignado");
    // Removes from the front whatever page Clear may have left, so that index 0 is the search and
    // index 1 the return. The tests on PageIndex throughout the form rely on these two positions.
    while (Notebook1->Pages().Count() > 2)
        Notebook1->Pages().Delete(0);

    // ---- page 0
    TPage* pesquisa = Notebook1->Page(0);
    pnlFiltro = Painel(pesquisa, "pnlFiltro", alTop, 0, 0, 980, 34);
    cbFiltroData = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbFiltroData", 8, 6, 120, 22);
    cbFiltroData->Caption("Filtro de Data");
    cbConsStatusDevolvido = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbConsStatusDevolvido", 140, 6, 100, 22);
    cbConsStatusDevolvido->Caption("Devolvido");
    cbConsStatusPendente = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbConsStatusPendente", 250, 6, 100, 22);
    cbConsStatusPendente->Caption("Pendente");
    PnlFiltroData = core::Controle_NaTela<TPanel>(pnlFiltro, 360, 2, 420, 30);
    PnlFiltroData->Name("PnlFiltroData");
    PnlFiltroData->Caption("");
    cbFiltroDataIntevaloTipo = core::Controle_Nomeado<TComboBox>(PnlFiltroData, "cbFiltroDataIntevaloTipo", 4, 3, 100, 24);
    // The position in this list is cast straight to TConsignadoIntervalo by Filtro, so the list
    // must keep the order of that enumeration. Position 0 is the one that shows both dates.
    for (const std::string& i : ConsignadoPesquisa_Intervalos())
        cbFiltroDataIntevaloTipo->Items().Add(i);
    Data1 = core::Controle_Caixa<TDateEdit>(PnlFiltroData, "Data1", 110, 3, 110, 24);
    lblVendaAte = core::Controle_NaTela<TLabel>(PnlFiltroData, 226, 7, 30, 18);
    lblVendaAte->Name("lblVendaAte");
    lblVendaAte->Caption("até");
    Data2 = core::Controle_Caixa<TDateEdit>(PnlFiltroData, "Data2", 258, 3, 110, 24);

    Panel2 = Painel(pesquisa, "Panel2", alTop, 0, 34, 980, 56);
    core::Controle_NaTela<TLabel>(Panel2, 8, 4, 40, 16)->Caption("Loja");
    ComboLOJA = core::Controle_Nomeado<TComboBox>(Panel2, "ComboLOJA", 8, 22, 50, 24);
    // Store codes are two-digit texts from "01" to "60"; FormShow looks up the configured store
    // among them by exact text.
    for (int i = 1; i <= 60; ++i)
        ComboLOJA->Items().Add(core::ZerosEsquerda(std::to_string(i), 2));
    core::Controle_NaTela<TLabel>(Panel2, 66, 4, 100, 16)->Caption("Chave:");
    cbxOpcoes = core::Controle_Nomeado<TComboBox>(Panel2, "cbxOpcoes", 66, 22, 110, 24);
    core::Controle_NaTela<TLabel>(Panel2, 184, 4, 200, 16)->Caption("Procurar por:");
    Procura = core::Controle_Caixa<TEdit>(Panel2, "Procura", 184, 22, 420, 24);
    Procura->CharCase(ecUpperCase);
    btnPesquisar = core::Controle_Nomeado<TBitBtn>(Panel2, "btnPesquisar", 612, 18, 110, 31);
    btnPesquisar->Caption("&Pesquisar");

    pnlPesquisaRodape = Painel(pesquisa, "pnlPesquisaRodape", alBottom, 0, 540, 980, 40);
    // The two shapes stay hidden and off the panel: they only hold a colour each. The legend
    // images and the cell colours of DBGrid1 and DBGrid4 read it from here, so a change of brush
    // reaches all of them together.
    shpLegDevolvido = core::Controle_NaTela<TShape>(pnlPesquisaRodape, -40, 0, 14, 14);
    shpLegDevolvido->Visible(false);
    shpLegDevolvido->Brush().Color(TColor(9240460));
    shpLegPendente = core::Controle_NaTela<TShape>(pnlPesquisaRodape, -40, 0, 14, 14);
    shpLegPendente->Visible(false);
    shpLegPendente->Brush().Color(TColor(8421631));
    imgLegDevolvido = core::Controle_NaTela<TImage>(pnlPesquisaRodape, 8, 13, 14, 14);
    imgLegDevolvido->Name("imgLegDevolvido");
    lblLegDevolvido = core::Controle_NaTela<TLabel>(pnlPesquisaRodape, 26, 12, 80, 16);
    lblLegDevolvido->Caption("Devolvido");
    imgLegPendente = core::Controle_NaTela<TImage>(pnlPesquisaRodape, 110, 13, 14, 14);
    imgLegPendente->Name("imgLegPendente");
    lblLegPendente = core::Controle_NaTela<TLabel>(pnlPesquisaRodape, 128, 12, 80, 16);
    lblLegPendente->Caption("Pendente");
    pnlPesquisaBotoes = Painel(pnlPesquisaRodape, "pnlPesquisaBotoes", alRight, 600, 0, 380, 40);
    btnImprimir = core::Controle_Nomeado<TBitBtn>(pnlPesquisaBotoes, "btnImprimir", 4, 4, 110, 31);
    btnImprimir->Caption("Re&imprimir");
    btnOK = core::Controle_Nomeado<TBitBtn>(pnlPesquisaBotoes, "btnOK", 120, 4, 110, 31);
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_Nomeado<TBitBtn>(pnlPesquisaBotoes, "btnCancelar", 236, 4, 110, 31);
    btnCancelar->Caption("&Cancelar");

    DBGrid4 = new TDBGrid(pesquisa);
    DBGrid4->Parent(pesquisa);
    DBGrid4->Name("DBGrid4");
    DBGrid4->Align(alBottom);
    DBGrid4->Height(170);
    DBGrid4->ReadOnly(true);
    DBGrid4->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    TPanel* lista = Painel(pesquisa, "pnlPesquisaLista", alClient, 0, 90, 980, 280);
    DBGrid1 = new TDBGrid(lista);
    DBGrid1->Parent(lista);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    // Describes one grid column as field, title and width. It is declared inside the constructor
    // because the three grids are filled from lists of it.
    struct TColuna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const TColuna& c : {TColuna{"lkConfStatusLeg", "", 20}, {"Pedido", "Pedido", 90}, {"Loja", "Loja", 35},
                             {"lkVend01Nome", "Vendedor", 120}, {"Data", "Data", 80},
                             {"lkClie01_Nome", "Nome do cliente", 220}, {"lkClie01_CnpjCpf", "Cnpj/Cpf", 130},
                             {"Bruto", "Bruto", 80}, {"Desconto", "Desconto", 80}, {"Liquido", "Liquido", 80}})
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    for (const TColuna& c : {TColuna{"NroItem", "Item", 40}, {"lkCodigo", "Código", 80},
                             {"lkProd01_Descr", "Produto", 260}, {"lkProd01_Refe", "Referência", 110},
                             {"Preco", "Vl. unitário", 80}, {"Qtdade", "Consignado", 80},
                             {"ConsQtdadeDevolvido", "Devolvido", 80}, {"ConsQtdadeSol", "Vendido", 80}})
        core::DBGrid_AdicionaColuna(DBGrid4, c.campo, c.titulo, c.largura, true);

    // ---- page 1
    TPage* consignado = Notebook1->Page(1);
    pnlMovi01Cab = Painel(consignado, "pnlMovi01Cab", alTop, 0, 0, 980, 70);
    struct TCab {
        // Holds a pointer to a member of the form, so the loop can create each box and store it in
        // its own field. The boxes get no data source here; btnOKClick writes their text.
        TDBEdit* TFrmVendasConsignadoDelvol::*campo;
        const char* nome;
        const char* titulo;
        int esquerda, largura;
    };
    for (const TCab& c : {TCab{&TFrmVendasConsignadoDelvol::dbPedi01Pedido, "dbPedi01Pedido", "Pedido", 8, 100},
                          {&TFrmVendasConsignadoDelvol::dbPedi01Data, "dbPedi01Data", "Data", 114, 90},
                          {&TFrmVendasConsignadoDelvol::dbPedi01Clie01Nome, "dbPedi01Clie01Nome", "Cliente", 210, 330},
                          {&TFrmVendasConsignadoDelvol::dbPedi01Bruto, "dbPedi01Bruto", "Bruto", 546, 100},
                          {&TFrmVendasConsignadoDelvol::dbPedi01Desconto, "dbPedi01Desconto", "Desconto", 652, 100},
                          {&TFrmVendasConsignadoDelvol::dbPedi01Liquido, "dbPedi01Liquido", "Líquido", 758, 100}}) {
        core::Controle_NaTela<TLabel>(pnlMovi01Cab, c.esquerda, 2, c.largura, 16)->Caption(c.titulo);
        this->*c.campo = core::Controle_Caixa<TDBEdit>(pnlMovi01Cab, c.nome, c.esquerda, 18, c.largura, 24, true);
    }
    LblMsgProdASerDevol = core::Controle_NaTela<TLabel>(pnlMovi01Cab, 8, 48, 500, 18);
    LblMsgProdASerDevol->Name("LblMsgProdASerDevol");
    LblMsgProdASerDevol->Caption("Escolha o(s) produto(s) a ser(em) devolvido(s)");

    pnlMovi01Menu = Painel(consignado, "pnlMovi01Menu", alBottom, 0, 540, 980, 42);
    lblQt = core::Controle_NaTela<TLabel>(pnlMovi01Menu, 8, 12, 60, 18);
    lblQt->Name("lblQt");
    edProduto = core::Controle_Caixa<TEdit>(pnlMovi01Menu, "edProduto", 70, 7, 260, 28);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    BtnConsulta = core::Controle_Nomeado<TBitBtn>(pnlMovi01Menu, "BtnConsulta", 334, 6, 32, 30);
    BtnConsulta->Caption("...");
    TPanel* botoes = Painel(pnlMovi01Menu, "pnlMovi01Botoes", alRight, 740, 0, 240, 42);
    btnMovi01OK = core::Controle_Nomeado<TBitBtn>(botoes, "btnMovi01OK", 4, 5, 110, 31);
    btnMovi01OK->Caption("&OK");
    btnMovi01Cancelar = core::Controle_Nomeado<TBitBtn>(botoes, "btnMovi01Cancelar", 120, 5, 110, 31);
    btnMovi01Cancelar->Caption("&Cancelar");

    Pnl_Rodape = Painel(consignado, "Pnl_Rodape", alBottom, 0, 440, 980, 100);
    core::Controle_NaTela<TLabel>(Pnl_Rodape, 640, 2, 100, 16)->Caption("Qt");
    core::Controle_NaTela<TLabel>(Pnl_Rodape, 750, 2, 120, 16)->Caption("Total");
    // One line of the totals: a quantity box and an amount box, each given as a pointer to the
    // form's member that will receive it.
    struct TSoma {
        const char* titulo;
        TEdit* TFrmVendasConsignadoDelvol::*qt;
        const char* nomeQt;
        TEdit* TFrmVendasConsignadoDelvol::*total;
        const char* nomeTotal;
    };
    int topo = 20;
    for (const TSoma& s :
         {TSoma{"Consignado", &TFrmVendasConsignadoDelvol::edtSomaQtdade, "edtSomaQtdade",
                &TFrmVendasConsignadoDelvol::edtSomaTotal, "edtSomaTotal"},
          {"Devolver", &TFrmVendasConsignadoDelvol::edtSomaQtdadeDevolvido, "edtSomaQtdadeDevolvido",
           &TFrmVendasConsignadoDelvol::edtSomaTotalDevolvido, "edtSomaTotalDevolvido"},
          {"Vender", &TFrmVendasConsignadoDelvol::edtSomaQtdadeSol, "edtSomaQtdadeSol",
           &TFrmVendasConsignadoDelvol::edtSomaTotalSol, "edtSomaTotalSol"}}) {
        core::Controle_NaTela<TLabel>(Pnl_Rodape, 540, topo + 4, 90, 16)->Caption(s.titulo);
        this->*s.qt = core::Controle_Caixa<TEdit>(Pnl_Rodape, s.nomeQt, 640, topo, 100, 24, true);
        this->*s.total = core::Controle_Caixa<TEdit>(Pnl_Rodape, s.nomeTotal, 750, topo, 120, 24, true);
        // The lines are 26 pixels apart, so they start at 20, 46 and 72. The last box is 24 high
        // and ends at 96, within the 100 of the panel; a fourth line would need a taller panel.
        topo += 26;
    }

    DBGrid2 = new TDBGrid(consignado);
    DBGrid2->Parent(consignado);
    DBGrid2->Name("DBGrid2");
    DBGrid2->Align(alClient);
    DBGrid2->Options(dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines);
    // The last argument is false only for QtdadeDevolvido, which makes it the one column the user
    // can type in; the other columns are read-only.
    for (const TColuna& c : {TColuna{"lk_Checar", "", 16}, {"lkCodigo", "Código", 80},
                             {"lkProd01_Descr", "Produto", 260}, {"lkProd01_Refe", "Referência", 110},
                             {"Preco", "Vl. unitário", 80}, {"Qtdade", "Consignado", 80},
                             {"QtdadeDevolvido", "Devolver", 80}, {"QtdadeSol", "Vender", 80},
                             {"TotalDevolvido", "Total", 90}})
        core::DBGrid_AdicionaColuna(DBGrid2, c.campo, c.titulo, c.largura, std::string(c.campo) != "QtdadeDevolvido");
    // The box belongs to the page and not to the grid. At top 74 it falls just under the 70-high
    // header panel, over the untitled lk_Checar column, so changing the panel height or the first
    // column means moving it too.
    cbMarcarTodas = core::Controle_Nomeado<TCheckBox>(consignado, "cbMarcarTodas", 14, 74, 16, 16);
    cbMarcarTodas->Caption("");

    // ---- data
    for (const char* c : {"Bruto", "Desconto", "Liquido"})
        cdsPedi01.FieldByName(c).DisplayFormat(",0.00");
    for (const char* c : {"Preco", "Total", "TotalDevolvido", "TotalSol"})
        cdsMovi01.FieldByName(c).DisplayFormat(",0.00");
    for (auto [c, rotulo] : {std::pair{"CodForn", "Cliente"}, {"lkClie01_Nome", "Nome do cliente"},
                             {"lkClie01_CnpjCpf", "Cnpj/Cpf"}, {"lkStatus", "Status"}})
        cdsPedi01.FieldByName(c).DisplayLabel(rotulo);
    // Each table has one model. DBGrid4 and DBGrid2 use the same one over cdsMovi01, so both pages
    // show the same item rows under the same filter.
    m_modeloPedi01 = std::make_unique<TDataSetModel>(&cdsPedi01);
    DBGrid1->Modelo(m_modeloPedi01.get());
    // Selecting a row in the grid moves the table's cursor, which is what lets
    // cdsPedi01AfterScroll load the items of the chosen consignment.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modeloPedi01->IrParaLinha(linha); };
    m_modeloMovi01 = std::make_unique<TDataSetModel>(&cdsMovi01);
    DBGrid4->Modelo(m_modeloMovi01.get());
    DBGrid4->AoMudarLinha = [this](int linha) { m_modeloMovi01->IrParaLinha(linha); };
    DBGrid2->Modelo(m_modeloMovi01.get());
    DBGrid2->AoMudarLinha = [this](int linha) { m_modeloMovi01->IrParaLinha(linha); };
    cdsPedi01.AfterScroll = [this](TDataSet& d) { cdsPedi01AfterScroll(d); };
    cdsPedi01.BeforePost = [this](TDataSet& d) { cdsPedi01BeforePost(d); };
    // BeforePost is the single point where a changed item row is checked and summed, whether the
    // change came from typing, from a mark or from a product code.
    cdsMovi01.BeforePost = [this](TDataSet& d) { cdsMovi01BeforePost(d); };

    // ---- look and state at creation
    // Over the top of the list: the search fields stay readable.
    vMsgScreenDialogs = new core::TMsgScreenDialogs(lista, core::MsgDlgATop);
    // The legend is painted from the shapes' brushes, so it has to come after their colours are
    // set.
    core::DesenhaLegenda(imgLegDevolvido, 1, 14, 14, shpLegDevolvido);
    core::DesenhaLegenda(imgLegPendente, 1, 14, 14, shpLegPendente);
    // The combo items, aCampos and aTam are filled in step and share one index. That index is also
    // the value of TConsignadoChave, which Filtro and the line below depend on.
    for (const TConsignadoChaveDef& k : ConsignadoPesquisa_Chaves()) {
        cbxOpcoes->Items().Add(k.Rotulo);
        aCampos.push_back(k.Coluna);
        aTam.push_back(k.Tamanho);
    }
    cbxOpcoes->ItemIndex(int(TConsignadoChave::Cliente));
    // The limit is set by hand because the combo's OnChange is not attached yet, so
    // cbxOpcoesChange did not run for the initial key.
    Procura->MaxLength(aTam[size_t(TConsignadoChave::Cliente)]);
    for (TControl* c : std::vector<TControl*>{dbPedi01Pedido, dbPedi01Data, dbPedi01Clie01Nome, dbPedi01Bruto,
                                              dbPedi01Desconto, dbPedi01Liquido, edtSomaQtdade, edtSomaTotal,
                                              edtSomaQtdadeDevolvido, edtSomaTotalDevolvido, edtSomaQtdadeSol,
                                              edtSomaTotalSol})
        core::EstadoCampo(c, false, 0);
    for (TPanel* p : {pnlFiltro, PnlFiltroData, Panel2})
        p->Color(TColor(0xFFFBF0));
    cbMarcarTodas->Color(DBGrid2->FixedColor());
    cbFiltroData->Checked(true);
    // With this box ticked and the returned one left clear, the first search asks for pending
    // consignments only.
    cbConsStatusPendente->Checked(true);
    cbFiltroDataIntevaloTipo->ItemIndex(0);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { GeralKeyPress(s, k); };
    // These controls switch KeyPreview as focus enters and leaves them; see GeralEnter for why the
    // grids and the product box need it off.
    for (TWinControl* c : std::vector<TWinControl*>{DBGrid1, DBGrid2, edProduto, Procura, cbxOpcoes, Data1, Data2}) {
        c->OnEnter = [this](TObject* s) { GeralEnter(s); };
        c->OnExit = [this](TObject* s) { GeralExit(s); };
    }
    for (TWinControl* c : std::vector<TWinControl*>{DBGrid1, DBGrid2, Procura, edProduto})
        c->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    // edProduto is left out on purpose: its key presses go to edProdutoKeyPress, which gives '*'
    // and Enter their own meaning.
    for (TWinControl* c : std::vector<TWinControl*>{DBGrid1, DBGrid2, Procura}) {
        c->OnKeyPress = [this](TObject* s, Char& k) { GeralKeyPress(s, k); };
    }
    // Replaces the OnExit that the loop above gave to Data1, so it must come after that loop and
    // must call GeralExit itself; otherwise leaving the field would no longer restore KeyPreview.
    Data1->OnExit = [this](TObject* s) {
        Data1Exit(s);
        GeralExit(s);
    };
    cbxOpcoes->OnChange = [this](TObject* s) { cbxOpcoesChange(s); };
    cbFiltroData->OnClick = [this](TObject* s) { cbFiltroDataClick(s); };
    cbFiltroDataIntevaloTipo->OnChange = [this](TObject* s) { cbFiltroDataIntevaloTipoChange(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid2->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid2, c); };
    DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblClick(s); };
    DBGrid1->OnCoresCelula = [this](TObject* s, int l, TColumn* c, TGridDrawState e, TColor& fundo, TColor& fonte) {
        DBGrid1DrawColumnCell(s, l, c, e, fundo, fonte);
    };
    DBGrid4->OnCoresCelula = [this](TObject* s, int l, TColumn* c, TGridDrawState e, TColor& fundo, TColor& fonte) {
        DBGrid4DrawColumnCell(s, l, c, e, fundo, fonte);
    };
    // White marks the only column that accepts typing, and the button colour marks the others as
    // fixed.
    DBGrid2->OnCoresCelula = [](TObject*, int, TColumn* c, TGridDrawState, TColor& fundo, TColor&) {
        fundo = c && c->FieldName() == "QtdadeDevolvido" ? clWhite : clBtnFace;
    };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    BtnConsulta->OnClick = [this](TObject* s) { BtnConsultaClick(s); };
    btnMovi01OK->OnClick = [this](TObject* s) { btnMovi01OKClick(s); };
    btnMovi01Cancelar->OnClick = [this](TObject* s) { btnMovi01CancelarClick(s); };
    cdsPedi01.EmptyTable();
    ConsignadoLimpar();
}

// Frees the message banner through FormDestroy, then clears the global pointer only if it refers
// to this very object, so destroying a second instance does not drop the reference to the first.
TFrmVendasConsignadoDelvol::~TFrmVendasConsignadoDelvol()
{
    FormDestroy(this);
    if (FrmVendasConsignadoDelvol == this)
        FrmVendasConsignadoDelvol = nullptr;
}

namespace {

const core::TCaixa cCaixa{500, 220};

// Gives null while the main data module does not exist. The callers test for it and leave before
// opening a query or a transaction.
TIBCConnection* Conexao()
{
    return shell::DMMaster ? &shell::DMMaster->IBServer : nullptr;
}

// Does nothing for a null, hidden or disabled control, so callers may ask for focus without
// knowing which page is showing.
void Focar(TWinControl* c)
{
    if (c && c->CanFocus())
        c->SetFocus();
}

std::string Qt(double v)
{
    return core::FormataFloatCasas(0, v, true);
}

} // namespace

// ---------------------------------------------------------------- page 0: the search

TConsignadoFiltro TFrmVendasConsignadoDelvol::Filtro() const
{
    TConsignadoFiltro f;
    // ItemIndex is -1 when nothing is selected; max turns that into 0, so the cast yields the
    // first key and not a value outside the enumeration. The interval below is guarded in the same
    // way.
    f.Chave = TConsignadoChave(std::max(0, cbxOpcoes->ItemIndex()));
    f.Procura = Procura->Text();
    f.FiltroData = cbFiltroData->Checked();
    f.Intervalo = TConsignadoIntervalo(std::max(0, cbFiltroDataIntevaloTipo->ItemIndex()));
    f.Data1 = Data1->Date();
    f.Data2 = Data2->Date();
    f.Devolvido = cbConsStatusDevolvido->Checked();
    f.Pendente = cbConsStatusPendente->Checked();
    // Taken from the text and not from the index, because FormShow may write a store code that is
    // not in the list.
    f.Loja = ComboLOJA->Text();
    return f;
}

// Validates, clears the previous return, loads the headers and then the items of the first one.
// Validation comes before the clearing, so a refused filter leaves the earlier result on the
// screen.
void TFrmVendasConsignadoDelvol::Pesquisar()
{
    vMsgScreenDialogs->Close();
    const TConsignadoFiltro f = Filtro();
    switch (ConsignadoPesquisa_Validar(f)) {
    case TConsignadoFiltroErro::PedidoVazio:
        vMsgScreenDialogs->Show(core::msddtError, kConsignadoMsgPedidoVazio);
        Focar(Procura);
        return;
    case TConsignadoFiltroErro::DataInvertida:
        vMsgScreenDialogs->Show(core::msddtError, kConsignadoMsgDataInvertida);
        // If the user is already in the first date the focus stays there; otherwise it goes to the
        // second one.
        if (!Data1->Focused())
            Focar(Data2);
        return;
    case TConsignadoFiltroErro::Nenhum:
        break;
    }
    ConsignadoLimpar();
    TIBCConnection* conexao = Conexao();
    std::unique_ptr<TIBCQuery> q;
    if (!conexao || !core::Sql_QueryCriar(*conexao, q))
        return;
    // While this flag is up cdsPedi01AfterScroll returns at once. Without it, filling the table
    // could query the items of one consignment after another.
    vCarregando = true;
    cdsPedi01.DisableControls();
    try {
        cdsPedi01.EmptyTable();
        // When the query is not opened the table simply stays empty, and the method ends with the
        // same notice as a search without results.
        if (ConsignadoPesquisa_Abrir(*q, f))
            core::Vt_Carregar(*q, cdsPedi01, true);
    } catch (...) {
        // The flag and the controls are restored before the exception goes on; otherwise the list
        // would stay frozen and scrolling would no longer load items.
        vCarregando = false;
        cdsPedi01.EnableControls();
        throw;
    }
    cdsPedi01.First();
    // The items of the first row are asked for explicitly, since the flag still keeps the scroll
    // event from doing it.
    if (!cdsPedi01.IsEmpty())
        Movi01Carregar(cdsPedi01.FieldByName("Pedido").AsString());
    vCarregando = false;
    cdsPedi01.EnableControls();
    if (cdsPedi01.IsEmpty()) {
        vMsgScreenDialogs->Show(core::msddtWarning, kConsignadoMsgNadaEncontrado);
        Focar(Procura);
    } else {
        Focar(DBGrid1);
    }
}

// Shows the items of one order, querying only when they are not yet in memory. Loaded orders stay
// in cdsMovi01 and the filter picks one: going from order A to B and back to A costs two queries,
// not three. Returns true also when there is no header row, and false when the connection or query
// fails or the order has no items.
bool TFrmVendasConsignadoDelvol::Movi01Carregar(const std::string& pPedido)
{
    // Filtering has to come first: only then does the emptiness test below mean that this order
    // has no rows loaded, whatever other orders are in the table.
    core::Vt_Filtrar(cdsMovi01, "Pedido = " + core::Sql_Texto(pPedido));
    if (!cdsMovi01.IsEmpty() || cdsPedi01.IsEmpty())
        return true;
    TIBCConnection* conexao = Conexao();
    std::unique_ptr<TIBCQuery> q;
    if (!conexao || !core::Sql_QueryCriar(*conexao, q) || !ConsignadoItens_Abrir(*q, pPedido))
        return false;
    if (q->IsEmpty()) {
        core::Msg_InformacaoForm(this, kConsignadoMsgSemItens, cCaixa);
        Focar(Procura);
        return false;
    }
    for (q->First(); !q->Eof(); q->Next()) {
        core::Ds_RegistroAcrescentar(*q, cdsMovi01);
        // Each barcode becomes a row of its own carrying the item's CodProd and Numero, so an item
        // with three codes gives three rows. This table has no order column and is not filtered,
        // which is one reason btnOKClick clears everything before loading the chosen consignment.
        for (const std::string& c : ConsignadoItens_CodBarras(q->FieldByName("lkListCodBarra").AsString())) {
            cdsListCodBarra.Append();
            cdsListCodBarra.FieldByName("CodProd").AsString(q->FieldByName("CodProd").AsString());
            cdsListCodBarra.FieldByName("Numero").AsString(q->FieldByName("Numero").AsString());
            cdsListCodBarra.FieldByName("CodBarra").AsString(c);
            cdsListCodBarra.Post();
        }
    }
    cdsMovi01.First();
    cdsListCodBarra.First();
    return true;
}

void TFrmVendasConsignadoDelvol::cdsPedi01AfterScroll(TDataSet&)
{
    // Loads only for a real move by the user on the search page. During a load, with the controls
    // disabled or on the return page, a query here would be wasted or would change the filter
    // under the rows being worked on.
    if (vCarregando || cdsPedi01.ControlsDisabled() || cdsPedi01.IsEmpty() || Notebook1->PageIndex() != 0)
        return;
    Movi01Carregar(cdsPedi01.FieldByName("Pedido").AsString());
}

void TFrmVendasConsignadoDelvol::cdsPedi01BeforePost(TDataSet& d)
{
    d.FieldByName("lkClie01_CnpjCpf").AsString(core::FormataCnpjCpf(d.FieldByName("lkClie01_CnpjCpf").AsString()));
    // CodAces equal to "F" means returned, and any other value counts as pending. The same test
    // decides the colours, the refusal in btnOKClick and the flag passed when an item row is
    // posted.
    const bool devolvido = d.FieldByName("CodAces").AsString() == "F";
    // The status text is the caption of the matching filter box, so changing either caption also
    // changes what the list shows.
    d.FieldByName("lkStatus").AsString(devolvido ? cbConsStatusDevolvido->Caption() : cbConsStatusPendente->Caption());
}

// Resets everything about the return in progress: order numbers, multiplier, sums, items, barcodes
// and the list to sell. cdsPedi01 is left alone, so the search result survives and the user can go
// back to it. Code that needs vPedido afterwards must keep its own copy.
void TFrmVendasConsignadoDelvol::ConsignadoLimpar()
{
    vPedido.clear();
    vPedidoVenda.clear();
    QuantidadeDefinir(1, false);
    vSomaQtdade = vSomaQtdadeDevolvido = vSomaQtdadeSol = 0;
    vSomaTotal = vSomaTotalDevolvido = vSomaTotalSol = Currency();
    cdsListCodBarra.EmptyTable();
    // Drops the condition Movi01Carregar set for the last order, so the emptied table does not
    // carry it into the next consignment.
    cdsMovi01.Filtered(false);
    cdsMovi01.Filter("");
    cdsMovi01.EmptyTable();
    cdsMovi01Vender.EmptyTable();
    if (cbMarcarTodas) {
        // Disabling the controls here is a signal: changing Checked fires the box's click event,
        // and cbMarcarTodasClick returns at once when it finds them disabled. Elsewhere in the
        // form the same pairing keeps a cleared box from unmarking every row.
        cdsMovi01.DisableControls();
        cbMarcarTodas->Checked(false);
        cdsMovi01.EnableControls();
    }
    SomasMostrar();
}

void TFrmVendasConsignadoDelvol::cbxOpcoesChange(TObject*)
{
    const int i = std::max(0, cbxOpcoes->ItemIndex());
    // The text is dropped because it belonged to another key, and because a new MaxLength limits
    // typing but does not shorten text already there.
    Procura->Clear();
    Procura->MaxLength(aTam[size_t(i)]);
    Focar(Procura);
}

void TFrmVendasConsignadoDelvol::cbFiltroDataClick(TObject*)
{
    PnlFiltroData->Visible(cbFiltroData->Checked());
}

void TFrmVendasConsignadoDelvol::cbFiltroDataIntevaloTipoChange(TObject*)
{
    if (cbFiltroDataIntevaloTipo->ItemIndex() < 0)
        cbFiltroDataIntevaloTipo->ItemIndex(0);
    // Only the first interval type uses two dates. For the others Data2 is hidden but keeps its
    // value, and Filtro still passes it on.
    const bool entre = cbFiltroDataIntevaloTipo->ItemIndex() == 0;
    lblVendaAte->Visible(entre);
    Data2->Visible(entre);
}

void TFrmVendasConsignadoDelvol::Data1Exit(TObject*)
{
    // Pulls the end date up to the start date: leaving Data1 at 10/05 with Data2 at 01/05 makes
    // both 10/05. Lowering Data2 afterwards is not adjusted, and that case is reported by
    // Pesquisar as inverted dates.
    if (Data1->Date() > Data2->Date())
        Data2->Date(Data1->Date());
}

void TFrmVendasConsignadoDelvol::btnPesquisarClick(TObject*)
{
    Pesquisar();
}

// Opens the return of the current consignment, also on a double click or Enter in the list. A
// consignment already returned is refused, and if its items cannot be loaded the search page stays
// in view.
void TFrmVendasConsignadoDelvol::btnOKClick(TObject*)
{
    if (cdsPedi01.IsEmpty())
        return;
    if (cdsPedi01.FieldByName("CodAces").AsString() == "F") {
        core::Msg_InformacaoForm(this, "Esse consignado já foi devolvido!", core::cCaixaEstreita);
        return;
    }
    // While browsing, rows, barcodes and sums of several consignments may have gathered. Clearing
    // and loading again makes the second page start with this one alone.
    ConsignadoLimpar();
    if (!Movi01Carregar(cdsPedi01.FieldByName("Pedido").AsString()))
        return;
    Notebook1->PageIndex(1);
    // The header boxes receive a copy of the current row's values, written once on entry.
    dbPedi01Pedido->Text(cdsPedi01.FieldByName("Pedido").AsString());
    dbPedi01Data->Text(cdsPedi01.FieldByName("Data").AsString());
    dbPedi01Clie01Nome->Text(cdsPedi01.FieldByName("lkClie01_Nome").AsString());
    dbPedi01Bruto->Text(cdsPedi01.FieldByName("Bruto").AsCurrency().Formatar(2));
    dbPedi01Desconto->Text(cdsPedi01.FieldByName("Desconto").AsCurrency().Formatar(2));
    dbPedi01Liquido->Text(cdsPedi01.FieldByName("Liquido").AsCurrency().Formatar(2));
    // Called after the page change because it chooses the grid, and the control to focus, by the
    // page that is showing.
    Tamanho();
}

void TFrmVendasConsignadoDelvol::DBGrid1DrawColumnCell(TObject*, int Row, TColumn* Column, TGridDrawState,
                                                       TColor& Fundo, TColor& Fonte)
{
    Fundo = clWhite;
    Fonte = clBlack;
    // Only the narrow legend column is coloured; other columns and rows outside the table keep
    // white with black text.
    if (Row < 0 || Row >= cdsPedi01.RecordCount() || !Column || Column->FieldName() != "lkConfStatusLeg")
        return;
    // Reads the value by row number, since painting covers rows other than the current one and
    // moving the cursor to reach them would fire AfterScroll.
    const bool devolvido = cdsPedi01.ValorNaLinha(Row, cdsPedi01.FieldByName("CodAces").Index()).AsString() == "F";
    Fundo = devolvido ? shpLegDevolvido->Brush().Color() : shpLegPendente->Brush().Color();
}

void TFrmVendasConsignadoDelvol::DBGrid4DrawColumnCell(TObject*, int, TColumn* Column, TGridDrawState,
                                                       TColor& Fundo, TColor& Fonte)
{
    Fundo = clWhite;
    Fonte = clBlack;
    if (!Column || (Column->FieldName() != "ConsQtdadeDevolvido" && Column->FieldName() != "ConsQtdadeSol") ||
        cdsPedi01.IsEmpty())
        return;
    // The items shown are the current consignment's: its status colours their quantities.
    Fundo = cdsPedi01.FieldByName("CodAces").AsString() == "F" ? shpLegDevolvido->Brush().Color()
                                                               : shpLegPendente->Brush().Color();
}

void TFrmVendasConsignadoDelvol::DBGrid1DblClick(TObject* s)
{
    btnOKClick(s);
}

void TFrmVendasConsignadoDelvol::btnCancelarClick(TObject*)
{
    ConsignadoLimpar();
    ModalResult(mrCancel);
}

void TFrmVendasConsignadoDelvol::btnImprimirClick(TObject*)
{
    if (cdsPedi01.IsEmpty())
        return;
    ConsignadoDeclaracaoReimprimir(this, cdsPedi01.FieldByName("Pedido").AsString());
}

// Prints the declaration of an order again. The customer, discount and net value come from the
// current row of cdsPedi01 and only the items depend on pPedido, so pPedido has to be the order of
// that row, as btnImprimirClick passes it.
bool TFrmVendasConsignadoDelvol::ConsignadoDeclaracaoReimprimir(TForm* pChamadoPeloForm, const std::string& pPedido)
{
    if (cdsPedi01.IsEmpty() || !Movi01Carregar(pPedido))
        return false;
    TDataSet& p = cdsPedi01;
    TConsignadoDeclaracao d;
    d.Reimpressao = true;
    d.Colunas = dcRapido;
    d.Cliente = {p.FieldByName("lkClie01_Nome").AsString(),   p.FieldByName("lkClie01_CnpjCpf").AsString(),
                 p.FieldByName("lkClie01_Ende").AsString(),   p.FieldByName("lkClie01_Bairro").AsString(),
                 p.FieldByName("lkClie01_Cidade").AsString(), p.FieldByName("lkClie01_UF").AsString(),
                 p.FieldByName("lkClie01_Tele").AsString()};
    // Movi01Carregar has just left cdsMovi01 filtered to this order, so rows of other consignments
    // loaded earlier stay out of the declaration.
    d.Itens = ConsignadoDeclaracao_ItensDaTabela(cdsMovi01);
    d.Desconto = p.FieldByName("Desconto").AsCurrency();
    d.Liquido = p.FieldByName("Liquido").AsCurrency();
    d.Pedido = pPedido;
    d.Vendedor = p.FieldByName("lkVend01Nome").AsString();
    return ConsignadoDeclaracao_Imprimir(pChamadoPeloForm,
                                         ConsignadoDeclaracao_Linhas(d, Declaracao_Largura()));
}

void TFrmVendasConsignadoDelvol::btnCloseClick(TObject*)
{
    // The request passes through FormCloseQuery, so on the second page this button goes back to
    // the search and on the first it closes the form.
    Close();
}

// ---------------------------------------------------------------- life cycle and keys

void TFrmVendasConsignadoDelvol::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {});
    // The default dates and store are set on the first showing and again whenever no search result
    // is kept. With a result in the list, the dates that produced it are preserved.
    if (vPrimeiraVez || cdsPedi01.IsEmpty()) {
        vPrimeiraVez = false;
        // The session's date takes precedence; the computer's date is used only while the
        // session's is zero.
        const TDateTime hoje = shell::vDataHoje ? shell::vDataHoje : Date();
        const TDataPartes d = DecodeDate(hoje);
        // The first day of the previous month, with January going back to December of the year
        // before: 15/05/2024 gives 01/04/2024 and 15/01/2024 gives 01/12/2023.
        Data1->Date(d.mes == 1 ? EncodeDate(d.ano - 1, 12, 1) : EncodeDate(d.ano, d.mes - 1, 1));
        Data2->Date(hoje);
        ComboLOJA->ItemIndex(ComboLOJA->Items().IndexOf(shell::vCfg_LOJA));
        // A store outside the list is written as text, so Filtro still receives the configured
        // code. The box is then disabled, so the user cannot search another store.
        if (ComboLOJA->ItemIndex() < 0)
            ComboLOJA->Text(shell::vCfg_LOJA);
        ComboLOJA->Enabled(false);
    }
    // Brings the visible date fields into line with the check box and the interval, since the
    // constructor set both before their events existed.
    cbFiltroDataClick(cbFiltroData);
    cbFiltroDataIntevaloTipoChange(cbFiltroDataIntevaloTipo);
    Notebook1->PageIndex(0);
    Tamanho();
    ConsignadoLimpar();
    // The header list may survive from an earlier showing while its items were just cleared, so
    // the current row's items are loaded again.
    if (!cdsPedi01.IsEmpty() && !Movi01Carregar(cdsPedi01.FieldByName("Pedido").AsString()))
        return;
    vMsgScreenDialogs->Close();
    Focar(Procura);
}

// Fits the form to the grid of the page in view, so it must run after each page change. It also
// places the focus, on the search text or on the product code.
void TFrmVendasConsignadoDelvol::Tamanho()
{
    // Follows the calling form only when that one is taller than 300: a caller of 700 gives 698,
    // and without a suitable caller the form keeps its present height.
    vHeightMax = vChamadoPeloForm && vChamadoPeloForm->Height() > 300 ? vChamadoPeloForm->Height() - 2 : Height();
    vWidthMax = Screen ? Screen->Width() - 2 : Width();
    TDBGrid* grade = Notebook1->PageIndex() == 0 ? DBGrid1 : DBGrid2;
    Height(vHeightMax);
    // The width is that of the columns plus 60, limited to the screen. If the columns measure 935,
    // the form asks for 995; a screen 1366 wide allows up to 1364, so 995 stands.
    ClientWidth(std::min(core::DBGrid_LarguraColunas(grade) + 60, vWidthMax));
    if (Notebook1->PageIndex() == 0) {
        core::PainelBotoesInterno(pnlPesquisaRodape, pnlPesquisaBotoes, {btnCancelar, btnOK, btnImprimir});
        Focar(Procura);
    } else {
        Focar(edProduto);
    }
}

void TFrmVendasConsignadoDelvol::FormCloseQuery(TObject*, bool& CanClose)
{
    // On the second page any close that is not a confirmation becomes a step back to the search.
    // Escape, the X and Cancel therefore need no code of their own for it, and only mrOk lets the
    // form close from here.
    if (Notebook1->PageIndex() == 1 && ModalResult() != mrOk) {
        CanClose = false;
        ConsignadoLimpar();
        Notebook1->PageIndex(0);
        // The cursor of cdsPedi01 has not moved, so no scroll event will refill the items that
        // were just cleared; they are loaded here.
        if (!cdsPedi01.IsEmpty())
            Movi01Carregar(cdsPedi01.FieldByName("Pedido").AsString());
        Tamanho();
    }
}

void TFrmVendasConsignadoDelvol::FormClose(TObject*, TCloseAction&)
{
    vMsgScreenDialogs->Close();
}

void TFrmVendasConsignadoDelvol::FormDestroy(TObject*)
{
    delete vMsgScreenDialogs;
    // The null lets GeralKeyDown test whether the banner still exists, and makes a second call
    // harmless.
    vMsgScreenDialogs = nullptr;
}

void TFrmVendasConsignadoDelvol::GeralEnter(TObject* Sender)
{
    // With KeyPreview on, the form's handlers get each key first and with the form as Sender. The
    // grids and the product box need to be recognised as Sender, or to handle the key themselves,
    // so preview is off while they have the focus.
    KeyPreview(!(Sender == DBGrid1 || Sender == DBGrid2 || Sender == edProduto));
}

void TFrmVendasConsignadoDelvol::GeralExit(TObject*)
{
    KeyPreview(true);
}

void TFrmVendasConsignadoDelvol::GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    // In a data grid Ctrl+Delete removes the current record. The key is swallowed so that a
    // consignment or one of its items cannot vanish from the table that way.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl) && (Sender == DBGrid1 || Sender == DBGrid2)) {
        Key = 0;
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        // On the return page this does not leave the form: FormCloseQuery turns it into a step
        // back to the search.
        ModalResult(mrCancel);
        return;
    }
    // Any other key dismisses the notice as the user resumes typing. Enter is left to Pesquisar,
    // which closes the notice itself before searching.
    if (Key != VK_RETURN && vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
}

void TFrmVendasConsignadoDelvol::GeralKeyPress(TObject* Sender, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        if (Sender == Procura) {
            // The key is cleared before acting, here and in the branches below, so that the
            // control does not process the same Enter or space again.
            Key = core::TECLA_NULA;
            Pesquisar();
        } else if (Sender == DBGrid1) {
            Key = core::TECLA_NULA;
            btnOKClick(btnOK);
        } else if (Sender == DBGrid2) {
            Key = core::TECLA_NULA;
            // Enter confirms the quantity being typed. A refusal raises EAbort from
            // cdsMovi01BeforePost after the user has been told why, so it is swallowed here and
            // the focus stays in the grid.
            if (cdsMovi01.State() == dsEdit)
                try {
                    cdsMovi01.Post();
                } catch (const EAbort&) {
                }
        }
    } else if (Key == u' ' && Sender == DBGrid2) {
        Key = core::TECLA_NULA;
        DBGrid2DblClick(DBGrid2);
    }
}

// ---------------------------------------------------------------- page 1: the return

void TFrmVendasConsignadoDelvol::cdsMovi01BeforePost(TDataSet& d)
{
    // Works on a copy of the sums, so a refused row leaves the form's totals as they were; they
    // are copied back only after the row is accepted. The values are positional: three quantities,
    // then three amounts, each as consigned, returned and sold.
    TConsignadoSomas s{vSomaQtdade, vSomaQtdadeDevolvido, vSomaQtdadeSol, vSomaTotal, vSomaTotalDevolvido,
                       vSomaTotalSol};
    const bool devolvido = !cdsPedi01.IsEmpty() && cdsPedi01.FieldByName("CodAces").AsString() == "F";
    try {
        ConsignadoLinha_Completar(d, devolvido, s);
    } catch (const EConsignadoRecusa& e) {
        // The row keeps its previous value.
        const int i = d.FieldByName("QtdadeDevolvido").Index();
        d.ValorCampo(i, d.ValorOriginal(i));
        core::Msg_InformacaoForm(this, e.what(), cCaixa);
        FocarDevolver();
        // Raising EAbort from BeforePost stops the Post. Callers that must go on, such as
        // GeralKeyPress and btnMovi01OKClick, catch it.
        throw EAbort();
    }
    vSomaQtdade = s.Qtdade;
    vSomaQtdadeDevolvido = s.QtdadeDevolvido;
    vSomaQtdadeSol = s.QtdadeSol;
    vSomaTotal = s.Total;
    vSomaTotalDevolvido = s.TotalDevolvido;
    vSomaTotalSol = s.TotalSol;
    SomasMostrar();
}

void TFrmVendasConsignadoDelvol::SomasMostrar()
{
    // One box stands for all six, as the constructor creates them in the same loop; before that
    // there is nowhere to show the sums.
    if (!edtSomaQtdade)
        return;
    edtSomaQtdade->Text(Qt(vSomaQtdade));
    edtSomaQtdadeDevolvido->Text(Qt(vSomaQtdadeDevolvido));
    edtSomaQtdadeSol->Text(Qt(vSomaQtdadeSol));
    edtSomaTotal->Text(vSomaTotal.Formatar(2));
    edtSomaTotalDevolvido->Text(vSomaTotalDevolvido.Formatar(2));
    edtSomaTotalSol->Text(vSomaTotalSol.Formatar(2));
}

// Looks for the column by field name and not by a fixed position, so a change in the order of the
// columns does not send the focus to the wrong one.
void TFrmVendasConsignadoDelvol::FocarDevolver()
{
    for (int i = 0; i < DBGrid2->Columns().Count(); ++i)
        if (DBGrid2->Columns().Items(i)->FieldName() == "QtdadeDevolvido")
            DBGrid2->SelectedIndex(i);
    Focar(DBGrid2);
}

// Marking means returning the whole quantity: for a row with 5 consigned it writes 5, and
// unmarking writes 0. Only QtdadeDevolvido is written, and Post hands the rest of the row and the
// sums to cdsMovi01BeforePost.
void TFrmVendasConsignadoDelvol::MarcarLinha(bool pMarcar)
{
    if (cdsMovi01.IsEmpty())
        return;
    cdsMovi01.Edit();
    cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat(pMarcar ? cdsMovi01.FieldByName("Qtdade").AsFloat() : 0);
    cdsMovi01.Post();
}

void TFrmVendasConsignadoDelvol::DBGrid2DblClick(TObject*)
{
    if (cdsMovi01.IsEmpty())
        return;
    // A quantity still being typed is discarded, so the mark is decided from the row as last
    // posted.
    if (cdsMovi01.State() != dsBrowse)
        cdsMovi01.Cancel();
    const bool marcar = !cdsMovi01.FieldByName("Checar").AsBoolean();
    MarcarLinha(marcar);
    // Once one row is unmarked the box for all no longer holds, so it is cleared with the controls
    // disabled to keep its click from unmarking the other rows. Marking the last free row does not
    // tick it.
    if (!marcar) {
        cdsMovi01.DisableControls();
        cbMarcarTodas->Checked(false);
        cdsMovi01.EnableControls();
    }
}

void TFrmVendasConsignadoDelvol::cbMarcarTodasClick(TObject*)
{
    // Also the exit for changes made by code, which disable the controls before touching the box.
    if (cdsMovi01.ControlsDisabled() || cdsMovi01.IsEmpty())
        return;
    core::TCursorEspera espera;
    cdsMovi01.DisableControls();
    if (cdsMovi01.State() != dsBrowse)
        cdsMovi01.Cancel();
    const int marca = cdsMovi01.GetBookmark();
    // The filter on cdsMovi01 limits the loop to the open consignment. Each row is posted
    // separately, so the sums follow row by row, and the bookmark afterwards puts the user back on
    // the row they were on.
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
        MarcarLinha(cbMarcarTodas->Checked());
    cdsMovi01.GotoBookmark(marca);
    cdsMovi01.EnableControls();
}

// Sets the multiplier for the next product code and shows it, so 3 appears as "X 3". The product
// text is cleared only on request, because after a refusal the user should still see what was
// typed.
void TFrmVendasConsignadoDelvol::QuantidadeDefinir(double pQuantidade, bool pLimparProduto)
{
    Quantidade = pQuantidade;
    if (lblQt)
        lblQt->Caption("X " + core::FloatParaTexto(pQuantidade));
    if (pLimparProduto && edProduto)
        edProduto->Clear();
}

void TFrmVendasConsignadoDelvol::edProdutoKeyPress(TObject*, Char& Key)
{
    // The text before the asterisk becomes the multiplier: typing 3* and then a code returns three
    // units of that product. A text that is not accepted puts the multiplier back to 1 and stays
    // in the box.
    if (Key == u'*') {
        Key = core::TECLA_NULA;
        double fator = 1;
        std::string mensagem;
        if (!ConsignadoFator_Ler(edProduto->Text(), shell::vCfg_QTD_FRACIONADA, fator, mensagem)) {
            QuantidadeDefinir(1, false);
            core::Msg_InformacaoForm(this, mensagem, cCaixa);
            Focar(edProduto);
            return;
        }
        QuantidadeDefinir(fator, true);
        return;
    }
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Trim(edProduto->Text()).empty()) {
        // Enter on an empty box opens the product search. If the user leaves it without choosing,
        // the box is still empty and nothing is processed.
        BtnConsultaClick(BtnConsulta);
        if (Trim(edProduto->Text()).empty())
            return;
    }
    CodigoProcessar();
}

void TFrmVendasConsignadoDelvol::CodigoProcessar()
{
    // The box is disabled while a code is processed, so that further typing or a second scan does
    // not mix with it.
    edProduto->Enabled(false);
    // Its destructor enables the box on every way out, an exception included. Enabling comes
    // before the focus because Focar skips a disabled control.
    struct TReabilitar {
        TFrmVendasConsignadoDelvol& f;
        ~TReabilitar()
        {
            f.edProduto->Enabled(true);
            Focar(f.edProduto);
        }
    } reabilitar{*this};
    std::string codigo = edProduto->Text();
    std::string mensagem;
    bool ok = false;
    // Translating the typed text needs both data modules. Without them it is treated as a code
    // that was not found, and no row is touched.
    if (shell::DMMaster && cadastros::DmMasterProd01Qtda01)
        ok = ConsignadoCodigo_Ajustar(codigo, *cadastros::DmMasterProd01Qtda01, cdsListCodBarra,
                                      shell::DMMaster->Qry_Consulta, mensagem);
    else
        mensagem = kConsignadoMsgCodBarraNaoEncontrado;
    if (ok) {
        // An edit left open in the grid is dropped before the code changes the rows, so the code
        // is applied to posted values.
        if (cdsMovi01.State() != dsBrowse)
            cdsMovi01.Cancel();
        ok = ConsignadoCodigo_Devolver(cdsMovi01, codigo, Quantidade, mensagem);
    }
    // The multiplier serves one code only and returns to 1 whether or not the code was accepted.
    // The text is cleared on success alone, so a refused code remains to be corrected.
    QuantidadeDefinir(1, ok);
    if (!ok && !mensagem.empty())
        core::Msg_InformacaoForm(this, mensagem, cCaixa);
}

void TFrmVendasConsignadoDelvol::BtnConsultaClick(TObject*)
{
    std::string codigo;
    // When no product is chosen the box is left as it was, which is how edProdutoKeyPress notices
    // that the search was abandoned.
    if (vendas::PesquisaDeProdutos_Escolher(this, codigo))
        edProduto->Text(codigo);
}

void TFrmVendasConsignadoDelvol::VenderListaMontar()
{
    ConsignadoVender_Montar(cdsMovi01, cdsMovi01Vender);
}

// Confirms the return, with two outcomes. If some goods stay with the customer, only the list to
// sell is built and the form closes with mrOk, without writing to the database. If everything came
// back, the consignment is settled here.
void TFrmVendasConsignadoDelvol::btnMovi01OKClick(TObject*)
{
    // A quantity still being edited must be posted first, otherwise the sums tested below would
    // not include it. If the row is refused, the confirmation stops.
    if (cdsMovi01.State() != dsBrowse) {
        try {
            cdsMovi01.Post();
        } catch (const EAbort&) {
            return;
        }
    }
    if (cdsPedi01.IsEmpty())
        return;
    // From here on vPedido names the consignment being settled; Acerto and ConsignadoConcluirFim
    // read it.
    vPedido = cdsPedi01.FieldByName("Pedido").AsString();
    const TConsignadoSomas s{vSomaQtdade, vSomaQtdadeDevolvido, vSomaQtdadeSol, vSomaTotal, vSomaTotalDevolvido,
                             vSomaTotalSol};
    if (!ConsignadoTudoDevolvido(s)) {
        VenderListaMontar();
        ModalResult(mrOk);
        return;
    }
    // Everything came back: settled here, in a transaction of its own.
    TIBCConnection* conexao = Conexao();
    if (!conexao)
        return;
    // A separate copy for the steps after the transaction, since ConsignadoLimpar empties vPedido;
    // it is put back before finishing.
    const std::string pedido = vPedido;
    bool gravado = false;
    {
        // The braces end the transaction object before the check below uses the connection again.
        core::TTransacaoEscopo t(*conexao);
        if (!t.Iniciada())
            return;
        // The sale number is empty because nothing was sold. A failure leaves at once, with the
        // form still open on the items.
        if (!ConsignadoConcluirSalvar(t.Query(), ""))
            return;
        // The return's NF-e reads the settled consignment.
        if (shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe)
            t.Reter();
        // Printing comes before Confirmar, so when it does not succeed the method leaves without
        // reaching the confirmation.
        if (!ConsignadoConcluirImprimir(this))
            return;
        gravado = t.Confirmar();
    }
    // When the confirmation does not report success, the database itself is asked whether the
    // consignment is recorded as returned. Only if it is not does the method give up; otherwise it
    // finishes as usual.
    if (!gravado && !ConsignadoDevolvido(*conexao, pedido))
        return;
    vPedido = pedido;
    ConsignadoConcluirFim();
    ModalResult(mrOk);
}

void TFrmVendasConsignadoDelvol::btnMovi01CancelarClick(TObject*)
{
    // The close request takes the cashier back to the search, marks discarded (FormCloseQuery).
    Close();
}
// ==== settlement (ConsignadoVendaConfirmCds, ConsignadoConcluirSalvar, ConsignadoConcluirImprimir,
// ConsignadoConcluirFim): kept in this block.

TConsignadoAcerto TFrmVendasConsignadoDelvol::Acerto()
{
    // Built anew for each step from the form's present order numbers and tables, so vPedido must
    // be set before it is called and the tables must not have been cleared.
    return TConsignadoAcerto({vPedido, vPedidoVenda, cdsPedi01, cdsMovi01, cdsMovi01Vender});
}

// Hands the items of the sale's receipt to the settlement, with pAcertarAsInconsistencias passed
// on unchanged. The form argument is not used, and the result is true once VendaConfirmar returns.
bool TFrmVendasConsignadoDelvol::ConsignadoVendaConfirmCds(TForm*, const vendas::TCupomFiscal& pVendasItem,
                                                           bool pAcertarAsInconsistencias)
{
    Acerto().VendaConfirmar(ConsignadoAcerto_ItensDoCupom(pVendasItem), pAcertarAsInconsistencias, shell::vDataHoje);
    return true;
}

// Saves through the caller's query and does not confirm anything: the transaction stays in the
// caller's hands. A missing header is reported here, while Falhou returns false without a message
// from this method.
bool TFrmVendasConsignadoDelvol::ConsignadoConcluirSalvar(TIBCQuery& pQuery, const std::string& pPedidoVenda)
{
    switch (Acerto().Salvar(pQuery, pPedidoVenda, shell::vDataHoje, shell::vCodUsr)) {
    case TConsignadoSalvar::Salvo:
        return true;
    case TConsignadoSalvar::SemCabecalho:
        core::Msg_InformacaoForm(this, "Cabecalho não foi encontrado", core::cCaixaPadrao);
        return false;
    case TConsignadoSalvar::Falhou:
        break;
    }
    return false;
}

// Prints the proof of the return. True means that the settlement may go on, which includes the
// cases with nothing to print; false makes btnMovi01OKClick stop before confirming.
bool TFrmVendasConsignadoDelvol::ConsignadoConcluirImprimir(TForm* pChamadoPeloForm)
{
    TConsignadoAcerto acerto = Acerto();
    // Nothing is issued for a consignment that is no longer pending or when no quantity came back.
    if (!acerto.Pendente() || acerto.QtdadeDevolvida() <= 0)
        return true;
    // The NF-e takes the place of the receipt: its result is returned directly and the printers
    // below are not used.
    if (shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe)
        return ConsignadoAcerto_NFeEmitir(pChamadoPeloForm, vPedido,
                                          cdsPedi01.IsEmpty() ? std::string() : cdsPedi01.FieldByName("CodForn").AsString());

    const std::vector<std::string> linhas = ConsignadoAcerto_ReciboLinhas(
        acerto.Recibo(shell::vDataHoje, Time()), ConsignadoAcerto_ReciboLargura());
    if (shell::vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir)
        return true;
    // "S" sends the receipt to the fiscal printer and "N" to the text printer, the latter only
    // with a drive configured. Any other combination ends as true without printing.
    if (shell::vCfg_POSSUI_IF == "S")
        return fiscal::Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, 1);
    if (shell::vCfg_POSSUI_IF == "N" && shell::vCfg_NFePrint_Drive != 0) {
        // Prints again until the user confirms that the receipt came out. A failed print leaves
        // the loop with false and does not ask.
        do {
            if (!fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, linhas, 3, false, 1))
                return false;
        } while (!core::Msg_ConfirmacaoImpresso(pChamadoPeloForm, "Foi impresso comprovante?", core::cCaixaMedia));
    }
    return true;
}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirFim()
{
    // An empty vPedido means that no settlement is open, so a further call does nothing and still
    // succeeds.
    if (vPedido.empty())
        return true;
    // Fim has to run before the clearing, which empties vPedido and the item tables that Acerto is
    // built from.
    Acerto().Fim();
    ConsignadoLimpar();
    return true;
}

// ==== end of the settlement block

} // namespace fechamento
