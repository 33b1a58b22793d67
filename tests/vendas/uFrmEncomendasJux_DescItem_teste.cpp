/*
 * Covers discounts given per item, from the rules on an in-memory table up to the button on the
 * sales screen. TEncomendasJuxDescItemRegras loads a coupon, spreads a total discount over its
 * rows and writes changed items back to a stored order; the dialog wraps the same rules with
 * supervisor checks and authorisation requests. The fixtures build on one another:
 * DialogoDeDesconto prepares users and parameters, and the pre-sale and sales screen fixtures
 * extend it. Dialogs are modal, so their handlers and the supervisor's answer are registered
 * before the action that opens them.
 */
#include "vendas/uFrmEncomendasJux_DescItem.h"
#include "CupomEntradaDeTeste.h"
#include "PedidoDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/PrincipalDosServicos.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "shell/uValidaDesconto.h"
#include "plataforma/windows/Pastas.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uFrmWebAutorizacao.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace uFrmEncomendasJux_DescItem_teste {

// Amounts are written with a decimal comma, as the cashier types them: "7,50" is seven and a half.
Currency M(const char* texto) { return Currency::Ler(texto); }

// One coupon line in short form. The code is five digits of product followed by three of grade;
// venda is the gross price and preco the price charged, so 10,00 and 9,00 mean 1.00 off each unit.
struct TItem {
    const char* codigo;
    const char* qt;
    const char* venda;
    const char* preco;
    const char* promocao = "0";
    double maximo = 0;  // the product's largest discount as a fraction
};

// Builds the coupon that the rules and the dialog start from. The maximum discount is not a field
// of the line; it goes to Adicionar beside it.
TCupomFiscal Cupom(const std::vector<TItem>& itens)
{
    TCupomFiscal c;
    for (const TItem& i : itens) {
        TCupomLinha l;
        l.Codigo = i.codigo;
        l.Descricao = std::string("PRODUTO ") + i.codigo;
        l.Un = "UN";
        l.Qtdade = M(i.qt);
        l.Venda = M(i.venda);
        l.Preco = M(i.preco);
        l.Promocao = M(i.promocao);
        l.Custo = M("1");
        // Sold at its positive promotion price.
        l.Pro = l.Promocao > Currency() && l.Preco == l.Promocao ? "X" : "";
        c.Adicionar(l, i.maximo);
    }
    return c;
}

// Each row's accumulated discount as the grid shows it with two decimals.
std::vector<std::string> Descontos(TEncomendasJuxDescItemRegras& r)
{
    std::vector<std::string> v;
    // Walking the rows moves the table's current row, so a caller that needs a given row has to
    // select it again.
    TVirtualTable& d = r.cdsMovi01;
    for (d.First(); !d.Eof(); d.Next())
        v.push_back(Currency::DeDouble(d.FieldByName("Desc").AsFloat()).Formatar(2, false));
    return v;
}

// Reads the coupon's own text, which changes only when a result has been written back to it.
std::vector<std::string> Coluna(const TCupomFiscal& c, int coluna)
{
    std::vector<std::string> v;
    for (int i = 0; i < c.Count(); ++i)
        v.push_back(c.Texto(i, coluna));
    return v;
}

// ---------------------------------------------------------------- without the database

TEST(DescItemRegras, CarregaALinhaComSeusDescontos)
{
    // The parameter is global and these tests have no fixture to reset it, so its value is kept
    // here and put back at the end.
    const bool travar = shell::vPar_NaoPermitirDescontoEmPromocao;
    shell::vPar_NaoPermitirDescontoEmPromocao = false;
    TEncomendasJuxDescItemRegras r;
    // The second sells at its promotion 8.00 and has a further 0.50 off; the first has no promotion price.
    r.Carregar(Cupom({{"00001001", "2", "10,00", "9,00"}, {"00002001", "1", "10,00", "7,50", "8,00", 0.5}}));
    TVirtualTable& d = r.cdsMovi01;
    ASSERT_EQ(d.RecordCount(), 2);
    d.First();
    EXPECT_EQ(d.FieldByName("lkProd01_Promocao").AsCurrency(), M("10")) << "no promotion: the gross price";
    EXPECT_EQ(d.FieldByName("lkProd01_PromDesc").AsCurrency(), Currency());
    // 10.00 less 9.00 is 1.00, which is 10 % of the gross price. The line totals multiply by the
    // quantity: 2 x 9.00 = 18.00 charged and 2 x 1.00 = 2.00 off.
    EXPECT_EQ(d.FieldByName("lkDescSemPromo").AsCurrency(), M("1"));
    EXPECT_DOUBLE_EQ(d.FieldByName("lkDescSemPromoPerc").AsFloat(), 10);
    EXPECT_EQ(d.FieldByName("lkPreco").AsString(), "9,00");
    EXPECT_EQ(d.FieldByName("TotalPreco").AsCurrency(), M("18"));
    EXPECT_EQ(d.FieldByName("TotalDesc").AsCurrency(), M("2"));
    d.Next();
    // The row keeps the zero-based position of its coupon line, so the second row holds 1.
    EXPECT_EQ(d.FieldByName("lkSeqListView").AsInteger(), 1);
    EXPECT_FALSE(d.FieldByName("Pro").AsBoolean()) << "7.50 is not the promotion price";
    // The 2.50 off this line is split in two: 10.00 - 8.00 = 2.00 from the promotion and 8.00 -
    // 7.50 = 0.50 given on top of it.
    EXPECT_EQ(d.FieldByName("lkProd01_PromDesc").AsCurrency(), M("2"));
    EXPECT_EQ(d.FieldByName("lkDescSemPromo").AsCurrency(), M("0,5"));
    EXPECT_DOUBLE_EQ(d.FieldByName("lkDescSemPromoPerc").AsFloat(), 6.25) << "of the promotion price";
    // The limit is taken from the gross price: 0.5 x 10.00, not 0.5 x 8.00.
    EXPECT_EQ(d.FieldByName("DescProdMax").AsCurrency(), M("5"));
    const TDescItemTotais& t = r.Totais;
    // Totals weigh the rows by quantity: 2 x 10.00 + 1 x 10.00 = 30.00 gross, and 2 x 1.00 + 1 x
    // 2.50 = 4.50 off.
    EXPECT_EQ(t.vTotalBruto, M("30"));
    EXPECT_EQ(t.vTotalDesconto, M("4,5"));
    // The totals without promotion equal the full ones here, because neither row is sold exactly
    // at a promotion price.
    EXPECT_EQ(t.vTotalBrutoSemPromo, M("30"));
    EXPECT_EQ(t.vTotalDescontoSemPromo, M("4,5"));
    EXPECT_EQ(t.vTotalDescProdMaxSemPromo, M("5"));
    shell::vPar_NaoPermitirDescontoEmPromocao = travar;
}

TEST(DescItemRegras, RateioDoDescontoTotal)
{
    // The expected discounts are per unit, while the total is for the whole list. A share is the
    // total times the row's gross value over the gross value of the list, cut to cents. With the
    // locked promotion, 10.00 x 10/40 = 2.50 and 10.00 x 20/40 = 5.00; with the fixed 2.00 that
    // makes 9.50. The missing 0.50 goes out a cent at a time in turns, 0.25 to each free row,
    // giving 2.75 and 5.25.
    const struct {
        const char* nome;
        bool travarPromocao;
        std::vector<TItem> itens;
        const char* total;
        std::vector<std::string> descontos;
    } casos[] = {
        // Pass 1 gives 3.33 each, pass 2 the cent left to the first row.
        {"tres de dez", false, {{"00001001", "1", "10,00", "10,00"}, {"00002001", "1", "10,00", "10,00"},
                                {"00003001", "1", "10,00", "10,00"}}, "10,00", {"3,34", "3,33", "3,33"}},
        {"pelo valor bruto", false, {{"00001001", "1", "10,00", "10,00"}, {"00002001", "1", "30,00", "30,00"}},
         "10,00", {"2,50", "7,50"}},
        // The locked promotional row keeps its 2.00, which counts in the total; the rest alternates by the cent.
        {"promocao travada", true, {{"00001001", "1", "10,00", "8,00", "8,00"}, {"00002001", "1", "10,00", "10,00"},
                                    {"00003001", "1", "20,00", "20,00"}}, "10,00", {"2,00", "2,75", "5,25"}},
        // A promotional row that takes discounts gets its share (its promotion replaced) but never a cent more.
        {"promocao livre", false, {{"00001001", "1", "10,00", "8,00", "8,00"}, {"00002001", "1", "20,00", "20,00"}},
         "10,01", {"3,33", "6,68"}},
        // Less than a cent per unit stays unspread: 3 x 3.33 = 9.99.
        {"sobra abaixo do centavo", false, {{"00001001", "3", "10,00", "10,00"}}, "10,00", {"3,33"}},
        // Fractional quantities: each share cut to cents, then per unit (5.01 x 2.00 / 15.01 is 0.66, 0.44 a unit;
        // 10.00 x 2.00 / 15.01 is 1.33, 0.53 a unit), the 0.015 left a cent a unit to the first row.
        {"quantidade fracionada", false, {{"00001001", "1,5", "3,34", "3,34"}, {"00002001", "2,5", "4,00", "4,00"}},
         "2,00", {"0,45", "0,53"}},
        // A smaller total replaces the discounts there were, down to none.
        {"total menor", false, {{"00001001", "1", "10,00", "7,00"}, {"00002001", "1", "10,00", "7,00"}}, "2,00",
         {"1,00", "1,00"}},
        {"total zero", false, {{"00001001", "1", "10,00", "7,00"}, {"00002001", "1", "10,00", "9,00"}}, "0,00",
         {"0,00", "0,00"}},
    };
    const bool travar = shell::vPar_NaoPermitirDescontoEmPromocao;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before loading, so that the rows are loaded and spread under the same promotion
        // rule.
        shell::vPar_NaoPermitirDescontoEmPromocao = c.travarPromocao;
        TEncomendasJuxDescItemRegras r;
        r.Carregar(Cupom(c.itens));
        r.cdsMovi01.Last();
        r.TotalDesconto_Ratear(M(c.total));
        EXPECT_EQ(Descontos(r), c.descontos);
        EXPECT_EQ(r.cdsMovi01.RecNo(), r.cdsMovi01.RecordCount()) << "the current row comes back";
        // Spreading has to leave the flag for the linked source set again when it ends.
        EXPECT_TRUE(r.vFonteLigada);
        // The running totals follow the rows.
        Currency soma;
        for (r.cdsMovi01.First(); !r.cdsMovi01.Eof(); r.cdsMovi01.Next())
            soma += r.cdsMovi01.FieldByName("TotalDesc").AsCurrency();
        // Compared with the sum of the rows and not with the typed total, because a remainder may
        // stay unspread: the row of three units adds up to 9.99 when 10.00 was asked.
        EXPECT_EQ(r.Totais.vTotalDesconto, soma);
    }
    shell::vPar_NaoPermitirDescontoEmPromocao = travar;
}

TEST(DescItemRegras, PrecoFinitoDoTotalDigitado)
{
    // The unit price must have whole cents, so a line total that doesn't divide evenly is replaced
    // by the nearest one that does. For 20 over 3 units, 6.66 gives 19.98 and 6.67 gives 20.01, so
    // 6.67 wins. The notice speaks of the discount instead: 10 - 6.6666 is the repeating 3.3333,
    // rounded to 3.33.
    const struct {
        double total, qt, bruto;
        double preco;
        const char* aviso;
    } casos[] = {
        {9, 2, 5, 4.5, ""},  // exact: taken silently
        {10, 3, 10, 3.33,    // 3.33 and the rounded 3.33 are as far: the truncated one
         "O desconto concedido de \"6,66666666666667\" possui dizima,\r\nfoi necessário arredondar para \"6,67\"!"},
        {20, 3, 10, 6.67,    // 20.01 is closer to 20 than 19.98
         "O desconto concedido de \"3,33333333333333\" possui dizima,\r\nfoi necessário arredondar para \"3,33\"!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total);
        // An exact division must clear the earlier text, since an empty notice means there is
        // nothing to tell.
        std::string aviso = "antes";
        EXPECT_DOUBLE_EQ(TEncomendasJuxDescItemRegras::PrecoFinito(c.total, c.qt, c.bruto, aviso), c.preco);
        EXPECT_EQ(aviso, c.aviso);
    }
}

TEST(WebAutorizacao, CodigoDeSeisSemNoveNemZ)
{
    // Each character: an odd first draw gives a digit, an even one a letter; the bounds are never reached.
    std::vector<int> sorteios = {1, 8, 0, 24, 7, 0, 2, 0, 3, 5, 8, 12};
    // Draws are consumed in pairs, one for the kind of character and one for the character itself.
    // Using at() makes a thirteenth draw throw instead of reading past the list.
    size_t i = 0;
    std::vector<int> limites;
    const std::string codigo = WebAutorizacao_Codigo([&](int n) {
        limites.push_back(n);
        return sorteios.at(i++);
    });
    EXPECT_EQ(codigo, "8Y0A5M");
    // The first draw of a pair has the bound 9. The second has 9 again for a digit, which gives 0
    // to 8, or 25 for a letter, which gives A to Y. The pair 1, 8 is thus the digit 8, and 0, 24
    // is the letter Y.
    EXPECT_EQ(limites, std::vector<int>({9, 9, 9, 25, 9, 9, 9, 25, 9, 9, 9, 25}));
    EXPECT_EQ(WebAutorizacao_Codigo([](int n) { return n - 1; }), "YYYYYY") << "8 is even: letters up to Y";
}

// ---------------------------------------------------------------- the dialog, with the database

// Users: 5 the cashier (may change sales), 10 a manager who releases any discount (password 123), 11 who may not.
class DialogoDeDesconto : public ComOsMestres {
protected:
    // Runs once for the test suite, after the base has prepared modelo, so the users and products
    // are in place before a test starts. User 11 gets no row in MODULO, and that is what makes the
    // refusals below happen.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql :
             {"insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (10, 'GERSON', '123', 'A')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (11, 'IVO', '456', 'A')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR, ALTERAR) values (5, 'frmVendas', 'S', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'frmVendasLiberarQualquerDesconto', 'S')",
              "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA')",
              "insert into PROD01 (CODPROD, DESCR) values ('00002', 'LAPIS')"})
            modelo->Conexao().ExecSQL(sql);
    }
    // The parameters are globals that outlive a test, so they are set to known values here.
    // Limits, promotion lock and authorisation requests start switched off, and a test turns on
    // just what it needs.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        principal.V_OPERADOR = 5;
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vEmpresa = "COMERCIAL TESTE LTDA";
        shell::vDescontoMaxCondicao.clear();
        shell::vLojaMod_PARAM_DESC_PROD_MAX = shell::vLojaMod_PARAM_DESC_USUARIO_MAX = false;
        shell::vLojaMod_FrenteDeCaixa_DescontoNoItem = false;
        shell::vLojaMod_frmEncomendas = false;
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = false;
        shell::vPar_Venda_TipoComissao = 0;
    }
    // The password form is kept in a global. It is freed and the pointer cleared, so that the next
    // test doesn't meet a dangling one.
    void TearDown() override
    {
        delete shell::frmCadastroDeSenhaDeNivelPersonalizado;
        shell::frmCadastroDeSenhaDeNivelPersonalizado = nullptr;
        ComOsMestres::TearDown();
    }

    // Opens the dialog over the list; the action plays the cashier, then OK unless it closed the dialog itself.
    bool Abrir(TCupomFiscal& itens, const std::function<void(TFrmEncomendasJux_DescItem&)>& acao,
               const std::string& tipoTela = shell::TipoTela_VendaFrenteCaixa)
    {
        // The handler is used up while the call below is running, so capturing the arguments by
        // reference is enough.
        ModalTeste::Registrar<TFrmEncomendasJux_DescItem>([&](TFrmEncomendasJux_DescItem& f) {
            acao(f);
            if (f.ModalResult() == mrNone)
                ModalTeste::Clicar(*f.btnOK);
        });
        // True means confirmed and false cancelled. The last three arguments are members that keep
        // their values between openings; a test that opens the dialog twice resets those it wants
        // to check again, and pediu is carried over on purpose.
        return FrmEncomendasJuxDescItem_Abrir(&principal, itens, tipoTela, codUsr, descModif, pediu);
    }
    // The cashier types into the field of the current row's column and leaves the cell.
    static bool Digitar(TFrmEncomendasJux_DescItem& f, const char* campo, double valor)
    {
        // The column is selected before the edit, so the row is posted with the typed field as the
        // current cell. The answer of LinhaPostar is passed on: false means the value was refused.
        ColunaSelecionar(f, campo);
        f.cdsMovi01.Edit();
        f.cdsMovi01.FieldByName(campo).AsFloat(valor);
        return f.LinhaPostar();
    }
    static void ColunaSelecionar(TFrmEncomendasJux_DescItem& f, const char* campo)
    {
        // A field name that matches no column leaves the selection where it was.
        for (int i = 0; i < f.DBGrid1->Columns().Count(); ++i)
            if (f.DBGrid1->Columns()[i]->FieldName() == campo)
                f.DBGrid1->SelectedIndex(i);
    }
    // A hidden banner reads as empty, whatever caption it may still hold.
    static std::string Faixa(TFrmEncomendasJux_DescItem& f)
    {
        return f.vMsgScreenDialogs->pnlMsgScreen->Visible() ? f.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    }
    void Responder(const std::string& codigo, const std::string& senha) { Supervisor_Responder(supervisor, codigo, senha); }

    PrincipalDosServicos principal;
    ModalTeste::Escopo modal;
    TPedidoDeSupervisor supervisor;
    // A value that no result uses, to tell a code left alone from one cleared to empty.
    std::string codUsr = "antes";
    bool descModif = false, pediu = false;
};

TEST_F(DialogoDeDesconto, TotalDaLinhaComDizimaAvisaEGravaOPrecoFinito)
{
    TCupomFiscal itens = Cupom({{"00001001", "3", "10,00", "10,00"}, {"00002001", "1", "5,00", "5,00"}});
    std::string faixa;
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Desconto de produtos");
        // 10.00 over 3 units becomes 3.33, so the line comes back as 9.99. The discount is 30.00 -
        // 9.99 = 20.01 and the net total 9.99 + 5.00 = 14.99.
        ASSERT_TRUE(Digitar(f, "TotalPreco", 10));
        faixa = Faixa(f);
        EXPECT_EQ(f.cdsMovi01.FieldByName("lkPreco").AsString(), "3,33");
        EXPECT_EQ(f.cdsMovi01.FieldByName("TotalPreco").AsCurrency(), M("9,99"));
        EXPECT_EQ(f.edtTotalDesconto2->Value(), M("20,01"));
        EXPECT_EQ(f.edtTLiqGeral2->Value(), M("14,99"));
    }));
    // The text was copied inside the action, because the dialog is gone by now.
    EXPECT_EQ(faixa, "O desconto concedido de \"6,66666666666667\" possui dizima,\r\nfoi necessário arredondar para "
                     "\"6,67\"!");
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"3,33", "5,00"}));
    EXPECT_EQ(Coluna(itens, ccVlTotal), std::vector<std::string>({"9,99", "5,00"}));
    // Only the line whose price changed is marked as discounted; the second keeps "N" and an empty
    // discount kind.
    EXPECT_EQ(Coluna(itens, ccDescItemSN), std::vector<std::string>({"S", "N"}));
    EXPECT_EQ(Coluna(itens, ccDescontoTipo), std::vector<std::string>({"D", ""})) << "unchanged lines untouched";
    EXPECT_TRUE(descModif);
    EXPECT_EQ(codUsr, "") << "nobody had to authorise";
    // The global pointer must be null again once the dialog has closed.
    EXPECT_EQ(FrmEncomendasJux_DescItem, nullptr);
    // The rounding notice belongs to the banner and must not interrupt the cashier with a message
    // box.
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DialogoDeDesconto, TotalDigitadoRateadoOuRecusadoQuandoNegativo)
{
    TCupomFiscal itens = Cupom({{"00001001", "1", "10,00", "10,00"}, {"00002001", "1", "10,00", "10,00"},
                                {"00003001", "1", "10,00", "10,00"}});
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        f.edtTotalDesconto2->SetFocus();
        // Enter in the field is what starts the spreading. A negative total stops there with a
        // message, and the dialog stays usable for the valid 10 that follows.
        f.edtTotalDesconto2->Value(M("-5"));
        f.edtTotalDesconto2->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível colocar um desconto negativo!");
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(f.Regras.Totais.vTotalDesconto, Currency()) << "nothing spread";
        f.edtTotalDesconto2->Value(M("10"));
        f.edtTotalDesconto2->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_EQ(f.edtTotalLiquido2->Value(), M("20"));
    }));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    // The discounts are 3.34, 3.33 and 3.33, so the first row, which took the spare cent, ends one
    // cent cheaper.
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"6,66", "6,67", "6,67"}));
    EXPECT_TRUE(descModif);
}

TEST_F(DialogoDeDesconto, AumentoAcimaDoLimitePedeOSupervisorReducaoNao)
{
    shell::vLojaMod_PARAM_DESC_PROD_MAX = true;
    // A 10 % limit on the line: 1.00.
    TCupomFiscal itens = Cupom({{"00001001", "1", "10,00", "10,00", "0", 0.1}});
    // The answer is prepared before the dialog opens, since the supervisor is asked in the middle
    // of posting the row.
    Responder("10", "123");
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        // 2.00 is above the limit of 1.00, so the manager's release is needed. The later 1.50 is
        // above it too, but passes because it lowers the current 2.00.
        ASSERT_TRUE(Digitar(f, "lkDescSemPromo", 2));
        EXPECT_EQ(supervisor.modulo, "frmVendasLiberarQualquerDesconto");
        // Lowering it again is not checked: no supervisor is registered for it.
        ASSERT_TRUE(Digitar(f, "lkDescSemPromo", 1.5));
    }));
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"8,50"}));
    // The authorising user is still reported after the reduction that needed nobody.
    EXPECT_EQ(codUsr, "10");

    // Refused by a user without the right: the message, the old value back, the row kept in edit.
    codUsr = "antes";
    // Both outputs hold results of the first opening; they are reset to show that Cancel writes to
    // neither.
    descModif = false;
    Responder("11", "456");
    EXPECT_FALSE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        // The line already has 1.50 off. Raising it to 3.00 goes beyond both that and the limit,
        // so it is checked again.
        EXPECT_FALSE(Digitar(f, "lkDescSemPromo", 3));
        EXPECT_EQ(f.cdsMovi01.State(), dsEdit);
        // Not only the typed field but also the accumulated discount behind it returns to 1.50.
        EXPECT_EQ(f.cdsMovi01.FieldByName("lkDescSemPromo").AsCurrency(), M("1,5"));
        EXPECT_DOUBLE_EQ(f.cdsMovi01.FieldByName("Desc").AsFloat(), 1.5);
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    ASSERT_FALSE(gravador.Caixas().empty());
    // The limit in the message is an amount, 10 % of 10.00, and not the percentage.
    EXPECT_NE(gravador.Ultima().texto.find("O desconto máximo permitido é \"1,00\""), std::string::npos)
        << gravador.Ultima().texto;
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"8,50"}));
    EXPECT_FALSE(descModif);
    EXPECT_EQ(codUsr, "antes") << "Cancel gives nothing back";
}

TEST_F(DialogoDeDesconto, RecusaNaEncomendaViraPedidoDeAutorizacao)
{
    shell::vLojaMod_PARAM_DESC_PROD_MAX = true;
    // This parameter, together with the order screen type passed below, turns a supervisor's
    // refusal into an offer to ask for authorisation.
    shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = true;
    TCupomFiscal itens = Cupom({{"00001001", "1", "10,00", "10,00", "0", 0.1}});
    std::string pergunta, mensagem;
    // This form opens inside the discount dialog, after the supervisor has been refused. Its texts
    // are copied because it no longer exists when they are checked.
    ModalTeste::Registrar<TFrmWebAutorizacao>([&](TFrmWebAutorizacao& f) {
        pergunta = f.LblPedidoAutoricacao->Caption();
        mensagem = f.LblMsgErro->Caption();
        EXPECT_EQ(f.Caption(), "Pedido de autorização");
        EXPECT_FALSE(f.btnOK->Enabled());
        // A code never contains Z, so replacing the first character with it is sure to give a
        // wrong code of the right length.
        f.edtCaptcha->Digitar("Z" + f.LblCaptcha->Caption().substr(1));
        EXPECT_FALSE(f.btnOK->Enabled()) << "only the code shown";
        f.edtCaptcha->Clear();
        f.edtCaptcha->Digitar(f.LblCaptcha->Caption());
        f.edtCaptcha->PressionarTecla(VK_RETURN, {}, u'\r');
    });
    Responder("11", "456");
    // The row posts with 3.00 off against a limit of 1.00, because the request was accepted; the
    // price becomes 7.00.
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) { ASSERT_TRUE(Digitar(f, "lkDescSemPromo", 3)); },
                      shell::TipoTela_Encomenda));
    EXPECT_EQ(pergunta, "Deseja pedir autorização?");
    EXPECT_NE(mensagem.find("Acesso Negado"), std::string::npos) << mensagem;
    EXPECT_TRUE(pediu);
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"7,00"}));
    EXPECT_EQ(FrmWebAutorizacao, nullptr);

    // The accepted request travels to the next opening: no check, no supervisor.
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) { ASSERT_TRUE(Digitar(f, "lkDescSemPromo", 4)); },
                      shell::TipoTela_Encomenda));
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"6,00"}));
    // Confirms that the registered handlers were consumed, so the dialogs they stand for really
    // opened.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(DialogoDeDesconto, PercentualDaLinhaECancelarOuNadaMudado)
{
    TCupomFiscal itens = Cupom({{"00001001", "1", "200,00", "200,00"}});
    // The percent form is opened by the grid's button column, so its handler has to be waiting
    // already. 7.5 % of 200.00 is 15.00, which leaves 185.00.
    ModalTeste::Registrar<TFrmVendasPercParaValor>([](TFrmVendasPercParaValor& f) {
        f.edDesconto->Value(M("7,5"));
        ModalTeste::Clicar(*f.TbGravar);
    });
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        f.DBGrid1CellClick(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("BtnDesconto")]);
    }));
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"185,00"}));

    // Confirmed without a change: true, the flag left as it was.
    descModif = false;
    // An action that does nothing still ends in OK through Abrir, so this is a confirmation
    // without a change.
    ASSERT_TRUE(Abrir(itens, [](TFrmEncomendasJux_DescItem&) {}));
    EXPECT_FALSE(descModif);
    // Cancelled after a change: the list stays.
    EXPECT_FALSE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        ASSERT_TRUE(Digitar(f, "lkDescSemPromo", 1));
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    // The row was posted in the dialog's own table before Cancel; the coupon is written only on
    // OK.
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"185,00"}));
    EXPECT_FALSE(descModif);
}

TEST_F(DialogoDeDesconto, LinhaPromocionalTravada)
{
    shell::vPar_NaoPermitirDescontoEmPromocao = true;
    TCupomFiscal itens = Cupom({{"00001001", "1", "10,00", "8,00", "8,00"}, {"00002001", "1", "10,00", "10,00"}});
    ASSERT_TRUE(Abrir(itens, [&](TFrmEncomendasJux_DescItem& f) {
        // This row is charged exactly its promotion price while the parameter forbids discounts on
        // promotions, and that is what locks it.
        f.cdsMovi01.First();
        EXPECT_TRUE(f.Regras.Travada());
        EXPECT_EQ(f.cdsMovi01.FieldByName("DescProdMax").AsCurrency(), M("2")) << "its limit is what it has";
        // Its percent button does nothing, its keys are swallowed.
        f.PercentualDaLinha();
        // The one dialog shown is the discount dialog itself; a percent form would make it two.
        EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
        Char k = u'5';
        f.DBGrid1KeyPress(f.DBGrid1, k);
        EXPECT_EQ(k, Char(0));
        f.edtTotalDesconto2->SetFocus();
        // The locked row already accounts for 2.00 of the 4.00. The free row's share is 4.00 x
        // 10/20 = 2.00, so both end at 8.00.
        f.edtTotalDesconto2->Value(M("4"));
        f.edtTotalDesconto2->PressionarTecla(VK_RETURN, {}, u'\r');
    }));
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"8,00", "8,00"}));
}

// ---------------------------------------------------------------- the write-back of the pre-sale

// Order 0100001 of the till holds 2 x 00001 at 10.00 and 1 x 00002 at 5.00, both written by the pre-sale writer.
class DescontoNaPreVenda : public DialogoDeDesconto {
protected:
    void SetUp() override
    {
        DialogoDeDesconto::SetUp();
        shell::vLojaMod_frmEncomendas = true;
        // The hooks are shared by the whole program; the copy lets TearDown put them back after
        // one is replaced.
        ganchos = VendasGanchos();
        VendasGanchos().PafEcfHomologado = [] { return false; };
        preVenda = std::make_unique<TFrmVendasPreVenda>(tabelas, qplaca);
        // The order header and an installment of zero are in place before the items are written,
        // so the totals have rows to go to.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100001', 'B', '01', 'A')");
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100001', '1', 0)");
        itens = Cupom({{"00001001", "2", "10,00", "10,00"}, {"00002001", "1", "5,00", "5,00"}});
        for (int i = 0; i < itens.Count(); ++i) {
            const TCupomLinha& l = itens.Linha(i);
            cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
            // Declared inside the loop, so nothing one item leaves in these variables reaches the
            // next.
            std::string lote, prescritor, cid, notif, data, uso, troca, pai;
            ASSERT_TRUE(preVenda->AdicionaFisicamente(tipo, fVender, "0100001", l.Codigo, l.Qtdade, l.Custo, l.Preco,
                                                      l.Venda, Currency(), "N", lote, prescritor, cid, notif, data,
                                                      uso, troca, pai));
        }
    }
    void TearDown() override
    {
        // The writer goes first, while its tables, the hooks and the base environment still exist.
        preVenda.reset();
        VendasGanchos() = ganchos;
        DialogoDeDesconto::TearDown();
    }
    // "code+grade|quantity|price|discount kind" of each committed row of the order.
    std::vector<std::string> Linhas()
    {
        // Sorted by product, so the result doesn't depend on the order in which rows were
        // rewritten.
        return Banco_Linhas(mestre->Arquivo(), "select CODPROD || NUMERO, " + PedidoDeTeste_Decimal2("QTDADE") + ", " +
                                                   PedidoDeTeste_Decimal2("PRECO") +
                                                   ", DESCONTOTIPO from MOVI01 where PEDIDO = '0100001' order by CODPROD");
    }
    // Gives the order's gross total and the sum of its installments side by side, "25.00|25.00"
    // for the untouched order, so one comparison shows whether they agree.
    std::string Total() { return mestre->Ler("select cast(BRUTO as numeric(18,2)) || '|' || cast((select sum(VL_DEVI) "
                                             "from RECE01 r where r.PEDIDO = p.PEDIDO) as numeric(18,2)) from PEDI01 p "
                                             "where PEDIDO = '0100001'"); }
    // Both rows discounted by 10 %.
    void Descontar(TEncomendasJuxDescItemRegras& r)
    {
        // 2.50 over 25.00 gross gives 2.00 to the first line, 1.00 for each of its two units, and
        // 0.50 to the second. The new prices are 9.00 and 4.50.
        r.Carregar(itens);
        r.TotalDesconto_Ratear(M("2,50"));
    }

    TVendasGanchos ganchos;
    TFrmVendasTabelas tabelas;
    TQPlaca qplaca;
    // Declared after tabelas and qplaca, which its constructor receives, so it is also destroyed
    // before them.
    std::unique_ptr<TFrmVendasPreVenda> preVenda;
    TCupomFiscal itens;
};

TEST_F(DescontoNaPreVenda, ItensMudadosRegravadosNoPedido)
{
    // The starting state, which the two failure tests below must find again: undiscounted rows
    // have a null discount kind.
    ASSERT_EQ(Linhas(), std::vector<std::string>({"00001001|2.00|10.00|<null>", "00002001|1.00|5.00|<null>"}));
    TEncomendasJuxDescItemRegras r;
    Descontar(r);
    bool mudou = false;
    // Gravar updates three places: the stored order, the coupon in memory and the flag mudou. The
    // checks below take them in turn.
    ASSERT_TRUE(r.Gravar(itens, preVenda.get(), "0100001", mudou));
    EXPECT_TRUE(mudou);
    EXPECT_EQ(Linhas(), std::vector<std::string>({"00001001|2.00|9.00|D", "00002001|1.00|4.50|D"}));
    // 2 x 9.00 + 4.50 = 22.50.
    EXPECT_EQ(Total(), "22.50|22.50") << "the order's total and installments follow";
    EXPECT_EQ(qplaca.vQPlacaBruto, M("22,5")) << "the header reloaded after the commit";
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"9,00", "4,50"}));
}

TEST_F(DescontoNaPreVenda, FalhaNoSegundoItemNaoRegravaNenhum)
{
    // The second product's new row is refused by the database once it is written.
    mestre->EscreverEsquema("create exception E_TESTE_DESCONTO 'item travado pelo teste'");
    // The second product's discounted price of 4.50 sets the trigger off, while its original 5.00
    // does not, so only the discount is refused and the first product passes.
    mestre->EscreverEsquema("create trigger T_TESTE_DESCONTO for MOVI01 before update as begin "
                            "if (new.CODPROD = '00002' and new.PRECO < 5) then exception E_TESTE_DESCONTO; end");
    TEncomendasJuxDescItemRegras r;
    Descontar(r);
    bool mudou = false;
    // A database error leaves Gravar as an exception, whereas a step refused by the item writer,
    // tested further down, returns false. Callers have to handle both.
    try {
        r.Gravar(itens, preVenda.get(), "0100001", mudou);
        ADD_FAILURE() << "gravou apesar da regra";
    } catch (const EPreVendaGravar& e) {
        EXPECT_NE(std::string(e.what()).find("item travado pelo teste"), std::string::npos) << e.what();
    }
    // Neither product rewritten, none taken off: the first one's new price went with the rest.
    EXPECT_EQ(Linhas(), std::vector<std::string>({"00001001|2.00|10.00|<null>", "00002001|1.00|5.00|<null>"}));
    EXPECT_EQ(Total(), "25.00|25.00");
    // The coupon in memory must not run ahead of the database: a failed write leaves its prices as
    // they were.
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"10,00", "5,00"}));
    EXPECT_FALSE(mudou);

    // The next write of the till commits its own change only.
    cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
    std::string lote, prescritor, cid, notif, data, uso, troca, pai;
    // One more unit of the first product at the old price joins its existing row, 2 + 1 = 3. Had
    // the failed write left anything pending, this commit would bring the 9.00 in with it.
    ASSERT_TRUE(preVenda->AdicionaFisicamente(tipo, fVender, "0100001", "00001001", M("1"), M("1"), M("10"), M("10"),
                                              Currency(), "N", lote, prescritor, cid, notif, data, uso, troca, pai));
    EXPECT_EQ(Linhas(), std::vector<std::string>({"00001001|3.00|10.00|<null>", "00002001|1.00|5.00|<null>"}));
}

TEST_F(DescontoNaPreVenda, PassoRecusadoNoSegundoItemNaoRegravaNenhum)
{
    // A lot that is not a number makes the item writer refuse the second product.
    itens.Linha(1).IdLote = "L7";
    TEncomendasJuxDescItemRegras r;
    Descontar(r);
    bool mudou = false;
    // The refusal comes back as false, with no exception, and undoes the whole write in the same
    // way as the database error.
    EXPECT_FALSE(r.Gravar(itens, preVenda.get(), "0100001", mudou));
    EXPECT_EQ(Linhas(), std::vector<std::string>({"00001001|2.00|10.00|<null>", "00002001|1.00|5.00|<null>"}));
    EXPECT_EQ(Coluna(itens, ccVlUni), std::vector<std::string>({"10,00", "5,00"}));
    EXPECT_FALSE(mudou);
}

// ---------------------------------------------------------------- the sales screen's button

class DescontoNaTelaDeVendas : public DialogoDeDesconto {
protected:
    // The globals DmPedido and frmVendas are filled in order, the data module before the screen is
    // created, and TearDown goes the opposite way.
    void SetUp() override
    {
        DialogoDeDesconto::SetUp();
        shell::vCfg_LojaNum = 1;
        shell::vNomeUsr = "ANA";
        shell::vLojaMod_FrenteDeCaixa_DescontoNoItem = true;
        // The folder has to exist because the sales screen works with an open sale file on disk.
        std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
        VendasFechamento().Criar = [](bool) { return true; };
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
    }
    void TearDown() override
    {
        form.reset();
        frmVendas = nullptr;
        shell::DmPedido = nullptr;
        dmPedido.reset();
        // Removes the open sale file, so that the next test doesn't start with this one's sale.
        std::filesystem::remove(CaminhoReal(VendaAberta_Arquivo()));
        DialogoDeDesconto::TearDown();
    }
    bool Adicionar(const std::string& codigo, const char* qt, const char* preco)
    {
        // The same price is passed twice, so the item enters without a discount.
        auto e = CupomEntradaDeTeste(codigo, "PRODUTO " + codigo.substr(0, 5), "UN", M(qt), M(preco), M(preco));
        return form->CupomFiscal_AddListView(e);
    }

    std::unique_ptr<shell::TDmPedido> dmPedido;
    std::unique_ptr<TfrmVendas> form;
};

TEST_F(DescontoNaTelaDeVendas, BotaoDescontoRateiaOTotalEATelaSegue)
{
    form->Show();
    ASSERT_TRUE(Adicionar("00001001", "1", "10,00"));
    ASSERT_TRUE(Adicionar("00002001", "1", "30,00"));
    form->ControlaBotoes(true);
    std::string tipoTela;
    // Registered directly and not through Abrir, because here the sales screen opens the dialog
    // with its own arguments. The handler therefore has to click OK itself.
    ModalTeste::Registrar<TFrmEncomendasJux_DescItem>([&](TFrmEncomendasJux_DescItem& f) {
        tipoTela = f.paramForm_TipoTela;
        f.edtTotalDesconto2->SetFocus();
        f.edtTotalDesconto2->Value(M("10"));
        f.edtTotalDesconto2->PressionarTecla(VK_RETURN, {}, u'\r');
        ModalTeste::Clicar(*f.btnOK);
    });
    ModalTeste::Clicar(*form->btnDescProd);
    EXPECT_EQ(tipoTela, "VendaFrenteCaixa");
    // 10.00 over 40.00 gross gives 2.50 to the first line and 7.50 to the second, leaving 7.50 and
    // 22.50, a coupon of 30.00.
    EXPECT_EQ(form->Cupom.Texto(0, ccVlUni), "7,50");
    EXPECT_EQ(form->Cupom.Texto(1, ccVlUni), "22,50");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("30"));
    EXPECT_NE(form->lbTotalDoCupom->Caption().find("30,00"), std::string::npos) << form->lbTotalDoCupom->Caption();
    EXPECT_EQ(form->CupomFiscal->Texto(1, ccVlUni), "22,50") << "the list on the screen follows";
    EXPECT_TRUE(form->vDescModif);
    // The screen's reset forgets an accepted authorisation request.
    form->vFrmWebPedirAutorizacao = true;
    form->Inicializar(form.get(), false, false);
    EXPECT_FALSE(form->vFrmWebPedirAutorizacao);
    form->Close();
}

} // namespace uFrmEncomendasJux_DescItem_teste
