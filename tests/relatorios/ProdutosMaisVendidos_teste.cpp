#include "relatorios/ProdutosMaisVendidos.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "relatorios/uFrmBuscaGrupos.h"
#include "relatorios/uFrmBuscaProduto.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/uFrmSelProdutosMaisVendidos.h"
#include "core/bibliotecaDB.h"
#include "shell/uDMMaster.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// The stock columns follow the items (the database's triggers), so the stock read is what the sales left.
// Store 01: a sale with a 10% discount, a return, a sale without installments (left out), a released pre-sale
// with one item returned ('T5'); store 02: one sale; and a sale of April (outside the period).
class MaisVendidos : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into FORN01 (CODFORN, NOME) values ('000001', 'ALFA')",
            "insert into FORN01 (CODFORN, NOME) values ('000002', 'BETA')",
            "insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO) values ('00001', 'CAMISA', 'R1', '000001', '001')",
            "insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO) values ('00002', 'CALÇA', 'R1', '000002', '002')",
            "insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO) values ('00003', 'MEIA', 'R3', '000001', '001')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2) values ('00001', '001', '789001', 5, 1)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00001', '002', '789002', 2)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2) values ('00002', '001', '789003', 0, 3)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00003', '001', '789004', 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('P1', '1', '10.03.2026', '01', 100, 10)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('P2', '5', '11.03.2026', '01', 30, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('P3', '1', '12.03.2026', '01', 99, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODACES) values "
            "('P4', 'B', '13.03.2026', '01', 0, 0, 'L')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('P5', '1', '14.03.2026', '02', 100, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('P6', '1', '01.04.2026', '01', 50, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('P1', '001', '01', '01', 90)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('P4', '001', '01', '01', 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('P5', '001', '02', '01', 100)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('P6', '001', '01', '01', 50)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P1', '01', '1', '00001', '001', 2, 30, 10, 35)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P1', '01', '1', '00002', '001', 1, 40, 20, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P2', '01', '5', '00001', '001', 1, 30, 10, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P3', '01', '1', '00003', '001', 9, 11, 4, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P4', '01', 'B', '00003', '001', 3, 10, 4, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO, "
            "PEDIDOORIGEM) values ('P4', '01', 'B', '00001', '002', 1, 30, 10, 0, 'T5')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P5', '02', '1', '00002', '001', 2, 50, 25, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) values "
            "('P6', '01', '1', '00003', '001', 50, 1, 1, 0)",
        });
        f.Data1 = EncodeDate(2026, 3, 1);
        f.Data2 = EncodeDate(2026, 3, 31);
        f.Lojas = {"01", "02"};
        f.TextoLoja = "VÁRIOS";
    }

    bool Gerar() { return d.Gerar(shell::DMMaster->IBServer, f); }

    // "loja:produto grade:qt:estoque:custo:vendido:bruto:%" per product row, in the table's order.
    std::vector<std::string> Produtos()
    {
        std::vector<std::string> r;
        TVirtualTable& t = d.cdsMaisVendidos_PorProduto;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("Loja").AsString() + ":" + t.FieldByName("lkProduto").AsString() + ":" +
                        t.FieldByName("lkProd01_Refe").AsString() + ":" + t.FieldByName("Qtdade").AsString() + ":" +
                        t.FieldByName("Estoque").AsString() + ":" + t.FieldByName("PCustoTotal").AsString() + ":" +
                        t.FieldByName("PrecoTotal").AsString() + ":" + t.FieldByName("PrecoBrutoTotal").AsString() +
                        ":" + t.FieldByName("PercVenda").AsString());
        return r;
    }
    std::vector<std::string> Lojas()
    {
        std::vector<std::string> r;
        TVirtualTable& t = d.cdsMaisVendidos_PorLoja;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("Loja").AsString() + ":" + t.FieldByName("lkLoja01_DescLoja").AsString() + ":" +
                        t.FieldByName("Qtdade").AsString() + ":" + t.FieldByName("Estoque").AsString() + ":" +
                        t.FieldByName("PrecoTotal").AsString() + ":" + t.FieldByName("PercVenda").AsString());
        return r;
    }

    TMaisVendidosFiltro f;
    TProdutosMaisVendidos d;
};

using Linhas = std::vector<std::string>;

TEST_F(MaisVendidos, NetFiguresByStoreAndGradeWithSharesOfTheStore)
{
    ASSERT_TRUE(Gerar());
    // Ranked by share within each store; the returned pre-sale item counts down; the sale without
    // installments and the April sale are left out; the discount of P1 comes off its items.
    EXPECT_EQ(Produtos(), (Linhas{"01:00002001 CALÇA:R1:1:-1:20:36:40:60",
                                  "01:00003001 MEIA:R3:3:-59:12:30:30:50",
                                  "01:00001001 CAMISA:R1:1:4:10:24:40:40",
                                  "01:00001002 CAMISA:R1:-1:2:-10:-30:-30:-50",
                                  "02:00002001 CALÇA:R1:2:1:50:100:100:100"}));
    EXPECT_EQ(Lojas(), (Linhas{"01:CENTRO:4:-54:60:37,5", "02:BAIRRO:2:1:100:62,5"}));
    EXPECT_EQ(d.vListLoja, (std::vector<std::string>{"01", "02"}));
    TVirtualTable& t = d.cdsMaisVendidos_PorProduto;
    ASSERT_TRUE(t.Locate("lkProduto", TValor("00001001 CAMISA")));
    EXPECT_EQ(t.FieldByName("Preco").AsCurrency(), Currency(24));
    EXPECT_EQ(t.FieldByName("PrecoBruto").AsCurrency(), Currency(40));
    EXPECT_EQ(t.FieldByName("CodBarra").AsString(), "789001");
    EXPECT_EQ(t.FieldByName("Markup").AsCurrency(), Currency::DeBruto(24000));  // 24 over a cost of 10
}

TEST_F(MaisVendidos, FiltersKindsMinimumAndReferenceGrouping)
{
    const struct {
        const char* caso;
        std::function<void(TMaisVendidosFiltro&)> ajuste;
        Linhas produtos;
    } casos[] = {
        {"supplier", [](TMaisVendidosFiltro& x) { x.Fornecedores = {"000001"}; },
         {"01:00003001 MEIA:R3:3:-59:12:30:30:125", "01:00001001 CAMISA:R1:1:4:10:24:40:100",
          "01:00001002 CAMISA:R1:-1:2:-10:-30:-30:-125"}},
        {"minimum 2", [](TMaisVendidosFiltro& x) { x.QtMinimaAtiva = true, x.QtMinima = 2; },
         {"01:00003001 MEIA:R3:3:-59:12:30:30:100", "02:00002001 CALÇA:R1:2:1:50:100:100:100"}},
        {"one store, one product", [](TMaisVendidosFiltro& x) { x.Lojas = {"02"}, x.Produtos = {"00002"}; },
         {"02:00002001 CALÇA:R1:2:1:50:100:100:100"}},
        {"by reference", [](TMaisVendidosFiltro& x) { x.AgruparPorReferencia = true; },
         {"01: :R3:3:-59:12:30:30:50", "01: :R1:1:5:20:30:50:50", "02: :R1:2:1:50:100:100:100"}},
        {"hostile supplier code", [](TMaisVendidosFiltro& x) { x.Fornecedores = {"' or 1=1 --"}; }, {}},
    };
    const TMaisVendidosFiltro base = f;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        f = base;
        c.ajuste(f);
        EXPECT_EQ(Gerar(), !c.produtos.empty());
        EXPECT_EQ(Produtos(), c.produtos);
    }
}

TEST(MaisVendidosPercentuais, CutToThreeDecimalsAndCompletedToExactly100)
{
    const struct {
        std::vector<int> valores;
        int total;
        size_t resto;
        std::vector<double> esperado;
    } casos[] = {
        {{1, 1, 1}, 3, 0, {33.334, 33.333, 33.333}},
        {{1, 1, 1}, 3, 2, {33.333, 33.333, 33.334}},
        {{2, 1}, 3, 0, {66.667, 33.333}},
        {{5, 0}, 0, 0, {0, 0}},  // nothing sold: no share
        {{}, 0, 0, {}},
    };
    for (const auto& c : casos) {
        std::vector<Currency> v;
        for (int x : c.valores)
            v.push_back(Currency(x));
        const std::vector<double> r = MaisVendidos_Percentuais(v, Currency(c.total), c.resto);
        ASSERT_EQ(r.size(), c.esperado.size());
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_NEAR(r[i], c.esperado[i], 1e-9) << i;
    }
}

TEST(MaisVendidosTextos, SaleKindsAndFilterLine)
{
    EXPECT_EQ(MaisVendidos_CondicaoTipos("P1", true, true),
              "  and ( (P1.tipo in ('1', '5', 'B')) or (P1.tipo='B' and P1.CODACES='L') )\r\n");
    EXPECT_EQ(MaisVendidos_CondicaoTipos("p", false, true),
              "  and ( (p.tipo in ('B')) or (p.tipo='B' and p.CODACES='L') )\r\n");
    TMaisVendidosFiltro f;
    EXPECT_EQ(MaisVendidos_LinhaFiltros(f), "TODAS AS LOJAS");
    f.TextoLoja = "01 CENTRO";
    f.TextoFornecedor = "VÁRIOS";
    f.TextoGrupo = "001  CAMISAS";
    f.Clientes = {"000012"};  // customers and sellers are not listed
    EXPECT_EQ(MaisVendidos_LinhaFiltros(f),
              "LOJA(S) 01 CENTRO | FORNECEDOR(ES) VÁRIOS | GRUPO DE PRODUTOS(S) 001  CAMISAS");
}

TEST_F(MaisVendidos, ExcelSumsTheStoresTotalsRows)
{
    std::vector<std::string> arquivos;
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), true; };
    ASSERT_TRUE(Gerar());
    f.TextoFornecedor = "";
    ASSERT_TRUE(d.ExportarExcel("Produtos mais vendidos", f, true, true));
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    ASSERT_EQ(arquivos.size(), 1u);
    const PlanilhaXlsx p = Xlsx_Ler(arquivos[0]);
    EXPECT_EQ(p["A1"].valor, "Produtos mais vendidos");
    EXPECT_EQ(p["A2"].valor, "Loja: ");
    EXPECT_EQ(p["B2"].valor, "VÁRIOS");
    ASSERT_EQ(d.LinhasTotaisLojas().size(), 2u);
    const int l1 = d.LinhasTotaisLojas()[0], l2 = d.LinhasTotaisLojas()[1];
    const std::string n1 = std::to_string(l1), n2 = std::to_string(l2);
    for (int l : {l1, l2})
        EXPECT_EQ(p["A" + std::to_string(l)].valor, "Total: ");
    // The store's sold total and no sum of unit values.
    EXPECT_EQ(p["L" + n1].formula, "SUM(L" + std::to_string(l1 - 5) + ":L" + std::to_string(l1 - 2) + ")");
    EXPECT_FALSE(p.Tem("G" + n1) && !p["G" + n1].formula.empty());
    const std::string total = std::to_string(l2 + 2);
    EXPECT_EQ(p["A" + total].valor, "Total:");
    for (const char* c : {"E", "F", "H", "J", "L"})
        EXPECT_EQ(p[c + total].formula, std::string("(") + c + n1 + "+ " + c + n2 + ")") << c;
}

TEST_F(MaisVendidos, ThePreviewPrintsTitleRowsAndTotals)
{
    std::unique_ptr<TFrmSelProdutosMaisVendidos> tela(NovoForm<TFrmSelProdutosMaisVendidos>(nullptr));
    tela->FormShow(tela.get());
    tela->Data1->Date(f.Data1);
    tela->Data2->Date(f.Data2);
    tela->m_lojas = f.Lojas;
    tela->LblLoja->Caption("VÁRIOS");
    tela->lblCliente->Caption("000012 MARIA");
    ASSERT_TRUE(tela->Validar());
    ASSERT_TRUE(tela->Gerar());
    tela->Preparar();
    const std::string arquivo = Temporaria() + "/maisvendidos.pdf";
    tela->QrCompositeReportProdutosMaisVendidos->ExportToPDF(arquivo);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    const std::string texto = pdf.Texto();
    for (const char* t : {"Produtos mais vendidos de: 01/03/2026 Até: 31/03/2026", "LOJA(S) VÁRIOS", "Total - >",
                          "160,00", "Total loja", "Total geral", "00002001 CALÇA", "Operador: GERENTE"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
    EXPECT_EQ(texto.find("MARIA"), std::string::npos);  // customers are not on the filter line
}

TEST_F(MaisVendidos, OkRefusesWithoutStoresReportKindOrSaleKind)
{
    GravadorMensagens msgs;
    std::unique_ptr<TFrmSelProdutosMaisVendidos> tela(NovoForm<TFrmSelProdutosMaisVendidos>(nullptr));
    tela->FormShow(tela.get());
    EXPECT_FALSE(tela->Validar());
    tela->LblLoja->Caption("01 CENTRO");
    tela->cbRelSintetico->Checked(false);
    tela->cbRelAnalitico->Checked(false);
    EXPECT_FALSE(tela->Validar());
    tela->cbRelAnalitico->Checked(true);
    tela->cbPedi01Tipo1->Checked(false);
    EXPECT_FALSE(tela->Validar());
    tela->cbPedi01TipoB->Checked(true);
    EXPECT_TRUE(tela->Validar());
    // Cancelling the store picker leaves no store chosen, and OK refuses again.
    {
        ModalTeste::Escopo escopo;
        ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>(
            [](cadastros::TFrmBuscaEmpresas& e) { ModalTeste::Clicar(*e.btnCancelar); });
        tela->btn_FiltroLojaClick(nullptr);
    }
    EXPECT_EQ(tela->LblLoja->Caption(), "");
    EXPECT_FALSE(tela->Validar());
    const std::vector<std::string> esperado{
        "É necessário informar uma ou mais lojas!",
        "É necessário informar se o relatório é \"Sintético\" e/ou \"Analítico\"!",
        "É necesdsario selecionar 'Venda' e/ou 'Pré-venda'!", "É necessário informar uma ou mais lojas!"};
    EXPECT_EQ(msgs.Textos(), esperado);
}

TEST_F(MaisVendidos, ANewSupplierEmptiesTheLaterLinksOfTheChain)
{
    std::unique_ptr<TFrmSelProdutosMaisVendidos> tela(NovoForm<TFrmSelProdutosMaisVendidos>(nullptr));
    tela->LblProd01_Artigo->Caption("007 CALÇADOS");
    tela->m_artigos = {7};
    tela->LblGrupo->Caption("VÁRIOS");
    tela->m_grupos = {"001", "002"};
    tela->lblCliente->Caption("000012 MARIA");
    tela->m_clientes = {"000012"};
    tela->btn_FiltroProd01ArtigoApagarClick(nullptr);
    EXPECT_EQ(tela->LblProd01_Artigo->Caption(), "");
    EXPECT_EQ(tela->LblGrupo->Caption(), "");
    EXPECT_TRUE(tela->m_artigos.empty());
    EXPECT_TRUE(tela->m_grupos.empty());
    EXPECT_EQ(tela->lblCliente->Caption(), "000012 MARIA");  // stands alone
    EXPECT_EQ(tela->m_clientes.size(), 1u);
}

} // namespace

namespace {

std::vector<std::string> MaisVendidosCodigos(TDataSet& ds, const char* campo)
{
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r.push_back(ds.FieldByName(campo).AsString());
    return r;
}

// The pickers after the supplier offer only what the chosen links allow, and hand their ticks back to the chain.
TEST_F(MaisVendidos, ThePickersOfTheChainOfferOnlyWhatTheEarlierLinksAllow)
{
    ModalTeste::Escopo escopo;
    Escrever({"insert into GRUP01 (GRUPO, TITULO) values ('001', 'CAMISAS')",
              "insert into GRUP01 (GRUPO, TITULO) values ('002', 'CALÇAS')",
              "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0001', 'ANA', 'A', '01')",
              "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0002', 'BRUNO', 'I', '01')"});
    std::unique_ptr<TFrmSelProdutosMaisVendidos> tela(NovoForm<TFrmSelProdutosMaisVendidos>(nullptr));
    tela->FormShow(tela.get());
    tela->m_fornecedores = {"000002"};
    tela->LblFornecedor->Caption("000002  BETA");
    std::vector<std::string> grupos, produtos;
    ModalTeste::Registrar<TFrmBuscaGrupos>([&](TFrmBuscaGrupos& g) {
        grupos = MaisVendidosCodigos(g.cdsLista, "CODIGO");
        g.cdsLista.First();
        g.rxList->OnDblClick(g.rxList);
        ModalTeste::Clicar(*g.btnOk);
    });
    tela->btn_FiltroProd01GrupoClick(nullptr);
    EXPECT_EQ(grupos, (std::vector<std::string>{"002"}));
    EXPECT_EQ(tela->m_grupos, (std::vector<std::string>{"002"}));
    EXPECT_EQ(tela->LblGrupo->Caption(), "002  CALÇAS");
    EXPECT_EQ(tela->LblFornecedor->Caption(), "000002  BETA");  // an earlier link stays

    ModalTeste::Registrar<TFrmBuscaProduto>([&](TFrmBuscaProduto& p) {
        p.edPesquisa->Text("");
        p.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        produtos = MaisVendidosCodigos(p.cdsProduto, "CODPROD");
        ModalTeste::Clicar(*p.btnOk);
    });
    tela->btn_FiltroProd01Click(nullptr);
    EXPECT_EQ(produtos, (std::vector<std::string>{"00002"}));

    // The sellers offered: the active one, and the inactive one only with a sale in the period.
    TIBCQuery q(shell::DMMaster->IBServer);
    const auto vendedores = [&] {
        EXPECT_TRUE(core::Sql_Abrir(q, MaisVendidos_SqlVendedores(tela->Filtro()), true));
        return MaisVendidosCodigos(q, "VENDEDOR");
    };
    EXPECT_EQ(vendedores(), (std::vector<std::string>{"0001"}));
    Escrever({"update PEDI01 set VENDEDOR = '0002' where PEDIDO = 'P1'"});
    tela->Data1->Date(f.Data1);
    tela->Data2->Date(f.Data2);
    tela->m_lojas = {"01"};
    EXPECT_EQ(vendedores(), (std::vector<std::string>{"0001", "0002"}));
}

} // namespace
