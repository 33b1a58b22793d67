/*
 * Prints the agenda's lists through the real dialog and reads the result back from a PDF: the
 * instructor's sheet per day, the exams per store and one student's lessons. The fixture first
 * writes its rows to the demo database and then loads an agenda from them, so a row written later
 * is in the database but not in that agenda. A test registers the preview hook, opens the dialog
 * with its steps and clicks OK. The hook saves the preview, turns its text into a single line and
 * leaves it in the fixture, where the checks look for fragments and compare their positions.
 */
#include "encomendas/uFrmAutoEscolaMarcarAula_ImprimirHorario.h"
#include "cadastros/uBuscaEmpresa.h"
#include "encomendas/uAutoEscolaImpressao.h"
#include "estado/Sessao.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace encomendas;
using Tela = TFrmAutoEscolaMarcarAula_Imprimir_Tela;

namespace {

// The page texts as one line, blanks and line breaks made single blanks: a row reads as its fields in order.
std::string Linear(const std::string& pTexto)
{
    std::string r;
    for (char c : pTexto) {
        const bool branco = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        // A blank is skipped at the start and after another blank, so "  09:00 \n ANA" becomes
        // "09:00 ANA". A single blank can remain at the end.
        if (branco && (r.empty() || r.back() == ' '))
            continue;
        r += branco ? ' ' : c;
    }
    return r;
}

TEST(ImprimirHorario, TextosDasListas)
{
    EXPECT_EQ(ImprimirHorario_DataLonga(EncodeDate(2026, 3, 14)), "sábado, 14 de março de 2026");
    // The first two digits become the area code, the empty second number leaves no gap, and a
    // slash joins the other two.
    EXPECT_EQ(AutoEscolaImpressao_Telefones("11966665555", "", "1133334444"), "(11)966665555/(11)33334444");
    EXPECT_EQ(AutoEscolaImpressao_NomeComPlaca("ONIX AUTOESCOLA", "AUT1E23"), "ONIX AUTOESCOLA (AUT 1E23)");
}

// The demo's agenda with lesson products on its bookings, a motorcycle lesson on Saturday 14.03, and four exams
// of students of the stores of account 01, 02 (two) and 03.
class ImpressaoDaAgenda : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below are written through mestre.
        ComOsMestresDaDemo::SetUp();
        shell::vNomeUsr = "GERENTE";
        // The update gives an order and a lesson product to the bookings of 14.03 to 17.03 that
        // have a student, and leaves rows without one as they were. The CONTACLI values put
        // student 000006 in store 01, 000004 and 000005 in store 02 and 000007 in store 03, which
        // the exam test relies on. The last exam, on 01.04, lies outside the period printed there
        // and must not appear.
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR, DTECC) values ('00821', 'AULA PRÁTICA CARRO', '82.8')",
                 "insert into PROD01 (CODPROD, DESCR, DTECC) values ('00822', 'AULA PRÁTICA MOTO', '82.7')",
                 "insert into PROD01 (CODPROD, DESCR, DTECC) values ('00831', 'EXAME PRÁTICO CARRO', '83.8')",
                 "update CAD_VEICULOAGENDA set PEDIDO = '0100000090', CODPROD = '00821', NUMERO = '001' "
                 "where CODCLIE is not null and DATA between '2026-03-14' and '2026-03-17'",
                 "insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, PEDIDO, CODCLIE, CODPROD, NUMERO, "
                 "COD_USR) values ('0004', '2026-03-14', 2, '09:00', 'MOT3E45', '0100000091', '000006', '00822', "
                 "'001', 1)",
                 "update CLIE01 set CONTACLI = '01' where CODCLIE = '000006'",
                 "update CLIE01 set CONTACLI = '02' where CODCLIE in ('000004', '000005')",
                 "update CLIE01 set CONTACLI = '03' where CODCLIE = '000007'",
                 "insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, OBS, "
                 "COD_USR) values ('000006', '0100000090', '00831', '002', '8', '2026-03-16', '09:00', 'LEVAR RG', 1)",
                 "insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, COD_USR) "
                 "values ('000005', '0100000092', '00831', '001', '8', '2026-03-16', '10:00', 1)",
                 "insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, COD_USR) "
                 "values ('000004', '0100000093', '00831', '001', '8', '2026-03-17', '08:00', 1)",
                 "insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, COD_USR) "
                 "values ('000007', '0100000094', '00831', '001', '8', '2026-03-17', '11:00', 1)",
                 "insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, COD_USR) "
                 "values ('000006', '0100000095', '00831', '001', '8', '2026-04-01', '08:00', 1)",
             })
            mestre->Escrever(sql);
        // Loaded after the inserts, so the agenda contains them. A fatal failure in SetUp makes
        // gtest skip the test body, so no list is printed from an agenda that did not load.
        ASSERT_EQ(agenda.CarregarInstrutores(shell::DMMaster->IBServer, EncodeDate(2026, 3, 14),
                                             EncodeDate(2026, 3, 17)),
                  TAgendaCarga::Carregada);
        // The cursor is put on instructor 0004 before the agenda is filtered, and the sheet is
        // then expected to show that instructor's lessons without those of 0041.
        ASSERT_TRUE(agenda.cdsVend01.Locate("Vendedor", "0004"));
        agenda.FiltrarAgenda();
    }
    // The preview's pages written to a PDF and read back.
    void CapturarPdf()
    {
        // Registered for every preview and not just the next one: the exam test prints three times
        // on a single registration.
        ModalTeste::RegistrarSempre<TQRStandardPreview>([this](TQRStandardPreview& p) {
            // The counter gives each PDF its own name, lista1.pdf, lista2.pdf and so on. It also
            // tells a test whether a preview opened at all, since it stays 0 when nothing was
            // printed.
            const std::string arquivo = Temporaria() + "/lista" + std::to_string(++pdfs) + ".pdf";
            QR_GravarPdf(p.Documento(), arquivo);
            const LeitorPdf pdf(arquivo);
            EXPECT_TRUE(pdf.Valido());
            // Page count and text are overwritten by each preview. A test that prints more than
            // once has to copy the text before the next OK.
            paginas = pdf.Paginas();
            texto = Linear(pdf.Texto());
            p.btnFechar->Click();
        });
    }
    // The dialog for the instructor sheet or the exam list, over the agenda's selected column pPosicao.
    bool Dialogo(int pPosicao, std::function<void(TFrmAutoEscolaMarcarAula_Imprimir&)> pPassos)
    {
        // The steps are captured by reference, which holds because the dialog opens and closes
        // inside the call below, while pPassos is still alive.
        ModalTeste::Registrar<TFrmAutoEscolaMarcarAula_Imprimir>(
            [&pPassos](TFrmAutoEscolaMarcarAula_Imprimir& f) { pPassos(f); });
        // The dialog gets a pointer to the fixture's own agenda, so a test can look at that
        // agenda's filter after the dialog has closed.
        return AutoEscolaImprimirHorario_Abrir(nullptr, {&agenda, pPosicao, ""}, Tela::fRelInstrutorHorarioDia);
    }
    void Contem(std::initializer_list<const char*> pPartes)
    {
        // Uses EXPECT and not ASSERT, so one run reports every missing fragment, each with the
        // whole text beside it.
        for (const char* parte : pPartes)
            EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    }
    // Gives npos when the fragment is absent, which is what the checks for omitted rows compare
    // with.
    size_t Posicao(const char* pParte) { return texto.find(pParte); }

    ModalTeste::Escopo modal;
    TAutoEscolaAgenda agenda;
    std::string texto;
    int paginas = 0, pdfs = 0;
};

TEST_F(ImpressaoDaAgenda, FolhaDoInstrutorUmaPaginaPorDiaSoComAlunosCarregados)
{
    // Booked elsewhere after the screen loaded: not on the sheet.
    mestre->Escrever("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, CODCLIE, COD_USR) "
                     "values ('0004', '2026-03-17', 1, '08:00', '000005', 1)");
    // Filter state and row count are noted before printing, to be compared once the dialog has
    // closed.
    const bool filtrada = agenda.cdsCadVeiculoAgendaTmp.Filtered();
    const int antes = agenda.cdsCadVeiculoAgendaTmp.RecordCount();
    CapturarPdf();
    TDateTime padrao = 0;
    // Column 3 of an agenda that starts on 14.03 is 16.03, the date the dialog must propose.
    ASSERT_TRUE(Dialogo(3, [&](TFrmAutoEscolaMarcarAula_Imprimir& f) {
        // Taken before the steps change the field and checked after the dialog has closed.
        padrao = f.edtFiltroDataIni->Date();
        EXPECT_EQ(f.Caption(), "Horário do dia de atividades práticas");
        EXPECT_TRUE(f.rbAgendaMarcadaAula->Checked());
        EXPECT_FALSE(f.pnlLoja->Visible());
        f.edtFiltroDataIni->Date(EncodeDate(2026, 3, 1));  // before the agenda: kept to its first date
        f.edtFiltroDataFim->Date(EncodeDate(2026, 3, 17));
        ModalTeste::Clicar(*f.btnOK);
    }));
    EXPECT_EQ(padrao, EncodeDate(2026, 3, 16)) << "the selected column's date";
    // The period covers four days, but 17.03 gets no page: its blocked slot is not printed, and
    // the booking added at the top of the test is not in the loaded agenda.
    EXPECT_EQ(paginas, 3) << "14, 15 and 16.03: one page per instructor and day";
    // A table row can be searched as one string, hour, student, CPF, vehicle and lesson type in
    // order, because the line breaks and column gaps were reduced to single blanks.
    Contem({"Listagem de horas marcadas por instrutor", "no período 14/03/2026 até 17/03/2026",
            "Instrutor: ROBERTO ALVES (INSTRUTOR)", "Data: sábado, 14 de março de 2026",
            "domingo, 15 de março de 2026", "Hora Aluno CPF Visto Equipamento Tipo de aula Observação",
            "09:00 ANA LÚCIA PEREIRA 529.982.247-25 CG 160 AUTOESCOLA (MOT 3E45) AULA PRÁTICA MOTO",
            "08:00 ANA LÚCIA PEREIRA 529.982.247-25 ONIX AUTOESCOLA (AUT 1E23) AULA PRÁTICA CARRO PRIMEIRA AULA",
            "Tel: (11)966665555", "Total de aulas marcadas 1", "Instrutor", "Operador: GERENTE"});
    EXPECT_EQ(Posicao("VEÍCULO NA REVISÃO"), std::string::npos) << "a blocked slot is left out";
    EXPECT_EQ(Posicao("DRA. HELENA"), std::string::npos) << "0041's student and the later booking";
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaTmp.Filtered(), filtrada);
    EXPECT_EQ(agenda.cdsCadVeiculoAgendaTmp.RecordCount(), antes) << "the screen's filter is back";
}

TEST_F(ImpressaoDaAgenda, FolhaSemAulasOuComDatasTrocadasNaoImprime)
{
    CapturarPdf();
    // Column 4 is 17.03. After each refusal the same dialog is still open, so the steps go on with
    // it until Cancel makes the call return false.
    EXPECT_FALSE(Dialogo(4, [&](TFrmAutoEscolaMarcarAula_Imprimir& f) {
        ModalTeste::Clicar(*f.btnOK);  // 17.03: only a blocked slot
        EXPECT_EQ(gravador.Ultima().texto, cImprimirHorario_MsgSemDados);
        f.edtFiltroDataIni->Date(EncodeDate(2026, 3, 17));
        f.edtFiltroDataFim->Date(EncodeDate(2026, 3, 15));
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, cImprimirHorario_MsgDatas);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    EXPECT_EQ(pdfs, 0);
}

TEST_F(ImpressaoDaAgenda, ExamesPelaLojaDaEstacaoPorNenhumaEPorDuasLojas)
{
    std::vector<std::string> textos;
    CapturarPdf();
    // Registered ahead of the dialog because the store search opens from a button inside it. The
    // double click on 01 and then on 02 adds each store to the choice, which OK hands back in that
    // order.
    ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([](cadastros::TFrmBuscaEmpresas& b) {
        for (const char* loja : {"01", "02"}) {
            b.cdsForn01.Locate("CODLOJA", TValor(loja));
            b.DBGrid1->OnDblClick(b.DBGrid1);
        }
        ModalTeste::Clicar(*b.btnOk);
    });
    ASSERT_TRUE(Dialogo(1, [&](TFrmAutoEscolaMarcarAula_Imprimir& f) {
        // Column 1 proposes 14.03 as the first date, so only the end is set. The period then takes
        // in the exams of 16.03 and 17.03.
        f.edtFiltroDataFim->Date(EncodeDate(2026, 3, 17));
        // Choosing exams brings up the store panel, already filled with the station's store.
        f.rbAgendaMarcadaExame->Checked(true);
        EXPECT_TRUE(f.pnlLoja->Visible());
        EXPECT_EQ(f.LblLoja->Caption(), "01 Loja 01");
        EXPECT_EQ(f.lbllojas->Caption(), "LOJA = '01'");
        ModalTeste::Clicar(*f.btnOK);
        // Copied at once, as the next OK replaces the text. The three copies are the station's
        // store, no store, and two stores.
        textos.push_back(texto);
        // Clearing the store removes the condition instead of matching nothing, so the second list
        // has the students of all three stores.
        ModalTeste::Clicar(*f.btn_FiltroLojaApagar);
        ModalTeste::Clicar(*f.btnOK);
        textos.push_back(texto);
        ModalTeste::Clicar(*f.btn_FiltroLoja);
        EXPECT_EQ(f.vLojas, (std::vector<std::string>{"01", "02"}));
        ModalTeste::Clicar(*f.btnOK);
        textos.push_back(texto);
    }));
    ASSERT_EQ(textos.size(), 3u);
    // Turns a list into four marks in a fixed order, x for a student found and a dot for one
    // missing. "xxx." means stores 01 and 02 were printed and store 03 was not.
    const auto alunos = [](const std::string& t) {
        std::string r;
        for (const char* nome : {"ANA LÚCIA", "HELENA", "HORIZONTE", "JUAN"})
            r += t.find(nome) != std::string::npos ? "x" : ".";
        return r;
    };
    EXPECT_EQ(alunos(textos[0]), "x...") << "the station's store";
    EXPECT_EQ(alunos(textos[1]), "xxxx") << "no store: every store";
    EXPECT_EQ(alunos(textos[2]), "xxx.") << "two stores, bound";
    // Contem and Posicao read the fixture's text, so the list without a store filter is put back
    // before they are used.
    texto = textos[1];
    Contem({"Listagem de exames marcados", "Loja: 01", "Equipamento: ?", "Data: segunda-feira, 16 de março de 2026",
            "Hora Aluno Telefone Tipo de aula Observação", "09:00 ANA LÚCIA PEREIRA (11)966665555 EXAME PRÁTICO CARRO LEVAR RG",
            "Loja: 03", "Total de aulas marcadas 1", "Operador: GERENTE"});
    // The exam of 01.04 belongs to a student who is on the list, so its absence shows that the
    // period was applied.
    EXPECT_EQ(Posicao("01/04/2026"), std::string::npos);
    EXPECT_LT(Posicao("Loja: 01"), Posicao("Loja: 02"));
}

TEST_F(ImpressaoDaAgenda, DireitoResumoDoDiaTravaALoja)
{
    // Gives user 5 the right that ties the exam list to the station's store. It has to be in the
    // table before the dialog opens.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    // The session is global, so the operator is kept here and put back at the end, or later tests
    // would run as user 5.
    const auto operador = estado::sessao.V_OPERADOR;
    estado::sessao.V_OPERADOR = 5;
    Dialogo(1, [&](TFrmAutoEscolaMarcarAula_Imprimir& f) {
        // Both store buttons must be off and the choice fixed on store 01, so the user can neither
        // pick another store nor clear the filter to get them all.
        f.rbAgendaMarcadaExame->Checked(true);
        EXPECT_FALSE(f.btn_FiltroLoja->Enabled());
        EXPECT_FALSE(f.btn_FiltroLojaApagar->Enabled());
        EXPECT_EQ(f.vLojas, std::vector<std::string>{"01"});
        ModalTeste::Clicar(*f.btnCancelar);
    });
    estado::sessao.V_OPERADOR = operador;
}

TEST_F(ImpressaoDaAgenda, AulasDoAlunoSemDialogoPorTipoDeVeiculoEData)
{
    CapturarPdf();
    // This mode prints straight away from the student code. No steps are registered for the
    // dialog, and the global form pointer must be null afterwards.
    EXPECT_TRUE(AutoEscolaImprimirHorario_Abrir(nullptr, {&agenda, 0, "000006"}, Tela::fRelAlunoAulasMarcadas));
    EXPECT_EQ(FrmAutoEscolaMarcarAula_Imprimir, nullptr);
    Contem({"Listagem de horas marcadas por aluno", "Aluno: ANA LÚCIA PEREIRA",
            "Instrutor Equipamento Tipo de aula Data Hora",
            "ROBERTO ALVES (INSTRUTOR) CG 160 AUTOESCOLA (MOT 3E45) AULA PRÁTICA MOTO 14/03/2026 09:00",
            "Total de aulas marcadas 3"});
    // The motorcycle (type 7) first, then the car lessons by date.
    EXPECT_LT(Posicao("14/03/2026"), Posicao("15/03/2026"));
    EXPECT_LT(Posicao("15/03/2026 09:30"), Posicao("16/03/2026 08:00"));

    // A student without lessons in the agenda gives false and the same message as an empty sheet.
    EXPECT_FALSE(AutoEscolaImprimirHorario_Abrir(nullptr, {&agenda, 0, "000001"}, Tela::fRelAlunoAulasMarcadas));
    EXPECT_EQ(gravador.Ultima().texto, cImprimirHorario_MsgSemDados);
    // The form is built directly, without going through the opening function, so no report has
    // been chosen when Imprimir runs. With no owner passed, the unique_ptr frees it.
    std::unique_ptr<TFrmAutoEscolaMarcarAula_Imprimir> sem(NovoForm<TFrmAutoEscolaMarcarAula_Imprimir>(nullptr));
    EXPECT_FALSE(sem->Imprimir()) << "no mode";
    EXPECT_EQ(gravador.Ultima().texto, cImprimirHorario_MsgSemRelatorio);
}

} // namespace
