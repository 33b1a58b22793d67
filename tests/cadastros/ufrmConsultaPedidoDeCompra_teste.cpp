/*
 * Checks the search for purchase orders: the state worked out from requested and received
 * quantities, the tidying of the typed text, the query for each search option, and the dialog that
 * picks an order. The fixture writes suppliers, orders and item lines whose sums give each order
 * its state. The query test builds and opens the SQL without a form, while the dialog test types,
 * searches and confirms inside the modal loop. The chosen order is read afterwards from the form's
 * own dataset, which stays open after the dialog closes.
 */
#include "cadastros/ufrmConsultaPedidoDeCompra.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Receiving more than was requested, 12 of 10, still counts as fulfilled. Zero of zero is pending
// even though the two quantities are equal, so equality alone does not mean fulfilled.
TEST(ConsultaPedidoDeCompra_Estado, PeloSolicitadoEORecebido)
{
    const struct { double sol, qt; TPedidoDeCompraEstado estado; } casos[] = {
        {10, 4, TPedidoDeCompraEstado::Parcial},
        {10, 0, TPedidoDeCompraEstado::Pendente},
        {10, 10, TPedidoDeCompraEstado::Atendido},
        {10, 12, TPedidoDeCompraEstado::Atendido},
        {0, 0, TPedidoDeCompraEstado::Pendente},  // an order without items
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.sol) + "/" + std::to_string(c.qt));
        EXPECT_EQ(ConsultaPedidoDeCompra_Estado(c.sol, c.qt), c.estado);
    }
    // A supplier code is filled with zeros on the left up to six characters, so "42" becomes
    // "000042" while "A00042" already has six and stays. Other options leave the text alone.
    EXPECT_EQ(ConsultaPedidoDeCompra_Texto(pccCodFornecedor, "42"), "000042");
    EXPECT_EQ(ConsultaPedidoDeCompra_Texto(pccCodFornecedor, " 42  "), "000042") << "trimmed before the padding";
    EXPECT_EQ(ConsultaPedidoDeCompra_Texto(pccCodFornecedor, "A00042"), "A00042");
    EXPECT_EQ(ConsultaPedidoDeCompra_Texto(pccPedido, "42"), "42");
}

// Purchase orders of suppliers 000042 (partly received, fully received, without items), 000043 (nothing received),
// 000044 (no name), "100% LINHO" (typed in another screen, "DIV") and "1000 FIOS"; a sale of 000042.
class ConsultaPedidoDeCompra : public ComOsMestres {
protected:
    // C0001 has two item lines, 6 requested with 4 received and 4 with 0, which add up to 10 and
    // 4: partly received. C0004 has no lines at all. V0001 belongs to supplier 000042 but has TIPO
    // '1', so it must not show among the purchase orders.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into FORN01 (CODFORN, NOME) values ('000042', 'ALFA TECIDOS')",
                 "insert into FORN01 (CODFORN, NOME) values ('000043', 'BETA MALHAS')",
                 "insert into FORN01 (CODFORN, NOME) values ('000044', null)",
                 "insert into FORN01 (CODFORN, NOME) values ('000045', '100% LINHO')",
                 "insert into FORN01 (CODFORN, NOME) values ('000046', '1000 FIOS')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, NF, DTA_PROC, VL_FATU) values ('C0001', '9', '01', '000042', '123', '2026-03-01', 150)",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DTA_PROC) values ('C0002', '9', '01', '000043', '2026-03-02')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DTA_PROC) values ('C0003', '9', '01', '000042', '2026-03-03')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DTA_PROC) values ('C0004', '9', '01', '000042', '2026-03-04')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DTA_PROC) values ('C0005', '9', '01', '000044', '2026-03-05')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, NUMNOTA, DTA_PROC) values ('C0006', '9', '02', '000045', 'DIV', '2026-03-01')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DTA_PROC) values ('C0007', '9', '01', '000046', '2026-03-06')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DTA_PROC) values ('V0001', '1', '01', '000042', '2026-03-01')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0001', '01', '9', '00010', '001', 6, 4)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0001', '01', '9', '00011', '001', 4, 0)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0002', '01', '9', '00010', '001', 10, 0)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0003', '01', '9', '00010', '001', 10, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0005', '01', '9', '00010', '001', 1, 0)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0006', '02', '9', '00010', '001', 3, 0)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('C0007', '01', '9', '00010', '001', 2, 1)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADESOL, QTDADE) values ('V0001', '01', '1', '00010', '001', 0, 1)"})
            mestre->Escrever(sql);
    }
    void TearDown() override
    {
        delete frmConsultaPedidoDeCompra;
        ComOsMestres::TearDown();
    }
    static Lista Pedidos(int opcao, const std::string& texto, bool pendentes = true)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a list.
        EXPECT_TRUE(core::Sql_Abrir(q, ConsultaPedidoDeCompra_Sql({opcao, texto, pendentes}, p), p));
        Lista r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(q.FieldByName("PEDIDO").AsString());
        return r;
    }

    ModalTeste::Escopo escopo;
};

TEST_F(ConsultaPedidoDeCompra, OpcoesPendentesESoPedidosDeCompra)
{
    // If "%" acted as a wildcard, "100%" would also match '1000 FIOS' and bring in C0007. An empty
    // supplier text leaves out C0005, whose supplier name is null. C0001 and C0006 share the
    // arrival date 01.03 and come before C0002 and C0007. An empty order number finds nothing, and
    // text with quotes is compared as a plain value.
    const struct { int opcao; const char* texto; bool pendentes; Lista pedidos; } casos[] = {
        {pccCodFornecedor, "42", true, {"C0001"}},                          // "000042"; fully received left out
        {pccCodFornecedor, "42", false, {"C0001", "C0003", "C0004"}},       // also received and without items
        {pccFornecedor, "", true, {"C0001", "C0006", "C0002", "C0007"}},    // every named supplier, by arrival
        {pccFornecedor, "100%", true, {"C0006"}},                           // "%" typed matches itself
        {pccFornecedor, "ALF", true, {"C0001"}},
        {pccPedido, "", true, {}},
        {pccPedido, "C0002", true, {"C0002"}},
        {pccPedido, "C0002' or '1'='1", true, {}},
        {pccPedidoDoFornecedor, "123", false, {"C0001"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.opcao) + " " + c.texto + (c.pendentes ? " pendentes" : ""));
        EXPECT_EQ(Pedidos(c.opcao, c.texto, c.pendentes), c.pedidos);
    }
}

TEST_F(ConsultaPedidoDeCompra, EscolheOPedidoERecusaODigitadoEmOutraTela)
{
    frmConsultaPedidoDeCompra = NovoForm<TfrmConsultaPedidoDeCompra>(nullptr);
    TfrmConsultaPedidoDeCompra& f = *frmConsultaPedidoDeCompra;
    ModalTeste::Registrar<TfrmConsultaPedidoDeCompra>([this](TfrmConsultaPedidoDeCompra& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Fornecedor");
        EXPECT_FALSE(d.QPesquisaPedido.Active()) << "nothing searched at show";
        EXPECT_TRUE(d.Procura->Focused());
        // Unchecked so that the later search for "42" also lists the received order and the one
        // without items, three rows in all.
        d.cbPedidoPendente->Checked(false);
        d.cbxOpcoes->ItemIndex(pccCodFornecedor);
        // Called by hand, so that the form reacts as it would to a user's choice.
        d.cbxOpcoes->OnChange(d.cbxOpcoes);
        d.Procura->Text("45");
        d.Procura->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(d.Procura->Text(), "000045");
        ASSERT_EQ(d.QPesquisaPedido.RecordCount(), 1);
        EXPECT_TRUE(d.DBGrid1->Focused());
        // The only order of supplier 000045 is C0006, whose NUMNOTA is 'DIV'. Confirming it must
        // show the message and leave ModalResult at mrNone, which keeps the dialog open for the
        // next search.
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(gravador.Ultima().texto, "Verifique em qual tela foi digitado esse pedido!");
        EXPECT_EQ(d.ModalResult(), mrNone);
        d.Procura->Text("42");
        d.Procura->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_EQ(d.QPesquisaPedido.RecordCount(), 3);
        // Moves from C0001 to C0003, so the result proves that the current row is taken and not
        // simply the first.
        d.QPesquisaPedido.Next();
        d.DBGrid1->OnDblClick(d.DBGrid1);
    });
    ASSERT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.QPesquisaPedido.FieldByName("PEDIDO").AsString(), "C0003");
    // After the search by supplier code, these two globals name the column that was searched.
    EXPECT_EQ(vConsultaPedidoDeCompra_Alias + "." + vConsultaPedidoDeCompra_Campo, "P.CODFORN");
    // The second showing runs no search of its own, so the count must still be the 3 rows found
    // for supplier 000042.
    ModalTeste::Registrar<TfrmConsultaPedidoDeCompra>([](TfrmConsultaPedidoDeCompra& d) {
        EXPECT_EQ(d.QPesquisaPedido.RecordCount(), 3) << "the form keeps the last list";
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

} // namespace
