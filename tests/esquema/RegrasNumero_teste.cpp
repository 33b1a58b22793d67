// Order numbers of GER_NUMERO and INCLUIR_PEDIDO: the day key followed by its sequence, ten
// characters, drawn inside the caller's transaction and never handed out twice.
#include "esquema/RegrasApoio.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <mutex>
#include <thread>

namespace regras_numero {

using namespace regras;

// Draws through the selectable form of the procedure. The draw belongs to the caller's
// transaction, so the caller decides by commit or rollback whether the number is used up.
std::string Sortear(TIBCTransaction& tr, const std::string& chave)
{
    return Texto(tr, "select NOVO_PEDIDO from GER_NUMERO(:CHAVE)", {{"CHAVE", chave}});
}

// As the main data module's stored-procedure component runs it.
std::string Executar_GerNumero(TIBCTransaction& tr, const std::string& chave)
{
    TIBCStoredProc sp(tr);
    sp.StoredProcName("GER_NUMERO");
    sp.ParamByName("VCHAVE_DO_DIA").AsString(chave);
    sp.ExecProc();
    // The result is an output parameter here, filled by ExecProc, instead of a column of a result
    // set.
    return sp.ParamByName("NOVO_PEDIDO").AsString();
}

// Each of `estacoes` threads opens its own connection and draws `vezes` numbers, one committed
// transaction each.
std::vector<std::string> SortearEmParalelo(BancoDeTeste& banco, const std::string& chave, int estacoes, int vezes)
{
    // The threads share both lists and reach them only while holding guarda.
    std::vector<std::string> numeros;
    std::vector<std::string> erros;
    std::mutex guarda;
    std::vector<std::thread> threads;
    for (int e = 0; e < estacoes; ++e)
        threads.emplace_back([&] {
            // An exception leaving a thread would end the whole test program, so it is kept as
            // text and reported after the join. A station that fails stops drawing.
            try {
                TIBCConnection c;
                Conectar(c, banco);
                for (int i = 0; i < vezes; ++i) {
                    TIBCTransaction tr(c);
                    // Stations drawing from the same key meet on its counter row; this makes them
                    // wait for their turn instead of being refused.
                    tr.LockTimeout(-1);
                    const auto n = Sortear(tr, chave);
                    // Committed before the number is noted, so the list holds only numbers that
                    // were really used up. The mutex is taken after that, which keeps it from
                    // lining up the draws and hiding a conflict.
                    tr.Commit();
                    std::lock_guard<std::mutex> g(guarda);
                    numeros.push_back(n);
                }
            } catch (const std::exception& ex) {
                std::lock_guard<std::mutex> g(guarda);
                erros.push_back(ex.what());
            }
        });
    for (auto& t : threads)
        t.join();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(erros.empty()) << erros.front();
    return numeros;
}

// Checks that the numbers are 1 to quantos with no gap and no repeat. Threads finish in any order,
// so the list is sorted first; as the texts have equal length, text order is also number order.
// The size check comes first because the loop indexes up to quantos.
void ConferirConsecutivos(std::vector<std::string> numeros, const std::string& chave, int quantos)
{
    ASSERT_EQ(numeros.size(), size_t(quantos));
    std::sort(numeros.begin(), numeros.end());
    for (int i = 0; i < quantos; ++i) {
        std::string esperado = std::to_string(i + 1);
        // Fills with zeros up to ten characters: for "019999" and 1 that is 10 - 6 - 1 = 3 zeros,
        // giving "0199990001". Key and digits together must not exceed ten, or the unsigned
        // subtraction would wrap.
        esperado = chave + std::string(10 - chave.size() - esperado.size(), '0') + esperado;
        ASSERT_EQ(numeros[size_t(i)], esperado) << "posicao " << i;
    }
}

// The suite shares one database and with it the counters. A test that commits draws needs a key
// that no other test uses.
class NumeroBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// The sequence takes whatever the key leaves free of the ten characters: four digits after
// "016036", five after "16036". Without a counter row the first draw gives 1; with one prepared at
// 1000 it gives 1001.
TEST_F(NumeroBanco, ChaveSeguidaDaSequenciaEmDezCaracteres)
{
    const struct {
        const char* chave;
        int preparado;  // Sequencial raised at login (Sql_GeraNumeroPreparar); 0: no row yet
        std::vector<std::string> numeros;
    } casos[] = {
        {"016036", 0, {"0160360001", "0160360002"}},       // store "01", 5 Feb 2026
        {"16036", 0, {"1603600001"}},                       // store code of one digit: five digits follow
        {"124366", 1000, {"1243661001", "1243661002"}},    // counter prepared with NUMCONTAPED 1000
        {"015001", 9998, {"0150019999"}},                   // last number a six-character key holds
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        auto tr = banco->Transacao();
        if (c.preparado)
            Executar(tr, "Insert Into Gera_Numero(ChaveDoDia, Sequencial) Values (:K, :S)",
                     {{"K", c.chave}, {"S", c.preparado}});
        for (const auto& esperado : c.numeros)
            EXPECT_EQ(Sortear(tr, c.chave), esperado);
        tr.Rollback();
    }
}

// A ten-character key leaves no digit for the sequence. After 9999 a six-character key would need
// eleven characters, so the draw must fail instead of returning a longer or repeated number.
TEST_F(NumeroBanco, ChaveInvalidaOuSequenciaEsgotadaSaoRecusadas)
{
    const struct {
        const char* caso;
        const char* chave;
        int preparado;
        const char* texto;
    } casos[] = {
        {"chave vazia", "", 0, "inválida para o número do pedido"},
        {"chave em branco", "   ", 0, "inválida para o número do pedido"},
        {"chave sem lugar para a sequencia", "0123456789", 0, "inválida para o número do pedido"},
        {"depois de 9999", "015002", 9999, "se esgotaram"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto tr = banco->Transacao();
        if (c.preparado)
            Executar(tr, "Insert Into Gera_Numero(ChaveDoDia, Sequencial) Values (:K, :S)",
                     {{"K", c.chave}, {"S", c.preparado}});
        const auto erro = Erro([&] { Sortear(tr, c.chave); });
        EXPECT_NE(erro.find(c.texto), std::string::npos) << erro;
        tr.Rollback();
    }
}

// Alternates the two ways of calling the procedure on one key. The numbers run on without a gap
// and the table ends at 3, so both use the same stored counter.
TEST_F(NumeroBanco, ExecutavelESelecionavelUsamOMesmoContador)
{
    auto tr = banco->Transacao();
    EXPECT_EQ(Sortear(tr, "017100"), "0171000001");
    EXPECT_EQ(Executar_GerNumero(tr, "017100"), "0171000002");
    EXPECT_EQ(Sortear(tr, "017100"), "0171000003");
    EXPECT_EQ(Numero(tr, "select SEQUENCIAL from GERA_NUMERO where CHAVEDODIA = '017100'"), 3);
    tr.Rollback();
}

// A draws twice and stays open while B asks for the same key. B must get 3, so its draw has to
// continue from the counter A commits and not from the value before A began.
TEST_F(NumeroBanco, SegundaEstacaoEsperaAPrimeiraEPegaOProximo)
{
    TIBCConnection estacaoA, estacaoB;
    Conectar(estacaoA, *banco);
    Conectar(estacaoB, *banco);
    TIBCTransaction trA(estacaoA), trB(estacaoB);
    trA.LockTimeout(-1);
    trB.LockTimeout(-1);
    EXPECT_EQ(Sortear(trA, "018200"), "0182000001");
    EXPECT_EQ(Sortear(trA, "018200"), "0182000002");
    // Read before the thread takes over trB; it identifies the attachment whose waiting statement
    // is awaited below.
    const int64_t anexoB = Anexo(trB);
    std::string numeroB, erroB;
    std::thread b([&] { erroB = Erro([&] { numeroB = Sortear(trB, "018200"); trB.Commit(); }); });
    // The counter row stays locked by A until it ends.
    EsperarComandoAtivo(*banco, anexoB);
    // Has to precede the join, since B's draw can finish only after A ends.
    trA.Commit();
    b.join();
    EXPECT_EQ(erroB, "");
    EXPECT_EQ(numeroB, "0182000003");
}

TEST_F(NumeroBanco, SemEsperaASegundaEstacaoRecebeOConflitoEPegaOProximoDepois)
{
    // A NO WAIT transaction is refused at once while the row is locked; the caller's retry then
    // gets the next number.
    TIBCConnection estacaoA, estacaoB;
    Conectar(estacaoA, *banco);
    Conectar(estacaoB, *banco);
    TIBCTransaction trA(estacaoA), trB(estacaoB);
    trA.LockTimeout(-1);
    trB.LockTimeout(0);
    EXPECT_EQ(Sortear(trA, "018300"), "0183000001");
    // The refused draw must not advance the counter, which the 0183000002 below confirms.
    EXPECT_NE(Erro([&] { Sortear(trB, "018300"); }), "");
    trA.Commit();
    // trB carries on without a rollback: only the statement failed, and the next one finds A's
    // committed counter.
    EXPECT_EQ(Sortear(trB, "018300"), "0183000002");
    trB.Commit();
}

TEST_F(NumeroBanco, NumeroDeTransacaoDesfeitaNaoFicaGasto)
{
    // The number belongs to the order saved with it: a rolled-back save hands it out again.
    {
        auto tr = banco->Transacao();
        EXPECT_EQ(Sortear(tr, "019300"), "0193000001");
        tr.Rollback();
    }
    auto tr = banco->Transacao();
    EXPECT_EQ(Sortear(tr, "019300"), "0193000001");
    tr.Commit();
    auto tr2 = banco->Transacao();
    // This time the draw before it was committed, so the sequence moves on to 2.
    EXPECT_EQ(Sortear(tr2, "019300"), "0193000002");
    tr2.Rollback();
}

// 4 stations with 15 draws each must give exactly 0199990001 to 0199990060.
TEST_F(NumeroBanco, VariasEstacoesEmbarcadasNuncaRepetem)
{
    ConferirConsecutivos(SortearEmParalelo(*banco, "019999", 4, 15), "019999", 60);
}

// The same check on a Firebird server with more stations, 8 x 25 = 200 numbers. It is skipped when
// no server database is available.
TEST(NumeroServidor, MuitasEstacoesRecebemNumerosDistintosEConsecutivos)
{
    auto banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "sem servidor Firebird (MERVAN_FB_SERVIDOR)";
    ConferirConsecutivos(SortearEmParalelo(*banco, "026001", 8, 25), "026001", 200);
}

// GER_NUMERO takes the first number of the key, so a result ending in 2 shows that INCLUIR_PEDIDO
// draws from the same counter. The header is then read back under the returned number.
TEST_F(NumeroBanco, IncluirPedidoGravaOCabecalhoComONumeroDaChave)
{
    auto tr = banco->Transacao();
    EXPECT_EQ(Sortear(tr, "013050"), "0130500001");
    TIBCStoredProc sp(tr);
    sp.StoredProcName("INCLUIR_PEDIDO");
    const TDateTime dia = EncodeDate(2023, 2, 19);
    // Input parameters by name. Dates go through TValor::Data, so they are bound as dates and not
    // as plain numbers.
    const std::pair<const char*, TValor> valores[] = {
        {"VTIPO", "1"},          {"VVENDEDOR", "0007"}, {"VBRUTO", 150.5},    {"VDESCONTO", 10.5},
        {"VPERCENTUAL", 6.98},   {"VDATA", TValor::Data(dia)}, {"VCONDICAO", "01"}, {"VLOJA", "01"},
        {"VCODFORN", "000123"},  {"VOPERADOR", "12"},   {"VPCOMISSAO", 2},    {"VVCOMISSAO", 2.8},
        {"VCODAREA", "001"},     {"VTPG", "01"},        {"VCODACES", ""},     {"VCHAVE_DO_DIA", "013050"},
        {"VNF", ""},             {"VDTA_PROC", TValor::Data(dia)}, {"VDTA_PRODUCAO", TValor::Data(dia)},
        {"VVL_FATU", 150.5},     {"VOBS", ""},          {"VPEDIDOORIGEM", ""}, {"VOBSP1", ""},
        {"VPAGTOS", -1},         {"VPONTUAL", 0},       {"VCPF", "14:07"},
    };
    for (const auto& [nome, valor] : valores)
        sp.ParamByName(nome).Value(valor);
    sp.ExecProc();
    const auto pedido = sp.ParamByName("NOVO_PEDIDO").AsString();
    EXPECT_EQ(pedido, "0130500002");

    TIBCQuery q(tr);
    q.SQL("select TIPO, VENDEDOR, BRUTO, DESCONTO, LOJA, CODFORN, DATA, PAGTOS, CPF, VL_FATU from PEDI01"
          " where PEDIDO = :P");
    q.ParamByName("P").AsString(pedido);
    q.Open();
    // Stops the test when no header was saved, before the fields of a missing row are read.
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "1");
    EXPECT_EQ(q.FieldByName("VENDEDOR").AsString(), "0007");
    // 150.5 and 10.5 are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(q.FieldByName("BRUTO").AsFloat(), 150.5);
    EXPECT_EQ(q.FieldByName("DESCONTO").AsFloat(), 10.5);
    EXPECT_EQ(q.FieldByName("LOJA").AsString(), "01");
    EXPECT_EQ(q.FieldByName("CODFORN").AsString(), "000123");
    EXPECT_EQ(q.FieldByName("DATA").AsDateTime(), dia);
    EXPECT_EQ(q.FieldByName("PAGTOS").AsInteger(), -1);
    // The parameter is stored as plain text: the time passed in VCPF comes back unchanged.
    EXPECT_EQ(q.FieldByName("CPF").AsString(), "14:07");
    EXPECT_EQ(q.FieldByName("VL_FATU").AsFloat(), 150.5);
    tr.Rollback();
}

} // namespace regras_numero
