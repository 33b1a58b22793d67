/*
 * Saves sales through the closing's save and reads the tables back, to prove that a sale lands
 * whole or leaves no trace. The main fixture wraps the save and can condense what it touches into
 * one text, so a failed save is judged by comparing that text before and after. Other tests start
 * from an order already in the database, or first save a sale and then write the columns that
 * follow it under the number returned. The second fixture works on a real server, where the
 * connection is cut around the commit, and is skipped when no server is configured.
 */
#include "fechamento/uFecharVendaGravacao.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "esquema/Esquema.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "VendaDeTeste.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaGravacao_teste {

// The database helpers, the sale's transaction and the message recorder used below are inherited
// from the sale fixture.
class Gravacao : public VendaDeTeste::Venda {
protected:
    // The save; an action abandoned by a write routine's close-on-error counts as not saved.
    TFecharVendaResultado Gravar(const TFecharVendaCabecalho& cab, std::vector<TFecharVendaItem> itens,
                                 const std::vector<TFecharVendaParcela>& parcelas)
    {
        // EAbort alone becomes an empty result; another exception escapes and fails the test. The
        // items arrive by value, so whatever the save does to its list stays out of the caller's.
        try {
            return FecharVenda_Gravar(Venda_(), cab, itens, parcelas);
        } catch (const EAbort&) {
            return {};
        }
    }
    // Condenses the sale's traces into one text: row counts of six tables, the last order number
    // drawn and the stock of 00001. The last two matter because an update left behind would not
    // change a row count. CLIE01_PROMOCART is not part of it, so the gift card test reads that
    // table itself.
    std::string NadaDaVenda()
    {
        // rdb$database holds one row, so exactly one text comes back. The coalesce is needed
        // because max over an empty table is null, and a null operand would turn the whole
        // concatenation into null.
        return Ler("select (select count(*) from PEDI01) || '|' || (select count(*) from MOVI01) || '|' ||"
                   " (select count(*) from RECE01) || '|' || (select count(*) from PEDI01_CPL) || '|' ||"
                   " (select count(*) from CLIE01_PROMOPARTIC) || '|' || (select count(*) from PEDI01_CONF) || '|' ||"
                   " (select coalesce(max(SEQUENCIAL), 0) from GERA_NUMERO) || '|' ||"
                   " (select LOJA1 from QTDA01 where CODPROD = '00001') from rdb$database");
    }
};

// The sample sale has 2 of 00001 and 1 of 00002 at 10 each: gross 30, less the discount of 2,
// gives the single installment of 28.
TEST_F(Gravacao, VendaInteiraLidaDeVoltaLinhaALinha)
{
    auto cab = VendaDeTeste::Cabecalho();
    const TFecharVendaResultado r = Gravar(cab, VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    ASSERT_FALSE(r.Pedido.empty());
    // VENDEDOR is read as '-' when null, so the expected row shows that no seller was written. For
    // CODACES the test accepts null and empty alike.
    EXPECT_EQ(Linhas("select TIPO, coalesce(CODACES, ''), BRUTO, DESCONTO, CONDICAO, TPG, CODFORN, OPERADOR, CPF,"
                     " BANCO, coalesce(VENDEDOR, '-') from PEDI01"),
              (std::vector<std::string>{"1||30|2|01|1|000123|5|09:05|5202|-"}));
    // The sample list also has a line of quantity 0, which leaves no row here and takes no
    // NROITEM.
    EXPECT_EQ(Linhas("select NROITEM, TIPO, CODPROD, QTDADE, PRECO, CST from MOVI01 order by NROITEM"),
              (std::vector<std::string>{"1|1|00001|2|10|000", "2|1|00002|1|10|000"}));
    EXPECT_EQ(Linhas("select PARCELA, LOJA, BANCO, CODCLIE, TIPODOC, TIPODOC_TPDOC, VL_DEVI, VL_PAGO, DTA_PAGTO,"
                     " DTA_VENCI, VL_DESC, USUARIO_INCL from RECE01"),
              (std::vector<std::string>{"001|01|0001|000123|1|1|28|28|14/03/2026|14/03/2026|0|5"}));
    EXPECT_EQ(Linhas("select MODULO, CAMPO, VALOR from PEDI01_CPL"), (std::vector<std::string>{"GERAL|TROCO|2.00"}));
    EXPECT_EQ(Ler("select LOJA1 from QTDA01 where CODPROD = '00001'"), "38");
    EXPECT_EQ(Ler("select count(*) from PEDI01 where PEDIDO = '" + r.Pedido + "'"), "1");
}

// A statement of the save that fails, at each table it writes: the whole sale or nothing, and the order number
// is not used up.
TEST_F(Gravacao, FalhaEmCadaComandoNaoDeixaNadaDaVenda)
{
    // Goes with PlacaConf below to make the save write PEDI01_CONF, as CliePromoId does for
    // CLIE01_PROMOPARTIC. A trigger on a table the save skipped would never fire, and that case
    // would save the sale.
    shell::vCfg_CONF_PLACA_VENDA = true;
    // Taken once, before the loop: each failure must return to this same state, so something left
    // by one case also shows up in the cases after it.
    const std::string antes = NadaDaVenda();
    const struct { const char* tabela; const char* evento; bool fecharNoErro; } casos[] = {
        {"PEDI01", "insert", false},   {"PEDI01", "update", false},  {"PEDI01_CPL", "insert", false},
        {"CLIE01_PROMOPARTIC", "insert", true}, {"PEDI01_CONF", "insert", false}, {"MOVI01", "insert", false},
        {"MOVI01", "update", true},    {"RECE01", "insert", false},  {"RECE01", "insert", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.evento + (c.fecharNoErro ? " (fechar no erro)" : ""));
        // The trigger raises before the row is written, so the chosen statement is the one that
        // fails, after whatever the save had already done in its transaction.
        mestre->EscreverEsquema(std::string("create or alter trigger T_FALHA for ") + c.tabela + " active before " +
                                c.evento + " position 0 as begin exception EXC_VALORINVALIDO 'falha de teste'; end");
        auto cab = VendaDeTeste::Cabecalho();
        cab.CliePromoId = 7;
        cab.PlacaConf = "AB12";
        cab.FecharNoErro = c.fecharNoErro;
        const TFecharVendaResultado r = Gravar(cab, VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
        // These checks are EXPECT and not ASSERT so that the drop below is still reached; a
        // trigger left in place would spoil the next cases and the final save.
        EXPECT_FALSE(r.Gravada);
        EXPECT_EQ(NadaDaVenda(), antes);
        EXPECT_FALSE(gravador.Caixas().empty());  // the write routine reported it
        mestre->EscreverEsquema("drop trigger T_FALHA");
    }
    // With nothing in the way it saves, under the first number of the day.
    const TFecharVendaResultado r = Gravar(VendaDeTeste::Cabecalho(), VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada);
    // Nine failed saves came before this one. A number drawn outside the sale's transaction would
    // have survived them and the sequence would now stand higher than 1.
    EXPECT_EQ(Ler("select SEQUENCIAL from GERA_NUMERO"), "1");
}

// The sale's gift card is marked in the sale's own transaction: a card another order took first fails the sale
// whole, a free one ends up redeemed by the saved order.
TEST_F(Gravacao, CartaoPresenteMarcadoComAVenda)
{
    // The card starts out already redeemed by another order, 0100099.
    mestre->Escrever("insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA, RESGATEPEDIDO)"
                     " values (7, '12345678901', '1234', '0100099')");
    std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart> cartao(
        NovoForm<fidelidade::TFrmVendas_Clie01PromoCart>(nullptr));
    cartao->edtPromoId->Text("7");
    cartao->edtCartao->Text("12345678901");
    auto cab = VendaDeTeste::Cabecalho();
    // The save calls this with its own transaction and the order number it drew, so the card's
    // update commits or rolls back with the sale. The form is captured by reference and must
    // outlive cab.
    cab.PromoCart_Salvar = [&](core::TTransacaoEscopo& t, const std::string& p) {
        return cartao->DbSalvar(t, p, 7, "12345678901");
    };
    const std::string antes = NadaDaVenda();
    EXPECT_FALSE(Gravar(cab, VendaDeTeste::Itens(), VendaDeTeste::Parcelas()).Gravada);
    EXPECT_EQ(NadaDaVenda(), antes);
    // The failed sale must also leave the card with the order that holds it.
    EXPECT_EQ(Ler("select RESGATEPEDIDO from CLIE01_PROMOCART"), "0100099");

    mestre->Escrever("update CLIE01_PROMOCART set RESGATEPEDIDO = null");
    const TFecharVendaResultado r = Gravar(cab, VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    EXPECT_EQ(Ler("select RESGATEPEDIDO from CLIE01_PROMOCART"), r.Pedido);
}

// Pre-sale mode, an existing single order: its header is updated and its items not cancelled replaced.
TEST_F(Gravacao, PedidoExistenteTrocaOsItensNaoCancelados)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100005', 'B', '01', '000123')");
    // One line of each type: B and 1 are to be replaced, while Z is the cancelled one that must
    // survive.
    for (const char* tipo : {"B", "1", "Z"})
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                                     "('0100005', '01', '") + tipo + "', '00002', '001', 1)");
    shell::vLojaMod_frmEncomendas = true;
    auto cab = VendaDeTeste::Cabecalho();
    cab.PreVenda = true;
    cab.PedidosAgrupados = {"0100005"};
    cab.PedidoExistente = "0100005";
    cab.PedidoExistenteEncontrado = true;
    const TFecharVendaResultado r = Gravar(cab, VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    EXPECT_EQ(r.Pedido, "0100005");
    EXPECT_EQ(Ler("select count(*) from PEDI01"), "1");
    // Concatenating in SQL keeps the column's four decimals, hence 30.0000 where the row reader
    // used elsewhere gives 30.
    EXPECT_EQ(Ler("select TIPO || '|' || BRUTO || '|' || CPF from PEDI01"), "1|30.0000|09:05");
    // Of the three old lines only Z remains, beside the two new ones. If B or 1 had been kept, the
    // product would be counted twice in the order.
    EXPECT_EQ(Linhas("select TIPO, CODPROD, QTDADE from MOVI01 order by TIPO, CODPROD"),
              (std::vector<std::string>{"1|00001|2", "1|00002|1", "Z|00002|1"}));
    EXPECT_EQ(Ler("select count(*) from RECE01 where PEDIDO = '0100005'"), "1");
}

// The installments window not confirmed in pre-sale mode: the open order gets its installments and, having
// no customer, the one of the sale.
TEST_F(Gravacao, PreVendaNaoConfirmadaGravaParcelasEClienteDoPedido)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0100006', 'B', '01')");
    auto cab = VendaDeTeste::Cabecalho();
    cab.PedidoExistente = "0100006";
    // No items are passed: this path writes the installments and completes the header, and the
    // order keeps type B, still open.
    const TFecharVendaResultado r = FecharVenda_ParcelasDaPreVendaGravar(Venda_(), cab, VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada) << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    EXPECT_EQ(Ler("select TIPO || '|' || CODFORN || '|' || PEDIDOORIGEM || '|' || CONDICAO from PEDI01"),
              "B|000123|SemClie|01");
    EXPECT_EQ(Ler("select CODCLIE || '|' || VL_DEVI from RECE01"), "000123|28.0000");
}

// The discount's authoriser goes to DESCPF and the technician to TRANSP, in a step that needs the
// number of an order already saved. DESCPF reads back as 10.0000 because the column is numeric.
TEST_F(Gravacao, AposGravarAutorizadorEResponsavel)
{
    const TFecharVendaResultado r = Gravar(VendaDeTeste::Cabecalho(), VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada);
    auto cab = VendaDeTeste::Cabecalho();
    cab.CodUsuarioDesconto = "10";
    cab.RespTecnico = "0007'; --";  // typed: bound, never spliced
    ASSERT_TRUE(Pedi01AposGravar(Venda_(), cab, r.Pedido, ""));
    EXPECT_EQ(Ler("select DESCPF || '|' || TRANSP || '|' || TIPO from PEDI01"), "10.0000|0007'; --|1");
}

// The final type goes with the complementary columns, committed: what a cancellation that follows reads.
TEST_F(Gravacao, TipoFinalComAutorizadorEResponsavel)
{
    const TFecharVendaResultado r = Gravar(VendaDeTeste::Cabecalho(), VendaDeTeste::Itens(), VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada);
    auto cab = VendaDeTeste::Cabecalho();
    cab.TelaVendasAberta = true;
    cab.Consignado = true;
    cab.CodUsuarioDesconto = "10";
    cab.RespTecnico = "0007'; --";
    ASSERT_TRUE(Pedi01TipoFinal_Gravar(Venda_(), cab, r.Pedido));
    EXPECT_EQ(Ler("select DESCPF || '|' || TRANSP || '|' || TIPO from PEDI01"), "10.0000|0007'; --|K");
    // Without an order number there is no row to finish, and the answer is false.
    EXPECT_FALSE(Pedi01TipoFinal_Gravar(Venda_(), cab, ""));
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class GravacaoNoServidor : public testing::Test {
protected:
    void SetUp() override
    {
        // A null result means no server. The skip leaves SetUp at once and keeps the test body
        // from running, so the body may use the environment variable without testing it.
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        for (const std::string& sql : VendaDeTeste::Cadastros())
            banco->Conexao().ExecSQL(sql);
        VendaDeTeste::Estacao();
    }
    std::string Pedidos()
    {
        // Counts over the fixture's direct connection, which keeps working after the proxied one
        // is cut.
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from PEDI01");
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
};

TEST_F(GravacaoNoServidor, CommitSemRespostaResolvidoPelaLeituraDoPedido)
{
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction tr(c);
    // The cut waits until another connection can see the order, that is, until the commit has
    // landed. The client then loses the answer to a commit that succeeded.
    proxy.CortarQuandoSalvo([this] { return Pedidos() != "0"; });
    auto itens = VendaDeTeste::Itens();
    const TFecharVendaResultado r =
        FecharVenda_Gravar(tr, VendaDeTeste::Cabecalho(), itens, VendaDeTeste::Parcelas());
    // Proves that the cut took place; without it the checks below would pass on an ordinary save.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_TRUE(r.Gravada) << r.Mensagem;  // landed: answered saved, and only once
    EXPECT_FALSE(r.Pedido.empty());
    // A save that took the lost answer for a failure and tried again would leave 2.
    EXPECT_EQ(Pedidos(), "1");
    c.Disconnect();
}

} // namespace uFecharVendaGravacao_teste
