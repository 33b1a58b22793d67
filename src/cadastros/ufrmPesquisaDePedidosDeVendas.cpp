// ufrmPesquisaDePedidosDeVendas.cpp
#include "cadastros/ufrmPesquisaDePedidosDeVendas.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace cadastros {

// Builds and runs the search of sales orders and hands the chosen one back through the modal
// result. Pesquisar checks the dates, gathers the controls into a filter with Filtro, has
// MontarSqlPedidos turn it into a statement with bound values, and Executar copies the rows into
// the memory table QPedi01, where Calcular fills the derived fields that the grid shows. The free
// functions take their input as arguments, apart from the shell settings that Cores and Executar
// consult. FormShow resets the filters at each opening, while vTipoB and vTipoJ last until
// FormClose.
TfrmPesquisaDePedidosDeVendas* frmPesquisaDePedidosDeVendas = nullptr;

namespace {

const TColor cCorFiltros = TColor(0xFFF9E8);

// A number typed into a range edit; false for anything but digits.
bool NumeroNotaPedidosVendas(const std::string& pTexto, long long& pNumero)
{
    // The 18-digit limit keeps std::stoll inside a long long, which holds any 18-digit number, so
    // the conversion cannot throw. " 123 " gives 123, while an empty text, "-5" or "1a" returns
    // false and leaves pNumero untouched.
    const std::string t = Trim(pTexto);
    if (t.empty() || t.size() > 18 || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    pNumero = std::stoll(t);
    return true;
}

// The lists are cut to their 30 characters before the cast: a longer list would fail the whole statement.
std::string ListaDoModelo(const char* pModelo, const char* pNome)
{
    // The 30 characters match the width of the two number fields in CriarTabela. Both arguments go
    // into the statement as they are, so they must stay fixed literals such as "55", never typed
    // text.
    return std::string("    cast(substring(list(case when n.modelo = '") + pModelo +
           "' then n.numero end, ',') from 1 for 30) as varchar(30)) as " + pNome;
}

} // namespace

// Only an interval can be refused, since the other date kinds use Data1 alone. Whole days are
// compared: the same day at 18:00 and at 09:00 passes, while the 10th to the 9th is refused.
std::string PesquisaDePedidosDeVendas_Validar(const TPesquisaDePedidosDeVendasFiltro& f)
{
    if (f.FiltroData && f.DataTipo == pdEntre && std::trunc(f.Data1) > std::trunc(f.Data2))
        return "Data inicial maior que data final.";
    return {};
}

// Notes and item lines are grouped by order before they are joined, so an order with three items
// and two notes still gives one row and its totals are not multiplied. Typed and chosen values go
// into p; the text itself receives only fixed pieces. Each placeholder written here needs its
// entry in p under the same name.
std::string MontarSqlPedidos(const TPesquisaDePedidosDeVendasFiltro& f, core::TSqlParametros& p)
{
    // Returned lines count against the price always, and against the cost except in these profiles.
    const std::string custoDevolvido = f.SemCustoDevolucao ? "0" : "-(m.qtdade * m.pcusto)";
    // With 10 units sold at 5.00 and costing 3.00, then 2 returned, PrecoTotal is 50 - 10 = 40 and
    // PCustoTotal is 30 - 6 = 24, or 30 when SemCustoDevolucao is set. The left joins keep orders
    // without notes, load or items, whose columns then come back null.
    std::string sql =
        "with TblNota01T as (\r\n"
        "  select n.pedido, n.motivo,\r\n" +
        ListaDoModelo("55", "NFe_Numero") + ",\r\n" + ListaDoModelo("65", "NFCe_Numero") +
        "\r\n"
        "  from (select * from Nota01 where (motivo is null) order by pedido, numero) n\r\n"
        "  group by n.pedido, n.motivo),\r\n"
        "TblCarga as (\r\n"
        "  select cg.CodCarg, v.nomevend as motorista\r\n"
        "  from Carg01 cg left join Vend01 v on v.vendedor = cg.vendedor),\r\n"
        "Movi01T as (\r\n"
        "  select m.pedido,\r\n"
        "    sum(case when m.tipo = '5' then -(m.qtdade * m.preco) else m.qtdade * m.preco end) as PrecoTotal,\r\n"
        "    sum(case when m.tipo = '5' then " +
        custoDevolvido +
        " else m.qtdade * m.pcusto end) as PCustoTotal\r\n"
        "  from Movi01 m where m.tipo in ('1', '5', '7')\r\n"
        "  group by m.pedido)\r\n"
        "select p.pedido, p.data, p.tipo, p.codforn, c.nome, p.loja,\r\n"
        "  n.NFe_Numero as LKNOTA01_NFENUMERO, n.NFCe_Numero as LKNOTA01_NFCENUMERO,\r\n"
        "  p.Nf, p.NumNota, p.vendedor, p.pcomissao, p.vl_fatu, p.Bruto, p.desconto, (p.Bruto-p.desconto) as Valor,\r\n"
        "  p.codcarg, cg.motorista, mv.PrecoTotal as LKMOVI01_PRECOTOTAL, mv.PCustoTotal as LKMOVI01_PCUSTOTOTAL\r\n"
        "from Pedi01 p\r\n"
        "inner join Clie01 c on c.codclie = p.codforn\r\n"
        "left join TblCarga cg on cg.codcarg = p.codcarg\r\n"
        "left join TblNota01T n on (n.pedido = p.pedido) and (n.Motivo is null)\r\n"
        "left join Movi01T mv on mv.pedido = p.pedido\r\n";
    // Types 1 and 8 are always listed, B and J only when the filter asks for them. Type 7 stays
    // out of this list because it carries its own condition on Obsp4.
    std::string tipos = "'1', '8'";
    if (f.TipoB)
        tipos += ", 'B'";
    if (f.TipoJ)
        tipos += ", 'J'";
    // A quote marked T5 was excluded; other quotes have no mark.
    sql += "where ((p.Tipo in (" + tipos + ")) or ((p.Tipo = '7') and (coalesce(p.Obsp4, '') <> 'T5')))\r\n";
    // Both marks together, or neither, add no condition here. Pesquisar sees to it that at least
    // one is set before the filter is read.
    if (f.NfCom && !f.NfSem)
        sql += "  and exists(select 1 from nota01 x where x.pedido = p.pedido)\r\n";
    else if (f.NfSem && !f.NfCom)
        sql += "  and not exists(select 1 from nota01 x where x.pedido = p.pedido)\r\n";
    if (!f.Loja.empty())
        sql += "  and (" + Sql_IgualTexto("p.loja", "LOJA", f.Loja, p) + ")\r\n";
    if (!Trim(f.Texto).empty()) {
        // The column name comes from this fixed choice and never from the screen, so it can be
        // joined to the text while the value itself is bound.
        const std::string campo = f.Chave == ppPedido ? "p.pedido" : "c.nome";
        // A text that fills the key's whole length can have nothing after it, so it is compared
        // for equality. With a limit of 10, a 10-character order number is matched exactly and a
        // 4-character one goes through LIKE with a wildcard.
        if (core::TextoTamanho(f.Texto) >= f.TamanhoMaximo)
            sql += "  and (" + Sql_IgualTexto(campo, "TEXTO", f.Texto, p) + ")\r\n";
        else
            sql += "  and (" + Sql_LikeCondicao(campo, "TEXTO", f.Texto, "", "%", p) + ")\r\n";
    }
    if (f.FiltroData) {
        // The time is cut off so that the comparison starts at midnight of the chosen day. DATA1
        // serves all three kinds; DATA2 is added only in the branch whose text names it.
        p.push_back({"DATA1", TValor::Data(std::trunc(f.Data1))});
        switch (f.DataTipo) {
        case pdIgualA:
            sql += "  and (p.Data = :DATA1)\r\n";
            break;
        case pdAPartirDe:
            sql += "  and (p.Data >= :DATA1)\r\n";
            break;
        default:
            p.push_back({"DATA2", TValor::Data(std::trunc(f.Data2))});
            sql += "  and (p.Data between :DATA1 and :DATA2)\r\n";
            break;
        }
    }
    long long ini = 0, fim = 0;
    // Both ends must be numbers, otherwise the range is ignored: "100" with an empty end filters
    // nothing. With both given, orders without a matching note drop out even when orders without
    // notes were also asked for.
    if (NumeroNotaPedidosVendas(f.NotaIni, ini) && NumeroNotaPedidosVendas(f.NotaFim, fim)) {
        // Each document of the order against the range: the lists hold several numbers and read as no number.
        sql += "  and exists(select 1 from nota01 x where (x.pedido = p.pedido) and (x.motivo is null) and "
               "(x.modelo in ('55', '65')) and (cast(x.numero as bigint) between :NOTAINI and :NOTAFIM))\r\n";
        p.push_back({"NOTAINI", TValor(ini)});
        p.push_back({"NOTAFIM", TValor(fim)});
    }
    return sql + "order by c.Nome, n.NFe_Numero, n.NFCe_Numero, p.NumNota, p.Data, p.Pedido";
}

// The field names repeat the column names of the select in MontarSqlPedidos, so a column added
// there needs its field here. The last four are not in the select; Calcular fills them row by row.
void PesquisaDePedidosDeVendas_CriarTabela(TVirtualTable& t)
{
    t.CriarComCampos({{"PEDIDO", ftString, 10},
                      {"DATA", ftDateTime},
                      {"TIPO", ftString, 1},
                      {"CODFORN", ftString, 6},
                      {"NOME", ftString, 50},
                      {"LOJA", ftString, 2},
                      {"LKNOTA01_NFENUMERO", ftString, 30},
                      {"LKNOTA01_NFCENUMERO", ftString, 30},
                      {"NF", ftString, 9},
                      {"NUMNOTA", ftString, 10},
                      {"VENDEDOR", ftString, 4},
                      {"PCOMISSAO", ftFloat},
                      {"VL_FATU", ftCurrency},
                      {"BRUTO", ftCurrency},
                      {"DESCONTO", ftCurrency},
                      {"VALOR", ftCurrency},
                      {"CODCARG", ftString, 6},
                      {"MOTORISTA", ftString, 35},
                      {"LKMOVI01_PRECOTOTAL", ftFloat},
                      {"LKMOVI01_PCUSTOTOTAL", ftFloat},
                      {"lkNota01_Cupom", ftString, 30},
                      {"lkPercCusto", ftCurrency},
                      {"lkPercLucro", ftCurrency},
                      {"lkStatus", ftString, 60}});
    // The titles of the two percentages are easily confused: lkPercCusto, shown as "Mrg. Lucro",
    // holds the profit over cost from Markup, and lkPercLucro the profit over price from Margem.
    const struct { const char* campo; const char* titulo; } titulos[] = {
        {"LKNOTA01_NFENUMERO", "NF"},          {"LKNOTA01_NFCENUMERO", "NFCe"},
        {"LKMOVI01_PRECOTOTAL", "Prod.Venda"}, {"LKMOVI01_PCUSTOTOTAL", "Prod.Custo"},
        {"lkNota01_Cupom", "Cupom"},           {"lkPercCusto", "Mrg. Lucro"},
        {"lkPercLucro", "Lucro%"},             {"lkStatus", "Status"},
    };
    for (const auto& c : titulos)
        t.FieldByName(c.campo).DisplayLabel(c.titulo);
    for (const char* campo : {"VALOR", "lkPercCusto", "lkPercLucro"})
        t.FieldByName(campo).DisplayFormat(",0.00");
}

// Profit as a percentage of cost: a price of 150 and a cost of 100 give 50. A cost of 0 gives 0
// instead of a division by zero, so such a row counts as low markup in Cores.
double PesquisaDePedidosDeVendas_Markup(double pPreco, double pCusto)
{
    return pCusto == 0 ? 0 : (pPreco - pCusto) / pCusto * 100;
}

// Profit as a percentage of price: 150 against a cost of 100 gives 33.33. A total of 0, or one
// turned negative by returns larger than the sales, gives 0.
double PesquisaDePedidosDeVendas_Margem(double pPreco, double pCusto)
{
    return pPreco > 0 ? (pPreco - pCusto) * 100 / pPreco : 0;
}

// True only for the listed profiles and a markup of at most 30 after rounding: 30.004 becomes
// 30.00 and is coloured, 30.01 is not. On false the two colours keep the caller's values.
bool PesquisaDePedidosDeVendas_Cores(double pMarkup, bool pSelecionadaFocada, TColor& pFundo, TColor& pFonte)
{
    if (!shell::Empresa_PerfilEntre({"QZV", "QW "}) || core::Arredonda(pMarkup, 2) > 30.00)
        return false;
    pFonte = clRed;
    pFundo = pSelecionadaFocada ? cPedidoMarkupBaixoFundo : clWhite;
    return true;
}

// Writes to the row it is given, so the caller must have put it in edit state and must post it
// afterwards. Types outside the four named ones, such as 8, get an empty status.
void PesquisaDePedidosDeVendas_Calcular(TDataSet& r)
{
    const std::string tipo = r.FieldByName("TIPO").AsString();
    r.FieldByName("lkStatus").AsString(tipo == "1"   ? "Venda"
                                       : tipo == "B" ? "Pré-venda"
                                       : tipo == "7" ? "Orçamento"
                                       : tipo == "J" ? "Venda a confirmar"
                                                     : "");
    const std::string nfce = r.FieldByName("LKNOTA01_NFCENUMERO").AsString();
    // The list of model 65 numbers comes first; the order's own NF field stands in only when that
    // list is empty.
    r.FieldByName("lkNota01_Cupom").AsString(!nfce.empty() ? nfce : r.FieldByName("NF").AsString());
    const double preco = r.FieldByName("LKMOVI01_PRECOTOTAL").AsFloat();
    const double custo = r.FieldByName("LKMOVI01_PCUSTOTOTAL").AsFloat();
    r.FieldByName("lkPercCusto").AsCurrency(Currency::DeDouble(PesquisaDePedidosDeVendas_Markup(preco, custo)));
    r.FieldByName("lkPercLucro").AsCurrency(Currency::DeDouble(PesquisaDePedidosDeVendas_Margem(preco, custo)));
}

// The rows are copied to memory and the query is closed on success and on failure alike. When the
// statement does not open, the result is false and the table stays empty, so rows of an earlier
// search are never shown as the new answer.
bool PesquisaDePedidosDeVendas_Executar(TIBCQuery& pConsulta, const std::string& pSql,
                                        const core::TSqlParametros& pParametros, TVirtualTable& pTabela)
{
    pTabela.EmptyTable();
    // Clearing the order matters for the loop below: with the table sorted on a calculated field,
    // posting a row could move it and make the walk skip or repeat rows.
    pTabela.IndexFieldNames("");
    // A connection set beforehand by the caller is kept; the shared one is used only when there is
    // none and the data module exists.
    if (!pConsulta.Connection() && shell::DMMaster)
        pConsulta.Connection(&shell::DMMaster->IBServer);
    const bool abriu = core::Sql_Abrir(pConsulta, pSql, pParametros, true);
    if (abriu) {
        pTabela.AcrescentarDe(pConsulta);
        for (pTabela.First(); !pTabela.Eof(); pTabela.Next()) {
            pTabela.Edit();
            PesquisaDePedidosDeVendas_Calcular(pTabela);
            pTabela.Post();
        }
    }
    pConsulta.Close();
    pTabela.First();
    return abriu;
}

// Zero and negative counts give an empty text, one gives the singular, and 2 gives "2 registros".
std::string PesquisaDePedidosDeVendas_Contagem(int pRegistros)
{
    if (pRegistros <= 0)
        return "";
    return pRegistros == 1 ? "1 registro" : std::to_string(pRegistros) + " registros";
}

// The base class receives the layout, keys and columns; the body adds the filters and connects the
// events. The keys must stay in the order of ppPedido and ppCliente, because Filtro compares the
// combo's index with those values. Their lengths, 10 and 50, equal the widths of PEDIDO and NOME
// in the table.
TfrmPesquisaDePedidosDeVendas::TfrmPesquisaDePedidosDeVendas(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaDePedidosDeVendas", .Titulo = "Pesquisa de Pedidos - [Pedidos de Venda]",
                 .Largura = 1004, .Altura = 560, .AlturaPesquisa = 62, .Chaves = {{"Pedido", 10}, {"Cliente", 50}},
                 .ChaveInicial = ppCliente, .RotuloChaves = "Procurar por:", .LarguraChaves = 78,
                 .LarguraTexto = 112, .NomeTexto = "Procura",
                 .Colunas = {{"PEDIDO", "Pedido", 80, true}, {"LKNOTA01_NFENUMERO", "NF", 72, true},
                             {"lkNota01_Cupom", "Cupom", 65, true}, {"DATA", "Data Mov.", 74, true},
                             {"CODCARG", "Carga", 52, true}, {"NOME", "Cliente", 187, true},
                             {"VALOR", "Vl. do pedido", 85, true}, {"LOJA", "Loja", 32, true},
                             {"MOTORISTA", "Motorista", 176, true}, {"lkPercCusto", "Mrg. Lucro", 70, true},
                             {"lkStatus", "Status", 120, true}},
                 .Faixa = true, .Navegador = true, .Cancelar = "&Sair", .NomeCancelar = "btnSair",
                 .IconeCancelar = core::TDovrNameImagem::SAIR})
{
    KeyPreview(true);
    QPedi01.Name("QPedi01");
    m_consulta.Name("QConsulta");
    PesquisaDePedidosDeVendas_CriarTabela(QPedi01);

    cbFiltroData = core::Controle_NaTela<TCheckBox>(pnlPesquisa, 8, 4, 120, 20);
    cbFiltroData->Name("cbFiltroData");
    cbFiltroData->Caption("Filtro de Data");
    lblNotaFiscal = core::Controle_NaTela<TLabel>(pnlPesquisa, 340, 6, 80, 16);
    lblNotaFiscal->Caption("Nota Fiscal ");
    cbFiltroNfCom = core::Controle_NaTela<TCheckBox>(pnlPesquisa, 420, 4, 50, 20);
    cbFiltroNfCom->Name("cbFiltroNfCom");
    cbFiltroNfCom->Caption("com");
    cbFiltroNfSem = core::Controle_NaTela<TCheckBox>(pnlPesquisa, 472, 4, 50, 20);
    cbFiltroNfSem->Name("cbFiltroNfSem");
    cbFiltroNfSem->Caption("sem");

    // The date and the number panels side by side, in one that shows while either does.
    pnlFiltroNf = core::Controle_NaTela<TPanel>(pnlPesquisa, 4, 26, 580, 32);
    pnlFiltroNf->Name("pnlFiltroNf");
    pnlFiltroNf->Caption("");
    pnlFiltroData = core::Controle_NaTela<TPanel>(pnlFiltroNf, 0, 0, 330, 32);
    pnlFiltroData->Name("pnlFiltroData");
    pnlFiltroData->Caption("");
    cbFiltroDataIntevaloTipo = core::Controle_NaTela<TComboBox>(pnlFiltroData, 4, 4, 96, 24);
    cbFiltroDataIntevaloTipo->Name("cbFiltroDataIntevaloTipo");
    cbFiltroDataIntevaloTipo->Style(csDropDownList);
    // The position of each item is its meaning: Filtro passes the index on as DataTipo, which is
    // compared with the pd constants. Reordering the texts alone would make the search use another
    // comparison.
    for (const char* item : {"entre", "igual a ", "apartir de "})
        cbFiltroDataIntevaloTipo->Items().Add(item);
    Data1 = core::Controle_NaTela<TDateEdit>(pnlFiltroData, 104, 4, 96, 24);
    Data1->Name("Data1");
    lblAte = core::Controle_NaTela<TLabel>(pnlFiltroData, 204, 8, 24, 16);
    lblAte->Caption("até");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlFiltroData, 230, 4, 96, 24);
    Data2->Name("Data2");
    pnlFiltroNfNumero = core::Controle_NaTela<TPanel>(pnlFiltroNf, 334, 0, 246, 32);
    pnlFiltroNfNumero->Name("pnlFiltroNfNumero");
    pnlFiltroNfNumero->Caption("");
    lblNotaIni = core::Controle_NaTela<TLabel>(pnlFiltroNfNumero, 2, 8, 92, 16);
    lblNotaIni->Caption("Nota Fiscal de: ");
    EdtNotaIni = core::Controle_NaTela<TEdit>(pnlFiltroNfNumero, 94, 4, 62, 24);
    EdtNotaIni->Name("EdtNotaIni");
    // Nine digits stay well below the 18 that NumeroNotaPedidosVendas accepts.
    EdtNotaIni->MaxLength(9);
    lblNotaIni->FocusControl(EdtNotaIni);
    lblNotaAte = core::Controle_NaTela<TLabel>(pnlFiltroNfNumero, 160, 8, 22, 16);
    lblNotaAte->Caption("até");
    EdtNotaFim = core::Controle_NaTela<TEdit>(pnlFiltroNfNumero, 182, 4, 62, 24);
    EdtNotaFim->Name("EdtNotaFim");
    EdtNotaFim->MaxLength(9);

    pnlFiltroLoja = core::Controle_NaTela<TPanel>(pnlPesquisa, 586, 2, 196, 58);
    pnlFiltroLoja->Name("pnlFiltroLoja");
    pnlFiltroLoja->Caption("");
    RGLoja = core::Controle_NaTela<TRadioGroup>(pnlFiltroLoja, 2, 2, 140, 54);
    RGLoja->Name("RGLoja");
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    ComboLOJA = core::Controle_NaTela<TComboBox>(pnlFiltroLoja, 144, 18, 50, 24);
    ComboLOJA->Name("ComboLOJA");
    ComboLOJA->Style(csDropDownList);
    // Item 0 is "01", item 1 is "02" and so on without gaps, which FormShow relies on when it
    // selects a store by its number minus one.
    for (int i = 1; i <= cQtda01Lojas; ++i)
        ComboLOJA->Items().Add(core::Str_ZerosAEsquerda(std::to_string(i), 2));

    pnlFiltroProcura = core::Controle_NaTela<TPanel>(pnlPesquisa, 784, 2, 200, 58);
    pnlFiltroProcura->Name("pnlFiltroProcura");
    pnlFiltroProcura->Caption("");
    // The key and the text at the right of the filters.
    for (TControl* c : std::initializer_list<TControl*>{lblOpcoes, cbxOpcoes, Procura})
        c->Parent(pnlFiltroProcura);
    lblOpcoes->SetBounds(4, 4, 80, 16);
    cbxOpcoes->SetBounds(2, 24, 78, 24);
    Procura->SetBounds(84, 24, 112, 24);
    lblOpcoes->FocusControl(Procura);

    DBGrid1->Columns().Items(core::DBGrid_IndiceColuna(DBGrid1, "DATA"))->Alignment(taRightJustify);
    // Never visible; Pesquisar leaves the text of its latest statement here, with placeholders in
    // place of the bound values.
    Memo1 = core::Controle_NaTela<TMemo>(pnlGrid, 8, 8, 200, 60);
    Memo1->Name("Memo1");
    Memo1->Visible(false);

    Lbl_QtRegistos = core::Controle_NaTela<TLabel>(pnlBotoes, 150, 11, 160, 16);
    Lbl_QtRegistos->Name("Lbl_QtRegistos");
    Lbl_QtRegistos->Caption("");
    btnSair->ModalResult(mrCancel);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnClose->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    AoPesquisar = [this] { Pesquisar(); };
    AoDigitar = [this](Char& k) { ProcuraKeyPress(Procura, k); };
    Procura->OnEnter = [this](TObject* s) { ProcuraEnter(s); };
    Procura->OnExit = [this](TObject* s) { ProcuraExit(s); };
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    Data1->OnExit = [this](TObject* s) { Data1Exit(s); };
    cbFiltroData->OnClick = [this](TObject* s) { cbFiltroDataClick(s); };
    cbFiltroDataIntevaloTipo->OnChange = [this](TObject* s) { cbFiltroDataIntevaloTipoChange(s); };
    cbFiltroNfCom->OnClick = [this](TObject* s) { cbFiltroNfComClick(s); };
    cbFiltroNfSem->OnClick = [this](TObject* s) { cbFiltroNfSemClick(s); };
    EdtNotaFim->OnEnter = [this](TObject* s) { EdtNotaFimEnter(s); };
    EdtNotaFim->OnExit = [this](TObject* s) { EdtNotaFimExit(s); };
    // The range takes digits only: the numbers are compared as numbers.
    for (TEdit* e : {EdtNotaIni, EdtNotaFim})
        e->OnKeyPress = [e](TObject*, Char& k) { k = core::TeclaNumericaTEdit(e, k, false); };
    // Choosing through the base class takes the same path as a double click, so the check for an
    // empty list holds for both.
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    DBGrid1->OnEnter = [this](TObject* s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
}

// The global pointer is cleared only if it still names this form, so destroying one instance does
// not lose another that has since taken its place.
TfrmPesquisaDePedidosDeVendas::~TfrmPesquisaDePedidosDeVendas()
{
    if (frmPesquisaDePedidosDeVendas == this)
        frmPesquisaDePedidosDeVendas = nullptr;
}

void TfrmPesquisaDePedidosDeVendas::FormCreate(TObject*)
{
    vTipoB = vTipoJ = false;
    // The form keeps 20 pixels less than the screen and stops growing at 1024: a screen 800 wide
    // gives 780, one 1920 wide gives 1004.
    Width(std::min(Screen->Width(), 1024) - 20);
    core::DBGrid_MostraColuna(DBGrid1, "lkStatus", shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro);
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlPesquisa, pnlFiltroNf, pnlFiltroData, pnlFiltroNfNumero,
                            pnlFiltroLoja, pnlFiltroProcura, pnlGrid, pnlBotoes},
                           bvNone);
    for (TPanel* p : {pnlPesquisa, pnlFiltroNf, pnlFiltroData, pnlFiltroNfNumero, pnlFiltroLoja, pnlFiltroProcura})
        p->Color(cCorFiltros);
}

// Restores the starting filters at every opening, so nothing typed in an earlier use remains. The
// two order-type flags are left alone, which lets a caller set them before showing the form.
void TfrmPesquisaDePedidosDeVendas::FormShow(TObject*)
{
    AplicarMoldura();
    lblPnlCaption->Caption(Caption());
    {
        // Choosing the item fires the click; the combo is set right after.
        auto clique = std::move(RGLoja->OnClick);
        // A moved-from std::function has an unspecified content, so it is emptied explicitly to
        // make sure that no handler runs while the item changes.
        RGLoja->OnClick = nullptr;
        RGLoja->ItemIndex(1);
        RGLoja->OnClick = std::move(clique);
    }
    const int loja = Qtda01_NumeroLoja(shell::vCfg_LOJA);
    // The list starts at store 1, so store 3 selects item 2, which reads "03".
    ComboLOJA->ItemIndex(loja - 1);
    // When this access check answers true, both store controls are disabled and the search stays
    // on the station's store selected just above.
    const bool travada = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    RGLoja->Enabled(!travada);
    ComboLOJA->Enabled(!travada);
    EdtNotaIni->Clear();
    EdtNotaFim->Clear();
    cbFiltroDataIntevaloTipo->ItemIndex(pdEntre);
    // The interval starts on the first day of the previous month: with today at 15 March it runs
    // from 1 February to 15 March.
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(1, shell::vDataHoje)));
    Data2->Date(shell::vDataHoje);
    cbFiltroData->Checked(true);
    cbFiltroNfCom->Checked(true);
    cbFiltroNfSem->Checked(true);
    // Runs after the check boxes are set, because the visibility of the panels is derived from
    // them.
    PaineisMostrar();
    ColunasAjustar();
    MudarChave();
    QPedi01.EmptyTable();
    // Called by hand, since emptying the table does not by itself clear the count left by the
    // previous search.
    QPedi01AfterClose(QPedi01);
}

void TfrmPesquisaDePedidosDeVendas::FormClose(TObject*, TCloseAction&)
{
    // Without this reset, a form that is kept and shown again would still list the extra types
    // asked for by the previous caller.
    vTipoB = vTipoJ = false;
}

// Makes Enter move on like Tab and Escape cancel the form. It sees keys before the focused control
// only while KeyPreview is on, which the enter and exit handlers below switch.
void TfrmPesquisaDePedidosDeVendas::FormKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        TWinControl* ativo = ActiveControl();
        if (!ativo || ativo == Procura || ativo == EdtNotaFim || ativo == DBGrid1)
            return;  // their own Enter
        // The key is consumed first, so the control does not also act on the Enter that has become
        // a Tab.
        Key = core::TECLA_NULA;
        ativo->PressionarTecla(VK_TAB);
    } else if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
    }
}

// Escape is repeated here because ProcuraEnter turns KeyPreview off, and the form's own handler
// does not get the key first while the text has the focus.
void TfrmPesquisaDePedidosDeVendas::ProcuraKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        Pesquisar();
    } else if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
    }
}

// Procura, EdtNotaFim and the grid take their own Enter.
void TfrmPesquisaDePedidosDeVendas::ProcuraEnter(TObject*) { KeyPreview(false); }
// Each exit must undo its enter; with KeyPreview left off, Enter would no longer move between the
// other filters and Escape would not close the form from them.
void TfrmPesquisaDePedidosDeVendas::ProcuraExit(TObject*) { KeyPreview(true); }
void TfrmPesquisaDePedidosDeVendas::EdtNotaFimEnter(TObject*) { KeyPreview(false); }
void TfrmPesquisaDePedidosDeVendas::EdtNotaFimExit(TObject*) { KeyPreview(true); }
void TfrmPesquisaDePedidosDeVendas::DBGrid1Enter(TObject*) { KeyPreview(false); }
void TfrmPesquisaDePedidosDeVendas::DBGrid1Exit(TObject*) { KeyPreview(true); }

void TfrmPesquisaDePedidosDeVendas::RGLojaClick(TObject*)
{
    // Item 1 is "Selecione uma loja", the same state in which Filtro reads the combo; with all
    // stores chosen the combo is hidden and its value ignored.
    ComboLOJA->Visible(RGLoja->ItemIndex() == 1);
}

void TfrmPesquisaDePedidosDeVendas::Data1Exit(TObject*)
{
    try {
        // Moving the start past the end drags the end along: 20 May against an end of 10 May sets
        // both to 20 May. The end can still be moved back afterwards, so Validar repeats the
        // check.
        if (Data1->Date() > Data2->Date())
            Data2->Date(Data1->Date());
    } catch (const EConvertError&) {
        // A date still being typed is checked by the search.
    }
}

// The single place that derives visibility from the filter controls, called after each change to
// them. The outer panel comes last because it depends on what was just decided for the two inner
// ones.
void TfrmPesquisaDePedidosDeVendas::PaineisMostrar()
{
    // An index of -1 means that nothing is selected; it falls back to the interval so that both
    // dates are offered.
    if (cbFiltroDataIntevaloTipo->ItemIndex() < 0)
        cbFiltroDataIntevaloTipo->ItemIndex(pdEntre);
    const bool entre = cbFiltroDataIntevaloTipo->ItemIndex() == pdEntre;
    lblAte->Visible(entre);
    Data2->Visible(entre);
    pnlFiltroData->Visible(cbFiltroData->Checked());
    pnlFiltroNfNumero->Visible(cbFiltroNfCom->Checked());
    pnlFiltroNf->Visible(pnlFiltroData->Visible() || pnlFiltroNfNumero->Visible());
}

void TfrmPesquisaDePedidosDeVendas::cbFiltroDataClick(TObject*) { PaineisMostrar(); }
void TfrmPesquisaDePedidosDeVendas::cbFiltroDataIntevaloTipoChange(TObject*) { PaineisMostrar(); }

void TfrmPesquisaDePedidosDeVendas::cbFiltroNfComClick(TObject*)
{
    // A number range has no meaning for orders without notes, so it is emptied and does not
    // reappear when the box is marked again.
    if (!cbFiltroNfCom->Checked() && cbFiltroNfSem->Checked()) {
        EdtNotaIni->Clear();
        EdtNotaFim->Clear();
    }
    PaineisMostrar();
}

void TfrmPesquisaDePedidosDeVendas::cbFiltroNfSemClick(TObject*) { PaineisMostrar(); }

void TfrmPesquisaDePedidosDeVendas::ColunasAjustar()
{
    // Cliente and Motorista give or take, by turns, until the columns fill the grid.
    const int alvo = DBGrid1->ClientWidth();
    const char* campos[] = {"NOME", "MOTORISTA"};
    const int passos[] = {10, 5};
    // With 27 pixels to fill, the steps are 10, 5, 10, 1 and 1, since a gap no larger than a
    // column's step is closed pixel by pixel. The limit of 2000 turns ends the loop if the widths
    // never meet the target, and a column is not shrunk below 20.
    for (int volta = 0; volta < 2000; ++volta) {
        const int diferenca = alvo - (core::DBGrid_LarguraColunas(DBGrid1) + 43);
        if (diferenca == 0)
            break;
        const int i = volta % 2;
        const int passo = std::abs(diferenca) <= passos[i] ? 1 : passos[i];
        const int largura = core::DBGrid_LarguraColuna(DBGrid1, campos[i]) + (diferenca > 0 ? passo : -passo);
        if (largura < 20)
            break;
        core::DBGrid_DefineLarguraColuna(DBGrid1, campos[i], largura);
    }
}

// Copies the controls into a plain structure, so that validation and the statement work without
// the form. Disabled filters keep the structure's defaults, whatever their controls still hold.
TPesquisaDePedidosDeVendasFiltro TfrmPesquisaDePedidosDeVendas::Filtro() const
{
    TPesquisaDePedidosDeVendasFiltro f;
    f.TipoB = vTipoB;
    f.TipoJ = vTipoJ;
    f.NfCom = cbFiltroNfCom->Checked();
    f.NfSem = cbFiltroNfSem->Checked();
    // Loja stays empty for all stores, and MontarSqlPedidos then leaves the store condition out.
    if (RGLoja->ItemIndex() == 1)
        f.Loja = ComboLOJA->Text();
    f.Chave = cbxOpcoes->ItemIndex() == ppPedido ? ppPedido : ppCliente;
    f.Texto = Procura->Text();
    f.TamanhoMaximo = Procura->MaxLength() > 0 ? Procura->MaxLength() : 50;
    f.FiltroData = cbFiltroData->Checked();
    f.DataTipo = std::max(0, cbFiltroDataIntevaloTipo->ItemIndex());
    // Dates are read only when they will be used, because reading a half-typed one can raise
    // EConvertError, as Data1Exit allows for.
    if (f.FiltroData) {
        f.Data1 = Data1->Date();
        if (f.DataTipo == pdEntre)
            f.Data2 = Data2->Date();
    }
    if (f.NfCom) {
        f.NotaIni = EdtNotaIni->Text();
        f.NotaFim = EdtNotaFim->Text();
    }
    f.SemCustoDevolucao = shell::Empresa_PerfilEntre({"WXK", "QZV", "QW "});
    return f;
}

// False means either that the dates were refused or that nothing was listed. The order counts: the
// dates are validated before Filtro reads them, and the statement is built before the list is
// reloaded.
bool TfrmPesquisaDePedidosDeVendas::Pesquisar()
{
    FecharAviso();
    // With both boxes clear the search falls back to orders without notes, and the screen shows
    // that choice.
    if (!cbFiltroNfCom->Checked() && !cbFiltroNfSem->Checked())
        cbFiltroNfSem->Checked(true);
    // The end date is checked only for an interval, since for the other kinds it is hidden and a
    // bad value there should not block the search.
    if (cbFiltroData->Checked() &&
        (!core::Data_EditValidar(Data1, true, true) ||
         (cbFiltroDataIntevaloTipo->ItemIndex() == pdEntre && !core::Data_EditValidar(Data2, true, true))))
        return false;
    const TPesquisaDePedidosDeVendasFiltro f = Filtro();
    const std::string erro = PesquisaDePedidosDeVendas_Validar(f);
    if (!erro.empty()) {
        core::Msg_Erro(erro, core::cCaixaPadrao);
        // Focus is given only if the control can take it, because setting it on a hidden or
        // disabled control raises an exception in the VCL.
        if (Data1->CanFocus())
            Data1->SetFocus();
        return false;
    }
    core::TSqlParametros parametros;
    const std::string sql = MontarSqlPedidos(f, parametros);
    Memo1->Lines().Text(sql);
    // The result of Executar is not used here: a statement that fails to open leaves the table
    // empty and counts as nothing found.
    Lista.Recarregar([&](TDataSet&) { PesquisaDePedidosDeVendas_Executar(m_consulta, sql, parametros, QPedi01); });
    // Called directly because the rows were filled in by code; it refreshes the count even when
    // the new list is empty.
    QPedi01AfterOpen(QPedi01);
    // Nothing found is said in the strip, the text keeping the keyboard for the next try.
    return Listou();
}

void TfrmPesquisaDePedidosDeVendas::QPedi01AfterOpen(TDataSet& DataSet)
{
    Lbl_QtRegistos->Caption(PesquisaDePedidosDeVendas_Contagem(DataSet.RecordCount()));
}

void TfrmPesquisaDePedidosDeVendas::QPedi01AfterClose(TDataSet&)
{
    Lbl_QtRegistos->Caption("");
}

// mrOk is returned only while the list has rows, so a caller that receives it can read the chosen
// order from the current row of QPedi01.
void TfrmPesquisaDePedidosDeVendas::DBGrid1DblClick(TObject*)
{
    if (!QPedi01.IsEmpty())
        ModalResult(mrOk);
}

void TfrmPesquisaDePedidosDeVendas::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                          TGridDrawState State)
{
    const int linha = DBGrid1->LinhaDesenhada();
    if (!QPedi01.Active() || QPedi01.IsEmpty() || linha < 0)
        return;
    // The value is taken from the row being painted, not from the current record, so painting does
    // not move the selection. The whole row shares one markup, hence each of its cells gets the
    // same colours.
    const double markup = QPedi01.ValorNaLinha(linha, QPedi01.FieldByName("lkPercCusto").Index()).AsFloat();
    const bool selecionadaFocada = (State & gdSelected) && DBGrid1->Focused();
    TColor fundo = clWhite, fonte = clBlack;
    if (PesquisaDePedidosDeVendas_Cores(markup, selecionadaFocada, fundo, fonte)) {
        // Brush and font must be set before the default drawing, which paints with whatever the
        // canvas holds at that moment.
        DBGrid1->Canvas().Brush().Color(fundo);
        DBGrid1->Canvas().Font().Color(fonte);
        DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    }
}

} // namespace cadastros
