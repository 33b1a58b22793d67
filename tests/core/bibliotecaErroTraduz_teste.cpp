/*
 * Checks that Erro_Traduzir turns raw database, system and application error texts into the exact
 * Portuguese sentences a user reads. Texts come from three sources: status vectors rendered by the
 * Firebird client library, literal strings, and real failures provoked on a test database or on
 * damaged files. Tables pair an input with its expected sentence, and a loop runs each pair with
 * the raw text as trace. The support telephone is a global hook, so tests that need it hold a
 * TelefoneDeSuporte, and the hook has to be empty again afterwards. The in-use file case starts
 * this same program a second time as a child process.
 */
#include "core/bibliotecaErroTraduz.h"
#include "apoio/BancoDeTeste.h"
#include "plataforma/dados/fd.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <firebird/Interface.h>
#include <gtest/gtest.h>
#include <ibase.h>
#include <vector>

using core::Erro_Traduzir;

namespace {

// The support telephone the fiscal subsystem gives the translation, for as long as the object lives.
struct TelefoneDeSuporte {
    // The lambda keeps the address of this object and reads numero when the translation asks for
    // it. The member initialiser of numero has already run when this body executes, so the hook
    // never sees an unset string.
    TelefoneDeSuporte() { core::ErroTraduz_TelefoneSuporte = [this] { return numero; }; }
    // Clearing the hook stops it from pointing at a dead object, and it restores the empty state
    // that SemTelefoneDeSuporteALinhaFicaSemNumero asserts before it starts.
    ~TelefoneDeSuporte() { core::ErroTraduz_TelefoneSuporte = nullptr; }
    std::string numero = "(19) 3555-0100";
};

// The engine's own text of a failing statement, on either stack.
template <class Conexao>
std::string ErroDe(Conexao& c, const std::string& sql)
{
    // Only EDatabaseError is taken as the expected outcome. Another exception type leaves this
    // function and fails the test by itself.
    try {
        c.ExecSQL(sql);
    } catch (const EDatabaseError& e) {
        return e.what();
    }
    // Reached when the statement succeeds. ADD_FAILURE does not stop the test, so the caller goes
    // on with an empty text, and its comparison with the expected sentence fails too.
    ADD_FAILURE() << "sem erro: " << sql;
    return {};
}

// A status vector of the engine (without its end) and the text the client library gives for it, read from
// the engine's own message file.
using Status = std::vector<intptr_t>;

// Starts a cluster of the vector: the error code, then at most one text argument. The vector holds
// just the pointer as a number, so the argument must outlive every use of the vector. Literals do,
// and so do named strings that stay in scope.
Status Codigo(ISC_STATUS codigo, const char* argumento = nullptr)
{
    Status s{isc_arg_gds, codigo};
    if (argumento)
        s.insert(s.end(), {isc_arg_string, intptr_t(argumento)});
    return s;
}

// An operating system cause, such as ENOENT, is a cluster of its own with the errno value as its
// number.
Status ErroDoSistema(int numero) { return {isc_arg_unix, numero}; }

// Joins clusters in reading order, since the arguments after a code fill the placeholders of that
// code's message. Codigo(isc_network_error, "srv01") + Codigo(isc_net_connect_err) gives gds,
// code, string, pointer, gds, code. The left operand is taken by value and grown, so the caller's
// vector stays as it was.
Status operator+(Status a, const Status& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string TextoDoMotor(Status v)
{
    // The end mark goes onto this function's own copy. Without it the library would read past the
    // last element while looking for the end of the vector.
    v.push_back(isc_arg_end);
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    Firebird::IStatus* st = mestre->getStatus();
    st->setErrors(v.data());
    char texto[2048];
    mestre->getUtilInterface()->formatStatus(texto, sizeof texto, st);
    // A status object is released through dispose, not delete. The text is already in the local
    // buffer by now, and the return copies it into a std::string before the buffer goes away.
    st->dispose();
    return texto;
}

} // namespace

TEST(Erro_Traduzir, TextosDoMotorParaConexaoPerdida)
{
    const std::string naRede = ",\r\npode ter problemas com a rede/internet ou servidor.";
    // The status column is built from codes instead of copied sentences, so the translation is
    // tested against the wording of the installed client library. The expected text names the
    // server where the vector carries one, and otherwise goes straight from "servidor" to the
    // comma.
    const struct {
        Status status;
        std::string traduzido;
    } casos[] = {
        {Codigo(isc_network_error, "srv01") + Codigo(isc_net_connect_err),
         "Não foi possível acessar o servidor srv01" + naRede},
        {Codigo(isc_network_error, "192.168.0.2") + Codigo(isc_net_write_err),
         "Não foi possível acessar o servidor 192.168.0.2" + naRede},
        // a reason on a line the rule does not know: the server is the quoted name
        {Codigo(isc_network_error, "srv.loja") + Codigo(isc_net_lookup_err) + Codigo(isc_host_unknown),
         "Não foi possível acessar o servidor srv.loja" + naRede},
        {Codigo(isc_network_error, "127.0.0.1") + Codigo(isc_net_read_err) + ErroDoSistema(ECONNRESET),
         "Não foi possível acessar o servidor 127.0.0.1" + naRede},
        {Codigo(isc_connect_reject), "Conexão rejeitada pela interface remota."},
        // the server stopped in the middle of the work: the first texts name no server
        {Codigo(isc_net_write_err), "Não foi possível acessar o servidor" + naRede},
        {Codigo(isc_net_read_err), "Não foi possível acessar o servidor" + naRede},
        {Codigo(isc_lost_db_connection), "Não foi possível acessar o servidor" + naRede},
        {Codigo(isc_att_shutdown), "Não foi possível acessar o servidor" + naRede},
    };
    // Both functions get the same raw text: one must produce the sentence, the other must
    // recognise the loss from the untranslated wording.
    for (const auto& c : casos) {
        const std::string erro = TextoDoMotor(c.status);
        SCOPED_TRACE(erro);
        EXPECT_EQ(Erro_Traduzir(erro), c.traduzido);
        EXPECT_TRUE(core::ErroTraduz_EhConexaoPerdida(erro));
    }
    // The counter-example: a duplicate key is an engine error as well, but the connection is still
    // there.
    EXPECT_FALSE(core::ErroTraduz_EhConexaoPerdida(TextoDoMotor(Codigo(isc_no_dup, "PK_PROD01"))));
}

TEST(Erro_Traduzir, ArquivoDoBancoQueNaoAbre)
{
    // The vectors below keep arq.c_str() as a bare number, so this string has to stay alive and
    // unmodified until the loop has formatted them.
    const std::string arq = "/dados/loja/MERVAN.GDB";
    const std::string ajuda = "\r\nRestaure uma cópia de segurança ou informe a equipe de suporte!";
    // isc_io_error takes two texts, the operation and the file. Codigo supplies the first and a
    // plain Status supplies the second, which must come before the next code. In the isc_wrong_ods
    // row the four numbers after the file name are two versions, found 11.2 and supported 12.0.
    const struct {
        Status status;
        std::string traduzido;
    } casos[] = {
        {Codigo(isc_io_error, "open") + Status{isc_arg_string, intptr_t(arq.c_str())} + Codigo(isc_io_open_err) +
             ErroDoSistema(ENOENT),
         "O banco de dados \"" + arq + "\" não pode ser aberto:\r\no arquivo não existe.\r\n"
         "Verifique a pasta do banco na configuração da estação (\"MervanConfig\")."},
        {Codigo(isc_io_error, "open") + Status{isc_arg_string, intptr_t(arq.c_str())} + Codigo(isc_io_open_err) +
             ErroDoSistema(EACCES),
         "O banco de dados \"" + arq + "\" não pode ser aberto:\r\nsem permissão de leitura e escrita no arquivo."
         "\r\nPeça ao suporte que libere o acesso ao arquivo."},
        {Codigo(isc_no_priv, "read-write") + Status{isc_arg_string, intptr_t("database"), isc_arg_string,
                                                    intptr_t(arq.c_str())},
         "O banco de dados \"" + arq + "\" não pode ser aberto:\r\nsem permissão de escrita no arquivo.\r\n"
         "Peça ao suporte que libere a gravação do arquivo."},
        {Codigo(isc_bad_db_format, arq.c_str()),
         "O arquivo \"" + arq + "\" não é um banco de dados do sistema\r\n(ou o cabeçalho dele está danificado)." + ajuda},
        // an empty or cut file, with the engine's line of its own consistency check after it
        {Codigo(isc_io_error, "read") + Status{isc_arg_string, intptr_t(arq.c_str())} +
             Codigo(isc_random, "File size is less than expected") + Codigo(isc_bug_check, "Can't actualize backup state"),
         "O arquivo \"" + arq + "\" está vazio ou incompleto:\r\nnão é um banco de dados do sistema." + ajuda},
        {Codigo(isc_io_error, "lock") + Status{isc_arg_string, intptr_t(arq.c_str())} + Codigo(isc_already_opened),
         "O banco de dados \"" + arq + "\" está em uso por outro programa —\r\nfeche-o ou use o servidor."},
        {Codigo(isc_wrong_ods, arq.c_str()) + Status{isc_arg_number, 11, isc_arg_number, 2, isc_arg_number, 12,
                                                      isc_arg_number, 0},
         "O banco de dados \"" + arq + "\" foi criado por outra versão do Firebird:\r\neste programa não o abre.\r\n"
         "Informe a equipe de suporte!"},
    };
    for (const auto& c : casos) {
        const std::string erro = TextoDoMotor(c.status);
        SCOPED_TRACE(erro);
        EXPECT_EQ(Erro_Traduzir(erro), c.traduzido);
        // A file that cannot be opened must stay apart from a lost connection, even when the cause
        // is an I/O error.
        EXPECT_FALSE(core::ErroTraduz_EhConexaoPerdida(erro));
    }
    // A text that names no file still says what is wrong.
    EXPECT_EQ(Erro_Traduzir("Database already opened with engine instance, incompatible with current"),
              "O banco de dados está em uso por outro programa —\r\nfeche-o ou use o servidor.");
}

TEST(Erro_Traduzir, TextosDaPropriaAplicacao)
{
    // Has to live until the loop below ends, because the expected text of the -206 case finishes
    // with this number.
    TelefoneDeSuporte suporte;
    const std::string tel = suporte.numero;
    // The literals mix \r, \n and \r\n as line ends, and the translation has to accept them all.
    // Several sentences are built from parts of the input: "expected length 2, actual 8" becomes
    // "até 2 caracteres, informado 8", and "1 to 99" becomes the two quoted limits. The last two
    // rows fix the fallback, where an unknown text comes back unchanged and an empty one stays
    // empty.
    const struct {
        const char* erro;
        std::string traduzido;
    } casos[] = {
        // lost connection on the second stack: prefix, quotes, second line and final stops gone
        {"[FireDAC][Phys][FB]Unable to complete network request to host \"srv01\".\r\nFailed to establish a connection.",
         "Não foi possível acessar o servidor srv01,\r\npode ter problemas com a rede/internet ou servidor."},
        {"Unable to complete network request to host \"srv02\".\rError writing data to the connection..",
         "Não foi possível acessar o servidor srv02,\r\npode ter problemas com a rede/internet ou servidor."},
        {"connection rejected by remote interface", "Conexão rejeitada pela interface remota."},
        // a login the server broke off as it shut down
        {"Error occurred during login, please check server firebird.log for details",
         "Não foi possível acessar o servidor,\r\npode ter problemas com a rede/internet ou servidor."},
        // a trigger's message keeps only its sentence
        {"\rexception 7\rEXCLUIR_PRODUTO\rProduto possui movimentação e não pode ser excluído!",
         "Produto possui movimentação e não pode ser excluído!"},
        // exception 1 is not the marker of exception 13
        {"exception 13\nVIOLACAO_PK\nRegistro já cadastrado!", "Registro já cadastrado!"},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_PROD01\" on table \"PROD01\"",
         "Já existe \"Produto\" cadastrado com esse \"Código do Produto\"!"},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_XYZ\" on table \"xyz\"",
         "Já existe \"xyz\" cadastrado com esse \"PK_XYZ\"!"},
        {"Field 'PRECO' must have a value", "O campo 'PRECO' deverá ser preenchido."},
        {"'25:61' is not a valid time", "'25:61' não é uma hora válida."},
        {"'31/02/2026' is not a valid date", "'31/02/2026' não é uma data válida."},
        {"'x' is not a valid date and time", "'x' não é um valor válido."},
        {"'abc' is not a valid integer value", "'abc' não válido como valor inteiro "},
        {"'1,2,3' is not a valid floating point value for field 'PRECO'",
         "\"1,2,3\" não é um valor de número real válido para o campo \"PRECO\""},
        {"200 is not a valid value for field 'QTD'. The allowed range is 1 to 99",
         "\"200\" não é válido para o campo 'QTD'. \r\n\r\nValores  válido é de \"1\" até \"99\"."},
        {"Dynamic SQL Error\rSQL error code = -206\rColumn unknown\rFOO\rAt line 1, column 8",
         "Houve um erro(-206) em uma consulta,\r\no campo \"FOO\" não foi encontrado,\r\nlinha 1, coluna 8\r\n\r\n"
         "Informe equipe técnica\r\nTelefone: " + tel},
        {"Cannot focus a disabled or invisible window",
         "Não é possível selecionar um objeto desabilitado\r\nou não visível para a janela."},
        {"HTTP/1.1 429 Too Many Requests", "Foi realizado muitas requisições para um HTTP"},
        {"The requested operation has been cancelled by the user", "A operação solicitada foi cancelada pelo usuário."},
        {"PFXDataToCertContextWinApi: Senha informada está errada",
         "Senha informada está errada, \r\nentre no parâmetro da loja para cadastrar a senha!"},
        // a value wider than its column: no engine text, the widths in a sentence
        {"Dynamic SQL Error\nSQL error code = -303\narithmetic exception, numeric overflow, or string truncation\n"
         "string right truncation\nexpected length 2, actual 8",
         "O valor informado é maior do que o campo permite (até 2 caracteres, informado 8).\r\nVerifique!"},
        {"arithmetic exception, numeric overflow, or string truncation\nnumeric value is out of range",
         "O valor informado é maior do que o campo permite.\r\nVerifique!"},
        // a text column's value another station's change took away under the read
        {"internal Firebird consistency check (BLOB not found (194), file: blb.cpp line: 1)",
         "O registro foi alterado por outra estação enquanto era lido.\r\nTente novamente."},
        {"invalid BLOB ID", "O registro foi alterado por outra estação enquanto era lido.\r\nTente novamente."},
        // the system's cause after the program's own sentence
        {"Não foi possível gravar a imagem \"/home/loja/Mervan/Log/Temp/TmpLogo.bmp\": No space left on device",
         "Não foi possível gravar a imagem \"/home/loja/Mervan/Log/Temp/TmpLogo.bmp\": não há espaço livre no disco"},
        {"Erro ao abrir a porta \"/dev/usb/lp0\": Permission denied",
         "Erro ao abrir a porta \"/dev/usb/lp0\": sem permissão de acesso"},
        // nothing recognised: cleaned only
        {"Access violation at address 0040A1B2", "Access violation at address 0040A1B2"},
        {"", ""},
    };
    // The comparison is exact, so the odd trailing blanks and double blanks in the table are part
    // of what is tested.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        EXPECT_EQ(Erro_Traduzir(c.erro), c.traduzido);
    }
}

TEST(Erro_Traduzir, SemTelefoneDeSuporteALinhaFicaSemNumero)
{
    // An empty std::function tests as false. Were a hook still set by an earlier test, the
    // expected text below could not end right after "Telefone: ", so the test stops here instead.
    ASSERT_FALSE(core::ErroTraduz_TelefoneSuporte);
    EXPECT_EQ(Erro_Traduzir("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nFOO\nAt line 1, column 8"),
              "Houve um erro(-206) em uma consulta,\r\no campo \"FOO\" não foi encontrado,\r\nlinha 1, coluna 8\r\n\r\n"
              "Informe equipe técnica\r\nTelefone: ");
}

TEST(Erro_Traduzir, NomesDeTabelaEConstraintSemDiferencaDeCaixa)
{
    // The names are given in a different case from the engine's usual capitals to show that the
    // lookup ignores case. A name without an entry comes back exactly as given, with its own
    // capitals: "Outra" stays "Outra".
    EXPECT_EQ(core::ErroTraduz_NomeTabela("clie01_promo"), "Promoção por campanha/Feed Back");
    EXPECT_EQ(core::ErroTraduz_NomeTabela("LOGIN"), "Usuário conectado");
    EXPECT_EQ(core::ErroTraduz_NomeTabela("Outra"), "Outra");
    EXPECT_EQ(core::ErroTraduz_NomeConstraint("pk_prod01_ncm"), "Código do NCM");
    EXPECT_EQ(core::ErroTraduz_NomeConstraint("PK_Outra"), "PK_Outra");
}

// The texts the engine really sends, through both stacks.
class Erro_TraduzirBanco : public testing::Test {
protected:
    // Runs once for the whole suite, so its tests share one database. The statements they run are
    // meant to fail and leave no rows behind, which keeps the tests independent of their order.
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        auto& c = banco->Conexao();
        // Each statement is committed at once. SegundaPilhaComPrefixo opens a second connection
        // and can see only committed rows, tables and triggers.
        c.AutoCommit(true);
        // This row and the next two hold the values that the failing inserts repeat: the product
        // code, the customer code and document, and the user name.
        c.ExecSQL("insert into PROD01 (CODPROD) values ('4567')");
        c.ExecSQL("insert into CLIE01 (CODCLIE, FRETEPORCONTA, DOCCLIE) values ('1', 'N', '1234567890')");
        c.ExecSQL("insert into USUARIO (CODIGO, NOME) values (1, 'ANA')");
        c.ExecSQL("create table TESTE_REGRA (ID integer)");
        // The trigger raises the exception before any row is stored, so the table stays empty and
        // each insert gives the same error.
        c.ExecSQL("create trigger TESTE_REGRA_BI for TESTE_REGRA before insert as begin exception EXCLUIR_PRODUTO; end");
    }
    // Releases the database when the suite ends, rather than at program exit when other static
    // objects may already be gone.
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(Erro_TraduzirBanco, TextosDoMotor)
{
    TelefoneDeSuporte suporte;
    // Each insert repeats just one value. The second user has the new CODIGO 2 but the old NOME,
    // and the last customer has the new CODCLIE 2 but the old DOCCLIE, so the sentence must name
    // the column or value that really clashed.
    const struct {
        const char* sql;
        const char* traduzido;
    } casos[] = {
        {"insert into PROD01 (CODPROD) values ('4567')", "Já existe \"Produto\" cadastrado com CODPROD = '4567'!"},
        {"insert into CLIE01 (CODCLIE, FRETEPORCONTA) values ('1', 'N')",
         "Já existe \"Cliente\" cadastrado com CODCLIE = '1'!"},
        // unique constraint: the table is named, the constraint is not the table
        {"insert into USUARIO (CODIGO, NOME) values (2, 'ANA')",
         "Já existe \"Cadastro de usuário\" cadastrado com NOME = 'ANA'!"},
        // unique index over an expression: the table comes from the index name
        {"insert into CLIE01 (CODCLIE, FRETEPORCONTA, DOCCLIE) values ('2', 'N', '1234567890')",
         "Já existe \"Cliente\" cadastrado com '1234567890'!"},
        {"insert into TESTE_REGRA (ID) values (1)", "Produto possui movimentação e não pode ser excluído!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Erro_Traduzir(ErroDe(banco->Conexao(), c.sql)), c.traduzido);
    }
    // Column 8 in the expected text is where FOO starts, after the seven characters of "select ".
    EXPECT_EQ(Erro_Traduzir(ErroDe(banco->Conexao(), "select FOO from RDB$DATABASE")),
              "Houve um erro(-206) em uma consulta,\r\no campo \"FOO\" não foi encontrado,\r\nlinha 1, coluna 8\r\n\r\n"
              "Informe equipe técnica\r\nTelefone: " + suporte.numero);
}

TEST_F(Erro_TraduzirBanco, SegundaPilhaComPrefixo)
{
    TFDConnection fd;
    fd.Params().Database(banco->Caminho());
    fd.Params().UserName(banco->Usuario());
    fd.Params().Password(banco->Senha());
    fd.Connect();
    const std::string erro = ErroDe(fd, "insert into PROD01 (CODPROD) values ('4567')");
    // rfind with start position 0 can match only at the beginning, so 0 means the text has the
    // prefix. Without this check the test could pass on a text that had no prefix to remove.
    ASSERT_EQ(erro.rfind("[FireDAC][Phys][FB]", 0), 0u) << erro;
    EXPECT_EQ(Erro_Traduzir(erro), "Já existe \"Produto\" cadastrado com CODPROD = '4567'!");
    EXPECT_EQ(Erro_Traduzir(ErroDe(fd, "insert into TESTE_REGRA (ID) values (1)")),
              "Produto possui movimentação e não pode ser excluído!");
}

TEST(Erro_TraduzirRede, ServidorQueNaoAtende)
{
    // A port that was free a moment ago: the connection is refused at once.
    QTcpServer livre;
    // No port is given, so the system chooses a free one, which serverPort then reports.
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
    const int porta = livre.serverPort();
    livre.close();
    TIBCConnection c;
    // The form is host/port:path. The file need not exist, because the connection is refused
    // before a path matters.
    c.Database("127.0.0.1/" + std::to_string(porta) + ":/tmp/nenhum.fdb");
    c.Username("SYSDBA");
    std::string erro;
    try {
        c.Connect();
    } catch (const EDatabaseError& e) {
        erro = e.what();
    }
    // The expected sentence has the host without the port. If Connect had succeeded, erro would be
    // empty and this comparison would fail.
    EXPECT_EQ(Erro_Traduzir(erro),
              "Não foi possível acessar o servidor 127.0.0.1,\r\npode ter problemas com a rede/internet ou servidor.");
}

// Child side of the next test: holds the database of MERVAN_TESTE_FILHO_BANCO open until it is killed.
TEST(Erro_TraduzirFilho, SeguraOBancoAteSerMorto)
{
    // In an ordinary run the variable is not set and the test is skipped. Without that exit it
    // would block the whole program in the endless loop below.
    const char* banco = std::getenv("MERVAN_TESTE_FILHO_BANCO");
    if (!banco)
        GTEST_SKIP() << "only as the child of ArquivosQueOMotorNaoAbre";
    TIBCConnection c;
    c.Database(banco);
    c.Username("SYSDBA");
    c.Connect();
    // The leading line break puts the word on a line of its own, apart from what the test
    // framework prints. The parent searches for exactly these characters, so both sides must
    // change together.
    std::printf("\npronto\n");
    // Output to a pipe is held back until the buffer fills. Without the flush the parent would
    // wait in vain until its time limit.
    std::fflush(stdout);
    // Never returns, so the connection above stays in scope and the file stays in use.
    for (;;)
        QThread::sleep(60);
}

// Broken database files as a technician meets them, opened by the real engine.
TEST(Erro_TraduzirArquivo, ArquivosQueOMotorNaoAbre)
{
    QTemporaryDir tmp;
    const std::string bom = tmp.filePath("BOM.FDB").toStdString();
    CreateDatabase(bom, "SYSDBA", "");
    // Works on a closed, healthy database. copy_file throws if the target exists, so each copy
    // needs its own name.
    auto copia = [&](const char* nome) {
        const std::string p = tmp.filePath(nome).toStdString();
        std::filesystem::copy_file(bom, p);
        return p;
    };
    const std::string soLeitura = copia("SOLEITURA.FDB");
    // permissions replaces the whole set by default, so this also takes the write right away from
    // the owner.
    std::filesystem::permissions(soLeitura, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::string cabecalho = copia("CABECALHO.FDB");
    // Opening for both reading and writing keeps the existing content. Only the first 24 bytes are
    // overwritten and the file keeps its full length, so the case is a bad header and not a short
    // file.
    std::fstream(cabecalho, std::ios::in | std::ios::out | std::ios::binary) << std::string(24, '\xff');
    const std::string cortado = tmp.filePath("CORTADO.FDB").toStdString();
    std::ofstream(cortado, std::ios::binary) << std::ifstream(bom, std::ios::binary).rdbuf();
    // Keeps the first 20000 bytes, so the header is still good but the file is shorter than the
    // database it describes.
    std::filesystem::resize_file(cortado, 20000);
    const std::string vazio = tmp.filePath("VAZIO.FDB").toStdString();
    // The temporary creates an empty file and closes it at once. With parentheses instead of
    // braces the line would declare a variable called vazio.
    std::ofstream{vazio};
    const std::string texto = tmp.filePath("TEXTO.FDB").toStdString();
    std::ofstream(texto) << "isto não é um banco\n";
    const std::string aleatorio = tmp.filePath("ALEATORIO.FDB").toStdString();
    {
        // The block closes the stream, so all bytes are on disk before the engine opens the file.
        std::ofstream f(aleatorio, std::ios::binary);
        // A fixed formula gives the same bytes in each run: 13 for i = 0, then 7932 % 251 = 151
        // for i = 1. The largest product is below 800 million and fits an int. With 100000 bytes
        // the file is long enough to be judged by its content and not by its size.
        for (int i = 0; i < 100000; ++i)
            f.put(static_cast<char>((i * 7919 + 13) % 251));
    }
    const std::string emUso = copia("EMUSO.FDB");
    QProcess filho;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    // The variable goes into a copy of the environment that is handed to the child alone, so this
    // process does not see it.
    amb.insert("MERVAN_TESTE_FILHO_BANCO", QString::fromStdString(emUso));
    filho.setProcessEnvironment(amb);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same executable with a filter that selects the child test. The filter repeats the
    // test's name, so renaming one means changing the other.
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Erro_TraduzirFilho.SeguraOBancoAteSerMorto"});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    const QDeadlineTimer limite(60000);
    // Ends on the marker, on the child's exit or after 60 seconds. The output is accumulated
    // because the marker may arrive split over two reads.
    while (!saida.contains("\npronto\n") && filho.state() == QProcess::Running && !limite.hasExpired()) {
        filho.waitForReadyRead(500);
        saida += filho.readAll();
    }
    // The in-use case makes sense only once the child has the file open. On failure the child's
    // merged output is shown, and the QProcess destructor ends the child.
    ASSERT_TRUE(saida.contains("\npronto\n")) << saida.toStdString();

    // The second column is just the part of the sentence that follows the quoted path, because the
    // path changes with the temporary directory.
    const struct {
        std::string banco;
        const char* diz;
    } casos[] = {
        {tmp.filePath("NADA.FDB").toStdString(), "não pode ser aberto:\r\no arquivo não existe."},
        {soLeitura, "não pode ser aberto:\r\nsem permissão de escrita no arquivo."},
        {cabecalho, "não é um banco de dados do sistema\r\n(ou o cabeçalho dele está danificado)."},
        {aleatorio, "não é um banco de dados do sistema\r\n(ou o cabeçalho dele está danificado)."},
        {cortado, "está vazio ou incompleto:\r\nnão é um banco de dados do sistema."},
        {vazio, "está vazio ou incompleto:\r\nnão é um banco de dados do sistema."},
        {texto, "está vazio ou incompleto:\r\nnão é um banco de dados do sistema."},
        {emUso, "está em uso por outro programa —\r\nfeche-o ou use o servidor."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        // A new connection for each file, so one failed attempt leaves no state for the next.
        TIBCConnection conexao;
        conexao.Database(c.banco);
        conexao.Username("SYSDBA");
        std::string erro;
        try {
            conexao.Connect();
        } catch (const EDatabaseError& e) {
            erro = e.what();
        }
        const std::string traduzido = Erro_Traduzir(erro);
        // Looks for the quoted path, a blank and the diagnosis as one piece, which proves that the
        // right file is named. The check does not stop the test, so the child is still ended
        // below.
        EXPECT_NE(traduzido.find("\"" + c.banco + "\" " + c.diz), std::string::npos) << erro << "\n=> " << traduzido;
    }
    // The child cannot end by itself. Waiting after the kill makes sure it has let go of the file
    // before the temporary directory is removed.
    filho.kill();
    filho.waitForFinished();
}
