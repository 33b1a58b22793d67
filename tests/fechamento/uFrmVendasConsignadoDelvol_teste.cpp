// The consignment-return dialog as the sales screen reaches it: made once, shown over the screen, read when
// confirmed, kept across sales.
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fechamento;
using namespace vendas;

namespace {

// Each test gets a fresh dialog that dialogo owns, while the global FrmVendasConsignadoDelvol
// points at the same object. ConsignadoAbrir shows it and, when it is confirmed, copies its data
// into d.
class ConsignadoDelvol : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // Registration runs before the first use of VendasFechamento(), through which the dialog
        // is made.
        Registrar();
        dialogo.reset(VendasFechamento().ConsignadoCriar());
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test dereferences
        // a null dialog.
        ASSERT_NE(dialogo, nullptr);
    }
    void TearDown() override
    {
        dialogo.reset();
        // Set by hand once the form is deleted, so that the next test cannot start with the
        // address of a dead form.
        FrmVendasConsignadoDelvol = nullptr;
    }
    ModalTeste::Escopo modal;
    // Stands in for the sales screen. Members are destroyed in reverse order, so the dialog goes
    // before this form, and the modal scope goes after both.
    TForm tela{nullptr};
    std::unique_ptr<TForm> dialogo;
    TVendasConsignadoDevolucao d;
};

TEST_F(ConsignadoDelvol, ConfirmadoEntregaClienteVendedorEItensMantidos)
{
    EXPECT_EQ(dialogo.get(), FrmVendasConsignadoDelvol);
    // The handler plays the user while ConsignadoAbrir is showing the dialog, so the check on
    // vChamadoPeloForm proves that the caller was set before showing.
    ModalTeste::Registrar<TFrmVendasConsignadoDelvol>([&](TFrmVendasConsignadoDelvol& f) {
        EXPECT_EQ(f.vChamadoPeloForm, &tela);
        f.vPedido = "0100700042";
        f.cdsPedi01.Append();
        f.cdsPedi01.FieldByName("CodForn").AsString("000123");
        f.cdsPedi01.FieldByName("lkClie01_Nome").AsString("MARIA");
        f.cdsPedi01.FieldByName("Vendedor").AsString("7");
        f.cdsPedi01.FieldByName("lkVend01Nome").AsString("JOAO");
        f.cdsPedi01.Post();
        // Only the first element spells out std::pair; the list's type is deduced from it. The 0.5
        // shows that fractions of a unit survive the copy.
        for (auto [codigo, qt] : {std::pair{"00001001", 2.0}, {"00002001", 0.5}}) {
            f.cdsMovi01Vender.Append();
            f.cdsMovi01Vender.FieldByName("lkCodigo").AsString(codigo);
            f.cdsMovi01Vender.FieldByName("QtdadeSol").AsFloat(qt);
            f.cdsMovi01Vender.Post();
        }
        f.ModalResult(mrOk);
    });
    ASSERT_TRUE(VendasFechamento().ConsignadoAbrir(dialogo.get(), &tela, d));
    EXPECT_EQ(d.Pedido, "0100700042");
    EXPECT_EQ(d.CodForn, "000123");
    EXPECT_EQ(d.Clie01Nome, "MARIA");
    EXPECT_EQ(d.Vendedor, "7");
    EXPECT_EQ(d.Vend01Nome, "JOAO");
    ASSERT_EQ(d.Itens.size(), 2u);
    EXPECT_EQ(d.Itens[0].lkCodigo, "00001001");
    EXPECT_DOUBLE_EQ(d.Itens[0].QtdadeSol, 2);
    EXPECT_EQ(d.Itens[1].lkCodigo, "00002001");
    EXPECT_DOUBLE_EQ(d.Itens[1].QtdadeSol, 0.5);

    // A new sale finishes the return but the dialog stays the screen's.
    VendasFechamento().ConsignadoConcluirFim();
    EXPECT_EQ(FrmVendasConsignadoDelvol, dialogo.get());
}

TEST_F(ConsignadoDelvol, CanceladoNaoEntregaNada)
{
    ModalTeste::Registrar<TFrmVendasConsignadoDelvol>([](TFrmVendasConsignadoDelvol& f) {
        // Filled in before cancelling, so the empty d.Pedido below proves that a cancelled dialog
        // copies nothing.
        f.vPedido = "0100700042";
        f.ModalResult(mrCancel);
    });
    EXPECT_FALSE(VendasFechamento().ConsignadoAbrir(dialogo.get(), &tela, d));
    EXPECT_EQ(d.Pedido, "");
    // Not the consignment dialog: nothing is shown.
    TForm outro(nullptr);
    EXPECT_FALSE(VendasFechamento().ConsignadoAbrir(&outro, &tela, d));
    // The one form shown is the cancelled dialog above; the call with outro returned false without
    // showing anything.
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
}

// The items' returned and sold quantities take the colour of the consignment's status, every other cell white;
// the list's status column the same legend colours by row.
TEST_F(ConsignadoDelvol, CoresDoStatusNasGrades)
{
    auto& f = static_cast<TFrmVendasConsignadoDelvol&>(*dialogo);
    // Emptied so that grid rows 0 and 1 are exactly the two records appended next.
    f.cdsPedi01.EmptyTable();
    for (const char* codAces : {"F", ""}) {
        f.cdsPedi01.Append();
        f.cdsPedi01.FieldByName("CodAces").AsString(codAces);
        f.cdsPedi01.Post();
    }
    const auto coluna = [](TDBGrid* g, const char* campo) { return g->Columns()[g->Columns().IndexOf(campo)]; };
    // Both colours start at clNone, so a white background is one the handler really set. Black
    // text is checked on each call.
    const auto cor = [&](auto metodo, TDBGrid* g, int linha, const char* campo) {
        TColor fundo = clNone, fonte = clNone;
        (f.*metodo)(g, linha, coluna(g, campo), TGridDrawState(), fundo, fonte);
        EXPECT_EQ(fonte, clBlack);
        return fundo;
    };
    const TColor devolvido = TColor(9240460), pendente = TColor(8421631);
    // DBGrid4 is coloured by the current record of cdsPedi01: the row passed stays 0, yet moving
    // from First to Last changes the colour. DBGrid1 goes by the row passed, so its row 0 still
    // shows the returned colour with the cursor on the last record.
    f.cdsPedi01.First();
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid4DrawColumnCell, f.DBGrid4, 0, "ConsQtdadeSol"), devolvido);
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid4DrawColumnCell, f.DBGrid4, 0, "ConsQtdadeDevolvido"), devolvido);
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid4DrawColumnCell, f.DBGrid4, 0, "Preco"), clWhite);
    f.cdsPedi01.Last();
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid4DrawColumnCell, f.DBGrid4, 0, "ConsQtdadeSol"), pendente);
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid1DrawColumnCell, f.DBGrid1, 0, "lkConfStatusLeg"), devolvido);
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid1DrawColumnCell, f.DBGrid1, 1, "lkConfStatusLeg"), pendente);
    EXPECT_EQ(cor(&TFrmVendasConsignadoDelvol::DBGrid1DrawColumnCell, f.DBGrid1, 1, "Pedido"), clWhite);
}

} // namespace
