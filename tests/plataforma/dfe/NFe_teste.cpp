#include "NotasDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/Certificado.h"
#include "plataforma/dfe/NFe.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/sha.h>

namespace NFe_teste {

using namespace dfe;

const char* const cSenha = cSenhaDeTeste;

std::string Pasta()
{
    return PastaDeTeste();
}

const CertificadoA1Falso& Certificado()
{
    return CertificadoDeTeste();
}

const TAssinador& Assinador()
{
    static TAssinador a(Certificado().Bytes(), cSenha);
    return a;
}

std::string Trocar(std::string t, const std::string& de, const std::string& para)
{
    const size_t i = t.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    return i == std::string::npos ? t : t.replace(i, de.size(), para);
}

TEST(Chave, DigitoEMontagem)
{
    // The check digit: weights 2..9 from the right; a remainder of 0 or 1 gives 0.
    EXPECT_EQ(Chave_Digito("5206043300991100250655012000000780026730161"), 5);
    EXPECT_EQ(Chave_Digito("0000000000000000000000000000000000000000000"), 0);
    EXPECT_EQ(Chave_Digito("0000000000000000000000000000000000000000006"), 0);  // remainder 1

    TNFe n = NotaDeTeste_NFe();
    const std::string chave = NFe_GerarChave(n);
    EXPECT_EQ(chave, "35" "2612" "12345678000195" "55" "001" "000004711" "1" "31415926" "9");
    EXPECT_EQ(n.Id, "NFe" + chave);
    EXPECT_EQ(n.ide.cUF, 35);
    EXPECT_EQ(n.ide.cDV, 9);
    EXPECT_EQ(NFe_Chave(n), chave);

    // A cNF of 0 is drawn: 8 digits, never the document's number.
    for (int i = 0; i < 20; ++i) {
        TNFe m = NotaDeTeste_NFCe();
        m.ide.nNF = 12345;
        const std::string c = NFe_GerarChave(m);
        EXPECT_GT(m.ide.cNF, 0);
        EXPECT_NE(m.ide.cNF, m.ide.nNF);
        EXPECT_EQ(c.substr(35, 8), std::string(8 - std::to_string(m.ide.cNF).size(), '0') + std::to_string(m.ide.cNF));
        EXPECT_EQ(c.substr(20, 2), "65");
        EXPECT_EQ(Chave_Digito(c.substr(0, 43)), c[43] - '0');
    }

    TNFe semUF = NotaDeTeste_NFe();
    semUF.Emit.enderEmit.UF = "XX";
    EXPECT_THROW(NFe_GerarChave(semUF), ENFe);
    TNFe semNumero = NotaDeTeste_NFe();
    semNumero.ide.nNF = 0;
    EXPECT_THROW(NFe_GerarChave(semNumero), ENFe);
}

// Signed, valid by the schema and verified; read back, written again to the same bytes and signed again to the
// same signature; within an nfeProc as well.
void ConferirIdaEVolta(TNFe n)
{
    const std::string rascunho = NFe_GerarXml(n);
    const std::string assinado = Assinador().Assinar(rascunho);
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "nfe_v4.00.xsd", assinado), "");
    std::string motivo;
    EXPECT_TRUE(Assinatura_Verificar(assinado, motivo)) << motivo;
    EXPECT_EQ(assinado.find('\n'), std::string::npos) << "line breaks between tags are refused";
    EXPECT_NE(assinado.find("<xFant>LOJA DE TESTE AÇÃO</xFant>"), std::string::npos) << "UTF-8 as it stands";

    TNFe lido = NFe_LerXml(assinado);
    EXPECT_EQ(NFe_GerarXml(lido), rascunho);
    EXPECT_EQ(Assinador().Assinar(NFe_GerarXml(lido)), assinado);
    EXPECT_EQ(NFe_ElementoNFe(assinado), assinado);

    const std::string prot = "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>T</verAplic><chNFe>" +
                             NFe_Chave(n) + "</chNFe><dhRecbto>2026-12-17T10:00:00-03:00</dhRecbto><nProt>"
                             "135260000000042</nProt><digVal>" + Assinatura_DigestValue(assinado) +
                             "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
                             "</protNFe>";
    const std::string proc = NFe_ProcXml(assinado, prot);
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "procNFe_v4.00.xsd", proc), "");
    EXPECT_TRUE(Assinatura_Verificar(proc, motivo)) << motivo;
    const TNFe doProc = NFe_LerXml(proc);
    EXPECT_EQ(doProc.procNFe.cStat, 100);
    EXPECT_EQ(doProc.procNFe.nProt, "135260000000042");
    EXPECT_EQ(NFe_ElementoNFe(proc), assinado);
    EXPECT_EQ(NFe_GerarXml(const_cast<TNFe&>(doProc)), rascunho);
}

TEST(NFe_GerarXml, NFeAssinadaValidaEIdaEVolta)
{
    ConferirIdaEVolta(NotaDeTeste_NFe());
}

TEST(NFe_GerarXml, NFCeComQrCodeValidaEIdaEVolta)
{
    TNFe n = NotaDeTeste_NFCe(3);
    NFe_GerarChave(n);
    n.infNFeSupl.qrCode = NFCe_QrCode("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode", NFe_Chave(n),
                                      taHomologacao, teNormal, n.ide.dhEmi, n.total.ICMSTot.vNF, "", "000001",
                                      "segredo-teste-csc");
    n.infNFeSupl.urlChave = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
    ConferirIdaEVolta(n);
}

// Every ICMS group the issuer's regime gives, each item with the values of its group, valid by the schema and
// read back to the same codes.
TEST(NFe_GerarXml, GruposDoIcmsPorCstECsosn)
{
    for (const TpcnCRT crt : {crtRegimeNormal, crtSimplesNacional}) {
        SCOPED_TRACE(CRT_Texto(crt));
        TNFe n = NotaDeTeste_NFe();
        n.Emit.CRT = crt;
        const TDetItem modelo = n.det[1];
        n.det.clear();
        const int membros = crt == crtRegimeNormal ? cst90 + 1 : csosn900 + 1;
        for (int i = 0; i < membros; ++i) {
            TDetItem d = modelo;
            d.imposto.ICMS.CST = TCSTIcms(i);
            d.imposto.ICMS.CSOSN = TCSOSNIcms(i);
            if (crt == crtRegimeNormal && (d.imposto.ICMS.CST == cst02 || d.imposto.ICMS.CST == cst15 ||
                                           d.imposto.ICMS.CST == cst45 || d.imposto.ICMS.CST == cst53 ||
                                           d.imposto.ICMS.CST == cst61 || d.imposto.ICMS.CST == cst80 ||
                                           d.imposto.ICMS.CST == cst81))
                continue;  // not issued here
            TICMS& c = d.imposto.ICMS;
            c.pRedBC = 10;
            c.pFCP = 2;
            c.vBCFCP = c.vBC;
            c.vFCP = Currency::DeDouble(0.09);
            c.vICMSDeson = Currency::DeDouble(0.1);
            c.motDesICMS = 9;
            c.pCredSN = 1.25;
            c.vCredICMSSN = Currency::DeDouble(0.06);
            c.vBCSTRet = Currency::DeDouble(4);
            c.pST = 18;
            c.vICMSSTRet = Currency::DeDouble(0.72);
            c.vICMSSubstituto = Currency::DeDouble(0.5);
            c.vICMSOp = Currency::DeDouble(0.56);
            c.pDif = 100;
            c.vICMSDif = Currency::DeDouble(0.56);
            n.det.push_back(d);
        }
        const std::string xml = Assinador().Assinar(NFe_GerarXml(n));
        EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "nfe_v4.00.xsd", xml), "");
        const TNFe lido = NFe_LerXml(xml);
        ASSERT_EQ(lido.det.size(), n.det.size());
        for (size_t i = 0; i < n.det.size(); ++i) {
            if (crt == crtRegimeNormal)
                EXPECT_EQ(lido.det[i].imposto.ICMS.CST, n.det[i].imposto.ICMS.CST) << i;
            else
                EXPECT_EQ(lido.det[i].imposto.ICMS.CSOSN, n.det[i].imposto.ICMS.CSOSN) << i;
        }
    }
}

TEST(NFe_GerarXml, ValoresESeusCasas)
{
    TNFe n = NotaDeTeste_NFe();
    const std::string xml = NFe_GerarXml(n);
    const struct {
        const char* trecho;
        const char* porque;
    } casos[] = {
        {"<vUnCom>3.1234567891</vUnCom>", "unit prices keep up to 10 decimals"},
        {"<qCom>1.5000</qCom>", "quantities with 4 decimals"},
        {"<vProd>4.69</vProd>", "money with 2 decimals"},
        {"<pMVAST>35.12</pMVAST>", "rates with 2 to 4 decimals"},
        {"<xProd>PRODUTO DE TESTE 1 &amp; CIA &lt;1&gt;</xProd>", "texts escaped"},
        {"<dhEmi>2026-12-17T09:20:05-03:00</dhEmi>", "date, time and offset"},
        {"<orig>2</orig><CST>10</CST>", "origin digit before the CST"},
        {"<PISNT><CST>06</CST></PISNT>", "untaxed PIS group"},
        {"<obsCont xCampo=\"Pedido\"><xTexto>123</xTexto></obsCont>", "observation as attribute and text"},
    };
    for (const auto& c : casos)
        EXPECT_NE(xml.find(c.trecho), std::string::npos) << c.porque;

    TNFe vazia = NotaDeTeste_NFe();
    vazia.det.clear();
    EXPECT_THROW(NFe_GerarXml(vazia), ENFe);
    TNFe cte = NotaDeTeste_NFe();
    cte.det[0].imposto.ICMS.CST = cst45;  // a code of other documents
    EXPECT_THROW(NFe_GerarXml(cte), ENFe);
    EXPECT_THROW(NFe_LerXml("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"), ENFe);
    EXPECT_THROW(NFe_LerXml("nada"), ENFe);
    std::string quebrado = Trocar(xml, "<vProd>21.00</vProd>", "<vProd>21,00</vProd>");
    EXPECT_THROW(NFe_LerXml(quebrado), ENFe);
}

TEST(Assinatura, AlteradaNaoConfere)
{
    TNFe n = NotaDeTeste_NFe();
    const std::string assinado = Assinador().Assinar(NFe_GerarXml(n));
    const struct {
        std::string xml;
        const char* porque;
    } casos[] = {
        {Trocar(assinado, "<vNF>", "<vNF>1"), "a value of the document changed"},
        {Trocar(assinado, "<nNF>4711</nNF>", "<nNF>4712</nNF>"), "its number changed"},
        {Trocar(assinado, "<SignatureValue>", "<SignatureValue>AAAA"), "the signature value changed"},
        {Trocar(assinado, "<Reference URI=\"#NFe", "<Reference URI=\"#Outro"), "it refers to no element"},
        {NFe_GerarXml(n), "no signature at all"},
    };
    for (const auto& c : casos) {
        std::string motivo;
        EXPECT_FALSE(Assinatura_Verificar(c.xml, motivo)) << c.porque;
        EXPECT_FALSE(motivo.empty()) << c.porque;
    }
    EXPECT_THROW(Assinador().Assinar("<NFe><infNFe/></NFe>"), EAssinatura);
    EXPECT_THROW(Assinador().Assinar("quebrado"), EAssinatura);
}

TEST(Assinatura, CertificadoEmMemoriaESenha)
{
    // Signed again with another certificate: the old signature is replaced, the new one verifies.
    CertificadoA1Falso outro(Pasta(), "segredo-teste-outra", "12345678000276", 86400, true);
    TNFe n = NotaDeTeste_NFe();
    const std::string assinado = Assinador().Assinar(NFe_GerarXml(n));
    const std::string reassinado = TAssinador(outro.Bytes(), "segredo-teste-outra").Assinar(assinado);
    EXPECT_EQ(reassinado.find("<Signature "), reassinado.rfind("<Signature "));
    EXPECT_NE(reassinado, assinado);
    std::string motivo;
    EXPECT_TRUE(Assinatura_Verificar(reassinado, motivo)) << motivo;

    try {
        TAssinador(Certificado().Bytes(), "segredo-teste-senha-errada");
        ADD_FAILURE() << "a wrong password was taken";
    } catch (const ECertificado& e) {
        EXPECT_EQ(std::string(e.what()).find("segredo-teste-senha-errada"), std::string::npos);
    }
    CertificadoA1Falso ec(Pasta(), cSenha, "12345678000195");
    EXPECT_THROW(TAssinador(ec.Bytes(), cSenha), ECertificado) << "an EC key cannot make RSA-SHA1";
    EXPECT_EQ(Certificado_LerDados(Certificado().Bytes(), cSenha).Cnpj, "12345678000195");
}

TEST(NFCe_QrCode, VersaoDoisEmLinhaEForaDeLinha)
{
    const std::string chave = "35261212345678000195650020000008151123456786";
    const auto sha1 = [](const std::string& t) {
        unsigned char d[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(t.data()), t.size(), d);
        std::string r;
        char b[3];
        for (const unsigned char c : d) {
            std::snprintf(b, sizeof b, "%02X", c);
            r += b;
        }
        return r;
    };
    const std::string emLinha = NFCe_QrCode("https://sefaz/qrcode", chave, taHomologacao, teNormal, 0, Currency(),
                                            "", "000001", "segredo-teste-csc");
    EXPECT_EQ(emLinha, "https://sefaz/qrcode?p=" + chave + "|2|2|1|" + sha1(chave + "|2|2|1segredo-teste-csc"));

    const TDateTime dia = EncodeDate(2026, 12, 7) + EncodeTime(10, 0, 0);
    const std::string fora = NFCe_QrCode("https://sefaz/qrcode", chave, taProducao, teOffLine, dia,
                                         Currency::DeDouble(15.9), "ab=", "000002", "segredo-teste-csc");
    const std::string p = chave + "|2|1|07|15.90|61623d|2";
    EXPECT_EQ(fora, "https://sefaz/qrcode?p=" + p + "|" + sha1(p + "segredo-teste-csc"));
    EXPECT_EQ(fora.find("segredo-teste-csc"), std::string::npos);
}

} // namespace NFe_teste
