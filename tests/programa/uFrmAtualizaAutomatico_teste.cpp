/*
 * Drives the update form against a local HTTP server. A click on the button downloads the
 * installer and its signature, checks them in the download folder, moves the installer into place,
 * starts it and ends the program; the last test covers the version file alone.
 */
#include "AtualizacaoDeTeste.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include <memory>

using namespace shell;

namespace {

// The maker's site on loopback; the installer of the program mode "7Kd" is "install7kd.exe", downloaded into
// "C:\Mervan".
class AtualizaAutomatico : public AmbienteAtualizacao {
protected:
    // The site address is configured before the form is built, because the form already shows it
    // in its labels once constructed.
    void SetUp() override
    {
        AmbienteAtualizacao::SetUp();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))));
        AtualizacaoConfig("Site_Endereco", site.Url(""));
        form.reset(new TFrmAtualizaAutomatico(nullptr));
    }
    void TearDown() override
    {
        // The form goes before the base takes the environment down; left to the fixture's
        // destructor, it would outlive it.
        form.reset();
        AmbienteAtualizacao::TearDown();
    }

    ServidorHttpFalso site;
    std::unique_ptr<TFrmAtualizaAutomatico> form;
};

TEST_F(AtualizaAutomatico, RotulosDoPrograma)
{
    EXPECT_EQ(form->Caption(), "Programa de Atualização Automácica");
    EXPECT_EQ(form->Lbl_Software->Caption(), "Caldrivo");
    EXPECT_EQ(form->Lbl_Arq->Caption(), "install7kd");
    EXPECT_EQ(form->Lbl_Destino->Caption(), "C:\\Mervan");
    EXPECT_EQ(form->Lbl_URL->Caption(), site.Url("/download"));
}

TEST_F(AtualizaAutomatico, AtualizarBaixaConfereIniciaEEncerra)
{
    site.Responder("/download/install7kd.exe", {200, "instalador"});
    site.Responder("/download/install7kd.exe.sig", {200, "assinatura"});
    form->btnAtualizarClick(form->btnAtualizar);
    ASSERT_EQ(conferidos.size(), 1u);
    // Checked while it waits outside its place, run from its place.
    EXPECT_EQ(conferidos[0].arquivo, "C:\\Mervan\\Log\\Download\\install7kd.exe.baixando");
    EXPECT_EQ(AtualizacaoLer("C:\\Mervan\\install7kd.exe"), "instalador");
    EXPECT_EQ(AtualizacaoLer("C:\\Mervan\\Log\\Download\\install7kd.exe.baixando.sig"), "<não existe>");
    EXPECT_EQ(conferidos[0].bytesArquivo, "instalador");
    EXPECT_EQ(conferidos[0].bytesAssinatura, "assinatura");
    ASSERT_EQ(iniciados.size(), 1u);
    EXPECT_EQ(iniciados[0].programa, "C:\\Mervan\\install7kd.exe");
    EXPECT_EQ(iniciados[0].pasta, "C:\\Mervan");
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{"Download Concluído."});
    EXPECT_TRUE(Application->Terminated());
}

// The site serves no ".sig" here and the check refuses, so the installer is deleted from both
// places and named in an error box.
TEST_F(AtualizaAutomatico, AssinaturaQueNaoConfereApagaENaoIniciaNemEncerra)
{
    site.Responder("/download/install7kd.exe", {200, "instalador trocado"});
    assinaturaValida = false;
    form->btnAtualizarClick(form->btnAtualizar);
    EXPECT_TRUE(iniciados.empty());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(AtualizacaoLer("C:\\Mervan\\install7kd.exe"), "<não existe>");
    EXPECT_EQ(AtualizacaoLer("C:\\Mervan\\install7kd.exe.sig"), "<não existe>");
    EXPECT_EQ(AtualizacaoLer("C:\\Mervan\\Log\\Download\\install7kd.exe.baixando"), "<não existe>");
    EXPECT_NE(mensagens.Ultima().texto.find("\"install7kd.exe\""), std::string::npos);
    ASSERT_FALSE(mensagens.Caixas().empty());
    EXPECT_EQ(mensagens.Ultima().tipo, core::cmtError);
    EXPECT_NE(mensagens.Ultima().texto.find("não tem uma assinatura válida"), std::string::npos);
}

// No answer is registered on the site, so the download fails before the check. Unlike the FTP
// download, this one shows no box.
TEST_F(AtualizaAutomatico, DownloadQueFalhaNaoMostraNemIniciaNada)
{
    form->btnAtualizarClick(form->btnAtualizar);  // 404
    EXPECT_TRUE(mensagens.Caixas().empty());
    EXPECT_TRUE(conferidos.empty());
    EXPECT_TRUE(iniciados.empty());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(AtualizaAutomatico, ArquivoDeVersao)
{
    // Written with a trailing separator on the folder and read back without one: both forms must
    // reach the same file.
    form->GravaArqVersao("C:\\Mervan\\", "versao.txt", "4.2.0.17");
    EXPECT_EQ(AtualizacaoLer("C:\\Mervan\\versao.txt"), "4.2.0.17");
    EXPECT_EQ(form->LerArqVersao("C:\\Mervan", "versao.txt"), "4.2.0.17");
    QFile f(QString::fromStdString(CaminhoReal("C:\\Mervan\\linhas.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\r\n   \r\n4.3.0.1\r\n5\r\n");
    f.close();
    // The first line with text is the version: the empty line and the one of blanks are skipped,
    // the line end is dropped and the "5" after it is ignored.
    EXPECT_EQ(form->LerArqVersao("C:\\Mervan", "linhas.txt"), "4.3.0.1");
    // A missing file reads as an empty version, not as an error.
    EXPECT_EQ(form->LerArqVersao("C:\\Mervan", "falta.txt"), "");
}

} // namespace
