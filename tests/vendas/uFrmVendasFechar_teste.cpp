// The hand-over of the open sale to the closing screens: what F10 hands over, what the closing's answer leads to,
// the TRN Centre settlement of the lines and the payment-condition panel.
#include "vendas/uFrmVendasFechar.h"
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "estado/EmpresaPerfil.h"
#include "fakes/ClienteTrnCentreFalso.h"
#include "farmacia/uDmTrnCentre.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/uParametros.h"
#include "vendas/GanchosVendas.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendasFechar_teste {

// Amounts are read from text with a decimal comma, so a boundary such as 0,0051 reaches the rule
// as the decimal written here and not as a rounded binary double.
Currency M(const char* t) { return Currency::Ler(t); }

// ---- the rules, without the screen

TEST(Fechamento_ComoDevolucao, TotalAteZeroEmCentavos)
{
    // The limit is judged after rounding to cents, so the sign of a tiny rest does not matter:
    // 0,004 and -0,004 both count as zero and go to the return closing, while 0,0051 rounds up to
    // 0,01 and is an ordinary sale.
    const struct {
        const char* total;
        bool devolucao;
    } casos[] = {
        {"-35", true},     // every item returned
        {"0,004", true},   // rounds to 0,00
        {"-0,004", true},
        {"0", true},
        {"0,0051", false}, // 0,01
        {"0,01", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Fechamento_ComoDevolucao(M(c.total)), c.devolucao) << c.total;
}

TEST(Fechamento_Destino, PeloResultadoTipoDeFechamentoEPreVenda)
{
    // The rule reads this global profile. With ZKX here, result 2 with the pre-sale flag could
    // lead to fdCancelarPedido instead of the fdNovaVenda expected below, and a value left by
    // another test would decide the outcome.
    estado::empresa.vEmpresaIni = "ABC";
    // Results 1 and 6 conclude the sale. For the other results the third flag is looked at before
    // the quick one: {3, true, true} gives fdNovaVenda although a quick closing alone would give
    // fdContinuar. With neither flag set the user is asked.
    const struct {
        int resultado;
        bool rapido, encomendas;
        TFechamentoDestino destino;
    } casos[] = {
        {1, false, false, fdConcluida},  {1, true, false, fdConcluida},   {6, false, false, fdConcluida},
        {2, false, false, fdPerguntar},  {3, false, false, fdPerguntar},  {7, false, false, fdPerguntar},
        {2, true, false, fdContinuar},   {7, true, false, fdContinuar},   {2, false, true, fdNovaVenda},
        {3, true, true, fdNovaVenda},    {1, false, true, fdConcluida},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Fechamento_Destino(c.resultado, c.rapido, c.encomendas), c.destino)
            << c.resultado << " " << c.rapido << " " << c.encomendas;
    // Either condition is enough: result 1 without the flag, or the flag with a result that did
    // not conclude. With result 2 and no flag nothing is updated.
    EXPECT_TRUE(Fechamento_AtualizarECommerce(1, false));
    EXPECT_TRUE(Fechamento_AtualizarECommerce(2, true));
    EXPECT_FALSE(Fechamento_AtualizarECommerce(2, false));
}

TEST(Fechamento_Destino, PreVendaDeZkxCanceladaSoComResultado2ESemZofre)
{
    // Cancelling needs all the conditions at once: profile ZKX, a company name without ZOFRE,
    // result 2 and the pre-sale flag. Each row after the first breaks one of them, so a failure
    // points at the condition that was lost.
    const struct {
        const char *perfil, *empresa;
        int resultado;
        bool cancela;
    } casos[] = {
        {"ZKX", "ZKX MODAS", 2, true},
        {"ZKX", "ZKX ZOFRE MODAS", 2, false},  // the company name keeps the order
        {"ZKX", "ZKX MODAS", 3, false},        // only the result 2
        {"ZKY", "ZKY MODAS", 2, false},        // another profile
    };
    for (const auto& c : casos) {
        // Profile and company name are globals and not arguments, so both are set again for each
        // row; otherwise a row would be judged with the names of the one before.
        estado::empresa.vEmpresaIni = c.perfil;
        estado::empresa.vEmpresa = c.empresa;
        // Only cancelling or not is compared, because the rows that do not cancel may end at any
        // other destination.
        EXPECT_EQ(Fechamento_Destino(c.resultado, false, true) == fdCancelarPedido, c.cancela) << c.empresa;
        // Without pre-sale the order is never cancelled here.
        EXPECT_NE(Fechamento_Destino(c.resultado, false, false), fdCancelarPedido);
    }
}

TEST(Fechamento_Entrega, OperadorTotaisEDescontoDeCampanhaSomado)
{
    // The two campaign discounts get different values, 3,1 and 2,25, so that the sum 5,35 below
    // cannot come from taking one of them twice or dropping one.
    TVendasFechamentoVenda v;
    v.TipoTela = "VendaFrenteCaixa";
    v.Totais.TotalDoCupom = M("88,9");
    v.Totais.Conv_TDesconto = M("1");
    v.Totais.Conv_TReenbolso = M("0,5");
    v.DescCampEmProm_Tipo = M("3,1");
    v.DescCampEmProm_TipoX = M("2,25");
    v.CodUsr_DescNoItem = "10";
    v.Pedi01IdTab = 4;
    v.Pedido = "0126001";
    v.Comanda = "77";
    const struct {
        const char* operador;
        int esperado;
    } operadores[] = {{"", 5}, {"0", 5}, {"12", 12}, {" 3 ", 3}};
    // The operator field is free text. Empty and "0" both mean no operator and fall back to the
    // second argument, 5; " 3 " shows that surrounding blanks do not spoil the number.
    for (const auto& o : operadores) {
        v.Operador = o.operador;
        const TVendasFechamentoEntrega e = Fechamento_Entrega(v, 5);
        EXPECT_EQ(e.vOperador_Tmp, o.esperado) << o.operador;
        EXPECT_EQ(e.TotalCupomTmp, M("88,9"));
        EXPECT_EQ(e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, M("5,35"));
        EXPECT_EQ(e.vConv_TDesconto, M("1"));
        EXPECT_EQ(e.vConv_TReenbolso, M("0,5"));
        EXPECT_EQ(e.vCodUsuario_Desconto, "10");
        EXPECT_EQ(e.vPedi01IdTab, 4);
        EXPECT_EQ(e.FPedido, "0126001");
        EXPECT_EQ(e.vNumNota, "77");
        EXPECT_EQ(e.pForm_TipoTela, "VendaFrenteCaixa");
    }
}

TEST(FormaDePagto_Linhas, ParcelaComAcrescimoNoFormatoDeMoeda)
{
    // Filled by the call in step with the returned lines, one value per condition. It holds the
    // plain coupon total, without the percentage of the condition.
    std::vector<Currency> valores;
    const std::vector<TPagtoLinha> l =
        FormaDePagto_Linhas({{2, 5, "N", "30/60"}, {1, 0, "S", "A VISTA"}, {0, 0, "N", "CARTAO"}}, M("100"), M("60"),
                            Currency(), false, valores);
    ASSERT_EQ(l.size(), 3u);
    // Ordered by description; the list keeps the coupon total per condition.
    EXPECT_EQ(l[0].Descricao, "30/60");
    // The percentage goes on top before the division: 100 plus 5 % is 105, and two installments of
    // it are 52,5 each.
    EXPECT_EQ(l[0].parcela, "2X" + core::FormataMoeda(M("52,5")));
    // The mark of the condition is turned into a number as text: "N" becomes "-1" and "S" becomes
    // "0". The panel test further down relies on the same pair.
    EXPECT_EQ(l[0].promocao, "-1");
    EXPECT_EQ(l[1].Descricao, "A VISTA");
    EXPECT_EQ(l[1].parcela, "1X" + core::FormataMoeda(M("100")));
    EXPECT_EQ(l[1].promocao, "0");
    // Without installments the whole total is one installment (never a division by zero).
    EXPECT_EQ(l[2].parcela, "0X" + core::FormataMoeda(M("100")));
    EXPECT_EQ(valores, (std::vector<Currency>{M("100"), M("100"), M("100")}));
}

TEST(FormaDePagto_Linhas, BaseDoAjustePorPromocaoEDescontoDoConvenio)
{
    // The base of the percentage shrinks, but the amount divided is still the full total plus the
    // adjustment. With both reductions the base is 60 - 20 = 40, 5 % of it is 2, and 102 in two
    // installments gives 51. With neither it is 105 / 2 = 52,5.
    const struct {
        const char* caso;
        bool naoPermitir;
        const char *conv, *parcela;
    } casos[] = {
        {"total", false, "0", "52,5"},               // 5 % of 100 on top
        {"so normal", true, "0", "51,5"},            // 5 % of the 60 at list price
        {"menos convenio", false, "20", "52"},       // 5 % of 100 - 20
        {"so normal menos convenio", true, "20", "51"},
    };
    for (const auto& c : casos) {
        std::vector<Currency> valores;
        const auto l = FormaDePagto_Linhas({{2, 5, "N", "30/60"}}, M("100"), M("60"), M(c.conv), c.naoPermitir,
                                           valores);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].parcela, "2X" + core::FormataMoeda(M(c.parcela))) << c.caso;
    }
}

TCupomLinha Linha(const char* codigo, const char* ean, const char* qt, const char* preco, const char* venda,
                  double convQt = 0, double convPmc = 0, double convLiq = 0)
{
    // Builds a coupon line without the screen. The total comes from the program's own
    // Cupom_TotalDaLinha, so quantity, price and total agree from the start, as the settlement
    // tests expect.
    TCupomLinha l;
    l.Codigo = codigo;
    l.Ean = ean;
    l.Un = "UN";
    l.Qtdade = M(qt);
    l.Preco = M(preco);
    l.Venda = M(venda);
    l.Total = Cupom_TotalDaLinha(l.Qtdade, l.Preco);
    l.ConvQt = convQt;
    l.ConvPmc = convPmc;
    l.ConvPrecoLiq = Currency::DeDouble(convLiq);
    // Discount and amount due at the shop are set only together with a benefit price, so a line
    // built without convPmc carries no half-filled benefit data.
    l.ConvDescPerc = convPmc ? 15 : 0;
    l.ConvPrecoARecNaLoja = Currency(convPmc ? 2 : 0);
    return l;
}

TEST(TrnCentre_Item, PrecoDoConvenioOuDaLinha)
{
    // The choice hangs on the line's price against the net price 8. At 9 the benefit values are
    // sent: price 8, of which the customer pays 2 and the subsidy covers 8 - 2 = 6. At 7 the
    // customer already pays less than the net price, so the line's own price is sent and the
    // subsidy is 0.
    const struct {
        const char* caso;
        TCupomLinha linha;
        const char *desconto, *aVista, *subsidio, *venda, *pmc;
    } casos[] = {
        // At the benefit price: the line's price is not below the net price.
        {"convenio", Linha("00001001", "789", "2", "9", "10", 1, 12, 8), "15", "2", "6", "8", "12"},
        // Below the net price: the line's own price against the list price.
        {"abaixo do liquido", Linha("00001001", "789", "2", "7", "10", 1, 12, 8), "70", "7", "0", "7", "10"},
        {"sem convenio", Linha("00001001", "789", "1", "5", "8"), "62,5", "5", "0", "5", "8"},
        // No list price: no discount instead of a division by zero.
        {"sem preco de lista", Linha("00001001", "789", "1", "5", "0"), "0", "5", "0", "5", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TTrnCentreItem i = TrnCentre_Item(c.linha);
        EXPECT_EQ(i.Desconto, M(c.desconto));
        EXPECT_EQ(i.PrecoClienteAVista, M(c.aVista));
        EXPECT_EQ(i.Subsidio, M(c.subsidio));
        EXPECT_EQ(i.PrecoVenda, M(c.venda));
        EXPECT_EQ(i.Pmc, M(c.pmc));
        // The eight-digit line code is split for the service: the first five digits are the
        // product, the last three the number within it. 00001001 becomes 00001 and 001.
        EXPECT_EQ(i.CodProd, "00001");
        EXPECT_EQ(i.Numero, "001");
    }
}

TEST(TrnCentre_LinhaAcertar, PorStatusDaResposta)
{
    // The start is 3 units at 10. Status 41 asks for removal only when the line has a benefit
    // quantity, and leaves its values alone because the caller does the removing. Status 00 takes
    // the lower of line and answer for quantity and price separately: 2 at 7,5 makes 15, while an
    // answer of 5 at 12 leaves 3 at 10.
    const struct {
        const char* caso;
        const char* status;
        double convQt;
        const char *qtAut, *liquido;
        TTrnCentreAcerto acerto;
        const char *qt, *preco, *total;
    } casos[] = {
        {"41 com quantidade do convenio", "41", 1, "1", "5", taExcluir, "3", "10", "30"},
        {"41 sem quantidade do convenio", "41", 0, "1", "5", taInalterada, "3", "10", "30"},
        {"outro status", "10", 1, "1", "5", taInalterada, "3", "10", "30"},
        {"00 baixa quantidade e preco", "00", 1, "2", "7,5", taAtualizada, "2", "7,5", "15"},
        {"00 nunca sobe", "00", 1, "5", "12", taAtualizada, "3", "10", "30"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TCupomLinha l = Linha("00001001", "789", "3", "10", "10", c.convQt);
        // The fields go by position: status, authorized quantity, PMC, net price, amount due at
        // the shop and discount percentage. Swapping two amounts would still compile, so keep this
        // order when adding cases.
        TTrnCentreResposta r{c.status, atof(c.qtAut), M("12"), M(c.liquido), M("2,5"), M("20")};
        EXPECT_EQ(TrnCentre_LinhaAcertar(l, r), c.acerto);
        EXPECT_EQ(l.Qtdade, M(c.qt));
        EXPECT_EQ(l.Preco, M(c.preco));
        EXPECT_EQ(l.Total, M(c.total));
        // The benefit fields take the answer as it came, even where the line kept its own lower
        // values: in the last case ConvQt becomes 5 although Qtdade stays 3.
        if (c.acerto == taAtualizada) {
            EXPECT_EQ(l.ConvQt, atof(c.qtAut));
            EXPECT_EQ(l.ConvPmc, 12);
            EXPECT_EQ(l.ConvPrecoLiq, M(c.liquido));
            EXPECT_EQ(l.ConvDescPerc, 20);
            EXPECT_EQ(l.ConvPrecoARecNaLoja, M("2,5"));
            // The item for the second sending mixes both sources. Its quantity is the settled one
            // of the line, its amounts come from the answer: with a net price of 7,5 and 2,5 due
            // at the shop, the subsidy is 5.
            const TTrnCentreItem i = TrnCentre_ItemAcertado(l, r);
            EXPECT_EQ(i.Subsidio, M(c.liquido) - M("2,5"));
            EXPECT_EQ(i.PrecoClienteAVista, M("2,5"));
            EXPECT_EQ(i.Pmc, M("12"));
            EXPECT_EQ(i.Qtdade, M(c.qt).ToDouble());
        }
    }
}

// The program's data module as a script: the answer per EAN, and what it was sent.
struct TrnRoteiro {
    // Keyed by barcode. An EAN missing here makes the Resposta step return false, which stands for
    // a line the service did not answer.
    std::map<std::string, TTrnCentreResposta> respostas;
    // Result of the Efetivar step; false plays a refused transaction.
    bool efetivar = true;
    // Log in order of sending: "inicio" for each start of a sale, then EAN, quantity and price per
    // item. Comparing the whole list checks the order of the steps as well as their content.
    std::vector<std::string> enviados;
    TTrnCentrePassos Passos()
    {
        // The steps hold a pointer to this script and not copies of its fields. The script must
        // therefore outlive them, and changing respostas or efetivar between two runs takes
        // effect.
        TTrnCentrePassos p;
        p.IniciarVenda = [this] { enviados.push_back("inicio"); };
        p.ItemAdicionar = [this](const TTrnCentreItem& i) {
            enviados.push_back(i.Ean + " " + core::FloatParaTexto(i.Qtdade) + " " + i.PrecoVenda.Formatar(2));
        };
        p.Efetivar = [this] { return efetivar; };
        p.Resposta = [this](const std::string& ean, TTrnCentreResposta& r) {
            auto it = respostas.find(ean);
            if (it == respostas.end())
                return false;
            r = it->second;
            return true;
        };
        return p;
    }
};

TEST(TrnCentre_Acertar, ReprecificaDaUltimaLinhaParaAPrimeira)
{
    // Four lines cover the four fates: 111 is accepted with lower values, the second has no EAN,
    // 333 is refused with 41 and 444 has a status that changes nothing. The refused line sits in
    // the middle, so its removal moves 444 from index 3 to 2 and would expose a wrong index.
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00001001", "111", "3", "10", "10", 3), 0);
    cupom.Adicionar(Linha("00002001", "", "1", "4", "4"), 0);  // no EAN: not sent, kept
    cupom.Adicionar(Linha("00003001", "333", "2", "6", "6", 2), 0);
    cupom.Adicionar(Linha("00004001", "444", "1", "5", "5", 1), 0);
    TrnRoteiro r;
    r.respostas["111"] = {"00", 2, M("10"), M("8"), M("3"), M("20")};
    r.respostas["333"] = {"41", 2, M("6"), M("6"), M("6"), M("0")};
    r.respostas["444"] = {"07", 1, M("5"), M("5"), M("5"), M("0")};
    EXPECT_EQ(TrnCentre_Acertar(cupom, r.Passos()), trAcertado);
    // After settling, a second sale is started that holds only what changed: 111 goes again with 2
    // units at the net price 8,00. The refused line and the unchanged 444 are not repeated.
    EXPECT_EQ(r.enviados, (std::vector<std::string>{"inicio", "111 3 10,00", "333 2 6,00", "444 1 5,00", "inicio",
                                                     "111 2 8,00"}));
    ASSERT_EQ(cupom.Count(), 3);
    EXPECT_EQ(cupom.Linha(0).Codigo, "00001001");
    EXPECT_EQ(cupom.Linha(0).Qtdade, M("2"));
    // Two authorized units at the lower price 8 make 16, so the total was worked out again and not
    // left at the original 30.
    EXPECT_EQ(cupom.Linha(0).Total, M("16"));
    EXPECT_EQ(cupom.Linha(1).Codigo, "00002001");
    EXPECT_EQ(cupom.Linha(2).Codigo, "00004001");
    EXPECT_EQ(cupom.Linha(2).Preco, M("5"));
}

TEST(TrnCentre_Acertar, TransacaoRecusadaDeixaAsLinhasENenhumaLinhaDerrubaAVenda)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00001001", "111", "3", "10", "10", 3), 0);
    TrnRoteiro r;
    r.respostas["111"] = {"41", 3, M("10"), M("8"), M("3"), M("20")};
    // The answer 41 would remove the line, but the transaction itself fails first. The line must
    // survive, which shows that answers are applied only after Efetivar succeeds.
    r.efetivar = false;
    EXPECT_EQ(TrnCentre_Acertar(cupom, r.Passos()), trFalhou);
    EXPECT_EQ(cupom.Count(), 1);
    r.efetivar = true;
    // The same coupon now loses its only line. That has its own result, trSemItens, so that the
    // caller can tell an empty sale from a settled one and does not go on to close nothing.
    EXPECT_EQ(TrnCentre_Acertar(cupom, r.Passos()), trSemItens);
    EXPECT_TRUE(cupom.Vazio());
}

// ---- the screen

// The sales screen shown, with the closing answered by a script: its modal result and the choices read back.
class FecharVenda : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        // The base creates the screen first; then the globals and hooks are replaced, and the form
        // is shown last, so nothing the user does can reach a real closing dialog.
        TelaDeVendasDeTeste::SetUp();
        estado::empresa.vEmpresaIni = "ABC";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        // Returns 0 unless a test sets it, meaning the closing knows no operator and the logged-in
        // user has to be taken.
        VendasFechamento().OperadorAtual = [this](bool) { return operadorDoFechamento; };
        // Stands in for the closing dialog: it records what was handed over, gives back the
        // scripted choices through the reference and returns the modal result. An empty entregas
        // therefore proves that the closing was never reached.
        VendasFechamento().Fechar = [this](bool pRapido, TForm*, const TVendasFechamentoEntrega& e,
                                           TVendasFechamentoEscolhas& pEscolhas) {
            rapidos.push_back(pRapido);
            entregas.push_back(e);
            pEscolhas = escolhas;
            return resultado;
        };
        VendasFechamento().FecharDevolucao = [this](TForm*, const std::string&) {
            ++devolucoes;
            return false;
        };
        // The fixture owns the data module, while the program finds it through the global pointer
        // set on the next line. Both must be in place before the first F10.
        trn.reset(NovoForm<farmacia::TDmTrnCentre>(nullptr));
        farmacia::DmTrnCentre = trn.get();
        form->Show();
    }
    void TearDown() override
    {
        // The base tears down first, so the data module is still alive while the screen goes; it
        // is released only afterwards.
        TelaDeVendasDeTeste::TearDown();
        trn.reset();
    }
    void Item(const std::string& codigo, const char* qt, const char* preco, const char* venda = nullptr,
              const std::string& ean = "", double convQt = 0)
    {
        // Without a separate list price the line sells at list price, so no discount enters the
        // totals by accident. The description uses the first five digits of the code, its product
        // part.
        auto e = CupomEntradaDeTeste(codigo, "PRODUTO " + codigo.substr(0, 5), "UN", M(qt), M(preco),
                                     M(venda ? venda : preco));
        e.Ean = ean;
        e.ConvQt = convQt;
        e.DB = "DB";
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    void F10() { Tecla(VK_F10); }

    int resultado = 1, operadorDoFechamento = 0, devolucoes = 0;
    // What the scripted closing gives back: seller, customer, condition and its description, in
    // that order. The four values differ, so a mix-up shows when they are read from QPlaca.
    TVendasFechamentoEscolhas escolhas{"3", "000123", "2", "CARTAO"};
    std::vector<bool> rapidos;
    std::vector<TVendasFechamentoEntrega> entregas;
    std::unique_ptr<farmacia::TDmTrnCentre> trn;
};

TEST_F(FecharVenda, TotalAteZeroVaiAoFechamentoDeDevolucao)
{
    // One unit bought and two returned at 35 give 35 - 70 = -35. A mixed coupon is used on
    // purpose: the total decides, not whether every line is a return.
    Item("00001001", "1", "35");
    Item("00002001", "-2", "35");
    ASSERT_EQ(form->Cupom.Totais.TotalDoCupom, M("-35"));
    F10();
    EXPECT_EQ(devolucoes, 1);
    EXPECT_TRUE(entregas.empty());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(form->TbNovo->Enabled());
    EXPECT_TRUE(form->Enabled());
}

TEST_F(FecharVenda, ListaVaziaAvisaSemChamarOFechamento)
{
    // The button shows only with items; reached with none, the command says so.
    form->TbNovo->Visible(true);
    // The handler is called directly to get past the usual state of the button. Button and form
    // must be enabled again on this early exit too, or the screen would stay locked after the
    // warning.
    form->TbNovoClick(form->TbNovo);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Não há itens registrado!");
    EXPECT_EQ(gravador.Caixas()[0].largura, 300);
    EXPECT_TRUE(entregas.empty());
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(form->TbNovo->Enabled());
}

TEST_F(FecharVenda, CamposEntreguesAoFechamento)
{
    Item("00001001", "2", "10");
    Item("00002001", "1", "8,9");
    form->vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = M("1,5");
    form->vFrenteDeCaixaDescCampEmProm_TipoX_Desconto = M("2");
    form->vCodUsr_DescNoItem = "10";
    form->vPedi01IdTab = 3;
    form->FPedido = "0126001";
    form->PreVenda.vQPlacaComanda = "42";
    // The button, the popup entry and the key all close the sale.
    form->TbNovo->Click();
    ASSERT_EQ(entregas.size(), 1u);
    // This reference points into entregas, which grows with the next closing. Checks through it
    // must stay above the later closings, as a push_back may move the elements.
    const TVendasFechamentoEntrega& e = entregas[0];
    EXPECT_EQ(rapidos, std::vector<bool>{false});
    EXPECT_EQ(e.pForm_TipoTela, "VendaFrenteCaixa");
    EXPECT_EQ(e.TotalCupomTmp, M("28,9"));
    // Both campaign discounts are summed on the way out: 1,5 + 2 = 3,5.
    EXPECT_EQ(e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, M("3,5"));
    EXPECT_EQ(e.vOperador_Tmp, 5);  // the closing had none: the logged-in user
    EXPECT_EQ(form->edOperador->Text(), "5");
    EXPECT_EQ(e.vCodUsuario_Desconto, "10");
    EXPECT_EQ(e.vPedi01IdTab, 3);
    EXPECT_EQ(e.FPedido, "0126001");
    EXPECT_EQ(e.vNumNota, "42");
    // Closed (result 1): a new sale.
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_TRUE(form->FPedido.empty());
    EXPECT_TRUE(gravador.Caixas().empty());

    // From here the closing names an operator, and 7 is handed over in place of the logged-in user
    // 5.
    operadorDoFechamento = 7;
    Item("00001001", "1", "10");
    form->Fecharvenda1->Click();
    Item("00001001", "1", "10");
    F10();
    ASSERT_EQ(entregas.size(), 3u);
    EXPECT_EQ(entregas[1].vOperador_Tmp, 7);
    // Exactly 10, one unit of the new sale: nothing of the earlier sales is left in the coupon or
    // its totals.
    EXPECT_EQ(entregas[2].TotalCupomTmp, M("10"));
    EXPECT_TRUE(form->TbNovo->Enabled());
    EXPECT_TRUE(form->Enabled());
}

TEST_F(FecharVenda, FechamentoRapidoDeixadoVoltaAMesmaVendaSemPergunta)
{
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    // Result 2 leads back to the sale only because the closing is the quick one; the full closing
    // would ask with the same result.
    resultado = 2;
    Item("00001001", "2", "10");
    F10();
    EXPECT_EQ(rapidos, std::vector<bool>{true});
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(form->Cupom.Count(), 1);
    // The quick closing gives back customer and condition only.
    EXPECT_EQ(form->QPlaca.vQPlacaCODFORN, "000123");
    EXPECT_EQ(form->QPlaca.vQPlacaCONDICAO, "2");
    EXPECT_EQ(form->QPlaca.vQPlacaVENDEDOR, "");
    EXPECT_EQ(form->QPlaca.vQPlacaDESCRICAO, "");
    EXPECT_TRUE(form->TbNovo->Enabled());
    EXPECT_TRUE(form->Enabled());
    // The sale left on the quick closing keeps the screen: leaving asks a supervisor, who says no.
    Supervisor_Responder(supervisor, "", "");
}

TEST_F(FecharVenda, FechamentoCompletoDeixadoPerguntaSeContinua)
{
    // Both answers are played for each of the three results. The "Não" at the end of a round
    // empties the coupon, so the next round starts again with a single line and Count stays 1.
    for (const int r : {2, 3, 7}) {
        SCOPED_TRACE(r);
        resultado = r;
        Item("00001001", "2", "10");
        // "Sim": the items stay and the closing's choices go to the next closing.
        gravador.Responder(core::tmbSim);
        F10();
        ASSERT_FALSE(gravador.Caixas().empty());
        const auto& caixa = gravador.Caixas().back();
        EXPECT_EQ(caixa.texto, "Deseja acrescentar mais produtos ao pedido?");
        // Não is the default, so keeping the items takes a deliberate Sim.
        EXPECT_EQ(caixa.padrao, core::tmbNao);
        EXPECT_EQ(form->Cupom.Count(), 1);
        EXPECT_EQ(form->QPlaca.vQPlacaVENDEDOR, "3");
        EXPECT_EQ(form->QPlaca.vQPlacaCODFORN, "000123");
        EXPECT_EQ(form->QPlaca.vQPlacaCONDICAO, "2");
        EXPECT_EQ(form->QPlaca.vQPlacaDESCRICAO, "CARTAO");
        // "Não": a new sale.
        gravador.Responder(core::tmbNao);
        F10();
        EXPECT_TRUE(form->Cupom.Vazio());
        // The choices kept after "Sim" must go with the sale; otherwise the next customer would
        // start with 000123.
        EXPECT_EQ(form->QPlaca.vQPlacaCODFORN, "");
        EXPECT_TRUE(form->TbNovo->Enabled());
        EXPECT_TRUE(form->Enabled());
    }
}

TEST_F(FecharVenda, CupomDeixadoAbertoNaImpressoraECancelado)
{
    EstacaoComEcf impressora;
    VendasGanchos().TefHomologado = [] { return false; };
    Item("00001001", "1", "10");
    // The coupon is opened on the printer directly, behind the screen's back, as if an earlier
    // sale had been left half done there.
    impressora.ecf.COO(6);
    impressora.ecf.AbreCupom("", "", "");
    // Clears the log of the opening itself, so the commands checked below can only come from F10.
    impressora.ecf.EsquecerComandos();
    F10();
    EXPECT_FALSE(impressora.ecf.CupomAberto());
    EXPECT_FALSE(impressora.ecf.Comandos().empty());
    // Cancelling the open coupon is a preparation and not a reason to stop: the closing still
    // takes place, and without any message.
    EXPECT_EQ(entregas.size(), 1u);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FecharVenda, CancelamentoPendenteConcluidoAntesDoFechamento)
{
    // The order must exist in PEDI01 for the pending cancellation to succeed. Its TIPO goes from
    // '1' to 'Z', the row stays, and the pending number is emptied so that it is not cancelled
    // again.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('P9', '1', '14.03.2026', '01')");
    fiscal::Cancelamento_PendenciaGravar("", "P9", 10);
    Item("00001001", "1", "10");
    F10();
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas()[0].texto, "A venda \"P9\" será cancelada!");
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P9'"), "Z");
    EXPECT_EQ(fiscal::vCancelarPedi01Pedido, "");
    EXPECT_EQ(entregas.size(), 1u);

    // An order that cannot be found stops the closing, and stays pending.
    fiscal::Cancelamento_PendenciaGravar("", "P404", 10);
    // The first closing ended that sale, so a new line is needed. The count of 1 below is still
    // that first closing, which shows that the second was never called.
    Item("00001001", "1", "10");
    F10();
    EXPECT_EQ(gravador.Caixas().back().texto, "Pedido \"P404\" não foi encontrado, Verifique!");
    EXPECT_EQ(entregas.size(), 1u);
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(fiscal::vCancelarPedi01Pedido, "P404");
    EXPECT_TRUE(form->Enabled());
}

TEST_F(FecharVenda, PainelDeCondicoesSoComOAjusteDaEstacao)
{
    // Adds one condition row as the program's query would supply it: installments, percentage,
    // promotion mark and description.
    const auto condicao = [this](int pagto, double perc, const char* promo, const char* descr) {
        form->cdsCOND01.Append();
        form->cdsCOND01.FieldByName("pagto").AsInteger(pagto);
        form->cdsCOND01.FieldByName("PERCENTUAL").AsFloat(perc);
        form->cdsCOND01.FieldByName("PROMOCAO").AsString(promo);
        form->cdsCOND01.FieldByName("DESCR").AsString(descr);
        form->cdsCOND01.Post();
    };
    // Drops whatever the screen loaded by itself, so the record counts below refer to the two rows
    // added here.
    form->cdsCOND01.EmptyTable();
    condicao(2, 5, "N", "30/60");
    condicao(1, 0, "S", "A VISTA");
    shell::vPar_NaoPermitirDescontoEmPromocao = false;

    shell::vCfg_EXIBE_CONDPAGTO = false;
    Item("00001001", "1", "100");
    // The conditions are there, yet the panel stays empty: the station's setting alone keeps it
    // so, not a lack of data.
    form->AtualizaFormaDePagto();
    EXPECT_EQ(form->cdsPagto.RecordCount(), 0);

    shell::vCfg_EXIBE_CONDPAGTO = true;
    form->AtualizaFormaDePagto();
    ASSERT_EQ(form->cdsPagto.RecordCount(), 2);
    form->cdsPagto.First();
    EXPECT_EQ(form->cdsPagto.FieldByName("Descricao").AsString(), "30/60");
    // With the promotion setting off, the 5 % goes on the whole 100: 105 in two installments of
    // 52,5, the same result as in the rule test without the screen.
    EXPECT_EQ(form->cdsPagto.FieldByName("parcela").AsString(), "2X" + core::FormataMoeda(M("52,5")));
    EXPECT_EQ(form->cdsPagto.FieldByName("promocao").AsString(), "-1");
    form->cdsPagto.Next();
    EXPECT_EQ(form->cdsPagto.FieldByName("parcela").AsString(), "1X" + core::FormataMoeda(M("100")));
    EXPECT_EQ(form->cdsPagto.FieldByName("promocao").AsString(), "0");
}

// The TRN Centre query made for the sale; the client of the program answers the sale per EAN.
class FecharVendaTrnCentre : public FecharVenda {
protected:
    void SetUp() override
    {
        FecharVenda::SetUp();
        shell::vCfg_NFCe = true;  // the document number is not read from a fiscal printer
        Escrever({"insert into PROD01 (CODPROD, DESCR, VENDA) values ('00001', 'P1', 10)",
                  "insert into PROD01 (CODPROD, DESCR, VENDA) values ('00002', 'P2', 8)",
                  "insert into PROD01 (CODPROD, DESCR, VENDA) values ('00003', 'P3', 5)",
                  "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7891000100103')",
                  "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '001', '7891000200202')",
                  "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00003', '001', '7891000300301')"});
        // The fake shares the fixture's clock, so waiting for an answer runs on test time.
        cliente = std::make_unique<ClienteTrnCentreFalso>(relogio);
        // Puts an answered query, NSU 4711, into the data module before the sale, since the
        // settlement belongs to a query made earlier.
        farmacia::Convenio_LinhaAcrescentar(trn->CdsConsulta, {{"Resposta", true}, {"NsuEstabelecimento", 4711}});
    }
    void TearDown() override
    {
        // The sleep callback is cleared before the fake client goes, so no later wait can call
        // into a destroyed object. The client in turn goes before the base releases the data
        // module.
        relogio.AoDormir = nullptr;
        cliente.reset();
        FecharVenda::TearDown();
    }
    // The program's answer for the barcode: status, quantity and net price in cents.
    void Resposta(const char* ean, const char* status, int qt, const char* liquido)
    {
        // Only status, quantity and net price vary between the tests; the other amounts are fixed,
        // also as text in cents, so 1200 is 12,00.
        cliente->Itens.push_back({ean, qt, "1200", liquido, "300", "1000", status});
    }
    std::unique_ptr<ClienteTrnCentreFalso> cliente;
};

TEST_F(FecharVendaTrnCentre, RespostaReprecificaAntesDoFechamento)
{
    Item("00001001", "3", "10", "10", "7891000100103", 3);
    Item("00002001", "1", "8", "8", "7891000200202", 1);
    Item("00003001", "1", "5", "5", "7891000300301", 1);
    // The first line drops from 3 units at 10 to 2 at 9,00, which is 18. The second is refused
    // with 41 and removed. Status 05 leaves the third at 5, although its answer carries a net
    // price of 1,00. Together that is the 23 expected below.
    Resposta("7891000100103", "00", 2, "900");
    Resposta("7891000200202", "41", 1, "800");
    Resposta("7891000300301", "05", 1, "100");
    F10();
    // All three lines travel in a single sale request, not one request per line.
    EXPECT_EQ(cliente->DoTipo("0200").size(), 1u);
    ASSERT_EQ(form->Cupom.Count(), 0);  // closed with result 1 afterwards: a new sale
    ASSERT_EQ(entregas.size(), 1u);
    // 2 x 9 of the first line and the unchanged third; the second was refused.
    EXPECT_EQ(entregas[0].TotalCupomTmp, M("23"));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A sale the program refuses is given up, and what the program effected of it annulled; no line brings the screen
// down.
TEST_F(FecharVendaTrnCentre, TransacaoRecusadaDesisteDaVendaEAnulaOQueFoiEfetivado)
{
    Item("00001001", "3", "10", "10", "7891000100103", 3);
    // The whole sale is refused here, unlike the previous test, where a single item was. So the
    // coupon is emptied and the closing is not called at all.
    cliente->Modo["0200"] = ClienteTrnCentreFalso::Recusar41;
    F10();
    EXPECT_TRUE(entregas.empty());
    EXPECT_TRUE(form->Cupom.Vazio());
    // Exactly one annulment follows the refused request; the messages checked next show it comes
    // after the refusal has been reported.
    EXPECT_EQ(cliente->DoTipo("0420").size(), 1u);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Transação foi recusada!",
                                                           "001 - Operação anterior cancelada com sucesso"}));
    // The query is used up with the abandoned sale, so the next sale cannot settle against it.
    EXPECT_FALSE(trn->ConsultaFeita(form.get(), false));
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(form->TbNovo->Enabled());
}

} // namespace uFrmVendasFechar_teste
