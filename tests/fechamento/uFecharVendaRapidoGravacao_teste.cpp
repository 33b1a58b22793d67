#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/vcl/Forms.h"
#include "esquema/Esquema.h"
#include "VendaDeTeste.h"
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaRapidoGravacao_teste {

TVendaRapidaPagamento Pagamento(const char* pgto, int tp, const char* codigo, const char* descr, const char* valor,
                                const char* comDesc = nullptr, int parcelas = 1, int cartao = 0)
{
    TVendaRapidaPagamento p;
    p.PgtoCodigo = pgto;
    p.TpDoc = tp;
    p.lkTipoDocCodigo = codigo;
    p.lkTipoDocDescricao = descr;
    p.Valor = M(valor);
    p.ValorComDesc = M(comDesc ? comDesc : valor);
    p.QtParcelas = parcelas;
    p.TipoCartao = cartao;
    return p;
}

TVendaRapidaPagamento Credito(const char* valor, const char* comDesc, int parcelas)
{
    TVendaRapidaPagamento p = Pagamento("03", 4, "4", "CARTAO CREDITO", valor, comDesc, parcelas, 2);
    p.NSU = "123456";
    p.NrCartao = "************4321";
    p.Rede = "VISA";
    p.CredenciadoraCNPJ = "01027058000191";
    p.TefCupomLoja = "VIA DA LOJA";
    return p;
}

TVendaRapidaPagamento Pix(const char* valor, const char* nsu)
{
    TVendaRapidaPagamento p = Pagamento("17", 110, "6", "PIX", valor);
    p.NSU = nsu;
    p.TefCupomLoja = "PIX DA LOJA";
    return p;
}

// A till sale of 30.00 less 2.00 (items 2 x 00001, one 00002 taken back, a line of quantity 0), paid in cash with
// change, by credit card in three and by PIX.
TVendaRapida VendaRapidaDeTeste()
{
    TVendaRapida v;
    v.Operador = 5;
    v.TipoTela = "VendaFrenteCaixa";
    v.CodClie = "000123";
    v.ClienteNome = "JOSE";
    v.Condicao = "01";
    v.Vendedor = "-1";
    v.Bruto = M("30");
    v.Liquido = M("28");
    v.Desconto = M("2");
    v.Troco = M("5");
    v.Banco = "5202";
    v.Tpg = "1";
    v.Pagamentos = {Pagamento("01", 1, "1", "DINHEIRO", "50"), Credito("100", "97", 3), Pix("30", "E1"),
                    Pix("20", "E2")};
    v.Itens = VendaDeTeste::Itens();
    v.Itens[1].Qtdade = M("-1");
    v.Itens[1].Total = M("-10");
    return v;
}

// ---------------------------------------------------------------- installments, without the database

TEST(VendaRapida_Parcelas, ValoresVencimentosEQuitacao)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    shell::vLojaPar_PixApiCC = "0009";
    shell::vPar_Venda_ValeDiaVencto = 0;
    const auto dia = [](int a, int m, int d) { return EncodeDate(a, m, d); };
    const struct {
        const char* caso;
        std::vector<TVendaRapidaPagamento> pagamentos;
        const char* troco;
        // per installment: value, discount, due, kind, paid
        std::vector<std::tuple<const char*, const char*, TDateTime, const char*, bool>> parcelas;
    } casos[] = {
        {"cash with change", {Pagamento("01", 1, "1", "DINHEIRO", "50")}, "5", {{"45", "0", hoje, "", true}}},
        // The change comes off the cash rows in turn: a first row smaller than it is not negative.
        {"two cash rows",
         {Pagamento("01", 1, "1", "DINHEIRO", "3"), Pagamento("01", 1, "1", "DINHEIRO", "50")},
         "5",
         {{"0", "0", hoje, "", true}, {"48", "0", hoje, "", true}}},
        {"credit in three with discount",
         {Credito("100", "97", 3)},
         "0",
         {{"33,33", "1", dia(2026, 4, 14), "CP", false},
          {"33,33", "1", dia(2026, 5, 14), "CP", false},
          {"33,34", "1", dia(2026, 6, 14), "CP", false}}},
        {"credit at once", {Credito("80", "80", 1)}, "0", {{"80", "0", dia(2026, 4, 14), "CV", false}}},
        {"debit", {Pagamento("02", 4, "4", "DEBITO", "20", nullptr, 1, 1)}, "0", {{"20", "0", hoje + 1, "D", false}}},
        {"PIX into the store's account", {Pix("30", "E1")}, "0", {{"30", "0", hoje, "", true}}},
        {"payment link", {Pagamento("20", 101, "9", "LINK", "15")}, "0", {{"15", "0", dia(2026, 4, 14), "", true}}},
        {"store credit", {Pagamento("05", 13, "5", "CREDIARIO", "40", nullptr, 2)},
         "0",
         {{"20", "0", dia(2026, 4, 14), "", false}, {"20", "0", dia(2026, 5, 14), "", false}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TVendaRapida v;
        v.Pagamentos = c.pagamentos;
        v.Troco = M(c.troco);
        std::vector<std::tuple<std::string, std::string, TDateTime, std::string, bool>> lidas;
        for (const auto& linha : VendaRapida_Parcelas(v, hoje, "0100001"))
            for (const TVendaRapidaParcela& p : linha)
                lidas.emplace_back(p.Valor.Formatar(2, false), p.Desconto.Formatar(2, false), p.Vencimento, p.Tipo,
                                   p.Pago);
        std::vector<std::tuple<std::string, std::string, TDateTime, std::string, bool>> esperadas;
        for (const auto& [valor, desconto, venc, tipo, pago] : c.parcelas)
            esperadas.emplace_back(M(valor).Formatar(2, false), M(desconto).Formatar(2, false), venc, tipo, pago);
        EXPECT_EQ(lidas, esperadas);
    }
    // Without the store's PIX account the PIX taken is paid all the same, only without its bank move.
    shell::vLojaPar_PixApiCC.clear();
    TVendaRapida v;
    v.Pagamentos = {Pix("30", "E1")};
    const TVendaRapidaParcela pix = VendaRapida_Parcelas(v, hoje, "0100001").at(0).at(0);
    EXPECT_TRUE(pix.Pago);
    EXPECT_FALSE(pix.MovimentoBancario);
    EXPECT_TRUE(pix.Retorno20.empty());
}

TEST(VendaRapida_Vencimento, ValeDoFuncionarioECondicao)
{
    const TDateTime hoje = EncodeDate(2026, 1, 31);
    TVendaRapida v;
    const TVendaRapidaPagamento vale = Pagamento("05", 5, "7", "VALE", "10");
    shell::vPar_Venda_ValeDiaVencto = 30;  // moved to that day, or to the last one of a shorter month
    EXPECT_EQ(VendaRapida_Vencimento(v, vale, 1, 2, hoje), EncodeDate(2026, 2, 28));
    EXPECT_EQ(VendaRapida_Vencimento(v, vale, 2, 2, hoje), EncodeDate(2026, 3, 30));
    shell::vPar_Venda_ValeDiaVencto = 0;
    EXPECT_EQ(VendaRapida_Vencimento(v, vale, 1, 1, hoje), EncodeDate(2026, 2, 28));
    // A condition's own days, unless it is a multiple one.
    const TVendaRapidaPagamento outro = Pagamento("99", 999, "8", "BOLETO", "10");
    v.Cond01Int[0] = 10;
    EXPECT_EQ(VendaRapida_Vencimento(v, outro, 1, 1, hoje), hoje + 10);
    v.Cond01Pagto = 99;
    EXPECT_EQ(VendaRapida_Vencimento(v, outro, 1, 1, hoje), EncodeDate(2026, 2, 28));
}

TEST(VendaRapida_Resumo, UmaLinhaPorDocumentoENsu)
{
    TVendaRapida v;
    v.Pagamentos = {Pagamento("01", 1, "1", "DINHEIRO", "50"), Pix("30", "E1"), Pix("20", "E1"), Pix("5", "E2")};
    v.Troco = M("5");
    const auto r = VendaRapida_Resumo(v, VendaRapida_Parcelas(v, EncodeDate(2026, 3, 14), "P"), "P");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Vl_Devi, M("50"));  // the row's value, change included
    EXPECT_EQ(r[1].Vl_Devi, M("50"));
    EXPECT_EQ(r[1].Parcela, "3");
    EXPECT_EQ(r[2].Parcela, "4");
}

TEST(VendaRapida_PrecoUnitario, MuitasCasasDecimais)
{
    const struct { double u, esperado; } casos[] = {
        {1.5, 1.5},          // already within four decimals
        {1.23456, 1.23456},  // its four-decimal money value is above it: kept
        {1.23444, 1.23},     // below it: four decimals, a ten-thousandth more, to cents
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.u);
        EXPECT_DOUBLE_EQ(VendaRapida_PrecoUnitario(c.u), c.esperado);
    }
}

// ---------------------------------------------------------------- the save on an embedded database

class GravacaoRapida : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        shell::vLojaPar_PixApiCC = "0009";
        shell::vPar_Venda_ValeDiaVencto = 0;
        shell::vCodUsr = 5;
    }
    TVendaRapidaResultado Gravar(TVendaRapida v) { return VendaRapida_Gravar(Venda_(), v); }
    std::string NadaDaVenda()
    {
        return Ler("select (select count(*) from PEDI01) || '|' || (select count(*) from MOVI01) || '|' ||"
                   " (select count(*) from RECE01) || '|' || (select count(*) from RECE01_CPL) || '|' ||"
                   " (select count(*) from PEDI01_CPL) || '|' || (select count(*) from MBCO01) || '|' ||"
                   " (select count(*) from CLIE01_PROMOPARTIC) || '|' ||"
                   " (select coalesce(max(SEQUENCIAL), 0) from GERA_NUMERO) || '|' ||"
                   " (select LOJA1 from QTDA01 where CODPROD = '00001') from rdb$database");
    }
};

TEST_F(GravacaoRapida, VendaNovaComTresPagamentosLidaDeVolta)
{
    TVendaRapida v = VendaRapidaDeTeste();
    v.CliePromoId = 7;
    v.CreditoTroca = M("1,5");
    const TVendaRapidaResultado r = Gravar(v);
    ASSERT_TRUE(r.Gravada) << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    ASSERT_FALSE(r.Pedido.empty());
    EXPECT_TRUE(r.GravarRece01);
    // The number comes from the day's counter, drawn inside the save.
    EXPECT_EQ(Ler("select SEQUENCIAL from GERA_NUMERO"), "1");
    EXPECT_EQ(Linhas("select PEDIDO, TIPO, CPF, DESC2, BRUTO, DESCONTO, PERCENTUAL, VL_FATU, coalesce(VENDEDOR, '-'),"
                     " coalesce(IDTAB, -1), CODACES, PAGTOS, OPERADOR, CLIEPROMOID, OBSP2, TPG from PEDI01"),
              (std::vector<std::string>{r.Pedido + "|1|09:05|3|30|3,5|11,67|30|-|-1|A|-1|5|7|Venda=Versão Fc" +
                                        shell::vVersao + "|1"}));
    EXPECT_EQ(Linhas("select PARCELA, TIPODOC_TPDOC, VL_DEVI, VL_DESC, coalesce(VL_PAGO, -1), DTA_VENCI,"
                     " coalesce(TEFTIPODATRANSACAO, ''), coalesce(DOCUMENTO, ''), coalesce(RETORNO30, ''),"
                     " coalesce(RETORNO20, ''), BANCO from RECE01 order by PARCELA"),
              (std::vector<std::string>{
                  "001|1|45|0|45|14/03/2026|||||0001",
                  "002|4|33,33|1|-1|14/04/2026|CP|**4321|123456||0001",
                  "003|4|33,33|1|-1|14/05/2026|CP|**4321|123456||0001",
                  "004|4|33,34|1|-1|14/06/2026|CP|**4321|123456||0001",
                  "005|110|30|0|30|14/03/2026|||E1|" + r.Pedido + "|0001",  // PIX rows keep their NSU
                  "006|110|20|0|20|14/03/2026|||E2|" + r.Pedido + "|0001",
              }));
    EXPECT_EQ(Linhas("select PARCELA, MODULO, CAMPO, VALOR from RECE01_CPL order by PARCELA"),
              (std::vector<std::string>{"002|TEF|CUPOM|VIA DA LOJA", "005|PIX|CUPOM|PIX DA LOJA",
                                        "006|PIX|CUPOM|PIX DA LOJA"}));
    // Both PIX receipts in one bank move.
    EXPECT_EQ(Linhas("select CONTA, VALOR, HIST, CHAVE from MBCO01"),
              (std::vector<std::string>{"0009|50|REC - VENDA CX. " + r.Pedido + "|" + r.Pedido}));
    EXPECT_EQ(Linhas("select NROITEM, TIPO, coalesce(PEDIDOORIGEM, ''), CODPROD, QTDADE, PRECO, CST,"
                     " coalesce(IDTAB, -1) from MOVI01 order by NROITEM"),
              (std::vector<std::string>{"1|1||00001|2|10|000|-1", "2|5|T5|00002|1|10|000|-1"}));
    EXPECT_EQ(Linhas("select PROMOID, CODCLIE from CLIE01_PROMOPARTIC"), (std::vector<std::string>{"7|000123"}));
    EXPECT_EQ(Linhas("select MODULO, CAMPO, VALOR from PEDI01_CPL"),
              (std::vector<std::string>{"TROCA|CREDITOUTILIZADO|1.50"}));
    ASSERT_EQ(r.Resumo.size(), 4u);
    EXPECT_EQ(r.Resumo[1].Parcela, "4");
    EXPECT_EQ(r.Resumo[1].TefTipoDaTransacao, "CP");
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A reopened order keeps its number; a second save leaves one row per key and no discount writes 0 %.
TEST_F(GravacaoRapida, PedidoReabertoGravadoDeNovo)
{
    TVendaRapida v = VendaRapidaDeTeste();
    v.Pedido = "0100077";
    ASSERT_TRUE(Gravar(v).Gravada);
    v.Desconto = Currency();
    v.IdTab = "4";
    const TVendaRapidaResultado r = Gravar(v);
    ASSERT_TRUE(r.Gravada);
    EXPECT_EQ(r.Pedido, "0100077");
    EXPECT_EQ(Ler("select count(*) from GERA_NUMERO"), "0");
    EXPECT_EQ(Linhas("select count(*), max(PERCENTUAL), max(IDTAB) from PEDI01"), (std::vector<std::string>{"1|0|4"}));
    EXPECT_EQ(Ler("select count(*) from RECE01"), "6");
    EXPECT_EQ(Ler("select count(*) from RECE01_CPL"), "3");
    EXPECT_EQ(Ler("select count(*) from MBCO01"), "1");
    EXPECT_EQ(Linhas("select CODPROD, coalesce(IDTAB, -1) from MOVI01 order by NROITEM"),
              (std::vector<std::string>{"00001|4", "00002|-1"}));  // 00002 is in no price table
}

TEST_F(GravacaoRapida, ConsignadaSemParcelas)
{
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100078', '001', 9)");
    TVendaRapida v = VendaRapidaDeTeste();
    v.Pedido = "0100078";
    v.Consignado = true;
    const TVendaRapidaResultado r = Gravar(v);
    ASSERT_TRUE(r.Gravada);
    EXPECT_FALSE(r.GravarRece01);
    EXPECT_EQ(Ler("select TIPO from PEDI01"), "K");
    EXPECT_EQ(Linhas("select TIPO from MOVI01 order by NROITEM"), (std::vector<std::string>{"K", "5"}));
    EXPECT_EQ(Ler("select count(*) from RECE01"), "0");  // the old ones go too
}

// A sale whose net is 0 still gives each installment its share of the bonus: 0, no division.
TEST_F(GravacaoRapida, LiquidoZeroBonusZero)
{
    TVendaRapida v = VendaRapidaDeTeste();
    v.Liquido = Currency();
    v.TotalVlBonusPoProd01Liquido = M("5");
    ASSERT_TRUE(Gravar(v).Gravada);
    EXPECT_EQ(Ler("select count(*) from RECE01 where DEVI_REAL is distinct from VL_DEVI"), "0");
}

// The pair already there (another station's save): no second row, no message, the sale saved.
TEST_F(GravacaoRapida, ParticipacaoJaGravadaNaoPara)
{
    mestre->Escrever("insert into CLIE01_PROMOPARTIC (PROMOID, CODCLIE, COD_USR) values (7, '000123', 9)");
    TVendaRapida v = VendaRapidaDeTeste();
    v.CliePromoId = 7;
    ASSERT_TRUE(Gravar(v).Gravada);
    EXPECT_EQ(Linhas("select PROMOID, CODCLIE, COD_USR from CLIE01_PROMOPARTIC"),
              (std::vector<std::string>{"7|000123|9"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Another station saving the same pair at that moment: the key violation of that one statement is "already there",
// without a message, and the rest of the sale is saved.
TEST_F(GravacaoRapida, ParticipacaoEmConflitoNaoDesfazAVenda)
{
    mestre->EscreverEsquema("create table T_OUTRA_ESTACAO (ID integer not null primary key)");
    mestre->Escrever("insert into T_OUTRA_ESTACAO (ID) values (7)");
    mestre->EscreverEsquema("create or alter trigger T_CONFLITO for CLIE01_PROMOPARTIC active before insert position 0"
                            " as begin insert into T_OUTRA_ESTACAO (ID) values (new.PROMOID); end");
    TVendaRapida v = VendaRapidaDeTeste();
    v.CliePromoId = 7;
    const TVendaRapidaResultado r = Gravar(v);
    mestre->EscreverEsquema("drop trigger T_CONFLITO");
    mestre->EscreverEsquema("drop table T_OUTRA_ESTACAO");
    ASSERT_TRUE(r.Gravada);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(Ler("select count(*) from CLIE01_PROMOPARTIC"), "0");
    EXPECT_EQ(Ler("select count(*) from RECE01"), "6");
}

// A statement of the save that fails, at each table it writes, and each joined writer that answers false: the
// whole sale or nothing, the number not used up, and the program not ended.
TEST_F(GravacaoRapida, FalhaEmCadaComandoNaoDeixaNadaDaVenda)
{
    const std::string antes = NadaDaVenda();
    const struct { const char* tabela; const char* evento; } casos[] = {
        {"PEDI01", "insert"}, {"CLIE01_PROMOPARTIC", "insert"}, {"PEDI01_CPL", "insert"}, {"RECE01", "insert"},
        {"MBCO01", "insert"}, {"RECE01_CPL", "insert"}, {"MOVI01", "insert"}, {"MOVI01", "update"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.evento);
        gravador.Esquecer();
        mestre->EscreverEsquema(std::string("create or alter trigger T_FALHA for ") + c.tabela + " active before " +
                                c.evento + " position 0 as begin exception EXC_VALORINVALIDO 'falha de teste'; end");
        TVendaRapida v = VendaRapidaDeTeste();
        v.CliePromoId = 7;
        v.CreditoTroca = M("1");
        EXPECT_FALSE(Gravar(v).Gravada);
        EXPECT_EQ(NadaDaVenda(), antes);
        EXPECT_FALSE(gravador.Caixas().empty());  // the write routine reported it
        EXPECT_FALSE(Application->Terminated());
        mestre->EscreverEsquema("drop trigger T_FALHA");
    }
    const struct { const char* caso; void (*estragar)(TVendaRapida&); } ganchos[] = {
        {"loyalty", [](TVendaRapida& v) {
             v.FidelidadeBonusRecuperado = true;
             v.ProcessaBonusRecibo = [](TIBCQuery&) { return false; };
         }},
        {"consignment", [](TVendaRapida& v) {
             v.ConsignadoConcluirSalvar = [](TIBCQuery&, const std::string&) { return false; };
         }},
        {"vouchers", [](TVendaRapida& v) { v.ValesPresente = [](TIBCTransaction&, const std::string&) { return false; }; }},
        {"promotion card", [](TVendaRapida& v) {
             v.PromoCartao = [](TIBCQuery&, const std::string&) { return false; };
         }},
    };
    for (const auto& g : ganchos) {
        SCOPED_TRACE(g.caso);
        TVendaRapida v = VendaRapidaDeTeste();
        g.estragar(v);
        EXPECT_FALSE(Gravar(v).Gravada);
        EXPECT_EQ(NadaDaVenda(), antes);
    }
    // With nothing in the way it saves, under the first number of the day.
    ASSERT_TRUE(Gravar(VendaRapidaDeTeste()).Gravada);
    EXPECT_EQ(Ler("select SEQUENCIAL from GERA_NUMERO"), "1");
}

// The joined writers run in the save's own transaction: what they write commits with it.
TEST_F(GravacaoRapida, GanchosGravamNaMesmaTransacao)
{
    TVendaRapida v = VendaRapidaDeTeste();
    v.FidelidadeBonusRecuperado = true;
    v.ProcessaBonusRecibo = [](TIBCQuery& q) {
        return core::Sql_Executar(q, "insert into PARAM01 (EMPRESA, CONTA) values ('BONUS', '0002')", true, false);
    };
    v.PromoCartao = [](TIBCQuery& q, const std::string& p) {
        return core::Sql_Executar(q, "insert into PARAM01 (EMPRESA, CONTA) values (:P, '0003')", {{"P", p}}, true,
                                  false);
    };
    const TVendaRapidaResultado r = Gravar(v);
    ASSERT_TRUE(r.Gravada);
    EXPECT_EQ(Ler("select count(*) from PARAM01 where EMPRESA in ('BONUS', '" + r.Pedido + "')"), "2");
}

// Another station's save holding a stock row of the sale (its move of 00001 not yet committed): the save waits for
// it and saves once it is let go, both moves kept; held past the wait, the save answers false after the write
// routines' box, nothing of the sale written and the program going on, and the next OK saves.
TEST_F(GravacaoRapida, EstoquePresoPorOutraEstacao)
{
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    const auto prender = [](TIBCTransaction& tr) {
        TIBCQuery q(tr);
        q.SQL("update QTDA01 set LOJA1 = LOJA1 - 1 where CODPROD = '00001'");
        q.ExecSQL();
    };
    const auto estoque = [this] { return Ler("select cast(LOJA1 as integer) from QTDA01 where CODPROD = '00001'"); };
    {
        TIBCTransaction tr(outra);
        prender(tr);
        std::thread soltar([&tr] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            tr.Commit();
        });
        const TVendaRapidaResultado r = Gravar(VendaRapidaDeTeste());
        soltar.join();
        EXPECT_TRUE(r.Gravada) << ::testing::PrintToString(gravador.Textos());
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{});
        EXPECT_EQ(estoque(), "37");  // 40, less the other station's 1, less the sale's 2
    }
    {
        TIBCTransaction tr(outra);
        prender(tr);
        const std::string antes = NadaDaVenda();
        EXPECT_FALSE(Gravar(VendaRapidaDeTeste()).Gravada);
        EXPECT_EQ(NadaDaVenda(), antes);
        ASSERT_FALSE(gravador.Caixas().empty());
        EXPECT_NE(gravador.Ultima().texto.find("Não foi possível executar uma query"), std::string::npos)
            << gravador.Ultima().texto;
        EXPECT_FALSE(Application->Terminated());
        tr.Rollback();
    }
    gravador.Esquecer();
    EXPECT_TRUE(Gravar(VendaRapidaDeTeste()).Gravada);
    EXPECT_EQ(estoque(), "35");
    outra.Disconnect();
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class GravacaoRapidaNoServidor : public testing::Test {
protected:
    void SetUp() override
    {
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        for (const std::string& sql : VendaDeTeste::Cadastros())
            banco->Conexao().ExecSQL(sql);
        VendaDeTeste::Estacao();
        shell::vLojaPar_PixApiCC = "0009";
    }
    std::string Contar(const char* tabela)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(std::string("select count(*) from ") + tabela);
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
};

TEST_F(GravacaoRapidaNoServidor, CommitSemRespostaResolvidoPelaLeituraDoPedido)
{
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction tr(c);
    proxy.CortarQuandoSalvo([this] { return Contar("PEDI01") != "0"; });
    TVendaRapida v = VendaRapidaDeTeste();
    const TVendaRapidaResultado r = VendaRapida_Gravar(tr, v);
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_TRUE(r.Gravada);  // landed: answered saved, and only once
    EXPECT_FALSE(r.Pedido.empty());
    EXPECT_EQ(Contar("PEDI01"), "1");
    EXPECT_EQ(Contar("RECE01"), "6");
    // Told again (the form kept the number of an unanswered try): found, not saved twice.
    TVendaRapida outra = VendaRapidaDeTeste();
    outra.PedidoIncerto = r.Pedido;
    const TVendaRapidaResultado r2 = VendaRapida_Gravar(tr, outra);
    EXPECT_TRUE(r2.Gravada);
    EXPECT_EQ(r2.Pedido, r.Pedido);
    EXPECT_EQ(Contar("PEDI01"), "1");
    c.Disconnect();
}

// The server stops inside the save's transaction and is back some seconds later: the press fails whole, and the
// cashier's next presses save the sale once the server is back, never twice.
TEST_F(GravacaoRapidaNoServidor, ServidorParadoNoMeioDaGravacao)
{
    ServidorVolta volta;
    TIBCConnection c;
    banco->LigarPor(c, Ambiente("MERVAN_FB_SERVIDOR"));
    TIBCTransaction tr(c);
    std::thread partida;
    TVendaRapida v = VendaRapidaDeTeste();
    bool parou = false;
    // Stopped after the header, items and receivables, before the commit; back 4 s later.
    v.PromoCartao = [&](TIBCQuery&, const std::string&) {
        if (!parou && (parou = Servidor("stop")))
            partida = std::thread([] {
                std::this_thread::sleep_for(std::chrono::seconds(4));
                Servidor("start");
            });
        return true;
    };
    // The cashier presses OK every 2 s, the form keeping the number of an unanswered try.
    int prensas = 0, ditas = 0;
    std::string ultima;
    TVendaRapidaResultado r;
    for (const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !r.Gravada && std::chrono::steady_clock::now() < fim;) {
        if (prensas++)
            std::this_thread::sleep_for(std::chrono::seconds(2));
        const size_t caixas = gravador.Caixas().size();
        try {
            r = VendaRapida_Gravar(tr, v);
        } catch (const EAbort&) {
            r = {};
        }
        if (!r.Mensagem.empty())
            ultima = r.Mensagem;
        if (!r.Mensagem.empty() || gravador.Caixas().size() > caixas)
            ++ditas;
        v.PedidoIncerto = r.Incerto ? r.Pedido : std::string();
    }
    if (partida.joinable())
        partida.join();
    ASSERT_TRUE(parou);
    ASSERT_TRUE(r.Gravada);
    EXPECT_GT(prensas, 1);
    // Every press that did not save said so: a write routine's box, or the answer's notice the screen shows.
    EXPECT_EQ(ultima, "Essa venda pode não ter sido salva!");
    EXPECT_GE(ditas, prensas - 1);
    const auto contar = [&](const char* sql) {
        TIBCQuery q(c);
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    };
    EXPECT_EQ(contar("select count(*) from PEDI01"), "1");
    EXPECT_EQ(contar("select count(*) from RECE01"), "6");
    EXPECT_EQ(contar("select count(*) from MOVI01"), "2");
    c.Disconnect();
}

} // namespace uFecharVendaRapidoGravacao_teste
