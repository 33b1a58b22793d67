// The closing's item table, the exchange list's text and the quote slip's bytes.
#include "fechamento/uFecharVendaListas.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace fechamento;

namespace uFecharVendaListas_teste {

// Amounts are written with a decimal comma, as in M("9,5").
Currency M(const char* t) { return Currency::Ler(t); }
// Padding is given as a count of spaces, so the column widths in the expected texts can be checked
// by adding.
std::string B(int n) { return std::string(size_t(n), ' '); }

// The total is derived from quantity and price, so a negative quantity gives the negative total of
// a returned line. Fields not set here keep their defaults.
vendas::TCupomLinha Linha(const char* codigo, const char* qt, const char* preco, const char* descr = "CANETA AZUL")
{
    vendas::TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = descr;
    l.Qtdade = M(qt);
    l.Preco = M(preco);
    l.Total = l.Qtdade * l.Preco;
    return l;
}

TEST(TrocaLista, DuasLinhasNaImpressoraFiscalUmaNaLarguraDoRecibo)
{
    // At 48 columns the code and description take 29 and the figures 18. At 40 the description has
    // reached its minimum, so asking for 30 gives the very same rows. The fiscal printer's layout
    // moves the figures, with a discount column added, to a second line.
    const struct { bool fiscal; int largura; std::string titulo, item; } casos[] = {
        {true, 48, "Código   Produto" + B(13) + "\n" + "  Unit  DscQtd   Total",
         "00001001 CANETA AZUL" + B(9) + "\n" + "  5,00 0,00  2   10,00"},
        {false, 48, "Código   Produto" + B(13) + "  Unit Qtd   Total",
         "00001001 CANETA AZUL" + B(9) + "  5,00   2   10,00"},
        // 40 columns: the description 15 wide, never narrower
        {false, 40, "Código   Produto" + B(7) + "  Unit Qtd   Total", "00001001 CANETA AZUL" + B(3) + "  5,00   2   10,00"},
        {false, 30, "Código   Produto" + B(7) + "  Unit Qtd   Total", "00001001 CANETA AZUL" + B(3) + "  5,00   2   10,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.fiscal) + " " + std::to_string(c.largura));
        TFecharVendaTroca t;
        // Must come before the other list calls: it fixes the layout and clears the text and both
        // totals.
        TrocaLista_Ini(t, c.fiscal, c.largura);
        TrocaLista_AddTitulo(t);
        TrocaLista_AddTitulo(t);  // once per list
        // -2 units totalling -10.00: quantity 2, unit 5.00, total 10.00
        TrocaLista_AddItem(t, "00001001", M("-10"), -2, "CANETA AZUL");
        // The newline stands between entries and not after the last one.
        EXPECT_EQ(t.vTroca_Lista, c.titulo + "\n" + c.item);
        EXPECT_EQ(t.vTroca_Vlr, M("10"));
        EXPECT_EQ(t.vTroca_Qt_Volumes, M("2"));
    }
}

TEST(TrocaLista, ValoresSomadosUnitarioTruncadoQuantidadeZeroSemDivisao)
{
    TFecharVendaTroca t;
    TrocaLista_Ini(t, false, 48);
    // No title was asked for in this list, so it holds items alone.
    TrocaLista_AddItem(t, "00001001", M("-10"), -3, "A");      // 3.333... truncated
    // A positive value with no quantity still adds 4 to the total, while the volumes stay as they
    // were.
    TrocaLista_AddItem(t, "00002001", M("4"), 0, "B");        // no quantity: unit 0
    TrocaLista_AddItem(t, "00003001", M("-1,5"), -0.5, "C");  // weighed
    const std::string esperado = "00001001 A" + B(19) + "  3,33   3   10,00\n" + "00002001 B" + B(19) +
                                 "  0,00   0    4,00\n" + "00003001 C" + B(19) + "  3,00 0,5    1,50";
    EXPECT_EQ(t.vTroca_Lista, esperado);
    // The sums use absolute values: 10 + 4 + 1.5 = 15.5, and 3 + 0 + 0.5 = 3.5 volumes.
    EXPECT_EQ(t.vTroca_Vlr, M("15,5"));
    EXPECT_EQ(t.vTroca_Qt_Volumes, M("3,5"));
    // Starting again empties it all.
    TrocaLista_Ini(t, true, 48);
    EXPECT_EQ(t.vTroca_Lista, "");
    EXPECT_EQ(t.vTroca_Vlr, Currency());
    EXPECT_EQ(t.vTroca_Qt_Volumes, Currency());
}

TEST(Movi01List, UmaLinhaPorItemComDevolvidosNaListaDeTroca)
{
    vendas::TCupomLinha vendida = Linha("00001001", "2", "10");
    vendida.Venda = M("11");
    vendida.Custo = M("4");
    vendida.Promocao = M("9");
    // The program's part is 12 - 9.5 = 2.5. It raises the row's price from 10 to 12.5 and goes to
    // Desconto, while PrecoTotal stays at 2 x 10 = 20.
    vendida.ConvPmc = 12;
    vendida.ConvPrecoLiq = M("9,5");
    vendida.IdLote = "7";
    vendida.VlBonusPorProd01 = M("0,3337");
    vendida.Ambiente = "SALA";
    vendida.Cst = "0102";
    vendida.ProdIcm = 18;
    vendida.Icmi = 12;
    vendida.Refe = "REF1";
    vendas::TCupomLinha devolvida = Linha("00002001", "-2", "5", "LAPIS");
    devolvida.VlBonusPorProd01 = M("0,3337");
    // Not a number, so the row gets lot 0. The third line has no lot at all and its row gets null.
    devolvida.IdLote = "x";
    const std::vector<vendas::TCupomLinha> linhas{vendida, devolvida, Linha("00003001", "-1", "3", "BORRACHA")};

    // Consignment changes the type of the sold line alone, from 1 to K; the returned lines stay at
    // 5.
    for (const bool consignado : {false, true}) {
        SCOPED_TRACE(consignado);
        TVirtualTable cds;
        Movi01List_Criar(cds);
        TFecharVendaTroca troca;
        TrocaLista_Ini(troca, false, 48);
        std::vector<std::string> presente;
        TFecharVendaMovi01 m;
        m.Consignado = consignado;
        m.DataPedido = EncodeDate(2026, 3, 1);
        // The callback runs once for each line, in list order and for returned lines too. The
        // returned bonus counts each line's value once whatever its quantity: 0.3337 + 0.3337,
        // where multiplying by 2 and -2 would have given zero.
        const Currency bonus = Movi01List_Preencher(linhas, m, cds, troca, [&](const vendas::TCupomLinha& l) {
            presente.push_back(l.Codigo + "|" + l.Refe);
        });
        EXPECT_EQ(bonus, M("0,66"));  // 0.6674 truncated
        EXPECT_EQ(presente, (std::vector<std::string>{"00001001|REF1", "00002001|", "00003001|"}));
        std::vector<std::string> rows;
        for (cds.First(); !cds.Eof(); cds.Next()) {
            std::string r;
            for (const char* f : {"CodProd", "Numero", "Ambiente", "IdLote", "lkProd01_Descr", "Qtdade", "Preco",
                                  "PrecoTotal", "Desconto", "Preco_Bruto", "PCusto", "PromocaoPerc", "Cst",
                                  "lkProd01_ProdIcm", "lkProd01_IcmI", "Tipo", "PedidoOrigem", "Dta_Ped"})
                r += (cds.FieldByName(f).IsNull() ? std::string("null") : cds.FieldByName(f).AsString()) + "|";
            rows.push_back(r);
        }
        const std::string tipo = consignado ? "K" : "1";
        // Returned rows keep their negative quantity and total here, though their type is already
        // 5 and their origin T5.
        EXPECT_EQ(rows, (std::vector<std::string>{
                            "00001|001|SALA|7|CANETA AZUL|2|12,5|20|2,5|11|4|9|0102|18|12|" + tipo + "||01/03/2026|",
                            "00002|001||0|LAPIS|-2|5|-10|0|0|0|0||0|0|5|T5|01/03/2026|",
                            "00003|001||null|BORRACHA|-1|3|-3|0|0|0|0||0|0|5|T5|01/03/2026|"}));
        // One title for the returned items.
        EXPECT_EQ(troca.vTroca_Vlr, M("13"));
        // Two units of LAPIS and one of BORRACHA; their values, 10 and 3, make the 13 above.
        EXPECT_EQ(troca.vTroca_Qt_Volumes, M("3"));
        // The title and two items make three lines, so two separators.
        EXPECT_EQ(std::count(troca.vTroca_Lista.begin(), troca.vTroca_Lista.end(), '\n'), 2);
        EXPECT_EQ(troca.vTroca_Lista.rfind("Código", 0), 0u);
    }
}

TEST(Movi01List, FormaTrocaSoNaVendaDaImpressoraFiscalComTroca)
{
    TFecharVendaTroca comTroca, semTroca;
    comTroca.vTroca_Vlr = M("10");
    // The first case meets each condition: printer "S", the front sales screen, an exchange value
    // and no exchange taken as discount. Each later case breaks exactly one of them, so a dropped
    // condition fails its own row.
    const struct { const char* possuiIf; const char* tela; bool trocaNoDesconto; bool troca; bool precisa; } casos[] = {
        {"S", "VendaFrenteCaixa", false, true, true},
        {"S", "VendaFrenteCaixa", true, true, false},   // the exchange goes as a discount
        {"S", "VendaFrenteCaixa", false, false, false},
        {"N", "VendaFrenteCaixa", false, true, false},
        {"S", "LocacaoLocacao", false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.possuiIf) + " " + c.tela);
        EXPECT_EQ(Movi01List_PrecisaFormaTroca(c.possuiIf, c.tela, c.trocaNoDesconto, c.troca ? comTroca : semTroca),
                  c.precisa);
    }
}

TEST(Movi01List, SoALocacaoLevaADataDoPedido)
{
    // The two dates differ so that taking the wrong one shows. The return of a rental uses today,
    // like a sale.
    const TDateTime pedido = EncodeDate(2026, 3, 2), hoje = EncodeDate(2026, 5, 4);
    const struct { bool consignado; const char* tela; TDateTime data; } casos[] = {
        {false, "LocacaoLocacao", pedido},  // the hand-over belongs to the day the rental was ordered
        {true, "VendaFrenteCaixa", hoje},
        {false, "LocacaoDevolucao", hoje},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        const TFecharVendaMovi01 m = Movi01List_Venda(c.consignado, c.tela, pedido, hoje);
        EXPECT_EQ(m.Consignado, c.consignado);
        EXPECT_EQ(m.DataPedido, c.data);
    }
}

class Orcamento : public AmbienteWindows {
protected:
    // The printer port is an ordinary file inside the test's Windows folder tree, so the bytes
    // sent to it can be read back.
    const std::string porta = "C:\\Mervan\\Portas\\LPT1";
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Portas"))); }
    std::string Lido()
    {
        // Binary mode keeps the CR LF pairs and control bytes as written. The marker returned for
        // an absent file tells it from one created empty.
        std::ifstream f(CaminhoReal(porta), std::ios::binary);
        if (!f)
            return "<ausente>";
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    TFecharVendaOrcamento Dados()
    {
        TFecharVendaOrcamento o;
        o.Empresa = "LOJA";
        o.Pedido = "0100001";
        o.ClienteCodigo = "000123";
        o.ClienteNome = "JOÃO";
        o.VendedorCodigo = "0001";
        o.VendedorNome = "ANA";
        o.Versao = "1.2.3.0";
        o.Data = EncodeDate(2026, 3, 14);
        // Matches 1000 units at 2, less 1. The slip prints this total as given: the first test's
        // line shows 1.500,00 at the promotion price and the total is still 1.999,00.
        o.Desconto = M("1");
        o.TotalLiquido = M("1999");
        return o;
    }
};

TEST_F(Orcamento, BytesDaImpressoraLocal)
{
    // Long on purpose: the slip keeps the first 26 characters of the description, ending in "CL",
    // and runs straight into the quantity.
    vendas::TCupomLinha l = Linha("00001001", "1000", "2", "CANETA AZUL COM TAMPA E CLIPE");
    l.Promocao = M("1,5");
    const std::vector<vendas::TCupomLinha> itens{l};
    Orcamento_ImprimirLocal(porta, Dados(), itens);
    const std::string f = "\r\n", tracos(60, '-');
    // The literals are split because a hex escape takes every hex digit that follows: "\x1df"
    // would be read as one escape, and "\x0b" would swallow the order number. The zero byte is
    // added as a char because it would end a C string.
    const std::string barras = std::string("\x1dh2\x1dw\x02\x1dH\x02\x1d" "f") + '\0' + "\x1dkI\x0b" "0100001" + f;
    const std::string cliente = "CLIENTE ..: 000123-JO\xc3O" + f, vendedor = "VENDEDOR .: 0001-ANA" + f;
    // The slip has two parts: a stub with customer, discount, total and barcode, then the full
    // copy with the items. The names go in as UTF-8 and must come out with one byte per accented
    // letter, as in JO\xc3O.
    const std::string esperado =
        "\x1bM\x0fLOJA" + f + tracos + f + "ORCAMENTO : 0100001- Data: 14/03/2026" + f + cliente + vendedor +
        B(32) + "DESCONTO           : 1,00" + f + B(32) + "TOTAL DO ORCAMENTO : 1.999,00" + f + barras +
        "N\xc3O \xc9 VALIDO COMO DOCUMENTO FISCAL" + f + tracos + f + "LOJA" + f + tracos + f +
        "ORCAMENTO : 0100001" + f + cliente + vendedor + tracos + f +
        "CODIGO     DESCRICAO              QUANT.    UNIT.  VL.TOTAL" + f + tracos + f +
        // the list's PROMOCAO column unless the condition says "S"; quantity cut to its last 5 characters
        "00001   CANETA AZUL COM TAMPA E CL1.000      1,50  1.500,00" + f + tracos + f + B(33) +
        "DESCONTO           : 1,00" + f + B(33) + "TOTAL DO ORCAMENTO : 1.999,00" + f + barras +
        "N\xc3O \xc9 VALIDO COMO DOCUMENTO FISCAL" + f + "1.2.3.0" + f + f + f + f + f;
    EXPECT_EQ(Lido(), esperado);

    TFecharVendaOrcamento o = Dados();
    o.PrecoDaLista = true;
    Orcamento_ImprimirLocal(porta, o, itens);
    // The same item at its own price, 2,00, so the line total becomes 2.000,00.
    EXPECT_NE(Lido().find("00001   CANETA AZUL COM TAMPA E CL1.000      2,00  2.000,00\r\n"), std::string::npos);
}

TEST_F(Orcamento, SemItensNadaEPortaInvalidaAvisa)
{
    // With no items the port is not even opened, so no file appears.
    Orcamento_ImprimirLocal(porta, Dados(), {});
    EXPECT_EQ(Lido(), "<ausente>");
    // The folder does not exist, so the port cannot be opened; the caller gets an exception, not a
    // slip silently lost.
    EXPECT_THROW(Orcamento_ImprimirLocal("C:\\Mervan\\NaoExiste\\LPT1", Dados(), {Linha("00001001", "1", "1")}),
                 Exception);
}

} // namespace uFecharVendaListas_teste
