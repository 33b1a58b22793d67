// The quick closing's save as the form hands it over: its fields, payment rows and the sales screen's list in, the
// order's number, the payments' summary and the sales screen's last-sale label out; a failed save leaves the form
// as it was.
#include "fechamento/VendaRapidaDeTeste.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFrmFecharVendaRapido_Gravar_teste {

class RapidoGravar : public VendaRapidaDeTeste {
protected:
    void SetUp() override
    {
        VendaRapidaDeTeste::SetUp();
        rapido->Troco->Value(M("5"));
        Pagar(1, "25", false);
        Pagar(2, "9", true);  // withdrawn: not written
    }
};

TEST_F(RapidoGravar, GravadaDevolveNumeroResumoERotulo)
{
    ASSERT_TRUE(rapido->GravaVendaRapida()) << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    const std::string pedido = rapido->FPedido;
    ASSERT_FALSE(pedido.empty());
    EXPECT_TRUE(rapido->vGravarRece01);
    EXPECT_EQ(form->lblUltimaVenda->Caption(), pedido);
    EXPECT_EQ(Linhas("select CODFORN, CONDICAO, TPG, BRUTO, OPERADOR from PEDI01"),
              (std::vector<std::string>{"000123|01|1|20|5"}));
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, VL_PAGO from RECE01"), (std::vector<std::string>{"001|20|20"}));
    EXPECT_EQ(Linhas("select CODPROD, QTDADE, PRECO from MOVI01"), (std::vector<std::string>{"00001|2|10"}));
    ASSERT_EQ(rapido->vTmpRece01.RecordCount(), 1);
    rapido->vTmpRece01.First();
    EXPECT_EQ(rapido->vTmpRece01.FieldByName("Pedido").AsString(), pedido);
    EXPECT_EQ(rapido->vTmpRece01.FieldByName("Vl_Devi").AsCurrency(), M("25"));
}

TEST_F(RapidoGravar, RecusadaDeixaATelaComoEstava)
{
    mestre->EscreverEsquema("create or alter trigger T_FALHA for RECE01 active before insert position 0 as begin "
                            "exception EXC_VALORINVALIDO 'falha de teste'; end");
    EXPECT_FALSE(rapido->GravaVendaRapida());
    mestre->EscreverEsquema("drop trigger T_FALHA");
    EXPECT_TRUE(rapido->FPedido.empty());
    EXPECT_EQ(rapido->cdsFormaPagamento.RecordCount(), 2);
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), (std::vector<std::string>{"0"}));
    EXPECT_FALSE(Application->Terminated());
    // Another OK saves it.
    EXPECT_TRUE(rapido->GravaVendaRapida());
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), (std::vector<std::string>{"1"}));
}

// The sale's gift card is marked with the sale and, once committed, let go: the next sale starts without it.
TEST_F(RapidoGravar, CartaoPresenteMarcadoELiberadoDepoisDaGravacao)
{
    Escrever({"insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA) values (7, '12345678901', '1234')"});
    form->vFrmVendas_Clie01PromoCart.reset(NovoForm<fidelidade::TFrmVendas_Clie01PromoCart>(nullptr));
    form->vFrmVendas_Clie01PromoCart->edtPromoId->Text("7");
    form->vFrmVendas_Clie01PromoCart->edtCartao->Text("12345678901");
    rapido->vClie01PromoCart_PromoId = 7;
    rapido->vClie01PromoCart_CartNro = "12345678901";
    ASSERT_TRUE(rapido->GravaVendaRapida()) << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    EXPECT_EQ(Linhas("select RESGATEPEDIDO from CLIE01_PROMOCART"), (std::vector<std::string>{rapido->FPedido}));
    EXPECT_EQ(form->vFrmVendas_Clie01PromoCart->edtCartao->Text(), "");
    form->vFrmVendas_Clie01PromoCart.reset();
}

} // namespace uFrmFecharVendaRapido_Gravar_teste
