/*
 * Exercises a client that talks to a card payment manager through files: requests go into a REQ
 * folder under a temporary name, answers and acknowledgements are picked up from RESP. Windows
 * paths are mapped to real ones by CaminhoReal, so the tests can look at bytes and permissions.
 * Time comes from a test clock that the client's waits advance, and its AoDormir callback lets a
 * test change files in the middle of a wait. Answers are planted by hand or given by
 * GerenciadorTefFalso once it is tied to that clock. The last tests leave the files aside and
 * check card masking, the decision on a pending transaction and the search for its sale in a
 * database.
 */
#include "pagamentos/TefDedicado.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/GerenciadorTefFalso.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace pagamentos;
namespace fs = std::filesystem;

namespace {

using Linhas = std::vector<std::string>;

// Fixture for the file tests: test clock, message recorder and one component with its work folder
// set. The station type and the clock are process-wide, so SetUp sets both again for each test.
class TefArquivos : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // Hands out the address of a member, so it must be withdrawn before the fixture is
        // destroyed; TearDown does that.
        Relogio::Definir(&relogio);
        fs::create_directories(CaminhoReal("C:\\Mervan"));  // the program's own folder is always there
        // A global that some tests change and leave changed; without this line the folder read by
        // the next test would depend on the order of the tests.
        shell::vCfg_TIPO_TEF = 0;
        tef = new TTefDedicado(&dono);
        tef->DiretorioDeTrabalho("C:\\Mervan\\");
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    static void Arquivo(const std::string& caminho, const Linhas& linhas)
    {
        GerenciadorTefFalso::Escrever(caminho, linhas);
    }
    static Linhas Ler(const std::string& caminho) { return GerenciadorTefFalso::Ler(caminho); }
    static bool Existe(const std::string& caminho) { return FileExists(caminho); }
    // The file exactly as stored, for checks on line ends and code page that Ler, which gives
    // lines, cannot make. A file that does not open reads as empty text.
    static std::string Bytes(const std::string& caminho)
    {
        std::ifstream f(CaminhoReal(caminho), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // Permission bits alone, to compare with an octal value such as 0600. A missing file has the
    // permissions "unknown", which the mask turns into 07777, so it cannot pass for a restricted
    // one.
    static unsigned Modo(const std::string& caminho)
    {
        return unsigned(fs::status(CaminhoReal(caminho)).permissions() & fs::perms::mask);
    }
    // The manager's folders, with the rights it gives them.
    static void PastasDoGerenciador(const std::string& pasta = "C:\\Tef_Dial")
    {
        for (const char* sub : {"\\REQ", "\\RESP"}) {
            fs::create_directories(CaminhoReal(pasta + sub));
            // Set in a second step because the mode given by create_directories depends on the
            // umask. The result is 0770: owner and group may enter and write.
            fs::permissions(CaminhoReal(pasta + sub), fs::perms::owner_all | fs::perms::group_all);
        }
    }

    // Three seconds before a full hour, so that an eight second wait started here ends in the next
    // hour.
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(13, 59, 57)};
    GravadorMensagens gravador;
    // Declared after the clock and the recorder, hence destroyed before them, and the component it
    // owns goes with it. Deleting tef by hand would interfere with that ownership.
    TComponent dono{nullptr};
    TTefDedicado* tef = nullptr;  // owned by dono
};

// One answer in the manager's form, a code, an equals sign and a value. Fields are found by code,
// not by position: 011-000 stands last. 028-000 gives the number of receipt lines and 029-001
// onwards hold them.
const Linhas kRespostaVisa = {"000-000 = CRT",          "001-000 = 15",          "003-000 = 250",
                              "010-000 = REDE X",       "012-000 = ",            "028-000 = 2",
                              "029-001 = \"VIA CLIENTE\"", "029-002 = \"VISA\"", "708-000 = 250",
                              "709-000 = 5",            "011-000 = 39"};

// The getters follow the file on disk: when the second Arquivo call replaces the answer, the same
// component gives the new values without being reset.
TEST_F(TefArquivos, CamposDaRespostaComoLidosAspasSoNoCupom)
{
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", kRespostaVisa);
    EXPECT_EQ(tef->IDdaTransacao(), "15");
    EXPECT_EQ(tef->Operacao(), "CRT");
    EXPECT_EQ(tef->Rede(), "REDE X");
    EXPECT_EQ(tef->NSU(), "");                    // nothing after the equals sign
    EXPECT_EQ(tef->Finalizacao(), "");            // no such line
    EXPECT_EQ(tef->MensagemTEF(), "");
    EXPECT_FALSE(tef->TemMensagemTEF());
    EXPECT_EQ(tef->NumeroDeLinhasDoCupomTEF(), 2);
    EXPECT_EQ(tef->CupomTEF(), (Linhas{"VIA CLIENTE", "VISA"}));
    EXPECT_EQ(tef->LeCampo("029-001"), "\"VIA CLIENTE\"");  // only receipt lines lose their quotes
    // These two fields are converted from centavos: 250 becomes 2,50 and 5 becomes 0,05. Valor
    // below is not, so the three cannot be added up as they come.
    EXPECT_EQ(tef->Troco(), Currency::Ler("2,50"));
    EXPECT_EQ(tef->Desconto(), Currency::Ler("0,05"));
    EXPECT_EQ(tef->Valor(), Currency(250));       // taken literally: the caller divides by 100
    // Reading the flag does not examine the answer. It stays false, with the file already there,
    // until VerificaConsultaCDC has run.
    EXPECT_FALSE(tef->EConsultaCDC());
    tef->VerificaConsultaCDC();
    EXPECT_TRUE(tef->EConsultaCDC());

    // The first line of the code wins; a value keeps its blanks.
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", {"012-000 =  77 ", "012-000 = 88", "003-000 = 10,50"});
    // Of the two blanks after the equals sign the first belongs to the separator; the second and
    // the one at the end are part of the value.
    EXPECT_EQ(tef->NSU(), " 77 ");
    // A decimal comma is accepted by the same getter that read 250 as 250, and neither value is
    // scaled.
    EXPECT_EQ(tef->Valor(), Currency::Ler("10,50"));
    EXPECT_EQ(tef->Troco(), Currency());
    EXPECT_EQ(tef->NumeroDeLinhasDoCupomTEF(), 0);
    EXPECT_TRUE(tef->CupomTEF().empty());
}

// No answer file is an ordinary state and yields empty text, a zero amount and no receipt. A
// receipt count that is not a number is different: it throws, since a quiet zero would look like
// an answer without a receipt.
TEST_F(TefArquivos, SemRespostaTudoVazioContagemInvalidaFalha)
{
    EXPECT_EQ(tef->ArquivoResposta(), "");
    EXPECT_EQ(tef->NSU(), "");
    EXPECT_EQ(tef->Valor(), Currency());
    EXPECT_TRUE(tef->CupomTEF().empty());
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", {"028-000 = dois"});
    EXPECT_THROW(tef->NumeroDeLinhasDoCupomTEF(), EConvertError);
    // Reading the receipt starts from the same count, so it fails in the same way instead of
    // giving a partial receipt.
    EXPECT_THROW(tef->CupomTEF(), EConvertError);
}

TEST_F(TefArquivos, CopiaDoCartaoPreferidaPastaPeloTipoDaEstacao)
{
    // The manager's own spelling of the names: found without regard to case.
    Arquivo("C:\\Tef_Dial\\resp\\INTPOS.001", {"012-000 = 100"});
    // Copies per card live in RespT under the work folder, with the card's number in the name.
    // NSU("2") finds this one and ignores the 100 of the current response.
    Arquivo("C:\\Mervan\\RespT\\INTPOS2.001", {"012-000 = 200"});
    EXPECT_EQ(tef->NSU("2"), "200");
    EXPECT_EQ(tef->NSU("3"), "100");  // no copy of card 3: the current response
    EXPECT_EQ(tef->NSU(), "100");

    // The reader follows the station's kind, not the component's Tag.
    tef->Tag(1);
    // Tag 1 stands for C:\CLIENT, which holds no answer yet. Getting 100 shows that the folder
    // came from the station's type, still 0.
    EXPECT_EQ(tef->NSU(), "100");
    shell::vCfg_TIPO_TEF = 1;
    // Type 1 now reads C:\CLIENT and finds nothing; it does not fall back to the answer waiting in
    // C:\Tef_Dial.
    EXPECT_EQ(tef->NSU(), "");
    Arquivo("C:\\CLIENT\\RESP\\IntPos.001", {"012-000 = 300"});
    EXPECT_EQ(tef->NSU(), "300");
    shell::vCfg_TIPO_TEF = 2;  // no file-exchange folder
    EXPECT_EQ(tef->NSU(), "");
    // The copy per card is found even for a type without an exchange folder, because it lies in
    // the work folder.
    EXPECT_EQ(tef->NSU("2"), "200");
}

// Two mappings are kept apart. Tag chooses PastaTef, where both 2 and 7 end in C:\HiperTEF; the
// station's type chooses PastaTefDaEstacao, where 2 and -1 give an empty path and no default.
TEST_F(TefArquivos, PastasPorTagEPorTipoCriadasSoParaOPrograma)
{
    const struct {
        int tag;
        const char* pasta;
    } casos[] = {{0, "c:\\tef_dial"}, {1, "C:\\CLIENT"}, {2, "C:\\HiperTEF"}, {7, "C:\\HiperTEF"}};
    // The paths are compared as exact text. The lower case c:\tef_dial here and C:\Tef_Dial in the
    // next table are both expected, although file lookup ignores case.
    for (const auto& c : casos) {
        tef->Tag(c.tag);
        EXPECT_EQ(tef->PastaTef(), c.pasta);
        EXPECT_EQ(tef->SetPastaTEF(), c.pasta);
        EXPECT_EQ(tef->PastaTefResp(), std::string(c.pasta) + "\\RESP");
    }
    const struct {
        int tipo;
        const char* pasta;
    } tipos[] = {{0, "C:\\Tef_Dial"}, {1, "C:\\CLIENT"}, {2, ""}, {-1, ""}};
    for (const auto& t : tipos) {
        shell::vCfg_TIPO_TEF = t.tipo;
        EXPECT_EQ(TTefDedicado::PastaTefDaEstacao(), t.pasta) << t.tipo;
    }
    tef->Tag(0);
    EXPECT_EQ(tef->DiretorioDeTrabalho(), "C:\\Mervan");  // one trailing backslash dropped
    // With no work folder set the result also lacks a trailing backslash, so a name can be
    // appended in the same way in both cases.
    EXPECT_EQ(TTefDedicado(nullptr).DiretorioDeTrabalho(), "C:");

    // No line of this test creates the backup folder; the component does, so the call has to come
    // before the checks. Its mode is 0700, tighter than the 0770 of the exchange folders, as the
    // manager has no need to enter it.
    ASSERT_EQ(tef->PastaTefRespBackup(), "c:\\tef_dial\\RESP_Backup");
    EXPECT_TRUE(DirectoryExists("C:\\Tef_Dial\\RESP_Backup"));
    EXPECT_EQ(Modo("C:\\Tef_Dial\\RESP_Backup"), 0700u);
    ASSERT_EQ(tef->PastaTefRespMervan(), "C:\\Mervan\\RespT");
    EXPECT_EQ(Modo("C:\\Mervan\\RespT"), 0700u);
}

// What a request file holds, and how long the writer paused before the manager could take it.
struct Pedido {
    // Names the case in a failure message. It is not always the operation sent: FIN writes CRT in
    // 000-000.
    const char* nome;
    std::function<bool(TTefDedicado&)> enviar;
    // The whole file, line by line. The lists are compared as they stand, so a missing line, an
    // extra one or a changed order fails.
    Linhas linhas;
    // Exact milliseconds on the test clock: 1100 for CRT, 1000 for the other requests.
    long long pausaMs;
};

TEST_F(TefArquivos, CadaRequisicaoEscritaPeloTmpNaOrdemDosCampos)
{
    PastasDoGerenciador();
    const Pedido pedidos[] = {
        {"ADM", [](TTefDedicado& t) { return t.ADM("7"); }, {"000-000 = ADM", "001-000 = 7", "999-999 = 0"}, 1000},
        {"CRT", [](TTefDedicado& t) { return t.CRT("8", "1050"); },
         {"000-000 = CRT", "001-000 = 8", "003-000 = 1050", "706-000 = 19", "999-999 = 0"}, 1100},
        {"CHQ", [](TTefDedicado& t) { return t.CHQ("9", "10,50"); },
         {"000-000 = CHQ", "001-000 = 9", "003-000 = 10,50", "999-999 = 0"}, 1000},
        {"PRE", [](TTefDedicado& t) { return t.PRE("10", "300"); },
         {"000-000 = PRE", "001-000 = 10", "003-000 = 300", "999-999 = 0"}, 1000},
        {"PGV", [](TTefDedicado& t) { return t.PGV("11"); }, {"000-000 = PGV", "001-000 = 11", "999-999 = 0"}, 1000},
        {"FIN", [](TTefDedicado& t) { return t.FIN("12", "5000"); },
         {"000-000 = CRT", "001-000 = 12", "003-000 = 5000", "501-001 = 0000000000000000000000000000000011",
          "999-999 = 0"},
         1000},
    };
    for (const auto& p : pedidos) {
        // Dormido adds up over the whole loop, so each pause is measured as a difference.
        const long long antes = relogio.Dormido();
        ASSERT_TRUE(p.enviar(*tef)) << p.nome;
        EXPECT_EQ(relogio.Dormido() - antes, p.pausaMs) << p.nome;
        EXPECT_EQ(Ler("C:\\Tef_Dial\\REQ\\IntPos.001"), p.linhas) << p.nome;
        // The first line has 13 characters, as in "000-000 = ADM"; with carriage return and line
        // feed that makes the 15 bytes compared.
        EXPECT_EQ(Bytes("C:\\Tef_Dial\\REQ\\IntPos.001").substr(0, 15), p.linhas[0] + "\r\n") << p.nome;
        EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.tmp")) << p.nome;
        EXPECT_EQ(Modo("C:\\Tef_Dial\\REQ\\IntPos.001"), 0660u) << p.nome;  // the manager's group takes it
        // Without this removal the next request would find the final name occupied, wait for it
        // and fail.
        fs::remove(CaminhoReal("C:\\Tef_Dial\\REQ\\IntPos.001"));         // taken
    }
}

TEST_F(TefArquivos, ConfirmacaoEDesfazimentoEcoamOsCamposDoCartao)
{
    PastasDoGerenciador();
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001",
            {"001-000 = 40", "010-000 = REDE SÃO JOÃO", "012-000 = 554433", "027-000 = 9"});
    // The id written in 001-000 is the argument, 41, and not the 40 of the answer; the remaining
    // fields are echoed from the answer.
    ASSERT_TRUE(tef->CNF("41"));
    // No 002-000 in the response: none written; 010, 012 and 027 always, empty or not.
    EXPECT_EQ(Ler("C:\\Tef_Dial\\REQ\\IntPos.001"),
              (Linhas{"000-000 = CNF", "001-000 = 41", "010-000 = REDE SÃO JOÃO", "012-000 = 554433",
                      "027-000 = 9", "999-999 = 0"}));
    // The network's name went out in the manager's code page.
    EXPECT_NE(Bytes("C:\\Tef_Dial\\REQ\\IntPos.001").find("REDE S\xC3O JO\xC3O"), std::string::npos);
    // Frees the request name for the NCN that follows.
    fs::remove(CaminhoReal("C:\\Tef_Dial\\REQ\\IntPos.001"));

    // The card's own copy, with a document number, is the one echoed.
    Arquivo("C:\\Mervan\\RespT\\IntPos2.001", {"002-000 = 77", "012-000 = 998877"});
    // The argument serves twice, as the id in 001-000 and as the card number that selects the
    // copy. There is no IntPos41.001, so CNF used the current response; IntPos2.001 exists and is
    // used whole. Its missing 010 and 027 go out empty and are not filled from the current
    // response, which has both.
    ASSERT_TRUE(tef->NCN("2"));
    EXPECT_EQ(Ler("C:\\Tef_Dial\\REQ\\IntPos.001"),
              (Linhas{"000-000 = NCN", "001-000 = 2", "002-000 = 77", "010-000 = ", "012-000 = 998877",
                      "027-000 = ", "999-999 = 0"}));
}

TEST_F(TefArquivos, TextosDoGerenciadorEmWindows1252)
{
    // Written by the manager in its code page: "ç" and "ã" as single bytes.
    PastasDoGerenciador();
    // Written as raw bytes instead of through Arquivo, so that what lies on disk does not depend
    // on any conversion in the helper.
    std::ofstream(CaminhoReal("C:\\Tef_Dial\\RESP\\IntPos.001"), std::ios::binary)
        << "030-000 = Transa\xE7\xE3o n\xE3o autorizada\r\n028-000 = 1\r\n029-001 = \"CART\xC3O\"\r\n";
    EXPECT_EQ(tef->MensagemTEF(), "Transação não autorizada");
    EXPECT_EQ(tef->CupomTEF(), Linhas{"CARTÃO"});
    tef->IniciaTransacaoTEF("Ação", 1);
    // The conversion works in the other direction too: the marker file is stored with one byte per
    // accented letter.
    EXPECT_EQ(Bytes("C:\\Mervan\\LogTransacaoTEF.tef"), "A\xE7\xE3o\r\n1\r\n");
}

// The final name must be free before the temporary file is renamed to it. Replacing a request
// still waiting there would lose it, so the client retries for a limited time and then reports
// failure.
TEST_F(TefArquivos, RenomearEsperaOGerenciadorTomarAAnteriorComLimite)
{
    PastasDoGerenciador();
    // The manager still holds the previous request, spelt its own way.
    Arquivo("C:\\Tef_Dial\\REQ\\intpos.001", {"000-000 = ATV"});
    const long long antes = relogio.Dormido();
    EXPECT_FALSE(tef->CRT("5", "100"));
    // 1100 ms is what a CRT takes when the name is free; the retry limit comes on top. The next
    // line leaves 100 ms of slack for the last pause.
    EXPECT_GE(relogio.Dormido() - antes, 1100 + kTef_RenomearTentativasMs);
    EXPECT_LE(relogio.Dormido() - antes, 1100 + kTef_RenomearTentativasMs + 100);
    EXPECT_EQ(Ler("C:\\Tef_Dial\\REQ\\IntPos.001"), Linhas{"000-000 = ATV"});  // not replaced
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.tmp"));                    // nothing half-sent is left

    // Taken after a few pauses: the new request goes out under the final name.
    const int pausas = relogio.Pausas();
    // The callback receives the running number of the pause, which goes on from the failed attempt
    // above; the twentieth new pause is therefore pausas + 20. Testing for equality makes the
    // removal happen once.
    relogio.AoDormir = [pausas](int pausa) {
        if (pausa == pausas + 20)
            fs::remove(CaminhoReal("C:\\Tef_Dial\\REQ\\intpos.001"));
    };
    EXPECT_TRUE(tef->ADM("6"));
    EXPECT_EQ(Ler("C:\\Tef_Dial\\REQ\\IntPos.001").at(1), "001-000 = 6");
    relogio.AoDormir = nullptr;
}

// The id is the stored number plus one, and the file is rewritten with it: no file gives 1, then
// 2, and a stored 41 gives 42. Text that is not a number throws instead of silently starting over,
// which could hand out ids already used.
TEST_F(TefArquivos, NovoIdDoContadorCriadoSeFaltar)
{
    EXPECT_EQ(tef->NovoID(), "1");
    EXPECT_EQ(Bytes("C:\\Mervan\\NSU.tef"), "1");  // no line end when rewritten
    EXPECT_EQ(Modo("C:\\Mervan\\NSU.tef"), 0600u);
    EXPECT_EQ(tef->NovoID(), "2");
    Arquivo("C:\\Mervan\\NSU.tef", {"41"});
    EXPECT_EQ(tef->NovoID(), "42");
    Arquivo("C:\\Mervan\\NSU.tef", {"x1"});
    EXPECT_THROW(tef->NovoID(), EConvertError);
    // The start-up check removes such a counter; the next id starts again.
    Tef_NsuArquivoConferir();
    EXPECT_EQ(tef->NovoID(), "1");
}

// The marker exists while a transaction is open and holds the two arguments, one per line. The
// first stays text: 0012345 keeps its leading zeros. Starting again overwrites it, and ending
// removes it.
TEST_F(TefArquivos, MarcadorDaTransacaoPendente)
{
    tef->IniciaTransacaoTEF("-1", 0);
    tef->IniciaTransacaoTEF("0012345", 30);  // replaces the older one
    EXPECT_EQ(Ler("C:\\Mervan\\LogTransacaoTEF.tef"), (Linhas{"0012345", "30"}));
    EXPECT_EQ(Modo("C:\\Mervan\\LogTransacaoTEF.tef"), 0600u);
    tef->TerminaTransacaoTEF();
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    tef->TerminaTransacaoTEF();  // none: nothing happens
}

TEST_F(TefArquivos, EsperaDaConfirmacaoOitoSegundosPelaDiferencaDosMomentos)
{
    PastasDoGerenciador();
    // From 13:59:57 the wait crosses the turn of the hour; and from 23:59:58, of the day.
    for (const TDateTime inicio : {EncodeDate(2026, 5, 4) + EncodeTime(13, 59, 57),
                                   EncodeDate(2026, 5, 4) + EncodeTime(23, 59, 58)}) {
        // A new clock for each start lets Dormido count from zero. Being local, it has to be
        // replaced as the global clock before anything sleeps again.
        RelogioDeTeste r(inicio);
        Relogio::Definir(&r);
        // The limit is elapsed time, not a comparison of clock fields. From 13:59:57 eight seconds
        // lead to 14:00:05, where the seconds drop from 57 to 5; from 23:59:58 they lead to
        // 00:00:06, where the time of day falls as well.
        EXPECT_FALSE(tef->RecebeuIntPosSTS());
        EXPECT_GE(r.Dormido(), 8000 + 100);
        EXPECT_LE(r.Dormido(), 8000 + 100 + 50);
        EXPECT_GT(r.Pausas(), 100);  // short pauses, not one long sleep
        // Whatever cursor the wait shows, the default one must be back even when it ends without
        // an acknowledgement.
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    RelogioDeTeste r(EncodeDate(2026, 5, 4) + EncodeTime(13, 59, 59));
    Relogio::Definir(&r);
    // The acknowledgement turns up during the 300th pause. It is an empty file in another
    // spelling: its presence is the whole message, and letter case does not matter.
    r.AoDormir = [](int pausa) {
        if (pausa == 300)
            GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\RESP\\INTPOS.STS", {});
    };
    EXPECT_TRUE(tef->StatusSiTef());
    EXPECT_LT(r.Dormido(), 8000);
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\RESP\\IntPos.Sts"));  // neither read nor deleted
    // r ends with this test, and the global pointer must not outlive it.
    Relogio::Definir(&relogio);
}

TEST_F(TefArquivos, ApagarRespostasERequisicao)
{
    PastasDoGerenciador();
    for (const char* f : {"C:\\Tef_Dial\\RESP\\INTPOS.001", "C:\\Tef_Dial\\RESP_Backup\\intpos.001",
                          "C:\\Tef_Dial\\RESP\\IntPos.sts", "C:\\Tef_Dial\\REQ\\IntPos.001"})
        Arquivo(f, {"x"});
    // Clears the answer, its backup and the acknowledgement in one call, whatever their spelling.
    // The request is left alone because the manager may not have taken it yet; it has its own
    // call.
    tef->ApagaResposta();
    for (const char* f : {"C:\\Tef_Dial\\RESP\\IntPos.001", "C:\\Tef_Dial\\RESP_Backup\\IntPos.001",
                          "C:\\Tef_Dial\\RESP\\IntPos.Sts"})
        EXPECT_FALSE(Existe(f)) << f;
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));
    tef->ApagaRequisicao();
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));

    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.Sts", {});
    tef->ApagaRespostaSTS();
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.Sts"));

    for (int n = 1; n <= 3; ++n)
        for (const std::string pasta : {"C:\\Mervan\\RespT", "C:\\Tef_Dial\\RESP"})
            Arquivo(pasta + "\\IntPos" + std::to_string(n) + ".001", {"x"});
    // Zero and negative counts delete nothing, so a caller without cards may call this as it is.
    tef->ApagaRespostaMultiplos(0);
    tef->ApagaRespostaMultiplos(-2);
    for (const std::string pasta : {"C:\\Mervan\\RespT", "C:\\Tef_Dial\\RESP"})
        EXPECT_TRUE(Existe(pasta + "\\IntPos1.001")) << pasta;
    // The count runs from card 1 upwards: 2 removes IntPos1 and IntPos2 from both folders and
    // leaves IntPos3.
    tef->ApagaRespostaMultiplos(2);
    for (const std::string pasta : {"C:\\Mervan\\RespT", "C:\\Tef_Dial\\RESP"}) {
        EXPECT_FALSE(Existe(pasta + "\\IntPos1.001")) << pasta;
        EXPECT_FALSE(Existe(pasta + "\\IntPos2.001")) << pasta;
        EXPECT_TRUE(Existe(pasta + "\\IntPos3.001")) << pasta;
    }
}

// A request the manager has not taken can be set aside in the folder above REQ and sent again
// later. Its life is save, resend, then delete, the last being a separate step.
TEST_F(TefArquivos, RequisicaoGuardadaParaReenvio)
{
    PastasDoGerenciador();
    // Already taken by the manager: nothing kept.
    tef->SalvaIntPos001();
    EXPECT_FALSE(tef->ExisteArquivoParaReenviar());

    Arquivo("C:\\Tef_Dial\\REQ\\IntPos.001", {"000-000 = CNF", "001-000 = 1"});
    // The request is moved, not copied: REQ is empty afterwards, and the kept file is closed to
    // the manager's group with 0600.
    tef->SalvaIntPos001();
    EXPECT_TRUE(tef->ExisteArquivoParaReenviar());
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));
    EXPECT_EQ(Modo("C:\\Tef_Dial\\IntPos.001"), 0600u);

    // A kept one is never replaced by a later request.
    Arquivo("C:\\Tef_Dial\\REQ\\IntPos.001", {"000-000 = NCN", "001-000 = 2"});
    tef->SalvaIntPos001();
    EXPECT_EQ(Ler("C:\\Tef_Dial\\IntPos.001").at(0), "000-000 = CNF");

    tef->ReenviaIntPos001();  // over the request there
    EXPECT_EQ(Ler("C:\\Tef_Dial\\REQ\\IntPos.001").at(0), "000-000 = CNF");
    // The resent file needs 0660 again. With the 0600 of the kept one the manager's group could
    // not take it.
    EXPECT_EQ(Modo("C:\\Tef_Dial\\REQ\\IntPos.001"), 0660u);
    // Resending leaves the kept file in place, so that an attempt without an answer can be
    // repeated.
    EXPECT_TRUE(tef->ExisteArquivoParaReenviar());
    tef->ApagaArquivoDeReenvio();
    EXPECT_FALSE(tef->ExisteArquivoParaReenviar());
}

// True means that the new operation may start, either because nothing was kept or because the kept
// request has been acknowledged. False means that it still waits.
TEST_F(TefArquivos, ReenvioDaGuardadaAntesDeNovaOperacao)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", {"001-000 = 3"});

    // Nothing kept: the responses go and the operation goes on.
    EXPECT_TRUE(Tef_ReenviarPendente(*tef, true));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
    EXPECT_TRUE(gerenciador.Pedidos().empty());

    // Kept and acknowledged now: sent, its acknowledgement and the kept copy deleted.
    Arquivo("C:\\Tef_Dial\\IntPos.001", {"000-000 = CNF", "001-000 = 1", "999-999 = 0"});
    // Success leaves no trace: neither the acknowledgement, which the next request could mistake
    // for its own, nor the kept copy, which would be sent twice.
    EXPECT_TRUE(Tef_ReenviarPendente(*tef, true));
    ASSERT_EQ(gerenciador.Pedidos().size(), 1u);
    EXPECT_EQ(gerenciador.Pedidos()[0].Campo("000-000"), "CNF");
    EXPECT_FALSE(tef->ExisteArquivoParaReenviar());
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.Sts"));
    EXPECT_TRUE(gravador.Caixas().empty());

    // The manager does not answer: the resent request is withdrawn, the kept one stays, the operator is told.
    Arquivo("C:\\Tef_Dial\\IntPos.001", {"000-000 = NCN", "001-000 = 2", "999-999 = 0"});
    gerenciador.Roteiro("NCN", GerenciadorTefFalso::Nenhuma());
    EXPECT_FALSE(Tef_ReenviarPendente(*tef, true));
    EXPECT_TRUE(tef->ExisteArquivoParaReenviar());
    // Were it left there, the manager could still take it after the operator had been told of the
    // failure, and the next request would find the name occupied.
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\REQ\\IntPos.001"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Erro de Comunicação - Client SiTef. Favor Ativá-lo");
    EXPECT_EQ(gravador.Caixas()[0].largura, 500);
    EXPECT_EQ(gravador.Caixas()[0].altura, 220);
    // Without the show flag the caller tells it its own way.
    EXPECT_FALSE(Tef_ReenviarPendente(*tef, false));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
}

TEST_F(TefArquivos, GerenciadorFalsoRespondeAtrasadaERecusa)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    // Scripts two answers to one request: first one with the foreign id 3, then, once that is
    // deleted and time passes, the real one with the request's id 4. A caller has to compare
    // IDdaTransacao before using an answer.
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Atrasada({"028-000 = 1", "029-001 = \"VIA\""}, "3"));
    gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Recusa("Cheque não aceito"));
    ASSERT_TRUE(tef->CRT("4", "100"));
    ASSERT_TRUE(tef->RecebeuIntPosSTS());
    EXPECT_EQ(tef->IDdaTransacao(), "3");  // the answer to an older request first
    tef->ApagaResposta();
    // The fake acts as the test clock moves, so a pause is needed before the next answer can be
    // read.
    relogio.Dormir(100);
    EXPECT_EQ(tef->IDdaTransacao(), "4");
    EXPECT_EQ(tef->CupomTEF(), Linhas{"VIA"});
    tef->ApagaResposta();
    ASSERT_TRUE(tef->CHQ("5", "100"));
    relogio.Dormir(100);
    // A refusal has the form of an answer with no receipt lines and a message for the operator.
    EXPECT_EQ(tef->NumeroDeLinhasDoCupomTEF(), 0);
    EXPECT_EQ(tef->MensagemTEF(), "Cheque não aceito");
    EXPECT_EQ(gerenciador.Pedidos().size(), 2u);
}

// The first six and last four digits remain: a 16 digit number gets six asterisks. Only digits
// that pass the Luhn check are touched. 4111111111111111 sums to 30, a multiple of 10, and is
// masked; 12345678000195 sums to 49 and stays.
TEST(Tef_MascararCartoes, SoNumerosDeCartaoValidosPerdemOMeio)
{
    const struct {
        const char* texto;
        const char* mascarado;
    } casos[] = {
        {"CARTAO 4111111111111111 VISA", "CARTAO 411111******1111 VISA"},
        {"5555555555554444", "555555******4444"},
        {"411111******1111", "411111******1111"},  // already masked
        {"CNPJ 12345678000195", "CNPJ 12345678000195"},  // not a card number's check digit
        {"NSU 123456", "NSU 123456"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tef_MascararCartoes(c.texto), c.mascarado) << c.texto;
}

// A line count of "0" settles the matter first, even for a saved sale. Otherwise a saved sale is
// confirmed. Without one the transaction is undone if there is a finalization code, or both
// network and NSU; with only one of those two nothing is done. An empty count is not zero: the row
// with "" and "9" is undone.
TEST(Tef_PendenteAcao, NadaDesfazerOuConfirmarAVendaGravada)
{
    using A = TTefPendenteAcao;
    const struct {
        const char* linhas;
        const char* finalizacao;
        const char* rede;
        const char* nsu;
        bool gravada;
        A acao;
    } casos[] = {
        {"0", "9", "REDE", "1", false, A::Nenhuma},   // a transaction without receipt was settled already
        {"0", "9", "REDE", "1", true, A::Nenhuma},
        {"2", "", "REDE", "", false, A::Nenhuma},     // nothing to undo
        {"2", "", "", "1", false, A::Nenhuma},
        {"2", "", "REDE", "1", false, A::Desfazer},
        {"2", "9", "", "", false, A::Desfazer},
        {"", "9", "", "", false, A::Desfazer},
        {"2", "", "REDE", "1", true, A::Confirmar},   // its sale holds the card
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tef_PendenteAcao(c.linhas, c.finalizacao, c.rede, c.nsu, c.gravada), c.acao)
            << c.linhas << "|" << c.finalizacao << "|" << c.rede << "|" << c.nsu << "|" << c.gravada;
}

// One database serves all cases of the suite, since they only read it. It is built once and
// released in TearDownTestSuite, not at the end of the process.
class TefVendaGravada : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        // The blank after the number is deliberate: stored and searched values are both compared
        // without surrounding blanks.
        banco->Conexao().ExecSQL("insert into RECE01 (PEDIDO, PARCELA, RETORNO30) values ('0012345', '001', "
                                 "'554433 ')");
        // A second instalment with no card number. One matching instalment must be enough for the
        // sale, and an empty NSU must not match this null.
        banco->Conexao().ExecSQL("insert into RECE01 (PEDIDO, PARCELA, RETORNO30) values ('0012345', '002', null)");
        banco->Conexao().ExecSQL("insert into RECE01 (PEDIDO, PARCELA, RETORNO30) values ('0099999', '001', "
                                 "'AB12')");
    }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(TefVendaGravada, NsuDoCartaoNumaParcelaDaVenda)
{
    const struct {
        const char* pedido;
        const char* nsu;
        bool gravada;
    } casos[] = {
        {"0012345", "554433", true},
        {"0012345", " 554433", true},   // blanks ignored on both sides
        {"0099999", "ab12", true},       // letter case too
        {"0012345", "554434", false},
        {"0099999", "554433", false},    // another sale's card
        {"-1", "554433", false},         // no sale
        {"", "554433", false},
        {"0012345", "", false},
        {"'or 1=1--", "554433", false},  // a value, never SQL
        {"CRT", "554433", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tef_VendaGravadaComCartao(banco->Conexao(), c.pedido, c.nsu), c.gravada)
            << c.pedido << "|" << c.nsu;
    TIBCConnection desligada;
    // A connection that was never opened gives false, not an exception.
    EXPECT_FALSE(Tef_VendaGravadaComCartao(desligada, "0012345", "554433"));
}

} // namespace
