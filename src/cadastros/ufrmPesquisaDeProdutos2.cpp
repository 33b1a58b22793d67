// ufrmPesquisaDeProdutos2.cpp
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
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
#include <cmath>

namespace cadastros {

// Searches products by one of six keys and hands the chosen one back as the current row of
// QPesquisaProdutos when the form ends with mrOk. btnPesquisarClick gathers the controls and
// station settings into a TPesquisaDeProdutos2Busca, PesquisaDeProdutos2_Sql turns it into a
// statement with bound parameters, and Copiar loads the rows into the client dataset, where
// Calcular fills the derived fields. The rows appear in a plain list or in a photo catalogue;
// FormCreate picks the page, and that choice also changes the stock filter, the form width and the
// focused grid. pForm_TipoTela has to be set after creation and before showing, because both
// FormCreate and FormClose clear it.
TfrmPesquisaDeProdutos2* frmPesquisaDeProdutos2 = nullptr;

namespace {

// The position of each caption is its search key: the combo's ItemIndex is stored in Chave and
// compared with the pp constants, so reordering this list would run the wrong search.
const char* const cOpcoesProdutos2[] = {"Código", "Descrição", "Referência", "Aproximada", "Cod Barra", "Fornecedor"};
// Paired by position with the captions above when the constructor fills Chaves, so both arrays
// have to change together.
const int cTamanhos[] = {5, 34, 15, 34, 14, 0};
// The value of pForm_TipoTela that turns on the reservation search: it adds the join of
// SqlReservados, binds the period and swaps the TOTAL column for ESTOQUELOCACAOLOJA.
const char* const cTipoTelaReserva = "LocacaoReserva";
constexpr int cAlturaFoto = 47;

std::string SProdutos2(const std::string& pExpressao)
{
    return Qtda01EstoqueQtCasas_Arredondar(pExpressao);
}

// The reserved quantities of each variant in the station's store for the period, of rental orders only.
std::string SqlReservados()
{
    // True when either date falls in the period, both ends included; the cast drops the time of
    // Dta_Proc, so an order of the last day at 15:00 still counts. With a null date and the other
    // one outside, the test is unknown, and so is its negation, which sends such a line to the
    // "else 0" below.
    const std::string noPeriodo = "((cast(p1.Dta_Proc as date) between :INI and :FIM) or "
                                  "(p1.Dta_Producao between :INI and :FIM))";
    // The sum is subtracted from the store's stock, so a positive term lowers what is available
    // and a negative one raises it. With a stock of 10, a "B" line of 3 inside the period and a
    // "1" line of 2 outside it with Dta_Fatu null give 3 - 2 = 1, and 9 remain. Grouping by
    // product and variant yields one row for each pair, so the join does not multiply the listed
    // rows; variants without orders get null, which the caller's coalesce turns into 0.
    return "     left join (select m1.codprod, m1.numero, sum(\r\n"
           "          case when (m1.tipo = 'B') and (m1.PedidoOrigem is not null) and (m1.PedidoOrigem <> 'T5') and " +
           noPeriodo + " then m1.qtdade\r\n"
           "               when (m1.tipo = '1') and (p1.Dta_Fatu is null) and not " + noPeriodo +
           " then -m1.qtdade\r\n"
           "               when (m1.tipo = '5') and (p1.Dta_Fatu is null) and not " + noPeriodo +
           " then m1.qtdade\r\n"
           "               else 0 end) as Reservado\r\n"
           "        from pedi01 p1\r\n"
           "             inner join movi01 m1 on (m1.pedido = p1.pedido)\r\n"
           "        where (p1.loja = :LOJA) and (p1.CodAces = 'L')\r\n"
           "        group by m1.codprod, m1.numero) mo on (mo.codprod=q.codprod) and (mo.numero=q.numero)\r\n";
}

} // namespace

// The inner select gathers general and store values, and the outer one chooses between them, since
// an alias such as LojaTemPromocao cannot be used in the select list that defines it. Parameters
// are appended to p without clearing it, so it should come in empty. The inner join with qtda01
// gives one row per variant and leaves out products that have none.
std::string PesquisaDeProdutos2_Sql(const TPesquisaDeProdutos2Busca& b, core::TSqlParametros& p)
{
    // The stock column is picked by the store number and joined to the text, because a column name
    // cannot be a bound parameter. An empty name means that the store has no such column, and its
    // stock is then the constant 0.
    const std::string& colunaLoja = Qtda01_ColunaLoja(b.Loja);
    const std::string estoque = colunaLoja.empty() ? std::string("0") : SProdutos2("q." + colunaLoja);
    // A store price other than 0 wins over the general one: with 10.00 general and 9.00 in the
    // store the result is 9.00, while a missing store row becomes 0 and leaves 10.00. A running
    // store promotion replaces the general flag, price and both dates together, so values of two
    // promotions are never mixed. Null promotion dates make the between unknown, which gives "N".
    std::string sql =
        "select foto, codprod, numero, descr, UN, Ncm, CodBarra, comissao,\r\n"
        "  case when LojaVenda <> 0 then LojaVenda else Venda end as Venda,\r\n"
        "  case when LojaTemPromocao = 'S' then LojaTemPromocao else TemPromocao end as TemPromocao,\r\n"
        "  case when LojaTemPromocao = 'S' then LojaPromocao else Promocao end as Promocao,\r\n"
        "  case when LojaTemPromocao = 'S' then LojaIniProm else IniProm end as IniProm,\r\n"
        "  case when LojaTemPromocao = 'S' then LojaFimProm else FimProm end as FimProm,\r\n"
        "  PromoId, custo, refe, EMBAL, Sit_Trib, ProdIcm, Icmi, Icm_Recucao, EstoqueLoja, EstoqueLocacaoLoja, total,\r\n"
        "  lucro, DESCONTO, ControlarLote\r\n"
        "from (\r\n"
        "  select pf.foto, p.codprod, q.numero, p.descr, p.UN, p.Ncm, q.CodBarra, p.comissao, p.Venda,\r\n"
        "    case when (:HOJE between p.IniProm and p.FimProm) then 'S' else 'N' end as TemPromocao,\r\n"
        "    p.Promocao, p.IniProm, p.FimProm,\r\n"
        "    case when (:HOJE between plp.PromocaoIni and plp.PromocaoFim) then 'S' else 'N' end as LojaTemPromocao,\r\n"
        "    coalesce(plp.Venda, 0) as LojaVenda, coalesce(plp.Promocao, 0) as LojaPromocao, "
        "plp.PromocaoIni as LojaIniProm, plp.PromocaoFim as LojaFimProm,\r\n"
        "    p.PromoId, p.custo, p.refe, p.EMBAL, p.Sit_Trib, p.ProdIcm, p.Icmi, p.Icm_Recucao,\r\n"
        "    " + estoque + " as EstoqueLoja,\r\n"
        "    " + (b.LocacaoReserva ? "(" + estoque + " - coalesce(mo.Reservado, 0))" : estoque) +
        " as EstoqueLocacaoLoja,\r\n"
        "    q.total, p.lucro, p.DESCONTO, p.ControlarLote\r\n"
        "  from prod01 p\r\n"
        "     left join Prod01_LojaPreco plp on (plp.CodProd=p.CodProd) and (plp.Loja = :LOJA)\r\n"
        "     left join prod01_foto pf on (pf.codprod = p.codprod)\r\n"
        "     inner join qtda01 q on p.codprod=q.codprod\r\n";
    // The time of day is dropped so that a promotion is still valid on its last day: 45000.6
    // becomes 45000, which is not past an end date of 45000.
    p.push_back({"HOJE", TValor::Data(std::floor(b.Hoje))});
    // The store goes in as its code here, for the price and reservation joins, while the stock
    // column above depends on its number in b.Loja.
    p.push_back({"LOJA", TValor(b.LojaCodigo)});
    // The supplier table is joined for this key alone: as an inner join it would drop products
    // without a matching supplier from the other searches.
    if (b.Chave == ppFornecedor)
        sql += "     inner join Forn01 f on (f.CodForn=p.CodForn)\r\n";
    // INI and FIM appear only in the reservation join, so they are bound only when that join is in
    // the statement.
    if (b.LocacaoReserva) {
        sql += SqlReservados();
        p.push_back({"INI", TValor::Data(std::floor(b.PeriodoIni))});
        p.push_back({"FIM", TValor::Data(std::floor(b.PeriodoFim))});
    }
    // A product without a status is listed as an active one: "not(DTECE in (...))" would leave it out.
    sql += "  WHERE not(coalesce(p.DTECE, 'A') in ('I', 'E'))\r\n"
           "    and not(p.CodProd in ( 'VALES' ) )\r\n"
           "    and (coalesce(DTEC2, 'N')<>'S')\r\n";
    // An empty brand list means no brand restriction; otherwise the helper gets p along with the
    // codes and its condition is kept in parentheses.
    if (!b.Marcas.empty())
        sql += "    and (" + Prod01Marca_Condicao("p.COD_MARCA", b.Marcas, p) + ")\r\n";
    // The order is one of three fixed column names, never typed text, so it can be joined to the
    // statement. Keys that do not change it sort by description.
    std::string ordem = "descr";
    switch (b.Chave) {
    case ppCodigo:
        // Compares for equality after filling with zeros to five characters, so typing 123 finds
        // the product 00123.
        sql += "    and " + Sql_IgualTexto("p.codprod", "PESQUISA", core::ZerosEsquerda(b.Texto, 5), p) + "\r\n";
        ordem = "codprod";
        break;
    case ppDescricao:
        // Only a trailing % is passed, so the description has to begin with the text; ppAproximada
        // passes one on both sides and finds the text anywhere in it.
        sql += "    and " + Sql_LikeCondicao("p.descr", "PESQUISA", b.Texto, "", "%", p) + "\r\n";
        break;
    case ppReferencia:
        sql += "    and " + Sql_LikeCondicao("p.refe", "PESQUISA", b.Texto, "", "%", p) + "\r\n";
        ordem = "refe";
        break;
    case ppAproximada:
        sql += "    and " + Sql_LikeCondicao("p.descr", "PESQUISA", b.Texto, "%", "%", p) + "\r\n";
        break;
    case ppCodBarra:
        // By now the text is no longer the barcode: btnPesquisarClick has replaced it with the
        // product code that the barcode belongs to, hence the comparison with codprod. Every
        // variant of that product can be listed, not only the one scanned.
        sql += "    and " + Sql_LikeCondicao("q.codprod", "PESQUISA", b.Texto, "", "%", p) + "\r\n";
        ordem = "codprod";
        break;
    case ppFornecedor:
        // The two conditions need different parameter names, and the parentheses keep the "or"
        // from bypassing the status, brand and stock conditions.
        sql += "    and (" + Sql_LikeCondicao("f.Nome", "PESQUISA", b.Texto, "", "%", p) + " or " +
               Sql_LikeCondicao("f.Fantasia", "PESQUISA2", b.Texto, "", "%", p) + ")\r\n";
        break;
    }
    // The catalogue requires stock in the station's own store, the plain list only in the total: a
    // variant with total 5 and none in this store is listed in the second but not in the first.
    // Without a stock column for the store, 1=0 makes the catalogue come back empty.
    if (!b.SemEstoque)
        sql += b.PaginaFoto ? (colunaLoja.empty() ? std::string("    and (1=0)\r\n")
                                                  : "    and (q." + colunaLoja + " > 0)\r\n")
                            : "    and (q.total > 0)\r\n";
    // The order of the derived table is not kept by the outer select: it is asked there.
    return sql + ") pr\r\norder by " + ordem + ", codprod, numero";
}

// Looks first in DEVI01, matching the text against DEFEITO, then in the barcodes of QTDA01; the
// first match decides. On false pCodProd is left as it was, and a query that failed to open counts
// the same as one without rows.
bool PesquisaDeProdutos2_CodBarra(TIBCConnection& pConexao, const std::string& pCodBarra, std::string& pCodProd)
{
    TIBCQuery q(pConexao);
    core::TSqlParametros p;
    const std::string devi = Sql_IgualTexto("DEFEITO", "CODBARRA", pCodBarra, p);
    if (core::Sql_Abrir(q, "select CODCLIE, CODPROD, DEFEITO from DEVI01 where " + devi, p) && !q.IsEmpty()) {
        pCodProd = q.FieldByName("CODPROD").AsString();
        return true;
    }
    // The list is emptied before reuse, because the second query binds its own value under the
    // same parameter name.
    p.clear();
    const std::string qtda = Sql_IgualTexto("CODBARRA", "CODBARRA", pCodBarra, p);
    if (core::Sql_Abrir(q, "select CODBARRA, CODPROD, NUMERO from QTDA01 where " + qtda, p) && !q.IsEmpty()) {
        pCodProd = q.FieldByName("CODPROD").AsString();
        return true;
    }
    return false;
}

// The rate field also carries a marker: a value that truncates to 0.01 means substitution and not
// a rate of 0.01%, so it is tested first and returns a rate of 0. Zero means exempt, and any other
// value, such as 17.5, is returned as taxed with the rate rounded to four decimals.
void PesquisaDeProdutos2_SitTrib(double pProdIcm, std::string& pSitTrib, double& pAliquota)
{
    if (core::Trunca(pProdIcm, 2) == 0.01) {
        pSitTrib = "F-Substituição";
        pAliquota = 0;
    } else if (pProdIcm == 0) {
        pSitTrib = "I-Isento";
        pAliquota = 0;
    } else {
        pSitTrib = "T-Tributado";
        pAliquota = core::Arredonda(pProdIcm, 4);
    }
}

// A variant without a barcode, or with a blank one, is identified by product plus variant: 00123
// and 01 give 00000000012301. A barcode of 13 digits gets one leading zero.
std::string PesquisaDeProdutos2_Codigo(const std::string& pCodBarra, const std::string& pCodProd,
                                       const std::string& pNumero)
{
    const std::string barras = Trim(pCodBarra);
    return core::ZerosEsquerda(barras.empty() ? pCodProd + pNumero : barras, 14);
}

// Builds the search form from the settings given to TPesquisa, then adds the notebook pages and
// connects the events. Two columns are titled "Código", lk_Codigo and CODPROD; FormataExibicao
// hides one of them according to vPar_Prod01ConsultaHomologa.
TfrmPesquisaDeProdutos2::TfrmPesquisaDeProdutos2(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaDeProdutos2", .Titulo = "Pesquisa de produtos", .Largura = 999, .Altura = 578,
                 .NomeBotoes = "PnlRodape", .NomePesquisa = "PnlPesquisa", .AlturaPesquisa = 76,
                 .Chaves = {{cOpcoesProdutos2[0], cTamanhos[0]}, {cOpcoesProdutos2[1], cTamanhos[1]}, {cOpcoesProdutos2[2], cTamanhos[2]},
                            {cOpcoesProdutos2[3], cTamanhos[3]}, {cOpcoesProdutos2[4], cTamanhos[4]}, {cOpcoesProdutos2[5], cTamanhos[5]}},
                 .ChaveInicial = ppDescricao, .RotuloChaves = "Chave de procura:",
                 .RotuloTexto = "Valor a ser procurado:", .LarguraChaves = 120, .Pesquisar = "&Pesquisar",
                 .NomePainelGrade = "pnlConteudo",
                 .Colunas = {{"lk_Codigo", "Código", 110}, {"CODPROD", "Código", 50}, {"NUMERO", "Grade", 40},
                             {"CODBARRA", "Cód. barras", 110}, {"REFE", "Ref", 90}, {"DESCR", "Descrição", 260},
                             {"lk_Un", "Unid.", 45}, {"VENDA", "Preço venda", 75}, {"TOTAL", "Estoque", 60},
                             {"lk_SitTrib_ECF", "Sit.Trib", 100}, {"lk_Aliquota", "Aliquota", 60},
                             {"lk_IAT", "IAT", 30}, {"lk_IPPT", "IPPT", 35}, {"ESTOQUELOCACAOLOJA", "Est.Loc.", 60},
                             {"CUSTO", "Preço custo", 75}, {"LUCRO", "% Lucro", 60}, {"PRODICM", "ICMS", 45},
                             {"EMBAL", "Embalagem", 70}, {"PROMOCAO", "Promoção", 70},
                             {"COMISSAO", "% Comissão", 70}},
                 .Navegador = true, .Cancelar = "Cancelar"})
{
    // Lets the form receive key presses before the focused control, so that Esc closes it from
    // wherever the focus is.
    KeyPreview(true);
    QPesquisaProdutos.Name("QPesquisaProdutos");
    PesquisaMontar(*this, "Retornar os produtos sem estoque ou estoque negativo");
    // Receives the time the last search took to open; it is created hidden.
    Label3 = core::Controle_NaTela<TLabel>(PnlPesquisa, 758, 6, 100, 16);
    Label3->Name("Label3");
    Label3->Caption("");
    Label3->Visible(false);

    // The list is the plain page of the notebook; the other page is the photo catalogue.
    NotebookGridConsulta = new TNotebook(pnlConteudo);
    NotebookGridConsulta->Parent(pnlConteudo);
    NotebookGridConsulta->Name("NotebookGridConsulta");
    // Pages are cleared and added in a fixed order because they are fetched below by index, 0 for
    // the list and 1 for the catalogue, and later activated by name.
    NotebookGridConsulta->Pages().Clear();
    NotebookGridConsulta->Pages().Add("GridSimples");
    NotebookGridConsulta->Pages().Add("GridFoto");
    // The list grid moves into the first page so that it is shown and hidden with it.
    DBGrid1->Parent(NotebookGridConsulta->Page(0));
    TPage* foto = NotebookGridConsulta->Page(1);
    NotebookGridFoto = new TNotebook(foto);
    NotebookGridFoto->Parent(foto);
    NotebookGridFoto->Name("NotebookGridFoto");
    NotebookGridFoto->Pages().Clear();
    NotebookGridFoto->Pages().Add("GridFotoNormal");
    // ImgProd01_FotoDblClick activates this page by the same literal, so the spelling has to match
    // in both places.
    NotebookGridFoto->Pages().Add("GridFotoApliado");
    TPage* normal = NotebookGridFoto->Page(0);
    lblFotoNormal = core::Controle_NaTela<TLabel>(normal, 0, 0, 400, 18);
    lblFotoNormal->Caption("Clique duas vezes em cima da foto para ampliar.");
    lblFotoNormal->Align(alTop);
    PnlComissao = core::Controle_NaTela<TPanel>(normal, 0, 0, 160, 40);
    PnlComissao->Name("PnlComissao");
    PnlComissao->Caption("");
    PnlComissao->Align(alBottom);
    lblComissao = core::Controle_NaTela<TLabel>(PnlComissao, 4, 4, 150, 16);
    lblComissao->Caption("% Comissão");
    ImgProd01_Foto = core::Controle_NaTela<TImage>(normal, 0, 18, 160, 160);
    ImgProd01_Foto->Name("ImgProd01_Foto");
    ImgProd01_Foto->Align(alLeft);
    ImgProd01_Foto->Stretch(true);
    ImgProd01_Foto->Proportional(true);
    // The record grid of the catalogue: its rows beside the photo of the current one.
    DBCtrlGrid1 = core::Pesquisa_Grade(normal, "DBCtrlGrid1",
                                       {{"Codigo", "Codigo", 80}, {"DESCR", "Produto", 280}, {"REFE", "Referêcia", 100},
                                        {"VENDA", "P.Venda", 75}, {"ESTOQUELOJA", "Estoque", 60},
                                        {"CODBARRA", "Cód.barras", 110}, {"COMISSAO", "% Comissão", 70}});
    DBCtrlGrid1->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    DBCtrlGrid1->DefaultRowHeight(cAlturaFoto);
    TPage* ampliada = NotebookGridFoto->Page(1);
    Panel5 = core::Controle_NaTela<TPanel>(ampliada, 0, 0, 400, 22);
    Panel5->Name("Panel5");
    Panel5->Align(alTop);
    Panel5->Caption("");
    lblFotoAmpliada = core::Controle_NaTela<TLabel>(Panel5, 4, 3, 400, 16);
    lblFotoAmpliada->Caption("Clique duas vezes em cima da foto para voltar ao tamanho natural.");
    ImgProd02_Foto = core::Controle_NaTela<TImage>(ampliada, 0, 22, 378, 378);
    ImgProd02_Foto->Name("ImgProd02_Foto");
    ImgProd02_Foto->Align(alClient);
    ImgProd02_Foto->Stretch(true);
    ImgProd02_Foto->Proportional(true);

    m_foto = std::make_unique<core::TGradeLigada>(DBCtrlGrid1, QPesquisaProdutos);
    // Reloads the photo whenever the current row changes. The handler captures the form, which is
    // why the destructor removes it.
    QPesquisaProdutos.AfterScroll = [this](TDataSet&) { FotoMostrar(); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject*, Char& k) {
        // Setting the key to null consumes it, so the focused control does not handle Esc as well.
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            Close();
        }
    };
    // Shared by the stock check box and both grids: Enter searches again from the check box but
    // chooses the current row from a grid.
    const auto teclas = [this](TObject* s, Char& k) {
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            Close();
        } else if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            if (s == edPesquisa || s == Check_SemEstoq)
                btnPesquisarClick(s);
            else
                DBGrid1DblClick(s);
        }
    };
    for (TWinControl* c : std::initializer_list<TWinControl*>{Check_SemEstoq, DBGrid1, DBCtrlGrid1})
        c->OnKeyPress = teclas;
    // These three hooks connect the base search form to this one: running the search, changing the
    // key and choosing a row.
    AoPesquisar = [this] { btnPesquisarClick(edPesquisa); };
    AoMudarChave = [this] { FormataExibicao(); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    // The catalogue grid is created here and gets its own double click and choice keys, leading to
    // the same handler as the list.
    DBCtrlGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    core::DBGrid_TeclasDeEscolha(DBCtrlGrid1, [this](TObject* s) { DBGrid1DblClick(s); });
    ImgProd01_Foto->OnDblClick = [this](TObject* s) { ImgProd01_FotoDblClick(s); };
    ImgProd02_Foto->OnDblClick = [this](TObject* s) { ImgProd02_FotoDblClick(s); };
    // The strip above the enlarged photo also returns to normal size, as its label is placed on
    // it.
    Panel5->OnDblClick = [this](TObject* s) { ImgProd02_FotoDblClick(s); };
    btn_FiltroProd01Marca->OnClick = [this](TObject* s) { btn_FiltroProd01MarcaClick(s); };
    btn_FiltroProd01MarcaApagar->OnClick = [this](TObject* s) { btn_FiltroProd01MarcaApagarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

// AfterScroll is removed first, so that no scroll during the teardown reaches FotoMostrar and its
// image controls. The global pointer is cleared only when it refers to this instance, so
// destroying a second form leaves it intact.
TfrmPesquisaDeProdutos2::~TfrmPesquisaDeProdutos2()
{
    QPesquisaProdutos.AfterScroll = nullptr;
    if (frmPesquisaDeProdutos2 == this)
        frmPesquisaDeProdutos2 = nullptr;
}

// Tells which page is active; the statement, the form width, the focus after a search and the
// photo loading all depend on it.
bool TfrmPesquisaDeProdutos2::PaginaFoto() const
{
    return NotebookGridConsulta->ActivePage() == "GridFoto";
}

// Clears what the caller sets afterwards and chooses between list and catalogue once, by
// vPar_Prod01CadastrarFoto. The key set here for one profile can still be replaced by FormShow.
void TfrmPesquisaDeProdutos2::FormCreate(TObject*)
{
    pForm_TipoTela.clear();
    vChamadoPeloForm = nullptr;
    if (shell::Empresa_Perfil("KZQ"))
        cbxOpcoes->ItemIndex(ppReferencia);
    for (TPanel* p : {PnlProd01_Marca, PnlComissao})
        p->BevelOuter(bvNone);
    core::AlinhaObjetos({NotebookGridConsulta, NotebookGridFoto}, alClient);
    if (shell::vPar_Prod01CadastrarFoto) {
        NotebookGridConsulta->ActivePage("GridFoto");
        NotebookGridFoto->ActivePage("GridFotoNormal");
    } else {
        Align(alClient);
        NotebookGridConsulta->ActivePage("GridSimples");
    }
}

void TfrmPesquisaDeProdutos2::FormShow(TObject*)
{
    vHeightMax = Screen->Height() - 2;
    vWidthMax = Screen->Width() - 2;
    // Keeps the form a little smaller than the one that called it: on a screen 768 high, with a
    // caller of 600, the height is min(766, 598) = 598.
    if (vChamadoPeloForm)
        Height(std::min(vHeightMax, vChamadoPeloForm->Height() - 2));
    // The width follows the content, the grid plus the photo or the sum of the columns plus 60,
    // and is then limited to the screen.
    const int largura = PaginaFoto() ? DBCtrlGrid1->Width() + ImgProd01_Foto->Width() + 10
                                     : core::DBGrid_LarguraColunas(DBGrid1) + 60;
    Width(std::min(largura, vWidthMax));
    AplicarMoldura();
    NotebookGridFoto->ActivePage("GridFotoNormal");
    core::CentralizaFormNaTela(this);
    // Rows from an earlier search are kept when the form is shown again: only the text is cleared,
    // and leaving here preserves the key, the check box and the columns.
    if (QPesquisaProdutos.Active() && !QPesquisaProdutos.IsEmpty()) {
        edPesquisa->Text("");
        if (edPesquisa->CanFocus())
            edPesquisa->SetFocus();
        return;
    }
    if (shell::vCfg_CONSISTIR_ESTOQUE)
        Check_SemEstoq->Checked(false);
    Label3->Caption("");
    FormataExibicao();
    edPesquisa->Text("");
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
    // Closes a result without rows, so the form opens with no list.
    QPesquisaProdutos.Close();
    const bool queld = shell::vEmpresa.find("QUELD") != std::string::npos;
    // The first matching rule sets the initial key, so the restaurant setting wins over any
    // profile; when none matches, the current key stays.
    if (shell::vLojaMod_FrmRestaurante)
        cbxOpcoes->ItemIndex(ppAproximada);
    else if (shell::Empresa_Perfil("QOX"))
        cbxOpcoes->ItemIndex(ppDescricao);
    else if (shell::Empresa_PerfilEntre({"WJQ", "KWQ", "WHQ"}) || (shell::Empresa_Perfil("ZK ") && queld))
        cbxOpcoes->ItemIndex(ppReferencia);
    else if ((shell::Empresa_Perfil("ZKX") && shell::vEmpresa.find("ZOFRE") == std::string::npos) ||
             shell::Empresa_PerfilEntre({"ZQK", "WQY"}) || shell::vEmpresa.find("YIQ") != std::string::npos)
        cbxOpcoes->ItemIndex(ppAproximada);
    // Runs after the key has been chosen, so that the form takes on the key set by code above.
    MudarChave();
}

// The screen type lasts for one showing: a caller that needs the reservation search again has to
// set it again.
void TfrmPesquisaDeProdutos2::FormClose(TObject*, TCloseAction&)
{
    pForm_TipoTela.clear();
}

// Sets column visibility from access rights, settings and profile. Later calls override earlier
// ones, so the order matters: rights first, then the reservation search, then the final block with
// the last word.
void TfrmPesquisaDeProdutos2::FormataExibicao()
{
    const std::string& loja = shell::vCfg_LOJA;
    const bool barras = shell::Acesso_ModuloLoja("frmConsultaProduto_MostraCodBarras", loja);
    const bool comissao = shell::Acesso_ModuloLoja("frmConsultaProduto_MostraComissaoProd", loja);
    const bool incluir = shell::Acesso_ModuloDireito("frmCadastroDeProdutos", "INCLUIR");
    const bool reserva = pForm_TipoTela == cTipoTelaReserva;
    // Applies each choice to both grids, so the list and the catalogue follow the same rights.
    const auto mostrar = [this](const char* campo, bool v) {
        core::DBGrid_MostraColuna(DBGrid1, campo, v);
        core::DBGrid_MostraColuna(DBCtrlGrid1, campo, v);
    };
    mostrar("CODBARRA", barras);
    mostrar("COMISSAO", comissao);
    PnlComissao->Visible(comissao);
    mostrar("PRODICM", shell::vCfg_EXIBIR_ICMS);
    mostrar("EMBAL", shell::vCfg_EXIBIR_EMBALAGEM);
    // Cost, profit, promotion and total stock are shown only to users with the INCLUIR right on
    // the product registration.
    for (const char* campo : {"TOTAL", "CUSTO", "LUCRO", "PROMOCAO"})
        mostrar(campo, incluir);
    // Comes after the rights so that the reservation search hides the total even from users
    // allowed to see it, and shows the stock less reservations in its place.
    if (reserva)
        mostrar("TOTAL", false);
    mostrar("ESTOQUELOCACAOLOJA", reserva);
    const char* calculados[] = {"lk_Codigo", "lk_Un", "lk_IAT", "lk_IPPT", "lk_Aliquota", "lk_SitTrib_ECF"};
    // This mode replaces the usual columns with the calculated ones, hiding even those that the
    // rights above have just shown.
    if (shell::vPar_Prod01ConsultaHomologa) {
        for (const char* campo : {"CODPROD", "NUMERO", "CODBARRA", "REFE", "lk_Aliquota", "TOTAL", "ESTOQUELOCACAOLOJA",
                                  "CUSTO", "LUCRO", "PRODICM", "EMBAL", "PROMOCAO", "COMISSAO"})
            mostrar(campo, false);
        for (const char* campo : {"lk_Codigo", "lk_Un", "lk_IAT", "lk_IPPT", "lk_SitTrib_ECF"})
            mostrar(campo, true);
    } else {
        for (const char* campo : calculados)
            mostrar(campo, false);
        // Has to follow the rights block, since it hides total, cost and profit in this profile
        // whatever the user's access.
        if (shell::Empresa_Perfil("-JX"))
            for (const char* campo : {"TOTAL", "CUSTO", "LUCRO"})
                mostrar(campo, false);
    }
}

// Rebuilds QPesquisaProdutos from the open query. The old fields are removed and the new ones all
// defined before CreateDataSet, and only then are the rows copied and calculated; the controls
// stay disabled meanwhile so the grids do not follow each step.
void TfrmPesquisaDeProdutos2::Copiar(TDataSet& pQuery)
{
    QPesquisaProdutos.DisableControls();
    QPesquisaProdutos.Close();
    QPesquisaProdutos.FieldDefs().Clear();
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        TField& f = pQuery.Fields(i);
        QPesquisaProdutos.AddField(f.FieldName(), f.DataType(), f.Size());
    }
    // The calculated fields are added as ordinary stored ones, which is why Calcular has to write
    // them row by row.
    QPesquisaProdutos.AddField("Codigo", ftString, 10);
    QPesquisaProdutos.AddField("lk_Codigo", ftString, 16);
    QPesquisaProdutos.AddField("lk_Un", ftString, 10);
    QPesquisaProdutos.AddField("lk_IAT", ftString, 1);
    QPesquisaProdutos.AddField("lk_IPPT", ftString, 1);
    QPesquisaProdutos.AddField("lk_SitTrib_ECF", ftString, 30);
    QPesquisaProdutos.AddField("lk_Aliquota", ftFloat);
    QPesquisaProdutos.CreateDataSet();
    QPesquisaProdutos.AcrescentarDe(pQuery);
    // Shows thousands separators and two decimals, so 1234.5 appears with both; a name missing
    // from the dataset is skipped.
    for (const char* campo : {"VENDA", "PROMOCAO", "CUSTO", "LUCRO", "COMISSAO", "ESTOQUELOJA", "ESTOQUELOCACAOLOJA",
                              "TOTAL", "PRODICM", "lk_Aliquota"})
        if (TField* f = QPesquisaProdutos.FindField(campo))
            f->DisplayFormat(",0.00");
    QPesquisaProdutos.FieldByName("COMISSAO").DisplayLabel("% Comissão");
    Calcular();
    QPesquisaProdutos.EnableControls();
}

// Walks through all rows, writing the derived fields with one Edit and Post each, and ends on the
// first row, where the user starts.
void TfrmPesquisaDeProdutos2::Calcular()
{
    TClientDataSet& q = QPesquisaProdutos;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string codprod = q.FieldByName("CODPROD").AsString();
        const std::string numero = q.FieldByName("NUMERO").AsString();
        std::string un;
        // The unit stays empty when the data module does not exist or the unit code is not found
        // there.
        if (DmMasterProd01Qtda01 && DmMasterProd01Qtda01->LocalizaCdsPROD01_UnPorUN(q.FieldByName("UN").AsString()))
            un = DmMasterProd01Qtda01->CdsProd01_UNDESCR_ABREV().AsString();
        std::string sitTrib;
        double aliquota = 0;
        PesquisaDeProdutos2_SitTrib(q.FieldByName("PRODICM").AsFloat(), sitTrib, aliquota);
        q.Edit();
        q.FieldByName("Codigo").AsString(codprod + numero);
        q.FieldByName("lk_Codigo").AsString(
            PesquisaDeProdutos2_Codigo(q.FieldByName("CODBARRA").AsString(), codprod, numero));
        q.FieldByName("lk_Un").AsString(un);
        q.FieldByName("lk_IAT").AsString("A");
        q.FieldByName("lk_IPPT").AsString("T");
        q.FieldByName("lk_SitTrib_ECF").AsString(sitTrib);
        q.FieldByName("lk_Aliquota").AsFloat(aliquota);
        q.Post();
    }
    q.First();
}

// Runs the whole search: resolves a barcode, fills the search record, opens the query and loads
// the result. It ends with the focus on the grid, so Enter chooses at once, or back on the text
// when nothing was found.
void TfrmPesquisaDeProdutos2::btnPesquisarClick(TObject*)
{
    if (!TextoPreenchido())
        return;
    if (!shell::DMMaster)
        return;
    TIBCConnection& conexao = shell::DMMaster->IBServer;
    TPesquisaDeProdutos2Busca b;
    b.Chave = cbxOpcoes->ItemIndex();
    b.Texto = edPesquisa->Text();
    if (b.Chave == ppCodBarra) {
        std::string codprod;
        // The barcode is exchanged for its product code here, before the statement is built,
        // because the barcode key searches by codprod.
        if (PesquisaDeProdutos2_CodBarra(conexao, b.Texto, codprod)) {
            b.Texto = codprod;
        } else {
            // Not a barcode of ours: the text is tried as a product code.
            cbxOpcoes->ItemIndex(ppCodigo);
            b.Chave = ppCodigo;
        }
    }
    b.Marcas = Codigos();
    b.SemEstoque = Check_SemEstoq->Checked();
    b.PaginaFoto = PaginaFoto();
    // Both forms of the store are needed: the number picks the stock column, the code is the bound
    // value.
    b.Loja = shell::vCfg_LojaNum;
    b.LojaCodigo = shell::vCfg_LOJA;
    b.Hoje = shell::vDataHoje;
    b.LocacaoReserva = pForm_TipoTela == cTipoTelaReserva;
    // The period comes from fields of the form and is used only when LocacaoReserva is true.
    b.PeriodoIni = vFiltroPedi01Dta_Proc;
    b.PeriodoFim = vFiltroPedi01Dta_Producao;
    core::TSqlParametros parametros;
    const std::string sql = PesquisaDeProdutos2_Sql(b, parametros);
    TIBCQuery q(conexao);
    const bool aberta = core::Sql_Abrir(q, sql, parametros);
    // The opening time is kept in days, and 86400 converts it to seconds: 0.00001 of a day is
    // shown as 0.864 s.
    Label3->Caption(core::FormataFloatCasas(3, core::Sql_TempoAbertura * 86400) + " s");
    // A failed query closes the dataset, so rows of the previous search are not taken for the new
    // result. The message below is the same for a failure and for an empty result.
    if (aberta)
        Copiar(q);
    else
        QPesquisaProdutos.Close();
    if (!QPesquisaProdutos.Active() || QPesquisaProdutos.IsEmpty()) {
        core::Msg_Informacao("Nenhuma ocorrência foi encontrada !", core::cCaixaPadrao);
        if (edPesquisa->CanFocus())
            edPesquisa->SetFocus();
        return;
    }
    FotoMostrar();
    TWinControl* grade = PaginaFoto() ? static_cast<TWinControl*>(DBCtrlGrid1) : DBGrid1;
    if (grade->CanFocus())
        grade->SetFocus();
}

void TfrmPesquisaDeProdutos2::FotoMostrar()
{
    // Both images are emptied before any test, so a row without a photo does not keep the one of
    // the previous row.
    core::LimpaImagem(ImgProd01_Foto);
    core::LimpaImagem(ImgProd02_Foto);
    if (!PaginaFoto() || !shell::vPar_Prod01CadastrarFoto || !QPesquisaProdutos.Active() ||
        QPesquisaProdutos.IsEmpty())
        return;
    core::FotoNoControle(QPesquisaProdutos, "FOTO", ImgProd01_Foto, false, false);
    // The enlarged image copies the picture already loaded, so the field is read once for each
    // row.
    ImgProd02_Foto->Picture().Assign(ImgProd01_Foto->Picture());
}

// Ends the form with mrOk only when there is a current row for the caller to read.
void TfrmPesquisaDeProdutos2::DBGrid1DblClick(TObject*)
{
    if (QPesquisaProdutos.Active() && !QPesquisaProdutos.IsEmpty())
        ModalResult(mrOk);
}

void TfrmPesquisaDeProdutos2::ImgProd01_FotoDblClick(TObject*)
{
    // A row without a photo stays on the normal page, as there is nothing to enlarge.
    if (QPesquisaProdutos.Active() && !QPesquisaProdutos.IsEmpty() && !QPesquisaProdutos.FieldByName("FOTO").IsNull())
        NotebookGridFoto->ActivePage("GridFotoApliado");
}

void TfrmPesquisaDeProdutos2::ImgProd02_FotoDblClick(TObject*)
{
    NotebookGridFoto->ActivePage("GridFotoNormal");
}

void TfrmPesquisaDeProdutos2::btn_FiltroProd01MarcaClick(TObject*)
{
    // Choosing or clearing brands here does not search again by itself: btnPesquisarClick reads
    // the codes on the next search.
    EscolherMarcas();
}

void TfrmPesquisaDeProdutos2::btn_FiltroProd01MarcaApagarClick(TObject*)
{
    LimparMarcas();
}

void TfrmPesquisaDeProdutos2::btnCancelarClick(TObject*)
{
    // Closes without setting mrOk, so the caller can tell it from a choice.
    Close();
}

} // namespace cadastros
