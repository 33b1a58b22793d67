// The quick closing's finishing on the screen: a paid sale on a station without NFC-e or SAT is saved, its
// recovery file emptied, the change told, the rating message sent, and the screen answers mrOk; paid short, nothing
// is saved; a document not issued leaves the sale saved and answers mrAbort.
#include "fakes/GatewayWhatsAppFalso.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/VendaRapidaDeTeste.h"
#include "SatDeTeste.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include <functional>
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
        fidelidade::WhatsApp_Finalizar();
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

// A SAT station whose unit refuses the CF-e built from the sales screen's line (it has no description), with the
// TEF component over its emulator and a PIX key: a payment taken, the CF-e refused, the sale stays saved with it.
class RapidoFinalizarSat : public RapidoFinalizar {
protected:
    void SetUp() override
    {
        RapidoFinalizar::SetUp();
        SatDeTeste::Estacao();
        Escrever({"insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA, LIMITE_CREDITO) values "
                  "('1', 'DINHEIRO', 1, '', 'A', 'S', 'N')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('2', 'DEBITO', "
                  "4, '1', 'A', 'S')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('6', 'PIX', 110, 'A', "
                  "'S')"});
        shell::vLojaPar_ChavePIX = "pix@loja.com.br";
        shell::vCfg_ACBrTipoTEF = true;
        shell::vCfg_ACBrTefQRCode = gpCliSiTef;
        Registrar();
        pagamentos::TFBibliotecaACBrTEFD::Criar(nullptr);
        ASSERT_NE(pagamentos::FBibliotecaACBrTEFD, nullptr);
        pagamentos::FBibliotecaACBrTEFD->Componente().DefinirAPI(&emu);
        form->Cupom.Linha(0).Descricao.clear();
        // The fixture's cash row out: one payment of the screen pays the whole sale.
        rapido->cdsFormaPagamento.EmptyDataSet();
        rapido->vTotTipoDoc_TpDoc.clear();
        rapido->vTotTipoDoc_TpDocQt.clear();
        rapido->vTotTipoDoc_TpDocVl.clear();
        rapido->vTotTipoDoc_TpDocVlTotal = Currency();
        rapido->VrPago->Value(Currency());
        rapido->Troco->Value(Currency());
        rapido->vTotalLiquidoCredAbat = M("20");
        rapido->CodVendedor->Text("0001");
        rapido->Campos().TrocoCalcular();
        rapido->cdsTipoDocAbrir();
    }
    void TearDown() override
    {
        pagamentos::TFBibliotecaACBrTEFD::Destruir();
        shell::vCfg_ACBrTipoTEF = false;
        shell::vLojaPar_ChavePIX.clear();
        RapidoFinalizar::TearDown();
    }
    // The whole sale paid with that document: paid whole, the screen finishes by itself, and its CF-e is refused.
    // Then the sales screen shows the closing again and the cashier presses OK: the saved order's CF-e is issued,
    // nothing saved or taken again.
    void PagarEFecharDeNovo(const char* documento, const std::function<std::vector<std::string>()>& cobrancas,
                            const std::vector<std::string>& cobrado)
    {
        ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*rapido, *rapido, documento));
        rapido->seValorPago->Text("2000");
        rapido->btGravarClick(nullptr);
        ASSERT_EQ(rapido->ModalResult(), mrAbort) << ::testing::PrintToString(gravador.Textos());
        ASSERT_EQ(cobrancas(), cobrado);
        const std::string pedido = rapido->FPedido;
        const std::vector<std::string> rece = Linhas("select PARCELA, TIPODOC, VL_DEVI, RETORNO30 from RECE01");
        ASSERT_EQ(rece.size(), 1u);
        EXPECT_EQ(rece[0].rfind(std::string("001|") + documento + "|20|", 0), 0u) << rece[0];
        EXPECT_EQ(Linhas("select count(*) from NOTA01"), std::vector<std::string>{"0"});

        rapido->ModalResult(mrNone);
        rapido->FormShow(rapido.get());
        rapido->spOKClick(rapido->spOK);
        EXPECT_EQ(rapido->ModalResult(), mrOk) << ::testing::PrintToString(gravador.Textos());
        EXPECT_EQ(Linhas("select PEDIDO from PEDI01"), std::vector<std::string>{pedido});
        EXPECT_EQ(Linhas("select PARCELA, TIPODOC, VL_DEVI, RETORNO30 from RECE01"), rece);
        EXPECT_EQ(Linhas("select PEDIDO || '|' || MODELO from NOTA01"), std::vector<std::string>{pedido + "|59"});
        EXPECT_EQ(cobrancas(), cobrado);
    }

    TImpressoraReciboEmuladorEscopo impressora;
    TACBrTEFDEmulador emu;
};

// The card approved and confirmed once by the manager, whatever the closing does afterwards.
TEST_F(RapidoFinalizarSat, CartaoAprovadoECFeRecusadoFechadoDeNovoCobraUmaVez)
{
    TACBrTEFDResposta aprovada;
    aprovada.NSU = "4321";
    emu.Roteiro("CRT", TACBrTEFDEmulador::Aprovada(aprovada));
    PagarEFecharDeNovo("2", [&] {
        std::vector<std::string> r;
        for (const auto& c : emu.Chamadas())
            if (c.header == "CRT" || c.header == "CNF" || c.header == "NCN")
                r.push_back(c.header + (c.nsu.empty() ? "" : " " + c.nsu));
        return r;
    }, {"CRT", "CNF 4321"});
}

// The PIX code shown and its receipt confirmed once.
TEST_F(RapidoFinalizarSat, PixRecebidoECFeRecusadoFechadoDeNovoCobraUmaVez)
{
    int mostrados = 0;
    ModalTeste::RegistrarSempre<pagamentos::TFrmVendas_PixAuto>([&](pagamentos::TFrmVendas_PixAuto& d) {
        ++mostrados;
        ModalTeste::Clicar(*d.btnConfirmar);
    });
    PagarEFecharDeNovo("6", [&] { return std::vector<std::string>(size_t(mostrados), "PIX"); }, {"PIX"});
}

} // namespace uFrmFecharVendaRapido_Finalizar_teste
