/*
 * Drives the fiscal-printer functions and their host form against an emulated printer, an emulated
 * receipt printer and a recorder that stands in for message boxes. The fixtures put the station's
 * settings into globals, create the host form and publish it through FBibliotecaEcf. A test then
 * calls the library and compares the outcome with the commands the emulator logged, the jobs
 * printed and the texts shown. Answers to questions are queued on the recorder before the call
 * that asks them, in the order the boxes appear. Since model and NFC-e switch are globals, they
 * must be set before the call they are meant to steer.
 */
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"

namespace {

using SoftwareHouseTelefone = AmbienteWindows;

// A missing, empty or all-blank setting yields the default phone, and a stored one comes back
// without its outer spaces.
TEST_F(SoftwareHouseTelefone, ValorDaEstacaoOuPadraoNuncaVazio)
{
    // Has to run before the loop, which writes the value and would hide the missing-setting case.
    EXPECT_EQ(fiscal::SoftwareHouse_Telefone(), fiscal::kSoftwareHouse_TelefonePadrao);  // no settings file

    struct Caso {
        std::string gravado, esperado;
    };
    // The three-space entry shows that trimming comes before the emptiness test. The last entry
    // loses its outer spaces but keeps those inside the number.
    const Caso casos[] = {
        {"", fiscal::kSoftwareHouse_TelefonePadrao},
        {"   ", fiscal::kSoftwareHouse_TelefonePadrao},
        {"(11) 3333-4444", "(11) 3333-4444"},
        {"  0800 123 4567 ", "0800 123 4567"},
    };
    for (const auto& c : casos) {
        TRegistry reg;
        // The second argument lets the key be created, as on the first pass it may not exist yet.
        // A failed open ends the test, because the write after it would have no key to go to.
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
        reg.WriteString(fiscal::kSoftwareHouse_TelefoneValor, c.gravado);
        EXPECT_EQ(fiscal::SoftwareHouse_Telefone(), c.esperado) << "'" << c.gravado << "'";
    }
}

} // namespace

// ---------------------------------------------------------------- the host over the emulator

#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uSessao.h"
#include <QFile>
#include <memory>

namespace bibliotecaEcf_teste {

using namespace fiscal;
using Textos = std::vector<std::string>;

// A fiscal-printer station of model 1 on the emulator, with its own work root and the host form.
class EcfHost : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // The fixed clock goes in before the form is created and comes out after the form is gone,
        // so the form does not see the real time.
        Relogio::Definir(&relogio);
        shell::vCfg_COM = "COM3";
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        host.reset(NovoForm<TFBibliotecaEcf>(nullptr));
        FBibliotecaEcf = host.get();
    }
    // The form is freed by hand while the printer, the recorder and the clock it may use are still
    // alive; only then is the clock put back.
    void TearDown() override
    {
        host.reset();
        Relogio::Definir(nullptr);
    }

    // A date plus a fraction of a day: 14 March 2026 at 09:05:07. It is the same day as vDataHoje,
    // so code reading either one lands in month 2026-03.
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    PrincipalDoPrograma principal;
    EstacaoComEcf estacao;
    // A reference into estacao, so it must stay declared after it: members are initialised in
    // declaration order.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    GravadorMensagens gravador;
    std::unique_ptr<TFBibliotecaEcf> host;
};

TEST_F(EcfHost, AtivarCarregaAsDuasTabelasEAsBuscasAcham)
{
    // The stray spaces, accents and mixed case are deliberate, since the searches below must find
    // these entries from differently typed text.
    ecf.FormasPagamento({{"01", "DINHEIRO", false}, {"05", " Cartão Crédito ", true}});
    // The leading sign is not part of the name. "+Suprimento Caixa" is later found as "SUPRIMENTO
    // CAIXA", with the "+" kept in its own field.
    ecf.ComprovantesNaoFiscais({{"01", "-SANGRIA", false}, {"02", "+Suprimento Caixa", false},
                                {"10", " Cartão Loja ", true}});
    ASSERT_TRUE(Ecf_Ativar(true));
    EXPECT_TRUE(vEcf_Ativo);
    EXPECT_TRUE(ecf.Ativo());
    EXPECT_EQ(ecf.Config().Modelo, 1);
    EXPECT_EQ(ecf.Config().Porta, "COM3");
    EXPECT_EQ(ecf.Config().Baud, 115200);
    // Compares just the last 12 characters, a backslash plus the 11 of "AcbrLog.Txt", so the
    // folder in front may vary.
    EXPECT_EQ(ecf.Config().ArqLog.substr(ecf.Config().ArqLog.size() - 12), "\\AcbrLog.Txt");
    EXPECT_EQ(vEcf_MsgPoucoPapel, 10);
    EXPECT_TRUE(gravador.Caixas().empty());

    // Payment forms: trimmed, found in any case; an unknown one is "01" and -24.
    std::string indice;
    // Starts at the opposite of what the first search must give, so the true seen afterwards was
    // really written by the call.
    bool vinculado = false;
    int retorno = 1;
    EXPECT_TRUE(Ecf_FormaPgtoIndice("  cartão crédito", indice, vinculado, retorno));
    EXPECT_EQ(indice, "05");
    EXPECT_TRUE(vinculado);
    // A miss still fills the outputs: index "01" and the linked flag back to false, replacing the
    // "05" and true of the previous hit. Callers must look at the result, because the index alone
    // looks valid.
    EXPECT_FALSE(Ecf_FormaPgtoIndice("VALE", indice, vinculado, retorno));
    EXPECT_EQ(indice, "01");
    EXPECT_FALSE(vinculado);
    EXPECT_EQ(retorno, -24);

    // Non-fiscal receipts by their altered description, the printer's own written back; "+"/"-" is the kind.
    std::string descricao = "cartao loja ";
    // Typed without the accent and with a trailing space, yet it matches " Cartão Loja ". The
    // description is both input and output. The code still holds -24 from the failed payment
    // search, so the 1 checked below proves that a hit resets it.
    EXPECT_TRUE(Ecf_ComprovanteNaoFiscalIndice(descricao, indice, vinculado, retorno));
    EXPECT_EQ(descricao, "Cartão Loja");
    EXPECT_EQ(indice, "10");
    EXPECT_TRUE(vinculado);
    EXPECT_EQ(retorno, 1);
    descricao = "SUPRIMENTO CAIXA";
    EXPECT_TRUE(Ecf_ComprovanteNaoFiscalIndice(descricao, indice, vinculado, retorno));
    EXPECT_EQ(indice, "02");
    // Read straight from the form's dataset: the search leaves it positioned on the record it
    // found, and this check depends on that.
    EXPECT_EQ(host->cdsAcbrComprovantesNaoFiscais.FieldByName("TipoOperacao").AsString(), "+");
    descricao = "NUMERARIO";
    // Same fallback index "01" as for payment forms, but with -25 instead of -24, so the code
    // tells which table missed.
    EXPECT_FALSE(Ecf_ComprovanteNaoFiscalIndice(descricao, indice, vinculado, retorno));
    EXPECT_EQ(indice, "01");
    EXPECT_EQ(retorno, -25);

    // The registered form passes silently; the one box expected below belongs to "VALE".
    EXPECT_TRUE(Ecf_FormaPgtoCadastrada("Dinheiro", true));
    EXPECT_FALSE(Ecf_FormaPgtoCadastrada("VALE", true));
    EXPECT_EQ(gravador.Textos(), Textos{"Forma de pagamento \"VALE\" não cadastrado!"});

    ASSERT_TRUE(Ecf_Ativar(false));
    EXPECT_FALSE(vEcf_Ativo);
    EXPECT_FALSE(ecf.Ativo());
}

// Each loading command is made to fail in turn. Activation must then return false, and the last
// box must name the table that could not be read.
TEST_F(EcfHost, CargaRecusadaDizQualTabelaFalhou)
{
    const struct {
        const char* comando;
        const char* texto;
    } casos[] = {
        {"CarregaComprovantesNaoFiscais", "Ocorreu um erro ao recuperar os \"Comprovantes Nao Fiscais\" do Ecf!"},
        {"CarregaFormasPagamento", "Ocorreu um erro ao recuperar as \"formas de pagamento\" do Ecf!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        // A recorder per pass, so a box from the first failure cannot satisfy the check of the
        // second.
        GravadorMensagens local;
        ecf.Falhar(c.comando, "Erro retornado pela impressora: sem resposta");
        EXPECT_FALSE(Ecf_Ativar(true));
        ASSERT_FALSE(local.Caixas().empty());
        EXPECT_EQ(local.Ultima().texto, c.texto);
        EXPECT_EQ(local.Ultima().tipo, core::cmtError);
    }
}

// No printer at all, or a model whose support was removed, is not an error: activation returns
// true but leaves vEcf_Ativo false and sends no command. Code that needs a working printer must
// therefore test vEcf_Ativo, not the returned value.
TEST_F(EcfHost, SemImpressoraOuModeloRemovidoNadaSeAtiva)
{
    const struct {
        const char* possui;
        int modelo;
    } casos[] = {{"N", 1}, {"S", 0}, {"S", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        shell::vCfg_POSSUI_IF = c.possui;
        shell::vCfg_IF = c.modelo;
        // Empties the command log so the check below speaks for this pass alone.
        ecf.EsquecerComandos();
        EXPECT_TRUE(Ecf_Ativar(true));
        EXPECT_FALSE(vEcf_Ativo);
        EXPECT_TRUE(ecf.Nomes().empty());
        // A payment form is taken as registered where no printer can tell.
        EXPECT_TRUE(Ecf_FormaPgtoCadastrada("QUALQUER", true));
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(EcfHost, ModelosRemovidosDizemOTextoDaBiblioteca)
{
    // Model 2: the texts are not read, its removal is told.
    shell::vCfg_IF = 2;
    // A failure code and status bytes are planted first, so the empty texts below show that model
    // 2 ignores them rather than having nothing to report.
    vEcf_Retorno = -6;
    vEcf_ACK = 6;
    vEcf_ST1 = 128;
    EXPECT_EQ(Ecf_RetornoTexto(nullptr, true), "");
    EXPECT_EQ(Ecf_StatusTexto(true, false, true), "");
    EXPECT_TRUE(Ecf_RetornoConferirTentar(nullptr));
    // Three calls, two boxes. The retry check also returned true, so a caller's retry loop ends
    // instead of asking again.
    EXPECT_EQ(gravador.Textos(), (Textos{kEcf_RemovidaIf2, kEcf_RemovidaIf2}));

    // Model 0: the retry check says its removal and fails with -1 until the user gives up.
    shell::vCfg_IF = 0;
    Ecf_RetornoLimpar();
    GravadorMensagens local;
    // One answer per box, in order: OK for the two removal notices, then Não for the question.
    // With Sim in the last place the check would go round again.
    local.Responder(core::tmbOk).Responder(core::tmbOk).Responder(core::tmbNao);
    EXPECT_FALSE(Ecf_RetornoConferirTentar(nullptr));
    EXPECT_EQ(local.Textos(), (Textos{kEcf_RemovidaIf0, kEcf_RemovidaIf0,
                                      "Erro de Execução na Função. Verifique!\r\nTenta novamente?"}));
}

TEST_F(EcfHost, RespostaNakEncerraOProgramaDepoisDaMensagem)
{
    // 21 is the ASCII code of NAK, the printer's refusal of a command.
    vEcf_ACK = 21;
    Ecf_StatusTexto(false, false, false);
    // The flag is copied before Reiniciar clears it. Clearing comes before the checks so that
    // later tests in the same process do not find the application terminated.
    const bool encerrado = Application->Terminated();
    Application->Reiniciar();
    EXPECT_TRUE(encerrado);
    EXPECT_EQ(gravador.Textos(), Textos{"A Impressora retornou NAK. \r\nA Aplicação será encerrada."});
}

TEST_F(EcfHost, TextosParaAImpressora)
{
    // For model 0 the code also depends on the installed model's name: "MP-2000 TH FI" gives
    // "030801", while the name "OUTRA" gives "032101".
    const struct {
        int modelo;
        const char* instalado;
        const char* codigo;
    } codigos[] = {{0, "MP-2000 TH FI", "030801"}, {0, "OUTRA", "032101"}, {1, "FS-318", "080301"}, {5, "", "080101"}};
    for (const auto& c : codigos) {
        SCOPED_TRACE(c.codigo);
        shell::vCfg_IF = c.modelo;
        MODELO_ECF = c.instalado;
        EXPECT_EQ(Ecf_CodigoNacional(), c.codigo);
    }
    EXPECT_EQ(Ecf_QuebraDeLinha(), "\r\n");

    // The company's initials are a global shared by the whole program, so they are saved here and
    // put back at the end. The checks in between are EXPECTs, which do not leave the function, so
    // the restoring line is reached even when one fails.
    const std::string antes = estado::empresa.vEmpresaIni;
    estado::empresa.vEmpresaIni = "XIQ";
    // For this company a card description shrinks to "CARTAO" and a POS one to "POS", dropping the
    // brand; "Dinheiro" passes unchanged. With "ABC" below, the same card text stays whole.
    EXPECT_EQ(Ecf_FormaPgtoDescricao("cartão visa"), "CARTAO");
    EXPECT_EQ(Ecf_FormaPgtoDescricao("POS REDE"), "POS");
    EXPECT_EQ(Ecf_FormaPgtoDescricao("Dinheiro"), "Dinheiro");
    estado::empresa.vEmpresaIni = "ABC";
    EXPECT_EQ(Ecf_FormaPgtoDescricao("cartão visa"), "cartão visa");
    estado::empresa.vEmpresaIni = antes;
}

// Asking for a folder also creates it. Type 1 has no subfolder of its own and gives the root of
// the fiscal files.
TEST_F(EcfHost, PastasFiscaisSobARaizCriadas)
{
    const struct {
        int tipo;
        const char* pasta;
    } casos[] = {{0, "C:\\Mervan\\ArquivosFiscais\\LMF"},   {2, "C:\\Mervan\\ArquivosFiscais\\ArqMf"},
                 {3, "C:\\Mervan\\ArquivosFiscais\\Cat52"}, {4, "C:\\Mervan\\ArquivosFiscais\\Cat52\\ParaImportar"},
                 {5, "C:\\Mervan\\ArquivosFiscais\\VivaNota"}, {1, "C:\\Mervan\\ArquivosFiscais"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        EXPECT_EQ(Ecf_PastaFiscal(c.tipo), c.pasta);
        EXPECT_TRUE(DirectoryExists(c.pasta));
    }
    // The C:\Mervan paths are mapped under the test's own root, so the folders do not land on a
    // real drive C.
    EXPECT_EQ(CaminhoReal("C:\\Mervan\\ArquivosFiscais\\LMF"), Raiz() + "/ArquivosFiscais/LMF");
    // The month comes from the date passed in, 28 February 2025 giving "2025-02", while the next
    // call takes it from the current day set by the fixture.
    EXPECT_EQ(Ecf_PastaFiscalMes(3, EncodeDate(2025, 2, 28)), "C:\\Mervan\\ArquivosFiscais\\Cat52\\2025-02");
    EXPECT_EQ(Ecf_PastaFiscalMesAtual(5), "C:\\Mervan\\ArquivosFiscais\\VivaNota\\2026-03");
    EXPECT_TRUE(DirectoryExists("C:\\Mervan\\ArquivosFiscais\\VivaNota\\2026-03"));
}

// ---------------------------------------------------------------- management-report lines

class EcfRelatorio : public EcfHost {
protected:
    // Three lines chosen for their edge cases: one with a format tag, one with a line break inside
    // and one of 600 characters, beyond the 500 that are kept.
    void Linhas()
    {
        host->Ecf_RG_Ini();
        host->Ecf_RG_AddLinha("<N>Titulo</N>");
        host->Ecf_RG_AddLinha("linha com\r\nquebra");
        host->Ecf_RG_AddLinha(std::string(600, 'x'));
    }
    TImpressoraReciboEmuladorEscopo recibo;
};

TEST_F(EcfRelatorio, LinhasNaOrdemCortadasEEsvaziadasNoInicio)
{
    Linhas();
    const Textos linhas = host->Ecf_RG_Linhas();
    // Three entries, not four: the break inside the second line does not split it. The size is
    // asserted first because the checks below index into the list.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1], "linha com\r\nquebra");
    EXPECT_EQ(linhas[2], std::string(500, 'x'));
    host->Ecf_RG_Ini();
    EXPECT_TRUE(host->Ecf_RG_Linhas().empty());
}

TEST_F(EcfRelatorio, ZeroCopiasNaoImprimeNada)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_Drive = 3;
    Linhas();
    // true takes the receipt-printer path and false the fiscal one. Both must refuse zero copies
    // with the same text before either device is used.
    for (bool nfce : {true, false}) {
        shell::vCfg_NFCe = nfce;
        EXPECT_FALSE(host->ECF_RG_Imprimir(nullptr, "01", 0));
    }
    EXPECT_EQ(gravador.Textos(), (Textos(2, "Não é possível imprimir 0(zero) relatório gerencial, verifique!")));
    EXPECT_TRUE(recibo->Trabalhos().empty());
    EXPECT_TRUE(ecf.Nomes().empty());
}

TEST_F(EcfRelatorio, NFCeNegadoNaPerguntaImprimeDeNovoAsMesmasLinhas)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    Linhas();
    // Não means the paper did not come out, so the report is printed again; Sim ends the loop.
    // That makes two jobs, and their equality shows that printing does not consume the stored
    // lines.
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    ASSERT_TRUE(host->ECF_RG_Imprimir(nullptr, "01", 1));
    ASSERT_EQ(recibo->Trabalhos().size(), 2u);
    EXPECT_EQ(recibo->Trabalhos()[0], recibo->Trabalhos()[1]);
    EXPECT_EQ(gravador.Textos(), (Textos{"Foi impresso comprovante?", "Foi impresso comprovante?"}));
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_TRUE(ecf.Nomes().empty());  // the fiscal printer is not touched

    // Where boxes only go to the log nobody can answer: printed once, not for ever.
    std::vector<std::string> log;
    core::Mensagens_DestinoLog([&](const std::string&, const std::string& texto) { log.push_back(texto); });
    // Takes the log destination away even if a check leaves the test early. It is declared after
    // log, so it is destroyed first and the lambda cannot outlive the vector it refers to.
    struct Dialogo {
        ~Dialogo() { core::Mensagens_DestinoLog(nullptr); }
    } dialogo;
    // Linhas is not called again, so the third job also shows that the lines survive a confirmed
    // print; they are dropped by the next Ecf_RG_Ini.
    EXPECT_TRUE(host->ECF_RG_Imprimir(nullptr, "01", 1));
    EXPECT_EQ(recibo->Trabalhos().size(), 3u);
    EXPECT_EQ(log, std::vector<std::string>{"Foi impresso comprovante?"});
}

TEST_F(EcfRelatorio, NoEcfAsLinhasSaemNumRelatorioGerencial)
{
    Linhas();
    EXPECT_TRUE(host->ECF_RG_Imprimir(nullptr, "01", 2));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(recibo->Trabalhos().empty());
    // One report holding both copies, each copy one block of its lines.
    EXPECT_EQ(EcfVezes(ecf, "AbreRelatorioGerencial"), 1);
    // The stored lines are joined with line breaks, with no break after the last, and the 600
    // characters already cut to 500.
    const std::string bloco = "<N>Titulo</N>\r\nlinha com\r\nquebra\r\n" + std::string(500, 'x');
    // Two copies give three entries: block, separator, block. The middle one is left unchecked.
    ASSERT_EQ(ecf.Relatorio().size(), 3u);
    EXPECT_EQ(ecf.Relatorio()[0], bloco);
    EXPECT_EQ(ecf.Relatorio()[2], bloco);
    EXPECT_EQ(ecf.Nomes().back(), "FechaRelatorio");

    // A printer that does not answer: asked, and Não gives up.
    ecf.NaoResponder();
    gravador.Responder(core::tmbNao);
    // Giving up returns false after a single question, and the report is not diverted to the
    // receipt printer.
    EXPECT_FALSE(host->ECF_RG_Imprimir(nullptr, "01", 1));
    EXPECT_EQ(gravador.Textos(), Textos{"Impressora Desligada ou Desconectada\r\n\r\n" +
                                        std::string(vEcf_MsgNaoResponde)});
    EXPECT_TRUE(recibo->Trabalhos().empty());
}

TEST_F(EcfRelatorio, CartaoLojaPassaPelosCincoPassos)
{
    // The credit looks up the printer's index of the payment form, so this table must be loaded
    // first; "cheque" becomes "02" in the payment step.
    ASSERT_TRUE(Ecf_FormasPgtoCarregar());
    EXPECT_TRUE(host->Ecf_CartaoLoja_AddCredito(nullptr, "", "", "", Currency(50), "cheque", Currency(50), "ok"));
    EXPECT_TRUE(gravador.Caixas().empty());
    // A non-fiscal receipt "10" of the credit, paid under the printer's index of the form.
    std::vector<TComandoFiscal> recibo;
    // Keeps just the non-fiscal receipt's commands, as the log also holds those of loading the
    // tables. The order of what remains is part of the check.
    for (const TComandoFiscal& c : ecf.Comandos())
        if (c.nome.find("NaoFiscal") != std::string::npos)
            recibo.push_back(c);
    EXPECT_EQ(recibo, (std::vector<TComandoFiscal>{{"AbreNaoFiscal", {"", "", ""}},
                                                   {"RegistraItemNaoFiscal", {"10", "50,00", ""}},
                                                   {"SubtotalizaNaoFiscal", {"0,00", ""}},
                                                   {"EfetuaPagamentoNaoFiscal", {"02", "50,00", "", "N"}},
                                                   {"FechaNaoFiscal", {"ok"}}}));
    EXPECT_FALSE(ecf.NaoFiscalAberto());

    // A step the printer refuses is asked again; Sim sends that step again.
    ecf.Falhar("EfetuaPagamentoNaoFiscal", kImpressoraFiscal_NaoEmLinha);
    ecf.EsquecerComandos();
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(host->Ecf_CartaoLoja_AddCredito(nullptr, "", "", "", Currency(50), "DINHEIRO", Currency(50), "ok"));
    EXPECT_EQ(gravador.Textos(), Textos{"Impressora Desligada ou Desconectada\r\nTenta novamente?"});
    // Payment sent twice but the item once: a retry repeats the refused step, not the whole
    // receipt, which would otherwise register the credit twice.
    EXPECT_EQ(EcfVezes(ecf, "EfetuaPagamentoNaoFiscal"), 2);
    EXPECT_EQ(EcfVezes(ecf, "RegistraItemNaoFiscal"), 1);

    // Given up half-way: the open receipt does not keep the printer from the next coupon.
    ecf.Falhar("FechaNaoFiscal", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);
    // Refused at the closing step, when item and payment are already in. Giving up must still
    // leave no receipt open, or the coupon opened below would be refused.
    EXPECT_FALSE(host->Ecf_CartaoLoja_AddCredito(nullptr, "", "", "", Currency(50), "cheque", Currency(50), "ok"));
    EXPECT_FALSE(ecf.NaoFiscalAberto());
    EXPECT_EQ(Ecf_AbrirCupom("", "", "", ""), 1);
    // Forgets the earlier questions so the exact list of texts at the end covers model 0 alone.
    gravador.Esquecer();
    ecf.EsquecerComandos();
    // Model 0: each step refused; the user gives up at the first.
    shell::vCfg_IF = 0;
    // The step's own refusal, the status read's refusal, then the question.
    gravador.Responder(core::tmbOk).Responder(core::tmbOk).Responder(core::tmbNao);
    EXPECT_FALSE(host->Ecf_CartaoLoja_AddCredito(nullptr, "", "", "", Currency(50), "DINHEIRO", Currency(50), "ok"));
    EXPECT_EQ(gravador.Textos(), (Textos{kEcf_RemovidaIf0, kEcf_RemovidaIf0,
                                         "Erro de Execução na Função. Verifique!\r\nTenta novamente?"}));
}

// ---------------------------------------------------------------- gift voucher

class ValePresente : public ComOsMestres {
protected:
    // The base runs first because it prepares the master database the inserts below write to.
    // NFC-e is on, so the vouchers go to the receipt printer.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "S";
        shell::vCfg_IF = 1;
        shell::vCfg_NFCe = true;
        shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 3;
        shell::vCfg_NFCePrint_Windows = "";
        host.reset(NovoForm<TFBibliotecaEcf>(nullptr));
        FBibliotecaEcf = host.get();
        // The order's time sits in the CPF column: this '10:35' is what the voucher prints after
        // "Hora:".
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, CPF) values ('V1', '1', '01', '14.03.2026', "
                         "'10:35')");
        // DTECC '98' marks a gift voucher and '01' an ordinary product. V1 holds one of each and
        // V2 just the ordinary one, which separates filtering from having nothing to print.
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, DTECC) values ('00007', 'VALE PRESENTE CINQUENTA "
                         "REAIS', '98')");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, DTECC) values ('00009', 'CANETA', '01')");
        Item("V1", "00007", "001", "2", "50");
        Item("V1", "00009", "001", "1", "3.5");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, CPF) values ('V2', '1', '01', '14.03.2026', "
                         "'11:00')");
        Item("V2", "00009", "001", "1", "3.5");
    }
    void TearDown() override
    {
        host.reset();
        ComOsMestres::TearDown();
    }
    // Quantity and price go into the statement unquoted, so they must be written as SQL numbers
    // with a point, like "3.5".
    void Item(const char* pedido, const char* prod, const char* numero, const char* qt, const char* preco)
    {
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                                     "values ('") + pedido + "', '01', '1', '" + prod + "', '" + numero + "', " + qt +
                         ", " + preco + ")");
    }

    EstacaoComEcf estacao;
    TImpressoraReciboEmuladorEscopo recibo;
    std::unique_ptr<TFBibliotecaEcf> host;
};

TEST_F(ValePresente, LarguraDaDescricaoPelaImpressoraESoItensDeVale)
{
    // The description takes what the fixed columns leave. Code 5, unit price 7, quantity 4 and
    // total 8 make 24, so 48 columns leave 24 and 40 leave 16.
    const struct {
        const char* windows;
        int largura, descricao;
    } casos[] = {{"", 48, 24}, {"Termica80", 40, 16}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.largura);
        shell::vCfg_NFCePrint_Windows = c.windows;
        // Answers the question whether the voucher was printed; each pass prints once, hence the
        // two jobs counted after the loop.
        gravador.Responder(core::tmbSim);
        ASSERT_TRUE(host->Ecf_CartaoValePresente(nullptr, shell::DMMaster->executa, "V1"));
        const Textos l = host->Ecf_RG_Linhas();
        ASSERT_GE(l.size(), 10u);
        EXPECT_EQ(l[1], core::CentralizaTexto("VALE PRESENTE", c.largura));
        EXPECT_EQ(l[3], core::CompletaEspacosEsquerda("Data: 14/03/2026 Hora: 10:35", c.largura));
        EXPECT_EQ(l[5], std::string(size_t(c.largura), '-'));
        EXPECT_EQ(l[6], core::CompletaEspacosDireita("Cód.", 5) +
                            core::CompletaEspacosDireita(" Produto", c.descricao) + "  Vl.Un Qt.   Total");
        // Only the gift-card item, its code with the variant cut to 5.
        EXPECT_EQ(l[7], "00007" + core::CompletaEspacosDireita(" VALE PRESENTE CINQUENTA REAIS", c.descricao) +
                            "  50,00   2  100,00");
        EXPECT_EQ(core::TextoTamanho(l[7]), c.largura);
        EXPECT_EQ(l[8], " ");
        // The total row keeps the columns aligned: 5 blanks for the code, then 11 for unit price
        // and quantity (7 + 4).
        EXPECT_EQ(l[9], std::string(5, ' ') + core::CompletaEspacosDireita(" Total:", c.descricao) +
                            std::string(11, ' ') + "  100,00");
    }
    EXPECT_EQ(recibo->Trabalhos().size(), 2u);
}

TEST_F(ValePresente, PedidoSemItemDeValeNaoImprimeNada)
{
    // Nothing to print counts as success, with no box shown.
    EXPECT_TRUE(host->Ecf_CartaoValePresente(nullptr, shell::DMMaster->executa, "V2"));
    EXPECT_TRUE(recibo->Trabalhos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
    // The order is a value bound to the statement: a quote in it is only a wrong order.
    EXPECT_TRUE(host->Ecf_CartaoValePresente(nullptr, shell::DMMaster->executa, "V1' or '1"));
    EXPECT_TRUE(recibo->Trabalhos().empty());
}

// ---------------------------------------------------------------- CAT52 and VivaNota

// The printer's CAT52 generation writes one file of the period into the folder it is given.
class EcfComCat52 : public TImpressoraFiscalEmulador {
public:
    void PafMF_GerarCAT52(TDateTime pInicial, TDateTime pFinal, const std::string& pPasta) override
    {
        // The base call logs the command, which the tests read back. The file is then written
        // through the mapped path; QFile does not create folders, so the caller must have made the
        // month folder already.
        TImpressoraFiscalEmulador::PafMF_GerarCAT52(pInicial, pFinal, pPasta);
        QFile f(QString::fromStdString(CaminhoReal(pPasta + "\\EMULADOR.001")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("E01EMULADOR\r\n");
    }
};

class Cat52 : public EcfHost {
protected:
    void SetUp() override
    {
        EcfHost::SetUp();
        NUMSERIE_ECF = "EMULADOR";
        // From here the library talks to cat52, so commands are to be looked for there and not in
        // the fixture's ecf.
        ImpressoraFiscal_Definir(&cat52);
    }
    void TearDown() override
    {
        // Must come before the fixture is destroyed, or the library would keep a pointer to a dead
        // printer.
        ImpressoraFiscal_Definir(nullptr);
        EcfHost::TearDown();
    }
    EcfComCat52 cat52;
    const TDateTime inicio = EncodeDate(2026, 2, 1), fim = EncodeDate(2026, 2, 28);
};

TEST_F(Cat52, GeraNaPastaDoMesCopiaParaImportarECompactaParaOEmail)
{
    // The end date is passed before the start date, while Ecf_DownloadMFD takes the start first.
    // Both are TDateTime, so the compiler does not notice a swap. The folder month follows the
    // period, 2026-02, although the clock says March.
    ASSERT_TRUE(Ecf_Cat52Gerar(nullptr, true, true, fim, inicio));
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\Cat52\\2026-02\\EMULADOR.001"));
    // Without the main database the import has nothing to write to: the copy stays for the next import.
    EXPECT_TRUE(FileExists("C:\\Mervan\\ArquivosFiscais\\Cat52\\ParaImportar\\EMULADOR.001"));
    const std::string zip = "C:\\Mervan\\ArquivosFiscais\\Cat52\\EMULADOR_Cat52_2026-02.Rar";
    ASSERT_TRUE(FileExists(zip));
    core::TDynamicStringArray entradas;
    ASSERT_TRUE(core::Zip_ListarArquivos(nullptr, zip, entradas));
    // The archive holds the bare file name, without the folder path.
    EXPECT_EQ(entradas, core::TDynamicStringArray{"EMULADOR.001"});
    // the company has no mail settings: said, and the generation goes on
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "\"Porta\" não foi preenchida com valor válido!");
    ASSERT_FALSE(cat52.Comandos().empty());
    EXPECT_EQ(cat52.Comandos().back(),
              (TComandoFiscal{"PafMF_GerarCAT52", {"C:\\Mervan\\ArquivosFiscais\\Cat52\\2026-02"}}));

    // Without e-mail no archive is made.
    core::Arquivo_Apagar(zip, false);
    ASSERT_TRUE(Ecf_Cat52Gerar(nullptr, false, false, fim, inicio));
    EXPECT_FALSE(FileExists(zip));
}

TEST_F(Cat52, GeracaoSemArquivoOuRecusadaNaoDaSucesso)
{
    // The plain emulator writes nothing: nothing to copy, said.
    ImpressoraFiscal_Definir(nullptr);
    EXPECT_FALSE(Ecf_Cat52Gerar(nullptr, false, false, fim, inicio));
    EXPECT_EQ(gravador.Textos(), Textos{"Não foi encontrado Arquivos para copiar"});
    // Put back before the refused models, so that its empty log at the end proves they did not
    // reach the printer.
    ImpressoraFiscal_Definir(&cat52);

    const struct {
        int modelo;
        Textos caixas;
    } casos[] = {
        {0, {kEcf_RemovidaIf0}},
        {2, {kEcf_RemovidaIf2, kEcf_RemovidaIf2, kEcf_RemovidaIf2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        shell::vCfg_IF = c.modelo;
        GravadorMensagens local;
        EXPECT_FALSE(Ecf_Cat52Gerar(nullptr, true, false, fim, inicio));
        EXPECT_EQ(local.Textos(), c.caixas);
        EXPECT_FALSE(FileExists("C:\\Mervan\\ArquivosFiscais\\Cat52\\EMULADOR_Cat52_2026-02.Rar"));
    }
    EXPECT_TRUE(cat52.Nomes().empty());
}

TEST_F(Cat52, DownloadDaMfdSoQuandoOArquivoDoPeriodoExiste)
{
    // Starts non-empty to show that the call clears it. A missing file still returns true, so the
    // caller must test the name for emptiness.
    std::string arquivo = "x";
    EXPECT_TRUE(Ecf_DownloadMFD(nullptr, arquivo, inicio, fim));
    EXPECT_EQ(arquivo, "");
    EXPECT_TRUE(DirectoryExists("C:\\Mervan\\ArquivosFiscais\\DownloadMFD\\2026"));
    // The name joins the serial number with the first and last day as day, month and year: 1
    // February 2026 becomes 01022026.
    const std::string esperado =
        "C:\\Mervan\\ArquivosFiscais\\DownloadMFD\\2026\\download_EMULADOR_01022026_28022026.mfd";
    {
        // The inner block closes the file before the next call. It stays empty, since its
        // existence is enough.
        QFile f(QString::fromStdString(CaminhoReal(esperado)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(Ecf_DownloadMFD(nullptr, arquivo, inicio, fim));
    EXPECT_EQ(arquivo, esperado);
    shell::vCfg_IF = 0;
    EXPECT_FALSE(Ecf_DownloadMFD(nullptr, arquivo, inicio, fim));
    EXPECT_EQ(gravador.Textos(), Textos{kEcf_RemovidaIf0});
}

TEST_F(EcfHost, SubtotalDoComprovanteNaoFiscalRecusaValorNegativo)
{
    ASSERT_EQ(Ecf_CNFAbrir(), 1);
    // The first value is the discount and the second the surcharge; the printer gets one signed
    // amount, 0,25 - 1,00 = -0,75.
    EXPECT_EQ(Ecf_CNFSubtotalizar(Currency::Ler("1,00"), Currency::Ler("0,25")), 1);
    EXPECT_EQ(ecf.Comandos().back(), (TComandoFiscal{"SubtotalizaNaoFiscal", {"-0,75", ""}}));
    ecf.EsquecerComandos();
    // Either value below zero is refused with -2, even by a single cent. The sign is tested on
    // each value, not on their difference.
    EXPECT_EQ(Ecf_CNFSubtotalizar(Currency::Ler("-0,01"), Currency()), -2);
    EXPECT_EQ(Ecf_CNFSubtotalizar(Currency(), Currency(-1)), -2);
    EXPECT_EQ(gravador.Textos(), (Textos(2, "Acréscimo ou desconto negativo,\r\nverifique!")));
    EXPECT_TRUE(ecf.Comandos().empty());  // refused before the printer
}

TEST_F(Cat52, VivaNotaPorModelo)
{
    // A model with a printer generates nothing yet and passes its check.
    EXPECT_TRUE(Ecf_VivaNotaGerar(nullptr, false, fim, inicio));
    EXPECT_TRUE(gravador.Caixas().empty());
    // Model 2: refused, and no success without a file.
    shell::vCfg_IF = 2;
    GravadorMensagens local;
    EXPECT_FALSE(Ecf_VivaNotaGerar(nullptr, false, fim, inicio));
    ASSERT_FALSE(local.Caixas().empty());
    // Checks the first box only, so further texts may follow it.
    EXPECT_EQ(local.Textos().front(), kEcf_RemovidaIf2);
}

} // namespace bibliotecaEcf_teste
