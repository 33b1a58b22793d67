/*
 * Exercises the pre-sale logic of the till: writing item rows, refreshing the order's totals and
 * installments, loading and grouping orders, and remembering the open sale in a small text file.
 * Two tests need no database; the rest run on a fixture that owns the in-memory tables and header
 * record and replaces the screen's callbacks with recorders. Writes go through the pre-sale object
 * and are then read back over the database file, so what is compared is committed data. Settings,
 * the list of loaded orders and the hooks are globals, which is why the fixture sets them before
 * each test and puts the hooks back afterwards.
 */
#include "vendas/uFrmVendasPreVenda.h"
#include "apoio/GravadorMensagens.h"
#include "esquema/Esquema.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "PedidoDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/PrincipalDosServicos.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;
using cadastros::TMovi01_DescontoTipo;

namespace uFrmVendasPreVenda_teste {

Currency M(const char* texto) { return Currency::Ler(texto); }

// ---------------------------------------------------------------- without the database

TEST(TFrmVendasTabelas, TabelasAbertasComSeusCampos)
{
    TFrmVendasTabelas t;
    // Code elsewhere looks these columns up by name at run time, so a renamed or dropped one would
    // not show when compiling. FindField gives null for an unknown name, which lets the loop
    // report every missing field instead of stopping at the first.
    const struct {
        TVirtualTable* tabela;
        std::vector<const char*> campos;
    } casos[] = {
        {&t.cdsMovi01, {"CodProd", "Numero", "lkCodprodNumero", "Qtdade", "Preco", "PromoId", "lkProd01Venda",
                        "lkProd01Promocao", "CodArtigo"}},
        {&t.cdsProd01NP, {"CodProd", "IniProm", "FimProm"}},
        {&t.CdsProd01PromoTmp, {"Id", "Qtdade", "DescPerc", "Tipo"}},
        {&t.cdsProd01_Promo, {"Id", "DataIni", "DataFim", "Tipo"}},
        {&t.cdsProd01_PromoDesc, {"PromoId", "Qtdade", "DescPerc"}},
        {&t.cdsPedi01Sel, {"Pedido", "NF", "TpVenda", "Vendedor", "NomeVend", "CodForn", "lkClie01Nome", "CodAcess",
                           "Condicao", "Tp", "lkTipo_docDescricao", "Bruto", "Desconto", "Frete", "ValorLiguido",
                           "Rece01Resto", "NumNota", "CliePromoId"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela->Name());
        EXPECT_TRUE(c.tabela->Active());
        for (const char* campo : c.campos)
            EXPECT_NE(c.tabela->FindField(campo), nullptr) << campo;
    }
    EXPECT_EQ(t.cdsPedi01Sel.FieldByName("lkClie01Nome").DisplayLabel(), "Cliente");
    EXPECT_EQ(t.cdsPedi01Sel.FieldByName("Pedido").Size(), 20);
}

TEST(QPlaca_Limpar, TextosVaziosDatasDoDiaValoresZero)
{
    // There is no fixture here to restore the business day, so it is kept and put back by hand.
    // The checks in between are of the kind that carries on after a failure, so the last line is
    // still reached.
    const TDateTime antes = shell::vDataHoje;
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    TQPlaca q;
    q.vQPlacaPEDIDO = q.vQPlacaNOME = q.vQPlacaCODACES = "x";
    q.vQPlacaBruto = q.vQPlacaDESCONTO = q.vQPlacaEntrKm = M("3,50");
    q.vQPlacaData = q.vQPlacaDta_Fatu = EncodeDate(2020, 1, 1);
    q.vQPlacaCliePromoId = 4;
    q.vQplacaIsEmpty = false;
    QPlaca_Limpar(q);
    EXPECT_EQ(q.vQPlacaPEDIDO, "");
    EXPECT_EQ(q.vQPlacaNOME, "");
    EXPECT_EQ(q.vQPlacaCODACES, "");
    EXPECT_EQ(q.vQPlacaBruto, Currency());
    EXPECT_EQ(q.vQPlacaDESCONTO, Currency());
    EXPECT_EQ(q.vQPlacaEntrKm, Currency());
    for (TDateTime d : {q.vQPlacaData, q.vQPlacaDta_Proc, q.vQPlacaDta_Producao, q.vQPlacaDta_Fatu})
        EXPECT_EQ(d, EncodeDate(2026, 3, 14));
    // The promotion number goes back to -1, not 0, so a cleared header differs from one that
    // carries a number such as the 4 set above.
    EXPECT_EQ(q.vQPlacaCliePromoId, -1);
    EXPECT_TRUE(q.vQplacaIsEmpty);
    shell::vDataHoje = antes;
}

// ---------------------------------------------------------------- with the database

// The pre-sale of a till over a copy of a fresh database: store 01, business day 14.03.2026, pre-sale mode on.
// Products: 00001 (commission 3 %, in price table 4), 00002 and 00003 of campaign 7. Orders of TIPO "B": 0100001
// (seller CARLA, customer JOSE, ticket 77, discount 5 and freight 2, loadable "A"), 0100002 (released "L"),
// 0100003 (consignment settled "F"). User 10 is a manager with password 123.
class PreVenda : public ComOsMestres {
protected:
    // These rows go into the template database once for the whole suite. Changes that belong to
    // one test are written through mestre inside that test, so keep the rows here limited to what
    // several tests share. Order 0100004 has another TIPO on purpose: it exists, yet must not load
    // as a pre-sale.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql :
             {"insert into PROD01 (CODPROD, DESCR, COMISSAO) values ('00001', 'CANETA', 3)",
              "insert into PROD01 (CODPROD, DESCR, PROMOID) values ('00002', 'LAPIS', 7)",
              "insert into PROD01 (CODPROD, DESCR, PROMOID) values ('00003', 'BORRACHA', 7)",
              "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (4, '00001', 9, 'A')",
              "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0007', 'CARLA')",
              "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000123', 'JOSE', 'D')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, NUMNOTA, VENDEDOR, CODFORN, DESCONTO, FRETE, "
              "BRUTO, CLIEPROMOID) values ('0100001', 'B', '01', 'A', '77', '0007', '000123', 5, 2, 40, 3)",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, NUMNOTA) values ('0100002', 'B', '01', 'L', '78')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100003', 'B', '01', 'F')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100004', '1', '01', 'A')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (10, 'GERSON', '123', 'A')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'cbGerente', 'S')"})
            modelo->Conexao().ExecSQL(sql);
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        std::filesystem::create_directories(Raiz());
        // A copy of the hooks is taken before a test can replace one, as the installments test
        // does; TearDown writes this copy back.
        ganchos = VendasGanchos();
        principal.V_OPERADOR = 5;
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vLojaMod_frmEncomendas = true;
        shell::vPar_Venda_TipoComissao = 0;
        shell::vPar_Venda_HabilitarTelaSimplificada = false;
        shell::vCfg_POSSUI_BALANCA = false;
        // The loaded orders and their sums live outside the screen object, so a new object alone
        // would still see the orders of the previous test.
        vPedidosCarregados.clear();
        vPedidosCarregadosDesconto = vPedidosCarregadosFrete = Currency();
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();

        // The object works directly on the fixture's tables and header record, which is how the
        // tests can fill a table beforehand and read the header afterwards. Both must therefore
        // outlive it, hence the reset at the start of TearDown.
        preVenda = std::make_unique<TFrmVendasPreVenda>(tabelas, qplaca);
        preVenda->LblAmbiente = [this] { return ambiente; };
        preVenda->vPedi01IdTab = [this] { return idTab; };
        // Stands in for the screen's item list. The number is recorded before the answer is
        // decided, so a refused load is still seen as attempted. Accepting also adds the order to
        // cdsPedi01Sel, the table that tells which orders are already grouped; tests that load the
        // same order twice empty it in between.
        preVenda->CarregarListView = [this](const std::string& pedido) {
            carregados.push_back(pedido);
            if (!carregarAceita)
                return false;
            tabelas.cdsPedi01Sel.Append();
            tabelas.cdsPedi01Sel.FieldByName("Pedido").AsString(pedido);
            tabelas.cdsPedi01Sel.Post();
            return true;
        };
        preVenda->Inicializar = [this] { ++inicializados; };
        preVenda->LblComanda = [this](const std::string& t) { lblComanda = t; };
        // Both flags are packed into one text so that a call, its order and its arguments compare
        // at once: "focar" is focus alone, "focar+habilitar" is both, and an empty entry is a call
        // with neither. An empty list, by contrast, means there was no call.
        preVenda->CodigoBarra_Limpar = [this](bool focar, bool habilitar) {
            codigoBarra.push_back(std::string(focar ? "focar" : "") + (habilitar ? "+habilitar" : ""));
        };
        preVenda->CodigoBarra_PainelEsconder = [this] { painelEscondido = true; };
        preVenda->LblUltimaVenda = [this](const std::string& p) { lblUltimaVenda = p; };
    }
    void TearDown() override
    {
        // The screen object goes first because its callbacks capture this fixture and it uses the
        // tables. The global pointer to the order module is cleared before the module itself is
        // released, so it does not dangle in between.
        preVenda.reset();
        delete shell::frmCadastroDeSenhaDeNivelPersonalizado;
        shell::frmCadastroDeSenhaDeNivelPersonalizado = nullptr;
        shell::DmPedido = nullptr;
        dmPedido.reset();
        VendasGanchos() = ganchos;
        vPedidosCarregados.clear();
        ComOsMestres::TearDown();
    }

    // An open pre-sale order of the store with its discount and installments (number and value owed, value paid).
    void Pedido(const std::string& pedido, const char* desconto = "0",
                const std::vector<std::tuple<const char*, const char*, const char*>>& parcelas = {})
    {
        // The amounts are pasted into the SQL as they stand, so they need a decimal point, or the
        // word null for an installment without payment. That differs from Adicionar, whose amounts
        // are read as text with a comma.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('" + pedido +
                         "', 'B', '01', 'A', " + desconto + ")");
        for (const auto& [parcela, devido, pago] : parcelas)
            mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI, VL_PAGO) values ('" + pedido + "', '" +
                             parcela + "', " + devido + ", " + pago + ")");
    }

    // A negative quantity selects the return operation and is passed on with its sign. Net and
    // gross price are the same and the discount is zero, so totals in these tests are simply
    // quantity x price. The strings are named variables because the call takes them by reference;
    // the lot is received by value so that it can be handed on the same way.
    bool Adicionar(const std::string& pedido, const std::string& codigo, const char* qt, const char* preco,
                   TMovi01_DescontoTipo tipo = cadastros::tdSemDesc, std::string lote = "")
    {
        std::string prescritor, cid, notificacao, data, uso, troca, pai;
        const Currency q = M(qt);
        return preVenda->AdicionaFisicamente(tipo, q < Currency() ? fDevolver : fVender, pedido, codigo, q,
                                             M("1,00"), M(preco), M(preco), Currency(), "N", lote, prescritor, cid,
                                             notificacao, data, uso, troca, pai);
    }

    // The column as the server writes it with two decimals ("2.00"), Null kept.
    static std::string Decimal2(const std::string& coluna) { return PedidoDeTeste_Decimal2(coluna); }
    // Committed rows only: what another till sees.
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    std::vector<std::string> Itens(const std::string& pedido) { return PedidoDeTeste_Itens(mestre->Arquivo(), pedido); }
    // Joining with a Null gives Null in SQL, so if either column is Null the result is an empty
    // text. An order that was never totalled therefore reads "" and one totalled to nothing reads
    // "0.00|0.00".
    std::string Bruto(const std::string& pedido)
    {
        return mestre->Ler("select cast(BRUTO as numeric(18,2)) || '|' || cast(VL_FATU as numeric(18,2)) from PEDI01 "
                           "where PEDIDO = '" + pedido + "'");
    }
    // The installment number is a text column. Sorting by its length first puts "2" before "10",
    // where plain text order would do the reverse.
    std::vector<std::string> Parcelas(const std::string& pedido)
    {
        return Linhas("select PARCELA, " + Decimal2("VL_DEVI") + ", " + Decimal2("VL_PAGO") + " from RECE01 "
                      "where PEDIDO = '" + pedido + "' order by char_length(PARCELA), PARCELA");
    }

    void Responder(const std::string& codigo, const std::string& senha) { Supervisor_Responder(supervisor, codigo, senha); }

    // Puts an order into the grouped table without loading it, for tests of what happens after
    // grouping. Nothing is written to the database, so the order must already exist there if the
    // test needs it.
    void Agrupar(const std::string& pedido, const char* liquido = "0")
    {
        tabelas.cdsPedi01Sel.Append();
        tabelas.cdsPedi01Sel.FieldByName("Pedido").AsString(pedido);
        tabelas.cdsPedi01Sel.FieldByName("ValorLiguido").AsCurrency(M(liquido));
        tabelas.cdsPedi01Sel.Post();
    }

    PrincipalDosServicos principal;
    ModalTeste::Escopo modal;
    TVendasGanchos ganchos;
    std::unique_ptr<shell::TDmPedido> dmPedido;
    TFrmVendasTabelas tabelas;
    TQPlaca qplaca;
    std::unique_ptr<TFrmVendasPreVenda> preVenda;
    std::string ambiente = "SALAO";
    int idTab = -1;
    bool carregarAceita = true;
    std::vector<std::string> carregados, codigoBarra;
    int inicializados = 0;
    // It starts with a text that is not empty, so a label set to empty can be told from a label
    // that was not touched.
    std::string lblComanda = "antes", lblUltimaVenda;
    TPedidoDeSupervisor supervisor;
    bool painelEscondido = false;
};

// ---------------------------------------------------------------- item rows

TEST_F(PreVenda, UmaLinhaPorProdutoComAQuantidadeLiquida)
{
    // Every change of a product is merged into its one row. Selling 1 and returning 3 nets to -2:
    // the row keeps a positive 2.00 with the return mark in its last field, and the sign shows up
    // in the order total, -2 x 10,00 = -20.00. A net of zero deletes the row and still rewrites
    // the total as 0.00.
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> mudancas;  // quantity, unit price
        std::vector<std::string> itens;
        const char* bruto;
    } casos[] = {
        // Returned as much as sold: the product leaves the order and its total.
        {"vende 2 devolve 2", {{"2", "10,00"}, {"-2", "10,00"}}, {}, "0.00|0.00"},
        // More returned than sold: one returned row, counted negative.
        {"vende 1 devolve 3", {{"1", "10,00"}, {"-3", "10,00"}}, {"00001001|B|2.00|T5"}, "-20.00|-20.00"},
        {"meio quilo", {{"0,5", "10,00"}}, {"00001001|B|0.50|<null>"}, "5.00|5.00"},
        {"duas vendas somam", {{"2", "10,00"}, {"1", "10,00"}}, {"00001001|B|3.00|<null>"}, "30.00|30.00"},
        // A returned row sold again goes back to a sale row.
        {"devolve e vende", {{"-1", "10,00"}, {"3", "10,00"}}, {"00001001|B|2.00|<null>"}, "20.00|20.00"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets an order of its own, 091, 092 and so on, so the rows of one case cannot
        // add to the next.
        const std::string pedido = "09" + std::to_string(++n);
        Pedido(pedido);
        for (const auto& [qt, preco] : c.mudancas)
            ASSERT_TRUE(Adicionar(pedido, "00001001", qt, preco));
        EXPECT_EQ(Itens(pedido), c.itens);
        EXPECT_EQ(Bruto(pedido), c.bruto);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PreVenda, LinhaGravadaComOsValoresDoItem)
{
    Pedido("0200001");
    std::string lote = "", prescritor, cid, notificacao, data, uso, troca = "0150000", pai = "00077";
    TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
    // Each amount is different so that a swapped column would show: cost 4,50, net price 12,3456,
    // gross 15,00, discount 1,25. The total is 2 x 12,3456 = 24,6912; the discount is stored on
    // the row but not taken off again. The row and the screen header keep four decimals, while the
    // helper reads the order's total cut to two.
    ASSERT_TRUE(preVenda->AdicionaFisicamente(tipo, fVender, "0200001", "00001001", M("2"), M("4,50"), M("12,3456"),
                                              M("15,00"), M("1,25"), "N", lote, prescritor, cid, notificacao, data,
                                              uso, troca, pai));
    EXPECT_EQ(Linhas("select LOJA, DTA_PED, AMBIENTE, PRECO, PCUSTO, PRECO_BRUTO, DESCONTO, PEDIDOTROCA, IPI, "
                     "DESCONTOTIPO from MOVI01 where PEDIDO = '0200001'"),
              std::vector<std::string>({"01|14/03/2026|SALAO|12,3456|4,5|15|1,25|0150000|0|<null>"}));
    EXPECT_EQ(Bruto("0200001"), "24.69|24.69");
    // The screen's header follows the order.
    EXPECT_FALSE(qplaca.vQplacaIsEmpty);
    EXPECT_EQ(qplaca.vQPlacaPEDIDO, "0200001");
    EXPECT_EQ(qplaca.vQPlacaBruto, M("24,6912"));
}

TEST_F(PreVenda, SemPreVendaNadaEGravado)
{
    Pedido("0200002");
    // With the pre-sale module off the call reports success and writes nothing, so the caller can
    // go on with the sale. The untouched total is what proves that the order row was left alone as
    // well.
    shell::vLojaMod_frmEncomendas = false;
    EXPECT_TRUE(Adicionar("0200002", "00001001", "1", "10,00"));
    EXPECT_TRUE(Itens("0200002").empty());
    EXPECT_EQ(Bruto("0200002"), "");  // still Null
}

TEST_F(PreVenda, TabelaDePrecoEComissao)
{
    // The row gets the price table just when the product is listed in it, while the order gets the
    // table in use either way; that is why product 00002 gives Null on the row and 4 on the order.
    // The IPI column carries the product's commission when the commission type is 1, and 0 when
    // the type is 0 or the product has none.
    const struct {
        int tabela;
        int tipoComissao;
        const char* produto;
        const char* linha;  // IDTAB and IPI of the row, IDTAB of the order
    } casos[] = {
        {-1, 0, "00001001", "<null>|0|<null>"},  // no price table: Null on the row and the order
        {4, 0, "00001001", "4|0|4"},
        {4, 0, "00002001", "<null>|0|4"},  // product not in the table
        {-1, 1, "00001001", "<null>|3|<null>"},  // the product's commission
        {-1, 1, "00002001", "<null>|0|<null>"},
    };
    int n = 0;
    for (const auto& c : casos) {
        const std::string pedido = "03" + std::to_string(++n);
        SCOPED_TRACE(pedido);
        Pedido(pedido);
        idTab = c.tabela;
        shell::vPar_Venda_TipoComissao = c.tipoComissao;
        ASSERT_TRUE(Adicionar(pedido, c.produto, "1", "10,00"));
        EXPECT_EQ(Linhas("select m.IDTAB, m.IPI, p.IDTAB from MOVI01 m join PEDI01 p on p.PEDIDO = m.PEDIDO "
                         "where m.PEDIDO = '" + pedido + "'"),
                  std::vector<std::string>({c.linha}));
    }
}

TEST_F(PreVenda, TipoDeDescontoDoItem)
{
    auto& t = tabelas;
    t.cdsProd01NP.Append();
    t.cdsProd01NP.FieldByName("CodProd").AsString("00001");
    t.cdsProd01NP.FieldByName("IniProm").AsDateTime(EncodeDate(2026, 3, 1));
    t.cdsProd01NP.FieldByName("FimProm").AsDateTime(EncodeDate(2026, 3, 31));
    t.cdsProd01NP.Post();
    // This in-memory item links code 00002, number 001, to campaign 7. The campaign's accumulated
    // quantity, 4, comes from the temporary table filled next.
    t.cdsMovi01.Append();
    t.cdsMovi01.FieldByName("CodProd").AsString("00002");
    t.cdsMovi01.FieldByName("Numero").AsString("001");
    t.cdsMovi01.FieldByName("PromoId").AsInteger(7);
    t.cdsMovi01.Post();
    t.CdsProd01PromoTmp.Append();
    t.CdsProd01PromoTmp.FieldByName("Id").AsInteger(7);
    t.CdsProd01PromoTmp.FieldByName("Qtdade").AsFloat(4);
    t.CdsProd01PromoTmp.Post();
    // The tiers are added out of order. With 4 units in the campaign the tier of 3 is reached and
    // those of 6 and 10 are not, which gives the mark C:7;3, campaign and tier.
    for (int qt : {6, 3, 10}) {
        t.cdsProd01_PromoDesc.Append();
        t.cdsProd01_PromoDesc.FieldByName("PromoId").AsInteger(7);
        t.cdsProd01_PromoDesc.FieldByName("Qtdade").AsInteger(qt);
        t.cdsProd01_PromoDesc.Post();
    }
    t.cdsProd01_Promo.Append();
    t.cdsProd01_Promo.FieldByName("Id").AsInteger(7);
    t.cdsProd01_Promo.FieldByName("DataIni").AsDateTime(EncodeDate(2026, 2, 1));
    t.cdsProd01_Promo.FieldByName("DataFim").AsDateTime(EncodeDate(2026, 4, 30));
    t.cdsProd01_Promo.Post();
    // The screen's own filter of the tiers comes back afterwards.
    t.cdsProd01_PromoDesc.Filter("PromoId = 99");
    // The filter is set to a campaign without tiers. Looking up campaign 7 has to replace it for a
    // moment, and the checks at the end want both the text and the active state back; zero visible
    // records shows that it really is in force again.
    t.cdsProd01_PromoDesc.Filtered(true);

    Pedido("0400001");
    // An item of the same campaign already in the order takes the new tier too.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                     "values ('0400001', '01', 'B', '00003', '001', 1, 2)");
    ASSERT_TRUE(Adicionar("0400001", "00001001", "1", "10,00", cadastros::tdPromocao));
    ASSERT_TRUE(Adicionar("0400001", "00002001", "3", "5,00", cadastros::tdCampanha));
    // The item code carries its kit after the letter k: the first eight characters give product
    // 00004 and number 001, and the rest, 00009001;002, is stored behind "K:". Promotion and
    // campaign rows get dates from their tables, while a kit row has none.
    ASSERT_TRUE(Adicionar("0400001", "00004001k00009001;002", "1", "3,00", cadastros::tdKit));
    ASSERT_TRUE(Adicionar("0400001", "00005001", "1", "3,00", cadastros::tdSemDesc));
    EXPECT_EQ(Linhas("select CODPROD, DESCONTOTIPO, PROMOINI, PROMOFIM from MOVI01 where PEDIDO = '0400001' "
                     "order by CODPROD"),
              std::vector<std::string>({"00001|P|01/03/2026|31/03/2026", "00002|C:7;3|01/02/2026|30/04/2026",
                                        "00003|C:7;3|01/02/2026|30/04/2026", "00004|K:00009001;002|<null>|<null>",
                                        "00005|<null>|<null>|<null>"}));
    EXPECT_EQ(t.cdsProd01_PromoDesc.Filter(), "PromoId = 99");
    EXPECT_TRUE(t.cdsProd01_PromoDesc.Filtered());
    EXPECT_EQ(t.cdsProd01_PromoDesc.RecordCount(), 0);
}

// ---------------------------------------------------------------- installments

TEST_F(PreVenda, ParcelasRefeitasPeloTotal)
{
    using P = std::tuple<const char*, const char*, const char*>;
    // Total less discount is shared equally, and leftover cents go one by one to the lowest
    // installment numbers. 100,00 in three is 33.33 each with one cent over; 100,01 leaves two
    // cents, so installments 1 and 2 get 33.34 and number 10 gets 33.33. With a discount of 10 the
    // share is 45.00, and a payment of 5 is raised to match while a payment of 0 stays.
    // Installments that already add up to the total are kept as they are, here 60 and 40.
    const struct {
        const char* nome;
        const char* desconto;
        std::vector<P> parcelas;
        const char* preco;
        bool pafEcf;
        std::vector<std::string> esperado;
    } casos[] = {
        {"o centavo a mais na primeira", "0", {{"1", "0", "null"}, {"2", "0", "null"}, {"3", "0", "null"}}, "100,00",
         false, {"1|33.34|<null>", "2|33.33|<null>", "3|33.33|<null>"}},
        // Read by installment number, not as text ("10" after "2") nor in the order they were written.
        {"ordem pelo numero", "0", {{"10", "0", "null"}, {"2", "0", "null"}, {"1", "0", "null"}}, "100,01", false,
         {"1|33.34|<null>", "2|33.34|<null>", "10|33.33|<null>"}},
        // The discount comes off; a paid installment's payment follows what it owes.
        {"desconto e parcela paga", "10", {{"1", "0", "0"}, {"2", "0", "5"}}, "100,00", false,
         {"1|45.00|0.00", "2|45.00|45.00"}},
        {"ja batem com o total", "0", {{"1", "60", "null"}, {"2", "40", "null"}}, "100,00", false,
         {"1|60.00|<null>", "2|40.00|<null>"}},
        {"homologacao do PAF-ECF", "0", {{"1", "0", "null"}, {"2", "0", "null"}}, "100,00", true,
         {"1|0.00|<null>", "2|0.00|<null>"}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string pedido = "05" + std::to_string(++n);
        Pedido(pedido, c.desconto, c.parcelas);
        // The flag is copied into the hook, so it does not depend on the loop variable. When it
        // answers true the installments must stay as they were written, at zero.
        VendasGanchos().PafEcfHomologado = [paf = c.pafEcf] { return paf; };
        ASSERT_TRUE(Adicionar(pedido, "00001001", "1", c.preco));
        EXPECT_EQ(Parcelas(pedido), c.esperado);
    }
}

// ---------------------------------------------------------------- refusals and failures

TEST_F(PreVenda, PassoRecusadoDesfazTudoDaChamada)
{
    // A change deletes the product's row and writes it again with the new quantity, so a refusal
    // in between would lose the earlier sale unless the whole call is undone. The first sale of 2
    // is there to be lost. At the end 2 x 10,00 + 1 x 5,00 = 25.00 shows that it survived both the
    // refusal and the next commit.
    Pedido("0600001");
    ASSERT_TRUE(Adicionar("0600001", "00001001", "2", "10,00"));
    // The item writer refuses a lot that is not a number after the product's row was deleted.
    EXPECT_FALSE(Adicionar("0600001", "00001001", "1", "10,00", cadastros::tdSemDesc, "L7"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
    // The next change of another product commits its transaction: the deletion must not go with it.
    ASSERT_TRUE(Adicionar("0600001", "00002001", "1", "5,00"));
    EXPECT_EQ(Itens("0600001"), std::vector<std::string>({"00001001|B|2.00|<null>", "00002001|B|1.00|<null>"}));
    EXPECT_EQ(Bruto("0600001"), "25.00|25.00");
}

TEST_F(PreVenda, OutroCaixaSegurandoALinhaDoProdutoDaOAvisoDeRecursoEmUso)
{
    Pedido("0700001");
    ASSERT_TRUE(Adicionar("0700001", "00001001", "1", "10,00"));
    // The second till changes the same product row of the order and has not committed yet.
    TIBCConnection caixa2;
    esquema::Banco_Conectar(caixa2, mestre->Arquivo(), {});
    TIBCTransaction tr2(caixa2);
    TIBCQuery q2(tr2);
    // The update stays uncommitted, so this connection holds the row until the rollback further
    // down. The first till must then fail with the notice that something is in use, raised as an
    // exception, unlike a refused item, which returns false after an error box.
    q2.SQL("update MOVI01 set QTDADE = 4 where PEDIDO = '0700001'");
    q2.ExecSQL();
    try {
        Adicionar("0700001", "00001001", "1", "10,00");
        ADD_FAILURE() << "gravou com a linha presa";
    } catch (const EPreVendaGravar& e) {
        EXPECT_STREQ(e.what(), "Falha ao gravar os dados. Outro usuário está utilizando recursos\rNecessários "
                               "para finalizar a sua transação.Aguarde um momento e tente novamente.");
    }
    // After the failure the sales transaction has to be active again, or the retry below would
    // have nothing to run in.
    EXPECT_TRUE(shell::DMMaster->IBCTransaction_Venda.Active());
    // Letting go of the row also discards the quantity 4, so the retry starts from the committed 1
    // and ends at 2.00.
    tr2.Rollback();
    // Nothing of the refused change stayed; once the row is free the change goes through.
    EXPECT_EQ(Itens("0700001"), std::vector<std::string>({"00001001|B|1.00|<null>"}));
    ASSERT_TRUE(Adicionar("0700001", "00001001", "1", "10,00"));
    EXPECT_EQ(Itens("0700001"), std::vector<std::string>({"00001001|B|2.00|<null>"}));
    caixa2.Disconnect();
}

TEST_F(PreVenda, DoisCaixasNoMesmoPedidoSomamOsItensDeAmbos)
{
    Pedido("0700002");
    ASSERT_TRUE(Adicionar("0700002", "00001001", "1", "10,00"));
    // The other till's committed item counts in this till's total.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                     "values ('0700002', '01', 'B', '00002', '001', 2, 5)");
    // The total has to come from the rows in the database and not from adding to what this till
    // last saw: 2 x 10 of its own plus 2 x 5 from the other till make 30.
    ASSERT_TRUE(Adicionar("0700002", "00001001", "1", "10,00"));
    EXPECT_EQ(Bruto("0700002"), "30.00|30.00");
}

TEST_F(PreVenda, FalhaDoBancoDesfazEAvisaComOTextoDoServidor)
{
    Pedido("0800001");
    ASSERT_TRUE(Adicionar("0800001", "00001001", "1", "10,00"));
    // The trigger makes the server itself reject the update of the order, a step that a valid item
    // cannot make fail by its own data. It names one order, so others could still be written. The
    // item must go back to 1.00, since the item row and the order total belong to one transaction.
    mestre->EscreverEsquema("create exception E_TESTE_PREVENDA 'pedido travado pelo teste'");
    mestre->EscreverEsquema("create trigger T_TESTE_PREVENDA for PEDI01 before update as begin "
                            "if (new.PEDIDO = '0800001') then exception E_TESTE_PREVENDA; end");
    try {
        Adicionar("0800001", "00001001", "2", "10,00");
        ADD_FAILURE() << "gravou apesar da regra";
    } catch (const EPreVendaGravar& e) {
        const std::string texto = e.what();
        // Searching backwards from position 0 can match at the very start alone, so this checks
        // that the text begins with the phrase; the server's own words may follow anywhere after
        // it.
        EXPECT_EQ(texto.rfind("Falha gravar os dados:\r\n", 0), 0u) << texto;
        EXPECT_NE(texto.find("pedido travado pelo teste"), std::string::npos) << texto;
    }
    EXPECT_EQ(Itens("0800001"), std::vector<std::string>({"00001001|B|1.00|<null>"}));
}

// ---------------------------------------------------------------- loading orders

TEST_F(PreVenda, CarregaOPedidoNaVenda)
{
    // The number is passed as a variable because the call may change it, as it does when a ticket
    // number is turned into an order number. Of the two flags, the first asks for the check of
    // orders open elsewhere and the second allows that ticket lookup.
    std::string pedido = "0100001";
    ASSERT_TRUE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
    EXPECT_EQ(carregados, std::vector<std::string>({"0100001"}));
    EXPECT_EQ(preVenda->FPedido, "0100001");
    EXPECT_EQ(vPedidosCarregados, std::vector<std::string>({"0100001"}));
    EXPECT_EQ(vPedidosCarregadosDesconto, M("7,00"));  // the header's discount carries the freight
    EXPECT_EQ(vPedidosCarregadosFrete, M("2,00"));
    EXPECT_EQ(preVenda->vQPlacaComanda, "77");
    EXPECT_EQ(lblComanda, "Comanda 77");
    EXPECT_EQ(lblUltimaVenda, "0100001");
    EXPECT_TRUE(painelEscondido);
    EXPECT_EQ(codigoBarra, std::vector<std::string>({""}));
    EXPECT_EQ(qplaca.vQPlacaNOMEVEND, "CARLA");
    EXPECT_EQ(qplaca.vQPlacaNOME, "JOSE");
    EXPECT_EQ(qplaca.vQPlacaBruto, M("40,00"));
    EXPECT_EQ(qplaca.vQPlacaCliePromoId, 3);
    EXPECT_FALSE(qplaca.vQplacaIsEmpty);
    EXPECT_EQ(VendaAberta_Ler(), "0100001");
    EXPECT_TRUE(gravador.Caixas().empty());

    // The same ticket read again leaves the sale as it was.
    lblComanda.clear();
    EXPECT_FALSE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
    EXPECT_EQ(gravador.Ultima().texto, "Não é possível agrupar esse pedido, ele já consta agrupado!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_EQ(carregados.size(), 1u);
    EXPECT_EQ(vPedidosCarregadosDesconto, M("7,00"));
    EXPECT_EQ(lblComanda, "");

    // A second order is grouped into the same sale.
    pedido = "0100002";
    ASSERT_TRUE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
    // Grouping appends to the list in loading order, while FPedido and the open-sale file follow
    // the latest order loaded.
    EXPECT_EQ(vPedidosCarregados, std::vector<std::string>({"0100001", "0100002"}));
    EXPECT_EQ(preVenda->FPedido, "0100002");
    EXPECT_EQ(VendaAberta_Ler(), "0100002");
}

TEST_F(PreVenda, PedidoQueNaoSePodeCarregar)
{
    const struct {
        const char* pedido;
        const char* codigoBarra;
    } casos[] = {
        {"0100003", "focar"},            // another access mark
        {"0100004", "focar+habilitar"},  // not a pre-sale
        {"9999999", "focar+habilitar"},
    };
    // The operator reads the same message in every case, but the bar code field is treated
    // differently: it is just focused when the order exists with another access mark, and also
    // enabled again when no pre-sale of that number is found. Recorded boxes are forgotten on each
    // turn, so one message per case is checked.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        codigoBarra.clear();
        gravador.Esquecer();
        std::string pedido = c.pedido;
        EXPECT_FALSE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>({"Pedido não encontrado!"}));
        EXPECT_EQ(codigoBarra, std::vector<std::string>({c.codigoBarra}));
    }
    EXPECT_TRUE(carregados.empty());
    EXPECT_EQ(preVenda->FPedido, "");
    EXPECT_EQ(VendaAberta_Ler(), "");
}

TEST_F(PreVenda, ItensQueNaoCarregamReiniciamATela)
{
    // The order is found, but its items are refused. The screen must then start afresh, and none
    // of the marks of a loaded order may remain: not the number, not the list, not the open-sale
    // file.
    carregarAceita = false;
    std::string pedido = "0100001";
    EXPECT_FALSE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
    EXPECT_EQ(inicializados, 1);
    EXPECT_EQ(preVenda->FPedido, "");
    EXPECT_TRUE(vPedidosCarregados.empty());
    EXPECT_EQ(VendaAberta_Ler(), "");
}

TEST_F(PreVenda, AbertaEmOutroTerminalSoComOGerente)
{
    // DESC2 set to '1' is the mark of an order open at a terminal. An empty answer to the password
    // box refuses the load before any item is read; user 10, who has the manager right, lets it
    // through.
    mestre->Escrever("update PEDI01 set DESC2 = '1' where PEDIDO = '0100001'");
    std::string pedido = "0100001";
    Responder("", "");
    EXPECT_FALSE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
    EXPECT_EQ(supervisor.modulo, "cbGerente");
    EXPECT_EQ(supervisor.texto, "Essa encomenda consta aberta\r\nem outro terminal.\r\nApenas o gerente tem autorização!");
    EXPECT_TRUE(carregados.empty());

    Responder("10", "123");
    EXPECT_TRUE(preVenda->Encomenda_Carregar(&principal, pedido, true, false));
    EXPECT_EQ(carregados, std::vector<std::string>({"0100001"}));

    // Without the check (the order taken up again after a restart) and on the simplified screen nobody is asked.
    const struct {
        bool verificar, simplificada;
    } semPergunta[] = {{false, false}, {true, true}};
    for (const auto& c : semPergunta) {
        // Without emptying the table the order would be turned down as already grouped, and the
        // two cases would fail for another reason. Clearing the recorded dialogs makes the later
        // check speak of this load alone.
        tabelas.cdsPedi01Sel.EmptyTable();
        ModalTeste::Limpar();
        shell::vPar_Venda_HabilitarTelaSimplificada = c.simplificada;
        EXPECT_TRUE(preVenda->Encomenda_Carregar(&principal, pedido, c.verificar, false));
        EXPECT_TRUE(ModalTeste::Mostrados().empty());
    }
}

TEST_F(PreVenda, ComandaDaBalancaViraONumeroDoPedido)
{
    // A ticket is looked up when the station has a scale and the caller allows it, both together.
    // So 77 becomes order 0100001 in the first row, but in the third, without a scale, it is taken
    // as an order number and not found. The last row does the same with 78, a ticket that does
    // exist, because the caller did not allow the lookup.
    const struct {
        bool balanca, resolver;
        const char* lido;
        const char* carregado;
    } casos[] = {
        {true, true, "77", "0100001"},
        {true, true, "0100002", "0100002"},  // no ticket of that number: the number stays
        {false, true, "77", nullptr},
        {true, false, "78", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lido);
        tabelas.cdsPedi01Sel.EmptyTable();
        carregados.clear();
        shell::vCfg_POSSUI_BALANCA = c.balanca;
        std::string pedido = c.lido;
        EXPECT_EQ(preVenda->Encomenda_Carregar(&principal, pedido, false, c.resolver), c.carregado != nullptr);
        if (c.carregado)
            EXPECT_EQ(carregados, std::vector<std::string>({c.carregado}));
        else
            EXPECT_TRUE(carregados.empty());
    }
}

TEST_F(PreVenda, PesquisaDeEncomendas)
{
    int pesquisas = 0;
    std::string escolhido;
    bool confirma = false;
    // The stub answers with two separate values: whether the search was confirmed and which number
    // was chosen. Confirming with an empty number must count as nothing chosen, just like
    // cancelling.
    preVenda->PesquisarEncomenda = [&](TForm* form, std::string& pedido) {
        ++pesquisas;
        EXPECT_EQ(form, &principal);
        pedido = escolhido;
        return confirma;
    };
    mestre->Escrever("update PEDI01 set DESC2 = '1' where PEDIDO = '0100002'");
    EXPECT_FALSE(preVenda->Encomenda_PesquisarECarregar(&principal, ""));  // cancelled
    confirma = true;
    EXPECT_FALSE(preVenda->Encomenda_PesquisarECarregar(&principal, ""));  // nothing chosen
    EXPECT_EQ(pesquisas, 2);
    EXPECT_TRUE(carregados.empty());

    escolhido = "0100001";
    EXPECT_TRUE(preVenda->Encomenda_PesquisarECarregar(&principal, ""));
    // A number given skips the search; the open mark is checked.
    Responder("", "");
    EXPECT_FALSE(preVenda->Encomenda_PesquisarECarregar(&principal, "0100002"));
    // Three searches for four calls: the last one brought its own number. The one dialog counted
    // below is the manager question for that marked order, so the load after a search goes through
    // the same check for orders without it asking.
    EXPECT_EQ(pesquisas, 3);
    EXPECT_EQ(carregados, std::vector<std::string>({"0100001"}));
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
}

// ---------------------------------------------------------------- grouped orders

TEST_F(PreVenda, LiberarTodosLimpaAsMarcasDosAgrupados)
{
    // Three orders are marked but two are grouped. The mark on 0100003 must stay, as it may belong
    // to another terminal; releasing by anything wider than the grouped list would free it too.
    mestre->Escrever("update PEDI01 set DESC2 = '1' where PEDIDO in ('0100001', '0100002', '0100003')");
    Agrupar("0100001");
    Agrupar("0100002");
    EXPECT_TRUE(preVenda->Pedi01Sel_LiberarTodos());
    EXPECT_EQ(Linhas("select PEDIDO, DESC2 from PEDI01 where PEDIDO starting with '01000' order by PEDIDO"),
              std::vector<std::string>({"0100001|<null>", "0100002|<null>", "0100003|1", "0100004|<null>"}));
    // Nothing grouped: nothing to do.
    tabelas.cdsPedi01Sel.EmptyTable();
    EXPECT_TRUE(preVenda->Pedi01Sel_LiberarTodos());
}

TEST_F(PreVenda, AgrupadosParaOFechamento)
{
    Agrupar("0100001", "35,00");
    Agrupar("0100002", "12,50");
    // Before closing, each grouped order must still exist in the database; one deleted elsewhere
    // is enough to turn the answer to false. The remaining balance of each then starts at its net
    // value.
    EXPECT_TRUE(preVenda->ExitePedi01All(shell::DMMaster->executa));
    preVenda->Pedi01Rece01RestoInicialAll();
    std::vector<std::string> restos;
    for (tabelas.cdsPedi01Sel.First(); !tabelas.cdsPedi01Sel.Eof(); tabelas.cdsPedi01Sel.Next())
        restos.push_back(tabelas.cdsPedi01Sel.FieldByName("Rece01Resto").AsCurrency().Formatar(2));
    EXPECT_EQ(restos, std::vector<std::string>({"35,00", "12,50"}));

    // Another terminal deleted one of them.
    mestre->Escrever("delete from PEDI01 where PEDIDO = '0100002'");
    EXPECT_FALSE(preVenda->ExitePedi01All(shell::DMMaster->executa));
}

TEST_F(PreVenda, ComandaMostrada)
{
    // The first case leaves 0042 behind, so the blank ones also prove that an old ticket is
    // cleared. A text of spaces counts as empty and gives an empty label, not the word Comanda
    // alone.
    const struct {
        const char* texto;
        const char* guardado;
        const char* rotulo;
    } casos[] = {{" 0042 ", "0042", "Comanda 0042"}, {"   ", "", ""}, {"", "", ""}};
    for (const auto& c : casos) {
        preVenda->Comanda_Mostrar(c.texto);
        EXPECT_EQ(preVenda->vQPlacaComanda, c.guardado);
        EXPECT_EQ(lblComanda, c.rotulo);
    }
}

// ---------------------------------------------------------------- VendaAberta.txt

TEST_F(PreVenda, ArquivoDaVendaAberta)
{
    // The program's path is mapped to a real one inside the test's own folder, so the test can
    // look at the file directly.
    const std::string real = CaminhoReal(VendaAberta_Arquivo());
    EXPECT_EQ(real, Raiz() + "/VendaAberta.txt");
    EXPECT_EQ(VendaAberta_Ler(), "");  // missing
    ASSERT_TRUE(VendaAberta_Gravar("0100001"));
    // The file holds one number and is replaced whole; the binary read that follows would show a
    // line end or a leftover of the older content. The inner blocks close each stream before the
    // file is used again.
    ASSERT_TRUE(VendaAberta_Gravar("0100002"));  // over the old one
    {
        std::ifstream f(real, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "0100002");  // the number alone
    }
    {
        std::ofstream f(real, std::ios::binary);
        // Reading takes the first line and trims it, so a file edited by hand with spaces, a line
        // end or further text still gives the number.
        f << "  0100003 \r\nlixo\r\n";
    }
    EXPECT_EQ(VendaAberta_Ler(), "0100003");
    EXPECT_TRUE(VendaAberta_Apagar());
    EXPECT_FALSE(std::filesystem::exists(real));
    // Deleting a file that is already gone counts as success, so a sale can be closed without
    // first asking whether the file exists.
    EXPECT_TRUE(VendaAberta_Apagar());
}

} // namespace uFrmVendasPreVenda_teste
