/*
 * Exercises the correction of a sale on two sides: the refresh of the search list and the save
 * itself. CorrigeContas_PesquisaAtualizar runs on a list in memory, with a TCorrigeContas whose
 * fields are filled by hand. TCorrigeContas::Gravar runs on a test server through a proxy that
 * cuts the connection once the new data is stored. That path goes through Preparar, CarregarVenda,
 * the edits and then Gravar, all on the proxied connection, while Parcelas reads the outcome over
 * the fixture's own one.
 */
#include "financeiro/uCorrigeContasGravar.h"
#include "NoServidorDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uCorrigeContasGravar_teste {

using namespace financeiro;

// Two sales in the search list: only the saved one changes, with what the screen saved.
TEST(CorrigeContasPesquisa, SoALinhaDaVendaGravadaMuda)
{
    TClientDataSet lista;
    cadastros::PesquisaDeVendas_CriarTabela(lista);
    for (const char* pedido : {"0000000007", "0000000009"}) {
        lista.Append();
        lista.FieldByName("PEDIDO").AsString(pedido);
        lista.FieldByName("DATA").AsDateTime(EncodeDate(2026, 3, 1));
        lista.FieldByName("HORA").AsString("08:00:00");
        lista.FieldByName("VENDEDOR").AsString("0001");
        lista.FieldByName("lkVend01Nome").AsString("ANA VENDAS");
        lista.FieldByName("CODFORN").AsString("000001");
        lista.FieldByName("NOME").AsString("ANA");
        lista.FieldByName("BRUTO").AsCurrency(Currency(100));
        lista.FieldByName("DESCONTO").AsCurrency(Currency(0));
        lista.FieldByName("CONDICAO").AsString("01");
        lista.FieldByName("TPG").AsString("1");
        lista.Post();
    }

    // The test gives this connection no database: the refresh has to work from the fields set on
    // conta alone.
    TIBCConnection semBanco;
    TCorrigeContas conta(semBanco);
    // The header below gets only the seller's code, so the name the list shows has to be looked up
    // here. With two sellers, taking the first entry instead of "0004" would leave ANA VENDAS and
    // fail.
    conta.cdsVendedor = {{"01", "0001", "ANA VENDAS", "", "A"}, {"01", "0004", "JOSÉ D'ÁVILA", "", "A"}};
    TCorrigeCabecalho& c = conta.CSPEDI01;
    c.PEDIDO = "0000000009";
    c.DATA = EncodeDate(2026, 3, 10);
    c.Hora = EncodeTime(9, 5, 7);
    c.BRUTO = Currency(100);
    c.DESCONTO = Currency::DeDouble(12.5);
    c.VENDEDOR = "0004";
    // The customer comes from the New pair, the one chosen on the screen: "000042" has to land in
    // CODFORN and "JOÃO" in NOME.
    c.CodFornNew = "000042";
    c.lkClie01_NomeNew = "JOÃO";
    c.NUMNOTA = "587/2";
    c.CONDICAO = "03";
    c.TPG = "4";
    // Set by hand because no sale was loaded: 100 less 12.50 gives the 87.50 expected in LIGUIDO,
    // a column the rows above leave unfilled.
    conta.TotalPedido = Currency::DeDouble(87.5);
    ASSERT_TRUE(CorrigeContas_PesquisaAtualizar(lista, conta));

    // Field reads come from the current row, so the test positions the list itself rather than
    // rely on where the refresh left it.
    ASSERT_TRUE(lista.Locate("PEDIDO", TValor(std::string("0000000009"))));
    EXPECT_EQ(lista.FieldByName("DATA").AsDateTime(), EncodeDate(2026, 3, 10));
    EXPECT_EQ(lista.FieldByName("HORA").AsString(), "09:05:07");
    EXPECT_EQ(lista.FieldByName("DESCONTO").AsCurrency(), Currency::DeDouble(12.5));
    EXPECT_EQ(lista.FieldByName("LIGUIDO").AsCurrency(), Currency::DeDouble(87.5));
    EXPECT_EQ(lista.FieldByName("VENDEDOR").AsString(), "0004");
    EXPECT_EQ(lista.FieldByName("lkVend01Nome").AsString(), "JOSÉ D'ÁVILA");
    EXPECT_EQ(lista.FieldByName("CODFORN").AsString(), "000042");
    EXPECT_EQ(lista.FieldByName("NOME").AsString(), "JOÃO");
    EXPECT_EQ(lista.FieldByName("NUMNOTA").AsString(), "587/2");
    EXPECT_EQ(lista.FieldByName("CONDICAO").AsString(), "03");
    EXPECT_EQ(lista.FieldByName("TPG").AsString(), "4");

    // The saved sale has another seller, customer and time, so a write to the wrong row would show
    // in each of these three.
    ASSERT_TRUE(lista.Locate("PEDIDO", TValor(std::string("0000000007"))));
    EXPECT_EQ(lista.FieldByName("VENDEDOR").AsString(), "0001");
    EXPECT_EQ(lista.FieldByName("CODFORN").AsString(), "000001");
    EXPECT_EQ(lista.FieldByName("HORA").AsString(), "08:00:00");

    // A sale not in the list, and an empty list: nothing.
    c.PEDIDO = "0000000001";
    EXPECT_FALSE(CorrigeContas_PesquisaAtualizar(lista, conta));
    // The number goes back to one that was found before, so the false below can come only from the
    // list being empty.
    lista.EmptyTable();
    c.PEDIDO = "0000000009";
    EXPECT_FALSE(CorrigeContas_PesquisaAtualizar(lista, conta));
}

// Sale 0000000002 of 90.00: instalment 001 settled (key CHAVE-1), 002 and 003 open in cash, seller 0001.
class CorrigeContasGravarNoServidor : public FinanceiroNoServidor {
protected:
    void SetUp() override
    {
        FinanceiroNoServidor::SetUp();
        // A skip in the base SetUp returns only from that function; without this check the inserts
        // would still run.
        if (IsSkipped())
            return;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vCodUsr = 5;
        estado::empresa.vEmpresaIni = "";
        // The sale balances from the start: BRUTO 90 without discount is three instalments of 30.
        for (const char* sql : {
                 "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (5, 'GERENTE', '1', 'A')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('1', 'DINHEIRO', 1, 'A', '', 'S')",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '03', '3X', 3)",
                 "insert into CLIE01 (CODCLIE, NOME, CEP, FRETEPORCONTA) values ('000001', 'ANA', '01001000', '0')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0001', 'ANA VENDAS', 'A', '01')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0002', 'BETO', 'A', '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, CPF, LOJA, BRUTO, DESCONTO, VENDEDOR, CODFORN, CODAREA,"
                 " CONDICAO, TPG, OPERADOR, BANCO) values ('0000000002', '1', '2026-03-10', '10:20:30', '01', 90, 0,"
                 " '0001', '000001', '001', '03', '1', '5', '341')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI,"
                 " VL_PAGO, RETORNO20, OBS) values ('0000000002', '001', '01', '1', '000001', '2026-03-10',"
                 " '2026-03-10', '2026-03-12', 30, 30, 'CHAVE-1', 'RECEBIDA')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
                 " ('0000000002', '002', '01', '1', '000001', '2026-03-10', '2026-03-11', 30, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
                 " ('0000000002', '003', '01', '1', '000001', '2026-03-10', '2026-03-12', 30, 0)",
             })
            banco->Conexao().ExecSQL(sql);
    }
    // Gives the instalments as one text in PARCELA order, each as number, amount due, amount paid
    // and key, such as "001 30,00 30,00 CHAVE-1;". An instalment without a key keeps the blank
    // before its semicolon.
    std::string Parcelas()
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select PARCELA, VL_DEVI, VL_PAGO, RETORNO20 from RECE01 where PEDIDO = '0000000002' order by PARCELA");
        q.Open();
        std::string s;
        for (; !q.Eof(); q.Next())
            s += q.Fields(0).AsString() + " " + q.Fields(1).AsCurrency().Formatar(2) + " " +
                 q.Fields(2).AsCurrency().Formatar(2) + " " + q.Fields(3).AsString() + ";";
        return s;
    }
};

// The commit's answer of the corrected sale dropped on its way back: the save reads the sale back, answers that it
// landed, and the sale is there once (seller changed, the last open instalment removed into the one before it,
// the settled one untouched).
TEST_F(CorrigeContasGravarNoServidor, CommitSemRespostaComParcelaRemovidaERecebida)
{
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    std::unique_ptr<TIBCTransaction> venda;
    ASSERT_TRUE(core::Sql_TransacaoCriar(c, venda));

    TCorrigeContas conta(c);
    TCorrigeRecusa r;
    ASSERT_TRUE(conta.Preparar(r)) << r.Mensagem;
    ASSERT_EQ(conta.CarregarVenda("0000000002", "", r), TCorrigeCarga::Carregada) << r.Mensagem;
    // Guards the fixed indexes 1 and 2 used below.
    ASSERT_EQ(conta.csContasReceber.size(), 3u);
    conta.CSPEDI01.VENDEDOR = "0002";
    // Index 2 is instalment 003. Its 30 moves to 002 at index 1, which becomes 60, so 30 + 60
    // still makes the sale's 90. The edit is made on a copy, and csContasReceberBeforePost is the
    // call that has to accept it and bring it into the sale.
    conta.Rece01Apagar(2);
    TCorrigeParcela p = conta.csContasReceber[1];
    p.VL_DEVI = Currency(60);
    ASSERT_TRUE(conta.csContasReceberBeforePost(1, p, false, r)) << r.Mensagem;

    // Firebird shows a transaction's rows to others only after its commit, so this condition turns
    // true when the commit has landed but its answer may still be held back.
    proxy.CortarQuandoSalvo([&] { return Ler("select VENDEDOR from PEDI01 where PEDIDO = '0000000002'") == "0002"; });
    EXPECT_TRUE(conta.Gravar(*venda, r)) << r.Mensagem << ::testing::PrintToString(gravador.Textos());
    // Without a cut the save would be an ordinary one and the test would prove nothing about a
    // lost answer.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(Ler("select count(*) from PEDI01 where PEDIDO = '0000000002' and VENDEDOR = '0002'"), "1");
    EXPECT_EQ(Parcelas(), "001 30,00 30,00 CHAVE-1;002 60,00 0,00 ;");
    // The transaction was created on c, so it is released before c disconnects.
    venda.reset();
    c.Disconnect();
}

} // namespace uCorrigeContasGravar_teste
