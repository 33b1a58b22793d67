// The items' CFOP rule: the first matching row wins, the in-state code when both states are equal.
#include "fechamento/uFecharVendaCupom.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace uFecharVendaCupom_teste {

// Follows a coupon from the rule that gives each item its CFOP, through opening it and marking the
// order, to sending the items. Item_Cfop and FecharVendaCupom_Item are checked as plain functions
// over tables of cases. The other tests use a sale database and a printer emulator together, and
// compare the rows written, the commands sent and the questions put to the cashier. A coupon has
// to be open before items are sold, and tests that open several cancel each one before the next.
TEST(Item_Cfop, PrimeiraRegraQueCasaPeloEstado)
{
    // The first row could match by area, by tax code and by mark, and the area's 5202 wins. The
    // rows with 060 differ in the mark alone: with it the codes are 5929 and 6929, without it 5405
    // and 6102.
    const struct { const char* area; const char* referencia; const char* codigo; const char* dentro; const char* fora; } casos[] = {
        {"999", "-", "0500", "5202", "6202"},  // the area before the tax code and the mark
        {"996", "", "000", "5917", "6917"},
        {"001", "-", "0500", "5405", "6404"},  // the tax code before the mark
        {"001", "-", "0102", "5102", "6102"},
        {"001", "-", "060", "5929", "6929"},   // the fiscal-printer mark
        {"001", "", "060", "5405", "6102"},
        {"001", "", "000", "5102", "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + " " + c.referencia + " " + c.codigo);
        // Each row runs twice, once with equal states and once with different ones, so both codes
        // of the same rule are checked.
        EXPECT_EQ(fechamento::Item_Cfop(c.area, c.referencia, "SP", "SP", c.codigo), c.dentro);
        EXPECT_EQ(fechamento::Item_Cfop(c.area, c.referencia, "MG", "SP", c.codigo), c.fora);
    }
    shell::vPar_TpNegAutoEscola = true;  // put back by the test state
    // Area 999 gave 6202 between different states above; with the parameter on it gives 6933, so
    // the parameter is looked at before the area.
    EXPECT_EQ(fechamento::Item_Cfop("999", "", "SP", "MG", "0500"), "6933");
}

} // namespace uFecharVendaCupom_teste

// ---- the coupon on the printer emulator, over a copy of the sale database

#include "VendaDeTeste.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include <algorithm>
#include "shell/uDMMaster.h"

namespace uFecharVendaCupom_teste {

using namespace fechamento;
using VendaDeTeste::M;

// Builds a line as sold at its normal price: Preco and Venda are equal and the total is quantity
// times price. A test that needs a promotion changes Venda afterwards.
vendas::TCupomLinha Linha(const char* codigo, const char* qt, const char* preco, const char* ean = "")
{
    vendas::TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = "CANETA AZUL";
    l.Un = "UN";
    l.Qtdade = M(qt);
    l.Preco = l.Venda = M(preco);
    l.Total = l.Qtdade * l.Preco;
    l.Ean = ean;
    return l;
}

// Adds to the sale database what opening a coupon needs: the product data module behind its global
// pointer, an emulator with a known clock and counter, and one order stored both as a row and as
// the struct handed to the call.
class CupomNaImpressora : public VendaDeTeste::Venda {
protected:
    core::TPerguntasCaixas perguntas;
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        // The unique_ptr owns the module while the global merely points at it. TearDown clears the
        // global before releasing the object, and the base class is torn down last.
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        cadastros::DmMasterProd01Qtda01 = prod.get();
        // Half a day after midnight, so the time written to the order is 12:00.
        ecf.DefinirDataHora(shell::vDataHoje + 0.5);
        // The last number used is 41, so the next coupon opened is 000042.
        ecf.COO(41);
        // The row must exist beforehand, since opening the coupon marks this order by updating it.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DATA) values "
                         "('0100001', '1', '01', '000123', '14.03.2026')");
        pedido.Pedido = "0100001";
        pedido.Cliente.Cpf = "11144477735";
        pedido.Cliente.Endereco = "RUA DAS FLORES 10";
        pedido.ClienteNome = "JOSÉ DA SILVA";
        pedido.TotalLiquido = M("28");
    }
    void TearDown() override
    {
        cadastros::DmMasterProd01Qtda01 = nullptr;
        prod.reset();
        VendaDeTeste::Venda::TearDown();
    }
    // The coupon's number comes back through coo, and the return value tells how the opening
    // ended.
    TFecharVendaCupomAbertura Abrir(std::string& coo)
    {
        return FecharVendaCupom_Abrir(nullptr, perguntas, shell::DMMaster->executa, Venda_(), pedido, coo);
    }
    int Vezes(const std::string& comando)
    {
        const auto n = ecf.Nomes();
        return int(std::count(n.begin(), n.end(), comando));
    }
    // Searches from the end, so it finds the latest command with that name. The result is null
    // when none was sent, which the caller has to check before using it.
    const TComandoFiscal* Ultimo(const std::string& comando)
    {
        const auto& c = ecf.Comandos();
        for (auto i = c.rbegin(); i != c.rend(); ++i)
            if (i->nome == comando)
                return &*i;
        return nullptr;
    }
    EstacaoComEcf estacao;
    // Bound to a member of estacao, which therefore has to be declared first.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    TFecharVendaCupomPedido pedido;
};

TEST_F(CupomNaImpressora, AbreComOProximoCooEMarcaOPedido)
{
    std::string coo;
    ASSERT_EQ(Abrir(coo), fcaAberto);
    EXPECT_EQ(coo, "000042");
    EXPECT_TRUE(ecf.CupomAberto());
    const TComandoFiscal* abre = Ultimo("AbreCupom");
    ASSERT_NE(abre, nullptr);
    EXPECT_EQ(abre->argumentos.at(1), "JOSÉ DA SILVA");
    // NF, DATA and the coupon's time in CPF; outside the homologation mode no printer document row.
    EXPECT_EQ(Linhas("select NF, DATA, CPF from PEDI01"), std::vector<std::string>{"000042|14/03/2026|12:00"});
    EXPECT_EQ(Ler("select count(*) from AC_ECF_PEDI01"), "0");
    EXPECT_EQ(gravador.Caixas().size(), 0u);
}

TEST_F(CupomNaImpressora, NaHomologacaoRegistraOCupomDoPedido)
{
    // Replaces the hook that tells whether the homologation mode is on; with it answering true,
    // the opening also writes a row for the printer document.
    fiscal::vFiscalGanchos.PafEcfHomologado = [] { return true; };
    std::string coo;
    ASSERT_EQ(Abrir(coo), fcaAberto);
    // The stored total of 28 comes from the order struct, as no item has been sold on the coupon
    // yet.
    EXPECT_EQ(Linhas("select PEDIDO, COO, DENOMINACAO, CANCELADO, VALORTOTAL, COD_USR from AC_ECF_PEDI01"),
              std::vector<std::string>{"0100001|000042|RV|N|28|5"});
}

TEST_F(CupomNaImpressora, CupomDeixadoAbertoCanceladoComSuaVendaAntes)
{
    // A crash left the coupon of order 0100009 open.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DATA, NF) values "
                     "('0100009', '1', '01', '000123', '14.03.2026', '000042')");
    // With the counter at 41 this coupon becomes 42, the number already written as NF on order
    // 0100009, which ties the two together.
    ASSERT_EQ(fiscal::Ecf_AbrirCupom("0000", "", "", ""), 1);
    std::string coo;
    ASSERT_EQ(Abrir(coo), fcaAberto);
    EXPECT_EQ(ecf.CupomCancelado(), 42);
    EXPECT_EQ(coo, "000043");
    EXPECT_EQ(ecf.COO(), 43);
    // The abandoned order changes from type 1 to Z and keeps its number, while the new order
    // receives 000043. Both have to happen in the one call, before the new coupon is opened.
    EXPECT_EQ(Linhas("select PEDIDO, TIPO, coalesce(NF, '') from PEDI01 order by PEDIDO"),
              (std::vector<std::string>{"0100001|1|000043", "0100009|Z|000042"}));
}

TEST_F(CupomNaImpressora, PedidoNaoMarcadoNaoDeixaAVendaSeguir)
{
    // The marking fails in two ways: a trigger raises an exception on the update, or the order
    // number has no row, so the update changes nothing. Both must give the same result, because a
    // coupon without its order marked could not be found again.
    const struct { const char* caso; const char* pedido; bool gatilho; } casos[] = {
        {"update refused", "0100001", true},
        {"order gone", "0100002", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.gatilho)
            mestre->EscreverEsquema("create or alter trigger T_FALHA for PEDI01 active before update position 0 as "
                                    "begin exception EXC_VALORINVALIDO 'falha de teste'; end");
        pedido.Pedido = c.pedido;
        std::string coo;
        EXPECT_EQ(Abrir(coo), fcaNaoMarcado);
        // The coupon is open: the caller cancels it with the sale.
        EXPECT_TRUE(ecf.CupomAberto());
        // The table holds a single order, and it still has no number: in the second case the
        // missing order must not lead to another one being marked.
        EXPECT_EQ(Linhas("select coalesce(NF, '-') from PEDI01"), std::vector<std::string>{"-"});
        if (c.gatilho)
            mestre->EscreverEsquema("drop trigger T_FALHA");
        // Cancels the coupon so that the next row does not start with one left open, which the
        // opening would cancel by itself.
        ASSERT_EQ(fiscal::Ecf_CancelarCupom(), 1);
    }
}

TEST_F(CupomNaImpressora, ImpressoraQueNaoRespondeOuRecusa)
{
    {
        // The counters fail once: read again from the paper state, nobody asked.
        ecf.Falhar("NumCCF", kImpressoraFiscal_NaoEmLinha);
        std::string coo;
        EXPECT_EQ(Abrir(coo), fcaAberto);
        EXPECT_EQ(gravador.Caixas().size(), 0u);
        // One paper check at the start and another after the counters failed.
        EXPECT_EQ(Vezes("PoucoPapel"), 2);
        ASSERT_EQ(fiscal::Ecf_CancelarCupom(), 1);
    }
    {
        // Counters never read: after a few silent tries the cashier is asked, and may give up.
        ecf.EsquecerComandos();
        // The count of -1 keeps the failure in place until ecf.Responder() is called, unlike the
        // single failure above.
        ecf.Falhar("NumCCF", kImpressoraFiscal_NaoEmLinha, -1);
        gravador.Responder(core::tmbSim).Responder(core::tmbNao);
        std::string coo;
        EXPECT_EQ(Abrir(coo), fcaDesistiu);
        EXPECT_EQ(Vezes("AbreCupom"), 0);
        // Both questions come after three tries each, 2 x 3 = 6. The yes starts another round of
        // three and the no ends it before any coupon is opened.
        EXPECT_EQ(Vezes("PoucoPapel"), 6);  // three tries before each question
        EXPECT_EQ(gravador.Caixas().size(), 2u);
        // On the emulator, Responder ends the failure. It is not the recorder's method of the same
        // name, which queues an answer from the cashier.
        ecf.Responder();
    }
    {
        // Not answering: asked until the cashier gives up.
        const size_t antes = gravador.Caixas().size();
        ecf.Falhar("PoucoPapel", kImpressoraFiscal_NaoEmLinha, 2);
        gravador.Responder(core::tmbSim).Responder(core::tmbNao);
        std::string coo;
        EXPECT_EQ(Abrir(coo), fcaDesistiu);
        ASSERT_EQ(gravador.Caixas().size(), antes + 2);
        EXPECT_EQ(gravador.Caixas().back().texto, fiscal::vEcf_MsgNaoResponde);
        EXPECT_FALSE(ecf.CupomAberto());
        ecf.Responder();
    }
    {
        // The coupon refused: the order is not marked, and the screen is left to say so.
        mestre->Escrever("update PEDI01 set NF = null");
        ecf.Falhar("AbreCupom", kImpressoraFiscal_NaoEmLinha);
        const size_t antes = gravador.Caixas().size();
        std::string coo;
        EXPECT_EQ(Abrir(coo), fcaNaoAbriu);
        EXPECT_EQ(gravador.Caixas().size(), antes);
        // The first block had already marked this order, which is why its number was cleared
        // beforehand; a dash here proves the refused opening did not write one.
        EXPECT_EQ(Linhas("select coalesce(NF, '-') from PEDI01"), std::vector<std::string>{"-"});
    }
}

TEST_F(CupomNaImpressora, BuscaAliquotaSoAsSeisTaxasTemCodigo)
{
    shell::vCfg_ICMS_7 = "T07";
    shell::vCfg_ICMS_12 = "T12";
    shell::vCfg_ICMS_17 = "T17";
    shell::vCfg_ICMS_25 = "T25";
    shell::vCfg_ISENTO = "II";
    shell::vCfg_SUBS_TRIB = "FF";
    // The columns are the product's PRODICM and ICMI, the station's setting and the code expected.
    // With the setting at 0 the first rate is used, with 1 the second: 18 and 12 with setting 1
    // give T12. A rate of 0 gives the exempt code and 0.01 the tax substitution code.
    const struct { const char* prodIcm; const char* icmi; int aliquota; const char* codigo; } casos[] = {
        {"7", "18", 0, "T07"}, {"12", "0", 0, "T12"}, {"17", "0", 0, "T17"}, {"25", "0", 0, "T25"},
        {"0", "7", 0, "II"},   {"0.01", "0", 0, "FF"},
        {"18", "0", 0, "antes"},  // no code: the output stays
        {"0.02", "0", 0, "antes"},
        {"18", "12", 1, "T12"},   // the station's setting picks the other rate
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.prodIcm) + " " + c.icmi + " " + std::to_string(c.aliquota));
        mestre->Escrever(std::string("update PROD01 set PRODICM = ") + c.prodIcm + ", ICMI = " + c.icmi +
                         " where CODPROD = '00001'");
        shell::vCfg_ALIQUOTA = c.aliquota;
        // Starting from a known word tells an output left alone from one that was emptied.
        std::string codigo = "antes";
        BuscaAliquota(shell::DMMaster->executa, "00001", codigo);
        EXPECT_EQ(codigo, c.codigo);
    }
    std::string codigo = "antes";
    BuscaAliquota(shell::DMMaster->executa, "00'9", codigo);  // no product; the code is bound, never spliced
    EXPECT_EQ(codigo, "antes");
}

TEST(FecharVendaCupom_Item, PrecoDescontoECodigoDaLinha)
{
    // The column p is the price charged and a the list price. In the three benefit rows the
    // discount is 3 x (12 - 9,5) = 7,5. The price sent is 12, except where the benefit price is
    // kept: there it is 8 + 2,5 = 10,5, so that taking the discount off leads back to 8.
    const struct { const char* caso; const char* p; const char* a; double pmc, liq, r; bool promo, conv;
                   const char* preco; const char* desconto; } casos[] = {
        {"as sold", "10", "10", 0, 0, 0, false, false, "10", "0"},
        {"promotion as discount", "8", "10", 0, 0, 0, true, false, "10", "6"},   // 3 x 2.00
        {"promotion above the list price", "12", "10", 0, 0, 0, true, false, "12", "0"},
        {"benefit price kept", "8", "10", 12, 9.5, 8, true, false, "10,5", "7,5"},  // R = P: the program's rule
        {"benefit program consulted", "9,5", "10", 12, 9.5, 0, false, true, "12", "7,5"},
        {"benefit price to receive", "9,5", "10", 12, 9.5, 3, false, false, "12", "7,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A quantity of 3 makes the discount of the whole line differ from the discount of one
        // unit, so a mix-up between the two would show.
        vendas::TCupomLinha l = Linha("00001001", "3", c.p);
        l.Venda = M(c.a);
        l.ConvPmc = c.pmc;
        l.ConvPrecoLiq = Currency::DeDouble(c.liq);
        l.ConvPrecoARecNaLoja = Currency::DeDouble(c.r);
        // The rate is passed with spaces around it and is expected back trimmed.
        const TFecharVendaCupomItem i = FecharVendaCupom_Item(l, c.promo, c.conv, " T12 ");
        EXPECT_EQ(i.Preco, M(c.preco));
        EXPECT_EQ(i.Desconto, M(c.desconto));
        EXPECT_EQ(i.Qtdade, M("3"));
        EXPECT_EQ(i.Aliquota, "T12");
    }
    // The barcode is sent when it fits in 13 characters. With 14 digits or none the line's own
    // code goes instead, itself cut to 13: 00001001ABCDEFGH becomes 00001001ABCDE.
    const struct { const char* codigo; const char* ean; const char* enviado; } codigos[] = {
        {"00001001", "7891000315507", "7891000315507"},
        {"00001001", "17891000315504", "00001001"},      // 14 digits: the line's code
        {"00001001", "", "00001001"},
        {"00001001ABCDEFGH", "", "00001001ABCDE"},      // cut to 13
    };
    for (const auto& c : codigos) {
        SCOPED_TRACE(c.ean);
        EXPECT_EQ(FecharVendaCupom_Item(Linha(c.codigo, "1", "1", c.ean), false, false, "").Codigo, c.enviado);
    }
}

TEST_F(CupomNaImpressora, ItensVendidosDevolvidosSomadosZeradosPulados)
{
    ASSERT_EQ(fiscal::Ecf_AbrirCupom("0000", "", "", ""), 1);
    vendas::TCupomLinha longa = Linha("00002001", "0,5", "3,3337");
    longa.Descricao = "123456789012345678901234567890123";  // only digits: printable, cut to 29
    // Four lines, of which two reach the coupon: one sold and one with a long description. The
    // returned line goes into the exchange total and the one with quantity zero is skipped.
    const std::vector<vendas::TCupomLinha> linhas{Linha("00001001", "2", "10", "7891000315507"),
                                                  Linha("00002001", "-1", "10"), Linha("00002001", "0", "10"),
                                                  longa};
    // A starting value of 99 shows that the call sets the total and does not add to it: the result
    // is just the returned line, -1 x 10 = -10.
    Currency troca = M("99");
    ASSERT_TRUE(FecharVendaCupom_VenderItens(nullptr, perguntas, shell::DMMaster->executa, linhas, {}, troca));
    EXPECT_EQ(troca, M("-10"));
    ASSERT_EQ(ecf.CuponsDoDia().size(), 1u);
    const auto& itens = ecf.CuponsDoDia().back().Itens;
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].Codigo, "7891000315507");
    EXPECT_EQ(itens[0].Descricao, "CANETA AZUL");
    EXPECT_EQ(itens[0].Unidade, "UN");
    // The emulator holds quantities in thousandths and prices in cents, so 2 pieces at 10 appear
    // as 2000 and 1000, and half a piece as 500.
    EXPECT_EQ(itens[0].QtdadeMil, 2000);
    EXPECT_EQ(itens[0].UnitarioCentavos, 1000);
    // The text is 29 characters long: 28 of the digits followed by an S.
    EXPECT_EQ(itens[1].Descricao, "1234567890123456789012345678S");
    EXPECT_EQ(itens[1].QtdadeMil, 500);
    EXPECT_EQ(itens[1].UnitarioCentavos, 333);  // truncated to cents
}

// A status text after an item: resent only when the printer did not register it.
TEST_F(CupomNaImpressora, ItemReenviadoSoQuandoNaoRegistrado)
{
    // Different prices, so the check on the coupon can tell the two items apart and notice one
    // repeated or missing.
    const std::vector<vendas::TCupomLinha> linhas{Linha("00001001", "1", "10"), Linha("00002001", "1", "5")};
    // Two lines need two commands. When the first was registered despite the error nothing is sent
    // again; when it was refused it goes once more, making three.
    const struct { const char* caso; bool registrado; size_t enviados; } casos[] = {
        {"registered, then the paper ran low", true, 2},
        {"refused", false, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(fiscal::Ecf_AbrirCupom("0000", "", "", ""), 1);
        ecf.EsquecerComandos();
        if (c.registrado)
            ecf.FalharAposVenderItem(kImpressoraFiscal_NaoEmLinha);
        else
            ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha);
        gravador.Responder(core::tmbSim);
        // Drops the boxes recorded by earlier rows so that the count below starts from zero. The
        // answer queued just before has to survive this, as the question in the call still needs
        // it.
        gravador.Esquecer();
        Currency troca;
        ASSERT_TRUE(FecharVendaCupom_VenderItens(nullptr, perguntas, shell::DMMaster->executa, linhas, {}, troca));
        EXPECT_EQ(size_t(Vezes("VendeItem")), c.enviados);
        // The result's text and its line end (no status bits here), then the question (400 by 220).
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        const auto& pergunta = gravador.Caixas().front();
        EXPECT_EQ(pergunta.texto,
                  "Impressora Desligada ou Desconectada\r\n\r\n" + std::string(fiscal::vEcf_MsgNaoResponde));
        EXPECT_EQ(pergunta.tipo, core::cmtConfirmation);
        EXPECT_EQ(std::make_pair(pergunta.largura, pergunta.altura), std::make_pair(400, 220));
        const auto& itens = ecf.CuponsDoDia().back().Itens;
        ASSERT_EQ(itens.size(), 2u);  // each item once on the coupon
        EXPECT_EQ(itens[0].UnitarioCentavos, 1000);
        EXPECT_EQ(itens[1].UnitarioCentavos, 500);
        ASSERT_EQ(fiscal::Ecf_CancelarCupom(), 1);
    }
    // Giving up on the printer stops the items.
    ASSERT_EQ(fiscal::Ecf_AbrirCupom("0000", "", "", ""), 1);
    // The first item is refused and the cashier says no: the call returns false and the second
    // line is not tried, which leaves the coupon open without items.
    ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);
    Currency troca;
    EXPECT_FALSE(FecharVendaCupom_VenderItens(nullptr, perguntas, shell::DMMaster->executa, linhas, {}, troca));
    EXPECT_TRUE(ecf.CuponsDoDia().back().Itens.empty());
}

} // namespace uFecharVendaCupom_teste
