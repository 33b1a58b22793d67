#include "NotasDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ServicosNFe_teste {

using namespace dfe;

std::string Pasta()
{
    static QTemporaryDir pasta;
    return pasta.path().toStdString();
}

TEST(ServicosNFe, MensagensValidasPeloEsquema)
{
    const std::string chave = "35261212345678000195550010000047111314159269";
    EXPECT_EQ(ConsStatServ_Xml(taHomologacao, 35),
              "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
              "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consStatServ_v4.00.xsd", ConsStatServ_Xml(taProducao, 53)), "");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consSitNFe_v4.00.xsd", ConsSitNFe_Xml(taHomologacao, chave)), "");
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "consReciNFe_v4.00.xsd", ConsReciNFe_Xml(taHomologacao, "351000000000001")),
              "");
    EXPECT_NE(EsquemaNFe_Validar(Pasta(), "consSitNFe_v4.00.xsd", ConsSitNFe_Xml(taHomologacao, "1</chNFe>")), "");
    EXPECT_NE(ConsSitNFe_Xml(taHomologacao, "1</chNFe>").find("1&lt;/chNFe&gt;"), std::string::npos);
    EXPECT_THROW(EnviNFe_Xml("", true, {}), ENFe);
    EXPECT_THROW(EnviNFe_Xml("1234567890123456", true, {}), ENFe);
    EXPECT_THROW(EnviNFe_Xml("1", true, {"<nada/>"}), ENFe);
    EXPECT_EQ(ServicoNFe_Operacao(cServicoAutorizacao), "nfeAutorizacaoLote");
    EXPECT_EQ(ServicoNFe_Operacao(cServicoConsultaProtocolo), "nfeConsultaNF");
    EXPECT_EQ(ServicoNFe_Namespace(cServicoRetAutorizacao),
              "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRetAutorizacao4");
}

// Servers write the layout with a prefix of their choice: the protocol still stands in an nfeProc of the
// layout's own namespace.
TEST(ServicosNFe, RespostasComPrefixo)
{
    const std::string ret =
        "<ns2:retEnviNFe xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><ns2:tpAmb>2</ns2:tpAmb>"
        "<ns2:verAplic>SVRS</ns2:verAplic><ns2:cStat>104</ns2:cStat><ns2:xMotivo>Lote processado</ns2:xMotivo>"
        "<ns2:cUF>43</ns2:cUF><ns2:dhRecbto>2026-12-17T10:00:00-03:00</ns2:dhRecbto><ns2:protNFe versao=\"4.00\">"
        "<ns2:infProt Id=\"ID143260000000001\"><ns2:tpAmb>2</ns2:tpAmb><ns2:verAplic>SVRS</ns2:verAplic>"
        "<ns2:chNFe>43261212345678000195550010000047111314159261</ns2:chNFe><ns2:dhRecbto>2026-12-17T10:00:00-03:00"
        "</ns2:dhRecbto><ns2:nProt>143260000000001</ns2:nProt><ns2:digVal>dPGKxVMpWRkb+ZdfoaspZPIaFng=</ns2:digVal>"
        "<ns2:cStat>100</ns2:cStat><ns2:xMotivo>Autorizado o uso da NF-e</ns2:xMotivo></ns2:infProt></ns2:protNFe>"
        "</ns2:retEnviNFe>";
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "retEnviNFe_v4.00.xsd", ret), "");
    const TRetEnviNFe r = RetEnviNFe_Ler(ret);
    EXPECT_EQ(r.cStat, 104);
    ASSERT_EQ(r.protNFe.size(), 1u);
    EXPECT_EQ(r.protNFe[0].cStat, 100);
    EXPECT_EQ(r.protNFe[0].nProt, "143260000000001");
    EXPECT_EQ(r.protNFe[0].XML.rfind("<protNFe versao=\"4.00\"><infProt Id=\"ID143260000000001\"><tpAmb>2</tpAmb>", 0),
              0u)
        << r.protNFe[0].XML;

    const TRetConsSitNFe s = RetConsSitNFe_Ler(
        "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><cStat>101</cStat><xMotivo>"
        "Cancelamento de NF-e homologado</xMotivo><retCancNFe versao=\"4.00\"><infCanc><nProt>135000000000009"
        "</nProt></infCanc></retCancNFe></retConsSitNFe>");
    EXPECT_EQ(s.cStat, 101);
    EXPECT_FALSE(s.ComProtNFe);
    EXPECT_EQ(s.nProtEvento, "135000000000009");

    EXPECT_THROW(RetConsStatServ_Ler(ret), ERespostaInvalida) << "the answer of another service";
    EXPECT_THROW(RetEnviNFe_Ler("<retEnviNFe><cStat>10x</cStat></retEnviNFe>"), ERespostaInvalida);
    EXPECT_THROW(RetConsSitNFe_Ler("<html>"), ERespostaInvalida);
}

} // namespace ServicosNFe_teste
