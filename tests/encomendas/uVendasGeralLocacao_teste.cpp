/*
 * Drives the rental hand-over and return rules against a test database: listing orders by date or
 * typed number, writing a hand-over, counting items back and turning what is missing into a
 * closing sale. The Locacoes fixture holds the datasets the tests share; Listar fills pedidos with
 * orders, while TVendasGeralItens works over movi and keeps running totals that the closing reads
 * together with the current order. Hand-overs go through the sales transaction and are read back
 * with Estado. The last two tests cover the typing side, where a quantity prefix and a product
 * code are rewritten in place.
 */
#include "encomendas/LocacoesDeTeste.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace {

// Expected amounts are written as text and parsed, so no double literal enters the comparisons.
Currency R(const char* texto) { return Currency::Ler(texto); }

TEST_F(Locacoes, ListasDasEntregasEDevolucoesPorDataOuNumeroDigitado)
{
    const struct {
        const char* tipo;
        const char* filtro;
        std::vector<std::string> esperado;
    } casos[] = {
        // Due today or earlier; tomorrow's reservation, the tab and the plain order are left out.
        {"LocacaoLocacao", "", {"0100000101"}},
        // A typed start lists the order of the kind whatever its dates.
        {"LocacaoLocacao", " 010000010", {"0100000101", "0100000102"}},
        {"LocacaoLocacao", "0100000301", {}},
        // Returns: the event ended; the one returned already (DTA_FATU) never shows.
        {"LocacaoDevolucao", "", {"0100000201"}},
        {"LocacaoDevolucao", "01000002", {"0100000201", "0100000202"}},
        // Typed text reaches the database bound: a quote is only part of a number that no order has.
        {"LocacaoDevolucao", "' or 1=1 --", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " [" + c.filtro + "]");
        EXPECT_EQ(Listar(c.tipo, c.filtro), c.esperado);
    }
    // The last row of the table left an empty list, so the list is loaded again to stand on order
    // 0100000101 before its fields are read.
    Listar("LocacaoLocacao", "");
    EXPECT_EQ(pedidos.FieldByName("lkClie01Nome").AsString(), "JOANA PRADO");
    EXPECT_EQ(pedidos.FieldByName("Liquido").AsCurrency(), R("120"));
    // Locating ignores the leading blank but needs the whole number: the nine-digit start that
    // lists two orders above finds none here.
    EXPECT_TRUE(VendasGeral_PedidoLocalizar(pedidos, " 0100000101"));
    EXPECT_FALSE(VendasGeral_PedidoLocalizar(pedidos, "010000010"));
    // The mark is a toggle on the current row: the first call writes X and the second clears it.
    VendasGeral_MarcarPedido(pedidos);
    EXPECT_EQ(pedidos.FieldByName("Marcado").AsString(), "X");
    VendasGeral_MarcarPedido(pedidos);
    EXPECT_EQ(pedidos.FieldByName("Marcado").AsString(), "");
}

TEST_F(Locacoes, EntregaGravaCabecalhoEItensUmaVezSo)
{
    // The mark joins both arguments into one text that the header stores, so a later read can tell
    // which call wrote it.
    const std::string marca = VendasGeral_MarcaEntrega("7Kd", "1.2.3.0");
    EXPECT_EQ(marca, "Locacao=Versão 7Kd.Cfm1.2.3.0");
    std::string msg;
    ASSERT_TRUE(VendasGeral_EntregarLocacao(shell::DMMaster->IBCTransaction_Venda, "0100000101", marca, msg)) << msg;
    // Committed (another connection sees it): the header handed over, the tablecloth of the order of origin T5 '5'.
    EXPECT_EQ(Estado("0100000101"), "1|" + marca + "|000105,000111");
    EXPECT_TRUE(VendasGeral_Entregue(shell::DMMaster->IBServer, "0100000101"));
    EXPECT_FALSE(VendasGeral_Entregue(shell::DMMaster->IBServer, "0100000102"));
    // A second hand-over (another station) leaves the header's mark as the first one wrote it.
    ASSERT_TRUE(VendasGeral_EntregarLocacao(shell::DMMaster->IBCTransaction_Venda, "0100000101", "Locacao=outra", msg));
    // The repeated call answered true although it changed nothing, so a caller cannot take true to
    // mean that it wrote the hand-over itself.
    EXPECT_EQ(Estado("0100000101"), "1|" + marca + "|000105,000111");
    // Once handed over, the order no longer qualifies for the list of orders due, which held just
    // this one.
    Listar("LocacaoLocacao", "");
    EXPECT_TRUE(pedidos.IsEmpty());
}

TEST_F(Locacoes, EntregaQueFalhaDesfazOPedidoEOsOutrosSeguem)
{
    // The items of one order cannot be written: its header must not stay handed over either.
    mestre->EscreverEsquema("create exception E_LOCACAO_TESTE 'item bloqueado'");
    // The exception has to exist before the trigger that names it. The trigger tests the order
    // number, so 0100000102 fails on its items while 0100000101 can still be written.
    mestre->EscreverEsquema("create trigger T_LOCACAO_TESTE for MOVI01 before update as begin if (new.PEDIDO = "
                            "'0100000102') then exception E_LOCACAO_TESTE; end");
    std::string msg;
    EXPECT_FALSE(VendasGeral_EntregarLocacao(shell::DMMaster->IBCTransaction_Venda, "0100000102", "M", msg));
    EXPECT_NE(msg.find("0100000102"), std::string::npos) << msg;
    // The B and the empty mark show that the header was undone together with the items.
    EXPECT_EQ(Estado("0100000102"), "B||00011B");
    // The same transaction object is used straight after the failure, so a failed call must leave
    // it ready for another order.
    ASSERT_TRUE(VendasGeral_EntregarLocacao(shell::DMMaster->IBCTransaction_Venda, "0100000101", "M", msg)) << msg;
    EXPECT_EQ(Estado("0100000101"), "1|M|000105,000111");
    EXPECT_FALSE(gravador.Caixas().empty()) << "the database error was reported";
}

TEST_F(Locacoes, DevolucaoContadaMarcasTotaisEFechamento)
{
    TVendasGeralItens itens(movi);
    int mudancas = 0;
    // The handler is set before loading because the load itself notifies, here twice for two rows.
    itens.AoMudar = [&](TDataSet&) { ++mudancas; };
    ASSERT_TRUE(itens.CarregarItensDoPedido(shell::DMMaster->Consulta, "0100000201"));
    ASSERT_EQ(movi.RecordCount(), 2) << "the returned row ('5') is not a rented item";
    EXPECT_EQ(mudancas, 2);
    // The current row is the tablecloth: 4 rented for 20, with a deposit value of 120, or 30 each.
    // The chairs make up the rest of the totals below: 10 of them, 30 of rent and 100 of deposit
    // value.
    EXPECT_EQ(movi.FieldByName("lkCodProdNumero").AsString(), "00010001");
    EXPECT_EQ(movi.FieldByName("klPrecoTotal").AsCurrency(), R("20"));
    EXPECT_EQ(movi.FieldByName("lkPreco_BrutoTotal").AsCurrency(), R("120"));
    EXPECT_EQ(movi.FieldByName("Ambiente").AsString(), "SALAO");
    // A reference, so the later checks read the totals as the calls on itens left them.
    const TVendasGeralTotais& t = itens.Totais;
    EXPECT_EQ(t.TotalDaQuantidade, R("14"));
    EXPECT_EQ(t.TotalDoCupom, R("50"));
    EXPECT_EQ(t.TotalDoPreco_Bruto, R("220"));

    // 10 chairs: one scanned, then 3 and 4 more; passing the rented 10 is refused and counts nothing.
    std::string msg;
    EXPECT_TRUE(itens.LancarDevolucao("00011001", Currency(1), msg));
    EXPECT_TRUE(itens.LancarDevolucao("00011001", Currency(3), msg));
    EXPECT_TRUE(itens.LancarDevolucao("00011001", Currency(4), msg));
    // 1 + 3 + 4 = 8 are back; 3 more would make 11 against 10 rented, so the count stays at 8 and
    // the row is not marked.
    EXPECT_FALSE(itens.LancarDevolucao("00011001", Currency(3), msg));
    EXPECT_EQ(msg, kVendasGeralMsgDevolvidaSuperior);
    EXPECT_FALSE(itens.LancarDevolucao("00012001", Currency(1), msg));
    EXPECT_EQ(msg, "Não é possível lançar a devolução,\r\nnão existe o produto \"00012001\" nessa devolução!");
    ASSERT_TRUE(movi.Locate("CodProd", TValor("00011")));
    EXPECT_EQ(movi.FieldByName("QtdadeDevolvida").AsFloat(), 8);
    EXPECT_EQ(movi.FieldByName("Marcado").AsString(), "");
    // The quantity left is 14 - 8 = 6. The 8 chairs returned stand for 8 x 3 = 24 of the 50
    // rented, which leaves 26. The numbers are padded on the left to 10 and 15 characters.
    EXPECT_EQ(VendasGeral_TotalTexto("Diferença:  ", t.TotalDaQuantidade - t.TotalDaQtdadeDevolvida,
                                     t.TotalDoCupom - t.TotalDoCupomDevolvida),
              "Diferença:  " + std::string(9, ' ') + "6  " + std::string(10, ' ') + "26,00  ");

    // The 2 chairs missing and the 4 tablecloths are sold at their deposit value, without discount.
    Listar("LocacaoDevolucao", "");
    // The amounts come from the totals, and the seller and delivery data from the current row of
    // pedidos, so the return has to be listed first. Missing are 2 x 10 for chairs and 4 x 30 for
    // tablecloths, 140 in all.
    TFecharEncomendasJuxEntrada e = VendasGeral_FechamentoEntrada(pedidos, "LocacaoDevolucao", t);
    EXPECT_EQ(e.vBruto, R("140"));
    EXPECT_EQ(e.vBrutoBcDesc, R("140"));
    EXPECT_EQ(e.vDesconto, Currency());
    EXPECT_EQ(e.vPedido, "0100000201");
    EXPECT_EQ(e.vVendedor, "001");
    EXPECT_EQ(e.vVend01Nome, "CARLA");
    EXPECT_EQ(e.vCondicao, "02");
    EXPECT_EQ(e.vDta_Producao, EncodeDate(2026, 3, 13));
    EXPECT_EQ(e.vEntr_Taxa_Entrega, R("20"));
    EXPECT_EQ(e.vEntr_Fone, "11999998888");

    // A mark counts the whole row back, unmarking none; all the chairs back marks the row by itself.
    ASSERT_TRUE(movi.Locate("CodProd", TValor("00010")));
    // MarcarItem works on the current row and answers its new state: true sets the returned
    // quantity to the 4 rented, false puts it back to 0.
    EXPECT_TRUE(itens.MarcarItem());
    EXPECT_EQ(movi.FieldByName("QtdadeDevolvida").AsFloat(), 4);
    EXPECT_FALSE(itens.MarcarItem());
    EXPECT_EQ(movi.FieldByName("QtdadeDevolvida").AsFloat(), 0);
    // 8 + 2 reaches the 10 rented. The call also moves movi to the row of the scanned code: X is
    // read without locating it again, and the tablecloth row was just unmarked.
    ASSERT_TRUE(itens.LancarDevolucao("00011001", Currency(2), msg));
    EXPECT_EQ(movi.FieldByName("Marcado").AsString(), "X");
    itens.MarcarTodos(true);
    EXPECT_EQ(t.TotalDaQtdadeDevolvida, R("14"));
    // With all 14 back nothing is left to charge, so the closing amount is zero.
    EXPECT_EQ(VendasGeral_FechamentoEntrada(pedidos, "LocacaoDevolucao", t).vBruto, Currency());
    // Clearing the marks also drops the chairs that were scanned one by one, not just quantities
    // set by a mark.
    itens.MarcarTodos(false);
    EXPECT_EQ(t.TotalDaQtdadeDevolvida, Currency());
    EXPECT_EQ(t.TotalDoCupomDevolvida, Currency());
    // The first row is the tablecloth, so deleting it must take 4 from the quantity and 120 from
    // the deposit value: 14 - 4 = 10 and 220 - 120 = 100.
    movi.First();
    movi.Delete();
    EXPECT_EQ(t.TotalDaQuantidade, R("10"));
    EXPECT_EQ(t.TotalDoPreco_Bruto, R("100"));
}

TEST(VendasGeral, PrefixoDeQuantidade)
{
    // tomada says whether the key was consumed. A refused quantity still consumes the star, leaves
    // the text as typed and gives a message; a digit after a plain code is not consumed and stays
    // for the caller to handle.
    const struct {
        const char* texto;
        char16_t tecla;
        bool fracionada;
        bool tomada;
        const char* textoDepois;
        const char* quantidade;
        const char* mensagem;
    } casos[] = {
        {"3", u'*', false, true, "3X", "3", ""},
        {"3X", u'7', false, true, "7", "1", ""},  // the next key starts the code afresh
        {"0,5", u'*', false, true, "0,5", "1", "A quantidade 0,5 não é válida!"},
        {"0,5", u'*', true, true, "0,5X", "0,5", ""},
        {"0", u'*', true, true, "0", "1", "A quantidade 0 não é válida!"},
        {"-2", u'*', false, true, "-2", "1", "A quantidade -2 não é válida!"},
        {"A@ç", u'*', false, true, "A@ç", "1", "A quantidade informada não é válida !"},
        {"0001", u'2', false, false, "0001", "1", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + char(c.tecla));
        std::string texto = c.texto, msg;
        // The quantity enters as 1, and the rows that set none expect it to leave as 1.
        Currency q(1);
        EXPECT_EQ(VendasGeral_LerQuantidade(texto, c.tecla, c.fracionada, q, msg), c.tomada);
        EXPECT_EQ(texto, c.textoDepois);
        EXPECT_EQ(q, Currency::Ler(c.quantidade));
        EXPECT_EQ(msg, c.mensagem);
    }
}

TEST_F(Locacoes, CodigoDigitadoOuLidoPelasRegrasDaEmpresa)
{
    // Each set turns on a single flag over the defaults, zofre with a company name besides, so the
    // rows show what that profile changes.
    TVendasGeralCodigoRegras normal, zofre, xw, qjx, ziv, grade;
    zofre.PerfilZKX = true;
    zofre.Empresa = "LOJAS ZOFRE";
    xw.PerfilXW = true;
    qjx.PerfilQJX = true;
    ziv.PerfilZIV = true;
    grade.GradeUnica = true;
    // A full code is the product in five digits and the grade in three: 11001 is padded to
    // 00011001, and with the single grade 11 becomes 00011 plus 001. In 12345678000123XX,
    // characters 9 to 14 are 000123, the same label that a QJX row types whole and a ZIV row
    // reaches by padding 123.
    const struct {
        const char* nome;
        const TVendasGeralCodigoRegras& regras;
        const char* texto;
        bool ok;
        const char* codigo;
        const char* mensagem;
    } casos[] = {
        {"short code padded", normal, "11001", true, "00011001", ""},
        {"barcode of the grade", normal, "7890000000111", true, "00011001", ""},
        {"related barcode", normal, "7890000000999", true, "00010001", ""},
        {"unknown barcode", normal, "7890000000000", false, "", kVendasGeralMsgCodBarraNaoEncontrado},
        {"hostile text bound", normal, "' or ''='", false, "", kVendasGeralMsgCodBarraNaoEncontrado},
        {"16 digits keep 9 to 14", normal, "12345678000123XX", true, "00010001", ""},
        {"store label of 6", zofre, "900011", true, "00011001", ""},
        {"store label shorter", zofre, "11", true, "00011001", ""},
        {"XW label of 6 unknown", xw, "999999", false, "", kVendasGeralMsgCodBarraNaoEncontrado},
        {"QJX short code not a barcode goes on", qjx, "11001", true, "00011001", ""},
        {"QJX short barcode", qjx, "000123", true, "00010001", ""},
        {"single grade", grade, "11", true, "00011001", ""},
        {"ZIV label padded to 6", ziv, "123", true, "00010001", ""},
        {"ZIV unknown stays as typed", ziv, "11001", true, "11001", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string texto = c.texto, msg;
        // The text is rewritten in place, and its value is checked only on success; after a
        // refusal the message is what counts.
        EXPECT_EQ(VendasGeral_ResolverCodigoProduto(shell::DMMaster->IBServer, c.regras, texto, msg), c.ok);
        if (c.ok) {
            EXPECT_EQ(texto, c.codigo);
        }
        EXPECT_EQ(msg, c.mensagem);
    }
}

} // namespace
