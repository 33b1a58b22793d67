// Writing a lesson slot and an exam on the demo database: the operations a slot offers, a booking on a free slot,
// a slot changed meanwhile by another station left as it is, a cancel only of the booking shown, a failing write
// rolled back without ending the program, and the exam booked, moved and cancelled.
#include "encomendas/uAutoEscolaMarcacao.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uAutoEscolaMarcacao_teste {

// Checks the lesson and exam booking rules in two stages. Two tests work purely in memory: which
// operations a slot offers, and what applying an operation does to its fields. The rest go through
// the fixture, where Gravar hands the writer two slots, the one the user was shown and the one to
// store, and Slot reads the table back as text for comparison. OutraEstacao changes the same rows
// behind the writer's back, so a test sets up a conflict by calling it before Gravar. The free and
// booked sample slots share instructor, date and time, which are also the values Slot queries by
// or expects.
TAulaSlot Livre(int aula)
{
    TAulaSlot s;
    s.Vendedor = "0004";
    s.Data = EncodeDate(2026, 5, 4);
    s.Aula = aula;
    s.Hora = "08:00";
    return s;
}
TAulaSlot DoBruno(int aula)
{
    TAulaSlot s = Livre(aula);
    s.CodClie = "000008";
    s.Pedido = "01A0000008";
    s.CodProd = "00081";
    s.Numero = "001";
    s.Placa = "EFG4H56";
    return s;
}

TEST(AulaOperacoes_Oferecidas, PeloSlotEPeloSaldoDoItem)
{
    TAulaSlot bloqueado = Livre(1);
    // A note without a student is enough to make the slot count as taken: the expected row offers
    // Desmarcar and nothing else, just as for a booked one.
    bloqueado.Obs = "FERIADO";
    const struct {
        const char* caso;
        TAulaSlot slot;
        bool saldo;
        bool marcar, naoHavera, desmarcar;
        // The operation expected to be preselected. On a free slot the balance decides it: with
        // balance it is Marcar, without it NaoHaveraAula, since blocking a time uses up no lesson.
        TAulaOperacao inicial;
    } casos[] = {
        {"livre com saldo", Livre(1), true, true, true, false, TAulaOperacao::Marcar},
        {"livre sem saldo", Livre(1), false, false, true, false, TAulaOperacao::NaoHaveraAula},
        {"de outro aluno", DoBruno(1), true, false, false, true, TAulaOperacao::Desmarcar},
        {"sem aula", bloqueado, true, false, false, true, TAulaOperacao::Desmarcar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TAulaOperacoes o = AulaOperacoes_Oferecidas(c.slot, c.saldo);
        EXPECT_EQ(o.Marcar, c.marcar);
        EXPECT_EQ(o.NaoHaveraAula, c.naoHavera);
        EXPECT_EQ(o.Desmarcar, c.desmarcar);
        EXPECT_EQ(o.Inicial, c.inicial);
    }
}

TEST(AulaSlot_Aplicar, DesmarcarENaoHaveraAulaLimpamOAluno)
{
    TAulaSlot s = DoBruno(1);
    // The blanks around the note are deliberate: applying an operation trims them, so "  TRAZER
    // CNH " is expected as "TRAZER CNH".
    s.Obs = "  TRAZER CNH ";
    EXPECT_EQ(AulaSlot_Aplicar(s, TAulaOperacao::Marcar, 7).Obs, "TRAZER CNH");
    const TAulaSlot nh = AulaSlot_Aplicar(s, TAulaOperacao::NaoHaveraAula, 7);
    // The joined text is empty only if all five fields are, so one comparison covers them. The
    // note survives here because it is the reason there is no lesson, while Desmarcar below clears
    // it too.
    EXPECT_EQ(nh.CodClie + nh.Pedido + nh.CodProd + nh.Numero + nh.Placa, "");
    EXPECT_EQ(nh.Obs, "TRAZER CNH");
    const TAulaSlot d = AulaSlot_Aplicar(s, TAulaOperacao::Desmarcar, 7);
    EXPECT_EQ(d.CodClie + d.Obs + d.Placa, "");
    // The time outlives a cancel, and the 7 passed as third argument ends up as the user who made
    // the change.
    EXPECT_EQ(d.Hora + "|" + std::to_string(d.Cod_Usr), "08:00|7");
}

class MarcacaoNaDemo : public ComOsMestresDaDemo {
protected:
    // Gives one string per row with the columns joined by "|" and a null shown as "<null>". A slot
    // without a row gives an empty vector, which the tests use to tell "no row" from "row with
    // nothing booked".
    std::vector<std::string> Slot(int aula)
    {
        return Banco_Linhas(mestre->Arquivo(), "select HORA, PLACA, PEDIDO, CODCLIE, CODPROD, NUMERO, OBS, COD_USR "
                                               "from CAD_VEICULOAGENDA where VENDEDOR = '0004' and DATA = "
                                               "'2026-05-04' and AULA = " + std::to_string(aula));
    }
    TMarcacaoResposta Gravar(TAulaOperacao op, const TAulaSlot& mostrado, const TAulaSlot& gravar)
    {
        // The user is fixed at 5, while rows inserted by OutraEstacao carry 1, so the last column
        // tells who wrote the row.
        return AulaMarcacao_Gravar(shell::DMMaster->IBServer, op, mostrado, AulaSlot_Aplicar(gravar, op, 5));
    }
    void OutraEstacao(const std::string& sql) { mestre->Escrever(sql); }
};

TEST_F(MarcacaoNaDemo, MarcarNumSlotLivreComOuSemLinha)
{
    // No row yet (a weekly time never written), then a row left by a cancel.
    EXPECT_EQ(Gravar(TAulaOperacao::Marcar, Livre(1), DoBruno(1)).Resultado, TMarcacaoResultado::Gravada);
    // The sample booking has no note, and an empty note is stored as null rather than as an empty
    // text.
    EXPECT_EQ(Slot(1), std::vector<std::string>{"08:00|EFG4H56|01A0000008|000008|00081|001|<null>|5"});
    // This row has a time but neither student nor note, so it still counts as free. The shown slot
    // says 08:00 and the row 09:00, yet the booking is accepted: a differing time alone is no
    // conflict.
    OutraEstacao("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, COD_USR) values ('0004', '2026-05-04', "
                 "2, '09:00', 1)");
    TAulaSlot b = DoBruno(2);
    b.Hora = "09:00";
    // Accented letters around a symbol check that the note comes back from the database unchanged.
    b.Obs = "Ç@Ã";
    EXPECT_EQ(Gravar(TAulaOperacao::Marcar, Livre(2), b).Resultado, TMarcacaoResultado::Gravada);
    EXPECT_EQ(Slot(2), std::vector<std::string>{"09:00|EFG4H56|01A0000008|000008|00081|001|Ç@Ã|5"});
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(MarcacaoNaDemo, SlotTomadoEnquantoODialogoEstavaAbertoNaoESobrescrito)
{
    const std::string outro = "000009|01A0000009|00083|001|<null>|1";
    OutraEstacao("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, PEDIDO, CODCLIE, CODPROD, NUMERO, "
                 "COD_USR) values ('0004', '2026-05-04', 1, '08:00', 'IJK7L89', '01A0000009', '000009', '00083', "
                 "'001', 1)");
    OutraEstacao("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, OBS, COD_USR) values ('0004', "
                 "'2026-05-04', 3, '10:00', 'FERIADO', 1)");
    // A note and no student, the shape in which a "no lesson" slot is stored.
    TAulaSlot semAula = Livre(1);
    semAula.Obs = "CHUVA";
    const struct {
        const char* caso;
        TAulaOperacao op;
        int aula;
        TAulaSlot gravar;
    } casos[] = {
        {"Marcar sobre outro aluno", TAulaOperacao::Marcar, 1, DoBruno(1)},
        {"Não haverá aula sobre outro aluno", TAulaOperacao::NaoHaveraAula, 1, semAula},
        {"Marcar sobre um slot bloqueado", TAulaOperacao::Marcar, 3, DoBruno(3)},
    };
    // Taken before the attempts and compared after all three, so a change by any of them shows up,
    // including a mere change of the user column.
    const auto antes1 = Slot(1), antes3 = Slot(3);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The shown slot is the free one in each case, as if the dialog had been opened before the
        // other station wrote. Slot 1 then conflicts by its student and slot 3 by its note alone.
        const TMarcacaoResposta r = Gravar(c.op, Livre(c.aula), c.gravar);
        EXPECT_EQ(r.Resultado, TMarcacaoResultado::Alterada);
        EXPECT_NE(r.Mensagem.find("nada foi gravado"), std::string::npos) << r.Mensagem;
    }
    EXPECT_EQ(Slot(1), antes1);
    EXPECT_EQ(Slot(3), antes3);
    // The first six characters are the other student's code, 000009. Finding it proves that the
    // unchanged row really held that booking, and at(0) would throw if there were no row.
    EXPECT_NE(antes1.at(0).find(outro.substr(0, 6)), std::string::npos);
}

TEST_F(MarcacaoNaDemo, DesmarcarSoAMarcacaoMostrada)
{
    OutraEstacao("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, PEDIDO, CODCLIE, CODPROD, NUMERO, "
                 "OBS, COD_USR) values ('0004', '2026-05-04', 1, '08:00', 'EFG4H56', '01A0000008', '000008', '00081', "
                 "'001', 'TRAZER CNH', 1)");
    TAulaSlot mostrado = DoBruno(1);
    mostrado.Obs = "TRAZER CNH";
    // Meanwhile another station cancelled Bruno and booked Beatriz.
    OutraEstacao("update CAD_VEICULOAGENDA set CODCLIE = '000009', PEDIDO = '01A0000009', CODPROD = '00083', OBS = null "
                 "where AULA = 1");
    const auto dela = Slot(1);
    // The same slot serves as shown and as the one to store, because applying Desmarcar empties
    // the student fields before the write. The refusal comes from the stored student no longer
    // being the one shown.
    EXPECT_EQ(Gravar(TAulaOperacao::Desmarcar, mostrado, mostrado).Resultado, TMarcacaoResultado::Alterada);
    EXPECT_EQ(Slot(1), dela);
    // Back as shown: the cancel keeps the row with the instructor, date, lesson, time and user only.
    OutraEstacao("update CAD_VEICULOAGENDA set CODCLIE = '000008', PEDIDO = '01A0000008', CODPROD = '00081', "
                 "OBS = 'TRAZER CNH' where AULA = 1");
    EXPECT_EQ(Gravar(TAulaOperacao::Desmarcar, mostrado, mostrado).Resultado, TMarcacaoResultado::Gravada);
    // The row is updated, not deleted: the time stays, the six booking columns become null and the
    // user becomes 5.
    EXPECT_EQ(Slot(1), std::vector<std::string>{"08:00|<null>|<null>|<null>|<null>|<null>|<null>|5"});
    // A slot that is gone cannot be cancelled either.
    EXPECT_EQ(Gravar(TAulaOperacao::Desmarcar, DoBruno(4), DoBruno(4)).Resultado, TMarcacaoResultado::Alterada);
    EXPECT_TRUE(Slot(4).empty());
}

TEST_F(MarcacaoNaDemo, EscritaQueFalhaDesfazTudoENaoEncerraOPrograma)
{
    // The exception has to exist before the trigger that names it can be created.
    mestre->EscreverEsquema("create exception E_TESTE_AGENDA 'agenda recusada'");
    // The trigger refuses a row by its note alone, so the same slot can be booked later in this
    // test with the trigger still in place.
    mestre->EscreverEsquema("create trigger TESTE_AGENDA for CAD_VEICULOAGENDA before insert or update as begin "
                            "if (new.OBS = 'FALHA') then exception E_TESTE_AGENDA; end");
    TAulaSlot s = DoBruno(1);
    s.Obs = "FALHA";
    const TMarcacaoResposta r = Gravar(TAulaOperacao::Marcar, Livre(1), s);
    EXPECT_EQ(r.Resultado, TMarcacaoResultado::Falhou);
    EXPECT_TRUE(Slot(1).empty());
    // The failure is told in exactly one box, and the size is asserted first because the next line
    // reads the last box.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    // The next write on the same connection works.
    EXPECT_EQ(Gravar(TAulaOperacao::Marcar, Livre(1), DoBruno(1)).Resultado, TMarcacaoResultado::Gravada);
}

TEST_F(MarcacaoNaDemo, ExameMarcadoMudadoEDesmarcado)
{
    // Runs the query anew on each call, so the same helper shows the table after the move and
    // again after the cancel.
    auto exame = [&] {
        return Banco_Linhas(mestre->Arquivo(), "select TVEICULO, DATA, HORA, OBS, COD_USR from CLIE01AUTOESCOLAEXAME "
                                               "where CODCLIE = '000008'");
    };
    TExameMarcacao e{"000008", "01A0000008", "00082", "001", 8, EncodeDate(2026, 4, 2), "14:30", "LEVAR RG", 5};
    EXPECT_EQ(ExameMarcacao_Gravar(shell::DMMaster->IBServer, TAulaOperacao::Marcar, e).Resultado,
              TMarcacaoResultado::Gravada);
    // Student, order, product and number stay the same, so this second Marcar must move the exam
    // already stored instead of adding another row.
    e.Data = EncodeDate(2026, 4, 9);
    e.Hora = "08:00";
    e.Obs = "";
    EXPECT_EQ(ExameMarcacao_Gravar(shell::DMMaster->IBServer, TAulaOperacao::Marcar, e).Resultado,
              TMarcacaoResultado::Gravada);
    const auto linhas = exame();
    ASSERT_EQ(linhas.size(), 1u) << "one row per exam item";
    EXPECT_EQ(linhas[0].substr(0, 2), "8|");
    // Time, note and user are adjacent columns, so one search shows that the new time was stored,
    // that the emptied note became null and that the user is 5.
    EXPECT_NE(linhas[0].find("08:00|<null>|5"), std::string::npos) << linhas[0];
    EXPECT_EQ(ExameMarcacao_Gravar(shell::DMMaster->IBServer, TAulaOperacao::Desmarcar, e).Resultado,
              TMarcacaoResultado::Gravada);
    EXPECT_TRUE(exame().empty());
    // The demo's other exam booking is untouched.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select count(*) from CLIE01AUTOESCOLAEXAME").at(0), "1");
}

} // namespace uAutoEscolaMarcacao_teste
