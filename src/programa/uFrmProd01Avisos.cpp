// uFrmProd01Avisos.cpp
#include "programa/uFrmProd01Avisos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaNumeros.h"
#include "core/uBibliotecaImagens.h"
#include "shell/uRegistro.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "programa/uFrmPrincipal.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QWidget>
#include <cmath>

namespace shell {

namespace {

// The price fields of a product and the change count of each.
const std::pair<const char*, const char*> cCamposPreco[] = {
    {"Venda", "lkAdGeralTexto_QtVenda"},
    {"Promocao", "lkAdGeralTexto_QtPromocao"},
    {"IniProm", "lkAdGeralTexto_QtIniProm"},
    {"FimProm", "lkAdGeralTexto_QtFimProm"},
};

// Gives fields the titles the user reads. It must run before the grids are built, because Coluna
// copies DisplayLabel into the column title at that moment.
void Rotulos(TVirtualTable& t, const std::vector<std::pair<std::string, std::string>>& rotulos)
{
    for (const auto& [campo, rotulo] : rotulos)
        t.FieldByName(campo).DisplayLabel(rotulo);
}

// The audit key holds "CODPROD='" before the product code: the code is characters 10 to 14.
const char* const cSqlPrecos =
    "select p.CodProd, p.Descr, p.Refe, p.Venda, p.Promocao, p.IniProm, p.FimProm,\r\n"
    "       a.lkAdGeralTexto_Data, a.lkCodigoUsuario, a.lkNomeUsuario,\r\n"
    "       a.lkAdGeralTexto_QtVenda, a.lkAdGeralTexto_QtPromocao, a.lkAdGeralTexto_QtIniProm,\r\n"
    "       a.lkAdGeralTexto_QtFimProm, a.lkAdGeralTexto_QtTotal\r\n"
    "from (select substring(ad.Nome_ChaveAndValue from 10 for 5) as CodProd,\r\n"
    "             max(ad.Data) as lkAdGeralTexto_Data,\r\n"
    "             ad.Cod_Usr as lkCodigoUsuario, u.Nome as lkNomeUsuario,\r\n"
    "             sum(case when ad.Nome_Campo = 'VENDA' then 1 else 0 end) as lkAdGeralTexto_QtVenda,\r\n"
    "             sum(case when ad.Nome_Campo = 'PROMOCAO' then 1 else 0 end) as lkAdGeralTexto_QtPromocao,\r\n"
    "             sum(case when ad.Nome_Campo = 'INIPROM' then 1 else 0 end) as lkAdGeralTexto_QtIniProm,\r\n"
    "             sum(case when ad.Nome_Campo = 'FIMPROM' then 1 else 0 end) as lkAdGeralTexto_QtFimProm,\r\n"
    "             count(*) as lkAdGeralTexto_QtTotal\r\n"
    "      from AD_GERAL_TEXTO ad\r\n"
    "           left join USUARIO u on (u.Codigo = ad.Cod_Usr)\r\n"
    "      where (ad.Data >= :DATA)\r\n"
    "        and (ad.Nome_Tabela = 'PROD01')\r\n"
    "        and (ad.Nome_Campo in ('VENDA', 'PROMOCAO', 'INIPROM', 'FIMPROM'))\r\n"
    "      group by ad.Nome_ChaveAndValue, ad.Cod_Usr, u.Nome) a\r\n"
    "     join PROD01 p on (p.CodProd = a.CodProd)\r\n"
    "order by a.lkAdGeralTexto_Data, p.Descr, p.Refe, p.CodProd";

// Transfers out (type 3) not yet confirmed (FONE empty) whose destination (CONDICAO) is the store.
const char* const cSqlTransferencias =
    "select p.Pedido, p.Data, n.Numero as lkNota01_Numero,\r\n"
    "       p.Loja, lo.Descloja as lkLoja01Origem_Descloja,\r\n"
    "       p.Condicao, ld.Descloja as lkLoja01Destino_Descloja,\r\n"
    "       t.VlTotal, p.Operador\r\n"
    "from (select p.Pedido, sum(m.Qtdade * m.Preco) as VlTotal\r\n"
    "      from PEDI01 p\r\n"
    "           join MOVI01 m on (m.Pedido = p.Pedido) and (m.Tipo = '3')\r\n"
    "      where (p.Tipo = '3')\r\n"
    "        and (p.Fone is null)\r\n"
    "        and (p.Data <= :DATA)\r\n"
    "        and (p.Condicao = :LOJA)\r\n"
    "      group by p.Pedido) t\r\n"
    "     join PEDI01 p on (p.Pedido = t.Pedido)\r\n"
    "     left join NOTA01 n on (n.Pedido = p.Pedido)\r\n"
    "     left join LOJA01 lo on (lo.CodLoja = p.Loja)\r\n"
    "     left join LOJA01 ld on (ld.CodLoja = p.Condicao)\r\n"
    "order by p.Data, n.Numero nulls last, p.Pedido";

// Runs one query and appends each row to destino, adding one to the notice of tela for every row.
// It does not empty destino, so a caller that reloads must do that first. The result is the number
// of rows; 0 also stands for no data module or a query that did not open, so the two cases look
// the same to the caller.
int Carregar(const char* sql, const core::TSqlParametros& parametros, TVirtualTable& destino,
             TVirtualTable& avisos, TFrmProd01AvisosTela tela)
{
    std::unique_ptr<TIBCQuery> q;
    // The order of the tests matters: DMMaster is checked before its connection is used, and the
    // query must exist before it is opened.
    if (!DMMaster || !core::Sql_QueryCriar(DMMaster->IBServer, q) || !core::Sql_Abrir(*q, sql, parametros, true))
        return 0;
    int linhas = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        core::Ds_RegistroAcrescentar(*q, destino);
        // Counting inside the loop means that a query without rows creates no notice at all.
        // Avisos_PaginaInicial depends on this, since it decides by the number of notices.
        Avisos_Contar(avisos, tela);
        ++linhas;
    }
    q->Close();
    // The appends leave the table on its last row; the board is to start at the first.
    destino.First();
    return linhas;
}

// Adds a column for a field of ds and returns it, so that the caller can go on to set its
// alignment. The title is taken once, here; a label changed later does not reach it.
TColumn* Coluna(TDBGrid* grade, TDataSet& ds, const std::string& campo, int largura)
{
    TColumn* c = grade->Columns().Add();
    c->FieldName(campo);
    c->Title().Caption(ds.FieldByName(campo).DisplayLabel());
    c->Width(largura);
    return c;
}

// Makes a read-only grid that fills its parent and selects whole rows. The parent owns it, so
// nobody deletes it by hand.
TDBGrid* Grade(TWinControl* pai, const std::string& nome)
{
    auto* g = new TDBGrid(pai);
    g->Parent(pai);
    g->Name(nome);
    g->Align(alClient);
    g->ReadOnly(true);
    g->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    // Nothing is ever deleted from a board.
    core::DBGrid_TeclasDeEscolha(g, nullptr);
    return g;
}

} // namespace

// The same text serves as the description of a notice in the list and as the caption of the form
// while that page is open.
std::string Avisos_Titulo(TFrmProd01AvisosTela pTela)
{
    switch (pTela) {
    case TpPrincipal: return "Quadro de avisos";
    case TpAtzPreco: return "Alterações de preços";
    case TpPedi01Tipo3EmAberto: return "Transferências em aberto para confirmação";
    default: return "Tela não selecionada";
    }
}

// Builds the three memory tables and their labels. Closing them and clearing the field definitions
// first allows a second call on the same tables. The field names equal the column names of the two
// queries, so a column renamed in the SQL must be renamed here, in the grids and in cCamposPreco
// too.
void Avisos_CriarTabelas(TVirtualTable& pAvisos, TVirtualTable& pPrecos, TVirtualTable& pTransferencias)
{
    for (TVirtualTable* t : {&pAvisos, &pPrecos, &pTransferencias}) {
        t->Close();
        t->FieldDefs().Clear();
    }
    pAvisos.AddField("Id", ftInteger);
    pAvisos.AddField("Descricao", ftString, 60);
    pAvisos.AddField("Qt", ftInteger);
    pAvisos.CreateDataSet();
    Rotulos(pAvisos, {{"Descricao", "Descrição"}, {"Qt", "Quantidade"}});

    pPrecos.AddField("CodProd", ftString, 5);
    pPrecos.AddField("Descr", ftString, 80);
    pPrecos.AddField("Refe", ftString, 30);
    pPrecos.AddField("Venda", ftCurrency);
    pPrecos.AddField("Promocao", ftCurrency);
    pPrecos.AddField("IniProm", ftDate);
    pPrecos.AddField("FimProm", ftDate);
    pPrecos.AddField("lkAdGeralTexto_Data", ftDateTime);
    // The count fields come from cCamposPreco, the list that also drives their grid columns, the
    // cell colours and the hiding during the export. A price field added there needs its own field
    // here and its count in the query.
    for (const auto& [preco, contagem] : cCamposPreco)
        pPrecos.AddField(contagem, ftInteger);
    pPrecos.AddField("lkNomeUsuario", ftString, 50);
    pPrecos.CreateDataSet();
    Rotulos(pPrecos, {{"CodProd", "Código"},
                      {"Descr", "Produto"},
                      {"Refe", "Referência"},
                      {"Venda", "P.venda"},
                      {"Promocao", "P.promoção"},
                      {"IniProm", "Inicio Prom."},
                      {"FimProm", "Final Prom."},
                      {"lkAdGeralTexto_Data", "Ultima alteração"},
                      {"lkNomeUsuario", "Usuário"}});
    for (const char* dinheiro : {"Venda", "Promocao"})
        pPrecos.FieldByName(dinheiro).DisplayFormat(",0.00");

    pTransferencias.AddField("Pedido", ftString, 10);
    pTransferencias.AddField("Data", ftDate);
    pTransferencias.AddField("lkNota01_Numero", ftString, 9);
    pTransferencias.AddField("Loja", ftString, 2);
    pTransferencias.AddField("lkLoja01Origem_Descloja", ftString, 60);
    pTransferencias.AddField("Condicao", ftString, 2);
    pTransferencias.AddField("lkLoja01Destino_Descloja", ftString, 60);
    pTransferencias.AddField("VlTotal", ftCurrency);
    pTransferencias.CreateDataSet();
    Rotulos(pTransferencias, {{"lkNota01_Numero", "NF"},
                              {"lkLoja01Origem_Descloja", "Loja de origem"},
                              {"lkLoja01Destino_Descloja", "Loja de destino"},
                              {"VlTotal", "Total"}});
    pTransferencias.FieldByName("VlTotal").DisplayFormat(",0.00");
}

// Reads a number of days from a module parameter. pPadrao is used only when the parameter cannot
// be read; a text that is read but is no integer gives 0, not pPadrao.
int Avisos_DiasDoParametro(const std::string& pModulo, int pPadrao)
{
    std::string valor;
    if (!core::Acesso_Param01Modulo(pModulo, valor))
        return pPadrao;
    // The value may carry decimals, which an integer conversion does not take: "15,00" becomes
    // "15" and gives 15.
    for (size_t p; (p = valor.find(",00")) != std::string::npos;)
        valor.erase(p, 3);
    return core::StrParaInteiroPadrao(valor, 0);
}

// Keeps one record per kind of notice, found by Id. The first call appends it with Qt 0 and later
// calls edit it; both paths then share the increment and the Post. Three price rows thus give one
// record whose Qt goes 1, 2, 3. The table stays on the record just counted.
void Avisos_Contar(TVirtualTable& pAvisos, TFrmProd01AvisosTela pTela)
{
    if (pAvisos.Locate("Id", TValor(int(pTela)))) {
        pAvisos.Edit();
    } else {
        pAvisos.Append();
        pAvisos.FieldByName("Id").AsInteger(pTela);
        pAvisos.FieldByName("Descricao").AsString(Avisos_Titulo(pTela));
        pAvisos.FieldByName("Qt").AsInteger(0);
    }
    pAvisos.FieldByName("Qt").AsInteger(pAvisos.FieldByName("Qt").AsInteger() + 1);
    pAvisos.Post();
}

// Loads the price changes made from pDias days ago until now. The floor drops the time of day, so
// with pDias 1 the limit is yesterday at midnight, and with 0 it is today at midnight. The query
// groups by product and user, so a product changed by two users gives two rows and counts twice.
int Avisos_CarregarPrecos(TVirtualTable& pPrecos, TVirtualTable& pAvisos, int pDias)
{
    return Carregar(cSqlPrecos, {{"DATA", TValor::Data(std::floor(vDataHoje) - pDias)}}, pPrecos, pAvisos,
                    TpAtzPreco);
}

// Here the days work the other way round from the prices: only transfers dated pDias days ago or
// earlier are loaded. With 2 days, on the 10th, one dated the 8th appears and one dated the 9th
// does not yet. The destination must be this station's store.
int Avisos_CarregarTransferencias(TVirtualTable& pTransferencias, TVirtualTable& pAvisos, int pDias)
{
    return Carregar(cSqlTransferencias,
                    {{"DATA", TValor::Data(std::floor(vDataHoje) - pDias)}, {"LOJA", TValor(vCfg_LOJA)}},
                    pTransferencias, pAvisos, TpPedi01Tipo3EmAberto);
}

// Chooses the first page by the number of kinds of notice, not by their quantities. None gives
// TpNda, on which FormShow closes the board; a single kind opens its own page directly; two or
// more open the list.
TFrmProd01AvisosTela Avisos_PaginaInicial(TVirtualTable& pAvisos)
{
    switch (pAvisos.RecordCount()) {
    case 0: return TpNda;
    case 1:
        pAvisos.First();
        return TFrmProd01AvisosTela(pAvisos.FieldByName("Id").AsInteger());
    default: return TpPrincipal;
    }
}

// Gives the background of a cell in the price grid. A price column is coloured when its count in
// the same row is above zero and white otherwise; a column that is not in cCamposPreco keeps
// pPadrao. With lkAdGeralTexto_QtVenda 2 and lkAdGeralTexto_QtPromocao 0, only the Venda cell of
// the two is marked.
TColor Avisos_CorPreco(TDataSet& pPrecos, int pLinha, const std::string& pCampo, TColor pPadrao)
{
    for (const auto& [preco, contagem] : cCamposPreco) {
        if (UpperCase(pCampo) != UpperCase(preco))
            continue;
        TField* f = pPrecos.FindField(contagem);
        // pLinha comes from the drawing and may lie outside the table, for instance when it is
        // empty, so it is checked before the value is read.
        if (!f || pLinha < 0 || pLinha >= pPrecos.RecordCount())
            return clWhite;
        // The value is read by row number because the row being drawn is seldom the current
        // record, and moving the record while drawing would disturb the selection.
        return pPrecos.ValorNaLinha(pLinha, f->Index()).AsInteger() > 0 ? cAvisos_CorAlteracao : clWhite;
    }
    return pPadrao;
}

// ---- the board

TFrmProd01Avisos::TFrmProd01Avisos(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProd01Avisos");
    Caption("Quadro de avisos");
    KeyPreview(true);
    // The tables come first: the columns made below read their labels, and the models are built on
    // them.
    Avisos_CriarTabelas(cdsProd01Aviso, cdsProdi01PrecoAlteracao, cdsPedi01Tipo3EmAberto);

    Moldura.Montar(this, {.AlturaTitulo = 30, .AlturaBotoes = 40, .PainelDoForm = false,
                          .LegendaCentralizada = false, .LarguraLegenda = 380, .ArrastaSoBotaoEsquerdo = true,
                          .DentroDaTela = true, .NomeTitulo = "pnlTitulo", .NomeLegenda = "lblTitulo"});
    // The buttons below need pnlBotoes as their parent, so the frame must be mounted and its parts
    // taken before them.
    std::tie(std::ignore, pnlTitulo, lblTitulo, pnlBotoes) = Moldura.Partes();
    btnSair = core::Controle_NaTela<TBitBtn>(pnlBotoes, 300, 6, 90, 28);
    btnSair->Caption("&Sair");
    btnExcel = core::Controle_NaTela<TBitBtn>(pnlBotoes, 180, 6, 110, 28);
    btnExcel->Caption("&Exportar p/ Excel");
    btnExcel->Visible(false);

    PageControl1 = core::Controle_NaTela<TPageControl>(this, 0, 30, 400, 240);
    PageControl1->Align(alClient);
    tsAvisos = new TTabSheet(PageControl1);
    tsPrecos = new TTabSheet(PageControl1);
    tsTransferencias = new TTabSheet(PageControl1);
    for (TTabSheet* t : {tsAvisos, tsPrecos, tsTransferencias}) {
        t->PageControl(PageControl1);
        // The tabs are hidden because the user does not choose a page by tab; MostrarTela changes
        // it together with the size, the caption and the Excel button.
        t->TabVisible(false);
    }

    DBGrid1 = Grade(tsAvisos, "DBGrid1");
    DBGrid1->Hint("Dê um duplo click no item para acessá-lo");
    DBGrid1->ShowHint(true);
    Coluna(DBGrid1, cdsProd01Aviso, "Descricao", 330);
    Coluna(DBGrid1, cdsProd01Aviso, "Qt", 70);

    lblPrecos = core::Controle_NaTela<TLabel>(tsPrecos, 8, 4, 300, 18);
    lblPrecos->Align(alTop);
    lblPrecos->Caption("Atualização de Preços");
    pnlLegenda = core::Controle_NaTela<TPanel>(tsPrecos, 0, 0, 100, 20);
    pnlLegenda->Align(alBottom);
    pnlLegenda->Caption("Alteração");
    pnlLegenda->Color(cAvisos_CorAlteracao);
    DBGrid2 = Grade(tsPrecos, "DBGrid2");
    TDataSet& p = cdsProdi01PrecoAlteracao;
    Coluna(DBGrid2, p, "CodProd", 50);
    Coluna(DBGrid2, p, "Descr", 250);
    Coluna(DBGrid2, p, "Refe", 100);
    Coluna(DBGrid2, p, "Venda", 70)->Alignment(taRightJustify);
    Coluna(DBGrid2, p, "Promocao", 70)->Alignment(taRightJustify);
    Coluna(DBGrid2, p, "IniProm", 75);
    Coluna(DBGrid2, p, "FimProm", 75);
    Coluna(DBGrid2, p, "lkAdGeralTexto_Data", 120);
    Coluna(DBGrid2, p, "lkNomeUsuario", 120);
    for (const auto& [preco, contagem] : cCamposPreco)
        Coluna(DBGrid2, p, contagem, 40);
    // The current Fundo is passed as the default, so columns that are not prices keep the colour
    // the grid had chosen.
    DBGrid2->OnCoresCelula = [this](TObject*, int Row, TColumn* Column, TGridDrawState, TColor& Fundo, TColor&) {
        if (Column)
            Fundo = Avisos_CorPreco(cdsProdi01PrecoAlteracao, Row, Column->FieldName(), Fundo);
    };

    lblTransferencias = core::Controle_NaTela<TLabel>(tsTransferencias, 8, 4, 300, 18);
    lblTransferencias->Align(alTop);
    lblTransferencias->Caption("Transferências pendêntes para aceitarem");
    DBGrid3 = Grade(tsTransferencias, "DBGrid3");
    TDataSet& t = cdsPedi01Tipo3EmAberto;
    Coluna(DBGrid3, t, "Pedido", 80);
    Coluna(DBGrid3, t, "Data", 75);
    Coluna(DBGrid3, t, "lkNota01_Numero", 70);
    Coluna(DBGrid3, t, "Loja", 35);
    Coluna(DBGrid3, t, "lkLoja01Origem_Descloja", 180);
    Coluna(DBGrid3, t, "Condicao", 35);
    Coluna(DBGrid3, t, "lkLoja01Destino_Descloja", 180);
    Coluna(DBGrid3, t, "VlTotal", 90)->Alignment(taRightJustify);

    m_modeloAvisos = std::make_unique<TDataSetModel>(&cdsProd01Aviso);
    m_modeloPrecos = std::make_unique<TDataSetModel>(&cdsProdi01PrecoAlteracao);
    m_modeloTransferencias = std::make_unique<TDataSetModel>(&cdsPedi01Tipo3EmAberto);
    DBGrid1->Modelo(m_modeloAvisos.get());
    DBGrid2->Modelo(m_modeloPrecos.get());
    DBGrid3->Modelo(m_modeloTransferencias.get());
    for (TDBGrid* g : {DBGrid1, DBGrid2, DBGrid3}) {
        TDataSetModel* m = static_cast<TDataSetModel*>(g->Modelo());
        // Moving in the grid moves the record of the table too. AbrirAvisoAtual needs this, as it
        // reads the Id of the current record. The lambda keeps a plain pointer to a model that the
        // form owns.
        g->AoMudarLinha = [m](int linha) { m->IrParaLinha(linha); };
    }
    DBGrid1->OnDblClick = [this](TObject*) { AbrirAvisoAtual(); };
    // The handler already on the grid is kept and called first; a plain assignment would lose the
    // key handling that Grade had set up.
    auto ctrlDelete = DBGrid1->OnKeyDown;
    DBGrid1->OnKeyDown = [this, ctrlDelete](TObject* s, Word& Key, TShiftState Shift) {
        ctrlDelete(s, Key, Shift);
        if (Key == VK_RETURN) {
            // Clearing the key marks Enter as used, so nothing else acts on it.
            Key = 0;
            AbrirAvisoAtual();
        }
    };
    DBGrid2->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid2, c); };
    DBGrid3->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid3, c); };

    btnSair->OnClick = [this](TObject*) { Close(); };
    btnExcel->OnClick = [this](TObject* s) { btnExcelClick(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// The models are members and are destroyed before the base class, which still holds the grids.
// Detaching them here keeps a grid from reaching a model that no longer exists.
TFrmProd01Avisos::~TFrmProd01Avisos()
{
    for (TDBGrid* g : {DBGrid1, DBGrid2, DBGrid3})
        g->Modelo(nullptr);
}

// Does nothing when both parameters are off, so no form is created in vain. The form has no owner;
// the unique_ptr frees it after the modal call returns.
void TFrmProd01Avisos::Abrir(TForm* pChamadoPeloForm, TFrmProd01Avisos_Modo)
{
    if (!vPar_Prod01AlteraPrecoRecent && !vPar_Pedi01Tipo3EmAberto)
        return;
    std::unique_ptr<TFrmProd01Avisos> f(NovoForm<TFrmProd01Avisos>(nullptr));
    core::MostraModal(pChamadoPeloForm, f.get(), true);
}

// Sets the limits the detail pages use as their size, reads the days and applies the look. On a
// screen of 1024 by 768 the limits are 1004 and 580, and a wider or taller screen does not raise
// them.
void TFrmProd01Avisos::FormCreate(TObject*)
{
    const int altura = Screen->Height(), largura = Screen->Width();
    vHeightMax = (altura > 767 ? 600 : altura) - 20;
    vWidthMax = (largura > 1023 ? 1024 : largura) - 20;
    // The days are read once per form; a reload after confirming transfers uses the same value.
    // The defaults are 1 day for prices and 2 for transfers.
    vDiasAlteraPreco = Avisos_DiasDoParametro("Prod01AlteraPrecoRecentNDias", 1);
    vTmpPedi01Tipo3EmAbertoNDias = Avisos_DiasDoParametro("Pedi01Tipo3EmAbertoNDias", 2);
    core::FormModerno(this);
    core::Panel_SemBordas({pnlTitulo, pnlBotoes, pnlLegenda});
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnExcel, core::TDovrNameImagem::EXCEL);
    }
    PageControl1->ActivePage(tsAvisos);
}

// Rebuilds the board from the database. All three tables are emptied first because the loaders
// append and Avisos_Contar adds to what it finds; otherwise a second call would double rows and
// quantities. A parameter that is off leaves its table empty and creates no notice.
void TFrmProd01Avisos::CarregarAvisos()
{
    cdsProd01Aviso.DisableControls();
    cdsProd01Aviso.EmptyTable();
    cdsProdi01PrecoAlteracao.EmptyTable();
    cdsPedi01Tipo3EmAberto.EmptyTable();
    if (vPar_Prod01AlteraPrecoRecent)
        Avisos_CarregarPrecos(cdsProdi01PrecoAlteracao, cdsProd01Aviso, vDiasAlteraPreco);
    if (vPar_Pedi01Tipo3EmAberto)
        Avisos_CarregarTransferencias(cdsPedi01Tipo3EmAberto, cdsProd01Aviso, vTmpPedi01Tipo3EmAbertoNDias);
    cdsProd01Aviso.First();
    cdsProd01Aviso.EnableControls();
}

void TFrmProd01Avisos::FormShow(TObject*)
{
    CarregarAvisos();
    const TFrmProd01AvisosTela primeira = Avisos_PaginaInicial(cdsProd01Aviso);
    if (primeira == TpNda) {
        // FormCloseQuery does not hold this back, as it refuses only when there is more than one
        // notice.
        Close();
        return;
    }
    MostrarTela(primeira);
    // A single transfer notice leads to the transfer control (or its page): the board has no more to say.
    if (primeira == TpPedi01Tipo3EmAberto) {
        // This page comes first only when it is the single notice, so FormCloseQuery lets the form
        // close here as well.
        Close();
        return;
    }
    BringToFront();
}

void TFrmProd01Avisos::Dimensionar(int largura, int altura)
{
    Width(largura);
    Height(altura);
}

// Fits the columns to the grid, keeping 40 pixels free. The columns are taken in list order, so
// the first gets most of the space and the next fill the rest. With a grid of 1000 and columns
// adding up to 805, Descr grows by 10 up to a total of 955, then Refe by 2 up to 959. The step
// must be above zero, or the first loop would not end.
void TFrmProd01Avisos::AjustarColunas(TDBGrid* grade, const std::vector<std::pair<std::string, int>>& colunas)
{
    const int alvo = grade->Width();
    for (const auto& [campo, passo] : colunas) {
        if (core::DBGrid_IndiceColuna(grade, campo) < 0)
            continue;
        while (core::DBGrid_LarguraColunas(grade) + 40 + passo <= alvo)
            core::DBGrid_DefineLarguraColuna(grade, campo, core::DBGrid_LarguraColuna(grade, campo) + passo);
        // When the columns are too wide they shrink instead, but none goes on shrinking once its
        // width is down to its step, so the total may still exceed the grid.
        while (core::DBGrid_LarguraColunas(grade) + 40 > alvo && core::DBGrid_LarguraColuna(grade, campo) > passo)
            core::DBGrid_DefineLarguraColuna(grade, campo, core::DBGrid_LarguraColuna(grade, campo) - passo);
    }
}

// The menu entry on the main form decides whether the transfer control can be opened from here.
// Without a main form the answer is no, and the board shows its own page.
bool TFrmProd01Avisos::MenuControleTransferenciaVisivel() const
{
    return frmPrincipal && frmPrincipal->Controledetransferncias1 && frmPrincipal->Controledetransferncias1->Visible();
}

// Changes page, size, caption and buttons together. The size is set before AjustarColunas, which
// measures the grid, and before the form is centred. The transfer page may hand over to another
// screen and return early, without reaching the caption and the centring at the end.
void TFrmProd01Avisos::MostrarTela(TFrmProd01AvisosTela pTela)
{
    btnExcel->Visible(false);
    // FormCloseQuery reads this to know whether closing should lead back to the list.
    vTipoTela = pTela;
    const int barra = pnlBotoes->Height() + pnlTitulo->Height();
    switch (pTela) {
    case TpAtzPreco:
        PageControl1->ActivePage(tsPrecos);
        cdsProdi01PrecoAlteracao.First();
        btnExcel->Visible(true);
        Dimensionar(vWidthMax, vHeightMax);
        AjustarColunas(DBGrid2, {{"Descr", 10}, {"Refe", 2}});
        break;
    case TpPedi01Tipo3EmAberto:
        if (MenuControleTransferenciaVisivel()) {
            PageControl1->ActivePage(tsAvisos);
            // A true result means the registered check dealt with the notice, so the page here is
            // not shown. On false the code goes on to the board's own transfer page.
            if (Registro().Verificar("ConfirmaTransf_Aviso", this)) {
                if (cdsProd01Aviso.RecordCount() > 1) {
                    // What was confirmed there leaves the board; what stays open comes back.
                    if (cdsProd01Aviso.Locate("Id", TValor(int(TpPedi01Tipo3EmAberto))))
                        cdsProd01Aviso.Delete();
                    // The notice was deleted and the table is emptied so that counting starts
                    // again: of 5 transfers with 2 confirmed, 3 are loaded and Qt is 3, where the
                    // old record would have gone to 8. If none is left, no notice is created
                    // again.
                    cdsPedi01Tipo3EmAberto.EmptyTable();
                    Avisos_CarregarTransferencias(cdsPedi01Tipo3EmAberto, cdsProd01Aviso,
                                                  vTmpPedi01Tipo3EmAbertoNDias);
                    cdsProd01Aviso.First();
                    // The call goes only one level deep, because the list page takes the default
                    // branch.
                    MostrarTela(TpPrincipal);
                }
                return;
            }
        }
        PageControl1->ActivePage(tsTransferencias);
        vTipoTela = TpPedi01Tipo3EmAberto;
        cdsPedi01Tipo3EmAberto.First();
        Dimensionar(vWidthMax, vHeightMax);
        AjustarColunas(DBGrid3, {{"lkLoja01Origem_Descloja", 5}, {"lkLoja01Destino_Descloja", 5}});
        break;
    default:
        PageControl1->ActivePage(tsAvisos);
        // The list is sized by its content, not by the screen limits: columns of 330 and 70 give a
        // width of 445, and bars of 30 and 40 give a height of 315.
        Dimensionar(core::DBGrid_LarguraColunas(DBGrid1) + 40 + 5, 220 + barra + 25);
        break;
    }
    Caption(Avisos_Titulo(pTela));
    Moldura.Barras({}, {btnSair, btnExcel});
    core::CentralizaFormNaTela(this);
}

// Opens the page of the selected notice, on a double click or Enter. The Id of a record is the
// enum value of its page, as Avisos_Contar stored it.
void TFrmProd01Avisos::AbrirAvisoAtual()
{
    if (cdsProd01Aviso.IsEmpty())
        return;
    MostrarTela(TFrmProd01AvisosTela(cdsProd01Aviso.FieldByName("Id").AsInteger()));
}

// With several notices, closing a detail page only goes back to the list, and a second close ends
// the board. With one notice there is no list worth returning to, so the form closes at once.
void TFrmProd01Avisos::FormCloseQuery(TObject*, bool& CanClose)
{
    if (vTipoTela != TpPrincipal && cdsProd01Aviso.RecordCount() > 1) {
        CanClose = false;
        MostrarTela(TpPrincipal);
    }
}

// KeyPreview lets the form see Escape before the grid does. It goes through Close, so
// FormCloseQuery applies and Escape on a detail page may only step back to the list.
void TFrmProd01Avisos::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
    }
}

void TFrmProd01Avisos::FormMoved(TObject*)
{
    Moldura.DentroDaTela();
}

void TFrmProd01Avisos::btnExcelClick(TObject*)
{
    // The destructor undoes every change on any way out, also when Excel does not open or an
    // exception passes. Drawing is released last, so the grid is redrawn only when its columns are
    // back.
    struct Restaurar {
        TFrmProd01Avisos& f;
        ~Restaurar()
        {
            for (const auto& [preco, contagem] : cCamposPreco)
                f.cdsProdi01PrecoAlteracao.FieldByName(contagem).Visible(true);
            f.btnExcel->Enabled(true);
            f.Enabled(true);
            if (f.Widget())
                f.Widget()->setUpdatesEnabled(true);
        }
    } restaurar{*this};
    Enabled(false);
    btnExcel->Enabled(false);
    // The hidden and shown columns are not drawn in between.
    if (Widget())
        Widget()->setUpdatesEnabled(false);
    // The counts serve only to colour the grid, so their fields are hidden while the table is
    // exported.
    for (const auto& [preco, contagem] : cCamposPreco)
        cdsProdi01PrecoAlteracao.FieldByName(contagem).Visible(false);
    // Excel is brought up only when it opened and the export succeeded; otherwise the method ends
    // and the guard restores the form.
    if (core::Excel_Abre() && core::Excel_ExportaVirtualTable(1, 1, cdsProdi01PrecoAlteracao, false, true))
        core::Excel_Mostra(true);
}

} // namespace shell
