#include "uFrmAjudaLink_teste.h"
#include "AtualizacaoDeTeste.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "programa/uFrmAjudaLink.h"
#include <QDesktopServices>
#include <memory>

using namespace shell;

namespace {

// The dialog over the update environment, with the maker's site and the printer makers' pages on loopback.
class AjudaLink : public AmbienteAtualizacao {
protected:
    void SetUp() override
    {
        AmbienteAtualizacao::SetUp();
        AtualizacaoConfig("Site_Endereco", "https://mervan.exemplo");
        QDesktopServices::setUrlHandler("https", &navegador, "Abrir");
        antesExcecao = Application->OnException;
        Application->OnException = [this](TObject*, const std::exception& e) { excecoes.push_back(e.what()); };
    }
    void TearDown() override
    {
        form.reset();
        Application->OnException = antesExcecao;
        QDesktopServices::unsetUrlHandler("https");
        AmbienteAtualizacao::TearDown();
    }

    // The dialog made after the settings, as the menu makes it.
    TFrmAjudaLink& Dialogo()
    {
        form.reset(new TFrmAjudaLink(nullptr));
        return *form;
    }
    // The user clicks the link with that caption (in that group).
    void Clicar(const std::string& legenda, const std::string& grupo = "")
    {
        const auto& itens = AjudaLink_Itens();
        for (size_t i = 0; i < itens.size(); ++i)
            if (itens[i].Legenda == legenda && (grupo.empty() || itens[i].Grupo == grupo)) {
                form->LinkLabels[i]->ClicarLink(0);
                return;
            }
        FAIL() << "sem o link " << legenda;
    }

    ServidorHttpFalso fabricante;
    NavegadorDeTeste navegador;
    std::unique_ptr<TFrmAjudaLink> form;
    TExceptionEvent antesExcecao;
    std::vector<std::string> excecoes;
};

TEST_F(AjudaLink, LinksDoDialogoComGruposLegendasEArquivos)
{
    using T = TAjudaLinkTipo;
    const struct { const char *grupo, *legenda; T tipo; const char* alvo; } esperados[] = {
        {"", "Update", T::FtpDownload, "Update.Mervan.exe"},
        {"", "Seleciona IP", T::FtpDownload, "SelecionaIP.rar"},
        {"", "XUTH", T::FtpDownload, "XUTH01.rar"},
        {"", "Firebird", T::FtpDownload, "Firebird-2.1.exe"},
        {"", "Ibexpert", T::FtpDownload, "IBExpert.rar"},
        {"", "Script ", T::FtpDownload, "Quintorra.rar"},
        {"", "Cadeia", T::FtpDownload, "CADEIA_CERTIFICADOS_ATUALIZAR.rar"},
        {"", "ACBR Demo", T::FtpDownload, "ACBrNFe_demo.rar"},
        {"Zebra", "Zebra", T::FtpDownload, "zebra.exe"},
        {"Bema \r\n4000-4200 TH", "spooler32 bits", T::FtpDownload, "bemasetupspooler_MP4K_32_bits.zip"},
        {"Bema \r\n4000-4200 TH", "spooler64 bits", T::FtpDownload, "bemasetupspooler_MP4K_64_bits.zip"},
        {"Elgin i7-i9", "Windows Driver", T::Download, "https://elgin.exemplo/driver"},
        {"Elgin i7-i9", "Conversor USB/Serial", T::Download, "https://elgin.exemplo/conversor"},
        {"Elgin i7-i9", "Utility i9", T::Download, "https://elgin.exemplo/utility"},
        {"Epson T20", "Windows Driver", T::UrlOpen, "https://epson.exemplo/t20"},
        {"Epson T20", "Virtual Port", T::UrlOpen, "https://epson.exemplo/porta"},
    };
    AtualizacaoConfig("AjudaLink_ElginDriver", "https://elgin.exemplo/driver");
    AtualizacaoConfig("AjudaLink_ElginConversor", "https://elgin.exemplo/conversor");
    AtualizacaoConfig("AjudaLink_ElginUtility", " https://elgin.exemplo/utility ");
    AtualizacaoConfig("AjudaLink_EpsonDriver", "https://epson.exemplo/t20");
    AtualizacaoConfig("AjudaLink_EpsonPorta", "https://epson.exemplo/porta");
    TFrmAjudaLink& f = Dialogo();
    EXPECT_EQ(f.Caption(), "Links de ajuda");
    EXPECT_EQ(f.lblDrivers->Caption(), "Drivers");
    const auto& itens = AjudaLink_Itens();
    ASSERT_EQ(itens.size(), std::size(esperados));
    ASSERT_EQ(f.LinkLabels.size(), itens.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        const auto& e = esperados[i];
        SCOPED_TRACE(e.legenda);
        EXPECT_EQ(itens[i].Grupo, std::string(e.grupo));
        EXPECT_EQ(itens[i].Legenda, std::string(e.legenda));
        EXPECT_EQ(itens[i].Tipo, e.tipo);
        ASSERT_EQ(f.LinkLabels[i]->Links().size(), 1u);
        const std::string endereco = f.LinkLabels[i]->Links()[0];
        if (e.tipo == T::FtpDownload) {
            EXPECT_EQ(endereco.rfind("https://mervan.exemplo/mudancas/", 0), 0u) << endereco;
            EXPECT_EQ(AjudaLink_ArquivoFtp(endereco), e.alvo);
        } else {
            EXPECT_EQ(endereco, e.alvo);
        }
    }
    EXPECT_EQ(f.LinkLabels[0]->Links()[0], "https://mervan.exemplo/mudancas/Update");
    EXPECT_EQ(f.LinkLabels[1]->Links()[0], "https://mervan.exemplo/mudancas/baixarArquivo?nome=SelecionaIP.rar");
    std::vector<std::string> grupos;
    for (TLabel* g : f.lblGrupos)
        grupos.push_back(g->Caption());
    EXPECT_EQ(grupos, (std::vector<std::string>{"Zebra", "Bema \r\n4000-4200 TH", "Elgin i7-i9", "Epson T20"}));
}

TEST_F(AjudaLink, SelecionaIpBaixaNaPastaDoProgramaEInformaOCaminho)
{
    servidor.Arquivo("SelecionaIP.rar", "rar do seleciona");
    Dialogo();
    Clicar("Seleciona IP");
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "SelecionaIP.rar"), "rar do seleciona");
    EXPECT_EQ(mensagens.Textos(),
              std::vector<std::string>{"Download foi concluído\r\n\"C:\\Mervan\\Programa\\SelecionaIP.rar\"!"});
    EXPECT_EQ(mensagens.Ultima().tipo, core::cmtInformation);
    EXPECT_EQ(mensagens.Ultima().largura, 500);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
}

TEST_F(AjudaLink, UpdateCopiaOsExecutaveisIniciaOInstaladorEEncerraSemOutraCaixa)
{
    servidor.Arquivo("Update.Mervan.exe", "instalador");
    servidor.Arquivo("Update.Mervan.exe.sig", "assinatura");
    for (const char* exe : {"Caldrivo.exe", "Mervan.PDV.exe", "MervanConfig.exe"})
        AtualizacaoGravar(std::string(kPasta) + exe, exe);
    Dialogo();
    Clicar("Update");
    EXPECT_EQ(Backups(), (std::vector<std::string>{"2026-03-15 09-05-07 - Caldrivo.ex_",
                                                    "2026-03-15 09-05-07 - Mervan.PDV.ex_",
                                                    "2026-03-15 09-05-07 - MervanConfig.ex_"}));
    ASSERT_EQ(iniciados.size(), 1u);
    EXPECT_EQ(iniciados[0].programa, std::string(kPasta) + "Update.Mervan.exe");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_TRUE(excecoes.empty());
}

TEST_F(AjudaLink, DownloadFtpQueFalhaMostraAsDuasCaixas)
{
    Dialogo();
    Clicar("Zebra");  // the server has no such file
    EXPECT_EQ(mensagens.Textos(), (std::vector<std::string>{"Não foi possível receber a nova versão,\r\ntente mais tarde",
                                                             "Não foi possível concluir o download!"}));
    EXPECT_EQ(mensagens.Ultima().largura, 500);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
}

TEST_F(AjudaLink, EnderecoEmBrancoAvisaQueOLinkNaoEstaDefinido)
{
    AtualizacaoConfig("AjudaLink_ElginDriver", "   ");
    Dialogo();
    Clicar("Windows Driver", "Elgin i7-i9");
    Clicar("Virtual Port");
    form->LinkLabelGeral_LinkFtpDownloadClick(form.get(), "  ", sltURL);
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>(3, "Link não definido, verifique!"));
    EXPECT_EQ(mensagens.Ultima().tipo, core::cmtInformation);
    EXPECT_EQ(mensagens.Ultima().largura, 500);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
    EXPECT_TRUE(navegador.abertos.empty());
    EXPECT_TRUE(servidor.Comandos().empty());
}

TEST_F(AjudaLink, DriverPorHttpNaPastaDoProgramaSemCaixaEFalhaVaiAoTratadorDaAplicacao)
{
    fabricante.Responder("/drivers/i9/Instalador_i9.exe", {200, "driver i9"});
    fabricante.Responder("/drivers/i9/Instalador_i9.exe.sig", {200, "assinatura"});
    AtualizacaoConfig("AjudaLink_ElginDriver", fabricante.Url("/drivers/i9/Instalador_i9.exe"));
    AtualizacaoConfig("AjudaLink_ElginUtility", fabricante.Url("/drivers/falta.exe"));
    Dialogo();
    Clicar("Windows Driver", "Elgin i7-i9");
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Instalador_i9.exe"), "driver i9");
    ASSERT_EQ(conferidos.size(), 1u);
    EXPECT_EQ(conferidos[0].arquivo, std::string(kPasta) + "Log\\Download\\Instalador_i9.exe.baixando");
    EXPECT_EQ(conferidos[0].bytesAssinatura, "assinatura");
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_TRUE(excecoes.empty());

    Clicar("Utility i9");
    EXPECT_EQ(excecoes.size(), 1u);
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "falta.exe"), "<não existe>");
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Log\\Download\\falta.exe.baixando"), "<não existe>");
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(AjudaLink, DriverSemAssinaturaValidaNaoEntraNaPastaDoPrograma)
{
    fabricante.Responder("/drivers/i9/Instalador_i9.exe", {200, "driver adulterado"});
    AtualizacaoConfig("AjudaLink_ElginDriver", fabricante.Url("/drivers/i9/Instalador_i9.exe"));
    AtualizacaoGravar(std::string(kPasta) + "Instalador_i9.exe", "driver anterior");
    servidor.Arquivo("zebra.exe", "zebra adulterado");
    servidor.Arquivo("bemasetupspooler_MP4K_32_bits.zip", "spooler adulterado");
    assinaturaValida = false;
    Dialogo();
    Clicar("Windows Driver", "Elgin i7-i9");
    Clicar("Zebra");
    Clicar("spooler32 bits");
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "Instalador_i9.exe"), "driver anterior");
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "zebra.exe"), "<não existe>");
    EXPECT_EQ(AtualizacaoLer(std::string(kPasta) + "bemasetupspooler_MP4K_32_bits.zip"), "<não existe>");
    EXPECT_EQ(conferidos.size(), 3u);
    const auto textos = mensagens.Textos();
    ASSERT_EQ(textos.size(), 5u);  // each refusal; the FTP ones also end in the handler's own box
    EXPECT_NE(textos[0].find("O driver \"Instalador_i9.exe\" não tem uma assinatura válida"), std::string::npos);
    EXPECT_NE(textos[1].find("O arquivo \"zebra.exe\" não tem uma assinatura válida"), std::string::npos);
    EXPECT_EQ(textos[2], "Não foi possível concluir o download!");
    EXPECT_EQ(QDir(QString::fromStdString(CaminhoReal(std::string(kPasta) + "Log\\Download")))
                  .entryList(QDir::Files),
              QStringList{});
    EXPECT_TRUE(excecoes.empty());
}

TEST_F(AjudaLink, PaginaDoFabricanteAbreNoNavegador)
{
    AtualizacaoConfig("AjudaLink_EpsonDriver", "https://epson.exemplo/suporte?modelo=T20&so=win");
    Dialogo();
    Clicar("Windows Driver", "Epson T20");
    EXPECT_EQ(navegador.abertos, QStringList{"https://epson.exemplo/suporte?modelo=T20&so=win"});
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(AjudaLink, AbrirMostraSobreOChamadorEOkFecha)
{
    ModalTeste::Registrar<TFrmAjudaLink>([](TFrmAjudaLink& f) {
        EXPECT_TRUE(f.pnlLinks->Showing());
        ModalTeste::Clicar(*f.btnOK);
    });
    TFrmAjudaLink::Abrir(nullptr);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"shell::TFrmAjudaLink"});
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    EXPECT_EQ(FrmAjudaLink, nullptr);
}

} // namespace
