#include "fechamento/uFecharVendaTotais.h"
#include "VendaDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaTotais_teste {

using C = TFecharVendaConvenio;

TEST(TotalBruto_Calcular, PelaTelaEPeloConvenio)
{
    const struct { const char* tela; C::TPrograma conv; bool semPromo; const char* bruto, *comDiaria, *bc; } casos[] = {
        {"Encomenda", C::Nenhum, false, "100", "100", "100"},
        {"VendaFrenteCaixa", C::TrnCentre, false, "105", "100", "105"},  // the agreement discount on top
        {"VendaFrenteCaixa", C::EPharma, false, "100", "100", "100"},
        {"VendaFrenteCaixa", C::Vidalink, false, "100", "95", "95"},
        {"VendaFrenteCaixa", C::Nenhum, true, "100", "95", "55"},       // base: items not in promotion only
        {"VendaFrenteCaixa", C::Nenhum, false, "100", "95", "95"},
        {"VendaManual", C::Nenhum, false, "70", "70", "70"},
        {"Orcamento", C::Nenhum, false, "80", "80", "80"},              // the condition's value
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tela) + " " + std::to_string(int(c.conv)));
        TFecharVendaBrutoEntrada e;
        e.TipoTela = c.tela;
        e.Convenio = c.conv;
        e.TotalDoCupom = M("100");
        e.TotalDoCupomSoNormal = M("60");
        e.TotalCupomTmp = M("70");
        e.ValorCondicao = M("80");
        e.Conv_TDesconto = M("5");
        e.NaoPermitirDescontoEmPromocao = c.semPromo;
        const TFecharVendaBruto b = TotalBruto_Calcular(e);
        EXPECT_EQ(b.Bruto, M(c.bruto));
        EXPECT_EQ(b.BrutoComDiariaMaisTaxas, M(c.comDiaria));
        EXPECT_EQ(b.BcDesc, M(c.bc));
    }
}

TEST(Totais_Recalcular, ArredondaFreteNegativoPositivoECreditos)
{
    const struct { const char* desc, *frete, *mkt; bool acrescimo; const char* trocaDisp, *liquido, *troca, *troco; } casos[] = {
        {"10,015", "-5", "0", false, "0", "94,98", "0", "5,02"},   // half to even; freight made positive
        {"10", "0", "0,015", true, "0", "109,98", "0", "-9,98"},  // surcharge adds
        {"0", "0", "0", false, "50", "50", "50", "50"},           // credit 50 of a net 100
        {"70", "0", "0", false, "50", "0", "30", "100"},          // credit cut to the net of 30
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desc);
        TFecharVendaDinheiro d;
        d.Bruto.Bruto = d.Bruto.BrutoComDiariaMaisTaxas = M("100");
        d.Desconto = M(c.desc);
        d.Frete = M(c.frete);
        d.MarketingDesconto = M(c.mkt);
        d.Acrescimo = c.acrescimo;
        d.TrocaDisponivel = M(c.trocaDisp);
        d.VlConcedidoDisponivel = M("40");  // spent only through its document
        d.Pago = M("100");
        Totais_Recalcular(d);
        EXPECT_EQ(d.Liquido, M(c.liquido));
        EXPECT_EQ(d.TrocaAplicado, M(c.troca));
        EXPECT_EQ(d.VlConcedidoAplicado, Currency());
        EXPECT_EQ(d.Troco, M(c.troco));
        EXPECT_GE(d.Frete, Currency());
    }
    // Returns by fiscal document: the credit goes to the NF field.
    TFecharVendaDinheiro nf;
    nf.Bruto.BrutoComDiariaMaisTaxas = M("80");
    nf.FrmDevolucaoDeCliente = true;
    nf.TrocaDisponivel = M("50");
    Totais_Recalcular(nf);
    EXPECT_EQ(nf.TrocaNFAplicado, M("50"));
    EXPECT_EQ(nf.TrocaAplicado, Currency());
    EXPECT_EQ(nf.Liquido, M("30"));
}

TEST(AcrecDesc_Label, PercentualDoBrutoOuSeisBrancos)
{
    EXPECT_EQ(AcrecDesc_Label("Desconto", M("10"), M("30")), "Desconto (33,33%)");
    EXPECT_EQ(AcrecDesc_Label("Desconto", M("0"), M("30")), "Desconto      ");
    EXPECT_EQ(AcrecDesc_Label("Acrescimo", M("5"), M("0")), "Acrescimo      ");
}

// A supervisor recorder: answers from the script, keeps what was asked.
struct Supervisor {
    bool concede = false;
    std::string usuario = "0007";
    Currency limiteLogado, limiteSupervisor;
    std::vector<std::string> pedidos;
    TFecharVendaAutorizador Autorizador()
    {
        TFecharVendaAutorizador a;
        a.VerificaAcesso = [this](const std::string& d, const std::string&, std::string& u) {
            pedidos.push_back(d);
            u = usuario;
            return concede;
        };
        a.VerificaGerente = [this](const std::string&, std::string& u) {
            pedidos.push_back("cbGerente");
            u = usuario;
            return concede;
        };
        a.LimiteDoUsuario = [this](const std::string& u, Currency) {
            return u.empty() ? limiteLogado : limiteSupervisor;
        };
        a.SenhaNivel2 = [this] {
            pedidos.push_back("Senha de acesso");
            return concede;
        };
        return a;
    }
};

TEST(Desconto_Conferir, ValoresRecusadosVoltamComMensagemEFoco)
{
    const struct { const char* desc, *entrada, *bc; bool paf; C::TPrograma conv; const char* fica, *texto;
                   bool modo = false; } casos[] = {
        {"-1", "0", "100", true, C::Nenhum, "0", "O valor do desconto não pode ser negativo!"},
        // typed by the cashier without the certification switch: it would have raised the sale unasked
        {"-50", "0", "100", false, C::Nenhum, "0", "O valor do desconto não pode ser negativo!", true},
        {"-50", "-2", "100", false, C::Nenhum, "0", "O valor do desconto não pode ser negativo!", true},
        {"5", "0", "0", false, C::Nenhum, "0", "Não é possível dar desconto para essa venda!"},
        {"120", "3", "100", false, C::Nenhum, "3", "O valor do desconto não pode ser maior que o valor \"100,00\"!"},
        {"30", "0", "100", false, C::TrnCentre, "0", "O valor do desconto é calculado sobre o valor \"20,00\""},
        {"30", "0", "100", false, C::Vidalink, "0", "O valor do desconto é calculado sobre o valor \"10,00\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TFecharVendaDescontoEntrada e;
        e.Desconto = M(c.desc);
        e.Entrada = M(c.entrada);
        e.Bruto = M("100");
        e.Liquido = M("60");
        e.BcDesc = M(c.bc);
        e.PafEcfHomologado = c.paf;
        e.ModoAcrescimo = c.modo;
        e.Convenio = c.conv;
        e.ConvenioPrecos = M("80");
        Supervisor s;
        const auto r = Desconto_Conferir(e, s.Autorizador());
        EXPECT_EQ(r.Desconto, M(c.fica));
        EXPECT_EQ(r.Aviso.Texto, c.texto);
        EXPECT_EQ(r.Aviso.Foco, fcDesconto);
        EXPECT_TRUE(r.Focar);
        EXPECT_TRUE(s.pedidos.empty());
    }
}

TEST(Desconto_Conferir, SobretaxaDaCondicaoFicaSemPergunta)
{
    // The condition's surcharge rate leaves a negative discount in the box: leaving it unchanged is no typing.
    TFecharVendaDescontoEntrada e;
    e.Desconto = M("-3,20");
    e.Entrada = M("-3,20");
    e.Bruto = e.BcDesc = M("100");
    e.ModoAcrescimo = true;
    Supervisor s;
    const auto r = Desconto_Conferir(e, s.Autorizador());
    EXPECT_EQ(r.Desconto, M("-3,20"));
    EXPECT_TRUE(r.Aviso.Texto.empty());
    EXPECT_TRUE(s.pedidos.empty());
}

TEST(Desconto_Conferir, AutorizacoesPelasChaves)
{
    const struct { bool prod, usu; const char* maxPerc; const char* desc; bool concede; const char* limSup;
                   bool aprovado; const char* pedido; const char* inicioTexto; } casos[] = {
        {true, false, "", "10", false, "0", true, "", ""},                   // equal to the items' limit: nobody asked
        {true, false, "", "10,01", false, "0", false, "frmVendasLiberarQualquerDesconto",
         "O desconto acima do máximo permitido,"},
        {true, false, "", "12", true, "0", true, "frmVendasLiberarQualquerDesconto", ""},
        {false, true, "", "6", true, "5", false, "frmVendasLiberarQualquerDesconto",
         "Base de cálculo: \"100,00\"."},                                     // the supervisor's own limit too small
        {false, true, "", "6", true, "8", true, "frmVendasLiberarQualquerDesconto", ""},
        {false, true, "", "5", false, "0", true, "", ""},                   // within the cashier's limit
        {false, false, "5", "6", false, "0", false, "Senha de acesso", "O desconto não pode passar de 5 %"},
        {false, false, "5", "5", false, "0", true, "", ""},
        {false, false, "0", "50", false, "0", true, "", ""},                // "0": no limit
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desc) + " " + c.pedido);
        TFecharVendaDescontoEntrada e;
        e.Desconto = M(c.desc);
        e.Bruto = e.BcDesc = e.Liquido = M("100");
        e.ParamDescProdMax = c.prod;
        e.ParamDescUsuarioMax = c.usu;
        e.CondicaoMaxPercentual = c.maxPerc;
        e.TotalDoDescProdMax = M("10");
        e.EmpresaNome = "LOJA";
        Supervisor s;
        s.concede = c.concede;
        s.limiteLogado = M("5");
        s.limiteSupervisor = M(c.limSup);
        const auto r = Desconto_Conferir(e, s.Autorizador());
        EXPECT_EQ(bool(r.Aviso), !c.aprovado);
        EXPECT_EQ(r.Reescrever, c.aprovado);
        EXPECT_EQ(r.Aviso.Texto.rfind(c.inicioTexto, 0), 0u) << r.Aviso.Texto;
        EXPECT_EQ(s.pedidos, *c.pedido ? std::vector<std::string>{c.pedido} : std::vector<std::string>{});
        EXPECT_EQ(r.UsuarioDesconto, c.aprovado && c.concede ? "0007" : "");
        if (!c.aprovado)
            EXPECT_TRUE(r.Focar);
    }
}

TEST(VrPago_Conferir, PagoAbaixoDoLiquido)
{
    TFecharVendaPagoEntrada e;
    e.Pago = M("90");
    e.Liquido = e.Bruto = M("100");
    e.DescontoUsavel = true;
    auto r = VrPago_Conferir(e);
    EXPECT_TRUE(r.NovoDesconto);
    EXPECT_EQ(r.Desconto, M("10"));
    EXPECT_FALSE(r.Aviso);

    e.DescontoUsavel = false;
    r = VrPago_Conferir(e);
    EXPECT_EQ(r.Aviso.Texto, "O \"Valor Recebido\" não pode ser inferior ao \"Vr Líquido\"!");
    EXPECT_EQ(r.Pago, M("100"));
    EXPECT_TRUE(r.FocarPago);

    e.BonusRecuperado = true;
    r = VrPago_Conferir(e);
    EXPECT_EQ(r.Aviso.Texto, "Valor pago não pode ser inferior ao valor liquido!");
    EXPECT_EQ(r.Pago, M("100"));
}

TEST(Condicao_Desconto, TaxaDaCondicaoTruncadaMaisCampanha)
{
    const struct { double perc; int campanha; const char* campDesc; const char* crm; const char* esperado; } casos[] = {
        {-10, -1, "0", "0", "9,99"},     // 10 % of 99.99 truncated
        {5, -1, "0", "0", "-5"},         // a surcharge rate gives a negative discount on the gross
        {-10, 3, "2", "0", "2"},         // with a campaign the condition's discount rate is dropped
        {5, 3, "2", "0", "-3"},          // ... but not its surcharge
        {-10, -1, "0", "7", "7"},        // the CRM bonus wins
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        TFecharVendaCondicaoDescontoEntrada e;
        e.CodCondicao = "1";
        e.Cond01Percentual = c.perc;
        e.Bruto = M("100");
        e.BcDesc = M("99,99");
        e.CampanhaId = c.campanha;
        e.CampanhaDesc = M(c.campDesc);
        e.CrmBonus = M(c.crm);
        EXPECT_EQ(Condicao_Desconto(e), M(c.esperado));
    }
}

TEST(Encomenda_Parcelas, RestoUmCentavoPorVezEPagtoZero)
{
    TFecharVendaEncomenda e;
    e.Bruto = M("100");
    e.Desconto = M("10");
    e.Frete = M("5");
    e.Pagto = 3;
    e.Intervalos = {0, 30, 60};
    e.Hoje = EncodeDate(2026, 3, 14);
    TFecharVendaEncomendaParcela doc;
    doc.TipoDoc = "5";
    doc.TpDoc = 13;
    bool reescrever = false;
    auto p = Encomenda_Parcelas(e, {}, nullptr, doc, reescrever);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(reescrever);
    const char* valores[] = {"31,67", "31,67", "31,66"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p[i].Valor, M(valores[i])) << i;
        EXPECT_EQ(p[i].Parcela, "00" + std::to_string(i + 1));
        EXPECT_EQ(p[i].Vencimento, e.Hoje + e.Intervalos[i]);
    }
    // Read back as written: nothing to rewrite.
    Encomenda_Parcelas(e, p, nullptr, doc, reescrever);
    EXPECT_FALSE(reescrever);

    // A condition without a count rebuilds as one installment instead of dividing by zero.
    e.Pagto = 0;
    p = Encomenda_Parcelas(e, {}, nullptr, doc, reescrever);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Valor, M("95"));
}

// ---------------------------------------------------------------- on the database

class EncomendaBanco : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        Venda::SetUp();
        mestre->Escrever("delete from RECE01");
        mestre->Escrever("delete from PEDI01");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, BRUTO) values ('0100077', 'B', '01', 100)");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('7', 'PIX QR', 0, 'A')");
    }
    void TearDown() override
    {
        mestre->Escrever("delete from TIPO_DOC where CODIGO = '7'");
        Venda::TearDown();
    }
    TFecharVendaEncomenda Encomenda()
    {
        TFecharVendaEncomenda e;
        e.Pedido = "0100077";
        e.Loja = "01";
        e.Banco = "0001";
        e.CodClie = "000123";
        e.Bruto = M("100");
        e.Desconto = M("10");
        e.Frete = M("5");
        e.Pagto = 2;
        e.Intervalos = {0, 30};
        e.DocumentoEscolhido = "DINHEIRO";
        e.Hoje = shell::vDataHoje;
        e.Usuario = 5;
        return e;
    }
};

TEST_F(EncomendaBanco, ReescreveParcelasECabecalhoNaTransacaoDaVenda)
{
    TFecharVendaEncomenda e = Encomenda();
    e.CliePromoId = 7;
    ASSERT_TRUE(Encomenda_AtualizarValores(Venda_(), e));
    EXPECT_EQ(Ler("select DESCONTO || '|' || FRETE || '|' || BRUTO || '|' || VL_FATU || '|' || CLIEPROMOID "
                  "from PEDI01 where PEDIDO = '0100077'"),
              "5.0000|5.0000|100.0000|100.0000|7");
    // Cash: paid whatever its due date.
    EXPECT_EQ(Linhas("select PARCELA, TIPODOC, VL_DEVI, VL_PAGO, DTA_VENCI from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|1|47,5|47,5|14/03/2026", "002|1|47,5|47,5|14/03/2026"}));

    // A PIX document of TP_DOC 0 stays open even due today; no campaign writes null.
    mestre->Escrever("delete from RECE01");
    e.DocumentoEscolhido = "PIX QR";
    e.CliePromoId = -1;
    e.Pagto = 1;
    ASSERT_TRUE(Encomenda_AtualizarValores(Venda_(), e));
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, coalesce(VL_PAGO, -1), DTA_PAGTO from RECE01"),
              (std::vector<std::string>{"001|95|-1|<null>"}));
    EXPECT_EQ(Ler("select coalesce(CLIEPROMOID, -1) from PEDI01 where PEDIDO = '0100077'"), "-1");
}

TEST_F(EncomendaBanco, FalhaNaoDeixaMetade)
{
    TFecharVendaEncomenda e = Encomenda();
    ASSERT_TRUE(Encomenda_AtualizarValores(Venda_(), e));
    // A bank code too long for its column fails the second insert: the first and the delete are undone too.
    e.Bruto = M("200");
    e.Banco = "BANCO-LONGO-DEMAIS";
    EXPECT_FALSE(Encomenda_AtualizarValores(Venda_(), e));
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|47,5", "002|47,5"}));
    EXPECT_EQ(Ler("select BRUTO from PEDI01 where PEDIDO = '0100077'"), "100");
}

} // namespace uFecharVendaTotais_teste

namespace uFecharVendaTotais_teste {

TEST(Condicao_MaximoPercentualTexto, VazioInteiroOuDuasCasas)
{
    EXPECT_EQ(Condicao_MaximoPercentualTexto(0), "");   // no ceiling
    EXPECT_EQ(Condicao_MaximoPercentualTexto(5), "5");
    EXPECT_EQ(Condicao_MaximoPercentualTexto(7.5), "7,50");
}

} // namespace uFecharVendaTotais_teste

namespace uFecharVendaTotais_teste {

TEST(Desconto_ConferirProdMax, PerfilZKXPedeOGerenteDentroDoTeto)
{
    const struct { const char* empresa; bool concede; bool passou; const char* pedido; const char* fica; bool liquido; } casos[] = {
        {"LOJA ZOFRE LTDA", false, true, "", "8", false},  // this company gives it without asking
        {"LOJA", true, true, "cbGerente", "8", false},
        {"LOJA", false, false, "cbGerente", "3", true},  // refused: the net without discount, the entry value back
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " " + std::to_string(c.concede));
        TFecharVendaDescontoEntrada e;
        e.Desconto = M("8");
        e.Entrada = M("3");
        e.TotalDoDescProdMax = M("10");
        e.PerfilZKX = true;
        e.EmpresaNome = c.empresa;
        Supervisor s;
        s.concede = c.concede;
        TFecharVendaDescontoResposta r;
        r.Desconto = e.Desconto;
        EXPECT_EQ(Desconto_ConferirProdMax(e, s.Autorizador(), r), c.passou);
        EXPECT_EQ(s.pedidos, *c.pedido ? std::vector<std::string>{c.pedido} : std::vector<std::string>{});
        EXPECT_EQ(r.Desconto, M(c.fica));
        EXPECT_EQ(r.LiquidoIgualBruto, c.liquido);
        EXPECT_FALSE(r.Aviso);
    }
}

} // namespace uFecharVendaTotais_teste
