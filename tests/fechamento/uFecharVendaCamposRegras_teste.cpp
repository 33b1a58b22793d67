// The closing's technician lookup, the quick registration's argument and the payment document changed on a stored
// order, over a real database.
#include "fechamento/uFecharVendaCamposRegras.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/ProxyDeTeste.h"
#include "plataforma/vcl/Controls.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaCamposRegras_teste {

// Gives the first column of the first row as text, so a count or several columns joined with ||
// can be compared in a single expectation.
std::string Ler(TIBCConnection& c, const std::string& sql)
{
    TIBCQuery q(c);
    q.SQL(sql);
    q.Open();
    const std::string v = q.Fields(0).AsString();
    q.Close();
    return v;
}

// An order 000100 with two installments in cash (code 1) and the documents 1 DINHEIRO and 6 PIX D'OURO.
void Pedido(TIBCConnection& c)
{
    // The doubled quote is SQL escaping: the stored description is PIX D'OURO, the text the tests
    // hand to TipoDoc_Trocar. Order 000101 starts with the same document as 000100, so a change
    // that ignores the order number would show in it.
    for (const char* sql : {
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('6', 'PIX D''OURO', 110, 'A')",
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, TPG) values ('000100', 'B', '01', '000001', '1')",
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, TPG) values ('000101', 'B', '01', '000001', '1')",
             "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('000100', '01', '1', 5)",
             "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('000100', '02', '1', 5)",
             "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('000101', '01', '1', 5)",
         })
        c.ExecSQL(sql);
}

// Puts both places that hold the document into one text, installments before the slash and the
// order after it. Order 000100 reads "1,1/1" at first and "6,6/6" once changed; a change kept in
// only one place would read "6,6/1" or "1,1/6". RDB$DATABASE has a single row, so exactly one line
// comes back.
std::string Documentos(TIBCConnection& c, const char* pedido)
{
    // The number is pasted into the SQL between quotes, so pass only plain literals without a
    // quote.
    const std::string p = std::string("'") + pedido + "'";
    return Ler(c, "select (select list(trim(TIPODOC), ',') from RECE01 where PEDIDO = " + p + ") || '/' || "
                  "(select trim(TPG) from PEDI01 where PEDIDO = " + p + ") from RDB$DATABASE");
}

TEST(FecharVendaCamposRegras, ResponsavelTecnicoSoAtivoDoTipoRT)
{
    auto banco = BancoDeTeste::Novo();
    for (const char* sql : {
             "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, TIPOVEND) values ('0005', 'DRA. LIA', 'A', "
             "'02', 'RT')",
             "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, TIPOVEND) values ('0006', 'DR. ZE', 'I', "
             "'01', 'RT')",
             "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0007', 'VENDEDORA', 'A', '01')",
         })
        banco->Conexao().ExecSQL(sql);
    // "5" and "0005" must reach the same person, so a short code is padded to four digits. 0006 is
    // inactive and 0007 is not of type RT, and both answer as not found. The last text has accents
    // and a quote: it must match nobody and not break the statement.
    const struct {
        const char *codigo, *nome;
    } casos[] = {{"5", "DRA. LIA"}, {"0005", "DRA. LIA"}, {"6", ""}, {"7", ""}, {"Ação O'Brien", ""}};
    TIBCQuery q(banco->Conexao());
    for (const auto& c : casos) {
        std::string nome;
        // The expected answer is derived from the expected name: an empty name means the lookup
        // must return false.
        EXPECT_EQ(RespTecnico_Ler(q, c.codigo, nome), *c.nome != 0) << c.codigo;
        EXPECT_EQ(nome, c.nome) << c.codigo;
    }
}

TEST(FecharVendaCamposRegras, ArgumentoDoCadastroPeloQueFoiDigitado)
{
    // The text decides the field: up to six digits are a code, padded so that "12" gives 000012.
    // Eleven digits are a CPF only when the check digits fit; with the last 5 turned into 6 the
    // same length goes on as a phone. Fourteen valid digits are a CNPJ and also ask for its check,
    // while fifteen are refused as an error. Code 1, the final consumer, is refused without the
    // error kind.
    const struct {
        const char* digitado;
        bool abrir;
        const char *campo, *argumento, *aviso;
        bool erro, cnpj;
    } casos[] = {
        {"", true, "CODCLIE", "-1", "", false, false},
        {"12", true, "CODCLIE", "000012", "", false, false},
        {"1", false, "", "", "Cliente \"000001-Consumidor Final\" não pode ser alterado!", false, false},
        {"52998224725", true, "CPF", "52998224725", "", false, false},
        {"52998224726", true, "TELE", "52998224726", "", false, false},
        {"(13)3333-4444", true, "TELE", "(13)3333-4444", "", false, false},
        {"11222333000181", true, "CNPJ", "11222333000181", "", false, true},
        {"112223330001810", false, "", "", "Campo muito grande para ser um CPF!", true, false},
        // No number at all: nothing opens, the lookup's message is told.
        {"çã ' @ ;:!", false, "", "", "Cliente não encontrado!", false, false},
    };
    for (const auto& c : casos) {
        const TFecharVendaRapidoCadastroArgumento a = Cliente_ConsultaArgumento(c.digitado, "Cliente não encontrado!");
        EXPECT_EQ(a.Abrir, c.abrir) << c.digitado;
        EXPECT_EQ(a.Campo, c.campo) << c.digitado;
        // A refused text opens nothing, so its argument is left unchecked.
        if (c.abrir)
            EXPECT_EQ(a.Argumento, c.argumento) << c.digitado;
        EXPECT_EQ(a.Aviso.Texto, c.aviso) << c.digitado;
        EXPECT_EQ(a.Aviso.Erro, c.erro) << c.digitado;
        EXPECT_EQ(a.ConferirCnpj, c.cnpj) << c.digitado;
    }
    // From the registration button there is no message: a text that is no number gets the lookup's.
    EXPECT_EQ(Cliente_ConsultaArgumento("@@@@@@@", "").Aviso.Texto, "Cliente não encontrado!");
}

TEST(FecharVendaCamposRegras, SenhaDispensadaEAutorizadaSoPeloOK)
{
    // The three lowest bits of i set the three flags, so 0 to 7 covers every combination; 5, for
    // one, sets Balanca and NaoMostraFormaPgto. Any single flag waives the password, and only 0
    // still asks for it.
    for (int i = 0; i < 8; ++i) {
        TFecharVendaTipoDocSenha s;
        s.Balanca = i & 1;
        s.PerfilZKX = i & 2;
        s.NaoMostraFormaPgto = i & 4;
        EXPECT_EQ(TipoDoc_SenhaDispensada(s), i != 0) << i;
    }
    EXPECT_TRUE(TipoDoc_SenhaAutoriza(mrOk));
    // mrYes is in the list on purpose: an affirmative answer other than mrOk must not authorize
    // either.
    for (int r : {mrCancel, mrNone, mrAbort, mrNo, mrYes, mrRetry, mrIgnore})
        EXPECT_FALSE(TipoDoc_SenhaAutoriza(r)) << r;
}

TEST(FecharVendaCamposRegras, DocumentoTrocadoNasParcelasENoPedidoOuEmNenhum)
{
    auto banco = BancoDeTeste::Novo();
    TIBCConnection& c = banco->Conexao();
    Pedido(c);
    GravadorMensagens gravador;
    // A description with a quote reaches the database bound; the other order is untouched.
    TFecharVendaTipoDocTroca t = TipoDoc_Trocar(c, "000100", "PIX D'OURO");
    EXPECT_EQ(t.Resultado, TFecharVendaTipoDocTroca::Gravado) << t.Erro;
    EXPECT_EQ(t.Codigo, "6");
    EXPECT_EQ(Documentos(c, "000100"), "6,6/6");
    EXPECT_EQ(Documentos(c, "000101"), "1/1");

    // Taken as a value, this text is the description of no document. Pasted into the SQL, its "or"
    // would hold for every row and some document would be found.
    t = TipoDoc_Trocar(c, "000101", "X' or '1'='1");
    EXPECT_EQ(t.Resultado, TFecharVendaTipoDocTroca::NaoEncontrado);
    EXPECT_EQ(Documentos(c, "000101"), "1/1");

    // The order's update refused: the installments' went back with it.
    c.ExecSQL("create exception E_TESTE 'pedido travado'");
    // From here on every update of PEDI01 in this database fails, so the successful change has to
    // be tested before it. Had the installment been kept, the state below would read "6/1".
    c.ExecSQL("create trigger T_TESTE for PEDI01 before update as begin exception E_TESTE; end");
    t = TipoDoc_Trocar(c, "000101", "PIX D'OURO");
    EXPECT_EQ(t.Resultado, TFecharVendaTipoDocTroca::Falhou);
    // rfind with position 0 matches only at the start, so this checks the prefix. The database
    // puts its own text around the exception's, which is why the rest is searched and not compared
    // whole.
    EXPECT_EQ(t.Erro.rfind("Falha gravar os dados:\r\n", 0), 0u) << t.Erro;
    EXPECT_NE(t.Erro.find("pedido travado"), std::string::npos) << t.Erro;
    EXPECT_EQ(Documentos(c, "000101"), "1/1");
}

TEST(FecharVendaCamposRegras, RespostaPerdidaDoCommitLidaDeVolta)
{
    // The pointer is null when there is no server to use, and the test is then skipped, not
    // failed.
    const std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    Pedido(banco->Conexao());
    GravadorMensagens gravador;
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    // Only this second connection goes through the proxy. The one in banco stays direct, so it can
    // still read the stored state after the cut.
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    // The condition is asked over the direct connection, which sees the new documents only once
    // they are committed. The cut therefore falls after the commit and before its answer reaches
    // c.
    proxy.CortarQuandoSalvo([&] { return Documentos(banco->Conexao(), "000100") == "6,6/6"; });
    const TFecharVendaTipoDocTroca t = TipoDoc_Trocar(c, "000100", "PIX D'OURO");
    // Without this count the test could pass with no connection ever cut, and the saved answer
    // would prove nothing.
    EXPECT_EQ(proxy.Cortes(), 1);
    // Landed: answered saved.
    EXPECT_EQ(t.Resultado, TFecharVendaTipoDocTroca::Gravado) << t.Erro;
    EXPECT_EQ(Documentos(banco->Conexao(), "000100"), "6,6/6");
    c.Disconnect();
}

} // namespace uFecharVendaCamposRegras_teste
