/*
 * Checks the deletion of lines from an open sale, first through the rules class alone and then
 * through the dialog over a real sales screen. The rules work on their own copy of the list and,
 * for each line removed, bring the order's rows, the table of summed quantities, the recovery file
 * and the promotion prices into step. The caller's list and totals follow only when the copy is
 * handed back at closing. The fixtures set global store settings, so the mode of a test (pre-sale,
 * till or restaurant) must be chosen before the rules or the dialog are used.
 */
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "CupomEntradaDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaArquivoTexto.h"
#include "esquema/Esquema.h"
#include "estado/ConfiguracaoEstacao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "PedidoDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/PrincipalDosServicos.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace ufrmExcluirItemDoCupom_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// One line as a test writes it. Numbers are text with a decimal comma, read by M.
struct TLinhaDeTeste {
    const char* codigo;
    const char* qt;
    const char* preco;
    const char* venda = nullptr;  // the list price; the unit price when not given
};

// The screen's list and tables over a fresh database: store 01, business day 14.03.2026. Products 00001 to 00004;
// 00002 and 00003 belong to quantity promotion 7 (10 % from 3 units, 20 % from 5, valid in March 2026).
class ExclusaoDeItem : public ComOsMestres {
protected:
    static void SetUpTestSuite()
    {
        // The base class has to run first: the inserts below use the modelo that it provides.
        ComOsMestres::SetUpTestSuite();
        // The tier of 5 units is inserted before the tier of 3, so the order of the rows is not
        // the order of the tiers.
        for (const char* sql :
             {"insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA')",
              "insert into PROD01 (CODPROD, DESCR, PROMOID) values ('00002', 'LAPIS', 7)",
              "insert into PROD01 (CODPROD, DESCR, PROMOID) values ('00003', 'BORRACHA', 7)",
              "insert into PROD01 (CODPROD, DESCR) values ('00004', 'CADERNO')",
              "insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO) "
              "values (7, 'LEVE MAIS', '2026-03-01', '2026-03-31', '%')",
              "insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (7, 5, 20)",
              "insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (7, 3, 10)"})
            modelo->Conexao().ExecSQL(sql);
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Pre-sale mode is the default here, in which a deletion also writes to the order. Tests
        // of the plain till switch it off before they build the rules.
        shell::vLojaMod_frmEncomendas = true;
        shell::vPar_Venda_TipoComissao = 0;
        // Built after the base set-up and destroyed first in TearDown, while the tables it was
        // given are still alive.
        preVenda = std::make_unique<TFrmVendasPreVenda>(tabelas, qplaca);
        tela.CupomFiscal = &cupom;
        tela.Tabelas = &tabelas;
        tela.ArqAutoSave = tFilePreVenda;
        tela.TelaDeVendas = true;
        // The two callbacks stand in for the screen's labels and keep what they receive, so a test
        // can check both the values and the number of calls.
        tela.MostralbTotalDoCupom = [this](Currency q, Currency t) { mostrados.push_back({q, t}); };
        tela.PreeecheLabelTotalDescontoProd = [this](Currency d) { descProdMax = d; };
    }
    void TearDown() override
    {
        preVenda.reset();
        std::string nome;
        // The recovery file lies on disk outside the database, so it is removed by hand. Otherwise
        // the next test would start with this one's lines.
        ArqAutoSave_NomeArquivo(tFilePreVenda, nome);
        std::filesystem::remove(CaminhoReal(nome));
        ComOsMestres::TearDown();
    }

    // The lines of the caller's list, each also counted in cdsMovi01 as the item entry does.
    void Lista(const std::vector<TLinhaDeTeste>& linhas)
    {
        // Lines with the same product and grade share one row, whose quantity is their sum.
        // "00001001" with 3 and "00001001:T=0150000" with -1 make two list lines and one row
        // holding 2.
        for (const TLinhaDeTeste& x : linhas) {
            TCupomLinha l;
            l.Codigo = x.codigo;
            l.Descricao = "PRODUTO " + l.CodProd();
            l.Qtdade = M(x.qt);
            l.Preco = M(x.preco);
            l.Venda = M(x.venda ? x.venda : x.preco);
            l.Custo = M("1");
            cupom.Adicionar(l, 0);
            auto& m = tabelas.cdsMovi01;
            // Locate leaves the table on the row it finds and Append with Post on the new one, so
            // the Edit after this block reaches the right row either way.
            if (!m.Locate("CodProd;Numero", {TValor(l.CodProd()), TValor(l.Numero())})) {
                m.Append();
                m.FieldByName("CodProd").AsString(l.CodProd());
                m.FieldByName("Numero").AsString(l.Numero());
                m.FieldByName("PromoId").AsInteger(l.CodProd() == "00002" || l.CodProd() == "00003" ? 7 : 0);
                // A new row starts at 0 because the line's quantity is added below for new and
                // existing rows alike.
                m.FieldByName("Qtdade").AsFloat(0);
                m.FieldByName("lkProd01Venda").AsCurrency(l.Venda);
                m.FieldByName("lkProd01Promocao").AsCurrency(Currency());
                m.Post();
            }
            m.Edit();
            m.FieldByName("Qtdade").AsFloat(m.FieldByName("Qtdade").AsFloat() + l.Qtdade.ToDouble());
            m.Post();
        }
    }

    // An open pre-sale order with its discount, item rows (code+grade, quantity, price, origin) and installments.
    void Pedido(const std::string& pedido, const char* desconto,
                const std::vector<std::tuple<const char*, const char*, const char*, const char*>>& itens,
                const std::vector<std::pair<const char*, const char*>>& parcelas = {})
    {
        // These values go into the SQL text as they are, so they need a decimal point ("3.33"),
        // unlike those of Lista, which take a comma ("3,33").
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('" + pedido +
                         "', 'B', '01', 'A', " + desconto + ")");
        // The item code is split by position: "00001001" gives product 00001 and grade 001. An
        // empty origin is written as null, not as an empty text.
        for (const auto& [codigo, qt, preco, origem] : itens)
            mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PEDIDOORIGEM) "
                             "values ('" + pedido + "', '01', 'B', '" + std::string(codigo).substr(0, 5) + "', '" +
                             std::string(codigo).substr(5, 3) + "', " + qt + ", " + preco + ", " +
                             (*origem ? "'" + std::string(origem) + "'" : std::string("null")) + ")");
        for (const auto& [parcela, devido] : parcelas)
            mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('" + pedido + "', '" + parcela +
                             "', " + devido + ")");
    }

    std::unique_ptr<TExcluirItemDoCupomRegras> Regras(const std::string& pedido = "")
    {
        // The rules start from the list as cupom holds it at this moment. Lines have to be
        // prepared before the call, and a second call begins again with the lines the first one
        // deleted from its copy.
        auto r = std::make_unique<TExcluirItemDoCupomRegras>(tela, preVenda.get());
        // "1" stands for the open sale. With "B", the type of the orders screen, a deletion leaves
        // the order's rows alone.
        r->pTipoMov01 = "1";
        r->Pedido = pedido;
        return r;
    }

    static std::string Decimal2(const std::string& coluna) { return PedidoDeTeste_Decimal2(coluna); }
    // Committed rows only: what another till sees.
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    std::vector<std::string> Itens(const std::string& pedido) { return PedidoDeTeste_Itens(mestre->Arquivo(), pedido); }
    std::string Cabecalho(const std::string& pedido)
    {
        // Gives gross value, discount and amount due as one text, such as "20.00|0.00|20.00".
        return mestre->Ler("select cast(BRUTO as numeric(18,2)) || '|' || cast(DESCONTO as numeric(18,2)) || '|' || "
                           "cast(VL_FATU as numeric(18,2)) from PEDI01 where PEDIDO = '" + pedido + "'");
    }
    std::vector<std::string> Parcelas(const std::string& pedido)
    {
        return Linhas("select PARCELA, " + Decimal2("VL_DEVI") + " from RECE01 where PEDIDO = '" + pedido +
                      "' order by PARCELA");
    }
    static std::vector<std::string> Codigos(const TCupomFiscal& c)
    {
        std::vector<std::string> r;
        for (int i = 0; i < c.Count(); ++i)
            r.push_back(c.Texto(i, ccCodigo));
        return r;
    }
    std::vector<std::string> ArquivoDeRecuperacao()
    {
        std::string nome;
        ArqAutoSave_NomeArquivo(tFilePreVenda, nome);
        std::vector<std::string> r;
        // Cuts each line at its second bar, so "Movi01|Codigo:=00004001|..." keeps its kind and
        // first field only. A line with fewer than two bars stays whole, since the search then
        // finds nothing and substr takes everything.
        for (const std::string& l : core::ArquivoTexto_LerLinhas(nome))
            r.push_back(l.substr(0, l.find('|', l.find('|') + 1)));
        return r;
    }
    // The recovery file of the list as the item entry writes it.
    void ArquivoDaLista()
    {
        // The order matters: the file is started, then gets the order's line, then one line for
        // each item of the list. The tests compare the result in that sequence.
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFilePreVenda));
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFilePreVenda, "0100001", shell::vDataHoje));
        for (const TCupomLinha& l : cupom.Linhas()) {
            TArqAutoSaveMovi01 a;
            a.Codigo = l.Codigo;
            a.Qt = l.Qtdade.ToDouble();
            ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFilePreVenda, a));
        }
    }
    double QtdadeNaTabela(const std::string& codProd)
    {
        // Looks up grade 001 only, which is the grade of each product used here.
        return tabelas.cdsMovi01.Lookup("CodProd;Numero", {TValor(codProd), TValor("001")}, "Qtdade").AsFloat();
    }

    ModalTeste::Escopo modal;
    TFrmVendasTabelas tabelas;
    TQPlaca qplaca;
    std::unique_ptr<TFrmVendasPreVenda> preVenda;
    TCupomFiscal cupom;
    TExcluirItemDoCupomTela tela;
    std::vector<std::pair<Currency, Currency>> mostrados;
    // Starts at -1, a value the tests don't expect back, so that a callback that did not run shows
    // up.
    Currency descProdMax = M("-1");
};

// ---------------------------------------------------------------- the order in pre-sale mode

TEST_F(ExclusaoDeItem, PreVendaGravaAQuantidadeLiquidaQueSobra)
{
    // The list holds 3 x 10, a return of 1 x 10 and 1 x 5. What is left gives the header: without
    // the sale -10 + 5 = -5, without the return 30 + 5 = 35, and without the last product 30 - 10
    // = 20. A product whose net is negative is stored as a positive quantity with its origin
    // filled in.
    const struct {
        const char* nome;
        int linha;
        std::vector<std::string> itens;
        const char* cabecalho;
    } casos[] = {
        // Sold 3, taken back 1: the order holds the net 2. The sold line goes: the return is what is left.
        {"apaga a venda", 0, {"00001001|B|1.00|T5", "00004001|B|1.00|<null>"}, "-5.00|0.00|-5.00"},
        // The returned line goes: its quantity comes back to the net row, which stays.
        {"apaga a devolucao", 1, {"00001001|B|3.00|<null>", "00004001|B|1.00|<null>"}, "35.00|0.00|35.00"},
        // The only line of a product takes its row out; the other products stay as they were.
        {"apaga o unico", 2, {"00001001|B|2.00|<null>"}, "20.00|0.00|20.00"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case needs an order number of its own, because the rows of the cases before are
        // still in the same database.
        const std::string pedido = "010000" + std::to_string(++n);
        cupom.Limpar();
        // Lista adds to rows that already exist, so without this the quantities of the last case
        // would be counted again.
        tabelas.cdsMovi01.EmptyTable();
        Lista({{"00001001", "3", "10"}, {"00001001:T=0150000", "-1", "10"}, {"00004001", "1", "5"}});
        Pedido(pedido, "4", {{"00001001", "2", "10", ""}, {"00004001", "1", "5", ""}});
        auto r = Regras(pedido);
        ASSERT_TRUE(r->Excluir(c.linha));
        EXPECT_EQ(r->Lista.Count(), 2);
        EXPECT_EQ(Itens(pedido), c.itens);
        // The order's discount is cleared by the deletion.
        EXPECT_EQ(Cabecalho(pedido), c.cabecalho);
        // No row of type W may be left in the table once the deletion is done.
        EXPECT_TRUE(Linhas("select 1 from MOVI01 where TIPO = 'W'").empty());
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ExclusaoDeItem, ParcelasSeguemONovoTotal)
{
    // 2 x 50 + 20 = 120, less 10, is the 110 that the three installments add up to. Without the
    // second line and the discount 100 remains, and 100 / 3 leaves a cent over, which goes to the
    // first installment: 33.34 + 33.33 + 33.33.
    Lista({{"00001001", "2", "50"}, {"00004001", "1", "20"}});
    // The order had a discount of 10 over 120: after the deletion it is gone and 100 splits over three.
    Pedido("0200001", "10", {{"00001001", "2", "50", ""}, {"00004001", "1", "20", ""}},
           {{"1", "36.66"}, {"2", "36.67"}, {"3", "36.67"}});
    ASSERT_TRUE(Regras("0200001")->Excluir(1));
    EXPECT_EQ(Cabecalho("0200001"), "100.00|0.00|100.00");
    EXPECT_EQ(Parcelas("0200001"), std::vector<std::string>({"1|33.34", "2|33.33", "3|33.33"}));

    // Installments that already add up to the new total are left as they are.
    cupom.Limpar();
    tabelas.cdsMovi01.EmptyTable();
    Lista({{"00001001", "2", "50"}, {"00004001", "1", "20"}});
    // The installments 60 and 40 don't match the 120 of the order but do match the 100 left after
    // the deletion. A new split would give 50 and 50, so finding 60 and 40 shows that none was
    // made.
    Pedido("0200002", "0", {{"00001001", "2", "50", ""}, {"00004001", "1", "20", ""}}, {{"1", "60"}, {"2", "40"}});
    ASSERT_TRUE(Regras("0200002")->Excluir(1));
    EXPECT_EQ(Parcelas("0200002"), std::vector<std::string>({"1|60.00", "2|40.00"}));
}

TEST_F(ExclusaoDeItem, SemPedidoOuPelaTelaDeEncomendasNadaEGravado)
{
    Lista({{"00001001", "2", "10"}});
    Pedido("0300001", "0", {{"00001001", "2", "10", ""}});
    // No order number: nothing is written, the line still goes.
    auto r = Regras("");
    ASSERT_TRUE(r->Excluir(0));
    EXPECT_TRUE(r->Lista.Vazio());
    // The orders screen's rows ("B") are not the open sale's.
    r = Regras("0300001");
    r->pTipoMov01 = "B";
    ASSERT_TRUE(r->Excluir(0));
    // The row still has its quantity of 2 after both deletions: the first had no order number and
    // the second had the wrong type.
    EXPECT_EQ(Itens("0300001"), std::vector<std::string>({"00001001|B|2.00|<null>"}));
    EXPECT_TRUE(Linhas("select 1 from MOVI01 where PEDIDO = ''").empty());
}

// ---------------------------------------------------------------- kits

TEST_F(ExclusaoDeItem, KitSaiInteiroComTodasAsSuasLinhas)
{
    shell::vLojaMod_frmEncomendas = false;
    Lista({{"00001001k00009001;001", "1", "3,33"},
           {"00004001", "1", "5"},
           {"00002001k00009001;001", "1", "3,33"},
           {"00003001k00009001;002", "1", "3,34"},   // the same kit entered a second time
           {"00003001K00009001;001", "1", "3,34"}}); // upper case "K", same kit key
    // The file must exist before the deletion, which takes lines out of it by itself.
    ArquivoDaLista();
    auto r = Regras();
    ASSERT_TRUE(r->Excluir(2));
    EXPECT_EQ(Codigos(r->Lista), std::vector<std::string>({"00004001", "00003001k00009001;002",
                                                           "00003001K00009001;001"}));
    // The recovery file lost exactly the removed lines.
    EXPECT_EQ(ArquivoDeRecuperacao(),
              std::vector<std::string>({"Ini|Data:=14/03/2026", "Pedi01|Pedido:=0100001", "Movi01|Codigo:=00004001",
                                        "Movi01|Codigo:=00003001k00009001;002",
                                        "Movi01|Codigo:=00003001K00009001;001"}));
    EXPECT_EQ(QtdadeNaTabela("00001"), 0.0);
    // The two remaining lines of product 00003 hold 1 unit each, so its sum stays at 2.
    EXPECT_EQ(QtdadeNaTabela("00003"), 2.0);
    // A line that is no kit component goes alone.
    ASSERT_TRUE(r->Excluir(0));
    EXPECT_EQ(r->Lista.Count(), 2);
}

TEST_F(ExclusaoDeItem, KitNaPreVendaTiraAsLinhasDeCadaComponente)
{
    Lista({{"00001001k00009001;001", "1", "3,33"}, {"00004001", "2", "5"}, {"00002001k00009001;001", "1", "3,33"}});
    Pedido("0400001", "0", {{"00001001", "1", "3.33", ""}, {"00002001", "1", "3.33", ""}, {"00004001", "2", "5", ""}});
    // The order's rows know nothing of the kit: each component has a row of its own, and each is
    // removed. The 2 x 5 of the other product make the new total of 10.
    ASSERT_TRUE(Regras("0400001")->Excluir(0));
    EXPECT_EQ(Itens("0400001"), std::vector<std::string>({"00004001|B|2.00|<null>"}));
    EXPECT_EQ(Cabecalho("0400001"), "10.00|0.00|10.00");
}

// ---------------------------------------------------------------- failures

TEST_F(ExclusaoDeItem, FalhaNoBancoDeixaListaEArquivoComoEstavam)
{
    Lista({{"00001001k00009001;001", "1", "3,33"}, {"00004001", "2", "5"}, {"00002001k00009001;001", "1", "3,33"}});
    Pedido("0500001", "0", {{"00001001", "1", "3.33", ""}, {"00002001", "1", "3.33", ""}, {"00004001", "2", "5", ""}});
    ArquivoDaLista();
    // Kept from before the deletion, to be compared with what the failure leaves behind.
    const auto arquivo = ArquivoDeRecuperacao();
    // A second till changes the first component's row and has not committed yet.
    TIBCConnection caixa2;
    esquema::Banco_Conectar(caixa2, mestre->Arquivo(), {});
    // This transaction stays open during the deletion. Its uncommitted change holds the row of
    // product 00001, so the write from the rules' side clashes with it.
    TIBCTransaction tr2(caixa2);
    TIBCQuery q2(tr2);
    q2.SQL("update MOVI01 set QTDADE = 4 where PEDIDO = '0500001' and CODPROD = '00001'");
    q2.ExecSQL();

    auto r = Regras("0500001");
    // The walk starts at the last line: the second component goes, the first one's write fails.
    EXPECT_THROW(r->Excluir(0), EPreVendaGravar);
    // Undone before the rows are read, so that the quantity of 4 disappears and product 00001 is
    // back at its stored 1.
    tr2.Rollback();
    caixa2.Disconnect();
    // The walk goes one line at a time and does not undo what is finished. Product 00002 is gone
    // from the list, file, table and order alike, while 00001 is still in all four, so they agree
    // with each other after the error.
    EXPECT_EQ(Codigos(r->Lista), std::vector<std::string>({"00001001k00009001;001", "00004001"}));
    std::vector<std::string> esperado = arquivo;
    // The second component was the last line written to the file, so dropping the last entry gives
    // the expected content.
    esperado.pop_back();
    EXPECT_EQ(ArquivoDeRecuperacao(), esperado);
    EXPECT_EQ(QtdadeNaTabela("00001"), 1.0);
    EXPECT_EQ(QtdadeNaTabela("00002"), 0.0);
    EXPECT_EQ(Itens("0500001"), std::vector<std::string>({"00001001|B|1.00|<null>", "00004001|B|2.00|<null>"}));
}

TEST_F(ExclusaoDeItem, PassoRecusadoParaOPercursoDoKit)
{
    // The product's row keeps the values of its other line, whose lot the item writer refuses.
    Lista({{"00001001k00009001;001", "1", "3,33"}, {"00002001k00009001;001", "1", "3,33"}, {"00002001", "1", "3"}});
    // Set on cupom before the rules are built, so their copy of the list has the lot as well.
    cupom.Linha(2).IdLote = "L7";
    Pedido("0600001", "0", {{"00001001", "1", "3.33", ""}, {"00002001", "2", "3", ""}});
    auto r = Regras("0600001");
    EXPECT_FALSE(r->Excluir(0));
    EXPECT_EQ(r->Lista.Count(), 3);
    EXPECT_EQ(Itens("0600001"), std::vector<std::string>({"00001001|B|1.00|<null>", "00002001|B|2.00|<null>"}));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
}

// ---------------------------------------------------------------- promotions

TEST_F(ExclusaoDeItem, PromocaoPorQuantidadeReprecificaAsLinhasEORegistroDoPedido)
{
    // Units of both products count towards the same campaign: 3 + 2 + 1 = 6, which is past the
    // tier of 5. That is why the normal lines stand at 8, the list price of 10 less 20 %.
    Lista({{"00002001", "3", "8", "10"}, {"00003001", "2", "8", "10"}, {"00003001:T=0150000", "1", "7", "10"}});
    cupom.Linha(2).DescItemSN = "S";  // a manual item discount keeps its price
    auto& tmp = tabelas.CdsProd01PromoTmp;
    // The campaign's running count is entered by hand because Lista fills only the list and
    // cdsMovi01. It must match the 6 units above, since the deletion subtracts from it.
    tmp.Append();
    tmp.FieldByName("Id").AsInteger(7);
    tmp.FieldByName("Qtdade").AsFloat(6);
    tmp.FieldByName("DescPerc").AsCurrency(M("20"));
    tmp.FieldByName("Tipo").AsString("%");
    tmp.Post();
    Pedido("0700001", "0", {{"00002001", "3", "8", ""}, {"00003001", "3", "8", ""}});

    auto r = Regras("0700001");
    ASSERT_TRUE(r->Excluir(1));  // 6 - 2 = 4 units: the 3-unit tier, 10 %
    EXPECT_EQ(tmp.FieldByName("Qtdade").AsFloat(), 4.0);
    EXPECT_EQ(tmp.FieldByName("DescPerc").AsCurrency(), M("10"));
    // 10 less 10 % is 9, and 3 units make 27. The line is repriced from its list price, not from
    // the 8 it had before.
    EXPECT_EQ(r->Lista.Texto(0, ccVlUni), "9,00");
    EXPECT_EQ(r->Lista.Texto(0, ccVlTotal), "27,00");
    EXPECT_EQ(r->Lista.Texto(0, ccDescontoTipo), "C");
    // The line with the manual discount moved from index 2 to 1 and kept its 7.
    EXPECT_EQ(r->Lista.Texto(1, ccVlUni), "7,00");
    // The campaign's rows of the order carry the tier reached and the campaign's dates.
    EXPECT_EQ(Linhas("select CODPROD, DESCONTOTIPO, PROMOINI, PROMOFIM from MOVI01 where PEDIDO = '0700001' "
                     "order by CODPROD"),
              std::vector<std::string>({"00002|C:7;3|01/03/2026|31/03/2026", "00003|C:7;3|01/03/2026|31/03/2026"}));
    // The promotion was read once into the screen's caches.
    EXPECT_EQ(tabelas.cdsProd01_Promo.RecordCount(), 1);
    EXPECT_EQ(tabelas.cdsProd01_PromoDesc.RecordCount(), 2);

    ASSERT_TRUE(r->Excluir(0));  // 1 unit left: no tier, back to the list price
    EXPECT_EQ(tmp.FieldByName("DescPerc").AsCurrency(), Currency());
    // With no tier reached, the campaign's mark and dates are cleared to null, not left from the
    // last tier.
    EXPECT_EQ(Linhas("select DESCONTOTIPO, PROMOINI from MOVI01 where PEDIDO = '0700001'"),
              std::vector<std::string>({"<null>|<null>"}));
}

TEST_F(ExclusaoDeItem, PromocaoDePrecoFixoEForaDaValidade)
{
    shell::vLojaMod_frmEncomendas = false;
    Lista({{"00002001", "3", "8", "10"}, {"00003001", "3", "8", "10"}});
    auto& tmp = tabelas.CdsProd01PromoTmp;
    tmp.Append();
    tmp.FieldByName("Id").AsInteger(7);
    tmp.FieldByName("Qtdade").AsFloat(6);
    tmp.FieldByName("Tipo").AsString("$");
    tmp.Post();
    auto r = Regras();
    // "$": the tier's figure is the unit price itself.
    ASSERT_TRUE(r->Excluir(1));
    EXPECT_EQ(r->Lista.Texto(0, ccVlUni), "10,00");
    // 5 units reach the second tier exactly, so a tier's limit is included. 2 units are below the
    // first and give 0, as do a campaign number of -1 and one that does not exist.
    EXPECT_EQ(r->PromoDescPorQtde(7, 5), M("20"));
    EXPECT_EQ(r->PromoDescPorQtde(7, 2), Currency());
    EXPECT_EQ(r->PromoDescPorQtde(-1, 5), Currency());
    EXPECT_EQ(r->PromoDescPorQtde(99, 5), Currency());  // no such promotion
    // One day after the campaign's last day the same question gives 0, though its tiers have been
    // read before.
    shell::vDataHoje = EncodeDate(2026, 4, 1);
    EXPECT_EQ(r->PromoDescPorQtde(7, 5), Currency());
    // Outside pre-sale the kind letter goes.
    EXPECT_EQ(r->Lista.Texto(0, ccDescontoTipo), "");
}

TEST_F(ExclusaoDeItem, CampanhaDaLojaNosItensEmPromocao)
{
    shell::vLojaMod_frmEncomendas = false;
    // The entry at 1 belongs to store 1 and names the campaign as text. The blanks around the 9
    // must not keep it from being found.
    shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1) = " 9 ";
    Lista({{"00001001", "3", "9", "12"}, {"00004001", "2", "8", "12"}});
    for (const char* item : {"00001", "00004"}) {
        ASSERT_TRUE(tabelas.cdsMovi01.Locate("CodProd", TValor(item)));
        tabelas.cdsMovi01.Edit();
        // A promotional price in this column makes the item count for the store's campaign. It is
        // also the base of the discount, instead of the list price of 12.
        tabelas.cdsMovi01.FieldByName("lkProd01Promocao").AsCurrency(M("10"));
        tabelas.cdsMovi01.Post();
    }
    auto& faixas = tabelas.cdsFrenteDeCaixaDescCampEmPromDesc;
    for (auto [id, qt, perc] : {std::tuple{9, 3, "10"}, {9, 5, "20"}, {8, 1, "50"}}) {
        faixas.Append();
        faixas.FieldByName("PromoId").AsInteger(id);
        faixas.FieldByName("Qtdade").AsInteger(qt);
        faixas.FieldByName("DescPerc").AsCurrency(M(perc));
        faixas.Post();
    }
    // Hides the tiers of campaign 9 on purpose. The calculation has to see them all the same and
    // then put back both the filter and its switch.
    faixas.Filter("PromoId = 8");
    faixas.Filtered(true);

    auto r = Regras();
    // The list and the table are changed together, as both hold the quantity. The table's row
    // follows a few lines below.
    r->Lista.Linha(0).Qtdade = M("4");  // 4 + 2 promotional units
    ASSERT_TRUE(tabelas.cdsMovi01.Locate("CodProd", TValor("00001")));
    tabelas.cdsMovi01.Edit();
    tabelas.cdsMovi01.FieldByName("Qtdade").AsFloat(4);
    tabelas.cdsMovi01.Post();
    ASSERT_TRUE(r->Excluir(1));  // 4 left: the 3-unit tier
    // The tier of 3 takes 10 % off the promotional price of 10, so 4 units at 9 make 36.
    EXPECT_EQ(r->Lista.Texto(0, ccVlUni), "9,00");
    EXPECT_EQ(r->Lista.Texto(0, ccVlTotal), "36,00");
    EXPECT_EQ(faixas.Filter(), "PromoId = 8");  // the table's own filter comes back
    EXPECT_TRUE(faixas.Filtered());

    // Below the first tier the line goes back to the promotional price, not keeping a tier it lost.
    r->Lista.Linha(0).Qtdade = M("2");
    // Called directly, without a deletion. The first argument is the change in quantity, from 4
    // down to 2.
    r->AtualizarPromocoes(M("-2"), "001", "00001", "");
    EXPECT_EQ(r->Lista.Texto(0, ccVlUni), "10,00");

    // Only on the sales screen's list.
    tela.TelaDeVendas = false;
    auto outra = Regras();
    outra->Lista.DefinirTexto(0, ccVlUni, "11");
    // The result is true although nothing was recalculated: not being the sales screen is no
    // failure, and the price typed in stays.
    EXPECT_TRUE(outra->RecalcularDescCampEmProm(0));
    EXPECT_EQ(outra->Lista.Texto(0, ccVlUni), "11,00");
}

// ---------------------------------------------------------------- closing

TEST_F(ExclusaoDeItem, FecharDevolveAListaComOsTotaisPeloTipoDeTela)
{
    shell::vLojaMod_frmEncomendas = false;
    // The kind of screen decides the reference price that each line is compared with: the list
    // price for sales and quotes, the cost for a reservation, none for a rental. Lines that differ
    // from it count as promotional.
    const struct {
        const char* tela;
        const char* normal;  // TotalDoCupomNormal
        const char* soPromocao;
    } casos[] = {
        {"VendaFrenteCaixa", "40", "20"},  // list prices 12 x 2 + 8 x 2; the line at 10 is the promotional one
        {"Orcamento", "40", "20"},
        {"LocacaoReserva", "4", "36"},     // the cost column, 1 x 4: both lines differ from it
        {"LocacaoLocacao", "0", "0"},      // no reference price: the partial totals stay 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        cupom.Limpar();
        Lista({{"00001001", "2", "10", "12"}, {"00004001", "2", "8", "8"}});
        // Only one line has a largest discount, so the sum of that column over the list is 1,5.
        cupom.Linha(0).DescProdMax = M("1,5");
        mostrados.clear();
        auto r = Regras();
        r->Devolver(c.tela);  // closing without a deletion still hands the list back
        EXPECT_EQ(cupom.Count(), 2);
        // The total doesn't depend on the kind of screen: 2 x 10 + 2 x 8 = 36 in each case.
        EXPECT_EQ(cupom.Totais.TotalDoCupom, M("36"));
        EXPECT_EQ(cupom.Totais.TotalDaQuantidade, M("4"));
        EXPECT_EQ(cupom.Totais.TotalDoCupomNormal, M(c.normal));
        EXPECT_EQ(cupom.Totais.TotalDoCupomSoPromocao, M(c.soPromocao));
        EXPECT_EQ(cupom.Totais.TotalDoDescPorPromo, cupom.Totais.TotalDoCupomNormal - cupom.Totais.TotalDoCupomPromocao);
        EXPECT_EQ(cupom.Totais.TotalDoDescProdMax, M("1,5"));
        // The totals are shown once for each return of the list, quantity first and value second.
        ASSERT_EQ(mostrados.size(), 1u);
        EXPECT_EQ(mostrados[0], std::make_pair(M("4"), M("36")));
        EXPECT_EQ(descProdMax, M("1,5"));
    }
}

// ---------------------------------------------------------------- the dialog over the sales screen

class DialogoDeExclusao : public ExclusaoDeItem {
protected:
    void SetUp() override
    {
        ExclusaoDeItem::SetUp();
        // Operator 5 is the one who gets the right to delete in the insert below. Tests about
        // missing rights change that row.
        servicos.V_OPERADOR = 5;
        shell::vLojaMod_frmEncomendas = false;
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (5, 'frmVendas', 'S', 'S')");
        // Replaces the step that creates the closing part with one that just reports success.
        VendasFechamento().Criar = [](bool) { return true; };
        form.reset(NovoForm<TfrmVendas>(nullptr));
        // The global has to point to the screen before it is shown and before the dialog opens
        // over it.
        frmVendas = form.get();
        form->Show();
    }
    void TearDown() override
    {
        // The screen is closed properly before it is destroyed. Its recovery file is another one
        // than the base fixture removes, so it gets its own clean-up.
        TelaDeVendas_FecharNoFim(*form);
        form.reset();
        std::string nome;
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        std::filesystem::remove(CaminhoReal(nome));
        ExclusaoDeItem::TearDown();
    }

    void Adicionar(const std::string& codigo, const char* qt, const char* preco)
    {
        // Goes through the screen's own item entry, so the list, the totals and the recovery file
        // are filled as in a real sale. The price is passed twice, so the item is at list price.
        auto e = CupomEntradaDeTeste(codigo, "PRODUTO " + codigo.substr(0, 5), "UN", M(qt), M(preco), M(preco));
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }

    // What the cashier does in the dialog, then the dialog closed with Esc.
    void NoDialogo(std::function<void(TfrmExcluirItemDoCupom&)> acao)
    {
        // Only registers what happens when the dialog appears, so it has to come before the click
        // that opens it. Without the Esc at the end the modal dialog would not be left.
        ModalTeste::Registrar<TfrmExcluirItemDoCupom>([acao](TfrmExcluirItemDoCupom& f) {
            acao(f);
            Char esc = VK_ESCAPE;
            f.FormKeyPress(&f, esc);
        });
    }

    PrincipalDosServicos servicos;
    std::unique_ptr<TfrmVendas> form;
};

TEST_F(DialogoDeExclusao, CaixaApagaUmaLinhaEATelaSegueALista)
{
    Adicionar("00001001", "2", "10");
    Adicionar("00004001", "1", "5");
    gravador.Responder(core::tmbSim);
    std::string legenda, pedido;
    // Starts at -2 because -1 is what a list reports when no line is selected. The dialog is
    // expected to open with the first line selected.
    int selecionada = -2;
    NoDialogo([&](TfrmExcluirItemDoCupom& f) {
        legenda = f.Caption();
        selecionada = f.ItensDoCupom->ItemIndex();
        EXPECT_EQ(f.ItensDoCupom->ItemsCount(), 2);
        EXPECT_EQ(f.ItensDoCupom->Columns()[ccQt]->Caption(), "Qtde");
        f.ItensDoCupom->ItemIndex(1);
        // Deletes with the Delete key; the other tests use the button, and both ask the same
        // question.
        Word tecla = VK_DELETE;
        f.ItensDoCupomKeyDown(f.ItensDoCupom, tecla, {});
        EXPECT_EQ(f.ItensDoCupom->ItemsCount(), 1);
        // The screen's list follows only when the dialog closes.
        EXPECT_EQ(form->Cupom.Count(), 2);
    });
    ModalTeste::Clicar(*form->TbExcluir);
    EXPECT_EQ(legenda, "Excuir item do cupom");
    EXPECT_EQ(selecionada, 0);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>({"Deseja excluir esse item do cupom?"}));
    EXPECT_EQ(gravador.Caixas()[0].largura, 300);
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->CupomFiscal->ItemsCount(), 1);
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("20"));
    EXPECT_NE(form->lbTotalDoCupom->Caption().find("20,00"), std::string::npos);
    // The global pointer is empty again once the dialog is gone, so no code can reach a closed
    // form through it.
    EXPECT_EQ(frmExcluirItemDoCupom, nullptr);
    // The screen's recovery file lost the line too.
    std::string nome;
    ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
    const auto linhas = core::ArquivoTexto_LerLinhas(nome);
    // Two lines stand before the items, so three lines mean that one item is left. It is compared
    // up to the bar after its code, since more fields follow.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[2].rfind("Movi01|Codigo:=00001001|", 0), 0u);
}

TEST_F(DialogoDeExclusao, RespostaNaoOuValeResgatadoNaoApagam)
{
    Adicionar("00001001", "1", "10");
    Adicionar("VALES0001", "-1", "20");
    Adicionar("VALES0002", "1", "30");
    // The answers are used up in order of the boxes: no to the first deletion, OK to the notice
    // about the redemption, yes to the last deletion.
    gravador.Responder(core::tmbNao).Responder(core::tmbOk).Responder(core::tmbSim);
    NoDialogo([&](TfrmExcluirItemDoCupom& f) {
        f.ItensDoCupom->ItemIndex(0);
        ModalTeste::Clicar(*f.btnExcluir);  // answered "Não"
        // The quantity tells the two vouchers apart: -1 is a redemption and is protected, 1 is a
        // voucher sold in this sale.
        f.ItensDoCupom->ItemIndex(1);
        ModalTeste::Clicar(*f.btnExcluir);  // a redemption is never asked
        f.ItensDoCupom->ItemIndex(2);
        ModalTeste::Clicar(*f.btnExcluir);  // a voucher sold goes like any line
    });
    ModalTeste::Clicar(*form->TbExcluir);
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>({"Deseja excluir esse item do cupom?", "O resgate do vale não pode ser apagado!",
                                        "Deseja excluir esse item do cupom?"}));
    EXPECT_EQ(gravador.Caixas()[1].largura, 350);
    EXPECT_EQ(Codigos(form->Cupom), std::vector<std::string>({"00001001", "VALES0001"}));
}

TEST_F(DialogoDeExclusao, UltimaLinhaApagadaComecaNovaVenda)
{
    Adicionar("00001001", "1", "10");
    gravador.Responder(core::tmbSim);
    NoDialogo([](TfrmExcluirItemDoCupom& f) { ModalTeste::Clicar(*f.btnExcluir); });
    ModalTeste::Clicar(*form->TbExcluir);
    EXPECT_TRUE(form->Cupom.Vazio());
    // With no line left there is nothing to delete, so the delete button gives way to the cancel
    // button.
    EXPECT_FALSE(form->TbExcluir->Visible());
    EXPECT_TRUE(form->TbCancelar->Visible());
}

TEST_F(DialogoDeExclusao, VendaDeVariosPedidosNaoApagaItens)
{
    // Pre-sale mode, as the block concerns a sale put together from orders. Three of them are
    // selected below.
    shell::vLojaMod_frmEncomendas = true;
    Adicionar("00001001", "1", "10");
    for (const char* p : {"0100001", "0100002", "0100003"}) {
        form->cdsPedi01Sel.Append();
        form->cdsPedi01Sel.FieldByName("Pedido").AsString(p);
        form->cdsPedi01Sel.Post();
    }
    form->TbExcluirClick(form->TbExcluir);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>(
                                     {"Essa ação só é possível quando\r\nnão for uma venda composta por\r\nvários pedidos!"}));
    // The refusal comes before the dialog is opened, so no modal form was shown at all.
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(form->Cupom.Count(), 1);
}

TEST_F(DialogoDeExclusao, DepoisDaExclusaoAQuantidadeVoltaAUmSemLimparOCodigo)
{
    Adicionar("00001001", "1", "10");
    Adicionar("00004001", "1", "5");
    // A quantity of 3 and a code half typed in are waiting when the deletion starts. The quantity
    // must go back to 1, while the code stays for the cashier to finish.
    form->Quantidade_Definir(false, Currency(3));
    form->edProduto->Text("789");
    gravador.Responder(core::tmbSim);
    NoDialogo([](TfrmExcluirItemDoCupom& f) {
        f.ItensDoCupom->ItemIndex(0);
        ModalTeste::Clicar(*f.btnExcluir);
    });
    form->TbExcluirClick(form->TbExcluir);
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Quantidade, Currency(1));
    EXPECT_EQ(form->edProduto->Text(), "789");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("5"));
}

TEST_F(DialogoDeExclusao, SemODireitoDeExcluirPedeOSupervisor)
{
    // The right is taken away after the screen was opened, so it has to be read when the button is
    // pressed.
    mestre->Escrever("update MODULO set EXCLUIR = 'N' where USUARIO = 5");
    Adicionar("00001001", "1", "10");
    TPedidoDeSupervisor pedido;
    // An empty user and password stand for a supervisor who doesn't authorise. The only form shown
    // is then the password form: the deletion dialog does not open and the line stays.
    Supervisor_Responder(pedido, "", "");
    ModalTeste::Clicar(*form->TbExcluir);
    EXPECT_EQ(pedido.texto, "Deseja excluir o Item?\r\rApenas para o usuários autorizados!");
    EXPECT_EQ(ModalTeste::Mostrados(),
              std::vector<std::string>({"shell::TfrmCadastroDeSenhaDeNivelPersonalizado"}));
    EXPECT_EQ(form->Cupom.Count(), 1);
}

TEST_F(DialogoDeExclusao, ItemFinalizadoDoRestauranteSoComOGerente)
{
    shell::vLojaMod_FrmRestaurante = true;
    mestre->Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (10, 'GERSON', '123', 'A')");
    // This row makes user 10 a manager, which is what the deletion of a finished item asks for.
    // Operator 5's own right to delete is not enough.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'cbGerente', 'S')");
    Adicionar("00001001", "1", "10");
    Adicionar("00004001", "1", "5");
    // "X" in this column marks the first line as finished. The second line has no such mark.
    form->Cupom.DefinirTexto(0, ccDB, "X");
    TPedidoDeSupervisor recusado, aceito;
    NoDialogo([&](TfrmExcluirItemDoCupom& f) {
        // Each answer is set just before the click that needs it. The refused one leaves both
        // lines in the dialog, and the selection is still good for the second try.
        Supervisor_Responder(recusado, "", "");
        f.ItensDoCupom->ItemIndex(0);
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_EQ(f.ItensDoCupom->ItemsCount(), 2);
        Supervisor_Responder(aceito, "10", "123");
        ModalTeste::Clicar(*f.btnExcluir);  // granted: no further question
    });
    ModalTeste::Clicar(*form->TbExcluir);
    EXPECT_EQ(recusado.modulo, aceito.modulo);
    EXPECT_EQ(aceito.texto, "Apenas o gerente pode apagar \r\num item já finalizado,\r\n\r\ndeseja excluir esse item do cupom?");
    // The manager's password replaces the usual question, so no message box was shown for either
    // click.
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(Codigos(form->Cupom), std::vector<std::string>({"00004001"}));
}

TEST(TfrmExcluirItemDoCupom, ColunasSemATelaDeVendas)
{
    ModalTeste::Escopo modal;
    // There is no fixture here to put the setting back, so the test saves it. It is needed only
    // while the form is created, because that is when the column titles are chosen.
    const bool restaurante = shell::vLojaMod_FrmRestaurante;
    shell::vLojaMod_FrmRestaurante = true;
    std::unique_ptr<TfrmExcluirItemDoCupom> f(NovoForm<TfrmExcluirItemDoCupom>(nullptr));
    shell::vLojaMod_FrmRestaurante = restaurante;
    const TListColumns& c = f->ItensDoCupom->Columns();
    EXPECT_EQ(c.Count(), ccQuantidadeDeColunas);
    EXPECT_EQ(c[ccAmbiente]->Caption(), "Observação");
    EXPECT_EQ(c[ccAmbiente]->Width(), 200);
    EXPECT_EQ(c[ccDescricao]->Width(), 200);
    EXPECT_EQ(c[ccQt]->Width(), 30);
    EXPECT_EQ(c[ccRefe]->Caption(), "Referência");
    EXPECT_EQ(c[ccDescontoTipo]->Caption(), "DescontoTipo");
    EXPECT_EQ(f->Lbl_Pedido->Caption(), "");
    // The key starts at the "k" and includes the number of the entry. A code with other markers
    // but no kit gives an empty key, and such a line is deleted alone.
    EXPECT_EQ(ExcluirItemDoCupom_ChaveDoKit("00001001k00009001;002"), "k00009001;002");
    EXPECT_EQ(ExcluirItemDoCupom_ChaveDoKit("00001001:L=12"), "");
}

} // namespace ufrmExcluirItemDoCupom_teste
