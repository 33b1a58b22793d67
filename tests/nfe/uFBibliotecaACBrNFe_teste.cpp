#include "nfe/uFBibliotecaACBrNFe.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace nfe;

constexpr const char* cSenha = "senha-do-certificado-a1";
constexpr const char* cCsc = "CSC-SEGREDO-0123456789";

// A station setting in the registry stand-in.
void Configurar(const std::string& nome, const std::string& valor) { CadastroEstadual_Configurar(nome, valor); }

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
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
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
        for (const auto& [servico, caminho] :
             {std::pair{dfe::cServicoStatus, AutoridadeFiscalFalsa::cStatus},
              std::pair{dfe::cServicoAutorizacao, AutoridadeFiscalFalsa::cAutorizacao},
              std::pair{dfe::cServicoRetAutorizacao, AutoridadeFiscalFalsa::cRetAutorizacao},
              std::pair{dfe::cServicoConsultaProtocolo, AutoridadeFiscalFalsa::cConsulta}})
            Configurar(std::string("NFeWebServ_") + servico, autoridade.Url(caminho));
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
    EXPECT_EQ(cfg.WebServices.Enderecos.at("NFeAutorizacao4"), autoridade.Url(AutoridadeFiscalFalsa::cAutorizacao));
    EXPECT_EQ(cfg.WebServices.Enderecos.at("65/QRCode"), "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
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

// An NFC-e of the saved order 0000000123 of store 01, sent as the closing screens send it: prepared, built,
// signed and stored, then sent; the printing seam records what was printed.
class EnvioNFCe : public HostNFe {
protected:
    void SetUp() override
    {
        HostNFe::SetUp();
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0000000123', 'V', '01')");
        // The DANFCe reaches the receipt printer: the store and whether it carries the authorisation protocol.
        vNFeImpressoraCupom.Imprimir = [this](TForm*, const std::string& loja, const std::vector<std::string>& linhas) {
            bool protocolo = false;
            for (const std::string& l : linhas)
                protocolo = protocolo || l.find("Protocolo de autorização: 135260000000042") != std::string::npos;
            impressos.push_back(loja + "|" + (protocolo ? "autorizada" : "sem protocolo"));
        };
        auto& con = shell::DMMaster->IBServer;
        core::Sql_TransacaoCriar(con, transacao);
        core::Sql_QueryCriar(con, query, transacao.get());
        holder = std::make_unique<TAcbr_NFe>(nullptr);
    }
    void TearDown() override
    {
        query.reset();
        transacao.reset();
        HostNFe::TearDown();
    }

    // Prepared, built and stored signed; the order's fiscal state committed before the send.
    void Preparar(dfe::TpcnTipoEmissao tpEmis = dfe::teNormal)
    {
        ASSERT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                 holder->fDanfeNFCeForte, "01", docNFCe, true, true));
        dfe::TNFe n = NotaDeTeste_NFCe(3);
        n.total.ICMSTot.vBC = Currency::DeDouble(12.5);
        n.total.ICMSTot.vICMS = Currency::DeDouble(2.25);
        n.ide.tpEmis = tpEmis;
        if (tpEmis != dfe::teNormal) {
            n.ide.dhCont = n.ide.dhEmi;
            n.ide.xJust = "Sem acesso a internet no caixa";
        }
        holder->fACBrNFe->NotasFiscais.Add().NFe = n;
        ASSERT_TRUE(host->Xml_DbPedidoAtualizar(*holder->fACBrNFe, *query, *transacao, "0000000123", "5405", 1, tpXml,
                                                false));
        ASSERT_EQ(Ler("select iif(n.XML is null, 0, 1), iif(n.XMLDEST is null, 0, 1), p.PEDIDOIMP from NOTA01 n "
                      "join PEDI01 p on p.PEDIDO = n.PEDIDO"),
                  "1|0|65");
    }
    bool Enviar(bool sincrono = true)
    {
        const bool r = host->Enviar(nullptr, *holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                    holder->fDanfeNFCeForte, *query, *transacao, "0000000123", "01", 1, "1", true,
                                    sincrono, false, true, NFePrintSimplificado);
        if (transacao->Active())
            transacao->Commit();
        return r;
    }
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }
    std::vector<std::string> Status()
    {
        return Banco_Linhas(mestre->Arquivo(), "select IDSTATUS, MODELO, NUMERO, CODUSR from NOTA01_STATUS order by IDSTATUS");
    }

    std::unique_ptr<TIBCTransaction> transacao;
    std::unique_ptr<TIBCQuery> query;
    std::vector<std::string> impressos;
};

TEST_F(EnvioNFCe, AutorizadaGuardaOXmlDoDestinatarioEOsTotaisDoPedido)
{
    autoridade.ResponderAutorizacao(100);
    Preparar();
    const std::string assinado = holder->fACBrNFe->NotasFiscais[0].XMLAssinado;
    const std::string chave = host->vChaveNFe;
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_TRUE(Enviar());
    EXPECT_EQ(Ler("select NUMERO, MODELO, CHAVE, HORA, XMLSTATUS, CFOP, cast(ICMS as varchar(20)), "
                  "cast(BASEICMS as varchar(20)) from NOTA01"),
              "000815|65|" + chave + "|10:01:02|100 - Autorizado o uso da NF-e|5405|2.2500|12.5000");
    EXPECT_EQ(Ler("select PEDIDOIMP, NFE_CHAVE, cast(VL_ICMS as varchar(20)) from PEDI01"), "65|" + chave + "|2.2500");
    // The signed bytes as they went, and the recipient's document with its protocol.
    EXPECT_EQ(Ler("select XML from NOTA01"), assinado);
    const std::string dest = Ler("select XMLDEST from NOTA01");
    EXPECT_NE(dest.find("<nfeProc"), std::string::npos);
    EXPECT_NE(dest.find("<cStat>100</cStat>"), std::string::npos);
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(Ler("select XML from NOTA01"), motivo)) << motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(dest, motivo)) << motivo;
    EXPECT_EQ(Status(), std::vector<std::string>{});
    EXPECT_EQ(impressos, std::vector<std::string>{"01|autorizada"});
    for (const auto& p : autoridade.Pedidos()) {
        EXPECT_EQ(p.corpo.find(cCsc), std::string::npos);
        EXPECT_EQ(p.corpo.find(cSenha), std::string::npos);
    }
    EXPECT_EQ(Pfx(Raiz()), std::vector<std::string>{});
}

TEST_F(EnvioNFCe, CadaTipoDeXmlSoTocaASuaColuna)
{
    Preparar();
    mestre->Escrever("update NOTA01 set XML = 'antes', XMLDEST = 'antes-dest', XMLSTATUS = 'antes'");
    auto& c = *holder->fACBrNFe;
    const struct { TNFeTipoXml tipo; bool previa; const char* linha; } casos[] = {
        {tpXml, true, "antes|antes-dest|antes"},            // a preview writes nothing
        {tpXmlDest, false, "antes|antes-dest|<null>"},      // no protocol yet: nothing for XmlDest
        {tpXml, false, "assinado|antes-dest|<null>"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.linha);
        // The caller's transaction already running: joined, and the work is saved with it before any send.
        ASSERT_TRUE(core::Sql_TransacaoIniciar(*transacao));
        ASSERT_TRUE(host->Xml_DbPedidoAtualizar(c, *query, *transacao, "0000000123", "", 1, k.tipo, k.previa));
        EXPECT_TRUE(transacao->Active());  // committed with retention
        auto linha = Banco_Linhas(mestre->Arquivo(), "select XML, XMLDEST, XMLSTATUS from NOTA01");
        ASSERT_EQ(linha.size(), 1u);
        EXPECT_EQ(core::SubstituiTexto(linha[0], c.NotasFiscais[0].XMLAssinado, "assinado"), k.linha);
        if (transacao->Active())
            transacao->Commit();
    }
    EXPECT_EQ(Ler("select CFOP from NOTA01"), "5405");  // kept when none is given
}

TEST_F(EnvioNFCe, LoteAssincronoComRecibo)
{
    autoridade.ResponderAutorizacao(100, 1);
    Preparar();
    EXPECT_TRUE(Enviar(false));
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), "100 - Autorizado o uso da NF-e|1");
}

TEST_F(EnvioNFCe, RejeicoesDoLote)
{
    const struct { int cStat; int consulta; bool enviada; std::string status; std::vector<std::string> linhas; } casos[] = {
        // Rejected: no recipient's XML, the answer in both status places, nothing printed.
        {539, 217, false, ("539 - " + AutoridadeFiscalFalsa::Motivo(539)).substr(0, 120), {"539|65|000815|5"}},
        // Sent before, its answer lost: the query finds it authorised.
        {204, 100, true, "100 - Autorizado o uso da NF-e", {"204|65|000815|5"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from NOTA01_STATUS");
        impressos.clear();
        autoridade.ResponderAutorizacao(c.cStat);
        autoridade.ResponderConsulta(c.consulta);
        Preparar();
        EXPECT_EQ(Enviar(), c.enviada);
        EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), c.status + "|" + (c.enviada ? "1" : "0"));
        EXPECT_EQ(Status(), c.linhas);
        EXPECT_EQ(impressos.size(), c.enviada ? 1u : 0u);
    }
    EXPECT_EQ(Ler("select DESCRICAO from NOTA01_STATUS where IDSTATUS = 204"), AutoridadeFiscalFalsa::Motivo(204));
}

TEST_F(EnvioNFCe, ConexaoCaiuEAConsultaAchaAutorizadaForaDePrazo)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.ResponderConsulta(150);
    Preparar();
    EXPECT_TRUE(Enviar());
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"),
              "150 - Autorizado o uso da NF-e, autorizacao fora de prazo|1");
    // The exception's text first, then the late authorisation, which is no 100.
    const auto linhas = Banco_Linhas(mestre->Arquivo(), "select IDSTATUS, DESCRICAO from NOTA01_STATUS order by IDSTATUS");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].rfind("-1|", 0), 0u) << linhas[0];
    EXPECT_GT(linhas[0].size(), 3u);
    EXPECT_EQ(linhas[1], "150|" + AutoridadeFiscalFalsa::Motivo(150));
    EXPECT_EQ(impressos, std::vector<std::string>{"01|autorizada"});
}

TEST_F(EnvioNFCe, SemAutoridadeOPedidoFicaPendente)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    Preparar();
    // The query that cannot reach the authority counts as resolved; the resend takes the document up.
    EXPECT_TRUE(Enviar());
    EXPECT_EQ(Ler("select iif(XML is null, 0, 1), iif(XMLDEST is null, 0, 1) from NOTA01"), "1|0");
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDSTATUS from NOTA01_STATUS"), std::vector<std::string>{"-1"});
}

TEST_F(EnvioNFCe, ConsultaContaAutorizadosSoOsCodigosFinais)
{
    autoridade.ResponderAutorizacao(100);
    Preparar();
    ASSERT_TRUE(Enviar());
    const std::string assinado = Ler("select XML from NOTA01");
    const std::string autorizado = Ler("select XMLDEST from NOTA01");
    const struct { int cStat; bool autorizado; const char* status; } casos[] = {
        // Cancelled: the status of the query; the authorised XML stays as it is.
        {101, true, "101 - Cancelamento de NF-e homologado"},
        {100, true, "100 - Autorizado o uso da NF-e"},
        {150, true, "150 - Autorizado o uso da NF-e, autorizacao fora de prazo"},
        {217, false, "anterior"},
        {999, false, "anterior"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        if (c.cStat != 101)
            mestre->Escrever("update NOTA01 set XMLDEST = null, XMLSTATUS = 'anterior'");
        autoridade.ResponderConsulta(c.cStat);
        TACBrNFe comp;
        ASSERT_TRUE(host->LerConfiguracao(comp, "01", false, false, true, 3));
        EXPECT_EQ(host->NF_CancelaResolver(nullptr, comp, *query, "0000000123", "000815", "", assinado, false, false),
                  c.autorizado);
        EXPECT_EQ(host->vNF_Consulta_Autorizado, c.autorizado);
        if (transacao->Active())
            transacao->Commit();
        EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), c.status);
        const std::string dest = Ler("select coalesce(XMLDEST, '') from NOTA01");
        if (c.cStat == 101)
            EXPECT_EQ(dest, autorizado);
        else if (c.autorizado)
            EXPECT_NE(dest.find("<cStat>" + std::to_string(c.cStat) + "</cStat>"), std::string::npos);
        else
            EXPECT_EQ(dest, "");
    }
}

TEST_F(EnvioNFCe, StatusDoServicoVoltaDaContingencia)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cStatus);
    EXPECT_FALSE(host->StatusServico("01", true));
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 1);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    TACBrNFe c;
    ASSERT_TRUE(host->LerConfiguracao(c, "01", false, false, true, 3));
    EXPECT_EQ(c.Configuracoes.Geral.FormaEmissao, dfe::teContingencia);
    autoridade.ResponderStatus(107);
    EXPECT_TRUE(host->StatusServico("01", true));
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 0);
}


// ---------------------------------------------------------------- contingency

TEST(NF_CfopContingencia, AreaDepoisCodigoDoImposto)
{
    const struct { const char *area, *cst, *destino, *cfop; } casos[] = {
        {"999", "060", "SP", "5202"}, {"999", "060", "RJ", "6202"}, {"998", "0102", "SP", "5910"},
        {"997", "", "RJ", "6915"},    {"996", "", "SP", "5917"},    {"001", "0500", "SP", "5405"},
        {"001", "0500", "RJ", "6404"}, {"001", "0101", "SP", "5102"}, {"001", "0102", "RJ", "6102"},
        {"001", "060", "SP", "5405"}, {"001", "060", "RJ", "6102"}, {"001", "000", "SP", "5102"},
        {"", "", "RJ", "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + "/" + c.cst + "/" + c.destino);
        EXPECT_EQ(NF_CfopContingencia(c.area, c.cst, "SP", c.destino), c.cfop);
    }
}

// The NFC-e of order 0000000123 stored signed and never authorised, on the business date of its emission, with
// the store's other documents as rows of their own.
class Contingencia : public EnvioNFCe {
protected:
    void SetUp() override
    {
        EnvioNFCe::SetUp();
        estado::sessao.vDataHoje = EncodeDate(2026, 12, 17);
        // Ten minutes after the emission.
        relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 11, 2) - relogio.Agora());
    }
    // A row of order and document with the fields of a case; the XML is a token.
    void Linha(const std::string& pedido, const std::string& modelo, TDateTime data, const std::string& loja = "01",
               const std::string& caixa = "", const std::string& status = "", bool cancelada = false,
               bool autorizada = false)
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, DESC2) values ('" + pedido + "', 'V', '" +
                         loja + "', '" + modelo + "', " + (caixa.empty() ? "null" : "'" + caixa + "'") + ")");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, XML, XMLDEST, XMLSTATUS, MOTIVO) values ('" +
                         pedido + "', '" + pedido.substr(4) + "', '" + modelo + "', '" +
                         core::Sql_DataHoraTexto(data).substr(0, 10) + "', '<NFe/>', " +
                         (autorizada ? "'<nfeProc/>'" : "null") + ", " +
                         (status.empty() ? "null" : "'" + status + "'") + ", " + (cancelada ? "'CANCELADA'" : "null") +
                         ")");
    }
    std::vector<std::string> Pendentes(int caixa = -1)
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        std::vector<std::string> r;
        if (!host->NF_ContigenciaExiste(q, true, caixa))
            return r;
        for (; !q.Eof(); q.Next())
            r.push_back(q.FieldByName("pedido").AsString());
        return r;
    }
    bool Reenviar()
    {
        return host->NF_ContigenciaEnviar(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter,
                                          holder->fDanfeNFCe, holder->fDanfeNFCeForte, shell::DMMaster->IBServer, "01",
                                          false, true);
    }
    std::vector<std::string> Caminhos()
    {
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            r.push_back(p.caminho);
        return r;
    }
    std::string Esquemas() { return Temporaria(); }
};

TEST_F(Contingencia, PendentesDaLojaPorJanelaSituacaoEModelo)
{
    const TDateTime hoje = estado::sessao.vDataHoje;
    Linha("0000000201", "65", hoje - 15);
    Linha("0000000202", "65", hoje - 16);                        // out of the window
    Linha("0000000203", "55", hoje, "01", "", "302 - Uso Denegado");  // denied: never resent
    Linha("0000000204", "65", hoje, "01", "", "", true);         // cancelled
    Linha("0000000205", "65", hoje, "01", "", "", false, true);  // authorised
    Linha("0000000206", "65", hoje, "02");                       // another store
    Linha("0000000207", "55", hoje, "01", "", "539 - Rejeicao");
    Linha("0000000208", "65", hoje, "01", "2");
    Linha("0000000209", "65", hoje, "01", "3");
    Linha("0000000210", "59", hoje);                             // not a model of this layer
    EXPECT_EQ(Pendentes(), (std::vector<std::string>{"0000000201", "0000000207", "0000000208", "0000000209"}));
    EXPECT_EQ(host->vNF_ContigenciaQtNFCe, 3);
    EXPECT_EQ(host->vNF_ContigenciaQtNFe, 1);
    EXPECT_EQ(host->vNF_ContigenciaQt, 4);
    EXPECT_EQ(vPendentesNFCe, 3);
    EXPECT_EQ(vPendentesNFe, 1);
    // Cash desk 2: its own NFC-e and every NF-e of the store.
    EXPECT_EQ(Pendentes(2), (std::vector<std::string>{"0000000207", "0000000208"}));

    const struct { bool r55, r65; std::vector<std::string> pedidos; } modelos[] = {
        {true, false, {"0000000207"}},
        {false, true, {"0000000201", "0000000208", "0000000209"}},
        {false, false, {"0000000201", "0000000207", "0000000208", "0000000209"}},
    };
    for (const auto& m : modelos) {
        SCOPED_TRACE(std::to_string(m.r55) + std::to_string(m.r65));
        host->parResolver55 = m.r55;
        host->parResolver65 = m.r65;
        EXPECT_EQ(Pendentes(), m.pedidos);
    }
    // The follow-up program looks 60 days back and takes denied documents up again.
    host->parResolver55 = host->parResolver65 = true;
    mestre->Escrever("delete from NOTA01");
    mestre->Escrever("delete from PEDI01");
    vNFe_Brivalto = true;
    Linha("0000000211", "65", Date() - 60);
    Linha("0000000212", "55", Date() - 61);
    Linha("0000000213", "55", Date(), "01", "", "302 - Uso Denegado");
    EXPECT_EQ(Pendentes(), (std::vector<std::string>{"0000000211", "0000000213"}));
    vNFe_Brivalto = false;
    EXPECT_EQ(Pendentes(), std::vector<std::string>{});
    EXPECT_EQ(vPendentesNFCe, 0);
}

TEST_F(Contingencia, ReenviadaCorrigidaReassinadaEAutorizada)
{
    Preparar();
    const std::string antes = Ler("select XML from NOTA01");
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(100);
    EXPECT_TRUE(Reenviar());
    EXPECT_FALSE(host->vNF_Processando);
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta, AutoridadeFiscalFalsa::cConsulta,
                                                     AutoridadeFiscalFalsa::cAutorizacao}));
    // Re-dated to the send: waited ten minutes.
    const std::string xml = Ler("select XML from NOTA01");
    EXPECT_NE(xml, antes);
    EXPECT_NE(xml.find("<dhEmi>2026-12-17T10:11:02"), std::string::npos) << xml;
    EXPECT_EQ(Ler("select HORA, XMLSTATUS from NOTA01"), "10:11:02|100 - Autorizado o uso da NF-e");
    const std::string dest = Ler("select XMLDEST from NOTA01");
    EXPECT_NE(dest.find("<cStat>100</cStat>"), std::string::npos);
    EXPECT_NE(dest.find(xml), std::string::npos);  // the re-signed document is the one authorised
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(dest, motivo)) << motivo;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "procNFe_v4.00.xsd", dest), "");
    // Nothing left, the status rows of the refused queries.
    EXPECT_EQ(Pendentes(), std::vector<std::string>{});
    EXPECT_EQ(impressos, std::vector<std::string>{});
}

TEST_F(Contingencia, AutorizadaAntesSoSeResolvePelaConsulta)
{
    Preparar();
    autoridade.ResponderConsulta(100);
    autoridade.ResponderAutorizacao(100);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Caminhos(), std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta});
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), "100 - Autorizado o uso da NF-e|1");
}

TEST_F(Contingencia, RespostaSemCodigo100VaiParaAConsulta)
{
    Preparar();
    // Not found before the send; the late authorisation (150) of the send is settled by the query.
    int consultas = 0;
    autoridade.Atender(AutoridadeFiscalFalsa::cConsulta, [&](const AutoridadeFiscalFalsa::Pedido& p) {
        const int c = ++consultas <= 2 ? 217 : 150;
        const std::string chave = AutoridadeFiscalFalsa::Campo(p.corpo, "chNFe");
        return AutoridadeFiscalFalsa::Resposta{
            200, AutoridadeFiscalFalsa::Envelope(
                     "NFeConsultaProtocolo4",
                     "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                         AutoridadeFiscalFalsa::Cabecalho(c) + "<chNFe>" + chave + "</chNFe>" +
                         (c == 150 ? AutoridadeFiscalFalsa::ProtNFe(chave, 150, "") : "") + "</retConsSitNFe>")};
    });
    autoridade.ResponderAutorizacao(150);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Caminhos().back(), AutoridadeFiscalFalsa::cConsulta);
    EXPECT_EQ(consultas, 3);
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"),
              "150 - Autorizado o uso da NF-e, autorizacao fora de prazo|1");
}

TEST_F(Contingencia, EnvioQueFalhaFicaRegistradoEPendente)
{
    Preparar();
    autoridade.ResponderConsulta(217);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDSTATUS from NOTA01_STATUS"), std::vector<std::string>{"-1"});
    EXPECT_EQ(Pendentes(), std::vector<std::string>{"0000000123"});
    // No message without pShowMsg.
    EXPECT_TRUE(gravador.Caixas().empty());
    // Without the tax authority at all the document is not touched.
    const std::string xml = Ler("select XML from NOTA01");
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Ler("select XML from NOTA01"), xml);
}

TEST_F(Contingencia, RecenteSemCorrecaoGuardaADataEOffLineVaiComoEmitida)
{
    // Neither changes: the first has nothing to correct and is recent, the second goes as issued (no
    // correction, no new date, no new signature) however long it waited.
    const struct { dfe::TpcnTipoEmissao tpEmis; TDateTime apos; } casos[] = {
        {dfe::teNormal, EncodeTime(0, 2, 0)},
        {dfe::teOffLine, EncodeTime(0, 10, 0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.tpEmis));
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from NOTA01_STATUS");
        relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 1, 2) + c.apos - relogio.Agora());
        Preparar(c.tpEmis);
        ASSERT_EQ(holder->fACBrNFe->NotasFiscais[0].NFe.ide.tpEmis, c.tpEmis);
        const std::string antes = Ler("select XML from NOTA01");
        autoridade.ResponderConsulta(217);
        autoridade.ResponderAutorizacao(100);
        EXPECT_TRUE(Reenviar());
        const std::string xml = Ler("select XML from NOTA01");
        EXPECT_NE(xml.find("<dhEmi>2026-12-17T10:01:02"), std::string::npos);
        EXPECT_EQ(xml, antes);
        const auto pedidos = autoridade.Pedidos();
        ASSERT_FALSE(pedidos.empty());
        EXPECT_NE(pedidos.back().corpo.find(xml), std::string::npos);
        EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), "100 - Autorizado o uso da NF-e");
        std::string motivo;
        EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    }
}

TEST_F(Contingencia, CorrecaoPeloCadastro)
{
    mestre->Escrever("insert into LOJA01 (CODLOJA, INSCR) values ('07', 'isento 123')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO, CODFORN, CODAREA) values "
                     "('0000000300', '3', '01', '07', '99', '001')");
    mestre->Escrever("insert into PROD01 (CODPROD, NCM) values ('B1000', '22021000')");
    mestre->Escrever("insert into PROD01_NCM (NCM, CEST) values ('22021000', '0300700')");
    TACBrNFe c;
    ASSERT_TRUE(host->LerConfiguracao(c, "01", false, false, true, 3));
    c.Configuracoes.Geral.ModeloDF = dfe::moNFe;
    dfe::TNFe n = NotaDeTeste_NFe();
    n.det[0].prod.cProd = "B1000XYZ";
    n.det[0].prod.cEAN = "7891234567890";  // wrong check digit
    n.det[0].imposto.ICMS.CST = dfe::cst60;
    c.NotasFiscais.Add().NFe = n;
    const TDateTime emissao = n.ide.dhEmi;
    ASSERT_TRUE(host->NF_XmlCorrigir(nullptr, c, "0000000300", false));
    const dfe::TNFe& r = c.NotasFiscais[0].NFe;
    // A transfer's participant is the store of Condicao.
    EXPECT_EQ(r.dest.IE, " 123");
    EXPECT_EQ(r.det[0].prod.cEAN, "SEM GTIN");
    EXPECT_EQ(r.det[0].prod.cEANTrib, "7891234567895");
    EXPECT_EQ(r.det[0].prod.NCM, "22021000");
    EXPECT_EQ(r.det[0].prod.CEST, "0300700");
    EXPECT_EQ(r.det[1].prod.NCM, "30049099");  // product not in the register
    EXPECT_EQ(r.ide.dhEmi, emissao);           // an NF-e keeps its date
}

TEST_F(Contingencia, ChaveDoPedidoPeloXmlAutorizado)
{
    autoridade.ResponderAutorizacao(100);
    Preparar();
    ASSERT_TRUE(Enviar());
    const std::string chave = Ler("select NFE_CHAVE from PEDI01");
    mestre->Escrever("update PEDI01 set NFE_CHAVE = null");
    EXPECT_TRUE(host->NF_Pedi01SemChaveNFe_Corrigir(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter,
                                                    holder->fDanfeNFCe, holder->fDanfeNFCeForte,
                                                    shell::DMMaster->IBServer, "01", false, -1));
    EXPECT_EQ(host->vNF_ContigenciaQt, 1);
    EXPECT_EQ(Ler("select NFE_CHAVE from PEDI01"), chave);
    EXPECT_FALSE(host->vNF_Processando);
}

TEST_F(Contingencia, OTrabalhadorSoEnfileiraOReenvio)
{
    Preparar();
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(100);
    shell::vCfg_NFCe = true;
    host->vNF_Processando = true;
    Thread_Nf_ContigenciaEnviar("01");
    QCoreApplication::processEvents();
    EXPECT_TRUE(autoridade.Pedidos().empty());  // a resend running blocks another
    host->vNF_Processando = false;
    Thread_Nf_ContigenciaEnviar("01");
    EXPECT_TRUE(autoridade.Pedidos().empty());  // queued, not run
    QCoreApplication::processEvents();
    EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), "100 - Autorizado o uso da NF-e");
    EXPECT_FALSE(host->vThread_NF_Processando);
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
