// The quick closing's finishing on the screen: a paid sale on a station without NFC-e or SAT is saved, its
// recovery file emptied, the change told, the rating message sent, and the screen answers mrOk; paid short, nothing
// is saved; a document not issued leaves the sale saved and answers mrAbort.
#include "fakes/GatewayWhatsAppFalso.h"
#include "fechamento/VendaRapidaDeTeste.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFrmFecharVendaRapido_Finalizar_teste {

class RapidoFinalizar : public VendaRapidaDeTeste {
protected:
    void SetUp() override
    {
        VendaRapidaDeTeste::SetUp();
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        shell::vLoja01_CNPJ[1] = "11222333000181";
        rapido->edCliente->Text("jose DA silva");
        rapido->Vendedor->Text("  MARIA souza");
        rapido->vTmpClie01.Fone = "13988887777";
        rapido->VrPago->Value(M("25"));
        rapido->Troco->Value(M("5"));
        rapido->vTotTipoDoc_TpDoc = {"1"};
        rapido->vTotTipoDoc_TpDocQt = {1};
        rapido->vTotTipoDoc_TpDocVl = {M("25")};
        rapido->vTotTipoDoc_TpDocVlTotal = M("25");
        Pagar(1, "25", false);

        shell::vLojaPar_WhatsAppFreePhp_Servidor[1] = zap.Endereco();
        fidelidade::vWhatsAppAtivo = true;
        fidelidade::WhatsApp_Iniciar(&principal);
    }
    void TearDown() override
    {
        fidelidade::WhatsApp_Finalizar(&principal);
        fidelidade::vWhatsAppAtivo = false;
        VendaRapidaDeTeste::TearDown();
    }
    std::vector<std::string> Envios() const
    {
        std::vector<std::string> r;
        for (const std::string& c : zap.Caminhos())
            if (c == "sendText" || c == "sendArquivosBase64")
                r.push_back(c);
        return r;
    }

    GatewayWhatsAppFalso zap;
    TForm principal{nullptr};
};

TEST_F(RapidoFinalizar, VendaPagaTerminaComTrocoEAvaliacao)
{
    fidelidade::vWhatsAppMsgAvaliacao = "Avalie em x.y/<avaliacao>, <clienteNome>! Atendido por <vendedorNome>.";
    std::string arquivo;
    ASSERT_TRUE(vendas::ArqAutoSave_Iniciar(rapido->vArqAutoSave));
    ASSERT_TRUE(vendas::ArqAutoSave_NomeArquivo(rapido->vArqAutoSave, arquivo));
    ASSERT_TRUE(std::filesystem::exists(CaminhoReal(arquivo)));
    shell::vPar_NaoPermitirDescontoEmPromocao = true;
    rapido->edTroca_CreditoDisponivel_Valor->Value(M("3"));

    rapido->spOKClick(rapido->spOK);

    ASSERT_EQ(rapido->ModalResult(), mrOk) << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    const std::string pedido = rapido->FPedido;
    ASSERT_FALSE(pedido.empty());
    EXPECT_EQ(Linhas("select PEDIDO, BRUTO from PEDI01"), (std::vector<std::string>{pedido + "|20"}));
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Venda finalizada com troco,\r\nfavor entregue o troco para o cliente!"}));
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal(arquivo)));
    EXPECT_TRUE(shell::vPar_NaoPermitirDescontoEmPromocao);
    EXPECT_TRUE(rapido->vEdtCodClieOld.empty());
    ASSERT_EQ(Envios(), (std::vector<std::string>{"sendText"}));
    const auto corpo = zap.Corpo(zap.Caminhos().size() - 1);
    EXPECT_EQ(corpo["text"], "Avalie em x.y/" + pedido + "11222333000181, Jose! Atendido por Maria.");
    EXPECT_NE(std::string(corpo["number"]).find("13988887777"), std::string::npos);
}

TEST_F(RapidoFinalizar, ModeloVazioNaoEnviaETrocoZeroNaoAvisa)
{
    fidelidade::vWhatsAppMsgAvaliacao.clear();
    rapido->VrPago->Value(M("20"));
    rapido->Troco->Value(Currency());
    rapido->spOKClick(rapido->spOK);
    EXPECT_EQ(rapido->ModalResult(), mrOk);
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_TRUE(Envios().empty());
}

TEST_F(RapidoFinalizar, PagoAMenosNadaGrava)
{
    rapido->VrPago->Value(M("19,99"));
    rapido->spOKClick(rapido->spOK);
    EXPECT_EQ(rapido->ModalResult(), mrNone);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Valor pago inferior ao total da venda!"}));
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(rapido->cdsFormaPagamento.RecordCount(), 1);
}

// A station that issues NFC-e whose document did not come out: the sale stays saved, no rating message.
TEST_F(RapidoFinalizar, DocumentoNaoEmitidoDeixaAVendaGravada)
{
    fidelidade::vWhatsAppMsgAvaliacao = "Avalie <avaliacao>";
    shell::vCfg_NFCe = true;
    rapido->spOKClick(rapido->spOK);
    EXPECT_EQ(rapido->ModalResult(), mrAbort);
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(Envios().empty());
}

// The sale closed again after its document failed: the same order and payments, no second order nor second
// receivables; the document is still owed.
TEST_F(RapidoFinalizar, VendaGravadaFechadaDeNovoNaoGravaNemCobraDeNovo)
{
    shell::vCfg_NFCe = true;
    rapido->spOKClick(rapido->spOK);
    ASSERT_EQ(rapido->ModalResult(), mrAbort);
    const std::string pedido = rapido->FPedido;
    ASSERT_FALSE(pedido.empty());
    const std::vector<std::string> rece = Linhas("select PEDIDO, PARCELA, VL_DEVI from RECE01 order by PARCELA");
    ASSERT_FALSE(rece.empty());

    const Currency pago = rapido->VrPago->Value();
    rapido->ModalResult(mrNone);
    rapido->FormShow(rapido.get());
    EXPECT_EQ(rapido->FPedido, pedido);
    EXPECT_EQ(rapido->cdsFormaPagamento.RecordCount(), 1);
    EXPECT_EQ(rapido->VrPago->Value(), pago);
    rapido->spOKClick(rapido->spOK);
    EXPECT_EQ(rapido->ModalResult(), mrAbort);
    EXPECT_EQ(rapido->FPedido, pedido);
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Linhas("select PEDIDO, PARCELA, VL_DEVI from RECE01 order by PARCELA"), rece);
    EXPECT_EQ(Linhas("select PEDIDO from PEDI01_CPL where MODULO = 'NFCE' and CAMPO = 'DOCUMENTODEVIDO'"),
              (std::vector<std::string>{pedido}));

    // The sales screen went on to another sale: a new closing, nothing of the saved one's.
    ++rapido->vVendaSerie;
    rapido->ModalResult(mrNone);
    rapido->FormShow(rapido.get());
    EXPECT_TRUE(rapido->vPedidoGravado.empty());
    EXPECT_TRUE(rapido->FPedido.empty());
    EXPECT_EQ(rapido->cdsFormaPagamento.RecordCount(), 0);
}

} // namespace uFrmFecharVendaRapido_Finalizar_teste
