#include "NotasDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "apoio/FonteDeTeste.h"
#include "plataforma/sistema/Relogio.h"
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace dfe;
using A = AutoridadeFiscalFalsa;

const char* const cSenha = cSenhaDeTeste;
const char* const cCsc = "segredo-teste-csc-loja";

std::string Pasta()
{
    return PastaDeTeste();
}

const CertificadoA1Falso& Certificado()
{
    return CertificadoDeTeste();
}

std::string PastaEsquemas()
{
    return Teste_PastaDoFonte() + "/tests/fakes/esquemas/nfe-4.00";
}

// A store's component on a tax authority of loopback; the certificate only as bytes, as the store's record has it.
class ComponenteNFe : public testing::Test {
protected:
    ComponenteNFe()
    {
        TConfiguracoesNFe& c = nfe.Configuracoes;
        c.Certificados.DadosPFX = Certificado().Bytes();
        c.Certificados.Senha = cSenha;
        c.WebServices.UF = "SP";
        c.WebServices.Ambiente = taHomologacao;
        c.WebServices.CertificadosCA = autoridade.Certificado();
        c.WebServices.TimeOut = 5000;
        c.WebServices.IntervaloTentativas = 2000;
        c.WebServices.AguardarConsultaRet = 3000;
        for (const char* s : {A::cStatus, A::cAutorizacao, A::cRetAutorizacao, A::cConsulta}) {
            const std::string caminho = s;
            c.WebServices.Enderecos[caminho.substr(4, caminho.find('.') - 4)] = autoridade.Url(caminho);
        }
        c.WebServices.Enderecos["65/QRCode"] = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";
        c.WebServices.Enderecos["65/URLChave"] = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
        c.Geral.IdCSC = "000001";
        c.Geral.CSC = cCsc;
        c.Arquivos.PathSchemas = PastaEsquemas();
        Relogio::Definir(&relogio);
    }
    ~ComponenteNFe() override { Relogio::Definir(nullptr); }

    TNotaFiscal& Nota(TpcnModeloDF modelo)
    {
        nfe.Configuracoes.Geral.ModeloDF = modelo;
        TNotaFiscal& n = nfe.NotasFiscais.Add();
        const TIde ide = n.NFe.ide;
        n.NFe = modelo == moNFCe ? NotaDeTeste_NFCe(3) : NotaDeTeste_NFe();
        EXPECT_EQ(ide.modelo, modelo);
        EXPECT_EQ(ide.tpAmb, taHomologacao);
        EXPECT_EQ(ide.cUF, 35);
        return n;
    }

    // Nothing of the secrets in what went to the tax authority.
    void SemSegredos()
    {
        for (const auto& p : autoridade.Pedidos()) {
            const std::string tudo = p.cabecalhos + p.corpo;
            EXPECT_EQ(tudo.find(cSenha), std::string::npos) << p.caminho;
            EXPECT_EQ(tudo.find(cCsc), std::string::npos) << p.caminho;
            EXPECT_EQ(p.certificadoCliente, "LOJA DE TESTE LTDA:12345678000195") << p.caminho;
        }
    }

    RelogioDeTeste relogio{EncodeDate(2026, 12, 17)};
    AutoridadeFiscalFalsa autoridade;
    TComponenteNFe nfe;
};

TEST_F(ComponenteNFe, StatusDoServico)
{
    autoridade.ResponderStatus(107);
    EXPECT_TRUE(nfe.WebServices.StatusServico.Executar());
    EXPECT_EQ(nfe.WebServices.StatusServico.cStat, 107);
    EXPECT_EQ(nfe.WebServices.StatusServico.xMotivo, "Servico em Operacao");
    EXPECT_EQ(nfe.WebServices.StatusServico.tMed, "1");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consStatServ_v4.00.xsd", nfe.WebServices.StatusServico.EnvioWS), "");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "retConsStatServ_v4.00.xsd", nfe.WebServices.StatusServico.RetWS), "");
    autoridade.ResponderStatus(108);
    EXPECT_TRUE(nfe.WebServices.StatusServico.Executar()) << "an answer, even of a halted service";
    EXPECT_EQ(nfe.WebServices.StatusServico.cStat, 108);
    const auto pedidos = autoridade.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[0].cabecalhos.find("action=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/"
                                         "nfeStatusServicoNF\""),
              std::string::npos);
    SemSegredos();
}

TEST_F(ComponenteNFe, EnvioSincronoAutorizadoGuardaOProtocolo)
{
    autoridade.ResponderAutorizacao(100);
    TNotaFiscal& n = Nota(moNFe);
    EXPECT_TRUE(nfe.Enviar("42", false, true));
    EXPECT_EQ(nfe.WebServices.Enviar.cStat, 104);
    EXPECT_EQ(n.cStat(), 100);
    EXPECT_EQ(n.nProt(), "135260000000042");
    EXPECT_EQ(n.dhRecbto(), A::cDhRecbto);
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "enviNFe_v4.00.xsd", nfe.WebServices.Enviar.EnvioWS), "");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "retEnviNFe_v4.00.xsd", nfe.WebServices.Enviar.RetWS), "");
    EXPECT_NE(nfe.WebServices.Enviar.EnvioWS.find("<idLote>42</idLote><indSinc>1</indSinc>"), std::string::npos);

    const std::string proc = n.XML();
    EXPECT_EQ(proc, n.XMLProcessado());
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "procNFe_v4.00.xsd", proc), "");
    std::string motivo;
    EXPECT_TRUE(Assinatura_Verificar(proc, motivo)) << motivo;
    EXPECT_NE(proc.find("<digVal>" + Assinatura_DigestValue(n.XMLAssinado) + "</digVal>"), std::string::npos);

    // The stored document read back: the same bytes, its protocol and model.
    TComponenteNFe outro;
    outro.NotasFiscais.LoadFromString(proc);
    EXPECT_EQ(outro.NotasFiscais[0].XMLAssinado, n.XMLAssinado);
    EXPECT_EQ(outro.NotasFiscais[0].cStat(), 100);
    EXPECT_EQ(outro.NotasFiscais[0].XML(), proc);
    EXPECT_EQ(outro.NotasFiscais[0].NFe.det.size(), 2u);
    SemSegredos();
}

TEST_F(ComponenteNFe, EnvioAssincronoConsultaORecibo)
{
    autoridade.ResponderAutorizacao(100, 2);  // two "in process" answers first
    TNotaFiscal& n = Nota(moNFe);
    EXPECT_TRUE(nfe.Enviar("7", false, false));
    EXPECT_EQ(nfe.WebServices.Enviar.nRec, "351000000000001");
    EXPECT_EQ(nfe.WebServices.Retorno.cStat, 104);
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(relogio.Dormido(), 3000 + 2 * 2000) << "the wait before the first query, then the intervals";
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consReciNFe_v4.00.xsd", nfe.WebServices.Retorno.EnvioWS), "");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "retConsReciNFe_v4.00.xsd", nfe.WebServices.Retorno.RetWS), "");
    EXPECT_EQ(autoridade.Pedidos().size(), 4u);

    // Still in process after every attempt: not processed, the document without a protocol.
    nfe.Configuracoes.WebServices.Tentativas = 2;
    autoridade.ResponderAutorizacao(100, 5);
    nfe.NotasFiscais.Clear();
    TNotaFiscal& m = Nota(moNFe);
    EXPECT_FALSE(nfe.Enviar("8"));
    EXPECT_EQ(nfe.WebServices.Retorno.cStat, 105);
    EXPECT_EQ(m.cStat(), 0);
    EXPECT_EQ(m.XML(), m.XMLAssinado);
}

TEST_F(ComponenteNFe, RejeicoesDoDocumento)
{
    for (const int cStat : {539, 204}) {
        SCOPED_TRACE(cStat);
        autoridade.ResponderAutorizacao(cStat);
        nfe.NotasFiscais.Clear();
        TNotaFiscal& n = Nota(moNFe);
        EXPECT_TRUE(nfe.Enviar("1", false, true)) << "the lot was processed";
        EXPECT_EQ(n.cStat(), cStat);
        EXPECT_EQ(n.xMotivo(), A::Motivo(cStat));
        EXPECT_EQ(n.nProt(), "");
        EXPECT_FALSE(n.Confirmada());
    }
}

TEST_F(ComponenteNFe, ConexaoCaidaOuNaoConfiavel)
{
    autoridade.Derrubar(A::cAutorizacao);
    TNotaFiscal& n = Nota(moNFe);
    try {
        nfe.Enviar("1", false, true);
        ADD_FAILURE() << "a dropped connection taken as an answer";
    } catch (const EServicoNFe& e) {
        const std::string t = e.what();
        EXPECT_NE(t.find("NFeAutorizacao4"), std::string::npos) << t;
        EXPECT_EQ(t.find(cSenha), std::string::npos) << t;
    }
    EXPECT_EQ(n.cStat(), 0);
    EXPECT_FALSE(n.XMLAssinado.empty()) << "signed before sending, kept for the resend";

    // A server whose certificate is not trusted gets nothing.
    autoridade.ResponderStatus();
    nfe.Configuracoes.WebServices.CertificadosCA.clear();
    const size_t antes = autoridade.Pedidos().size();
    EXPECT_THROW(nfe.WebServices.StatusServico.Executar(), EServicoNFe);
    EXPECT_EQ(autoridade.Pedidos().size(), antes);

    // A service without an address says which.
    nfe.Configuracoes.WebServices.Enderecos.erase("NFeConsultaProtocolo4");
    try {
        nfe.Consultar(NFe_Chave(n.NFe));
        ADD_FAILURE();
    } catch (const EServicoNFe& e) {
        EXPECT_EQ(std::string(e.what()),
                  "O endereço do serviço NFeConsultaProtocolo4 (NF-e, UF SP, homologação) não foi configurado.");
    }
}

TEST_F(ComponenteNFe, ConsultaDoProtocoloPelaChave)
{
    TNotaFiscal& n = Nota(moNFe);
    nfe.NotasFiscais.Assinar();
    const std::string chave = NFe_Chave(n.NFe);
    const struct {
        int cStat;
        int protocolo;  // cStat of the protocol the document takes, 0: none
        const char* nProt;
    } casos[] = {
        {100, 100, "135260000000042"},
        {150, 150, "135260000000042"},
        {101, 100, "135260000000077"},  // cancelled: the event's protocol
        {217, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        n.NFe.procNFe = {};
        autoridade.ResponderConsulta(c.cStat);
        EXPECT_TRUE(nfe.Consultar());
        const TNFeConsulta& r = nfe.WebServices.Consulta;
        EXPECT_EQ(r.cStat, c.cStat);
        EXPECT_EQ(r.xMotivo, A::Motivo(c.cStat));
        EXPECT_EQ(r.chNFe, chave);
        EXPECT_EQ(r.dhRecbto, A::cDhRecbto);
        EXPECT_EQ(r.Protocolo, c.nProt);
        EXPECT_EQ(n.cStat(), c.protocolo);
        EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consSitNFe_v4.00.xsd", r.EnvioWS), "");
        if (c.protocolo) {
            EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "procNFe_v4.00.xsd", n.XML()), "");
        } else {
            EXPECT_EQ(n.XML(), n.XMLAssinado);
        }
    }
    EXPECT_THROW(nfe.Consultar("123"), ENFe);
}

TEST_F(ComponenteNFe, NFCeComQrCodeEValidacao)
{
    autoridade.ResponderAutorizacao(100);
    TNotaFiscal& n = Nota(moNFCe);
    nfe.NotasFiscais.Assinar();
    nfe.NotasFiscais.Validar();
    EXPECT_EQ(n.Alertas, "");
    const std::string chave = NFe_Chave(n.NFe);
    EXPECT_EQ(n.NFe.infNFeSupl.qrCode.rfind("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + chave +
                                            "|2|2|1|", 0),
              0u)
        << n.NFe.infNFeSupl.qrCode;
    EXPECT_EQ(n.XMLAssinado.find(cCsc), std::string::npos);
    std::string motivo;
    EXPECT_TRUE(nfe.NotasFiscais.VerificarAssinatura(motivo)) << motivo;
    EXPECT_TRUE(nfe.Enviar("3", false, true));
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "procNFe_v4.00.xsd", n.XML()), "");
    SemSegredos();

    // Off line the code carries the digest of the signed document.
    nfe.NotasFiscais.Clear();
    nfe.Configuracoes.Geral.FormaEmissao = teOffLine;
    TNotaFiscal& off = Nota(moNFCe);
    off.NFe.ide.tpEmis = teOffLine;
    off.NFe.ide.dhCont = off.NFe.ide.dhEmi;
    off.NFe.ide.xJust = "SEM COMUNICACAO COM A SEFAZ";
    nfe.NotasFiscais.Assinar();
    std::string hex;
    for (const unsigned char c : Assinatura_DigestValue(off.XMLAssinado)) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    EXPECT_NE(off.NFe.infNFeSupl.qrCode.find("|2|2|17|21.89|" + hex + "|1|"), std::string::npos)
        << off.NFe.infNFeSupl.qrCode;
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "nfe_v4.00.xsd", off.XMLAssinado), "");

    // Without its CSC an NFC-e is not made.
    nfe.Configuracoes.Geral.CSC.clear();
    EXPECT_THROW(nfe.NotasFiscais.GerarNFe(), ENFe);
}

TEST_F(ComponenteNFe, DocumentoGuardadoReassinadoEReenviado)
{
    TNotaFiscal& n = Nota(moNFCe);
    nfe.NotasFiscais.Assinar();
    const std::string guardado = n.XMLAssinado;

    // Read back from the store and sent as it was signed.
    autoridade.ResponderAutorizacao(100);
    TComponenteNFe reenvio;
    reenvio.Configuracoes = nfe.Configuracoes;
    reenvio.NotasFiscais.LoadFromString(guardado);
    EXPECT_TRUE(reenvio.Enviar("9", false, true));
    EXPECT_NE(autoridade.Pedidos().back().corpo.find(guardado), std::string::npos);
    EXPECT_TRUE(reenvio.NotasFiscais[0].Confirmada());

    // Re-signed with the store's new certificate: the same document, a signature that verifies.
    CertificadoA1Falso novo(Pasta(), "segredo-teste-nova", "12345678000195", 86400, true);
    TComponenteNFe reassina;
    reassina.Configuracoes = nfe.Configuracoes;
    reassina.Configuracoes.Certificados.DadosPFX = novo.Bytes();
    reassina.Configuracoes.Certificados.Senha = "segredo-teste-nova";
    reassina.NotasFiscais.LoadFromString(guardado);
    reassina.NotasFiscais.Assinar();
    const std::string novoXml = reassina.NotasFiscais[0].XMLAssinado;
    EXPECT_NE(novoXml, guardado);
    EXPECT_EQ(novoXml.substr(0, novoXml.find("<Signature ")), guardado.substr(0, guardado.find("<Signature ")));
    std::string motivo;
    EXPECT_TRUE(reassina.NotasFiscais.VerificarAssinatura(motivo)) << motivo;
    EXPECT_EQ(reassina.Configuracoes.Certificados.NumeroSerie, "1234");

    // Saved in the folder under the key, whole.
    reenvio.Configuracoes.Arquivos.PathSalvar = Pasta() + "/xml";
    ASSERT_TRUE(reenvio.NotasFiscais.GravarXML());
    const std::string arquivo = reenvio.NotasFiscais[0].NomeArq;
    EXPECT_EQ(std::filesystem::path(arquivo).filename().string(), NFe_Chave(n.NFe) + "-procNFe.xml");
    TComponenteNFe doArquivo;
    doArquivo.NotasFiscais.LoadFromFile(arquivo);
    EXPECT_EQ(doArquivo.NotasFiscais[0].XML(), reenvio.NotasFiscais[0].XML());

    EXPECT_THROW(doArquivo.NotasFiscais.LoadFromString("<html/>"), ENFe);
    EXPECT_EQ(doArquivo.NotasFiscais.Count(), 1);
}

// A stored document whose totals were changed is refused before anything is sent, naming the total and both
// figures, whether or not the schema is checked.
TEST_F(ComponenteNFe, DocumentoComTotaisAlteradosRecusado)
{
    TNotaFiscal& n = Nota(moNFe);
    // Issued when IBS and CBS are part of vItem and vNFTot.
    n.NFe.ide.dhEmi = n.NFe.ide.dhSaiEnt = EncodeDate(2027, 1, 4) + EncodeTime(9, 20, 5);
    TIBSCBS& t = n.NFe.det[0].imposto.IBSCBS;
    n.NFe.det[0].imposto.ComIBSCBS = true;
    t.CST = "000";
    t.cClassTrib = "000001";
    t.vBC = Currency(20);
    t.pIBSUF = 0.1;
    t.vIBSUF = Currency::DeDouble(0.02);
    t.pCBS = 0.9;
    t.vCBS = Currency::DeDouble(0.18);
    n.NFe.det[0].ComVItem = true;
    nfe.NotasFiscais.Assinar();
    const std::string guardado = n.XMLAssinado;
    // Products 21.00 + 4.69, less 1.00 of discount, with 0.58 of ST and 1.05 of IPI; 0.02 of IBS, 0.18 of CBS.
    const std::string total = guardado.substr(guardado.find("<total>"), guardado.find("</total>") -
                                                                            guardado.find("<total>") + 8);
    const auto noTotal = [&](const std::string& de, const std::string& para) {
        std::string t = total;
        const size_t i = t.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        if (i != std::string::npos)
            t.replace(i, de.size(), para);
        std::string x = guardado;
        return x.replace(x.find(total), total.size(), t);
    };
    const auto grupo = [&](const std::string& nome) {
        const size_t i = total.find("<" + nome + ">"), f = total.find("</" + nome + ">") + nome.size() + 3;
        return noTotal(total.substr(i, f - i), "");
    };
    std::string semIbsCbs = grupo("IBSCBSTot");
    semIbsCbs.replace(semIbsCbs.find("<vNFTot>"), std::string("<vNFTot>26.52</vNFTot>").size(), "");
    std::string vItem = guardado;
    vItem.replace(vItem.find("<vItem>5.27</vItem>"), 19, "<vItem>5.26</vItem>");
    const struct {
        std::string xml, achado;
    } casos[] = {
        {noTotal("<vProd>25.69</vProd>", "<vProd>25.70</vProd>"),
         "O total vProd da nota (25.70) difere da soma dos itens (25.69)."},
        {noTotal("<vIPI>1.05</vIPI>", "<vIPI>1.50</vIPI>"),
         "O total vIPI da nota (1.50) difere da soma dos itens (1.05)."},
        {noTotal("<vNF>26.32</vNF>", "<vNF>26.30</vNF>"),
         "O total vNF da nota (26.30) difere da soma das suas partes (26.32)."},
        {noTotal("<vNFTot>26.52</vNFTot>", "<vNFTot>26.32</vNFTot>"),
         "O total vNFTot da nota (26.32) difere de vNF com o IBS e a CBS (26.52)."},
        {noTotal("<vCBS>0.18</vCBS>", "<vCBS>0.81</vCBS>"),
         "O total vCBS da nota (0.81) difere da soma dos itens (0.18)."},
        {vItem, "O vItem do item 2 (5.26) difere da sua parte no total da nota (5.27)."},
        {semIbsCbs, "A nota tem item com IBS/CBS e não tem o grupo IBSCBSTot.\n"
                    "O total vNFTot da nota (0.00) difere de vNF com o IBS e a CBS (26.52)."},
    };
    for (const bool esquema : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.achado);
            TComponenteNFe outro;
            outro.Configuracoes = nfe.Configuracoes;
            outro.Configuracoes.Geral.ValidarEsquema = esquema;
            outro.NotasFiscais.LoadFromString(c.xml);
            try {
                outro.Enviar("7", false, true);
                ADD_FAILURE() << "sent";
            } catch (const ENFe& e) {
                EXPECT_EQ(std::string(e.what()), "Falha na validação dos dados da nota:\n" + c.achado);
            }
            EXPECT_EQ(outro.NotasFiscais[0].Alertas, c.achado);
        }
    }
    EXPECT_TRUE(autoridade.Pedidos().empty());

    // The document as it was signed goes.
    autoridade.ResponderAutorizacao(100);
    TComponenteNFe certo;
    certo.Configuracoes = nfe.Configuracoes;
    certo.NotasFiscais.LoadFromString(guardado);
    EXPECT_TRUE(certo.Enviar("8", false, true));
    EXPECT_TRUE(certo.NotasFiscais[0].Confirmada());
}

TEST_F(ComponenteNFe, CertificadoEEsquemaComFalha)
{
    TNotaFiscal& n = Nota(moNFe);
    nfe.Configuracoes.Certificados.Senha = "segredo-teste-errada";
    EXPECT_THROW(nfe.NotasFiscais.Assinar(), ECertificado);
    nfe.Configuracoes.Certificados = {};
    EXPECT_THROW(nfe.Certificado(), ECertificado);
    nfe.Configuracoes.Certificados.ArquivoPFX = Certificado().Arquivo();
    nfe.Configuracoes.Certificados.Senha = cSenha;
    EXPECT_EQ(nfe.Certificado().Cnpj, "12345678000195");
    EXPECT_GT(nfe.CertificadoVencimento(), Date());


    // What the schema refuses is named before anything is sent.
    n.NFe.Emit.IE = "IE INVALIDA";
    try {
        nfe.Enviar("1", false, true);
        ADD_FAILURE() << "sent a document the schema refuses";
    } catch (const ENFe& e) {
        EXPECT_NE(std::string(e.what()).find("IE"), std::string::npos) << e.what();
    }
    EXPECT_NE(n.Alertas, "");
    EXPECT_TRUE(autoridade.Pedidos().empty());

    // An expired certificate signs nothing, unless the check is off.
    CertificadoA1Falso vencido(Pasta(), cSenha, "12345678000195", -60, true);
    nfe.Configuracoes.Certificados.ArquivoPFX = vencido.Arquivo();
    try {
        nfe.NotasFiscais.Assinar();
        ADD_FAILURE() << "signed with an expired certificate";
    } catch (const ECertificado& e) {
        EXPECT_EQ(std::string(e.what()), "O certificado está vencido.");
    }
    nfe.Configuracoes.Certificados.VerificarValidade = false;
    nfe.NotasFiscais.Assinar();
}

} // namespace
