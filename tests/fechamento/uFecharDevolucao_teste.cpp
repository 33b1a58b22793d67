/*
 * Checks how a goods return is closed, from the plain rules up to the rows stored. The first tests
 * call rule functions on values alone: net total, validation order, installments, customer
 * argument, item mapping and discount text. The DevolucaoGravar tests build one sample return,
 * adjust it, save it and read the tables back with SQL, and they also compare a snapshot of row
 * counts before and after saves that are made to fail. The last fixture needs a real server,
 * because it cuts the connection between a commit and its answer. Several globals of shell, the
 * message recorder and Application carry state between steps, so the fixtures and loops set or
 * reset them.
 */
#include "fechamento/uFecharDevolucao.h"
#include "fechamento/uFecharDevolucaoGravar.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Forms.h"
#include "VendaDeTeste.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharDevolucao_teste {

// ---------------------------------------------------------------- rules without the database

std::string DataDMA(TDateTime d)
{
    // The date is written as day/month/year, the form in which the expected rows below spell it.
    // The text takes ten characters and its terminator, which fits the 16 bytes.
    const TDataPartes p = DecodeDate(d);
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%02d/%04d", p.dia, p.mes, p.ano);
    return t;
}

TEST(Devolucao_ValorFim, ZeroForcaDevolverEDesabilita)
{
    // Both the choice and the enabled flag depend on the total first. With -50 each index keeps
    // its own choice, and only index 0 leaves -50 as the net value; the other three bring it to 0.
    // With a total of 0, indexes 2 and 3 both come back as vfDevolver with the choices disabled,
    // and the observation stays hidden even for index 3, which shows it at -50.
    const struct { const char* total; int indice; TDevolucaoValorFim escolha; bool habilitados; const char* liquido;
                   bool obs; } casos[] = {
        {"-50", 0, vfDevolver, true, "-50", false},
        {"-50", 1, vfZerar, true, "0", false},
        {"-50", 2, vfCredito, true, "0", false},
        {"-50", 3, vfAnalise, true, "0", true},
        {"0", 2, vfDevolver, false, "0", false},  // an even exchange: only "Devolver valor"
        {"0", 3, vfDevolver, false, "0", false},
    };
    for (const auto& c : casos) {
        // Names the table row in a failure message, since the expectations below share the same
        // source lines for all rows.
        SCOPED_TRACE(std::string(c.total) + " " + std::to_string(c.indice));
        const TDevolucaoValorFimEstado e = Devolucao_ValorFim(M(c.total), c.indice);
        EXPECT_EQ(e.Escolha, c.escolha);
        EXPECT_EQ(e.Habilitados, c.habilitados);
        EXPECT_EQ(e.TotalLiquido, M(c.liquido));
        EXPECT_EQ(e.ObservacaoVisivel, c.obs);
    }
}

TEST(Devolucao_Validar, NaOrdemComFoco)
{
    // A return that passes every rule, so that each case below can spoil it and meet the rule it
    // is after. The choice is analysis because the rule on goods sold applies to it: 0,5 passes
    // here, while a quantity of 1 is refused in the last case.
    TDevolucaoCampos ok;
    ok.CondicaoDescr = "A VISTA";
    ok.ClienteNome = "JOSE";
    ok.VendedorNome = "ANA";
    ok.FormaDePagto = "DINHEIRO";
    ok.Escolha = vfAnalise;
    ok.EscolhaCaption = "Enviar produto para análise";
    ok.QuantidadeVendida = M("0,5");  // less than one unit sold is accepted
    EXPECT_FALSE(Devolucao_Validar(ok));
    // The first two cases blank two fields at once to prove the order: with condition and customer
    // both missing the condition is reported, and with customer and seller both missing the
    // customer is. The condition holds one space, so a blank text counts as missing. The final
    // consumer's refusal puts the focus on the payment form, and the refusal for goods sold moves
    // the focus nowhere.
    const struct { const char* caso; void (*mudar)(TDevolucaoCampos&); const char* texto; TDevolucaoCampo foco; }
        casos[] = {
            {"condition", [](TDevolucaoCampos& c) { c.CondicaoDescr = " "; c.ClienteNome.clear(); },
             "Você deve informar a condição de pagamento!", dcCondicao},
            {"customer", [](TDevolucaoCampos& c) { c.ClienteNome.clear(); c.VendedorNome.clear(); },
             "Selecione o cliente!", dcCliente},
            {"seller", [](TDevolucaoCampos& c) { c.VendedorNome.clear(); }, "Você deve informar o vendedor!",
             dcVendedor},
            {"document", [](TDevolucaoCampos& c) { c.FormaDePagto.clear(); }, "Selecione uma forma de pagamento!",
             dcFormaPagto},
            {"final consumer credit", [](TDevolucaoCampos& c) { c.ClienteNome = "CONS. FINAL"; c.Escolha = vfCredito; },
             "O Consumidor Final não pode criar um credito,\r\nselecione um cliente válido!", dcFormaPagto},
            {"analysis with goods sold", [](TDevolucaoCampos& c) { c.QuantidadeVendida = M("1"); },
             "Não é possível usar a opção 'Enviar produto para análise',\r\nexistem produtos vendidos na lista!",
             dcNenhum},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case changes its own copy; changes made to ok itself would pile up, and later cases
        // would stop at the first rule broken earlier.
        TDevolucaoCampos v = ok;
        c.mudar(v);
        const TDevolucaoAviso a = Devolucao_Validar(v);
        EXPECT_EQ(a.Texto, c.texto);
        EXPECT_EQ(a.Foco, c.foco);
    }
    // The final consumer may be paid back or zeroed.
    TDevolucaoCampos v = ok;
    // Another name that stands for the final consumer. The refusal above comes from this customer
    // together with vfCredito, so with vfZerar the same customer passes.
    v.ClienteNome = "CONSUMIDOR";
    v.Escolha = vfZerar;
    EXPECT_FALSE(Devolucao_Validar(v));
}

TEST(Devolucao_Parcelas, UltimaComORestoPagtoZeroEDataDoDia)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    // Days to each due date, indexed by installment number: the first installment reads dias[1],
    // and slot 0 is left alone. With 17 slots the highest usable number is 16.
    std::array<int, 17> dias{};
    dias[1] = 0;
    dias[2] = 30;
    dias[3] = 60;
    // Flattens each installment to number, value, due date and state, so that one comparison
    // covers the whole list and a failure prints it readably. For -100 in three, two parts of
    // -33,33 make -66,66 and the last takes the remaining -33,34. Counted from 14/03, 30 days give
    // 13/04 and 60 days give 13/05.
    const auto ler = [](const std::vector<TDevolucaoParcela>& ps) {
        std::vector<std::string> r;
        for (const TDevolucaoParcela& p : ps)
            r.push_back(p.Parcela + "|" + p.Valor.Formatar(2, false) + "|" + DataDMA(p.Vencimento) + "|" +
                        (p.Pago ? "pago" : "aberto"));
        return r;
    };
    // A cent lost to rounding goes to the last installment.
    EXPECT_EQ(ler(Devolucao_Parcelas(M("-100"), 3, dias, hoje)),
              (std::vector<std::string>{"001|-33,33|14/03/2026|pago", "002|-33,33|13/04/2026|aberto",
                                        "003|-33,34|13/05/2026|aberto"}));
    // 0, 99 and above 16 are one installment; due dates count from the business date, its time dropped.
    for (int pagto : {0, 99, 17, 1}) {
        // The array has no slot for 17 or 99, so these counts must be turned into one installment
        // before any day is looked up. The 0.7 is a time of day: if it stayed in the dates, the
        // due date would no longer equal the plain day that is expected, 14/03/2026.
        SCOPED_TRACE(pagto);
        EXPECT_EQ(ler(Devolucao_Parcelas(M("-50"), pagto, dias, hoje + 0.7)),
                  (std::vector<std::string>{"001|-50,00|14/03/2026|pago"}));
    }
    // Ten days move the due date to 24/03, and the installment is open although its value is 0.
    // Being paid therefore follows from falling due on the business date and not from having
    // nothing to pay.
    dias[1] = 10;
    EXPECT_EQ(ler(Devolucao_Parcelas(M("0"), 1, dias, hoje)), (std::vector<std::string>{"001|0,00|24/03/2026|aberto"}));
}

TEST(Devolucao_CadastroArgumento, CampoPeloTamanho)
{
    // The length of the typed text picks the column: 3 digits are a customer code padded to six,
    // 11 digits a CPF and 14 a CNPJ, while 15 digits are refused as too long. Code 1 is padded
    // first and then refused as 000001, the final consumer, who may not be edited. The refused CPF
    // leaves Recusa empty, because its message comes from elsewhere.
    const struct { const char* digitado; bool abrir; const char* campo; const char* argumento; const char* recusa; }
        casos[] = {
            {"", true, "CODCLIE", "-1", ""},
            {"123", true, "CODCLIE", "000123", ""},
            {"1", false, "", "", "Cliente \"000001-Consumidor Final\" não pode ser alterado!"},
            {"52998224725", true, "CPF", "52998224725", ""},
            {"11111111112", false, "", "", ""},  // the CPF check refused it
            {"11444777000161", true, "CNPJ", "11444777000161", ""},
            {"114447770001612", false, "", "", "Campo muito grande para ser um CPF!"},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const TDevolucaoCadastro r = Devolucao_CadastroArgumento(c.digitado);
        EXPECT_EQ(r.Abrir, c.abrir);
        EXPECT_EQ(r.Campo, c.campo);
        EXPECT_EQ(r.Argumento, c.argumento);
        EXPECT_EQ(r.Recusa, c.recusa);
    }
    // A refused CPF or CNPJ is told by the screen with that check's own message.
    EXPECT_EQ(Devolucao_CadastroArgumento("11111111112").DocumentoRecusado, TDevolucaoCadastro::Cpf);
    // Differs from the accepted CNPJ above in its last digit alone, so it is the check digit that
    // refuses it and not the length.
    EXPECT_EQ(Devolucao_CadastroArgumento("11444777000162").DocumentoRecusado, TDevolucaoCadastro::Cnpj);
    EXPECT_EQ(Devolucao_CadastroArgumento("52998224725").DocumentoRecusado, TDevolucaoCadastro::Nenhum);
}

// A returned item goes through the sale's MOVI01 mapping but keeps what a return writes: its prices as they are,
// the day without its time, type '5' for a returned line and '1' for any other, and none of the sale's tax codes,
// environment or discount.
TEST(Devolucao_Movi01, MapeamentoDaVendaComOQueADevolucaoGrava)
{
    // The fields a return must not store, such as Ambiente, Cst, ProdIcm and ConvPrecoLiq, get
    // real values here on purpose: the blanks and zeros expected below then prove that they were
    // dropped and not merely never filled in.
    TFecharVendaItem it;
    it.CodProd = "00002";
    it.Numero = "001";
    it.Qtdade = M("-2");
    it.Preco = Currency::DeBruto(123456);  // 12.3456, already four places
    it.Venda = M("13.4568");
    it.Custo = M("7.0001");
    it.Ambiente = "SALA";
    it.Cst = "060";
    it.ProdIcm = 18;
    it.ConvPmc = 20;
    it.ConvPrecoLiq = 10;
    it.IdLote = "L1";
    it.PedidoTroca = "0100009";
    it.DescontoTipo = "P";
    it.PromoIni = 46000;
    // The fraction .75 is the time of day; Dta_Ped must come out as the whole number 46095.
    const TDateTime hoje = 46095.75;
    shell::TMovi01Item m = Devolucao_Movi01(it, "0100001", 3, hoje);
    EXPECT_EQ(m.Pedido, "0100001");
    EXPECT_EQ(m.Tipo, "5");
    EXPECT_EQ(m.NroItem, 3);
    EXPECT_EQ(m.Dta_Ped, 46095);
    // The stored quantity has no sign: -2 becomes 2, and type '5' is what still tells that the
    // goods came back. Code that reads these rows needs the type to know the direction.
    EXPECT_EQ(m.Qtdade, M("2"));
    EXPECT_EQ(m.QtdadeSol, M("2"));
    EXPECT_EQ(m.Preco, Currency::DeBruto(123456));
    // Preco and Preco_Bruto come from two different fields of the item, Preco and Venda, and both
    // keep four decimal places without rounding to cents.
    EXPECT_EQ(m.Preco_Bruto, M("13.4568"));
    EXPECT_EQ(m.PCusto, M("7.0001"));
    EXPECT_EQ(m.Desconto, Currency());
    EXPECT_EQ(m.Aliq_Icms, Currency());
    EXPECT_EQ(m.Ambiente, "");
    EXPECT_EQ(m.CST, "");
    EXPECT_EQ(m.Cfop, "");
    EXPECT_EQ(m.PedidoOrigem, "");
    EXPECT_EQ(m.IdLote, "L1");
    EXPECT_EQ(m.PedidoTroca, "0100009");
    EXPECT_EQ(m.DescontoTipo, "P");
    EXPECT_EQ(m.PromoIni, 46000);
    // Zero is the boundary: a quantity below zero gives type '5', and zero already gives '1'.
    it.Qtdade = Currency();
    EXPECT_EQ(Devolucao_Movi01(it, "0100001", 1, hoje).Tipo, "1");
}

// The discount kind a returned item is stored with: the promotion's period from the products on sale, a campaign
// as "C:<id>;<tier reached by the quantity bought>" with the campaign's period, a kit in lower case, a plain
// discount its letter without dates.
TEST(DescontoTipoMontar, PromocaoCampanhaKitEDesconto)
{
    // The tables are filled by hand as a sale would leave them. Product 00001 has a promotion
    // period, while 00002 is tied to campaign 12 through its row in cdsMovi01, found by product
    // and Numero. The campaign's dates sit in a further table under the same id.
    vendas::TFrmVendasTabelas tb;
    tb.cdsProd01NP.Append();
    tb.cdsProd01NP.FieldByName("CodProd").AsString("00001");
    tb.cdsProd01NP.FieldByName("IniProm").AsDateTime(46000);
    tb.cdsProd01NP.FieldByName("FimProm").AsDateTime(46010);
    tb.cdsProd01NP.Post();
    tb.cdsMovi01.Append();
    tb.cdsMovi01.FieldByName("CodProd").AsString("00002");
    tb.cdsMovi01.FieldByName("Numero").AsString("001");
    tb.cdsMovi01.FieldByName("PromoId").AsInteger(12);
    tb.cdsMovi01.Post();
    tb.CdsProd01PromoTmp.Append();
    tb.CdsProd01PromoTmp.FieldByName("Id").AsInteger(12);
    // The quantity bought in the campaign, 6, is kept here and not in the item passed to the call.
    // Among the tiers 3, 5 and 10 it reaches 5 but not 10, which gives the text C:12;5.
    tb.CdsProd01PromoTmp.FieldByName("Qtdade").AsFloat(6);
    tb.CdsProd01PromoTmp.Post();
    for (int faixa : {3, 5, 10}) {
        tb.cdsProd01_PromoDesc.Append();
        tb.cdsProd01_PromoDesc.FieldByName("PromoId").AsInteger(12);
        tb.cdsProd01_PromoDesc.FieldByName("Qtdade").AsInteger(faixa);
        tb.cdsProd01_PromoDesc.Post();
    }
    tb.cdsProd01_Promo.Append();
    tb.cdsProd01_Promo.FieldByName("Id").AsInteger(12);
    tb.cdsProd01_Promo.FieldByName("DataIni").AsDateTime(45990);
    tb.cdsProd01_Promo.FieldByName("DataFim").AsDateTime(46020);
    tb.cdsProd01_Promo.Post();
    // The kit row shows how the text is cut: the leading K becomes k, a colon follows, and of
    // KIT-ABCDEFGHIJ the first 12 characters remain in lower case, so IJ is lost. Product 00001
    // appears again with kind D to show that its promotion dates are used for kind P and not
    // simply because the product is on promotion.
    const struct { const char* codProd; const char* tipo; const char* texto; TDateTime ini, fim; } casos[] = {
        {"00001", "P", "P", 46000, 46010},
        {"00002", "C", "C:12;5", 45990, 46020},
        {"00003", "KXKIT-ABCDEFGHIJ", "k:kit-abcdefgh", 0, 0},
        {"00001", "D", "D", 0, 0},
        {"00001", "", "", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        TFecharVendaItem it;
        it.CodProd = c.codProd;
        it.Numero = "001";
        it.DescontoTipo = c.tipo;
        // Starts both dates at a value no case expects, so that a 0 in the result means the call
        // cleared them.
        it.PromoIni = it.PromoFim = 1;
        DescontoTipoMontar(tb, it);
        EXPECT_EQ(it.DescontoTipoTexto, c.texto);
        EXPECT_EQ(it.PromoIni, c.ini);
        EXPECT_EQ(it.PromoFim, c.fim);
    }
    // The call must leave the tier table as it found it, with no filter on and its three rows
    // visible; a filter left behind would hide tiers from whatever reads the table next.
    EXPECT_FALSE(tb.cdsProd01_PromoDesc.Filtered());
    EXPECT_EQ(tb.cdsProd01_PromoDesc.RecordCount(), 3);
}

// ---------------------------------------------------------------- on an embedded database

class DevolucaoGravar : public VendaDeTeste::Venda {
protected:
    // This static function hides the one of the base class, and the test framework runs only this
    // one. The base version therefore has to be called here, and first, since the inserts below go
    // through modelo.
    static void SetUpTestSuite()
    {
        VendaDeTeste::Venda::SetUpTestSuite();
        // MARIA the customer and ANA the active seller share one CPF on purpose, which is what
        // makes the customer count as an employee in the lookup test. The quote inside VALE D'OURO
        // serves the test of bound parameters, and condition 03 has three installments at 0, 30
        // and 60 days.
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, NOME, CPF, UF, FRETEPORCONTA) values ('000200', 'MARIA', '52998224725', 'SP', 'D')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) values ('0007', 'ANA', '52998224725', 'A')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('8', 'VALE D''OURO', 0, 'A')",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3, PERC_COMIS)"
                 " values ('001', '03', '3X', 3, 0, 30, 60, 2)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        // The logged-in user is a global. The saves below are expected to store it as OPERADOR in
        // the order and as COD_USR in the complement.
        shell::vCodUsr = 5;
    }
    // A return of one 00002 at 50.00 paid back in cash with condition 01 at 10 % commission.
    static TDevolucao DevolucaoDeTeste(TDevolucaoValorFim escolha = vfDevolver)
    {
        TDevolucao d;
        d.Escolha = escolha;
        d.TotalDoCupom = d.TotalBruto = M("-50");
        // The net value is worked out by the same rule the first test checks, so header and choice
        // agree: -50 when the money is paid back, 0 for the other choices.
        d.TotalLiquido = Devolucao_ValorFim(d.TotalBruto, escolha).TotalLiquido;
        d.TipoDoc = "1";
        d.Condicao = "01";
        d.PercComis = M("10");
        d.Pagto = 1;
        d.Vendedor = "0007";
        d.CodClie = "000123";
        d.Itens = VendaDeTeste::Itens();
        // One item is kept from the shared sample sale and turned into a returned one. The
        // negative quantity is what marks it as returned, and price, sale price and total are set
        // to match the header's -50.
        d.Itens.resize(1);
        d.Itens[0].CodProd = "00002";
        d.Itens[0].Qtdade = M("-1");
        d.Itens[0].Preco = d.Itens[0].Venda = M("50");
        d.Itens[0].Total = M("-50");
        return d;
    }
    TDevolucaoResultado Gravar(const TDevolucao& d) { return Devolucao_Gravar(Venda_(), d); }
    std::string Nada()
    {
        // Packs the row counts of four tables and the highest number handed out into one string,
        // so a single comparison shows whether a failed save left anything behind. The coalesce
        // matters: max over an empty table is null, and a null joined with || would turn the whole
        // string into null.
        return Ler("select (select count(*) from PEDI01) || '|' || (select count(*) from MOVI01) || '|' ||"
                   " (select count(*) from RECE01) || '|' || (select count(*) from PEDI01_CPL) || '|' ||"
                   " (select coalesce(max(SEQUENCIAL), 0) from GERA_NUMERO) from rdb$database");
    }
};

TEST_F(DevolucaoGravar, DevolverValorGravaParcelaPagaNoDia)
{
    // Gravada is asserted before the tables are read, because the expected rows are built from
    // r.Pedido. The 10 percent commission on 50 is stored as a positive 5, while BRUTO keeps its
    // minus sign.
    const TDevolucaoResultado r = Gravar(DevolucaoDeTeste());
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    EXPECT_EQ(Linhas("select PEDIDO, TIPO, NF, TPG, CONDICAO, VENDEDOR, CODFORN, LOJA, CODAREA, OPERADOR, DATA,"
                     " PCOMISSAO, VCOMISSAO, PERCENTUAL, BRUTO, DESCONTO, OBSP2, coalesce(NUMNOTA, '-') from PEDI01"),
              (std::vector<std::string>{r.Pedido + "|1||1|01|0007|000123|01|001|5|14/03/2026|10|5|0|-50|0|"
                                                   "Devolucao=Versão Fc" + shell::vVersao + "|-"}));
    // The installment falls due on the business date, so it is stored as already paid: VL_PAGO
    // repeats the -50 and DTA_PAGTO the same day.
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, DTA_VENCI, VL_PAGO, DTA_PAGTO, BANCO, TIPODOC, CODCLIE from RECE01"),
              (std::vector<std::string>{"001|-50|14/03/2026|-50|14/03/2026|0001|1|000123"}));
    EXPECT_EQ(Linhas("select NROITEM, TIPO, CODPROD, QTDADE, QTDADESOL, PRECO, DESCONTO from MOVI01"),
              (std::vector<std::string>{"1|5|00002|1|1|50|0"}));
    // Money paid back needs no complement row; that table is written for credit and analysis, as
    // the next test shows.
    EXPECT_EQ(Ler("select count(*) from PEDI01_CPL"), "0");
}

// Credit and analysis: the value is dropped (D = T), one installment of 0.00, the complement with the value.
TEST_F(DevolucaoGravar, CreditoEAnaliseGravamOComplemento)
{
    const struct { TDevolucaoValorFim escolha; const char* campo; } casos[] = {
        {vfCredito, "CREDITODISPONIVEL"}, {vfAnalise, "ENVIOPARAANALISE"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // Both cases run against the same database, and the complement query below has no where
        // clause, so the row of the first case must go before the second. The queries on PEDI01
        // and RECE01 select by order number instead and need no clearing.
        mestre->Escrever("delete from PEDI01_CPL");
        TDevolucao d = DevolucaoDeTeste(c.escolha);
        d.Obs = "TELA QUEBRADA";
        d.NumNota = "123";
        const TDevolucaoResultado r = Gravar(d);
        ASSERT_TRUE(r.Gravada) << r.Mensagem;
        // DESCONTO equals the gross -50, which leaves a net value of 0, and with it a commission
        // of 0 although the rate is still 10 percent.
        EXPECT_EQ(Linhas("select DESCONTO, VCOMISSAO, OBS, NUMNOTA from PEDI01 where PEDIDO = '" + r.Pedido + "'"),
                  (std::vector<std::string>{"-50|0|TELA QUEBRADA|123"}));
        EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + r.Pedido + "'"),
                  (std::vector<std::string>{"0"}));
        // The value appears here without its sign and as 50.00, with a point and two places,
        // unlike the comma seen in the installment values.
        EXPECT_EQ(Linhas("select PEDIDO, MODULO, CAMPO, VALOR, COD_USR from PEDI01_CPL"),
                  (std::vector<std::string>{r.Pedido + "|TROCA|" + c.campo + "|50.00|5"}));
    }
}

// An exchange (one returned, one taken) over three installments; the other station's numbers are untouched.
TEST_F(DevolucaoGravar, TrocaEmTresParcelas)
{
    TDevolucao d = DevolucaoDeTeste();
    d.Itens.push_back(VendaDeTeste::Itens()[0]);  // 2 x 00001 at 10.00 taken in exchange
    // The totals are set by hand and do not follow from the items, which would add up to -50 + 20
    // = -30. The installments must come from the header's -100, which the expected rows confirm.
    d.TotalDoCupom = d.TotalBruto = d.TotalLiquido = M("-100");
    d.Condicao = "03";
    d.Pagto = 3;
    d.Int[1] = 0;
    d.Int[2] = 30;
    d.Int[3] = 60;
    const TDevolucaoResultado r = Gravar(d);
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    EXPECT_EQ(Linhas("select NROITEM, TIPO, CODPROD, QTDADE from MOVI01 order by NROITEM"),
              (std::vector<std::string>{"1|5|00002|1", "2|1|00001|2"}));
    // Only the installment due on the business date carries a payment. The coalesce lets the open
    // ones read as 0 when no paid value is stored.
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, DTA_VENCI, coalesce(VL_PAGO, 0) from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|-33,33|14/03/2026|-33,33", "002|-33,33|13/04/2026|0",
                                        "003|-33,34|13/05/2026|0"}));
}

// Pre-sale mode: the open order keeps its store, date, operator and gross; its provisional items and its old
// installments go.
TEST_F(DevolucaoGravar, PreVendaMantemOCabecalho)
{
    // The values differ from those of the sample return on purpose: store 02, 10/03, operator 9
    // and gross -45 against 01, 14/03, 5 and -50. If the save overwrote the header, the comparison
    // below would show it.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, OPERADOR, BRUTO, CODAREA) values"
                     " ('0109999', 'B', '02', '2026-03-10', '9', -45, '002')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, NROITEM, TIPO, CODPROD, NUMERO, QTDADE) values"
                     " ('0109999', '02', 1, 'B', '00002', '001', 1)");
    // Installment 009 has a number the new save does not write, so its absence afterwards proves
    // that old installments are deleted and not just replaced one by one.
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0109999', '009', 1)");
    shell::vLojaMod_frmEncomendas = true;
    TDevolucao d = DevolucaoDeTeste();
    d.Pedido = "0109999";
    d.PreVenda = true;
    const TDevolucaoResultado r = Gravar(d);
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    EXPECT_EQ(r.Pedido, "0109999");
    // The order already has its number, so the save must not draw a new one from the generator.
    EXPECT_EQ(Ler("select count(*) from GERA_NUMERO"), "0");
    // TIPO does change, from B to 1: that is how the open order becomes a closed one while the
    // rest of its header stays.
    EXPECT_EQ(Linhas("select TIPO, LOJA, DATA, OPERADOR, BRUTO, CODAREA, DESCONTO from PEDI01"),
              (std::vector<std::string>{"1|02|10/03/2026|9|-45|002|0"}));
    EXPECT_EQ(Linhas("select TIPO from MOVI01"), (std::vector<std::string>{"5"}));
    EXPECT_EQ(Linhas("select PARCELA from RECE01"), (std::vector<std::string>{"001"}));
}

// A statement that fails at each table the save writes (and the vouchers' writer answering false): the whole
// return or nothing, every time. A failed write ends the program after its message, as the write routines do.
TEST_F(DevolucaoGravar, FalhaEmCadaComandoNaoDeixaNada)
{
    const std::string antes = Nada();
    // The return saved in these cases is a credit, because a return paid back in money writes no
    // PEDI01_CPL row and the trigger on that table would never fire. PEDI01 is listed twice since
    // the save both inserts the header and updates it later.
    const struct { const char* tabela; const char* evento; } casos[] = {
        {"PEDI01", "insert"}, {"PEDI01_CPL", "insert"}, {"MOVI01", "insert"},
        {"RECE01", "insert"}, {"PEDI01", "update"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.evento);
        // Forgets the messages recorded so far; without this, the check that a message was shown
        // could pass on one left by the previous case.
        gravador.Esquecer();
        mestre->EscreverEsquema(std::string("create or alter trigger T_FALHA for ") + c.tabela + " active before " +
                                c.evento + " position 0 as begin exception EXC_VALORINVALIDO 'falha de teste'; end");
        EXPECT_THROW(Gravar(DevolucaoDeTeste(vfCredito)), EAbort);
        EXPECT_TRUE(Application->Terminated());
        // Clears the terminated state, so that the next case's check reads its own result and not
        // this one's.
        Application->Reiniciar();
        EXPECT_FALSE(gravador.Caixas().empty());  // the write routine showed it
        EXPECT_EQ(Nada(), antes);
        // The trigger must go before the next case, or it would keep failing saves at a table
        // other than the one under test, including the voucher saves below.
        mestre->EscreverEsquema("drop trigger T_FALHA");
    }
    TDevolucao d = DevolucaoDeTeste(vfCredito);
    // Writes its row through the transaction of the save and then reports failure. The row must
    // vanish together with the return, which is why the writer receives the transaction as an
    // argument.
    d.ValesPresente = [](TIBCTransaction& tr, const std::string& p) {
        core::TTransacaoEscopo t(tr);
        core::Sql_Executar(t.Query(), "insert into PARAM01 (EMPRESA, CONTA) values (:P, '0002')", {{"P", p}}, true,
                           false);
        return false;
    };
    // Unlike a failing statement, a writer that answers false throws nothing: the result comes
    // back with Gravada false and a message to show.
    const TDevolucaoResultado r = Gravar(d);
    EXPECT_FALSE(r.Gravada);
    EXPECT_EQ(r.Mensagem, "Houve uma falha no processo de gravação tente novamente, verifique!");
    EXPECT_EQ(Nada(), antes);
    // The snapshot string does not cover PARAM01, so the row inserted by the refused writer needs
    // this check of its own.
    EXPECT_EQ(Ler("select count(*) from PARAM01"), "1");
    // The vouchers' rows commit with the return when their writer succeeds.
    d.ValesPresente = [](TIBCTransaction& tr, const std::string& p) {
        core::TTransacaoEscopo t(tr);
        return core::Sql_Executar(t.Query(), "insert into PARAM01 (EMPRESA, CONTA) values (:P, '0002')", {{"P", p}},
                                  true, false);
    };
    const TDevolucaoResultado ok = Gravar(d);
    ASSERT_TRUE(ok.Gravada);
    EXPECT_EQ(Ler("select SEQUENCIAL from GERA_NUMERO"), "1");  // the failed tries used up no number
    // The writer is given the order number as its second argument; finding the row under ok.Pedido
    // shows that the number was already known when the writer ran.
    EXPECT_EQ(Ler("select count(*) from PARAM01 where EMPRESA = '" + ok.Pedido + "'"), "1");
}

// The return closing on the closing's model: the session's header and items with the return's choices are what
// the save writes; saved, the result and the session carry the order; refused, the result is the error to show and
// the closing stays.
TEST_F(DevolucaoGravar, ConfirmarPeloModeloDoFechamento)
{
    const TDevolucao d = DevolucaoDeTeste(vfCredito);
    TFecharVendaSessao s;
    s.Cabecalho.Bruto = d.TotalBruto;
    s.Cabecalho.Liquido = d.TotalLiquido;
    s.Cabecalho.TipoDocCodigo = d.TipoDoc;
    s.Cabecalho.Condicao = d.Condicao;
    s.Cabecalho.Vendedor = d.Vendedor;
    s.Cabecalho.CodClie = d.CodClie;
    s.Itens = d.Itens;
    // Takes only the choices out of the sample return. Header and items reach the save through the
    // session, so the stored rows checked below show that both sources were joined.
    TDevolucaoEscolhas e = d;

    TDevolucaoEscolhas recusa = e;
    // The refusal is tried first and on the same session that is saved afterwards. That shows a
    // refused closing can be confirmed again: the stage stays fetAberta and no order is left
    // behind.
    recusa.ValesPresente = [](TIBCTransaction&, const std::string&) { return false; };
    const TResultadoFechamento nao = Devolucao_Confirmar(Venda_(), s, recusa);
    EXPECT_EQ(nao.Estado, TResultadoFechamento::NaoGravada);
    EXPECT_EQ(nao.Mensagem, "Houve uma falha no processo de gravação tente novamente, verifique!");
    EXPECT_TRUE(nao.Erro);
    EXPECT_EQ(nao.Fim, TResultadoFechamento::Ficar);
    EXPECT_EQ(s.OK.Etapa, fetAberta);
    EXPECT_EQ(Ler("select count(*) from PEDI01"), "0");

    const TResultadoFechamento r = Devolucao_Confirmar(Venda_(), s, e);
    ASSERT_EQ(r.Estado, TResultadoFechamento::Gravada) << r.Mensagem;
    EXPECT_EQ(r.Fim, TResultadoFechamento::Fechar);
    // The new order number is written back to the session, and the stage moves on to fetGravada.
    EXPECT_EQ(s.Cabecalho.Pedido, r.Pedido);
    EXPECT_EQ(s.OK.Etapa, fetGravada);
    EXPECT_EQ(Linhas("select PEDIDO, TIPO, TPG, CONDICAO, VENDEDOR, CODFORN, BRUTO from PEDI01"),
              (std::vector<std::string>{r.Pedido + "|1|1|01|0007|000123|-50"}));
    EXPECT_EQ(Linhas("select NROITEM, TIPO, CODPROD from MOVI01"), (std::vector<std::string>{"1|5|00002"}));
    EXPECT_EQ(Ler("select count(*) from PEDI01_CPL"), "1");  // the credit's complement, a choice of the return
}

// Typed texts reach SQL bound: a quote or a semicolon is a value like any other.
TEST_F(DevolucaoGravar, ClienteEDocumentoPorParametros)
{
    TIBCQuery& q = shell::DMMaster->Consulta;
    // Short texts are padded to six even when they are not digits, so O'B; is looked up as 00O'B;.
    // The text with O'Brien is 14 characters long, as long as a CNPJ, so it is treated as a
    // document and fails that check. Surrounding spaces are removed before the length counts, as
    // the CPF case shows.
    const struct { const char* digitado; TDevolucaoCliente::TResultado r; const char* codigo; const char* entrada; }
        casos[] = {
            {"123", TDevolucaoCliente::Achado, "000123", "000123"},
            {" 52998224725 ", TDevolucaoCliente::Achado, "000200", "52998224725"},
            {"99", TDevolucaoCliente::CodigoNaoEncontrado, "", "000099"},
            {"11444777000161", TDevolucaoCliente::DocumentoNaoEncontrado, "", "11444777000161"},
            {"Ação O'Brien @", TDevolucaoCliente::DocumentoInvalido, "", "Ação O'Brien @"},
            {"O'B;", TDevolucaoCliente::CodigoNaoEncontrado, "", "00O'B;"},
            {"", TDevolucaoCliente::Vazio, "", ""},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const TDevolucaoCliente r = Devolucao_ClienteLocalizar(q, c.digitado);
        EXPECT_EQ(r.Resultado, c.r);
        EXPECT_EQ(r.CodClie, c.codigo);
        EXPECT_EQ(r.Entrada, c.entrada);
    }
    EXPECT_TRUE(Devolucao_ClienteLocalizar(q, "200").Funcionario);  // an active seller with her CPF
    EXPECT_FALSE(Devolucao_ClienteLocalizar(q, "123").Funcionario);
    EXPECT_EQ(TipoDocCodigoLer(q, "VALE D'OURO"), "8");
    // As a bound value this is just a description that no row has, so no code comes back; joined
    // into the statement, its quote would have changed the condition itself.
    EXPECT_EQ(TipoDocCodigoLer(q, "X' or '1'='1"), "");
    const auto tipos = Devolucao_TiposDoc(q);
    ASSERT_EQ(tipos.size(), 3u);  // every TIPO_DOC row
    // The lookups show no message for a customer not found or a document refused; they report it
    // in the result, and telling the user is left to the caller.
    EXPECT_TRUE(gravador.Caixas().empty());
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class DevolucaoNoServidor : public testing::Test {
protected:
    void SetUp() override
    {
        // The pointer is empty when no server is configured. Skipping here also keeps the test
        // body from running, which matters because that body passes the environment variable on
        // without testing it for null.
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        for (const std::string& sql : VendaDeTeste::Cadastros())
            banco->Conexao().ExecSQL(sql);
        VendaDeTeste::Estacao();
    }
    // Reads over the fixture's own connection and not the one through the proxy, so counting still
    // works after that link has been cut.
    std::string Contar(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
};

TEST_F(DevolucaoNoServidor, CommitSemRespostaResolvidoPelaLeituraDaDevolucao)
{
    // Declared in this order so that they are destroyed in reverse: the transaction goes before
    // its connection, and the connection before the proxy it runs through.
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction tr(c);
    // The condition is checked from a second connection, which can see the order only once it is
    // committed. The cut therefore falls after the commit has taken effect and before the saving
    // side hears of it.
    proxy.CortarQuandoSalvo([this] { return Contar("select count(*) from PEDI01 where TIPO = '1'") != "0"; });
    TDevolucao d;
    d.Escolha = vfDevolver;
    d.TotalDoCupom = d.TotalBruto = d.TotalLiquido = M("-50");
    d.TipoDoc = "1";
    d.Condicao = "01";
    d.CodClie = "000123";
    d.Itens = VendaDeTeste::Itens();
    d.Itens.resize(1);
    d.Itens[0].Qtdade = M("-1");
    const TDevolucaoResultado r = Devolucao_Gravar(tr, d);
    // Without exactly one cut, the expectations below would pass on an ordinary save and prove
    // nothing about a lost answer.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_TRUE(r.Gravada) << r.Mensagem;  // it landed: saved, once
    EXPECT_EQ(Contar("select count(*) from PEDI01"), "1");
    EXPECT_EQ(Contar("select count(*) from RECE01"), "1");
    // Told again with the number of that try: found, not saved twice.
    d.PedidoIncerto = r.Pedido;
    // The number of the uncertain try is handed back in PedidoIncerto, which lets the save look
    // for that order first. The same number is returned, and PEDI01 still holds one row.
    const TDevolucaoResultado r2 = Devolucao_Gravar(tr, d);
    EXPECT_TRUE(r2.Gravada);
    EXPECT_EQ(r2.Pedido, r.Pedido);
    EXPECT_EQ(Contar("select count(*) from PEDI01"), "1");
    c.Disconnect();
}

} // namespace uFecharDevolucao_teste
