/*
 * Checks how the card payment code reaches the closing screens through hooks instead of direct
 * calls. Registering the subsystem fills the hooks; a payment then uses them to ask for the
 * response folders, show messages and display a QR code on whichever closing screen is open. The
 * full screen takes precedence over the quick one, and without the full screen the folder request
 * is refused. The hooks and screen pointers are shared globals, so the fixture sets them up for
 * each test. The last test runs a whole card operation against a fake TEF manager exchanging
 * files.
 */
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaTefPastas.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/GerenciadorTefFalso.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace fechamento;

namespace {

// The closing screens as the TEF router sees them once the subsystem registered.
class FecharVendaTef : public AmbienteWindows {
protected:
    void SetUp() override
    {
        shell::vCfg_TIPO_TEF = 0;
        shell::vCfg_ACBrTipoTEF = false;
        shell::vDataHoje = EncodeDate(2026, 5, 4);
        // Emptied before registering, so that every hook a test finds was put there by Registrar.
        pagamentos::TefGanchos() = {};
        Registrar();
    }
    void TearDown() override
    {
        // The screens go before the hooks are put back, so nothing replaces the hooks while a
        // screen still exists.
        rapido.reset();
        fechar.reset();
        pagamentos::TefGanchos() = m_ganchos;
    }
    void AbrirFechar()
    {
        fechar.reset(NovoForm<TfrmFecharVenda>(nullptr));
        // The hooks find the screen through this global; the unique_ptr remains the owner.
        frmFecharVenda = fechar.get();
    }
    void AbrirRapido()
    {
        rapido.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = rapido.get();
    }

    std::unique_ptr<TfrmFecharVenda> fechar;
    std::unique_ptr<TFrmFecharVendaRapido> rapido;

private:
    // Initialised when the fixture is constructed, before SetUp empties the hooks, so it holds
    // what was there before the test.
    pagamentos::TTefGanchos m_ganchos = pagamentos::TefGanchos();
};

TEST_F(FecharVendaTef, PainelDeMensagemVisivelSoComTexto)
{
    AbrirFechar();
    EXPECT_FALSE(fechar->pnlFormMSG->Visible());
    // Leftover text from an earlier message, which showing a new one must clear.
    fechar->pnlFormMSGLabel->Caption("antiga");
    fechar->pnlFormMsgShow("Aguardando Resposta do TEF");
    EXPECT_TRUE(fechar->pnlFormMSG->Visible());
    EXPECT_EQ(fechar->lblMSG2->Caption(), "Aguardando Resposta do TEF");
    EXPECT_EQ(fechar->pnlFormMSGLabel->Caption(), "");
    fechar->pnlFormMsgShow("");
    EXPECT_FALSE(fechar->pnlFormMSG->Visible());
    EXPECT_EQ(fechar->lblMSG2->Caption(), "");
}

TEST_F(FecharVendaTef, QRCodeDoPagamentoNaPaginaEmBrancoSoComImagem)
{
    AbrirFechar();
    QImage qr(8, 8, QImage::Format_RGB32);
    qr.fill(Qt::black);
    ASSERT_TRUE(pagamentos::ACBrTEFDGanchos().FecharVendaQRCode);
    pagamentos::ACBrTEFDGanchos().FecharVendaQRCode(qr);
    EXPECT_TRUE(fechar->imgQRCode->Visible());
    // A null image is the signal to take the code off the screen.
    pagamentos::ACBrTEFDGanchos().FecharVendaQRCode(QImage());
    EXPECT_FALSE(fechar->imgQRCode->Visible());
}

TEST_F(FecharVendaTef, PastasDoClientePeloTipoDaEstacao)
{
    AbrirFechar();
    const struct { int tipo; const char* pasta; } casos[] = {{0, "C:\\Tef_Dial"}, {1, "C:\\CLIENT"}, {2, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        shell::vCfg_TIPO_TEF = c.tipo;
        // A value no case uses, so the Tag checked below can only come from the folder selection.
        fechar->TefDedicado->Tag(9);
        EXPECT_EQ(TefDedicadoSelecionaPasta(*fechar->TefDedicado, shell::Config_TipoTef()), c.pasta);
        EXPECT_EQ(fechar->TefDedicado->Tag(), c.tipo);
        // Without a client folder the result must stay empty; joining blindly would give "\RESP",
        // a path at the drive's root.
        const std::string sub = std::string(c.pasta).empty() ? "" : std::string(c.pasta) + "\\";
        EXPECT_EQ(TefDedicadoSelecionaPastaResp(*fechar->TefDedicado, c.tipo), sub.empty() ? "" : sub + "RESP");
        EXPECT_EQ(TefDedicadoSelecionaPastaRespBackup(*fechar->TefDedicado, c.tipo),
                  sub.empty() ? "" : sub + "RESP_Backup");
        EXPECT_EQ(TefDedicadoSelecionaPastaRespMervan(*fechar->TefDedicado), "C:\\Mervan\\RespT");
        pagamentos::TTefPastasResposta p;
        // The same folders asked through the hook, as the payment code does, must agree with the
        // direct calls.
        ASSERT_TRUE(pagamentos::TefGanchos().FecharVendaPastas(p));
        const std::string pasta = c.pasta;
        EXPECT_EQ(p.Resp, pasta.empty() ? "" : pasta + "\\RESP");
        EXPECT_EQ(p.RespBackup, pasta.empty() ? "" : pasta + "\\RESP_Backup");
        EXPECT_EQ(p.RespMervan, "C:\\Mervan\\RespT");
        if (!pasta.empty()) {
            // Asking for the folders also creates them, so the payment can write there straight
            // away.
            EXPECT_TRUE(DirectoryExists(pasta + "\\RESP"));
            EXPECT_TRUE(DirectoryExists(pasta + "\\RESP_Backup"));
        }
    }
    EXPECT_TRUE(DirectoryExists("C:\\Mervan\\RespT"));
    EXPECT_EQ(fechar->TefDedicado->DiretorioDeTrabalho(), "C:\\Mervan");
    // With the screen gone and its global cleared, the hook must answer false rather than use a
    // destroyed screen.
    fechar.reset();
    frmFecharVenda = nullptr;
    pagamentos::TTefPastasResposta p;
    EXPECT_FALSE(pagamentos::TefGanchos().FecharVendaPastas(p));
}

TEST_F(FecharVendaTef, MensagemNaTelaAbertaCompletaAntesDaRapida)
{
    AbrirRapido();
    // The quick screen alone doesn't count as the closing being open, which is why the messages
    // below go to it.
    EXPECT_FALSE(pagamentos::TefGanchos().FecharVendaAberto());
    pagamentos::Tef_MensagemMostrar(nullptr, "RETIRE O CARTÃO");
    EXPECT_EQ(rapido->lMensagemOperador->Caption(), "RETIRE O CARTÃO");
    EXPECT_TRUE(rapido->pMensagemOperador->Visible());
    EXPECT_TRUE(rapido->pMensagem->Visible());
    pagamentos::Tef_MensagemMostrar(nullptr, "   ");
    EXPECT_EQ(rapido->lMensagemOperador->Caption(), "   ");  // the text as given, the panels by its trim
    EXPECT_FALSE(rapido->pMensagemOperador->Visible());
    EXPECT_FALSE(rapido->pMensagem->Visible());

    AbrirFechar();
    pagamentos::Tef_MensagemMostrar(nullptr, "Operação concluída");
    EXPECT_EQ(fechar->lblMSG2->Caption(), "Operação concluída");
    EXPECT_TRUE(fechar->pnlFormMSG->Visible());
    // The quick screen still holds the earlier blanks: with both open, only the full one gets the
    // message.
    EXPECT_EQ(rapido->lMensagemOperador->Caption(), "   ");
}

TEST_F(FecharVendaTef, CartaoDaVendaPelasPastasDaTelaEComEsperaNoPainel)
{
    AbrirFechar();
    fechar->Show();
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(9, 30, 0)};
    Relogio::Definir(&relogio);
    GerenciadorTefFalso gerenciador;
    bool painelNaEspera = false;
    // The operation waits by sleeping on this clock, so each sleep is the manager's chance to
    // answer. The panel is looked at before answering, while the wait is still on, and one
    // sighting is enough.
    relogio.AoDormir = [&](int) {
        painelNaEspera = painelNaEspera || (fechar->pnlFormMSG->Visible() &&
                                            fechar->lblMSG2->Caption() == "Aguardando Resposta do TEF");
        gerenciador.Atender();
    };
    // The document number expected below, 0401, is the middle part of the second receipt line, and
    // 42 comes from field 012-000.
    gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({"028-000 = 2", "029-001 = \"VIA CLIENTE\"",
                                                         "029-002 = \"544828-0401-11/29\"", "012-000 = 42"}));
    fechar->TefDedicado->Tag(0);

    const auto r = pagamentos::Tef_Operacao(fechar.get(), fechar->TefDedicado, pagamentos::tTefCrt, Currency(20),
                                            "", 4, "CARTAO", "", "02", "556677", 1);

    // The callback refers to this test's locals, so it is removed once the operation is over.
    relogio.AoDormir = nullptr;
    EXPECT_FALSE(r->getErro());
    EXPECT_EQ(r->getNDoc(), "0401");
    EXPECT_EQ(r->getNsu(), "42");
    EXPECT_TRUE(painelNaEspera);
    EXPECT_FALSE(fechar->pnlFormMSG->Visible());
    // The amount is sent in cents without a separator: 20,00 becomes 2000.
    EXPECT_EQ(gerenciador.Pedidos().at(0).Campo("003-000"), "2000");
    EXPECT_TRUE(FileExists("C:\\Mervan\\RespT\\IntPos1.001"));
    EXPECT_TRUE(FileExists("C:\\Tef_Dial\\RESP_Backup\\IntPos.001"));
    EXPECT_EQ(GerenciadorTefFalso::Ler("C:\\Mervan\\LogTransacaoTEF.tef"), (std::vector<std::string>{"556677", "2"}));
}

} // namespace
