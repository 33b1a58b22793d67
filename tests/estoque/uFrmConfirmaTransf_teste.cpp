#include "estoque/uFrmConfirmaTransf.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"

namespace {

TEST(ConfirmaTransf_Permitido, DataDoServidorELojaDoUsuarioPreso)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const struct {
        const char* caso;
        TDateTime dataHoje;
        bool soLojaPropria;
        const char* lojaUsuario;
        bool permitido;
    } casos[] = {
        {"mesmo dia, usuário livre", hoje + 0.4, false, "02", true},
        {"dia recuado no login", hoje - 1, false, "", false},
        {"preso à própria loja, nesta estação", hoje, true, "01", true},
        {"preso sem loja cadastrada", hoje, true, "  ", true},
        {"preso a outra loja", hoje, true, "02", false},
    };
    for (const auto& k : casos)
        EXPECT_EQ(estoque::ConfirmaTransf_Permitido(k.dataHoje, hoje + 0.9, k.soLojaPropria, k.lojaUsuario, "01"),
                  k.permitido)
            << k.caso;
}

class ConfirmaTransf : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        lojaAntes = shell::vCfg_LOJA;
        shell::vCfg_LOJA = "01";
        shell::vDataServidor = shell::vDataHoje = EncodeDate(2026, 3, 14);
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE, LOJA) values (5, 'CAIXA', 'A', 'N', '02')");
    }
    void TearDown() override
    {
        shell::vCfg_LOJA = lojaAntes;
        shell::vDataServidor = shell::vDataHoje = 0;
        ComOsMestres::TearDown();
    }
    void Direito(const char* entrar)
    {
        mestre->Escrever(std::string("update or insert into MODULO (USUARIO, MODULO, ENTRAR) values "
                                     "(5, 'ResumodoDiaPorOperador', '") +
                         entrar + "') matching (USUARIO, MODULO)");
    }
    ModalTeste::Escopo modal;
    std::string lojaAntes;
};

TEST_F(ConfirmaTransf, AvisoAbreNaLojaDaEstacaoSemOsCamposDeLote)
{
    Direito("N");  // registered at store 02 but not held to it
    for (bool aviso : {true, false}) {
        SCOPED_TRACE(aviso);
        ModalTeste::Registrar<estoque::TFrmConfirmaTransf>([aviso](estoque::TFrmConfirmaTransf& f) {
            EXPECT_EQ(f.Caption(), "Controle de transferências.");
            EXPECT_EQ(f.edLoja->Text(), aviso ? "01" : "");
            EXPECT_EQ(f.edLote->Visible(), !aviso);
            EXPECT_EQ(f.lblLote->Visible(), !aviso);
            f.ModalResult(mrCancel);
        });
        EXPECT_TRUE(estoque::ConfirmaTransf_Abrir(nullptr, aviso));
        EXPECT_EQ(estoque::FrmConfirmaTransf, nullptr);
    }
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(ConfirmaTransf, RecusasNaoMostramNada)
{
    Direito("S");  // held to store 02, at a station of store 01
    EXPECT_FALSE(estoque::ConfirmaTransf_Abrir(nullptr, true));
    Direito("N");
    shell::vDataHoje = shell::vDataServidor - 1;
    EXPECT_FALSE(estoque::ConfirmaTransf_Abrir(nullptr, false));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ConfirmaTransf, TelaQueFalhaELiberada)
{
    ModalTeste::Registrar<estoque::TFrmConfirmaTransf>(
        [](estoque::TFrmConfirmaTransf&) { throw std::runtime_error("falha da tela"); });
    EXPECT_THROW(estoque::ConfirmaTransf_Abrir(nullptr, false), std::runtime_error);
    EXPECT_EQ(estoque::FrmConfirmaTransf, nullptr);
}

} // namespace
