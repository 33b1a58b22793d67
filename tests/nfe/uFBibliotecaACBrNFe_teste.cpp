// Before any Qt header: the toolkit's "emit" keyword would swallow the document's issuer group.
#include "plataforma/dfe/NotasDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace nfe;

constexpr const char* cSenha = "senha-do-certificado-a1";
constexpr const char* cCsc = "CSC-SEGREDO-0123456789";

void Configurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
    reg.CloseKey();
}

std::string Hex(const std::string& bytes)
{
    std::string hex;
    for (unsigned char c : bytes) {
        hex += "0123456789ABCDEF"[c >> 4];
        hex += "0123456789ABCDEF"[c & 15];
    }
    return hex;
}

// Every file under the folder whose name ends in ".pfx".
std::vector<std::string> Pfx(const std::string& pasta)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(pasta, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".pfx")
            r.push_back(it->path().string());
    return r;
}

TEST(NFe_TempoMs, SegundosOuMilissegundos)
{
    const struct { int valor, ms; } casos[] = {{5, 5000}, {5000, 5000}, {999, 999000}, {1000, 1000}, {0, 0}, {-3, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(NFe_TempoMs(c.valor), c.ms);
    }
    EXPECT_EQ(NFe_Tentativas(0), 5);
    EXPECT_EQ(NFe_Tentativas(-1), 5);
    EXPECT_EQ(NFe_Tentativas(3), 3);
}

TEST(NFeMensagens, LogDoProgramaDeAcompanhamento)
{
    std::vector<std::string> linhas;
    NFeMensagens_Definir(NFeMensagens_Log([&](const std::string& tipo, const std::string& texto) {
        linhas.push_back(tipo + ": " + texto);
    }));
    NFeMensagens().Informacao(nullptr, "Essa loja não possui certificado!!", core::cCaixaPadrao);
    EXPECT_FALSE(NFeMensagens().Confirmacao(nullptr, "Quer o cupom impresso?", core::cCaixaPequena));
    NFeMensagens().Aguarde("");
    EXPECT_EQ(linhas, (std::vector<std::string>{"Informação: Essa loja não possui certificado!!",
                                                 "Confirmação: Quer o cupom impresso?"}));
}

// Store 01 with its A1 certificate in LOJA01 (its CNPJ kept formatted), store 02 without one; the station's
// NF-e settings; a tax authority on loopback for every service.
class HostNFe : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400);
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', "
                         "'12.345.678/0001-95', 'SP', x'" + Hex(certificado->Bytes()) + "')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF) values ('02', '11222333000181', 'RJ')");
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_CNPJ[2] = "11222333000181";
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_UF[2] = "RJ";
        shell::vLojaPar_NFeCert_Senha[1] = cSenha;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = cCsc;
        shell::vCfg_NFeGeral_FormaEmis = 0;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        shell::vCfg_NFeWebServ_Aguardar = 2;
        shell::vCfg_NFeWebServ_Tentativas = 0;
        shell::vCfg_NFeWebServ_Intervalo = 1500;
        shell::vCfg_NFeGeral_PathSalvar = Temporaria() + "/xml";
        shell::vCfg_ProxyHost.clear();
        Configurar("Web_CertificadosCA", autoridade.Certificado());
        const char* fontes = std::getenv("MERVAN_SOURCE_DIR");
        Configurar("NFeGeral_PathSchemas", std::string(fontes ? fontes : ".") + "/tests/fakes/esquemas/nfe-4.00");
        for (const char* s : {dfe::cServicoStatus, dfe::cServicoAutorizacao, dfe::cServicoRetAutorizacao,
                              dfe::cServicoConsultaProtocolo})
            Configurar(std::string("NFeWebServ_") + s, autoridade.Url(std::string("/ws/") + s));
        Configurar("NFeWebServ_65_QRCode", "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
        Configurar("NFeWebServ_65_URLChave", "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
        host.reset(NovoForm<TFBibliotecaACBrNFe>(nullptr));
        FBibliotecaACBrNFe = host.get();
    }
    void TearDown() override
    {
        holder.reset();
        host.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // The certificate's expiry as the component reads it.
    TDateTime Vencimento()
    {
        TACBrNFe c;
        c.Configuracoes.Certificados.DadosPFX = certificado->Bytes();
        c.Configuracoes.Certificados.Senha = cSenha;
        return c.CertificadoVencimento();
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<TFBibliotecaACBrNFe> host;
    std::unique_ptr<TAcbr_NFe> holder;
};

TEST_F(HostNFe, LerConfiguracaoDaLojaSemArquivoDoCertificado)
{
    TACBrNFe c;
    ASSERT_TRUE(host->LerConfiguracao(c, "01", true, false, true, 3));
    const auto& cfg = c.Configuracoes;
    EXPECT_EQ(cfg.Certificados.DadosPFX, certificado->Bytes());
    EXPECT_EQ(cfg.Certificados.Senha, cSenha);
    EXPECT_FALSE(vCertNumSerie.empty());
    EXPECT_EQ(cfg.WebServices.UF, "SP");
    EXPECT_EQ(cfg.WebServices.Ambiente, dfe::taHomologacao);  // value 1 is code "2"
    EXPECT_EQ(cfg.Geral.FormaEmissao, dfe::teNormal);
    EXPECT_EQ(cfg.Geral.VersaoDF, "4.00");
    EXPECT_EQ(cfg.WebServices.TimeOut, 15000);
    EXPECT_EQ(cfg.WebServices.AguardarConsultaRet, 2000);
    EXPECT_EQ(cfg.WebServices.Tentativas, 5);
    EXPECT_EQ(cfg.WebServices.IntervaloTentativas, 1500);
    EXPECT_EQ(cfg.WebServices.SSLType, dfe::tlsTLSv1_2);
    EXPECT_EQ(cfg.WebServices.Enderecos.at("NFeAutorizacao4"), autoridade.Url("/ws/NFeAutorizacao4"));
    // The key container never lies on disk.
    EXPECT_EQ(Pfx(Raiz()), std::vector<std::string>{});
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(HostNFe, LojaSemCertificado)
{
    EXPECT_FALSE(host->Loja01_CertificadoConferir(nullptr, "02", true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Essa loja não possui certificado!!");
    EXPECT_TRUE(host->Loja01_CertificadoConferir(nullptr, "01", true));
}

TEST_F(HostNFe, VencimentoDoCertificado)
{
    const TDateTime venc = Vencimento();
    ASSERT_GT(venc, 0);
    const std::string hora = core::Sql_DataHoraTexto(venc).substr(11);
    const struct { TDateTime agora; bool valido; std::string aviso; } casos[] = {
        {venc - 21, true, ""},
        {venc - 20, true, "Certificado vencerá no dia '" + core::Data_Texto(venc) + "',\r\nProvidencie um novo certificado."},
        {venc - 1.0 / 86400, true, "Certificado vencerá hoje as '" + hora + "',\r\nProvidencie um novo certificado."},
        {venc, false, "O certificado venceu hoje as '" + hora + "',\r\n\r\nentre em contato com seu contador para renovar!"},
        {venc + 1, false, "O certificado venceu dia '" + core::Data_Texto(venc) + "',\r\n\r\nentre em contato com seu contador para renovar!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        if (core::Data_SoData(c.agora) != core::Data_SoData(venc) && c.aviso.find("hoje") != std::string::npos)
            continue;  // an expiry just after midnight has no earlier moment on its day
        relogio.Avancar(c.agora - relogio.Agora());
        vCertAvisoContador = 0;
        GravadorMensagens g;
        TFBibliotecaACBrNFe outro(nullptr);
        TACBrNFe comp;
        EXPECT_EQ(outro.LerConfiguracao(comp, "01", true, false, true, 3), c.valido);
        EXPECT_EQ(outro.vCertVencido, !c.valido);
        ASSERT_EQ(g.Caixas().size(), c.aviso.empty() ? 0u : 1u);
        if (!c.aviso.empty()) {
            EXPECT_EQ(g.Caixas()[0].texto, c.aviso);
        }
        // Warned once per instance.
        EXPECT_EQ(outro.LerConfiguracao(comp, "01", true, false, true, 3), c.valido);
        EXPECT_EQ(g.Caixas().size(), c.aviso.empty() ? 0u : c.valido ? 1u : 2u);
    }
}

TEST_F(HostNFe, CnpjDoCertificadoPelaRaiz)
{
    EXPECT_TRUE(host->ValidaCnpj(nullptr, "12.345.678/0001-95", "12345678000276", false));
    EXPECT_FALSE(host->ValidaCnpj(nullptr, "11222333000181", " 12345678000195 ", false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // shown whatever the flag says
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "O \"CNPJ: 12.345.678/0001-95\" do certificado não confere com o da loja, \r\nverifique os dados!");
}

TEST_F(HostNFe, NF_IniPreparaANFCe)
{
    holder = std::make_unique<TAcbr_NFe>(nullptr);
    host->vNumNota = "123";
    host->vXml = "<NFe/>";
    host->vXmlCStat = 539;
    ASSERT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                             holder->fDanfeNFCeForte, "01", docNFCe, true, true));
    const auto& g = holder->fACBrNFe->Configuracoes.Geral;
    EXPECT_EQ(g.ModeloDF, dfe::moNFCe);
    EXPECT_EQ(g.IdCSC, "000001");
    EXPECT_EQ(g.CSC, cCsc);
    EXPECT_EQ(g.VersaoQRCode, "2.00");
    EXPECT_EQ(holder->fACBrNFe->DANFE, holder->fDANFe);
    EXPECT_EQ(holder->fDANFe->TipoDANFE, dfe::tiNFCe);
    EXPECT_EQ(holder->fDanfeNFCe->ACBrNFe, holder->fACBrNFe);
    EXPECT_EQ(holder->fDanfeNFCe->PosPrinter, holder->fPrinter);
    EXPECT_FALSE(holder->fDanfeNFCe->MostraPreview);
    EXPECT_EQ(host->vNumNota, "");
    EXPECT_EQ(host->vXml, "");

    // The configuration's result: a store without certificate prepares nothing usable.
    EXPECT_FALSE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                              holder->fDanfeNFCeForte, "02", docNFe, true, false));
    EXPECT_EQ(holder->fACBrNFe->Configuracoes.Geral.ModeloDF, dfe::moNFe);
}

TEST_F(HostNFe, NF_IniLimparSoLimpa)
{
    holder = std::make_unique<TAcbr_NFe>(nullptr);
    holder->fACBrNFe->NotasFiscais.Add();
    holder->fACBrNFe->Configuracoes.Geral.ModeloDF = dfe::moNFCe;
    host->vChaveNFe = "35261212345678000195650020000008151000000000";
    EXPECT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                             holder->fDanfeNFCeForte, "02", docLimpar, false, false));
    EXPECT_EQ(holder->fACBrNFe->NotasFiscais.Count(), 0);
    EXPECT_EQ(holder->fACBrNFe->Configuracoes.Geral.ModeloDF, dfe::moNFCe);
    EXPECT_EQ(host->vChaveNFe, "");
}

TEST_F(HostNFe, DanfeDaNFCeSemImpressoraDeCupom)
{
    TAcbr_NFe h(nullptr);
    shell::vCfg_NFePrint_Drive = 0;
    h.DanfeToA4(docNFCe);
    EXPECT_EQ(h.fACBrNFe->DANFE, h.fDanfeNFCeA4);
    shell::vCfg_NFePrint_Drive = 2;
    h.DanfeToA4(docNFCe);
    EXPECT_EQ(h.fACBrNFe->DANFE, h.fDanfeNFCeForte);
    h.DanfeToA4(docNFe);
    EXPECT_EQ(h.fACBrNFe->DANFE, h.fDANFe);
}

} // namespace
