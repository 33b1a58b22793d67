/*
 * Checks the dialog that picks items of a purchase for sale, run against rows in a test database.
 * The fixture writes two orders, one a purchase and one a sale, and creates the form through its
 * global pointer. A handler registered beforehand plays the user while Abrir runs the dialog, and
 * the marks, the quantities and the two totals are followed through each step. After Abrir
 * returns, the chosen quantities are read from the form's own data set, as a caller would do.
 */
#include "core/bibliotecaDBComandos.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "vendas/uFrmVendasImportPedido.h"
#include <gtest/gtest.h>

namespace {

using namespace vendas;

// Purchase 0000000001 with three items bought: 5, 2 and 1 units; 0000000002 is a sale (items of type "1").
class VendasImportPedido : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The first two items share product 00001 and differ only in NUMERO, so a lookup by
        // product alone would show the wrong barcode. The sale 0000000002 has an item too, so that
        // it is turned away for its type and not for being empty.
        const char* sqls[] = {
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CANETA', 'C1')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00002', 'LAPIS', 'L1')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7890000000011')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '002', '7890000000012')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '001', '7890000000021')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0000000001', '01', '2', '00001', "
            "'001', 5)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0000000001', '01', '2', '00001', "
            "'002', 2)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0000000001', '01', '2', '00002', "
            "'001', 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0000000002', '01', '1', '00001', "
            "'001', 1)",
        };
        for (const char* s : sqls)
            mestre->Escrever(s);
        FrmVendasImportPedido = NovoForm<TFrmVendasImportPedido>(nullptr);
    }
    void TearDown() override
    {
        // The form goes before the base tears down the databases its data sets work on.
        delete FrmVendasImportPedido;
        ComOsMestres::TearDown();
    }
    ModalTeste::Escopo escopo;
};

TEST_F(VendasImportPedido, MarcarDesmarcarEQuantidadesAteOComprado)
{
    TFrmVendasImportPedido& f = *FrmVendasImportPedido;
    // Registered before Abrir, because Abrir blocks in the dialog and the handler runs inside that
    // call.
    ModalTeste::Registrar<TFrmVendasImportPedido>([&](TFrmVendasImportPedido& d) {
        EXPECT_EQ(d.cdsMovi01.RecordCount(), 3);
        EXPECT_TRUE(d.cbMarcarTodas->Checked());
        // 5 + 2 + 1 = 8 units bought. This total never moves below, while TotalQtdade follows what
        // is to be sold and starts out equal.
        EXPECT_EQ(d.TotalQtdadeCmp->Text(), "8,00");
        EXPECT_EQ(d.TotalQtdade->Text(), "8,00");
        d.cdsMovi01.First();
        EXPECT_EQ(d.cdsMovi01.FieldByName("lkCodigo").AsString(), "00001001");
        EXPECT_EQ(d.cdsMovi01.FieldByName("lkQtda01CodBarra").AsString(), "7890000000011");
        EXPECT_EQ(d.cdsMovi01.FieldByName("lk_Checar").AsString(), "X");
        d.Alternar();  // the first row unmarked: 0 to sell, the box unticked, the others kept
        EXPECT_EQ(d.TotalQtdade->Text(), "3,00");
        EXPECT_EQ(d.TotalQtdadeCmp->Text(), "8,00");
        EXPECT_FALSE(d.cbMarcarTodas->Checked());
        d.cdsMovi01.RecNo(2);
        EXPECT_TRUE(d.cdsMovi01.FieldByName("Checar").AsBoolean());

        d.cdsMovi01.First();
        // The row has 5 units bought, so 6 is one too many and -1 is below the lower limit; 0
        // itself is allowed, as the unmarked row shows.
        EXPECT_FALSE(d.DefinirQuantidade(6));
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível vender quantidade superior a quantidade comprada!");
        EXPECT_FALSE(d.DefinirQuantidade(-1));
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível vennder quantidade inferior a 0 (zero)!");
        EXPECT_DOUBLE_EQ(d.cdsMovi01.FieldByName("Qtdade").AsFloat(), 0);  // refusals leave the row as it was
        EXPECT_EQ(d.TotalQtdade->Text(), "3,00");
        // A partial quantity counts although the row stays unmarked: 3 here plus 2 and 1 of the
        // others make 6.
        ASSERT_TRUE(d.DefinirQuantidade(3));
        EXPECT_FALSE(d.cdsMovi01.FieldByName("Checar").AsBoolean());
        EXPECT_EQ(d.TotalQtdade->Text(), "6,00");

        d.cbMarcarTodas->Checked(true);  // by hand: every row to what was bought, then to 0
        EXPECT_EQ(d.TotalQtdade->Text(), "8,00");
        d.cbMarcarTodas->Checked(false);
        EXPECT_EQ(d.TotalQtdade->Text(), "0,00");
        // With nothing to sell the OK is refused, and ModalResult stays mrNone, so the dialog
        // remains open and the test can go on in it.
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(d.ModalResult(), mrNone);
        EXPECT_EQ(gravador.Ultima().texto, "A quantidade deverá ser superior a zero!");
        d.cbMarcarTodas->Checked(true);
        EXPECT_EQ(d.TotalQtdade->Text(), "8,00");
        // Unmarking the last row takes its single unit away: 8 - 1 = 7 in two rows, the figures
        // checked after Abrir.
        d.cdsMovi01.Last();
        d.Alternar();
        ModalTeste::Clicar(*d.btnOK);
    });
    ASSERT_TRUE(f.Abrir(nullptr, "0000000001"));
    double vendido = 0;
    int linhas = 0;
    // Rows set to 0 stay in the data set after OK, so whoever reads the result has to skip them as
    // done here.
    for (f.cdsMovi01.First(); !f.cdsMovi01.Eof(); f.cdsMovi01.Next())
        if (f.cdsMovi01.FieldByName("Qtdade").AsFloat() > 0) {
            vendido += f.cdsMovi01.FieldByName("Qtdade").AsFloat();
            ++linhas;
        }
    EXPECT_DOUBLE_EQ(vendido, 7);
    EXPECT_EQ(linhas, 2);
}

TEST_F(VendasImportPedido, PedidoQueNaoECompraNaoAbre)
{
    // A sale, an unknown number and a text with quotes all find nothing. The quoted one has to be
    // compared as plain text, or its condition would match every row. The message shows the number
    // in the form Sql_Texto gives it.
    for (const char* pedido : {"0000000002", "0000000099", "0' or '1'='1"}) {
        SCOPED_TRACE(pedido);
        EXPECT_FALSE(FrmVendasImportPedido->Abrir(nullptr, pedido));
        EXPECT_EQ(gravador.Ultima().texto, std::string("Não foi possível encontrar itens,\r\nverifique  se o pedido ") +
                                               core::Sql_Texto(pedido) + " se é uma compra ou possui itens!");
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace
