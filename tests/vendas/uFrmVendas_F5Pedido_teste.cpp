/*
 * Exercises the choice of the earlier sale that a returned item belongs to, from the coupon
 * arithmetic and the query text up to the sales screen that opens the dialog. The first two tests
 * call plain functions without a fixture. The F5Pedido fixture fills the database with sales and
 * returns and opens the modal dialog through Abrir, while a registered hook plays the user. The
 * last fixture reaches the same dialog by keys and typed barcodes. A hook has to be registered
 * before the call that shows its dialog, and has to end it by a choice or a cancel. What a hook
 * reads is copied into locals, because the form is gone once the call returns.
 */
#include "TelaDeVendasDeTeste.h"
#include "cadastros/uBuscaEmpresa.h"
#include "shell/uParametros.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas_F5Pedido.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using namespace vendas;
using Lista = std::vector<std::string>;

// A coupon line of the product 00010 grade 001, as the item entry writes a return.
TCupomLinha Linha(const std::string& pedidoTroca, const char* qt, const std::string& lote = "")
{
    TCupomLinha l;
    // With sale V1 and lot 7 the code becomes 00010001:L=7:T=V1; with both empty it stays
    // 00010001. The same two values also go into IdLote and PedidoTroca below, so code and fields
    // agree.
    l.Codigo = "00010001" + (lote.empty() ? "" : ":L=" + lote) + (pedidoTroca.empty() ? "" : ":T=" + pedidoTroca);
    // The quantity is read from text with a decimal comma, as in "-0,5"; a negative one makes the
    // line a return.
    l.Qtdade = Currency::Ler(qt);
    l.Preco = Currency(10);
    l.IdLote = lote;
    l.PedidoTroca = pedidoTroca;
    return l;
}

TEST(FrmVendasF5Pedido_QtdadeDevolvidaNoCupom, SoLinhasNegativasDoPedidoProdutoGradeELote)
{
    TCupomFiscal c;
    c.Adicionar(Linha("V1", "-1"), 0);
    c.Adicionar(Linha("V1", "-0,5"), 0);
    c.Adicionar(Linha("V1", "2"), 0);        // a sale line counts nothing
    c.Adicionar(Linha("V2", "-1"), 0);       // another sale
    c.Adicionar(Linha("V1", "-1", "7"), 0);  // another lot
    // Linha builds product 00010 only, so the code is replaced afterwards to get another product
    // with the same sale. If the product were not compared, its 3 units would raise the first sum
    // below from 1.5 to 4.5.
    TCupomLinha outra = Linha("V1", "-3");
    outra.Codigo = "00011001:T=V1";
    c.Adicionar(outra, 0);
    // The two matching lines give 1 + 0.5 = 1.5, a positive result although the coupon holds them
    // as negatives. An empty lot means lines without a lot, not lines of whatever lot: the unit of
    // lot 7 stays out.
    EXPECT_DOUBLE_EQ(FrmVendasF5Pedido_QtdadeDevolvidaNoCupom(c, "00010", "001", "", "V1"), 1.5);
    EXPECT_DOUBLE_EQ(FrmVendasF5Pedido_QtdadeDevolvidaNoCupom(c, "00010", "001", "7", "V1"), 1);
    EXPECT_DOUBLE_EQ(FrmVendasF5Pedido_QtdadeDevolvidaNoCupom(c, "00010", "002", "", "V1"), 0);
}

TEST(FrmVendasF5Pedido_Sql, LoteSoComoNumeroLigado)
{
    TF5PedidoFiltro f;
    f.CodProd = "00010";
    f.Numero = "001";
    std::string sql;
    core::TSqlParametros p;
    // None of these texts is a number as a whole, so the function has to answer false. "7 or 1=1"
    // and "7)" begin with a digit, so a reading that stopped at the first odd character would
    // wrongly take them as 7.
    for (const char* lote : {"7 or 1=1", "7)", "x"}) {
        SCOPED_TRACE(lote);
        f.IdLote = lote;
        EXPECT_FALSE(FrmVendasF5Pedido_Sql(f, sql, p));
    }
    // Blanks around the number are accepted: " 7 " ends up bound as the integer 7.
    f.IdLote = " 7 ";
    ASSERT_TRUE(FrmVendasF5Pedido_Sql(f, sql, p));
    // The search covers the whole statement, so a digit 7 added to its text for another reason
    // would fail this check too.
    EXPECT_EQ(sql.find("7"), std::string::npos) << "no lot number is written into the statement";
    const auto lote = std::find_if(p.begin(), p.end(), [](const auto& v) { return v.first == "IDLOTE_m"; });
    // The test has to stop here when the parameter is absent, since the next line dereferences the
    // iterator.
    ASSERT_NE(lote, p.end());
    EXPECT_EQ(lote->second.AsInteger(), 7);
}

// Customers, a seller and the sales of product 00010 grade 001 in March 2026 (business date 14.03.2026).
class F5Pedido : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The date is fixed because the dialog's default period is worked out from it: for 14
        // March it starts on 1 February, which leaves out V5 of 20 January.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // An empty suffix keeps the numbers V1 to V6 as they stand. BancoDoEscritorioOuLocal fills
        // a second database with the suffix E, so the numbers tell which database answered.
        Povoar([this](const std::string& sql) { mestre->Escrever(sql); }, "");
    }
    void TearDown() override
    {
        // These settings are globals that outlive the test. The pointer may refer to a local
        // variable of BancoDoEscritorioOuLocal, which no longer exists at this point.
        shell::vCfg_TemEscritorio = false;
        shell::vConfigServerEscritorio = nullptr;
        ComOsMestres::TearDown();
    }

    // Sales V1 … V6 (with pSufixo in their numbers), an earlier return, an order being entered.
    static void Povoar(const std::function<void(const std::string&)>& e, const std::string& s)
    {
        // ANA has only a CPF and EMPRESA X only a CGC, so a search by document number can match
        // just one of them.
        e("insert into CLIE01 (CODCLIE, NOME, CPF, CGC, FRETEPORCONTA) values ('000001', 'ANA', '12345678909', null, 'D')");
        e("insert into CLIE01 (CODCLIE, NOME, CPF, CGC, FRETEPORCONTA) values ('000002', 'EMPRESA X', null, '12345678000195', 'D')");
        e("insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'BRUNO')");
        // Writes the header of a sale. The amounts are pasted in as SQL text, hence the decimal
        // point in this helper's callers. The observation holds the number without the suffix, for
        // instance OBS V6, which the observation filters search for.
        const auto venda = [&](const std::string& pedido, const char* data, const char* loja, const char* cliente,
                               const char* bruto, const char* desconto, const char* frete) {
            e("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO, FRETE, OBSP1) values ('" +
              pedido + s + "', '1', '" + data + "', '" + loja + "', '" + cliente + "', '0001', " + bruto + ", " +
              desconto + ", " + frete + ", 'OBS " + pedido + "')");
        };
        // The suffix is added here to troca but not to pedido, so callers append it to the latter
        // themselves. The values of lote and origem go in unquoted: pass null, a number, or text
        // that brings its own quotes.
        const auto item = [&](const std::string& pedido, const char* tipo, const char* qt, const char* preco,
                              const char* lote, const std::string& troca, const char* origem = "null") {
            e("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, IDLOTE, PEDIDOTROCA, "
              "PEDIDOORIGEM) values ('" + pedido + "', '01', '" + tipo + "', '00010', '001', " + qt + ", " + preco +
              ", " + lote + ", " + (troca.empty() ? std::string("null") : "'" + troca + s + "'") + ", " + origem + ")");
        };
        // 10 % off counting the freight: 4.00 discount and 6.00 freight over 100.00.
        venda("V1", "2026-03-02", "01", "000001", "100", "4", "6");
        // Three units at 20 make 60, not the 100 of the header. The 10 % therefore comes from the
        // header alone, (4 + 6) / 100, and turns 20.00 into 18.00.
        item("V1" + s, "1", "3", "20", "null", "");
        // Half a unit left of 1.5.
        venda("V2", "2026-03-03", "01", "000002", "50", "0", "0");
        item("V2" + s, "1", "1.5", "10", "null", "");
        // A gift line.
        venda("V3", "2026-03-04", "02", "000001", "0", "0", "0");
        item("V3" + s, "1", "1", "0", "null", "");
        // Nothing left: fully returned.
        venda("V4", "2026-03-05", "01", "000001", "30", "0", "0");
        item("V4" + s, "1", "1", "30", "null", "");
        // Before the default period (first day of February on).
        venda("V5", "2026-01-20", "01", "000001", "20", "0", "0");
        item("V5" + s, "1", "2", "20", "null", "");
        // The lots 7 and 8.
        venda("V6", "2026-03-06", "01", "000001", "40", "0", "0");
        // The same product and grade twice in one sale, at 15 and at 25: the price shows which lot
        // a listed row belongs to.
        item("V6" + s, "1", "1", "15", "7", "");
        item("V6" + s, "1", "1", "25", "8", "");
        // The earlier return order takes back one unit of V1 and the unit of V4.
        e("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR) values ('T1" + s +
          "', '5', '2026-03-10', '01', '000001', '0001')");
        item("T1" + s, "5", "1", "18", "null", "V1");
        item("T1" + s, "5", "1", "30", "null", "V4");
        // The order being entered already holds a return of V2: counted from the coupon, not from here.
        item("P9", "B", "1", "10", "null", "V2", "'T5'");
    }

    struct Visto {
        std::string legenda;
        Lista linhas;  // Pedido|QtdadeVend|QtdadeDev|QtdadeDisp|Preco
    };
    // Turns the dataset into one text per row so that a whole list can be compared at once. It
    // moves the cursor of the dataset it is given, which is the one the dialog chooses from.
    static Lista Linhas(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("Pedido").AsString() + "|" + ds.FieldByName("QtdadeVend").AsString() + "|" +
                        ds.FieldByName("QtdadeDev").AsString() + "|" + ds.FieldByName("QtdadeDisp").AsString() +
                        "|" + ds.FieldByName("Preco").AsString());
        // The loop ends past the last row, so the cursor is put back on the first one for whatever
        // the hook does next.
        ds.First();
        return r;
    }

    // The dialog as the item entry opens it, what the hook does with it, and the answer.
    bool Abrir(const TCupomFiscal& cupom, double qt, const std::function<void(TFrmVendas_F5Pedido&)>& acao,
               const std::string& lote = "", const std::string& pedido = "P9")
    {
        // The hook refers to acao without copying it. That holds because the dialog opens and
        // closes within the next call, before Abrir returns.
        ModalTeste::Registrar<TFrmVendas_F5Pedido>([&](TFrmVendas_F5Pedido& f) { acao(f); });
        // The default P9 is the order being entered, whose stored return of V2 must not count on
        // top of the coupon. The last two arguments receive the chosen sale and its net price.
        return FrmVendasF5Pedido_Abrir(nullptr, cupom, pedido, "00010", "001", lote, qt, devPedido, devPreco);
    }

    // Starting values that no sale could give, so a test can tell an untouched result from a
    // written one after a cancel.
    std::string devPedido = "antes";
    double devPreco = -1;
    ModalTeste::Escopo escopo;
};

TEST_F(F5Pedido, QuantidadesDevolvidasPrecoLiquidoEEscolha)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("V1", "-1"), 0);    // one unit of V1 already in this return
    cupom.Adicionar(Linha("V2", "-0,5"), 0);  // and the half left of V2 that the order being entered holds
    Lista linhas;
    std::string legenda;
    EXPECT_FALSE(Abrir(cupom, 2, [&](TFrmVendas_F5Pedido& f) {
        legenda = f.lblPnlCaption->Caption();
        linhas = Linhas(f.cdsMovi01);
        // The choice acts on the current row. Linhas has left the cursor on the first one, so the
        // wanted sale is located after the list is read.
        f.cdsMovi01.Locate("Pedido", TValor("V1"));
        f.DBGrid1->OnDblClick(f.DBGrid1);  // 2 asked, 1 left: refused, the dialog stays
        // A refused choice leaves the modal result empty and the dialog open, which is why the
        // hook still has to click cancel to end it.
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    EXPECT_EQ(legenda, "Pedido a ser devolvido");
    // V1: 3 sold, 1 on the earlier return and 1 on the coupon; 20.00 less 10 % (discount and freight) = 18.00.
    // V2: the order being entered counts from the coupon only, so 1 left; V3 the gift at one cent; V4 fully
    // returned and V5 before the period are not listed; V6 one row per lot.
    std::sort(linhas.begin(), linhas.end());  // the two lots of V6 tie in the order
    // V2 has 1.5 − 0.5 = 1 left. Were the unit stored under P9 counted as well, it would come to
    // 1.5 − 1.5 = 0 and the row would vanish from the list.
    EXPECT_EQ(linhas, (Lista{"V1|3|2|1|18", "V2|1,5|0,5|1|10", "V3|1|0|1|0,01", "V6|1|0|1|15", "V6|1|0|1|25"}));
    // Only the refusal raises a box. The size is asserted first because the next line reads
    // element 0.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "Não é possível selecionar esse pedido,\r\nnão possui quantidade disponível suficiente!");
    EXPECT_EQ(devPedido, "antes");  // cancelled: untouched
    EXPECT_EQ(devPreco, -1);
    // The global pointer to the dialog has to be null again after a cancel as well as after a
    // choice.
    EXPECT_EQ(FrmVendas_F5Pedido, nullptr);

    // One unit asked fits the one left. Enter on the grid has to choose just as the double click
    // does.
    EXPECT_TRUE(Abrir(cupom, 1, [](TFrmVendas_F5Pedido& f) {
        f.cdsMovi01.Locate("Pedido", TValor("V1"));
        f.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    }));
    EXPECT_EQ(devPedido, "V1");
    EXPECT_DOUBLE_EQ(devPreco, 18);
    EXPECT_EQ(FrmVendas_F5Pedido, nullptr);
}

TEST_F(F5Pedido, MeiaUnidadeRestanteEListadaEConferidaNaEscolha)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("V2", "-1"), 0);  // 1.5 sold, 1 back on this coupon: 0.5 left
    Lista linhas;
    // One unit is asked while 0.5 is left, so the double click is refused and the dialog is ended
    // by btnClose, which also has to give false.
    EXPECT_FALSE(Abrir(cupom, 1, [&](TFrmVendas_F5Pedido& f) {
        linhas = Linhas(f.cdsMovi01);
        f.cdsMovi01.Locate("Pedido", TValor("V2"));
        f.DBGrid1->OnDblClick(f.DBGrid1);
        ModalTeste::Clicar(*f.btnClose);
    }));
    // This list is not sorted by the test: index 1 relies on the dialog's own order, in which V2
    // comes right after V1.
    EXPECT_EQ(linhas[1], "V2|1,5|1|0,5|10");
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    // Asking exactly what is left, 0.5 of 0.5, has to pass. The comparison must neither round to
    // whole units nor demand more than the quantity asked.
    EXPECT_TRUE(Abrir(cupom, 0.5, [](TFrmVendas_F5Pedido& f) {
        f.cdsMovi01.Locate("Pedido", TValor("V2"));
        f.DBGrid1->OnDblClick(f.DBGrid1);
    }));
    EXPECT_EQ(devPedido, "V2");
    EXPECT_DOUBLE_EQ(devPreco, 10);
}

TEST_F(F5Pedido, FiltrosDoDialogo)
{
    const TCupomFiscal vazio;
    const struct {
        const char* caso;
        std::function<void(TFrmVendas_F5Pedido&)> filtro;
        Lista pedidos;
    } casos[] = {
        {"sem filtro de data: todas as datas",
         [](TFrmVendas_F5Pedido& f) {
             // Unticking the date filter hides its panel and lets in V5 of January, which heads
             // the list as the oldest sale.
             f.cbFiltroData->Checked(false);
             EXPECT_FALSE(f.pnlFiltroData->Visible());
         },
         {"V5", "V1", "V2", "V3", "V6", "V6"}},
        {"CPF/CNPJ vazio não acha nada", [](TFrmVendas_F5Pedido& f) { f.cbOpcoes->ItemIndex(f5CpfCnpj); }, {}},
        {"CPF de 11 dígitos",
         [](TFrmVendas_F5Pedido& f) {
             // One option serves both kinds of document. The 11 digits find ANA's sales; V4 is
             // hers too but has nothing left to return.
             f.cbOpcoes->ItemIndex(f5CpfCnpj);
             f.edPesquisa->Text("12345678909");
         },
         {"V1", "V3", "V6", "V6"}},
        {"CNPJ de 14 dígitos",
         [](TFrmVendas_F5Pedido& f) {
             f.cbOpcoes->ItemIndex(f5CpfCnpj);
             f.edPesquisa->Text("12345678000195");
         },
         {"V2"}},
        {"pedido", [](TFrmVendas_F5Pedido& f) { f.cbOpcoes->ItemIndex(f5Pedido); f.edPesquisa->Text("V3"); }, {"V3"}},
        {"nome começando por",
         [](TFrmVendas_F5Pedido& f) {
             // "EMP" begins the name EMPRESA X, the customer of V2 alone.
             f.cbOpcoes->ItemIndex(f5NomeCliente);
             f.edPesquisa->Text("EMP");
         },
         {"V2"}},
        {"observação no meio, aspas só como valor",
         [](TFrmVendas_F5Pedido& f) {
             // The quote has to be searched for as a character. No observation contains it, so the
             // list stays empty instead of the statement breaking.
             f.cbOpcoes->ItemIndex(f5Observacao);
             f.edPesquisa->Text("' V6");
         },
         {}},
        {"observação no meio",
         [](TFrmVendas_F5Pedido& f) {
             // "S V6" lies inside "OBS V6" and not at its start, so a search by beginning would
             // miss it.
             f.cbOpcoes->ItemIndex(f5Observacao);
             f.edPesquisa->Text("S V6");
         },
         {"V6", "V6"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Lista pedidos;
        Abrir(vazio, 1, [&](TFrmVendas_F5Pedido& f) {
            c.filtro(f);
            // The dialog has already searched once when it was shown. Only this click applies the
            // filter just set, so the rows must be read after it.
            ModalTeste::Clicar(*f.btnPesquisar);
            for (f.cdsMovi01.First(); !f.cdsMovi01.Eof(); f.cdsMovi01.Next())
                pedidos.push_back(f.cdsMovi01.FieldByName("Pedido").AsString());
            ModalTeste::Clicar(*f.btnCancelar);
        });
        EXPECT_EQ(pedidos, c.pedidos);
    }
    // The search by the dialog's own showing found rows; each empty one said so.
    for (const auto& caixa : gravador.Caixas())
        EXPECT_EQ(caixa.texto, "Não foi possível encontrar informações para esse filtro!");
    // The two boxes come from the blank CPF/CNPJ and from the observation with the quote. Boxes
    // add up over all the cases, so another empty case would raise this number.
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

TEST_F(F5Pedido, LoteDoItem)
{
    const TCupomFiscal vazio;
    const struct { const char* lote; Lista linhas; size_t caixas; } casos[] = {
        {"7", {"V6|1|0|1|15"}, 0},
        {"8", {"V6|1|0|1|25"}, 0},
        {"8 or 1=1", {}, 0},  // no lot number: nothing matches, the showing's search stays silent
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lote);
        Lista linhas;
        // No search button is pressed here: the rows come from the search made on showing, already
        // narrowed to the item's lot.
        Abrir(vazio, 1, [&](TFrmVendas_F5Pedido& f) {
            linhas = Linhas(f.cdsMovi01);
            ModalTeste::Clicar(*f.btnCancelar);
        }, c.lote);
        EXPECT_EQ(linhas, c.linhas);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(F5Pedido, LojasDaSelecaoDeLojas)
{
    mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('01', 'MATRIZ', 'S')");
    mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('02', 'FILIAL', 'S')");
    const TCupomFiscal vazio;
    Lista pedidos, lojas;
    std::string rotulo, condicao, estoque;
    // The store selection opens from inside the other dialog's hook, so its own hook has to be
    // waiting before Abrir is called.
    ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([](cadastros::TFrmBuscaEmpresas& b) {
        b.cdsForn01.Locate("CODLOJA", TValor("02"));
        // The double click marks the store and OK then confirms the marked ones.
        b.DBGrid1->OnDblClick(b.DBGrid1);
        ModalTeste::Clicar(*b.btnOk);
    });
    Abrir(vazio, 1, [&](TFrmVendas_F5Pedido& f) {
        ModalTeste::Clicar(*f.btnFiltroLoja);
        rotulo = f.LblLoja->Caption();
        condicao = f.lbllojas->Caption();
        estoque = f.lblestoque->Caption();
        // Label, condition, stock expression and list are copied now, because the clear button
        // clicked further down empties the filter.
        lojas = f.LojasFiltro();
        ModalTeste::Clicar(*f.btnPesquisar);
        for (f.cdsMovi01.First(); !f.cdsMovi01.Eof(); f.cdsMovi01.Next())
            pedidos.push_back(f.cdsMovi01.FieldByName("Pedido").AsString());
        ModalTeste::Clicar(*f.btnFiltroLojaApagar);
        EXPECT_TRUE(f.LojasFiltro().empty());
        EXPECT_EQ(f.LblLoja->Caption(), "");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(rotulo, "02 FILIAL");
    EXPECT_EQ(condicao, "LOJA = '02'");
    // The stock column takes the store code as a number, so "02" gives loja2, while the condition
    // above keeps the quoted two digits.
    EXPECT_EQ(estoque, "q.loja2");
    EXPECT_EQ(lojas, (Lista{"02"}));
    // V3 is the only sale made in store 02.
    EXPECT_EQ(pedidos, (Lista{"V3"}));
    EXPECT_EQ(cadastros::FrmBuscaEmpresas, nullptr);
}

TEST_F(F5Pedido, BancoDoEscritorioOuLocal)
{
    // The head office: a second database file with its own sales.
    const std::string pasta = Temporaria() + "/Escritorio";
    std::filesystem::create_directories(pasta);
    // The connection is closed first so that the file is not in use while it is copied.
    modelo->Conexao().Disconnect();
    // The copy is taken from modelo and not from mestre, so the second database has the tables
    // without V1 to V6, and Povoar can insert the same customer and seller codes there.
    std::filesystem::copy_file(modelo->Caminho(), pasta + "/MERVAN.GDB");
    Povoar([&](const std::string& sql) { Banco_Escrever(pasta + "/MERVAN.GDB", sql); }, "E");
    // A copy is altered instead of the shared configuration, which has to keep pointing at the
    // local database.
    shell::TConfigServer config = *shell::vConfigServer;
    config.Database = pasta;
    shell::vConfigServerEscritorio = &config;
    shell::vCfg_TemEscritorio = true;
    const TCupomFiscal vazio;
    const auto ver = [&](std::string& legenda, Lista& pedidos) {
        Abrir(vazio, 1, [&](TFrmVendas_F5Pedido& f) {
            legenda = f.lblPnlCaption->Caption();
            // Both calls pass the same list, so rows of the first opening would otherwise remain
            // in the second.
            pedidos.clear();
            for (f.cdsMovi01.First(); !f.cdsMovi01.Eof(); f.cdsMovi01.Next())
                pedidos.push_back(f.cdsMovi01.FieldByName("Pedido").AsString());
            EXPECT_FALSE(shell::DMMaster->IBServer_XuthEscritorio.Connected()) << "held only while a search runs";
            ModalTeste::Clicar(*f.btnCancelar);
        });
    };
    std::string legenda;
    Lista pedidos;
    ver(legenda, pedidos);
    EXPECT_EQ(legenda, "[Remoto] Pedido a ser devolvido");
    EXPECT_EQ(pedidos, (Lista{"V1E", "V2E", "V3E", "V6E", "V6E"}));

    // This folder is never created. The global points at config itself, so changing the field is
    // enough for the next opening to see it.
    config.Database = Temporaria() + "/SemBanco";
    ver(legenda, pedidos);
    EXPECT_EQ(legenda, "[Local] Pedido a ser devolvido");
    // Numbers without the E show that the rows came from the local database after the fallback.
    EXPECT_EQ(pedidos, (Lista{"V1", "V2", "V3", "V6", "V6"}));
    EXPECT_TRUE(gravador.Caixas().empty()) << "an unreachable head office is no error for the user";
}

// The sales screen asks for the earlier sale of a returned item while Venda_F5Pedido is on.
class TrocaNaTelaDeVendas : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The sale 0100 holds 10 units at 8, gross 80 with a discount of 8. That is 10 %, so a
        // unit goes back at 7.20 while the shelf price is 8.00.
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00002', 'FEIJAO', '1', 8, 0, 5)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 50, 50)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'ANA', 'D')",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'BRUNO')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO, FRETE) "
            "values ('0100', '1', '2026-03-10', '01', '000001', '0001', 80, 8, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('0100', '01', '1', '00002', '001', 10, 8)",
        });
        shell::vUsrGerente = "S";
        form->Show();
    }
};

TEST_F(TrocaNaTelaDeVendas, ItemDevolvidoLevaPedidoEPrecoDaVenda)
{
    // Off: a return never asks.
    Tecla(VK_F5);
    Digitar("7891000000021");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Texto(0, ccVlUni), "8,00");
    // Empties the coupon, so the line from the first part does not count in the checks that
    // follow.
    form->Inicializar(form.get(), false, false);

    shell::vPar_Venda_F5Pedido = true;
    double pedida = 0;
    ModalTeste::Registrar<TFrmVendas_F5Pedido>([&](TFrmVendas_F5Pedido& f) {
        pedida = f.cdsMovi01.FieldByName("QtdadeDisp").AsFloat();
        ModalTeste::Clicar(*f.btnCancelar);
    });
    // The order of the entry matters: 2* sets the quantity, F5 turns the next item into a return,
    // and the barcode then brings up the dialog.
    Digitar("2*", false);
    Tecla(VK_F5);
    Digitar("7891000000021");
    EXPECT_EQ(pedida, 10);
    EXPECT_TRUE(form->Cupom.Vazio()) << "given up: no line";
    EXPECT_EQ(form->edProduto->Text(), "");
    // Giving up also drops the quantity typed. Otherwise the 2 would carry over to the next item.
    EXPECT_EQ(form->Quantidade, Currency(1));

    ModalTeste::Registrar<TFrmVendas_F5Pedido>([](TFrmVendas_F5Pedido& f) {
        f.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    Digitar("2*", false);
    Tecla(VK_F5);
    Digitar("7891000000021");
    ASSERT_EQ(form->Cupom.Count(), 1);
    // Product 00002, grade 001 and the chosen sale are joined in one code, in the form that the
    // helper Linha imitates.
    EXPECT_EQ(form->Cupom.Texto(0, ccCodigo), "00002001:T=0100");
    EXPECT_EQ(form->Cupom.Texto(0, ccQt), "-2");
    EXPECT_EQ(form->Cupom.Texto(0, ccVlUni), "7,20");  // 8.00 less the sale's 10 %
    EXPECT_EQ(form->Cupom.Texto(0, ccPedidoTroca), "0100");

    // The next return of that sale sees the two units already on the coupon.
    double disponivel = 0;
    ModalTeste::Registrar<TFrmVendas_F5Pedido>([&](TFrmVendas_F5Pedido& f) {
        disponivel = f.cdsMovi01.FieldByName("QtdadeDisp").AsFloat();
        ModalTeste::Clicar(*f.btnCancelar);
    });
    Tecla(VK_F5);
    Digitar("7891000000021");
    // Ten sold less the two on the coupon leave 8, although nothing of this return has been
    // written to the database.
    EXPECT_EQ(disponivel, 8);
}

} // namespace
