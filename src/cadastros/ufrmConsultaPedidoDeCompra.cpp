// ufrmConsultaPedidoDeCompra.cpp
#include "cadastros/ufrmConsultaPedidoDeCompra.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace cadastros {

// Searches purchase orders by number, supplier name, supplier code or the supplier's own number
// and colours them by how much has been received. Pesquisar takes the option, text and check box
// from the form, has the statement and its parameters built by the free functions and opens the
// query. State and colour role come from one pair of functions used by both the legend and the
// rows, which keeps the two in step. A choice leaves the query's cursor on the chosen row and
// closes with mrOk.
TfrmConsultaPedidoDeCompra* frmConsultaPedidoDeCompra = nullptr;
// Both globals are written together when the search key changes; the statement built here does not
// read them but goes to cOpcoes itself.
std::string vConsultaPedidoDeCompra_Alias;
std::string vConsultaPedidoDeCompra_Campo;

namespace {

// Indexed by TConsultaPedidoDeCompraOpcao, so the rows must keep the order of the enum. Captions
// and lengths feed the key list, alias and column the statement.
const struct {
    const char* Legenda;
    const char* Alias;
    const char* Campo;
    int Tamanho;
} cOpcoes[] = {
    {"Pedido", "P", "PEDIDO", 10},
    {"Fornecedor", "F", "NOME", 34},
    {"Cód Fornecedor", "P", "CODFORN", 6},
    {"Pedido do fornecedor", "P", "NF", 6},
};

// Keeps the index inside cOpcoes: -1, a combo with nothing selected, becomes pccPedido, and 7
// becomes pccPedidoDoFornecedor.
int Opcao(int pOpcao)
{
    return std::clamp(pOpcao, int(pccPedido), int(pccPedidoDoFornecedor));
}

} // namespace

std::string ConsultaPedidoDeCompra_Texto(int pOpcao, const std::string& pTexto)
{
    // "12" becomes "000012". A text of exactly 6 characters is returned untouched, without
    // trimming.
    if (pOpcao == pccCodFornecedor && core::TextoTamanho(pTexto) != 6)
        return core::ZerosEsquerda(Trim(pTexto), 6);
    return pTexto;
}

// Builds the text and fills p along the way; the two belong together and must be passed to the
// same opening.
std::string ConsultaPedidoDeCompra_Sql(const TConsultaPedidoDeCompraBusca& b, core::TSqlParametros& p)
{
    const int opcao = Opcao(b.Opcao);
    const bool fornecedor = opcao == pccFornecedor;
    // A search by supplier name needs the supplier row, so the join may be inner. Otherwise it is
    // left, and an order whose supplier is not registered still shows.
    const std::string juncaoForn = fornecedor && !Trim(b.Texto).empty() ? "inner" : "left ";
    // The pending filter compares the sums of m1, so an order without items cannot pass and the
    // join may be inner. Without the filter, a left join keeps such orders in the list.
    const std::string juncaoItens = b.SoPendentes ? "inner" : "left ";
    // The sums of the whole order are compared: requested 10 and received 4 is listed, 10 and 10
    // is not.
    const std::string pendentes = b.SoPendentes ? " and (m1.QtdadeSol <> m1.Qtdade) \r\n" : "";
    // Also for an empty text: "Pedido" with nothing typed lists nothing.
    const std::string coluna = std::string(cOpcoes[opcao].Alias) + "." + cOpcoes[opcao].Campo;
    // Applied here too, so a caller that skips the form gets the same padding; a code already of 6
    // characters passes unchanged.
    const std::string texto = ConsultaPedidoDeCompra_Texto(opcao, b.Texto);
    const std::string condicao =
        " and (" +
        (fornecedor ? Sql_LikeCondicao("F.NOME", "PROCURA", texto, "", "%", p) : Sql_IgualTexto(coluna, "PROCURA", texto, p)) +
        ")\r\n";
    // The items are summed per order before the join, which gives one row per order instead of one
    // per item. Items requested 5 and 3 and received 5 and 0 arrive as 8 and 5. Coalesce turns a
    // sum of nulls into 0.
    return " SELECT p.pedido, p.data, p.dta_proc, p.codforn, f.nome,\r\n"
           "p.vl_fatu, p.nf, p.NumNota, p.loja,\r\n"
           "m1.qtdadesol, m1.qtdade\r\n"
           " FROM pedi01 p\r\n" +
           juncaoForn + " join forn01 f on (p.codforn=f.codforn) \r\n" + juncaoItens +
           " join (select m.pedido, coalesce(sum(m.qtdadesol), 0) as qtdadesol, coalesce(sum(m.qtdade), 0) as qtdade \r\n"
           "            from movi01 m \r\n"
           "            WHERE (m.tipo='9') \r\n"
           "            group by m.pedido \r\n"
           "            order by m.pedido ) m1 on m1.pedido = p.pedido \r\n"
           "WHERE (p.tipo='9') \r\n" +
           pendentes + condicao + " order by p.dta_proc, p.loja, p.pedido ";
}

TPedidoDeCompraEstado ConsultaPedidoDeCompra_Estado(double pQtdadeSol, double pQtdade)
{
    // Tested first, so an order with nothing requested and nothing received is pending and not
    // complete.
    if (pQtdade == 0)
        return TPedidoDeCompraEstado::Pendente;
    // Requested 10 and received 4 is Parcial; 10 and 10, or 10 and 12, is Atendido.
    return pQtdadeSol > pQtdade ? TPedidoDeCompraEstado::Parcial : TPedidoDeCompraEstado::Atendido;
}

const char* ConsultaPedidoDeCompra_Papel(TPedidoDeCompraEstado pEstado)
{
    // These names are looked up as colour roles, so they must match the roles the colour routine
    // knows.
    switch (pEstado) {
    case TPedidoDeCompraEstado::Pendente: return "PedidoDeCompraPendente";
    case TPedidoDeCompraEstado::Parcial: return "PedidoDeCompraParcial";
    default: return "PedidoDeCompraAtendido";
    }
}

// ---------------------------------------------------------------- the form

TfrmConsultaPedidoDeCompra::TfrmConsultaPedidoDeCompra(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmConsultaPedidoDeCompra",
                         .Titulo = "Pesquisa de Pedidos - [Pedidos de Compra]",
                         .Largura = 700,
                         .Altura = 450,
                         .Moldura = false,
                         .NomeBotoes = "pnlRodape",
                         .NomePesquisa = "pnlCabecalho",
                         .AlturaPesquisa = 76,
                         .Chaves = {{cOpcoes[pccPedido].Legenda, cOpcoes[pccPedido].Tamanho},
                                    {cOpcoes[pccFornecedor].Legenda, cOpcoes[pccFornecedor].Tamanho},
                                    {cOpcoes[pccCodFornecedor].Legenda, cOpcoes[pccCodFornecedor].Tamanho},
                                    {cOpcoes[pccPedidoDoFornecedor].Legenda, cOpcoes[pccPedidoDoFornecedor].Tamanho}},
                         .ChaveInicial = pccFornecedor,
                         .RotuloChaves = "Chave:",
                         .RotuloTexto = "Procurar por:",
                         .LarguraChaves = 160,
                         .LarguraTexto = 300,
                         .NomeTexto = "Procura",
                         .Colunas = {{"PEDIDO", "Pedido", 67},
                                     {"DTA_PROC", "Dt Chegada", 74},
                                     {"NOME", "Fornecedor", 358},
                                     {"VL_FATU", "Vl. Bruto", 89},
                                     {"LOJA", "Loja", 30},
                                     {"NUMNOTA", "NUMNOTA", 47}},
                         .Navegador = true,
                         .Cancelar = "Cancelar"})
{
    QPesquisaPedido.Name("QPesquisaPedido");
    imgCabecalho = core::Controle_NaTela<TImage>(pnlCabecalho, 0, 0, 700, 76);
    imgCabecalho->Name("imgCabecalho");
    imgRodape = core::Controle_NaTela<TImage>(pnlRodape, 0, 0, 700, 38);
    imgRodape->Name("imgRodape");
    // The images are to fill their panels, so they go behind the other controls, which they would
    // otherwise cover.
    for (TImage* barra : {imgCabecalho, imgRodape})
        barra->SendToBack();
    // An opaque label would cut a rectangle out of the image behind it.
    for (TLabel* rotulo : {lblChave, lblProcura})
        rotulo->Transparent(true);
    cbPedidoPendente = core::Controle_NaTela<TCheckBox>(pnlCabecalho, 8, 52, 300, 20);
    cbPedidoPendente->Name("cbPedidoPendente");
    cbPedidoPendente->Caption("Listar apenas pedidos com pendencias");
    // Starts checked, in line with the default of SoPendentes.
    cbPedidoPendente->Checked(true);
    // Makes one legend panel and stores it through the reference; the steps of 74 between the
    // calls leave a gap of 4 between panels 70 wide.
    const auto legenda = [this](TPanel*& painel, const char* nome, const char* texto, int x) {
        painel = core::Controle_NaTela<TPanel>(pnlCabecalho, x, 50, 70, 22);
        painel->Name(nome);
        painel->Caption(texto);
    };
    legenda(pnlPendente, "pnlPendente", "Pedente", 400);
    legenda(pnlParcial, "pnlParcial", "Parcial", 474);
    legenda(pnlAtendido, "pnlAtendido", "Atendido", 548);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoMudarChave = [this] {
        // Goes through Opcao because ItemIndex is -1 while nothing is selected, which would read
        // before the start of the table.
        const auto& o = cOpcoes[Opcao(cbxOpcoes->ItemIndex())];
        vConsultaPedidoDeCompra_Alias = o.Alias;
        vConsultaPedidoDeCompra_Campo = o.Campo;
    };
    AoPesquisar = [this] { Pesquisar(); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
}

TfrmConsultaPedidoDeCompra::~TfrmConsultaPedidoDeCompra()
{
    if (frmConsultaPedidoDeCompra == this)
        frmConsultaPedidoDeCompra = nullptr;
}

void TfrmConsultaPedidoDeCompra::FormCreate(TObject*)
{
    core::AlinhaObjetos({imgCabecalho, imgRodape}, alClient);
    for (TPanel* p : {pnlPendente, pnlParcial, pnlAtendido})
        p->BevelOuter(bvNone);
    imgCabecalho->Stretch(true);
    imgRodape->Stretch(true);
    const std::pair<TPanel*, TPedidoDeCompraEstado> legendas[] = {
        {pnlPendente, TPedidoDeCompraEstado::Pendente},
        {pnlParcial, TPedidoDeCompraEstado::Parcial},
        {pnlAtendido, TPedidoDeCompraEstado::Atendido}};
    // The legend's text takes the same colour that DBGrid1DrawColumnCell gives the rows of that
    // state. A change to the role mapping therefore reaches both.
    for (const auto& [painel, estado] : legendas)
        painel->Font().Color(core::CorFundoPapel(ConsultaPedidoDeCompra_Papel(estado)));
    // The image library may not exist; the bars then stay without a picture.
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoTImageA({imgCabecalho, imgRodape}, core::TDovrNameImagem::PNL_BARRA);
}

void TfrmConsultaPedidoDeCompra::FormShow(TObject*)
{
    FocarTexto();
    MudarChave();
}

void TfrmConsultaPedidoDeCompra::FormClose(TObject*, TCloseAction&) {}

void TfrmConsultaPedidoDeCompra::Pesquisar()
{
    TConsultaPedidoDeCompraBusca b;
    b.Opcao = cbxOpcoes->ItemIndex();
    b.Texto = ConsultaPedidoDeCompra_Texto(b.Opcao, Procura->Text());
    // The padded code is written back so that the user sees what was searched: typing "12" leaves
    // "000012" in the field.
    if (b.Texto != Procura->Text())
        Procura->Text(b.Texto);
    b.SoPendentes = cbPedidoPendente->Checked();
    core::TSqlParametros p;
    const std::string sql = ConsultaPedidoDeCompra_Sql(b, p);
    if (!QPesquisaPedido.Connection() && shell::DMMaster)
        QPesquisaPedido.Connection(&shell::DMMaster->IBServer);
    // On a failure the focus stays where it was, and the format and the grid are left alone.
    if (!core::Sql_Abrir(QPesquisaPedido, sql, p, false, true))
        return;
    // FindField gives null for a missing field where FieldByName would raise an error. The format
    // is set after the opening, when the fields of the statement exist.
    if (TField* f = QPesquisaPedido.FindField("VL_FATU"))
        f->DisplayFormat(",0.00");
    FocarGrade();
}

void TfrmConsultaPedidoDeCompra::DBGrid1DblClick(TObject*)
{
    // Without a row the choice is ignored and the form stays open, so mrOk always comes with a
    // current row for the caller to read.
    if (!QPesquisaPedido.Active() || QPesquisaPedido.IsEmpty())
        return;
    // An order with NUMNOTA "DIV" cannot be chosen here: the user gets the message and stays in
    // the list.
    if (QPesquisaPedido.FieldByName("NUMNOTA").AsString() == "DIV") {
        core::Msg_Erro("Verifique em qual tela foi digitado esse pedido!", core::cCaixaPadrao);
        return;
    }
    ModalResult(mrOk);
}

void TfrmConsultaPedidoDeCompra::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State)
{
    TColor fonte = clWindowText;
    const int linha = DBGrid1->LinhaDesenhada();
    // The sums are those of the row being drawn, not of the cursor's row. With no such row or a
    // closed query the text keeps the normal window colour.
    if (linha >= 0 && QPesquisaPedido.Active()) {
        TDataSet& q = QPesquisaPedido;
        const double sol = q.ValorNaLinha(linha, q.FieldByName("QTDADESOL").Index()).AsFloat();
        const double qt = q.ValorNaLinha(linha, q.FieldByName("QTDADE").Index()).AsFloat();
        fonte = core::CorFundoPapel(ConsultaPedidoDeCompra_Papel(ConsultaPedidoDeCompra_Estado(sol, qt)));
    }
    // Outside the test above, so cells without data are painted too.
    core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, clWindow, fonte);
}

} // namespace cadastros
