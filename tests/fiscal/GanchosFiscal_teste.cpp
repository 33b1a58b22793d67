#include "fiscal/GanchosFiscal.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/RelatoriosDeTeste.h"
#include "core/bibliotecaRelatorios.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "nfe/uNFeIntegPedido.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace fiscal;

namespace {

// The core's text printing with this subsystem's hooks in place (the test main puts the hooks back at the end).
class ImpTextoFiscal : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        RelatoriosDeTeste::SetUp();
        Ganchos_Ligar();
    }
    void TearDown() override
    {
        delete fiscal::FBibliotecaImpressoraTexto;
        RelatoriosDeTeste::TearDown();
    }
};

TEST_F(ImpTextoFiscal, TelefoneDeSuporteDaTraducaoEODaEstacao)
{
    ASSERT_TRUE(core::ErroTraduz_TelefoneSuporte);
    EXPECT_EQ(core::ErroTraduz_TelefoneSuporte(), SoftwareHouse_Telefone());
}

TEST_F(ImpTextoFiscal, ResponsavelTecnicoDaNFePelaEstacao)
{
    const nfe::TNFeIntegGanchos& g = nfe::vNFeIntegGanchos;
    ASSERT_TRUE(g.SoftwareHouse_Cnpj && g.SoftwareHouse_Telefone && g.SoftwareHouse_RespTecContato &&
                g.SoftwareHouse_Email && g.PafEcf_Md5);
    // Unset: empty, the telephone's default.
    EXPECT_EQ(g.SoftwareHouse_Cnpj(), "");
    EXPECT_EQ(g.SoftwareHouse_RespTecContato(), "");
    EXPECT_EQ(g.SoftwareHouse_Email(), "");
    EXPECT_EQ(g.SoftwareHouse_Telefone(), "(00) 0000-0000");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString("SoftwareHouse_Cnpj", "07.526.557/0001-00");
    reg.WriteString("SoftwareHouse_RespTecContato", "SUPORTE");
    reg.WriteString("SoftwareHouse_Email", "suporte@casa.com.br");
    reg.WriteString("SoftwareHouse_Telefone", "(11) 4004-0000");
    reg.CloseKey();
    EXPECT_EQ(g.SoftwareHouse_Cnpj(), "07.526.557/0001-00");
    EXPECT_EQ(g.SoftwareHouse_RespTecContato(), "SUPORTE");
    EXPECT_EQ(g.SoftwareHouse_Email(), "suporte@casa.com.br");
    EXPECT_EQ(g.SoftwareHouse_Telefone(), "(11) 4004-0000");
    const std::string md5 = ECF_ArqListaMD5_MD5;
    ECF_ArqListaMD5_MD5 = "0123456789ABCDEF0123456789ABCDEF";
    EXPECT_EQ(g.PafEcf_Md5(), "0123456789ABCDEF0123456789ABCDEF");
    ECF_ArqListaMD5_MD5 = md5;
}

TEST_F(ImpTextoFiscal, ImprimirDuasCopiasNaPortaComecaASegundaNaLinhaSeguinte)
{
    core::ImpTexto_Imprimir("Linha 1\r\nLinha 2", false, 2);
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "Linha 1\r\nLinha 2\r\nLinha 1\r\nLinha 2\r\n");
    ASSERT_NE(fiscal::FBibliotecaImpressoraTexto, nullptr);
    EXPECT_EQ(fiscal::FBibliotecaImpressoraTexto->Caption(), "Pré-visualizar impressão");

    core::ImpTexto_Imprimir("nada", false, 0);
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "");
}

TEST_F(ImpTextoFiscal, ImprimirComPreviaMostraOMemoESeuBotaoImprime)
{
    bool vista = false;
    ModalTeste::Registrar<fiscal::TFBibliotecaImpressoraTexto>([&](fiscal::TFBibliotecaImpressoraTexto& f) {
        vista = true;
        EXPECT_EQ(f.Caption(), "Pré-visualizar impressão");
        EXPECT_EQ(f.MemoTexto->Lines().Text(), "Extrato\r\n");
        EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "<ausente>");
        ModalTeste::Clicar(*f.btnImprimirExtrato);
    });
    core::ImpTexto_Imprimir("Extrato", true, 1);
    EXPECT_TRUE(vista);
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "Extrato\r\n");
}

TEST_F(ImpTextoFiscal, PerfilVQXGravaDiretoNaPorta)
{
    Perfil("VQX");
    estado::estacao.vCfg_Porta_ImpressoraLocal = "C:\\Mervan\\termica.prn";
    core::ImpTexto_Imprimir("Ação", false, 2);
    EXPECT_EQ(Ler("C:\\Mervan\\termica.prn"), "A\xE7\xE3o\r\nA\xE7\xE3o");
    EXPECT_EQ(fiscal::FBibliotecaImpressoraTexto, nullptr);  // the host is not needed
}

TEST_F(ImpTextoFiscal, PerfisDoDriverImprimemPelaPaginaDoRelatorio)
{
    const std::string pasta = Temporaria() + "/impressora";
    QR_ImpressaoDesviar(pasta);
    struct Caso { const char *perfil, *empresa; } casos[] = {{"QOX", "Outra"}, {"", "YAVRIN Comércio"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        Perfil(c.perfil);
        estado::empresa.vEmpresa = c.empresa;
        core::ImpTexto_Imprimir("Recibo " + std::to_string(++n), false, 1);
        EXPECT_EQ(fiscal::FBibliotecaImpressoraTexto->QuickRep1->Documento().TextoDaPagina(0),
                  "Recibo " + std::to_string(n) + "\r\n");
        EXPECT_EQ(QDir(QString::fromStdString(pasta)).entryList({"*.pdf"}, QDir::Files).size(), n);
    }
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "<ausente>");

    Perfil("QWK");
    bool vista = false;
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& f) {
        vista = true;
        EXPECT_EQ(f.WindowState(), wsMaximized);
        EXPECT_EQ(f.Documento().TextoDaPagina(0), "Vale\r\n");
        f.btnFechar->Click();
    });
    core::ImpTexto_Imprimir("Vale", true, 1);
    EXPECT_TRUE(vista);
}

} // namespace
