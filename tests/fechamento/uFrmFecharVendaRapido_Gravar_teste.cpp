// The quick closing's save as the form hands it over: its fields, payment rows and the sales screen's list in, the
// order's number, the payments' summary and the sales screen's last-sale label out; a failed save leaves the form
// as it was.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fechamento;

namespace uFrmFecharVendaRapido_Gravar_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class RapidoGravar : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        shell::vCfg_POSSUI_IF = "N";
        shell::vLojaPar_PixApiCC.clear();
        Escrever({"insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('00001', 'CANETA', '0102', "
                  "18, 12)",
                  "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00001', '001', 40, 40)",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'A', 'SP', "
                  "'D')",
                  "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"});
        rapido.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = rapido.get();
        rapido->pForm_TipoTela = "VendaFrenteCaixa";
        rapido->vOperador_Tmp = 5;
        vendas::TCupomLinha l;
        l.Codigo = "00001001";
        l.Descricao = "CANETA";
        l.Qtdade = M("2");
        l.Preco = l.Venda = M("10");
        l.Total = M("20");
        l.Cst = "0102";
        form->Cupom.Adicionar(l, 0);
        rapido->edCodClie->Text("000123");
        rapido->edCliente->Text("JOSE");
        rapido->CodCondicao->Text("01");
        rapido->TotalBruto->Value(M("20"));
        rapido->TotalLiquido->Value(M("20"));
        rapido->Troco->Value(M("5"));
        Pagar(1, "25", false);
        Pagar(2, "9", true);  // withdrawn: not written
    }
    void TearDown() override
    {
        rapido.reset();
        TelaDeVendasDeTeste::TearDown();
    }
    void Pagar(int nro, const char* valor, bool cancelado)
    {
        TVirtualTable& t = rapido->cdsFormaPagamento;
        t.Append();
        t.FieldByName("NroItem").AsInteger(nro);
        t.FieldByName("PgtoCodigo").AsString("01");
        t.FieldByName("lkIdOrder").AsInteger(1);
        t.FieldByName("lkTipoDocCodigo").AsString("1");
        t.FieldByName("lkTipoDocDescricao").AsString("DINHEIRO");
        t.FieldByName("lkTipoDocTpDoc").AsInteger(1);
        t.FieldByName("Valor").AsCurrency(M(valor));
        t.FieldByName("ValorComDesc").AsCurrency(M(valor));
        t.FieldByName("QtParcelas").AsInteger(1);
        t.FieldByName("StsCancel").AsBoolean(cancelado);
        t.FieldByName("StsConfir").AsBoolean(!cancelado);
        t.Post();
    }
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    std::unique_ptr<TFrmFecharVendaRapido> rapido;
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
