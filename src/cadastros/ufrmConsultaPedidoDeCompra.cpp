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

TfrmConsultaPedidoDeCompra* frmConsultaPedidoDeCompra = nullptr;
std::string vConsultaPedidoDeCompra_Alias;
std::string vConsultaPedidoDeCompra_Campo;

namespace {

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

int Opcao(int pOpcao)
{
    return std::clamp(pOpcao, int(pccPedido), int(pccPedidoDoFornecedor));
}

} // namespace

std::string ConsultaPedidoDeCompra_Texto(int pOpcao, const std::string& pTexto)
{
    if (pOpcao == pccCodFornecedor && core::TextoTamanho(pTexto) != 6)
        return core::ZerosEsquerda(Trim(pTexto), 6);
    return pTexto;
}

std::string ConsultaPedidoDeCompra_Sql(const TConsultaPedidoDeCompraBusca& b, core::TSqlParametros& p)
{
    const int opcao = Opcao(b.Opcao);
    const bool fornecedor = opcao == pccFornecedor;
    const std::string juncaoForn = fornecedor && !Trim(b.Texto).empty() ? "inner" : "left ";
    const std::string juncaoItens = b.SoPendentes ? "inner" : "left ";
    const std::string pendentes = b.SoPendentes ? " and (m1.QtdadeSol <> m1.Qtdade) \r\n" : "";
    // Also for an empty text: "Pedido" with nothing typed lists nothing.
    const std::string coluna = std::string(cOpcoes[opcao].Alias) + "." + cOpcoes[opcao].Campo;
    const std::string texto = ConsultaPedidoDeCompra_Texto(opcao, b.Texto);
    const std::string condicao =
        " and (" +
        (fornecedor ? Sql_LikeCondicao("F.NOME", "PROCURA", texto, "", "%", p) : Sql_IgualTexto(coluna, "PROCURA", texto, p)) +
        ")\r\n";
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
    if (pQtdade == 0)
        return TPedidoDeCompraEstado::Pendente;
    return pQtdadeSol > pQtdade ? TPedidoDeCompraEstado::Parcial : TPedidoDeCompraEstado::Atendido;
}

const char* ConsultaPedidoDeCompra_Papel(TPedidoDeCompraEstado pEstado)
{
    switch (pEstado) {
    case TPedidoDeCompraEstado::Pendente: return "PedidoDeCompraPendente";
    case TPedidoDeCompraEstado::Parcial: return "PedidoDeCompraParcial";
    default: return "PedidoDeCompraAtendido";
    }
}

// ---------------------------------------------------------------- the form

TfrmConsultaPedidoDeCompra::TfrmConsultaPedidoDeCompra(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmConsultaPedidoDeCompra");
    Caption("Pesquisa de Pedidos - [Pedidos de Compra]");
    Position(poScreenCenter);
    ClientWidth(700);
    ClientHeight(450);
    QPesquisaPedido.Name("QPesquisaPedido");

    pnlCabecalho = core::Controle_NaTela<TPanel>(this, 0, 0, 700, 76);
    pnlCabecalho->Name("pnlCabecalho");
    pnlCabecalho->Caption("");
    pnlCabecalho->Align(alTop);
    imgCabecalho = core::Controle_NaTela<TImage>(pnlCabecalho, 0, 0, 700, 76);
    imgCabecalho->Name("imgCabecalho");
    lblChave = core::Controle_NaTela<TLabel>(pnlCabecalho, 8, 6, 40, 16);
    lblChave->Caption("Chave:");
    lblChave->Transparent(true);
    cbxOpcoes = core::Controle_NaTela<TComboBox>(pnlCabecalho, 8, 24, 160, 24);
    cbxOpcoes->Name("cbxOpcoes");
    cbxOpcoes->Style(csDropDownList);
    for (const auto& o : cOpcoes)
        cbxOpcoes->Items().Add(o.Legenda);
    cbxOpcoes->ItemIndex(pccFornecedor);
    lblChave->FocusControl(cbxOpcoes);
    lblProcura = core::Controle_NaTela<TLabel>(pnlCabecalho, 176, 6, 90, 16);
    lblProcura->Caption("Procurar por:");
    lblProcura->Transparent(true);
    Procura = core::Controle_NaTela<TEdit>(pnlCabecalho, 176, 24, 300, 24);
    Procura->Name("Procura");
    Procura->CharCase(ecUpperCase);
    lblProcura->FocusControl(Procura);
    cbPedidoPendente = core::Controle_NaTela<TCheckBox>(pnlCabecalho, 8, 52, 300, 20);
    cbPedidoPendente->Name("cbPedidoPendente");
    cbPedidoPendente->Caption("Listar apenas pedidos com pendencias");
    cbPedidoPendente->Checked(true);
    const auto legenda = [this](TPanel*& painel, const char* nome, const char* texto, int x) {
        painel = core::Controle_NaTela<TPanel>(pnlCabecalho, x, 50, 70, 22);
        painel->Name(nome);
        painel->Caption(texto);
    };
    legenda(pnlPendente, "pnlPendente", "Pedente", 400);
    legenda(pnlParcial, "pnlParcial", "Parcial", 474);
    legenda(pnlAtendido, "pnlAtendido", "Atendido", 548);

    pnlRodape = core::Controle_NaTela<TPanel>(this, 0, 412, 700, 38);
    pnlRodape->Name("pnlRodape");
    pnlRodape->Caption("");
    pnlRodape->Align(alBottom);
    imgRodape = core::Controle_NaTela<TImage>(pnlRodape, 0, 0, 700, 38);
    imgRodape->Name("imgRodape");
    Navegador.Montar(pnlRodape, 8, 6, QPesquisaPedido);
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlRodape, 600, 4, 90, 30);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);

    DBGrid1 = core::Controle_NaTela<TDBGrid>(this, 0, 76, 700, 336);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"PEDIDO", "Pedido", 67}, {"DTA_PROC", "Dt Chegada", 74}, {"NOME", "Fornecedor", 358},
        {"VL_FATU", "Vl. Bruto", 89}, {"LOJA", "Loja", 30}, {"NUMNOTA", "NUMNOTA", 47}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, false);
    m_modelo = std::make_unique<TDataSetModel>(&QPesquisaPedido);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    cbxOpcoes->OnChange = [this](TObject* s) { cbxOpcoesChange(s); };
    Procura->OnKeyPress = [this](TObject* s, Char& k) { ProcuraKeyPress(s, k); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    // Ctrl+Delete does nothing; Enter reaches the key press.
    core::DBGrid_TeclasDeEscolha(DBGrid1, nullptr);
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
}

TfrmConsultaPedidoDeCompra::~TfrmConsultaPedidoDeCompra()
{
    DBGrid1->Modelo(nullptr);
    if (frmConsultaPedidoDeCompra == this)
        frmConsultaPedidoDeCompra = nullptr;
}

void TfrmConsultaPedidoDeCompra::FormCreate(TObject*)
{
    core::AlinhaObjetos({DBGrid1, imgCabecalho, imgRodape}, alClient);
    for (TPanel* p : {pnlCabecalho, pnlRodape, pnlPendente, pnlParcial, pnlAtendido})
        p->BevelOuter(bvNone);
    core::FormataTituloGrid(DBGrid1);
    imgCabecalho->Stretch(true);
    imgRodape->Stretch(true);
    const std::pair<TPanel*, TPedidoDeCompraEstado> legendas[] = {
        {pnlPendente, TPedidoDeCompraEstado::Pendente},
        {pnlParcial, TPedidoDeCompraEstado::Parcial},
        {pnlAtendido, TPedidoDeCompraEstado::Atendido}};
    for (const auto& [painel, estado] : legendas)
        painel->Font().Color(core::CorFundoPapel(ConsultaPedidoDeCompra_Papel(estado)));
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImageA({imgCabecalho, imgRodape}, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

void TfrmConsultaPedidoDeCompra::FormShow(TObject*)
{
    if (Procura->CanFocus())
        Procura->SetFocus();
    cbxOpcoesChange(cbxOpcoes);
}

void TfrmConsultaPedidoDeCompra::FormClose(TObject*, TCloseAction&) {}

void TfrmConsultaPedidoDeCompra::cbxOpcoesChange(TObject*)
{
    const auto& o = cOpcoes[Opcao(cbxOpcoes->ItemIndex())];
    vConsultaPedidoDeCompra_Alias = o.Alias;
    vConsultaPedidoDeCompra_Campo = o.Campo;
    Procura->MaxLength(o.Tamanho);
    if (Procura->CanFocus())
        Procura->SetFocus();
    Procura->Text("");
}

void TfrmConsultaPedidoDeCompra::ProcuraKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Pesquisar();
}

void TfrmConsultaPedidoDeCompra::Pesquisar()
{
    TConsultaPedidoDeCompraBusca b;
    b.Opcao = cbxOpcoes->ItemIndex();
    b.Texto = ConsultaPedidoDeCompra_Texto(b.Opcao, Procura->Text());
    if (b.Texto != Procura->Text())
        Procura->Text(b.Texto);
    b.SoPendentes = cbPedidoPendente->Checked();
    core::TSqlParametros p;
    const std::string sql = ConsultaPedidoDeCompra_Sql(b, p);
    if (!QPesquisaPedido.Connection() && shell::DMMaster)
        QPesquisaPedido.Connection(&shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(QPesquisaPedido, sql, p, false, true))
        return;
    if (TField* f = QPesquisaPedido.FindField("VL_FATU"))
        f->DisplayFormat(",0.00");
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TfrmConsultaPedidoDeCompra::DBGrid1DblClick(TObject*)
{
    if (!QPesquisaPedido.Active() || QPesquisaPedido.IsEmpty())
        return;
    if (QPesquisaPedido.FieldByName("NUMNOTA").AsString() == "DIV") {
        core::Msg_Erro("Verifique em qual tela foi digitado esse pedido!", core::cCaixaPadrao);
        return;
    }
    ModalResult(mrOk);
}

void TfrmConsultaPedidoDeCompra::DBGrid1KeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    DBGrid1DblClick(Sender);
}

void TfrmConsultaPedidoDeCompra::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State)
{
    TColor fonte = clWindowText;
    const int linha = DBGrid1->LinhaDesenhada();
    if (linha >= 0 && QPesquisaPedido.Active()) {
        TDataSet& q = QPesquisaPedido;
        const double sol = q.ValorNaLinha(linha, q.FieldByName("QTDADESOL").Index()).AsFloat();
        const double qt = q.ValorNaLinha(linha, q.FieldByName("QTDADE").Index()).AsFloat();
        fonte = core::CorFundoPapel(ConsultaPedidoDeCompra_Papel(ConsultaPedidoDeCompra_Estado(sol, qt)));
    }
    core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, clWindow, fonte);
}

void TfrmConsultaPedidoDeCompra::DBGrid1TitleClick(TColumn* Column)
{
    core::DBGrid_OrdenaPelaColuna(DBGrid1, Column);
}

} // namespace cadastros
