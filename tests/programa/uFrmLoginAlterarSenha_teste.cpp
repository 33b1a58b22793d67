/*
 * Checks the password change from three sides: the plain functions that judge reuse and expiry,
 * the look of the form, and whole changes run through the form against a database. In the database
 * tests a handler registered with ModalTeste plays the user, so it must be in place before the
 * call that opens the form. Afterwards the test reads the messages caught by GravadorMensagens and
 * the rows left in the tables. Session values, parameters and the clock are globals, which the
 * fixture sets again before each test.
 */
#include "shell/MestreDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaSenha.h"
#include "core/uBibliotecaImagens.h"
#include "esquema/Esquema.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "programa/uFrmLoginAlterarSenha.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace shell;
namespace fs = std::filesystem;

namespace {

// Each case pairs a history with a candidate password. Stored entries may be plain, legacy, MD5 or
// salted, so equality of text is not enough to recognise a used one.
TEST(AlterarSenha_UsadaAntes, CasaPorSenhaConfereOuDigestoEmMaiusculas)
{
    // MD5 of the legacy form of "54321", as an earlier version may have written it in capitals.
    const std::string md5 = "3939d2ec58c39127f2e450b90250df85";
    // The capital copy is made from the same digest, so its case differs from the lower-case one
    // in letter case alone.
    std::string maiusculo = md5;
    // toupper is undefined for negative values, hence the cast to unsigned char before the call.
    for (char& c : maiusculo)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // The match may sit anywhere in the history: with {"22222", md5} the first entry fails for
    // "54321" and the second one decides. An empty history never counts as used.
    const struct { core::TDynamicStringArray historico; const char* nova; bool usada; } casos[] = {
        {{core::SenhaFormaGravada("11111")}, "11111", true},  // salted: only a match can find it
        {{core::SenhaFormaGravada("11111")}, "11112", false},
        {{"22222", md5}, "54321", true},
        {{maiusculo}, "54321", true},
        {{"X     54321"}, "54321", true},
        {{}, "54321", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nova);
        EXPECT_EQ(AlterarSenha_UsadaAntes(c.historico, c.nova), c.usada);
    }
}

TEST(AlterarSenhaForm, FiguraEIconesDoRepositorioEBotoesPlanos)
{
    using N = core::TDovrNameImagem;
    // The repository has to exist before the form is created, because the expectations below want
    // the form to show the repository's own images.
    core::BibliotecaImagens = NovoForm<core::TBibliotecaImagens>(nullptr);
    auto f = std::unique_ptr<TFrmLoginAlterarSenha>(NovoForm<TFrmLoginAlterarSenha>(nullptr));
    EXPECT_EQ(f->imgSenha->Picture().Graphic(), core::BibliotecaImagens->ImageDinamico(N::LoginSenhaInt)->Imagem());
    EXPECT_EQ(f->btnOK->Glyph().Graphic(), core::BibliotecaImagens->ImageDinamico(N::REL_OK)->Imagem());
    EXPECT_EQ(f->btnCancelar->NumGlyphs(), 2);  // REL_CANCELAR carries both looks
    EXPECT_TRUE(f->btnOK->Flat());
    EXPECT_TRUE(f->btnCancelar->Flat());
    // The form goes first, so it does not outlive the repository that its images come from.
    f.reset();
    delete core::BibliotecaImagens;
}

// The password change over a copy of a fresh database with one user, 3 "12345", in the main data module.
class AlterarSenha : public AmbienteWindows {
protected:
    // The model database is built once for the suite. Each test works on its own copy in the
    // temporary folder, so rows written by one test do not reach the next.
    static void SetUpTestSuite() { modelo = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { modelo.reset(); }

    // Tests switch expiry on and TearDown does not switch it back, so every global the change
    // depends on gets its starting value here. User 3 is the current user, with the password
    // stored plain: a row still reading "12345" proves that nothing was saved.
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        core::Sql_ErroModoPadrao(true);
        Application->MainForm(&principal);
        mestre = std::make_unique<MestreDeTeste>(*modelo, Temporaria() + "/Dados");
        vPar_Usuario_SenhaExpirar = false;
        vPar_Usuario_SenhaExpirarQtMeses = 3;
        vCodUsr = 3;
        vDataHoje = EncodeDate(2026, 3, 14);
        // The audit row joins mode and version without a separator, which is why a test below
        // expects "7Kd26.03.001".
        vModoPrograma = "7Kd";
        vVersao = "26.03.001";
        Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA) values "
                 "(3, 'VENDEDOR', '12345', 'A', 'N', '')");
    }

    // The data module is released while the fixed clock still stands. The clock is then unset
    // because it is a member of the fixture and its address would dangle after the test.
    void TearDown() override
    {
        mestre.reset();
        Relogio::Definir(nullptr);
    }

    void Escrever(const std::string& sql) { mestre->Escrever(sql); }
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }
    std::string Senha() { return Ler("select SENHA from USUARIO where CODIGO = 3"); }

    // The user fills the form and presses OK.
    static void Preencher(TFrmLoginAlterarSenha& f, const std::string& atual, const std::string& nova,
                          const std::string& confirmacao)
    {
        // Digitar adds to what the field already holds, so a second attempt on the same form needs
        // empty fields first.
        for (TEdit* e : {f.edtSenhaNova, f.edtSenhaNovaConfirmacao})
            e->Clear();
        // In a forced change the current password is not asked for and its field is disabled;
        // atual is then ignored, and callers pass an empty string.
        if (f.edtSenhaAtual->Enabled()) {
            f.edtSenhaAtual->Clear();
            f.edtSenhaAtual->Digitar(atual);
        }
        f.edtSenhaNova->Digitar(nova);
        f.edtSenhaNovaConfirmacao->Digitar(confirmacao);
        // A refused change leaves ModalResult at mrNone and the form open, so a handler can call
        // this again or press Cancel.
        ModalTeste::Clicar(*f.btnOK);
    }

    static inline std::unique_ptr<BancoDeTeste> modelo;
    // The clock shows the same day as vDataHoje, at 09:05:07.
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    ModalTeste::Escopo modais;
    std::unique_ptr<MestreDeTeste> mestre;
    TForm principal{nullptr};
};

// The arguments after the connection are the user, the validity in months and today's date.
// Without any history row the password counts as expired.
TEST_F(AlterarSenha, ValidadeDeTresMesesDe31DeJaneiroVaiA30DeAbril)
{
    EXPECT_TRUE(AlterarSenha_ExpirouEm(DMMaster->IBServer, 3, 3, EncodeDate(2026, 4, 30)));  // no history at all
    Escrever("insert into USUARIO_EXPIRA (ID, CODUSR, SENHA, DATA) values (1, 3, 'x', '2025-11-02 08:00:00')");
    // Of the two rows the newest decides. Counted from 02/11/2025, three months would have ended
    // in early February and all the April dates below would be expired.
    Escrever("insert into USUARIO_EXPIRA (ID, CODUSR, SENHA, DATA) values (2, 3, 'y', '2026-01-31 10:30:00')");
    // Three months from 31/01 would be 31/04, which becomes 30/04. That last day is still valid,
    // and expiry starts on 01/05.
    const struct { TDateTime hoje; bool expirou; } casos[] = {
        {EncodeDate(2026, 4, 29), false},
        {EncodeDate(2026, 4, 30), false},  // 31/04 does not exist: the month's last day
        {EncodeDate(2026, 5, 1), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoje);
        EXPECT_EQ(AlterarSenha_ExpirouEm(DMMaster->IBServer, 3, 3, c.hoje), c.expirou);
    }
    // On 01/02 the row of 31/01 would still be valid, so true here shows that user 3's history
    // does not count for user 4.
    EXPECT_TRUE(AlterarSenha_ExpirouEm(DMMaster->IBServer, 4, 3, EncodeDate(2026, 2, 1)));  // another user's
}

// True means that the user may go on, not that the password expired. User 3 has no history, which
// would force a change if the parameter were on.
TEST_F(AlterarSenha, ExpiracaoDesligadaNaoPedeTroca)
{
    EXPECT_TRUE(AlterarSenha_SeExpirada(&principal, 3));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(AlterarSenha, SemHistoricoForcaATrocaERecusaASenhaAtual)
{
    vPar_Usuario_SenhaExpirar = true;
    GravadorMensagens gravador;
    // The handler runs inside AlterarSenha_SeExpirada. Both attempts happen on one form, since the
    // refusal of "12345" keeps it open for "67890".
    ModalTeste::Registrar<TFrmLoginAlterarSenha>([](TFrmLoginAlterarSenha& f) {
        EXPECT_EQ(f.Caption(), "Alteração de senha");
        EXPECT_FALSE(f.vDigitarSenhaAtual);
        EXPECT_EQ(f.ActiveControl(), f.edtSenhaNova);
        Preencher(f, "", "12345", "12345");  // the current one stands in for the empty history
        EXPECT_EQ(f.ModalResult(), mrNone);
        Preencher(f, "", "67890", "67890");
    });
    EXPECT_TRUE(AlterarSenha_SeExpirada(&principal, 3));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Não é possível salvar uma\r\nsenha usada anteriormente!",
                                                           "Senha alterada com sucesso!"}));
    // The stored text is kept for the comparison with the history row, because a salted value
    // cannot be predicted from the password.
    const std::string gravada = Senha();
    EXPECT_TRUE(core::SenhaFormaAtual(gravada)) << gravada;
    EXPECT_TRUE(core::SenhaConfere(gravada, "67890"));
    // The history row carries the same stored value; the login now finds the password valid.
    EXPECT_EQ(Ler("select count(*) from USUARIO_EXPIRA where CODUSR = 3"), "1");
    EXPECT_EQ(Ler("select SENHA from USUARIO_EXPIRA where CODUSR = 3"), gravada);
    EXPECT_FALSE(AlterarSenha_Expirou(3));
    // The forced change's audit row holds no digest of either password.
    EXPECT_EQ(Ler("select VERSAO, COD_USR, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, "
                  "VALOR_NOVO from AD_GERAL_TEXTO"),
              "7Kd26.03.001|3|U|USUARIO|USUARIO='3'|SENHA|(senha anterior)|(senha alterada)");
    // One row in total: the refused first attempt left no audit behind.
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO"), "1");
    EXPECT_EQ(FrmLoginAlterarSenha, nullptr);  // released
}

// The current password typed is the right one and both new fields agree, so only the history can
// cause the refusal. Its entry is salted and has to be checked against the candidate, not compared
// as text.
TEST_F(AlterarSenha, HistoricoRecusaQualquerSenhaJaUsada)
{
    vPar_Usuario_SenhaExpirar = true;
    Escrever("insert into USUARIO_EXPIRA (ID, CODUSR, SENHA, DATA) values (1, 3, '" +
             core::SenhaFormaGravada("11111") + "', '2026-03-01 10:00:00')");
    GravadorMensagens gravador;
    ModalTeste::Registrar<TFrmLoginAlterarSenha>([](TFrmLoginAlterarSenha& f) {
        Preencher(f, "12345", "11111", "11111");
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    AlterarSenha_UsuarioAtual(&principal);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não é possível salvar uma\r\nsenha usada anteriormente!"});
    EXPECT_EQ(Senha(), "12345");  // cancelling changes nothing
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO"), "0");
}

// With expiry off the current password does not stand in for an empty history, so "12345" may
// replace itself. The row still changes, from plain text to the salted form, and no history row is
// written.
TEST_F(AlterarSenha, ExpiracaoDesligadaAceitaAMesmaSenhaSemHistorico)
{
    GravadorMensagens gravador;
    ModalTeste::Registrar<TFrmLoginAlterarSenha>([](TFrmLoginAlterarSenha& f) {
        EXPECT_TRUE(f.edtSenhaAtual->Enabled());
        EXPECT_EQ(f.ActiveControl(), f.edtSenhaAtual);
        Preencher(f, "12345", "12345", "12345");
    });
    AlterarSenha_UsuarioAtual(&principal);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Senha alterada com sucesso!"});
    EXPECT_TRUE(core::SenhaConfere(Senha(), "12345"));
    EXPECT_TRUE(core::SenhaFormaAtual(Senha()));
    EXPECT_EQ(Ler("select count(*) from USUARIO_EXPIRA"), "0");
}

TEST_F(AlterarSenha, AuditoriaQueFalhaDesfazASenhaEOHistorico)
{
    // Expiry is on so that a successful change would also write a history row, giving the rollback
    // two tables to undo.
    vPar_Usuario_SenhaExpirar = true;
    // This row occupies ID 1000 for the trigger to collide with. It belongs to user 9, so it stays
    // out of user 3's history and out of the count below.
    Escrever("insert into USUARIO_EXPIRA (ID, CODUSR, SENHA, DATA) values (1000, 9, 'x', '2026-03-01 10:00:00')");
    const struct { const char* gatilho; bool encerra; } casos[] = {
        {"insert into USUARIO_EXPIRA (ID, CODUSR) values (1000, 9)", false},  // a key violation: the form stays
        {"exception EXCLUIR_PRODUTO", true},                                 // anything else ends the program
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gatilho);
        // The trigger fires when the audit row is inserted, so its failure must also undo the
        // password and the history. "create or alter" lets the second case replace the first one's
        // trigger.
        mestre->EscreverEsquema(std::string("create or alter trigger TESTE_AUDITORIA_BI for AD_GERAL_TEXTO before "
                                            "insert as begin ") + c.gatilho + "; end");
        GravadorMensagens gravador;
        ModalTeste::Registrar<TFrmLoginAlterarSenha>([&c](TFrmLoginAlterarSenha& f) {
            Preencher(f, "12345", "67890", "67890");
            // When the error ends the program the handler leaves the form alone; only the key
            // violation leaves it open and in need of Cancel.
            if (!c.encerra) {
                EXPECT_EQ(f.ModalResult(), mrNone);
                ModalTeste::Clicar(*f.btnCancelar);
            }
        });
        AlterarSenha_UsuarioAtual(&principal);
        EXPECT_EQ(Application->Terminated(), c.encerra);
        EXPECT_EQ(gravador.Caixas().size(), 1u);  // the SQL layer's message, no success
        EXPECT_EQ(Senha(), "12345");
        EXPECT_EQ(Ler("select count(*) from USUARIO_EXPIRA where CODUSR = 3"), "0");
        // Application outlives the test, so the ended state is reset before anything else runs.
        Application->Reiniciar();
    }
}

TEST_F(AlterarSenha, ConferenciasParamNoPrimeiroCampoComProblemaSemGravarNada)
{
    // Each case has a single problem, so the text identifies the check that stopped it. Two blanks
    // as the current password count as not filled in.
    const struct { const char* atual; const char* nova; const char* confirmacao; const char* texto; } casos[] = {
        {"  ", "11111", "11111", "A \"Senha atual\" não foi preenchida!"},
        {"12345", "", "11111", "A \"Nova senha\" não foi preenchida!"},
        {"12345", "11111", "", "A \"Confirme a senha\" não foi preenchida!"},
        {"12345", "11111", "11112", "A \"Nova senha\" diverge da \"Confirme a senha\",\r\nVerifique!"},
        {"1234", "11111", "11111", "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        GravadorMensagens gravador;
        ModalTeste::Registrar<TFrmLoginAlterarSenha>([&c](TFrmLoginAlterarSenha& f) {
            Preencher(f, c.atual, c.nova, c.confirmacao);
            EXPECT_EQ(f.ModalResult(), mrNone);
            // Escape in a password field closes the form, which lets the call below return.
            f.edtSenhaNova->PressionarTecla(VK_ESCAPE);
        });
        AlterarSenha_UsuarioAtual(&principal);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, c.texto);
        EXPECT_EQ(gravador.Caixas()[0].largura, 500);
    }
    // One look after the loop covers all the cases, as none of them may write.
    EXPECT_EQ(Senha(), "12345");
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO"), "0");
}

// Enter moves from field to field and, on the confirmation, saves without a click on OK. "2468"
// differs from "24680", so the first Enter there only sends the focus back.
TEST_F(AlterarSenha, EnterNaConfirmacaoGravaQuandoAsDuasConferem)
{
    GravadorMensagens gravador;
    ModalTeste::Registrar<TFrmLoginAlterarSenha>([](TFrmLoginAlterarSenha& f) {
        f.edtSenhaAtual->Digitar("12345");
        f.edtSenhaAtual->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.edtSenhaNova);
        f.edtSenhaNova->Digitar("24680");
        f.edtSenhaNova->PressionarTecla(VK_RETURN);
        f.edtSenhaNovaConfirmacao->Digitar("2468");
        f.edtSenhaNovaConfirmacao->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.edtSenhaNova);  // they differ: back to the new password
        // The added digit completes "24680". The focus must be put back on the confirmation by
        // hand, because the mismatch moved it away.
        f.edtSenhaNovaConfirmacao->Digitar("0");
        f.edtSenhaNovaConfirmacao->SetFocus();
        f.edtSenhaNovaConfirmacao->PressionarTecla(VK_RETURN);
    });
    AlterarSenha_UsuarioAtual(&principal);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Senha alterada com sucesso!"});
    EXPECT_TRUE(core::SenhaConfere(Senha(), "24680"));
}

} // namespace
