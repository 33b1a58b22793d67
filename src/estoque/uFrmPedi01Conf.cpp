// uFrmPedi01Conf.cpp
#include "estoque/uFrmPedi01Conf.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmCadastroDeProdutos_CodBarRelacional.h"
#include "estoque/uPedi01ConfDados.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>
#include <tuple>

namespace estoque {

// Runs the modal dialog in which the goods of one or more orders are counted against their ordered
// quantities. Pedi01Conf_Abrir validates the call, hands over the orders and the type, and shows
// the form; FormShow then lays out the columns and loads the lines into m_regras. Counts come from
// the product entry through ContarTexto or are typed into the grid, and both pass the line rule in
// BeforePost. OK checks for differences and, depending on the type, either saves or just returns
// mrOk. Lines, negative mode and last product live in m_regras, so the totals and colours are
// redrawn from it after a change.
TFrmPedi01Conf* FrmPedi01Conf = nullptr;
// Outlives the dialog so the caller can read which orders were saved. It is emptied when the form
// is created and again before a save, so after a cancel it is empty.
std::vector<std::string> vPedi01Conf_PedidosGravados;

namespace {

// Null when no connection provider is set. The callers test for it: loading and saving then do
// nothing, and a code lookup finds no codes.
TIBCConnection* ConexaoDaConferencia()
{
    return core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
}

// The sign is written apart and the magnitude formatted without it, so -12.5 comes out as "- "
// followed by 12.5 with two decimals.
std::string Total(double v)
{
    // ",0.00;- ,0.00": negatives with a blank after the sign.
    return (v < 0 ? "- " : "") + Currency::DeDouble(std::fabs(v)).Formatar(2);
}

} // namespace

// Builds the controls and connects the events but loads nothing: the orders and the type are set
// only after construction, and FormShow reads them.
TFrmPedi01Conf::TFrmPedi01Conf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmPedi01Conf");
    Caption("Conferência de Mercadorias");
    Position(poScreenCenter);
    // Must come before Partes, which hands back the panels made here, and before the content
    // panels created through the same frame.
    Moldura.Montar(this, {.Largura = 900, .Altura = 560, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    using core::Controle_NaTela;
    using core::Controle_Nomeado;
    btnClose = Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");

    PnlExplicacao = Moldura.CriarConteudo("PnlExplicacao");
    PnlExplicacao->Align(alTop);
    PnlExplicacao->Height(24);
    lblExplicacao = Controle_NaTela<TLabel>(PnlExplicacao, 8, 4, 420, 18);
    lblExplicacao->Caption("Essa tela foi desenvolvida para conferir os itens lançados");

    PnlProduto = Moldura.CriarConteudo("PnlProduto");
    PnlProduto->Align(alTop);
    PnlProduto->Height(54);
    lblProduto = Controle_NaTela<TLabel>(PnlProduto, 8, 4, 240, 18);
    lblProduto->Caption("Produto / Código de barras");
    edProduto = Controle_Nomeado<TEdit>(PnlProduto, "edProduto", 8, 22, 260, 26);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    lblLocateRefe = Controle_NaTela<TLabel>(PnlProduto, 300, 4, 200, 18);
    lblLocateRefe->Caption("Localizar referência");
    edtLocateRefe = Controle_Nomeado<TEdit>(PnlProduto, "edtLocateRefe", 300, 22, 200, 26);
    edtLocateRefe->CharCase(ecUpperCase);

    PnlLegenda = Moldura.CriarConteudo("PnlLegenda");
    PnlLegenda->Align(alBottom);
    PnlLegenda->Height(28);
    // The table holds the addresses of the member pointers, so one loop both creates the controls
    // and stores them in the form.
    const struct { TShape** forma; TLabel** rotulo; TColor cor; const char* texto; } legendas[] = {
        {&shpNaoAtendida, &lblNaoAtendida, cPedi01Conf_CorNaoAtendida, "Não atendida"},
        {&shpAtendidaParcialmente, &lblAtendidaParcialmente, cPedi01Conf_CorAtendidaParcialmente,
         "Atendida parcialmente"},
        {&shpAtendida, &lblAtendida, cPedi01Conf_CorAtendida, "Atendida"},
        {&shpAcima, &lblAcima, cPedi01Conf_CorAcima, "Qt. conferido acima Qt."},
    };
    int x = 8;
    for (const auto& l : legendas) {
        *l.forma = Controle_NaTela<TShape>(PnlLegenda, x, 6, 16, 16);
        (*l.forma)->Brush().Color(l.cor);
        *l.rotulo = Controle_NaTela<TLabel>(PnlLegenda, x + 22, 6, 170, 18);
        (*l.rotulo)->Caption(l.texto);
        // One legend takes 180 pixels: they start at 8, 188, 368 and 548.
        x += 180;
    }

    PnlTotais = Moldura.CriarConteudo("PnlTotais");
    PnlTotais->Align(alBottom);
    PnlTotais->Height(32);
    const struct { TLabel** rotulo; TEdit** campo; const char* nome; const char* texto; } totais[] = {
        {&lblTotQtdade, &edTotQtdade, "edTotQtdade", "Qt."},
        {&lblTotQtdadeConf, &edTotQtdadeConf, "edTotQtdadeConf", "Qt. Conferido"},
        {&lblTotDiferenca, &edTotDiferenca, "edTotDiferenca", "Diferença"},
    };
    x = 380;
    for (const auto& t : totais) {
        *t.rotulo = Controle_NaTela<TLabel>(PnlTotais, x, 8, 80, 18);
        (*t.rotulo)->Caption(t.texto);
        *t.campo = Controle_Nomeado<TEdit>(PnlTotais, t.nome, x + 82, 4, 86, 24);
        (*t.campo)->ReadOnly(true);
        // A total takes 172 pixels: an 80 wide label, then an 86 wide field at +82, ending at
        // +168. From 380 the third one starts at 724 and ends at 892, inside the 900 of the design
        // width. FormShow moves them again once the real width is known.
        x += 172;
    }

    PnlGrade = Moldura.CriarConteudo("PnlGrade");
    PnlGrade->Align(alClient);
    DBGrid1 = Controle_Nomeado<TDBGrid>(PnlGrade, "DBGrid1", 0, 0, 900, 300);
    DBGrid1->Align(alClient);
    DBGrid1->ShowHint(true);
    const struct { const char* campo; int largura; } colunas[] = {
        {"BtnCodBarraRelAdd", 24},  {"lkCodigo", 70},          {"lkProd01_Descr", 220},
        {"lkProd01_Refe", 100},     {"lkProd01_Custo", 80},    {"lkProd01_Venda", 80},
        {"Qtdade", 60},             {"QtdadeConf", 90},        {"lkUsuarioConf_CodUsr", 60},
        {"lkUsuarioConf_Nome", 120}, {"lkUsuarioConf_Data", 80},
    };
    TVirtualTable& d = m_regras.cdsMovi01Conf;
    // No column is made read-only here; the lock is on the fields below, where only "QtdadeConf"
    // can be typed.
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, d.FieldByName(c.campo).DisplayLabel(), c.largura, false);
    for (int i = 0; i < d.FieldCount(); ++i)
        d.Fields(i).ReadOnly(d.Fields(i).FieldName() != "QtdadeConf");
    m_modelo = std::make_unique<TDataSetModel>(&d);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    BtnLimpar = Controle_Nomeado<TBitBtn>(pnlBotoes, "BtnLimpar", 0, 3, 90, 31);
    BtnLimpar->Caption("&Limpar");
    BtnOk = Controle_Nomeado<TBitBtn>(pnlBotoes, "BtnOk", 0, 3, 90, 31);
    BtnOk->Caption("&OK");
    BtnCancelar = Controle_Nomeado<TBitBtn>(pnlBotoes, "BtnCancelar", 0, 3, 90, 31);
    BtnCancelar->Caption("&Cancelar");

    // The line rule's refusal of a count typed into the grid: told here, the line stays in edit.
    d.BeforePost = [this, regra = d.BeforePost](TDataSet& ds) {
        try {
            // The rule was copied into the lambda before this handler replaced it, so the call
            // reaches the original rule and not this handler again.
            regra(ds);
        } catch (const EPedi01Conf& e) {
            // While ContarTexto is counting, the refusal is passed on unchanged and told there.
            // Without this the user would see the message here and the count would end in an
            // EAbort that ContarTexto does not expect.
            if (m_contando)
                throw;
            core::Msg_InformacaoForm(this, e.what(), core::cCaixaEstreita);
            core::DBGrid_SelecionaColuna(DBGrid1, "QtdadeConf");
            // The message was already shown; EAbort only stops the post, and BtnOkClick ends with
            // it too.
            throw EAbort();
        }
    };

    // A count typed into the grid shows in the totals at once.
    d.AfterPost = [this](TDataSet&) { TotaisMostrar(); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    // The lines go with the dialog; the results of the last check stay for the caller to read.
    OnClose = [this](TObject*, TCloseAction&) { m_regras.Esvaziar(); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    // Key up, not key down: by then the field's text already contains the key just typed, and the
    // search uses it whole.
    edtLocateRefe->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edtLocateRefeKeyUp(s, k, sh); };
    BtnOk->OnClick = [this](TObject* s) { BtnOkClick(s); };
    BtnCancelar->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    BtnLimpar->OnClick = [this](TObject* s) { BtnLimparClick(s); };
    // Close goes through FormCloseQuery, so the X asks the same question as Cancel.
    btnClose->OnClick = [this](TObject*) { Close(); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid1->OnColEnter = [this](TObject*) { core::DBGrid_AoEntrarColuna(DBGrid1); };
    DBGrid1->OnEnter = [this](TObject*) { core::DBGrid_SelecionaColuna(DBGrid1, "lkCodigo"); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    // The hint belongs to one column only, so the column under the pointer is found by adding up
    // widths from the left. With visible widths 24 and 70, x = 30 falls in the second, which
    // covers 24 to 93. Hidden columns add nothing.
    DBGrid1->OnMouseMove = [this](TObject*, TShiftState, int x, int) {
        const TColumn* c = nullptr;
        for (int i = 0, esquerda = 0; i < DBGrid1->Columns().Count() && !c; ++i) {
            TColumn* coluna = DBGrid1->Columns()[i];
            if (coluna->Visible() && x >= esquerda && x < esquerda + coluna->Width())
                c = coluna;
            esquerda += coluna->Visible() ? coluna->Width() : 0;
        }
        DBGrid1->Hint(c && c->FieldName() == "BtnCodBarraRelAdd" ? "Relaciona código de barras ao cadastro de produto."
                                                                 : "");
    };
}

// The handlers hold a pointer to this form and the grid points to m_modelo. Both ties are cut
// before the members are destroyed, so nothing calls back into a form being torn down.
TFrmPedi01Conf::~TFrmPedi01Conf()
{
    m_regras.cdsMovi01Conf.BeforePost = nullptr;
    m_regras.cdsMovi01Conf.AfterPost = nullptr;
    DBGrid1->Modelo(nullptr);
    // The global is cleared only if it still names this instance; a newer dialog keeps its own
    // pointer.
    if (FrmPedi01Conf == this)
        FrmPedi01Conf = nullptr;
}

// Resets the orders, the type and the caller, so it has to run before Pedi01Conf_Abrir sets them;
// run later, it would wipe them and FormShow would load nothing.
void TFrmPedi01Conf::FormCreate(TObject*)
{
    vChamadoPeloForm = nullptr;
    vListPedidos.clear();
    vTipoConf = TpNda;
    m_regras.vUltimoProduto.clear();
    m_regras.pF5Press = false;
    // Taken while the entry has its normal look, because ProdutoCores returns to these colours
    // when the negative mode ends.
    pEdProdutoColor = edProduto->Color();
    pEdProdutoColorFont = edProduto->Font().Color();
    // The totals are display only: disabled, they also stay out of the tab order.
    for (TEdit* e : {edTotQtdade, edTotQtdadeConf, edTotDiferenca})
        e->Enabled(false);
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, PnlExplicacao, PnlProduto}, bvNone);
    core::FormataTituloGrid(DBGrid1);
    // The image library may not exist yet; the buttons then keep their captions alone.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    core::BotoesPlanos({btnClose}, true);
    m_regras.Esvaziar();
    vPedi01Conf_PedidosGravados.clear();
}

// The order matters: the type decides which columns show, the columns give the width, the width
// places the buttons and totals, and only then are the lines loaded and the free space shared out.
void TFrmPedi01Conf::FormShow(TObject*)
{
    // The rules keep their own copy of the type and need it before CarregarConferencia runs.
    m_regras.vTipoConf = vTipoConf;
    const bool tp2 = vTipoConf == Tp2;
    // The sale price is hidden only when both hold: the type is Tp2 and the company has this
    // profile.
    if (tp2 && estado::Empresa_Perfil("WJQ"))
        core::DBGrid_MostraColuna(DBGrid1, "lkProd01_Venda", false);
    core::DBGrid_MostraColuna(DBGrid1, "BtnCodBarraRelAdd", tp2);
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_Nome", vTipoConf == Tp1);
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_Data", vTipoConf == Tp1);
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_CodUsr", false);
    vHeightMax = Height();
    // The dialog grows to 2 pixels less than its caller but never shrinks: at 560 of its own, a
    // caller of 700 makes it 698 and one of 500 leaves it at 560.
    if (vChamadoPeloForm && vChamadoPeloForm->Height() - 2 > vHeightMax)
        vHeightMax = vChamadoPeloForm->Height() - 2;
    vWidthMax = Screen->Width() - 20;
    // The columns plus 80, but at least 20 pixels less than the screen: columns of 724 give 804,
    // and on a screen 1920 wide the limit is 1900.
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 80, vWidthMax));
    Height(vHeightMax);
    Moldura.Aplicar({btnClose}, {BtnCancelar, BtnOk, BtnLimpar});
    // The totals stand at the right end, whatever width the columns gave the dialog.
    int x = PnlTotais->ClientWidth() - 3 * 172 - 8;
    // Three blocks of 172 and a margin of 8 are counted back from the right edge. With a client
    // width of 900 they start at 376, 548 and 720, and the last field ends at 888.
    for (auto [rotulo, campo] : {std::pair{lblTotQtdade, edTotQtdade}, std::pair{lblTotQtdadeConf, edTotQtdadeConf},
                                 std::pair{lblTotDiferenca, edTotDiferenca}}) {
        rotulo->Left(x);
        campo->Left(x + 82);
        x += 172;
    }
    core::CentralizaControle(PnlExplicacao, lblExplicacao);
    core::CentralizaFormNaTela(this);
    edtLocateRefe->Text("");
    CarregarConferencia();
    ColunasAjustar();
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

// Closes the gap between grid and columns by changing two widths in turn. Runs after the form has
// its final width; with either column missing it does nothing.
void TFrmPedi01Conf::ColunasAjustar()
{
    // The description (steps of 10) and the reference (steps of 2) take up what the grid leaves free.
    const int descr = DBGrid1->Columns().IndexOf("lkProd01_Descr"), refe = DBGrid1->Columns().IndexOf("lkProd01_Refe");
    if (descr < 0 || refe < 0)
        return;
    // Even rounds change the description, odd ones the reference. A gap of 15 goes 10 to the
    // description (5 left), 2 to the reference (3 left), then the last 3 to the description. The
    // limit of 2000 rounds guarantees an end even if the gap never reaches 0.
    for (int volta = 0; volta < 2000; ++volta) {
        const int folga = DBGrid1->ClientWidth() - (core::DBGrid_LarguraColunas(DBGrid1) + 50);
        if (folga == 0)
            break;
        TColumn* c = DBGrid1->Columns()[volta % 2 == 0 ? descr : refe];
        // The step is cut to what is left of the gap, otherwise the widths would swing around 0
        // without meeting it.
        const int passo = std::min(volta % 2 == 0 ? 10 : 2, std::abs(folga));
        const int nova = c->Width() + (folga > 0 ? passo : -passo);
        // When columns have to shrink, the loop gives up before one gets narrower than 20.
        if (nova < 20)
            break;
        c->Width(nova);
    }
}

// A refusal is told and leaves the totals untouched. Without a connection nothing is loaded, and
// the user is not told that the order has no items.
void TFrmPedi01Conf::CarregarConferencia()
{
    TIBCConnection* c = ConexaoDaConferencia();
    bool carregou = false;
    try {
        carregou = c && Pedi01Conf_Carregar(*c, vListPedidos, m_regras);
    } catch (const EPedi01Conf& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        return;
    }
    TotaisMostrar();
    // Only a load that worked can say the orders are empty; a failed one would show an empty list
    // too.
    if (carregou && m_regras.cdsMovi01Conf.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não foi encontrados itens para o pedido!", core::cCaixaPadrao);
        // Nothing to count: closes as it opened, without the question of an incomplete count.
        ModalResult(mrCancel);
    }
}

void TFrmPedi01Conf::TotaisMostrar()
{
    edTotQtdade->Text(Total(m_regras.TotalQtdade()));
    edTotQtdadeConf->Text(Total(m_regras.TotalQtdadeConf()));
    edTotDiferenca->Text(Total(m_regras.TotalDiferenca()));
}

// The rules own the negative mode, so this has to follow whatever may change it: F5, a count and
// clearing.
void TFrmPedi01Conf::ProdutoCores()
{
    edProduto->Color(m_regras.pF5Press ? clYellow : pEdProdutoColor);
    edProduto->Font().Color(m_regras.pF5Press ? clRed : pEdProdutoColorFont);
}

void TFrmPedi01Conf::edProdutoKeyPress(TObject*, Char& Key)
{
    if (Key > 127) {  // accented letters and symbols beyond ASCII are not part of any code
        Key = 0;
        return;
    }
    // The range test above comes first because the cast to char would cut a wider code down to
    // some ASCII character.
    if (!TPedi01ConfRegras::TeclaAceita(char(Key))) {
        Key = 0;
        return;
    }
    if (Key == '*') {
        // The text before the star becomes the quantity of the next count: "5", '*', then a code.
        // The field is emptied for the code and the star is not let in.
        m_regras.QuantidadeDefinir(edProduto->Text());
        edProduto->Text("");
        Key = 0;
    } else if (Key == VK_RETURN) {
        // Enter does its work in edProdutoKeyDown; its character is dropped here.
        Key = 0;
    }
}

// Works in two stages, resolving the text to a product and then counting it, because they fail
// differently: see the comment on the code below. Does nothing for a blank field.
void TFrmPedi01Conf::ContarTexto()
{
    const std::string texto = Trim(edProduto->Text());
    if (texto.empty())
        return;
    TIBCConnection* c = ConexaoDaConferencia();
    const TPedi01ConfPerfil perfil{shell::vEmpresa.rfind("XW", 0) == 0, shell::vEmpresa.rfind("ZK", 0) == 0,
                                   estado::Empresa_Perfil("ZK "), shell::vPar_GRADE_UNICA};
    // The barcode search is passed in as a function, so the rules can ask for it without holding a
    // connection. Without a connection it returns no matches.
    auto buscar = [c](const std::string& codigo) {
        return c ? Pedi01Conf_BuscarCodBarra(*c, codigo) : std::vector<TPedi01ConfCodigo>{};
    };
    const auto recusar = [this](const EPedi01Conf& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        if (edProduto->CanFocus())
            edProduto->SetFocus();
    };
    // A code that is not found stays in the field, to be mended; a count refused leaves it empty.
    TPedi01ConfCodigo codigo;
    try {
        codigo = m_regras.CodigoResolver(texto, perfil, buscar);
    } catch (const EPedi01Conf& e) {
        recusar(e);
        return;
    }
    edProduto->Text("");
    // Keeps the grid from following the record while the count moves through the lines; both ways
    // out enable it again.
    m_regras.cdsMovi01Conf.DisableControls();
    // Tells the BeforePost handler to pass a refusal on to the catch below instead of showing it
    // itself.
    m_contando = true;
    try {
        m_regras.Contar(codigo);
    } catch (const EPedi01Conf& e) {
        // The flag and the controls are restored before the message opens, so the grid can repaint
        // behind it and a later edit in the grid gets its own message again.
        m_contando = false;
        m_regras.cdsMovi01Conf.EnableControls();
        // Totals and colours are refreshed after a refusal as well, since the rules may have
        // changed the mode before refusing.
        TotaisMostrar();
        ProdutoCores();
        recusar(e);
        return;
    }
    m_contando = false;
    m_regras.cdsMovi01Conf.EnableControls();
    TotaisMostrar();
    ProdutoCores();
}

void TFrmPedi01Conf::edProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    // F5 switches the mode first and then counts a code already in the field under the new mode,
    // so scanning and pressing F5 takes that product back at once.
    if (Key == VK_F5) {
        m_regras.F5Alternar();
        ProdutoCores();
        Key = 0;
        if (!Trim(edProduto->Text()).empty())
            ContarTexto();
        return;
    }
    if (Key == VK_RETURN) {
        Key = 0;
        ContarTexto();
        // After Enter the focus returns to the entry whatever the outcome, ready for the next
        // code.
        if (edProduto->CanFocus())
            edProduto->SetFocus();
    }
}

// Searches again at each key released. The controls are disabled meanwhile, so the grid jumps once
// to the line found.
void TFrmPedi01Conf::edtLocateRefeKeyUp(TObject*, Word&, TShiftState)
{
    m_regras.cdsMovi01Conf.DisableControls();
    m_regras.LocalizarRefe(edtLocateRefe->Text());
    m_regras.cdsMovi01Conf.EnableControls();
}

// True means do not go on. With pMensagem false it just reports that the count is short; with true
// the user is asked, and a yes turns the result to false.
bool TFrmPedi01Conf::ConferenciaIncompleta(bool pMensagem)
{
    if (!m_regras.ConferenciaIncompleta())
        return false;
    if (!pMensagem)
        return true;
    return !core::Msg_Confirmacao(
        this, "A quantidade conferida,\r\nesta menor que a quantidade do pedido,\r\ndeseja continuar assim mesmo?",
        core::cCaixaMedia);
}

// True means go on, the reverse of ConferenciaIncompleta. The rules decide among three outcomes: a
// question leaves it to the user, Fica shows its text if there is one and stops, Segue continues.
bool TFrmPedi01Conf::VerificarDiferencas(bool pMensagem)
{
    const TPedi01ConfDecisao d = m_regras.VerificarDiferencas(pMensagem);
    if (d.estado == TPedi01ConfDecisao::Pergunta)
        return core::Msg_Confirmacao(this, d.mensagem, {d.largura, 220});
    if (d.estado == TPedi01ConfDecisao::Fica && !d.mensagem.empty())
        core::Msg_InformacaoForm(this, d.mensagem, {d.largura, 220});
    return d.estado == TPedi01ConfDecisao::Segue;
}

void TFrmPedi01Conf::BtnOkClick(TObject*)
{
    // A count typed into the grid is posted first (a refusal is told by the line rule and ends here).
    TDataSet& d = m_regras.cdsMovi01Conf;
    if (d.State() == dsEdit)
        d.Post();
    // The type chooses which check applies. The first is negated because the two methods answer in
    // opposite senses.
    if (Pedi01Conf_TipoVerificaDiferencas(vTipoConf) ? !VerificarDiferencas(true) : ConferenciaIncompleta(true))
        return;
    // For these two types the dialog only confirms: mrOk is returned and nothing is written here.
    if (vTipoConf == Tp3Confirma || vTipoConf == Tp3ConfirmaPreTransf) {
        ModalResult(mrOk);
        return;
    }
    // Cleared before the save, so a save that fails does not leave the orders of an earlier one
    // for the caller to read.
    vPedi01Conf_PedidosGravados.clear();
    TIBCConnection* c = ConexaoDaConferencia();
    if (!c)
        return;
    TPedi01ConfSessao s;
    s.CodUsr = shell::vCodUsr;
    s.DataHoje = shell::vDataHoje;
    // The time is taken once and handed over with the session values, so the whole save works with
    // one moment.
    s.Agora = Now();
    s.ModoPrograma = shell::vModoPrograma;
    s.Versao = shell::vVersao;
    s.ConfTransf = shell::vPar_CONF_TRANSF;
    // The form is disabled while saving, so a second OK cannot start another save. It is enabled
    // again on success and on an exception, which then travels on.
    Enabled(false);
    TPedi01ConfGravacao g;
    try {
        g = Pedi01Conf_Gravar(*c, vListPedidos, m_regras, s);
    } catch (...) {
        Enabled(true);
        throw;
    }
    Enabled(true);
    // Nothing was saved: the dialog stays open with its counts and the list of saved orders stays
    // empty.
    if (!g.Gravado)
        return;
    vPedi01Conf_PedidosGravados = g.Pedidos;
    core::Msg_InformacaoForm(this, g.Mensagem,
                             vTipoConf == Tp3ImportarPreTransf ? core::cCaixaEstreita : core::cCaixaPequena);
    // Set last: FormCloseQuery lets mrOk through without asking about an incomplete count.
    ModalResult(mrOk);
}

void TFrmPedi01Conf::BtnCancelarClick(TObject*)
{
    // Closing still passes through FormCloseQuery, which may ask and keep the dialog open.
    ModalResult(mrCancel);
}

void TFrmPedi01Conf::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
    // No question for a pure confirmation, after an OK, or with no lines to lose.
    if (vTipoConf == Tp3Confirma || ModalResult() == mrOk || m_regras.cdsMovi01Conf.IsEmpty())
        return;
    // Asks only when the count is short; a complete count that was not saved closes without a
    // word. The false keeps ConferenciaIncompleta from asking its own question first.
    if (ConferenciaIncompleta(false) && !core::Msg_Confirmacao(this, "Deseja sair sem concluir!", core::cCaixaMedia))
        CanClose = false;
}

void TFrmPedi01Conf::BtnLimparClick(TObject*)
{
    if (!core::Msg_Confirmacao(this, "Você tem certeza que deseja apagar toda conferência?", core::cCaixaMedia))
        return;
    m_regras.Limpar();
    TotaisMostrar();
    // Clearing may have ended the negative mode, so the entry's colours are set again.
    ProdutoCores();
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TFrmPedi01Conf::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    TDataSet& d = m_regras.cdsMovi01Conf;
    // Ctrl+Del would delete the line in the grid; the lines come from the orders and must stay.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // Outside a cell edit Enter leads back to the product entry. During an edit it falls through
    // to the common key handling at the end.
    if (Key == VK_RETURN && !DBGrid1->EditorMode()) {
        Key = 0;
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    // Tab or Down past the last line would append an empty one: with 8 lines both keys are dropped
    // at RecNo 8.
    if ((Key == VK_TAB || Key == VK_DOWN) && (d.State() == dsInsert || d.RecNo() >= d.RecordCount())) {
        Key = 0;
        return;
    }
    core::DBGrid_TeclaEnter(DBGrid1, Key, Shift, false);
}

// A click on the barcode column opens the barcode registration for the current line's product and
// grade, for type Tp2 only. Clicks elsewhere get the usual grid handling.
void TFrmPedi01Conf::DBGrid1CellClick(TColumn* Column)
{
    if (!Column || Column->FieldName() != "BtnCodBarraRelAdd") {
        core::DBGrid_AoClicarCelula(DBGrid1);
        return;
    }
    if (vTipoConf != Tp2 || m_regras.cdsMovi01Conf.IsEmpty())
        return;
    TDataSet& d = m_regras.cdsMovi01Conf;
    // The grid is off while the other dialog is open and comes back even if that dialog throws.
    DBGrid1->Enabled(false);
    try {
        TFrmCadastroDeProdutos_CodBarRelacional::Abrir(this, d.FieldByName("CodProd").AsString(),
                                                       d.FieldByName("Numero").AsString());
    } catch (...) {
        DBGrid1->Enabled(true);
        throw;
    }
    DBGrid1->Enabled(true);
    core::DBGrid_SelecionaColuna(DBGrid1, "lkCodigo");
}

// Reads the values by line number, leaving the current record where it is. Lines outside the
// loaded range, as in an empty grid, get the colour of an attended line. The last argument tells
// the rules whether the cell is the counted quantity, which may be coloured differently.
TColor TFrmPedi01Conf::CorDaCelula(int Row, TColumn* Column)
{
    TDataSet& d = m_regras.cdsMovi01Conf;
    if (d.IsEmpty() || Row < 0 || Row >= d.LinhasCarregadas())
        return cPedi01Conf_CorAtendida;
    auto valor = [&](const char* campo) { return d.ValorNaLinha(Row, d.FieldByName(campo).Index()); };
    return m_regras.CorDaLinha(valor("Qtdade").AsFloat(), valor("QtdadeConf").AsFloat(), valor("Pedido").AsString(),
                               Column && Column->FieldName() == "QtdadeConf");
}

void TFrmPedi01Conf::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                           TGridDrawState State)
{
    TDataSet& d = m_regras.cdsMovi01Conf;
    const int linha = DBGrid1->LinhaDesenhada();
    // The range is tested before ValorNaLinha; the && order keeps an invalid line from being read.
    const bool negrito = !d.IsEmpty() && linha >= 0 && linha < d.LinhasCarregadas() &&
                         m_regras.LinhaEmNegrito(d.ValorNaLinha(linha, d.FieldByName("lkCodigo").Index()).AsString());
    DBGrid1->Canvas().Font().Style(negrito ? TFontStyles(fsBold) : TFontStyles());
    core::DBGrid_PintaCelulaFocada(DBGrid1, Rect, DataCol, Column, State, CorDaCelula(linha, Column), clBlack);
    // The button image is drawn over the painted cell, so it comes after it. It shows as active
    // under the same conditions in which DBGrid1CellClick reacts: lines present and type Tp2.
    if (Column && Column->FieldName() == "BtnCodBarraRelAdd" && core::BibliotecaImagens)
        core::DBGrid_DesenhaImagemEstado(DBGrid1, Rect, !d.IsEmpty() && vTipoConf == Tp2,
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::CodBarra),
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::CodBarraInativo));
}

// True only when the user ended with OK; a failed check and a cancel both give false. After a
// true, vPedi01Conf_PedidosGravados names the saved orders, and stays empty for the types that
// only confirm.
bool Pedi01Conf_Abrir(TForm* pChamadoPeloForm, const std::vector<std::string>& pListPedidos, TFrmPedi01Conf_Tipo pTipo)
{
    TIBCConnection* c = ConexaoDaConferencia();
    // A missing connection gets the same message as a missing table; it is tested first because
    // the table check dereferences it.
    if (!c || !Pedi01Conf_TabelaExiste(*c)) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "A tabela \"Conf. de itens do pedido\" não existe,\r\ninformar equipe de suporte!",
                                 core::cCaixaPadrao);
        return false;
    }
    if (pListPedidos.empty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "O numero do pedido não foi preenchido!", core::cCaixaPadrao);
        return false;
    }
    if (pTipo == TpNda) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Tipo de operação a ser confirmada não foi preenchido corretamente!",
                                 core::cCaixaPadrao);
        return false;
    }
    // The lambda fills in the orders, type and caller on the created form before it is shown,
    // since FormShow already needs all three.
    const int r = core::Form_MostrarModalELiberar<TFrmPedi01Conf>(
        FrmPedi01Conf, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TFrmPedi01Conf& f) {
            f.setListPedidos(pListPedidos);
            f.setTipoConf(pTipo);
            f.setChamadoPeloForm(pChamadoPeloForm);
            return true;
        });
    return r == mrOk;
}

bool Pedi01Conf_AbrirPedido(TForm* pChamadoPeloForm, const std::string& pPedido, TFrmPedi01Conf_Tipo pTipo)
{
    return Pedi01Conf_Abrir(pChamadoPeloForm, {pPedido}, pTipo);
}

} // namespace estoque
