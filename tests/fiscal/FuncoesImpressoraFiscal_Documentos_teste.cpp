// The document commands of the fiscal-printer layer on the emulator: the coupon, its payments, linked receipts,
// the generic receipt routines and the management reports.
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace FuncoesImpressoraFiscal_Documentos_teste {

using namespace fiscal;
using Textos = std::vector<std::string>;

// A fiscal-printer station of model 1 on the emulator with the printer's payment forms loaded (DINHEIRO 01,
// CHEQUE 02, CARTAO 03 and POS 04 linked).
class Documentos : public testing::Test {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        host.reset(NovoForm<TFBibliotecaEcf>(nullptr));
        FBibliotecaEcf = host.get();
        ASSERT_TRUE(Ecf_FormasPgtoCarregar());
        ecf.DefinirDataHora(EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0));
        ecf.EsquecerComandos();
    }
    void TearDown() override
    {
        host.reset();
        Relogio::Definir(nullptr);
    }
    // A coupon open with one item of 10,00.
    void CupomComUmItem()
    {
        ASSERT_EQ(Ecf_AbrirCupom("0000", "", "", ""), 1);
        ASSERT_EQ(Ecf_VenderItem("00001", "CANETA", "01", 1, Currency::Ler("10,00"), Currency(), "UN"), 1);
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0)};
    PrincipalDoPrograma principal;
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    GravadorMensagens gravador;
    std::unique_ptr<TFBibliotecaEcf> host;
};

TEST_F(Documentos, ItemComQuantidadeEPrecosCortadosNuncaArredondados)
{
    ASSERT_EQ(Ecf_AbrirCupom("0000", "", "", ""), 1);
    const struct {
        double quantidade;
        const char *preco, *desconto;
        Textos enviado;
    } casos[] = {
        {1.2345, "10,999", "0", {"00001", "CANETA", "01", "1,234", "10,99", "0,00", "UN"}},
        {0.9999, "0,019", "0,999", {"00001", "CANETA", "01", "0,999", "0,01", "0,99", "UN"}},
        {2, "3", "0,5", {"00001", "CANETA", "01", "2,000", "3,00", "0,50", "UN"}},
        {1.15, "1,15", "0", {"00001", "CANETA", "01", "1,150", "1,15", "0,00", "UN"}},  // 1.15 keeps its last digit
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preco);
        ecf.EsquecerComandos();
        GT_ECF = "000000000000012345";
        EXPECT_EQ(Ecf_VenderItem("00001", "CANETA", "01", c.quantidade, Currency::Ler(c.preco),
                                 Currency::Ler(c.desconto), "UN"),
                  1);
        EXPECT_EQ(EcfArgumentos(ecf, "VendeItem"), std::vector<Textos>{c.enviado});
        // The installed grand total is emptied, so that the next check adopts the printer's new one.
        EXPECT_EQ(GT_ECF, "");
    }
    EXPECT_TRUE(gravador.Caixas().empty());

    // Model 2 on a restaurant station says so instead of its refusal.
    shell::vCfg_IF = 2;
    shell::vCfg_IMPRESSORA_RESTAURANTE = true;
    ecf.EsquecerComandos();
    EXPECT_EQ(Ecf_VenderItem("00001", "CANETA", "01", 1, Currency::Ler("1,00"), Currency(), "UN"), -1);
    EXPECT_EQ(gravador.Textos(), Textos{"Função não programada para essa impressora!"});
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_TRUE(ecf.Comandos().empty());
}

TEST_F(Documentos, SubtotalComSinalEPagamentosPeloIndiceDaImpressora)
{
    CupomComUmItem();
    const struct {
        const char* tipo;
        const char* enviado;
    } subtotais[] = {{"D", "-5,00"}, {"A", "5,00"}, {"", "5,00"}};
    for (const auto& c : subtotais) {
        SCOPED_TRACE(c.tipo);
        ecf.EsquecerComandos();
        EXPECT_EQ(Ecf_SubtotalizarCupom(c.tipo, Currency::Ler("5,00")), 1);
        EXPECT_EQ(EcfArgumentos(ecf, "SubtotalizaCupom"), (std::vector<Textos>{{c.enviado, ""}}));
    }
    ASSERT_EQ(Ecf_SubtotalizarCupom("D", Currency::Ler("1,00")), 1);
    EXPECT_EQ(ecf.CuponsDoDia().back().Desconto, 100);

    const struct {
        const char* descricao;
        int retorno;
        Textos enviado;
    } pagamentos[] = {
        {" dinheiro ", 1, {"01", "2,00", "", "N"}},
        {"CARTAO", 1, {"03", "3,00", "", "S"}},  // the printer then expects its linked receipt
        {"PIX", -24, {"01", "4,00", "", "N"}},   // not among the printer's forms: paid under "01"
    };
    Currency valor = Currency::Ler("2,00");
    for (const auto& c : pagamentos) {
        SCOPED_TRACE(c.descricao);
        ecf.EsquecerComandos();
        EXPECT_EQ(Ecf_EfetuarPagamento(c.descricao, valor), c.retorno);
        EXPECT_EQ(vEcf_Retorno, c.retorno);
        EXPECT_EQ(EcfArgumentos(ecf, "EfetuaPagamento"), std::vector<Textos>{c.enviado});
        valor += Currency::Ler("1,00");
    }
    // A missing form whose payment the printer refuses keeps the printer's answer.
    ecf.NaoResponder();
    EXPECT_EQ(Ecf_EfetuarPagamento("PIX", Currency::Ler("1,00")), -6);
    ecf.Responder();
    const auto& pagos = ecf.CuponsDoDia().back().Pagamentos;
    ASSERT_EQ(pagos.size(), 3u);
    EXPECT_EQ(pagos[2], (std::pair<std::string, int64_t>{"DINHEIRO", 400}));
}

TEST_F(Documentos, RodapeDoCupomPeloEstadoDaLoja)
{
    shell::vCfg_LOJA = "01";
    Md5_TodosExe = "0123456789ABCDEF0123456789ABCDEF";
    const struct {
        const char* uf;
        Textos rodape;
    } casos[] = {
        {"RJ", {Md5_TodosExe, "S", "N", "N"}},
        {"mg", {Md5_TodosExe, "N", "S", "N"}},
        {"PB", {Md5_TodosExe, "N", "N", "S"}},
        {"SP", {Md5_TodosExe, "N", "N", "N"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        shell::vLoja01_UF[1] = c.uf;
        CupomComUmItem();
        ASSERT_EQ(Ecf_SubtotalizarCupom("D", Currency()), 1);
        ASSERT_EQ(Ecf_EfetuarPagamento("DINHEIRO", Currency::Ler("10,00")), 1);
        ecf.EsquecerComandos();
        EXPECT_EQ(Ecf_FecharCupom("PV0001\r\nVOLTE SEMPRE"), 1);
        ASSERT_EQ(ecf.Comandos().size(), 2u);
        EXPECT_EQ(ecf.Comandos()[0], (TComandoFiscal{"InfoRodapeCupom", c.rodape}));
        EXPECT_EQ(ecf.Comandos()[1], (TComandoFiscal{"FechaCupom", {"PV0001\r\nVOLTE SEMPRE"}}));
        EXPECT_FALSE(ecf.CupomAberto());
    }
}

TEST_F(Documentos, CupomAbertoSoPelaPalavraDaImpressora)
{
    const struct {
        const char* mensagem;  // the printer's refusal to open a coupon; empty: it allows one
        bool aberto;
    } casos[] = {
        {"", false},
        {"Cupom Fiscal aberto", true},
        {"CUPOM FISCAL ABERTO", true},
        {"cupom fiscal aberto", true},
        {"Cupom Fiscal aberto na ECF", false},
        {kImpressoraFiscal_NaoEmLinha, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        ecf.EsquecerComandos();
        if (*c.mensagem)
            ecf.Falhar("TestaPodeAbrirCupom", c.mensagem);
        EXPECT_EQ(Ecf_CupomFiscalAberto(nullptr), c.aberto);
        EXPECT_EQ(ecf.Nomes(), (Textos{"Estado", "TestaPodeAbrirCupom"}));
    }
    EXPECT_TRUE(gravador.Caixas().empty());

    // The state could not be read but a coupon may be opened: asked; Sim asks the printer again.
    ecf.Falhar("Estado", kImpressoraFiscal_NaoEmLinha);
    ecf.EsquecerComandos();
    gravador.Responder(core::tmbSim);
    EXPECT_FALSE(Ecf_CupomFiscalAberto(nullptr));
    EXPECT_EQ(gravador.Textos(), Textos{"Impressora Desligada ou Desconectada\r\nTenta novamente?"});
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_EQ(ecf.Nomes(), (Textos{"Estado", "TestaPodeAbrirCupom", "Estado", "TestaPodeAbrirCupom"}));
}

TEST_F(Documentos, ComprovanteVinculadoDoCartaoDepoisDoCupom)
{
    CupomComUmItem();
    ASSERT_EQ(Ecf_SubtotalizarCupom("D", Currency()), 1);
    ASSERT_EQ(Ecf_EfetuarPagamento("CARTAO", Currency::Ler("10,00")), 1);
    ASSERT_EQ(Ecf_FecharCupom(""), 1);
    ecf.EsquecerComandos();

    ASSERT_TRUE(Ecf_ComprovanteAbrir(nullptr, 0, "Cartao", "000001", Currency::Ler("10,00")));
    EXPECT_TRUE(Ecf_ComprovanteLinha(nullptr, 0, "VIA CLIENTE"));
    EXPECT_TRUE(Ecf_ComprovanteLinha(nullptr, 0, ""));
    EXPECT_TRUE(Ecf_ComprovanteFechar(nullptr, 0, false));
    EXPECT_EQ(EcfArgumentos(ecf, "AbreCupomVinculado"), (std::vector<Textos>{{"000001", "03", "10,00"}}));
    EXPECT_EQ(ecf.Relatorio(), (Textos{"VIA CLIENTE", " "}));  // an empty line goes as one blank
    EXPECT_EQ(ecf.Nomes().back(), "FechaRelatorio");
    EXPECT_TRUE(gravador.Caixas().empty());

    // A form the printer lacks: nothing is sent, -24, and the opening asks again.
    ecf.EsquecerComandos();
    EXPECT_EQ(Ecf_AbrirCupomVinculado("PIX", "000001", Currency::Ler("10,00")), -24);
    EXPECT_TRUE(ecf.Comandos().empty());
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Ecf_ComprovanteAbrir(nullptr, 0, "PIX", "000001", Currency::Ler("10,00")));
    EXPECT_EQ(gravador.Textos(), Textos{"Forma de pagamento não programada.\r\nTenta novamente?"});
    EXPECT_TRUE(ecf.Comandos().empty());

    // A refused opening is sent again on Sim; a refused closing is asked only with the retry flag.
    gravador.Esquecer();
    ecf.Falhar("AbreCupomVinculado", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Ecf_ComprovanteAbrir(nullptr, 0, "CARTAO", "000001", Currency::Ler("10,00")));
    EXPECT_EQ(EcfVezes(ecf, "AbreCupomVinculado"), 2);
    ecf.Falhar("FechaRelatorio", kImpressoraFiscal_NaoEmLinha, 2);
    EXPECT_FALSE(Ecf_ComprovanteFechar(nullptr, 0, false));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Ecf_ComprovanteFechar(nullptr, 0, true));
    EXPECT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(EcfVezes(ecf, "FechaRelatorio"), 3);
}

TEST_F(Documentos, ComprovanteSemParametrosOuDeTipoDesconhecido)
{
    const std::string parametros = "Não é possível abrir o \"CV\", parâmetros obrigatórios não preenchidos!";
    const std::string tipo = "\"Tipo de Comprovante\" não programado, Verifique!";
    const struct {
        const char* caso;
        std::function<bool()> chamada;
        std::string texto;
        core::TDovrMsgDlgType caixa;
    } casos[] = {
        {"sem valor", [] { return Ecf_ComprovanteAbrir(nullptr, 0, "CARTAO", "000001", Currency()); }, parametros,
         core::cmtInformation},
        {"valor negativo", [] { return Ecf_ComprovanteAbrir(nullptr, 0, "CARTAO", "000001", Currency(-1)); },
         parametros, core::cmtInformation},
        {"sem forma", [] { return Ecf_ComprovanteAbrir(nullptr, 0, " ", "000001", Currency(1)); }, parametros,
         core::cmtInformation},
        {"sem COO", [] { return Ecf_ComprovanteAbrir(nullptr, 0, "CARTAO", "", Currency(1)); }, parametros,
         core::cmtInformation},
        {"abrir tipo 2", [] { return Ecf_ComprovanteAbrir(nullptr, 2, "CARTAO", "000001", Currency(1)); }, tipo,
         core::cmtError},
        {"linha tipo 2", [] { return Ecf_ComprovanteLinha(nullptr, 2, "X"); }, tipo, core::cmtError},
        {"fechar tipo -1", [] { return Ecf_ComprovanteFechar(nullptr, -1, true); }, tipo, core::cmtError},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gravador.Esquecer();
        EXPECT_FALSE(c.chamada());
        EXPECT_EQ(gravador.Textos(), Textos{c.texto});
        EXPECT_EQ(gravador.Ultima().tipo, c.caixa);
        EXPECT_EQ(gravador.Ultima().largura, 500);
    }
    EXPECT_TRUE(ecf.Comandos().empty());

    // Kind 1 is the management report.
    EXPECT_TRUE(Ecf_ComprovanteAbrir(nullptr, 1, "", "", Currency()));
    EXPECT_TRUE(Ecf_ComprovanteLinha(nullptr, 1, "TEXTO"));
    EXPECT_TRUE(Ecf_ComprovanteFechar(nullptr, 1, false));
    EXPECT_EQ(ecf.Nomes(), (Textos{"AbreRelatorioGerencial", "LinhaRelatorioGerencial", "FechaRelatorio"}));
}

TEST_F(Documentos, ModelosRemovidosRecusamTodoComando)
{
    using Comando = std::function<int()>;
    const Comando comandos[] = {
        [] { return Ecf_AbrirCupom("", "", "", ""); },
        [] { return Ecf_VenderItem("1", "A", "01", 1, Currency(1), Currency(), "UN"); },
        [] { return Ecf_CancelarCupom(); },
        [] { return Ecf_SubtotalizarCupom("D", Currency(1)); },
        [] { return Ecf_EfetuarPagamento("DINHEIRO", Currency(1)); },
        [] { return Ecf_FecharCupom(""); },
        [] { return Ecf_AbrirCupomVinculado("CARTAO", "000001", Currency(1)); },
        [] { return Ecf_LinhaCupomVinculado("X"); },
        [] { return Ecf_FecharCupomVinculado(); },
        [] { return Ecf_AbrirRelatorioGerencial(); },
        [] { return Ecf_LinhaRelatorioGerencial("X"); },
        [] { return Ecf_FecharRelatorio(); },
        [] { return Ecf_AbrirGaveta(); },
        [] { return Ecf_CNFAbrir(); },
    };
    for (const auto& [modelo, texto] : {std::pair{0, kEcf_RemovidaIf0}, std::pair{2, kEcf_RemovidaIf2}}) {
        SCOPED_TRACE(modelo);
        shell::vCfg_IF = modelo;
        for (size_t i = 0; i < std::size(comandos); ++i) {
            SCOPED_TRACE(i);
            gravador.Esquecer();
            EXPECT_EQ(comandos[i](), -1);
            EXPECT_EQ(vEcf_Retorno, -1);
            EXPECT_EQ(gravador.Textos(), Textos{texto});
        }
        gravador.Esquecer();
        EXPECT_FALSE(Ecf_CupomFiscalAberto(nullptr));
        EXPECT_EQ(gravador.Textos(), Textos{texto});
    }
    EXPECT_TRUE(ecf.Comandos().empty());

    // The reversal of a linked receipt: refused on model 0 only, sent to a printer that has one.
    const struct {
        int modelo;
        bool resultado;
        long enviados;
    } estornos[] = {{0, false, 0}, {2, true, 0}, {1, true, 1}};
    for (const auto& c : estornos) {
        SCOPED_TRACE(c.modelo);
        shell::vCfg_IF = c.modelo;
        ecf.EsquecerComandos();
        EXPECT_EQ(Ecf_EstornarCupomVinculado(), c.resultado);
        EXPECT_EQ(EcfVezes(ecf, "EstornaCCD"), c.enviados);
    }
}

// ---------------------------------------------------------------- the management report

class Relatorio : public Documentos {
protected:
    static Textos Numeradas(int pQuantas)
    {
        Textos l;
        for (int i = 1; i <= pQuantas; ++i)
            l.push_back("LINHA " + std::to_string(i));
        return l;
    }
    // The lines of each text the report received.
    std::vector<size_t> LinhasPorBloco() const
    {
        std::vector<size_t> r;
        for (const std::string& bloco : ecf.Relatorio())
            r.push_back(bloco == Separacao() ? 0 : size_t(std::count(bloco.begin(), bloco.end(), '\n') + 1));
        return r;
    }
    static std::string Separacao() { return " \n\r\n\r\n\r\n\r\n\r"; }
};

TEST_F(Relatorio, VinteLinhasEmDuasViasNumRelatorioSo)
{
    const Textos linhas = Numeradas(20);
    ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 2));
    EXPECT_TRUE(gravador.Caixas().empty());
    // Blocks of the first line and eight more, then eight; a feed parts the copies (0 stands for it).
    EXPECT_EQ(LinhasPorBloco(), (std::vector<size_t>{9, 8, 3, 0, 9, 8, 3}));
    EXPECT_EQ(ecf.Relatorio()[0], "LINHA 1\r\nLINHA 2\r\nLINHA 3\r\nLINHA 4\r\nLINHA 5\r\nLINHA 6\r\nLINHA 7\r\n"
                                  "LINHA 8\r\nLINHA 9");
    EXPECT_EQ(ecf.Relatorio()[1].substr(0, 9), "LINHA 10\r");
    EXPECT_EQ(ecf.Relatorio()[6], "LINHA 18\r\nLINHA 19\r\nLINHA 20");
    // A report left open is closed first; the paper is looked at before each block, not before the feed.
    const Textos nomes = ecf.Nomes();
    EXPECT_EQ(nomes.front(), "FechaRelatorio");
    EXPECT_EQ(nomes[1], "AbreRelatorioGerencial");
    EXPECT_EQ(nomes.back(), "FechaRelatorio");
    EXPECT_EQ(EcfVezes(ecf, "AbreRelatorioGerencial"), 1);
    EXPECT_EQ(EcfVezes(ecf, "PoucoPapel"), 6);
    EXPECT_EQ(EcfArgumentos(ecf, "AbreRelatorioGerencial"), std::vector<Textos>{{"1"}});

    // No copy: only the report opened and closed. The Sweda component numbers its report 0.
    shell::vCfg_IF = 4;
    ecf.EsquecerComandos();
    ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 0));
    EXPECT_EQ(ecf.Nomes(), (Textos{"FechaRelatorio", "AbreRelatorioGerencial", "FechaRelatorio"}));
    EXPECT_EQ(EcfArgumentos(ecf, "AbreRelatorioGerencial"), std::vector<Textos>{{"0"}});
}

TEST_F(Relatorio, ViaDaLojaDoCartaoSaiSeparada)
{
    const struct {
        const char* marca;
        bool separa;
    } casos[] = {
        {"*** VIA LOJA ***", true},
        {"  via loja  ", true},
        {"*VIA*LOJA*", false},  // asterisks go, the words must still stand together
        {"---- CUPOM DA LOJA ----", true},
        {"TRANSACAO (SiTef)", true},
        {"VIA CLIENTE", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marca);
        ecf.EsquecerComandos();
        const Textos linhas = {"VIA CLIENTE", "CARTAO", "APROVADO", c.marca, "CARTAO", "APROVADO"};
        ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 1));
        if (c.separa)
            EXPECT_EQ(ecf.Relatorio(), (Textos{"VIA CLIENTE\r\nCARTAO\r\nAPROVADO", Separacao(),
                                              std::string(c.marca) + "\r\nCARTAO\r\nAPROVADO"}));
        else
            EXPECT_EQ(LinhasPorBloco(), std::vector<size_t>{6});
    }

    // "(SiTef)" followed by a blank line is not the store's copy; blank lines after a full block go with it.
    ecf.EsquecerComandos();
    Textos linhas = {"X", "(SiTef)", "", "A"};
    ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 1));
    EXPECT_EQ(ecf.Relatorio(), Textos{"X\r\n(SiTef)\r\n\r\nA"});
    ecf.EsquecerComandos();
    linhas = Numeradas(9);
    linhas.insert(linhas.end(), {"", " ", "FIM"});
    ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 1));
    EXPECT_EQ(LinhasPorBloco(), (std::vector<size_t>{11, 1}));
    // The store's copy right after those blank lines is parted all the same.
    ecf.EsquecerComandos();
    linhas = Numeradas(9);
    linhas.insert(linhas.end(), {"", "*** VIA LOJA ***", "FIM"});
    ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 1));
    EXPECT_EQ(LinhasPorBloco(), (std::vector<size_t>{10, 0, 2}));
}

// A printer whose paper runs out right after the first block of a report.
class EcfSemPapelNoMeio : public TImpressoraFiscalEmulador {
public:
    void LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP) override
    {
        TImpressoraFiscalEmulador::LinhaRelatorioGerencial(pLinha, pIndiceBMP);
        if (++blocos == 1)
            Papel(TPapelFiscal::Fim);
    }
    int blocos = 0;
};

TEST_F(Relatorio, FalhaNoMeioReimprimeTudoDaPrimeiraLinha)
{
    EcfSemPapelNoMeio sem;
    sem.Reiniciar();
    sem.DefinirDataHora(EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0));
    ImpressoraFiscal_Definir(&sem);
    const Textos linhas = Numeradas(12);
    // The cashier changes the roll while the question is up, and says Sim.
    gravador.AoExibir([&](const GravadorMensagens::Caixa&) { sem.Papel(TPapelFiscal::Normal); });
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 1));
    EXPECT_EQ(gravador.Textos(), Textos{"Fim de Papel.\r\r\n\r\n" + std::string(vEcf_MsgNaoResponde)});
    EXPECT_EQ(gravador.Ultima().largura, 400);
    // A new report, printed again from its first line.
    EXPECT_EQ(EcfVezes(sem, "AbreRelatorioGerencial"), 2);
    ASSERT_EQ(sem.Relatorio().size(), 2u);
    EXPECT_EQ(sem.Relatorio()[0].substr(0, 9), "LINHA 1\r\n");
    EXPECT_EQ(sem.Relatorio()[1].substr(0, 9), "LINHA 10\r");

    // Não gives up with the report closed.
    sem.blocos = 0;
    gravador.Esquecer();
    gravador.AoExibir(nullptr);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Ecf_RelatorioGerencialImprimir(nullptr, linhas, 1));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(sem.Nomes().back(), "FechaRelatorio");
    ImpressoraFiscal_Definir(nullptr);
}

TEST_F(Relatorio, FechamentoRecusadoTentaDeNovoDepoisDeUmaPausa)
{
    ecf.Falhar("FechaRelatorio", kImpressoraFiscal_NaoEmLinha, 2);  // the one before the opening, and the last
    ASSERT_TRUE(Ecf_RelatorioGerencialImprimir(nullptr, Numeradas(2), 1));
    EXPECT_EQ(relogio.Dormido(), 100);
    EXPECT_EQ(EcfVezes(ecf, "FechaRelatorio"), 3);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Relatorio, RelatorioNomeadoDoMenuFiscal)
{
    std::string numeroDoc;
    vFiscalGanchos.NumDocFiscal = [&](const std::string& n) { numeroDoc = n; };
    // Printed from the open fiscal menu, which records it.
    std::unique_ptr<TFrmMenuFiscal> menu(NovoForm<TFrmMenuFiscal>(nullptr));
    FrmMenuFiscal = menu.get();
    ecf.COO(41);
    ASSERT_TRUE(Ecf_RelatorioGerencialR06(nullptr, "IDENTIFICACAO DO PAF-ECF", "LINHA 1\r\nLINHA 2\r\n\r\nFIM"));
    EXPECT_EQ(numeroDoc, "000041");
    // Each line break is a carriage return the next piece follows with a blank.
    EXPECT_EQ(ecf.Relatorio(), (Textos{"LINHA 1", " LINHA 2", " ", " FIM "}));
    EXPECT_EQ(EcfVezes(ecf, "FechaRelatorio"), 1);
    EXPECT_TRUE(gravador.Caixas().empty());

    // A piece refused: Sim closes the report and prints it all again.
    ecf.EsquecerComandos();
    ecf.Falhar("LinhaRelatorioGerencial", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbSim);
    ASSERT_TRUE(Ecf_RelatorioGerencialR06(nullptr, "X", "A\r\nB"));
    EXPECT_EQ(EcfVezes(ecf, "AbreRelatorioGerencial"), 2);
    EXPECT_EQ(ecf.Relatorio(), (Textos{"A", " B "}));

    // The report not opened, or the COO not read: nothing printed, false.
    gravador.Esquecer();
    ecf.Falhar("AbreRelatorioGerencial", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Ecf_RelatorioGerencialR06(nullptr, "X", "A"));
    EXPECT_EQ(gravador.Textos(), Textos{"Impressora Desligada ou Desconectada\r\nTenta novamente?"});
    gravador.Esquecer();
    ecf.Falhar("NumCupom", kImpressoraFiscal_NaoEmLinha);
    EXPECT_FALSE(Ecf_RelatorioGerencialR06(nullptr, "X", "A"));
    EXPECT_EQ(gravador.Textos(), Textos{"Impressora Desligada ou Desconectada"});
}

} // namespace FuncoesImpressoraFiscal_Documentos_teste
