// The quote on the matrix printer, its bytes against a fixture, and the closing's small operations over a real
// database: the loaded orders closed all or none, the expiry batches drawn down, the returned cheques.
#include "fechamento/uFecharVendaOrcamento.h"
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Cp1252.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace fechamento;

namespace uFecharVendaOrcamento_teste {

// Amounts are written as the program shows them, with a decimal comma: "1,5" is one and a half.
Currency M(const char* t) { return Currency::Ler(t); }

// A file that cannot be opened gives an empty text, so a comparison on the result fails instead of
// the helper.
std::string Ler(const std::string& arquivo)
{
    // Binary mode keeps SI, ESC and CR LF exactly as written; a text mode that translated line
    // ends would spoil the split at CR LF in Notacao.
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The printer's bytes as the fixtures write them, one printed line per entry: "~" is a blank of the writer (SI and a
// blank before the next code or line end), "^" SI before a text, "#" ESC SO; the texts back from the Windows code
// page.
std::vector<std::string> Notacao(const std::string& bytes)
{
    // True where a writer's blank may end: before SI, ESC or CR, or past the last byte. The size
    // test comes first, so an index beyond the end is not read.
    const auto codigo = [&](size_t i) {
        return i >= bytes.size() || std::string("\x0F\x1B\r").find(bytes[i]) != std::string::npos;
    };
    std::string t;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // This test has to precede the plain SI one, which would otherwise take every SI and leave
        // no "~". SI, blank, SI, "A" becomes "~^A", while SI, blank, "A" becomes "^ A", because
        // there the blank belongs to the text. The extra step of i skips the second byte of the
        // pair.
        if (bytes[i] == '\x0F' && i + 1 < bytes.size() && bytes[i + 1] == ' ' && codigo(i + 2))
            t += '~', ++i;
        else if (bytes[i] == '\x0F')
            t += '^';
        else if (bytes[i] == '\x1B' && i + 1 < bytes.size() && bytes[i + 1] == '\x0E')
            t += '#', ++i;
        else
            t += bytes[i];
    }
    std::vector<std::string> linhas;
    // The loop ends only when no CR LF is left, and what follows the last one is still an entry:
    // "A", CR LF, "B", CR LF gives "A", "B" and an empty text. Empty bytes therefore give one
    // empty entry, not an empty list.
    for (size_t i = 0;;) {
        const size_t fim = t.find("\r\n", i);
        linhas.push_back(Cp1252ParaUtf8(t.substr(i, fim == std::string::npos ? std::string::npos : fim - i)));
        if (fim == std::string::npos)
            return linhas;
        i = fim + 2;
    }
}

std::vector<std::string> Fixture(const std::string& nome)
{
    // Without the variable the fixtures are looked for from the current directory.
    const char* fontes = std::getenv("MERVAN_SOURCE_DIR");
    std::ifstream f(std::string(fontes ? fontes : ".") + "/tests/fechamento/esperados/" + nome);
    std::vector<std::string> linhas;
    // A missing fixture leaves the list empty, which never equals a result of Notacao, since that
    // has at least one entry. getline adds no entry after a final line feed, so output ending in
    // CR LF needs an empty line at the end of its fixture.
    for (std::string l; std::getline(f, l);)
        linhas.push_back(l);
    return linhas;
}

// Only these four fields are set; the others keep the defaults of the coupon line.
vendas::TCupomLinha Linha(const char* codigo, const char* descr, const char* qt, const char* preco)
{
    vendas::TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = descr;
    l.Qtdade = M(qt);
    l.Preco = M(preco);
    return l;
}

const std::string cLapis35 = "LAPIS PRETO N 2 COM BORRACHA E CAPA";  // 35 characters

// Each test starts from the same order: two products and two installments in the database, the
// header in o and three coupon lines. Tests change o or cupom before printing.
class OrcamentoMatricial : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Installment 002 is written before 001, so insertion order is not installment order.
        // Product 00003 of the coupon is left out on purpose.
        for (const char* sql :
             {"insert into PROD01 (CODPROD, DESCR, VENDA, PROMOCAO) values ('00001', 'CANETA', 2.5, 10)",
              "insert into PROD01 (CODPROD, DESCR, VENDA, PROMOCAO) values ('00002', 'LAPIS', 1234567.89, 0)",
              "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('1', 'DINHEIRO')",
              "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('4', 'CARTÃO')",
              "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI) values ('0000000042', '002', '4', "
              "'2026-05-14', 1135.5)",
              "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI) values ('0000000042', '001', '1', "
              "'2026-04-14', 100)"})
            mestre->Escrever(sql);
        core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
        o.Empresa = "PAPELARIA MODELO LTDA";
        o.Pedido = "0000000042";
        o.ClienteCodigo = "000007";
        o.ClienteNome = "MARIA DA CONCEIÇÃO";
        o.Vendedor = "JOAO";
        o.MsgIf = "VOLTE SEMPRE";
        o.Usuario = "OPERADOR CAIXA";
        o.Data = EncodeDate(2026, 3, 14);
        // The coupon's own prices are not printed: the product table's are.
        cupom = {Linha("00001001", "CANETA AZUL", "1,5", "9,99"),
                 Linha("00002002", (cLapis35 + " AZUL").c_str(), "2", "1"),
                 Linha("00003001", "BORRACHA", "1", "3")};
    }
    // Prints through a file standing for the printer port. The printer is closed before the file
    // is read, so the text compared is the finished output.
    std::vector<std::string> Imprimir()
    {
        const std::string arquivo = Temporaria() + "/prn";
        TImpressoraMatricial prn;
        prn.Abrir(arquivo);
        OrcamentoImprimir(prn, *q, o, cupom);
        prn.Fechar();
        return Notacao(Ler(arquivo));
    }
    std::unique_ptr<TIBCQuery> q;
    TOrcamentoMatricial o;
    std::vector<vendas::TCupomLinha> cupom;
};

TEST_F(OrcamentoMatricial, ImprimeOsBytesDoLeiauteComPrecosDoCadastro)
{
    // By description; 00003 is not in the product table (0,00); 1,5 x 2,50; the 35 characters kept of the
    // description end at column 44; a unit price of 12 characters pushes the total to its right.
    EXPECT_EQ(Imprimir(), Fixture("orcamento_matricial.txt"));
    // A quote that prints well tells the operator nothing.
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(OrcamentoMatricial, CondicaoPromocionalTiraAPromocaoESemParcelasTotalZero)
{
    o.CondicaoPromocao = true;
    // The installments in the database belong to order 0000000042, so this number finds none.
    o.Pedido = "0000000043";
    const std::vector<std::string> l = Imprimir();
    // Stops the test here when lines are missing, because the checks below index the list
    // directly.
    ASSERT_EQ(l.size(), 35u);
    // 2,50 less 10 % = 2,25, x 1,5 = 3,375 shown 3,38; the product without a promotion keeps its price.
    EXPECT_NE(l[10].find("^      2,25^      3,38~"), std::string::npos) << l[10];
    // 1.234.567,89 x 2 = 2.469.135,78: the product table's price is used, not the 1 on the coupon
    // line.
    EXPECT_NE(l[11].find("^1.234.567,89^2.469.135,78~"), std::string::npos) << l[11];
    EXPECT_EQ(l[14], "^PARCELA     VENCIMENTO       VALOR     TIPO~");
    // The total comes straight after the column heading, with no installment row between them.
    EXPECT_EQ(l[15], "^Total das Parcelas.:~~~~^      0,00~");
    EXPECT_EQ(l[16], "^" + std::string(60, '-') + "~");
}

// On the station's printer: what it received, or a printer that cannot be opened told once and closed.
TEST_F(OrcamentoMatricial, NaImpressoraDaEstacaoOuFalhaDita)
{
    core::TPerguntasCaixas perguntas;
    TImpressoraMatricial prn;
    shell::vCfg_Impressora_PRN = Temporaria() + "/prn";
    // No query is passed here, yet the bytes must match the same fixture as the direct call to
    // OrcamentoImprimir.
    Orcamento_NaImpressora(prn, o, cupom, perguntas);
    EXPECT_EQ(Notacao(Ler(Temporaria() + "/prn")), Fixture("orcamento_matricial.txt"));
    EXPECT_TRUE(gravador.Caixas().empty());
    // The folder "sem-pasta" is not created, so opening the file inside it fails.
    shell::vCfg_Impressora_PRN = Temporaria() + "/sem-pasta/prn";
    Orcamento_NaImpressora(prn, o, cupom, perguntas);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_NE(gravador.Ultima().texto.find("Erro ao abrir a impressora"), std::string::npos) << gravador.Ultima().texto;
}

TEST_F(OrcamentoMatricial, ItensDoCupomPorDescricaoComCodigoVarianteETresDecimais)
{
    // Added last but listed first, since the items are ordered by description and not by coupon
    // position.
    cupom.push_back(Linha("00004001", "ARROZ", "0,12345", "2"));
    const std::vector<TOrcamentoItem> itens = OrcamentoItens_DoCupom(cupom);
    ASSERT_EQ(itens.size(), 4u);
    EXPECT_EQ(itens[0].descricao, "ARROZ");
    EXPECT_DOUBLE_EQ(itens[0].qtdade, 0.123);
    // The total comes from the quantity already brought to three decimals: 0,123 x 2 = 0,246. The
    // price is the coupon's own, as this call receives no query.
    EXPECT_EQ(itens[0].total, M("0,246"));
    // The coupon code 00001001 is split into the product 00001 and the variant 001.
    EXPECT_EQ(itens[2].codigo + "/" + itens[2].numero, "00001/001");
    // The coupon line has 40 characters, the 35 of the constant and " AZUL"; the item keeps the
    // first 35.
    EXPECT_EQ(itens[3].descricao, cLapis35);
}

TEST(RetornaValorCondicao, PelaPosicaoDaCondicaoSoComATelaDeEncomendas)
{
    const std::vector<Currency> totais{M("10"), M("11"), M("12,5")};
    // The position counts from 1, as a dataset's record number does: 3 picks the third total,
    // 12,5. Positions outside 1 to 3 answer zero instead of reading outside the list.
    const struct { bool aberta; int recno; const char* valor; } casos[] = {
        {true, 1, "10"}, {true, 3, "12,5"},
        {false, 2, "0"},  // the orders screen closed
        {true, 0, "0"}, {true, 4, "0"},  // no row, or beyond the totals
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recno);
        EXPECT_EQ(RetornaValorCondicao(c.aberta, totais, c.recno), M(c.valor));
    }
}

class Operacoes : public ComOsMestres {
protected:
    // Each row comes back as one text, its columns joined by "|".
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    // Four orders with access code A; closing one turns the code into F.
    void Pedidos()
    {
        for (const char* p : {"0000000001", "0000000002", "0000000003", "0000000004"})
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('") + p +
                             "', 'O', '01', 'A')");
    }
    std::vector<std::string> Acessos() { return Linhas("select PEDIDO, CODACES from PEDI01 order by PEDIDO"); }
};

TEST_F(Operacoes, FecharEncomendaFechaOsPedidosCarregados)
{
    Pedidos();
    // An empty list is a success and changes nothing: orders 2 and 4 are still A in the check
    // below.
    EXPECT_TRUE(FecharEncomenda(shell::DMMaster->IBServer, {}));
    EXPECT_TRUE(FecharEncomenda(shell::DMMaster->IBServer, {"0000000003", "0000000001"}));
    EXPECT_EQ(Acessos(), (std::vector<std::string>{"0000000001|F", "0000000002|A", "0000000003|F", "0000000004|A"}));
}

TEST_F(Operacoes, FecharEncomendaQueFalhaNumPedidoNaoFechaNenhumEDiz)
{
    Pedidos();
    // The exception is created first because the trigger names it.
    mestre->EscreverEsquema("create exception E_TESTE_PEDI01 'pedido travado'");
    // Only the second of the three orders is refused. The first and the third staying A shows that
    // no update outlives the failure.
    mestre->EscreverEsquema("create trigger T_TESTE_PEDI01 for PEDI01 before update as begin "
                            "if (new.PEDIDO = '0000000002') then exception E_TESTE_PEDI01; end");
    EXPECT_FALSE(FecharEncomenda(shell::DMMaster->IBServer, {"0000000001", "0000000002", "0000000003"}));
    EXPECT_EQ(Acessos(), (std::vector<std::string>{"0000000001|A", "0000000002|A", "0000000003|A", "0000000004|A"}));
    ASSERT_EQ(gravador.Textos().size(), 1u);
    // The operator sees the database's own text, not just a general failure.
    EXPECT_NE(gravador.Textos()[0].find("pedido travado"), std::string::npos) << gravador.Textos()[0];
}

TEST_F(Operacoes, ControlaValidadeTiraDosLotesMaisAntigosPrimeiro)
{
    // Stocks are listed by expiry date: 5, 10 and 4 before each draw. For 7 the January batch
    // gives 5 and the February one 2, leaving 0, 8 and 4.
    const struct { double qtde; std::vector<std::string> lotes; } casos[] = {
        {7, {"0.0000", "8.0000", "4.0000"}},   // the first batch emptied, the rest from the second
        {5, {"0.0000", "10.0000", "4.0000"}},  // exactly the first batch: the next ones untouched
        {2.5, {"2.5000", "10.0000", "4.0000"}},
        {30, {"0.0000", "0.0000", "0.0000"}},  // more than all batches
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.qtde);
        // Each case starts from fresh batches, otherwise the previous draw would carry over.
        mestre->Escrever("delete from VALIDADE");
        // The batches are inserted out of date order, so taking them as stored would empty the
        // wrong one first.
        mestre->Escrever("insert into VALIDADE (CODPROD, DT_VALIDADE, ESTOQUE) values ('00001', '2026-03-10', 4)");
        mestre->Escrever("insert into VALIDADE (CODPROD, DT_VALIDADE, ESTOQUE) values ('00001', '2026-01-10', 5)");
        mestre->Escrever("insert into VALIDADE (CODPROD, DT_VALIDADE, ESTOQUE) values ('00001', '2026-02-10', 10)");
        // This batch expires before all the others but belongs to another product; a draw that
        // ignored the product would take from it first.
        mestre->Escrever("insert into VALIDADE (CODPROD, DT_VALIDADE, ESTOQUE) values ('00002', '2026-01-01', 9)");
        // The answer is true even for 30 against a stock of 19: the batches stop at zero and the
        // 11 left over are not reported.
        EXPECT_TRUE(ControlaValidade(shell::DMMaster->IBServer, "00001", c.qtde));
        EXPECT_EQ(Linhas("select cast(ESTOQUE as varchar(20)) from VALIDADE where CODPROD = '00001' "
                         "order by DT_VALIDADE"),
                  c.lotes);
        EXPECT_EQ(Linhas("select cast(ESTOQUE as varchar(20)) from VALIDADE where CODPROD = '00002'"),
                  std::vector<std::string>{"9.0000"});
    }
}

TEST_F(Operacoes, TemChequeDevolvidoSoComChequeEmAberto)
{
    // Both cheques have a return date; only the payment date tells the settled one from the open
    // one.
    mestre->Escrever("insert into CHEQ01 (CODCLIE, VL_DEVI, DTA_VOLTOU, DTA_PAGTO) values ('000007', 50, '2026-01-05', "
                     "'2026-01-20')");
    mestre->Escrever("insert into CHEQ01 (CODCLIE, VL_DEVI, DTA_VOLTOU) values ('000008', 80, '2026-02-05')");
    std::unique_ptr<TIBCQuery> q;
    ASSERT_TRUE(core::Sql_QueryCriar(shell::DMMaster->IBServer, q));
    EXPECT_FALSE(TemChequeDevolvido(*q, "000007"));  // paid
    EXPECT_TRUE(TemChequeDevolvido(*q, "000008"));
    // A customer without any cheque is not blocked.
    EXPECT_FALSE(TemChequeDevolvido(*q, "000009"));
    // Through a connection the open cheque is told; a paid one tells nothing.
    core::TPerguntasCaixas perguntas;
    // This overload takes the connection and the message boxes, and differs from the one above by
    // telling the operator what it found.
    EXPECT_FALSE(TemChequeDevolvido(shell::DMMaster->IBServer, "000007", perguntas));
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_TRUE(TemChequeDevolvido(shell::DMMaster->IBServer, "000008", perguntas));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Atenção - Cliente com cheque devolvido - Venda Bloqueada !");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class FecharEncomendaNoServidor : public testing::Test {
protected:
    void SetUp() override
    {
        banco = BancoDeTeste::NoServidor();
        // A skip in SetUp also keeps the test body from running, so the body can use the database
        // and the environment variable without testing them again.
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        for (const char* p : {"0000000001", "0000000002"})
            banco->Conexao().ExecSQL(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('") + p +
                                     "', 'O', '01', 'A')");
    }
    // Reads through the database's own connection, not the one behind the proxy, so it still
    // answers after the proxy has cut the other.
    std::string Fechados()
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from PEDI01 where CODACES = 'F'");
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
};

TEST_F(FecharEncomendaNoServidor, CommitSemRespostaResolvidoPelaLeituraDosPedidos)
{
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    // The cut waits until both orders read as closed, which is after the commit took effect but
    // before its answer gets back to the caller.
    proxy.CortarQuandoSalvo([this] { return Fechados() == "2"; });
    // The connection error alone cannot tell whether the commit landed; true is right here because
    // both orders are stored as closed.
    EXPECT_TRUE(FecharEncomenda(c, {"0000000001", "0000000002"}));  // landed: answered closed
    // Proves the answer was really lost: without a cut the closing would succeed the ordinary way
    // and the test would show nothing.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(Fechados(), "2");
    c.Disconnect();
}

} // namespace uFecharVendaOrcamento_teste
