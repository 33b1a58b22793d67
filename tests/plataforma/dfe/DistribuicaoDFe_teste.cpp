// The distribution of the store's documents after a number and the recipient's acknowledgement, against the
// national environment on loopback; requests and answers checked by the layouts' schemas.
#include "DistribuicaoDeTeste.h"
#include "apoio/FonteDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/DistribuicaoDFe.h"
#include <gtest/gtest.h>
#include <mutex>
#include <zlib.h>

namespace {

using namespace dfe;
using A = AutoridadeFiscalFalsa;

// The layout's message inside a SOAP text.
std::string Mensagem(const std::string& soap, const std::string& raiz)
{
    const size_t i = soap.find("<" + raiz + " "), f = soap.find("</" + raiz + ">");
    return i == std::string::npos || f == std::string::npos ? "" : soap.substr(i, f + raiz.size() + 3 - i);
}

class DistribuicaoPorNSU : public testing::Test {
protected:
    DistribuicaoPorNSU()
    {
        TConfiguracoesNFe& c = nfe.Configuracoes;
        c.Certificados.DadosPFX = CertificadoDeTeste().Bytes();
        c.Certificados.Senha = cSenhaDeTeste;
        c.WebServices.UF = "SP";
        c.WebServices.Ambiente = taHomologacao;
        c.WebServices.CertificadosCA = autoridade.Certificado();
        c.WebServices.TimeOut = 5000;
        c.WebServices.Enderecos[cServicoDistribuicaoDFeAN] = autoridade.Url(A::cDistribuicao);
        c.WebServices.Enderecos[cServicoManifestoAN] = autoridade.Url(A::cManifesto);
        autoridade.ResponderDistribuicaoNSU(2);
        autoridade.Observar([this](const A::Pedido&, const A::Resposta& r) {
            std::lock_guard<std::mutex> l(trava);
            respostas.push_back(r.corpo);
        });
    }
    std::string UltimaResposta()
    {
        std::lock_guard<std::mutex> l(trava);
        return respostas.empty() ? "" : respostas.back();
    }

    AutoridadeFiscalFalsa autoridade;
    TComponenteNFe nfe;
    std::mutex trava;
    std::vector<std::string> respostas;
};

TEST(DistDFeInt_DistNSU, PedidoValidoComONumeroEmQuinzeDigitos)
{
    const struct { std::string nsu, esperado; } casos[] = {
        {"", "000000000000000"}, {"0", "000000000000000"}, {"4711", "000000000004711"},
        {"999999999999999", "999999999999999"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nsu);
        const std::string xml = DistDFeInt_DistNSU_Xml(taHomologacao, 35, "12345678000195", c.nsu);
        EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "distDFeInt_v1.01.xsd", xml), "");
        EXPECT_NE(xml.find("<distNSU><ultNSU>" + c.esperado + "</ultNSU></distNSU>"), std::string::npos) << xml;
    }
    for (const std::string ruim : {"1234567890123456", "12a", "-1", "1</ultNSU><x>"})
        EXPECT_THROW(DistDFeInt_DistNSU_Xml(taHomologacao, 35, "12345678000195", ruim), ENFe) << ruim;
}

TEST_F(DistribuicaoPorNSU, DocumentosEmOrdemAteOFimEEventoSemChaveDeDocumento)
{
    const TNFeDistribuida nota = NFeDistribuida_Criar(815);
    const std::string resumo = A::ResumoNFe(nota.chave, "99888777000166", "FORNECEDOR AÇÃO", "111222333444", "10.00");
    autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd", resumo);
    autoridade.DistribuicaoPublicar("procNFe_v4.00.xsd", nota.proc);
    autoridade.DistribuicaoPublicar("resEvento_v1.01.xsd", A::ResumoEvento(nota.chave));

    std::string envio;
    const TRetDistDFeInt r1 = DistribuicaoDFe_ConsultarNSU(nfe, 35, "12345678000195", "", &envio);
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "distDFeInt_v1.01.xsd", envio), "");
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "retDistDFeInt_v1.01.xsd", Mensagem(UltimaResposta(), "retDistDFeInt")),
              "");
    EXPECT_EQ(r1.cStat, 138);
    EXPECT_EQ(r1.ultNSU, "000000000000002");
    EXPECT_EQ(r1.maxNSU, "000000000000003");
    ASSERT_EQ(r1.docZip.size(), 2u);
    EXPECT_EQ(r1.docZip[0].NSU, "000000000000001");
    EXPECT_EQ(r1.docZip[0].Xml, resumo);
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "resNFe_v1.01.xsd", r1.docZip[0].Xml), "");
    EXPECT_FALSE(r1.docZip[0].NFeCompleta());
    EXPECT_EQ(r1.docZip[0].Situacao(), "1");
    EXPECT_EQ(r1.docZip[1].Xml, nota.proc);
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "procNFe_v4.00.xsd", r1.docZip[1].Xml), "");
    EXPECT_TRUE(r1.docZip[1].NFeCompleta());
    EXPECT_EQ(r1.docZip[1].Chave(), nota.chave);
    const TResumoDFe resumoDoResumo = r1.docZip[0].Resumo(), resumoDaNota = r1.docZip[1].Resumo();
    EXPECT_EQ(resumoDoResumo.chNFe, nota.chave);
    EXPECT_EQ(resumoDoResumo.CNPJCPF, "99888777000166");
    EXPECT_EQ(resumoDoResumo.xNome, "FORNECEDOR AÇÃO");
    EXPECT_EQ(resumoDoResumo.IE, "111222333444");
    EXPECT_EQ(resumoDoResumo.vNF, Currency(10));
    EXPECT_EQ(resumoDoResumo.dhRecbto, EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0));
    EXPECT_EQ(resumoDoResumo.cSitNFe, "1");
    EXPECT_EQ(resumoDaNota.chNFe, nota.chave);
    EXPECT_EQ(resumoDaNota.CNPJCPF, "12345678000195");
    EXPECT_EQ(resumoDaNota.xNome, "LOJA DE TESTE LTDA");
    EXPECT_GT(resumoDaNota.vNF, Currency(0));
    EXPECT_EQ(resumoDaNota.cSitNFe, "1");
    EXPECT_TRUE(r1.docZip[0].NSU < r1.docZip[1].NSU);

    const TRetDistDFeInt r2 = DistribuicaoDFe_ConsultarNSU(nfe, 35, "12345678000195", r1.ultNSU);
    ASSERT_EQ(r2.docZip.size(), 1u);
    EXPECT_EQ(r2.docZip[0].schema, "resEvento_v1.01.xsd");
    EXPECT_EQ(r2.ultNSU, "000000000000003");

    const TRetDistDFeInt r3 = DistribuicaoDFe_ConsultarNSU(nfe, 35, "12345678000195", r2.ultNSU);
    EXPECT_EQ(r3.cStat, 137);
    EXPECT_TRUE(r3.docZip.empty());
    EXPECT_EQ(r3.ultNSU, "000000000000003");
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "retDistDFeInt_v1.01.xsd", Mensagem(UltimaResposta(), "retDistDFeInt")),
              "");
}

TEST_F(DistribuicaoPorNSU, CienciaAssinadaNoLeiauteTrazODocumentoCompletoDepois)
{
    const TNFeDistribuida nota = NFeDistribuida_Criar(816);
    autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd", A::ResumoNFe(nota.chave, "99888777000166", "F", "1234", "1.00"));
    autoridade.DistribuicaoAposCiencia(nota.chave, nota.proc);
    std::vector<TManifestoDestinatario> eventos(1);
    eventos[0].chNFe = nota.chave;
    eventos[0].CNPJ = "12345678000195";
    eventos[0].dhEvento = EncodeDate(2026, 12, 18) + EncodeTime(8, 0, 0);
    eventos[0].FusoHorario = "-03:00";
    eventos[0].tpEvento = cEventoCienciaOperacao;
    std::string envio;
    EXPECT_TRUE(Manifesto_Enviar(nfe, eventos, "2", &envio));
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "envConfRecebto_v1.00.xsd", envio), "");
    // The event's own part stands alone under the namespace it inherits.
    std::string det = Mensagem(envio, "detEvento");
    det.insert(10, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "e210210_v1.00.xsd", det), "");
    EXPECT_NE(envio.find("<tpEvento>210210</tpEvento>"), std::string::npos);
    std::string motivo;
    EXPECT_TRUE(Assinatura_Verificar(envio, motivo)) << motivo;

    const TRetDistDFeInt r = DistribuicaoDFe_ConsultarNSU(nfe, 35, "12345678000195", "1");
    ASSERT_EQ(r.docZip.size(), 1u);
    EXPECT_TRUE(r.docZip[0].NFeCompleta());
    EXPECT_EQ(r.docZip[0].Xml, nota.proc);
}

// gzip and base64 of a text, as a docZip carries it.
std::string Compactado(const std::string& texto)
{
    return AutoridadeFiscalFalsa::DocZip(texto);
}

std::string Resposta(const std::string& lote, const std::string& antes = "")
{
    return antes + "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
                   "<verAplic>1</verAplic><cStat>138</cStat><xMotivo>Documento localizado&e;</xMotivo><dhResp>"
                   "2026-12-17T10:00:00-03:00</dhResp><ultNSU>000000000000001</ultNSU><maxNSU>000000000000001"
                   "</maxNSU><loteDistDFeInt>" + lote + "</loteDistDFeInt></retDistDFeInt>";
}

// An answer is the other side's: a document that inflates past the limit or is no gzip is refused, and a DTD
// reaches no file.
TEST(RetDistDFeInt_Ler, RespostaHostilRecusadaOuInofensiva)
{
    const std::string grande(cDocZipLimiteBytes + 1, ' ');
    EXPECT_THROW(RetDistDFeInt_Ler(Resposta("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">" + Compactado(grande) +
                                            "</docZip>")),
                 ERespostaInvalida);
    EXPECT_THROW(RetDistDFeInt_Ler(Resposta("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">bm8gZ3ppcA==</docZip>")),
                 ERespostaInvalida);
    const std::string dtd = "<?xml version=\"1.0\"?><!DOCTYPE retDistDFeInt [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>";
    try {
        const TRetDistDFeInt r = RetDistDFeInt_Ler(
            Resposta("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">" + Compactado("<a>&e;</a>") + "</docZip>", dtd));
        EXPECT_EQ(r.xMotivo.find("root"), std::string::npos);
        ASSERT_EQ(r.docZip.size(), 1u);
        EXPECT_EQ(r.docZip[0].Chave(), "");
    } catch (const ERespostaInvalida&) {
        // refusing it whole is as safe
    }
}

} // namespace
