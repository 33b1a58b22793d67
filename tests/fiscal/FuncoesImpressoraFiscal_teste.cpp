/*
 * Drives the Ecf_ functions against an emulated printer and checks the code they return, the vEcf_
 * globals they leave, and the boxes and commands recorded on the way. A test first sets the
 * printer's state or a failure, then calls the function, then reads the recorders; these add up,
 * so they are emptied before the part to be measured. Codes, status bits and station settings live
 * in globals, so the order of the steps inside a test matters. Later fixtures add a controlled
 * clock and a database, and the last test reads registry values without a printer.
 */
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace fiscal;
using Nomes = std::vector<std::string>;

class Ecf : public testing::Test {
protected:
    PrincipalDoPrograma principal;
    EstacaoComEcf estacao;
    // A reference into estacao, which must therefore be declared above it, as members are built in
    // the order of declaration.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    GravadorMensagens gravador;
};

TEST_F(Ecf, MensagensDaImpressoraViramCodigoEStatus)
{
    // Known failures get a code of their own and no box. Texts of paper or coupon get code 1,
    // their bit in vEcf_ST1 and the acknowledge byte 6: "fim de papel" gives 1, 128 and 6. A
    // refusal by the printer or a function that does not load gets -1 and a box.
    const struct {
        const char* mensagem;
        int retorno, st1, ack;
        bool caixa;
    } casos[] = {
        {"Impressora não está em linha", -6, 0, 0, false},
        {"Impressora ECF 2 não está em linha!", -6, 0, 0, false},
        {"Erro retornado pela impressora: Cancelamento não permitido", -1, 0, 0, true},
        {"Erro ao carregar a função: AbreCupom", -1, 0, 0, true},
        {"Forma de Pagamento: \"PIX\" inválida", -24, 0, 0, false},
        {"Não existe nenhum Comprovante Não Fiscal cadastrado como: \"SANGRIA\"", -25, 0, 0, false},
        {"fim de papel", 1, 128, 6, false},                // any case
        {"CUPOM FISCAL ABERTO", 1, 2, 6, false},
        {"Cupom Fiscal aberto na ECF", -1, 0, 0, false},  // the whole text, not a part: unknown
        {"Tampa aberta", -1, 0, 0, false},                  // unknown: a failure, never a command done
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        gravador.Esquecer();
        Ecf_RetornoLimpar();
        vEcf_UltimoErro.clear();
        Ecf_ErroTratar(c.mensagem);
        EXPECT_EQ(vEcf_Retorno, c.retorno);
        // Only the unknown texts are kept as the last error: the known ones have their own texts.
        const bool desconhecida = c.retorno == -1 && !c.caixa;
        // The code -1 covers two cases: with a box the text was shown and is not kept; without one
        // it is an unknown text and is kept.
        EXPECT_EQ(vEcf_UltimoErro, desconhecida ? c.mensagem : "");
        EXPECT_EQ(vEcf_ST1, c.st1);
        EXPECT_EQ(vEcf_ACK, c.ack);
        ASSERT_EQ(gravador.Caixas().size(), c.caixa ? 1u : 0u);
        if (c.caixa) {
            EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        }
    }
}

TEST_F(Ecf, StatusTextoLeEApagaOsBits)
{
    // The flags pouco and cupom say whether those two states are told; with them off the text is
    // empty but the bits are cleared all the same. The texts of ST1 come before those of ST2, with
    // a \r after each. 192 is 128 + 64, end of paper and little paper together, of which the first
    // alone is told.
    const struct {
        int ack, st1, st2;
        bool pouco, cupom;
        const char* texto;
    } casos[] = {
        {6, 192, 0, true, true, "Fim de Papel.\r"},  // little paper is not told after the end of paper
        {6, 64, 0, true, false, "Pouco Papel.\r"},
        {6, 64, 0, false, false, ""},
        {6, 2, 0, false, true, "Cupom Aberto.\r"},
        {6, 2, 0, false, false, ""},
        {6, 16 | 1, 4 | 1, false, false,
         "Impressora em Erro.\rNúmero de Parâmetro de Comando Inválido.\rCancelamento não Permitido.\rComando não "
         "Executado.\r"},
        {0, 128, 0, false, true, ""},  // without the acknowledge byte the bits are not read
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        vEcf_ACK = c.ack;
        vEcf_ST1 = c.st1;
        vEcf_ST2 = c.st2;
        EXPECT_EQ(Ecf_StatusTexto(false, c.pouco, c.cupom), c.texto);
        // Reading uses the bits up: a second call finds nothing to tell unless the printer has
        // answered anew.
        if (c.ack == 6) {
            EXPECT_EQ(vEcf_ST1, 0);
            EXPECT_EQ(vEcf_ST2, 0);
        }
    }
    EXPECT_TRUE(gravador.Caixas().empty());

    // The little-paper test asks the printer; the text is shown when asked.
    ecf.Papel(TPapelFiscal::Pouco);
    ecf.EsquecerComandos();
    Ecf_RetornoLimpar();
    // Without the little-paper flag the printer is not even asked, so the low paper set above goes
    // untold.
    EXPECT_EQ(Ecf_StatusTexto(false, false, true), "");
    EXPECT_EQ(ecf.Nomes(), Nomes{});
    EXPECT_EQ(Ecf_StatusTexto(true, true, true), "Pouco Papel.\r");
    EXPECT_TRUE(vEcf_PoucoPapel);
    EXPECT_EQ(ecf.Nomes(), Nomes{"PoucoPapel"});
    EXPECT_EQ(gravador.Textos(), Nomes{"Pouco Papel.\r"});
}

TEST_F(Ecf, RetornoConferirJuntaOsTextosEGuardaOErro)
{
    vEcf_UltimoErro = "antigo";
    EXPECT_TRUE(Ecf_RetornoConferir(nullptr, true, false, true));
    EXPECT_EQ(vEcf_UltimoErro, "");

    ecf.Papel(TPapelFiscal::Fim);
    EXPECT_EQ(Ecf_StatusPapel(), 1);  // the end of paper is a status, not a code
    // Fails though the code is 1, because a text from the status bits counts as an error as well.
    EXPECT_FALSE(Ecf_RetornoConferir(nullptr, false, false, true));
    EXPECT_EQ(vEcf_UltimoErro, "Fim de Papel.\r");

    ecf.Papel(TPapelFiscal::Normal);
    // The code -6 is left by the drawer command while the printer is silent and stays after
    // Responder, so the check finds that code and, on asking, little paper too.
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_AbrirGaveta(), -6);
    ecf.Responder();
    ecf.Papel(TPapelFiscal::Pouco);
    EXPECT_FALSE(Ecf_RetornoConferir(nullptr, true, true, true));
    // The code's text comes first, then the status text, joined by CR LF; the same joined text is
    // kept and shown.
    EXPECT_EQ(vEcf_UltimoErro, "Impressora Desligada ou Desconectada\r\nPouco Papel.\r");
    // A single box in the whole test: the check at the end of the paper had its showing flag off.
    EXPECT_EQ(gravador.Textos(), Nomes{vEcf_UltimoErro});
}

TEST_F(Ecf, RetornoVerificarPerguntaELeOStatusDeNovo)
{
    // Without a fiscal printer nothing is asked of it.
    shell::vCfg_POSSUI_IF = "N";
    vEcf_Retorno = -6;
    EXPECT_TRUE(Ecf_RetornoConferirMsg(nullptr, true));
    EXPECT_TRUE(ecf.Comandos().empty());
    shell::vCfg_POSSUI_IF = "S";

    // A failed command, the printer back: Sim reads the status anew and passes; the command is not sent again.
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_CancelarCupom(), -6);
    ecf.Responder();
    ecf.EsquecerComandos();
    // The answer is queued before the call, because the box is opened and answered inside it.
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Ecf_RetornoConferirMsg(nullptr, true));
    EXPECT_EQ(gravador.Ultima().texto, "Impressora Desligada ou Desconectada\r\nTenta novamente?");
    EXPECT_EQ(gravador.Ultima().largura, 400);
    // Three status queries and no cancel command: true means that the printer answers again, not
    // that the coupon was cancelled, so a caller that needs the cancel has to send it itself.
    EXPECT_EQ(ecf.Nomes(), (Nomes{"PoucoPapel", "PoucoPapel", "PoucoPapel"}));

    // Still failing: Não gives up; without the retry the error is only shown.
    ecf.NaoResponder();
    // Called for its effect on vEcf_Retorno: with the printer silent it leaves the failure code
    // that the next check reads.
    Ecf_StatusPapel();
    gravador.Esquecer();
    // Two answers for two boxes: Sim reads the status again, which fails again, and Não ends the
    // asking with false.
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    EXPECT_FALSE(Ecf_RetornoConferirMsg(nullptr, true));
    EXPECT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_FALSE(Ecf_RetornoConferirMsg(nullptr, false));
    EXPECT_EQ(gravador.Ultima().texto, "Impressora Desligada ou Desconectada");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
}

TEST_F(Ecf, AbrirCupomFormataCortaEMarcaAHora)
{
    ecf.DefinirDataHora(EncodeDate(2026, 3, 14) + EncodeTime(10, 20, 30));
    const std::string longo(90, 'R');
    // The digits decide the mask: 11 give 123.456.789-09 and 14 give 11.222.333/0001-81. The name
    // is cut at 30 characters, not bytes: "JOSÉ DA SILVA XAVIER DE ALBUQU" counts the É as one.
    // The address is cut from 90 to 80.
    const struct {
        const char *doc, *nome, *endereco;
        TComandoFiscal enviado;
    } casos[] = {
        {"12345678909", "MARIA", "RUA A", {"AbreCupom", {"123.456.789-09", "MARIA", "RUA A"}}},
        {"11222333000181", "LOJA", "", {"AbreCupom", {"11.222.333/0001-81", "LOJA", ""}}},
        {"  ", "MARIA", "RUA A", {"AbreCupom", {"", "", ""}}},  // no document: no name nor address
        {"12345678909", "JOSÉ DA SILVA XAVIER DE ALBUQUERQUE", longo.c_str(),
         {"AbreCupom", {"123.456.789-09", "JOSÉ DA SILVA XAVIER DE ALBUQU", std::string(80, 'R')}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        ecf.CupomAberto(false);
        ecf.EsquecerComandos();
        vEcf_CupomData = vEcf_CupomHora = 0;
        EXPECT_EQ(Ecf_AbrirCupom("0000", c.doc, c.nome, c.endereco), 1);
        // The clock is read before the coupon is opened, because an unreadable clock must stop the
        // opening, as the last step of the test shows.
        EXPECT_EQ(ecf.Nomes(), (Nomes{"DataHora", "AbreCupom"}));
        EXPECT_EQ(ecf.Comandos().back(), c.enviado);
        EXPECT_DOUBLE_EQ(vEcf_CupomData, EncodeDate(2026, 3, 14));
        // The tolerance is a fraction of a day: 1e-8 is about 0.9 milliseconds, room for the
        // rounding of a time held as a double.
        EXPECT_NEAR(vEcf_CupomHora, EncodeTime(10, 20, 30), 1e-8);
    }

    // Refused: its code, and the coupon clock stays.
    ecf.CupomAberto(false);
    // The printer moves to the 15th, so a coupon date still at the 14th shows that a refused
    // opening does not write it.
    ecf.DefinirDataHora(EncodeDate(2026, 3, 15));
    ecf.Falhar("AbreCupom", "Erro retornado pela impressora: memória cheia");
    EXPECT_EQ(Ecf_AbrirCupom("", "", "", ""), -1);
    EXPECT_DOUBLE_EQ(vEcf_CupomData, EncodeDate(2026, 3, 14));
    EXPECT_FALSE(ecf.CupomAberto());
    // No clock: nothing is opened.
    ecf.Falhar("DataHora", kImpressoraFiscal_NaoEmLinha);
    ecf.EsquecerComandos();
    EXPECT_EQ(Ecf_AbrirCupom("", "", "", ""), -6);
    EXPECT_EQ(ecf.Nomes(), Nomes{"DataHora"});
}

TEST_F(Ecf, CupomAbertoGavetaEContador)
{
    EXPECT_FALSE(Ecf_CupomFiscalAberto(nullptr));
    ecf.CupomAberto(true);
    EXPECT_TRUE(Ecf_CupomFiscalAberto(nullptr));
    ecf.NaoResponder();
    EXPECT_FALSE(Ecf_CupomFiscalAberto(nullptr));  // only the printer's own words say it is open
    ecf.Responder();

    ecf.EsquecerComandos();
    EXPECT_EQ(Ecf_AbrirGaveta(), 1);
    EXPECT_EQ(Ecf_AbrirGaveta(), 1);  // already open: not sent again
    // The first call asks and then opens, the second asks and stops; both answer 1, so 1 means an
    // open drawer and not a command sent.
    EXPECT_EQ(ecf.Nomes(), (Nomes{"GavetaAberta", "AbreGaveta", "GavetaAberta"}));

    ecf.COO(123);
    EXPECT_EQ(Ecf_COO(), 1);
    EXPECT_EQ(vEcf_COO, "000123");
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_COO(), -6);
    // A failed reading leaves six blanks, so the 000123 read before cannot be taken for the
    // current number.
    EXPECT_EQ(vEcf_COO, "      ");
}

TEST_F(Ecf, AutenticacaoNaoExisteNestaCamada)
{
    // The answer is -1 for the three models, but just model 0 shows a box, one for each of the two
    // calls.
    const struct {
        int modelo;
        bool caixa;
    } casos[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        shell::vCfg_IF = c.modelo;
        gravador.Esquecer();
        EXPECT_EQ(Ecf_AutenticarDocumento("03", "DINHEIRO", Currency::Ler("10,00")), -1);
        EXPECT_EQ(Ecf_AutenticacaoPronta(), -1);
        EXPECT_EQ(vEcf_Retorno, -1);
        if (c.caixa) {
            EXPECT_EQ(gravador.Textos(), (Nomes{"DLL BEMAFI32.DLL foi removida em 27/04/2020",
                                                "DLL BEMAFI32.DLL foi removida em 27/04/2020"}));
            EXPECT_EQ(gravador.Ultima().largura, 500);
        } else {
            EXPECT_TRUE(gravador.Caixas().empty());
        }
    }
    EXPECT_TRUE(ecf.Comandos().empty());
}

TEST_F(Ecf, FormasDaPartidaDoProgramaNumaImpressoraBoa)
{
    // The start-up waits for: status 1, no return text, no status text.
    EXPECT_EQ(Ecf_FecharRelatorio(), 1);
    const int codigo = Ecf_StatusPapel();
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(Ecf_RetornoTexto(nullptr, false), "");
    EXPECT_EQ(Ecf_StatusTexto(false, false, true), "");

    // A code without a text, such as 111111, reads like the good code 1, so an empty text alone
    // does not prove a command done.
    const struct {
        int codigo;
        const char* texto;
    } textos[] = {{0, "Erro de Comunicação !"}, {-6, "Impressora Desligada ou Desconectada"},
                  {-24, "Forma de pagamento não programada."}, {1, ""}, {111111, ""}};
    for (const auto& t : textos) {
        vEcf_Retorno = t.codigo;
        EXPECT_EQ(Ecf_RetornoTexto(nullptr, false), t.texto) << t.codigo;
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace

namespace {

TEST_F(Ecf, RelatorioGerencialUmComandoDeCadaVez)
{
    ecf.EsquecerComandos();
    // Refused, but still recorded: it is command 0, and so the opening is looked up below at index
    // 1 and the first good line at 2.
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("SEM RELATORIO"), -1);  // the printer refuses a line of no report
    EXPECT_EQ(Ecf_AbrirRelatorioGerencial(), 1);
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("VIA CLIENTE"), 1);
    // The command answers 1, yet this line is not in the report checked below; a caller has to
    // look at vEcf_ST1 too, where 128 is the end of paper.
    ecf.Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_FimDePapel);
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("FIM"), 1);  // the paper is a status bit, the answer stays 1
    EXPECT_EQ(vEcf_ST1, 128);
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("FIM"), -6);
    ecf.Responder();
    EXPECT_EQ(Ecf_FecharRelatorio(), 1);
    EXPECT_EQ(ecf.Relatorio(), Nomes{"VIA CLIENTE"});
    EXPECT_EQ(ecf.Comandos()[1], (TComandoFiscal{"AbreRelatorioGerencial", {"1"}}));
    EXPECT_EQ(ecf.Comandos()[2], (TComandoFiscal{"LinhaRelatorioGerencial", {"VIA CLIENTE", "1"}}));
}

} // namespace

namespace {

// A printer of another brand, with the serial it reports.
class OutraMarca : public TImpressoraFiscalEmulador {
public:
    std::string marca = "BEMATECH", submodelo = "MP-4200 TH FI", serie = " BE10BE1012345 ";
    // The base method is called for its recording of the command and its answer dropped; without
    // that call the later check that no command went out would prove nothing.
    std::string ModeloStr() override { TImpressoraFiscalEmulador::ModeloStr(); return marca; }
    std::string SubModeloECF() override { TImpressoraFiscalEmulador::SubModeloECF(); return submodelo; }
    std::string NumSerie() override { TImpressoraFiscalEmulador::NumSerie(); return serie; }
};

TEST_F(Ecf, ModelosRemovidosRecusamSemTocarAImpressora)
{
    const struct {
        int modelo;
        const char* aviso;
        int retornoModelo;
    } casos[] = {
        {0, "DLL BEMAFI32.DLL foi removida em 27/04/2020", 1},  // the model read stays empty, the answer 1
        {2, "DLL DarumaFramework.dll foi removida em 27/04/2020", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        shell::vCfg_IF = c.modelo;
        gravador.Esquecer();
        EXPECT_EQ(Ecf_COO(), -1);
        EXPECT_EQ(vEcf_Retorno, -1);
        EXPECT_EQ(Ecf_ProximoCCF(), -1);
        EXPECT_EQ(Ecf_CDC(), -1);
        EXPECT_EQ(vEcf_CDC, "    ");
        EXPECT_EQ(gravador.Textos(), (Nomes{c.aviso, c.aviso, c.aviso}));
        EXPECT_EQ(gravador.Ultima().largura, 500);
        // Emptied because a model already held would be kept without a new reading outside the
        // homologation mode.
        vEcf_Modelo.clear();
        gravador.Esquecer();
        // Model 0 answers 1 even with nothing read, so a caller must look at vEcf_Modelo and not
        // at the answer alone.
        EXPECT_EQ(Ecf_Modelo(true), c.retornoModelo);
        EXPECT_EQ(Trim(vEcf_Modelo), "");
        if (c.modelo == 0) {
            EXPECT_EQ(gravador.Textos(), (Nomes{c.aviso, "Não foi possível recuperar o modelo da impressora fiscal,\r\n"
                                                         "erro de comunicação!"}));
        }
        // The error-state correction passes silently; the support check refuses with its own notice.
        gravador.Esquecer();
        EXPECT_TRUE(Ecf_CorrigirEstado(nullptr, true));
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_FALSE(Ecf_ModeloSuportado(nullptr));
        EXPECT_EQ(gravador.Textos(), Nomes{c.modelo == 0 ? "DLL foi removida em 27/04/2020" : c.aviso});
    }
    shell::vCfg_IF = 2;
    EXPECT_FALSE(Ecf_RetornoVerificar(nullptr, true, false, false));
    EXPECT_TRUE(ecf.Comandos().empty());
}

TEST_F(Ecf, IdentidadeLidaUmaVezForaDaHomologacao)
{
    OutraMarca outra;
    ImpressoraFiscal_Definir(&outra);
    EXPECT_EQ(Ecf_Modelo(true), 1);
    // Hyphen, spaces and the final FI are gone from "MP-4200 TH FI"; the cleaning makes "FS-700 M"
    // into FS700M further down.
    EXPECT_EQ(vEcf_Modelo, "MP4200TH");
    EXPECT_EQ(Ecf_NumSerie(false), 1);
    EXPECT_EQ(vEcf_NumSerie, "12345");  // every "BE10" removed, trimmed
    outra.EsquecerComandos();
    // A changed serial that must not show: the value kept from the first reading is used and no
    // command goes out.
    outra.serie = "OUTRA";
    Ecf_Modelo(true);
    Ecf_NumSerie(false);
    EXPECT_TRUE(outra.Comandos().empty());
    EXPECT_EQ(vEcf_NumSerie, "12345");
    // In the homologation mode they are read at every call.
    vFiscalGanchos.PafEcfHomologado = [] { return true; };
    outra.marca = "DARUMA";
    outra.submodelo = "FS-700 M";
    Ecf_Modelo(true);
    Ecf_NumSerie(false);
    EXPECT_EQ(vEcf_Modelo, "FS700M");
    EXPECT_EQ(vEcf_NumSerie, "OUTRA");
    // Code 6 names the brand by the installed model, else by the model read.
    shell::vCfg_IF = 6;
    // The installed model wins over the brand the printer gives: MP4200TH names Bematech though
    // the brand read is EPSON. With none installed the printer's own data decide, and there EPSON
    // gives EscECF.
    const struct {
        const char *instalado, *marca, *submodelo, *componente;
    } casos[] = {
        {"MP4200TH", "EPSON", "", "Bematech"},
        {"", "BEMATECH", "MP-4200 TH FI", "Bematech"},  // the sub-model read, cleaned
        {"", "EPSON", "", "EscECF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.componente);
        MODELO_ECF = c.instalado;
        outra.marca = c.marca;
        outra.submodelo = c.submodelo;
        std::string nome;
        Ecf_ModeloComponente(nome);
        EXPECT_EQ(nome, c.componente);
    }
    shell::vCfg_IF = 9;
    std::string nome;
    Ecf_ModeloComponente(nome);
    EXPECT_EQ(nome, "Não selecionado");
}

TEST_F(Ecf, ConferenciasComAInstalacao)
{
    const std::string ajustes = "\r\n\r\nFavor informe a equipe tecnica para devidos ajustes!";
    // Nothing installed: the printer's values are adopted and pass.
    MODELO_ECF = NUMSERIE_ECF = GT_ECF = "";
    // An empty installed value means nothing to compare, so the printer's own is written into the
    // global and becomes the one expected from then on.
    EXPECT_TRUE(Ecf_ConferirModelo(true));
    EXPECT_TRUE(Ecf_ConferirNumSerie(true));
    EXPECT_TRUE(Ecf_ConferirGT(true));
    EXPECT_EQ(MODELO_ECF, "EMULADOR");
    EXPECT_EQ(NUMSERIE_ECF, "EMULADOR");
    EXPECT_EQ(GT_ECF, std::string(18, '0'));
    EXPECT_TRUE(gravador.Caixas().empty());

    NUMSERIE_ECF = "BE0123";
    EXPECT_FALSE(Ecf_ConferirNumSerie(true));
    EXPECT_EQ(gravador.Ultima().texto, "O número de série informado na instalação \"BE0123\"\r\n"
                                       "não confere com a impressora encontrada \"EMULADOR\"!" + ajustes);
    MODELO_ECF = "MP4200TH";
    // With the argument false the check fails silently: the count of boxes stays at the one of the
    // serial number.
    EXPECT_FALSE(Ecf_ConferirModelo(false));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_FALSE(Ecf_ConferirModelo(true));
    EXPECT_EQ(gravador.Ultima().texto, "O modelo informado na instalação \"MP4200TH\"\r\n"
                                       "não confere com a impressora encontrada \"EMULADOR\"!" + ajustes);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);

    // The grand total bites only with the simplified sales screen; without it the installed one follows.
    GT_ECF = "000000000000123456";
    shell::vPar_Venda_HabilitarTelaSimplificada = false;
    // The difference is not an error here: GT_ECF is overwritten with the printer's total, which
    // is why it is set again before the next check.
    EXPECT_TRUE(Ecf_ConferirGT(true));
    EXPECT_EQ(GT_ECF, std::string(18, '0'));
    GT_ECF = "000000000000123456";
    shell::vPar_Venda_HabilitarTelaSimplificada = true;
    EXPECT_FALSE(Ecf_ConferirGT(true));
    // The 18 digits are cents: 000000000000123456 is shown as 1.234,56, padded with blanks on the
    // left to 18 places.
    EXPECT_EQ(gravador.Ultima().texto, "   O Grande Total(GT) esperado é de \"          1.234,56\"\r\n"
                                       "não confere com valor da impressora \"              0,00\"!" + ajustes);
    ecf.NaoResponder();
    // No total could be read, so nothing is compared: the box tells of the communication, and the
    // code -6 stays for the caller.
    EXPECT_FALSE(Ecf_ConferirGT(true));
    EXPECT_EQ(vEcf_Retorno, -6);
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível recuperar o numero de série da impressora fiscal,\r\nerro de comunicação!");
}

TEST_F(Ecf, LeiturasDaIdentidadeEDosContadores)
{
    ecf.Proprietario("11.222.333/0001-81", "110.042.490-114");
    EXPECT_EQ(Ecf_CnpjIe(), 1);
    EXPECT_EQ(vEcf_Cnpj, "11222333000181");
    EXPECT_EQ(vEcf_IE, "110042490114");
    // A blank second value reads as "-", not as an empty text.
    ecf.Proprietario("", " ");
    Ecf_CnpjIe();
    EXPECT_EQ(vEcf_IE, "-");
    EXPECT_EQ(Ecf_NumEcf(), 1);
    EXPECT_EQ(Ecf_NumVersao(), 1);
    EXPECT_EQ(vEcf_NumEcf + " " + vEcf_NumVersao, "001 01.00.00");

    const struct {
        int coo;
        const char* proximo;
    } casos[] = {{123, "000124"}, {0, "000001"}, {999999, "1000000"}};  // no wrap after 999999
    for (const auto& c : casos) {
        ecf.COO(c.coo);
        // The next number is written to vEcf_COO itself, over the last one printed; a caller that
        // needs both must copy it first.
        EXPECT_EQ(Ecf_ProximoCOO(), 1);
        EXPECT_EQ(vEcf_COO, c.proximo);
    }
    // The counters get a known history: one coupon, cancelled but still counted in the CCF, and
    // one report, counted in the GRG and, as the next GNF of 000002 shows, in the GNF too.
    ecf.COO(0);
    ecf.AbreCupom("", "", "");
    ecf.CancelaCupom();
    ecf.AbreRelatorioGerencial(1);
    ecf.FechaRelatorio();
    EXPECT_EQ(Ecf_CCF(), 1);
    EXPECT_EQ(Ecf_GRG(), 1);
    EXPECT_EQ(Ecf_CDC(), 1);
    EXPECT_EQ(vEcf_CCF + " " + vEcf_GRG + " " + vEcf_CDC, "000001 000001 0000");
    EXPECT_EQ(Ecf_ProximoCCF(), 1);
    EXPECT_EQ(Ecf_ProximoGNF(), 1);
    EXPECT_EQ(vEcf_CCF + " " + vEcf_GNF, "000002 000002");
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_GNF(), -6);
    EXPECT_EQ(vEcf_GNF, "      ");
}

// A fiscal day on the printer: the last Z of 13/03, the day of 14/03 open; the printer's clock and the
// computer's at the given moment of the 15th.
class DiaFiscal : public Ecf {
protected:
    // Sets the computer's and the printer's clocks to the same moment. Definir comes right after
    // the assignment, because that destroys the clock to which Relogio still points.
    void Em(int pDia, int pHora, int pMinuto)
    {
        const TDateTime agora = EncodeDate(2026, 3, pDia) + EncodeTime(pHora, pMinuto, 0);
        relogio = std::make_unique<RelogioDeTeste>(agora);
        Relogio::Definir(relogio.get());
        ecf.DefinirDataHora(agora);
    }
    void SetUp() override
    {
        Em(13, 22, 0);
        ecf.ReducaoZ(EncodeDate(2026, 3, 13) + EncodeTime(22, 0, 0));
        // The day of the 14th is opened by hand, without a sale, so that a Z is owed for it.
        ecf.DefinirDataMovimento(EncodeDate(2026, 3, 14));
        ecf.EsquecerComandos();
    }
    // Takes the test clock away before the fixture destroys it, so that Relogio is not left
    // pointing at it.
    void TearDown() override { Relogio::Definir(nullptr); }
    std::unique_ptr<RelogioDeTeste> relogio;
};

TEST_F(DiaFiscal, ZPendenteAsDuasEZDoDiaAntes)
{
    // Half past one is still within the time allowed for the Z of the day before: nothing is
    // pending, and Ecf_ReducaoZDoDia still accepts it. Two o'clock is already past the limit.
    Em(15, 1, 30);
    EXPECT_FALSE(Ecf_ReducaoZPendente(nullptr, true));
    EXPECT_TRUE(Ecf_ReducaoZDoDia(nullptr));
    EXPECT_EQ(ecf.Nomes(), (Nomes{"DataMovimento", "DataHora", "DataHoraUltimaReducaoZ", "DataHora", "DataMovimento"}));
    EXPECT_TRUE(gravador.Caixas().empty());

    Em(15, 2, 0);
    EXPECT_TRUE(Ecf_ReducaoZPendente(nullptr, true));
    EXPECT_EQ(gravador.Textos(),
              Nomes{"Não foi emitida a \"Redução Z\" do dia 14/03/2026\r\nÉ necessário emitir a redução pendente!"});
    EXPECT_FALSE(Ecf_ReducaoZDoDia(nullptr));
    EXPECT_FALSE(Ecf_ReducaoZJaEmitida(nullptr, true));

    // The pending Z printed: the day of the 15th is not pending, and its own Z is then already issued.
    ecf.ReducaoZ(EncodeDate(2026, 3, 15) + EncodeTime(2, 0, 0));
    gravador.Esquecer();
    EXPECT_FALSE(Ecf_ReducaoZPendente(nullptr, true));
    // A coupon, even a cancelled one, opens the day of the 15th, so that the Z after it carries
    // that date as its movement.
    ecf.AbreCupom("", "", "");
    ecf.CancelaCupom();
    ecf.ReducaoZ(EncodeDate(2026, 3, 15) + EncodeTime(2, 0, 0));
    EXPECT_TRUE(Ecf_ReducaoZJaEmitida(nullptr, true));
    EXPECT_EQ(gravador.Textos(), Nomes{"Já foi emitida a redução para o dia \"15/03/2026\"!"});
    EXPECT_DOUBLE_EQ(vEcf_UltimaZ_DataMovimento, EncodeDate(2026, 3, 15));
    shell::vCfg_POSSUI_IF = "N";
    EXPECT_FALSE(Ecf_ReducaoZJaEmitida(nullptr, true));
}

TEST_F(DiaFiscal, ImpressoraSemRespostaPerguntaDeNovoOuDesiste)
{
    Em(15, 9, 0);
    // A failure for one call: the second reading, after Sim, works and gives the true state.
    ecf.Falhar("DataHora", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Ecf_ReducaoZPendente(nullptr, false));  // asked again: the day of the 14th is pending
    EXPECT_EQ(gravador.Ultima().texto, "Impressora Desligada ou Desconectada\r\nTenta novamente?");
    ecf.NaoResponder();
    gravador.Responder(core::tmbNao);
    // After Não the answer is true as well: a day that could not be read counts as pending, so
    // true does not prove that a Z is owed.
    EXPECT_TRUE(Ecf_ReducaoZPendente(nullptr, false));  // given up
    // Two boxes, the two questions: with the second argument false the pending Z itself is not
    // announced.
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

TEST_F(DiaFiscal, DatasDaImpressoraEDoComputador)
{
    Em(15, 10, 0);
    EXPECT_TRUE(Ecf_ConferirData(nullptr, true));
    // The computer a day on: the printer's date differs.
    relogio = std::make_unique<RelogioDeTeste>(EncodeDate(2026, 3, 16) + EncodeTime(10, 0, 0));
    // Set by hand and not with Em, which would move the printer's clock as well and leave no
    // difference.
    Relogio::Definir(relogio.get());
    shell::vDataHoje = EncodeDate(2026, 3, 16);
    EXPECT_FALSE(Ecf_ConferirData(nullptr, true));
    EXPECT_EQ(vEcf_Retorno, 0);
    EXPECT_EQ(gravador.Ultima().texto, "Data do sistema 16/03/2026\r\nData da impressora 15/03/2026\r\n\r\n"
                                       "As datas do sistema e da impressora estão diferentes!");
    EXPECT_TRUE(Ecf_ReducaoZDoDia(nullptr));  // a failed date check says so too

    // No day open: the printer's date, unless a coupon is open, when it stays as read.
    ecf.DefinirDataMovimento(0);
    EXPECT_EQ(Ecf_DataMovimento(nullptr, false), 1);
    EXPECT_DOUBLE_EQ(vEcf_DataMovimento, EncodeDate(2026, 3, 15));
    ecf.CupomAberto(true);
    EXPECT_EQ(Ecf_DataMovimento(nullptr, false), 1);
    EXPECT_DOUBLE_EQ(vEcf_DataMovimento, 0);
}

TEST_F(Ecf, CupomDeixadoAbertoNaOutraExecucao)
{
    ecf.AbreCupom("", "", "");
    ecf.Religar();  // the program ended with the coupon open
    EXPECT_TRUE(Ecf_CupomFiscalAberto(nullptr));
    EXPECT_TRUE(Ecf_CorrigirEstado(nullptr, true));
    EXPECT_FALSE(Ecf_CupomFiscalAberto(nullptr));
    // The open coupon was number 1, and correcting the state cancelled it rather than closing it.
    EXPECT_EQ(ecf.CupomCancelado(), 1);
}

TEST_F(Ecf, VerificarEcfAntesDoMenuFiscal)
{
    // True means blocked here. An empty NR_LAUDO stops the check before any command goes to the
    // printer.
    NR_LAUDO.clear();
    EXPECT_TRUE(PafEcf_VerificarEcf(nullptr, true, true));
    EXPECT_EQ(gravador.Textos(), Nomes{"Existe inconsistencias no arquivo auxiliar de configuração!"});
    EXPECT_TRUE(ecf.Comandos().empty());

    // Loads the auxiliary values, the NR_LAUDO emptied above among them; the rest of the test
    // depends on it, hence an assertion that ends the test on failure.
    ASSERT_TRUE(PafEcf_ArqRegistroLer(false, "Caldrivo.ECF"));
    // Emptied after the load, so that the three comparisons adopt the emulator's values and pass.
    MODELO_ECF = NUMSERIE_ECF = GT_ECF = "";
    gravador.Esquecer();
    EXPECT_FALSE(PafEcf_VerificarEcf(nullptr, true, true));
    EXPECT_TRUE(gravador.Caixas().empty());
    NUMSERIE_ECF = "OUTRA";
    EXPECT_TRUE(PafEcf_VerificarEcf(nullptr, true, true));  // the first check that fails blocks
    EXPECT_EQ(gravador.Caixas().size(), 1u);

    // Homologation: the notice; the fiscal-day record is not kept yet, so nothing blocks.
    NUMSERIE_ECF = "EMULADOR";
    vFiscalGanchos.PafEcfHomologado = [] { return true; };
    gravador.Esquecer();
    EXPECT_FALSE(PafEcf_VerificarEcf(nullptr, true, true));
    EXPECT_EQ(gravador.Textos(), Nomes{"DLL BEMAFI32.DLL foi removida em 27/04/2020"});
}

// The order of the COO, on the station's store.
class PedidoDoCoo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // P7 is of today and has no link to a printer; P8 is of the day before and linked to
        // printer 3. One order thus fits the search by date and the other the search by link.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, CODFORN) "
                         "values ('P7', '1', '000007', '14.03.2026', '01', 10, '000001')");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, CODFORN) "
                         "values ('P8', '1', '000008', '13.03.2026', '01', 10, '000001')");
        mestre->Escrever("insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) "
                         "values ('P8', 3, '000008', 'N', 'RV')");
    }
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
};

TEST_F(PedidoDoCoo, DoDiaOuDaImpressoraNaHomologacao)
{
    TIBCQuery& q = shell::DMMaster->executa;
    // Outside the homologation the COO is looked up among today's orders, in it among those linked
    // to the printer. The field exigir decides what a miss gives: cEcf_RetornoNaoEncontrado, or 1
    // with an empty order, so a caller that does not require one must test vEcf_PedidoDoCoo.
    const struct {
        int coo;
        bool homologado, exigir;
        int retorno;
        const char* pedido;
    } casos[] = {
        {7, false, true, 1, "P7"},
        {8, false, true, cEcf_RetornoNaoEncontrado, ""},  // another day's coupon
        {8, false, false, 1, ""},
        {8, true, true, 1, "P8"},                          // linked to this printer, any day
        {7, true, true, cEcf_RetornoNaoEncontrado, ""},
    };
    // The printer's code, equal to CODIGO_ECF in the row of P8; with another one the linked case
    // would find nothing.
    vEcf_Codigo = 3;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coo);
        ecf.COO(c.coo);
        // The value is copied into the hook, so the hook does not depend on the loop's variables
        // once the turn has ended.
        vFiscalGanchos.PafEcfHomologado = [h = c.homologado] { return h; };
        EXPECT_EQ(Ecf_PedidoDoCoo(q, c.exigir), c.retorno);
        EXPECT_EQ(vEcf_PedidoDoCoo, c.pedido);
    }
}

} // namespace

namespace {

using SoftwareHouse = AmbienteWindows;

TEST_F(SoftwareHouse, CadaValorDoConjuntoDaEstacaoSatOuNao)
{
    // The column ler is a function pointer, so one loop can run through the getters; padrao is
    // what a getter gives when its registry value is missing, the same in both sets.
    const struct {
        const char* nome;
        std::string (*ler)();
        const char* padrao;
    } valores[] = {
        {"SoftwareHouse_Cnpj", SoftwareHouse_Cnpj, ""},
        {"SoftwareHouse_IE", SoftwareHouse_IE, "ISENTO"},
        {"SoftwareHouse_IM", SoftwareHouse_IM, "ISENTO"},
        {"SoftwareHouse_RazaoSocial", SoftwareHouse_RazaoSocial, ""},
        {"SoftwareHouse_Endereco", SoftwareHouse_Endereco, ""},
        {"SoftwareHouse_Cep", SoftwareHouse_Cep, ""},
        {"SoftwareHouse_Cidade", SoftwareHouse_Cidade, ""},
        {"SoftwareHouse_Telefone", SoftwareHouse_Telefone, "(00) 0000-0000"},
        {"SoftwareHouse_Contato", SoftwareHouse_Contato, ""},
        {"SoftwareHouse_RespTecContato", SoftwareHouse_RespTecContato, ""},
        {"SoftwareHouse_Email", SoftwareHouse_Email, ""},
        {"SoftwareHouse_Site", SoftwareHouse_Site, ""},
        {"SoftwareHouse_AssistenteVirtual", SoftwareHouse_AssistenteVirtual, ""},
    };
    // Nothing set: the defaults of both sets.
    for (const bool sat : {false, true}) {
        shell::vCfg_SAT = sat;
        for (const auto& v : valores)
            EXPECT_EQ(v.ler(), v.padrao) << v.nome << " SAT " << sat;
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Quintorra\\Mervan", true));
    for (const auto& v : valores) {
        reg.WriteString(v.nome, std::string("Geral ") + v.nome);
        // The SAT set uses the same names with _SAT at the end. Its values are written with blanks
        // around them: " Sat SoftwareHouse_Cep " must come back as "Sat SoftwareHouse_Cep".
        reg.WriteString(std::string(v.nome) + "_SAT", std::string(" Sat ") + v.nome + " ");
    }
    reg.CloseKey();
    for (const bool sat : {false, true}) {
        // The set is chosen at the call: the same getters gave the defaults a moment ago, so they
        // must read the registry again and not keep a first value.
        shell::vCfg_SAT = sat;
        for (const auto& v : valores)
            EXPECT_EQ(v.ler(), std::string(sat ? "Sat " : "Geral ") + v.nome) << "SAT " << sat;
    }
}

} // namespace
