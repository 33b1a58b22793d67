/*
 * Checks core helpers against fixed expected results: order numbers and their day key, offline log
 * folders, barcode and text cleaning, XML and list editing, and pictures stored in CAD_FOTO. Pure
 * functions run through tables of cases, while the others read process-wide state such as the
 * session, the station, the parameters and the clock, which is set before the call. The database
 * fixtures create one database per suite, so rows committed by one test stay visible to the next
 * unless they are deleted. GravadorMensagens records the message boxes, so a test can require one
 * or prove silence.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/FotosDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/biblioteca.h"
#include "core/ModuloPrincipalDeTeste.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Parametros.h"
#include "estado/PastasSistema.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QFileInfo>
#include <QImage>
#include <filesystem>
#include "estado/Sessao.h"
#include <gtest/gtest.h>
#include <set>

using namespace core;

namespace {

// The working date for one test, put back at the end.
class DiaDeTrabalho {
public:
    // The old date is saved in the initializer list, before the body overwrites it. Because the
    // destructor puts it back, the date is restored even when a failed ASSERT leaves the test
    // early.
    explicit DiaDeTrabalho(TDateTime dia) : m_antes(estado::sessao.vDataHoje) { estado::sessao.vDataHoje = dia; }
    ~DiaDeTrabalho() { estado::sessao.vDataHoje = m_antes; }

private:
    TDateTime m_antes;
};

} // namespace

// The key joins the store code as it stands, the last digit of the year and the day of the year in
// three digits. For 5 February 2026 and store 1 the day is 31 + 5 = 36, which gives "1" + "6" +
// "036". The store is not padded, so the key grows with it: store 12 gives six characters.
TEST(Pedido_ChaveDoDia, LojaDigitoDoAnoEDiaEmTresDigitos)
{
    const struct { const char* loja; TDateTime dia; const char* chave; } casos[] = {
        {"1", EncodeDate(2026, 2, 5), "16036"},
        {"12", EncodeDate(2024, 12, 31), "124366"},  // day 366 of a leap year
        {"3", EncodeDate(2025, 1, 1), "35001"},      // first day padded, the day after the year's last
        {"3", EncodeDate(2030, 3, 1), "30060"},      // year digit 0, after February
        {"7", EncodeDate(2025, 12, 31), "75365"},    // last day of a common year
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(Pedido_ChaveDoDia(c.loja, c.dia), c.chave);
    }
}

TEST(Pedido_ChaveDoDia, PartesDoDiaDeTrabalho)
{
    // Taken alone, the day of the year has no leading zeros: 1 January gives "1" here but "001"
    // inside the key.
    const struct { TDateTime dia; const char* ano; const char* diaDoAno; const char* aaaammdd; } casos[] = {
        {EncodeDate(2024, 12, 31), "4", "366", "20241231"},
        {EncodeDate(2025, 1, 1), "5", "1", "20250101"},
        {EncodeDate(2026, 2, 5) + EncodeTime(23, 59, 0), "6", "36", "20260205"},  // the hour does not count
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aaaammdd);
        // Declared inside the loop, so each pass restores the earlier date before the next case
        // sets its own.
        DiaDeTrabalho dia(c.dia);
        EXPECT_EQ(Pedido_ChaveAno(), c.ano);
        EXPECT_EQ(Pedido_ChaveDiaDoAno(), c.diaDoAno);
        EXPECT_EQ(Data_TrabalhoAAAAMMDD(), c.aaaammdd);
    }
}

TEST(Pedido_ChaveDoDia, LojaDaEstacaoEDiaDeTrabalho)
{
    DiaDeTrabalho dia(EncodeDate(2026, 2, 5));
    const std::string lojaAntes = estado::estacao.vCfg_LOJA;
    // The store has no guard object and is put back by hand below. The check between is an EXPECT,
    // which carries on after a failure, so the restoring line is still reached.
    estado::estacao.vCfg_LOJA = "12";
    EXPECT_EQ(Pedido_ChaveDoDia(), "126036");
    estado::estacao.vCfg_LOJA = lojaAntes;
}

TEST(Pasta_LogOfflineNome, ServidorEBancoSemSeparadores)
{
    // The name is the server, a hyphen and the database path with each colon, slash and backslash
    // turned into a hyphen. "C:\" thus becomes "C--", and the trailing "\Mervan.gdb" is dropped.
    // An empty server also drops the joining hyphen, but an empty database leaves it, as in
    // "srv-".
    const struct { const char* servidor; const char* banco; const char* nome; } casos[] = {
        {"srv", "C:\\Mervan\\Dados\\Mervan.gdb", "srv-C--Mervan-Dados"},
        {"", "C:\\Mervan\\Dados\\Mervan.gdb", "C--Mervan-Dados"},
        {"192.168.0.2/3050", "/dados/MERVAN.GDB", "192.168.0.2-3050--dados-MERVAN.GDB"},  // exact case only
        {"srv", "", "srv-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Pasta_LogOfflineNome(c.servidor, c.banco), c.nome);
    }
}

TEST(CodBarras_Normalizar, ValidacaoLigada)
{
    GravadorMensagens gravador;
    // The last column tells whether a message box is expected. A refused code returns an empty
    // string either way, and the box appears only when mostrar is true. An empty code is the
    // exception: it returns empty without a message even then.
    const struct { const char* codigo; bool mostrar; const char* resultado; bool mensagem; } casos[] = {
        {"  7891234567895 ", false, "7891234567895", false},  // blanks only around it
        {"789 1234 567895", true, "", true},                   // blanks inside: not a number
        {"789 1234 567895", false, "", false},
        {"0000000000000", true, "", true},                     // zero is not a code
        {"", true, "", false},
        {"ABC123", true, "", true},
        {"12,5", false, "12,5", false},                        // a number by the station's notation
        {"12.5", false, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Forgets the boxes of earlier cases, so the count below belongs to this call alone.
        gravador.Esquecer();
        EXPECT_EQ(CodBarras_Normalizar(c.codigo, c.mostrar), c.resultado);
        ASSERT_EQ(gravador.Caixas().size(), c.mensagem ? 1u : 0u);
    }
    // The message quotes the code after trimming: the outer blanks are gone, and the inner one
    // that made it invalid is kept.
    CodBarras_Normalizar(" 789 12 ", true);
    EXPECT_EQ(gravador.Ultima().tipo, cmtError);
    EXPECT_EQ(gravador.Ultima().texto, "O código de barras \"789 12\"\r\nnão é um padrão de código válido!");
}

TEST(CodBarras_Normalizar, ValidacaoDesligadaTiraBrancos)
{
    GravadorMensagens gravador;
    // This parameter is shared by the whole process and must be false again before other barcode
    // tests run. With validation off, inner blanks are removed too, letters and zeros pass, and no
    // message appears although mostrar is true.
    estado::parametros.vPar_DesabilitarValidacaoDeEAN = true;
    EXPECT_EQ(CodBarras_Normalizar(" 789 1234 AB ", true), "7891234AB");
    EXPECT_EQ(CodBarras_Normalizar("000", true), "000");
    estado::parametros.vPar_DesabilitarValidacaoDeEAN = false;
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST(Str, ZerosCompletarESemPontuacao)
{
    // The text is trimmed before it is padded: "  45" becomes "45" and then "045". A text already
    // longer than the size comes back whole, not cut.
    EXPECT_EQ(Str_ZerosAEsquerda("  45", 3), "045");
    EXPECT_EQ(Str_ZerosAEsquerda("12345", 3), "12345");
    // In UTF-8 this word takes five bytes, so a count by bytes would find it full and add no
    // zeros.
    EXPECT_EQ(Str_ZerosAEsquerda("ção", 5), "00ção");  // characters, not bytes

    // Side "E" fills on the left and "D" on the right; the unknown side "x" also fills on the
    // right, after trimming the text. Unlike the zero padding, a longer text is cut to its first
    // characters, even with "E". "ação" has four characters, so a size of six adds two asterisks.
    const struct { const char* texto; int tamanho; const char* lado; const char* resultado; } casos[] = {
        {"ab", 5, "E", "***ab"},
        {"ab", 5, "D", "ab***"},
        {" ab ", 5, "x", "ab***"},
        {"abcdefg", 5, "E", "abcde"},
        {"ação", 6, "E", "**ação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado);
        EXPECT_EQ(Str_Completar("*", c.tamanho, c.texto, c.lado), c.resultado);
    }

    EXPECT_EQ(Str_SemPontuacao("12.345.678/0001-95", false), "12345678000195");
    // The flag decides only about inner blanks: false keeps the one after the area code, true
    // removes it. Outer blanks go in both cases.
    EXPECT_EQ(Str_SemPontuacao(" (11) 3333-4444 ", false), "11 33334444");
    EXPECT_EQ(Str_SemPontuacao(" (11) 3333-4444 ", true), "1133334444");
    EXPECT_EQ(Str_SemPontuacao("a*b+c,d:e\\f", false), "abcdef");
}

TEST(Data_QtdeDias, AmbosOsDiasContam)
{
    const TDateTime d = EncodeDate(2024, 2, 28);
    // Both ends are counted, so the result is the difference in whole days plus one. The hour is
    // ignored, and an end one day before the start gives -1 + 1 = 0.
    EXPECT_EQ(Data_QtdeDias(d, d), 1);
    EXPECT_EQ(Data_QtdeDias(d, d + EncodeTime(18, 0, 0)), 1);
    EXPECT_EQ(Data_QtdeDias(d, EncodeDate(2024, 3, 1)), 3);  // through 29 February
    EXPECT_EQ(Data_QtdeDias(d + 1, d), 0);
}

TEST(DataComputador_Guardar, DataDoRelogio)
{
    RelogioDeTeste relogio(EncodeDate(2026, 7, 9) + EncodeTime(10, 30, 0));
    Relogio::Definir(&relogio);
    DataComputador_Guardar();
    // The clock holds a pointer to a local object, so it has to be released before that object
    // goes out of scope.
    Relogio::Definir(nullptr);
    EXPECT_EQ(vDataComputador, EncodeDate(2026, 7, 9));
}

TEST(Cursor_Espera, AmpulhetaEDeVolta)
{
    Cursor_Espera(true);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Cursor_EsperaSql(true);
    EXPECT_EQ(Screen->Cursor(), crSQLWait);
    // The cursor is not stacked: ending the SQL wait goes straight to the default, not back to the
    // hourglass that was showing before it.
    Cursor_EsperaSql(false);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    Cursor_Espera(true);
    Cursor_Espera(false);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

namespace {

// Gives each test store 1, 5 February 2026 and a test clock, over one database shared by the
// suite. Counters committed by one test remain for the next, so a test that expects exact numbers
// must use a store or a day of its own.
class PedidoBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        estado::estacao.vCfg_LOJA = "1";
        estado::sessao.vDataHoje = EncodeDate(2026, 2, 5);
        Relogio::Definir(&relogio);
    }
    void TearDown() override
    {
        // The global clock must let go of the member below before the fixture object is destroyed.
        Relogio::Definir(nullptr);
        estado::estacao.vCfg_LOJA.clear();
        estado::sessao.vDataHoje = 0;
    }
    static inline std::unique_ptr<BancoDeTeste> banco;
    // A new fixture object is built for each test, so the counts of pauses and slept time start
    // afresh.
    RelogioDeTeste relogio{EncodeDate(2026, 2, 5) + EncodeTime(9, 0, 0)};
};

} // namespace

TEST_F(PedidoBanco, NumerosDaChaveDoDiaNuncaSeRepetem)
{
    estado::estacao.vCfg_LOJA = "7";  // a key of its own: the suite's other tests draw from store 1
    std::set<std::string> vistos;
    for (int i = 0; i < 3; ++i) {
        auto tr = banco->Transacao();
        std::string numero;
        ASSERT_TRUE(Pedido_GerarNumero(numero, &tr));
        // The number is drawn inside the caller's transaction, and the caller commits it. Each
        // pass commits before the next draw, so nobody holds the counter row and no pause is
        // expected at the end.
        tr.Commit();
        EXPECT_FALSE(numero.empty());
        EXPECT_TRUE(vistos.insert(numero).second) << numero;
    }
    TIBCQuery q(banco->Conexao());
    // The key is store 7, year digit 6 and day 036. Three draws leave a single counter at 3.
    q.SQL("select SEQUENCIAL from GERA_NUMERO where CHAVEDODIA = '76036'");
    q.Open();
    EXPECT_EQ(q.FieldByName("SEQUENCIAL").AsInteger(), 3);
    EXPECT_EQ(relogio.Dormido(), 0);
}

TEST_F(PedidoBanco, CadaDiaTemSeuContadorNaViradaDoAno)
{
    // A number is the day key followed by a five-digit counter: "1" + "4" + "365" + "00001". 30
    // December 2024 and 31 December 2025 are both day 365, and only the year digit keeps their
    // counters apart.
    const struct { TDateTime dia; const char* numero; } casos[] = {
        {EncodeDate(2024, 12, 30), "1436500001"},
        {EncodeDate(2024, 12, 31), "1436600001"},  // day 366 of a leap year
        {EncodeDate(2024, 12, 31), "1436600002"},
        {EncodeDate(2025, 1, 1), "1500100001"},    // the new year starts its own count
        {EncodeDate(2025, 12, 31), "1536500001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        DiaDeTrabalho dia(c.dia);
        auto tr = banco->Transacao();
        std::string numero;
        ASSERT_TRUE(Pedido_GerarNumero(numero, &tr));
        tr.Commit();
        EXPECT_EQ(numero, c.numero);
    }
}

TEST_F(PedidoBanco, LinhaPresaPorOutraEstacaoEsperaEPega)
{
    {
        // Once this draw is committed, the counter row for the day exists, so the two draws that
        // follow compete for the same row.
        auto tr = banco->Transacao();
        std::string primeiro;
        ASSERT_TRUE(Pedido_GerarNumero(primeiro, &tr));
        tr.Commit();
    }
    // Another station draws in its own save and has not committed yet.
    auto outra = banco->Transacao();
    std::string daOutra;
    ASSERT_TRUE(Pedido_GerarNumero(daOutra, &outra));
    // The test clock calls this at each pause with the number of the pause. At the third one the
    // other station commits and frees the row, so the attempt after it succeeds. That is why
    // exactly three pauses are expected below.
    relogio.AoDormir = [&](int pausa) {
        if (pausa == 3)
            outra.Commit();
    };

    auto tr = banco->Transacao();
    std::string numero;
    GravadorMensagens gravador;
    ASSERT_TRUE(Pedido_GerarNumero(numero, &tr));
    tr.Commit();
    EXPECT_EQ(relogio.Pausas(), 3);
    EXPECT_EQ(relogio.Dormido(), 3 * PEDIDO_GERAR_PAUSA_MS);
    // The waiting draw has to count from the value the other station committed; working from the
    // older value would repeat its number.
    EXPECT_NE(numero, daOutra);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PedidoBanco, BancoQueRecusaSempreDesisteEmPoucosSegundosComMensagem)
{
    estado::estacao.vCfg_LOJA = "1234567";  // a key longer than the database takes: every call fails
    auto tr = banco->Transacao();
    // The starting text shows that a failed call empties the output and does not leave an old
    // number in it.
    std::string numero = "lixo";
    GravadorMensagens gravador;
    EXPECT_FALSE(Pedido_GerarNumero(numero, &tr));
    EXPECT_EQ(numero, "");
    // The retries stop once the slept time reaches the limit, so it can exceed the limit by one
    // pause at most.
    EXPECT_GE(relogio.Dormido(), PEDIDO_GERAR_LIMITE_MS);
    EXPECT_LE(relogio.Dormido(), PEDIDO_GERAR_LIMITE_MS + PEDIDO_GERAR_PAUSA_MS);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, cmtError);
    EXPECT_NE(gravador.Ultima().texto.find("Não foi possível gerar o número do pedido"), std::string::npos);
}

TEST_F(PedidoBanco, NaConexaoPrincipalSemTransacaoDoChamador)
{
    ModuloPrincipalDeTeste dm;
    // Without a transaction argument, the number is drawn through the main module's procedure,
    // which must be connected before the first call.
    dm.SpGeraPedido.Connection(&banco->Conexao());
    estado::estacao.vCfg_LOJA = "2";
    std::string a, b;
    GravadorMensagens gravador;
    EXPECT_TRUE(Pedido_GerarNumero(a)) << gravador.Ultima().texto;
    EXPECT_TRUE(Pedido_GerarNumero(b));
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.empty());
}

TEST_F(PedidoBanco, SemModuloPrincipalNaoGeraEAvisaSemEsperar)
{
    // A precondition of the test: the procedure is reachable only while a main module exists, and
    // none is created here.
    ASSERT_FALSE(Pedido_SpGeraPedido);
    std::string numero = "antes";
    GravadorMensagens gravador;
    EXPECT_FALSE(Pedido_GerarNumero(numero));
    EXPECT_EQ(numero, "");
    // Waiting cannot help when there is no procedure to call, so the failure is reported at once,
    // with no retry pauses.
    EXPECT_EQ(relogio.Dormido(), 0);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, cmtError);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves the rest free.
    EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível gerar o número do pedido (chave 16036).", 0), 0u);
}

namespace {

class PastaOffline : public AmbienteWindows {};

} // namespace

TEST_F(PastaOffline, PastasDoMesEDoDiaPorServidorEBanco)
{
    ModuloPrincipalDeTeste dm;
    // The server and database set here form the folder name, and the working date adds the month
    // folder and the two-digit day folder below it.
    dm.IBServer.Server("srv");
    dm.IBServer.Database("C:\\Mervan\\Dados\\Mervan.gdb");
    DiaDeTrabalho dia(EncodeDate(2026, 2, 5));
    Pasta_LogOffline();

    EXPECT_EQ(vPastaOffline_Mes, "C:\\Mervan\\Log\\Off-line\\srv-C--Mervan-Dados\\2026-02");
    EXPECT_EQ(vPastaOffline_Dia, "C:\\Mervan\\Log\\Off-line\\srv-C--Mervan-Dados\\2026-02\\05");
    // The paths are kept in Windows form, and CaminhoReal gives the place on disk where the folder
    // must really have been created.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(CaminhoReal(vPastaOffline_Dia))).isDir());
    vPastaOffline_Mes.clear();
    vPastaOffline_Dia.clear();
}

TEST_F(PastaOffline, SemModuloPrincipalNemTabelaNemFotoNemServidor)
{
    ASSERT_FALSE(Db_ConexaoPrincipal);
    ASSERT_FALSE(Acesso_Param01ModuloTabela);
    ASSERT_FALSE(Cad_Foto_Consulta);
    DiaDeTrabalho dia(EncodeDate(2026, 2, 5));
    Pasta_LogOffline();  // the folder without the server's part
    EXPECT_EQ(vPastaOffline_Dia, "C:\\Mervan\\Log\\Off-line\\2026-02\\05");
    std::string valor = "antes";
    EXPECT_FALSE(Acesso_Param01Modulo("DiasValidade", valor));
    EXPECT_EQ(valor, "");
    // With this company "Fidelidade" is answered with true although no table can be read, whereas
    // "DiasValidade" above failed and emptied the value.
    estado::empresa.vEmpresaIni = "ZUV";
    EXPECT_TRUE(Acesso_Param01Modulo("Fidelidade", valor));
    estado::empresa.vEmpresaIni.clear();
    // The session claims that the photo table exists while no query is available, so both picture
    // calls must return false on their own.
    estado::sessao.vDbTemCad_Foto = true;
    TImage imagem(nullptr);
    EXPECT_FALSE(Cad_Foto_Carregar(nullptr, &imagem, "Loja01", "1"));
    std::string arquivo;
    EXPECT_FALSE(Loja01_LogomarcaArquivo(nullptr, arquivo, "1"));
    estado::sessao.vDbTemCad_Foto = false;
    vPastaOffline_Mes.clear();
    vPastaOffline_Dia.clear();
}

TEST(Xml_TagSubstituir, PrimeiroElementoECopiasIdenticas)
{
    // The first element is located and its whole text is then replaced wherever it occurs. In the
    // second case that text is "<x>1</x>", so the third element changes too, while "<x>2</x>"
    // differs and stays.
    const struct { const char* xml; const char* tag; const char* conteudo; const char* resultado; } casos[] = {
        // two identical elements: both replaced
        {"<a><x>1</x><x>1</x></a>", "x", "9", "<a><x>9</x><x>9</x></a>"},
        // same name, other content: only the first, and any copy of it
        {"<a><x>1</x><x>2</x><x>1</x></a>", "x", "9", "<a><x>9</x><x>2</x><x>9</x></a>"},
        {"<a><x></x></a>", "x", "novo", "<a><x>novo</x></a>"},
        {"<a><x>1</x></a>", "x", "", "<a><x></x></a>"},
        {"<a><xx>1</xx><x>2</x></a>", "x", "9", "<a><xx>1</xx><x>9</x></a>"},  // a longer name is not the element
        // no element, half of it, or closing before opening: unchanged
        {"<a><y>1</y></a>", "x", "9", "<a><y>1</y></a>"},
        {"<a><x>1</a>", "x", "9", "<a><x>1</a>"},
        {"<a>1</x><x>2</a>", "x", "9", "<a>1</x><x>2</a>"},
        {"", "x", "9", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.xml);
        std::string xml = c.xml;
        Xml_TagSubstituir(xml, c.tag, c.conteudo);
        EXPECT_EQ(xml, c.resultado);
    }
}

TEST(Lista_CopiarLinhas, LimparOuAcrescentarComoTextoDaPaginaDeCodigo)
{
    TStrings origem, destino;
    origem.Assign({"um", "ação", "", "três"});
    destino.Assign({"antes"});
    Lista_CopiarLinhas(origem, destino, false);
    EXPECT_EQ(destino.Linhas(), (std::vector<std::string>{"antes", "um", "ação", "", "três"}));
    Lista_CopiarLinhas(origem, destino, true);
    EXPECT_EQ(destino.Linhas(), (std::vector<std::string>{"um", "ação", "", "três"}));

    // The four lines must be taken before the adding starts; reading the list while it grows would
    // not end at eight.
    Lista_CopiarLinhas(destino, destino, false);  // a list copied onto itself doubles once
    EXPECT_EQ(destino.Count(), 8);

    Lista_AdicionarLinha(destino, "preço € 5 ✓");  // the code page has the euro sign, not the tick
    EXPECT_EQ(destino.Strings(destino.Count() - 1), "preço € 5 ?");
}

namespace {

// Gives each test an empty CAD_FOTO, a connected main module and a day folder for the files. The
// database is shared by the suite, so the rows are deleted in SetUp, before the test adds its own.
class FotoBanco : public AmbienteWindows {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        banco->Conexao().ExecSQL("delete from CAD_FOTO");
        dm.Cad_Foto.Connection(&banco->Conexao());
        vSqlCadFoto = dm.Cad_Foto.SQL();
        estado::sessao.vDbTemCad_Foto = true;
        vPastaOffline_Dia = "C:\\Mervan\\Log\\Off-line\\srv-dados\\2026-02\\05";
    }
    void TearDown() override
    {
        estado::sessao.vDbTemCad_Foto = false;
        vSqlCadFoto.clear();
        vPastaOffline_Dia.clear();
    }
    void Foto(int id, const std::string& tabela, const std::string& chave, const std::string& bytes)
    {
        GravarCadFoto(banco->Conexao(), id, tabela, chave, bytes);
    }
    std::string Real(const std::string& arquivo) { return CaminhoReal(arquivo); }

    static inline std::unique_ptr<BancoDeTeste> banco;
    ModuloPrincipalDeTeste dm;
};

} // namespace

TEST_F(FotoBanco, AbrirPorTabelaEmMaiusculasEChaveOrdenadoPorId)
{
    // The ids are inserted out of order, so a sorted result can come only from the query.
    Foto(5, "GRUP01", "2", JpegDeTeste(2, 2));
    Foto(3, "PROD01", "7", JpegDeTeste(2, 2));
    Foto(4, "PROD01", "7", JpegDeTeste(3, 3));
    Foto(2, "PROD01", "8", JpegDeTeste(2, 2));
    Foto(6, "PROD01", "7'", JpegDeTeste(2, 2));
    TIBCQuery q(banco->Conexao());
    auto ids = [&] {
        std::string v;
        for (q.First(); !q.Eof(); q.Next())
            v += q.FieldByName("ID").AsString() + ";";
        return v;
    };
    ASSERT_TRUE(Cad_Foto_Abrir(q, "prod01", ""));  // blank key: every picture of the table
    EXPECT_EQ(ids(), "2;3;4;6;");
    ASSERT_TRUE(Cad_Foto_Abrir(q, "Prod01", "7"));
    EXPECT_EQ(ids(), "3;4;");
    ASSERT_TRUE(Cad_Foto_Abrir(q, "PROD01", "7'"));  // a quote in the key stays a value
    EXPECT_EQ(ids(), "6;");
    // Names made of blanks count as empty, so neither the table nor the key filters anything.
    ASSERT_TRUE(Cad_Foto_Abrir(q, "  ", " "));
    EXPECT_EQ(ids(), "2;3;4;5;6;");

    estado::sessao.vDbTemCad_Foto = false;  // an installation without the table: nothing is read
    // Closed first, so that the inactive query below shows the call did not open it, although it
    // returned true.
    q.Close();
    EXPECT_TRUE(Cad_Foto_Abrir(q, "PROD01", "7"));
    EXPECT_FALSE(q.Active());
}

TEST_F(FotoBanco, LogomarcaGravadaUmaVezNaPastaDoDia)
{
    Foto(1, "LOJA01", "3", JpegDeTeste(40, 20));
    std::string arquivo;
    ASSERT_TRUE(Loja01_LogomarcaArquivo(nullptr, arquivo, "3"));
    EXPECT_EQ(arquivo, vPastaOffline_Dia + "\\LogomarcaLj3.jpg");
    QImage gravada(QString::fromStdString(Real(arquivo)), "JPG");
    EXPECT_EQ(gravada.size(), QSize(40, 20));

    // The second call finds the file and never asks the database.
    banco->Conexao().ExecSQL("delete from CAD_FOTO");
    // With the row gone and the write time unchanged, the second success can come only from the
    // existing file.
    const auto antes = std::filesystem::last_write_time(Real(arquivo));
    std::string denovo;
    EXPECT_TRUE(Loja01_LogomarcaArquivo(nullptr, denovo, "3"));
    EXPECT_EQ(denovo, arquivo);
    EXPECT_EQ(std::filesystem::last_write_time(Real(arquivo)), antes);
}

TEST_F(FotoBanco, SemLogomarcaUtilizavelNenhumArquivo)
{
    GravadorMensagens gravador;
    Foto(1, "LOJA01", "4", "isto nao e uma imagem");
    const std::string pasta = Real(vPastaOffline_Dia);
    // For a usable store code the path is returned even when the call fails. A code with a
    // separator, or an empty one, leaves it empty.
    const struct { const char* loja; const char* arquivo; } casos[] = {
        {"9", "LogomarcaLj9.jpg"},  // no picture
        {"4", "LogomarcaLj4.jpg"},  // a picture that cannot be decoded
        {"..\\..\\x", ""},        // a store code names no path
        {"3/", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.loja);
        std::string arquivo = "lixo";
        EXPECT_FALSE(Loja01_LogomarcaArquivo(nullptr, arquivo, c.loja));
        EXPECT_EQ(arquivo, *c.arquivo ? vPastaOffline_Dia + "\\" + c.arquivo : "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(pasta));

    // The logo's place taken by a folder: the write fails and leaves nothing behind.
    Foto(2, "LOJA01", "5", JpegDeTeste(4, 4));
    // The folder is not empty, so a file cannot take its place. The single entry counted below is
    // this folder, which rules out a leftover partial file.
    std::filesystem::create_directories(pasta + "/LogomarcaLj5.jpg/x");
    std::string arquivo;
    EXPECT_FALSE(Loja01_LogomarcaArquivo(nullptr, arquivo, "5"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 1);

    estado::sessao.vDbTemCad_Foto = false;
    Foto(3, "LOJA01", "6", JpegDeTeste(4, 4));
    EXPECT_FALSE(Loja01_LogomarcaArquivo(nullptr, arquivo, "6")) << "without the table there is no logo";
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FotoBanco, LogomarcaNaImagem)
{
    Foto(1, "LOJA01", "3", JpegDeTeste(40, 20));
    TImage imagem(nullptr);
    EXPECT_TRUE(Loja01_LogomarcaCarregar(nullptr, &imagem, "3"));
    EXPECT_EQ(imagem.Picture().Width(), 40);
    TImage vazia(nullptr);
    // Loading into a control treats a missing logo as success, unlike the file function, which
    // returns false for it.
    EXPECT_TRUE(Loja01_LogomarcaCarregar(nullptr, &vazia, "8"));  // a store without a logo shows none
    EXPECT_TRUE(vazia.Picture().Empty());
    estado::sessao.vDbTemCad_Foto = false;
    EXPECT_TRUE(Loja01_LogomarcaCarregar(nullptr, &vazia, "3"));
    EXPECT_TRUE(vazia.Picture().Empty());
}
