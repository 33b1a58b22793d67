// uFrmBaixaDeContasAreceber.cpp
#include "financeiro/uFrmBaixaDeContasAreceber.h"
#include "core/bibliotecaPerguntas.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "financeiro/uDmRece01.h"
#include "financeiro/uFrmBaixaDeContasAreceber_Conf.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include <algorithm>

namespace financeiro {

// Screen that looks up one receivable instalment and lets the user settle it, reverse its
// settlement or print its receipt. The BaixaCR_ functions hold the rules that need no window:
// reading the row, splitting a scanned code, choosing the buttons and computing their positions. A
// lookup comes from the typed boxes, a scan or the search form, and goes through CarregarParcela,
// which fills the read-only boxes. Those boxes are then the state the actions work from: an empty
// ePedido means nothing is loaded, and a non-zero eVlPago means paid. After a change to either,
// AtualizarBotoes has to run, because it chooses the buttons and lays the bar out again.
TfrmBaixaDeContasAreceber* frmBaixaDeContasAreceber = nullptr;

namespace {

// Both joins are inner, so an instalment whose customer or document type has no matching row
// counts as not found. Order and instalment are compared for equality, which is why the typed
// instalment is zero-filled before it gets here.
const char* const kSqlRece01 =
    "select r.PEDIDO, r.PARCELA, r.RETORNO20, r.DTA_VENCI, r.VL_DEVI, r.VL_DESC, r.VL_ACRESC, r.VL_DEVI_LIG, "
    "r.DTA_PAGTO, r.VL_PAGO, r.DOCUMENTO, r.LOJA, r.OBS, r.TIPODOC, r.DATA, c.CODCLIE, c.NOME as CLIENTE, "
    "t.DESCRICAO\r\n"
    "from RECE01 r\r\n"
    "     inner join CLIE01 c on (c.CODCLIE = r.CODCLIE)\r\n"
    "     inner join TIPO_DOC t on (t.CODIGO = r.TIPODOC)\r\n"
    "where (r.PEDIDO = :pedido) and (r.PARCELA = :parcela)";

// Longest text taken as a plain order number; anything longer is treated as a scanned code with
// the instalment behind the order.
constexpr int kTamanhoPedidoCR = 10;
// Gap in pixels between neighbouring controls of the menu bar.
constexpr int kEspacoCR = 1;

} // namespace

// Reads one instalment into p and returns false both when the query fails and when no row matches,
// so the caller cannot tell the two apart. On false p is left at its defaults. The query stays
// open after a successful read.
bool BaixaCR_Ler(TIBCQuery& q, const std::string& pPedido, const std::string& pParcela, TBaixaCRParcela& p)
{
    p = {};
    // A query that already has a connection keeps it; otherwise the main one is used, provided the
    // master module exists.
    if (!q.Conexao() && shell::DMMaster)
        q.Connection(&shell::DMMaster->IBServer);
    // The screen passes the same query object for each lookup, so the previous result is closed
    // before the new parameters are applied.
    q.Close();
    core::TSqlParametros par{{"pedido", TValor(pPedido)}, {"parcela", TValor(pParcela)}};
    if (!core::Sql_Abrir(q, kSqlRece01, par) || q.IsEmpty())
        return false;
    const auto texto = [&](const char* c) { return q.FieldByName(c).AsString(); };
    // A null date becomes 0, the value Mostrar tests to tell an unpaid instalment from a paid one.
    const auto data = [&](const char* c) { return q.FieldByName(c).IsNull() ? TDateTime(0) : q.FieldByName(c).AsDateTime(); };
    const auto valor = [&](const char* c) { return q.FieldByName(c).AsCurrency(); };
    p.Pedido = texto("PEDIDO");
    p.Parcela = texto("PARCELA");
    p.Retorno20 = texto("RETORNO20");
    p.Documento = texto("DOCUMENTO");
    p.Loja = texto("LOJA");
    p.Obs = texto("OBS");
    p.TipoDoc = texto("TIPODOC");
    p.CodClie = texto("CODCLIE");
    p.Cliente = texto("CLIENTE");
    p.Descricao = texto("DESCRICAO");
    p.DtaVenci = data("DTA_VENCI");
    p.DtaPagto = data("DTA_PAGTO");
    p.Data = data("DATA");
    p.VlDevi = valor("VL_DEVI");
    p.VlDesc = valor("VL_DESC");
    p.VlAcresc = valor("VL_ACRESC");
    p.VlDeviLig = valor("VL_DEVI_LIG");
    p.VlPago = valor("VL_PAGO");
    return true;
}

std::string BaixaCR_NaoEncontrado(const std::string& pPedido, const std::string& pParcela)
{
    return "Não foi encontrado nenhum pedido com o número '" + pPedido + "' e parcela '" + pParcela + "'";
}

// Payment is judged by the amount, not by the payment date. With an instalment shown, 0.00 paid
// gives Baixa alone; 50.00 paid gives Recibo, plus Estornar when pBotaoEstornar allows it. With
// nothing shown all three are off.
TBaixaCRBotoes BaixaCR_Botoes(bool pPedidoMostrado, Currency pVlPago, bool pBotaoEstornar)
{
    if (!pPedidoMostrado)
        return {};
    const bool pago = pVlPago != Currency();
    return {.Baixa = !pago, .Estornar = pago && pBotaoEstornar, .Recibo = pago};
}

// Up to 10 characters the text is the order and the instalment comes back empty. A longer text is
// cut at fixed positions: "0000012345003" gives order "0000012345" and instalment "003".
// Characters after the 13th are dropped.
TBaixaCRCodigo BaixaCR_DividirCodigo(const std::string& pTexto)
{
    if (core::TextoTamanho(pTexto) <= kTamanhoPedidoCR)
        return {pTexto, ""};
    return {core::TextoCopia(pTexto, 1, kTamanhoPedidoCR), core::TextoCopia(pTexto, kTamanhoPedidoCR + 1, 3)};
}

// Trims and zero-fills to three digits, so a typed "2" is looked up as "002".
std::string BaixaCR_Parcela(const std::string& pTexto)
{
    return core::Str_ZerosAEsquerda(Trim(pTexto), 3);
}

// Returns the left position of each item, or -1 for one that is not to be shown. The three vectors
// run in parallel and must have the same length. Hidden items take up no space, so the ones after
// them move left.
std::vector<int> BaixaCR_Dispor(const std::vector<int>& pLargura, const std::vector<bool>& pVisivel,
                                const std::vector<bool>& pSeparador, int pInicio, int pEspaco)
{
    std::vector<int> r(pLargura.size(), -1);
    int x = pInicio;
    bool botaoAntes = false;
    for (size_t i = 0; i < pLargura.size(); ++i) {
        // A separator appears only if a visible button came after the previous separator, which
        // prevents a leading or doubled one. Its own entry in pVisivel is ignored; this matters
        // because DisporMenu changes the separators' visibility, and the last layout must not
        // influence the next.
        const bool mostra = pSeparador[i] ? botaoAntes : bool(pVisivel[i]);
        if (pSeparador[i])
            botaoAntes = false;
        else if (pVisivel[i])
            botaoAntes = true;
        if (!mostra)
            continue;
        r[i] = x;
        x += pLargura[i] + pEspaco;
    }
    return r;
}

// ---- the screen

TfrmBaixaDeContasAreceber::TfrmBaixaDeContasAreceber(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("frmBaixaDeContasAreceber");
    Caption("Baixa de contas a receber");
    Position(poScreenCenter);
    // Lets the form see keys before the focused box does, which FormKeyDown needs to catch Esc
    // from anywhere.
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 640, .Altura = 318, .BarraDeBotoes = false, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, 0, 0, 25, 25);
    btnClose->Name("btnClose");
    btnClose->Caption("X");

    Pnl_Menu = Controle_NaTela<TPanel>(pnlForm, 0, 25, 640, 40);
    Pnl_Menu->Name("Pnl_Menu");
    Pnl_Menu->Caption("");
    Pnl_Menu->Align(alTop);
    const auto botao = [&](const char* nome, const char* texto, core::TDovrNameImagem icone) {
        TSpeedButton* b = core::Controle_BotaoMenu(Pnl_Menu, nome, texto, 0, 2, 86, 36);
        core::IconeBotao(b, icone);
        return b;
    };
    const auto separador = [&](const char* nome) {
        TBevel* s = Controle_NaTela<TBevel>(Pnl_Menu, 0, 4, 2, 32);
        s->Name(nome);
        return s;
    };
    TbBaixa = botao("TbBaixa", "&Baixa", core::TDovrNameImagem::SALVAR);
    TbEstornar = botao("TbEstornar", "&Estornar", core::TDovrNameImagem::CANCELAR);
    Sep1 = separador("Sep1");
    TbPesquisar = botao("TbPesquisar", "&Pesquisar", core::TDovrNameImagem::PESQUISAR);
    btnImprimir = botao("btnImprimir", "&Recibo", core::TDovrNameImagem::IMPRIMIR);
    Sep2 = separador("Sep2");
    SbSair = botao("SbSair", "&Sair", core::TDovrNameImagem::SAIR);
    Sep3 = separador("Sep3");
    lblPedido = Controle_NaTela<TLabel>(Pnl_Menu, 0, 12, 44, 17);
    lblPedido->Name("lblPedido");
    lblPedido->Caption("Pedido:");
    edPedido = core::Controle_Caixa<TEdit>(Pnl_Menu, "edPedido", 0, 8, 110, 24);
    // Room for a scanned code: 10 characters of order and 3 of instalment.
    edPedido->MaxLength(13);
    edPedido->CharCase(ecUpperCase);
    lblParcela = Controle_NaTela<TLabel>(Pnl_Menu, 0, 12, 50, 17);
    lblParcela->Name("lblParcela");
    lblParcela->Caption("Parcela:");
    edParcela = core::Controle_Caixa<TEdit>(Pnl_Menu, "edParcela", 0, 8, 44, 24);
    edParcela->MaxLength(3);

    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    pnlCadastro = Controle_NaTela<TPanel>(pnlConteudo, 0, 0, 640, 230);
    pnlCadastro->Name("pnlCadastro");
    pnlCadastro->Caption("");
    pnlCadastro->Align(alClient);
    pnlCadastro->BevelOuter(bvNone);
    const TColor consulta = core::CorFundoPapel("CampoConsulta");
    const auto rotulo = [&](const char* texto, int x, int y, int l) {
        TLabel* r = Controle_NaTela<TLabel>(pnlCadastro, x, y, l, 16);
        r->Caption(texto);
        return r;
    };
    // Display boxes are read-only, out of the tab order and disabled; their contents are changed
    // by code alone.
    const auto consultar = [&](TEdit* e) {
        e->ReadOnly(true);
        e->TabStop(false);
        e->Enabled(false);
        e->Color(consulta);
        return e;
    };
    const auto texto = [&](const char* nome, const char* legenda, int x, int y, int l) {
        if (*legenda)
            rotulo(legenda, x, y, l);
        return consultar(core::Controle_Caixa<TEdit>(pnlCadastro, nome, x, y + 16, l, 24));
    };
    const auto data = [&](const char* nome, const char* legenda, int x, int y) {
        rotulo(legenda, x, y, 100);
        auto* e = core::Controle_Caixa<TDateEdit>(pnlCadastro, nome, x, y + 16, 100, 24);
        consultar(e);
        return e;
    };
    const auto valor = [&](const char* nome, const char* legenda, int x, int y) {
        rotulo(legenda, x, y, 100);
        auto* e = core::Controle_Caixa<TCurrencyEdit>(pnlCadastro, nome, x, y + 16, 100, 24);
        e->DecimalPlaces(2);
        consultar(e);
        return e;
    };
    ePedido = texto("ePedido", "Pedido", 8, 6, 100);
    eParcela = texto("eParcela", "Parc.", 114, 6, 40);
    eTipoDoc = texto("eTipoDoc", "Tipo de documento", 160, 6, 150);
    // Hidden box carrying the document type's code, which the reversal needs; eTipoDoc shows just
    // the description. eCodClie does the same for the customer's code on the receipt.
    eTipoDocId = texto("eTipoDocId", "", 160, 6, 30);
    eTipoDocId->Visible(false);
    eDocumento = texto("eDocumento", "Nº Doc", 316, 6, 100);
    eLoja = texto("eLoja", "Loja", 422, 6, 40);
    ePedido_Autoriza = texto("ePedido_Autoriza", "Autorização", 468, 6, 160);
    eDtaVenci = data("eDtaVenci", "Data/venc.", 8, 52);
    eDtaPagto = data("eDtaPagto", "Data do Pagto", 114, 52);
    eData = data("eData", "Data", 220, 52);
    eVlDevi = valor("eVlDevi", "Valor devido", 8, 98);
    edtVl_Desc = valor("edtVl_Desc", "Valor desc.", 114, 98);
    editVl_Acresc = valor("editVl_Acresc", "Valor Acresc.", 220, 98);
    eVlPago = valor("eVlPago", "Valor pago", 326, 98);
    eCliente = texto("eCliente", "Cliente", 8, 144, 420);
    eCodClie = texto("eCodClie", "", 8, 144, 60);
    eCodClie->Visible(false);
    eObs = texto("eObs", "Observações", 8, 190, 620);

    QRece01.Name("QRece01");
    // Owned by this form and created once, so each search reopens the same window and it is
    // destroyed along with its owner.
    vFormPesquisa = new TfrmPesquisaDeContasAreceber(this);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnClose->OnClick = [this](TObject* s) { SbSairClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    TbBaixa->OnClick = [this](TObject* s) { TbBaixaClick(s); };
    TbEstornar->OnClick = [this](TObject* s) { TbEstornarClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    edPedido->OnKeyPress = [this](TObject* s, Char& k) { edPedidoKeyPress(s, k); };
    edPedido->OnExit = [this](TObject* s) { edPedidoExit(s); };
    edParcela->OnKeyPress = [this](TObject* s, Char& k) { edParcelaKeyPress(s, k); };
    edPedido->OnEnter = [this](TObject*) { edPedido->SelectAll(); };
    edParcela->OnEnter = [this](TObject*) { edParcela->SelectAll(); };

    // Starts in manual mode, with the search controls available. The boxes are emptied before the
    // buttons are updated, because an empty ePedido is what hides the action buttons.
    setPedidoParcela("", "");
    LimparEdicoes();
    AtualizarBotoes();
}

TfrmBaixaDeContasAreceber::~TfrmBaixaDeContasAreceber()
{
    // The global is cleared only when it points to this instance, so destroying another instance
    // leaves it intact.
    if (frmBaixaDeContasAreceber == this)
        frmBaixaDeContasAreceber = nullptr;
}

// An empty order selects manual mode, in which FormShow displays the order and instalment boxes
// and the search button; a given order hides them. This stores the parameters and loads nothing.
void TfrmBaixaDeContasAreceber::setPedidoParcela(const std::string& pPedido, const std::string& pParcela)
{
    paramPedido = pPedido;
    paramParcela = pParcela;
    vModCad = paramPedido.empty();
}

void TfrmBaixaDeContasAreceber::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {});
    Pnl_Menu->Enabled(true);
    // Visibility has to be set before AtualizarBotoes, since the layout it triggers reads whether
    // TbPesquisar is visible.
    for (TControl* c : std::initializer_list<TControl*>{lblPedido, edPedido, lblParcela, edParcela, TbPesquisar})
        c->Visible(vModCad);
    AtualizarBotoes();
    FocarPedido();
}

void TfrmBaixaDeContasAreceber::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        // Zeroing the key keeps the focused control from handling Esc as well.
        Key = 0;
        SbSairClick(nullptr);
    }
}

// The checks come first because SetFocus raises an exception on a control that cannot take the
// focus. When the form was given an order the box is hidden and this does nothing.
void TfrmBaixaDeContasAreceber::FocarPedido()
{
    if (edPedido->Visible() && edPedido->Enabled() && edPedido->CanFocus())
        edPedido->SetFocus();
}

void TfrmBaixaDeContasAreceber::FocarParcela()
{
    if (edParcela->Visible() && edParcela->Enabled() && edParcela->CanFocus())
        edParcela->SetFocus();
}

// Also empties the two input boxes, so a caller that still needs their text must have it in hand
// beforehand.
void TfrmBaixaDeContasAreceber::LimparEdicoes()
{
    for (TEdit* e : {ePedido, eParcela, eTipoDoc, eTipoDocId, eDocumento, eLoja, ePedido_Autoriza, eCliente, eObs,
                     eCodClie, edPedido, edParcela})
        e->Text("");
}

void TfrmBaixaDeContasAreceber::Mostrar(const TBaixaCRParcela& p)
{
    ePedido->Text(p.Pedido);
    eParcela->Text(p.Parcela);
    eTipoDoc->Text(p.Descricao);
    eTipoDocId->Text(p.TipoDoc);
    eDocumento->Text(p.Documento);
    eLoja->Text(p.Loja);
    ePedido_Autoriza->Text(p.Retorno20);
    eDtaVenci->Date(p.DtaVenci);
    // An unpaid instalment shows an empty payment date instead of day 0; TbEstornarClick relies on
    // this to recognise an open one.
    if (p.DtaPagto > 0)
        eDtaPagto->Date(p.DtaPagto);
    else
        eDtaPagto->Text("");
    eData->Date(p.Data);
    eVlDevi->Value(p.VlDevi);
    edtVl_Desc->Value(p.VlDesc);
    editVl_Acresc->Value(p.VlAcresc);
    eVlPago->Value(p.VlPago);
    eCliente->Text(p.Cliente);
    eObs->Text(p.Obs);
    eCodClie->Text(p.CodClie);
}

// Clears the screen, reads the instalment and shows it. If the read fails, the message is shown,
// the action buttons stay hidden and vAcaoExecultada remains BcrAeNda. On success it becomes
// BcrAeConsulta, so a caller that records another action must set it after this call.
bool TfrmBaixaDeContasAreceber::CarregarParcela(const std::string& pPedido, const std::string& pParcela)
{
    LimparEdicoes();
    AtualizarBotoes();
    vAcaoExecultada = BcrAeNda;
    FocarParcela();
    // Put back after the clearing, so the user can type another instalment of the same order;
    // edParcela stays empty.
    edPedido->Text(pPedido);
    TBaixaCRParcela p;
    if (!BaixaCR_Ler(QRece01, pPedido, pParcela, p)) {
        core::Msg_Erro(BaixaCR_NaoEncontrado(pPedido, pParcela), core::cCaixaPadrao);
        return false;
    }
    Mostrar(p);
    AtualizarBotoes();
    vAcaoExecultada = BcrAeConsulta;
    return true;
}

void TfrmBaixaDeContasAreceber::AtualizarBotoes()
{
    const TBaixaCRBotoes b = BaixaCR_Botoes(!ePedido->Text().empty(), eVlPago->Value(), vBotaoEstornar);
    TbBaixa->Visible(b.Baixa);
    TbEstornar->Visible(b.Estornar);
    btnImprimir->Visible(b.Recibo);
    DisporMenu();
}

// Positions the bar from the current visibility of its buttons, then places the input boxes to the
// right of it. With Baixa, Pesquisar and Sair visible, buttons 86 wide and separators 2, the
// positions are 1, 88 (Sep1), 91, 178 (Sep2), 181 and 268 (Sep3). The bar ends at 270 and
// lblPedido starts at 290.
void TfrmBaixaDeContasAreceber::DisporMenu()
{
    const std::vector<TControl*> barra = {TbBaixa, TbEstornar, Sep1, TbPesquisar, btnImprimir, Sep2, SbSair, Sep3};
    std::vector<int> larguras;
    std::vector<bool> visiveis, separadores;
    for (TControl* c : barra) {
        larguras.push_back(c->Width());
        visiveis.push_back(c->Visible());
        separadores.push_back(dynamic_cast<TBevel*>(c) != nullptr);
    }
    const std::vector<int> x = BaixaCR_Dispor(larguras, visiveis, separadores, 1, kEspacoCR);
    int fim = 1;
    for (size_t i = 0; i < barra.size(); ++i) {
        // Buttons keep the visibility set by AtualizarBotoes and FormShow; the layout decides it
        // for separators alone.
        if (separadores[i])
            barra[i]->Visible(x[i] >= 0);
        if (x[i] >= 0) {
            barra[i]->Left(x[i]);
            fim = x[i] + barra[i]->Width();
        }
    }
    lblPedido->Left(fim + 20);
    edPedido->Left(lblPedido->Left() + lblPedido->Width() + kEspacoCR);
    lblParcela->Left(edPedido->Left() + edPedido->Width() + 10);
    edParcela->Left(lblParcela->Left() + lblParcela->Width() + kEspacoCR);
}

void TfrmBaixaDeContasAreceber::edPedidoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Copied before the focus moves, because leaving the box runs edPedidoExit, which may already
    // cut the text to 10 characters and hide that it was a scan.
    const std::string texto = edPedido->Text();
    FocarParcela();
    if (core::TextoTamanho(texto) > kTamanhoPedidoCR) {
        // A carnet scanned: leaving the box split it into order and instalment.
        if (core::TextoTamanho(edPedido->Text()) > kTamanhoPedidoCR)
            edPedidoExit(edPedido);
        // Acts as if Enter had been pressed in the instalment box, so a scan loads without further
        // typing. The order box is then emptied and focused, ready for the next scan.
        Char enter = core::TECLA_ENTER;
        edParcelaKeyPress(edParcela, enter);
        edPedido->Text("");
        FocarPedido();
    }
}

void TfrmBaixaDeContasAreceber::edPedidoExit(TObject*)
{
    const std::string texto = edPedido->Text();
    // Once split, the order has 10 characters, so leaving the box again changes nothing and a
    // later edit of edParcela is kept.
    if (core::TextoTamanho(texto) <= kTamanhoPedidoCR)
        return;
    const TBaixaCRCodigo c = BaixaCR_DividirCodigo(texto);
    edPedido->Text(c.Pedido);
    edParcela->Text(c.Parcela);
}

void TfrmBaixaDeContasAreceber::edParcelaKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    edParcela->Text(BaixaCR_Parcela(edParcela->Text()));
    if (CarregarParcela(edPedido->Text(), edParcela->Text()))
        FocarParcela();
}

void TfrmBaixaDeContasAreceber::TbPesquisarClick(TObject*)
{
    // The search form's current row is the choice; it is read after the window closes with mrOk,
    // while its query is still open.
    if (core::MostraModal(this, vFormPesquisa, true) != mrOk)
        return;
    TIBCQuery& q = vFormPesquisa->QContasAreceber;
    if (!q.Active() || q.IsEmpty())
        return;
    CarregarParcela(q.FieldByName("PEDIDO").AsString(), q.FieldByName("PARCELA").AsString());
}

void TfrmBaixaDeContasAreceber::TbBaixaClick(TObject*)
{
    if (ePedido->Text().empty()) {
        core::Msg_Informacao("Você deve primeiro selecionar um pedido !", core::cCaixaPadrao);
        return;
    }
    // Copies are needed because CarregarParcela empties these boxes before it reads the
    // instalment.
    const std::string pedido = ePedido->Text(), parcela = eParcela->Text();
    if (FrmBaixaConf_Abrir(this, vFixarCaixaLojaParaBaixar, pedido, parcela, eLoja->Text())) {
        CarregarParcela(pedido, parcela);
        // Set after the reload, which would otherwise overwrite it with BcrAeConsulta or BcrAeNda.
        vAcaoExecultada = BcrAeBaixa;
    }
    FocarPedido();
}

void TfrmBaixaDeContasAreceber::TbEstornarClick(TObject*)
{
    if (ePedido->Text().empty()) {
        core::Msg_Informacao("Você deve primeiro selecionar um pedido !", core::cCaixaPadrao);
        return;
    }
    TDateTime pagto = 0;
    // An empty date box may raise a conversion error; that is taken as no payment date, so the
    // instalment is reported as open.
    try {
        pagto = eDtaPagto->Date();
    } catch (const EConvertError&) {
        pagto = 0;
    }
    if (pagto <= 0) {
        core::Msg_Informacao("Título está em aberto.", core::cCaixaPadrao);
        return;
    }
    // Authorisation is requested here because Rece01_EstornarParcela expects its caller to have
    // obtained it. It comes after the date check, so nobody is asked to authorise the reversal of
    // an open instalment.
    if (!shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            this, "Nivel2", "Confirma estorno do título ?\r\nÉ necessário autorização de \"Nivel2\"!", true))
        return;
    core::TPerguntasCaixas perguntas(this);
    if (!Rece01_EstornarParcela(perguntas, ePedido->Text(), eParcela->Text(), eLoja->Text(), eTipoDocId->Text(),
                                pagto, eVlPago->Value(), ePedido_Autoriza->Text()))
        return;
    // The boxes are updated in place, without reading the instalment again. The paid amount must
    // be zero before AtualizarBotoes runs, so that Baixa replaces Estornar and Recibo.
    ePedido_Autoriza->Text("");
    eDtaPagto->Text("");
    eVlPago->Value(Currency());
    AtualizarBotoes();
    vAcaoExecultada = BcrAeEstorno;
}

void TfrmBaixaDeContasAreceber::btnImprimirClick(TObject*)
{
    // Both dates start at 0, and a box without a valid date does not stop the receipt: it is
    // requested with 0 for whatever was not read.
    TDateTime venci = 0, pagto = 0;
    try {
        venci = eDtaVenci->Date();
        pagto = eDtaPagto->Date();
    } catch (const EConvertError&) {
    }
    if (!Rece01_ImprimirComprovante(this, ePedido->Text(), eParcela->Text(), eLoja->Text(), eCodClie->Text(), venci,
                                    pagto, eVlDevi->Value(), edtVl_Desc->Value(), editVl_Acresc->Value(),
                                    eVlPago->Value(), eObs->Text()))
        core::Msg_Informacao("Recibo não foi impresso!", core::cCaixaPadrao);
}

void TfrmBaixaDeContasAreceber::SbSairClick(TObject*)
{
    // The modal result ends a modal showing; Close also covers a window that was shown
    // non-modally.
    ModalResult(mrCancel);
    Close();
}

} // namespace financeiro
