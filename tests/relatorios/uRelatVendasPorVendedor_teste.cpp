#include "relatorios/uRelatVendasPorVendedor.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/RelatoriosDeTeste.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// The sales of 14 March 2026 by three sellers: a sale paid with two documents (one a small card payment) and with
// a returned and a cancelled item, a return, a released and an unreleased pre-sale, a sale of gross value zero,
// a sale of another day.
class VendasPorVendedor : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'JOAO')",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0002', 'ANA')",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0003', 'BIA')",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'MARIA DA SILVA', 'D')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CAMISA', 'REF-1')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00002', 'MEIA', 'REF-2')",
        });
        Venda("P1", "1", "0001", "5", "100", "12", "01");
        Parcela("P1", "001", "01", "50");
        Parcela("P1", "002", "04", "38", "VISA");
        Item("P1", "1", "00001", "001", "2", "44", "50");
        Item("P1", "5", "00002", "002", "1", "10", "10");
        Item("P1", "Z", "00002", "003", "1", "10", "10");
        Venda("P2", "1", "0002", "6", "200", "0", "01");
        Parcela("P2", "001", "01", "200");
        Item("P2", "1", "00002", "001", "3", "66.6667", "66.6667");
        Venda("P3", "5", "0001", "5", "30", "0", "06");
        Parcela("P3", "001", "06", "-30");
        Venda("B1", "B", "0002", "5", "20", "0", "01", "CODACES", "'L'");
        Parcela("B1", "001", "01", "20");
        Item("B1", "B", "00001", "001", "1", "20", "20");
        Venda("B2", "B", "0002", "5", "999", "0", "01");
        Parcela("B2", "001", "01", "999");
        Venda("P4", "1", "0003", "5", "0", "0", "01");
        Parcela("P4", "001", "01", "5");
        Venda("P6", "1", "0003", "5", "58", "0", "01");
        Parcela("P6", "001", "01", "58");
        Escrever({"insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VENDEDOR, BRUTO, TPG) "
                  "values ('P5', '1', '13.03.2026', '01', '5', '0003', 500, '01')",
                  "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI) "
                  "values ('P5', '001', '01', '01', '13.03.2026', 500)",
                  "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('P1', '1', '65')"});
        rel.reset(NovoForm<TRelatVendasPorVendedor>(nullptr));
        rel->vDataResumo = Dia();
    }
    void TearDown() override
    {
        shell::vPar_VendaParcelaMinimaCartao = Currency();
        rel.reset();
        ComRelatorios::TearDown();
    }

    static TDateTime Dia() { return EncodeDate(2026, 3, 14); }

    void Venda(const std::string& pedido, const char* tipo, const char* vend, const char* oper, const char* bruto,
               const char* desconto, const char* tpg, const std::string& colunas = "", const std::string& valores = "")
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VENDEDOR, CODFORN, BRUTO, DESCONTO, "
                         "TPG" + (colunas.empty() ? "" : ", " + colunas) + ") values ('" + pedido + "', '" + tipo +
                         "', '14.03.2026', '01', '" + oper + "', '" + vend + "', '000001', " + bruto + ", " +
                         desconto + ", '" + tpg + "'" + (valores.empty() ? "" : ", " + valores) + ")");
    }
    void Parcela(const std::string& pedido, const char* parcela, const char* doc, const char* valor,
                 const std::string& bandeira = "")
    {
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI, "
                         "TEFNOMEBANDEIRACARTAO) values ('" + pedido + "', '" + parcela + "', '01', '" + doc +
                         "', '14.03.2026', " + valor + ", '" + bandeira + "')");
    }
    void Item(const std::string& pedido, const char* tipo, const char* prod, const char* grade, const char* qt,
              const char* preco, const char* bruto)
    {
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
                         "values ('" + pedido + "', '01', '" + tipo + "', '" + prod + "', '" + grade + "', " + qt +
                         ", " + preco + ", " + bruto + ")");
    }

    // A statement of the day's sales with the columns the report reads, one row per payment row, as the day
    // summary builds it without the detail.
    bool AbrirVendas()
    {
        core::TSqlParametros par;
        const std::string sql =
            "select p.PEDIDO, p.LOJA, v.VENDEDOR || ' - ' || v.NOMEVEND as VENDEDOR, p.OPERADOR, p.DESCPF,\r\n"
            " c.NOME as CLIENTE, cast('' as varchar(30)) as CONDICAO, p.BRUTO, p.DESCONTO,\r\n"
            " (p.BRUTO - p.DESCONTO) as LIQUIDO, coalesce(p.FIDELIDADEVLBONUS, 0) as FIDELIDADEVLBONUS, p.TIPO,\r\n"
            " p.NUMNOTA, p.OBSP1, td.DESCRICAO, td.TP_DOC as LKTIPODOC_TPDOC,\r\n"
            " (select sum(m.QTDADE) from MOVI01 m where m.PEDIDO = p.PEDIDO and m.TIPO = '1') as QTDEVENDIDA,\r\n"
            " rc.DOCUMENTO, rc.TEFNOMEBANDEIRACARTAO, coalesce(rc.VL_DEVI, 0) as VR_RECEBIDO, 0 as PRAZO\r\n"
            "from PEDI01 p\r\n"
            "inner join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
            "left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
            "inner join RECE01 rc on (rc.PEDIDO = p.PEDIDO)\r\n"
            "left join TIPO_DOC td on (td.CODIGO = rc.TIPODOC)\r\n"
            "where (p.DATA = " + Filtro_Dia("DIA", Dia(), par) + ")\r\n"
            " and ((p.TIPO in ('1', '5')) or (p.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))\r\n"
            "order by v.VENDEDOR, p.PEDIDO, rc.VL_DEVI";
        return rel->AbrirQVendasPorVendedor(sql, par);
    }

    std::vector<std::string> Totais()
    {
        std::vector<std::string> r;
        TIBCQuery& q = rel->QVendasPorVendedor_Totais;
        if (!q.Active())
            return {"closed"};
        for (q.First(); !q.Eof(); q.Next()) {
            std::string l = q.FieldByName("NOMEVEND").AsString();
            for (const char* c : {"TOTAL", "QTPEDIDOS", "VENDASMEDIA", "TOTALPECAS", "PA", "PM"})
                l += "|" + core::FormataFloatCasas(2, q.FieldByName(c).AsFloat());
            r.push_back(l);
        }
        return r;
    }

    std::string Pdf(TQuickRep* r, const std::string& nome)
    {
        const std::string arquivo = Temporaria() + "/" + nome + ".pdf";
        r->ExportToPDF(arquivo);
        const LeitorPdf pdf(arquivo);
        EXPECT_TRUE(pdf.Valido()) << arquivo;
        return pdf.Texto();
    }

    static size_t Ocorrencias(const std::string& texto, const std::string& parte)
    {
        size_t n = 0;
        for (size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1))
            ++n;
        return n;
    }

    std::unique_ptr<TRelatVendasPorVendedor> rel;
};

TEST_F(VendasPorVendedor, TotalsCountSalesReturnsAndReleasedPreSalesLargestFirst)
{
    ASSERT_TRUE(rel->AbrirQVendasPorVendedor_Totais(Dia(), Dia(), {}, {}, "", {}));
    // ANA: P2 and the released pre-sale; BIA: P6 only (P4 has no gross value, P5 is of another day), tied with
    // JOAO and first by name; JOAO: P1's two payments and the return, net pieces 2 sold - 1 returned.
    EXPECT_EQ(Totais(), (std::vector<std::string>{"ANA|220,00|2,00|110,00|3,00|1,50|73,33",
                                                  "BIA|58,00|1,00|58,00|0,00|0,00|0,00",
                                                  "JOAO|58,00|2,00|29,00|1,00|0,50|58,00"}));
}

TEST_F(VendasPorVendedor, TotalsBindTheFilters)
{
    const struct {
        std::vector<int> grupos;
        std::vector<std::string> lojas;
        const char* oper;
        std::vector<std::string> docs;
        std::vector<std::string> esperado;
    } casos[] = {
        {{}, {}, "6", {}, {"ANA|200,00|1,00|200,00|3,00|3,00|66,67"}},
        {{}, {}, "", {"04"}, {"JOAO|38,00|1,00|38,00|1,00|1,00|38,00"}},
        {{}, {"02"}, "", {}, {}},
        {{2}, {}, "", {}, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rel->AbrirQVendasPorVendedor_Totais(Dia(), Dia(), c.grupos, c.lojas, c.oper, c.docs),
                  !c.esperado.empty());
        EXPECT_EQ(Totais(), c.esperado) << c.oper;
    }
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{});
    // A code spliced into the statement would widen it; bound, it is only a value too long for the column.
    EXPECT_FALSE(rel->AbrirQVendasPorVendedor_Totais(Dia(), Dia(), {1}, {}, "6' or '1'='1", {}));
    ASSERT_EQ(gravador.Textos().size(), 1u);
    EXPECT_NE(gravador.Textos()[0].find("maior do que o campo permite"), std::string::npos);
    // A user who is no manager sees only sales with a fiscal document.
    shell::vUsrGerente = "N";
    ASSERT_TRUE(rel->AbrirQVendasPorVendedor_Totais(Dia(), Dia(), {}, {}, "", {}));
    EXPECT_EQ(Totais(), (std::vector<std::string>{"JOAO|88,00|1,00|88,00|1,00|1,00|88,00"}));
}

TEST(VendasPorVendedorRegras, TheColourOfASale)
{
    const auto cor = [](auto ajuste) {
        TCorVendaEntrada e;
        e.Bruto = Currency::Ler("100");
        e.VrRecebido = Currency::Ler("100");
        e.TpDoc = 1;
        ajuste(e);
        return RelatVendasPorVendedor_CorDaVenda(e);
    };
    const auto desconto = [](const char* perc) {
        return [perc](TCorVendaEntrada& e) {
            e.Desconto = Currency::Ler("12");
            e.DestacarComDesc = true;
            e.DestacarComDescPerc = Currency::Ler(perc);
        };
    };
    EXPECT_EQ(cor([](TCorVendaEntrada&) {}), clBlack);
    EXPECT_EQ(cor(desconto("10")), TColor(0x008000));
    EXPECT_EQ(cor(desconto("15")), clBlack);
    EXPECT_EQ(cor(desconto("12")), clBlack);  // above, not at
    EXPECT_EQ(cor([&](TCorVendaEntrada& e) {
                  desconto("10")(e);
                  e.Bruto = Currency();
              }),
              clBlack);
    const auto cartao = [](TCorVendaEntrada& e) {
        e.TpDoc = 4;
        e.VrRecebido = Currency::Ler("38");
        e.ParcelaMinimaCartao = Currency::Ler("40");
    };
    EXPECT_EQ(cor(cartao), clPurple);
    EXPECT_EQ(cor([&](TCorVendaEntrada& e) {
                  cartao(e);
                  e.Detalhe = true;
              }),
              clBlack);
    EXPECT_EQ(cor([&](TCorVendaEntrada& e) {
                  cartao(e);
                  e.TpDoc = 1;
              }),
              clBlack);
    EXPECT_EQ(cor([&](TCorVendaEntrada& e) {
                  cartao(e);
                  e.Fidelidade = true;
                  e.FidelidadeVlBonus = Currency::Ler("5");
              }),
              clOlive);

    EXPECT_TRUE(RelatVendasPorVendedor_PercDesc(Currency(), Currency::Ler("5")).IsNull());
    EXPECT_DOUBLE_EQ(RelatVendasPorVendedor_PercDesc(Currency::Ler("3"), Currency::Ler("1")).AsFloat(), 33.3333);
    EXPECT_EQ(RelatVendasPorVendedor_TipoDocDescCompl(" CARTAO TEF ", " VISA "), "CARTAO TEF [VISA]");
    EXPECT_EQ(RelatVendasPorVendedor_TipoDocDescCompl("DINHEIRO ", "  "), "DINHEIRO");
    EXPECT_EQ(RelatVendasPorVendedor_CorDoItem("5"), clBlue);
    for (const char* t : {"Z", "Y", "W"})
        EXPECT_EQ(RelatVendasPorVendedor_CorDoItem(t), clRed);
    EXPECT_EQ(RelatVendasPorVendedor_CorDoItem("1"), clBlack);
}

TEST_F(VendasPorVendedor, ASalePaidWithTwoDocumentsCountsOnceAndBothPaymentsAreReceived)
{
    shell::vPar_VendaParcelaMinimaCartao = Currency::Ler("40");
    rel->FormCreate();  // the minimum-installment legend is decided at creation
    ASSERT_TRUE(AbrirVendas());
    rel->QRLblFiltro1->Caption("TODAS AS LOJAS - TODOS OS OPERADORES");
    const std::string texto = Pdf(rel->QuickRep1, "vendas");
    for (const char* t : {"TODAS AS LOJAS", "Resumo do dia 14/03/2026", "0001 - JOAO", "Total Vendido->",
                          "CARTAO TEF [VISA]", "Parc. mín. cart.", "NDoc", "Folha: 1"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // P1's second payment row prints only its document and value.
    EXPECT_EQ(Ocorrencias(texto, "P1"), 1u) << texto;
    // Items and their legends only in detail mode.
    EXPECT_EQ(texto.find("Produto cancelado"), std::string::npos);
    EXPECT_EQ(texto.find("CAMISA"), std::string::npos);

    // The whole day: sales P1, P2, P6, P4 (P4's gross is zero but it is a sale) and their pieces; every
    // payment received; each sale's discount once.
    const auto& g = rel->ContadoresGerais();
    EXPECT_DOUBLE_EQ(g.Vendas, 4);
    EXPECT_DOUBLE_EQ(g.Pecas, 5);
    EXPECT_DOUBLE_EQ(g.Recebido, 50 + 38 - 30 + 200 + 20 + 5 + 58);
    EXPECT_EQ(g.Desconto, Currency::Ler("12"));
    EXPECT_NE(texto.find("Total geral de peças vendidas: 5,00 peça(s)."), std::string::npos) << texto;
    EXPECT_NE(texto.find("Índice de vendas : 1,25"), std::string::npos) << texto;
    // A second print starts from zero.
    Pdf(rel->QuickRep1, "vendas2");
    EXPECT_DOUBLE_EQ(rel->ContadoresGerais().Recebido, 341);
}

TEST_F(VendasPorVendedor, InDetailModeEachSalePrintsItsOwnItems)
{
    ASSERT_TRUE(AbrirVendas());
    ASSERT_TRUE(rel->AbrirTbDetalhes());
    // Sold, returned and cancelled items of P1, the sold one of P2, the released pre-sale's item.
    EXPECT_EQ(rel->tbDetalhes.RecordCount(), 5);
    rel->vDetalheDasVendas = true;
    const std::string texto = Pdf(rel->QuickRep1, "detalhe");
    for (const char* t : {"Produto cancelado", "Devolucao", "* 00002", "( CAMISA )", "01 CENTRO", "Descrição",
                          "P.Bruto"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // Each item under its own sale, once: not again under P1's second payment row, nor under the other sales.
    EXPECT_EQ(Ocorrencias(texto, "( CAMISA )"), 1u) << texto;
    EXPECT_EQ(Ocorrencias(texto, "66,67"), 2u) << texto;  // price and gross price
    // With the items the fiscal document column stays off.
    EXPECT_EQ(texto.find("NDoc"), std::string::npos);
}

TEST_F(VendasPorVendedor, TheTotalsPagePrintsItsTitleAndSums)
{
    ASSERT_TRUE(rel->AbrirQVendasPorVendedor_Totais(Dia(), Dia(), {}, {}, "", {}));
    rel->QRLblFiltro->Caption("LOJA : 01");
    const std::string texto = Pdf(rel->QuickRep_VendTotais, "totais");
    for (const char* t : {"Resumo do dia 14/03/2026", "Totais de vendas de vendedores", "LOJA : 01", "Ticket Médio",
                          "Total", "336,00", "67,20", "84,00"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // 336 over 5 orders, 4 pieces: 67,20 per order, 0,80 pieces per order, 84,00 per piece.
    EXPECT_NE(texto.find("0,80"), std::string::npos) << texto;
}

TEST_F(VendasPorVendedor, AFailedStatementAnswersFalse)
{
    EXPECT_FALSE(rel->AbrirQVendasPorVendedor("select NADA from NAO_EXISTE", {}));
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_FALSE(rel->AbrirTbDetalhes());
}

} // namespace
