/*
 * Tests the sales consultation, above all the change of a sale's customer, which deletes the
 * receivables and generates them again. The tests climb three levels: the pure split into
 * installments, the rules object working on the database, and the form driven by scripts. The
 * database tests share one sale written in SetUp and compare its receivables as lines of text
 * before and after. A refusal by a rule arrives as EConsultaVendas, while a statement that fails
 * in the database makes the call return false after a message box; in both cases the sale must be
 * as it was.
 */
#include "cadastros/ufrmConsultaVendas.h"
#include "cadastros/RegistroCadastros.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Turns a list of installments into one line that a test can compare, such as "001:33,33@0P
// 002:33,33@30". The days are counted from 10.03.2026, so the sale under test must have that date.
std::string Valores(const std::vector<TConsultaVendasParcela>& parcelas)
{
    std::string r;
    for (const auto& p : parcelas)
        r += (r.empty() ? "" : " ") + p.Parcela + ":" + p.Valor.Formatar(2, false) + "@" +
             std::to_string(int(p.Vencimento - EncodeDate(2026, 3, 10))) + (p.Paga ? "P" : "");
    return r;
}

// The net amount is cut into equal shares in whole cents and the last installment takes the
// remainder. 100,00 in three gives 33,33 twice and 33,34; 10,00 in nine gives 1,11 eight times,
// 8,88 together, and 1,12 at the end. The sum thus stays equal to the net amount.
TEST(ConsultaVendas_Parcelas, LiquidoRepartidoPelaCondicao)
{
    const struct {
        const char* caso;
        int bruto, desconto, pagto;
        // Places not listed are zero. The number of installments comes from pagto, so those zeros
        // do not turn into further installments on the day of the sale.
        std::array<int, 9> dias;
        const char* parcelas;  // number:value@days after the sale, P when paid with the sale
    } casos[] = {
        {"three at 0/30/60", 100, 0, 3, {0, 30, 60}, "001:33,33@0P 002:33,33@30 003:33,34@60"},
        {"one at sight", 100, 0, 1, {0}, "001:100,00@0P"},
        {"the discount is not billed", 110, 10, 3, {0, 30, 60}, "001:33,33@0P 002:33,33@30 003:33,34@60"},
        {"none at sight", 50, 0, 2, {30, 60}, "001:25,00@30 002:25,00@60"},
        // a share by a percentage of four decimals would give 333333,30
        {"large sale", 1000000, 0, 3, {0, 30, 60}, "001:333333,33@0P 002:333333,33@30 003:333333,34@60"},
        {"nine", 10, 0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8},
         "001:1,11@0P 002:1,11@1 003:1,11@2 004:1,11@3 005:1,11@4 006:1,11@5 007:1,11@6 008:1,11@7 009:1,12@8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TConsultaVendasVenda v;
        v.Data = EncodeDate(2026, 3, 10);
        v.Bruto = Currency(c.bruto);
        v.Desconto = Currency(c.desconto);
        v.Pagto = c.pagto;
        v.Dias = c.dias;
        EXPECT_EQ(Valores(ConsultaVendas_Parcelas(v)), c.parcelas);
    }
    // There are nine places for days, so a condition must have 1 to 9 installments. Zero, a
    // negative number and ten are refused by an exception before anything is split.
    for (int pagto : {0, -1, 10}) {
        SCOPED_TRACE(pagto);
        TConsultaVendasVenda v;
        v.Bruto = Currency(100);
        v.Pagto = pagto;
        EXPECT_THROW(ConsultaVendas_Parcelas(v), EConsultaVendas);
    }
}

// A sale of 10.03.2026 (110.00 less 10.00 of discount, condition 3x at 0/30/60) of customer 000001 with its
// receivables as the closing wrote them, plus a stray fourth; the business day is 14.03.2026.
class ConsultaVendasBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Four days after the sale, so that a test can tell a date taken from the sale from one
        // taken from the business day.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Conditions '00' and '10' exist for the refusal tests, with 0 and 10 installments. The
        // account '0007' in PARAM01 is what new receivables must carry as BANCO; the ones inserted
        // here have none. The stray fourth receivable of 1.00 cannot come from a condition of
        // three, so it has to vanish when they are generated again.
        for (const char* sql : {
                 "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA TESTE', '0007')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, TPCLIENT, FRETEPORCONTA) values ('000001', 'ANA', 'A', "
                 "'S', 'N')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, TPCLIENT, FRETEPORCONTA) values ('000002', 'JOÃO "
                 "ÇAPATEIRO', 'A', 'S', 'N')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'CARLA')",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3) values ('001', '03', "
                 "'3X', 3, 0, 30, 60)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '00', 'SEM PARCELAS', 0)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '10', '10X', 10, 0)",
                 "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA AZUL')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, CODAREA, CODFORN, VENDEDOR, OPERADOR, "
                 "BRUTO, DESCONTO, TPG) values ('0160690001', '1', '2026-03-10', '01', '03', '001', '000001', "
                 "'0001', '005', 110, 10, '05')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0160690001', "
                 "'01', '1', '00001', '001', 2, 55)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, "
                 "VL_PAGO) values ('0160690001', '001', '01', '05', '000001', '2026-03-10', '2026-03-10', "
                 "'2026-03-10', 33.33, 33.33)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0160690001', '002', '01', '05', '000001', '2026-03-10', '2026-04-09', 33.33)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0160690001', '003', '01', '05', '000001', '2026-03-10', '2026-05-09', 33.34)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0160690001', '004', '01', '05', '000001', '2026-03-10', '2026-06-08', 1)"})
            mestre->Escrever(sql);
    }

    // Every receivable of the sale as one line, ordered by number. Dates and amounts are cast to
    // text in the statement, which gives them one fixed form; an empty field reads <null>.
    Lista Parcelas()
    {
        return Banco_Linhas(mestre->Arquivo(),
                            "select PARCELA, CODCLIE, cast(DATA as varchar(10)), cast(DTA_VENCI as varchar(10)), "
                            "cast(cast(VL_DEVI as numeric(18,2)) as varchar(20)), cast(DTA_PAGTO as varchar(10)), "
                            "cast(cast(VL_PAGO as numeric(18,2)) as varchar(20)), BANCO, LOJA, TIPODOC "
                            "from RECE01 where PEDIDO = '0160690001' order by PARCELA");
    }
    // The customer of a sale is kept in CODFORN of the order.
    std::string Cliente() { return mestre->Ler("select CODFORN from PEDI01 where PEDIDO = '0160690001'"); }

    static TConsultaVendasRegras Regras() { return TConsultaVendasRegras(shell::DMMaster->IBServer); }
};

// The receivables exactly as SetUp writes them: issued on the day of the sale, without BANCO, the
// first one received. Tests that expect no change compare with this list, so it must follow any
// change to the inserts.
const Lista cAntes = {
    "001|000001|2026-03-10|2026-03-10|33.33|2026-03-10|33.33|<null>|01|05",
    "002|000001|2026-03-10|2026-04-09|33.33|<null>|<null>|<null>|01|05",
    "003|000001|2026-03-10|2026-05-09|33.34|<null>|<null>|<null>|01|05",
    "004|000001|2026-03-10|2026-06-08|1.00|<null>|<null>|<null>|01|05",
};

// Compared with cAntes, the issue date moves to 14.03, BANCO becomes 0007 and the fourth line is
// gone. The due dates do not move: 30 and 60 days after 10.03 are 09.04 and 09.05.
TEST_F(ConsultaVendasBanco, NovoClienteRecebeAsParcelasDoLiquidoContadasDaDataDaVenda)
{
    ASSERT_TRUE(Regras().AlterarCliente("0160690001", "000002"));
    EXPECT_EQ(Cliente(), "000002");
    // 100.00 net; due dates from 10.03, the sale-day one received that day; issued on the business day.
    EXPECT_EQ(Parcelas(), (Lista{
                              "001|000002|2026-03-14|2026-03-10|33.33|2026-03-10|33.33|0007|01|05",
                              "002|000002|2026-03-14|2026-04-09|33.33|<null>|<null>|0007|01|05",
                              "003|000002|2026-03-14|2026-05-09|33.34|<null>|<null>|0007|01|05",
                          }));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Each case spoils the sale in one way, asks for the change, and expects the exact message with
// customer and receivables untouched. The first installment, received on the day of the sale, is
// no reason to refuse; the test above changes the customer with it in place.
TEST_F(ConsultaVendasBanco, RecusasAntesDeApagarQualquerCoisa)
{
    // A receipt counts by its amount too: the second case sets VL_PAGO on the fourth receivable
    // and leaves its payment date null. Condition '99' has no row in COND01 and gets the same
    // answer as one with 0 or 10 installments.
    const struct {
        const char* caso;
        const char* preparo;
        const char* mensagem;
    } casos[] = {
        {"an installment after the sale's day was received",
         "update RECE01 set DTA_PAGTO = '2026-03-12', VL_PAGO = 33.33 where PEDIDO = '0160690001' and PARCELA = '002'",
         "Essa venda tem parcela já recebida com vencimento após a data da venda. O cliente não foi alterado!"},
        {"a part of one was received",
         "update RECE01 set VL_PAGO = 5 where PEDIDO = '0160690001' and PARCELA = '004'",
         "Essa venda tem parcela já recebida com vencimento após a data da venda. O cliente não foi alterado!"},
        {"condition without installments", "update PEDI01 set CONDICAO = '00' where PEDIDO = '0160690001'",
         "A condição de pagamento dessa venda não tem de 1 a 9 parcelas, as parcelas não podem ser geradas "
         "novamente. O cliente não foi alterado!"},
        {"condition of ten", "update PEDI01 set CONDICAO = '10' where PEDIDO = '0160690001'",
         "A condição de pagamento dessa venda não tem de 1 a 9 parcelas, as parcelas não podem ser geradas "
         "novamente. O cliente não foi alterado!"},
        {"condition gone", "update PEDI01 set CONDICAO = '99' where PEDIDO = '0160690001'",
         "A condição de pagamento dessa venda não tem de 1 a 9 parcelas, as parcelas não podem ser geradas "
         "novamente. O cliente não foi alterado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The comma operator runs the preparation first and then reads, so antes already contains
        // the spoiled state and the later comparison shows only what AlterarCliente did.
        const Lista antes = (mestre->Escrever(c.preparo), Parcelas());
        try {
            Regras().AlterarCliente("0160690001", "000002");
            ADD_FAILURE() << "not refused";
        } catch (const EConsultaVendas& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        EXPECT_EQ(Cliente(), "000001");
        EXPECT_EQ(Parcelas(), antes);
        // Puts the sale back for the next case. Without it the receipt of the first case would
        // still be there when the conditions are tried, and a refusal might come from the wrong
        // rule. Installment 001 keeps its receipt, as in SetUp.
        mestre->Escrever("update PEDI01 set CONDICAO = '03' where PEDIDO = '0160690001'");
        mestre->Escrever("update RECE01 set DTA_PAGTO = null, VL_PAGO = null where PARCELA <> '001'");
    }
    // The text is taken as an order number, not as part of the statement. No such order exists, so
    // the call is refused and the real sale keeps its customer.
    EXPECT_THROW(Regras().AlterarCliente("X' OR '1'='1", "000002"), EConsultaVendas);
    EXPECT_EQ(Cliente(), "000001");
}

TEST_F(ConsultaVendasBanco, FalhaNoMeioDesfazTudoComOApagarDoProcedimento)
{
    // The exception has to exist before the trigger that names it. The trigger rejects installment
    // 003, a point where the old receivables are already deleted and 001 and 002 are written, so a
    // half-done change is what must be undone.
    mestre->EscreverEsquema("create exception E_TESTE_PARCELA 'parcela recusada'");
    mestre->EscreverEsquema("create trigger T_TESTE_PARCELA for RECE01 before insert as begin "
                            "if (new.PARCELA = '003') then exception E_TESTE_PARCELA; end");
    // A failing statement gives false instead of EConsultaVendas, which is kept for refusals by
    // the rules.
    EXPECT_FALSE(Regras().AlterarCliente("0160690001", "000002"));
    EXPECT_EQ(Cliente(), "000001");
    EXPECT_EQ(Parcelas(), cAntes) << "the procedure's delete and the first installments went back too";
    ASSERT_FALSE(gravador.Caixas().empty()) << "the failing statement is reported";
}

TEST_F(ConsultaVendasBanco, VendaEItensPorParametros)
{
    TIBCQuery QVendas, itens;
    ASSERT_TRUE(Regras().AbrirVenda(QVendas, "0160690001"));
    ASSERT_FALSE(QVendas.Eof());
    EXPECT_EQ(QVendas.FieldByName("CLIENTE").AsString(), "ANA");
    EXPECT_EQ(QVendas.FieldByName("NOMEVEND").AsString(), "CARLA");
    EXPECT_EQ(QVendas.FieldByName("PAGTO").AsInteger(), 3);
    // Gross less discount: 110 - 10.
    EXPECT_EQ(ConsultaVendas_Liquido(QVendas), Currency(100));
    ASSERT_TRUE(Regras().AbrirItens(itens, "0160690001"));
    ASSERT_EQ(itens.RecordCount(), 1);
    // The item code joins product 00001 and grade 001, and its total is 2 units at 55.
    EXPECT_EQ(itens.FieldByName("CODIGO").AsString(), "00001001");
    EXPECT_EQ(itens.FieldByName("DESCRICAO").AsString(), "CANETA AZUL");
    EXPECT_EQ(itens.FieldByName("VALOR_TOTAL").AsCurrency(), Currency(110));
    // Quotes and comment marks in the number are ordinary characters of a bound value: both
    // queries open without error and find nothing. The same query objects are used again, so the
    // rows of the earlier sale must also be gone.
    for (const char* texto : {"' or '1'='1", "0160690001' --"}) {
        SCOPED_TRACE(texto);
        ASSERT_TRUE(Regras().AbrirVenda(QVendas, texto));
        EXPECT_TRUE(QVendas.IsEmpty());
        ASSERT_TRUE(Regras().AbrirItens(itens, texto));
        EXPECT_TRUE(itens.IsEmpty());
    }
}

// Adds the form to the sale of the base fixture. The form is made after the rows are written and
// deleted before the base is torn down.
class ConsultaVendasTela : public ConsultaVendasBanco {
protected:
    void SetUp() override
    {
        ConsultaVendasBanco::SetUp();
        frmConsultaVendas = NovoForm<TfrmConsultaVendas>(nullptr);
    }
    void TearDown() override
    {
        delete frmConsultaVendas;
        ConsultaVendasBanco::TearDown();
    }
    static void Enter(TWinControl& c) { c.PressionarTecla(VK_RETURN); }
    // The code edit cleared and left, as a user does to pick another customer.
    static void LimparCodigo(TfrmConsultaVendas& f)
    {
        f.dbCodClie->SetFocus();
        f.dbCodClie->Clear();
        // The exit handler is called directly, so the search opens at this point and not at some
        // later change of focus. A script for the search form must be registered before.
        f.dbCodClieExit(f.dbCodClie);
    }
    // Only registers the script; the search form appears when the code edit is left empty. The
    // first Enter runs the search by name, the second, in the grid, takes the current row.
    static void EscolherCliente(const char* nome)
    {
        ModalTeste::Registrar<TfrmPesquisaDeClientes>([nome](TfrmPesquisaDeClientes& p) {
            p.edPesquisa->Text(nome);
            p.edPesquisa->SetFocus();
            p.edPesquisa->PressionarTecla(VK_RETURN);
            p.DBGrid1->PressionarTecla(VK_RETURN);
        });
    }

    ModalTeste::Escopo escopo;
};

// Goes through the four ways of leaving the code edit in one showing: a typed code, a cancelled
// search, a choice not confirmed and a confirmed one. Only the last may touch the database, which
// is checked after each of the others that reaches the search.
TEST_F(ConsultaVendasTela, TrocaDeClientePelaPesquisa)
{
    ModalTeste::Registrar<TfrmConsultaVendas>([this](TfrmConsultaVendas& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Consulta - Vendas");
        EXPECT_TRUE(f.edPedido->Focused());
        f.edPedido->Text("0160690001");
        // Enter in the order edit loads sale, customer and items together.
        Enter(*f.edPedido);
        EXPECT_EQ(f.dbCliente->Text(), "ANA");
        EXPECT_EQ(f.dbLiquido->Text(), "100,00");
        EXPECT_EQ(f.dbBruto->Text(), "110,00");
        EXPECT_EQ(f.DBEdit2->Text(), "10/03/2026");
        EXPECT_EQ(f.ITENS_DA_VENDA.RecordCount(), 1);

        // A code typed by hand is not saved.
        f.dbCodClie->Text("000002");
        f.dbCodClieExit(f.dbCodClie);
        EXPECT_EQ(f.dbCodClie->Text(), "000001");

        // Cancelled search: nothing changes.
        ModalTeste::Registrar<TfrmPesquisaDeClientes>(
            [](TfrmPesquisaDeClientes& p) { ModalTeste::Clicar(*p.btnCancelar); });
        LimparCodigo(f);
        EXPECT_EQ(f.dbCodClie->Text(), "000001");
        EXPECT_TRUE(f.dbCodClie->Focused());
        EXPECT_EQ(Parcelas(), cAntes);

        // Chosen, but not confirmed.
        EscolherCliente("JOÃO");
        // The answer is queued before the edit is left, because the question is asked within that
        // call.
        gravador.Responder(core::tmbNao);
        LimparCodigo(f);
        EXPECT_EQ(gravador.Ultima().texto, "Confirma alteração do cliente?");
        EXPECT_EQ(gravador.Ultima().largura, 400);
        EXPECT_EQ(Cliente(), "000001");
        EXPECT_EQ(Parcelas(), cAntes);

        EscolherCliente("JOÃO");
        gravador.Responder(core::tmbSim);
        LimparCodigo(f);
        EXPECT_EQ(Cliente(), "000002");
        // Four receivables became three: the stray one was not generated again.
        EXPECT_EQ(Parcelas().size(), 3u);
        EXPECT_EQ(f.dbCliente->Text(), "JOÃO ÇAPATEIRO") << "the sale is read again";
        f.edPedido->SetFocus();
        f.edPedido->PressionarTecla(VK_ESCAPE);
    });
    core::MostraModal(nullptr, frmConsultaVendas, false);
}

// The sales search can be opened from its button or by Enter in the empty order edit. The first
// time it is cancelled, the second time a sale is taken from it.
TEST_F(ConsultaVendasTela, VendaPelaPesquisaDeVendas)
{
    ModalTeste::Registrar<TfrmConsultaVendas>([](TfrmConsultaVendas& f) {
        ModalTeste::Registrar<TfrmPesquisaDeVendas>([](TfrmPesquisaDeVendas& p) {
            EXPECT_EQ(p.lblPnlCaption->Caption(), "Pesquisa de Vendas");
            ModalTeste::Clicar(*p.btnSair);
        });
        ModalTeste::Clicar(*f.btnPesquisar);
        EXPECT_FALSE(f.QVendas.Active()) << "cancelled: nothing opened";

        // Enter on the empty order edit opens it too.
        ModalTeste::Registrar<TfrmPesquisaDeVendas>([](TfrmPesquisaDeVendas& p) {
            p.cbxOpcoes->ItemIndex(0);
            // As in the VCL, setting ItemIndex from code does not fire OnChange, so the handler is
            // called by hand to let the form follow the new key.
            p.cbxOpcoes->OnChange(p.cbxOpcoes);
            p.Procura->Text("0160690001");
            ModalTeste::Clicar(*p.btnPesquisar);
            // A failed ASSERT leaves just this lambda, not the test; without a row the double
            // click below would have nothing to choose.
            ASSERT_EQ(p.cdsPedi01.RecordCount(), 1);
            p.DBGrid1->OnDblClick(p.DBGrid1);
        });
        f.edPedido->SetFocus();
        Enter(*f.edPedido);
        EXPECT_EQ(f.edPedido->Text(), "0160690001");
        EXPECT_EQ(f.dbCliente->Text(), "ANA");
        EXPECT_EQ(f.ITENS_DA_VENDA.RecordCount(), 1);
        ModalTeste::Clicar(*f.btnSair);
    });
    core::MostraModal(nullptr, frmConsultaVendas, false);
    // Proves that both search scripts were used. If Enter had opened no search, its checks would
    // have been skipped without a sound.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(ConsultaVendasTela, RecusaMostradaComoErro)
{
    // Installment 002 falls due after the day of the sale and is received, so the rule refuses the
    // change even after the user has confirmed it.
    mestre->Escrever("update RECE01 set DTA_PAGTO = '2026-03-20', VL_PAGO = 33.33 where PARCELA = '002'");
    ModalTeste::Registrar<TfrmConsultaVendas>([this](TfrmConsultaVendas& f) {
        f.AbrirVenda("0160690001");
        EscolherCliente("JOÃO");
        gravador.Responder(core::tmbSim);
        LimparCodigo(f);
        EXPECT_EQ(gravador.Ultima().texto,
                  "Essa venda tem parcela já recebida com vencimento após a data da venda. O cliente não foi alterado!");
        // The exception of the rules reaches the user as an error box, recorded after the
        // question, and the edit goes back to the code of the sale.
        EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
        EXPECT_EQ(f.dbCodClie->Text(), "000001");
        ModalTeste::Clicar(*f.btnSair);
    });
    core::MostraModal(nullptr, frmConsultaVendas, false);
    EXPECT_EQ(Cliente(), "000001");
}

// The menu entry opens the screen only for a user with the module's right.
TEST_F(ConsultaVendasBanco, EntradaDoMenuPeloDireito)
{
    // This fixture has no scope for scripted forms of its own, so the test opens one before any
    // form can appear.
    ModalTeste::Escopo escopo;
    cadastros::Registrar();
    // Operator 5 has no row in MODULO at this point, so the first call must end in the message and
    // show no form.
    estado::sessao.V_OPERADOR = 5;
    shell::Registro().Executar("ConsultaVendas1", nullptr);
    EXPECT_EQ(gravador.Textos(),
              (Lista{"Desculpe. Você não está autorizado a entrar neste módulo do sistema.\r\rAcesso Negado !!!"}));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'frmConsultaVendas', 'S')");
    ModalTeste::Registrar<TfrmConsultaVendas>([](TfrmConsultaVendas& f) { ModalTeste::Clicar(*f.btnSair); });
    shell::Registro().Executar("ConsultaVendas1", nullptr);
    // The list holds one form although the entry was called twice, since the denied call added
    // none.
    EXPECT_EQ(ModalTeste::Mostrados(), (Lista{"cadastros::TfrmConsultaVendas"}));
    EXPECT_EQ(frmConsultaVendas, nullptr) << "released after use";
}

} // namespace
