// ufrmPesquisaDeProdutos.cpp
#include "vendas/ufrmPesquisaDeProdutos.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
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
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace vendas {

// Searches the product table by one of eight keys, lists the matches in a dialog and returns the
// chosen code. Pesquisar copies the form's controls and the station settings into a
// TPesquisaDeProdutosBusca, PesquisaDeProdutos_Sql turns that into text and parameters, and the
// rows go into the in-memory QryProd01, where Calcular fills the derived columns. Moving through
// those rows then drives the photo and the package items. The free functions at the end pick one
// of three search forms from the parameters, create it, show it and release it.
TfrmPesquisaDeProdutos* frmPesquisaDeProdutos = nullptr;
// The key in use at the last close, kept outside the form so that it survives the form's release.
// -1 means none yet, and FormShow then starts at the description.
int vPesquisaDeProdutos_UltimaChave = -1;

namespace {

// This array and the next three are indexed by the key, so a new key needs an entry at the same
// position in each of them, and one more in Chaves in the constructor.
const char* const cOpcoesPesquisaProdutos[] = {"Código", "Descrição", "Referência", "Aproximada",
                               "Cod Barra", "Fornecedor", "Grupo", "Marca"};
// The most characters the value box takes for each key, applied as its MaxLength. These lengths
// play no part in the SQL; cTamanhoCampo does.
const int cTamanhos[] = {5, 34, 15, 34, 14, 60, 35, 50};
// The column each key searches (and orders by); the barcode key orders by the selected column's name.
const char* const cCampos[] = {"p.CodProd", "p.Descr", "p.Refe", "p.Descr", "CodBarra", "f.Nome", "g.Titulo",
                               "pm.descr"};
// The size of the grid field of the searched name: a shorter text is a prefix, a full one the whole value.
const int cTamanhoCampo[] = {0, 50, 15, 0, 0, 0, 35, 50};

// TColor holds blue, green and red from the high byte to the low one, so 0x5959FF is a light red.
// The three status colours serve both the legend and the grid rows, which keeps the two in step.
constexpr TColor cCorPainel = TColor(0xFFF9E8);
constexpr TColor cCorInativo = TColor(0xB0E9EC);
constexpr TColor cCorForaDeLinha = TColor(0xC0DCC0);
constexpr TColor cCorExcluido = TColor(0x5959FF);

// Every field of cdsRecItens is selected here except lkCodigo, which the BeforePost handler
// composes as each row is stored.
const char* const cSqlRecItens = "select\r\n"
                                 "  ri.CodProd, ri.Numero,\r\n"
                                 "  ri.CodComp, ri.NumComp,\r\n"
                                 "  p.descr as descricao, p.un as lkProd01_Un,\r\n"
                                 "  p.Venda as lkProd01_Preco,\r\n"
                                 "  ri.Qtdade, ri.Custo, (ri.Qtdade*ri.Custo) as lkCustoTotal\r\n"
                                 "from rec_itens ri\r\n"
                                 "     inner join prod01 p on (p.CodProd =ri.CodComp)\r\n"
                                 "where (ri.CodProd=:CodProd)\r\n"
                                 "  and (ri.Numero=:Numero)\r\n"
                                 "order by p.descr,ri.CodComp,ri.NumComp";

// Keeps the key usable as an array index: a combo with nothing selected gives -1, which becomes
// pdCodigo, and a value above pdMarca becomes pdMarca.
int ChaveValida(int pChave)
{
    return std::clamp(pChave, int(pdCodigo), int(pdMarca));
}

// "%" after a prefix value: always for the supplier, while shorter than the field for the other prefix keys.
const char* Sufixo(int pChave, const std::string& pTexto)
{
    if (pChave == pdFornecedor)
        return "%";
    // The description field holds 50 characters: "ARROZ" has 5 and gets "%", while a text of 50
    // gets nothing and has to match whole. A size of 0 gives no suffix either, so a product code
    // is matched exactly.
    const int tamanho = cTamanhoCampo[ChaveValida(pChave)];
    return tamanho > 0 && core::TextoTamanho(pTexto) < tamanho ? "%" : "";
}

TLabel* Rotulo(TWinControl* pai, int x, int y, const char* texto)
{
    auto* l = core::Controle_NaTela<TLabel>(pai, x, y, 10, 16);
    l->Caption(texto);
    return l;
}

TPanel* Painel(TWinControl* pai, const char* nome, int x, int y, int largura, int altura, TAlign alinhar)
{
    auto* p = core::Controle_NaTela<TPanel>(pai, x, y, largura, altura);
    p->Name(nome);
    // In the VCL setting Name can also set the caption, so the caption is cleared after it; the
    // other order could leave the component name showing on the panel.
    p->Caption("");
    p->BevelOuter(bvNone);
    p->Align(alinhar);
    return p;
}

} // namespace

// Works on its arguments alone, without the form or the database. It only adds to p, so the caller
// passes an empty list and must open the returned text with the parameters of the same call. Each
// condition is appended to "where (1=1)" and therefore starts with "and", which lets any of them
// be left out.
std::string PesquisaDeProdutos_Sql(const TPesquisaDeProdutosBusca& b, core::TSqlParametros& p)
{
    using cadastros::Qtda01EstoqueQtCasas_Arredondar;
    const int chave = ChaveValida(b.Chave);
    const std::string& coluna = cadastros::Qtda01_ColunaLoja(b.Loja);
    // A station store outside 1 … 60 has no column of its own: its stock reads 0.
    const std::string S = Qtda01EstoqueQtCasas_Arredondar(coluna.empty() ? std::string("0") : "q." + coluna);
    const std::string T = Qtda01EstoqueQtCasas_Arredondar("q.Total ");
    // Decides what one result row stands for. With porLinha it is one Qtda01 row, carrying its own
    // barcode and numero; without it a product's rows are summed and both columns come back null.
    // A product with 3 in numero 001 and 4 in 002 gives two rows when the grid is shown, or a
    // single row of 7 when summed.
    const bool porLinha = b.GradeUnica || b.MostrarGrade;

    // Foto and DTECA are selected even when switched off, as nulls, so the result has the same
    // columns in every case. The cast gives the null photo its blob type.
    std::string sql = std::string("select 'M' as checar, p.Dt_Compra, p.Dt_Venda, ") +
                      (b.MostrarFoto ? "pf.Foto, " : " cast(null as blob) as Foto,") +
                      " p.codprod,p.descr,p.Dtece, p.ControlarLote, custo,venda,venda2,promocao,p.iniprom, "
                      "p.fimprom, refe,EMBAL,PRODICM, " +
                      (b.LocalEstoque ? "p.DTECA," : "null as DTECA,") + "\r\n";
    sql += porLinha ? S + " as EstLoja, " + T + " as EstTotal, q.codbarra, q.numero, \r\n"
                    : "sum(" + S + ") as EstLoja, sum(" + T + ") as EstTotal, null as codbarra, null as numero, \r\n";
    sql += "   p.Cod_Artigo, pa.Descr as lkProd01Artigo_Descr,\r\n"
           "   p.ColecaoId, pcl.Descr as LkProd01Colecao_Descr,\r\n"
           "   f.nome,g.titulo,\r\n"
           "   p.Cod_Marca, pm.Descr as lkProd01Marca_Descr,\r\n"
           "   c.nome_cor as lk_Cor \r\n"
           "from Prod01 p \r\n"
           "     left  join Forn01 f           on (f.codforn    = p.codforn   )\r\n"
           "     left  join Prod01_Artigo pa   on (pa.Cod_Artigo= p.Cod_Artigo)\r\n"
           "     left  join Grup01 g           on (p.grupo      = g.grupo     )\r\n"
           "     left  join Prod01_Colecao pcl on (p.ColecaoId  = pcl.id      )\r\n"
           "     left  join Prod01_Cor c       on (c.cod_cor    = p.cod_cor   )\r\n"
           "     left  join Prod01_Marca pm    on (pm.Cod_Marca = p.Cod_Marca )\r\n";
    if (b.MostrarFoto)
        sql += "     left  join Prod01_Foto pf on pf.CodProd=p.CodProd \r\n";
    sql += "     left join Qtda01 q            on (p.codprod    = q.codprod   )\r\n"
           "where (1=1)\r\n"
           "   and not(p.CodProd in ( 'VALES' ) )\r\n";
    // A product without a Qtda01 row drops out here, because its q.numero is null after the left
    // join. The barcode key skips this limit, so every numero of the product found is listed.
    if (b.GradeUnica && chave != pdCodBarra)
        sql += " and (q.numero='001')\r\n";
    // The test applies to Qtda01 rows before any grouping. With summed rows, a product holding 5
    // in one numero and -2 in another shows 5 when the stock switch is off and 3 when it is on,
    // since only the second case adds the negative row. A null stock is not above zero, so a
    // product without a Qtda01 row is left out too.
    if (!b.SemEstoque)
        sql += b.EstoqueTotal ? "  and ( (" + T + " > 0) or (" + S + " > 0) )\r\n" : "  and (" + S + " > 0)\r\n";
    // No status ticked: nothing matches.
    sql += " and (1<>1";
    // Starting from a false term lets each ticked status simply add an "or". Ativo and Excluido
    // ticked give (1<>1 or p.DTECE= 'A' or p.DTECE= 'E').
    for (const auto& [marcado, letra] : {std::pair{b.Ativo, "A"}, {b.Inativo, "I"}, {b.ForaDeLinha, "F"},
                                         {b.Excluido, "E"}})
        if (marcado)
            sql += std::string(" or p.DTECE= '") + letra + "' ";
    sql += ")\r\n";
    // Both ends count, and a start above the end matches nothing. The parameters are pushed in the
    // same branch that writes their names, so text and list cannot drift apart.
    if (b.FiltroPreco) {
        sql += " and (p.venda between :VENDAINI and :VENDAFIM)\r\n";
        p.push_back({"VENDAINI", TValor(b.VendaIni)});
        p.push_back({"VENDAFIM", TValor(b.VendaFim)});
    }
    // The chosen day itself counts. A date of 0 drops the condition even with the switch on.
    if (b.FiltroDataCad && b.DataCad != 0) {
        sql += " and (p.Data_cad>=:DATACAD)\r\n";
        p.push_back({"DATACAD", TValor::Data(b.DataCad)});
    }

    using cadastros::Sql_LikeCondicao;
    // Only the code is trimmed and filled with zeros to the five characters of CodProd, so typing
    // 123 looks for "00123". The other keys use the text as typed, spaces included.
    const std::string texto = chave == pdCodigo ? core::ZerosEsquerda(Trim(b.Texto), 5) : b.Texto;
    const std::string campo = cCampos[chave];
    switch (chave) {
    // With "%" on both sides the text is found anywhere: "CAF" matches a description that has it
    // in the middle. The two conditions use separate parameter names because each one adds its own
    // entry to p.
    case pdAproximada:
        sql += "  and (" + Sql_LikeCondicao("p.Descr", "PESQUISA", texto, "%", "%", p) + " or " +
               Sql_LikeCondicao("p.Refe", "PESQUISA2", texto, "%", "%", p) + ")\r\n";
        break;
    case pdFornecedor:
        sql += "  and (" + Sql_LikeCondicao("f.Nome", "PESQUISA", texto, "", "%", p) + " or " +
               Sql_LikeCondicao("f.Fantasia", "PESQUISA2", texto, "", "%", p) + ")\r\n";
        break;
    case pdCodBarra:
        // The code is sought in a subquery instead of on the joined q row, so a match brings the
        // product with its stock rows and not just the row that holds the code. A match on
        // DEVI01.DEFEITO finds the product as well. Both halves select three columns, as the union
        // requires.
        sql += " and Exists (select qq.CODBARRA, qq.CODPROD, qq.NUMERO from QTDA01 qq where qq.CodProd=p.CodProd and " +
               cadastros::Sql_IgualTexto("qq.CODBARRA", "PESQUISA", texto, p) + " \r\n"
               "union all \r\n"
               "select dd.CODCLIE, dd.CODPROD, dd.DEFEITO from DEVI01 dd where dd.CodProd=p.CodProd and " +
               cadastros::Sql_IgualTexto("dd.DEFEITO", "PESQUISA2", texto, p) + " ) \r\n";
        break;
    default:
        sql += " and (" + Sql_LikeCondicao(campo, "PESQUISA", texto, "", Sufixo(chave, texto), p) + ") \r\n";
    }
    // Every selected column that is neither a sum nor a constant has to be named here, or the
    // database refuses the query. A column added to the select list therefore goes in here too,
    // with the same condition if it is optional, as for pf.Foto and p.DTECA.
    if (!porLinha) {
        // The product's own description: the joined tables' DESCR would make it ambiguous.
        sql += std::string(" group by ") + (b.MostrarFoto ? "pf.Foto, " : "") +
               " p.Dt_Compra, p.Dt_Venda, p.codprod,p.descr,p.Dtece, p.ControlarLote,venda,venda2,promocao,"
               "p.iniprom,p.fimprom, custo,refe,EMBAL,PRODICM, f.nome,g.titulo, p.Cod_Artigo, pa.Descr, p.ColecaoId, "
               "pcl.Descr, p.Cod_Marca, pm.Descr, c.nome_cor " +
               (b.LocalEstoque ? ", p.DTECA" : "") + "\r\n";
    }
    // The searched column leads the order. For these three keys the code comes next, so products
    // with the same description, or of the same brand, are listed by CodProd; the other keys
    // continue with the description.
    if (chave == pdDescricao || chave == pdAproximada || chave == pdMarca)
        sql += " ORDER BY " + campo + ", p.CodProd, p.Dtece";
    else if (chave == pdCodBarra)
        sql += " ORDER BY " + campo + ", p.Descr, p.Dtece ";
    else
        sql += " ORDER BY " + campo + ", p.Descr, p.Dtece ";
    return sql;
}

// Profit as a percentage of cost: a sale at 150 with a cost of 100 gives 50. A cost of zero or
// less returns false and leaves pLucro untouched, which avoids the division and lets Calcular
// leave the field empty instead of showing a made-up figure.
bool PesquisaDeProdutos_Lucro(Currency pVenda, Currency pCusto, Currency& pLucro)
{
    if (pCusto <= Currency(0))
        return false;
    pLucro = (pVenda - pCusto) / pCusto * Currency(100);
    return true;
}

// The same difference as a percentage of the sale price: 150 and 100 give 33.33, and a sale at 80
// with a cost of 100 gives -25. A price of zero or less gives 0, so here the column is filled in
// either case.
double PesquisaDeProdutos_Margem(double pVenda, double pCusto)
{
    return pVenda > 0 ? (pVenda - pCusto) * 100 / pVenda : 0;
}

// "I" has no test of its own: it shares the last colour with an empty status and any other letter.
TColor PesquisaDeProdutos_CorStatus(const std::string& pStatus)
{
    if (pStatus == "A")
        return clWhite;
    if (pStatus == "F")
        return cCorForaDeLinha;
    if (pStatus == "E")
        return cCorExcluido;
    return cCorInativo;
}

// With pGradeUnica, "00012" and "001" give "00012", while "00012" and "002" give "00012002".
// Without it the number is always added, so the first pair gives "00012001".
std::string PesquisaDeProdutos_CodigoItem(const std::string& pCodComp, const std::string& pNumComp, bool pGradeUnica)
{
    return pGradeUnica && pNumComp == "001" ? pCodComp : pCodComp + pNumComp;
}

// ---------------------------------------------------------------- the form

TfrmPesquisaDeProdutos::TfrmPesquisaDeProdutos(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaDeProdutos", .Titulo = "Pesquisa de produtos", .Largura = 1000, .Altura = 600,
                 .NomeBotoes = "Panel3", .NomePesquisa = "Panel4", .AlturaPesquisa = 124,
                 .Chaves = {{cOpcoesPesquisaProdutos[0], cTamanhos[0]}, {cOpcoesPesquisaProdutos[1], cTamanhos[1]}, {cOpcoesPesquisaProdutos[2], cTamanhos[2]},
                            {cOpcoesPesquisaProdutos[3], cTamanhos[3]}, {cOpcoesPesquisaProdutos[4], cTamanhos[4]}, {cOpcoesPesquisaProdutos[5], cTamanhos[5]},
                            {cOpcoesPesquisaProdutos[6], cTamanhos[6]}, {cOpcoesPesquisaProdutos[7], cTamanhos[7]}},
                 .ChaveInicial = pdDescricao, .RotuloChaves = "Chave de procura:",
                 .RotuloTexto = "&Valor a ser procurado:", .LarguraTexto = 330, .NomePainelGrade = "pnlGrade",
                 .Colunas = {{"CodProd", "Código", 50, true}, {"Numero", "Grd", 30, true}, {"Refe", "Ref", 90, true},
                             {"Descr", "Descrição", 260, true}, {"lkProd01Artigo_Descr", "Artigo ", 100, true},
                             {"lkProd01Marca_Descr", "Marca", 100, true}, {"Titulo", "Grupo", 100, true},
                             {"Nome", "Fornecedor", 130, true}, {"lkProd01Colecao_Descr", "Coleção", 100, true},
                             {"DtecA", "Local do estoque", 110, true}, {"EstLoja", "Estoq Loja", 70, true},
                             {"EstTotal", "Estoq Total", 70, true}, {"Custo", "Custo", 70, true},
                             {"Venda", "Venda", 70, true}, {"Venda2", "Venda 2", 70, true}, {"Lucro", "% L", 55, true},
                             {"lkPercentual_Lucro", "% M.C.", 55, true}, {"ProdIcm", "ICMS", 45, true},
                             {"Embal", "Embal.", 60, true}, {"lk_Cor", "Cor", 80, true},
                             {"Promocao", "Promoção", 70, true}, {"IniProm", "Ini. Prom.", 75, true},
                             {"FimProm", "Fim Prom.", 75, true}, {"Dt_Compra", "Ult. Compra", 75, true},
                             {"Dt_Venda", "Ult. Venda", 75, true}, {"LkFoto", "Foto", 35, true}},
                 .Navegador = true, .Cancelar = "Cancelar"})
{
    // Lets FormKeyPress see Enter and Escape before the focused control does; the grids switch
    // this off while they have the focus.
    KeyPreview(true);
    QryProd01.Name("QryProd01");
    // The fields are declared by hand because the rows are held in memory. LkFoto, Lucro and
    // lkPercentual_Lucro have no column in the SQL: they stay empty until Calcular has run.
    QryProd01.CriarComCampos(
        {{"Checar", ftString, 1}, {"FOTO", ftBlob}, {"LkFoto", ftString, 3}, {"Dt_Venda", ftDate},
         {"Dt_Compra", ftDate}, {"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Descr", ftString, 50},
         {"Refe", ftString, 15}, {"DtecE", ftString, 40}, {"Custo", ftFloat}, {"Venda", ftFloat},
         {"Venda2", ftFloat}, {"Promocao", ftFloat}, {"IniProm", ftDate}, {"FimProm", ftDate},
         {"Lucro", ftCurrency}, {"lkPercentual_Lucro", ftFloat}, {"DtecA", ftString, 40}, {"EstLoja", ftFloat},
         {"EstTotal", ftFloat}, {"CodBarra", ftString, 19}, {"Embal", ftString, 15}, {"ProdIcm", ftFloat},
         {"Titulo", ftString, 35}, {"Nome", ftString, 35}, {"Cod_Artigo", ftInteger},
         {"lkProd01Artigo_Descr", ftString, 30}, {"ColecaoId", ftInteger}, {"lkProd01Colecao_Descr", ftString, 30},
         {"lk_Cor", ftString, 20}, {"ControlarLote", ftString, 1}, {"Cod_Marca", ftInteger},
         {"lkProd01Marca_Descr", ftString, 50}});
    const struct { const char* campo; const char* rotulo; const char* formato; } rotulos[] = {
        {"Dt_Venda", "Ult. Venda", ""}, {"Dt_Compra", "Ult. Compra", ""}, {"Custo", "Custo", ",0.00"},
        {"Venda", "Venda", ",0.00"}, {"Venda2", "Venda 2", ",0.00"}, {"Promocao", "Promoção", ",0.00"},
        {"IniProm", "Ini. Prom.", ""}, {"FimProm", "Fim Prom.", ""}, {"Lucro", "Lucro", "##0.00"},
        {"lkPercentual_Lucro", "% M.C.", ",0.00"}, {"DtecA", "Local do estoque", ""},
        {"EstLoja", "Estoq Loja", ""}, {"EstTotal", "Estoq Total", ""}, {"lkProd01Artigo_Descr", "Artigo ", ""},
        {"lkProd01Colecao_Descr", "Coleção", ""}, {"lkProd01Marca_Descr", "Marca", ""}};
    for (const auto& r : rotulos) {
        TField& f = QryProd01.FieldByName(r.campo);
        f.DisplayLabel(r.rotulo);
        f.DisplayFormat(r.formato);
    }
    cdsRecItens.Name("cdsRecItens");
    cdsRecItens.CriarComCampos({{"CODPROD", ftString, 5}, {"NUMERO", ftString, 3}, {"CODCOMP", ftString, 5},
                                {"NUMCOMP", ftString, 3}, {"DESCRICAO", ftString, 50}, {"LKPROD01_UN", ftString, 1},
                                {"LKPROD01_PRECO", ftFloat}, {"QTDADE", ftFloat}, {"CUSTO", ftFloat},
                                {"LKCUSTOTOTAL", ftFloat}, {"lkCodigo", ftString, 8}});
    cdsRecItens.FieldByName("lkCodigo").DisplayLabel("Item");
    for (const char* c : {"LKPROD01_PRECO", "CUSTO", "LKCUSTOTOTAL"})
        cdsRecItens.FieldByName(c).DisplayFormat(",0.00");
    // The code is worked out once per stored row, so both number fields have to be set before the
    // post. The lambda captures nothing and reads vPar_GRADE_UNICA at the moment of each post.
    cdsRecItens.BeforePost = [](TDataSet& d) {
        d.FieldByName("lkCodigo").AsString(PesquisaDeProdutos_CodigoItem(
            d.FieldByName("CODCOMP").AsString(), d.FieldByName("NUMCOMP").AsString(), shell::vPar_GRADE_UNICA));
    };
    QryRecItens.Name("QryRecItens");

    // Search panel: key, value, stock switch, filter switches, status, legend and photo.
    Panel4->Color(cCorPainel);
    Check_SemEstoq = core::Controle_NaTela<TCheckBox>(Panel4, 8, 54, 420, 20);
    Check_SemEstoq->Name("Check_SemEstoq");
    Check_SemEstoq->Caption("Retornar os produtos sem estoque ou estoque &negativo");
    Check_SemEstoq->Checked(true);
    CB_FiltroHabPreVenda = core::Controle_NaTela<TCheckBox>(Panel4, 8, 78, 200, 20);
    CB_FiltroHabPreVenda->Name("CB_FiltroHabPreVenda");
    CB_FiltroHabPreVenda->Caption("Usar filtro Preço Venda");
    CB_FiltroHabDataCad = core::Controle_NaTela<TCheckBox>(Panel4, 216, 78, 220, 20);
    CB_FiltroHabDataCad->Name("CB_FiltroHabDataCad");
    CB_FiltroHabDataCad->Caption("Usar filtro Data Cadastro");
    gbStatus = core::Controle_NaTela<TGroupBox>(Panel4, 510, 4, 250, 72);
    gbStatus->Name("gbStatus");
    gbStatus->Caption("Status");
    // The pointer comes in by reference, so the call both creates the box and sets the form's
    // member. Only Ativo starts ticked, which limits a first search to status "A".
    const auto status = [this](TCheckBox*& c, const char* nome, const char* texto, int x, int y, bool marcado) {
        c = core::Controle_NaTela<TCheckBox>(gbStatus, x, y, 115, 20);
        c->Name(nome);
        c->Caption(texto);
        c->Checked(marcado);
    };
    status(cbStatusAtivo, "cbStatusAtivo", "Ativo", 8, 20, true);
    status(cbStatusInativo, "cbStatusInativo", "Inativo", 128, 20, false);
    status(cbStatusForaDeLinha, "cbStatusForaDeLinha", "Fora de linha", 8, 44, false);
    status(cbStatusExcluir, "cbStatusExcluir", "Excluido", 128, 44, false);
    const auto legenda = [this](TShape*& s, const char* nome, const char* texto, int x) {
        s = core::Controle_NaTela<TShape>(Panel4, x, 84, 14, 14);
        s->Name(nome);
        s->Shape(stRoundSquare);
        Rotulo(Panel4, x + 18, 83, texto);
    };
    legenda(shpAtivo, "shpAtivo", "Ativo", 510);
    legenda(shpInativo, "shpInativo", "Inativo", 574);
    legenda(shpForaDeLinha, "shpForaDeLinha", "Fora de linha", 644);
    legenda(shpExcluido, "shpExcluido", "Excluido", 744);
    Pnl_Prod01_Foto = Painel(Panel4, "Pnl_Prod01_Foto", 876, 2, 120, 120, alNone);
    Pnl_Prod01_Foto->Visible(false);
    ImgProd01_Foto = core::Controle_NaTela<TImage>(Pnl_Prod01_Foto, 0, 0, 120, 120);
    ImgProd01_Foto->Name("ImgProd01_Foto");
    ImgProd01_Foto->Align(alClient);
    ImgProd01_Foto->Center(true);
    ImgProd01_Foto->Stretch(true);
    ImgProd01_Foto->Proportional(true);

    // Filter panel under it, shown while a filter switch is on.
    PnlFiltro = Painel(pnlForm, "PnlFiltro", 0, 149, 1000, 34, alTop);
    PnlFiltro->Color(cCorPainel);
    // Taking the grid's tab position puts the filter panel ahead of the grid, so that Tab, and
    // Enter where FormKeyPress turns it into Tab, goes from the search panel to the filters first.
    PnlFiltro->TabOrder(pnlGrade->TabOrder());
    Pnl_PrecoVenda = Painel(PnlFiltro, "Pnl_PrecoVenda", 0, 0, 380, 34, alLeft);
    Pnl_PrecoVenda->Color(cCorPainel);
    Rotulo(Pnl_PrecoVenda, 8, 9, "Preço Venda de:");
    VrlVendaIni = core::Controle_NaTela<TCurrencyEdit>(Pnl_PrecoVenda, 112, 5, 100, 24);
    VrlVendaIni->Name("VrlVendaIni");
    Rotulo(Pnl_PrecoVenda, 220, 9, "até");
    VrlVendaFim = core::Controle_NaTela<TCurrencyEdit>(Pnl_PrecoVenda, 250, 5, 100, 24);
    VrlVendaFim->Name("VrlVendaFim");
    pnlFiltroDataCad = Painel(PnlFiltro, "pnlFiltroDataCad", 380, 0, 340, 34, alLeft);
    pnlFiltroDataCad->Color(cCorPainel);
    Rotulo(pnlFiltroDataCad, 8, 9, "Data de cadastro a partir: ");
    edFiltroDataCad = core::Controle_NaTela<TDateEdit>(pnlFiltroDataCad, 190, 5, 110, 24);
    edFiltroDataCad->Name("edFiltroDataCad");

    // Product grid, the stock total under it and the package items.
    // Under the product grid: the stock total and the package items.
    pnlPacoteDeServicoItem = Painel(pnlGrade, "pnlPacoteDeServicoItem", 0, 300, 1000, 140, alBottom);
    DBGrid2 = core::Pesquisa_Grade(pnlPacoteDeServicoItem, "DBGrid2",
                                   {{"lkCodigo", "Item", 70, true}, {"DESCRICAO", "Descrição", 300, true},
                                    {"LKPROD01_UN", "Un", 30, true}, {"LKPROD01_PRECO", "Preço", 80, true},
                                    {"QTDADE", "Qtdade", 70, true}, {"CUSTO", "Custo", 80, true},
                                    {"LKCUSTOTOTAL", "Custo total", 90, true}});
    DBGrid2->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    PnlTotalizador = Painel(pnlGrade, "PnlTotalizador", 0, 260, 1000, 40, alBottom);
    Rotulo(PnlTotalizador, 8, 12, "Total");
    LblTotalEstoque = Rotulo(PnlTotalizador, 60, 2, "");
    LblTotalEstoque->Name("LblTotalEstoque");
    Rotulo(PnlTotalizador, 60, 20, "Estoque");
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection |
                     dgMultiSelect);
    m_itens = std::make_unique<core::TGradeLigada>(DBGrid2, cdsRecItens);
    // Assigned after the photo and item controls exist, because both calls use them. Pesquisar
    // removes this handler and then sets an identical one, so a change here has to be made there
    // as well.
    QryProd01.AfterScroll = [this](TDataSet&) {
        FotoMostrar();
        ItensDoPacote();
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    // The key's change keeps the typed value.
    cbxOpcoes->OnChange = [this](TObject* s) { cbxOpcoesChange(s); };
    AoPesquisar = [this] { Pesquisar(); };
    CB_FiltroHabPreVenda->OnClick = [this](TObject* s) { CB_FiltroHabPreVendaClick(s); };
    CB_FiltroHabDataCad->OnClick = [this](TObject* s) { CB_FiltroHabDataCadClick(s); };
    btnCancelar->OnClick = [this](TObject*) { Close(); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    core::DBGrid_TeclasDeEscolha(DBGrid2, nullptr);
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    // The grids take their own keys; the photo shows only while the product grid has the focus.
    DBGrid1->OnEnter = [this](TObject*) {
        // With the preview off, Enter on a row reaches the grid and can choose it. Otherwise
        // FormKeyPress would take the key first and turn it into Tab.
        KeyPreview(false);
        FotoMostrar();
    };
    DBGrid1->OnExit = [this](TObject*) {
        KeyPreview(true);
        FotoMostrar();
    };
    DBGrid2->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid2->OnExit = [this](TObject*) { KeyPreview(true); };

    // Read once, when the form is made. It decides both whether the SQL fetches the photo and
    // whether the photo panel can appear, so the two agree for the life of the form.
    vMostrarFoto = shell::vPar_Prod01CadastrarFoto;
}

TfrmPesquisaDeProdutos::~TfrmPesquisaDeProdutos()
{
    // The handler captures this and touches the form's controls, so it must not run on a scroll
    // raised while the form is being taken down.
    QryProd01.AfterScroll = nullptr;
    if (frmPesquisaDeProdutos == this)
        frmPesquisaDeProdutos = nullptr;
}

// The items are looked up by CodProd and Numero together. Requiring vPar_GRADE_UNICA ensures that
// a result row carries its own Numero, because the SQL returns null there when it sums a product's
// rows.
bool TfrmPesquisaDeProdutos::PacoteVisivel() const
{
    return shell::vPar_TpNegAutoEscola && shell::vPar_GRADE_UNICA;
}

void TfrmPesquisaDeProdutos::FormShow(TObject*)
{
    // Kept between uses: shown again, it must come over the shade made after it.
    BringToFront();
    vHeightMax = Screen->Height() - 2;
    vWidthMax = Screen->Width() - 2;
    pnlPacoteDeServicoItem->Visible(PacoteVisivel());
    PnlTotalizador->Visible(shell::Empresa_Perfil("KZQ"));
    ColunasMostrar();
    // Rows left from the last search are offered again, with the key, value and filters as they
    // stood. Only a form without rows goes on to the reset below.
    if (QryProd01.Active() && !QryProd01.IsEmpty()) {
        AplicarMoldura();
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        return;
    }
    shpAtivo->Brush().Color(clWhite);
    shpInativo->Brush().Color(cCorInativo);
    shpForaDeLinha->Brush().Color(cCorForaDeLinha);
    shpExcluido->Brush().Color(cCorExcluido);
    // Dates count in days, so this is the day before the business date. It is just a starting
    // value: the search uses it only when the date switch is ticked.
    edFiltroDataCad->Date(shell::vDataHoje - 1);
    FiltrosMostrar();
    cbxOpcoes->ItemIndex(vPesquisaDeProdutos_UltimaChave >= 0 ? ChaveValida(vPesquisaDeProdutos_UltimaChave) : pdDescricao);
    // Set here as well, because in the VCL assigning ItemIndex from code does not raise OnChange.
    edPesquisa->MaxLength(cTamanhos[ChaveValida(cbxOpcoes->ItemIndex())]);
    TForm* principal = Application->MainForm();
    if (principal)
        Height(std::min(principal->Height() - 2, vHeightMax));
    // Fits the form to the visible columns without leaving the screen. On a screen 1024 wide the
    // limit is 1022: columns adding up to 900 give 960, and columns adding up to 1400 give 1022.
    // ColunasMostrar has to run first, since it settles which columns show.
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
    AplicarMoldura();
    // Centred only after height and width are final, or the form would sit off centre.
    core::CentralizaFormNaTela(this);
    edPesquisa->Text("");
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
}

void TfrmPesquisaDeProdutos::FormClose(TObject*, TCloseAction&)
{
    // The flag lasts for one showing. A caller that wants the summed view has to set it to false
    // again before each use, as PesquisaDeProdutos_Escolher does.
    vMostrarGrade = true;
    vPesquisaDeProdutos_UltimaChave = cbxOpcoes->ItemIndex();
}

// Rights and parameters are read again on each call, at every showing and every change of key.
// Columns are only hidden: the fields stay in QryProd01, so Numero still goes into the returned
// code when the user cannot see it.
void TfrmPesquisaDeProdutos::ColunasMostrar()
{
    const bool incluir = shell::Acesso_ModuloDireito("frmCadastroDeProdutos", "INCLUIR");
    const auto mostrar = [this](const char* campo, bool v) { core::DBGrid_MostraColuna(DBGrid1, campo, v); };
    mostrar("Venda2", false);
    mostrar("Numero", vMostrarGrade && !shell::Empresa_Perfil("KZQ"));
    mostrar("lkProd01Colecao_Descr", !shell::Empresa_Perfil("KWX"));
    mostrar("Dt_Compra", shell::Empresa_Perfil("KWX"));
    mostrar("Dt_Venda", false);
    mostrar("lk_Cor", shell::Acesso_ModuloLoja("frmConsultaProduto_MostraCor", shell::vCfg_LOJA));
    mostrar("Embal", shell::vCfg_EXIBIR_EMBALAGEM);
    mostrar("ProdIcm", shell::vCfg_EXIBIR_ICMS);
    mostrar("DtecA", shell::vPar_Prod01LocalEstoque);
    core::DBGrid_TituloColuna(DBGrid1, "DtecA", shell::Empresa_Perfil("ZUV") ? "Material" : "Local do estoque");
    mostrar("EstLoja", shell::vLojaPar_EXIBIR_ESTOQUE);
    // The total needs the INCLUIR right on top of both stock parameters, so it does not appear
    // unless the store's stock does.
    mostrar("EstTotal", incluir && shell::vLojaPar_ESTOQUE_TOTAL && shell::vLojaPar_EXIBIR_ESTOQUE);
    mostrar("Lucro", incluir);
    mostrar("Custo", shell::Acesso_Modulo("frmCadastroDeProdutos"));
    mostrar("LkFoto", shell::vPar_Prod01CadastrarFoto);
}

void TfrmPesquisaDeProdutos::FiltrosMostrar()
{
    Pnl_PrecoVenda->Visible(CB_FiltroHabPreVenda->Checked());
    pnlFiltroDataCad->Visible(CB_FiltroHabDataCad->Checked());
    // FormKeyPress reads the visibility of this panel and of the date panel to decide where Enter
    // starts the search, so both must follow the switches.
    PnlFiltro->Visible(CB_FiltroHabPreVenda->Checked() || CB_FiltroHabDataCad->Checked());
}

void TfrmPesquisaDeProdutos::cbxOpcoesChange(TObject*)
{
    ColunasMostrar();
    edPesquisa->MaxLength(cTamanhos[ChaveValida(cbxOpcoes->ItemIndex())]);
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
}

void TfrmPesquisaDeProdutos::CB_FiltroHabPreVendaClick(TObject*)
{
    // The panels are updated first, because a control inside a hidden panel cannot take the focus.
    // Unticking sends the focus back to the search value.
    FiltrosMostrar();
    TWinControl* foco = CB_FiltroHabPreVenda->Checked() ? static_cast<TWinControl*>(VrlVendaIni) : edPesquisa;
    if (foco->CanFocus())
        foco->SetFocus();
}

void TfrmPesquisaDeProdutos::CB_FiltroHabDataCadClick(TObject*)
{
    FiltrosMostrar();
    TWinControl* foco = CB_FiltroHabDataCad->Checked() ? static_cast<TWinControl*>(edFiltroDataCad) : edPesquisa;
    if (foco->CanFocus())
        foco->SetFocus();
}

void TfrmPesquisaDeProdutos::FormKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        Close();
        return;
    }
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    // Enter searches from the last visible input and acts as Tab before it. With no filter it
    // searches from the value or the stock switch; with the price filter alone, from the final
    // price; with the date filter, from the date. With both on, Enter steps from the final price
    // on to the date, and searches there.
    const bool pesquisa = ((ativo == edPesquisa || ativo == Check_SemEstoq) && !PnlFiltro->Visible()) ||
                          (ativo == VrlVendaFim && !pnlFiltroDataCad->Visible()) || ativo == edFiltroDataCad;
    if (pesquisa)
        Pesquisar();
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

void TfrmPesquisaDeProdutos::Pesquisar()
{
    if (!TextoPreenchido())
        return;
    if (!shell::DMMaster)
        return;
    TPesquisaDeProdutosBusca b;
    b.Chave = cbxOpcoes->ItemIndex();
    b.Texto = edPesquisa->Text();
    b.SemEstoque = Check_SemEstoq->Checked();
    b.Ativo = cbStatusAtivo->Checked();
    b.Inativo = cbStatusInativo->Checked();
    b.ForaDeLinha = cbStatusForaDeLinha->Checked();
    b.Excluido = cbStatusExcluir->Checked();
    b.FiltroPreco = CB_FiltroHabPreVenda->Checked();
    b.VendaIni = VrlVendaIni->Value().ToDouble();
    b.VendaFim = VrlVendaFim->Value().ToDouble();
    b.FiltroDataCad = CB_FiltroHabDataCad->Checked();
    try {
        b.DataCad = edFiltroDataCad->Date();
    } catch (const EConvertError&) {
        b.DataCad = 0;  // not a day: no date filter
    }
    b.Loja = shell::vCfg_LojaNum;
    b.GradeUnica = shell::vPar_GRADE_UNICA;
    b.MostrarGrade = vMostrarGrade;
    b.MostrarFoto = vMostrarFoto;
    b.LocalEstoque = shell::vPar_Prod01LocalEstoque;
    b.EstoqueTotal = shell::vLojaPar_ESTOQUE_TOTAL;
    core::TSqlParametros parametros;
    const std::string sql = PesquisaDeProdutos_Sql(b, parametros);

    // The stored package items belong to the previous result. Emptying them makes ItensDoPacote
    // read them again for the new rows.
    cdsRecItens.EmptyTable();
    Lista.Desligar();
    // Loading and Calcular pass through the rows, and each move would otherwise redraw the photo
    // and could run an item query. The handler comes back only after both are done.
    QryProd01.AfterScroll = nullptr;
    QryProd01.EmptyTable();
    // The query lives only as long as this call. The rows are kept in QryProd01, so scrolling and
    // the sums work on memory.
    TIBCQuery q(shell::DMMaster->IBServer);
    if (core::Sql_Abrir(q, sql, parametros))
        core::Cds_CarregarQuery(q, QryProd01, true);
    // Runs before the list is attached again, so the grid receives rows whose derived fields are
    // already filled.
    Calcular();
    QryProd01.AfterScroll = [this](TDataSet&) {
        FotoMostrar();
        ItensDoPacote();
    };
    Lista.Religar();
    TotalEstoque();
    if (QryProd01.IsEmpty()) {
        // Called by hand because an empty result has no row to scroll to; they clear the photo and
        // the items of the previous search.
        FotoMostrar();
        ItensDoPacote();
        core::Msg_Informacao("Nenhuma ocorrência foi encontrada !", core::cCaixaPadrao);
        if (edPesquisa->CanFocus())
            edPesquisa->SetFocus();
        return;
    }
    QryProd01.First();
    ItensDoPacote();
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    // Comes after the focus change on purpose: the photo is shown only if the grid is focused at
    // this moment.
    FotoMostrar();
}

// Goes through all rows, writing the derived fields, and ends on the first. The controls are
// disabled meanwhile so that the grid does not follow each step. An empty result skips the loop.
// Lucro is left unset when the cost gives no percentage, and LkFoto gets "X" only where photo
// bytes were loaded, so it stays blank when the SQL did not fetch photos.
void TfrmPesquisaDeProdutos::Calcular()
{
    TClientDataSet& q = QryProd01;
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        Currency lucro;
        if (PesquisaDeProdutos_Lucro(q.FieldByName("Venda").AsCurrency(), q.FieldByName("Custo").AsCurrency(), lucro))
            q.FieldByName("Lucro").AsCurrency(lucro);
        q.FieldByName("lkPercentual_Lucro")
            .AsFloat(PesquisaDeProdutos_Margem(q.FieldByName("Venda").AsFloat(), q.FieldByName("Custo").AsFloat()));
        q.FieldByName("LkFoto").AsString(q.FieldByName("FOTO").AsBytes().empty() ? "" : "X");
        q.Post();
    }
    q.First();
    q.EnableControls();
}

void TfrmPesquisaDeProdutos::TotalEstoque()
{
    LblTotalEstoque->Caption("");
    if (!shell::Empresa_Perfil("KZQ") || QryProd01.IsEmpty())
        return;
    // Rounding comes before the zero test. A sum such as 0.1 + 0.2 - 0.3 leaves a tiny remainder
    // in floating point; at three decimals it becomes 0 and the label stays blank.
    const double total = core::Arredonda(QryProd01.Agregado("SUM", "EstTotal").AsFloat(), 3);
    if (total != 0)
        LblTotalEstoque->Caption(core::FormataFloatCasas(3, total, true));
}

void TfrmPesquisaDeProdutos::FotoMostrar()
{
    if (!vMostrarFoto) {
        Pnl_Prod01_Foto->Visible(false);
        return;
    }
    // Cleared before the row is examined, or a product without a photo would keep the picture of
    // the one before it.
    core::LimpaImagem(ImgProd01_Foto);
    const bool temFoto = QryProd01.Active() && !QryProd01.IsEmpty() && !QryProd01.FieldByName("FOTO").AsBytes().empty();
    if (temFoto)
        core::FotoNoControle(QryProd01, "FOTO", ImgProd01_Foto, false, false);
    Pnl_Prod01_Foto->Visible(temFoto && DBGrid1->Focused());
}

// Shows the items of the current product and reads them from the database on demand. cdsRecItens
// gathers the items of the rows visited since the last search, and a filter leaves those of the
// current one. On the first visit to "00012" "001" the filter finds nothing and the query runs; on
// the second the stored rows are found and the method returns early. A product without items is
// queried at each visit.
void TfrmPesquisaDeProdutos::ItensDoPacote()
{
    if (!pnlPacoteDeServicoItem->Visible() && !PacoteVisivel())
        return;
    const bool linha = QryProd01.Active() && !QryProd01.IsEmpty();
    const std::string codprod = linha ? QryProd01.FieldByName("CodProd").AsString() : std::string();
    const std::string numero = linha ? QryProd01.FieldByName("Numero").AsString() : std::string();
    // Compared in code: the codes never pass through a filter text.
    cdsRecItens.Filtered(false);
    // The values are captured by copy because the filter goes on running after this method has
    // returned. Without a current row linha is false and the filter hides everything.
    cdsRecItens.OnFilterRecord = [codprod, numero, linha](TDataSet& d) {
        return linha && d.FieldByName("CODPROD").AsString() == codprod && d.FieldByName("NUMERO").AsString() == numero;
    };
    cdsRecItens.Filtered(true);
    // IsEmpty is tested with the filter on, so it tells whether this product's items are stored,
    // not whether the table has any rows.
    if (!linha || !cdsRecItens.IsEmpty() || !shell::DMMaster)
        return;
    if (!QryRecItens.Connection())
        QryRecItens.Connection(&shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(QryRecItens, cSqlRecItens, {{"CodProd", TValor(codprod)}, {"Numero", TValor(numero)}}))
        return;
    // The appended rows carry the CodProd and Numero just asked for, so they pass the active
    // filter and appear at once.
    for (QryRecItens.First(); !QryRecItens.Eof(); QryRecItens.Next())
        core::Ds_RegistroAcrescentar(QryRecItens, cdsRecItens);
    QryRecItens.Close();
    cdsRecItens.First();
}

void TfrmPesquisaDeProdutos::DBGrid1DblClick(TObject*)
{
    // After mrOk the caller reads the current row, so the form closes this way only when there is
    // one.
    if (QryProd01.Active() && !QryProd01.IsEmpty())
        ModalResult(mrOk);
}

void TfrmPesquisaDeProdutos::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                   TGridDrawState State)
{
    // The status is read by the number of the line being drawn. Moving the dataset there instead
    // would raise AfterScroll during painting. A negative line has no record and is painted like
    // an active product.
    const int linha = DBGrid1->LinhaDesenhada();
    const std::string status =
        linha >= 0 ? QryProd01.ValorNaLinha(linha, QryProd01.FieldByName("DtecE").Index()).AsString() : "A";
    core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, PesquisaDeProdutos_CorStatus(status),
                             clBlack);
}

// ---------------------------------------------------------------- the callers' choice

TPesquisaDeProdutosForma PesquisaDeProdutos_Forma(bool pGradeUnica, bool pGradeConsLojas, bool pAutoEscola)
{
    // pAutoEscola counts only when pGradeUnica is on and pGradeConsLojas is off: then true gives
    // Pesquisa and false gives Pesquisa2. Every other combination gives Consulta.
    if (!pGradeUnica || pGradeConsLojas)
        return TPesquisaDeProdutosForma::Consulta;
    return pAutoEscola ? TPesquisaDeProdutosForma::Pesquisa : TPesquisaDeProdutosForma::Pesquisa2;
}

namespace {

TPesquisaDeProdutosForma FormaDosParametros()
{
    return PesquisaDeProdutos_Forma(shell::vPar_GRADE_UNICA, shell::vPar_GRADE_CONS_LOJAS,
                                    shell::vPar_TpNegAutoEscola);
}

// Takes the pointer by reference so that the global itself becomes null, which is what makes the
// next Form_CriarSeNil build a new form. Deleting a null pointer does nothing, so a form that was
// not created is no problem.
template <class F>
void Liberar(F*& form)
{
    delete form;
    form = nullptr;
}

} // namespace

// Can be called repeatedly: a form that already exists is kept. The result tells whether the form
// chosen by the parameters exists, so on true its global pointer may be used.
bool PesquisaDeProdutos_Criar(const std::string& pTipoTela)
{
    using cadastros::frmConsultaProduto;
    using cadastros::frmPesquisaDeProdutos2;
    switch (FormaDosParametros()) {
    case TPesquisaDeProdutosForma::Consulta:
        core::Form_CriarSeNil(frmConsultaProduto, 3);
        return frmConsultaProduto != nullptr;
    case TPesquisaDeProdutosForma::Pesquisa:
        core::Form_CriarSeNil(frmPesquisaDeProdutos, 3);
        if (!frmPesquisaDeProdutos)
            return false;
        frmPesquisaDeProdutos->Tag(1);
        frmPesquisaDeProdutos->setMostrarGrade(false);
        return true;
    case TPesquisaDeProdutosForma::Pesquisa2:
        // pTipoTela goes only to a newly made form at this point. For one that already exists,
        // PesquisaDeProdutos_Escolher passes the kind again when the filter has a period.
        if (!frmPesquisaDeProdutos2) {
            core::Form_CriarSeNil(frmPesquisaDeProdutos2, 3);
            if (!frmPesquisaDeProdutos2)
                return false;
            frmPesquisaDeProdutos2->SetForm_TipoTela(pTipoTela);
        }
        return true;
    }
    return false;
}

// Releases the one form that the parameters select now, so they need the same values as when it
// was created.
void PesquisaDeProdutos_Liberar()
{
    switch (FormaDosParametros()) {
    case TPesquisaDeProdutosForma::Consulta:
        Liberar(cadastros::frmConsultaProduto);
        break;
    case TPesquisaDeProdutosForma::Pesquisa:
        Liberar(frmPesquisaDeProdutos);
        break;
    case TPesquisaDeProdutosForma::Pesquisa2:
        Liberar(cadastros::frmPesquisaDeProdutos2);
        break;
    }
}

// Creates the right form if needed, shows it over pChamador and joins product code and number into
// pCodigo. pCodigo is written only when the result is true; on a cancel or a form that could not
// be made it keeps its old value. pFiltro may be null, and its period is used by the third form
// alone.
bool PesquisaDeProdutos_Escolher(TForm* pChamador, std::string& pCodigo, const TPesquisaDeProdutosFiltro* pFiltro)
{
    if (!PesquisaDeProdutos_Criar(pFiltro ? pFiltro->TipoTela : std::string()))
        return false;
    // Reads the same parameters as PesquisaDeProdutos_Criar just did, so the branch taken uses the
    // form whose pointer was checked there.
    switch (FormaDosParametros()) {
    case TPesquisaDeProdutosForma::Consulta: {
        using cadastros::frmConsultaProduto;
        frmConsultaProduto->setChamadoPeloForm(pChamador);
        if (core::MostraModal(pChamador, frmConsultaProduto, true) != mrOk)
            return false;
        pCodigo = frmConsultaProduto->getCodprod() + frmConsultaProduto->getNumero();
        return true;
    }
    case TPesquisaDeProdutosForma::Pesquisa: {
        frmPesquisaDeProdutos->Tag(1);
        // Repeated before every showing, because FormClose puts the flag back to true.
        frmPesquisaDeProdutos->setMostrarGrade(false);
        if (core::MostraModal(pChamador, frmPesquisaDeProdutos, true) != mrOk)
            return false;
        TDataSet& q = frmPesquisaDeProdutos->QryProd01;
        // The form is only hidden after the choice, so its current row can still be read. This
        // form is picked only with vPar_GRADE_UNICA on, where each row has its Numero: "00123" and
        // "001" return "00123001".
        pCodigo = q.FieldByName("CodProd").AsString() + q.FieldByName("Numero").AsString();
        return true;
    }
    case TPesquisaDeProdutosForma::Pesquisa2:
        break;
    }
    using cadastros::frmPesquisaDeProdutos2;
    frmPesquisaDeProdutos2->setChamadoPeloForm(pChamador);
    if (pFiltro && pFiltro->Periodo) {
        // The search forgets the caller's kind at each close: without it the period would not limit the stock.
        frmPesquisaDeProdutos2->SetForm_TipoTela(pFiltro->TipoTela);
        // The two setters carry the start and the end of the period, in that order, whatever their
        // names suggest. They must be called before the form is shown.
        frmPesquisaDeProdutos2->SetFiltroPedi01Dta_Proc(pFiltro->PeriodoIni);
        frmPesquisaDeProdutos2->SetFiltroPedi01Dta_Producao(pFiltro->PeriodoFim);
    }
    if (core::MostraModal(pChamador, frmPesquisaDeProdutos2, true) != mrOk)
        return false;
    TDataSet& q = frmPesquisaDeProdutos2->QPesquisaProdutos;
    pCodigo = q.FieldByName("CODPROD").AsString() + q.FieldByName("NUMERO").AsString();
    return true;
}

} // namespace vendas
