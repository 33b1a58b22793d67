#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaForms.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmSenhaNivel2.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

namespace {

// 20 holds "Nivel2", 21 holds it with "s", 22 holds it but is inactive, 23 has no such row.
class SenhaNivel2 : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        for (const char* sql : {"insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (20, 'ANA', '123', 'A')",
                                "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (21, 'BETO', '456', 'A')",
                                "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (22, 'CARLA', '789', 'I')",
                                "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (23, 'DIRCEU', '111', 'A')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (20, 'Nivel2', 'S')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (21, 'Nivel2', 's')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (22, 'Nivel2', 'S')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (23, 'Nivel1', 'S')"})
            banco->Conexao().ExecSQL(sql);
    }
    static void TearDownTestSuite() { banco.reset(); }

    void SetUp() override
    {
        dm.Consulta.Connection(&banco->Conexao());
        DMMaster = &dm;
        vTentativasNivel2 = 0;
    }
    void TearDown() override
    {
        delete frmSenhaNivel2;
        DMMaster = nullptr;
    }

    // As its callers do: created into the global, shown, released.
    static int Mostrar(std::function<void(TfrmSenhaNivel2&)> acao)
    {
        ModalTeste::Registrar<TfrmSenhaNivel2>(std::move(acao));
        core::Form_CriarSeNil(frmSenhaNivel2, 3);
        const int r = frmSenhaNivel2->ShowModal();
        delete frmSenhaNivel2;
        return r;
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TDMMaster dm{nullptr};
    PrincipalDoPrograma principal;
    ModalTeste::Escopo modal;
};

TEST(SenhaDialogo, FiguraDoRepositorioAoCriar)
{
    core::BibliotecaImagens = NovoForm<core::TBibliotecaImagens>(nullptr);
    auto f = std::unique_ptr<TfrmSenhaNivel2>(NovoForm<TfrmSenhaNivel2>(nullptr));
    EXPECT_EQ(f->imgSenha->Picture().Graphic(),
              core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::LoginSenhaInt)->Imagem());
    f.reset();
    delete core::BibliotecaImagens;
}

TEST_F(SenhaNivel2, UsuarioAtivoComNivel2EmS)
{
    const struct { const char* usuario; const char* senha; TSenhaNivel2 resposta; } casos[] = {
        {"", "123", snVazio},
        {"   ", "123", snVazio},
        {"20", "123", snAceito},
        {" 20 ", "123", snAceito},
        {"21", "456", snNaoCadastrado},  // lower-case "s"
        {"22", "789", snNaoCadastrado},  // inactive
        {"23", "111", snNaoCadastrado},  // no "Nivel2" row
        {"99", "123", snNaoCadastrado},
        {"2'0", "123", snNaoCadastrado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        EXPECT_EQ(SenhaNivel2_Conferir(dm.Consulta, c.usuario, c.senha), c.resposta);
    }
    EXPECT_EQ(vTentativasNivel2, 0);
    EXPECT_FALSE(dm.Consulta.Active());
}

TEST_F(SenhaNivel2, TresSenhasErradasRepetemAQuartaEncerra)
{
    GravadorMensagens gravador;
    const int r = Mostrar([](TfrmSenhaNivel2& f) {
        EXPECT_EQ(f.Caption(), "Senha de acesso");
        f.Edit1->Digitar("2x0");  // digits only
        EXPECT_EQ(f.Edit1->Text(), "20");
        f.Edit1->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(f.edSenha->Focused());
        for (int i = 0; i < 4 && f.ModalResult() == mrNone; ++i) {
            f.edSenha->Text("99");
            f.edSenha->PressionarTecla(VK_RETURN);
        }
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{
                                     "Acesso Negado!\r\nSenha inválida.",
                                     "Acesso Negado!\r\nSenha inválida.",
                                     "Acesso Negado!\r\nSenha inválida.",
                                     "Senha inválida,\r\nNúmero de tentativas esgotado!",
                                 }));
    EXPECT_EQ(frmSenhaNivel2, nullptr);

    // The count starts again on the next show: a right password after two wrong ones.
    gravador.Esquecer();
    EXPECT_EQ(Mostrar([](TfrmSenhaNivel2& f) {
                  for (const char* senha : {"1", "2", "123"}) {
                      f.Edit1->Text("20");
                      f.edSenha->Text(senha);
                      ModalTeste::Clicar(*f.btnOK);
                  }
              }),
              mrOk);
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

TEST_F(SenhaNivel2, UsuarioVazioRepeteSemNivel2Cancela)
{
    GravadorMensagens gravador;
    EXPECT_EQ(Mostrar([](TfrmSenhaNivel2& f) {
                  ModalTeste::Clicar(*f.btnOK);
                  EXPECT_EQ(f.ModalResult(), mrNone);
                  f.Edit1->Text("21");
                  f.edSenha->Text("456");
                  ModalTeste::Clicar(*f.btnOK);
              }),
              mrCancel);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Usuário não foi preenchido!",
                                                           "O usuário não está cadastrado ou não está ativo!"}));
    EXPECT_EQ(gravador.Caixas()[0].largura, 500);
}

} // namespace
