/*
 * Checks the login, first through the functions that judge date, password, store and rewriting of
 * the stored password, then through the real form over a database, and last through the start-up
 * of the main form. A handler registered before the form is shown plays the user, and the test
 * then compares messages, session globals and the stored password. A refused login must leave the
 * earlier session untouched and the form open. An accepted one sets the user and the business day
 * and, where the rules allow it, replaces an old stored password with a salted one.
 */
#include "Estacao.h"
#include "shell/MestreDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaSenha.h"
#include "esquema/Esquema.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/RelogioLocal.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "programa/uFrmLoginAlterarSenha.h"
#include "programa/uFrmLoginDeAcesso.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmProd01Avisos.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace shell;
namespace fs = std::filesystem;

namespace {

// Midnight of the test day. A TDateTime counts days, so kHoje - 1 is the day before and a time of
// day is added as a fraction.
const TDateTime kHoje = EncodeDate(2026, 3, 14);

TEST(Login_ConfereData, FuturoRecusadoVazioSoQuandoAEstacaoPedeAData)
{
    // A future date is refused whether or not the station asks for the date. A missing date is
    // refused only when it does, as the last two cases show.
    const struct { bool temData; TDateTime data; bool confirma; bool passa; const char* texto; int largura; } casos[] = {
        {true, kHoje, true, true, "", 0},
        {true, kHoje - 1, true, true, "", 0},  // an earlier business day is allowed
        {true, kHoje + 1, true, false, "Não é possível entrar no sistema com data superior a data atual!", 500},
        {true, kHoje + 1, false, false, "Não é possível entrar no sistema com data superior a data atual!", 500},
        {false, 0, true, false, "Informe a data de hoje!", 300},
        {false, 0, false, true, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A new refusal for each case, so text left by an earlier one cannot satisfy the checks.
        TLoginRecusa r;
        EXPECT_EQ(Login_ConfereData(c.temData, c.data, c.confirma, kHoje + EncodeTime(9, 0, 0), r), c.passa);
        if (!c.passa) {
            EXPECT_EQ(r.texto, c.texto);
            EXPECT_EQ(r.largura, c.largura);
            EXPECT_EQ(r.campo, TLoginCampo::Data);
        }
    }
}

// The name has to begin with the mark: "LOJAS JUX" has it further on and passes even 30 days back,
// and "JU" is too short to match. The limit lies between three days back, allowed, and four,
// refused.
TEST(Login_DataRecuadaDemais, SoDuasEmpresasEMaisDeTresDias)
{
    const struct { const char* empresa; TDateTime data; bool recusa; } casos[] = {
        {"JUX COMERCIO", kHoje - 4, true},  {"-JX LTDA", kHoje - 4, true}, {"JUX COMERCIO", kHoje - 3, false},
        {"LOJAS JUX", kHoje - 30, false},   {"JU", kHoje - 30, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        EXPECT_EQ(Login_DataRecuadaDemais(c.empresa, c.data, kHoje), c.recusa);
    }
}

TEST(Login_ConfereUsuarioSenha, SenhaVaziaRecusadaAntesDeQualquerConsulta)
{
    // A query with no connection: any lookup would fail with its own box.
    GravadorMensagens gravador;
    // The query must stay closed as well: an empty password is turned down before the user is
    // looked up.
    TIBCQuery semConexao;
    TLoginUsuario u;
    TLoginRecusa recusa;
    EXPECT_FALSE(Login_ConfereUsuarioSenha(semConexao, "GERENTE", "", u, recusa));
    EXPECT_EQ(recusa.texto, "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !");
    EXPECT_EQ(recusa.largura, 250);
    // The refusal also names the field at fault, which the form uses to place the focus.
    EXPECT_EQ(recusa.campo, TLoginCampo::Senha);
    EXPECT_FALSE(semConexao.Active());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST(Login_SenhaRegravar, TudoQueNaoEstaNaFormaSalgada)
{
    const std::string salgada = core::SenhaFormaGravada("12345");
    // The profile and the computer's date come before the stored form: plain "12345" is rewritten
    // for LOJ but not for ZKX, and not on 19/01/2016. The 20th itself already counts.
    const struct { std::string gravada; const char* perfil; TDateTime data; bool regrava; } casos[] = {
        {"12345", "LOJ", kHoje, true},                                 // plain
        {"X     12345", "LOJ", kHoje, true},                           // legacy
        {"0123456789abcdef0123456789abcdef", "LOJ", kHoje, true},      // MD5, whatever the switch says
        {salgada, "LOJ", kHoje, false},
        {"12345", "ZKX", kHoje, false},                                // never for that profile
        {"12345", "LOJ", EncodeDate(2016, 1, 19), false},              // a computer clock before 20/01/2016
        {"12345", "LOJ", EncodeDate(2016, 1, 20), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gravada + " " + c.perfil);
        EXPECT_EQ(Login_SenhaRegravar(c.gravada, c.perfil, c.data), c.regrava);
    }
}

// The last value of TLoginUsuario is the store the user is bound to, and empty means any store.
// All three users are managers, so that role opens no other store.
TEST(Login_ConfereLoja, VinculadoSoNaPropriaLoja)
{
    TLoginRecusa r;
    EXPECT_TRUE(Login_ConfereLoja(TLoginUsuario{1, "A", "", "S", ""}, "01", r));
    EXPECT_TRUE(Login_ConfereLoja(TLoginUsuario{1, "A", "", "S", "01"}, "01", r));
    EXPECT_FALSE(Login_ConfereLoja(TLoginUsuario{1, "A", "", "S", "02"}, "01", r));
    EXPECT_EQ(r.texto, "Esse usuário está autorizado operar somente na loja '02'\rVerifique!");
    EXPECT_EQ(r.largura, 500);
    EXPECT_EQ(r.campo, TLoginCampo::Usuario);
}

// The login form over a copy of a fresh database, the station at store 01 and the computer's clock fixed.
class Login : public AmbienteWindows {
protected:
    // Built once for the suite; the tests write to copies, so each starts with the same users.
    static void SetUpTestSuite() { modelo = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { modelo.reset(); }

    // Puts the station, the session and the users in a known state. The session starts as user 77,
    // who is not in the table, so any value a refused login leaks shows up at once.
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        // Requests to set the computer's clock are only recorded here and reported as successful,
        // so the real clock is not moved.
        RelogioLocal_DefinirAjustador([this](TDateTime m) {
            ajustes.push_back(m);
            return true;
        });
        core::Sql_ErroModoPadrao(true);
        mestre = std::make_unique<MestreDeTeste>(*modelo, Temporaria() + "/Dados");
        frmPrincipal = &principal;
        principal.vEmpresaIni = "LOJ";
        vCfg_LOJA = "01";
        vCfg_CONFIRMA_DATA = true;
        // The server's day and the fixed clock agree, so a login with today's date has no reason
        // to adjust the clock.
        vDataServidor = kHoje;
        vDataHoje = kHoje;
        vPar_Usuario_DesativarSenhaMd5 = false;
        vPar_Usuario_SenhaExpirar = false;
        vPar_Usuario_SenhaExpirarQtMeses = 3;
        // A login before: a refused attempt must leave it as it was.
        vCodUsr = 77;
        vNomeUsr = "ANTES";
        vUsrGerente = "N";
        principal.V_OPERADOR = 77;
        // User 1 is a manager bound to no store, with a plain password: the ordinary successful
        // login of most tests.
        Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA) values "
                 "(1, 'GERENTE', '12345', 'A', 'S', '')");
        // User 2 has an MD5 password and is bound to store 01, the station's own, so the store
        // check lets him in.
        Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA) values "
                 "(2, 'CAIXA', '" + std::string(kMd5Legado) + "', 'A', 'N', '01')");
        Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA) values "
                 "(3, 'FILIAL', '12345', 'A', 'S', '02')");
        // The password is right, so only the status can keep this user out.
        Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA) values "
                 "(4, 'INATIVO', '12345', 'I', 'N', '')");
    }

    // The form goes before the data module it works with. Deleting a null pointer does nothing, so
    // tests that already freed the form need no special care. The last line drops the adjuster,
    // which holds a pointer to this fixture.
    void TearDown() override
    {
        delete frmLoginDeAcesso;
        frmLoginDeAcesso = nullptr;
        frmPrincipal = nullptr;
        mestre.reset();
        Relogio::Definir(nullptr);
        RelogioLocal_DefinirAjustador({});
    }

    void Escrever(const std::string& sql) { mestre->Escrever(sql); }
    // Returns the stored text itself, so a test can tell a rewritten password from one left alone.
    std::string Senha(int codigo)
    {
        return mestre->Ler("select SENHA from USUARIO where CODIGO = " + std::to_string(codigo));
    }

    // The form shown as the main form shows it; acao plays the user.
    int Mostrar(std::function<void(TfrmLoginDeAcesso&)> acao, TDateTime data = kHoje)
    {
        // The form stays in the global after closing, so the test can still inspect it. A test
        // that shows it again deletes it first, or the earlier one would be lost.
        frmLoginDeAcesso = NovoForm<TfrmLoginDeAcesso>(nullptr);
        frmLoginDeAcesso->DataHoje->Date(data);
        // Registration has to come before ShowModal, which returns only when the form has closed;
        // its result is the form's answer, such as mrOk or mrCancel.
        ModalTeste::Registrar<TfrmLoginDeAcesso>(std::move(acao));
        return frmLoginDeAcesso->ShowModal();
    }
    // Clearing both fields first allows a second attempt on the same open form.
    static void Entrar(TfrmLoginDeAcesso& f, const std::string& usuario, const std::string& senha)
    {
        f.edUsuario->Clear();
        f.edUsuario->Digitar(usuario);
        f.edSenha->Clear();
        f.edSenha->Digitar(senha);
        ModalTeste::Clicar(*f.btnOK);
    }
    // Compares with the values given in SetUp. Called from inside a handler, it also shows that
    // nothing changed while the form is still open.
    void EstadoAnteriorIntacto()
    {
        EXPECT_EQ(vCodUsr, 77);
        EXPECT_EQ(vNomeUsr, "ANTES");
        EXPECT_EQ(vUsrGerente, "N");
        EXPECT_EQ(principal.V_OPERADOR, 77u);
        EXPECT_EQ(vDataHoje, kHoje);
    }

    // MD5 of the legacy form of "54321".
    static constexpr const char* kMd5Legado = "3939d2ec58c39127f2e450b90250df85";

    static inline std::unique_ptr<BancoDeTeste> modelo;
    // The time of day matters to the clock test, which expects the adjusted clock to keep
    // 09:05:07.
    RelogioDeTeste relogio{kHoje + EncodeTime(9, 5, 7)};
    std::vector<TDateTime> ajustes;
    ModalTeste::Escopo modais;
    std::unique_ptr<MestreDeTeste> mestre;
    TfrmPrincipal principal{nullptr};
    PrincipalDoPrograma principalDoPrograma;  // the wait panel is never the main form
};

TEST_F(Login, SenhaSimplesEntraEGravaAFormaSalgadaComONomeEmMaiusculas)
{
    // Work of a sale not yet saved: the rewrite's commit must not take it along.
    DMMaster->executa.SQL("insert into USUARIO (CODIGO, NOME, STATUS) values (9, 'PENDENTE', 'A')");
    // The insert is left uncommitted on purpose, which keeps the sale's transaction open during
    // the login.
    DMMaster->executa.ExecSQL();
    GravadorMensagens gravador;
    // The name is typed in small letters and must still find GERENTE; the session then holds the
    // capital form.
    const int r = Mostrar([](TfrmLoginDeAcesso& f) {
        EXPECT_EQ(f.Caption(), "Login de acesso");
        EXPECT_EQ(f.lblLoja->Caption(), "01");
        Entrar(f, "gerente", "12345");
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(vCodUsr, 1);
    EXPECT_EQ(vNomeUsr, "GERENTE");
    EXPECT_EQ(vUsrGerente, "S");
    EXPECT_EQ(principal.V_OPERADOR, 1u);
    EXPECT_EQ(vDataHoje, kHoje);
    EXPECT_TRUE(ajustes.empty());  // the chosen day is the server's: the clock stays
    const std::string gravada = Senha(1);
    EXPECT_TRUE(core::SenhaFormaAtual(gravada)) << gravada;
    EXPECT_TRUE(core::SenhaConfere(gravada, "12345"));
    // The sale's transaction is still open and the pending row is invisible to the reader. A
    // rewrite that committed through the same transaction would make the count 1.
    EXPECT_TRUE(DMMaster->IBCTransaction_Venda.Active());
    EXPECT_EQ(mestre->Ler("select count(*) from USUARIO where CODIGO = 9"), "0");
}

TEST_F(Login, Md5ComDesativarSenhaMd5LigadoViraSalgadaNuncaTextoSimples)
{
    vPar_Usuario_DesativarSenhaMd5 = true;  // once meant "store plain"; now it only marks rows for upgrade
    // Confirms that the row starts as MD5; otherwise the checks after the login would prove
    // nothing about the upgrade.
    ASSERT_EQ(Senha(2), kMd5Legado);
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) { Entrar(f, "CAIXA", "54321"); }), mrOk);
    const std::string gravada = Senha(2);
    EXPECT_NE(gravada, "54321");
    EXPECT_TRUE(core::SenhaFormaAtual(gravada)) << gravada;
    EXPECT_TRUE(core::SenhaConfere(gravada, "54321"));
}

TEST_F(Login, PerfilZkxNuncaRegrava)
{
    principal.vEmpresaIni = "ZKX";
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) { Entrar(f, "GERENTE", "12345"); }), mrOk);
    // The password was checked and accepted, yet the row keeps its plain text: for this profile
    // the login does not depend on a rewrite.
    EXPECT_EQ(Senha(1), "12345");
}

// Two dates part ways here. The session takes the chosen day, 13/03, as business day, while the
// computer's clock is set to the server's day, 14/03.
TEST_F(Login, DiaAntesDoServidorEntraAcertaORelogioEGuardaADataEscolhida)
{
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) { Entrar(f, "GERENTE", "12345"); }, kHoje - 1), mrOk);
    EXPECT_EQ(vDataHoje, kHoje - 1);
    ASSERT_EQ(ajustes.size(), 1u);
    EXPECT_EQ(std::floor(ajustes[0]), kHoje);  // the server's day, at the computer's time of day
    // 09:05:07 is about 0.3786 of a day. The tolerance of 1e-6 day, under a tenth of a second,
    // absorbs the rounding of the sum.
    EXPECT_NEAR(ajustes[0] - kHoje, EncodeTime(9, 5, 7), 1e-6);
}

TEST_F(Login, RecusasDeixamOEstadoAnteriorEOFormularioAberto)
{
    // A user stored without a password tests the case where typed and stored values are both
    // empty, which must not count as a match.
    Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA) values "
             "(5, 'SEMSENHA', '', 'A', 'S', '')");
    const TLoginCampo U = TLoginCampo::Usuario, S = TLoginCampo::Senha, D = TLoginCampo::Data;
    const struct { const char* usuario; const char* senha; TDateTime data; const char* texto; int largura;
                   TLoginCampo campo; } casos[] = {
        {"NINGUEM", "12345", kHoje, "O usuário não está cadastrado ou não está ativo.\r\rTente novamente !", 350, U},
        {"INATIVO", "12345", kHoje, "O usuário não está cadastrado ou não está ativo.\r\rTente novamente !", 350, U},
        {"GERENTE", "12346", kHoje, "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !", 250, S},
        // No password, no login: a user stored without one neither.
        {"GERENTE", "", kHoje, "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !", 250, S},
        {"SEMSENHA", "", kHoje, "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !", 250, S},
        {"SEMSENHA", " ", kHoje, "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !", 250, S},
        // Bound to store 02 and a manager: refused at store 01 all the same.
        {"FILIAL", "12345", kHoje, "Esse usuário está autorizado operar somente na loja '02'\rVerifique!", 500, U},
        {"GERENTE", "12345", kHoje + 1, "Não é possível entrar no sistema com data superior a data atual!", 500, D},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        GravadorMensagens gravador;
        // The state of the open form has to be checked inside the handler, because Cancel then
        // replaces mrNone with mrCancel.
        const int r = Mostrar([&](TfrmLoginDeAcesso& f) {
            Entrar(f, c.usuario, c.senha);
            EXPECT_EQ(f.ModalResult(), mrNone);  // still open
            EXPECT_TRUE(f.btnOK->Enabled());
            // The casts give the three controls one common pointer type, which the conditional
            // needs.
            TWinControl* campo = c.campo == TLoginCampo::Senha  ? static_cast<TWinControl*>(f.edSenha)
                                 : c.campo == TLoginCampo::Data ? static_cast<TWinControl*>(f.DataHoje)
                                                                : static_cast<TWinControl*>(f.edUsuario);
            EXPECT_EQ(f.ActiveControl(), campo);
            ModalTeste::Clicar(*f.btnCancelar);
        }, c.data);
        EXPECT_EQ(r, mrCancel);
        // A single box per attempt: the first refusal ends the checks.
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, c.texto);
        EstadoAnteriorIntacto();
        // Mostrar creates a new form in each round, so the old one is released here.
        delete frmLoginDeAcesso;
        frmLoginDeAcesso = nullptr;
    }
    // FILIAL typed the right password and the row is plain, so an accepted login would have
    // rewritten it. The store check has to come before that.
    EXPECT_EQ(Senha(3), "12345");  // a refused user's row is not rewritten
}

TEST_F(Login, LeituraQueFalhaDizQueOBancoFalhouNaoQueOUsuarioNaoExiste)
{
    // Every read of the users' table fails in the engine.
    mestre->EscreverEsquema("alter table USUARIO add TESTE_FALHA computed by (1 / 0)");
    GravadorMensagens gravador;
    const int r = Mostrar([](TfrmLoginDeAcesso& f) {
        Entrar(f, "GERENTE", "12345");
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(r, mrCancel);
    // The SQL layer may show its own box first, so the number is left open and only the last text
    // is fixed.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().back().texto,
              "Não foi possível ler o cadastro de usuários no banco de dados.\r\rVerifique a conexão e tente novamente !");
    // None of the boxes may blame the user name, since a failed read says nothing about whether
    // the user exists.
    for (const auto& c : gravador.Caixas())
        EXPECT_EQ(c.texto.find("não está cadastrado"), std::string::npos) << c.texto;
    EstadoAnteriorIntacto();
}

TEST_F(Login, RegravacaoQueFalhaNaoEntra)
{
    // The first trigger repeats this very insert, so it breaks the key each time it fires.
    Escrever("insert into USUARIO_EXPIRA (ID, CODUSR) values (1, 1)");
    const struct { const char* gatilho; bool encerra; } casos[] = {
        {"insert into USUARIO_EXPIRA (ID, CODUSR) values (1, 1)", false},  // a key violation: the login fails
        {"exception EXCLUIR_PRODUTO", true},                              // anything else ends the program
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gatilho);
        // The trigger fires on the update that stores the salted password. The password itself was
        // correct, so the failed rewrite alone stops the login.
        mestre->EscreverEsquema(std::string("create or alter trigger TESTE_SENHA_BU for USUARIO before update as "
                                            "begin ") + c.gatilho + "; end");
        GravadorMensagens gravador;
        const int r = Mostrar([&c](TfrmLoginDeAcesso& f) {
            Entrar(f, "GERENTE", "12345");
            // Only the key violation leaves a form to cancel. In the other case the end of the
            // program closes it, and the result is mrCancel as well.
            if (!c.encerra) {
                EXPECT_EQ(f.ModalResult(), mrNone);
                ModalTeste::Clicar(*f.btnCancelar);
            }
        });
        EXPECT_EQ(r, mrCancel);
        EXPECT_EQ(Application->Terminated(), c.encerra);
        EXPECT_EQ(gravador.Caixas().size(), 1u);  // the SQL layer's message only
        EXPECT_EQ(Senha(1), "12345");
        // The session may be filled only after the rewrite has succeeded; otherwise user 1 would
        // show up here.
        EstadoAnteriorIntacto();
        delete frmLoginDeAcesso;
        frmLoginDeAcesso = nullptr;
        // Clears the ended state of the program, which the next test would otherwise inherit.
        Application->Reiniciar();
    }
}

// Enter in the user field goes on to the password, and Enter in a filled password field logs in
// without a click on OK. Escape cancels even from the first field.
TEST_F(Login, TeclasEnterAvancaOuEntraEscapeSai)
{
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) {
                  f.edUsuario->Digitar("GERENTE");
                  f.edUsuario->PressionarTecla(VK_RETURN);
                  EXPECT_EQ(f.ActiveControl(), f.edSenha);  // no password yet: next field
                  f.edSenha->Digitar("12345");
                  f.edSenha->PressionarTecla(VK_RETURN);
              }),
              mrOk);
    delete frmLoginDeAcesso;
    frmLoginDeAcesso = nullptr;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) { f.edUsuario->PressionarTecla(VK_ESCAPE); }), mrCancel);
}

// The form is given a date two days back, but on a station that does not ask for it the field is
// disabled and goes back to today before the user can act.
TEST_F(Login, EstacaoQueNaoPedeADataUsaADataDoDiaSemEdicao)
{
    vCfg_CONFIRMA_DATA = false;
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) {
                  EXPECT_FALSE(f.DataHoje->Enabled());
                  EXPECT_EQ(f.DataHoje->Date(), kHoje);
                  Entrar(f, "GERENTE", "12345");
              },
                      kHoje - 2),
              mrOk);
    EXPECT_EQ(vDataHoje, kHoje);
}

TEST_F(Login, SairDaDataRecuadaDemaisLimpaOCampo)
{
    // The limit on past dates depends on the company name, so the table needs one that it applies
    // to.
    Escrever("insert into PARAM01 (EMPRESA) values ('JUX COMERCIO')");
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmLoginDeAcesso& f) {
                  // The exit handler is called directly, once at the limit and once a day past it.
                  // The second call empties the date, which reads as 0, and keeps the focus on the
                  // field.
                  f.DataHojeExit(f.DataHoje);
                  EXPECT_EQ(f.DataHoje->Date(), kHoje - 3);  // three days back still allowed
                  f.DataHoje->Date(kHoje - 4);
                  f.DataHojeExit(f.DataHoje);
                  EXPECT_EQ(f.DataHoje->Date(), 0);
                  EXPECT_EQ(f.ActiveControl(), f.DataHoje);
                  ModalTeste::Clicar(*f.btnCancelar);
              },
                      kHoje - 3),
              mrCancel);
    // Just one message, so the exit with the date three days back stayed silent.
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não é possível utilizar uma data inferior a 3(três) dias!"});
}

TEST_F(Login, SenhaExpiradaNaoTrocadaMantemForaETrocadaEntra)
{
    vPar_Usuario_SenhaExpirar = true;  // no history row: expired
    GravadorMensagens gravador;
    // Registered handlers are used up in order: this one answers the first opening of the password
    // form by cancelling, and the next one answers the second by choosing "67890".
    ModalTeste::Registrar<TFrmLoginAlterarSenha>([](TFrmLoginAlterarSenha& f) {
        EXPECT_FALSE(f.edtSenhaAtual->Visible());
        EXPECT_EQ(f.lblSenhaAtual->Caption(), "Senha expirada,\r\ndigite uma nova senha.");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    ModalTeste::Registrar<TFrmLoginAlterarSenha>([](TFrmLoginAlterarSenha& f) {
        f.edtSenhaNova->Digitar("67890");
        f.edtSenhaNovaConfirmacao->Digitar("67890");
        ModalTeste::Clicar(*f.btnOK);
    });
    // Both attempts run on one login form. Cancelling the forced change leaves it open with the
    // old session intact, and "12345" is still accepted for the second attempt.
    const int r = Mostrar([this](TfrmLoginDeAcesso& f) {
        Entrar(f, "GERENTE", "12345");
        EXPECT_EQ(f.ModalResult(), mrNone);
        EstadoAnteriorIntacto();
        Entrar(f, "GERENTE", "12345");
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(vCodUsr, 1);
    EXPECT_TRUE(core::SenhaConfere(Senha(1), "67890"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Senha alterada com sucesso!"});
}

// The program's start-up on a copy of the demo database: the demo manager logs in on the real form.
class AberturaComLogin : public AmbienteWindows {
protected:
    // The demo database is built once, and each test starts the program on its own copy of the
    // file.
    static void SetUpTestSuite() { demo = BancoDeTeste::NovoComDemo(); }
    static void TearDownTestSuite() { demo.reset(); }

    // Builds the data module before the main form, but does not show the form: the test shows it
    // once its station settings and handlers are ready.
    void SetUp() override
    {
        pasta = Temporaria() + "/Dados";
        fs::create_directories(pasta);
        // The connection is closed before the copy, so the file is not in use while it is read.
        demo->Conexao().Disconnect();
        fs::copy_file(demo->Caminho(), pasta + "/MERVAN.GDB");
        vCfgCarregada = false;
        DMMaster = NovoForm<TDMMaster>(nullptr);
        form = NovoForm<TfrmPrincipal>(nullptr);
        frmPrincipal = form;
        // The earlier main form is remembered, because Application is shared with other tests and
        // TearDown gives it back.
        antes = Application->MainForm();
        Application->MainForm(form);
        // The notice board opens at the first activation: the user leaves it at once.
        ModalTeste::RegistrarSempre<TFrmProd01Avisos>([](TFrmProd01Avisos& f) {
            // At most two clicks, and none once the form has a result or is hidden. The fixed
            // bound keeps a form that refuses to close from looping forever.
            for (int vez = 0; vez < 2 && f.ModalResult() == mrNone && f.Visible(); ++vez)
                ModalTeste::Clicar(*f.btnSair);
        });
    }
    void TearDown() override
    {
        // A test that stops before closing the main form leaves frmPrincipal set, and the form is
        // deleted here. After a normal close the pending messages must run so that it can free
        // itself, and both happen before the data module goes.
        if (frmPrincipal)
            delete frmPrincipal;
        else
            Application->ProcessMessages();  // the closed form frees itself
        Application->MainForm(antes);
        delete DMMaster;
        DMMaster = nullptr;
        vCfgCarregada = false;
        Application->Reiniciar();
        RelogioLocal_DefinirAjustador({});
        // Other tests share these session globals, so the demo manager is logged out by hand.
        vCodUsr = 0;
        vNomeUsr.clear();
        vUsrGerente.clear();
    }
    // Reads the copied file by its path, so it sees what was really committed.
    std::string Ler(const std::string& sql) { return Banco_Ler(pasta + "/MERVAN.GDB", sql); }

    static inline std::unique_ptr<BancoDeTeste> demo;
    ModalTeste::Escopo modais;
    std::string pasta;
    TfrmPrincipal* form = nullptr;
    TForm* antes = nullptr;
};

TEST_F(AberturaComLogin, GerenteDoDemoEntraEOProgramaFicaPronto)
{
    // The station's settings must be in the folder before Show, since start-up depends on them.
    Estacao_GravarPadrao(pasta, "01");
    RelogioLocal_DefinirAjustador([](TDateTime) { return true; });
    const std::string senha = demo->SenhaDemo();
    // The manager's row as an earlier version left it: the digest of the legacy form.
    const std::string md5 = core::Md5Texto(core::SenhaFormatoAntigo(senha));
    Banco_Escrever(pasta + "/MERVAN.GDB", "update USUARIO set SENHA = '" + md5 + "' where CODIGO = 1");
    GravadorMensagens gravador;
    // The answer is queued before Show, because the date question comes up during start-up and
    // there is no later point to answer it.
    gravador.Responder(core::tmbSim);  // today's date
    ModalTeste::Registrar<TfrmLoginDeAcesso>([&senha](TfrmLoginDeAcesso& f) {
        f.edUsuario->Digitar("gerente");
        f.edSenha->Digitar(senha);
        ModalTeste::Clicar(*f.btnOK);
    });
    // The whole start-up runs inside this call: the date question, the login form with the handler
    // above, and the notice board. The checks below therefore see the finished state.
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);  // the date question only
    EXPECT_EQ(vCodUsr, 1);
    EXPECT_EQ(vNomeUsr, "GERENTE");
    EXPECT_EQ(vUsrGerente, "S");
    EXPECT_EQ(form->V_OPERADOR, 1u);
    // Read from the file itself, this shows that the MD5 digest written above became a salted
    // password during the login.
    const std::string gravada = Ler("select SENHA from USUARIO where CODIGO = 1");
    EXPECT_TRUE(core::SenhaFormaAtual(gravada)) << gravada;
    EXPECT_TRUE(core::SenhaConfere(gravada, senha));
    // Closing takes the normal way out; TearDown then lets the form free itself instead of
    // deleting it.
    form->Close();
}

} // namespace
