#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Certificado.h"
#include "plataforma/dfe/ConsultaCadastro.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ConsultaCadastro_teste {

using namespace dfe;

const char* const cSenha = "segredo-teste-dfe";

std::string Pasta()
{
    static QTemporaryDir pasta;
    return pasta.path().toStdString();
}

TEST(ConsCad_Xml, ValidoPeloEsquemaETextoEscapado)
{
    const std::string cnpj = ConsCad_Xml("SP", "12345678000195", true);
    EXPECT_EQ(cnpj, "<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons><xServ>CONS-CAD"
                    "</xServ><UF>SP</UF><CNPJ>12345678000195</CNPJ></infCons></ConsCad>");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consCad_v2.00.xsd", cnpj), "");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consCad_v2.00.xsd", ConsCad_Xml("SU", "12345678909", false)), "");
    const std::string estranho = ConsCad_Xml("SP", "1</CPF><x>", false);
    EXPECT_NE(estranho.find("1&lt;/CPF&gt;&lt;x&gt;"), std::string::npos) << estranho;
    EXPECT_NE(EsquemaNFe_Validar(Pasta(), "consCad_v2.00.xsd", estranho), "") << "not a CPF: the schema refuses it";
}

TEST(RetConsCad_Ler, EntradasEEnderecoComOuSemPrefixo)
{
    const std::string xml =
        "<n:retConsCad xmlns:n=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><n:infCons><n:verAplic>V1"
        "</n:verAplic><n:cStat>112</n:cStat><n:xMotivo>Mais de uma</n:xMotivo><n:UF>RJ</n:UF><n:CPF>12345678909"
        "</n:CPF><n:dhCons>2026-03-14T09:05:07-03:00</n:dhCons><n:cUF>33</n:cUF>"
        "<n:infCad><n:IE>12345678</n:IE><n:CPF>12345678909</n:CPF><n:UF>RJ</n:UF><n:cSit>1</n:cSit>"
        "<n:indCredNFe>0</n:indCredNFe><n:indCredCTe>4</n:indCredCTe><n:xNome>PRODUTOR</n:xNome><n:ender><n:xLgr>"
        "ESTRADA</n:xLgr><n:cMun>3304557</n:cMun><n:xMun>RIO</n:xMun><n:CEP>20000000</n:CEP></n:ender></n:infCad>"
        "<n:infCad><n:IE>87654321</n:IE><n:CPF>12345678909</n:CPF><n:UF>RJ</n:UF><n:cSit>0</n:cSit>"
        "<n:indCredNFe>0</n:indCredNFe><n:indCredCTe>4</n:indCredCTe><n:xNome>PRODUTOR 2</n:xNome></n:infCad>"
        "</n:infCons></n:retConsCad>";
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "retConsCad_v2.00.xsd", xml), "");
    const TRetConsCad r = RetConsCad_Ler(xml);
    EXPECT_EQ(r.cStat, "112");
    EXPECT_EQ(r.xMotivo, "Mais de uma");
    ASSERT_EQ(r.infCad.size(), 2u);
    EXPECT_EQ(r.infCad[0].CPF, "12345678909");
    EXPECT_EQ(r.infCad[0].xLgr, "ESTRADA");
    EXPECT_EQ(r.infCad[0].CEP, "20000000");
    EXPECT_EQ(r.infCad[1].xNome, "PRODUTOR 2");
    EXPECT_EQ(r.infCad[1].xLgr, "");

    EXPECT_THROW(RetConsCad_Ler("<html>erro</html>"), ERespostaInvalida);
    EXPECT_THROW(RetConsCad_Ler("nada"), ERespostaInvalida);
}

TEST(Soap12, EnvelopeResultadoEFalha)
{
    const std::string env = Soap12_Envelope(cNamespaceConsultaCadastro, "<ConsCad/>");
    EXPECT_NE(env.find("<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                       "CadConsultaCadastro4\"><ConsCad/></nfeDadosMsg></soap12:Body>"),
              std::string::npos);
    EXPECT_EQ(Soap12_Resultado("<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><nfeResultMsg>"
                               "\n <retConsCad versao=\"2.00\"><a>1</a></retConsCad></nfeResultMsg></e:Body>"
                               "</e:Envelope>"),
              "<retConsCad versao=\"2.00\"><a>1</a></retConsCad>");
    EXPECT_THROW(Soap12_Resultado("<Envelope><Body/></Envelope>"), ERespostaInvalida);
    EXPECT_EQ(Soap12_Falha("<s:Envelope xmlns:s=\"x\"><s:Body><s:Fault><s:Reason><s:Text>Sem schema</s:Text>"
                           "</s:Reason></s:Fault></s:Body></s:Envelope>"),
              "Sem schema");
}

// The store's certificate and a tax authority on loopback that demands it.
class ConsultaCadastroServico : public testing::Test {
protected:
    ConsultaCadastroServico()
    {
        servico.Endereco = autoridade.Url("/ws/cadconsultacadastro4.asmx");
        servico.Namespace = cNamespaceConsultaCadastro;
        servico.Operacao = "consultaCadastro";
        servico.CertificadosCA = autoridade.Certificado();
        servico.Certificado = {certificado.Arquivo(), cSenha};
        servico.TempoMs = 5000;
    }

    CertificadoA1Falso certificado{Pasta(), cSenha, "12345678000195"};
    AutoridadeFiscalFalsa autoridade;
    TServicoDfe servico;
};

TEST_F(ConsultaCadastroServico, EnviaComOCertificadoDaLoja)
{
    const std::string ret = "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
                            "<verAplic>V1</verAplic><cStat>259</cStat><xMotivo>Rejeicao: nao cadastrado</xMotivo>"
                            "<UF>SP</UF><CNPJ>12345678000195</CNPJ><dhCons>2026-03-14T09:05:07-03:00</dhCons>"
                            "<cUF>35</cUF></infCons></retConsCad>";
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "retConsCad_v2.00.xsd", ret), "");
    autoridade.ResponderRetorno(ret);
    std::string xml;
    const TRetConsCad r = ConsultaCadastro_Enviar(servico, ConsCad_Xml("SP", "12345678000195", true), xml);
    EXPECT_EQ(r.cStat, "259");
    EXPECT_TRUE(r.infCad.empty());
    EXPECT_EQ(xml, ret);
    const auto pedidos = autoridade.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].certificadoCliente, "LOJA DE TESTE LTDA:12345678000195");
    EXPECT_NE(pedidos[0].cabecalhos.find("POST /ws/cadconsultacadastro4.asmx"), std::string::npos);
    EXPECT_NE(pedidos[0].corpo.find("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"),
              std::string::npos);
    EXPECT_EQ((pedidos[0].cabecalhos + pedidos[0].corpo).find(cSenha), std::string::npos);
}

TEST_F(ConsultaCadastroServico, SemCertificadoOuServidorDesconhecidoNaoHaResposta)
{
    autoridade.ResponderRetorno("<retConsCad/>");
    TServicoDfe semCertificado = servico;
    semCertificado.Certificado = {};
    std::string xml;
    EXPECT_THROW(ConsultaCadastro_Enviar(semCertificado, ConsCad_Xml("SP", "1", true), xml), web::ESemResposta);
    TServicoDfe semConfianca = servico;
    semConfianca.CertificadosCA.clear();
    EXPECT_THROW(ConsultaCadastro_Enviar(semConfianca, ConsCad_Xml("SP", "1", true), xml), web::ESemResposta);
    TServicoDfe senhaErrada = servico;
    senhaErrada.Certificado.Senha = "outra";
    try {
        ConsultaCadastro_Enviar(senhaErrada, ConsCad_Xml("SP", "1", true), xml);
        ADD_FAILURE() << "sent with a wrong password";
    } catch (const web::ESemResposta& e) {
        EXPECT_EQ(std::string(e.what()).find("outra"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(autoridade.Pedidos().empty());

    autoridade.Responder(500, "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><s:Fault>"
                              "<s:Reason><s:Text>Falha interna</s:Text></s:Reason></s:Fault></s:Body></s:Envelope>");
    try {
        ConsultaCadastro_Enviar(servico, ConsCad_Xml("SP", "1", true), xml);
        ADD_FAILURE() << "a fault taken as an answer";
    } catch (const web::EHttpStatus& e) {
        EXPECT_EQ(e.Status(), 500);
        EXPECT_EQ(std::string(e.what()), "HTTP/1.1 500 Erro\r\nFalha interna");
    }
}

TEST(Certificado, LeituraValidadeESenha)
{
    CertificadoA1Falso valido(Pasta(), cSenha, "12345678000195");
    const TCertificadoA1 c = Certificado_Ler(valido.Arquivo(), cSenha);
    EXPECT_EQ(c.Titular, "LOJA DE TESTE LTDA:12345678000195");
    EXPECT_EQ(c.Cnpj, "12345678000195");
    EXPECT_EQ(c.NumeroSerie, "1234");
    std::string motivo;
    EXPECT_TRUE(Certificado_Valido(valido.Arquivo(), cSenha, std::time(nullptr), motivo)) << motivo;
    EXPECT_FALSE(Certificado_Valido(valido.Arquivo(), cSenha, std::time(nullptr) + 2 * 86400, motivo));
    EXPECT_EQ(motivo, "O certificado está vencido.");
    EXPECT_FALSE(Certificado_Valido(valido.Arquivo(), cSenha, std::time(nullptr) - 86400, motivo));
    EXPECT_EQ(motivo, "O certificado ainda não é válido.");
    EXPECT_FALSE(Certificado_Valido(valido.Arquivo(), "errada-segredo-teste", std::time(nullptr), motivo));
    EXPECT_EQ(motivo, "O certificado não pôde ser lido: arquivo inválido ou senha incorreta.");
    EXPECT_FALSE(Certificado_Valido(Pasta() + "/nada.pfx", cSenha, std::time(nullptr), motivo));
    EXPECT_EQ(motivo, "O arquivo do certificado não foi encontrado.");
}

} // namespace ConsultaCadastro_teste
