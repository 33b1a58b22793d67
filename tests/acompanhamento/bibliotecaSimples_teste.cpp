// The follow-up program's plain boxes, form creation and computer-date routines.
#include "acompanhamento/bibliotecaSimples.h"
#include "core/biblioteca.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace acompanhamento {
namespace {

// Tests zero padding, day keys, message boxes and one-time form creation, with a test clock and
// scripted answers in place of the computer's date and a user. A box's answer is registered before
// the call that opens it. The clock, the session variables, the input block and the counters of
// TFormContado are global, so a test sets the ones it relies on. TNoDia installs its clock for one
// scope and removes it on leaving, also when the test returns early.
struct TNoDia {
    RelogioDeTeste relogio;
    explicit TNoDia(TDateTime dia) : relogio(dia) { Relogio::Definir(&relogio); }
    ~TNoDia() { Relogio::Definir(nullptr); }
};

TEST(BibliotecaSimples, TextoComZerosAEsquerda)
{
    const struct {
        const char* texto;
        // Outer blanks are dropped before padding (" 7 " becomes "007"), and a text longer than
        // the size is kept whole rather than cut.
        int tamanho;
        const char* esperado;
    } casos[] = {{" 7 ", 3, "007"}, {"12345", 3, "12345"}, {"", 2, "00"}, {"123", 3, "123"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Texto_ZerosEsquerda(c.texto, c.tamanho), c.esperado);
    }
}

// Without login there is no working date: the day keys are the computer's, also for the shared order number.
TEST(BibliotecaSimples, ChavesDoDiaPelaDataDoComputador)
{
    // One second before midnight, to show that the time of day does not push the date on. 1
    // February is day 31 + 1 = 32, and the year key is the last digit of 2027.
    TNoDia dia(EncodeDate(2027, 2, 1) + EncodeTime(23, 59, 59));
    // A working date in another year, so that a key taken from the wrong source shows.
    shell::vDataHoje = EncodeDate(2026, 12, 31);
    EXPECT_EQ(Pedido_ChaveAnoHoje(), "7");
    EXPECT_EQ(Pedido_ChaveDiaDoAnoHoje(), "32");
    EXPECT_EQ(Data_Hoje(), EncodeDate(2027, 2, 1));
    EXPECT_EQ(Data_SemHora(EncodeDate(2027, 2, 1) + EncodeTime(23, 59, 59)), EncodeDate(2027, 2, 1));
    shell::vCfg_LOJA = "03";
    // Store "03", year digit 6 and day 365, still from vDataHoje.
    EXPECT_EQ(core::Pedido_ChaveDoDia(), "036365");
    // From here the shared key follows the clock: "03", 7 and the day padded to 032. The separate
    // year and day keys below are not padded, hence "732".
    core::vSemDataDeTrabalho = true;
    EXPECT_EQ(core::Pedido_ChaveDoDia(), "037032");
    EXPECT_EQ(core::Pedido_ChaveAno() + core::Pedido_ChaveDiaDoAno(), "732");
    EXPECT_TRUE(Impressora_Existe("nenhuma"));
}

// The boxes lift the input block so that they can be answered; the block comes back after an information and
// after a yes, never after a no.
TEST(BibliotecaSimples, CaixasLevantamOBloqueioDaEntrada)
{
    ModalTeste::Escopo escopo;
    // Starts as true, so the first check fails if the handler never ran.
    bool bloqueadaNaCaixa = true;
    // The block is noted inside the handler, since after the call it may already be back. The
    // answer and title are captured by value because the handler runs after this lambda has
    // returned.
    auto responder = [&](int resposta, const char* titulo) {
        ModalTeste::Registrar<TCaixaDeMensagem>([&, resposta, titulo](TCaixaDeMensagem& c) {
            bloqueadaNaCaixa = Application->EntradaBloqueada();
            EXPECT_EQ(c.Titulo(), titulo);
            c.Responder(resposta);
        });
    };
    Entrada_BloquearSimples(true);
    responder(IDOK, "Mervan");
    Msg_InformacaoSimples("aviso");
    EXPECT_FALSE(bloqueadaNaCaixa);
    // The program's own flag and the application's state are both checked, as they must agree.
    EXPECT_TRUE(Entrada_Bloqueada());
    EXPECT_TRUE(Application->EntradaBloqueada());

    responder(IDYES, "Confirmação");
    EXPECT_TRUE(Msg_ConfirmacaoSimples("continuar?", false));
    EXPECT_FALSE(bloqueadaNaCaixa);
    EXPECT_TRUE(Entrada_Bloqueada());

    responder(IDNO, "Confirmação");
    EXPECT_FALSE(Msg_ConfirmacaoSimples("continuar?", true));
    // After a no the input stays free, which is why the block is set again before the error box.
    EXPECT_FALSE(Entrada_Bloqueada());
    EXPECT_FALSE(Application->EntradaBloqueada());

    // An error box leaves the block as it finds it.
    Entrada_BloquearSimples(true);
    responder(IDOK, "Erro");
    Msg_ErroSimples("falhou");
    // The previous box left this false, so true also proves that the handler ran.
    EXPECT_TRUE(bloqueadaNaCaixa);
    // Released so that the block does not reach later tests.
    Entrada_BloquearSimples(false);
    // No registered answer is left over, so the expected boxes did open.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST(BibliotecaSimples, ConfirmacaoComOBotaoPadrao)
{
    ModalTeste::Escopo escopo;
    int flags = 0;
    // One handler serves both calls; flags holds those of the latest box.
    ModalTeste::RegistrarSempre<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        flags = c.Flags();
        c.Responder(IDYES);
    });
    TForm form(nullptr);
    EXPECT_TRUE(Msg_ConfirmacaoFormSimples(&form, "sim?"));
    // MB_DEFBUTTON2 puts the default on the second button, No. Without the third argument the bit
    // must be absent.
    EXPECT_EQ(flags & MB_DEFBUTTON2, 0);
    EXPECT_TRUE(Msg_ConfirmacaoFormSimples(&form, "sim?", true));
    EXPECT_EQ(flags & MB_DEFBUTTON2, MB_DEFBUTTON2);
    EXPECT_TRUE(form.Enabled());
}

// The form wrapper gives the form back enabled also when the box fails.
TEST(BibliotecaSimples, FormHabilitadoDepoisDeUmaCaixaQueFalha)
{
    ModalTeste::Escopo escopo;
    TForm form(nullptr);
    bool desabilitado = false;
    // Fails while the box is open, after noting that the form was disabled; without that note,
    // finding it enabled afterwards would prove nothing.
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem&) {
        desabilitado = !form.Enabled();
        throw std::runtime_error("caixa");
    });
    EXPECT_ANY_THROW(Msg_InformacaoFormSimples(&form, "x"));
    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(form.Enabled());
}

// Counts the constructions that succeed; with falhar set it throws before counting. The statics
// outlive a test, so the test resets them first.
struct TFormContado : TForm {
    static inline int criados = 0;
    static inline bool falhar = false;
    explicit TFormContado(TComponent* dono) : TForm(dono)
    {
        if (falhar)
            throw std::runtime_error("sem recursos");
        ++criados;
    }
};

TEST(BibliotecaSimples, FormCriadoUmaVezEFalhaSilenciosaDepoisDoAviso)
{
    ModalTeste::Escopo escopo;
    TFormContado::criados = 0;
    TFormContado::falhar = false;
    TFormContado* f = nullptr;
    Form_CriarUmaVez(f);
    TFormContado* primeiro = f;
    // The pointer is already set, so the second call must neither create a form nor replace the
    // first.
    Form_CriarUmaVez(f);
    EXPECT_EQ(TFormContado::criados, 1);
    EXPECT_EQ(f, primeiro);
    delete f;

    TFormContado::falhar = true;
    TFormContado* g = nullptr;
    std::string aviso;
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        aviso = c.Mensagem();
        c.Responder(IDOK);
    });
    // The user is told once by the box; EAbort, the VCL's silent exception, then stops the caller
    // without a second message. The pointer stays null.
    EXPECT_THROW(Form_CriarUmaVez(g), EAbort);
    EXPECT_EQ(aviso, cMsgErroCriacaoTela);
    EXPECT_EQ(g, nullptr);
    TFormContado::falhar = false;
}

} // namespace
} // namespace acompanhamento
