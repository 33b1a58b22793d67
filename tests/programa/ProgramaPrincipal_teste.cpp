#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/bibliotecaEcf.h"
#include "programa/ProgramaPrincipal.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uRegistro.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSplash.h"
#include <QDir>
#include <QFile>

namespace {

class ProgramaPrincipal : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // The block makes its own main form: one left by another test must not take its place.
        Application->MainForm(nullptr);
        m_antes = Application->ComponentCount();
    }
    void TearDown() override
    {
        shell::ProgramaPrincipal_Finalizar();
        shell::ProgramaPrincipal_LimparFalhaNoInicio();
        // Nothing stays behind as the main form (a wait panel there would end the program when it closes).
        EXPECT_EQ(Application->MainForm(), nullptr);
    }

    // Class names, without namespace, of what the application came to own.
    std::vector<std::string> Criados() const
    {
        std::vector<std::string> r;
        for (int i = m_antes; i < Application->ComponentCount(); ++i) {
            const std::string n = Application->Components(i)->ClassName();
            r.push_back(n.substr(n.rfind(':') == std::string::npos ? 0 : n.rfind(':') + 1));
        }
        return r;
    }
    void CriarMarcador()
    {
        const QString real = QString::fromStdString(CaminhoReal(shell::vArqInstancias));
        QDir().mkpath(QFileInfo(real).absolutePath());
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    ModalTeste::Escopo m_modais;
    int m_antes = 0;
};

TEST_F(ProgramaPrincipal, PrimeiraCopiaCriaOsResidentesNaOrdem)
{
    TInstanciaUnica instancia(shell::kProgramaInstancia);
    ASSERT_TRUE(shell::ProgramaPrincipal_Iniciar(instancia));
    EXPECT_TRUE(instancia.Primeira());

    const std::vector<std::string> esperados = {
        "TBibliotecaImagens", "TfrmSplash", "TfrmPrincipal", "TDmACBrBoleto", "TDmMasterForn01", "TFBibliotecaEcf",
        "TfrmBibliotecaDisco", "TFBibliotecaArquivoTexto", "TfrmAguarde", "TDMMaster", "TDmMasterFireDAC",
        "TDmMasterCadGerais", "TDMMasterClie01", "TDmMasterProd01Qtda01", "TDmPedido", "TDmRece01", "TDmNota",
        "TDmEcf", "TDmTrnCentre", "TDmVidaLink", "TDmFuncional", "TDmEPharmaWeb", "TFrmWebConsCnpjCpf",
        "TFrmVendasImportPedido", "TfrmPedidosDeVenda_NFe_Integracao", "TFrmMenuMDFeAdm", "TfrmBuscaClientes",
        "TFBibliotecaAuditoria", "TFrmFuncoesTEF_Msg", "TFrmWebAutorizacao", "TFrmBuscaSimples",
        "TFBibliotecaMovDeOlhoNoImposto", "TRelatFechaCaixa", "TFrmAtualizaAutomatico", "TFrmBuscaFornecedores",
        "TFBibliotecaImpressoraTexto", "TFrmVendas_TrnCentre", "TFBibliotecaEcf_MovimentoPorECF",
        "TFrmVendas_Vidalink", "TFBibliotecaEcf_VendasPorPeriodo", "TFrmMenuFiscal_RegistrosDoPafEcf",
        "TFBibliotecaACBrNFe"};
    EXPECT_EQ(Criados(), esperados);

    EXPECT_EQ(Application->Title(), "Mervan 7KD");
    ASSERT_NE(shell::frmPrincipal, nullptr);
    EXPECT_EQ(Application->MainForm(), shell::frmPrincipal);
    EXPECT_EQ(shell::frmPrincipal->Caption(), "Mervan 7KD");  // its creation handler ran
    EXPECT_NE(core::BibliotecaImagens, nullptr);
    EXPECT_NE(fiscal::FBibliotecaEcf, nullptr);
    EXPECT_EQ(fiscal::FBibliotecaEcf->Owner(), Application);
    ASSERT_NE(shell::DMMaster, nullptr);
    EXPECT_FALSE(shell::DMMaster->IBServer.Connected());  // the block never opens the database
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    ASSERT_NE(shell::frmSplash, nullptr);
    EXPECT_TRUE(shell::frmSplash->Visible());
    EXPECT_EQ(shell::frmSplash->LblCarregarObjeto->Caption(), "Carregando telas iniciais.");

    // Showing the main form runs the start-up: without a station key it tells so and ends the program, and the
    // splash goes either way.
    {
        GravadorMensagens gravador;
        shell::frmPrincipal->Show();
        EXPECT_EQ(gravador.Caixas().size(), 1u);
    }
    EXPECT_EQ(shell::frmSplash, nullptr);
    EXPECT_TRUE(Application->Terminated());
    Application->Reiniciar();

    // The wait panel comes and goes without ending the program; closing the main form ends it.
    core::Aguarde_Exibir(true, "Aguarde...");
    EXPECT_EQ(Application->MainForm(), shell::frmPrincipal);
    core::Aguarde_Exibir(false);
    EXPECT_FALSE(Application->Terminated());
    shell::frmPrincipal->Close();
    EXPECT_TRUE(Application->Terminated());

    shell::ProgramaPrincipal_Finalizar();
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(core::frmAguarde, nullptr);
    EXPECT_EQ(shell::frmPrincipal, nullptr);
    EXPECT_EQ(shell::DmMasterFireDAC, nullptr);
    EXPECT_EQ(shell::DMMaster, nullptr);
    EXPECT_EQ(core::BibliotecaImagens, nullptr);
}

TEST_F(ProgramaPrincipal, SubsistemaForaDaListaParaOInicioComONomeDoPrimeiroQueFalta)
{
    const shell::TRegistro registrados = shell::Registro();
    struct Volta {
        const shell::TRegistro& r;
        ~Volta() { shell::Registro() = r; }
    } volta{registrados};
    shell::Registro().Limpar();
    TInstanciaUnica instancia(shell::kProgramaInstancia);
    try {
        shell::ProgramaPrincipal_Iniciar(instancia);
        ADD_FAILURE() << "started without the subsystems";
    } catch (const shell::ERegistro& e) {
        EXPECT_STREQ(e.what(), "Sem registro: residente \"DmACBrBoleto\"");
    }
}

TEST_F(ProgramaPrincipal, SegundaCopiaSemMarcadorERecusadaSemCriarNada)
{
    TInstanciaUnica primeira(shell::kProgramaInstancia);
    ASSERT_TRUE(primeira.Adquirir());

    std::string texto, titulo;
    int flags = -1;
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        texto = c.Mensagem(), titulo = c.Titulo(), flags = c.Flags();
        c.Responder(IDOK);
    });
    TInstanciaUnica segunda(shell::kProgramaInstancia);
    EXPECT_FALSE(shell::ProgramaPrincipal_Iniciar(segunda));
    EXPECT_EQ(texto, "Você não pode executar outra cópia do aplicativo");
    EXPECT_EQ(titulo, "Informacao");
    EXPECT_EQ(flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(Criados().empty());
    EXPECT_EQ(shell::frmPrincipal, nullptr);
    EXPECT_FALSE(shell::ProgramaPrincipal_HouveFalhaNoInicio());  // a refusal, not a fault: exit code 0
}

// The lock cannot be made (here a file stands where its folder goes): the folder is named, never "another copy".
TEST_F(ProgramaPrincipal, TravaQueNaoSeFazNomeiaAPastaEEFalha)
{
    QDir().mkpath(QString::fromStdString(Raiz()));
    {
        QFile arquivo(QString::fromStdString(Raiz() + "/Log"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    std::string texto, titulo;
    int flags = -1;
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        texto = c.Mensagem(), titulo = c.Titulo(), flags = c.Flags();
        c.Responder(IDOK);
    });
    TInstanciaUnica instancia(shell::kProgramaInstancia);
    EXPECT_FALSE(shell::ProgramaPrincipal_Iniciar(instancia));
    EXPECT_EQ(texto, shell::ProgramaPrincipal_MensagemSemTrava(Raiz() + "/Log"));
    EXPECT_NE(texto.find("\"" + Raiz() + "/Log\"\r\nnão pode ser gravada"), std::string::npos) << texto;
    EXPECT_EQ(titulo, "Erro");
    EXPECT_EQ(flags, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(Criados().empty());
    EXPECT_EQ(shell::frmPrincipal, nullptr);
    EXPECT_TRUE(shell::ProgramaPrincipal_HouveFalhaNoInicio());
}

TEST_F(ProgramaPrincipal, SegundaCopiaComMarcadorSobe)
{
    TInstanciaUnica primeira(shell::kProgramaInstancia);
    ASSERT_TRUE(primeira.Adquirir());
    CriarMarcador();
    TInstanciaUnica segunda(shell::kProgramaInstancia);
    ASSERT_TRUE(shell::ProgramaPrincipal_Iniciar(segunda));
    EXPECT_FALSE(segunda.Primeira());
    EXPECT_NE(shell::frmPrincipal, nullptr);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(ProgramaPrincipal, JanelaDeOutroProgramaComOMesmoTituloNaoImpede)
{
    TForm outra(nullptr);
    outra.Caption(shell::kProgramaTitulo);
    outra.Show();
    TInstanciaUnica instancia(shell::kProgramaInstancia);
    EXPECT_TRUE(shell::ProgramaPrincipal_Iniciar(instancia));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace
