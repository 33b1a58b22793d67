// The fiscal menu's work: its guards, the outside generators' command line, the Z reduction on the emulator and
// the monthly MFD file; the form's buttons reach it.
#include "fiscal/uFrmMenuFiscal.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace uFrmMenuFiscal_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;
namespace fs = std::filesystem;

// Needs no printer or database: the three functions only build text from the program folder, the
// period and the store number. The table keeps one row per generator, so a new generator needs its
// own row here.
TEST(MenuFiscal_Geradores, ArquivoEParametrosDoGerador)
{
    // The folder is set through a free function, not passed to the calls under test, so it has to
    // be in place before the first file name is built.
    core::Atualizacao_DefinirPastaPrograma("C:\\Mervan\\Programa");
    const TDateTime ini = EncodeDate(2024, 3, 5), fim = EncodeDate(2024, 3, 20);
    const struct {
        TMenuFiscalGerador gerador;
        const char *programa, *arquivo;
    } casos[] = {
        {mfgSpedFiscal, "GeraSpedFiscal.exe", "C:\\Mervan\\Programa\\VendasPorPeriodoAto0908.txt"},
        {mfgSintegra, "GeraSintegra.exe", "C:\\Mervan\\Programa\\VendasPorPeriodoConv5795.txt"},
        // The year, the month, then the year's two digits again: the name as the generator's users know it.
        {mfgNotaLegalDf, "GeraNotaLegalDf.exe", "C:\\Mervan\\Programa\\NotaLegalDF_20240324_20240324.txt"},
    };
    // Both ends of the period fall in March 2024, so the DF name carries 20240324 twice: 2024, 03,
    // 24. The days 5 and 20 leave no trace in it, and the other two names do not depend on the
    // period at all.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        EXPECT_EQ(MenuFiscal_GeradorPrograma(c.gerador), c.programa);
        EXPECT_EQ(MenuFiscal_GeradorArquivo(c.gerador, ini, fim), c.arquivo);
    }
    // The store and the file go in exactly as given, the dates as dd/mm/yyyy. The blank after the
    // file name is part of the expected text.
    EXPECT_EQ(MenuFiscal_GeradorParametros(ini, fim, "03", "C:\\Mervan\\Programa\\a.txt"),
              "DataIni=05/03/2024;DataFim=20/03/2024;Loja=03;Arquivo=C:\\Mervan\\Programa\\a.txt ");
    // Puts the folder back to empty so that later tests do not inherit it. The checks above are
    // EXPECT, which do not leave the test, so this line is reached even when one of them fails.
    core::Atualizacao_DefinirPastaPrograma("");
}

// A fiscal-printer station of store 01 on 14.03.2026 (the computer's clock 09:05), the emulator identified as its
// printer, user 5 with the right "ImpressoraFiscal"; the period dialog answers the test's period.
class Menu : public EcfComBanco {
protected:
    // The base set-up comes first because the database and the emulator used below belong to it.
    // The hooks capture this and read the flags when called, so a test may change homologado or
    // comEcf after set-up and the next call sees the new value.
    void SetUp() override
    {
        EcfComBanco::SetUp();
        estado::sessao.V_OPERADOR = 5;
        estado::empresa.vEmpresaIni = "QOX";
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ImpressoraFiscal', 'S')");
        NR_LAUDO = "LAUDO1";
        DtInstSB = EncodeDate(2010, 6, 9);
        HoraInstSB = "08:50:01";
        vFiscalGanchos.PafEcfHomologado = [this] { return homologado; };
        // Counts each question, which lets a test tell a guard that refused from an action that
        // never asked.
        vFiscalGanchos.PodeUsarECF = [this](bool) {
            ++perguntasEcf;
            return comEcf;
        };
        // Only notes which pre-sale was to be printed. It answers false, so tests that reach it
        // also show what the caller does with that answer.
        vFiscalGanchos.PreVendaCupomImprimir = [this](TForm*, const std::string& p, Currency) {
            preVendas.push_back(p);
            return false;
        };
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an
        // unidentified printer. The command log is emptied afterwards, so identification does not
        // enter the counts.
        ASSERT_TRUE(Ecf_Identificar(nullptr, false));
        ecf.EsquecerComandos();
    }
    // A coupon of 3.00 sold today.
    void CupomDoDia()
    {
        // The steps follow the order of a fiscal coupon: open, sell, subtotal, pay, close.
        // Quantity 2,000 at 1,50 gives 3,00, which the payment covers exactly. The log is emptied
        // at the end, so a test counts just its own commands.
        ecf.AbreCupom("", "", "");
        ecf.VendeItem("00001001", "CANETA", "01", "2,000", "1,50", "0,00", "UN");
        ecf.SubtotalizaCupom("0,00", "");
        ecf.EfetuaPagamento("01", "3,00", "", false);
        ecf.FechaCupom("");
        ecf.EsquecerComandos();
    }

    bool homologado = false, comEcf = true, responder = true;
    int perguntasEcf = 0;
    Linhas preVendas, dialogos;
    TMenuFiscalPeriodo periodo;
    // Stands in for the period dialog: it notes the caption, hands over the test's period and
    // answers OK or Cancel by responder. The period is filled even on Cancel, so the menu has to
    // go by the returned value. The members the lambda reads are declared before it.
    TMenuFiscal menu{nullptr, [this](const TMenuFiscalDialogo& d, TMenuFiscalPeriodo& p) {
                         dialogos.push_back(d.Caption);
                         p = periodo;
                         return responder;
                     }};
};

// Each button runs against a station with no fiscal printer. The printer functions have to stop
// before their dialog, while the sales of the period, which need only the store's data, go on to
// it.
TEST_F(Menu, SemImpressoraFiscalSoOsArquivosDaLojaAbrem)
{
    comEcf = false;
    const struct {
        const char* botao;
        std::function<void(TMenuFiscal&)> acao;
        bool abre;
    } casos[] = {
        {"LX", [](TMenuFiscal& m) { m.LeituraX(); }, false},
        {"LMFC", [](TMenuFiscal& m) { m.LeituraMemoriaFiscal("c"); }, false},
        {"LMFS", [](TMenuFiscal& m) { m.LeituraMemoriaFiscal("s"); }, false},
        {"Espelho MFD", [](TMenuFiscal& m) { m.EspelhoMfd(); }, false},
        {"Arq. MFD", [](TMenuFiscal& m) { m.ArquivoMF(1); }, false},
        {"Meios de Pagto", [](TMenuFiscal& m) { EXPECT_FALSE(m.RelatorioGerencialPode()); }, false},
        {"Vendas do Período", [](TMenuFiscal& m) { m.GeradorExterno(false, "Vendas do Período"); }, true},
    };
    // Cancel keeps the one action that reaches its dialog from starting a generator.
    responder = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        dialogos.clear();
        // Both records build up across calls, so they are cleared before each button.
        perguntasEcf = 0;
        c.acao(menu);
        EXPECT_EQ(dialogos.size(), c.abre ? 1u : 0u);
        // A printer function asks exactly once and stops there; the store's file never asks. With
        // the empty command log this shows the refusal comes before anything is sent.
        EXPECT_EQ(perguntasEcf, c.abre ? 0 : 1);
        EXPECT_TRUE(ecf.Comandos().empty());
    }
}

// Here the printer is allowed and the dialog is what stops the work, so the three captions must
// appear, in the order of the calls. The log is not required to be empty; it is only searched for
// the commands that read the memory or make a file.
TEST_F(Menu, LeiturasComCancelarNaoTocamAImpressora)
{
    responder = false;
    menu.LeituraMemoriaFiscal("c");
    menu.EspelhoMfd();
    menu.ArquivoMF(0);
    EXPECT_EQ(dialogos, (Linhas{"LMFC - Leitura da Memoria Fiscal Completa", "Espelho MFD", "Arq.MF"}));
    for (const std::string& n : ecf.Nomes())
        EXPECT_EQ(n.find("PafMF_"), std::string::npos) << n;
    EXPECT_EQ(EcfVezes(ecf, "ArquivoMFD_DLL") + EcfVezes(ecf, "EspelhoMFD_DLL"), 0);
}

TEST_F(Menu, LeituraXNaImpressora)
{
    CupomDoDia();
    menu.LeituraX();
    // A reading that succeeds shows no message, which is why the recorder must still be empty
    // here.
    EXPECT_EQ(EcfVezes(ecf, "LeituraX"), 1);
    EXPECT_TRUE(gravador.Caixas().empty());
    // Refused: the printer's text shown.
    ecf.Falhar("LeituraX", "Erro retornado pela impressora: Papel", 1);
    // The same call with the emulator told to refuse. The text is searched for in all the
    // messages, so it may be wrapped in other words or stand beside other boxes.
    menu.LeituraX();
    const Linhas t = gravador.Textos();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& x) { return x.find("Papel") != x.npos; }));
}

// A small script takes the generator's place and writes each argument it receives on its own line,
// which makes the real command line visible to the test.
TEST_F(Menu, GeradorExternoRodaComOsValoresSemShell)
{
    // The program works with Windows paths; CaminhoReal gives the path on the disk where the test
    // can create the script.
    const std::string mod = CaminhoReal("C:\\Mervan\\Mod");
    fs::create_directories(mod);
    {
        // The inner block closes the stream before the program is started: the text must be
        // flushed, and Linux refuses to execute a file still open for writing. The script empties
        // argumentos.txt first, so lines of an earlier run cannot be counted.
        std::ofstream f(mod + "/GeraNotaLegalDf");
        f << "#!/bin/sh\nd=\"$(dirname \"$0\")\"\n: > \"$d/argumentos.txt\"\n"
             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/argumentos.txt\"; done\n";
    }
    // A newly written file has no execute permission; without this the generator could not be
    // started.
    fs::permissions(mod + "/GeraNotaLegalDf", fs::perms::owner_all);
    periodo.Data1 = EncodeDate(2024, 3, 5);
    periodo.Data2 = EncodeDate(2024, 3, 20);
    menu.GeradorExterno(true, "AtoCotepe 35/2005 - Nota Legal DF");
    std::ifstream f(mod + "/argumentos.txt");
    Linhas a;
    for (std::string l; std::getline(f, l);)
        a.push_back(l);
    // Fatal, because the elements 7 and 9 are read next.
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a[7], "5");
    // The whole parameter text arrives as one argument, with its semicolons, backslashes and final
    // blank untouched. A shell in between would have cut it at the semicolons.
    EXPECT_EQ(a[9], "DataIni=05/03/2024;DataFim=20/03/2024;Loja=01;Arquivo=C:\\Mervan\\Programa\\"
                    "NotaLegalDF_20240324_20240324.txt ");
    EXPECT_TRUE(gravador.Caixas().empty());
    // Cancel in the dialog: nothing runs.
    fs::remove(mod + "/argumentos.txt");
    responder = false;
    menu.GeradorExterno(false, "Vendas do Período");
    EXPECT_FALSE(fs::exists(mod + "/argumentos.txt"));
}

// The way through with Yes to both questions: the printer issues the reduction and the day's row
// receives its totals. A second press then shows that the day is closed.
TEST_F(Menu, ReducaoZComAsDuasPerguntasGuardaODia)
{
    CupomDoDia();
    // Answers are queued before the call, in the order in which the questions appear.
    gravador.Responder(core::tmbSim).Responder(core::tmbSim);
    EXPECT_TRUE(menu.ReducaoZ());
    EXPECT_EQ(EcfVezes(ecf, "ReducaoZ"), 1);
    const Linhas t = gravador.Textos();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], "A Redução Z impossibilitará novas impressões\rde Cupons Fiscais no dia \"14/03/2026\" !\r\r"
                    "Continua ?");
    EXPECT_EQ(t[1], "Deseja fazer a Redução Z do dia (14/03/2026)?");
    // The coupon of 3,00 is the only sale on this emulator, so the day's gross sales and the final
    // grand total are both 3.
    EXPECT_EQ(Ler("select CRZ, COO, CRO, VENDABRUTADIARIA, GT_FIN from AC_ECF_DIA"),
              (Linhas{"0001|000002|0001|3|3"}));
    // On the emulator neither the previous month's MFD file nor the CAT52 files.
    EXPECT_EQ(EcfVezes(ecf, "ArquivoMFD_DLL") + EcfVezes(ecf, "PafMF_GerarCAT52"), 0);
    // After the reduction no movement day is left open, so the date goes back to zero.
    EXPECT_EQ(vEcf_DataMovimento, 0);
    // Issued for the day: the second press stops at the printer layer's message.
    gravador.Esquecer();
    ecf.EsquecerComandos();
    // No answers are queued this time. The refusal is the only text shown, so it comes before the
    // two questions.
    EXPECT_FALSE(menu.ReducaoZ());
    EXPECT_EQ(EcfVezes(ecf, "ReducaoZ"), 0);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Já foi emitida a redução para o dia \"14/03/2026\"!"}));
}

TEST_F(Menu, ReducaoZComNaoNaoTocaAImpressora)
{
    CupomDoDia();
    // The first pass says No to the first question; the second says Yes, then No to the second.
    // Either No must leave the printer alone, since a Z reduction cannot be undone.
    for (int nao = 0; nao < 2; ++nao) {
        SCOPED_TRACE(nao);
        if (nao == 1)
            gravador.Responder(core::tmbSim);
        gravador.Responder(core::tmbNao);
        EXPECT_FALSE(menu.ReducaoZ());
        EXPECT_EQ(EcfVezes(ecf, "ReducaoZ"), 0);
    }
    // The day's row already exists once a coupon was sold, with CRZ still null. The reduction
    // fills that row in, and a refused one leaves it as it was.
    EXPECT_EQ(Ler("select CRZ from AC_ECF_DIA"), Linhas{"<null>"});
}

TEST_F(Menu, ReducaoZDoPerfilVqxSemPreVendas)
{
    CupomDoDia();
    // The pre-sales are handled in the homologated case, so the flag is needed for the two
    // profiles to differ.
    homologado = true;
    const struct {
        const char* perfil;
        size_t preVendas;
    } casos[] = {{"VQX", 0}, {"QOX", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        estado::empresa.vEmpresaIni = c.perfil;
        preVendas.clear();
        // Each pass starts with the same single pre-sale B1, dated before the day of the
        // reduction.
        mestre->Escrever("delete from PEDI01");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, BRUTO, DESCONTO) values "
                         "('B1', 'B', '01', '2026-03-10', 5, 0)");
        gravador.Responder(core::tmbSim).Responder(core::tmbSim);
        // True in both rows, although the hook answers false for QOX: a pre-sale that was not
        // printed does not stop the reduction.
        EXPECT_TRUE(menu.ReducaoZ());
        EXPECT_EQ(preVendas.size(), c.preVendas);
        // The next day's reduction.
        relogio.Avancar(1);
        // A day takes one reduction only, so the second profile needs a new day. The clock and the
        // session's date are separate values and have to move together.
        shell::vDataHoje += 1;
        CupomDoDia();
    }
}

// The printer's part succeeds and the database's part fails. The result is still true because the
// reduction has been issued; the user is told that it was not recorded.
TEST_F(Menu, ReducaoZNaoGuardadaEAvisada)
{
    CupomDoDia();
    // The exception must exist before the trigger that raises it. The trigger acts on update
    // because the day's row is already there when the reduction is stored.
    mestre->Escrever("create exception E_DIA_TESTE 'dia recusado'");
    mestre->Escrever("create trigger T_DIA_TESTE for AC_ECF_DIA before update as begin exception E_DIA_TESTE; end");
    gravador.Responder(core::tmbSim).Responder(core::tmbSim);
    EXPECT_TRUE(menu.ReducaoZ());
    EXPECT_EQ(EcfVezes(ecf, "ReducaoZ"), 1);
    const Linhas t = gravador.Textos();
    EXPECT_NE(std::find_if(t.begin(), t.end(),
                           [](const std::string& x) { return x.find("não foi gravada") != std::string::npos; }),
              t.end());
}

// Follows the three cases of the monthly file: first movement day, later movement day, and the
// emulator. True is returned in each of them, so it means that the work may go on, not that a file
// was made.
TEST_F(Menu, MfdDoMesAnteriorNoPrimeiroDiaDeMovimento)
{
    NUMSERIE_ECF = "BE0000001";
    // For a day in March 2026 the file covers the whole month before, from 01022026 to 28022026,
    // under the printer's serial number.
    const std::string fevereiro = "C:\\Mervan\\ArquivosFiscais\\ArqMf\\ArqMFD-PAF_BE0000001_01022026_28022026.txt";
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, NF) values ('V1', '1', '01', '2026-03-14', '1')");
    EXPECT_TRUE(menu.MfdMensalConferir(EncodeDate(2026, 3, 14)));
    EXPECT_EQ(EcfVezes(ecf, "ArquivoMFD_DLL"), 1);
    EXPECT_TRUE(FileExists(fevereiro));
    // A second movement day of the month: no file.
    ecf.EsquecerComandos();
    // With sales on the 13th and the 14th, the 14th is no longer the first movement day of the
    // month.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, NF) values ('V2', '1', '01', '2026-03-13', '2')");
    EXPECT_TRUE(menu.MfdMensalConferir(EncodeDate(2026, 3, 14)));
    EXPECT_EQ(EcfVezes(ecf, "ArquivoMFD_DLL"), 0);
    // On the emulator never.
    NUMSERIE_ECF = "EMULADOR";
    // Clears the sales, so that the second movement day cannot be the reason why no file is made.
    mestre->Escrever("delete from PEDI01");
    EXPECT_TRUE(menu.MfdMensalConferir(EncodeDate(2026, 3, 14)));
    EXPECT_EQ(EcfVezes(ecf, "ArquivoMFD_DLL"), 0);
}

TEST_F(Menu, BotoesDaTelaChamamOMenu)
{
    TFrmMenuFiscal f(nullptr);
    EXPECT_EQ(f.Caption(), "Menu Fiscal");
    EXPECT_EQ(f.SpeedButton1->Caption(), "LX");
    EXPECT_FALSE(f.SpeedButton15->Visible());
    // The function buttons on the first page, the stock options on the second.
    EXPECT_EQ(f.Notebook1->Pages().Count(), 2);
    EXPECT_EQ(f.SpeedButton1->Parent(), f.Notebook1->Page(0));
    EXPECT_EQ(f.RgEstoqueTotOuParc->Parent(), f.Notebook1->Page(1));
    // Shows that FormShow returns to the first page: a form left on the stock page opens again on
    // the functions.
    f.SpeedButton7Click(nullptr);
    EXPECT_EQ(f.Notebook1->ActivePage(), "Estoque");
    f.FormShow(nullptr);
    EXPECT_EQ(f.Notebook1->ActivePage(), "Geral");
    CupomDoDia();
    f.SpeedButton1->Click();
    EXPECT_EQ(EcfVezes(ecf, "LeituraX"), 1);
    // "Imprime Configurações da IF" does nothing on model 1.
    gravador.Esquecer();
    f.SpeedButton17Click(nullptr);
    EXPECT_TRUE(gravador.Caixas().empty());
    // The function is refused with a message and then EAbort, which the test has to catch because
    // it calls the handler directly.
    EXPECT_THROW(f.SpeedButton12Click(nullptr), EAbort);
    // The handler takes the key by reference, so a variable is needed.
    Char esc = VK_ESCAPE;
    f.OnKeyPress(&f, esc);
    EXPECT_EQ(f.ModalResult(), mrCancel);
    // A search that must match at position 0 is a test for the beginning of the text. Esc shows no
    // box, so the last message is still the refused function's.
    EXPECT_EQ(gravador.Textos().back().rfind("Este PAF-ECF não executa", 0), 0u);
}

TEST_F(Menu, OsBotoesMontamODialogoDoPeriodoELeemSuaResposta)
{
    CupomDoDia();
    // One coupon and one reduction give the printer the documents 1 and 2 that the dialog asks for
    // below.
    ecf.ReducaoZ(0);
    ecf.EsquecerComandos();
    ModalTeste::Escopo modal;
    TFrmMenuFiscal f(nullptr);
    // The callback plays the user while the dialog is modal, so it must be registered before the
    // button is pressed.
    ModalTeste::Registrar<TfrmIntervaloDeDatasCRZ>([](TfrmIntervaloDeDatasCRZ& d) {
        EXPECT_EQ(d.Caption(), "Arq.MFD");
        EXPECT_EQ(d.gbTipoIntevalo->Items().Strings(1), "COO");
        EXPECT_TRUE(d.cbGerarEmailParaContador->Visible());
        EXPECT_FALSE(d.cbGerarArquivo->Visible());
        EXPECT_FALSE(d.rgSintegraSpedFiscal->Visible());
        d.gbTipoIntevalo->ItemIndex(1);
        d.Edt_Ini->Text("1");
        d.Edt_Fin->Text("2");
        d.btnOKClick(nullptr);
    });
    f.SpeedButton5Click(nullptr);
    // The global pointer is cleared when the dialog closes, so a later opening does not meet a
    // destroyed form.
    EXPECT_EQ(frmIntervaloDeDatasCRZ, nullptr);
    const auto a = EcfArgumentos(ecf, "ArquivoMFD_DLL");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0][1], "MFD");
    // The typed 1 and 2 become 00001 and 00002 in the file name.
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\ArqMf\\ArqMFD-PAF_EMULADOR_00001_00002.txt"));
    // The sales of the period: "Data" forced, the generators' choice shown; Cancel runs nothing.
    ModalTeste::Registrar<TfrmIntervaloDeDatasCRZ>([](TfrmIntervaloDeDatasCRZ& d) {
        EXPECT_EQ(d.Caption(), "Vendas do Período");
        EXPECT_FALSE(d.gbTipoIntevalo->Visible());
        EXPECT_TRUE(d.rgSintegraSpedFiscal->Visible());
        d.btnCancelar->Click();
    });
    f.SpeedButton11Click(nullptr);
    // The checks on the dialogs are inside the callbacks and would be silently skipped if a dialog
    // never opened. No unused registration means that both ran.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(Menu, LeiturasDaMemoriaImpressasOuEmArquivo)
{
    CupomDoDia();
    ecf.ReducaoZ(EncodeDate(2026, 3, 14) + EncodeTime(22, 0, 0));
    // The rows combine full or simplified reading, paper or file, and date or CRZ. The command
    // depends on the first two; the kind of limit does not change it.
    const struct {
        const char* tipo;
        bool arquivo, porData;
        const char* comando;
    } casos[] = {
        {"c", false, true, "PafMF_LMFC_Impressao"},
        {"c", false, false, "PafMF_LMFC_Impressao"},
        {"s", false, true, "PafMF_LMFS_Impressao"},
        {"c", true, true, "PafMF_LMFC_Espelho"},
        {"s", true, false, "PafMF_LMFS_Espelho"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.comando) + (c.porData ? " data" : " crz"));
        ecf.EsquecerComandos();
        periodo.GerarArquivo = c.arquivo;
        periodo.PorData = c.porData;
        // Dates and CRZ numbers are both filled with limits that match the reduction above, so
        // PorData alone decides which pair is used.
        periodo.Data1 = periodo.Data2 = EncodeDate(2026, 3, 14);
        periodo.Edt_Ini = periodo.Edt_Fin = "0001";
        // A file made: asked whether to open it; "Não".
        if (c.arquivo)
            gravador.Responder(core::tmbNao);
        menu.LeituraMemoriaFiscal(c.tipo);
        EXPECT_EQ(EcfVezes(ecf, c.comando), 1);
    }
    // The name follows the limits chosen: 14032026 twice for the reading by date, 0001 twice for
    // the one by CRZ.
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\LMF\\LMFCEMULADOR_14032026_14032026.txt"));
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\LMF\\LMFSEMULADOR_0001_0001.txt"));
}

TEST_F(Menu, DataDaUltimaReducao)
{
    CupomDoDia();
    // The odd second shows that the time in the message comes from the reduction, not from the
    // test's clock.
    ecf.ReducaoZ(EncodeDate(2026, 3, 14) + EncodeTime(22, 0, 5));
    menu.DataDaUltimaReducao();
    EXPECT_EQ(gravador.Textos(), (Linhas{"Data mov:14/03/2026\r\nData RZ.:14/03/2026 as 22:00:05"}));
}

TEST_F(Menu, SuprimentoESangriaAbremATelaDoSeuTipo)
{
    ModalTeste::Escopo modal;
    TFrmMenuFiscal f(nullptr);
    std::vector<int> tipos;
    // Registered for every opening, because two buttons open the same form. Cancel closes it
    // before anything is registered, and the list keeps the kinds in the order of the clicks.
    ModalTeste::RegistrarSempre<TFrmSangriaFiscal>([&](TFrmSangriaFiscal& s) {
        tipos.push_back(int(s.vCaixaOperacao));
        s.ModalResult(mrCancel);
    });
    f.BtnMenuFiscalSuprimento->Click();
    f.BtnMenuFiscalSangria->Click();
    EXPECT_EQ(tipos, (std::vector<int>{docSuprimento, docSangria}));
}

} // namespace uFrmMenuFiscal_teste
