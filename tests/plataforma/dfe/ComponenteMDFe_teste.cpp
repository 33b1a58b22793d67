#include "ManifestoDeTeste.h"
#include "NotasDeTeste.h"
#include "apoio/FonteDeTeste.h"
#include "fakes/AutoridadeMDFeFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteMDFe.h"
#include "plataforma/dfe/Damdfe.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace dfe;
using M = AutoridadeMDFeFalsa;

const std::string cLeiaute = "mdfe-3.00";

std::string Esquemas() { return Teste_PastaDoFonte() + "/tests/fakes/esquemas/mdfe-3.00"; }

class ComponenteMDFe : public ::testing::Test {
protected:
    ComponenteMDFe()
    {
        TConfiguracoesMDFe& c = mdfe.Configuracoes;
        c.Certificados.DadosPFX = CertificadoDeTeste().Bytes();
        c.Certificados.Senha = cSenhaDeTeste;
        c.WebServices.UF = "SP";
        c.WebServices.Ambiente = taHomologacao;
        c.WebServices.CertificadosCA = autoridade.Certificado();
        c.WebServices.TimeOut = 5000;
        c.WebServices.Enderecos[cServicoMDFeRecepcaoSinc] = autoridade.Url(M::cRecepcao);
        c.WebServices.Enderecos[cServicoMDFeRecepcaoEvento] = autoridade.Url(M::cEvento);
        c.Arquivos.PathSchemas = Esquemas();
    }
    TManifesto& Novo(int chaves = 2)
    {
        TManifesto& m = mdfe.Manifestos.Add();
        ManifestoDeTeste_Preencher(m.MDFe, ChavesNFeDeTeste(chaves));
        return m;
    }
    TEventoMDFe Evento(TTipoEventoMDFe tipo)
    {
        TEventoMDFe e;
        e.chMDFe = MDFe_Chave(mdfe.Manifestos[0].MDFe);
        e.CNPJCPF = "12345678000195";
        e.dhEvento = EncodeDate(2026, 12, 18) + EncodeTime(8, 0, 0);
        e.tpEvento = tipo;
        e.detEvento.nProt = M::cProtocolo;
        e.detEvento.xJust = "  CARGA NAO SAIU DO DEPOSITO  ";
        e.detEvento.dtEnc = EncodeDate(2026, 12, 18);
        e.detEvento.cUF = 33;
        e.detEvento.cMun = 3304557;
        e.detEvento.xNome = "MARIA SOUZA";
        e.detEvento.CPF = "987.654.321-00";
        return e;
    }

    M autoridade;
    TComponenteMDFe mdfe;
};

TEST_F(ComponenteMDFe, ManifestoAssinadoConfereComOsEsquemasETemAssinaturaValida)
{
    TManifesto& m = Novo();
    mdfe.Manifestos.Assinar();
    const std::string chave = MDFe_Chave(m.MDFe);
    EXPECT_TRUE(Chave_Valida(chave));
    EXPECT_EQ(chave.substr(20, 2), "58");
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "mdfe_v3.00.xsd", m.XMLAssinado, cLeiaute), "");
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "mdfeModalRodoviario_v3.00.xsd", MDFe_RodoXml(m.MDFe), cLeiaute), "");
    std::string motivo;
    EXPECT_TRUE(Assinatura_Verificar(m.XMLAssinado, motivo)) << motivo;
    EXPECT_NE(m.XMLAssinado.find("<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\""),
              std::string::npos);
    // The component's positions become the layout's codes: own cargo is 2, road is 1.
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(m.XMLAssinado, "tpEmit"), "2");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(m.XMLAssinado, "modal"), "1");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(m.XMLAssinado, "tpRod"), "03");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(m.XMLAssinado, "xNome"), "LOJA DE TESTE LTDA");

    // Read back, the signed bytes stand and the model comes back.
    TComponenteMDFe outro;
    outro.Manifestos.LoadFromString(m.XMLAssinado);
    EXPECT_EQ(outro.Manifestos[0].XMLAssinado, m.XMLAssinado);
    EXPECT_EQ(MDFe_Chave(outro.Manifestos[0].MDFe), chave);
    EXPECT_EQ(outro.Manifestos[0].MDFe.infMunDescarga.at(0).cMunDescarga, 3304557);
    EXPECT_EQ(outro.Manifestos[0].MDFe.tot.vCarga, Currency(1500));
}

TEST_F(ComponenteMDFe, EnvioAutorizadoGuardaOProtocoloEOManifestoProcessado)
{
    autoridade.ResponderRecepcao(100);
    TManifesto& m = Novo();
    ASSERT_TRUE(mdfe.Enviar("42"));
    // The reception got the signed manifest, compacted.
    ASSERT_EQ(autoridade.PedidosEm(M::cRecepcao), 1u);
    const auto pedido = autoridade.Servidor().Pedidos().back();
    EXPECT_EQ(M::Descompactar(M::Mensagem(pedido.corpo)), m.XMLAssinado);
    EXPECT_NE(pedido.corpo.find("<mdfeCabecMsg"), std::string::npos);
    EXPECT_EQ(pedido.certificadoCliente, "LOJA DE TESTE LTDA:12345678000195");
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "retMDFe_v3.00.xsd", mdfe.RetWS, cLeiaute), "");
    EXPECT_TRUE(m.Confirmado());
    EXPECT_EQ(m.MDFe.procMDFe.nProt, M::cProtocolo);
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "procMDFe_v3.00.xsd", m.XML(), cLeiaute), "");

    // Loaded from the authorised XML, the protocol and the municipality the events need are there.
    TComponenteMDFe outro;
    outro.Manifestos.LoadFromString(m.XML());
    EXPECT_EQ(outro.Manifestos[0].MDFe.procMDFe.nProt, M::cProtocolo);
    EXPECT_EQ(outro.Manifestos[0].XMLAssinado, m.XMLAssinado);
}

TEST_F(ComponenteMDFe, RecusaDaAutoridadeEConexaoDerrubada)
{
    autoridade.ResponderRecepcao(611);
    TManifesto& m = Novo();
    EXPECT_FALSE(mdfe.Enviar("42"));
    EXPECT_EQ(m.MDFe.procMDFe.cStat, 611);
    EXPECT_EQ(m.MDFe.procMDFe.xMotivo, "Rejeicao: codigo 611");
    EXPECT_TRUE(m.XMLProcessado.empty());
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "retMDFe_v3.00.xsd", mdfe.RetWS, cLeiaute), "");

    autoridade.Derrubar(M::cRecepcao);
    EXPECT_THROW(mdfe.Enviar("42"), EServicoNFe);
}

TEST_F(ComponenteMDFe, RodadoZeroERecusadoPeloEsquemaAntesDoEnvio)
{
    autoridade.ResponderRecepcao(100);
    Novo().MDFe.rodo.veicTracao.tpRod = 0;
    try {
        mdfe.Enviar("42");
        FAIL() << "enviado";
    } catch (const ENFe& e) {
        EXPECT_NE(std::string(e.what()).find("mdfeModalRodoviario_v3.00.xsd"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("tpRod"), std::string::npos) << e.what();
    }
    EXPECT_EQ(autoridade.PedidosEm(M::cRecepcao), 0u);
}

TEST_F(ComponenteMDFe, EventosConferemComOsEsquemasEAsRespostasSaoLidas)
{
    autoridade.ResponderEvento(135);
    Novo();
    const struct { TTipoEventoMDFe tipo; const char* codigo; const char* detalhe; } casos[] = {
        {teCancelamento, "110111", "evCancMDFe_v3.00.xsd"},
        {teEncerramento, "110112", "evEncMDFe_v3.00.xsd"},
        {teInclusaoCondutor, "110114", "evIncCondutorMDFe_v3.00.xsd"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        mdfe.EventoMDFe.Clear();
        mdfe.EventoMDFe.Evento.push_back(Evento(c.tipo));
        ASSERT_TRUE(mdfe.EnviarEvento("42"));
        const TEventoMDFe& e = mdfe.EventoMDFe.Evento[0];
        EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "eventoMDFe_v3.00.xsd", e.XMLAssinado, cLeiaute), "");
        EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), c.detalhe, EventoMDFe_Detalhe(e.XMLAssinado), cLeiaute), "");
        std::string motivo;
        EXPECT_TRUE(Assinatura_Verificar(e.XMLAssinado, motivo)) << motivo;
        EXPECT_EQ(autoridade.Eventos().back(), e.XMLAssinado);
        EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "retEventoMDFe_v3.00.xsd", mdfe.RetWS, cLeiaute), "");
        ASSERT_EQ(mdfe.EventoMDFe.Retorno.size(), 1u);
        const TRetEventoMDFe& r = mdfe.EventoMDFe.Retorno[0];
        EXPECT_EQ(r.cStat, 135);
        EXPECT_EQ(std::to_string(r.tpEvento), c.codigo);
        EXPECT_EQ(r.nProt, M::cProtocoloEvento);
        EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "retEventoMDFe_v3.00.xsd", r.XML, cLeiaute), "");
        EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "procEventoMDFe_v3.00.xsd",
                                     ProcEventoMDFe_Xml(e.XMLAssinado, r.XML), cLeiaute), "");
    }
    const std::string cancelamento = EventoMDFe_Xml(Evento(teCancelamento), taHomologacao);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(cancelamento, "xJust"), "CARGA NAO SAIU DO DEPOSITO");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(EventoMDFe_Xml(Evento(teInclusaoCondutor), taHomologacao), "CPF"),
              "98765432100");

    // A refusal comes back as the answer, not as an error.
    autoridade.ResponderEvento(631);
    EXPECT_FALSE(mdfe.EnviarEvento("42"));
    EXPECT_EQ(mdfe.EventoMDFe.Retorno.at(0).cStat, 631);
    autoridade.Derrubar(M::cEvento);
    EXPECT_THROW(mdfe.EnviarEvento("42"), EServicoNFe);
}

TEST_F(ComponenteMDFe, RespostaComDtdNaoLeEntidades)
{
    const std::string arquivo = PastaDeTeste() + "/segredo.txt";
    std::ofstream(arquivo) << "CONTEUDO-SECRETO";
    const std::string resposta =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + arquivo +
        "\"><!ENTITY y \"EXPANDIDA\">]><retEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
        "<infEvento><tpAmb>2</tpAmb><verAplic>1</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
        "<xMotivo>&x;&y;</xMotivo></infEvento></retEventoMDFe>";
    const TRetEventoMDFe r = RetEventoMDFe_Ler(resposta);
    EXPECT_EQ(r.cStat, 135);
    EXPECT_EQ(r.xMotivo.find("CONTEUDO-SECRETO"), std::string::npos);
    EXPECT_EQ(r.xMotivo.find("EXPANDIDA"), std::string::npos);
}

TEST_F(ComponenteMDFe, DamdfeEEventoEmPdfAbremDeNovo)
{
    autoridade.ResponderRecepcao(100);
    TManifesto& m = Novo(60);
    ASSERT_TRUE(mdfe.Enviar("42"));
    const std::string arquivo = PastaDeTeste() + "/damdfe.pdf";
    QR_GravarPdf(Damdfe_Documento(m.MDFe, {}), arquivo);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_GE(pdf.Paginas(), 2);  // sixty documents run onto a second page
    const std::string texto = pdf.Texto();
    EXPECT_NE(texto.find(Danfe_ChaveFormatada(MDFe_Chave(m.MDFe))), std::string::npos);
    EXPECT_NE(texto.find(M::cProtocolo), std::string::npos);
    EXPECT_NE(texto.find("ABC1D23"), std::string::npos);

    const TEventoMDFe e = Evento(teEncerramento);
    TRetEventoMDFe r;
    r.cStat = 135;
    r.xMotivo = "Evento registrado e vinculado a MDF-e";
    r.nProt = M::cProtocoloEvento;
    const std::string evento = PastaDeTeste() + "/evento.pdf";
    QR_GravarPdf(Damdfe_EventoDocumento(m.MDFe, e, r, {}), evento);
    const LeitorPdf pdfEvento(evento);
    ASSERT_TRUE(pdfEvento.Valido());
    EXPECT_NE(pdfEvento.Texto().find("ENCERRAMENTO"), std::string::npos);
    EXPECT_NE(pdfEvento.Texto().find(M::cProtocoloEvento), std::string::npos);
}

} // namespace
