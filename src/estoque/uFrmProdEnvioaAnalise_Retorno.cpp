// uFrmProdEnvioaAnalise_Retorno.cpp
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoConf.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoPrint.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

// Runs a two-page modal screen that searches the returns sent for analysis and lists them with
// their items. btnOKClick turns the filter controls into a query, copies the rows into
// cdsPedi01Enivio and calls MostrarTela, which swaps pages and resizes the form. Moving between
// orders triggers CarregarItens, which fills cdsMovi01 on demand and filters it to the current
// order. The lkRespValor field of the current row decides whether a click confirms, reverses or
// prints, and PintarPedidos takes colours and icons from the same field. vTela records the visible
// page, and Escape, Enter and closing behave according to it.
TFrmProdEnvioaAnalise_Retorno* FrmProdEnvioaAnalise_Retorno = nullptr;

// Used for both the list rows and the legend squares, so a colour changed here changes in both
// places.
TColor AnaliseRetorno_Cor(const std::string& pResposta)
{
    // TColor keeps blue in the high byte and red in the low one: 0xD5FFAA is red AA, green FF,
    // blue D5, a light green. Read the same way, 0x8080FF is a light red and 0xB9FFFF a light
    // yellow.
    if (pResposta == cAnaliseReparado)
        return TColor(0xD5FFAA);
    if (pResposta == cAnaliseSemReparo)
        return TColor(0x8080FF);
    if (pResposta == cAnaliseCredito)
        return TColor(0xB9FFFF);
    // An empty answer, meaning a waiting order, ends here, and so does any code not tested above.
    return clWhite;
}

namespace {

// These names are used both to create the notebook pages and to activate them in MostrarTela, so
// the two uses must stay the same text.
constexpr const char* cPaginaFiltro = "Filtro";
constexpr const char* cPaginaGrid = "RelGrid";

// Builds one of the boxes above the list that repeat the search values. They are read-only and out
// of the tab order because MostrarTela fills them from the filter page and nothing reads them
// back.
TEdit* CampoSoLeituraDaLista(TWinControl* pai, const char* nome, int x, int largura)
{
    auto* e = core::Controle_Nomeado<TEdit>(pai, nome, x, 5, largura, 24);
    e->ReadOnly(true);
    e->TabStop(false);
    return e;
}

// Trimming matters to the callers: a blank-padded order number compares equal to the plain one,
// and an answer made only of spaces counts as no answer.
std::string TextoDaLista(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo).AsString()); }

} // namespace

TFrmProdEnvioaAnalise_Retorno::TFrmProdEnvioaAnalise_Retorno(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProdEnvioaAnalise_Retorno");
    Caption("Produto Enviado para análise > Retorno");
    Position(poScreenCenter);
    KeyPreview(true);

    // The field names are the contract with the search query: btnOKClick copies a column only when
    // its name equals the upper-cased field name. A field without a matching column stays empty,
    // so renaming one here without the query silently loses its value.
    cdsPedi01Enivio.CriarComCampos({{"BtnInfRetorno", ftString, 10}, {"BtnImprimir", ftString, 10},
                                    {"Pedido", ftString, 10}, {"Data", ftDate}, {"Tipo", ftString, 1},
                                    {"CodForn", ftString, 6}, {"lkClie01Nome", ftString, 80},
                                    {"lkClie01CpfCnpj", ftString, 20}, {"lkClie01Tele", ftString, 20},
                                    {"Bruto", ftCurrency}, {"lkRespData", ftDate}, {"lkRespCodUsr", ftInteger},
                                    {"lkRespValor", ftString, 999}, {"Obs", ftString, 800}});
    // Holds the items of every order visited since the last search, not just the current one.
    // Pedido is therefore part of each row, and CarregarItens filters on it.
    cdsMovi01.CriarComCampos({{"Pedido", ftString, 10}, {"lkCodigo", ftString, 8}, {"CodProd", ftString, 5},
                              {"Numero", ftString, 3}, {"lkProd01Descr", ftString, 200},
                              {"lkProd01Refe", ftString, 30}, {"lkProd01CorNome", ftString, 60},
                              {"Qtdade", ftFloat}});
    cdsPedi01Enivio.FieldByName("Bruto").DisplayFormat(",0.00");

    Moldura.Montar(this, {.Largura = 464, .Altura = 220, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 438, 1, 23, 23);
    btnClose->Caption("X");
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 270, 4, 90);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 368, 4, 90);
    // Shares its position with btnCancelar, and the legend panel overlaps btnOK as well.
    // MostrarTela shows one set or the other according to the page, so these must not be made
    // visible together.
    btnRelGridSair = core::Controle_Botao(pnlBotoes, "btnRelGridSair", "&Sair", 368, 4, 90);
    pnlLegenda = core::Controle_Nomeado<TPanel>(pnlBotoes, "pnlLegenda", 4, 4, 360, 29);
    pnlLegenda->Caption("");
    // Creates one legend square with its label 18 pixels to the right and hands the shape back
    // through the reference. The fill colour is set later, in FormCreate.
    const auto quadrado = [this](TShape*& s, int x, const char* texto) {
        s = core::Controle_NaTela<TShape>(pnlLegenda, x, 8, 14, 14);
        core::Controle_Rotulo(pnlLegenda, texto, x + 18, 6, 90);
    };
    quadrado(shpReparado, 6, "Reparado");
    quadrado(shpCredito, 118, "Crédito gerado");
    quadrado(shpSemReparo, 240, "Sem reparo");

    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    Notebook1 = new TNotebook(this);
    Notebook1->Parent(conteudo);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    // Pages are cleared first so that the two added next get indexes 0 and 1, which the Page calls
    // below rely on.
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add(cPaginaFiltro);
    Notebook1->Pages().Add(cPaginaGrid);
    TPage* filtro = Notebook1->Page(0);
    TPage* grade = Notebook1->Page(1);

    pnlFiltro = core::Controle_Nomeado<TPanel>(filtro, "pnlFiltro", 0, 0, 460, 150);
    pnlFiltro->Caption("");
    core::Controle_Rotulo(pnlFiltro, "Período de", 10, 14, 76);
    Data1 = core::Controle_Nomeado<TDateEdit>(pnlFiltro, "Data1", 90, 10, 110, 24);
    core::Controle_Rotulo(pnlFiltro, " até ", 204, 14, 30);
    Data2 = core::Controle_Nomeado<TDateEdit>(pnlFiltro, "Data2", 238, 10, 110, 24);
    core::Controle_Rotulo(pnlFiltro, "Loja", 10, 48, 76);
    pnlLoja = core::Controle_Nomeado<TPanel>(pnlFiltro, "pnlLoja", 90, 44, 300, 24);
    pnlLoja->Caption("");
    LblLoja = core::Controle_Nomeado<TLabel>(pnlLoja, "LblLoja", 4, 3, 292, 18);
    // lbllojas and lblestoque are never shown: they only hold text describing the store choice.
    // The search itself takes its stores from vLojas.
    lbllojas = core::Controle_Nomeado<TLabel>(pnlFiltro, "lbllojas", 0, 0, 10, 10);
    lbllojas->Visible(false);
    lblestoque = core::Controle_Nomeado<TLabel>(pnlFiltro, "lblestoque", 0, 0, 10, 10);
    lblestoque->Visible(false);
    btn_FiltroLoja = core::Controle_Nomeado<TSpeedButton>(pnlFiltro, "btn_FiltroLoja", 396, 44, 26, 24);
    btn_FiltroLoja->Caption("+");
    btn_FiltroLoja->Hint("Escolher lojas");
    btn_FiltroLoja->ShowHint(true);
    btn_FiltroLojaApagar = core::Controle_Nomeado<TSpeedButton>(pnlFiltro, "btn_FiltroLojaApagar", 426, 44, 26, 24);
    btn_FiltroLojaApagar->Caption("-");
    btn_FiltroLojaApagar->Hint("Limpa Filtro");
    btn_FiltroLojaApagar->ShowHint(true);
    core::Controle_Rotulo(pnlFiltro, "Produto", 10, 82, 76);
    edCodProd = core::Controle_Nomeado<TEdit>(pnlFiltro, "edCodProd", 90, 78, 70, 24);
    edCodProd->CharCase(ecUpperCase);
    // Five characters is also the length edCodProdExit pads to and the width of the CodProd field.
    edCodProd->MaxLength(5);
    pnlProd = core::Controle_Nomeado<TPanel>(pnlFiltro, "pnlProd", 164, 78, 288, 24);
    pnlProd->Caption("");
    edtProd = core::Controle_Nomeado<TEdit>(pnlProd, "edtProd", 0, 0, 288, 24);
    edtProd->ReadOnly(true);
    edtProd->TabStop(false);
    rbResp_AguardandoResposta = core::Controle_Nomeado<TRadioButton>(pnlFiltro, "rbResp_AguardandoResposta", 90, 114,
                                                                     170, 22);
    rbResp_AguardandoResposta->Caption("Aguardando resposta");
    rbResp_Respondido = core::Controle_Nomeado<TRadioButton>(pnlFiltro, "rbResp_Respondido", 270, 114, 130, 22);
    rbResp_Respondido->Caption("Respondido");

    pnlGridFiltro = core::Controle_Nomeado<TPanel>(grade, "pnlGridFiltro", 0, 0, 900, 34);
    pnlGridFiltro->Align(alTop);
    pnlGridFiltro->Caption("");
    core::Controle_Rotulo(pnlGridFiltro, "Período de", 6, 9, 70);
    edtGridData1 = CampoSoLeituraDaLista(pnlGridFiltro, "edtGridData1", 78, 90);
    core::Controle_Rotulo(pnlGridFiltro, " até ", 170, 9, 30);
    edtGridData2 = CampoSoLeituraDaLista(pnlGridFiltro, "edtGridData2", 202, 90);
    core::Controle_Rotulo(pnlGridFiltro, "Loja", 300, 9, 34);
    edtGridLoja = CampoSoLeituraDaLista(pnlGridFiltro, "edtGridLoja", 336, 200);
    core::Controle_Rotulo(pnlGridFiltro, "Produto", 544, 9, 54);
    edtGridCodProd = CampoSoLeituraDaLista(pnlGridFiltro, "edtGridCodProd", 600, 60);
    edtGridProd = CampoSoLeituraDaLista(pnlGridFiltro, "edtGridProd", 664, 230);
    pnlItens = core::Controle_Nomeado<TPanel>(grade, "pnlItens", 0, 300, 900, 200);
    // The items panel keeps its 200 pixels at the bottom, while pnlPedidos, aligned to the client
    // area, takes whatever height MostrarTela leaves.
    pnlItens->Align(alBottom);
    pnlItens->Caption("");
    pnlItensTitulo = core::Controle_Nomeado<TPanel>(pnlItens, "pnlItensTitulo", 0, 0, 900, 22);
    pnlItensTitulo->Align(alTop);
    pnlItensTitulo->Caption("Itens do pedido");
    DBGrid2 = core::Controle_Nomeado<TDBGrid>(pnlItens, "DBGrid2", 0, 22, 900, 178);
    DBGrid2->Align(alClient);
    pnlPedidos = core::Controle_Nomeado<TPanel>(grade, "pnlPedidos", 0, 34, 900, 266);
    pnlPedidos->Align(alClient);
    pnlPedidos->Caption("");
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pnlPedidos, "DBGrid1", 0, 0, 900, 266);
    DBGrid1->Align(alClient);

    // The models point at the datasets and the grids point at the models. Both model members are
    // declared after the datasets in the class, so they are destroyed before the data they refer
    // to.
    m_pedidos = std::make_unique<TDataSetModel>(&cdsPedi01Enivio);
    DBGrid1->Modelo(m_pedidos.get());
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    // The first two columns have a blank title because they act as buttons: PintarPedidos draws
    // their icons and DBGrid1CellClick recognises them by field name. MostrarTela later hides
    // BtnInfRetorno or lkRespData when they do not apply.
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"BtnInfRetorno", " ", 24}, {"BtnImprimir", " ", 24}, {"Pedido", "Pedido", 80}, {"Data", "Data", 80},
             {"lkClie01Nome", "Cliente", 220}, {"lkClie01CpfCnpj", "CPF/CNPJ", 130}, {"lkClie01Tele", "Telefone", 110},
             {"Bruto", "Valor", 80}, {"lkRespData", "Data Conf.", 80}, {"Obs", "Observação", 250}})
        core::DBGrid_AdicionaColuna(DBGrid1, campo, titulo, largura, true);
    m_itens = std::make_unique<TDataSetModel>(&cdsMovi01);
    DBGrid2->Modelo(m_itens.get());
    DBGrid2->ReadOnly(true);
    DBGrid2->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"lkCodigo", "Código", 80}, {"lkProd01Descr", "Descrição", 300}, {"lkProd01Refe", "Referência", 130},
             {"lkProd01CorNome", "Cor", 130}, {"Qtdade", "Qt.", 60}})
        core::DBGrid_AdicionaColuna(DBGrid2, campo, titulo, largura, true);

    PopupMenu1 = new TPopupMenu(this);
    Menu_Alterar_Valor = new TMenuItem(PopupMenu1);
    Menu_Alterar_Valor->Caption("Alterar campo \"Valor\"");
    PopupMenu1->Items().Add(Menu_Alterar_Valor);
    DBGrid1->PopupMenu(PopupMenu1);

    // The handlers are attached last, after all the controls and grid models exist, since
    // FormCreate and the others use them without checking.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    btn_FiltroLoja->OnClick = [this](TObject* s) { btn_FiltroLojaClick(s); };
    btn_FiltroLojaApagar->OnClick = [this](TObject* s) { btn_FiltroLojaApagarClick(s); };
    edCodProd->OnExit = [this](TObject* s) { edCodProdExit(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnRelGridSair->OnClick = [this](TObject* s) { btnRelGridSairClick(s); };
    btnClose->OnClick = [this](TObject*) { Close(); };
    Menu_Alterar_Valor->OnClick = [this](TObject* s) { Menu_Alterar_ValorClick(s); };
    // Each move to another order refreshes the lower grid. btnOKClick takes this handler away
    // while it loads, otherwise every appended row could start an item query.
    cdsPedi01Enivio.AfterScroll = [this](TDataSet&) { CarregarItens(); };
    // The displayed code is joined just before the row is stored: product "00123" with number
    // "001" gives "00123001", which fills the 8 characters of lkCodigo. It overwrites anything the
    // copy loop put there.
    cdsMovi01.BeforePost = [](TDataSet& d) {
        d.FieldByName("lkCodigo").AsString(TextoDaLista(d, "CodProd") + TextoDaLista(d, "Numero"));
    };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid2->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid2, c); };
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        PintarPedidos(r, col, c, st);
    };
    // Enter on a cell does the same as clicking it, so the button columns also work from the
    // keyboard.
    DBGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_RETURN && !cdsPedi01Enivio.IsEmpty() && DBGrid1->SelectedColumn())
            DBGrid1CellClick(DBGrid1->SelectedColumn());
    };
}

// The model members are destroyed right after this body, while the base form still exists, so the
// grids must let go of them first. The scroll handler is dropped because it captures this form and
// would call CarregarItens during teardown.
TFrmProdEnvioaAnalise_Retorno::~TFrmProdEnvioaAnalise_Retorno()
{
    cdsPedi01Enivio.AfterScroll = nullptr;
    DBGrid1->Modelo(nullptr);
    DBGrid2->Modelo(nullptr);
    // The global is cleared only when it names this instance, so destroying another instance
    // leaves it alone.
    if (FrmProdEnvioaAnalise_Retorno == this)
        FrmProdEnvioaAnalise_Retorno = nullptr;
}

void TFrmProdEnvioaAnalise_Retorno::FormCreate(TObject*)
{
    rbResp_AguardandoResposta->Checked(true);
    // This default holds until Abrir applies its own value, so Abrir's assignment has to come
    // after FormCreate.
    vInfRetorno = true;
    core::EstadoCampoNoPainelAjusta(pnlProd, edtProd, false, true, 0);
    core::Panel_SemBordas({pnlFiltro, pnlLoja, pnlGridFiltro, pnlPedidos, pnlItens, pnlLegenda});
    // The squares ask the same function as the rows for their colour, so the legend cannot drift
    // from the list.
    shpReparado->Brush().Color(AnaliseRetorno_Cor(cAnaliseReparado));
    shpCredito->Brush().Color(AnaliseRetorno_Cor(cAnaliseCredito));
    shpSemReparo->Brush().Color(AnaliseRetorno_Cor(cAnaliseSemReparo));
    // The image library may be absent. The buttons then keep just their captions, and
    // PintarPedidos likewise draws its cells without icons.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnRelGridSair, core::TDovrNameImagem::SAIR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btn_FiltroLoja, core::TDovrNameImagem::FiltroConsAdd);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btn_FiltroLojaApagar,
                                                                core::TDovrNameImagem::FiltroConsLimpar);
    }
    for (TBitBtn* b : {btnOK, btnCancelar, btnRelGridSair})
        b->Flat(true);
    for (TSpeedButton* b : {btn_FiltroLoja, btn_FiltroLojaApagar})
        b->Flat(true);
}

void TFrmProdEnvioaAnalise_Retorno::FormShow(TObject*)
{
    core::PainelConteudoBranco(pnlLegenda);
    // The period starts on the first day of the month two months back: on 15 May it runs from 1
    // March to 15 May.
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(2, shell::vDataHoje)));
    Data2->Date(shell::vDataHoje);
    const std::string loja = shell::vCfg_LOJA;
    std::string descricao;
    try {
        descricao = AnaliseRetorno_LojaDescricao(core::SqlFD_ConexaoPrincipal(), loja);
    } catch (const std::exception&) {
        // Without the link the code alone names the store; the search reports the link itself.
    }
    LblLoja->Caption(Trim(loja + " " + descricao));
    // The store is kept in several forms that must change together: the visible description, the
    // two hidden texts and vLojas. For store "01", lblestoque becomes "Loja1".
    lbllojas->Caption("LOJA=" + core::Sql_Texto(loja));
    lblestoque->Caption("Loja" + core::TiraZerosEsquerda(loja));
    // An empty station store must give an empty list, not a list with one empty code, because only
    // the empty list means no store restriction.
    vLojas = loja.empty() ? std::vector<std::string>{} : std::vector<std::string>{loja};
    // With this module access the store buttons disappear, which leaves the search fixed on the
    // station's own store set just above.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        btn_FiltroLoja->Visible(false);
        btn_FiltroLojaApagar->Visible(false);
    }
    // Saved before MostrarTela is called, because MostrarTela builds both page titles from it.
    vFormCaption = Caption();
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    MostrarTela(TcdFiltro);
    if (Data1->CanFocus())
        Data1->SetFocus();
}

// The single place that changes page. It records vTela and then brings buttons, title, size and
// focus into line with it, so other methods should call it instead of activating a notebook page
// themselves.
void TFrmProdEnvioaAnalise_Retorno::MostrarTela(TFrmRelProd01Kardex_Tela pTela)
{
    vTela = pTela;
    const bool filtro = pTela == TcdFiltro;
    Notebook1->ActivePage(filtro ? cPaginaFiltro : cPaginaGrid);
    btnOK->Visible(filtro);
    btnCancelar->Visible(filtro);
    btnRelGridSair->Visible(!filtro);
    pnlLegenda->Visible(!filtro);
    if (filtro) {
        Caption(vFormCaption);
        // The form shrinks to exactly the filter panel and its bars: the width is 460 + 4 = 464,
        // the same as the frame was built with.
        ClientHeight(pnlCaption->Height() + pnlFiltro->Height() + pnlBotoes->Height() + 4);
        ClientWidth(pnlFiltro->Width() + 4);
        Moldura.Barras({btnClose}, {btnCancelar, btnOK});
    } else {
        // The suffix is added to the saved title and not to the current one, so repeated searches
        // do not pile up several bracketed texts.
        Caption(vFormCaption + " [" +
                (Respondido() ? rbResp_Respondido->Caption() : rbResp_AguardandoResposta->Caption()) + "]");
        edtGridData1->Text(core::Data_Texto(Data1->Date()));
        edtGridData2->Text(core::Data_Texto(Data2->Date()));
        edtGridLoja->Text(LblLoja->Caption());
        edtGridCodProd->Text(edCodProd->Text());
        edtGridProd->Text(edtProd->Text());
        // The columns are shown or hidden before the form width is worked out from them further
        // down. The answer date appears only for answered returns, and the menu that changes the
        // value only for waiting ones.
        core::DBGrid_MostraColuna(DBGrid1, "BtnInfRetorno", vInfRetorno);
        DBGrid1->Hint(vInfRetorno ? "Informa o  tipo de retorno" : "");
        DBGrid1->ShowHint(vInfRetorno);
        core::DBGrid_MostraColuna(DBGrid1, "lkRespData", Respondido());
        Menu_Alterar_Valor->Visible(!Respondido());
        vHeightMax = Application->MainForm() ? Application->MainForm()->Height() - 2 : Screen->Height() - 40;
        vWidthMax = Screen->Width() - 2;
        // The height follows the main form but never drops below 400. The width is the column
        // total plus 60, capped by the screen: a total of 1078 gives 1138, cut to 1022 on a screen
        // 1024 wide.
        Height(std::max(400, vHeightMax));
        Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
        Moldura.Barras({btnClose}, {btnRelGridSair});
        // The bar takes the new width only when the form is laid out again: the button goes to its right end now.
        btnRelGridSair->Left(ClientWidth() - btnRelGridSair->Width() - 10);
        btnRelGridSair->BringToFront();
    }
    lblPnlCaption->Caption(Caption());
    core::CentralizaFormNaTela(this);
    // Places the form 18 pixels above the centre, without letting its top edge leave the screen.
    Top(std::max(0, Top() - 18));
    if (!filtro && DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
        // Starts on the order number instead of the first column, which is a button: Enter acts on
        // the selected column and would otherwise open the answer dialog at once.
        core::DBGrid_SelecionaColuna(DBGrid1, "Pedido");
    }
}

bool TFrmProdEnvioaAnalise_Retorno::Respondido() const { return rbResp_Respondido->Checked(); }

// Takes a snapshot of the controls for AnaliseRetorno_Sql. An empty product text is passed on as
// it is, and the stores come from vLojas, not from the labels.
TAnaliseRetornoFiltro TFrmProdEnvioaAnalise_Retorno::Filtro() const
{
    TAnaliseRetornoFiltro f;
    f.Data1 = Data1->Date();
    f.Data2 = Data2->Date();
    f.Lojas = vLojas;
    f.CodProd = Trim(edCodProd->Text());
    f.Respondido = Respondido();
    return f;
}

void TFrmProdEnvioaAnalise_Retorno::btn_FiltroLojaClick(TObject*)
{
    cadastros::TLoja01Selecao s;
    // When the choice is cancelled, the previous stores stay as they were, labels included.
    if (!cadastros::BuscaEmpresa_Escolher(this, s))
        return;
    lbllojas->Caption(s.Selecao);
    LblLoja->Caption(s.Tipo);
    lblestoque->Caption(s.Estoque);
    vLojas = s.Codigos;
}

void TFrmProdEnvioaAnalise_Retorno::btn_FiltroLojaApagarClick(TObject*)
{
    lbllojas->Caption("");
    LblLoja->Caption("");
    lblestoque->Caption("");
    // Clearing the list widens the search to every store; it does not go back to the station's
    // store.
    vLojas.clear();
}

// Runs when the field loses focus and is also called directly by btnOKClick, which needs the
// result to stop the search. The focus handler ignores the result.
bool TFrmProdEnvioaAnalise_Retorno::edCodProdExit(TObject*)
{
    const std::string codigo = Trim(edCodProd->Text());
    if (codigo.empty()) {
        edtProd->Text("");
        return true;
    }
    // A short code is completed before the lookup: "123" becomes "00123", and the field shows the
    // completed form. Since the text is replaced, Filtro later reads the padded code.
    const std::string completo = core::ZerosEsquerda(codigo, 5);
    edCodProd->Text(completo);
    std::string descricao;
    if (AnaliseRetorno_Produto(core::SqlFD_ConexaoPrincipal(), completo, descricao)) {
        edtProd->Text(descricao);
        return true;
    }
    // The rejected code is cleared together with its description, so an unknown product never
    // remains as a search value. The message uses the copy in completo, because the field is
    // already empty by then.
    edCodProd->Text("");
    edtProd->Text("");
    core::Msg_InformacaoEFocar(edCodProd,
                               "O produto de código " + core::Sql_Texto(completo) + " não existe,\r\nverifique!",
                               core::cCaixaEstreita);
    return false;
}

void TFrmProdEnvioaAnalise_Retorno::btnOKClick(TObject*)
{
    // Enter in the product field calls this method without the focus leaving it, so the exit check
    // has not run yet and is made here. A product that does not exist ends the search with the
    // focus back on the field.
    if (edCodProd->Focused() && !edCodProdExit(edCodProd))
        return;
    // Equal dates are accepted as a one-day period. After the message the focus stays on the first
    // date if it was there; otherwise it goes to the second.
    if (Data1->Date() > Data2->Date()) {
        core::Msg_Informacao(cMsgAnalisePeriodo, core::cCaixaEstreita);
        if (!Data1->Focused() && Data2->CanFocus())
            Data2->SetFocus();
        return;
    }
    pnlFiltro->Enabled(false);
    // The scroll handler is set aside during the load so that appending rows does not run
    // CarregarItens for each one. A moved-from function has no guaranteed content, hence the
    // explicit nullptr on the next line.
    auto rolagem = std::move(cdsPedi01Enivio.AfterScroll);
    cdsPedi01Enivio.AfterScroll = nullptr;
    cdsPedi01Enivio.EmptyTable();
    cdsMovi01.Filtered(false);
    // Emptying the items as well discards those kept from the last search, so every order in the
    // new list reads its items afresh.
    cdsMovi01.EmptyTable();
    {
        core::TCursorEspera cursor;
        // AnaliseRetorno_Sql fills this parameter set while building the text, so the call must
        // come before the query is opened with both.
        core::TSqlParametros p;
        const std::string sql = AnaliseRetorno_Sql(Filtro(), p);
        core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
        if (core::SqlFD_Abrir(*q, sql, p, true)) {
            for (q->First(); !q->Eof(); q->Next()) {
                cdsPedi01Enivio.Append();
                // The copy goes by name, so the column order of the query does not matter and
                // extra columns are ignored.
                for (int i = 0; i < cdsPedi01Enivio.FieldCount(); ++i) {
                    TField& f = cdsPedi01Enivio.Fields(i);
                    if (TField* o = q->FindField(UpperCase(f.FieldName())))
                        f.Value(o->Value());
                }
                // The phone and the document are shown formatted whatever form they were stored in.
                TField& tele = cdsPedi01Enivio.FieldByName("lkClie01Tele");
                tele.AsString(core::FormataTelefone(Trim(tele.AsString()), false));
                TField& doc = cdsPedi01Enivio.FieldByName("lkClie01CpfCnpj");
                doc.AsString(core::FormataCnpjCpf(Trim(doc.AsString())));
                cdsPedi01Enivio.Post();
            }
            q->Close();
        }
    }
    cdsPedi01Enivio.AfterScroll = std::move(rolagem);
    pnlFiltro->Enabled(true);
    // With nothing found, the filter page stays open with its values, ready for another attempt.
    if (cdsPedi01Enivio.IsEmpty()) {
        core::Msg_Informacao(cMsgAnaliseSemDados, core::cCaixaPadrao);
        return;
    }
    cdsPedi01Enivio.First();
    // Called explicitly so the lower grid matches the first order without depending on First to
    // raise the scroll event. If it already did, the items are found in memory and the call
    // returns early.
    CarregarItens();
    MostrarTela(TcdRelGrid);
}

// Works as a cache over cdsMovi01: it first narrows the dataset to the current order and queries
// only when no row passes the filter. An order that has no items is therefore queried again at
// each visit.
void TFrmProdEnvioaAnalise_Retorno::CarregarItens()
{
    const std::string pedido = cdsPedi01Enivio.IsEmpty() ? "" : TextoDaLista(cdsPedi01Enivio, "Pedido");
    // The filter compares the value in code: an order number never becomes filter text.
    cdsMovi01.OnFilterRecord = [pedido](TDataSet& d) { return Trim(d.FieldByName("Pedido").AsString()) == pedido; };
    cdsMovi01.Filtered(true);
    // Must be tested after the filter is on, because IsEmpty then speaks of this order's rows and
    // not of the whole dataset.
    if (pedido.empty() || !cdsMovi01.IsEmpty())
        return;
    // The grid is detached while rows are appended, so it does not follow each insertion, and is
    // attached again before moving to the first item.
    DBGrid2->Modelo(nullptr);
    core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
    if (core::SqlFD_Abrir(*q, AnaliseRetorno_SqlItens(), {{"PEDIDO", TValor(pedido)}}, true)) {
        for (q->First(); !q->Eof(); q->Next()) {
            cdsMovi01.Append();
            for (int i = 0; i < cdsMovi01.FieldCount(); ++i)
                if (TField* o = q->FindField(UpperCase(cdsMovi01.Fields(i).FieldName())))
                    cdsMovi01.Fields(i).Value(o->Value());
            cdsMovi01.Post();
        }
        q->Close();
    }
    DBGrid2->Modelo(m_itens.get());
    cdsMovi01.First();
}

// Decides what a click means from the column and the current row. The answer column acts only when
// vInfRetorno is on, and the print column only on an answered order; any other cell gets the
// ordinary click handling.
void TFrmProdEnvioaAnalise_Retorno::DBGrid1CellClick(TColumn* Column)
{
    if (!Column || cdsPedi01Enivio.IsEmpty())
        return;
    const std::string campo = Column->FieldName();
    const bool respondido = !TextoDaLista(cdsPedi01Enivio, "lkRespValor").empty();
    if (!(campo == "BtnInfRetorno" && vInfRetorno) && !(campo == "BtnImprimir" && respondido)) {
        core::DBGrid_AoClicarCelula(DBGrid1);
        return;
    }
    // The grid is disabled while the action runs so that a second click cannot start another one.
    // Pending edits are posted first, because the actions read the current row and may put it into
    // edit mode themselves.
    DBGrid1->Enabled(false);
    if (cdsPedi01Enivio.State() != dsBrowse)
        cdsPedi01Enivio.Post();
    if (campo == "BtnInfRetorno")
        InfRetorno();
    else
        Imprimir();
    DBGrid1->Enabled(true);
    // Moving the selection off the button column keeps a further Enter from repeating the action
    // just finished.
    core::DBGrid_SelecionaColuna(DBGrid1, "Pedido");
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// An empty lkRespValor leads to the confirmation dialog, a filled one to the reversal. In both
// cases the row in memory changes only after the dialog reports success, and it stays in the list
// until the next search, with its new colour and icons.
void TFrmProdEnvioaAnalise_Retorno::InfRetorno()
{
    const std::string resposta = TextoDaLista(cdsPedi01Enivio, "lkRespValor");
    const std::string pedido = TextoDaLista(cdsPedi01Enivio, "Pedido");
    const Currency bruto = cdsPedi01Enivio.FieldByName("Bruto").AsCurrency();
    if (resposta.empty()) {
        // An order for the final consumer cannot be confirmed from here: the message is shown and
        // the dialog is not opened.
        if (cadastros::Clie01_EhConsumidorFinal(TextoDaLista(cdsPedi01Enivio, "lkClie01Nome"))) {
            core::Msg_Informacao(cMsgAnaliseConsumidorFinal, {380, 220});
            return;
        }
        std::string codigo;
        // The dialog receives the order and its value before it is shown, and the last callback
        // copies the chosen code out, since the helper releases the form and it cannot be read
        // afterwards.
        const int r = core::Form_MostrarModalELiberar<TFrmProdEnvioaAnalise_RetornoConf>(
            FrmProdEnvioaAnalise_RetornoConf, this, core::TModalComo::SobreChamadorSombra,
            [&](TFrmProdEnvioaAnalise_RetornoConf& f) {
                f.vPedido = pedido;
                f.vPedi01Bruto = bruto;
                return true;
            },
            [&](TFrmProdEnvioaAnalise_RetornoConf& f) { codigo = f.vRespValor; });
        if (r != mrOk)
            return;
        cdsPedi01Enivio.Edit();
        cdsPedi01Enivio.FieldByName("lkRespValor").AsString(codigo);
        cdsPedi01Enivio.Post();
        return;
    }
    bool estornado = false;
    core::Form_CriarSeNil(FrmProdEnvioaAnalise_RetornoConf, 3);
    {
        // The unique_ptr takes over the form just created, so it is deleted at the end of this
        // block however the reversal ends. The existing answer has to be set before RetornoEstorno
        // is called.
        std::unique_ptr<TFrmProdEnvioaAnalise_RetornoConf> f(FrmProdEnvioaAnalise_RetornoConf);
        f->vPedido = pedido;
        f->vPedi01Bruto = bruto;
        f->vRespValor = resposta;
        estornado = f->RetornoEstorno(this);
    }
    if (!estornado)
        return;
    cdsPedi01Enivio.Edit();
    // The empty answer turns the row back into a waiting one: white, without printing, and
    // offering confirmation again.
    cdsPedi01Enivio.FieldByName("lkRespValor").AsString("");
    cdsPedi01Enivio.Post();
}

void TFrmProdEnvioaAnalise_Retorno::Imprimir()
{
    TFrmProdEnvioaAnalise_RetornoPrint impressao(this);
    // cdsMovi01 is passed while still filtered to the current order, so the print form receives it
    // positioned on that order's items.
    impressao.Carregar(cdsPedi01Enivio, cdsMovi01);
    impressao.Visualizar();
}

void TFrmProdEnvioaAnalise_Retorno::Menu_Alterar_ValorClick(TObject*)
{
    // Respondido tells which kind of search filled the list, as its radio buttons sit on the
    // filter page. The check repeats the hiding of the menu item made in MostrarTela.
    if (Respondido() || cdsPedi01Enivio.IsEmpty())
        return;
    if (!nfeadm::PedeCodigoAutorizacao(this, nfeadm::cAutorizacaoTitulo, nfeadm::cAutorizacaoPrompt,
                                       nfeadm::CodigoAutorizacaoAdm()))
        return;
    const std::string pedido = TextoDaLista(cdsPedi01Enivio, "Pedido");
    const Currency atual = cdsPedi01Enivio.FieldByName("Bruto").AsCurrency();
    // The prompt starts from the value without its sign, with two decimals: an order of -150 is
    // offered as 150.
    std::string texto = (atual < Currency() ? -atual : atual).Formatar(2);
    const bool digitado = InputQuery("Alterar campo \"Valor\"", "Digite o novo valor do pedido", texto);
    const Currency valor = digitado ? AnaliseRetorno_ValorDigitado(texto) : Currency();
    TAnaliseValor r = TAnaliseValor::SemValor;
    // Zero means there is no value to write: the database is not touched and r keeps SemValor. For
    // the write itself both grids are detached, and they are attached again before the result is
    // handled.
    if (valor != Currency()) {
        DBGrid1->Modelo(nullptr);
        DBGrid2->Modelo(nullptr);
        r = AnaliseRetorno_AlterarValor(core::SqlFD_ConexaoPrincipal(), pedido, valor);
        DBGrid1->Modelo(m_pedidos.get());
        DBGrid2->Modelo(m_itens.get());
    }
    switch (r) {
    case TAnaliseValor::Gravado:
        // The row takes the new value only once the write succeeded; after a failed one it still
        // shows the old amount.
        cdsPedi01Enivio.Edit();
        cdsPedi01Enivio.FieldByName("Bruto").AsCurrency(valor);
        cdsPedi01Enivio.Post();
        core::Msg_Informacao(cMsgAnaliseValorSalvo, core::cCaixaEstreita);
        break;
    case TAnaliseValor::NaoGravado: core::Msg_Erro(cMsgAnaliseValorFalhou, core::cCaixaMedia); break;
    case TAnaliseValor::SemValor: core::Msg_Informacao(cMsgAnaliseValorInvalido, core::cCaixaMedia); break;
    }
}

void TFrmProdEnvioaAnalise_Retorno::PintarPedidos(const TRect& r, int col, TColumn* c, TGridDrawState st)
{
    const int linha = DBGrid1->LinhaDesenhada();
    const bool vazio = cdsPedi01Enivio.IsEmpty() || linha < 0;
    // The answer is read from the row being drawn, through its line number, because painting
    // covers all visible rows while the dataset stays on the current one. Reading the field
    // directly would give every row the current order's colour.
    const std::string resposta =
        vazio ? "" : Trim(cdsPedi01Enivio.ValorNaLinha(linha, cdsPedi01Enivio.FieldByName("lkRespValor").Index()).AsString());
    core::DBGrid_PintaCelula(DBGrid1, r, col, c, st, true, AnaliseRetorno_Cor(resposta), clBlack);
    if (!c || !core::BibliotecaImagens)
        return;
    using core::TDovrNameImagem;
    auto* imagens = core::BibliotecaImagens;
    const TRect icone{r.Left + 1, r.Top + 2, r.Right, r.Bottom};
    // The icon tells what a click would do: save for a waiting order, delete for an answered one.
    // With no row to draw, the inactive version is used.
    if (c->FieldName() == "BtnInfRetorno") {
        const bool respondido = !resposta.empty();
        core::DBGrid_DesenhaImagemEstado(
            DBGrid1, icone, !vazio,
            imagens->ImageDinamico(respondido ? TDovrNameImagem::EXCLUIR : TDovrNameImagem::SALVAR),
            imagens->ImageDinamico(respondido ? TDovrNameImagem::ExcluirInativo : TDovrNameImagem::SalvarInativo));
    } else if (c->FieldName() == "BtnImprimir") {
        // The print icon is active under the same condition DBGrid1CellClick applies, namely a row
        // with an answer.
        core::DBGrid_DesenhaImagemEstado(DBGrid1, icone, !vazio && !resposta.empty(),
                                         imagens->ImageDinamico(TDovrNameImagem::IMPRIMIR),
                                         imagens->ImageDinamico(TDovrNameImagem::ImprimirInativo));
    }
}

void TFrmProdEnvioaAnalise_Retorno::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    // Zeroing the key marks Escape as handled. On the list it goes back to the filter page; on the
    // filter page it closes the dialog as cancelled.
    Key = 0;
    if (vTela == TcdRelGrid)
        btnRelGridSairClick(btnRelGridSair);
    else
        ModalResult(mrCancel);
}

void TFrmProdEnvioaAnalise_Retorno::FormKeyPress(TObject*, Char& Key)
{
    // On the list page Enter is left alone, because the grid's own key handler uses it.
    if (Key != core::TECLA_ENTER || vTela != TcdFiltro)
        return;
    Key = core::TECLA_NULA;
    TWinControl* foco = ActiveControl();
    // Enter starts the search from the last enabled field of the sequence: the product, or the
    // second date if the product is disabled, or the first date if both are. From the other
    // controls it moves the focus along the list below.
    if (foco == edCodProd || (foco == Data2 && !edCodProd->Enabled()) ||
        (foco == Data1 && !edCodProd->Enabled() && !Data2->Enabled())) {
        btnOKClick(btnOK);
        return;
    }
    core::FocaProximoObjeto({Data1, Data2, edCodProd, rbResp_AguardandoResposta, rbResp_Respondido, btnOK});
}

void TFrmProdEnvioaAnalise_Retorno::FormCloseQuery(TObject*, bool& CanClose)
{
    if (vTela != TcdRelGrid)
        return;
    // Closing the list goes back to the filter page.
    CanClose = false;
    // This sets vTela back to the filter page, so the next attempt to close passes the test above
    // and really closes the form.
    btnRelGridSairClick(btnRelGridSair);
}

void TFrmProdEnvioaAnalise_Retorno::btnCancelarClick(TObject*) { ModalResult(mrCancel); }

// Shared by the exit button, Escape and the closing of the list. The loaded rows are kept until
// the next search, and any edit still open is posted so the dataset is not left in edit mode
// behind the hidden page.
void TFrmProdEnvioaAnalise_Retorno::btnRelGridSairClick(TObject*)
{
    if (cdsPedi01Enivio.State() != dsBrowse)
        cdsPedi01Enivio.Post();
    MostrarTela(TcdFiltro);
    if (Data1->CanFocus())
        Data1->SetFocus();
}

void TFrmProdEnvioaAnalise_Retorno::Abrir(TForm* pChamadoPeloForm, bool pInfRetorno)
{
    core::Form_MostrarModalELiberar<TFrmProdEnvioaAnalise_Retorno>(FrmProdEnvioaAnalise_Retorno, pChamadoPeloForm,
                                                                   core::TModalComo::SobreChamadorSombra,
                                                                   [pInfRetorno](TFrmProdEnvioaAnalise_Retorno& f) {
                                                                       // Set after the form exists and before any search,
                                                                       // since MostrarTela reads it when the list opens.
                                                                       // With false, the list can still be printed from but
                                                                       // offers no confirmation or reversal.
                                                                       f.vInfRetorno = pInfRetorno;
                                                                       return true;
                                                                   });
}

} // namespace estoque
