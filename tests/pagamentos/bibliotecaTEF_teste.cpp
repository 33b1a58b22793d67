/*
 * Tests the card-terminal router at three levels: plain functions over receipt lines and amounts,
 * whole operations through the file exchange, and operations answered by a component host. A
 * file-exchange test scripts a fake manager per operation code, runs the operation, then checks
 * the returned response, the requests the fake recorded and the files left on disk. A component
 * test fills in a prepared response instead and reads back the calls its host recorded. The shell
 * settings and the hooks in TefGanchos() are shared by the whole process, so they must be set
 * before the operation runs, and the hooks are put back when the fixture ends.
 */
#include "pagamentos/bibliotecaTEF.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/GerenciadorTefFalso.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace pagamentos;
namespace fs = std::filesystem;

namespace bibliotecaTEF_teste {

// Reads the amount from text with a decimal comma, so the tables hold exact decimals and no
// floating-point literals.
Currency C(const char* t) { return Currency::Ler(t); }

// Gives the lines as a vector, so one EXPECT_EQ compares order, count and text of a whole receipt.
std::vector<std::string> Linhas(const TStrings& l) { return l.Linhas(); }

// The hooks of the levels above are the test's own for its length.
class GanchosDoTeste {
public:
    // The member is initialised before the body runs, so the old hooks are saved first and then
    // all are emptied. A hook that a test leaves unset is therefore absent, not a leftover of an
    // earlier test.
    GanchosDoTeste() : m_antes(TefGanchos()) { TefGanchos() = {}; }
    // Hooks set by the tests capture locals or the fixture by reference; restoring the old set
    // keeps them from being called once those are gone. It also runs when an ASSERT leaves the
    // test early.
    ~GanchosDoTeste() { TefGanchos() = m_antes; }

private:
    TTefGanchos m_antes;
};

// ---- Rules on plain lines.

TEST(Tef_TipoTransacaoParaCartao, CreditoAVistaParceladoEOutros)
{
    // Kind 2 needs a credit code together with more than one installment: "10" with 4 and "56"
    // with 2 give it, "48" with 1 gives 1. A code outside the credit group stays 0 whatever the
    // count, as "39" does with 3.
    const struct { const char* codigo; int parcelas; int tipo; } casos[] = {
        {"30", 1, 1}, {"10", 4, 2}, {"20", 1, 0},
        {"10", 0, 1},   // no installments given is one payment
        {"56", 2, 2}, {"48", 1, 1}, {"13", 1, 1},
        {"39", 3, 0},   // a consumer-credit consultation is no credit sale
        {" 10", 1, 0},  // codes are compared as the manager wrote them
        {"", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + std::to_string(c.parcelas));
        EXPECT_EQ(Tef_TipoTransacaoParaCartao(c.codigo, c.parcelas), c.tipo);
    }
}

// Gives the receipt marker a known value for one test and then puts the station's own back. The
// marker changes how a receipt is read, so the rows with and without it need a fixed text to
// compare with.
class MarcadorAuttar : public testing::Test {
protected:
    void SetUp() override { shell::vCfg_TefMarcadorAuttar = "www.gerenciador.exemplo"; }
    void TearDown() override { shell::vCfg_TefMarcadorAuttar = m_antes; }

private:
    // Initialised when the fixture object is built, before SetUp overwrites the setting; saving it
    // after that would keep the test's value.
    std::string m_antes = shell::vCfg_TefMarcadorAuttar;
};

TEST_F(MarcadorAuttar, NumeroDoCartaoNasLinhasDoRecibo)
{
    // Each row is read twice, for the last digits and for the masked number. In
    // "654987-3210-09/28" the layout is fixed: six digits, hyphen, four digits, hyphen, expiry, 17
    // characters in all. It becomes 654987, six asterisks, 3210. The same length with a hyphen in
    // place of the slash gives nothing, so length alone isn't enough.
    const struct {
        const char* nome;
        std::vector<std::string> linhas;
        // Tells the two readings of a receipt with the marker apart. When true, 7890 comes from
        // the line "123456-7890", ahead of the longer card line below the marker. When false, the
        // result is empty although a masked number stands in the lines.
        bool arquivos;
        const char* digitos;
        // At most 16 characters come out: fifteen asterisks and 9012 are cut to twelve asterisks
        // and 9012, and groups of four are joined without their blanks. For the marker's receipt
        // no masked form can be built, so the four digits alone are expected here too.
        const char* inteiro;
    } casos[] = {
        {"bin, final e validade", {"VIA CLIENTE", "654987-3210-09/28", "VALOR 10,50"}, true, "3210",
         "654987******3210"},
        {"grupos de quatro depois de uma palavra", {"CARTAO **** **** **** 5678"}, true, "5678", "************5678"},
        {"quinze asteriscos", {"***************9012"}, false, "9012", "************9012"},
        {"mascarado no meio da linha", {"  VISA 411111******1234 CREDITO"}, false, "1234", "411111******1234"},
        {"hifens viram brancos", {"411111-******-1234"}, true, "", ""},
        {"17 caracteres com outro desenho", {"654987-3210-09-28"}, true, "", ""},
        {"o primeiro achado vale", {"544828******0401", "654987-3210-09/28"}, true, "0401", "544828******0401"},
        {"recibo Auttar: os digitos da linha propria", {"VIA CLIENTE", "123456-7890", "www.gerenciador.exemplo",
                                                       "654987-3210-09/28"}, true, "7890", "7890"},
        {"recibo Auttar no componente: nada", {"123456-7890", "www.gerenciador.exemplo", "544828******0401"}, false,
         "", ""},
        {"nenhum numero", {"VIA CLIENTE", "APROVADA"}, true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Tef_NumeroCartaoDasLinhas(c.linhas, false, c.arquivos), c.digitos);
        EXPECT_EQ(Tef_NumeroCartaoDasLinhas(c.linhas, true, c.arquivos), c.inteiro);
    }
}

// Numbers from 1, so a line's text tells its place on the receipt: "L5" is at index 4. None of
// these texts names a manager, which leaves the planted line as the one that can cut.
std::vector<std::string> Numeradas(int n, const std::string& prefixo = "L")
{
    std::vector<std::string> l;
    for (int i = 1; i <= n; ++i)
        l.push_back(prefixo + std::to_string(i));
    return l;
}

TEST(Tef_CupomSeparar, NaPrimeiraLinhaQueNomeiaOGerenciadorForaDasTresUltimas)
{
    const struct { const char* nome; int linha; const char* texto; int total; bool separado; } casos[] = {
        {"SiTef na linha 5 de 30", 5, "   Loja 12 (SiTef)  ", 30, true},
        {"sem diferenca de letras", 2, "cappta cartoes s.a.", 30, true},
        {"a quarta de baixo para cima ainda conta", 27, "(SITEF)", 30, true},
        {"entre as tres ultimas nao", 28, "(SiTef)", 30, false},
        {"recibo curto", 1, "(SiTef)", 3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> linhas = Numeradas(c.total);
        linhas[size_t(c.linha - 1)] = c.texto;
        const TTefCupomPartes p = Tef_CupomSeparar(linhas);
        EXPECT_EQ(p.Separado, c.separado);
        if (c.separado) {
            EXPECT_EQ(p.A, std::vector<std::string>(linhas.begin(), linhas.begin() + c.linha));
            EXPECT_EQ(p.B, std::vector<std::string>(linhas.begin() + c.linha, linhas.end()));
        } else {
            // Without a cut the whole receipt is in B, so B holds the text to print in both cases
            // and an empty A goes with Separado being false.
            EXPECT_TRUE(p.A.empty());
            EXPECT_EQ(p.B, linhas);
        }
    }
    // Only the first such line cuts.
    std::vector<std::string> duas = Numeradas(10);
    duas[1] = duas[4] = "(SiTef)";
    EXPECT_EQ(Tef_CupomSeparar(duas).A.size(), 2u);
}

TEST(Tef_CupomCompactadoMontar, LinhaDaVendaAcrescentadaOuNao)
{
    // A cut receipt with R1 to R4 and the manager's line in A and R6 to R30 in B, beside an uncut
    // one of six lines, all in B. The two let the table tell which part the fallback picks.
    std::vector<std::string> recibo = Numeradas(30, "R");
    recibo[4] = "(SiTef)";
    const TTefCupomPartes separado = Tef_CupomSeparar(recibo);
    const TTefCupomPartes inteiro = Tef_CupomSeparar(Numeradas(6, "R"));
    // The first line carries quotes as the manager may send them; the expected lists have it
    // without them.
    const std::vector<std::string> tres = {"\"ESTAB. X\"", "DOC 123", "VALOR 10,50"};
    const std::vector<std::string> tresSemAspas = {"ESTAB. X", "DOC 123", "VALOR 10,50"};
    // Takes the list by value, so adding a line leaves tres and tresSemAspas as they are for the
    // next row.
    const auto com = [&](std::vector<std::string> l, std::string mais) {
        l.push_back(std::move(mais));
        return l;
    };
    // A line naming the sale is added unless one is there already, in whatever letter case: the
    // first row has type "11" and 3 installments but gets no "VENDA CREDITO EM 3" on top. Three
    // compact lines and the added one make 4 and are used; "A" and "B" with the added one make 3,
    // so the receipt's part B is given instead.
    const struct {
        const char* nome;
        std::vector<std::string> compactas;
        const char* tipo;
        int parcelas;
        // Points to one of the two receipts above, which live longer than the table. With no
        // compact lines at all, a cut receipt gives its part A and an uncut one, whose A is empty,
        // its part B.
        const TTefCupomPartes* partes;
        std::vector<std::string> esperado;
    } casos[] = {
        {"ja nomeia a venda, letras a parte", com(tres, "venda credito a vista"), "11", 3, &separado,
         com(tresSemAspas, "venda credito a vista")},
        {"parcelado", tres, "11", 3, &separado, com(tresSemAspas, "VENDA CREDITO EM 3")},
        {"credito a vista", tres, "10", 1, &separado, com(tresSemAspas, "VENDA CREDITO A VISTA")},
        {"debito", tres, "20", 1, &inteiro, com(tresSemAspas, "VENDA DEBITO A VISTA")},
        {"parcelado pela administradora ja nomeado", com(tres, "VENDA CREDITO PARC.ADM. EM"), "11", 2, &separado,
         com(tresSemAspas, "VENDA CREDITO PARC.ADM. EM")},
        // Three lines or fewer, the added one counted, give the receipt itself.
        {"curto demais", {"A", "B"}, "20", 1, &separado, separado.B},
        {"sem compactas com recibo cortado: a parte de cima", {}, "20", 1, &separado, separado.A},
        {"sem compactas nem corte: o recibo", {}, "20", 1, &inteiro, inteiro.B},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Tef_CupomCompactadoMontar(c.compactas, c.tipo, c.parcelas, *c.partes), c.esperado);
    }
}

TEST(Tef_ValorTexto, CentavosOuVirgulaPeloTipoDaPasta)
{
    // Kind 0 is cents with the comma dropped, kind 1 keeps the comma, and kind 2 gives an empty
    // text. Two decimals are made before the comma goes: 1234,5 becomes 1234,50 and then 123450,
    // and 10,505 becomes 10,51 and then 1051. The digit before the comma stays even when it is
    // zero, hence "005" for 0,05.
    const struct { const char* valor; int tipo; const char* texto; } casos[] = {
        {"10,50", 0, "1050"}, {"10,50", 1, "10,50"}, {"10,50", 2, ""},
        {"1234,5", 0, "123450"}, {"1234,5", 1, "1234,50"},   // never a thousands separator
        {"0,05", 0, "005"}, {"7", 1, "7,00"},
        {"10,505", 0, "1051"},                               // two decimals, rounded as shown
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + std::to_string(c.tipo));
        EXPECT_EQ(Tef_ValorTexto(C(c.valor), c.tipo), c.texto);
    }
}

// ---- The file-exchange road, with a fake manager and the test clock in a temporary work root.

class RoteadorArquivos : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // From here the code under test reads this clock and waits on it. The fake manager is tied
        // to the same clock by Ligar, so it must be in place before any operation runs.
        Relogio::Definir(&relogio);
        // Kind 0 with the component off sends operations through the exchange folder C:\Tef_Dial,
        // with amounts in cents. Tests that need another road change these settings after SetUp.
        shell::vCfg_TIPO_TEF = 0;
        shell::vCfg_ACBrTipoTEF = false;
        // The store number is the index under which the provider tests turn the Cappta switch on
        // and off.
        shell::vCfg_LojaNum = 1;
        // The same day as the fixture's clock, so the dated folder has one name whichever of the
        // two the code reads.
        shell::vDataHoje = EncodeDate(2026, 5, 4);
        form.reset(NovoForm<TForm>(nullptr));
        // The form is given as owner and, as usual for VCL components, frees the client with
        // itself; deleting this raw pointer too would free it twice.
        tef = new TTefDedicado(form.get());
        // The pending marker, the cards' copies in RespT and the dated copies in Log are looked
        // for under this root.
        tef->DiretorioDeTrabalho("C:\\Mervan");
    }

    // A card of the sale through the router.
    std::unique_ptr<TTefResp> Cartao(int ordinal, const char* valor = "10,50", const std::string& pedido = "123456")
    {
        // The ordinal ends up as the card's number in the response and in the name of its copy: 1
        // gives IntPos1.001. An ordinal of 0 is an operation outside a sale's card and leaves no
        // such copy.
        return Tef_Operacao(form.get(), tef, tTefCrt, C(valor), "", 4, "CARTAO", "", "01", pedido, ordinal);
    }
    static bool Existe(const std::string& w) { return FileExists(w); }
    static fs::perms Permissoes(const std::string& w)
    {
        return fs::status(CaminhoReal(w)).permissions() & fs::perms::all;
    }
    // The files of a Windows folder, by name.
    static std::vector<std::string> Arquivos(const std::string& w)
    {
        std::vector<std::string> nomes;
        // With an error code the iterator doesn't throw for a folder that isn't there, and the
        // list stays empty. The tests that expect no copies rely on this, since the folder may
        // never have been made.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(CaminhoReal(w), ec))
            nomes.push_back(e.path().filename().string());
        return nomes;
    }

    // Members are destroyed in reverse order: the form and its client go first, then the old hooks
    // come back, and the clock goes last.
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
    GanchosDoTeste ganchos;
    std::unique_ptr<TForm> form;
    TTefDedicado* tef = nullptr;
};

// A full approval: 028-000 counts the receipt lines and 029-001 onwards hold them. The amounts are
// in cents, so 708-000 comes back as a change of 2,50 and 709-000 as a discount of 1,00. One
// receipt line has a whole card number, which lets the tests see where it gets masked.
const std::vector<std::string> kRecibo = {
    "028-000 = 5",
    "029-001 = \"   VIA CLIENTE   \"",
    "029-002 = \"LOJA EXEMPLO\"",
    "029-003 = \"654987-3210-09/28\"",
    "029-004 = \"CARTAO 4111111111111111\"",
    "029-005 = \"APROVADA\"",
    "010-000 = REDE X",
    "040-000 = MASTERCARD",
    "011-000 = 10",
    "012-000 = 998877",
    "018-000 = ",
    "708-000 = 250",
    "709-000 = 100",
};

TEST_F(RoteadorArquivos, RespostaAtrasadaDeOutroPedidoJogadaForaEACertaTomada)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    // The reply with id 7 doesn't belong to the request, whose id is 1. Were it taken, the 7 would
    // show in getId and in the second line of both copies checked below.
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Atrasada(kRecibo, "7"));
    std::vector<std::string> mensagens;
    // With the closing screen both visible and open, the waiting text goes to its message hook,
    // where the test can collect it.
    TefGanchos().FecharVendaVisivel = [] { return true; };
    TefGanchos().FecharVendaAberto = [] { return true; };
    TefGanchos().FecharVendaMensagem = [&](const std::string& t) { mensagens.push_back(t); };

    const auto r = Cartao(1);

    ASSERT_FALSE(r->getErro()) << r->getMensagemTEF();
    EXPECT_EQ(r->getId(), "1");
    ASSERT_EQ(gerenciador.Pedidos().size(), 1u);
    EXPECT_EQ(gerenciador.Pedidos()[0].Campo("001-000"), "1");
    // The response kept for the confirmation and the card's copy are the right one's.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Tef_Dial\\RESP\\IntPos.001")[1], "001-000 = 1");
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Mervan\\RespT\\IntPos1.001")[1], "001-000 = 1");
    EXPECT_EQ(r->getNsu(), "998877");
    // The wait is told on the closing screen and cleared at the end of each round.
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.front(), "Aguardando Resposta do TEF");
    EXPECT_EQ(mensagens.back(), "");
}

TEST_F(RoteadorArquivos, RecusaVoltaComErroECanceladaSemMarcadorNemRespostas)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Recusa("TRANSAÇÃO NEGADA"));
    // Records the message boxes raised while it lives, so it has to exist before the operation
    // starts.
    GravadorMensagens gravador;

    const auto r = Cartao(1);

    EXPECT_TRUE(r->getErro());
    EXPECT_TRUE(r->getTransacaoCancelada());
    EXPECT_EQ(r->getMensagemTEF(), "TRANSAÇÃO NEGADA");
    // No receipt lines means nothing to print and so nothing to confirm or undo later; the missing
    // files below follow from it.
    EXPECT_EQ(r->getNumeroDeLinhasDoCupomTEF(), 0);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtWarning);
    EXPECT_EQ(gravador.Ultima().texto, "TRANSAÇÃO NEGADA");
    EXPECT_EQ(gravador.Ultima().largura, 350);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    // Marker, response, backup and status file must all be absent. A marker left behind would make
    // the refused payment look like one still waiting for its confirmation.
    for (const char* f : {"C:\\Mervan\\LogTransacaoTEF.tef", "C:\\Tef_Dial\\RESP\\IntPos.001",
                          "C:\\Tef_Dial\\RESP_Backup\\IntPos.001", "C:\\Tef_Dial\\RESP\\IntPos.Sts"}) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(Existe(f));
    }
    EXPECT_TRUE(form->Enabled());  // disabled only while the box was up
}

TEST_F(RoteadorArquivos, CartaoComReciboDeixaMarcadorCopiasERegistroDatado)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    std::vector<std::string> linhas = kRecibo;
    // A message that comes with a receipt goes to the message window and not to a box that waits
    // for an answer, which is why the recorder has to stay empty below.
    linhas.push_back("030-000 = RETIRE O CARTÃO");
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com(linhas));
    std::vector<std::string> janela;
    TefGanchos().MensagemTEF_Exibir = [&](TForm*, const std::string& t) { janela.push_back(t); };
    GravadorMensagens gravador;

    const auto r = Cartao(2);

    ASSERT_FALSE(r->getErro());
    EXPECT_FALSE(r->getTransacaoCancelada());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(janela, std::vector<std::string>{"RETIRE O CARTÃO"});
    EXPECT_EQ(r->getOperacao(), tTefCrt);
    EXPECT_EQ(r->getIContCartao(), 2);
    EXPECT_EQ(r->getPedido(), "123456");
    EXPECT_EQ(r->getParcela(), "01");
    EXPECT_EQ(r->getTipoDocDescricao(), "CARTAO");
    EXPECT_EQ(r->getValor(), C("10,50"));
    EXPECT_EQ(r->getTroco(), C("2,50"));
    EXPECT_EQ(r->getDesconto(), C("1"));
    // The digits come from the first receipt line with a known layout, "654987-3210-09/28", and
    // not from the whole number on the line after it.
    EXPECT_EQ(r->getNDoc(), "3210");
    EXPECT_EQ(r->getTipoDaTransacao(), "10");
    EXPECT_EQ(r->getNomeAdquirente(), "REDE X");
    EXPECT_EQ(r->getNomeBandeiraCartao(), "MASTERCARD");
    EXPECT_EQ(r->getQuantidadeDeParcelas(), 1);  // empty 018-000
    // The receipt as printed keeps no whole card number; with three lines or fewer of compact receipt (none
    // here) and no cut, the compact receipt is the receipt.
    const std::vector<std::string> recibo = {"   VIA CLIENTE   ", "LOJA EXEMPLO", "654987-3210-09/28",
                                             "CARTAO 411111******1111", "APROVADA"};
    EXPECT_EQ(Linhas(r->getCupom()), recibo);
    EXPECT_EQ(Linhas(r->getCupomCompactado()), recibo);

    EXPECT_EQ(gerenciador.Pedidos().at(0).Campo("003-000"), "1050");
    // Pending until confirmed or undone: marker, response, backup and the card's copy.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Mervan\\LogTransacaoTEF.tef"),
              (std::vector<std::string>{"123456", "5"}));
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
    EXPECT_TRUE(Existe("C:\\Tef_Dial\\RESP_Backup\\IntPos.001"));
    ASSERT_TRUE(Existe("C:\\Mervan\\RespT\\IntPos2.001"));
    // The copies hold payment data, so neither the group nor other users may have any right on
    // their folder.
    EXPECT_EQ((Permissoes("C:\\Mervan\\RespT") & (fs::perms::group_all | fs::perms::others_all)), fs::perms::none);

    const std::string pasta = "C:\\Mervan\\Log\\2026-05\\04";
    const std::vector<std::string> copias = Arquivos(pasta);
    ASSERT_EQ(copias.size(), 1u);
    // Waiting may have moved the clock on from 10:00:00, so just the hour is compared here; the
    // length checked below pins the form of the rest.
    EXPECT_EQ(copias[0].rfind("12345601_10", 0), 0u) << copias[0];  // sale, installment, then the time
    EXPECT_EQ(copias[0].substr(copias[0].size() - 11), "_IntPos.001") << copias[0];
    EXPECT_EQ(copias[0].size(), std::string("12345601_100001_IntPos.001").size());
    const std::string copia = pasta + "\\" + copias[0];
    EXPECT_EQ(Permissoes(copia), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ((Permissoes(pasta) & (fs::perms::group_all | fs::perms::others_all)), fs::perms::none);
    // The dated copy keeps the response's lines, but the card number is masked in it just as on
    // the receipt. The loop then makes sure that the whole number is left on no line.
    const std::vector<std::string> log = GerenciadorTefFalso::Ler(copia);
    EXPECT_NE(std::find(log.begin(), log.end(), "029-004 = \"CARTAO 411111******1111\""), log.end());
    for (const std::string& l : log)
        EXPECT_EQ(l.find("4111111111111111"), std::string::npos) << l;
}

TEST_F(RoteadorArquivos, ReciboCortadoECompactoDoGerenciador)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({
                                   "028-000 = 6", "029-001 = \"LOJA\"", "029-002 = \"  Comprovante (SiTef) \"",
                                   "029-003 = \"VIA CLIENTE\"", "029-004 = \"544828******0401\"",
                                   "029-005 = \"R$ 30,00\"", "029-006 = \"APROVADA\"", "011-000 = 11",
                                   "018-000 = 3", "710-000 = 3", "711-001 = \"ESTAB\"", "711-002 = DOC 9",
                                   "711-003 = VALOR 30,00", "711-004 = NAO LIDA"}));

    // No ordinal and no order, so the marker's first line is -1. Its second line is 6, the count
    // the manager sent, and not the 4 lines left after the cut.
    const auto r = Cartao(0, "30", "");

    EXPECT_EQ(Linhas(r->getCupom()),
              (std::vector<std::string>{"VIA CLIENTE", "544828******0401", "R$ 30,00", "APROVADA"}));
    EXPECT_EQ(Linhas(r->getCupomCompactado()),
              (std::vector<std::string>{"ESTAB", "DOC 9", "VALOR 30,00", "VENDA CREDITO EM 3"}));
    EXPECT_EQ(r->getQuantidadeDeParcelas(), 3);
    EXPECT_EQ(r->getNDoc(), "0401");
    // Outside a sale's card: the marker names no sale, and no card copy is made.
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Mervan\\LogTransacaoTEF.tef"), (std::vector<std::string>{"-1", "6"}));
    EXPECT_FALSE(Existe("C:\\Mervan\\RespT\\IntPos0.001"));
}

TEST_F(RoteadorArquivos, CopiaDatadaPelaVendaEParcela)
{
    const std::string resp = "C:\\Tef_Dial\\RESP\\IntPos.001";
    GerenciadorTefFalso::Escrever(resp, {"001-000 = 3"});
    // Order and installment are trimmed and joined in front of the time: " 55" and "01 " give
    // "5501_". With both empty the underscore goes too. The function is called directly with no
    // waiting in between, so the time is exactly 100000.
    const struct { const char* pedido; const char* parcela; const char* nome; } casos[] = {
        {"", "", "100000_IntPos.001"},
        {" 55", "01 ", "5501_100000_IntPos.001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Tef_CopiarRespostaParaLog(resp, c.pedido, c.parcela);
        EXPECT_EQ(GerenciadorTefFalso::Ler(std::string("C:\\Mervan\\Log\\2026-05\\04\\") + c.nome),
                  std::vector<std::string>{"001-000 = 3"});
    }
}

TEST_F(RoteadorArquivos, SemLinhasDeReciboNadaFicaPendente)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    // An answer without receipt lines is no error, but leaves nothing to confirm, so marker and
    // response are gone after the call. The request has no 003-000 field either, as this
    // administrative call passes an empty amount.
    gerenciador.Roteiro("ADM", GerenciadorTefFalso::Com({"028-000 = 0"}));

    const auto r = ExecutarOperacaoTef(form.get(), tef, tTefAdm, Currency(), "", 0, "", "", "", 0);

    EXPECT_FALSE(r->getErro());
    EXPECT_EQ(gerenciador.Pedidos().at(0).Campo("000-000"), "ADM");
    EXPECT_FALSE(gerenciador.Pedidos()[0].Tem("003-000"));
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    EXPECT_FALSE(Existe("C:\\Tef_Dial\\RESP\\IntPos.001"));
    // Outside a sale no copy is kept.
    EXPECT_TRUE(Arquivos("C:\\Mervan\\RespT").empty());
    EXPECT_TRUE(Arquivos("C:\\Mervan\\Log").empty());
}

TEST_F(RoteadorArquivos, ValorDoPedidoPeloTipoDaPasta)
{
    const struct { int tipo; const char* pasta; const char* valor; const char* texto; } casos[] = {
        {0, "C:\\Tef_Dial", "1234,56", "123456"},
        {1, "C:\\CLIENT", "1234,56", "1234,56"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        // The kind is held both in the setting and in the client's Tag. They change together, so
        // that the request is written to the folder the fake manager of this row serves and in
        // that folder's amount format.
        shell::vCfg_TIPO_TEF = c.tipo;
        tef->Tag(c.tipo);
        // A new fake for each row starts with no requests, so the count of 1 and index 0 belong to
        // this row alone.
        GerenciadorTefFalso gerenciador(c.pasta);
        gerenciador.Ligar(relogio);
        gerenciador.Roteiro("CHQ", GerenciadorTefFalso::Com({"028-000 = 0"}));
        const auto r = Tef_Operacao(form.get(), tef, tTefChq, C(c.valor), "", 0, "CHEQUE", "", "01", "", 0);
        EXPECT_FALSE(r->getErro());
        ASSERT_EQ(gerenciador.Pedidos().size(), 1u);
        EXPECT_EQ(gerenciador.Pedidos()[0].Campo("000-000"), "CHQ");
        EXPECT_EQ(gerenciador.Pedidos()[0].Campo("003-000"), c.texto);
    }
}

TEST_F(RoteadorArquivos, NumeroDoCartaoPrefereO740)
{
    const std::string resp = "C:\\Tef_Dial\\RESP\\IntPos.001";
    GerenciadorTefFalso::Escrever(resp, {"028-000 = 1", "029-001 = \"654987-3210-09/28\"",
                                         "740-000 =   544828******0401  "});
    // An ordinal of 0 reads the current response file. Field 740-000 is trimmed and wins over the
    // receipt's 3210; once it is blank, as in the next step, the number is taken from the receipt
    // line, also trimmed.
    EXPECT_EQ(Tef_NumeroCartao(0, false), "0401");
    EXPECT_EQ(Tef_NumeroCartao(0, true), "544828******0401");
    GerenciadorTefFalso::Escrever(resp, {"028-000 = 1", "029-001 = \"  654987-3210-09/28  \"", "740-000 = "});
    EXPECT_EQ(Tef_NumeroCartao(0, false), "3210");
    EXPECT_EQ(Tef_NumeroCartao(0, true), "654987******3210");
    // A card's own copy wins over the current response.
    GerenciadorTefFalso::Escrever("C:\\Mervan\\RespT\\IntPos3.001", {"740-000 = 411111******7777"});
    // The current response still leads to 3210 at this point, so 7777 can come from nowhere but
    // the copy IntPos3.001.
    EXPECT_EQ(Tef_NumeroCartao(3, false), "7777");
}

TEST_F(RoteadorArquivos, PedidoQueOGerenciadorNaoTomaEhErroDeComunicacao)
{
    // The manager never takes the request before it: the rename gives up.
    GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\REQ\\IntPos.001", {"000-000 = ATV"});
    GravadorMensagens gravador;

    // No fake manager runs here, so the older request stays in REQ and the new one can't take its
    // place. The operation ends with the communication text and without a marker, as no
    // transaction has begun.
    const auto r = Cartao(1);

    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{kTef_ErroComunicacao});
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
}

TEST_F(RoteadorArquivos, OperacaoNenhumaNaoEscrevePedidoNemEspera)
{
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    // The kind without an operation is refused up front: an error comes back with no request
    // written, and zero pauses show that no answer was waited for.
    const auto r = Tef_Operacao(form.get(), tef, tTefNda, C("5"), "", 0, "", "", "", "", 0);
    EXPECT_TRUE(r->getErro());
    EXPECT_TRUE(gerenciador.Pedidos().empty());
    EXPECT_EQ(relogio.Pausas(), 0);
}

// ---- The provider by the settings.

TEST_F(RoteadorArquivos, ProvedorPelaLojaEPelaEstacao)
{
    // The column tipo is the answer with Cappta allowed, semCappta the one with it ruled out. With
    // the switch on, ruling it out leads to the file exchange when the component is off and to the
    // component when it is on.
    const struct { int tipoTef; bool cappta, acbr; TTefProvedorTipo tipo, semCappta; } casos[] = {
        {0, true, false, tefCappta, tefArquivos},
        {0, true, true, tefCappta, tefACBr},    // Cappta before the component
        {0, false, true, tefACBr, tefACBr},
        {0, false, false, tefArquivos, tefArquivos},
        {1, true, false, tefArquivos, tefArquivos},  // the Cappta switch counts on the "C:\Tef_Dial" kind only
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipoTef) + (c.cappta ? " cappta" : "") + (c.acbr ? " acbr" : ""));
        shell::vCfg_TIPO_TEF = c.tipoTef;
        shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = c.cappta;
        shell::vCfg_ACBrTipoTEF = c.acbr;
        EXPECT_EQ(Tef_ProvedorTipo(true), c.tipo);
        EXPECT_EQ(Tef_ProvedorTipo(false), c.semCappta);
    }
}

TEST_F(RoteadorArquivos, CapptaEComponenteNaoTocamNaTrocaDeArquivos)
{
    // A manager is ready to answer, so an operation that strayed into the file exchange would show
    // up in its list of requests.
    GerenciadorTefFalso gerenciador;
    gerenciador.Ligar(relogio);
    shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = true;
    auto r = Cartao(1);
    EXPECT_TRUE(r->getErro());  // the Cappta client cannot run here
    // A failed response still carries the card's ordinal and amount, so the caller can tell which
    // payment it belongs to.
    EXPECT_EQ(r->getIContCartao(), 1);
    EXPECT_EQ(r->getValor(), C("10,50"));

    shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = false;
    shell::vCfg_ACBrTipoTEF = true;
    r = Cartao(1);
    EXPECT_TRUE(r->getErro());  // no component host made
    EXPECT_TRUE(gerenciador.Pedidos().empty());
    EXPECT_FALSE(FileExists("C:\\Tef_Dial\\REQ\\IntPos.001"));
}

// ---- The component host's response, through a host that answers for it.

class HostFalso : public TTefProvedorACBr {
public:
    // aceitar is what both operations return, and temTef tells whether the host has a response to
    // read. A refusal in the tests sets both to false.
    bool aceitar = true, temTef = true;
    TACBrTEFDResp resp;
    std::vector<std::string> chamadas;

protected:
    bool ADM() override
    {
        chamadas.push_back("ADM");
        return aceitar;
    }
    bool AdicionarPagamento(TFrmFuncoesTEF_Tela op, int tpDoc, const std::string& cartao, Currency valor,
                            int parcelas) override
    {
        // Puts a call into one line, such as "CRT 4 [2] 100,00 -1": operation, document kind,
        // card, amount, installments. The brackets make an empty card visible as "[]".
        chamadas.push_back(std::string(op == tTefCrt ? "CRT" : op == tTefChq ? "CHQ" : "?") + " " +
                           std::to_string(tpDoc) + " [" + cartao + "] " + valor.Formatar(2) + " " +
                           std::to_string(parcelas));
        return aceitar;
    }
    bool getResp_TemTEF() override { return temTef; }
    // Points into this object, so a test fills resp before the call and the pointer stays valid
    // while the host lives.
    const TACBrTEFDResp* getResp() override { return &resp; }
};

// Runs the component road without files or settings for the provider: the host is called directly.
// SetUp prepares an approved answer and hooks that note each message with the screen it reached; a
// test then changes just what its case needs.
class RoteadorComponente : public testing::Test {
protected:
    void SetUp() override
    {
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        // The total is 5 more than the original amount of 100, and this difference is what the
        // tests expect back as change.
        host.resp.ValorTotal = C("105");
        host.resp.ValorOriginal = C("100");
        host.resp.Desconto = C("2");
        host.resp.TipoTransacao = 10;
        host.resp.NomeAdministradora = "VISA";
        host.resp.Rede = "REDE Y";
        host.resp.NSU = "5544";
        host.resp.QtdParcelas = 0;
        host.resp.ImagemComprovante1aVia.Text("VIA CLIENTE\r\nCARTAO 411111******1234\r\n");
        host.resp.ImagemComprovante2aVia.Text("VIA LOJA\r\nAPROVADA\r\n");
        // The hooks capture the fixture and read fechar and rapido when they are called, so a test
        // can switch screens between two operations without setting the hooks again.
        TefGanchos().FecharVendaAberto = [this] { return fechar; };
        TefGanchos().FecharVendaMensagem = [this](const std::string& t) { mostradas.push_back("fechar:" + t); };
        TefGanchos().FecharVendaRapidoAberto = [this] { return rapido; };
        TefGanchos().FecharVendaRapidoMensagem = [this](const std::string& t) { mostradas.push_back("rapido:" + t); };
        TefGanchos().MensagemTEF_Exibir = [this](TForm*, const std::string& t) { mostradas.push_back("janela:" + t); };
    }
    std::unique_ptr<TTefResp> Executar(TFrmFuncoesTEF_Tela op, int tpDoc = 4, const std::string& cartao = "2")
    {
        TTefOperacaoDados d;
        d.Operacao = op;
        d.Valor = C("100");
        d.TipoDocCartao = cartao;
        d.TipoDocTpDoc = tpDoc;
        d.IContCartao = 1;
        d.Pedido = "777";
        return host.Executar(d);
    }

    GanchosDoTeste ganchos;
    HostFalso host;
    bool fechar = true, rapido = false;
    std::vector<std::string> mostradas;
};

TEST_F(RoteadorComponente, CartaoAprovado)
{
    const auto r = Executar(tTefCrt);
    // No installment count is known on this road, and -1 is what the host receives in its place.
    EXPECT_EQ(host.chamadas, std::vector<std::string>{"CRT 4 [2] 100,00 -1"});
    EXPECT_FALSE(r->getErro());
    EXPECT_EQ(r->getPedido(), "777");
    EXPECT_EQ(r->getTroco(), C("5"));
    EXPECT_EQ(r->getDesconto(), C("2"));
    // The masked card number stands in the first copy alone, so the digits are found there
    // although the printed receipt is the second copy.
    EXPECT_EQ(r->getNDoc(), "1234");
    EXPECT_EQ(r->getTipoDaTransacao(), "10");
    // The network is the acquirer and the administrator the brand, as in the file exchange.
    EXPECT_EQ(r->getNomeAdquirente(), "REDE Y");
    EXPECT_EQ(r->getNomeBandeiraCartao(), "VISA");
    EXPECT_EQ(r->getNsu(), "5544");
    EXPECT_EQ(r->getQuantidadeDeParcelas(), 1);  // one payment of credit when the host gave none
    EXPECT_EQ(Linhas(r->getCupom()), (std::vector<std::string>{"VIA LOJA", "APROVADA"}));
    EXPECT_EQ(Linhas(r->getCupomCompactado()), (std::vector<std::string>{"VIA CLIENTE", "CARTAO 411111******1234"}));
    EXPECT_TRUE(r->getCupomCompactadoExiste());
    // The host left its operator text empty, so a successful operation gets this standard text,
    // and it is shown as well as stored.
    EXPECT_EQ(r->getMensagemTEF(), "Operação concluída");
    EXPECT_EQ(mostradas, std::vector<std::string>{"fechar:Operação concluída"});
}

TEST_F(RoteadorComponente, ChequeEFuncaoAdministrativa)
{
    // Without a second copy the receipt falls back to the first, so there is still something to
    // print.
    host.resp.ImagemComprovante2aVia.Clear();
    host.resp.QtdParcelas = 3;
    host.resp.TipoTransacao = 11;
    // The cheque is sent with card "1", but the host is expected to get an empty card.
    auto r = Executar(tTefChq, 2, "1");
    EXPECT_EQ(host.chamadas.back(), "CHQ 2 [] 100,00 -1");
    EXPECT_EQ(r->getQuantidadeDeParcelas(), 3);
    EXPECT_EQ(Linhas(r->getCupom()), (std::vector<std::string>{"VIA CLIENTE", "CARTAO 411111******1234"}));

    // The same answer is still in the host, with its amounts and card line. Change, discount and
    // card digits must nevertheless stay empty for an administrative operation, while the NSU is
    // still taken over.
    r = Executar(tTefAdm);
    EXPECT_EQ(host.chamadas.back(), "ADM");
    EXPECT_EQ(r->getTroco(), Currency());
    EXPECT_EQ(r->getDesconto(), Currency());
    EXPECT_EQ(r->getNDoc(), "");
    EXPECT_EQ(r->getNsu(), "5544");
}

TEST_F(RoteadorComponente, RecusaETelaDaMensagem)
{
    host.aceitar = false;
    host.temTef = false;
    host.resp.TextoEspecialOperador = "Erro";
    // The first row has both screens open and shows that the closing screen goes before the quick
    // one. The message window is the last resort, when neither is open.
    const struct { bool fechar, rapido; const char* onde; } casos[] = {
        {true, true, "fechar:Erro"},
        {false, true, "rapido:Erro"},
        {false, false, "janela:Erro"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.onde);
        fechar = c.fechar;
        rapido = c.rapido;
        mostradas.clear();
        const auto r = Executar(tTefCrt);
        EXPECT_TRUE(r->getErro());
        EXPECT_EQ(r->getMensagemTEF(), "Erro");
        EXPECT_EQ(r->getNumeroDeLinhasDoCupomTEF(), 0);
        EXPECT_EQ(mostradas, std::vector<std::string>{c.onde});
    }
}

TEST_F(RoteadorComponente, FechamentoRapidoSemMensagemNaoMostraNada)
{
    // Differs from the approved card by this setting alone: the standard success text is neither
    // stored nor shown.
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    const auto r = Executar(tTefCrt);
    EXPECT_EQ(r->getMensagemTEF(), "");
    EXPECT_TRUE(mostradas.empty());
}

TEST_F(RoteadorComponente, CarteiraDigitalComReciboDePix)
{
    shell::vCfg_LOJA = "01";
    // Narrows the width it is offered by 8. The expected 40 thus means that 48 was offered, and
    // that the hook's answer is what header, centring and footer use.
    TefGanchos().NFCePrint_Colunas = [](TForm*, int padrao) { return padrao - 8; };
    TefGanchos().ImpTexto_Cabecalho = [](TForm*, const std::string& loja, const std::string& titulo,
                                         std::string& texto, bool semLoja, bool linhaApos, int largura,
                                         const std::string& sub) {
        // The flags are spelled out when true, so the expected header shows a line after it and no
        // "sem".
        texto = "CAB " + loja + " " + titulo + " " + std::to_string(largura) + (semLoja ? " sem" : "") +
                (linhaApos ? " linha" : "") + sub;
    };
    TefGanchos().ImpTexto_Negrito = [](const std::string& t) { return "<N>" + t + "</N>"; };
    TefGanchos().ImpTexto_Centralizar = [](const std::string& t, int w) {
        return "[" + t + "/" + std::to_string(w) + "]";
    };
    TefGanchos().ImpTexto_Rodape = [](int w, bool linha) {
        return "ROD " + std::to_string(w) + (linha ? " linha" : "");
    };
    host.resp.ImagemComprovante2aVia.Text("PIX APROVADO\r\nE2E 123\r\n");

    // Document kind 112 makes the router build the receipt itself: header, amount in bold, centred
    // title, the lines of the second copy, then the footer. The compact receipt is still the plain
    // first copy.
    const auto r = Executar(tTefCrt, 112, "");

    EXPECT_EQ(host.chamadas, std::vector<std::string>{"CRT 112 [] 100,00 -1"});
    EXPECT_EQ(Linhas(r->getCupom()),
              (std::vector<std::string>{"CAB 01 COMPROVANTE POR PIX 40 linha", "Valor:<N>R$ 100,00</N>", "",
                                        "[Autenticação/40]", "PIX APROVADO", "E2E 123", "", "ROD 40 linha"}));
    EXPECT_EQ(Linhas(r->getCupomCompactado()), (std::vector<std::string>{"VIA CLIENTE", "CARTAO 411111******1234"}));
}

} // namespace bibliotecaTEF_teste
