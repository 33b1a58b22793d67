#include "MestreDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaSenha.h"
#include "esquema/Esquema.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;
using TForm_ = TfrmCadastroDeSenhaDeNivelPersonalizado;

namespace {

// Users: 10 manager of no store, 11 cashier of store 01 without the manager privilege, 12 inactive,
// 13 manager bound to store 02, 14 without rights, 15 and 16 with passwords stored as
// MD5 and in the salted form.
class Autorizacao : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        for (const char* sql :
             {"insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (10, 'ANA', '123', 'A')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS, LOJA) values (11, 'BETO', '456', 'A', '01')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (12, 'CARLA', '789', 'I')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS, LOJA) values (13, 'DIRCEU', '111', 'A', '02')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (14, 'EVA', '222', 'A')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'cbGerente', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'FidelidadeConfResgate', 'N')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'frmVendas', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'O''Brien', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (11, 'cbGerente', 'N')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (11, 'FidelidadeConfResgate', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (11, 'frmVendas', 's')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (13, 'cbGerente', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (14, 'TEF', 'N')"})
            banco->Conexao().ExecSQL(sql);
        // A password stored as the digest earlier installations wrote.
        TIBCQuery q(banco->Conexao());
        q.SQL("insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (15, 'FABIO', :SENHA, 'A')");
        q.ParamByName("SENHA").AsString(core::Md5Texto("555"));
        q.ExecSQL();
        q.SQL("insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (16, 'GIL', :SENHA, 'A')");
        q.ParamByName("SENHA").AsString(core::SenhaFormaGravada("777"));
        q.ExecSQL();
    }
    static void TearDownTestSuite() { banco.reset(); }

    void SetUp() override
    {
        dm.IBServer.BeforeConnect = nullptr;
        dm.IBServer.AfterConnect = nullptr;
        esquema::Banco_Conectar(dm.IBServer, banco->Caminho(), {banco->Usuario(), banco->Senha()});
        DMMaster = &dm;
        // The check reads on the second stack's connection, here straight on the suite's database.
        TFDConnection& fd = segunda.Modulo().ConexaoPrincipal;
        fd.BeforeConnect = nullptr;
        fd.Params().Database(banco->Caminho());
        fd.Params().UserName(banco->Usuario());
        fd.Params().Password(banco->Senha());
        vCfg_LOJA = "01";
        vTentativasAutorizacao = 0;
    }
    void TearDown() override
    {
        delete frmCadastroDeSenhaDeNivelPersonalizado;
        DMMaster = nullptr;
    }

    // One request answered by the typed code and password (one pair per press of OK).
    static void Responder(std::vector<std::pair<std::string, std::string>> entradas)
    {
        ModalTeste::Registrar<TForm_>([entradas](TForm_& f) {
            for (const auto& [codigo, senha] : entradas) {
                if (f.ModalResult() != mrNone)
                    return;
                f.Edit1->Text(codigo);
                f.edSenha->Text(senha);
                ModalTeste::Clicar(*f.btnOK);
            }
        });
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TDMMaster dm{nullptr};
    FireDACDeTeste segunda;
    PrincipalDoPrograma principal;
    ModalTeste::Escopo modal;
};

TEST(Autorizacao_CampoUnico, SenhaAntesDoPrimeiroSublinhadoCodigoDepois)
{
    const struct { const char* texto; bool unico; const char* codigo; const char* senha; } casos[] = {
        {"123_10", true, "10", "123"},
        {"_10", true, "10", ""},
        {"1_2_3", true, "2_3", "1"},
        {"10", false, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string codigo, senha;
        EXPECT_EQ(Autorizacao_CampoUnico(c.texto, codigo, senha), c.unico);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(senha, c.senha);
    }
}

TEST_F(Autorizacao, ConfereUsuarioAtivoSenhaELoja)
{
    using A = TAutorizacaoUsuario;
    const struct { const char* codigo; const char* senha; A::TSituacao situacao; const char* mensagem; } casos[] = {
        {"", "123", A::auCodigoVazio, "É obrigatorio digitar o código de operador!"},
        {"1x", "123", A::auCodigoInvalido, "O código de operador tem que ser um numero!"},
        {"10) or (1=1", "123", A::auCodigoInvalido, "O código de operador tem que ser um numero!"},
        {"99999999999", "123", A::auCodigoInvalido, "O código de operador tem que ser um numero!"},
        {"123_", "", A::auCodigoInvalido, "O código de operador tem que ser um numero!"},  // nothing after "_"
        {"123_10", "", A::auAceito, ""},  // password and code in the code field alone
        {"99", "123", A::auRecusado, "O usuário não está cadastrado ou não está ativo!"},
        {"12", "789", A::auRecusado, "O usuário não está cadastrado ou não está ativo!"},  // inactive
        {"10", "124", A::auSenhaInvalida, "Acesso Negado! - Usuario ou senha não válidos!"},
        {"10", "", A::auSenhaInvalida, "Acesso Negado! - Usuario ou senha não válidos!"},
        {"10", "123", A::auAceito, ""},
        {"11", "456", A::auAceito, ""},  // bound to this very store
        {"15", "555", A::auAceito, ""},  // stored digest
        {"16", "777", A::auAceito, ""},  // stored salted
        {"16", "778", A::auSenhaInvalida, "Acesso Negado! - Usuario ou senha não válidos!"},
        // Bound to another store: refused whatever rights the user holds.
        {"13", "111", A::auRecusado, "Usuário não pode autorizar para loja \"01\"!"},
    };
    core::TSqlFDQueryLocal q(segunda.Modulo().ConexaoPrincipal);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.senha);
        const A r = Autorizacao_ConfereUsuario(*q, c.codigo, c.senha, "01");
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.mensagem, c.mensagem);
        if (c.situacao == A::auAceito) {
            EXPECT_EQ(std::to_string(r.codigo), r.textoCodigo);
        }
    }
    EXPECT_FALSE(q->Active());
}

TEST_F(Autorizacao, PrivilegioEmUmaOuVariasChaves)
{
    const struct { int usuario; const char* modulos; const char* privilegio; bool linhas, acesso; } casos[] = {
        {10, "cbGerente", "entrar", true, true},
        {11, "cbGerente", "ENTRAR", true, false},
        {11, "frmVendas", "Entrar", true, false},                           // lower-case "s"
        {10, "frmVendas", "INCLUIR", true, false},                          // null
        {11, "cbGerente,FidelidadeConfResgate", "entrar", true, true},      // either key
        {10, "FidelidadeConfResgate,cbGerente", "entrar", true, true},      // the "S" row may come second
        {14, "cbGerente,FidelidadeConfResgate", "entrar", false, false},
        {14, "frmDevolucaoParaFabricaConsisteEstoque", "entrar", false, true},  // no row grants this key
        {14, "frmVendas", "entrar", false, false},
        {10, "O'Brien", "entrar", true, true},
        {10, "frmVendas", "modulo", false, false},                          // not a right column
        {10, "frmVendas", "entrar as acesso from modulo m --", false, false},
    };
    core::TSqlFDQueryLocal q(segunda.Modulo().ConexaoPrincipal);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modulos) + "/" + c.privilegio);
        const TAutorizacaoPrivilegio p = Autorizacao_Privilegio(*q, c.usuario, c.modulos, c.privilegio);
        EXPECT_EQ(p.linhas, c.linhas);
        EXPECT_EQ(p.acesso, c.acesso);
    }
}

TEST_F(Autorizacao, CampoUnicoComEnterAutorizaSemASenha)
{
    GravadorMensagens gravador;
    ModalTeste::Registrar<TForm_>([](TForm_& f) {
        EXPECT_EQ(f.Caption(), "Senha de autorização");
        EXPECT_EQ(f.Lbl_Modulo->Caption(), "frmVendas");
        EXPECT_EQ(f.Lbl_Menssagem->Caption(), "Desconto acima do limite");
        EXPECT_FALSE(f.cbGerente->Checked());
        // The explanation stands between the caption bar and the fields.
        EXPECT_GE(f.pnlMensagem->Top(), f.pnlCaption->Top() + f.pnlCaption->Height());
        EXPECT_GE(f.pnlConteudo->Top(), f.pnlMensagem->Top() + f.pnlMensagem->Height());
        EXPECT_TRUE(f.Edit1->Focused());
        f.Edit1->Text("123_10");
        f.Edit1->PressionarTecla(VK_RETURN);
    });
    EXPECT_TRUE(TForm_::VerificaAcesso(&principal.principal, "frmVendas", "Desconto acima do limite", true));
    auto* f = frmCadastroDeSenhaDeNivelPersonalizado;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->V_Usuario, "10");
    EXPECT_TRUE(f->V_GERENTE);  // 10 holds cbGerente
    EXPECT_FALSE(f->vNegado);
    EXPECT_TRUE(gravador.Caixas().empty());

    // Kept for the next request, which starts afresh: 11 consents on either key but is no manager.
    Responder({{"11", "456"}});
    EXPECT_TRUE(TForm_::VerificaAcesso(nullptr, "cbGerente,FidelidadeConfResgate", "Resgate", true));
    EXPECT_EQ(f, frmCadastroDeSenhaDeNivelPersonalizado);
    EXPECT_EQ(f->V_Usuario, "11");
    EXPECT_FALSE(f->V_GERENTE);
}

TEST_F(Autorizacao, VerificaGerenteRecusaNaoEhConsentimento)
{
    GravadorMensagens gravador;
    // A "cbGerente" row with "N": consent, but no manager.
    Responder({{"11", "456"}});
    EXPECT_TRUE(TForm_::VerificaGerente(nullptr, ""));
    auto* f = frmCadastroDeSenhaDeNivelPersonalizado;
    EXPECT_EQ(f->Lbl_Menssagem->Caption(), "Informe o usuario");
    EXPECT_TRUE(f->cbGerente->Checked());
    EXPECT_EQ(f->V_Usuario, "11");
    EXPECT_FALSE(f->V_GERENTE);
    EXPECT_FALSE(f->vNegado);

    // No "cbGerente" row at all: refused, and the refusal answers false.
    Responder({{"14", "222"}});
    EXPECT_FALSE(TForm_::VerificaGerente(nullptr, "Cancelar a venda"));
    EXPECT_TRUE(f->vNegado);
    EXPECT_FALSE(f->V_GERENTE);
    EXPECT_EQ(f->V_Usuario, "");
    EXPECT_EQ(f->vMsgErro, "Acesso Negado! - Usuario não possui autorização!");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Acesso Negado! - Usuario não possui autorização!");
    EXPECT_EQ(gravador.Ultima().largura, 350);

    ModalTeste::Registrar<TForm_>([](TForm_& f) { ModalTeste::Clicar(*f.btnCancelar); });
    EXPECT_FALSE(TForm_::VerificaGerente(nullptr, "Cancelar a venda"));
    EXPECT_FALSE(f->vNegado);
}

TEST_F(Autorizacao, TerceiraFalhaEncerraSemMostrarComShowErroDesligado)
{
    GravadorMensagens gravador;
    // Empty and non-numeric codes are not attempts; the third refused user check ends the request.
    Responder({{"", ""}, {"abc", "1"}, {"10", "9"}, {"99", "1"}, {"10", "8"}, {"10", "123"}});
    EXPECT_FALSE(TForm_::VerificaAcesso(nullptr, "frmVendas", "", false));
    auto* f = frmCadastroDeSenhaDeNivelPersonalizado;
    EXPECT_TRUE(f->vNegado);
    EXPECT_EQ(f->vMsgErro, "Acesso Negado! - Usuario ou senha não válidos!\r\nNúmero de tentativas esgotado!");
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{
                                     "É obrigatorio digitar o código de operador!",
                                     "O código de operador tem que ser um numero!",
                                     "Acesso Negado! - Usuario ou senha não válidos!",
                                     "O usuário não está cadastrado ou não está ativo!",
                                 }));
    EXPECT_EQ(gravador.Caixas()[1].largura, 350);
    EXPECT_TRUE(f->vShowErro);  // back on once the form closed

    // Shown when asked; a user of another store is refused as well, and the count starts again.
    gravador.Esquecer();
    Responder({{"13", "111"}, {"13", "111"}, {"13", "111"}});
    EXPECT_FALSE(TForm_::VerificaAcesso(nullptr, "cbGerente", "", true));
    ASSERT_EQ(gravador.Caixas().size(), 3u);
    EXPECT_EQ(gravador.Ultima().texto, "Usuário não pode autorizar para loja \"01\"!\r\nNúmero de tentativas esgotado!");
}

TEST_F(Autorizacao, PrivilegioQueFaltaRecusaEDevolucaoSemLinhaAceita)
{
    GravadorMensagens gravador;
    Responder({{"14", "222"}});
    EXPECT_FALSE(TForm_::VerificaAcessoPrivilegio(nullptr, "frmVendas", "entrar", "", false));
    EXPECT_TRUE(frmCadastroDeSenhaDeNivelPersonalizado->vNegado);
    EXPECT_TRUE(gravador.Caixas().empty());  // not shown with the flag off

    Responder({{"14", "222"}});
    EXPECT_TRUE(TForm_::VerificaAcesso(nullptr, "frmDevolucaoParaFabricaConsisteEstoque", "", true));
    EXPECT_EQ(frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario, "14");
}

TEST_F(Autorizacao, ComparaLoginExigeOProprioUsuario)
{
    GravadorMensagens gravador;
    vCodUsr = 11;
    Responder({{"10", "123"}});
    EXPECT_FALSE(TForm_::VerificaAcesso_ComparaLogin(nullptr, "cbGerente", "Gerente"));
    EXPECT_EQ(frmCadastroDeSenhaDeNivelPersonalizado->Lbl_Menssagem->Caption(),
              "É necessário autorização de nível\r\n\"Gerente\"!");
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Usuário selecionado não confere com o usuário logado!"});

    gravador.Esquecer();
    Responder({{"11", "456"}});
    EXPECT_TRUE(TForm_::VerificaAcesso_ComparaLogin(nullptr, "FidelidadeConfResgate", "Resgate"));
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
