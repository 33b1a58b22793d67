#include "pagamentos/uFrmVendas_PixAuto.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/ServicoPixFalso.h"
#include "pagamentos/GanchosPixDeTeste.h"
#include "pagamentos/LeitorQrCode.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pagamentos;

namespace uFrmVendas_PixAuto_teste {

Currency C(const char* t) { return Currency::Ler(t); }

// The receipt routines as plain tags, and no receipt printer; put back at the end.
class GanchosDoTeste : public GanchosPixDeTeste {
public:
    GanchosDoTeste()
    {
        TefGanchos().ImpTexto_Cabecalho = [](TForm*, const std::string& loja, const std::string& titulo,
                                             std::string& texto, bool, bool linhaApos, int, const std::string&) {
            texto = "[" + loja + "|" + titulo + (linhaApos ? "|+]" : "]");
        };
        TefGanchos().ImpTexto_Negrito = [](const std::string& t) { return "<N>" + t + "</N>"; };
        TefGanchos().ImpTexto_Centralizar = [](const std::string& t, int w) {
            return "<ce" + std::to_string(w) + ">" + t + "</ce>";
        };
        TefGanchos().ImpTexto_Rodape = [](int w, bool linhaApos) {
            return "[rodape " + std::to_string(w) + (linhaApos ? "+]" : "]");
        };
    }
};

class PixAutoRegras : public AmbienteWindows {
protected:
    PixAutoRegras() : relogio(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 0)) {}
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        api.vEndereco = servico.Endereco();
        api.vHttp.CertificadosCA = servico.Certificado();
        r.vLoja = "1";
        r.vPedido = "2401";
        r.vParcela = "2";
        r.vValor = C("10,5");
        r.vTipoDoc_TpDoc = kTpDoc_PixServico;
        r.vWsPixApi = &api;
        shell::vLojaPar_ChavePIX = "chave@loja.com";
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    RelogioDeTeste relogio;
    ServicoPixFalso servico;
    TWsPixApi api{nullptr, ""};
    TFrmVendas_PixAutoRegras r;
    GanchosDoTeste ganchos;
};

TEST_F(PixAutoRegras, CriaACobrancaEConsultaACadaMinuto)
{
    servico.ProximoTxId("TXA");
    const TPixAutoInicio i = r.Iniciar(nullptr);
    ASSERT_TRUE(i.Ok) << i.Mensagem;
    EXPECT_EQ(i.Payload, "00020101021226PAYLOAD-TXA-10.50");
    EXPECT_EQ(r.vPix_TxId, "TXA");

    // The count-down from 60 with the tick that runs at once: the query comes 59 ticks later.
    r.vApiConsulta_SegRest = r.vApiConsulta_SegRest_Default;
    std::string rotulo;
    EXPECT_FALSE(r.Tick(rotulo));
    EXPECT_EQ(rotulo, "60 Seg ");
    int ticks = 0;
    while (!r.Tick(rotulo))
        ++ticks;
    EXPECT_EQ(ticks + 1, 59);
    EXPECT_EQ(rotulo, "1 Seg ");
    EXPECT_FALSE(r.Tick(rotulo));
    EXPECT_EQ(rotulo, "");  // nothing counts while the query runs

    const struct {
        ServicoPixFalso::Cobranca cobranca;
        const char* mensagem;
        bool paga;
        const char* endToEnd;
    } casos[] = {
        {{"ATIVA", "", {}}, "Aguardando o pagamento", false, ""},
        {{"EM_PROCESSAMENTO", "", {}}, "Aguardando a confirmação do Banco", false, ""},
        {{"DEVOLVIDA", "", {}}, "", false, ""},
        {{"CONCLUIDA", "", {"E2E-1", "E2E-2"}}, "O pagamento foi confirmado", true, "E2E-1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cobranca.status);
        servico.Definir("TXA", c.cobranca);
        const TPixAutoConsulta q = r.Consultar(nullptr);
        EXPECT_EQ(q.Mensagem, c.mensagem);
        EXPECT_EQ(q.Paga, c.paga);
        EXPECT_EQ(r.vPix_endToEndId, c.endToEnd);
        EXPECT_EQ(r.vApiConsulta_SegRest, c.paga ? -1 : 60);
    }
    // A failing query is told and the count-down starts again.
    servico.ProximaResposta({0, "", true});
    servico.ProximaResposta({0, "", true});
    const TPixAutoConsulta q = r.Consultar(nullptr);
    EXPECT_FALSE(q.Paga);
    EXPECT_EQ(q.Mensagem.rfind("Não foi possível consultar o PIX:\r\nSem resposta de", 0), 0u) << q.Mensagem;
    EXPECT_EQ(r.vApiConsulta_SegRest, 60);
    EXPECT_EQ(relogio.Dormido(), 1000);
}

TEST_F(PixAutoRegras, RetomaACobrancaConhecidaSemCriarOutra)
{
    servico.Definir("ANTIGA", {"ATIVA", "QR", {}});
    r.vPix_TxId = "ANTIGA";
    const TPixAutoInicio i = r.Iniciar(nullptr);
    ASSERT_TRUE(i.Ok) << i.Mensagem;
    EXPECT_EQ(i.Payload, "");
    EXPECT_EQ(r.vPix_TxId, "ANTIGA");
    ASSERT_EQ(servico.Pedidos().size(), 1u);
    EXPECT_EQ(servico.Pedidos()[0].caminho, "/pix/quintorra/index.php/api/Rest/pixbbConsultar");
}

TEST_F(PixAutoRegras, FalhaDoPrimeiroPedidoFechaComAMensagem)
{
    r.vValor = Currency();
    const TPixAutoInicio i = r.Iniciar(nullptr);
    EXPECT_FALSE(i.Ok);
    EXPECT_EQ(i.Mensagem,
              "Não foi possível consultar o PIX,\r\n\r\nDeve-se preencher o valor da operação com um valor positivo!");
    EXPECT_TRUE(servico.Pedidos().empty());
}

TEST_F(PixAutoRegras, CodigoDoProgramaEConfirmacaoManual)
{
    shell::vLojaPar_ChavePIX = "chave@loja.com";
    shell::vLoja01_RAZAO_SOCIAL[1] = "Loja Um";
    shell::vLoja01_CIDADE[1] = "Goiania";
    r.vTipoDoc_TpDoc = kTpDoc_PixCodigo;
    r.vWsPixApi = nullptr;
    const TPixAutoInicio i = r.Iniciar(nullptr);
    ASSERT_TRUE(i.Ok);
    EXPECT_EQ(i.Payload, Pix_Payload("chave@loja.com", "2401", "2", C("10,5"), "Loja Um", "Goiania"));
    r.vPix_endToEndId = "X";
    r.Confirmar("2401", "2");
    EXPECT_EQ(r.vPix_TxId, "2401/2");
    EXPECT_EQ(r.vPix_endToEndId, "");
    // A service charge keeps its identifier.
    r.vTipoDoc_TpDoc = kTpDoc_PixServico;
    r.vPix_TxId = "TXS";
    r.Confirmar("2401", "2");
    EXPECT_EQ(r.vPix_TxId, "TXS");
    // A key too long for the BR Code: the message, no payload.
    r.vTipoDoc_TpDoc = kTpDoc_PixCodigo;
    shell::vLojaPar_ChavePIX = std::string(80, 'c') + "@loja.com";
    const TPixAutoInicio longa = r.Iniciar(nullptr);
    EXPECT_FALSE(longa.Ok);
    EXPECT_NE(longa.Mensagem.find("99"), std::string::npos);
}

TEST_F(PixAutoRegras, ComprovanteDePagamento)
{
    const std::string conferir = "<N><ce48>CONFERIR O PAGAMENTO</ce></N>\r\n \r\n \r\n"
                                 "<ce48>__________________________</ce>\r\n<ce48>Assinatura Atendente</ce>\r\n \r\n";
    const struct {
        const char* caso;
        int tipo;
        const char* txid;
        const char* endToEnd;
        std::string texto;
    } casos[] = {
        {"codigo do programa", kTpDoc_PixCodigo, "2401/2", "",
         "[1|COMPROVANTE POR PIX|+]\r\nPedido : <pPedido>\r\nParcela: <pParcela>\r\nValor:<N>R$ 1.010,50</N>\r\n\r\n" +
             conferir + "\r\n[rodape 48+]\r\n"},
        {"servico pago", kTpDoc_PixServico, "TXP", "E2E9",
         "[1|COMPROVANTE POR PIX|+]\r\nAutorização:TXP\r\nPedido : <pPedido>\r\nParcela: <pParcela>\r\n"
         "Valor:<N>R$ 1.010,50</N>\r\n\r\n<ce48>Autenticação do banco </ce>\r\n<N><ce48>E2E9</ce></N>\r\n\r\n"
         "[rodape 48+]\r\n"},
        {"servico confirmado a mao", kTpDoc_PixServico, "TXM", "",
         "[1|COMPROVANTE POR PIX|+]\r\nAutorização:TXM\r\nPedido : <pPedido>\r\nParcela: <pParcela>\r\n"
         "Valor:<N>R$ 1.010,50</N>\r\n\r\n" +
             conferir + "\r\n[rodape 48+]\r\n"},
    };
    r.vValor = C("1010,5");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        r.vTipoDoc_TpDoc = c.tipo;
        r.vPix_TxId = c.txid;
        r.vPix_endToEndId = c.endToEnd;
        EXPECT_EQ(r.getCupomComprovanteDePagtoText(nullptr), c.texto);
    }
    EXPECT_EQ(TFrmVendas_PixAuto::getCupomComprovanteDePagtoText_Replace("2401", "2", casos[0].texto),
              "[1|COMPROVANTE POR PIX|+]\r\nPedido : 2401\r\nParcela: 2\r\nValor:<N>R$ 1.010,50</N>\r\n\r\n" +
                  conferir + "\r\n[rodape 48+]\r\n");
    EXPECT_EQ(TFrmVendas_PixAuto::getCupomComprovanteDePagtoText_Replace("9", "1", "<pPedido>-<pPedido>/<pParcela>"),
              "9-9/1");
    shell::vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante = false;
    EXPECT_EQ(r.getCupomComprovanteDePagtoText(nullptr), "");
}

// ---- The dialog, shown through the modal hook over the program's data modules.

class PixAutoDialogo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {"insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1)",
                                "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('09', 'PIX', 110)",
                                "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('10', 'PIX API', 111)"})
            mestre->Escrever(sql);
        ASSERT_TRUE(shell::DMMaster->cdsTipo_DocAbrir());
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString(kPixApi_Endereco, servico.Endereco());
        reg.WriteString(kPixApi_CertificadosCA, servico.Certificado());
        shell::vLojaPar_ChavePIX = "chave@loja.com";
        shell::vLoja01_RAZAO_SOCIAL[1] = "Loja Um";
        shell::vLoja01_CIDADE[1] = "Goiania";
    }

    bool Abrir(const std::string& doc, Currency valor, std::string& txid, std::string& cupom)
    {
        return TFrmVendas_PixAuto::Abrir(nullptr, "1", "2401", "2", doc, valor, txid, cupom);
    }

    ModalTeste::Escopo modal;
    ServicoPixFalso servico;
    GanchosDoTeste ganchos;
};

TEST_F(PixAutoDialogo, DocumentosRecusadosSemAbrirODialogo)
{
    const struct { const char* doc; const char* texto; int largura; } casos[] = {
        {"", "Não foi selecionado nenhum documento!", 350},
        {"77", "O documento \"77\" não foi encontrado nos tipos de documento!", 500},
        {"01", "Documento não se trata de PIX!", 400},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        std::string txid = "antes", cupom = "antes";
        EXPECT_FALSE(Abrir(c.doc, C("1"), txid, cupom));
        EXPECT_EQ(gravador.Ultima().texto, c.texto);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
        EXPECT_EQ(txid + cupom, "antesantes");
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

// A store without a key (or with one no bank reads) is refused either PIX with the message, before any code is
// shown or any charge made: nothing can be confirmed as paid.
TEST_F(PixAutoDialogo, LojaSemChaveRecusadaSemAbrirODialogo)
{
    for (const char* chave : {"", "chave da loja"}) {
        shell::vLojaPar_ChavePIX = chave;
        for (const char* doc : {"09", "10"}) {
            SCOPED_TRACE(std::string(chave) + " " + doc);
            std::string txid = "antes", cupom = "antes";
            EXPECT_FALSE(Abrir(doc, C("1"), txid, cupom));
            EXPECT_NE(gravador.Ultima().texto.find(*chave ? "não é um CPF" : "A loja não tem chave PIX cadastrada"),
                      std::string::npos)
                << gravador.Ultima().texto;
            EXPECT_EQ(txid + cupom, "antesantes");
        }
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(servico.Pedidos().empty());
}

TEST_F(PixAutoDialogo, CodigoDoProgramaConfirmadoPeloCaixa)
{
    ModalTeste::Registrar<TFrmVendas_PixAuto>([&](TFrmVendas_PixAuto& f) {
        EXPECT_EQ(f.Caption(), "PAGAMENTO COM O PIX");
        EXPECT_EQ(f.edtPedido->Text(), "2401");
        EXPECT_EQ(f.edtValor->Text(), "1.234,50");
        EXPECT_TRUE(f.pnlSoliciteComprovante->Visible());
        EXPECT_FALSE(f.pnlApiConsulta_SegRest->Visible());
        EXPECT_FALSE(f.Timer1_ApiConsulta->Enabled());
        EXPECT_TRUE(f.btnImprimir->Enabled());
        EXPECT_EQ(f.btnConfirmar->Caption(), "Confirmar &recebimento");
        const std::string payload = Pix_Payload("chave@loja.com", "2401", "2", C("1234,5"), "Loja Um", "Goiania");
        EXPECT_EQ(f.memoQrCode->Text(), payload);
        EXPECT_EQ(LerQrCodes(f.ImgQrCode->Picture().Graphic()), std::vector<std::string>{payload});
        ModalTeste::Clicar(*f.btnConfirmar);
    });
    std::string txid, cupom;
    EXPECT_TRUE(Abrir("09", C("1234,5"), txid, cupom));
    EXPECT_EQ(txid, "2401/2");
    EXPECT_EQ(cupom.rfind("[1|COMPROVANTE POR PIX|+]\r\nPedido : <pPedido>", 0), 0u) << cupom;
    EXPECT_NE(cupom.find("Assinatura Atendente"), std::string::npos);
    EXPECT_TRUE(servico.Pedidos().empty());
    EXPECT_EQ(FrmVendas_PixAuto, nullptr);
}

TEST_F(PixAutoDialogo, CobrancaDoServicoPagaNaConsultaAutomatica)
{
    servico.ProximoTxId("TXD");
    ModalTeste::Registrar<TFrmVendas_PixAuto>([&](TFrmVendas_PixAuto& f) {
        EXPECT_TRUE(f.pnlApiConsulta_SegRest->Visible());
        EXPECT_TRUE(f.btnConsultarManualmente->Visible());
        EXPECT_TRUE(f.Timer1_ApiConsulta->Enabled());
        EXPECT_EQ(f.btnConfirmar->Caption(), "Confirmar &manualmente");
        EXPECT_EQ(f.LblApiConsulta_SegRest->Caption(), "60 Seg ");
        EXPECT_EQ(LerQrCodes(f.ImgQrCode->Picture().Graphic()),
                  std::vector<std::string>{"00020101021226PAYLOAD-TXD-10.50"});
        // The manual query: still open.
        ModalTeste::Clicar(*f.btnConsultarManualmente);
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), "Aguardando o pagamento");
        EXPECT_EQ(f.ModalResult(), mrNone);
        servico.Definir("TXD", {"CONCLUIDA", "", {"E2E-PAGO"}});
        for (int i = 0; i < 60 && f.ModalResult() == mrNone; ++i)
            f.Timer1_ApiConsultaTimer(f.Timer1_ApiConsulta);
        EXPECT_EQ(f.ModalResult(), mrOk);
        EXPECT_FALSE(f.Timer1_ApiConsulta->Enabled());
    });
    std::string txid, cupom;
    EXPECT_TRUE(Abrir("10", C("10,5"), txid, cupom));
    EXPECT_EQ(txid, "TXD");
    EXPECT_NE(cupom.find("Autorização:TXD\r\n"), std::string::npos) << cupom;
    EXPECT_NE(cupom.find("<N><ce48>E2E-PAGO</ce></N>"), std::string::npos) << cupom;
    EXPECT_EQ(gravador.Ultima().texto, "Pagamento foi confirmado com sucesso!");
    EXPECT_EQ(gravador.Ultima().largura, 350);
    EXPECT_EQ(servico.Pedidos().size(), 3u);  // the creation, the manual query and the automatic one
}

TEST_F(PixAutoDialogo, ValorZeroFechaODialogoComAMensagem)
{
    ModalTeste::Registrar<TFrmVendas_PixAuto>([](TFrmVendas_PixAuto& f) { EXPECT_EQ(f.ModalResult(), mrCancel); });
    std::string txid, cupom = "antes";
    EXPECT_FALSE(Abrir("10", Currency(), txid, cupom));
    EXPECT_EQ(txid + cupom, "antes");
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível consultar o PIX,\r\n\r\nDeve-se preencher o valor da operação com um valor positivo!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_TRUE(servico.Pedidos().empty());
}

TEST_F(PixAutoDialogo, RetomadaSemQrCodeEFechadaNoX)
{
    servico.Definir("VELHA", {"ATIVA", "QR", {}});
    ModalTeste::Registrar<TFrmVendas_PixAuto>([](TFrmVendas_PixAuto& f) {
        EXPECT_TRUE(f.ImgQrCode->Picture().Empty());
        EXPECT_FALSE(f.btnImprimir->Enabled());
        ModalTeste::Clicar(*f.btnClose);
    });
    std::string txid = "VELHA", cupom = "nada";
    EXPECT_FALSE(Abrir("10", C("3"), txid, cupom));
    EXPECT_EQ(txid, "VELHA");
    EXPECT_EQ(cupom, "nada");
    ASSERT_EQ(servico.Pedidos().size(), 1u);
    EXPECT_EQ(servico.Pedidos()[0].caminho, "/pix/quintorra/index.php/api/Rest/pixbbConsultar");
}

TEST_F(PixAutoDialogo, ConfirmadoAMaoSemComprovanteGuardaOTxIdDoServico)
{
    shell::vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante = false;
    servico.ProximoTxId("TXM");
    ModalTeste::Registrar<TFrmVendas_PixAuto>([](TFrmVendas_PixAuto& f) { ModalTeste::Clicar(*f.btnConfirmar); });
    std::string txid, cupom = "x";
    EXPECT_TRUE(Abrir("10", C("8"), txid, cupom));
    EXPECT_EQ(txid, "TXM");
    EXPECT_EQ(cupom, "");
}

} // namespace uFrmVendas_PixAuto_teste
