/*
 * Exercises a card-terminal payment at two levels against a fake service. The first fixture drives
 * the payment object directly: Iniciar, Tick, Consultar and Cancelar each return a list of screen
 * effects, which is flattened to text and compared whole or by prefix. The second fixture opens
 * the real dialog through Abrir, with a modal handler that plays the cashier while the call is
 * blocked, and then checks the boxes shown, the requests received and the two output strings. Both
 * fixtures point the same global station settings at the fake before each test, so a test may
 * alter those settings freely.
 */
#include "pagamentos/uFrmVendas_MercadoPago.h"
#include "fakes/MaquinaCartaoFalsa.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>

using namespace pagamentos;

namespace {

using E = TMercadoPagoEfeito;

// The raw integer holds four decimal places, so 1505000 is 150.50. The service is expected to
// receive the same value in cents, as 15050.
const Currency cValor = Currency::DeBruto(1505000);  // 150.50

// The station bound to the fake service's terminal.
void LigarAoServico(const MaquinaCartaoFalsa& servico)
{
    // These settings are globals that outlive a test. Both fixtures call this in SetUp, which is
    // what restores Devices_Id after a test has cleared it.
    servico.ConfigurarEstacao();
    shell::vLojaPar_PosMP_AccessToken = MaquinaCartaoFalsa::cToken;
    shell::vLojaPar_PosMP_MacId.CaixaNum = 1;
    shell::vLojaPar_PosMP_MacId.Devices_Id = MaquinaCartaoFalsa::cDevice;
}

// Flattens effects in order, one entry per effect, so a single string comparison checks kind,
// size, text and sequence together. An approval, for example, reads "[faixa] Aprovado", then
// "[caixa 350x220] ...", then "[fechar 1]".
std::string Efeitos(const TMercadoPagoEfeitos& efeitos)
{
    std::string r;
    for (const E& e : efeitos) {
        switch (e.Tipo) {
        case E::Faixa:
            r += std::string(e.FaixaTipo == core::msddtError ? "[faixa erro] " : "[faixa] ") + e.Texto + "\n";
            break;
        // Closing the banner adds nothing to the text, so the expected strings say nothing about
        // when a banner disappears.
        case E::FaixaFechar:
            break;
        case E::Caixa:
        case E::CaixaHtml:
            r += std::string(e.Tipo == E::CaixaHtml ? "[html " : "[caixa ") + std::to_string(e.Tamanho.Largura) + "x" +
                 std::to_string(e.Tamanho.Altura) + "] " + e.Texto + "\n";
            break;
        case E::Fechar:
            // The number is the dialog's modal result: 1 is mrOk and 2 is mrCancel.
            r += "[fechar " + std::to_string(e.Resultado) + "]\n";
            break;
        }
    }
    return r;
}

// The payment's steps against the fake service, on the test clock.
class MercadoPagoPagamento : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // The global clock now points at a member of this fixture, so TearDown has to detach it
        // before the fixture is destroyed.
        Relogio::Definir(&relogio);
        LigarAoServico(servico);
        api = std::make_unique<TWsMercadoPagoApi>(nullptr);
        pagamento = std::make_unique<TMercadoPagoPagamento>(*api);
        pagamento->vNomeCliente = "JOSE";
        pagamento->vQtParcelas = 2;
        // These fields are the input that Iniciar validates and sends. They must be set before it
        // is called, and tests overwrite them to provoke refusals.
        pagamento->vValor = cValor;
        pagamento->vDevicesId = MaquinaCartaoFalsa::cDevice;
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    std::string Id() const { return pagamento->vPix_TxId; }
    // Counts the status queries by their HTTP method. Creating the intent does not count, which is
    // why the total is still zero after Iniciar.
    size_t Consultas() const
    {
        size_t n = 0;
        for (const auto& p : servico.Pedidos())
            n += p.metodo == "GET";
        return n;
    }

    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(15, 0, 0)};
    MaquinaCartaoFalsa servico;
    std::unique_ptr<TWsMercadoPagoApi> api;
    // Declared after api because it is built on *api: members are destroyed in reverse order, so
    // the payment goes first.
    std::unique_ptr<TMercadoPagoPagamento> pagamento;
};

TEST_F(MercadoPagoPagamento, CriaIntencaoACreditoEContaTrintaSegundos)
{
    const std::string efeitos = Efeitos(pagamento->Iniciar());
    EXPECT_EQ(efeitos, "[faixa] Aberto\r\nId: " + Id() + "\n");
    EXPECT_FALSE(Id().empty());
    ASSERT_EQ(servico.Intencoes().size(), 1u);
    const nlohmann::json enviado = servico.Intencoes()[0];
    EXPECT_EQ(enviado["amount"], 15050);
    EXPECT_EQ(enviado["description"], "JOSE");
    EXPECT_EQ(enviado["payment"]["type"], "credit_card");
    EXPECT_EQ(enviado["payment"]["installments"], 2);
    EXPECT_TRUE(pagamento->TimerLigado);
    EXPECT_TRUE(pagamento->ContagemVisivel);
    // Iniciar has already used one tick of the count, so the label shows 30 before the loop
    // starts. The 28 ticks below bring it to 2, and the 29th sends the query.
    EXPECT_EQ(pagamento->RotuloSegundos, "30 Seg ");  // the tick run at once

    // The first automatic query 29 ticks after the opening, the next ones 30 ticks apart.
    for (int tick = 1; tick < 29; ++tick)
        EXPECT_EQ(Efeitos(pagamento->Tick()), "") << tick;
    EXPECT_EQ(pagamento->RotuloSegundos, "2 Seg ");
    EXPECT_EQ(Consultas(), 0u);
    EXPECT_EQ(Efeitos(pagamento->Tick()), "[faixa] Aberto\n");
    EXPECT_EQ(Consultas(), 1u);
    // A query puts the counter back to 30 without running a tick, so this round takes the full 30:
    // 29 silent ticks, then the one that asks.
    for (int tick = 1; tick < 30; ++tick)
        pagamento->Tick();
    EXPECT_EQ(Consultas(), 1u);
    pagamento->Tick();
    EXPECT_EQ(Consultas(), 2u);
    EXPECT_EQ(relogio.Dormido(), 0);  // the count-down is the dialog's timer, not a pause
}

TEST_F(MercadoPagoPagamento, EstadosDaConsulta)
{
    // The polling column separates states that keep the timer running from those that stop it.
    // CANCELED and an unrecognised state such as ABANDONED keep polling; an error or an approval
    // stops it. FINISHED and the lower-case "approved" must give the same result.
    const struct { const char* estado; const char* efeitos; bool polling; TWebServMercadoPago_Status status; } casos[] = {
        {"OPEN", "[faixa] Aberto\n", true, MpSOpen},
        {"ON_TERMINAL", "[faixa] No terminal\n", true, MpSOnTerminal},
        {"PROCESSING", "[faixa] Processando\n", true, MpSProcessing},
        {"CANCELED", "[faixa] Cancelado\n", true, MpSCanceled},
        {"ABANDONED", "[faixa] Status:\r\nABANDONED\n", true, MpSNaoReconhecido},
        {"ERROR", "[faixa erro] Não foi possível consultar:\r\nocorreu um erro ao pesquisar\n", false, MpSErro},
        {"FINISHED", "[faixa] Aprovado\n[caixa 350x220] Pagamento foi confirmado com sucesso!\n[fechar 1]\n", false,
         MpSAprovado},
        {"approved", "[faixa] Aprovado\n[caixa 350x220] Pagamento foi confirmado com sucesso!\n[fechar 1]\n", false,
         MpSAprovado},
    };
    // One payment goes through all the rows. Consultar therefore has to work after an earlier row
    // has stopped the timer, as the row after ERROR shows.
    pagamento->Iniciar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        servico.Estados({c.estado});
        EXPECT_EQ(Efeitos(pagamento->Consultar()), c.efeitos);
        EXPECT_EQ(pagamento->vStatus, c.status);
        EXPECT_EQ(pagamento->TimerLigado, c.polling);
        // The counter is 30 after a query that keeps polling and -1 once polling has stopped.
        EXPECT_EQ(pagamento->vApiConsulta_SegRest, c.polling ? 30 : -1);
    }

    // A query that fails stops the polling until the cashier asks again.
    servico.Antes({{.derrubar = true}, {.derrubar = true}});
    const std::string efeitos = Efeitos(pagamento->Consultar());
    // rfind with position 0 matches at the start of the string only, so this is a prefix test and
    // the rest of the message is left open.
    EXPECT_EQ(efeitos.rfind("[faixa erro] Não foi possível consultar:\r\nNão foi possível acessar o Mercado Pago!", 0),
              0u) << efeitos;
    EXPECT_EQ(pagamento->vStatus, MpSErro);
    EXPECT_FALSE(pagamento->TimerLigado);
    // With polling stopped, a tick has no effect on the screen and the seconds label is blank
    // instead of counting down.
    EXPECT_EQ(Efeitos(pagamento->Tick()), "");
    EXPECT_EQ(pagamento->RotuloSegundos, "");
}

TEST_F(MercadoPagoPagamento, CancelarConformeOEstado)
{
    const std::string recusa = "[caixa 500x220] Não é possível cancelar,\r\nfavor cancela na maquina de POS!\n";
    // Cancelar asks for the state first, so each expected text begins with the banner of that
    // query. Just the OPEN row sends a cancellation to the service. CANCELED closes without
    // sending one, after a pause of 1000 on the test clock. FINISHED closes with 1, as a sale, and
    // then explains why it could not be cancelled. The other rows show the refusal and leave the
    // dialog open.
    const struct { const char* estado; std::string efeitos; bool cancelada; long long pausa; } casos[] = {
        {"OPEN", "[faixa] Aberto\n[fechar 2]\n", true, 0},
        {"CANCELED", "[faixa] Cancelado\n[fechar 2]\n", false, 1000},
        {"FINISHED",
         "[faixa] Aprovado\n[caixa 350x220] Pagamento foi confirmado com sucesso!\n[fechar 1]\n"
         "[caixa 300x220] Não é possível cancelar,\r\nVenda já aprovada\n",
         false, 0},
        {"ON_TERMINAL", "[faixa] No terminal\n" + recusa, false, 0},
        {"PROCESSING", "[faixa] Processando\n" + recusa, false, 0},
        {"ERROR", "[faixa erro] Não foi possível consultar:\r\nocorreu um erro ao pesquisar\n" + recusa, false, 0},
        {"ABANDONED", "[faixa] Status:\r\nABANDONED\n" + recusa, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        servico.Estados({c.estado});
        // Each row starts a new payment, so the result of the previous row does not carry over.
        pagamento->Iniciar();
        // The fake's cancellation list and the clock's slept time accumulate over the rows, so
        // both are compared as differences from the values taken here.
        const long long antes = relogio.Dormido();
        const size_t canceladas = servico.Canceladas().size();
        EXPECT_EQ(Efeitos(pagamento->Cancelar()), c.efeitos);
        EXPECT_EQ(servico.Canceladas().size(), canceladas + (c.cancelada ? 1 : 0));
        EXPECT_EQ(relogio.Dormido() - antes, c.pausa);
    }

    // The terminal took the card between the query and the cancel: the service's refusal, and the dialog stays.
    pagamento->Iniciar();
    // These scripted answers come ahead of the ABANDONED state left by the last row. They are
    // queued after Iniciar because the first one must carry the new payment's Id.
    servico.Antes({{200, R"({"id": ")" + Id() + R"(", "state": "OPEN"})"},
                   {409, R"({"message": "payment intent is not open"})"},
                   {409, R"({"message": "payment intent is not open"})"}});
    const std::string efeitos = Efeitos(pagamento->Cancelar());
    EXPECT_EQ(efeitos.rfind("[faixa] Aberto\n[html 450x500] Não foi possível acessar o Mercado Pago!", 0), 0u)
        << efeitos;
    EXPECT_NE(efeitos.find("payment intent is not open"), std::string::npos);
    EXPECT_EQ(efeitos.find("[fechar"), std::string::npos);
    EXPECT_TRUE(pagamento->TimerLigado);  // polling goes on
}

TEST_F(MercadoPagoPagamento, IntencaoRecusadaFechaComCancel)
{
    // The limit is 24 instalments, so 25 is the first value refused. Both rows fail validation and
    // close with 2, without starting the timer or showing the count.
    const struct { const char* nome; int parcelas; const char* mensagem; } casos[] = {
        {"", 1, "\"Descrição da venda não está preenchido!\" não foi preenchido."},
        {"JOSE", 25, "Não é possível vender mais que 24 parcelas."},
    };
    for (const auto& c : casos) {
        pagamento->vNomeCliente = c.nome;
        pagamento->vQtParcelas = c.parcelas;
        EXPECT_EQ(Efeitos(pagamento->Iniciar()), std::string("[html 450x500] ") + c.mensagem + "\n[fechar 2]\n");
        EXPECT_FALSE(pagamento->TimerLigado);
        EXPECT_FALSE(pagamento->ContagemVisivel);
    }
    // Name and instalments go back to valid values, so the empty device is the sole reason for
    // this refusal.
    pagamento->vDevicesId.clear();
    pagamento->vNomeCliente = "JOSE";
    pagamento->vQtParcelas = 1;
    EXPECT_EQ(Efeitos(pagamento->Iniciar()),
              "[caixa 400x220] Não foi possível vender para Mercado Pago,\r\nnão foi encontrado maquina cadastrado!\n"
              "[fechar 2]\n");
    // Checked once at the end for all three refusals: none of them may reach the service.
    EXPECT_TRUE(servico.Pedidos().empty());
}

TEST(FrmVendas_MercadoPago, ReplaceDoComprovante)
{
    // The arguments are the order, the instalment and then the template. <pPedido> appears twice
    // to prove that every occurrence is replaced, not just the first.
    EXPECT_EQ(TFrmVendas_MercadoPago::getCupomComprovanteDePagtoText_Replace(
                  "012345", "2", "Pedido : <pPedido>\r\nParcela <pParcela> de <pPedido>"),
              "Pedido : 012345\r\nParcela 2 de 012345");
    EXPECT_EQ(TFrmVendas_MercadoPago::getCupomComprovanteDePagtoText(nullptr), "");
}

// The dialog through Abrir, over the payment documents of a real database.
class FrmVendasMercadoPago : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Two document types that differ in TP_DOC: 121 is accepted for this payment, while 1
        // exists in the table but is refused as the wrong kind.
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1)");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('21', 'MAQUININHA', 121)");
        LigarAoServico(servico);
    }

    bool Abrir(const std::string& tipoDoc = "21", const std::string& nome = "JOSE")
    {
        // Blocks until the dialog closes, so a test has to register its modal handler before
        // calling this. A true result means the sale was confirmed.
        return TFrmVendas_MercadoPago::Abrir(nullptr, "1", "012345", "1", tipoDoc, nome, cValor, 1, txId, cupom);
    }
    static std::string Faixa(TFrmVendas_MercadoPago& f) { return f.vMsgScreenDialogs->lbllMsgScreen->Caption(); }

    MaquinaCartaoFalsa servico;
    ModalTeste::Escopo modal;
    // Marker values: if they are unchanged after Abrir, the call left its outputs alone. A
    // confirmed sale replaces txId with the intent's id.
    std::string txId = "anterior", cupom = "nada";
};

TEST_F(FrmVendasMercadoPago, DocumentosRecusados)
{
    const struct { const char* codigo; const char* texto; int largura; } casos[] = {
        {"", "Não foi selecionado nenhum documento!", 350},
        {"99", "Documento \"99\" não foi encontrado!", 500},
        {"01", "Documento não se trata de \"Mercado Pago\"!", 400},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Forgets the boxes of the previous row, so the count of exactly one below belongs to this
        // row.
        gravador.Esquecer();
        EXPECT_FALSE(Abrir(c.codigo));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.texto);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
    }
    // The document is checked before the dialog is shown, so a refusal leaves no modal form behind
    // and no output changed.
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(txId, "anterior");
}

TEST_F(FrmVendasMercadoPago, AprovadoNaConsultaAutomatica)
{
    // One state for each query, in order: the button click takes the first, and the two rounds of
    // ticks take the others.
    servico.Estados({"ON_TERMINAL", "PROCESSING", "FINISHED"});
    std::string id;
    ModalTeste::Registrar<TFrmVendas_MercadoPago>([&](TFrmVendas_MercadoPago& f) {
        // Copied out because the form is gone by the time Abrir returns and the id is compared
        // with txId.
        id = f.vPix_TxId;
        EXPECT_TRUE(f.pnlApiConsulta->Visible());
        EXPECT_EQ(f.btnConfirmar->Caption(), "Confirmar &manualmente");
        EXPECT_TRUE(f.btnConfirmar->Visible());
        EXPECT_EQ(f.edValor->Value(), cValor);
        EXPECT_EQ(f.lblApiConsulta_SegRest->Caption(), "30 Seg ");
        EXPECT_TRUE(f.Timer1_ApiConsulta->Enabled());
        EXPECT_EQ(Faixa(f), "Aberto\r\nId: " + f.vPix_TxId);
        ModalTeste::Clicar(*f.btnApiConsultar);
        EXPECT_EQ(Faixa(f), "No terminal");
        EXPECT_EQ(f.vStatus, MpSOnTerminal);
        // The click above has put the counter back to 30, so a full 30 ticks are needed. Counting
        // from the opening, it would have been 29.
        for (int tick = 0; tick < 30; ++tick)
            f.Timer1_ApiConsultaTimer(f.Timer1_ApiConsulta);
        EXPECT_EQ(Faixa(f), "Processando");
        // Stops as soon as a modal result is set, so no tick is sent to a dialog that has already
        // finished.
        for (int tick = 0; tick < 30 && f.ModalResult() == mrNone; ++tick)
            f.Timer1_ApiConsultaTimer(f.Timer1_ApiConsulta);
        EXPECT_EQ(f.ModalResult(), mrOk);
        EXPECT_FALSE(f.Timer1_ApiConsulta->Enabled());
    });
    EXPECT_TRUE(Abrir());
    ASSERT_EQ(servico.Intencoes().size(), 1u);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(txId, id);
    // A confirmed sale overwrites the receipt text as well, here with an empty string in place of
    // the marker.
    EXPECT_EQ(cupom, "");
    EXPECT_EQ(gravador.Ultima().texto, "Pagamento foi confirmado com sucesso!");
    EXPECT_EQ(FrmVendas_MercadoPago, nullptr);
}

TEST_F(FrmVendasMercadoPago, FecharPelaLegendaCancelaAIntencaoAberta)
{
    std::string id;
    ModalTeste::Registrar<TFrmVendas_MercadoPago>([&](TFrmVendas_MercadoPago& f) {
        id = f.vPix_TxId;
        // The caption's close button takes the same path as Cancelar. The intent is still open, so
        // it is cancelled at the service and Abrir returns false.
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_FALSE(Abrir());
    EXPECT_EQ(servico.Canceladas(), std::vector<std::string>{id});
    EXPECT_EQ(txId, "anterior");
    EXPECT_EQ(cupom, "nada");
}

TEST_F(FrmVendasMercadoPago, NoTerminalNaoFechaEConfirmaAMao)
{
    servico.Estados({"ON_TERMINAL"});
    std::string id;
    ModalTeste::Registrar<TFrmVendas_MercadoPago>([&](TFrmVendas_MercadoPago& f) {
        id = f.vPix_TxId;
        // Both ways out query the state and are refused, since the terminal already holds the
        // payment. The single scripted state answers both queries.
        ModalTeste::Clicar(*f.btnClose);
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível cancelar,\r\nfavor cancela na maquina de POS!");
        ModalTeste::Clicar(*f.btnConfirmar);  // by hand, without asking the service
    });
    EXPECT_TRUE(Abrir());
    // Confirming by hand still hands back the intent's id, just as an automatic approval does.
    EXPECT_EQ(txId, id);
    EXPECT_TRUE(servico.Canceladas().empty());
    EXPECT_EQ(servico.Pedidos().size(), 3u);  // the intent and the two queries
}

TEST_F(FrmVendasMercadoPago, CadaAberturaCriaNovaIntencao)
{
    // The handler has to serve two openings, so it is registered to stay in place.
    ModalTeste::RegistrarSempre<TFrmVendas_MercadoPago>(
        [&](TFrmVendas_MercadoPago& f) { ModalTeste::Clicar(*f.btnConfirmar); });
    ASSERT_TRUE(Abrir());
    const std::string primeira = txId;
    ASSERT_TRUE(Abrir());
    // The id from the first sale is still in txId when Abrir runs again. It must not be reused: a
    // second intent is created and its id replaces the old one.
    EXPECT_NE(txId, primeira);
    EXPECT_EQ(servico.Intencoes().size(), 2u);
}

TEST_F(FrmVendasMercadoPago, SemMaquinaOuSemDescricaoFechaComMensagem)
{
    // When no intent could be created, the query panel and the manual confirm button are both
    // hidden, so the cashier cannot confirm a payment that was never started.
    ModalTeste::RegistrarSempre<TFrmVendas_MercadoPago>([](TFrmVendas_MercadoPago& f) {
        EXPECT_FALSE(f.pnlApiConsulta->Visible());
        EXPECT_FALSE(f.btnConfirmar->Visible());
    });
    EXPECT_FALSE(Abrir("21", ""));
    EXPECT_TRUE(gravador.Ultima().html);
    EXPECT_EQ(gravador.Ultima().largura, 450);
    EXPECT_NE(gravador.Ultima().texto.find("Descrição da venda não está preenchido!"), std::string::npos);

    // Clears the global setting that the dialog takes its device from. The valid default name is
    // used this time, so the message must be about the machine.
    shell::vLojaPar_PosMP_MacId.Devices_Id.clear();
    EXPECT_FALSE(Abrir());
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível vender para Mercado Pago,\r\nnão foi encontrado maquina cadastrado!");
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_TRUE(servico.Pedidos().empty());
    EXPECT_EQ(txId, "anterior");
}

} // namespace
