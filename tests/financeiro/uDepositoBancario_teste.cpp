/*
 * Saves, reloads, changes, deletes and searches bank deposits through TDepositoRegras, and checks
 * what is left in MOV_CONTAS and in the audit trail AD_GERAL_TEXTO. A deposit is a set of rows
 * sharing one PEDIDO: a single row "001" for cash, or one row per cheque. The usual path is Novo,
 * Gravar, DepositoAbrir into a second TDeposito, a change, and Gravar again, with the trail
 * cleared just before the step under test. The Deposito_ functions work on the TDeposito in memory
 * and answer a refusal or nothing. The last fixture repeats a save on a server whose commit answer
 * is cut off.
 */
#include "financeiro/uDepositoBancario.h"
#include "NoServidorDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uDepositoBancario_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Store 01 "MATRIZ" on 14/03/2026, user 5; account 7 of bank 001 and the cash account 8 ("CL"); documents "01"
// cash, "02" cheque, "03" card (kind 3) and "04" an inactive cheque.
class Deposito : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Stores and document types are written by key with "update or insert", so a row that
        // already exists takes these values instead of failing as a duplicate.
        for (const char* sql : {
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'MATRIZ') matching (CODLOJA)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'FILIAL') matching (CODLOJA)",
                 "insert into USUARIO (CODIGO, NOME, STATUS, LOJA) values (5, 'CAIXA', 'A', '01')",
                 "insert into USUARIO (CODIGO, NOME, STATUS, LOJA) values (6, 'ANA', 'A', '02')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, AGENCIA, AGENCIA_DIG, CONTA, CONTA_DIG, ATIVO) values (7, "
                 "'01', '001', '1234', '5', '998877', '0', 'S')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO) values (8, '01', 'CL', 'S')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, AGENCIA, AGENCIA_DIG, CONTA, CONTA_DIG, ATIVO) values (9, "
                 "'02', '999', '1', '0', '2', '3', 'S')",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A') "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('02', 'CHEQUE', 2, 'A') "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('03', 'CARTAO', 3, 'A') "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('04', 'CHEQUE PRE', 2, "
                 "'I') matching (CODIGO)",
             })
            mestre->Escrever(sql);
        // As a member, regras was built before SetUp ran, hence the new one once the base fixture
        // is ready.
        regras = TDepositoRegras();  // on this test's main data module
        // This dataset is shared through DMMaster; left open, it could still hold document types
        // read before the inserts above.
        shell::DMMaster->cdsTipo_Doc.Close();
        ASSERT_TRUE(regras.TipoDoc_CcAbrir(documentos));
    }
    // Runs a query on the test's database file and gives each row as one text, its columns joined
    // by "|".
    Linhas Linhas_(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    // The rows of one deposit in instalment order, with "-" for a null cheque number, such as
    // "001|C|-|500|ENV-10|01|7|01|5|14/03/2026".
    Linhas Rows(const std::string& pedido)
    {
        return Linhas_("select PARCELA, TIPO, coalesce(CHEQUE, '-'), VALOR, HISTORICO, LOJA, CONTA, TIPODOC, COD_USR, "
                       "DATA from MOV_CONTAS where PEDIDO = '" + pedido + "' order by PARCELA");
    }
    // Reads the trail of MOV_CONTAS only. Sorting by operation, key and field after DATA fixes the
    // order of entries written at the same moment. A null shows as "-", which keeps it apart from
    // an old value recorded as an empty literal.
    Linhas Auditoria()
    {
        return Linhas_("select OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, coalesce(NOME_CAMPO, '-'), "
                       "coalesce(VALOR_ANTERIOR, '-'), coalesce(VALOR_NOVO, '-') from AD_GERAL_TEXTO where "
                       "NOME_TABELA = 'MOV_CONTAS' order by DATA, OPERACAO, NOME_CHAVEANDVALUE, NOME_CAMPO");
    }
    void LimparAuditoria() { mestre->Escrever("delete from AD_GERAL_TEXTO"); }
    // Leaves Pedido unset, since Gravar draws the number of a new deposit, and has no cheques yet.
    // The amount is not tied to the cheques added later; each test has to make them agree.
    TDeposito Novo(const char* doc, double valor)
    {
        TDeposito d;
        d.Data = shell::vDataHoje;
        d.Cod_Usr = shell::vCodUsr;
        d.Loja = "01";
        d.Conta = 7;
        d.Historico = "ENV-10";
        d.TipoDoc = doc;
        d.Valor = Currency::DeDouble(valor);
        return d;
    }
    TDepositoRegras regras;
    // The document types the screen offers, handed to Gravar and DepositoAbrir along with the
    // deposit, which itself holds only a code.
    std::vector<TDepositoDocumento> documentos;
};

TEST_F(Deposito, ListasDaTela)
{
    Linhas docs;
    for (const auto& d : documentos)
        docs.push_back(d.Codigo + "|" + d.Descricao + "|" + std::to_string(d.TpDoc));
    // "03" stays out for its kind 3 and "04" for being inactive, though its kind is cheque.
    EXPECT_EQ(docs, (Linhas{"01|DINHEIRO|1", "02|CHEQUE|2"}));
    std::vector<TDepositoConta> contas;
    ASSERT_TRUE(regras.Loja01_CcAbrir(contas));
    // Account 9 of store 02 is listed too although the station is store 01, so the list is not
    // limited to the current store.
    ASSERT_EQ(contas.size(), 2u);  // the store's cash is no account to deposit into
    EXPECT_EQ(contas[0].LkContaDescricao, "Banco do Brasil (Ag.1234-5,  CC.998877-0)");
    EXPECT_EQ(contas[1].LkContaDescricao, " (Ag.1-0,  CC.2-3)");  // a bank the table does not know
    std::vector<TDepositoUsuario> usuarios;
    ASSERT_TRUE(regras.UsuarioAbrir(usuarios));
    // ANA has the higher code, was inserted second and belongs to store 02, yet comes first: the
    // order is by name and takes in other stores.
    EXPECT_EQ(usuarios.front().Nome, "ANA");
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N'");
    // Having no active account left counts as a failure, not as an empty list.
    EXPECT_FALSE(regras.Loja01_CcAbrir(contas));
}

TEST_F(Deposito, DinheiroNovoGanhaNumeroUmaLinhaEAInclusao)
{
    TDeposito d = Novo("01", 500);
    // The second argument tells a new deposit (true), which gets a number and an inclusion entry,
    // from the rewriting of a loaded one (false).
    ASSERT_TRUE(regras.Gravar(d, true, documentos));
    ASSERT_FALSE(d.Pedido.empty());
    EXPECT_EQ(Rows(d.Pedido), (Linhas{"001|C|-|500|ENV-10|01|7|01|5|14/03/2026"}));
    EXPECT_EQ(Auditoria(), (Linhas{"I|MOV_CONTAS|PEDIDO='" + d.Pedido + "'|OPERADOR|-|5"}));
    // A second deposit draws the next number of the day.
    TDeposito e = Novo("01", 20);
    ASSERT_TRUE(regras.Gravar(e, true, documentos));
    EXPECT_NE(e.Pedido, d.Pedido);

    // Loaded again: the header as stored, its copies equal.
    TDeposito lido;
    ASSERT_TRUE(regras.DepositoAbrir(d.Pedido, documentos, lido));
    EXPECT_EQ(lido.Valor, Currency::DeDouble(500));
    // The Old fields hold the values as loaded; equal to the current ones, they mean that nothing
    // has been changed yet.
    EXPECT_EQ(lido.ValorOld, lido.Valor);
    EXPECT_EQ(lido.PedidoOld, d.Pedido);
    EXPECT_EQ(lido.LkLoja01_DescLoja, "MATRIZ");
    EXPECT_TRUE(lido.Cheques.empty());
    EXPECT_FALSE(lido.Conciliado());
    EXPECT_FALSE(regras.DepositoAbrir("9999999999", documentos, lido));
    // A store missing from LOJA01 cannot be loaded.
    mestre->Escrever("delete from LOJA01 where CODLOJA = '01'");
    EXPECT_FALSE(regras.DepositoAbrir(d.Pedido, documentos, lido));
}

TEST_F(Deposito, ChequesRegravadosPerdemAsParcelasQueSairam)
{
    TDeposito d = Novo("02", 350);
    // A false here means that the cheque was accepted, as the function answers only a refusal. C3
    // is typed as -50 but counts and is stored as 50, which gives 100 + 200 + 50 = 350.
    for (const auto& [cheque, valor] : {std::pair{"A1", 100.0}, {"B2", 200.0}, {"C3", -50.0}})
        ASSERT_FALSE(Deposito_ChequeAdicionar(d, cheque, Currency::DeDouble(valor), 5));
    ASSERT_TRUE(regras.Gravar(d, true, documentos));
    EXPECT_EQ(Rows(d.Pedido), (Linhas{"001|C|A1|100|ENV-10|01|7|02|5|14/03/2026",
                                      "002|C|B2|200|ENV-10|01|7|02|5|14/03/2026",
                                      "003|C|C3|50|ENV-10|01|7|02|5|14/03/2026"}));
    // No cheque rows of a new deposit reach the trail.
    EXPECT_EQ(Auditoria().size(), 1u);

    TDeposito lido;
    ASSERT_TRUE(regras.DepositoAbrir(d.Pedido, documentos, lido));
    ASSERT_EQ(lido.Cheques.size(), 3u);
    EXPECT_TRUE(lido.Cheques[2].DbExit);
    EXPECT_EQ(lido.ParcelaFim, "003");
    // Removes B2 at index 1. The cheques behind it close the gap, so C3 moves from "003" to "002"
    // and the next one added, D4, takes "003".
    Deposito_ChequeExcluir(lido, 1);
    EXPECT_EQ(lido.Cheques[1].Parcela, "002");
    EXPECT_EQ(lido.Cheques[1].Cheque, "C3");
    ASSERT_FALSE(Deposito_ChequeAdicionar(lido, "D4", Currency::DeDouble(10), 5));
    // Adding a cheque does not touch Valor, so it is set from the sum: 100 + 50 + 10 = 160.
    lido.Valor = Deposito_SomaCheques(lido);
    LimparAuditoria();
    ASSERT_TRUE(regras.Gravar(lido, false, documentos));
    EXPECT_EQ(Rows(d.Pedido), (Linhas{"001|C|A1|100|ENV-10|01|7|02|5|14/03/2026",
                                      "002|C|C3|50|ENV-10|01|7|02|5|14/03/2026",
                                      "003|C|D4|10|ENV-10|01|7|02|5|14/03/2026"}));
    const std::string chave = "PEDIDO='" + d.Pedido + "'";
    // The header's change is keyed by PEDIDO alone, a cheque's by PEDIDO and PARCELA. D4 is logged
    // as a new cheque, from '' and 0, not from the C3 and 50 that row "003" held before. C3's move
    // to "002" gives no entry.
    EXPECT_EQ(Auditoria(), (Linhas{"U|MOV_CONTAS|" + chave + "|VALOR|350|160",
                                   "U|MOV_CONTAS|" + chave + " AND PARCELA='003'|CHEQUE|''|'D4'",
                                   "U|MOV_CONTAS|" + chave + " AND PARCELA='003'|VALOR|0|10"}));

    // Turned into cash: only "001" stays.
    ASSERT_TRUE(regras.DepositoAbrir(d.Pedido, documentos, lido));
    lido.TipoDoc = "01";
    ASSERT_TRUE(regras.Gravar(lido, false, documentos));
    // Row "001" held the 100 of cheque A1; as cash it carries the whole 160 and no cheque number,
    // even though lido still has its three cheques.
    EXPECT_EQ(Rows(d.Pedido), (Linhas{"001|C|-|160|ENV-10|01|7|01|5|14/03/2026"}));
}

TEST_F(Deposito, SoOEnvelopeMudadoDaUmaLinhaDeAlteracao)
{
    TDeposito d = Novo("01", 80);
    ASSERT_TRUE(regras.Gravar(d, true, documentos));
    TDeposito lido;
    ASSERT_TRUE(regras.DepositoAbrir(d.Pedido, documentos, lido));
    // The apostrophe checks the quoting: the row must keep it single, while the trail stores texts
    // as SQL literals, where it is doubled.
    lido.Historico = "ENV O'BRIEN";
    LimparAuditoria();
    ASSERT_TRUE(regras.Gravar(lido, false, documentos));
    EXPECT_EQ(Auditoria(),
              (Linhas{"U|MOV_CONTAS|PEDIDO='" + d.Pedido + "'|HISTORICO|'ENV-10'|'ENV O''BRIEN'"}));
    // Saved again unchanged: nothing for the trail.
    LimparAuditoria();
    // The same object is saved again without a reload, so the previous save must have brought its
    // Old copies up to date; otherwise HISTORICO would be logged a second time.
    ASSERT_TRUE(regras.Gravar(lido, false, documentos));
    EXPECT_TRUE(Auditoria().empty());
    EXPECT_EQ(Rows(d.Pedido), (Linhas{"001|C|-|80|ENV O'BRIEN|01|7|01|5|14/03/2026"}));
}

TEST_F(Deposito, ExclusaoDeDoisChequesDaTresLinhasDeExclusao)
{
    TDeposito d = Novo("02", 30);
    Deposito_ChequeAdicionar(d, "X1", Currency::DeDouble(10), 5);
    Deposito_ChequeAdicionar(d, "X2", Currency::DeDouble(20), 5);
    ASSERT_TRUE(regras.Gravar(d, true, documentos));
    // A bystander: deleting the first deposit must leave this one's row in place.
    TDeposito outro = Novo("01", 5);
    ASSERT_TRUE(regras.Gravar(outro, true, documentos));
    TDeposito lido;
    ASSERT_TRUE(regras.DepositoAbrir(d.Pedido, documentos, lido));
    LimparAuditoria();
    ASSERT_TRUE(regras.Excluir(lido));
    EXPECT_TRUE(Rows(d.Pedido).empty());
    EXPECT_EQ(Rows(outro.Pedido).size(), 1u);
    const std::string chave = "PEDIDO='" + d.Pedido + "'";
    // One entry for the deposit and one for each of its two cheques. A deletion names no field and
    // no values, hence the three dashes.
    EXPECT_EQ(Auditoria(), (Linhas{"D|MOV_CONTAS|" + chave + "|-|-|-", "D|MOV_CONTAS|" + chave + " AND PARCELA='001'|-|-|-",
                                   "D|MOV_CONTAS|" + chave + " AND PARCELA='002'|-|-|-"}));
}

TEST_F(Deposito, ValidacaoListaOsProblemasNaOrdem)
{
    const std::string cabeca = "Falta(m) preencher o(s) campo(s) ou preenchimento(s) incorreto(s):\r\n";
    TDeposito vazio;
    vazio.Valor = Currency::DeDouble(-1);
    // The second argument is the kind of the document: 0 for none chosen, 1 for cash, 2 for
    // cheque. An amount of -1 is reported just like a field left blank.
    auto r = Deposito_Validar(vazio, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, cabeca + "* Nª Envelope\r\n* Valor Depositado\r\n* Conta Depositada\r\n* Loja\r\n* Tipo de "
                                    "depósito");
    // All problems go into the message, but Campo names only the first of them.
    EXPECT_EQ(r->Campo, TDepositoCampo::Historico);

    TDeposito d = Novo("02", 300);
    Deposito_ChequeAdicionar(d, "1", Currency::DeDouble(100), 5);
    Deposito_ChequeAdicionar(d, "2", Currency::DeDouble(150), 5);
    // The cheques add up to 100 + 150 = 250 against a Valor of 300. Once Valor is 250 the same
    // deposit passes.
    r = Deposito_Validar(d, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, cabeca + "* \"Valor depositado\" está diferente a soma dos cheques");
    EXPECT_EQ(r->Campo, TDepositoCampo::Valor);
    d.Valor = Currency::DeDouble(250);
    EXPECT_FALSE(Deposito_Validar(d, 2));
    // Cash is not compared with any cheques, and one cent is already a valid amount.
    EXPECT_FALSE(Deposito_Validar(Novo("01", 0.01), 1));
}

TEST_F(Deposito, ChequeDigitadoRecusadoSemNumeroOuValor)
{
    TDeposito d = Novo("02", 0);
    // A number made only of blanks counts as empty, and a refused cheque is not added to the list.
    auto r = Deposito_ChequeAdicionar(d, "  ", Currency::DeDouble(5), 5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "O \"Nº do cheque\" tem que ser preenchido!");
    EXPECT_EQ(r->Campo, TDepositoCampo::Cheque);
    r = Deposito_ChequeAdicionar(d, "9", Currency(), 5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Não é possível depositar cheque com valor zero!");
    EXPECT_EQ(r->Campo, TDepositoCampo::ValorCheque);
    EXPECT_TRUE(d.Cheques.empty());
    // Blanks around the number are trimmed, so " 9 " is kept as "9".
    ASSERT_FALSE(Deposito_ChequeAdicionar(d, " 9 ", Currency::DeDouble(5), 5));
    ASSERT_FALSE(Deposito_ChequeAdicionar(d, "10", Currency::DeDouble(6), 5));
    EXPECT_EQ(d.Cheques[0].Cheque, "9");
    // For cheques the text gives the first and last instalment. Removing one of the two renumbers
    // the other to "001", and for cash the answer is "001" whatever the list holds.
    EXPECT_EQ(Deposito_Parcelas(d, 2), "001 / 002");
    Deposito_ChequeExcluir(d, 0);
    EXPECT_EQ(Deposito_Parcelas(d, 2), "001 / 001");
    EXPECT_EQ(Deposito_Parcelas(d, 1), "001");
    EXPECT_EQ(Deposito_SomaCheques(d), Currency::DeDouble(6));
}

TEST_F(Deposito, PesquisaPorNumeroOuEnvelope)
{
    // Written straight to the table so that numbers and dates are fixed: Gravar would draw numbers
    // the cases could not name.
    for (const char* sql : {
             "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, VALOR) values ('0160730001', "
             "'001', '14.03.2026', 'C', 'ENV 10', '01', 100)",
             "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, VALOR) values ('0160730001', "
             "'002', '14.03.2026', 'C', 'ENV 10', '01', 50)",
             "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, VALOR) values ('0160720009', "
             "'001', '13.03.2026', 'C', 'ENV 11', '01', 7)",
             "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, VALOR) values ('0260730002', "
             "'001', '14.03.2026', 'C', 'AÇÃO O''BRIEN @ ;:!', '02', 9)",
         })
        mestre->Escrever(sql);
    // Each expected line is number, envelope, total and count of rows. The two rows of 0160730001
    // become one line with 100 + 50 = 150 and 2.
    const struct {
        const char* caso;
        int chave;
        const char* texto;
        Linhas linhas;
    } casos[] = {
        {"número inteiro", dcPedido, "0160730001", {"0160730001|ENV 10|150|2"}},
        {"começo do número", dcPedido, "016", {"0160720009|ENV 11|7|1", "0160730001|ENV 10|150|2"}},
        {"envelope pelo começo", dcEnvelope, "ENV 1", {"0160720009|ENV 11|7|1", "0160730001|ENV 10|150|2"}},
        {"texto vazio: todos, a data mais antiga primeiro",
         dcEnvelope,
         "",
         {"0160720009|ENV 11|7|1", "0160730001|ENV 10|150|2", "0260730002|AÇÃO O'BRIEN @ ;:!|9|1"}},
        {"aspas e acentos", dcEnvelope, "AÇÃO O'BRIEN @ ;:!", {"0260730002|AÇÃO O'BRIEN @ ;:!|9|1"}},
        {"nada", dcEnvelope, "ZZZ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<TDepositoLinha> linhas;
        // The key picks the column and the text matches from its start. Lines come oldest date
        // first, so 0160720009 of the 13th precedes the deposits of the 14th. Finding nothing is
        // still a success, with an empty list.
        ASSERT_TRUE(regras.DepositoPesquisar(c.chave, c.texto, linhas));
        Linhas r;
        for (const auto& l : linhas)
            r.push_back(l.Pedido + "|" + l.Historico + "|" + l.Valor.Formatar(0, false) + "|" + std::to_string(l.Qt));
        EXPECT_EQ(r, c.linhas);
    }
}

} // namespace uDepositoBancario_teste

namespace uDepositoBancario_servidor_teste {

using namespace financeiro;

// The commit's answer is dropped on its way back (a relay in front of the test server): the save reads the
// deposit's rows back and answers what landed, once.
class DepositoNoServidor : public FinanceiroNoServidor {
protected:
    void SetUp() override
    {
        FinanceiroNoServidor::SetUp();
        // The base's skip does not end this function, and the inserts below need the server.
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'MATRIZ') matching (CODLOJA)",
                 "insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, "
                 "COD_USR) values ('0160730001', '001', '2026-03-14', 'C', 'ENV 1', '01', 7, '01', 40, 5)"})
            banco->Conexao().ExecSQL(sql);
    }
};

TEST_F(DepositoNoServidor, CommitSemRespostaResolvidoPelaLeituraDasLinhas)
{
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction venda(c);
    // Built on this connection, transaction and query instead of the main data module's, so that
    // the save passes through the proxy and can be cut.
    TIBCQuery executa(venda);
    TDepositoRegras regras(c, venda, executa);
    const std::vector<TDepositoDocumento> docs{{"01", "DINHEIRO", 1}};
    TDeposito d;
    ASSERT_TRUE(regras.DepositoAbrir("0160730001", docs, d));
    d.Historico = "ENV 2";
    d.Valor = Currency(55);
    // The table holds a single row, so the query needs no filter. The new envelope is visible to
    // other transactions only once the commit has landed, which places the cut between commit and
    // answer.
    proxy.CortarQuandoSalvo([&] { return Ler("select HISTORICO from MOV_CONTAS") == "ENV 2"; });
    EXPECT_TRUE(regras.Gravar(d, false, docs)) << ::testing::PrintToString(gravador.Textos());
    // Shows that the answer really was lost and the save did not simply succeed.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(Ler("select count(*) from MOV_CONTAS where HISTORICO = 'ENV 2' and VALOR = 55"), "1");
    // Two changed fields, envelope and amount, give two entries; a save repeated after the cut
    // could have doubled them.
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'MOV_CONTAS'"), "2");
    // Saved: the copies now hold the deposit as stored.
    EXPECT_EQ(d.HistoricoOld, "ENV 2");
    c.Disconnect();
}

} // namespace uDepositoBancario_servidor_teste
