// The driving school's students on the demo database: lessons and exams bought, booked and still to book per
// vehicle type, the search condition and its bound, escaped values, and the exam rules of the activity rows.
#include "encomendas/uAutoEscolaAlunos.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uAutoEscolaAlunos_teste {

// Finds a search option by its caption. An unknown caption throws with that text, so a mistyped
// one fails the test by name instead of testing some other option.
const TAutoEscolaFiltroOpcao& Opcao(const char* caption)
{
    for (const TAutoEscolaFiltroOpcao& o : AutoEscolaAlunos_Opcoes())
        if (o.Caption == caption)
            return o;
    throw std::runtime_error(caption);
}

TEST(AutoEscolaAlunos_Condicao, CodigoCompletadoCpfENomeComCuringasEscapados)
{
    // A code of six digits or a CPF of eleven is complete and compared with "="; anything shorter
    // becomes a prefix search. For A_100% the typed wildcards get a backslash and the search's own
    // % is added after them, giving A\_100\%%.
    const struct {
        const char *opcao, *valor;
        bool aproximada;
        const char *condicao, *parametro;
    } casos[] = {
        {"Código", "12", false, "c.CodClie like", "000012%"},    // padded, still a prefix of the typed digits
        {"Código", "000012", false, "c.CodClie =", "000012"},    // six digits: that code
        {"CPF", "529", false, "c.Cpf like", "529%"},
        {"CPF", "52998224725", false, "c.Cpf =", "52998224725"},
        {"Nome", "AN", false, "c.Nome like", "AN%"},
        {"Nome", "AN", true, "c.Nome like", "%AN%"},              // "Aproximada": anywhere in the name
        {"Nome", "A_100%", false, "c.Nome like", "A\\_100\\%%"},  // typed wildcards match themselves
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + " " + c.valor);
        core::TSqlParametros p;
        const std::string cond = AutoEscolaAlunos_Condicao(Opcao(c.opcao), c.valor, c.aproximada, "F", p);
        // rfind from position 0 tests for a prefix, so whatever follows the operator in the
        // condition is left open.
        EXPECT_EQ(cond.rfind(c.condicao, 0), 0u) << cond;
        EXPECT_EQ(cond.find(c.valor), std::string::npos) << "the value is bound, never in the text: " << cond;
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].second.AsString(), c.parametro);
    }
    // "Aproximada" only where the option allows it.
    core::TSqlParametros p;
    AutoEscolaAlunos_Condicao(Opcao("CPF"), "529", true, "F", p);
    // The CPF option ignores the request: a leading % would have shown up here.
    EXPECT_EQ(p.at(0).second.AsString(), "529%");
}

TEST(AutoEscolaAlunos_Validar, VazioENomeCurto)
{
    // The validator returns the message to show, and an empty text means the value may be
    // searched.
    EXPECT_EQ(AutoEscolaAlunos_Validar(Opcao("CPF"), ""),
              "Preenchimento de filtro é obrigatório para realização da pesquisa!");
    // The blanks around the letter are not counted, so three typed characters are still one
    // letter.
    EXPECT_EQ(AutoEscolaAlunos_Validar(Opcao("Nome"), " A "),
              "O preenchimento do filtro 'Nome' tem que possuir no mínimo 2 letras!");
    EXPECT_EQ(AutoEscolaAlunos_Validar(Opcao("Nome"), "ÃO"), "");
    // The minimum of two letters belongs to the name; one digit is enough for a code.
    EXPECT_EQ(AutoEscolaAlunos_Validar(Opcao("Código"), "1"), "");
    // Turns a number counted from 1 into an index counted from 0.
    EXPECT_EQ(AutoEscolaAlunos_OpcaoInicial(3), 2);
    EXPECT_EQ(AutoEscolaAlunos_OpcaoInicial(2), 1);
    EXPECT_EQ(AutoEscolaAlunos_OpcaoInicial(1), 0);
}

// The demo's students: Bruno (package of ten car lessons and two single ones in one order item, a car exam),
// Beatriz (four motorcycle lessons, an exam booked of a type she did not buy), Breno without CPF.
class AlunosDaDemo : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        // A booking stores only a plate, and the vehicle behind it supplies the type. These two
        // give the tests one car and one motorcycle to book on.
        for (const char* sql : {
                 "insert into CAD_VEICULO (PLACA, TVEICULO, NOME, ATIVO) values ('TST8A01', '8', 'CARRO TESTE', 'A')",
                 "insert into CAD_VEICULO (PLACA, TVEICULO, NOME, ATIVO) values ('TST7A01', '7', 'MOTO TESTE', 'A')",
             })
            mestre->Escrever(sql);
        // Creates the result tables; the vehicle types are input and are built by hand below, to
        // supply the names shown in the activities.
        AutoEscolaTabelas_Criar(tabelas);
        tipos.CriarComCampos({{"TVeiculo", ftSmallint}, {"Nome", ftString, 40}});
        for (auto [t, n] : {std::pair{7, "Moto"}, std::pair{8, "Carro"}}) {
            tipos.Append();
            tipos.FieldByName("TVeiculo").AsInteger(t);
            tipos.FieldByName("Nome").AsString(n);
            tipos.Post();
        }
    }
    // A booking of Bruno's car item on the plate (null: without vehicle).
    void Agendar(int aula, const char* placa)
    {
        // The plate goes into the statement as it comes, so callers pass it with SQL quotes or as
        // null. Instructor and date are fixed, so the lesson number must tell the bookings apart.
        mestre->Escrever(std::string("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, PEDIDO, "
                                     "CODCLIE, CODPROD, NUMERO, COD_USR) values ('0004', '2026-05-04', ") +
                         std::to_string(aula) + ", '08:00', " + placa +
                         ", '01A0000008', '000008', '00081', '001', 5)");
    }
    std::vector<TAutoEscolaAlunoLinha> Ler(const char* opcao, const char* valor, bool aproximada = false)
    {
        std::vector<TAutoEscolaAlunoLinha> l;
        EXPECT_TRUE(AutoEscolaAlunos_Ler(shell::DMMaster->IBServer, Opcao(opcao), valor, aproximada, l));
        return l;
    }
    TVirtualTable c1, c2, c3, c4, tipos;
    // The tests read c1 to c4 after loading through this bundle, so it refers to those tables and
    // must be declared after them.
    TAutoEscolaTabelas tabelas{c1, c2, c3, c4, tipos};
};

TEST_F(AlunosDaDemo, CompradasMarcadasEAMarcarPorTipoDeVeiculo)
{
    Agendar(1, "'TST8A01'");
    Agendar(2, "'TST8A01'");
    Agendar(3, "'TST7A01'");  // a motorcycle: not a lesson of the car item
    Agendar(4, "null");       // without vehicle: counts against nothing
    // A single letter would not pass the validator, but the reading function does not call it.
    AutoEscolaAlunos_Carregar(Ler("Nome", "B"), tabelas);  // the query takes what the screen validated
    ASSERT_EQ(c1.RecordCount(), 2) << "Breno has no CPF";
    c1.First();
    EXPECT_EQ(c1.FieldByName("Nome").AsString(), "BEATRIZ SANTOS ROCHA");
    EXPECT_EQ(c1.FieldByName("lkCpf").AsString(), "714.287.938-60");

    const struct {
        const char* codClie;
        // Booked, still to book, total. For 000008 the item holds 10 + 2 = 12 lessons; of the four
        // bookings only the two on the car's plate count, which leaves 12 - 2 = 10.
        int tipo;
        const char* veiculo;
        int aulas[3], exames[3];  // marcadas, não marcadas, total
    } atividades[] = {
        {"000008", 8, "Carro", {2, 10, 12}, {0, 1, 1}},  // the package's 10 and the 2 singles of one item
        {"000009", 7, "Moto", {0, 4, 4}, {0, 0, 0}},     // the exam booked without an item counts nowhere
    };
    ASSERT_EQ(c2.RecordCount(), 2);
    for (const auto& a : atividades) {
        SCOPED_TRACE(a.codClie);
        // Activities have one row per student and vehicle type, so both are needed to find one.
        ASSERT_TRUE(c2.Locate("CodClie;TVeiculo", TValores{TValor(a.codClie), TValor(a.tipo)}));
        EXPECT_EQ(c2.FieldByName("lkTVeiculoDescricao").AsString(), a.veiculo);
        const char* campos[] = {"AulasMarcadas", "AulasNaoMarcadas", "AulasTotal",
                                "ExameMarcadas", "ExameNaoMarcadas", "ExameTotal"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c2.FieldByName(campos[i]).AsInteger(), a.aulas[i]) << campos[i];
            // The last three names repeat the pattern of the first three for the exams, hence the
            // offset of 3.
            EXPECT_EQ(c2.FieldByName(campos[3 + i]).AsInteger(), a.exames[i]) << campos[3 + i];
        }
    }
    ASSERT_EQ(c3.RecordCount(), 2);
    ASSERT_TRUE(c3.Locate("CodClie", TValor("000008")));
    EXPECT_EQ(c3.FieldByName("Pedido").AsString() + "|" + c3.FieldByName("CodProd").AsString() + "|" +
                  c3.FieldByName("lkProd01Descr").AsString() + "|" + c3.FieldByName("AulasNaoMarcadas").AsString(),
              "01A0000008|00081|PRÁTICA DE DIREÇÃO - AULA CARRO|10");
    // Only Bruno bought an exam. An exam bought but not yet booked is a row with a null date.
    ASSERT_EQ(c4.RecordCount(), 1);
    EXPECT_EQ(c4.FieldByName("CodProd").AsString(), "00082");
    EXPECT_TRUE(c4.FieldByName("Data").IsNull());
}

TEST_F(AlunosDaDemo, ExameMarcadoComDataHoraEObs)
{
    // Student, order, product and number are the ones of Bruno's exam item, which ties this
    // booking to what he bought.
    mestre->Escrever("insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, OBS, "
                     "COD_USR) values ('000008', '01A0000008', '00082', '001', '8', '2026-04-02', '14:30', "
                     "'LEVAR RG', 5)");
    // All eleven digits are given, so the search is exact and c2 and c4 hold just Bruno's rows,
    // which are read below without locating them.
    AutoEscolaAlunos_Carregar(Ler("CPF", "86288366757"), tabelas);
    ASSERT_EQ(c4.RecordCount(), 1);
    EXPECT_EQ(c4.FieldByName("Data").AsDateTime(), EncodeDate(2026, 4, 2));
    EXPECT_EQ(c4.FieldByName("Hora").DisplayText(), "14:30");
    EXPECT_EQ(c4.FieldByName("Obs").AsString(), "LEVAR RG");
    // Checks two counters in one number: 1 booked gives the 10, and 0 still to book adds nothing.
    EXPECT_EQ(c2.FieldByName("ExameMarcadas").AsInteger() * 10 + c2.FieldByName("ExameNaoMarcadas").AsInteger(), 10);
}

TEST_F(AlunosDaDemo, TipoNaoNumericoFicaDeForaSemDerrubarAPesquisa)
{
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR, DTECC, COD_MARCA) values ('00029', 'AULA SEM TIPO', "
                     "'82.CARRO', 1)");
    // Put into Bruno's existing order, so that the search for his code has to pass over this item.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values "
                     "('01A0000008', '01', 'B', 9, '00029', '001', 3)");
    const auto linhas = Ler("Código", "8");
    // No message box was recorded, so the odd type did not surface as an error.
    EXPECT_TRUE(gravador.Caixas().empty());
    // Without this check an empty result would let the loop below pass with nothing compared.
    ASSERT_FALSE(linhas.empty());
    for (const auto& l : linhas)
        EXPECT_NE(l.CodProd, "00029");
}

TEST_F(AlunosDaDemo, CuringasDigitadosNoNomeSaoLetras)
{
    // Each student also gets a CPF, an order and a lesson item, because the search returns lines
    // of items bought and leaves out students without CPF. With a single item each, a name comes
    // back once.
    for (const char* sql : {
             "insert into CLIE01 (CODCLIE, NOME, CPF, FRETEPORCONTA) values ('000030', 'ZAX TESTE', '11111111111', 'E')",
             "insert into CLIE01 (CODCLIE, NOME, CPF, FRETEPORCONTA) values ('000031', 'Z_Y 100% TESTE', '22222222222', 'E')",
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('01A0000030', 'B', '01', '000030')",
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('01A0000031', 'B', '01', '000031')",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values "
             "('01A0000030', '01', 'B', 1, '00081', '001', 1)",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values "
             "('01A0000031', '01', 'B', 1, '00081', '001', 1)",
         })
        mestre->Escrever(sql);
    // As a wildcard, "Z_" would bring ZAX TESTE as well. "0%" must be found literally inside
    // "100%". The quote in the last value is bound as data, so it simply matches no name.
    const struct {
        const char* valor;
        bool aproximada;
        std::vector<std::string> nomes;
    } casos[] = {
        {"Z_", false, {"Z_Y 100% TESTE"}},
        {"Z", false, {"ZAX TESTE", "Z_Y 100% TESTE"}},
        {"0%", true, {"Z_Y 100% TESTE"}},
        {"'; drop", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        std::vector<std::string> nomes;
        for (const auto& l : Ler("Nome", c.valor, c.aproximada))
            nomes.push_back(l.Nome);
        // The vectors are compared as they come, so the order of the lines counts too.
        EXPECT_EQ(nomes, c.nomes);
    }
}

TEST_F(AlunosDaDemo, ExameSoDepoisDasAulasEMarcacaoAplicadaNosContadores)
{
    AutoEscolaAlunos_Carregar(Ler("Código", "000008"), tabelas);
    ASSERT_TRUE(c2.Locate("TVeiculo", TValor(8)));
    // An exam can be booked only when no lesson of that vehicle type is left to book.
    EXPECT_FALSE(AutoEscola_ExamePodeMarcar(c2)) << "ten lessons still unbooked";
    EXPECT_EQ(AutoEscola_ExameFiltro(c2), "(CodClie='000008' and TVeiculo=8)");
    c2.Edit();
    // Sets the counter directly in place of ten bookings; the rule reads nothing but this row.
    c2.FieldByName("AulasNaoMarcadas").AsInteger(0);
    c2.Post();
    EXPECT_TRUE(AutoEscola_ExamePodeMarcar(c2));

    TExameAplicar e{"000008", "01A0000008", "00082", "001", EncodeDate(2026, 4, 2), "10:00", "LEVAR RG"};
    // Writes the date to the exam row in c4 and moves one exam in c2 from open to booked.
    ASSERT_TRUE(AutoEscola_ExameMarcacaoAplicar(e, c4, c2));
    EXPECT_EQ(c2.FieldByName("ExameMarcadas").AsInteger(), 1);
    EXPECT_EQ(c2.FieldByName("ExameNaoMarcadas").AsInteger(), 0);
    e.Data = EncodeDate(2026, 4, 3);  // moved: no counter changes
    // The row already had a date, so this is a change of date and not another booking.
    ASSERT_TRUE(AutoEscola_ExameMarcacaoAplicar(e, c4, c2));
    EXPECT_EQ(c2.FieldByName("ExameMarcadas").AsInteger(), 1);
    // Date 0 cancels the booking: c4 goes back to a null date and the exam counts as open again.
    e = {"000008", "01A0000008", "00082", "001", 0, "", ""};
    ASSERT_TRUE(AutoEscola_ExameMarcacaoAplicar(e, c4, c2));
    EXPECT_EQ(c2.FieldByName("ExameMarcadas").AsInteger(), 0);
    EXPECT_EQ(c2.FieldByName("ExameNaoMarcadas").AsInteger(), 1);
    EXPECT_TRUE(c4.FieldByName("Data").IsNull());
    e.Pedido = "01A0009999";
    // No exam row has this order, so nothing can be applied and the result is false.
    EXPECT_FALSE(AutoEscola_ExameMarcacaoAplicar(e, c4, c2));

    // A condition that is never true leaves c2 without a current row. The exam rule then answers
    // no, and the filter built from c2 selects nothing either.
    c2.Filter("(1<>1)");
    c2.Filtered(true);
    EXPECT_FALSE(AutoEscola_ExamePodeMarcar(c2));
    EXPECT_EQ(AutoEscola_ExameFiltro(c2), "(1<>1)");
}

} // namespace uAutoEscolaAlunos_teste
