/*
 * Checks the sales order search in layers, from plain functions up to the modal screen. The first
 * tests need no database: percentages, count text, date check, colours and the built SQL text. The
 * fixture then seeds customers, orders, documents and items, and its helper runs the whole chain:
 * a filter becomes SQL plus parameters, the query fills a virtual table, and the order numbers are
 * read back in sequence. The last two tests drive the form itself through callbacks that run
 * inside ShowModal. Store, operator, current day and company profile are globals, so they are set
 * before a form is built and put back afterwards.
 */
#include "cadastros/ufrmPesquisaDePedidosDeVendas.h"
#include "core/bibliotecaDBGrid.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace ufrmPesquisaDePedidosDeVendas_teste {

using namespace cadastros;
using Lista = std::vector<std::string>;

// The company profile for one test.
struct Perfil {
    // The default initializer runs before the constructor body, so this holds the profile in force
    // before the test's own is set. The destructor puts it back even when an ASSERT leaves the
    // test early.
    std::string antes = estado::empresa.vEmpresaIni;
    explicit Perfil(const char* p) { estado::empresa.vEmpresaIni = p; }
    ~Perfil() { estado::empresa.vEmpresaIni = antes; }
};

TEST(PesquisaDePedidosDeVendas, MargensContagemEPeriodo)
{
    // The two percentages share the profit and differ in the divisor: (100 - 80) / 80 gives 25
    // over cost, (100 - 80) / 100 gives 20 over price.
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeVendas_Markup(100, 80), 25);
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeVendas_Margem(100, 80), 20);
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeVendas_Markup(100, 0), 0);   // no cost: no division
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeVendas_Margem(0, 80), 0);
    // A negative price counts like zero. Without that rule (-10 - 5) / -10 would show a margin of
    // 150 for a loss.
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeVendas_Margem(-10, 5), 0);
    // Zero gives an empty text and not "0 registros"; the screen test relies on this when a search
    // finds nothing.
    EXPECT_EQ(PesquisaDePedidosDeVendas_Contagem(0), "");
    EXPECT_EQ(PesquisaDePedidosDeVendas_Contagem(1), "1 registro");
    EXPECT_EQ(PesquisaDePedidosDeVendas_Contagem(12), "12 registros");

    // Just the two dates are set. The first expectation therefore also pins the defaults: the date
    // filter is on and the interval type is one that uses both ends. An empty result means the
    // filter is valid.
    TPesquisaDePedidosDeVendasFiltro f;
    f.Data1 = EncodeDate(2026, 3, 14);
    f.Data2 = EncodeDate(2026, 3, 1);
    EXPECT_EQ(PesquisaDePedidosDeVendas_Validar(f), "Data inicial maior que data final.");
    f.DataTipo = pdAPartirDe;
    EXPECT_EQ(PesquisaDePedidosDeVendas_Validar(f), "") << "the end date is not used";
    f.DataTipo = pdEntre;
    // The dates are still reversed here; with the date filter off they are not looked at.
    f.FiltroData = false;
    EXPECT_EQ(PesquisaDePedidosDeVendas_Validar(f), "");
}

TEST(PesquisaDePedidosDeVendas, CoresDoMarkupBaixo)
{
    // The background is compared only in rows that expect painting. The limit is 30 after rounding
    // to two decimals: 30.004 becomes 30.00 and is painted, 30.01 is not. A negative markup is
    // painted too. Of the two painted "QZV" rows, the focused one gets the special background and
    // the other stays white.
    const struct { const char* perfil; double markup; bool focada; bool pinta; TColor fundo; } casos[] = {
        {"QZV", 30.00, false, true, clWhite},
        {"QZV", 12.5, true, true, cPedidoMarkupBaixoFundo},
        {"QZV", 30.004, false, true, clWhite},  // shown as 30.00
        {"QZV", 30.01, false, false, clWhite},
        {"QW ", -5, false, true, clWhite},
        {"QW", 10, false, false, clWhite},      // the code has its blank
        {"WXK", 10, false, false, clWhite},
        {"", 10, false, false, clWhite},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + std::to_string(c.markup));
        Perfil perfil(c.perfil);
        // Both colours start afresh for each row because the function changes them by reference; a
        // colour left by the previous row would otherwise pass for a result.
        TColor fundo = clWhite, fonte = clBlack;
        EXPECT_EQ(PesquisaDePedidosDeVendas_Cores(c.markup, c.focada, fundo, fonte), c.pinta);
        if (c.pinta) {
            EXPECT_EQ(fonte, clRed);
            EXPECT_EQ(fundo, c.fundo);
        }
    }
}

TEST(PesquisaDePedidosDeVendas, TextosDigitadosSoComoParametros)
{
    TPesquisaDePedidosDeVendasFiltro f;
    f.Texto = "O'B%";
    f.Loja = "0'";
    f.NotaIni = "1";
    // One bad end drops the whole range. NotaIni holds a valid "1", yet the last expectation finds
    // no :NOTAINI in the SQL either.
    f.NotaFim = "9 or 1=1";  // no number: the range is left out
    core::TSqlParametros p;
    const std::string sql = MontarSqlPedidos(f, p);
    // Each piece would appear literally in the statement if typed text were joined into it. Their
    // absence shows that the values travel in the parameter list instead.
    for (const char* bruto : {"O'B", "0'", "1=1"})
        EXPECT_EQ(sql.find(bruto), std::string::npos) << bruto;
    EXPECT_EQ(sql.find(":NOTAINI"), std::string::npos);
}

// Sales orders with NF-e and NFC-e rows, a load with its driver, quotes, pre-sales and orders to confirm.
class PesquisaDePedidosDeVendasBanco : public ComOsMestres {
protected:
    // "CARLOS " has 7 characters and 43 more make exactly 50, the length the search box accepts.
    // Customer 000005 gets the same 50 plus "XYZ", so the two names differ only beyond what can be
    // typed.
    static inline const std::string nome50 = "CARLOS " + std::string(43, 'A');

    void SetUp() override
    {
        // The base class goes first because the inserts below go through mestre. The old store and
        // operator are kept before they are overwritten, for TearDown.
        ComOsMestres::SetUp();
        lojaAntes = shell::vCfg_LOJA;
        operadorAntes = estado::sessao.V_OPERADOR;
        shell::vCfg_LOJA = "01";
        // Fixes the current day, so the period the screen opens with can be compared with
        // constants: 1 February to 14 March.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        estado::sessao.V_OPERADOR = 5;
        // Customers 000002 and 000003 differ in a single character, "%" against "X". If "%" or "_"
        // worked as a wildcard, a search meant for one would bring both.
        for (const std::string& c : {std::string("'000001', 'ANA SILVA'"), std::string("'000002', 'BRUNO 50% LTDA'"),
                                     std::string("'000003', 'BRUNO 50X LTDA'"), "'000004', '" + nome50 + "'",
                                     "'000005', '" + nome50 + "XYZ'"})
            mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values (" + c + ", 'N')");
        mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND) values ('0009', 'MOTORISTA JOSE')");
        // Order 0100000001 reaches its driver in two steps: its CODCARG finds this load, and the
        // load's VENDEDOR finds the name in VEND01. The other orders carry no load and so show no
        // driver.
        mestre->Escrever("insert into CARG01 (CODCARG, VENDEDOR) values ('000001', '0009')");
        // PEDIDO, TIPO, DATA, LOJA, CODFORN, NF, BRUTO, DESCONTO, OBSP4, CODCARG
        for (const char* p : {
                 "'0100000001', '1', '2026-03-14', '01', '000001', null, 100, 0, null, '000001'",
                 "'0100000002', '8', '2026-03-10', '01', '000002', '000555', 100, 10, null, null",
                 "'0100000003', 'B', '2026-03-12', '01', '000001', null, 30, 0, null, null",
                 "'0100000004', 'J', '2026-03-12', '01', '000002', null, 40, 0, null, null",
                 "'0100000005', '7', '2026-03-12', '01', '000001', null, 50, 0, null, null",
                 "'0100000006', '7', '2026-03-12', '01', '000001', null, 60, 0, 'T5', null",
                 "'0200000007', '1', '2026-03-14', '02', '000003', null, 70, 0, null, null",
                 "'0100000008', '1', '2026-01-20', '01', '000004', null, 80, 0, null, null",
                 "'0100000009', '1', '2026-03-14', '01', '000005', null, 90, 0, null, null",
                 "'0100000010', '5', '2026-03-14', '01', '000001', null, 10, 0, null, null",
             })
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, NF, BRUTO, DESCONTO, "
                                         "OBSP4, CODCARG) values (") +
                             p + ")");
        // Model 55 is an NF-e and 65 an NFC-e. The first order gets one of each plus a cancelled
        // NF-e, whose number must neither be shown nor found. Order 0200000007 gets two NF-e,
        // which makes its number field a list.
        for (const char* n : {"'0100000001', '000000101', '55', null", "'0100000001', '000201', '65', null",
                              "'0100000001', '000000099', '55', 'CANCELADA'", "'0200000007', '000000301', '55', null",
                              "'0200000007', '000000302', '55', null"})
            mestre->Escrever(std::string("insert into NOTA01 (PEDIDO, NUMERO, MODELO, MOTIVO) values (") + n + ")");
        // PEDIDO, TIPO, CODPROD, QTDADE, PRECO, PCUSTO
        for (const char* m : {"'0100000001', '1', '00001', 1, 100, 80", "'0100000001', '5', '00002', 1, 10, 8",
                              "'0100000002', '1', '00001', 2, 50, 40", "'0100000002', 'W', '00003', 9, 9, 9"})
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, TIPO, CODPROD, QTDADE, PRECO, PCUSTO, LOJA, "
                                         "NUMERO) values (") +
                             m + ", '01', '001')");
    }
    void TearDown() override
    {
        // The form goes before the base class takes down what the test ran on.
        delete frmPesquisaDePedidosDeVendas;
        shell::vCfg_LOJA = lojaAntes;
        shell::vDataHoje = 0;
        estado::sessao.V_OPERADOR = operadorAntes;
        ComOsMestres::TearDown();
    }

    // The period matches the one the screen opens with. It leaves out order 0100000008, dated 20
    // January, which comes back only in cases that switch the date filter off.
    static TPesquisaDePedidosDeVendasFiltro Filtro()
    {
        TPesquisaDePedidosDeVendasFiltro f;
        f.Data1 = EncodeDate(2026, 2, 1);
        f.Data2 = EncodeDate(2026, 3, 14);
        return f;
    }
    // Runs a filter through the same steps each time and returns the order numbers in result
    // order, so comparing lists also checks the sorting. A caller that wants to look at other
    // fields passes its own table, which is set up again on each call and can be reused. Failures
    // use EXPECT because a fatal gtest assertion is not allowed in a function that returns a
    // value.
    Lista Pedidos(const TPesquisaDePedidosDeVendasFiltro& f, TVirtualTable* tabela = nullptr)
    {
        TIBCQuery q;
        TVirtualTable propria;
        TVirtualTable& t = tabela ? *tabela : propria;
        PesquisaDePedidosDeVendas_CriarTabela(t);
        core::TSqlParametros p;
        EXPECT_TRUE(PesquisaDePedidosDeVendas_Executar(q, MontarSqlPedidos(f, p), p, t));
        Lista r;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("PEDIDO").AsString());
        // The loop leaves the table at its end; this puts a caller's table back on a row.
        t.First();
        return r;
    }

    ModalTeste::Escopo modal;
    std::string lojaAntes;
    std::uint32_t operadorAntes = 0;
};

TEST_F(PesquisaDePedidosDeVendasBanco, Filtros)
{
    // Each case starts from a new default filter and states just its difference, so no case can
    // inherit a setting from another.
    auto com = [](auto muda) {
        TPesquisaDePedidosDeVendasFiltro f = Filtro();
        muda(f);
        return f;
    };
    using F = TPesquisaDePedidosDeVendasFiltro;
    // The first case is the baseline: five of the ten orders. Types 'B' and 'J' need their own
    // flags, type '5' stays out, 0100000008 is before the period, and 0100000006 differs from the
    // listed quote 0100000005 in amount and in its OBSP4 of 'T5'. Order 0100000002 has a ticket
    // number in NF but no NOTA01 row, so it counts as having no document. Text as long as
    // TamanhoMaximo is compared whole, shorter text as a beginning: 50 characters find one
    // customer, 49 find both. Note numbers match without their leading zeros, "201" against
    // '000201'.
    const struct { const char* caso; F filtro; Lista pedidos; } casos[] = {
        // By name, then NF-e (none first), NFC-e, ticket, date, order.
        {"sales, '8' and quotes of the period", Filtro(),
         {"0100000005", "0100000001", "0100000002", "0200000007", "0100000009"}},
        {"with pre-sales", com([](F& f) { f.TipoB = true; }),
         {"0100000003", "0100000005", "0100000001", "0100000002", "0200000007", "0100000009"}},
        {"with orders to confirm", com([](F& f) { f.TipoJ = true; }),
         {"0100000005", "0100000001", "0100000002", "0100000004", "0200000007", "0100000009"}},
        {"with a document only", com([](F& f) { f.NfSem = false; }), {"0100000001", "0200000007"}},
        {"without any document", com([](F& f) { f.NfCom = false; }), {"0100000005", "0100000002", "0100000009"}},
        {"one store", com([](F& f) { f.Loja = "02"; }), {"0200000007"}},
        {"name beginning", com([](F& f) { f.Texto = "BRUNO"; }), {"0100000002", "0200000007"}},
        {"'%' is a character", com([](F& f) { f.Texto = "BRUNO 50%"; }), {"0100000002"}},
        {"'_' is a character", com([](F& f) { f.Texto = "BRUNO 50_"; }), {}},
        {"a full name is compared whole", com([](F& f) { f.Texto = nome50; f.FiltroData = false; }),
         {"0100000008"}},
        {"a shorter name begins", com([](F& f) { f.Texto = nome50.substr(0, 49); f.FiltroData = false; }),
         {"0100000008", "0100000009"}},
        {"full order number", com([](F& f) { f.Chave = ppPedido; f.TamanhoMaximo = 10; f.Texto = "0100000001"; }),
         {"0100000001"}},
        {"order number beginning", com([](F& f) { f.Chave = ppPedido; f.TamanhoMaximo = 10; f.Texto = "02"; }),
         {"0200000007"}},
        {"blank text adds nothing", com([](F& f) { f.Texto = "   "; }),
         {"0100000005", "0100000001", "0100000002", "0200000007", "0100000009"}},
        {"on one day", com([](F& f) { f.DataTipo = pdIgualA; f.Data1 = EncodeDate(2026, 3, 12); }), {"0100000005"}},
        {"from a day on, the end date ignored",
         com([](F& f) { f.DataTipo = pdAPartirDe; f.Data1 = EncodeDate(2026, 3, 14); f.Data2 = 1; }),
         {"0100000001", "0200000007", "0100000009"}},
        {"no date filter", com([](F& f) { f.FiltroData = false; }),
         {"0100000005", "0100000001", "0100000002", "0200000007", "0100000008", "0100000009"}},
        {"NFC-e number in the range", com([](F& f) { f.NotaIni = "201"; f.NotaFim = "201"; }), {"0100000001"}},
        {"second NF-e of a list", com([](F& f) { f.NotaIni = "302"; f.NotaFim = "400"; }), {"0200000007"}},
        {"a cancelled number is no match", com([](F& f) { f.NotaIni = "99"; f.NotaFim = "99"; }), {}},
        {"one end of the range only", com([](F& f) { f.NotaIni = "201"; }),
         {"0100000005", "0100000001", "0100000002", "0200000007", "0100000009"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Pedidos(c.filtro), c.pedidos);
    }
}

TEST_F(PesquisaDePedidosDeVendasBanco, NotasMotoristaEMargens)
{
    TVirtualTable t;
    // The returned list is not needed here; the call is made to fill t.
    Pedidos(Filtro(), &t);
    // VALOR is BRUTO less DESCONTO, so order 0100000002 shows 100 - 10 = 90, while its percentages
    // come from the item lines: 2 x 50 sold at 2 x 40. The ticket column shows the NFC-e number
    // when there is one and otherwise the order's own NF. Several NF-e numbers are joined by a
    // comma without a blank.
    const struct {
        const char* pedido; const char* nfe; const char* nfce; const char* cupom; const char* motorista;
        double valor, markup, margem; const char* status;
    } casos[] = {
        // 100 - 10 sold at 80 - 8: the return counts against price and cost.
        {"0100000001", "000000101", "000201", "000201", "MOTORISTA JOSE", 100, 25, 20, "Venda"},
        {"0100000002", "", "", "000555", "", 90, 25, 20, ""},  // a sale of 100.00 at 80.00; the "W" line ignored
        {"0200000007", "000000301,000000302", "", "", "", 70, 0, 0, "Venda"},
        {"0100000005", "", "", "", "", 50, 0, 0, "Orçamento"},  // no items, no cost
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // A fatal check, since after a failed Locate the comparisons below would read some other
        // order's row.
        ASSERT_TRUE(t.Locate("PEDIDO", TValor(c.pedido), {}));
        EXPECT_EQ(t.FieldByName("LKNOTA01_NFENUMERO").AsString(), c.nfe);
        EXPECT_EQ(t.FieldByName("LKNOTA01_NFCENUMERO").AsString(), c.nfce);
        EXPECT_EQ(t.FieldByName("lkNota01_Cupom").AsString(), c.cupom);
        EXPECT_EQ(t.FieldByName("MOTORISTA").AsString(), c.motorista);
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), c.valor);
        EXPECT_DOUBLE_EQ(t.FieldByName("lkPercCusto").AsFloat(), c.markup);
        EXPECT_DOUBLE_EQ(t.FieldByName("lkPercLucro").AsFloat(), c.margem);
        EXPECT_EQ(t.FieldByName("lkStatus").AsString(), c.status);
    }
    ASSERT_TRUE(t.Locate("PEDIDO", TValor("0100000001"), {}));
    EXPECT_EQ(t.FieldByName("CODCARG").AsString(), "000001");
    // Item totals are net of the returned line: 100 - 10 = 90 in price and 80 - 8 = 72 in cost.
    // From them come (90 - 72) / 72 = 25 and (90 - 72) / 90 = 20.
    EXPECT_DOUBLE_EQ(t.FieldByName("LKMOVI01_PRECOTOTAL").AsFloat(), 90);
    EXPECT_DOUBLE_EQ(t.FieldByName("LKMOVI01_PCUSTOTOTAL").AsFloat(), 72);

    // In these profiles a returned line adds nothing to the cost.
    TPesquisaDePedidosDeVendasFiltro f = Filtro();
    // The return still lowers the price to 90 while the cost stays at 80, so the markup falls to
    // (90 - 80) / 80 = 12.5.
    f.SemCustoDevolucao = true;
    Pedidos(f, &t);
    ASSERT_TRUE(t.Locate("PEDIDO", TValor("0100000001"), {}));
    EXPECT_DOUBLE_EQ(t.FieldByName("LKMOVI01_PCUSTOTOTAL").AsFloat(), 80);
    EXPECT_DOUBLE_EQ(t.FieldByName("lkPercCusto").AsFloat(), 12.5);
}

TEST_F(PesquisaDePedidosDeVendasBanco, TelaFiltraEscolhe)
{
    Perfil perfil("QZV");
    // The parameter is on only while the form is being built. What the screen takes from it must
    // be taken at that moment, not when it is shown.
    shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = true;
    frmPesquisaDePedidosDeVendas = NovoForm<TfrmPesquisaDePedidosDeVendas>(nullptr);
    shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = false;
    // An option for one showing: it has to be set after the form is created and before ShowModal,
    // because closing the form clears it again.
    frmPesquisaDePedidosDeVendas->vTipoB = true;
    // Nothing in this body runs yet. It is called once ShowModal has opened the form, and it must
    // end by closing the form, or ShowModal would not return.
    ModalTeste::Registrar<TfrmPesquisaDePedidosDeVendas>([](TfrmPesquisaDePedidosDeVendas& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa de Pedidos - [Pedidos de Venda]");
        EXPECT_TRUE(core::DBGrid_ColunaVisivel(f.DBGrid1, "lkStatus"));
        EXPECT_EQ(f.RGLoja->ItemIndex(), 1);
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
        EXPECT_TRUE(f.RGLoja->Enabled());
        EXPECT_EQ(f.cbFiltroDataIntevaloTipo->Text(), "entre");
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 2, 1));
        EXPECT_EQ(f.Data2->Date(), EncodeDate(2026, 3, 14));
        EXPECT_TRUE(f.cbFiltroData->Checked() && f.cbFiltroNfCom->Checked() && f.cbFiltroNfSem->Checked());
        EXPECT_TRUE(f.pnlFiltroNfNumero->Visible());
        EXPECT_EQ(f.cbxOpcoes->Text(), "Cliente");
        EXPECT_EQ(f.Procura->MaxLength(), 50);
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "");

        f.cbFiltroDataIntevaloTipo->ItemIndex(pdAPartirDe);
        // Setting ItemIndex in code does not raise OnChange in the VCL, so the handler is called
        // by hand. The check boxes further down need no such call, because setting Checked raises
        // their click event.
        f.cbFiltroDataIntevaloTipo->OnChange(f.cbFiltroDataIntevaloTipo);
        EXPECT_FALSE(f.Data2->Visible());
        f.cbFiltroDataIntevaloTipo->ItemIndex(pdEntre);
        f.cbFiltroDataIntevaloTipo->OnChange(f.cbFiltroDataIntevaloTipo);
        EXPECT_TRUE(f.Data2->Visible());

        // Only "sem": the range is cleared and hidden.
        f.EdtNotaIni->Text("1");
        f.EdtNotaFim->Text("9");
        f.cbFiltroNfCom->Checked(false);
        EXPECT_FALSE(f.pnlFiltroNfNumero->Visible());
        EXPECT_EQ(f.EdtNotaIni->Text(), "");
        EXPECT_EQ(f.EdtNotaFim->Text(), "");
        f.cbFiltroNfSem->Checked(false);
        // With both document boxes off and the date filter off too, the panel has nothing left to
        // show and disappears. The next line but one brings the dates back for the searches that
        // follow.
        f.cbFiltroData->Checked(false);
        EXPECT_FALSE(f.pnlFiltroNf->Visible()) << "neither the dates nor the range";
        f.cbFiltroData->Checked(true);
        f.Procura->SetFocus();
        f.Procura->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(f.cbFiltroNfSem->Checked()) << "with neither box the search takes the orders without";
        // The four are 0100000002, 0100000003, 0100000005 and 0100000009. The type 'J' order stays
        // out, although the parameter was on while the form was built.
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "4 registros");  // store 01 without documents, pre-sale too
        EXPECT_NE(f.Memo1->Lines().Text().find("TblNota01T"), std::string::npos);
        // Needed for the later search by customer, whose expected rows include 0100000001, an
        // order with documents.
        f.cbFiltroNfCom->Checked(true);

        // One day after the end date. The check fails before the query is run: a message box
        // appears, the focus moves to the faulty date and the old count stays.
        f.Data1->Date(EncodeDate(2026, 3, 15));
        f.Procura->SetFocus();
        f.Procura->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(f.Data1->Focused());
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "4 registros") << "no search";
        // February has no 31st, so the text is no date at all. This raises the second of the two
        // message boxes counted at the end.
        f.Data1->Text("31/02/2026");
        f.Procura->SetFocus();
        f.Procura->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "4 registros") << "no day: no search";
        // A valid start again, or the searches below would stop at the date check.
        f.Data1->Date(EncodeDate(2026, 3, 1));

        // Nothing found is said, the text keeps the keyboard and the next key takes the notice away.
        for (const char* texto : {"' OR 1=1 --", "NINGUEM"}) {
            SCOPED_TRACE(texto);
            f.Procura->SetFocus();
            // The box is emptied directly, but the new text is typed key by key, since it is a key
            // press that takes the notice away.
            f.Procura->Text("");
            f.Procura->Digitar(texto);
            f.Procura->PressionarTecla(VK_RETURN);
            // The count becomes empty, which tells a search that found nothing from one that was
            // refused, where the old count stayed.
            EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "");
            EXPECT_TRUE(f.vMsgScreenDialogs->pnlMsgScreen->Visible());
            EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(),
                      "Não foi possível encontrar informações para essa consulta!");
            EXPECT_TRUE(f.Procura->Focused());
        }
        f.Procura->Text("");
        // Lower case on purpose: the customer is stored in capitals and is still found.
        f.Procura->Digitar("ana");
        EXPECT_FALSE(f.vMsgScreenDialogs->pnlMsgScreen->Visible());
        f.Procura->PressionarTecla(VK_RETURN);
        // The three are 0100000001, 0100000003 and 0100000005: store 01, from 1 March on, with the
        // type 'B' order let in by vTipoB.
        ASSERT_EQ(f.QPedi01.RecordCount(), 3);
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "3 registros");
        EXPECT_TRUE(f.DBGrid1->Focused());
        // Enter in the grid takes the row the cursor is on, so the cursor is moved to a known
        // order first.
        ASSERT_TRUE(f.QPedi01.Locate("PEDIDO", TValor("0100000001"), {}));
        f.DBGrid1->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(frmPesquisaDePedidosDeVendas->ShowModal(), mrOk);
    // The chosen order is read from the form's own table, which keeps its position after the form
    // closes.
    EXPECT_EQ(frmPesquisaDePedidosDeVendas->QPedi01PEDIDO().AsString(), "0100000001");
    EXPECT_FALSE(frmPesquisaDePedidosDeVendas->vTipoB) << "closing resets the options";
    const Lista caixas = gravador.Textos();
    // Just the two refused dates produced boxes. The notice for an empty result is a panel on the
    // screen and must not add to this list.
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_EQ(caixas[0], "Data inicial maior que data final.");
}

TEST_F(PesquisaDePedidosDeVendasBanco, LojaTravadaPeloDireito)
{
    // User 5 is the operator set in SetUp. In the previous test this row is missing and the store
    // choice is enabled; with it, both store controls are locked on the workstation's store.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    // Replaces the fixture's store before the form is built; TearDown restores the value from
    // before the test.
    shell::vCfg_LOJA = "02";
    frmPesquisaDePedidosDeVendas = NovoForm<TfrmPesquisaDePedidosDeVendas>(nullptr);
    ModalTeste::Registrar<TfrmPesquisaDePedidosDeVendas>([](TfrmPesquisaDePedidosDeVendas& f) {
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid1, "lkStatus"));
        EXPECT_EQ(f.ComboLOJA->Text(), "02");
        EXPECT_FALSE(f.RGLoja->Enabled());
        EXPECT_FALSE(f.ComboLOJA->Enabled());
        f.Procura->SetFocus();
        f.Procura->PressionarTecla(VK_RETURN);
        // Order 0200000007 is the one order of store 02, so a count of 1 shows that the locked
        // store really limits the search.
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "1 registro");
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(frmPesquisaDePedidosDeVendas->ShowModal(), mrCancel);
}

} // namespace ufrmPesquisaDePedidosDeVendas_teste
