#include "EPharmaDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaTexto.h"
#include "fakes/ClienteConvenioFalso.h"
#include "farmacia/uConvenioTroca.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Cp1252.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "ArquivoDeTeste.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace farmacia;
namespace fs = std::filesystem;

// Every file under the work root, relative to it.
std::vector<std::string> Arquivos(const std::string& pRaiz)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(pRaiz, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().string().find("/Log/") == std::string::npos)
            r.push_back(fs::relative(it->path(), pRaiz).string());
    return r;
}

class TrocaDeArquivos : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        shell::vCfg_VidalinkDiretorio = "C:\\Vidalink";
    }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        shell::vCfg_VidalinkDiretorio.clear();
    }
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
    GravadorMensagens gravador;
};

// Each program's folders: the request reaches the watched name whole, in the code page, and its answer comes back
// as the program's text, with the copy the module keeps.
TEST_F(TrocaDeArquivos, CadaProgramaRecebeARequisicaoInteiraERespondeNoCodigoDePagina)
{
    const struct {
        const char* programa;
        TConvenioTroca troca;
    } casos[] = {
        {"TrnCentre", TDmTrnCentre::Troca(TrPreAuto)},
        {"ePharma", TDmEPharmaWeb::Troca(ePhConsulta04)},
        {"Vidalink", TDmVidaLink::Troca(VlConsulta)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        const TConvenioTrocaArquivos& a = c.troca.Arquivos();
        ClienteConvenioFalso cliente(a.Requisicao, a.Resposta);
        cliente.Ligar(relogio);
        cliente.AtrasoPausas = 3;
        cliente.Responder = [](const std::vector<std::string>& pedido) {
            return std::vector<std::string>{"resposta a " + pedido[0], "Dipirona sódica ç"};
        };
        Arquivo_Gravar(a.Resposta, "velha");  // an answer left by an earlier request is never taken for this one's
        const int pausas = relogio.Pausas();

        std::vector<std::string> resposta;
        ASSERT_EQ(c.troca.Trocar({"000-000 = ação", "001-000 = 12"}, "Aguardando resposta", resposta),
                  TConvenioTrocaFim::Respondida);

        ASSERT_EQ(cliente.Pedidos().size(), 1u);
        EXPECT_EQ(cliente.Pedidos()[0], (std::vector<std::string>{"000-000 = ação", "001-000 = 12"}));
        EXPECT_FALSE(cliente.PedidoIncompleto());
        EXPECT_EQ(resposta, (std::vector<std::string>{"resposta a 000-000 = ação", "Dipirona sódica ç"}));
        EXPECT_EQ(relogio.Pausas() - pausas, 4);  // the answer's fourth test found it
        EXPECT_FALSE(fs::exists(CaminhoReal(a.Temporario)));
        if (!a.Copia.empty()) {
            EXPECT_EQ(Arquivo_Ler(a.Copia), Utf8ParaCp1252("resposta a 000-000 = ação\r\nDipirona sódica ç\r\n"));
        }
        EXPECT_FALSE(core::Aguarde_Aberto());
        EXPECT_TRUE(gravador.Caixas().empty());
        relogio.AoDormir = nullptr;
    }
}

// The answer is tested for 21 times, 500 ms apart: one in the last test counts, a silent client ends the wait.
TEST_F(TrocaDeArquivos, RespostaEsperadaVinteEUmaVezesMeioSegundo)
{
    const struct {
        int atraso;
        TConvenioTrocaFim fim;
    } casos[] = {{20, TConvenioTrocaFim::Respondida}, {21, TConvenioTrocaFim::SemResposta}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.atraso);
        const TConvenioTroca troca = TDmTrnCentre::Troca(TrPreAuto);
        ClienteConvenioFalso cliente(troca.Arquivos().Requisicao, troca.Arquivos().Resposta);
        cliente.Ligar(relogio);
        cliente.AtrasoPausas = c.atraso;
        cliente.Responder = [](const std::vector<std::string>&) { return std::vector<std::string>{"ok"}; };
        const long long dormido = relogio.Dormido();
        std::vector<std::string> resposta;
        EXPECT_EQ(troca.Trocar({"x"}, "Aguardando resposta", resposta), c.fim);
        EXPECT_EQ(relogio.Dormido() - dormido, 21 * 500);
        EXPECT_FALSE(core::Aguarde_Aberto());
        relogio.AoDormir = nullptr;
        fs::remove(CaminhoReal(troca.Arquivos().Resposta));
    }
}

// A request that cannot be written reaches the client as nothing at all.
TEST_F(TrocaDeArquivos, RequisicaoQueNaoSeGravaNaoChegaAoCliente)
{
    Arquivo_Gravar("C:\\Bloqueio", "um arquivo onde a pasta deveria estar");
    const TConvenioTroca troca({"C:\\Bloqueio\\IntPos", "C:\\Req\\IntPos.001", "C:\\Resp\\IntPos.001", "", ""});
    std::vector<std::string> resposta;
    EXPECT_EQ(troca.Trocar({"x"}, "Aguardando resposta", resposta), TConvenioTrocaFim::NaoGravada);
    EXPECT_FALSE(fs::exists(CaminhoReal("C:\\Req\\IntPos.001")));
    EXPECT_EQ(relogio.Pausas(), 0);
}

// The Funcional client's log of the day: day, month, year of two digits each (4 May is not 5 April).
TEST_F(TrocaDeArquivos, FuncionalDiarioDoDiaComDiaMesAno)
{
    EXPECT_EQ(TDmFuncional::ArquivoDoDia(EncodeDate(2026, 5, 4)), "C:\\micronet\\log\\IFV040526.txt");
}

// The modules of a sale without any program: every step answers true at once, nothing is shown and no file is
// written; the old answers that a start removes are the only files touched.
class ConveniosSemPrograma : public TrocaDeArquivos {
protected:
    TDmTrnCentre trn{nullptr};
    TDmEPharmaWeb epharma{nullptr};
    TDmVidaLink vidalink{nullptr};
    TDmFuncional funcional{nullptr};
    TIBCQuery query;
};

TEST_F(ConveniosSemPrograma, CadaPassoResponde_SemArquivo_SemMensagem)
{
    TForm dono(nullptr);
    EXPECT_TRUE(vidalink.Iniciar());
    EXPECT_TRUE(trn.Iniciar(&dono));
    EXPECT_TRUE(funcional.Iniciar(&dono));
    EXPECT_TRUE(epharma.Iniciar(&dono));
    EXPECT_TRUE(trn.AnularPendencia(&dono, query));
    EXPECT_TRUE(trn.VendaItem_Add(&dono, "00014", "001", "7890000000014", "UN", 2, Currency::Ler("10"),
                                  Currency::Ler("9"), Currency::Ler("4"), Currency::Ler("5"), Currency(), Currency(),
                                  Currency(), Currency()));
    EXPECT_TRUE(vidalink.Venda(&dono, query, "000123"));
    EXPECT_TRUE(vidalink.VendaPrintCupom(&dono));
    EXPECT_TRUE(epharma.Venda(&dono, "P1", "000123", ""));
    EXPECT_TRUE(epharma.VendaPrintCupom(&dono, "000123", ""));
    EXPECT_TRUE(trn.VendaPrintCupom(&dono, query, "000123"));
    EXPECT_TRUE(funcional.VendaPrintCupom(&dono, query, "000123"));
    EXPECT_TRUE(dono.Enabled());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(Arquivos(Raiz()).empty()) << Arquivos(Raiz())[0];
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_EQ(epharma.vConv_Pedido, "P1");  // the sale's identifiers are kept all the same, until the next sale
    EXPECT_EQ(epharma.vConv_NumDocFiscal, "000123");
    EXPECT_TRUE(epharma.Iniciar(&dono));
    EXPECT_EQ(epharma.vConv_Pedido, "");
    EXPECT_EQ(epharma.vConv_NumDocFiscal, "");
}

// The TrnCentre sale effected and not confirmed (its answer's copy) keeps the sales screen closed while the client
// does not answer its annulment; removing the pending answer lets it open. A start removes the stale answer of the
// client; the unanswered request stays for the client.
TEST_F(ConveniosSemPrograma, TrnCentrePendenteSeguraAAberturaAteSerApagada)
{
    Arquivo_Gravar(TDmTrnCentre::RespostaCopia(TrEfetiv), "000-000 = 0210\r\n001-000 = 12\r\n");
    Arquivo_Gravar(TDmTrnCentre::Troca(TrPreAuto).Arquivos().Resposta, "000-000 = 0110\r\n");
    EXPECT_FALSE(trn.AnularPendencia(nullptr, query));
    EXPECT_EQ(gravador.Ultima().texto, "O TransactionCentre não respondeu a tempo,\r\nverifique se ele está em execução!");
    EXPECT_TRUE(trn.RespostaApagaPendente());
    EXPECT_TRUE(trn.AnularPendencia(nullptr, query));
    Arquivo_Gravar(TDmTrnCentre::Troca(TrPreAuto).Arquivos().Resposta, "000-000 = 0110\r\n");
    EXPECT_TRUE(trn.Iniciar(nullptr));
    EXPECT_EQ(Arquivos(Raiz()), std::vector<std::string>{"TrnCentr/Req/IntPos.001"});
}

// A start removes what an earlier sale left: ePharma's three answers, Vidalink's nine files.
TEST_F(ConveniosSemPrograma, IniciarApagaOsArquivosVelhos)
{
    for (auto op : {ePhConsulta04, ePhVenda03, ePhFechamento10_20})
        Arquivo_Gravar(TDmEPharmaWeb::Troca(op).Arquivos().Resposta, "0001OK");
    for (auto pasta : {VlPathPrincipal, VlPathEnvio, VlPathResposta})
        for (auto arquivo : {VlTesteDeAtividade, VlConsulta, VlVenda})
            Arquivo_Gravar(TDmVidaLink::Arquivo(pasta, arquivo), "0001");
    ASSERT_EQ(Arquivos(Raiz()).size(), 12u);
    EXPECT_TRUE(epharma.Iniciar(nullptr));
    EXPECT_TRUE(vidalink.Iniciar());
    EXPECT_TRUE(Arquivos(Raiz()).empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The ePharma day closing on a real counter: "<sequence>1020" to the plug-in, every answer line checked.
using EPharmaFechamento = EPharmaDeTeste;

TEST_F(EPharmaFechamento, RespostaDeCadaLinhaConferida)
{
    const struct {
        const char* caso;
        std::vector<std::string> resposta;  // "<seq>" stands for the request's sequence
        bool ok;
        const char* mensagem;
        int largura;
    } casos[] = {
        {"tudo OK", {"<seq>10OKFechamento concluido", "<seq>10OK"}, true, "", 0},
        {"erro com texto", {"<seq>10NOMovimento não encontrado"}, false, "Movimento não encontrado", 350},
        {"erro sem texto", {"<seq>10XX"}, false, "Ocorreu um erro ao recuperar a resposta!", 500},
        {"outra sequência", {"999910OK"}, false,
         "O seqüenciador do arquivo de resposta não confere com a da requisição!", 500},
        {"outra função", {"<seq>10OK", "<seq>03OK"}, false,
         "A Função do arquivo de resposta não confere com a da requisição!", 500},
        {"sem resposta", {}, false, "Não foi possível recuperar o retorno do ePharma,\r\ntente mais tarde!", 350},
    };
    TForm dono(nullptr);
    int numero = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gravador.Esquecer();
        const TConvenioTrocaArquivos a = TDmEPharmaWeb::Troca(ePhFechamento10_20).Arquivos();
        ClienteConvenioFalso cliente(a.Requisicao, a.Resposta);
        cliente.Ligar(relogio);
        bool formaLivre = true, painel = false;  // as the cashier sees the station while the plug-in works
        if (!c.resposta.empty())
            cliente.Responder = [&](const std::vector<std::string>& pedido) {
                formaLivre = dono.Enabled();
                painel = core::Aguarde_Aberto();
                std::vector<std::string> r;
                for (std::string l : c.resposta) {
                    if (l.rfind("<seq>", 0) == 0)
                        l = pedido[0].substr(0, 4) + l.substr(5);
                    r.push_back(l);
                }
                return r;
            };
        EXPECT_EQ(epharma.FechamentoDoDia(&dono), c.ok);
        ++numero;
        ASSERT_EQ(cliente.Pedidos().size(), 1u);
        EXPECT_EQ(cliente.Pedidos()[0][0], core::IntParaStrZeros(numero, 4) + "1020");  // a new number each time
        if (c.ok) {
            EXPECT_TRUE(gravador.Caixas().empty());
        } else {
            ASSERT_EQ(gravador.Caixas().size(), 1u);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(gravador.Ultima().largura, c.largura);
        }
        if (!c.resposta.empty()) {
            EXPECT_FALSE(formaLivre);
            EXPECT_TRUE(painel);
        }
        EXPECT_TRUE(dono.Enabled());
        EXPECT_FALSE(core::Aguarde_Aberto());
        relogio.AoDormir = nullptr;
    }
}

} // namespace
