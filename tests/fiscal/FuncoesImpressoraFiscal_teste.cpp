#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "fiscal/EcfDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace fiscal;
using Nomes = std::vector<std::string>;

class Ecf : public testing::Test {
protected:
    PrincipalDoPrograma principal;
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    GravadorMensagens gravador;
};

TEST_F(Ecf, MensagensDaImpressoraViramCodigoEStatus)
{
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
    EXPECT_FALSE(Ecf_RetornoConferir(nullptr, false, false, true));
    EXPECT_EQ(vEcf_UltimoErro, "Fim de Papel.\r");

    ecf.Papel(TPapelFiscal::Normal);
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_AbrirGaveta(), -6);
    ecf.Responder();
    ecf.Papel(TPapelFiscal::Pouco);
    EXPECT_FALSE(Ecf_RetornoConferir(nullptr, true, true, true));
    EXPECT_EQ(vEcf_UltimoErro, "Impressora Desligada ou Desconectada\r\nPouco Papel.\r");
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
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Ecf_RetornoConferirMsg(nullptr, true));
    EXPECT_EQ(gravador.Ultima().texto, "Impressora Desligada ou Desconectada\r\nTenta novamente?");
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_EQ(ecf.Nomes(), (Nomes{"PoucoPapel", "PoucoPapel", "PoucoPapel"}));

    // Still failing: Não gives up; without the retry the error is only shown.
    ecf.NaoResponder();
    Ecf_StatusPapel();
    gravador.Esquecer();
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
        EXPECT_EQ(ecf.Nomes(), (Nomes{"DataHora", "AbreCupom"}));
        EXPECT_EQ(ecf.Comandos().back(), c.enviado);
        EXPECT_DOUBLE_EQ(vEcf_CupomData, EncodeDate(2026, 3, 14));
        EXPECT_NEAR(vEcf_CupomHora, EncodeTime(10, 20, 30), 1e-8);
    }

    // Refused: its code, and the coupon clock stays.
    ecf.CupomAberto(false);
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
    EXPECT_EQ(ecf.Nomes(), (Nomes{"GavetaAberta", "AbreGaveta", "GavetaAberta"}));

    ecf.COO(123);
    EXPECT_EQ(Ecf_COO(), 1);
    EXPECT_EQ(vEcf_COO, "000123");
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_COO(), -6);
    EXPECT_EQ(vEcf_COO, "      ");
}

TEST_F(Ecf, AutenticacaoNaoExisteNestaCamada)
{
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
    EXPECT_TRUE(Ecf_Verificar(nullptr, true, false));

    ecf.NaoResponder();
    EXPECT_FALSE(Ecf_Verificar(nullptr, true, false));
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
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("SEM RELATORIO"), -1);  // the printer refuses a line of no report
    EXPECT_EQ(Ecf_AbrirRelatorioGerencial(), 1);
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("VIA CLIENTE"), 1);
    ecf.Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_FimDePapel);
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("FIM"), 1);  // the paper is a status bit, the answer stays 1
    EXPECT_EQ(vEcf_ST1, 128);
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_LinhaRelatorioGerencial("FIM"), -6);
    ecf.Responder();
    EXPECT_EQ(Ecf_FecharRelatorio(), 1);
    EXPECT_EQ(ecf.Relatorio(), Nomes{"VIA CLIENTE"});
    EXPECT_EQ(ecf.Comandos()[1], (TComandoFiscal{"AbreRelatorioGerencial", {"1"}}));
    EXPECT_EQ(ecf.Comandos()[2], (TComandoFiscal{"LinhaRelatorioGerencial", {"VIA CLIENTE", "0"}}));
}

} // namespace
