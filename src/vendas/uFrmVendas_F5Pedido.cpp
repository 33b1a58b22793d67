// uFrmVendas_F5Pedido.cpp
#include "vendas/uFrmVendas_F5Pedido.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <optional>

namespace vendas {

// Finds the earlier sales from which a customer can still return a given product, grade and lot,
// and lets the operator pick one. FrmVendasF5Pedido_Abrir passes the item and the open coupon to
// the modal form, which searches as soon as it is shown. A search snapshots the filters, builds
// one SQL text with its parameters, and copies the rows into the memory table cdsMovi01. The
// table's BeforePost then takes off what the open coupon already returns. Choosing a row with
// enough quantity left stores its order and net price and closes the form with mrOk.
TFrmVendas_F5Pedido* FrmVendas_F5Pedido = nullptr;

namespace {

// One search key of the combo. The constructor hands legenda and tamanho to the base form, while
// FiltroSql builds the condition from alias and campo. There tamanho is also the threshold between
// a like-search and an exact comparison.
struct TOpcaoFiltro {
    const char* legenda;
    const char* alias;
    const char* campo;
    int tamanho;
    bool aproximado;  // a like-search also matches in the middle of the column
};
// In the combo's order (TF5PedidoOpcao). CpfCnpf is no column: it picks Cpf or Cgc by the text's length.
const TOpcaoFiltro cOpcoes[] = {{"Pedido", "p", "Pedido", 10, false},
                                {"Nome do cliente", "c", "Nome", 50, false},
                                {"CPF/CNPJ", "c", "CpfCnpf", 14, true},
                                {"Observação", "p", "ObsP1", 14, true}};

// The index is held inside the table, so a combo with nothing selected (-1) falls back to the
// first option, Pedido, instead of reading outside the array.
const TOpcaoFiltro& Opcao(int pIndice)
{
    return cOpcoes[size_t(std::clamp(pIndice, 0, int(std::size(cOpcoes)) - 1))];
}

// The search-text condition of the option, its parameters named with pSufixo (the condition is written twice).
std::string FiltroSql(const TF5PedidoFiltro& f, const std::string& pSufixo, core::TSqlParametros& p)
{
    // The caller joins the result behind an existing where clause, so it is either empty or starts
    // with "and". The alias must be p or c, the names under which CondicoesDaVenda's queries join
    // Pedi01 and Clie01.
    const TOpcaoFiltro& o = Opcao(f.Opcao);
    const std::string coluna = std::string(o.alias) + "." + o.campo;
    const std::string nome = "PESQUISA" + pSufixo;
    const std::string texto = Trim(f.Texto);
    if (std::string(o.campo) == "CpfCnpf") {
        // A blank document number must find nothing, so the condition is made false. The other
        // options treat blank text as no restriction.
        if (texto.empty())
            return "  and (1<>1)\r\n";
        // Exactly 11 characters are compared with Cpf, and any other length goes to Cgc, so a
        // partly typed CPF is looked up as a CNPJ and not as a prefix.
        const std::string campo = std::string(o.alias) + (texto.size() == 11 ? ".Cpf" : ".Cgc");
        return "  and (" + cadastros::Sql_IgualTexto(campo, nome, texto, p) + ")\r\n";
    }
    if (std::string(o.campo) == "Pedido")
        return texto.empty() ? std::string() : "  and (" + cadastros::Sql_IgualTexto(coluna, nome, texto, p) + ")\r\n";
    // Text shorter than the option's length is matched as a pattern: "SILVA" under the client name
    // (length 50) becomes "SILVA%", and "TROCA" under the note (length 14) becomes "%TROCA%". From
    // the full length on the column must equal the text. The untrimmed text is what is searched;
    // the trimmed copy only tells whether it is blank.
    if (core::TextoTamanho(f.Texto) < o.tamanho) {
        if (texto.empty())
            return {};
        return "  and (" + cadastros::Sql_LikeCondicao(coluna, nome, f.Texto, o.aproximado ? "%" : "", "%", p) +
               ")\r\n";
    }
    return "  and (" + cadastros::Sql_IgualTexto(coluna, nome, f.Texto, p) + ")\r\n";
}

// Period, stores and search text of the sales, on PEDI01 p and CLIE01 c.
std::string CondicoesDaVenda(const TF5PedidoFiltro& f, const std::string& pSufixo, core::TSqlParametros& p)
{
    // FrmVendasF5Pedido_Sql calls this with suffix A for the credit subquery and B for the sales.
    // Both must restrict the same sales, otherwise a listed sale could miss its credit and get a
    // wrong discount rate. The suffix keeps the parameter names apart, as in DATA1A and DATA1B.
    std::string sql;
    if (f.FiltroData) {
        p.push_back({"DATA1" + pSufixo, TValor::Data(f.Data1)});
        p.push_back({"DATA2" + pSufixo, TValor::Data(f.Data2)});
        sql += "  and (p.Data between :DATA1" + pSufixo + " and :DATA2" + pSufixo + ")\r\n";
    }
    // An empty list means every store, so no condition is written.
    if (!f.Lojas.empty())
        sql += "  and (" +
               cadastros::Sql_CondicaoLista("p.Loja", "LOJA" + pSufixo + "_", {f.Lojas.begin(), f.Lojas.end()}, p) +
               ")\r\n";
    return sql + FiltroSql(f, pSufixo, p);
}

// Product, grade and lot of item lines on the alias.
std::string CondicoesDoProduto(const TF5PedidoFiltro& f, const char* pAlias, const std::optional<int>& pLote,
                               core::TSqlParametros& p)
{
    // The alias goes into the parameter names too, because the same conditions are written for the
    // earlier returns (m0) and for the sold lines (m) of one statement. An empty product or grade,
    // or an absent lot, leaves that column unrestricted.
    const std::string a = pAlias;
    std::string sql;
    if (!f.CodProd.empty()) {
        p.push_back({"CODPROD_" + a, TValor(f.CodProd)});
        sql += "  and (" + a + ".CodProd = :CODPROD_" + a + ")\r\n";
    }
    if (!f.Numero.empty()) {
        p.push_back({"NUMERO_" + a, TValor(f.Numero)});
        sql += "  and (" + a + ".Numero = :NUMERO_" + a + ")\r\n";
    }
    if (pLote) {
        p.push_back({"IDLOTE_" + a, TValor(*pLote)});
        sql += "  and (" + a + ".IdLote = :IDLOTE_" + a + ")\r\n";
    }
    return sql;
}

} // namespace

// Builds the search in steps: earlier returns summed by original sale, product, grade and lot;
// credit of goods returned inside each sale; sales with their discount rate; and sold lines at net
// price joined to their returns. The final select keeps lines with more sold than returned. A lot
// that is not blank must be an integer. If it is not, the answer is false and neither pSql nor p
// has been touched, since the lot is read before anything is added.
bool FrmVendasF5Pedido_Sql(const TF5PedidoFiltro& f, std::string& pSql, core::TSqlParametros& p)
{
    std::optional<int> lote;
    if (!Trim(f.IdLote).empty()) {
        int n = 0;
        if (!TryStrToInt(Trim(f.IdLote), n))
            return false;
        lote = n;
    }
    std::string sql =
        "with tblMovi01T5Ant as (\r\n"
        "  select m0.PedidoTroca, m0.CodProd, m0.Numero, m0.IdLote, sum(m0.Qtdade) as Qtdade\r\n"
        "  from Movi01 m0\r\n"
        "  where ((m0.Tipo='5') or ((m0.Tipo='B') and (m0.PedidoOrigem='T5')))\r\n" +
        CondicoesDoProduto(f, "m0", lote, p) + "    and (m0.PedidoTroca is not Null)\r\n";
    // The order being edited is left out of the stored returns because its lines are counted from
    // the open coupon in cdsMovi01BeforePost. Without this, a line both stored and on the coupon
    // would be taken off twice.
    if (!f.PedidoAtual.empty()) {
        p.push_back({"PEDIDOATUAL", TValor(f.PedidoAtual)});
        sql += "    and (m0.Pedido<>:PEDIDOATUAL)\r\n";
    }
    // Worked rate: gross 90, credit 10, discount 6 and freight 4 give 10 / 100 = 0.1, so an item
    // sold at 20.00 is listed at 18.00. A zero base gives rate 0 instead of a division by zero. In
    // the last join, lots compare through coalesce with -1, because two null lots are not equal in
    // SQL and the returns of goods without a lot would otherwise be lost. The "1=1" gives the
    // appended "and" conditions something to follow.
    sql += "  group by m0.PedidoTroca, m0.CodProd, m0.Numero, m0.IdLote),\r\n"
           "tblMovi01T5Cred as (\r\n"
           "  select p.Pedido, sum(m1.Qtdade*m1.Preco) as PrecoCred\r\n"
           "  from Pedi01 p\r\n"
           "  inner join Clie01 c on (c.CodClie=p.CodForn)\r\n"
           "  inner join Movi01 m1 on (m1.Pedido=p.Pedido and m1.Tipo='5')\r\n"
           "  where (p.tipo in ('1'))\r\n" +
           CondicoesDaVenda(f, "A", p) +
           "  group by p.Pedido),\r\n"
           // The discount rate counts the freight with the discount, over the gross plus the credit of goods
           // taken back inside the sale.
           "tblPedi01 as (\r\n"
           "  select p.Pedido, p.Data, p.Loja, p.tipo, p.CodForn, p.Vendedor, p.ObsP1,\r\n"
           "         (coalesce(p.Bruto,0)+coalesce(mc5.PrecoCred,0)) as Bruto,\r\n"
           "         (coalesce(p.Desconto,0)+coalesce(p.frete,0)) as Desconto,\r\n"
           "         case when (coalesce(p.Bruto,0)+coalesce(mc5.PrecoCred,0)) <> 0\r\n"
           "              then cast(coalesce(p.Desconto,0)+coalesce(p.frete,0) as double precision) /\r\n"
           "                   (coalesce(p.Bruto,0)+coalesce(mc5.PrecoCred,0))\r\n"
           "              else 0 end as DescontoPerc\r\n"
           "  from Pedi01 p\r\n"
           "  inner join Clie01 c on (c.CodClie=p.CodForn)\r\n"
           "  left join tblMovi01T5Cred mc5 on (mc5.Pedido=p.Pedido)\r\n"
           "  where (1=1)\r\n" +
           CondicoesDaVenda(f, "B", p) +
           "),\r\n"
           "tblMovi01 as (\r\n"
           "  select pt.Pedido, pt.Data, pt.Loja, pt.CodForn, c.Nome as lkClie01_Nome, c.Cpf as lkClie01_Cpf,\r\n"
           "         c.Cgc as lkClie01_Cgc, pt.Vendedor, v.NomeVend as lkVend01_Nome, pt.ObsP1,\r\n"
           "         ((m.Preco)-(m.Preco*pt.DescontoPerc)) as Preco,\r\n"
           "         m.Qtdade as QtdadeVend, coalesce(mt5.Qtdade, 0) as QtdadeDev\r\n"
           "  from tblPedi01 pt\r\n"
           "  inner join Clie01 c on (c.CodClie=pt.CodForn)\r\n"
           "  inner join Vend01 v on (v.Vendedor=pt.Vendedor)\r\n"
           "  inner join Movi01 m on (pt.Pedido=m.Pedido and m.Tipo in ('1')\r\n" +
           CondicoesDoProduto(f, "m", lote, p) +
           "  )\r\n"
           "  left join tblMovi01T5Ant mt5 on (mt5.PedidoTroca=m.Pedido and mt5.CodProd=m.CodProd and\r\n"
           "            mt5.Numero=m.Numero and coalesce(mt5.IdLote,-1)=coalesce(m.IdLote,-1)))\r\n"
           "select tm.*\r\n"
           "from tblMovi01 tm\r\n"
           "where ((tm.QtdadeVend-tm.QtdadeDev)>0)\r\n"
           "order by tm.Data, tm.lkClie01_Nome, tm.Loja, tm.Pedido";
    pSql = std::move(sql);
    return true;
}

// Adds up what the open coupon already returns from sale pPedido. Returned lines carry a negative
// quantity, so lines of -2 and -0.5 give 2.5, while positive lines are ignored. Product, grade,
// lot and original order must all match as text. The sum runs in Currency to keep decimal
// fractions exact and is 0 when nothing matches.
double FrmVendasF5Pedido_QtdadeDevolvidaNoCupom(const TCupomFiscal& pCupom, const std::string& pCodProd,
                                                const std::string& pNumero, const std::string& pIdLote,
                                                const std::string& pPedido)
{
    Currency soma;
    for (const TCupomLinha& l : pCupom.Linhas())
        if (l.CodProd() == pCodProd && l.Numero() == pNumero && l.IdLote == pIdLote && l.PedidoTroca == pPedido &&
            l.Qtdade < Currency())
            soma += -l.Qtdade;
    return soma.ToDouble();
}

// The keys are passed in the order of cOpcoes, since the combo's ItemIndex is later used as an
// index into that table. Changing one order without the other would search the wrong column.
TFrmVendas_F5Pedido::TFrmVendas_F5Pedido(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "FrmVendas_F5Pedido", .Titulo = "Pedido a ser devolvido", .Largura = 1052, .Altura = 471,
                 .NomeBotoes = "pnlRodape", .NomePesquisa = "pnlFiltro", .AlturaPesquisa = 62,
                 .Chaves = {{cOpcoes[0].legenda, cOpcoes[0].tamanho}, {cOpcoes[1].legenda, cOpcoes[1].tamanho},
                            {cOpcoes[2].legenda, cOpcoes[2].tamanho}, {cOpcoes[3].legenda, cOpcoes[3].tamanho}},
                 .ChaveInicial = f5NomeCliente, .RotuloChaves = "Chave:", .RotuloTexto = "Procurar por:",
                 .LarguraChaves = 140, .NomeChaves = "cbOpcoes", .Pesquisar = "&Pesquisar",
                 .Colunas = {{"Pedido", "Pedido", 75, true}, {"Data", "Data", 70, true}, {"Loja", "Loja", 32, true},
                             {"lkClie01_Nome", "Nome do cliente", 220, true},
                             {"lkClie01_CpfCnpj", "CPF/CNPJ", 120, true},
                             {"lkVend01_Nome", "Nome do vendedor", 159, true}, {"QtdadeVend", "Qt. Vend", 60, true},
                             {"QtdadeDev", "Qt. Dev.", 60, true}, {"QtdadeDisp", "Qt. Disp.", 60, true},
                             {"Preco", "P. Venda", 70, true}, {"ObsP1", "Observação", 186, true}},
                 .Navegador = true, .Cancelar = "Cancelar"})
{
    // lkClie01_CpfCnpj and QtdadeDisp do not come from the query: cdsMovi01BeforePost fills them.
    // The remaining fields take the query's column names, which lets Pesquisar copy them by name.
    cdsMovi01.Name("cdsMovi01");
    cdsMovi01.CriarComCampos({{"Pedido", ftString, 10},
                              {"Data", ftDate},
                              {"Loja", ftString, 2},
                              {"CodForn", ftString, 6},
                              {"lkClie01_Nome", ftString, 80},
                              {"lkClie01_Cpf", ftString, 11},
                              {"lkClie01_Cgc", ftString, 18},
                              {"lkClie01_CpfCnpj", ftString, 18},
                              {"Vendedor", ftString, 4},
                              {"lkVend01_Nome", ftString, 60},
                              {"ObsP1", ftString, 100},
                              {"QtdadeVend", ftFloat},
                              {"QtdadeDev", ftFloat},
                              {"QtdadeDisp", ftFloat},
                              {"Preco", ftFloat}});
    const std::pair<const char*, const char*> rotulos[] = {
        {"CodForn", "Cód.Cliente"},    {"lkClie01_Nome", "Nome do cliente"}, {"lkClie01_Cpf", "CPF"},
        {"lkClie01_Cgc", "CNPJ"},      {"lkClie01_CpfCnpj", "CPF/CNPJ"},     {"Vendedor", "Cód.vendedor"},
        {"lkVend01_Nome", "Nome do vendedor"}, {"ObsP1", "Observação"},      {"QtdadeVend", "Qt. Vend"},
        {"QtdadeDev", "Qt. Dev."},     {"QtdadeDisp", "Qt. Disp."},          {"Preco", "P. Venda"}};
    for (const auto& [campo, rotulo] : rotulos)
        cdsMovi01.FieldByName(campo).DisplayLabel(rotulo);
    cdsMovi01.FieldByName("Preco").DisplayFormat(",0.00");
    // Must be in place before the first search. Without it QtdadeDisp would never be computed, and
    // the filter on it decides which rows are listed.
    cdsMovi01.BeforePost = [this](TDataSet& ds) { cdsMovi01BeforePost(ds); };

    cbFiltroData = core::Controle_NaTela<TCheckBox>(pnlFiltro, 8, 2, 120, 18);
    cbFiltroData->Name("cbFiltroData");
    cbFiltroData->Caption("Filtro de Data");
    PnlFiltroAdic = core::Controle_NaTela<TPanel>(pnlFiltro, 6, 20, 4, 38);
    PnlFiltroAdic->Name("PnlFiltroAdic");
    PnlFiltroAdic->Caption("");
    pnlFiltroData = core::Controle_NaTela<TPanel>(pnlFiltro, 10, 20, 250, 38);
    pnlFiltroData->Name("pnlFiltroData");
    pnlFiltroData->Caption("");
    auto* lblPeriodo = core::Controle_NaTela<TLabel>(pnlFiltroData, 2, 0, 60, 16);
    lblPeriodo->Caption("Periodo");
    auto* lblDe = core::Controle_NaTela<TLabel>(pnlFiltroData, 2, 18, 24, 16);
    lblDe->Caption("de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlFiltroData, 28, 14, 100, 24);
    Data1->Name("Data1");
    auto* lblAte = core::Controle_NaTela<TLabel>(pnlFiltroData, 132, 18, 24, 16);
    lblAte->Caption("até");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlFiltroData, 150, 14, 100, 24);
    Data2->Name("Data2");

    pnlFiltroLoja = core::Controle_NaTela<TPanel>(pnlFiltro, 268, 4, 250, 54);
    pnlFiltroLoja->Name("pnlFiltroLoja");
    pnlFiltroLoja->Caption("");
    auto* lblTituloLoja = core::Controle_NaTela<TLabel>(pnlFiltroLoja, 4, 2, 60, 16);
    lblTituloLoja->Caption("LOJA");
    LblLoja = core::Controle_NaTela<TLabel>(pnlFiltroLoja, 4, 24, 180, 16);
    LblLoja->Name("LblLoja");
    LblLoja->Caption("");
    lbllojas = core::Controle_NaTela<TLabel>(pnlFiltroLoja, 4, 40, 10, 10);
    lbllojas->Name("lbllojas");
    lbllojas->Caption("");
    // This label and lblestoque stay hidden. They only hold texts of the store selection, while
    // the search itself reads vLojas.
    lbllojas->Visible(false);
    lblestoque = core::Controle_NaTela<TLabel>(pnlFiltroLoja, 20, 40, 10, 10);
    lblestoque->Name("lblestoque");
    lblestoque->Caption("");
    lblestoque->Visible(false);
    btnFiltroLoja = core::Controle_NaTela<TSpeedButton>(pnlFiltroLoja, 190, 18, 26, 26);
    btnFiltroLoja->Name("btnFiltroLoja");
    btnFiltroLoja->Caption("+");
    btnFiltroLoja->Hint("Selecionar vários Grupos");
    btnFiltroLojaApagar = core::Controle_NaTela<TSpeedButton>(pnlFiltroLoja, 218, 18, 26, 26);
    btnFiltroLojaApagar->Name("btnFiltroLojaApagar");
    btnFiltroLojaApagar->Caption("-");
    btnFiltroLojaApagar->Hint("Limpa Filtro");

    // The key, the text and the button at the right of the filters.
    const struct { TControl* c; int x, y, w, h; } direita[] = {
        {lblOpcoes, 526, 6, 60, 16},   {cbOpcoes, 526, 24, 140, 24},    {lblPesquisa, 674, 6, 100, 16},
        {edPesquisa, 674, 24, 250, 24}, {btnPesquisar, 932, 18, 110, 31}};
    // These controls come from the base form and are moved here. Each windowed one is sent to the
    // end of the tab order in turn, so tabbing follows the table: key, text, button. The cast
    // skips controls that cannot take focus.
    for (const auto& d : direita) {
        d.c->SetBounds(d.x, d.y, d.w, d.h);
        if (auto* w = dynamic_cast<TWinControl*>(d.c))
            w->TabOrder(pnlFiltro->ControlCount());
    }
    btnPesquisar->Hint("CONSULTA");
    btnCancelar->ModalResult(mrCancel);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    AoPesquisar = [this] { Pesquisar(false); };
    // The key is passed by reference, so edPesquisaKeyPress can replace it before the edit
    // receives it.
    AoDigitar = [this](Char& k) { edPesquisaKeyPress(edPesquisa, k); };
    cbFiltroData->OnClick = [this](TObject* s) { cbFiltroDataClick(s); };
    btnFiltroLoja->OnClick = [this](TObject* s) { btnFiltroLojaClick(s); };
    btnFiltroLojaApagar->OnClick = [this](TObject* s) { btnFiltroLojaApagarClick(s); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    DBGrid1->OnEnter = [this](TObject*) { DBGrid1->Repaint(); };
    DBGrid1->OnExit = [this](TObject*) { DBGrid1->Repaint(); };
}

TFrmVendas_F5Pedido::~TFrmVendas_F5Pedido()
{
    // The handler captures this form, so it is detached before the members are destroyed.
    cdsMovi01.BeforePost = nullptr;
    // The global pointer is cleared only if it still refers to this instance, so destroying one
    // form does not lose another.
    if (FrmVendas_F5Pedido == this)
        FrmVendas_F5Pedido = nullptr;
}

void TFrmVendas_F5Pedido::FormCreate(TObject*)
{
    const TDataPartes hoje = DecodeDate(shell::vDataHoje);
    // The period starts on the first day of the previous month: 15 March 2024 gives 1 February
    // 2024. January has no previous month in its own year, so 10 January 2024 gives 1 December
    // 2023.
    Data1->Date(hoje.mes == 1 ? EncodeDate(hoje.ano - 1, 12, 1) : EncodeDate(hoje.ano, hoje.mes - 1, 1));
    Data2->Date(shell::vDataHoje);
    cbFiltroData->Checked(true);
    // Called directly so that the period panels match the check box from the start, without
    // relying on Checked to raise the click.
    cbFiltroDataClick(cbFiltroData);
    for (TPanel* p : {PnlFiltroAdic, pnlFiltroData, pnlFiltroLoja})
        p->BevelOuter(bvNone);
    for (TSpeedButton* b : {btnFiltroLoja, btnFiltroLojaApagar})
        b->Flat(true);
}

void TFrmVendas_F5Pedido::FormShow(TObject*)
{
    // Kept before the search at the end of this method, because DefinirConexao builds the title
    // from it with a "[Remoto]" or "[Local]" prefix.
    vCaption = Caption();
    vHeightMax = Screen->Height() - 80;
    vWidthMax = Screen->Width() - 20;
    // The window is as wide as the grid's columns plus 60 pixels, but never wider than the screen
    // less 20.
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
    Height(vHeightMax);
    AplicarMoldura();
    core::CentralizaFormNaTela(this);
    lblPnlCaption->Caption(vCaption);
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
    MudarChave();
    // The opening search passes true, so an empty result shows no message before the operator has
    // asked for anything.
    Pesquisar(true);
}

void TFrmVendas_F5Pedido::edPesquisaKeyPress(TObject*, Char& Key)
{
    const int i = cbOpcoes->ItemIndex();
    // Order and document numbers are keyed through the numeric filter; names and notes accept any
    // character.
    if (i == f5Pedido || i == f5CpfCnpj)
        Key = core::TeclaNumericaTEdit(edPesquisa, Key, false);
}

void TFrmVendas_F5Pedido::cbFiltroDataClick(TObject*)
{
    // Unchecking only hides the dates. They keep their values, and Filtro skips them while the box
    // is off.
    PnlFiltroAdic->Visible(cbFiltroData->Checked());
    pnlFiltroData->Visible(cbFiltroData->Checked());
}

// Chooses the database for one search and shows the choice in the title. Without a head office the
// main connection is used and the title stays plain. With one, its connection is tried first, and
// if it does not open the search falls back to the main one, marked "[Local]". Pesquisar relies on
// the returned reference to know whether there is a connection to close.
TIBCConnection& TFrmVendas_F5Pedido::DefinirConexao()
{
    TIBCConnection& principal = shell::DMMaster->IBServer;
    if (!shell::vCfg_TemEscritorio) {
        lblPnlCaption->Caption(vCaption);
        return principal;
    }
    TIBCConnection& escritorio = shell::DMMaster->IBServer_XuthEscritorio;
    if (core::Sql_ConexaoAbrir(escritorio, false)) {
        lblPnlCaption->Caption("[Remoto] " + vCaption);
        return escritorio;
    }
    lblPnlCaption->Caption("[Local] " + vCaption);
    return principal;
}

TF5PedidoFiltro TFrmVendas_F5Pedido::Filtro()
{
    // The search works on this copy of the parameters and controls, so the SQL builder needs no
    // access to the form.
    TF5PedidoFiltro f;
    f.PedidoAtual = Trim(paramPedido);
    f.CodProd = paramCodProd;
    f.Numero = paramNumero;
    f.IdLote = paramIdLote;
    f.FiltroData = cbFiltroData->Checked();
    if (f.FiltroData) {
        f.Data1 = Data1->Date();  // EConvertError on a date that is no day
        f.Data2 = Data2->Date();
    }
    f.Lojas = vLojas;
    f.Opcao = std::clamp(cbOpcoes->ItemIndex(), 0, int(std::size(cOpcoes)) - 1);
    f.Texto = edPesquisa->Text();
    return f;
}

// Returns true when at least one row can be listed. The filters are read before the list is
// touched, so an invalid date shows its message and leaves the previous rows in place. After that
// point the table is emptied, and a search without result leaves it empty. pAoMostrar silences
// only the "nothing found" message, not the date error.
bool TFrmVendas_F5Pedido::Pesquisar(bool pAoMostrar)
{
    TF5PedidoFiltro f;
    try {
        f = Filtro();
    } catch (const EConvertError& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        return false;
    }
    Lista.Desligar();
    // The filter of the previous search is switched off first, so that emptying and refilling work
    // on the whole table and not just its visible rows.
    cdsMovi01.Filtered(false);
    cdsMovi01.EmptyTable();
    TIBCConnection& conexao = DefinirConexao();
    TIBCQuery q(conexao);
    // Cleans up on every way out, exceptions included. Declared after q, it is destroyed before
    // it, so the query is still alive to be closed. The query closes before its connection, and
    // the list is reattached last, when the table is complete.
    struct Fim {
        TFrmVendas_F5Pedido& f;
        TIBCConnection& conexao;
        TIBCQuery& q;
        ~Fim()
        {
            q.Close();
            // The head office is held only while a search runs.
            if (&conexao != &shell::DMMaster->IBServer)
                core::Sql_ConexaoFechar(conexao);
            f.Lista.Religar();
        }
    } fim{*this, conexao, q};
    std::string sql;
    core::TSqlParametros p;
    // A lot that is not a number stops before the database is asked and is reported like a search
    // without result.
    const bool aberto = FrmVendasF5Pedido_Sql(f, sql, p) && core::Sql_Abrir(q, sql, p, true);
    if (!aberto || q.Eof()) {
        if (!pAoMostrar)
            core::Msg_InformacaoForm(this, "Não foi possível encontrar informações para esse filtro!",
                                     core::cCaixaPadrao);
        return false;
    }
    for (; !q.Eof(); q.Next()) {
        cdsMovi01.Append();
        for (const char* campo : {"Pedido", "Data", "Loja", "CodForn", "lkClie01_Nome", "lkClie01_Cpf",
                                  "lkClie01_Cgc", "Vendedor", "lkVend01_Nome", "ObsP1"})
            cdsMovi01.FieldByName(campo).Value(q.FieldByName(campo).Value());
        for (const char* campo : {"QtdadeVend", "QtdadeDev", "Preco"})
            cdsMovi01.FieldByName(campo).AsFloat(q.FieldByName(campo).AsFloat());
        // Posting runs cdsMovi01BeforePost while the row is still in insert state, which that
        // handler checks before counting the coupon.
        cdsMovi01.Post();
    }
    // Any quantity still returnable is listed: a weighed item sold as half a unit can come back too.
    cdsMovi01.Filter("(QtdadeDisp>0)");
    // The query has already dropped lines used up by stored returns; this also hides those used up
    // by the open coupon. With 3 sold, 1 returned earlier and 2 on the coupon, 0 is left and the
    // row disappears.
    cdsMovi01.Filtered(true);
    cdsMovi01.First();
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    return !cdsMovi01.IsEmpty();
}

void TFrmVendas_F5Pedido::cdsMovi01BeforePost(TDataSet& ds)
{
    // The CPF has precedence, and the CNPJ is shown only when the CPF is blank.
    const std::string cpf = Trim(ds.FieldByName("lkClie01_Cpf").AsString());
    ds.FieldByName("lkClie01_CpfCnpj")
        .AsString(core::FormataCnpjCpf(cpf.empty() ? Trim(ds.FieldByName("lkClie01_Cgc").AsString()) : cpf));
    double noCupom = 0;
    // Only a newly inserted row takes the coupon's quantity. Posting an edited row again would
    // otherwise add it a second time, since QtdadeDev already contains it.
    if (ds.State() == dsInsert && paramGrid)
        noCupom = FrmVendasF5Pedido_QtdadeDevolvidaNoCupom(*paramGrid, paramCodProd, paramNumero, paramIdLote,
                                                            ds.FieldByName("Pedido").AsString());
    const double devolvida = ds.FieldByName("QtdadeDev").AsFloat() + noCupom;
    ds.FieldByName("QtdadeDev").AsFloat(devolvida);
    // With 5 sold, 1 returned earlier and 1.5 on the coupon, QtdadeDev becomes 2.5 and 2.5 remain.
    // Rounding to 4 places removes binary residue, which could otherwise pass the "greater than 0"
    // filter: 0.8 less 0.7 gives 0.1 and not 0.10000000000000009.
    ds.FieldByName("QtdadeDisp").AsFloat(core::Arredonda(ds.FieldByName("QtdadeVend").AsFloat() - devolvida, 4));
    // A gift line went out at no price: it comes back at one cent.
    if (ds.FieldByName("Preco").AsFloat() <= 0.01)
        ds.FieldByName("Preco").AsFloat(0.01);
}

void TFrmVendas_F5Pedido::DBGrid1DblClick(TObject*)
{
    if (cdsMovi01.IsEmpty())
        return;
    // Both sides are compared as Currency, so equal quantities are not refused over a tiny
    // floating-point difference. With 2 available, a request for 2 is accepted, while 3 shows the
    // message and leaves the form open for another choice.
    if (Currency::DeDouble(cdsMovi01.FieldByName("QtdadeDisp").AsFloat()) >= Currency::DeDouble(paramQtAdd)) {
        paramDevPedido = cdsMovi01.FieldByName("Pedido").AsString();
        paramDevPreco = cdsMovi01.FieldByName("Preco").AsFloat();
        ModalResult(mrOk);
        return;
    }
    core::Msg_InformacaoForm(this, "Não é possível selecionar esse pedido,\r\nnão possui quantidade disponível suficiente!",
                             core::cCaixaPadrao);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmVendas_F5Pedido::btnFiltroLojaClick(TObject*)
{
    cadastros::TLoja01Selecao s;
    // Cancelling the store picker keeps the current selection.
    if (!cadastros::BuscaEmpresa_Escolher(this, s))
        return;
    // The old selection is cleared first because a new choice replaces it and does not add to it.
    // The codes in vLojas take effect at the next search; the rows on screen stay as they are.
    btnFiltroLojaApagarClick(btnFiltroLojaApagar);
    lbllojas->Caption(s.Selecao);
    LblLoja->Caption(s.Tipo);
    lblestoque->Caption(s.Estoque);
    vLojas = std::move(s.Codigos);
}

void TFrmVendas_F5Pedido::btnFiltroLojaApagarClick(TObject*)
{
    lbllojas->Caption("");
    LblLoja->Caption("");
    lblestoque->Caption("");
    // An empty list makes the next search cover all stores.
    vLojas.clear();
}

void TFrmVendas_F5Pedido::btnCloseClick(TObject*)
{
    ModalResult(mrCancel);
}

// Returns true only when a sale was chosen, and pDevPedido and pDevPreco are meaningful only then.
// pQtAdd is the quantity the chosen sale must still have available.
bool FrmVendasF5Pedido_Abrir(TForm* pChamador, const TCupomFiscal& pGrid, const std::string& pPedido,
                             const std::string& pCodProd, const std::string& pNumero, const std::string& pIdLote,
                             double pQtAdd, std::string& pDevPedido, double& pDevPreco)
{
    return core::Form_MostrarModalELiberar<TFrmVendas_F5Pedido>(
               FrmVendas_F5Pedido, pChamador, core::TModalComo::SobreChamadorSombra,
               [&](TFrmVendas_F5Pedido& f) {
                   // All parameters are set before the form is shown, because FormShow searches at
                   // once with them. The form keeps only a pointer to the coupon, which must
                   // therefore stay alive while the dialog is open; the caller's reference covers
                   // the whole modal call.
                   f.setGrid(&pGrid);
                   f.setPedido(pPedido);
                   f.setCodProd(pCodProd);
                   f.setNumero(pNumero);
                   f.setIdLote(pIdLote);
                   f.setQtAdd(pQtAdd);
                   return true;
               },
               [&](TFrmVendas_F5Pedido& f) {
                   pDevPedido = f.getDevPedido();
                   pDevPreco = f.getDevPreco();
               }) == mrOk;
}

} // namespace vendas
