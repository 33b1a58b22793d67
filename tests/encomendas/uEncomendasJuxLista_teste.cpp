// The orders screen's item list: a stored order read back from the demo database into rows, the join of equal rows
// and its message, the footer texts, colours and the multiplier, and the screen's list methods over them.
#include "core/bibliotecaData.h"
#include "encomendas/uEncomendasJuxLista.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace encomendas;

namespace uEncomendasJuxLista_teste {

// Follows a stored order from the database into the rows of the orders screen. Items are read,
// turned into ticket entries whose code carries markers for lot, return, gift and price, and added
// to the list; equal codes are later joined, and items sold and returned in equal number are taken
// out and reported. The first tests do this on a stored order with four items, directly and
// through the screen. Those in the middle check the pure functions with tables of cases, and the
// last drives the screen with rows made by hand.
Currency M(const char* t) { return Currency::Ler(t); }

// The demo store 01 with order 0100050 (kind "B") of four items in this item order: two polo shirts, a gift size of
// the same shirt, a medicine of lot L2601A with its prescription, and a shoe returned from order 0100009.
class EncomendaCarregada : public ComOsMestresDaDemo {
protected:
    // The lot's id is looked up by its number, since the database assigns it. The items are then
    // inserted with numbers 4, 1, 2, 3, so a reader that did not sort by item number would give
    // them back in the wrong order.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        lote = mestre->Ler("select ID from QTDA01LOTE where NLOTE = 'L2601A'");
        const std::string movi =
            "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PEDIDOORIGEM, "
            "PEDIDOTROCA, IDLOTE, CODUSR_ESTAUT) values ('0100050', 'B', '01', ";
        // The first text is wrapped in std::string because all elements of a braced list in a
        // range loop need the same type; the others are strings already through their
        // concatenations.
        for (const std::string& sql :
             {std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100050', 'B', '01', 'A')"),
              movi + "4, '00011', '038', 1, 249.90, 120, 'T5', '0100009', null, null)",
              movi + "1, '00010', '001', 2, 89.90, 38, null, null, null, '7')",
              movi + "2, '00010', '002', 1, 0, 38, null, null, null, null)",
              movi + "3, '00014', '001', 1, 9.90, 3.80, null, null, " + lote + ", null)",
              "insert into REM_SNGPCITEM (PEDIDO, CODPROD, NUMERO, IDLOTE, IDPRESCRITOR, CID, NNOTIFMED, DPRESCRMED, "
              "USOPROLONGADO, FARMREC, FARMUSO) values ('0100050', '00014', '001', " +
                  lote + ", '000123', 'J45', 'NT-9', '2026-03-10', 'S', 0, 1)"})
            mestre->Escrever(sql);
    }
    // Kept as text, since it goes both into the SQL and into the expected item code.
    std::string lote;
};

TEST_F(EncomendaCarregada, ItensNaOrdemComLoteReceitaEDevolucao)
{
    std::vector<TEncomendaItemLido> itens;
    // The first option is the store's number, which picks the stock column, and the second asks
    // for the ambient.
    ASSERT_TRUE(EncomendaItens_Ler(shell::DMMaster->IBServer, "0100050", {1, false}, itens));
    ASSERT_EQ(itens.size(), 4u);
    const TEncomendaItemRegras regras{false, false, false, shell::vDataHoje};
    std::vector<TEncomendaItemCupom> r;
    for (const TEncomendaItemLido& i : itens)
        r.push_back(EncomendaItem_ParaCupom(i, regras));
    // A price of zero adds the b to the code. The returned shoe is stored with quantity 1 and
    // comes out as -1, with the order it came from in its code.
    const struct {
        const char* codigo;
        const char* qt;
        const char *lote, *prescritor, *cid, *uso;
    } esperados[] = {
        {"00010001:D", "2", "", "", "", "N"},
        {"00010002b:D", "1", "", "", "", "N"},
        {"", "1", "", "000123", "J45", "S"},  // the lot's key below
        {"00011038:T=0100009:D", "-1", "", "", "", "N"},
    };
    for (size_t k = 0; k < r.size(); ++k) {
        SCOPED_TRACE(k);
        const vendas::TCupomEntrada& e = r[k].Entrada;
        // An empty code in the table stands for the medicine, whose key contains the lot id known
        // only at run time.
        EXPECT_EQ(e.Codigo, *esperados[k].codigo ? std::string(esperados[k].codigo) : "00014001:L=" + lote + ":D");
        EXPECT_EQ(e.Qtdade, M(esperados[k].qt));
        EXPECT_EQ(e.Prescritor, esperados[k].prescritor);
        EXPECT_EQ(e.Cid, esperados[k].cid);
        EXPECT_EQ(e.UsoProlongado, esperados[k].uso);
        // Each row read from the database is marked as stored; the list and the colours tell it
        // from a new one by this.
        EXPECT_EQ(e.DB, "X");
    }
    // The medicine: lot control from the product, the prescription from its lot's record.
    const TEncomendaItemCupom& med = r[2];
    EXPECT_EQ(med.Entrada.ControlarLote, "S");
    EXPECT_EQ(med.Entrada.IdLote, lote);
    EXPECT_EQ(med.Entrada.NNotifMed, "NT-9");
    EXPECT_EQ(med.Entrada.DPrescrMed, core::Data_Texto(EncodeDate(2026, 3, 10)));
    EXPECT_EQ(med.RegistroMS, "1000000000011");
    // The record was stored with 0 and 1, two different values, so a swap of the two fields would
    // show.
    EXPECT_EQ(med.FarmRec + "|" + med.FarmUso, "0|1");
    // The shirt: the store's stock, who let it be sold, the product's prices, article and discount.
    const TEncomendaItemCupom& camisa = r[0];
    // Read from the same stock column the loader uses for store 1, so the test does not depend on
    // the quantity the demo data happens to have.
    EXPECT_EQ(camisa.Estoque, std::stod(mestre->Ler("select LOJA1 from QTDA01 where CODPROD = '00010' and "
                                                    "NUMERO = '001'")));
    EXPECT_EQ(camisa.UsuarioEstoque, "7");
    // The sale price, article and maximum discount come from the product's record, not from the
    // order's item.
    EXPECT_EQ(camisa.Entrada.Venda, M("89,9"));
    EXPECT_EQ(camisa.Entrada.Custo, M("38"));
    EXPECT_EQ(camisa.Entrada.Artigo, "VESTUÁRIO");
    EXPECT_DOUBLE_EQ(camisa.Entrada.DescProdMax, 0.1);
    EXPECT_EQ(camisa.Entrada.ControlarLote, "N");
}

TEST_F(EncomendaCarregada, AmbienteSoQuandoPedido)
{
    // Item 1 is the first row of the result, whatever the order of insertion.
    mestre->Escrever("update MOVI01 set AMBIENTE = 'VARANDA' where PEDIDO = '0100050' and NROITEM = 1");
    std::vector<TEncomendaItemLido> itens;
    ASSERT_TRUE(EncomendaItens_Ler(shell::DMMaster->IBServer, "0100050", {1, false}, itens));
    EXPECT_EQ(itens.at(0).Ambiente, "");
    // The same vector is passed again. Its first row now shows the ambient, so the second read
    // replaced the earlier rows instead of adding after them.
    ASSERT_TRUE(EncomendaItens_Ler(shell::DMMaster->IBServer, "0100050", {1, true}, itens));
    EXPECT_EQ(itens.at(0).Ambiente, "VARANDA");
}

// Adding each row as the screen does, without it.
void Adicionar(vendas::TCupomFiscal& cupom, TEncomendaItemCupom& c)
{
    // The maximum discount is given to the list separately, as a fraction, besides being part of
    // the entry.
    cupom.Adicionar(vendas::CupomEntrada_Linha(c.Entrada, c.Entrada.Un, false, ""), c.Entrada.DescProdMax);
}

// Loading is all or nothing for the list, and the photo setting is switched off only while it
// runs. Each way out is tried: success, an exception from the callback and a failed query.
TEST_F(EncomendaCarregada, UmaFalhaDeixaAListaComoEstavaEAFotoDeVolta)
{
    // Set to true first, as otherwise a loader that forgot to restore it could not be told from
    // one that did.
    shell::vPar_Prod01CadastrarFoto = true;
    vendas::TCupomFiscal cupom;
    const TEncomendaItemRegras regras{false, false, false, shell::vDataHoje};
    ASSERT_TRUE(EncomendaLista_Carregar(shell::DMMaster->IBServer, "0100050", {1, false}, regras, cupom,
                                        [&](TEncomendaItemCupom& c) {
                                            // Checked from inside the callback, the one moment
                                            // when the loading is still going on.
                                            EXPECT_FALSE(shell::vPar_Prod01CadastrarFoto);
                                            Adicionar(cupom, c);
                                        }));
    ASSERT_EQ(cupom.Count(), 4);
    EXPECT_TRUE(shell::vPar_Prod01CadastrarFoto);

    // A row that fails half-way: the rows of this order go, those before stay.
    int n = 0;
    // The first two rows are added before the third throws, so the count goes from 4 to 6 and has
    // to be back at 4. The exception itself must still reach the caller.
    EXPECT_THROW(EncomendaLista_Carregar(shell::DMMaster->IBServer, "0100050", {1, false}, regras, cupom,
                                         [&](TEncomendaItemCupom& c) {
                                             if (++n == 3)
                                                 throw std::runtime_error("falhou");
                                             Adicionar(cupom, c);
                                         }),
                 std::runtime_error);
    EXPECT_EQ(cupom.Count(), 4);
    EXPECT_TRUE(shell::vPar_Prod01CadastrarFoto);

    // A query that fails (a store without stock column, a database that cannot be reached): nothing added.
    EXPECT_FALSE(EncomendaLista_Carregar(shell::DMMaster->IBServer, "0100050", {0, false}, regras, cupom,
                                         [&](TEncomendaItemCupom& c) { Adicionar(cupom, c); }));
    TIBCConnection longe;
    // The folder in this path does not exist, so the connection cannot be opened and the loader
    // has to answer false instead of throwing.
    longe.Database(Temporaria() + "/nao-existe/MERVAN.GDB");
    EXPECT_FALSE(EncomendaLista_Carregar(longe, "0100050", {1, false}, regras, cupom,
                                         [&](TEncomendaItemCupom& c) { Adicionar(cupom, c); }));
    EXPECT_EQ(cupom.Count(), 4);
    EXPECT_TRUE(shell::vPar_Prod01CadastrarFoto);
}

TEST_F(EncomendaCarregada, TelaMostraAsLinhasETotais)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<shell::TDmPedido> dm(NovoForm<shell::TDmPedido>(nullptr));
    // The screen finds its data module through this global pointer, so it is set before the screen
    // is created. The inner block destroys the screen before the pointer is cleared and the module
    // released.
    shell::DmPedido = dm.get();
    {
        TfrmEncomendasJux tela(nullptr);
        tela.pForm_TipoTela = shell::TipoTela_Encomenda;
        // The multiplier is left at 3 to show that stored quantities are not multiplied by it and
        // that loading puts it back to 1.
        tela.QuantidadeDefinir(false, M("3"));
        ASSERT_TRUE(tela.CarregarListView("0100050"));
        ASSERT_EQ(tela.CupomFiscal->ItemsCount(), 4);
        EXPECT_EQ(tela.CupomFiscal->Texto(3, 0), "00011038:T=0100009:D");
        EXPECT_EQ(tela.CupomFiscal->Texto(3, vendas::ccQt), "-1");
        // 179,80 + 9,90 - 249,90 = -60,20: the gift adds nothing, and the returned shoe, worth
        // more than the rest, makes the total negative.
        EXPECT_EQ(tela.TotalDoCupom, M("179,8") + M("9,9") - M("249,9"));
        EXPECT_EQ(tela.Quantidade, M("1"));
        EXPECT_EQ(tela.lblQt->Caption(), "X 1");
        // The stock list knows the loaded keys with who let them be sold.
        double estoque = 0;
        std::string usuario;
        EXPECT_TRUE(tela.Prod01_EstoqueLocate("00010001:D", estoque, usuario));
        EXPECT_EQ(usuario, "7");
    }
    shell::DmPedido = nullptr;
}

TEST_F(EncomendaCarregada, TelaQueNaoLeuFicaComoEstava)
{
    TfrmEncomendasJux tela(nullptr);
    tela.pForm_TipoTela = shell::TipoTela_Encomenda;
    ASSERT_TRUE(tela.CarregarListView("0100050"));
    // A station whose store has no stock column reads nothing and says so by its answer.
    shell::vCfg_LojaNum = 0;
    EXPECT_FALSE(tela.CarregarListView("0100050"));
    // Both the list and the grid on the screen keep the rows of the first load: a failed read
    // neither empties them nor adds them twice.
    EXPECT_EQ(tela.Cupom.Count(), 4);
    EXPECT_EQ(tela.CupomFiscal->ItemsCount(), 4);
}

TEST_F(EncomendaCarregada, FotoLidaUmaVezEGuardada)
{
    mestre->Escrever("insert into PROD01_FOTO (CODPROD, FOTO) values ('00010', x'FFD8FF01')");
    TVirtualTable cache;
    TVirtualTable ambientes;
    TClientDataSet pagto;
    // Creates all three tables in one call; only the photo cache matters here.
    EncomendaLista_CriarTabelas(ambientes, cache, pagto);
    TIBCQuery q(shell::DMMaster->IBServer);
    // The first call has to go to the database, and puts the photo into the cache on the way.
    EXPECT_EQ(EncomendaLista_Foto(q, cache, "00010"), std::string("\xFF\xD8\xFF\x01"));
    // With the row gone from the database, the next read can succeed only from the cache.
    mestre->Escrever("delete from PROD01_FOTO");
    // From the cache now; a product without a photo and "-1" give none and are not kept.
    EXPECT_EQ(EncomendaLista_Foto(q, cache, "00010").size(), 4u);
    EXPECT_EQ(EncomendaLista_Foto(q, cache, "00011"), "");
    EXPECT_EQ(EncomendaLista_Foto(q, cache, "-1"), "");
    EXPECT_EQ(cache.RecordCount(), 1);
}

TEST(EncomendaItem_Codigo, MarcadoresNaOrdem)
{
    // Markers follow a fixed order: lot, returned-from order, b for a gift, :D, and last the
    // price. The price is written in cents, 8,5 giving P850, and only in a restaurant when it is
    // neither zero nor the sale price.
    const struct {
        const char *lote, *troca, *preco;
        bool restaurante;
        const char* codigo;
    } casos[] = {
        {"", "", "10", false, "00001001:D"},
        {"72", "0100077", "0", false, "00001001:L=72:T=0100077b:D"},
        {"", "", "8,5", true, "00001001:D:P850"},
        {"", "", "10", true, "00001001:D"},  // at the sale price
        {"", "", "0", true, "00001001b:D"},  // a gift has no price mark
        {"", "", "8,5", false, "00001001:D"},
    };
    for (const auto& c : casos) {
        TEncomendaItemLido i;
        i.CodProd = "00001";
        i.Numero = "001";
        i.IdLote = c.lote;
        i.PedidoTroca = c.troca;
        i.Preco = M(c.preco);
        // The sale price stays at 10, so the cases with price 10 are the ones sold at the normal
        // price.
        i.Venda = M("10");
        EXPECT_EQ(EncomendaItem_Codigo(i, c.restaurante), c.codigo);
    }
}

TEST(EncomendaItem_ParaCupom, PrecoEPeriodoDaPromocao)
{
    // Today is passed in as a fixed date, so the periods below do not expire as time goes by.
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const TDateTime mar1 = EncodeDate(2026, 3, 1), mar14 = hoje, mar31 = EncodeDate(2026, 3, 31);
    const TDateTime fev1 = EncodeDate(2026, 2, 1), fev28 = EncodeDate(2026, 2, 28);
    // An item of type P uses its own dates when it has both; otherwise the product's dates count.
    // Without the date rule the promotion stays even when expired, but it is not registered.
    const struct {
        const char* nome;
        bool locacao, entreDatas;
        const char* tipo;
        TDateTime itemIni, itemFim, prodIni, prodFim;
        const char* promocao;
        bool registrada;
        TDateTime ini;
    } casos[] = {
        {"sem a regra das datas, mesmo vencida", false, false, "", 0, 0, fev1, fev28, "4", false, fev1},
        {"com a regra, dentro do período", false, true, "", 0, 0, mar1, mar31, "4", true, mar1},
        {"com a regra, último dia incluído", false, true, "", 0, 0, fev1, mar14, "4", true, fev1},
        {"com a regra, vencida", false, true, "", 0, 0, fev1, fev28, "0", false, fev1},
        {"item de promoção com as suas datas", false, true, "P", mar1, mar31, fev1, fev28, "4", true, mar1},
        {"item de promoção sem uma das datas", false, true, "P", mar1, 0, fev1, fev28, "0", false, fev1},
        {"outro tipo: as datas do produto", false, true, "A", mar1, mar31, fev1, fev28, "0", false, fev1},
        {"locação nunca tem promoção", true, false, "", 0, 0, mar1, mar31, "0", false, mar1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TEncomendaItemLido i;
        i.CodProd = "00001";
        i.Numero = "001";
        i.Preco = i.Venda = M("5");
        i.Promocao = M("4");
        i.DescontoTipo = c.tipo;
        i.PromoIni = c.itemIni;
        i.PromoFim = c.itemFim;
        i.IniProm = c.prodIni;
        i.FimProm = c.prodFim;
        // The last rule is the day the period is compared with; the one before it switches that
        // comparison on.
        const TEncomendaItemCupom r = EncomendaItem_ParaCupom(i, {false, c.locacao, c.entreDatas, hoje});
        EXPECT_EQ(r.Entrada.Promocao, M(c.promocao));
        EXPECT_EQ(r.PromocaoRegistrar, c.registrada);
        // The start date is filled in even where the promotion itself is dropped, as in the
        // expired and rental cases.
        EXPECT_EQ(r.PromocaoIni, c.ini);
    }
}

// Price and sale price are the same, so no row made here carries an item discount. descMax is a
// fraction, 0.1 meaning ten per cent.
vendas::TCupomLinha Linha(const char* codigo, const char* qt, const char* preco, double descMax = 0)
{
    vendas::TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = std::string("PRODUTO ") + codigo;
    l.Qtdade = M(qt);
    l.Preco = l.Venda = M(preco);
    l.DescProdMaxFracao = descMax;
    return l;
}

// Rows go in through Adicionar, as on the screen, so the list's totals are kept up from the start.
vendas::TCupomFiscal Cupom(std::initializer_list<vendas::TCupomLinha> linhas)
{
    vendas::TCupomFiscal c;
    for (const vendas::TCupomLinha& l : linhas)
        c.Adicionar(l, l.DescProdMaxFracao);
    return c;
}

TEST(EncomendaLista_Organizar, GruposPelaChave)
{
    // Sold and returned alike: both go, and the item is listed for the message.
    vendas::TCupomFiscal c = Cupom({Linha("00001001:D", "2", "10"), Linha("00001001:D", "-2", "10"),
                                    Linha("00002001:D", "1", "5")});
    // 2 and -2 add up to zero under the same code, so both rows leave the list, and the total
    // falls to the 5,00 of the other product.
    EncomendaLista_Organizar(c);
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Linha(0).Codigo, "00002001:D");
    ASSERT_EQ(c.T5IgualT1.size(), 1u);
    EXPECT_EQ(c.T5IgualT1[0].Codigo, "00001001:D");
    EXPECT_EQ(c.Totais.TotalDoCupom, M("5"));

    // Different lots, returned-from orders and restaurant prices, and a gift beside a paid row, stay apart.
    c = Cupom({Linha("00001001:L=1:D", "1", "10"), Linha("00001001:L=2:D", "1", "10"),
               Linha("00001001:T=0100001:D", "-1", "10"), Linha("00001001:D:P850", "1", "8,5"),
               Linha("00001001b:D", "1", "0"), Linha("00001001:D", "1", "10")});
    // All six rows are the same product and size; only the markers differ. The whole code is the
    // key, so none of them is joined.
    EncomendaLista_Organizar(c);
    EXPECT_EQ(c.Count(), 6);
    EXPECT_TRUE(c.T5IgualT1.empty());

    // A group: quantities and maximum discounts summed, the price the last row's.
    c = Cupom({Linha("00001001", "1", "10", 0.1), Linha("00001001", "2", "12", 0.1)});
    // The joined row has 3 units at 12, thus 36,00 and not the 10 + 24 = 34 the rows made apart.
    // The maximum discount is summed by row at each row's own price: 1,00 + 2,40 = 3,40.
    EncomendaLista_Organizar(c);
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Linha(0).Qtdade, M("3"));
    EXPECT_EQ(c.Linha(0).Preco, M("12"));
    EXPECT_EQ(c.Linha(0).Total, M("36"));
    EXPECT_EQ(c.Linha(0).DescProdMax, M("3,4"));
    EXPECT_EQ(c.Totais.TotalDoCupom, M("36"));
}

TEST(EncomendaLista_MensagemRemovidos, CabecalhoEAltura)
{
    // With nothing removed the text is empty, which lets a caller know there is no message to
    // show.
    EXPECT_TRUE(EncomendaLista_MensagemRemovidos({}, true).Html.empty());
    std::vector<vendas::TCupomRemovido> removidos;
    // The codes repeat after ten items; the message has to count entries, not distinct codes.
    for (int i = 0; i < 20; ++i)
        removidos.push_back({"0000" + std::to_string(i % 10) + "001:D", "ITEM"});
    const TEncomendaMensagem vinte = EncomendaLista_MensagemRemovidos(removidos, true);
    EXPECT_EQ(vinte.Largura, 600);
    EXPECT_EQ(vinte.Altura, 660);
    EXPECT_NE(vinte.Html.find("Os produtos abaixo foram removidos da tabela"), std::string::npos);
    removidos.pop_back();
    // One item less lowers the window by 42, from 660 to 618.
    EXPECT_EQ(EncomendaLista_MensagemRemovidos(removidos, true).Altura, 618);
    // Nothing left to sell: the other heading.
    const std::string vazia = EncomendaLista_MensagemRemovidos(removidos, false).Html;
    EXPECT_NE(vazia.find("Não é possível devolver o(s) mesmo(s)"), std::string::npos);
    EXPECT_EQ(vazia.find("Os produtos abaixo"), std::string::npos);
}

TEST(EncomendaLista_Textos, RodapeTituloEDescontoMaximo)
{
    // The quantity is aligned to the right in 10 columns and the amount in 15, so the texts keep
    // their place as the numbers grow.
    EXPECT_EQ(EncomendaLista_TextoTotal(M("3,5"), M("1234,5")),
              "Total:  " + std::string(7, ' ') + "3,5" + std::string(10, ' ') + std::string(7, ' ') + "1.234,50" +
                  std::string(12, ' '));
    // A longer text is not cut.
    EXPECT_EQ(EncomendaLista_TextoTotal(M("12345678901"), M("0")).substr(0, 19), "Total:  12345678901");
    EXPECT_EQ(EncomendaLista_TextoTotalOrganizado(M("1234,5")), "Total do Cupom -> R$ 1.234,50");
    EXPECT_EQ(EncomendaLista_TextoDescProdMax(2026, M("10,5"), false), "Versão 2026 10,50");
    // The last argument halves the value shown: 10,50 becomes 5,25.
    EXPECT_EQ(EncomendaLista_TextoDescProdMax(2026, M("10,5"), true), "Versão 2026 5,25");

    EXPECT_EQ(EncomendaLista_Titulo("Pré-venda", "", false, false, ""), "Pré-venda");
    // Ambient and price table each get brackets of their own, and an empty one leaves nothing
    // behind.
    EXPECT_EQ(EncomendaLista_Titulo("Pré-venda", "SALA", false, true, "ATACADO"),
              "Pré-venda [ SALA ] [ Tabela de Preços: ATACADO ]");
    // With the third argument true the ambient is left out, although it has a text.
    EXPECT_EQ(EncomendaLista_Titulo("Pré-venda", "MESA 4", true, false, ""), "Pré-venda");
}

TEST(EncomendaLista_Cores, PromocaoEGravadasNoRestaurante)
{
    // The list's own colours, returned unchanged for a row that has neither mark.
    const vendas::TCupomCores padrao{clWindow, clWindowText};
    const struct {
        const char *pro, *db;
        bool restaurante;
        // A stored row is coloured only in a restaurant; elsewhere the promotion's red wins even
        // when both marks are set. In a restaurant the two together have a colour of their own.
        TColor fundo, fonte;
    } casos[] = {
        {"", "", false, clWindow, clWindowText},
        {"X", "", false, clRed, clWhite},
        {"X", "X", false, clRed, clWhite},
        {"X", "X", true, RGB(0xAC, 0x65, 0x53), clWhite},
        {"", "X", true, RGB(0xEE, 0xEE, 0xEE), clWindowText},
    };
    for (const auto& c : casos) {
        vendas::TCupomLinha l;
        l.Pro = c.pro;
        l.DB = c.db;
        const vendas::TCupomCores r = EncomendaLista_Cores(l, c.restaurante, padrao);
        EXPECT_EQ(r.Fundo, c.fundo) << c.pro << c.db << c.restaurante;
        EXPECT_EQ(r.Fonte, c.fonte) << c.pro << c.db << c.restaurante;
    }
}

TEST(EncomendaQuantidade, BotoesELimites)
{
    // One is the lowest quantity: the minus button leaves it there instead of reaching zero.
    EXPECT_EQ(EncomendaQuantidade_Ajustar(M("1"), "-"), M("1"));
    EXPECT_EQ(EncomendaQuantidade_Ajustar(M("1"), "+"), M("2"));
    EXPECT_EQ(EncomendaQuantidade_Ajustar(M("3"), "-"), M("2"));
    // A button text that is neither plus nor minus changes nothing.
    EXPECT_EQ(EncomendaQuantidade_Ajustar(M("3"), "="), M("3"));
    EXPECT_FALSE(EncomendaQuantidade_MenosHabilitado(M("1")));
    // The button depends on the quantity being above 1, so a fraction such as 1,5 enables it too.
    EXPECT_TRUE(EncomendaQuantidade_MenosHabilitado(M("1,5")));
    EXPECT_EQ(EncomendaQuantidade_MenosCor(M("1")), RGB(0xFF, 0xD5, 0xD5));
    EXPECT_EQ(EncomendaQuantidade_MenosCor(M("2")), RGB(0xFF, 0x3E, 0x3E));
    EXPECT_EQ(EncomendaQuantidade_Texto(M("2,5")), "X 2,5");
    // An empty text means accepted. The limit itself is still allowed, 10 normally and 99 with the
    // flag, and the refusal starts one above it.
    EXPECT_EQ(EncomendaQuantidade_Recusa(M("10"), false), "");
    EXPECT_EQ(EncomendaQuantidade_Recusa(M("11"), false), "A quantidade não pode ser superior a 10");
    EXPECT_EQ(EncomendaQuantidade_Recusa(M("99"), true), "");
    EXPECT_EQ(EncomendaQuantidade_Recusa(M("100"), true), "A quantidade não pode ser superior a 99");
}

// The rows are made in the test itself, so no stored order is needed and the fixture adds nothing
// to its base.
class TelaDaLista : public ComOsMestres {};

TEST_F(TelaDaLista, MultiplicadorJuncaoEMensagem)
{
    ModalTeste::Escopo modal;
    TfrmEncomendasJux tela(nullptr);
    // Clicked at 1 first: the quantity stays, and the button ends up disabled until a plus makes
    // it 2.
    tela.btnQtUpdateMenosClick(nullptr);
    EXPECT_EQ(tela.Quantidade, M("1"));
    EXPECT_FALSE(tela.btnQtUpdateMenos->Enabled());
    tela.btnQtUpdateMaisClick(nullptr);
    EXPECT_TRUE(tela.btnQtUpdateMenos->Enabled());
    EXPECT_EQ(tela.lblQt->Caption(), "X 2");

    // Sold and returned alike: the list empties, the total follows and the message says nothing can be returned.
    tela.Cupom.Adicionar(Linha("00001001:D", "2", "10"), 0);
    tela.Cupom.Adicionar(Linha("00001001:D", "-2", "10"), 0);
    // Adding does not join anything: both rows stay on the screen until OrganizaQtdades runs.
    EXPECT_EQ(tela.CupomFiscal->ItemsCount(), 2);
    // The message depends on the items that joining takes out, so before it there is nothing to
    // show and the answer is false.
    EXPECT_FALSE(tela.vT5IgualT1_List_Msg());
    tela.OrganizaQtdades();
    EXPECT_EQ(tela.CupomFiscal->ItemsCount(), 0);
    EXPECT_EQ(tela.lbTotalDoCupom->Caption(), "Total do Cupom -> R$ 0,00");
    // Joining the rows also puts the multiplier back from 2 to 1.
    EXPECT_EQ(tela.Quantidade, M("1"));
    EXPECT_TRUE(tela.vT5IgualT1_List_Msg());
    EXPECT_TRUE(gravador.Ultima().html);
    // The list is empty by now, which selects the heading about returns instead of the one about
    // removed products.
    EXPECT_NE(gravador.Ultima().texto.find("Não é possível devolver"), std::string::npos);

    // Above the limit the item is refused with its message.
    tela.QuantidadeDefinir(false, M("11"));
    EXPECT_FALSE(tela.VerificaQuantidade());
    EXPECT_EQ(gravador.Ultima().texto, "A quantidade não pode ser superior a 10");

    estado::empresa.vEmpresaIni = "ZKX";
    tela.PreeecheLabelTotalDescontoProd(M("8"));
    // This profile shows half the value, 8 giving 4,00. The year is taken from the current date,
    // as the screen does, so the test holds in any year.
    EXPECT_EQ(tela.Edt_DescProdMax->Caption(), "Versão " + std::to_string(DecodeDate(Date()).ano) + " 4,00");
}

} // namespace uEncomendasJuxLista_teste
