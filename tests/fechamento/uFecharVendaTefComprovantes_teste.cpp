// The TEF receipts of a closing on the fiscal-printer emulator: blocks, the store copy's paper feed, copies, the
// version, the compacted receipts, and a printer that stops answering.
#include "fechamento/uFecharVendaTefComprovantes.h"
#include "apoio/GravadorMensagens.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

namespace uFecharVendaTefComprovantes_teste {

using namespace fechamento;

// Builds n distinct lines, L0 to L(n-1), so a block cut at the wrong place shows up by its text.
// The line at index pViaLoja becomes the store copy's marker; the default -1 matches no index,
// leaving a receipt without one. Numeradas(30, 16) gives L0 to L15, the marker, then L17 to L29.
std::vector<std::string> Numeradas(int n, int pViaLoja = -1)
{
    std::vector<std::string> l;
    for (int i = 0; i < n; ++i)
        l.push_back(i == pViaLoja ? "***** VIA LOJA *****" : "L" + std::to_string(i));
    return l;
}

// Both ends are included, so Juntas(l, 13, 15) is three lines. The break goes between lines and
// not after the last, and a range with de above ate gives an empty string.
std::string Juntas(const std::vector<std::string>& l, int de, int ate)
{
    std::string t;
    for (int i = de; i <= ate; ++i)
        t += (i == de ? "" : "\r\n") + l[size_t(i)];
    return t;
}

// An empty list makes the last index -1, so the loop in Juntas never runs and the text is empty;
// the receipt without lines relies on this.
std::string Texto(const std::vector<std::string>& l)
{
    return Juntas(l, 0, int(l.size()) - 1);
}

// The paper feed expected before the store copy and between copies: one blank and five breaks,
// sent as a command of its own. Its breaks are "\n\r", the reverse of the "\r\n" that joins the
// receipt's lines, and the comparisons are exact.
const std::string cAvanco = " \n\r\n\r\n\r\n\r\n\r";

// Prints receipts on an emulated fiscal printer and judges them by the commands it recorded. The
// settings are globals, so SetUp puts them at a known start before each test and a test changes
// just what it is about.
class ComprovantesTef : public ::testing::Test {
protected:
    void SetUp() override
    {
        estacao.TabelasCarregar();
        shell::vCfg_COPIAS_TEF = 1;
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        // With the version hidden, the expected blocks are the receipt's lines alone; the version
        // test turns this off.
        shell::vPar_Tef_NaoMostrarVersaoNoComprovante = true;
        shell::vVersao = "9.9.9";
        venda.Pedido = "0100001";
        venda.NumeroCupom = "000042";
    }
    // Adds one card answer of 10.00 to the list, numbered from 1 by the count before it goes in.
    // The compacted text is set only when given, so a test can mix answers with and without one.
    pagamentos::TTefResp& Resposta(const std::vector<std::string>& pLinhas, const std::string& pCompactado = "")
    {
        auto r = std::make_unique<pagamentos::TTefResp>();
        r->setTipoDocDescricao("CARTAO");
        r->setValor(Currency::DeDouble(10));
        r->setIContCartao(lista.Count() + 1);
        r->setCupom(Texto(pLinhas));
        if (!pCompactado.empty())
            r->setCupomCompactado(pCompactado);
        // Taken before the move: the pointer changes owner but the object stays where it is, so
        // the reference holds for as long as the list keeps the answer.
        pagamentos::TTefResp& ref = *r;
        lista.Adicionar(std::move(r));
        return ref;
    }
    // usaRelatorio and recibo are members the routine writes to, so their values carry over from
    // one call to the next within a test.
    bool Imprimir() { return FecharVendaTef_ComprovantesImprimir(nullptr, perguntas, lista, venda, usaRelatorio, recibo); }
    // The documents' commands as the printer received them: "AbreCupomVinculado", "CV:" + a block, "RG:" + a
    // block, "AbreRelatorioGerencial", "FechaRelatorio".
    std::vector<std::string> Documento() const
    {
        // Other commands, such as the paper checks and the low-paper warning, are left out here
        // and counted apart by the tests. A command the printer refused is still listed, since it
        // was received.
        std::vector<std::string> r;
        for (const TComandoFiscal& c : ecf.Comandos()) {
            if (c.nome == "LinhaCupomVinculado")
                r.push_back("CV:" + c.argumentos.at(0));
            else if (c.nome == "LinhaRelatorioGerencial")
                r.push_back("RG:" + c.argumentos.at(0));
            else if (c.nome == "AbreCupomVinculado" || c.nome == "AbreRelatorioGerencial" ||
                     c.nome == "FechaRelatorio")
                r.push_back(c.nome);
        }
        return r;
    }

    GravadorMensagens gravador;
    EstacaoComEcf estacao;
    // A reference into estacao, which therefore has to be declared first.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    pagamentos::TListaTefResp lista;
    core::TPerguntasCaixas perguntas;
    TFecharVendaTefVenda venda;
    bool usaRelatorio = false;
    std::string recibo;
};

// The store copy is recognised by looking one line ahead of the block's current line, here the
// first, so that a block can end before the marker is taken in.
TEST(ComprovanteTefBloco, ViaDaLojaPelaLinhaSeguinte)
{
    const struct { std::vector<std::string> linhas; bool viaLoja; } casos[] = {
        {{"A", "** VIA LOJA **"}, true},
        {{"A", "  via  loja"}, false},  // two blanks: not the marker
        {{"A", "cupom da loja"}, true},
        {{"A", "(SiTef)", "REDE"}, true},
        {{"A", "(SiTef)", "   "}, false},  // (SiTef) needs text after it
        {{"A", "(SiTef)"}, false},
        {{"A"}, false},                    // the last line has no next one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Texto(c.linhas));
        TComprovanteTefBloco b;
        b.Linhas = c.linhas;
        EXPECT_EQ(ProximaLinhaViaLoja(b), c.viaLoja);
    }
}

TEST(ComprovanteTefBloco, TrezeLinhasMaisAsEmBrancoEAVersaoNoFim)
{
    std::vector<std::string> l = Numeradas(20);
    l[13] = "";
    l[14] = " ";
    TComprovanteTefBloco b;
    b.Linhas = l;
    b.Versao = "9.9.9";
    BlocoDeLinhasMontar(b);
    EXPECT_EQ(b.Bloco, Juntas(l, 0, 14));  // 13 lines and the two blank ones after them
    EXPECT_EQ(b.Indice, 14);
    b.Bloco.clear();
    ++b.Indice;
    BlocoDeLinhasMontar(b);
    EXPECT_EQ(b.Bloco, Juntas(l, 15, 19) + "\n\r9.9.9");
    // A block that is the last line alone carries the version too.
    b.Linhas = {"X"};
    b.Indice = 0;
    b.Bloco.clear();
    BlocoDeLinhasMontar(b);
    EXPECT_EQ(b.Bloco, "X\n\r9.9.9");
}

// Nothing to print counts as success, not as a failure that would stop the closing.
TEST_F(ComprovantesTef, ListaVaziaNaoImprime)
{
    EXPECT_TRUE(Imprimir());
    EXPECT_TRUE(Documento().empty());
}

TEST_F(ComprovantesTef, BlocosQueNaoPassamDaViaDaLojaEmSuasCopias)
{
    const std::vector<std::string> l = Numeradas(30, 16);
    Resposta(l);
    for (int copias : {1, 2}) {
        SCOPED_TRACE(copias);
        shell::vCfg_COPIAS_TEF = copias;
        // The same answer is printed again on the second pass, so the commands of the first must
        // be forgotten or the counts would add up.
        ecf.EsquecerComandos();
        ASSERT_TRUE(Imprimir());
        const std::vector<std::string> via = {"CV:" + Juntas(l, 0, 12), "CV:" + Juntas(l, 13, 15), "CV:" + cAvanco,
                                              "CV:" + Juntas(l, 16, 28), "CV:" + Juntas(l, 29, 29)};
        std::vector<std::string> esperado = {"AbreCupomVinculado"};
        esperado.insert(esperado.end(), via.begin(), via.end());
        // A second copy repeats all the blocks inside the same open document, after one more feed;
        // there is no feed after the last copy.
        if (copias == 2) {
            esperado.push_back("CV:" + cAvanco);
            esperado.insert(esperado.end(), via.begin(), via.end());
        }
        esperado.push_back("FechaRelatorio");
        // Four blocks a copy, so 4 checks for one copy and 8 for two; the feeds are not preceded
        // by a check.
        EXPECT_EQ(Documento(), esperado);
        // The paper looked at before every block, the linked receipt of the coupon's payment.
        EXPECT_EQ(EcfVezes(ecf, "PoucoPapel"), 4 * copias);
        EXPECT_EQ(EcfArgumentos(ecf, "AbreCupomVinculado").at(0), (std::vector<std::string>{"000042", "03", "10,00"}));
    }
    // The low-paper warning at one line while it prints, put back after.
    const auto avisos = EcfArgumentos(ecf, "MsgPoucoPapel");
    // These are the commands of the last pass alone, with two copies: the warning is changed once
    // for the whole printing, not once a copy.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].at(0), "1");
    EXPECT_EQ(avisos[1].at(0), std::to_string(fiscal::vEcf_MsgPoucoPapel));
    EXPECT_FALSE(TefImpressaoCancelada);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ComprovantesTef, VersaoDepoisDaUltimaLinhaDeCadaCopia)
{
    shell::vPar_Tef_NaoMostrarVersaoNoComprovante = false;
    shell::vCfg_COPIAS_TEF = 2;
    // Four lines fit in one block and hold no marker, so the only feed is the one between the two
    // copies.
    const std::vector<std::string> l = Numeradas(4);
    Resposta(l);
    ASSERT_TRUE(Imprimir());
    const std::string bloco = "CV:" + Texto(l) + "\n\r9.9.9";
    EXPECT_EQ(Documento(), (std::vector<std::string>{"AbreCupomVinculado", bloco, "CV:" + cAvanco, bloco,
                                                     "FechaRelatorio"}));
}

TEST_F(ComprovantesTef, RecibosCompactadosSeparadosParaODocumentoFiscal)
{
    Resposta({"X"}, "A");
    Resposta({"Y"});
    Resposta({"Z"}, "B");
    Resposta({});  // no lines: nothing opened, nothing gathered
    ASSERT_TRUE(Imprimir());
    const std::string sep = ComprovanteTef_Separador();
    EXPECT_EQ(sep.find_first_not_of('-'), std::string::npos);
    // Each compacted receipt is followed by a separator, the last included. The second answer has
    // lines but no compacted text: it is printed, yet adds neither text nor separator. Hence three
    // documents opened and two receipts gathered.
    EXPECT_EQ(recibo, "A\r\n" + sep + "\r\nB\r\n" + sep);
    EXPECT_EQ(EcfVezes(ecf, "AbreCupomVinculado"), 3);
    EXPECT_EQ(EcfVezes(ecf, "FechaRelatorio"), 3);
}

// Answering yes after a refusal closes the linked receipt and prints the whole receipt again from
// its first block, including the 13 lines already on paper. usaRelatorio then stays on, which is
// what sends the second answer down the same road.
TEST_F(ComprovantesTef, ImpressoraQueVoltaReimprimeComoRelatorioGerencial)
{
    const std::vector<std::string> l = Numeradas(20);
    Resposta(l);
    Resposta({"SEGUNDO"});
    // The second and last block of the first receipt is refused.
    ecf.Falhar("LinhaCupomVinculado", kImpressoraFiscal_NaoEmLinha, 1, 1);
    gravador.Responder(core::tmbSim);
    ASSERT_TRUE(Imprimir());
    EXPECT_EQ(Documento(), (std::vector<std::string>{
                               "AbreCupomVinculado", "CV:" + Juntas(l, 0, 12), "CV:" + Juntas(l, 13, 19),
                               "FechaRelatorio", "AbreRelatorioGerencial", "RG:" + Juntas(l, 0, 12),
                               "RG:" + Juntas(l, 13, 19), "FechaRelatorio",
                               // the following receipts go as management reports as well
                               "AbreRelatorioGerencial", "RG:SEGUNDO", "FechaRelatorio"}));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Caixas()[0].texto.find("\r\n\r\n" + std::string(fiscal::vEcf_MsgNaoResponde)),
              std::string::npos);
    EXPECT_TRUE(usaRelatorio);
    EXPECT_FALSE(TefImpressaoCancelada);
    EXPECT_TRUE(fiscal::Ecf_MostrarErro);
}

// Giving up still returns true, so the result alone doesn't tell it from a full printing: the
// caller has to look at TefImpressaoCancelada. The document is closed even so, and no block
// follows the refused one.
TEST_F(ComprovantesTef, DesistenciaFechaODocumentoESinaliza)
{
    Resposta(Numeradas(20));
    ecf.Falhar("LinhaCupomVinculado", kImpressoraFiscal_NaoEmLinha, 1, 1);
    gravador.Responder(core::tmbNao);
    EXPECT_TRUE(Imprimir());
    EXPECT_TRUE(TefImpressaoCancelada);
    EXPECT_FALSE(fiscal::Ecf_MostrarErro);  // the coupon is then cancelled without questions
    EXPECT_EQ(EcfVezes(ecf, "LinhaCupomVinculado"), 2);
    EXPECT_EQ(Documento().back(), "FechaRelatorio");
    EXPECT_FALSE(usaRelatorio);
}

// Here the result is false, unlike giving up in the middle of a receipt: no document was opened,
// and the second answer isn't tried, as the single open command shows.
TEST_F(ComprovantesTef, VinculadoNaoAbertoParaARotina)
{
    Resposta({"A"});
    Resposta({"B"});
    ecf.Falhar("AbreCupomVinculado", "falha de teste");
    gravador.Responder(core::tmbNao);  // "Tenta novamente?"
    EXPECT_FALSE(Imprimir());
    EXPECT_EQ(EcfVezes(ecf, "AbreCupomVinculado"), 1);
    EXPECT_EQ(EcfVezes(ecf, "LinhaCupomVinculado"), 0);
}

// For this model nothing is sent to the printer, yet the result is true and one box tells the
// user. Its text depends on the flag of the current store, index 1 as set in vCfg_LojaNum.
TEST_F(ComprovantesTef, ModeloRemovidoNaoImprimeEAvisaUmaVez)
{
    shell::vCfg_IF = 2;
    shell::vCfg_TIPO_TEF = 0;
    shell::vCfg_LojaNum = 1;
    Resposta({"A"});
    for (bool cappta : {true, false}) {
        SCOPED_TRACE(cappta);
        shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = cappta;
        ecf.EsquecerComandos();
        // The recorder keeps the boxes of the earlier pass, so the check is for one more than
        // before.
        const size_t antes = gravador.Caixas().size();
        EXPECT_TRUE(Imprimir());
        EXPECT_TRUE(ecf.Comandos().empty());
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);
        EXPECT_EQ(gravador.Caixas().back().texto,
                  cappta ? kComprovanteTef_NaoImprimiu : std::string(fiscal::kEcf_RemovidaIf2));
    }
}

TEST_F(ComprovantesTef, EstacaoNFCeImprimeNaImpressoraDeRecibos)
{
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_NFCe = true;
    shell::vCfg_COPIAS_TEF = 2;
    Recibo_EstacaoTermica();
    TImpressoraReciboEmuladorEscopo impressora;
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    Relogio::Definir(&relogio);
    // Puts the real clock back on the way out, also when an ASSERT leaves the test early. Declared
    // after relogio, it is destroyed first, so the global never points to a dead clock.
    struct TVolta { ~TVolta() { Relogio::Definir(nullptr); } } volta;
    Resposta({"COMPROVANTE", "VIA CLIENTE"});
    ASSERT_TRUE(Imprimir());
    ASSERT_FALSE(impressora->Trabalhos().empty());
    std::vector<std::string> tudo;
    for (const auto& t : impressora->Trabalhos())
        for (const std::string& l : Recibo_Linhas(t))
            tudo.push_back(l);
    // Two copies, so the line appears twice; it is counted over the lines of all jobs, whatever
    // their number.
    EXPECT_EQ(std::count(tudo.begin(), tudo.end(), "COMPROVANTE"), 2);
    EXPECT_TRUE(Documento().empty());
    // The receipt printer refusing every try: the routine stops.
    impressora->Falhar("sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Imprimir());
}

} // namespace uFecharVendaTefComprovantes_teste

// ---- the receipts recorded with the printer's counters on a certified station, over a copy of the sale database

#include "VendaDeTeste.h"

namespace uFecharVendaTefComprovantes_teste {

// Takes the sale database from its base and adds the emulated fiscal printer, since the counters
// recorded are checked by reading the table.
class ComprovantesTefHomologados : public VendaDeTeste::Venda {
protected:
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
};

TEST_F(ComprovantesTefHomologados, CadaReciboImpressoRegistradoComOsContadores)
{
    // The sale's station made by the fixture, with its fiscal printer.
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_IF = 1;
    shell::vCfg_NFCe = shell::vCfg_SAT = false;
    shell::vCfg_COPIAS_TEF = 1;
    estacao.TabelasCarregar();
    // The counter starts at the coupon's own number, 41, so the two linked receipts take 42 and
    // 43, while the CDC column counts them as 1 and 2.
    ecf.COO(41);
    fiscal::vFiscalGanchos.PafEcfHomologado = [] { return true; };
    pagamentos::TListaTefResp lista;
    core::TPerguntasCaixas perguntas;
    // One answer for each installment: the installment is what tells the two recorded rows of the
    // same order apart.
    for (const char* parcela : {"001", "002"}) {
        auto r = std::make_unique<pagamentos::TTefResp>();
        r->setTipoDocDescricao("CARTAO");
        r->setValor(Currency::DeDouble(10));
        r->setParcela(parcela);
        r->setCupom("COMPROVANTE\r\nCARTAO");
        lista.Adicionar(std::move(r));
    }
    TFecharVendaTefVenda venda{"0100001", "000041", true};
    bool usaRelatorio = false;
    std::string recibo;
    ASSERT_TRUE(FecharVendaTef_ComprovantesImprimir(nullptr, perguntas, lista, venda, usaRelatorio, recibo));
    EXPECT_EQ(Linhas("select PEDIDO, PARCELA, COO, CDC, DENOMINACAO from AC_ECF_RECE01 order by PARCELA"),
              (std::vector<std::string>{"0100001|001|000042|0001|CC", "0100001|002|000043|0002|CC"}));
}

} // namespace uFecharVendaTefComprovantes_teste
