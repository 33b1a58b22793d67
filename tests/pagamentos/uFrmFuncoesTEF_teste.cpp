/*
 * Exercises the Cappta card flow against an emulated client, from start-up and authentication to
 * payments, client questions, reprints, cancellation and the daily summary. A test queues the
 * client's messages, questions and outcome in the emulator, registers handlers for the windows
 * that will open, and then calls Pagar, which returns a TTefResp once the operation is over. The
 * checks compare that response and the messages shown with the calls the emulator logged. The
 * settings and the client are globals, so the fixture prepares them before each test and releases
 * the client afterwards.
 */
#include "pagamentos/uFrmFuncoesTEF.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "fakes/EmuladorCappta.h"
#include "pagamentos/RegistroPagamentos.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pagamentos;

namespace uFrmFuncoesTEF_teste {

Currency C(const char* t) { return Currency::Ler(t); }

// Test secrets carry "segredo-teste", which the check of the run's logs looks for.
const char* const cChave = "segredo-teste-0123456789ABCDEF01";
const char* const cChaveTeste = "segredo-teste-FEDCBA9876543210FE";

// Scrambles a key the way the station's registry holds it, with a password that depends on the
// length of the text. Start-up has to undo this before it can authenticate with the clear key.
std::string Embaralhada(const std::string& claro)
{
    std::string gravada;
    core::EmbaralhaTexto(claro, shell::Config_ChaveSenha(core::TextoTamanho(claro), 37), gravada);
    return gravada;
}

// Writes one value under the station's key, which is created if absent. A failed ASSERT leaves
// just this helper: the failure is recorded and the caller carries on.
void Config(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
}

// The station of store 01 with the Cappta client in mode 1, six installments at most.
template <class Base>
class CapptaBase : public Base {
protected:
    // The base goes first here and last in TearDown, so the registry writes and the clean-up both
    // happen inside the environment it provides.
    void SetUp() override
    {
        Base::SetUp();
        // The program's time now comes from m_relogio, which starts on 14 March 2026. That fixes
        // the summary's default date and lets a test measure how long the program slept.
        Relogio::Definir(&m_relogio);
        shell::vCfg_TIPO_TEF = 0;
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vCfg_Caixa_Num = 3;
        shell::vCfg_NFeWebServ_TpAmb = 0;
        shell::vCfg_POSSUI_IF = "N";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The per-store arrays are indexed by store number, so slot 1 goes with vCfg_LojaNum = 1.
        shell::vLoja01_CNPJ[1] = "12345678000195";
        shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = true;
        shell::vLojaPar_FrenteDeCaixa_TefApiCapptaModo[1] = 1;
        shell::vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas[1] = 6;
        Config(kCfg_CapptaChave, Embaralhada(cChave));
        Config(kCfg_CapptaChaveTeste, Embaralhada(cChaveTeste));
        Config(kCfg_CapptaCnpjTeste, "00000000000191");
        ModalTeste::Limpar();
        // This handler stays registered for the whole test: each plain box that opens is noted in
        // caixas and answered with OK, where an unattended one would hold up the run.
        ModalTeste::RegistrarSempre<TCaixaDeMensagem>([this](TCaixaDeMensagem& c) {
            caixas.push_back(c.Titulo() + "|" + c.Mensagem());
            c.Responder(IDOK);
        });
        // Hooks already installed are set aside and emptied, so that these tests run without them;
        // TearDown puts them back.
        m_ganchos = TefGanchos();
        TefGanchos() = {};
    }
    void TearDown() override
    {
        TefGanchos() = m_ganchos;
        // The client is released while the emulator and the test clock still exist. Both are
        // members of the fixture, so the global clock pointer must also be cleared before they are
        // destroyed.
        Cappta_Finalizar();
        vCapptaQtMaxCartoes = 0;
        ModalTeste::Limpar();
        Relogio::Definir(nullptr);
        Base::TearDown();
    }

    // The client created and authenticated at start-up.
    void Iniciado()
    {
        ASSERT_TRUE(Cappta_Iniciar());
        // Drops the calls made during start-up, so that Chamadas holds just what the test itself
        // causes.
        emu.Chamadas.clear();
    }

    // Runs one operation with a fixed order, installment and payment type. The call blocks while
    // the screen is up, so the NaTela handlers and the emulator's outcome must be in place before
    // it.
    std::unique_ptr<TTefResp> Pagar(Currency valor, const std::string& cond = "",
                                    TFrmFuncoesTEF_Tela op = tTefCrt)
    {
        return FuncoesTEF_Executar(nullptr, op, 1, valor, "CARTAO", cond, "001", "0100001");
    }

    // The screen's user: the action runs while the screen is up.
    void NaTela(std::function<void(TFrmFuncoesTEF&)> acao) { ModalTeste::Registrar<TFrmFuncoesTEF>(std::move(acao)); }

    // Stands in for the real client. Chamadas lists the calls it received in order, each as its
    // name and arguments joined by "|".
    EmuladorCappta emu;
    std::vector<std::string> caixas;  // the plain boxes: "title|text"
    RelogioDeTeste m_relogio{EncodeDate(2026, 3, 14)};

private:
    TTefGanchos m_ganchos;
};

class Cappta : public CapptaBase<AmbienteWindows> {
protected:
    // A yes/no question of the client that the cashier answers; the operation then ends refused.
    void PerguntaSimNao(const std::string& texto, core::TMyButtons resposta)
    {
        // With the log emptied, the operation lands at Chamadas[0] and the answer to the question
        // at Chamadas[1], the positions the callers look at.
        emu.Chamadas.clear();
        emu.Pergunta(texto);
        emu.Recusa(4, "Cancelada");
        gravador.Responder(resposta);
    }
    GravadorMensagens gravador;
};

// ---- Start-up.

TEST_F(Cappta, IniciarAutenticaComAChaveDoAmbienteEConfiguraAInterface)
{
    const struct { int tpAmb, modo; const char* cnpj; const char* chave; bool exibe; } casos[] = {
        {0, 1, "12345678000195", cChave, false},      // production: the store's CNPJ; the program shows
        {0, 0, "12345678000195", cChave, true},       // mode 0: the client's own windows
        {1, 5, "00000000000191", cChaveTeste, false}, // test environment; any non-zero mode is 1
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnpj + std::to_string(c.modo));
        shell::vCfg_NFeWebServ_TpAmb = c.tpAmb;
        shell::vLojaPar_FrenteDeCaixa_TefApiCapptaModo[1] = c.modo;
        emu.Autenticacoes.clear();
        // Runs again over the client left by the previous case; each start authenticates exactly
        // once, with the settings in force at that moment.
        ASSERT_TRUE(Cappta_Iniciar());
        ASSERT_EQ(emu.Autenticacoes.size(), 1u);
        EXPECT_EQ(emu.Autenticacoes[0].Cnpj, c.cnpj);
        EXPECT_EQ(emu.Autenticacoes[0].Pdv, 3);
        EXPECT_EQ(emu.Autenticacoes[0].Chave, c.chave);
        EXPECT_EQ(emu.ExibirInterface, c.exibe);
        EXPECT_TRUE(vCapptaCliente);
    }
    EXPECT_TRUE(caixas.empty());
}

TEST_F(Cappta, IniciarSemCapptaNaLojaNaoCriaOCliente)
{
    shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = false;
    // A store without Cappta counts as success, because there is nothing to start. True therefore
    // does not mean that a client exists; vCapptaCliente tells that.
    EXPECT_TRUE(Cappta_Iniciar());
    EXPECT_EQ(emu.Criados, 0);
    EXPECT_FALSE(vCapptaCliente);
}

TEST_F(Cappta, AutenticacaoRecusadaMostraOMotivoEFicaSemCliente)
{
    const struct { int codigo; const char* texto; } casos[] = {
        {1, "Não autorizado. Por favor, realize a autenticação para utilizar o CapptaGpPlus."},
        {2, "O CapptaGpPlus esta sendo inicializado, tente novamente em alguns instantes."},
        {3, "O formato da requisição recebida pelo CapptaGpPlus é inválido."},
        {4, "Operação cancelada pelo operador."},
        {7, "Ocorreu um erro interno no CapptaGpPlus."},
        {8, "Ocorreu um erro na comunicação entre a CappAPI e o CapptaGpPlus."},
        {5, nullptr},   // a code the client does not name fails without a word
        {-1, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        caixas.clear();
        emu.CodigoAutenticacao = c.codigo;
        EXPECT_FALSE(Cappta_Iniciar());
        EXPECT_FALSE(vCapptaCliente) << "no payment may reach a client that refused the station";
        if (c.texto) {
            ASSERT_EQ(caixas.size(), 1u);
            EXPECT_EQ(caixas[0], Application->Title() + "|" + c.texto);
        } else {
            EXPECT_TRUE(caixas.empty());
        }
        // The interface mode is applied only after the client has accepted the station, so a
        // refusal leaves it unset.
        EXPECT_EQ(emu.ExibirInterface, std::nullopt) << "not configured";
    }
}

TEST_F(Cappta, CnpjEPdvConferidosAntesDeAutenticar)
{
    // The CNPJ is checked as it is stored. With punctuation it has 18 characters and fails on
    // length before its digits are looked at; "1234567800019X" has the right 14 and so reaches the
    // numeric check. The register number is looked at once the CNPJ has passed.
    const struct { const char* cnpj; int pdv; const char* texto; } casos[] = {
        {"12.345.678/0001-95", 3, "O valor passado na tag <cnpj> não tem 14 digitos (use um CNPJ sem pontuação)."},
        {"", 3, "O valor passado na tag <cnpj> não tem 14 digitos (use um CNPJ sem pontuação)."},
        {"1234567800019X", 3, "O valor passado na tag <cnpj> não é númerico."},
        {"12345678000195", -1, "O valor passado na tag <pdv> não é numérico."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnpj);
        caixas.clear();
        shell::vLoja01_CNPJ[1] = c.cnpj;
        shell::vCfg_Caixa_Num = c.pdv;
        EXPECT_FALSE(Cappta_Iniciar());
        // A bad value stops the start before the client hears of it.
        EXPECT_TRUE(emu.Autenticacoes.empty());
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_NE(caixas[0].find(c.texto), std::string::npos) << caixas[0];
    }
}

TEST_F(Cappta, ExcecaoNaAutenticacaoSegueSemTefEmVezDeEncerrar)
{
    emu.FalharAutenticacao = "Servidor não responde";
    // The exception is caught inside Cappta_Iniciar and turned into one box and a false result, so
    // the caller needs no handler of its own.
    EXPECT_FALSE(Cappta_Iniciar());
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0], Application->Title() +
                             "|Não foi possível carregar o arquivo \"autenticacao.xml\".\r\n\r\nErro: Servidor não responde");
    EXPECT_FALSE(Application->Terminated());
    EXPECT_FALSE(vCapptaCliente);

    // The start-up step then says TEF is out and goes on.
    caixas.clear();
    pagamentos::Registrar();
    // Quando tells whether the step applies to this station, and Executar returns true even though
    // TEF failed, so that the program still opens. Two messages come out: the box from
    // Cappta_Iniciar and the step's own, recorded by gravador.
    const shell::TPassoDeInicio& passo = shell::Registro().Passo("TEF por API");
    ASSERT_TRUE(passo.Quando && passo.Quando());
    EXPECT_TRUE(passo.Executar(nullptr));
    EXPECT_EQ(caixas.size(), 1u);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não foi possível acessar a integração com o TEF!"});
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(Cappta, SemOServidorDoClienteAPartidaFalhaEOPagamentoTambem)
{
    emu.FalharCriacao = true;
    EXPECT_FALSE(Cappta_Iniciar());
    EXPECT_TRUE(caixas.empty());
    // Without a client the payment still returns a response, with its error flag set, so callers
    // can read it without a null check.
    std::unique_ptr<TTefResp> r = Pagar(C("10"));
    EXPECT_TRUE(r->getErro());
    EXPECT_TRUE(gravador.Textos().empty());
    // Confirming and undoing also need the client; without one they report false and show nothing.
    TTefResp x;
    EXPECT_FALSE(Cappta_Confirmar(nullptr, x));
    EXPECT_FALSE(Cappta_Desfazer(nullptr, x));
}

// ---- Operations refused before the screen.

TEST_F(Cappta, OperacaoSemTelaOuSemValorFalhaComMensagem)
{
    Iniciado();
    // The sign is tested apart from zero, so -0,01 and 0 get different texts. Zero is refused for
    // tTefCrt and tTefChq, while the tTefAdm tests further down pass it, since those functions
    // charge nothing.
    const struct { TFrmFuncoesTEF_Tela op; const char* valor; const char* texto; } casos[] = {
        {tTefNda, "10", "Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!"},
        {tTefCrt, "-0,01", "Não é possível realizar essa operação, informe um valor positivo!"},
        {tTefCrt, "0", "Não é possível realizar essa operação, informe um valor!"},
        {tTefChq, "0", "Não é possível realizar essa operação, informe um valor!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        gravador.Esquecer();
        std::unique_ptr<TTefResp> r = Pagar(C(c.valor), "", c.op);
        EXPECT_TRUE(r->getErro());
        // A refused response still carries the value and the order, which lets the caller tell
        // which payment failed.
        EXPECT_EQ(r->getValor(), C(c.valor));
        EXPECT_EQ(r->getPedido(), "0100001");
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.texto});
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

// ---- Payments.

TEST_F(Cappta, DebitoAprovadoPreencheAResposta)
{
    Iniciado();
    emu.Mensagem("  INSIRA OU PASSE O CARTAO ");
    EmuladorCappta::Aprovacao a;
    a.NumeroCartao = "516292******7788";
    // Just the last four digits are kept as the document number, 7788 in this case.
    a.NsuTef = "0";
    a.NsuAdquirente = 987654;
    a.CupomReduzido = std::string("REDUZIDO");
    emu.Aprova(a);
    std::string rodapeDuranteAMensagem;
    // The footer has to be read while the client is being polled, because the screen is gone when
    // Pagar returns. The second iteration catches the message on display, and the pointer test
    // covers a poll without a screen.
    emu.AoIterar = [&](int i) {
        if (i == 2 && FrmFuncoesTEF)
            rodapeDuranteAMensagem = FrmFuncoesTEF->pnlMsgDoCappta->Caption();
    };
    NaTela([](TFrmFuncoesTEF& f) {
        EXPECT_EQ(f.PaginaAtual(), "MenuCartao");
        EXPECT_EQ(f.Caption(), "Modalidade de cartão");
        EXPECT_EQ(f.pnlMsgDoMervan->Caption(), "R$ 1.234,50 (CARTAO)");
        EXPECT_EQ(f.pnlTituloMsg->Color(), RGB(232, 249, 255));
        EXPECT_EQ(f.Width(), 465);
        ModalTeste::Clicar(*f.btnDebito);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("1234,50"));
    EXPECT_FALSE(r->getErro());
    // The same amount takes two forms: "R$ 1.234,50" on the screen, and 1234.50 for the client,
    // with a point and no thousands mark.
    EXPECT_EQ(emu.Chamadas, std::vector<std::string>{"PagamentoDebito|1234.50"});
    EXPECT_EQ(rodapeDuranteAMensagem, "INSIRA OU PASSE O CARTAO");
    EXPECT_GE(m_relogio.Dormido(), 500) << "each message stays up 500 ms";
    EXPECT_EQ(r->getTipoDaTransacao(), "20");
    EXPECT_EQ(r->getMensagemTEF(), "Operacao aprovada");
    EXPECT_EQ(r->getNDoc(), "7788");
    EXPECT_EQ(r->getNomeAdquirente(), "REDE");
    EXPECT_EQ(r->getNomeBandeiraCartao(), "VISA");
    EXPECT_EQ(r->getNumeroControle(), "00000004567");
    EXPECT_EQ(r->getNsu(), "987654") << "a zero NSU text gives way to the acquirer's";
    // The receipts are joined into one list: the customer's, a blank line after this first one,
    // then the store's and the reduced one.
    EXPECT_EQ(r->getCupom().Linhas(),
              (std::vector<std::string>{"VIA CLIENTE", "CAPPTA APROVADO", "", "VIA LOJA", "REDUZIDO"}));
    EXPECT_EQ(r->getIContCartao(), 1);
    EXPECT_EQ(r->getParcela(), "001");
}

TEST_F(Cappta, CreditoComParcelasETipoDeParcelamento)
{
    // After the amount come the number of installments, a flag that is 1 when there is more than
    // one, and the installment type, which is the list index plus one. So 3 installments with
    // index 0 give "3|1|1". The transaction type follows the same flag: 10 for one payment, 11 for
    // several.
    const struct { int parcelas; int tipoIndice; const char* chamada; const char* transacao; } casos[] = {
        {1, 1, "PagamentoCredito|100.00|1|0|2", "10"},   // one payment, store
        {3, 0, "PagamentoCredito|100.00|3|1|1", "11"},   // in installments, administrator
        {6, 1, "PagamentoCredito|100.00|6|1|2", "11"},   // the store's maximum
    };
    Iniciado();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chamada);
        emu.Chamadas.clear();
        EmuladorCappta::Aprovacao a;
        a.Parcelas = c.parcelas;
        emu.Aprova(a);
        NaTela([&](TFrmFuncoesTEF& f) {
            ModalTeste::Clicar(*f.btnCredito);
            EXPECT_EQ(f.PaginaAtual(), "CartaoCrédito");
            EXPECT_EQ(f.Caption(), "Modalidade de cartão de crédito");
            EXPECT_TRUE(f.edtParcelas->Enabled());
            EXPECT_EQ(f.edtParcelas->MaxValue(), 6);
            EXPECT_EQ(f.cbTipoParcelamento->ItemIndex(), 1) << "\"Loja\" by default";
            f.edtParcelas->Value(c.parcelas);
            f.cbTipoParcelamento->ItemIndex(c.tipoIndice);
            ModalTeste::Clicar(*f.btnCreditoConfirmar);
            // The click returns only after the exchange with the client is over, so a button
            // disabled for its duration must be on again by now.
            EXPECT_TRUE(f.btnCreditoConfirmar->Enabled());
        });
        std::unique_ptr<TTefResp> r = Pagar(C("100"));
        EXPECT_FALSE(r->getErro());
        EXPECT_EQ(emu.Chamadas, std::vector<std::string>{c.chamada});
        EXPECT_EQ(r->getTipoDaTransacao(), c.transacao);
        EXPECT_EQ(r->getQuantidadeDeParcelas(), c.parcelas);
    }
}

TEST_F(Cappta, UmaParcelaSoNaLojaSemParcelamento)
{
    // A maximum of 0 still allows a single payment: the field is locked and its upper limit
    // becomes 1.
    shell::vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas[1] = 0;
    Iniciado();
    NaTela([](TFrmFuncoesTEF& f) {
        f.Pagina("CartaoCrédito");
        EXPECT_FALSE(f.edtParcelas->Enabled());
        EXPECT_EQ(f.edtParcelas->MaxValue(), 1);
        ModalTeste::Clicar(*f.btnCreditoSair);
        EXPECT_EQ(f.PaginaAtual(), "MenuCartao") << "with debit on, Sair goes back to the card menu";
        // The card menu is the top page of a payment, so Esc here closes the screen and the
        // payment comes back as aborted.
        f.PressionarTecla(VK_ESCAPE);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("10"));
    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(r->getMensagemTEF(), "Operação foi abortada");
}

TEST_F(Cappta, MultiCartoesIniciaUmaVezPorVenda)
{
    // The sequence is opened by the first payment, not by start-up, and lasts until a confirmation
    // or an undo. Cards 1 and 2 share one, the confirmation after card 2 ends it, and card 3 opens
    // the next.
    vCapptaQtMaxCartoes = 9;
    Iniciado();
    for (int cartao = 1; cartao <= 3; ++cartao) {
        SCOPED_TRACE(cartao);
        emu.Aprova();
        NaTela([](TFrmFuncoesTEF& f) { ModalTeste::Clicar(*f.btnDebito); });
        std::unique_ptr<TTefResp> r = Pagar(C("5"));
        ASSERT_FALSE(r->getErro());
        if (cartao == 2) {
            ASSERT_TRUE(Cappta_Confirmar(nullptr, *r));
            EXPECT_FALSE(vCapptaMultiCartoesIniciado);
        }
    }
    EXPECT_EQ(emu.Chamadas, (std::vector<std::string>{"IniciarMultiCartoes|9", "PagamentoDebito|5.00",
                                                      "PagamentoDebito|5.00", "ConfirmarPagamentos",
                                                      "IniciarMultiCartoes|9", "PagamentoDebito|5.00"}));
    // An empty response is enough here, because the undo goes to the client without arguments and
    // covers the open sequence, now holding card 3.
    TTefResp x;
    EXPECT_TRUE(Cappta_Desfazer(nullptr, x));
    EXPECT_EQ(emu.Chamadas.back(), "DesfazerPagamentos");
    EXPECT_FALSE(vCapptaMultiCartoesIniciado);

    vCapptaQtMaxCartoes = 1;
    emu.Chamadas.clear();
    emu.Aprova();
    NaTela([](TFrmFuncoesTEF& f) { ModalTeste::Clicar(*f.btnDebito); });
    Pagar(C("5"));
    EXPECT_EQ(emu.Chamadas, std::vector<std::string>{"PagamentoDebito|5.00"}) << "one card: no sequence";
}

TEST_F(Cappta, RecusaFicaNaTelaComOMotivoNoRodape)
{
    // In mode 1 the footer shows the code and the reason, and code 48 adds the advice to restart
    // the manager; code 5 gets no such line.
    const struct { int modo; int codigo; const char* rodape; } casos[] = {
        {1, 48, "Código: 48\r\nFalha de comunicação\r\nReinicie o gerenciador do Cappta"},
        {1, 5, "Código: 5\r\nFalha de comunicação"},
        {0, 48, ""},  // the client shows its own windows
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rodape);
        // The mode has to be set before Iniciado, because start-up is what applies it to the
        // client. Cappta_Finalizar at the end of the turn makes the next case start from nothing.
        shell::vLojaPar_FrenteDeCaixa_TefApiCapptaModo[1] = c.modo;
        Iniciado();
        emu.Recusa(c.codigo, "Falha de comunicação");
        NaTela([&](TFrmFuncoesTEF& f) {
            ModalTeste::Clicar(*f.btnDebito);
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(f.PaginaAtual(), "MenuCartao");
            EXPECT_EQ(f.pnlMsgDoCappta->Caption(), c.rodape);
            ModalTeste::Clicar(*f.btnCartaoSair);
        });
        std::unique_ptr<TTefResp> r = Pagar(C("20"));
        EXPECT_TRUE(r->getErro());
        // The refusal itself closed nothing. The screen ended through Sair, so the response speaks
        // of an aborted operation and not of the refusal's reason.
        EXPECT_EQ(r->getMensagemTEF(), "Operação foi abortada");
        Cappta_Finalizar();
    }
}

TEST_F(Cappta, ExcecaoDoClienteDeixaATelaAbertaEOsBotoesLigados)
{
    Iniciado();
    // The failure comes while the client is being polled. It must end as text in the footer with
    // the button on again, or the cashier could neither retry nor leave.
    emu.FalharIteracao = "Falha no cliente";
    NaTela([](TFrmFuncoesTEF& f) {
        f.Pagina("MenuADM");
        ModalTeste::Clicar(*f.btnAdmReimpressao);
        ModalTeste::Clicar(*f.btnReimpressao);
        EXPECT_EQ(f.PaginaAtual(), "Reimpressao");
        EXPECT_TRUE(f.btnReimpressao->Enabled());
        EXPECT_EQ(f.pnlMsgDoCappta->Caption(), "Falha no cliente");
        // The first Esc only leaves the reprint page; the second, on the menu, closes the screen.
        f.PressionarTecla(VK_ESCAPE);
        EXPECT_EQ(f.PaginaAtual(), "MenuADM");
        f.PressionarTecla(VK_ESCAPE);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
    EXPECT_TRUE(r->getErro());
}

// ---- Questions of the client.

TEST_F(Cappta, PerguntaDesconhecidaVaiParaACaixaDeEntrada)
{
    Iniciado();
    // The number after the call's name is the action: 1 sends the text, 2 cancels. An empty text
    // is treated like a cancelled box, so both send the blank with action 2.
    const struct { const char* resposta; const char* enviado; } casos[] = {
        {"11", "EnviarParametro|1|11"},
        {nullptr, "EnviarParametro|2| "},  // cancelled: a blank with action 2
        {"", "EnviarParametro|2| "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.enviado);
        emu.Chamadas.clear();
        emu.Pergunta("CAPPTA CARTOES \r\nInforme o DDD");
        emu.Aprova();
        ModalTeste::Registrar<TCaixaDeEntrada>([&](TCaixaDeEntrada& e) {
            EXPECT_EQ(e.Titulo(), "Cappta API COM");
            // The client's heading line and the line break are cut from the question before it is
            // shown.
            EXPECT_EQ(e.Prompt(), "Informe o DDD");
            if (c.resposta)
                e.Responder(c.resposta);
            else
                e.Cancelar();
        });
        NaTela([](TFrmFuncoesTEF& f) { ModalTeste::Clicar(*f.btnDebito); });
        std::unique_ptr<TTefResp> r = Pagar(C("10"));
        // The approval is queued whatever the answer, so these cases judge what was sent and not
        // how the payment ends.
        EXPECT_FALSE(r->getErro());
        EXPECT_EQ(emu.Chamadas, (std::vector<std::string>{"PagamentoDebito|10.00", c.enviado}));
    }
}

TEST_F(Cappta, ListaDeTransacoesMostraCadaUma)
{
    Iniciado();
    // Each entry gives control number, brand, acquirer, value and time. The prompt lists the
    // entries under the question, a blank line before each and none after the last.
    emu.Lista("Escolha a transação", {{"00000000011", "VISA", "REDE", "10,00", "14/03/2026 09:00"},
                                      {"00000000012", "ELO", "CIELO", "5,00", "14/03/2026 09:30"}});
    emu.Aprova();
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& e) {
        EXPECT_EQ(e.Titulo(), "Sample API COM");
        EXPECT_EQ(e.Prompt(), "Escolha a transação\r\n\r\nNúmero de Controle: 00000000011\r\nBandeira: VISA\r\n"
                              "Adquirente: REDE\r\nValor: 10,00\r\nData: 14/03/2026 09:00\r\n\r\n"
                              "Número de Controle: 00000000012\r\nBandeira: ELO\r\nAdquirente: CIELO\r\n"
                              "Valor: 5,00\r\nData: 14/03/2026 09:30");
        // The text typed goes back to the client as it is, with action 1.
        e.Responder("2");
    });
    NaTela([](TFrmFuncoesTEF& f) {
        ModalTeste::Clicar(*f.btnAdmReimpressao);
        ModalTeste::Clicar(*f.btnReimpressao);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
    EXPECT_FALSE(r->getErro());
    EXPECT_EQ(emu.Chamadas, (std::vector<std::string>{"ReimprimirUltimoCupom|1", "EnviarParametro|1|2"}));
}

TEST_F(Cappta, CodigoDeSegurancaPedidoEApagadoDepoisDeEnviado)
{
    Iniciado();
    // The question is recognised with or without the heading line, and with or without a space
    // before the question mark. It then opens the security-code prompt in place of the general
    // input box.
    const struct { const char* pergunta; bool digita; const char* enviado; } casos[] = {
        {"CAPPTA CARTOES \r\nCodigo de Seguranca?", true, "EnviarParametro|1|479"},
        {"Codigo de Seguranca ?", true, "EnviarParametro|1|479"},
        {"Codigo de Seguranca?", false, "EnviarParametro|2| "},  // Esc: an empty answer
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pergunta);
        emu.Chamadas.clear();
        emu.Pergunta(c.pergunta);
        emu.Aprova();
        ModalTeste::Registrar<TFrmFuncoesTEF_Msg>([&](TFrmFuncoesTEF_Msg& m) {
            EXPECT_EQ(m.lblCodigoSegurancaMensagem->Caption(), Cappta_PerguntaTexto(c.pergunta));
            if (c.digita) {
                m.edtCodigoSeguranca->Digitar("479");
                ModalTeste::Clicar(*m.btnConfirmar);
            } else {
                m.edtCodigoSeguranca->PressionarTecla(VK_ESCAPE);
            }
        });
        NaTela([](TFrmFuncoesTEF& f) {
            ModalTeste::Clicar(*f.btnCredito);
            ModalTeste::Clicar(*f.btnCreditoConfirmar);
        });
        std::unique_ptr<TTefResp> r = Pagar(C("10"));
        // The payment call comes first in the log, so the answer to the question is the last
        // entry.
        EXPECT_EQ(emu.Chamadas.back(), c.enviado);
        EXPECT_EQ(FrmFuncoesTEF_Msg, nullptr) << "the prompt is released after each use";
    }
}

TEST_F(Cappta, TentarNovamenteECancelarPorPagina)
{
    Iniciado();
    // "0" on the credit page without the pin-pad message runs Sair: with debit on, back to the card menu.
    PerguntaSimNao("Falha na leitura. Deseja tentar novamente? (1-Sim 0-Não)", core::tmbNao);
    NaTela([this](TFrmFuncoesTEF& f) {
        ModalTeste::Clicar(*f.btnCredito);
        ModalTeste::Clicar(*f.btnCreditoConfirmar);
        // The "(1-Sim 0-Não)" ending is cut because the box has buttons for it. Não goes out as
        // the text "0" with action 1: it is an answer to the client, not a cancelled question.
        EXPECT_EQ(gravador.Ultima().texto, "Falha na leitura. Deseja tentar novamente?");
        EXPECT_EQ(f.PaginaAtual(), "MenuCartao");
        ModalTeste::Clicar(*f.btnCartaoSair);
    });
    Pagar(C("10"));
    EXPECT_EQ(emu.Chamadas[1], "EnviarParametro|1|0");

    // Pin-pad missing on the card menu: "0" closes the screen as cancelled.
    PerguntaSimNao("Pinpad não encontrado. Deseja tentar novamente? (1-Sim 0-Não)", core::tmbNao);
    // Debit runs from the card menu itself, so there is no page above it to fall back to and the
    // cancel ends the screen.
    NaTela([](TFrmFuncoesTEF& f) { ModalTeste::Clicar(*f.btnDebito); });
    std::unique_ptr<TTefResp> r = Pagar(C("10"));
    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(emu.Chamadas[1], "EnviarParametro|1|0");

    // "Tem certeza..." answered Sim on the credit page cancels.
    PerguntaSimNao("Tem certeza de que deseja cancelar a operação? (1-Sim 0-Não)", core::tmbSim);
    // Here Sim means giving up, while in the retry question it would mean going on. What an answer
    // does to the screen therefore depends on the question's text and not on the digit sent.
    NaTela([](TFrmFuncoesTEF& f) {
        ModalTeste::Clicar(*f.btnCredito);
        ModalTeste::Clicar(*f.btnCreditoConfirmar);
        EXPECT_EQ(f.PaginaAtual(), "MenuCartao") << "closing from the credit page goes back to its menu";
        ModalTeste::Clicar(*f.btnCartaoSair);
    });
    r = Pagar(C("10"));
    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(emu.Chamadas[1], "EnviarParametro|1|1");
}

TEST_F(Cappta, TentarNovamenteNaReimpressaoVoltaAoMenuSemFechar)
{
    Iniciado();
    // The same question and answer closed the screen when asked from the card menu. On the reprint
    // page they lead back to the administrative menu, and the operator still has to leave with
    // Esc.
    PerguntaSimNao("Pinpad não encontrado. Deseja tentar novamente? (1-Sim 0-Não)", core::tmbNao);
    NaTela([](TFrmFuncoesTEF& f) {
        ModalTeste::Clicar(*f.btnAdmReimpressao);
        ModalTeste::Clicar(*f.btnReimpressao);
        // The cancel from a sub-page only took the screen back to its menu.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(f.PaginaAtual(), "MenuADM");
        EXPECT_EQ(f.Notebook3->ActivePage(), "MenuCartao");
        f.PressionarTecla(VK_ESCAPE);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(emu.Chamadas, (std::vector<std::string>{"ReimprimirUltimoCupom|1", "EnviarParametro|1|0"}));
}

// ---- Administrative functions.

TEST_F(Cappta, ReimpressaoDaUltimaOuDeUmNumeroDeControle)
{
    Iniciado();
    // The receipt choice counts from 0 on the screen and from 1 in the call, so index 2 is sent as
    // 3. A typed control number such as 4567 is padded with zeros to eleven digits.
    const struct { bool ultimo; const char* numero; int via; const char* chamada; } casos[] = {
        {true, "", 0, "ReimprimirUltimoCupom|1"},
        {true, "", 1, "ReimprimirUltimoCupom|2"},
        {false, "4567", 2, "ReimprimirCupom|00000004567|3"},
    };
    // Raised once, as if a sale were in progress. The first case has to clear it, and the others
    // check that it stays down.
    vCapptaMultiCartoesIniciado = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chamada);
        emu.Chamadas.clear();
        emu.Aprova();
        NaTela([&](TFrmFuncoesTEF& f) {
            EXPECT_EQ(f.PaginaAtual(), "MenuADM");
            EXPECT_EQ(f.Caption(), "Funções Administrativas");
            f.PressionarTecla('1');
            EXPECT_EQ(f.Caption(), "Funções Administrativas[Reimpressão]");
            EXPECT_FALSE(f.edtReimpNumeroControle->Visible());
            // The number field is hidden while the last receipt is selected, so the option must
            // change before anything is typed.
            if (!c.ultimo) {
                f.rbReimpUltimoNao->Checked(true);
                EXPECT_TRUE(f.edtReimpNumeroControle->Visible());
                f.edtReimpNumeroControle->Digitar(c.numero);
            }
            f.rgReimpVia->ItemIndex(c.via);
            ModalTeste::Clicar(*f.btnReimpressao);
        });
        std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
        EXPECT_FALSE(r->getErro());
        EXPECT_EQ(emu.Chamadas, std::vector<std::string>{c.chamada});
        // Administrative operations answer with type "00", unlike the "10", "11" and "20" of
        // payments.
        EXPECT_EQ(r->getTipoDaTransacao(), "00");
        EXPECT_FALSE(vCapptaMultiCartoesIniciado) << "a reprint ends the multi-card sequence";
    }
}

TEST_F(Cappta, CancelamentoPedeASenhaENaoAGuarda)
{
    Iniciado();
    emu.Aprova();
    NaTela([this](TFrmFuncoesTEF& f) {
        f.PressionarTecla('2');
        EXPECT_EQ(f.Caption(), "Funções Administrativas [Cancelamento]");
        f.edtCancNumeroControle->Digitar("12");
        // Without a password the cancellation stops at a box, and nothing reaches the client. The
        // page stays open, so the same handler can fill in the password and confirm again.
        ModalTeste::Clicar(*f.btnCancConfirmar);
        EXPECT_EQ(caixas, std::vector<std::string>{"Erro|A senha administrativa não pode ser vazia."});
        EXPECT_TRUE(emu.Chamadas.empty());
        f.edtCancSenha->Digitar("segredo-teste-senha");
        ModalTeste::Clicar(*f.btnCancConfirmar);
        EXPECT_EQ(f.edtCancSenha->Text(), "") << "the password leaves the screen once sent";
    });
    std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
    EXPECT_FALSE(r->getErro());
    // The emulator logs the word "senha" and not the text typed, and control number 12 goes out
    // padded to eleven digits.
    EXPECT_EQ(emu.Chamadas, std::vector<std::string>{"CancelarPagamento|senha|00000000012"});
}

TEST_F(Cappta, TeclasDosMenus)
{
    Iniciado();
    NaTela([](TFrmFuncoesTEF& f) {
        f.PressionarTecla('9');
        EXPECT_EQ(f.PaginaAtual(), "Db Resumo");
        // The summary's date starts as the current day, taken here from the test clock.
        EXPECT_EQ(f.edtResumoData->Date(), EncodeDate(2026, 3, 14));
        f.Widget()->close();  // the window's close button on a sub-page: back to its menu
        EXPECT_EQ(f.PaginaAtual(), "MenuADM");
        EXPECT_EQ(f.ModalResult(), mrNone);
        // The numeric keypad opens the same page as the 2 of the main keys.
        f.PressionarTecla(VK_NUMPAD2);
        EXPECT_EQ(f.PaginaAtual(), "Cancelamento");
        f.PressionarTecla(VK_ESCAPE);
        // Esc twice: from the cancellation page to the menu, then out of the screen.
        f.PressionarTecla(VK_ESCAPE);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(r->getMensagemTEF(), "Operação foi abortada");
}

// ---- Rules.

TEST(Cappta_NumeroControle, OnzeDigitosComZeros)
{
    // Padding adds zeros up to eleven digits and never cuts: twelve digits come back whole, and
    // zeros already typed count toward the eleven.
    const struct { const char* texto; const char* r; } casos[] = {
        {"4567", "00000004567"}, {"0", "00000000000"}, {"007", "00000000007"},
        {"12345678901", "12345678901"}, {"123456789012", "123456789012"},  // longer stays
    };
    for (const auto& c : casos)
        EXPECT_EQ(Cappta_NumeroControle(c.texto), c.r) << c.texto;
    // EXPECT_THROW checks only the type of the exception. The try block is needed to compare the
    // message as well, and ADD_FAILURE covers the case in which nothing is thrown.
    try {
        Cappta_NumeroControle("");
        ADD_FAILURE() << "an empty control number converts to nothing";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'' não é um Número de Controle válido.");
    }
    EXPECT_THROW(Cappta_NumeroControle("12a"), EConvertError);
}

TEST(Cappta_PreencherAprovacao, NsuCartaoECupons)
{
    // The NSU text is used when it is a number other than zero; otherwise the acquirer's number
    // takes its place, even if that is 0 too. The card's last four characters become the document
    // number.
    const struct { const char* nsuTef; int64_t nsuAdq; const char* nsu; const char* cartao; const char* ndoc; } casos[] = {
        {"123456", 99, "123456", "************1234", "1234"},
        {"000", 987, "987", "5162", "5162"},       // a zero text gives way to the acquirer's
        {"ABC", 5, "5", "12", "12"},               // not a number either; a short card number stays whole
        {"", 0, "0", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nsuTef);
        AprovacaoCappta a;
        a.NsuTef = c.nsuTef;
        a.NsuAdquirente = c.nsuAdq;
        a.NumeroCartao = c.cartao;
        // With no customer receipt the store's becomes the first one, so the blank line follows
        // it. Its quotes are dropped, and LOJA "1" turns into LOJA 1.
        a.CupomCliente.reset();
        a.CupomLojista = std::string("LOJA \"1\"");
        a.CupomReduzido = std::string("REDUZIDO");
        TTefResp r;
        Cappta_PreencherAprovacao(r, *EmuladorCappta::Aprovada(a));
        EXPECT_EQ(r.getNsu(), c.nsu);
        EXPECT_EQ(r.getNDoc(), c.ndoc);
        // The first receipt given is followed by two line breaks.
        EXPECT_EQ(r.getCupom().Linhas(), (std::vector<std::string>{"LOJA 1", "", "REDUZIDO"}));
    }
}

TEST(Cappta_ResumoTexto, ColunasSemBandeiraETotais)
{
    // The hooks are shared by the whole test program and no fixture restores them here, so the
    // test does it in its last line. The checks in between are EXPECTs, which do not return early
    // and so cannot skip it.
    const TTefGanchos antes = TefGanchos();
    TefGanchos() = {};
    const std::vector<TCapptaResumoLinha> linhas = {
        {"", 2, Currency::Ler("15,5")}, {"MASTERCARD INTERNACIONAL DE CREDITO", 1, Currency::Ler("1234,56")}};
    const std::string s = Cappta_ResumoTexto(nullptr, linhas, EncodeDate(2026, 3, 14), 48, false);
    const std::string sep(48, '-');
    // The total adds up both rows: 2 + 1 receipts, and 15,50 + 1234,56 = 1250,06. The long brand
    // has 35 characters and loses its final letter.
    EXPECT_EQ(s, "RESUMO POR BANDEIRA\r\nDATA: 14/03/2026\r\n"
                 "Bandeira                             Qtd     Total\r\n" + sep + "\r\n"
                 "<SEM BANDEIRA>                         2     15,50\r\n"
                 "MASTERCARD INTERNACIONAL DE CREDIT     1   1234,56\r\n"  // cut to 34
                  + sep + "\r\n"
                 "Total                                  3   1250,06\r\n");
    // A narrow printer: the brand column never under 15; a fiscal printer: 34 and a centred header.
    const std::string estreita = Cappta_ResumoTexto(nullptr, linhas, EncodeDate(2026, 3, 14), 20, false);
    // "<SEM BANDEIRA>" has 14 characters, so the minimum column of 15 leaves one blank after it;
    // the quantity then stands right-aligned in the next six places.
    EXPECT_NE(estreita.find("<SEM BANDEIRA>      2     15,50"), std::string::npos) << estreita;
    const std::string fiscal = Cappta_ResumoTexto(nullptr, linhas, EncodeDate(2026, 3, 14), 40, true);
    EXPECT_TRUE(fiscal.starts_with(core::CentralizaTexto("RESUMO POR BANDEIRA", 40) + "\r\n" +
                                   core::CentralizaTexto("DATA: 14/03/2026", 40) + "\r\n" + std::string(40, '-')))
        << fiscal;
    EXPECT_NE(fiscal.find("MASTERCARD INTERNACIONAL DE CREDIT     1"), std::string::npos) << "34 on any width";
    TefGanchos() = antes;
}

// ---- With the database: payment conditions and the summary.

class CapptaBanco : public CapptaBase<ComOsMestres> {};

TEST_F(CapptaBanco, CondicaoDePagamentoDecideDebitoEParcelas)
{
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '01', 'A VISTA', 1)");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '02', '2X', 2)");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '03', '3X', 3)");
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '00', 'ZERO', 0)");
    // A limit of 2 lets condition 02 just fit and makes condition 03, used at the end, exceed it.
    shell::vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas[1] = 2;
    Iniciado();
    // PAGTO gives the installments. More than one turns debit off and opens the credit page with
    // the number filled in; one or none leaves the card menu with debit on.
    const struct { const char* cond; bool debito; const char* pagina; int parcelas; } casos[] = {
        {" 01 ", true, "MenuCartao", 1},  // trimmed
        {"00", true, "MenuCartao", 1},    // no installments counts as one
        {"02", false, "CartaoCrédito", 2},
        {"77", true, "MenuCartao", 1},    // not found: unchanged
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cond);
        NaTela([&](TFrmFuncoesTEF& f) {
            EXPECT_EQ(f.btnDebito->Enabled(), c.debito);
            EXPECT_EQ(f.PaginaAtual(), c.pagina);
            EXPECT_EQ(f.edtParcelas->Value(), c.parcelas);
            if (c.debito)
                f.PressionarTecla(VK_ESCAPE);
            else
                ModalTeste::Clicar(*f.btnCreditoSair);  // debit off: Sair also closes
        });
        std::unique_ptr<TTefResp> r = Pagar(C("10"), c.cond);
        EXPECT_TRUE(r->getErro());
    }
    // Forgets what the cases above recorded, so that only the refusal of condition 03 is compared.
    gravador.Esquecer();
    NaTela([](TFrmFuncoesTEF&) {});
    // Three installments against a limit of two: the handler presses nothing, and the operation
    // fails with a message before the client is called.
    std::unique_ptr<TTefResp> r = Pagar(C("10"), "03");
    EXPECT_TRUE(r->getErro());
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"Não é possível fechar com pagamento com \r\numa condição de pagamentocom '3' "
                                       "parcelas,\r\no sistema está configurado para apenas '2' parcelas!"});
    EXPECT_TRUE(emu.Chamadas.empty());
}

TEST_F(CapptaBanco, ResumoPorBandeiraDoDiaDaLoja)
{
    // Three of the six receipts count: VISA with 10 and 2.5, and one of 7 without a brand. Each of
    // the others misses on a single point, namely the document type, the store or the day, so a
    // filter left out would change the totals.
    for (const char* sql : {
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('04', 'CARTAO', 4)",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1)",
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, TEFNOMEBANDEIRACARTAO) values "
             "('P1', '001', '01', '04', '2026-03-14', 10, 'VISA')",
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, TEFNOMEBANDEIRACARTAO) values "
             "('P1', '002', '01', '04', '2026-03-14', 2.5, 'VISA')",
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values "
             "('P2', '001', '01', '04', '2026-03-14', 7)",
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, TEFNOMEBANDEIRACARTAO) values "
             "('P3', '001', '01', '01', '2026-03-14', 100, 'VISA')",   // cash
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, TEFNOMEBANDEIRACARTAO) values "
             "('P4', '001', '02', '04', '2026-03-14', 100, 'VISA')",   // another store
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, TEFNOMEBANDEIRACARTAO) values "
             "('P5', '001', '01', '04', '2026-03-13', 100, 'VISA')"})  // another day
        mestre->Escrever(sql);
    Iniciado();
    NaTela([this](TFrmFuncoesTEF& f) {
        ModalTeste::Clicar(*f.btnAdmResumo);
        // No receipt exists for the 12th. The report is refused with a message and the page stays
        // open, so another date can be tried in the same screen.
        f.edtResumoData->Date(EncodeDate(2026, 3, 12));
        f.PressionarTecla(VK_RETURN);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não existem informações para gerar esse relatório!"});
        EXPECT_EQ(f.PaginaAtual(), "Db Resumo");
        f.edtResumoData->Date(EncodeDate(2026, 3, 14));
        // The first try used Enter and this one the button; both run the same report. With data
        // for the 14th the operation succeeds.
        ModalTeste::Clicar(*f.btnResumoConfirmar);
    });
    std::unique_ptr<TTefResp> r = Pagar(C("0"), "", tTefAdm);
    EXPECT_FALSE(r->getErro());
    EXPECT_EQ(r->getTipoDaTransacao(), "00");
    const std::vector<std::string> l = r->getCupom().Linhas();
    ASSERT_GE(l.size(), 7u);
    // A receipt without a brand gets a row of its own, listed before VISA.
    EXPECT_EQ(l[4], "<SEM BANDEIRA>                         1      7,00");
    // The two VISA receipts are grouped into one row: 10 + 2,50 = 12,50.
    EXPECT_EQ(l[5], "VISA                                   2     12,50");
    EXPECT_EQ(l[7], "Total                                  3     19,50");
    EXPECT_TRUE(emu.Chamadas.empty()) << "the summary is the program's own";
}

} // namespace uFrmFuncoesTEF_teste
