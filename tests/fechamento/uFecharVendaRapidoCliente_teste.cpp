/*
 * Checks the quick closing's customer side against a test database: finding a customer or seller
 * from what was typed, registering an unknown customer, and offering exchange credit or a granted
 * balance. Typed text is sorted into code, CPF, CNPJ or phone, looked up, and then accepted,
 * blocked, registered or sent to the registration screen. The database tests share rows inserted
 * once for the suite, so a test that adds or changes rows for itself undoes it through a local
 * guard object. The last test needs a real server, because it cuts the connection during a commit.
 */
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFecharVendaRapidoCredito.h"
#include "cadastros/uDMMasterClie01.h"
#include "VendaDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/ProxyDeTeste.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaRapidoCliente_teste {

using R = TFecharVendaRapidoClienteResposta;

// Holds the suite's customers and sellers and a customer data module for each test. The rows are
// shared, so their codes and values are fixed points that several tests rely on; changing one here
// changes expectations further down.
class RapidoClienteBanco : public VendaDeTeste::Venda {
protected:
    static void SetUpTestSuite()
    {
        // The base class goes first, since the inserts below run on its modelo connection.
        Venda::SetUpTestSuite();
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, TELE, CEP, BAIRRO, ENDE, CIDA, UF, FRETEPORCONTA, "
                 "OBS5) values ('000012', 'ANA D''AVILA', 'A', '52998224725', '1133334444', '11010000', 'CENTRO', "
                 "'RUA A', 'SANTOS', 'SP', 'D', '02')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, FRETEPORCONTA) values ('000013', 'INATIVO', 'I', "
                 "'11144477735', 'D')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000014', 'BLOQ', 'X', 'D')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0007', 'BIA', 2, "
                 "'A', '01')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0008', 'CAIO', 2, "
                 "'A', '02')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0009', 'DITO', 2, "
                 "'I', '01')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND, TIPOVEND) values ('0010', "
                 "'EVA', 2, 'A', '01', 'I')",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        Venda::SetUp();
        // Built with no owner, so the unique_ptr alone frees it.
        clie01 = std::make_unique<cadastros::TDMMasterClie01>(nullptr);
    }
    void TearDown() override
    {
        // Released before the base class tears down, the reverse of the order in SetUp.
        clie01.reset();
        Venda::TearDown();
    }
    TFecharVendaClienteRegras Regras()
    {
        // Starts from automatic registration switched on. The city and state values are those
        // written into a newly registered customer, and the registration test reads them back from
        // the table.
        TFecharVendaClienteRegras r;
        r.CpfComoClienteAuto = true;
        r.CodCida = "3548500";
        r.CodUf = "35";
        r.Cidade = "SANTOS";
        r.UF = "SP";
        return r;
    }
    R Localizar(const std::string& texto, const TFecharVendaClienteRegras& r)
    {
        // The code source is passed as a callable, so no generator value is drawn by this helper
        // itself; the lookup decides when it needs one.
        return RapidoCliente_Localizar(Venda_(), texto, r, [this] { return clie01->genClie01_Inc(); });
    }
    std::unique_ptr<cadastros::TDMMasterClie01> clie01;
};

TEST_F(RapidoClienteBanco, CodigoCpfTelefoneEBloqueios)
{
    TFecharVendaClienteRegras semCadastro = Regras();
    // With automatic registration off, an unknown CPF must lead to the registration screen and
    // leave the table as it was.
    semCadastro.CpfComoClienteAuto = false;
    const struct {
        const char* digitado;
        R::TResultado res;
        const char *codigo, *aviso, *mensagemCadastro;
        bool limparCodigo, cadastro;
    } casos[] = {
        {"12", R::Aceito, "000012", "", "", false, false},
        {"52998224725", R::Aceito, "000012", "", "", false, false},
        {"(11) 3333-4444", R::Aceito, "000012", "", "", false, false},
        {"11144477735", R::Bloqueado, "", "Cliente Inativo - Venda bloqueada !!!", "", true, false},
        {"14", R::Bloqueado, "", "Cliente não encontrado - Venda bloqueada !!!", "", true, false},
        {"99", R::NaoEncontrado, "", "Código do cliente não encontrado!", "", true, false},
        // A CNPJ opens the quick registration without a message; a CPF or phone with one.
        {"11222333000181", R::NaoEncontrado, "", "", "", false, true},
        {"39053344705", R::NaoEncontrado, "", "", "Cliente não encontrado!", false, true},
        {"1' or '1'='1", R::NaoEncontrado, "", "", "", false, true},  // a phone of 12 characters
        {"11222333000182", R::NaoEncontrado, "", "", "", false, true},  // a wrong CNPJ: nobody's phone either
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // "12" is padded to 000012, and "(11) 3333-4444" is matched as 1133334444, the stored
        // TELE. Codes 14 and 99 both end without a customer but differ: 14 exists and is blocked,
        // while 99 has no row at all.
        const R r = Localizar(c.digitado, semCadastro);
        EXPECT_EQ(r.Resultado, c.res);
        EXPECT_EQ(r.Cliente.CodClie, c.codigo);
        EXPECT_EQ(r.Aviso.Texto, c.aviso);
        EXPECT_EQ(r.MensagemCadastro, c.mensagemCadastro);
        EXPECT_EQ(r.LimparCodigo, c.limparCodigo);
        // Clearing the typed code and opening the registration never go together in these rows:
        // the screen needs the typed number to register it.
        EXPECT_EQ(r.AbrirCadastro, c.cadastro);
    }
    const R ana = Localizar("12", semCadastro);
    EXPECT_EQ(ana.Cliente.Nome, "ANA D'AVILA");
    EXPECT_EQ(ana.Cliente.Condicao, "02");
    // This profile opens the registration for the same unknown CPF without the message.
    semCadastro.PerfilJX = true;
    EXPECT_EQ(Localizar("39053344705", semCadastro).MensagemCadastro, "");
    // Three customers come from the suite's inserts and one was there already, so none of the
    // lookups added a row.
    EXPECT_EQ(Ler("select count(*) from CLIE01"), "4");
}

TEST_F(RapidoClienteBanco, CadastroAutomaticoPeloGeradorComoCpfOuTelefone)
{
    // A valid CPF becomes the customer's CPF and name; an invalid 11-digit number only the WQY profile registers,
    // as its phone; an unknown phone of another profile opens the quick registration.
    TFecharVendaClienteRegras wqy = Regras();
    wqy.PerfilWQY = true;
    const struct {
        const char* numero;
        bool perfilWQY;
        R::TResultado res;
        const char* coluna;
    } casos[] = {
        {"39053344705", false, R::Aceito, "CPF"},
        {"12345678901", false, R::NaoEncontrado, ""},
        {"12345678901", true, R::Aceito, "TELE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero + std::string(c.perfilWQY ? " WQY" : ""));
        // gen_id with a step of 0 reads the generator without advancing it, so the expected code
        // can be worked out as this value plus 1.
        const std::string antes = Ler("select gen_id(GEN_CLIE01, 0) from RDB$DATABASE");
        const R r = Localizar(c.numero, c.perfilWQY ? wqy : Regras());
        // An ASSERT, because the checks below use the customer code, which has no meaning when the
        // result differs.
        ASSERT_EQ(r.Resultado, c.res);
        if (c.res != R::Aceito) {
            EXPECT_EQ(r.MensagemCadastro, "Cliente não encontrado!");
            continue;
        }
        EXPECT_TRUE(r.PrimeiraCompra);
        // The code is the generator's next value, not the greatest code plus one.
        EXPECT_EQ(r.Cliente.CodClie, cadastros::Clie01_CodigoNovo(std::stoll(antes) + 1, false, ""));
        // One string compares the whole row at once. The CPF or phone column is wrapped in
        // coalesce because a null operand makes an SQL concatenation null; the other columns are
        // left bare, so a null in one of them fails the comparison. The name is the typed number
        // itself.
        EXPECT_EQ(Ler("select NOME || '|' || coalesce(" + std::string(c.coluna) +
                      ", '') || '|' || CIDA || '|' || UF || '|' || COD_CIDA || '|' || COD_UF || '|' || CODAREA || "
                      "'|' || FRETEPORCONTA || '|' || TPCLIENT || '|' || TPFARMAC || '|' || CODGCLI || '|' || SIGLA "
                      "from CLIE01 where CODCLIE = '" + r.Cliente.CodClie + "'"),
                  std::string(c.numero) + "|" + c.numero + "|SANTOS|SP|3548500|35|001|E|S|N|001|A");
    }
    // Typed again, the registered customer is found, not registered twice.
    EXPECT_EQ(Localizar("39053344705", Regras()).PrimeiraCompra, false);
    // The earlier loop registered this CPF and the second lookup found it, hence one row.
    EXPECT_EQ(Ler("select count(*) from CLIE01 where CPF = '39053344705'"), "1");
}

TEST_F(RapidoClienteBanco, CadastroQueFalhaNaoDeixaNada)
{
    TFecharVendaClienteRegras r = Regras();
    // A city code too long to be stored makes the registration fail, which is the way to reach
    // CadastroFalhou with a valid CPF.
    r.CodCida = "CIDADE-LONGA-DEMAIS";
    const R resp = Localizar("86288366757", r);
    EXPECT_EQ(resp.Resultado, R::CadastroFalhou);
    EXPECT_EQ(resp.Aviso.Texto, "Cliente não encontrado!");
    // The failure must leave no partial customer behind, or the next lookup of this CPF would find
    // it.
    EXPECT_EQ(Ler("select count(*) from CLIE01 where CPF = '86288366757'"), "0");
    // Without a code drawn nothing is inserted either.
    const R semCodigo = RapidoCliente_Localizar(Venda_(), "86288366757", Regras(), {});
    // The empty callable stands for having no code source. It is answered as a failed
    // registration, not with an exception from calling it.
    EXPECT_EQ(semCodigo.Resultado, R::CadastroFalhou);
    EXPECT_EQ(Ler("select count(*) from CLIE01 where CPF = '86288366757'"), "0");
}

TEST_F(RapidoClienteBanco, VendedorAtivoDaLoja)
{
    const struct {
        const char* codigo;
        bool qualquerFilial, achou;
        const char* nome;
    } casos[] = {
        {"7", false, true, "BIA"},        // looked up as 0007
        {"8", false, false, ""},          // of store 02
        {"8", true, true, "CAIO"},        // any store's seller works here
        {"9", true, false, ""},           // inactive
        {"10", true, false, ""},          // an instructor, not a salesperson
        {"7' or '1'='1", true, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Declared inside the loop, so a name found for one row cannot pass for the result of the
        // next.
        std::string nome;
        Currency comissao;
        // The store is 01 throughout. Code 8 is refused for its store alone and is found once any
        // store is allowed; 9 and 10 stay refused even then. The text with quotes is taken as a
        // value to look for and matches nobody.
        EXPECT_EQ(RapidoVendedor_Ler(shell::DMMaster->Consulta, c.codigo, "01", c.qualquerFilial, nome, comissao),
                  c.achou);
        EXPECT_EQ(nome, c.nome);
    }
}

TEST_F(RapidoClienteBanco, SqlLocalizarPelaColunaDoQueFoiDigitado)
{
    // A CNPJ is read in CGC, a CPF in CPF, a phone in any of the three; the lookup itself refuses nobody.
    modelo->Conexao().ExecSQL("insert into CLIE01 (CODCLIE, NOME, SIGLA, CGC, TELE3, FRETEPORCONTA) values "
                              "('000015', 'LOJA X', 'A', '11222333000181', '1322223333', 'D')");
    // Deletes the extra customer however the test is left, also after a failed assertion or an
    // exception. Another test counts the rows of CLIE01 and would be off by one if it stayed.
    struct Apagar {
        TIBCConnection& c;
        ~Apagar() { c.ExecSQL("delete from CLIE01 where CODCLIE = '000015'"); }
    } apagar{modelo->Conexao()};
    const struct {
        const char *digitado, *codigo;
    } casos[] = {
        {"15", "000015"},
        {"11222333000181", "000015"},
        {"(13) 2222-3333", "000015"},
        {"52998224725", "000012"},
        {"11144477735", "000013"},
        {"11222333000182", ""},  // no valid CNPJ, and longer than any phone
        {"", ""},
    };
    // One query serves all the rows, so each lookup has to set up its own text and parameters from
    // scratch.
    TIBCQuery q(modelo->Conexao());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const bool achou = Clie01_SqlLocalizar(q, c.digitado);
        // An empty expected code means that nothing should be found.
        EXPECT_EQ(achou, *c.codigo != 0);
        // The field is read only after a hit, as there is no current record otherwise.
        EXPECT_EQ(achou ? q.FieldByName("CODCLIE").AsString() : std::string(), c.codigo);
        // Closed before the next row puts another lookup on the same query.
        q.Close();
    }
}

// Answers every question with its one answer and keeps the texts asked.
class PerguntasGravadas final : public core::TPerguntas {
public:
    // Given to Confirmacao and ConfirmacaoBase only; the other methods do not look at it.
    bool resposta = true;
    // Kept apart so that a test can tell a question put to the user from a plain notice. Warnings
    // and errors go into neither list.
    std::vector<std::string> perguntas, avisos;
    void Informacao(const std::string& t, core::TCaixa) override { avisos.push_back(t); }
    void Advertencia(const std::string&, core::TCaixa) override {}
    void Erro(const std::string&, core::TCaixa) override {}
    // The comma operator records the text first and then yields the answer.
    bool Confirmacao(const std::string& t, core::TCaixa) override { return perguntas.push_back(t), resposta; }
    bool ConfirmacaoBase(const std::string& t, bool, bool, core::TCaixa) override
    {
        return perguntas.push_back(t), resposta;
    }
    // Agrees whatever resposta holds and leaves no trace, so a test cannot count these.
    bool ConfirmacaoImpresso(const std::string&, core::TCaixa) override { return true; }
    core::TMyButtons Personalizada(core::TDovrMsgDlgType, const std::string&, core::TMyButtons padrao,
                                   const core::TDynamicMyButtons&, const core::TDynamicStringArray&,
                                   core::TCaixa) override
    {
        // Answers with the default buttons it was offered and records nothing.
        return padrao;
    }
};

TEST_F(RapidoClienteBanco, CreditoDeTrocaOferecidoUmaVezELimitadoAoLiquido)
{
    modelo->Conexao().ExecSQL("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100961', '5', '01', "
                              "'000012')");
    // The balance is text in a detail row of the order, with a point as decimal separator. It
    // belongs to customer 000012 through the order's CODFORN.
    modelo->Conexao().ExecSQL("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100961', 'TROCA', "
                              "'CREDITODISPONIVEL', '80.00')");
    // Removes the detail row and then its order, in reverse of the inserts, on every way out of
    // the test. Left behind, the 80 would be offered to this customer in later tests.
    struct Apagar {
        TIBCConnection& c;
        ~Apagar()
        {
            c.ExecSQL("delete from PEDI01_CPL where PEDIDO = '0100961'");
            c.ExecSQL("delete from PEDI01 where PEDIDO = '0100961'");
        }
    } apagar{modelo->Conexao()};
    const struct {
        const char *cliente, *anterior, *liquido;
        bool resposta, lido, perguntou, aceito;
        const char* aplicado;
    } casos[] = {
        {"000012", "0", "50", true, true, true, true, "50"},
        {"000012", "0", "100", false, true, true, false, "80"},
        {"000012", "80", "50", false, true, false, true, "50"},  // the balance offered before: not asked again
        {"", "0", "50", true, false, false, true, "0"},          // no customer, no balance of everyone
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cliente) + " " + c.anterior + " " + c.liquido);
        PerguntasGravadas p;
        p.resposta = c.resposta;
        TIBCQuery q(modelo->Conexao());
        // The applied part is the smaller of balance and net value: a net of 50 takes 50 of the
        // 80, and a net of 100 takes all 80.
        const TFecharVendaRapidoTrocaResultado r =
            RapidoCreditoTroca_Oferecer(q, {c.cliente, M(c.anterior), Currency(), M(c.liquido)}, p);
        EXPECT_EQ(r.Lido, c.lido);
        // The maximum is the whole balance, not the part this sale can use; it stays zero when no
        // balance was read.
        EXPECT_EQ(r.Maximo, c.lido ? M("80") : Currency());
        // In the refused case the amount is still 80, so a caller has to look at Aceito before
        // using it.
        EXPECT_EQ(r.Aplicado, M(c.aplicado));
        EXPECT_EQ(p.perguntas.size(), c.perguntou ? 1u : 0u);
        // Without a question the result counts as accepted: there was nothing to refuse.
        EXPECT_EQ(r.Aceito, c.aceito);
    }
}

TEST_F(RapidoClienteBanco, VlConcedidoDecididoSoQuandoOSaldoMuda)
{
    modelo->Conexao().ExecSQL("update CLIE01 set VLCONCEDIDO = 120 where CODCLIE = '000012'");
    // Puts the column back to null, so the shared customer has no granted balance in other tests.
    struct Voltar {
        TIBCConnection& c;
        ~Voltar() { c.ExecSQL("update CLIE01 set VLCONCEDIDO = null where CODCLIE = '000012'"); }
    } voltar{modelo->Conexao()};
    const struct {
        const char *cliente, *anterior;
        bool lido, decidido;
        const char* aviso;
    } casos[] = {
        {"000012", "0", true, true, "O cliente possui \"R$ 120,00\" em Vl. concedido (Permuta)."},
        {"000012", "120", true, false, ""},  // the balance offered before: the screen is not read again
        {"000013", "0", false, false, ""},
        {"", "0", false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cliente) + " " + c.anterior);
        PerguntasGravadas p;
        int lidas = 0;
        TIBCQuery q(modelo->Conexao());
        // The balance read, 120, is compared with the one offered before. From 0 it is new, so the
        // notice is shown and the screen's entry is read; from 120 it is unchanged, so it counts
        // as read but nothing is decided again.
        const TFecharVendaRapidoVlConcedido r = RapidoVlConcedido_Oferecer(
            q, {c.cliente, M(c.anterior), Currency(), M("500")},
            [&lidas] {
                // Counts how often the screen is consulted. The value-initialised entry stands for
                // a user who typed nothing.
                ++lidas;
                return TFecharVendaVlConcedidoEntrada{};
            },
            p);
        EXPECT_EQ(r.Lido, c.lido);
        EXPECT_EQ(r.Decidido, c.decidido);
        // Exactly one reading per decision: a second one could pick up a different entry from the
        // screen.
        EXPECT_EQ(lidas, c.decidido ? 1 : 0);
        EXPECT_EQ(r.Aplicado, Currency());  // the applied part stays as typed, never above the balance
        EXPECT_EQ(p.avisos, *c.aviso ? std::vector<std::string>{c.aviso} : std::vector<std::string>{});
        // A granted balance is announced but not asked about, unlike the exchange credit.
        EXPECT_TRUE(p.perguntas.empty());
    }
}

TEST(RapidoCliente_CadastroArgumento, CampoPeloTamanhoEConsumidorFinal)
{
    const struct {
        const char* digitado;
        bool abrir;
        const char *campo, *argumento, *aviso;
        bool conferirCnpj, erro;
    } casos[] = {
        {"", true, "CODCLIE", "-1", "", false, false},
        {"12", true, "CODCLIE", "000012", "", false, false},
        {"1", false, "", "000001", "Cliente \"000001-Consumidor Final\" não pode ser alterado!", false, false},
        {"52998224725", true, "CPF", "52998224725", "", false, false},
        {"1133334444", true, "TELE", "1133334444", "", false, false},
        {"11222333000181", true, "CNPJ", "11222333000181", "", true, false},
        {"112223330001812", false, "", "112223330001812", "Campo muito grande para ser um CPF!", false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The length picks the field: two digits are padded to a six-digit code, 10 are a phone,
        // 11 a CPF and 14 a CNPJ, while 15 are refused. Empty input still opens the registration,
        // with -1 as the code.
        const TFecharVendaRapidoCadastroArgumento a = RapidoCliente_CadastroArgumento(c.digitado);
        EXPECT_EQ(a.Abrir, c.abrir);
        EXPECT_EQ(a.Campo, c.campo);
        // The argument is filled in even when the registration does not open, as with 000001.
        EXPECT_EQ(a.Argumento, c.argumento);
        EXPECT_EQ(a.Aviso.Texto, c.aviso);
        // Set for the 14-digit number alone; a CPF of 11 digits opens without this request.
        EXPECT_EQ(a.ConferirCnpj, c.conferirCnpj);
        // Both refusals carry a text, but only the number that is too long is marked as an error.
        EXPECT_EQ(a.Aviso.Erro, c.erro);
    }
}

TEST(RapidoCrediario_PodeVender, SoOCrediarioExigeOCadastroCompleto)
{
    const struct {
        bool completo;
        int tpDoc;
        bool pode;
    } casos[] = {{false, 13, false}, {false, 1, true}, {false, 11, true}, {true, 13, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tpDoc) + (c.completo ? " completo" : ""));
        TFecharVendaAviso a;
        // Only document kind 13 with an incomplete registration is refused; kinds 1 and 11 pass
        // with the same gaps.
        EXPECT_EQ(RapidoCrediario_PodeVender(c.completo, "* Telefone não preenchido", c.tpDoc, a), c.pode);
        // The notice is filled exactly when the sale is refused, so its truth value can stand for
        // the refusal.
        EXPECT_EQ(bool(a), !c.pode);
    }
    TFecharVendaAviso a;
    // The list of missing fields goes unchanged into the message, between the heading and the
    // closing advice.
    RapidoCrediario_PodeVender(false, "* RG não preenchido,\r\n* Telefone não preenchido", 13, a);
    EXPECT_EQ(a.Texto, "Não é possível vender no crediário para esse cliente:\r\n\r\n* RG não preenchido,\r\n"
                       "* Telefone não preenchido\r\n\r\nVerifique o cadastro do cliente!");
    EXPECT_EQ(a.Caixa.Largura, 500);
}

TEST(RapidoCreditoTroca_Oferta, PerguntaSoParaSaldoNovoComValorAplicavel)
{
    const struct {
        const char *disponivel, *anterior, *aplicado;
        bool pergunta;
        bool podendo;
    } casos[] = {
        {"80", "0", "50", true, true},    // the sale takes 50 of 80
        {"80", "0", "80", true, false},   // all of it
        {"80", "80", "50", false, false}, // offered already
        {"80", "0", "0", false, false},   // nothing applicable
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.disponivel) + "/" + c.anterior + "/" + c.aplicado);
        // The question needs a balance that differs from the one offered before and an amount
        // above zero to apply.
        const TFecharVendaRapidoTrocaOferta o = RapidoCreditoTroca_Oferta(M(c.disponivel), M(c.anterior), M(c.aplicado));
        EXPECT_EQ(o.Perguntar, c.pergunta);
        // The extra clause appears only when part of the balance would be left: 50 of 80 names the
        // 50, while 80 of 80 needs no such detail.
        EXPECT_EQ(o.Pergunta.find("podendo aplicar \"R$ 50,00\" nessa venda,") != std::string::npos, c.podendo);
    }
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

TEST(RapidoClienteNoServidor, CadastroComCommitSemRespostaLidoDeVolta)
{
    const std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    GravadorMensagens gravador;
    // Counts over the test database's own connection, which does not pass through the proxy and
    // therefore still works after the cut. It also sees only what has been committed.
    const auto cadastrados = [&] {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from CLIE01 where CPF = '39053344705'");
        q.Open();
        return q.Fields(0).AsString();
    };
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // Only this connection runs through the proxy, so only the registration loses its answer.
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction tr(c);
    // The cut comes once the row is visible from outside, that is, after the server has committed
    // but before the client hears of it.
    proxy.CortarQuandoSalvo([&] { return cadastrados() != "0"; });
    TFecharVendaClienteRegras r;
    r.CpfComoClienteAuto = true;
    r.Cidade = "SANTOS";
    r.UF = "SP";
    // A fixed code in place of the generator, so the row read back can be recognised as this
    // registration.
    const R resp = RapidoCliente_Localizar(tr, "39053344705", r, [] { return std::string("000777"); });
    // Without this check the test would also pass when no connection was cut and the commit was
    // answered normally.
    EXPECT_EQ(proxy.Cortes(), 1);
    // Landed: answered registered, and only once.
    EXPECT_EQ(resp.Resultado, R::Aceito) << resp.Aviso.Texto;
    EXPECT_EQ(resp.Cliente.CodClie, "000777");
    EXPECT_EQ(cadastrados(), "1");
    c.Disconnect();
}

} // namespace uFecharVendaRapidoCliente_teste
