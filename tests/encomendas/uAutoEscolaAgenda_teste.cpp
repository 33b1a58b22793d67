/*
 * Tests the driving school's agenda from its small free functions up to a loaded
 * TAutoEscolaAgenda. The first tests need no database: they pin cell colours, field names, titles
 * and time parsing. The others load instructors, vehicles, weekly times and bookings from the demo
 * database and then work through cursors: the current instructor decides which agenda rows show,
 * and the current agenda row together with a date position decides which slot is meant. Positions
 * count from 1 in the list of loaded dates. Because the helpers move these cursors, the order of
 * calls within a test matters.
 */
#include "encomendas/uAutoEscolaAgenda.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace {

// Fills a new record by position, so the values must follow the order in which the fields were
// created. Fields beyond the last value given are left as Append set them.
void Acrescentar(TDataSet& ds, const TValores& valores)
{
    ds.Append();
    for (size_t i = 0; i < valores.size(); ++i)
        ds.Fields(int(i)).Value(valores[i]);
    ds.Post();
}

TEST(AutoEscolaAgenda, CorDaCelulaPorPosicaoHoraESelecao)
{
    // The rows at position 1 pin the limits of the day: 11:59, 12:00 and 18:00 give three
    // different colours. Positions 1 and 2 at the same 18:00 show that neighbouring dates differ
    // too.
    const struct {
        int posicao;
        const char* hora;
        bool selecionada;
        TColor cor;
    } casos[] = {
        {1, "18:00", false, RGB(0xD2, 0xE9, 0xFF)},  // first date is odd
        {2, "18:00", false, RGB(0xFF, 0xDF, 0xDF)},
        {1, "11:59", false, RGB(0xF0, 0xFF, 0xE1)},
        {1, "12:00", false, RGB(0xD5, 0xFF, 0xFF)},  // noon is afternoon
        {2, "17:59", true, RGB(0xFF, 0xE7, 0xCE)},
        {2, "07:00", true, RGB(0xFF, 0xFF, 0xB9)},
        {3, "  ", false, RGB(0xEE, 0xEE, 0xEE)},     // no time after trimming
        {4, "", true, RGB(0xDD, 0xDD, 0xDD)},
    };
    for (const auto& c : casos) {
        // Adds position and time to a failure message, since the loop reports the same source line
        // for all the cases.
        SCOPED_TRACE(std::to_string(c.posicao) + " " + c.hora);
        EXPECT_EQ(AutoEscolaAgenda_CorCelula(c.posicao, c.hora, c.selecionada), c.cor);
    }
    // The dark red is for a cell that has an observation but no student. A student's name, or a
    // cell with neither, stays black.
    EXPECT_EQ(AutoEscolaAgenda_CorTexto("", "REVISÃO"), RGB(0x80, 0, 0));
    EXPECT_EQ(AutoEscolaAgenda_CorTexto("ANA", "REVISÃO"), clBlack);
    EXPECT_EQ(AutoEscolaAgenda_CorTexto("", ""), clBlack);
}

TEST(AutoEscolaAgenda, CamposTitulosEHoras)
{
    // Prefix and position are inverse to each other: the position is written with three digits,
    // and reading it back accepts up to 29, the number of dates in the longest period. Another
    // field name gives 0, which stands for no date column.
    EXPECT_EQ(AutoEscolaAgenda_Prefixo(7), "Agenda007_");
    EXPECT_EQ(AutoEscolaAgenda_PosicaoDoCampo("Agenda029_lkClienteObs"), 29);
    EXPECT_EQ(AutoEscolaAgenda_PosicaoDoCampo("Agenda030_Hora"), 0);
    EXPECT_EQ(AutoEscolaAgenda_PosicaoDoCampo("Aula"), 0);
    EXPECT_EQ(AutoEscolaAgenda_TituloDia(EncodeDate(2026, 3, 14)), "SáB") << "only a-z are raised";
    EXPECT_EQ(AutoEscolaAgenda_TituloDia(EncodeDate(2026, 3, 16)), "SEG");
    // Two columns per date, first the time and then the student. The weekday is the title of the
    // narrow time column and the date that of the wide one, so index 1 belongs to 14.03 and index
    // 2 already to Sunday 15.03.
    const auto colunas = AutoEscolaAgenda_Colunas({"14/03/2026", "15/03/2026"});
    ASSERT_EQ(colunas.size(), 4u);
    EXPECT_EQ(colunas[1].Campo, "Agenda001_lkClienteObs");
    EXPECT_EQ(colunas[1].Titulo, "14/03/2026");
    EXPECT_EQ(colunas[1].Largura, 130);
    EXPECT_EQ(colunas[2].Titulo, "DOM");
    EXPECT_EQ(colunas[2].Largura, 44);
    TDateTime h = 0;
    // A blank before a one-digit hour is accepted. The result is a fraction of a day: 8:05 is 485
    // of 1440 minutes, about 0.337.
    EXPECT_TRUE(AutoEscolaAgenda_Hora(" 8:05", h));
    EXPECT_DOUBLE_EQ(h, EncodeTime(8, 5, 0));
    // Each text breaks a different rule: empty, no colon, hour or minute out of range, letters,
    // and a character left over after a valid time.
    for (const char* ruim : {"", "8h", "25:00", "10:60", "ab:cd", "10:00x"})
        EXPECT_FALSE(AutoEscolaAgenda_Hora(ruim, h)) << ruim;
    EXPECT_EQ(AutoEscolaAgenda_MsgPeriodo(), "O período selecionado não poderá ser superior a '28' dias!");
}

// The demo's instructors 0004 (three active vehicles, two of them cars) and 0041 (one car), their weekly times and
// the bookings of the week of 16.03.2026.
class AgendaDaDemo : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        // The agenda gets the names of vehicle types and gears through these callbacks. Type 9,
        // the bus used further down, has no name here and yields an empty text.
        agenda.NomeTipoVeiculo = [](int t) { return t == 7 ? "Moto" : t == 8 ? "Carro" : ""; };
        agenda.NomeCambio = [](int c) { return c == 0 ? "Manual" : c == 1 ? "Automatico" : ""; };
    }
    TIBCConnection& Banco() { return shell::DMMaster->IBServer; }
    // Loads 14.03 (Saturday) to 17.03.2026 with the instructor pVendedor current.
    void Carregar(const std::string& pVendedor = "0004")
    {
        // This one call also loads the agenda of the period; the tests find the dates filled
        // without calling CarregarAgenda. A failed ASSERT leaves only this helper, and the test
        // that called it goes on.
        ASSERT_EQ(agenda.CarregarInstrutores(Banco(), EncodeDate(2026, 3, 14), EncodeDate(2026, 3, 17)),
                  TAgendaCarga::Carregada);
        // The two filters below go by the current instructor, so the cursor must be placed before
        // they run.
        ASSERT_TRUE(agenda.cdsVend01.Locate("Vendedor", pVendedor));
        agenda.FiltrarAgenda();
        agenda.FiltrarVeiculos(std::nullopt);
    }
    // The agenda row of a lesson number.
    TDataSet& Linha(int pAula)
    {
        // Moves the agenda's cursor as a side effect. LocalizarHorario and FiltrarHorarios take
        // the lesson from that row, which is why tests call this even when they ignore the result.
        EXPECT_TRUE(agenda.cdsCadVeiculoAgenda.Locate("Aula", pAula)) << pAula;
        return agenda.cdsCadVeiculoAgenda;
    }
    std::string Celula(int pAula, int pPosicao, const char* pCampo)
    {
        // Celula(1, 3, "Hora") reads Agenda003_Hora in the row of lesson 1. Reading a cell leaves
        // the cursor on that lesson.
        return Linha(pAula).FieldByName(AutoEscolaAgenda_Prefixo(pPosicao) + pCampo).AsString();
    }
    TAutoEscolaAgenda agenda;
};

TEST_F(AgendaDaDemo, InstrutoresComVeiculoAtivoEHorarioUmVeiculoPorTipo)
{
    // Gives 0003 an active vehicle and a weekly row of blanks, so that the blank time is the one
    // thing that keeps this instructor out of the list. Both inserts must come before the load.
    mestre->Escrever("insert into VEND01HORARIOINSTRUTOR (VENDEDOR, AULA, SEGUNDA) values ('0003', 1, '   ')");
    mestre->Escrever("insert into CAD_VEICULOINSTRUTOR (VENDEDOR, PLACA, ATIVO) values ('0003', 'AUT4E56', 'A')");
    Carregar();
    std::vector<std::string> instrutores;
    for (agenda.cdsVend01.First(); !agenda.cdsVend01.Eof(); agenda.cdsVend01.Next())
        instrutores.push_back(agenda.cdsVend01.FieldByName("Vendedor").AsString() + " " +
                              agenda.cdsVend01.FieldByName("QtAulas").AsString() + " " +
                              agenda.cdsVend01.FieldByName("QtVeiculos").AsString());
    // By name; 0003 has only a blank weekly time, vehicles linked with "S" do not count.
    EXPECT_EQ(instrutores, (std::vector<std::string>{"0041 12 1", "0004 22 3"}));
    // The loop above ran to the end of the instructors; the vehicle filter needs 0004 current
    // again.
    ASSERT_TRUE(agenda.cdsVend01.Locate("Vendedor", "0004"));
    EXPECT_EQ(agenda.cdsVend01.FieldByName("lkTeleVend").AsString(), "");
    agenda.FiltrarVeiculos(std::nullopt);
    std::vector<std::string> veiculos;
    for (agenda.cdsVend01Veiculos.First(); !agenda.cdsVend01Veiculos.Eof(); agenda.cdsVend01Veiculos.Next())
        veiculos.push_back(agenda.cdsVend01Veiculos.FieldByName("Placa").AsString() + " " +
                           agenda.cdsVend01Veiculos.FieldByName("lkTVeiculoDescricao").AsString() + " " +
                           agenda.cdsVend01Veiculos.FieldByName("lkCambio").AsString() + " " +
                           agenda.cdsVend01Veiculos.FieldByName("lkPlaca").AsString());
    // QtVeiculos counts all three active vehicles, while this list keeps one per type. The
    // displayed plate gets a space after its third character.
    EXPECT_EQ(veiculos, (std::vector<std::string>{"AUT1E23 Carro Manual AUT 1E23", "MOT3E45 Moto Manual MOT 3E45"}))
        << "the second car of 0004 is left out";
    // The two lists run in parallel: entry 0 is type 8 with both instructors, entry 1 is type 7
    // with 0004 alone.
    ASSERT_EQ(agenda.vTVListTVeiculos, (std::vector<std::string>{"8", "7"}));
    EXPECT_EQ(agenda.vTVListVendedor, (std::vector<std::string>{"0041,0004", "0004"}));
}

TEST_F(AgendaDaDemo, InstrutorComMuitosVeiculosNaoDerrubaALista)
{
    // 120 buses: the joined plates run past 900 characters.
    mestre->Escrever("execute block as declare i integer = 0; begin while (i < 120) do begin "
                     "insert into CAD_VEICULO (PLACA, COD_UF, TVEICULO, NOME, CAMBIO, ATIVO) values ("
                     "'ZZZ' || lpad(:i, 4, '0'), '35', '9', 'ONIBUS ' || :i, '0', 'A'); "
                     "insert into CAD_VEICULOINSTRUTOR (VENDEDOR, PLACA, ATIVO) values ('0041', "
                     "'ZZZ' || lpad(:i, 4, '0'), 'A'); i = i + 1; end end");
    Carregar("0041");
    EXPECT_EQ(agenda.cdsVend01.RecordCount(), 2);
    // The 120 buses plus the car 0041 had already.
    EXPECT_EQ(agenda.cdsVend01.FieldByName("QtVeiculos").AsInteger(), 121);
    agenda.FiltrarVeiculos(9);
    // The same rule of one vehicle per type reduces the 120 buses to the lowest plate.
    ASSERT_EQ(agenda.cdsVend01Veiculos.RecordCount(), 1) << "one bus, the first";
    EXPECT_EQ(agenda.cdsVend01Veiculos.FieldByName("Placa").AsString(), "ZZZ0000");
}

TEST_F(AgendaDaDemo, FiltrosPorTipoDeVeiculoEInstrutor)
{
    Carregar();
    // Filtering the instructors also moves on to a remaining one and narrows the vehicles to the
    // same type, without a further call.
    agenda.FiltrarInstrutores(7);  // only 0004 has a motorcycle
    EXPECT_EQ(agenda.cdsVend01.RecordCount(), 1);
    EXPECT_EQ(agenda.VendedorAtual(), "0004");
    EXPECT_EQ(agenda.cdsVend01Veiculos.RecordCount(), 1);
    EXPECT_EQ(agenda.cdsVend01Veiculos.FieldByName("Placa").AsString(), "MOT3E45");
    agenda.FiltrarInstrutores(9);  // a bus: nobody
    EXPECT_EQ(agenda.cdsVend01.RecordCount(), 0);
    EXPECT_EQ(agenda.cdsVend01Veiculos.RecordCount(), 0);
    EXPECT_EQ(agenda.cdsCadVeiculoAgenda.RecordCount(), 0) << "no instructor, no agenda";
    // Coming back from an empty list, nullopt lifts the type filter and both instructors return.
    agenda.FiltrarInstrutores(std::nullopt);
    EXPECT_EQ(agenda.cdsVend01.RecordCount(), 2);
    agenda.FiltrarInstrutores(8);
    EXPECT_EQ(agenda.cdsVend01.RecordCount(), 2);
}

TEST_F(AgendaDaDemo, SlotsDoHorarioSemanalEMarcacoesNasColunasDasDatas)
{
    Carregar();
    // Both ends of the period are included. An entry's index plus 1 is the position used below, so
    // Monday 16.03 is position 3.
    ASSERT_EQ(agenda.vTVListAgendaData,
              (std::vector<std::string>{"14/03/2026", "15/03/2026", "16/03/2026", "17/03/2026"}));
    // Saturday 14 (position 1): lessons 1 and 2 only; Sunday 15: none but the booking at 09:30.
    EXPECT_EQ(Celula(1, 1, "Hora"), "08:00");
    // Lesson 3 has a row because another date uses it; on Saturday its cell stays blank.
    EXPECT_EQ(Celula(3, 1, "Hora"), "");
    EXPECT_EQ(Celula(1, 2, "Hora"), "09:30");
    EXPECT_EQ(Celula(1, 2, "lkClienteObs"), "ANA LÚCIA PEREIRA");
    EXPECT_EQ(Celula(1, 3, "lkClienteObs"), "ANA LÚCIA PEREIRA") << "the student's name before the observation";
    // With no student on the slot, the observation takes the student's place in the cell.
    EXPECT_EQ(Celula(3, 4, "lkClienteObs"), "VEÍCULO NA REVISÃO");
    EXPECT_EQ(Celula(4, 4, "Hora"), "14:00");
    EXPECT_EQ(agenda.cdsCadVeiculoAgenda.RecordCount(), 4) << "one row per lesson number of 0004";
    // The booking without a weekly time is a slot of its own.
    ASSERT_TRUE(agenda.cdsCadVeiculoAgendaTmp.Locate(
        "Vendedor;Data;Aula", TValores{"0004", TValor::Data(EncodeDate(2026, 3, 15)), 1}));
    // HorarioInstrutor tells the two sources of a slot apart: false for one that exists through
    // its booking alone, true for one from the weekly times.
    EXPECT_FALSE(agenda.cdsCadVeiculoAgendaTmp.FieldByName("HorarioInstrutor").AsBoolean());
    ASSERT_TRUE(agenda.cdsCadVeiculoAgendaTmp.Locate(
        "Vendedor;Data;Aula", TValores{"0004", TValor::Data(EncodeDate(2026, 3, 16)), 1}));
    EXPECT_TRUE(agenda.cdsCadVeiculoAgendaTmp.FieldByName("HorarioInstrutor").AsBoolean());
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaTmp.FieldByName("lkCadVeiculo_Nome").AsString(), "ONIX AUTOESCOLA");
    // A weekday cell without weekly time and without booking has no slot to open.
    Linha(3);
    // The date position is combined with the lesson of the current row. The row is selected again
    // before the second lookup so that it does not depend on where the first one left the cursor.
    EXPECT_FALSE(agenda.LocalizarHorario(1));
    Linha(3);
    EXPECT_TRUE(agenda.LocalizarHorario(4));
}

TEST_F(AgendaDaDemo, ListaDeHorariosMostraTodosOsInstrutoresDaDataEAula)
{
    Carregar();
    // The list of times takes its lesson from this row; the instructor plays no part in it.
    Linha(1);
    agenda.FiltrarHorarios(3);  // Monday 16, lesson 1: 0004 and 0041 both booked
    std::vector<std::string> alunos;
    for (agenda.cdsCadVeiculoAgendaHorario.First(); !agenda.cdsCadVeiculoAgendaHorario.Eof();
         agenda.cdsCadVeiculoAgendaHorario.Next())
        alunos.push_back(agenda.cdsCadVeiculoAgendaHorario.FieldByName("lkClie01_Nome").AsString());
    // Sorted because the test is about who is listed, not in which order.
    std::sort(alunos.begin(), alunos.end());
    EXPECT_EQ(alunos, (std::vector<std::string>{"ANA LÚCIA PEREIRA", "DRA. HELENA MACHADO"}));
    Linha(3);
    agenda.FiltrarHorarios(4);
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaHorario.RecordCount(), 0) << "a blocked slot has no student";
    Linha(1);
    agenda.FiltrarHorarios(0);  // not a date column: the first date
    // Position 0 falls back to 14.03, where lesson 1 has a weekly time but no student, hence no
    // rows.
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaHorario.RecordCount(), 0);
}

TEST_F(AgendaDaDemo, PeriodoDe28DiasCarregaE29Recusado)
{
    Carregar();
    const TDateTime ini = EncodeDate(2026, 3, 1);
    // The limit is on the difference between the dates, not on their number: 29 is refused, while
    // 28 passes and gives the 29 dates from 01.03 to 29.03.
    EXPECT_EQ(agenda.CarregarAgenda(Banco(), ini, ini + 29), TAgendaCarga::PeriodoRecusado);
    EXPECT_EQ(agenda.vTVListAgendaData.size(), 4u) << "the previous agenda stays";
    ASSERT_EQ(agenda.CarregarAgenda(Banco(), ini, ini + 28), TAgendaCarga::Carregada);
    ASSERT_EQ(agenda.vTVListAgendaData.size(), 29u);
    // Two columns for each of the 29 dates, which uses every position a field name can carry.
    EXPECT_EQ(AutoEscolaAgenda_Colunas(agenda.vTVListAgendaData).size(), 58u);
    EXPECT_EQ(Celula(1, 16, "lkClienteObs"), "ANA LÚCIA PEREIRA") << "16.03 is the 16th date";
    // 28.03 is a Saturday, so the weekly time of lesson 1 appears as it does on 14.03.
    EXPECT_EQ(Celula(1, 28, "Hora"), "08:00");
    EXPECT_EQ(Celula(1, 29, "Hora"), "") << "29.03 is a Sunday: no lesson";
    // A start after the end: no dates, no slots.
    ASSERT_EQ(agenda.CarregarAgenda(Banco(), ini + 5, ini), TAgendaCarga::Carregada);
    // An inverted period counts as loaded, unlike one that is too long, and so it replaces the
    // previous agenda with an empty one.
    EXPECT_TRUE(agenda.vTVListAgendaData.empty());
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaTmp.RecordCount(), 0);
}

TEST_F(AgendaDaDemo, MarcacaoAplicadaAoSlotCelulaListaEContadores)
{
    Carregar();
    Linha(2);
    // Besides answering, a successful lookup leaves cdsCadVeiculoAgendaTmp on the slot found, and
    // the copy below reads from that record.
    ASSERT_TRUE(agenda.LocalizarHorario(3));  // Monday 16, lesson 2, free
    TVirtualTable slot;
    slot.CopiarDe(agenda.cdsCadVeiculoAgendaTmp, true, false);
    slot.Append();
    // Starts from the whole slot, matched by field name, so that instructor, date, lesson and time
    // stay right when the student's fields are written over it.
    for (int i = 0; i < slot.FieldCount(); ++i)
        slot.Fields(i).Value(agenda.cdsCadVeiculoAgendaTmp.FieldByName(slot.Fields(i).FieldName()).Value());
    for (const auto& [campo, valor] : std::vector<std::pair<const char*, const char*>>{
             {"CodClie", "000006"}, {"lkClie01_Nome", "ANA LÚCIA PEREIRA"}, {"Pedido", "0100000001"},
             {"CodProd", "00082"}, {"Numero", "001"}, {"Placa", "AUT1E23"}})
        slot.FieldByName(campo).AsString(valor);
    slot.Post();

    // The student's tables: the item shown and its activity.
    TVirtualTable itens, atividades;
    itens.CriarComCampos({{"Pedido", ftString, 10}, {"CodClie", ftString, 6}, {"TVeiculo", ftInteger},
                          {"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"AulasMarcadas", ftInteger},
                          {"AulasNaoMarcadas", ftInteger}, {"AulasTotal", ftInteger}});
    // One lesson booked and nine open out of ten; the values follow the field order above.
    Acrescentar(itens, {"0100000001", "000006", 8, "00082", "001", 1, 9, 10});
    atividades.CriarComCampos({{"CodClie", ftString, 6}, {"TVeiculo", ftInteger}, {"AulasMarcadas", ftInteger},
                               {"AulasNaoMarcadas", ftInteger}});
    Acrescentar(atividades, {"000006", 8, 1, 9});

    const TAulaAplicada marcada = agenda.AulaMarcacaoAplicar(slot, TAulaOperacao::Marcar, 3);
    EXPECT_EQ(marcada.Variacao, 1);
    EXPECT_EQ(Celula(2, 3, "lkClienteObs"), "ANA LÚCIA PEREIRA");
    // Reading the cell just before put the cursor on lesson 2, and the list is built for that
    // lesson.
    agenda.FiltrarHorarios(3);
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaHorario.RecordCount(), 1);
    // Variacao is added to the booked lessons and taken from the open ones: 1 + 1 = 2 and 9 - 1 =
    // 8, with the total still 10. Item and activity move together.
    AutoEscolaAgenda_AplicarContadores(itens, atividades, marcada);
    EXPECT_EQ(itens.FieldByName("AulasMarcadas").AsInteger(), 2);
    EXPECT_EQ(itens.FieldByName("AulasNaoMarcadas").AsInteger(), 8);
    EXPECT_EQ(itens.FieldByName("AulasTotal").AsInteger(), 10);
    EXPECT_EQ(atividades.FieldByName("AulasNaoMarcadas").AsInteger(), 8);

    // Cancelling a booking of a student whose item is not shown changes no counter.
    Linha(1);
    ASSERT_TRUE(agenda.LocalizarHorario(3));
    TVirtualTable outro;
    outro.CopiarDe(agenda.cdsCadVeiculoAgendaTmp, true, false);
    outro.Append();
    // Only the fields that identify the slot, and its time, are copied. Student, order and plate
    // stay empty, which is what a cancelled slot looks like.
    for (const char* c : {"Vendedor", "Data", "Aula", "Hora"})
        outro.FieldByName(c).Value(agenda.cdsCadVeiculoAgendaTmp.FieldByName(c).Value());
    outro.Post();
    const TAulaAplicada desmarcada = agenda.AulaMarcacaoAplicar(outro, TAulaOperacao::Desmarcar, 3);
    EXPECT_EQ(desmarcada.Variacao, -1);
    // The record passed in names no student, so this comes from the booking the slot held before
    // it was cleared. Without it the counters could not be matched.
    EXPECT_EQ(desmarcada.Item.CodClie, "000006");
    EXPECT_EQ(desmarcada.Item.Pedido, "") << "the demo booking has no order";
    // Same student, but the empty order does not match item 0100000001, so the count stays at 2.
    AutoEscolaAgenda_AplicarContadores(itens, atividades, desmarcada);
    EXPECT_EQ(itens.FieldByName("AulasMarcadas").AsInteger(), 2);
    EXPECT_EQ(Celula(1, 3, "lkClienteObs"), "");
    Linha(1);
    agenda.FiltrarHorarios(3);
    // Before the cancellation this lesson listed two students, one for each instructor.
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaHorario.RecordCount(), 1) << "0041's student stays";

    // "Não haverá aula": the observation shows, no counter moves.
    outro.Edit();
    outro.FieldByName("Obs").AsString("CHUVA");
    outro.Post();
    // The slot was already free, so no lesson is gained or lost and the variation is 0.
    EXPECT_EQ(agenda.AulaMarcacaoAplicar(outro, TAulaOperacao::NaoHaveraAula, 3).Variacao, 0);
    EXPECT_EQ(Celula(1, 3, "lkClienteObs"), "CHUVA");
}

} // namespace
